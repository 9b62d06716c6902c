#include "common/ui/save_question.h"

#include "platform/testing/scripted_messages.h"

#include <gtest/gtest.h>

TEST(SaveQuestion, CaptionFollowsTheCommandAndTheAnswerTheChoice)
{
    struct Case {
        const char* command;
        const char* title;
        int answer;
        common::SaveChoice choice;
    };
    const Case cases[] = {
        {"N", "Neue Datei", platform::vbYes, common::SaveChoice::Save},
        {"O", "Datei öffnen", platform::vbNo, common::SaveChoice::Discard},
        {"E", "Datei Schließen", platform::vbCancel, common::SaveChoice::Cancel},
        {"Su", "", platform::vbYes, common::SaveChoice::Save},
    };
    for (const Case& c : cases) {
        platform::test::ScriptedMessages messages;
        messages.expectExactly(QStringLiteral("Soll die geöffnete Datei gesichert werden ?"),
                               QString::fromUtf8(c.title), c.answer);
        EXPECT_EQ(common::askToSaveBeforeFileCommand(QString::fromLatin1(c.command)), c.choice) << c.command;
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.shown()[0].icon(), int(platform::vbQuestion)) << c.command;
        EXPECT_EQ(messages.shown()[0].buttons(), int(platform::vbYesNoCancel)) << c.command;
    }
}
