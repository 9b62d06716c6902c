#pragma once

#include "programs/timberbeam/app/main_window.h"
#include "programs/timberbeam/tests/logged_design_steps.h"

#include "families/beam/tests/beam_window_test.h"

#include "common/testing/program_window_test.h"
#include "platform/testing/widget_test_helpers.h"
#include "platform/ui/common_dialog.h"

#include <gtest/gtest.h>

namespace timberbeam::test {

using namespace common::test::window_helpers;
using platform::test::fixturePath;

// The main window after its start-up, with the project-data dialog closed.
class MainWindowTest : public beams::test::BeamWindowTest<Form1, Model> {
protected:
    Model& model = state;
    // The steps the window runs, followed.
    LoggedDesignSteps steps;

    void beforeLoad() override { form->setDesignSteps(&steps); }

    void allowClose() override
    {
        model.DataSaved = 1;
        model.suite.CloseConfirmed = true;
        form->ExitConfirmed = true;
    }
};

// A load row: span, kind, G left, Q left, G right, Q right, x, length, action, factor.
inline std::array<double, 10> load(double span, double kind, double g, double x, double length = 0, double action = 1,
                                   double q = 0)
{
    return {span, kind, g, q, 0, 0, x, length, action, 1};
}

} // namespace timberbeam::test
