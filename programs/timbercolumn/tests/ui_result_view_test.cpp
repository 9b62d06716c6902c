// The result view: its report through plain text and RTF, and the pasting
// of the column drawings by restraint.

#include "programs/timbercolumn/graphics/sill_pictures.h"
#include "programs/timbercolumn/print/result_view.h"
#include "programs/timbercolumn/tests/design_test_support.h"

#include "common/testing/result_view_steps.h"
#include "platform/testing/test_environment.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/twips.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QPushButton>

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace timbercolumn {
namespace {

// Builds the whole view in a fresh box and returns its plain text. The check on SelStart makes
// each test that goes through here also confirm that the finished view starts with the caret at
// the top.
QString report(const Model& m, const ReportProject& p = {})
{
    platform::RichTextBox box;
    BuildResultView(box, m, p);
    EXPECT_EQ(box.SelStart(), 0);
    return box.Text();
}

TEST(ResultReport, OpeningAndSystemLines)
{
    Model m;
    // System kind 4 has to print as Eulerfall 3: the stored kind and the number in the text are
    // not the same, so the expected line below must not be derived from this value.
    m.SystemKind = 4;
    m.HeadRestraint = 3;
    m.HeldAtHeadOnly = false;
    m.BucklingFactorY = 2;
    m.BucklingFactorZ = 0.7;
    platform::RichTextBox box;
    ReportProject p;
    p.name = QStringLiteral("Halle");
    p.position = QStringLiteral("7");
    p.positionText = QStringLiteral("Stütze A");
    p.date = QStringLiteral("1.2.2027");
    BuildResultView(box, m, p);
    const QString t = box.Text();
    EXPECT_TRUE(t.startsWith(QStringLiteral("\n\n\nEingabedaten und Ergebnisse :\nPostura nach DIN 1052 (2008)\n\n"
                                            "Projekt :\tHalle\nPosition :\t7\tStütze A\nDatum :\t1.2.2027\n\n\n\n"
                                            "Systemwerte :\n-------------\n\n--> Stützenhöhe H = 3,000 m\n"
                                            "--> Stütze, Eulerfall 3 mit beta,y = 2,00  /  beta,z = 0,70\n"
                                            "--> Stütze in z - Richtung gegen Ausknicken gehalten\n\n")))
        << t.left(600).toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Nachweise DIN 1052 (2008):\n")));
    // The report closes with six line ends after its last line; endsWith pins that tail, which a
    // contains check would miss.
    EXPECT_TRUE(t.endsWith(QStringLiteral("\n\n\n\n\n\n")));

    // The heading in 14 pt bold, the opening dark blue.
    const QByteArray rtf = box.toRtf();
    EXPECT_TRUE(rtf.contains("\\red0\\green0\\blue128"));
    const int heading = rtf.indexOf("Eingabedaten und Ergebnisse :");
    // indexOf gives -1 when the heading is missing. The ASSERT stops here, because the slice below
    // would otherwise be cut at a meaningless place.
    ASSERT_GT(heading, 0);
    const QByteArray before = rtf.mid(std::max(0, heading - 80), 80);
    // RTF counts font sizes in half points, so 14 pt appears as fs28. The format words stand ahead
    // of the text they apply to, hence the look at the 80 bytes before the heading.
    EXPECT_TRUE(before.contains("\\fs28")) << before.toStdString();
    EXPECT_TRUE(before.contains("\\b")) << before.toStdString();
}

// Restraint 1 is free in both directions, 2 names y and 3 names z. The head-only flag picks
// between "am Kopf gelenkig" and "gegen Ausknicken"; for restraint 1 the line is "frei" even with
// the flag set.
TEST(ResultReport, RestraintLines)
{
    const struct {
        int restraint;
        bool headOnly;
        const char* line;
    } cases[] = {
        {1, true, "--> Stütze in y - und z - Richtung frei\n"},
        {2, true, "--> Stütze in y - Richtung am Kopf gelenkig gehalten\n"},
        {2, false, "--> Stütze in y - Richtung gegen Ausknicken gehalten\n"},
        {3, true, "--> Stütze in z - Richtung am Kopf gelenkig gehalten\n"},
    };
    for (const auto& c : cases) {
        Model m;
        m.HeadRestraint = c.restraint;
        m.HeldAtHeadOnly = c.headOnly;
        EXPECT_TRUE(report(m).contains(QString::fromUtf8(c.line))) << c.line;
    }
}

TEST(ResultReport, DeflectionVerdictFollowsTheUnroundedValue)
{
    const struct {
        double eta;
        const char* line;
    } cases[] = {
        {1.2, "max.Ausnutzung = 1,20 > 1,00 !!!"},
        {1.005, "max.Ausnutzung = 1,00 > 1,00 !!!"},
        {1.001, "max.Ausnutzung = 1,00 > 1,00 !!!"},
        {1.0, "max.Ausnutzung = 1,00 = 1,00"},
        // A passing value is cut, not rounded: 99,9 and 99,6 cut to 99.
        {0.999, "max.Ausnutzung = 0,99 < 1,00"},
        {0.996, "max.Ausnutzung = 0,99 < 1,00"},
        {0.5, "max.Ausnutzung = 0,50 < 1,00"},
    };
    for (const auto& c : cases) {
        Model m;
        m.StiffnessModulus = 1100; // C24's E0,mean, as the run leaves it
        // The result is written straight into the model and no design is run, so the line depends
        // on the view's formatting alone.
        m.results.EtaDeflection = c.eta;
        EXPECT_TRUE(report(m).contains(QString::fromUtf8(c.line))) << c.line;
    }
}

// C24 12 / 16 cm, H 3 m, beta 1, fc,0,k 21 and E0,05 7400 N/mm². By hand:
// iz = 12 / sqrt(12) = 3,464 cm, lambda 86,60, lambda,rel 1,4685, k 1,6951,
// kc 0,3934; iy = 16 / sqrt(12) = 4,619 cm, lambda 64,95, lambda,rel 1,1014,
// k 1,1867, kc 0,6141.
Model c24Column(int restraint, bool headOnly = false)
{
    Model m = testing::startUpColumn();
    m.HeadRestraint = restraint;
    m.HeldAtHeadOnly = headOnly;
    m.SectionWidthY = 12;
    m.SectionWidthZ = 16;
    // Has to follow the new widths and precede the design: the section values belong to 12 / 16
    // only once they are formed again here, and the design builds on them.
    computeSectionAndMaterialValues(m);
    testing::design(m);
    return m;
}

// Writes the buckling part alone, without the opening or the system lines, so tests can compare
// from the first character with startsWith.
QString bucklingSection(const Model& m)
{
    platform::RichTextBox box;
    BuildResultViewBuckling(box, m);
    return box.Text();
}

// The y column goes with iz and the z column with iy, as buckling in y bends the 12 cm side. With
// H 300 cm that gives 300 / 3,464 = 86,60 and 300 / 4,619 = 64,95, shown with one decimal as 86,6
// and 65,0; kc 0,3934 and 0,6141 show as 0,39 and 0,61.
TEST(ResultReport, BucklingValuesByHand)
{
    const QString t = bucklingSection(c24Column(1));
    EXPECT_TRUE(t.startsWith(QStringLiteral("Knicken in\t\t\t\ty - Richtung\tz - Richtung\n"
                                            "Knicklänge\t\t\t\t3,000 m\t\t3,000 m\n"
                                            "Trägheitsradius iz / iy\t\t3,46 cm\t\t4,62 cm\n"
                                            "Schlankheit l\t\t\t86,6\t\t\t65,0\n")))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Beiwert kc\t\t\t\t0,39\t\t\t0,61\n"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Kippbeiwert km = ")));
    // The table is closed by a rule of 83 hyphens on a line of its own; the line ends on both
    // sides make a longer or shorter rule fail.
    EXPECT_TRUE(t.contains(QStringLiteral("\n") + QString(83, QLatin1Char('-')) + QStringLiteral("\n")));
}

// 12 / 12 C24, H 3,00 m, free in both directions: kcrit 1,00 (lambda,rel,m
// 0,32, see the printout's test), km 0,70; the residual section of F30
// four-sided (5,8 / 5,8 cm) the same pair.
TEST(ResultReport, LateralBucklingFactorAndInteractionValueUnderTheirOwnNames)
{
    Model m = testing::startUpColumn();
    m.SectionWidthY = 12;
    m.SectionWidthZ = 12;
    m.HeadRestraint = 1;
    m.FireDesign = true;
    // The duration is a step, not minutes: 1 stands for F30 and 3 for F90. Together with
    // four-sided exposure it leaves 12 - 2 · 3,1 = 5,8 cm of each side.
    m.FireDuration = 1;
    m.FireExposureSides = 2;
    computeSectionAndMaterialValues(m);
    testing::design(m);
    const QString t = report(m);
    // Two hits are wanted, one from the cold table and one from the fire table. The line end in
    // the pattern ties the match to the full value.
    EXPECT_EQ(t.count(QStringLiteral("Kippbeiwert km = 1,00\n")), 2) << t.toStdString();
    EXPECT_EQ(t.count(QStringLiteral("Interaktionswert kred = 0,70\n")), 2);
}

// A direction held against buckling over its height shows "----" in place of a length, and the
// Kippbeiwert lines drop out. Being held at the head only keeps both lengths and these lines, just
// as a free column does.
TEST(ResultReport, BucklingLayoutsByRestraint)
{
    // The dashes need three tabs where a length needs two. From 3600 twips, "3,000 m" ends at 4440
    // and two tabs lead over 5040 to 5760; "----" ends at 4080 and takes the stops 4320, 5040 and
    // 5760. Both rows therefore meet at the same column.
    const struct {
        int restraint;
        bool headOnly;
        const char* row;
        bool tilting;
    } cases[] = {
        {1, false, "Knicklänge\t\t\t\t3,000 m\t\t3,000 m\n", true},
        {2, true, "Knicklänge\t\t\t\t3,000 m\t\t3,000 m\n", true},
        {2, false, "Knicklänge\t\t\t\t----\t\t\t3,000 m\n", false},
        {3, false, "Knicklänge\t\t\t\t3,000 m\t\t----\n", false},
    };
    for (const auto& c : cases) {
        const QString t = bucklingSection(c24Column(c.restraint, c.headOnly));
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.row))) << c.restraint << " " << t.toStdString();
        // Compared with the flag in both directions, so the test fails when the lines are missing
        // as well as when they appear for a held column.
        EXPECT_EQ(t.contains(QStringLiteral("Kippbeiwert")), c.tilting) << c.restraint;
    }
}

// The start-up column C24 16 / 16, H 3 m, beta 1, only compressed: by hand
// i = 16 / sqrt(12) = 4,62 cm, lambda = 3000 · sqrt(12) / 160 = 64,95,
// E0,05 = 2/3 · 11000 = 7333, lambda,rel,c = 64,95 / pi · sqrt(21 / 7333) =
// 1,106, k = 0,5 · (1 + 0,2 · (1,106 - 0,3) + 1,106²) = 1,193, kc = 1 /
// (1,193 + sqrt(1,193² - 1,106²)) = 0,610. With fc,0,k 0 lambda,rel,c = 0,
// k = 0,5 · (1 - 0,2 · 0,3) = 0,47 and kc = 1 / 0,94, held at 1,00, in both
// tables; with fm,k 0 lambda,rel,m = 0 and km = 1,00. A strength below 0
// forms neither. In fire by = bz = 16 - 2 · 3,1 = 9,8 cm (F30 four-sided).
TEST(ResultReport, RefusedCheckStillShowsTheValuesItCanForm)
{
    const QString cold = QStringLiteral("--> Kein Nachweis möglich, Festigkeit oder gamma,M fehlt!!");
    const QString fire = QStringLiteral("--> Keine Brandbemessung möglich, Festigkeit fehlt!!");
    // This head needs only the geometry, no strength, so it is expected unchanged in each of the
    // refused cases.
    const QString head = QStringLiteral("Knicken in\t\t\t\ty - Richtung\tz - Richtung\n"
                                        "Knicklänge\t\t\t\t3,000 m\t\t3,000 m\n"
                                        "Trägheitsradius iz / iy\t\t4,62 cm\t\t4,62 cm\n"
                                        "Schlankheit l\t\t\t65,0\t\t\t65,0\n");
    const char* withFc0k = "Beiwert k\t\t\t\t1,19\t\t\t1,19\n"
                           "lrel,c\t\t\t\t\t1,11\t\t\t1,11\n"
                           "Beiwert kc\t\t\t\t0,61\t\t\t0,61\n";
    const char* fc0kZero = "Beiwert k\t\t\t\t0,47\t\t\t0,47\n"
                           "lrel,c\t\t\t\t\t0,00\t\t\t0,00\n"
                           "Beiwert kc\t\t\t\t1,00\t\t\t1,00\n";
    const QString rule = QString(83, QLatin1Char('-')) + QStringLiteral("\n");
    // Each case spoils one or two inputs through a lambda without captures, which converts to the
    // plain function pointer. A missing gamma,M refuses only the cold check; a missing fc,0,k
    // refuses the fire check as well.
    const struct {
        const char* name;
        void (*change)(Model&);
        const char* relative; // null: the rows stay out
        // With fc,0,k 0 the relative slenderness is 0 whatever the section, so the cold and the
        // burnt section print identical rows and the count is 2. With fc,0,k present the smaller
        // fire section gives other values and the cold rows occur once.
        int relativeInView;   // the same rows in the fire table too
        const char* tilting;  // null: the lines stay out
        bool fireRefused;
    } cases[] = {
        {"no gamma,M", [](Model& m) { m.GammaM = 0; }, withFc0k, 1, "Kippschlankheit lrel,m = ", false},
        {"no fc,0,k", [](Model& m) { m.Fc0k = 0; }, fc0kZero, 2, "Kippschlankheit lrel,m = ", true},
        {"no fc,0,k, no fm,k", [](Model& m) { m.Fc0k = m.Fmk = 0; }, fc0kZero, 2,
         "Kippschlankheit lrel,m = 0,00\nKippbeiwert km = 1,00\n", true},
        {"strengths below 0", [](Model& m) { m.Fc0k = m.Fmk = -1; }, nullptr, 0, nullptr, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Model m = testing::startUpColumn();
        m.HeadRestraint = 1;
        m.BucklingFactorY = m.BucklingFactorZ = 1;
        m.FireDesign = true;
        m.FireDuration = 1;
        m.FireExposureSides = 2;
        // The input is spoiled before the section values and the design are formed, so both run
        // with the missing strength or factor instead of keeping results from the intact column.
        k.change(m);
        computeSectionAndMaterialValues(m);
        testing::design(m);

        const QString t = bucklingSection(m);
        // A null entry becomes an empty string, so the comparison below then expects the rule
        // directly after the Schlankheit row.
        const QString relative = k.relative ? QString::fromUtf8(k.relative) : QString();
        EXPECT_TRUE(t.startsWith(head + relative + rule + cold + QStringLiteral("\n\n"))) << t.toStdString();
        const QString kred = QStringLiteral("Interaktionswert kred = 0,70\n");
        // The last line is kred in both branches. With the tilting lines present km stands
        // directly before it; without them kred follows the refusal note and its blank line.
        if (k.tilting) {
            EXPECT_TRUE(t.contains(QStringLiteral("\n") + QString::fromUtf8(k.tilting))) << t.toStdString();
            EXPECT_TRUE(t.endsWith(QStringLiteral("\nKippbeiwert km = 1,00\n") + kred)) << t.toStdString();
        } else {
            EXPECT_TRUE(t.endsWith(cold + QStringLiteral("\n\n") + kred)) << t.toStdString();
        }
        for (const char* gone : {"Normalkraft Nd", "kN", "Ausnutzung", "kmod = ", "massg. LFK"})
            EXPECT_FALSE(t.contains(QString::fromUtf8(gone))) << gone;
        // With strengths below 0 the root in lambda,rel has no real value. The text must leave
        // such rows out and not print the failed number.
        EXPECT_FALSE(t.contains(QStringLiteral("nan"), Qt::CaseInsensitive));

        // The whole view is needed from here on, as the part above holds only the cold buckling
        // table. The residual area follows from the sides: 9,8 · 9,8 = 96,04, shown as 96,0 cm².
        const QString view = report(m);
        for (const char* shown : {"- by-Brand = 9,8 cm\n", "- bz-Brand = 9,8 cm\n", "- A-Brand = 96,0 cm²\n",
                                  "Nachweise:\n", "k,fi = 1,25 [-]\n"})
            EXPECT_TRUE(view.contains(QString::fromUtf8(shown))) << shown;
        EXPECT_EQ(view.contains(fire + QStringLiteral("\n")), k.fireRefused);
        // The cold table holds no Nd; the fire table holds one where its check was made.
        EXPECT_EQ(view.count(QStringLiteral("Normalkraft Nd")), k.fireRefused ? 0 : 1);
        // Both tables form kc from the same strength, so its row is in both or in neither.
        EXPECT_EQ(view.count(QStringLiteral("Beiwert kc")), k.relative ? 2 : 0);
        if (k.relative)
            EXPECT_EQ(view.count(relative), k.relativeInView);
        EXPECT_EQ(view.count(QStringLiteral("Kippbeiwert km = ")), k.tilting ? 2 : 0);
        if (k.tilting)
            EXPECT_EQ(view.count(QString::fromUtf8(k.tilting)), 2);
    }
}

// Where each field of a line of the buckling table starts [twips]: Courier
// New 10 pt is 120 twips a character, the box's stops stand every 720. A
// word processor takes a tab at a stop on to the next stop; a view whose
// text ends a hair short of a stop takes it only to that stop.
std::vector<int> fieldStarts(const QString& line, bool shortOfTheStop)
{
    // The first field is taken to start at 0. Later starts are recorded at the first character
    // after a run of tabs, so several tabs in a row give one field and tabs at the end of the line
    // give none.
    std::vector<int> starts{0};
    int x = 0;
    bool tabbed = false;
    for (QChar ch : line) {
        if (ch == QLatin1Char('\t')) {
            const bool textEndsOnAStop = !tabbed && x > 0 && x % 720 == 0;
            // The integer division always moves on, even from a stop: 1200 goes to 1440, and 5040
            // goes to 5760. This is the case of "y - Richtung", whose 12 characters run from 3600
            // exactly to 5040.
            x = shortOfTheStop && textEndsOnAStop ? x : (x / 720 + 1) * 720;
            tabbed = true;
            continue;
        }
        if (tabbed)
            starts.push_back(x);
        tabbed = false;
        x += 120;
    }
    return starts;
}

TEST(ResultReport, BucklingHeadingsStandOverTheirColumns)
{
    // The head-only flag stays false here, so restraints 2 and 3 bring in the rows with "----",
    // whose tabs differ from those of a plain length.
    for (int restraint : {1, 2, 3}) {
        Model m = c24Column(restraint);
        m.FireDesign = true; // its table too
        m.FireDuration = 1;
        // c24Column has already designed the column without these fire settings; a second run is
        // needed to give the fire table its values.
        testing::design(m);
        platform::RichTextBox box;
        BuildResultView(box, m, {});
        const QString text = box.Text();
        const QStringList lines = text.split(QLatin1Char('\n'));
        int tables = 0;
        // The upper bound leaves out the last line because the loop reads the line after the
        // heading too.
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            if (!lines[i].startsWith(QStringLiteral("Knicken in")))
                continue;
            ++tables;
            ASSERT_TRUE(lines[i + 1].startsWith(QStringLiteral("Knicklänge"))) << lines[i + 1].toStdString();
            box.setSelStart(int(text.indexOf(lines[i])));
            box.setSelLength(int(lines[i].size()));
            // The positions from fieldStarts hold only for this font and size: Courier New is 0,6
            // em wide, and 0,6 · 200 twips gives the 120 per character used there.
            EXPECT_EQ(box.SelFontName(), QStringLiteral("Courier New"));
            EXPECT_EQ(box.SelFontSize(), 10);
            const std::vector<int> heading = fieldStarts(lines[i], false);
            // "Knicken in" ends at 1200 and four tabs lead to 3600; the y heading ends at 5040 and
            // one tab leads to 5760.
            EXPECT_EQ(heading, (std::vector<int>{0, 3600, 5760})) << restraint << " " << lines[i].toStdString();
            EXPECT_EQ(fieldStarts(lines[i + 1], false), heading) << restraint << " " << lines[i + 1].toStdString();
        }
        // On screen too, where "y - Richtung" from 3600 ends on the stop at
        // 5040: a 10-pt character is 120 twips there as well.
        box.resize(2000, 600);
        box.show();
        QCoreApplication::processEvents();
        box.document()->documentLayout()->documentSize();
        int shown = 0;
        for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next()) {
            if (!b.text().startsWith(QStringLiteral("Knicken in")) && !b.text().startsWith(QStringLiteral("Knicklänge")))
                continue;
            ++shown;
            const QTextLine line = b.layout()->lineAt(0);
            const QString t = b.text();
            std::vector<int> starts;
            // A field starts at a character that is no tab and stands first or directly after a
            // tab. The factor 15 turns pixels into twips at 96 dpi (1440 / 96), so 240 pixels are
            // 3600.
            for (int pos = 0; pos < t.size(); ++pos)
                if (t[pos] != QLatin1Char('\t') && (pos == 0 || t[pos - 1] == QLatin1Char('\t')))
                    starts.push_back(int(std::lround(line.cursorToX(pos) * 15)));
            EXPECT_EQ(starts, (std::vector<int>{0, 3600, 5760})) << restraint << " " << t.toStdString();
        }
        // Two tables with two matching rows each. The counts keep the loops from passing without
        // having compared anything.
        EXPECT_EQ(shown, 4) << restraint;
        EXPECT_EQ(tables, 2) << restraint;
    }
}

TEST(ResultReport, BucklingVerdicts)
{
    Model m = c24Column(1);
    // The verdict fields are overwritten after the design has run, and the view is built without
    // another run, so it prints exactly these values.
    m.design.BucklingCheckNeeded = false;
    EXPECT_TRUE(bucklingSection(m).contains(QStringLiteral(
        "Ausnutzung Knicken: --> Kein Knicknachweis erforderlich (keine Druckkraft vorhanden)!\n")));
    m.design.BucklingCheckNeeded = true;
    m.design.EtaBuckling = 1.005;
    EXPECT_TRUE(bucklingSection(m).contains(QStringLiteral("Ausnutzung Knicken: max.eta = 1,00 > 1,00 !!!")));
    m.design.EtaBuckling = 1.0;
    EXPECT_TRUE(bucklingSection(m).contains(QStringLiteral("Ausnutzung Knicken: max.eta = 1,00 = 1,00")));
}

// Without ft,0,k the fire stress check of a column pulled in fire cannot be
// made, but with no compression in fire the buckling line needs no
// strength. The note stands in bold for the stress line alone; the buckling
// line follows it, not bold. Pulled cold as well, no buckling check is
// needed; with G -10 kN and Q 20 kN the cold 1,0 G + 1,5 Q = 20 kN presses,
// while the fire combinations take psi Q <= 0,5 * 20 kN and press with none.
TEST(ResultReport, MissingFireStrengthWithoutCompressionInFireKeepsTheBucklingLine)
{
    const struct {
        const char* what;
        float g, q;
        bool coldCompressed;
        const char* line;
    } cases[] = {
        {"tension only", -20, 0, false,
         "Ausnutzung Knicken: --> Kein Knicknachweis erforderlich (keine Druckkraft vorhanden)!\n"},
        {"pressed cold only", -10, 20, true, "Ausnutzung Knicken: max.eta = 0,00 < 1,00\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Model m = testing::column();
        // The self-weight would press on the column and spoil the balance of forces the cases rely
        // on.
        m.IncludeSelfWeight = false;
        m.FireDesign = true;
        m.FireDuration = 1;
        m.FireExposureSides = 2;
        m.Ft0k = 0;
        computeSectionAndMaterialValues(m);
        // Set once more after the material values are formed, so that the strength is 0 when the
        // design runs, whatever that step leaves in the field.
        m.Ft0k = 0;
        testing::nodeLoad(m, 1, 1, 1, c.g);
        if (c.q != 0)
            testing::nodeLoad(m, 1, 1, 4, c.q);
        testing::design(m);
        // Both flags are the premise of the case. Without them the text checks below would say
        // nothing about a missing strength.
        ASSERT_TRUE(m.design.FireStrengthMissing);
        ASSERT_EQ(m.design.BucklingCheckNeeded, c.coldCompressed);
        platform::RichTextBox box;
        BuildResultView(box, m, {});
        const QString t = box.Text();
        const QString note = QStringLiteral("--> Keine Brandbemessung möglich, Festigkeit fehlt!!\n");
        const QString line = QString::fromUtf8(c.line);
        // Cut from the fire heading on, because the cold part of a column in tension carries the
        // same "Kein Knicknachweis" line and must not be counted.
        const QString fire = t.mid(t.indexOf(QStringLiteral("Brandbemessung nach DIN 4102-22")));
        ASSERT_TRUE(fire.contains(note + line)) << fire.toStdString();
        EXPECT_EQ(fire.count(note), 1);
        EXPECT_FALSE(fire.contains(QStringLiteral("Ausnutzung Spannung")));
        EXPECT_FALSE(fire.contains(QStringLiteral("massg. LFK")));
        EXPECT_TRUE(fire.contains(line + QStringLiteral("\n")) && fire.contains(QStringLiteral("\nk,fi = 1,25 [-]\n")))
            << fire.toStdString();
        // Note and line are searched as a pair to hit the fire section. The offset 4 skips the
        // arrow and its blank; the second selection starts two characters into the line after the
        // note, whose size already includes its line end.
        const int at = int(t.indexOf(note + line));
        box.setSelStart(at + 4);
        box.setSelLength(10);
        EXPECT_TRUE(box.SelBold());
        box.setSelStart(at + int(note.size()) + 2);
        box.setSelLength(10);
        EXPECT_FALSE(box.SelBold());
    }
}

TEST(ResultReport, FireSectionOfABurntThroughColumn)
{
    // The design values are set by hand. CharringDepth is in mm and EffectiveCharringDepth in cm,
    // so 7.9 has to appear as 79,0 mm. With the column burnt through, the note takes the place of
    // the residual sides.
    Model m;
    m.FireDesign = true;
    m.FireDuration = 3;
    m.design.CharringRate = 0.8;
    m.design.CharringDepth = 72; // 90 min × 0,8 mm/min
    m.design.EffectiveCharringDepth = 7.9; // (72 + 7) / 10 cm
    m.design.BurntThrough = true;
    const QString t = report(m);
    EXPECT_TRUE(t.contains(QStringLiteral("- Branddauer tf = 90 Minuten (F90)\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("- Abbrandtiefe, gesamt def = 79,0 mm\n\n"
                                          "Keine Brandbemessung möglich, die Stütze brennt komplett ab!!")));
    EXPECT_FALSE(t.contains(QStringLiteral("- by-Brand")));
}

TEST(ResultReport, SillSectionVerdictIsBoldWhenItFails)
{
    // 16 / 16 cm without overhangs: A,ef 256 cm², sigma = 100 kN / 256 cm²
    // = 3,906 N/mm².
    Model m;
    m.SillPressureCheck = true;
    m.SillOverhangDirection = 3;
    m.design.SillBearingArea = 256;
    m.design.SillNormalForce = 100;
    // kN / cm² times 10 gives N/mm², so 100 · 10 / 256 = 3,90625 prints as 3,906.
    m.design.SillStress = 100.0 * 10 / 256;
    m.EtaSillPressure = 2.25;
    m.SillPressureChecked = true;
    platform::RichTextBox box;
    ReportProject p;
    p.sillMaterialName = QStringLiteral("Nadelholz C24");
    BuildResultView(box, m, p);
    const QString t = box.Text();
    const QString line = QStringLiteral("Ausnutzung eta = 2,25 > 1,00 !!!  (vorh.Sigma,c,d = 3,906 N/mm²)");
    EXPECT_TRUE(t.contains(QStringLiteral("fc,90,k = 2,50 N/mm² (für Nadelholz C24)\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("Überstände werden nicht angesetzt.\n")));
    ASSERT_TRUE(t.contains(line)) << t.toStdString();
    box.setSelStart(int(t.indexOf(line)) + 2);
    box.setSelLength(10);
    EXPECT_TRUE(box.SelBold());
}

// The view writes the sill verdict as the printout: a check that was not
// made says so, and the accidental note follows the sill's own combination.
// The verdict, or the note in its place, ends the section with three line
// ends; the deflections' heading then opens with its own.
TEST(ResultReport, SillVerdictAsThePrintout)
{
    // The first two cases show that a check not made gives the same note whether or not a strength
    // was formed. The last two set the accidental flags against each other: only the sill's own
    // flag may add the note.
    const struct {
        bool checked, strengthFormed, sillAccidental, accidentalGoverns;
        const char* line;
    } cases[] = {
        {false, true, false, false, "Nachweis Querpressung nicht möglich!"},
        {false, false, false, false, "Nachweis Querpressung nicht möglich!"},
        {true, true, true, false, "Ausnutzung eta = 0,50 < 1,00   (vorh.Sigma,c,d = 1,000 N/mm²) -> außergew. LFK"},
        {true, true, false, true, "Ausnutzung eta = 0,50 < 1,00   (vorh.Sigma,c,d = 1,000 N/mm²)"},
    };
    for (const auto& c : cases) {
        Model m;
        m.SillPressureCheck = true;
        m.SillOverhangDirection = 3;
        if (!c.strengthFormed)
            m.design.Fc90d = std::numeric_limits<double>::quiet_NaN();
        m.SillPressureChecked = c.checked;
        m.EtaSillPressure = c.checked ? 0.5 : 0;
        m.design.SillStress = c.checked ? 1 : 0;
        m.design.SillAccidental = c.sillAccidental;
        m.AccidentalGoverns = c.accidentalGoverns;
        platform::RichTextBox box;
        BuildResultView(box, m, {});
        const QString t = box.Text();
        // Four line ends are three from the section and one from the next heading. As they follow
        // the verdict directly, the last case also proves that no accidental note was added.
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.line) + QStringLiteral("\n\n\n\nVerformungen:")))
            << c.line << "\n" << t.toStdString();
        // An eta of 0 from a check that was not made must not be shown as a passed one.
        EXPECT_EQ(t.contains(QStringLiteral("Ausnutzung eta = 0,00")), false) << c.line;
    }
}

TEST(ResultView, SillSectionPastesTheOverhangPictureOfItsDirection)
{
    const struct {
        int direction;
        int pictures;
        const char* line;
    } cases[] = {
        {1, 1, "\nÜberstände werden in y-Richtung angesetzt.\nü1 = 30 mm\nü2 = 0 mm\n"},
        {2, 1, "\nÜberstände werden in z-Richtung angesetzt.\nü1 = 30 mm\nü2 = 0 mm\n"},
        {3, 0, "kc,90 = 1,00 [-]\nÜberstände werden nicht angesetzt.\n"},
    };
    // The pictures are pasted into the box, so a text is put on the clipboard beforehand; it has
    // to be there unchanged after the forms have closed.
    QGuiApplication::clipboard()->setText(QStringLiteral("des Nutzers"));
    for (const auto& c : cases) {
        Model m;
        m.SillPressureCheck = true;
        m.SillOverhangDirection = c.direction;
        m.IncludeOverhang1 = true;
        m.IncludeOverhang2 = false;
        Form23 w(m, {}, {});
        w.load();
        const QString t = w.Rbox1->Text();
        const QString section = t.mid(t.indexOf(QStringLiteral("Nachweis Querpressung: ")));
        // Each picture stands in the plain text as the object replacement character U+FFFC, so
        // counting it counts the pictures.
        EXPECT_EQ(section.count(QChar(0xFFFC)), c.pictures) << c.direction;
        EXPECT_TRUE(section.contains(QString::fromUtf8(c.line))) << section.toStdString();
        // Pasting a picture leaves the view open for the user's edits.
        EXPECT_EQ(w.Rbox1->Locked(), c.pictures == 0) << c.direction;
        w.ComEnde->click();
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("des Nutzers"));
    // The picture numbers start at 0 and there are two of them; a number past the end gives a null
    // image.
    EXPECT_FALSE(sillOverhangPicture(0).isNull());
    EXPECT_FALSE(sillOverhangPicture(1).isNull());
    EXPECT_TRUE(sillOverhangPicture(2).isNull());
}

TEST(ResultView, ViewsPastedByRestraintAndClosingEmptiesTheText)
{
    const struct {
        int restraint;
        bool headOnly;
        QList<int> views;
        int left;
    } cases[] = {
        {1, false, {1, 2}, 1}, {2, false, {2}, 2}, {2, true, {1, 2}, 1}, {3, true, {1, 2}, 1}, {3, false, {1}, 1},
    };
    for (const auto& c : cases) {
        Model m;
        m.HeadRestraint = c.restraint;
        m.HeldAtHeadOnly = c.headOnly;
        // Declared before the form, as the drawing callback writes into it by reference and must
        // not outlive it.
        QList<int> drawn;
        Form23 w(m, {}, [&drawn](int v) {
            drawn.append(v);
            QImage i(40, 30, QImage::Format_RGB32);
            i.fill(Qt::white);
            return i;
        });
        w.load();
        EXPECT_TRUE(w.Rbox1->Locked());
        w.Command1->click();
        EXPECT_EQ(w.Rbox1->Text().count(QChar(0xFFFC)), c.views.size());
        QList<int> expected = c.views;
        // After the pasted views one more view is drawn. It is not counted among the pictures in
        // the text, which is why it is added to the expected calls but not to the count above.
        expected.append(c.left);
        EXPECT_EQ(drawn, expected);
        w.ComEnde->click();
        // The form object still exists after the click, so its box can be read to confirm that
        // closing emptied it.
        EXPECT_TRUE(w.Rbox1->Text().isEmpty());
    }
}

// The save takes only a file that is there: a new name is refused, an
// existing file is replaced after the question.
TEST(ResultView, SaveTakesAnExistingFileOnly)
{
    Model m;
    Form23 w(m, {}, {});
    w.load();
    platform::test::ScriptedMessages messages;
    // A fault reported by the scripted dialogs becomes a test failure here; otherwise it would
    // pass unnoticed.
    platform::ScriptedDialogs dialogs([](const QString& fault) { ADD_FAILURE() << fault.toStdString(); });
    const QString folder = platform::test::testProgramFolder();
    const auto save = [&] { return w.ComSave_Click(); };
    common::test::refusesANewName(messages, dialogs, folder + QStringLiteral("neu"), save);
    common::test::replacesOnlyAfterYes(messages, dialogs, folder + QStringLiteral("stuetze"), save);
    w.ComEnde->click();
}

TEST(ResultView, WindowBoxAndButtonSizes)
{
    Model m;
    Form23 w(m, {}, {});
    // The sizes are in twips and are multiples of 15, which makes them whole pixels at 96 dpi
    // (14790 / 15 = 986), so exact comparison works.
    EXPECT_DOUBLE_EQ(platform::twipsWidth(&w), 14790);
    EXPECT_DOUBLE_EQ(platform::twipsHeight(&w), 11145);
    EXPECT_DOUBLE_EQ(platform::twipsWidth(w.Rbox1), 14535);
    EXPECT_DOUBLE_EQ(platform::twipsHeight(w.Rbox1), 10455);
    const struct {
        QPushButton* button;
        double width;
    } buttons[] = {{w.Command1, 735}, {w.ComSave, 375}, {w.Command2, 375}, {w.ComEnde, 375}};
    // Starts at 0 and then takes each button's left edge, so the strict comparison demands rising
    // positions in the order of the table.
    double left = 0;
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.button->toolTip().toStdString());
        EXPECT_DOUBLE_EQ(platform::twipsWidth(b.button), b.width);
        EXPECT_DOUBLE_EQ(platform::twipsHeight(b.button), 375);
        // One row below the text, left to right.
        EXPECT_GT(platform::twipsTop(b.button), platform::twipsTop(w.Rbox1) + 10455);
        EXPECT_GT(platform::twipsLeft(b.button), left);
        left = platform::twipsLeft(b.button);
        EXPECT_EQ(b.button->cursor().shape(), Qt::PointingHandCursor);
    }
}

} // namespace
} // namespace timbercolumn
