// The toolbar of the main window: file commands, graphics and the result
// commands, which run the analysis and the design when they are due.
#include "programs/steelbeam/app/main_window.h"

#include "families/beam/app/file_buttons.h"
#include "families/beam/graphics/drawing_area.h"

#include "programs/steelbeam/analysis/beam_analysis.h"
#include "programs/steelbeam/design/steel_design.h"
#include "programs/steelbeam/graphics/command_pictures.h"
#include "programs/steelbeam/graphics/support_tables.h"
#include "programs/steelbeam/print/print_dialog.h"
#include "programs/steelbeam/print/result_view.h"

#include "common/ui/calculator_dialog.h"
#include "common/ui/guarded.h"
#include "common/ui/tool_pictures.h"
#include "common/ui/page_header_dialog.h"
#include "platform/core/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/twips.h"

#include <QApplication>
#include <QLayout>
#include <QScopeGuard>

namespace steelbeam {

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
    gap(3400);                 // 13
    gap(2050);                 // 14
    tb->addButton(QStringLiteral("System und Belastung darstellen"), toolPicture(P::SystemLoads)); // 15
    tb->addButton(QStringLiteral("Momentenlinie Msd"), toolPicture(P::MomentLineY));      // 16
    tb->addButton(QStringLiteral("Querkraftlinie Vsd"), toolPicture(P::ShearLineZ));    // 17
    tb->addButton(QStringLiteral("Verformungslinie"), toolPicture(P::DeflectionLineZ));  // 18
    gap(160);                                                                                         // 19
    tb->addButton(QStringLiteral("Grafik Längsspannungen Sigma"), commandPicture(CommandPicture::NormalStress)); // 20
    tb->addButton(QStringLiteral("Grafik Schubspannungen Tau"), commandPicture(CommandPicture::ShearStress));  // 21
    tb->addButton(QStringLiteral("Grafik Vergleichsspannungen SigmaV"), commandPicture(CommandPicture::EquivalentStress)); // 22
    tb->addButton(QStringLiteral("Ausnutzung eta"), commandPicture(CommandPicture::Utilisation));   // 23
    gap(160);                                                                                         // 24
    // 25 to 33
    beams::addResultButtons(tb, QStringLiteral("Schnittgrößen / Auflager tabellarisch"),
                            QStringLiteral("Eingabewerte / Ergebnisse in RTF - Fenster"), 360, 160);
    tb->setButtonValue(30, true);
    // Buttons of the common controls' size side by side, so that the gaps
    // put every button where the window's layout expects it and all of them
    // fit beside each other at the window's first width.
    tb->setIconSize(QSize(16, 16));
    tb->layout()->setSpacing(0);
    for (int i = 1; i <= tb->buttonCount(); ++i)
        if (tb->buttonStyle(i) != platform::tbrPlaceholder)
            if (QWidget* b = tb->widgetForAction(tb->action(i)))
                b->setFixedSize(platform::twipsToPixels(ToolButtonWidth), platform::twipsToPixels(ToolButtonHeight));
    // Over the wide gap of 13 and 14, in the toolbar's own coordinates.
    Check3 = new platform::CheckBox(QStringLiteral("Grafik stets aktualisieren"), tb);
    Check3->setObjectName(QStringLiteral("Check3"));
    platform::setTwipsGeometry(Check3, 4000, 40, 2700, 285);
    connect(tb, &platform::Toolbar::ButtonClick, this, [this](int i) { guard([&] { Toolbar1_ButtonClick(i); }); });
}

bool Form1::beamLoaded()
{
    if (!m_.carriesNoLoad())
        return true;
    platform::MsgBox(QStringLiteral("Es wurde noch keine Belastung eingegeben!"),
                     platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Hinweis"));
    return false;
}

void Form1::resetDrawingArea()
{
    // The drawing area fills its frame again, in the fitted view.
    Drawing->freshStart();
}

void Form1::redrawCurrentGraphic()
{
    Drawing->RedrawCurrentGraphic();
}

bool Form1::RunBeamAnalysis()
{
    TransferInput();
    if (m_.carriesNoLoad())
        return true;
    if (m_.cantileverBelowZero()) {
        m_.AnalysisCurrent = m_.DesignCurrent = false;
        platform::MsgBox(QStringLiteral("Die Länge des Kragarms ist kleiner als 0: Eine Berechnung ist nicht möglich!"),
                         platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Hinweis"));
        return false;
    }
    ++AnalysisRuns;
    AnalyseBeam(m_);
    return true;
}

void Form1::DesignSteelBeam()
{
    ++DesignRuns;
    steelbeam::DesignSteelBeam(m_);
}

bool Form1::toolbarCommandWaitsForFill(int index) const
{
    if (!positionBeingFilled())
        return false;
    // Both fills end by marking the results out of date ("Öffnen" through its
    // profile choice, which analyses the opened beam again) and by drawing
    // the system over a result graphic drawn in the middle of them, so such a
    // graphic runs when clicked. A result table, view or printout would stay
    // open on the half-filled position: those wait, as every other command
    // does.
    const bool resultGraphic = (index >= 16 && index <= 18) || (index >= 20 && index <= 23);
    if (resultGraphic)
        return false;
    // The file commands wait as the menu's do, only while "Neu" renews the
    // position (there a save would write the old loads and number with the
    // new beam, an opened file would end as a new position); in the middle
    // of an opened file's fill a save writes the file as read, and "Neu" or
    // "Öffnen" leaves its own position in the model, which the fill then
    // goes on with. The screenshot takes the drawing area as it is, except
    // while "Neu" has redrawn the old spans under the new profile.
    const bool fileCommand = (index >= 1 && index <= 4) || index == 12;
    if (fileCommand || index == 33)
        return positionBeingRenewed();
    return true;
}

void Form1::Toolbar1_ButtonClick(int index)
{
    if (toolbarCommandDeferred(toolbarCommandWaitsForFill(index), index))
        return;
    // Afterwards, on every path, the drawing area's own pointer again; while a
    // drawing runs, the drawing shows the hourglass itself.
    const auto ownPointer = qScopeGuard([this] { Picture1->setCursor(drawingCursor()); });
    if (fileButtonClicked(index))
        return;
    platform::Toolbar* tb = toolbar();
    const auto draw = [this](int graphic) {
        Picture1->Cls();
        resetDrawingArea();
        Zeichnen(graphic);
    };
    const auto analysed = [this] {
        if (!beamLoaded())
            return false;
        return m_.AnalysisCurrent || RunBeamAnalysis();
    };
    const auto designed = [&] {
        if (!analysed())
            return false;
        TransferSystemInput();
        DesignSteelBeam();
        return true;
    };
    switch (index) {
    case 15:
        resetDrawingArea();
        Zeichnen1();
        break;
    case 16:
    case 17:
    case 18:
        if (analysed())
            draw(index == 16 ? 4 : index == 17 ? 5 : 7);
        break;
    case 20:
    case 21:
    case 22:
    case 23:
        if (designed())
            draw(index == 20 ? 2 : index == 21 ? 3 : index == 22 ? 8 : 9);
        break;
    case 25:
        if (designed()) {
            auto* f = new beams::Form22(std::make_unique<SteelLimitValues>(m_), this);
            f->setDeleteOnUnload(true);
            f->show();
        }
        break;
    case 26:
        if (designed())
            openResultView();
        break;
    case 27:
        if (designed())
            openPrintDialog();
        break;
    case 29:
    case 30:
        if (tb->buttonValue(index)) {
            m_.GraphicValuesOn = index == 29 ? 0 : 1;
            redrawCurrentGraphic();
        }
        break;
    case 31:
        Picture1->Cls();
        resetDrawingArea();
        redrawAfterViewReset();
        break;
    case 33: saveScreenshot(common::PictureName::Existing); break; // an existing file only
    default: break;
    }
}

} // namespace steelbeam
