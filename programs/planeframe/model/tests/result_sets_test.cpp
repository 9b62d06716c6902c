// Where the result sets of each calculation mode lie, and their names.
#include "programs/planeframe/model/result_sets.h"

#include <gtest/gtest.h>

using namespace planeframe;

namespace {

// One mode with its counts and the layout expected from them. The load cases come first, then the
// combinations, then the envelopes; minimumName is null where the mode has no envelopes.
struct LayoutCase {
    int mode, loadCases, lfk;
    int combinations, envelopes, firstEnvelope, count;
    const char* minimumName;
};

// Traced for mode 3: 3 load cases and 5 combinations fill slots 1 to 8, so the envelopes lie in 9
// and 10. Modes 1 and 2 ignore the 5 stored combinations. In mode 1 firstEnvelope is 4 with a
// count of 3, one past the last set.
const LayoutCase kLayouts[] = {
    {1, 3, 5, 0, 0, 4, 3, nullptr},
    {2, 3, 5, 0, 2, 4, 5, "min-Werte aus Extremierung (gamma-fach)"},
    {3, 3, 5, 5, 2, 9, 10, "min-Werte aus LFK (gamma-fach)"},
    {0, 2, 1, 1, 2, 4, 5, "min-Werte aus LFK (gamma-fach)"}, // an unknown mode as in old files
};

class Layout : public testing::TestWithParam<LayoutCase> {};

} // namespace

TEST_P(Layout, SlotsAndNamesOfTheMode)
{
    const LayoutCase& c = GetParam();
    Model m;
    m.CalculationMode = Int16(c.mode);
    m.LoadCaseCount = Int16(c.loadCases);
    m.LfkCount = Int16(c.lfk);
    const ResultSetLayout l = resultSetLayout(m);
    EXPECT_EQ(l.combinations, c.combinations);
    EXPECT_EQ(l.envelopes, c.envelopes);
    EXPECT_EQ(l.firstEnvelope, c.firstEnvelope);
    EXPECT_EQ(l.count, c.count);
    BuildResultSetNames(m);
    ASSERT_EQ(m.ResultSetCount, c.count);
    EXPECT_EQ(m.ResultSetNames(1), QStringLiteral("LF 1: ") + m.LoadCaseName(1));
    if (c.combinations > 0) {
        EXPECT_EQ(m.ResultSetNames(c.loadCases + 1), QStringLiteral("LFK 1 (gamma-fach)"));
    }
    // The minimum envelope takes the first envelope slot and the maximum the last slot of all.
    if (c.minimumName) {
        EXPECT_EQ(m.ResultSetNames(c.firstEnvelope), QString::fromUtf8(c.minimumName));
        EXPECT_TRUE(m.ResultSetNames(c.count).startsWith(QStringLiteral("max-Werte aus ")));
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, Layout, testing::ValuesIn(kLayouts));

namespace {

struct SuffixCase {
    int mode, loadCases, lfk, slot;
    const char* suffix; // nullptr: the slot names no set
};

// Traced for mode 3 with 3 load cases and 2 combinations: slots 1 to 3 are load cases, 4 and 5
// combinations, 6 the minimum, 7 the maximum, and 8 lies past the end. Mode 0 differs from the
// layout above: there it has combinations and envelopes, here only its load cases get a suffix.
const SuffixCase kSuffixes[] = {
    {3, 3, 2, 2, " (aus LF 2: Wind)"},
    {3, 3, 2, 4, " (aus LFK 1)"},
    {3, 3, 2, 5, " (aus LFK 2)"},
    {3, 3, 2, 6, " (min.Werte aus LFK)"},
    {3, 3, 2, 7, " (max.Werte aus LFK)"},
    {3, 3, 2, 8, nullptr},
    {2, 3, 0, 4, " (min.Werte aus Extremierung)"},
    {2, 3, 0, 5, " (max.Werte aus Extremierung)"},
    // Combinations kept from an earlier mode do not shift the envelopes.
    {2, 3, 4, 4, " (min.Werte aus Extremierung)"},
    {1, 3, 2, 3, " (aus LF 3: C)"},
    {1, 3, 2, 4, nullptr},
    {1, 3, 0, 0, nullptr},
    // A mode of no known number: the load cases only.
    {0, 3, 2, 2, " (aus LF 2: Wind)"},
    {0, 3, 2, 4, nullptr},
    {0, 3, 2, 6, nullptr},
    {7, 3, 2, 7, nullptr},
    {4, 3, 2, 6, nullptr},
    {4, 3, 2, 7, nullptr},
};

class Suffix : public testing::TestWithParam<SuffixCase> {};

} // namespace

TEST_P(Suffix, NamesTheSetOfTheSlot)
{
    const SuffixCase& c = GetParam();
    Model m;
    m.CalculationMode = Int16(c.mode);
    m.LoadCaseCount = Int16(c.loadCases);
    m.LfkCount = Int16(c.lfk);
    m.LoadCaseName(2) = QStringLiteral("Wind");
    m.LoadCaseName(3) = QStringLiteral("C");
    const std::optional<QString> s = resultSetSuffix(m, c.slot);
    // A null suffix demands an empty optional, not an empty text. In the other branch the fallback
    // text lets a missing value fail the comparison readably.
    if (!c.suffix)
        EXPECT_FALSE(s.has_value());
    else
        EXPECT_EQ(s.value_or(QStringLiteral("<none>")), QString::fromUtf8(c.suffix));
}

INSTANTIATE_TEST_SUITE_P(Slots, Suffix, testing::ValuesIn(kSuffixes));
