#pragma once

#include "programs/masonrywall/app/main_window.h"

#include "common/ui/project_data_dialog.h"
#include "platform/core/context.h"
#include "platform/testing/scripted_messages.h"
#include "platform/testing/widget_test_helpers.h"
#include "platform/testing/test_environment.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace masonrywall::test {

using platform::test::openWindow;
using platform::test::readAll;
using platform::test::settle;
using platform::test::writeAll;

// A box typed into and left: its value and its lost-focus handler.
inline void enter(platform::ValueBoxBase* box, double value)
{
    box->setValue(value);
    emit box->lostFocus();
}

// The main window after its start-up, with the project-data dialog closed.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dialogs = std::make_unique<platform::ScriptedDialogs>(
            [](const QString& fault) { ADD_FAILURE() << fault.toStdString(); });
        form = std::make_unique<Form1>(state);
        form->setProgramEndHandler([this] { ++programEnds; });
        form->load();
        // The project-data dialog is open over the disabled window.
        EXPECT_FALSE(form->isEnabled());
        closeProjectDialog();
    }

    void TearDown() override
    {
        settle();
        state.model.DataSaved = 1;
        state.suite.CloseConfirmed = true;
        form.reset();
        settle();
        dialogs.reset();
    }

    void closeProjectDialog()
    {
        auto* d = openWindow<common::ProjectDataDialog>();
        ASSERT_NE(d, nullptr);
        d->ComEnde->click();
        settle();
    }

    QString file(const QString& name) const { return platform::test::testProgramFolder() + name; }
    QString line(int i) const { return form->Label5[std::size_t(i)]->text(); }
    bool darkRed(int i) const { return form->Label5[std::size_t(i)]->styleSheet().contains(QStringLiteral("rgb(128, 0, 0)")); }

    WallState state;
    platform::test::ScriptedMessages messages;
    std::unique_ptr<platform::ScriptedDialogs> dialogs;
    std::unique_ptr<Form1> form;
    int programEnds = 0;
};

} // namespace masonrywall::test
