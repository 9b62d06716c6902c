#include "programs/planeframe/app/input/standard_systems.h"

#include "programs/planeframe/analysis/tests/frame_fixture.h"
#include "programs/planeframe/model/analysis_arrays.h"
#include "programs/planeframe/model/project_file.h"
#include "programs/planeframe/model/sections/section_values.h"

#include "platform/testing/scripted_messages.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace planeframe::test {
namespace {

struct XZ {
    int node;
    double x, z;
};
struct Ends {
    int bar, start, end;
};
struct Support {
    int node, fx, fz, fr;
};

struct GeometryCase {
    const char* name;
    int type;
    StandardSystemParameters p;
    int nodes, bars;
    std::vector<XZ> xz;
    std::vector<Ends> ends;
    std::vector<Support> supports;
    Int16 pureTruss;
};

StandardSystemParameters params(double f, double s, double l, double h, float r = 5, Int16 parts = 10)
{
    return StandardSystemParameters{f, s, l, h, r, parts};
}

class Geometry : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(Geometry, NodesBarsAndSupports)
{
    const GeometryCase& c = GetParam();
    Model m;
    ASSERT_TRUE(GenerateStandardSystem(m, c.type, c.p).ok());
    EXPECT_EQ(m.nodeCount(), c.nodes);
    EXPECT_EQ(m.barCount(), c.bars);
    EXPECT_EQ(m.CrossSectionCount, 1);
    EXPECT_EQ(m.PureTruss, c.pureTruss);
    for (const XZ& n : c.xz) {
        EXPECT_NEAR(m.NodeX(n.node).num(), n.x, 1e-6) << "node " << n.node;
        EXPECT_NEAR(m.NodeZ(n.node).num(), n.z, 1e-6) << "node " << n.node;
    }
    for (const Ends& b : c.ends) {
        EXPECT_EQ(m.BarTable(BarStartNode, b.bar).toInt(), b.start) << "bar " << b.bar;
        EXPECT_EQ(m.BarTable(BarEndNode, b.bar).toInt(), b.end) << "bar " << b.bar;
        EXPECT_EQ(m.BarTable(BarStartSection, b.bar).toInt(), 1);
        EXPECT_EQ(m.BarTable(BarEndSection, b.bar).toInt(), 1);
    }
    for (const Support& s : c.supports) {
        EXPECT_EQ(m.NodeFreedom(1, s.node).toInt(), s.fx) << "node " << s.node;
        EXPECT_EQ(m.NodeFreedom(2, s.node).toInt(), s.fz) << "node " << s.node;
        EXPECT_EQ(m.NodeFreedom(3, s.node).toInt(), s.fr) << "node " << s.node;
    }
}

const double r5 = 5 - 5 * std::cos(3.141592654 / 4); // 1.464466

INSTANTIATE_TEST_SUITE_P(
    Types, Geometry,
    ::testing::Values(
        GeometryCase{"Truss2",
                     ParallelChordTruss,
                     params(2, 1, 10, 4),
                     6,
                     11,
                     {{1, 0, 0}, {2, 5, 0}, {3, 10, 0}, {4, 0, 4}, {5, 5, 4}, {6, 10, 4}},
                     {{1, 1, 2}, {2, 2, 3}, {3, 4, 5}, {4, 5, 6}, {5, 1, 4}, {6, 2, 5}, {7, 3, 6}, {8, 2, 4}, {9, 3, 5},
                      {10, 1, 5}, {11, 2, 6}},
                     {{1, 0, 0, 1}, {2, 1, 1, 1}, {3, 1, 0, 1}, {4, 1, 1, 1}},
                     1},
        GeometryCase{"Truss3", ParallelChordTruss, params(3, 1, 9, 3), 8, 16, {{4, 9, 0}, {8, 9, 3}},
                     {{11, 2, 5}, {12, 3, 6}, {13, 4, 7}, {16, 3, 8}}, {{4, 1, 0, 1}}, 1},
        GeometryCase{"Gable4",
                     GableTruss,
                     params(4, 1, 10, 4),
                     8,
                     15,
                     {{1, 0, 0}, {2, 2.5, 0}, {3, 5, 0}, {4, 7.5, 0}, {5, 10, 0}, {6, 2.5, 2}, {7, 5, 4}, {8, 7.5, 2}},
                     {{1, 1, 2}, {2, 2, 3}, {3, 3, 4}, {4, 4, 5}, {5, 1, 6}, {6, 6, 7}, {7, 7, 8}, {8, 8, 5}, {9, 2, 6},
                      {10, 3, 7}, {11, 4, 8}, {12, 6, 3}, {13, 7, 4}, {14, 2, 7}, {15, 3, 8}},
                     {{1, 0, 0, 1}, {5, 1, 0, 1}, {7, 1, 1, 1}},
                     1},
        GeometryCase{"Frame2x2",
                     FrameSystem,
                     params(2, 2, 8, 6),
                     9,
                     10,
                     {{1, 0, 0}, {3, 0, 6}, {5, 4, 3}, {9, 8, 6}},
                     {{1, 1, 2}, {2, 2, 3}, {3, 4, 5}, {4, 5, 6}, {5, 7, 8}, {6, 8, 9}, {7, 2, 5}, {8, 5, 8}, {9, 3, 6},
                      {10, 6, 9}},
                     {{1, 0, 0, 0}, {4, 0, 0, 0}, {7, 0, 0, 0}, {2, 1, 1, 1}, {9, 1, 1, 1}},
                     0},
        GeometryCase{"Frame10x10", FrameSystem, params(10, 10, 100, 100), 121, 210, {{121, 100, 100}},
                     {{110, 120, 121}, {111, 2, 13}, {210, 110, 121}}, {{111, 0, 0, 0}, {112, 1, 1, 1}}, 0},
        GeometryCase{"Beam3",
                     ContinuousBeam,
                     params(3, 7, 15, 9),
                     4,
                     3,
                     {{1, 0, 0}, {2, 5, 0}, {3, 10, 0}, {4, 15, 0}},
                     {{1, 1, 2}, {3, 3, 4}},
                     {{1, 0, 0, 1}, {2, 1, 0, 1}, {4, 1, 0, 1}},
                     0},
        GeometryCase{"Column3",
                     ContinuousColumn,
                     params(30, 3, 0, 15),
                     4,
                     3,
                     {{1, 5, 0}, {2, 5, 5}, {3, 5, 10}, {4, 5, 15}},
                     {{1, 1, 2}, {3, 3, 4}},
                     {{1, 0, 0, 1}, {2, 0, 1, 1}, {4, 0, 1, 1}},
                     0},
        GeometryCase{"Rafter2", ContinuousRafter, params(2, 1, 7.5, 3.5), 3, 2,
                     {{1, 0, 0}, {2, 3.75, 1.75}, {3, 7.5, 3.5}}, {{1, 1, 2}, {2, 2, 3}},
                     {{1, 0, 0, 1}, {2, 1, 0, 1}, {3, 1, 0, 1}}, 0},
        GeometryCase{"CollarBeam",
                     CollarBeamRoof,
                     params(1, 1, 10, 5),
                     5,
                     5,
                     {{1, 0, 0}, {2, 2.5, 2.5}, {3, 5, 5}, {4, 7.5, 2.5}, {5, 10, 0}},
                     {{1, 1, 2}, {2, 2, 3}, {3, 3, 4}, {4, 4, 5}, {5, 2, 4}},
                     {{1, 0, 0, 1}, {3, 1, 1, 1}, {5, 0, 0, 1}},
                     0},
        GeometryCase{"RafterRoof", RafterRoof, params(1, 1, 10, 5), 3, 2, {{1, 0, 0}, {2, 5, 5}, {3, 10, 0}},
                     {{1, 1, 2}, {2, 2, 3}}, {{1, 0, 0, 1}, {2, 1, 1, 1}, {3, 0, 0, 1}}, 1},
        GeometryCase{"Arch4",
                     SemicircularArch,
                     params(0, 0, 0, 0, 5, 4),
                     5,
                     4,
                     {{1, 0, 0}, {2, r5, 3.535534}, {3, 5, 5}, {4, 10 - r5, 3.535534}, {5, 10, 0}},
                     {{1, 1, 2}, {4, 4, 5}},
                     {{1, 0, 0, 1}, {3, 1, 1, 1}, {5, 0, 0, 1}},
                     0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StandardSystems, ArchEndsBelowTheSupportLineByTheRoundedPi)
{
    // 5 * sin(3.141592654) = 5 * -(3.141592654 - pi) = -2.05e-9
    Model m;
    ASSERT_TRUE(GenerateStandardSystem(m, SemicircularArch, params(0, 0, 0, 0, 5, 4)).ok());
    EXPECT_NEAR(m.NodeZ(5).num(), -2.05e-9, 0.01e-9);
    EXPECT_NEAR(m.NodeX(2).num(), 1.464466, 1e-6);
}

TEST(StandardSystems, MomentHingesAfterTheConnectionPass)
{
    struct Case {
        int type;
        StandardSystemParameters p;
        std::set<std::pair<int, int>> rigid; // (bar, column) cleared of a hinge among all-hinged bars
        std::set<std::pair<int, int>> hinged; // set flags where bars start rigid
        bool allHinged;
    };
    const std::vector<Case> cases = {
        {ParallelChordTruss, params(2, 1, 10, 4), {{1, 6}, {1, 9}, {2, 9}, {3, 6}, {3, 9}, {4, 9}}, {}, true},
        {GableTruss, params(4, 1, 10, 4), {{1, 6}, {1, 9}, {2, 9}, {3, 9}, {4, 9}, {5, 9}, {6, 9}, {7, 9}}, {}, true},
        {CollarBeamRoof, params(1, 1, 10, 5), {}, {{3, 6}, {5, 6}, {5, 9}}, false},
        {RafterRoof, params(1, 1, 10, 5), {}, {{2, 6}}, false},
        {SemicircularArch, params(0, 0, 0, 0, 5, 10), {}, {}, false},
        {FrameSystem, params(3, 3, 9, 9), {}, {}, false},
    };
    for (const Case& c : cases) {
        Model m;
        ASSERT_TRUE(GenerateStandardSystem(m, c.type, c.p).ok());
        for (int b = 1; b <= m.barCount(); ++b) {
            for (int col : {BarHingeStartM, BarHingeEndM}) {
                const bool expected = c.allHinged ? !c.rigid.count({b, col}) : c.hinged.count({b, col}) > 0;
                EXPECT_EQ(m.BarTable(col, b).toInt(), expected ? 1 : 0) << "type " << c.type << " bar " << b << " col " << col;
            }
            for (int col : {BarHingeStartN, BarHingeStartQ, BarHingeEndN, BarHingeEndQ})
                EXPECT_EQ(m.BarTable(col, b).toInt(), 0);
        }
    }
}

TEST(StandardSystems, DefaultSectionsHaveTheirRadiiOfGyration)
{
    // sqrt(6666.666 / 200), sqrt(1666.67 / 200); sqrt(416666.666 / 2000), sqrt(266666.67 / 2000)
    struct Case {
        int type;
        const char* name;
        double iy, iz, Iz;
    };
    for (const Case& c : {Case{ParallelChordTruss, "Nadelholz C24", 5.7735, 2.8868, 1666.67},
                          Case{FrameSystem, "Beton C20/25", 14.4338, 11.5470, 266666.67},
                          Case{SemicircularArch, "Beton C20/25", 14.4338, 11.5470, 266666.666}}) {
        Model m;
        const StandardSystemParameters p = c.type == FrameSystem ? params(3, 3, 9, 9) : params(4, 1, 10, 4);
        ASSERT_TRUE(GenerateStandardSystem(m, c.type, p).ok());
        EXPECT_EQ(m.CrossSectionTable(1, 1).str(), QString::fromUtf8(c.name));
        EXPECT_NEAR(m.CrossSectionTable(1, 19).num(), c.iy, 5e-5) << c.type;
        EXPECT_NEAR(m.CrossSectionTable(1, 20).num(), c.iz, 5e-5) << c.type;
        EXPECT_DOUBLE_EQ(m.CrossSectionTable(1, 6).num(), c.Iz);
    }
}

TEST(StandardSystems, RefusedValueKeepsTheSystemButEmptiesTheLoads)
{
    struct Case {
        int type;
        StandardSystemParameters p;
        int code, box;
        bool ownText;
    };
    const std::vector<Case> cases = {
        {GableTruss, params(5, 1, 10, 4), 49, 0, false},
        {GableTruss, params(3, 1, 10, 4), 48, 0, false},
        {GableTruss, params(21, 1, 10, 4), 48, 0, false},
        {FrameSystem, params(11, 2, 10, 4), 50, 0, false},
        {FrameSystem, params(2, 11, 10, 4), 51, 1, false},
        {FrameSystem, params(2, 2, 10, 100.5), 52, 3, false},
        {ParallelChordTruss, params(21, 1, 10, 4), 45, 0, false},
        {ParallelChordTruss, params(0, 1, 0, 4), 45, 0, false},
        {ParallelChordTruss, params(2, 1, 100.01, 4), 46, 2, false},
        {ParallelChordTruss, params(2, 1, 10, 50.01), 47, 3, false},
        {ContinuousBeam, params(2, 1, 300.5, 0), 69, 2, false},
        {ContinuousColumn, params(2, 11, 10, 4), 51, 1, false},
        {ContinuousRafter, params(21, 1, 10, 4), 84, 0, false},
        {ContinuousRafter, params(2, 1, 0.5, 4), 85, 2, false},
        {CollarBeamRoof, params(2, 1, 0.5, 40), 85, 2, false},
        {RafterRoof, params(2, 1, 10, 20.01), 86, 3, false},
        {SemicircularArch, params(2, 1, 10, 4, 5, 0), 0, 5, true},
        {SemicircularArch, params(2, 1, 10, 4, 0, 10), 0, 4, true},
    };
    for (const Case& c : cases) {
        Model m;
        ASSERT_TRUE(GenerateStandardSystem(m, RafterRoof, params(1, 1, 10, 5)).ok());
        m.LoadCaseCount = 2;
        m.NodeLoadCount(1) = Cell(1);
        m.NodeLoadFx(1, 1) = Cell(3.0);
        const StandardSystemOutcome r = GenerateStandardSystem(m, c.type, c.p);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.code, c.code) << c.type;
        EXPECT_EQ(r.box, c.box) << c.type;
        EXPECT_EQ(!r.text.isEmpty(), c.ownText) << c.type;
        EXPECT_EQ(m.nodeCount(), 3);
        EXPECT_EQ(m.barCount(), 2);
        EXPECT_EQ(m.PureTruss, 1);
        EXPECT_DOUBLE_EQ(m.NodeX(2).num(), 5.0);
        EXPECT_EQ(m.LoadCaseCount, 0);
        EXPECT_EQ(m.NodeLoadCount(1).toInt(), 0);
        EXPECT_EQ(m.NodeLoadFx(1, 1).num(), 0.0);
    }
}

// --- the previous system's data

void dirty(Model& m)
{
    AllocateLoadArrays(m);
    m.NodeSpring(1, 2) = 500.0f;
    m.SupportRotation(3) = 30.0f;
    m.BarSelfWeight(3) = 6.0f;
    m.BarBeddingModulus(2) = 1000.0f;
    m.BarBeddingWidth(2) = 0.3f;
    m.BarCompressionFailure(1) = true;
    m.BarHaunchArrangement(2) = 1;
    m.BarDesignAsPlate(2) = 2;
    m.SteelDesignMethod(3) = 2;
    m.BarBucklingBetaY(3) = Cell(2.0);
    m.CompressionFailureBarCount = 1;
    m.BeddedBarCount = 1;
    m.LfkCount = 2;
    m.LfkTermCount(1) = 2;
    m.LfkTerms(1, 1, 1) = 12;
    m.LoadCaseCategory(2) = 3;
    m.LoadCaseCount = 4;
    m.BarLoadCount(4) = 1;
    m.BarLoadBar(4, 1) = Cell(3);
}

const char* cadFixture =
    " 60 , 160\n80,200\n100,240\n100,240\n100,240\n100,240\n100,240\n100,240\n"
    "0,0\n555,0\n6000,0\n3000,2000\n"
    "555,0\n555,0\n555,0\n555,0\n555,0\n555,0\n555,0\n555,0\n555,0\n555,0\n555,0\n555,0\n555,0\n555,0\n555,0\n"
    "555,0\n555,0\n"
    "1,3,1,0,0\n1,4,2,1,1\n3,4,2,1,1\n";

QByteArray cadText(const char* supports = "2\n1\n2\n")
{
    QByteArray t(cadFixture);
    for (int i = 0; i < 32; ++i)
        t += "555,0,0,0,0\n";
    return t + supports;
}

// A refused value leaves the combinations with their terms as well.
TEST(StandardSystems, RefusedRunKeepsTheCombinations)
{
    Model m;
    dirty(m);
    EXPECT_FALSE(GenerateStandardSystem(m, GableTruss, params(5, 1, 10, 4)).ok());
    EXPECT_EQ(m.LfkCount, 2);
    EXPECT_EQ(m.LfkTermCount(1), 2);
    EXPECT_EQ(m.LoadCaseCategory(2), 3);
    EXPECT_EQ(m.LoadCaseCount, 0);
    EXPECT_EQ(m.BarLoadCount(4), 0);
}

// Only nodes, bars, supports, sections and the loads are new: the springs,
// support rotations and bar properties stay with their node and bar numbers.
TEST(StandardSystems, NewSystemKeepsSpringsRotationsAndBarProperties)
{
    for (bool import : {false, true}) {
        Model m;
        dirty(m);
        if (import)
            ASSERT_EQ(ImportCadExchangeText(m, cadText()), QString());
        else
            ASSERT_TRUE(GenerateStandardSystem(m, ParallelChordTruss, params(2, 1, 10, 4)).ok());
        EXPECT_EQ(m.NodeSpring(1, 2), 500.0f) << import;
        EXPECT_EQ(m.SupportRotation(3), 30.0f);
        EXPECT_EQ(m.BarSelfWeight(3), 6.0f);
        EXPECT_EQ(m.BarBeddingModulus(2), 1000.0f);
        EXPECT_EQ(m.BarBeddingWidth(2), 0.3f);
        EXPECT_TRUE(m.BarCompressionFailure(1));
        EXPECT_EQ(m.BarHaunchArrangement(2), 1);
        EXPECT_EQ(m.BarDesignAsPlate(2), 2);
        EXPECT_EQ(m.SteelDesignMethod(3), 2);
        EXPECT_EQ(m.BarBucklingBetaY(3).num(), 2.0);
        // The combinations and the load-case categories stay; the import
        // leaves the loads to the take-over, which empties them.
        EXPECT_EQ(m.LfkCount, 2);
        EXPECT_EQ(m.LfkTermCount(1), 2);
        EXPECT_EQ(m.LfkTerms(1, 1, 1), 12.0);
        EXPECT_EQ(m.LoadCaseCategory(2), 3);
        if (import) {
            EXPECT_EQ(m.LoadCaseCount, 4);
            EXPECT_EQ(m.BarLoadCount(4), 1);
            EXPECT_EQ(m.BarLoadBar(4, 1).num(), 3.0);
            ASSERT_TRUE(GenerateStandardSystem(m, CadImport, params(4, 1, 10, 4)).ok());
        }
        EXPECT_EQ(m.LoadCaseCount, 0);
        EXPECT_EQ(m.BarLoadCount(4), 0);
        EXPECT_TRUE(m.BarLoadBar(4, 1).isEmpty() || m.BarLoadBar(4, 1).num() == 0);
        // A load case beyond the tenth still has room.
        EXPECT_TRUE(m.BarLoadBar.inRange(LoadCaseSlots, LoadsPerCase));
        EXPECT_TRUE(m.NodeLoadFx.inRange(11, LoadsPerCase));
        EXPECT_TRUE(m.BarLoadCount.inRange(11));
    }
}

// --- CAD exchange file

TEST(CadImport, FixtureGivesTheTimberTruss)
{
    Model m;
    ProfileSectionValues record;
    m.SectionValuesRecord = &record;
    ASSERT_EQ(ImportCadExchangeText(m, cadText()), QString());
    // The eighth section, 10 x 24 cm, is the one computed last.
    EXPECT_NEAR(record.Iy, 11520, 1e-3);
    EXPECT_NEAR(record.Iz, 2000, 1e-3);
    ASSERT_EQ(m.nodeCount(), 3);
    ASSERT_EQ(m.barCount(), 3);
    EXPECT_EQ(m.CrossSectionCount, 8);
    const double xz[3][2] = {{0, 0}, {6, 0}, {3, 2}};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(m.NodeX(i).num(), xz[i - 1][0], 1e-6);
        EXPECT_NEAR(m.NodeZ(i).num(), xz[i - 1][1], 1e-6);
    }
    // start, end, section, hinge start, hinge end
    const int bars[3][5] = {{1, 2, 1, 0, 0}, {1, 3, 2, 1, 1}, {2, 3, 2, 1, 1}};
    for (int b = 1; b <= 3; ++b) {
        EXPECT_EQ(m.BarTable(BarStartNode, b).toInt(), bars[b - 1][0]);
        EXPECT_EQ(m.BarTable(BarEndNode, b).toInt(), bars[b - 1][1]);
        EXPECT_EQ(m.BarTable(BarStartSection, b).toInt(), bars[b - 1][2]);
        EXPECT_EQ(m.BarTable(BarEndSection, b).toInt(), bars[b - 1][2]);
        EXPECT_EQ(m.BarTable(BarHingeStartM, b).toInt(), bars[b - 1][3]);
        EXPECT_EQ(m.BarTable(BarHingeEndM, b).toInt(), bars[b - 1][4]);
    }
    // Nodes 1 and 2 hinged, node 3 free.
    const int freedom[3][3] = {{0, 0, 1}, {0, 0, 1}, {1, 1, 1}};
    for (int i = 1; i <= 3; ++i)
        for (int d = 1; d <= 3; ++d)
            EXPECT_EQ(m.NodeFreedom(d, i).toInt(), freedom[i - 1][d - 1]) << i << d;
    // 6 x 16 cm: A 96, Iy 6*16^3/12 = 2048, Iz 16*6^3/12 = 288, W 6*16^2/6 = 256.
    // 10 x 24 cm: A 240, Iy 10*24^3/12 = 11520.
    struct Sec {
        int s;
        double b, h, a, iy, iz, w;
    };
    for (const Sec& s : {Sec{1, 6, 16, 96, 2048, 288, 256}, Sec{3, 10, 24, 240, 11520, 2000, 960}}) {
        EXPECT_EQ(m.CrossSectionTable(s.s, 1).str(), QStringLiteral("Nadelholz C24"));
        EXPECT_DOUBLE_EQ(m.CrossSectionTable(s.s, 2).num(), 1100);
        EXPECT_EQ(m.CrossSectionTable(s.s, 10).toInt(), 11);
        EXPECT_EQ(m.CrossSectionTable(s.s, 23).toInt(), 2);
        EXPECT_NEAR(m.CrossSectionTable(s.s, 13).num(), s.b, 1e-9);
        EXPECT_NEAR(m.CrossSectionTable(s.s, 14).num(), s.h, 1e-9);
        EXPECT_NEAR(m.CrossSectionTable(s.s, 3).num(), s.a, 1e-6);
        EXPECT_NEAR(m.CrossSectionTable(s.s, 4).num(), s.iy, 1e-3);
        EXPECT_NEAR(m.CrossSectionTable(s.s, 6).num(), s.iz, 1e-3);
        EXPECT_NEAR(m.CrossSectionTable(s.s, 7).num(), s.w, 1e-3);
        EXPECT_NEAR(m.CrossSectionTable(s.s, 8).num(), s.w, 1e-3);
    }
    // The take-over: the first bar at node 3 (bar 2) becomes rigid there.
    ASSERT_TRUE(GenerateStandardSystem(m, CadImport, params(4, 1, 10, 4)).ok());
    EXPECT_EQ(m.PureTruss, 0);
    EXPECT_EQ(m.BarTable(BarHingeStartM, 2).toInt(), 1);
    EXPECT_EQ(m.BarTable(BarHingeEndM, 2).toInt(), 0);
    EXPECT_EQ(m.BarTable(BarHingeStartM, 3).toInt(), 1);
    EXPECT_EQ(m.BarTable(BarHingeEndM, 3).toInt(), 1);
    EXPECT_EQ(m.nodeCount(), 3);
}

TEST(CadImport, DamagedFileIsRefusedWhole)
{
    struct Case {
        const char* what;
        QByteArray text;
    };
    auto replaced = [](const char* from, const char* to, const char* supports = "2\n1\n2\n") {
        QByteArray t = cadText(supports);
        const int at = t.indexOf(from);
        EXPECT_GE(at, 0) << from;
        return t.replace(at, int(qstrlen(from)), to);
    };
    const std::vector<Case> cases = {
        {"empty", QByteArray()},
        {"ends early", cadText("2\n1\n")},
        {"no count", QByteArray(cadFixture)},
        {"no number", replaced("6000,0", "6000,x")},
        // Slot 5 less the empty slot 2 is node 4, past the three nodes.
        {"empty slot after the last node", replaced("1,3,1,0,0", "1,5,1,0,0")},
        {"slot 22", replaced("1,3,1,0,0", "1,22,1,0,0")},
        {"slot 0", replaced("1,3,1,0,0", "0,3,1,0,0")},
        {"section 9", replaced("1,3,1,0,0", "1,3,9,0,0")},
        {"section 0", replaced("1,3,1,0,0", "1,3,0,0,0")},
        {"hinge 3e9", replaced("1,3,1,0,0", "1,3,1,3e9,0")},
        // 1e38 cm wide, 16 cm high: Iy = 1e38 * 16^3 / 12, beyond single precision.
        {"width 1e39", replaced(" 60 , 160", "1e39,160")},
        {"width -1e39", replaced(" 60 , 160", "-1e39,160")},
        {"node x 1e39", replaced("6000,0", "1e39,0")},
        {"support count 32768", cadText("32768\n1\n2\n")},
        {"support 40000", cadText("2\n1\n40000\n")},
        // 32767.5 and -32768.5 round to 32768 and -32768, even.
        {"support count 32767.5", cadText("32767.5\n1\n2\n")},
        {"support 32767.5", cadText("2\n1\n32767.5\n")},
        {"support -32769.5", cadText("2\n1\n-32769.5\n")},
    };
    for (const Case& c : cases) {
        Model m;
        dirty(m);
        ASSERT_TRUE(GenerateStandardSystem(m, RafterRoof, params(1, 1, 10, 5)).ok());
        m.SupportRotation(3) = 30.0f;
        const QString reason = ImportCadExchangeText(m, c.text);
        EXPECT_FALSE(reason.isEmpty()) << c.what;
        EXPECT_EQ(m.nodeCount(), 3) << c.what;
        EXPECT_EQ(m.barCount(), 2);
        EXPECT_EQ(m.CrossSectionCount, 1);
        EXPECT_DOUBLE_EQ(m.NodeX(2).num(), 5.0);
        EXPECT_EQ(m.SupportRotation(3), 30.0f);
    }
    {
        // The reason names the line and the range.
        Model m;
        EXPECT_EQ(ImportCadExchangeText(m, replaced("80,200", "80,x")), QStringLiteral("Zeile 2: „x“ ist keine Zahl."));
        EXPECT_EQ(ImportCadExchangeText(m, replaced("3,4,2,1,1", "3,21,2,1,1")),
                  QStringLiteral("Stab 3 nennt einen leeren Knotenplatz hinter dem letzten Knoten."));
        // A stray blank line is a value of its own: bar 2 reads 0,1,4,2,1.
        EXPECT_EQ(ImportCadExchangeText(m, replaced("1,3,1,0,0\n", "1,3,1,0,0\n\n")),
                  QStringLiteral("Stab 2 nennt einen Knotenplatz außerhalb 1 bis 21."));
    }
    Model m;
    QTemporaryDir dir;
    EXPECT_FALSE(ImportCadExchangeFile(m, dir.filePath(QStringLiteral("fehlt.imp"))).isEmpty());
    EXPECT_EQ(m.nodeCount(), 0);
    EXPECT_EQ(CadImportRefusalText(QStringLiteral("x")),
              QStringLiteral("Die Importdatei ist fehlerhaft und wurde nicht übernommen: x"));
}

// The truss of the fixture, whatever the layout of its file: nodes at
// (0, 0), (6, 0) and (3, 2) m from the millimetres of slots 1, 3 and 4; bars
// 1-2 (section 1), 1-3 and 2-3 (section 2, hinged at both ends); supports at
// nodes 1 and 2; section 1 is 60 x 160 mm, so 6 x 16 cm with A = 96 cm².
void expectFixtureTruss(const Model& m, const std::string& what)
{
    ASSERT_EQ(m.nodeCount(), 3) << what;
    ASSERT_EQ(m.barCount(), 3) << what;
    const double xz[3][2] = {{0, 0}, {6, 0}, {3, 2}};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(m.NodeX(i).num(), xz[i - 1][0], 1e-6) << what;
        EXPECT_NEAR(m.NodeZ(i).num(), xz[i - 1][1], 1e-6) << what;
    }
    // start, end, section, hinge start, hinge end
    const int bars[3][5] = {{1, 2, 1, 0, 0}, {1, 3, 2, 1, 1}, {2, 3, 2, 1, 1}};
    for (int b = 1; b <= 3; ++b) {
        EXPECT_EQ(m.BarTable(BarStartNode, b).toInt(), bars[b - 1][0]) << what;
        EXPECT_EQ(m.BarTable(BarEndNode, b).toInt(), bars[b - 1][1]) << what;
        EXPECT_EQ(m.BarTable(BarStartSection, b).toInt(), bars[b - 1][2]) << what;
        EXPECT_EQ(m.BarTable(BarHingeStartM, b).toInt(), bars[b - 1][3]) << what;
        EXPECT_EQ(m.BarTable(BarHingeEndM, b).toInt(), bars[b - 1][4]) << what;
    }
    EXPECT_EQ(m.NodeFreedom(1, 1).toInt(), 0) << what;
    EXPECT_EQ(m.NodeFreedom(2, 2).toInt(), 0) << what;
    EXPECT_EQ(m.NodeFreedom(1, 3).toInt(), 1) << what;
    EXPECT_NEAR(m.CrossSectionTable(1, 13).num(), 6, 1e-9) << what;
    EXPECT_NEAR(m.CrossSectionTable(1, 14).num(), 16, 1e-9) << what;
    EXPECT_NEAR(m.CrossSectionTable(1, 3).num(), 96, 1e-6) << what;
}

// The CAD program's layout is its own: values on one line or a line each,
// CR LF or LF, blanks and tabs around values, blank lines after the last
// support; more than a hundred supports, of which the first hundred count.
// An empty value, between commas, before a line end or as a line of its
// own, is a 0 in its place: bar 1's start hinge and node 3's z are 0.
TEST(CadImport, AnyLayoutOfTheValuesGivesTheSameTruss)
{
    QByteArray supports150 = "150\n1\n2\n";
    for (int i = 3; i <= 150; ++i)
        supports150 += "1\n";
    auto replaced = [](QByteArray t, const char* from, const char* to) {
        const int at = t.indexOf(from);
        EXPECT_GE(at, 0) << from;
        return t.replace(at, int(qstrlen(from)), to);
    };
    const struct {
        const char* what;
        QByteArray text;
    } cases[] = {
        {"the fixture", cadText()},
        {"CR LF", cadText().replace("\n", "\r\n")},
        {"one line", cadText().replace("\n", ",").append("\n").replace(",\n", "\n")},
        {"a value a line", cadText().replace(",", "\n")},
        {"blanks and tabs", cadText().replace(",", " \t, ").replace("\n", "\t\n  ")},
        {"blank lines after the last support", cadText() + "\n \n\t\n"},
        {"blank CR LF lines after the last support", cadText().replace("\n", "\r\n") + "\r\n\r\n"},
        {"lone CR", cadText().replace("\n", "\r")},
        {"CR LF, LF and lone CR mixed", cadText().replace("80,200\n", "80,200\r\n").replace("0,0\n555", "0,0\r555")},
        {"150 supports", cadText(supports150.constData())},
        // A blank behind the last value, with no line end, shows it whole.
        {"a blank and no line end after the last support", cadText("2\n1\n2 ")},
        {"a tab and no line end after the last support", cadText("2\n1\n2\t")},
        {"empty value between commas", replaced(cadText(), "1,3,1,0,0", "1,3,1,,0")},
        {"empty value before a line end", replaced(cadText(), "6000,0\n", "6000, \n")},
        {"empty line for a value", replaced(cadText(), "1,3,1,0,0", "1,3,1,,0").replace(",", "\n")},
        {"line of blanks for a value", replaced(cadText(), "1,3,1,0,0", "1,3,1, \t ,0").replace(",", "\n")},
    };
    for (const auto& c : cases) {
        Model m;
        ASSERT_EQ(ImportCadExchangeText(m, c.text), QString()) << c.what;
        expectFixtureTruss(m, c.what);
    }
}

// What no CAD program writes is refused with the line of the file and the
// reason: a D exponent, a file cut inside its last line.
TEST(CadImport, ValuesTheTextFormDoesNotHoldAreRefused)
{
    auto replaced = [](QByteArray t, const char* from, const char* to) {
        const int at = t.indexOf(from);
        EXPECT_GE(at, 0) << from;
        return t.replace(at, int(qstrlen(from)), to);
    };
    const QByteArray crlf = cadText().replace("\n", "\r\n");
    const struct {
        QByteArray text;
        QString problem;
    } cases[] = {
        {replaced(cadText(), "80,200", "8D1,200"), QStringLiteral("Zeile 2: „8D1“ ist keine Zahl.")},
        // Blank lines count as lines of the file: slot 2 is (0, 0), slot 3
        // empty, and slot 4's z is the x.
        {replaced(cadText(), "0,0\n555,0\n6000,0", "0,0\n\n\n555,0\n6000,x"),
         QStringLiteral("Zeile 13: „x“ ist keine Zahl.")},
        // Lines named as the file counts them, whatever their line ends.
        {replaced(replaced(crlf, "80,200\r\n", "80,200\n"), "6000,0\r\n", "6000,x\r\n"),
         QStringLiteral("Zeile 11: „x“ ist keine Zahl.")},
        {replaced(replaced(cadText(), "80,200\n", "80,200\r"), "6000,0\n", "6000,x\n"),
         QStringLiteral("Zeile 11: „x“ ist keine Zahl.")},
        // A last value that runs into the end of the file may be cut ("21"
        // to "2" would hold another node): refused.
        {cadText("2\n1\n2"), QStringLiteral("Die Datei ist abgeschnitten: sie endet mitten in Zeile 67.")},
    };
    for (const auto& c : cases) {
        Model m;
        ASSERT_TRUE(GenerateStandardSystem(m, RafterRoof, params(1, 1, 10, 5)).ok());
        EXPECT_EQ(ImportCadExchangeText(m, c.text), c.problem) << c.text.toStdString();
        EXPECT_EQ(m.nodeCount(), 3);
        EXPECT_EQ(m.CrossSectionCount, 1);
    }
}

// Values a CAD file may hold that the import takes as they stand: nodes
// anywhere in single precision, a bar ending at its start node, a bar naming
// an empty slot (the node of the next used slot), any whole
// hinge flag, large unused sections; support counts and entries as 16-bit
// whole numbers (a fraction to the nearest, halves to even), a count below 1
// naming none, entries outside 1 to 300 passed over, one beyond the nodes
// holding that node of the table's room, an empty one 0; nothing is read
// after the entries.
TEST(CadImport, ValuesTakenAsTheyStand)
{
    auto replaced = [](const char* from, const char* to, const char* supports = "2\n1\n2\n") {
        QByteArray t = cadText(supports);
        const int at = t.indexOf(from);
        EXPECT_GE(at, 0) << from;
        return t.replace(at, int(qstrlen(from)), to);
    };
    QByteArray supports32767 = "32767.49\n1\n2\n";
    for (int i = 3; i <= 100; ++i)
        supports32767 += "1\n";
    // held[i] = x and z held at node i (1..3) and at node 4, beyond the nodes.
    struct Case {
        const char* what;
        QByteArray text;
        bool held[4];
    };
    const Case cases[] = {
        {"the fixture", cadText(), {true, true, false, false}},
        {"node x -5 mm", replaced("6000,0", "-5,0"), {true, true, false, false}},
        {"node z -1 mm", replaced("3000,2000", "3000,-1"), {true, true, false, false}},
        {"node x 600000 mm", replaced("6000,0", "600000,0"), {true, true, false, false}},
        {"empty slot's z 1e300", replaced("555,0\n6000", "555,1e300\n6000"), {true, true, false, false}},
        {"bar to its own start", replaced("1,3,1,0,0", "3,3,1,0,0"), {true, true, false, false}},
        {"bar to an empty slot", replaced("1,3,1,0,0", "1,2,1,0,0"), {true, true, false, false}},
        {"hinge flag 2", replaced("1,3,1,0,0", "1,3,1,2,0"), {true, true, false, false}},
        {"unused section 20 m high", replaced("100,240", "100,20000"), {true, true, false, false}},
        {"used section 0 mm wide", replaced(" 60 , 160", "0,160"), {true, true, false, false}},
        {"used section 0 mm high", replaced("80,200", "80,0"), {true, true, false, false}},
        {"used section -1 mm high", replaced("80,200", "80,-1"), {true, true, false, false}},
        {"negative count", cadText("-1\n"), {false, false, false, false}},
        {"count 0.4", cadText("0.4\n"), {false, false, false, false}},
        {"count 1.5 is 2", cadText("1.5\n1\n2\n"), {true, true, false, false}},
        {"count 2.5 is 2", cadText("2.5\n1\n2\n"), {true, true, false, false}},
        {"entry 2.5 is 2", cadText("1\n2.5\n"), {false, true, false, false}},
        {"entry 3.5 is 4", cadText("1\n3.5\n"), {false, false, false, true}},
        {"support beyond the nodes", cadText("2\n1\n4\n"), {true, false, false, true}},
        {"support 0", cadText("2\n0\n2\n"), {false, true, false, false}},
        {"support entry a blank line", cadText("2\n\n2\n"), {false, true, false, false}},
        {"support count a blank line", cadText("\n"), {false, false, false, false}},
        {"support -3", cadText("2\n-3\n2\n"), {false, true, false, false}},
        {"support 301", cadText("2\n301\n2\n"), {false, true, false, false}},
        {"a value after the last entry", cadText("2\n1\n2\n3\n"), {true, true, false, false}},
        {"two on the last line", cadText("2\n1\n2,3\n"), {true, true, false, false}},
        {"text after the last entry", cadText("2\n1\n2\nEnde\n"), {true, true, false, false}},
        // Rounded to 32767 and -32768, 16-bit numbers, then passed over as
        // outside 1 to 300; a count of 32767.49 reads the first hundred.
        {"support 32767.4", cadText("2\n32767.4\n2\n"), {false, true, false, false}},
        {"support -32768.5", cadText("2\n-32768.5\n2\n"), {false, true, false, false}},
        {"support -32768.49", cadText("2\n-32768.49\n2\n"), {false, true, false, false}},
        {"count 32767.49", cadText(supports32767.constData()), {true, true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model m;
        ASSERT_EQ(ImportCadExchangeText(m, c.text), QString());
        ASSERT_EQ(m.nodeCount(), 3);
        ASSERT_EQ(m.barCount(), 3);
        for (int i = 1; i <= 4; ++i)
            for (int d = 1; d <= 2; ++d)
                EXPECT_EQ(m.NodeFreedom(d, i).toInt(), c.held[i - 1] ? 0 : 1) << i << d;
        EXPECT_EQ(m.NodeFreedom(3, 1).toInt(), 1);
    }
    Model m;
    ASSERT_EQ(ImportCadExchangeText(m, cases[1].text), QString());
    EXPECT_NEAR(m.NodeX(2).num(), -0.005, 1e-9);
    ASSERT_EQ(ImportCadExchangeText(m, cases[2].text), QString());
    EXPECT_NEAR(m.NodeZ(3).num(), -0.001, 1e-9);
    ASSERT_EQ(ImportCadExchangeText(m, cases[3].text), QString());
    EXPECT_NEAR(m.NodeX(2).num(), 600.0, 1e-9);
    // Empty slot 2 names the node of the next used slot, 3: node 2 at (6000, 0).
    ASSERT_EQ(ImportCadExchangeText(m, cases[6].text), QString());
    EXPECT_EQ(m.BarTable(BarStartNode, 1).toInt(), 1);
    EXPECT_EQ(m.BarTable(BarEndNode, 1).toInt(), 2);
    EXPECT_NEAR(m.NodeX(2).num(), 6.0, 1e-9);
    EXPECT_NEAR(m.NodeZ(2).num(), 0.0, 1e-9);
    // Slot 3 is node 2: the bar runs from node 2 to node 2.
    ASSERT_EQ(ImportCadExchangeText(m, cases[5].text), QString());
    EXPECT_EQ(m.BarTable(BarStartNode, 1).toInt(), 2);
    EXPECT_EQ(m.BarTable(BarEndNode, 1).toInt(), 2);
    ASSERT_EQ(ImportCadExchangeText(m, cases[7].text), QString());
    EXPECT_EQ(m.BarTable(BarHingeStartM, 1).num(), 2.0);
    // Section 3, 10 x 2000 cm: A = 20000 cm², Iy = 10 * 2000^3 / 12 = 6.6667e9 cm⁴.
    ASSERT_EQ(ImportCadExchangeText(m, cases[8].text), QString());
    EXPECT_NEAR(m.CrossSectionTable(3, 3).num(), 20000, 1e-6);
    EXPECT_NEAR(m.CrossSectionTable(3, 4).num(), 10.0 * 2000 * 2000 * 2000 / 12, 1);
    // A side of 0 gives a section of no area and no stiffness: 0 x 16 cm and
    // 8 x 0 cm, A = b h = 0, Iy = b h^3 / 12 = 0, Iz = h b^3 / 12 = 0.
    for (const auto& [text, sec, b, h] : {std::tuple{cases[9].text, 1, 0.0, 16.0}, std::tuple{cases[10].text, 2, 8.0, 0.0}}) {
        ASSERT_EQ(ImportCadExchangeText(m, text), QString());
        EXPECT_EQ(m.CrossSectionTable(sec, 13).num(), b);
        EXPECT_EQ(m.CrossSectionTable(sec, 14).num(), h);
        for (int row : {3, 4, 6})
            EXPECT_EQ(m.CrossSectionTable(sec, row).num(), 0.0) << sec << " " << row;
    }
    // A negative side gives negative values, 8 x -0.1 cm: A = -0.8 cm²,
    // Iy = 8 * (-0.1)^3 / 12 = -6.667e-4 cm⁴, Iz = -0.1 * 8^3 / 12 = -4.267 cm⁴,
    // kept to four decimals; saved, the position opens with them.
    ASSERT_EQ(ImportCadExchangeText(m, cases[11].text), QString());
    ASSERT_TRUE(GenerateStandardSystem(m, CadImport, params(4, 1, 10, 4)).ok());
    Model back;
    ASSERT_TRUE(readProjectRecords(projectFileBytes(m), back));
    for (const Model* k : {&m, &back}) {
        EXPECT_NEAR(k->CrossSectionTable(2, 14).num(), -0.1, 1e-9);
        EXPECT_NEAR(k->CrossSectionTable(2, 3).num(), -0.8, 1e-6);
        EXPECT_NEAR(k->CrossSectionTable(2, 4).num(), -8.0 * 0.001 / 12, 5e-5);
        EXPECT_NEAR(k->CrossSectionTable(2, 6).num(), -0.1 * 512 / 12, 5e-5);
        EXPECT_EQ(k->barCount(), 3);
    }
}

// The fuzz target's finding: the two rafters stand on section 2, 0 mm wide,
// so nothing but bars of no area and no stiffness holds the ridge node.
// Taken over and loaded there, the run stops as unstable with no results.
TEST(CadImport, RaftersOfNoAreaMakeTheRunStopAsUnstable)
{
    Model m;
    const QString finding = QDir::cleanPath(QStringLiteral(
        BRAMIL_TEST_DATA_DIR "/../fuzz/findings/planeframe_cad_import_fuzz/rafters-on-a-section-without-width"));
    ASSERT_EQ(ImportCadExchangeFile(m, finding), QString());
    ASSERT_EQ(m.nodeCount(), 3);
    ASSERT_EQ(m.barCount(), 3);
    for (int b : {2, 3})
        EXPECT_EQ(m.BarTable(BarStartSection, b).toInt(), 2);
    EXPECT_EQ(m.CrossSectionTable(2, 3).num(), 0.0);
    EXPECT_EQ(m.CrossSectionTable(2, 4).num(), 0.0);
    // 60 x 1608 mm: A = 6 * 160.8 = 964.8 cm², kept in single precision.
    EXPECT_NEAR(m.CrossSectionTable(1, 3).num(), 964.8, 1e-3);
    ASSERT_TRUE(GenerateStandardSystem(m, CadImport, params(4, 1, 10, 4)).ok());
    m.LoadCaseCount = 1;
    m.LoadCaseName(1) = QStringLiteral("ständig");
    addNodeLoad(m, 1, 3, 0, -10, 0);
    m.ResultsPresent = true; // results of an earlier system
    RecordingView view;
    Analysis a{m, &view};
    CalculationRun run{a};
    platform::test::ScriptedMessages msgs;
    msgs.expect(QStringLiteral("Soll die Berechnung"), platform::vbYes);
    msgs.expectExactly(QStringLiteral("Das eingegebene System ist instabil!"), QStringLiteral("Framora"));
    run.Form_Load();
    run.Option1_Click(CalculationRun::SingleLoadCases);
    run.ComStartCal_Click();
    EXPECT_EQ(msgs.pending(), 0);
    EXPECT_TRUE(a.run.CalcErrorFlag);
    EXPECT_FALSE(m.ResultsPresent);
    EXPECT_FALSE(view.outputButtonEnabled);
    EXPECT_FALSE(view.events.contains(QStringLiteral("output choice")));
    EXPECT_EQ(m.barCount(), 3); // the system as taken over
}

TEST(CadImport, UnusedSectionsMayBeEmptyAndZeroSupportsLeaveNodesFree)
{
    QByteArray t = cadText("0\n");
    t.replace(t.indexOf("100,240"), 7, "0,0");
    Model m;
    ASSERT_EQ(ImportCadExchangeText(m, t), QString());
    for (int i = 1; i <= 3; ++i)
        for (int d = 1; d <= 3; ++d)
            EXPECT_EQ(m.NodeFreedom(d, i).toInt(), 1);
}

} // namespace
} // namespace planeframe::test
