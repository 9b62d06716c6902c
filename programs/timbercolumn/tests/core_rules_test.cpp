/*
 * Checks the column program's input rules, material values and result texts against hand-worked
 * numbers. The tests are mostly tables: a local struct pairs input with the expected outcome, a
 * loop feeds the rows to the function under test, and the row's text or number goes into the
 * failure message. The rules that write into a Model need its height, widths or moduli set before
 * the call, and the results are then read back from the same Model. The other functions take plain
 * arguments or a user material table and return their answer.
 */
#include "programs/timbercolumn/analysis/calculation_run.h"
#include "programs/timbercolumn/model/model.h"

#include "platform/core/context.h"

#include <gtest/gtest.h>

using namespace timbercolumn;

// The clamp treats load kinds differently. A partial trapezoid at distance 2 with length 2 ends at
// 4 m, past the 3 m head, and becomes 0 and 3; at distance 1 it ends exactly at 3 m and stays.
// Point and uniform loads only have their distance limited, so 3.5 becomes 3 while a uniform
// load's length of 5 survives.
TEST(InputRules, BarLoadsAreBroughtOntoTheColumn)
{
    struct Case {
        const char* what;
        float kind, distance, length;
        float wantDistance, wantLength;
    };
    // Column shortened to 3 m.
    const Case cases[] = {
        {"partial trapezoid past the head spans the column", 4, 2, 2, 0, 3},
        {"partial trapezoid inside stays", 4, 1, 2, 1, 2},
        {"point load above the head moves to the head", 1, 4, 0, 3, 0},
        {"uniform load above the head comes down to the head, keeping its length", 2, 3.5f, 5, 3, 5},
        {"uniform load keeps the length of a column shortened from 3,5 m", 2, 0, 3.5f, 0, 3.5f},
        {"trapezoid load keeps its distance and length", 3, 1, 3.5f, 1, 3.5f},
        {"moment below the head stays", 5, 2.5f, 0, 2.5f, 0},
    };
    Model m;
    m.ColumnHeight = 3;
    // The count must be set before the clamp runs and comes from the table, so a new case needs no
    // other change.
    m.BarLoadCount = int(std::size(cases));
    for (int i = 1; i <= m.BarLoadCount; ++i) {
        // Load rows count from 1 and the case table from 0, hence the shift by one here and in the
        // checking loop.
        const Case& c = cases[i - 1];
        m.BarLoads(i, 1) = c.kind;
        m.BarLoads(i, 6) = c.distance;
        m.BarLoads(i, 7) = c.length;
    }
    // One call handles the whole table, so the rows also show that a load's result does not depend
    // on its neighbours.
    clampBarLoadsToHeight(m);
    for (int i = 1; i <= m.BarLoadCount; ++i) {
        const Case& c = cases[i - 1];
        EXPECT_FLOAT_EQ(m.BarLoads(i, 6), c.wantDistance) << c.what;
        EXPECT_FLOAT_EQ(m.BarLoads(i, 7), c.wantLength) << c.what;
    }
}

TEST(InputRules, BucklingFactorProposals)
{
    struct Case {
        const char* what;
        // The proposals are computed while the table is being built, before the first expectation
        // runs.
        BucklingFactors got;
        bool set;
        double y, z;
    };
    const Case cases[] = {
        {"Pendelstütze", bucklingFactorsForSystemChange(1), true, 1.0, 1.0},
        {"Kragstütze", bucklingFactorsForSystemChange(2), true, 2.0, 2.0},
        {"Eulerfall 3", bucklingFactorsForSystemChange(4), true, 0.7, 0.7},
        {"cantilever free", bucklingFactorsForCantileverRestraint(1, false), true, 2.0, 2.0},
        {"cantilever held in y at the head only", bucklingFactorsForCantileverRestraint(2, true), true, 2.0, 0.7},
        {"cantilever held in y", bucklingFactorsForCantileverRestraint(2, false), true, 2.0, 2.0},
        {"cantilever held in z at the head only", bucklingFactorsForCantileverRestraint(3, true), true, 0.7, 2.0},
        {"head-only hold ticked, held in y", bucklingFactorsForHeadOnlyHold(2, true), true, 2.0, 0.7},
        {"head-only hold ticked, held in z", bucklingFactorsForHeadOnlyHold(3, true), true, 0.7, 2.0},
        {"head-only hold cleared proposes nothing", bucklingFactorsForHeadOnlyHold(2, false), false, 1.0, 1.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got.set, c.set) << c.what;
        // Without a proposal y and z are not compared, so the 1.0 values in the last row are only
        // placeholders.
        if (c.set) {
            EXPECT_DOUBLE_EQ(c.got.y, c.y) << c.what;
            EXPECT_DOUBLE_EQ(c.got.z, c.z) << c.what;
        }
    }
}

// One Model serves all materials; only the material index and the two mean moduli change between
// passes. For index 6, 11000 · 2/3 gives 7333.333, and for index 19, 11600 · 5/6 gives 9666.667.
TEST(InputRules, SectionAndStiffnessValuesByHand)
{
    Model m;
    m.SectionWidthY = 12;
    m.SectionWidthZ = 20;
    struct Case {
        int material;
        double e0, g;
        double e005, g005;
    };
    // C24: 2/3 of the mean values; GL24h and "anderes Material": 5/6.
    const Case cases[] = {{6, 11000, 690, 7333.333, 460.0}, {12, 16000, 1000, 10666.667, 666.667},
                          {19, 11600, 720, 9666.667, 600.0}, {29, 12000, 600, 10000.0, 500.0}};
    for (const Case& c : cases) {
        m.MaterialIndex = c.material;
        m.E0Mean = c.e0;
        m.GMean = c.g;
        computeSectionAndMaterialValues(m);
        // The expected moduli are written to three decimals, hence the tolerance of 1e-3 instead
        // of an exact comparison.
        EXPECT_NEAR(m.E005, c.e005, 1e-3) << c.material;
        EXPECT_NEAR(m.G005, c.g005, 1e-3) << c.material;
        // Dividing by 10 turns N/mm² into kN/cm²: 11000 becomes 1100.
        EXPECT_DOUBLE_EQ(m.StiffnessModulus, c.e0 / 10) << c.material;
    }
    // by 12, bz 20: A 240 cm², Wy 12·20²/6 = 800, Iy 12·20³/12 = 8000,
    // Wz 20·12²/6 = 480, Iz 20·12³/12 = 2880.
    EXPECT_DOUBLE_EQ(m.SectionArea, 240);
    // These values come from the last pass of the loop; they follow from the widths alone, which
    // no pass changes.
    EXPECT_DOUBLE_EQ(m.SectionWy, 800);
    EXPECT_DOUBLE_EQ(m.SectionIy, 8000);
    EXPECT_FLOAT_EQ(m.SectionWz, 480);
    EXPECT_FLOAT_EQ(m.SectionIz, 2880);
}

TEST(Materials, ListValuesAndUserDefaults)
{
    struct Case {
        int index;
        const char* name;
        MaterialValues v;
    };
    const Case cases[] = {
        {6, "Nadelholz C24", {24, 14, 21, 11000, 690}},
        {16, "Laubholz D50", {50, 30, 29, 14000, 850}},
        {19, "Brettschichtholz GL24h", {24, 16.5, 24, 11600, 720}},
        {28, "KERTO-S (Schichten hochkant = Scheibe)", {48, 38, 38, 13800, 500}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(materialName(c.index), QString::fromUtf8(c.name));
        const MaterialValues v = builtInMaterialValues(c.index);
        EXPECT_EQ(v.Fmk, c.v.Fmk) << c.name;
        EXPECT_EQ(v.Ft0k, c.v.Ft0k) << c.name;
        EXPECT_EQ(v.Fc0k, c.v.Fc0k) << c.name;
        EXPECT_EQ(v.E0Mean, c.v.E0Mean) << c.name;
        EXPECT_EQ(v.GMean, c.v.GMean) << c.name;
    }
    // Index 29 is checked by name only, because its values come from the user material table.
    EXPECT_EQ(materialName(29), QStringLiteral("anderes Material"));

    common::UserMaterialTable empty;
    // Row 1 exists even in a table nobody has filled. Its values count as 0, and each 0 is
    // replaced by the default expected below.
    const MaterialValues d = userMaterialValues(empty, 1, {});
    EXPECT_EQ(d.Fmk, 24);
    EXPECT_EQ(d.Ft0k, 10);
    EXPECT_EQ(d.Fc0k, 15);
    EXPECT_EQ(d.E0Mean, 10000);
    EXPECT_EQ(d.GMean, 700);
    common::UserMaterialTable table;
    using F = common::UserMaterial;
    table.at(1).values[F::Fmk] = common::Cell(30.0);
    table.at(1).values[F::E0mean] = common::Cell(12500.0);
    table.at(1).values[F::Fc90k] = common::Cell(0.0);
    const MaterialValues u = userMaterialValues(table, 1, {});
    EXPECT_EQ(u.Fmk, 30);
    EXPECT_EQ(u.E0Mean, 12500);
    EXPECT_EQ(u.GMean, 700); // G,mean 0 in the file
}

// A value that is a text but no number leaves its box as it stood (a box at
// 0 then shows its default); a material beyond the table leaves every box.
TEST(Materials, UserMaterialTextsLeaveTheirBoxes)
{
    // Row 1 shows three outcomes: the texts keep the shown 28 for Fmk and 0 for GMean, which then
    // becomes 700; the number 14 replaces 16.5; the values never written count as 0, so Fc0k turns
    // from 26 into 15 and E0Mean from 11000 into 10000. Row 2 is not in the table, so only the
    // shown GMean of 0 changes, to 700.
    common::UserMaterialTable table;
    using F = common::UserMaterial;
    table.at(1).values[F::Fmk] = common::Cell(QStringLiteral("hoch"));
    table.at(1).values[F::Ft0k] = common::Cell(14.0);
    table.at(1).values[F::Gmean] = common::Cell(QStringLiteral("x"));
    const MaterialValues shown{28, 16.5, 26, 11000, 0};
    struct Case {
        int number;
        MaterialValues want;
    } cases[] = {
        {1, {28, 14, 15, 10000, 700}},
        {2, {28, 16.5, 26, 11000, 700}},
    };
    for (const Case& c : cases) {
        const MaterialValues v = userMaterialValues(table, c.number, shown);
        EXPECT_EQ(v.Fmk, c.want.Fmk) << c.number;
        EXPECT_EQ(v.Ft0k, c.want.Ft0k) << c.number;
        EXPECT_EQ(v.Fc0k, c.want.Fc0k) << c.number;
        EXPECT_EQ(v.E0Mean, c.want.E0Mean) << c.number;
        EXPECT_EQ(v.GMean, c.want.GMean) << c.number;
    }
}

TEST(Materials, SillCompressionPerpendicularToGrain)
{
    common::UserMaterialTable table;
    // 3.4 differs from every built-in value expected below, so a built-in index that wrongly read
    // the user table would be noticed.
    table.at(1).values[common::UserMaterial::Fc90k] = common::Cell(3.4);
    common::UserMaterialTable zero;
    // A text that is no number is no value: 2,5 as for 0.
    common::UserMaterialTable text;
    text.at(1).values[common::UserMaterial::Fc90k] = common::Cell(QStringLiteral("hoch"));
    struct Case {
        int index;
        const common::UserMaterialTable* t;
        double fc90k;
    };
    // Only index 29 reads the user table; the others give their own value although row 1 holds
    // 3.4.
    const Case cases[] = {{1, &table, 2.0},   {2, &table, 2.0},  {3, &table, 2.2},   {6, &table, 2.5},
                          {18, &table, 13.5}, {19, &table, 2.7}, {28, &table, 6.0},  {29, &table, 3.4},
                          {29, &zero, 2.5},   {29, &text, 2.5}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(sillFc90k(c.index, *c.t, 1), c.fc90k) << c.index;

    // The value a user material puts into the box showing 2,7: a text that
    // is no number, or a row not in the table, leaves the box; 0 takes 2,5.
    struct Shown {
        const common::UserMaterialTable* t;
        int row;
        double shown, fc90k;
    };
    // The same text gives 2.7 or 2.5 depending on what the box showed: 2.7 is kept, but a box at 0
    // falls back to 2.5. Rows count from 1, so row 0 is outside the table just as row 2 is.
    const Shown shownCases[] = {{&table, 1, 2.7, 3.4}, {&zero, 1, 2.7, 2.5}, {&text, 1, 2.7, 2.7},
                                {&table, 2, 2.7, 2.7}, {&table, 0, 2.7, 2.7}, {&text, 1, 0, 2.5}};
    for (const Shown& c : shownCases)
        EXPECT_DOUBLE_EQ(sillUserFc90k(*c.t, c.row, c.shown), c.fc90k) << c.row << " " << c.shown;
}

// Duration 0 gives the same text as 4. The decimal separator belongs to the shared Context
// instance, so the cases expecting a comma must run before it is switched to a point.
TEST(ResultLines, CategoryDurationAndSillPressure)
{
    EXPECT_EQ(categoryLine(1), QStringLiteral("Kat.: A,B"));
    EXPECT_EQ(categoryLine(4), QStringLiteral("Kat.: sonst."));
    EXPECT_EQ(durationLine(2), QStringLiteral("KLED = mittel"));
    EXPECT_EQ(durationLine(4), QStringLiteral("KLED = sehr kurz"));
    EXPECT_EQ(durationLine(0), QStringLiteral("KLED = sehr kurz"));

    // The test environment shows the comma.
    struct Case {
        double eta;
        bool accidental;
        const char* text;
        bool red;
    };
    // The limit itself still passes: 1.00 is shown with an equals sign and not in red, and 1.01 is
    // the first case marked as failing.
    const Case cases[] = {
        {1.00, false, "|  Querpressung: Ausnutzung eta = 1,00 = 1,00", false},
        {1.01, false, "|  Querpressung: Ausnutzung eta = 1,01 > 1,00 !!!", true},
        {0.45, true, "|  Querpressung: Ausnutzung eta = 0,45 < 1,00 (außergew. LFK)", false},
    };
    for (const Case& c : cases) {
        // Starting from the opposite of the expected flag proves that the function writes it in
        // both directions, to false as well as to true.
        bool red = !c.red;
        EXPECT_EQ(sillPressureLine(c.eta, c.accidental, &red), QString::fromUtf8(c.text));
        EXPECT_EQ(red, c.red) << c.text;
    }
    // The value follows the suite's separator, the fixed comparison does not.
    platform::Context::instance().setDecimalSeparator(QLatin1Char('.'));
    // Below 1 the value is cut, not rounded.
    EXPECT_EQ(sillPressureLine(0.456, false, nullptr), QStringLiteral("|  Querpressung: Ausnutzung eta = 0.45 < 1,00"));
}
