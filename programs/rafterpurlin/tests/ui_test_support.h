#pragma once

#include "programs/rafterpurlin/analysis/beam_model.h"
#include "programs/rafterpurlin/analysis/input_transfer.h"
#include "programs/rafterpurlin/analysis/purlin_stages.h"
#include "programs/rafterpurlin/app/main_window.h"
#include "programs/rafterpurlin/loads/roof_loads.h"
#include "programs/rafterpurlin/app/state.h"

#include "common/ui/project_data_dialog.h"
#include "platform/testing/scripted_messages.h"
#include "platform/testing/test_environment.h"
#include "platform/testing/widget_test_helpers.h"
#include "platform/ui/common_dialog.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace rafterpurlin::test {

using platform::test::openWindow;
using platform::test::readAll;
using platform::test::settle;
using platform::test::writeAll;

// The main window after its start-up, with the project-data dialog closed.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dialogs = std::make_unique<platform::ScriptedDialogs>(
            [](const QString& fault) { ADD_FAILURE() << fault.toStdString(); });
        prepareFolder();
        form = std::make_unique<Form1>(state);
        form->setProgramEndHandler([this] { ++programEnds; });
        form->load();
        if (closeProjectDialogAtStart)
            closeProjectDialog();
    }

    void TearDown() override
    {
        settle();
        form->FileSaved() = 1;
        state.suite.CloseConfirmed = true;
        form.reset();
        settle();
        dialogs.reset();
    }

    // Files of the program folder the start-up reads.
    virtual void prepareFolder() {}

    void closeProjectDialog()
    {
        auto* d = openWindow<common::ProjectDataDialog>();
        ASSERT_NE(d, nullptr);
        d->ComEnde->click();
        settle();
    }

    static QString file(const QString& name) { return platform::test::testProgramFolder() + name; }

    bool closeProjectDialogAtStart = true;
    RafterpurlinState state;
    platform::test::ScriptedMessages messages;
    std::unique_ptr<platform::ScriptedDialogs> dialogs;
    std::unique_ptr<Form1> form;
    int programEnds = 0;
};

// Single span 4 m, e 100 cm, 10°, duopitch, C24 8/16, service class 1, the
// whole calculation without the main window.
inline void singleSpanC24(Model& m)
{
    setNewPosition(m);
    Position& p = m.in;
    p.SpanCount = 1;
    p.SpanLength(1) = 4;
    p.SupportWidth(1) = p.SupportWidth(2) = 12;
    p.CantileverLeft = 0;
    p.CantileverRight = 0;
    p.InfluenceWidth = 100;
    p.RoofPitch = 10;
    p.RoofForm = 1;
    p.SectionWidth = 8;
    p.SectionHeight = 16;
    p.MaterialIndex = 6;
    p.Fmk = 24;
    p.Fvk = 2.0;
    p.Fc90k = 2.5;
    p.Fc0k = 21;
    p.E0Mean = 11000;
    p.ServiceClass = 1;
    p.HingeCount = 0;
    m.FlatRoof = false;
    deriveMaterialValues(m);
    pickRoofCpe(m);
    BuildBeamModel(m);
    computeRoofLoads(m);
    buildLoadCasesFromLoads(m);
    m.TotalLength = totalLength(p);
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
