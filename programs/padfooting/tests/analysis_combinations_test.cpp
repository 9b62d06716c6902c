#include "programs/padfooting/analysis/combinations.h"
#include "programs/padfooting/analysis/collective_pass.h"

#include "common/testing/shipped_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace padfooting;

namespace {

const common::DesignTables& shippedTables()
{
    return common::test::shippedDesignTables();
}

// Characteristic loads only: no soil or surcharge on the footing.
Model bareModel()
{
    Model m;
    m.CollectiveN[1] = 0;
    m.CollectiveSurcharge[1] = 0;
    m.CollectiveSoilUnitWeight[1] = 0;
    m.CollectiveSoilHeight[1] = 0;
    return m;
}

std::set<int> activeEntries(const AnalysisResults& r, int last)
{
    std::set<int> s;
    for (int i = 1; i <= last; ++i)
        if (r.CombinationActive[i])
            s.insert(i);
    return s;
}

// The entries of the spans from-to.
std::set<int> spans(std::initializer_list<std::pair<int, int>> list)
{
    std::set<int> s;
    for (const auto& [from, to] : list)
        for (int i = from; i <= to; ++i)
            s.insert(i);
    return s;
}

// G 100, S 20, Q 30 kN with the column 0.20 m off the centre in x.
Model snowAndImposed()
{
    Model m = bareModel();
    m.FootingWidthX = 200;
    m.ColumnAxisX = 120;
    m.CharLoadN[KindG] = 100;
    m.CharLoadN[KindS] = 20;
    m.CharLoadN[KindQ] = 30;
    return m;
}

const char* const PersistentLabels[] = {
    "",
    "1,00*G",
    "1,35*G",
    "1,00*G + 1,50*W+x",
    "1,35*G + 1,50*W+x",
    "1,00*G + 1,50*S",
    "1,35*G + 1,50*S",
    "1,00*G + 1,50*Q",
    "1,35*G + 1,50*Q",
    "1,00*G + 1,50*W+x + 1,50*0,50*S",
    "1,35*G + 1,50*W+x + 1,50*0,50*S",
    "1,00*G + 1,50*0,60*W+x + 1,50*S",
    "1,35*G + 1,50*0,60*W+x + 1,50*S",
    "1,00*G + 1,50*W+x + 1,50*0,70*Q",
    "1,35*G + 1,50*W+x + 1,50*0,70*Q",
    "1,00*G + 1,50*0,60*W+x + 1,50*Q",
    "1,35*G + 1,50*0,60*W+x + 1,50*Q",
    "1,00*G + 1,50*S + 1,50*0,70*Q",
    "1,35*G + 1,50*S + 1,50*0,70*Q",
    "1,00*G + 1,50*0,50*S + 1,50*Q",
    "1,35*G + 1,50*0,50*S + 1,50*Q",
    "1,00*G + 1,50*W+x + 1,50*0,50*S + 1,50*0,70*Q",
    "1,35*G + 1,50*W+x + 1,50*0,50*S + 1,50*0,70*Q",
    "1,00*G + 1,50*0,60*W+x + 1,50*S + 1,50*0,70*Q",
    "1,35*G + 1,50*0,60*W+x + 1,50*S + 1,50*0,70*Q",
    "1,00*G + 1,50*0,60*W+x + 1,50*0,50*S + 1,50*Q",
    "1,35*G + 1,50*0,60*W+x + 1,50*0,50*S + 1,50*Q",
    "1,00*G + 1,50*W+y",
    "1,35*G + 1,50*W+y",
    "1,00*G + 1,50*W+y + 1,50*0,50*S",
    "1,35*G + 1,50*W+y + 1,50*0,50*S",
    "1,00*G + 1,50*0,60*W+y + 1,50*S",
    "1,35*G + 1,50*0,60*W+y + 1,50*S",
    "1,00*G + 1,50*W+y + 1,50*0,70*Q",
    "1,35*G + 1,50*W+y + 1,50*0,70*Q",
    "1,00*G + 1,50*0,60*W+y + 1,50*Q",
    "1,35*G + 1,50*0,60*W+y + 1,50*Q",
    "1,00*G + 1,50*W+y + 1,50*0,50*S + 1,50*0,70*Q",
    "1,35*G + 1,50*W+y + 1,50*0,50*S + 1,50*0,70*Q",
    "1,00*G + 1,50*0,60*W+y + 1,50*S + 1,50*0,70*Q",
    "1,35*G + 1,50*0,60*W+y + 1,50*S + 1,50*0,70*Q",
    "1,00*G + 1,50*0,60*W+y + 1,50*0,50*S + 1,50*Q",
    "1,35*G + 1,50*0,60*W+y + 1,50*0,50*S + 1,50*Q",
    "1,00*G + 1,50*W-x",
    "1,35*G + 1,50*W-x",
    "1,00*G + 1,50*W-x + 1,50*0,50*S",
    "1,35*G + 1,50*W-x + 1,50*0,50*S",
    "1,00*G + 1,50*0,60*W-x + 1,50*S",
    "1,35*G + 1,50*0,60*W-x + 1,50*S",
    "1,00*G + 1,50*W-x + 1,50*0,70*Q",
    "1,35*G + 1,50*W-x + 1,50*0,70*Q",
    "1,00*G + 1,50*0,60*W-x + 1,50*Q",
    "1,35*G + 1,50*0,60*W-x + 1,50*Q",
    "1,00*G + 1,50*W-x + 1,50*0,50*S + 1,50*0,70*Q",
    "1,35*G + 1,50*W-x + 1,50*0,50*S + 1,50*0,70*Q",
    "1,00*G + 1,50*0,60*W-x + 1,50*S + 1,50*0,70*Q",
    "1,35*G + 1,50*0,60*W-x + 1,50*S + 1,50*0,70*Q",
    "1,00*G + 1,50*0,60*W-x + 1,50*0,50*S + 1,50*Q",
    "1,35*G + 1,50*0,60*W-x + 1,50*0,50*S + 1,50*Q",
    "1,00*G + 1,50*W-y",
    "1,35*G + 1,50*W-y",
    "1,00*G + 1,50*W-y + 1,50*0,50*S",
    "1,35*G + 1,50*W-y + 1,50*0,50*S",
    "1,00*G + 1,50*0,60*W-y + 1,50*S",
    "1,35*G + 1,50*0,60*W-y + 1,50*S",
    "1,00*G + 1,50*W-y + 1,50*0,70*Q",
    "1,35*G + 1,50*W-y + 1,50*0,70*Q",
    "1,00*G + 1,50*0,60*W-y + 1,50*Q",
    "1,35*G + 1,50*0,60*W-y + 1,50*Q",
    "1,00*G + 1,50*W-y + 1,50*0,50*S + 1,50*0,70*Q",
    "1,35*G + 1,50*W-y + 1,50*0,50*S + 1,50*0,70*Q",
    "1,00*G + 1,50*0,60*W-y + 1,50*S + 1,50*0,70*Q",
    "1,35*G + 1,50*0,60*W-y + 1,50*S + 1,50*0,70*Q",
    "1,00*G + 1,50*0,60*W-y + 1,50*0,50*S + 1,50*Q",
    "1,35*G + 1,50*0,60*W-y + 1,50*0,50*S + 1,50*Q",
};

// Entries that contain each variable kind, as the list states them.
struct KindEntries {
    int kind;
    std::set<int> entries;
};
const KindEntries EntriesPerKind[] = {
    {KindS, spans({{5, 6}, {9, 12}, {17, 26}, {29, 32}, {37, 42}, {45, 48}, {53, 58}, {61, 64}, {69, 74}})},
    {KindWindPlusX, spans({{3, 4}, {9, 16}, {21, 26}})},
    {KindQ, spans({{7, 8}, {13, 26}, {33, 42}, {49, 58}, {65, 74}})},
    {KindWindMinusX, spans({{43, 58}})},
    {KindWindPlusY, spans({{27, 42}})},
    {KindWindMinusY, spans({{59, 74}})},
};

const char* const SnowLabels[] = {
    "",
    "1,00*G",
    "1,35*G",
    "1,00*G + 1,50*W+x",
    "1,35*G + 1,50*W+x",
    "1,00*G + 2,30*S (außergew.LFK)",
    "1,00*G + 1,50*Q",
    "1,35*G + 1,50*Q",
    "1,00*G + 1,50*W+x + 1,50*0,70*Q",
    "1,35*G + 1,50*W+x + 1,50*0,70*Q",
    "1,00*G + 1,50*0,60*W+x + 1,50*Q",
    "1,35*G + 1,50*0,60*W+x + 1,50*Q",
    "1,00*G + 2,30*S + 0,50*Q (außergew.LFK)",
    "1,00*G + 2,30*S + 0,50*Q (außergew.LFK)",
    "1,00*G + 1,50*W+y",
    "1,35*G + 1,50*W+y",
    "1,00*G + 1,50*W+y + 1,50*0,70*Q",
    "1,35*G + 1,50*W+y + 1,50*0,70*Q",
    "1,00*G + 1,50*0,60*W+y + 1,50*Q",
    "1,35*G + 1,50*0,60*W+y + 1,50*Q",
    "1,00*G + 2,30*S + 0,50*Q (außergew.LFK)",
    "1,00*G + 1,50*W-x",
    "1,35*G + 1,50*W-x",
    "1,00*G + 1,50*W-x + 1,50*0,70*Q",
    "1,35*G + 1,50*W-x + 1,50*0,70*Q",
    "1,00*G + 1,50*0,60*W-x + 1,50*Q",
    "1,35*G + 1,50*0,60*W-x + 1,50*Q",
    "1,00*G + 2,30*S + 0,50*Q (außergew.LFK)",
    "1,00*G + 1,50*W-y",
    "1,35*G + 1,50*W-y",
    "1,00*G + 1,50*W-y + 1,50*0,70*Q",
    "1,35*G + 1,50*W-y + 1,50*0,70*Q",
    "1,00*G + 1,50*0,60*W-y + 1,50*Q",
    "1,35*G + 1,50*0,60*W-y + 1,50*Q",
    "1,00*G + 2,30*S + 0,50*Q (außergew.LFK)",
    "1,35*G + 1,50*S",
    "1,35*G + 1,50*S + 1,50*0,70*Q",
    "1,35*G + 1,50*0,60*W+x + 1,50*S + 1,50*0,70*Q",
    "1,35*G + 1,50*0,60*W+y + 1,50*S + 1,50*0,70*Q",
    "1,35*G + 1,50*0,60*W-x + 1,50*S + 1,50*0,70*Q",
    "1,35*G + 1,50*0,60*W-y + 1,50*S + 1,50*0,70*Q",
};

// Behind the 40 entries (and any impact cases): the persistent entries in
// which snow accompanies a leading wind or Q, then those in which snow leads
// an accompanying wind without Q.
const int AccompanyingSnowEntries[] = {9,  10, 19, 20, 21, 22, 25, 26, 29, 30, 37, 38, 41, 42, 45, 46, 53,
                                       54, 57, 58, 61, 62, 69, 70, 73, 74, 11, 12, 31, 32, 47, 48, 63, 64};

void enterAllKinds(Model& m)
{
    for (int k = 1; k <= 7; ++k)
        m.CharLoadN[k] = 10 * k;
}

} // namespace

TEST(CombinationList, LabelsOfBothLists)
{
    for (bool snow : {false, true}) {
        Model m = bareModel();
        enterAllKinds(m);
        AnalysisResults r;
        ResetCombinationResults(m, r);
        snow ? BuildSnowAccidentCombinations(m, r) : BuildCombinations(m, r);
        if (!snow) {
            ASSERT_EQ(r.CombinationCount, 74);
            for (int i = 1; i <= 74; ++i) {
                EXPECT_EQ(r.CombinationNames[i], QString::fromUtf8(PersistentLabels[i])) << i;
                EXPECT_FALSE(r.CombinationAccidental[i]) << i;
            }
            continue;
        }
        // No socket: the accompanying-snow entries follow at once from 41.
        ASSERT_EQ(r.CombinationCount, 74);
        const std::set<int> accidental = {5, 12, 13, 20, 27, 34};
        for (int i = 1; i <= 40; ++i) {
            EXPECT_EQ(r.CombinationNames[i], QString::fromUtf8(SnowLabels[i])) << i;
            EXPECT_EQ(r.CombinationAccidental[i], accidental.count(i) == 1) << i;
            EXPECT_TRUE(r.CombinationActive[i]) << i;
        }
        for (int j = 0; j < 34; ++j) {
            EXPECT_EQ(r.CombinationNames[41 + j], QString::fromUtf8(PersistentLabels[AccompanyingSnowEntries[j]]))
                << 41 + j;
            EXPECT_FALSE(r.CombinationAccidental[41 + j]) << 41 + j;
            EXPECT_TRUE(r.CombinationActive[41 + j]) << 41 + j;
        }
    }
}

TEST(CombinationList, FactorsAreTheDoubleProducts)
{
    const CombinationEntry& e26 = GeneratedCombination(26); // 1,35*G + 0,90*W+x + 0,75*S + 1,50*Q
    EXPECT_EQ(e26.factor[KindG], 1.35);
    EXPECT_EQ(e26.factor[KindWindPlusX], 0.8999999999999999);
    EXPECT_EQ(e26.factor[KindS], 0.75);
    EXPECT_EQ(e26.factor[KindQ], 1.5);
    EXPECT_EQ(GeneratedCombination(13).factor[KindQ], 1.0499999999999998);
}

TEST(CombinationList, SwitchOff)
{
    struct Case {
        const char* name;
        std::set<int> kinds;
        std::set<int> active;
    };
    std::vector<Case> cases = {
        {"only G", {KindG}, {1, 2}},
        {"G and W-y", {KindG, KindWindMinusY}, {1, 2, 59, 60}},
        {"all seven", {1, 2, 3, 4, 5, 6, 7}, spans({{1, 74}})},
    };
    // Every kind but one: exactly the entries of the missing kind are off.
    for (const KindEntries& k : EntriesPerKind) {
        Case c{"all but one", {}, {}};
        for (int j = 1; j <= 7; ++j)
            if (j != k.kind)
                c.kinds.insert(j);
        for (int i = 1; i <= 74; ++i)
            if (!k.entries.count(i))
                c.active.insert(i);
        cases.push_back(c);
    }
    for (const Case& c : cases) {
        Model m = bareModel();
        for (int k : c.kinds)
            m.CharLoadMx[k] = 5; // a moment alone makes a kind present
        AnalysisResults r;
        ResetCombinationResults(m, r);
        BuildCombinations(m, r);
        EXPECT_EQ(activeEntries(r, 74), c.active) << c.name << " " << c.kinds.size();
    }
}

TEST(CombinationList, SnowAccidentSwitchOff)
{
    struct Case {
        const char* name;
        std::set<int> kinds;
        std::set<int> active;       // of 1..40
        std::set<int> accompanying; // of 41..74
    };
    const Case cases[] = {
        {"only G", {KindG}, {1, 2}, {}},
        {"G and S", {KindG, KindS}, {1, 2, 5, 35}, {}},
        // 13, 20, 27 and 34 hold no wind but go with their wind group;
        // "1,00*G + 1,50*0,50*S + 1,50*Q" and its 1,35 pair stay.
        {"G, S and Q", {KindG, KindS, KindQ}, {1, 2, 5, 6, 7, 12, 35, 36}, {43, 44}},
        {"G, S, Q and W+x",
         {KindG, KindS, KindQ, KindWindPlusX},
         spans({{1, 13}, {35, 37}}),
         spans({{41, 48}, {67, 68}})},
        {"all seven", {1, 2, 3, 4, 5, 6, 7}, spans({{1, 40}}), spans({{41, 74}})},
        {"all but W+x",
         {1, 2, 4, 5, 6, 7},
         spans({{1, 2}, {5, 7}, {12, 12}, {14, 36}, {38, 40}}),
         spans({{43, 44}, {49, 66}, {69, 74}})},
        // G, S and W+x without Q: no entry of the 40 holds wind and snow
        // together; behind them wind leads snow (41, 42) and snow leads wind
        // (67, 68).
        {"G, S and W+x", {KindG, KindS, KindWindPlusX}, {1, 2, 3, 4, 5, 35}, {41, 42, 67, 68}},
        {"G, S and W-y", {KindG, KindS, KindWindMinusY}, {1, 2, 5, 28, 29, 35}, {61, 62, 73, 74}},
    };
    for (const Case& c : cases) {
        Model m = bareModel();
        for (int k : c.kinds)
            m.CharLoadMx[k] = 5;
        AnalysisResults r;
        ResetCombinationResults(m, r);
        BuildSnowAccidentCombinations(m, r);
        EXPECT_EQ(activeEntries(r, 40), c.active) << c.name;
        std::set<int> behind;
        for (int i = 41; i <= 74; ++i)
            if (r.CombinationActive[i])
                behind.insert(i);
        EXPECT_EQ(behind, c.accompanying) << c.name;
    }
}

TEST(CombinationList, WorkedExampleWithColumnOffset)
{
    Model m = snowAndImposed();
    AnalysisResults r;
    ResetCombinationResults(m, r);
    BuildCombinations(m, r);
    EXPECT_EQ(activeEntries(r, 74), (std::set<int>{1, 2, 5, 6, 7, 8, 17, 18, 19, 20}));
    const std::pair<int, double> designN[]
        = {{1, 100}, {2, 135}, {5, 130}, {6, 165}, {7, 145}, {8, 180}, {17, 161.5}, {18, 196.5}, {19, 160}, {20, 195}};
    for (const auto& [i, N] : designN) {
        EXPECT_NEAR(m.CollectiveN[i], N, 1e-9) << i;
        EXPECT_NEAR(r.ColumnDesignN[i], N, 1e-9) << i;
    }
    for (int i = 17; i <= 20; ++i)
        EXPECT_NEAR(r.CombinationCharN[i], 150, 1e-9) << i;
    // 1.35·(−20) + 0.75·(−4) + 1.50·(−6)
    EXPECT_NEAR(m.CollectiveMy[20], -39, 1e-9);
    EXPECT_EQ(m.CharLoadMy[KindG], 0.0f); // the entered loads stay as entered
}

TEST(CombinationList, AdditionalLoadsReachTheirKindButNotTheColumn)
{
    Model m = snowAndImposed();
    m.PointLoadCount = 1;
    m.PointLoads[1] = {0, KindQ, 40, -50, 25};
    m.LineLoadCount = 1;
    m.LineLoads[1] = {0, KindG, 10, -50, 0, 50, 0}; // 10 kN at the centre
    AnalysisResults r;
    ResetCombinationResults(m, r);
    BuildCombinations(m, r);
    // Entry 7 "1,00*G + 1,50*Q": Q gains 40 kN, Mx 10 and My +20 kNm.
    EXPECT_NEAR(r.CombinationCharN[7], 100 + 10 + 30 + 40, 1e-9);
    EXPECT_NEAR(r.CombinationCharMx[7], 10, 1e-9);
    EXPECT_NEAR(r.CombinationCharMy[7], -20 + (-6 + 20), 1e-9);
    EXPECT_NEAR(m.CollectiveN[7], 110 + 1.5 * 70, 1e-9);
    EXPECT_NEAR(m.CollectiveMx[7], 15, 1e-9);
    EXPECT_NEAR(r.ColumnDesignN[7], 145, 1e-9);
    EXPECT_NEAR(r.CombinationCharN[1], 110, 1e-9);
    EXPECT_NEAR(r.CombinationCharMy[1], -20, 1e-9);
}

TEST(SnowAccident, AccidentalEntriesAndTheirLoads)
{
    Model m = snowAndImposed();
    AnalysisResults r;
    ResetCombinationResults(m, r);
    BuildSnowAccidentCombinations(m, r);
    EXPECT_EQ(r.CombinationCount, 74);
    struct Case {
        int i;
        double designN, charN;
    } cases[] = {
        {5, 146, 120},                                                                    // 100 + 2.3·20
        {12, 161, 150},                                                                   // 100 + 2.3·20 + 0.5·30
        {13, 161, 150},   {20, 161, 150}, {27, 161, 150}, {34, 161, 150}, {35, 165, 120}, // 1.35·100 + 1.5·20
        {36, 196.5, 150},                                                                 // 135 + 30 + 1.05·30
        {43, 160, 150}, // "1,00*G + 1,50*0,50*S + 1,50*Q": 100 + 15 + 45
        {44, 195, 150},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(m.CollectiveN[c.i], c.designN, 1e-9) << c.i;
        EXPECT_NEAR(r.CombinationCharN[c.i], c.charN, 1e-9) << c.i;
    }
    EXPECT_EQ(activeEntries(r, 74), (std::set<int>{1, 2, 5, 6, 7, 12, 35, 36, 43, 44}));

    // The same factors on the moments: snow My 10 kNm alone.
    Model s = bareModel();
    s.CharLoadN[KindG] = 100;
    s.CharLoadMy[KindS] = 10;
    ResetCombinationResults(s, r);
    BuildSnowAccidentCombinations(s, r);
    EXPECT_NEAR(s.CollectiveMy[5], 23, 1e-9);
    EXPECT_NEAR(r.CombinationCharMy[5], 10, 1e-9);
    EXPECT_NEAR(s.CollectiveMy[35], 15, 1e-9);
}

// G 60 kN (2 x 2 x 0.6 m), soil 40 kN and surcharge 10 kN on 3.2 m² beside
// a 0.8 x 1.0 m column.
TEST(SnowAccident, UnfactoredWeightsInTheAccidentalEntries)
{
    Model m = snowAndImposed();
    m.FootingWidthY = 200;
    m.FootingDepth = 60;
    m.ColumnWidthX = 80;
    m.ColumnWidthY = 100;
    m.CollectiveSoilUnitWeight[1] = 25;
    m.CollectiveSoilHeight[1] = 50;
    m.CollectiveSurcharge[1] = 3.125f;
    AnalysisResults r;
    ResetCombinationResults(m, r);
    BuildSnowAccidentCombinations(m, r);
    const PassGeometry g = CombinationGeometry(m, r);
    const FootingCover cover = CombinationCover(m, g);
    ASSERT_NEAR(cover.soil, 40, 1e-9);
    ASSERT_NEAR(cover.surcharge, 10, 1e-9);
    struct Case {
        int entry;
        double relief, V, Vd;
    } cases[] = {
        {5, 110, 60 + 120 + 40, 146 + 60 + 40 + 10},
        {12, 110, 60 + 150 + 40 + 10, 161 + 60 + 40 + 10},
        {35, 150, 60 + 120 + 40, 165 + 81 + 54 + 15}, // "1,35*G + 1,50*S"
    };
    for (const Case& c : cases) {
        const CaseLoadSet loads = CombinationCaseLoads(m, g, cover, c.entry, r);
        EXPECT_NEAR(loads.reliefX * g.area / g.by, c.relief, 1e-9) << c.entry;
        EXPECT_NEAR(r.BaseVerticalLoad[c.entry], c.V, 1e-9) << c.entry;
        EXPECT_NEAR(loads.pressureV, c.Vd, 1e-9) << c.entry;
    }
}

// G 300, S 100, W+x Hx 30 kN with My −60 kNm on 2 x 2 x 0.6 m:
// "1,00*G + 1,50*W+x + 1,50*0,50*S" (entry 9, with accidental snow 41) has
// V 460 kN, ex 78/460 = 0.170 m and 460 / ((2 − 2·0.16957)·2) = 138.48 kN/m²
// on the effective area.
TEST(SnowAccident, WindWithSnowStaysInTheList)
{
    for (bool snow : {false, true}) {
        Model m = bareModel();
        m.FootingDepth = 60;
        m.SnowAccidental = snow;
        m.CharLoadN[KindG] = 300;
        m.CharLoadN[KindS] = 100;
        m.CharLoadHx[KindWindPlusX] = 30;
        m.CharLoadMy[KindWindPlusX] = -60;
        AnalysisResults r;
        snow ? AnalyseSnowAccidentCombinations(m, shippedTables(), r)
             : AnalyseGeneratedCombinations(m, shippedTables(), r);
        const int i = snow ? 41 : 9;
        EXPECT_EQ(r.CombinationNames[i], QStringLiteral("1,00*G + 1,50*W+x + 1,50*0,50*S"));
        EXPECT_NEAR(r.BaseVerticalLoad[i], 460, 1e-9) << snow;
        EXPECT_NEAR(r.CombinationEccentricityX[i], 78.0 / 460, 1e-12) << snow;
        EXPECT_NEAR(r.EffectiveSoilPressure[i], 138.4817, 1e-4) << snow;
        EXPECT_NEAR(r.MaxEffectiveSoilPressure, 138.4817, 1e-4) << snow;
    }
}

// 2 x 2 x 0.5 m (50 kN), no soil; G N 500, S N 200, W+x My 100 kNm. With wind
// and snow together V = 750 kN, ex = 100/750 = 0.1333 m, A' = (2 − 0.2667)·2
// = 3.4667 m², 216.35 kN/m². Without such an entry the largest would be
// G + S: 750/4 = 187.50 kN/m².
TEST(SnowAccident, SnowAccompanyingWindReachesTheSoilPressure)
{
    Model m = bareModel();
    m.FootingDepth = 50;
    m.SnowAccidental = true;
    m.CharLoadN[KindG] = 500;
    m.CharLoadN[KindS] = 200;
    m.CharLoadMy[KindWindPlusX] = 100;
    AnalysisResults r;
    AnalyseSnowAccidentCombinations(m, shippedTables(), r);
    EXPECT_NEAR(r.EffectiveSoilPressure[35], 187.5, 1e-9); // "1,35*G + 1,50*S"
    ASSERT_EQ(r.CombinationNames[42], QStringLiteral("1,35*G + 1,50*W+x + 1,50*0,50*S"));
    ASSERT_TRUE(r.CombinationActive[42]);
    EXPECT_NEAR(r.EffectiveSoilPressure[42], 750 / ((2 - 2 * 100.0 / 750) * 2), 1e-9);
    EXPECT_NEAR(r.MaxEffectiveSoilPressure, 216.346, 5e-4);
    // Design column loads: 1.35·500 + 0.75·200 and the wind moment 1.5·100.
    EXPECT_NEAR(m.CollectiveN[42], 825, 1e-9);
    EXPECT_NEAR(m.CollectiveMy[42], 150, 1e-9);
    // Snow leading with wind accompanying: 1.35·500 + 1.5·200 = 975 kN and
    // 1.5·0.6·100 = 90 kNm; on the base the same 750 kN and 100 kNm as above.
    ASSERT_EQ(r.CombinationNames[68], QStringLiteral("1,35*G + 1,50*0,60*W+x + 1,50*S"));
    ASSERT_TRUE(r.CombinationActive[68]);
    EXPECT_NEAR(m.CollectiveN[68], 975, 1e-9);
    EXPECT_NEAR(m.CollectiveMy[68], 90, 1e-9);
    EXPECT_NEAR(r.EffectiveSoilPressure[68], 216.346, 5e-4);
    EXPECT_EQ(r.CombinationNames[67], QStringLiteral("1,00*G + 1,50*0,60*W+x + 1,50*S"));
    EXPECT_NEAR(m.CollectiveN[67], 800, 1e-9); // 500 + 1.5·200
}

// 2 x 2 x 0.6 m, 0.4 x 0.4 m column, soil 19 kN/m³ x 0.8 m, water 0.5 m above
// the top (γ' 12): B = 24 + 7·0.5·3.84 = 37.44 kN; G 300 kN with Hx 50 kN:
// V = 60 + 300 + 58.368 = 418.368 kN, V − B = 380.928 kN, ex = 30/380.928.
TEST(GeneratedPass, FrictionAlwaysAfterBuoyancy)
{
    const double tanDelta = 0.5773296796865712; // tan(30·3.1415/180)
    const double effectiveArea = (2 - 2 * 30 / 380.928) * 2;
    struct Case {
        bool deduct;
        double V;
    } cases[] = {{true, 380.928}, {false, 418.368}};
    for (const Case& c : cases) {
        Model m = bareModel();
        m.FootingDepth = 60;
        m.ColumnWidthX = m.ColumnWidthY = 40;
        m.CollectiveSoilUnitWeight[1] = 19;
        m.CollectiveSoilHeight[1] = 80;
        m.GroundwaterAboveBase = true;
        m.GroundwaterLevel = 0.5;
        m.BuoyantSoilUnitWeight = 12;
        m.DeductBuoyancy = c.deduct;
        m.CharLoadN[KindG] = 300;
        m.CharLoadHx[KindG] = 50;
        AnalysisResults r;
        AnalyseGeneratedCombinations(m, shippedTables(), r);
        EXPECT_NEAR(r.BuoyancyForce, 37.44, 1e-9);
        EXPECT_NEAR(r.BaseVerticalLoad[1], c.V, 1e-9) << c.deduct;
        EXPECT_NEAR(r.CombinationEccentricityX[1], 30 / 380.928, 1e-12) << c.deduct;
        EXPECT_NEAR(r.EffectiveSoilPressure[1], c.V / effectiveArea, 1e-9) << c.deduct;
        // DIN 1054 (01.2005): (V − B)·tan δ / 1.1 against the design Hx 50 kN.
        EXPECT_NEAR(r.SlidingSafety[1], 380.928 * tanDelta / 1.1 / 50, 1e-9) << c.deduct;
    }
}

// 2 x 2 x 0.6 m, column 0.4 x 0.4 m, soil 19 kN/m³ x 0.8 m and q 5 kN/m² on
// 3.84 m², G with N 800 kN and My 50 kNm, no imposed column load: the surcharge
// is imposed load and enters the combinations with Q.
// V = 60 + 800 + 58.368 + 19.2 = 937.568 kN, ex = 50/V = 0.053329 m,
// A' = (2 - 2 ex) * 2 = 3.786684 m², V/A' = 247.596 kN/m² (without q 242.812).
TEST(GeneratedPass, SurchargeActsWithoutAnImposedColumnLoad)
{
    for (bool snow : {false, true}) {
        Model m = bareModel();
        m.FootingDepth = 60;
        m.ColumnWidthX = m.ColumnWidthY = 40;
        m.CollectiveSoilUnitWeight[1] = 19;
        m.CollectiveSoilHeight[1] = 80;
        m.CollectiveSurcharge[1] = 5;
        m.SnowAccidental = snow;
        m.CharLoadN[KindG] = 800;
        m.CharLoadMy[KindG] = 50;
        AnalysisResults r;
        snow ? AnalyseSnowAccidentCombinations(m, shippedTables(), r)
             : AnalyseGeneratedCombinations(m, shippedTables(), r);
        const int q = snow ? 6 : 7; // "1,00*G + 1,50*Q"
        EXPECT_EQ(r.CombinationNames[q], QStringLiteral("1,00*G + 1,50*Q"));
        ASSERT_TRUE(r.CombinationActive[q]) << snow;
        EXPECT_NEAR(r.BaseVerticalLoad[q], 937.568, 1e-9) << snow;
        EXPECT_NEAR(r.EffectiveSoilPressure[q], 247.596, 5e-4) << snow;
        EXPECT_NEAR(r.MaxEffectiveSoilPressure, 247.596, 5e-4) << snow;
        // The permanent load alone still goes without it.
        EXPECT_NEAR(r.EffectiveSoilPressure[1], 242.812, 5e-4) << snow;
        // Wind and snow are absent: their entries stay off.
        EXPECT_FALSE(r.CombinationActive[3]) << snow;
        EXPECT_FALSE(r.CombinationActive[5]) << snow;
    }
}

// 2 x 2 x 0.6 m, column 0.4 x 0.4 m, soil 19 kN/m³ x 0.8 m and q 5 kN/m² on
// 3.84 m², G with N 800 kN, Q with only Hx 50 kN. Only the permanent load
// holds the base: (60 + 800 + 58.368)·tan(30·3.1415/180) = 530.200 kN,
// /1.1 = 482.000 kN against the design 1.5·50 = 75 kN: η = 6.4267 (the
// surcharge 19.2 kN would give 6.561). A wind uplift of 200 kN in the same
// entries lowers the friction: (918.368 − 200)·tan δ/1.1/75 = 5.0271.
TEST(GeneratedPass, SlidingFrictionFromThePermanentLoadOnly)
{
    const double tanDelta = 0.5773296796865712; // tan(30·3.1415/180)
    struct Case {
        double windN;
        double eta;
    } cases[] = {{0, 6.4267}, {-200, 5.0271}};
    for (const Case& c : cases) {
        Model m = bareModel();
        m.FootingDepth = 60;
        m.ColumnWidthX = m.ColumnWidthY = 40;
        m.CollectiveSoilUnitWeight[1] = 19;
        m.CollectiveSoilHeight[1] = 80;
        m.CollectiveSurcharge[1] = 5;
        m.CharLoadN[KindG] = 800;
        m.CharLoadHx[KindQ] = 50;
        m.CharLoadN[KindWindPlusX] = c.windN;
        AnalysisResults r;
        AnalyseGeneratedCombinations(m, shippedTables(), r);
        ASSERT_EQ(r.CombinationNames[7], QStringLiteral("1,00*G + 1,50*Q"));
        ASSERT_TRUE(r.CombinationActive[7]);
        // The soil pressure keeps the surcharge.
        EXPECT_NEAR(r.BaseVerticalLoad[7], 937.568, 1e-9) << c.windN;
        EXPECT_NEAR(r.SlidingSafety[7], 918.368 * tanDelta / 1.1 / 75, 1e-6) << c.windN;
        EXPECT_NEAR(r.MinSlidingSafety, c.eta, 5e-5) << c.windN;
    }
}

// The defaults: 2 x 2 x 0.8 m, column 0.3 x 0.3 m, soil 19 kN/m³ x 0.8 m,
// q 5 kN/m², and no column load at all. "1,00*G + 1,50*Q" carries the
// surcharge: (80 + 3.91·0.8·19 + 3.91·5) / 4 = (80 + 59.432 + 19.55) / 4
// = 39.7455 kN/m² (34.858 without it).
TEST(GeneratedPass, SurchargeActsWithoutAnyColumnLoad)
{
    for (bool snow : {false, true}) {
        Model m;
        m.CollectiveN[1] = 0;
        m.SnowAccidental = snow;
        AnalysisResults r;
        snow ? AnalyseSnowAccidentCombinations(m, shippedTables(), r)
             : AnalyseGeneratedCombinations(m, shippedTables(), r);
        const int q = snow ? 6 : 7; // "1,00*G + 1,50*Q"
        EXPECT_FALSE(r.NoLoadsEntered) << snow;
        ASSERT_EQ(r.CombinationNames[q], QStringLiteral("1,00*G + 1,50*Q"));
        ASSERT_TRUE(r.CombinationActive[q]) << snow;
        EXPECT_FALSE(r.CaseEmpty[q]) << snow;
        EXPECT_NEAR(r.EffectiveSoilPressure[q], 39.7455, 1e-9) << snow;
        EXPECT_NEAR(r.EffectiveSoilPressure[1], 34.858, 1e-9) << snow;
        EXPECT_NEAR(r.MaxEffectiveSoilPressure, 39.7455, 1e-9) << snow;
    }
}

TEST(GeneratedPass, OnlyPermanentLoadAnalysesTheFirstPair)
{
    Model m = bareModel();
    m.FootingDepth = 60;
    m.CharLoadN[KindG] = 500;
    AnalysisResults r;
    AnalyseGeneratedCombinations(m, shippedTables(), r);
    // Centric: (60 + 500) / 4 and the design pressure of 1.35·500 / 4.
    EXPECT_NEAR(r.EffectiveSoilPressure[1], 140, 1e-9);
    EXPECT_NEAR(r.DesignSoilPressureCorners[2][1], 675.0 / 4, 1e-9);
    EXPECT_GT(r.DesignMomentMy[2], r.DesignMomentMy[1]);
    for (int i = 3; i <= 74; ++i) {
        EXPECT_EQ(r.EffectiveSoilPressure[i], 0) << i;
        EXPECT_EQ(r.SlidingSafety[i], NoHorizontalForce) << i;
    }
    EXPECT_FALSE(r.PositionSafetyTooLow);
}

// A worked example: factor 1,1; G 400/10/5/20/30, Q 100/4/2/8/6, impact in x Hx 50, My 40.
TEST(SocketList, ImpactCasesBehindTheList)
{
    struct Case {
        bool snow, impactY;
        int socketCount, combinationCount;
        int x1;    // number of the first impact case
        int gq135; // "1,35*G + 1,50*Q"
    } cases[] = {{false, false, 76, 74, 75, 8}, {true, true, 78, 78, 41, 7}};
    for (const Case& c : cases) {
        Model m = bareModel();
        m.SocketKind = 3;
        m.ColumnMomentFactor = 1.1f;
        m.CharLoadN[KindG] = 400;
        m.CharLoadHx[KindG] = 10;
        m.CharLoadHy[KindG] = 5;
        m.CharLoadMx[KindG] = 20;
        m.CharLoadMy[KindG] = 30;
        m.CharLoadN[KindQ] = 100;
        m.CharLoadHx[KindQ] = 4;
        m.CharLoadHy[KindQ] = 2;
        m.CharLoadMx[KindQ] = 8;
        m.CharLoadMy[KindQ] = 6;
        m.CharLoadHx[KindImpactX] = 50;
        m.CharLoadMy[KindImpactX] = 40;
        if (c.impactY)
            m.CharLoadHy[KindImpactY] = 30;
        AnalysisResults r;
        ResetCombinationResults(m, r);
        c.snow ? BuildSnowAccidentCombinations(m, r) : BuildCombinations(m, r);
        EXPECT_EQ(r.SocketLoadCount, c.socketCount);
        EXPECT_EQ(r.CombinationCount, c.combinationCount);
        struct Row {
            int i;
            double N, Hx, Hy, Mx, My;
        } rows[] = {
            {c.gq135, -690, 19.5, 9.75, 42.9, 54.45},
            {c.x1, -400, 60, 5, 22, 73},
            {c.x1 + 1, -450, 62, 6, 26.4, 76.3},
        };
        for (const Row& w : rows) {
            EXPECT_NEAR(r.SocketLoadN[w.i], w.N, 1e-9) << w.i;
            EXPECT_NEAR(r.SocketLoadHx[w.i], w.Hx, 1e-9) << w.i;
            EXPECT_NEAR(r.SocketLoadHy[w.i], w.Hy, 1e-6) << w.i;
            // The moment factor is held in single precision.
            EXPECT_NEAR(r.SocketLoadMx[w.i], w.Mx, 1e-5) << w.i;
            EXPECT_NEAR(r.SocketLoadMy[w.i], w.My, 1e-5) << w.i;
        }
        const int impacts = c.impactY ? 4 : 2;
        for (int i = c.x1; i < c.x1 + impacts; ++i)
            EXPECT_TRUE(r.CombinationActive[i] && !r.CaseEmpty[i] && r.CombinationAccidental[i] && r.ImpactCase[i])
                << i;
        EXPECT_EQ(r.CombinationNames[c.x1], QStringLiteral("1,00*G + Anprall,x (nur für Köcherbemessung)"));
        if (c.impactY) {
            // 1,00*G + Anprall,y: Hy 5 + 30, Mx 1.1·20, My 1.1·30.
            EXPECT_EQ(r.CombinationNames[c.x1 + 2], QStringLiteral("1,00*G + Anprall,y (nur für Köcherbemessung)"));
            EXPECT_NEAR(r.SocketLoadHy[c.x1 + 2], 35, 1e-9);
            EXPECT_NEAR(r.SocketLoadMy[c.x1 + 2], 33, 1e-5);
        }
        if (c.snow) {
            // 12 "1,00*G + 2,30*S + 0,50*Q": 400 + 50 kN, Mx 1.1·(20 + 4).
            EXPECT_NEAR(r.SocketLoadN[12], -450, 1e-9);
            EXPECT_NEAR(r.SocketLoadMx[12], 26.4, 1e-5);
            // Behind the four impact cases, 45 on: 47 "1,00*G + 1,50*0,50*S + 1,50*Q"
            // gives 400 + 150 kN, Mx 1.1·(20 + 12), and is no impact case; with
            // no snow entered it is switched off.
            EXPECT_EQ(r.CombinationNames[47], QStringLiteral("1,00*G + 1,50*0,50*S + 1,50*Q"));
            EXPECT_NEAR(r.SocketLoadN[47], -550, 1e-9);
            EXPECT_NEAR(r.SocketLoadMx[47], 35.2, 1e-5);
            EXPECT_FALSE(r.ImpactCase[47] || r.CombinationAccidental[47]);
            EXPECT_FALSE(r.CombinationActive[47]);
        }
    }
}

// G 100 and wind −150 kN in "1,00*G + 1,50*W+x" pull the column with 125 kN;
// a permanent line load of 200 kN on the footing must not hide that.
TEST(SocketList, ColumnForceWithoutAdditionalLoads)
{
    Model m = bareModel();
    m.SocketKind = 3;
    m.CharLoadN[KindG] = 100;
    m.CharLoadN[KindWindPlusX] = -150;
    m.LineLoadCount = 1;
    m.LineLoads[1] = {0, KindG, 100, -100, 0, 100, 0};
    AnalysisResults r;
    ResetCombinationResults(m, r);
    BuildCombinations(m, r);
    EXPECT_NEAR(m.CollectiveN[3], 75, 1e-9);
    EXPECT_NEAR(r.ColumnDesignN[3], -125, 1e-9);
    EXPECT_NEAR(r.SocketLoadN[3], 125, 1e-9);
}

TEST(Preparation, GeometryOfTheWorkedExample)
{
    struct Case {
        short section;
        double farY, nearY, nearX, farX;
    } cases[] = {{1, 0.6, 0.6, 0.85, 0.85}, {2, 0.8, 0.6, 1.0, 0.85}};
    for (const Case& c : cases) {
        Model m = bareModel();
        m.FootingWidthX = 200;
        m.FootingWidthY = 160;
        m.FootingDepth = 50;
        m.ColumnWidthX = 30;
        m.ColumnWidthY = 40;
        m.ColumnAxisX = 100;
        m.ColumnAxisY = 80;
        m.BendingDesignSection = c.section;
        AnalysisResults r;
        ComputeFootingGeometry(m, r);
        EXPECT_NEAR(r.CantileverFarY, c.farY, 1e-12);
        EXPECT_NEAR(r.CantileverNearY, c.nearY, 1e-12);
        EXPECT_NEAR(r.CantileverNearX, c.nearX, 1e-12);
        EXPECT_NEAR(r.CantileverFarX, c.farX, 1e-12);
        EXPECT_NEAR(r.FootingArea, 3.2, 1e-12);
        EXPECT_NEAR(r.FootingModulusMx, 2 * 1.6 * 1.6 / 6, 1e-12);
        EXPECT_NEAR(r.FootingModulusMy, 1.6 * 2 * 2 / 6, 1e-12);
        EXPECT_NEAR(r.FootingSelfWeight, 40, 1e-12);
        EXPECT_EQ(r.MinSlidingSafety, 100000000);
    }
}

TEST(Preparation, HeldFootingAndColumnMomentFactor)
{
    Model m = snowAndImposed();
    m.SocketKind = 3;
    m.FootingHeldX = true;
    m.ColumnMomentFactor = 1.2f;
    m.CharLoadHx[KindG] = 10;
    AnalysisResults r;
    ResetCombinationResults(m, r);
    BuildCombinations(m, r);
    EXPECT_EQ(m.CollectiveHx[2], 0);
    EXPECT_EQ(r.CombinationCharHx[2], 0);
    EXPECT_NEAR(r.SocketLoadHx[2], 13.5, 1e-12);
    EXPECT_NEAR(m.CollectiveMy[20], -39 * 1.2, 1e-5);
    EXPECT_NEAR(r.CombinationCharMy[20], -30, 1e-12);
    // The socket moments leave out the column offset: G, S and Q carry none.
    EXPECT_EQ(r.SocketLoadMy[20], 0);
}

TEST(Preparation, NoLoadsAndEmptyEntries)
{
    Model m = bareModel();
    AnalysisResults r;
    ResetCombinationResults(m, r);
    BuildCombinations(m, r);
    EXPECT_TRUE(r.NoLoadsEntered);
    m.CollectiveSoilUnitWeight[1] = 19;
    ResetCombinationResults(m, r);
    BuildCombinations(m, r);
    EXPECT_FALSE(r.NoLoadsEntered);
    EXPECT_FALSE(r.CaseEmpty[1]);
    EXPECT_TRUE(r.CaseEmpty[2]);
    EXPECT_EQ(r.SlidingSafety[2], NoHorizontalForce);
}

TEST(Stability, MappingOfTheListOntoTheStabilityCombinations)
{
    const int s[] = {0,  1,  3,  2, 4,  13, 8,  14, 16, 9,  15, 30, 26, 34, 6,  22, 11, 23, 18,
                     32, 28, 36, 5, 20, 10, 21, 17, 31, 27, 35, 7,  24, 12, 25, 19, 33, 29, 37};
    for (int pair = 1; pair <= 37; ++pair) {
        EXPECT_EQ(StabilityCombinationOf(2 * pair - 1), s[pair]) << pair;
        EXPECT_EQ(StabilityCombinationOf(2 * pair), s[pair]) << pair;
    }
    // The list with accidental snow onto its 16.
    const int snow[] = {0, 1, 1,  3,  3,  2,  4, 4, 9, 9,  13, 13, 8,  8, 6, 6, 11, 11, 15, 15, 8,
                        5, 5, 10, 10, 14, 14, 8, 7, 7, 12, 12, 16, 16, 8, 2, 8, 8,  8,  8,  8};
    for (int j = 1; j <= 40; ++j)
        EXPECT_EQ(SnowStabilityCombinationOf(j), snow[j]) << j;
}

// 2 x 2 x 0.5 m, no soil: V_G = 0.9·50 + 0.9·100 = 135 kN; wind W+x pulls
// with −80 kN: η = 135/120 = 1.125 leading, 135/72 = 1.875 accompanying Q.
TEST(Stability, LiftOffOfTheGeneratedCombinations)
{
    Model m = bareModel();
    m.FootingDepth = 50;
    m.CharLoadN[KindG] = 100;
    m.CharLoadN[KindWindPlusX] = -80;
    AnalysisResults r;
    CheckStabilityGeneratedCombinations(m, r);
    EXPECT_NEAR(r.StabilisingLoad[3], 135, 1e-9);
    EXPECT_NEAR(r.LiftOffSafety[3], 1.125, 1e-12);
    EXPECT_NEAR(r.LiftOffSafety[16], 1.875, 1e-12);
    EXPECT_NEAR(r.MinLiftOffSafety, 1.125, 1e-12);
    EXPECT_NEAR(r.CombinationLiftOffSafety[4], 1.125, 1e-12);  // 1,35*G + 1,50*W+x
    EXPECT_NEAR(r.CombinationLiftOffSafety[15], 1.875, 1e-12); // 1,00*G + 1,50*0,60*W+x + 1,50*Q
    EXPECT_EQ(r.CombinationLiftOffSafety[1], NothingActsUpward);
}

TEST(Stability, AccidentalSnowCombinationsUseTheirOwnFactors)
{
    // 2 x 2 x 0.5 m, snow pulls with −20 kN: accidental 0.95·50 + 0.95·100 =
    // 142.5 kN against 1.5·20; persistent 0.9·50 + 0.9·100 = 135 kN.
    Model m = bareModel();
    m.FootingDepth = 50;
    m.CharLoadN[KindG] = 100;
    m.CharLoadN[KindS] = -20;
    AnalysisResults r;
    ResetCombinationResults(m, r);
    BuildSnowAccidentCombinations(m, r);
    CheckStabilitySnowAccidentCombinations(m, r);
    EXPECT_NEAR(r.StabilisingLoad[2], 142.5, 1e-9);
    EXPECT_NEAR(r.CombinationLiftOffSafety[5], 142.5 / 30, 1e-12);  // "1,00*G + 2,30*S (außergew.LFK)"
    EXPECT_NEAR(r.CombinationLiftOffSafety[35], 142.5 / 30, 1e-12); // "1,35*G + 1,50*S", on the accidental-snow stability case
    // 41 "1,00*G + 1,50*W+x + 1,50*0,50*S": W+x + 0.5·S, 135 against 0.5·1.5·20.
    EXPECT_NEAR(r.CombinationLiftOffSafety[41], 135.0 / 15, 1e-12);
    // 67 "1,00*G + 1,50*0,60*W+x + 1,50*S": snow leading, 135 against 1.5·20.
    EXPECT_NEAR(r.CombinationLiftOffSafety[67], 135.0 / 30, 1e-12);
    // Snow leading with the persistent factors governs, as in the standard list.
    EXPECT_NEAR(r.MinLiftOffSafety, 135.0 / 30, 1e-12);
}

// Snow −30 kN with a moment against 0.9·50 kN of footing: no vertical resultant.
TEST(Stability, NoVerticalResultantOfAGeneratedCombinationExceedsTheAllowedEccentricity)
{
    Model m = bareModel();
    m.FootingDepth = 50;
    m.CharLoadN[KindS] = -30;
    m.CharLoadMy[KindS] = 10;
    AnalysisResults r;
    CheckStabilityGeneratedCombinations(m, r);
    EXPECT_EQ(r.StabilisingLoad[2] + r.EccentricityVariableLoad[2], 0);
    EXPECT_GT(r.MaxStabilityEccentricityX, r.AllowableEccentricityX);
}

// 2 x 2 x 0.5 m, 0.3 x 0.3 m column, soil 18 kN/m³ x 1 m, water 0.5 m above
// the top (γ' 12): B = 20 kN, W_s = 18·0.5·3.91 + 12·0.5·3.91 = 58.65 kN;
// G 100 kN, wind W+x pulls with −50 kN.
TEST(Stability, BuoyancyOfTheCombinationChecks)
{
    struct Case {
        short edition;
        double eta;
    } cases[] = {
        {1, (46 + 58.65 + 100 - 50) / 20.0},                        // DIN 1054 (11.76)
        {2, (0.95 * (46 + 58.65) + 0.95 * 100) / (75 + 1.05 * 20)}, // DIN 1054 (01.2005)
    };
    for (const Case& c : cases) {
        Model m = bareModel();
        m.FootingDepth = 50;
        m.CollectiveSoilUnitWeight[1] = 18;
        m.CollectiveSoilHeight[1] = 100;
        m.GroundwaterAboveBase = true;
        m.GroundwaterLevel = 0.5;
        m.BuoyantSoilUnitWeight = 12;
        m.Din1054Edition = c.edition;
        m.CharLoadN[KindG] = 100;
        m.CharLoadN[KindWindPlusX] = -50;
        AnalysisResults r;
        CheckStabilityGeneratedCombinations(m, r);
        EXPECT_NEAR(r.BuoyancySafety[3], c.eta, 1e-9) << c.edition;
        EXPECT_NEAR(r.BuoyancyMinEta, c.eta, 1e-9) << c.edition;
        // What the pass deducts: the footing and the soil's loss of weight.
        EXPECT_NEAR(r.BuoyancyForce, 20 + 6 * 0.5 * 3.91, 1e-9);
    }
}
