#include "programs/contrafter/analysis/plausibility.h"
#include "programs/contrafter/analysis/roof_loads.h"
#include "platform/core/context.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace contrafter;

// Dead loads per m² of plan area, μ1 and the snow loads; cos α with
// π = 3,1415927, μ1 of DIN 1055-5: 0,8 up to 30°, 0,8·(60 − α)/30 up to 60°.
TEST(DeadAndSnowLoads, ByPitchAndSnowGuard)
{
    const struct {
        double pitch;
        bool guard;
        bool reduced;
        double dead1, mu, s, overhang;
    } cases[] = {
        {0, false, false, 0.50, 0.8, 0.68, 0.154133},
        {30, false, false, 0.577350, 0.8, 0.68, 0.154133},
        {30, false, true, 0.577350, 0.8, 0.68, 0.061653},
        {35, false, false, 0.610387, 0.666667, 0.566667, 0.107037},
        {45, false, false, 0.707107, 0.4, 0.34, 0.038533},
        {60, false, false, 1.0, 0, 0, 0},
        {61, false, false, 1.031337, 0, 0, 0},
        {35, true, false, 0.610387, 0.8, 0.68, 0.154133},
        {70, true, false, 1.461902, 0.8, 0.68, 0.154133},
    };
    for (const auto& c : cases) {
        Model m;
        m.in.RoofPitch = c.pitch;
        m.in.RoofingLoad = 0.5;
        m.in.ConstructionLoad = 0.2;
        m.in.RoofFinishLoad = 0;
        m.in.RoofFinishLoadOther = 1.0f;
        m.in.SnowLoadSk = 0.85f;
        m.in.SnowGuardOn = c.guard;
        m.in.SnowOverhangReduced = c.reduced;
        m.TotalLength = 6;
        LoadValues& v = m.loadValues;
        ComputeDeadAndSnowLoads(m, v);
        const double cosa = 0.5 / c.dead1;
        EXPECT_NEAR(v.RafterDeadLoads[1], c.dead1, 1e-5) << c.pitch;
        EXPECT_NEAR(v.RafterDeadLoads[2], 0.2 / cosa, 1e-5) << c.pitch;
        EXPECT_EQ(v.RafterDeadLoads[3], 0) << c.pitch;
        EXPECT_NEAR(v.RafterDeadLoads[4], 1.0 / cosa, 1e-5) << c.pitch;
        EXPECT_NEAR(v.SnowShapeCoefficient, c.mu, 1e-5) << c.pitch;
        EXPECT_NEAR(v.RafterSnowLoads[1], c.s, 1e-5) << c.pitch;
        EXPECT_EQ(v.RafterSnowLoads[2], 0);
        EXPECT_NEAR(v.SnowOverhangLoad, c.overhang, 1e-6) << c.pitch;
        EXPECT_EQ(v.SnowGuardLoad, 0);
    }
}

TEST(DeadAndSnowLoads, ASecondRunLeavesNothingOfTheFirst)
{
    Model m;
    m.TotalLength = 6;
    m.in.RoofPitch = 20;
    m.in.RoofFinishLoad = 0.4;
    m.in.VelocityPressure = 0.65f;
    LoadValues& v = m.loadValues;
    ComputeDeadAndSnowLoads(m, v);
    ASSERT_NE(v.RafterDeadLoads[3], 0);
    ASSERT_NE(v.RafterWindLoads[27], 0);
    m.in.RoofFinishLoad = 0;
    m.in.SnowLoadSk = 0;
    m.in.VelocityPressure = 0;
    ComputeDeadAndSnowLoads(m, v);
    EXPECT_EQ(v.RafterDeadLoads[3], 0);
    EXPECT_EQ(v.RafterSnowLoads[1], 0);
    for (int i = 1; i <= kRafterWindLoadCount; ++i)
        EXPECT_EQ(v.RafterWindLoads[std::size_t(i)], 0) << i;
}

TEST(WindLoads, QTimesCoefficientOfEachEntry)
{
    Position p;
    p.VelocityPressure = 0.65f;
    p.UnderwindCpe10 = -0.8f;
    CpeValues k;
    k.CpeH10 = -0.4; k.CpeH = -0.5; k.CpeF = -1.5; k.Cpe90F = -1.4; k.Cpe180F = -2.4; k.CpeG10 = -1.2;
    k.CpeG = -1.3; k.Cpe90G = -1.1; k.Cpe180G = -1.0; k.Cpe90H = -0.6; k.Cpe180H = -0.8; k.CpeI10 = -0.5;
    k.CpeI = -0.45; k.CpeJ10 = -0.8f; k.CpeJ = -0.9; k.CpeK = -1.25; k.CpeN = -0.25; k.Cpe90FHigh = -2.3;
    k.Cpe90FLow = -1.6; k.CpeIPos10 = 0.2; k.CpeIPos = 0.3; k.CpeINeg10 = -0.6; k.CpeINeg = -0.7f;
    k.UnderwindCpe = -0.9f; k.CpeK10 = -1.2;
    const double cpe[28] = {0,    -0.4, -0.5, -0.8, -1.5, -1.4, -2.4, -1.2, -1.3, -1.1,  -1.0, -0.6, -0.8, -0.5,
                            -0.45, -0.8, -0.9, -1.25, -0.25, -2.3, -1.6, 0.2, 0.3,  -0.6, -0.7, -0.9, -1.2, 0.5};
    LoadValues v;
    ComputeWindLoads(p, k, v);
    for (int i = 1; i <= 27; ++i)
        EXPECT_NEAR(v.RafterWindLoads[std::size_t(i)], 0.65 * cpe[i], 1e-6) << i;

    p.ConstantWindOn = true;
    p.ConstantWindPressure = 0.3f;
    p.LeeUnderwindSuction = true;
    ComputeWindLoads(p, k, v);
    EXPECT_FLOAT_EQ(v.RafterWindLoads[1], 0.3f);
    EXPECT_NEAR(v.RafterWindLoads[2], 0.65 * -0.5, 1e-6);
    EXPECT_NEAR(v.RafterWindLoads[27], -0.325, 1e-6);
}

namespace {

Model extentsModel(int form, bool flat, double h, double length, double total, double cantilever, int fromEdge)
{
    Model m;
    m.in.RoofForm = Int16(form);
    m.FlatRoof = flat;
    m.in.BuildingHeight = float(h);
    m.in.BuildingLength = float(length);
    m.TotalLength = total;
    m.in.CantileverLeft = cantilever;
    m.in.WindAreasFromBuildingEdge = Int16(fromEdge);
    return m;
}

} // namespace

// e = min(2h, b) with b the building length at 0° and the rafter's plan
// width (twice for a duopitch roof) at 90°.
TEST(WindAreaExtents, ByRoofForm)
{
    const struct {
        const char* name;
        int form;
        bool flat;
        double h, length, total, cantilever;
        int fromEdge;
        double e10, e4, edge, middle, inner, e10At90, e2At90, gable, startHigh;
    } cases[] = {
        {"duopitch", 1, false, 8, 12, 7, 0.8, 1, 1.2, 3.0, 2.0, 5.0, 5.8, 1.24, 6.2, 3.9, 5.0},
        {"duopitch from the eaves", 1, false, 8, 12, 7, 0.8, 2, 1.2, 3.0, 1.2, 5.8, 5.8, 1.24, 6.2, 3.1, 5.8},
        {"hipped", 2, false, 8, 12, 7, 0.8, 1, 1.2, 3.0, 2.0, 5.0, 5.8, 1.24, 6.2, 0, 0},
        {"monopitch", 3, false, 8, 12, 7, 0.8, 1, 1.2, 3.0, 2.0, 5.0, 0, 0.62, 3.1, 1.55, 3.9},
        // e/10 + the offset beyond the rafter: the edge area takes it all;
        // e90 = 2·0,7 m, the gable end 0,35 + 0,8 m; the start of the high
        // strip (read by monopitch roofs only) from the unclamped edge end.
        {"short rafter", 1, false, 8, 12, 1.5, 0.8, 1, 1.2, 3.0, 1.5, 0, 0, 0.14, 0.7, 1.15, -0.5},
        // Monopitch without overhang: e90 = 3,5 m, strips of 0,875 m at
        // both ends.
        {"short monopitch", 3, false, 8, 12, 3.5, 0, 2, 1.2, 3.0, 1.2, 2.3, 0, 0.35, 1.75, 0.875, 1.75},
        // A negative cantilever builds no member: no offset, and the plan
        // width 2 · 7 = 14 m, so e90 = 14 m, e90/10 1,4, e90/4 3,5.
        {"a negative cantilever", 1, false, 8, 12, 7, -0.8, 1, 1.2, 3.0, 1.2, 5.8, 5.8, 1.4, 7.0, 3.5, 5.8},
    };
    for (const auto& c : cases) {
        Model m = extentsModel(c.form, c.flat, c.h, c.length, c.total, c.cantilever, c.fromEdge);
        LoadValues& v = m.loadValues;
        ComputeWindAreaExtents(m, v);
        EXPECT_NEAR(v.WindE10, c.e10, 1e-9) << c.name;
        EXPECT_NEAR(v.WindE4, c.e4, 1e-9) << c.name;
        EXPECT_NEAR(v.WindEdgeAreaEnd, c.edge, 1e-9) << c.name;
        EXPECT_NEAR(v.WindMiddleAreaLength, c.middle, 1e-9) << c.name;
        EXPECT_NEAR(v.WindInnerAreaLength, c.inner, 1e-9) << c.name;
        EXPECT_NEAR(v.WindE10At90, c.e10At90, 1e-9) << c.name;
        EXPECT_NEAR(v.WindE2At90, c.e2At90, 1e-6) << c.name;
        EXPECT_NEAR(v.WindGableAreaEnd, c.gable, 1e-9) << c.name;
        EXPECT_NEAR(v.WindGableAreaStartHigh, c.startHigh, 1e-9) << c.name;
    }
}

TEST(WindAreaExtents, FlatRoofKeepsTheNinetyDegreeValues)
{
    Model m = extentsModel(1, false, 8, 12, 7, 0.8, 1);
    LoadValues& v = m.loadValues;
    ComputeWindAreaExtents(m, v);
    m.FlatRoof = true;
    ComputeWindAreaExtents(m, v);
    EXPECT_NEAR(v.WindE2, 6.0, 1e-9);
    EXPECT_NEAR(v.WindEdgeAreaEnd, 2.0, 1e-9);
    EXPECT_NEAR(v.WindMiddleAreaLength, 4.8, 1e-9);
    EXPECT_NEAR(v.WindInnerAreaLength, 0.2, 1e-9);
    EXPECT_NEAR(v.WindGableAreaEnd, 2.8, 1e-9);
    EXPECT_NEAR(v.WindE4At90, 3.1, 1e-9);
}

// A flat roof's gable end (edge end plus the offset again) beyond the rafter
// must not wipe area H: h 10 m, length 30 m (e = 20 m), cantilever 1,0 m,
// 3,5 m in all: F/G to 3,0 m, H the last 0,5 m.
TEST(WindAreaExtents, FlatRoofGableEndBeyondTheRafterKeepsAreaH)
{
    Model m = extentsModel(1, true, 10, 30, 3.5, 1.0, 1);
    LoadValues& v = m.loadValues;
    ComputeWindAreaExtents(m, v);
    EXPECT_NEAR(v.WindEdgeAreaEnd, 3.0, 1e-9);
    EXPECT_NEAR(v.WindMiddleAreaLength, 0.5, 1e-9);
    EXPECT_NEAR(v.WindInnerAreaLength, 0, 1e-9);
}

// Snow at a change of roof height (DIN 1055-5): ls = 2 hv within 5 and
// 15 m, μs = 0,8·b1/ls above 15°, μw = (b2 + b1)/(2 hv) at least 0,8.
TEST(SnowDrift, ByStepType)
{
    const struct {
        const char* name;
        int type, slopesToStep, trough, rule;
        bool lowland;
        double hv, a2, pitch;
        double s2, s3, s4, length;
        int longer;
    } cases[] = {
        {"toward, DIN", 1, 1, 1, 1, false, 2, 20, 30, 2.72, 0, 0, 5, 0},
        {"toward, MLTB", 1, 1, 1, 2, false, 2, 20, 30, 2.72, 0, 0, 5, 0},
        {"toward, MLTB, lowland", 1, 1, 1, 2, true, 2, 20, 30, 0.798261, 0, 0, 5, 0},
        {"toward, DIN, lowland", 1, 1, 1, 1, true, 2, 20, 30, 2.72, 0, 0, 5, 0},
        // No sliding at 15°: μw bounded to 2,0.
        {"toward, flat higher roof", 1, 1, 1, 1, false, 2, 15, 30, 1.02, 0, 0, 5, 0},
        // hv 6 m: ls 12 m beyond the 7 m rafter, 5/12 at the far end.
        // μs 0,4, μw 13/12: s2 = 0,85·1,48333 − 0,68.
        {"toward, long wedge", 1, 1, 1, 1, false, 6, 20, 30, 0.580833, 0, 0, 12, -1},
        {"away", 1, 2, 1, 1, false, 2, 20, 30, 0, 1.02, 0, 5, 0},
        {"type 2 without trough", 2, 1, 1, 1, false, 2, 20, 20, 0.453333, 0, 0, 0, 0},
        {"type 2 with trough", 2, 1, 2, 1, false, 2, 20, 20, 0.453333, 0.816, 0, 5, 0},
        {"type 3", 3, 1, 1, 1, false, 2, 40, 20, 0.68, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        Model m;
        m.TotalLength = 7;
        m.in.SnowDriftOn = true;
        m.in.SnowLoadSk = 0.85f;
        m.in.StepType = Int16(c.type);
        m.in.HigherRoofPitchedToAnnex = Int16(c.slopesToStep);
        m.in.TroughFormation = Int16(c.trough);
        m.in.DriftLimitRule = Int16(c.rule);
        m.in.NorthLowlandSnow = c.lowland;
        m.in.SnowZone = 3;
        m.in.StepHeight = c.hv;
        m.in.AdjacentWidth = 6;
        m.in.AdjacentPitch = float(c.a2);
        m.in.RoofPitch = c.pitch;
        LoadValues& v = m.loadValues;
        v.SnowShapeCoefficient = 0.8f;
        ComputeSnowDrift(m, v);
        EXPECT_NEAR(v.DriftS2, c.s2, 1e-5) << c.name;
        EXPECT_NEAR(v.DriftS3, c.s3, 1e-5) << c.name;
        EXPECT_NEAR(v.DriftLength, c.length, 1e-9) << c.name;
        EXPECT_EQ(v.DriftLongerThanRafter, c.longer) << c.name;
        if (c.longer == -1)
            EXPECT_NEAR(v.DriftS4, c.s2 * 5 / 12, 1e-5) << c.name;
        else
            EXPECT_NEAR(v.DriftS4, c.s4, 1e-9) << c.name;
    }
}

TEST(SnowDrift, MltbBoundIsNotMonotone)
{
    const struct { double sum; int rule; double bounded; } cases[] = {
        {2.5, 2, 2.0}, {3.0, 2, 2.0}, {3.5, 2, 3.5}, {4.21, 2, 4.0}, {0.5, 2, 0.8},
        {2.5, 1, 2.5}, {3.5, 1, 3.5}, {4.21, 1, 4.0}, {0.5, 1, 0.8},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(boundDriftSum(c.sum, c.rule), c.bounded) << c.sum << " rule " << c.rule;
}

TEST(SnowDrift, SwitchedOffOrWithoutStepHeightKeepsItsValues)
{
    Model m;
    m.TotalLength = 7;
    m.in.SnowLoadSk = 0.85f;
    LoadValues& v = m.loadValues;
    v.DriftS2 = 1.5;
    m.in.SnowDriftOn = false;
    ComputeDeadAndSnowLoads(m, v);
    EXPECT_DOUBLE_EQ(v.DriftS2, 1.5);
    // hv = 0 and sk = 0: nothing divides by zero, nothing turns into NaN.
    m.in.SnowDriftOn = true;
    m.in.StepHeight = 0;
    m.in.SnowLoadSk = 0;
    for (int type = 1; type <= 3; ++type) {
        m.in.StepType = Int16(type);
        ComputeDeadAndSnowLoads(m, v);
        EXPECT_TRUE(std::isfinite(v.DriftS2) && std::isfinite(v.DriftS3) && std::isfinite(v.DriftS4)) << type;
    }
}

// sk by the zone formulas of DIN 1055-5 with their minima.
TEST(SnowLoadCheck, AgainstTheZoneValue)
{
    const struct { int zone; int altitude; float entered; float stored; int freely; } cases[] = {
        {5, 500, 2.37f, 2.37f, 0},   // 0,31 + 2,91·(640/760)² = 2,3736
        {5, 500, 2.36f, 2.36f, -1},
        {2, 400, 0.81f, 0.81f, 0},   // 1,25·(0,19 + 0,91·(540/760)²) = 0,8118
        {3, 300, 0.89f, 0.89f, 0},   // 0,25 + 1,91·(440/760)² = 0,8902
        {3, 300, 0.90f, 0.90f, -1},
        {3, 300, 0.894f, 0.89f, 0},
        {1, 100, 0.65f, 0.65f, 0},   // 0,28 below the minimum
    };
    for (const auto& c : cases) {
        Model m;
        m.in.SnowZone = Int16(c.zone);
        m.in.SiteAltitude = Int16(c.altitude);
        m.in.SnowLoadSk = c.entered;
        m.SnowLoadFreelyChosen = 5;
        CheckSnowLoadInput(m);
        EXPECT_FLOAT_EQ(m.in.SnowLoadSk, c.stored) << c.zone << " " << c.entered;
        EXPECT_EQ(m.SnowLoadFreelyChosen, c.freely) << c.zone << " " << c.entered;
    }
}

// q of DIN 1055-4: the simplified table up to 25 m, else 1,7·qref·(h/10)^0,37
// inland, 2,6·qref·(h/10)^0,19 on the North Sea islands.
TEST(VelocityPressureCheck, AgainstTheSiteValue)
{
    const struct { int zone; int terrain; double h; int altitude; float entered; bool freely; float qref; int raised; } cases[] = {
        {6, 1, 30, 300, 1.43f, false, 0.56f, 0}, // 1,7·0,56·3^0,37 = 1,4295
        {6, 1, 30, 300, 1.42f, true, 0.56f, 0},
        {2, 1, 30, 300, 1.00f, false, 0.39f, 0}, // 0,9955
        {8, 3, 12, 300, 1.51f, false, 0.56f, 0}, // 2,6·0,56·1,2^0,19 = 1,5073
        {8, 3, 8, 300, 1.40f, false, 0.56f, 0},
        {1, 1, 8, 300, 0.50f, false, 0.32f, 0},
        {1, 1, 12, 300, 0.65f, false, 0.32f, 0},
        {1, 1, 25, 300, 0.75f, false, 0.32f, 0},
        // Above 800 m qref rises by (0,2 + 0,9), the table value does not.
        {1, 1, 8, 900, 0.50f, false, 0.352f, -1},
        {1, 1, 8, 900, 0.504f, false, 0.352f, -1},
        // A terrain outside the list takes the islands' profile: 2,6·0,56·3^0,19.
        {6, 0, 30, 300, 1.79f, false, 0.56f, 0},
        // No wind zone: no table value, so any q is freely chosen.
        {0, 1, 8, 300, 0.50f, true, 0.32f, 0},
    };
    for (const auto& c : cases) {
        Model m;
        m.in.WindZone = Int16(c.zone);
        m.in.TerrainCategory = Int16(c.terrain);
        m.in.BuildingHeight = float(c.h);
        m.in.SiteAltitude = Int16(c.altitude);
        m.in.VelocityPressure = c.entered;
        CheckVelocityPressureInput(m);
        EXPECT_EQ(m.VelocityPressureFreelyChosen, c.freely) << c.zone << " " << c.h << " " << c.entered;
        EXPECT_NEAR(m.in.ReferenceVelocityPressure, c.qref, 1e-6) << c.zone;
        EXPECT_EQ(m.AltitudeWindIncrease, c.raised) << c.altitude;
        EXPECT_NEAR(m.in.VelocityPressure, std::round(c.entered * 100) / 100, 1e-6);
    }
}

TEST(BaseLoadNotes, InTheirOrder)
{
    Model m;
    m.in.SnowZone = 3;
    m.in.SiteAltitude = 300;
    m.in.SnowLoadSk = 0.90f;
    m.in.WindZone = 1;
    m.in.BuildingHeight = 8;
    m.in.VelocityPressure = 0.5f;
    CheckVelocityPressureInput(m);
    CheckSnowLoadInput(m);
    std::vector<BaseLoadNote> notes = baseLoadNotes(m);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].title, QStringLiteral(" Hinweis zu Schneelast"));
    EXPECT_EQ(notes[0].text, QStringLiteral("Der Wert für die Schneelast sk passt nicht zu den Einstellungen wie Höhe "
                                            "über NN\nbzw. Schneelastzone etc., bitte ggfs. prüfen!"));

    // The site's sk at 900, 1200 and 1600 m in zone "2": 3,83, 6,19, 10,26.
    const QString wind = QStringLiteral(" Hinweis zu Windlast");
    const QString raised = QStringLiteral("Der Geschwindigkeitsdruck q,ref wurde mit dem Faktor (0,2 + Hs/1000) erhöht!");
    const QString windHigh =
        QStringLiteral("Für die Geländehöhe von > 1100 m ü.NN ist die Windlast für den Einzelfall zu bestimmen!");
    const QString snowHigh =
        QStringLiteral("Für die Geländehöhe von > 1500 m ü.NN ist die Schneelast für den Einzelfall zu bestimmen!");
    const struct { int altitude; float sk; std::vector<QString> texts; } cases[] = {
        {900, 3.83f, {raised}},
        {1200, 6.19f, {windHigh, raised}},
        {1600, 10.26f, {snowHigh, windHigh, raised}},
    };
    for (const auto& c : cases) {
        m.in.SiteAltitude = Int16(c.altitude);
        m.in.SnowLoadSk = c.sk;
        CheckVelocityPressureInput(m);
        CheckSnowLoadInput(m);
        notes = baseLoadNotes(m);
        ASSERT_EQ(notes.size(), c.texts.size()) << c.altitude;
        for (std::size_t i = 0; i < notes.size(); ++i)
            EXPECT_EQ(notes[i].text, c.texts[i]) << c.altitude;
        EXPECT_EQ(notes.back().title, wind);
    }
}

// The default position: spans 3,0 + 2,5 m, cantilever 0,8 m (6,3 m in all),
// 35°, spacing 67 cm (A = 0,67·6,3/cos 35° = 5,1529 m², lg A = 0,71205),
// q 0,5, h 8 m, building length 10 m: e = 10 m at 0°, 11 m at 90°.
TEST(LoadValuesOnTakeOver, EveryTakeOverRebuildsTheWindLoadsOfTheRoofForm)
{
    Model m;
    setNewPosition(m);
    m.in.VelocityPressure = 0.5f;
    m.in.BuildingHeight = 8;
    m.in.WindAreasFromBuildingEdge = 1;
    m.in.PositiveCpeOn = true;
    m.in.UnderwindCpe10 = -0.8f;
    m.in.ConstantWindOn = false;
    m.in.LeeUnderwindSuction = false;
    m.in.ParapetHeight = 0;
    m.in.RoofForm = 1;
    LoadValueSteps steps;
    MainInputs in;
    ReadMainInputs(m, in, steps);
    const LoadValues& v = m.loadValues;
    // Duopitch, positive set between the 30° and 45° rows: H 0,4 → 0,6.
    EXPECT_NEAR(v.windLoad(1), 0.5 * (0.4 + 0.2 / 3), 1e-6);
    EXPECT_NEAR(v.windLoad(3), -0.4, 1e-6);
    EXPECT_NEAR(v.windLoad(4), 0.35, 1e-6);
    EXPECT_NEAR(v.windLoad(5), -0.607590, 1e-5); // F(90°) −1,5 + 0,4·lg A
    EXPECT_NEAR(v.windLoad(13), -0.2, 1e-6);
    EXPECT_NEAR(v.windLoad(15), -0.25, 1e-6);
    EXPECT_NEAR(v.windLoad(27), 0.25, 1e-6);
    EXPECT_NEAR(v.WindEdgeAreaEnd, 1.8, 1e-6);
    EXPECT_NEAR(v.WindMiddleAreaLength, 4.5, 1e-6);
    EXPECT_NEAR(v.WindInnerAreaLength, 5.3, 1e-6);
    EXPECT_NEAR(v.WindGableAreaEnd, 3.55, 1e-6);

    // Monopitch: the 180° areas are filled by this take-over.
    m.in.RoofForm = 3;
    ReadMainInputs(m, in, steps);
    EXPECT_NEAR(v.windLoad(6), -0.615440, 1e-5);
    EXPECT_NEAR(v.windLoad(1), 0.5 * (0.4 + 0.2 / 3), 1e-6);
    EXPECT_NEAR(v.WindInnerAreaLength, 0, 1e-9);
    EXPECT_NEAR(v.WindGableAreaEnd, 5.5 / 4, 1e-6);

    // Flat roof at 3°: no parapet, A = 4,2268 m².
    in.RoofPitch = 3;
    ReadMainInputs(m, in, steps);
    EXPECT_TRUE(m.FlatRoof);
    EXPECT_NEAR(v.windLoad(4), -1.030896, 1e-5);
    EXPECT_NEAR(v.windLoad(21), 0.1, 1e-6);
    EXPECT_NEAR(v.windLoad(23), -0.3, 1e-6);
    EXPECT_NEAR(v.WindEdgeAreaEnd, 1.8, 1e-6);
    EXPECT_NEAR(v.WindMiddleAreaLength, 4.0, 1e-6);
    EXPECT_NEAR(v.WindInnerAreaLength, 0.5, 1e-6);

    // No wind at all: nothing of the runs before is left.
    m.in.VelocityPressure = 0;
    ReadMainInputs(m, in, steps);
    for (int i = 1; i <= kRafterWindLoadCount; ++i)
        EXPECT_EQ(v.windLoad(i), 0) << i;
}

// The underwind's cpe at the default position's load area (A = 5,1529 m²,
// lg A = 0,71205) from cpe,1 as held, cpe,10 = −0,8: a text that reads as a
// number in the suite's locale is that number, cpe = −1,5 + 0,7·0,71205 =
// −1,00156.
TEST(LoadValuesOnTakeOver, TheUnderwindCpeTakesCpe1AsHeld)
{
    constexpr double fromCpe1 = -1.5 + 0.7 * 0.712052;
    const struct {
        const char* what;
        char decimal;
        common::Cell cpe1;
        double underwind;
    } cases[] = {
        {"a text in the comma form", ',', common::Cell(QStringLiteral("-1,5")), fromCpe1},
        {"a text with a point, the point set", '.', common::Cell(QStringLiteral("-1.5")), fromCpe1},
        {"a text with a blank behind", ',', common::Cell(QStringLiteral("-1,5 ")), fromCpe1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Context::instance().setDecimalSeparator(QChar(QLatin1Char(c.decimal)));
        Model m;
        setNewPosition(m);
        m.in.RoofForm = 1;
        m.in.UnderwindCpe10 = -0.8f;
        m.in.UnderwindCpe1 = c.cpe1;
        LoadValueSteps steps;
        MainInputs in;
        ReadMainInputs(m, in, steps);
        EXPECT_NEAR(m.loadValues.cpe.UnderwindCpe, c.underwind, 1e-5);
    }
    platform::Context::instance().setDecimalSeparator(QChar(QLatin1Char(',')));
}
