/*
 * Keeps the controls, the model in state_ and the six result lines of one position in step. A
 * changed input reaches inputEvent or clickEvent, which call ReadInputs to fill the model and
 * adjust dependent controls, and then RunCalculation to refresh the result lines. Opening a file
 * runs the other way: takePosition fills the model, setControlsFromInputs the controls, and
 * ReadInputs reads them back before the calculation. InputsLoading holds back the two event
 * handlers while a position is being set up or loaded. DataSaved is 0 as long as there is
 * something to save.
 */
#include "programs/crackwidth/app/main_window.h"

#include "programs/crackwidth/print/printout.h"
#include "programs/crackwidth/app/remarks_dialog.h"
#include "programs/crackwidth/print/result_view.h"
#include "programs/crackwidth/app/sketches.h"
#include "programs/crackwidth/model/box_limits.h"

#include "platform/core/file_read.h"
#include "platform/core/number_format.h"
#include "common/ui/file_commands.h"
#include "common/core/data_file_read.h"
#include "common/core/project_data.h"
#include "common/ui/calculator_dialog.h"
#include "common/ui/guarded.h"
#include "common/ui/page_header_dialog.h"
#include "common/ui/program_frame.h"
#include "common/ui/print_settings_dialog.h"
#include "common/ui/project_data_dialog.h"
#include "common/ui/project_manager.h"
#include "common/ui/save_question.h"
#include "common/ui/suite_toolbar.h"
#include "common/ui/system_info_dialog.h"
#include "platform/core/message_box.h"
#include "platform/ui/button_face.h"
#include "platform/ui/controls.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"
#include "platform/ui/shell.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>

#include <exception>

namespace crackwidth {

using platform::MsgBox;

namespace {

const QString kTitle = QStringLiteral(" BRAMIL SOFTWARE 2011  ");
const QString kDataFilter = QStringLiteral("Dateien von Crackel 3.3 (*.ck3)|*.ck3|alle Dateien (*.*)|*.*");
// The order carries meaning: ReadInputs turns the list index plus one into the class, so "0,40" is
// class 1 and "0,10" class 6. Reordering the list would give a stored class number another width.
const char* const kCrackWidths[kCrackWidthClasses] = {"0,40", "0,30", "0,25", "0,20", "0,15", "0,10"};

// Runs a handler under the common error handling with this window's error title. Qt does not
// support exceptions that leave a slot, so the handlers that calculate, print or open windows are
// wrapped in this.
template <class F>
void guarded(F&& f)
{
    common::guarded(std::forward<F>(f), QStringLiteral(" Fehler"));
}

// Positions and sizes are in twips, 1440 to the inch, relative to the parent. The parent owns the
// box and deletes it.
QGroupBox* frame(QWidget* parent, const QString& caption, double l, double t, double w, double h)
{
    auto* f = new QGroupBox(caption, parent);
    platform::setTwipsGeometry(f, l, t, w, h);
    return f;
}

} // namespace

// The state is kept by reference and must outlive the window. Both sketches are made once here,
// and ReadInputs switches between them. The controls get their values only in Form_Load.
Form1::Form1(CrackState& state)
    : platform::MainForm(nullptr)
    , common::PositionMainWindow<Form1>(QStringLiteral("crackwidth"))
    , CmDialog1(this)
    , CmDialog2(this)
    , state_(state)
    , centricSketch_(centricRestraintSketch())
    , bendingSketch_(bendingRestraintSketch())
{
    // A fixed layout: no maximize button (a window without any hint gets the
    // window manager's full set).
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The default end of the program; setProgramEndHandler can replace it before Form_Unload hands
    // it on.
    endProgram_ = [] { QCoreApplication::quit(); };
    // Form_KeyPress has to see the keys typed into the controls: the Enter handling and the
    // unsaved mark depend on it.
    setKeyPreview(true);
    buildMenu();
    buildWindow();
    // The size its controls need, and no other: a window manager offers no
    // maximize for a window that cannot change its size.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

Form1::~Form1()
{
    // The result view and the remarks are windows of their own that delete
    // themselves when closed; still open, they go with the main window
    // rather than outlive the data they show.
    delete resultView_.data();
    // Both pointers are QPointers and turn null once their window has deleted itself, so the
    // delete then does nothing.
    delete remarks_.data();
    // Controls die after this part of the window: their last signals (a box
    // losing the focus) must not reach handlers of a half-destroyed window.
    for (QObject* o : findChildren<QObject*>())
        QObject::disconnect(o, nullptr, this, nullptr);
}

void Form1::mnuProjekt_Click()
{
    common::showProjectDataDialog(*this);
}

// Puts the commands together anew at each call: first those of the suite, with CmDialog2 as their
// dialog, then the file commands bound to this window. The menu and the toolbar both take them
// from here, so a command does the same from either place.
common::SuiteCommands Form1::suiteCommands()
{
    common::SuiteCommands c = common::suiteCommands(*this, CmDialog2);
    common::bindFileCommands(c, *this);
    return c;
}

// Describes the menus, buttons and status panel in one ProgramFrame and has them built in a single
// step. The remarks button is no suite button and is added to the finished toolbar afterwards.
void Form1::buildMenu()
{
    const common::SuiteCommands c = suiteCommands();
    common::ProgramFrame f;
    f.menus = {common::suiteFileMenu(c), common::menuSpacer(),
               common::menuCommand(QStringLiteral(" Pro&jektdaten"), c.projectData), common::menuSpacer(),
               common::suiteOptionsMenu(c, QStringLiteral(" &Optionen"), true,
                                        {common::menuCommand(QStringLiteral("Comp&uterkonfiguration"), c.systemInfo),
                                         common::menuCommand(QStringLiteral("&Taschenrechner"), c.calculator)})};
    f.buttons = common::suiteToolButtons(this);
    f.toolbarClick = [this](int i) { Toolbar1_ButtonClick(i); };
    f.panels = {{4000, platform::sbrText, QStringLiteral("Crackel - DIN 1045-1"), true}};
    f.statusClick = c.calendar;
    // The commands of the frame get the same error title as the handlers connected in this file.
    common::buildProgramFrame(*this, f, common::guardedBy(QStringLiteral(" Fehler")));
    ComBem = new QPushButton(QStringLiteral("Bemerkungen"));
    ComBem->setToolTip(QStringLiteral("Bemerkungen zur Position eingeben"));
    toolbar()->addPlaceholder(1500, ComBem);
    connect(ComBem, &QPushButton::clicked, this, [this] { guarded([&] { ComBem_Click(); }); });
}

// Creates and places the controls without giving them values, which is left to setDefaults. The
// signals are connected last, when every control exists, because ReadInputs reaches into nearly
// all of them.
void Form1::buildWindow()
{
    QWidget* area = client();
    platform::setTwipsSize(area, 12980, 9360);
    // The children are placed by hand and give the area no size of its own. This minimum is what
    // the fixed-size layout set in the constructor goes by.
    area->setMinimumSize(area->size());

    // Frame1 holds the inputs on the left, the sketch and the results on the
    // right; the two result buttons stand below it.
    Frame1 = frame(area, QString(), 60, 30, 12860, 8680);
    QGroupBox* frame2 = frame(Frame1, QStringLiteral("Systemwerte"), 120, 240, 5400, 4400);
    // Builds one value box in the common format: label, field and unit take 1000 + 1000 + 1800 =
    // 3800 of the 3900 twips. The index goes into the object name, so the height box is
    // "Textbox1_0".
    auto box = [](QWidget* parent, int index, const QString& label, const QString& unit, double top, double min,
                  double max, const char* prec, int length) {
        auto* b = new platform::ValueBox2(parent);
        b->setObjectName(QStringLiteral("Textbox1_%1").arg(index));
        b->setLabeltext(label);
        b->setDimension(unit);
        b->setLabeltextwidth(1000);
        b->setTextboxwidth(1000);
        b->setDimlabelwidth(1800);
        b->setMinvalue(min);
        b->setMaxvalue(max);
        b->setPrec(QString::fromLatin1(prec));
        b->setMaxlength(length);
        platform::setTwipsGeometry(b, 120, top, 3900, 300);
        return b;
    };
    Textbox1[0] = box(frame2, 0, QStringLiteral("Höhe h ="), QStringLiteral("cm"), 300, kHeightBox.min, kHeightBox.max,
                      "0.0", 7);
    Textbox1[1] = box(frame2, 1, QStringLiteral("Breite b ="), QStringLiteral("cm"), 640, kWidthBox.min, kWidthBox.max,
                      "0.0", 7);
    // The upper limit given here holds only until the first ReadInputs, which replaces it with
    // kAxisDistanceBox.max.
    Textbox1[2] = box(frame2, 2, QStringLiteral("d1 ="), QStringLiteral("cm (Achsabstand)"), 980, kAxisDistanceBox.min,
                      kAxisDistanceFormMax, "0.0", 7);
    auto* wkLabel = new QLabel(QStringLiteral("  zul. Rissweite wk ="), frame2);
    platform::setTwipsGeometry(wkLabel, 120, 1360, 1700, 300);
    ComboWk = new platform::ComboBox(frame2);
    ComboWk->setEditable(true);
    // A typed width never becomes an entry of its own.
    ComboWk->setInsertPolicy(QComboBox::NoInsert);
    // What is typed stays as typed: "0,2" is not completed to "0,25".
    ComboWk->setCompleter(nullptr);
    platform::setTwipsGeometry(ComboWk, 1850, 1330, 900, 330);
    auto* mm = new QLabel(QStringLiteral("mm"), frame2);
    platform::setTwipsGeometry(mm, 2800, 1360, 400, 300);
    // The screen font may be wider than the one the places were made for:
    // the label keeps its whole text and the list moves right by as much.
    if (const int more = wkLabel->sizeHint().width() - wkLabel->width(); more > 0) {
        wkLabel->resize(wkLabel->width() + more, wkLabel->height());
        ComboWk->move(ComboWk->x() + more, ComboWk->y());
        mm->move(mm->x() + more, mm->y());
    }

    // Restraint and concrete age sit in the same frame but are separate choices. A button group of
    // its own for each keeps a click on an age from clearing the restraint.
    auto* restraint = new QButtonGroup(this);
    const QString restraintCaptions[3] = {QStringLiteral("zentrischer Zwang aus Hydratationswärme"),
                                          QStringLiteral("zentrischer Zwang (anschließende Bauteile etc.)"),
                                          QStringLiteral("Zwang aus äußeren Lasten (Biegezwang)")};
    // The order fixes the meaning: button i stands for RestraintKind i + 1 in ReadInputs and in
    // setControlsFromInputs.
    for (int i = 0; i < 3; ++i) {
        Option3[i] = new platform::OptionButton(restraintCaptions[i], frame2);
        platform::setTwipsGeometry(Option3[i], 120, 1800 + 300 * i, 5100, 280);
        restraint->addButton(Option3[i]);
    }
    auto* age = new QButtonGroup(this);
    Option4[0] = new platform::OptionButton(QStringLiteral("Zwang im frühen Betonalter (Hydratation usw.)"), frame2);
    Option4[1] = new platform::OptionButton(QStringLiteral("Zwang nach vollständiger Betonerhärtung"), frame2);
    for (int i = 0; i < 2; ++i) {
        platform::setTwipsGeometry(Option4[i], 120, 2850 + 300 * i, 5100, 280);
        age->addButton(Option4[i]);
    }
    Check1 = new platform::CheckBox(QStringLiteral("fct,eff im frühen Betonalter mind. 1,50 N/mm²"), frame2);
    platform::setTwipsGeometry(Check1, 120, 3600, 5100, 280);
    Check2 = new platform::CheckBox(QStringLiteral("Bauteile mit h > 50 cm nach DBV-07 bemessen"), frame2);
    platform::setTwipsGeometry(Check2, 120, 3900, 5100, 280);

    Frame5 = frame(Frame1, QStringLiteral("Beton / Betonstahl"), 120, 4700, 5400, 3860);
    QGroupBox* frame5 = Frame5;
    ComboBeton = new platform::ComboBox(frame5);
    platform::setTwipsGeometry(ComboBeton, 120, 300, 1300, 330);
    auto* steel = new QButtonGroup(this);
    Option2[0] = new platform::OptionButton(QStringLiteral("Bst 500 (A, B)"), frame5);
    Option2[1] = new platform::OptionButton(QStringLiteral("Bst 450 (A, B)"), frame5);
    for (int i = 0; i < 2; ++i) {
        platform::setTwipsGeometry(Option2[i], 1550 + 1900 * i, 320, 1800, 280);
        steel->addButton(Option2[i]);
    }
    // The second steel grade is shown but cannot be chosen; setDefaults checks the first one.
    Option2[1]->setEnabled(false);
    auto* diameters = new QButtonGroup(this);
    // Five buttons to a row: index 7 falls in column 2 of row 1, at 120 + 2 * 1000 = 2120 and 800
    // + 330 = 1130 twips. The tenth button has no caption and stands for a freely entered
    // diameter.
    for (int i = 0; i < 10; ++i) {
        const QString caption = i < 9 ? QStringLiteral("Ø %1").arg(int(kListedDiameters[i])) : QString();
        Option1[i] = new platform::OptionButton(caption, frame5);
        platform::setTwipsGeometry(Option1[i], 120 + 1000 * (i % 5), 800 + 330 * (i / 5), 950, 280);
        diameters->addButton(Option1[i]);
    }
    // Takes the tenth button out of the grid and puts it in front of the box for the free
    // diameter, which serves as its caption.
    platform::setTwipsGeometry(Option1[9], 120, 1500, 300, 280);
    Textbox1[5] = box(frame5, 5, QStringLiteral("d ="), QStringLiteral("mm"), 1490, kBarDiameterBox.min,
                      kBarDiameterBox.max, "0.0", 7);
    // Replaces the place given by box(): the button before it ends at 120 + 300 = 420 twips, so
    // this box starts at 450.
    platform::setTwipsGeometry(Textbox1[5], 450, 1490, 3000, 300);
    Textbox1[5]->setLabeltextwidth(500);
    // The bar's cross-section with its diameter d, right of the diameter
    // options, in the place the second row leaves free.
    BarSketch = new QLabel(frame5);
    BarSketch->setPixmap(QPixmap::fromImage(barDiameterSketch()));
    BarSketch->setAlignment(Qt::AlignCenter);
    platform::setTwipsGeometry(BarSketch, 4200, 1200, 900, 600);

    // Design moment and normal force have a frame of their own because ReadInputs shows them only
    // for restraint kind 3.
    Frame6 = frame(frame5, QStringLiteral("Belastungen"), 120, 1980, 5160, 1760);
    Textbox1[3] = box(Frame6, 3, QStringLiteral("Md ="), QStringLiteral("kNm"), 300, kDesignMomentBox.min,
                      kDesignMomentBox.max, "0.00", 7);
    Textbox1[4] = box(Frame6, 4, QStringLiteral("Nd ="), QStringLiteral("kN"), 640, kNormalForceBox.min,
                      kNormalForceBox.max, "0.00", 8);
    auto* note = new QLabel(QStringLiteral("(Druckkraft negativ)"), Frame6);
    platform::setTwipsGeometry(note, 1200, 1000, 2500, 280);
    ComInfo = new QPushButton(QStringLiteral("i"), Frame6);
    ComInfo->setToolTip(QStringLiteral("Info zur Geometrie"));
    platform::setTwipsGeometry(ComInfo, 4540, 1200, 500, 400);

    Picture1 = new QLabel(Frame1);
    // Stretches the sketch to the size of the label, so the two sketches can be exchanged without
    // moving anything.
    Picture1->setScaledContents(true);
    Picture1->setFrameShape(QFrame::Box);
    platform::setTwipsGeometry(Picture1, 5640, 300, 3600, 3300);

    QGroupBox* frame7 = frame(Frame1, QStringLiteral("Bemessung"), 5640, 3720, 7100, 1900);
    for (int i = 0; i < 6; ++i) {
        Label2[i] = new QLabel(frame7);
        platform::setTwipsGeometry(Label2[i], 150, 250 + 260 * i, 6800, 250);
    }
    // Placeholders up to the first RunCalculation, which overwrites all six labels.
    Label2[0]->setText(QStringLiteral("-- "));
    for (int i = 1; i <= 4; ++i)
        Label2[i]->setText(QStringLiteral("--"));

    ComErgEins = new QPushButton(QStringLiteral("Ergebnisse"), area);
    ComErgEins->setToolTip(QStringLiteral("Ergebnisse einsehen"));
    platform::setTwipsGeometry(ComErgEins, 9900, 8800, 1450, 500);
    ComErgDruck = new QPushButton(QStringLiteral("Drucken"), area);
    ComErgDruck->setToolTip(QStringLiteral("Werte ausdrucken"));
    platform::setTwipsGeometry(ComErgDruck, 11470, 8800, 1450, 500);

    // A value box is evaluated when it loses the focus, not at each key, so a half-typed number is
    // not calculated.
    for (platform::ValueBox2* b : Textbox1)
        connect(b, &platform::ValueBoxBase::lostFocus, this, [this] { guarded([&] { inputEvent(); }); });
    // One handler serves all lists, check boxes and options. ReadInputs reads the whole window
    // again each time, so it does not matter which control was clicked.
    auto click = [this] { guarded([&] { clickEvent(); }); };
    connect(ComboBeton, &platform::ComboBox::Click, this, click);
    connect(ComboWk, &platform::ComboBox::Click, this, click);
    connect(Check1, &platform::CheckBox::Click, this, click);
    connect(Check2, &platform::CheckBox::Click, this, click);
    for (auto* o : Option1)
        connect(o, &platform::OptionButton::Click, this, click);
    for (auto* o : Option2)
        connect(o, &platform::OptionButton::Click, this, click);
    for (auto* o : Option3)
        connect(o, &platform::OptionButton::Click, this, click);
    for (auto* o : Option4)
        connect(o, &platform::OptionButton::Click, this, click);
    connect(ComErgEins, &QPushButton::clicked, this, [this] { guarded([&] { ComErgEins_Click(); }); });
    connect(ComErgDruck, &QPushButton::clicked, this, [this] { guarded([&] { ComErgDruck_Click(); }); });
    connect(ComInfo, &QPushButton::clicked, this, [this] { guarded([&] { ComInfo_Click(); }); });

    // A paste from the menu, a drop or a middle click presses no key the
    // window sees, so the edit itself marks the data unsaved; else a file
    // command or the close would drop the value unasked.
    for (platform::ValueBox2* b : Textbox1)
        connect(b->field(), &QLineEdit::textEdited, this, [this] { DataSaved = 0; });
    // The same for a text pasted into the crack-width list, which a typed
    // text marks through its keys.
    connect(ComboWk->lineEdit(), &QLineEdit::textEdited, this, [this] { DataSaved = 0; });
}

// --- start-up ---------------------------------------------------------------

void Form1::Form_Load()
{
    // The order counts: settings and file dialog first, then the defaults, a first calculation,
    // and last a file handed over to the program or else the project data dialog.
    setWindowTitle(kTitle);
    state_.suite.CloseConfirmed = false;
    centerOnScreen();
    platform::giveLoadedFormsButtonFace(*this);
    platform::doEvents();
    Einstellungenladen();
    state_.suite.project.PositionText.clear();
    state_.suite.print.PrintPageNumbers = -1;
    // Setting the defaults touches many controls one after the other. Without this flag their
    // signals would start calculations on half-set inputs.
    InputsLoading = true;
    DataSaved = 0;
    PendingFileCommand.clear();
    common::setUpDataFileDialog(CmDialog1, kDataFilter, QStringLiteral("ck3"), state_.suite.project.ProjectPath);
    setDefaults();
    state_.RemarkLines = {};
    InputsLoading = false;
    // Called directly, since the handlers did nothing while InputsLoading was set.
    ReadInputs();
    RunCalculation();
    state_.suite.project.PositionNumber = common::Cell(QStringLiteral("1"));
    state_.suite.project.ProjectDate = common::Cell(QString());
    // Has to come after setDefaults: clickEvent marks the position unsaved even while
    // InputsLoading is set.
    DataSaved = 1;
    HandedOverFileOpened = false;
    // Comes after the defaults are complete, because LoadDataFile works on the inputs and controls
    // as they stand. If no file was handed over, the user begins with the project data.
    common::OpenHandedOverFile(*this);
    HandedOverFileOpened = state_.suite.FileHandedOver;
    if (!HandedOverFileOpened)
        mnuProjekt_Click();
}

void Form1::Einstellungenladen()
{
    common::Einstellungenladen(*this);
}

void Form1::Einstellungensichern()
{
    // The qualifier selects the version of the base class; without it this override would call
    // itself endlessly.
    common::SuiteHost::Einstellungensichern();
}

// Gives the controls the values of a new position. The caller sets InputsLoading before and calls
// ReadInputs afterwards, which carries these values into the model.
void Form1::setDefaults()
{
    Textbox1[0]->setValue(50);
    Textbox1[1]->setValue(25);
    Textbox1[2]->setValue(4.5);
    // Also drops the axis distance of the position before, which ReadInputs could otherwise fall
    // back on as the previous d1.
    state_.inputs = CrackInputs{};
    Check2->setValue(1);
    Option2[0]->setValue(true);
    Option3[0]->setValue(true);
    Option1[3]->setValue(true);
    Option4[0]->setValue(true);
    Textbox1[3]->setValue(50);
    Textbox1[4]->setValue(0);
    // Only a preset for the free diameter. Option1[3] is the one chosen, so the box stays locked
    // until Option1[9] is selected.
    Textbox1[5]->setValue(7.5);
    Textbox1[5]->setInputenabled(false);
    fillLists();
    Check1->setValue(0);
}

// Both lists are cleared first, since NewDataFile comes here again and would double the entries.
// Classes count from 1 and list indexes from 0: index 2 selects concrete class 3, and index 0
// selects "0,40".
void Form1::fillLists()
{
    ComboBeton->Clear();
    for (int i = 1; i <= kConcreteClasses; ++i)
        ComboBeton->AddItem(ConcreteClassName(i));
    ComboBeton->setListIndex(2);
    ComboWk->Clear();
    for (const char* w : kCrackWidths)
        ComboWk->AddItem(QString::fromLatin1(w));
    ComboWk->setListIndex(0);
}

// --- inputs ------------------------------------------------------------------

void Form1::inputEvent()
{
    // Does not touch DataSaved, unlike clickEvent: leaving a box is no change, and a real edit has
    // already marked the data through its keys or textEdited.
    if (InputsLoading)
        return;
    ReadInputs();
    RunCalculation();
}

// A click counts as a change in any case, so DataSaved goes to 0 even while loading. Code that
// wants the position to count as saved must set DataSaved after its control changes.
void Form1::clickEvent()
{
    if (!InputsLoading) {
        ReadInputs();
        RunCalculation();
    }
    DataSaved = 0;
}

// Does more than read: it locks and unlocks controls that depend on the restraint, selects the
// sketch and corrects an axis distance that is too large. It can run any number of times, and
// saveFile calls it too.
void Form1::ReadInputs()
{
    CrackInputs& in = state_.inputs;
    // With nothing selected the index is -1, which gives class 0.
    in.ConcreteClassIndex = std::int16_t(ComboBeton->ListIndex() + 1);
    // A typed width that chose no entry is no class (0).
    const bool chosen = ComboWk->ListIndex() >= 0 && ComboWk->currentText() == ComboWk->List(ComboWk->ListIndex());
    // Entry 3, "0,20", gives class 4. A typed "0,2" equals no entry's text and gives 0, even if an
    // entry was selected before.
    in.CrackWidthClass = chosen ? float(ComboWk->ListIndex() + 1) : 0.f;
    in.EarlyAgeMinFcteff = Check1->Value() == 1;
    in.ThickMemberDbv = Check2->Value() == 1;
    // An earlier reading with restraint kind 3 may have locked it; the branch for kind 3 below
    // locks it again.
    Check2->setEnabled(true);
    // The restraint decides which concrete age is possible: kind 1 fixes the early age, kind 2
    // leaves the choice free, and kind 3 fixes the hardened concrete and rules out the option for
    // thick members.
    if (Option3[0]->Value()) {
        in.RestraintKind = 1;
        Option4[0]->setValue(true);
        Option4[0]->setEnabled(true);
        Option4[1]->setEnabled(false);
    } else if (Option3[1]->Value()) {
        in.RestraintKind = 2;
        Option4[0]->setEnabled(true);
        Option4[1]->setEnabled(true);
    } else if (Option3[2]->Value()) {
        in.RestraintKind = 3;
        Option4[1]->setValue(true);
        Option4[0]->setEnabled(false);
        Option4[1]->setEnabled(false);
        // Changed only if still checked, so that repeated readings do not set it again.
        if (Check2->Value() != 0)
            Check2->setValue(0);
        Check2->setEnabled(false);
        // The flag was read from Check2 before the restraint was looked at, so it has to be
        // withdrawn in the model as well.
        in.ThickMemberDbv = false;
    }
    state_.sketch = in.RestraintKind == 3 ? bendingSketch_ : centricSketch_;
    Picture1->setPixmap(QPixmap::fromImage(state_.sketch));
    // Kinds 1 and 2 hide the loads, but their boxes keep their values and are still read into the
    // model below.
    Frame6->setVisible(in.RestraintKind == 3);
    // Read only now, because the branches above may have switched Option4.
    in.ConcreteAge = Option4[0]->Value() ? 1 : 2;
    Textbox1[5]->setInputenabled(false);
    in.FreeBarDiameter = false;
    for (int i = 0; i < 9; ++i)
        if (Option1[i]->Value())
            in.BarDiameter = kListedDiameters[i];
    // The free diameter comes from the box and not from the list, and the box accepts input only
    // in this case.
    if (Option1[9]->Value()) {
        in.FreeBarDiameter = true;
        in.BarDiameter = float(Textbox1[5]->value());
        Textbox1[5]->setInputenabled(true);
    }
    // Kept before the new value overwrites it: the correction below may return to it.
    const double oldD1 = in.AxisDistance;
    in.SectionHeight = Textbox1[0]->value();
    in.SectionWidth = float(Textbox1[1]->value());
    in.AxisDistance = Textbox1[2]->value();
    in.DesignMoment = Textbox1[3]->value();
    in.DesignNormalForce = Textbox1[4]->value();
    Textbox1[2]->setMaxvalue(kAxisDistanceBox.max);
    if (!(in.AxisDistance < in.SectionHeight / 2)) {
        // d1 is held below h/2: cut to h/2 - 1 beyond h/2 + 1; up to there
        // the previous d1 where it still fits, else h/2 - 1 as well.
        const double half = in.SectionHeight / 2;
        // With h = 50 the half is 25. An entry of 25.5 lies within 26, so a previous d1 of 4.5
        // comes back; an entry of 30 becomes 24.
        in.AxisDistance = in.AxisDistance <= half + 1 && oldD1 < half ? oldD1 : half - 1;
        // The box is corrected too, or the window would show another d1 than the one calculated
        // with.
        Textbox1[2]->setValue(in.AxisDistance);
    }
}

void Form1::RunCalculation()
{
    // The namespace has to be named, because the method hides the free function of the same name.
    // That function fills both the results and the text lines, and the lines go to the labels
    // unchanged.
    crackwidth::RunCalculation(state_.inputs, state_.results, state_.lines);
    for (int i = 0; i < 6; ++i)
        Label2[i]->setText(state_.lines[i]);
}

// Codes other than 1 and 5 show nothing.
void Form1::Message(int code)
{
    if (code == 1)
        MsgBox(QStringLiteral("Division durch Null ! "), platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Hinweis"));
    else if (code == 5)
        MsgBox(QStringLiteral("Maximale Vergrößerung erreicht ! "), platform::vbOKOnly | platform::vbExclamation,
               QStringLiteral("Hinweis"));
}

void Form1::Form_KeyPress(int& keyAscii)
{
    QWidget* focus = QApplication::focusWidget();
    bool inBox = false;
    // The focus lies on the line edit inside the value box, so the box is recognised as its
    // ancestor.
    for (platform::ValueBox2* b : Textbox1)
        inBox = inBox || (focus && b->isAncestorOf(focus));
    // 13 is the Enter key. It is consumed and moves on to the next field; the box left behind
    // loses the focus, which starts the calculation through inputEvent.
    if (inBox && keyAscii == 13) {
        keyAscii = 0;
        focusNextField();
    }
    // Every key marks the position unsaved, even one that changes no value.
    DataSaved = 0;
}

// --- data file ---------------------------------------------------------------

PositionData Form1::positionData() const
{
    // Collects a copy from the model, not from the controls, so saveFile calls ReadInputs
    // beforehand.
    PositionData p;
    p.inputs = state_.inputs;
    const common::ProjectData& pd = state_.suite.project;
    p.ProjectName = pd.ProjectName;
    p.PositionNumber = pd.PositionNumber.str();
    p.ProjectDate = pd.ProjectDate.str();
    p.PositionText = pd.PositionText;
    p.RemarkLines = state_.RemarkLines;
    return p;
}

// The counterpart of positionData. It fills only the model; the controls follow in
// setControlsFromInputs, and the file name is left to the caller.
void Form1::takePosition(const PositionData& p)
{
    state_.inputs = p.inputs;
    common::ProjectData& pd = state_.suite.project;
    pd.ProjectName = p.ProjectName;
    pd.PositionNumber = common::Cell(p.PositionNumber);
    pd.ProjectDate = common::Cell(p.ProjectDate);
    pd.PositionText = p.PositionText;
    state_.RemarkLines = p.RemarkLines;
}

bool Form1::saveFile(bool)
{
    common::ProjectData& pd = state_.suite.project;
    // A box that still has the focus has not reported its value yet, so the model may lag behind
    // the window.
    ReadInputs();
    const QString name = pd.CurrentFileName.str();
    const QString path = withDataFileExtension(name);
    // The common way out of a failed save: the position stays marked unsaved, so its changes are
    // not taken for written.
    const auto fail = [this](const QString& what) {
        QApplication::beep();
        DataSaved = 0;
        MsgBox(QStringLiteral("Die Datei konnte nicht gespeichert werden:\n") + what,
               platform::vbOKOnly | platform::vbCritical, QStringLiteral(" Fehler"));
        return false;
    };
    // A position without a file name of its own (its file refused or
    // missing) has nothing to be written under: never a file called ".ck3".
    if (name.size() < 3 || path.isEmpty())
        return fail(name.isEmpty() ? QStringLiteral("Die Position hat keinen Dateinamen.")
                                   : name + QStringLiteral("\nDer Dateiname ist zu kurz."));
    // Stored before the write, so the extended name stays even if writing fails: "Decke" has
    // become "Decke.ck3" and a second attempt goes to the same path.
    pd.CurrentFileName = common::Cell(path);
    if (!savePositionFile(path, positionData()))
        return fail(path);
    DataSaved = 1;
    setWindowTitle(path);
    // Reached only after a successful write, so a file command waiting for the save does not go
    // ahead when it failed.
    CarryOutFileCommand();
    return true;
}

void Form1::openDataFile(const QString& path)
{
    // LoadDataFile takes its path from the project data, so the name has to be stored first.
    state_.suite.project.CurrentFileName = common::Cell(path);
    LoadDataFile();
}

void Form1::LoadDataFile()
{
    // Each way out of this method has to clear the flag again; left set, it would stop all further
    // calculation.
    InputsLoading = true;
    common::ProjectData& pd = state_.suite.project;
    const QString path = pd.CurrentFileName.str();
    if (!hasDataFileExtension(path)) {
        MsgBox(QStringLiteral("Datei passt nicht zum Programm!"), platform::vbOKOnly | platform::vbCritical,
               QStringLiteral(" Fehler"));
        pd.CurrentFileName = common::Cell(QString());
        InputsLoading = false;
        return;
    }
    PositionData p;
    p.inputs = state_.inputs;
    p.ProjectName = pd.ProjectName;
    QString problem;
    const ReadOutcome outcome = readPositionFile(path, p, nullptr, &problem);
    // Only these two outcomes end the loading. Until then everything went into the local p, so the
    // model and the controls still hold the previous position.
    if (outcome == ReadOutcome::Missing || outcome == ReadOutcome::Refused) {
        if (outcome == ReadOutcome::Missing)
            MsgBox(QStringLiteral("Die Datei konnte nicht gelesen werden:\n") + path + QLatin1Char('\n')
                       + platform::fileReadProblem(path),
                   platform::vbOKOnly | platform::vbCritical, QStringLiteral(" Fehler"));
        else
            MsgBox(QStringLiteral("Die Datei konnte nicht geöffnet werden:\n") + path + QLatin1Char('\n') + problem
                       + QStringLiteral("\nDie bisherige Position bleibt erhalten."),
                   platform::vbOKOnly | platform::vbCritical, QStringLiteral(" Fehler"));
        // The refused name is not the position's: the next save asks for a name.
        pd.CurrentFileName = common::Cell(QString());
        InputsLoading = false;
        return;
    }
    takePosition(p);
    DataSaved = 0;
    setWindowTitle(path);
    // The controls have to match the model before ReadInputs runs, because it overwrites the model
    // with what they show. It also sets the locks, the sketch and the visible frames for the
    // loaded restraint.
    setControlsFromInputs();
    ReadInputs();
    RunCalculation();
    InputsLoading = false;
}

void Form1::setControlsFromInputs()
{
    // Works on a copy, so the controls receive the loaded values even if state_.inputs changes in
    // the meantime.
    const CrackInputs in = state_.inputs;
    Textbox1[5]->setInputenabled(false);
    // Class 3 selects index 2; class 0 gives -1, which means no entry.
    ComboBeton->setListIndex(in.ConcreteClassIndex - 1);
    ComboWk->setListIndex(crackWidthEntry(in.CrackWidthClass));
    Check1->setValue(in.EarlyAgeMinFcteff ? 1 : 0);
    Check2->setValue(in.ThickMemberDbv ? 1 : 0);
    // The check protects the array index; a kind outside 1 to 3 leaves the present choice.
    if (in.RestraintKind >= 1 && in.RestraintKind <= 3)
        Option3[in.RestraintKind - 1]->setValue(true);
    Option4[in.ConcreteAge == 1 ? 0 : 1]->setValue(true);
    // 0 stands for the first diameter, Ø 6.
    for (int i = 0; i < 9; ++i)
        if (in.BarDiameter == kListedDiameters[i] || (i == 0 && in.BarDiameter == 0))
            Option1[i]->setValue(true);
    // Has to follow the loop: a free diameter equal to a listed one has just checked that button,
    // and this moves the choice back to the free one.
    if (in.FreeBarDiameter) {
        Option1[9]->setValue(true);
        Textbox1[5]->setValue(in.BarDiameter);
        Textbox1[5]->setInputenabled(true);
    }
    Textbox1[0]->setValue(in.SectionHeight);
    Textbox1[1]->setValue(in.SectionWidth);
    Textbox1[2]->setValue(in.AxisDistance);
    Textbox1[3]->setValue(in.DesignMoment);
    Textbox1[4]->setValue(in.DesignNormalForce);
    // The model takes what the controls show, and the axis distance is
    // checked against the height of the file, not of the position before.
    state_.inputs.SectionHeight = in.SectionHeight;
    state_.inputs.AxisDistance = in.AxisDistance;
}

// Clears position number, date, text and remarks but keeps the project name, so the new position
// stays in the same project.
void Form1::NewDataFile()
{
    common::ProjectData& pd = state_.suite.project;
    pd.PositionNumber = common::Cell(QString());
    pd.ProjectDate = common::Cell(QString());
    pd.PositionText.clear();
    CmDialog1.FileName.clear();
    InputsLoading = true;
    setDefaults();
    InputsLoading = false;
    state_.RemarkLines = {};
    ReadInputs();
    RunCalculation();
    pd.PositionNumber = common::Cell(QStringLiteral("1"));
    pd.ProjectDate = common::Cell(QString());
    mnuProjekt_Click();
    DataSaved = 0;
    // Without a name saveFile writes nothing, so the new position cannot overwrite the file of the
    // one before.
    pd.CurrentFileName = common::Cell(QString());
}

// --- file commands ----------------------------------------------------------

void Form1::Form_QueryUnload(bool& cancel, int unloadMode)
{
    // Only ever raises cancel, so a refusal already set by the caller stays.
    if (!mayClose(unloadMode))
        cancel = true;
}

void Form1::Form_Unload(bool& cancel)
{
    // The end handler goes along with the call, so the program ends by way of the unloading and
    // not from here.
    if (!common::unloadMainWindow(*this, this, endProgram_))
        cancel = true;
}

void Form1::mnuExplorer_Click()
{
    common::startProjectManager();
}

void Form1::mnusyskonfig_Click()
{
    common::showSystemInfoDialog(*this);
}

void Form1::Toolbar1_ButtonClick(int index)
{
    common::suiteToolbarClick(index, suiteCommands());
}

// --- windows of the position -------------------------------------------------

void Form1::ComErgEins_Click()
{
    // The window frees itself when closed. resultView_ then turns null, so the destructor does not
    // delete it a second time.
    auto* view = new Form23(state_);
    view->setDeleteOnUnload(true);
    resultView_ = view;
    view->showModeless(this);
}

void Form1::ComErgDruck_Click()
{
    common::showPrintSettingsDialog(*this, common::PrintSettingsDialog::ResultPrint);
}

void Form1::ComBem_Click()
{
    // The callback lets the dialog mark the position unsaved. It refers to this window, which is
    // why the destructor deletes the dialog while the window still exists.
    auto* dlg = new Form2(state_.RemarkLines, [this] { DataSaved = 0; });
    dlg->setDeleteOnUnload(true);
    remarks_ = dlg;
    dlg->showModeless(this);
}

void Form1::ComInfo_Click()
{
    MsgBox(QStringLiteral("Die Lasten sind i.A. als quasi-ständige Lasten (Gamma = 1,00 und Psi02) anzusetzen!"),
           platform::vbOKOnly | platform::vbQuestion, QStringLiteral(" Hinweis"));
}

void Form1::Ergebnisdruck()
{
    platform::PrintSetup setup;
    setup.PD_PrintSetup = true;
    // Cancelling the printer set-up ends the printing before anything is sent.
    setup.ShowPrinter(nullptr);
    if (setup.Cancelled())
        return;
    // Without a printer nothing reaches paper and the page counter stays;
    // said, so that a printout that never happened does not pass for done.
    if (!platform::Printer::instance().available()) {
        MsgBox(QStringLiteral("Es ist kein Drucker verfügbar. Es wurde nichts gedruckt."),
               platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Drucken"));
        return;
    }
    printResultPage(platform::Printer::instance(), state_, logoImage(), settingsFiles());
}

} // namespace crackwidth
