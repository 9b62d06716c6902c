#include "programs/rcbeam/analysis/input_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace rcbeam;

TEST(SectionRule, FlangeNeverNarrowerThanTheWebNorThickerThanTheSection)
{
    struct Case { Section in; bool full; Section out; };
    const Case cases[] = {{{30, 70, 20, 10}, true, {30, 70, 30, 70}},
                          {{30, 70, 20, 10}, false, {30, 70, 30, 10}},
                          {{30, 70, 100, 80}, true, {30, 70, 100, 70}},
                          {{30, 70, 100, 15}, true, {30, 70, 100, 15}}};
    for (const Case& c : cases) {
        Section s = c.in;
        applySectionRule(s, c.full);
        EXPECT_EQ(s.bpo, c.out.bpo);
        EXPECT_EQ(s.hpo, c.out.hpo);
    }
}

TEST(ModelFlags, TSectionAndSnowLoads)
{
    Model m;
    m.SpanSections(1, 3) = 30;
    m.SpanSections(1, 4) = 70;
    EXPECT_FALSE(hasTSection(m));
    m.SpanSections(1, 3) = 100;
    EXPECT_TRUE(hasTSection(m));
    m.SectionType = 2;
    EXPECT_FALSE(hasTSection(m));

    EXPECT_FALSE(hasSnowLoads(m));
    m.BeamLoadQActionType = 6;
    EXPECT_FALSE(hasSnowLoads(m)); // no variable value
    m.BeamLoadQ = 1;
    EXPECT_TRUE(hasSnowLoads(m));
    m.BeamLoadQ = 0;
    m.LoadCount = 1;
    m.LoadTable.redim(Bounds{1, 1}, Bounds{1, 10});
    m.LoadTable(1, 9) = 7;
    m.LoadTable(1, 3) = 5; // permanent only
    EXPECT_FALSE(hasSnowLoads(m));
    m.LoadTable(1, 6) = 2;
    EXPECT_TRUE(hasSnowLoads(m));
}

TEST(CantileverLoads, LoadsOfAMissingCantileverMoveToTheOther)
{
    Model m;
    m.LeftCantileverLength = 0;
    m.RightCantileverLength = 2.5;
    m.CantileverLoadCount = 3;
    m.CantileverLoadTable.redim(Bounds{1, 3}, Bounds{1, 10});
    const double rows[3][10] = {{1, 1, 5, 0, 0, 0, 1, 0, 1, 1},
                                {2, 5, 3, 0, 3, 0, 1, 2, 1, 1},
                                {2, 1, 4, 0, 0, 0, 3, 0, 1, 1}};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 10; ++k)
            m.CantileverLoadTable(i + 1, k + 1) = rows[i][k];
    m.LoadRemarks(3, 1) = QStringLiteral("links");
    m.LoadRemarks(3, 2) = QStringLiteral("rechts");
    EXPECT_EQ(fitCantileverLoads(m), 3);
    ASSERT_EQ(m.CantileverLoadCount, 3);
    EXPECT_EQ(m.CantileverLoadTable(1, 1), 2); // the left load, now on the right at x 0
    EXPECT_EQ(m.CantileverLoadTable(1, 7), 0);
    EXPECT_EQ(m.CantileverLoadTable(1, 3), 5);
    EXPECT_EQ(m.CantileverLoadTable(2, 7), 0); // x 1 + c 2 beyond 2.5: the whole cantilever
    EXPECT_EQ(m.CantileverLoadTable(2, 8), 2.5);
    EXPECT_EQ(m.CantileverLoadTable(3, 7), 2.5); // x 3 back to the length
    EXPECT_EQ(m.LoadRemarks(3, 1), QStringLiteral("links"));
    EXPECT_EQ(m.LoadRemarks(3, 2), QStringLiteral("rechts"));
    EXPECT_EQ(fitCantileverLoads(m), 0); // written back: nothing left to adjust

    // Without any cantilever the loads go, counted once.
    m.RightCantileverLength = 0;
    EXPECT_EQ(fitCantileverLoads(m), 1);
    EXPECT_EQ(m.CantileverLoadCount, 0);
    // The remark slots stay as they were; a new cantilever row starts with an
    // empty remark of its own.
    EXPECT_EQ(m.LoadRemarks(3, 1), QStringLiteral("links"));
    EXPECT_EQ(m.LoadRemarks(3, 2), QStringLiteral("rechts"));
    EXPECT_EQ(fitCantileverLoads(m), 0);
}

// A cantilever below 0 (only from a file) has no length to fit to: its rows
// stay as they stand, on their side and at their x. A missing cantilever
// (length 0) still sends its rows to the other one at x 0.
TEST(CantileverLoads, ACantileverBelowZeroKeepsItsRows)
{
    struct Case {
        const char* what;
        double left, right;
        double side, kind, x, c; // the row as the file holds it
        double wantSide, wantX, wantC;
        int adjusted;
    };
    const Case cases[] = {
        {"left -1,5, pinned right: point load", -1.5, 0, 1, 1, 0.5, 0, 1, 0.5, 0, 0},
        {"left -1,5, pinned right: partial load", -1.5, 0, 1, 5, 0.5, 1.0, 1, 0.5, 1.0, 0},
        {"left -1,5, right 2: stays on the left", -1.5, 2, 1, 1, 0.5, 0, 1, 0.5, 0, 0},
        {"right -1, left 2: stays on the right", 2, -1, 2, 5, 0.5, 1.0, 2, 0.5, 1.0, 0},
        {"right missing: to the left at x 0", -1.5, 0, 2, 1, 0.5, 0, 1, 0, 0, 1},
        {"left missing: to the right at x 0", 0, -1.5, 1, 1, 0.5, 0, 2, 0, 0, 1},
    };
    for (const Case& k : cases) {
        Model m;
        m.LeftCantileverLength = k.left;
        m.RightCantileverLength = k.right;
        m.CantileverLoadCount = 1;
        m.CantileverLoadTable.redim(Bounds{1, 1}, Bounds{1, 10});
        const double row[10] = {k.side, k.kind, 5, 0, 5, 0, k.x, k.c, 1, 1};
        for (int c = 0; c < 10; ++c)
            m.CantileverLoadTable(1, c + 1) = row[c];
        EXPECT_EQ(fitCantileverLoads(m), k.adjusted) << k.what;
        ASSERT_EQ(m.CantileverLoadCount, 1) << k.what;
        EXPECT_EQ(m.CantileverLoadTable(1, 1), k.wantSide) << k.what;
        EXPECT_EQ(m.CantileverLoadTable(1, 7), k.wantX) << k.what;
        EXPECT_EQ(m.CantileverLoadTable(1, 8), k.wantC) << k.what;
        EXPECT_EQ(m.CantileverLoadTable(1, 3), 5) << k.what;
    }
}

// A side other than 1 and 2 (only from a file) names no cantilever, but the
// permanent load of such a row goes on the right one: a row that carries a
// permanent load is moved and fitted as a right row; one that carries none
// (its variable load goes on no cantilever) stays. With one cantilever the
// side list shows the row on it, so a row whose variable load would go on
// no cantilever takes that one's side. A factor of 0 carries nothing. Left
// cantilever 1 m, right 3 m unless said.
TEST(CantileverLoads, ASideOtherThanOneOrTwoIsFittedWhereItsLoadGoes)
{
    struct Case {
        const char* what;
        double right;
        double side, kind, g, x, c; // the row as the file holds it
        double wantSide, wantX, wantC;
        int adjusted;
        double left = 1, factor = 1;
        bool alsoQ = false; // a Q of 4 beside the G
    };
    const Case cases[] = {
        {"1,7 point load at 2,5 on the right: stays", 3, 1.7, 1, 4, 2.5, 0, 1.7, 2.5, 0, 0},
        {"1,3 point load at 2,5 on the right: stays", 3, 1.3, 1, 4, 2.5, 0, 1.3, 2.5, 0, 0},
        {"1,7 point load at 3,5: back to 3", 3, 1.7, 1, 4, 3.5, 0, 1.7, 3, 0, 1},
        {"1,7 partial load 1 + 2,5 past 3: the whole cantilever", 3, 1.7, 5, 4, 1, 2.5, 1.7, 0, 3, 1},
        {"1,7 without a right cantilever: to the left at x 0", 0, 1.7, 1, 4, 0.5, 0, 1, 0, 0, 1},
        {"1,7 carrying nothing: stays as read", 3, 1.7, 1, 0, 3.5, 0, 1.7, 3.5, 0, 0},
        {"1,7 carrying Q only: stays as read", 3, 1.7, 1, -1, 3.5, 0, 1.7, 3.5, 0, 0},
        {"0 carrying Q only, both cantilevers: stays as read", 3, 0, 1, -1, 0.5, 0, 0, 0.5, 0, 0},
        {"0 carrying Q only, right cantilever only: onto it", 3, 0, 1, -1, 2.5, 0, 2, 2.5, 0, 1, 0},
        {"0 carrying Q only, left cantilever only: onto it", 0, 0, 1, -1, 0.5, 0, 1, 0.5, 0, 1},
        {"0 carrying Q only, left cantilever only, at 1,5: onto it, back to 1", 0, 0, 1, -1, 1.5, 0, 1, 1, 0, 2},
        {"0 carrying Q only with factor 0, right cantilever only: stays", 3, 0, 1, -1, 2.5, 0, 0, 2.5, 0, 0, 0, 0},
        {"0 with G and Q, right cantilever only: onto it", 3, 0, 1, 4, 2.5, 0, 2, 2.5, 0, 1, 0, 1, true},
        {"0 with G and Q, left cantilever only: to the left at x 0", 0, 0, 1, 4, 0.5, 0, 1, 0, 0, 1, 1, 1, true},
        {"1,7 G with factor 0 without a right cantilever: stays", 0, 1.7, 1, 4, 0.5, 0, 1.7, 0.5, 0, 0, 1, 0},
    };
    for (const Case& k : cases) {
        Model m;
        m.LeftCantileverLength = k.left;
        m.RightCantileverLength = k.right;
        m.CantileverLoadCount = 1;
        m.CantileverLoadTable.redim(Bounds{1, 1}, Bounds{1, 10});
        // g -1: a Q of 4 and no G.
        const double g = std::max(k.g, 0.0), q = k.g < 0 || k.alsoQ ? 4 : 0;
        const double row[10] = {k.side, k.kind, g, q, g, q, k.x, k.c, 1, k.factor};
        for (int c = 0; c < 10; ++c)
            m.CantileverLoadTable(1, c + 1) = row[c];
        EXPECT_EQ(fitCantileverLoads(m), k.adjusted) << k.what;
        ASSERT_EQ(m.CantileverLoadCount, 1) << k.what;
        EXPECT_EQ(m.CantileverLoadTable(1, 1), k.wantSide) << k.what;
        EXPECT_EQ(m.CantileverLoadTable(1, 7), k.wantX) << k.what;
        EXPECT_EQ(m.CantileverLoadTable(1, 8), k.wantC) << k.what;
    }
}

namespace {
// Spans of 8 m and 5 m with the given load rows (span, kind, x, length).
Model copyModel(const std::vector<std::array<double, 4>>& loads)
{
    Model m;
    m.SpanCount = 2;
    m.SpanData.redim(Bounds{1, 2}, Bounds{0, 2});
    m.SpanData(1, 1) = 8;
    m.SpanData(2, 1) = 5;
    m.LoadTable.redim(Bounds{1, int(loads.size())}, Bounds{1, 10});
    m.LoadRemarks.redim(Bounds{1, 3}, Bounds{1, MaxLoadRows});
    for (std::size_t i = 0; i < loads.size(); ++i) {
        const int r = int(i) + 1;
        m.LoadTable(r, 1) = loads[i][0];
        m.LoadTable(r, 2) = loads[i][1];
        m.LoadTable(r, 3) = r; // G left tells the rows apart
        m.LoadTable(r, 7) = loads[i][2];
        m.LoadTable(r, 8) = loads[i][3];
        m.LoadRemarks(2, r) = QStringLiteral("L%1").arg(r);
    }
    m.LoadCount = std::int16_t(loads.size());
    return m;
}
} // namespace

// Span 1's three loads onto the 5 m span 2: the point load at 6 m moves to
// 5 m, the partial trapezoid 2 + 4 m becomes 0 + 5 m; the originals stay.
TEST(CopySpanLoads, CopiesFitToTheTargetSpan)
{
    Model m = copyModel({{1, 1, 6, 0}, {1, 5, 2, 4}, {2, 2, 0, 0}, {1, 2, 0, 0}});
    copySpanLoads(m, 1, 2);
    ASSERT_EQ(m.LoadCount, 7);
    const double want[7][4] = {{1, 1, 6, 0}, {1, 5, 2, 4}, {2, 2, 0, 0}, {1, 2, 0, 0},
                               {2, 1, 5, 0}, {2, 5, 0, 5}, {2, 2, 0, 0}};
    const double g[7] = {1, 2, 3, 4, 1, 2, 4};
    for (int r = 1; r <= 7; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(m.LoadTable(r, 1), want[r - 1][0]);
        EXPECT_EQ(m.LoadTable(r, 2), want[r - 1][1]);
        EXPECT_EQ(m.LoadTable(r, 3), g[r - 1]);
        EXPECT_EQ(m.LoadTable(r, 7), want[r - 1][2]);
        EXPECT_EQ(m.LoadTable(r, 8), want[r - 1][3]);
    }
    EXPECT_EQ(m.LoadRemarks(2, 6), QStringLiteral("L2"));

    // Onto itself: the span's loads double.
    Model self = copyModel({{2, 2, 0, 0}, {1, 2, 0, 0}});
    copySpanLoads(self, 2, 2);
    EXPECT_EQ(self.LoadCount, 3);
    EXPECT_EQ(self.LoadTable(3, 1), 2);
}

// 98 rows and three to copy: the first two are appended, the third is
// dropped, and every row, old and new, is fitted.
TEST(CopySpanLoads, ACopyStopsAtTheTableLimit)
{
    std::vector<std::array<double, 4>> rows(94, {2, 2, 0, 0});
    rows.push_back({2, 1, 7, 0}); // beyond its 5 m span before the copy
    for (int i = 0; i < 2; ++i)
        rows.push_back({1, 1, 6, 0});
    rows.push_back({1, 1, 7.5, 0});
    Model m = copyModel(rows);
    ASSERT_EQ(m.LoadCount, 98);
    copySpanLoads(m, 1, 2);
    ASSERT_EQ(m.LoadCount, 100);
    EXPECT_EQ(m.LoadTable(95, 7), 5);
    EXPECT_EQ(m.LoadTable(98, 7), 7.5); // row 98 keeps its 7.5 m on the 8 m span; its copy is dropped
    for (int r = 99; r <= 100; ++r) {
        EXPECT_EQ(m.LoadTable(r, 1), 2) << r;
        EXPECT_EQ(m.LoadTable(r, 3), r - 3) << r; // copies of rows 96 and 97
        EXPECT_EQ(m.LoadTable(r, 7), 5) << r;
        EXPECT_EQ(m.LoadRemarks(2, r), QStringLiteral("L%1").arg(r - 3)) << r;
    }
}

// The sides are taken as they stand: side 1 is the left cantilever, and the
// load cases put a row of any other side on the right one. With the right
// cantilever gone such a row moves to the left one at x 0; a row of side 1
// without the left one moves right. Only sides 1 and 2 are fitted to their
// cantilever's length.
TEST(CantileverLoads, SidesAreTakenAsTheyStand)
{
    const struct {
        double left, right, side, x;
        double wantSide, wantX;
        int adjusted;
    } cases[] = {
        {2, 0, 1.3, 0.5, 1, 0, 1},   {2, 0, 1.5, 0.5, 1, 0, 1},   {2, 0, 0, 0.5, 1, 0, 1},
        {2, 0, 0.4, 0.5, 1, 0, 1},   {2, 0, 2.5, 0.5, 1, 0, 1},   {2, 0, 1, 0.5, 1, 0.5, 0},
        {0, 3, 1.7, 0.5, 1.7, 0.5, 0}, {0, 3, 1, 0.5, 2, 0, 1},   {2, 3, 1.7, 2.2, 1.7, 2.2, 0},
        {2, 3, 1, 2.2, 1, 2, 1},
    };
    for (const auto& c : cases) {
        Model m;
        m.LeftCantileverLength = c.left;
        m.RightCantileverLength = c.right;
        m.CantileverLoadCount = 1;
        m.CantileverLoadTable.redim(Bounds{1, 1}, Bounds{1, 10});
        const double row[10] = {c.side, 1, 5, 0, 0, 0, c.x, 0, 1, 1};
        for (int k = 1; k <= 10; ++k)
            m.CantileverLoadTable(1, k) = row[k - 1];
        const std::string what = std::to_string(c.left) + " " + std::to_string(c.right) + " " + std::to_string(c.side);
        EXPECT_EQ(fitCantileverLoads(m), c.adjusted) << what;
        EXPECT_EQ(m.CantileverLoadTable(1, 1), c.wantSide) << what;
        EXPECT_EQ(m.CantileverLoadTable(1, 7), c.wantX) << what;
        EXPECT_EQ(m.CantileverLoadTable(1, 3), 5) << what;
    }
}
