#include "programs/timberwall/analysis/anchor_rules.h"

#include <gtest/gtest.h>

using namespace timberwall;

TEST(WallAnchors, DesignResistanceByRulesAToD)
{
    const struct {
        int type, size, nails;
        bool partly;
        int kled;
        double rd;
    } cases[] = {
        // 0,9 · 16 · 1,83 / 1,3 = 20,27 exceeds 17,0 / 1,3.
        {1, 1, 16, false, 4, 17.0 / 1.3},
        {1, 1, 10, false, 3, 0.8 * 10 * 1.83 / 1.3}, // 11,26
        // HTT5: min(0,9 · 12,5 · 2,22 / 1,3 = 19,21; 0,9 · 24,7 / 1,3 = 17,10).
        {6, 2, 16, false, 4, 0.9 * 24.7 / 1.3},
        {7, 1, 10, false, 4, 0.9 * 6.5 * 1.84 / 1.3},
        {8, 4, 40, false, 5, 19.2 / 1.3},
        {9, 3, 5, false, 1, 0.6 * 5 * 2.36 / 1.3},
        // HD2PSG: 0,6 · 16 · 1,83 / 1,3 = 13,51 capped at 12,8 / 1,3; partly 8 nails.
        {11, 1, 16, false, 1, 12.8 / 1.3},
        {11, 1, 16, true, 1, 0.6 * 8 * 1.83 / 1.3}, // 6,76
        {13, 1, 16, false, 4, 0.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(anchorCapacity(c.type, c.size, c.nails, c.partly, c.kled), c.rd, 1e-6) << "anchor " << c.type;
}

TEST(WallAnchors, KmodAndLargestNailCounts)
{
    const float kmod[] = {0.0f, 0.6f, 0.7f, 0.8f, 0.9f, 1.1f, 0.0f};
    for (int k = 0; k <= 6; ++k)
        EXPECT_EQ(anchorKmod(k), kmod[k]) << k;
    EXPECT_EQ(anchorMaxNailCount(1), 25);
    EXPECT_EQ(anchorMaxNailCount(5), 60);
    EXPECT_EQ(anchorMaxNailCount(6), 18);
    EXPECT_EQ(anchorMaxNailCount(9), 11);
    EXPECT_EQ(anchorMaxNailCount(11), 0);
}
