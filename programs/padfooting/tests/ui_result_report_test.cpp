// The result report through its plain text and its character runs.
#include "programs/padfooting/design/pad_state.h"
#include "programs/padfooting/print/design_texts.h"
#include "programs/padfooting/print/report_design.h"
#include "programs/padfooting/print/result_report.h"
#include "programs/padfooting/tests/ui_test_support.h"
#include "programs/padfooting/tests/undesignable_footing.h"

#include "platform/core/colors.h"
#include "platform/core/number_format.h"
#include "platform/ui/rich_text.h"

#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace padfooting::test {
namespace {

// Fixture for the tests that render the whole view: a test changes the state, calls build() and
// checks the returned text, then asks the box for character formats. formatOf() and bold() read
// the box as the latest build() left it, so they need a build() first and another one after each
// change of the state.
struct Report {
    PadState st;
    platform::RichTextBox box;

    // Only the project data are set here, because the head of the report is compared word for
    // word. Other values a test expects without setting them, such as bx = 200,0 cm or the 500,00
    // kN of collective 1, come from the defaults of the state, so changing those defaults changes
    // expected texts here.
    Report()
    {
        st.suite.project.ProjectName = Cell(QStringLiteral("Halle Nord"));
        st.suite.project.PositionNumber = Cell(QStringLiteral("12"));
        st.suite.project.PositionText = QStringLiteral("Einzelfundament");
        st.suite.project.ProjectDate = Cell(QStringLiteral("19.12.2026"));
    }
    QString build()
    {
        // Clearing first lets one test build several times on the same state. Without it the text
        // of the earlier build would stay in the box, and checks for absent text or for the start
        // of the report would look at both.
        box.clear();
        BuildResultView(box, ReportInput{st.model, st.suite.project, st.analysis, st.design, st.results});
        return box.Text();
    }
    // The character format in the middle of the first occurrence of text.
    QTextCharFormat formatOf(const QString& text)
    {
        // QTextDocument::find ignores case by default and matches within one block, so the text
        // passed in has to lie on one line of the report. The first match counts: a phrase that
        // also stands further up is judged there.
        QTextCursor c = box.document()->find(text);
        EXPECT_FALSE(c.isNull()) << text.toStdString();
        QTextCursor mid(box.document());
        // QTextCursor::charFormat gives the format of the character before the cursor, hence the +
        // 1. For the six characters of "0,1112" the cursor goes to start + 4 and reads the fourth
        // character, well inside the run, so a neighbouring run with another format cannot be
        // picked up at the edges.
        mid.setPosition(c.selectionStart() + int(text.size()) / 2 + 1);
        return mid.charFormat();
    }
    // Weights above QFont::Bold count as bold too. Only the one character in the middle is looked
    // at, so a text made of several runs is judged by the run that holds its middle.
    bool bold(const QString& text) { return formatOf(text).fontWeight() >= QFont::Bold; }
};

TEST(ResultReport, HeadAndFirstHeading)
{
    Report r;
    const QString t = r.build();
    // startsWith ties down the three blank lines at the top as well as the order of the project
    // lines. The rule under a heading is as long as the heading: "Systemwerte :" has 13 characters
    // and 13 dashes follow.
    EXPECT_TRUE(t.startsWith(
        QStringLiteral("\n\n\nEingabedaten und Ergebnisse :\nPadora nach DIN 1045-1 (2011) und DIN 1054\n\n"
                       "Projekt :\tHalle Nord\nPosition :\t12\tEinzelfundament\nDatum :\t19.12.2026\n\n\n\n"
                       "Systemwerte :\n-------------\n")));
    const QTextCharFormat title = r.formatOf(QStringLiteral("Eingabedaten und Ergebnisse :"));
    EXPECT_EQ(title.fontPointSize(), 14);
    EXPECT_GE(title.fontWeight(), QFont::Bold);
    EXPECT_EQ(title.foreground().color(), QColor(0, 0, 128));
    const QTextCharFormat program = r.formatOf(QStringLiteral("Padora nach DIN 1045-1 (2011) und DIN 1054"));
    EXPECT_EQ(program.fontPointSize(), 10);
    EXPECT_GE(program.fontWeight(), QFont::Bold);
    EXPECT_EQ(program.foreground().color(), QColor(0, 0, 0));
    // The counterpart to the bold title: the text after a value in the system chapter is regular,
    // which shows that the bold format of the head does not run on into the rows below it.
    EXPECT_FALSE(r.bold(QStringLiteral("cm (Fundamentbreite x - Richtung)")));
    EXPECT_TRUE(t.contains(QStringLiteral("bx = 200,0 cm (Fundamentbreite x - Richtung)\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("Bewehrungsabstände:\n-------------------\n")));
    // The build has to leave the box locked and the selection start at 0, not behind the last text
    // it appended.
    EXPECT_TRUE(r.box.Locked());
    EXPECT_EQ(r.box.SelStart(), 0);
}

// Field starts [twips] of the report line that reads `row`, against hand
// values.
void expectFieldStarts(const platform::RichTextBox& box, const QString& row, const QList<int>& twips)
{
    // The row is looked up by the whole text of a block, without a newline, and the first equal
    // block is taken. A row that differs by a single tab is therefore not found and ends in the
    // assertion below.
    QTextBlock b = box.document()->begin();
    while (b.isValid() && b.text() != row)
        b = b.next();
    // An ASSERT leaves only this helper, not the test that called it; the caller goes on with its
    // next row. The row is put in the message because several rows are checked through the same
    // lines.
    ASSERT_TRUE(b.isValid()) << row.toStdString();
    const QList<double> starts = fieldStarts(box, b);
    // The counts must agree before the loop, which indexes both lists with the same k.
    ASSERT_EQ(starts.size(), twips.size()) << row.toStdString();
    // There are 1440 twips and 96 pixels to the inch, so twips / 15 gives pixels: 720 twips are 48
    // pixels. Half a pixel of tolerance takes up rounding in the layout but is far less than one
    // tab stop.
    for (qsizetype k = 0; k < twips.size(); ++k)
        EXPECT_NEAR(starts[k], twips[k] / 15.0, 0.5) << row.toStdString() << " field " << k;
}

// Load table captions at 10 pt (120 twips a character, stops every 720):
// characteristic loads N 3600, Hx 5040, Hy 6480, Mx 7920, My 9360; design
// collectives N 1440, Hx 2880, Hy 4320, Mx 5760, My 7200. One tab fewer
// after a value of 100 or more, two after a smaller one (-150,00 too), so a
// six-character value below 100 sets the rest of the row a stop late. A
// second one would put the next cell on the following caption: that cell
// takes one tab.
TEST(ResultReport, LoadTableTabsFollowTheSignedValue)
{
    // One row of a load table. The flag picks the table, kind is the 1-based index into the load
    // arrays, and the five numbers are the cells from left to right. The row spells out the
    // expected tabs.
    struct Case {
        bool characteristic;
        int kind;
        double N, Hx, Hy, Mx, My;
        const char* row;
    };
    // Field starts [twips] in the comments.
    const Case cases[] = {
        {true, 1, 150, 0, 0, 0, 0,
         "ständige Lasten\t\t\t150,00\t0,00\t\t0,00\t\t0,00\t\t0,00"}, // 0, 3600, 5040, 6480, 7920, 9360
        {true, 1, -150, 0, 0, 0, 0,
         "ständige Lasten\t\t\t-150,00\t\t0,00\t\t0,00\t\t0,00\t\t0,00"}, // 0, 3600, 5760, 7200, 8640, 10080
        {true, 1, 99.994, 0, 0, 0, 0,
         "ständige Lasten\t\t\t99,99\t\t0,00\t\t0,00\t\t0,00\t\t0,00"}, // 0, 3600, 5040, 6480, 7920, 9360
        // Hy ends on 7920, two tabs would set Mx on 9360, My's caption.
        {true, 1, 500, -12.5, -15, -25, 10,
         "ständige Lasten\t\t\t500,00\t-12,50\t\t-15,00\t-25,00\t\t10,00"}, // 0, 3600, 5040, 7200, 8640, 10800
        // The two long values need not stand side by side.
        {true, 2, -15, 5, -20, 3, 1,
         "Schnee\t\t\t\t-15,00\t\t5,00\t\t-20,00\t3,00\t\t1,00"}, // 0, 3600, 5760, 7200, 8640, 10080
        // Hy ends on 5760, two tabs would set Mx on 7200, My's caption.
        {false, 1, 850, -25, -18, 40, -60,
         "1\t\t850,00\t-25,00\t\t-18,00\t40,00\t\t-60,00"}, // 0, 1440, 2880, 5040, 6480, 7920
    };
    // Tracing two rows: "ständige Lasten" is 15 characters or 1800 twips, and three tabs lead to
    // 3600. "150,00" ends on 4320, itself a stop, so one tab reaches 5040. "-150,00" ends on 4440
    // and its two tabs lead to 5760. The sign decides, not the magnitude: -150 is below 100.
    // 99.994 is printed as 99,99 and also takes two tabs.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // A new report for each case, so that loads of the case before cannot appear in this one's
        // row.
        Report r;
        Model& m = r.st.model;
        // This switch selects which of the two load tables the report writes, and so which group
        // of model arrays has to be filled below.
        m.GenerateCombinations = c.characteristic;
        if (c.characteristic) {
            m.CharLoadN[c.kind] = c.N;
            m.CharLoadHx[c.kind] = c.Hx;
            m.CharLoadHy[c.kind] = c.Hy;
            m.CharLoadMx[c.kind] = c.Mx;
            m.CharLoadMy[c.kind] = c.My;
        } else {
            // Collectives count from 1. All but the one under test are marked empty, since an
            // empty collective gets no row; the one left keeps its own number as the first cell.
            for (int k = 1; k <= EditedCollectives; ++k)
                r.st.analysis.CaseEmpty[k] = k != c.kind;
            m.CollectiveN[c.kind] = c.N;
            m.CollectiveHx[c.kind] = c.Hx;
            m.CollectiveHy[c.kind] = c.Hy;
            m.CollectiveMx[c.kind] = c.Mx;
            m.CollectiveMy[c.kind] = c.My;
        }
        // The rows are narrow literals with umlauts, so they have to be read as UTF-8 before the
        // comparison.
        const QString row = QString::fromUtf8(c.row);
        // The newlines on both sides make this a match of the complete line. Without them a row
        // with a surplus tab at its end, or with text in front, would pass as well.
        EXPECT_TRUE(r.build().contains(QStringLiteral("\n") + row + QStringLiteral("\n")));
    }
}

// The impact rows take two tabs after a value below 100: Hx -12,00 at 5040
// sets the "----" of Hy at 7200 and My at 10080; Hy and Mx -12,00 stand at
// 6480 and 8640.
TEST(ResultReport, ImpactRowsTabsFollowTheSignedValue)
{
    Report r;
    Model& m = r.st.model;
    m.GenerateCombinations = true;
    // The impact rows are expected for this socket kind together with loads under index 8 and 9.
    // Index 8 fills the x row, which has cells for Hx and My; index 9 fills the y row with Hy and
    // Mx. The cells that do not belong to a direction show "----" rather than a zero.
    m.SocketKind = 2;
    m.CharLoadHx[8] = -12;
    m.CharLoadMy[8] = 30;
    m.CharLoadHy[9] = -12;
    m.CharLoadMx[9] = -12;
    const QString x = QStringLiteral("Anprall x-Richtung\t\t----\t\t-12,00\t\t----\t\t----\t\t30,00");
    const QString y = QStringLiteral("Anprall y-Richtung\t\t----\t\t----\t\t-12,00\t\t-12,00\t\t----");
    const QString t = r.build();
    // Both rows are searched as one string, so the y row has to follow the x row directly. Tracing
    // x: 18 characters end on 2160, two tabs lead to 3600, "----" ends on 4080 and two more tabs
    // lead to 5040, where -12,00 starts.
    EXPECT_TRUE(t.contains(x + QStringLiteral("\n") + y + QStringLiteral("\n"))) << t.toStdString();
}

TEST(ResultReport, DesignCollectivesLeaveGapsForEmptyOnes)
{
    Report r;
    r.st.model.GenerateCombinations = false;
    // Collectives 1 and 3 stay in use with 2 empty between them. The rows must keep the numbers 1
    // and 3 and stand directly under each other, so the gap shows in the numbering and not as a
    // blank line.
    for (int k = 1; k <= EditedCollectives; ++k)
        r.st.analysis.CaseEmpty[k] = k != 1 && k != 3;
    r.st.model.CollectiveN[3] = 250;
    r.st.model.CollectiveSurcharge[3] = 10;
    r.st.model.CollectiveSoilHeight[3] = 120;
    r.st.model.CollectiveSoilUnitWeight[3] = 18;
    const QString t = r.build();
    EXPECT_TRUE(t.contains(QStringLiteral(
        "My [kNm]\n1\t\t500,00\t0,00\t\t0,00\t\t0,00\t\t0,00\n3\t\t250,00\t0,00\t\t0,00\t\t0,00\t\t0,00\n\n")));
    // Two tabs follow the number in both collective tables, so this one check rules out a row for
    // collective 2 in either of them.
    EXPECT_FALSE(t.contains(QStringLiteral("\n2\t\t")));
    // A height of 100 or more takes four tabs: "120" at 4320 twips ends at
    // 4680, the unit weight stands at 7200, inside its caption (6480-8760).
    EXPECT_TRUE(t.contains(QStringLiteral("\n3\t\t10,00\t\t\t\t120\t\t\t\t18,00\n")));

    // With characteristic loads the height stands at 2160 and the unit weight
    // at 5040, inside its caption (4320-6600).
    Report g;
    // In this mode the row of soil values starts with the surcharge itself, without a collective
    // number. "5,00" ends on 480 and three tabs lead to 2160; "120" ends on 2520 and four tabs
    // lead to 5040. With the number in front every field would stand further right.
    g.st.model.GenerateCombinations = true;
    g.st.analysis.CaseEmpty[1] = false;
    g.st.model.CollectiveSurcharge[1] = 5;
    g.st.model.CollectiveSoilHeight[1] = 120;
    g.st.model.CollectiveSoilUnitWeight[1] = 19;
    EXPECT_TRUE(g.build().contains(QStringLiteral("\n5,00\t\t\t120\t\t\t\t19,00\n")));
}

TEST(ResultReport, InadmissibleGapingJointLeavesOnlyTheNoDesignChapter)
{
    Report r;
    r.st.analysis.ImpermissibleGapingJoint = true;
    // Remark lines count from 1, so the entry at index 0 is a filler and the line count of 1 means
    // the entry at index 1. The remark is set here to show that it is dropped together with the
    // design chapters.
    r.st.model.RemarkLines = {QString(), QStringLiteral("Bemerkung eins")};
    r.st.model.RemarkLineCount = 1;
    const QString t = r.build();
    // endsWith rather than contains: nothing may follow the note, neither a further chapter nor
    // the remark.
    EXPECT_TRUE(
        t.endsWith(QStringLiteral("Bemessung:\n----------\nBei allen Lastfallkollektiven entsteht eine unzulässige "
                                  "klaffende Fuge !\nEs konnte keine Bemessung durchgeführt werden !\n\n\n\n")));
    EXPECT_FALSE(t.contains(QStringLiteral("Bemessung für Biegung:")));
    EXPECT_FALSE(t.contains(QStringLiteral("Durchstanznachweis:")));
    EXPECT_FALSE(t.contains(QStringLiteral("Bemerkung eins")));
    EXPECT_TRUE(r.bold(QStringLiteral("Es konnte keine Bemessung durchgeführt werden !")));
    EXPECT_TRUE(r.bold(QStringLiteral("Bei allen Lastfallkollektiven entsteht")));

    // The same report with only the flag taken back. The design chapter and the remark now appear,
    // which shows that their absence above came from the flag and not from missing data.
    r.st.analysis.ImpermissibleGapingJoint = false;
    const QString designed = r.build();
    EXPECT_TRUE(designed.contains(QStringLiteral("Bemessung für Biegung:\n----------------------\n")));
    EXPECT_TRUE(designed.contains(QStringLiteral("\n\nBemerkung eins\n\n\n\n")));
}

TEST(ResultReport, BendingDesignImpossibleSaysSoInTheBendingChapter)
{
    Report r;
    // With both directions marked, one note without a direction stands for the two. If only one is
    // marked, the note names it, as the next test shows.
    r.st.analysis.BendingDesign.x = r.st.analysis.BendingDesign.y = true;
    const QString t = r.build();
    const int chapter = int(t.indexOf(QStringLiteral("Bemessung für Biegung / erf. Längsbewehrung:")));
    const int note = int(t.indexOf(QStringLiteral("Biegebemessung nicht möglich (Druckzone zu klein)")));
    // indexOf gives -1 for a text that is not there, so the chapter is asserted first. After that
    // a missing note fails the next check, and a missing punching chapter fails the one after it,
    // since no position is below -1.
    ASSERT_GE(chapter, 0);
    EXPECT_GT(note, chapter);
    EXPECT_LT(note, t.indexOf(QStringLiteral("Durchstanznachweis:")));
    // In place of the areas, not after them.
    EXPECT_FALSE(t.contains(QStringLiteral("erf.Asx,unten")));
    EXPECT_FALSE(t.contains(QStringLiteral("erf.Asy,unten")));
}

// Only the bars along x cannot be designed (hand values in the fixture).
TEST(ResultReport, OnlyTheUndesignableDirectionGivesWayToTheNote)
{
    const QString note
        = QStringLiteral("Biegebemessung x-Richtung nicht möglich (Druckzone zu klein) --> Fundamentdicke vergrößern!");
    Report r;
    // Distribution 2 prints one total for each direction, distribution 1 a table of strips. The
    // note has to replace the x part in both layouts while the y part keeps its areas.
    r.st.model.RebarDistribution = 2;
    footingUndesignableAlongX(r.st.model, r.st.analysis);
    QString t = r.build();
    EXPECT_TRUE(t.contains(note + QStringLiteral("\n\nerf.Asy,unten = 14,6 cm²\nerf.Asy,oben = 0,0 cm²\n")))
        << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("erf.Asx")));
    EXPECT_FALSE(t.contains(QStringLiteral("Biegebemessung nicht möglich")));
    EXPECT_TRUE(r.bold(note));

    // Strips after Heft 240, r = 40 / 400 <= 0.2: strip 1 0.07 * 14.60 = 1.0, strip 4 0.19 * 14.60 = 2.8
    r.st.model.RebarDistribution = 1;
    // The analysis is reset before the fixture fills it again, so that the second layout is judged
    // on fresh results and nothing carried over from the first pass can show up.
    r.st.analysis = {};
    footingUndesignableAlongX(r.st.model, r.st.analysis);
    t = r.build();
    const int n = int(t.indexOf(note + QStringLiteral("\n")));
    const int y = int(t.indexOf(QStringLiteral("y-Richtung\terf.Asy,u [cm²]")));
    // The position of the note is asserted before it is compared. If the note were missing, n
    // would be -1 and the check that the y table follows it would pass for any position of the
    // table.
    ASSERT_GE(n, 0) << t.toStdString();
    EXPECT_GT(y, n);
    EXPECT_FALSE(t.contains(QStringLiteral("x-Richtung\terf.Asx")));
    EXPECT_TRUE(t.contains(QStringLiteral("by/8\t\t1,0\t\t\t0,0\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("by/8\t\t2,8\t\t\t0,0\n")));
}

// A top section of a lifted part that cannot be designed says so in its own
// line and leaves the bottom areas alone.
TEST(ResultReport, AnUndesignableUpliftSectionShowsItsNote)
{
    // This test works on the design routine and the text function directly, without a box. The
    // eccentricity lies only along x and combination 1 has a gaping joint, which brings the uplift
    // design of that direction into play.
    Model m;
    AnalysisResults a;
    a.CombinationCount = 1;
    a.GapingJoint[1] = true;
    a.CombinationEccentricityX[1] = 0.5;
    // Empty design tables make the section impossible to design, which is why the note gives
    // missing tables as its reason and not a compression zone that is too small. The result goes
    // into UpliftDesign; BendingDesign has to stay untouched, or the bottom areas would give way
    // to a note as well.
    DesignUpliftReinforcement(m, common::DesignTables{}, a);
    EXPECT_TRUE(a.UpliftDesign.x);
    EXPECT_FALSE(a.BendingDesign.any());
    EXPECT_EQ(upliftBendingText(true, a),
              QStringLiteral("erf.As,x,oben: Biegebemessung x-Richtung nicht möglich (Bemessungstabellen fehlen)!"));

    // Once the marks are cleared, the same call returns the area line again, so the note hangs on
    // the marks alone and not on the combination data still present.
    a.UpliftDesign = {};
    EXPECT_TRUE(upliftBendingText(true, a).startsWith(QStringLiteral("erf.As,x,oben = 0,0 cm²")));
}

TEST(ResultReport, BetaLines)
{
    struct Case {
        double beta;
        bool noelting;
        const char* text;
    };
    // The column position is chosen by the unrounded beta. 1.0500001 prints as 1,05 just like the
    // first case but no longer equals it, so it falls to the corner column text. With the second
    // member set, the value does not matter for the choice and the line names the method after
    // Nölting.
    for (const Case c : {Case{1.05, false, "Bemessung als Innenstütze, d.h. beta = 1,05 (unverschiebliches System)"},
                         Case{1.4, false, "Bemessung als Randstütze, d.h. beta = 1,40 (unverschiebliches System)"},
                         Case{1.5, false, "Bemessung als Eckstütze, d.h. beta = 1,50 (unverschiebliches System)"},
                         Case{1.0500001, false, "Bemessung als Eckstütze, d.h. beta = 1,05 (unverschiebliches System)"},
                         Case{1.27, true, "Bemessung als verschiebliches System nach NÖLTING, beta = 1,27"}})
        EXPECT_EQ(betaLine(c.beta, c.noelting), QString::fromUtf8(c.text)) << c.beta;
}

TEST(ResultReport, PunchingNumbersInPerCentAndThePerimeterVariant)
{
    Report r;
    Model& m = r.st.model;
    PunchingResults& p = r.st.design.punching;
    // With both switches off, compact footings are designed after DIN 1045-1, and the report says
    // so in a line of its own. Other settings would change that line and fail the last text check
    // of this test.
    m.PunchingAlwaysHeft525 = false;
    m.PunchingCompactOnly = false;
    // This outcome puts the critical perimeter at 1,00 x dm, so the line reads 0,400 m for dm =
    // 0.4, while the 1.5-fold distance of 0,600 m is still shown above it for the comparison with
    // the edge distances.
    p.classification.outcome = PunchingOutcome::CheckOneDm;
    p.classification.compact = true;
    p.checked = true;
    p.dm = 0.4f;
    p.check.beta = 1.05;
    // The ratios are stored as plain fractions and printed in per cent: 0.0025 becomes 0,250 % and
    // 0.004 becomes 0,400 %.
    p.check.rhoLX = 0.0025;
    p.check.rhoLY = 0.004;
    const QString t = r.build();
    EXPECT_TRUE(t.contains(QStringLiteral("dm = 0,400 m (mittlere stat. Höhe) \n1.5 x dm = 0,600 m (Abstand kritischer "
                                          "Rundschnitt) \nAlle Randabstände sind kleiner als 1.5 x dm --> gedrungenes "
                                          "Fundament!\nKritischer Rundschnitt im Abstand von 1,00 x dm = 0,400 m vom "
                                          "Stützenrand:\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("Bemessung als Innenstütze, d.h. beta = 1,05 (unverschiebliches System)\n")));
    EXPECT_TRUE(t.contains(QStringLiteral(" kN (Ved,cal = Ved - A,crit x SigmaBm)\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("rho,l,x = 0,250 % (Bewehrungsgehalt x - Richtung)\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("rho,l,y = 0,400 % (Bewehrungsgehalt y - Richtung)\n")));
    EXPECT_TRUE(
        t.contains(QStringLiteral("-gedrungene Fundamente werden nach DIN 1045-1 bemessen (nicht Heft 525 DAfStb)\n")));
    // reinforcementRequired was left at its default, so the verdict is the one without punching
    // reinforcement, and it stands in bold.
    EXPECT_TRUE(r.bold(QStringLiteral("==> vRd,ct >= ved,crit ==> keine Durchstanzbewehrung erforderlich !")));
}

// The caption row keeps its two tabs after "ai [m]" and "ui [m]": at 8 pt
// (96 twips a character, stops every 720) its captions stand at 0, 720,
// 2160, 3600, 5040 and 6480 twips. A row takes two tabs before ai and
// before a value after one below 100, one after a value of 100 or more; a
// shear flow and an area of 100 or more side by side would leave min.As at
// 5760, under "erf.As [cm²]", so it takes one tab more.
TEST(ResultReport, PunchingRowsStandUnderTheirHeadings)
{
    Report r;
    Model& m = r.st.model;
    PunchingResults& p = r.st.design.punching;
    m.PunchingAlwaysHeft525 = false;
    m.PunchingCompactOnly = false;
    p.classification.outcome = PunchingOutcome::CheckOneAndHalfDm;
    p.checked = true;
    p.dm = 0.5f;
    // Unlike the test before, the flag is set, so the report writes the table of rows. rowCount
    // limits how many are printed, and they count from 1.
    p.check.reinforcementRequired = true;
    p.check.rowCount = 4;
    // The values are not in the order of the printed columns. After the leading 0 come ai, ui,
    // erf.As, min.As and, last, ved,i, which the report prints as the fourth cell: 123.456 stands
    // before 2,50 and 1,00.
    p.check.rows[1] = {0, 0.25, 3.142, 2.5, 1.0, 123.456};
    p.check.rows[2] = {0, 0.625, 12.345, 12.5, 10.25, 12.345};
    p.check.rows[3] = {0, 1.0, 6.283, 0.75, 0.5, 1.234};
    p.check.rows[4] = {0, 1.5, 9.425, 123.45, 2.0, 234.567};
    const QString t = r.build();
    const QString header = QStringLiteral("Schnitt\tai [m]\t\tui [m]\t\tved,i [kN/m]\terf.As [cm²]\tmin.As [cm²]\n");
    EXPECT_TRUE(t.contains(QStringLiteral("\n") + header)) << t.toStdString();
    // Field starts are a result of the layout, so the box gets a size, is shown, and the pending
    // events are processed before anything is measured. The large width keeps the rows on one
    // line; a wrapped row would give starts of a second line.
    r.box.resize(1600, 400);
    r.box.show();
    QApplication::processEvents();
    QTextBlock b = r.box.document()->begin();
    while (b.isValid() && !b.text().startsWith(QStringLiteral("Schnitt\t")))
        b = b.next();
    ASSERT_TRUE(b.isValid());
    // The captions are measured apart from the rows because they follow other tab rules. Six
    // starts are asserted first, as the loop below indexes them.
    const QList<double> heads = fieldStarts(r.box, b);
    ASSERT_EQ(heads.size(), 6);
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(heads[k], QList<int>({0, 720, 2160, 3600, 5040, 6480})[k] / 15, 0.5) << k;
    struct Row {
        const char* text;
        QList<int> starts;
    };
    // Row 4 shows the extra tab: "234,567" starts at 4320 and ends on 4992, so one tab reaches
    // 5040. "123,45" ends there on 5616, one tab would stop at 5760, and the second one leads to
    // 6480 under min.As. In row 2 "12,345" ends on 4896 and its two tabs lead to 5760.
    for (const Row& row : {Row{"1\t\t0,250\t\t3,142\t\t123,456\t2,50\t\t1,00", {0, 1440, 2880, 4320, 5040, 6480}},
                           Row{"2\t\t0,625\t\t12,345\t\t12,345\t\t12,50\t\t10,25", {0, 1440, 2880, 4320, 5760, 7200}},
                           Row{"3\t\t1,000\t\t6,283\t\t1,234\t\t0,75\t\t0,50", {0, 1440, 2880, 4320, 5760, 7200}},
                           Row{"4\t\t1,500\t\t9,425\t\t234,567\t123,45\t\t2,00", {0, 1440, 2880, 4320, 5040, 6480}}}) {
        const QString text = QString::fromUtf8(row.text);
        EXPECT_TRUE(t.contains(QStringLiteral("\n") + text + QStringLiteral("\n"))) << row.text;
        expectFieldStarts(r.box, text, row.starts);
    }
}

// Rows that could not be placed: the note stands in place of the rows table.
// A footing width of 0 forms no ratio: the view's cells say so and the
// remark follows the flags; a width below 0 forms the ratios.
TEST(ResultReport, GapingRowsWithoutAWidth)
{
    // The width is in cm and the eccentricity in m: 0.3 / -2 = -0.15, squared 0,0225, so the sign
    // of the width drops out and the ratio is printed. With 0 there is nothing to divide by, and
    // the cell carries its text instead.
    for (const double width : {0.0, -200.0}) {
        SCOPED_TRACE(width);
        Report r;
        r.st.model.FootingWidthX = width;
        AnalysisResults& a = r.st.analysis;
        a.CombinationCount = 2;
        a.CombinationActive[1] = a.CombinationActive[2] = true;
        a.CombinationEccentricityX[1] = 0.3;
        // Set by hand and without an eccentricity for combination 2, so the remark can only come
        // from this flag. It has to appear for both widths.
        a.GapingJointInadmissibleTotal[2] = true;
        const QString t = r.build();
        EXPECT_FALSE(t.contains(QStringLiteral("kein Nachweis möglich")));
        EXPECT_TRUE(t.contains(QStringLiteral("unzul.klaff.Fuge!")));
        EXPECT_EQ(t.contains(QStringLiteral("nicht möglich")), width == 0);
        EXPECT_EQ(t.contains(QStringLiteral("0,0225")), width != 0);
    }
}

TEST(ResultReport, RowsWithoutSpacingShowTheNoteInPlaceOfTheRows)
{
    Report r;
    Model& m = r.st.model;
    PunchingResults& p = r.st.design.punching;
    m.PunchingAlwaysHeft525 = false;
    m.PunchingCompactOnly = false;
    p.classification.outcome = PunchingOutcome::CheckOneAndHalfDm;
    p.checked = true;
    p.dm = 0.5f;
    p.check.reinforcementRequired = true;
    // The row count and one filled row are set as well, so the table is missing because of this
    // flag and not for want of rows.
    p.check.rowSpacingMissing = true;
    p.check.rowCount = 1;
    p.check.rows[1] = {0, 0.25, 3.142, 2.5, 1.0, 123.456};
    const QString t = r.build();
    EXPECT_TRUE(r.bold(QStringLiteral("==> vRd,ct < ved,crit ==> Durchstanzbewehrung nicht bemessbar (Abstand der "
                                      "Bügelreihen nicht größer 0) !!!")))
        << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("Schnitt\tai [m]")));
    // The usual line that asks for punching reinforcement must give way to the note too, or the
    // report would carry two verdicts on the same check.
    EXPECT_FALSE(t.contains(QStringLiteral("Durchstanzbewehrung erforderlich!")));
    EXPECT_FALSE(t.contains(QStringLiteral("Erhöhung Längsbewehrung wg. Durchstanzen:")));
    // Raised longitudinal steel does not rest on the rows: it stands.
    p.check.longitudinalRaised = true;
    EXPECT_TRUE(r.build().contains(QStringLiteral("Erhöhung Längsbewehrung wg. Durchstanzen:")));
}

TEST(ResultReport, CutOffFootingShowsTheShearSections)
{
    Report r;
    PunchingResults& p = r.st.design.punching;
    p.classification.outcome = PunchingOutcome::ReplacedByShear;
    p.shearSectionActive = {false, true, false, true, true};
    r.st.design.shear.maxVed[1] = 123.456;
    r.st.design.shear.maxAsv[1] = 4.5;
    // An exceeded VRd,max replaces the force and the steel area of section III, as no area can be
    // given for it.
    r.st.design.shear.vRdmaxExceeded[3] = true;
    // A shear force for the inactive section II. It must not appear in the text: the line of an
    // inactive section ignores the values stored for it.
    r.st.design.shear.maxVed[2] = 99;
    const QString t = r.build();
    EXPECT_TRUE(t.contains(QStringLiteral("--> Querkraftbemessung jeweils im Abstand d vom Stützenrand\n")));
    EXPECT_TRUE(
        t.contains(QStringLiteral("Schnitt I-I: Ved = 123,46 kN --> erf.as,v = 4,50 cm²/m\n"
                                  "Schnitt II-II: Fundamentüberstand < d --> keine Querkraftbewehrung erforderlich!\n"
                                  "Schnitt III-III: VRd,max überschritten, Bemessung nicht möglich!!!\n")));
}

TEST(ResultReport, SoilPressureRowsMarkWhatFails)
{
    Report r;
    AnalysisResults& a = r.st.analysis;
    r.st.model.AllowableSoilPressure = 250;
    a.CombinationCount = 2;
    a.CombinationActive[1] = a.CombinationActive[2] = true;
    // The corners count from 1 behind a filler, and the row prints them in this order before the
    // largest one.
    a.SoilPressureCorners[1] = {0, 100, 50, 40, 30};
    a.MaxCornerPressure[1] = 100;
    // Equal to the allowable 250, and the check is passed: the limit itself is still admissible.
    // Combination 2 with 260 exceeds it and fails, although its corner pressures are all zero, so
    // the verdict rests on the effective pressure.
    a.EffectiveSoilPressure[1] = 250;
    a.EffectiveSoilPressure[2] = 260;
    const QString t = r.build();
    EXPECT_TRUE(
        t.contains(QStringLiteral("\n1\t100,000\t50,000\t40,000\t30,000\t100,000\t\t250,000\t\tNachweis erfüllt\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("\n2\t0,000\t0,000\t0,000\t0,000\t0,000\t\t260,000\t\tPressung zu groß!\n")));
    EXPECT_TRUE(r.bold(QStringLiteral("Pressung zu groß!")));
    EXPECT_FALSE(r.bold(QStringLiteral("Nachweis erfüllt")));
}

TEST(ResultReport, EccentricityMarksItsOwnRatiosAndTheAnalysisRemark)
{
    // bx = by = 2 m: q = (ex / 2)^2. ex 0.667 m -> 0.11122 (bold), 0.6666 m -> 0.11109 (regular).
    Report r;
    AnalysisResults& a = r.st.analysis;
    a.CombinationCount = 3;
    a.CombinationActive[1] = a.CombinationActive[2] = a.CombinationActive[3] = true;
    // Both values print as 66,7 cm, yet 1/9 = 0.1111 lies between their ratios, so only the first
    // one is bold. The mark therefore has to come from the unrounded ratio and not from the
    // printed eccentricity.
    a.CombinationEccentricityX[1] = 0.667;
    a.CombinationEccentricityX[2] = 0.6666;
    a.CombinationEccentricityX[3] = 1.234;
    // Both directions add up: (1.234 / 2)² + (1.5 / 2)² = 0.3807 + 0.5625 = 0,9432. The negative
    // sign is kept in the eccentricity column as -150,0 and disappears in the square.
    a.CombinationEccentricityY[3] = -1.5;
    a.GapingJointInadmissibleTotal[3] = true;
    // The remark follows the flags of the analysis, not the ratio beside it. Combination 1 has the
    // larger ratio in bold but no flag and reads "keine klaff.Fuge", while combination 2 is below
    // it and has the flag.
    a.GapingJoint[2] = true;
    const QString t = r.build();
    EXPECT_TRUE(t.contains(QStringLiteral("\n1\t66,7\t0,0\t0,1112\t\t\t0,0000\t\t\tkeine klaff.Fuge\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("\n2\t66,7\t0,0\t0,1111\t\t\t0,0000\t\t\tzul.klaff.Fuge\n")));
    // 8 pt on stops every 720 twips, 96 twips a character: the captions stand at
    // 720, 1440, 2160, 4320 and 6480 twips (and at 3600, 5040, 6480 behind
    // "max. Sigma" and "Sigma DIN").
    EXPECT_TRUE(t.contains(QStringLiteral("\n3\t123,4\t-150,0\t0,9432\t\t\t0,0000\t\t\tunzul.klaff.Fuge!\n")));
    EXPECT_TRUE(r.bold(QStringLiteral("0,1112")));
    EXPECT_FALSE(r.bold(QStringLiteral("0,1111")));
    EXPECT_TRUE(r.bold(QStringLiteral("unzul.klaff.Fuge!")));
}

TEST(ResultReport, SlidingRowsFailBelowTheirEditionsLimit)
{
    struct Case {
        int edition;
        double eta;
        bool fails;
    };
    // Each edition is tested at its limit and just below it: 1.5 for edition 1, 1.0 for edition 2.
    // Reaching the limit is a pass, and the three exclamation marks come only below it.
    for (const Case c : {Case{1, 1.5, false}, Case{1, 1.499, true}, Case{2, 1.0, false}, Case{2, 0.999, true}}) {
        Report r;
        r.st.model.Din1054Edition = std::int16_t(c.edition);
        AnalysisResults& a = r.st.analysis;
        a.CombinationCount = 1;
        a.CombinationActive[1] = true;
        a.SlidingSafety[1] = c.eta;
        const QString t = r.build();
        // The expected number goes through the program's own formatter, so the test is about the
        // mark and not about the notation. The newline directly after the number in the passing
        // case makes sure that no mark follows it.
        const QString row = QStringLiteral("eta [-]\n1\t\t") + platform::formatNumber(c.eta, "0.000")
            + (c.fails ? QStringLiteral(" !!!\n") : QStringLiteral("\n"));
        EXPECT_TRUE(t.contains(row)) << c.edition << " " << c.eta;
    }
}

TEST(ResultReport, StabilityAndBuoyancyVerdicts)
{
    Report r;
    Model& m = r.st.model;
    AnalysisResults& a = r.st.analysis;
    m.GroundwaterAboveBase = false;
    // Exactly the limit of 1.00, which still counts as fulfilled. The two loads in brackets are
    // the pair this safety belongs to.
    a.MinLiftOffSafety = 1.0;
    a.GoverningStabilisingLoad = 120;
    a.GoverningDestabilisingLoad = 80.5;
    QString t = r.build();
    EXPECT_TRUE(t.contains(QStringLiteral("G,sub = 1,10 [-] (bzw. 1,00 bei außergew. LFK)\n")));
    EXPECT_TRUE(
        t.contains(QStringLiteral("min.eta = 1,00 >= 1.00 --> Nachweis erbracht  (min.Fd,belastend = 120,00 kN / "
                                  "max.Fd,entlastend = 80,50 kN)\n\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("Wasserkote liegt unter UK Fundament --> kein Auftrieb!")));

    // NothingActsUpward stands in place of a safety when there is no lifting load. The report has
    // to recognise it and write a sentence, not print it as a number.
    a.MinLiftOffSafety = NothingActsUpward;
    m.GroundwaterAboveBase = true;
    m.Din1054Edition = 1;
    a.BuoyancyForce = 12.5;
    // Exactly the limit of 1,10 that is shown for edition 1, and again a pass.
    a.BuoyancyMinEta = 1.10;
    t = r.build();
    EXPECT_TRUE(t.contains(
        QStringLiteral("Es sind keine resultierenden, abhebenden Lasten vorhanden --> Nachweis kann entfallen!")));
    EXPECT_TRUE(t.contains(QStringLiteral("F,Auftrieb = -12,500 kN\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("min.eta = 1,10 >= 1,10 --> ausreichend\n\n")));
    EXPECT_TRUE(r.bold(QStringLiteral("min.eta = 1,10 >= 1,10 --> ausreichend")));

    // Edition 2 prints the design value of the uplift force: 12.5 * 1.05 = 13.125, shown as
    // negative. The force itself is still the one set for the build before, as the state carries
    // over between the builds of this test.
    m.Din1054Edition = 2;
    m.GammaGDst = 1.05;
    a.BuoyancyMinEta = NothingActsUpward;
    t = r.build();
    EXPECT_TRUE(t.contains(QStringLiteral("A,d = -13,125 kN (Auftriebskraft)\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("Es sind keine abhebenden Lasten vorhanden --> Nachweis entfällt!")));
}

TEST(ResultReport, CombinationListWithTheSnowSetAndImpactInY)
{
    Report r;
    Model& m = r.st.model;
    AnalysisResults& a = r.st.analysis;
    m.GenerateCombinations = true;
    m.SnowAccidental = true;
    m.SocketKind = 2;
    m.CharLoadHy[9] = 30;
    a.CombinationCount = 68;
    // Only active combinations are listed. The gaps from 2 to 11 and from 13 to 40 leave no lines,
    // but the numbers stay those of the combinations, so the list can be read against the other
    // tables.
    a.CombinationActive[1] = a.CombinationActive[12] = a.CombinationActive[43] = true;
    a.CombinationNames[1] = QStringLiteral("1,35*G");
    a.CombinationNames[12] = QStringLiteral("1,00*G + 2,30*S + 0,50*Q (außergew.LFK)");
    // The two impact cases get a "+ " before their name. Combination 42 has no name on purpose:
    // its line then ends after the sign but is still written.
    a.CombinationActive[41] = a.CombinationActive[42] = a.ImpactCase[41] = a.ImpactCase[42] = true;
    a.CombinationNames[41] = QStringLiteral("1,00*G + Anprall,y (nur für Köcherbemessung)");
    // The combinations with accompanying snow begin here, directly behind the impact cases. Number
    // 43 is listed without the "+ ", and 44, which is inactive, does not appear though it is
    // within the count.
    a.FirstAccompanyingSnow = 43;
    a.CombinationNames[43] = QStringLiteral("1,00*G + 1,50*W+x + 1,50*0,50*S");
    const QString t = r.build();
    EXPECT_TRUE(t.contains(QStringLiteral("LFK1: 1,35*G\nLFK12: 1,00*G + 2,30*S + 0,50*Q (außergew.LFK)\n"
                                          "LFK41: + 1,00*G + Anprall,y (nur für Köcherbemessung)\nLFK42: + \n"
                                          "LFK43: 1,00*G + 1,50*W+x + 1,50*0,50*S\n")));
    EXPECT_FALSE(t.contains(QStringLiteral("LFK44")));
}

TEST(ResultReport, SocketChapterForASmoothBlockAfterCheng)
{
    Report r;
    Model& m = r.st.model;
    m.SocketKind = 3;
    m.ProfiledSocketWalls = false;
    m.SocketDesignMethod = 3;
    SocketResults& s = r.st.design.socket;
    // Index 1 is x and index 2 is y. One value is set in each direction and in different arrays,
    // so a mix-up of direction or of vertical and horizontal steel would show in the maxima below.
    s.maxVerticalAs[1] = 3.25;
    s.maxHorizontalAs2[2] = 1.5;
    const QString t = r.build();
    EXPECT_TRUE(t.contains(QStringLiteral("Köcherbemessung:\n---------------\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("Köcher mit glatter Köcherwandung!\nbo,x = ")));
    EXPECT_TRUE(t.contains(
        QStringLiteral("\nd1 = 6,0 cm\n\nDie Bemessung des Köchers erfolgt für glatte Köcher nach Cheng.\n\n")));
    // For the smooth socket the distance is printed as d1, and the line with ds must be gone.
    EXPECT_FALSE(t.contains(QStringLiteral("ds = ")));
    EXPECT_TRUE(t.contains(QStringLiteral("max.erf.As,v,x = 3,25 cm²\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("max.erf.As2,h,y = 1,50 cm²\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("Bemessung y-Richtung: (v=vertikal, h=horizontal)\n")));
}

// The footing's wording for a section the tables could not design, here for
// the socket section of one direction, in place of its maximum.
TEST(ResultReport, Heft411SocketSectionNotDesignableSaysSo)
{
    Report r;
    Model& m = r.st.model;
    m.SocketKind = 2;
    m.ProfiledSocketWalls = true;
    m.SocketDesignMethod = 1;
    m.SocketHeight = 100;
    AnalysisResults& a = r.st.analysis;
    a.SocketLoadCount = 1;
    a.CombinationActive[1] = true;
    SocketResults& s = r.st.design.socket;
    s.requiredSocketHeight = 50;
    // Both directions hold a maximum although y is marked as impossible. The x line has to show
    // its 3,60, while the y line must be left out in favour of the note.
    s.maxVerticalAs[1] = s.maxVerticalAs[2] = 3.6;
    s.verticalDesignImpossible[2] = true;
    QString t = r.build();
    const QString y = QStringLiteral("Biegebemessung Köcher y-Richtung nicht möglich (Druckzone zu klein) --> "
                                     "Köcherwanddicke vergrößern!");
    EXPECT_TRUE(t.contains(y + QLatin1Char('\n')));
    EXPECT_TRUE(r.bold(y));
    EXPECT_TRUE(t.contains(QStringLiteral("max.erf.As,v,x = 3,60 cm²\n")));
    EXPECT_FALSE(t.contains(QStringLiteral("max.erf.As,v,y = ")));
    EXPECT_FALSE(t.contains(QStringLiteral("Köcher x-Richtung nicht möglich")));

    // The direction stays marked and only the reason changes. The advice to enlarge the wall falls
    // away with it, since thicker walls do not help when the tables are missing.
    s.verticalDesignTablesMissing = true;
    t = r.build();
    EXPECT_TRUE(
        t.contains(QStringLiteral("Biegebemessung Köcher y-Richtung nicht möglich (Bemessungstabellen fehlen)!\n")));
}

// The row of a combination whose section could not be designed shows no
// steel area: 0.003 (80² - 40²) / 4 = 3,60 cm² is the minimum, not a result.
TEST(ResultReport, Heft411RowOfAnUndesignedSectionShowsNoSteel)
{
    Report r;
    Model& m = r.st.model;
    m.SocketKind = 2;
    m.ProfiledSocketWalls = true;
    m.SocketDesignMethod = 1;
    m.SocketHeight = 100;
    AnalysisResults& a = r.st.analysis;
    a.SocketLoadCount = 2;
    a.CombinationActive[1] = a.CombinationActive[2] = true;
    SocketResults& s = r.st.design.socket;
    s.requiredSocketHeight = 50;
    for (int c = 1; c <= 2; ++c)
        s.verticalAs[std::size_t(c)][1] = s.verticalAs[std::size_t(c)][2] = 3.6;
    // Two marks work together: this one for the whole direction writes the note under the y table,
    // the next one, indexed by combination and then direction, replaces the single cell of
    // combination 2.
    s.verticalDesignImpossible[2] = true;
    s.verticalDesignFailed[2][2] = true;
    const QString t = r.build();
    const QString xTable
        = QStringLiteral("Bemessung x-Richtung: (v=vertikal, h=horizontal, M=Moment für Bemessung As,v "
                         "inkl. 20% Erhöhung)\n");
    const QString yTable
        = QStringLiteral("Bemessung y-Richtung: (v=vertikal, h=horizontal, M=Moment für Bemessung As,v "
                         "inkl. 20% Erhöhung)\n");
    // One header serves both tables, with the direction filled in for %1. Each table is searched
    // together with its title and rows, so equal rows in the other table cannot satisfy the check.
    const QString header = QStringLiteral("LFK\tBh [kN]\tM [kNm]\terf.As,v,%1 [cm²]\terf.As,h,%1 [cm²]\n");
    // Combination 2 keeps its 3,60 along x; only the y cell of that row changes to the words, with
    // the same tabs after it.
    EXPECT_TRUE(t.contains(xTable + header.arg(QLatin1Char('x'))
                           + QStringLiteral("1\t0,00  \t0,00  \t3,60\t\t\t0,00\n"
                                            "2\t0,00  \t0,00  \t3,60\t\t\t0,00\n")));
    EXPECT_TRUE(t.contains(yTable + header.arg(QLatin1Char('y'))
                           + QStringLiteral("1\t0,00  \t0,00  \t3,60\t\t\t0,00\n"
                                            "2\t0,00  \t0,00  \tnicht möglich\t\t\t0,00\n"
                                            "Biegebemessung Köcher y-Richtung nicht möglich")));
}

// A column that cannot carry its loads stops the socket design: the view says
// so in place of the tables, whose zeros are no result.
TEST(ResultReport, OverloadedColumnShowsTheMessageInPlaceOfTheTables)
{
    // The message has to appear for both attached socket methods and for the block socket, which
    // reach the tables through different settings. The trace number joins the two: 21, 22 and 32.
    for (const auto& [kind, method] : {std::pair{2, 1}, std::pair{2, 2}, std::pair{3, 2}}) {
        SCOPED_TRACE(kind * 10 + method);
        Report r;
        Model& m = r.st.model;
        m.SocketKind = std::int16_t(kind);
        m.SocketDesignMethod = std::int16_t(method);
        m.ProfiledSocketWalls = true;
        m.AutoColumnRebar = true;
        AnalysisResults& a = r.st.analysis;
        a.SocketLoadCount = 1;
        a.CombinationActive[1] = true;
        // The flag is set by hand without running the column design, so there are no finished rows
        // and even the heading of the column table has to be absent. The next test covers the case
        // with rows before the stop.
        r.st.design.socket.columnOverloaded = true;
        const QString t = r.build();
        const QString message
            = QStringLiteral("Die Stütze kann die angegebenen Lasten nicht aufnehmen, es konnte keine "
                             "Bewehrung für den Köcher ermittelt werden! Bitte Stützenabmessung "
                             "vergrößern!");
        EXPECT_TRUE(t.contains(message + QStringLiteral("\n\n")));
        EXPECT_TRUE(r.bold(message));
        // The message belongs after the line saying that the column steel is found automatically,
        // as it reports the outcome of that step.
        EXPECT_LT(t.indexOf(QStringLiteral("wird automatisch ermittelt!")), t.indexOf(message));
        for (const char* absent :
             {"Bewehrung Stütze [cm²]", "T1 [kN]", "Bh [kN]", "max.erf.As", "erf.Köcherhöhe", "Prüfung Verankerungs"})
            EXPECT_FALSE(t.contains(QString::fromUtf8(absent))) << absent;
    }
}

// Column 30 x 30, ds 6, C30/37, column steel found by the design. Combination 1
// pulls 100 kN: 100 / 4 / 43,5 = 0,57 cm² a face, Zs = 25,00 kN each way.
// Combination 2 presses 2000 kN: NRd,c = 0,09 * 0,85 * 30 / 1,5 * 1000 = 1530 kN,
// (2000 - 1530) / 43,5 / 4 = 2,70 cm² a face, no tension. Combination 3 presses
// 5000 kN with 10 kNm: more than the section carries, the design stops there.
// Rows 1 and 2 stand in the column table, the message follows them.
TEST(ResultReport, OverloadedColumnKeepsTheRowsBeforeIt)
{
    for (const auto& [kind, method] : {std::pair{2, 1}, std::pair{2, 2}, std::pair{3, 2}}) {
        SCOPED_TRACE(kind * 10 + method);
        Report r;
        Model& m = r.st.model;
        m.SocketKind = std::int16_t(kind);
        m.SocketDesignMethod = std::int16_t(method);
        m.ProfiledSocketWalls = true;
        m.ColumnWidthX = m.ColumnWidthY = 30;
        m.SocketCoverDs = 6;
        m.ColumnConcreteClass = 5;
        m.AutoColumnRebar = true;
        AnalysisResults& a = r.st.analysis;
        a.SocketLoadCount = 3;
        for (int c = 1; c <= 3; ++c)
            a.CombinationActive[c] = true;
        // Tension is positive and compression negative in these loads; a changed sign would turn
        // the first two rows round.
        a.SocketLoadN[1] = 100;
        a.SocketLoadN[2] = -2000;
        a.SocketLoadN[3] = -5000;
        a.SocketLoadMy[3] = 10;
        // The real column design runs here, unlike in the test before, so the steel areas, the
        // tension forces and the point where it stops are its own results and not values put in by
        // hand.
        DesignSocketColumns(m, a, r.st.design.socket);
        // The text checks below mean something only if the design did stop, so the test ends here
        // if it went through.
        ASSERT_TRUE(r.st.design.socket.columnOverloaded);
        const QString t = r.build();
        const QString message
            = QStringLiteral("Die Stütze kann die angegebenen Lasten nicht aufnehmen, es konnte keine "
                             "Bewehrung für den Köcher ermittelt werden! Bitte Stützenabmessung "
                             "vergrößern!");
        EXPECT_TRUE(
            t.contains(QStringLiteral("Bewehrung Stütze [cm²] / Zugkräfte Zs [kN]: (D=Druck, Z=Zug)\n"
                                      "LFK\terf.As,1/2,D \terf.As,1/2,Z\terf.As,3/4,D\terf.As,3/4,Z\tZs,x   \tZs,y   \n"
                                      "1\t0,57\t\t\t0,57\t\t\t0,57\t\t\t0,57\t\t\t25,00  \t25,00\n"
                                      "2\t2,70\t\t\t0,00\t\t\t2,70\t\t\t0,00\t\t\t0,00  \t0,00\n"
                                      "\n")
                       + message + QStringLiteral("\n\n")));
        EXPECT_TRUE(r.bold(message));
        // Combination 3, the one that stops the design, gets no row. A row of zeros would look
        // like a result.
        EXPECT_FALSE(t.contains(QStringLiteral("\n3\t")));
        for (const char* absent : {"T1 [kN]", "Bh [kN]", "max.erf.As", "erf.Köcherhöhe", "Prüfung Verankerungs"})
            EXPECT_FALSE(t.contains(QString::fromUtf8(absent))) << absent;
    }
}

// Column 30 x 30, ds 6, C30/37, column steel found by the design, behind the
// 74 combinations of which 1 is in use and 2 carries no load. Combination 1
// pulls 100 kN: 100 / 4 / 43,5 = 0,57 cm² a face, Zs = 25,00 kN each way. The
// impact cases 75 and 76 are accidental: 75 pulls 100 kN, 100 / 4 / 50 =
// 0,50 cm² a face, Zs = 0,50 * 50 = 25,00 kN; 76 presses 2000 kN, NRd,c =
// 0,09 * 0,85 * 30 / 1,5 * 1000 = 1530 kN, (2000 - 1530) / 50 / 4 = 2,35 cm²,
// no tension.
void impactCasesBehindTheCombinations(Model& m, AnalysisResults& a)
{
    m.ColumnWidthX = m.ColumnWidthY = 30;
    m.SocketCoverDs = 6;
    m.ColumnConcreteClass = 5;
    m.AutoColumnRebar = true;
    // Two more socket loads than combinations: the loads 75 and 76 behind the regular ones belong
    // to the impact cases. A loop that ended at the combination count would miss both.
    a.CombinationCount = 74;
    a.SocketLoadCount = 76;
    a.CombinationActive[1] = a.CombinationActive[2] = true;
    // Combination 2 is active and yet empty, so it must not get a row. This separates the two
    // conditions; being active is not enough.
    a.CaseEmpty[2] = true;
    // All three marks are needed: in use, an impact case, and accidental. The last one brings the
    // higher steel stress of 50 instead of 43,5 kN/cm², which gives 0,50 and not 0,57 cm² for the
    // same pull of 100 kN.
    for (int c : {75, 76})
        a.CombinationActive[c] = a.ImpactCase[c] = a.CombinationAccidental[c] = true;
    a.SocketLoadN[1] = a.SocketLoadN[75] = 100;
    a.SocketLoadN[76] = -2000;
}

// The impact cases, designed for the socket alone, have their rows in the
// socket tables under their numbers.
TEST(ResultReport, ImpactCasesHaveTheirRowsInTheSocketTables)
{
    Report r;
    Model& m = r.st.model;
    m.SocketKind = 2;
    m.ProfiledSocketWalls = true;
    m.SocketDesignMethod = 2;
    impactCasesBehindTheCombinations(m, r.st.analysis);
    SocketResults& s = r.st.design.socket;
    // The column table is filled by the design, while the tie forces are put in by hand after it.
    // They are set for case 75 alone, so the other rows of the second table show zeros and a shift
    // by one row would be seen.
    DesignSocketColumns(m, r.st.analysis, s);
    ASSERT_FALSE(s.columnOverloaded);
    s.tieT1[75][1] = 10.25;
    s.tieT1Extra[75][1] = 2.5;
    const QString t = r.build();
    EXPECT_TRUE(
        t.contains(QStringLiteral("LFK\terf.As,1/2,D \terf.As,1/2,Z\terf.As,3/4,D\terf.As,3/4,Z\tZs,x   \tZs,y   \n"
                                  "1\t0,57\t\t\t0,57\t\t\t0,57\t\t\t0,57\t\t\t25,00  \t25,00\n"
                                  "75\t0,50\t\t\t0,50\t\t\t0,50\t\t\t0,50\t\t\t25,00  \t25,00\n"
                                  "76\t2,35\t\t\t0,00\t\t\t2,35\t\t\t0,00\t\t\t0,00  \t0,00\n")));
    // T1 of the attached socket: 10,25 + 2,50
    EXPECT_TRUE(t.contains(QStringLiteral("LFK\tT1 [kN]\tT2 [kN]\tT3 [kN]\terf.As,v,x [cm²]\terf.As,h,x [cm²]\n"
                                          "1\t0,00  \t0,00  \t0,00  \t0,00\t\t\t0,00\n"
                                          "75\t12,75  \t0,00  \t0,00  \t0,00\t\t\t0,00\n"
                                          "76\t0,00  \t0,00  \t0,00  \t0,00\t\t\t0,00\n"
                                          "max.erf.As,v,x = ")));
    // The empty combination 2 may not appear in the column table or in the tie table.
    EXPECT_FALSE(t.contains(QStringLiteral("\n2\t")));

    // Where the column cannot carry 76 (8000 kN with 10 kNm), the rows before
    // it, here only the impact case 75, stand before the message.
    r.st.analysis.SocketLoadN[76] = -8000;
    r.st.analysis.SocketLoadMy[76] = 10;
    // With combination 1 switched off, the impact case 75 is the first row of the table. The rows
    // kept before an overload thus have to be found among the impact cases too, not just among the
    // regular combinations.
    r.st.analysis.CombinationActive[1] = false;
    DesignSocketColumns(m, r.st.analysis, s);
    ASSERT_TRUE(s.columnOverloaded);
    // The design records the case at which it stopped, and the report shows the rows of the cases
    // before that number.
    ASSERT_EQ(s.columnOverloadedCase, 76);
    EXPECT_TRUE(r.build().contains(
        QStringLiteral("LFK\terf.As,1/2,D \terf.As,1/2,Z\terf.As,3/4,D\terf.As,3/4,Z\tZs,x   \tZs,y   \n"
                       "75\t0,50\t\t\t0,50\t\t\t0,50\t\t\t0,50\t\t\t25,00  \t25,00\n"
                       "\nDie Stütze kann die angegebenen Lasten nicht aufnehmen")));
}

TEST(ResultReport, AttachedSocketAfterTheDbvSumsT1AndChecksTheLengths)
{
    Report r;
    Model& m = r.st.model;
    m.SocketKind = 2;
    m.ProfiledSocketWalls = true;
    m.SocketDesignMethod = 2;
    m.CheckColumnAnchorage = true;
    // This is an entry in the list of bar sizes and not a diameter: entry 10 prints as 32 mm.
    m.ColumnMaxBarSize = 10;
    AnalysisResults& a = r.st.analysis;
    a.SocketLoadCount = 1;
    a.CombinationActive[1] = true;
    SocketResults& s = r.st.design.socket;
    // The report prints the sum of the two shares of T1, 10.25 + 2.5 = 12,75, in one cell.
    s.tieT1[1][1] = 10.25;
    s.tieT1Extra[1][1] = 2.5;
    // Required and provided anchorage are equal, which is still sufficient and prints with "<=".
    // The lap length of 50 against 45 takes the other branch and ends in the warning.
    s.requiredAnchorageTension = s.providedAnchorageTension = 40;
    s.requiredLapLength = 50;
    s.providedLapLength = 45;
    const QString t = r.build();
    EXPECT_TRUE(t.contains(QStringLiteral("max.Durchmesser der Stützenbewehrung: 32 mm\n")));
    EXPECT_TRUE(
        t.contains(QStringLiteral("T1 [kN]\tT2 [kN]\tT3 [kN]\terf.As,v,x [cm²]\terf.As,h,x [cm²]\n1\t12,75  \t")));
    EXPECT_TRUE(
        t.contains(QStringLiteral("Verankerung Zugbewehrung Stütze: erf.lb,net = 40,0 cm <= vorh.lb,net = 40,0 cm\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("erf.ls = 50,0 cm > vorh.ls = 45,0 cm !!! --> nicht ausreichend!\n\n")));
}

TEST(ResultReport, ChosenReinforcement)
{
    Report r;
    Model& m = r.st.model;
    m.ReinforcementChosen = true;
    m.RebarDistribution = 1;
    // The mesh is chosen by its number, here Q335A for 3; 0 means no mesh, and then its line is
    // left out.
    m.BaseMesh[1] = 3;
    for (int i = 1; i <= 8; ++i)
        m.BendingBarsX[std::size_t(i)] = {0, 4, 4, 4.52f};
    r.st.design.chosen.bending = true;
    QString t = r.build();
    EXPECT_TRUE(t.contains(QStringLiteral("Gewählte Längsbewehrung:\n------------------------\nGrundmatte: Q335A\n")));
    EXPECT_TRUE(t.contains(
        QStringLiteral("bx/8:\t4Ø12  (vorh.As = 4,52 cm²)\nvorh.As - Werte sind inklusive Grundmatte!\n\n")));

    // Half past the last mesh, or further, is a mesh whose name row is past
    // the names: the line stands without a name and the note still follows.
    for (const float past : {14.5f, 14.7f, 1e30f}) {
        SCOPED_TRACE(past);
        m.BaseMesh[1] = past;
        t = r.build();
        EXPECT_TRUE(t.contains(QStringLiteral("Gewählte Längsbewehrung:\n------------------------\nGrundmatte: \n")));
        EXPECT_TRUE(t.contains(
            QStringLiteral("bx/8:\t4Ø12  (vorh.As = 4,52 cm²)\nvorh.As - Werte sind inklusive Grundmatte!\n\n")));
    }
    m.BaseMesh[1] = 3;

    // A strip without a bar size shows its label alone.
    m.BendingBarsX[8] = {0, 0, 0, 0};
    t = r.build();
    EXPECT_TRUE(t.contains(
        QStringLiteral("bx/8:\t4Ø12  (vorh.As = 4,52 cm²)\nbx/8:\nvorh.As - Werte sind inklusive Grundmatte!\n\n")));

    m.RebarDistribution = 2;
    m.BaseMesh[1] = 0;
    m.UniformBarsX = {0, 6, 5, 9.24};
    t = r.build();
    EXPECT_TRUE(t.contains(QStringLiteral("x - Richtung: 6Ø14 (= 9,24 cm²)\n")));

    // The bars are still in the model, but without this mark the chapter says that none were
    // chosen. The mark decides, not the presence of values.
    r.st.design.chosen.bending = false;
    t = r.build();
    EXPECT_TRUE(t.contains(QStringLiteral("------------------------\nKeine Längsbewehrung gewählt!")));
}

// A uniform, punching or socket bar without a diameter (0, any entry below
// 0 however far, or one past the names) has no name to show: its label
// stands alone and the other lines keep their own. 10 bars Ø10 hold
// 10 x 0,785 = 7,85 cm²; a socket item of 4 bars Ø10 (factor 1) 3,14 cm².
TEST(ResultReport, ABarWithoutADiameterKeepsItsLabelAlone)
{
    // The uniform and the punching chapters write identical bar lines, so each expected text
    // begins with the heading of its chapter. Otherwise a line of one chapter could stand in for a
    // missing one of the other.
    const QString uniformRule = QStringLiteral("Gewählte Längsbewehrung:\n------------------------\n");
    const QString punchingRule = QStringLiteral("Gewählte Längsbewehrung als Zusatzbewehrung für Durchstanznachweis:\n")
        + QString(68, QLatin1Char('-')) + QStringLiteral("\n");
    const QString socketRule = QStringLiteral("Gewählte Köcherbewehrung:\n-------------------------\n");
    const QString x = QStringLiteral("x - Richtung: 10Ø10 (= 7,85 cm²)");
    const QString y = QStringLiteral("y - Richtung: 10Ø10 (= 7,85 cm²)");
    // The three socket items are printed in the order 4, 6, 5: vertical steel along x, along y,
    // then the horizontal links. The expected texts are put together in that order.
    const QString sx = QStringLiteral("x - Richtung: \nAs,v (je Seite):  4Ø10 (= 3,14 cm²)\n\n");
    const QString sy = QStringLiteral("y - Richtung: \nAs,v (je Seite):  4Ø10 (= 3,14 cm²)\n\n");
    const QString sh = QStringLiteral("Horizontalbügel: \nAs,h (als geschlossene Bügel):  4Ø10 (= 3,14 cm²)\n\n");
    enum Where { Uniform, Punching, Socket };
    const struct {
        Where where;
        int without; // 1 x, 2 y; for the socket its item
        // The entries try ways to miss the list of names. -4294967295 would turn into the valid
        // entry 1 if it wrapped round in 32 bits, 40000 does not fit into 16 bits, -0.6 and 23.5
        // come close to a neighbouring entry, and 24 is just past the last name.
        double entry;
        QString expected;
    } cases[] = {
        {Uniform, 1, 0, uniformRule + QStringLiteral("x - Richtung: \n") + y},
        {Uniform, 2, 0, uniformRule + x + QStringLiteral("\ny - Richtung: \n\n")},
        {Punching, 1, 0, punchingRule + QStringLiteral("x - Richtung: \n") + y},
        {Punching, 2, 0, punchingRule + x + QStringLiteral("\ny - Richtung: \n\n")},
        {Uniform, 1, -1, uniformRule + QStringLiteral("x - Richtung: \n") + y},
        {Uniform, 2, -4294967295.0, uniformRule + x + QStringLiteral("\ny - Richtung: \n\n")},
        {Punching, 1, -0.6, punchingRule + QStringLiteral("x - Richtung: \n") + y},
        {Uniform, 1, 24, uniformRule + QStringLiteral("x - Richtung: \n") + y},
        {Punching, 2, 40000, punchingRule + x + QStringLiteral("\ny - Richtung: \n\n")},
        {Socket, 4, 0, socketRule + QStringLiteral("x - Richtung: \nAs,v (je Seite):  \n\n") + sy + sh},
        {Socket, 6, -1, socketRule + sx + QStringLiteral("y - Richtung: \nAs,v (je Seite):  \n\n") + sh},
        {Socket, 5, 23.5,
         socketRule + sx + sy + QStringLiteral("Horizontalbügel: \nAs,h (als geschlossene Bügel):  \n\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.where)) + " " + std::to_string(c.without) + " " + std::to_string(c.entry));
        // Every case begins with valid bars in all three chapters and then spoils one entry, so
        // the empty label can be traced to that entry and the neighbouring lines must stay
        // complete.
        Report r;
        Model& m = r.st.model;
        m.ReinforcementChosen = true;
        m.RebarDistribution = 2;
        // Without a mesh no line stands between the rule under the heading and the x line, as the
        // expected texts require.
        m.BaseMesh[1] = 0;
        m.UniformBarsX = {0, 10, 3, 7.85};
        m.UniformBarsY = {0, 10, 3, 7.85};
        // The first index selects the kind of value (1 count, 2 size entry, 3 area), the second
        // the direction, the other way round from a list of bars for each direction.
        for (int k = 1; k <= 2; ++k) {
            m.PunchingExtraBars[1][k] = 10;
            m.PunchingExtraBars[2][k] = 3;
            m.PunchingExtraBars[3][k] = 7.85f;
        }
        m.SocketKind = 3;
        m.ProfiledSocketWalls = true;
        for (int item : {4, 5, 6}) {
            // The arrays of counts, sizes and areas are offset by one from the item number, so
            // item 4 is stored at index 5. The same offset is used below where the entry is
            // spoiled.
            m.SocketRebarCounts[std::size_t(item + 1)] = 4;
            m.SocketRebarSizes[std::size_t(item + 1)] = 3;
            r.st.design.SocketBarAreas[std::size_t(item + 1)] = 3.14;
        }
        r.st.design.chosen.bending = true;
        r.st.design.chosen.punching = true;
        r.st.design.chosen.socket = true;
        // The chapter on extra bars for punching belongs to a check that was carried out and
        // raised the longitudinal steel, so both marks are set beside the chosen one.
        r.st.design.punching.checked = true;
        r.st.design.punching.check.longitudinalRaised = true;
        // This comes after all the valid values are filled in; done earlier, the spoiled entry
        // would be overwritten again. The count and the area stay as they were, so the report has
        // to drop them by itself when the size has no name.
        if (c.where == Uniform)
            (c.without == 1 ? m.UniformBarsX : m.UniformBarsY)[2] = c.entry;
        else if (c.where == Punching)
            m.PunchingExtraBars[2][std::size_t(c.without)] = float(c.entry);
        else
            m.SocketRebarSizes[std::size_t(c.without + 1)] = c.entry;
        const QString t = r.build();
        EXPECT_TRUE(t.contains(c.expected)) << t.toStdString();
        // No count or area beside no name.
        EXPECT_FALSE(t.contains(QStringLiteral(": 10 (="))) << t.toStdString();
        // The socket lines have two blanks after the colon and four bars, so they need a pattern
        // of their own beside the one for ten bars.
        EXPECT_FALSE(t.contains(QStringLiteral(":  4 (="))) << t.toStdString();
    }
}

} // namespace
} // namespace padfooting::test
