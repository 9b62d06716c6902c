/*
 * Prints the result window's node deformations and bar extremes to a recording canvas and checks
 * page breaks, titles and number formats. The fixture's nodes() and bars() set the counts,
 * allocate the arrays and build the result set names; the tests write values after that call and
 * then print. The limits under test are 36 deformation rows and four bar tables to a page, each
 * tried with a full page and with one entry more.
 */
#include "programs/planeframe/print/result_window_printouts.h"
#include "programs/planeframe/model/analysis_arrays.h"
#include "programs/planeframe/model/result_sets.h"

#include "platform/ui/recording_canvas.h"

#include <gtest/gtest.h>

namespace planeframe::test {
namespace {

using platform::RecordedPrimitive;
using platform::RecordingCanvas;
using Kind = RecordedPrimitive::Kind;

// Returns the first text equal to t, or null. Where the same text can stand on several pages or in
// several rows, the tests use count() instead.
const RecordedPrimitive* exact(const RecordingCanvas& c, const QString& t)
{
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == Kind::Text && p.text == t)
            return &p;
    return nullptr;
}

// The comparison yields 0 or 1, so adding it to n counts the matching texts.
int count(const RecordingCanvas& c, const QString& t)
{
    int n = 0;
    for (const RecordedPrimitive& p : c.primitives())
        n += p.kind == Kind::Text && p.text == t;
    return n;
}

class ResultPrintouts : public ::testing::Test {
protected:
    void SetUp() override
    {
        s.header.HeaderTemplateIndex = 1;
        s.header.PrintFooter = common::Cell(true);
        // The page header prints this name as "Projekt :  Halle", and the tests count that text to
        // see how many page frames were drawn.
        s.project.ProjectName = common::Cell(QStringLiteral("Halle"));
        m.resetToEmptyPosition();
        m.LoadCaseCount = 1;
        m.LoadCaseName(1) = QStringLiteral("Eigengewicht");
    }
    // The count has to be set before the arrays are allocated, and values are written after this
    // call.
    void nodes(int n)
    {
        m.NodeCount = common::Cell(n);
        AllocateResultArrays(m);
        BuildResultSetNames(m);
    }
    void bars(int n, int mode)
    {
        m.BarCount = common::Cell(n);
        m.CalculationMode = Int16(mode);
        // Mode 3 gets two combinations and the other modes none. The count and the mode both have
        // to be in place before the result set names are built.
        m.LfkCount = mode == 3 ? 2 : 0;
        AllocateResultArrays(m);
        BuildResultSetNames(m);
    }
    common::SuiteSettings s;
    Model m;
    RecordingCanvas c = RecordingCanvas::printerPage();
    Printout p{c, s};
};

TEST_F(ResultPrintouts, NodeDeformationsThirtySixRowsAPage)
{
    // 72 is exactly two full pages, so the page number must be 2 and not 3. Row 36 closes the
    // first page and row 37 opens the second.
    nodes(72);
    // The middle index selects vx, vz and phi. 12.34567 is rounded to 12,3457, and 0.00004
    // vanishes to 0,0000.
    m.NodeDeformations(1, 1, 1) = 12.34567;
    m.NodeDeformations(1, 2, 1) = 3;
    m.NodeDeformations(1, 3, 1) = 0.00004;
    PrintNodeDeformations(p, m, 1);
    EXPECT_EQ(c.Page(), 2);
    const RecordedPrimitive* head = exact(c, QStringLiteral("Knotenverformungen aus LF 1: Eigengewicht"));
    ASSERT_TRUE(head);
    EXPECT_EQ(head->p1, QPointF(20, 27));
    EXPECT_TRUE(head->font.underline);
    EXPECT_EQ(head->font.size, 12);
    // One entry spells out std::pair because bare braces give the compiler no type to deduce; the
    // others convert to it.
    for (const auto& [text, x] : {std::pair{"Knoten", 23}, {"vx in [cm]", 43}, {"vz in [cm]", 93}, {"Phi in [rad]", 143}}) {
        const RecordedPrimitive* t = exact(c, QString::fromUtf8(text));
        ASSERT_TRUE(t) << text;
        EXPECT_EQ(t->p1, QPointF(x, 50));
    }
    // Four decimals for every value, phi too.
    EXPECT_TRUE(exact(c, QStringLiteral("12,3457")));
    EXPECT_TRUE(exact(c, QStringLiteral("3,0000")));
    EXPECT_TRUE(exact(c, QStringLiteral("0,0000")));
    const RecordedPrimitive* cont = exact(c, QStringLiteral("Fortsetzung Knotenverformungen:"));
    ASSERT_TRUE(cont);
    EXPECT_EQ(cont->p1, QPointF(25, 30));
    EXPECT_EQ(cont->page, 2);
    const RecordedPrimitive* first = exact(c, QStringLiteral("37"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->page, 2);
    EXPECT_EQ(first->font.size, 8);
    EXPECT_DOUBLE_EQ(first->p1.y(), 41);
    EXPECT_EQ(exact(c, QStringLiteral("36"))->page, 1);
    EXPECT_EQ(exact(c, QStringLiteral("72"))->page, 2);
    EXPECT_EQ(count(c, QStringLiteral("Projekt :  Halle")), 2);
}

// The two sides of the page limit: 37 nodes put one row on a second page, while 36 fill the first
// page and start no other.
TEST_F(ResultPrintouts, ThirtySevenNodesContinueOnPageTwo)
{
    nodes(37);
    PrintNodeDeformations(p, m, 1);
    EXPECT_EQ(c.Page(), 2);
    EXPECT_EQ(exact(c, QStringLiteral("37"))->page, 2);
    nodes(36);
    RecordingCanvas one = RecordingCanvas::printerPage();
    Printout q{one, s};
    PrintNodeDeformations(q, m, 1);
    EXPECT_EQ(one.Page(), 1);
    EXPECT_FALSE(exact(one, QStringLiteral("Fortsetzung Knotenverformungen:")));
}

TEST_F(ResultPrintouts, OneBarWithTitleAndCombinations)
{
    bars(5, 3);
    // Indices are row, column and bar. Column 3 is printed with three decimals, giving -12,346,
    // and column 5 is the number of the governing combination.
    m.BarExtremeTable(1, 3, 5) = -12.3456f;
    m.BarExtremeTable(1, 5, 5) = 3;
    PrintBarExtremes(p, m, 5);
    EXPECT_EQ(c.Page(), 1);
    const RecordedPrimitive* title = exact(c, QStringLiteral("Schnittgrößen max / min für Stab 5 aus Lastkollektiven"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->p1, QPointF(20, 27));
    EXPECT_TRUE(title->font.underline);
    EXPECT_EQ(exact(c, QStringLiteral("Numerische Werte :"))->p1, QPointF(20, 34));
    EXPECT_EQ(exact(c, QStringLiteral("Stab"))->p1, QPointF(21, 42));
    EXPECT_EQ(exact(c, QStringLiteral("LFK Nr."))->p1.x(), 161);
    EXPECT_EQ(exact(c, QStringLiteral("-12,346"))->p1.x(), 116);
    // The combination number as a plain number with its sign place; 0 as "--".
    EXPECT_EQ(exact(c, QStringLiteral(" 3"))->p1.x(), 164);
    // The table has six rows. Row 1 names combination 3, and the other five hold 0 and show "--".
    EXPECT_EQ(count(c, QStringLiteral("--")), 5);
    EXPECT_EQ(count(c, QStringLiteral("max.M")), 1);
}

TEST_F(ResultPrintouts, AModeOfNoKnownNumberPrintsNoTitleAndNoCombinations)
{
    bars(2, 7);
    // A combination number is stored although the mode is unknown, so a " 3" on the page would
    // show that the column was printed after all.
    m.BarExtremeTable(1, 5, 2) = 3;
    for (bool all : {false, true}) {
        RecordingCanvas page = RecordingCanvas::printerPage();
        Printout q{page, s};
        if (all)
            PrintAllBarExtremes(q, m);
        else
            PrintBarExtremes(q, m, 2);
        for (const RecordedPrimitive& t : page.primitives())
            EXPECT_FALSE(t.kind == Kind::Text && t.text.startsWith(QStringLiteral("Schnittgrößen max / min")))
                << qPrintable(t.text);
        EXPECT_FALSE(exact(page, QStringLiteral("LFK Nr.")));
        EXPECT_FALSE(exact(page, QStringLiteral(" 3")));
        EXPECT_EQ(count(page, QStringLiteral("--")), 0);
        // The tables themselves must still appear, one for the single bar and two for both bars.
        // Without this check an empty page would satisfy the expectations above.
        EXPECT_EQ(count(page, QStringLiteral("max.M")), all ? 2 : 1);
    }
}

TEST_F(ResultPrintouts, AllBarsFourToAPage)
{
    bars(5, 2);
    PrintAllBarExtremes(p, m);
    EXPECT_EQ(c.Page(), 2);
    // The fifth table opens page 2 at the title position of the single-bar printout, but here the
    // title is not underlined and the line "Numerische Werte :" is left out.
    const RecordedPrimitive* fifth = exact(c, QStringLiteral("Schnittgrößen max / min für Stab 5 aus Extremierung"));
    ASSERT_TRUE(fifth);
    EXPECT_EQ(fifth->page, 2);
    EXPECT_EQ(fifth->p1, QPointF(20, 27));
    EXPECT_FALSE(fifth->font.underline);
    EXPECT_FALSE(exact(c, QStringLiteral("Numerische Werte :")));
    EXPECT_FALSE(exact(c, QStringLiteral("LFK Nr.")));
    EXPECT_EQ(count(c, QStringLiteral("Projekt :  Halle")), 2);

    // Eight bars fill two pages exactly, so no third page may be started. The new canvas begins
    // its page count at 1 again.
    bars(8, 3);
    RecordingCanvas eight = RecordingCanvas::printerPage();
    Printout q{eight, s};
    PrintAllBarExtremes(q, m);
    EXPECT_EQ(eight.Page(), 2);
}

} // namespace
} // namespace planeframe::test
