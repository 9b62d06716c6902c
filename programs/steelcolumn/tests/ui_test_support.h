/*
 * Binds the shared window fixture to this program's form and state, and installs its profiles.
 */
#pragma once

#include "programs/steelcolumn/app/main_window.h"
#include "programs/steelcolumn/app/state.h"

#include "common/testing/program_files.h"
#include "common/testing/program_window_test.h"
#include "platform/testing/widget_test_helpers.h"
#include "platform/ui/common_dialog.h"

#include <QDir>

#include <gtest/gtest.h>

namespace steelcolumn::test {

using namespace common::test::window_helpers;
using common::test::installProfiles;

// The main window after its start-up, with the project-data dialog closed.
class MainWindowTest : public common::test::ProgramWindowTest<Form1, SteelcolumnState> {
protected:
    void installProgramFiles() override { installProfiles(); }

    void allowClose() override
    {
        // Marks the data as saved, so that closing the form does not stop at a question about
        // saving.
        form->DataSaved() = 1;
    }
};

} // namespace steelcolumn::test
