#include "common/core/flag_scope.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A handler that runs while the flag is up sees it set; the flag goes back to
// what it was before, also when the handler throws and when scopes nest.
TEST(FlagScope, SetsTheFlagAndRestoresItOnEveryWayOut)
{
    bool busy = false;
    {
        common::FlagScope outer(busy);
        EXPECT_TRUE(busy);
        {
            common::FlagScope inner(busy);
            EXPECT_TRUE(busy);
        }
        EXPECT_TRUE(busy);
    }
    EXPECT_FALSE(busy);

    EXPECT_THROW(
        {
            common::FlagScope scope(busy);
            throw std::runtime_error("handler failed");
        },
        std::runtime_error);
    EXPECT_FALSE(busy);
}

} // namespace
