#pragma once

#include "programs/windbrace/app/main_window.h"
#include "programs/windbrace/analysis/state.h"

#include "common/testing/program_window_test.h"
#include "platform/core/context.h"
#include "platform/testing/widget_test_helpers.h"
#include "platform/ui/common_dialog.h"

#include <QApplication>
#include <QFile>

#include <gtest/gtest.h>

namespace windbrace::test {

using namespace common::test::window_helpers;

// The main window after its start-up, with the project-data dialog closed.
class MainWindowTest : public common::test::ProgramWindowTest<Form1, WindbraceState> {
protected:
    void allowClose() override
    {
        form->FileSaved() = 1;
        state.suite.CloseConfirmed = true;
    }
};

} // namespace windbrace::test
