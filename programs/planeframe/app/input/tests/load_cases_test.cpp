#include "programs/planeframe/app/input/load_cases.h"
#include "programs/planeframe/app/input/load_tables.h"
#include "programs/planeframe/app/input/tests/load_fixture.h"
#include "programs/planeframe/model/messages.h"

#include <gtest/gtest.h>

namespace planeframe {
namespace {

using test::smallSystem;

void addBarLoad(Model& m, int lc, const char* b, const char* t, const char* d, const char* a, const char* x = "")
{
    int n = 0;
    ASSERT_FALSE(InsertBarLoad(m, lc, {b, t, d, a, t[0] == '1' ? a : "", x}, n).refused());
}

void addNodeLoad(Model& m, int lc, const char* node, const char* fx)
{
    int n = 0;
    ASSERT_FALSE(InsertNodeLoad(m, lc, {node, fx, "", ""}, n).refused());
}

// Four load cases, each with loads that tell them apart (the case number is
// the bar and node number of its first load).
std::unique_ptr<Model> fourLoadCases()
{
    auto model = smallSystem();
    Model& m = *model;
    ResetLoadArraySizes(m);
    m.LoadCaseCount = 4;
    const char* nums[] = {"1", "2", "3", "4"};
    for (int k = 1; k <= 4; ++k) {
        addBarLoad(m, k, nums[k - 1], "3", "1", "2.5", "1");
        addNodeLoad(m, k, nums[k - 1], "7");
        m.LoadCaseFactor(k) = 1.0f + 0.25f * float(k);
        m.LoadCaseCategory(k) = Int16(k);
        m.LoadCaseName(k) = QStringLiteral("LF %1").arg(k);
    }
    addBarLoad(m, 4, "2", "2", "3", "10", "2");
    return model;
}

void setCombination(Model& m, int c, std::initializer_list<int> cases)
{
    m.LfkCount = Int16(std::max<int>(m.LfkCount, c));
    int j = 0;
    for (int k : cases) {
        ++j;
        m.LfkTerms(1, j, c) = k;
        m.LfkTerms(2, j, c) = 1.35;
        m.LfkTerms(3, j, c) = 1.0;
    }
    m.LfkTermCount(c) = Int16(j);
}

std::vector<double> termCases(const Model& m, int c)
{
    std::vector<double> out;
    for (int j = 1; j <= m.LfkTermCount(c); ++j)
        out.push_back(m.LfkTerms(1, j, c));
    return out;
}

TEST(LoadInputBackupTest, CancelGivesEveryValueBack)
{
    auto model = fourLoadCases();
    Model& m = *model;
    m.BarSelfWeight(2) = 25.0f;
    m.LoadCaseFactor(1) = 1.35f;
    m.NodeLoadFx(2, 1) = Cell(1.35);
    setCombination(m, 1, {1, 3, 4});
    const Model before = m;

    LoadInputBackup backup;
    backup.take(m);
    EXPECT_FALSE(backup.differs(m));

    // New load cases, loads, self weights, factor, category, all load cases gone.
    AppendLoadCase(m);
    addBarLoad(m, 5, "1", "1", "2", "4");
    m.BarSelfWeight(2) = 78.5f;
    m.LoadCaseFactor(1) = 2.0f;
    m.ImposedLoadCategory = 3;
    m.NodeLoadFx(2, 1) = Cell(9.0);
    DeleteBarLoad(m, 2, 1);
    EXPECT_TRUE(backup.differs(m));
    RemoveAllLoadCases(m);

    backup.restore(m);
    EXPECT_FALSE(backup.differs(m));
    EXPECT_EQ(m.LoadCaseCount, 4);
    EXPECT_EQ(m.LoadCaseFactor(1), 1.35f); // the Single as it was, not widened and cut
    EXPECT_EQ(m.BarSelfWeight(2), 25.0f);
    EXPECT_EQ(m.NodeLoadFx(2, 1).num(), 1.35); // the double, not its single-precision neighbour
    EXPECT_EQ(m.ImposedLoadCategory, before.ImposedLoadCategory);
    EXPECT_EQ(termCases(m, 1), (std::vector<double>{1, 3, 4}));
    EXPECT_TRUE(m.LfkTerms == before.LfkTerms);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(m.BarLoadCount(k), before.BarLoadCount(k));
        for (int j = 1; j <= before.BarLoadCount(k); ++j) {
            EXPECT_EQ(m.BarLoadBar(k, j), before.BarLoadBar(k, j));
            EXPECT_EQ(m.BarLoadPx(k, j), before.BarLoadPx(k, j));
            EXPECT_EQ(m.BarLoadMoment(k, j), before.BarLoadMoment(k, j));
        }
        EXPECT_EQ(m.NodeLoadFx(k, 1), before.NodeLoadFx(k, 1));
    }
}

// The copy gives an empty value back as 0 (a file then holds 0 there);
// numbers come back as they were, in their own kinds.
TEST(LoadInputBackupTest, AnEmptyValueComesBackAsZero)
{
    auto model = fourLoadCases();
    Model& m = *model;
    m.NodeLoadCount(2) = Cell(); // a count that a file may leave empty: no node loads
    m.BarLoadQxEnd(1, 1) = Cell();
    m.NodeLoadFz(3, 1) = Cell();
    m.BarLoadPEntered(4, 2) = Cell(10);
    const Cell count1 = m.NodeLoadCount(1);
    LoadInputBackup backup;
    backup.take(m);
    EXPECT_FALSE(backup.differs(m)) << "an empty value and its 0 are the same load";

    for (int k = 1; k <= 4; ++k) {
        m.NodeLoadCount(k) = Cell(5);
        for (Array<Cell, 2>* a : {&m.BarLoadQxEnd, &m.NodeLoadFz, &m.BarLoadPEntered})
            for (int j = 1; j <= 2; ++j)
                (*a)(k, j) = Cell(3.5);
    }
    backup.restore(m);
    for (const Cell* v : {&m.NodeLoadCount(2), &m.BarLoadQxEnd(1, 1), &m.NodeLoadFz(3, 1)}) {
        EXPECT_TRUE(v->isNumber());
        EXPECT_EQ(v->num(), 0.0);
    }
    EXPECT_EQ(m.NodeLoadCount(1).kind(), count1.kind());
    EXPECT_EQ(m.NodeLoadCount(1).toInt(), 1);
    EXPECT_EQ(m.BarLoadPEntered(4, 2).kind(), Cell::Kind::Integer);
    EXPECT_EQ(m.BarLoadPEntered(4, 2).num(), 10.0);
    EXPECT_FALSE(backup.differs(m));
}

TEST(LoadInputBackupTest, WhatCountsAsAChange)
{
    auto model = fourLoadCases();
    Model& m = *model;
    LoadInputBackup backup;
    backup.take(m);
    m.LoadCaseName(2) = QStringLiteral("anders");
    EXPECT_FALSE(backup.differs(m)) << "a name alone is no change of the loads";
    m.BarLoadBar(3, 1) = Cell(4.0);
    EXPECT_TRUE(backup.differs(m));
    m.BarLoadBar(3, 1) = Cell(3.0);
    EXPECT_FALSE(backup.differs(m));
    m.NodeLoadFx(4, 1) = Cell(7.5);
    EXPECT_TRUE(backup.differs(m));
}

// "alle Lastfälle löschen" empties the terms of the combinations; on a single
// empty load case with factor 1.0 and the permanent action nothing of the
// load data changes, and the results stay.
TEST(LoadInputBackupTest, EmptiedCombinationTermsAreNoChangeOfTheLoads)
{
    auto model = smallSystem();
    Model& m = *model;
    ResetLoadArraySizes(m);
    m.LoadCaseCount = 1;
    m.LoadCaseCategory(1) = 1;
    setCombination(m, 1, {1});
    LoadInputBackup backup;
    backup.take(m);
    RemoveAllLoadCases(m);
    m.LoadCaseCategory(1) = 1; // the commit stores " ständige Lasten" again
    ASSERT_EQ(m.LfkTermCount(1), 0);
    EXPECT_FALSE(backup.differs(m));
    backup.restore(m);
    EXPECT_EQ(termCases(m, 1), (std::vector<double>{1})) << "the cancel still gives the terms back";
}

TEST(LoadCaseOperations, NewLoadCaseRefusalsAndAnEmptySlot)
{
    auto model = smallSystem();
    Model& m = *model;
    EXPECT_EQ(NewLoadCaseRefusal(m), 0) << "a second case while the first is empty";
    AppendLoadCase(m);
    EXPECT_EQ(m.LoadCaseCount, 2);
    EXPECT_EQ(m.CurrentLoadCase, 2);
    EXPECT_EQ(NewLoadCaseRefusal(m), 82);
    addBarLoad(m, 2, "1", "1", "2", "3");
    EXPECT_EQ(NewLoadCaseRefusal(m), 0);

    // Loads left in slot 3 by a load case that was added and cancelled.
    m.BarLoadCount(3) = 2;
    m.NodeLoadCount(3) = Cell(1);
    m.BarLoadBar(3, 1) = Cell(1.0);
    AppendLoadCase(m);
    EXPECT_EQ(m.BarLoadCount(3), 0);
    EXPECT_EQ(m.NodeLoadCount(3).toInt(), 0);
    EXPECT_DOUBLE_EQ(m.BarLoadBar(3, 1).num(), 0);

    m.LoadCaseCount = 10;
    EXPECT_EQ(NewLoadCaseRefusal(m), 81);
    // A project file may hold more load cases than the input makes; the
    // limit of ten is met only by counting up to it.
    addNodeLoad(m, 11, "1", "7");
    m.LoadCaseCount = 11;
    EXPECT_EQ(NewLoadCaseRefusal(m), 0);
    AppendLoadCase(m);
    EXPECT_EQ(m.LoadCaseCount, 12);
    EXPECT_EQ(m.CurrentLoadCase, 12);
    addNodeLoad(m, 12, "1", "7");
    EXPECT_EQ(NewLoadCaseRefusal(m), 0);
    // Load cases, combinations and the two extreme sets share 100 result
    // slots, and a file with more is not read back: 48 load cases and 50
    // combinations fill them.
    for (int k = 13; k <= 48; ++k)
        addNodeLoad(m, k, "1", "7");
    m.LoadCaseCount = 48;
    m.LfkCount = 50;
    EXPECT_EQ(NewLoadCaseRefusal(m), 81);
    m.LfkCount = 49;
    EXPECT_EQ(NewLoadCaseRefusal(m), 0);
    QString text, title;
    ASSERT_TRUE(messageText(81, 0, text, title));
    EXPECT_EQ(text, QStringLiteral("Maximale Anzahl an Lastfällen ist erreicht !"));
    EXPECT_EQ(title, QStringLiteral("Achtung"));
    ASSERT_TRUE(messageText(82, 0, text, title));
    EXPECT_EQ(text, QStringLiteral("In mindestens einem Lastfall sind noch keine Lasten vorhanden !"));
    ASSERT_TRUE(messageText(83, 0, text, title));
    EXPECT_EQ(text, QStringLiteral("Im aktuellen Lastfall sind noch keine Lasten vorhanden !"));
}

TEST(LoadCaseOperations, DeletingRenumbersCasesAndTerms)
{
    auto model = fourLoadCases();
    Model& m = *model;
    setCombination(m, 1, {1, 3, 4});
    ASSERT_TRUE(DeleteLoadCaseRefusal(m, 2).isEmpty());
    RemoveLoadCase(m, 2);

    EXPECT_EQ(m.LoadCaseCount, 3);
    EXPECT_EQ(m.CurrentLoadCase, 1);
    EXPECT_EQ(termCases(m, 1), (std::vector<double>{1, 2, 3}));
    // Old case 3 is now 2, old 4 is now 3, with every value.
    EXPECT_DOUBLE_EQ(m.BarLoadBar(2, 1).num(), 3);
    EXPECT_DOUBLE_EQ(m.NodeLoadNode(2, 1).num(), 3);
    EXPECT_EQ(m.LoadCaseName(2), QStringLiteral("LF 3"));
    EXPECT_EQ(m.LoadCaseFactor(2), 1.75f);
    EXPECT_EQ(m.BarLoadCount(3), 2);
    EXPECT_FLOAT_EQ(m.BarLoadMoment(3, 1), 2.5f);
    EXPECT_DOUBLE_EQ(m.BarLoadPEntered(3, 2).num(), 10);
    EXPECT_EQ(m.LoadCaseName(3), QStringLiteral("LF 4"));
    // The freed slot is empty.
    EXPECT_EQ(m.BarLoadCount(4), 0);
    EXPECT_EQ(m.NodeLoadCount(4).toInt(), 0);
    EXPECT_EQ(m.LoadCaseFactor(4), 1.0f);
    EXPECT_TRUE(m.LoadCaseName(4).isEmpty());
}

class DeleteRefusal : public ::testing::TestWithParam<int> {};

TEST_P(DeleteRefusal, ATermNamingTheCaseKeepsItInEveryMode)
{
    auto model = fourLoadCases();
    Model& m = *model;
    m.CalculationMode = Int16(GetParam());
    setCombination(m, 1, {1, 3});
    setCombination(m, 2, {2, 4});
    EXPECT_EQ(DeleteLoadCaseRefusal(m, 2),
              QStringLiteral("Der Lastfall kann nicht gelöscht werden, da er in mindestens einer LFK enthalten ist!"));
    EXPECT_EQ(DeleteLoadCaseRefusal(m, 1), QStringLiteral("Der Lastfall Nummer 1 kann nicht gelöscht werden!"));
    m.LfkCount = 1; // combination 2 no longer counts
    EXPECT_TRUE(DeleteLoadCaseRefusal(m, 2).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(CalculationModes, DeleteRefusal, ::testing::Values(1, 2, 3));

TEST(LoadCaseOperations, DeletingTheLastCaseAndAll)
{
    auto model = fourLoadCases();
    Model& m = *model;
    RemoveLoadCase(m, 4);
    EXPECT_EQ(m.LoadCaseCount, 3);
    EXPECT_EQ(m.BarLoadCount(4), 0);
    EXPECT_EQ(m.BarLoadCount(3), 1);

    setCombination(m, 1, {1, 2});
    RemoveAllLoadCases(m);
    EXPECT_EQ(m.LoadCaseCount, 1);
    EXPECT_EQ(m.BarLoadCount(1), 0);
    EXPECT_EQ(m.LfkTermCount(1), 0);
    EXPECT_EQ(m.LfkCount, 1);
}

struct CopyCase {
    float factor;
    double fx, qn, moment;
};

class LoadCopy : public ::testing::TestWithParam<CopyCase> {};

TEST_P(LoadCopy, ScalesValuesKeepsPlaces)
{
    auto model = fourLoadCases();
    Model& m = *model;
    // Case 2: a moment 2.5 at 1 m on bar 2, a line load across 4 on bar 1, node load Fx 7 at node 2.
    addBarLoad(m, 2, "1", "1", "3", "4");
    // Case 3 had more loads before.
    for (int i = 0; i < 4; ++i)
        addBarLoad(m, 3, "5", "1", "2", "9");
    const CopyCase& c = GetParam();
    CopyLoads(m, 2, 3, c.factor);
    EXPECT_EQ(m.BarLoadCount(3), 2);
    EXPECT_EQ(m.NodeLoadCount(3).toInt(), 1);
    EXPECT_DOUBLE_EQ(m.NodeLoadNode(3, 1).num(), 2);
    EXPECT_DOUBLE_EQ(m.NodeLoadFx(3, 1).num(), c.fx);
    EXPECT_FLOAT_EQ(m.BarLoadMoment(3, 1), float(c.moment));
    EXPECT_DOUBLE_EQ(m.BarLoadX(3, 1).num(), 1);
    EXPECT_DOUBLE_EQ(m.BarLoadBar(3, 1).num(), 2);
    EXPECT_DOUBLE_EQ(m.BarLoadType(3, 1).num(), 3);
    EXPECT_EQ(m.BarLoadDirection(3, 1), 1);
    EXPECT_DOUBLE_EQ(m.BarLoadQnStart(3, 2).num(), c.qn);
    EXPECT_FLOAT_EQ(m.BarLoadQnEnd(3, 2), float(c.qn));
    // Components across bar 1 (dx 3, dz 4) are 4 at both ends, scaled likewise.
    EXPECT_DOUBLE_EQ(m.BarLoadQxEnd(3, 2).num(), c.qn);
    EXPECT_DOUBLE_EQ(m.BarLoadQzStart(3, 2).num(), c.qn);
    EXPECT_EQ(m.BarLoadDirection(3, 2), 3);
}

// 7 × 1.5 = 10.5, 4 × 1.5 = 6, 2.5 × 1.5 = 3.75; factor −1 turns every sign.
INSTANTIATE_TEST_SUITE_P(Factors, LoadCopy,
                         ::testing::Values(CopyCase{1.5f, 10.5, 6, 3.75}, CopyCase{-1.0f, -7, -4, -2.5},
                                           CopyCase{0.0f, 0, 0, 0}));

TEST(LoadCopyInPlace, DoublesTheSource)
{
    auto model = fourLoadCases();
    Model& m = *model;
    CopyLoads(m, 4, 4, 2.0f);
    EXPECT_EQ(m.BarLoadCount(4), 2);
    EXPECT_DOUBLE_EQ(m.BarLoadPEntered(4, 2).num(), 20);
    // P 10 across bar 2 (dx -3, dz 0: sin 0, cos -1) had Pz -10.
    EXPECT_DOUBLE_EQ(m.BarLoadPz(4, 2).num(), -20);
    EXPECT_DOUBLE_EQ(m.NodeLoadFx(4, 1).num(), 14);
}

} // namespace
} // namespace planeframe
