/*
 * Checks the lookup of timber strength classes by index. Each row pairs an index with its expected
 * name and eight characteristic values, and the one test body runs once per row, asking for name
 * and strengths in separate calls. Indices 0 and 30 expect an empty name and zeros, while 29 has a
 * name but zeros.
 */
#include "common/core/timber_strengths.h"

#include <gtest/gtest.h>

using namespace common;

struct ClassRow {
    int index;
    const char* name;
    // The rows below fill this by position, so reordering the members of TimberStrengths would
    // change what each number means.
    TimberStrengths s;
};

class TimberClasses : public ::testing::TestWithParam<ClassRow> {};

TEST_P(TimberClasses, HoldTheirCharacteristicValues)
{
    const ClassRow& r = GetParam();
    EXPECT_EQ(timberClassName(r.index), QString::fromUtf8(r.name));
    const TimberStrengths s = timberClassStrengths(r.index);
    // These comparisons are exact, without tolerance, and a mismatch does not stop the ones after
    // it.
    EXPECT_EQ(s.fc0k, r.s.fc0k);
    EXPECT_EQ(s.fmk, r.s.fmk);
    EXPECT_EQ(s.fvk, r.s.fvk);
    EXPECT_EQ(s.fc90k, r.s.fc90k);
    EXPECT_EQ(s.e0mean, r.s.e0mean);
    EXPECT_EQ(s.ft90k, r.s.ft90k);
    EXPECT_EQ(s.ft0k, r.s.ft0k);
    EXPECT_EQ(s.gmean, r.s.gmean);
}

// Rows of the strength-class tables: first, middle and last of each family
// (G,mean of D70 is 1200 as the material list has it; the standard lists 1250).
INSTANTIATE_TEST_SUITE_P(TimberStrengths, TimberClasses,
    ::testing::Values(ClassRow{1, "Nadelholz C14", {16, 14, 2.0, 2.0, 7000, 0.4, 8, 440}},
        ClassRow{6, "Nadelholz C24", {21, 24, 2.0, 2.5, 11000, 0.4, 14, 690}},
        ClassRow{12, "Nadelholz C50", {29, 50, 2.0, 3.2, 16000, 0.4, 30, 1000}},
        ClassRow{13, "Laubholz D30", {23, 30, 3.0, 8.0, 10000, 0.5, 18, 600}},
        ClassRow{18, "Laubholz D70", {34, 70, 6.0, 13.5, 20000, 0.5, 42, 1200}},
        ClassRow{21, "Brettschichtholz GL28h", {26.5, 28, 2.5, 3.0, 12600, 0.5, 19.5, 780}},
        ClassRow{26, "Brettschichtholz GL36c", {29, 36, 2.5, 3.3, 14700, 0.5, 22.5, 850}},
        ClassRow{28, "KERTO-S (Schichten hochkant = Scheibe)", {38, 48, 4.4, 6.0, 13800, 0.4, 38, 500}},
        ClassRow{29, "anderes Material", {0, 0, 0, 0, 0, 0, 0, 0}}, ClassRow{30, "", {0, 0, 0, 0, 0, 0, 0, 0}},
        ClassRow{0, "", {0, 0, 0, 0, 0, 0, 0, 0}}));
