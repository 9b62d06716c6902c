/*
 * Builds the main window of the steel beam program, starts it up, and replaces the position being
 * edited, either from a data file or with a fresh one. The build procedures lay out a drawing area
 * above five tab pages, with places and sizes in twips. Input, result flags and drawing settings
 * live in the Model that Form1 holds by reference; the controls show that data and TransferInput()
 * carries it on. SuppressInputEvents marks the stretches where code rather than the user fills the
 * controls. Loading and renewing both mark the old results out of date before they fill the
 * controls, and both draw only after the transfer.
 */
#include "programs/steelbeam/app/main_window.h"

#include "programs/steelbeam/model/data_file.h"
#include "programs/steelbeam/graphics/beam_graphics.h"

#include "families/beam/app/window_parts.h"

#include "common/core/flag_scope.h"
#include "common/ui/file_commands.h"
#include "common/ui/calculator_dialog.h"
#include "common/ui/guarded.h"
#include "common/ui/page_header_dialog.h"
#include "common/ui/program_frame.h"
#include "common/ui/project_data_dialog.h"
#include "common/ui/program_info_dialog.h"
#include "common/ui/project_manager.h"
#include "common/ui/remarks_dialogs.h"
#include "common/ui/system_info_dialog.h"
#include "platform/core/colors.h"
#include "platform/core/context.h"
#include "platform/core/file_read.h"
#include "platform/core/message_box.h"
#include "platform/ui/canvas_fonts.h"
#include "platform/ui/button_face.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/qt_color.h"
#include "platform/ui/shell.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/tab_pages.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>

namespace steelbeam {

using common::Cell;
using platform::MsgBox;

namespace {

const QString kTitle = QStringLiteral(" BRAMIL SOFTWARE 2011  ");
// Label and pattern alternate between the bars. The first pattern matches the "svt" extension that
// Form_Load() passes to the same dialog, so the two have to change together.
const QString kDataFilter = QStringLiteral("Dateien von Steelva 4.0 (*.svt)|*.svt|alle Dateien (*.*)|*.*");
constexpr int kRemarkColumns = 64;

using beams::button;
using beams::check;
using beams::frame;
using beams::label;
using beams::option;
using beams::valueBox;

} // namespace

// The model is held by reference and has to outlive the window. layout_ knows only the frame
// captions at this point; Form_Load() attaches it to the window later.
Form1::Form1(Model& model)
    : platform::MainForm(nullptr)
    , beams::BeamMainWindow<Form1>(QStringLiteral("steelbeam"))
    , CmDialog1(this)
    , CmDialog2(this)
    , CmDialog3(this)
    , m_(model)
    , layout_(common::steelbeamFrameCaptions())
{
    // Comes after the member initialisers because the build procedures use m_ and append to
    // unrecorded_.
    buildBeamWindow();
}

Form1::~Form1()
{
    // Done in the destructor body, while the members of Form1 still exist; they are already
    // destroyed when the base class destructors run.
    releaseWindowHandlers();
}

// --- building ----------------------------------------------------------------

void Form1::buildMenu()
{
    common::ProgramFrame f = beamFrame();
    // Appended, so the help menu follows the menus that beamFrame() has put into the list. The
    // second command captures this and is valid only as long as the window lives.
    f.menus.push_back(
        common::menuOf(QStringLiteral("&Hilfe"),
                       {common::menuCommand(QStringLiteral("&Programmhilfe"),
                                            [] { platform::showHelpContents(QStringLiteral("sv20.hlp"), false); }),
                        common::menuCommand(QStringLiteral("&Info"), [this] {
                            common::showProgramInfoDialog(*this, common::steelbeamProgramInfo());
                        })}));
    // Assigned rather than appended: these two panels replace whatever the shared frame brought
    // along. The second one is the panel that clearStatus in buildWindow() empties.
    f.panels = {{5000, platform::sbrText, QStringLiteral("BRAMIL SOFTWARE - Stahlträger"), true},
                {5000, platform::sbrText, QStringLiteral("  Steelva - DIN 18800")}};
    f.statusClick = {};
    buildBeamFrame(f);
}

void Form1::buildWindow()
{
    QWidget* area = client();
    Drawing = new beams::BeamDrawingArea(area, {m_.CurrentGraphic, m_.ZoomFactor, m_.DrawingScale, ZoomSteps},
                                          drawingCursor());
    Drawing->graphicsKeepZoom = true;
    Drawing->place(120, 60, 14895, 5775);
    // The picture boxes and scroll bars belong to the drawing area; the window only keeps second
    // pointers to the same objects.
    Picture2 = Drawing->Picture2;
    Picture1 = Drawing->Picture1;
    // The drawing box's own font is bold until a drawing switches it off.
    Picture1->setFontBold(true);
    HScroll1 = Drawing->HScroll1;
    VScroll1 = Drawing->VScroll1;
    // Code 6 gets no procedure here. The code is captured by value, so each procedure keeps its
    // own number after the loop has moved on, and the model is read when the drawing is made, not
    // when it is registered. Zeichnen1() asks for code 1 and Zeichnen9() for code 9.
    for (int code : {1, 2, 3, 4, 5, 7, 8, 9})
        Drawing->setProcedure(code, [this, code](platform::Canvas& c, double) { drawSteelGraphic(code, c, m_); });
    // The flag has one home, the model. The drawing area reads and writes it through these two
    // functions, so redrawIfSet() sees a change at once.
    Drawing->redrawAlways = [this] { return m_.RedrawAlways; };
    Drawing->setRedrawAlways = [this](bool on) { m_.RedrawAlways = on; };
    Drawing->clearStatus = [this] {
        // Panels count from 1, so number 2 exists only when the status bar has at least two of
        // them.
        if (statusBar()->panelCount() >= 2)
            statusBar()->setPanelText(2, QString());
    };
    SSTab1 = new platform::TabPages(area);
    platform::setTwipsGeometry(SSTab1, 120, 6210, 15000, 4110);
    buildSpansPage(SSTab1->addPage(QStringLiteral("System / Profil")));
    buildLoadsPage(SSTab1->addPage(QStringLiteral("Belastungen")));
    buildOptionsPage(SSTab1->addPage(QStringLiteral("Material / Bemessung")));
    buildProtectionPage(SSTab1->addPage(QStringLiteral("Brand- / Korrosionsschutz")));
    buildRemarksPage(SSTab1->addPage(QStringLiteral("Bemerkungen")));
}

void Form1::buildSpansPage(QWidget* page)
{
    Frame12 = frame(page, QString(), 120, 60, 14760, 3630);
    // Narrow enough to leave the end conditions room for a length box beside
    // each " Kragarm".
    QGroupBox* spans = frame(Frame12, QStringLiteral("Feldlängen / Querschnittswahl"), 120, 120, 9020, 3450);
    Tabelle1 = new sheetbox::SheetBox2(spans);
    Tabelle1->setObjectName(QStringLiteral("Tabelle1"));
    platform::setTwipsGeometry(Tabelle1, 120, 270, 4940, 1900);
    const char* tips[4] = {"Feld am Ende hinzufügen", "Feld entfernen", "alle Felder entfernen", "Feld einfügen"};
    const char* texts[4] = {"+", "-", "alle -", "einfügen"};
    // Steps of 1050 twips leave 50 between buttons 1000 wide: the left edges are 120, 1170, 2220
    // and 3270, and the last button ends at 4270, still under the table, which ends at 5060.
    for (int i = 0; i < 4; ++i)
        Com1[i]
            = button(spans, QString::fromUtf8(texts[i]), QString::fromUtf8(tips[i]), 120 + 1050 * i, 2230, 1000, 360);
    ComProfile = button(spans, QStringLiteral("..."), QStringLiteral("Profildatei für eigene Profile bearbeiten"), 5250,
                        300, 500, 400);
    ComErgEins = button(spans, QStringLiteral("A, I"),
                        QStringLiteral("Querschnittswerte für gewähltes Profil einsehen"), 5850, 300, 700, 400);
    Check1 = check(spans, QStringLiteral("Profil 90° gedreht"), 5250, 850, 3000);
    Check2 = check(spans, QStringLiteral("geschweißtes Profil"), 5250, 1200, 3000);
    // One row under the table: "Profil:", the girder count " x", the series,
    // the profile and the note, read as "2 x IPE 200".
    auto* profileLabel = new QLabel(QStringLiteral("Profil:"), spans);
    platform::setTwipsGeometry(profileLabel, 120, 2750, 700, 255);
    // Element 2 is the girder count; elements 0 and 1 are the cantilever lengths of the left and
    // right end, filled at the end of this procedure. The three share an array but not a meaning
    // or a range.
    Textbox1[2] = valueBox(spans, QStringLiteral("Textbox1_2"), QString(), QStringLiteral(" x"), 840, 2700,
                           kGirderCountBox.min, kGirderCountBox.max, "0", 2, 0);
    Textbox1[2]->setTextboxwidth(500);
    Textbox1[2]->setDimlabelwidth(300);
    // The outer width is the sum of the two parts set above, 500 for the number and 300 for " x";
    // there is no caption in front.
    platform::setTwipsSize(Textbox1[2], 800, 300);
    ComboProfile = new platform::ComboBox(spans);
    ComboProfile->setObjectName(QStringLiteral("ComboProfile"));
    platform::setTwipsGeometry(ComboProfile, 1800, 2680, 2200, 330);
    ComboProfile2 = new platform::ComboBox(spans);
    ComboProfile2->setObjectName(QStringLiteral("ComboProfile2"));
    platform::setTwipsGeometry(ComboProfile2, 4090, 2680, 2000, 330);
    // These entries repeat the left, top and width given to the two lists above, so a list that is
    // moved needs both places changed.
    unrecorded_.push_back({ComboProfile, 1800, 2680, 2200});
    unrecorded_.push_back({ComboProfile2, 4090, 2680, 2000});
    Label8 = new QLabel(QStringLiteral("(mehrere Träger = Träger nebeneinander)"), spans);
    platform::setTwipsGeometry(Label8, 6240, 2630, 2700, 480);
    Label8->setWordWrap(true);

    QGroupBox* ends = frame(Frame12, QStringLiteral("Randbedingungen an den Trägerenden"), 9220, 120, 5420, 3450);
    QGroupBox* left = frame(ends, QStringLiteral("links"), 60, 240, 2620, 3130);
    QGroupBox* right = frame(ends, QStringLiteral("rechts"), 2740, 240, 2620, 3130);
    const char* captions[3] = {" gelenkig gelagert", " fest eingespannt", " Kragarm"};
    // One group for each end: the options exclude each other only within a group, so a choice on
    // the left leaves the right end as it is.
    auto* leftGroup = new QButtonGroup(this);
    auto* rightGroup = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        // The cantilever option shares its line with a length box. It starts at 60 and ends at
        // 1140, just before the box at 1180; the full width of 2400 would run beneath the box.
        const double width = i == 2 ? 1080 : 2400;
        Option1[i] = option(left, leftGroup, QString::fromUtf8(captions[i]), 60, 300 + 360 * i, width);
        Option2[i] = option(right, rightGroup, QString::fromUtf8(captions[i]), 60, 300 + 360 * i, width);
    }
    // Each length box on the line of its " Kragarm".
    for (int side = 0; side < 2; ++side) {
        // The top of 1020 is the line of the third option, 300 + 360 * 2. Side 0 gives Textbox1_0
        // in the left frame, side 1 gives Textbox1_1 in the right one.
        auto* b = valueBox(side == 0 ? left : right, QStringLiteral("Textbox1_%1").arg(side), QStringLiteral("Länge ="),
                           QStringLiteral("m"), 1180, 1020, kCantileverLengthBox.min, kCantileverLengthBox.max, "0.00", 7, 650, 240);
        b->setTextboxwidth(540);
        // Caption, number and unit add up to 1430 twips, so the box ends at 2610 and just fits the
        // frame width of 2620. Widening one part means narrowing another.
        platform::setTwipsGeometry(b, 1180, 1020, 650 + 540 + 240, 300);
        Textbox1[std::size_t(side)] = b;
    }
}

void Form1::buildLoadsPage(QWidget* page)
{
    Frame5 = frame(page, QStringLiteral("Taste F6 = feldweise sortieren"), 120, 60, 14760, 3630);
    Tabelle2 = new sheetbox::SheetBox4(Frame5);
    Tabelle2->setObjectName(QStringLiteral("Tabelle2"));
    platform::setTwipsGeometry(Tabelle2, 120, 270, 14500, 1500);
    const char* tips[4] = {"Zeile anfügen", "Zeile löschen", "Alle Zeilen  löschen", "Lasten kopieren"};
    const char* texts[4] = {"+", "-", "alle -", "kopieren"};
    for (int i = 0; i < 4; ++i)
        Com2[i] = button(Frame5, QString::fromUtf8(texts[i]), QString::fromUtf8(tips[i]), 120 + 1050 * i, 1830, 1000, 360);
    for (int i = 0; i < 2; ++i) {
        // Row 0 is the permanent load g at 2300, row 1 the variable load q at 2650. Only q has a
        // choice of action type, which is why ComboLast stands beside the second row.
        Textbox3[i] = valueBox(Frame5, QStringLiteral("Textbox3_%1").arg(i),
                               i == 0 ? QStringLiteral("Gleichlast g über gesamten Träger :")
                                      : QStringLiteral("Gleichlast q über gesamten Träger :"),
                               QStringLiteral("kN/m"), 120, 2300 + 350 * i, kBeamLineLoadBox.min, kBeamLineLoadBox.max, "0.00", 9, 3700);
    }
    ComboLast = new platform::ComboBox(Frame5);
    ComboLast->setObjectName(QStringLiteral("ComboLast"));
    platform::setTwipsGeometry(ComboLast, 5520, 2620, 2900, 330);
    unrecorded_.push_back({ComboLast, 5520, 2620, 2900});
    Check8 = check(Frame5, QStringLiteral("Eigengewicht Träger ansetzen"), 120, 3050, 3900);
    // Right of the row buttons, above the action list on the line of the q box.
    Check9 = check(Frame5, QStringLiteral("Schnee- u. Windlasten feldweise ansetzen"), 8600, 1830, 5400);
    Check12 = check(Frame5, QStringLiteral(" Schnee zusätzlich 2,3-fach außergewöhnlich ansetzen"), 8600, 2130, 5400);
    Check11 = check(Frame5, QStringLiteral(" Schnee ausschl. einfach außergewöhnlich ansetzen"), 8600, 2430, 5400);
    Command14 = button(Frame5, QStringLiteral("i"), QString(), 14050, 2130, 285, 285);
    auto* positionGroup = new QButtonGroup(this);
    const char* positions[3] = {"Lastangriff oben", "Lastangriff Mitte", "Lastangriff unten"};
    for (int i = 0; i < 3; ++i)
        Option5[i] = option(Frame5, positionGroup, QString::fromUtf8(positions[i]), 4200 + 2100 * i, 3050, 2000);
    ComLastart = button(Frame5, QStringLiteral("Lastarten"), QString(), 12500, 2800, 2100, 360);
    ComKragLasten = button(Frame5, QStringLiteral("Kragarmlasten"), QString(), 12500, 3200, 2100, 360);

    Frame9 = frame(Frame5, QStringLiteral("Einwirkungsarten (veränderliche Einwirkungen)"), 720, 720, 5000, 1400);
    const char* legend[4] = {" 1 = Nutzlasten", " 2 = Schnee", " 3 = Wind", " 4 = sonstige veränderliche Einwirkungen"};
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(QString::fromUtf8(legend[i]), Frame9);
        platform::setTwipsGeometry(l, 120, 270 + 240 * i, 4700, 240);
    }
    // The legend lies over the load table: it reaches from 720 to 2120 downwards, the table from
    // 270 to 1770. Without a filled background the table would show through between the labels.
    Frame9->setAutoFillBackground(true);
    // Hidden from the start, so that the part of the table beneath it can be seen and clicked.
    Frame9->hide();
}

namespace {

// A separator line of one pixel in a system colour.
QFrame* line(QWidget* parent, platform::ColorValue colour, double left, double top, double width)
{
    // The parent widget owns the line and deletes it; callers keep the pointer only to reach it
    // later.
    auto* l = new QFrame(parent);
    // No frame style is drawn, so the background fill alone gives the line its colour over the
    // full height of one pixel.
    l->setFrameShape(QFrame::NoFrame);
    platform::fillWithOwnColour(*l, platform::toQColor(platform::resolveColor(colour)));
    platform::setTwipsGeometry(l, left, top, width, platform::kTwipsPerPixel);
    return l;
}

} // namespace

void Form1::buildOptionsPage(QWidget* page)
{
    using platform::vb3DHighlight;
    using platform::vbButtonShadow;
    Frame6 = frame(page, QString(), 120, 60, 14760, 3630);
    // Material and design options narrow, so that the buckling frame holds
    // the moment factor list with its info button and the long check box
    // on one line.
    QGroupBox* material = frame(Frame6, QStringLiteral("Material"), 120, 120, 3300, 2500);
    auto* gradeGroup = new QButtonGroup(this);
    const char* grades[3] = {"S235", "S355", "anderes Material:"};
    // The grades sit behind the three right-end options in the same array but in a button group of
    // their own, so choosing a material does not clear the end condition.
    for (int i = 0; i < 3; ++i)
        Option2[3 + i] = option(material, gradeGroup, QString::fromUtf8(grades[i]), 120, 300 + 330 * i, 1900);
    Textbox4 = new QLineEdit(material);
    Textbox4->setObjectName(QStringLiteral("Textbox4"));
    platform::limitTypedLength(Textbox4, 50);
    Textbox4->setText(QStringLiteral("Aluminium "));
    // Stands on the line of the third grade, "anderes Material:", whose option ends at 2020; the
    // name box follows at 2050.
    platform::setTwipsGeometry(Textbox4, 2050, 910, 1130, 315);
    Textbox5 = valueBox(material, QStringLiteral("Textbox5"), QStringLiteral("fyk ="), QStringLiteral("N/mm²"), 120,
                        1400, kYieldStrengthBox.min, kYieldStrengthBox.max, "0.0", 9, 700);
    Textbox6 = valueBox(material, QStringLiteral("Textbox6"), QStringLiteral("E ="), QStringLiteral("kN/cm²"), 120,
                        1800, kModulusBox.min, kModulusBox.max, "0.0", 9, 700);
    // Both boxes are brought to the same inner and outer width. The top is read back from each
    // box, so the rows at 1400 and 1800 stay where they were.
    for (platform::ValueBox2* b : {Textbox5, Textbox6}) {
        b->setTextboxwidth(1200);
        platform::setTwipsGeometry(b, 120, platform::twipsTop(b), 2500, 300);
    }

    Frame8 = frame(Frame6, QStringLiteral("Bemessungsoptionen"), 3540, 120, 4600, 2500);
    auto* methodGroup = new QButtonGroup(this);
    Option3[0] = option(Frame8, methodGroup, QStringLiteral("elastisch - elastisch"), 120, 300, 2200);
    Option3[1] = option(Frame8, methodGroup, QStringLiteral("elastisch - plastisch"), 2350, 300, 2150);
    Check4 = check(Frame8, QStringLiteral("α*"), 120, 700, 650);
    // Continues the caption of Check4, which ends at 770: check box and label together read "α* pl
    // ansetzen".
    Label3 = new QLabel(QStringLiteral("pl ansetzen"), Frame8);
    platform::setTwipsGeometry(Label3, 765, 730, 1500, 255);
    Check5 = check(Frame8, QStringLiteral("bei Winkeln Sigma,d um 30% erhöhen"), 120, 1100, 4360);
    Check6 = check(Frame8, QStringLiteral("örtliche Plastifizierung zulassen (110% SigmaV)"), 120, 1450, 4360);
    Textbox7 = valueBox(Frame8, QStringLiteral("Textbox7"), QStringLiteral("γ M"), QStringLiteral("[-]"), 120, 1950,
                        kPartialFactorBox.min, kPartialFactorBox.max, "0.00", 6, 600);
    Line5 = line(Frame8, vbButtonShadow, 120, 1010, 4360);
    Line4[0] = line(Frame8, vb3DHighlight, 120, 1025, 4360);
    Line6 = line(Frame8, vbButtonShadow, 120, 1795, 4360);
    Line4[1] = line(Frame8, vb3DHighlight, 120, 1810, 4360);

    Frame7 = frame(Frame6, QStringLiteral("Biegedrillknicken"), 8260, 120, 6380, 3450);
    Label6 = new QLabel(QStringLiteral("Momentenbeiwert:"), Frame7);
    platform::setTwipsGeometry(Label6, 120, 340, 2300, 255);
    ComboPsi = new platform::ComboBox(Frame7);
    ComboPsi->setObjectName(QStringLiteral("ComboPsi"));
    platform::setTwipsGeometry(ComboPsi, 2595, 300, 3000, 330);
    unrecorded_.push_back({ComboPsi, 2595, 300, 3000});
    Command1 = button(Frame7, QStringLiteral("i"), QStringLiteral("Info"), 5715, 300, 300, 300);
    // The light half of this pair is Line10. Elements 0 to 2 of Line4 are the light halves of
    // Line5, Line6 and Line7, so the pairs cannot be found by looping over Line4 alone.
    Line11 = line(Frame7, vbButtonShadow, 120, 760, 6140);
    Line10 = line(Frame7, vb3DHighlight, 120, 780, 6140);
    Check7 = check(Frame7, QStringLiteral("MKi,y,d bei Trägerhöhen h<=600mm vereinfacht berechnen (sichere Seite)"),
                   120, 900, 6140);
    Line7 = line(Frame7, vbButtonShadow, 120, 1320, 6140);
    Line4[2] = line(Frame7, vb3DHighlight, 120, 1330, 6140);
    auto* restraintGroup = new QButtonGroup(this);
    // Element 2 of Option4 is never assigned here and keeps the null of its initialiser, so a loop
    // over the array has to skip it.
    Option4[0] = option(Frame7, restraintGroup, QStringLiteral("Druckgurt kontinuierlich gehalten"), 120, 1450, 4500);
    Option4[1] = option(Frame7, restraintGroup, QStringLiteral("Druckgurt an den Lagern gehalten"), 120, 1800, 4500);
    Option4[3] = option(Frame7, restraintGroup, QStringLiteral("Druckgurt im Abstand von max. "), 120, 2150, 2895);
    // The box sits inside a sentence: the option's caption, the number and the unit read
    // "Druckgurt im Abstand von max. 2,00 m gehalten". It therefore has no caption of its own, and
    // its width is 700 for the number plus 900 for the unit text.
    Textbox2 = valueBox(Frame7, QStringLiteral("Textbox2"), QString(), QStringLiteral("m gehalten"), 2900, 2150,
                        kRestraintSpacingBox.min, kRestraintSpacingBox.max, "0.00", 7, 0);
    Textbox2->setTextboxwidth(700);
    Textbox2->setDimlabelwidth(900);
    platform::setTwipsSize(Textbox2, 700 + 900, 300);
}

void Form1::buildProtectionPage(QWidget* page)
{
    Frame11 = frame(page, QString(), 120, 60, 14760, 3630);
    QGroupBox* fire = frame(Frame11, QStringLiteral("Brandschutz"), 120, 120, 14400, 1900);
    auto* fireGroup = new QButtonGroup(this);
    const char* classes[4] = {
        "keine Brandschutzanforderung",
        "F30 --> Träger mit zugelassenem Brandschutzsystem in F30 verkleiden oder mit zugelassener Brandschutzbeschichtung versehen",
        "F60 --> Träger mit zugelassenem Brandschutzsystem in F60 verkleiden oder mit zugelassener Brandschutzbeschichtung versehen",
        "F90 --> Träger mit zugelassenem Brandschutzsystem in F90 verkleiden "};
    // The index follows the classes in rising order: 0 is no requirement, then 1 for F30, 2 for
    // F60 and 3 for F90.
    for (int i = 0; i < 4; ++i)
        Option6[i] = option(fire, fireGroup, QString::fromUtf8(classes[i]), 120, 300 + 360 * i, 14100);
    QGroupBox* corrosion = frame(Frame11, QStringLiteral("Korrosionsschutz"), 120, 2150, 14400, 800);
    Check10 = check(corrosion,
                    QStringLiteral("Der Träger ist gemäß den Witterungsanforderungen gegen Korrosion zu schützen, jedoch "
                                   "mindestens einmal mit Grundierung zu beschichten"),
                    120, 330, 14100);
}

void Form1::buildRemarksPage(QWidget* page)
{
    Frame10 = frame(page, QStringLiteral("max. 8 Zeilen (wird automatisch geprüft)"), 120, 60, 14760, 3630);
    Text1 = common::makeRemarkBox(Frame10, kRemarkColumns);
    Text1->setObjectName(QStringLiteral("Text1"));
    // With a fixed-pitch font every character is equally wide, so a limit in columns means the
    // same line width whatever is typed.
    Text1->setFont(QFont(QStringLiteral("Courier New"), 9.75));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    platform::setTwipsGeometry(Text1, 120, 300, 9600, 2600);
    ComTextWeg = button(Frame10, QStringLiteral("gesamten Text löschen"), QString(), 120, 3000, 3000, 400);
    Command3 = button(Frame10, QStringLiteral("weitere Bemerkungen einfügen"), QString(), 3300, 3000, 3500, 400);
    ComGrafik = button(Frame10, QStringLiteral("Grafik für Ausdruck laden"), QString(), 6980, 3000, 2740, 400);
}

// --- start-up and shutdown -------------------------------------------------

void Form1::Form_Load()
{
    // Start-up goes from the window's place and layout to the stored settings, the profile tables
    // and finally the input defaults. Both confirmation flags are cleared first, so an earlier
    // confirmed exit does not count for this window.
    ExitConfirmed = false;
    m_.suite.CloseConfirmed = false;
    m_.suite.print.PrintPageNumbers = -1;
    setWindowTitle(kTitle);
    platform::setTwipsSize(this, DesignWidth, DesignHeight);
    centerOnScreen();
    platform::giveLoadedFormsButtonFace(*this);
    // Attached while the window still has the design size set above, because the re-layout scales
    // from that size.
    layout_.setForm(this);
    RemarkTargetBeamLoad = Cell(0);
    RemarkTargetLoadRow = Cell(0);
    RemarkTargetCantileverRow = 0;
    // Both dimensions count from 1, so the 0 just put into the row targets does not address a load
    // row.
    m_.LoadRemarks.redim(Bounds{1, 3}, Bounds{1, MaxLoadRows});
    m_.suite.project.PositionText.clear();
    // Lets waiting events run now. Whatever they trigger meets a window without settings, profile
    // tables or defaults.
    platform::doEvents();
    Einstellungenladen();
    // Reset after the settings are loaded, so zoom factor and step count both begin at 0 whatever
    // the settings contain.
    m_.ZoomFactor = 0;
    ZoomSteps = 0;
    m_.DataSaved = 0;
    m_.CurrentGraphic = 0;
    m_.PendingFileCommand.clear();
    // Takes the project path as it stands after the settings have been loaded; moved further up,
    // the dialog would get the earlier value.
    common::setUpDataFileDialog(CmDialog1, kDataFilter, QStringLiteral("svt"), m_.suite.project.ProjectPath);
    ClearGraphic(1);
    LoadProfileTables();

    // From here positionBeingFilled() is true, so handlers can tell the filling of tables and
    // lists from input by the user.
    SuppressInputEvents = true;
    m_.DataSaved = 0;
    SelectedSpanRow = CurrentLoadRow = 0;
    m_.GraphicValuesOn = 1;
    CantileverLengthSnapshot = {};
    m_.RemarkBoxLines.redim(Bounds{1, RemarkBoxLineCount});
    m_.RemarkLines.redim(Bounds{1, MaxRemarkLines});
    m_.RemarkLineCount = 0;
    m_.PrintPicturePath.clear();
    m_.PrintPictureHeight = Cell(0);
    m_.PrintPictureWidth = 0;
    setUpSpansTable(4300);
    setUpLoadTable();
    LoadTableSnapshot = {};
    // Emptied first, so that a second run would not list the actions twice. The texts count from 1
    // but the list from 0: index 0 shows "1 = Nutzlasten".
    ComboLast->Clear();
    for (const char* s : {"1 = Nutzlasten", "2 = Schnee", "3 = Wind", "4 = sonstige Einwirkungen"})
        ComboLast->AddItem(QString::fromUtf8(s));
    ComboLast->setListIndex(0);
    Check3->setValue(1);
    // Set in the model itself, because redrawIfSet() looks only at this flag and draws nothing
    // while it is false.
    m_.RedrawAlways = true;
    setInputDefaults();
    // The suppress flag is handed over still set; nothing in this procedure lowers it.
    finishBeamStartUp(SuppressInputEvents);
}

void Form1::Form_QueryUnload(bool& cancel, int unloadMode)
{
    // In the middle of "Neu" its save would write the new span with the old
    // loads and the position number and texts of the one before.
    if (closeRequestWaitsForFill(cancel, unloadMode))
        return;
    // Reached only when the close does not have to wait for "Neu". cancel is passed on by
    // reference, so a refusal further down reaches the caller.
    queryUnloadUnlessConfirmed(cancel, unloadMode);
}

void Form1::Form_Unload(bool& cancel)
{
    unloadConfirmingExit(cancel);
}

// --- data file -----------------------------------------------------------

void Form1::LoadDataFile()
{
    // An empty path ends the command here, before the reading and filling below begin.
    const QString path = clearedDataFileToRead(hasDataFileExtension, beams::RefusedName::Kept);
    if (path.isEmpty())
        return;
    common::ProjectData& pd = m_.suite.project;
    QString problem;
    QStringList takenAsNew;
    // An older file that ends before the last records opens without a word;
    // what it lacks takes the new-file values.
    const ReadOutcome outcome = readDataFile(path, m_, nullptr, &problem, &takenAsNew);
    // A missing file is told apart from the other failures, for which the reader's text in problem
    // is passed on. The return keeps the controls and the current file name as they were.
    if (outcome != ReadOutcome::Loaded) {
        dataFileUnread(path, outcome == ReadOutcome::Missing, problem);
        return;
    }
    pd.CurrentFileName = Cell(path);
    // Raised around the filling: the controls change one after the other, and until the last one
    // is set they show a mixture of the old and the new position.
    SuppressInputEvents = true;
    markOutOfDate();
    fillControls();
    m_.DataSaved = 0;
    showFileNameInCaption();
    // Lowered before the transfer, so the steps from here on run as they do after input by the
    // user.
    SuppressInputEvents = false;
    TransferInput();
    ProfilTabelle();
    Zeichnen1();
    // Set once more because the transfer, the profile lists and the drawing ran with input events
    // let through. 0 is also the value that markChanged() writes.
    m_.DataSaved = 0;
    // Comes last, when the window already shows the loaded position that the listed choices belong
    // to.
    beams::showChoicesTakenAsNew(path, takenAsNew);
}

void Form1::NewDataFile()
{
    // Holds for the whole procedure, unlike SuppressInputEvents, which is lowered halfway. File
    // commands and a close asking positionBeingRenewed() therefore wait until the end.
    const common::FlagScope renewing(RenewingPosition);
    m_.suite.project.PositionText.clear();
    SuppressInputEvents = true;
    m_.DataSaved = 0;
    SelectedSpanRow = CurrentLoadRow = 0;
    markOutOfDate();
    RemarkTargetBeamLoad = Cell(0);
    RemarkTargetLoadRow = Cell(0);
    RemarkTargetCantileverRow = 0;
    // The action of the beam-wide q stays as chosen.
    const std::int16_t action = m_.BeamLoadQActionType;
    // The cantilever loads, like the tables, stand until the input is emptied
    // below, so the profile choice's transfer fits them to the pinned ends.
    const std::int16_t cantileverLoads = m_.CantileverLoadCount;
    // A copy of its own, not a reference, because resetInput() comes next. Count and table are
    // kept and put back together, so the count always fits the rows.
    const auto cantileverTable = m_.CantileverLoadTable;
    resetInput(m_);
    m_.BeamLoadQActionType = action;
    m_.CantileverLoadCount = cantileverLoads;
    m_.CantileverLoadTable = cantileverTable;
    setBeamDefaults(false);
    // Input events pass again for the profile choice below, but positionBeingFilled() stays true
    // through RenewingPosition.
    SuppressInputEvents = false;
    ProfilTabelle();
    setDesignDefaults();
    // Only now do the old spans and cantilever loads go. The two fill calls must follow, since
    // they bring the emptied data into the tables before TransferInput() runs.
    resetSpansAndLoads(m_);
    fillSpansTable();
    fillLoadTable();
    // The profile choice and the zeta list's click analysed the old spans and
    // loads; those results are not the new position's.
    markOutOfDate();
    ClearGraphic(1);
    TransferInput();
    Zeichnen1();
    setWindowTitle(QStringLiteral("Neue Datei"));
    // Cleared together with the names in the dialogs below, so that the file of the previous
    // position is not carried over to the new one.
    m_.suite.project.CurrentFileName = Cell(QString());
    m_.suite.project.PositionNumber = Cell(QStringLiteral("1"));
    m_.suite.project.ProjectDate = Cell(QString());
    CmDialog1.FileName.clear();
    CmDialog2.FileName.clear();
    m_.DataSaved = 0;
    // Runs with RenewingPosition still set; the flag is released only when this call has returned.
    mnuProjekt_Click();
}

} // namespace steelbeam
