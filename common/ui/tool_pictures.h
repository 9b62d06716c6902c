#pragma once

#include <QIcon>

namespace common {

// The pictures of the suite's toolbar buttons, drawn at run time: one
// picture a command, the same in every program.
enum class ToolPicture {
    New,
    Open,
    Save,
    SaveAs,
    PrinterSetup,
    Options,
    Calculator,
    Exit,
    Print,            // "Ausdruck": the printout of the position
    ResultView,       // input and results in the rich-text window
    ForceGraphics,    // graphics of internal forces
    Results,          // result list
    SystemLoads,      // system with (base) loads
    SystemExtraLoads, // system with additional loads
    LoadGraphic,      // control graphic of the loads
    ValuesOff,
    ValuesOn,
    ZoomReset,
    FullScreen,
    SaveGraphic,
    PrintGraphic,
    MomentLineY,
    MomentLineZ,
    ShearLineY,
    ShearLineZ,
    DeflectionLineY,
    DeflectionLineZ,
    Back,             // "Zurück": back to the window this one came from
    Finish,           // "Eingaben beenden": close the input, keeping it
    Cancel,           // "Abbruch": close without doing anything
    Export,           // the values out to a workbook
    CopyText,         // the window's text to the clipboard
    SaveText,         // the window's text to a file
    InsertSystemPicture,
    RowAdd,
    RowDelete,
    RowsClear,
};

QIcon toolPicture(ToolPicture kind);

} // namespace common
