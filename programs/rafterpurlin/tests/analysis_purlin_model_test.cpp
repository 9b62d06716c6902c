// The purlin's beam model, load cases, wind items, input values and solver
// run against values worked out by hand.
#include "programs/rafterpurlin/analysis/beam_model.h"
#include "programs/rafterpurlin/analysis/input_transfer.h"
#include "programs/rafterpurlin/analysis/load_cases.h"
#include "programs/rafterpurlin/analysis/solver_run.h"
#include "programs/rafterpurlin/analysis/support_forces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace rafterpurlin;

namespace {

void setGeometry(Model& m, std::vector<double> spans, double left = 0, double right = 0,
                 std::vector<double> hinges = {})
{
    Position& p = m.in;
    p.SpanCount = Int16(spans.size());
    p.SpanLength.clear();
    for (std::size_t i = 0; i < spans.size(); ++i)
        p.SpanLength(int(i) + 1) = spans[i];
    p.CantileverLeft = left;
    p.CantileverRight = float(right);
    p.HingeCount = Int16(hinges.size());
    for (std::size_t i = 0; i < hinges.size(); ++i)
        p.HingePosition(int(i) + 1) = hinges[i];
    deriveMaterialValues(m);
    BuildBeamModel(m);
}

std::vector<double> nodeXs(const Model& m)
{
    std::vector<double> v;
    for (int k = 1; k <= m.beam.NodeCount; ++k)
        v.push_back(m.beam.NodeX(k));
    return v;
}

std::vector<int> codes(const FrameSolverState& s, int member)
{
    std::vector<int> v;
    for (int k = 1; k <= 6; ++k)
        v.push_back(s.DofCodesFree(member, k));
    return v;
}

} // namespace

TEST(PurlinBeamModel, CantileverSpansAndHinge)
{
    Model m;
    setGeometry(m, {4, 5}, 1, 0, {3.5});
    const BeamModel& b = m.beam;
    EXPECT_EQ(nodeXs(m), (std::vector<double>{0, 1, 3.5, 5, 10}));
    EXPECT_EQ(b.MemberCount, 4);
    // Held: node 2 along x and z, nodes 4 and 5 along z; rotation never.
    const int fix[5][3] = {{1, 1, 1}, {0, 0, 1}, {1, 1, 1}, {1, 0, 1}, {1, 0, 1}};
    for (int n = 1; n <= 5; ++n)
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(b.SupportFixity(n, c), fix[n - 1][c - 1]) << n << "," << c;
    for (int mb = 1; mb <= 4; ++mb)
        EXPECT_EQ(b.MemberTable(mb, 9), mb == 2 ? 1 : 0) << mb;
    EXPECT_EQ(b.ReleasedComponentCount, 1);
    FrameSolverState s;
    NumberFreeDegreesOfFreedom(b, s);
    ComputeBandwidth(b, s);
    EXPECT_EQ(s.FreeDofCount, 12);
    EXPECT_EQ(s.Bandwidth, 6);
    EXPECT_EQ(codes(s, 1), (std::vector<int>{1, 2, 3, 0, 0, 4}));
    EXPECT_EQ(codes(s, 2), (std::vector<int>{0, 0, 4, 5, 6, 8}));
    EXPECT_EQ(codes(s, 3), (std::vector<int>{5, 6, 7, 9, 0, 10}));
    EXPECT_EQ(codes(s, 4), (std::vector<int>{9, 0, 10, 11, 0, 12}));
}

struct ModelCase {
    const char* name;
    std::vector<double> spans;
    double left, right;
    std::vector<double> hinges;
    std::vector<double> nodes;
    std::vector<int> releasedMembers;
    int equations, bandwidth;
};

class PurlinBeamModelCases : public testing::TestWithParam<ModelCase> {};

TEST_P(PurlinBeamModelCases, NodesReleasesEquations)
{
    const ModelCase& c = GetParam();
    Model m;
    setGeometry(m, c.spans, c.left, c.right, c.hinges);
    const std::vector<double> xs = nodeXs(m);
    ASSERT_EQ(xs.size(), c.nodes.size());
    for (std::size_t i = 0; i < xs.size(); ++i)
        EXPECT_NEAR(xs[i], c.nodes[i], 1e-6) << i; // the right cantilever is single
    EXPECT_EQ(m.beam.MemberCount, int(c.nodes.size()) - 1);
    std::vector<int> released;
    for (int mb = 1; mb <= m.beam.MemberCount; ++mb)
        if (m.beam.MemberTable(mb, 9) == 1)
            released.push_back(mb);
    EXPECT_EQ(released, c.releasedMembers);
    FrameSolverState s;
    NumberFreeDegreesOfFreedom(m.beam, s);
    ComputeBandwidth(m.beam, s);
    EXPECT_EQ(s.FreeDofCount, c.equations);
    EXPECT_EQ(s.Bandwidth, c.bandwidth);
}

INSTANTIATE_TEST_SUITE_P(
    Geometries, PurlinBeamModelCases,
    testing::Values(
        // x of nodes 2, 3 and the three rotations.
        ModelCase{"TwoSpans", {5, 5}, 0, 0, {}, {0, 5, 10}, {}, 5, 4},
        ModelCase{"OneSpan", {5}, 0, 0, {}, {0, 5}, {}, 3, 3},
        ModelCase{"BothCantilevers", {6}, 1.2, 0.8, {}, {0, 1.2, 7.2, 8.0}, {}, 9, 5},
        // A hinge on the inner support: no node, its own rotation equation.
        ModelCase{"HingeOnSupport", {5, 5}, 0, 0, {5}, {0, 5, 10}, {1}, 6, 5},
        // 0,00005 m beside the support: snapped onto it, not lost.
        ModelCase{"HingeBesideSupport", {5, 5}, 0, 0, {5.00005}, {0, 5, 10}, {1}, 6, 5},
        ModelCase{"HingesDescending", {5, 5}, 0, 0, {8, 2}, {0, 2, 5, 8, 10}, {1, 3}, 13, 6},
        // A hinge that no span holds (beyond the right end, in the left
        // cantilever) makes no node: no member runs back to x = 0.
        ModelCase{"HingeBeyondTheEnd", {6}, 0, 0, {7}, {0, 6}, {}, 3, 3},
        ModelCase{"HingeInTheCantilever", {5}, 1, 0, {0.5}, {0, 1, 6}, {}, 6, 4}),
    [](const auto& i) { return std::string(i.param.name); });

// A left cantilever below 0 (as a data file may hold one) is no cantilever:
// the nodes start at it like the supports, -0,50 / 4,50 / 9,50 m, so every
// support is a node held across the member and the first one along it.
TEST(PurlinBeamModel, NegativeLeftCantileverPlacesTheNodesOnTheSupports)
{
    Model m;
    setGeometry(m, {5, 5}, -0.5, 0);
    EXPECT_EQ(nodeXs(m), (std::vector<double>{-0.5, 4.5, 9.5}));
    EXPECT_FLOAT_EQ(m.beam.SupportX(1), -0.5f);
    EXPECT_FLOAT_EQ(m.beam.SupportX(3), 9.5f);
    EXPECT_EQ(m.beam.MemberCount, 2);
    const int fix[3][3] = {{0, 0, 1}, {1, 0, 1}, {1, 0, 1}};
    for (int k = 1; k <= 3; ++k)
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(m.beam.SupportFixity(k, c), fix[k - 1][c - 1]) << k << "," << c;
}

TEST(PurlinBeamModel, CrossSectionRecord)
{
    Model m;
    m.in.SectionWidth = 8;
    m.in.SectionHeight = 16;
    m.in.E0Mean = 11000;
    setGeometry(m, {4});
    const BeamModel& b = m.beam;
    EXPECT_EQ(b.SectionName, QStringLiteral("test"));
    EXPECT_DOUBLE_EQ(b.SectionTable(2, 1), 1100);
    EXPECT_DOUBLE_EQ(b.SectionTable(3, 1), 128);
    EXPECT_NEAR(b.SectionTable(4, 1), 2730.6667, 1e-4);
    EXPECT_NEAR(b.SectionTable(6, 1), 682.6667, 1e-4);
    EXPECT_DOUBLE_EQ(b.SectionTable(5, 1), 8e-6);
}

struct MaterialCase {
    int index;
    double rho;
    double e005Factor;
};

class PurlinMaterialValues : public testing::TestWithParam<MaterialCase> {};

TEST_P(PurlinMaterialValues, DensityAndE005)
{
    Model m;
    m.in.MaterialIndex = Int16(GetParam().index);
    m.in.E0Mean = 12000;
    deriveMaterialValues(m);
    EXPECT_DOUBLE_EQ(m.DensityRhoK, GetParam().rho);
    EXPECT_NEAR(m.E005, 12000 * GetParam().e005Factor, 1e-9);
    EXPECT_DOUBLE_EQ(m.StiffnessModulus, 1200);
}

// 29 without a user material (or one whose ρk is 0): 450.
INSTANTIATE_TEST_SUITE_P(Classes, PurlinMaterialValues,
                         testing::Values(MaterialCase{1, 290, 2.0 / 3}, MaterialCase{12, 460, 2.0 / 3},
                                         MaterialCase{13, 530, 5.0 / 6}, MaterialCase{18, 900, 5.0 / 6},
                                         MaterialCase{19, 380, 5.0 / 6}, MaterialCase{28, 480, 5.0 / 6},
                                         MaterialCase{29, 450, 5.0 / 6}));

// A user material the list does not hold gets the density of a user
// material without one, never that of the position computed before (a D70
// would otherwise raise the bolt resistance by a factor 1,60).
TEST(PurlinMaterialValues, UserMaterialMissingFromTheListTakesNoEarlierDensity)
{
    Model m;
    m.in.MaterialIndex = 18;
    deriveMaterialValues(m);
    ASSERT_DOUBLE_EQ(m.DensityRhoK, 900);
    m.in.MaterialIndex = 29;
    m.in.UserMaterialIndex = 3;
    ASSERT_FALSE(m.userMaterials.contains(3));
    deriveMaterialValues(m);
    EXPECT_DOUBLE_EQ(m.DensityRhoK, 450);
}

TEST(PurlinInputValues, FlatRoofTotalLengthAndHingeJoint)
{
    Model m;
    m.in.RoofPitch = 4.9;
    m.in.HingeJointType = 3;
    setGeometry(m, {4, 3}, 0.5, 1.0);
    EXPECT_TRUE(m.FlatRoof);
    EXPECT_DOUBLE_EQ(m.TotalLength, 8.5);
    EXPECT_EQ(m.in.HingeJointType, 1);
    m.in.RoofPitch = 5.0;
    deriveMaterialValues(m);
    EXPECT_FALSE(m.FlatRoof);
}

TEST(PurlinInputValues, BucklingField)
{
    Model m;
    m.in.AxialForceNd = 10;
    m.in.AxialCheckMode = 2;
    m.in.BucklingField = 5;
    setGeometry(m, {4, 4, 4}, 1, 0, {4.5, 9.0});
    std::vector<InputNote> notes = checkBucklingField(m);
    EXPECT_EQ(m.in.BucklingField, 3);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].title, QStringLiteral(" Hinweis"));
    // Span 1 is 1..5 m, span 2 5..9 m: 9,0 lies on its end, in neither.
    EXPECT_TRUE(m.FieldHasHinge(1));
    EXPECT_FALSE(m.FieldHasHinge(2));
    EXPECT_FALSE(m.FieldHasHinge(3));
    m.in.BucklingField = 1;
    notes = checkBucklingField(m);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].title, QStringLiteral(" Hinweis / Fehler"));
    m.in.AxialCheckMode = 1;
    EXPECT_TRUE(checkBucklingField(m).empty());
}

namespace {

// A purlin whose loads are set by hand, so that only the items are tested.
Model loadedPurlin(std::vector<double> spans, double left = 0, double right = 0, std::vector<double> hinges = {})
{
    Model m;
    m.in.RoofPitch = 30;
    m.in.RoofForm = 1;
    setGeometry(m, spans, left, right, hinges);
    m.roofLoads.DeadLoadComponents[4] = 0.8f;
    m.roofLoads.DeadLoadComponents[5] = 0.4f;
    m.roofLoads.SnowLoadComponents[2] = 1.2f;
    m.roofLoads.SnowLoadComponents[3] = 0.6f;
    m.roofLoads.SnowLoadComponents[4] = 0.3f;
    m.roofLoads.SnowLoadComponents[5] = 0.1f;
    SizeLoadArrays(m.loads);
    return m;
}

} // namespace

TEST(PurlinLoadCases, PointLoadOnTheLongestSpan)
{
    Model m = loadedPurlin({4.0, 5.5, 5.5});
    BuildLoadCases(m);
    ASSERT_EQ(m.loads.MemberLoadCount(9), 1);
    const MemberLoadItem& it = m.loads.MemberLoads(9)[0];
    EXPECT_EQ(it.MemberLoadMember, 2);
    EXPECT_NEAR(it.MemberLoadX, 2.75, 1e-12);
    // cos² 30° = 0,75; cos · sin = 0,4330.
    EXPECT_NEAR(it.MemberLoadPz, 0.75, 1e-6);
    EXPECT_NEAR(m.loads.MemberLoads(10)[0].MemberLoadPz, 0.4330127, 1e-6);
    EXPECT_EQ(m.loads.MemberLoadCount(11), 0);

    // A hinge at 6,75 m: the member ending there carries it at its end.
    Model h = loadedPurlin({4.0, 5.5, 5.5}, 0, 0, {6.75});
    BuildLoadCases(h);
    ASSERT_EQ(h.loads.MemberLoadCount(9), 1);
    EXPECT_EQ(h.loads.MemberLoads(9)[0].MemberLoadMember, 2);
    EXPECT_NEAR(h.loads.MemberLoads(9)[0].MemberLoadX, 2.75, 1e-6);
}

TEST(PurlinLoadCases, CantileverPointLoadGoesToTheLongerCantilever)
{
    Model tie = loadedPurlin({5}, 1.0, 1.0);
    BuildLoadCases(tie);
    ASSERT_EQ(tie.loads.MemberLoadCount(11), 1);
    EXPECT_EQ(tie.loads.MemberLoads(11)[0].MemberLoadMember, 3);
    EXPECT_NEAR(tie.loads.MemberLoads(11)[0].MemberLoadX, 1.0, 1e-6);
    Model left = loadedPurlin({5}, 1.2, 1.0);
    BuildLoadCases(left);
    ASSERT_EQ(left.loads.MemberLoadCount(11), 1);
    EXPECT_EQ(left.loads.MemberLoads(11)[0].MemberLoadMember, 1);
    EXPECT_EQ(left.loads.MemberLoads(11)[0].MemberLoadX, 0.0);
    EXPECT_EQ(left.CantileverPointLoadOn, -1);
}

TEST(PurlinLoadCases, HeldInYLeavesTheRoofPlaneCasesEmpty)
{
    Model m = loadedPurlin({4, 4}, 1.0, 1.0);
    m.in.HeldInY = -1;
    BuildLoadCases(m);
    for (int lc : {2, 4, 10, 12})
        EXPECT_EQ(m.loads.MemberLoadCount(lc), 0) << lc;
    for (int lc : {1, 3, 9, 11})
        EXPECT_GT(m.loads.MemberLoadCount(lc), 0) << lc;
    EXPECT_EQ(m.CantileverPointLoadOn, 0);
    EXPECT_TRUE(m.FieldPointLoadOn);
    m.in.PointLoadOn = false;
    BuildLoadCases(m);
    for (int lc = 9; lc <= 12; ++lc)
        EXPECT_EQ(m.loads.MemberLoadCount(lc), 0) << lc;
    EXPECT_FALSE(m.FieldPointLoadOn);
}

TEST(PurlinLoadCases, DeadLoadAndSnowWithOverhang)
{
    Model m = loadedPurlin({4, 4, 4}, 1.0, 1.0);
    m.in.EdgePurlin = -1;
    m.in.SnowOverhangOn = true;
    BuildLoadCases(m);
    ASSERT_EQ(m.loads.MemberLoadCount(1), 5);
    ASSERT_EQ(m.loads.MemberLoadCount(3), 10);
    EXPECT_FLOAT_EQ(float(m.loads.MemberLoads(3)[4].MemberLoadQzStart), 1.2f);
    EXPECT_FLOAT_EQ(float(m.loads.MemberLoads(3)[5].MemberLoadQzStart), 0.3f);
    EXPECT_EQ(m.loads.MemberLoads(3)[5].MemberLoadMember, 1);
    EXPECT_FLOAT_EQ(float(m.loads.MemberLoads(4)[9].MemberLoadQzEnd), 0.1f);
    EXPECT_FLOAT_EQ(float(m.loads.MemberLoads(2)[0].MemberLoadQzStart), 0.4f);
}

namespace {

// Items of a wind load case: the line values and the point values.
struct Items {
    std::vector<double> lines, points;
    std::vector<int> pointMembers;
};

Items itemsOf(const Model& m, int lc)
{
    Items r;
    for (const MemberLoadItem& it : m.loads.MemberLoads(lc)) {
        EXPECT_EQ(it.MemberLoadDirection, 3);
        if (it.MemberLoadType == 1) {
            r.lines.push_back(it.MemberLoadQnStart);
        } else {
            r.points.push_back(it.MemberLoadPn);
            r.pointMembers.push_back(it.MemberLoadMember);
        }
    }
    return r;
}

} // namespace

TEST(PurlinWindItems, DuopitchEdgePurlinEndZones)
{
    // e 100, c4 2,5, W(8) -0,8, W(4) -1,2: Δ = 2,5/19, points
    // 100 · Δ · (-0,4) / 100 = -0,052632, halved at both ends.
    Model m = loadedPurlin({5, 5});
    m.in.EdgePurlin = -1;
    m.in.InfluenceWidth = 100;
    m.roofLoads.WindEndZoneLength = 2.5;
    m.roofLoads.WindPressures[8] = -0.8f;
    m.roofLoads.WindPressures[4] = -1.2f;
    BuildDuopitchWindItems(m);
    ASSERT_EQ(m.loads.MemberLoadCount(5), 42);
    const Items it = itemsOf(m, 5);
    ASSERT_EQ(it.lines.size(), 2u);
    EXPECT_NEAR(it.lines[0], -0.8, 1e-6);
    EXPECT_NEAR(it.points[0], -0.026316, 1e-6);
    EXPECT_NEAR(it.points[1], -0.052632, 1e-6);
    EXPECT_NEAR(it.points[19], -0.026316, 1e-6);
    EXPECT_EQ(it.pointMembers[0], 1);
    EXPECT_EQ(it.pointMembers[20], 2);
    const auto& all = m.loads.MemberLoads(5);
    EXPECT_NEAR(all[2 + 19].MemberLoadX, 2.5, 1e-12);
    EXPECT_NEAR(all[2 + 20].MemberLoadX, 2.5, 1e-12);
    EXPECT_NEAR(all[2 + 39].MemberLoadX, 5.0, 1e-12);
    // The series carries e · len · d / 100 = -1 kN.
    EXPECT_NEAR(std::accumulate(it.points.begin(), it.points.begin() + 20, 0.0), -1.0, 1e-6);
    EXPECT_EQ(m.loads.MemberLoadCount(13), 0);
}

TEST(PurlinWindItems, DuopitchZoneShorterThanTheCantilevers)
{
    Model m = loadedPurlin({5}, 2.0, 2.0);
    m.in.EdgePurlin = -1;
    m.in.InfluenceWidth = 100;
    m.in.GableUnderwindOn = false;
    m.roofLoads.WindEndZoneLength = 1.5;
    m.roofLoads.WindPressures[8] = -0.8f;
    m.roofLoads.WindPressures[4] = -1.2f;
    BuildDuopitchWindItems(m);
    const auto& all = m.loads.MemberLoads(5);
    ASSERT_EQ(all.size(), 3u + 40u);
    EXPECT_EQ(all[3].MemberLoadMember, 1);
    EXPECT_NEAR(all[3 + 19].MemberLoadX, 1.5, 1e-12);
    EXPECT_EQ(all[23].MemberLoadMember, 3);
    EXPECT_NEAR(all[23].MemberLoadX, 0.5, 1e-12);
    EXPECT_NEAR(all[42].MemberLoadX, 2.0, 1e-12);
}

TEST(PurlinWindItems, MonopitchEdgePurlinWithCantilevers)
{
    // Members 1, 5, 5, 1 m, c4 3, W(8) -0,6, W(4) -0,9: 4 lines, L(1), a
    // series on member 2 over 0..2 m, L(4), a series on member 3 over 3..5 m.
    Model m = loadedPurlin({5, 5}, 1, 1);
    m.in.RoofForm = 3;
    m.in.EdgePurlin = -1;
    m.in.HighEaves = 2;
    m.in.InfluenceWidth = 100;
    m.in.GableUnderwindOn = false;
    m.roofLoads.WindEndZoneLength = 3;
    m.roofLoads.WindPressures[8] = -0.6f;
    m.roofLoads.WindPressures[4] = -0.9f;
    BuildMonopitchWindItems(m);
    ASSERT_EQ(m.loads.MemberLoadCount(5), 46);
    const auto& all = m.loads.MemberLoads(5);
    EXPECT_NEAR(all[4].MemberLoadQnStart, -0.3, 1e-6);
    EXPECT_EQ(all[5].MemberLoadMember, 2);
    EXPECT_NEAR(all[5].MemberLoadPn, -0.015789, 1e-6);
    EXPECT_NEAR(all[6].MemberLoadPn, -0.031579, 1e-6);
    EXPECT_EQ(all[25].MemberLoadMember, 4);
    EXPECT_EQ(all[25].MemberLoadType, 1);
    EXPECT_EQ(all[26].MemberLoadMember, 3);
    EXPECT_NEAR(all[26].MemberLoadX, 3.0, 1e-12);
    // Underwind and gable underwind on: 4 + 2 + 4 + 21 + 21 = 52 items.
    m.in.UnderwindOn = true;
    m.in.GableUnderwindOn = true;
    BuildMonopitchWindItems(m);
    EXPECT_EQ(m.loads.MemberLoadCount(5), 52);
    // Not an edge purlin: load case 13 stays empty.
    m.in.EdgePurlin = 0;
    BuildMonopitchWindItems(m);
    EXPECT_EQ(m.loads.MemberLoadCount(13), 0);
}

// The edge purlin flag is an integer: the snow overhang of load case 3 and
// the monopitch edge layouts need it at -1; another number that is not 0
// gives a purlin that is not at the eaves there.
TEST(PurlinLoadCases, EdgePurlinFlagOtherThanMinusOne)
{
    const struct {
        Int16 flag;
        int snowItems;  // load case 3 over five members: sz, and the overhang at -1
        int windItems;  // monopitch load case 5: 46 at the eaves (as above), else one W(1) line per member
    } cases[] = {{-1, 10, 46}, {1, 5, 4}, {2, 5, 4}, {0, 5, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        Model snow = loadedPurlin({4, 4, 4}, 1.0, 1.0);
        snow.in.EdgePurlin = c.flag;
        snow.in.SnowOverhangOn = true;
        BuildLoadCases(snow);
        EXPECT_EQ(snow.loads.MemberLoadCount(3), c.snowItems);

        Model m = loadedPurlin({5, 5}, 1, 1);
        m.in.RoofForm = 3;
        m.in.EdgePurlin = c.flag;
        m.in.HighEaves = 2;
        m.in.InfluenceWidth = 100;
        m.in.GableUnderwindOn = false;
        m.roofLoads.WindEndZoneLength = 3;
        m.roofLoads.WindPressures[1] = -0.5f;
        m.roofLoads.WindPressures[8] = -0.6f;
        m.roofLoads.WindPressures[4] = -0.9f;
        BuildMonopitchWindItems(m);
        EXPECT_EQ(m.loads.MemberLoadCount(5), c.windItems);
        if (c.windItems == 4) {
            // e · W(1) / 100 = 100 · -0.5 / 100.
            EXPECT_NEAR(m.loads.MemberLoads(5)[0].MemberLoadQnStart, -0.5, 1e-6);
        }
    }
}

TEST(PurlinWindItems, UnderwindWidthAtTheEaves)
{
    // 125 + 100 · 0,6 / cos 15° = 187,12 cm.
    Model m = loadedPurlin({4});
    m.in.RoofPitch = 15;
    m.in.InfluenceWidth = 125;
    m.in.EavesOverhangExtra = 0.6f;
    m.in.UnderwindOn = true;
    m.in.EdgePurlin = -1;
    m.roofLoads.WindPressures[3] = 1.0f;
    BuildDuopitchWindItems(m);
    EXPECT_NEAR(m.loads.MemberLoads(5)[0].MemberLoadQnStart * 100, 187.12, 0.005);
    m.in.EdgePurlin = 0;
    BuildDuopitchWindItems(m);
    EXPECT_NEAR(m.loads.MemberLoads(5)[1].MemberLoadQnStart * 100, 125.0, 1e-9);
}

TEST(PurlinWindItems, FlatRoofEdgePurlinNeedsMoreThanFiftyItems)
{
    // Cantilevers 1 m, spans 4, 4, 4 m, E 2,5 m: 5 underwind, 2 gable,
    // 5 lines with wG, 1 + 20 at each end.
    Model m = loadedPurlin({4, 4, 4}, 1, 1);
    m.in.RoofPitch = 2;
    m.in.EdgePurlin = -1;
    m.in.UnderwindOn = true;
    m.in.Underwind90On = true;
    m.in.GableUnderwindOn = true;
    m.in.InfluenceWidth = 100;
    m.roofLoads.WindEndZoneLength = 2.5;
    m.roofLoads.WindPressures[8] = -1.2f;
    m.roofLoads.WindPressures[4] = -1.8f;
    m.roofLoads.WindPressures[9] = -1.0f;
    m.roofLoads.WindPressures[5] = -1.5f;
    m.roofLoads.WindPressures[23] = -0.35f;
    BuildFlatRoofWindItems(m);
    EXPECT_EQ(m.loads.MemberLoadCount(5), 54);
    // 6, 7 and 8 item for item the same.
    for (int lc : {7, 8}) {
        ASSERT_EQ(m.loads.MemberLoadCount(lc), m.loads.MemberLoadCount(6));
        for (int i = 0; i < m.loads.MemberLoadCount(6); ++i) {
            EXPECT_EQ(m.loads.MemberLoads(lc)[std::size_t(i)].MemberLoadPn,
                      m.loads.MemberLoads(6)[std::size_t(i)].MemberLoadPn);
            EXPECT_EQ(m.loads.MemberLoads(lc)[std::size_t(i)].MemberLoadQnStart,
                      m.loads.MemberLoads(6)[std::size_t(i)].MemberLoadQnStart);
        }
    }
    // The corner series of load case 5 carries (wF - wG) · e / 100 · 1,5 m.
    const auto& all = m.loads.MemberLoads(5);
    double sum = 0;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].MemberLoadType == 2 && all[i].MemberLoadMember == 2)
            sum += all[i].MemberLoadPn;
    EXPECT_NEAR(sum, -0.6 * 1.5, 1e-6);
    EXPECT_EQ(m.loads.MemberLoadCount(13), 0);
}

TEST(PurlinWindItems, FlatRoofCornerRunsFromTheLeftEndWithACantileverBelowZero)
{
    // Cantilever value -1 m: members of 5 and 5 m from x = 0. E 2,5 m, e 100,
    // wG -1,2, wF -1,8: the left corner excess -0,6 kN/m lies on member 1
    // from 0 to 2,5 m, Δ = 2,5/19, in all -0,6 · 2,5 = -1,5 kN.
    Model m = loadedPurlin({5, 5}, -1, 0);
    m.in.RoofPitch = 2;
    m.in.EdgePurlin = -1;
    m.in.InfluenceWidth = 100;
    m.in.GableUnderwindOn = false;
    m.TotalLength = totalLength(m.in);
    m.roofLoads.WindEndZoneLength = 2.5;
    m.roofLoads.WindPressures[8] = -1.2f;
    m.roofLoads.WindPressures[4] = -1.8f;
    BuildFlatRoofWindItems(m);
    std::vector<const MemberLoadItem*> corner;
    for (const MemberLoadItem& it : m.loads.MemberLoads(5))
        if (it.MemberLoadType == 2 && it.MemberLoadMember == 1)
            corner.push_back(&it);
    ASSERT_EQ(corner.size(), 20u);
    EXPECT_EQ(corner.front()->MemberLoadX, 0.0);
    EXPECT_NEAR(corner[1]->MemberLoadX, 2.5 / 19, 1e-12);
    EXPECT_NEAR(corner.back()->MemberLoadX, 2.5, 1e-12);
    EXPECT_NEAR(corner[1]->MemberLoadPn, -0.6 * 2.5 / 19, 1e-6);
    double sum = 0;
    for (const MemberLoadItem* it : corner)
        sum += it->MemberLoadPn;
    EXPECT_NEAR(sum, -1.5, 1e-6);
}

TEST(PurlinWindItems, PerpendicularItemsResolveOnTheStraightPurlin)
{
    Model m = loadedPurlin({5, 5});
    m.in.EdgePurlin = -1;
    m.in.InfluenceWidth = 100;
    m.roofLoads.WindEndZoneLength = 2.5;
    m.roofLoads.WindPressures[8] = -0.8f;
    m.roofLoads.WindPressures[4] = -1.2f;
    BuildDuopitchWindItems(m);
    ResolvePerpendicularLoads(m, 5);
    const auto& all = m.loads.MemberLoads(5);
    EXPECT_NEAR(all[0].MemberLoadQzStart, -0.8, 1e-6);
    EXPECT_NEAR(all[0].MemberLoadQzEnd, -0.8, 1e-6);
    EXPECT_EQ(all[0].MemberLoadQxStart, 0.0);
    EXPECT_NEAR(all[3].MemberLoadPz, all[3].MemberLoadPn, 1e-15);
    EXPECT_EQ(all[3].MemberLoadPx, 0.0);
}

TEST(PurlinWindItems, SeriesSolvesLikeThePartialLineLoad)
{
    // Edge zone 2,5 m of suction excess -0,4 kN/m on span 1 of a single span
    // of 5 m: the 20 points approximate the partial load; reaction at the
    // near support (0,4 · 2,5 · 3,75 / 5 = 0,75) within a percent.
    Model m = loadedPurlin({5});
    m.in.EdgePurlin = -1;
    m.in.InfluenceWidth = 100;
    m.roofLoads.WindEndZoneLength = 2.5;
    m.roofLoads.WindPressures[8] = 0;
    m.roofLoads.WindPressures[4] = -0.4f;
    BuildDuopitchWindItems(m);
    // Leave only the left zone: the items of the right one follow it.
    m.loads.MemberLoads(5).resize(21);
    ResolvePerpendicularLoads(m, 5);
    DimensionResultArrays(m);
    FrameSolverState s;
    ASSERT_TRUE(solveLoadCase(m.beam, m.loads, 5, 4, {}, s, m.results));
    EXPECT_NEAR(m.results.SupportReactions(1, 2, 5), -0.75, 0.0075);
    EXPECT_NEAR(m.results.SupportReactions(2, 2, 5), -0.25, 0.0025);
}

TEST(PurlinSolverRun, LoadCasesAnalysedAndUnstableStop)
{
    Model m = loadedPurlin({4, 4}, 1.0, 1.0);
    m.in.HeldInY = -1;
    BuildLoadCases(m);
    DimensionResultArrays(m);
    ASSERT_TRUE(SolveFrame(m));
    EXPECT_EQ(m.SystemUnstable, 0);
    // g z: 0,8 kN/m over 10 m in all, so the reactions sum to 8 kN.
    double sum = 0;
    for (int n = 1; n <= m.beam.NodeCount; ++n)
        sum += m.results.SupportReactions(n, 2, 1);
    EXPECT_NEAR(sum, 8.0, 1e-5);
    for (int lc : {2, 4, 10, 12, 14})
        for (int n = 1; n <= m.beam.NodeCount; ++n)
            EXPECT_EQ(m.results.SupportReactions(n, 2, lc), 0.0f) << lc;
    EXPECT_NE(m.results.MemberEndForces(2, 6, 9), 0.0);

    // A mechanism: load case 1 stops the run, every result stays 0.
    Model u = loadedPurlin({5, 5}, 0, 0, {6, 8});
    BuildLoadCases(u);
    DimensionResultArrays(u);
    EXPECT_FALSE(SolveFrame(u));
    EXPECT_EQ(u.SystemUnstable, 1);
    for (double v : u.results.MemberEndForces.raw())
        EXPECT_EQ(v, 0.0);
    for (float v : u.results.DeflectionLine.raw())
        EXPECT_EQ(v, 0.0f);
}

// Spans 5 / 5 m from a left cantilever value of -0,50 m under g = 1 kN/m:
// reactions 3/8 · 5 = 1,875, 10/8 · 5 = 6,25 and 1,875 kN, each times 1,35
// as the design support force.
TEST(PurlinSupportForces, NegativeLeftCantileverGivesEverySupportItsForce)
{
    Model m = loadedPurlin({5, 5}, -0.5, 0);
    m.TotalLength = totalLength(m.in);
    m.in.HeldInY = -1;
    m.in.PointLoadOn = false;
    m.roofLoads.DeadLoadComponents[4] = 1.0f;
    for (float& s : m.roofLoads.SnowLoadComponents)
        s = 0;
    BuildLoadCases(m);
    DimensionResultArrays(m);
    ASSERT_TRUE(SolveFrame(m));
    CollectSupportForces(m);
    const double expected[3] = {2.53125, 8.4375, 2.53125};
    for (int k = 1; k <= 3; ++k)
        EXPECT_NEAR(m.supports.DesignSupportForces(k, 1), expected[k - 1], 1e-4) << k;
}

namespace {

// Every item as (x from the left end, load in kN): a line item at its
// member's middle with value · length, a point at its place.
std::vector<std::pair<double, double>> resultants(const Model& m, int lc, bool mirrored)
{
    std::vector<double> start(std::size_t(m.beam.MemberCount + 1), 0.0);
    for (int i = 2; i <= m.beam.MemberCount; ++i)
        start[std::size_t(i)] = start[std::size_t(i - 1)] + m.beam.MemberLength(i - 1);
    std::vector<std::pair<double, double>> r;
    for (const MemberLoadItem& it : m.loads.MemberLoads(lc)) {
        const int mb = it.MemberLoadMember;
        const double len = m.beam.MemberLength(mb);
        double x = start[std::size_t(mb)] + (it.MemberLoadType == 1 ? len / 2 : it.MemberLoadX);
        if (mirrored)
            x = m.TotalLength - x;
        const double v = it.MemberLoadType == 1 ? it.MemberLoadQnStart * len : it.MemberLoadPn;
        r.emplace_back(std::round(x * 1e6) / 1e6, std::round(v * 1e9) / 1e9);
    }
    std::sort(r.begin(), r.end());
    return r;
}

} // namespace

struct MirrorCase {
    const char* name;
    int roofForm;
    bool edge;
};

class PurlinWindMirror : public testing::TestWithParam<MirrorCase> {};

// Wind from the right is wind from the left seen in a mirror, gable values
// included, for a purlin symmetric about its middle.
TEST_P(PurlinWindMirror, NinetyDegreeCases)
{
    Model m = loadedPurlin({5, 5}, 1, 1);
    m.in.RoofForm = Int16(GetParam().roofForm);
    m.in.EdgePurlin = GetParam().edge ? -1 : 0;
    m.in.GableUnderwindOn = true;
    m.in.Underwind90On = true;
    m.in.InfluenceWidth = 100;
    m.in.EavesOverhangExtra = 0;
    m.roofLoads.WindGableZoneLength90 = 1.5;
    m.roofLoads.WindZoneHLength90 = 2.5;
    for (int k = 1; k < int(m.roofLoads.WindPressures.size()); ++k)
        m.roofLoads.WindPressures[std::size_t(k)] = -0.05f * float(k);
    if (GetParam().roofForm == 3)
        BuildMonopitchWindItems(m);
    else
        BuildDuopitchWindItems(m);
    const auto left = resultants(m, 6, false), right = resultants(m, 7, true);
    ASSERT_EQ(left.size(), right.size());
    for (std::size_t i = 0; i < left.size(); ++i) {
        EXPECT_NEAR(left[i].first, right[i].first, 1e-6) << i;
        EXPECT_NEAR(left[i].second, right[i].second, 1e-9) << i;
    }
    // The windward cantilever gets the underwind W(20), the leeward one 0,5 q = W(22).
    double tipLeft = 0;
    for (const MemberLoadItem& it : m.loads.MemberLoads(6))
        if (it.MemberLoadType == 1 && it.MemberLoadMember == 1)
            tipLeft += it.MemberLoadQnStart;
    // Member 1 lies in zone c10 (edge: W(6) or F90; else W(10)); every
    // layer adds its difference, so it carries W(20) twice (gable and
    // underwind) and the zone value once.
    const double zone = GetParam().edge ? (GetParam().roofForm == 3 ? -0.05 * 17 : -0.05 * 6) : -0.05 * 10;
    EXPECT_NEAR(tipLeft, 2 * -0.05 * 20 + zone, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Roofs, PurlinWindMirror,
                         testing::Values(MirrorCase{"Duopitch", 1, false}, MirrorCase{"DuopitchEdge", 1, true},
                                         MirrorCase{"Monopitch", 3, false}, MirrorCase{"MonopitchEdge", 3, true}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(PurlinWindItems, ConstantWindReplacesTheAreasButNotTheUnderwind)
{
    // Edge purlin on a duopitch roof, both cantilevers: load case 5 holds
    // the underwind on every member, a gable item on each cantilever and the
    // constant pressure on every member, nothing else.
    Model m = loadedPurlin({4, 4}, 1, 1);
    m.in.EdgePurlin = -1;
    m.in.UnderwindOn = true;
    m.in.ConstantWindOn = -1;
    m.in.ConstantWindPressure = -0.9f;
    m.in.InfluenceWidth = 200;
    m.in.EavesOverhangExtra = 0;
    m.roofLoads.WindEndZoneLength = 2.0;
    m.roofLoads.WindPressures[3] = -0.4f;
    m.roofLoads.WindPressures[23] = -0.1f;
    BuildDuopitchWindItems(m);
    const Items it = itemsOf(m, 5);
    EXPECT_TRUE(it.points.empty());
    ASSERT_EQ(it.lines.size(), 4u + 2u + 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(it.lines[std::size_t(i)], -0.8, 1e-6);
    EXPECT_NEAR(it.lines[4], -0.2, 1e-6);
    EXPECT_NEAR(it.lines[5], -0.2, 1e-6);
    for (int i = 6; i < 10; ++i)
        EXPECT_NEAR(it.lines[std::size_t(i)], -1.8, 1e-6);
}

struct EavesCase {
    const char* name;
    int highEaves;
    int loadCase;
    double base;   // the line value on every member
    double corner; // the value inside the end zones (0: no zones)
};

class PurlinMonopitchEaves : public testing::TestWithParam<EavesCase> {};

// An edge purlin at the low eaves lies in G and F for the supports' 0° case
// and in H for 180°; at the high eaves the other way round.
TEST_P(PurlinMonopitchEaves, AreasOfTheSupportCases)
{
    const EavesCase c = GetParam();
    Model m = loadedPurlin({6});
    m.in.RoofForm = 3;
    m.in.EdgePurlin = -1;
    m.in.HighEaves = Int16(c.highEaves);
    m.in.InfluenceWidth = 100;
    m.roofLoads.WindEndZoneLength = 1.5;
    for (int k = 1; k < int(m.roofLoads.WindPressures.size()); ++k)
        m.roofLoads.WindPressures[std::size_t(k)] = -0.01f * float(k);
    BuildMonopitchWindItems(m);
    const Items it = itemsOf(m, c.loadCase);
    ASSERT_EQ(it.lines.size(), 1u);
    EXPECT_NEAR(it.lines[0], c.base, 1e-6);
    if (c.corner == 0) {
        EXPECT_TRUE(it.points.empty());
        return;
    }
    // Two series of 1,5 m, each adding (corner - base) over its stretch.
    ASSERT_EQ(it.points.size(), 40u);
    EXPECT_NEAR(std::accumulate(it.points.begin(), it.points.end(), 0.0), 2 * 1.5 * (c.corner - c.base), 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Cases, PurlinMonopitchEaves,
                         testing::Values(EavesCase{"LowEaves0", 2, 8, -0.09, -0.05},
                                         EavesCase{"HighEaves0", 1, 8, -0.02, 0},
                                         EavesCase{"HighEaves180", 1, 13, -0.11, -0.07},
                                         EavesCase{"LowEaves180", 2, 13, -0.13, 0},
                                         EavesCase{"HighEavesDesign", 1, 5, -0.11, -0.07},
                                         EavesCase{"LowEavesDesign", 2, 5, -0.08, -0.04}),
                         [](const auto& i) { return std::string(i.param.name); });
