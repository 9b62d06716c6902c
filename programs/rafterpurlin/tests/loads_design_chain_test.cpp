// A whole calculation from the roof loads to the timber checks.
#include "programs/rafterpurlin/analysis/beam_model.h"
#include "programs/rafterpurlin/analysis/calculation.h"
#include "programs/rafterpurlin/analysis/input_transfer.h"
#include "programs/rafterpurlin/design/purlin_stages.h"
#include "programs/rafterpurlin/model/data_file.h"
#include "programs/rafterpurlin/analysis/roof_loads.h"
#include "programs/rafterpurlin/tests/single_span_c24.h"

#include "platform/core/context.h"

#include <gtest/gtest.h>

using namespace rafterpurlin;

TEST(DesignChain, SingleSpanC24)
{
    // Single span 4 m, e 100 cm, 10°, duopitch, C24 8/16, service class 1.
    // Worked out by hand: q,d of g+s 2,26795 kN/m → My,d = q l²/8 = 4,5359
    // kNm; Wy 341,33 cm³, Wz 170,67 cm³: σm,y 13,29, σm,z 4,69 N/mm²,
    // fm,d = 24 · 0,9 / 1,3 = 16,62; η = 13,29/16,62 + 0,7 · 4,69/16,62 =
    // 0,9972. Shear at h + a/2 = 0,22 m: τ = 1,5 · 3,9916 / 128 cm² = 0,468,
    // fv,d = 2 · 0,9 / 1,3 = 1,385 → 0,34. Bearing 4,5359 kN on 15 · 8 cm:
    // 0,378 / (0,9 · 2,5 / 1,3 = 1,731) = 0,22. Deflection of g: 5 q l⁴ /
    // (384 E I) = 1,0129 cm in z, 0,7144 cm in y; w,fin = (1 + 0,6) ·
    // √(1,0129² + 0,7144²) = 1,983 cm against l/200 = 2,0 cm → 0,9916.
    Model m;
    test::singleSpanC24Position(m);
    test::buildLoadsOfPosition(m);

    PurlinStages s;
    ASSERT_EQ(s.DimensionResultArrays(m), StageResult::Done);
    ASSERT_EQ(s.SolveFrame(m), StageResult::Done);
    s.CombineLoadCases(m);
    s.CheckDeflections(m);
    s.CollectSupportForces(m);
    s.DesignCrossSection(m);
    s.CheckBearingPressure(m);

    EXPECT_NEAR(m.comb.GoverningMy, 4.5359, 5e-4);
    EXPECT_NEAR(m.comb.GoverningMz, 0.7998, 5e-4);
    EXPECT_EQ(m.comb.GoverningCombination, 2);
    EXPECT_FLOAT_EQ(m.comb.GoverningKmod, 0.9f);
    EXPECT_NEAR(m.res.EtaBending, 0.9972, 5e-4);
    EXPECT_NEAR(m.res.MaxBendingStress, 17.98, 5e-3);
    EXPECT_NEAR(m.comb.GoverningVz, 3.9916, 5e-4);
    EXPECT_NEAR(m.res.MaxShearStressZ, 0.468, 5e-4);
    EXPECT_NEAR(m.res.EtaShear, 0.338, 5e-3);
    EXPECT_NEAR(m.supports.DesignSupportForces(1, 1), 4.5359, 5e-4);
    EXPECT_NEAR(m.design.BearingStress(1, 1), 0.378, 5e-4);
    EXPECT_NEAR(m.res.EtaBearing, 0.2184, 5e-4);
    EXPECT_NEAR(m.results.DeflectionLine(1, 50, 1), 1.0129, 5e-4);
    EXPECT_NEAR(m.results.DeflectionLine(1, 50, 2), 0.7144, 5e-4);
    EXPECT_NEAR(m.deflection.FieldDeflFin, 1.983, 1e-3);
    EXPECT_NEAR(m.res.EtaDeflection, 0.9916, 5e-4);

    platform::Context::instance().setDecimalSeparator(QChar(','));
    const ResultLabels l = resultLabels(m);
    EXPECT_EQ(l[4].text,
        QStringLiteral("Biegung:  eta = 0,99 < 1,00    LFK=g+s    |max.Sigma,d| = 17,98 N/mm²"));
    EXPECT_EQ(l[7].text, QStringLiteral("Auflagerpressung:  max.eta = 0,21 < 1,00"));
    EXPECT_EQ(l[3].text, QStringLiteral("Durchbiegung:  max.eta = 0,99 < 1,00"));
    EXPECT_TRUE(l[1].text.startsWith(QStringLiteral("Querkraft:  eta = 0,33 < 1,00")));
    EXPECT_EQ(l[5].text, QStringLiteral("ext.w,fin Feld = 1,98 cm als resultierende Verformung"));
}

TEST(DesignChain, AFileWithValuesBeyondTheBoxesComputesThemAsTheyStand)
{
    // The single span with a roofing of 25 kN/m² (the box ends at 20) and an
    // influence width of 4 cm (the box starts at 5). Worked out by hand:
    // cos 10° = 0,984808, sin 10° = 0,173648; per metre of purlin
    // (25 + 0,3) · 0,04 + 0,16 · 0,08 · 6 = 1,0888 kN/m of roof, so g,z =
    // 1,0888 · cos = 1,072259 and g,y = 1,0888 · sin = 0,189068 kN/m; the
    // point load of 1 kN at mid-span gives P,z = cos² = 0,969846 and P,y =
    // cos · sin = 0,171010 kN. 1,35 g alone: My,d = 1,35 · 1,072259 · 4² / 8
    // = 2,895098 kNm, over kmod 0,6: 4,8252; 1,35 g + 1,5 P: My,d = 2,895098
    // + 1,5 · 0,969846 · 4 / 4 = 4,349867 kNm, over kmod 0,9: 4,8332, which
    // governs; Mz,d = 1,35 · 0,189068 · 2 + 1,5 · 0,171010 = 0,766999 kNm.
    // σm,y = 4,349867 / 341,33 cm³ = 12,7437, σm,z = 0,766999 / 170,67 cm³
    // = 4,4941 N/mm², fm,d = 24 · 0,9 / 1,3 = 16,6154:
    // η = (12,7437 + 0,7 · 4,4941) / 16,6154 = 0,9563.
    Model written;
    test::singleSpanC24Position(written);
    written.in.RoofingLoad = 25;
    written.in.InfluenceWidth = 4;
    const QByteArray bytes = dataFileBytes(written);

    Model m;
    setNewPosition(m);
    QString problem;
    ASSERT_TRUE(readDataBytes(bytes, m, &problem)) << problem.toStdString();
    EXPECT_EQ(m.in.RoofingLoad, 25);
    EXPECT_EQ(m.in.InfluenceWidth, 4);
    test::buildLoadsOfPosition(m);
    PurlinStages s;
    ASSERT_EQ(runCalculation(m, s).stop, RunStop::None);
    EXPECT_NEAR(m.comb.GoverningMy, 4.349867, 5e-6);
    EXPECT_NEAR(m.comb.GoverningMz, 0.766999, 5e-6);
    EXPECT_FLOAT_EQ(m.comb.GoverningKmod, 0.9f);
    EXPECT_NEAR(m.res.EtaBending, 0.9563, 5e-5);
    EXPECT_EQ(dataFileBytes(m), bytes);
}

// A run without stiffness is the solver's to refuse; a negative length or
// section, which would be solved as it stands, is refused before it.
TEST(DesignChain, ARunThatCannotBeMadeIsRefused)
{
    const struct {
        const char* what;
        void (*set)(Position&);
        RunStop stop;
    } cases[] = {
        {"no span", [](Position& p) { p.SpanCount = 0; }, RunStop::Unstable},
        {"span 0", [](Position& p) { p.SpanLength(1) = 0; }, RunStop::Unstable},
        {"b 0", [](Position& p) { p.SectionWidth = 0; }, RunStop::Unstable},
        {"h 0", [](Position& p) { p.SectionHeight = 0; }, RunStop::Unstable},
        {"E 0", [](Position& p) { p.E0Mean = 0; }, RunStop::Unstable},
        {"span -4", [](Position& p) { p.SpanLength(1) = -4; }, RunStop::NotPossible},
        {"b -8", [](Position& p) { p.SectionWidth = -8; }, RunStop::NotPossible},
        {"h -16", [](Position& p) { p.SectionHeight = -16; }, RunStop::NotPossible},
    };
    for (const auto& c : cases) {
        Model m;
        test::singleSpanC24Position(m);
        c.set(m.in);
        test::buildLoadsOfPosition(m);
        PurlinStages s;
        const RunOutcome out = runCalculation(m, s);
        EXPECT_EQ(out.stop, c.stop) << c.what;
        EXPECT_EQ(out.unstable, c.stop == RunStop::Unstable) << c.what;
        EXPECT_FALSE(m.AnalysisValid) << c.what;
    }
}

// At the high eaves of a monopitch roof only an edge purlin flag of -1 drops
// the two snow overhang components; with any other number they stay
// cos² α · Se and cos α · sin α · Se, both above 0 for a pitch of 30°.
TEST(RoofLoads, SnowOverhangAtTheHighEavesDroppedOnlyAtMinusOne)
{
    for (const Int16 flag : {Int16(-1), Int16(1), Int16(2), Int16(0)}) {
        SCOPED_TRACE(flag);
        Model m;
        m.in.RoofPitch = 30;
        m.in.RoofForm = 3;
        m.in.HighEaves = 1;
        m.in.EdgePurlin = flag;
        m.in.SnowLoadSk = 0.85f;
        computeRoofLoads(m);
        EXPECT_EQ(m.roofLoads.SnowLoadComponents[4] > 0, flag != -1);
        EXPECT_EQ(m.roofLoads.SnowLoadComponents[5] > 0, flag != -1);
    }
}
