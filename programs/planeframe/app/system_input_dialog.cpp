#include "programs/planeframe/app/system_input_dialog.h"

#include "programs/planeframe/app/bar_list_dialog.h"
#include "programs/planeframe/app/graphic_system_input.h"
#include "programs/planeframe/app/haunch_info_window.h"
#include "programs/planeframe/app/main_window.h"
#include "programs/planeframe/app/print_dialog.h"
#include "programs/planeframe/app/result_windows.h"
#include "programs/planeframe/app/thumbnail_window.h"
#include "programs/planeframe/app/standard_systems_dialog.h"
#include "programs/planeframe/app/section_graphic_windows.h"
#include "programs/planeframe/app/section_tab.h"
#include "programs/planeframe/app/spring_stiffness_dialog.h"
#include "programs/planeframe/model/analysis_arrays.h"
#include "programs/planeframe/model/sections/section_values.h"
#include "programs/planeframe/model/messages.h"
#include "programs/planeframe/model/system_edits.h"
#include "programs/planeframe/print/input_picture_page.h"
#include "programs/planeframe/graphics/window_pictures.h"
#include "programs/planeframe/model/box_limits.h"

#include "common/ui/calculator_dialog.h"
#include "common/ui/guarded.h"
#include "common/ui/tool_pictures.h"
#include "platform/core/message_box.h"
#include "platform/core/number_format.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_view.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"
#include "platform/ui/tab_pages.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace planeframe {

namespace {

constexpr Qt::WindowFlags dialogFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
constexpr std::int32_t Yellow = 0x0000FFFF; // red 255, green 255, blue 0
constexpr int RowHeightPixels = 18;

const char* const NodeFormat = "^Nr.       |^x - Koordinate [m]        |^z - Koordinate [m]  ";
const char* const BarFormat =
    "^Nr.       |^Knoten a      |^Knoten e      |^Querschnitt a      |^Querschnitt e      |^N-Gelenk in a        "
    "|^Q-Gelenk in a        |^M-Gelenk in a        |^N-Gelenk in e        |^Q-Gelenk in e        |^M-Gelenk in e        ";

// Freedoms (x, z, rotation) of the six support types.
constexpr int SupportFreedom[6][3] = {{0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}};

const char* const SupportTips[6] = {
    "Lager, in x und z - Richtung fest, drehbar",
    "Lager, in z - Richtung fest, drehbar",
    "Lager, in x - Richtung fest, drehbar",
    "Lager, in x und z - Richtung fest, fest eingespannt",
    "Lager, in z - Richtung fest, eingespannt",
    "Lager, in x - Richtung fest, eingespannt",
};

// Runs a step; a step that fails is skipped and the next one runs.
template <class F>
void step(F&& f)
{
    try {
        f();
    } catch (const std::exception&) {
    }
}

// The sketch of a support type (x, z, rotation held or free) on a button.
QPixmap supportIcon(int type)
{
    return SupportPicture(SupportFreedom[type][0] == 0, SupportFreedom[type][1] == 0, SupportFreedom[type][2] == 0);
}

// The small pictures of the row and picture buttons.
QPixmap buttonIcon(char kind)
{
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor dark(0, 0, 128);
    p.setPen(QPen(dark, 2));
    switch (kind) {
    case '+':
        p.drawLine(10, 4, 10, 16);
        p.drawLine(4, 10, 16, 10);
        break;
    case '-':
        p.setPen(QPen(Qt::darkRed, 2));
        p.drawLine(4, 10, 16, 10);
        break;
    default:
        break;
    }
    return pm;
}

QToolButton* toolButton(QWidget* parent, const QIcon& icon, QSize iconSize, const QString& tip, double l, double t,
                        double w, double h)
{
    auto* b = new QToolButton(parent);
    b->setIcon(icon);
    b->setIconSize(iconSize);
    b->setToolTip(tip);
    platform::setTwipsGeometry(b, l, t, w, h);
    return b;
}

QToolButton* toolButton(QWidget* parent, const QPixmap& icon, const QString& tip, double l, double t, double w, double h)
{
    return toolButton(parent, QIcon(icon), icon.size(), tip, l, t, w, h);
}

// The picture buttons of the input pictures carry the suite's pictures.
QToolButton* toolButton(QWidget* parent, common::ToolPicture picture, const QString& tip, double l, double t)
{
    return toolButton(parent, common::toolPicture(picture), QSize(20, 20), tip, l, t, 420, 420);
}

QPushButton* pushButton(QWidget* parent, const QString& caption, const QString& tip, double l, double t, double w, double h)
{
    auto* b = new QPushButton(caption, parent);
    b->setToolTip(tip);
    platform::setTwipsGeometry(b, l, t, w, h);
    return b;
}

QString numberInLocale(double v) { return platform::plainNumber(v); }

int fieldInt(const Model& m, int f, int bar)
{
    return m.BarTable.inRange(f, bar) ? m.BarTable(f, bar).toInt() : 0;
}

} // namespace

// ------------------------------------------------------------ table events

class Form2::NodeEvents : public widesheet::WideSheetEvents {
public:
    explicit NodeEvents(Form2& f) : f_(f) {}
    void AfterEdit(std::int16_t& r, std::int16_t& c, QString&) override { f_.guard([&] { f_.Tabelle1_AfterEdit(r, c); }); }
    void AfterAddRow(std::int16_t&) override { f_.guard([&] { f_.Tabelle1_AfterAddRow(); }); }
    void BeforeDeleteRow(std::int16_t& r, bool& cancel) override { f_.guard([&] { f_.Tabelle1_BeforeDeleteRow(r, cancel); }); }
    void AfterDeleteRow(std::int16_t&) override { f_.guard([&] { f_.Tabelle1_AfterDeleteRow(); }); }
    void MouseDown(std::int16_t&, std::int16_t&, float&, float&) override { f_.guard([&] { f_.Tabelle1_MouseDown(); }); }

private:
    Form2& f_;
};

class Form2::BarEvents : public widesheet::WideSheetEvents {
public:
    explicit BarEvents(Form2& f) : f_(f) {}
    void AfterEdit(std::int16_t& r, std::int16_t& c, QString&) override { f_.guard([&] { f_.Tabelle2_AfterEdit(r, c); }); }
    void BeforeDeleteRow(std::int16_t& r, bool& cancel) override { f_.guard([&] { f_.Tabelle2_BeforeDeleteRow(r, cancel); }); }
    void AfterDeleteRow(std::int16_t&) override { f_.guard([&] { f_.Tabelle2_AfterDeleteRow(); }); }
    void MouseDown(std::int16_t&, std::int16_t&, float&, float&) override { f_.guard([&] { f_.Tabelle2_MouseDown(); }); }

private:
    Form2& f_;
};

// ------------------------------------------------------------ construction

void Form2::guard(const std::function<void()>& handler) { common::guarded(handler, applicationTitle()); }

Form2::Form2(Form1& main)
    : platform::Form(nullptr, dialogFlags)
    , main_(main)
    , model_(main.model())
    , nodeEvents_(std::make_unique<NodeEvents>(*this))
    , barEvents_(std::make_unique<BarEvents>(*this))
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("   Systemeingabe"));
    setDeleteOnUnload(true);
    setKeyPreview(true);
    platform::setTwipsSize(this, 14640, 11040);
    setFixedBorder(true);

    Register = new platform::TabPages(this);
    Register->setObjectName(QStringLiteral("Register"));
    // Room for the input pictures at their places on the tab pages.
    platform::setTwipsGeometry(Register, 120, 120, 14400, 10080);
    buildSectionsTab(Register->addPage(QStringLiteral("Material usw.")));
    buildNodesTab(Register->addPage(QStringLiteral("Knoteneingabe")));
    buildBarsTab(Register->addPage(QStringLiteral("Stabeingabe")));
    buildSupportsTab(Register->addPage(QStringLiteral("Auflager")));
    buildInputPictures();

    const double row = 10380;
    ComCal = pushButton(this, QString(), QStringLiteral("Taschenrechner"), 120, row, 615, 495);
    ComCal->setIcon(common::toolPicture(common::ToolPicture::Calculator));
    ComCal->setIconSize(QSize(20, 20));
    ComStandardSys = pushButton(this, QStringLiteral("Standardsysteme"), QStringLiteral("Laden von Standardsystemen"), 855, row, 2100, 495);
    ComGrafik = pushButton(this, QStringLiteral("Grafik - Eingabe"), QStringLiteral("Grafische Eingabe des Systems"), 3075, row, 2100, 495);
    ComAbbruch = pushButton(this, QStringLiteral("Abbruch"), QStringLiteral("Abbruch"), 6600, row, 2100, 495);
    ComEnde = pushButton(this, QStringLiteral("Eingabe beenden"), QStringLiteral("Zurück zum Hauptprogramm"), 8820, row, 4860, 495);
    ComCal->setObjectName(QStringLiteral("ComCal"));
    ComStandardSys->setObjectName(QStringLiteral("ComStandardSys"));
    ComGrafik->setObjectName(QStringLiteral("ComGrafik"));
    ComAbbruch->setObjectName(QStringLiteral("ComAbbruch"));
    ComEnde->setObjectName(QStringLiteral("ComEnde"));

    connect(Register, &platform::TabPages::Click, this, [this](int left) { guard([this, left] { Register_Click(left); }); });
    connect(ComEnde, &QPushButton::clicked, this, [this] { guard([this] { ComEnde_Click(); }); });
    connect(ComAbbruch, &QPushButton::clicked, this, [this] { guard([this] { ComAbbruch_Click(); }); });
    connect(ComCal, &QPushButton::clicked, this, [this] { guard([this] { ComCal_Click(); }); });
    connect(ComStandardSys, &QPushButton::clicked, this, [this] { guard([this] { ComStandardSys_Click(); }); });
    connect(ComGrafik, &QPushButton::clicked, this, [this] { guard([this] { ComGrafik_Click(); }); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) { guard([&] { focusChanged(old, now); }); });
}

Form2::~Form2()
{
    // Focus moves while the children go must not reach this half-destroyed form.
    disconnect(qApp, nullptr, this, nullptr);
    Tabelle1->setEventSink(nullptr);
    Tabelle2->setEventSink(nullptr);
}

void Form2::buildSectionsTab(QWidget* page)
{
    sections_ = std::make_unique<SectionTab>(*this, model_, main_.values());
    sections_->build(page);
}

void Form2::buildNodesTab(QWidget* page)
{
    Tabelle1 = new widesheet::WideSheet(page);
    Tabelle1->setObjectName(QStringLiteral("Tabelle1"));
    platform::setTwipsGeometry(Tabelle1, 240, 240, 7020, 6840);
    Tabelle1->setEventSink(nodeEvents_.get());
    Comm1[0] = toolButton(page, buttonIcon('+'), QStringLiteral("Zeile hinzufügen"), 7380, 240, 420, 420);
    Comm1[1] = toolButton(page, buttonIcon('-'), QStringLiteral("Zeile entfernen"), 7380, 720, 420, 420);

    Picture1 = new platform::PictureBox(page);
    platform::setTwipsGeometry(Picture1, 8340, 240, 4920, 6360);
    Picture2 = new platform::PictureBox(Picture1);
    // The outer picture is bordered; the inner one scrolls inside its border.
    Picture1->setBorderStyle(1);
    Picture1->setBorderTakesRoom(true);
    ComScreenshot1 = toolButton(page, common::ToolPicture::SaveGraphic, QStringLiteral("Grafik sichern"), 8340, 6660);
    ComDruck1 = toolButton(page, common::ToolPicture::PrintGraphic, QStringLiteral("Grafik drucken"), 8820, 6660);

    connect(Comm1[0], &QToolButton::clicked, this, [this] { guard([this] { Comm1_Click(0); }); });
    connect(Comm1[1], &QToolButton::clicked, this, [this] { guard([this] { Comm1_Click(1); }); });
}

void Form2::buildBarsTab(QWidget* page)
{
    Tabelle2 = new widesheet::WideSheet(page);
    Tabelle2->setObjectName(QStringLiteral("Tabelle2"));
    platform::setTwipsGeometry(Tabelle2, 240, 240, 8400, 2700);
    Tabelle2->setEventSink(barEvents_.get());
    Comm1[2] = toolButton(page, buttonIcon('+'), QStringLiteral("Zeile hinzufügen"), 8700, 240, 420, 420);
    Comm1[3] = toolButton(page, buttonIcon('-'), QStringLiteral("Zeile entfernen"), 8700, 720, 420, 420);

    auto* type = new QGroupBox(QStringLiteral("Systemart"), page);
    platform::setTwipsGeometry(type, 240, 3060, 2640, 1320);
    SystemOption[0] = new platform::OptionButton(QStringLiteral(" Gemischtes System"), type);
    SystemOption[1] = new platform::OptionButton(QStringLiteral(" Reines Fachwerk"), type);
    platform::setTwipsGeometry(SystemOption[0], 180, 360, 2400, 315);
    platform::setTwipsGeometry(SystemOption[1], 180, 780, 2400, 315);
    for (platform::OptionButton* o : SystemOption)
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                guard([this] { SystemOption_Click(); });
        });

    // The bar-property dialogs and the system views come with their own work.
    ComDruck = pushButton(page, QStringLiteral("Druckstabausfall definieren"),
                          QStringLiteral("Stäbe mit Druckkraft-Stabausfall definieren"), 3000, 3060, 3720, 375);
    // Wide enough for the bedding caption; the view buttons move right as much.
    ComBettung = pushButton(page, QStringLiteral("elastische Bettung für Stäbe definieren"),
                            QStringLiteral("Bettung für Stäbe deklarieren"), 3000, 3480, 3720, 375);
    ComVoute = pushButton(page, QStringLiteral("Voutenanordnung definieren"), QStringLiteral("Lage der Vouten definieren"), 3000,
                          3900, 3060, 375);
    ComInfo = pushButton(page, QStringLiteral("?"), QStringLiteral("Info zu gevouteten Stäben"), 6120, 3900, 420, 375);
    // Picture buttons in the column of the bar picture's buttons.
    ComGrafik4 = pushButton(page, QString(), QStringLiteral("System mit richtigen Abmessungen darstellen"), 13440, 8160, 615, 615);
    ComGrafik5 = pushButton(page, QString(), QStringLiteral("System mit Querschnittsnummern anzeigen"), 13440, 8880, 615, 615);
    ComGrafik4->setIcon(InputToolPicture(InputTool::SectionDepths));
    ComGrafik5->setIcon(InputToolPicture(InputTool::SectionNumbers));
    ComGrafik4->setObjectName(QStringLiteral("ComGrafik4"));
    ComGrafik5->setObjectName(QStringLiteral("ComGrafik5"));
    // The pointer of the picture buttons beside them.
    SetZoomPointer(*ComGrafik4);
    SetZoomPointer(*ComGrafik5);
    connect(ComGrafik4, &QPushButton::clicked, this, [this] { guard([this] { ComGrafik4_Click(); }); });
    connect(ComGrafik5, &QPushButton::clicked, this, [this] { guard([this] { ComGrafik5_Click(); }); });
    connect(ComDruck, &QPushButton::clicked, this, [this] { guard([this] { ComDruck_Click(); }); });
    connect(ComBettung, &QPushButton::clicked, this, [this] { guard([this] { ComBettung_Click(); }); });
    connect(ComVoute, &QPushButton::clicked, this, [this] { guard([this] { ComVoute_Click(); }); });
    connect(ComInfo, &QPushButton::clicked, this, [this] { guard([this] { ComInfo_Click(); }); });

    Picture3 = new platform::PictureBox(page);
    platform::setTwipsGeometry(Picture3, 9240, 240, 4020, 6360);
    Picture4 = new platform::PictureBox(Picture3);
    Picture3->setBorderStyle(1);
    Picture3->setBorderTakesRoom(true);
    ComScreenShot2 = toolButton(page, common::ToolPicture::SaveGraphic, QStringLiteral("Grafik sichern"), 9240, 6660);
    ComDruck2 = toolButton(page, common::ToolPicture::PrintGraphic, QStringLiteral("Grafik drucken"), 9720, 6660);

    connect(Comm1[2], &QToolButton::clicked, this, [this] { guard([this] { Comm1_Click(2); }); });
    connect(Comm1[3], &QToolButton::clicked, this, [this] { guard([this] { Comm1_Click(3); }); });
}

void Form2::buildSupportsTab(QWidget* page)
{
    auto* nodes = new QGroupBox(QStringLiteral("Knoten"), page);
    platform::setTwipsGeometry(nodes, 240, 120, 1200, 6960);
    KListe = new platform::ListBox(nodes);
    KListe->setObjectName(QStringLiteral("KListe"));
    platform::setTwipsGeometry(KListe, 120, 300, 960, 6540);
    connect(KListe, &platform::ListBox::Click, this, [this] { guard([this] { KListe_Click(); }); });

    auto* kinds = new QGroupBox(QStringLiteral("Lagerart"), page);
    platform::setTwipsGeometry(kinds, 1560, 120, 2520, 2400);
    for (int i = 0; i < 6; ++i) {
        Command2[std::size_t(i)] = toolButton(kinds, supportIcon(i), QString::fromUtf8(SupportTips[i]), 120 + (i % 3) * 780,
                                              300 + (i / 3) * 780, 720, 720);
        connect(Command2[std::size_t(i)], &QToolButton::clicked, this, [this, i] { guard([this, i] { Command2_Click(i); }); });
    }
    ComLagerDel = pushButton(kinds, QStringLiteral("Lager löschen"), QStringLiteral("Gewähltes Auflager löschen"), 120, 1920, 2280, 375);
    connect(ComLagerDel, &QPushButton::clicked, this, [this] { guard([this] { ComLagerDel_Click(); }); });

    auto* springs = new QGroupBox(QStringLiteral("Lagerfedern"), page);
    platform::setTwipsGeometry(springs, 1560, 2640, 4200, 2280);
    static const char* const springCaptions[3] = {"Feder c,x =", "Feder c,z =", "Feder c,Phi ="};
    static const char* const springUnits[3] = {"kN/m", "kN/m", "kNm/rad"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new platform::ValueBox2(springs);
        b->setObjectName(QStringLiteral("Textbox1_%1").arg(i));
        b->setLabeltext(QString::fromUtf8(springCaptions[i]));
        b->setDimension(QString::fromUtf8(springUnits[i]));
        b->setLabeltextwidth(1260);
        b->setTextboxwidth(1800);
        b->setDimlabelwidth(900);
        b->setMaxvalue(kSpringBox.max);
        b->setMinvalue(kSpringBox.min); // a negative spring has no meaning
        b->setPrec(QStringLiteral("0.0"));
        platform::setTwipsGeometry(b, 120, 300 + i * 420, 3960, 330);
        Textbox1[std::size_t(i)] = b;
    }
    auto* note = new QLabel(QStringLiteral("(c = 0 >>> starres Lager)"), springs);
    platform::setTwipsGeometry(note, 120, 1560, 2400, 255);
    ComFeder = pushButton(springs, QStringLiteral("Federsteifigkeiten ermitteln"), QString(), 120, 1830, 3960, 375);
    connect(ComFeder, &QPushButton::clicked, this, [this] { guard([this] { ComFeder_Click(); }); });

    auto* turn = new QGroupBox(QStringLiteral(" Lagerdrehung"), page);
    // Below the support picture, which takes the upper right of the page.
    platform::setTwipsGeometry(turn, 1560, 7140, 5580, 2340);
    auto* rot = new platform::ValueBox2(turn);
    rot->setObjectName(QStringLiteral("Textbox1_3"));
    rot->setLabeltext(QStringLiteral("Lager ist um"));
    rot->setDimension(QStringLiteral("° gedreht (-89,9° bis 90°)"));
    rot->setLabeltextwidth(1140);
    rot->setTextboxwidth(900);
    rot->setDimlabelwidth(3000);
    rot->setMinvalue(kSupportRotationBox.min);
    rot->setMaxvalue(kSupportRotationBox.max);
    rot->setPrec(QStringLiteral("0.0"));
    platform::setTwipsGeometry(rot, 120, 300, 5160, 330);
    Textbox1[3] = rot;
    auto* only = new QLabel(QStringLiteral(" nur möglich bei:           bzw.         und Lagern ohne Federn"), turn);
    platform::setTwipsGeometry(only, 60, 780, 5460, 255);
    // The pictures of types 0 and 1 stand in the two gaps of the note.
    const QFontMetrics fm(only->font());
    const QString before[2] = {QStringLiteral(" nur möglich bei:"), QStringLiteral(" nur möglich bei:           bzw.")};
    const QString gaps[2] = {QStringLiteral("           "), QStringLiteral("         ")};
    for (int i = 0; i < 2; ++i) {
        auto* pic = new QLabel(turn);
        pic->setPixmap(supportIcon(i).scaled(22, 22, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        const int centre = only->x() + fm.horizontalAdvance(before[i]) + fm.horizontalAdvance(gaps[i]) / 2;
        pic->setGeometry(centre - 11, only->y() + only->height() / 2 - 11, 22, 22);
    }
    auto* sketch = new QLabel(turn);
    sketch->setObjectName(QStringLiteral("TurnedSupportSketch"));
    sketch->setPixmap(TurnedSupportSketch());
    sketch->setGeometry(only->x(), only->y() + only->height() + 4, sketch->pixmap().width(), sketch->pixmap().height());
    for (platform::ValueBox2* b : Textbox1)
        connect(b, &platform::ValueBox2::lostFocus, this, [this] { guard([this] { Textbox1_LostFocus(); }); });

    Picture5 = new platform::PictureBox(page);
    platform::setTwipsGeometry(Picture5, 7200, 120, 6060, 6480);
    Picture6 = new platform::PictureBox(Picture5);
    Picture5->setBorderStyle(1);
    Picture5->setBorderTakesRoom(true);
    ComScreenShot3 = toolButton(page, common::ToolPicture::SaveGraphic, QStringLiteral("Grafik sichern"), 7200, 6660);
    ComDruck3 = toolButton(page, common::ToolPicture::PrintGraphic, QStringLiteral("Grafik drucken"), 7680, 6660);
}

// ------------------------------------------------------------ opening

void Form2::setUpNodeTable()
{
    Tabelle1->AutoSetup(1, 3, true, true, QString::fromUtf8(NodeFormat));
    Tabelle1->setColMask(1, 3);
    for (int c : {2, 3}) {
        Tabelle1->setColMask(c, 2);
        Tabelle1->setColWidth(c, 190);
        Tabelle1->setCellValidation(c, true);
        Tabelle1->setCellmaxValue(c, kCoordinateBox.max);
        Tabelle1->setCellminValue(c, kCoordinateBox.min);
        Tabelle1->setCellPrec(c, QStringLiteral("0.000"));
    }
    Tabelle1->setCellValidation(1, false);
    Tabelle1->setCellPrec(1, QStringLiteral("0"));
    Tabelle1->setColAllowEdit(1, false);
    Tabelle1->Clear();
}

void Form2::setUpBarTable()
{
    Tabelle2->AutoSetup(1, BarTableTextColumns, true, true, QString::fromUtf8(BarFormat));
    for (int c = 1; c <= BarTableTextColumns; ++c)
        Tabelle2->setColMask(c, c <= 5 ? 3 : 4);
    Tabelle2->setCellValidation(1, false);
    for (int c = 2; c <= 5; ++c) {
        Tabelle2->setCellValidation(c, true);
        Tabelle2->setCellmaxValue(c, c <= 3 ? 500 : 100);
        Tabelle2->setCellminValue(c, 1);
    }
    for (int c = 1; c <= 5; ++c)
        Tabelle2->setCellPrec(c, QStringLiteral("0"));
    Tabelle2->setColAllowEdit(1, false);
    Tabelle2->Clear();
}

void Form2::writeNodeRow(int row, double x, double z)
{
    Tabelle1->setCellBackColor(1, row, Yellow);
    Tabelle1->setRowHeight(row, RowHeightPixels);
    Tabelle1->setTextMatrix(row, 1, QString::number(row));
    Tabelle1->setTextMatrix(row, 2, numberInLocale(x));
    Tabelle1->setTextMatrix(row, 3, numberInLocale(z));
}

void Form2::writeBarRow(int row, const std::array<int, 10>& f)
{
    Tabelle2->setCellBackColor(1, row, Yellow);
    Tabelle2->setRowHeight(row, RowHeightPixels);
    Tabelle2->setTextMatrix(row, 1, QString::number(row));
    for (int field = 1; field <= BarTableColumns; ++field)
        Tabelle2->setTextMatrix(row, barColumnOfField(field), QString::number(f[std::size_t(field - 1)]));
}

void Form2::fillNodeList()
{
    KListe->Clear();
    for (int i = 1; i <= model_.nodeCount(); ++i)
        KListe->AddItem(QString::number(i));
}

void Form2::Form_Load()
{
    Model& m = model_;
    centerOnScreen();
    FormLoading = true;
    step([&] { main_.setCalculateEnabled(false); });
    Comm1[1]->setEnabled(false);
    Comm1[3]->setEnabled(false);
    m.DataSaved = Cell(0);
    ResetInputPictures();
    EditedSection = 1;
    SelectedShape = 1;
    KListe->Clear();
    EditingExistingSection = false;
    // Cross-section tab: profile series and the profiles of the first.
    step([&] { sections_->loadProfileLists(); });
    // Tabs that the counts allow.
    Register->setTabEnabled(TabSections, true);
    Register->setTabEnabled(TabNodes, m.CrossSectionCount > 0);
    ComGrafik->setEnabled(m.CrossSectionCount > 0);
    Register->setTabEnabled(TabBars, m.nodeCount() > 1);
    Register->setTabEnabled(TabSupports, m.nodeCount() > 1);
    // Materials and the cross-section list.
    step([&] { sections_->loadMaterials(); });
    step([&] { sections_->loadSectionList(); });
    for (int i = 0; i <= 8; ++i)
        WerteBox[std::size_t(i)]->setEnabled(false);
    // Node table.
    step([&] { setUpNodeTable(); });
    SelectedNodeRow = 0;
    const int nodes = m.nodeCount();
    if (nodes > 0)
        step([&] { Tabelle1->setRows(nodes); });
    if (nodes == 1)
        step([&] {
            m.NodeFreedom.redim(Bounds{1, NodeComponents}, Bounds{1, 1});
            for (int d = 1; d <= NodeComponents; ++d)
                m.NodeFreedom(d, 1) = Cell(1);
        });
    for (int i = 1; i <= nodes; ++i) {
        KListe->AddItem(QString::number(i));
        step([&] { writeNodeRow(i, m.NodeX(i).num(), m.NodeZ(i).num()); });
    }
    Tabelle1->Refresh();
    if (nodes >= MaxNodes)
        Comm1[0]->setEnabled(false);
    Comm1[1]->setEnabled(false);
    FormLoading = false;
    // Bar table.
    FillingInputs = true;
    step([&] { setUpBarTable(); });
    SelectedBarRow = 0;
    const int bars = m.barCount();
    if (bars > 0)
        step([&] { Tabelle2->setRows(bars); });
    for (int i = 1; i <= bars; ++i) {
        std::array<int, 10> f{};
        for (int k = 1; k <= BarTableColumns; ++k)
            f[std::size_t(k - 1)] = fieldInt(m, k, i);
        step([&] { writeBarRow(i, f); });
    }
    Tabelle2->Refresh();
    if (bars >= MaxBars)
        Comm1[2]->setEnabled(false);
    Comm1[3]->setEnabled(false);
    FillingInputs = false;
    // The backup of everything that "Abbruch" gives back, as the tables
    // were filled from it.
    backup_ = TakeSystemBackup(m);
    // The system type; its handler runs at every opening.
    if (m.CrossSectionCount > 0)
        ComGrafik->setEnabled(true);
    {
        const QSignalBlocker b0(SystemOption[0]);
        const QSignalBlocker b1(SystemOption[1]);
        SystemOption[m.PureTruss == 1 ? 1 : 0]->setChecked(true);
    }
    step([&] { SystemOption_Click(); });
    // Supports tab.
    for (platform::ValueBox2* b : Textbox1) {
        b->setValue(0);
        b->setEnabled(false);
    }
    ComFeder->setEnabled(false);
    for (QToolButton* b : Command2)
        b->setEnabled(false);
    ComLagerDel->setEnabled(false);
    Register->setTab(TabSections);
}

// A close request that does not come from the dialog's buttons neither
// commits nor restores. It is refused where results are present and the
// system already differs from the one they were calculated for: they would
// go on counting as valid for it.
void Form2::Form_QueryUnload(bool& cancel, int unloadMode)
{
    const Model& m = model_;
    if (unloadMode == platform::vbFormControlMenu && (m.ResultsPresent || m.DesignResultsPresent != 0)
        && SystemDiffers(m, backup_))
        cancel = true;
}

void Form2::Form_KeyPress(int& keyAscii)
{
    if (keyAscii != 13)
        return;
    QString name;
    for (QWidget* w = QApplication::focusWidget(); w && w != this && name.isEmpty(); w = w->parentWidget())
        name = w->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("Text")) || name.startsWith(QLatin1String("Comb"))
        || name.startsWith(QLatin1String("Wert"))) {
        keyAscii = 0;
        focusNextField();
    }
}

// ------------------------------------------------------------ tabs

void Form2::Register_Click(int previousTab)
{
    // Coming back to a refused table is no new change of tab.
    if (returningToTab_)
        return;
    Comm1[1]->setEnabled(false);
    Comm1[3]->setEnabled(false);
    switch (previousTab) {
    case TabNodes:
        ResetInputPictures();
        if (!ReadNodeGrid()) {
            showFaultTab(TabNodes);
            return;
        }
        break;
    case TabBars:
        ResetInputPictures();
        if (!ReadBarGrid()) {
            showFaultTab(TabBars);
            return;
        }
        break;
    default:
        break;
    }
    tabLeft(previousTab);
    if (Register->Tab() == TabSupports)
        DrawSupportsPicture();
}

// What leaving a tab does once its table, if it has one, has been read.
void Form2::tabLeft(int tab)
{
    Model& m = model_;
    switch (tab) {
    case TabSections:
        step([&] {
            for (int b = 1; b <= std::min(m.barCount(), int(Tabelle2->Rows())); ++b) {
                Tabelle2->setTextMatrix(b, BarColumnStartSection, QString::number(fieldInt(m, BarStartSection, b)));
                Tabelle2->setTextMatrix(b, BarColumnEndSection, QString::number(fieldInt(m, BarEndSection, b)));
            }
        });
        Tabelle2->Refresh();
        if (m.CrossSectionCount > 0)
            ComGrafik->setEnabled(true);
        break;
    case TabNodes:
        fillNodeList();
        step([&] { FitSupportArrays(m, m.nodeCount()); });
        break;
    case TabSupports:
        for (QToolButton* b : Command2)
            b->setEnabled(false);
        ComLagerDel->setEnabled(false);
        break;
    default:
        break;
    }
}

// The tab that holds a fault. The tab shown until now is left as any other,
// its table read included; a refusal of that table is reported but sends
// the user nowhere else, so two faulty tables cannot hand the dialog back
// and forth. The commit reports only the first fault it finds, so its
// return leaves the shown table unread.
void Form2::showFaultTab(int tab, bool readShownTable)
{
    const int left = Register->Tab();
    if (left != tab) {
        Comm1[1]->setEnabled(false);
        Comm1[3]->setEnabled(false);
        bool read = true;
        if (left == TabNodes) {
            ResetInputPictures();
            if (readShownTable)
                read = ReadNodeGrid();
        } else if (left == TabBars) {
            ResetInputPictures();
            if (readShownTable)
                read = ReadBarGrid();
        }
        if (read)
            tabLeft(left);
    }
    returningToTab_ = true;
    Register->setTab(tab);
    returningToTab_ = false;
}

bool Form2::ReadNodeGrid()
{
    SheetTexts t(*Tabelle1);
    bool ok = true;
    step([&] { ok = planeframe::ReadNodeGrid(model_, t); });
    if (model_.nodeCount() > 0)
        fillNodeList();
    NodeInputError = ok ? 0 : 1;
    return ok;
}

bool Form2::ReadBarGrid()
{
    SheetTexts t(*Tabelle2);
    bool ok = true;
    step([&] { ok = planeframe::ReadBarGrid(model_, t, SystemOption[1]->isChecked()); });
    Tabelle2->Refresh();
    BarInputError = ok ? 0 : 1;
    return ok;
}

void Form2::ResetInputPictures()
{
    for (const auto& p : InputPictures)
        p->reset();
}

// ------------------------------------------------------------ supports picture

// The nodes, bars and supports in the supports tab's picture.
void Form2::DrawSupportsPicture()
{
    if (SupportPictureZoom == 0)
        SupportPictureZoom = 1;
    step([&] { DrawSupportsPictureOn(*Picture6, model_, SupportPictureZoom); });
    InputPictures[2]->drawn();
}

void Form2::DrawNodesPicture()
{
    if (!ReadNodeGrid() || model_.nodeCount() <= 0)
        return;
    if (NodePictureZoom == 0)
        NodePictureZoom = 1;
    step([&] { DrawNodesPictureOn(*Picture2, model_, NodePictureZoom); });
    InputPictures[0]->drawn();
}

void Form2::DrawBarsPicture()
{
    if (!ReadBarGrid() || model_.barCount() <= 0)
        return;
    if (BarPictureZoom == 0)
        BarPictureZoom = 1;
    step([&] { DrawBarsPictureOn(*Picture4, model_, BarPictureZoom); });
    InputPictures[1]->drawn();
}

// ------------------------------------------------------------ node table

void Form2::Tabelle1_AfterEdit(int row, int col)
{
    step([&] { Tabelle1->Filtern(row, col); });
}

void Form2::Tabelle1_AfterAddRow()
{
    Model& m = model_;
    step([&] {
        const int rows = Tabelle1->Rows();
        m.NodeFreedom.redimPreserve(Bounds{1, NodeComponents}, Bounds{1, rows});
        for (int d = 1; d <= NodeComponents; ++d)
            m.NodeFreedom(d, rows) = Cell(1);
    });
}

void Form2::Tabelle1_BeforeDeleteRow(int row, bool& cancel)
{
    if (FormLoading)
        return;
    Model& m = model_;
    const int rows = Tabelle1->Rows();
    if (const int refusal = NodeRemovalRefusal(m, row)) {
        ShowMessage(refusal);
        cancel = true;
        return;
    }
    const NodeRemovalNotices notices = RenumberForNodeRemoval(m, row, rows);
    if (notices.supports)
        ShowMessage(14);
    if (notices.nodeLoads)
        ShowMessage(15);
    if (notices.bars) {
        ShowMessage(16);
        // The bar table keeps its bars on their nodes when it is read back.
        for (int b = 1; b <= Tabelle2->Rows(); ++b)
            for (int c : {BarColumnStartNode, BarColumnEndNode}) {
                const auto v = platform::parseLocaleNumber(Tabelle2->TextMatrix(b, c));
                if (v && *v > row)
                    Tabelle2->setTextMatrix(b, c, QString::number(NodeAfterRemoval(int(*v), row)));
            }
        Tabelle2->Refresh();
    }
    if (rows <= 1) {
        Register->setTabEnabled(TabBars, false);
        Register->setTabEnabled(TabSupports, false);
    }
}

void Form2::Tabelle1_AfterDeleteRow()
{
    renumberRows(*Tabelle1);
}

void Form2::Tabelle1_MouseDown()
{
    SelectedNodeRow = Tabelle1->Row();
    Comm1[1]->setEnabled(true);
}

void Form2::Tabelle1_LostFocus()
{
    tableLeft({TabSections, TabBars, TabSupports});
    if (Tabelle1->Rows() <= 1)
        Register->setTabEnabled(TabBars, false);
}

// ------------------------------------------------------------ bar table

void Form2::Tabelle2_AfterEdit(int row, int col) { step([&] { Tabelle2->Filtern(row, col); }); }

void Form2::Tabelle2_BeforeDeleteRow(int row, bool& cancel)
{
    if (FillingInputs)
        return;
    if (BarCarriesLoads(model_, row)) {
        ShowMessage(18);
        cancel = true;
        return;
    }
    if (RenumberBarLoadsForRemoval(model_, row))
        ShowMessage(19);
}

void Form2::Tabelle2_AfterDeleteRow()
{
    renumberRows(*Tabelle2);
}

void Form2::Tabelle2_MouseDown()
{
    SelectedBarRow = Tabelle2->Row();
    Comm1[3]->setEnabled(true);
}

void Form2::Tabelle2_LostFocus()
{
    tableLeft({TabSections, TabNodes, TabSupports});
}

// After a table has lost the focus: the other tabs and the end buttons are
// open again.
void Form2::tableLeft(std::initializer_list<int> otherTabs)
{
    UpdateAddRowButtons();
    for (int t : otherTabs)
        Register->setTabEnabled(t, true);
    ComAbbruch->setEnabled(true);
    ComEnde->setEnabled(true);
}

// The first column numbers the rows again after one was deleted.
void Form2::renumberRows(widesheet::WideSheet& table)
{
    if (table.Rows() <= 0)
        return;
    for (int i = 1; i <= table.Rows(); ++i)
        table.setTextMatrix(i, 1, QString::number(i));
    table.Refresh();
}

void Form2::focusChanged(QWidget* old, QWidget* now)
{
    // A table loses the focus to another control of the dialog; a switch to
    // another window, a message box or a dialog over this one is no leave.
    if (!now || now->window() != this)
        return;
    auto inside = [](QWidget* table, QWidget* w) { return w && (w == table || table->isAncestorOf(w)); };
    if (inside(Tabelle1, old) && !inside(Tabelle1, now))
        Tabelle1_LostFocus();
    if (inside(Tabelle2, old) && !inside(Tabelle2, now))
        Tabelle2_LostFocus();
}

// ------------------------------------------------------------ row buttons

void Form2::UpdateAddRowButtons()
{
    Comm1[0]->setEnabled(Tabelle1->Rows() < MaxNodes);
    Comm1[2]->setEnabled(Tabelle2->Rows() < MaxBars);
}

void Form2::Comm1_Click(int index)
{
    Model& m = model_;
    switch (index) {
    case 0: {
        step([&] { Tabelle1->AddItem(QString()); });
        const int r = Tabelle1->Rows();
        step([&] { writeNodeRow(r, 1, 1); });
        Tabelle1->Refresh();
        Register->setTabEnabled(TabBars, r >= 2);
        if (r >= MaxNodes)
            Comm1[0]->setEnabled(false);
        break;
    }
    case 1:
        if (SelectedNodeRow == 0 || Tabelle1->Rows() == 0) {
            Comm1[1]->setEnabled(false);
            return;
        }
        step([&] { Tabelle1->RemoveItem(std::int16_t(SelectedNodeRow)); });
        Tabelle1->Refresh();
        Comm1[1]->setEnabled(false);
        Register->setTabEnabled(TabBars, Tabelle1->Rows() >= 2);
        Comm1[0]->setEnabled(true);
        break;
    case 2: {
        step([&] { Tabelle2->AddItem(QString()); });
        const int r = Tabelle2->Rows();
        step([&] { writeBarRow(r, {1, 2, 1, 0, 0, 0, 0, 0, 0, 1}); });
        Tabelle2->Refresh();
        if (r >= MaxBars)
            Comm1[2]->setEnabled(false);
        break;
    }
    case 3: {
        const int k = SelectedBarRow;
        const int before = Tabelle2->Rows();
        if (before == 0 || k == 0) {
            Comm1[3]->setEnabled(false);
            return;
        }
        step([&] { Tabelle2->RemoveItem(std::int16_t(k)); });
        Tabelle2->Refresh();
        Comm1[3]->setEnabled(false);
        if (Tabelle2->Rows() == before - 1) {
            ShiftBarPropertiesForRemoval(m, k, before);
            if (lowestRemovedBarRow_ == 0 || k < lowestRemovedBarRow_)
                lowestRemovedBarRow_ = k;
        }
        m.BarCount = Cell(int(Tabelle2->Rows()));
        Comm1[2]->setEnabled(true);
        break;
    }
    default:
        break;
    }
}

// ------------------------------------------------------------ system type

void Form2::SystemOption_Click()
{
    Model& m = model_;
    const bool truss = SystemOption[1]->isChecked();
    m.PureTruss = truss ? 1 : 0;
    const int bars = Tabelle2->Rows();
    m.BarCount = Cell(bars);
    if (bars == 0)
        return;
    SheetTexts t(*Tabelle2);
    TakeBarTexts(m, t);
    if (truss)
        ApplyTrussHinges(m);
    for (int i = 1; i <= bars; ++i)
        for (int f = BarHingeStartN; f <= BarHingeEndM; ++f)
            Tabelle2->setTextMatrix(i, barColumnOfField(f), QString::number(fieldInt(m, f, i)));
    Tabelle2->Refresh();
}

// ------------------------------------------------------------ supports tab

int Form2::nodeOfList() const { return KListe->ListIndex() + 1; }

void Form2::setRotationInput(double value, bool enabled)
{
    Textbox1[3]->setValue(value);
    Textbox1[3]->setEnabled(enabled);
}

void Form2::refreshSupportInputs(int n)
{
    const Model& m = model_;
    auto freedom = [&](int d) { return m.NodeFreedom.inRange(d, n) ? m.NodeFreedom(d, n).toInt() : 1; };
    bool held = false;
    for (int d = 1; d <= 3; ++d) {
        const float spring = m.NodeSpring.inRange(d, n) ? m.NodeSpring(d, n) : 0.0f;
        Textbox1[std::size_t(d - 1)]->setValue(spring);
        Textbox1[std::size_t(d - 1)]->setEnabled(freedom(d) == 0);
        held = held || freedom(d) == 0;
    }
    ComLagerDel->setEnabled(held);
    ComFeder->setEnabled(held);
    const bool turnable = freedom(2) == 0 && freedom(3) == 1;
    setRotationInput(m.SupportRotation.inRange(n) ? double(m.SupportRotation(n)) : 0.0, turnable);
}

void Form2::KListe_Click()
{
    const int n = nodeOfList();
    if (n < 1)
        return;
    SelectedSupportNode = n;
    for (QToolButton* b : Command2)
        b->setEnabled(true);
    step([&] { refreshSupportInputs(n); });
}

void Form2::Textbox1_LostFocus()
{
    Model& m = model_;
    const int n = SelectedSupportNode;
    // The inputs act only on a node that exists.
    if (n < 1 || n > m.nodeCount() || !m.NodeSpring.inRange(3, n) || !m.SupportRotation.inRange(n))
        return;
    for (int d = 1; d <= 3; ++d)
        m.NodeSpring(d, n) = float(Textbox1[std::size_t(d - 1)]->value());
    auto freedom = [&](int d) { return m.NodeFreedom.inRange(d, n) ? m.NodeFreedom(d, n).toInt() : 1; };
    if (freedom(2) == 0 && freedom(3) == 1)
        Textbox1[3]->setEnabled(true);
    if (m.NodeSpring(1, n) != 0.0f || m.NodeSpring(2, n) != 0.0f)
        setRotationInput(0, false);
    m.SupportRotation(n) = float(Textbox1[3]->value());
    DrawSupportsPicture();
}

void Form2::Command2_Click(int i)
{
    Model& m = model_;
    const int n = nodeOfList();
    if (n < 1 || n > m.nodeCount())
        return;
    step([&] {
        m.NodeFreedom.redimPreserve(Bounds{1, NodeComponents}, Bounds{1, m.nodeCount()});
        for (int d = 1; d <= 3; ++d)
            m.NodeFreedom(d, n) = Cell(SupportFreedom[i][d - 1]);
    });
    for (int d = 1; d <= 3; ++d) {
        const bool held = SupportFreedom[i][d - 1] == 0;
        Textbox1[std::size_t(d - 1)]->setEnabled(held);
        if (!held) {
            Textbox1[std::size_t(d - 1)]->setValue(0);
            if (m.NodeSpring.inRange(d, n))
                m.NodeSpring(d, n) = 0.0f;
        }
    }
    ComFeder->setEnabled(true);
    Textbox1[3]->setEnabled(i == 0 || i == 1);
    if (Textbox1[0]->value() != 0 || Textbox1[1]->value() != 0) {
        setRotationInput(0, false);
        if (m.SupportRotation.inRange(n))
            m.SupportRotation(n) = 0.0f;
    }
    DrawSupportsPicture();
}

void Form2::ComLagerDel_Click()
{
    Model& m = model_;
    const int n = nodeOfList();
    if (n < 1 || n > m.nodeCount())
        return;
    step([&] {
        for (int d = 1; d <= 3; ++d) {
            m.NodeFreedom(d, n) = Cell(1);
            m.NodeSpring(d, n) = 0.0f;
        }
        m.SupportRotation(n) = 0.0f;
    });
    ComLagerDel->setEnabled(false);
    for (platform::ValueBox2* b : Textbox1) {
        b->setValue(0);
        b->setEnabled(false);
    }
    ComFeder->setEnabled(false);
    DrawSupportsPicture();
}

void Form2::ComFeder_Click()
{
    const int n = nodeOfList();
    if (n < 1 || n > model_.nodeCount())
        return;
    SpringDialogNode = n;
    main_.own(new Form23(*this, model_))->showModeless(this);
}

// ------------------------------------------------------------ commit and cancel

void Form2::showMainWindowSystem()
{
    Form1& w = main_;
    w.Textbox1->setInputenabled(false);
    w.ComScreenshot->setEnabled(true);
    w.WerteButton->setEnabled(false);
    w.ComZoomAus->setEnabled(true);
    w.HScroll1->setEnabled(true);
    w.VScroll1->setEnabled(true);
    for (platform::PictureBox* p : w.PictureQuarter)
        p->hide();
    w.Picture1->setGeometry(0, 0, w.Picture2->width(), w.Picture2->height());
}

void Form2::ComEnde_Click()
{
    Model& m = model_;
    m.NodeCount = Cell(int(Tabelle1->Rows()));
    m.BarCount = Cell(int(Tabelle2->Rows()));
    if (!ReadNodeGrid()) {
        showFaultTab(TabNodes, false);
        return;
    }
    if (!ReadBarGrid()) {
        showFaultTab(TabBars, false);
        return;
    }
    int refusal = 0;
    step([&] { refusal = CheckCommittedSystem(m); });
    if (refusal != 0) {
        ShowMessage(refusal);
        showFaultTab(TabBars, false);
        return;
    }
    step([&] { AdaptBarLoads(m); });
    step([&] { DropResultsIfSystemChanged(m, backup_); });
    step([&] { showMainWindowSystem(); });
    const bool complete = m.nodeCount() != 0 && m.CrossSectionCount != 0 && m.barCount() != 0;
    if (complete) {
        Int16 lc = Int16(m.LoadCaseCount + 1);
        step([&] { main_.drawings().Zeichnen1(lc); });
    }
    main_.setCalculateEnabled(m.LoadCaseCount >= 1 && complete);
    unload();
}

void Form2::ComAbbruch_Click()
{
    Model& m = model_;
    // The arrangement dialog's settings are not part of the system input;
    // they go back only for the bars the input opened with that a removal
    // has moved, from the lowest removed row on.
    const Array<Int16, 1> arrangements = m.BarHaunchArrangement;
    step([&] { RestoreSystemBackup(m, backup_); });
    m.BarHaunchArrangement = arrangements;
    if (lowestRemovedBarRow_ > 0)
        for (int i = lowestRemovedBarRow_; i <= backup_.barCount.toInt(); ++i)
            if (m.BarHaunchArrangement.inRange(i) && backup_.barHaunchArrangement.inRange(i))
                m.BarHaunchArrangement(i) = backup_.barHaunchArrangement(i);
    const bool complete = m.barCount() != 0 && m.nodeCount() != 0 && m.CrossSectionCount != 0;
    // Nothing is drawn: the main window stays as the opening left it.
    main_.setCalculateEnabled(complete);
    unload();
}

// ------------------------------------------------------------ hand-overs

void Form2::ComCal_Click() { main_.own(common::showCalculatorDialog(main_)); }

void Form2::ComStandardSys_Click()
{
    Model& m = model_;
    // Any system the dialog holds now is lost, also one entered since an
    // empty opening.
    const bool present = m.CrossSectionCount > 0 || Tabelle1->Rows() > 0 || Tabelle2->Rows() > 0 ||
                         backup_.crossSectionCount > 0 || main_.values().BackupNodeCount.toInt() > 0 ||
                         main_.values().BackupBarCount > 0;
    if (present && platform::MsgBox(QStringLiteral("Das vorhandene System wird gelöscht ?"),
                                    platform::vbYesNo | platform::vbExclamation, QStringLiteral("Achtung")) != platform::vbYes)
        return;
    // Edits made here count as the commit would count them.
    step([&] {
        SheetTexts nodes(*Tabelle1), bars(*Tabelle2);
        TakeNodeTexts(m, nodes);
        TakeBarTexts(m, bars);
    });
    step([&] { DropResultsIfSystemChanged(m, backup_); });
    platform::doEvents();
    if (unload())
        main_.own(new Form10(main_))->show();
}

void Form2::ComGrafik_Click()
{
    Model& m = model_;
    m.NodeCount = Cell(int(Tabelle1->Rows()));
    m.BarCount = Cell(int(Tabelle2->Rows()));
    if (m.CrossSectionCount == 0) {
        ShowMessage(77);
        showFaultTab(TabSections);
        return;
    }
    if (!ReadNodeGrid()) {
        showFaultTab(TabNodes);
        return;
    }
    if (!ReadBarGrid()) {
        showFaultTab(TabBars);
        return;
    }
    step([&] { ComputeBarGeometry(m); });
    int hinges = 0, zeroLength = 0;
    for (int i = 1; i <= m.barCount(); ++i)
        step([&] {
            if (BarIsInclined(m, i))
                for (int f : {BarHingeStartN, BarHingeStartQ, BarHingeEndN, BarHingeEndQ})
                    if (fieldInt(m, f, i) == 1)
                        ++hinges;
            if (m.BarLength(i).num() == 0)
                ++zeroLength;
        });
    if (hinges > 0) {
        ShowMessage(30);
        showFaultTab(TabBars);
        return;
    }
    if (zeroLength >= 1) {
        ShowMessage(72);
        showFaultTab(TabBars);
        return;
    }
    // Edits made here count as the commit would count them.
    step([&] { DropResultsIfSystemChanged(m, backup_); });
    platform::doEvents();
    if (unload())
        main_.own(new Form17(main_))->showModeless(&main_);
}

void Form2::ComBettung_Click()
{
    model_.BarCount = Cell(int(Tabelle2->Rows()));
    if (model_.barCount() == 0)
        return;
    main_.own(makeForm5(main_))->showModeless(this);
}

void Form2::ComDruck_Click()
{
    model_.BarCount = Cell(int(Tabelle2->Rows()));
    if (model_.barCount() == 0)
        return;
    main_.own(makeForm15(main_))->showModeless(this);
}

void Form2::ComVoute_Click()
{
    if (!ReadBarGrid())
        return;
    Model& m = model_;
    step([&] { ComputeBarGeometry(m); });
    if (m.barCount() == 0 || m.HaunchedBarCount.toInt() == 0) {
        platform::MsgBox(QStringLiteral("Es sind keine gevouteten Stäbe vorhanden!"), platform::vbOKOnly | platform::vbInformation,
                         QStringLiteral("Hinweis"));
        return;
    }
    main_.own(makeForm34(main_))->showModeless(this);
}

void Form2::ComInfo_Click() { main_.own(new Form27)->showModeless(this); }

// ------------------------------------------------------------ input pictures

void Form2::buildInputPictures()
{
    QWidget* nodes = Picture1->parentWidget();
    QWidget* bars = Picture3->parentWidget();
    QWidget* supports = Picture5->parentWidget();
    InputPictures[0] = std::make_unique<InputPicturePanel>(nodes, InputPicturePanel::Parts{Picture1, Picture2, ComDruck1, ComScreenshot1},
                                                           NodesPictureLayout, NodePictureZoom, NodePictureZoomSteps);
    InputPictures[1] = std::make_unique<InputPicturePanel>(bars, InputPicturePanel::Parts{Picture3, Picture4, ComDruck2, ComScreenShot2},
                                                           BarsPictureLayout, BarPictureZoom, BarPictureZoomSteps);
    InputPictures[2] = std::make_unique<InputPicturePanel>(supports, InputPicturePanel::Parts{Picture5, Picture6, ComDruck3, ComScreenShot3},
                                                           SupportsPictureLayout, SupportPictureZoom, SupportPictureZoomSteps);
    InputPictures[0]->place(QRectF(7920, 240, 5895, 5775), QPointF(11040, 6360), false);
    InputPictures[1]->place(QRectF(120, 5280, 12975, 3615), QPointF(13440, 5280), true);
    InputPictures[2]->place(QRectF(5880, 240, 7215, 6495), QPointF(13440, 240), true, true);
    InputPictures[0]->setDraw([this] { DrawNodesPicture(); });
    InputPictures[1]->setDraw([this] { DrawBarsPicture(); });
    InputPictures[2]->setDraw([this] { DrawSupportsPicture(); });
    for (int i = 0; i < 3; ++i)
        InputPictures[std::size_t(i)]->setPrint([this, i] { PrintInputGraphic(i + 1); });
}

void Form2::PrintInputGraphic(int which)
{
    if (which < 1 || which > 3)
        return;
    platform::PrintSetup setup;
    setup.PD_PrintSetup = true;
    // The picture prints after Cancel as after OK, with the printer as it was.
    setup.ShowPrinter(nullptr);
    platform::Printer& p = platform::Printer::instance();
    InputPicturePanel& panel = *InputPictures[std::size_t(which - 1)];
    // Without a usable printer nothing is printed, and the user is told so.
    if (!p.available())
        platform::MsgBox(QStringLiteral("Es ist kein Drucker verfügbar. Die Grafik wurde nicht gedruckt."),
                         platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Drucken"));
    else {
        const QImage picture = panel.parts.inner->Image();
        PrintInputPicturePage(p, model_.Suite, which, picture);
        if (p.documentOpen())
            p.EndDoc();
    }
    // The picture is drawn anew from the tables, printed or not.
    panel.parts.inner->Cls();
    const std::array<void (Form2::*)(), 3> draw = {&Form2::DrawNodesPicture, &Form2::DrawBarsPicture,
                                                   &Form2::DrawSupportsPicture};
    (this->*draw[std::size_t(which - 1)])();
}

void Form2::showSystemGraphic(SystemGraphicKind kind)
{
    const bool passed = ReadBarGrid();
    step([&] { ComputeBarGeometry(model_); });
    if (!passed)
        return;
    if (model_.barCount() <= 0) {
        platform::MsgBox(QStringLiteral("Es wurde noch kein Stab eingegeben!"), platform::vbOKOnly | platform::vbInformation,
                         QStringLiteral("Hinweis"));
        return;
    }
    const ProfileTable& profiles = main_.values().ProfileTables;
    SystemGraphicWindow* w = kind == SystemGraphicKind::SectionDimensions
                                 ? static_cast<SystemGraphicWindow*>(new SectionDimensionGraphicWindow(model_, profiles))
                                 : new SectionNumberGraphicWindow(model_, profiles);
    main_.own(w)->showModeless(this);
}

void Form2::ComGrafik4_Click() { showSystemGraphic(SystemGraphicKind::SectionDimensions); }
void Form2::ComGrafik5_Click() { showSystemGraphic(SystemGraphicKind::SectionNumbers); }

} // namespace planeframe
