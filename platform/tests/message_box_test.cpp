#include "platform/core/message_box.h"
#include "platform/testing/scripted_messages.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace platform;

TEST(MessageBox, ScriptedAnswersAreGivenInOrder)
{
    test::ScriptedMessages messages;
    messages.expect(QStringLiteral("speichern"), vbNo).expectExactly(QStringLiteral("Fertig"), QStringLiteral("Hinweis"));
    EXPECT_EQ(MsgBox(QStringLiteral("Daten speichern ?"), vbYesNoCancel | vbQuestion, QStringLiteral("Achtung")), vbNo);
    EXPECT_EQ(MsgBox(QStringLiteral("Fertig"), vbOKOnly, QStringLiteral("Hinweis")), vbOK);
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown()[0].buttons(), vbYesNoCancel);
    EXPECT_EQ(messages.shown()[0].icon(), vbQuestion);
}

TEST(MessageBox, UnscriptedMessageFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(
        {
            test::ScriptedMessages messages;
            MsgBox(QStringLiteral("unerwartet"), vbOKOnly, QStringLiteral("Fehler"));
        },
        "unexpected message");
}

TEST(MessageBox, UnusedAnswerFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(
        {
            test::ScriptedMessages messages;
            messages.expect(QStringLiteral("nie"));
        },
        "was not shown");
}

TEST(MessageBox, WithoutPresenterTheCancelAnswerIsGiven)
{
    EXPECT_EQ(MsgBox(QStringLiteral("x"), vbYesNo), vbNo);
    EXPECT_EQ(MsgBox(QStringLiteral("x"), vbOKOnly), vbOK);
}
