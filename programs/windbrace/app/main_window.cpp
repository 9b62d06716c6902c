#include "programs/windbrace/app/main_window.h"

#include "common/core/data_file_read.h"
#include "common/ui/tool_pictures.h"
#include "programs/windbrace/model/data_file.h"
#include "programs/windbrace/analysis/geometry.h"
#include "programs/windbrace/app/foot_point_dialog.h"
#include "programs/windbrace/app/load_parameters_dialog.h"
#include "programs/windbrace/app/print_dialog.h"
#include "programs/windbrace/print/result_view.h"
#include "programs/windbrace/graphics/sketches.h"
#include "programs/windbrace/analysis/state.h"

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
#include "common/ui/timber_material_dialog.h"
#include "platform/core/colors.h"
#include "platform/core/context.h"
#include "platform/core/file_read.h"
#include "platform/core/message_box.h"
#include "platform/core/number_format.h"
#include "platform/ui/button_face.h"
#include "platform/ui/controls.h"
#include "platform/ui/qt_color.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>

namespace windbrace {

using platform::MsgBox;

namespace {

const QString kTitle = QStringLiteral(" BRAMIL SOFTWARE - Windrispenbänder");

template <class F>
void guarded(F&& f)
{
    common::guarded(std::forward<F>(f), QStringLiteral(" Fehler"));
}

QGroupBox* frame(QWidget* parent, const QString& caption, double l, double t, double w, double h)
{
    auto* f = new QGroupBox(caption, parent);
    platform::setTwipsGeometry(f, l, t, w, h);
    return f;
}

struct BoxSpec {
    const char* label;
    const char* unit;
    double min, max;
    const char* prec;
    double start;
};

// Box index order. H,D and the dormer sizes take 0 as their lower limit: a
// negative height or distance would lower the bracing force.
const BoxSpec kBoxes[12] = {
    {"Hauslänge L =", "m", kHouseLengthBox.min, kHouseLengthBox.max, "", 15},
    {"Höhe First H =", "m", kRidgeHeightBox.min, kRidgeHeightBox.max, "", 4},
    {"Höhe Drempel H,D =", "m", kHeightBox.min, kHeightBox.max, "", 0},
    {"Höhe Gaube links H1 =", "m", kHeightBox.min, kHeightBox.max, "", 2},
    {"Abstand Gaube links b1 =", "m", kHeightBox.min, kHeightBox.max, "", 0.5},
    {"Höhe Gaube rechts H2 =", "m", kHeightBox.min, kHeightBox.max, "", 2},
    {"Abstand Gaube rechts b2 =", "m", kHeightBox.min, kHeightBox.max, "", 0.5},
    {"Hausbreite B =", "m", kHouseWidthBox.min, kHouseWidthBox.max, "", 10},
    {"kmod =", "[-]", kKmodBox.min, kKmodBox.max, "", 0.8},
    {"Breite linke Dachseite B,li =", "m", kLeftRoofWidthBox.min, kLeftRoofWidthBox.max, "", 5},
    {"Anzahl der Nägel je Sparren (konstruktiv) =", "Stck.", kNailsBox.min, kNailsBox.max, "0", 2},
    {"Anzahl der Bänder nebeneinander =", "Stck.", kStrapCountBox.min, kStrapCountBox.max, "0", 1},
};

QString fileNameOf(const common::ProjectData& pd)
{
    return pd.CurrentFileName.str();
}

} // namespace

Form1::Form1(WindbraceState& state)
    : platform::MainForm(nullptr)
    , common::PositionMainWindow<Form1>(QStringLiteral("windbrace"))
    , CmDialog1(this)
    , CmDialog3(this)
    , state_(state)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    endProgram_ = [] { QCoreApplication::quit(); };
    setKeyPreview(true);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(9);
    f.setBold(true);
    setFont(f);
    buildMenu();
    buildWindow();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

Model& Form1::model()
{
    return state_.model;
}

int& Form1::FileSaved()
{
    return state_.FileSaved;
}

common::SuiteSettings& Form1::suite()
{
    return state_.suite;
}

Form1::~Form1()
{
    delete dialog_.data();
    for (QObject* o : findChildren<QObject*>())
        QObject::disconnect(o, nullptr, this, nullptr);
}

common::SuiteCommands Form1::suiteCommands()
{
    common::SuiteCommands c = common::suiteCommands(*this, CmDialog3);
    common::bindFileCommands(c, *this);
    c.remarks = [this] { common::showPositionRemarksDialog(*this, common::storeOf(model().remarks)); };
    return c;
}

void Form1::buildMenu()
{
    const common::SuiteCommands c = suiteCommands();
    const common::CommandGuard guard = common::guardedBy(QStringLiteral(" Fehler"));
    // The menu shows Ctrl+C; the key itself goes through the close key, which
    // takes it from the value boxes too.
    common::ProgramFrame f = common::suiteFrame(
        this, c, [this](int i) { Toolbar1_ButtonClick(i); }, true);
    f.panels = {{4500, platform::sbrText, QStringLiteral("  Windrispenbänder - DIN 1052 (2008)")},
                {4000, platform::sbrText, QString(), true},
                {1500, platform::sbrDate},
                {1200, platform::sbrTime}};
    common::buildProgramFrame(*this, f, guard);
    common::addCloseKey(this, c.close, guard);
}

void Form1::buildWindow()
{
    QWidget* area = client();
    platform::setTwipsSize(area, 15495, 10860);
    area->setMinimumSize(area->size());

    auto box = [this](QWidget* parent, int i, double left, double top, double labelWidth) {
        const BoxSpec& s = kBoxes[i];
        auto* b = new platform::ValueBox2(parent);
        b->setObjectName(QStringLiteral("TextBox2_%1").arg(i));
        b->setLabeltext(QString::fromUtf8(s.label));
        b->setDimension(QString::fromUtf8(s.unit));
        b->setLabeltextwidth(labelWidth);
        b->setTextboxwidth(900);
        b->setDimlabelwidth(600);
        b->setMinvalue(s.min);
        b->setMaxvalue(s.max);
        if (*s.prec)
            b->setPrec(QString::fromLatin1(s.prec));
        platform::setTwipsGeometry(b, left, top, labelWidth + 1600, 300);
        TextBox2[std::size_t(i)] = b;
        connect(b, &platform::ValueBoxBase::lostFocus, this, [this] { guarded([&] { recalcUnlessSuppressed(); }); });
        // A paste from the menu, a drop or a middle click presses no key the
        // window sees, so the edit itself marks the data unsaved; else a file
        // command or the close would drop the value unasked.
        connect(b->field(), &QLineEdit::textEdited, this, [this] { FileSaved() = 0; });
    };

    const double colW = 6900;
    QGroupBox* frame1 = frame(area, QStringLiteral("Systemangaben"), 120, 60, colW, 4560);
    auto* roof = new QButtonGroup(this);
    Option1[0] = new platform::OptionButton(QStringLiteral("Pultdach"), frame1);
    Option1[1] = new platform::OptionButton(QStringLiteral("Satteldach"), frame1);
    for (int i = 0; i < 2; ++i) {
        platform::setTwipsGeometry(Option1[std::size_t(i)], 180, 300 + 300 * i, 1800, 280);
        roof->addButton(Option1[std::size_t(i)]);
    }
    auto* frame6 = new QGroupBox(frame1);
    platform::setTwipsGeometry(frame6, 2200, 200, 4560, 700);
    auto* dormers = new QButtonGroup(this);
    const QString dormerCaptions[4] = {QStringLiteral("keine Gauben"), QStringLiteral("Gaube links"),
                                       QStringLiteral("Gaube rechts"), QStringLiteral("Gaube links + rechts")};
    for (int i = 0; i < 4; ++i) {
        Option2[std::size_t(i)] = new platform::OptionButton(dormerCaptions[i], frame6);
        platform::setTwipsGeometry(Option2[std::size_t(i)], 100 + 2200 * (i % 2), 80 + 300 * (i / 2), 2200, 280);
        dormers->addButton(Option2[std::size_t(i)]);
    }
    const int order[9] = {0, 7, 9, 1, 2, 3, 4, 5, 6};
    for (int r = 0; r < 9; ++r)
        box(frame1, order[r], 180, 1040 + 380 * r, 3400);

    QGroupBox* frame5 = frame(area, QStringLiteral("Lasten"), 120, 4680, colW, 1500);
    Command1 = new QPushButton(QStringLiteral("Belastungsparameter"), frame5);
    Command1->setToolTip(QStringLiteral("Belastungsparameter festlegen"));
    platform::setTwipsGeometry(Command1, 180, 280, 2600, 380);
    Check1 = new platform::CheckBox(QStringLiteral("Drempelhöhe zur Hälfte mit ansetzen für Lasteinzugsfläche"), frame5);
    platform::setTwipsGeometry(Check1, 180, 740, 6600, 300);
    box(frame5, 8, 180, 1100, 3400);

    QGroupBox* frame4 = frame(area, QStringLiteral("Material Sparren"), 120, 6240, colW, 800);
    MaterialBox = new platform::ComboBox(frame4);
    MaterialBox->setObjectName(QStringLiteral("MaterialBox"));
    platform::setTwipsGeometry(MaterialBox, 180, 300, 3300, 330);
    ComboMat = new platform::ComboBox(frame4);
    ComboMat->setObjectName(QStringLiteral("ComboMat"));
    platform::setTwipsGeometry(ComboMat, 3600, 300, 2500, 330);
    ComProfile = new QPushButton(QStringLiteral("..."), frame4);
    ComProfile->setToolTip(QStringLiteral("eigene Materialien definieren / verwalten"));
    platform::setTwipsGeometry(ComProfile, 6200, 290, 540, 350);

    QGroupBox* frame3 = frame(area, QStringLiteral("SIMPSON / Strong-Tie© Windrispenband / Nägel"), 120, 7100, colW,
        2200);
    auto* pattern = new QButtonGroup(this);
    const QString patternCaptions[3] = {QStringLiteral("ein Kreuz je Dachseite"),
                                        QStringLiteral("zwei Kreuze je Dachseite"),
                                        QStringLiteral("ein gedrehtes V je Dachseite")};
    for (int i = 0; i < 3; ++i) {
        Option3[std::size_t(i)] = new platform::OptionButton(patternCaptions[i], frame3);
        platform::setTwipsGeometry(Option3[std::size_t(i)], 180, 280 + 290 * i, 3300, 280);
        pattern->addButton(Option3[std::size_t(i)]);
    }
    Label5[1] = new QLabel(QStringLiteral("Windrispenband :"), frame3);
    platform::setTwipsGeometry(Label5[1], 3600, 300, 1700, 300);
    Combo1 = new platform::ComboBox(frame3);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    platform::setTwipsGeometry(Combo1, 5300, 270, 1400, 330);
    Label5[5] = new QLabel(QStringLiteral("CNA Kammnägel :"), frame3);
    platform::setTwipsGeometry(Label5[5], 3600, 700, 1700, 300);
    Combo4 = new platform::ComboBox(frame3);
    Combo4->setObjectName(QStringLiteral("Combo4"));
    platform::setTwipsGeometry(Combo4, 5300, 670, 1400, 330);
    box(frame3, 10, 180, 1200, 4200);
    box(frame3, 11, 180, 1580, 4200);
    Command2 = new QPushButton(frame3);
    Command2->setToolTip(QStringLiteral("Einstellungen zum Fusspunkt"));
    Command2->setIcon(QIcon(QPixmap::fromImage(footPointSketch(1).scaled(48, 36, Qt::KeepAspectRatio,
        Qt::SmoothTransformation))));
    Command2->setIconSize(QSize(48, 36));
    Command2->setStyleSheet(QStringLiteral("background: white"));
    platform::setTwipsGeometry(Command2, 6000, 1150, 780, 700);

    QGroupBox* frame2 = frame(area, QStringLiteral("Bemessungsergebnisse"), 120, 9360, colW, 1440);
    for (int i : {0, 2, 3}) {
        Label5[std::size_t(i)] = new QLabel(frame2);
        Label5[std::size_t(i)]->setObjectName(QStringLiteral("Label5_%1").arg(i));
    }
    platform::setTwipsGeometry(Label5[0], 180, 300, 5800, 300);
    platform::setTwipsGeometry(Label5[2], 180, 650, 5800, 300);
    platform::setTwipsGeometry(Label5[3], 180, 1000, 5800, 300);
    ComErgEin2 = new QPushButton(frame2);
    ComErgEin2->setToolTip(QStringLiteral("Ergebnisse einsehen"));
    ComErgEin2->setIcon(common::toolPicture(common::ToolPicture::ResultView));
    platform::setTwipsGeometry(ComErgEin2, 6100, 180, 615, 615);
    ComErgDruck = new QPushButton(frame2);
    ComErgDruck->setToolTip(QStringLiteral("Werte ausdrucken"));
    ComErgDruck->setIcon(common::toolPicture(common::ToolPicture::Print));
    platform::setTwipsGeometry(ComErgDruck, 6100, 800, 615, 615);

    Picture1 = new QLabel(area);
    Picture1->setFrameShape(QFrame::Box);
    Picture1->setAlignment(Qt::AlignCenter);
    platform::setTwipsGeometry(Picture1, 7140, 120, 8295, 5200);
    Picture5 = new QLabel(area);
    Picture5->setFrameShape(QFrame::Box);
    Picture5->setAlignment(Qt::AlignCenter);
    platform::setTwipsGeometry(Picture5, 7140, 5440, 8295, 5360);

    auto recalc = [this] { guarded([&] { recalcUnlessSuppressed(); }); };
    // Roof form, dormers, bracing pattern and the knee-wall box are stored in
    // the data file; a mouse click presses no key the window sees, so a click
    // that changes the choice marks the data unsaved itself (one on the button
    // already chosen changes nothing, and a choice set in code is no click).
    auto markOnTurn = [this](platform::OptionButton* o) {
        connect(o, &QAbstractButton::pressed, this, [this, o] { optionWasOn_ = o->Value(); });
        connect(o, &QAbstractButton::clicked, this, [this] {
            if (!optionWasOn_)
                FileSaved() = 0;
            optionWasOn_ = true;
        });
    };
    for (auto* o : Option1) {
        connect(o, &platform::OptionButton::Click, this, recalc);
        markOnTurn(o);
    }
    for (auto* o : Option2) {
        connect(o, &platform::OptionButton::Click, this, recalc);
        markOnTurn(o);
    }
    for (auto* o : Option3) {
        connect(o, &platform::OptionButton::Click, this, recalc);
        markOnTurn(o);
    }
    connect(Check1, &platform::CheckBox::Click, this, recalc);
    connect(Check1, &QAbstractButton::clicked, this, [this] { FileSaved() = 0; });
    auto list = [this] { guarded([&] { listChanged(); }); };
    connect(Combo1, &platform::ComboBox::Click, this, list);
    connect(Combo4, &platform::ComboBox::Click, this, list);
    connect(ComboMat, &platform::ComboBox::Click, this, [this] {
        guarded([&] {
            if (!SuppressRecalc)
                model().in.UserMaterialIndex = std::int16_t(ComboMat->ListIndex() + 1);
            listChanged();
        });
    });
    connect(MaterialBox, &platform::ComboBox::Click, this, [this] {
        guarded([&] {
            ComboMat->setEnabled(MaterialBox->ListIndex() == kOtherMaterial - 1);
            listChanged();
        });
    });
    connect(Command1, &QPushButton::clicked, this, [this] { guarded([&] { Command1_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { guarded([&] { Command2_Click(); }); });
    connect(ComProfile, &QPushButton::clicked, this, [this] { guarded([&] { ComProfile_Click(); }); });
    connect(ComErgEin2, &QPushButton::clicked, this, [this] { guarded([&] { ComErgEin2_Click(); }); });
    connect(ComErgDruck, &QPushButton::clicked, this, [this] { guarded([&] { ComErgDruck_Click(); }); });
}

// --- start-up ---------------------------------------------------------------

void Form1::Form_Load()
{
    state_.suite.print.PrintPageNumbers = -1;
    setWindowTitle(kTitle);
    state_.suite.CloseConfirmed = false;
    // Centred at its final size: menus, toolbar and status bar included.
    adjustSize();
    centerOnScreen();
    platform::giveLoadedFormsButtonFace(*this);
    state_.suite.project.PositionText.clear();
    platform::doEvents();
    Einstellungenladen();
    PendingFileCommand.clear();
    common::setUpDataFileDialog(CmDialog1, kDataFileFilter, QStringLiteral("bcl"), state_.suite.project.ProjectPath);
    ResetDisplay(1);
    SuppressRecalc = true;
    model().remarks.reset();
    LoadUserMaterials();
    MaterialBox->Clear();
    for (int i = 1; i <= kTimberGradeCount; ++i)
        MaterialBox->AddItem(QString::fromUtf8(TimberGradeNames[std::size_t(i)]));
    Combo1->Clear();
    for (int i = 1; i <= kStrapProductCount; ++i)
        Combo1->AddItem(QString::fromUtf8(StrapSizes[std::size_t(i)]));
    Combo4->Clear();
    for (int i = 1; i <= kNailProductCount; ++i)
        Combo4->AddItem(QString::fromUtf8(NailSizes[std::size_t(i)]));
    setDefaultControls();
    model().loads = LoadParameters{};
    model().foot = FootPoint{};
    SuppressRecalc = false;
    Zuweisen();
    FileSaved() = 1;
    common::showProjectDataDialog(*this);
}

void Form1::Einstellungenladen()
{
    common::Einstellungenladen(*this);
}

void Form1::setDefaultControls()
{
    fillUserMaterialList(1);
    ComboMat->setEnabled(false);
    model().in.UserMaterialIndex = 1;
    MaterialBox->setListIndex(5);
    Combo1->setListIndex(1);
    Combo4->setListIndex(0);
    for (int i = 0; i < 12; ++i)
        TextBox2[std::size_t(i)]->setValue(kBoxes[i].start);
    Check1->setValue(0);
    Option1[1]->setValue(true);
    Option2[0]->setValue(true);
    Option3[0]->setValue(true);
    for (int i = 3; i <= 6; ++i)
        TextBox2[std::size_t(i)]->setInputenabled(false);
}

void Form1::LoadUserMaterials()
{
    // Every value is kept as it stands; a rho,k that is a text but no number
    // gives no density, as 0 does.
    common::loadUserMaterialTable(model().userMaterials, common::UserMaterialReading::numbersIn({}));
    const bool old = SuppressRecalc;
    SuppressRecalc = true;
    ComboMat->Clear();
    for (const common::UserMaterial& m : model().userMaterials.materials)
        ComboMat->AddItem(m.name());
    SuppressRecalc = old;
}

void Form1::fillUserMaterialList(int chosen)
{
    const bool old = SuppressRecalc;
    SuppressRecalc = true;
    ComboMat->Clear();
    for (const common::UserMaterial& m : model().userMaterials.materials)
        ComboMat->AddItem(m.name());
    ComboMat->setListIndex(chosen - 1);
    SuppressRecalc = old;
}

void Form1::ResetDisplay(int mode)
{
    if (mode != 1)
        return;
    statusBar()->setPanelText(2, QString());
}

// --- recalculation ------------------------------------------------------------

void Form1::recalcUnlessSuppressed()
{
    if (!SuppressRecalc)
        Zuweisen();
}

void Form1::listChanged()
{
    recalcUnlessSuppressed();
    FileSaved() = 0;
}

void Form1::Zuweisen()
{
    const bool gable = Option1[1]->Value();
    TextBox2[9]->setInputenabled(gable);
    Option2[2]->setEnabled(gable);
    Option2[3]->setEnabled(gable);
    if (!gable && (Option2[2]->Value() || Option2[3]->Value())) {
        // The choice made here needs no run of its own: this one goes on with it.
        const bool old = SuppressRecalc;
        SuppressRecalc = true;
        Option2[0]->setValue(true);
        SuppressRecalc = old;
    }
    int dormer = 1;
    for (int i = 0; i < 4; ++i)
        if (Option2[std::size_t(i)]->Value())
            dormer = i + 1;
    Picture5->setPixmap(QPixmap::fromImage(roofSketch(gable ? 2 : 1, dormer)));
    const bool left = dormer == 2 || dormer == 4;
    const bool right = dormer == 3 || dormer == 4;
    TextBox2[3]->setInputenabled(left);
    TextBox2[4]->setInputenabled(left);
    TextBox2[5]->setInputenabled(right);
    TextBox2[6]->setInputenabled(right);
    int pattern = 1;
    for (int i = 0; i < 3; ++i)
        if (Option3[std::size_t(i)]->Value())
            pattern = i + 1;
    Picture1->setPixmap(QPixmap::fromImage(patternSketch(pattern)));

    ReadAndCheckGeometry();

    for (int i : {0, 2, 3}) {
        Label5[std::size_t(i)]->clear();
        Label5[std::size_t(i)]->setStyleSheet(QString());
    }
    state_.labels = ComputeStraps(model());
    Label5[0]->setText(state_.labels.utilisation);
    if (state_.labels.overUtilised)
        Label5[0]->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0)"));
    Label5[2]->setText(state_.labels.nailsLeft);
    Label5[3]->setText(state_.labels.nailsRight);
}

void Form1::ReadAndCheckGeometry()
{
    Inputs& in = model().in;
    in.MaterialIndex = std::int16_t(MaterialBox->ListIndex() + 1);
    in.StrapProduct = std::int16_t(Combo1->ListIndex() + 1);
    in.NailProduct = std::int16_t(Combo4->ListIndex() + 1);
    in.HouseLength = TextBox2[0]->value();
    in.RidgeHeight = TextBox2[1]->value();
    in.KneeWallHeight = TextBox2[2]->value();
    in.LeftDormerHeight = TextBox2[3]->value();
    in.LeftDormerDistance = TextBox2[4]->value();
    in.RightDormerHeight = TextBox2[5]->value();
    in.RightDormerDistance = TextBox2[6]->value();
    in.HouseWidth = TextBox2[7]->value();
    in.Kmod = float(TextBox2[8]->value());
    in.LeftRoofWidth = TextBox2[9]->value();
    in.NailsPerRafter = TextBox2[10]->value();
    in.StrapCount = std::int16_t(platform::roundHalfEven(TextBox2[11]->value()));
    in.RoofType = Option1[0]->Value() ? 1 : 2;
    for (int i = 0; i < 4; ++i)
        if (Option2[std::size_t(i)]->Value())
            in.DormerOption = std::int16_t(i + 1);
    for (int i = 0; i < 3; ++i)
        if (Option3[std::size_t(i)]->Value())
            in.BracingPattern = std::int16_t(i + 1);
    in.HalfKneeWall = Check1->Value() == 1;

    const std::vector<GeometryCorrection> corrections = CheckGeometry(model());
    for (const GeometryCorrection& c : corrections) {
        TextBox2[std::size_t(c.box)]->setValue(c.value);
        if (c.message != GeometryMessage::None)
            MsgBox(geometryMessageText(c.message), platform::vbOKOnly | platform::vbInformation, kGeometryMessageTitle);
    }
}

// --- keys ---------------------------------------------------------------------

void Form1::Form_KeyPress(int& keyAscii)
{
    QWidget* focus = QApplication::focusWidget();
    bool field = false;
    for (platform::ValueBox2* b : TextBox2)
        field = field || (focus && b->isAncestorOf(focus));
    for (QWidget* w : {static_cast<QWidget*>(MaterialBox), static_cast<QWidget*>(Combo1),
             static_cast<QWidget*>(Combo4), static_cast<QWidget*>(ComboMat)})
        field = field || focus == w || (focus && w->isAncestorOf(focus));
    if (field && keyAscii == 13) {
        keyAscii = 0;
        focusNextField();
    }
    FileSaved() = 0;
}

// --- data file ------------------------------------------------------------------

void Form1::takeProjectIntoModel()
{
    const common::ProjectData& pd = state_.suite.project;
    Model& m = model();
    m.ProjectName = pd.ProjectName;
    m.PositionNumber = pd.PositionNumber.str();
    m.ProjectDate = pd.ProjectDate.str();
    m.PositionText = pd.PositionText;
}

bool Form1::saveFile(bool carryOn)
{
    common::ProjectData& pd = state_.suite.project;
    // A name without the extension gets it, an empty or blank one too: the
    // position is written, to ".bcl" if need be.
    const QString name = fileNameOf(pd);
    const QString path = common::withFileExtensionEvenAlone(name, QStringLiteral("bcl"));
    Zuweisen();
    // The position goes by the chosen name from here on, written or not.
    pd.CurrentFileName = common::Cell(path);
    lastFileName_ = path;
    takeProjectIntoModel();
    const bool written = saveDataFile(path, model());
    setWindowTitle(path);
    if (!written) {
        QApplication::beep();
        FileSaved() = 0;
        MsgBox(QStringLiteral("Die Datei ") + path + QStringLiteral(" konnte nicht gespeichert werden !"),
            platform::vbOKOnly | platform::vbCritical, QStringLiteral(" Fehler"));
        return false;
    }
    FileSaved() = 1;
    if (carryOn)
        CarryOutFileCommand();
    return true;
}

void Form1::openDataFile(const QString& path)
{
    state_.suite.project.CurrentFileName = common::Cell(path);
    LoadDataFile();
}

void Form1::LoadDataFile()
{
    ResetDisplay(1);
    common::ProjectData& pd = state_.suite.project;
    const QString path = fileNameOf(pd);
    // A file of another program leaves the position as it was, without a
    // file name; a damaged file leaves it under its own name.
    if (!hasDataFileExtension(path)) {
        MsgBox(QStringLiteral("Datei passt nicht zum Programm!"), platform::vbOKOnly | platform::vbCritical,
            QStringLiteral(" Fehler"));
        pd.CurrentFileName = common::Cell(QString());
        return;
    }
    Model m = model();
    QString problem;
    if (!readDataFile(path, m, &problem)) {
        MsgBox(QStringLiteral("Die Datei ") + path
                + QStringLiteral(" konnte nicht geöffnet werden ! Die bisherige Position bleibt erhalten.\n")
                + platform::whyFileRefused(path) + (problem.isEmpty() ? QString() : QLatin1Char('\n') + problem),
            platform::vbOKOnly | platform::vbCritical, QStringLiteral(" Fehler"));
        pd.CurrentFileName = common::Cell(lastFileName_);
        CmDialog1.FileName = lastFileName_;
        return;
    }
    model() = std::move(m);
    pd.ProjectName = model().ProjectName;
    pd.PositionNumber = common::Cell(model().PositionNumber);
    pd.ProjectDate = common::Cell(model().ProjectDate);
    pd.PositionText = model().PositionText;
    SuppressRecalc = true;
    setControlsFromModel();
    FileSaved() = 0;
    lastFileName_ = path;
    setWindowTitle(path);
    SuppressRecalc = false;
    Zuweisen();
}

void Form1::setControlsFromModel()
{
    const Inputs in = model().in;
    const double values[12]
        = {in.HouseLength, in.RidgeHeight, in.KneeWallHeight, in.LeftDormerHeight, in.LeftDormerDistance,
           in.RightDormerHeight, in.RightDormerDistance, in.HouseWidth,
           // The Single's own digits: 0.8f widened as it is would show 0,800000011920929.
           platform::val(platform::strNumber(in.Kmod)), in.LeftRoofWidth, in.NailsPerRafter, double(in.StrapCount)};
    for (int i = 0; i < 12; ++i)
        TextBox2[std::size_t(i)]->setValue(values[i]);
    Option1[in.RoofType == 1 ? 0 : 1]->setValue(true);
    // A code outside a group chooses none of its buttons: the shown one stays.
    if (in.DormerOption >= 1 && in.DormerOption <= 4)
        Option2[std::size_t(in.DormerOption - 1)]->setValue(true);
    if (in.BracingPattern >= 1 && in.BracingPattern <= 3)
        Option3[std::size_t(in.BracingPattern - 1)]->setValue(true);
    Check1->setValue(in.HalfKneeWall ? 1 : 0);
    Combo1->setListIndex(in.StrapProduct - 1);
    Combo4->setListIndex(in.NailProduct - 1);
    MaterialBox->setListIndex(in.MaterialIndex - 1);
    // A row beyond the list leaves the list's choice; the position keeps its row.
    ComboMat->setListIndex(in.UserMaterialIndex - 1);
    model().in.UserMaterialIndex = in.UserMaterialIndex;
}

void Form1::NewDataFile()
{
    common::ProjectData& pd = state_.suite.project;
    pd.PositionText.clear();
    SuppressRecalc = true;
    FileSaved() = 0;
    model().remarks.reset();
    setDefaultControls();
    model().loads = LoadParameters{};
    model().foot = FootPoint{};
    SuppressRecalc = false;
    ResetDisplay(1);
    Zuweisen();
    setWindowTitle(QStringLiteral("Neue Datei"));
    pd.CurrentFileName = common::Cell(QString());
    lastFileName_.clear();
    pd.PositionNumber = common::Cell(QStringLiteral("1"));
    pd.ProjectDate = common::Cell(QString());
    common::showProjectDataDialog(*this);
    CmDialog1.FileName.clear();
}

// --- file commands ----------------------------------------------------------

void Form1::Form_QueryUnload(bool& cancel, int unloadMode)
{
    // Unsaved data are offered for saving before the end question.
    if (!mayClose(unloadMode))
        cancel = true;
}

void Form1::Form_Unload(bool& cancel)
{
    if (!common::unloadMainWindow(*this, this, endProgram_))
        cancel = true;
}

void Form1::Toolbar1_ButtonClick(int index)
{
    common::suiteToolbarClickShowingWait(index, suiteCommands(), findChild<platform::Toolbar*>(), Picture1);
}

// --- dialogs of the position ------------------------------------------------------

void Form1::showDialog(platform::Form* dialog)
{
    dialog->setDeleteOnUnload(true);
    dialog_ = dialog;
    dialog->centerOnScreen();
    dialog->showModeless(this);
}

void Form1::Command1_Click()
{
    Zuweisen();
    // "Zurück" stores the load parameters, but no step marks them changed;
    // a later "Neu" or close would drop them unasked.
    showDialog(new Form2(model().loads, [this, before = model().loads] {
        if (!(model().loads == before))
            FileSaved() = 0;
        Zuweisen();
    }));
}

void Form1::Command2_Click()
{
    Zuweisen();
    showDialog(new Form4(model().foot, [this] { FileSaved() = 0; }));
}

void Form1::ComProfile_Click()
{
    Zuweisen();
    common::TimberMaterialDialogOptions o;
    o.topmost = false;
    o.nameLength = 0;
    o.closeBox = true;
    o.returnToolTip.clear();
    o.returned = [this] {
        fillUserMaterialList(1);
        model().in.UserMaterialIndex = 1;
        Zuweisen();
    };
    dialog_ = common::showTimberMaterialDialog(this, model().userMaterials, o);
    Zuweisen();
    FileSaved() = 0;
}

void Form1::ComErgEin2_Click()
{
    Zuweisen();
    showDialog(new Form23(state_));
}

void Form1::ComErgDruck_Click()
{
    Zuweisen();
    showDialog(new Form6(*this));
}

} // namespace windbrace
