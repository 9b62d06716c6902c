#include "families/beam/analysis/load_rows.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace beams;

namespace {

LoadRow row(double span, double kind, double gl, double ql, double gr, double qr, double x, double c,
            const char* remark = "")
{
    LoadRow r;
    r.v = {0, span, kind, gl, ql, gr, qr, x, c, 1, 1};
    r.remark = QString::fromLatin1(remark);
    return r;
}

struct EditCase {
    const char* what;
    LoadRow in;
    LoadRow out;
};

class EditedLoadRow : public ::testing::TestWithParam<EditCase> {};

} // namespace

// A row on a 5 m span after an edit: the kind rule, then extent and sign.
TEST_P(EditedLoadRow, EndsAsWorkedOut)
{
    LoadRow r = GetParam().in;
    applyKindRule(r);
    applyExtentRules(r, 5.0);
    EXPECT_EQ(r.v, GetParam().out.v) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    FiveMetreSpan, EditedLoadRow,
    ::testing::Values(EditCase{"partial, x 4 c 3", row(1, 5, 1, 0, 1, 0, 4, 3), row(1, 5, 1, 0, 1, 0, 4, 1)},
                      EditCase{"partial, x 5 c 1", row(1, 5, 1, 0, 1, 0, 5, 1), row(1, 5, 1, 0, 1, 0, 0, 5)},
                      EditCase{"partial, c 0", row(1, 5, 1, 0, 1, 0, 2, 0), row(1, 5, 1, 0, 1, 0, 0, 5)},
                      EditCase{"partial, G 2 / -3", row(1, 5, 2, 0, -3, 0, 0, 5), row(1, 5, 2, 0, 2, 0, 0, 5)},
                      EditCase{"partial, G 0 / -3", row(1, 5, 0, 0, -3, 0, 0, 5), row(1, 5, 0, 0, -3, 0, 0, 5)},
                      EditCase{"partial, Q 4 / -1", row(1, 5, 0, 4, 0, -1, 1, 2), row(1, 5, 0, 4, 0, 4, 1, 2)},
                      EditCase{"uniform, x 2 c 3", row(1, 2, 3, 1, 4, 4, 2, 3), row(1, 2, 3, 1, 0, 0, 0, 0)},
                      EditCase{"trapezoid keeps its right end", row(1, 4, 3, 1, 4, 2, 2, 3), row(1, 4, 3, 1, 4, 2, 0, 0)},
                      EditCase{"point load beyond the span", row(1, 1, 3, 0, 4, 0, 7, 3), row(1, 1, 3, 0, 0, 0, 0, 0)},
                      EditCase{"moment keeps x", row(1, 3, 3, 0, 4, 0, 2.5, 3), row(1, 3, 3, 0, 0, 0, 2.5, 0)}));

TEST(LoadTransferFit, PullsPositionsBackToTheSpanAndCountsThem)
{
    struct Case { LoadRow in; double x, c; int changes; };
    const Case cases[] = {{row(1, 1, 3, 0, 0, 0, 7, 0), 5, 0, 1},
                          {row(1, 5, 3, 0, 3, 0, 6, 8), 5, 5, 2},
                          {row(1, 5, 3, 0, 3, 0, 4, 3), 4, 3, 0}}; // x and c each fit on their own
    for (const Case& c : cases) {
        LoadRow r = c.in;
        EXPECT_EQ(fitToSpan(r, 5.0), c.changes);
        EXPECT_EQ(r.x(), c.x);
        EXPECT_EQ(r.length(), c.c);
    }
    LoadRow r = row(5, 2, 1, 0, 0, 0, 0, 0);
    clampSpan(r, 3);
    EXPECT_EQ(r.span(), 3);
}

// A span number a file holds may lie far outside any int (a row that carries
// nothing may name any span): as an index it names no span, or the last.
TEST(LoadList, SpanIndexHoldsAnyNumberAFileGives)
{
    const struct {
        double span;
        int index;
    } cases[] = {{2, 2}, {2.7, 2}, {0, 0}, {-0.5, 0}, {-1e300, -1}, {1e300, 32767}};
    for (const auto& c : cases)
        EXPECT_EQ(spanIndex(c.span), c.index) << c.span;
}

TEST(LoadList, SortBySpanKeepsTheOrderWithinASpan)
{
    std::vector<LoadRow> rows = {row(3, 2, 1, 0, 0, 0, 0, 0, "a"), row(1, 2, 2, 0, 0, 0, 0, 0, "b"),
                                 row(3, 2, 3, 0, 0, 0, 0, 0, "c"), row(2, 2, 4, 0, 0, 0, 0, 0, "d")};
    sortLoadsBySpan(rows);
    const double spans[] = {1, 2, 3, 3};
    const char* remarks[] = {"b", "d", "a", "c"};
    const double g[] = {2, 4, 1, 3};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[i].v[1], spans[i]);
        EXPECT_EQ(rows[i].remark, QLatin1String(remarks[i]));
        EXPECT_EQ(rows[i].v[3], g[i]);
    }
}

// A span number a file holds as a fraction is the span the analysis rounds it
// to: 1,6 and 2,4 are span 2 and go with it; 2,7 (span 3) becomes 2 and 3,5
// (span 4, half to even) becomes 3; rcbeam rounds half away from zero.
TEST(LoadList, RemovingASpanTakesTheRowsTheAnalysisPutsOnIt)
{
    std::vector<LoadRow> rows = {row(1.6, 2, 1, 0, 0, 0, 0, 0, "a"), row(2.4, 2, 2, 0, 0, 0, 0, 0, "b"),
                                 row(2.7, 2, 3, 0, 0, 0, 0, 0, "c"), row(3.5, 2, 4, 0, 0, 0, 0, 0, "d"),
                                 row(1.4, 2, 5, 0, 0, 0, 0, 0, "e")};
    std::vector<LoadRow> awayFromZero = rows;
    EXPECT_EQ(removeSpanLoads(rows, 2), 2);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].v[1], 2);
    EXPECT_EQ(rows[1].v[1], 3);
    EXPECT_EQ(rows[2].v[1], 1.4);
    EXPECT_EQ(removeSpanLoads(awayFromZero, 4, [](double v) { return int(std::lround(v)); }), 1);
    ASSERT_EQ(awayFromZero.size(), 4u);
    EXPECT_EQ(awayFromZero[3].remark, QStringLiteral("e"));
}

TEST(LoadList, RemovingASpanTakesItsLoadsAndKeepsTheOthersOnTheirSpans)
{
    std::vector<LoadRow> rows = {row(1, 2, 1, 0, 0, 0, 0, 0, "a"), row(2, 2, 2, 0, 0, 0, 0, 0, "b"),
                                 row(3, 2, 3, 0, 0, 0, 0, 0, "c"), row(2, 2, 4, 0, 0, 0, 0, 0, "d"),
                                 row(4, 2, 5, 0, 0, 0, 0, 0, "e")};
    EXPECT_EQ(removeSpanLoads(rows, 2), 2);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].v[1], 1);
    EXPECT_EQ(rows[1].v[1], 2); // the former span 3
    EXPECT_EQ(rows[1].remark, QStringLiteral("c"));
    EXPECT_EQ(rows[2].v[1], 3); // the former span 4
    EXPECT_EQ(rows[2].v[3], 5);
}

// The chosen row of spans 1,6 2,5 1 3 once span 2 is removed: 1,6 goes by
// either rounding, 2,5 goes where half rounds to even and stays (span 3)
// where it rounds away from zero; a row that stays is lowered by the rows
// that went before it.
TEST(LoadList, TheChosenRowMovesWithItsRowWhenASpanGoes)
{
    const std::vector<LoadRow> rows = {row(1.6, 2, 1, 0, 0, 0, 0, 0), row(2.5, 2, 2, 0, 0, 0, 0, 0),
                                       row(1, 2, 3, 0, 0, 0, 0, 0), row(3, 2, 4, 0, 0, 0, 0, 0)};
    const auto awayFromZero = +[](double v) { return int(std::lround(v)); };
    struct Case { int chosen; bool halfAway; int after; };
    const Case cases[] = {{0, false, 0}, {1, false, 0}, {2, false, 0}, {3, false, 1}, {4, false, 2},
                          {5, false, 0}, {1, true, 0},  {2, true, 1},  {3, true, 2},  {4, true, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(c.halfAway ? chosenRowAfterSpanRemoved(rows, c.chosen, 2, awayFromZero)
                             : chosenRowAfterSpanRemoved(rows, c.chosen, 2),
                  c.after)
            << "row " << c.chosen << (c.halfAway ? " rounded away from zero" : " rounded half to even");
}

TEST(LoadList, InsertingASpanMovesTheLoadsFromThatSpanOn)
{
    std::vector<LoadRow> rows = {row(1, 2, 1, 0, 0, 0, 0, 0), row(2, 2, 1, 0, 0, 0, 0, 0),
                                 row(3, 2, 1, 0, 0, 0, 0, 0), row(4, 2, 1, 0, 0, 0, 0, 0)};
    insertSpanLoads(rows, 3);
    const double spans[] = {1, 2, 4, 5};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(rows[i].v[1], spans[i]);
}

// A list shows for v the entry at position v - 1 rounded half to even. The
// five load kinds are computed as v rounded half to even, and the rules and
// design steps test every kind exactly; sides are only tested exactly (1 and
// 2). A cell keeps v unless the list shows an entry that the cases would not
// compute, or v is not whole and shows an exactly tested entry; a v showing
// no entry stays.
TEST(ListCell, KeepsTheNumberUnlessListRulesAndCasesWouldPart)
{
    const struct {
        const char* what;
        ListCellReading reading;
        double v, kept;
    } cases[] = {
        {"kind 2,7: shows 3, tested exactly", fiveLoadKinds(), 2.7, 3},
        {"kind 3,2: shows 3, tested exactly", fiveLoadKinds(), 3.2, 3},
        {"kind 1,3: shows 1, tested exactly", fiveLoadKinds(), 1.3, 1},
        {"kind 2,5: shows 3, computed 2", fiveLoadKinds(), 2.5, 3},
        {"kind 1,5: shows 1, computed 2", fiveLoadKinds(), 1.5, 1},
        {"kind 0,5: shows 1, computed 0", fiveLoadKinds(), 0.5, 1},
        {"kind 0,3: shows nothing", fiveLoadKinds(), 0.3, 0.3},
        {"kind 4,6: shows 5, tested exactly", fiveLoadKinds(), 4.6, 5},
        {"kind 4: whole", fiveLoadKinds(), 4, 4},
        {"kind 5,6: shows nothing", fiveLoadKinds(), 5.6, 5.6},
        {"side 1,3 of two: shows links", cantileverSides(2), 1.3, 1},
        {"side 1,7 of two: shows rechts", cantileverSides(2), 1.7, 2},
        {"side 2,6 of two: shows nothing", cantileverSides(2), 2.6, 2.6},
        {"side 1,7 of one: shows nothing", cantileverSides(1), 1.7, 1.7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(listCellValue(c.v, c.reading), c.kept) << c.what;
}
