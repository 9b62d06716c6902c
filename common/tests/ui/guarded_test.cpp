/*
 * Checks that guarded runs its callable once, and that an exception leaving the callable becomes
 * one critical message under the given title instead of reaching the caller, so the test carries
 * on.
 */
#include "common/ui/guarded.h"

#include "platform/testing/scripted_messages.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(Guarded, EscapedErrorIsShownAndTheProgramGoesOn)
{
    int ran = 0;
    common::guarded([&] { ++ran; }, QStringLiteral("Titel"));
    EXPECT_EQ(ran, 1);

    platform::test::ScriptedMessages messages;
    messages.expectExactly(QStringLiteral("Unerwarteter Fehler: Über den Rand"), QStringLiteral(" Fehler"));
    common::guarded([] { throw std::out_of_range("Über den Rand"); }, QStringLiteral(" Fehler"));
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].icon(), int(platform::vbCritical));
}
