#include "programs/planeframe/model/analysis_arrays.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace planeframe;

namespace {

// A model with the given nodes and one bar per pair of node numbers.
Model frame(std::initializer_list<std::pair<double, double>> nodes, std::initializer_list<std::pair<int, int>> bars)
{
    Model m;
    m.NodeCount = Cell(int(nodes.size()));
    m.NodeX.redim(Bounds{1, int(nodes.size())});
    m.NodeZ.redim(Bounds{1, int(nodes.size())});
    int n = 0;
    for (auto [x, z] : nodes) {
        ++n;
        m.NodeX(n) = Cell(x);
        m.NodeZ(n) = Cell(z);
    }
    m.BarCount = Cell(int(bars.size()));
    m.BarTable.redim(Bounds{1, 10}, Bounds{1, BarSlots});
    int b = 0;
    for (auto [a, e] : bars) {
        ++b;
        m.BarTable(BarStartNode, b) = Cell(a);
        m.BarTable(BarEndNode, b) = Cell(e);
        m.BarTable(BarStartSection, b) = Cell(1);
        m.BarTable(BarEndSection, b) = Cell(1);
    }
    return m;
}

} // namespace

TEST(BarGeometry, ProjectionsLengthDirectionAndAngle)
{
    struct Case {
        double xa, za, xe, ze;
        double dx, dz, length, sin, cos, angle;
    } cases[] = {
        {0, 0, 4, 3, 4, 3, 5, 0.6, 0.8, 36.8699},
        {4, 3, 0, 0, -4, -3, 5, -0.6, -0.8, 36.8699},
        {0, 0, 0, 2.5, 0, 2.5, 2.5, 1, 0, 90},
        {0, 2.5, 0, 0, 0, -2.5, 2.5, -1, 0, 270},
        {5, 0, 0, 0, -5, 0, 5, 0, -1, 0},
        {1, 1, 1, 1, 0, 0, 0, 0, 0, 90}, // zero length: no quotients
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xe);
        Model m = frame({{c.xa, c.za}, {c.xe, c.ze}}, {{1, 2}});
        ComputeBarGeometry(m);
        EXPECT_NEAR(m.BarDx(1).num(), c.dx, 1e-12);
        EXPECT_NEAR(m.BarDz(1), c.dz, 1e-6);
        EXPECT_NEAR(m.BarLength(1).num(), c.length, 1e-9);
        EXPECT_NEAR(m.BarSin(1).num(), c.sin, 1e-9);
        EXPECT_NEAR(m.BarCos(1).num(), c.cos, 1e-9);
        EXPECT_NEAR(m.BarAngle(1), c.angle, 1e-4);
        EXPECT_NEAR(m.BarAbsDx(1).num(), std::fabs(c.dx), 1e-12);
        EXPECT_NEAR(m.BarAbsDz(1).num(), std::fabs(c.dz), 1e-6);
    }
}

TEST(BarGeometry, DzIsSinglePrecision)
{
    Model m = frame({{0, 0.1}, {3, 0.3}}, {{1, 2}});
    ComputeBarGeometry(m);
    EXPECT_EQ(m.BarDz(1), float(0.3 - 0.1));
    const double dz = double(float(0.3 - 0.1));
    EXPECT_EQ(m.BarLength(1).num(), std::sqrt(dz * dz + 9.0));
}

TEST(BarGeometry, CountsAndScratchSection)
{
    Model m = frame({{0, 0}, {4, 0}, {8, 0}, {8, 3}}, {{1, 2}, {2, 3}, {3, 4}});
    m.BarTable(4, 1) = Cell(1);
    m.BarTable(6, 1) = Cell(1);
    m.BarTable(9, 1) = Cell(1);
    m.BarTable(5, 2) = Cell(2);   // not a hinge flag of 1
    m.BarTable(7, 2) = Cell(true); // a Boolean true is -1
    m.BarTable(BarEndSection, 3) = Cell(13);
    m.BarTable(BarStartSection, 3) = Cell(12);
    m.BarCompressionFailure(2) = true;
    m.BarCompressionFailure(4) = true; // beyond the bars
    m.BarBeddingModulus(1) = 5000.0f;
    m.BarBeddingModulus(3) = -1.0f;
    ComputeBarGeometry(m);
    EXPECT_EQ(m.HingeCount.toInt(), 3);
    EXPECT_EQ(m.CompressionFailureBarCount, 1);
    EXPECT_EQ(m.BeddedBarCount, 2);
    EXPECT_EQ(m.HaunchedBarCount.toInt(), 1);
    EXPECT_EQ(m.BarLength.ubound(), 3);
    EXPECT_EQ(m.CrossSectionTable(900, CsName).str(), QString());
    EXPECT_EQ(m.CrossSectionTable(900, CsE).num(), 1.0);
    EXPECT_EQ(m.CrossSectionTable(900, CsArea).num(), 0.5);
    EXPECT_EQ(m.CrossSectionTable(900, CsInertia).num(), 0.5);

    // twice in a row gives the same
    const auto lengths = m.BarLength;
    ComputeBarGeometry(m);
    EXPECT_EQ(m.BarLength, lengths);
    EXPECT_EQ(m.HingeCount.toInt(), 3);
}

TEST(BarGeometry, NoBarsKeepTheCountsAndGiveAHundredSlots)
{
    Model m;
    m.HingeCount = Cell(7);
    m.BeddedBarCount = 2;
    m.CrossSectionTable(900, CsName) = Cell(QStringLiteral("alt"));
    ComputeBarGeometry(m);
    EXPECT_EQ(m.BarDx.ubound(), 100);
    EXPECT_EQ(m.BarAbsDz.ubound(), 100);
    EXPECT_EQ(m.HingeCount.toInt(), 7);
    EXPECT_EQ(m.BeddedBarCount, 2);
    EXPECT_EQ(m.CrossSectionTable(900, CsName).str(), QString());
    EXPECT_EQ(m.CrossSectionTable(900, CsE).num(), 1.0);
}

TEST(BarGeometry, BarWithAMissingNodeStaysZeroAndTheOthersAreComputed)
{
    Model m = frame({{0, 0}, {3, 4}}, {{1, 7}, {1, 2}});
    ComputeBarGeometry(m);
    EXPECT_EQ(m.BarLength(1).num(), 0.0);
    EXPECT_EQ(m.BarAngle(1), 90.0);
    EXPECT_EQ(m.BarLength(2).num(), 5.0);
}

TEST(AnalysisArrays, ResultArraysFollowTheCounts)
{
    for (int bars : {0, 12}) {
        SCOPED_TRACE(bars);
        Model m;
        m.BarCount = Cell(bars);
        m.NodeCount = Cell(5);
        m.LoadCaseCount = 2;
        m.MomentLeft.redim(Bounds{1, 1}, Bounds{0, 0}, Bounds{1, 1});
        m.MomentLeft(1, 0, 1) = 9.0f;
        AllocateResultArrays(m);
        const int b = bars + 50; // bars 1 to 50 with none, 1 to 62 with 12
        EXPECT_EQ(m.BarPointX.ubound(2), b);
        EXPECT_EQ(m.MomentLeft.lbound(2), 0);
        EXPECT_EQ(m.MomentLeft.ubound(2), 300);
        EXPECT_EQ(m.MomentLeft.ubound(3), b);
        EXPECT_EQ(m.MomentLeft(1, 0, 1), 0.0);
        EXPECT_EQ(m.BarEndForces.ubound(2), 6);
        EXPECT_EQ(m.NodeDeformations.ubound(3), 5);
        EXPECT_EQ(m.SupportReactions.ubound(2), 3);
        EXPECT_EQ(m.BarShortFormValues.ubound(2), b);
        EXPECT_EQ(m.ResultSlotMaxima.ubound(1), 5);
        EXPECT_EQ(m.BarExtremeTable.ubound(3), b);
        EXPECT_EQ(m.ExtremizationBookkeeping.ubound(5), 0); // the extremization sizes it
        EXPECT_EQ(m.ExtremizationBookkeeping.ubound(4), 300);
        EXPECT_EQ(m.BarExtremeTable.ubound(1), 6);
        EXPECT_EQ(m.ExtremeKindNames(1), QStringLiteral("max.M"));
        EXPECT_EQ(m.ExtremeKindNames(6), QStringLiteral("min.N"));
        // Every slot up to 100, whatever the number of load cases, and
        // every bar up to the last reserved one reads 0.
        EXPECT_EQ(m.MomentLeft.ubound(1), 100);
        EXPECT_EQ(m.MomentRight(100, 300, b), 0.0);
        EXPECT_EQ(m.NormalRight(100, 150, b), 0.0f);
        EXPECT_EQ(m.DeflectionLine(100, 300, b), 0.0);
        EXPECT_EQ(m.BarEndForces(100, 6, b).num(), 0.0);
        EXPECT_EQ(m.MaxMoment(100, b), 0.0f);
        EXPECT_EQ(m.MaxShear(100, b).num(), 0.0);
        EXPECT_EQ(m.SupportReactions(100, 3, 5), 0.0f);
        EXPECT_EQ(m.NodeDeformations(100, 3, 5), 0.0);
        EXPECT_EQ(m.ResultSlotMaxima(5, 100), 0.0f);
        EXPECT_EQ(m.BarShortFormValues(8, b, 100), 0.0f);
        EXPECT_EQ(m.BarExtremeTable(6, 5, b), 0.0f);
    }
}

TEST(AnalysisArrays, LinesKeptForTheBarsAsEnteredHaveTheirReserveToo)
{
    Model m;
    m.BarCount = Cell(30); // entered and generated
    m.NodeCount = Cell(3);
    AllocateResultArrays(m, 2);
    for (const Array<double, 3>* l : {&m.MomentLeft, &m.DisplacementXLine, &m.SoilPressureLine})
        EXPECT_EQ(l->ubound(3), 52);
    EXPECT_EQ(m.NormalRight.ubound(3), 52);
    EXPECT_EQ(m.NormalRight.ubound(1), 100);
    EXPECT_EQ(m.BarEndForces.ubound(3), 80);
    EXPECT_EQ(m.BarPointX.ubound(2), 80);
}

TEST(AnalysisArrays, LoadArraysAreEmptiedAndNamesStay)
{
    Model m;
    m.LoadCaseCount = 2;
    m.LoadCaseName(1) = QStringLiteral("Eigengewicht");
    m.LfkCount = 3;
    m.LoadCaseFactor(100) = 2.0f;
    m.BarLoadCount(1) = 4;
    m.NodeLoadCount(1) = Cell(2);
    m.LfkTermCount(50) = 7;
    m.LfkTerms(1, 1, 1) = 3.0;
    m.BarLoadMoment(1, 300) = 5.0f;
    AllocateLoadArrays(m);
    EXPECT_EQ(m.LoadCaseFactor(100), 1.0f);
    EXPECT_EQ(m.BarLoadCount(1), 0);
    EXPECT_EQ(m.NodeLoadCount(1).toInt(), 0);
    EXPECT_EQ(m.LfkTermCount(50), 0);
    EXPECT_EQ(m.LfkTerms(1, 1, 1), 0.0);
    EXPECT_EQ(m.BarLoadMoment(1, 300), 0.0f);
    EXPECT_EQ(m.BarLoadX.ubound(2), 300);
    EXPECT_EQ(m.NodeLoadM.ubound(1), 100);
    EXPECT_EQ(m.LoadCaseName(1), QStringLiteral("Eigengewicht"));
    EXPECT_EQ(m.LoadCaseCount, 2);
    EXPECT_EQ(m.LfkCount, 3);
}

TEST(AnalysisArrays, GrowBarLoadArraysKeepsTheLoads)
{
    Model m;
    GrowBarLoadArrays(m);
    EXPECT_EQ(m.BarLoadBar.ubound(2), 300);

    m.LoadCaseCount = 3;
    m.BarLoadCount(1) = 4;
    m.BarLoadCount(2) = 7;
    m.BarLoadCount(3) = 2;
    m.BarLoadCount(4) = 50; // a combination slot does not count
    m.BarLoadBar(2, 7) = Cell(5);
    m.BarLoadQnEnd(3, 300) = 1.5f;
    m.BarLoadDirection(1, 1) = 3;
    GrowBarLoadArrays(m);
    for (int ub : {m.BarLoadBar.ubound(2), m.BarLoadType.ubound(2), m.BarLoadDirection.ubound(2),
                   m.BarLoadQxStart.ubound(2), m.BarLoadQnEnd.ubound(2), m.BarLoadMoment.ubound(2), m.BarLoadX.ubound(2)})
        EXPECT_EQ(ub, 307);
    EXPECT_EQ(m.NodeLoadNode.ubound(2), 300);
    EXPECT_EQ(m.BarLoadBar(2, 7).num(), 5.0);
    EXPECT_EQ(m.BarLoadQnEnd(3, 300), 1.5f);
    EXPECT_EQ(m.BarLoadDirection(1, 1), 3);
    EXPECT_EQ(m.BarLoadPx(1, 307).num(), 0.0);

    const auto before = m.BarLoadBar;
    GrowBarLoadArrays(m);
    EXPECT_EQ(m.BarLoadBar, before);
}

TEST(MaterialCounts, CountBarsByTheMaterialOfTheirStartSection)
{
    // codes: steel 1..4, aluminium 5 (not counted), timber 6..32, 43, 44, concrete 33..41, free 42
    const int codes[] = {1, 4, 5, 6, 32, 43, 44, 33, 41, 42, 45, 0};
    const int n = int(std::size(codes));
    Model m;
    m.BarCount = Cell(n);
    m.BarTable.redim(Bounds{1, 10}, Bounds{1, BarSlots});
    for (int b = 1; b <= n; ++b) {
        m.CrossSectionTable(b, CsMaterial) = Cell(codes[b - 1]);
        m.CrossSectionTable(b + 20, CsMaterial) = Cell(1); // end sections do not count
        m.BarTable(BarStartSection, b) = Cell(b);
        m.BarTable(BarEndSection, b) = Cell(b + 20);
    }
    CountBarsByMaterial(m);
    EXPECT_EQ(m.SteelBarCount, 2);
    EXPECT_EQ(m.TimberBarCount, 4);
    EXPECT_EQ(m.ConcreteBarCount, 2);
    EXPECT_EQ(m.FreeSectionBarCount, 1);
}

// Row 10 is compared as the file holds it: a fraction counts only where it
// lies inside a class's range (3.5 between 1 and 4, 6.5 between 6 and 32,
// 33.5 between 33 and 41), and names no free section or timber code 43.
TEST(MaterialCounts, FractionalCodesCountAsStored)
{
    struct Case {
        double code;
        int steel, timber, concrete, free;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0},    {0.6, 0, 0, 0, 0}, {1, 1, 0, 0, 0},    {3.5, 1, 0, 0, 0},
        {4, 1, 0, 0, 0},    {4.4, 0, 0, 0, 0}, {4.6, 0, 0, 0, 0},  {5.6, 0, 0, 0, 0},
        {6, 0, 1, 0, 0},    {6.5, 0, 1, 0, 0}, {32.6, 0, 0, 0, 0}, {33.5, 0, 0, 1, 0},
        {41.5, 0, 0, 0, 0}, {42, 0, 0, 0, 1},  {42.5, 0, 0, 0, 0}, {43.5, 0, 0, 0, 0},
    };
    for (const Case& k : cases) {
        Model m;
        m.BarCount = Cell(1);
        m.BarTable.redim(Bounds{1, 10}, Bounds{1, BarSlots});
        m.CrossSectionTable(1, CsMaterial) = Cell(k.code);
        m.BarTable(BarStartSection, 1) = Cell(1);
        m.BarTable(BarEndSection, 1) = Cell(1);
        CountBarsByMaterial(m);
        EXPECT_EQ(m.SteelBarCount, k.steel) << k.code;
        EXPECT_EQ(m.TimberBarCount, k.timber) << k.code;
        EXPECT_EQ(m.ConcreteBarCount, k.concrete) << k.code;
        EXPECT_EQ(m.FreeSectionBarCount, k.free) << k.code;
    }
}
