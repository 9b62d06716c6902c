#include "programs/timberwall/app/main_window.h"

#include "programs/timberwall/app/calculation.h"
#include "programs/timberwall/graphics/pictures.h"
#include "programs/timberwall/input/anchor_dialog.h"
#include "programs/timberwall/input/design_options_dialog.h"
#include "programs/timberwall/input/fastener_setup.h"
#include "programs/timberwall/input/info_dialogs.h"
#include "programs/timberwall/input/load_dialog.h"
#include "programs/timberwall/input/rib_dialog.h"
#include "programs/timberwall/input/sheathing_dialog.h"
#include "programs/timberwall/print/print_dialog.h"
#include "programs/timberwall/print/result_view.h"
#include "programs/timberdiaphragm/input/panel/board_manager.h"
#include "programs/timberdiaphragm/input/panel/fastener_dialog.h"

#include "common/ui/calculator_dialog.h"
#include "common/ui/guarded.h"
#include "common/ui/page_header_dialog.h"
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

namespace {

template <class F>
void guarded(F&& f)
{
    common::guarded(std::forward<F>(f), QStringLiteral(" Fehler"));
}

platform::FontSpec arialBold(double size, bool italic = false)
{
    platform::FontSpec f;
    f.name = QStringLiteral("Arial");
    f.size = size;
    f.bold = true;
    f.italic = italic;
    return f;
}

QPushButton* inputButton(QWidget* parent, const QString& caption, const QString& tip, double t)
{
    auto* b = new QPushButton(caption, parent);
    b->setToolTip(tip);
    b->setFont(platform::screenFont(arialBold(8.25)));
    platform::setTwipsGeometry(b, 120, t, 5285, 975);
    return b;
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
    b->setPrec(QStringLiteral("0.0##"));
    platform::FontSpec f;
    f.bold = true;
    b->setFont(platform::screenFont(f));
    platform::setTwipsGeometry(b, 600, t, third ? 3600 : 3405, 285);
    return b;
}

} // namespace

Form1::Form1(WallState& state)
    : platform::MainForm(nullptr)
    , common::SuiteHost(common::suiteVariantFor(QStringLiteral("timberwall")))
    , common::FileCommands(common::fileCommandStyleFor(QStringLiteral("timberwall")))
    , CmDialog1(this)
    , CmDialog3(this)
    , state_(state)
{
    // No maximise button: the window keeps its layout.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    endProgram_ = [] { QCoreApplication::quit(); };
    setKeyPreview(true);
    setFont(platform::screenFont(arialBold(9)));
    buildMenu();
    buildWindow();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

Form1::~Form1()
{
    delete dialog_.data();
    // The controls' last signals (a box losing the focus) must not reach a
    // half-destroyed window.
    for (QObject* o : findChildren<QObject*>())
        QObject::disconnect(o, nullptr, this, nullptr);
}

void Form1::buildMenu()
{
    QMenuBar* bar = menuBar();
    auto cmd = [this](auto m) { return [this, m] { guarded([&] { (this->*m)(); }); }; };
    QMenu* file = platform::addMenu(bar, QStringLiteral(" &Datei"));
    platform::addMenuCommand(file, QStringLiteral("&Neu"), QKeySequence(QStringLiteral("Ctrl+N")), cmd(&Form1::mnuFNew_Click));
    platform::addMenuCommand(file, QStringLiteral("&Öffnen"), QKeySequence(QStringLiteral("Ctrl+O")),
                             cmd(&Form1::mnuFOpen_Click));
    platform::addMenuCommand(file, QStringLiteral("&Speichern"), QKeySequence(QStringLiteral("Ctrl+S")),
                             cmd(&Form1::mnuFSave_Click));
    platform::addMenuCommand(file, QStringLiteral("S&peichern unter"), QKeySequence(QStringLiteral("Ctrl+U")),
                             cmd(&Form1::mnuFSaveAs_Click));
    file->addSeparator();
    platform::addMenuCommand(file, QStringLiteral("&Bramil - Projektmanager"), cmd(&Form1::mnuExplorer_Click));
    file->addSeparator();
    // The menu shows Ctrl+C; the key itself goes through CloseKey, which
    // copies instead while a text box has the focus.
    QAction* close = platform::addMenuCommand(file, QStringLiteral("S&chließen"), cmd(&Form1::mnuFClose_Click));
    close->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    close->setShortcutContext(Qt::WidgetShortcut);
    CloseKey = new QShortcut(QKeySequence(QStringLiteral("Ctrl+C")), this);
    CloseKey->setContext(Qt::WindowShortcut);
    connect(CloseKey, &QShortcut::activated, this, [this] { guarded([&] { closeKeyPressed(); }); });
    QMenu* options = platform::addMenu(bar, QStringLiteral("&Optionen"));
    platform::addMenuCommand(options, QStringLiteral("&Einstellungen"), cmd(&Form1::mnuoptions_Click));
    platform::addMenuCommand(options, QStringLiteral("&Drucker einrichten"), cmd(&Form1::mnuoptiondruck_Click));
    auto top = [&](const QString& caption, void (Form1::*m)()) {
        QAction* a = bar->addAction(caption);
        connect(a, &QAction::triggered, this, cmd(m));
    };
    top(QStringLiteral("Projektd&aten"), &Form1::mnuProjekt_Click);
    top(QStringLiteral("Comp&uterkonfiguration"), &Form1::mnusyskonfig_Click);
    top(QStringLiteral("&Taschenrechner"), &Form1::mnupocketcalc_Click);
    top(QStringLiteral("&Vorbemerkungen"), &Form1::mnuvorb_Click);

    platform::Toolbar* tb = toolbar();
    QStyle* st = style();
    tb->addButton(QStringLiteral("Neue Datei"), st->standardIcon(QStyle::SP_FileIcon));
    tb->addButton(QStringLiteral("Datei öffnen"), st->standardIcon(QStyle::SP_DialogOpenButton));
    tb->addButton(QStringLiteral("Datei sichern"), st->standardIcon(QStyle::SP_DialogSaveButton));
    tb->addButton(QStringLiteral("Datei speichern unter"), st->standardIcon(QStyle::SP_DriveFDIcon));
    tb->addSeparatorButton();
    tb->addSeparatorButton();
    tb->addButton(QStringLiteral("Drucker einrichten"), st->standardIcon(QStyle::SP_ComputerIcon));
    tb->addButton(QStringLiteral("Optionen"), st->standardIcon(QStyle::SP_FileDialogDetailedView));
    tb->addSeparatorButton();
    tb->addButton(QStringLiteral("Taschenrechner"), st->standardIcon(QStyle::SP_FileDialogListView));
    tb->addSeparatorButton();
    tb->addButton(QStringLiteral("Programm beenden"), st->standardIcon(QStyle::SP_DialogCloseButton));
    connect(tb, &platform::Toolbar::ButtonClick, this, [this](int i) { guarded([&] { Toolbar1_ButtonClick(i); }); });

    platform::StatusBar* sb = statusBar();
    sb->addPanel(11480, platform::sbrText, QStringLiteral(" Wallora - DIN 1052 (2008)"));
    sb->addPanel(1000, platform::sbrText, QString());
    sb->addPanel(1605, platform::sbrDate);
    sb->addPanel(975, platform::sbrTime);
    connect(sb, &platform::StatusBar::PanelClick, this, [this](int) { guarded([&] { StatusBar1_PanelClick(); }); });
}

void Form1::buildWindow()
{
    // Places of the form less the toolbar's strip above the client area.
    QWidget* area = client();
    const double dy = -420;
    Frame4 = new QGroupBox(QStringLiteral("Grunddaten"), area);
    Frame4->setFont(platform::screenFont(arialBold(8.25, true)));
    Frame4->setStyleSheet(QStringLiteral("QGroupBox { color: blue; }"));
    platform::setTwipsGeometry(Frame4, 120, 480 + dy, 5295, 1455);
    Textbox1[0] = wallBox(Frame4, QStringLiteral("Textbox1_0"), QStringLiteral("Wandlänge l ="), 0.2, 100, 285, false);
    Textbox1[1] = wallBox(Frame4, QStringLiteral("Textbox1_1"), QStringLiteral("Wandhöhe h ="), 0.2, 100, 630, false);
    Textbox1[2] =
        wallBox(Frame4, QStringLiteral("Textbox1_2"), QStringLiteral("Abstand Rippen ar ="), 0.2, 5, 960, true);
    for (auto* b : Textbox1)
        b->setStyleSheet(QStringLiteral("color: black;"));
    ComInfo2 = new QPushButton(QStringLiteral("i"), Frame4);
    ComInfo2->setToolTip(QStringLiteral("Info zu Randbedingungen"));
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

    Frame2 = new QGroupBox(QStringLiteral("Hinweise / Fehler"), area);
    Frame2->setFont(platform::screenFont(arialBold(8.25, true)));
    Frame2->setStyleSheet(QStringLiteral("QGroupBox { color: blue; }"));
    platform::setTwipsGeometry(Frame2, 120, 8760 + dy, 12735, 1575);
    List1 = new platform::ListBox(Frame2);
    List1->setFont(platform::screenFont(arialBold(8.25)));
    List1->setStyleSheet(QStringLiteral("color: black;"));
    platform::setTwipsGeometry(List1, 120, 300, 12495, 1110);

    Label1 = new QLabel(QStringLiteral("( Berechnung starten )"), area);
    Label1->setAlignment(Qt::AlignCenter);
    platform::setTwipsGeometry(Label1, 13080, 8880 + dy, 1935, 255);
    QStyle* st = style();
    ComErgEin2 = new QPushButton(area);
    ComErgEin2->setIcon(st->standardIcon(QStyle::SP_FileDialogContentsView));
    ComErgEin2->setIconSize(QSize(32, 32));
    ComErgEin2->setToolTip(QStringLiteral("Berechnung starten und Ergebnisse einsehen"));
    platform::setTwipsGeometry(ComErgEin2, 12960, 9480 + dy, 975, 855);
    ComErgDruck = new QPushButton(area);
    ComErgDruck->setIcon(st->standardIcon(QStyle::SP_DialogSaveButton));
    ComErgDruck->setIconSize(QSize(32, 32));
    ComErgDruck->setToolTip(QStringLiteral("Berechnung starten und Werte ausdrucken"));
    platform::setTwipsGeometry(ComErgDruck, 14040, 9480 + dy, 975, 855);
    // Two short lines from the label down to the two buttons.
    for (double x : {13440.0, 14520.0}) {
        auto* line = new QFrame(area);
        line->setFrameShape(QFrame::VLine);
        platform::setTwipsGeometry(line, x, 9135 + dy, 15, 345);
    }
    platform::setTwipsSize(area, 15135, 10420 + dy);
    area->setMinimumSize(area->size());

    auto on = [this](QPushButton* b, void (Form1::*m)()) {
        connect(b, &QPushButton::clicked, this, [this, m] { guarded([&] { (this->*m)(); }); });
    };
    on(ComInfo2, &Form1::ComInfo2_Click);
    on(Command1, &Form1::Command1_Click);
    on(Command2, &Form1::Command2_Click);
    on(Command3, &Form1::Command3_Click);
    on(Command4, &Form1::Command4_Click);
    on(Command5, &Form1::Command5_Click);
    on(Command6, &Form1::Command6_Click);
    on(ComErgEin2, &Form1::ComErgEin2_Click);
    on(ComErgDruck, &Form1::ComErgDruck_Click);
    for (auto* b : Textbox1)
        connect(b, &platform::ValueBoxBase::lostFocus, this, [this] { guarded([&] { Textbox1_LostFocus(); }); });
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

void Form1::closeKeyPressed()
{
    if (auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget()); box && isAncestorOf(box)) {
        box->copy();
        return;
    }
    mnuFClose_Click();
}

// --- input dialogs -------------------------------------------------------------

void Form1::showDialog(platform::Form* dialog)
{
    dialog_ = dialog;
}

void Form1::openInputDialog(platform::Form* dialog)
{
    dialog->setDeleteOnUnload(true);
    dialog->showModeless(this);
    showDialog(dialog);
}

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
        auto* manager = new timberdiaphragm::Form99(state_.Boards, platform::Context::instance().programFolder(), {});
        manager->setDeleteOnUnload(true);
        manager->showModeless(&sheathing);
    });
    openInputDialog(d);
}

void Form1::Command2_Click()
{
    openInputDialog(new timberdiaphragm::Form5(fastenerSetupFromWall(state_.model, [this] { Zuweisen(); })));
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
    for (int i = 1; i <= state_.MessageCount && state_.MessageList.inRange(i); ++i)
        List1->AddItem(state_.MessageList(i));
    if (state_.MessageCount > 0) {
        MsgBox(QStringLiteral("Es liegen konstruktive Fehler vor, bitte Hinweise beachten und Fehler beheben!"),
               platform::vbOKOnly | platform::vbCritical, QStringLiteral(" Fehler"));
        return false;
    }
    RunCalculation(state_);
    if (!state_.AllChecksPassed)
        MsgBox(QStringLiteral("Es werden nicht alle Nachweise erfüllt, bitte Ergebnisse prüfen! "),
               platform::vbOKOnly | platform::vbInformation, QStringLiteral(" Hinweis"));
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

// --- menus -----------------------------------------------------------------------

void Form1::mnuExplorer_Click()
{
    platform::doEvents();
    common::startProjectManager();
}

void Form1::mnuProjekt_Click()
{
    showDialog(common::showProjectDataDialog(*this));
}

void Form1::mnuoptions_Click()
{
    common::showPageHeaderDialog(*this);
}

void Form1::mnuoptiondruck_Click()
{
    CmDialog3.Flags = platform::cdlPDPrintSetup;
    CmDialog3.ShowPrinter();
}

void Form1::mnusyskonfig_Click()
{
    common::showSystemInfoDialog(*this);
}

void Form1::mnupocketcalc_Click()
{
    common::showCalculatorDialog(*this);
}

void Form1::mnuvorb_Click()
{
    Model& m = state_.model;
    showDialog(common::showPositionRemarksDialog(
        *this, common::RemarkStore{m.PreliminaryRemarkLines, m.RemarkLines, m.RemarkLineCount}));
}

void Form1::StatusBar1_PanelClick()
{
    common::showCalendarDialog(*this);
}

void Form1::Toolbar1_ButtonClick(int index)
{
    common::SuiteToolbarCommands c;
    c.newFile = [this] { mnuFNew_Click(); };
    c.open = [this] { mnuFOpen_Click(); };
    c.save = [this] { mnuFSave_Click(); };
    c.saveAs = [this] { mnuFSaveAs_Click(); };
    c.printerSetup = [this] { mnuoptiondruck_Click(); };
    c.options = [this] { mnuoptions_Click(); };
    c.calculator = [this] { mnupocketcalc_Click(); };
    c.close = [this] { mnuFClose_Click(); };
    common::suiteToolbarClick(index, c);
    toolbar()->unsetCursor();
}

} // namespace timberwall
