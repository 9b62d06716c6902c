#include "programs/timbercolumn/tests/design_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace timbercolumn;
using namespace timbercolumn::testing;

// By hand: iy = 0,28868 · 16; lambda = 300 / iy; lambda,rel,c = lambda / pi ·
// sqrt(21 / 7333,3); k = 0,5 (1 + 0,2 (lambda,rel - 0,3) + lambda,rel²);
// kc = 1 / (k + sqrt(k² - lambda,rel²)); lef = 3 / 1,77.
TEST(TimberDesignPreparation, StartUpColumn)
{
    Model m = startUpColumn();
    design(m);
    const DesignResults& d = m.design;
    EXPECT_NEAR(d.RadiusOfGyrationY, 4.619, 5e-4);
    EXPECT_NEAR(d.SlendernessY, 64.95, 5e-3);
    EXPECT_NEAR(d.SlendernessZ, 64.95, 5e-3);
    EXPECT_NEAR(d.RelSlendernessY, 1.106, 5e-4);
    EXPECT_NEAR(d.BucklingKY, 1.193, 5e-4);
    EXPECT_NEAR(d.KcY, 0.610, 6e-4);
    EXPECT_NEAR(d.KcZ, 0.610, 6e-4);
    EXPECT_DOUBLE_EQ(d.Km, 0.7);
    EXPECT_NEAR(d.LateralBucklingLength, 3 / 1.77, 1e-4);
    EXPECT_DOUBLE_EQ(d.Kcrit, 1);
    EXPECT_DOUBLE_EQ(d.BetaC, 0.2);
    EXPECT_DOUBLE_EQ(d.StiffnessCreepFactor, 1);
}

TEST(TimberDesignPreparation, KmBySideRatio)
{
    const struct {
        double by, bz, km;
    } cases[] = {{20, 4, 1.0}, {16, 4, 0.7}, {4, 20, 1.0}, {16, 16, 0.7}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(biaxialBendingFactor(c.by, c.bz), c.km) << c.by << " / " << c.bz;
}

TEST(TimberDesignPreparation, LateralBucklingCoefficientsBySystemAndBarLoads)
{
    struct Case {
        const char* what;
        int system;
        int barKind; // 0: no bar load
        double a1, a2;
    };
    const Case cases[] = {
        {"pendulum, head loads only", 1, 0, 1.77, 0},
        {"pendulum, uniform load", 1, 2, 1.13, 1.44},
        {"Euler case 3, trapezoid", 4, 3, 1.13, 1.44},
        {"pendulum, point load only", 1, 1, 1.35, 1.74},
        {"cantilever, partial trapezoid", 2, 4, 2.05, 1.5},
        {"cantilever, point moment only", 2, 5, 1.27, 1.03},
        {"cantilever, no bar load", 2, 0, 1.27, 1.03},
    };
    for (const Case& c : cases) {
        Model m = column(c.system);
        if (c.barKind != 0)
            barLoad(m, float(c.barKind), 1, 2, 1, 1, 1, 1);
        double a1 = 0, a2 = 0;
        lateralBucklingCoefficients(m, a1, a2);
        EXPECT_DOUBLE_EQ(a1, c.a1) << c.what;
        EXPECT_DOUBLE_EQ(a2, c.a2) << c.what;
    }
}

TEST(TimberDesignPreparation, KcritByRelativeSlenderness)
{
    const struct {
        double relM, kcrit;
    } cases[] = {{0.5, 1}, {0.75, 1}, {1.0, 0.81}, {1.4, 0.51}, {1.5, 1 / 2.25}, {2.0, 0.25}};
    for (const auto& c : cases)
        EXPECT_NEAR(lateralBucklingFactor(c.relM), c.kcrit, 1e-12) << c.relM;
}

// by 28, bz 7, H 6 m, uniform load: a1 1,13, a2 1,44, az 14 cm,
// sqrt(B / T) = sqrt(3 · 11000 / (12 · 690)) = 1,9964; lef = 600 / (1,13 ·
// (1 - 1,44 · 14 / 600 · 1,9964)) = 569,2 cm; lambda,rel,m = sqrt(24 / (pi ·
// sqrt(460 · 7333,3))) · sqrt(5,692 · 0,28 / 0,07²) = 1,163; kcrit = 1,56 -
// 0,75 · 1,163.
TEST(TimberDesignPreparation, LateralBucklingOfAHighSection)
{
    Model m = column();
    m.ColumnHeight = 6;
    m.SectionWidthY = 28;
    m.SectionWidthZ = 7;
    computeSectionAndMaterialValues(m);
    barLoad(m, 2, 1, 2, 2.0);
    design(m);
    const DesignResults& d = m.design;
    EXPECT_NEAR(d.LateralBucklingLength, 5.692, 5e-4);
    EXPECT_NEAR(d.RelSlendernessM, 1.163, 5e-4);
    EXPECT_NEAR(d.Kcrit, 0.688, 5e-4);
    EXPECT_TRUE(d.KcritOnZ);
    EXPECT_DOUBLE_EQ(d.Km, 0.7); // side ratio 4
}

// Below 140 b² / h lateral buckling does not govern: a square section keeps
// kcrit 1 whatever its lambda,rel,m.
TEST(TimberDesignPreparation, ShortLateralBucklingLengthKeepsKcritOne)
{
    Model m = column();
    m.ColumnHeight = 38.9f; // lef 21,98 m < 140 · 0,16 m, lambda,rel,m 0,756
    design(m);
    EXPECT_GT(m.design.RelSlendernessM, 0.75);
    EXPECT_DOUBLE_EQ(m.design.Kcrit, 1);
}

TEST(TimberDesignPreparation, CreepRuleAndStraightnessFactor)
{
    struct Case {
        const char* what;
        int serviceClass;
        bool wet;
        float share;
        int material;
        double factor, betaC;
    };
    const Case cases[] = {
        {"service class 2, share 0,9", 2, false, 0.9f, 6, 1.8, 0.2},
        {"service class 2 wet", 2, true, 0.9f, 6, 2.8, 0.2},
        {"service class 2, share 0,7", 2, false, 0.7f, 6, 1.0, 0.2},
        {"service class 3", 3, false, 0.9f, 6, 1.0, 0.2},
        {"service class 1", 1, false, 1.0f, 6, 1.0, 0.2},
        {"hardwood D70", 1, false, 0, 18, 1.0, 0.2},
        {"glulam GL24h", 1, false, 0, 19, 1.0, 0.1},
        {"LVL", 1, false, 0, 28, 1.0, 0.1},
        {"user material", 1, false, 0, 29, 1.0, 0.1},
    };
    for (const Case& c : cases) {
        Model m = column();
        m.ServiceClass = c.serviceClass;
        m.WetTimberKdef = c.wet;
        m.MaterialIndex = c.material;
        computeSectionAndMaterialValues(m);
        m.results.PermanentLoadShare = c.share;
        PrepareDesignParameters(m);
        EXPECT_DOUBLE_EQ(m.design.StiffnessCreepFactor, c.factor) << c.what;
        EXPECT_EQ(m.design.CreepReducedStiffness, c.factor > 1) << c.what;
        EXPECT_DOUBLE_EQ(m.design.BetaC, c.betaC) << c.what;
    }
}
