/*
 * Builds the main window of a reinforced concrete beam program and carries out its start-up, the
 * opening of a data file and the start of a new one. The constructor hands over to the shared beam
 * window base, which reaches the build methods here; they create the drawing area and four input
 * pages and keep the controls in indexed arrays. Form_Load, LoadDataFile and NewDataFile share a
 * pattern: bring the model to a known state, fill the controls from it while FillingControls is
 * set, and draw. AnalysisCurrent, DesignCurrent and FileSaved in the model record whether results
 * and file still match the input.
 */
#include "programs/rcbeam/app/main_window.h"
#include "programs/rcbeam/analysis/section_values.h"

#include "programs/rcbeam/model/data_file.h"
#include "families/beam/app/data_file_messages.h"
#include "families/beam/app/window_parts.h"
#include "families/beam/graphics/drawing_area.h"
#include "families/beam/app/table_frame.h"

#include "common/core/flag_scope.h"
#include "common/ui/file_commands.h"
#include "common/ui/calculator_dialog.h"
#include "common/ui/guarded.h"
#include "common/ui/page_header_dialog.h"
#include "common/ui/program_frame.h"
#include "common/ui/project_data_dialog.h"
#include "common/ui/project_manager.h"
#include "common/ui/remarks_dialogs.h"
#include "common/ui/save_question.h"
#include "common/ui/system_info_dialog.h"
#include "platform/core/file_read.h"
#include "platform/core/message_box.h"
#include "platform/ui/button_face.h"
#include "platform/ui/canvas_fonts.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/tab_pages.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>

namespace rcbeam {

using platform::MsgBox;

namespace {

// Stands in the title bar until LoadDataFile puts the file's path there or NewDataFile its own
// text.
const QString kTitle = QStringLiteral(" BRAMIL SOFTWARE 2011  ");
// Pairs of description and pattern, separated by bars; a new file type needs both parts.
const QString kDataFilter = QStringLiteral("Dateien von Concrava 6.7 (*.cc2)|*.cc2|alle Dateien (*.*)|*.*");
// Columns of the remark box as it wraps its lines.
constexpr int kRemarkColumns = 64;

// Makes one labelled number box for the Textbox1 array and names it after its index. All measures
// are twips, and the outer width is the sum of label, field and unit: a label of 1200 with a unit
// gives 1200 + 800 + 450 = 2450. A caller that changes the field width afterwards must set the
// geometry again, because the sum is formed only here.
platform::ValueBox2* valueBox(QWidget* parent, int index, const QString& label, const QString& unit, double l, double t,
                              double min, double max, const char* prec, double labelWidth = 900)
{
    auto* b = new platform::ValueBox2(parent);
    b->setObjectName(QStringLiteral("Textbox1_%1").arg(index));
    b->setLabeltext(label);
    b->setDimension(unit);
    b->setLabeltextwidth(labelWidth);
    b->setTextboxwidth(800);
    b->setDimlabelwidth(unit.isEmpty() ? 0 : 450);
    b->setMinvalue(min);
    b->setMaxvalue(max);
    b->setPrec(QString::fromLatin1(prec));
    b->setMaxlength(8);
    platform::setTwipsGeometry(b, l, t, labelWidth + 800 + (unit.isEmpty() ? 0 : 450), 300);
    return b;
}

using beams::button;
using beams::check;
using beams::frame;

} // namespace

// The model is held by reference, so it must outlive the window. The members are ready before the
// body runs, so the building can already use the dialogs, m_ and layout_. The base is a template
// on Form1 and its friend, which lets it call the private build methods.
Form1::Form1(Model& model)
    : platform::MainForm(nullptr)
    , beams::BeamMainWindow<Form1>(QStringLiteral("rcbeam"))
    , CmDialog1(this)
    , CmDialog3(this)
    , m_(model)
    , layout_(common::rcbeamFrameCaptions())
{
    buildBeamWindow();
}

Form1::~Form1()
{
    // This has to happen in the destructor's body: the members are destroyed right after it, and
    // the base classes only after them, so a handler that ran later would reach dead members.
    releaseWindowHandlers();
}

// --- building ----------------------------------------------------------------

void Form1::buildMenu()
{
    common::ProgramFrame f = beamFrame();
    // Panels are counted from 1. The second one starts without text and is the one ClearGraphic
    // empties, so a panel put in front of it would shift that number.
    f.panels = {{4000, platform::sbrText, QStringLiteral("Concrava - DIN 1045-1"), true},
                {4000, platform::sbrText},
                {1500, platform::sbrDate},
                {1200, platform::sbrTime}};
    buildBeamFrame(f);
}

// The order of the addPage calls is the order of the tabs. The tab control ends at 6210 + 4110 =
// 10320 twips, within the form height of 11520 set in Form_Load, and each page's outer frame ends
// at 60 + 3630 = 3690, which leaves 420 for the tab strip.
void Form1::buildWindow()
{
    QWidget* area = client();
    buildDrawingArea(area);
    SSTab1 = new platform::TabPages(area);
    platform::setTwipsGeometry(SSTab1, 120, 6210, 15000, 4110);
    buildSpansPage(SSTab1->addPage(QStringLiteral("System")));
    buildLoadsPage(SSTab1->addPage(QStringLiteral("Belastungen")));
    buildOptionsPage(SSTab1->addPage(QStringLiteral("Material / Bemessung")));
    buildRemarksPage(SSTab1->addPage(QStringLiteral("Bemerkungen")));
}

// Fills the Textbox1 and Option2 arrays only in part. Indexes 2, 3 and 12 of Textbox1 and 3 and 4
// of Option2 come from buildOptionsPage, so both pages must be built before code walks through the
// whole arrays.
void Form1::buildSpansPage(QWidget* page)
{
    Frame12 = frame(page, QString(), 120, 60, 14760, 3630);
    QGroupBox* spans = frame(Frame12, QStringLiteral("Feldlängen usw."), 120, 120, 9400, 3450);
    auto* spansHolder = new beams::TableFrame(spans);
    platform::setTwipsGeometry(spansHolder, 120, 270, 8895, 2500);
    Tabelle1 = new sheetbox::SheetBox3(spansHolder);
    Tabelle1->setObjectName(QStringLiteral("Tabelle1"));
    spansHolder->hold(Tabelle1);
    const char* tips[4] = {"Feld am Ende hinzufügen", "Feld entfernen", "alle Felder entfernen", "Feld einfügen"};
    const char* texts[4] = {"+", "-", "alle -", "einfügen"};
    // Each button is 850 wide in a step of 900. The fourth ends at 120 + 2700 + 850 = 3670, just
    // before the info button at 3800, so a fifth would not fit in this row.
    for (int i = 0; i < 4; ++i)
        Com1[i] = button(spans, QString::fromUtf8(texts[i]), QString::fromUtf8(tips[i]), 120 + 900 * i, 2880, 850, 400);
    // The hint on beam or plate stands beside its options.
    Command4 = button(spans, QStringLiteral("i"), QStringLiteral("Info"), 3800, 2880, 400, 400);
    Command2 = button(spans, QStringLiteral("i"), QStringLiteral("Info"), 4550, 2880, 400, 400);
    // A button group is exclusive by default, so checking one option clears the other. It belongs
    // to the form and is deleted with it.
    auto* sectionGroup = new QButtonGroup(this);
    Option3[0] = new platform::OptionButton(QStringLiteral("Balken (b <= 5h)"), spans);
    Option3[1] = new platform::OptionButton(QStringLiteral("Platte (b > 5h)"), spans);
    for (int i = 0; i < 2; ++i) {
        platform::setTwipsGeometry(Option3[i], 5500 + 1900 * i, 2930, 1850, 300);
        sectionGroup->addButton(Option3[i]);
    }

    QGroupBox* ends = frame(Frame12, QStringLiteral("Randbedingungen an den Trägerenden"), 9600, 120, 5040, 3450);
    QGroupBox* left = frame(ends, QStringLiteral("links"), 60, 210, 2430, 3180);
    QGroupBox* right = frame(ends, QStringLiteral("rechts"), 2550, 210, 2430, 3180);
    const char* captions[5] = {" gelenkig gelagert", " fest eingespannt", " Kragarm", " Einspannung Stütze", " Einspannung "};
    auto* leftGroup = new QButtonGroup(this);
    auto* rightGroup = new QButtonGroup(this);
    // Option2 also holds the two steel grades at 3 and 4, so the last two end conditions on the
    // right move up: row 3 is Option2[5] and row 4 is Option2[6], while on the left they are
    // Option1[3] and Option1[4]. Code that treats both ends alike has to translate the index.
    const int rightIndex[5] = {0, 1, 2, 5, 6};
    for (int i = 0; i < 5; ++i) {
        Option1[i] = new platform::OptionButton(QString::fromUtf8(captions[i]), left);
        platform::setTwipsGeometry(Option1[i], 60, 220 + 270 * i, 1900, 285);
        leftGroup->addButton(Option1[i]);
        QString rc = QString::fromUtf8(captions[i]);
        if (i == 4)
            rc = QStringLiteral(" Einspannung");
        Option2[rightIndex[i]] = new platform::OptionButton(rc, right);
        platform::setTwipsGeometry(Option2[rightIndex[i]], 60, 220 + 270 * i, 1900, 285);
        rightGroup->addButton(Option2[rightIndex[i]]);
    }
    // The top of 1030 is 220 + 270 * 3, the row of the column restraint option, so the button
    // stands beside the choice it belongs to. If the rows move, this value has to move with them.
    Command11[0] = button(left, QStringLiteral("..."), QStringLiteral("Eingabe der Stützengeometrie"), 1980, 1030, 360, 285);
    Command11[1] = button(right, QStringLiteral("..."), QStringLiteral("Eingabe der Stützengeometrie"), 1980, 1030, 360, 285);
    // valueBox sizes these for a field of 800, giving 1250 with the unit. The field is then cut to
    // 500 and the box placed anew with 500 + 450 = 950, which ends at 2400 and so stays inside the
    // side frame of 2430.
    Textbox1[13] = valueBox(left, 13, QString(), QStringLiteral("%"), 1450, 1440, 0, 100, "0", 0);
    Textbox1[14] = valueBox(right, 14, QString(), QStringLiteral("%"), 1450, 1440, 0, 100, "0", 0);
    Textbox1[13]->setTextboxwidth(500);
    Textbox1[14]->setTextboxwidth(500);
    platform::setTwipsGeometry(Textbox1[13], 1450, 1560, 950, 300);
    platform::setTwipsGeometry(Textbox1[14], 1450, 1560, 950, 300);
    for (int side = 0; side < 2; ++side) {
        QWidget* p = side == 0 ? left : right;
        // Turns the side into fixed Textbox1 indexes. Left gives length 0, b0 4, h0 5, bpo 8 and
        // hpo 9; right gives 1, 6, 7, 10 and 11. Other code addresses the boxes by these numbers,
        // so they must not be renumbered here alone.
        const int len = side, b0 = 4 + 2 * side, h0 = 5 + 2 * side, bpo = 8 + 2 * side, hpo = 9 + 2 * side;
        auto* cap = new QLabel(QStringLiteral("Kragarm:"), p);
        platform::setTwipsGeometry(cap, 60, 1920, 1500, 255);
        Textbox1[len] = valueBox(p, len, QStringLiteral("Länge ="), QStringLiteral("m"), 60, 2170,
                                 kCantileverLengthBox.min, kCantileverLengthBox.max, "0.00", 750);
        Textbox1[b0] = valueBox(p, b0, QStringLiteral("b0 / bpo:"), QString(), 60, 2500, kSectionBox.min,
                                kSectionBox.max, "0.0", 750);
        Textbox1[h0] = valueBox(p, h0, side == 0 ? QStringLiteral("h0 / hpo:") : QStringLiteral("h0 / hpo"), QString(), 60,
                                2830, kSectionBox.min, kSectionBox.max, "0.0", 750);
        Textbox1[bpo] = valueBox(p, bpo, QString(), QString(), 1570, 2500, kSectionBox.min, kSectionBox.max,
                                 "0.0", 0);
        Textbox1[hpo] = valueBox(p, hpo, QString(), QString(), 1570, 2830, kSectionBox.min, kSectionBox.max,
                                 "0.0", 0);
        // The narrower field needs 750 + 700 = 1450 of the 1510 in kCantileverBoxWidth. From 60
        // the box ends at 1570, exactly where the bpo or hpo box of the same row starts, so a
        // wider label or field would run under its neighbour.
        for (int i : {b0, h0}) {
            Textbox1[i]->setTextboxwidth(700);
            platform::setTwipsGeometry(Textbox1[i], 60, i == b0 ? 2500 : 2830, kCantileverBoxWidth, 300);
        }
        // These boxes carry neither label nor unit; the box to their left names both values of the
        // row. At 760 wide they end at 2330, inside the frame of 2430.
        for (int i : {bpo, hpo}) {
            Textbox1[i]->setTextboxwidth(700);
            platform::setTwipsGeometry(Textbox1[i], 1570, i == bpo ? 2500 : 2830, 760, 300);
        }
    }
}

void Form1::buildLoadsPage(QWidget* page)
{
    Frame5 = frame(page, QStringLiteral("Taste F6 = feldweise sortieren"), 120, 60, 14760, 3630);
    auto* loadsHolder = new beams::TableFrame(Frame5);
    platform::setTwipsGeometry(loadsHolder, 120, 270, 14500, 1500);
    Tabelle2 = new sheetbox::SheetBox4(loadsHolder);
    Tabelle2->setObjectName(QStringLiteral("Tabelle2"));
    loadsHolder->hold(Tabelle2);
    const char* tips[4] = {"Zeile anfügen", "Zeile löschen", "Alle Zeilen  löschen", "Lasten kopieren"};
    const char* texts[4] = {"+", "-", "alle -", "kopieren"};
    for (int i = 0; i < 4; ++i)
        Com2[i] = button(Frame5, QString::fromUtf8(texts[i]), QString::fromUtf8(tips[i]), 120 + 900 * i, 1850, 850, 400);
    // Set up by hand because name, widths and length limit differ from what valueBox gives. The
    // parts 3700 + 900 + 500 add up to the outer width of 5100. The second box stands at 2400 +
    // 420 = 2820, level with ComboLast, which thus belongs to q alone.
    for (int i = 0; i < 2; ++i) {
        auto* b = new platform::ValueBox2(Frame5);
        b->setObjectName(QStringLiteral("Textbox3_%1").arg(i));
        b->setLabeltext(i == 0 ? QStringLiteral("Gleichlast g über gesamten Träger :")
                               : QStringLiteral("Gleichlast q über gesamten Träger :"));
        b->setDimension(QStringLiteral("kN/m"));
        b->setLabeltextwidth(3700);
        b->setTextboxwidth(900);
        b->setDimlabelwidth(500);
        b->setMinvalue(kBeamLineLoadBox.min);
        b->setMaxvalue(kBeamLineLoadBox.max);
        b->setPrec(QStringLiteral("0.00"));
        b->setMaxlength(9);
        platform::setTwipsGeometry(b, 120, 2400 + 420 * i, 5100, 300);
        Textbox3[i] = b;
    }
    ComboLast = new platform::ComboBox(Frame5);
    ComboLast->setObjectName(QStringLiteral("ComboLast"));
    platform::setTwipsGeometry(ComboLast, 5460, 2760, 3000, 330);
    Label5 = new QLabel(QStringLiteral(" >>> gilt auch für Streichlasten"), Frame5);
    platform::setTwipsGeometry(Label5, 8510, 2800, 3400, 255);
    Check8 = check(Frame5, QStringLiteral("Eigengewicht mit 25,0 kN/m³ ansetzen"), 3500, 3250, 3900);
    Check10 = check(Frame5, QStringLiteral("bei Plattenbalken nur Steg ansetzen"), 7500, 3250, 3800);
    Check11 = check(Frame5, QStringLiteral("Schnee- u. Windlasten feldweise ansetzen"), 5510, 1850, 4500);
    Check12 = check(Frame5, QStringLiteral(" Schnee zusätzlich 2,3-fach außergewöhnlich ansetzen"), 5510, 2150, 4500);
    Check14 = check(Frame5, QStringLiteral(" Schnee ausschl. einfach außergewöhnlich ansetzen"), 5510, 2450, 4500);
    Command14 = button(Frame5, QStringLiteral("i"), QString(), 12050, 2150, 285, 285);
    Command10 = button(Frame5, QStringLiteral("i"), QString(), 12050, 2450, 285, 285);
    // The check box has no caption of its own. Three labels beside it form the text, because the 0
    // is a subscript and has to sit 70 twips lower than the ψ. When the check box moves, all three
    // must move too.
    Check9 = check(Frame5, QString(), 480, 3250, 240);
    Label2 = new QLabel(QStringLiteral("ψ"), Frame5);
    platform::setTwipsGeometry(Label2, 720, 3250, 150, 255);
    Label4 = new QLabel(QStringLiteral("0"), Frame5);
    platform::setTwipsGeometry(Label4, 870, 3320, 100, 200);
    Label3 = new ClickLabel(QStringLiteral("  - Werte nicht ansetzen"), Frame5);
    platform::setTwipsGeometry(Label3, 915, 3250, 2050, 255);
    Command3 = button(Frame5, QStringLiteral("i"), QStringLiteral("Info"), 3000, 3250, 270, 270);
    Command6 = button(Frame5, QStringLiteral("Streichlasten"), QString(), 12500, 1850, 2100, 400);
    ComLastart = button(Frame5, QStringLiteral("Lastarten"), QString(), 12500, 2300, 2100, 400);
    ComKragLasten = button(Frame5, QStringLiteral("Kragarmlasten"), QString(), 12500, 2750, 2100, 400);

    // Lies over other controls of the load page. It is created after them, so it is stacked on
    // top, and it fills its background so that they do not show through. It stays hidden until it
    // is called up.
    Frame9 = frame(Frame5, QStringLiteral("Einwirkungsarten (veränderliche Einwirkungen)"), 720, 720, 6200, 2860);
    // The numbers are typed into the texts, so the order must match the action types that
    // Form_Load puts into ComboLast, starting with 1. The thirteenth line stands at 250 + 200 * 12
    // = 2650 and ends at 2850 in a frame of 2860; one more type needs a taller frame.
    const char* legend[ActionTypeCount] = {
        " 1 = Kategorie A - Wohn - u. Aufenthaltsräume", " 2 = Kategorie B - Büros", " 3 = Kategorie C - Versammlungsräume",
        " 4 = Kategorie D - Verkaufsräume", " 5 = Kategorie E - Lagerräume", " 6 = Schneelast für Orte bis NN +1000m",
        " 7 = Schneelast für Orte über NN +1000m", " 8 = Windlasten", " 9 = Temperatur (nicht Brand)",
        " 10 = Kategorie F - Fahrzeuglast <= 30 kN", " 11 = Kategorie G - 30 kN < Fahrzeuglast <= 160 kN",
        " 12 = Kategorie H - Dächer", " 13 = sonstige Einwirkungen"};
    for (int i = 0; i < ActionTypeCount; ++i) {
        auto* l = new QLabel(QString::fromUtf8(legend[i]), Frame9);
        platform::setTwipsGeometry(l, 120, 250 + 200 * i, 5900, 200);
    }
    Frame9->setAutoFillBackground(true);
    Frame9->hide();
}

void Form1::buildOptionsPage(QWidget* page)
{
    Frame6 = frame(page, QString(), 120, 60, 14760, 3630);
    QGroupBox* concrete = frame(Frame6, QStringLiteral("Beton - Festigkeitsklasse"), 120, 120, 4300, 1250);
    ComboBeton = new platform::ComboBox(concrete);
    ComboBeton->setObjectName(QStringLiteral("ComboBeton"));
    platform::setTwipsGeometry(ComboBeton, 120, 300, 1500, 330);
    Textbox1[12] = valueBox(concrete, 12, QStringLiteral("Trockenrohdichte ="), QStringLiteral("kg/m³"), 120, 750, 10, 10000,
                            "0.0", 1600);
    QGroupBox* steel = frame(Frame6, QStringLiteral("Betonstahl"), 120, 1420, 4300, 700);
    // A group of its own keeps the steel grade apart from the end conditions, although both use
    // the Option2 array. Choosing a grade therefore leaves the condition at the right end alone.
    auto* steelGroup = new QButtonGroup(this);
    Option2[3] = new platform::OptionButton(QStringLiteral("Bst 500 (A,B)"), steel);
    Option2[4] = new platform::OptionButton(QStringLiteral("Bst 450 (A,B)"), steel);
    for (int i = 3; i <= 4; ++i) {
        platform::setTwipsGeometry(Option2[i], 120 + 2000 * (i - 3), 300, 1900, 285);
        steelGroup->addButton(Option2[i]);
    }
    // One grade is preselected and the other switched off, so the group has a defined choice from
    // the start.
    Option2[3]->setChecked(true);
    Option2[4]->setEnabled(false);
    QGroupBox* geometry = frame(Frame6, QStringLiteral("Geometrie"), 120, 2180, 4300, 1150);
    Textbox1[2] = valueBox(geometry, 2, QStringLiteral("Abstand d1 :"), QStringLiteral("cm"), 120, 280, 1, 20, "0.0", 1200);
    Textbox1[3] = valueBox(geometry, 3, QStringLiteral("Abstand d2 :"), QStringLiteral("cm"), 120, 660, 1, 20, "0.0", 1200);
    ComInfo = button(geometry, QStringLiteral("i"), QStringLiteral("Info zur Geometrie"), 3700, 360, 400, 400);

    QGroupBox* design = frame(Frame6, QStringLiteral("Bemessung"), 4560, 120, 10000, 3210);
    Check1 = check(design, QStringLiteral("mit Momentenausrundung rechnen"), 120, 300, 4300);
    Check2 = check(design, QStringLiteral("mit Anschnittsmomenten rechnen"), 120, 600, 4300);
    // Check boxes with a button behind them are narrower than the usual 4300. This one ends at 120
    // + 3600 = 3720, before the button at 3840; Check13 ends at 4120, before Command9 at 4150. At
    // full width they would overlap the buttons.
    Check4 = check(design, QStringLiteral("Feldbewehrung staffeln "), 120, 900, 3600);
    Command1 = button(design, QStringLiteral("i"), QStringLiteral("Info zur Staffelung"), 3840, 900, 300, 300);
    Check5 = check(design, QStringLiteral("θ ="), 120, 1200, 700);
    // Has no label because Check5 in front of it serves as one. The widths 0 + 700 + 1800 make up
    // the 2500 of the geometry, and the box starts at 850, just past the check box's end at 820.
    Textbox4 = new platform::ValueBox2(design);
    Textbox4->setObjectName(QStringLiteral("Textbox4"));
    Textbox4->setLabeltextwidth(0);
    Textbox4->setTextboxwidth(700);
    Textbox4->setDimlabelwidth(1800);
    Textbox4->setDimension(QStringLiteral("° (konstant setzen)"));
    Textbox4->setMinvalue(kStrutAngleBox.min);
    Textbox4->setMaxvalue(kStrutAngleBox.max);
    Textbox4->setPrec(QStringLiteral("0"));
    platform::setTwipsGeometry(Textbox4, 850, 1200, 2500, 300);
    Check6 = check(design, QStringLiteral("Mindestbewehrung erfassen"), 120, 1500, 4300);
    Check7 = check(design, QStringLiteral("Grenze x/d <= 0.45 einhalten (nicht bei LC)"), 120, 1800, 4300);
    Check13 = check(design, QStringLiteral("bei Plattenbalken Schulterschub nachweisen"), 120, 2100, 4000);
    Command9 = button(design, QStringLiteral("..."), QStringLiteral("Eingabe der Abschnitte"), 4150, 2100, 360, 285);
    Check15 = check(design, QStringLiteral("Gamma,c für Fertigteile mit 1,35 ansetzen"), 120, 2400, 4300);
    Command7 = button(design, QStringLiteral("Betondeckung eingeben"), QString(), 5000, 300, 3000, 400);
    Command8 = button(design, QStringLiteral("Verbundfuge"), QString(), 5000, 750, 3000, 400);
    ComRiss = button(design, QStringLiteral("Vorgaben für Rißnachweis"), QString(), 5000, 1200, 3000, 400);
    ComGrafik = button(design, QStringLiteral("Grafik für Ausdruck laden"), QString(), 5000, 1650, 3000, 400);
    ComLager = button(design, QStringLiteral("Auflagerbreiten etc."), QString(), 5000, 2100, 3000, 400);
    ComBewWahl = button(design, QStringLiteral("Bewehrungswahl"), QString(), 5000, 2550, 3000, 400);
}

void Form1::buildRemarksPage(QWidget* page)
{
    Frame10 = frame(page, QStringLiteral("max. 8 Zeilen (wird automatisch geprüft)"), 120, 60, 14760, 3630);
    Text1 = common::makeRemarkBox(Frame10, kRemarkColumns);
    Text1->setObjectName(QStringLiteral("Text1"));
    // With the bar always shown, the width left for the text does not change when the text
    // outgrows the box.
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    platform::setTwipsGeometry(Text1, 120, 300, 9600, 2600);
    ComTextWeg = button(Frame10, QStringLiteral("gesamten Text löschen"), QString(), 120, 3000, 3000, 400);
    Command5 = button(Frame10, QStringLiteral("weitere Bemerkungen einfügen"), QString(), 3300, 3000, 3500, 400);
}

// --- start-up and shutdown -------------------------------------------------

void Form1::Form_Load()
{
    m_.suite.print.PrintPageNumbers = -1;
    m_.suite.CloseConfirmed = false;
    setWindowTitle(kTitle);
    platform::setTwipsSize(this, 15360, 11520);
    centerOnScreen();
    platform::giveLoadedFormsButtonFace(*this);
    layout_.setForm(this);
    m_.RemarkTargetBeamLoad = Cell();
    m_.RemarkTargetLoadRow = Cell();
    m_.RemarkTargetCantileverRow = 0;
    // Three columns for each possible load row, both counted from 1.
    m_.LoadRemarks.redim(Bounds{1, 3}, Bounds{1, MaxLoadRows});
    m_.suite.project.PositionText.clear();
    // Waiting events are handled here, before settings, design tables and input defaults are in
    // place, so a handler that runs now must not rely on them.
    platform::doEvents();
    Einstellungenladen();
    LoadDesignTables();
    m_.ZoomFactor = 0;
    m_.FileSaved = 0;
    m_.CurrentGraphic = 0;
    m_.PendingFileCommand.clear();
    // ProjectPath is read at this moment, so whatever sets the path has to run before this line.
    common::setUpDataFileDialog(CmDialog1, kDataFilter, QStringLiteral("cc2"), m_.suite.project.ProjectPath);
    ClearGraphic(1);

    // From here until the flag is cleared, changes in the controls come from the program and not
    // from the user. The first drawing is made inside this stretch as well.
    FillingControls = true;
    SelectedSpanRow = SelectedLoadRow = 0;
    m_.GraphicValuesOn = 1;
    InputValueSnapshot = {};
    // The model gets its defaults first, since the tables and controls below are filled from it
    // and not the other way round.
    resetInput(m_, false);
    setUpSpansTable();
    setUpLoadTable();
    LoadTableSnapshot = {};
    ComboLast->Clear();
    // Entries go in by type number from 1, so the place in the list gives the type: the first
    // entry is type 1. The concrete classes below follow the same rule, and both lists are
    // complete before fillControls runs.
    for (int i = 1; i <= ActionTypeCount; ++i)
        ComboLast->AddItem(actionTypeName(i));
    ComboBeton->Clear();
    for (int i = 1; i <= ConcreteClassCount; ++i)
        ComboBeton->AddItem(concreteClassName(i));
    // The check box and the stored flag are set together so that they agree. Check3 is used
    // without a null test, so the building of the window must have created it by now.
    Check3->setValue(1);
    m_.RedrawAlways = -1;
    fillControls();
    // A new position opens with its default beam on screen.
    Zeichnen1();
    m_.AnalysisCurrent = m_.DesignCurrent = 0;
    FillingControls = false;
    // Set after the filling and drawing, so that nothing they do to the flag remains and the
    // untouched default beam counts as unchanged.
    m_.FileSaved = 1;
    // Focus changes are passed on only from here, when tables and boxes are filled. The lambda
    // holds this, so it must not be called once the window is gone.
    finishStartUp([this](QWidget* o, QWidget* n) { focusMoved(o, n); });
}

void Form1::LoadDesignTables()
{
    // From the program folder; a missing or broken table is reported once.
    m_.designTables = common::LoadDesignTables();
}

void Form1::Form_QueryUnload(bool& cancel, int unloadMode)
{
    // This check comes first, so a close request that arrives while a position is still being
    // filled is put off and queryUnload is not reached.
    if (closeRequestWaitsForFill(cancel, unloadMode))
        return;
    queryUnload(cancel, unloadMode);
}

void Form1::Form_Unload(bool& cancel)
{
    unloadBeamWindow(cancel);
}

// --- data file -----------------------------------------------------------

void Form1::LoadDataFile()
{
    // The drawing goes before the file is looked at, also when it is refused.
    ClearGraphic(1);
    // The results count as out of date from here on, even if no file is chosen or the reading
    // fails. An analysis is then due again for the old input.
    m_.AnalysisCurrent = m_.DesignCurrent = 0;
    const QString path = dataFileToRead(hasDataFileExtension);
    if (path.isEmpty())
        return;
    common::ProjectData& pd = m_.suite.project;
    QString problem;
    const ReadOutcome outcome = readDataFile(path, m_, nullptr, &problem);
    // On failure the method ends before the file name, the title and the controls are touched, so
    // the window goes on showing the former input. Only a missing file is passed on as true; other
    // failures are told apart by the problem text.
    if (outcome != ReadOutcome::Loaded) {
        dataFileUnread(path, outcome == ReadOutcome::Missing, problem);
        return;
    }
    // Set only after a successful read, and before the filling, because the title below is taken
    // from it.
    pd.CurrentFileName = Cell(path);
    // The file keeps no section values; an analysis straight after the
    // opening (print, deflection line) needs them.
    computeSectionValues(m_);
    FillingControls = true;
    fillControls(true);
    m_.FileSaved = 0;
    // A command run in the middle of the fill may have changed the name.
    setWindowTitle(pd.CurrentFileName.str());
    FillingControls = false;
    // Replaces the drawing cleared at the start. It comes after the fill, when the flag is already
    // off.
    Zeichnen1();
}

void Form1::NewDataFile()
{
    // Holds the flag until the method is left, by an exception too. The object needs its name: an
    // unnamed one would be destroyed at the end of this line and the flag would drop at once.
    const common::FlagScope renewing(RenewingPosition);
    m_.suite.project.PositionText.clear();
    FillingControls = true;
    m_.FileSaved = 0;
    SelectedSpanRow = SelectedLoadRow = 0;
    m_.AnalysisCurrent = m_.DesignCurrent = 0;
    CmDialog1.FileName.clear();
    // No step of a new file touches the design's last section or the
    // restraint percentages; the boxes start at 0 and the transfer takes
    // them only at an end restrained by a percentage.
    const double workHeight = m_.DesignWorkHeight, workWidth = m_.DesignWorkWidth;
    const double leftPercent = m_.LeftRestraintPercent;
    const std::int16_t rightPercent = m_.RightRestraintPercent;
    // The four values above are copied before this call and put back right after it, so they have
    // their old contents again before TransferInput reads the boxes.
    resetInput(m_, true);
    m_.DesignWorkHeight = workHeight;
    m_.DesignWorkWidth = workWidth;
    m_.LeftRestraintPercent = leftPercent;
    m_.RightRestraintPercent = rightPercent;
    fillControls();
    FillingControls = false;
    ClearGraphic(1);
    // Takes the freshly filled controls over into the model, so it must follow fillControls and
    // come before the drawing, which shows the model.
    TransferInput();
    Zeichnen1();
    setWindowTitle(QStringLiteral("Neue Datei"));
    // Number and date are set before mnuProjekt_Click, so it starts from position 1 with no date.
    m_.suite.project.PositionNumber = Cell(QStringLiteral("1"));
    m_.suite.project.ProjectDate = Cell(QString());
    mnuProjekt_Click();
    // Cleared only after mnuProjekt_Click has returned. If the name is still empty at the next
    // save, its length of 0 is below the 3 that saveFile tests, and the beep sounds.
    m_.suite.project.CurrentFileName = Cell(QString());
}

// --- graphics ---------------------------------------------------------------

void Form1::ClearGraphic(int mode)
{
    // Only mode 1 clears; any other value leaves drawing and status text as they are.
    if (mode != 1)
        return;
    // The method may run when the panels are not there yet, so the count is tested before panel 2
    // is written.
    if (statusBar()->panelCount() >= 2)
        statusBar()->setPanelText(2, QString());
    // Without a drawing area there is no picture to clear, and only the code of the shown graphic
    // goes back to 0. inputRedraw then draws graphic 1, since it keeps no code but 8.
    if (drawingArea)
        drawingArea->clearGraphic();
    else
        m_.CurrentGraphic = 0;
}

} // namespace rcbeam
