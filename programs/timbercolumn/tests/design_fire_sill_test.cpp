#include "programs/timbercolumn/tests/design_test_support.h"

#include <gtest/gtest.h>

using namespace timbercolumn;
using namespace timbercolumn::testing;

namespace {

Model fireColumn(int material, double by, double bz, int duration, int sides)
{
    Model m = startUpColumn();
    m.MaterialIndex = material;
    m.SectionWidthY = by;
    m.SectionWidthZ = float(bz);
    m.FireDesign = true;
    m.FireDuration = duration;
    m.FireExposureSides = sides;
    computeSectionAndMaterialValues(m);
    return m;
}

} // namespace

// def = (t · beta,n + 7 mm) / 10; the widths lose def on each burning side.
TEST(TimberFireDesign, ResidualSection)
{
    struct Case {
        const char* what;
        int material;
        double by, bz;
        int duration, sides;
        double beta, kfi, def, byFi, bzFi;
    };
    const Case cases[] = {
        {"C24 F30 four-sided", 6, 16, 16, 1, 2, 0.8, 1.25, 3.1, 9.8, 9.8},
        {"C24 F30 three-sided", 6, 16, 16, 1, 1, 0.8, 1.25, 3.1, 9.8, 12.9},
        {"D40 F60", 15, 16, 16, 2, 2, 0.5, 1.25, 3.7, 8.6, 8.6},
        {"D30 F30", 13, 16, 16, 1, 2, 0.7, 1.25, 2.8, 10.4, 10.4},
        {"GL28h F60", 21, 16, 20, 2, 2, 0.7, 1.15, 4.9, 6.2, 10.2},
        {"LVL F30", 27, 16, 16, 1, 2, 0.7, 1.1, 2.8, 10.4, 10.4},
    };
    for (const Case& c : cases) {
        Model m = fireColumn(c.material, c.by, c.bz, c.duration, c.sides);
        design(m);
        const DesignResults& d = m.design;
        EXPECT_DOUBLE_EQ(d.CharringRate, c.beta) << c.what;
        EXPECT_DOUBLE_EQ(d.Kfi, c.kfi) << c.what;
        EXPECT_NEAR(d.EffectiveCharringDepth, c.def, 1e-9) << c.what;
        EXPECT_NEAR(d.FireWidthY, c.byFi, 1e-9) << c.what;
        EXPECT_NEAR(d.FireWidthZ, c.bzFi, 1e-9) << c.what;
        EXPECT_FALSE(d.BurntThrough) << c.what;
    }
}

// Fire combination 4: 50,46 + 0,5 · 20 = 60,46 kN on 9,8 × 9,8 cm; lambda =
// 300 / (0,28868 · 9,8) = 106,04, lambda,rel 1,8063, k 2,2820, kc,fi 0,2720;
// fc,0,d,fi = 1,25 · 2,1: stress 0,62953 / 2,625 = 0,2398, buckling 0,8817.
TEST(TimberFireDesign, StartUpColumnF30)
{
    Model m = fireColumn(6, 16, 16, 1, 2);
    design(m);
    const DesignResults& d = m.design;
    EXPECT_EQ(d.GoverningFireCombination, 4);
    EXPECT_NEAR(d.GoverningFireNormalForce, -60.46, 5e-3);
    EXPECT_NEAR(d.FireKcY, 0.272, 5e-4);
    EXPECT_NEAR(d.EtaFireStress, 0.2398, 2e-4);
    EXPECT_NEAR(d.EtaFireBuckling, 0.8817, 5e-4);
    EXPECT_EQ(d.GoverningFireDesignCase, 3);
    EXPECT_EQ(m.ResultLines[5], QStringLiteral("Brandbemessung Spannungen: max.eta = 0,23 < 1,00"));
    EXPECT_EQ(m.ResultLines[6], QStringLiteral("Brandbemessung Knicknachweis/Stabilität: max.eta = 0,88 < 1,00"));
    EXPECT_FALSE(m.ResultLineRed[6]);
}

// The fire stress check of the column in compression divides by fc,0,d,fi
// alone: without ft,0,k it gives 0,2398 all the same; without fc,0,k it
// cannot be made.
TEST(TimberFireDesign, AMissingStrengthStopsOnlyTheChecksThatDivideByIt)
{
    for (const bool tension : {true, false}) {
        SCOPED_TRACE(tension ? "no ft,0,k" : "no fc,0,k");
        Model m = fireColumn(6, 16, 16, 1, 2);
        (tension ? m.Ft0k : m.Fc0k) = 0;
        design(m);
        EXPECT_EQ(m.design.FireStrengthMissing, !tension);
        if (tension) {
            EXPECT_NEAR(m.design.EtaFireStress, 0.2398, 2e-4);
            EXPECT_EQ(m.ResultLines[5], QStringLiteral("Brandbemessung Spannungen: max.eta = 0,23 < 1,00"));
        } else {
            EXPECT_EQ(m.ResultLines[5], QStringLiteral("Brand: kein Nachweis möglich (Festigkeit fehlt)!"));
        }
    }
}

// The same column with fire combination 1 turned into a tension bar of
// 20 kN: without ft,0,k only its stress is missing, and the buckling of the
// compressed combinations still gives 0,8817 of combination 4; without
// fc,0,k both checks are refused.
TEST(TimberFireDesign, AMissingTensileStrengthLeavesTheBucklingCheck)
{
    for (const bool tension : {true, false}) {
        SCOPED_TRACE(tension ? "no ft,0,k" : "no fc,0,k");
        Model m = fireColumn(6, 16, 16, 1, 2);
        design(m);
        common::Array<float, 3>& g = m.results.FireGoverningValues;
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 2; ++j)
                g(1, j, i) = 0;
        g(1, 1, 2) = 20;
        (tension ? m.Ft0k : m.Fc0k) = 0;
        m.ResultLines[5].clear();
        m.ResultLines[6].clear();
        PrepareDesignParameters(m);
        CheckColumnDesign(m);
        CheckFireDesign(m);
        EXPECT_EQ(m.design.FireStrengthMissing, !tension);
        if (tension) {
            EXPECT_EQ(m.ResultLines[5],
                      QStringLiteral("Brandbemessung Spannungen: kein Nachweis möglich (Festigkeit fehlt)!"));
            EXPECT_FALSE(m.ResultLineRed[5]);
            EXPECT_EQ(m.design.GoverningFireCombination, 4);
            EXPECT_NEAR(m.design.EtaFireBuckling, 0.8817, 5e-4);
            EXPECT_EQ(m.ResultLines[6],
                      QStringLiteral("Brandbemessung Knicknachweis/Stabilität: max.eta = 0,88 < 1,00"));
        } else {
            EXPECT_EQ(m.ResultLines[5], QStringLiteral("Brand: kein Nachweis möglich (Festigkeit fehlt)!"));
            EXPECT_FALSE(m.ResultLineRed[5]);
            EXPECT_TRUE(m.ResultLines[6].isEmpty());
        }
    }
}

// Every fire combination a tension bar of 20 kN and no ft,0,k: the stress
// check cannot be made, but with no compression the buckling line needs no
// strength and reads 0,00 < 1,00.
TEST(TimberFireDesign, NoCompressionWritesTheBucklingLineWithoutTheTensileStrength)
{
    Model m = fireColumn(6, 16, 16, 1, 2);
    design(m);
    common::Array<float, 3>& g = m.results.FireGoverningValues;
    for (int k = 1; k <= 7; ++k) {
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 2; ++j)
                g(k, j, i) = 0;
        g(k, 1, 2) = 20;
    }
    m.Ft0k = 0;
    m.ResultLines[5].clear();
    m.ResultLines[6].clear();
    PrepareDesignParameters(m);
    CheckColumnDesign(m);
    CheckFireDesign(m);
    EXPECT_TRUE(m.design.FireStrengthMissing);
    EXPECT_EQ(m.ResultLines[5], QStringLiteral("Brand: kein Nachweis möglich (Festigkeit fehlt)!"));
    EXPECT_EQ(m.ResultLines[6], QStringLiteral("Brandbemessung Knicknachweis/Stabilität: max.eta = 0,00 < 1,00"));
    EXPECT_FALSE(m.ResultLineRed[6]);
}

// LVL: fm,d,fi = 1,1 · fm,k / 10. A pure bending moment of 5 kNm about y in
// every fire combination on 10,4 × 10,4 cm: 500 / 187,48 / (1,1 · 2,4).
TEST(TimberFireDesign, LvlStrengthFactor)
{
    Model m = fireColumn(27, 16, 16, 1, 2);
    m.IncludeSelfWeight = false;
    clearLoadTables(m);
    m.NodeLoadCount = 0;
    nodeLoad(m, 2, 3, 1, 5); // head moment about y
    design(m);
    const double w = 10.4 * 10.4 * 10.4 / 6;
    EXPECT_NEAR(m.design.EtaFireStress, 500 / w / (1.1 * 2.4), 1e-4);
    EXPECT_EQ(m.design.GoverningFireDesignCase, 6);
    EXPECT_EQ(m.ResultLines[6], QStringLiteral("Brandbemessung Knicknachweis/Stabilität: max.eta = 0,00 < 1,00"));
}

TEST(TimberFireDesign, NoCheckWithoutResidualSection)
{
    // GL24h 10 / 20 F90: def 7,0 cm, by,fi = 10 - 14 = -4 cm.
    Model burnt = fireColumn(19, 10, 20, 3, 2);
    design(burnt);
    EXPECT_TRUE(burnt.design.BurntThrough);
    EXPECT_EQ(burnt.ResultLines[5], QStringLiteral("Brand: keine Bemessung möglich, Abbrand!!"));
    EXPECT_TRUE(burnt.ResultLineRed[5]);
    EXPECT_TRUE(burnt.ResultLines[6].isEmpty());
    EXPECT_EQ(burnt.design.EtaFireStress, 0);

    // A fire duration outside F30, F60, F90 gives no t to char the column
    // for: the 16 / 16 C24 column is not checked rather than checked at
    // some other duration.
    for (int duration : {4, 0, -1}) {
        Model none = fireColumn(6, 16, 16, duration, 2);
        design(none);
        EXPECT_EQ(none.design.FireMinutes, 0) << duration;
        EXPECT_EQ(none.ResultLines[5], QStringLiteral("Brand: keine Branddauer gewählt - kein Nachweis!")) << duration;
        EXPECT_FALSE(none.ResultLineRed[5]) << duration;
        EXPECT_TRUE(none.ResultLines[6].isEmpty()) << duration;
        EXPECT_EQ(none.design.EtaFireStress, 0) << duration;
        EXPECT_EQ(none.design.EtaFireBuckling, 0) << duration;
    }

    // A user material without a charring rate.
    Model user = fireColumn(29, 16, 16, 1, 2);
    common::UserMaterialTable table;
    setUserMaterialExtras(user, table);
    design(user);
    EXPECT_EQ(user.ResultLines[5], QStringLiteral("Brand: keine Abbrandrate für das Material vorhanden - kein Nachweis!"));
    EXPECT_FALSE(user.ResultLineRed[5]);
    EXPECT_TRUE(user.ResultLines[6].isEmpty());

    // One whose charring rate is a text but no number has none either.
    table.at(1).extras[common::UserMaterial::BetaN] = common::Cell(QStringLiteral("schnell"));
    setUserMaterialExtras(user, table);
    design(user);
    EXPECT_EQ(user.ResultLines[5], QStringLiteral("Brand: keine Abbrandrate für das Material vorhanden - kein Nachweis!"));

    // With its charring rate 0,65 and the LVL flag: def = (19,5 + 7) / 10.
    table.at(1).extras[common::UserMaterial::BetaN] = common::Cell(0.65);
    table.at(1).extras[common::UserMaterial::KertoQ] = common::Cell(1.0);
    setUserMaterialExtras(user, table);
    design(user);
    EXPECT_NEAR(user.design.EffectiveCharringDepth, 2.65, 1e-9);
    EXPECT_DOUBLE_EQ(user.design.Kfi, 1.1);
    EXPECT_TRUE(user.ResultLines[5].startsWith(QStringLiteral("Brandbemessung Spannungen")));
}

TEST(TimberFireDesign, NoLoadsWritesNoFireLine)
{
    Model m = fireColumn(6, 16, 16, 1, 2);
    m.IncludeSelfWeight = false;
    clearLoadTables(m);
    m.NodeLoadCount = 0;
    design(m);
    EXPECT_EQ(m.ResultLines[0], QStringLiteral("Es wurden keine Lasten eingegeben --> keine Nachweise geführt!!!"));
    EXPECT_TRUE(m.ResultLines[5].isEmpty());
    EXPECT_TRUE(m.ResultLines[6].isEmpty());
}

namespace {

Model sillColumn(int direction, common::Cell first, bool second)
{
    Model m = column();
    m.SillPressureCheck = true;
    m.SillFc90k = 2.5;
    m.Kc90 = 1;
    m.SillOverhangDirection = direction;
    m.IncludeOverhang1 = first;
    m.IncludeOverhang2 = second;
    return m;
}

} // namespace

// A,ef with 3 cm per overhang; N 100 kN / 1,35 in G gives Nd 100 kN:
// sigma = 10 · 100 / A,ef; kmod 0,6: fc,90,d = 2,5 · 0,6 / 1,3 = 1,1538.
TEST(TimberSillPressure, BearingAreaAndStress)
{
    struct Case {
        const char* what;
        int direction;
        common::Cell first;
        bool second;
        double area;
    };
    // u1 adds its 3 cm only when it equals True: a 1 or 0,5 read from a
    // file leaves it off, a -1 read as a number applies it.
    const Case cases[] = {
        {"no overhangs", 3, true, true, 256},
        {"both in y", 1, true, true, 352},
        {"in z, only the second", 2, false, true, 304},
        {"in y, only the first", 1, true, false, 304},
        {"in y, the first held as -1", 1, common::Cell(-1), false, 304},
        {"in y, the first held as 1", 1, common::Cell(1), true, 304},
        {"in z, the first held as 0,5", 2, common::Cell(0.5), false, 256},
        {"in z, the first held as 40000", 2, common::Cell(40000.0), true, 304},
    };
    for (const Case& c : cases) {
        Model m = sillColumn(c.direction, c.first, c.second);
        nodeLoad(m, 1, 1, 1, float(100 / 1.35));
        design(m);
        EXPECT_DOUBLE_EQ(m.design.SillBearingArea, c.area) << c.what;
        EXPECT_NEAR(m.design.SillNormalForce, 100, 1e-3) << c.what;
        EXPECT_NEAR(m.design.SillStress, 1000 / c.area, 1e-4) << c.what;
        EXPECT_NEAR(m.design.Fc90d, 2.5 * 0.6 / 1.3, 1e-6) << c.what;
        EXPECT_NEAR(m.EtaSillPressure, 1000 / c.area / (2.5 * 0.6 / 1.3), 1e-4) << c.what;
    }
    Model m = sillColumn(3, false, false);
    nodeLoad(m, 1, 1, 1, float(100 / 1.35));
    design(m);
    EXPECT_NEAR(m.design.SillStress, 3.91, 5e-3);
    // 3,906 / 1,1538 = 3,385: over the limit and red, cut to 3,38.
    EXPECT_EQ(m.ResultLines[7], QStringLiteral("|  Querpressung: Ausnutzung eta = 3,38 > 1,00 !!!"));
    EXPECT_TRUE(m.ResultLineRed[7]);
}

// fc,90,k 2,5 with kmod 0,9: 1,73 N/mm², accidental (gamma,M 1) 2,25.
TEST(TimberSillPressure, StrengthByKmodAndAccidentalCombination)
{
    Model wind = sillColumn(3, false, false);
    nodeLoad(wind, 2, 2, 2, 1); // wind head moment, no normal force
    nodeLoad(wind, 1, 1, 2, 20);
    design(wind);
    // 3 and 4 carry the same 30 kN with kmod 0,9: the earlier stays.
    EXPECT_EQ(wind.design.SillCombination, 3);
    EXPECT_NEAR(wind.design.Fc90d, 1.73, 5e-3);

    Model snow = sillColumn(3, false, false);
    snow.AccidentalSnow = true;
    nodeLoad(snow, 1, 1, 3, 20);
    design(snow);
    EXPECT_EQ(snow.design.SillCombination, 11);
    EXPECT_NEAR(snow.design.Fc90d, 2.25, 1e-6);
    EXPECT_TRUE(snow.design.SillAccidental);
    EXPECT_TRUE(snow.ResultLines[7].endsWith(QStringLiteral(" (außergew. LFK)")));
}

// Nothing presses the sill: eta is 0 whatever kc,90, fc,90,d and A,ef are,
// and the check is made. Only a force of 0 over a resistance of 0 or over
// an area of 0 (0 / 0) forms no eta; a pressed sill without a resistance
// above 0, or over a bearing area of 0 or less, cannot be checked.
// A column pulled in every combination gives eta 0 without a bearing area.
// A,ef by hand: 16 · 16 = 256; by 0: 0; by -16: -256; by 0 with both
// overhangs in y: 16 · (0 + 6) = 96, by -16: 16 · (-16 + 6) = -160; by 0
// with both in z: 0 · (16 + 6) = 0.
TEST(TimberSillPressure, TensionGivesZero)
{
    static constexpr auto by = [](Model& m, double width, int overhangs) {
        m.SectionWidthY = width;
        if (overhangs != 0) {
            m.SillOverhangDirection = overhangs;
            m.IncludeOverhang1 = m.IncludeOverhang2 = true;
        }
        computeSectionAndMaterialValues(m);
    };
    const struct {
        const char* what;
        float n, headMoment;
        void (*change)(Model&);
        double area;
        bool checked;
    } cases[] = {
        {"tension", -5, 0, [](Model&) {}, 256, true},
        {"tension, kc,90 0", -5, 0, [](Model& m) { m.Kc90 = 0; }, 256, true},
        {"tension, fc,90,k 0", -5, 0, [](Model& m) { m.SillFc90k = 0; }, 256, true},
        {"tension, gamma,M 0", -5, 0, [](Model& m) { m.GammaM = 0; }, 256, true},
        {"no normal force", 0, 1, [](Model&) {}, 256, true},
        {"no normal force, kc,90 0", 0, 1, [](Model& m) { m.Kc90 = 0; }, 256, false},
        {"compression, kc,90 0", 5, 0, [](Model& m) { m.Kc90 = 0; }, 256, false},
        {"tension, by 0", -5, 0, [](Model& m) { by(m, 0, 0); }, 0, true},
        {"tension, by -16", -5, 0, [](Model& m) { by(m, -16, 0); }, -256, true},
        {"no normal force, by 0", 0, 1, [](Model& m) { by(m, 0, 0); }, 0, false},
        {"no normal force, by 0, overhangs in y", 0, 1, [](Model& m) { by(m, 0, 1); }, 96, true},
        {"no normal force, by -16, overhangs in y", 0, 1, [](Model& m) { by(m, -16, 1); }, -160, true},
        {"no normal force, by 0, overhangs in z", 0, 1, [](Model& m) { by(m, 0, 2); }, 0, false},
        {"no normal force, by 0, overhangs in y, kc,90 0", 0, 1, [](Model& m) { by(m, 0, 1); m.Kc90 = 0; }, 96,
         false},
        {"compression, by 0", 5, 0, [](Model& m) { by(m, 0, 0); }, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Model m = sillColumn(3, false, false);
        c.change(m);
        if (c.n != 0)
            nodeLoad(m, 1, 1, 1, c.n);
        if (c.headMoment != 0)
            nodeLoad(m, 2, 2, 2, c.headMoment);
        design(m);
        EXPECT_DOUBLE_EQ(m.design.SillBearingArea, c.area);
        EXPECT_EQ(m.SillPressureChecked, c.checked);
        EXPECT_EQ(m.EtaSillPressure, 0);
        EXPECT_EQ(m.design.SillNormalForce, 0);
        EXPECT_EQ(m.design.SillStress, 0);
        EXPECT_EQ(m.ResultLines[7], c.checked
                                        ? QStringLiteral("|  Querpressung: Ausnutzung eta = 0,00 < 1,00")
                                        : QStringLiteral("|  Querpressung: kein Nachweis möglich (Festigkeit oder gamma,M fehlt)!"));
    }
}

// A pressed sill under a width of 0 or less is checked over its A,ef above
// 0, unless one width below 0 makes the section's area negative with the
// self weight on: that weight would lift the column. G 50 kN: Nd = 1,35 ·
// 50 = 67,5 kN, fc,90,d = 2,5 · 0,6 / 1,3 = 1,1538 N/mm².
// by 0, bz 16, both overhangs in y: A,ef = 16 · 6 = 96 cm², the weight 0;
// sigma = 675 / 96 = 7,031, eta = 6,094.
// by -4, in y, no self weight: A,ef = 16 · 2 = 32; sigma 21,094, eta 18,281.
// by = bz = -16, no overhangs: A,ef = 256; sigma 2,637, eta 2,285; with the
// self weight (6 kN/m³, 3 m, A 256 cm²: 0,4608 kN) Nd = 68,122 kN, sigma
// 2,661, eta 2,306.
TEST(TimberSillPressure, WidthsOfZeroOrLessOverABearingArea)
{
    const struct {
        const char* what;
        double by;
        float bz;
        int direction;
        bool selfWeight;
        double area, nd, stress, eta; // eta < 0: no check
    } cases[] = {
        {"by 0, in y, self weight", 0, 16, 1, true, 96, 67.5, 7.031, 6.094},
        {"by -4, in y", -4, 16, 1, false, 32, 67.5, 21.094, 18.281},
        {"by and bz -16", -16, -16, 3, false, 256, 67.5, 2.637, 2.285},
        {"by and bz -16, self weight", -16, -16, 3, true, 256, 68.122, 2.661, 2.306},
        {"by -4, in y, self weight", -4, 16, 1, true, 32, 0, 0, -1},
        {"by 0, in z", 0, 16, 2, true, 0, 0, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Model m = sillColumn(c.direction, true, true);
        m.SectionWidthY = c.by;
        m.SectionWidthZ = c.bz;
        m.IncludeSelfWeight = c.selfWeight;
        m.SelfWeightDensity = 6;
        computeSectionAndMaterialValues(m);
        nodeLoad(m, 1, 1, 1, 50);
        design(m);
        EXPECT_DOUBLE_EQ(m.design.SillBearingArea, c.area);
        EXPECT_EQ(m.SillPressureChecked, c.eta >= 0);
        EXPECT_NEAR(m.design.SillNormalForce, c.nd, 1e-3);
        EXPECT_NEAR(m.design.SillStress, c.stress, 1e-3);
        EXPECT_NEAR(m.EtaSillPressure, std::max(c.eta, 0.0), 1e-3);
        if (c.eta < 0)
            EXPECT_EQ(m.ResultLines[7],
                      QStringLiteral("|  Querpressung: kein Nachweis möglich (Festigkeit oder gamma,M fehlt)!"));
    }
}

// Pendulum 16 / 16, G 74 kN + self weight, W 2,5 kN/m in y: combination 4
// governs buckling (0,814), combination 2 carries the same Nd 100,52 kN
// with kmod 0,6: sigma 3,927 N/mm²; on fc,90,k 8,0: 3,927 / (8 · 0,6 / 1,3)
// = 1,0635, not 3,927 / 5,538 = 0,709; on fc,90,k 2,5: 3,403.
TEST(TimberSillPressure, LargestUtilisationOfAllCombinations)
{
    const struct {
        double fc90k, eta;
    } cases[] = {{8.0, 1.0635}, {2.5, 3.403}};
    for (const auto& c : cases) {
        Model m = sillColumn(3, false, false);
        m.IncludeSelfWeight = true;
        m.SillFc90k = c.fc90k;
        nodeLoad(m, 1, 1, 1, 74);
        barLoad(m, 2, 1, 2, 2.5);
        design(m);
        EXPECT_EQ(m.design.GoverningCombination, 4);
        EXPECT_NEAR(m.design.EtaBuckling, 0.814, 1e-3);
        EXPECT_EQ(m.design.SillCombination, 2);
        EXPECT_NEAR(m.design.SillNormalForce, 100.52, 5e-3);
        EXPECT_DOUBLE_EQ(m.design.SillKmod, 0.6);
        EXPECT_NEAR(m.design.SillStress, 3.927, 1e-3);
        EXPECT_NEAR(m.EtaSillPressure, c.eta, 1e-3) << c.fc90k;
    }
}

// Residual 9,8 × 9,8 cm (W 156,87 cm³), fm,d,fi = 1,25 · 2,4 = 3,0 kN/cm²;
// fire combination 1 with My,1 2, Mz,1 1, Mz,3 3, My,3 1,5 kNm, N 0.
TEST(TimberFireDesign, MembersByRestraint)
{
    const double w = 9.8 * 9.8 * 9.8 / 6, fm = 3.0;
    const double y1 = 200 / w, y3 = 150 / w, z3 = 300 / w; // B4 of the free member governs
    const struct {
        const char* what;
        void (*check)(Model&);
        double eta, my3;
    } cases[] = {
        {"free", CheckFireDesign, (0.7 * y3 + z3) / fm, 1.5},
        {"held in y", CheckFireDesignHeldInY, y1 / fm, 0},
        {"held in z", CheckFireDesignHeldInZ, z3 / fm, 0},
    };
    for (const auto& c : cases) {
        Model m = fireColumn(6, 16, 16, 1, 2);
        design(m);
        common::Array<float, 3>& g = m.results.FireGoverningValues;
        g.clear();
        g(1, 1, 1) = 2;
        g(1, 2, 1) = 1;
        g(1, 1, 3) = 3;
        g(1, 2, 3) = 1.5f;
        PrepareDesignParameters(m);
        c.check(m);
        EXPECT_NEAR(m.design.EtaFireStress, c.eta, 1e-4) << c.what;
        EXPECT_EQ(m.design.GoverningFireDesignCase, 6) << c.what;
        EXPECT_NEAR(m.design.GoverningFireMomentYAtMaxZ, c.my3, 1e-6) << c.what;
    }
}
