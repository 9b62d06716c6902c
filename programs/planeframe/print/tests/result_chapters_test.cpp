/*
 * Runs the routines that print loads, calculation notes, support reactions, bar forces and soil
 * pressures against a canvas that records texts and pictures, then reads the record back. A shared
 * fixture fills a small model and ties the canvas to a Printout. A test then sets the mode and the
 * values it needs, places PageCursorY in millimetres, prints, and looks up texts by content,
 * position, page and font. Lookups return the first match, so a test that prints repeatedly clears
 * the record with forget() or takes a fresh canvas in between.
 */
#include "programs/planeframe/print/calculation_notes.h"
#include "programs/planeframe/print/chapter_support.h"
#include "programs/planeframe/print/load_pages.h"
#include "programs/planeframe/print/result_tables.h"
#include "programs/planeframe/model/analysis_arrays.h"

#include "platform/core/context.h"
#include "platform/ui/recording_canvas.h"

#include <gtest/gtest.h>

#include <cmath>


namespace planeframe::test {
namespace {

using platform::RecordedPrimitive;
using platform::RecordingCanvas;
using Kind = RecordedPrimitive::Kind;

// Finds the nth text (counted from 0) that equals t in full. The decrement stands last in the
// condition, so it runs on matching texts alone: with nth = 1 the first match lowers it to 0 and
// the second is returned. The result is null when there are too few matches, and it points into
// the canvas's own record, so read it before the record is cleared.
const RecordedPrimitive* exact(const RecordingCanvas& c, const QString& t, int nth = 0)
{
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == Kind::Text && p.text == t && nth-- == 0)
            return &p;
    return nullptr;
}

// Checks the first text equal to t. The ASSERT leaves this helper when the text is missing, which
// protects the reads of p below, but the calling test goes on with its next line.
void expectAt(const RecordingCanvas& c, const QString& t, double x, double y, int page = 1)
{
    const RecordedPrimitive* p = exact(c, t);
    ASSERT_TRUE(p) << t.toStdString();
    EXPECT_NEAR(p->p1.x(), x, 1e-6) << t.toStdString();
    EXPECT_NEAR(p->p1.y(), y, 1e-6) << t.toStdString();
    EXPECT_EQ(p->page, page) << t.toStdString();
}

// Height of one 8 pt line on the recording printer.
double line8()
{
    // The height is measured on a canvas of the same kind with the table font, so the expected row
    // positions follow the font metrics of the machine instead of a fixed number. The scale mode
    // makes TextHeight answer in millimetres.
    RecordingCanvas probe = RecordingCanvas::printerPage();
    probe.setScaleMode(platform::vbMillimeters);
    probe.setFontName(QStringLiteral("Arial"));
    probe.setFontSize(8);
    return probe.TextHeight(QStringLiteral("lala"));
}

// Fixture with 8 nodes, 6 bars and 2 load cases. Members are built in the order they are declared,
// so s and c have to stand above p, which is constructed from both.
class Chapters : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The separator belongs to a process-wide instance. It is saved here and put back in
        // TearDown so that tests running later find it unchanged; the expected texts in this file
        // are written with a comma.
        before = platform::Context::instance().decimalSeparator();
        platform::Context::instance().setDecimalSeparator(QChar(','));
        s.header.HeaderTemplateIndex = 1;
        m.resetToEmptyPosition();
        m.NodeCount = common::Cell(8);
        m.BarCount = common::Cell(6);
        m.LoadCaseCount = 2;
        m.LoadCaseName(1) = QStringLiteral("Eigengewicht");
        m.LoadCaseName(2) = QStringLiteral("Wind von links");
        // The counts above are set before the arrays are allocated, and values that live in the
        // arrays are written afterwards.
        AllocateLoadArrays(m);
        AllocateResultArrays(m);
        m.LoadCaseCategory(1) = 1;
        m.LoadCaseCategory(2) = 3;
        m.LoadCaseFactor(1) = 1.5f;
        // Indices are kind, direction and result slot: kind 1 holds the sums of the loads and 2
        // those of the support reactions, direction 1 is x and 2 is z. So sums(1, 2, 1) is the
        // vertical load sum of load case 1.
        sums.redim(Bounds{1, 2}, Bounds{1, 2}, Bounds{1, ResultSlots});
        m.NodeFreedom.redim(Bounds{1, 3}, Bounds{1, 8});
        // 1 means free and 0 means held. With all directions free no node counts as a support
        // until a test sets a 0.
        for (int n = 1; n <= 8; ++n)
            for (int d = 1; d <= 3; ++d)
                m.NodeFreedom(d, n) = common::Cell(1);
    }
    void TearDown() override { platform::Context::instance().setDecimalSeparator(before); }

    // Sets the calculation mode and the number of combinations, then rebuilds the result set
    // names, which depend on both. A test that prints titles of result sets has to come through
    // here, or the names stay those of the earlier mode.
    void mode(int mode, int lfk)
    {
        m.CalculationMode = Int16(mode);
        m.LfkCount = Int16(lfk);
        BuildResultSetNames(m);
    }

    QChar before;
    common::SuiteSettings s;
    Model m;
    common::Array<float, 3> sums;
    RecordingCanvas c = RecordingCanvas::printerPage();
    Printout p{c, s};
};

TEST_F(Chapters, LoadsAsFirstChapter)
{
    p.PrintPageFrame();
    // Kind 1, direction 2, slot 1: the value must come back as the z sum of load case 1, while the
    // x sum stays 0,000.
    sums(1, 2, 1) = -12.5f;
    PrintLoads(p, m, &sums, {});
    const RecordedPrimitive* h = exact(c, QStringLiteral("Belastung:"));
    ASSERT_TRUE(h);
    EXPECT_TRUE(h->font.bold && h->font.underline);
    EXPECT_DOUBLE_EQ(h->font.size, 12);
    expectAt(c, QStringLiteral("Belastung:"), 20, 30);
    expectAt(c, QStringLiteral("Lastfall Nr. 1: Eigengewicht"), 20, 38);
    expectAt(c, QStringLiteral("ständige Lasten (Eigengewichte der Stäbe s. Stabwerte bei Systemeingabe)"), 20, 44);
    expectAt(c, QStringLiteral("LF - Faktor = 1,50 (dies ist nicht der Sicherheitsbeiwert Gamma,F!)"), 20, 49);
    expectAt(c, QStringLiteral("Summe Lasten: x-Richtung = 0,000 kN / z-Richtung = -12,500 kN"), 20, 54);
    // Without node or bar loads the next load case follows 7 + 2 mm below the sums.
    expectAt(c, QStringLiteral("Lastfall Nr. 2: Wind von links"), 20, 63);
    expectAt(c, QStringLiteral("Windlasten"), 20, 69);
    // The second load case runs 63 + 6 + 5 + 5 + 7 = 86. The 2 mm that separate two load cases are
    // not added after the last one.
    EXPECT_DOUBLE_EQ(p.PageCursorY, 86);
}

// The chapter breaks from 230 on; below that its heading stays on the page,
// and from 229 on the first load case, 6 + 2 mm lower, reaches its own break
// at 235 and goes to the next page at 30.
TEST_F(Chapters, LoadsHeadingBreaksFromTwoHundredThirty)
{
    // The first load case stands 8 mm below the heading. From 226 it lands on 234 and stays; from
    // 227 it lands on 235 and moves to page 2 at 30 while the heading remains on page 1. At 230
    // the heading itself moves, so the load case follows at 30 + 8 = 38.
    const struct {
        double y;
        int headingPage;
        double headingY;
        int firstPage;
        double firstY;
    } cases[] = {{226, 1, 226, 1, 234},
                 {227, 1, 227, 2, 30},
                 {229, 1, 229, 2, 30},
                 {229.5, 1, 229.5, 2, 30},
                 {230, 2, 30, 2, 38}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.y);
        // A fresh canvas per case starts again at page 1 and keeps the first-match lookup from
        // finding the texts of an earlier case.
        RecordingCanvas page = RecordingCanvas::printerPage();
        Printout q(page, s);
        q.PrintPageFrame();
        q.PageCursorY = float(k.y);
        PrintLoads(q, m, &sums, {});
        expectAt(page, QStringLiteral("Belastung:"), 20, k.headingY, k.headingPage);
        expectAt(page, QStringLiteral("Lastfall Nr. 1: Eigengewicht"), 20, k.firstY, k.firstPage);
    }
}

TEST_F(Chapters, LoadPicturesStayOnThePage)
{
    struct Case {
        float y;
        QSize pixels;
        int page;
        double top, width, height;
    };
    // The picture follows 6 + 2 + 6 + 5 + 5 + 7 = 31 mm below the chapter
    // heading, 135 mm high at x 5 and as wide as the box's proportions make
    // it, also past the paper (135 x 16/9 = 240 mm); from 124 on it takes
    // the next page.
    const Case cases[] = {{92.9f, QSize(400, 400), 1, 123.9, 135, 135},
                          {93, QSize(400, 400), 2, 30, 135, 135},
                          {40, QSize(1920, 1080), 1, 71, 240, 135}};
    // One load case means one picture, so the search below cannot pick up the picture of another
    // load case.
    m.LoadCaseCount = 1;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.y);
        RecordingCanvas page = RecordingCanvas::printerPage();
        Printout q(page, s);
        q.PrintPageFrame();
        q.PageCursorY = k.y;
        std::vector<int> asked;
        // The callback receives the load case number and returns its image. Recording the numbers
        // shows that it is asked once, for load case 1, also when the picture moves to the next
        // page.
        PrintLoads(q, m, &sums, [&](int lc) {
            asked.push_back(lc);
            QImage i(k.pixels, QImage::Format_RGB32);
            i.fill(Qt::white);
            return i;
        });
        EXPECT_EQ(asked, std::vector<int>({1}));
        const RecordedPrimitive* pic = nullptr;
        for (const RecordedPrimitive& r : page.primitives())
            if (r.kind == Kind::Picture)
                pic = &r;
        ASSERT_TRUE(pic);
        EXPECT_EQ(pic->page, k.page);
        EXPECT_NEAR(pic->p1.x(), 5, 1e-9);
        // The tolerance is wider than for the sizes because 92.9f has no exact float value and the
        // cursor carries that error along.
        EXPECT_NEAR(pic->p1.y(), k.top, 1e-4);
        EXPECT_NEAR(pic->p2.x() - pic->p1.x(), k.width, 1e-6);
        EXPECT_NEAR(pic->p2.y() - pic->p1.y(), k.height, 1e-6);
        EXPECT_LE(pic->p2.y(), 272);
    }
}

TEST_F(Chapters, NodeLoadsContinueOnlyWhileRowsFollow)
{
    m.LoadCaseCount = 3;
    m.LoadCaseName(3) = QStringLiteral("Schnee");
    p.PrintPageFrame();
    // A table row is one text line plus 2 mm. The height of the line is taken off again below
    // where the head of the table needs the text alone.
    const double h = line8() + 2;
    // Rows start below the head of the table at 38 + 6 + 5 + 5 + 7 + 5 (load case 1 only).
    const double body = 30 + 6 + 2 + 6 + 5 + 5 + 7 + 5 + 2 + (h - 2) + 1;
    // Row j has its text at body + 1 + (j - 1) * h, so row fit + 1 is the first to stand at 260 or
    // lower. Filling fit + 1 rows therefore puts the last row exactly at the break, with nothing
    // left to continue.
    const int fit = int(std::ceil((260 - 1 - body) / h)); // rows until one reaches 260
    // Writes n vertical loads of -1 to -n on node 2, so a row is told apart by its running number
    // and not by its node.
    const auto fill = [&](int lc, int n) {
        m.NodeLoadCount(lc) = common::Cell(n);
        for (int j = 1; j <= n; ++j) {
            m.NodeLoadNode(lc, j) = common::Cell(2);
            m.NodeLoadFz(lc, j) = common::Cell(-j);
        }
    };
    // Load case 1 ends with its last row at 260 or below: no page of its own.
    fill(1, fit + 1);
    PrintLoads(p, m, &sums, {});
    EXPECT_GE(exact(c, QString::number(fit + 1))->p1.y(), 260 - h);
    EXPECT_EQ(exact(c, QStringLiteral("Fortsetzung Knotenlasten : Lastfall Nr. 1")), nullptr);

    c.forget();
    p.PageCursorY = 0;
    // Load case 1 is emptied again so that load case 3 is the one with a table, and the start
    // height in the comment below holds.
    fill(1, 0);
    m.LoadCaseCount = 3;
    m.LoadCaseCategory(3) = 2;
    // Load case 3 heading at 30 + 8 + 25 + 25 = 88; it needs a second page.
    fill(3, 60);
    PrintLoads(p, m, &sums, {});
    const RecordedPrimitive* cont = exact(c, QStringLiteral("Fortsetzung Knotenlasten : Lastfall Nr. 3"));
    ASSERT_TRUE(cont);
    EXPECT_DOUBLE_EQ(cont->p1.y(), 30);
    EXPECT_TRUE(cont->font.bold);
    // The page is taken from the continuation heading, so the checks that follow do not depend on
    // how many pages the first printout used.
    const int page = cont->page;
    for (const RecordedPrimitive& q : c.primitives())
        if (q.kind == Kind::Text && q.page == page && q.text == QStringLiteral("Knoten Nr.")) {
            EXPECT_DOUBLE_EQ(q.p1.y(), 38);
        }
    // The first row of the continuation sits 1 mm below the fixed 42.
    bool first = false;
    // The text of the first column stands at x 23. Skipping the head "Nr." leaves the first cell
    // of the body, and the flag makes the test fail if the loop finds no such cell.
    for (const RecordedPrimitive& q : c.primitives())
        if (q.kind == Kind::Text && q.page == page && q.p1.x() == 23 && q.text != QStringLiteral("Nr.")) {
            EXPECT_DOUBLE_EQ(q.p1.y(), 43);
            first = true;
            break;
        }
    EXPECT_TRUE(first);
}

// Checks the texts of the bar load table for combinations of load type and direction. Type 1 has a
// start and an end value in kN/m, 2 a force in kN, 3 a moment in kNm and 4 a temperature in K; the
// last three show "--" for the end value.
TEST_F(Chapters, BarLoadCells)
{
    struct Case {
        double type;
        int dir;
        double start, end;
        const char* type_text;
        const char* dir_text;
        const char* a;
        const char* e;
    };
    const Case cases[] = {
        {1, 2, -1.5, -3, "Gleich-/Trapezlast", "vertikal", "-1,500 kN/m", "-3,000 kN/m"},
        {1, 1, 2, 4, "Gleich-/Trapezlast", "horizontal", "2,000 kN/m", "4,000 kN/m"},
        {1, 3, 0.25, 0.5, "Gleich-/Trapezlast", "quer zum Stab", "0,250 kN/m", "0,500 kN/m"},
        {1, 4, 7, 7, "Gleich-/Trapezlast", "parallel zum Stab", "", ""},
        {2, 3, 10, 0, "Einzellast", "quer zum Stab", "10,000 kN", "--"},
        {2, 2, -5, 0, "Einzellast", "vertikal", "-5,000 kN", "--"},
        {3, 1, 2.5, 0, "Einzelmoment", "horizontal", "2,500 kNm", "--"},
        {4, 3, 20, 0, "Delta-Temperatur", "quer zum Stab", "20,000 K", "--"},
        // A file may hold a type between the codes: it is none of them.
        {1.5, 2, -1.5, -3, "", "vertikal", "", ""},
        {2.5, 2, -5, 0, "", "vertikal", "", ""},
        {4.5, 3, 20, 0, "", "quer zum Stab", "", ""},
    };
    const int n = int(std::size(cases));
    m.BarLoadCount(1) = Int16(n);
    for (int i = 1; i <= n; ++i) {
        const Case& k = cases[i - 1];
        m.BarLoadBar(1, i) = common::Cell(3);
        m.BarLoadType(1, i) = common::Cell(k.type);
        m.BarLoadDirection(1, i) = Int16(k.dir);
        // The start value goes into each field that a load type or direction may read, and the end
        // value into the matching end fields. The expected cells thus depend on type and direction
        // and not on which of the fields supplies the number.
        m.BarLoadX(1, i) = common::Cell(1.25);
        m.BarLoadQxStart(1, i) = common::Cell(k.start);
        m.BarLoadQxEnd(1, i) = common::Cell(k.end);
        m.BarLoadQzStart(1, i) = common::Cell(k.start);
        m.BarLoadQzEnd(1, i) = common::Cell(k.end);
        m.BarLoadQnStart(1, i) = common::Cell(k.start);
        m.BarLoadQnEnd(1, i) = float(k.end);
        m.BarLoadPx(1, i) = common::Cell(k.start);
        m.BarLoadPz(1, i) = common::Cell(k.start);
        m.BarLoadPEntered(1, i) = common::Cell(k.start);
        m.BarLoadMoment(1, i) = float(k.start);
    }
    p.PageCursorY = 100;
    PrintBarLoadTable(p, m, 1);
    expectAt(c, QStringLiteral("Stablasten: "), 20, 100);
    // The last column head marks where the body begins. The comparison below takes everything
    // after it, so it also fails if a text is printed behind the last row.
    const QStringList t = c.texts();
    const int head = int(t.indexOf(QStringLiteral("Abstand x [m]")));
    ASSERT_GE(head, 0);
    // Empty cells print nothing.
    QStringList rows;
    for (int i = 0; i < n; ++i) {
        const Case& k = cases[i];
        rows << QString::number(i + 1) << QStringLiteral("3") << QString::fromUtf8(k.type_text)
             << QString::fromUtf8(k.dir_text) << QString::fromUtf8(k.a) << QString::fromUtf8(k.e)
             << QStringLiteral("1,250");
    }
    rows.removeAll(QString());
    EXPECT_EQ(t.mid(head + 1), rows);
    // 8 mm below the text of the last row.
    const double h = line8() + 2;
    // From the top: 5 mm for the title, 2 mm, one text height and 1 mm for the head, then n - 1
    // row steps, 1 mm down to the text of the last row, and 8 mm. The 11 cases give 10 row steps.
    EXPECT_NEAR(p.PageCursorY, 100 + 5 + 2 + (h - 2) + 1 + (n - 1) * h + 1 + 8, 1e-4);
    // No bar loads: nothing, and the cursor stays.
    c.forget();
    PrintBarLoadTable(p, m, 2);
    EXPECT_TRUE(c.texts().isEmpty());
}

TEST_F(Chapters, NotesByMode)
{
    mode(1, 0);
    p.PageCursorY = 50;
    PrintCalculationNotes(p, m);
    expectAt(c, QStringLiteral("Angaben zur Berechnung:"), 20, 50);
    expectAt(c, QStringLiteral("Die Berechnung erfolgt linear nach Theorie I.Ordnung. "), 20, 56);
    EXPECT_DOUBLE_EQ(p.PageCursorY, 80);

    // Mode 2: the factors of the new position. No run of the program makes
    // an extremization: its results come from a file, whose factors the
    // table states as they stand.
    c.forget();
    mode(2, 0);
    p.PageCursorY = 50;
    PrintCalculationNotes(p, m);
    // The table starts at 80, where the cursor stood after the lines of mode 1 with the same
    // starting height of 50.
    expectAt(c, QStringLiteral("Sicherheits- und Kombinationsbeiwerte:"), 20, 80);
    const QStringList t = c.texts();
    const int head = int(t.indexOf(QStringLiteral("Psi,2 [-]")));
    ASSERT_GE(head, 0);
    // Four rows of five cells. The factors are those that resetToEmptyPosition left in the model
    // during SetUp; permanent loads have a safety factor but show "---" in the three combination
    // columns.
    EXPECT_EQ(t.mid(head + 1, 20),
              QStringList({"ständige Lasten", "1,35", "---", "---", "---",             //
                           "Schneelasten", "1,50", "0,50", "0,20", "0,00",             //
                           "Windlasten", "1,50", "0,60", "0,50", "0,00",               //
                           "Nutzlasten", "1,50", "0,70", "0,50", "0,30"}));

    // Mode 3: combinations, an accidental one, and a table carried over.
    c.forget();
    mode(3, 4);
    for (int n = 1; n <= 4; ++n) {
        // LfkTerms is indexed by field, term and combination. Field 1 is the load case number,
        // printed with its name, and fields 2 and 3 are the factors printed beside it.
        m.LfkTermCount(n) = 1;
        m.LfkTerms(1, 1, n) = 2;
        m.LfkTerms(2, 1, n) = 1.35;
        m.LfkTerms(3, 1, n) = 0.7;
    }
    m.LfkAccidental(4) = true;
    // Twenty terms starting from a cursor of 150 are more than the page holds, which forces the
    // continuation. The load case numbers alternate 2, 1, 2, 1, so they stay within the two named
    // cases.
    m.LfkTermCount(2) = 20;
    for (int k = 1; k <= 20; ++k)
        m.LfkTerms(1, k, 2) = 1 + k % 2;
    p.PageCursorY = 150;
    PrintCalculationNotes(p, m);
    EXPECT_TRUE(exact(c, QStringLiteral("LFK Nummer 2:")));
    EXPECT_TRUE(exact(c, QStringLiteral("LFK Nummer 4: (außergewöhnliche LFK)")));
    EXPECT_TRUE(exact(c, QStringLiteral("2 (Wind von links)")));
    EXPECT_TRUE(exact(c, QStringLiteral("0,70")));
    const RecordedPrimitive* cont = exact(c, QStringLiteral("Fortsetzung LFK:"));
    ASSERT_TRUE(cont);
    EXPECT_FALSE(cont->font.bold);
    EXPECT_DOUBLE_EQ(cont->p1.y(), 30);
    expectAt(c, QStringLiteral("LF Nummer"), 21, 38, cont->page);
}

// A term whose load case lies outside the names leaves its first cell empty.
TEST_F(Chapters, NotesLeaveATermOutsideTheLoadCasesEmpty)
{
    mode(3, 1);
    m.LfkTermCount(1) = 3;
    // 0 lies below the first load case, 2 is valid, and 1000 lies far above the last.
    const double cases[] = {0, 2, 1000};
    for (int k = 1; k <= 3; ++k) {
        m.LfkTerms(1, k, 1) = cases[k - 1];
        m.LfkTerms(2, k, 1) = 1.5;
        m.LfkTerms(3, k, 1) = 1.0;
    }
    p.PageCursorY = 50;
    PrintCalculationNotes(p, m);
    EXPECT_TRUE(exact(c, QStringLiteral("2 (Wind von links)")));
    for (const QString& t : c.texts()) {
        EXPECT_FALSE(t.startsWith(QStringLiteral("0 ("))) << t.toStdString();
        EXPECT_FALSE(t.startsWith(QStringLiteral("1000"))) << t.toStdString();
    }
    // All three terms still print their factor, so a term with an unknown load case keeps its row
    // and loses just the first cell.
    EXPECT_EQ(c.texts().count(QStringLiteral("1,50")), 3);
}

// A bedded bar that wants 60 sub-bars (lambda L 24) gets the 50 of the
// tables; the notes say so below the mode's lines.
TEST_F(Chapters, NotesNameABeddedBarHeldBelowItsSplit)
{
    mode(1, 0);
    m.NodeX.redimPreserve(Bounds{1, 8});
    m.NodeZ.redimPreserve(Bounds{1, 8});
    m.NodeX(1) = common::Cell(0.0);
    m.NodeZ(1) = common::Cell(0.0);
    m.NodeX(2) = common::Cell(6.0);
    m.NodeZ(2) = common::Cell(0.0);
    // Bar 1 runs from node 1 to node 2, 6 m long, with section 1 at both ends. It is the bar that
    // gets a bedding modulus here, so the note must name it.
    m.BarTable.redim(Bounds{1, BarTableColumns}, Bounds{1, 6});
    m.BarTable(BarStartNode, 1) = common::Cell(1);
    m.BarTable(BarEndNode, 1) = common::Cell(2);
    m.BarTable(BarStartSection, 1) = common::Cell(1);
    m.BarTable(BarEndSection, 1) = common::Cell(1);
    m.CrossSectionTable(1, CsE) = common::Cell(3000.0);
    m.CrossSectionTable(1, CsInertia) = common::Cell(540000.0);
    // EI = 162000, where 1e-4 converts cm² to m². The modulus below is lambda^4 = k * b / (4 * EI)
    // solved for k: with lambda = 24 / 6 = 4 per metre and b = 1, lambda L is 24. Pieces of 0.4 /
    // lambda = 0.1 m would need 60 sub-bars; 50 make them 0.12 m long.
    const double EI = 3000 * 540000 * 1e-4;
    m.BarBeddingModulus(1) = float(4 * EI * std::pow(24.0 / 6, 4));
    m.BarBeddingWidth(1) = 1.0f;
    p.PageCursorY = 50;
    PrintCalculationNotes(p, m);
    // The note begins at 80, where mode 1 ends in NotesByMode. Its second line follows 4 mm lower
    // and the cursor ends 8 mm below that, at 92.
    expectAt(c,
             QStringLiteral("Der elastisch gebettete Stab 1 wurde nur in 50 statt 60 Unterstäbe geteilt (Grenze der"),
             20, 80);
    expectAt(c, QStringLiteral("Stab- bzw. Unterstabanzahl); seine Unterstäbe sind länger als 0,4/Lambda."), 20, 84);
    EXPECT_DOUBLE_EQ(p.PageCursorY, 92);
}

// Result slots run load cases first, then in mode 3 the combinations, then the minimum and maximum
// envelope. With 3 cases and 2 combinations in mode 3 the envelopes are slots 6 and 7. Modes 1 and
// 2 ignore a combination count, and mode 1 has no envelopes, so asking for envelopes alone gives 3
// to 2: first above last is the empty range.
TEST_F(Chapters, PrintedSlotsFollowTheMode)
{
    struct Case {
        int mode, cases, lfk;
        bool all;
        int first, last;
    };
    const Case table[] = {
        {1, 2, 0, true, 1, 2},  {1, 2, 0, false, 3, 2}, {1, 2, 3, true, 1, 2}, {1, 2, 3, false, 3, 2},
        {2, 2, 0, true, 1, 4},  {2, 2, 0, false, 3, 4}, {2, 2, 3, true, 1, 4}, {2, 2, 3, false, 3, 4},
        {3, 3, 2, true, 1, 7},  {3, 3, 2, false, 6, 7}, {3, 2, 0, false, 3, 4},
    };
    for (const Case& k : table) {
        SCOPED_TRACE(testing::Message() << k.mode << " " << k.cases << " " << k.lfk << " " << k.all);
        m.CalculationMode = Int16(k.mode);
        m.LoadCaseCount = Int16(k.cases);
        m.LfkCount = Int16(k.lfk);
        const SlotRange r = printedSlots(resultSetLayout(m), k.all);
        EXPECT_EQ(r.first, k.first);
        EXPECT_EQ(r.last, k.last);
    }
}

// The all-sets layout marks a rotated support and notes its local directions;
// the envelope-only layout prints the same local values without mark or note,
// on continuation pages too.
TEST_F(Chapters, SupportReactionsMarkRotatedSupportsInTheAllSetsLayoutOnly)
{
    mode(3, 1);
    // A single 0 makes a node a support. Node 1 is held in z, node 7 in x and z, and the other
    // nodes must not get a row.
    m.NodeFreedom(2, 1) = common::Cell(0);
    m.NodeFreedom(1, 7) = common::Cell(0);
    m.NodeFreedom(2, 7) = common::Cell(0);
    m.SupportRotation(7) = 30;
    m.SupportReactions(1, 2, 1) = 25;
    // Indices are slot, direction and node. With two load cases and one combination, slot 4 is the
    // minimum envelope, so this value has to show in both layouts.
    m.SupportReactions(4, 1, 7) = -0.5f;
    sums(2, 2, 1) = 25;
    const QString note = QStringLiteral("  *) bei gedrehten Lagern x- bzw. z-Richtung lokal");
    const QString continuationNote = QStringLiteral("(bei gedrehten Lagern x- bzw. z-Richtung lokal)");
    // Looks in the first column at x 23, because a bare "1" or "7" could also stand elsewhere on
    // the page.
    const auto nodeCell = [this](const QString& t) {
        for (const RecordedPrimitive& q : c.primitives())
            if (q.kind == Kind::Text && q.text == t && q.p1.x() == 23)
                return true;
        return false;
    };
    for (bool all : {true, false}) {
        SCOPED_TRACE(all);
        c.forget();
        p.PageCursorY = 40;
        PrintSupportReactions(p, m, &sums, all);
        EXPECT_EQ(nodeCell(QStringLiteral("7 *)")), all);
        EXPECT_EQ(nodeCell(QStringLiteral("7")), !all);
        EXPECT_EQ(exact(c, note) != nullptr, all);
        EXPECT_TRUE(nodeCell(QStringLiteral("1")));
        EXPECT_FALSE(nodeCell(QStringLiteral("2")));
        // The envelope's local value stands in both layouts.
        EXPECT_TRUE(exact(c, QStringLiteral("-0,500")));
        int sumsLines = 0;
        for (const QString& t : c.texts())
            sumsLines += t.startsWith(QStringLiteral("Summe Lagerreaktionen"));
        // Two load cases and the combination; never the envelopes.
        EXPECT_EQ(sumsLines, all ? 3 : 0);
    }
    c.forget();
    p.PageCursorY = 40;
    PrintSupportReactions(p, m, &sums, true);
    expectAt(c, QStringLiteral("Auflagerreaktionen für LF 1: Eigengewicht  (charakt. Werte)"), 20, 46);
    expectAt(c, QStringLiteral("Summe Lagerreaktionen: x-Richtung = 0,000 kN / z-Richtung = 25,000 kN (global)"), 20, 51);
    EXPECT_TRUE(exact(c, QStringLiteral("Auflagerreaktionen für LFK 1 (gamma-fach)")));
    EXPECT_TRUE(exact(c, QStringLiteral("-0,500")));
    // Every node held, from 225 mm: the first table continues on a new page.
    for (int n = 1; n <= 8; ++n)
        m.NodeFreedom(3, n) = common::Cell(0);
    // A held rotation is enough to make all eight nodes supports, so the table is long enough to
    // break. The continuation note is a different string from the note below the title and needs
    // its own check.
    for (bool all : {true, false}) {
        SCOPED_TRACE(all);
        c.forget();
        p.PageCursorY = 225;
        PrintSupportReactions(p, m, &sums, all);
        ASSERT_TRUE(exact(c, QStringLiteral("Fortsetzung Auflagerreaktionen :")));
        EXPECT_EQ(exact(c, continuationNote) != nullptr, all);
        EXPECT_EQ(exact(c, note) != nullptr, all);
    }
}

TEST_F(Chapters, ShortFormAndSoilPressuresUseTheModeSlots)
{
    // Mode 2 with combinations left on file: the envelopes are slots 3 and 4.
    mode(2, 3);
    m.BarShortFormValues(7, 1, 3) = 0;
    m.BarShortFormValues(8, 1, 3) = 2;
    m.BarShortFormValues(7, 2, 3) = -4;
    m.BarShortFormValues(8, 2, 3) = 1.5f;
    m.MaxDeflection(3, 1) = common::Cell(-0.01234);
    // Slot 6 is where the minimum envelope would stand if the three combinations counted (2 + 3 +
    // 1). Mode 2 must read slot 3 instead, so 9,0000 may not appear.
    m.MaxDeflection(6, 1) = common::Cell(9.0);
    p.PageCursorY = 40;
    PrintBarEndForces(p, m, false);
    EXPECT_TRUE(exact(c, QStringLiteral("Stabschnittgrößen für min-Werte aus Extremierung (gamma-fach)")));
    EXPECT_TRUE(exact(c, QStringLiteral("Stabschnittgrößen für max-Werte aus Extremierung (gamma-fach)")));
    EXPECT_TRUE(exact(c, QStringLiteral("---")));
    // The deflection -0.01234 is printed without its sign and with four decimals.
    EXPECT_TRUE(exact(c, QStringLiteral("0,0123")));
    EXPECT_TRUE(exact(c, QStringLiteral("1,500")));
    EXPECT_FALSE(exact(c, QStringLiteral("9,0000")));
    EXPECT_FALSE(exact(c, QStringLiteral("Stabschnittgrößen für ")));

    // Mode 1 with combinations on file: two tables, none past the load cases.
    c.forget();
    mode(1, 3);
    PrintBarEndForces(p, m, true);
    int tables = 0;
    for (const QString& t : c.texts())
        tables += t.startsWith(QStringLiteral("Stabschnittgrößen für "));
    EXPECT_EQ(tables, 2);

    c.forget();
    // No bar is bedded yet, and both load cases still get their table title.
    PrintSoilPressures(p, m, true);
    tables = 0;
    for (const QString& t : c.texts())
        tables += t.startsWith(QStringLiteral("Bodenpressungen für "));
    EXPECT_EQ(tables, 2);

    // Soil pressures: rows for the bedded bars 2 and 5 only, without sign.
    c.forget();
    mode(3, 0);
    m.BarBeddingModulus(2) = 5000;
    m.BarBeddingModulus(5) = 8000;
    // Indices are slot and bar. The negative pressure has to come out as 123,400.
    m.MaxSoilPressure(1, 2) = -123.4f;
    m.MaxSoilPressureX(1, 2) = common::Cell(0.5);
    p.PageCursorY = 40;
    PrintSoilPressures(p, m, true);
    const QStringList t = c.texts();
    const int head = int(t.indexOf(QStringLiteral("Stelle x [m]")));
    ASSERT_GE(head, 0);
    // Two rows of three cells, then directly the title of the next load case. That the title is
    // the seventh text shows that the unbedded bars take no row; bar 5 has no pressure and prints
    // zeros.
    EXPECT_EQ(t.mid(head + 1, 7), QStringList({"2", "123,400", "0,500", "5", "0,000", "0,000", "Bodenpressungen für LF 2: Wind von links  (charakt. Werte)"}));
}

TEST_F(Chapters, ExtremeForcesReadTheirValue)
{
    mode(3, 1);
    m.BarCount = common::Cell(1);
    for (int k = 1; k <= 6; ++k)
        for (int v = 1; v <= 5; ++v)
            m.BarExtremeTable(k, v, 1) = float(10 * k + v);
    p.PageCursorY = 40;
    PrintExtremeInternalForces(p, m);
    expectAt(c, QStringLiteral("Extremale Stabschnittgrößen aus LFK (gamma-fach):"), 20, 40);
    const QStringList t = c.texts();
    const int head = int(t.indexOf(QStringLiteral("min.N [kN]")));
    ASSERT_GE(head, 0);
    EXPECT_EQ(t.mid(head + 1, 7), QStringList({"1", "13,000", "23,000", "32,000", "42,000", "51,000", "61,000"}));
    EXPECT_FALSE(exact(c, QStringLiteral("max.M [kNm]"))->font.bold);
}

// On a continuation page the body starts below the heads measured in bold:
// 36 + 2 + h + 1, the first row's text 1 mm lower.
TEST_F(Chapters, ExtremeForcesContinueBelowTheirMeasuredHeads)
{
    mode(3, 1);
    // Eighty rows cannot fit on one page, so page 2 holds a continuation.
    m.BarCount = common::Cell(80);
    p.PageCursorY = 40;
    PrintExtremeInternalForces(p, m);
    RecordingCanvas probe = RecordingCanvas::printerPage();
    probe.setScaleMode(platform::vbMillimeters);
    probe.setFontName(QStringLiteral("arial"));
    probe.setFontSize(8);
    probe.setFontBold(true);
    const double h = probe.TextHeight(QStringLiteral("lala"));
    const RecordedPrimitive* first = nullptr;
    // The check on first keeps the earliest match, which is the number cell of the first row on
    // page 2.
    for (const RecordedPrimitive& q : c.primitives())
        if (q.kind == RecordedPrimitive::Kind::Text && q.page == 2 && q.p1.x() == 23 && !first)
            first = &q;
    ASSERT_TRUE(first);
    EXPECT_NEAR(first->p1.y(), 36 + 2 + h + 1 + 1, 1e-9);
}

} // namespace
} // namespace planeframe::test
