/*
 * Checks the printed result page in two ways. The first tests fill a CrackState through
 * computed(), let printResultPage draw it on a RecordingCanvas, and compare the recorded texts
 * with expected strings and positions in millimetres. The PrintToPdf tests run the main window's
 * own print command with a hook in place of the set-up dialog, and look at the PDF, the messages
 * and the sync count. Both share the page counter file on disk, so a test that expects the counter
 * to stay untouched relies on a known content written beforehand.
 */
#include "ui_test_support.h"

#include "programs/crackwidth/print/printout.h"

#include "platform/core/file_save.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"
#include "platform/ui/recording_canvas.h"

#include <QProcess>
#include <cmath>
#include <cstdlib>
#include <QStandardPaths>

using namespace crackwidth;
using namespace crackwidth::test;
using platform::RecordedPrimitive;
using platform::RecordingCanvas;

namespace {

// Builds a state ready to print. The results belong to the inputs passed in, so a test that
// changes an input must call this again, and anything set on the old state by hand is lost with
// it. Header, footer and page data are fixed here, and tests override them afterwards.
CrackState computed(CrackInputs in)
{
    CrackState st;
    st.inputs = in;
    RunCalculation(st.inputs, st.results, st.lines);
    st.suite.project.PositionNumber = common::Cell(QStringLiteral("7"));
    st.suite.project.PositionText = QStringLiteral("Bodenplatte");
    st.suite.project.ProjectName = common::Cell(QStringLiteral("Halle"));
    st.suite.header.PrintFooter = common::Cell(true);
    st.suite.header.HeaderTemplateIndex = 1;
    st.suite.header.HeaderLine1 = common::Cell(QStringLiteral("Ingenieurbüro Muster"));
    st.suite.header.HeaderLine2 = common::Cell(QStringLiteral("Statik"));
    // -1 switches page numbers on; the page frame test uses 0 for off. With the first page 12 the
    // mark reads "Seite 12".
    st.suite.print.PrintPageNumbers = -1;
    st.suite.print.FirstPageNumber = 12;
    return st;
}

// Finds the first text primitive whose whole string equals the argument. This is stricter than
// findText, which the tests also call with fragments from the middle of a line. The result points
// into the canvas's recording, so the canvas must outlive it.
const RecordedPrimitive* textAt(const RecordingCanvas& c, const QString& text)
{
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == RecordedPrimitive::Kind::Text && p.text == text)
            return &p;
    return nullptr;
}

// Expects a text at an exact place. The ASSERT leaves only this helper, not the calling test, so a
// missing text is reported and the caller goes on with its next check. The text goes into each
// message because the reported source line is the same for every call.
void expectAt(const RecordingCanvas& c, const QString& text, double x, double y)
{
    const RecordedPrimitive* p = textAt(c, text);
    ASSERT_NE(p, nullptr) << text.toStdString();
    EXPECT_NEAR(p->p1.x(), x, 1e-6) << text.toStdString();
    EXPECT_NEAR(p->p1.y(), y, 1e-6) << text.toStdString();
}

// Base case for the centric tests. The width of 100 cm makes the page give its reinforcement per
// metre. Concrete class index 4 prints as C25/30 and crack width class 2 as wk = 0,30 mm.
// Restraint kind, concrete age and bar diameter keep the defaults of CrackInputs, so the expected
// texts rest on those as well.
CrackInputs metreSlab()
{
    CrackInputs in;
    in.ConcreteClassIndex = 4;
    in.SectionHeight = 30;
    in.SectionWidth = 100;
    in.AxisDistance = 5;
    in.CrackWidthClass = 2;
    return in;
}

QString counterFile()
{
    return common::SettingsFiles::path(common::kPageCounterFile);
}

} // namespace

TEST(ResultPrint, CentricRestraintPerMetre)
{
    CrackState st = computed(metreSlab());
    // One filled line out of the remarks is enough to bring up the heading. The heading stands at
    // y 190 and this third line is expected at 212.
    st.RemarkLines[2] = QStringLiteral("nur die dritte");
    RecordingCanvas page = RecordingCanvas::printerPage();
    common::SettingsFiles files(common::SettingsForm::Long);
    // The empty QImage means there is no logo to draw.
    printResultPage(page, st, QImage(), files);
    // printResultPage closes the document itself, exactly once; the caller does not end it.
    EXPECT_EQ(page.documentsEnded(), 1);
    expectAt(page, QStringLiteral("Position: 7  Bodenplatte"), 20, 28);
    expectAt(page, QStringLiteral("Beton: C25/30"), 20, 45);
    expectAt(page, QStringLiteral("Höhe h = 30,0 cm"), 20, 62);
    expectAt(page, QStringLiteral("--> Rissweite wk = 0,30 mm"), 20, 89);
    expectAt(page, QStringLiteral("--> zentrischer Zwang aus abfließender Hydratationswärme"), 20, 96);
    expectAt(page, QStringLiteral("--> Zwang im frühen Betonalter"), 20, 103);
    expectAt(page, QStringLiteral("--> Stabdurchmesser: Ø12,0 mm"), 20, 110);
    expectAt(page, QStringLiteral("fct,eff = 1,30 N/mm²"), 20, 137);
    // Half the section is in the tension zone: 0,30 m / 2 × 1,00 m = 0,150 m².
    expectAt(page, QStringLiteral("Ac,t = 0,150 m²"), 100, 137);
    // 2,5 × d1 × b = 2,5 × 5 cm × 100 cm = 1250 cm², printed as 0,125 m².
    expectAt(page, QStringLiteral("Ac,eff = 0,125 m²"), 100, 144);
    expectAt(page, QStringLiteral("k = 0,80"), 20, 151);
    EXPECT_EQ(page.findText(QStringLiteral("h,eff/d1")), nullptr);
    expectAt(page, QStringLiteral("SigmaS = 197,48 N/mm²"), 20, 158);
    expectAt(page, QStringLiteral("Ermittlung der Stahlspannung über direkte Berechnung, nicht über Tabelle für ds*!"), 20, 165);
    // By hand: kc × k × fct,eff × Ac,t = 1,00 × 0,80 × 1,30 N/mm² × 0,150 m² = 156 kN, and 156 kN
    // / 197,48 N/mm² = 7,90 cm². Both layers stand in one text primitive, so the run of blanks
    // between them is part of the comparison.
    const QString reinforcement = QStringLiteral("min.As1 = 7,90 cm²/m            min.As2 = 7,90 cm²/m");
    expectAt(page, reinforcement, 20, 175);
    EXPECT_TRUE(textAt(page, reinforcement)->font.bold);
    // A 12 mm bar has 1,131 cm², so 7,90 cm²/m needs one every 100 × 1,131 / 7,90 = 14,3 cm.
    expectAt(page, QStringLiteral("(= Ø12,0/14,3 cm)"), 152, 175);
    expectAt(page, QStringLiteral("Bemerkungen : "), 30, 190);
    EXPECT_TRUE(textAt(page, QStringLiteral("Bemerkungen : "))->font.underline);
    expectAt(page, QStringLiteral("nur die dritte"), 30, 212);
    expectAt(page, QStringLiteral("Projekt :  Halle"), 25, 275);
    expectAt(page, QStringLiteral("Position :  7"), 155, 275);
    expectAt(page, QStringLiteral("Seite 12"), 170, 6);
    expectAt(page, QStringLiteral("Ingenieurbüro Muster"), 24, 6);
    // The counter holds the number of the page just printed, 12, not the next one. The comparison
    // is by bytes and so includes the CR LF line end.
    EXPECT_EQ(readAll(counterFile()), QByteArray("12\r\n"));
}

TEST(ResultPrint, NarrowSectionAndThickMember)
{
    // Both sizes sit right beside a limit. 99,9 cm is just under the 100 cm that gives output per
    // metre, and 50,1 cm is just over the 50 cm named in the note about thick members.
    CrackInputs in = metreSlab();
    in.SectionWidth = 99.9f;
    in.SectionHeight = 50.1;
    CrackState st = computed(in);
    RecordingCanvas page = RecordingCanvas::printerPage();
    common::SettingsFiles files(common::SettingsForm::Long);
    printResultPage(page, st, QImage(), files);
    ASSERT_NE(page.findText(QStringLiteral("h,eff/d1 = ")), nullptr);
    EXPECT_NEAR(page.findText(QStringLiteral("h,eff/d1 = "))->p1.x(), 100, 1e-9);
    expectAt(page, QStringLiteral("Berechnung der Bewehrung erfolgt für Bauteile mit h > 50cm nach DBV-07!"), 20, 165);
    // Below a metre's width the diameter stands alone, without a decimal and without a spacing, in
    // the place where the per-metre page has "(= Ø12,0/14,3 cm)".
    expectAt(page, QStringLiteral("Ø12"), 152, 175);
    // Ending in " cm²" rules out the "/m" of the per-metre form.
    EXPECT_TRUE(page.findText(QStringLiteral("min.As1 = "))->text.endsWith(QStringLiteral(" cm²")));
    EXPECT_EQ(page.findText(QStringLiteral("Bemerkungen")), nullptr);
}

TEST(ResultPrint, BendingRestraintAndCompression)
{
    // The height is not set, so the expected values depend on the default of CrackInputs too. Kind
    // 3 is the bending case, which has its own layout: the reinforcement moves from y 175 to 172
    // and the bar diameter from x 152 to 160.
    CrackInputs in;
    in.RestraintKind = 3;
    in.ConcreteAge = 2;
    in.ConcreteClassIndex = 4;
    in.SectionWidth = 30;
    in.BarDiameter = 16;
    in.AxisDistance = 5;
    in.CrackWidthClass = 6;
    in.DesignMoment = 100;
    CrackState st = computed(in);
    RecordingCanvas page = RecordingCanvas::printerPage();
    common::SettingsFiles files(common::SettingsForm::Long);
    printResultPage(page, st, QImage(), files);
    expectAt(page, QStringLiteral("--> Rissweite wk = 0,10 mm"), 20, 89);
    // The moment and the normal force take y 103, where the centric page names the early concrete
    // age. That is why the age text must be gone below.
    expectAt(page, QStringLiteral("--> Md = 100,000 kNm, Nd = 0,000 kN (Zugkraft positiv)"), 20, 103);
    EXPECT_EQ(page.findText(QStringLiteral("Zwang im frühen")), nullptr);
    EXPECT_EQ(page.findText(QStringLiteral("kc = ")), nullptr);
    ASSERT_NE(page.findText(QStringLiteral("Ac,eff = 0,0435 m²")), nullptr);
    ASSERT_NE(page.findText(QStringLiteral(" cm² (abgeschl. Rissbild bei Fs >= Fcr)")), nullptr);
    EXPECT_NEAR(page.findText(QStringLiteral("abgeschl. Rissbild"))->p1.y(), 172, 1e-9);
    expectAt(page, QStringLiteral("Ø16"), 160, 172);

    // In compression, whatever an earlier state said about the cracks.
    in.SectionHeight = 40;
    in.DesignMoment = 10;
    // Tension counts positive, so this is 300 kN of compression. On 30 × 40 cm it gives 2,5 N/mm²,
    // while the moment of 10 kNm adds or takes 1,25 N/mm² at the edges, so even the less loaded
    // edge stays in compression.
    in.DesignNormalForce = -300;
    st = computed(in);
    // Set after the calculation, because computed() builds a fresh state. The page must report the
    // compressed section and not follow this flag.
    st.results.SingleCrackState = true;
    RecordingCanvas second = RecordingCanvas::printerPage();
    printResultPage(second, st, QImage(), files);
    expectAt(second, QStringLiteral("min.As = 0,00 cm² (Querschnitt überdrückt)"), 20, 172);
    EXPECT_EQ(second.findText(QStringLiteral("Einzelrissbild")), nullptr);
}

// A tensioned section without an effective area (Ac,eff = -0,002 m², worked
// by hand in the calculation's tests) is no compressed one: the page holds
// fct,eff and Fs, which need no Ac,eff, and the reinforcement's place says
// why there is none.
TEST(ResultPrint, AnEffectiveAreaOfNoneIsNoCompressedSection)
{
    CrackInputs in;
    in.RestraintKind = 3;
    in.ConcreteAge = 2;
    in.SectionHeight = 5;
    in.SectionWidth = 100;
    in.AxisDistance = 2.4;
    in.BarDiameter = 60;
    in.DesignMoment = 50;
    CrackState st = computed(in);
    RecordingCanvas page = RecordingCanvas::printerPage();
    common::SettingsFiles files(common::SettingsForm::Long);
    printResultPage(page, st, QImage(), files);
    expectAt(page, QStringLiteral("fct,eff = 3,00 N/mm²"), 20, 137);
    // Lever arm h - d1 = 5 - 2,4 = 2,6 cm, so Fs = 50 kNm / 0,026 m = 1923,08 kN.
    expectAt(page, QStringLiteral("Fs = 1923,08 kN"), 20, 144);
    expectAt(page, QStringLiteral("Nachweis nicht möglich: keine wirksame Zugzone (Ac,eff <= 0)!"), 20, 172);
    expectAt(page, QStringLiteral("Ø60"), 160, 172);
    // "Ac,eff = " is searched with its equals sign because the note itself contains "(Ac,eff <=
    // 0)", and the bare name would match there.
    for (const char* gone : {"überdrückt", "min.As", "Fcr", "Ac,eff = ", "Keine Berechnung"})
        EXPECT_EQ(page.findText(QString::fromUtf8(gone)), nullptr) << gone;
}

// A height of 0 or less (only a file gives one): kc and k need no positive
// height (hand values in the calculation's tests: h -10 gives kc = 1,00 and
// k = 0,80, h 0 k = 0,80 alone); Ac,t does.
TEST(ResultPrint, AHeightOfNoneKeepsTheFactorsItGives)
{
    common::SettingsFiles files(common::SettingsForm::Long);
    CrackInputs in = metreSlab();
    in.SectionHeight = -10;
    CrackState st = computed(in);
    RecordingCanvas page = RecordingCanvas::printerPage();
    printResultPage(page, st, QImage(), files);
    expectAt(page, QStringLiteral("kc = 1,00"), 20, 144);
    expectAt(page, QStringLiteral("k = 0,80"), 20, 151);
    // The note takes the place of the reinforcement, y 175 on a centric page, and names the
    // offending dimension in brackets.
    expectAt(page, QStringLiteral("Nachweis nicht möglich: Abmessung 0 oder kleiner (h)!"), 20, 175);
    for (const char* gone : {"Ac,t", "SigmaS", "min.As"})
        EXPECT_EQ(page.findText(QString::fromUtf8(gone)), nullptr) << gone;

    in.SectionHeight = 0;
    st = computed(in);
    RecordingCanvas flat = RecordingCanvas::printerPage();
    printResultPage(flat, st, QImage(), files);
    expectAt(flat, QStringLiteral("k = 0,80"), 20, 151);
    EXPECT_EQ(flat.findText(QStringLiteral("kc = ")), nullptr);
}

// An axis distance of 0 or less that no formula needs positive (hand values
// in the calculation's tests: kind 1, C30/37, h 70, b 100, ds 16, wk 0,30
// gives 15,73 cm²/m with sigma 180,62 and Ø16 at 12,8 cm) prints in full,
// Ac,eff and h,eff/d1 as they come out.
TEST(ResultPrint, AnAxisDistanceNoFormulaNeedsPositivePrintsInFull)
{
    // One case of the table: the axis distance and the thick member switch go in, the two texts
    // that depend on them come out. The steel values checked in the loop are the same for both
    // rows.
    struct Row {
        const char* name;
        double d1;
        bool thick;
        const char* acEff;
        const char* ratio; // nullptr: not printed
    };
    // At h 70 both rows are over 50 cm, so the switch alone decides whether the ratio is printed.
    // The first row gives 2,5 × 0 × 100 = 0. The second fits an effective height of 70 / 2 = 35
    // cm: 35 × 100 = 3500 cm² = 0,350 m², and 35 / -1 = -35,000.
    const Row rows[] = {
        {"directStress", 0, false, "Ac,eff = 0,000 m²", nullptr},
        {"thickMember", -1, true, "Ac,eff = 0,350 m²", "h,eff/d1 = -35,000"},
    };
    common::SettingsFiles files(common::SettingsForm::Long);
    for (const Row& row : rows) {
        CrackInputs in = metreSlab();
        in.ConcreteClassIndex = 5;
        in.SectionHeight = 70;
        in.AxisDistance = row.d1;
        in.BarDiameter = 16;
        in.ThickMemberDbv = row.thick;
        CrackState st = computed(in);
        RecordingCanvas page = RecordingCanvas::printerPage();
        printResultPage(page, st, QImage(), files);
        // expectAt reports its own source line, so without this trace a failure would not tell
        // which row it belongs to.
        SCOPED_TRACE(row.name);
        expectAt(page, QString::fromUtf8(row.acEff), 100, 144);
        if (row.ratio)
            expectAt(page, QString::fromUtf8(row.ratio), 100, 151);
        expectAt(page, QStringLiteral("SigmaS = 180,62 N/mm²"), 20, 158);
        expectAt(page, QStringLiteral("min.As1 = 15,73 cm²/m            min.As2 = 15,73 cm²/m"), 20, 175);
        // A 16 mm bar has 2,011 cm², and 100 × 2,011 / 15,73 = 12,8 cm.
        expectAt(page, QStringLiteral("(= Ø16,0/12,8 cm)"), 152, 175);
        EXPECT_EQ(page.findText(QStringLiteral("Nachweis nicht möglich")), nullptr);
    }
}

// Without a permitted crack width the page holds every value that does not
// need it; the steel stress, the reinforcement and the spacing stay off it,
// and the reinforcement's place says why.
TEST(ResultPrint, WithoutACrackWidthTheSteelIsLeftOut)
{
    common::SettingsFiles files(common::SettingsForm::Long);
    CrackInputs in = metreSlab();
    in.CrackWidthClass = 0;
    CrackState st = computed(in);
    RecordingCanvas page = RecordingCanvas::printerPage();
    printResultPage(page, st, QImage(), files);
    expectAt(page, QStringLiteral("fct,eff = 1,30 N/mm²"), 20, 137);
    expectAt(page, QStringLiteral("Ac,t = 0,150 m²"), 100, 137);
    expectAt(page, QStringLiteral("kc = 1,00"), 20, 144);
    expectAt(page, QStringLiteral("Ac,eff = 0,125 m²"), 100, 144);
    expectAt(page, QStringLiteral("k = 0,80"), 20, 151);
    expectAt(page, QStringLiteral("Ermittlung der Stahlspannung über direkte Berechnung, nicht über Tabelle für ds*!"), 20, 165);
    const QString note = QStringLiteral("Nachweis nicht möglich: keine zulässige Rissweite wk!");
    expectAt(page, note, 20, 175);
    // Asserted again here because the ASSERT inside expectAt does not stop this test, and the next
    // line reads through the pointer.
    ASSERT_NE(textAt(page, note), nullptr);
    EXPECT_TRUE(textAt(page, note)->font.bold);
    for (const char* gone : {"SigmaS", "min.As", "(= Ø", "Keine Berechnung"})
        EXPECT_EQ(page.findText(QString::fromUtf8(gone)), nullptr) << gone;
    // Per metre nothing stands in the place of the spacing.
    for (const RecordedPrimitive& p : page.primitives())
        EXPECT_FALSE(p.kind == RecordedPrimitive::Kind::Text && std::abs(p.p1.x() - 152) < 1e-6
                     && std::abs(p.p1.y() - 175) < 1e-6)
            << p.text.toStdString();

    // The bare diameter of a narrow section needs no crack width.
    in.SectionWidth = 30;
    // The inputs carry on from page to page in this test: the crack width class is still 0 here,
    // and in the bending case below the width of 30 still holds.
    st = computed(in);
    RecordingCanvas narrow = RecordingCanvas::printerPage();
    printResultPage(narrow, st, QImage(), files);
    expectAt(narrow, QStringLiteral("Ø12"), 152, 175);
    expectAt(narrow, note, 20, 175);
    EXPECT_EQ(narrow.findText(QStringLiteral("min.As")), nullptr);

    // Bending: C25/30, h 50, b 30, d1 5, ds 16, Md 100 (hand values in the
    // calculation's tests).
    in.RestraintKind = 3;
    in.ConcreteAge = 2;
    in.SectionHeight = 50;
    in.BarDiameter = 16;
    in.DesignMoment = 100;
    st = computed(in);
    RecordingCanvas bending = RecordingCanvas::printerPage();
    printResultPage(bending, st, QImage(), files);
    expectAt(bending, QStringLiteral("fct,eff = 3,00 N/mm²"), 20, 137);
    expectAt(bending, QStringLiteral("Fs = 222,22 kN"), 20, 144);
    // Fcr = fct,eff × Ac,eff = 3,00 N/mm² × 0,0435 m² = 130,50 kN. Neither factor depends on the
    // crack width, so the line stays on the page.
    expectAt(bending, QStringLiteral("Fcr = 130,50 kN"), 20, 151);
    expectAt(bending, QStringLiteral("Ac,eff = 0,0435 m²"), 20, 158);
    expectAt(bending, QStringLiteral("Ø16"), 160, 172);
    expectAt(bending, note, 20, 172);
    EXPECT_EQ(bending.findText(QStringLiteral("min.As")), nullptr);
    EXPECT_EQ(bending.findText(QStringLiteral("Keine Berechnung")), nullptr);
}

// A width of 0 (only a file gives one): the page holds what does not need
// it (hand values in the calculation's tests), and neither the areas nor the
// steel, whose place names the width.
TEST(ResultPrint, WithoutAWidthOnlyWhatNeedsItIsLeftOut)
{
    common::SettingsFiles files(common::SettingsForm::Long);
    CrackInputs in = metreSlab();
    in.SectionWidth = 0;
    CrackState st = computed(in);
    RecordingCanvas page = RecordingCanvas::printerPage();
    printResultPage(page, st, QImage(), files);
    expectAt(page, QStringLiteral("fct,eff = 1,30 N/mm²"), 20, 137);
    expectAt(page, QStringLiteral("kc = 1,00"), 20, 144);
    expectAt(page, QStringLiteral("k = 0,80"), 20, 151);
    const QString note = QStringLiteral("Nachweis nicht möglich: Abmessung 0 oder kleiner (b)!");
    // The bracket names b, the width, as it names h when the height is at fault.
    expectAt(page, note, 20, 175);
    for (const char* gone : {"Ac,t", "Ac,eff", "SigmaS", "min.As", "(= Ø", "Keine Berechnung"})
        EXPECT_EQ(page.findText(QString::fromUtf8(gone)), nullptr) << gone;

    // Bending, C25/30, h 50, d1 5, Md 100: Fs = 100 / 0,45 = 222,22 kN.
    in.RestraintKind = 3;
    in.ConcreteAge = 2;
    in.SectionHeight = 50;
    in.BarDiameter = 16;
    in.DesignMoment = 100;
    st = computed(in);
    RecordingCanvas bending = RecordingCanvas::printerPage();
    printResultPage(bending, st, QImage(), files);
    expectAt(bending, QStringLiteral("fct,eff = 3,00 N/mm²"), 20, 137);
    expectAt(bending, QStringLiteral("Fs = 222,22 kN"), 20, 144);
    // The width is still 0 from the first page, so the same note is due, now at y 172, the
    // reinforcement's place on a bending page.
    expectAt(bending, note, 20, 172);
    for (const char* gone : {"Fcr", "Ac,eff", "min.As", "Keine Berechnung"})
        EXPECT_EQ(bending.findText(QString::fromUtf8(gone)), nullptr) << gone;
}

// Prints four pages from one state, changing a few header and page fields between them, so
// settings of an earlier step stay in force until they are overwritten. The order matters for the
// counter too: each check builds on what the page before left in the file.
TEST(PageFrame, TemplatesAndPageMarks)
{
    CrackState st = computed(metreSlab());
    common::SettingsFiles files(common::SettingsForm::Long);
    // A content that differs from the page number 12, so that a counter written by mistake would
    // show.
    writeAll(counterFile(), "5\r\n");
    st.suite.header.HeaderTemplateIndex = 5;
    st.suite.header.PrintProgramName = true;
    st.suite.header.PrintSheetInsteadOfPage = true;
    st.suite.header.PageSubNumberStart = 3;
    st.suite.print.PageNumberIndex = QStringLiteral("a");
    RecordingCanvas page = RecordingCanvas::printerPage();
    printResultPage(page, st, QImage(), files);
    // Page number, sub number and index join to "12" + ".3" + "a". Such a page leaves the counter
    // alone, as the check at the end of this step shows.
    expectAt(page, QStringLiteral("Blatt 12.3a"), 170, 6);
    expectAt(page, QStringLiteral("Ingenieurbüro Muster"), 24, 12);
    expectAt(page, QStringLiteral("Statik"), 24, 17);
    // The program name was asked for above, yet template 5 suppresses it.
    EXPECT_EQ(page.findText(QStringLiteral("Crackel 3.3")), nullptr);
    for (const RecordedPrimitive& p : page.primitives())
        EXPECT_FALSE(p.kind == RecordedPrimitive::Kind::Box && p.p1.y() < 30) << "no header frame";
    EXPECT_EQ(readAll(counterFile()), QByteArray("5\r\n"));

    // Template 0 with logo: program line and maker lines at 40 mm.
    st.suite.header.HeaderTemplateIndex = 0;
    st.suite.header.PrintLogo = common::Cell(true);
    // With sub number 0 and an empty index the mark shrinks to "Blatt 12", and this time the
    // counter is written.
    st.suite.header.PageSubNumberStart = 0;
    st.suite.print.PageNumberIndex.clear();
    QImage logo(10, 10, QImage::Format_RGB32);
    logo.fill(Qt::red);
    RecordingCanvas second = RecordingCanvas::printerPage();
    printResultPage(second, st, logo, files);
    // The logo covers 15 × 15 mm from (23, 6) to (38, 21), so the header texts start at 40, to the
    // right of it, and not at 24 as on the pages without a logo.
    expectAt(second, QStringLiteral("Crackel 3.3"), 40, 6);
    expectAt(second, common::predefinedHeaderLine1(), 40, 12);
    expectAt(second, QStringLiteral("Blatt 12"), 170, 6);
    int frames = 0;
    for (const RecordedPrimitive& p : second.primitives()) {
        if (p.kind == RecordedPrimitive::Kind::Picture && p.p1 == QPointF(23, 6)) {
            EXPECT_EQ(p.p2, QPointF(38, 21));
        }
        // Counts the boxes that start at the header frame's corner, so that a frame drawn twice
        // fails as well as a missing one.
        frames += p.kind == RecordedPrimitive::Kind::Box && p.p1 == QPointF(20, 5) ? 1 : 0;
    }
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(readAll(counterFile()), QByteArray("12\r\n"));

    // No page numbers: no mark and the counter stays.
    st.suite.print.PrintPageNumbers = 0;
    // 40 differs from the 12 already in the file, so an unwanted write could not go unnoticed.
    st.suite.print.FirstPageNumber = 40;
    RecordingCanvas third = RecordingCanvas::printerPage();
    printResultPage(third, st, logo, files);
    EXPECT_EQ(third.findText(QStringLiteral("Blatt")), nullptr);
    EXPECT_EQ(readAll(counterFile()), QByteArray("12\r\n"));

    // The one page of a printout from 32767 is page 32767, a 16-bit number:
    // printed and kept.
    st.suite.print.PrintPageNumbers = -1;
    // The largest signed 16-bit number. Adding one for a following page would no longer fit, so
    // the mark and the counter must both use the number as it is.
    st.suite.print.FirstPageNumber = 32767;
    RecordingCanvas fourth = RecordingCanvas::printerPage();
    printResultPage(fourth, st, logo, files);
    expectAt(fourth, QStringLiteral("Blatt 32767"), 170, 6);
    EXPECT_EQ(readAll(counterFile()), QByteArray("32767\r\n"));
}

// A template index outside 0 to 5 (only a hand-made settings file holds one)
// is no template: no frame, no shadow and no header lines; the program line,
// allowed under every template but 5, and the page mark stand.
TEST(PageFrame, AnIndexOutsideTheTemplatesDrawsNoFrame)
{
    // -1 and 6 are the direct neighbours of the valid range 0 to 5, and 7 lies one further out.
    for (int t : {-1, 6, 7}) {
        SCOPED_TRACE(t);
        CrackState st = computed(metreSlab());
        common::SettingsFiles files(common::SettingsForm::Long);
        st.suite.header.HeaderTemplateIndex = std::int16_t(t);
        st.suite.header.PrintProgramName = true;
        RecordingCanvas page = RecordingCanvas::printerPage();
        printResultPage(page, st, QImage(), files);
        expectAt(page, QStringLiteral("Crackel 3.3"), 24, 6);
        expectAt(page, QStringLiteral("Seite 12"), 170, 6);
        for (const char* gone : {"Ingenieurbüro Muster", "Statik"})
            EXPECT_EQ(page.findText(QString::fromUtf8(gone)), nullptr) << gone;
        // The frame is a Box and its shadow a FilledBox. The limit of y 30 keeps the check to the
        // header, since boxes further down the page are none of its concern.
        for (const RecordedPrimitive& p : page.primitives())
            EXPECT_FALSE((p.kind == RecordedPrimitive::Kind::Box || p.kind == RecordedPrimitive::Kind::FilledBox)
                         && p.p1.y() < 30)
                << "no header frame";
    }
}

// Fixture for printing through the main window. The set-up hook and the printer are global to the
// process, so both are put back after each test before the base class cleans up. A hook left in
// place would reach into the next test, and several hooks here refer to a local variable of the
// test that set them.
class PrintToPdf : public MainWindowTest {
protected:
    void TearDown() override
    {
        platform::setPrintSetupHook({});
        platform::Printer::instance().reset();
        MainWindowTest::TearDown();
    }
};

TEST_F(PrintToPdf, OnePageWithFrameTablesAndRemarks)
{
    const QString pdf = file(QStringLiteral("druck.pdf"));
    // Stands in for the print set-up dialog: it fills in the choice, and true means confirmed.
    // Returning false is the cancel case, tested further down.
    platform::setPrintSetupHook([&](platform::PrintSetupChoice& c) {
        c.pdfFile = pdf;
        return true;
    });
    state.RemarkLines[0] = QStringLiteral("Bemerkung eins");
    state.suite.header.PrintFooter = common::Cell(true);
    state.suite.header.PrintSheetInsteadOfPage = true;
    state.suite.header.PageSubNumberStart = 3;
    state.suite.print.PrintPageNumbers = -1;
    state.suite.print.FirstPageNumber = 12;
    state.suite.print.PageNumberIndex = QStringLiteral("a");
    form->Ergebnisdruck();
    // Checked before the search for the tool, so a machine without pdftotext still proves that a
    // PDF was written. The skip below gives up just the checks of its text.
    ASSERT_TRUE(QFile::exists(pdf));
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QProcess p;
    // "-" sends the text to standard output, and -layout keeps the arrangement of the page, so
    // label and value stay together on one line.
    p.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(-1)); // a hang meets the test timeout
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    // pdftotext closes every page with a form feed, so one form feed means one page.
    EXPECT_EQ(text.count(QChar('\f')), 1) << "one page";
    // Keeps a copy for viewing if the environment variable names a target. QFile::copy does not
    // overwrite, so an existing file there stays as it is.
    if (const char* keep = std::getenv("CRACKWIDTH_KEEP_PDF")) QFile::copy(pdf, QString::fromLocal8Bit(keep));
    for (const char* part : {"Blatt 12.3a", "Systemwerte", "Beton: C20/25", "Nachweis:", "fct,eff = 1,10 N/mm²",
                             "SigmaS = 232,93 N/mm²", "Bemerkungen", "Bemerkung eins", "Projekt :", "Position :"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
}

// A printout with its page counter waits for the disk once: the document's
// bytes; the counter and the folder go unsynced.
TEST_F(PrintToPdf, OneSyncPerDocument)
{
    const QString pdf = file(QStringLiteral("druck.pdf"));
    platform::setPrintSetupHook([&](platform::PrintSetupChoice& c) {
        c.pdfFile = pdf;
        return true;
    });
    state.suite.print.PrintPageNumbers = -1;
    state.suite.print.FirstPageNumber = 12;
    // The first round creates the PDF and the second replaces it; both must cost a single sync.
    for (int k = 0; k < 2; ++k) {
        const std::uint64_t before = platform::saveSyncCount();
        form->Ergebnisdruck();
        EXPECT_EQ(platform::saveSyncCount() - before, 1u) << k;
    }
    EXPECT_TRUE(platform::isWholePdf(readAll(pdf)));
    EXPECT_EQ(readAll(counterFile()), QByteArray("12\r\n"));
}

TEST_F(PrintToPdf, AFullDiskKeepsTheOlderPdf)
{
    const QString pdf = file(QStringLiteral("druck.pdf"));
    platform::setPrintSetupHook([&](platform::PrintSetupChoice& c) {
        c.pdfFile = pdf;
        return true;
    });
    form->Ergebnisdruck();
    // The older document must be whole to begin with, otherwise finding it unchanged later would
    // prove little.
    const QByteArray old = readAll(pdf);
    ASSERT_TRUE(platform::isWholePdf(old));
    const platform::DiskFault faults[] = {{1000, false}, {-1, true}};
    for (const platform::DiskFault& fault : faults) {
        // Changes the content of the page, so that a new PDF put in the old one's place would
        // differ from the bytes kept above.
        state.RemarkLines[0] = QStringLiteral("eine neue Bemerkung");
        // Without page numbers no page counter is written.
        state.suite.print.PrintPageNumbers = 0;
        // The fault is set just before the print and lifted right after it, so it hits neither the
        // older PDF nor the work that follows. The message has to be announced before the command,
        // which brings it up while it runs.
        platform::Context::instance().setDiskFault(fault);
        messages.expect(QStringLiteral("Die PDF-Datei \u201E") + pdf + QStringLiteral("\u201C konnte nicht gespeichert werden"));
        form->Ergebnisdruck();
        platform::Context::instance().setDiskFault({});
        EXPECT_EQ(readAll(pdf), old) << fault.bytesTaken;
        // A failed save must still close the document, as the next round starts another one on the
        // same printer instance.
        EXPECT_FALSE(platform::Printer::instance().documentOpen());
    }
}

TEST_F(PrintToPdf, CancelledSetUpPrintsNothing)
{
    writeAll(counterFile(), "3\r\n");
    platform::setPrintSetupHook([](platform::PrintSetupChoice&) { return false; });
    form->Ergebnisdruck();
    EXPECT_EQ(readAll(counterFile()), QByteArray("3\r\n"));
    EXPECT_FALSE(platform::Printer::instance().documentOpen());
}

// A printer that does not exist must lead to a message and leave no trace. The counter starts at 3
// and the page would be 4, so a counter written in spite of the failure would be seen.
TEST_F(PrintToPdf, NoPrinterIsSaidAndKeepsTheCounter)
{
    writeAll(counterFile(), "3\r\n");
    state.suite.print.PrintPageNumbers = -1;
    state.suite.print.FirstPageNumber = 4;
    platform::setPrintSetupHook([](platform::PrintSetupChoice& c) {
        c.printerName = QStringLiteral("kein Drucker dieses Namens");
        // Without a PDF file the output goes to the named printer, which is the path under test.
        c.pdfFile.clear();
        return true;
    });
    messages.expectExactly(QStringLiteral("Es ist kein Drucker verfügbar. Es wurde nichts gedruckt."),
                           QStringLiteral("Drucken"));
    form->Ergebnisdruck();
    // Nothing pending means that the announced message was in fact shown.
    EXPECT_EQ(messages.pending(), 0) << "the missing printer is named";
    EXPECT_EQ(readAll(counterFile()), QByteArray("3\r\n"));
    EXPECT_FALSE(platform::Printer::instance().documentOpen());
}
