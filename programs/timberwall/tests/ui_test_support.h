#pragma once

#include "programs/timberwall/app/main_window.h"

#include "common/testing/program_window_test.h"
#include "platform/testing/widget_test_helpers.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/value_box.h"

#include <gtest/gtest.h>

namespace timberwall::test {

using namespace common::test::window_helpers;
using platform::test::fileLines;
using platform::test::fixtureBytes;

// The main window after its start-up, with the project-data dialog closed.
class WallWindow : public common::test::ProgramWindowTest<Form1, WallState> {
protected:
    void allowClose() override
    {
        form->DataSaved() = 1;
        state.suite.CloseConfirmed = true;
    }
};

} // namespace timberwall::test
