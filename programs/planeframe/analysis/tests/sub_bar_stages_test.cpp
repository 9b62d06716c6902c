// Haunched and bedded bars split into ten sub-bars, their loads carried
// over, and the subdivided systems solved.
#include "frame_fixture.h"

#include "platform/testing/scripted_messages.h"
#include "programs/planeframe/analysis/case_results.h"
#include "programs/planeframe/analysis/sub_bar_generation.h"
#include "programs/planeframe/analysis/system_preparation.h"
#include "programs/planeframe/model/analysis_arrays.h"
#include "programs/planeframe/model/sections/section_values.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <utility>
#include <vector>

using namespace planeframe;
using namespace planeframe::test;
using platform::test::ScriptedMessages;

namespace {

void rectangle(Model& m, int s, double b, double h, double E = kE)
{
    m.CrossSectionTable(s, CsName) = Cell(QStringLiteral("R"));
    m.CrossSectionTable(s, CsE) = Cell(E);
    m.CrossSectionTable(s, CsArea) = Cell(b * h);
    m.CrossSectionTable(s, CsInertia) = Cell(b * h * h * h / 12);
    m.CrossSectionTable(s, CsSeries) = Cell(1);
    m.CrossSectionTable(s, 13) = Cell(b);
    m.CrossSectionTable(s, 14) = Cell(h);
}

// Stages run by hand, as the run calls them after the system values.
struct Stages {
    Frame f;
    Model& m = f.m;
    Analysis a{f.m};
    SubBarStages stages;

    void prepare()
    {
        a.run.OriginalBarCount = m.barCount();
        a.run.OriginalNodeCount = m.nodeCount();
        PrepareSystemValues(a);
        ComputeBarGeometry(m);
    }
    double x(int n) const { return m.NodeX(n).num(); }
    double z(int n) const { return m.NodeZ(n).num(); }
    int col(int c, int b) const { return m.BarTable(c, b).toInt(); }
};

} // namespace

TEST(HaunchStage, TenSteppedSubBars)
{
    Stages s;
    Model& m = s.m;
    m.CrossSectionCount = 2;
    rectangle(m, 1, 30, 60);
    rectangle(m, 2, 30, 42);
    s.f.node(0, 0, 0, 0, 0);
    s.f.node(5, 0);
    s.f.node(8, 0, 1, 0, 1);
    s.f.bar(1, 2, 1, {0, 0, 1, 1, 1, 1});
    m.BarTable(BarEndSection, 1) = Cell(2);
    s.f.bar(2, 3, 2);
    ProfileSectionValues record;
    record.Iy = record.Iz = -1;
    m.SectionValuesRecord = &record;
    s.prepare();
    ASSERT_EQ(s.a.run.LastSpringSection, 7);
    s.stages.GenerateHaunchSubBars(s.a);

    EXPECT_EQ(m.nodeCount(), 12);
    EXPECT_EQ(m.barCount(), 11);
    for (int j = 1; j <= 9; ++j) {
        EXPECT_NEAR(s.x(3 + j), 0.5 * j, 1e-6) << j;
        EXPECT_EQ(s.z(3 + j), 0.0);
    }
    // Bar 1 keeps its start, its start section at both ends and its start
    // releases; its end releases go to the last sub-bar.
    EXPECT_EQ(s.col(BarEndNode, 1), 4);
    EXPECT_EQ(s.col(BarStartSection, 1), 1);
    EXPECT_EQ(s.col(BarEndSection, 1), 1);
    EXPECT_EQ(s.col(BarHingeStartM, 1), 1);
    for (int c = BarHingeEndN; c <= BarHingeEndM; ++c) {
        EXPECT_EQ(s.col(c, 1), 0) << c;
        EXPECT_EQ(s.col(c, 11), 1) << c;
    }
    EXPECT_EQ(s.col(BarStartNode, 11), 12);
    EXPECT_EQ(s.col(BarEndNode, 11), 2);
    EXPECT_EQ(s.col(BarStartSection, 11), 2);
    // The first sub-bar keeps the start section, the last takes the end
    // section; the eight between them step in nine equal steps, 60 - 2 (k - 1)
    // = 58 .. 44 cm, in sections 2 + 7 + 5 + 1 = 15 .. 22 (the section count,
    // the last spring section and a gap of five below them).
    for (int k = 1; k <= 10; ++k) {
        const int bar = k == 1 ? 1 : 1 + k, sec = k == 1 ? 1 : k == 10 ? 2 : 13 + k;
        const double h = 60 - 2.0 * (k - 1);
        if (k > 1) {
            EXPECT_EQ(s.col(BarStartNode, bar), 2 + k);
            EXPECT_EQ(s.col(BarEndNode, bar), k == 10 ? 2 : 3 + k);
        }
        EXPECT_EQ(s.col(BarStartSection, bar), sec);
        EXPECT_EQ(s.col(BarEndSection, bar), sec);
        // The dimensions pass through single precision.
        EXPECT_NEAR(m.CrossSectionTable(sec, 14).num(), h, 1e-5);
        EXPECT_NEAR(m.CrossSectionTable(sec, CsInertia).num(), 30 * h * h * h / 12, 1e-6 * 30 * h * h * h / 12);
        EXPECT_EQ(m.CrossSectionTable(sec, CsE).num(), kE);
    }
    // 30 x 58 and 30 x 58^3 / 12.
    EXPECT_NEAR(m.CrossSectionTable(15, CsArea).num(), 1740, 1e-3);
    EXPECT_NEAR(m.CrossSectionTable(15, CsInertia).num(), 487780, 0.5);
    // The section values computed last are the eighth station's, 30 x 44:
    // Iy = 30 * 44^3 / 12, Iz = 44 * 30^3 / 12.
    EXPECT_NEAR(record.Iy, 212960, 0.05);
    EXPECT_NEAR(record.Iz, 99000, 0.05);
    EXPECT_EQ(s.a.run.LastHaunchSection, 22);
    const int expected[10] = {1, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(s.a.run.SubBars.HaunchSubBars(k, 1), expected[k - 1]);
        EXPECT_EQ(s.a.run.SubBars.HaunchSubBars(k, 2), 0);
    }
    EXPECT_EQ(s.a.run.SubBars.HaunchSubBars(11, 1), 0);
    EXPECT_FLOAT_EQ(s.a.run.SubBars.HaunchOriginalLength(1), 5.0f);
    EXPECT_FLOAT_EQ(s.a.run.SubBars.HaunchOriginalLength(2), 3.0f);
    EXPECT_EQ(m.HaunchedBarCount.toInt(), 0);
}

TEST(BeddingStage, SubBarsOnSpringBars)
{
    Stages s;
    Model& m = s.m;
    m.CrossSectionCount = 2;
    s.f.section();
    s.f.section();
    m.CrossSectionCount = 2;
    s.f.node(-2, 0, 0, 0, 1);
    s.f.node(0, 0);
    s.f.node(5, 0);
    s.f.node(7, 0, 0, 0, 1);
    s.f.bar(1, 2);
    s.f.bar(2, 3, 1, {0, 0, 0, 1, 1, 1});
    s.f.bar(3, 4);
    m.BarBeddingModulus(2) = 10000.0f;
    m.BarBeddingWidth(2) = 1.0f;
    s.prepare();
    s.stages.GenerateBeddedSubBars(s.a);

    EXPECT_EQ(m.nodeCount(), 24);
    EXPECT_EQ(m.barCount(), 23);
    for (int j = 1; j <= 9; ++j) {
        EXPECT_NEAR(s.x(4 + j), 0.5 * j, 1e-6);
        EXPECT_NEAR(s.x(13 + j), 0.5 * j, 1e-6); // anchor 1 m below
        EXPECT_NEAR(s.z(13 + j), -1.0, 1e-12);
        EXPECT_EQ(m.NodeFreedom(1, 13 + j).num(), 0);
        EXPECT_EQ(m.NodeFreedom(2, 13 + j).num(), 0);
        EXPECT_EQ(m.NodeFreedom(3, 13 + j).num(), 1);
        EXPECT_EQ(s.col(BarStartNode, 12 + j), 4 + j);
        EXPECT_EQ(s.col(BarEndNode, 12 + j), 13 + j);
        EXPECT_EQ(s.col(BarStartSection, 12 + j), 16);
        EXPECT_EQ(s.col(BarHingeStartM, 12 + j), 1);
    }
    // Inner springs c b L / 10 = 5000 kN/m, the end ones 2500 kN/m; their
    // sections follow 2 + 7 + 0 + 6 = 15 (section count, last spring section,
    // no haunch section, a gap of six).
    EXPECT_NEAR(m.CrossSectionTable(16, CsE).num(), 5.0, 1e-12);
    EXPECT_NEAR(m.CrossSectionTable(17, CsE).num(), 2.5, 1e-12);
    EXPECT_NEAR(m.CrossSectionTable(18, CsE).num(), 2.5, 1e-12);
    EXPECT_EQ(s.a.run.LastBeddingSection, 18);
    EXPECT_EQ(s.col(BarStartNode, 22), 2);
    EXPECT_EQ(s.col(BarEndNode, 22), 23);
    EXPECT_EQ(s.col(BarStartSection, 22), 17);
    EXPECT_EQ(s.col(BarStartNode, 23), 3);
    EXPECT_EQ(s.col(BarEndNode, 23), 24);
    EXPECT_EQ(s.col(BarStartSection, 23), 18);
    EXPECT_NEAR(s.x(24), 5.0, 1e-6);
    EXPECT_NEAR(s.z(24), -1.0, 1e-12);
    EXPECT_EQ(s.col(BarEndNode, 2), 5);
    EXPECT_EQ(m.BarBeddingModulus(2), 0.0f);
    for (int c = BarHingeEndN; c <= BarHingeEndM; ++c) {
        EXPECT_EQ(s.col(c, 2), 0) << c;
        EXPECT_EQ(s.col(c, 12), 1) << c;
    }
    EXPECT_EQ(s.col(BarEndNode, 12), 3);
    EXPECT_EQ(s.a.run.SubBars.BeddedSubBars(1, 2), 2);
    for (int k = 2; k <= 10; ++k)
        EXPECT_EQ(s.a.run.SubBars.BeddedSubBars(k, 2), k + 2);
    EXPECT_EQ(s.a.run.SubBars.BeddedSubBars(1, 1), 0);
    EXPECT_EQ(m.BeddedBarCount, 0);
    EXPECT_EQ(m.HaunchedBarCount.toInt(), 0);
}

namespace {

// A horizontal bar of 10 m on two supports, haunched or bedded.
struct TenMetreBar : Stages {
    explicit TenMetreBar(bool bedded)
    {
        m.CrossSectionCount = 2;
        rectangle(m, 1, 30, 60);
        rectangle(m, 2, 30, 42);
        f.node(0, 0, 0, 0, 1);
        f.node(10, 0, 1, 0, 1);
        f.bar(1, 2);
        if (bedded) {
            m.BarBeddingModulus(1) = 10000.0f;
            m.BarBeddingWidth(1) = 1.0f;
        } else {
            m.BarTable(BarEndSection, 1) = Cell(2);
        }
        this->bedded = bedded;
    }
    void split()
    {
        prepare();
        if (bedded)
            stages.GenerateBeddedSubBars(a);
        else
            stages.GenerateHaunchSubBars(a);
    }
    int sub(int k) const
    {
        return (bedded ? a.run.SubBars.BeddedSubBars : a.run.SubBars.HaunchSubBars)(k, 1);
    }
    bool bedded = false;
};

} // namespace

TEST(LoadTransfer, TrapezoidOnHaunchedSubBars)
{
    TenMetreBar t(false);
    t.f.lineLoadZ(1, 1, 2, 12);
    t.split();
    Model& m = t.m;
    ASSERT_EQ(m.BarLoadCount(1), 11);
    EXPECT_EQ(m.BarLoadType(1, 1).toInt(), 1);
    EXPECT_EQ(m.BarLoadDirection(1, 1), 2);
    EXPECT_EQ(m.BarLoadQzStart(1, 1).num(), 0.0);
    EXPECT_EQ(m.BarLoadQzEnd(1, 1).num(), 0.0);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(m.BarLoadBar(1, 1 + k).toInt(), t.sub(k));
        EXPECT_NEAR(m.BarLoadQzStart(1, 1 + k).num(), k + 1, 1e-12);
        EXPECT_NEAR(m.BarLoadQzEnd(1, 1 + k).num(), k + 2, 1e-12);
        EXPECT_EQ(m.BarLoadX(1, 1 + k).num(), 0.0);
    }
}

TEST(LoadTransfer, UniformLoadLumpedOnBeddedSubBars)
{
    TenMetreBar t(true);
    t.f.lineLoadZ(1, 1, 10, 10);
    t.split();
    Model& m = t.m;
    ASSERT_EQ(m.BarLoadCount(1), 21);
    double total = 0;
    for (int n = 2; n <= 21; ++n) {
        const int k = (n - 2) / 2 + 1;
        EXPECT_EQ(m.BarLoadBar(1, n).toInt(), t.sub(k));
        EXPECT_EQ(m.BarLoadType(1, n).toInt(), 2);
        EXPECT_NEAR(m.BarLoadPz(1, n).num(), 5.0, 1e-5);
        EXPECT_NEAR(m.BarLoadX(1, n).num(), n % 2 == 0 ? 0.0 : 1.0, 1e-5);
        total += m.BarLoadPz(1, n).num();
    }
    EXPECT_NEAR(total, 100.0, 1e-4);
}

namespace {

struct PointCase {
    double x;
    int subBar;
    double distance;
};

class PointLoadTransfer : public testing::TestWithParam<std::tuple<bool, PointCase>> {};

} // namespace

TEST_P(PointLoadTransfer, GoesToTheSubBarThatHoldsIt)
{
    const auto [bedded, c] = GetParam();
    TenMetreBar t(bedded);
    t.f.pointLoadZ(1, 1, c.x, 7);
    const int j = t.f.barLoad(1, 1, 3, 0);
    t.m.BarLoadMoment(1, j) = 3.0f;
    t.m.BarLoadX(1, j) = Cell(c.x);
    t.split();
    Model& m = t.m;
    ASSERT_EQ(m.BarLoadCount(1), 4);
    EXPECT_EQ(m.BarLoadPz(1, 1).num(), 0.0);
    EXPECT_EQ(m.BarLoadMoment(1, 2), 0.0f);
    EXPECT_EQ(m.BarLoadBar(1, 3).toInt(), t.sub(c.subBar));
    EXPECT_NEAR(m.BarLoadX(1, 3).num(), c.distance, 1e-5);
    EXPECT_EQ(m.BarLoadPz(1, 3).num(), 7.0);
    EXPECT_EQ(m.BarLoadBar(1, 4).toInt(), t.sub(c.subBar));
    EXPECT_EQ(m.BarLoadType(1, 4).toInt(), 3);
    EXPECT_NEAR(m.BarLoadX(1, 4).num(), c.distance, 1e-5);
    EXPECT_EQ(m.BarLoadMoment(1, 4), 3.0f);
}

INSTANTIATE_TEST_SUITE_P(BothKinds, PointLoadTransfer,
                         testing::Combine(testing::Bool(), testing::Values(PointCase{0.0, 1, 0.0},
                                                                           PointCase{5.5, 6, 0.5},
                                                                           PointCase{5.0, 6, 0.0},
                                                                           PointCase{10.0, 10, 1.0})));

// On an inclined bar the lengths of the sub-bars, from single-precision height
// differences, can add up a little short of the bar's length, and so can that
// length in single precision; a point load and a moment at the bar's end, as
// far as the load input lets them stand, go to the end of the last sub-bar.
TEST(LoadTransfer, ALoadAtTheEndOfAnInclinedBarGoesToTheLastSubBar)
{
    const double ends[][2] = {{3.4, 14.55}, {12.65, 19.45}, {19.6, 0.05}};
    for (const bool bedded : {false, true}) {
        for (const auto& e : ends) {
            SCOPED_TRACE(testing::Message() << bedded << " " << e[0] << " " << e[1]);
            Stages s;
            Model& m = s.m;
            m.CrossSectionCount = 2;
            rectangle(m, 1, 30, 60);
            rectangle(m, 2, 30, 42);
            s.f.node(0, 0, 0, 0, 1);
            s.f.node(e[0], e[1], 1, 0, 1);
            s.f.bar(1, 2);
            if (bedded) {
                m.BarBeddingModulus(1) = 10000.0f;
                m.BarBeddingWidth(1) = 1.0f;
            } else {
                m.BarTable(BarEndSection, 1) = Cell(2);
            }
            ComputeBarGeometry(m);
            const double length = m.BarLength(1).num();
            s.f.pointLoadZ(1, 1, length, 7);
            const int moment = s.f.barLoad(1, 1, 3, 0);
            m.BarLoadMoment(1, moment) = 3.0f;
            m.BarLoadX(1, moment) = Cell(length);
            s.prepare();
            if (bedded)
                s.stages.GenerateBeddedSubBars(s.a);
            else
                s.stages.GenerateHaunchSubBars(s.a);

            const Array<Int16, 2>& table = bedded ? s.a.run.SubBars.BeddedSubBars : s.a.run.SubBars.HaunchSubBars;
            int pieces = 10;
            while (pieces < 50 && table(pieces + 1, 1) != 0)
                ++pieces;
            const int last = table(pieces, 1);
            ASSERT_EQ(m.BarLoadCount(1), 4);
            EXPECT_EQ(m.BarLoadBar(1, 3).toInt(), last);
            EXPECT_EQ(m.BarLoadPz(1, 3).num(), 7.0);
            EXPECT_NEAR(m.BarLoadX(1, 3).num(), m.BarLength(last).num(), 1e-6);
            EXPECT_EQ(m.BarLoadBar(1, 4).toInt(), last);
            EXPECT_EQ(m.BarLoadMoment(1, 4), 3.0f);
            EXPECT_NEAR(m.BarLoadX(1, 4).num(), m.BarLength(last).num(), 1e-6);
        }
    }
}

// A record that no rule carries over, and a point load or moment beyond the
// bar, are cleared and act nowhere: not on the first sub-bar, which now
// bears the parent's number. A type that is no whole number is none of the
// four load types, whatever number it lies near.
TEST(LoadTransfer, LoadsWithoutASubBarAreClearedAll)
{
    for (const bool bedded : {false, true}) {
        SCOPED_TRACE(bedded);
        TenMetreBar t(bedded);
        const int along = t.f.barLoad(1, 1, 1, 4); // a line load along the axis has no rule
        t.m.BarLoadQnStart(1, along) = Cell(4.0);
        t.m.BarLoadQnEnd(1, along) = 4.0f;
        t.f.pointLoadZ(1, 1, 10.5, 7);
        const int moment = t.f.barLoad(1, 1, 3, 0);
        t.m.BarLoadMoment(1, moment) = 3.0f;
        t.m.BarLoadX(1, moment) = Cell(-0.5);
        t.f.lineLoadZ(1, 1, 10, 10);
        t.m.BarLoadType(1, 4) = Cell(1.6);
        t.f.pointLoadZ(1, 1, 5, 7);
        t.m.BarLoadType(1, 5) = Cell(2.4);
        const int warm = t.f.barLoad(1, 1, 4, 3);
        t.m.BarLoadType(1, warm) = Cell(3.6);
        t.m.BarLoadPEntered(1, warm) = Cell(30.0);
        t.split();
        Model& m = t.m;
        ASSERT_EQ(m.BarLoadCount(1), 6);
        for (int j = 1; j <= 6; ++j) {
            EXPECT_EQ(m.BarLoadQnStart(1, j).num(), 0.0) << j;
            EXPECT_EQ(m.BarLoadQnEnd(1, j), 0.0f) << j;
            EXPECT_EQ(m.BarLoadQzStart(1, j).num(), 0.0) << j;
            EXPECT_EQ(m.BarLoadQzEnd(1, j).num(), 0.0) << j;
            EXPECT_EQ(m.BarLoadPz(1, j).num(), 0.0) << j;
            EXPECT_EQ(m.BarLoadPEntered(1, j).num(), 0.0) << j;
            EXPECT_EQ(m.BarLoadMoment(1, j), 0.0f) << j;
            EXPECT_EQ(m.BarLoadX(1, j).num(), 0.0) << j;
        }
        EXPECT_EQ(m.BarLoadType(1, 4).num(), 1.6); // bar, type and direction stay
        EXPECT_EQ(m.BarLoadBar(1, 4).toInt(), 1);
    }
}

TEST(SubBarRun, EverythingIsAsEnteredAfterwards)
{
    Frame f;
    Model& m = f.m;
    m.CrossSectionCount = 0;
    f.section();
    rectangle(m, 2, 30, 60);
    rectangle(m, 3, 30, 42);
    m.CrossSectionCount = 3;
    f.node(0, 0, 0, 0, 1);
    f.node(5, 0);
    f.node(10, 0, 0, 0, 1);
    f.bar(1, 2, 2);
    m.BarTable(BarEndSection, 1) = Cell(3);
    f.bar(2, 3, 1, {0, 0, 0, 1, 0, 0});
    m.BarBeddingModulus(2) = 5000.0f;
    m.BarBeddingWidth(2) = 0.5f;
    f.lineLoadZ(1, 1, 2, 4);
    f.pointLoadZ(1, 2, 2.5, 10);
    m.BarSelfWeight(1) = 25.0f;
    const Model before = m;
    Analysis a{m};
    CalculationRun run{a};
    ScriptedMessages msgs;
    msgs.expect(QStringLiteral("Soll die Berechnung"), platform::vbYes);
    run.Form_Load();
    run.ComStartCal_Click();
    ASSERT_TRUE(m.ResultsPresent);
    EXPECT_EQ(m.barCount(), 2);
    EXPECT_EQ(m.nodeCount(), 3);
    for (int b = 1; b <= 2; ++b)
        for (int c = 1; c <= BarTableColumns; ++c)
            EXPECT_EQ(m.BarTable(c, b), before.BarTable(c, b)) << c << " " << b;
    EXPECT_EQ(m.BarBeddingModulus(2), 5000.0f);
    EXPECT_EQ(m.BarLoadCount(1), 2);
    for (int j = 1; j <= 2; ++j) {
        EXPECT_EQ(m.BarLoadBar(1, j), before.BarLoadBar(1, j));
        EXPECT_EQ(m.BarLoadQzStart(1, j), before.BarLoadQzStart(1, j));
        EXPECT_EQ(m.BarLoadQzEnd(1, j), before.BarLoadQzEnd(1, j));
        EXPECT_EQ(m.BarLoadPz(1, j), before.BarLoadPz(1, j));
        EXPECT_EQ(m.BarLoadX(1, j), before.BarLoadX(1, j));
    }
    for (int n = 1; n <= 3; ++n)
        for (int d = 1; d <= 3; ++d)
            EXPECT_EQ(m.NodeFreedom(d, n), before.NodeFreedom(d, n));
    EXPECT_EQ(m.CrossSectionCount, 3);
    EXPECT_EQ(m.BarSelfWeight(1), 25.0f);
    for (int b = 3; b <= 31; ++b)
        EXPECT_EQ(m.BarSelfWeight(b), 0.0f) << b; // the haunch sub-bars had it during the run
    // The 301-point lines are held for the bars as entered and 50 more; the
    // 29 sub-bars and springs had theirs one slot at a time.
    EXPECT_EQ(m.MomentRight.ubound(3), 52);
    EXPECT_EQ(m.DeflectionLine.ubound(3), 52);
    for (int b = 3; b <= 52; ++b)
        EXPECT_EQ(m.MomentRight(1, 150, b), 0.0) << b;
}

TEST(SubBarRun, TooManyGeneratedSectionsAreRefused)
{
    // Sections 1 to 899 may be generated, 900 is the scratch section. With c
    // sections and s support springs the springs end at c + 5 + s, the haunch
    // sections at (c + 5 + s) + c + 5 + 8 = 2c + 18 + s and the bedding
    // sections (the bedded bar has one end free in z, so it takes 2) at
    // c + (c + 5 + s) + (2c + 18 + s) + 6 + 2 = 4c + 31 + 2s. Without the
    // haunch they build on the last haunch section h of an earlier run:
    // c + (c + 5 + s) + h + 6 + 2 = 2c + 13 + s + h.
    Frame f;
    Model& m = f.m;
    m.CrossSectionCount = 0;
    f.section();
    rectangle(m, 2, 30, 60);
    rectangle(m, 3, 30, 42);
    f.node(0, 0, 0, 0, 1);
    f.node(5, 0);
    f.node(10, 0, 1, 0, 1);
    f.bar(1, 2, 2);
    f.bar(2, 3);
    struct Case {
        int sections, springs, lastHaunch;
        bool haunched, bedded;
        int needed; // worked out by the sums above
    };
    const Case cases[] = {
        {216, 0, 0, true, true, 895},    {217, 0, 0, true, true, 899},    {218, 0, 0, true, true, 903},
        {217, 0, 452, false, true, 899}, {217, 0, 453, false, true, 900}, {440, 1, 0, true, false, 899},
        {440, 2, 0, true, false, 900},
    };
    for (const Case& c : cases) {
        m.CrossSectionCount = Int16(c.sections);
        m.BarTable(BarEndSection, 1) = Cell(c.haunched ? 3 : 2);
        m.BarBeddingModulus(2) = c.bedded ? 5000.0f : 0.0f;
        m.BarBeddingWidth(2) = 1.0f;
        m.NodeSpring(1, 1) = c.springs >= 1 ? 1000.0f : 0.0f;
        m.NodeSpring(2, 1) = c.springs >= 2 ? 1000.0f : 0.0f;
        const QString refusal = subBarLimitsRefusal(m, c.lastHaunch);
        if (c.needed <= 899)
            EXPECT_TRUE(refusal.isEmpty()) << c.sections << " " << c.lastHaunch << " " << refusal.toStdString();
        else
            EXPECT_EQ(refusal.toStdString(),
                      QStringLiteral("Für die Querschnitte der Voutenstäbe und der Bettungsfedern ist in der "
                                     "Querschnittstabelle kein Platz mehr (höchstens 899 Querschnitte "
                                     "einschließlich der erzeugten, benötigt %1).")
                          .arg(c.needed)
                          .toStdString());
    }
    m.NodeSpring(1, 1) = m.NodeSpring(2, 1) = 0.0f;
    m.BarTable(BarEndSection, 1) = Cell(3);
    m.BarBeddingModulus(2) = 5000.0f;
    m.CrossSectionCount = 216;
    m.BarBeddingModulus(1) = 5000.0f; // a haunch on bedding
    EXPECT_TRUE(subBarLimitsRefusal(m).contains(QStringLiteral("Stab 1 ist gevoutet und zugleich")));
    m.BarBeddingModulus(1) = 0.0f;
    m.CrossSectionTable(2, CsSeries) = Cell(4); // an L-section has no haunch form
    EXPECT_TRUE(subBarLimitsRefusal(m).contains(QStringLiteral("Stab 1 ist gevoutet, sein Anfangsquerschnitt")));
    m.CrossSectionTable(2, CsSeries) = Cell(1);

    // A run whose last section would be 900 does not start.
    m.CrossSectionCount = 218;
    {
        Analysis a{m};
        CalculationRun run{a};
        ScriptedMessages msgs;
        msgs.expect(QStringLiteral("Soll die Berechnung"), platform::vbYes);
        msgs.expect(QStringLiteral("(höchstens 899 Querschnitte einschließlich der erzeugten, benötigt 903).\n"
                                   "Die Berechnung wird nicht gestartet."));
        run.Form_Load();
        run.ComStartCal_Click();
        EXPECT_FALSE(m.ResultsPresent);
        EXPECT_EQ(m.barCount(), 2);
    }
    // One whose last haunch section is 899 runs; that section is the eighth
    // of the haunch, 30 cm wide and 60 - 8 * 18/9 = 44 cm high.
    m.CrossSectionCount = 440;
    m.NodeSpring(1, 1) = 1000.0f;
    m.BarBeddingModulus(2) = 0.0f;
    f.lineLoadZ(1, 2, 10, 10);
    {
        Analysis a{m};
        CalculationRun run{a};
        ScriptedMessages msgs;
        msgs.expect(QStringLiteral("Soll die Berechnung"), platform::vbYes);
        run.Form_Load();
        run.ComStartCal_Click();
        EXPECT_TRUE(m.ResultsPresent);
        EXPECT_EQ(a.run.LastHaunchSection, 899);
        EXPECT_EQ(m.CrossSectionTable(899, 14).num(), 44.0);
        EXPECT_DOUBLE_EQ(m.CrossSectionTable(899, CsArea).num(), 30.0 * 44);
        EXPECT_EQ(m.barCount(), 2);
    }
}

namespace {

// b 30 cm, h 60 cm at the clamp to 42 cm at the tip, L 5 m, E 1000 kN/cm2,
// P 10 kN at the tip.
void haunchedCantilever(Frame& f)
{
    Model& m = f.m;
    m.CrossSectionCount = 2;
    rectangle(m, 1, 30, 60, 1000);
    rectangle(m, 2, 30, 42, 1000);
    f.node(0, 0, 0, 0, 0);
    f.node(5, 0);
    f.bar(1, 2);
    m.BarTable(BarEndSection, 1) = Cell(2);
    f.nodeLoad(1, 2, 0, 10);
}

} // namespace

TEST(SubBarRun, HaunchedCantileverDeflection)
{
    // Tip deflection: P times the sum of the integrals of (L - x)^2 / EI over
    // the ten steps of 60, 58, .. 42 cm = 0.98272 cm (the continuous haunch
    // gives 1.00094 cm).
    Frame f;
    haunchedCantilever(f);
    Model& m = f.m;
    Analysis a{m};
    CalculationRun run{a};
    ScriptedMessages msgs;
    msgs.expect(QStringLiteral("Soll die Berechnung"), platform::vbYes);
    run.Form_Load();
    run.ComStartCal_Click();
    ASSERT_TRUE(m.ResultsPresent);
    EXPECT_NEAR(std::fabs(m.NodeDeformations(1, 2, 2)), 0.98272, 2e-5);
    EXPECT_NEAR(std::fabs(m.DeflectionLine(1, 300, 1)), 0.98272, 2e-5);
}

TEST(SubBarRun, BeddingSectionsFollowTheLastHaunchSectionsOfAnEarlierRun)
{
    Frame f;
    haunchedCantilever(f);
    Model& m = f.m;
    Analysis a{m};
    CalculationRun run{a};
    ScriptedMessages msgs;
    run.Form_Load();
    msgs.expect(QStringLiteral("Soll die Berechnung"), platform::vbYes);
    run.ComStartCal_Click();
    ASSERT_TRUE(m.ResultsPresent);
    // 2 sections, springs up to 2 + 5 = 7, haunch sections 2 + 7 + 5 + 1 .. + 8.
    EXPECT_EQ(a.run.LastHaunchSection, 22);

    // The same cantilever prismatic and bedded: no haunch stage runs, so its
    // last number stays, and the springs (inner ones, then the free tip's
    // end spring) take 2 + 7 + 22 + 6 + 1 = 38 and 39.
    m.BarTable(BarEndSection, 1) = Cell(1);
    m.BarBeddingModulus(1) = 5000.0f;
    m.BarBeddingWidth(1) = 1.0f;
    msgs.expect(QStringLiteral("Soll die Berechnung"), platform::vbYes);
    run.ComStartCal_Click();
    ASSERT_TRUE(m.ResultsPresent);
    EXPECT_EQ(a.run.LastHaunchSection, 22);
    EXPECT_EQ(a.run.LastBeddingSection, 39);
}

namespace {

// Clamped-clamped beam of length L under q with the height h(x): the end
// moment MA and the shear VA that make the slope and the deflection of the
// elastic line return to 0 at the far end, M(x) = MA + VA x - q x²/2, by
// Simpson's rule on the exact (continuous) haunch.
struct ClampedBeam {
    double MA = 0, VA = 0, q = 0, L = 0;
    double M(double x) const { return MA + VA * x - q * x * x / 2; }
};

template <typename Height>
ClampedBeam clampedBeam(double L, double q, Height h)
{
    const int n = 20000;
    const double step = L / n;
    double a00 = 0, a01 = 0, a11 = 0, b0 = 0, b1 = 0;
    for (int i = 0; i <= n; ++i) {
        const double x = i * step;
        const double w = (i == 0 || i == n ? 1 : i % 2 ? 4 : 2) * step / 3;
        const double I = 0.30 * std::pow(h(x), 3) / 12; // the width cancels out
        a00 += w / I;
        a01 += w * x / I;
        a11 += w * x * x / I;
        b0 += w * q * x * x / 2 / I;
        b1 += w * q * x * x * x / 2 / I;
    }
    const double det = a00 * a11 - a01 * a01;
    ClampedBeam c;
    c.q = q;
    c.L = L;
    c.MA = (b0 * a11 - a01 * b1) / det;
    c.VA = (a00 * b1 - a01 * b0) / det;
    return c;
}

} // namespace

// 8 m clamped at both ends, 30 cm wide, q 20 kN/m: each haunch becomes ten
// sub-bars of the start height, eight heights in nine equal steps and the end
// height. The run gives the elastic line of that stepped beam (linear haunch
// 40 -> 80 cm: |M| 65.14 at the shallow, 160.60 at the deep end; symmetric
// 80 -> 40 -> 80 cm over two bars: 26.93 at midspan). The exact continuous
// haunch gives 67.72, 155.64 and 29.08.
TEST(SubBarRun, HaunchedBeamFollowsTheSteppedElasticLine)
{
    // Height of sub-bar k of a haunch from ha to he over length l, at x.
    auto step = [](double x, double l, double ha, double he) {
        const int k = std::min(int(std::floor(x / (l / 10) + 1e-9)) + 1, 10);
        return ha + (k - 1) * (he - ha) / 9;
    };
    const ClampedBeam exact = clampedBeam(8, 20, [](double x) { return 0.4 + 0.4 * x / 8; });
    EXPECT_NEAR(exact.MA, -67.72, 0.005);
    EXPECT_NEAR(exact.M(8), -155.64, 0.005);
    const ClampedBeam one = clampedBeam(8, 20, [&](double x) { return step(x, 8, 0.4, 0.8); });
    EXPECT_NEAR(one.MA, -65.14, 0.005);
    EXPECT_NEAR(one.M(8), -160.60, 0.005);
    const ClampedBeam sym = clampedBeam(
        8, 20, [&](double x) { return x < 4 ? step(x, 4, 0.8, 0.4) : step(x - 4, 4, 0.4, 0.8); });
    EXPECT_NEAR(sym.M(4), 26.93, 0.005);

    for (const bool symmetric : {false, true}) {
        Frame f;
        Model& m = f.m;
        m.CrossSectionCount = 3;
        rectangle(m, 1, 30, 40);
        rectangle(m, 2, 30, 80);
        rectangle(m, 3, 30, 80);
        f.node(0, 0, 0, 0, 0);
        if (symmetric) {
            f.node(4, 0);
            f.node(8, 0, 0, 0, 0);
            f.bar(1, 2, 2);
            m.BarTable(BarEndSection, 1) = Cell(1);
            f.bar(2, 3, 1);
            m.BarTable(BarEndSection, 2) = Cell(3);
            f.lineLoadZ(1, 1, 20, 20);
            f.lineLoadZ(1, 2, 20, 20);
        } else {
            f.node(8, 0, 0, 0, 0);
            f.bar(1, 2, 1);
            m.BarTable(BarEndSection, 1) = Cell(2);
            f.lineLoadZ(1, 1, 20, 20);
        }
        Analysis a{m};
        CalculationRun run{a};
        ScriptedMessages msgs;
        msgs.expect(QStringLiteral("Soll die Berechnung"), platform::vbYes);
        run.Form_Load();
        run.ComStartCal_Click();
        ASSERT_TRUE(m.ResultsPresent);
        if (symmetric) {
            EXPECT_NEAR(m.MomentLeft(1, 300, 1), sym.M(4), 1e-3 * sym.M(4));
            EXPECT_NEAR(m.MomentLeft(1, 0, 2), sym.M(4), 1e-3 * sym.M(4));
            EXPECT_NEAR(m.MomentRight(1, 0, 1), sym.MA, 1e-3 * std::fabs(sym.MA));
        } else {
            EXPECT_NEAR(m.MomentRight(1, 0, 1), one.MA, 1e-3 * std::fabs(one.MA));
            EXPECT_NEAR(m.MomentLeft(1, 300, 1), one.M(8), 1e-3 * std::fabs(one.M(8)));
            EXPECT_NEAR(m.MomentLeft(1, 150, 1), one.M(4), 1e-3 * std::fabs(one.M(4)));
        }
    }
}

namespace {

// Free beam of length L on a Winkler bedding (c b per length), a load P down
// at each end: the exact elastic line after Hetenyi, w = sum of
// e^(+-lambda x) (cos, sin)(lambda x), fitted to M = 0 and V = -+P at the ends.
struct BeddedBeam {
    double lambda = 0, EI = 0, cb = 0;
    std::array<double, 4> a{};
    // d-th derivative of the k-th basis function at x.
    double basis(int k, int d, double x) const
    {
        const double s = k < 2 ? 1.0 : -1.0;
        std::complex<double> z(s * lambda, lambda), v = std::exp(z * x);
        for (int i = 0; i < d; ++i)
            v *= z;
        return k % 2 == 0 ? v.real() : v.imag();
    }
    double w(double x) const
    {
        double r = 0;
        for (int k = 0; k < 4; ++k)
            r += a[std::size_t(k)] * basis(k, 0, x);
        return r;
    }
    double M(double x) const
    {
        double r = 0;
        for (int k = 0; k < 4; ++k)
            r += a[std::size_t(k)] * basis(k, 2, x);
        return -EI * r;
    }
};

BeddedBeam beddedBeam(double L, double EI, double cb, double P)
{
    BeddedBeam b;
    b.EI = EI;
    b.cb = cb;
    b.lambda = std::pow(cb / (4 * EI), 0.25);
    double A[4][5];
    for (int k = 0; k < 4; ++k) {
        A[0][k] = b.basis(k, 2, 0);
        A[1][k] = b.basis(k, 2, L);
        A[2][k] = EI * b.basis(k, 3, 0);
        A[3][k] = EI * b.basis(k, 3, L);
    }
    A[0][4] = 0, A[1][4] = 0, A[2][4] = P, A[3][4] = -P;
    for (int c = 0; c < 4; ++c) {
        int pivot = c;
        for (int r = c + 1; r < 4; ++r)
            if (std::fabs(A[r][c]) > std::fabs(A[pivot][c]))
                pivot = r;
        std::swap(A[c], A[pivot]);
        for (int r = 0; r < 4; ++r)
            if (r != c) {
                const double f = A[r][c] / A[c][c];
                for (int k = c; k < 5; ++k)
                    A[r][k] -= f * A[c][k];
            }
    }
    for (int k = 0; k < 4; ++k)
        b.a[std::size_t(k)] = A[k][4] / A[k][k];
    return b;
}

} // namespace

// Free beam 6 m, 30/60 (I 540000 cm4, E 3000 kN/cm2: EI 162000 kNm²), on a
// 0.30 m wide bedding, 200 kN down at both ends. lambda L = 4 gives the ten
// sub-bars of 0.4/lambda, lambda L 5, 6 and 8 give 13, 15 and 20; each within
// 5 % of the exact edge soil pressure and hogging moment (with ten they were
// 10 % and 17 % low). By hand at lambda L 4: 893.0 kN/m² and -98.85 kNm.
TEST(SubBarRun, BeddedBarSplitByItsElasticLength)
{
    const double EI = 3000 * 540000 * 1e-4, L = 6, b = 0.3;
    const BeddedBeam four = beddedBeam(L, EI, 4 * EI * std::pow(4 / L, 4), 200);
    EXPECT_NEAR(four.cb * four.w(0) / b, 893.0, 0.05);
    double hogging = 0;
    for (int i = 0; i <= 3000; ++i)
        hogging = std::min(hogging, four.M(L * i / 3000));
    EXPECT_NEAR(hogging, -98.85, 0.005);

    for (const auto& [lambdaL, pieces] :
         {std::pair{4.0, 10}, std::pair{5.0, 13}, std::pair{6.0, 15}, std::pair{8.0, 20}}) {
        SCOPED_TRACE(lambdaL);
        const double cb = 4 * EI * std::pow(lambdaL / L, 4);
        const BeddedBeam exact = beddedBeam(L, EI, cb, 200);
        double exactHogging = 0;
        for (int i = 0; i <= 3000; ++i)
            exactHogging = std::min(exactHogging, exact.M(L * i / 3000));
        Frame f;
        Model& m = f.m;
        f.section(3000, 1800, 540000);
        f.node(0, 0, 0, 1, 1);
        f.node(L, 0);
        f.bar(1, 2);
        m.BarBeddingModulus(1) = float(cb / b);
        m.BarBeddingWidth(1) = float(b);
        f.nodeLoad(1, 1, 0, 200);
        f.nodeLoad(1, 2, 0, 200);
        Analysis a{m};
        CalculationRun run{a};
        ScriptedMessages msgs;
        msgs.expect(QStringLiteral("Soll die Berechnung"), platform::vbYes);
        run.Form_Load();
        run.ComStartCal_Click();
        ASSERT_TRUE(m.ResultsPresent);
        int count = 0;
        while (count < 50 && a.run.SubBars.BeddedSubBars(count + 1, 1) != 0)
            ++count;
        EXPECT_EQ(count, pieces);
        const double edge = exact.cb * exact.w(0) / b;
        EXPECT_NEAR(m.SoilPressureLine(1, 0, 1), edge, 0.055 * edge);
        EXPECT_NEAR(m.SoilPressureLine(1, 300, 1), edge, 0.055 * edge);
        double computedHogging = 0;
        for (int j = 0; j <= ResultPoints; ++j)
            computedHogging = std::min(computedHogging, m.MomentLeft(1, j, 1));
        EXPECT_NEAR(computedHogging, exactHogging, 0.055 * std::fabs(exactHogging));
        // The soil takes the two loads.
        double soil = 0;
        for (int j = 0; j < ResultPoints; ++j)
            soil += (m.SoilPressureLine(1, j, 1) + m.SoilPressureLine(1, j + 1, 1)) / 2 * b * L / ResultPoints;
        EXPECT_NEAR(soil, 400, 0.03 * 400);
    }
}

// Beyond the 50 entries of the tables, or of the bar slots, a bar keeps what
// is left, and the calculation notes say so.
TEST(BeddingStage, SplitWithinTheCapacities)
{
    Frame f;
    Model& m = f.m;
    f.section(3000, 1800, 540000);
    // 40 bedded bars of 6 m side by side, lambda L 20 each (50 wanted): with
    // ten sub-bars they take 40 (1 + 18 + 2 end springs) = 840 slots, 660
    // of the 1500 are left, two for each further sub-bar: eight bars take 40
    // more each (640), the ninth the last 20 for 10 more, the others keep 10.
    const double EI = 3000 * 540000 * 1e-4, cb = 4 * EI * std::pow(20.0 / 6, 4);
    for (int i = 0; i < 40; ++i) {
        const int a = f.node(0, 2.0 * i, 0, 1, 1);
        const int e = f.node(6, 2.0 * i);
        const int bar = f.bar(a, e);
        m.BarBeddingModulus(bar) = float(cb);
        m.BarBeddingWidth(bar) = 1.0f;
    }
    const std::vector<BeddedSplit> plan = planBeddedSubBars(m);
    ASSERT_EQ(plan.size(), 40u);
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(plan[std::size_t(i)].bar, i + 1);
        EXPECT_EQ(plan[std::size_t(i)].wanted, 50) << i;
        EXPECT_EQ(plan[std::size_t(i)].used, i < 8 ? 50 : i == 8 ? 20 : 10) << i;
    }
    EXPECT_TRUE(beddedSplitNote(plan[0]).isEmpty());
    EXPECT_EQ(beddedSplitNote(plan[8]),
              QStringLiteral("Der elastisch gebettete Stab 9 wurde nur in 20 statt 50 Unterstäbe geteilt (Grenze der\n"
                             "Stab- bzw. Unterstabanzahl); seine Unterstäbe sind länger als 0,4/Lambda."));
    // One bar of lambda L 24 wants 60; the tables hold 50.
    Frame g;
    g.section(3000, 1800, 540000);
    g.node(0, 0, 0, 1, 1);
    g.node(6, 0);
    g.bar(1, 2);
    g.m.BarBeddingModulus(1) = float(4 * EI * std::pow(24.0 / 6, 4));
    g.m.BarBeddingWidth(1) = 1.0f;
    const std::vector<BeddedSplit> one = planBeddedSubBars(g.m);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].wanted, 60);
    EXPECT_EQ(one[0].used, 50);
    Analysis a{g.m};
    CalculationRun run{a};
    ScriptedMessages msgs;
    msgs.expect(QStringLiteral("Soll die Berechnung"), platform::vbYes);
    run.Form_Load();
    run.ComStartCal_Click();
    ASSERT_TRUE(g.m.ResultsPresent);
    // The bar itself, then its 49 sub-bars 2..50.
    EXPECT_EQ(a.run.SubBars.BeddedSubBars(2, 1), 2);
    EXPECT_EQ(a.run.SubBars.BeddedSubBars(50, 1), 50);
}

namespace {

class BeddedSettlement : public testing::TestWithParam<bool> {};

} // namespace

TEST_P(BeddedSettlement, UniformLoadSettlesUniformly)
{
    // 5 m on c 10000 kN/m3, b 1 m, 50 kN/m: w = q / (c b) = 0.5 cm and
    // 50 kN/m2 at every point; self weight 25 x 0.18 = 4.5 kN/m more.
    const bool selfWeight = GetParam();
    Frame f;
    Model& m = f.m;
    f.section(kE, 1800, 540000);
    f.node(0, 0, 0, 1, 1);
    f.node(5, 0);
    f.bar(1, 2);
    m.BarBeddingModulus(1) = 10000.0f;
    m.BarBeddingWidth(1) = 1.0f;
    if (selfWeight)
        m.BarSelfWeight(1) = 25.0f;
    f.lineLoadZ(1, 1, 50, 50);
    Analysis a{m};
    CalculationRun run{a};
    ScriptedMessages msgs;
    msgs.expect(QStringLiteral("Soll die Berechnung"), platform::vbYes);
    run.Form_Load();
    run.ComStartCal_Click();
    ASSERT_TRUE(m.ResultsPresent);
    const double q = selfWeight ? 54.5 : 50.0;
    for (int j = 0; j <= ResultPoints; ++j) {
        ASSERT_NEAR(std::fabs(m.DeflectionLine(1, j, 1)), q / 100, 1e-4) << j;
        ASSERT_NEAR(m.SoilPressureLine(1, j, 1), q, 1e-2) << j;
    }
    EXPECT_NEAR(m.MaxSoilPressure(1, 1), q, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutSelfWeight, BeddedSettlement, testing::Bool());

TEST(LoadTransfer, BeddedLumpsOnTheProjectionTheSolverUses)
{
    // Bar (0,0)-(6,8), L 10 m: the solver takes a vertical line load over
    // |dx| = 6 m and a horizontal one over |dz| = 8 m, a load across the
    // axis over the length itself.
    const struct {
        int direction;
        double total;
    } cases[] = {{1, 80.0}, {2, 60.0}, {3, 100.0}};
    for (const auto& c : cases) {
        Stages s;
        Model& m = s.m;
        s.f.section();
        s.f.node(0, 0, 0, 0, 1);
        s.f.node(6, 8, 0, 0, 1);
        s.f.bar(1, 2);
        m.BarBeddingModulus(1) = 1000.0f;
        m.BarBeddingWidth(1) = 1.0f;
        const int j = s.f.barLoad(1, 1, 1, c.direction);
        for (auto* q : {&m.BarLoadQxStart, &m.BarLoadQxEnd, &m.BarLoadQzStart, &m.BarLoadQzEnd, &m.BarLoadQnStart})
            (*q)(1, j) = Cell(10.0);
        m.BarLoadQnEnd(1, j) = 10.0f;
        s.prepare();
        s.stages.GenerateBeddedSubBars(s.a);
        ASSERT_EQ(m.BarLoadCount(1), 21) << c.direction;
        double total = 0;
        for (int n = 2; n <= 21; ++n)
            total += c.direction == 1   ? m.BarLoadPx(1, n).num()
                     : c.direction == 2 ? m.BarLoadPz(1, n).num()
                                        : m.BarLoadPEntered(1, n).num();
        EXPECT_NEAR(total, c.total, 1e-4) << c.direction;
    }
}
