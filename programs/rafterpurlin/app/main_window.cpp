#include "programs/rafterpurlin/app/main_window.h"

#include "programs/rafterpurlin/analysis/calculation.h"
#include "programs/rafterpurlin/analysis/beam_model.h"
#include "programs/rafterpurlin/model/data_file.h"
#include "programs/rafterpurlin/analysis/input_transfer.h"
#include "programs/rafterpurlin/print/print_dialog.h"
#include "programs/rafterpurlin/print/result_view.h"
#include "programs/rafterpurlin/design/purlin_stages.h"
#include "programs/rafterpurlin/app/design_dialogs.h"
#include "programs/rafterpurlin/app/hinge_design_dialog.h"
#include "programs/rafterpurlin/app/hinge_positions_dialog.h"
#include "programs/rafterpurlin/app/base_loads_dialog.h"
#include "programs/rafterpurlin/analysis/roof_loads.h"
#include "programs/rafterpurlin/graphics/state.h"
#include "programs/rafterpurlin/graphics/main_graphics.h"
#include "programs/rafterpurlin/graphics/force_graphics_window.h"
#include "programs/rafterpurlin/graphics/results_list_window.h"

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
#include "platform/ui/button_face.h"
#include "platform/ui/canvas_fonts.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/qt_color.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <cmath>
#include <numbers>
#include <vector>

namespace rafterpurlin {

using common::Cell;
using platform::MsgBox;

namespace {

// The fixed sketch beside the dimension boxes: a sloped rafter line with the
// purlin's section standing square on it. Drawn in twips from the frame's
// corner at one scale whatever the frame's size, so that it stays with its
// labels b, h and α, which stand at fixed places (Form1::placeSketchLabels).
class SectionSketch : public QFrame {
public:
    explicit SectionSketch(QWidget* parent) : QFrame(parent)
    {
        setObjectName(QStringLiteral("SectionSketch"));
        setFrameShape(QFrame::Box);
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QFrame::paintEvent(e);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(1.0 / platform::kTwipsPerPixel, 1.0 / platform::kTwipsPerPixel);
        const double pitch = 25 * std::numbers::pi / 180; // a picture only
        const double c = std::cos(pitch), s = std::sin(pitch);
        // The section's foot on the rafter, where the horizontal meets it.
        const QPointF foot(1135, 957), vertex(foot.x() - (1330 - foot.y()) * c / s, 1330);
        p.setPen(QPen(Qt::black, 20));
        p.drawLine(vertex - QPointF(150 * c, -150 * s), foot + QPointF(760 * c, -760 * s));
        p.setPen(QPen(Qt::black, 12, Qt::DashLine));
        p.drawLine(vertex, QPointF(1850, vertex.y()));
        // The pitch arc, α beside it.
        const double r = 1050;
        p.setPen(QPen(Qt::black, 12));
        p.drawArc(QRectF(vertex.x() - r, vertex.y() - r, 2 * r, 2 * r), 0, int(25 * 16));
        // The section b × h, square on the rafter.
        p.translate(foot);
        p.rotate(-25);
        p.setPen(QPen(Qt::black, 20));
        p.setBrush(QColor(222, 184, 135));
        p.drawRect(QRectF(-210, -592, 420, 592));
    }
};

const QString kError = QStringLiteral(" Fehler");

template <class F>
void guarded(F&& f)
{
    common::guarded(std::forward<F>(f), kError);
}

// The six strength boxes of the material choice, by box index.
constexpr int kStrengthBoxes[6] = {0, 1, 2, 3, 5, 8};

using roof::BoxSpec;
using roof::frame;
using roof::makeBox;

const BoxSpec kTextbox1[3] = {
    {"Kragarm links =", "m", kCantileverBox.min, kCantileverBox.max, "0.00", 7},
    {"Kragarm rechts =", "m", kCantileverBox.min, kCantileverBox.max, "0.00", 7},
    {"Dachneigung =", "°", kRoofPitchBox.min, kRoofPitchBox.max, "0.0", 4},
};

const BoxSpec kTextBox2[9] = {
    {"fc,0,k =", "N/mm² (Druck parallel)", kStrengthBox.min, kStrengthBox.max, "", 7},
    {"fm,k =", "N/mm² (Biegung)", kStrengthBox.min, kStrengthBox.max, "", 7},
    {"fv,k =", "N/mm² (Schub)", kStrengthBox.min, kStrengthBox.max, "", 7},
    {"fc,90,k =", "N/mm² (Druck rechtw.)", kStrengthBox.min, kStrengthBox.max, "", 7},
    {"=", "[-]", kStrengthBox.min, kStrengthBox.max, "", 7},
    {"E0,mean =", "N/mm²", kStiffnessBox.min, kStiffnessBox.max, "0.0", 9},
    {"Gebäudetiefe d =", "m", kBuildingDepthBox.min, kBuildingDepthBox.max, "0.0", 7},
    {"", "", 0, 0, "", 0},
    {"ft,90,k =", "N/mm² (Zug rechtw.)", kStrengthBox.min, kStrengthBox.max, "", 7},
};

const BoxSpec kTextbox5[4] = {
    {"b / h =", "/", kSectionWidthBox.min, kSectionWidthBox.max, "0.0", 0},
    {"", "cm", kSectionHeightBox.min, kSectionHeightBox.max, "0.0", 0},
    {"", "", 0, 0, "", 0},
    {"Einflussbreite e =", "cm", kInfluenceWidthBox.min, kInfluenceWidthBox.max, "0.0", 7},
};



// "Berechnung läuft ...": shown while the calculation runs.
class WaitWindow : public QWidget {
public:
    WaitWindow()
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    {
        setAttribute(Qt::WA_ShowWithoutActivating);
        platform::setTwipsSize(this, 8175, 735);
        auto* b = new QPushButton(QStringLiteral("Berechnung läuft ..."), this);
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(20.25);
        f.setBold(true);
        f.setItalic(true);
        b->setFont(f);
        b->setGeometry(rect());
        setEnabled(false);
    }
};

// The canvas pointer: a magnifying glass, as a click zooms.
QPixmap magnifier()
{
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::black, 2));
    g.drawEllipse(QRectF(3, 3, 16, 16));
    g.setPen(QPen(Qt::black, 4));
    g.drawLine(QPointF(17, 17), QPointF(28, 28));
    return p;
}

// One stroke of a drawn line in the window text colour, below the controls
// that it meets.
QFrame* bracketLine(QWidget* parent)
{
    auto* l = new QFrame(parent);
    l->setFrameShape(QFrame::NoFrame);
    platform::fillWithOwnColour(*l, platform::toQColor(platform::QBColor(0)));
    l->lower();
    return l;
}

} // namespace

Form1::Form1(RafterpurlinState& state)
    : platform::MainForm(nullptr)
    , roof::RoofMainWindow<Form1>(QStringLiteral("rafterpurlin"))
    , roof::WindowControls(this)
    , state_(state)
    , stages_(std::make_unique<PurlinStages>())
    , services_(stages_.get())
{
    buildMainWindow();
}

Form1::~Form1()
{
    releaseWindow({});
}

Model& Form1::model()
{
    return state_.model;
}

void Form1::buildMenu()
{
    const common::SuiteCommands c = suiteCommands();
    common::ProgramFrame f = common::suiteFrame(this, c, [this](int i) { Toolbar1_ButtonClick(i); });
    f.menus.push_back(common::menuCommand(QStringLiteral("Standardeinstellungen"), [this] { mnuDefaults_Click(); }));
    using P = common::ToolPicture;
    const auto icon = [](P p) { return common::toolPicture(p); };
    const std::vector<common::ToolButton> more
        = {{14, QStringLiteral("Eingabewerte / Ergebnisse in RTF - Fenster"), icon(P::ResultView)},
           {16, QStringLiteral("Grafiken für Schnittgrößen aus einzelnen Lastfällen anzeigen"), icon(P::ForceGraphics)},
           {18, QStringLiteral("Ergebnisse einsehen"), icon(P::Results)},
           {20, QStringLiteral("Ausdruck"), icon(P::Print)},
           {22, QStringLiteral("System und Lasten grafisch darstellen"), icon(P::SystemLoads)},
           {23, QStringLiteral("Myd - Linie "), icon(P::MomentLineY)},
           {24, QStringLiteral("Mzd - Linie"), icon(P::MomentLineZ)},
           {25, QStringLiteral("Vzd - Linie"), icon(P::ShearLineZ)},
           {26, QStringLiteral("Vyd - Linie"), icon(P::ShearLineY)},
           {27, QStringLiteral("wz,fin - Linie"), icon(P::DeflectionLineZ)},
           {28, QStringLiteral("wy,fin - Linie"), icon(P::DeflectionLineY)},
           {30, QStringLiteral("Werte aus"), icon(P::ValuesOff), platform::tbrButtonGroup},
           {31, QStringLiteral("Werte ein"), icon(P::ValuesOn), platform::tbrButtonGroup},
           {32, QStringLiteral("Zoom in"), icon(P::ZoomReset)},
           {35, QStringLiteral("Grafik sichern"), icon(P::SaveGraphic)}};
    f.buttons.insert(f.buttons.end(), more.begin(), more.end());
    f.panels = {{7000, platform::sbrText, QStringLiteral("© 2011 Bramil Software"), true},
                {7000, platform::sbrText, QStringLiteral(" Raftune - DIN 1052 (2008)")}};
    common::buildProgramFrame(*this, f, common::guardedBy(kError));
    toolbar()->setTwipsHeight(390);
    // The bar stands 120 twips in; the resize gives it its width after.
    placeToolbar(120, 15015);
    // The bar's panels keep their widths and are cut at the window's edge,
    // so the window shrinks below their sum.
    statusBar()->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    toolbar()->setButtonValue(31, true);
}

void Form1::mnuDefaults_Click()
{
    showDialog(new DefaultValuesDialog(bindSiteValues(model(), [this] { FileSaved() = 0; }),
                                       platform::Context::instance().programFile(common::kSnowWindDefaultsFileName)));
    // The dialog's " Werte sichern" changes the site values of the position:
    // the results are no longer taken for them.
    Ruecksetzen();
    Zuweisen();
}

void Form1::buildWindow()
{
    QWidget* area = client();
    platform::setTwipsSize(area, 15255, 10020);
    // Held only until the window has taken its start size (Form_Load).
    area->setMinimumSize(area->size());

    Picture2 = new platform::PictureBox(area);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    platform::setTwipsGeometry(Picture2, 120, 90, 14775, 4455);
    Picture1 = new platform::PictureBox(Picture2);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setBackColor(platform::QBColor(15));
    platform::setTwipsGeometry(Picture1, 0, 0, 14775, 4455);
    Picture1->setMouseIcon(magnifier());
    Picture1->setMousePointer(platform::vbCustom);
    VScroll1 = new platform::ScrollBar(Qt::Vertical, area);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setSingleStep(100);
    VScroll1->setPageStep(100);
    platform::setTwipsGeometry(VScroll1, 14880, 90, 255, 4455);
    HScroll1 = new platform::ScrollBar(Qt::Horizontal, area);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setSingleStep(100);
    HScroll1->setPageStep(100);
    platform::setTwipsGeometry(HScroll1, 120, 4530, 14775, 255);
    for (auto signal : {&platform::ScrollBar::Change, &platform::ScrollBar::Scroll}) {
        connect(VScroll1, signal, this, [this] { Picture1->setTop(-VScroll1->Value()); });
        connect(HScroll1, signal, this, [this] { Picture1->setLeft(-HScroll1->Value()); });
    }
    connect(Picture1, &platform::PictureBox::Click, this, [this] { guarded([this] { Picture1_Click(); }); });
    connect(Picture2, &platform::PictureBox::Click, this, [this] { guarded([this] { Picture2_Click(); }); });

    // --- dimensions and loads ---
    QGroupBox* frame2 = frame(area, QStringLiteral("Abmessungen u. Belastung"), 120, 4890, 15015, 2250);
    Tabelle1 = new sheetbox::SheetBox2(frame2);
    Tabelle1->setObjectName(QStringLiteral("Tabelle1"));
    platform::setTwipsGeometry(Tabelle1, 120, 240, 2655, 1935);
    const char* rowTips[3] = {"Zeile hinzufügen", "Zeile entfernen", "alle Zeilen entfernen"};
    const common::ToolPicture rowIcons[3] = {common::ToolPicture::RowAdd, common::ToolPicture::RowDelete,
                                             common::ToolPicture::RowsClear};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(frame2);
        b->setToolTip(QString::fromUtf8(rowTips[i]));
        b->setIcon(common::toolPicture(rowIcons[i]));
        platform::setTwipsGeometry(b, 2880, 240 + 660 * i, 615, 615);
        Com1[std::size_t(i)] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { guarded([&] { Com1_Click(i); }); });
    }
    const double tops1[3] = {840, 1200, 480};
    for (int i = 0; i < 3; ++i) {
        Textbox1[std::size_t(i)] = makeBox(frame2, QStringLiteral("Textbox1_%1").arg(i), kTextbox1[i], 3720,
            tops1[i], 1650, 400);
        connect(Textbox1[std::size_t(i)], &platform::ValueBoxBase::gotFocus, this,
            [this] { guarded([&] { Textbox1_GotFocus(); }); });
        connect(Textbox1[std::size_t(i)], &platform::ValueBoxBase::lostFocus, this,
            [this] { guarded([&] { Textbox1_LostFocus(); }); });
    }
    TextBox2[6] = makeBox(frame2, QStringLiteral("TextBox2_6"), kTextBox2[6], 3720, 1680, 1650, 400);
    auto* sketch = new SectionSketch(frame2);
    platform::setTwipsGeometry(sketch, 6720, 160, 1935, 1960);
    const QFont labelFont = platform::screenFont({QStringLiteral("Arial"), 8.25, true});
    auto sketchLabel = [&](const char* name, const QString& text) {
        auto* l = new QLabel(text, sketch);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(labelFont);
        platform::setTwipsSize(l, 300, 240);
        return l;
    };
    Label5_0 = sketchLabel("Label5_0", QStringLiteral(" h"));
    Label5_2 = sketchLabel("Label5_2", QStringLiteral("b"));
    Label1_2 = sketchLabel("Label1_2", QString(QChar(0x03B1)));
    placeSketchLabels();
    Command1 = new QPushButton(QStringLiteral("Gelenke definieren"), frame2);
    platform::setTwipsGeometry(Command1, 9000, 240, 2775, 375);
    Command2 = new QPushButton(QStringLiteral("Auflagerbreiten definieren"), frame2);
    platform::setTwipsGeometry(Command2, 11880, 240, 2805, 375);
    Check7 = new platform::CheckBox(QStringLiteral("Randpfette (Pfette am Traufrand, parallel zur Traufe)"), frame2);
    platform::setTwipsGeometry(Check7, 9000, 720, 5775, 240);
    Check2 = new platform::CheckBox(QStringLiteral("bei Pultdach an hoher Traufe (ansonsten tiefe Traufe)"), frame2);
    platform::setTwipsGeometry(Check2, 9240, 960, 5220, 240);
    // The bracket from the edge purlin to its high-eaves option, behind both.
    Line5 = bracketLine(frame2);
    Line6 = bracketLine(frame2);
    Command4 = new QPushButton(QStringLiteral("?"), frame2);
    Command4->setToolTip(QStringLiteral("Info"));
    platform::setTwipsGeometry(Command4, 14040, 960, 255, 255);
    Check1 = new platform::CheckBox(QStringLiteral("Pfette in y-Richtung gehalten (z.B. durch Dachscheibe)"), frame2);
    platform::setTwipsGeometry(Check1, 9000, 1320, 5700, 240);
    ComGLast = new QPushButton(QStringLiteral("Belastungen / Dachparameter"), frame2);
    ComGLast->setToolTip(QStringLiteral("Grundlasten eingeben"));
    platform::setTwipsGeometry(ComGLast, 9000, 1680, 5775, 450);

    // --- material and design ---
    QGroupBox* frame6 = frame(area, QStringLiteral("Material und Bemessung"), 120, 7170, 15015, 2835);
    buildMaterialControls(frame6, 915);
    const int order[6] = {1, 2, 3, 0, 8, 5};
    for (int r = 0; r < 6; ++r) {
        const int i = order[r];
        TextBox2[std::size_t(i)] = makeBox(frame6, QStringLiteral("TextBox2_%1").arg(i), kTextBox2[i], 120,
            960 + 300 * r, 1000, 2300);
    }
    // The "?" overlaps the right end of the first box: it stays clickable.
    ComInfo3->raise();
    auto* frame8 = new QGroupBox(frame6);
    platform::setTwipsGeometry(frame8, 4440, 160, 10455, 540);
    for (int i : {0, 1, 3}) {
        const double left = i == 0 ? 135 : i == 1 ? 1920 : 3600;
        Textbox5[std::size_t(i)] = makeBox(frame8, QStringLiteral("Textbox5_%1").arg(i), kTextbox5[i], left, 180,
            i == 3 ? 1700 : i == 0 ? 800 : 0, i == 0 ? 150 : 300);
        connect(Textbox5[std::size_t(i)], &platform::ValueBoxBase::gotFocus, this,
            [this] { guarded([&] { Textbox5_GotFocus(); }); });
        connect(Textbox5[std::size_t(i)], &platform::ValueBoxBase::lostFocus, this,
            [this] { guarded([&] { Textbox5_LostFocus(); }); });
    }
    platform::setTwipsGeometry(Textbox5[3], 3600, 180, 3100, 285);
    Command5 = new QPushButton(QStringLiteral("?"), frame8);
    Command5->setToolTip(QStringLiteral("Info zur Einflussbreite"));
    platform::setTwipsGeometry(Command5, 6840, 195, 255, 255);
    auto* gamma = Label4 = new QLabel(QStringLiteral("γ"), frame8);
    QFont gf(QStringLiteral("Arial"));
    gf.setPointSizeF(14.25);
    gf.setBold(true);
    gamma->setFont(gf);
    platform::setTwipsGeometry(gamma, 7960, 60, 300, 420);
    Label5_1 = new QLabel(QStringLiteral(" M"), frame8);
    platform::setTwipsGeometry(Label5_1, 8080, 300, 300, 200);
    TextBox2[4] = makeBox(frame8, QStringLiteral("TextBox2_4"), kTextBox2[4], 8395, 180, 200, 400);
    for (QWidget* w : {static_cast<QWidget*>(Textbox5[0]), static_cast<QWidget*>(Textbox5[1]),
             static_cast<QWidget*>(Textbox5[3]), static_cast<QWidget*>(TextBox2[4])})
        pinned_.push_back({w, platform::twipsLeft(w)});
    for (int i : {0, 1, 2, 3, 4, 5, 6, 8})
        connect(TextBox2[std::size_t(i)], &platform::ValueBoxBase::lostFocus, this,
            [this] { guarded([&] { TextBox2_LostFocus(); }); });

    auto* frame4 = new QGroupBox(frame6);
    platform::setTwipsGeometry(frame4, 4440, 715, 10455, 2045);
    const int labelOrder[9] = {4, 1, 7, 3, 8, 0, 2, 5, 6};
    const double labelTops[9] = {140, 340, 560, 760, 980, 1200, 1395, 1590, 1785};
    for (int r = 0; r < 9; ++r) {
        auto* l = new QLabel(frame4);
        l->setObjectName(QStringLiteral("Label2_%1").arg(labelOrder[r]));
        l->setFont(platform::screenFont({QStringLiteral("Arial"), 8.25, true}));
        platform::setTwipsGeometry(l, 120, labelTops[r], 7600, 220);
        Label2[std::size_t(labelOrder[r])] = l;
    }
    Command6 = new QPushButton(QStringLiteral("Nachweis Gelenke"), frame4);
    platform::setTwipsGeometry(Command6, 7800, 240, 2565, 375);
    Command3 = new QPushButton(QStringLiteral("Nachweis Längsdruckkraft"), frame4);
    platform::setTwipsGeometry(Command3, 7800, 680, 2565, 375);
    ComBemOpt = new QPushButton(QStringLiteral("Bemessungsparameter"), frame4);
    platform::setTwipsGeometry(ComBemOpt, 7800, 1120, 2565, 375);
    ComStartCalc = new QPushButton(QStringLiteral("Bemessung starten"), frame4);
    platform::setTwipsGeometry(ComStartCalc, 7800, 1560, 2565, 375);

    auto click = [this](QPushButton* b, void (Form1::*f)()) {
        connect(b, &QPushButton::clicked, this, [this, f] { guarded([&] { (this->*f)(); }); });
    };
    click(Command1, &Form1::Command1_Click);
    click(Command2, &Form1::Command2_Click);
    click(Command3, &Form1::Command3_Click);
    click(Command6, &Form1::Command6_Click);
    click(ComBemOpt, &Form1::ComBemOpt_Click);
    click(ComGLast, &Form1::ComGLast_Click);
    click(ComStartCalc, &Form1::ComStartCalc_Click);
    click(ComProfile, &Form1::ComProfile_Click);
    const auto info = platform::vbOKOnly | platform::vbInformation;
    connect(Command5, &QPushButton::clicked, this, [info] {
        MsgBox(QStringLiteral("Werte sind in Dachneigung gemessen anzugeben. Immer die jeweilige Einflussbreite "
                              "eingeben, auch bei Randpfetten beachten! Hier ist meist der halbe Pfettenabstand zu "
                              "wählen!"),
            info, QStringLiteral(" Hinweis zur Einflussfläche"));
    });
    connect(ComInfo3, &QPushButton::clicked, this, [info] {
        MsgBox(QStringLiteral("Die Werte für die Festigkeiten sind charakteristische Werte!"), info,
            QStringLiteral(" Info"));
    });
    connect(Command4, &QPushButton::clicked, this, [info] {
        MsgBox(QStringLiteral("Für die Bemessung an der hohen Traufe wird der Wind unter 180° Anströmung angesetzt!")
                + QChar(10) + QStringLiteral("Auflagerreaktionen werden auch für Anströmung unter 0° und 90° ermittelt!"),
            info, QStringLiteral(" Info zur Randpfette bei Pultdächern"));
    });
    for (platform::CheckBox* c : {Check1, Check2, Check7})
        connect(c, &platform::CheckBox::Click, this, [this] { guarded([&] { Check_Click(); }); });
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
    markBoxes(TextBox2);
    markBoxes(Textbox5);
    for (int k = 0; Tabelle1->textEditor(k); ++k)
        markOnEdit(Tabelle1->textEditor(k)->field());
}

// --- start-up and closing ---------------------------------------------------------

void Form1::Form_Load()
{
    common::SuiteSettings& s = state_.suite;
    beginFormLoad();
    // From its start size on the window may be made smaller as well.
    client()->setMinimumSize(0, 0);
    Einstellungenladen();
    state_.ZoomFactor = 0;
    ZoomSteps = 0;
    startDataFiles(kDataFileFilter, QStringLiteral("rt3"));
    LoadingInputs = true;
    model().defaults =
        common::loadSnowWindDefaults(platform::Context::instance().programFile(common::kSnowWindDefaultsFileName));
    readPlaceLists();
    fillMaterialList();
    setUpSpanTable(true);
    Com1[1]->setEnabled(false);
    setNewPosition(model());
    model().in.ReservedValue = 0;
    setNewPositionControls();
    invalidate();
    Ruecksetzen();
    Zuweisen();
    LoadingInputs = false;
    s.project.PositionNumber = Cell(QStringLiteral("1"));
    s.project.ProjectDate = Cell(QString());
    FileSaved() = 1;
    HandedOverFileOpened = false;
    common::OpenHandedOverFile(*this);
    HandedOverFileOpened = HandedOverFileOpened || s.FileHandedOver;
    if (!HandedOverFileOpened)
        common::showProjectDataDialog(*this);
}

void Form1::Einstellungenladen()
{
    common::Einstellungenladen(*this);
}

void Form1::Form_QueryUnload(bool& cancel, int unloadMode)
{
    // Unsaved data are offered for saving before the end question.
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
    for (platform::ValueBox2* b : TextBox2)
        field = field || (b && focus && b->isAncestorOf(focus));
    for (platform::ValueBox2* b : Textbox1)
        field = field || (focus && b->isAncestorOf(focus));
    for (platform::ValueBox2* b : Textbox5)
        field = field || (b && focus && b->isAncestorOf(focus));
    if (field && keyAscii == 13) {
        keyAscii = 0;
        focusNextField();
    }
    FileSaved() = 0;
}

void Form1::Form_Resize()
{
    relayout_.Resize();
    endToolbarShortOfRightEdge(375);
    // What the proportional move must not shift.
    for (const Pinned& p : pinned_)
        platform::setTwipsPosition(p.widget, p.left, platform::twipsTop(p.widget));
    placeSketchLabels();
    const double factorLeft = platform::twipsLeft(TextBox2[4]);
    const double factorTop = platform::twipsTop(TextBox2[4]);
    platform::setTwipsPosition(Label4, factorLeft - 435, factorTop - 120);
    platform::setTwipsPosition(Label5_1, factorLeft - 315, factorTop + 120);
    // The table again, its column 640 twips narrower than the table.
    const double width = platform::twipsWidth(Tabelle1);
    Tabelle1->setColWidth(Cell(1), float(width - 640));
    if (model().in.SpanCount >= 1)
        fillSpanTable();
    SelectedSpanRow = 0;
    placeBracket();
    platform::setTwipsPosition(Command4, platform::twipsLeft(Command4), platform::twipsTop(Check2));
    // The picture keeps its drawing only at its size: the system again.
    Picture1->Move(0, 0, Picture2->Width(), Picture2->Height());
    Zeichnen(1);
}

void Form1::placeSketchLabels()
{
    platform::setTwipsPosition(Label5_0, 1200, 480);
    platform::setTwipsPosition(Label5_2, 840, 120);
    platform::setTwipsPosition(Label1_2, 1440, 1080);
}

void Form1::placeBracket()
{
    const double x = platform::twipsLeft(Check7) + 100;
    const double top = platform::twipsTop(Check7) + platform::twipsHeight(Check7) / 2;
    const double bottom = platform::twipsTop(Check2) + platform::twipsHeight(Check2) / 2;
    const double end = platform::twipsLeft(Check2) + 100;
    platform::setTwipsGeometry(Line5, x, top, platform::kTwipsPerPixel, std::max(bottom - top, 0.0));
    platform::setTwipsGeometry(Line6, x, bottom, std::max(end - x, 0.0), platform::kTwipsPerPixel);
}

// --- span table and inputs ------------------------------------------------------

void Form1::setUpSpanTable(bool startUp)
{
    // The width the resize handler gives the column: the table's less 640.
    setUpSpanColumn(startUp ? 2655 - 640 : 0, true);
}

void Form1::fillSpanTable()
{
    Tabelle1->Refresh();
    const Position& p = model().in;
    for (int i = 1; i <= p.SpanCount; ++i) {
        Tabelle1->AddRow();
        Tabelle1->setValue(Cell(i), Cell(1), Cell(p.SpanLength(i)));
    }
}

void Form1::Com1_Click(int index)
{
    Ruecksetzen();
    invalidate();
    switch (index) {
    case 0: {
        // The model holds 20 spans: no row beyond them, the inputs are
        // taken over all the same.
        if (Tabelle1->Rows() >= kMaxSpans) {
            Com1[0]->setEnabled(false);
            break;
        }
        Tabelle1->AddRow();
        const int rows = Tabelle1->Rows();
        const Cell length = rows >= 2 ? Tabelle1->Value(Cell(rows - 1), Cell(1)) : Cell(5.0);
        Tabelle1->setValue(Cell(rows), Cell(1), length);
        if (rows >= kMaxSpans)
            Com1[0]->setEnabled(false);
        break;
    }
    case 1:
        if (SelectedSpanRow == 0 || Tabelle1->Rows() < 2) {
            Com1[1]->setEnabled(false);
            return;
        }
        Tabelle1->RemoveRow(Cell(SelectedSpanRow));
        Com1[1]->setEnabled(false);
        Com1[0]->setEnabled(Tabelle1->Rows() < kMaxSpans);
        SelectedSpanRow = 0;
        break;
    case 2:
        if (MsgBox(QStringLiteral("Sollen wirklich alle Felder gelöscht werden ?"),
                platform::vbYesNo | platform::vbExclamation, QStringLiteral("Achtung")) != platform::vbYes)
            return;
        Tabelle1->Refresh();
        Tabelle1->AddRow();
        Tabelle1->setValue(Cell(1), Cell(1), Cell(5.0));
        Com1[0]->setEnabled(true);
        Com1[1]->setEnabled(false);
        break;
    default: return;
    }
    if (!LoadingInputs)
        Zuweisen();
}

void Form1::Tabelle1_ClickRow()
{
    SelectedSpanRow = Tabelle1->SelRow();
    Com1[1]->setEnabled(true);
}

void Form1::Tabelle1_GotFocus()
{
    SpanLengthSnapshot.fill(0);
    const int rows = std::min(Tabelle1->Rows(), kMaxSpans);
    for (int i = 1; i <= rows; ++i)
        SpanLengthSnapshot[std::size_t(i)] = Tabelle1->Value(Cell(i), Cell(1)).num();
}

void Form1::Tabelle1_OnStartEditing()
{
    Tabelle1_GotFocus();
    FileSaved() = 0;
}

void Form1::Tabelle1_OnEndEditing()
{
    // doEvents holds back only the press whose focus change ended the edit.
    platform::doEvents();
    int changed = 0;
    const int rows = std::min(Tabelle1->Rows(), kMaxSpans);
    for (int i = 1; i <= rows; ++i) {
        const double v = Tabelle1->Value(Cell(i), Cell(1)).num();
        if (v != SpanLengthSnapshot[std::size_t(i)])
            ++changed;
        SpanLengthSnapshot[std::size_t(i)] = v;
    }
    if (changed == 0)
        return;
    Ruecksetzen();
    invalidate();
    if (!LoadingInputs)
        Zuweisen();
}

void Form1::Tabelle1_LostFocus()
{
    Com1[0]->setEnabled(Tabelle1->Rows() < kMaxSpans);
}

void Form1::Textbox1_GotFocus()
{
    for (int i = 0; i < 3; ++i)
        InputSnapshot[std::size_t(i + 1)] = float(Textbox1[std::size_t(i)]->value());
}

void Form1::Textbox1_LostFocus()
{
    if (LoadingInputs)
        return;
    int changed = 0;
    for (int i = 0; i < 3; ++i)
        if (float(Textbox1[std::size_t(i)]->value()) != InputSnapshot[std::size_t(i + 1)])
            ++changed;
    if (changed) {
        Ruecksetzen();
        Zuweisen();
    }
}

void Form1::Textbox5_GotFocus()
{
    InputSnapshot[6] = float(Textbox5[0]->value());
    InputSnapshot[7] = float(Textbox5[1]->value());
    InputSnapshot[9] = float(Textbox5[3]->value());
}

void Form1::Textbox5_LostFocus()
{
    // The influence width is never smaller than the section width.
    if (Textbox5[3]->value() < Textbox5[0]->value())
        Textbox5[3]->setValue(Textbox5[0]->value());
    if (LoadingInputs)
        return;
    if (float(Textbox5[0]->value()) != InputSnapshot[6] || float(Textbox5[1]->value()) != InputSnapshot[7]
        || float(Textbox5[3]->value()) != InputSnapshot[9]) {
        Ruecksetzen();
        Zuweisen();
    }
}

void Form1::TextBox2_LostFocus()
{
    if (LoadingInputs)
        return;
    Ruecksetzen();
    Zuweisen();
}

void Form1::Check_Click()
{
    if (readingInputs_)
        return;
    Ruecksetzen();
    invalidate();
    if (!LoadingInputs)
        Zuweisen();
    FileSaved() = 0;
}

// --- material choice ---------------------------------------------------------------

void Form1::showMaterialValues(int userMaterial)
{
    if (!model().userMaterials.contains(userMaterial))
        return;
    const common::UserMaterial& u = model().userMaterials.at(userMaterial);
    auto put = [&](int box, int field, double fallback) {
        double v = 0;
        // A text that is no number leaves the box as it stands.
        if (!u.values[std::size_t(field)].toNumber(v))
            v = TextBox2[std::size_t(box)]->value();
        TextBox2[std::size_t(box)]->setValue(v == 0 ? fallback : v);
    };
    put(0, common::UserMaterial::Fc0k, 21);
    put(1, common::UserMaterial::Fmk, 24);
    put(2, common::UserMaterial::Fvk, 3.0);
    put(3, common::UserMaterial::Fc90k, 2.5);
    put(5, common::UserMaterial::E0mean, 10000);
    put(8, common::UserMaterial::Ft90k, 0.4);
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
    ComProfile->setEnabled(other);
    if (k >= 0 && !other) {
        const common::TimberStrengths s = common::timberClassStrengths(k + 1);
        TextBox2[0]->setValue(s.fc0k);
        TextBox2[1]->setValue(s.fmk);
        TextBox2[2]->setValue(s.fvk);
        TextBox2[3]->setValue(s.fc90k);
        TextBox2[5]->setValue(s.e0mean);
        TextBox2[8]->setValue(s.ft90k);
    } else if (other) {
        showMaterialValues(model().in.UserMaterialIndex);
    }
    Ruecksetzen();
    Zuweisen();
    FileSaved() = 0;
}

void Form1::ComboMat_Click()
{
    if (LoadingInputs) {
        FileSaved() = 0;
        return;
    }
    model().in.UserMaterialIndex = Int16(ComboMat->ListIndex() + 1);
    showMaterialValues(model().in.UserMaterialIndex);
    Zuweisen();
    Ruecksetzen();
    FileSaved() = 0;
}

void Form1::fillUserMaterialList()
{
    ComboMat->Clear();
    for (const common::UserMaterial& m : model().userMaterials.materials)
        ComboMat->AddItem(m.name());
    ComboMat->setListIndex(0);
}

void Form1::ComProfile_Click()
{
    Ruecksetzen();
    Zuweisen();
    common::TimberMaterialDialogOptions o;
    // Its resize does nothing: it is not kept above other windows.
    o.topmost = false;
    // The manager's list starts at its first material, so does ours.
    o.returned = [this] { fillUserMaterialList(); };
    dialog_ = common::showTimberMaterialDialog(this, model().userMaterials, o);
    Zuweisen();
    FileSaved() = 0;
}

// --- reading, resetting, calculating ------------------------------------------------

void Form1::ReadMainInputs()
{
    Model& m = model();
    Position& p = m.in;
    p.SectionWidth = float(Textbox5[0]->value());
    p.SectionHeight = float(Textbox5[1]->value());
    p.MaterialIndex = Int16(MaterialBox->ListIndex() + 1);
    p.InfluenceWidth = Textbox5[3]->value();
    p.BuildingDepth = float(TextBox2[6]->value());
    p.Fc0k = TextBox2[0]->value();
    p.Fmk = TextBox2[1]->value();
    p.Fvk = TextBox2[2]->value();
    p.Fc90k = TextBox2[3]->value();
    p.Ft90k = TextBox2[8]->value();
    p.E0Mean = TextBox2[5]->value();
    p.GammaM = float(TextBox2[4]->value());
    const int rows = Tabelle1->Rows();
    p.SpanCount = Int16(std::min(rows, kMaxSpans));
    // Fresh entries, so that no span of a longer grid outlives its row.
    p.SpanLength.redim(common::Bounds{1, kMaxSpans});
    for (int i = 1; i <= p.SpanCount; ++i)
        p.SpanLength(i) = Tabelle1->Value(Cell(i), Cell(1)).num();
    p.CantileverLeft = Textbox1[0]->value();
    p.CantileverRight = float(Textbox1[1]->value());
    p.RoofPitch = Textbox1[2]->value();
    m.FlatRoof = !(p.RoofPitch >= kFlatRoofPitch);
    p.HeldInY = Check1->Value() == 1 ? -1 : 0;
    p.HighEaves = Check2->Value() == 1 ? 1 : 2;
    p.EdgePurlin = Check7->Value() == 1 ? -1 : 0;
    const bool highEavesPossible = Check7->Value() == 1 && p.RoofForm == 3 && !m.FlatRoof;
    Check2->setEnabled(highEavesPossible);
    if (!highEavesPossible && Check2->Value() != 0) {
        readingInputs_ = true;
        Check2->setValue(0);
        readingInputs_ = false;
        p.HighEaves = 2;
    }
    deriveMaterialValues(m);
    Command6->setEnabled(p.HingeCount != 0);
    for (const InputNote& note : checkBucklingField(m))
        MsgBox(note.text, platform::vbOKOnly | platform::vbCritical, note.title);
    // The order is binding: the model, then the loads, then the load cases.
    pickRoofCpe(m);
    BuildBeamModel(m);
    computeRoofLoads(m);
    buildLoadCasesFromLoads(m);
}

void Form1::Zuweisen()
{
    ReadMainInputs();
    Zeichnen(1);
}

void Form1::invalidate()
{
    model().AnalysisValid = false;
    model().DesignValid = false;
}

void Form1::Ruecksetzen()
{
    showLabels(resetLabels());
    invalidate();
}

void Form1::RunCalculation()
{
    platform::doEvents();
    auto wait = std::make_unique<WaitWindow>();
    wait->move(wait->screen()->geometry().center() - wait->rect().center());
    wait->show();
    platform::doEvents();
    Ruecksetzen();
    const RunOutcome out = runCalculation(model(), *services_);
    // The solver's word comes while the calculation still shows as running.
    if (out.unstable)
        MsgBox(kUnstableMessage, platform::vbOKOnly | platform::vbExclamation);
    wait.reset();
    setEnabled(true);
    switch (out.stop) {
    case RunStop::None: showLabels(resultLabels(model())); return;
    case RunStop::NotComputed:
    case RunStop::Unstable: Ruecksetzen(); return;
    default:
        MsgBox(runStopMessage(out.stop), platform::vbOKOnly | platform::vbCritical, kError);
        Ruecksetzen();
        return;
    }
}

void Form1::ComStartCalc_Click()
{
    model().SystemUnstable = 0;
    Zuweisen();
    if (!model().AnalysisValid)
        RunCalculation();
}

void Form1::Zeichnen(int graphic, bool zoomStep)
{
    // No background picture under a graphic.
    Picture1->setPicture(QImage());
    drawMainGraphic(*Picture1, model(), state_, graphic, zoomStep);
    Picture1->setMousePointer(platform::vbCustom);
}

// --- zoom --------------------------------------------------------------------------

platform::ZoomFrame& Form1::zoomFrame()
{
    return roof::zoomFrameOf(zoom_, *Picture2, *Picture1, *HScroll1, *VScroll1, 7, true);
}

void Form1::zoomClick(bool onCanvas)
{
    if (onCanvas) {
        platform::doEvents();
        statusBar()->setPanelText(2, QString());
    }
    if (roof::zoomStepOnClick(zoomFrame(), ZoomSteps, state_.ZoomFactor, state_.GraphicDrawn, onCanvas, 0))
        Zeichnen(state_.CurrentGraphic, true);
}

void Form1::resetZoom()
{
    Picture1->Cls();
    roof::resetZoom(zoomFrame(), ZoomSteps, state_.ZoomFactor, state_.ZoomScale);
    if (state_.GraphicDrawn == 0)
        Picture1->setMousePointer(platform::vbArrow);
    Zeichnen(state_.CurrentGraphic);
}

// --- dialogs ----------------------------------------------------------------------

void Form1::Command1_Click()
{
    showDialog(new Form47(model(), [this] {
        Ruecksetzen();
        Zuweisen();
    }));
    invalidate();
    Zeichnen(1);
    FileSaved() = 0;
}

void Form1::Command2_Click()
{
    showDialog(new SupportWidthsDialog(model(), [this] { Ruecksetzen(); }));
    invalidate();
    Zeichnen(1);
    FileSaved() = 0;
}

void Form1::Command6_Click()
{
    if (resultAccess())
        showDialog(new Form4(model(), [this] { Ruecksetzen(); }));
}

void Form1::Command3_Click()
{
    ReadMainInputs();
    showDialog(new AxialCompressionDialog(model(), [this] { FileSaved() = 0; }));
    invalidate();
    Ruecksetzen();
    Zeichnen(1);
    FileSaved() = 0;
}

void Form1::ComBemOpt_Click()
{
    showDialog(new DesignParametersDialog(model(), [this] { FileSaved() = 0; }, [this] { Ruecksetzen(); }));
    FileSaved() = 0;
}

void Form1::ComGLast_Click()
{
    Zuweisen();
    showDialog(new BaseLoadsDialog(model(), [this] { FileSaved() = 0; }, [this] {
        Ruecksetzen();
        Zuweisen();
    }));
    FileSaved() = 0;
}

void Form1::Toolbar1_ButtonClick(int index)
{
    // The hourglass over the drawing while the button works, on every path
    // the drawing's own pointer afterwards; the window may be gone by then.
    struct OwnPointer {
        QPointer<platform::PictureBox> picture;
        ~OwnPointer()
        {
            if (picture)
                picture->setMousePointer(platform::vbCustom);
        }
    } own{Picture1};
    Picture1->setMousePointer(index == 1 || index == 2 || index == 12 ? platform::vbArrow : platform::vbHourglass);
    if (common::suiteToolbarClick(index, suiteCommands()))
        return;
    switch (index) {
    case 14:
        // The report shows the project data as last entered, saved or not.
        takeProjectIntoModel();
        if (resultAccess())
            showDialog(new ResultViewDialog(state_, [this] {
                // The system picture as the drawing is zoomed now.
                Zeichnen(1);
                return Picture1->Image();
            }));
        break;
    case 16:
        if (resultAccess())
            openForceGraphics<ForceGraphicsWindow>(state_.ShownLoadCase);
        break;
    case 18:
        if (resultAccess())
            showDialog(new ResultsListWindow(model()));
        break;
    case 20:
        takeProjectIntoModel();
        if (resultAccess())
        {
            auto* d = new PrintDialog(state_, *this);
            d->systemPicture = [this] {
                // The printed picture fits the drawing to the viewport's
                // size, and the screen keeps that size afterwards.
                state_.ZoomFactor = 0;
                state_.ZoomScale = 0;
                Picture1->setWidth(Picture2->Width());
                Picture1->setHeight(Picture2->Height());
                Zeichnen(1);
                const QImage picture = Picture1->Image();
                Zeichnen(1);
                return picture;
            };
            showDialog(d);
        }
        break;
    case 22: Zeichnen(1); break;
    case 23:
    case 24:
    case 25:
    case 26:
    case 27:
    case 28:
        if (resultAccess())
            Zeichnen(index - 21);
        break;
    case 30:
        if (toolbar()->buttonValue(30))
            state_.GraphicValuesOn = 0;
        Zeichnen(state_.CurrentGraphic);
        break;
    case 31:
        if (toolbar()->buttonValue(31))
            state_.GraphicValuesOn = 1;
        Zeichnen(state_.CurrentGraphic);
        break;
    case 32: resetZoom(); break;
    case 35:
        common::SavePictureWithDialog(CmDialog2, *Picture1, common::screenshotRequest());
        break;
    default: break;
    }
}

// --- data file ----------------------------------------------------------------------

void Form1::startPrintJob(int code)
{
    // Job 1 is the page of the force-graphics window.
    if (code == 1 && forceGraphics_)
        static_cast<ForceGraphicsWindow*>(forceGraphics_.data())->Druck();
}

void Form1::openDataFile(const QString& path)
{
    state_.suite.project.CurrentFileName = Cell(path);
    HandedOverFileOpened = true;
    LoadDataFile();
}

void Form1::setNewPositionControls()
{
    Textbox1[0]->setValue(0);
    Textbox1[1]->setValue(0);
    Textbox1[2]->setValue(10);
    const double values[9] = {21, 24, 2, 2.5, 1.3, 11000, 10, 0, 0.4};
    for (int i : {0, 1, 2, 3, 4, 5, 6, 8})
        TextBox2[std::size_t(i)]->setValue(values[i]);
    Textbox5[0]->setValue(8);
    Textbox5[1]->setValue(16);
    Textbox5[3]->setValue(300);
    for (int i : {0, 1, 2, 3, 5})
        TextBox2[std::size_t(i)]->setInputenabled(false);
    Check1->setValue(0);
    Check2->setValue(0);
    Check7->setValue(0);
}

void Form1::setControlsFromModel()
{
    // The file's own values: the list's handler below overwrites the model.
    const Position p = model().in;
    SelectedSpanRow = 0;
    fillSpanTable();
    Textbox1[0]->setValue(p.CantileverLeft);
    Textbox1[1]->setValue(p.CantileverRight);
    Textbox1[2]->setValue(p.RoofPitch);
    TextBox2[6]->setValue(p.BuildingDepth);
    Textbox5[0]->setValue(p.SectionWidth);
    Textbox5[1]->setValue(p.SectionHeight);
    Textbox5[3]->setValue(p.InfluenceWidth);
    Check1->setValue(p.HeldInY == -1 ? 1 : 0);
    Check7->setValue(p.EdgePurlin == -1 ? 1 : 0);
    Check2->setValue(p.HighEaves == 1 ? 1 : 0);
    MaterialBox->setListIndex(p.MaterialIndex - 1);
    ComboMat->setListIndex(p.UserMaterialIndex - 1);
    model().in.UserMaterialIndex = p.UserMaterialIndex;
    // A built-in class keeps the values its handler wrote; for "anderes
    // Material" and for no material the handler wrote none of the file's.
    if (p.MaterialIndex < 1 || p.MaterialIndex >= common::kOtherTimberMaterial) {
        TextBox2[0]->setValue(p.Fc0k);
        TextBox2[1]->setValue(p.Fmk);
        TextBox2[2]->setValue(p.Fvk);
        TextBox2[3]->setValue(p.Fc90k);
        TextBox2[8]->setValue(p.Ft90k);
        TextBox2[5]->setValue(p.E0Mean);
    }
    TextBox2[4]->setValue(p.GammaM);
}

void Form1::drawLoadedPosition()
{
    Picture1->Cls();
    Zeichnen(1);
}

void Form1::resetNewPositionInputs()
{
    setUpSpanTable(false);
    SpanLengthSnapshot.fill(0);
    InputSnapshot.fill(0);
    setNewPosition(model());
    setNewPositionControls();
    invalidate();
}

} // namespace rafterpurlin

template class roof::RoofMainWindow<rafterpurlin::Form1>;
