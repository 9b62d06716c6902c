#pragma once

#include "programs/rafterpurlin/analysis/beam_model.h"
#include "programs/rafterpurlin/analysis/input_transfer.h"
#include "programs/rafterpurlin/design/purlin_stages.h"
#include "programs/rafterpurlin/app/main_window.h"
#include "programs/rafterpurlin/analysis/roof_loads.h"
#include "programs/rafterpurlin/graphics/state.h"
#include "programs/rafterpurlin/tests/single_span_c24.h"

#include "common/testing/program_window_test.h"
#include "platform/testing/scripted_messages.h"
#include "platform/testing/test_environment.h"
#include "platform/testing/widget_test_helpers.h"
#include "platform/ui/common_dialog.h"

#include <gtest/gtest.h>

namespace rafterpurlin::test {

using namespace common::test::window_helpers;

// The main window after its start-up, with the project-data dialog closed.
class MainWindowTest : public common::test::ProgramWindowTest<Form1, RafterpurlinState> {
protected:
    void allowClose() override
    {
        form->FileSaved() = 1;
        state.suite.CloseConfirmed = true;
    }
};

// Single span 4 m, e 100 cm, 10°, duopitch, C24 8/16, service class 1, the
// whole calculation without the main window.
inline void singleSpanC24(Model& m)
{
    singleSpanC24Position(m);
    m.in.SupportWidth(1) = m.in.SupportWidth(2) = 12;
    m.in.HingeCount = 0;
    buildLoadsOfPosition(m);
    PurlinStages s;
    s.DimensionResultArrays(m);
    s.SolveFrame(m);
    s.CombineLoadCases(m);
    s.CheckDeflections(m);
    s.CollectSupportForces(m);
    s.DesignCrossSection(m);
    s.CheckBearingPressure(m);
}

} // namespace rafterpurlin::test
