#pragma once

// Stand-ins for what later work brings: the analysis and design steps (their
// results stay at the values a calculation starts from), the column
// drawings, the force-line windows, the result view and the printout.

#include "programs/timbercolumn/shell/calculation_run.h"

#include "platform/ui/form.h"

#include <functional>

namespace platform {
class PictureBox;
}

namespace timbercolumn {

// The force-line services are steelcolumn's; the steps of the load sets,
// reactions, combinations, deflections and checks compute nothing yet.
class PlaceholderSteps : public CalculationSteps {
public:
    void InitAnalysisArrays(Model& m) override;
    void BuildLoadSets(Model& m) override;
    void ComputeFixedEndForces(Model& m, int set) override;
    void ComputeFieldForceLines(Model& m, int field, int points, int set) override;
    void ComputeCantileverForceLines(Model& m, int field, int set) override;
    void ComputeCantileverReactions(Model& m, int set) override;
    void CollectSupportReactions(Model& m) override;
    void BuildLoadCombinations(Model&) override {}
    void BuildFireCombinations(Model&) override {}
    void PrepareDesignParameters(Model&) override {}
    void CheckColumnDesign(Model&) override {}
    void CheckColumnDesignHeldInY(Model&) override {}
    void CheckColumnDesignHeldInZ(Model&) override {}
    void ComputeDeflections(Model&) override {}
    void CombineDeflections(Model&) override {}
    void ComputeProppedCantileverDeflections(Model&) override {}
    void CombineProppedCantileverDeflections(Model&) override {}
    void CheckDeflection(Model&) override {}
    void CheckFireDesign(Model&) override {}
    void CheckFireDesignHeldInY(Model&) override {}
    void CheckFireDesignHeldInZ(Model&) override {}
    void CheckSillPressure(Model&) override {}

private:
    steelcolumn::ColumnInput input_;
};

// A small window that says it follows later; "Zurück" closes it and runs
// onReturn.
class StandInDialog : public platform::Form {
public:
    StandInDialog(const QString& caption, std::function<void()> onReturn);
    void Command1_Click();

private:
    std::function<void()> onReturn_;
};

// The column in the view in y direction (1) or z direction (2) as a plain
// sketch: the column line, its supports and its height.
void drawStandInColumn(platform::PictureBox& picture, const Model& m, int view);

} // namespace timbercolumn
