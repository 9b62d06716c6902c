#include "programs/planeframe/model/analysis_arrays.h"
#include "programs/planeframe/model/combinations.h"
#include "programs/planeframe/model/model.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace planeframe;

namespace {

struct Term {
    int lc;
    double gamma;
    double psi;
    bool operator==(const Term&) const = default;
};

Model modelWithLoadCases(std::vector<int> categories)
{
    Model m;
    m.resetToEmptyPosition();
    AllocateLoadArrays(m);
    m.LoadCaseCount = Int16(categories.size());
    for (std::size_t i = 0; i < categories.size(); ++i)
        m.LoadCaseCategory(int(i) + 1) = Int16(categories[i]);
    return m;
}

void setTerms(Model& m, int k, const std::vector<Term>& terms)
{
    m.LfkTermCount(k) = Int16(terms.size());
    for (std::size_t t = 0; t < terms.size(); ++t) {
        m.LfkTerms(1, int(t) + 1, k) = terms[t].lc;
        m.LfkTerms(2, int(t) + 1, k) = terms[t].gamma;
        m.LfkTerms(3, int(t) + 1, k) = terms[t].psi;
    }
}

std::vector<Term> termsOf(const Model& m, int k)
{
    std::vector<Term> out;
    for (int t = 1; t <= m.LfkTermCount(k); ++t)
        out.push_back({int(m.LfkTerms(1, t, k)), m.LfkTerms(2, t, k), m.LfkTerms(3, t, k)});
    return out;
}

struct DeclareCase {
    const char* name;
    std::vector<Term> before;
    std::vector<int> ticked;
    std::vector<Term> after;
};

class Declare : public ::testing::TestWithParam<DeclareCase> {};

} // namespace

TEST_P(Declare, FactorsFollowTheirLoadCase)
{
    // Load case 1 permanent, 2 snow, 3 imposed.
    const DeclareCase& c = GetParam();
    Model m = modelWithLoadCases({1, 2, 4});
    m.LfkCount = 1;
    // Factors another load case left in the free term slots must not leak
    // into new terms.
    setTerms(m, 1, {{3, 0.9, 0.3}, {1, 0.8, 0.2}, {2, 0.7, 0.1}});
    setTerms(m, 1, c.before);
    EXPECT_EQ(DeclareLfkTerms(m, 1, c.ticked), int(c.after.size()));
    EXPECT_EQ(termsOf(m, 1), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Declare,
    ::testing::Values(DeclareCase{"NewWithPermanentAndSnow", {}, {1, 2}, {{1, 1.35, 1.0}, {2, 1.5, 1.0}}},
                      DeclareCase{"KeptLoadCaseKeepsItsFactors", {{2, 1.5, 0.5}}, {1, 2}, {{1, 1.35, 1.0}, {2, 1.5, 0.5}}},
                      DeclareCase{"TypedZeroGetsTheDefault", {{1, 0.0, 0.0}, {3, 1.5, 0.7}}, {1, 3}, {{1, 1.35, 1.0}, {3, 1.5, 0.7}}},
                      DeclareCase{"DroppedLoadCaseDisappears", {{1, 1.0, 1.0}, {2, 1.5, 0.6}}, {2}, {{2, 1.5, 0.6}}},
                      DeclareCase{"UnknownLoadCaseIsNotKept", {{7, 1.5, 0.6}}, {3}, {{3, 1.5, 1.0}}},
                      DeclareCase{"AddedLoadCaseLeavesTheOthersTheirFactors",
                                  {{1, 1.35, 1.0}, {3, 1.5, 0.7}},
                                  {1, 2, 3},
                                  {{1, 1.35, 1.0}, {2, 1.5, 1.0}, {3, 1.5, 0.7}}},
                      DeclareCase{"NothingTicked", {{2, 1.5, 0.5}}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A load case dropped from a combination and ticked again at the same place
// gets back the factors its slot kept for it; a slot that another load case
// left gives the defaults.
TEST(Combinations, ATermSlotGivesBackOnlyItsOwnLoadCasesFactors)
{
    Model m = modelWithLoadCases({1, 2, 3});
    m.LfkCount = 1;
    setTerms(m, 1, {{1, 1.35, 1.0}, {2, 1.5, 0.7}});
    ASSERT_EQ(DeclareLfkTerms(m, 1, {1}), 1);
    EXPECT_EQ(DeclareLfkTerms(m, 1, {1, 2}), 2);
    EXPECT_EQ(termsOf(m, 1), (std::vector<Term>{{1, 1.35, 1.0}, {2, 1.5, 0.7}}));

    ASSERT_EQ(DeclareLfkTerms(m, 1, {1}), 1);
    EXPECT_EQ(DeclareLfkTerms(m, 1, {1, 3}), 2);
    EXPECT_EQ(termsOf(m, 1), (std::vector<Term>{{1, 1.35, 1.0}, {3, 1.5, 1.0}}));
}

TEST(Combinations, DeletingMovesTheLaterOnesDown)
{
    Model m = modelWithLoadCases({1, 2});
    m.LfkCount = 3;
    setTerms(m, 1, {{1, 1.35, 1.0}});
    setTerms(m, 2, {{1, 1.0, 1.0}, {2, 1.5, 0.5}});
    setTerms(m, 3, {{2, 1.5, 1.0}});
    m.LfkAccidental(3) = true;

    DeleteLfk(m, 2);
    EXPECT_EQ(m.LfkCount, 2);
    EXPECT_EQ(termsOf(m, 2), (std::vector<Term>{{2, 1.5, 1.0}}));
    EXPECT_TRUE(m.LfkAccidental(2).value);
    EXPECT_EQ(termsOf(m, 1), (std::vector<Term>{{1, 1.35, 1.0}}));
    EXPECT_EQ(m.LfkTermCount(3), 0);

    DeleteLfk(m, 2); // the last one: the others stay
    EXPECT_EQ(m.LfkCount, 1);
    EXPECT_EQ(termsOf(m, 1), (std::vector<Term>{{1, 1.35, 1.0}}));
    DeleteLfk(m, 5); // no such combination
    EXPECT_EQ(m.LfkCount, 1);
}

// Every slot afterwards: no terms, each term load case 1 with 1.35 and 1.0.
TEST(Combinations, DeletingAllFillsEverySlotWithLoadCaseOne)
{
    Model m = modelWithLoadCases({1, 2, 3, 4});
    m.LfkCount = 2;
    setTerms(m, 1, {{1, 1.0, 0.5}, {2, 1.5, 0.5}});
    setTerms(m, 2, {{3, 1.5, 0.7}});
    m.LfkAccidental(1) = true;
    m.LfkAccidental(2) = true;
    DeleteAllLfk(m);
    EXPECT_EQ(m.LfkCount, 0);
    EXPECT_FALSE(m.LfkAccidental(1).value);
    EXPECT_TRUE(m.LfkAccidental(2).value) << "the other marks stay";
    for (int k : {1, 2, LfkSlots}) {
        EXPECT_EQ(m.LfkTermCount(k), 0) << k;
        for (int t : {1, 2, LfkTermSlots})
            EXPECT_EQ((Term{int(m.LfkTerms(1, t, k)), m.LfkTerms(2, t, k), m.LfkTerms(3, t, k)}), (Term{1, 1.35, 1.0}))
                << k << ", " << t;
    }
    // A combination declared afterwards gets each load case's own defaults.
    m.LfkCount = 1;
    DeclareLfkTerms(m, 1, {1, 2, 3, 4});
    EXPECT_EQ(termsOf(m, 1), (std::vector<Term>{{1, 1.35, 1.0}, {2, 1.5, 1.0}, {3, 1.5, 1.0}, {4, 1.5, 1.0}}));
}

TEST(Combinations, TheCopyRestoresEverySlotToTheLastDigit)
{
    Model m = modelWithLoadCases({1, 2});
    m.LfkCount = 1;
    setTerms(m, 1, {{1, 1.2345678901234567, 0.7}});
    const LfkTable copy = LfkTable::of(m);
    m.LfkTerms(2, 1, 1) = 2.0;
    m.LfkCount = 3;
    m.LfkTermCount(2) = 4;
    m.LfkAccidental(1) = true;
    copy.restoreInto(m);
    EXPECT_EQ(m.LfkCount, 1);
    EXPECT_EQ(m.LfkTerms(2, 1, 1), 1.2345678901234567);
    EXPECT_EQ(m.LfkTermCount(2), 0);
    EXPECT_FALSE(m.LfkAccidental(1).value);
}

// The combinations a run reads are the count and, of each combination up to
// it, the term count, the terms up to that count and the accidental mark;
// whatever else the slots hold is no combination.
TEST(Combinations, OnlyWhatARunReadsMakesOtherCombinations)
{
    struct Case {
        const char* name;
        void (*change)(Model&);
        bool same;
    };
    const Case cases[] = {
        {"nothing changed", [](Model&) {}, true},
        {"count", [](Model& m) { m.LfkCount = 1; }, false},
        {"term count", [](Model& m) { m.LfkTermCount(2) = 1; }, false},
        {"load case of a term", [](Model& m) { m.LfkTerms(1, 2, 2) = 1; }, false},
        {"Gamma,F of a term", [](Model& m) { m.LfkTerms(2, 1, 1) = 1.0; }, false},
        {"Psi,0 of a term", [](Model& m) { m.LfkTerms(3, 2, 2) = 0.7; }, false},
        {"accidental mark", [](Model& m) { m.LfkAccidental(2) = true; }, false},
        {"a term behind the term count", [](Model& m) { m.LfkTerms(2, 2, 1) = 1.5; }, true},
        {"a free slot's terms", [](Model& m) { setTerms(m, 3, {{1, 1.35, 1.0}}); m.LfkTermCount(3) = 0; }, true},
        {"a free slot's term count and mark",
         [](Model& m) {
             m.LfkTermCount(3) = 2;
             m.LfkAccidental(3) = true;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model m = modelWithLoadCases({1, 2});
        m.LfkCount = 2;
        setTerms(m, 1, {{1, 1.35, 1.0}});
        setTerms(m, 2, {{1, 1.35, 1.0}, {2, 1.5, 0.5}});
        const LfkTable before = LfkTable::of(m);
        c.change(m);
        EXPECT_EQ(LfkTable::of(m).sameCombinations(before), c.same);
        EXPECT_EQ(before.sameCombinations(LfkTable::of(m)), c.same);
    }
}
