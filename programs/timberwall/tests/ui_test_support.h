#pragma once

#include "programs/timberwall/app/main_window.h"

#include "common/ui/project_data_dialog.h"
#include "platform/testing/scripted_messages.h"
#include "platform/testing/test_environment.h"
#include "platform/testing/widget_test_helpers.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/value_box.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace timberwall::test {

using platform::test::openWindow;
using platform::test::readAll;
using platform::test::settle;
using platform::test::writeAll;

inline QList<QByteArray> fileLines(const QByteArray& bytes)
{
    QList<QByteArray> l = bytes.split('\n');
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    for (QByteArray& s : l)
        s.chop(s.endsWith('\r') ? 1 : 0);
    return l;
}

inline QByteArray fixtureBytes(const char* name)
{
    return readAll(QStringLiteral(BRAMIL_TEST_DATA_DIR "/") + QLatin1String(name));
}

// The main window after its start-up, with the project-data dialog closed.
class WallWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        dialogs = std::make_unique<platform::ScriptedDialogs>(
            [](const QString& fault) { ADD_FAILURE() << fault.toStdString(); });
        form = std::make_unique<Form1>(state);
        form->setProgramEndHandler([this] { ++programEnds; });
        beforeLoad();
        form->load();
        if (closesProjectDialog)
            closeProjectDialog();
    }

    void TearDown() override
    {
        settle();
        form->DataSaved() = 1;
        state.suite.CloseConfirmed = true;
        form.reset();
        settle();
        dialogs.reset();
    }

    virtual void beforeLoad() {}

    void closeProjectDialog()
    {
        auto* d = openWindow<common::ProjectDataDialog>();
        ASSERT_NE(d, nullptr);
        d->ComEnde->click();
        settle();
    }

    QString file(const QString& name) const { return platform::test::testProgramFolder() + name; }

    WallState state;
    platform::test::ScriptedMessages messages;
    std::unique_ptr<platform::ScriptedDialogs> dialogs;
    std::unique_ptr<Form1> form;
    int programEnds = 0;
    bool closesProjectDialog = true;
};

} // namespace timberwall::test
