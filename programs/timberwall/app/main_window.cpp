#include "programs/timberwall/app/main_window.h"

#include "programs/timberwall/model/input_limits.h"
#include "programs/timberwall/app/calculation.h"
#include "programs/timberwall/graphics/pictures.h"
#include "programs/timberwall/app/anchor_dialog.h"
#include "programs/timberwall/app/design_options_dialog.h"
#include "programs/timberwall/app/fastener_setup.h"
#include "programs/timberwall/app/info_dialogs.h"
#include "programs/timberwall/app/load_dialog.h"
#include "programs/timberwall/app/rib_dialog.h"
#include "programs/timberwall/app/sheathing_dialog.h"
#include "programs/timberwall/print/print_dialog.h"
#include "programs/timberwall/print/result_view.h"
#include "families/timber/ui/board_manager.h"
#include "families/timber/ui/fastener_dialog.h"

#include "common/ui/calculator_dialog.h"
#include "families/timber/ui/result_controls.h"
#include "common/ui/guarded.h"
#include "common/ui/page_header_dialog.h"
#include "common/ui/program_frame.h"
#include "common/ui/project_data_dialog.h"
#include "common/ui/project_manager.h"
#include "common/ui/remarks_dialogs.h"
#include "common/ui/suite_toolbar.h"
#include "common/ui/system_info_dialog.h"
#include "platform/core/context.h"
#include "platform/core/message_box.h"
#include "platform/ui/canvas_fonts.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>

namespace timberwall {

using platform::MsgBox;
using timber::arialBold;

namespace {

QPushButton* inputButton(QWidget* parent, const QString& caption, const QString& tip, double t)
{
    return timber::inputButton(parent, caption, tip, 120, t, 5285, 975);
}

platform::ValueBox2* wallBox(QWidget* parent, const QString& name, const QString& caption, double lo, double hi,
                             double t, bool third)
{
    auto* b = new platform::ValueBox2(parent);
    b->setObjectName(name);
    b->setLabeltext(caption);
    b->setDimension(QStringLiteral("m"));
    b->setLabeltextwidth(1800);
    b->setTextboxwidth(1000);
    b->setDimlabelwidth(third ? 500 : 300);
    b->setMinvalue(lo);
    b->setMaxvalue(hi);
    platform::FontSpec f;
    f.bold = true;
    b->setFont(platform::screenFont(f));
    platform::setTwipsGeometry(b, 600, t, third ? 3600 : 3405, 285);
    return b;
}

} // namespace

Form1::Form1(WallState& state)
    : platform::MainForm(nullptr)
    , timber::TimberMainWindow<Form1, WallState>(QStringLiteral("timberwall"), state)
    , CmDialog1(this)
    , CmDialog3(this)
{
    setUpWindow();
    // The window is 15135 x 10845 twips whatever its contents ask for: the
    // status bar's panels keep their widths and are cut at its edge.
    statusBar()->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    client()->setMinimumSize(0, 0);
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    platform::setTwipsSize(this, 15135, 10845);
    setFixedBorder(true);
}

Form1::~Form1()
{
    releaseWindow();
}

void Form1::buildMenu()
{
    buildFrame({{11480, platform::sbrText, QStringLiteral(" Wallora - DIN 1052 (2008)")},
               {1000, platform::sbrText, QString()},
               {1605, platform::sbrDate},
               {975, platform::sbrTime}});
    toolbar()->setTwipsHeight(390);
    placeToolbar(120, 14895);
}

void Form1::buildWindow()
{
    // Places of the form less the toolbar's strip, 390 high, above the
    // client area.
    QWidget* area = client();
    const double dy = -390;
    Frame4 = new QGroupBox(QStringLiteral("Grunddaten"), area);
    Frame4->setFont(platform::screenFont(arialBold(8.25, true)));
    Frame4->setStyleSheet(QStringLiteral("QGroupBox { color: blue; }"));
    platform::setTwipsGeometry(Frame4, 120, 480 + dy, 5295, 1455);
    Textbox1[0] = wallBox(Frame4, QStringLiteral("Textbox1_0"), QStringLiteral("Wandlänge l ="), kWallSizeBox.min,
                          kWallSizeBox.max, 285, false);
    Textbox1[1] = wallBox(Frame4, QStringLiteral("Textbox1_1"), QStringLiteral("Wandhöhe h ="), kWallSizeBox.min,
                          kWallSizeBox.max, 630, false);
    Textbox1[2] = wallBox(Frame4, QStringLiteral("Textbox1_2"), QStringLiteral("Abstand Rippen ar ="),
                          kRibSpacingBox.min, kRibSpacingBox.max, 960, true);
    for (auto* b : Textbox1)
        b->setStyleSheet(QStringLiteral("color: black;"));
    ComInfo2 = new QPushButton(QStringLiteral("i"), Frame4);
    ComInfo2->setToolTip(QStringLiteral("Info zu Randbedingungen"));
    ComInfo2->setCursor(Qt::PointingHandCursor);
    ComInfo2->setFont(platform::screenFont(arialBold(14)));
    ComInfo2->setStyleSheet(QStringLiteral("color: black;"));
    platform::setTwipsGeometry(ComInfo2, 4320, 270, 855, 975);

    Command5 = inputButton(area, QStringLiteral("Abmessungen / Material für Rippen eingeben"),
                           QStringLiteral("Abmessungen / Material für Rippen eingeben"), 2160 + dy);
    Command1 = inputButton(area, QStringLiteral("Beplankung deklarieren"), QStringLiteral("Parameter für Beplankung eingeben"),
                           3240 + dy);
    Command2 = inputButton(area, QStringLiteral("Verbindungsmittel deklarieren"), QStringLiteral("Parameter für VM eingeben"),
                           4320 + dy);
    Command3 = inputButton(area, QStringLiteral("Verankerung deklarieren"), QStringLiteral("Verankerung eingeben"),
                           5400 + dy);
    Command4 = inputButton(area, QStringLiteral("Belastung eingeben"), QStringLiteral("Belastung eingeben"), 6480 + dy);
    Command6 = inputButton(area, QStringLiteral("Bemessungs- / Berechnungsoptionen festlegen"),
                           QStringLiteral("Bemessungs- / Berechnungsoptionen festlegen"), 7680 + dy);

    Picture1 = new QLabel(area);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setStyleSheet(QStringLiteral("background: white;"));
    Picture1->setAlignment(Qt::AlignCenter);
    platform::setTwipsGeometry(Picture1, 5520, 560 + dy, 9495, 8100);
    Picture1->setPixmap(QPixmap::fromImage(wallPanelPicture(Picture1->size())));

    finishWindow(area, 8760 + dy, 1935, 10420 + dy);
    platform::keepInheritedFontsInFrames(*this);
}

// --- members -----------------------------------------------------------------

void Form1::Zuweisen()
{
    PrepareCalculationInput(state_, Textbox1[0]->value(), Textbox1[1]->value(), Textbox1[2]->value());
    CalcDesignLoads(state_);
}

void Form1::ClearStatusAndDrawing(int mode)
{
    // The illustration is stored with the window; nothing else is drawn on it.
    if (mode == 1)
        statusBar()->setPanelText(2, QString());
}

void Form1::setStartFields()
{
    Textbox1[0]->setValue(5.0);
    Textbox1[1]->setValue(2.5);
    Textbox1[2]->setValue(0.625);
}

void Form1::Textbox1_LostFocus()
{
    if (!SuppressAssign)
        Zuweisen();
}

void Form1::Form_KeyPress(int& keyAscii)
{
    QWidget* focus = QApplication::focusWidget();
    bool inBox = false;
    for (auto* b : Textbox1)
        inBox = inBox || (focus && b->isAncestorOf(focus));
    if (inBox && keyAscii == 13) {
        keyAscii = 0;
        focusNextField();
    }
    DataSaved() = 0;
}

// --- input dialogs -------------------------------------------------------------

void Form1::ComInfo2_Click()
{
    openInputDialog(new Form10());
}

void Form1::Command5_Click()
{
    openInputDialog(new Form2(state_.model, [this] { Zuweisen(); }));
}

void Form1::Command1_Click()
{
    auto* d = new Form4(state_.model, state_.Boards, [this] { Zuweisen(); }, [this](Form4& sheathing) {
        timber::Form99::Hooks hooks;
        // The wall's board numbers follow the boards that moved up, so that
        // none names another board after a deletion.
        hooks.deleted = [this, &sheathing](int number) {
            // A text that is no number, or an empty cell, names no board and
            // stays (an empty cell is saved as an empty field, not as 0).
            if (const auto board1 = boardNumberOf(state_.model.Sheathing1BoardIndex);
                board1 && !state_.model.Sheathing1BoardIndex.isEmpty())
                state_.model.Sheathing1BoardIndex = common::Cell(timber::shiftedBoardIndex(listEntryOf(*board1), number));
            state_.model.Sheathing2BoardIndex =
                std::int16_t(timber::shiftedBoardIndex(state_.model.Sheathing2BoardIndex, number));
            sheathing.BoardDeleted(number);
        };
        auto* manager =
            new timber::Form99(state_.Boards, platform::Context::instance().programFolder(), std::move(hooks));
        manager->setDeleteOnUnload(true);
        manager->showModeless(&sheathing);
    });
    openInputDialog(d);
}

void Form1::Command2_Click()
{
    openInputDialog(new timber::Form5(fastenerSetupFromWall(state_.model, [this] { Zuweisen(); })));
}

void Form1::Command3_Click()
{
    openInputDialog(new Form7(state_.model, [this] { Zuweisen(); }));
}

void Form1::Command4_Click()
{
    openInputDialog(new Form9(state_.model, [this] { Zuweisen(); }));
}

void Form1::Command6_Click()
{
    openInputDialog(new Form12(state_.model, [this] { Zuweisen(); }));
}

// --- calculation ---------------------------------------------------------------

bool Form1::calculate()
{
    Zuweisen();
    List1->Clear();
    CheckConstructionRules(state_);
    if (!timber::listConstructionMessages(*List1, state_.MessageList, state_.MessageCount))
        return false;
    RunCalculation(state_);
    timber::noteUnmetChecks(state_.AllChecksPassed);
    return true;
}

void Form1::ComErgDruck_Click()
{
    if (calculate())
        openInputDialog(new Form6(state_, logoImage()));
}

void Form1::ComErgEin2_Click()
{
    if (!calculate())
        return;
    openInputDialog(new Form23(state_, [this] { return Picture1->pixmap().toImage(); }));
}

} // namespace timberwall
