#include "families/roof/core/action_kmod.h"

#include <gtest/gtest.h>

using namespace roof;

struct KmodCase {
    int serviceClass;
    double altitude;
    double permanent, snow, wind;
};

TEST(ActionKmod, ByServiceClassAndAltitude)
{
    const KmodCase cases[] = {
        {1, 300, 0.6, 0.9, 0.9}, {2, 1001, 0.6, 0.8, 0.9}, {3, 1000, 0.5, 0.7, 0.7}, {3, 1001, 0.5, 0.65, 0.7},
        // Any other class counts as class 3.
        {0, 300, 0.5, 0.7, 0.7},
    };
    for (const KmodCase& c : cases) {
        const ActionKmod k = actionKmod(c.serviceClass, c.altitude);
        EXPECT_DOUBLE_EQ(k.permanent, c.permanent) << c.serviceClass;
        EXPECT_DOUBLE_EQ(k.snow, c.snow) << c.serviceClass << " " << c.altitude;
        EXPECT_DOUBLE_EQ(k.wind, c.wind);
    }
}
