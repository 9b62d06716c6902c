/*
 * Builds the main window for a steel column, turns its controls into the Model, and shows, draws,
 * prints and saves the result. Zuordnen is the central path: it reads the controls, settles
 * dependent ones, computes the section values and runs the calculation, whose lines then go to the
 * labels. Most handlers and dialog buttons call it before they use the model, so results follow
 * the controls. While lists or controls are filled by code, FillingProfileLists and LoadingFile
 * keep handlers from reading a half-set window, and inZuordnen_ stops Zuordnen from nesting.
 * DataSaved() is 0 for unsaved data and becomes 1 only after a successful save.
 */
#include "programs/steelcolumn/app/main_window.h"

#include "common/ui/tool_pictures.h"
#include "programs/steelcolumn/graphics/command_pictures.h"
#include "programs/steelcolumn/app/dialogs.h"
#include "programs/steelcolumn/graphics/column_drawing.h"
#include "families/column/app/window_parts.h"
#include "families/column/graphics/drawing_commands.h"
#include "programs/steelcolumn/print/print_dialog.h"
#include "programs/steelcolumn/print/result_view.h"
#include "programs/steelcolumn/app/state.h"
#include "programs/steelcolumn/model/profile_tables.h"
#include "programs/steelcolumn/model/section_values.h"
#include "programs/steelcolumn/app/analysis_steps.h"
#include "programs/steelcolumn/model/data_file.h"
#include "programs/steelcolumn/model/input_limits.h"

#include "common/core/flag_scope.h"
#include "common/core/load_transfer.h"
#include "common/core/project_data.h"
#include "common/ui/guarded.h"
#include "common/ui/info_graphic_dialog.h"
#include "common/ui/project_data_dialog.h"
#include "platform/core/colors.h"
#include "platform/core/context.h"
#include "platform/core/file_read.h"
#include "platform/core/file_save.h"
#include "platform/core/message_box.h"
#include "platform/core/number_format.h"
#include "platform/ui/button_face.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"
#include "platform/ui/shell.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"
#include "platform/ui/zoom_frame.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

#include <tuple>

namespace steelcolumn {

using common::Cell;
using platform::MsgBox;

namespace {

const QString kTitle = QStringLiteral(" Colsteva 3.9 - Stahlstützen nach DIN 18800");
const QString kError = QStringLiteral(" Fehler");
const QString kOpenDialogFilter = QStringLiteral("Dateien von Colsteva (*.cst)|*.cst|alle Dateien (*.*)|*.*");

// Fixes the message title once, so the connects below pass only their callable. The callable runs
// at once, inside this call, which is why lambdas that capture by reference are fine here.
template <class F>
void guarded(F&& f)
{
    common::guarded(std::forward<F>(f), kError);
}

using common::FlagScope;

// Makes a box of three parts in a row: label, entry field and unit. The widths of the last two are
// fixed at 800 and 450 twips, so only the label width varies: 2750 gives 2750 + 800 + 450 = 4000
// twips, and at left 120 the box ends at 4120.
platform::ValueBox2* makeBox(QWidget* parent, const QString& name, const QString& label, const QString& unit,
    double min, double max, const char* prec, int length, double l, double t, double labelWidth)
{
    auto* b = new platform::ValueBox2(parent);
    b->setObjectName(name);
    b->setLabeltext(label);
    b->setDimension(unit);
    b->setLabeltextwidth(labelWidth);
    b->setTextboxwidth(800);
    b->setDimlabelwidth(450);
    b->setMinvalue(min);
    b->setMaxvalue(max);
    // An empty prec or a length of 0 means the box keeps its own setting. The height box passes an
    // empty prec, the buckling factors pass "0.00".
    if (*prec)
        b->setPrec(QString::fromLatin1(prec));
    if (length)
        b->setMaxlength(length);
    platform::setTwipsGeometry(b, l, t, labelWidth + 800 + 450, 285);
    return b;
}

using columns::frame;
using columns::optionGroup;

// The toolbar row in twips: the suite's buttons of the common controls'
// size, and no spacing and no margins, so that a control can stand at its
// place in the toolbar.
constexpr double kToolbarRowHeight = 420;
// Fixed sizes make the width of the toolbar's own buttons known before anything is shown;
// placeOnToolbar counts on that when it works out its gaps.
constexpr double kToolButtonWidth = 345, kToolButtonHeight = 330;

// Has to run before the first placeOnToolbar call. That function adds up item widths without
// spacing or margins, so a later change of either would push the controls away from their places.
void fitToolbarRow(platform::Toolbar* tb)
{
    tb->setIconSize(QSize(16, 16));
    tb->layout()->setSpacing(0);
    tb->layout()->setContentsMargins(0, 0, 0, 0);
    // Buttons are counted from 1. Separators and placeholders keep their own width, because a
    // placeholder's size is set by the widget it holds.
    for (int i = 1; i <= tb->buttonCount(); ++i)
        if (tb->buttonStyle(i) != platform::tbrPlaceholder && tb->buttonStyle(i) != platform::tbrSeparator)
            if (QWidget* b = tb->widgetForAction(tb->action(i)))
                b->setFixedSize(platform::twipsToPixels(kToolButtonWidth), platform::twipsToPixels(kToolButtonHeight));
}

// The pixels the toolbar's items take so far.
int toolbarItemsWidth(platform::Toolbar* tb)
{
    // Works from size hints and limits, not from the laid-out geometry, so it gives a usable sum
    // before the toolbar is shown. qBound makes a fixed width win over the hint: with minimum and
    // maximum both 25 and a hint of 80, the item counts as 25.
    int x = 0;
    for (QAction* a : tb->actions())
        if (QWidget* w = tb->widgetForAction(a))
            x += qBound(w->minimumWidth(), w->sizeHint().width(), w->maximumWidth());
    return x;
}

// control on the toolbar with its top left corner at (left, top) twips of
// the toolbar: a gap up to it, then a holder as high as the row.
void placeOnToolbar(platform::Toolbar* tb, QWidget* control, double left, double top, double width, double height)
{
    // The toolbar can only be added to at its end, so controls must be placed from left to right.
    // Check2 runs from 3960 to 3960 + 1680 = 5640, just where Check4 starts, so no gap is needed
    // there. If the items already reach past left, the difference is negative, no spacer is added
    // and the control simply follows the last item.
    const int gap = platform::twipsToPixels(left) - toolbarItemsWidth(tb);
    if (gap > 0) {
        auto* g = new QWidget;
        g->setFixedWidth(gap);
        tb->addPlaceholder(0, g);
    }
    auto* holder = new QWidget;
    holder->setFixedSize(platform::twipsToPixels(width), platform::twipsToPixels(kToolbarRowHeight));
    // The control becomes a child of the holder, so its position counts from the holder's corner:
    // x is 0, since the gap has already taken up left, and top is the offset within the row.
    control->setParent(holder);
    platform::setTwipsGeometry(control, 0, top, width, height);
    tb->addPlaceholder(width, holder);
}

// The restraint pictures: the column head seen from above, held (bar) or free.
QPixmap restraintPicture(bool heldInY)
{
    // Both variants draw a bar on a short line to the section. For y it stands to the left of the
    // rectangle, otherwise above it; the letter below follows the same flag.
    QPixmap p(44, 64);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setPen(QPen(Qt::black, 2));
    g.drawRect(14, 22, 16, 20);
    g.setPen(QPen(Qt::blue, 2));
    if (heldInY) {
        g.drawLine(4, 32, 14, 32);
        g.drawLine(4, 26, 4, 38);
    } else {
        g.drawLine(22, 6, 22, 22);
        g.drawLine(16, 6, 28, 6);
    }
    g.setPen(Qt::black);
    g.drawText(QRect(0, 46, 44, 16), Qt::AlignCenter, heldInY ? QStringLiteral("y") : QStringLiteral("z"));
    return p;
}

// The info graphic: the four static systems and their buckling lengths.
QImage systemsPicture(const QSize& size)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    const QStringList names = {QStringLiteral("Pendelstütze"), QStringLiteral("Kragstütze"),
                               QStringLiteral("Rahmenstütze"), QStringLiteral("Eulerfall 3")};
    const QStringList betas = {QStringLiteral("beta = 1,0"), QStringLiteral("beta = 2,0"),
                               QStringLiteral("Bemessungslasten"), QStringLiteral("beta = 0,7")};
    // Each system gets a quarter of the width, with its axis in the middle. For the 520 pixels
    // used by Command12_Click that is 130 each, with axes at x = 65, 195, 325 and 455. The names
    // and betas lists must keep the order of i, as the tests below draw supports by the same
    // number.
    const int w = size.width() / 4;
    const int top = 40, bottom = size.height() - 60;
    for (int i = 0; i < 4; ++i) {
        const int x = i * w + w / 2;
        g.setPen(QPen(Qt::black, 3));
        g.drawLine(x, top, x, bottom);
        g.setPen(QPen(Qt::black, 2));
        // Only the first system stands on a hinge, drawn as a triangle; the other three get a
        // fixed foot with hatching.
        if (i == 0) {
            g.drawLine(x, bottom, x - 10, bottom + 14);
            g.drawLine(x, bottom, x + 10, bottom + 14);
            g.drawLine(x - 14, bottom + 14, x + 14, bottom + 14);
        } else {
            g.drawLine(x - 18, bottom, x + 18, bottom);
            for (int k = -18; k < 18; k += 6)
                g.drawLine(x + k, bottom, x + k - 6, bottom + 8);
        }
        // The first and the last system have a head held sideways, shown by a double line. The
        // cantilever and the frame column get no mark at the head.
        if (i == 0 || i == 3) {
            g.drawLine(x - 14, top, x + 14, top);
            g.drawLine(x - 14, top - 6, x + 14, top - 6);
        }
        g.setPen(Qt::black);
        g.drawText(QRect(i * w, bottom + 20, w, 18), Qt::AlignCenter, names[i]);
        g.drawText(QRect(i * w, 8, w, 18), Qt::AlignCenter, betas[i]);
    }
    return img;
}

} // namespace

// steps_ takes its pointer from ownSteps_, and members are initialised in the order of their
// declaration, so ownSteps_ has to be declared ahead of steps_ in the class.
Form1::Form1(SteelcolumnState& state)
    : platform::MainForm(nullptr)
    , columns::ColumnMainWindow<Form1, SteelcolumnState>(QStringLiteral("steelcolumn"), state)
    , columns::WindowControls(this)
    , ownSteps_(std::make_unique<AnalysisSteps>())
    , steps_(ownSteps_.get())
{
    // With CustomizeWindowHint just the listed decorations appear, so there is no maximize button.
    // The controls stand at fixed twip positions and would not follow a larger window.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Lets the window see key presses ahead of the focused control; Form_KeyPress needs this to
    // move on from a field.
    setKeyPreview(true);
    buildColumnMenu(QStringLiteral("cs20.hlp"), QStringLiteral("  Colsteva - DIN 18800"), true, kError, false);
    buildWindow();
}

Form1::~Form1()
{
    releaseWindow();
}

// The frames are built first and the handlers connected last, because connectInputHandlers uses
// the control pointers that the steps before it set. A new input control must therefore be created
// in one of the build steps, not after them.
void Form1::buildWindow()
{
    QWidget* area = windowArea(12000, 8640);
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
    QGroupBox* sys = frame(area, QStringLiteral("Systemwerte"), 120, 60, 5280, 4920);
    QWidget* systems = optionGroup(sys, 120, 240, 2600, 1040);
    // Option2 holds two independent choices. Indexes 0, 1, 2 and 5 are the systems placed here; 3,
    // 4 and 6 are the materials, which buildMaterialRows puts into a container of their own. The
    // index is therefore not the stored code: Eulerfall 3 is index 5 but SystemKind 4.
    columns::addOptions(systems, QStringLiteral("Option2"),
        {{0, "Pendelstütze"}, {1, "Kragstütze"}, {2, "Rahmenstütze"}, {5, "Eulerfall 3"}}, 2500, Option2);
    Command12 = new QPushButton(QStringLiteral("Info- grafik"), sys);
    platform::setTwipsGeometry(Command12, 2640, 240, 1100, 600);
    onClick(Command12, [this] { Command12_Click(); });
    Image1[0] = new QLabel(sys);
    Image1[0]->setPixmap(restraintPicture(true));
    platform::setTwipsGeometry(Image1[0], 3840, 240, 660, 960);
    Image1[1] = new QLabel(sys);
    Image1[1]->setPixmap(restraintPicture(false));
    platform::setTwipsGeometry(Image1[1], 4560, 240, 660, 960);

    // Only entries 0, 2 and 4 of Textbox1 get a box: 4 is the height, 0 and 2 are the buckling
    // factors about y and z. Code that uses the array has to name these indexes, as a loop over
    // all entries would meet ones that are not set here.
    Textbox1[4] = makeBox(sys, QStringLiteral("Textbox1_4"), QStringLiteral("Stützenhöhe H  ="), QStringLiteral("m"),
        kHeightBox.min, kHeightBox.max, "", 6, 120, 1360, 2750);
    Textbox1[4]->setToolTip(QStringLiteral("Stützenlänge H"));
    Textbox1[0] = makeBox(sys, QStringLiteral("Textbox1_0"), QStringLiteral("Knicklängenbeiwert beta,y ="),
        QStringLiteral("[-]"), kBucklingFactorBox.min, kBucklingFactorBox.max, "0.00", 6, 120, 1680, 2750);
    Textbox1[2] = makeBox(sys, QStringLiteral("Textbox1_2"), QStringLiteral("Knicklängenbeiwert beta,z ="),
        QStringLiteral("[-]"), kBucklingFactorBox.min, kBucklingFactorBox.max, "0.00", 6, 120, 2000, 2750);

    QWidget* restraints = optionGroup(sys, 120, 2360, 2900, 760);
    // The option index is one less than the stored HeadRestraint: "in beide Richtungen frei" is
    // index 0 and code 1, "in z-Richtung fest" is index 2 and code 3.
    columns::addOptions(restraints, QStringLiteral("Option4"),
        {{0, "in beide Richtungen frei"}, {1, "in y-Richtung fest"}, {2, "in z-Richtung fest"}}, 2800, Option4);
    Check3 = new platform::CheckBox(QStringLiteral("nuram Kopf gehalten"), sys);
    Check3->setObjectName(QStringLiteral("Check3"));
    platform::setTwipsGeometry(Check3, 3120, 2610, 2100, 240);

    Label2 = new QLabel(QStringLiteral("Profil:"), sys);
    platform::setTwipsGeometry(Label2, 120, 3250, 600, 240);
    // Two lists work together: the first chooses the profile family, the second a row of that
    // family. Both list indexes start at 0 while the profile tables count from 1, so each
    // conversion adds or subtracts 1.
    ComboProfile = new platform::ComboBox(sys);
    ComboProfile->setObjectName(QStringLiteral("ComboProfile"));
    platform::setTwipsGeometry(ComboProfile, 720, 3200, 2040, 315);
    ComboProfile2 = new platform::ComboBox(sys);
    ComboProfile2->setObjectName(QStringLiteral("ComboProfile2"));
    platform::setTwipsGeometry(ComboProfile2, 2820, 3200, 1560, 315);
    ComQuerschnitt = new QPushButton(sys);
    ComQuerschnitt->setIcon(sectionValuesPicture());
    ComQuerschnitt->setToolTip(QStringLiteral("Querschnittswerte für gewähltes Profil einsehen"));
    platform::setTwipsGeometry(ComQuerschnitt, 4440, 3200, 360, 315);
    ComProfile = new QPushButton(sys);
    ComProfile->setIcon(profileFilePicture());
    ComProfile->setToolTip(QStringLiteral("Profildatei für eigene Profile bearbeiten"));
    platform::setTwipsGeometry(ComProfile, 4840, 3200, 360, 315);
    return sys;
}

// The material rows of the frame "Systemwerte".
void Form1::buildMaterialRows(QGroupBox* sys)
{
    const auto info = platform::vbOKOnly | platform::vbInformation;
    QWidget* materials = optionGroup(sys, 120, 3620, 3300, 260);
    // The first number of each pair is the slot in Option2 and also ends up in the object name, so
    // S355 becomes Option2_4. Zuordnen and setControlsFromModel go by these slots.
    const std::pair<int, const char*> materialOptions[3] = {{3, "S235"}, {4, "S355"}, {6, "freies Material"}};
    const double materialLeft[3] = {0, 800, 1600};
    for (int k = 0; k < 3; ++k) {
        auto* o = new platform::OptionButton(QString::fromUtf8(materialOptions[k].second), materials);
        o->setObjectName(QStringLiteral("Option2_%1").arg(materialOptions[k].first));
        platform::setTwipsGeometry(o, materialLeft[k], 0, k == 2 ? 1700 : 780, 240);
        Option2[std::size_t(materialOptions[k].first)] = o;
    }
    Label4 = new QLabel(QStringLiteral("γ"), sys);
    QFont gf(QStringLiteral("Arial"));
    gf.setPointSizeF(12);
    gf.setBold(true);
    Label4->setFont(gf);
    platform::setTwipsGeometry(Label4, 3420, 3540, 240, 360);
    Label5[3] = new QLabel(QStringLiteral(" M"), sys);
    platform::setTwipsGeometry(Label5[3], 3600, 3700, 300, 220);
    // Set up by hand because its parts are narrower than those of makeBox: 200 + 700 + 400 = 1300
    // twips, which is also the width given to the geometry below.
    Textbox7 = new platform::ValueBox2(sys);
    Textbox7->setObjectName(QStringLiteral("Textbox7"));
    Textbox7->setLabeltext(QStringLiteral("="));
    Textbox7->setDimension(QStringLiteral("[-]"));
    Textbox7->setLabeltextwidth(200);
    Textbox7->setTextboxwidth(700);
    Textbox7->setDimlabelwidth(400);
    Textbox7->setMinvalue(kPartialFactorBox.min);
    Textbox7->setMaxvalue(kPartialFactorBox.max);
    platform::setTwipsGeometry(Textbox7, 3940, 3600, 1300, 285);
    Command13 = new QPushButton(QStringLiteral("Materialwerte eingeben"), sys);
    platform::setTwipsGeometry(Command13, 120, 3960, 2600, 345);
    onClick(Command13, [this] { Command13_Click(); });
    Check5 = new platform::CheckBox(QStringLiteral("M,pl,Rd um 10% erhöhen (bei Nd/Npl,d > 0.2)"), sys);
    Check5->setObjectName(QStringLiteral("Check5"));
    platform::setTwipsGeometry(Check5, 120, 4440, 4700, 240);
    Command11 = new QPushButton(QStringLiteral("?"), sys);
    Command11->setToolTip(QStringLiteral("Info"));
    platform::setTwipsGeometry(Command11, 4880, 4430, 255, 255);
    // info is captured by value, since the lambda is still called long after this function and its
    // local constant are gone.
    connect(Command11, &QPushButton::clicked, this, [info] {
        MsgBox(QStringLiteral("M,pl,d darf bei Trägern mit einem Steganteil von >= 18% um 10% erhöht werden!"), info,
            QStringLiteral("  Hinweis"));
    });
}

// The frame "Belastung".
void Form1::buildLoadsFrame(QWidget* area)
{
    const auto info = platform::vbOKOnly | platform::vbInformation;
    QGroupBox* loads = frame(area, QStringLiteral("Belastung "), 120, 5040, 5280, 1500);
    // The caption is only the starting one: Zuordnen changes it to "Bemessungslasten" for a frame
    // column, and Command1_Click then opens another dialog.
    Command1 = new QPushButton(QStringLiteral("Knotenlasten eingeben"), loads);
    platform::setTwipsGeometry(Command1, 120, 260, 2460, 375);
    onClick(Command1, [this] { Command1_Click(); });
    Command2 = new QPushButton(QStringLiteral("Stablasten eingeben"), loads);
    platform::setTwipsGeometry(Command2, 2700, 260, 2460, 375);
    onClick(Command2, [this] { Command2_Click(); });
    Check1 = new platform::CheckBox(QStringLiteral("Eigengewicht mit 78,5 kN/m³ berücksichtigen"), loads);
    Check1->setObjectName(QStringLiteral("Check1"));
    platform::setTwipsGeometry(Check1, 120, 760, 5000, 240);
    Check12 = new platform::CheckBox(QStringLiteral(" Schnee zusätzlich 2,3-fach außergewöhnlich ansetzen"), loads);
    Check12->setObjectName(QStringLiteral("Check12"));
    // The narrow form font, so the caption fits: in the window's wider one it
    // runs under the "?" button beside it.
    QFont snowFont = Check12->font();
    snowFont.setFamily(QStringLiteral("Arial"));
    Check12->setFont(snowFont);
    platform::setTwipsGeometry(Check12, 120, 1080, 4800, 240);
    Command14 = new QPushButton(QStringLiteral("?"), loads);
    Command14->setToolTip(QStringLiteral("Info zur außergewöhnlichen Schneelast"));
    platform::setTwipsGeometry(Command14, 4960, 1070, 255, 255);
    connect(Command14, &QPushButton::clicked, this, [info] {
        MsgBox(QStringLiteral("Die Schneelasten werden zusätzlich in einer außergewöhnlichen LFK 2,3-fach angesetzt. "
                              "Lasten immer 1,00-fach eingeben!"),
            info, QStringLiteral(" Hinweis zu außergew. Schneelasten"));
    });
}

// The drawing area, and its check boxes and buttons on the toolbar.
void Form1::buildDrawingRow(QWidget* area)
{
    platform::Toolbar* tb = toolbar();
    fitToolbarRow(tb);
    Check2 = new platform::CheckBox(QStringLiteral(" Lastwerte ein"));
    Check2->setObjectName(QStringLiteral("Check2"));
    Check2->setToolTip(QStringLiteral("Werte für Lasten in Grafik anzeigen?"));
    placeOnToolbar(tb, Check2, 3960, 120, 1680, 240);
    Check4 = new platform::CheckBox(QStringLiteral("Skalierung y/z/x gleich"));
    Check4->setObjectName(QStringLiteral("Check4"));
    Check4->setToolTip(QStringLiteral("Skalierung der Lasten vertikal und horizontal gleich?"));
    placeOnToolbar(tb, Check4, 5640, 120, 2295, 240);
    // Entry c - 5 belongs to button c, so the order must match the cases in ForceLine_Click:
    // button 7 shows the third text, N lines of the combinations.
    const char* forceTips[6] = {"Grafische Darstellung der Momentenlinien für Einzellastfälle",
                                "Grafische Darstellung der N-Linien für Einzellastfälle",
                                "Grafische Darstellung der N-Linien  für Überlagerungen",
                                "Grafische Darstellung der Momentenlinien für Überlagerungen",
                                "Grafische Darstellung der V-Linien für Einzellastfälle",
                                "Grafische Darstellung der V-Linien für Überlagerung"};
    // The six buttons stand 395 twips apart and are 375 wide. The last, c = 10, starts at 8040 +
    // 395 * 5 = 10015 and ends at 10390, just before the zoom button at 10440.
    for (int c = 5; c <= 10; ++c) {
        auto* b = new QPushButton;
        b->setObjectName(QStringLiteral("Command%1").arg(c));
        b->setIcon(forceLinePicture(c));
        b->setIconSize(QSize(20, 20));
        b->setToolTip(QString::fromUtf8(forceTips[c - 5]));
        placeOnToolbar(tb, b, 8040 + 395 * (c - 5), 30, 375, 360);
        ForceLineButtons[std::size_t(c)] = b;
        onClick(b, [this, c] { ForceLine_Click(c); });
    }
    // Holds the addresses of the member pointers, so the loop can make the buttons and store each
    // in its own member. The onClick calls below the loop need those members to be set.
    const std::pair<QPushButton**, common::ToolPicture> tools[3] = {
        {&ComZoomAus, common::ToolPicture::ZoomReset}, {&ComDruck, common::ToolPicture::PrintGraphic},
        {&ComScreenShot, common::ToolPicture::SaveGraphic}};
    const char* toolTips[3] = {"Grafische Darstellung in Originalgröße", "aktuelle Grafik drucken",
                               "Grafik abspeichern"};
    const double toolLeft[3] = {10440, 10810, 11185};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton;
        b->setIcon(common::toolPicture(tools[i].second));
        b->setToolTip(QString::fromUtf8(toolTips[i]));
        placeOnToolbar(tb, b, toolLeft[i], 30, 375, 360);
        *tools[i].first = b;
    }
    onClick(ComZoomAus, [this] { ComZoomAus_Click(); });
    onClick(ComDruck, [this] { ComDruck_Click(); });
    onClick(ComScreenShot, [this] { ComScreenShot_Click(); });
    buildDrawingArea(area, {5520, 600, 6135, 5775}, {5520, 6600, 3015, 630}, {8640, 6600, 3015, 630}, kError,
                     QPointF(5520, 6360), QPointF(11640, 600), 135);
}

// The frame "Ergebnisse".
void Form1::buildResultsFrame(QWidget* area)
{
    QGroupBox* results = frame(area, QStringLiteral("Ergebnisse"), 120, 7320, 11760, 1200);
    const double lineTops[3] = {260, 540, 820};
    for (int i = 0; i < 3; ++i) {
        Label5[std::size_t(i)] = new QLabel(results);
        Label5[std::size_t(i)]->setObjectName(QStringLiteral("Label5_%1").arg(i));
        platform::setTwipsGeometry(Label5[std::size_t(i)], 120, lineTops[i], i == 2 ? 5900 : 10200, 240);
    }
    Label5[4] = new QLabel(results);
    Label5[4]->setObjectName(QStringLiteral("Label5_4"));
    platform::setTwipsGeometry(Label5[4], 6100, 820, 4300, 240);
    ComErgEins = new QPushButton(results);
    ComErgEins->setIcon(common::toolPicture(common::ToolPicture::ResultView));
    ComErgEins->setToolTip(QStringLiteral("Ergebnisse einsehen"));
    platform::setTwipsGeometry(ComErgEins, 10500, 240, 540, 540);
    onClick(ComErgEins, [this] { ComErgEins_Click(); });
    ComErgDruck = new QPushButton(results);
    ComErgDruck->setIcon(common::toolPicture(common::ToolPicture::Print));
    ComErgDruck->setToolTip(QStringLiteral("Werte ausdrucken"));
    platform::setTwipsGeometry(ComErgDruck, 11100, 240, 540, 540);
    onClick(ComErgDruck, [this] { ComErgDruck_Click(); });
}

// The handlers of the inputs.
void Form1::connectInputHandlers()
{
    // Systems and materials raise the same handler, because Zuordnen reads both choices anew
    // whichever was clicked.
    for (int i : {0, 1, 2, 5})
        connect(Option2[std::size_t(i)], &platform::OptionButton::Click, this, [this] { guarded([&] { Option2_Click(); }); });
    for (int i : {3, 4, 6})
        connect(Option2[std::size_t(i)], &platform::OptionButton::Click, this, [this] { guarded([&] { Option2_Click(); }); });
    for (platform::OptionButton* o : Option4)
        connect(o, &platform::OptionButton::Click, this, [this] { guarded([&] { Option4_Click(); }); });
    connect(Check12, &platform::CheckBox::Click, this, [this] { guarded([&] { Check12_Click(); }); });
    for (platform::CheckBox* c : {Check1, Check3, Check5})
        connect(c, &platform::CheckBox::Click, this, [this] { guarded([&] { CheckInput_Click(); }); });
    connect(Check2, &platform::CheckBox::Click, this, [this] {
        guarded([&] {
            model().ShowLoadValues = Check2->Value() == 1;
            redraw();
        });
    });
    // Equal scaling is kept in the window state, not in the model, and drawView hands it to the
    // drawing. It affects no result, so a redraw is enough and no calculation runs.
    connect(Check4, &platform::CheckBox::Click, this, [this] {
        guarded([&] {
            state_.EqualLoadScaling = Check4->Value() == 1;
            DataSaved() = 0;
            redraw();
        });
    });
    for (platform::ValueBox2* b : {Textbox1[0], Textbox1[2], Textbox1[4], Textbox7}) {
        connect(b, &platform::ValueBoxBase::lostFocus, this, [this] { guarded([&] { Textbox_LostFocus(); }); });
        // A paste from the menu, a drop or a middle click presses no key the
        // window sees, so the edit itself marks the data unsaved; else a file
        // command or the close would drop the value unasked.
        connect(b->field(), &QLineEdit::textEdited, this, [this] { DataSaved() = 0; });
    }
    connect(ComboProfile, &platform::ComboBox::Click, this, [this] { guarded([&] { ComboProfile_Click(); }); });
    connect(ComboProfile2, &platform::ComboBox::Click, this, [this] { guarded([&] { ComboProfile2_Click(); }); });
    onClick(ComQuerschnitt, [this] { ComQuerschnitt_Click(); });
    onClick(ComProfile, [this] { ComProfile_Click(); });
}

// --- start-up and closing ---------------------------------------------------------

void Form1::Form_Load()
{
    // The order matters here: the suite settings are loaded before the file dialog takes its
    // project folder, and the profile tables before Zuordnen looks up a profile. The question
    // about the project comes last, when the window is filled and drawn.
    common::SuiteSettings& s = state_.suite;
    setWindowTitle(kTitle);
    adjustSize();
    centerOnScreen();
    platform::giveLoadedFormsButtonFace(*this);
    s.project.PositionText.clear();
    model().LoadRowRemarks.clear();
    platform::doEvents();
    common::Einstellungenladen(*this);
    state_.ZoomFactor = 1;
    state_.ZoomClickCount = 0;
    state_.CurrentGraphic = 1;
    s.print.PrintPageNumbers = -1;
    LoadingFile = false;
    DataSaved() = 0;
    PendingFileCommand.clear();
    common::setUpDataFileDialog(CmDialog1, kOpenDialogFilter, QStringLiteral("cst"), s.project.ProjectPath);
    // Stays set through the first drawing. The combo handlers then skip Zuordnen, which would
    // otherwise run while the tables and the default controls are still incomplete.
    FillingProfileLists = true;
    LoadProfileTables();
    {
        // The scope ends before Zuordnen, so the flag covers just the setting of the controls; one
        // Zuordnen afterwards reads them together.
        FlagScope loading(LoadingFile);
        setNewFileDefaults(model());
        setNewFileControls();
    }
    fitDrawingToView();
    Zuordnen();
    Zeichnen();
    FillingProfileLists = false;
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
    QWidget* focus = QApplication::focusWidget();
    // The focus usually sits in the entry field inside a value box, not on the box itself, so an
    // ancestor of the focused widget counts as well. The casts give the different control types
    // one common type for the list.
    bool field = false;
    for (QWidget* w : {static_cast<QWidget*>(Textbox1[0]), static_cast<QWidget*>(Textbox1[2]),
             static_cast<QWidget*>(Textbox1[4]), static_cast<QWidget*>(Textbox7),
             static_cast<QWidget*>(ComboProfile), static_cast<QWidget*>(ComboProfile2)})
        field = field || (focus && (focus == w || w->isAncestorOf(focus)));
    enterMovesOn(keyAscii, field);
}

// --- profile tables ----------------------------------------------------------------

void Form1::LoadProfileTables()
{
    // Reads the tables of the program folder into state_ and then fills both lists, with the rows
    // of family 1 in the second. Problems found while reading are shown before the lists are
    // touched, and the lists are filled with whatever rows were read.
    QStringList problems;
    state_.profiles =
        loadProfileTables(platform::Context::instance().programFolder(), &problems, &state_.OwnProfilesUnread);
    common::showUnreadProfileTables(problems);
    ComboProfile->Clear();
    ComboProfile2->Clear();
    // The position in kProfileSeries decides the family number, as Zuordnen takes it to be the
    // list index plus 1. Its order must therefore match the family numbers used in the tables.
    for (const common::ProfileSeriesInfo& f : kProfileSeries)
        ComboProfile->AddItem(QString::fromUtf8(f.label));
    for (int row = 1; row <= state_.profiles.count(1); ++row)
        ComboProfile2->AddItem(state_.profiles.value(1, 1, row).str());
    // Selecting an entry can raise the Click handlers. Form_Load holds FillingProfileLists during
    // this call, so they leave the model alone.
    ComboProfile->setListIndex(0);
    ComboProfile2->setListIndex(0);
}

// Fills the second list from column 1, the profile names, and selects the row given as position,
// which counts from 1.
void Form1::fillProfileList(int family, int position)
{
    ComboProfile2->Clear();
    const int count = state_.profiles.count(family);
    for (int row = 1; row <= count; ++row)
        ComboProfile2->AddItem(state_.profiles.value(family, 1, row).str());
    // A position below 1 is moved to the first row and also written to the model, so list and
    // model agree. With 12 rows, position 0 becomes 1 and selects list index 0, while position 15
    // selects nothing.
    if (position < 1) {
        position = 1;
        model().ProfileIndex = position;
    }
    // A position beyond the family's list selects nothing and stays as it
    // is; the empty row there cannot be designed until a profile is picked.
    if (position <= count)
        ComboProfile2->setListIndex(position - 1);
}

void Form1::ProfilTabelle()
{
    fillProfileList(model().ProfileFamily, model().ProfileIndex);
}

void Form1::ComboProfile_Click()
{
    // Zuordnen goes first because ProfilTabelle takes the family from the model, and until then
    // the model still has the old one. The row number carries over: with row 5 chosen before, row
    // 5 of the new family is selected if it has that many rows.
    if (!FillingProfileLists) {
        Zuordnen();
        ProfilTabelle();
    }
    DataSaved() = 0;
}

void Form1::ComboProfile2_Click()
{
    if (!FillingProfileLists)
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
    // The earlier codes show further down whether system, restraint or head hold has changed.
    // Buckling factors are preset only on a change; without this comparison each run would
    // overwrite factors the user typed.
    const int systemBefore = m.SystemKind, restraintBefore = m.HeadRestraint;
    const bool heldBefore = m.HeldAtHeadOnly;
    platform::doEvents();
    Label5[0]->clear();
    Label5[1]->clear();
    // The height is taken before clampLoadsToColumn, which fits the loads to the new column
    // length.
    m.ColumnHeight = float(Textbox1[4]->value());
    m.ImpactPresent = m.ImpactLoadY != 0 || m.ImpactLoadZ != 0;
    clampLoadsToColumn(m);
    m.IncludeSelfWeight = Check1->Value() == 1;
    Check5->setEnabled(true);
    m.IncreaseMplBy10Percent = Check5->Value() == 1;
    m.AccidentalSnow = Check12->Value() == 1;
    m.HeldAtHeadOnly = Check3->Value() == 1;
    m.SystemKind = systemFromOptions();

    // Everything a frame column switches off is first switched on here, and the block below then
    // takes it back. That way leaving the frame system needs no case of its own.
    Command1->setText(QStringLiteral("Knotenlasten eingeben"));
    Command2->setEnabled(true);
    for (int c = 5; c <= 10; ++c)
        forceLineButton(c)->setEnabled(true);
    Check1->setEnabled(true);
    // A frame column is designed for loads entered directly, so its load tables, impact loads and
    // self weight are dropped. Changing back to another system enables the controls again but does
    // not bring the loads back, and Check1 stays off until it is ticked.
    if (m.SystemKind == 3) {
        clearLoadTables(m);
        Check1->setValue(0);
        Check1->setEnabled(false);
        Command1->setText(QStringLiteral("Bemessungslasten"));
        Command2->setEnabled(false);
        for (int c = 5; c <= 10; ++c)
            forceLineButton(c)->setEnabled(false);
        m.ImpactLoadY = m.ImpactLoadZ = m.ImpactHeightY = m.ImpactHeightZ = 0;
        m.ImpactPresent = false;
        m.IncludeSelfWeight = false;
    }

    // The two grades write fixed values on each run and lock the material dialog. Only the third
    // choice leaves strength and modulus as they are, so a value entered in the dialog lasts until
    // a grade is chosen.
    if (Option2[3]->Value()) {
        m.MaterialKind = 1;
        m.YieldStrength = 240;
        m.ElasticModulus = 21000;
        Command13->setEnabled(false);
    } else if (Option2[4]->Value()) {
        m.MaterialKind = 2;
        m.YieldStrength = 360;
        m.ElasticModulus = 21000;
        Command13->setEnabled(false);
    } else {
        // The values last in use stay, a grade's included.
        m.MaterialKind = 3;
        Command13->setEnabled(true);
    }
    // A zero counts as not given and falls back to the values used for S235, so neither strength
    // nor modulus enters the calculation as 0. This matters for the free material, whose values
    // are not set above.
    if (m.ElasticModulus == 0)
        m.ElasticModulus = 21000;
    if (m.YieldStrength == 0)
        m.YieldStrength = 240;
    m.PartialFactorSteel = float(Textbox7->value());

    // Three presets may follow one another: for a new system, a new restraint and a newly ticked
    // head hold. A later one overwrites an earlier one, so the most specific case wins. Where set
    // is false, the boxes keep their values.
    if (m.SystemKind != systemBefore) {
        const BucklingFactors f = bucklingFactorsForSystemChange(m.SystemKind);
        if (f.set) {
            Textbox1[0]->setValue(f.y);
            Textbox1[2]->setValue(f.z);
        }
        if (m.SystemKind != 2) {
            Check3->setValue(0);
            Check3->setEnabled(false);
        }
    }

    // Check3 makes sense only for a cantilever that is held in some direction. It is settled
    // before HeldAtHeadOnly is read a second time, because the value read near the top may come
    // from a tick that no longer applies.
    m.HeadRestraint = restraintFromOptions();
    if (m.HeadRestraint == 1 || m.SystemKind != 2) {
        Check3->setValue(0);
        Check3->setEnabled(false);
    } else {
        Check3->setEnabled(true);
    }
    m.HeldAtHeadOnly = Check3->Value() == 1;
    const bool held = m.HeldAtHeadOnly;
    showRestraintControls(m.HeadRestraint, held);
    // Compares with the restraint from before this run. If the cantilever was just chosen and its
    // restraint is unchanged, the factors from the system change above stay.
    if (m.SystemKind == 2 && m.HeadRestraint != restraintBefore) {
        const BucklingFactors f = bucklingFactorsForCantileverRestraint(m.HeadRestraint, held);
        if (f.set) {
            Textbox1[0]->setValue(f.y);
            Textbox1[2]->setValue(f.z);
        }
    }
    // Reacts only to the step from not held to held. Ticking Check3 with system and restraint
    // unchanged therefore brings just this preset; unticking it brings none, and the factors in
    // the boxes remain.
    if (held && !heldBefore) {
        const BucklingFactors f = bucklingFactorsForHeadOnlyHold(m.HeadRestraint);
        if (f.set) {
            Textbox1[0]->setValue(f.y);
            Textbox1[2]->setValue(f.z);
        }
    }
    // Read back from the boxes and not from the presets, so the model gets what the user sees,
    // whether it was typed or preset.
    m.BucklingFactorY = Textbox1[0]->value();
    m.BucklingFactorZ = Textbox1[2]->value();
    m.IncludeSelfWeight = Check1->Value() == 1;

    // List index 4 becomes row 5. An index of -1, for no selection, becomes 0 and fails the test
    // below.
    m.ProfileIndex = ComboProfile2->ListIndex() + 1;
    m.ProfileFamily = ComboProfile->ListIndex() + 1;
    // No profile chosen in the list (a family the list cannot show, a family
    // without rows): no section values, the calculation runs. The values of
    // the profile chosen before would be checked as this column's, so the
    // check finds none and says no valid profile is chosen.
    if (m.ProfileIndex >= 1 && m.ProfileFamily >= 1) {
        m.ProfileName = state_.profiles.value(m.ProfileFamily, 1, m.ProfileIndex).str();
        computeSectionValues(m, state_.profiles);
    } else {
        m.section = SectionValues{};
    }
    platform::doEvents();
    // Since the calculation ends this function, a caller has up-to-date results when Zuordnen
    // returns from a full run.
    RunCalculation();
}

void Form1::RunCalculation()
{
    platform::doEvents();
    // The namespace is needed: the plain name would find this method again and call it without
    // end.
    steelcolumn::RunCalculation(model(), *steps_);
    showResultLines();
}

void Form1::showResultLines()
{
    const Model& m = model();
    // Index 3 is left out, because that label belongs to the material rows. Text and colour use
    // the same index in the model, dark red for lines flagged in ResultLineRed and black for the
    // rest.
    for (std::size_t i : {std::size_t(0), std::size_t(1), std::size_t(2), std::size_t(4)}) {
        Label5[i]->setText(m.ResultLines[i]);
        Label5[i]->setStyleSheet(m.ResultLineRed[i] ? QStringLiteral("color: rgb(128, 0, 0)")
                                                    : QStringLiteral("color: rgb(0, 0, 0)"));
    }
}

void Form1::Zeichnen()
{
    drawView(ColumnView::Y);
}

void Form1::Zeichnen2()
{
    drawView(ColumnView::Z);
}

void Form1::drawView(ColumnView view)
{
    // Remembers the view, so redraw and PrintDrawingPage return to the one last shown; they take 2
    // as the z view and any other value as the y view.
    state_.CurrentGraphic = int(view);
    if (state_.ZoomFactor == 0)
        state_.ZoomFactor = 1;
    drawColumn(*Picture1, model(), {view, state_.ZoomFactor, state_.EqualLoadScaling});
    ResetMousePointers();
}

QImage Form1::drawingPicture(ColumnView view) const
{
    // Being const, it cannot correct a zoom factor of 0 in the state as drawView does, so it puts
    // in 1 for this picture alone. The size is that of the drawing area, so the copy has the
    // proportions seen on the screen.
    return columnPicture(state_.model, {view, state_.ZoomFactor == 0 ? 1 : state_.ZoomFactor, state_.EqualLoadScaling},
                         Picture1->Width(), Picture1->Height());
}

void Form1::Message(int code)
{
    if (code == 1)
        MsgBox(QStringLiteral("Division durch Null ! "), platform::vbOKOnly | platform::vbExclamation,
               QStringLiteral("Hinweis"));
    else if (code == 5)
        MsgBox(QStringLiteral("Maximale Vergrößerung erreicht ! "), platform::vbOKOnly | platform::vbExclamation,
               QStringLiteral("Hinweis"));
}

void Form1::ResetMousePointers()
{
    // The zoom-off button has a pointer of its own, as the drawing has.
    Picture1->setMousePointer(platform::vbCrosshair);
    platform::setMousePointer(ComZoomAus, platform::vbCrosshair);
}

void Form1::Picture1_Click()
{
    // ZoomClickCount lives in state_ because a zoom spreads over several clicks. Only the step
    // that reports Zoomed changes the picture; after the others, setting the pointer back is all
    // that is left.
    Picture1->setMousePointer(platform::vbHourglass);
    if (zoomFrame().step(state_.ZoomClickCount, state_.ZoomFactor, true) == platform::ZoomFrame::Step::Zoomed)
        redraw();
    ResetMousePointers();
}

void Form1::ComZoomAus_Click()
{
    // The wait pointer needs no reset here: redraw ends in drawView, which calls
    // ResetMousePointers for this button too.
    ComZoomAus->setCursor(Qt::WaitCursor);
    zoomFrame().reset(state_.ZoomClickCount, state_.ZoomFactor);
    redraw();
}

void Form1::ComScreenShot_Click()
{
    // Only an existing file can be named; it is replaced after the question.
    columns::saveScreenshot(CmDialog2, *Picture1, common::PictureName::Existing);
}

void Form1::ComDruck_Click()
{
    PrintDrawingPage();
}

void Form1::PrintDrawingPage()
{
    // The view is fixed before printing starts, and the picture is made only when printDrawing
    // asks for it. The window is redrawn just when printDrawing returns true.
    const ColumnView view = state_.CurrentGraphic == 2 ? ColumnView::Z : ColumnView::Y;
    if (columns::printDrawing(state_.suite, logoImage(), [&] { return drawingPicture(view); },
                              ColumnDrawingVariant::Steel))
        redraw();
}

void Form1::redraw()
{
    if (state_.CurrentGraphic == 2)
        Zeichnen2();
    else
        Zeichnen();
}

void Form1::Option2_Click()
{
    // While a file or the defaults are being set, the options change one by one. Zuordnen would
    // then write a mix of old and new choices into the model.
    if (LoadingFile)
        return;
    // A system or material chosen with the mouse presses no key, yet the data
    // file stores it: a choice that changes what is stored is a change to be
    // saved; a click on the option already chosen is none.
    const Model& m = model();
    // The reference m sees the model change, so calling stored again after Zuordnen gives the new
    // values. Going from S235 to S355 turns kind 1 and strength 240 into 2 and 360, and the data
    // count as unsaved.
    const auto stored = [&m] {
        return std::tuple(m.SystemKind, m.MaterialKind, m.YieldStrength, m.ElasticModulus);
    };
    const auto before = stored();
    Zuordnen();
    if (stored() != before)
        DataSaved() = 0;
}

// --- buttons -----------------------------------------------------------------------

void Form1::Command1_Click()
{
    // Run first so that SystemKind matches the options and the right dialog opens. The second run,
    // once showDialog has returned, calculates with the loads then in the model.
    Zuordnen();
    if (model().SystemKind == 3)
        showDialog(new Form18(*this));
    else
        showDialog(new Form4(*this));
    Zuordnen();
}

void Form1::Command2_Click()
{
    Zuordnen();
    showDialog(new Form5(*this));
}

LoadTableValues Form1::loadTableValues()
{
    // The values are matched by position, so this order must be that of LoadTableValues; several
    // neighbours are plain numbers, and a swap of two would compile without complaint.
    Model& m = model();
    return {m.NodeLoads,    m.NodeLoadCount,     m.BarLoads,         m.BarLoadCount, m.LoadRowRemarks,
            m.RemarkSlot,   m.NodeLoadRemarkRow, m.BarLoadRemarkRow, m.ColumnHeight, m.ImpactLoadY,
            m.ImpactLoadZ,  m.ImpactHeightY,     m.ImpactHeightZ,    DataSaved()};
}

void Form1::loadTableClosed()
{
    setEnabled(true);
    redraw();
    Zuordnen();
}

void Form1::ForceLine_Click(int command)
{
    // Zuordnen normally ends in RunCalculation itself, but it returns at once if a run is already
    // under way. The separate call makes sure the dialog opens on calculated values in that case
    // as well.
    Zuordnen();
    RunCalculation();
    // Buttons 5 to 10: M, N of the sets, N, M of the combinations, V of both.
    switch (command) {
    case 5: showDialog(new Form11(*this)); break;
    case 6: showDialog(new Form10(*this)); break;
    case 7: showDialog(new Form12(*this)); break;
    case 8: showDialog(new Form13(*this)); break;
    case 9: showDialog(new Form16(*this)); break;
    case 10: showDialog(new Form14(*this)); break;
    default: break;
    }
}

const ColumnAnalysis& Form1::forceLineAnalysis() const
{
    // Refers to the model's own results, not to a copy: the next calculation changes what a holder
    // of this reference sees.
    return state_.model.analysis;
}

ForceLineColumn Form1::forceLineColumn() const
{
    const Model& m = state_.model;
    // Filled value by value, so the dialog gets the geometry as it is now; a later change of the
    // inputs does not reach it.
    ForceLineColumn c;
    c.SystemKind = m.SystemKind;
    c.ColumnHeight = m.ColumnHeight;
    c.HeadRestraint = m.HeadRestraint;
    c.HeldAtHeadOnly = m.HeldAtHeadOnly;
    c.ImpactLoadY = m.ImpactLoadY;
    c.ImpactLoadZ = m.ImpactLoadZ;
    c.ZoomFactor = state_.ZoomFactor;
    return c;
}

void Form1::ComErgEins_Click()
{
    // The controls are not read again here, nor in ComErgDruck_Click: both go by the model as it
    // stands and stop when it holds no loads.
    if (model().NoLoadsEntered) {
        MsgBox(QStringLiteral("Es wurden keine Lasten eingegeben!"), platform::vbOKOnly | platform::vbInformation,
            QStringLiteral(" Hinweis"));
        return;
    }
    const common::ProjectData& pd = state_.suite.project;
    ReportProject project{pd.ProjectName.str(), pd.PositionNumber.str(), pd.ProjectDate.str(), pd.PositionText};
    // Each view the report pastes is drawn on the screen too, so the screen
    // ends on the view the report names last.
    showDialog(new Form23(model(), project, [this](ColumnView v) {
        // Drawing first matters: drawView turns a zoom factor of 0 into 1 and stores the view, so
        // the screen and the returned picture show the same. The callback uses this window, which
        // must outlive the dialog.
        drawView(v);
        return drawingPicture(v);
    }));
}

void Form1::ComErgDruck_Click()
{
    if (model().NoLoadsEntered) {
        MsgBox(QStringLiteral("Es wurden keine Lasten eingegeben!"), platform::vbOKOnly | platform::vbInformation,
            QStringLiteral(" Hinweis"));
        return;
    }
    // The page gets its own copy of each view, and each is drawn on the
    // screen as well, so the window ends on the view printed last.
    showDialog(new Form6(model(), *this, [this](ColumnView v) {
        drawView(v);
        return drawingPicture(v);
    }));
}

void Form1::Command12_Click()
{
    common::showInfoGraphicDialog(this, common::InfoGraphicDialog::OnePicture, {systemsPicture(QSize(520, 360))});
}

void Form1::Command13_Click()
{
    showDialog(new Form15(*this));
}

void Form1::ComQuerschnitt_Click()
{
    // Brings the section values in line with the selected profile before the dialog shows them.
    Zuordnen();
    showDialog(new Form9(*this));
}

void Form1::ComProfile_Click()
{
    // The first run saves the current inputs to the model, the second computes the section values
    // again in case the dialog changed the chosen profile. The data count as unsaved even if
    // nothing was edited.
    Zuordnen();
    showDialog(new Form7(*this));
    Zuordnen();
    DataSaved() = 0;
}

void Form1::Toolbar1_ButtonClick(int index)
{
    common::SuiteCommands c = suiteCommands();
    // Replaces the usual close command, so a close from the toolbar goes through unload with
    // vbFormCode as its reason.
    c.close = [this] { unload(platform::vbFormCode); };
    common::suiteToolbarClick(index, c);
}

// --- data file ----------------------------------------------------------------------

bool Form1::saveFile(bool carryOn)
{
    // A value still being typed has raised no lostFocus yet, so the controls are read once more
    // before anything is written. The result is true only when the files are in place; each early
    // exit leaves DataSaved() at 0.
    Zuordnen();
    common::ProjectData& pd = state_.suite.project;
    // A name shorter than three characters cannot be saved: the save fails,
    // says so, and the pending command does not go on.
    const QString name = pd.CurrentFileName.str();
    if (name.size() < 3) {
        DataSaved() = 0;
        MsgBox(QStringLiteral("Die Datei ") + name + QStringLiteral(" konnte nicht gespeichert werden !\n")
                   + QStringLiteral("Der Dateiname ist kürzer als drei Zeichen."),
               platform::vbOKOnly | platform::vbCritical, kError);
        return false;
    }
    // Blanks or a folder get the extension as any other name does.
    const QString path = common::withFileExtensionEvenAlone(name, QStringLiteral("cst"));
    // Stores the name with its extension, so the title, the dialog and the next save use the same
    // path.
    pd.CurrentFileName = Cell(path);
    // Must come before dataFileBytes is called below, since the project data are written to the
    // file as part of the model.
    takeProjectIntoModel();
    QString error;
    // Starts as the data file, so the message has a name to show even if the save fails without
    // reporting one.
    QString failed = path;
    const QString transfer = loadTransferFileName(path);
    // Its foot values would be another system's: no transfer for a frame
    // column; nor for a negative height or a load row the calculation cannot
    // take, which would make them wrong.
    const bool noTransfer = model().SystemKind == 3 || !unusableInput(model()).isEmpty();
    // The data file is always in the list; the transfer file joins it only when its values can be
    // used.
    std::vector<platform::FileToSave> files{{path, dataFileBytes(model())}};
    if (!noTransfer)
        files.push_back({transfer, common::loadTransferBytes(loadTransferOf(model()))});
    // Both files are written before either replaces its old one: a failed
    // save leaves the old pair.
    if (!platform::saveFilesAtomically(files, &error, &failed)) {
        DataSaved() = 0;
        MsgBox(QStringLiteral("Die Datei ") + failed + QStringLiteral(" konnte nicht gespeichert werden !\n") + error,
            platform::vbOKOnly | platform::vbCritical, kError);
        return false;
    }
    // An old transfer file would hand the footing values of another column.
    if (noTransfer && QFile::exists(transfer))
        QFile::remove(transfer);
    // Reached only after both writes succeeded. lastFileName_ is set below for the same reason: it
    // names the file that LoadDataFile returns to when another one cannot be read.
    DataSaved() = 1;
    setWindowTitle(path);
    CmDialog1.FileName = path;
    lastFileName_ = path;
    // The command that waited for this save, such as opening another file, goes on only now; after
    // a failed save it would discard the data.
    if (carryOn)
        CarryOutFileCommand();
    return true;
}

// Expects the caller to hold LoadingFile, because each setValue can raise a handler. The values
// must fit what setNewFileDefaults puts into the model.
void Form1::setNewFileControls()
{
    Option2[0]->setValue(true);
    Option4[0]->setValue(true);
    Textbox1[4]->setValue(3.0);
    Textbox1[0]->setValue(1.0);
    Textbox1[2]->setValue(1.0);
    Option2[3]->setValue(true);
    // Follows from the choices above: S235 has fixed values, so there is nothing to enter. Check3
    // is disabled at the end for a similar reason, as a pinned column has no head hold to choose.
    Command13->setEnabled(false);
    Textbox7->setValue(1.1);
    Check5->setValue(1);
    Check12->setValue(0);
    Check1->setValue(1);
    Check2->setValue(1);
    Check3->setValue(0);
    Check3->setEnabled(false);
}

void Form1::setControlsFromModel()
{
    // A copy and not a reference: handlers raised by the settings below can write to the model,
    // and the last line puts the copy back.
    const Model m = model();
    ComboProfile->setListIndex(m.ProfileFamily - 1);
    fillProfileList(m.ProfileFamily, m.ProfileIndex);
    // A code outside the options sets no option: the one on stays on.
    if (m.MaterialKind >= 1 && m.MaterialKind <= 3) {
        // Turns the stored code into the option's slot: 1 becomes 3, 2 becomes 4 and 3 becomes 6.
        // Only code 3, the free material, opens the button for the material values.
        Option2[std::size_t(m.MaterialKind == 2 ? 4 : m.MaterialKind == 3 ? 6 : 3)]->setValue(true);
        Command13->setEnabled(m.MaterialKind == 3);
    }
    // A Single's own digits: 1.1f widened as it is would show 1,10000002384186.
    auto single = [](float v) { return platform::val(platform::strNumber(v)); };
    Textbox7->setValue(single(m.PartialFactorSteel));
    Check1->setValue(m.IncludeSelfWeight ? 1 : 0);
    Check2->setValue(m.ShowLoadValues ? 1 : 0);
    Check5->setValue(m.IncreaseMplBy10Percent ? 1 : 0);
    Check12->setValue(m.AccidentalSnow ? 1 : 0);
    // Switched off first and released again only for a cantilever, so a tick from the position
    // shown before cannot remain.
    Check3->setValue(0);
    Check3->setEnabled(false);
    // Codes 1, 2, 3 and 4 become slots 0, 1, 2 and 5; the gap is there because slots 3 and 4 are
    // materials.
    if (m.SystemKind >= 1 && m.SystemKind <= 4)
        Option2[std::size_t(m.SystemKind == 2 ? 1 : m.SystemKind == 3 ? 2 : m.SystemKind == 4 ? 5 : 0)]->setValue(true);
    if (m.SystemKind == 2) {
        Check3->setEnabled(true);
        Check3->setValue(m.HeldAtHeadOnly ? 1 : 0);
    }
    if (m.HeadRestraint >= 1 && m.HeadRestraint <= 3)
        Option4[std::size_t(m.HeadRestraint - 1)]->setValue(true);
    // Written after the system and restraint options, so the stored factors are the last to enter
    // the boxes.
    Textbox1[0]->setValue(m.BucklingFactorY);
    Textbox1[2]->setValue(m.BucklingFactorZ);
    Textbox1[4]->setValue(single(m.ColumnHeight));
    // The model as read: the control handlers above must not have changed it.
    model() = m;
}

void Form1::LoadDataFile()
{
    common::ProjectData& pd = state_.suite.project;
    const QString path = pd.CurrentFileName.str();
    if (!hasDataFileExtension(path)) {
        // The chosen name stays: a save then writes the position beside the
        // refused file, under that name with ".cst" appended.
        MsgBox(QStringLiteral("Datei passt nicht zum Programm!"), platform::vbOKOnly | platform::vbCritical, kError);
        return;
    }
    // Reading goes into a copy, so a file that breaks off half way leaves the current position
    // untouched. The copy replaces the model only after the checks below.
    Model read = model();
    DataFileRead outcome = DataFileRead::Refused;
    QString problem;
    const bool opened = readDataFile(path, read, &outcome, nullptr, &problem, &state_.profiles);
    // Two kinds of failure meet here: the file could not be opened, or it was opened but not read
    // completely. outcome starts as Refused, so a reader that never sets it does not count as a
    // success.
    if (!opened || outcome != DataFileRead::Read) {
        QString why = opened ? QStringLiteral("Die Datei ist unvollständig oder beschädigt!")
                             : platform::fileReadProblem(path);
        if (opened && !problem.isEmpty())
            why += QLatin1Char('\n') + problem;
        MsgBox(QStringLiteral("Die Datei ") + path
                + QStringLiteral(" konnte nicht geöffnet werden ! Die bisherige Position bleibt erhalten.\n") + why,
            platform::vbOKOnly | platform::vbCritical, kError);
        // Goes back to the last file that was loaded or saved, so the next save does not land on
        // the one that could not be read.
        pd.CurrentFileName = Cell(lastFileName_);
        CmDialog1.FileName = lastFileName_;
        return;
    }
    // Both flags hold until the function ends, so the list and option handlers stay quiet while
    // the controls are filled. The direct call of Zuordnen below is not affected by them.
    FlagScope filling(FillingProfileLists);
    FlagScope loading(LoadingFile);
    model() = std::move(read);
    takeProjectFromModel();
    setWindowTitle(path);
    DataSaved() = 0;
    CmDialog1.FileName = path;
    lastFileName_ = path;
    setControlsFromModel();
    // The model already has the system, restraint and head hold of the file, so Zuordnen finds no
    // change and presets nothing. If setControlsFromModel did not restore the model, the file's
    // buckling factors could be replaced here.
    Zuordnen();
    ProfilTabelle();
}

void Form1::SetNewFileDefaults()
{
    {
        // As in Form_Load, the flag covers just the defaults and controls and is released before
        // Zuordnen reads them.
        FlagScope loading(LoadingFile);
        setNewFileDefaults(model());
        setNewFileControls();
    }
    fitDrawingToView();
    state_.CurrentGraphic = 1;
    Zuordnen();
    setWindowTitle(QStringLiteral("Neue Datei"));
    // Both names are emptied, so a file that fails to load later cannot bring back the name of the
    // position that was open before.
    CmDialog1.FileName.clear();
    lastFileName_.clear();
    askProjectOfNewPosition(0);
}

} // namespace steelcolumn
