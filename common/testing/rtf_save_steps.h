#pragma once

// Steps of the result views' tests around "save as RTF" when a file of the
// chosen name is already there ("alt.rtf", holding "alt").

#include "platform/core/message_box.h"
#include "platform/testing/scripted_messages.h"
#include "platform/testing/test_files.h"
#include "platform/ui/common_dialog.h"

#include <QByteArray>
#include <QDir>
#include <QString>

#include <gtest/gtest.h>

namespace common::test {

// "alt.rtf" chosen: "Nein" to the dialog's question brings the file dialog
// back, which is then cancelled: nothing saved, the old file untouched.
// folder ends with '/'.
template <class View>
void expectNoKeepsTheExistingRtf(View& v, platform::test::ScriptedMessages& messages,
                                 platform::ScriptedDialogs& dialogs, const QString& folder)
{
    platform::test::writeAll(folder + QStringLiteral("alt.rtf"), "alt");
    messages.expect(QStringLiteral("alt.rtf ist bereits vorhanden"), platform::vbNo);
    dialogs.answerFile(folder + QStringLiteral("alt.rtf")).cancelFile();
    EXPECT_FALSE(v.ComSave_Click());
    EXPECT_EQ(platform::test::readAll(folder + QStringLiteral("alt.rtf")), QByteArray("alt"));
}

// The same with "Ja" after "Nein": the old file is replaced by the report.
template <class View>
void expectYesReplacesTheExistingRtf(View& v, platform::test::ScriptedMessages& messages,
                                     platform::ScriptedDialogs& dialogs, const QString& folder)
{
    expectNoKeepsTheExistingRtf(v, messages, dialogs, folder);
    messages.expect(QStringLiteral("alt.rtf ist bereits vorhanden"), platform::vbYes);
    dialogs.answerFile(folder + QStringLiteral("alt.rtf"));
    EXPECT_TRUE(v.ComSave_Click());
    EXPECT_TRUE(platform::test::readAll(folder + QStringLiteral("alt.rtf")).startsWith("{\\rtf"));
}

// Cancel in the file dialog writes nothing into the folder.
template <class View>
void expectCancelSavesNothing(View& v, platform::ScriptedDialogs& dialogs, const QString& folder)
{
    const QStringList before = QDir(folder).entryList(QDir::Files);
    dialogs.cancelFile();
    EXPECT_FALSE(v.ComSave_Click());
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), before);
}

} // namespace common::test
