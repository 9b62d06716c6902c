#pragma once

// The fixture of every program's window tests: the main window after its
// start-up, with the project-data dialog that the start-up opens closed.

#include "common/ui/project_data_dialog.h"
#include "platform/testing/scripted_messages.h"
#include "platform/testing/test_environment.h"
#include "platform/testing/widget_test_helpers.h"
#include "platform/ui/common_dialog.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

// The helpers the window tests call by their bare names; a program's test
// namespace takes them with a using-directive.
namespace common::test::window_helpers {
using platform::test::openWindow;
using platform::test::readAll;
using platform::test::settle;
using platform::test::writeAll;
} // namespace common::test::window_helpers

namespace common::test {

// Form is the program's main window, State what it is made over. A program's
// fixture says how its position counts as saved (allowClose) and, where the
// window takes more than the state, how it is made (makeForm).
template <class Form, class State>
class ProgramWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        installProgramFiles();
        if (HasFatalFailure())
            return;
        dialogs = std::make_unique<platform::ScriptedDialogs>(
            [](const QString& fault) { ADD_FAILURE() << fault.toStdString(); });
        prepareFolder();
        form = makeForm();
        ASSERT_NE(form, nullptr);
        form->setProgramEndHandler([this] { ++programEnds; });
        beforeLoad();
        form->load();
        afterLoad();
        if (closeProjectDialogAtStart)
            closeProjectDialog();
    }

    void TearDown() override
    {
        platform::test::settle();
        // A project-data dialog a test left open works on this window: it
        // goes first, or the next test would find it and close it over a
        // window that is gone.
        while (auto* d = platform::test::openWindow<common::ProjectDataDialog>()) {
            if (!d->unload()) {
                ADD_FAILURE() << "the project-data dialog refused to close";
                break;
            }
            platform::test::settle();
        }
        if (form)
            allowClose();
        form.reset();
        platform::test::settle();
        dialogs.reset();
    }

    // The files of the program folder every test of the program needs (tables).
    virtual void installProgramFiles() {}
    // Files of the program folder the start-up reads, for one test.
    virtual void prepareFolder() {}
    // The window over the state; a program whose window takes more says how.
    virtual std::unique_ptr<Form> makeForm()
    {
        if constexpr (std::is_constructible_v<Form, State&>)
            return std::make_unique<Form>(state);
        else
            return nullptr;
    }
    // The window made, before its start-up.
    virtual void beforeLoad() {}
    // After the start-up, the project-data dialog still open.
    virtual void afterLoad() {}
    // Marks the position saved, so that closing the window asks nothing.
    virtual void allowClose() = 0;

    void closeProjectDialog()
    {
        auto* d = platform::test::openWindow<common::ProjectDataDialog>();
        ASSERT_NE(d, nullptr);
        d->ComEnde->click();
        platform::test::settle();
    }

    static QString file(const QString& name) { return platform::test::testProgramFolder() + name; }

    bool closeProjectDialogAtStart = true;
    State state;
    platform::test::ScriptedMessages messages;
    std::unique_ptr<platform::ScriptedDialogs> dialogs;
    std::unique_ptr<Form> form;
    int programEnds = 0;
};

} // namespace common::test
