#pragma once

// A step of the result-view tests: saving the report over a file that is
// already there.

#include "platform/core/message_box.h"
#include "platform/testing/scripted_messages.h"
#include "platform/testing/test_files.h"
#include "platform/ui/common_dialog.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

namespace common::test {

// existing holds "alt". Given answer in the file dialog, "Nein" to the
// question about alt.rtf brings the dialog back (then cancelled) and leaves
// the file as it was; "Ja" replaces it with the report in RTF.
template <class Save>
void replacesOnlyAfterYes(platform::test::ScriptedMessages& messages, platform::ScriptedDialogs& dialogs,
                          const QString& existing, const QString& answer, Save&& save)
{
    platform::test::writeAll(existing, "alt");
    messages.expect(QStringLiteral("alt.rtf ist bereits vorhanden"), platform::vbNo);
    dialogs.answerFile(answer).cancelFile();
    EXPECT_FALSE(save());
    EXPECT_EQ(platform::test::readAll(existing), QByteArray("alt"));
    messages.expect(QStringLiteral("alt.rtf ist bereits vorhanden"), platform::vbYes);
    dialogs.answerFile(answer);
    EXPECT_TRUE(save());
    EXPECT_TRUE(platform::test::readAll(existing).startsWith("{\\rtf"));
}

} // namespace common::test
