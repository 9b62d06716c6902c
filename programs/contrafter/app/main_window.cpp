#include "programs/contrafter/app/main_window.h"

#include "platform/core/number_format.h"

#include "programs/contrafter/analysis/calculation.h"
#include "programs/contrafter/model/data_file.h"
#include "programs/contrafter/print/rafter_printout.h"
#include "programs/contrafter/print/print_dialog.h"
#include "programs/contrafter/design/design_stages.h"
#include "programs/contrafter/graphics/additional_load_drawing.h"
#include "programs/contrafter/graphics/load_graphic_window.h"
#include "programs/contrafter/app/additional_loads_dialog.h"
#include "programs/contrafter/app/base_loads_dialog.h"
#include "programs/contrafter/app/design_parameters_dialog.h"
#include "programs/contrafter/app/horizontal_supports_dialog.h"
#include "programs/contrafter/analysis/roof_loads.h"
#include "programs/contrafter/graphics/force_graphics_window.h"
#include "programs/contrafter/graphics/member_forces_window.h"
#include "programs/contrafter/print/result_view.h"
#include "programs/contrafter/graphics/results_list_window.h"
#include "programs/contrafter/graphics/state.h"
#include "programs/contrafter/app/system_graphic_window.h"

#include "common/ui/file_commands.h"
#include "common/core/timber_strengths.h"
#include "common/ui/calculator_dialog.h"
#include "common/ui/guarded.h"
#include "families/roof/ui/labelled_value_box.h"
#include "common/ui/page_header_dialog.h"
#include "common/ui/program_frame.h"
#include "common/ui/project_data_dialog.h"
#include "families/roof/ui/roof_main_window_impl.h"
#include "common/ui/project_manager.h"
#include "common/ui/remarks_dialogs.h"
#include "families/roof/ui/roof_zoom.h"
#include "common/ui/save_picture.h"
#include "common/ui/save_question.h"
#include "families/roof/ui/snow_wind_defaults_dialog.h"
#include "common/ui/system_info_dialog.h"
#include "common/ui/tool_pictures.h"
#include "common/ui/timber_material_dialog.h"
#include "controls/sheetbox/sheetbox2.h"
#include "platform/core/colors.h"
#include "platform/core/context.h"
#include "platform/core/file_read.h"
#include "platform/core/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/shell.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace contrafter {

using common::Cell;
using platform::MsgBox;

namespace {

const QString kError = QStringLiteral(" Fehler");

// The small hatched section beside the result lines.
class SectionShape : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(Qt::black);
        p.setBrush(QBrush(Qt::black, Qt::BDiagPattern));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

template <class F>
void guarded(F&& f)
{
    common::guarded(std::forward<F>(f), kError);
}

// The five strength boxes of the material choice: fm,k, ft,0,k, fc,0,k,
// E0,mean, G,mean.
constexpr int kStrengthBoxes[5] = {1, 2, 3, 5, 7};

using roof::BoxSpec;
using roof::frame;
using roof::makeBox;

// A cantilever of 0 or less adds no member and no length.
const BoxSpec kTextbox1[4] = {
    {"Kragarm links =", "m", kCantileverBox.min, kCantileverBox.max, "0.00", 7},
    {"Kragarm rechts =", "m", kCantileverBox.min, kCantileverBox.max, "0.00", 7},
    {"Dachneigung =", "°", kRoofPitchBox.min, kRoofPitchBox.max, "0", 4},
    {"Anzahl Felder =  ", "", kSpanCountBox.min, kSpanCountBox.max, "0", 4},
};

const BoxSpec kTextBox2[8] = {
    {"Klauentiefe =", "cm", kClawDepthBox.min, kClawDepthBox.max, "0.0", 7},
    {"fm,k =", "N/mm² (Biegung)", kStrengthBox.min, kStrengthBox.max, "", 7},
    {"ft,0,k =", "N/mm² (Zug parallel)", kStrengthBox.min, kStrengthBox.max, "", 7},
    {"fc,0,k =", "N/mm² (Druck parallel)", kStrengthBox.min, kStrengthBox.max, "", 7},
    {"=", "[-]", kStrengthBox.min, kStrengthBox.max, "", 7},
    {"E0,mean =", "N/mm²", kStiffnessBox.min, kStiffnessBox.max, "0.0", 9},
    {"Gebäudelänge =", "m", kBuildingLengthBox.min, kBuildingLengthBox.max, "0.0", 7},
    {"G,mean =", "N/mm²", kStiffnessBox.min, kStiffnessBox.max, "0.0", 9},
};

const BoxSpec kTextbox5[4] = {
    {"x b / h =", "/", kSectionWidthBox.min, kSectionWidthBox.max, "0.0", 0},
    {"", "cm", kSectionHeightBox.min, kSectionHeightBox.max, "0.0", 0},
    {"", "", kSectionCountBox.min, kSectionCountBox.max, "0", 2},
    {"Abstand e =", "cm", kRafterSpacingBox.min, kRafterSpacingBox.max, "0.0", 7},
};



} // namespace

Form1::Form1(ContrafterState& state)
    : platform::MainForm(nullptr)
    , roof::RoofMainWindow<Form1>(QStringLiteral("contrafter"))
    , roof::WindowControls(this)
    , state_(state)
    , designStages_(std::make_unique<DesignStages>())
    , inputSteps_(std::make_unique<LoadValueSteps>())
    , services_(designStages_.get())
    , steps_(inputSteps_.get())
{
    buildMainWindow();
}

namespace {

// The drawing surface's own pointer: a magnifier, since a click enlarges.
QPixmap magnifierPointer()
{
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    for (const auto& [colour, width] : {std::pair{QColor(Qt::white), 4}, std::pair{QColor(Qt::black), 2}}) {
        g.setPen(QPen(colour, width));
        g.drawEllipse(QPoint(12, 12), 8, 8);
        g.drawLine(18, 18, 28, 28);
    }
    return p;
}

} // namespace

Form1::~Form1()
{
    releaseWindow({memberForces_.data()});
}

Model& Form1::model()
{
    return state_.model;
}

void Form1::buildMenu()
{
    const common::SuiteCommands c = suiteCommands();
    common::ProgramFrame f = common::suiteFrame(this, c, [this](int i) { Toolbar1_ButtonClick(i); });
    // Help stands before the remarks here.
    f.menus.insert(f.menus.begin() + 3,
                   common::menuOf(QStringLiteral("&Hilfe"), {common::menuCommand(QStringLiteral("Programm&hilfe"), [] {
                                      platform::showHelpContents(QStringLiteral("ct30.hlp"));
                                  })}));
    f.menus.push_back(common::menuCommand(QStringLiteral("Standardeinstellungen"), [this] {
        Model& m = model();
        Position& p = m.in;
        roof::SiteValues v{p.SnowZone, p.SiteAltitude, p.WindZone, p.TerrainCategory,
            p.ReferenceVelocityPressure, m.AltitudeWindIncrease, p.BuildingHeight, p.NorthLowlandSnow,
            p.VelocityPressure, p.SnowLoadSk, p.PlaceName, m.defaults, m.PlaceList, m.SiteIndex,
            m.ComputedSnowLoadSk, [this] { FileSaved() = 0; }};
        showDialog(new roof::DefaultValuesDialog(
            v, platform::Context::instance().programFile(common::kSnowWindDefaultsFileName)));
        Ruecksetzen();
        Zuweisen();
    }));
    using P = common::ToolPicture;
    const auto icon = [](P p) { return common::toolPicture(p); };
    const std::vector<common::ToolButton> more
        = {{14, QStringLiteral("Eingabewerte / Ergebnisse in RTF - Fenster"), icon(P::ResultView)},
           {16, QStringLiteral("Grafiken für Schnittgrößen anzeigen"), icon(P::ForceGraphics)},
           {18, QStringLiteral("Ergebnisse einsehen"), icon(P::Results)},
           {20, QStringLiteral("Ausdruck"), icon(P::Print)},
           {22, QStringLiteral("System und Grundlasten grafisch darstellen"), icon(P::SystemLoads),
            platform::tbrButtonGroup},
           {23, QStringLiteral("System und Zusatzlasten grafisch darstellen"), icon(P::SystemExtraLoads),
            platform::tbrButtonGroup},
           {25, QStringLiteral("Werte aus"), icon(P::ValuesOff), platform::tbrButtonGroup},
           {26, QStringLiteral("Werte ein"), icon(P::ValuesOn), platform::tbrButtonGroup},
           {27, QStringLiteral("Zoom in"), icon(P::ZoomReset)},
           {28, QStringLiteral("auf Vollbild schalten"), icon(P::FullScreen)},
           {30, QStringLiteral("Grafik sichern"), icon(P::SaveGraphic)},
           {32, QStringLiteral("Kontrollgrafik mit Belastung zeigen"), icon(P::LoadGraphic)}};
    f.buttons.insert(f.buttons.end(), more.begin(), more.end());
    f.panels = {{5000, platform::sbrText, QStringLiteral("© 2011 Bramil Software"), true},
                {5000, platform::sbrText, QStringLiteral(" Contira - DIN 1052 (2008)")},
                {1500, platform::sbrDate},
                {1500, platform::sbrTime}};
    common::buildProgramFrame(*this, f, common::guardedBy(kError));
    // The bar's panels keep their widths and are cut at the window's edge,
    // so the window shrinks below their sum.
    statusBar()->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    toolbar()->setButtonValue(22, true);
    toolbar()->setButtonValue(26, true);
}

void Form1::buildWindow()
{
    QWidget* area = client();
    platform::setTwipsSize(area, 15255, 10200);
    // Held only until the window has taken its start size (Form_Load).
    area->setMinimumSize(area->size());

    // --- dimensions and loads (left) ---
    QGroupBox* frame1 = frame(area, QStringLiteral("Abmessungen u. Belastung"), 120, 60, 4455, 6975);
    Tabelle1 = new sheetbox::SheetBox2(frame1);
    Tabelle1->setObjectName(QStringLiteral("Tabelle1"));
    platform::setTwipsGeometry(Tabelle1, 120, 240, 4020, 2655);
    const double tops1[4] = {3420, 3780, 4140, 3060};
    // Created top to bottom: Enter moves down the fields.
    for (int i : {3, 0, 1, 2}) {
        Textbox1[std::size_t(i)] = makeBox(frame1, QStringLiteral("Textbox1_%1").arg(i), kTextbox1[i], 120,
            tops1[i], 1800, 400);
        connect(Textbox1[std::size_t(i)], &platform::ValueBoxBase::gotFocus, this,
            [this] { guarded([&] { Textbox1_GotFocus(); }); });
        connect(Textbox1[std::size_t(i)], &platform::ValueBoxBase::lostFocus, this,
            [this, i] { guarded([&] { Textbox1_LostFocus(i); }); });
    }
    TextBox2[0] = makeBox(frame1, QStringLiteral("TextBox2_0"), kTextBox2[0], 120, 4500, 1800, 400);
    TextBox2[6] = makeBox(frame1, QStringLiteral("TextBox2_6"), kTextBox2[6], 120, 4860, 1800, 400);
    Command1 = new QPushButton(QStringLiteral("H - Lager"), frame1);
    Command1->setToolTip(QStringLiteral("horizontal feste Lager deklarieren"));
    platform::setTwipsGeometry(Command1, 3240, 3420, 1095, 375);
    ComGLast = new QPushButton(QStringLiteral("Grundlasten / Lastparameter"), frame1);
    ComGLast->setToolTip(QStringLiteral("Grundlasten eingeben"));
    platform::setTwipsGeometry(ComGLast, 120, 5400, 4215, 450);
    ComZLast = new QPushButton(QStringLiteral("Zusatzlasten"), frame1);
    ComZLast->setToolTip(QStringLiteral("Zusatzlasten eingeben"));
    platform::setTwipsGeometry(ComZLast, 120, 5940, 4215, 450);

    // --- drawing area (right) ---
    Picture2 = new platform::PictureBox(area);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setBackColor(platform::QBColor(7));
    platform::setTwipsGeometry(Picture2, 4680, 120, 10335, 6735);
    Picture1 = new platform::PictureBox(Picture2);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setBackColor(platform::QBColor(15));
    platform::setTwipsGeometry(Picture1, 0, 0, 10335, 6735);
    Picture1->setMouseIcon(magnifierPointer());
    Picture1->setMousePointer(platform::vbCustom);
    VScroll1 = new platform::ScrollBar(Qt::Vertical, area);
    VScroll1->setSingleStep(100);
    VScroll1->setPageStep(100);
    platform::setTwipsGeometry(VScroll1, 15015, 120, 240, 6735);
    HScroll1 = new platform::ScrollBar(Qt::Horizontal, area);
    HScroll1->setSingleStep(100);
    HScroll1->setPageStep(100);
    platform::setTwipsGeometry(HScroll1, 4680, 6855, 10335, 240);
    // Each bar moves its own edge of the drawing only.
    for (auto signal : {&platform::ScrollBar::Change, &platform::ScrollBar::Scroll}) {
        connect(HScroll1, signal, this, [this] { Picture1->setLeft(-HScroll1->Value()); });
        connect(VScroll1, signal, this, [this] { Picture1->setTop(-VScroll1->Value()); });
    }
    connect(Picture1, &platform::PictureBox::Click, this, [this] { guarded([this] { Picture1_Click(); }); });
    connect(Picture2, &platform::PictureBox::Click, this, [this] { guarded([this] { Picture2_Click(); }); });

    // --- material and design (bottom) ---
    QGroupBox* frame6 = frame(area, QStringLiteral("Material und Bemessung"), 120, 7140, 15015, 2955);
    buildMaterialControls(frame6, 960);
    const int order[5] = {1, 2, 3, 5, 7};
    for (int r = 0; r < 5; ++r) {
        const int i = order[r];
        TextBox2[std::size_t(i)] = makeBox(frame6, QStringLiteral("TextBox2_%1").arg(i), kTextBox2[i], 120,
            960 + 330 * r, 1000, 2200);
    }
    // gamma M closes the column of strengths, its field under theirs.
    GammaLabel = new QLabel(QStringLiteral("γ"), frame6);
    QFont gf(QStringLiteral("Arial"));
    gf.setPointSizeF(14.25);
    gf.setBold(true);
    GammaLabel->setFont(gf);
    platform::setTwipsGeometry(GammaLabel, 480, 2490, 300, 420);
    GammaIndexLabel = new QLabel(QStringLiteral(" M"), frame6);
    platform::setTwipsGeometry(GammaIndexLabel, 600, 2730, 300, 200);
    TextBox2[4] = makeBox(frame6, QStringLiteral("TextBox2_4"), kTextBox2[4], 920, 2610, 200, 400);
    auto* sectionFrame = new QGroupBox(frame6);
    platform::setTwipsGeometry(sectionFrame, 4440, 160, 10455, 540);
    Textbox5[2] = makeBox(sectionFrame, QStringLiteral("Textbox5_2"), kTextbox5[2], 40, 180, 0, 0, 450);
    Textbox5[0] = makeBox(sectionFrame, QStringLiteral("Textbox5_0"), kTextbox5[0], 735, 180, 900, 150, 700);
    Textbox5[1] = makeBox(sectionFrame, QStringLiteral("Textbox5_1"), kTextbox5[1], 2520, 180, 0, 300, 700);
    Textbox5[3] = makeBox(sectionFrame, QStringLiteral("Textbox5_3"), kTextbox5[3], 4200, 180, 1100, 400, 900);
    for (platform::ValueBox2* b : Textbox5) {
        connect(b, &platform::ValueBoxBase::gotFocus, this, [this] { guarded([&] { Textbox5_GotFocus(); }); });
        connect(b, &platform::ValueBoxBase::lostFocus, this, [this] { guarded([&] { Textbox5_LostFocus(); }); });
    }
    for (platform::ValueBox2* b : TextBox2) {
        connect(b, &platform::ValueBoxBase::gotFocus, this, [this] { guarded([&] { TextBox2_GotFocus(); }); });
        connect(b, &platform::ValueBoxBase::lostFocus, this, [this] { guarded([&] { TextBox2_LostFocus(); }); });
    }

    auto* labels = new QGroupBox(frame6);
    platform::setTwipsGeometry(labels, 4440, 715, 10455, 2165);
    const int labelOrder[9] = {4, 1, 3, 8, 7, 0, 2, 5, 6};
    const double labelTops[9] = {195, 400, 600, 810, 1020, 1245, 1440, 1635, 1830};
    for (int r = 0; r < 9; ++r) {
        auto* l = new QLabel(labels);
        l->setObjectName(QStringLiteral("Label2_%1").arg(labelOrder[r]));
        QFont lf(QStringLiteral("Arial"));
        lf.setPointSizeF(8.25);
        lf.setBold(true);
        l->setFont(lf);
        // The three check lines above the buttons carry the combination and
        // the stress: they run on to the sketch at the frame's right edge.
        platform::setTwipsGeometry(l, 120, labelTops[r], r < 3 ? 9720 : 7600, 220);
        Label2[std::size_t(labelOrder[r])] = l;
    }
    Shape1 = new SectionShape(labels);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    platform::setTwipsGeometry(Shape1, 9960, 195, 300, 375);
    SketchHeightLabel = new QLabel(QStringLiteral("h"), labels);
    SketchWidthLabel = new QLabel(QStringLiteral("  b"), labels);
    placeSketchLetters();
    ComBemOpt = new QPushButton(QStringLiteral("Bemessungsparameter"), labels);
    ComBemOpt->setToolTip(QStringLiteral("Bemessungsparameter bestimmen"));
    platform::setTwipsGeometry(ComBemOpt, 7800, 840, 2565, 375);
    ComStartCalc = new QPushButton(QStringLiteral("Bemessung starten"), labels);
    ComStartCalc->setToolTip(QStringLiteral("Bemessung starten"));
    platform::setTwipsGeometry(ComStartCalc, 7800, 1400, 2565, 375);

    auto click = [this](QPushButton* b, void (Form1::*f)()) {
        connect(b, &QPushButton::clicked, this, [this, f] { guarded([&] { (this->*f)(); }); });
    };
    click(Command1, &Form1::Command1_Click);
    click(ComGLast, &Form1::ComGLast_Click);
    click(ComZLast, &Form1::ComZLast_Click);
    click(ComBemOpt, &Form1::ComBemOpt_Click);
    click(ComStartCalc, &Form1::ComStartCalc_Click);
    click(ComProfile, &Form1::ComProfile_Click);
    connect(ComInfo3, &QPushButton::clicked, this, [] {
        MsgBox(QStringLiteral("Die Werte für die Festigkeiten sind charakteristische Werte!"),
            platform::vbOKOnly | platform::vbInformation, QStringLiteral(" Info"));
    });
    connect(MaterialBox, &platform::ComboBox::Click, this, [this] { guarded([&] { MaterialBox_Click(); }); });
    connect(ComboMat, &platform::ComboBox::Click, this, [this] { guarded([&] { ComboMat_Click(); }); });
    Tabelle1->ClickRow = [this] { guarded([&] { Tabelle1_ClickRow(); }); };
    Tabelle1->OnStartEditing = [this] { guarded([&] { Tabelle1_OnStartEditing(); }); };
    Tabelle1->OnEndEditing = [this] { guarded([&] { Tabelle1_OnEndEditing(); }); };

    // A paste from the menu, a drop or a middle click presses no key the
    // window sees, so the edit itself marks the data unsaved; else a file
    // command or the close would drop the value unasked.
    auto markOnEdit = [this](QLineEdit* f) {
        connect(f, &QLineEdit::textEdited, this, [this] { FileSaved() = 0; });
    };
    auto markBoxes = [&markOnEdit](const auto& boxes) {
        for (platform::ValueBox2* b : boxes)
            if (b)
                markOnEdit(b->field());
    };
    markBoxes(Textbox1);
    markBoxes(Textbox5);
    markBoxes(TextBox2);
    markOnEdit(Tabelle1->textEditor(0)->field());
}

platform::ZoomFrame& Form1::zoomFrame()
{
    return roof::zoomFrameOf(zoom_, *Picture2, *Picture1, *HScroll1, *VScroll1, 7, false);
}

// --- start-up and closing ---------------------------------------------------------

void Form1::Form_Load()
{
    common::SuiteSettings& s = state_.suite;
    Model& m = model();
    beginFormLoad();
    // From its start size on the window may be made smaller as well.
    client()->setMinimumSize(0, 0);
    common::Einstellungenladen(*this);
    state_.ZoomFactor = 0;
    state_.ZoomScale = 0;
    ZoomClickCount = 0;
    startDataFiles(kDataFileFilter, QStringLiteral("ct3"));
    InputLoading = -1;
    // The lowland flag is not taken from the file: a new position starts
    // without it until the defaults dialog saves one.
    m.defaults = common::loadSnowWindDefaults(
        platform::Context::instance().programFile(common::kSnowWindDefaultsFileName),
        common::SnowWindValues::FirstEight);
    readPlaceLists();
    m.placeSearch.reset();
    fillMaterialList();
    setUpSpanTable(true);
    setNewPosition(m);
    m.in.ReservedFlagA = 1;
    setNewPositionControls();
    m.AnalysisValid = false;
    Ruecksetzen();
    Zuweisen();
    InputLoading = 0;
    s.project.PositionNumber = Cell(QStringLiteral("1"));
    s.project.ProjectDate = Cell(QString());
    common::showProjectDataDialog(*this);
    FileSaved() = 1;
}

void Form1::Form_QueryUnload(bool& cancel, int unloadMode)
{
    // Unsaved data are offered for saving before the end question.
    if (saveAsked_)
        return;
    if (!mayClose(unloadMode))
        cancel = true;
}

void Form1::Form_Unload(bool& cancel)
{
    unloadWindow(cancel);
}

void Form1::Form_KeyPress(int& keyAscii)
{
    QWidget* focus = QApplication::focusWidget();
    bool field = focus && (focus == MaterialBox || MaterialBox->isAncestorOf(focus));
    auto inBox = [&](platform::ValueBox2* b) { return b && focus && (focus == b || b->isAncestorOf(focus)); };
    for (platform::ValueBox2* b : TextBox2)
        field = field || inBox(b);
    for (platform::ValueBox2* b : Textbox1)
        field = field || inBox(b);
    for (platform::ValueBox2* b : Textbox5)
        field = field || inBox(b);
    if (field && keyAscii == 13) {
        keyAscii = 0;
        focusNextField();
    }
    FileSaved() = 0;
}

// The letters of the section stand outside it, each with the room its text
// needs: h on the right, b below.
void Form1::placeSketchLetters()
{
    const QRect r = Shape1->geometry();
    const QSize h = SketchHeightLabel->sizeHint(), b = SketchWidthLabel->sizeHint();
    SketchHeightLabel->setGeometry(r.right() + 2, r.center().y() - h.height() / 2, h.width(), h.height());
    SketchWidthLabel->setGeometry(r.center().x() - b.width() / 2, r.bottom() + 1, b.width(), b.height());
}

void Form1::Form_Resize()
{
    relayout_.Resize();
    endToolbarShortOfRightEdge(375);
    platform::setTwipsGeometry(Shape1, platform::twipsLeft(Shape1), platform::twipsTop(Shape1),
        platform::twipsWidth(Shape1), 375);
    placeSketchLetters();
    // The section fields and gamma M go back to their places across; their
    // widths follow the window.
    const double sectionLefts[4] = {735, 2520, 40, 4200};
    for (std::size_t i = 0; i < 4; ++i)
        platform::setTwipsGeometry(Textbox5[i], sectionLefts[i], platform::twipsTop(Textbox5[i]),
            platform::twipsWidth(Textbox5[i]), platform::twipsHeight(Textbox5[i]));
    platform::setTwipsGeometry(TextBox2[4], platform::twipsLeft(TextBox2[5]) + 800, platform::twipsTop(TextBox2[4]),
        platform::twipsWidth(TextBox2[4]), platform::twipsHeight(TextBox2[4]));
    platform::setTwipsGeometry(GammaLabel, 480, platform::twipsTop(GammaLabel), platform::twipsWidth(GammaLabel),
        platform::twipsHeight(GammaLabel));
    platform::setTwipsGeometry(GammaIndexLabel, 600, platform::twipsTop(GammaIndexLabel),
        platform::twipsWidth(GammaIndexLabel), platform::twipsHeight(GammaIndexLabel));
    const double width = platform::twipsWidth(Tabelle1);
    Tabelle1->setColWidth(Cell(1), float(width - 640));
    if (model().in.SpanCount > 0)
        fillSpanTable();
    SelectedSpanRow = 0;
    drawCurrent();
}

// --- span table and inputs ------------------------------------------------------

void Form1::setUpSpanTable(bool twoRows)
{
    setUpSpanColumn(3380, twoRows);
}

void Form1::fillSpanTable()
{
    Tabelle1->Refresh();
    const Position& p = model().in;
    for (int i = 1; i <= p.SpanCount; ++i) {
        Tabelle1->AddRow();
        Tabelle1->setValue(Cell(i), Cell(1), Cell(p.SpanLength.inRange(i) ? double(p.SpanLength(i)) : 2.5));
    }
}

void Form1::Tabelle1_ClickRow()
{
    SelectedSpanRow = Tabelle1->SelRow();
}

void Form1::Tabelle1_GotFocus()
{
    PreviousSpanLengths.fill(0);
    const int rows = std::min(Tabelle1->Rows(), kMaxSpans);
    for (int i = 1; i <= rows; ++i)
        PreviousSpanLengths[std::size_t(i)] = float(Tabelle1->Value(Cell(i), Cell(1)).num());
}

void Form1::Tabelle1_OnStartEditing()
{
    Tabelle1_GotFocus();
    FileSaved() = 0;
}

void Form1::Tabelle1_OnEndEditing()
{
    platform::doEvents();
    int changed = 0;
    const int rows = std::min(Tabelle1->Rows(), kMaxSpans);
    for (int i = 1; i <= rows; ++i) {
        const float v = float(Tabelle1->Value(Cell(i), Cell(1)).num());
        if (v != PreviousSpanLengths[std::size_t(i)])
            ++changed;
        PreviousSpanLengths[std::size_t(i)] = v;
    }
    if (changed == 0)
        return;
    Ruecksetzen();
    if (InputLoading != -1)
        Zuweisen();
}

void Form1::Textbox1_GotFocus()
{
    for (int i = 0; i < 4; ++i)
        PreviousInputValues[std::size_t(i + 1)] = float(Textbox1[std::size_t(i)]->value());
}

void Form1::Textbox1_LostFocus(int index)
{
    if (InputLoading == -1)
        return;
    if (index == 3) {
        // A file's count of 0 or below leaves the table without rows.
        const int n = std::min(int(std::lround(Textbox1[3]->value())), kMaxSpans);
        for (int r = Tabelle1->Rows() + 1; r <= n; ++r) {
            Tabelle1->AddRow();
            Tabelle1->setValue(Cell(r), Cell(1), Cell(2.5));
        }
        for (int r = Tabelle1->Rows(); r > std::max(n, 0); --r)
            Tabelle1->RemoveRow(Cell(r));
    }
    bool changed = false;
    for (int i = 0; i < 4; ++i)
        changed = changed || float(Textbox1[std::size_t(i)]->value()) != PreviousInputValues[std::size_t(i + 1)];
    if (changed) {
        Ruecksetzen();
        Zuweisen();
    }
}

void Form1::clawDepthCorrection()
{
    if (TextBox2[0]->value() >= Textbox5[1]->value())
        TextBox2[0]->setValue(Textbox5[1]->value() / 4);
}

void Form1::TextBox2_GotFocus()
{
    PreviousInputValues[5] = float(TextBox2[0]->value());
}

void Form1::TextBox2_LostFocus()
{
    clawDepthCorrection();
    if (InputLoading == -1)
        return;
    Ruecksetzen();
    Zuweisen();
}

void Form1::Textbox5_GotFocus()
{
    for (int i = 0; i < 4; ++i)
        PreviousInputValues[std::size_t(i + 6)] = float(Textbox5[std::size_t(i)]->value());
}

void Form1::Textbox5_LostFocus()
{
    clawDepthCorrection();
    // The rafter spacing is never smaller than the section width.
    if (Textbox5[3]->value() < Textbox5[0]->value())
        Textbox5[3]->setValue(Textbox5[0]->value());
    if (InputLoading == -1)
        return;
    bool changed = false;
    for (int i = 0; i < 4; ++i)
        changed = changed || float(Textbox5[std::size_t(i)]->value()) != PreviousInputValues[std::size_t(i + 6)];
    if (changed) {
        Ruecksetzen();
        Zuweisen();
    }
}

// --- material choice ---------------------------------------------------------------

void Form1::showMaterialValues(int userMaterial)
{
    const MaterialValues v = userMaterialValues(
        model().userMaterials, userMaterial,
        {TextBox2[1]->value(), TextBox2[2]->value(), TextBox2[3]->value(), TextBox2[5]->value(), TextBox2[7]->value()});
    TextBox2[1]->setValue(v.fmk);
    TextBox2[2]->setValue(v.ft0k);
    TextBox2[3]->setValue(v.fc0k);
    TextBox2[5]->setValue(v.e0mean);
    TextBox2[7]->setValue(v.gmean);
}

void Form1::MaterialBox_Click()
{
    const int k = MaterialBox->ListIndex();
    const bool other = k == common::kOtherTimberMaterial - 1;
    for (int i : kStrengthBoxes) {
        TextBox2[std::size_t(i)]->setInputenabled(other);
        TextBox2[std::size_t(i)]->setEnabled(other);
    }
    ComboMat->setEnabled(other);
    if (k >= 0 && !other) {
        const MaterialValues v = builtInMaterial(k + 1);
        TextBox2[1]->setValue(v.fmk);
        TextBox2[2]->setValue(v.ft0k);
        TextBox2[3]->setValue(v.fc0k);
        TextBox2[5]->setValue(v.e0mean);
        TextBox2[7]->setValue(v.gmean);
    } else if (other) {
        showMaterialValues(userMaterialRow(model().in));
    }
    Ruecksetzen();
    FileSaved() = 0;
}

void Form1::ComboMat_Click()
{
    if (InputLoading != -1) {
        model().in.UserMaterialIndex = common::Cell(double(ComboMat->ListIndex() + 1));
        // A user material stays out of the boxes while a built-in timber is
        // chosen: the manager's return selects the list's first entry under
        // any material, and its strengths would be designed under that name.
        const int chosen = MaterialBox->ListIndex();
        if (chosen < 0 || chosen >= common::kOtherTimberMaterial - 1)
            showMaterialValues(userMaterialRow(model().in));
        Zuweisen();
        Ruecksetzen();
    }
    FileSaved() = 0;
}

void Form1::ComProfile_Click()
{
    Ruecksetzen();
    Zuweisen();
    common::TimberMaterialDialogOptions o;
    // Its resize does nothing: it is not kept above other windows.
    o.topmost = false;
    o.returned = [this] {
        ComboMat->Clear();
        for (const common::UserMaterial& u : model().userMaterials.materials)
            ComboMat->AddItem(u.name());
        ComboMat->setListIndex(0);
    };
    dialog_ = common::showTimberMaterialDialog(this, model().userMaterials, o);
    Zuweisen();
    FileSaved() = 0;
}

// --- reading, resetting, calculating ------------------------------------------------

MainInputs Form1::mainInputs() const
{
    MainInputs in;
    in.SectionWidth = Textbox5[0]->value();
    in.SectionHeight = Textbox5[1]->value();
    in.MaterialListIndex = MaterialBox->ListIndex();
    in.SectionCount = Textbox5[2]->value();
    in.InfluenceWidth = Textbox5[3]->value();
    in.BuildingLength = TextBox2[6]->value();
    in.Fmk = TextBox2[1]->value();
    in.Ft0k = TextBox2[2]->value();
    in.Fc0k = TextBox2[3]->value();
    in.GammaM = TextBox2[4]->value();
    in.E0Mean = TextBox2[5]->value();
    in.GMean = TextBox2[7]->value();
    in.SpanCount = Textbox1[3]->value();
    in.SpanLengths.clear();
    for (int i = 1; i <= Tabelle1->Rows(); ++i)
        in.SpanLengths.push_back(Tabelle1->Value(Cell(i), Cell(1)).num());
    in.CantileverLeft = Textbox1[0]->value();
    in.CantileverRight = Textbox1[1]->value();
    in.RoofPitch = Textbox1[2]->value();
    in.ClawDepth = TextBox2[0]->value();
    return in;
}

void Form1::Zuweisen()
{
    ReadMainInputs(model(), mainInputs(), *steps_);
    drawCurrent();
}

void Form1::Ruecksetzen()
{
    showLabels(resetLabels());
    model().AnalysisValid = false;
}

void Form1::RunCalculation()
{
    Ruecksetzen();
    const RunEnd end = runCalculation(model(), *services_);
    if (end == RunEnd::Unstable) {
        MsgBox(kUnstableMessage, platform::vbOKOnly | platform::vbExclamation);
        Ruecksetzen();
        return;
    }
    if (end == RunEnd::Calculated)
        showLabels(resultLabels(model()));
}

void Form1::ComStartCalc_Click()
{
    Zuweisen();
    if (!model().AnalysisValid)
        RunCalculation();
}

void Form1::drawCurrent(bool zoomStep)
{
    if (state_.CurrentGraphic == 2)
        Zeichnen2();
    else
        Zeichnen1(zoomStep);
}

namespace {

GraphicView viewOf(const ContrafterState& s)
{
    GraphicView v;
    v.CurrentGraphic = s.CurrentGraphic;
    v.GraphicDrawn = s.GraphicDrawn;
    v.GraphicValuesOn = s.GraphicValuesOn;
    v.ZoomFactor = s.ZoomFactor;
    v.ZoomScale = s.ZoomScale;
    return v;
}

// The drawing only reads the zoom factor: 0 stays the mark of no zoom.
void keepView(ContrafterState& s, const GraphicView& v)
{
    s.CurrentGraphic = v.CurrentGraphic;
    s.GraphicDrawn = v.GraphicDrawn;
    s.ZoomScale = v.ZoomScale;
}

} // namespace

void Form1::Zeichnen1(bool zoomStep)
{
    GraphicView v = viewOf(state_);
    contrafter::Zeichnen1(*Picture1, model(), v, zoomStep);
    keepView(state_, v);
    Picture1->setMousePointer(platform::vbCustom);
}

void Form1::Zeichnen2()
{
    GraphicView v = viewOf(state_);
    contrafter::Zeichnen2(*Picture1, model(), v);
    keepView(state_, v);
    Picture1->setMousePointer(platform::vbCustom);
}

// --- zoom --------------------------------------------------------------------------

void Form1::zoomClick(bool onCanvas)
{
    if (onCanvas) {
        platform::doEvents();
        statusBar()->setPanelText(2, QString());
    }
    if (roof::zoomStepOnClick(zoomFrame(), ZoomClickCount, state_.ZoomFactor, state_.GraphicDrawn, onCanvas,
                              state_.ZoomFactor))
        drawCurrent(true);
}

void Form1::resetZoom()
{
    Picture1->Cls();
    roof::resetZoom(zoomFrame(), ZoomClickCount, state_.ZoomFactor, state_.ZoomScale);
    drawCurrent();
}

// --- dialogs ----------------------------------------------------------------------

void Form1::Command1_Click()
{
    Zuweisen();
    showDialog(new HorizontalSupportsDialog(model(), [this] { Zuweisen(); }));
    Ruecksetzen();
    FileSaved() = 0;
}

void Form1::ComGLast_Click()
{
    Zuweisen();
    showDialog(new Form7(
        model(), [this] { Ruecksetzen(); }, [this] { Zuweisen(); }, [this] { FileSaved() = 0; }));
    FileSaved() = 0;
}

void Form1::ComZLast_Click()
{
    showDialog(new Form4(
        model(), [this] { Ruecksetzen(); }, [this] { Zuweisen(); }, [this] { FileSaved() = 0; }));
    FileSaved() = 0;
}

void Form1::ComBemOpt_Click()
{
    model().AnalysisValid = false;
    showDialog(new DesignParametersDialog(model(), [this] { Ruecksetzen(); }, [this] { FileSaved() = 0; }));
    FileSaved() = 0;
}

void Form1::showSystemGraphicWindow()
{
    const int graphic = state_.CurrentGraphic == 2 ? 2 : 1;
    showDialog(new SystemLoadGraphicWindow(
        model(), graphic, state_.GraphicValuesOn, state_.ZoomScale, Picture1->BackColor()));
}

void Form1::startPrintJob(int code)
{
    // 1 the force graphic, 10 one member's forces, 11 all members'.
    if (code == 1 && forceGraphics_)
        static_cast<ForceGraphicsWindow*>(forceGraphics_.data())->Druck();
    else if ((code == 10 || code == 11) && memberForces_)
        static_cast<MemberForcesWindow*>(memberForces_.data())->startPrint(code);
}

void Form1::Toolbar1_ButtonClick(int index)
{
    Picture1->setMousePointer(platform::vbHourglass);
    platform::setMousePointer(toolbar(), 11);
    struct Pointers {
        Form1* f;
        ~Pointers()
        {
            platform::setMousePointer(f->toolbar(), 1);
            f->Picture1->setMousePointer(platform::vbCustom);
        }
    } restore{this};
    // New, open and close may ask and show the file dialog: not under the hourglass.
    if (index == 1 || index == 2 || index == 12)
        Picture1->setMousePointer(platform::vbArrow);
    if (common::suiteToolbarClick(index, suiteCommands()))
        return;
    switch (index) {
    case 14:
        if (resultAccess())
            showDialog(new ResultViewDialog(
                model(), [this](platform::RichTextBox& box) { BuildResultView(box, state_); },
                [this](int graphic) {
                    // The main window's drawing as it is zoomed now.
                    if (graphic == 2)
                        Zeichnen2();
                    else
                        Zeichnen1();
                    return Picture1->Image();
                }));
        break;
    case 16:
        if (resultAccess())
            openForceGraphics<ForceGraphicsWindow>(state_.forceGraphics);
        break;
    case 18:
        if (resultAccess())
            showDialog(new ResultsListWindow(model(), [this](QWidget* list) {
                auto* w = new MemberForcesWindow(model(), *this);
                w->setDeleteOnUnload(true);
                memberForces_ = w;
                w->open(list);
            }));
        break;
    case 20:
        if (resultAccess())
            showDialog(new PrintDialog(state_, *this));
        break;
    case 22: Zeichnen1(); break;
    case 23: Zeichnen2(); break;
    case 25:
        state_.GraphicValuesOn = 0;
        drawCurrent();
        break;
    case 26:
        state_.GraphicValuesOn = 1;
        drawCurrent();
        break;
    case 27: resetZoom(); break;
    case 28: showSystemGraphicWindow(); break;
    case 30: {
        // The screenshot dialog here has no title of its own.
        common::SavePictureRequest r = common::screenshotRequest();
        r.title.clear();
        common::SavePictureWithDialog(CmDialog2, *Picture1, r);
        break;
    }
    case 32:
        Zuweisen();
        if (!model().AnalysisValid)
            RunCalculation();
        // This one window opens over the main window, wherever that stands.
        showDialog(new LoadGraphicWindow(model()), this);
        break;
    default: break;
    }
}

// --- data file ----------------------------------------------------------------------

void Form1::openDataFile(const QString& path)
{
    state_.suite.project.CurrentFileName = Cell(path);
    LoadDataFile();
}

void Form1::setNewPositionControls()
{
    Textbox1[0]->setValue(0.8);
    Textbox1[1]->setValue(0);
    Textbox1[2]->setValue(35);
    Textbox1[3]->setValue(2);
    TextBox2[0]->setValue(3);
    TextBox2[1]->setValue(24);
    TextBox2[2]->setValue(14);
    TextBox2[3]->setValue(21);
    TextBox2[4]->setValue(1.3);
    TextBox2[5]->setValue(11000);
    TextBox2[6]->setValue(10);
    TextBox2[7]->setValue(690);
    Textbox5[0]->setValue(8);
    Textbox5[1]->setValue(16);
    Textbox5[2]->setValue(1);
    Textbox5[3]->setValue(67);
    for (int i : kStrengthBoxes) {
        TextBox2[std::size_t(i)]->setInputenabled(false);
        TextBox2[std::size_t(i)]->setEnabled(false);
    }
}

void Form1::setControlsFromModel()
{
    // The file's own material values: the list's handler below overwrites them.
    const Position p = model().in;
    SelectedSpanRow = 0;
    fillSpanTable();
    Textbox1[0]->setValue(p.CantileverLeft);
    Textbox1[1]->setValue(p.CantileverRight);
    Textbox1[2]->setValue(p.RoofPitch);
    Textbox1[3]->setValue(p.SpanCount);
    TextBox2[0]->setValue(p.ClawDepth);
    TextBox2[6]->setValue(p.BuildingLength);
    Textbox5[0]->setValue(p.SectionWidth);
    Textbox5[1]->setValue(p.SectionHeight);
    Textbox5[2]->setValue(p.SectionCount);
    Textbox5[3]->setValue(p.InfluenceWidth);
    MaterialBox->setListIndex(p.MaterialIndex - 1);
    // The list takes the entry of the index less one, rounded half to even;
    // at a half that can be another row than the design and the printout
    // take, which round the index itself.
    // A text sets no entry: the list stays as it stands; one that spells a
    // number beyond 16 bits names no entry either.
    if (double index = 0; p.UserMaterialIndex.toNumber(index) && userMaterialIndexFits(index))
        ComboMat->setListIndex(int(platform::roundHalfEven(index - 1)));
    model().in.UserMaterialIndex = p.UserMaterialIndex;
    TextBox2[1]->setValue(p.Fmk);
    TextBox2[2]->setValue(p.Ft0k);
    TextBox2[3]->setValue(p.Fc0k);
    TextBox2[4]->setValue(p.GammaM);
    TextBox2[5]->setValue(p.E0Mean);
    TextBox2[7]->setValue(p.GMean);
}

void Form1::drawLoadedPosition()
{
    Picture1->Cls();
    drawCurrent();
}

void Form1::resetNewPositionInputs()
{
    setUpSpanTable(true);
    PreviousSpanLengths.fill(0);
    PreviousInputValues.fill(0);
    // The values that no data file holds stay as they are for a new one.
    const Position before = model().in;
    setNewPosition(model());
    Position& p = model().in;
    p.SnowOverhangReduced = before.SnowOverhangReduced;
    p.LeeUnderwindSuction = before.LeeUnderwindSuction;
    p.FinishOnRightCantilever = before.FinishOnRightCantilever;
    p.ShearIncrease = before.ShearIncrease;
    p.PurlinWidth = before.PurlinWidth;
    setNewPositionControls();
    model().AnalysisValid = false;
}

// --- file commands ------------------------------------------------------------------

void Form1::mnuFClose_Click()
{
    PendingFileCommand = QStringLiteral("E");
    AskToSaveChanges();
    if (PendingFileCommand != QLatin1String("E"))
        return;
    // The end question follows; the save question was asked already.
    saveAsked_ = true;
    unload(platform::vbFormCode);
    saveAsked_ = false;
}

} // namespace contrafter

template class roof::RoofMainWindow<contrafter::Form1>;
