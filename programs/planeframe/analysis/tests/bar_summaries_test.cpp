// Per-bar summaries from given lines (no solver).
#include "programs/planeframe/analysis/bar_summaries.h"
#include "programs/planeframe/analysis/calculation_run.h"
#include "programs/planeframe/model/analysis_arrays.h"

#include <gtest/gtest.h>

#include <functional>

using namespace planeframe;

namespace {

// One bar of 3 m, one load case, no combinations: slots 1 to 3.
struct Summaries : testing::Test {
    Model m;
    Analysis a{m};

    void SetUp() override
    {
        m.CalculationMode = 3;
        m.LoadCaseCount = 1;
        m.LfkCount = 0;
        m.BarCount = Cell(1);
        m.NodeCount = Cell(2);
        AllocateResultArrays(m);
        m.BarLength.redim(Bounds{1, 1});
        m.BarLength(1) = Cell(3.0);
        for (int i = 1; i <= ResultPoints; ++i)
            m.BarPointX(i, 1) = float(i * 3.0 / ResultPoints);
    }

    // Left and right values of a force line from one function of the point.
    template <typename L, typename R>
    void line(Array<L, 3>& left, Array<R, 3>& right, const std::function<double(int)>& v)
    {
        for (int i = 0; i <= ResultPoints; ++i) {
            left(1, i, 1) = L(v(i));
            right(1, i, 1) = R(v(i));
        }
    }
    void run() { ComputeBarSummaryValues(a); }
    float x(int i) const { return m.BarPointX(i, 1); }
};

} // namespace

TEST_F(Summaries, ConstantMomentEndsAtPoint299)
{
    line(m.MomentLeft, m.MomentRight, [](int) { return 4.0f; });
    run();
    EXPECT_EQ(m.MaxMoment(1, 1), 4.0f);
    EXPECT_EQ(m.MinMoment(1, 1), 4.0f);
    EXPECT_EQ(m.MaxMomentX(1, 1), x(299));
    EXPECT_EQ(m.MinMomentX(1, 1), x(299));
}

TEST_F(Summaries, LargestAtTheBarEndTakesTheLength)
{
    line(m.MomentLeft, m.MomentRight, [](int i) { return float(i) / 100; });
    m.MomentRight(1, 300, 1) = 0.0f;
    run();
    EXPECT_FLOAT_EQ(m.MaxMoment(1, 1), 3.0f);
    EXPECT_EQ(m.MaxMomentX(1, 1), 3.0f);
    EXPECT_EQ(m.MaxMomentX(1, 1), x(300));
    EXPECT_EQ(m.MinMoment(1, 1), 0.0f);
    EXPECT_EQ(m.MinMomentX(1, 1), 0.0f);
    EXPECT_EQ(m.BarShortFormValues(2, 1, 1), 3.0f);
    EXPECT_EQ(m.BarShortFormValues(7, 1, 1), 3.0f);
    EXPECT_EQ(m.BarShortFormValues(8, 1, 1), 3.0f);
}

TEST_F(Summaries, EmptySlotGivesZerosAndTheListedPlaces)
{
    run();
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(m.MaxMoment(s, 1), 0.0f);
        EXPECT_EQ(m.MaxMomentX(s, 1), x(299));
        EXPECT_EQ(m.MinMomentX(s, 1), x(299));
        EXPECT_EQ(m.MaxDeflectionX(s, 1), x(299));
        EXPECT_EQ(m.MinShearX(s, 1), 3.0f);
        EXPECT_EQ(m.MaxNormalSignedX(s, 1), 3.0f);
        EXPECT_EQ(m.MinNormalX(s, 1), 3.0f);
        EXPECT_EQ(m.MaxSoilPressure(s, 1), 0.0f);
        EXPECT_EQ(m.MaxSoilPressureX(s, 1).num(), 3.0);
        EXPECT_EQ(m.ResultSlotMaxima(1, s), 0.0f);
    }
}

TEST_F(Summaries, DeflectionOfLargestMagnitudeKeepsItsSign)
{
    // -2.0 cm at point 100, +1.5 cm at point 250.
    for (int i = 0; i <= ResultPoints; ++i)
        m.DeflectionLine(1, i, 1) = i == 100 ? -2.0f : (i == 250 ? 1.5f : 0.1f);
    for (int i = 0; i <= ResultPoints; ++i)
        m.DisplacementZLine(1, i, 1) = i == 40 ? -2.5f : 0.0f;
    run();
    EXPECT_EQ(m.MaxDeflection(1, 1).num(), -2.0);
    EXPECT_EQ(m.MaxDeflectionX(1, 1), x(100));
    EXPECT_EQ(m.ResultSlotMaxima(4, 1), 2.5f);
}

TEST_F(Summaries, NormalForceInCompression)
{
    line(m.NormalLeft, m.NormalRight, [](int) { return -50.0f; });
    run();
    EXPECT_EQ(m.MaxNormal(1, 1), 50.0f);
    EXPECT_EQ(m.MaxNormalSigned(1, 1).num(), -50.0);
    EXPECT_EQ(m.MinNormal(1, 1), -50.0f);
    EXPECT_EQ(m.ResultSlotMaxima(3, 1), 50.0f);
}

TEST_F(Summaries, ShearPlacesServeBothReaders)
{
    // Q runs from +3 at the start down to -8 at point 200 (a jump there)
    // and back to -1: MaxShear 3 at x 0 and MinShear -8 at point 200; the
    // largest magnitude, 8, lies where MinShear lies.
    for (int i = 0; i <= ResultPoints; ++i) {
        const float v = i < 200 ? 3.0f - float(i) / 100 : -8.0f + float(i - 200) * 0.07f;
        m.ShearLeft(1, i, 1) = v;
        m.ShearRight(1, i, 1) = v;
    }
    m.ShearLeft(1, 200, 1) = 1.0f;
    run();
    EXPECT_EQ(m.MaxShear(1, 1).num(), 3.0);
    EXPECT_EQ(m.MaxShearX(1, 1), 0.0f);
    EXPECT_EQ(m.MinShear(1, 1), -8.0f);
    EXPECT_EQ(m.MinShearX(1, 1), x(200));
    EXPECT_EQ(m.MaxAbsShear(1, 1), 8.0f);
    EXPECT_EQ(MaxAbsShearX(m, 1, 1), x(200));
    // Mirrored, the largest magnitude lies with MaxShear.
    for (int i = 0; i <= ResultPoints; ++i) {
        m.ShearLeft(1, i, 1) = -m.ShearLeft(1, i, 1);
        m.ShearRight(1, i, 1) = -m.ShearRight(1, i, 1);
    }
    run();
    EXPECT_EQ(m.MaxShear(1, 1).num(), 8.0);
    EXPECT_EQ(m.MaxShearX(1, 1), x(200));
    EXPECT_EQ(MaxAbsShearX(m, 1, 1), x(200));
    EXPECT_EQ(m.MinShearX(1, 1), 0.0f);
}

TEST_F(Summaries, SoilPressureAndSlotMaximaOverBars)
{
    for (int i = 0; i <= ResultPoints; ++i)
        m.SoilPressureLine(1, i, 1) = i == 30 ? -120.0f : 50.0f;
    m.ResultSlotMaxima(5, 1) = 200.0f; // earlier bars stay in the maximum
    run();
    EXPECT_EQ(m.MaxSoilPressure(1, 1), -120.0f);
    EXPECT_FLOAT_EQ(float(m.MaxSoilPressureX(1, 1).num()), x(30));
    EXPECT_EQ(m.ResultSlotMaxima(5, 1), 200.0f);
}

// Five bars summarised side by side (four of them together in the row-wise
// steps, the fifth alone): each gets what it gets alone, as above.
TEST(SummariesSideBySide, EachBarAsAlone)
{
    Model m;
    Analysis a{m};
    m.CalculationMode = 3;
    m.LoadCaseCount = 1;
    m.LfkCount = 0;
    m.BarCount = Cell(5);
    m.NodeCount = Cell(6);
    AllocateResultArrays(m);
    m.BarLength.redim(Bounds{1, 5});
    for (int b = 1; b <= 5; ++b) {
        m.BarLength(b) = Cell(3.0);
        for (int i = 1; i <= ResultPoints; ++i)
            m.BarPointX(i, b) = float(i * 3.0 / ResultPoints);
    }
    auto x = [&](int i) { return m.BarPointX(i, 1); };
    for (int i = 0; i <= ResultPoints; ++i) {
        m.MomentLeft(1, i, 1) = m.MomentRight(1, i, 1) = 4.0f;
        m.MomentLeft(1, i, 2) = m.MomentRight(1, i, 2) = float(i) / 100;
        m.DeflectionLine(1, i, 3) = i == 100 ? -2.0f : (i == 250 ? 1.5f : 0.1f);
        m.NormalLeft(1, i, 4) = m.NormalRight(1, i, 4) = -50.0f;
        const float q = i < 200 ? 3.0f - float(i) / 100 : -8.0f + float(i - 200) * 0.07f;
        m.ShearLeft(1, i, 5) = m.ShearRight(1, i, 5) = q;
    }
    m.MomentRight(1, 300, 2) = 0.0f;
    m.ShearLeft(1, 200, 5) = 1.0f;
    ComputeBarSummaryValues(a);

    EXPECT_EQ(m.MaxMoment(1, 1), 4.0f);
    EXPECT_EQ(m.MaxMomentX(1, 1), x(299));
    EXPECT_EQ(m.MinMomentX(1, 1), x(299));
    EXPECT_FLOAT_EQ(m.MaxMoment(1, 2), 3.0f);
    EXPECT_EQ(m.MaxMomentX(1, 2), 3.0f);
    EXPECT_EQ(m.MinMoment(1, 2), 0.0f);
    EXPECT_EQ(m.MinMomentX(1, 2), 0.0f);
    EXPECT_EQ(m.MaxDeflection(1, 3).num(), -2.0);
    EXPECT_EQ(m.MaxDeflectionX(1, 3), x(100));
    EXPECT_EQ(m.MaxNormal(1, 4), 50.0f);
    EXPECT_EQ(m.MaxNormalSigned(1, 4).num(), -50.0);
    EXPECT_EQ(m.MinNormal(1, 4), -50.0f);
    EXPECT_EQ(m.MaxShear(1, 5).num(), 3.0);
    EXPECT_EQ(m.MaxShearX(1, 5), 0.0f);
    EXPECT_EQ(m.MinShear(1, 5), -8.0f);
    EXPECT_EQ(m.MinShearX(1, 5), x(200));
    EXPECT_EQ(m.MaxAbsShear(1, 5), 8.0f);
    // The bars without moment: 0 at point 299, as an empty slot.
    for (int b = 3; b <= 5; ++b) {
        EXPECT_EQ(m.MaxMoment(1, b), 0.0f) << b;
        EXPECT_EQ(m.MaxMomentX(1, b), x(299)) << b;
    }
    EXPECT_EQ(m.ResultSlotMaxima(1, 1), 4.0f);
    EXPECT_EQ(m.ResultSlotMaxima(3, 1), 50.0f);
}

// Each line value is compared as it is read, a double, with the summary held
// as the single it is stored in. A moment of 1/3 kNm along the whole bar is
// stored as the single 0.3333333432674408, which lies above 1/3: no point
// reaches MaxMoment again (1/3 >= h fails inside, 1/3 > h at the end), so
// its place stays 0; every point undercuts MinMoment (1/3 <= h inside, and
// 1/3 < h at the end), so its place is the bar length. The deflection is
// held as the line's double. Thirteen bars: eight, four and one side by side.
TEST(SummariesSideBySide, LineValuesCompareWithTheSinglesHeld)
{
    constexpr int bars = 13;
    Model m;
    Analysis a{m};
    m.CalculationMode = 3;
    m.LoadCaseCount = 1;
    m.LfkCount = 0;
    m.BarCount = Cell(bars);
    m.NodeCount = Cell(bars + 1);
    AllocateResultArrays(m);
    m.BarLength.redim(Bounds{1, bars});
    const double third = 1.0 / 3.0;
    for (int b = 1; b <= bars; ++b) {
        m.BarLength(b) = Cell(3.0);
        for (int i = 1; i <= ResultPoints; ++i)
            m.BarPointX(i, b) = float(i * 3.0 / ResultPoints);
        for (int i = 0; i <= ResultPoints; ++i)
            m.MomentLeft(1, i, b) = m.MomentRight(1, i, b) = third;
        m.DeflectionLine(1, 100, b) = -third;
    }
    ASSERT_GT(double(float(third)), third);
    ComputeBarSummaryValues(a);
    for (int b = 1; b <= bars; ++b) {
        EXPECT_EQ(m.MaxMoment(1, b), float(third)) << b;
        EXPECT_EQ(m.MaxMomentX(1, b), 0.0f) << b;
        EXPECT_EQ(m.MinMoment(1, b), float(third)) << b;
        EXPECT_EQ(m.MinMomentX(1, b), 3.0f) << b;
        EXPECT_EQ(m.MaxDeflection(1, b).num(), -third) << b;
        EXPECT_EQ(m.MaxDeflectionX(1, b), m.BarPointX(100, b)) << b;
        EXPECT_EQ(m.BarShortFormValues(1, b, 1), float(third)) << b;
    }
    EXPECT_EQ(m.ResultSlotMaxima(1, 1), float(third));
    EXPECT_EQ(m.ResultSlotMaxima(4, 1), float(third));
}
