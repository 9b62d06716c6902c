#pragma once

#include "programs/timbercolumn/app/main_window.h"
#include "programs/timbercolumn/app/state.h"

#include "common/ui/project_data_dialog.h"
#include "platform/testing/scripted_messages.h"
#include "platform/testing/test_environment.h"
#include "platform/testing/widget_test_helpers.h"
#include "platform/ui/common_dialog.h"

#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace timbercolumn::test {

using platform::test::openWindow;
using platform::test::readAll;
using platform::test::settle;
using platform::test::writeAll;

inline QByteArray fixture(const char* name)
{
    QFile f(QStringLiteral(BRAMIL_TEST_DATA_DIR "/") + QString::fromLatin1(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The main window after its start-up, with the project-data dialog closed.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        prepareFolder();
        dialogs = std::make_unique<platform::ScriptedDialogs>(
            [](const QString& fault) { ADD_FAILURE() << fault.toStdString(); });
        form = std::make_unique<Form1>(state);
        form->setProgramEndHandler([this] { ++programEnds; });
        form->load();
        if (closeProjectDialogAtStart)
            closeProjectDialog();
    }

    void TearDown() override
    {
        settle();
        form->DataSaved() = 1;
        form.reset();
        settle();
        dialogs.reset();
    }

    // Files of the program folder the start-up reads.
    virtual void prepareFolder() {}

    void closeProjectDialog()
    {
        auto* d = openWindow<common::ProjectDataDialog>();
        ASSERT_NE(d, nullptr);
        d->ComEnde->click();
        settle();
    }

    static QString file(const QString& name) { return platform::test::testProgramFolder() + name; }

    Model& m() { return form->model(); }

    bool closeProjectDialogAtStart = true;
    TimbercolumnState state;
    platform::test::ScriptedMessages messages;
    std::unique_ptr<platform::ScriptedDialogs> dialogs;
    std::unique_ptr<Form1> form;
    int programEnds = 0;
};

} // namespace timbercolumn::test
