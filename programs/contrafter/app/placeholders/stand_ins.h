#pragma once

// Stand-ins for what later work builds: the solver and design stages, the
// print dialog and the result windows.

#include "programs/contrafter/analysis/calculation.h"
#include "programs/contrafter/analysis/input_transfer.h"

#include "platform/ui/form.h"

#include <QString>

#include <functional>

namespace contrafter {

// The frame solver; every other stage leaves its results unset.
class StandInRunServices : public RunServices {
public:
    StageResult SolveFrame(Model& m) override;
    StageResult CombineLoadCases(Model&) override { return StageResult::NotComputed; }
    StageResult CombineFireSituation(Model&) override { return StageResult::NotComputed; }
    StageResult CheckDeflections(Model&) override { return StageResult::NotComputed; }
    StageResult CollectSupportForces(Model&) override { return StageResult::NotComputed; }
    StageResult DesignCrossSection(Model&) override { return StageResult::NotComputed; }
    StageResult DesignFireResistance(Model&) override { return StageResult::NotComputed; }
    StageResult CombineBearingForces(Model&) override { return StageResult::NotComputed; }
    StageResult CheckBearingPressure(Model&) override { return StageResult::NotComputed; }
    StageResult ComputeUpliftForces(Model&) override { return StageResult::NotComputed; }
};

// A window not built yet: its caption and "Zurück", which runs the window's
// follow-up and closes it.
class StandInDialog : public platform::Form {
public:
    StandInDialog(const QString& caption, std::function<void()> onReturn);
    void Command1_Click();

private:
    std::function<void()> onReturn_;
};

} // namespace contrafter
