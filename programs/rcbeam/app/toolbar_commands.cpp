// The toolbar of the main window: file commands, graphics and the result
// commands, which run the analysis and the design when they are due.
#include "programs/rcbeam/app/main_window.h"

#include "families/beam/app/file_buttons.h"
#include "families/beam/graphics/drawing_area.h"
#include "programs/rcbeam/graphics/command_pictures.h"
#include "programs/rcbeam/graphics/force_lines_source.h"
#include "programs/rcbeam/graphics/limit_values_source.h"
#include "programs/rcbeam/app/reinforcement_choice.h"
#include "programs/rcbeam/print/print_dialog.h"
#include "programs/rcbeam/print/result_view.h"

#include "common/ui/calculator_dialog.h"
#include "common/ui/guarded.h"
#include "common/ui/tool_pictures.h"
#include "common/ui/page_header_dialog.h"
#include "platform/core/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/twips.h"

#include <QApplication>
#include <QLayout>
#include <QPushButton>

namespace rcbeam {

namespace {

using beams::guard;

void showMessage(const DesignMessage& msg)
{
    const int icon = msg.error ? platform::vbCritical : msg.warning ? platform::vbExclamation : platform::vbInformation;
    platform::MsgBox(msg.text, platform::vbOKOnly | icon, msg.title);
}

} // namespace

QCursor Form1::drawingCursor()
{
    return beams::magnifierCursor(Qt::black, true);
}

void Form1::SSTab1_DblClick()
{
    TransferInput();
    if (m_.RedrawAlways)
        Zeichnen1();
    m_.AnalysisCurrent = 0;
    m_.DesignCurrent = 0;
}

void Form1::buildToolbar()
{
    platform::Toolbar* tb = toolbar();
    using common::toolPicture;
    using P = common::ToolPicture;
    auto gap = [tb](double twips) { tb->addPlaceholder(twips); };
    beams::addFileButtons(tb); // 1 to 12
    gap(1400);                                                                                           // 13
    gap(1150);                                                                                           // 14
    tb->addButton(QStringLiteral("System und Belastung darstellen"), toolPicture(P::SystemLoads));   // 15
    tb->addButton(QStringLiteral("System mit wahren Abmessungen darstellen"), commandPicture(CommandPicture::TrueDimensions)); // 16
    tb->addButton(QStringLiteral("Grafik mit effektiven Breiten darstellen"), commandPicture(CommandPicture::EffectiveWidths)); // 17
    tb->addButton(QStringLiteral("Schnittkraftlinien für Einzellastfälle"), commandPicture(CommandPicture::LoadCaseLines)); // 18
    tb->addButton(QStringLiteral("Momentenlinie Msd"), toolPicture(P::MomentLineY));              // 19
    tb->addButton(QStringLiteral("Querkraftlinie Vsd"), toolPicture(P::ShearLineZ));             // 20
    tb->addButton(QStringLiteral("As-Linie"), commandPicture(CommandPicture::BendingSteel));                  // 21
    tb->addButton(QStringLiteral("as-Querkraft - Linie"), commandPicture(CommandPicture::ShearSteel));    // 22
    tb->addButton(QStringLiteral("Verformungslinie"), toolPicture(P::DeflectionLineZ));      // 23
    tb->addButton(QStringLiteral("Momentenlinie für Rißnachweis"), commandPicture(CommandPicture::CrackMoment)); // 24
    gap(60);                                                                                             // 25
    // 26 to 34
    beams::addResultButtons(tb, QStringLiteral("Ergebnisausgabe"),
                            QStringLiteral("Eingabewerte / Ergebnisse in RTF-Fenster"), 60, 10);
    tb->setButtonValue(31, true);
    // Thirty-four buttons and gaps and, beside them, the check box: at the
    // start width all of them stand whole only with the small pictures and
    // no room between the buttons.
    tb->setIconSize(QSize(16, 16));
    tb->layout()->setSpacing(0);
    Check3 = new platform::CheckBox(QStringLiteral("Grafik stets aktualisieren"), tb);
    Check3->resize(Check3->sizeHint());
    placeRedrawCheck();
    connect(tb, &platform::Toolbar::ButtonClick, this, [this](int i) { guard([&] { Toolbar1_ButtonClick(i); }); });
}

// The check box lies on the toolbar, right of its buttons.
void Form1::placeRedrawCheck()
{
    platform::setTwipsPosition(Check3, 12240, 40);
    Check3->raise();
}

bool Form1::hasLoads() const
{
    // Strip loads alone leave the beam unloaded.
    return m_.LoadCount != 0 || m_.CantileverLoadCount != 0 || m_.BeamLoadG != 0 || m_.BeamLoadQ != 0
        || m_.SelfWeightOn != 0;
}

bool Form1::beamLoaded()
{
    if (hasLoads())
        return true;
    platform::MsgBox(QStringLiteral("Es wurde noch keine Belastung eingegeben!"),
                     platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Hinweis"));
    return false;
}

void Form1::analyseIfDue()
{
    if (!m_.AnalysisCurrent)
        RunBeamAnalysis(m_, analysis, [this] { TransferInput(); });
}

bool Form1::designFor(DesignCommand command)
{
    design = DesignResults();
    DesignOutcome o = RunDesignSequence(m_, analysis, design, command, [this] { TransferSystemInput(); },
                                        [this] { TransferInput(); });
    // The two lines report the flags of their own check only.
    const auto strut = [](const DesignMessage& x) { return x.text.contains(QStringLiteral("Druckstrebe")); };
    if (command == DesignCommand::SteelLine)
        std::erase_if(o.messages, strut);
    if (command == DesignCommand::ShearGraphic && o.proceed) {
        const QString hint = QStringLiteral("Hinweis");
        if (design.StrutCapacityExceeded)
            o.messages.push_back({QStringLiteral("An mindestens einer Stelle des Trägers ist die Tragfähigkeit der "
                                                 "Druckstrebe VRd,max überschritten!"),
                                  hint});
        if (design.JointStrutCapacityExceeded)
            o.messages.push_back({QStringLiteral("An mindestens einer Stelle des Trägers ist die Tragfähigkeit der "
                                                 "Druckstrebe vRd,max in der Verbundfuge überschritten!"),
                                  hint});
    }
    for (const DesignMessage& msg : o.messages)
        showMessage(msg);
    return o.proceed;
}

void Form1::resetDrawingArea()
{
    // The drawing area fills its frame again, in the fitted view.
    drawingArea->freshStart();
}

void Form1::redrawCurrentGraphic()
{
    drawingArea->RedrawCurrentGraphic();
}

bool Form1::toolbarCommandWaitsForFill(int index) const
{
    if (!FillingControls)
        return false;
    // The true-dimension and effective-width drawings compute nothing that
    // outlasts them, and both fills end by drawing the system over them, so
    // they run when clicked. A screenshot saves the drawing shown: during
    // "Neu" the one from before, while a file is opened the cleared area.
    // The file buttons (new, open, save, save as, close) wait as the menu's
    // commands do, only while "Neu" renews the position (there they would
    // write the new beam under the old number); in the middle of an opened
    // file's fill a save writes the file as read, and the fill's end shows
    // the position and name the command leaves. Everything else waits for
    // the whole position.
    if (index == 16 || index == 17 || index == 34)
        return false;
    if ((index >= 1 && index <= 4) || index == 12)
        return RenewingPosition;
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
    const auto draw = [this](int graphic, bool clear) {
        if (clear)
            Picture1->Cls();
        resetDrawingArea();
        Zeichnen(graphic);
    };
    const auto opened = [this](QWidget* w) {
        if (w) {
            w->show();
            w->raise();
        }
    };
    switch (index) {
    case 15: draw(1, false); break;
    case 16: draw(8, false); break;
    case 17: draw(10, false); break;
    case 18: {
        if (!beamLoaded())
            return;
        analyseIfDue();
        auto* f = new beams::Form10(std::make_unique<BeamForceLines>(m_, analysis, &DrawingScale), this);
        f->setDeleteOnUnload(true);
        opened(f);
        break;
    }
    case 19:
    case 20:
    case 23:
    case 24:
        if (!beamLoaded())
            return;
        analyseIfDue();
        draw(index == 19 ? 4 : index == 20 ? 5 : index == 23 ? 7 : 9, true);
        break;
    case 21:
    case 22:
        if (!beamLoaded())
            return;
        analyseIfDue();
        if (!designFor(index == 21 ? DesignCommand::SteelLine : DesignCommand::ShearGraphic))
            return;
        draw(index == 21 ? 2 : 3, true);
        break;
    case 26: {
        if (!beamLoaded())
            return;
        analyseIfDue();
        if (!designFor(DesignCommand::LimitValues))
            return;
        auto* f = new beams::Form22(std::make_unique<BeamLimitValues>(m_, analysis, design, this), this);
        f->setDeleteOnUnload(true);
        limitValuesDialog = f;
        opened(f);
        break;
    }
    case 27: {
        if (!beamLoaded())
            return;
        analyseIfDue();
        if (!designFor(DesignCommand::ResultView))
            return;
        // The picture is the system and load drawing of the window's own
        // surface, at its present zoom; the window then draws it again.
        auto* f = new Form233(m_, analysis, design, [this] {
            Zeichnen1();
            QImage picture = Picture1->Image();
            Zeichnen1();
            return picture;
        });
        f->setDeleteOnUnload(true);
        resultView = f;
        f->showModeless(this);
        break;
    }
    case 28:
        if (!beamLoaded())
            return;
        analyseIfDue();
        if (!designFor(DesignCommand::Print))
            return;
        openPrintDialog();
        break;
    case 30:
    case 31:
        if (tb->buttonValue(index)) {
            m_.GraphicValuesOn = index == 30 ? 0 : 1;
            redrawCurrentGraphic();
        }
        break;
    case 32:
        Picture1->Cls();
        resetDrawingArea();
        redrawCurrentGraphic();
        break;
    case 34: saveScreenshot(common::PictureName::Any); break;
    default: break;
    }
}

void Form1::openPrintDialog()
{
    PrintWindowHooks hooks;
    hooks.drawGraphic = [this](int code) { return drawGraphicOffscreen(code); };
    // The window shows the graphic printed last, in the fitted view; the
    // zoom steps taken before still count towards the limit.
    hooks.graphicPrinted = [this](int code) {
        drawingArea->fitToFrame();
        Zeichnen(code);
    };
    auto* f = new Form6(m_, analysis, design, *this, std::move(hooks));
    f->setDeleteOnUnload(true);
    printDialog = f;
    f->showModeless(this);
}

void Form1::startPrintJob(int code)
{
    // 1: the span list of the limit-values dialog.
    if (code == 1)
        if (auto* f = dynamic_cast<beams::Form22*>(limitValuesDialog.data()))
            f->Druck();
}

void Form1::ComBewWahl_Click()
{
    if (!m_.AnalysisCurrent && hasLoads())
        TransferInput();
    // Computes the chosen reinforcement, checks the loads, analyses when
    // due and designs.
    if (!designFor(DesignCommand::Choice))
        return;
    m_.DesignCurrent = 0;
    Zeichnen1();
    platform::Form* f = nullptr;
    if (m_.SectionType == 1)
        f = new Form11(m_, design, this);
    else
        f = new Form21(m_, design, this);
    f->setDeleteOnUnload(true);
    choiceDialog = f;
    f->show();
    f->raise();
}

} // namespace rcbeam
