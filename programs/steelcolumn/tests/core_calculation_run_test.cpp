/*
 * Runs the calculation driver with a recorder in place of the real steps and checks which steps a
 * column calls, in what order, and what text lands on the deflection line. The recorder logs a
 * name per call and writes fixed deflections into the model, which the driver then formats. The
 * input-rule tests need no driver: they clamp loads to the column height and compare the stored
 * values, or look up buckling factors. Tests that set no height rely on the model's default of 3
 * m.
 */
#include "programs/steelcolumn/app/analysis_steps.h"
#include "programs/steelcolumn/app/calculation_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace steelcolumn;

namespace {

// Records the order of the steps.
class Recorder : public CalculationSteps {
public:
    // Grows across runs and is never cleared, so a test that reads the order needs a fresh
    // recorder for each run.
    std::vector<std::string> calls;
    // Two different values, so a swap of y and z shows in the text; 1.234 also shows the rounding
    // to two decimals, as 1,23.
    float deflectionY = 0.5f, deflectionZ = 1.234f;

    void add(const std::string& s) { calls.push_back(s); }
    void InitAnalysisArrays(Model&) override { add("init"); }
    void BuildLoadSets(Model&) override { add("sets"); }
    void ComputeFixedEndForces(Model&, int set) override { add("fef" + std::to_string(set)); }
    void ComputeFieldForceLines(Model&, int, int intervals, int set) override
    {
        EXPECT_EQ(intervals, 500);
        // The name carries the load set and drops the field, so calls for several fields of one
        // set leave equal entries.
        add("field" + std::to_string(set));
    }
    void ComputeCantileverForceLines(Model&, int, int set) override { add("cant" + std::to_string(set)); }
    void ComputeCantileverReactions(Model&, int set) override { add("react" + std::to_string(set)); }
    void CollectSupportReactions(Model&) override { add("collect"); }
    void BuildLoadCombinations(Model&) override { add("comb"); }
    void SetFrameColumnDesignForces(Model&) override { add("frame"); }
    void PrepareDesignParameters(Model&) override { add("params"); }
    void CheckColumnDesign(Model&) override { add("check"); }
    void CheckColumnDesignHeldInY(Model&) override { add("checkY"); }
    void CheckColumnDesignHeldInZ(Model&) override { add("checkZ"); }
    void ComputeDeflections(Model& m) override
    {
        add("defl");
        // Both deflection steps leave the same values, so the formed line does not depend on which
        // of them ran.
        m.MaxDeflectionY = deflectionY;
        m.MaxDeflectionZ = deflectionZ;
    }
    void ComputeProppedCantileverDeflections(Model& m) override
    {
        add("propped");
        m.MaxDeflectionY = deflectionY;
        m.MaxDeflectionZ = deflectionZ;
    }
    // Compares whole names: "fef1" does not match "fef10", nor "check" "checkY", which the absent
    // lists rely on.
    bool has(const std::string& s) const { return std::find(calls.begin(), calls.end(), s) != calls.end(); }
    // Gives the first call's position, or calls.size() for a name never called, which places a
    // missing step behind every recorded one.
    int index(const std::string& s) const { return int(std::find(calls.begin(), calls.end(), s) - calls.begin()); }
};

} // namespace

TEST(CalculationRun, StepsBySystem)
{
    struct Case {
        const char* what;
        int system, restraint;
        bool headOnly;
        double impactY, impactZ;
        // Samples, not full lists: a call named in neither goes unnoticed.
        std::vector<std::string> present, absent;
        const char* check;
    };
    // Sets 1, 4 and 9 act in y, sets 5, 8 and 10 in z; 9 and 10 are the impact loads and run just
    // where theirs is not 0. A head-only hold in y therefore moves 1, 4 and 9 to the fixed-end and
    // field steps, while 5, 8 and 10 stay with the cantilever steps. Without head-only, a held
    // cantilever keeps the cantilever steps and the hold changes the check alone.
    const Case cases[] = {
        {"pendulum", 1, 1, false, 0, 0, {"fef1", "field8", "collect", "comb", "defl"}, {"fef9", "cant1", "frame"}, "check"},
        {"euler 3 with impact y", 4, 1, false, 3, 0, {"fef9", "field9"}, {"fef10"}, "check"},
        {"free cantilever held in y", 2, 2, false, 0, 2, {"cant1", "react8", "cant10", "react10"}, {"fef1"}, "checkY"},
        {"cantilever held in y at the head", 2, 2, true, 1, 1,
         {"fef1", "field4", "field9", "cant5", "react8", "cant10", "propped"}, {"fef5", "cant1", "defl"}, "check"},
        {"cantilever held in z at the head", 2, 3, true, 1, 0, {"fef5", "field8", "cant1", "react4", "react9"},
         {"fef1", "field9"}, "check"},
        {"pendulum held in z", 1, 3, false, 0, 0, {"defl"}, {}, "checkZ"},
        {"frame column", 3, 1, false, 0, 0, {"frame", "params"}, {"sets", "collect", "comb", "defl"}, "check"},
    };
    for (const Case& c : cases) {
        Model m;
        m.SystemKind = c.system;
        m.HeadRestraint = c.restraint;
        m.HeldAtHeadOnly = c.headOnly;
        m.ImpactLoadY = c.impactY;
        m.ImpactLoadZ = c.impactZ;
        Recorder r;
        RunCalculation(m, r);
        EXPECT_EQ(r.calls.front(), "init") << c.what;
        for (const std::string& s : c.present)
            EXPECT_TRUE(r.has(s)) << c.what << ": " << s;
        for (const std::string& s : c.absent)
            EXPECT_FALSE(r.has(s)) << c.what << ": " << s;
        EXPECT_TRUE(r.has(c.check)) << c.what;
        // A missing "params" fails here too, since its index is then calls.size().
        EXPECT_LT(r.index("params"), r.index(c.check)) << c.what;
        // The frame column calls neither step; both indexes would equal calls.size() and the
        // comparison would fail.
        if (r.has("comb")) {
            EXPECT_LT(r.index("collect"), r.index("comb")) << c.what;
        }
    }
}

TEST(CalculationRun, DeflectionLineAndHeldDirection)
{
    Model m;
    // A section with bending stiffness in both directions.
    m.section.SectionIy = 1943.17;
    // Deflection in y needs Iz and deflection in z needs Iy; with one of them 0 the note would
    // join the line.
    m.section.SectionIz = 142.37;
    // Leftovers of an earlier calculation, which the driver has to clear before its steps.
    m.ResultLines[0] = QStringLiteral("alt");
    m.ResultLineRed[0] = true;
    Recorder r;
    RunCalculation(m, r);
    EXPECT_TRUE(m.ResultLines[0].isEmpty());
    EXPECT_FALSE(m.ResultLineRed[0]);
    EXPECT_EQ(m.ResultLines[4], QStringLiteral("|max.fy| = 0,50 cm   /   |max.fz| = 1,23 cm"));
    // The recorder still reports 0.5 for y, so the 0,00 comes from the driver.
    m.HeadRestraint = 2;
    RunCalculation(m, r);
    EXPECT_EQ(m.ResultLines[4], QStringLiteral("|max.fy| = 0,00 cm   /   |max.fz| = 1,23 cm"));
    // A frame column calls no deflection step, so the line filled by the previous run must be
    // empty again.
    m.SystemKind = 3;
    RunCalculation(m, r);
    EXPECT_TRUE(m.ResultLines[4].isEmpty());
}

// A held direction shows 0 whatever its stiffness; a direction shown
// without its stiffness has no deflection: the note stands for it, and the
// other direction keeps its value.
TEST(CalculationRun, DeflectionLineWithoutTheStiffnessOfOneDirection)
{
    struct Case {
        const char* what;
        int system, restraint;
        // A head-only hold does not count as held here: the column still bends below the head, so
        // its direction needs the stiffness.
        bool headOnly;
        double iy, iz;
        const char* line; // the formed part; empty: the note alone
        bool note;
    };
    const Case cases[] = {
        {"free, no Iz", 1, 1, false, 1943.17, 0, "|max.fz| = 1,23 cm", true},
        {"free, neither", 1, 1, false, 0, 0, "", true},
        {"held in y, no Iz", 1, 2, false, 1943.17, 0, "|max.fy| = 0,00 cm   /   |max.fz| = 1,23 cm", false},
        {"held in y, no Iy", 1, 2, false, 0, 142.37, "|max.fy| = 0,00 cm", true},
        {"held in z, no Iy", 4, 3, false, 0, 142.37, "|max.fy| = 0,50 cm   /   |max.fz| = 0,00 cm", false},
        {"free cantilever held in z, no Iy", 2, 3, false, 0, 142.37, "|max.fy| = 0,50 cm   /   |max.fz| = 0,00 cm",
         false},
        {"held in y at the head only, no Iz", 2, 2, true, 1943.17, 0, "|max.fz| = 1,23 cm", true},
    };
    const QString note =
        QStringLiteral("Verformungen können nicht berechnet werden (keine Biegesteifigkeit Iy bzw. Iz)!");
    for (const Case& c : cases) {
        Model m;
        m.SystemKind = c.system;
        m.HeadRestraint = c.restraint;
        m.HeldAtHeadOnly = c.headOnly;
        m.section.SectionIy = c.iy;
        m.section.SectionIz = c.iz;
        Recorder r;
        RunCalculation(m, r);
        QString want = QString::fromUtf8(c.line);
        // The note appears once even if both directions lack their stiffness, and takes the
        // separator only behind a formed part.
        if (c.note)
            want += (want.isEmpty() ? QString() : QStringLiteral("   /   ")) + note;
        EXPECT_EQ(m.ResultLines[4], want) << c.what;
    }
}

TEST(InputRules, LoadsAboveTheHeadComeOntoTheColumn)
{
    struct Case {
        int kind;
        float a, l;
        float aAfter, lAfter;
    };
    // The partial load is judged by its end: 2 + 2 = 4 m passes the 3 m head and becomes the whole
    // column, 0 and 3, while 1 + 2 = 3 m stays.
    const Case cases[] = {
        {1, 5, 0, 3, 0},   // point load at 5 m on 3 m
        {4, 2, 2, 0, 3},   // partial trapezoid 2 + 2 m
        {4, 1, 2, 1, 2},   // ends at the head: stays
        {2, 1, 5, 1, 5},   // a uniform load keeps its distance and length
        {2, 4, 6, 3, 6},   // ... only a distance past the head comes down to it
        {3, 0, 3.5f, 0, 3.5f}, // so does a trapezoid load
        {5, 3.5, 0, 3, 0}, // point moment
    };
    for (const Case& c : cases) {
        Model m;
        m.BarLoadCount = 1;
        m.BarLoads(1, 1) = float(c.kind);
        m.BarLoads(1, 6) = c.a;
        m.BarLoads(1, 7) = c.l;
        // One impact above the head and one below, so each direction must be clamped by itself.
        m.ImpactHeightY = 4;
        m.ImpactHeightZ = 2;
        clampLoadsToColumn(m);
        EXPECT_EQ(m.BarLoads(1, 6), c.aAfter) << c.kind;
        EXPECT_EQ(m.BarLoads(1, 7), c.lAfter) << c.kind;
        EXPECT_EQ(m.ImpactHeightY, 3);
        EXPECT_EQ(m.ImpactHeightZ, 2);
    }
}

// A height held as a single (3,1 m as 3,09999990463257): loads typed at the
// head as shown stay there; an impact above the single's head comes down to
// the single itself, where the analysis puts the head.
TEST(InputRules, LoadsAtTheShownHeadStay)
{
    // The singles nearest 3,1, 3,3 and 7,35, worked out by hand.
    constexpr double h31 = 3.099999904632568359375, h33 = 3.2999999523162841796875,
                     h735 = 7.349999904632568359375;
    struct Case {
        float height;
        int kind;
        float a, l;
        float aAfter, lAfter;
        double impact, impactAfter;
    };
    // Typed decimals can miss the single's head: 1.2f + 1.9f is about 3.1000000238 against
    // 3.0999999046, yet the load must stay as typed. The impact is a double, so 3.1 lies above
    // that head and comes down to h31, while 3.0999999 lies just below it and stays.
    const Case cases[] = {
        {3.1f, 4, 1.2f, 1.9f, 1.2f, 1.9f, 3.1, h31},     // partial trapezoid ending at the head
        {3.3f, 4, 1.1f, 2.2f, 1.1f, 2.2f, 3.3, h33},
        {7.35f, 4, 2.15f, 5.2f, 2.15f, 5.2f, 7.35, h735},
        {3.1f, 4, 1.2f, 2.0f, 0, 3.1f, 3.2, h31},         // beyond: the whole column, the impact at the head
        {3.1f, 1, 3.1f, 0, 3.1f, 0, h31, h31},            // point load and impact at the head
        {3.1f, 1, 3.2f, 0, 3.1f, 0, 5, h31},
        {3.1f, 1, 1, 0, 1, 0, 3.0999999, 3.0999999},      // below the head: stays
    };
    for (const Case& c : cases) {
        Model m;
        m.ColumnHeight = c.height;
        m.BarLoadCount = 1;
        m.BarLoads(1, 1) = float(c.kind);
        m.BarLoads(1, 6) = c.a;
        m.BarLoads(1, 7) = c.l;
        m.ImpactHeightY = c.impact;
        m.ImpactHeightZ = c.impact;
        clampLoadsToColumn(m);
        SCOPED_TRACE(testing::Message() << c.height << " kind " << c.kind << " a " << c.a);
        EXPECT_EQ(m.BarLoads(1, 6), c.aAfter);
        EXPECT_EQ(m.BarLoads(1, 7), c.lAfter);
        EXPECT_EQ(m.ImpactHeightY, c.impactAfter);
        EXPECT_EQ(m.ImpactHeightZ, c.impactAfter);
    }
}

// A free cantilever measures an impact from its head: one typed at or above
// the head of 3,1 m stands at the head, 0 from it, not below it.
TEST(InputRules, ImpactAtTheCantileverHeadStandsAtTheHead)
{
    for (double typed : {3.1, 3.2}) {
        Model m;
        m.SystemKind = 2;
        m.ColumnHeight = 3.1f;
        m.ImpactLoadY = 10;
        m.ImpactHeightY = typed;
        m.ImpactLoadZ = 10;
        m.ImpactHeightZ = typed;
        // Has to run before the load sets are built: unclamped, 3.1 would lie about 0.0000001 m
        // above the single's head and the distance would not be exactly 0.
        clampLoadsToColumn(m);
        columns::BuildLoadSets(m.analysis, columnInput(m));
        // Stops the test before sets 9 (impact in y) and 10 (impact in z) are read if they were
        // not built.
        ASSERT_EQ(m.analysis.LoadSetCount, 10) << typed;
        EXPECT_EQ(m.analysis.SetLoadDistance(1, 9), 0.0) << typed;
        EXPECT_EQ(m.analysis.SetLoadDistance(1, 10), 0.0) << typed;
    }
}

TEST(InputRules, BucklingFactorsOfTheSystems)
{
    EXPECT_EQ(bucklingFactorsForSystemChange(4).y, 0.7);
    EXPECT_EQ(bucklingFactorsForSystemChange(1).z, 1.0);
    EXPECT_EQ(bucklingFactorsForSystemChange(2).y, 2.0);
    // A head hold in y lowers the factor for z and leaves y at the cantilever's 2.0; a hold in z
    // does the reverse.
    const BucklingFactors held = bucklingFactorsForCantileverRestraint(2, true);
    EXPECT_EQ(held.y, 2.0);
    EXPECT_EQ(held.z, 0.7);
    EXPECT_EQ(bucklingFactorsForCantileverRestraint(3, false).y, 2.0);
    EXPECT_EQ(bucklingFactorsForHeadOnlyHold(3).y, 0.7);
    // Without a held direction there are no factors to take over, which the set flag tells the
    // caller.
    EXPECT_FALSE(bucklingFactorsForHeadOnlyHold(1).set);
}
