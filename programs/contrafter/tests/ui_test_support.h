#pragma once

#include "programs/contrafter/app/main_window.h"
#include "programs/contrafter/graphics/state.h"

#include "common/testing/program_window_test.h"
#include "platform/testing/widget_test_helpers.h"
#include "platform/ui/common_dialog.h"

#include <gtest/gtest.h>

namespace contrafter::test {

using namespace common::test::window_helpers;

// The main window after its start-up, with the project-data dialog closed.
class MainWindowTest : public common::test::ProgramWindowTest<Form1, ContrafterState> {
protected:
    void allowClose() override
    {
        form->FileSaved() = 1;
        state.suite.CloseConfirmed = true;
    }
};

} // namespace contrafter::test
