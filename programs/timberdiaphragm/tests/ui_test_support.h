#pragma once

#include "programs/timberdiaphragm/app/main_window.h"

#include "common/testing/program_window_test.h"
#include "platform/testing/widget_test_helpers.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/value_box.h"

#include <gtest/gtest.h>

namespace timberdiaphragm::test {

using namespace common::test::window_helpers;
using platform::test::fileLines;
using platform::test::fixtureBytes;

// The main window after its start-up, with the project-data dialog closed.
class DiaphragmWindow : public common::test::ProgramWindowTest<Form1, DiaphragmState> {
protected:
    // The input dialog a button of the main window opens.
    template <class Dialog, class Button>
    Dialog* openedBy(Button* button)
    {
        button->click();
        settle();
        auto* d = dynamic_cast<Dialog*>(form->openDialog());
        EXPECT_NE(d, nullptr);
        return d;
    }

    void allowClose() override
    {
        form->DataSaved() = 1;
        state.suite.CloseConfirmed = true;
    }
};

} // namespace timberdiaphragm::test
