#pragma once

// Steps of the result-view tests: saving the report over a file that is
// already there, and a new name where only an existing file is taken.

#include "platform/core/message_box.h"
#include "platform/testing/scripted_messages.h"
#include "platform/testing/test_files.h"
#include "platform/ui/common_dialog.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

namespace common::test {

// existing holds "alt". Chosen in the file dialog, "Nein" to the dialog's
// question about it brings the dialog back (then cancelled) and leaves the
// file as it was; "Ja" replaces it with the report in RTF.
template <class Save>
void replacesOnlyAfterYes(platform::test::ScriptedMessages& messages, platform::ScriptedDialogs& dialogs,
                          const QString& existing, Save&& save)
{
    const QString question = QFileInfo(existing).fileName() + QStringLiteral(" ist bereits vorhanden");
    platform::test::writeAll(existing, "alt");
    messages.expect(question, platform::vbNo);
    dialogs.answerFile(existing).cancelFile();
    EXPECT_FALSE(save());
    EXPECT_EQ(platform::test::readAll(existing), QByteArray("alt"));
    messages.expect(question, platform::vbYes);
    dialogs.answerFile(existing);
    EXPECT_TRUE(save());
    EXPECT_TRUE(platform::test::readAll(existing).startsWith("{\\rtf"));
}

// A view whose save takes an existing file only: fresh, not there, is
// refused with the dialog's message, the dialog comes back (then cancelled)
// and nothing is written.
template <class Save>
void refusesANewName(platform::test::ScriptedMessages& messages, platform::ScriptedDialogs& dialogs,
                     const QString& fresh, Save&& save)
{
    QFile::remove(fresh);
    messages.expect(QFileInfo(fresh).fileName() + QStringLiteral("\nDatei nicht gefunden."));
    dialogs.answerFile(fresh).cancelFile();
    EXPECT_FALSE(save());
    EXPECT_FALSE(QFileInfo::exists(fresh));
}

} // namespace common::test
