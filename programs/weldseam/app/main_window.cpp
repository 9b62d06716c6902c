/*
 * Shows the input window of a weld check to DIN 18800 and keeps the shared model in step with it.
 * Zuweisen is the centre: leaving a box, choosing a profile or material and most commands end
 * there, and it copies the controls into the model, runs the checks and shows the result line.
 * BuildWeldGroup must run before ReadDesignForces, because it may set load boxes to zero. While
 * LoadingInputs is set the change handlers do not recalculate, so start-up, new file and file
 * loading can fill many controls and calculate afterwards. DataSaved is 0 for changed input and 1
 * after a save or a fresh start.
 */
#include "programs/weldseam/app/main_window.h"

#include "common/ui/tool_pictures.h"
#include "programs/weldseam/model/data_file.h"
#include "programs/weldseam/app/dialogs.h"
#include "programs/weldseam/app/drawings.h"
#include "programs/weldseam/app/print_dialog.h"
#include "programs/weldseam/app/result_view.h"

#include "common/ui/file_commands.h"
#include "common/core/project_data.h"
#include "common/ui/calculator_dialog.h"
#include "common/ui/guarded.h"
#include "common/ui/page_header_dialog.h"
#include "common/ui/program_frame.h"
#include "common/ui/project_data_dialog.h"
#include "common/ui/project_manager.h"
#include "common/ui/remarks_dialogs.h"
#include "common/ui/save_question.h"
#include "common/ui/suite_toolbar.h"
#include "common/ui/system_info_dialog.h"
#include "platform/core/context.h"
#include "platform/core/file_read.h"
#include "platform/core/message_box.h"
#include "platform/core/number_format.h"
#include "platform/ui/button_face.h"
#include "platform/ui/controls.h"
#include "platform/ui/focus_moves.h"
#include "platform/ui/qt_color.h"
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
#include <QShortcut>
#include <QStyle>

namespace weldseam {

using platform::MsgBox;

namespace {

const QString kStartCaption = QStringLiteral(" Weldira - Schweißnahtnachweise nach DIN 18800 ");
// Pairs of caption and pattern, divided by bars: first the program's own files, then everything.
const QString kDataFilter = QStringLiteral("Datei Weldira 2.0 (*.wds)|*.wds|alle Dateien (*.*)|*.*");
// The controls' places are given from the top of the window; the client
// area starts below the toolbar's strip, 390 high.
constexpr double kClientTop = 390;

// The handlers connected below go through here, so that they share one guard and the caption the
// error boxes of this window carry.
template <class F>
void guarded(F&& f)
{
    common::guarded(std::forward<F>(f), QStringLiteral(" Fehler"));
}

// Places and sizes are in twips and relative to the parent, so callers working from window
// coordinates take kClientTop off the top first.
QGroupBox* frame(QWidget* parent, const QString& caption, double l, double t, double w, double h)
{
    auto* f = new QGroupBox(caption, parent);
    f->setStyleSheet(QStringLiteral("QGroupBox { font: bold italic 8.25pt \"Arial\"; } "
                                    "QGroupBox::title { color: blue; }"));
    platform::setTwipsGeometry(f, l, t, w, h);
    return f;
}

// The name matters beyond lookup: Form_KeyPress moves on with Enter from controls whose object
// name starts with "Text" or "Comb", so a box named otherwise would lose that.
platform::ValueBox2* valueBox(QWidget* parent, const QString& name, const QString& label, const QString& unit, double l,
                              double t, double labelWidth, double unitWidth, double min, double max, const char* prec,
                              int length)
{
    auto* b = new platform::ValueBox2(parent);
    b->setObjectName(name);
    b->setLabeltext(label);
    b->setDimension(unit);
    b->setLabeltextwidth(labelWidth);
    b->setTextboxwidth(900);
    b->setDimlabelwidth(unitWidth);
    b->setMinvalue(min);
    b->setMaxvalue(max);
    b->setPrec(QString::fromLatin1(prec));
    b->setMaxlength(length);
    // The text part is always 900 wide and 60 is added to the sum. A thickness box with label 600
    // and unit 450 is 2010 wide; placed at 120 it ends at 2130, just before the length box that
    // starts at 2200.
    platform::setTwipsGeometry(b, l, t, labelWidth + 900 + unitWidth + 60, 300);
    return b;
}

} // namespace

Form1::Form1(Model& model, WeldChecks& checks)
    : platform::MainForm(nullptr)
    , common::SuiteMainWindow<Form1>(QStringLiteral("weldseam"))
    , CmDialog1(this)
    , CmDialog3(this)
    , model_(model)
    , checks_(checks)
{
    // CustomizeWindowHint drops the default title bar buttons, so the ones wanted are listed.
    // There is no maximise button, as the window has a fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Handed to unloadMainWindow in Form_Unload; held as a member so that the way the program ends
    // can be exchanged.
    endProgram_ = [] { QCoreApplication::quit(); };
    // Lets the form see the keys before the focused control does, which Form_KeyPress relies on.
    setKeyPreview(true);
    setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    // The drawings are made once and kept. The position in the array is the picture number that
    // the family set-up returns and showDrawing takes.
    for (int i = 0; i < kSystemDrawingCount; ++i)
        drawings_[std::size_t(i)] = systemDrawing(i);
    buildMenu();
    buildWindow();
    platform::keepInheritedFontsInFrames(*this);
    // The window follows the size hint of its layout and cannot be resized; buildWindow gives the
    // client area the minimum size this rests on.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

Form1::~Form1()
{
    // These windows hold references to the model or to this form, and some call back into
    // Zuweisen, so they are deleted while both are still alive.
    delete form2_.data();
    delete form4_.data();
    delete form5_.data();
    delete result_.data();
    // The child controls are destroyed by the base class, after the members of this class have
    // gone. A lost focus signalled at that point would run a handler on a half destroyed form, so
    // the connections are cut first.
    for (QObject* o : findChildren<QObject*>())
        QObject::disconnect(o, nullptr, this, nullptr);
}

common::SuiteCommands Form1::suiteCommands()
{
    common::SuiteCommands c = common::suiteCommands(*this, CmDialog3, true);
    common::bindFileCommands(c, *this);
    // Replaces the shared remarks command by the window's own, which also notices whether the
    // remarks were changed. Menu and toolbar both take their commands from here and so behave
    // alike.
    c.remarks = [this] { mnuvorb_Click(); };
    return c;
}

void Form1::buildMenu()
{
    const common::SuiteCommands c = suiteCommands();
    const common::CommandGuard guard = common::guardedBy(QStringLiteral(" Fehler"));
    // The menu shows Ctrl+C; the key itself goes through CloseKey, which
    // takes it from the text boxes too.
    common::ProgramFrame f = common::suiteFrame(
        this, c, [this](int i) { Toolbar1_ButtonClick(i); }, true);
    f.panels = {{3500, platform::sbrText, QStringLiteral("Weldira - DIN 18800")},
                {4000, platform::sbrText, QString(), true},
                {1500, platform::sbrDate},
                {1200, platform::sbrTime}};
    common::buildProgramFrame(*this, f, guard);
    toolbar()->setTwipsHeight(kClientTop);
    placeToolbar(120, 11535);
    // Uses the same close command and guard as the menu, so the key and the menu entry cannot
    // drift apart.
    CloseKey = common::addCloseKey(this, c.close, guard);
}

void Form1::buildWindow()
{
    QWidget* area = client();
    platform::setTwipsSize(area, 11775, 9100 - kClientTop);
    // The controls are placed by hand and not by a layout, so they give the area no size of its
    // own. Without this minimum the fixed-size window would not be held open to their extent.
    area->setMinimumSize(area->size());
    // Taken off every top given in window coordinates: the first frame at 480 lies at 90 inside
    // the client area.
    const double y0 = kClientTop;

    // Section and seams.
    QGroupBox* frame1 = frame(area, QStringLiteral("Querschnittswahl / Schweißnähte"), 120, 480 - y0, 7305, 2415);
    auto* profileLabel = new QLabel(QStringLiteral("Profil:"), frame1);
    platform::setTwipsGeometry(profileLabel, 120, 280, 600, 300);
    ComboProfile = new platform::ComboBox(frame1);
    ComboProfile->setObjectName(QStringLiteral("ComboProfile"));
    platform::setTwipsGeometry(ComboProfile, 780, 250, 2600, 330);
    ComboProfile->setMaxVisibleItems(31);
    ComboProfile2 = new platform::ComboBox(frame1);
    ComboProfile2->setObjectName(QStringLiteral("ComboProfile2"));
    platform::setTwipsGeometry(ComboProfile2, 3500, 250, 2400, 330);
    // Shares its place with the second list. BuildWeldGroup shows the one or the other as the
    // family set-up asks, so the button starts hidden.
    ComProfile = new QPushButton(QStringLiteral("Eingabe ..."), frame1);
    platform::setTwipsGeometry(ComProfile, 3500, 220, 2400, 390);
    ComProfile->setVisible(false);
    for (int seam = 1; seam <= kSeamCount; ++seam) {
        const double top = 660 + 300 * (seam - 1);
        // Loads, seams and torsion share one array: the five loads come first, and thicknessBox
        // and lengthBox give the places of a seam's two boxes. Code that reads or fills seams must
        // go through these functions.
        const int a = thicknessBox(seam), la = lengthBox(seam);
        Textbox1[std::size_t(a)]
            = valueBox(frame1, QStringLiteral("Textbox1_%1").arg(a), QStringLiteral("a%1 =").arg(seam),
                       QStringLiteral("mm"), 120, top, 600, 450, kSeamThicknessBox.min, kSeamThicknessBox.max, "0.0", 7);
        Textbox1[std::size_t(la)]
            = valueBox(frame1, QStringLiteral("Textbox1_%1").arg(la), QStringLiteral("/  La%1 =").arg(seam),
                       QStringLiteral("mm"), 2200, top, 900, 450, kSeamLengthBox.min, kSeamLengthBox.max, "0.0", 7);
    }
    Command2 = new QPushButton(QStringLiteral(" Werte zul.a und zul.La ansetzen"), frame1);
    Command2->setToolTip(QStringLiteral("Jeweils den zulässigen Wert für a und La einsetzen"));
    platform::setTwipsGeometry(Command2, 120, 1950, 3500, 360);
    Command3 = new QPushButton(QStringLiteral(" Werte min.a und zul.La ansetzen"), frame1);
    Command3->setToolTip(
        QStringLiteral("Jeweils den min. zulässigen Wert für a und den max. zul. Wert für La einsetzen"));
    platform::setTwipsGeometry(Command3, 3700, 1950, 3500, 360);

    // Loads.
    QGroupBox* frame5 = frame(area, QStringLiteral("Lasten"), 120, 3000 - y0, 7335, 2415);
    // The order fixes the indices 0 to 4 that setStartInputs, ReadDesignForces and LoadDataFile
    // use; a change here has to be made there too.
    const char* const forceLabels[5] = {"Nd =", "Myd =", "Mzd =", "Vzd =", "Vyd ="};
    const char* const forceUnits[5] = {"kN", "kNm", "kNm", "kN", "kN"};
    for (int i = 0; i < 5; ++i) {
        // The axial force and the two bending moments take one range, the two shear forces the
        // other; the torsion box below uses the shear range as well.
        const common::BoxRange& k = i <= 2 ? kForceBox : kShearBox;
        Textbox1[std::size_t(i)]
            = valueBox(frame5, QStringLiteral("Textbox1_%1").arg(i), QString::fromLatin1(forceLabels[i]),
                       QString::fromLatin1(forceUnits[i]), 120, 300 + 330 * i, 700, 500, k.min, k.max, "", 7);
    }
    auto* note = new QLabel(QStringLiteral("(Druckkraft = negativ)"), frame5);
    platform::setTwipsGeometry(note, 2400, 330, 2350, 280);
    Textbox1[kTorsionBox] = valueBox(frame5, QStringLiteral("Textbox1_13"), QStringLiteral("MTd ="),
                                     QStringLiteral("kNm (nur für Rundrohre, Quadrat- und Rechteckrohre)"), 120, 1990,
                                     700, 5500, kShearBox.min, kShearBox.max, "", 7);
    Textbox1[kTorsionBox]->setToolTip(QStringLiteral("Torsionsmoment"));
    auto* picture3 = new QLabel(frame5);
    picture3->setPixmap(QPixmap::fromImage(axesDrawing()));
    platform::setTwipsGeometry(picture3, 4800, 350, 2250, 1500);

    // Material.
    QGroupBox* frame4 = frame(area, QStringLiteral("Material"), 120, 5520 - y0, 11535, 2415);
    auto* grades = new QButtonGroup(this);
    const char* const gradeCaptions[3] = {"S235", "S355", "anderes Material:"};
    // The indices 3 to 5 stand for steel grades 1 to 3, so grade = index - 2. BuildWeldGroup and
    // LoadDataFile translate between the two.
    for (int i = 3; i <= 5; ++i) {
        Option2[std::size_t(i)] = new platform::OptionButton(QString::fromUtf8(gradeCaptions[i - 3]), frame4);
        platform::setTwipsGeometry(Option2[std::size_t(i)], 240, 360 + 400 * (i - 3), 2000, 300);
        grades->addButton(Option2[std::size_t(i)]);
    }
    Textbox4 = new QLineEdit(QStringLiteral("Aluminium "), frame4);
    Textbox4->setObjectName(QStringLiteral("Textbox4"));
    platform::limitTypedLength(Textbox4, 50);
    platform::setTwipsGeometry(Textbox4, 2300, 1150, 3000, 315);
    Textbox5 = valueBox(frame4, QStringLiteral("Textbox5"), QStringLiteral("fyk ="), QStringLiteral("N/mm²"), 6000, 360,
                        1000, 800, kYieldStrengthBox.min, kYieldStrengthBox.max, "", 9);
    Textbox6 = valueBox(frame4, QStringLiteral("Textbox6"), QStringLiteral("alpha,W ="), QStringLiteral("[-]"), 6000,
                        760, 1000, 800, kWeldFactorBox.min, kWeldFactorBox.max, "0.00", 9);
    auto* gamma = new QLabel(QStringLiteral("γ"), frame4);
    platform::setTwipsGeometry(gamma, 6000, 1180, 200, 300);
    auto* gammaIndex = new QLabel(QStringLiteral("M"), frame4);
    gammaIndex->setFont(QFont(QStringLiteral("Arial"), 7, QFont::Bold));
    platform::setTwipsGeometry(gammaIndex, 6180, 1260, 300, 250);
    Textbox7 = valueBox(frame4, QStringLiteral("Textbox7"), QStringLiteral("="), QStringLiteral("[-]"), 6500, 1160, 500,
                        800, kPartialFactorBox.min, kPartialFactorBox.max, "", 0);

    // Results.
    QGroupBox* frame2 = frame(area, QStringLiteral("Bemessungsergebnisse"), 120, 8040 - y0, 11535, 975);
    QFont resultFont(QStringLiteral("Arial"));
    resultFont.setPointSizeF(8.25);
    resultFont.setBold(true);
    Label5[0] = new QLabel(frame2);
    Label5[0]->setFont(resultFont);
    Label5[2] = new QLabel(frame2);
    platform::setTwipsGeometry(Label5[0], 120, 260, 9855, 280);
    Label5[2]->setText(QStringLiteral("Es liegen konstruktive Mängel vor! Weitere Infos >>>"));
    Label5[2]->setStyleSheet(QStringLiteral("color: red;"));
    platform::setTwipsGeometry(Label5[2], 120, 600, 5200, 280);
    // Label and button start hidden and appear together when Zuweisen finds DefectsPresent set.
    Label5[2]->setVisible(false);
    Command1 = new QPushButton(QStringLiteral("Infos Mängel"), frame2);
    Command1->setToolTip(QStringLiteral("Infos zu konstruktiven Mängeln"));
    platform::setTwipsGeometry(Command1, 5400, 560, 1600, 340);
    Command1->setVisible(false);
    ComErgEin2 = new QPushButton(frame2);
    ComErgEin2->setIcon(common::toolPicture(common::ToolPicture::ResultView));
    ComErgEin2->setToolTip(QStringLiteral("Ergebnisse einsehen"));
    platform::setTwipsGeometry(ComErgEin2, 10050, 220, 650, 650);
    ComErgDruck = new QPushButton(frame2);
    ComErgDruck->setIcon(common::toolPicture(common::ToolPicture::Print));
    ComErgDruck->setToolTip(QStringLiteral("Werte ausdrucken"));
    platform::setTwipsGeometry(ComErgDruck, 10770, 220, 650, 650);
    for (QPushButton* b : {ComProfile, Command1, Command2, Command3, ComErgEin2, ComErgDruck})
        b->setCursor(Qt::PointingHandCursor);

    Picture1 = new QLabel(area);
    Picture1->setAutoFillBackground(true);
    Picture1->setStyleSheet(QStringLiteral("background: white; border: 1px solid gray;"));
    Picture1->setAlignment(Qt::AlignCenter);
    platform::setTwipsGeometry(Picture1, 7560, 560 - y0, 4095, 4860);

    // This loop dereferences every entry of the array, so it has to stay after the creation of all
    // load, seam and torsion boxes.
    for (platform::ValueBox2* b : Textbox1)
        connect(b, &platform::ValueBoxBase::lostFocus, this, [this] { guarded([&] { boxLeft(); }); });
    for (platform::ValueBox2* b : {Textbox5, Textbox6, Textbox7})
        connect(b, &platform::ValueBoxBase::lostFocus, this, [this] { guarded([&] { boxLeft(); }); });
    // The name box recalculates on every leave, changed or not, but not
    // while the window goes.
    connect(platform::ControlFocus::of(Textbox4), &platform::ControlFocus::lostFocus, this, [this] {
        if (isVisible())
            guarded([&] { boxLeft(); });
    });
    // The slots of the option buttons, lists and boxes only recalculate when LoadingInputs is
    // clear; code that sets these controls in bulk should raise that flag first.
    for (int i = 3; i <= 5; ++i)
        connect(Option2[std::size_t(i)], &platform::OptionButton::Click, this,
                [this] { guarded([&] { materialClicked(); }); });
    connect(ComboProfile, &platform::ComboBox::Click, this, [this] { guarded([&] { familyClicked(); }); });
    connect(ComboProfile2, &platform::ComboBox::Click, this, [this] { guarded([&] { profileClicked(); }); });
    connect(ComProfile, &QPushButton::clicked, this, [this] { guarded([&] { ComProfile_Click(); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { guarded([&] { Command1_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { guarded([&] { Command2_Click(); }); });
    connect(Command3, &QPushButton::clicked, this, [this] { guarded([&] { Command3_Click(); }); });
    connect(ComErgEin2, &QPushButton::clicked, this, [this] { guarded([&] { ComErgEin2_Click(); }); });
    connect(ComErgDruck, &QPushButton::clicked, this, [this] { guarded([&] { ComErgDruck_Click(); }); });
}

// --- start-up ----------------------------------------------------------------

void Form1::Form_Load()
{
    model_.suite.CloseConfirmed = false;
    // Page numbers are on until a print run says otherwise.
    model_.suite.print.PrintPageNumbers = -1;
    setWindowTitle(kStartCaption);
    centerOnScreen();
    platform::giveLoadedFormsButtonFace(*this);
    model_.suite.project.PositionText.clear();
    platform::doEvents();
    Einstellungenladen();
    DataSaved = 0;
    PendingFileCommand.clear();
    CmDialog1.CancelError = true;
    common::setUpDataFileDialog(CmDialog1, kDataFilter, QStringLiteral("wds"), model_.suite.project.ProjectPath);
    ClearDrawingAndStatus(1);
    LoadProfileTables();
    // From here on the single settings do not each recalculate; the one Zuweisen after the flag is
    // cleared does it with all values in place.
    LoadingInputs = true;
    DataSaved = 0;
    setStartInputs();
    ComboProfile->setListIndex(0);
    fillProfileList(1);
    // List positions count from 0 and table rows from 1, so position 8 is row 9 of the first
    // family. Zuweisen then stores 9 as SelectedProfile.
    ComboProfile2->setListIndex(8);
    model_.setNewSeamsAndOwnSection();
    model_.WeldVariant = 1;
    model_.PlateThickness = 10;
    model_.RoundBarDiameter = 16;
    model_.ButtSeamType = 1;
    model_.remarks.reset();
    LoadingInputs = false;
    Zuweisen();
    // Set after the selections and the recalculation, because the click handlers put DataSaved to
    // 0 whenever they run. Set earlier, an untouched window could count as changed.
    DataSaved = 1;
    common::showProjectDataDialog(*this);
}

// Shared by start-up and new file. It sets controls whose handlers recalculate, so both callers
// raise LoadingInputs around it.
void Form1::setStartInputs()
{
    // In box order: Nd 50, Myd 20, Mzd 0, Vzd 20 and Vyd 0.
    const double forces[5] = {50, 20, 0, 20, 0};
    for (int i = 0; i < 5; ++i)
        Textbox1[std::size_t(i)]->setValue(forces[i]);
    for (int seam = 1; seam <= kSeamCount; ++seam) {
        Textbox1[std::size_t(thicknessBox(seam))]->setValue(kDefaultSeams[seam - 1][0]);
        Textbox1[std::size_t(lengthBox(seam))]->setValue(kDefaultSeams[seam - 1][1]);
    }
    Textbox1[kTorsionBox]->setValue(0);
    // Name, fyk and alpha,W are open for the free material only; the start is S235, so they are
    // locked until BuildWeldGroup finds the third option chosen.
    Textbox4->setEnabled(false);
    Textbox5->setValue(240);
    Textbox5->setInputenabled(false);
    Textbox6->setValue(0.95);
    Textbox6->setInputenabled(false);
    model_.PartialFactorWeld = 1.1f;
    Textbox7->setValue(1.1);
    model_.SteelGrade = 1;
    Option2[3]->setValue(true);
}

void Form1::Einstellungenladen()
{
    common::Einstellungenladen(*this);
}

void Form1::Einstellungensichern()
{
    common::SuiteHost::Einstellungensichern();
}

void Form1::LoadProfileTables()
{
    // From the program folder, whatever the working directory.
    QStringList problems;
    // The table has to be in the model before fillProfileList runs, since that reads names and row
    // count from it. Problems in reading are collected and shown once, after all tables were
    // tried.
    model_.ProfileTable = LoadWeldProfileTables(platform::Context::instance().programFolder(), &problems);
    common::showUnreadProfileTables(problems);
    ComboProfile->Clear();
    ComboProfile2->Clear();
    for (int f = 1; f <= kFamilyCount; ++f)
        ComboProfile->AddItem(familyLabel(f));
    fillProfileList(1);
    ComboProfile->setListIndex(0);
    ComboProfile2->setListIndex(0);
}

void Form1::fillProfileList(int family)
{
    ComboProfile2->Clear();
    const int n = model_.ProfileTable.count(family);
    // Column 1 holds the name. Row r lands at list position r - 1, which is why the rest of the
    // window converts with + 1 and - 1; skipping a row here would shift every later choice.
    for (int r = 1; r <= n; ++r)
        ComboProfile2->AddItem(model_.ProfileTable.value(family, 1, r).str());
}

void Form1::ClearDrawingAndStatus(int mode)
{
    // Mode 1 is the one value that has an effect; any other leaves drawing and status text alone.
    if (mode != 1)
        return;
    statusBar()->setPanelText(1, QString());
    Picture1->clear();
    // -1 means that no system drawing is shown.
    Picture1Drawing = -1;
}

// --- recalculation ------------------------------------------------------------

void Form1::Zuweisen()
{
    // A seam is 0 (none) or at least 2 mm thick.
    for (int seam = 1; seam <= kSeamCount; ++seam) {
        // Any other value below 2 is raised in the box itself, so the user sees what is
        // calculated: 1.5 becomes 2, while 0 stays 0 and means no seam.
        platform::ValueBox2* b = Textbox1[std::size_t(thicknessBox(seam))];
        if (b->value() != 0 && b->value() < 2)
            b->setValue(2);
    }
    // Emptied first, so that a run which stops before the stress check does not show the result of
    // the previous input.
    model_.resultLine = ResultLine{};
    BuildWeldGroup();
    // Has to follow BuildWeldGroup. That call sets the boxes the chosen family cannot use to 0,
    // and read earlier the model would still get the old load.
    ReadDesignForces();
    // The flags use -1 for true. With invalid seam input the stress check is left out and the
    // result line shows what it held before that.
    if (model_.SeamInputInvalid != -1)
        checks_.VerifyWeldStresses(model_);
    Label5[0]->setText(model_.resultLine.text);
    Label5[0]->setStyleSheet(QStringLiteral("color: %1;").arg(platform::toQColor(model_.resultLine.colour).name()));
    // Read after both checks have run, so label and button belong to the current input.
    const bool defects = model_.DefectsPresent != 0;
    Label5[2]->setVisible(defects);
    Command1->setVisible(defects);
}

void Form1::BuildWeldGroup()
{
    Model& m = model_;
    // S235 and S355 take their fy,k alone; the greyed fy,k and alpha,W boxes
    // keep what they hold and are not read.
    if (Option2[3]->Value()) {
        m.SteelGrade = 1;
        m.YieldStrength = 240;
    }
    if (Option2[4]->Value()) {
        m.SteelGrade = 2;
        m.YieldStrength = 360;
    }
    // The free material is the one case in which name, fyk and alpha,W are taken from the boxes;
    // the same flag opens and locks them, so what can be edited is what is read.
    const bool other = Option2[5]->Value();
    if (other) {
        m.SteelGrade = 3;
        m.MaterialName = Textbox4->text();
        m.YieldStrength = Textbox5->value();
        m.WeldFactorAlpha = float(Textbox6->value());
    }
    Textbox4->setEnabled(other);
    Textbox5->setInputenabled(other);
    Textbox6->setInputenabled(other);
    m.ElasticModulus = 21000;
    m.PartialFactorWeld = float(Textbox7->value());
    for (int seam = 1; seam <= kSeamCount; ++seam) {
        m.SeamDims(1, seam) = float(Textbox1[std::size_t(thicknessBox(seam))]->value());
        m.SeamDims(2, seam) = float(Textbox1[std::size_t(lengthBox(seam))]->value());
    }
    // Both lists count from 0, the model from 1. Without a choice the position is -1, so
    // SelectedProfile becomes 0 and the name below is left as it was.
    m.SelectedProfile = std::int16_t(ComboProfile2->ListIndex() + 1);
    m.ProfileFamily = std::int16_t(ComboProfile->ListIndex() + 1);
    if (m.SelectedProfile >= 1)
        m.ProfileName = m.ProfileTable.value(m.ProfileFamily, 1, m.SelectedProfile).str();

    // The family decides nearly everything that follows: drawing, open boxes, boxes set to 0, list
    // or button, and whether dimensions are loaded. Shape, butt seam type and variant refine it,
    // so they must be current in the model before this call.
    const FamilySetup s = weldGroupSetup(m.ProfileFamily, m.OwnSectionShape, m.ButtSeamType, m.WeldVariant);
    // First the general state: list visible, torsion locked, all other boxes open. A family
    // without a known set-up stays in this state and leaves before the drawing, the dimensions and
    // the detailing check.
    Textbox1[kTorsionBox]->setInputenabled(false);
    ComboProfile2->setVisible(true);
    ComProfile->setVisible(false);
    for (int i = 0; i < kTorsionBox; ++i)
        Textbox1[std::size_t(i)]->setInputenabled(true);
    Command2->setEnabled(true);
    Command3->setEnabled(true);
    if (!s.known)
        return;
    // A negative number means that the family brings no drawing of its own, and the picture shown
    // before stays.
    if (s.picture >= 0)
        showDrawing(s.picture);
    for (int i = 0; i < kInputBoxCount; ++i)
        Textbox1[std::size_t(i)]->setInputenabled(s.open[std::size_t(i)]);
    // The boxes are cleared and not just locked, so that a load typed for another family cannot go
    // on acting unseen. Loads among them reach the model because ReadDesignForces comes
    // afterwards.
    for (int b : s.zeroed)
        Textbox1[std::size_t(b)]->setValue(0);
    ComboProfile2->setVisible(s.profileListVisible);
    ComProfile->setVisible(s.profileButtonVisible);
    if (s.profileButtonVisible)
        ComProfile->setToolTip(s.profileButtonToolTip);
    Command2->setEnabled(s.seamButtonsEnabled);
    Command3->setEnabled(s.seamButtonsEnabled);
    // The dimensions have to be in the model before the detailing check below, which judges the
    // seams against them.
    if (s.loadsDimensions)
        LoadSectionDims(m);
    checks_.CheckWeldDetailing(m);
}

void Form1::ReadDesignForces()
{
    model_.DesignNd = Textbox1[0]->value();
    model_.DesignMy = Textbox1[1]->value();
    model_.DesignMz = Textbox1[2]->value();
    model_.DesignVz = Textbox1[3]->value();
    model_.DesignVy = Textbox1[4]->value();
    model_.DesignMt = float(Textbox1[kTorsionBox]->value());
}

void Form1::showDrawing(int index)
{
    // An index outside the drawings changes nothing, neither the picture nor the remembered
    // number.
    if (index < 0 || index >= kSystemDrawingCount)
        return;
    Picture1Drawing = index;
    Picture1->setPixmap(QPixmap::fromImage(drawings_[std::size_t(index)]));
}

void Form1::ProfilTabelle()
{
    // Family and row come from the model and not from the lists, so callers have to bring the
    // model up to date first: familyClicked through Zuweisen, SetNewFileDefaults by direct
    // assignment.
    const int f = model_.ProfileFamily;
    fillProfileList(f);
    if (model_.SelectedProfile <= 0)
        model_.SelectedProfile = 1;
    // A kept row beyond the new family's rows leaves the list without a
    // choice: row 0 then gives empty dimensions, which the detailing check stops.
    ComboProfile2->setListIndex(model_.SelectedProfile - 1);
    if (!LoadingInputs)
        Zuweisen();
}

void Form1::boxLeft()
{
    // DataSaved is not touched here, since Form_KeyPress has already marked typed input as
    // changed.
    if (!LoadingInputs)
        Zuweisen();
}

void Form1::materialClicked()
{
    if (!LoadingInputs)
        Zuweisen();
    // Also runs while LoadingInputs is set. Code that fills the controls therefore has to set its
    // final DataSaved after doing so.
    DataSaved = 0;
}

void Form1::familyClicked()
{
    if (!LoadingInputs) {
        // Stores the newly chosen family in the model, which ProfilTabelle then reads to refill
        // the second list. In the other order the list would show the rows of the previous family.
        // ProfilTabelle recalculates once more with the row it selects.
        Zuweisen();
        ProfilTabelle();
    }
    DataSaved = 0;
}

void Form1::profileClicked()
{
    if (!LoadingInputs)
        Zuweisen();
    DataSaved = 0;
}

void Form1::setSeamValuesFromLimits(bool largest)
{
    // Brings the limits read below up to date with what the boxes hold now.
    Zuweisen();
    const Model& m = model_;
    for (int seam = 1; seam <= kSeamCount; ++seam) {
        const std::size_t i = std::size_t(seam);
        Textbox1[std::size_t(thicknessBox(seam))]->setValue(largest ? m.SeamAMax[i] : m.SeamAMin[i]);
        Textbox1[std::size_t(lengthBox(seam))]->setValue(m.SeamLaMax[i]);
        // A seam that may be less than 30 long is dropped by giving it thickness 0. With a largest
        // length of 25 the boxes show a = 0 and La = 25; with 120 the thickness keeps the limit
        // set above.
        if (m.SeamLaMax[i] < 30) {
            Textbox1[std::size_t(thicknessBox(seam))]->setValue(0);
            Textbox1[std::size_t(lengthBox(seam))]->setValue(m.SeamLaMax[i]);
        }
    }
    // Recalculates with the new values and raises a thickness limit below 2 that was put into a
    // box, so 1.8 becomes 2.
    Zuweisen();
}

void Form1::Command2_Click()
{
    setSeamValuesFromLimits(true);
}

void Form1::Command3_Click()
{
    setSeamValuesFromLimits(false);
}

bool Form1::refuseResults()
{
    // The flags below describe the last calculation, so it is repeated to make them fit the
    // current boxes.
    Zuweisen();
    const Model& m = model_;
    QString text;
    // The first reason found is the one shown, and invalid seam input comes first because the
    // stress check, and with it a fresh result, is left out in that case.
    if (m.SeamInputInvalid)
        text = QStringLiteral("Es liegen konstruktive Fehler vor, bitte Eingaben prüfen!");
    else if (m.NoSeamForVz)
        text = QStringLiteral(
            "In z-Richtung steht zur Aufnahme der Querkraft Vz keine Naht zur Verfügung, bitte prüfen!");
    else if (m.NoSeamForVy)
        text = QStringLiteral(
            "In y-Richtung steht zur Aufnahme der Querkraft Vy keine Naht zur Verfügung, bitte prüfen!");
    else if (m.NoSeamForMy)
        text = QStringLiteral("Zur Aufnahme von Myd steht keine Naht zur Verfügung, bitte prüfen!");
    else if (m.NoSeamForMz)
        text = QStringLiteral("Zur Aufnahme von Mzd steht keine Naht zur Verfügung, bitte prüfen!");
    else if (m.NoSeamForMt)
        text = QStringLiteral("Zur Aufnahme von MTd steht keine Naht zur Verfügung, bitte prüfen!");
    else if (m.NoSeamForNd)
        text = QStringLiteral("Zur Aufnahme von Nd steht keine Naht zur Verfügung, bitte prüfen!");
    else if (m.NoDesignStrength)
        text = QStringLiteral("Die Bemessungsfestigkeit der Naht Sigma,v,W,Rd ist nicht größer als 0, bitte prüfen!");
    if (text.isEmpty())
        return false;
    MsgBox(text, platform::vbOKOnly | platform::vbInformation, QStringLiteral("Hinweis"));
    // True means refused and already explained; the callers just return and need no message of
    // their own.
    return true;
}

void Form1::ComErgEin2_Click()
{
    if (refuseResults())
        return;
    auto* view = new Form23(*this);
    // The window is modeless and outlives this method, so it deletes itself when closed. The
    // handle kept in the next line lets the destructor remove it if it is still open.
    view->setDeleteOnUnload(true);
    result_ = view;
    view->showModeless(this);
}

void Form1::ComErgDruck_Click()
{
    if (refuseResults())
        return;
    auto* dlg = new Form6(*this);
    dlg->setDeleteOnUnload(true);
    result_ = dlg;
    dlg->showModeless(this);
}

void Form1::Command1_Click()
{
    auto* w = new Form4(model_);
    w->setDeleteOnUnload(true);
    form4_ = w;
    w->showModeless(this);
}

void Form1::ComProfile_Click()
{
    // ProfileFamily has to match the list before it decides which dialog opens.
    Zuweisen();
    if (model_.ProfileFamily == kOwnSectionFamily) {
        // The dialog edits the model directly and calls back into Zuweisen, so changes show in the
        // main window while it is open. The callback captures this form, which is why the
        // destructor deletes the dialog early.
        auto* d = new Form2(model_, [this] { Zuweisen(); });
        d->setDeleteOnUnload(true);
        form2_ = d;
        d->showModeless(this);
    } else {
        auto* d = new Form5(model_, [this] { Zuweisen(); });
        d->setDeleteOnUnload(true);
        form5_ = d;
        d->showModeless(this);
    }
}

void Form1::Form_KeyPress(int& keyAscii)
{
    // Any key counts as changed input, Enter included, even if the value stays the same.
    DataSaved = 0;
    if (keyAscii != 13)
        return;
    QWidget* focus = QApplication::focusWidget();
    // The focus often lies in an inner editor without a telling name, so the parents are searched
    // up to the form. A push button has no such name and keeps its Enter.
    for (QWidget* w = focus; w && w != this; w = w->parentWidget()) {
        const QString name = w->objectName();
        if (name.startsWith(QLatin1String("Text")) || name.startsWith(QLatin1String("Comb"))) {
            // Swallows the Enter, so the control does not handle it as well after the focus has
            // moved on.
            keyAscii = 0;
            focusNextField();
            return;
        }
    }
}

// --- data file ------------------------------------------------------------------

void Form1::openDataFile(const QString& path)
{
    // LoadDataFile takes no argument and reads the path from the project data, so it has to be
    // stored there first.
    model_.suite.project.CurrentFileName = common::Cell(path);
    LoadDataFile();
}

void Form1::LoadDataFile()
{
    ClearDrawingAndStatus(1);
    LoadingInputs = true;
    common::ProjectData& pd = model_.suite.project;
    const QString path = pd.CurrentFileName.str();
    if (!hasWeldFileExtension(path)) {
        MsgBox(QStringLiteral("Datei passt nicht zum Programm!"), platform::vbOKOnly | platform::vbCritical,
               QStringLiteral(" Fehler"));
        pd.CurrentFileName = common::Cell(QString());
        // Each way out has to clear the flag; left set, it would stop every later change from
        // recalculating.
        LoadingInputs = false;
        return;
    }
    // Reading goes into a separate position and starts from the current values; the controls are
    // filled after the outcome has been checked.
    WeldPosition p = positionOf(model_);
    QString problem;
    // Values an older file lacks take their working values without a word.
    const ReadOutcome outcome = readWeldFile(path, p, &problem);
    if (outcome != ReadOutcome::Read) {
        MsgBox(outcome == ReadOutcome::Missing
                   ? QStringLiteral("Die Datei konnte nicht gelesen werden:\n") + path + QLatin1Char('\n')
                         + platform::fileReadProblem(path)
                   : QStringLiteral("Die Datei ist beschädigt oder unvollständig und wurde nicht geöffnet:\n") + path
                         + (problem.isEmpty() ? QString() : QLatin1Char('\n') + problem),
               platform::vbOKOnly | platform::vbCritical, QStringLiteral(" Fehler"));
        // After a failed read no file counts as current, so a following save asks for a name and
        // does not write over the file that could not be read.
        pd.CurrentFileName = common::Cell(QString());
        LoadingInputs = false;
        return;
    }
    applyPosition(model_, p);
    Model& m = model_;
    Textbox1[0]->setValue(m.DesignNd);
    Textbox1[1]->setValue(m.DesignMy);
    Textbox1[2]->setValue(m.DesignMz);
    Textbox1[3]->setValue(m.DesignVz);
    Textbox1[4]->setValue(m.DesignVy);
    for (int seam = 1; seam <= kSeamCount; ++seam) {
        Textbox1[std::size_t(thicknessBox(seam))]->setValue(m.SeamDims(1, seam));
        Textbox1[std::size_t(lengthBox(seam))]->setValue(m.SeamDims(2, seam));
    }
    // A Single's own digits: 1.1f widened as it is would show 1,10000002384186.
    auto single = [](float v) { return platform::val(platform::strNumber(v)); };
    Textbox1[kTorsionBox]->setValue(single(m.DesignMt));
    // The family is chosen before its rows are filled in, and the row last of all, because filling
    // clears the second list and with it the choice.
    ComboProfile->setListIndex(m.ProfileFamily - 1);
    fillProfileList(m.ProfileFamily);
    if (m.SelectedProfile <= 0)
        m.SelectedProfile = 1;
    // A row beyond the list selects nothing; the recalculation below then
    // takes the family's first row.
    ComboProfile2->setListIndex(m.SelectedProfile - 1);
    // Locked first and opened again for grade 3 alone, so the state left by the previous file does
    // not matter.
    Textbox4->setEnabled(false);
    Textbox5->setInputenabled(false);
    Textbox6->setInputenabled(false);
    if (m.SteelGrade == 1) {
        Option2[3]->setValue(true);
    } else if (m.SteelGrade == 2) {
        Option2[4]->setValue(true);
    } else if (m.SteelGrade == 3) {
        Option2[5]->setValue(true);
        Textbox4->setEnabled(true);
        Textbox5->setInputenabled(true);
        Textbox6->setInputenabled(true);
    }
    Textbox4->setText(m.MaterialName);
    // A stored yield strength of 0 is shown as 240, the value for S235.
    Textbox5->setValue(m.YieldStrength == 0 ? 240 : m.YieldStrength);
    Textbox6->setValue(single(m.WeldFactorAlpha));
    Textbox7->setValue(single(m.PartialFactorWeld));
    DataSaved = 0;
    setWindowTitle(path);
    // Cleared before the two calls below, as ProfilTabelle recalculates only when the flag is off.
    LoadingInputs = false;
    Zuweisen();
    ProfilTabelle();
}

bool Form1::saveFile(bool)
{
    common::ProjectData& pd = model_.suite.project;
    // Never a bare ".wds" in whatever folder the program runs in.
    const QString path = withWeldFileExtension(pd.CurrentFileName.str());
    if (path.isEmpty())
        return ChooseFileToSave();
    // Takes over what the boxes hold now, since positionOf builds the saved data from the model
    // and not from the controls.
    Zuweisen();
    pd.CurrentFileName = common::Cell(path);
    if (!saveWeldFile(path, positionOf(model_))) {
        QApplication::beep();
        DataSaved = 0;
        setWindowTitle(path);
        MsgBox(QStringLiteral("Die Datei konnte nicht gespeichert werden:\n") + path,
               platform::vbOKOnly | platform::vbCritical, QStringLiteral(" Fehler"));
        // The pending open or new would drop the input that was not saved.
        return false;
    }
    DataSaved = 1;
    setWindowTitle(path);
    // Comes last, with name, title and saved state settled: an open or new that was waiting for
    // this save replaces the input.
    CarryOutFileCommand();
    return true;
}

void Form1::SetNewFileDefaults()
{
    Model& m = model_;
    common::ProjectData& pd = m.suite.project;
    pd.PositionText.clear();
    LoadingInputs = true;
    DataSaved = 0;
    m.remarks.reset();
    m.setNewSeamsAndOwnSection();
    setStartInputs();
    // Set in the model directly, because ProfilTabelle below selects the row from there. A new
    // file starts with row 1, whereas the program start selects row 9.
    m.SelectedProfile = 1;
    m.ProfileFamily = 1;
    m.WeldVariant = 1;
    m.PlateThickness = 10;
    m.RoundBarDiameter = 16;
    m.ButtSeamType = 1;
    fillProfileList(1);
    ComboProfile->setListIndex(0);
    LoadingInputs = false;
    ProfilTabelle();
    // Removes the old drawing; the Zuweisen that follows puts up the one that belongs to the start
    // values.
    ClearDrawingAndStatus(1);
    Zuweisen();
    setWindowTitle(QStringLiteral("Neue Datei"));
    pd.CurrentFileName = common::Cell(QString());
    pd.PositionNumber = common::Cell(QStringLiteral("1"));
    pd.ProjectDate = common::Cell(QString());
    // Has to stay behind the selections and recalculations above, whose handlers mark the input as
    // changed.
    DataSaved = 1;
    // Cleared beforehand so that the test below tells whether this very call took over a file. If
    // it did, the project data dialog is not shown.
    m.suite.FileHandedOver = false;
    OpenHandedOverFile();
    if (!m.suite.FileHandedOver)
        common::showProjectDataDialog(*this);
    // Also after a hand-over: the next save asks for a name.
    CmDialog1.FileName.clear();
}

void Form1::OpenHandedOverFile()
{
    common::OpenHandedOverFile(*this);
}

// --- file commands ---------------------------------------------------------------

void Form1::Form_QueryUnload(bool& cancel, int unloadMode)
{
    // The close box and Alt+F4 ask for changed input as the menu does.
    if (!mayClose(unloadMode))
        cancel = true;
}

void Form1::Form_Unload(bool& cancel)
{
    // A false return means that the window must stay, so the unload is cancelled.
    if (!common::unloadMainWindow(*this, this, endProgram_))
        cancel = true;
}

void Form1::mnuExplorer_Click()
{
    platform::doEvents();
    common::startProjectManager();
}

void Form1::mnuvorb_Click()
{
    const common::RemarkStore store = common::storeOf(model_.remarks);
    // The zero character divides the two texts, so moving text from one to the other counts as a
    // change: "ab" with "c" differs from "a" with "bc", though both join to "abc".
    const QString before = common::preliminaryRemarksText(store) + QChar(0) + common::remarksText(store);
    common::PositionRemarksDialog* d = common::showPositionRemarksDialog(*this, store);
    // Edited remarks are changed input, so the next file command asks.
    if (d)
        connect(d, &platform::Form::unloadedForm, this, [this, before] {
            const common::RemarkStore s = common::storeOf(model_.remarks);
            if (common::preliminaryRemarksText(s) + QChar(0) + common::remarksText(s) != before)
                DataSaved = 0;
        });
}

void Form1::Toolbar1_ButtonClick(int index)
{
    // The commands are built afresh for each click from the same source as the menu, so a button
    // and its menu entry do the same.
    common::suiteToolbarClickShowingWait(index, suiteCommands(), findChild<platform::Toolbar*>(), Picture1);
}

} // namespace weldseam
