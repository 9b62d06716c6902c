#include "programs/steelbeam/analysis/beam_analysis.h"
#include "programs/steelbeam/design/steel_design.h"

#include "ipe200_beam.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace steelbeam;

namespace {

const common::ProfileTable& shippedTables()
{
    static const common::ProfileTable t = LoadProfileTables(QStringLiteral(BRAMIL_SOURCE_DATA_DIR "/profiles"));
    return t;
}

int rowOf(int series, const char* name)
{
    const auto& t = shippedTables();
    for (int r = 1; r <= t.count(series); ++r)
        if (t.value(series, 1, r).str() == QLatin1String(name))
            return r;
    return 0;
}

// One 5 m span of IPE 200, S235, γM 1.1, g 2 and q 3 kN/m imposed with self
// weight, α*pl off, elastic method, restraint continuous.
Model ipeBeam(double g = 2, double q = 3, int left = 0, int right = 0)
{
    Model m;
    m.SpanCount = 1;
    m.SpanData(1, 0) = 1;
    m.SpanData(1, 1) = 5;
    m.SpanData(1, 2) = 1;
    m.LeftEndCondition = std::int16_t(left);
    m.RightEndCondition = std::int16_t(right);
    m.ProfileSeries = 1;
    m.SelectedProfileIndex = std::int16_t(rowOf(1, "IPE 200"));
    ComputeSectionValues(m.Section, SectionInput{shippedTables(), 1, m.SelectedProfileIndex, 240, 1.1});
    m.BeamLoadG = g;
    m.BeamLoadQ = q;
    m.BeamLoadQActionType = 1;
    m.SelfWeightOn = -1;
    m.ApplyAlphaPlStar = 0;
    m.StressMethod = 1;
    m.CompressionFlangeRestraint = 1;
    m.ZetaChoice = 4;
    m.LoadPosition = 1;
    m.SimplifiedCriticalMoment = false;
    return m;
}

void setLoads(Model& m, std::initializer_list<std::array<double, 10>> rows)
{
    m.LoadCount = std::int16_t(rows.size());
    m.LoadTable.redim(Bounds{1, std::max<int>(1, m.LoadCount)}, Bounds{1, 10});
    int r = 0;
    for (const auto& row : rows) {
        ++r;
        for (int c = 1; c <= 10; ++c)
            m.LoadTable(r, c) = row[std::size_t(c - 1)];
    }
}

void design(Model& m)
{
    m.Results.LoadCases = BuildLoadCases(m);
    ASSERT_TRUE(AnalyseBeam(m));
    DesignSteelBeam(m);
}

// Hand values of the beam: w = 28.48 cm² · 78.5 kN/m³, Md = (1.35 (g + w) +
// 1.5 q) L² / 8 = 23.44 kNm, Vd = 18.75 kN; Wy 194.3 cm³, Avz 10.72 cm²,
// Mpl,y = 220.6 cm³ · 21.82 kN/cm².
constexpr double Md = (1.35 * (2 + 28.48 / 10000 * 78.5) + 1.5 * 3) * 25 / 8;
constexpr double MplY = 220.6 * 240 / 11;

} // namespace

TEST(SteelbeamDesign, StressesOfTheIpeSpan)
{
    Model m = ipeBeam();
    design(m);
    const DesignResults& d = m.Design;
    ASSERT_TRUE(d.DesignPossible);
    EXPECT_TRUE(d.StressesPossible);
    EXPECT_NEAR(d.DesignYieldStrength, 21.82, 0.005);
    EXPECT_NEAR(d.DesignShearStrength, 12.60, 0.005);
    EXPECT_NEAR(Md, 23.44, 0.005);
    EXPECT_NEAR(d.MaxAbsNormalStress, 12.06, 0.005);
    EXPECT_NEAR(d.MaxCompressiveStress, -12.06, 0.005);
    EXPECT_NEAR(d.MaxTensileStressX, 2.5, 1e-9);
    EXPECT_NEAR(d.BeamMaxShearStress, 1.749, 0.001);
    EXPECT_NEAR(d.StressUtilizationMax, 0.553, 0.0005);
    EXPECT_NEAR(d.StressUtilizationMaxX, 2.5, 1e-9);
    // Place 1 of the span: its left support, where the shear governs.
    EXPECT_NEAR(d.StressSummaryTable(6, 1, 3), 0.139, 0.0005);
    EXPECT_EQ(d.StressSummaryTable(7, 1, 3), 1000000);
    EXPECT_NEAR(d.StressSummaryTable(5, 3, 3), 0.553, 0.0005);
    // b/t at σ' = 120.65 N/mm²: 133 √(240 / (1.1 σ')), 305 √(0.43 / (1.1 σ')).
    EXPECT_NEAR(d.WebSlendernessLimit, 178.86, 0.01);
    EXPECT_NEAR(d.FlangeSlendernessLimit, 17.36, 0.01);
    EXPECT_NEAR(d.WebSlendernessRatio, 28.39 / 178.86, 0.001);
    // Continuous restraint: no buckling check.
    EXPECT_FALSE(d.LtbCheckNeeded);
    EXPECT_EQ(d.LtbMaxUtilization, 0);

    m.ApplyAlphaPlStar = -1;
    DesignSteelBeam(m);
    EXPECT_NEAR(m.Design.StressUtilizationMax, 0.553 / 1.14, 0.0005);
    EXPECT_NEAR(m.Design.StressUtilizationMax, 0.485, 0.0005);
    // With alpha*pl the section may yield in part: the limits of the
    // elastic-plastic method (DIN 18800-1 Tab. 15, S235: eps 1), web 37 / 0.5,
    // flange 11, not the elastic 178.86 and 17.36.
    EXPECT_NEAR(m.Design.WebSlendernessLimit, 74.0, 1e-9);
    EXPECT_NEAR(m.Design.FlangeSlendernessLimit, 11.0, 1e-9);
    EXPECT_NEAR(m.Design.WebSlendernessRatio, 28.39 / 74.0, 0.001);

    m.ApplyAlphaPlStar = 0;
    m.StressMethod = 2;
    DesignSteelBeam(m);
    EXPECT_TRUE(m.Design.PlasticPossible);
    EXPECT_NEAR(m.Design.PlasticCheckTable(3, 3, 3), Md * 100 / MplY, 0.001);
    EXPECT_NEAR(m.Design.PlasticCheckTable(3, 3, 3), 0.487, 0.0005);
    EXPECT_NEAR(m.Design.StressUtilizationMax, 0.487, 0.0005);
}

// The same span restrained at the supports, load on the top flange:
// λa = π √(21000 / 24), zul c = 0.5 Mpl / Md · iz,g λa / kc, Nki = π² E Iz /
// (c² γM), MKi = ζ Nki (√(T² + zp²/4) + zp/2), κM = (1 + λM^5)^-0.4.
TEST(SteelbeamDesign, LateralTorsionalBucklingOfTheIpeSpan)
{
    struct Case {
        int zeta;
        bool simplified;
        double mki, eta;
    } cases[] = {
        {4, false, 23.29, 1.069},
        {4, true, 20.81, 1.180},
        {3, false, 23.29 / 1.12 * 1.35, 0.916},
        {1, false, 23.29 / 1.12, 1.181},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zeta * 10 + c.simplified);
        Model m = ipeBeam();
        m.CompressionFlangeRestraint = 2;
        m.ZetaChoice = std::int16_t(c.zeta);
        m.SimplifiedCriticalMoment = c.simplified;
        design(m);
        const DesignResults& d = m.Design;
        ASSERT_TRUE(d.LtbCheckNeeded);
        EXPECT_TRUE(d.LtbAnyMemberRequired);
        EXPECT_EQ(d.LtbRequired(3), 1);
        EXPECT_NEAR(d.LtbCriticalMoment(3), c.mki, 0.02);
        EXPECT_NEAR(d.LtbMaxUtilization, c.eta, 0.001);
        if (c.zeta == 4 && !c.simplified) {
            EXPECT_NEAR(d.LtbZeta(3), 1.12, 1e-12);
            EXPECT_NEAR(d.LtbCorrectionFactor(3), 0.94, 1e-12);
            EXPECT_NEAR(d.ReferenceSlenderness, 92.93, 0.005);
            EXPECT_NEAR(d.LtbPermittedSpacing(3), 256.12, 0.01);
            EXPECT_NEAR(d.LtbActualSpacing(3), 500, 1e-9);
            EXPECT_NEAR(d.LtbSlenderness(3), 1.438, 0.0005);
            EXPECT_NEAR(d.LtbReductionFactor(3), 0.455, 0.0005);
            EXPECT_NEAR(d.LoadPointOffset, -10, 1e-9);
        }
    }
}

// A single hinged span takes the smallest factor of the load kinds that act;
// rows of 0 kN or of factor 0 act not, nor does a point load, uniform load
// or moment whose values stand only at the end (columns 5 and 6), which it
// does not load, nor a Q under no action (column 9 of 0), which the
// analysis loads under none. A row of factor 0 with values on span 0,6 or 1,4
// names no span, so line loads alone give 1.12.
TEST(SteelbeamDesign, ZetaOfASingleSpanFromItsLoads)
{
    struct Case {
        const char* what;
        std::initializer_list<std::array<double, 10>> rows;
        double zeta;
    } cases[] = {
        {"point load row of 0", {{1, 1, 0, 0, 0, 0, 2.5, 0, 1, 1}}, 1.12},
        {"and a moment row of 0", {{1, 1, 0, 0, 0, 0, 2.5, 0, 1, 1}, {1, 3, 0, 0, 0, 0, 1, 0, 1, 1}}, 1.12},
        {"point load of factor 0 on span 1", {{1, 1, 10, 0, 0, 0, 2.5, 0, 1, 0}}, 1.12},
        {"point load valued only at the end", {{1, 1, 0, 0, 10, 10, 2.5, 0, 1, 1}}, 1.12},
        {"point load of Q only under no action", {{1, 1, 0, 10, 0, 0, 2.5, 0, 0, 1}}, 1.12},
        {"point load of Q only under action 1", {{1, 1, 0, 10, 0, 0, 2.5, 0, 1, 1}}, 1.35},
        {"point load of G under no action", {{1, 1, 10, 0, 0, 0, 2.5, 0, 0, 1}}, 1.35},
        {"moment valued only at the end and a point load",
         {{1, 3, 0, 0, 0.1, 0.1, 1, 0, 1, 1}, {1, 1, 1, 0, 0, 0, 2.5, 0, 1, 1}}, 1.35},
        {"point load of factor 0 on span 0,6", {{0.6, 1, 1, 0, 0, 0, 2.5, 0, 1, 0}}, 1.12},
        {"point load of factor 0 on span 1,4", {{1.4, 1, 1, 0, 0, 0, 2.5, 0, 1, 0}}, 1.12},
        {"moment of factor 0 on span 1,4 and a point load", {{1.4, 3, 0.1, 0, 0, 0, 1, 0, 1, 0}, {1, 1, 1, 0, 0, 0, 2.5, 0, 1, 1}}, 1.35},
        // Line and point loads: 1.35; line loads and a moment: 1.12; all
        // three kinds: the smallest, 1.0.
        {"real point load", {{1, 1, 1, 0, 0, 0, 2.5, 0, 1, 1}}, 1.35},
        {"moment", {{1, 3, 0.1, 0, 0, 0, 1, 0, 1, 1}}, 1.12},
        {"point load and moment", {{1, 1, 1, 0, 0, 0, 2.5, 0, 1, 1}, {1, 3, 0.1, 0, 0, 0, 1, 0, 1, 1}}, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model m = ipeBeam();
        m.CompressionFlangeRestraint = 2;
        setLoads(m, c.rows);
        design(m);
        EXPECT_NEAR(m.Design.LtbZeta(3), c.zeta, 1e-12);
        EXPECT_GT(m.Design.LtbMaxUtilization, 0.9);
    }
    // Point loads alone: 1.35 and kc 0.86.
    Model m = ipeBeam(0, 0);
    m.CompressionFlangeRestraint = 2;
    setLoads(m, {{1, 1, 5, 5, 0, 0, 2.5, 0, 1, 1}});
    design(m);
    EXPECT_NEAR(m.Design.LtbZeta(3), 1.35, 1e-12);
    EXPECT_NEAR(m.Design.LtbCorrectionFactor(3), 0.86, 1e-12);
    // Without line loads, a moment alone gives 1.0 and kc 0.86; a uniform
    // load valued only at the end loads nothing and leaves them, while a
    // trapezoid or partial trapezoid valued only at the end is a line load:
    // 1.12 and kc 0.94. A partial trapezoid of length 0 or below loads
    // nothing whatever its values; a trapezoid covers the span whatever
    // its length.
    const struct {
        const char* what;
        double kind, start, length;
        double zeta, kc;
    } withMoment[] = {{"uniform", 2, 0, 2, 1.0, 0.86},
                      {"trapezoid", 4, 0, 2, 1.12, 0.94},
                      {"partial trapezoid", 5, 0, 2, 1.12, 0.94},
                      {"partial trapezoid of length 0", 5, 5, 0, 1.0, 0.86},
                      {"partial trapezoid of length -1", 5, 5, -1, 1.0, 0.86},
                      {"trapezoid of length 0", 4, 5, 0, 1.12, 0.94}};
    for (const auto& c : withMoment) {
        SCOPED_TRACE(c.what);
        Model mm = ipeBeam(0, 0);
        mm.CompressionFlangeRestraint = 2;
        setLoads(mm, {{1, c.kind, c.start, c.start, 5, 5, 1, c.length, 1, 1}, {1, 3, 10, 0, 0, 0, 1, 0, 1, 1}});
        design(mm);
        EXPECT_NEAR(mm.Design.LtbZeta(3), c.zeta, 1e-12);
        EXPECT_NEAR(mm.Design.LtbCorrectionFactor(3), c.kc, 1e-12);
    }
    // Point loads and a moment without line loads: 1.35.
    Model pm = ipeBeam(0, 0);
    pm.CompressionFlangeRestraint = 2;
    setLoads(pm, {{1, 1, 5, 5, 0, 0, 2.5, 0, 1, 1}, {1, 3, 0.1, 0, 0, 0, 1, 0, 1, 1}});
    design(pm);
    EXPECT_NEAR(pm.Design.LtbZeta(3), 1.35, 1e-12);
}

// Clamped at both ends under q alone: A = B = -qd L²/12, C = qd L²/8 above
// the chord, ζ 2.576. The check takes the largest value of the maximum line,
// the field moment qd L²/24 = 6.25 kNm with the top flange compressed, so a
// load on top keeps zp = -h/2. zul c = 0.5 Mpl / (M·100) · iz,g λa / kc =
// 0.5 · 4813.5 / 625 · 2.52 · 92.93 / 0.94 = 959 cm (iz,g of the flange with
// its fillets and a fifth of the web) > 500 cm: no check required.
TEST(SteelbeamDesign, ClampedSpanTakesItsFieldMoment)
{
    Model m = ipeBeam(0, 4, 1, 1);
    m.SelfWeightOn = 0;
    m.CompressionFlangeRestraint = 2;
    design(m);
    const DesignResults& d = m.Design;
    const double qd = 1.5 * 4;
    EXPECT_NEAR(d.ZetaEndMomentLeft, -qd * 25 / 12, 0.01);
    EXPECT_NEAR(d.ZetaEndMomentRight, -qd * 25 / 12, 0.01);
    EXPECT_NEAR(d.ZetaFieldMoment, qd * 25 / 8, 0.02);
    EXPECT_NEAR(d.LtbZeta(3), 2.576, 0.001);
    EXPECT_NEAR(d.LtbSpanMoment(1), qd * 25 / 24, 0.01);
    EXPECT_NEAR(d.LoadPointOffset, -10, 1e-9);
    EXPECT_NEAR(d.LtbPermittedSpacing(3), 959, 5);
    EXPECT_EQ(d.LtbRequired(3), 0);
}

// 5 + 4 m of IPE 240 with a 1.5 m cantilever on the right, g 5 and q 10 kN/m
// (imposed, per span and cantilever), no self weight, restrained at the
// supports, ζ automatic, exact MKi. Span 1 by Clapeyron: the maximum line
// peaks at 50.16 kNm (x = 2.15 m, q on span 1 and the cantilever); the
// hogging -55.41 kNm over the support is no value of that line. Its
// combination has A = 0, B = -38.32, C = 50.16 + 16.46 = 66.62 kNm; ζ of
// that line by an independent shooting solution of φ'' + λ² m² φ = 0: 1.183.
// Nki = π² · 21000 · 283.6 / (500² · 1.1) = 213.74 kN, T² = (37390 + 0.039 ·
// 500² · 12.88) / 283.6 = 574.65 cm², Mpl = 366.6 · 24 / 1.1 = 79.99 kNm,
// κM = (1 + λM^5)^-0.4:
//   oben  zp = -12: MKi = 1.183 · 213.74 · (√610.65 - 6) / 100 = 47.30, η = 1.166
//   Mitte zp = 0:   MKi = 60.59, η = 0.973
//   unten zp = +12: MKi = 77.63, η = 0.840
TEST(SteelbeamDesign, ContinuousSpanTakesTheFieldMomentAndTheLoadOnTop)
{
    struct Case {
        int position;
        double zp, mki, eta;
    } cases[] = {{1, -12, 47.30, 1.166}, {2, 0, 60.59, 0.973}, {3, 12, 77.63, 0.840}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        Model m = ipeBeam(5, 10, 0, 2);
        m.SpanCount = 2;
        m.SpanData(2, 0) = 1;
        m.SpanData(2, 1) = 4;
        m.SpanData(2, 2) = 1;
        m.RightCantileverLength = 1.5;
        m.SelectedProfileIndex = std::int16_t(rowOf(1, "IPE 240"));
        ComputeSectionValues(m.Section, SectionInput{shippedTables(), 1, m.SelectedProfileIndex, 240, 1.1});
        m.SelfWeightOn = 0;
        m.CompressionFlangeRestraint = 2;
        m.LoadPosition = std::int16_t(c.position);
        design(m);
        const DesignResults& d = m.Design;
        EXPECT_NEAR(d.LtbSpanMoment(1), 50.16, 0.01);
        EXPECT_NEAR(d.LtbZeta(3), 1.183, 0.002);
        ASSERT_EQ(d.LtbRequired(3), 1);
        EXPECT_NEAR(d.LtbCriticalMoment(3), c.mki, 0.005 * c.mki);
        EXPECT_NEAR(d.LtbUtilization(3), c.eta, 0.006 * c.eta);
        EXPECT_EQ(d.LtbUtilization(3) > 1, c.eta > 1);
    }
}

// ζ of the moment distribution against published factors: constant 1.00,
// triangle 1.77, ψ = 0.5 1.31, ψ = -1 2.55 (1.77 - 0.77ψ = 2.54), fixed-end
// moments of a uniform load 2.58, a parabola 1.13.
TEST(SteelbeamDesign, ZetaFromTheMomentDistribution)
{
    struct Case {
        double a, b, c, zeta;
    } cases[] = {
        {10, 10, 0, 1.000},   {0, -10, 0, 1.771}, {-20, -10, 0, 1.312}, {10, -10, 0, 2.555},
        {-1, -1, 1.5, 2.576}, {0, 0, 10, 1.127},  {0, 0, 0, 1.0},       {0.004, 10, 0, 1.771},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a * 1000 + c.b * 10 + c.c);
        EXPECT_NEAR(ZetaForMoments(c.a, c.b, c.c), c.zeta, 1e-9);
    }
}

// A 5 m span whose permanent design moment is −10 (1 − ξ) + 6 ξ + 80 ξ (1 − ξ)
// [kNm] (a clamped end and a lifted cantilever), mirrored in the second case:
// M* = 18,8 at ξ 0,6 (0,4), D = 16·0,6 = 9,6 (−6,4), the chord there A + D =
// −0,4, so C = 18,8 + 0,4 = 19,2 in both (was M* − D: 9,2 and 25,2). ζ of
// the fitted line by an independent shooting solution of φ'' + λ² m² φ = 0:
// 1,163 for both (C 9,2 gave 1,406).
TEST(SteelbeamDesign, FieldMomentIsMeasuredFromTheChordWhateverTheEndSigns)
{
    struct Case {
        double a, b, xi;
    } cases[] = {{-10, 6, 0.6}, {6, -10, 0.4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a);
        Model m;
        m.SpanCount = 1;
        m.SpanData(1, 1) = 5;
        AnalysisResults& r = m.Results;
        r.LoadCaseCount = 1;
        r.SpanMoments.redim(Bounds{0, PointCount}, Bounds{1, 1}, Bounds{1, 1});
        r.PointX.redim(Bounds{0, PointCount}, Bounds{1, 1});
        for (int p = 0; p <= PointCount; ++p) {
            const double xi = double(p) / PointCount;
            r.PointX(p, 1) = 5 * xi;
            r.SpanMoments(p, 1, 1) = (c.a * (1 - xi) + c.b * xi + 80 * xi * (1 - xi)) / 1.35;
        }
        const int pStar = int(std::lround(c.xi * PointCount));
        r.SpanMaxDesignMoment.redim(Bounds{1, 1});
        r.SpanMaxDesignMomentX.redim(Bounds{1, 1});
        r.SpanMaxDesignMoment(1) = 18.8;
        r.SpanMaxDesignMomentX(1) = r.PointX(pStar, 1);
        ComputeSpanEndMoments(m, 1);
        EXPECT_NEAR(m.Design.ZetaEndMomentLeft, c.a, 1e-4);
        EXPECT_NEAR(m.Design.ZetaEndMomentRight, c.b, 1e-4);
        EXPECT_NEAR(m.Design.ZetaFieldMoment, 19.2, 1e-4);
        EXPECT_NEAR(ZetaForMoments(c.a, c.b, m.Design.ZetaFieldMoment), 1.163, 0.002);
    }
}

TEST(SteelbeamDesign, InteractionAndElasticRules)
{
    struct Plastic {
        double rM, rV;
        bool z;
        double eta;
    } plastic[] = {
        {0.7, 0.33, false, 0.7},
        {0.8, 0.5, false, 0.889},
        {0.8, 0.5, true, 0.965},
        {0.7, 0.25, true, 0.7},
        {0.9, 0.9, false, 1.125},
        // Past rV 0.9 the larger ratio: 0.88 * 0.4 + 0.37 * 0.95 = 0.7035 < 0.95.
        {0.4, 0.95, false, 0.95},
        {0.2, 1.2, false, 1.2},
        {1.1, 0.95, false, 0.968 + 0.3515},
        // 0.95 * 0.1 + 0.82 * 0.92² = 0.789 < 0.92.
        {0.1, 0.92, true, 0.92},
        // Just past 0.9 the formula stays: 0.836 + 0.3367 = 1.1727, not 0.95;
        // just below 0.9 the same rM gives 0.836 + 0.333 = 1.169.
        {0.95, 0.91, false, 1.1727},
        {0.95, 0.9, false, 1.169},
        {0.9, 0.91, false, 0.792 + 0.3367},
        // Turned: 0.95 * 0.4 + 0.82 * 0.95² = 0.38 + 0.74005.
        {0.4, 0.95, true, 1.12005},
    };
    for (const Plastic& p : plastic) {
        SCOPED_TRACE(p.rM * 100 + p.rV);
        EXPECT_NEAR(PlasticInteraction(p.rM, p.rV, p.z), p.eta, 1e-9);
    }
    struct Elastic {
        double es, et, sv;
        bool local;
        double eta, etaV;
    } elastic[] = {
        {0.6, 0.6, 0.9, false, 0.9, 0.9},
        {0.6, 0.5, 0.9, false, 0.6, 1000000},
        {0.8, 0.6, 0.99, true, 0.9, 0.9},
        {0.81, 0.6, 0.99, true, 0.99, 0.99},
    };
    for (const Elastic& e : elastic) {
        SCOPED_TRACE(e.es * 100 + e.et);
        const ElasticUtilization u = ElasticCheck(e.es, e.et, e.sv, e.local);
        EXPECT_NEAR(u.eta, e.eta, 1e-9);
        EXPECT_NEAR(u.etaV, e.etaV, 1e-9);
    }
}

// σ' = 218.18 N/mm², γM 1.1 (so γM σ' = 240); S355 fy,k 360. Hollow walls
// after DIN 18800-1 Tab. 12 (ψ = 1) and Tab. 15.
TEST(SteelbeamDesign, WidthToThicknessLimits)
{
    struct Case {
        int series, method;
        double fyk;
        bool rotated;
        double web, flange;
    } cases[] = {
        {1, 1, 240, false, 133.0, 12.91},  {1, 1, 240, true, 133.0, 14.86},  {1, 2, 360, false, 60.42, 8.98},
        {17, 1, 240, false, 133.0, 37.80}, {19, 1, 240, true, 37.80, 133.0}, {17, 2, 360, false, 60.42, 30.21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.series * 100 + c.method * 10 + c.rotated);
        Model m;
        m.ProfileSeries = std::int16_t(c.series);
        m.StressMethod = std::int16_t(c.method);
        m.YieldStrength = c.fyk;
        m.PartialFactorSteel = 1.1;
        m.ProfileRotated = c.rotated ? -1 : 0;
        m.Section.WebSlenderness = m.Section.FlangeSlenderness = 46.0;
        m.Design.MaxAbsNormalStress = 21.818181818;
        CheckWidthToThickness(m);
        EXPECT_NEAR(m.Design.WebSlendernessLimit, c.web, 0.005);
        EXPECT_NEAR(m.Design.FlangeSlendernessLimit, c.flange, 0.005);
        EXPECT_NEAR(m.Design.FlangeSlendernessRatio, 46.0 / c.flange, 0.001);
    }
    // SHS 200 × 4: c/t 46 against 37.8 and 30.21.
    Model m;
    m.ProfileSeries = 17;
    m.Section.WebSlenderness = m.Section.FlangeSlenderness = 46.0;
    m.Design.MaxAbsNormalStress = 21.818181818;
    CheckWidthToThickness(m);
    EXPECT_NEAR(m.Design.FlangeSlendernessRatio, 1.22, 0.005);
    // Without bending there is nothing to compare: limits and ratios 0.
    m.Design.MaxAbsNormalStress = 0;
    CheckWidthToThickness(m);
    EXPECT_EQ(m.Design.FlangeSlendernessLimit, 0);
    EXPECT_EQ(m.Design.FlangeSlendernessRatio, 0);
    EXPECT_EQ(m.Design.WebSlendernessRatio, 0);
}

// The elastic-plastic limits need fy,k alone, also without bending: an I
// section of S355 takes 74 sqrt(240/360) = 60.42 for the web and
// 11 sqrt(240/360) = 8.98 for the flange.
TEST(SteelbeamDesign, ElasticPlasticLimitsWithoutBending)
{
    Model m;
    m.ProfileSeries = 1;
    m.StressMethod = 2;
    m.YieldStrength = 360;
    m.PartialFactorSteel = 1.1;
    m.Section.WebSlenderness = 30;
    m.Section.FlangeSlenderness = 6;
    m.Design.MaxAbsNormalStress = 0;
    CheckWidthToThickness(m);
    EXPECT_NEAR(m.Design.WebSlendernessLimit, 74 * std::sqrt(240.0 / 360), 1e-9);
    EXPECT_NEAR(m.Design.WebSlendernessLimit, 60.42, 0.005);
    EXPECT_NEAR(m.Design.FlangeSlendernessLimit, 8.98, 0.005);
    EXPECT_NEAR(m.Design.WebSlendernessRatio, 30 / 60.4207, 1e-4);
    EXPECT_NEAR(m.Design.FlangeSlendernessRatio, 6 / 8.98146, 1e-4);
}

// gamma = C / B is limited to 2000 upwards only: 5000 gives what 2000 gives,
// -5000 does not give what -2000 gives.
TEST(SteelbeamDesign, GammaIsLimitedOnlyUpwards)
{
    EXPECT_EQ(ZetaForMoments(0, 0.01, 50), ZetaForMoments(0, 0.01, 20));
    EXPECT_NE(ZetaForMoments(0, 0.01, -50), ZetaForMoments(0, 0.01, -20));
}

TEST(SteelbeamDesign, CantileverCoefficientIsTheNearestEntry)
{
    EXPECT_EQ(CantileverBucklingCoefficient(0.305, 2), 42);
    EXPECT_EQ(CantileverBucklingCoefficient(0.31, 2), 42);
    EXPECT_NEAR(CantileverBucklingCoefficient(0.305, 3), 79.625, 1e-9);
    EXPECT_EQ(CantileverBucklingCoefficient(0.305, 1), 12.83);
    EXPECT_NEAR(CantileverBucklingCoefficient(0.5, 2), 50, 1e-9);
    EXPECT_EQ(CantileverBucklingCoefficient(0.36, 2), 44);
}

// Left cantilever of 2 m under g: vorh c = 2 l, always checked; k 12.83 at
// the top: qKi = k √(E Iz G It) / L³, MKi = qKi L² / (2 γM).
TEST(SteelbeamDesign, CantileverBuckling)
{
    Model m = ipeBeam(2, 0, 2, 0);
    m.LeftCantileverLength = 2;
    m.CompressionFlangeRestraint = 2;
    design(m);
    const DesignResults& d = m.Design;
    EXPECT_EQ(d.LtbRequired(1), 1);
    EXPECT_EQ(d.LtbRequired(2), 0);
    EXPECT_NEAR(d.LtbActualSpacing(1), 400, 1e-9);
    const double qki = 12.83 * std::sqrt(21000 * 142.37 * 8100 * 6.98) / 40000 / 2;
    EXPECT_NEAR(d.LtbCriticalMoment(1), qki * 4 / 2.2, 0.05);
    EXPECT_TRUE(d.LtbAnyMemberRequired);
}

// A check that cannot be made is no pass: no area runs no design, missing
// plastic values stop the plastic and buckling checks, a tapered row past
// the table the buckling check; an earlier check leaves nothing behind.
TEST(SteelbeamDesign, ChecksThatCannotBeMade)
{
    Model m = ipeBeam();
    m.CompressionFlangeRestraint = 2;
    design(m);
    ASSERT_TRUE(m.Design.LtbAnyMemberRequired);

    m.ProfileSeries = 14; // channels: no buckling check here
    DesignSteelBeam(m);
    EXPECT_FALSE(m.Design.LtbAnyMemberRequired);
    EXPECT_EQ(m.Design.LtbMaxUtilization, 0);
    EXPECT_EQ(m.Design.WebSlendernessRatio, 0);

    m.ProfileSeries = OwnProfileSeries;
    m.Section.ProfileKind = 1;
    m.Section.PlasticMomentY = 0;
    m.StressMethod = 2;
    DesignSteelBeam(m);
    EXPECT_TRUE(m.Design.DesignPossible);
    EXPECT_FALSE(m.Design.PlasticPossible);
    EXPECT_FALSE(m.Design.LtbPossible);
    EXPECT_TRUE(m.Design.LtbAnyMemberRequired); // applies, and cannot be made
    EXPECT_EQ(m.Design.StressUtilizationMax, 0);

    // An own row without a modulus: no bending stress on that side, no
    // equivalent stress and no elastic check; the shear stress still stands,
    // Vd / Avz = 18.75 / 10.72 = 1.749 kN/cm².
    m.Section.PlasticMomentY = MplY;
    m.Section.SectionWyo = 0;
    m.StressMethod = 1;
    DesignSteelBeam(m);
    EXPECT_FALSE(m.Design.StressesPossible);
    EXPECT_EQ(m.Design.StressUtilizationMax, 0);
    EXPECT_EQ(m.Design.FlangeSlendernessRatio, 0);
    EXPECT_EQ(m.Design.MaxCompressiveStress, 0);
    EXPECT_NEAR(m.Design.MaxTensileStress, Md * 100 / 194.3, 0.05);
    EXPECT_NEAR(m.Design.BeamMaxShearStress, 18.75 / 10.72, 0.005);
    EXPECT_EQ(m.Design.MaxEquivalentStress, 0);
    // ητ needs the shear area alone: 1.749 / 12.60 = 0.139 at the left support.
    EXPECT_NEAR(m.Design.StressSummaryTable(6, 1, 3), 0.139, 0.0005);
    EXPECT_EQ(m.Design.StressSummaryTable(5, 1, 3), 0);

    // Without a shear area the bending stresses stand, Md / Wy = 2344 / 194.3
    // = 12.06 kN/cm² on both sides; no shear, no equivalent stress, no check.
    m.Section.SectionWyo = m.Section.SectionWyu;
    m.Section.ShearAreaVz = 0;
    DesignSteelBeam(m);
    EXPECT_FALSE(m.Design.StressesPossible);
    EXPECT_EQ(m.Design.StressUtilizationMax, 0);
    EXPECT_NEAR(m.Design.MaxCompressiveStress, -Md * 100 / 194.3, 0.05);
    EXPECT_NEAR(m.Design.MaxAbsNormalStress, Md * 100 / 194.3, 0.05);
    EXPECT_EQ(m.Design.BeamMaxShearStress, 0);
    EXPECT_EQ(m.Design.MaxEquivalentStress, 0);

    // An I 550 as row 21 of the tapered series, after the IPE 200: its own
    // Mpl,y = 4335.08 cm³ · 240 / 11 = 94583.6 kNcm carries the plastic check,
    // the IPE's izg, It and Iw would carry the buckling check.
    // Md = (1.35 (2 + 213 / 10000 · 78.5) + 1.5 · 3) · 5² / 8 = 29.554 kNm,
    // rM = 2955.4 / 94583.6 = 0.03125; Vd = 23.64 kN, rV = 0.019 < 0.33.
    Model t = ipeBeam();
    t.CompressionFlangeRestraint = 2;
    t.StressMethod = 2;
    t.ProfileSeries = TaperedISeries;
    t.SelectedProfileIndex = TaperedIRows + 1;
    common::ProfileTable longer;
    longer.setCount(TaperedISeries, TaperedIRows + 1);
    const double i550[] = {550, 200, 19, 30, 19, 0, 0, 213, 99260, 3461};
    for (int c = 2; c <= 11; ++c)
        longer.setValue(TaperedISeries, c, TaperedIRows + 1, common::Cell(i550[c - 2]));
    ComputeSectionValues(t.Section, SectionInput{longer, TaperedISeries, TaperedIRows + 1, 240, 1.1});
    design(t);
    EXPECT_TRUE(t.Design.PlasticPossible);
    EXPECT_NEAR(t.Design.PlasticCheckTable(1, 3, 3), 29.554, 0.001);
    EXPECT_NEAR(t.Design.PlasticCheckTable(3, 3, 3), 0.03125, 0.00001);
    EXPECT_NEAR(t.Design.StressUtilizationMax, 0.03125, 0.00001);
    EXPECT_FALSE(t.Design.LtbPossible);
    EXPECT_EQ(t.Design.LtbMaxUtilization, 0);

    Model n = ipeBeam();
    n.Results.LoadCases = BuildLoadCases(n);
    ASSERT_TRUE(AnalyseBeam(n));
    n.Section.SectionArea = 0;
    DesignSteelBeam(n);
    EXPECT_FALSE(n.Design.DesignPossible);
    EXPECT_EQ(n.Design.StressUtilizationMax, 0);
    EXPECT_NE(QString::fromUtf8(CheckNotPossibleText), QString());
}

// The buckling check needs Mpl,y but no shear resistance: an own I row
// without Vpl,z gets the IPE span's check (ζ 1.12, MKi 23.29 kNm, η 1.069,
// worked by hand in LateralTorsionalBucklingOfTheIpeSpan).
TEST(SteelbeamDesign, BucklingCheckWithoutShearResistance)
{
    Model m = ipeBeam();
    m.CompressionFlangeRestraint = 2;
    m.ProfileSeries = OwnProfileSeries;
    m.Section.ProfileKind = 1;
    m.Section.PlasticShearZ = 0;
    design(m);
    EXPECT_TRUE(m.Design.LtbPossible);
    EXPECT_TRUE(m.Design.LtbAnyMemberRequired);
    EXPECT_NEAR(m.Design.LtbCriticalMoment(3), 23.29, 0.02);
    EXPECT_NEAR(m.Design.LtbMaxUtilization, 1.069, 0.001);
}

// Without It the cantilever's qKi = k √(E Iz G It) / L³ is 0: that member
// alone goes unchecked, the span keeps its check. By hand, Md = (1.35 · 2 +
// 1.5 · 3) · 5² / 8 = 22.5 kNm; zul c = 0.5 · 4813.09 / 2250 · 2.52 · 92.93 =
// 250.48 cm < 500; Nki = π² · 21000 · 142.4 / (500² · 1.1) = 107.32 kN, zp 0,
// MKi = 107.32 · √(90000 / 142.4) / 100 = 26.98 kNm, λM = √(48.131 / 26.98) =
// 1.3356, κM = (1 + 1.3356^5)^-0.4 = 0.5151, η = 22.5 / (0.5151 · 48.131) =
// 0.9075. With Iz 0 as well no member can be checked: no check at all.
TEST(SteelbeamDesign, BucklingMemberWithoutCriticalMomentGoesUnchecked)
{
    Model m = test::ownRowWithoutTorsion();
    const DesignResults& d = m.Design;
    EXPECT_TRUE(d.LtbPossible);
    EXPECT_TRUE(d.LtbAnyMemberRequired);
    ASSERT_EQ(d.LtbRequired(3), 1);
    EXPECT_FALSE(d.ltbUnchecked(3));
    EXPECT_NEAR(d.LtbPermittedSpacing(3), 250.48, 0.01);
    EXPECT_NEAR(d.LtbCriticalMoment(3), 26.98, 0.005);
    EXPECT_NEAR(d.LtbSlenderness(3), 1.3356, 0.0001);
    EXPECT_NEAR(d.LtbReductionFactor(3), 0.5151, 0.0001);
    EXPECT_NEAR(d.LtbUtilization(3), 0.9075, 0.0001);
    EXPECT_NEAR(d.LtbMaxUtilization, 0.9075, 0.0001);
    EXPECT_EQ(d.LtbRequired(1), 1);
    EXPECT_TRUE(d.ltbUnchecked(1));
    EXPECT_EQ(d.LtbCriticalMoment(1), 0);
    EXPECT_EQ(d.LtbUtilization(1), 0);
    EXPECT_FALSE(d.ltbUnchecked(2));
    EXPECT_EQ(UncheckedBucklingMembersText(m), QStringLiteral("Nachweis nicht möglich: Kragarm links"));

    m.Section.SectionIz = 0;
    DesignSteelBeam(m);
    EXPECT_TRUE(m.Design.ltbUnchecked(1));
    EXPECT_TRUE(m.Design.ltbUnchecked(3));
    EXPECT_FALSE(m.Design.LtbPossible);
    EXPECT_TRUE(m.Design.LtbValuesPossible);
    EXPECT_EQ(m.Design.LtbMaxUtilization, 0);
    EXPECT_EQ(UncheckedBucklingMembersText(m), QStringLiteral("Nachweis nicht möglich: Feld 1, Kragarm links"));
}

// A row is classed on the span the analysis puts it on, its number rounded
// half to even: a point load on "1,6" of a single span acts on no span, so
// the span under its line loads alone keeps ζ 1.12 and kc 0.94; a point load
// on "1,3" or "0,6" is span 1's, and alone there gives the point load's
// 1.35 and 0.86.
TEST(SteelbeamDesign, ZetaClassesARowOnItsRoundedSpan)
{
    const struct {
        double span, g, q;
        double zeta, kc;
    } cases[] = {{1.6, 2, 3, 1.12, 0.94}, {1, 0, 0, 1.35, 0.86}, {1.3, 0, 0, 1.35, 0.86}, {0.6, 0, 0, 1.35, 0.86}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.span);
        Model m = ipeBeam(c.g, c.q);
        m.CompressionFlangeRestraint = 2;
        setLoads(m, {{c.span, 1, 5, 5, 0, 0, 2.5, 0, 1, 1}});
        design(m);
        EXPECT_NEAR(m.Design.LtbZeta(3), c.zeta, 1e-12);
        EXPECT_NEAR(m.Design.LtbCorrectionFactor(3), c.kc, 1e-12);
        if (c.g != 0)
            EXPECT_NEAR(m.Design.LtbMaxUtilization, 1.069, 0.001);
    }
}

// The point load of G 5 / Q 5 at mid span on "1" or "1,3", restrained every
// 3,75 m: Md = (1.35 · 5 + 1.5 · 5) · 5 / 4 + 1.35 · 28.48 / 10000 · 78.5 ·
// 5² / 8 = 18.756 kNm, zul c = 0.5 Mpl / (100 Md) · iz,g λa / kc = 0.5 ·
// 4813.5 / 1875.6 · 2.52 · 92.93 / 0.86 = 349 cm < 375 cm: the check is
// required either way.
TEST(SteelbeamDesign, APointLoadOnAFractionalSpanKeepsItsBucklingCheck)
{
    for (double span : {1.0, 1.3}) {
        SCOPED_TRACE(span);
        Model m = ipeBeam(0, 0);
        m.CompressionFlangeRestraint = 3;
        m.RestraintSpacing = 3.75;
        setLoads(m, {{span, 1, 5, 5, 0, 0, 2.5, 0, 1, 1}});
        design(m);
        const DesignResults& d = m.Design;
        EXPECT_NEAR(d.LtbPermittedSpacing(3), 0.5 * 4813.5 / 1875.6 * 2.52 * 92.93 / 0.86, 1.5);
        EXPECT_NEAR(d.LtbActualSpacing(3), 375, 1e-9);
        EXPECT_EQ(d.LtbRequired(3), 1);
        EXPECT_TRUE(d.LtbAnyMemberRequired);
        EXPECT_GT(d.LtbMaxUtilization, 0);
    }
}

// The plastic check of a profile turned by 90° takes Mpl,z and Vpl,y only:
// an own row without the y values still gets its check. 5 m, g 2 plus
// A / 10000 · 78.5 self weight, q 3: Md = (1.35 g + 1.5 · 3) · 5² / 8 at mid
// span, where V = 0, so η = rM = 100 Md / Mpl; at the support rV = Vd / Vpl
// stays below 0.25 (0.33 unturned).
TEST(SteelbeamDesign, PlasticCheckOfATurnedProfileTakesTheZValues)
{
    const struct {
        const char* what;
        bool rotated;
        double mplY, vplZ, mplZ, vplY;
        bool possible;
        double mpl;
    } cases[] = {
        {"turned, no y values", true, 0, 0, 1000, 200, true, 1000},
        {"turned, no Mpl,z", true, MplY, 300, 0, 200, false, 0},
        {"turned, no Vpl,y", true, MplY, 300, 1000, 0, false, 0},
        {"unturned, no z values", false, MplY, 300, 0, 0, true, MplY},
        {"unturned, no Mpl,y", false, 0, 300, 1000, 200, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Model m = ipeBeam();
        m.ProfileSeries = OwnProfileSeries;
        m.Section.ProfileKind = 1;
        m.StressMethod = 2;
        m.ProfileRotated = c.rotated ? -1 : 0;
        m.Section.PlasticMomentY = c.mplY;
        m.Section.PlasticShearZ = c.vplZ;
        m.Section.PlasticMomentZ = c.mplZ;
        m.Section.PlasticShearY = c.vplY;
        design(m);
        EXPECT_TRUE(m.Design.DesignPossible);
        EXPECT_EQ(m.Design.PlasticPossible, c.possible);
        if (!c.possible) {
            EXPECT_EQ(m.Design.StressUtilizationMax, 0);
            continue;
        }
        const double g = 2 + m.Section.SectionArea / 10000 * 78.5;
        const double md = (1.35 * g + 1.5 * 3) * 25 / 8;
        EXPECT_NEAR(m.Design.StressUtilizationMax, 100 * md / c.mpl, 1e-4);
        EXPECT_NEAR(m.Design.StressUtilizationMaxX, 2.5, 1e-9);
    }
}

// An own welded I takes αpl from its own moduli, the larger one: 4813.9 /
// (200 · 21.82) = 1.103, whatever SectionWy an earlier profile left.
TEST(SteelbeamDesign, OwnWeldedShapeFactorFromItsRow)
{
    Model m = ipeBeam();
    m.ProfileSeries = OwnProfileSeries;
    m.Section.ProfileKind = 1;
    m.WeldedProfile = -1;
    m.Section.SectionWyo = 200;
    m.Section.SectionWyu = 180;
    m.Section.SectionWy = 1000;
    m.Section.PlasticMomentY = 4813.93;
    m.Section.SectionWzo = m.Section.SectionWzu = 28.47;
    m.Section.PlasticMomentZ = 973.36;
    design(m);
    EXPECT_NEAR(m.Design.PlasticShapeFactorY, 4813.93 / (200 * 240.0 / 11), 1e-9);
    EXPECT_NEAR(m.Design.PlasticShapeFactorZ, 1.25, 1e-12);
}

// An own welded I whose moduli are not above 0 forms no quotient Mpl / (W ·
// fy,d); the factor then is raised to its floor of 1, as one below 1 is.
TEST(SteelbeamDesign, OwnWeldedShapeFactorWithoutModuliIsOne)
{
    const struct {
        const char* what;
        double wyo, wyu, wzo, wzu;
        double alphaY, alphaZ;
    } cases[] = {
        {"no moduli", 0, 0, 0, 0, 1, 1},
        {"moduli below 0", -200, -180, -28.47, -30, 1, 1},
        {"z moduli only", 0, 0, 28.47, 28.47, 1, 1.25}, // 973.36 / (28.47 · 21.82) = 1.567
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Model m = ipeBeam();
        m.ProfileSeries = OwnProfileSeries;
        m.Section.ProfileKind = 1;
        m.WeldedProfile = -1;
        m.Section.SectionWyo = c.wyo;
        m.Section.SectionWyu = c.wyu;
        m.Section.PlasticMomentY = 4813.93;
        m.Section.SectionWzo = c.wzo;
        m.Section.SectionWzu = c.wzu;
        m.Section.PlasticMomentZ = 973.36;
        design(m);
        EXPECT_DOUBLE_EQ(m.Design.PlasticShapeFactorY, c.alphaY);
        EXPECT_DOUBLE_EQ(m.Design.PlasticShapeFactorZ, c.alphaZ);
    }
}
