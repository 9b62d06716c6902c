/*
 * Connects the controls of the column window with the model, the calculation and the drawing.
 * Input flows from the controls into the model through Zuordnen, which stores the values, proposes
 * buckling factors after a change of system or restraint, and ends in the calculation that fills
 * the result lines. A data file or a new position takes the opposite way, from the model into the
 * controls, with LoadingInProgress raised so that the list and system handlers start no transfer;
 * one Zuordnen follows when the flag is down again. Drawing is a separate step that reads the
 * model and remembers view and zoom in state_. DataSaved() is shared by the handlers and the file
 * commands: 0 marks input to be saved, 1 a finished save.
 */
#include "programs/timbercolumn/app/main_window.h"

#include "common/ui/tool_pictures.h"
#include "programs/timbercolumn/app/dialogs.h"
#include "programs/timbercolumn/design/column_design.h"
#include "programs/timbercolumn/app/state.h"
#include "programs/timbercolumn/graphics/column_view.h"
#include "programs/timbercolumn/print/print_dialog.h"
#include "programs/timbercolumn/print/result_view.h"
#include "programs/timbercolumn/model/data_file.h"
#include "programs/timbercolumn/model/input_limits.h"

#include "common/core/flag_scope.h"
#include "common/core/load_transfer.h"
#include "common/core/project_data.h"
#include "common/ui/guarded.h"
#include "common/ui/info_graphic_dialog.h"
#include "common/ui/project_data_dialog.h"
#include "common/ui/timber_material_dialog.h"
#include "platform/core/colors.h"
#include "platform/core/context.h"
#include "platform/core/file_read.h"
#include "platform/core/file_save.h"
#include "platform/core/message_box.h"
#include "platform/ui/button_face.h"
#include "platform/ui/canvas_fonts.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"
#include "platform/ui/zoom_frame.h"
#include "families/column/app/window_parts.h"
#include "families/column/graphics/drawing_commands.h"
#include "platform/ui/shell.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

namespace timbercolumn {

using common::Cell;
using platform::MsgBox;

namespace {

// The transfer runs when a box loses the focus, often to a button being
// clicked: pending paints and timers go through, that click's release waits
// until the press has reached its button.
void letPaintsThrough()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

const QString kTitle = QStringLiteral(" Postura 4.4 - Holzstützen nach DIN 1052");
const QString kError = QStringLiteral(" Fehler");
const QString kOpenDialogFilter = QStringLiteral("Dateien von Postura (*.ps3)|*.ps3|alle Dateien (*.*)|*.*");
const QString kNoLoads = QStringLiteral("Es wurden keine Lasten eingegeben!");

// Binds the message title of this window to the common guard, so that a connect line below needs
// to give only the work to be done.
template <class F>
void guarded(F&& f)
{
    common::guarded(std::forward<F>(f), kError);
}

using common::FlagScope;

// One labelled value box as a row of data. Positions and widths are in twips; label and unit are
// UTF-8 because they hold umlauts and signs such as "²", while the object name is plain Latin-1.
struct BoxSpec {
    const char* name;
    const char* label;
    const char* unit;
    double min, max;
    const char* prec;
    double left, top, labelWidth, unitWidth;
};

// Lays out label, field and unit side by side, with a field of fixed width 800. The height box,
// for example, has 2800 + 800 + 450 = 4050 twips and so reaches from 120 to 4170 in its frame. A
// change of the field width must be made in both places where 800 stands.
platform::ValueBox2* makeBox(QWidget* parent, const BoxSpec& s)
{
    auto* b = new platform::ValueBox2(parent);
    b->setObjectName(QString::fromLatin1(s.name));
    b->setLabeltext(QString::fromUtf8(s.label));
    b->setDimension(QString::fromUtf8(s.unit));
    b->setLabeltextwidth(s.labelWidth);
    b->setTextboxwidth(800);
    b->setDimlabelwidth(s.unitWidth);
    b->setMinvalue(s.min);
    b->setMaxvalue(s.max);
    // An empty text means that the box keeps the number format it was built with.
    if (*s.prec)
        b->setPrec(QString::fromLatin1(s.prec));
    platform::setTwipsGeometry(b, s.left, s.top, s.labelWidth + 800 + s.unitWidth, 285);
    return b;
}

// A single as the box shows it: 1.3f is 1,3, not 1,2999999523.
double shown(float v)
{
    // Seven significant digits are enough to bring back a typed value of up to six digits from a
    // float. Both conversions use the C locale, so the decimal comma of the user's system does not
    // disturb them. The model's float members (height, section width z, density, partial factor)
    // go through here on their way to a box; its double members are written directly.
    return QString::number(v, 'g', 7).toDouble();
}

using columns::frame;
using columns::optionGroup;

// Sets text, tip and place only; the caller connects the click to its own message.
QPushButton* infoButton(QWidget* parent, const QString& tip, double l, double t)
{
    auto* b = new QPushButton(QStringLiteral("?"), parent);
    b->setToolTip(tip);
    platform::setTwipsGeometry(b, l, t, 255, 255);
    return b;
}

// The info graphic: the column section seen from above with the head
// restraint of each option.
QImage restraintPicture(const QSize& size)
{
    QImage img(size, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the ground must be painted before anything is drawn on
    // it.
    img.fill(Qt::white);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    const QStringList names = {QStringLiteral("in beide Richtungen frei"), QStringLiteral("y-Richtung fest"),
                               QStringLiteral("z-Richtung fest")};
    // The picture is split into three equal columns. At 540 x 260 each is 180 wide, the centres
    // lie at x = 90, 270 and 450, and the section of the middle one covers 250 to 290 by 100 to
    // 160.
    const int w = size.width() / 3;
    const int cy = size.height() / 2;
    for (int i = 0; i < 3; ++i) {
        const int cx = i * w + w / 2;
        g.setPen(QPen(Qt::black, 2));
        g.setBrush(QColor(230, 200, 150));
        g.drawRect(cx - 20, cy - 30, 40, 60);
        g.setBrush(Qt::NoBrush);
        g.setPen(QPen(Qt::blue, 3));
        // The index follows the restraint options 0 to 2. Option 0 gets no support symbol, since
        // the head is free both ways; 1 gets a support from the left along y, 2 one from above
        // along z.
        if (i == 1) {
            g.drawLine(cx - 50, cy, cx - 20, cy);
            g.drawLine(cx - 50, cy - 14, cx - 50, cy + 14);
        } else if (i == 2) {
            g.drawLine(cx, cy - 60, cx, cy - 30);
            g.drawLine(cx - 14, cy - 60, cx + 14, cy - 60);
        }
        g.setPen(Qt::black);
        g.drawLine(cx, cy + 50, cx + 40, cy + 50);
        g.drawText(cx + 44, cy + 54, QStringLiteral("y"));
        g.drawLine(cx, cy + 50, cx, cy + 80);
        g.drawText(cx + 4, cy + 92, QStringLiteral("z"));
        g.drawText(QRect(i * w, 10, w, 18), Qt::AlignCenter, names[i]);
    }
    return img;
}

} // namespace

// steps_ is a plain pointer into the object that analysisSteps_ owns, so the owner has to be
// initialised first, which means declared first in the class. RunCalculation reaches the design
// steps through the pointer.
Form1::Form1(TimbercolumnState& state)
    : platform::MainForm(nullptr)
    , columns::WindowControls(this)
    , columns::ColumnMainWindow<Form1, TimbercolumnState>(QStringLiteral("timbercolumn"), state)
    , analysisSteps_(std::make_unique<DesignSteps>())
    , steps_(analysisSteps_.get())
{
    // The window has neither border nor title bar.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // The form has to see a key before the focused control does; Form_KeyPress relies on this to
    // turn Enter into a move to the next field.
    setKeyPreview(true);
    // The spacer after the calculator stays enabled (and does nothing).
    buildColumnMenu(QStringLiteral("ps30.hlp"), QStringLiteral("  Postura - DIN 1052 (2004)"), true, kError);
    buildWindow();
}

Form1::~Form1()
{
    releaseWindow();
}

// The order matters: the material rows are placed into the frame that buildSystemFrame returns,
// and the handlers are connected last because connectInputHandlers dereferences controls made in
// the frames before it.
void Form1::buildWindow()
{
    QWidget* area = windowArea(12060, 9960);
    QGroupBox* sys = buildSystemFrame(area);
    buildMaterialRows(sys);
    buildLoadsFrame(area);
    buildDrawingRow(area);
    buildResultsFrame(area);
    connectInputHandlers();
}

// The frame "Systemwerte": system, restraint and section.
QGroupBox* Form1::buildSystemFrame(QWidget* area)
{
    const auto info = platform::vbOKOnly | platform::vbInformation;
    QGroupBox* sys = frame(area, QStringLiteral("Systemwerte"), 120, 450, 5280, 6350);
    // The systems, the restraints and the altitude get a holder each, because one option of every
    // group is on at the same time.
    QWidget* systems = optionGroup(sys, 120, 240, 2300, 760);
    // The number of an option is its slot in Option2, not the system code of the model.
    // setControlsFromModel shows the pairs: code 1 is slot 0, code 2 (the cantilever) slot 1, code
    // 4 slot 5. The slots between have no button, so loops over Option2 must name the slots they
    // want.
    columns::addOptions(systems, QStringLiteral("Option2"), {{0, "Pendelstütze"}, {1, "Kragstütze"}, {5, "Eulerfall 3"}},
        2200, Option2);
    ComInfo1 = infoButton(sys, QStringLiteral("Info zur Bemessung"), 2500, 240);
    connect(ComInfo1, &QPushButton::clicked, this, [info] {
        MsgBox(QStringLiteral("beta,y --> Ausknicken in z-Richtung (um y-Achse)") + QChar(10)
                + QStringLiteral("beta,z --> Ausknicken in y-Richtung (um z-Achse)"),
            info, QStringLiteral(" Info"));
    });
    // The slots of Textbox1 carry meaning for Zuordnen and the setters: 4 is the height, 0 and 2
    // are the factors beta,y and beta,z, and 1 is the density, which is created in the loads
    // frame.
    Textbox1[4] = makeBox(sys, {"Textbox1_4", "Stützenhöhe H  =", "m", kHeightBox.min, kHeightBox.max, "", 120, 1050, 2800, 450});
    Textbox1[0] = makeBox(sys, {"Textbox1_0", "Knicklängenbeiwert beta,y =", "[-]", kBucklingFactorBox.min, kBucklingFactorBox.max, "0.00", 120, 1340, 2800, 450});
    Textbox1[2] = makeBox(sys, {"Textbox1_2", "Knicklängenbeiwert beta,z =", "[-]", kBucklingFactorBox.min, kBucklingFactorBox.max, "0.00", 120, 1630, 2800, 450});

    QWidget* restraints = optionGroup(sys, 120, 1950, 2700, 760);
    columns::addOptions(restraints, QStringLiteral("Option4"),
        {{0, "in beide Richtungen frei"}, {1, "y-Richtung fest"}, {2, "z-Richtung fest"}}, 2600, Option4);
    // Applies to a cantilever whose head is held in one direction. For other systems, or a head
    // free both ways, Zuordnen switches the box off and locks it.
    Check3 = new platform::CheckBox(QStringLiteral("nur am Kopf gehalten"), sys);
    Check3->setObjectName(QStringLiteral("Check3"));
    platform::setTwipsGeometry(Check3, 2700, 2200, 2500, 240);
    Command12 = new QPushButton(QStringLiteral("Info"), sys);
    platform::setTwipsGeometry(Command12, 2700, 1930, 900, 255);
    onClick(Command12, [this] { Command12_Click(); });

    // Two boxes that read as one line "by / bz": the slash is the unit of the first, and the
    // second has no label. The first ends at 120 + 1100 + 800 + 200 = 2220, just before the second
    // begins at 2240.
    Textbox5[0] = makeBox(sys, {"Textbox5_0", "by / bz =", "/", kWidthYBox.min, kWidthYBox.max, "0.0", 120, 2800, 1100, 200});
    Textbox5[1] = makeBox(sys, {"Textbox5_1", "", "cm", kWidthZBox.min, kWidthZBox.max, "0.0", 2240, 2800, 0, 450});
    return sys;
}

// The material rows of the frame "Systemwerte".
void Form1::buildMaterialRows(QGroupBox* sys)
{
    const auto info = platform::vbOKOnly | platform::vbInformation;
    MaterialBox = new platform::ComboBox(sys);
    MaterialBox->setObjectName(QStringLiteral("MaterialBox"));
    platform::setTwipsGeometry(MaterialBox, 120, 3150, 3900, 315);
    ComboMat = new platform::ComboBox(sys);
    ComboMat->setObjectName(QStringLiteral("ComboMat"));
    platform::setTwipsGeometry(ComboMat, 120, 3520, 3900, 315);
    ComProfile = new QPushButton(QStringLiteral("..."), sys);
    ComProfile->setToolTip(QStringLiteral("eigene Materialien definieren / verwalten"));
    platform::setTwipsGeometry(ComProfile, 4100, 3520, 400, 315);

    const BoxSpec strengths[5] = {
        {"TextBox2_1", "fm,k =", "N/mm² (Biegung)", kStrengthBox.min, kStrengthBox.max, "", 120, 3900, 1100, 2200},
        {"TextBox2_2", "ft,0,k =", "N/mm² (Zug parallel)", kStrengthBox.min, kStrengthBox.max, "", 120, 4180, 1100, 2200},
        {"TextBox2_3", "fc,0,k =", "N/mm² (Druck parallel)", kStrengthBox.min, kStrengthBox.max, "", 120, 4460, 1100, 2200},
        {"TextBox2_5", "E0,mean =", "N/mm²", kModulusBox.min, kModulusBox.max, "0.0", 120, 4740, 1100, 1800},
        {"TextBox2_7", "G,mean =", "N/mm²", kModulusBox.min, kModulusBox.max, "0.0", 120, 5020, 1100, 1800},
    };
    // The strengths sit in slots 1, 2, 3, 5 and 7 of TextBox2, with gaps. setMaterialBoxes,
    // writeStrengthBoxes, shownStrengths and connectInputHandlers use the same five numbers, so a
    // further box has to be entered in each of them.
    const int strengthIndex[5] = {1, 2, 3, 5, 7};
    for (int k = 0; k < 5; ++k)
        TextBox2[std::size_t(strengthIndex[k])] = makeBox(sys, strengths[k]);

    Label4 = new QLabel(QStringLiteral("γ"), sys);
    QFont gf(QStringLiteral("Arial"));
    gf.setPointSizeF(12);
    gf.setBold(true);
    Label4->setFont(gf);
    platform::setTwipsGeometry(Label4, 120, 5300, 240, 360);
    // The subscript of the γ before it, set 140 twips lower, followed by the "=" of Textbox7. It
    // occupies slot 3 of Label5, which is why the result lines leave out number 3.
    Label5[3] = new QLabel(QStringLiteral(" M"), sys);
    platform::setTwipsGeometry(Label5[3], 300, 5440, 300, 220);
    Textbox7 = makeBox(sys, {"Textbox7", "=", "[-]", kPartialFactorBox.min, kPartialFactorBox.max, "", 640, 5360, 260, 450});
    ComInfo3 = infoButton(sys, QStringLiteral("Info zur Bemessung"), 2300, 5375);
    connect(ComInfo3, &QPushButton::clicked, this, [info] {
        MsgBox(QStringLiteral("Die Werte für die Festigkeiten sind charakteristische Werte!"), info,
            QStringLiteral(" Info"));
    });
    Command11 = new QPushButton(QStringLiteral("Bemessungs- parameter"), sys);
    platform::setTwipsGeometry(Command11, 120, 5750, 2400, 420);
    onClick(Command11, [this] { Command11_Click(); });
    Command10 = new QPushButton(QStringLiteral("Nachweis Querpressung"), sys);
    platform::setTwipsGeometry(Command10, 2640, 5750, 2400, 420);
    onClick(Command10, [this] { Command10_Click(); });
}

// The frame "Belastung".
void Form1::buildLoadsFrame(QWidget* area)
{
    const auto info = platform::vbOKOnly | platform::vbInformation;
    QGroupBox* loads = frame(area, QStringLiteral("Belastung "), 120, 7340, 11760, 1300);
    Command1 = new QPushButton(QStringLiteral("Knotenlasten eingeben"), loads);
    platform::setTwipsGeometry(Command1, 120, 240, 2400, 345);
    onClick(Command1, [this] { Command1_Click(); });
    Command2 = new QPushButton(QStringLiteral("Stablasten eingeben"), loads);
    platform::setTwipsGeometry(Command2, 2640, 240, 2400, 345);
    onClick(Command2, [this] { Command2_Click(); });
    Command9 = new QPushButton(QStringLiteral("KLED ..."), loads);
    platform::setTwipsGeometry(Command9, 5400, 240, 1100, 345);
    onClick(Command9, [this] { Command9_Click(); });
    // Zuordnen fills these two labels: 0 with the category of the imposed loads, 1 with their
    // load-duration class.
    for (int i = 0; i < 2; ++i) {
        Label6[std::size_t(i)] = new QLabel(loads);
        Label6[std::size_t(i)]->setObjectName(QStringLiteral("Label6_%1").arg(i));
        platform::setTwipsGeometry(Label6[std::size_t(i)], 6640 + 1500 * i, 300, 1450, 240);
    }
    Check1 = new platform::CheckBox(QStringLiteral("Eigengewicht ansetzen mit "), loads);
    Check1->setObjectName(QStringLiteral("Check1"));
    platform::setTwipsGeometry(Check1, 120, 660, 2900, 240);
    // Has no label of its own, because the caption of Check1 to its left ends in "mit" and leads
    // into the number.
    Textbox1[1] = makeBox(loads, {"Textbox1_1", "", "kN/m³", kDensityBox.min, kDensityBox.max, "0.00", 3040, 640, 0, 700});
    QWidget* altitude = optionGroup(loads, 5400, 640, 6200, 260);
    // Slot 4 is the left button, up to 1000 m, and slot 3 the right one, above it: the slots run
    // against the order on screen. Together with the three restraints they complete Option4, so
    // connectInputHandlers may loop over the whole array.
    Option4[4] = new platform::OptionButton(QStringLiteral("Höhe über NN <= 1000m"), altitude);
    Option4[4]->setObjectName(QStringLiteral("Option4_4"));
    platform::setTwipsGeometry(Option4[4], 0, 0, 2800, 240);
    Option4[3] = new platform::OptionButton(QStringLiteral("Höhe über NN > 1000m"), altitude);
    Option4[3]->setObjectName(QStringLiteral("Option4_3"));
    platform::setTwipsGeometry(Option4[3], 3000, 0, 2800, 240);
    Check12 = new platform::CheckBox(QStringLiteral(" Schnee zusätzlich 2,3-fach außergewöhnlich ansetzen"), loads);
    Check12->setObjectName(QStringLiteral("Check12"));
    platform::setTwipsGeometry(Check12, 120, 980, 5600, 240);
    Command13 = infoButton(loads, QStringLiteral("Info zur außergewöhnlichen Schneelast"), 5760, 970);
    connect(Command13, &QPushButton::clicked, this, [info] {
        MsgBox(QStringLiteral("Die Schneelasten werden zusätzlich in einer außergewöhnlichen LFK 2,3-fach angesetzt. "
                              "Lasten immer 1,00-fach eingeben!"),
            info, QStringLiteral(" Hinweis zu außergew. Schneelasten"));
    });
}

// The drawing area and the row above it.
void Form1::buildDrawingRow(QWidget* area)
{
    Check2 = new platform::CheckBox(QStringLiteral(" Lastwerte ein"), area);
    Check2->setObjectName(QStringLiteral("Check2"));
    Check2->setToolTip(QStringLiteral("Werte für Lasten in Grafik anzeigen?"));
    platform::setTwipsGeometry(Check2, 3960, 120, 1695, 210);
    Check4 = new platform::CheckBox(QStringLiteral("Skalierung y/z/x gleich"), area);
    Check4->setObjectName(QStringLiteral("Check4"));
    Check4->setToolTip(QStringLiteral("Skalierung der Lasten vertikal und horizontal gleich?"));
    // The forms' own face: in the fallback face the caption is cut before
    // the force-line buttons.
    Check4->setFont(platform::screenFont(platform::FontSpec{}));
    platform::setTwipsGeometry(Check4, 5640, 120, 2295, 210);
    const char* forceTips[4] = {"Grafische Darstellung der Momentenlinien für Einzellastfälle",
                                "Grafische Darstellung der N-Linien für Einzellastfälle",
                                "Grafische Darstellung der N-Linien  für Überlagerungen",
                                "Grafische Darstellung der Momentenlinien für Überlagerungen"};
    const char* forceCaptions[4] = {"M (LF)", "N (LF)", "N (Ü)", "M (Ü)"};
    // The loop counts in button numbers, which are also the slots of ForceLineButtons and the
    // argument of ForceLine_Click; captions and tips start at 0, hence c - 5. Button 8 begins at
    // 8040 + 3 * 590 = 9810 and ends at 10390, before the zoom button at 10440.
    for (int c = 5; c <= 8; ++c) {
        auto* b = new QPushButton(QString::fromUtf8(forceCaptions[c - 5]), area);
        b->setObjectName(QStringLiteral("Command%1").arg(c));
        b->setToolTip(QString::fromUtf8(forceTips[c - 5]));
        platform::setTwipsGeometry(b, 8040 + 590 * (c - 5), 60, 580, 360);
        ForceLineButtons[std::size_t(c)] = b;
        onClick(b, [this, c] { ForceLine_Click(c); });
    }
    // Pairs the address of a member with its picture, so that the loop below can store each new
    // button in the member it belongs to.
    const std::pair<QPushButton**, common::ToolPicture> tools[3] = {
        {&ComZoomAus, common::ToolPicture::ZoomReset}, {&ComDruck, common::ToolPicture::PrintGraphic},
        {&ComScreenShot, common::ToolPicture::SaveGraphic}};
    const char* toolTips[3] = {"Zoom aus", "Grafik drucken", "Screenshot sichern"};
    const double toolLeft[3] = {10440, 10810, 11185};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(area);
        b->setIcon(common::toolPicture(tools[i].second));
        b->setToolTip(QString::fromUtf8(toolTips[i]));
        platform::setTwipsGeometry(b, toolLeft[i], 30, 375, 360);
        *tools[i].first = b;
    }
    ComZoomAus->setToolTip(QStringLiteral("Grafische Darstellung in Originalgröße"));
    ComDruck->setToolTip(QStringLiteral("aktuelle Grafik drucken"));
    ComScreenShot->setToolTip(QStringLiteral("Grafik abspeichern"));
    onClick(ComZoomAus, [this] { ComZoomAus_Click(); });
    onClick(ComDruck, [this] { ComDruck_Click(); });
    onClick(ComScreenShot, [this] { ComScreenShot_Click(); });
    buildDrawingArea(area, {5520, 600, 6135, 5655}, {5520, 6600, 6375, 300}, {5520, 6990, 6375, 300}, kError,
                     QPointF(5520, 6240), QPointF(11640, 600), 255, true);
}

// The frame "Ergebnisse".
void Form1::buildResultsFrame(QWidget* area)
{
    QGroupBox* results = frame(area, QStringLiteral("Ergebnisse"), 120, 8680, 11760, 1240);
    struct Line {
        int index;
        double left, top, width;
    };
    // The index is both the slot in Label5 and the number of the model's result line. Number 3 is
    // left out because that label belongs to γ M. The right column ends at 5880 + 5340 = 11220,
    // short of the two buttons at 11280.
    const Line lines[7] = {{0, 120, 220, 5700}, {1, 120, 460, 5700}, {2, 120, 700, 5700}, {4, 120, 940, 5700},
                           {5, 5880, 220, 5340}, {6, 5880, 460, 5340}, {7, 5880, 700, 5340}};
    for (const Line& l : lines) {
        auto* label = new QLabel(results);
        label->setObjectName(QStringLiteral("Label5_%1").arg(l.index));
        platform::setTwipsGeometry(label, l.left, l.top, l.width, 240);
        // 8 pt, so that a line with its design case fits.
        QFont small(QStringLiteral("Arial"));
        small.setPointSize(8);
        label->setFont(small);
        Label5[std::size_t(l.index)] = label;
    }
    ComErgEins = new QPushButton(results);
    ComErgEins->setIcon(common::toolPicture(common::ToolPicture::ResultView));
    ComErgEins->setToolTip(QStringLiteral("Ergebnisse einsehen"));
    // The two buttons stand one above the other at the right edge, so that
    // the fire lines of the right column have their full width.
    platform::setTwipsGeometry(ComErgEins, 11280, 220, 360, 360);
    onClick(ComErgEins, [this] { ComErgEins_Click(); });
    ComErgDruck = new QPushButton(results);
    ComErgDruck->setIcon(common::toolPicture(common::ToolPicture::Print));
    ComErgDruck->setToolTip(QStringLiteral("Werte ausdrucken"));
    platform::setTwipsGeometry(ComErgDruck, 11280, 610, 360, 360);
    onClick(ComErgDruck, [this] { ComErgDruck_Click(); });
}

// The handlers of the inputs.
void Form1::connectInputHandlers()
{
    // Names the filled slots of Option2 one by one, since the array has slots without a button.
    for (int i : {0, 1, 5})
        connect(Option2[std::size_t(i)], &platform::OptionButton::Click, this, [this] { guarded([&] { Option2_Click(); }); });
    for (platform::OptionButton* o : Option4)
        connect(o, &platform::OptionButton::Click, this, [this] { guarded([&] { Option4_Click(); }); });
    connect(Check12, &platform::CheckBox::Click, this, [this] { guarded([&] { Check12_Click(); }); });
    for (platform::CheckBox* c : {Check1, Check3})
        connect(c, &platform::CheckBox::Click, this, [this] { guarded([&] { CheckInput_Click(); }); });
    connect(Check2, &platform::CheckBox::Click, this, [this] {
        guarded([&] {
            // Zuordnen does not read Check2, so the handler itself brings the model up to date.
            // The setting concerns the drawing and needs no calculation.
            model().ShowLoadValues = Check2->Value() == 1;
            redraw();
        });
    });
    connect(Check4, &platform::CheckBox::Click, this, [this] {
        guarded([&] {
            // Redrawing is enough for this box: drawView and the picture makers for print and
            // report read Check4 directly instead of a model value.
            redraw();
            DataSaved() = 0;
        });
    });
    // Each input box of the window belongs in this list. One left out would neither start the
    // transfer on leaving it nor mark a pasted value as unsaved.
    for (platform::ValueBox2* b : {Textbox1[0], Textbox1[1], Textbox1[2], Textbox1[4], Textbox5[0], Textbox5[1],
             TextBox2[1], TextBox2[2], TextBox2[3], TextBox2[5], TextBox2[7], Textbox7}) {
        connect(b, &platform::ValueBoxBase::lostFocus, this, [this] { guarded([&] { Textbox_LostFocus(); }); });
        // A paste from the menu, a drop or a middle click presses no key the
        // window sees, so the edit itself marks the data unsaved; else a file
        // command or the close would drop the value unasked.
        connect(b->field(), &QLineEdit::textEdited, this, [this] { DataSaved() = 0; });
    }
    connect(MaterialBox, &platform::ComboBox::Click, this, [this] { guarded([&] { MaterialBox_Click(); }); });
    connect(ComboMat, &platform::ComboBox::Click, this, [this] { guarded([&] { ComboMat_Click(); }); });
    onClick(ComProfile, [this] { ComProfile_Click(); });
}

// --- start-up and closing ---------------------------------------------------------

void Form1::Form_Load()
{
    common::SuiteSettings& s = state_.suite;
    setWindowTitle(kTitle);
    adjustSize();
    centerOnScreen();
    platform::giveLoadedFormsButtonFace(*this);
    s.project.PositionText.clear();
    Model& m = model();
    m.RemarkSlot = Cell(0);
    m.NodeLoadRemarkRow = Cell(0);
    m.BarLoadRemarkRow = 0;
    // Gives the remark table its bounds, counted from 1, before loadTableValues can hand it to a
    // load dialog.
    m.LoadRowRemarks.redim(common::Bounds{1, kRemarkColumns}, common::Bounds{1, kRemarkRows});
    platform::doEvents();
    common::Einstellungenladen(*this);
    state_.ZoomFactor = 1;
    state_.ZoomSteps = 0;
    state_.CurrentView = 1;
    s.print.PrintPageNumbers = -1;
    LoadingInProgress = false;
    DataSaved() = 0;
    PendingFileCommand.clear();
    common::setUpDataFileDialog(CmDialog1, kOpenDialogFilter, QStringLiteral("ps3"), s.project.ProjectPath);
    // Fills the list of user materials and therefore has to come before an entry of it is chosen
    // in the next line.
    LoadUserMaterials();
    ComboMat->setListIndex(0);
    ComboMat->setEnabled(false);
    MaterialBox->Clear();
    // Timbers count from 1, list entries from 0, so timber i stands at entry i - 1. Entry 5,
    // chosen below, is timber 6.
    for (int i = 1; i <= kMaterialCount; ++i)
        MaterialBox->AddItem(materialName(i));
    MaterialBox->setListIndex(5);
    {
        // The start values win over what the list handlers wrote.
        FlagScope loading(LoadingInProgress);
        // The model comes first, because setNewFileControls copies the start values from there
        // into the controls.
        setNewFileDefaults(m);
        // setNewFileControls leaves the altitude options alone, so the start chooses one here. 300
        // is the value Zuordnen stores for a site up to 1000 m.
        m.SiteAltitude = 300;
        Option4[4]->setValue(true);
        setNewFileControls();
    }
    fitDrawingToView();
    // The transfer runs after the loading flag is down and before the drawing, which takes its
    // data from the model.
    Zuordnen();
    Zeichnen();
    askProjectOfNewPosition(1);
}

void Form1::Form_QueryUnload(bool& cancel, int unloadMode)
{
    queryClose(cancel, unloadMode);
}

void Form1::Form_Unload(bool& cancel)
{
    unloadWindow(cancel);
}

void Form1::Form_KeyPress(int& keyAscii)
{
    // Enter in an input box or in the user-material list moves on like Tab.
    QWidget* focus = QApplication::focusWidget();
    bool field = false;
    // The focus usually lies on the nameless edit inside a value box, so the search climbs from
    // there to a parent with a telling name and stops at the window. "Text" covers both spellings,
    // Textbox and TextBox; "Comb" covers ComboMat but not MaterialBox. Without a focused widget
    // the loop does not run and field stays false.
    for (QWidget* w = focus; w && w != this && !field; w = w->parentWidget()) {
        const QString name = w->objectName();
        field = name.startsWith(QLatin1String("Text")) || name.startsWith(QLatin1String("Comb"));
    }
    enterMovesOn(keyAscii, field);
}

// --- timber choice ------------------------------------------------------------------

void Form1::LoadUserMaterials()
{
    // Every value is kept as it stands: a text that is no number leaves its
    // box as it is, and a sill fc,90,k, charring rate or Kerto-Q flag of
    // that kind is taken as one not given.
    common::loadUserMaterialTable(state_.userMaterials, common::UserMaterialReading::numbersIn({}));
    // The list keeps the order of the table, because a list entry serves as the key to it: entry 0
    // is user material 1.
    ComboMat->Clear();
    for (const common::UserMaterial& u : state_.userMaterials.materials)
        ComboMat->AddItem(u.name());
}

// Takes five plain doubles in the order of MaterialValues; two of them swapped would compile
// without complaint and put a strength into the wrong box.
void Form1::writeStrengthBoxes(double fmk, double ft0k, double fc0k, double e0, double g)
{
    TextBox2[1]->setValue(fmk);
    TextBox2[2]->setValue(ft0k);
    TextBox2[3]->setValue(fc0k);
    TextBox2[5]->setValue(e0);
    TextBox2[7]->setValue(g);
}

// Serves as the fallback for userMaterialValues: where the table of a user material holds no
// number, the value now in the box is kept.
MaterialValues Form1::shownStrengths() const
{
    return {TextBox2[1]->value(), TextBox2[2]->value(), TextBox2[3]->value(), TextBox2[5]->value(), TextBox2[7]->value()};
}

// Expects the 0-based entry of MaterialBox. Just the last kind, "anderes Material", opens the
// strength boxes and the list of user materials for input; a built-in timber locks them and brings
// its own values, entry 5 for example those of timber 6.
void Form1::setMaterialBoxes(int position)
{
    const bool other = position == kOtherMaterial - 1;
    for (int i : {1, 2, 3, 5, 7})
        TextBox2[std::size_t(i)]->setInputenabled(other);
    ComboMat->setEnabled(other);
    const MaterialValues v = other ? userMaterialValues(state_.userMaterials, model().UserMaterialIndex, shownStrengths())
                                   : builtInMaterialValues(position + 1);
    // With no entry chosen (-1) the boxes are locked but keep their numbers; the values fetched
    // above are dropped.
    if (position < 0)
        return;
    writeStrengthBoxes(v.Fmk, v.Ft0k, v.Fc0k, v.E0Mean, v.GMean);
}

void Form1::MaterialBox_Click()
{
    setMaterialBoxes(MaterialBox->ListIndex());
    DataSaved() = 0;
    // While a file or a new position is written into the window, its values
    // stand; one transfer follows at the end.
    if (!LoadingInProgress)
        Zuordnen();
}

void Form1::ComboMat_Click()
{
    if (!LoadingInProgress) {
        // Stored before userMaterialValues looks the material up below. While a file is being
        // loaded this is skipped, because the model already holds the index from the file.
        model().UserMaterialIndex = ComboMat->ListIndex() + 1;
        // A user material feeds the boxes only while "anderes Material" is chosen.
        if (MaterialBox->ListIndex() == kOtherMaterial - 1) {
            const MaterialValues v = userMaterialValues(state_.userMaterials, model().UserMaterialIndex, shownStrengths());
            writeStrengthBoxes(v.Fmk, v.Ft0k, v.Fc0k, v.E0Mean, v.GMean);
        }
        Zuordnen();
    }
    DataSaved() = 0;
}

void Form1::ComProfile_Click()
{
    // Brings the typed values into the model before the dialog for the user materials opens.
    Zuordnen();
    common::TimberMaterialDialogOptions o;
    // The manager's list starts at its first material, so does ours.
    o.returned = [this] {
        // The list is built anew from the table, since materials may have been added, removed or
        // renamed. Its order must match the table again, because Zuordnen takes the list entry
        // plus one as the number of the material.
        ComboMat->Clear();
        for (const common::UserMaterial& u : state_.userMaterials.materials)
            ComboMat->AddItem(u.name());
        ComboMat->setListIndex(0);
    };
    // The manager stays above its main window only, not above other programs.
    o.topmost = false;
    dialog_ = common::showTimberMaterialDialog(this, state_.userMaterials, o);
    Zuordnen();
    DataSaved() = 0;
}

// --- input transfer ---------------------------------------------------------------

void Form1::Zuordnen()
{
    // A handler raised by the settings below returns at once; this run reads
    // the controls as they end up.
    if (inZuordnen_)
        return;
    FlagScope running(inZuordnen_);
    Model& m = model();
    // Kept so that factors are proposed on a change and not on each transfer; otherwise a buckling
    // factor typed by the user would be replaced as soon as the box is left.
    const int systemBefore = m.SystemKind, restraintBefore = m.HeadRestraint;
    const bool heldBefore = m.HeldAtHeadOnly;
    letPaintsThrough();
    Label5[0]->clear();
    Label5[1]->clear();
    m.ColumnHeight = float(Textbox1[4]->value());
    // Has to follow the line above, because it works with the height just stored.
    clampBarLoadsToHeight(m);
    m.IncludeSelfWeight = Check1->Value() == 1;
    m.AccidentalSnow = Check12->Value() == 1;
    m.HeldAtHeadOnly = Check3->Value() == 1;
    m.SystemKind = systemFromOptions();

    Command1->setText(QStringLiteral("Knotenlasten eingeben"));
    Command2->setEnabled(true);
    forceLineButton(5)->setEnabled(true);
    forceLineButton(6)->setEnabled(true);
    Check1->setEnabled(true);

    // A proposal without the set mark leaves both boxes as they are. The three calls below run in
    // sequence, so a later proposal replaces an earlier one: if system and restraint change
    // together, a set proposal for the restraint wins over that for the system.
    auto propose = [this](const BucklingFactors& f) {
        if (f.set) {
            Textbox1[0]->setValue(f.y);
            Textbox1[2]->setValue(f.z);
        }
    };
    if (m.SystemKind != systemBefore) {
        propose(bucklingFactorsForSystemChange(m.SystemKind));
        // Code 2 is the cantilever, the one system that offers "nur am Kopf gehalten"; the other
        // systems clear and lock the box.
        if (m.SystemKind != 2) {
            Check3->setValue(0);
            Check3->setEnabled(false);
        }
    }

    m.HeadRestraint = restraintFromOptions();
    // Code 1 is a head free in both directions, which has nothing to be held by. With codes 2 and
    // 3, for y or z fixed, the box is open if the system is a cantilever.
    if (m.HeadRestraint == 1) {
        Check3->setValue(0);
        Check3->setEnabled(false);
    } else {
        Check3->setEnabled(m.SystemKind == 2);
    }
    // Read a second time, because the steps above may have cleared Check3. Example: a cantilever
    // held at the head is switched to free in both directions; the box goes off, held differs from
    // heldBefore, and the factors for the new state are proposed below.
    m.HeldAtHeadOnly = Check3->Value() == 1;
    const bool held = m.HeldAtHeadOnly;
    showRestraintControls(m.HeadRestraint, held);
    if (m.SystemKind == 2 && m.HeadRestraint != restraintBefore)
        propose(bucklingFactorsForCantileverRestraint(m.HeadRestraint, held));
    if (held != heldBefore)
        propose(bucklingFactorsForHeadOnlyHold(m.HeadRestraint, held));
    // Read after the proposals, so that the model receives the factors now shown, whether typed or
    // proposed.
    m.BucklingFactorY = Textbox1[0]->value();
    m.BucklingFactorZ = Textbox1[2]->value();
    m.UserMaterialIndex = ComboMat->ListIndex() + 1;
    // Uses the index of the user material and so comes after it has been stored. The index is kept
    // even while a built-in timber is chosen.
    setUserMaterialExtras(m, state_.userMaterials);

    // The section and material values.
    m.SectionWidthY = Textbox5[0]->value();
    m.SectionWidthZ = float(Textbox5[1]->value());
    m.MaterialIndex = MaterialBox->ListIndex() + 1;
    m.Fmk = TextBox2[1]->value();
    m.Ft0k = TextBox2[2]->value();
    m.Fc0k = TextBox2[3]->value();
    m.GammaM = float(Textbox7->value());
    m.SelfWeightDensity = float(Textbox1[1]->value());
    m.E0Mean = TextBox2[5]->value();
    m.GMean = TextBox2[7]->value();
    // Derives further values from the section and the material, and therefore runs after the last
    // of them has been read.
    computeSectionAndMaterialValues(m);
    // The model gets one of two values, according to the side of 1000 m. A file with 1200 m turns
    // on slot 3 in setControlsFromModel and is stored here as 3000; 800 m becomes 300.
    m.SiteAltitude = Option4[3]->Value() ? 3000 : 300;
    m.CategoryLine = categoryLine(m.ImposedLoadCategory);
    m.DurationLine = durationLine(m.LoadDurationClass);
    Label6[0]->setText(m.CategoryLine);
    Label6[1]->setText(m.DurationLine);
    letPaintsThrough();
    RunCalculation();
}

void Form1::RunCalculation()
{
    letPaintsThrough();
    // The qualified name is needed: the plain one would find this method, which takes no
    // arguments, and not the function of the namespace.
    timbercolumn::RunCalculation(model(), *steps_);
    showResultLines();
}

void Form1::showResultLines()
{
    const Model& m = model();
    // Number 3 is skipped, because that label is the subscript of the partial factor and must keep
    // its text.
    for (std::size_t i : {0, 1, 2, 4, 5, 6, 7}) {
        QLabel* label = Label5[i];
        label->setText(m.ResultLines[i]);
        // Black is written out as well, so that a line marked red by the last calculation turns
        // back when its mark is gone.
        const QString color = m.ResultLineRed[i] ? QStringLiteral("rgb(128, 0, 0)") : QStringLiteral("rgb(0, 0, 0)");
        label->setStyleSheet(QStringLiteral("color: %1").arg(color));
    }
}

void Form1::Zeichnen()
{
    drawView(1);
}

void Form1::Zeichnen2()
{
    drawView(2);
}

// The common end of both views. It records the view, so that redraw can repeat it after a zoom or
// a changed option.
void Form1::drawView(int view)
{
    // Zoom 0 counts as "not set" and is raised to 1, the original size. The methods that make
    // pictures for print and report apply the same rule without changing the state.
    if (state_.ZoomFactor == 0)
        state_.ZoomFactor = 1;
    state_.CurrentView = view;
    columns::drawColumn(*Picture1, columnDrawingData(model()),
                        columnDrawingOptions(view, state_.ZoomFactor, Check4->Value() == 1));
    // The drawing and the zoom-out button carry the zoom pointer from the
    // first drawing on.
    Picture1->setMousePointer(platform::vbCrosshair);
    ComZoomAus->setCursor(Qt::CrossCursor);
}

// Knows the codes 1 and 5; with another code nothing is shown.
void Form1::Message(int code)
{
    if (code == 1)
        MsgBox(QStringLiteral("Division durch Null ! "), platform::vbOKOnly | platform::vbExclamation,
               QStringLiteral("Hinweis"));
    else if (code == 5)
        MsgBox(QStringLiteral("Maximale Vergrößerung erreicht ! "), platform::vbOKOnly | platform::vbExclamation,
               QStringLiteral("Hinweis"));
}

void Form1::Picture1_Click()
{
    Picture1->setMousePointer(platform::vbHourglass);
    // The zoom frame counts in a float that it changes, while the state stores an int, so the
    // count is copied out and written back. ComZoomAus_Click does the same.
    float steps = float(state_.ZoomSteps);
    const auto result = zoomFrame().step(steps, state_.ZoomFactor, true);
    state_.ZoomSteps = int(steps);
    if (result == platform::ZoomFrame::Step::Zoomed)
        redraw();
    // Needed for the case without a redraw: if the step did not zoom, drawView has not run and the
    // hourglass would stay.
    Picture1->setMousePointer(platform::vbCrosshair);
}

void Form1::ComZoomAus_Click()
{
    ComZoomAus->setCursor(Qt::WaitCursor);
    float steps = float(state_.ZoomSteps);
    zoomFrame().reset(steps, state_.ZoomFactor);
    state_.ZoomSteps = int(steps);
    // The drawing gives the button its zoom pointer back.
    redraw();
}

void Form1::ComScreenShot_Click()
{
    columns::saveScreenshot(CmDialog2, *Picture1, common::PictureName::Any);
}

void Form1::ComDruck_Click()
{
    PrintDrawingPage();
}

void Form1::PrintDrawingPage()
{
    const int view = state_.CurrentView == 2 ? 2 : 1;
    // Passed on as a function, so that the picture is made when the print asks for it. It has the
    // size of the drawing area and the present zoom, and does not touch the picture on screen.
    const auto drawing = [&] {
        return columns::columnPicture(
            columnDrawingData(model()),
            columnDrawingOptions(view, state_.ZoomFactor == 0 ? 1 : state_.ZoomFactor, Check4->Value() == 1),
            Picture1->Width(), Picture1->Height());
    };
    if (columns::printDrawing(state_.suite, logoImage(), drawing, columns::ColumnDrawingVariant::Timber))
        redraw();
}

// A view number other than 2 is drawn as view 1.
void Form1::redraw()
{
    if (state_.CurrentView == 2)
        Zeichnen2();
    else
        Zeichnen();
}

void Form1::Option2_Click()
{
    if (LoadingInProgress)
        return;
    // A system chosen with the mouse or the arrow keys presses no character
    // key, yet the data file stores it: it is a change to be saved.
    if (systemFromOptions() != model().SystemKind)
        DataSaved() = 0;
    // Must come after the comparison above: the transfer stores the new system in the model, and
    // the two would then be equal.
    Zuordnen();
}

// --- buttons -----------------------------------------------------------------------

static constexpr columns::LoadTableVariant kLoadTableVariant{false, false};

void Form1::Command1_Click()
{
    // The table dialog takes the column height and the loads from the model through
    // loadTableValues, so the typed input is transferred first. The transfer after the dialog
    // calculates with the loads as it left them.
    Zuordnen();
    showDialog(new columns::Form4(*this, kLoadTableVariant));
    Zuordnen();
}

void Form1::Command2_Click()
{
    Zuordnen();
    showDialog(new columns::Form5(*this, kLoadTableVariant));
}

void Form1::Command9_Click()
{
    showDialog(new Form9(*this));
}

void Form1::Command10_Click()
{
    showDialog(new Form7(*this));
    // Set whether or not something was changed in the dialog, so closing it counts as an edit.
    // Command11_Click does the same.
    DataSaved() = 0;
}

void Form1::Command11_Click()
{
    showDialog(new Form14(*this));
    DataSaved() = 0;
}

void Form1::Command12_Click()
{
    // The size suits the layout of restraintPicture: three parts of 180 pixels, with room below
    // the section for the axes.
    dialog_ = common::showInfoGraphicDialog(this, common::InfoGraphicDialog::OnePicture,
        {restraintPicture(QSize(540, 260))});
}

columns::LoadTableValues Form1::loadTableValues()
{
    Model& m = model();
    // The values are matched by position, so their order must follow the fields of
    // LoadTableValues. The four entries of noImpact_ fill places this window has no model values
    // for, and DataSaved() goes last.
    return {m.NodeLoads,     m.NodeLoadCount,     m.BarLoads,         m.BarLoadCount, m.LoadRowRemarks,
            m.RemarkSlot,    m.NodeLoadRemarkRow, m.BarLoadRemarkRow, m.ColumnHeight, noImpact_[0],
            noImpact_[1],    noImpact_[2],        noImpact_[3],       DataSaved()};
}

void Form1::loadTableClosed()
{
    setEnabled(true);
    redraw();
    Zuordnen();
}

void Form1::ForceLine_Click(int command)
{
    platform::doEvents();
    // The force-line dialogs receive this window, whose forceLineAnalysis and forceLineColumn hand
    // out the model's results and system. The transfer brings both up to date before a dialog
    // opens.
    Zuordnen();
    using columns::ForceLineVariant;
    // Buttons 5 to 8: M and N of the sets, N and M of the combinations.
    switch (command) {
    case 5: showDialog(new columns::Form11(*this, ForceLineVariant::Timber)); break;
    case 6: showDialog(new columns::Form10(*this, ForceLineVariant::Timber)); break;
    case 7: showDialog(new columns::Form12(*this, ForceLineVariant::Timber)); break;
    case 8: showDialog(new columns::Form13(*this, ForceLineVariant::Timber)); break;
    default: break;
    }
}

// Returns a reference into the state, not a copy, so a caller that keeps it sees later changes of
// the analysis.
const columns::ColumnAnalysis& Form1::forceLineAnalysis() const
{
    return state_.model.analysis;
}

// Returns a copy of the few values the force lines need, with a zoom of 0 replaced by 1 as in
// drawView.
columns::ForceLineColumn Form1::forceLineColumn() const
{
    const Model& m = state_.model;
    columns::ForceLineColumn c;
    c.SystemKind = m.SystemKind;
    c.ColumnHeight = m.ColumnHeight;
    c.HeadRestraint = m.HeadRestraint;
    c.HeldAtHeadOnly = m.HeldAtHeadOnly;
    c.ZoomFactor = state_.ZoomFactor == 0 ? 1 : state_.ZoomFactor;
    return c;
}

void Form1::ComErgEins_Click()
{
    // Ends here when there are no loads, so the report dialog is not built without results to
    // show. ComErgDruck_Click has the same test.
    if (model().NoLoadsEntered) {
        MsgBox(kNoLoads, platform::vbOKOnly | platform::vbInformation, QStringLiteral(" Hinweis"));
        return;
    }
    const common::ProjectData& pd = state_.suite.project;
    ReportProject project;
    project.name = pd.ProjectName.str();
    project.position = pd.PositionNumber.str();
    project.positionText = pd.PositionText;
    project.date = pd.ProjectDate.str();
    const Model& mm = model();
    // The test guards the lookup: with no entry chosen in ComboMat the index is -1 + 1 = 0, which
    // is no number of a user material, and the name stays empty.
    if (state_.userMaterials.contains(mm.UserMaterialIndex))
        project.userMaterialName = state_.userMaterials.at(mm.UserMaterialIndex).name();
    // The sill has a timber choice of its own. A built-in timber gives its name by index; "anderes
    // Material" needs the second index, into the user materials.
    if (mm.SillMaterialIndex != kOtherMaterial)
        project.sillMaterialName = materialName(mm.SillMaterialIndex);
    else if (state_.userMaterials.contains(mm.SillUserMaterialIndex))
        project.sillMaterialName = state_.userMaterials.at(mm.SillUserMaterialIndex).name();
    showDialog(new Form23(model(), project, [this](int view) {
        // The screen shows the view drawn last; the report gets a clean copy.
        if (view == 2)
            Zeichnen2();
        else
            Zeichnen();
        return columns::columnPicture(
            columnDrawingData(model()),
            columnDrawingOptions(view, state_.ZoomFactor == 0 ? 1 : state_.ZoomFactor, Check4->Value() == 1),
            Picture1->Width(), Picture1->Height());
    }));
}

void Form1::ComErgDruck_Click()
{
    if (model().NoLoadsEntered) {
        MsgBox(kNoLoads, platform::vbOKOnly | platform::vbInformation, QStringLiteral(" Hinweis"));
        return;
    }
    const Model& mm = model();
    // One rule for column and sill: a built-in timber is named by its index, "anderes Material" by
    // the user index, and a user index outside the table gives an empty text.
    auto nameOf = [this](int index, int userIndex) {
        if (index != kOtherMaterial)
            return materialName(index);
        return state_.userMaterials.contains(userIndex) ? state_.userMaterials.at(userIndex).name() : QString();
    };
    showDialog(new Form6(
        model(), *this,
        [this](int view) {
            // The screen shows the view drawn last; the page gets a clean copy.
            if (view == 2)
                Zeichnen2();
            else
                Zeichnen();
            return columns::columnPicture(
                columnDrawingData(model()),
                columnDrawingOptions(view, state_.ZoomFactor == 0 ? 1 : state_.ZoomFactor, Check4->Value() == 1),
                Picture1->Width(), Picture1->Height());
        },
        nameOf(mm.MaterialIndex, mm.UserMaterialIndex), nameOf(mm.SillMaterialIndex, mm.SillUserMaterialIndex)));
}

void Form1::Toolbar1_ButtonClick(int index)
{
    // 12 ends the program the way "S&chließen" does, unsaved input offered for saving.
    common::suiteToolbarClick(index, suiteCommands());
}

// --- data file ----------------------------------------------------------------------

bool Form1::saveFile(bool carryOn)
{
    // Reads the controls once more, so that a value typed into a box that still has the focus gets
    // into the file.
    Zuordnen();
    common::ProjectData& pd = state_.suite.project;
    // A name without the extension gets it, an empty or blank one too: the
    // position is written, to ".ps3" if need be.
    const QString name = pd.CurrentFileName.str();
    const QString path = common::withFileExtensionEvenAlone(name, QStringLiteral("ps3"));
    pd.CurrentFileName = Cell(path);
    // Has to precede dataFileBytes below, which builds the file from the model.
    takeProjectIntoModel();
    QString error;
    // Starts as the path of the data file; the save puts the name of the file that failed here for
    // the message.
    QString failed = path;
    const QString transfer = loadTransferFileName(path);
    // No transfer for a negative height with loads or a load row the
    // calculation cannot take: the foot values would be wrong. Without
    // loads they are 0 at any height.
    const bool noTransfer = resultsGap(model()) != nullptr;
    std::vector<platform::FileToSave> files{{path, dataFileBytes(model())}};
    // Added to the same list as the data file, so that both are written or neither is.
    if (!noTransfer)
        files.push_back({transfer, common::loadTransferBytes(loadTransferOf(model()))});
    // Both files are written before either replaces its old one: a failed
    // save leaves the old pair.
    const bool written = platform::saveFilesAtomically(files, &error, &failed);
    if (!written) {
        QApplication::beep();
        DataSaved() = 0;
        MsgBox(QStringLiteral("Die Datei ") + failed + QStringLiteral(" konnte nicht gespeichert werden !\n") + error,
            platform::vbOKOnly | platform::vbCritical, kError);
        return false;
    }
    // An old transfer file would hand the footing values of other loads.
    if (noTransfer && QFile::exists(transfer))
        QFile::remove(transfer);
    DataSaved() = 1;
    // LoadDataFile returns to this name when a file chosen later is refused.
    lastFileName_ = path;
    // The file dialog keeps the name its own open or save gave it: a name
    // chosen in "Projektdaten" does not make "Speichern" skip the dialog.
    setWindowTitle(path);
    // The waiting command runs after the save has succeeded and DataSaved() is 1. A failed save
    // returns further up, so the command does not go on and replace a position that was not
    // written.
    if (carryOn)
        CarryOutFileCommand();
    return true;
}

// Copies the start values from the model, so setNewFileDefaults must have run on it. Both callers
// hold LoadingInProgress meanwhile, which keeps the list handlers from starting a transfer with
// half the controls set.
void Form1::setNewFileControls()
{
    const Model& m = model();
    MaterialBox->setListIndex(m.MaterialIndex - 1);
    ComboMat->setListIndex(0);
    ComboMat->setEnabled(false);
    Textbox1[4]->setValue(shown(m.ColumnHeight));
    Textbox1[0]->setValue(m.BucklingFactorY);
    Textbox1[2]->setValue(m.BucklingFactorZ);
    Textbox1[1]->setValue(shown(m.SelfWeightDensity));
    Textbox5[0]->setValue(m.SectionWidthY);
    Textbox5[1]->setValue(shown(m.SectionWidthZ));
    // Comes after the choice in MaterialBox, whose handler writes the same boxes.
    writeStrengthBoxes(m.Fmk, m.Ft0k, m.Fc0k, m.E0Mean, m.GMean);
    Option2[0]->setValue(true);
    Option4[0]->setValue(true);
    Textbox7->setValue(shown(m.GammaM));
    Check1->setValue(1);
    Check2->setValue(1);
    Check3->setValue(0);
    // Locked to match the pin-ended column chosen above; Zuordnen opens the box for a cantilever.
    Check3->setEnabled(false);
    Check12->setValue(0);
}

void Form1::setControlsFromModel()
{
    // A copy on purpose: setting a control may raise its handler, which can write to the model.
    // The controls are filled from the copy, and the last line puts it back.
    const Model m = model();
    Check1->setValue(m.IncludeSelfWeight ? 1 : 0);
    Check2->setValue(m.ShowLoadValues ? 1 : 0);
    Check12->setValue(m.AccidentalSnow ? 1 : 0);
    Option4[m.SiteAltitude > 1000 ? 3 : 4]->setValue(true);
    // Cleared first and then set again just for system 2, so that a mark left by the previous
    // position does not survive.
    Check3->setEnabled(false);
    Check3->setValue(0);
    // A code outside the lists sets no option: the one on stays on.
    if (m.SystemKind == 1 || m.SystemKind == 2 || m.SystemKind == 4)
        Option2[m.SystemKind == 2 ? 1 : m.SystemKind == 4 ? 5 : 0]->setValue(true);
    if (m.SystemKind == 2) {
        Check3->setEnabled(true);
        Check3->setValue(m.HeldAtHeadOnly ? 1 : 0);
    }
    // Restraint codes 1 to 3 stand for slots 0 to 2 of Option4; slots 3 and 4 belong to the
    // altitude, hence the upper bound.
    if (m.HeadRestraint >= 1 && m.HeadRestraint <= 3)
        Option4[std::size_t(m.HeadRestraint - 1)]->setValue(true);
    Textbox1[0]->setValue(m.BucklingFactorY);
    Textbox1[2]->setValue(m.BucklingFactorZ);
    Textbox1[4]->setValue(shown(m.ColumnHeight));
    Textbox1[1]->setValue(shown(m.SelfWeightDensity));
    Textbox5[0]->setValue(m.SectionWidthY);
    Textbox5[1]->setValue(shown(m.SectionWidthZ));
    Textbox7->setValue(shown(m.GammaM));
    ComboMat->setListIndex(m.UserMaterialIndex - 1);
    MaterialBox->setListIndex(m.MaterialIndex - 1);
    // The file's strengths win over the values of the chosen timber.
    writeStrengthBoxes(m.Fmk, m.Ft0k, m.Fc0k, m.E0Mean, m.GMean);
    // The model as read: the control handlers above must not have changed it.
    model() = m;
}

void Form1::LoadDataFile()
{
    common::ProjectData& pd = state_.suite.project;
    const QString path = pd.CurrentFileName.str();
    if (!hasDataFileExtension(path)) {
        // The chosen name stays: a save then writes the position beside the
        // refused file, under that name with ".ps3" appended.
        MsgBox(QStringLiteral("Datei passt nicht zum Programm!"), platform::vbOKOnly | platform::vbCritical, kError);
        return;
    }
    // The file is read into a copy and moved into the model after it has been accepted. A file
    // that breaks off half way leaves the position on screen untouched.
    Model read = model();
    // Starts as refused, so that the file counts as read only when readDataFile says so.
    DataFileRead outcome = DataFileRead::Refused;
    QString problem;
    const bool opened = readDataFile(path, read, &outcome, nullptr, &problem);
    if (!opened || outcome != DataFileRead::Read) {
        QApplication::beep();
        // Two cases with different reasons: the file opened but its content was not accepted,
        // where problem may add a detail, or it could not be opened, where the reason is asked for
        // by path.
        QString why = opened ? QStringLiteral("Die Datei ist unvollständig oder beschädigt!")
                             : platform::fileReadProblem(path);
        if (opened && !problem.isEmpty())
            why += QLatin1Char('\n') + problem;
        MsgBox(QStringLiteral("Die Datei ") + path
                + QStringLiteral(" konnte nicht geöffnet werden ! Die bisherige Position bleibt erhalten.\n") + why,
            platform::vbOKOnly | platform::vbCritical, kError);
        // The position on screen keeps the file it came from.
        pd.CurrentFileName = Cell(lastFileName_);
        CmDialog1.FileName = lastFileName_;
        return;
    }
    {
        FlagScope loading(LoadingInProgress);
        model() = std::move(read);
        takeProjectFromModel();
        setWindowTitle(path);
        DataSaved() = 0;
        CmDialog1.FileName = path;
        lastFileName_ = path;
        setControlsFromModel();
    }
    // Runs after the loading flag is down. If the file's system and restraint are among the
    // options, the model already has the codes the controls show, so Zuordnen sees no change and
    // proposes no factors; the buckling factors of the file stand.
    Zuordnen();
}

void Form1::SetNewFileDefaults()
{
    common::ProjectData& pd = state_.suite.project;
    {
        FlagScope loading(LoadingInProgress);
        // Clears what belongs to the single position, its number and date as well as both
        // remembered file names, and leaves the project name alone. A file refused later then
        // falls back to an empty name.
        pd.PositionNumber = Cell(QString());
        pd.ProjectDate = Cell(QString());
        CmDialog1.FileName.clear();
        lastFileName_.clear();
        setNewFileDefaults(model());
        setNewFileControls();
    }
    fitDrawingToView();
    state_.CurrentView = 1;
    // The one transfer for the new position, made after the controls are complete.
    Zuordnen();
    setWindowTitle(QStringLiteral("Neue Datei"));
    askProjectOfNewPosition(0);
}

} // namespace timbercolumn
