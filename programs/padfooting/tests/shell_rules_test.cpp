/*
 * Exercises the pad footing rules and the model's editing functions with GoogleTest. Plan
 * corrections and socket checks run as parameterised suites: each table row supplies an input and
 * the expected outcome, and one test body compares them. The remaining tests call the rules
 * directly for covers, groundwater, collective forces, socket weight, summary text, load deletion
 * and new-file defaults. Many functions change their arguments in place, so the tests inspect the
 * passed objects as well as the return values. The summary test also switches Qt's process-wide
 * default locale, since the expected texts use a decimal comma.
 */
#include "programs/padfooting/analysis/rules.h"

#include <QLocale>
#include <cmath>

#include <gtest/gtest.h>

using namespace padfooting;

namespace {

// One row of the plan table: the geometry before and after correction, plus the flags telling
// which boxes had to be rewritten. A value that already fits must come back with its flag false,
// as with the axis in wideColumn.
struct PlanCase {
    // Becomes the suffix of the generated test name, so gtest accepts only letters, digits and
    // underscores here, and each name must be unique within the suite.
    const char* name;
    PlanGeometry in, out;
    PlanCorrections written;
};

class PadfootingPlan : public ::testing::TestWithParam<PlanCase> {};

} // namespace

// An axis too close to an edge is moved until the column just touches it. In pastRightEdge, 195 +
// 30/2 = 210 lies beyond 200, so ax becomes 200 - 15 = 185; in nearLeftEdge, 10 - 15 is below 0,
// so ax becomes 15.
TEST_P(PadfootingPlan, EndsWithTheColumnOnTheFooting)
{
    // A copy is needed because the parameter is const and correctPlan rewrites the geometry it is
    // given.
    PlanGeometry g = GetParam().in;
    const PlanCorrections w = correctPlan(g);
    const PlanGeometry& e = GetParam().out;
    EXPECT_DOUBLE_EQ(g.bx, e.bx);
    EXPECT_DOUBLE_EQ(g.by, e.by);
    EXPECT_DOUBLE_EQ(g.bsx, e.bsx);
    EXPECT_DOUBLE_EQ(g.bsy, e.bsy);
    EXPECT_DOUBLE_EQ(g.ax, e.ax);
    EXPECT_DOUBLE_EQ(g.ay, e.ay);
    const PlanCorrections& ew = GetParam().written;
    EXPECT_EQ(w.bsx, ew.bsx);
    EXPECT_EQ(w.bsy, ew.bsy);
    EXPECT_EQ(w.ax, ew.ax);
    EXPECT_EQ(w.ay, ew.ay);
    // The data take the magnitudes.
    EXPECT_GE(std::abs(g.ax) - std::abs(g.bsx) / 2, 0);
    // The bounds are inclusive: a column may end flush with the footing, as 185 + 30/2 = 200 does
    // in pastRightEdge. Magnitudes are used because the width boxes may keep a negative sign.
    EXPECT_LE(std::abs(g.ax) + std::abs(g.bsx) / 2, std::abs(g.bx));
    EXPECT_GE(std::abs(g.ay) - std::abs(g.bsy) / 2, 0);
    EXPECT_LE(std::abs(g.ay) + std::abs(g.bsy) / 2, std::abs(g.by));
}

// PlanGeometry: bx, by, bsx, bsy, ax, ay; PlanCorrections: bsx, bsy, ax, ay
INSTANTIATE_TEST_SUITE_P(
    Cases, PadfootingPlan,
    ::testing::Values(
        // 300 on 200: the column shrinks to 190 and its axis at 100 already fits.
        PlanCase{"wideColumn", {200, 200, 300, 300, 100, 100}, {200, 200, 190, 190, 100, 100},
                 {true, true, false, false}},
        // A column as wide as the footing: narrowed to 190, its axis moved to
        // half the width entered (100), which fits (5 .. 195).
        PlanCase{"asWideAsTheFooting", {200, 200, 200, 200, 50, 50}, {200, 200, 190, 190, 100, 100},
                 {true, true, true, true}},
        // 205 on 200 at 150: narrowed to 190, axis 200 - 205/2 = 97.5 (2.5 .. 192.5).
        PlanCase{"widerAndPastTheEdge", {200, 200, 205, 205, 150, 150}, {200, 200, 190, 190, 97.5, 97.5},
                 {true, true, true, true}},
        PlanCase{"nearLeftEdge", {200, 200, 30, 30, 10, 100}, {200, 200, 30, 30, 15, 100},
                 {false, false, true, false}},
        PlanCase{"pastRightEdge", {200, 200, 30, 40, 195, 190}, {200, 200, 30, 40, 185, 180},
                 {false, false, true, true}},
        // Negative widths from a file fit by their magnitudes: no box changes.
        PlanCase{"negativeWidths", {-200, 200, -30, 30, 100, 100}, {-200, 200, -30, 30, 100, 100},
                 {false, false, false, false}},
        // A box still holding a negative axis centres a column 200 - 10 wide:
        // 190 at 95.
        PlanCase{"negativeAxis", {-200, 200, -30, 30, -100, 100}, {-200, 200, 190, 30, 95, 100},
                 {true, false, true, false}},
        // 300 on a footing entered as -200: the column box becomes 190, the
        // footing box keeps its sign.
        PlanCase{"wideColumnOnNegativeFooting", {-200, 200, 300, 30, 100, 100}, {-200, 200, 190, 30, 100, 100},
                 {true, false, false, false}},
        PlanCase{"fits", {250, 180, 40, 30, 60, 50}, {250, 180, 40, 30, 60, 50}, {false, false, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the footing size decides the result: 250/2 = 125 and 180/2 = 90, whatever axis was entered
// before.
TEST(PadfootingRules, CentreColumn)
{
    PlanGeometry g{250, 180, 30, 30, 20, 20};
    centreColumn(g);
    EXPECT_EQ(g.ax, 125);
    EXPECT_EQ(g.ay, 90);
}

TEST(PadfootingRules, CoversFitTheThickness)
{
    // Thickness h with two cover pairs, d1/d2 and d3/d4, followed by the expected return value and
    // covers. The fourth cover is a float because fitCovers modifies it in place, and a float
    // reference cannot bind to a double.
    struct Case {
        double h, d1, d2, d3;
        float d4;
        bool changed;
        double e1, e2, e3;
        float e4;
    };
    // Each pair is judged separately against h. In the first row 5 + 5 reaches 10 and is reduced
    // to 3.5 each, while 3 + 3 = 6 stays. A sum equal to h already counts as too thick, so the
    // last row uses 5.9 to stay just below 12.
    const Case cases[] = {
        {10, 5, 5, 3, 3, true, 3.5, 3.5, 3, 3},  // 5 + 5 >= 10: h/2 - 1.5
        {10, 5, 5, 6, 6, true, 3.5, 3.5, 4, 4},  // both pairs, h/2 - 1 for d3, d4
        {80, 5, 5, 6, 6, false, 5, 5, 6, 6},
        {12, 3, 3, 6, 5.9f, false, 3, 3, 6, 5.9f}, // 11.9 < 12 stays
    };
    for (const Case& c : cases) {
        // Fresh working copies, since the table is const and fitCovers overwrites the covers it
        // receives.
        double d1 = c.d1, d2 = c.d2, d3 = c.d3;
        float d4 = c.d4;
        // Thickness and d3 together identify the failing row; the first two rows share h = 10.
        EXPECT_EQ(fitCovers(c.h, d1, d2, d3, d4), c.changed) << c.h << " " << c.d3;
        EXPECT_DOUBLE_EQ(d1, c.e1);
        EXPECT_DOUBLE_EQ(d2, c.e2);
        EXPECT_DOUBLE_EQ(d3, c.e3);
        EXPECT_FLOAT_EQ(d4, c.e4);
    }
}

// The thickness is divided by 100 before it is compared with a level: 80 gives a cap of 0.8 and a
// base at -0.8. Levels below the cap pass through unchanged, even -1000, which then counts as not
// above the base.
TEST(PadfootingRules, GroundwaterCapAndBase)
{
    EXPECT_DOUBLE_EQ(cappedGroundwaterLevel(2.0, 80), 0.8);
    EXPECT_DOUBLE_EQ(cappedGroundwaterLevel(-0.5, 80), -0.5);
    EXPECT_DOUBLE_EQ(cappedGroundwaterLevel(-1000, 80), -1000);
    EXPECT_FALSE(groundwaterAboveBase(-1000, 80));
    EXPECT_FALSE(groundwaterAboveBase(-0.8, 80)); // at the base: not above
    EXPECT_TRUE(groundwaterAboveBase(-0.79, 80));
}

TEST(PadfootingRules, DesignCollectivesStartWithoutForces)
{
    // Collectives are numbered from 1, so the loop below runs up to and including MaxCollectives.
    // The three forces set here lie in different arrays and rows, which shows that clearing
    // reaches beyond the first entries.
    Model m;
    m.CollectiveN[3] = 100;
    m.CollectiveMy[10] = 5;
    m.CollectiveHx[50] = 2;
    clearCollectiveForces(m);
    for (int k = 1; k <= MaxCollectives; ++k) {
        EXPECT_EQ(m.CollectiveN[k], 0);
        EXPECT_EQ(m.CollectiveMy[k], 0);
        EXPECT_EQ(m.CollectiveHx[k], 0);
    }
    // Clearing concerns forces only: soil weight, soil height, surcharge and stability factor must
    // still hold their start values afterwards.
    EXPECT_EQ(m.CollectiveSoilUnitWeight[1], 19);
    EXPECT_EQ(m.CollectiveSoilHeight[1], 80);
    EXPECT_FLOAT_EQ(m.CollectiveSurcharge[1], 5);
    EXPECT_DOUBLE_EQ(m.CollectiveStabilityFactor[10], 0.7);
}

TEST(PadfootingRules, AttachedSocketWeight)
{
    Model m;
    m.SocketKind = 2;
    // outer (0.2 + 0.4 + 0.2)^2 = 0.64 m², column 0.09 m², hk = tk = 0.6 m:
    // 25 * ((0.64 - 0.09) * 0.6 - 0.09 * 0.6) = 25 * 0.276 = 6.9 kN
    EXPECT_NEAR(attachedSocketWeight(m, 25), 6.900, 1e-9);
    // Same volume with the lower unit weight: 23 * 0.276 = 6.348. This is the figure
    // runChecksAndSummary stores as the reduced weight below.
    EXPECT_NEAR(attachedSocketWeight(m, 23), 6.348, 1e-9);
    Summary s;
    CalculationResults r;
    // The socket weights must be written to the model even when no loads were entered.
    r.NoLoadsEntered = true;
    runChecksAndSummary(m, r, s);
    EXPECT_NEAR(m.SocketSelfWeight, 6.900, 1e-9);
    EXPECT_NEAR(m.SocketSelfWeightReduced, 6.348, 1e-9);
    // Reusing the model matters: it still holds 6.9 from the previous run, so the zero proves that
    // the old weight is overwritten.
    m.SocketKind = 3; // block footing: no attached weight
    runChecksAndSummary(m, r, s);
    EXPECT_EQ(m.SocketSelfWeight, 0);
}

namespace {

// One row of the socket table: a change applied to a start model and the message expected from the
// first check that fails.
struct SocketCase {
    const char* name;
    std::function<void(Model&)> change;
    QString text; // empty: all checks pass
};

class PadfootingSocketCheck : public ::testing::TestWithParam<SocketCase> {};

const QString kDeep = QStringLiteral("Fehler bei Köcher: Köchertiefe tk zu groß, bitte ändern !");
const QString kRebar =
    QStringLiteral("Fehler bei Köcher: Köchertiefe tk zu groß, bitte ändern (Konflikt mit Bewehrung im Fundament)!");
// The two overhang texts belong to the attached socket (kind 2); the "zu nah am Rand" texts below
// belong to the block footing (kind 3), which also needs a margin to the edge.
const QString kOverX =
    QStringLiteral("Fehler bei Köcher: Köcher steht über Fundamentkante in x-Richtung über --> bitte ändern!");
const QString kOverY =
    QStringLiteral("Fehler bei Köcher: Köcher steht über Fundamentkante in y-Richtung über --> bitte ändern!");
const QString kNearX =
    QStringLiteral("Fehler bei Köcher: Köcher steht in x-Richtung über bzw. zu nah am Rand --> bitte ändern!");
const QString kNearY =
    QStringLiteral("Fehler bei Köcher: Köcher steht in y-Richtung über bzw. zu nah am Rand --> bitte ändern!");
// Builds the message for a socket opening narrower than the column, where w names the width at
// fault, such as "bo,x". It goes through QLatin1String, so w must stay within Latin-1.
QString narrow(const char* w, char dir)
{
    return QStringLiteral("Fehler bei Köcher: ") + QLatin1String(w) + QStringLiteral(" < Stützenbreite in ") +
           QLatin1Char(dir) + QStringLiteral(" - Richtung --> nicht zulässig, bitte ändern!");
}
QString wall(char dir)
{
    return QStringLiteral("Die Dicke der Köcherwandung in ") + QLatin1Char(dir) +
           QStringLiteral("-Richtung muss nach Heft 411 mindestens 0,5*max.d,Stütze betragen, bitte ändern!");
}

} // namespace

// Start: attached socket of the defaults (bo 40, to 20, tk 60) on 200 x 200 x 80,
// column 30 x 30 at 100 / 100.
TEST_P(PadfootingSocketCheck, FirstFailureWins)
{
    Model m;
    // Set before the row's change runs, so that a row can still switch to kind 1 or 3.
    m.SocketKind = 2;
    GetParam().change(m);
    // Compared as std::string so that gtest prints readable text on a mismatch.
    EXPECT_EQ(socketCheckFailure(m).toStdString(), GetParam().text.toStdString());
}

// Rows that break two rules pin the order of the checks: topX also narrows bu,y yet reports bo,x,
// and bottomY also sets a depth of 90 yet reports the width. Edge rows sit on both sides of a
// limit: for the right edge of the block footing, 169 + 31 = 200 passes and 170 + 31 = 201 fails.
INSTANTIATE_TEST_SUITE_P(
    Checks, PadfootingSocketCheck,
    ::testing::Values(
        SocketCase{"defaultsPass", [](Model&) {}, {}},
        SocketCase{"noSocket", [](Model& m) { m.SocketKind = 1; m.SocketTopWidthX = 10; }, {}},
        SocketCase{"topX", [](Model& m) { m.SocketTopWidthX = 29; m.SocketBottomWidthY = 10; }, narrow("bo,x", 'x')},
        SocketCase{"bottomX", [](Model& m) { m.SocketBottomWidthX = 29; }, narrow("bu,x", 'x')},
        SocketCase{"topY", [](Model& m) { m.SocketTopWidthY = 29; }, narrow("bo,y", 'y')},
        SocketCase{"bottomY", [](Model& m) { m.SocketBottomWidthY = 29; m.SocketDepth = 90; }, narrow("bu,y", 'y')},
        // tk 76 >= 80 - 5; the rebar check would fail too, the first wins
        SocketCase{"tooDeep", [](Model& m) { m.SocketDepth = 76; }, kDeep},
        // 80 - (3 + 6) = 71 < 72 < 75
        SocketCase{"rebarConflict", [](Model& m) { m.SocketDepth = 72; }, kRebar},
        SocketCase{"rebarLimit", [](Model& m) { m.SocketDepth = 71; }, {}},
        // bo/2 + to = 40: ax 39 overhangs, ax 40 does not
        SocketCase{"overLeft", [](Model& m) { m.ColumnAxisX = 39; }, kOverX},
        SocketCase{"atLeft", [](Model& m) { m.ColumnAxisX = 40; }, {}},
        SocketCase{"overBottom", [](Model& m) { m.ColumnAxisY = 39; }, kOverY},
        SocketCase{"overRight", [](Model& m) { m.ColumnAxisX = 161; }, kOverX},
        SocketCase{"overTop", [](Model& m) { m.ColumnAxisY = 161; }, kOverY},
        // Heft 411: ((2*20 + 40 - 40)/2 + 20)/2 = 20 >= 0.5 * 40 passes ...
        SocketCase{"wallEnough", [](Model& m) { m.SocketDesignMethod = 1; m.ColumnWidthY = 40; m.SocketTopWidthY = 50;
                                     m.SocketBottomWidthY = 50; }, {}},
        // ... and 20 < 0.5 * 42 fails in x first
        SocketCase{"wallThinX", [](Model& m) { m.SocketDesignMethod = 1; m.ColumnWidthY = 42; m.SocketTopWidthY = 50;
                                     // Without the wider 50 opening, the 42 column would already
                                     // fail the bo,y check. Equal top and bottom widths cancel in
                                     // the wall formula, so y also yields 20 < 21, and the x
                                     // message shows that x is tested first.
                                     m.SocketBottomWidthY = 50; }, wall('x')},
        // x: ((40 + 40 - 40)/2 + 20)/2 = 20 >= 17.5 passes; y: ((20 + 40 - 40)/2 + 10)/2 = 10 < 17.5
        SocketCase{"wallThinY", [](Model& m) { m.SocketDesignMethod = 1; m.ColumnWidthX = 35; m.SocketWallY = 10; },
                   wall('y')},
        SocketCase{"wallOnlyHeft411", [](Model& m) { m.SocketWallY = 10; }, {}},
        // block footing: bo/2 + d1 + 5 = 20 + 6 + 5 = 31; exactly 31 passes
        SocketCase{"blockAtLimit", [](Model& m) { m.SocketKind = 3; m.ColumnAxisX = 31; m.ColumnAxisY = 169; }, {}},
        SocketCase{"blockNearLeft", [](Model& m) { m.SocketKind = 3; m.ColumnAxisX = 30.9; }, kNearX},
        SocketCase{"blockNearBottom", [](Model& m) { m.SocketKind = 3; m.ColumnAxisY = 30; }, kNearY},
        SocketCase{"blockNearRight", [](Model& m) { m.SocketKind = 3; m.ColumnAxisX = 170; }, kNearX},
        SocketCase{"blockNearTop", [](Model& m) { m.SocketKind = 3; m.ColumnAxisY = 170; }, kNearY},
        SocketCase{"blockTooDeep", [](Model& m) { m.SocketKind = 3; m.SocketDepth = 75; }, kDeep}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PadfootingRules, SocketFailureStopsTheRunAndEmptiesBuoyancy)
{
    Model m;
    m.SocketKind = 2;
    m.SocketDepth = 76;
    CalculationResults r;
    r.MaxSoilPressure = 100;
    Summary s;
    EXPECT_FALSE(runChecksAndSummary(m, r, s));
    EXPECT_EQ(s.line[0], kDeep);
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(s.line[i].isEmpty()) << i;
}

TEST(PadfootingRules, SummaryLines)
{
    // Must come before the first summary, because the numbers are formatted with the default
    // locale: 212.3456 is expected as 212,346.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Model m;
    CalculationResults r;
    r.MaxSoilPressure = 212.3456;
    r.RequiredAsX = 7.06;
    r.RequiredAsY = 6.94;
    r.EccentricityLimitX = r.EccentricityLimitY = 1;
    r.PunchingPerimeterInside = true;
    Summary s;
    EXPECT_TRUE(runChecksAndSummary(m, r, s));
    EXPECT_EQ(s.line[0], QStringLiteral("max. Bodenpressung nach DIN 1054 = 212,346 kN/m²"));
    EXPECT_EQ(s.line[1], QStringLiteral("erf.Asx = 7,1 cm²      erf.Asy = 6,9 cm²"));
    EXPECT_EQ(s.line[2], QStringLiteral("vRd,ct >= ved,crit ==> keine Durchstanzbewehrung erforderlich !"));
    EXPECT_EQ(s.line[3], QStringLiteral("Nachweis Lagesicherheit (Kippen) DIN 1055-100: alle Nachweise erfüllt!"));
    EXPECT_EQ(s.line[4], kNoBuoyancyText);

    // The edition selects both the standard named in the text and the required safety: 1 demands
    // 1.10, 2 demands 1.00.
    struct Buoyancy {
        std::int16_t edition;
        double eta;
        QString line;
    };
    // The verdict uses the unrounded value while the text shows two decimals. The nextafter rows
    // lie one double below the limit, so they print as 1,10 or 1,00 and still fail; a value equal
    // to the limit passes.
    const Buoyancy cases[] = {
        {1, 1.10, "Nachweis Auftrieb (DIN 1054-11.76):  min.eta = 1,10 >= 1,10 --> ausreichend"},
        {1, 1.0 + 0.1, "Nachweis Auftrieb (DIN 1054-11.76):  min.eta = 1,10 >= 1,10 --> ausreichend"},
        {1, std::nextafter(1.10, 0.0), "Nachweis Auftrieb (DIN 1054-11.76):  min.eta = 1,10 < 1,10 !!! --> unzulässig"},
        {1, 1.05, "Nachweis Auftrieb (DIN 1054-11.76):  min.eta = 1,05 < 1,10 !!! --> unzulässig"},
        {2, 1.05, "Nachweis Auftrieb (DIN 1054-01.2005):  min.eta = 1,05 >= 1,00 --> ausreichend"},
        {2, 1.00, "Nachweis Auftrieb (DIN 1054-01.2005):  min.eta = 1,00 >= 1,00 --> ausreichend"},
        {2, std::nextafter(1.0, 0.0), "Nachweis Auftrieb (DIN 1054-01.2005):  min.eta = 1,00 < 1,00 !!! --> unzulässig"},
        {2, 0.99, "Nachweis Auftrieb (DIN 1054-01.2005):  min.eta = 0,99 < 1,00 !!! --> unzulässig"},
    };
    m.GroundwaterAboveBase = true;
    for (const Buoyancy& b : cases) {
        m.Din1054Edition = b.edition;
        r.BuoyancyMinEta = b.eta;
        EXPECT_EQ(summaryFor(m, r).line[4], b.line);
    }

    r.MaxSoilPressure = 260;
    r.PunchingRaisesReinforcement = true;
    r.EccentricityMaxY = 1.5;
    r.ShearAtFaceInsteadOfPunching = true;
    r.MaxShearReinforcement = 3.456;
    s = summaryFor(m, r);
    EXPECT_EQ(s.line[0], QStringLiteral("max. Bodenpressung nach DIN 1054 = 260,000 kN/m²!!! (größer als zulässige Pressung)"));
    EXPECT_EQ(s.line[1], QStringLiteral("erf.Asx = 7,1 cm²      erf.Asy = 6,9 cm² (Bewehrung muss wegen Durchstanzen noch erhöht werden, s.Details !)"));
    EXPECT_EQ(s.line[2], QStringLiteral("Durchstanznachweis nicht möglich, dafür Querkraftnachweis: max.erf.as,v = 3,46 cm²/m"));
    EXPECT_EQ(s.line[3], QStringLiteral("Nachweis Lagesicherheit (Kippen) DIN 1055-100: Zulässige Ausmitten werden überschritten!!! --> Nachweis nicht erfüllt!"));

    CalculationResults gap;
    gap.GapingJointExceeded = true;
    s = summaryFor(m, gap);
    EXPECT_EQ(s.line[1], QStringLiteral("Bemessung nicht möglich!"));
    EXPECT_EQ(s.line[2], QStringLiteral("Abmessungen vergrößern!"));
    EXPECT_TRUE(s.line[3].isEmpty());
    EXPECT_EQ(s.line[4], kNoBuoyancyText);
    // The default locale applies to the whole process, so later tests would otherwise format
    // numbers the German way.
    QLocale::setDefault(QLocale::c());
}

// Remarks for point and line loads share one table: column 2 belongs to point loads, column 3 to
// line loads. Deleting a load must shift only its own column, or remarks would end up beside the
// wrong loads.
TEST(PadfootingModel, DeletingALoadMovesItsRemark)
{
    Model m;
    m.PointLoadCount = 3;
    m.LineLoadCount = 2;
    for (int i = 1; i <= 3; ++i) {
        m.PointLoads[i][2] = 10 * i;
        m.LoadRemarks[i][2] = QStringLiteral("P%1").arg(i);
    }
    for (int i = 1; i <= 2; ++i) {
        m.LineLoads[i][5] = float(i);
        m.LoadRemarks[i][3] = QStringLiteral("L%1").arg(i);
    }
    deletePointLoad(m, 2);
    ASSERT_EQ(m.PointLoadCount, 2);
    // Row 3 has moved up into the gap, taking its value 30 and its remark P3 along; the vacated
    // last remark is cleared so that a load added later does not inherit it.
    EXPECT_EQ(m.PointLoads[2][2], 30);
    EXPECT_EQ(m.LoadRemarks[2][2], QStringLiteral("P3"));
    EXPECT_TRUE(m.LoadRemarks[3][2].isEmpty());
    EXPECT_EQ(m.LoadRemarks[1][3], QStringLiteral("L1")); // line remarks untouched
    deleteLineLoad(m, 1);
    ASSERT_EQ(m.LineLoadCount, 1);
    EXPECT_EQ(m.LineLoads[1][5], 2);
    EXPECT_EQ(m.LoadRemarks[1][3], QStringLiteral("L2"));
    deletePointLoad(m, 5); // no such row: nothing changes
    EXPECT_EQ(m.PointLoadCount, 2);
}

// A new file keeps the project and Ep,k; everything else takes its start value.
TEST(PadfootingModel, NewFileKeepsTheProjectAndEpk)
{
    // Each field is given a value unlike its start value, so a reset that skipped one of them
    // would show up.
    Model m;
    m.ProjectName = Cell(QStringLiteral("Halle"));
    m.ProjectPath = QStringLiteral("/home/p");
    m.PassiveEarthPressure = 120;
    m.PositionText = QStringLiteral("alt");
    m.CollectiveN[1] = 20;
    m.CollectiveSurcharge[1] = 0;
    m.SocketKind = 3;
    m.setNewFileDefaults();
    EXPECT_EQ(m.ProjectName.str(), QStringLiteral("Halle"));
    EXPECT_EQ(m.ProjectPath, QStringLiteral("/home/p"));
    EXPECT_TRUE(m.PositionText.isEmpty());
    EXPECT_EQ(m.PositionNumber.str(), QStringLiteral("1"));
    EXPECT_EQ(m.CollectiveN[1], 500);
    EXPECT_FLOAT_EQ(m.CollectiveSurcharge[1], 5);
    EXPECT_EQ(m.SocketKind, 1);
    EXPECT_EQ(m.PassiveEarthPressure, 120);
    EXPECT_EQ(m.DataSaved, 0);
}
