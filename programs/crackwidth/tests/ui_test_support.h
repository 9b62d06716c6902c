#pragma once

#include "programs/crackwidth/app/main_window.h"

#include "common/testing/program_window_test.h"
#include "platform/core/context.h"
#include "platform/testing/widget_test_helpers.h"
#include "platform/ui/common_dialog.h"

#include <QApplication>
#include <QFile>

#include <gtest/gtest.h>

namespace crackwidth::test {

using namespace common::test::window_helpers;

// The main window after its start-up, with the project-data dialog closed.
class MainWindowTest : public common::test::ProgramWindowTest<Form1, CrackState> {
protected:
    void allowClose() override
    {
        form->DataSaved = 1;
        state.suite.CloseConfirmed = true;
    }

    // Opens a position file of these bytes with nothing unsaved; it must open
    // without a word.
    QString openSaved(const QString& name, const QByteArray& bytes)
    {
        const QString path = file(name);
        writeAll(path, bytes);
        form->DataSaved = 1;
        dialogs->answerFile(path);
        form->mnuFOpen_Click();
        EXPECT_TRUE(messages.shown().isEmpty()) << name.toStdString();
        EXPECT_EQ(form->windowTitle(), path);
        return path;
    }
};

} // namespace crackwidth::test
