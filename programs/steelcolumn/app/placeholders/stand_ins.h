#pragma once

// Stand-ins for what later work brings: the node- and bar-load tables, the
// force-line windows, the result view and printout, the column drawings, the
// drawing-area commands, and the analysis and design steps.

#include "programs/steelcolumn/shell/calculation_run.h"

#include "platform/ui/form.h"

#include <functional>

namespace platform {
class PictureBox;
}

namespace steelcolumn {

// A small window that says it follows later; "Zurück" closes it and runs
// onReturn.
class StandInDialog : public platform::Form {
public:
    StandInDialog(const QString& caption, std::function<void()> onReturn);
    void Command1_Click();

private:
    std::function<void()> onReturn_;
};

// The steps of the analysis and design: they compute nothing yet. The
// support reactions, and so the load-transfer values, stay 0.
class StandInSteps : public CalculationSteps {
public:
    void InitAnalysisArrays(Model& m) override;
    void BuildLoadSets(Model&) override {}
    void ComputeFixedEndForces(Model&, int) override {}
    void ComputeFieldForceLines(Model&, int, int, int) override {}
    void ComputeCantileverForceLines(Model&, int, int) override {}
    void ComputeCantileverReactions(Model&, int) override {}
    void CollectSupportReactions(Model&) override {}
    void BuildLoadCombinations(Model&) override {}
    void SetFrameColumnDesignForces(Model&) override {}
    void PrepareDesignParameters(Model&) override {}
    void CheckColumnDesign(Model&) override {}
    void CheckColumnDesignHeldInY(Model&) override {}
    void CheckColumnDesignHeldInZ(Model&) override {}
    void ComputeDeflections(Model&) override {}
    void ComputeProppedCantileverDeflections(Model&) override {}
};

// The column in the view in y direction (1) or z direction (2) as a plain
// sketch: the column line, its supports and its height.
void drawStandInColumn(platform::PictureBox& picture, const Model& m, int view);

} // namespace steelcolumn
