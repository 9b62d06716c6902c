#include "programs/timberdiaphragm/app/main_window.h"

#include "programs/timberdiaphragm/app/calculation.h"
#include "programs/timberdiaphragm/app/captions.h"
#include "programs/timberdiaphragm/model/input_limits.h"
#include "programs/timberdiaphragm/print/result_view.h"
#include "programs/timberdiaphragm/graphics/load_graphic_window.h"
#include "programs/timberdiaphragm/graphics/plan_drawing.h"
#include "families/timber/ui/board_manager.h"
#include "programs/timberdiaphragm/app/panel/panel_model.h"
#include "programs/timberdiaphragm/app/design_options_dialog.h"
#include "programs/timberdiaphragm/app/load_dialog.h"
#include "programs/timberdiaphragm/app/rib_dialog.h"
#include "programs/timberdiaphragm/app/sheathing_dialog.h"
#include "programs/timberdiaphragm/app/site_dialog.h"
#include "programs/timberdiaphragm/app/wall_dialog.h"
#include "programs/timberdiaphragm/app/wind_dialog.h"
#include "programs/timberdiaphragm/print/print_dialog.h"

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
#include "platform/core/colors.h"
#include "platform/core/context.h"
#include "platform/core/message_box.h"
#include "platform/ui/canvas_fonts.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"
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
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>

namespace timberdiaphragm {

using platform::MsgBox;
using timber::arialBold;
using timber::inputButton;

namespace {

platform::ValueBox2* planBox(QWidget* parent, const QString& name, const QString& caption, double t)
{
    auto* b = new platform::ValueBox2(parent);
    b->setObjectName(name);
    b->setLabeltext(caption);
    b->setDimension(QStringLiteral(" m"));
    b->setLabeltextwidth(1800);
    b->setTextboxwidth(1000);
    b->setDimlabelwidth(340);
    b->setMinvalue(kPlanSizeBox.min);
    b->setMaxvalue(kPlanSizeBox.max);
    b->setPrec(QStringLiteral("0.0##"));
    platform::FontSpec f;
    f.bold = true;
    b->setFont(platform::screenFont(f));
    platform::setTwipsGeometry(b, 120, t, 3435, 285);
    return b;
}

// The axis symbol: two blue arrows from one corner, " y" up and "x" right.
class AxisSymbol : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::blue, 2));
        const double w = width(), h = height();
        const QPointF o(10, h - 10);
        p.drawLine(o, QPointF(o.x(), 12));
        p.drawLine(QPointF(o.x(), 12), QPointF(o.x() - 4, 20));
        p.drawLine(QPointF(o.x(), 12), QPointF(o.x() + 4, 20));
        p.drawLine(o, QPointF(w - 14, o.y()));
        p.drawLine(QPointF(w - 14, o.y()), QPointF(w - 22, o.y() - 4));
        p.drawLine(QPointF(w - 14, o.y()), QPointF(w - 22, o.y() + 4));
        p.setFont(platform::screenFont(arialBold(8.25)));
        p.drawText(QPointF(o.x() + 2, 12), QStringLiteral(" y"));
        p.drawText(QPointF(w - 12, o.y() + 4), QStringLiteral("x"));
    }
};

} // namespace

Form1::Form1(DiaphragmState& state)
    : platform::MainForm(nullptr)
    , timber::TimberMainWindow<Form1, DiaphragmState>(QStringLiteral("timberdiaphragm"), state)
    , CmDialog1(this)
    , CmDialog3(this)
    , CmDialog11(this)
{
    setUpWindow();
}

Form1::~Form1()
{
    releaseWindow();
}

void Form1::buildMenu()
{
    buildFrame({{5000, platform::sbrText, QStringLiteral("Plankora 2.0 - Holztafelscheiben nach DIN 1052 (2008)")},
               {6000, platform::sbrText, QString(), true}});
    toolbar()->setTwipsHeight(390);
    placeToolbar(120, 14895);
}

void Form1::buildWindow()
{
    // Places of the form less the toolbar's strip, 390 high, above the
    // client area.
    QWidget* area = client();
    const double dy = -390;
    Frame1 = new QGroupBox(area);
    platform::setTwipsGeometry(Frame1, 120, 480 + dy, 5295, 1095);
    Textbox1[0] = planBox(Frame1, QStringLiteral("Textbox1_0"), QStringLiteral("Scheibenlänge bx ="), 300);
    Textbox1[1] = planBox(Frame1, QStringLiteral("Textbox1_1"), QStringLiteral("Scheibenhöhe by ="), 660);
    auto* axes = new AxisSymbol(Frame1);
    platform::setTwipsGeometry(axes, 3600, 240, 795, 720);
    ComInfo2 = inputButton(Frame1, QStringLiteral("i"), QStringLiteral("Randbedingungen / Berechnungsgrundlagen"), 4680,
                           240, 495, 735);

    Command3 = inputButton(area, QStringLiteral("Wände definieren"), QStringLiteral("Wände definieren"), 120, 1680 + dy, 4320,
                           975);
    Command8 = inputButton(area, QStringLiteral("Import"), QStringLiteral("Wanddaten aus Programm Tesmora importieren"),
                           4560, 1680 + dy, 840, 975);
    Command5 = inputButton(area, QStringLiteral("Abmessungen / Material für Rippen u. Gurte eingeben"),
                           QStringLiteral("Abmessungen / Material für Rippen eingeben"), 120, 2760 + dy, 5280, 975);
    Command1 = inputButton(area, QStringLiteral("Beplankung deklarieren"), QStringLiteral("Parameter für Beplankung eingeben"),
                           120, 3840 + dy, 5280, 975);
    Command2 = inputButton(area, QStringLiteral("Verbindungsmittel deklarieren"), QStringLiteral("Parameter für VM eingeben"),
                           120, 4920 + dy, 5280, 975);
    Command4 = inputButton(area, QStringLiteral("Belastung eingeben"), QStringLiteral("Belastung eingeben"), 120, 6000 + dy,
                           5280, 975);
    Command6 = inputButton(area, QStringLiteral("Bemessungs- / Berechnungsoptionen festlegen"),
                           QStringLiteral("Bemessungs- / Berechnungsoptionen festlegen"), 120, 7080 + dy, 5280, 975);

    Picture1 = new platform::PictureBox(area);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->Move(5520, 580 + dy, 9495, 7500);
    Picture1->setBackColor(platform::RGB(255, 255, 255));

    finishWindow(area, 8160 + dy, 2055, 9840 + dy);
    on(Command8, &Form1::Command8_Click);
}

// --- members -----------------------------------------------------------------

void Form1::Zuweisen()
{
    PrepareCalculationInput(state_, Textbox1[0]->value(), Textbox1[1]->value());
    Zeichnen1();
}

void Form1::Zeichnen1()
{
    drawPlan(*Picture1, state_.model);
}

void Form1::ClearPlanView()
{
    statusBar()->setPanelText(2, QString());
    Picture1->Cls();
}

void Form1::Textbox1_LostFocus()
{
    Zuweisen();
    Zeichnen1();
}

void Form1::Form_KeyPress(int& keyAscii)
{
    QWidget* focus = QApplication::focusWidget();
    const bool inBox = focus && (Textbox1[0]->isAncestorOf(focus) || Textbox1[1]->isAncestorOf(focus));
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
    openInputDialog(new Form2(state_.model));
}

void Form1::Command1_Click()
{
    auto* d = new Form4(state_.model, state_.Boards, [this](Form4& sheathing) {
        Form99::Hooks hooks;
        hooks.deleted = [&sheathing](int number) { sheathing.BoardDeleted(number); };
        hooks.closed = [&sheathing] { sheathing.RefillBoardLists(); };
        auto* manager = new Form99(state_.Boards, platform::Context::instance().programFolder(), std::move(hooks));
        manager->setDeleteOnUnload(true);
        manager->showModeless(&sheathing);
    });
    openInputDialog(d);
}

void Form1::Command2_Click()
{
    openInputDialog(new Form5(fastenerSetupFromModel(state_.model, [this] { Zuweisen(); })));
}

void Form1::Command4_Click()
{
    Form9::Hooks hooks;
    hooks.openAutomaticWind = [this](Form9& loads) {
        auto* wind = new Form11(state_.model, loads,
                                [this](Form11& w) {
                                    auto* site = new Form24(state_.SiteTable, state_.model, w);
                                    site->setDeleteOnUnload(true);
                                    site->showModeless(&w);
                                });
        wind->setDeleteOnUnload(true);
        wind->showModeless(&loads);
    };
    hooks.openLoadGraphic = [this](Form9& loads) {
        auto* graphic = new Form7(state_.model);
        graphic->setDeleteOnUnload(true);
        graphic->showModeless(&loads);
    };
    openInputDialog(new Form9(state_.model, std::move(hooks)));
}

void Form1::Command6_Click()
{
    openInputDialog(new Form12(state_.model, [this] { Zuweisen(); }));
}

void Form1::Command3_Click()
{
    Zuweisen();
    openInputDialog(new Form18(state_.model, {[this] { Zuweisen(); }, [this] { Zeichnen1(); }}));
}

// --- calculation ---------------------------------------------------------------

bool Form1::calculate()
{
    Zuweisen();
    List1->Clear();
    CheckConstructionRules(state_);
    if (!timber::listConstructionMessages(*List1, state_.MessageList, state_.MessageCount))
        return false;
    const Model& m = state_.model;
    if (m.LoadItemCountX == 0 && m.LoadItemCountY == 0) {
        MsgBox(QStringLiteral("Es wurden noch keine Lasten eingegeben!"), platform::vbOKOnly | platform::vbCritical,
               QStringLiteral(" Fehler"));
        return false;
    }
    if (!RunCalculation(state_)) {
        MsgBox(kUnstableSystemMessage, platform::vbOKOnly | platform::vbExclamation);
        return false;
    }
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
    openInputDialog(new Form23(state_, [this] {
        Zeichnen1();
        return Picture1->Image();
    }));
}

} // namespace timberdiaphragm
