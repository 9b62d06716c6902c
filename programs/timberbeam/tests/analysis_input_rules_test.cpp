#include "programs/timberbeam/analysis/input_rules.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace timberbeam;

namespace {

LoadRow row(std::array<double, 10> v, const char* remark = "")
{
    LoadRow r;
    for (int c = 1; c <= 10; ++c)
        r.v[std::size_t(c)] = v[std::size_t(c - 1)];
    r.remark = QString::fromUtf8(remark);
    return r;
}

Model withSpans(std::initializer_list<double> lengths)
{
    Model m;
    m.SpanCount = std::int16_t(lengths.size());
    int i = 1;
    for (double l : lengths) {
        m.SpanData(i, 0) = i;
        m.SpanData(i, 1) = l;
        m.SpanData(i, 2) = 1;
        ++i;
    }
    return m;
}

SystemInput systemOf(std::vector<double> spans)
{
    SystemInput in;
    in.spanLengths = std::move(spans);
    return in;
}

} // namespace

TEST(TimberRowRules, EachKindIsCompletedAndFittedToItsSpan)
{
    const Model m = withSpans({6, 6, 6});
    struct Case {
        const char* what;
        std::array<double, 10> in, out;
    };
    // span, kind, G l, Q l, G r, Q r, x, length, action, factor
    const Case cases[] = {
        {"uniform clears the right values and the extent", {1, 2, 1, 1, 3, 2, 1.5, 2, 1, 1}, {1, 2, 1, 1, 0, 0, 0, 0, 1, 1}},
        {"trapezoid over the span", {1, 4, 1, 0, 2, 0, 1, 2, 1, 1}, {1, 4, 1, 0, 2, 0, 0, 0, 1, 1}},
        {"point moment about z", {1, 8, 1, 0, 2, 3, 1, 3, 1, 1}, {1, 8, 1, 0, 0, 0, 1, 0, 1, 1}},
        {"partial reaching past the support ends there", {1, 5, 1, 0, 1, 0, 4, 5, 1, 1}, {1, 5, 1, 0, 1, 0, 4, 2, 1, 1}},
        {"partial starting beyond the span starts at 0 and keeps a length that fits", {1, 5, 1, 0, 1, 0, 7, 5, 1, 1},
         {1, 5, 1, 0, 1, 0, 0, 5, 1, 1}},
        {"partial starting beyond the span, too long, covers it", {1, 5, 1, 0, 1, 0, 7, 8, 1, 1},
         {1, 5, 1, 0, 1, 0, 0, 6, 1, 1}},
        {"partial without length covers the span", {1, 5, 1, 0, 1, 0, 2, 0, 1, 1}, {1, 5, 1, 0, 1, 0, 0, 6, 1, 1}},
        {"partial y with signs apart", {1, 10, 2, 0, -1, 0, 1, 2, 1, 1}, {1, 10, 2, 0, 2, 0, 1, 2, 1, 1}},
        {"partial y with one side zero", {1, 10, 0, 0, -1, 0, 1, 2, 1, 1}, {1, 10, 0, 0, -1, 0, 1, 2, 1, 1}},
        {"point load beyond the span starts at 0", {1, 1, 5, 0, 0, 0, 8, 0, 1, 1}, {1, 1, 5, 0, 0, 0, 0, 0, 1, 1}},
        {"span number above the span count", {7, 6, 5, 0, 0, 0, 2, 0, 1, 1}, {3, 6, 5, 0, 0, 0, 2, 0, 1, 1}},
        // Kinds 2, 3, 4, 7, 8 and 9 with a fraction are loaded as the kind
        // they round to, which reads none of what the rules of the kind
        // clear (a uniform load takes its start value at both ends).
        {"trapezoid kind with a fraction keeps x and length", {1, 4.4, 1, 0, 2, 0, 1, 2, 1, 1},
         {1, 4.4, 1, 0, 2, 0, 1, 2, 1, 1}},
        {"y trapezoid kind with a fraction", {1, 8.6, 1, 0, 2, 0, 1, 2, 1, 1}, {1, 8.6, 1, 0, 2, 0, 1, 2, 1, 1}},
        {"point moment kind with a fraction keeps the right values and the length", {1, 3.3, 1, 0, 2, 3, 1, 3, 1, 1},
         {1, 3.3, 1, 0, 2, 3, 1, 3, 1, 1}},
        {"2,7 shown as a point moment", {1, 2.7, 1, 1, 3, 2, 1.5, 2, 1, 1}, {1, 2.7, 1, 1, 3, 2, 1.5, 2, 1, 1}},
        {"point moment about y, kind 3 itself", {1, 3, 1, 0, 2, 3, 1, 3, 1, 1}, {1, 3, 1, 0, 0, 0, 1, 0, 1, 1}},
        {"y uniform kind with a fraction keeps the right values and the extent", {1, 6.8, 1, 1, 3, 2, 1.5, 2, 1, 1},
         {1, 6.8, 1, 1, 3, 2, 1.5, 2, 1, 1}},
        {"uniform kind with a fraction keeps the right values and the extent", {1, 1.7, 1, 1, 3, 2, 1.5, 2, 1, 1},
         {1, 1.7, 1, 1, 3, 2, 1.5, 2, 1, 1}},
        {"uniform in y, kind 7 itself", {1, 7, 1, 1, 3, 2, 1.5, 2, 1, 1}, {1, 7, 1, 1, 0, 0, 0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        std::vector<LoadRow> rows{row(c.in)};
        applyRowRules(rows, m);
        for (int k = 1; k <= 10; ++k)
            EXPECT_EQ(rows[0].v[std::size_t(k)], c.out[std::size_t(k - 1)]) << c.what << ", column " << k;
    }
}

TEST(TimberSystemTransfer, FractilesGirdersAndLongestSpan)
{
    struct Material {
        int listIndex;
        double e0, e05, knCm2;
    };
    for (const Material& c : {Material{5, 11000, 7333.333333, 1100}, Material{18, 11600, 9666.666667, 1160}}) {
        Model m;
        SystemInput in = systemOf({5});
        in.materialListIndex = c.listIndex;
        in.e0mean = c.e0;
        in.gmean = 600;
        transferSystemInput(in, m);
        EXPECT_NEAR(m.ElasticModulus05, c.e05, 1e-5) << c.listIndex;
        EXPECT_NEAR(m.ShearModulus05, 600 * c.e05 / c.e0, 1e-6) << c.listIndex;
        EXPECT_DOUBLE_EQ(m.ElasticModulusKnCm2, c.knCm2);
        EXPECT_EQ(m.MaterialIndex, c.listIndex + 1);
    }
    for (auto [box, count] : {std::pair{2.5, 2}, std::pair{3.5, 4}, std::pair{1.4, 1}}) {
        Model m;
        SystemInput in = systemOf({5});
        in.girders = box;
        transferSystemInput(in, m);
        EXPECT_EQ(m.GirderCount, count) << box;
    }
    Model m;
    transferSystemInput(systemOf({4, 6, 6, 3}), m);
    EXPECT_EQ(m.SpanCount, 4);
    EXPECT_EQ(m.LongestSpan, 2);
    EXPECT_EQ(m.LongestSpanLength, 6);
    transferSystemInput(systemOf({}), m);
    EXPECT_EQ(m.SpanCount, 0);
    EXPECT_EQ(m.LongestSpan, 1);
    EXPECT_EQ(m.LongestSpanLength, 0);
}

TEST(TimberSystemTransfer, CantileverLengthsFollowTheEndsAndLabelsTheSettings)
{
    Model m;
    SystemInput in = systemOf({5});
    in.leftEnd = 2;
    in.leftLength = 2.5;
    SystemOutcome out = transferSystemInput(in, m);
    EXPECT_EQ(m.LeftEndCondition, 2);
    EXPECT_EQ(m.LeftCantileverLength, 2.5);
    EXPECT_TRUE(out.leftLengthEnabled);
    in.leftEnd = 1;
    out = transferSystemInput(in, m);
    EXPECT_EQ(m.LeftEndCondition, 1);
    EXPECT_EQ(m.LeftCantileverLength, 0);
    EXPECT_FALSE(out.leftLengthEnabled);

    m.ImposedLoadCategory = 3;
    m.LoadDurationClass = 4;
    out = transferSystemInput(in, m);
    EXPECT_EQ(out.categoryLabel.value_or(QString()), QStringLiteral("Kat.: E"));
    EXPECT_EQ(out.durationLabel, QStringLiteral("KLED = sehr kurz"));
    m.ImposedLoadCategory = 7;
    m.LoadDurationClass = 0;
    out = transferSystemInput(in, m);
    EXPECT_FALSE(out.categoryLabel.has_value());
    EXPECT_EQ(out.durationLabel, QStringLiteral("KLED = sehr kurz"));
    m.LoadDurationClass = 2;
    EXPECT_EQ(transferSystemInput(in, m).durationLabel, QStringLiteral("KLED = mittel"));
}

TEST(TimberLoadTransfer, LoadsThatNoLongerFitAreFittedAndCounted)
{
    {
        // Spans 5 and 4: span 3 at x 4.5 becomes span 2 at x 4.
        Model m = withSpans({5, 4});
        LoadInput in;
        in.rows = {row({3, 1, 2, 0, 0, 0, 4.5, 0, 1, 1})};
        const LoadOutcome out = transferLoadInput(in, m);
        EXPECT_EQ(out.rows[0].v[1], 2);
        EXPECT_EQ(out.rows[0].v[7], 4);
        EXPECT_EQ(m.LoadTable(1, 1), 2);
        EXPECT_EQ(m.LoadTable(1, 7), 4);
        EXPECT_GT(out.adjusted, 0);
    }
    {
        // A clamped span number alone does not count for the notice.
        Model m = withSpans({5, 4});
        LoadInput in;
        in.rows = {row({3, 1, 2, 0, 0, 0, 1, 0, 1, 1})};
        const LoadOutcome out = transferLoadInput(in, m);
        EXPECT_EQ(out.rows[0].v[1], 2);
        EXPECT_EQ(out.adjusted, 0);
    }
    {
        // A span shortened from 6 to 4 m under a partial trapezoid at 3 m, 2 m long.
        Model m = withSpans({4});
        LoadInput in;
        in.rows = {row({1, 5, 1, 0, 1, 0, 3, 2, 1, 1}, "Teil")};
        const LoadOutcome out = transferLoadInput(in, m);
        EXPECT_EQ(out.rows[0].v[7], 3);
        EXPECT_EQ(out.rows[0].v[8], 1);
        EXPECT_EQ(out.adjusted, 1);
        EXPECT_EQ(m.LoadRemarks(2, 1), QStringLiteral("Teil"));
        // With no rows left the table and its remarks stay as they were;
        // the count governs.
        in.rows.clear();
        transferLoadInput(in, m);
        EXPECT_EQ(m.LoadCount, 0);
        EXPECT_EQ(m.LoadRemarks(2, 1), QStringLiteral("Teil"));
    }
    {
        // Rows that fit are not touched.
        Model m = withSpans({6});
        LoadInput in;
        in.rows = {row({1, 5, 1, 0, 1, 0, 3, 2, 1, 1})};
        EXPECT_EQ(transferLoadInput(in, m).adjusted, 0);
    }
}

TEST(TimberLoadTransfer, CantileverRowsGoWithTheirCantilever)
{
    Model m = withSpans({5});
    m.RightCantileverLength = 1.5;
    m.CantileverLoadCount = 3;
    m.CantileverLoadTable.redim(Bounds{1, 3}, Bounds{1, 10});
    const double rows[3][10] = {{1, 1, 2, 0, 0, 0, 0.5, 0, 1, 1}, {2, 5, 1, 0, 1, 0, 1.0, 1.0, 1, 1},
                                {1, 2, 1, 0, 0, 0, 0, 0, 1, 1}};
    for (int i = 0; i < 3; ++i)
        for (int c = 0; c < 10; ++c)
            m.CantileverLoadTable(i + 1, c + 1) = rows[i][c];
    m.LoadRemarks(3, 2) = QStringLiteral("rechts");
    const LoadOutcome out = transferLoadInput(LoadInput{}, m);
    // The two rows of the missing left cantilever move to the right one at
    // x 0; the partial load at x 1.0, 1.0 long, runs past the 1,5 m and
    // covers the cantilever from 0. Each counts once.
    ASSERT_EQ(m.CantileverLoadCount, 3);
    EXPECT_EQ(m.CantileverLoadTable(1, 1), 2);
    EXPECT_EQ(m.CantileverLoadTable(1, 7), 0);
    EXPECT_EQ(m.CantileverLoadTable(2, 7), 0);
    EXPECT_EQ(m.CantileverLoadTable(2, 8), 1.5);
    EXPECT_EQ(m.CantileverLoadTable(3, 1), 2);
    EXPECT_EQ(m.LoadRemarks(3, 2), QStringLiteral("rechts"));
    EXPECT_EQ(out.adjusted, 3);

    m.RightCantileverLength = 0;
    EXPECT_EQ(transferLoadInput(LoadInput{}, m).adjusted, 1);
    EXPECT_EQ(m.CantileverLoadCount, 0);
    // Emptying the rows leaves the remarks as they are.
    EXPECT_EQ(m.LoadRemarks(3, 2), QStringLiteral("rechts"));
    EXPECT_EQ(transferLoadInput(LoadInput{}, m).adjusted, 0);
}

// A cantilever row read from a file keeps a fractional kind; the load
// cases round it half to even, so 4,6 and 9,6 are partial trapezoids (z and
// y) and a row of them that runs past the right cantilever of 1,5 m (x 1,
// length 1) covers it from 0. 4,4 and 9,4 are trapezoids over the whole
// cantilever and stay. A row carrying nothing (factor 0) is no partial
// trapezoid with a fraction and stays too; with kind 5 exactly it is fitted.
TEST(TimberLoadTransfer, ACantileverKindIsFittedAsTheKindItRoundsTo)
{
    const struct {
        double kind;
        double x, length;
        int adjusted;
        double factor = 1;
    } cases[] = {{4.6, 0, 1.5, 1},    {9.6, 0, 1.5, 1},    {5.3, 0, 1.5, 1},   {4.4, 1, 1, 0},
                 {9.4, 1, 1, 0},      {4.6, 1, 1, 0, 0.0}, {9.6, 1, 1, 0, 0.0}, {5.3, 1, 1, 0, 0.0},
                 {5.0, 0, 1.5, 1, 0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " factor " << c.factor);
        Model m = withSpans({5});
        m.RightCantileverLength = 1.5;
        m.CantileverLoadCount = 1;
        m.CantileverLoadTable.redim(Bounds{1, 1}, Bounds{1, 10});
        const double row[10] = {2, c.kind, 1, 0, 1, 0, 1.0, 1.0, 1, c.factor};
        for (int k = 0; k < 10; ++k)
            m.CantileverLoadTable(1, k + 1) = row[k];
        EXPECT_EQ(transferLoadInput(LoadInput{}, m).adjusted, c.adjusted);
        EXPECT_EQ(m.CantileverLoadTable(1, 2), c.kind);
        EXPECT_EQ(m.CantileverLoadTable(1, 7), c.x);
        EXPECT_EQ(m.CantileverLoadTable(1, 8), c.length);
    }
}

// A row on any side but 1 is the right cantilever's: without one it moves
// to the left cantilever at x 0, as a row of side 2 does.
TEST(TimberLoadTransfer, ARowOfAnyOtherSideMovesWhenTheRightCantileverIsGone)
{
    for (const double side : {2.0, 0.0, 3.0}) {
        SCOPED_TRACE(side);
        Model m = withSpans({5});
        m.LeftCantileverLength = 1.5;
        m.CantileverLoadCount = 1;
        m.CantileverLoadTable.redim(Bounds{1, 1}, Bounds{1, 10});
        const double row[10] = {side, 1, 2, 0, 0, 0, 0.7, 0, 1, 1};
        for (int c = 0; c < 10; ++c)
            m.CantileverLoadTable(1, c + 1) = row[c];
        EXPECT_EQ(transferLoadInput(LoadInput{}, m).adjusted, 1);
        EXPECT_EQ(m.CantileverLoadTable(1, 1), 1);
        EXPECT_EQ(m.CantileverLoadTable(1, 7), 0);
    }
}

TEST(TimberLoadTransfer, FlagsOfWhatIsLoaded)
{
    {
        Model m = withSpans({5});
        LoadInput in; // self weight alone
        transferLoadInput(in, m);
        EXPECT_FALSE(m.NoLoadsEntered);
        EXPECT_TRUE(m.LoadsOnZOnly);
        EXPECT_FALSE(m.LoadsOnBothAxes);
        in.selfWeight = false;
        transferLoadInput(in, m);
        EXPECT_TRUE(m.NoLoadsEntered);
        EXPECT_FALSE(m.LoadsOnZOnly);
        in.altitudeUpTo1000 = false;
        transferLoadInput(in, m);
        EXPECT_EQ(m.SiteAltitude, 3000);
    }
    {
        // A y row without values counts for the axis but carries no action.
        Model m = withSpans({5});
        LoadInput in;
        in.rows = {row({1, 7, 0, 0, 0, 0, 0, 0, 2, 1})};
        transferLoadInput(in, m);
        EXPECT_TRUE(m.LoadsOnBothAxes);
        EXPECT_FALSE(m.HasSnowLoads);
        in.rows = {row({1, 1, 0, 3, 0, 0, 2, 0, 2, 1})};
        transferLoadInput(in, m);
        EXPECT_TRUE(m.HasSnowLoads);
        EXPECT_TRUE(m.SnowLoadPresent);
        EXPECT_FALSE(m.HasWindLoads);
        in.rows.clear();
        in.beamLoads[5] = 0.4; // qz aus w
        transferLoadInput(in, m);
        EXPECT_TRUE(m.HasWindLoads);
        EXPECT_FALSE(m.HasSnowLoads);
    }
}

// The axes a load row counts for, with no other load: kinds 1 to 5 in z,
// 6 to 10 in y, whatever the row's values. A kind with a fraction (a
// cantilever row read from a file) is, on a row carrying a load, the kind
// the load cases round it to; on a row carrying nothing (no value, or
// factor 0) it counts where it lies within 1 to 5 or 6 to 10 as it stands.
TEST(TimberLoadTransfer, AxisFlagsCountEachRowByItsKind)
{
    struct Case {
        bool cantilever;
        double kind, g, factor;
        bool z, y;
    };
    for (const Case& c : {Case{true, 1, 0, 1, true, false}, Case{true, 6, 2, 0, false, true},
                          Case{true, 4.6, 2, 1, true, false}, Case{true, 5.6, 2, 1, false, true},
                          Case{true, 5.6, 0, 1, false, false}, Case{true, 5.6, 2, 0, false, false},
                          Case{true, 0.6, 0, 1, false, false}, Case{true, 4.6, 0, 1, true, false},
                          Case{true, 4.6, 2, 0, true, false},  Case{true, 7.5, 0, 1, false, true},
                          Case{true, 10.5, 2, 0, false, false},
                          Case{false, 7, 0, 1, false, true}, Case{false, 5.6, 0, 1, false, false},
                          Case{false, 0.6, 2, 0, false, false}, Case{false, 0.6, 2, 1, true, false}}) {
        SCOPED_TRACE(testing::Message() << (c.cantilever ? "cantilever" : "span") << " kind " << c.kind << " g "
                                        << c.g << " factor " << c.factor);
        Model m = withSpans({5});
        LoadInput in;
        in.selfWeight = false;
        const std::array<double, 10> v{c.cantilever ? 2.0 : 1.0, c.kind, c.g, 0, c.g, 0, 0.5, 0.5, 1, c.factor};
        if (c.cantilever) {
            m.RightCantileverLength = 1.5;
            m.CantileverLoadCount = 1;
            m.CantileverLoadTable.redim(Bounds{1, 1}, Bounds{1, 10});
            for (int k = 0; k < 10; ++k)
                m.CantileverLoadTable(1, k + 1) = v[std::size_t(k)];
        } else {
            in.rows = {row(v)};
        }
        transferLoadInput(in, m);
        EXPECT_EQ(m.LoadsOnBothAxes, c.z && c.y);
        EXPECT_EQ(m.LoadsOnZOnly, c.z && !c.y);
        EXPECT_EQ(m.LoadsOnYOnly, c.y && !c.z);
    }
}

TEST(TimberLoadTransfer, PointLoadsNearSupportsWithinTwoAndAHalfHeights)
{
    struct Case {
        double x;
        bool left, right;
    };
    // h 40 cm: 2.5 h = 1.0 m on a 6 m span.
    for (const Case& c : {Case{5.2, false, true}, Case{1.0, true, false}, Case{3.0, false, false}}) {
        Model m = withSpans({6});
        m.SectionHeight = 40;
        LoadInput in;
        in.rows = {row({1, 1, 10, 0, 0, 0, c.x, 0, 1, 1})};
        transferLoadInput(in, m);
        EXPECT_EQ(m.PointLoadNearSupport(3, 1) != 0, c.left) << c.x;
        EXPECT_EQ(m.PointLoadNearSupport(3, 2) != 0, c.right) << c.x;
        EXPECT_EQ(m.HasPointLoadsNearSupports, c.left || c.right) << c.x;
    }
}

// A point row carrying nothing may keep a fractional span from a file; such a
// row is on no span, so near either support of span 1 or 2 it flags none.
// Whole spans flag as ever. h 40 cm: 2.5 h = 1.0 m on two 6 m spans.
TEST(TimberLoadTransfer, PointRowOfAFractionalSpanFlagsNoSpan)
{
    struct Case {
        double span, x;
        bool span1, span2;
    };
    for (const Case& c : {Case{1, 0.5, true, false}, Case{2, 5.5, false, true}, Case{1.7, 0.5, false, false},
                          Case{1.3, 5.5, false, false}, Case{1.5, 0.5, false, false}}) {
        Model m = withSpans({6, 6});
        m.SectionHeight = 40;
        m.LoadCount = 1;
        m.LoadTable.redim(Bounds{1, 1}, Bounds{1, 10});
        const double v[] = {c.span, 1, 10, 0, 0, 0, c.x, 0, 1, 0};
        for (int k = 1; k <= 10; ++k)
            m.LoadTable(1, k) = v[k - 1];
        markPointLoadsNearSupports(m);
        const auto where = testing::Message() << c.span << " x " << c.x;
        EXPECT_EQ(m.PointLoadNearSupport(3, 1) != 0 || m.PointLoadNearSupport(3, 2) != 0, c.span1) << where;
        EXPECT_EQ(m.PointLoadNearSupport(4, 1) != 0 || m.PointLoadNearSupport(4, 2) != 0, c.span2) << where;
        EXPECT_EQ(m.HasPointLoadsNearSupports, c.span1 || c.span2) << where;
    }
}

// A point load on a cantilever within 2.5 h of its support: h 24 cm, so
// d = 0,60 m; cantilevers 1,5 m. Any side but 1 is the right cantilever. A
// kind read from a file with a fraction is, on a row carrying a load, the
// kind the load cases round it to: 1,3 and 5,8 are point loads (z and y),
// 1,7 and 6,6 are not. On a row carrying nothing (factor 0, or no value) the
// kind is taken as it stands: 1 and 6 are point loads, 1,3 and 5,8 are not.
TEST(TimberLoadTransfer, CantileverPointLoadsNearTheirSupports)
{
    struct Case {
        double side, x;
        bool left, right;
        double kind = 1;
        double g = 10, factor = 1;
    };
    for (const Case& c : {Case{1, 1.0, true, false}, Case{1, 0.8, false, false}, Case{2, 0.2, false, true},
                          Case{0, 0.2, false, true}, Case{0, 0.8, false, false}, Case{1, 1.0, true, false, 1.3},
                          Case{2, 0.2, false, true, 5.8}, Case{1, 1.0, false, false, 1.7},
                          Case{2, 0.2, false, false, 6.6}, Case{1, 1.0, true, false, 1, 10, 0},
                          Case{2, 0.2, false, true, 6, 0, 1}, Case{1, 1.0, false, false, 1.3, 10, 0},
                          Case{2, 0.2, false, false, 5.8, 10, 0}, Case{1, 1.0, false, false, 1.3, 0, 1}}) {
        Model m = withSpans({4});
        m.SectionHeight = 24;
        m.LeftCantileverLength = m.RightCantileverLength = 1.5;
        m.CantileverLoadCount = 1;
        m.CantileverLoadTable.redim(Bounds{1, 1}, Bounds{1, 10});
        m.CantileverLoadTable(1, 1) = c.side;
        m.CantileverLoadTable(1, 2) = c.kind;
        m.CantileverLoadTable(1, 3) = c.g;
        m.CantileverLoadTable(1, 7) = c.x;
        m.CantileverLoadTable(1, 10) = c.factor;
        markPointLoadsNearSupports(m);
        const auto where = testing::Message() << c.side << " " << c.x << " " << c.kind << " g " << c.g
                                              << " factor " << c.factor;
        EXPECT_EQ(m.PointLoadNearSupport(1, 1) != 0, c.left) << where;
        EXPECT_EQ(m.PointLoadNearSupport(2, 1) != 0, c.right) << where;
        EXPECT_EQ(m.HasPointLoadsNearSupports, c.left || c.right) << where;
    }
}

TEST(TimberSpanSupports, WidthsAndKc90MoveWithTheirSupports)
{
    auto setUp = [] {
        Model m = withSpans({4, 5, 6});
        for (int i = 1; i <= 4; ++i) {
            m.SupportWidths(i) = 19 + i; // 20, 21, 22, 23
            m.SupportKc90(i) = 1 + i / 10.0;
        }
        return m;
    };
    Model m = setUp();
    insertSpanSupports(m, 2);
    const double inserted[5] = {20, 21, 12, 22, 23};
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(m.SupportWidths(i), inserted[i - 1]) << i;
    EXPECT_EQ(m.SupportKc90(3), 1);
    EXPECT_DOUBLE_EQ(m.SupportKc90(4), 1.3);

    struct Case {
        int removed;
        double widths[3];
    };
    for (const Case& c : {Case{1, {20, 22, 23}}, Case{2, {20, 21, 23}}, Case{3, {20, 21, 23}}}) {
        Model r = setUp();
        removeSpanSupports(r, c.removed, 3);
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(r.SupportWidths(i), c.widths[i - 1]) << c.removed << ", support " << i;
    }
}

TEST(TimberMaterials, BuiltInClassesAndUserDefaults)
{
    EXPECT_EQ(materialName(6), QStringLiteral("Nadelholz C24"));
    EXPECT_EQ(materialName(29), QStringLiteral("anderes Material"));
    const MaterialValues c24 = builtInMaterial(6);
    EXPECT_EQ(c24.fc90k, 2.5);
    EXPECT_EQ(c24.gmean, 690);
    const MaterialValues gl28h = builtInMaterial(21);
    EXPECT_EQ(gl28h.fc0k, 26.5);
    EXPECT_EQ(gl28h.e0mean, 12600);
    EXPECT_EQ(builtInMaterial(16).gmean, 850);
    common::UserMaterialTable t;
    t.at(1).values[common::UserMaterial::Fmk] = Cell(30.0);
    const MaterialValues u = userMaterialValues(t, 1, {});
    EXPECT_EQ(u.fmk, 30);
    EXPECT_EQ(u.fvk, 3.0);
    EXPECT_EQ(u.e0mean, 10000);
    EXPECT_EQ(u.gmean, 700);
}

// A user material's value that is a text but no number leaves its box as
// it stood (a box at 0 then shows its default), an empty one is 0 and
// shows its default; a material beyond the table leaves every box.
TEST(TimberbeamMaterials, UserMaterialTextsLeaveTheirBoxes)
{
    common::UserMaterialTable t;
    using F = common::UserMaterial::Field;
    t.at(1).values[F::Fmk] = Cell(QStringLiteral("hoch"));
    t.at(1).values[F::Fvk] = Cell(2.5);
    t.at(1).values[F::Fc0k] = Cell(21.0);
    t.at(1).values[F::Gmean] = Cell(QStringLiteral("x"));
    const MaterialValues shown{2.2, 28, 3.5, 26, 11000, 0};
    struct Case {
        int number;
        MaterialValues want;
    } cases[] = {
        {1, {3.0, 28, 2.5, 21, 10000, 700}},
        {2, {2.2, 28, 3.5, 26, 11000, 700}},
    };
    for (const Case& c : cases) {
        const MaterialValues v = userMaterialValues(t, c.number, shown);
        EXPECT_EQ(v.fc90k, c.want.fc90k) << c.number;
        EXPECT_EQ(v.fmk, c.want.fmk) << c.number;
        EXPECT_EQ(v.fvk, c.want.fvk) << c.number;
        EXPECT_EQ(v.fc0k, c.want.fc0k) << c.number;
        EXPECT_EQ(v.e0mean, c.want.e0mean) << c.number;
        EXPECT_EQ(v.gmean, c.want.gmean) << c.number;
    }
}
