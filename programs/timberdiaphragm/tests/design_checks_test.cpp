// Shear capacities, actions and checks of the diaphragm against values
// worked by hand.

#include "programs/timberdiaphragm/design/design_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace timberdiaphragm;

namespace {

ShearCapacityInput oneLayer(double rd, double fvd, double fcd, double t)
{
    ShearCapacityInput in;
    in.SingleSheathing = true;
    in.RibSpacing = 625;
    in.layers[0] = {rd, 50, false, t, fvd, fcd};
    return in;
}

TEST(ShearCapacity, OneLayerTermsAndFactors)
{
    ShearCapacityValues v;
    ShearCapacityInput in = oneLayer(600, 2.0, 0, 15);
    CalcShearCapacity0(in, v);
    // 600 / 50, 0.33 x 2 x 15, 0.33 x 2 x 35 x 15² / 625
    EXPECT_DOUBLE_EQ(v.ShearCapacity0FastenerTerm[0], 12.0);
    EXPECT_NEAR(v.ShearCapacity0StrengthTerm[0], 9.9, 1e-12);
    EXPECT_NEAR(v.ShearCapacity0BucklingTerm[0], 8.316, 1e-5);
    EXPECT_NEAR(v.ShearCapacity0, 8.316, 1e-5);

    // OSB/3 15 mm at kmod 0.9: fv,d 0.9 x 6.8 / 1.3, fc,d 0.9 x 15.4 / 1.3.
    const double fvd = 0.9 * 6.8 / 1.3, fcd = 0.9 * 15.4 / 1.3;
    in = oneLayer(600, fvd, fcd, 15);
    CalcShearCapacity0(in, v);
    CalcShearCapacity90(in, v);
    EXPECT_NEAR(v.ShearCapacity0StrengthTerm[0], 23.303, 1e-3);
    EXPECT_NEAR(v.ShearCapacity0BucklingTerm[0], 19.575, 1e-3);
    EXPECT_DOUBLE_EQ(v.ShearCapacity0, 12.0);
    EXPECT_NEAR(v.ShearCapacity90StrengthTerm[0], 52.775, 1e-3);
    EXPECT_NEAR(v.ShearCapacity90BucklingTerm[0], 25.332, 1e-3);
    EXPECT_DOUBLE_EQ(v.ShearCapacity90, 12.0);

    // Free edges scale every fv,0,d term by 0.66 and leave fv,90,d; staggered
    // rows double only the fastener term.
    in.FreePanelEdges = true;
    in.layers[0].StaggeredRows = true;
    CalcShearCapacity0(in, v);
    CalcShearCapacity90(in, v);
    EXPECT_NEAR(v.ShearCapacity0FastenerTerm[0], 0.66 * 24, 1e-12);
    EXPECT_NEAR(v.ShearCapacity0StrengthTerm[0], 0.66 * 23.303, 1e-3);
    EXPECT_DOUBLE_EQ(v.ShearCapacity90FastenerTerm[0], 24);
    EXPECT_DOUBLE_EQ(v.ShearCapacity90, 24); // min[24; 52.775; 25.332]
}

TEST(ShearCapacity, TwoLayersWeakerCountsEightyPercent)
{
    const double fvd = 0.9 * 6.8 / 1.3, fcd = 0.9 * 15.4 / 1.3;
    ShearCapacityInput in = oneLayer(600, fvd, fcd, 15);
    in.SingleSheathing = false;
    in.layers[1] = {400, 50, false, 12, fvd, fcd};
    ShearCapacityValues v;
    CalcShearCapacity0(in, v);
    EXPECT_DOUBLE_EQ(v.Kv2, 0.5);
    EXPECT_NEAR(v.SheathingShearCapacity0[1], 6.4, 1e-12);
    EXPECT_NEAR(v.ShearCapacity0, 18.4, 1e-12);

    // Layers of 4.0 and 5.0 N/mm (fastener terms) give 8.2; equal ones 8.0.
    in.layers[0].FastenerRd = 200;
    in.layers[1].FastenerRd = 250;
    CalcShearCapacity0(in, v);
    EXPECT_NEAR(v.ShearCapacity0, 8.2, 1e-12);
    in.layers[1].FastenerRd = 200;
    CalcShearCapacity0(in, v);
    EXPECT_NEAR(v.ShearCapacity0, 8.0, 1e-12);

    // A missing spacing of layer 2 recomputes nothing.
    in.layers[1].FastenerSpacing = 0;
    in.layers[0].FastenerRd = 1000;
    CalcShearCapacity0(in, v);
    EXPECT_NEAR(v.ShearCapacity0, 8.0, 1e-12);
}

TEST(DiaphragmActions, EffectiveHeightByOptionLayingAndPointLoads)
{
    struct Case {
        int option, laying, pointLoads;
        bool singleEdge;
        double h, sv90;
    };
    // bx 10, by 20, loads in x with a wind pressure of 2 kN/m.
    for (const Case& c : std::vector<Case>{
             {1, 3, 0, true, 5, 0},   // by / 4
             {1, 3, 0, false, 10, 0}, // by / 2
             {2, 3, 0, true, 10, 3},  // by capped at bx, sv,90,d 1.5 x 2
             {1, 1, 0, true, 10, 0},  // ribs in x without point loads: by, capped
             {2, 1, 1, true, 5, 0},   // a point load limits as option 1 does
         }) {
        ActionInput in;
        in.DiaphragmLength = 10;
        in.DiaphragmHeight = 20;
        in.EffectiveHeightOption = c.option;
        in.LayingDirection = c.laying;
        in.x = {1, 2, c.pointLoads, c.singleEdge, 30, 60, 2};
        ActionValues v;
        CalcDiaphragmActions(in, v);
        EXPECT_DOUBLE_EQ(v.x.EffectiveHeight, c.h) << c.option << " " << c.laying;
        EXPECT_DOUBLE_EQ(v.x.ShearFlow90, c.sv90) << c.option << " " << c.laying;
        EXPECT_DOUBLE_EQ(v.x.ShearFlow0, 30 / c.h);
        EXPECT_DOUBLE_EQ(v.x.ChordForce, 60 / c.h);
        EXPECT_EQ(v.y.ShearFlow0, 0);
        EXPECT_EQ(v.y.ChordForce, 0);
    }
}

// bx 6, by 10, wall lines at y 0 and 10, wind 2 + 1 kN/m: qd 1.5 x 3 = 4.5
// kN/m over 10 m gives Vd 22.5 kN and Md 56.25 kNm.
CheckInput fixture()
{
    CheckInput in;
    in.actions.DiaphragmLength = 6;
    in.actions.DiaphragmHeight = 10;
    in.actions.LayingDirection = 1;
    in.actions.EffectiveHeightOption = 2;
    in.actions.x = {2, 2, 0, false, 22.5, 56.25, 2};
    const double fvd = 0.9 * 6.8 / 1.3, fcd = 0.9 * 15.4 / 1.3;
    in.capacities = oneLayer(600, fvd, fcd, 15);
    in.EdgeRibArea = 200; // 100 x 200 mm
    in.EdgeRibSectionModulusY = 200 * 200 * 100 / 6000.0;
    in.RibFc0d = 0.9 * 21 / 1.3;
    in.RibFt0d = 0.9 * 14 / 1.3;
    in.RibFmd = 0.9 * 24 / 1.3;
    in.AreaLoadG = 0.5;
    in.AreaLoadQ = 2.0;
    in.Sheathing1PanelWidth = 1250;
    in.SheathingSectionModulus = 2.2 * 2.2 * 100 / 6; // 22 mm
    in.Sheathing1Fmd = 0.9 * 7.4 / 1.3;               // OSB/3 22 mm
    return in;
}

TEST(DesignChecks, WorkedFixture)
{
    const CheckInput in = fixture();
    CheckValues v;
    RunDesignChecks(in, v);
    EvaluateCheckResults(in, v);
    EXPECT_DOUBLE_EQ(v.actions.x.EffectiveHeight, 6);
    EXPECT_DOUBLE_EQ(v.actions.x.ShearFlow0, 3.75);
    EXPECT_DOUBLE_EQ(v.actions.x.ShearFlow90, 3.0);
    EXPECT_DOUBLE_EQ(v.actions.x.ChordForce, 9.375);
    EXPECT_NEAR(v.x.ChordAxialStress, 0.469, 1e-3);
    EXPECT_DOUBLE_EQ(v.x.Shear0, 0.3125);
    EXPECT_DOUBLE_EQ(v.x.Shear90, 0.25);
    EXPECT_DOUBLE_EQ(v.x.ShearCombined, 0.4002);
    // Without a chord moment: 0.469 / 14.538 and 0.469 / 9.692
    EXPECT_NEAR(v.x.ChordCompression, 0.46875 / 14.5385, 1e-5);
    EXPECT_NEAR(v.x.ChordTension, 0.46875 / 9.6923, 1e-5);
    // Ed 1.35 x 0.5 + 1.5 x 2 = 3.675; 0.625² x 3.675 / 8 over W 80.667.
    EXPECT_NEAR(v.SheathingMomentMd, 0.1794, 1e-4);
    EXPECT_NEAR(v.SheathingBendingStress, 2.2245, 1e-4);
    EXPECT_NEAR(v.UtilizationSheathingBending, 2.2245 / 5.123, 1e-3);
    EXPECT_EQ(v.y.Shear0, 0);
    EXPECT_TRUE(v.AllChecksPassed);
}

TEST(DesignChecks, VerdictLimitsAndFailedChecks)
{
    CheckInput in = fixture();
    CheckValues v;
    // Exactly 1 passes: sv,0,d 3.75 over 3.75.
    in.capacities.layers[0].FastenerRd = 187.5;
    in.actions.EffectiveHeightOption = 1; // no sv,90,d
    RunDesignChecks(in, v);
    EvaluateCheckResults(in, v);
    EXPECT_DOUBLE_EQ(v.x.Shear0, 1.0);
    EXPECT_EQ(v.x.Shear90, 0);
    EXPECT_EQ(v.x.ShearCombined, 0);
    EXPECT_TRUE(v.AllChecksPassed);

    // 1,00004 stands as 1,0000 and fails: the verdict takes the unrounded ratio.
    in.capacities.layers[0].FastenerRd = 187.5 / 1.00004;
    RunDesignChecks(in, v);
    EvaluateCheckResults(in, v);
    EXPECT_DOUBLE_EQ(v.x.Shear0, 1.0);
    EXPECT_FALSE(v.AllChecksPassed);
    in.capacities.layers[0].FastenerRd = 187.5;

    // A zero capacity fails with 10.
    in.capacities.layers[0].FastenerRd = 0;
    RunDesignChecks(in, v);
    EvaluateCheckResults(in, v);
    EXPECT_DOUBLE_EQ(v.x.Shear0, 10);
    EXPECT_FALSE(v.AllChecksPassed);

    // A board without bending strength (OSB of 6 mm) and ribs without
    // strengths fail rather than show 0.
    in = fixture();
    in.Sheathing1Fmd = 0;
    in.RibFc0d = in.RibFt0d = 0;
    RunDesignChecks(in, v);
    EvaluateCheckResults(in, v);
    EXPECT_DOUBLE_EQ(v.UtilizationSheathingBending, 10);
    EXPECT_FLOAT_EQ(v.x.ChordCompression, 10);
    EXPECT_FLOAT_EQ(v.x.ChordTension, 10);
    EXPECT_FALSE(v.AllChecksPassed);

    // Ribs without width (a file may hold 0) have no area and no modulus:
    // the chord force 9.375 kN and a rib force of 16 kN cannot be checked,
    // and the checks fail rather than pass with 0. The same for a board of
    // no thickness under its area load.
    in = fixture();
    in.EdgeRibForceX = 16;
    in.EdgeRibArea = 0;
    in.EdgeRibSectionModulusY = 0;
    RunDesignChecks(in, v);
    EvaluateCheckResults(in, v);
    EXPECT_FLOAT_EQ(v.x.ChordCompression, 10);
    EXPECT_FLOAT_EQ(v.x.ChordTension, 10);
    EXPECT_FLOAT_EQ(v.x.EdgeRib, 10);
    EXPECT_FALSE(v.AllChecksPassed);
    // A moment alone on a section without modulus: 2 kNm.
    in = fixture();
    in.actions.x = {2, 2, 0, false, 22.5, 0, 2};
    in.ChordMomentMyd = 2;
    in.EdgeRibMomentMyd = 2;
    in.EdgeRibSectionModulusY = 0;
    RunDesignChecks(in, v);
    EXPECT_FLOAT_EQ(v.x.ChordCompression, 10);
    EXPECT_FLOAT_EQ(v.x.EdgeRib, 10);
    // A negative width (a file may hold one) gives a negative area and
    // stress, which must not pass either: -200 cm² under 16 kN.
    in = fixture();
    in.EdgeRibForceX = 16;
    in.EdgeRibArea = -200;
    in.EdgeRibSectionModulusY = -667;
    RunDesignChecks(in, v);
    EvaluateCheckResults(in, v);
    EXPECT_FLOAT_EQ(v.x.ChordCompression, 10);
    EXPECT_FLOAT_EQ(v.x.EdgeRib, 10);
    EXPECT_FALSE(v.AllChecksPassed);
    in = fixture();
    in.SheathingSectionModulus = 0;
    RunDesignChecks(in, v);
    EvaluateCheckResults(in, v);
    EXPECT_DOUBLE_EQ(v.UtilizationSheathingBending, 10);
    EXPECT_FALSE(v.AllChecksPassed);
    // Without force or moment there is nothing to check: 0, and it passes.
    in = fixture();
    in.actions.x = {2, 2, 0, false, 22.5, 0, 2};
    in.EdgeRibArea = 0;
    in.EdgeRibSectionModulusY = 0;
    RunDesignChecks(in, v);
    EXPECT_FLOAT_EQ(v.x.ChordCompression, 0);
    EXPECT_FLOAT_EQ(v.x.EdgeRib, 0);

    // The rule flags: slenderness of ribs with one layer, proportions always.
    in = fixture();
    in.PanelSlendernessFlag = 1;
    RunDesignChecks(in, v);
    EvaluateCheckResults(in, v);
    EXPECT_TRUE(v.AllChecksPassed);
    in.RibSlendernessFlag = 1;
    EvaluateCheckResults(in, v);
    EXPECT_FALSE(v.AllChecksPassed);
    in.RibSlendernessFlag = 0;
    in.DiaphragmProportionFlag = 1;
    EvaluateCheckResults(in, v);
    EXPECT_FALSE(v.AllChecksPassed);
}

// A capacity or board strength below 0 (a user board of negative density
// gives a negative embedment strength by rule 1, fh,1,k · t · d and the
// fastener's Rd below 0; a negative board k,mod a negative fm,d): Rd -600 N at 50 mm gives 1,0 x -600 / 50 = -12 kN/m for sv,0,Rd and
// sv,90,Rd, so 3,75 / -12 = -0,3125, 3 / -12 = -0,25 and the combined
// 0,4002 would pass. Each fails with 10.
TEST(DesignChecks, NegativeCapacityOrStrengthFails)
{
    CheckInput in = fixture();
    in.capacities.layers[0].FastenerRd = -600;
    CheckValues v;
    RunDesignChecks(in, v);
    EvaluateCheckResults(in, v);
    EXPECT_DOUBLE_EQ(v.capacities.ShearCapacity0, -12);
    EXPECT_DOUBLE_EQ(v.capacities.ShearCapacity90, -12);
    EXPECT_DOUBLE_EQ(v.x.Shear0, 10);
    EXPECT_DOUBLE_EQ(v.x.Shear90, 10);
    EXPECT_DOUBLE_EQ(v.x.ShearCombined, 10);
    const ShearRatios r = unroundedShearRatios(v, v.x, v.actions.x);
    EXPECT_DOUBLE_EQ(r.Shear0, 10);
    EXPECT_DOUBLE_EQ(r.Shear90, 10);
    EXPECT_DOUBLE_EQ(r.ShearCombined, 10);
    EXPECT_FALSE(v.AllChecksPassed);

    // A board k,mod of -0,9 turns fm,d to -0,9 x 7,4 / 1,3 = -5,123: the
    // bending stress 2,2245 would pass with -0,434. It fails with 10.
    in = fixture();
    in.Sheathing1Fmd = -0.9 * 7.4 / 1.3;
    RunDesignChecks(in, v);
    EvaluateCheckResults(in, v);
    EXPECT_DOUBLE_EQ(v.UtilizationSheathingBending, 10);
    EXPECT_FALSE(v.AllChecksPassed);
}

TEST(DesignChecks, PlateSpansAndDivisor)
{
    struct Case {
        double panel, divisor;
    };
    for (const Case& c : std::vector<Case>{{2500, 10}, {1250, 8}, {625, 8}, {1255, 8}, {1875, 10}}) {
        CheckInput in = fixture();
        in.Sheathing1PanelWidth = c.panel;
        CheckValues v;
        CheckSheathingBending(in, v);
        EXPECT_NEAR(v.SheathingMomentMd, 0.625 * 0.625 * 3.675 / c.divisor, 1e-12) << c.panel;
    }
    CheckInput in = fixture();
    in.AreaLoadG = in.AreaLoadQ = 0;
    CheckValues v;
    CheckSheathingBending(in, v);
    EXPECT_EQ(v.UtilizationSheathingBending, 0);
}

} // namespace

namespace {

TEST(DesignChecks, ChordWithMoment)
{
    // Chord force 50 kN over 160 cm² with 2 kNm over W 400 cm³:
    // sigma,N 3.125, sigma,m 5.0 N/mm².
    CheckInput in = fixture();
    in.actions.x.DiaphragmMoment = 50 * 6;
    in.EdgeRibArea = 160;
    in.EdgeRibSectionModulusY = 400;
    in.ChordMomentMyd = 2;
    in.EdgeRibForceX = 16; // 1.0 N/mm²
    in.EdgeRibMomentMyd = 2;
    CheckValues v;
    RunDesignChecks(in, v);
    const double fc = 0.9 * 21 / 1.3, ft = 0.9 * 14 / 1.3, fm = 0.9 * 24 / 1.3;
    EXPECT_NEAR(v.x.ChordCompression, std::pow(3.125 / fc, 2) + 5.0 / fm, 1e-6);
    EXPECT_NEAR(v.x.ChordTension, 3.125 / ft + 5.0 / fm, 1e-6);
    EXPECT_NEAR(v.x.EdgeRib, std::pow(1.0 / fc, 2) + 5.0 / fm, 1e-6);
}

} // namespace
