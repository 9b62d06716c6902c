#include "families/roof/core/roof_message_table.h"

#include "platform/core/message_box.h"
#include "platform/testing/scripted_messages.h"

#include <gtest/gtest.h>

using namespace roof;

struct MessageCase {
    int code;
    int number;
    const char* text;
    int icon;
    const char* title;
};

class MessageTable : public ::testing::TestWithParam<MessageCase> {};

TEST_P(MessageTable, ShowsTextIconAndTitle)
{
    const MessageCase& c = GetParam();
    platform::test::ScriptedMessages messages;
    messages.expectExactly(QString::fromUtf8(c.text), QString::fromUtf8(c.title));
    ShowMessage(c.code, c.number);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].icon(), c.icon);
    EXPECT_EQ(messages.shown()[0].buttons(), platform::vbOKOnly);
}

INSTANTIATE_TEST_SUITE_P(Messages, MessageTable,
    ::testing::Values(MessageCase{21, 7, "Am Knoten 7 muß mindestens 1 Stab fest gelagert sein !",
                          platform::vbExclamation, "Achtung"},
        MessageCase{23, 12, "Unzulässiger Querschnitt bei Stab Nummer 12 !", platform::vbExclamation, ""},
        MessageCase{87, 3, "Für Lastfall Nummer 3 liegen keine Ergebnisse vor !", platform::vbExclamation,
            "Hinweis"},
        MessageCase{1, 0, "Es wurde noch kein System eingegeben ! ", platform::vbExclamation, "Hinweis"},
        MessageCase{2, 0, "Maximale Vergrößerung erreicht !", platform::vbExclamation, "Hinweis"},
        MessageCase{31, 0, "Division durch Null ist nicht möglich", platform::vbExclamation,
            "Bramil-Taschenrechner"},
        MessageCase{53, 0, "Alle Informationen zur grafischen Systemeingabe in der Programmhilfe !",
            platform::vbInformation, "Tip"},
        MessageCase{84, 0, "Anzahl Felder muß größer 0 und kleiner/gleich 20 sein!", platform::vbExclamation,
            "Hinweis"},
        MessageCase{89, 0, "Es wurde kein Lastkollektiv gebildet !", platform::vbExclamation, "Hinweis"}));

TEST(MessageTable, CodesOutsideTheTableShowNothing)
{
    platform::test::ScriptedMessages messages;
    for (int code : {0, 90, -1})
        ShowMessage(code, 7);
    EXPECT_TRUE(messages.shown().isEmpty());
    TableMessage m;
    for (int code = 1; code <= 89; ++code)
        EXPECT_TRUE(tableMessage(code, 0, m)) << code;
}
