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
};

QIcon toolPicture(ToolPicture kind);

} // namespace common
