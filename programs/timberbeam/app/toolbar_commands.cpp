// The toolbar of the main window: file commands, graphics and the result
// commands, which run the analysis and the design when they are due.
#include "programs/timberbeam/app/main_window.h"
#include "programs/timberbeam/graphics/force_tables.h"
#include "programs/timberbeam/graphics/system_drawing.h"
#include "programs/timberbeam/print/print_dialog.h"
#include "programs/timberbeam/print/result_view.h"

#include "families/beam/app/file_buttons.h"
#include "families/beam/graphics/drawing_area.h"

#include "common/ui/guarded.h"
#include "common/ui/tool_pictures.h"
#include "platform/core/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/twips.h"

#include <QApplication>
#include <QLayout>

namespace timberbeam {

using beams::guard;

QCursor Form1::drawingCursor()
{
    return beams::magnifierCursor(Qt::darkBlue, false);
}

void Form1::buildToolbar()
{
    platform::Toolbar* tb = toolbar();
    using common::toolPicture;
    using P = common::ToolPicture;
    auto gap = [tb](double twips) { tb->addPlaceholder(twips); };
    beams::addFileButtons(tb); // 1 to 12
    Check3 = beams::addSystemButtons(tb); // 13 to 15
    tb->addButton(QStringLiteral("Momentenlinie My,d"), toolPicture(P::MomentLineY));    // 16
    tb->addButton(QStringLiteral("Momentenlinie Mz,d"), toolPicture(P::MomentLineZ)); // 17
    tb->addButton(QStringLiteral("Querkraftlinie Vz,d"), toolPicture(P::ShearLineZ));  // 18
    tb->addButton(QStringLiteral("Querkraftlinie Vy,d"), toolPicture(P::ShearLineY)); // 19
    tb->addButton(QStringLiteral("Verformungslinie wz,fin"), toolPicture(P::DeflectionLineZ)); // 20
    tb->addButton(QStringLiteral("Verformungslinie wy,fin"), toolPicture(P::DeflectionLineY)); // 21
    gap(80);                                                                                          // 22
    gap(80);                                                                                          // 23
    gap(80);                                                                                          // 24
    // 25 to 33
    beams::addResultButtons(tb, QStringLiteral("Schnittgrößen / Auflager tabellarisch"),
                            QStringLiteral("Eingabewerte / Ergebnisse in RTF - Fenster"), 360, 160);
    tb->setButtonValue(30, true);
    // Buttons of the common controls' size side by side, so that the wide
    // gap after button 12 holds the check box at its place.
    tb->setIconSize(QSize(16, 16));
    tb->layout()->setSpacing(0);
    for (int i = 1; i <= tb->buttonCount(); ++i)
        if (tb->buttonStyle(i) != platform::tbrPlaceholder)
            if (QWidget* b = tb->widgetForAction(tb->action(i)))
                b->setFixedSize(platform::twipsToPixels(345), platform::twipsToPixels(330));
    placeRedrawCheck();
    connect(tb, &platform::Toolbar::ButtonClick, this, [this](int i) { guard([&] { Toolbar1_ButtonClick(i); }); });
}

// The check box lies on the toolbar over the wide gap after button 12, above
// the gap's own widget.
void Form1::placeRedrawCheck()
{
    platform::setTwipsPosition(Check3, 4000, 40);
    Check3->raise();
}

bool Form1::beamLoaded()
{
    // Cantilever loads taken over since the last transfer can only close the
    // gate: with the last load removed the stale gate would let a design run
    // on the removed loads' results.
    if (!(m_.NoLoadsEntered || (CantileverLoadsChangedSinceTransfer && noLoadsEntered(m_))))
        return true;
    platform::MsgBox(QStringLiteral("Es wurde noch keine Belastung eingegeben!"),
                     platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Hinweis"));
    return false;
}

void Form1::resetDrawingArea(bool clear)
{
    // The drawing area fills its frame again, in the fitted view.
    (void)clear;
    Drawing->freshStart();
}

void Form1::redrawCurrentGraphic() { Drawing->RedrawCurrentGraphic(); }

void Form1::RunBeamAnalysis()
{
    TransferInput();
    runBeamAnalysis(m_, *steps_);
    showResultLines();
}

void Form1::ComStartCalc_Click()
{
    if (!beamLoaded())
        return;
    RunBeamAnalysis();
    runDesignSteps(m_, *steps_);
    showResultLines();
}

void Form1::startPrintJob(int code)
{
    // A force dialog closed before " Weiter" leaves nothing to print.
    if (code == 1)
        if (auto* f = dynamic_cast<Form22*>(forceTables.data()))
            f->Druck();
}

bool Form1::toolbarCommandWaitsForFill(int index) const
{
    if (!positionBeingFilled())
        return false;
    // Both fills end with a transfer of every control, which marks the
    // results out of date and draws the system over a result graphic drawn
    // in the middle of them, so such a graphic runs when clicked (after an
    // unloaded position its load check still answers for that one). A
    // screenshot saves the drawing shown at the click. The file commands
    // wait as the menu's do, only while "Neu" renews the position (there a
    // save would write the new beam under the old number, an opened file
    // would end as a new position); in the middle of an opened file's fill
    // a save writes the file as read, and "Neu" or "Öffnen" leaves its own
    // position in the model, which the fill then goes on with.
    // Every other command waits for the whole position.
    const bool resultGraphic = index >= 16 && index <= 21;
    if (resultGraphic || index == 33)
        return false;
    const bool fileCommand = (index >= 1 && index <= 4) || index == 12;
    if (fileCommand)
        return positionBeingRenewed();
    return true;
}

void Form1::Toolbar1_ButtonClick(int index)
{
    if (toolbarCommandDeferred(toolbarCommandWaitsForFill(index), index))
        return;
    const ToolbarCommandScope scope(Picture1);
    if (fileButtonClicked(index))
        return;
    platform::Toolbar* tb = toolbar();
    const auto analysed = [this] {
        if (!beamLoaded())
            return false;
        if (!m_.AnalysisCurrent)
            RunBeamAnalysis();
        return true;
    };
    static constexpr int kSlotGraphic[22] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                             0, 0, 0, 0, 1, 4, 8, 5, 9, 7, 10};
    switch (index) {
    case 15:
        resetDrawingArea(false);
        Zeichnen1();
        break;
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
        if (analysed()) {
            resetDrawingArea(true);
            Zeichnen(kSlotGraphic[index]);
        }
        break;
    case 25:
        if (analysed()) {
            auto* f = new Form22(m_, *this, this);
            forceTables = f;
            showDialog(f);
        }
        break;
    case 26:
    case 27:
        if (!beamLoaded())
            break;
        if (index == 26)
            TransferSystemInput();
        if (!m_.AnalysisCurrent)
            RunBeamAnalysis();
        // The design is never kept: it runs before every view and printout.
        runDesignSteps(m_, *steps_);
        showResultLines();
        if (index == 27)
            openPrintDialog();
        else
            openResultView();
        break;
    case 29:
    case 30:
        if (tb->buttonValue(index)) {
            m_.GraphicValuesOn = index == 29 ? 0 : 1;
            redrawCurrentGraphic();
        }
        break;
    case 31:
        resetDrawingArea(true);
        redrawAfterViewReset();
        break;
    case 33: saveScreenshot(common::PictureName::Existing); break; // an existing file only
    default: break;
    }
}

} // namespace timberbeam
