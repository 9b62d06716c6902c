// kmod, rib timber and board values against DIN 1052:2008 (Tab. F.1 and the
// board tables) worked by hand with gamma_M 1.3.

#include "families/timber/core/material_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace timber;

namespace {

MaterialInput layer1(int material, double t, int ldc = 4, int nkl = 1)
{
    MaterialInput in;
    in.LoadDurationClass = ldc;
    in.layers[0].Material = material;
    in.layers[0].Thickness = t;
    in.layers[0].ServiceClass = nkl;
    return in;
}

TEST(Kmod, ByBoardGroupDurationAndServiceClass)
{
    struct Case {
        int material, ldc, nkl;
        float rib, board;
    };
    for (const Case& c : std::vector<Case>{
             {1, 4, 1, 0.9f, 0.9f},   // OSB/3 short-term NKL 1
             {2, 1, 2, 0.6f, 0.3f},   // OSB/4 permanent NKL 2
             {3, 4, 2, 0.9f, 0.6f},   // GKB NKL 2: the rib keeps 0.9
             {7, 3, 1, 0.8f, 0.6f},   // gypsum fibre takes the gypsum column
             {12, 2, 1, 0.7f, 0.45f}, // Kronoply takes the particle column
             {9, 5, 2, 1.1f, 0.8f},
         }) {
        MaterialValues v;
        CalcKmod1(layer1(c.material, 15, c.ldc, c.nkl), v);
        EXPECT_FLOAT_EQ(v.KmodRib, c.rib) << c.material;
        EXPECT_FLOAT_EQ(v.KmodSheathing[0], c.board) << c.material;
        EXPECT_NEAR(v.KmodConnection[0], std::sqrt(double(c.rib) * c.board), 1e-6) << c.material;
    }
    MaterialValues v;
    CalcKmod1(layer1(3, 12.5, 4, 2), v);
    EXPECT_NEAR(v.KmodConnection[0], 0.7348, 1e-4);
}

TEST(Kmod, UserBoardColumnsAndMissingRow)
{
    UserBoardValues board;
    board.Kmod[0][4] = 0.95f; // NKL 1 very short-term
    board.Kmod[1][4] = 0.75f; // NKL 2 very short-term
    MaterialInput in = layer1(13, 15, 5, 1);
    in.layers[1] = in.layers[0];
    in.layers[1].ServiceClass = 2;
    in.layers[0].Board = board;
    in.layers[1].Board = board;
    MaterialValues v;
    CalcKmod1(in, v);
    CalcKmod2(in, v);
    EXPECT_FLOAT_EQ(v.KmodSheathing[0], 0.95f);
    EXPECT_FLOAT_EQ(v.KmodSheathing[1], 0.75f);
    EXPECT_FLOAT_EQ(v.KmodRib, 1.1f);

    in.layers[0].Board.reset();
    CalcKmod1(in, v);
    EXPECT_EQ(v.KmodSheathing[0], 0.0f);
    EXPECT_EQ(v.KmodConnection[0], 0.0f);
}

// A duration class outside 1..5 has no row: after a very short-term run
// (rib 1,1; OSB 1,1, GKB 1,1, P5 1,1 in NKL 1; the user board's 0,95) the
// factors are 0, and so are the design strengths formed with them.
TEST(Kmod, DurationClassOutsideTheTableLeavesNoFactor)
{
    UserBoardValues user{5.0, 12.0, 9.0, 1200, 620, 7.0, {}};
    user.Kmod[0][4] = 0.95f;
    for (int material : {1, 3, 9, 13}) {
        for (int ldc : {0, 6, -1}) {
            MaterialInput in = layer1(material, 15, 5, 1);
            in.RibMaterial = 2; // C24
            in.layers[0].Board = user;
            MaterialValues v;
            CalcKmod1(in, v);
            SetRibMaterialValues(in, v);
            SetSheathingMaterialValues1(in, v);
            ASSERT_GT(v.KmodSheathing[0], 0.9f) << material;
            ASSERT_NEAR(v.rib.RibFmd, 1.1 * 24 / 1.3, 1e-5);
            ASSERT_GT(v.sheathing[0].Fvd, 0) << material;

            in.LoadDurationClass = ldc;
            CalcKmod1(in, v);
            SetRibMaterialValues(in, v);
            SetSheathingMaterialValues1(in, v);
            EXPECT_EQ(v.KmodRib, 0.0f) << material << " " << ldc;
            EXPECT_EQ(v.KmodSheathing[0], 0.0f) << material << " " << ldc;
            EXPECT_EQ(v.KmodConnection[0], 0.0f) << material << " " << ldc;
            EXPECT_EQ(v.rib.RibFmd, 0.0) << material << " " << ldc;
            EXPECT_EQ(v.sheathing[0].Fvd, 0.0) << material << " " << ldc;
        }
    }
}

// A board k,mod below 0 has no root with the rib's: after a run with 0.95
// (root of 1.1 x 0.95 = 1.0223) the connection takes 0, not that value.
TEST(Kmod, NegativeUserBoardFactorLeavesTheConnectionNone)
{
    UserBoardValues board;
    board.Kmod[0][4] = 0.95f;
    MaterialInput in = layer1(13, 15, 5, 1);
    in.layers[0].Board = board;
    MaterialValues v;
    CalcKmod1(in, v);
    EXPECT_NEAR(v.KmodConnection[0], 1.0223, 1e-4);
    board.Kmod[0][4] = -0.5f;
    in.layers[0].Board = board;
    CalcKmod1(in, v);
    EXPECT_FLOAT_EQ(v.KmodSheathing[0], -0.5f);
    EXPECT_EQ(v.KmodConnection[0], 0.0f);
}

TEST(RibMaterial, GradeValuesAndDesignStrengths)
{
    MaterialInput in;
    in.RibMaterial = 2; // C24, short-term
    MaterialValues v;
    CalcKmod1(in, v);
    SetRibMaterialValues(in, v);
    // 0.9 x 24 / 1.3, 0.9 x 21 / 1.3, 0.9 x 14 / 1.3, 0.9 x 2.5 / 1.3
    EXPECT_NEAR(v.rib.RibFmd, 16.615, 1e-3);
    EXPECT_NEAR(v.rib.RibFc0d, 14.538, 1e-3);
    EXPECT_NEAR(v.rib.RibFt0d, 9.692, 1e-3);
    EXPECT_NEAR(v.rib.RibFc90d, 1.731, 1e-3);
    EXPECT_DOUBLE_EQ(v.rib.RibG05, 460);
    EXPECT_NEAR(v.rib.RibE005, 7333.33, 0.01);
    EXPECT_DOUBLE_EQ(v.rib.RibBetaC, 0.2);

    in.RibMaterial = 8; // GL28h
    SetRibMaterialValues(in, v);
    EXPECT_NEAR(v.rib.RibG05, 650, 1e-9);
    EXPECT_DOUBLE_EQ(v.rib.RibDensity, 410);
    EXPECT_DOUBLE_EQ(v.rib.RibBetaC, 0.1);

    // A longer duration lowers only fd: 0.6 x 28 / 1.3.
    in.LoadDurationClass = 1;
    CalcKmod1(in, v);
    SetRibMaterialValues(in, v);
    EXPECT_DOUBLE_EQ(v.rib.RibDensity, 410);
    EXPECT_NEAR(v.rib.RibFmd, 0.6 * 28 / 1.3, 1e-6);

    // A grade without a row has no values, not the last grade's.
    for (int grade : {14, 0, -1, 20}) {
        in.RibMaterial = 8;
        SetRibMaterialValues(in, v);
        ASSERT_DOUBLE_EQ(v.rib.RibDensity, 410);
        in.RibMaterial = grade;
        SetRibMaterialValues(in, v);
        const RibMaterialValues& r = v.rib;
        for (double value : {r.RibDensity, r.RibFmk, r.RibFc0k, r.RibFt0k, r.RibFc90k, r.RibE0Mean, r.RibE005,
                             r.RibG05, r.RibE90Mean, r.RibBetaC, r.RibFmd, r.RibFc0d, r.RibFt0d, r.RibFc90d})
            EXPECT_EQ(value, 0) << grade;
    }
}

// A board code without a board, after OSB/3 15 mm (kmod 0.9, fv,d 4.708):
// the layer's factor and values are 0, not that board's.
TEST(SheathingMaterial, CodeWithoutABoardLeavesNoValues)
{
    for (int code : {14, 0, -1, 20}) {
        for (int layer : {1, 2}) {
            MaterialInput in = layer1(1, 15);
            in.layers[1] = in.layers[0];
            MaterialValues v;
            CalcKmod(in, layer, v);
            SetSheathingMaterialValues(in, layer, v);
            const std::size_t i = std::size_t(layer - 1);
            ASSERT_NEAR(v.sheathing[i].Fvd, 4.708, 1e-3);
            in.layers[i].Material = code;
            CalcKmod(in, layer, v);
            SetSheathingMaterialValues(in, layer, v);
            EXPECT_EQ(v.KmodSheathing[i], 0) << code << " " << layer;
            EXPECT_EQ(v.KmodConnection[i], 0) << code << " " << layer;
            EXPECT_FLOAT_EQ(v.KmodRib, 0.9f) << code << " " << layer;
            const SheathingMaterialValues& s = v.sheathing[i];
            for (double value : {s.Fvk, s.Fck, s.Fmk, s.Density, s.GMean, s.G05, s.UnitWeight, s.Fvd, s.Fcd, s.Fmd})
                EXPECT_EQ(value, 0) << code << " " << layer;
        }
    }
}

TEST(SheathingMaterial, StrengthsByCodeAndThickness)
{
    struct Case {
        int material;
        double t;
        double fvk, fck, fmk, density, gmean, g05;
    };
    for (const Case& c : std::vector<Case>{
             {1, 15, 6.8, 15.4, 8.2, 550, 1080, 918},
             {1, 6, 0, 0, 0, 550, 1080, 918}, // the first class starts above 6 mm
             {2, 30, 0, 0, 0, 550, 1090, 926.5},
             {3, 12.5, 1.0, 3.5, 2.0, 680, 700, 630},
             {3, 12, 0, 0, 0, 680, 700, 630},
             {6, 18, 1.0, 5.5, 1.5, 800, 700, 630},
             {7, 10, 3.7, 8.5, 4.6, 680, 1600, 1440},
             {9, 19, 6.5, 11.8, 13.3, 600, 930, 744},
             {11, 35, 7.2, 13.2, 13.3, 500, 1050, 840},
             {8, 45, 4.2, 6.1, 5.8, 500, 550, 440},
             {8, 55, 0, 0, 0, 0, 10, 8},
             {12, 10, 8.0, 14.0, 14.0, 600, 1000, 900},
             {12, 9.5, 0, 0, 0, 600, 1000, 900},
             {12, 30, 7.0, 12.5, 12.5, 600, 1000, 900},
         }) {
        MaterialValues v;
        const MaterialInput in = layer1(c.material, c.t);
        CalcKmod1(in, v);
        SetSheathingMaterialValues1(in, v);
        const SheathingMaterialValues& s = v.sheathing[0];
        EXPECT_DOUBLE_EQ(s.Fvk, c.fvk) << c.material << " " << c.t;
        EXPECT_DOUBLE_EQ(s.Fck, c.fck) << c.material << " " << c.t;
        EXPECT_DOUBLE_EQ(s.Fmk, c.fmk) << c.material << " " << c.t;
        EXPECT_DOUBLE_EQ(s.Density, c.density) << c.material << " " << c.t;
        EXPECT_DOUBLE_EQ(s.GMean, c.gmean) << c.material << " " << c.t;
        EXPECT_NEAR(s.G05, c.g05, 1e-9) << c.material << " " << c.t;
    }
}

TEST(SheathingMaterial, DesignStrengthsAndLayerTwoOsbDensity)
{
    MaterialInput in = layer1(1, 15);
    MaterialValues v;
    CalcKmod1(in, v);
    SetSheathingMaterialValues1(in, v);
    // 0.9 x 6.8 / 1.3, 0.9 x 15.4 / 1.3, 0.9 x 8.2 / 1.3
    EXPECT_NEAR(v.sheathing[0].Fvd, 4.708, 1e-3);
    EXPECT_NEAR(v.sheathing[0].Fcd, 10.662, 1e-3);
    EXPECT_NEAR(v.sheathing[0].Fmd, 5.677, 1e-3);

    in.layers[1] = in.layers[0];
    in.layers[1].Thickness = 6;
    CalcKmod2(in, v);
    SetSheathingMaterialValues2(in, v);
    EXPECT_EQ(v.sheathing[1].Density, 0);
    EXPECT_EQ(v.sheathing[1].Fvd, 0);
}

TEST(SheathingMaterial, UserBoardAndMissingRow)
{
    UserBoardValues board{5.0, 12.0, 9.0, 1200, 620, 7.0, {}};
    board.Kmod[0][3] = 0.8f;
    MaterialInput in = layer1(13, 20);
    in.layers[0].Board = board;
    MaterialValues v;
    CalcKmod1(in, v);
    SetSheathingMaterialValues1(in, v);
    EXPECT_DOUBLE_EQ(v.sheathing[0].G05, 960);
    EXPECT_DOUBLE_EQ(v.sheathing[0].Density, 620);
    EXPECT_NEAR(v.sheathing[0].Fvd, 0.8 * 5.0 / 1.3, 1e-6);

}

// A user board (code 13) whose number names no row, calculated after a
// layer that had values: OSB/3 15 mm (G,mean 1080 N/mm², rho,k 550) or the
// user board above (G,mean 1200). The layer then has no values at all,
// not the earlier board's.
TEST(SheathingMaterial, UserBoardWithoutARowLeavesNoValues)
{
    UserBoardValues board{5.0, 12.0, 9.0, 1200, 620, 7.0, {}};
    board.Kmod[0][3] = 0.8f;
    const struct {
        int material; // of the run before
        double gmean; // its G,mean
    } before[] = {{1, 1080}, {13, 1200}};
    for (const auto& b : before) {
        for (int layer : {1, 2}) {
            SCOPED_TRACE(std::to_string(b.material) + " layer " + std::to_string(layer));
            const std::size_t i = std::size_t(layer - 1);
            MaterialInput in = layer1(b.material, 15);
            in.layers[0].Board = board;
            in.layers[1] = in.layers[0];
            MaterialValues v;
            CalcKmod(in, layer, v);
            SetSheathingMaterialValues(in, layer, v);
            ASSERT_DOUBLE_EQ(v.sheathing[i].GMean, b.gmean);
            in.layers[i].Material = 13;
            in.layers[i].Board.reset();
            CalcKmod(in, layer, v);
            SetSheathingMaterialValues(in, layer, v);
            const SheathingMaterialValues& s = v.sheathing[i];
            for (double value : {s.Fvk, s.Fck, s.Fmk, s.Density, s.GMean, s.G05, s.UnitWeight, s.Fvd, s.Fcd, s.Fmd})
                EXPECT_EQ(value, 0);
        }
    }
}

} // namespace
