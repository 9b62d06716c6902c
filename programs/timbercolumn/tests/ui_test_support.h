/*
 * Shared base for tests that drive the main window: the fixture gives them the form's model by
 * reference, and the helper loads fixture files as bytes.
 */
#pragma once

#include "programs/timbercolumn/app/main_window.h"
#include "programs/timbercolumn/app/state.h"

#include "common/testing/program_window_test.h"
#include "platform/testing/widget_test_helpers.h"
#include "platform/ui/common_dialog.h"

#include <QFile>

#include <gtest/gtest.h>

namespace timbercolumn::test {

using namespace common::test::window_helpers;

inline QByteArray fixture(const char* name) { return platform::test::fixtureBytes(name); }

// The main window after its start-up, with the project-data dialog closed.
class MainWindowTest : public common::test::ProgramWindowTest<Form1, TimbercolumnState> {
protected:
    Model& m() { return form->model(); }

    // Marks the data as saved so that changes made by a test do not hold up closing.
    void allowClose() override
    {
        form->DataSaved() = 1;
    }
};

} // namespace timbercolumn::test
