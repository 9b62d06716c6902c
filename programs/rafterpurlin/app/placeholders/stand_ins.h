#pragma once

// Stand-ins for what later work builds: the design stages, the dialogs of the loads and the design, the
// main-window drawings, the print dialog and the result windows.

#include "programs/rafterpurlin/analysis/run_services.h"

#include "platform/ui/form.h"

#include <QString>

#include <functional>

namespace platform {
class PictureBox;
}

namespace rafterpurlin {

// The result arrays and the frame solver run; every later stage leaves its
// results unset.
class StandInRunServices : public PurlinRunServices {
public:
    StageResult DimensionResultArrays(Model& m) override;
    StageResult SolveFrame(Model& m) override;
    StageResult CombineLoadCases(Model&) override { return StageResult::NotComputed; }
    StageResult CheckDeflections(Model&) override { return StageResult::NotComputed; }
    StageResult CollectSupportForces(Model&) override { return StageResult::NotComputed; }
    StageResult DesignCrossSection(Model&) override { return StageResult::NotComputed; }
    StageResult CheckBearingPressure(Model&) override { return StageResult::NotComputed; }
    StageResult ComputeUpliftForces(Model&) override { return StageResult::NotComputed; }
    StageResult CheckHingeJoints(Model&) override { return StageResult::NotComputed; }
    StageResult CheckAxialCompression(Model&) override { return StageResult::NotComputed; }
};

// A dialog not built yet: its caption and "Zurück", which runs the dialog's
// follow-up and closes it.
class StandInDialog : public platform::Form {
public:
    StandInDialog(const QString& caption, std::function<void()> onReturn);
    void Command1_Click();

private:
    std::function<void()> onReturn_;
};

// Main-window graphic 1 (system) to 7: the purlin with its supports and
// hinges as a plain line sketch.
void drawStandInGraphic(platform::PictureBox& picture, const Model& m, int graphic);

} // namespace rafterpurlin
