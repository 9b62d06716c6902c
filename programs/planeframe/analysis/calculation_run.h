#pragma once

#include "programs/planeframe/analysis/analysis_context.h"
#include "programs/planeframe/analysis/case_results.h"
#include "programs/planeframe/analysis/run_services.h"
#include "programs/planeframe/model/result_sets.h"

#include <functional>

namespace planeframe {

// The calculation-settings dialog's logic and its run driver. The dialog
// widget forwards its events here; everything it shows goes through the
// CalculationView of the Analysis.
class CalculationRun {
public:
    // The dialog offers single load cases and combinations; a caller may
    // start the extremization mode (2) through selectOption.
    enum Option { SingleLoadCases = 0, Extremization = 1, Combinations = 2 };

    CalculationRun(Analysis& analysis, RunServices services = standardRunServices());

    // Dialog events.
    void Form_Load();
    void Option1_Click(int index);
    void Com2_Click();
    void ComAbbruch_Click();
    void Form_Unload();
    // The run driver.
    void ComStartCal_Click();
    // Puts the system and the loads back as entered after an aborted run.
    void RestoreOriginalSystem();

    int selectedOption() const { return option_; }
    void selectOption(Option o)
    {
        option_ = o;
        com2Enabled_ = o == Combinations;
    }
    bool com2Enabled() const { return com2Enabled_; }
    // True while a run lets window messages through: the dialog's buttons
    // must not act then.
    bool running() const { return running_; }

    // Called after every pass of a case with the slot and the pass number
    // (for progress display and tests).
    std::function<void(int slot, int pass)> onPass;

private:
    enum class CaseOutcome { Done, Unstable, NotConverged };

    void caption(const QString& text, bool letMessagesThrough = true);
    bool solveSlot(Int16 slot, bool combinationPhase);
    CaseOutcome solveCase(Int16 slot, bool combinationPhase);
    void takeLoadCopies();
    void takeBarCopies();
    void scaleLoadCase(int lc);
    void postProcess();
    void putLoadsBack();
    void abortUnstable();
    void abortNotConverged();
    void abortAfterFailure();
    void finishAbort();

    Analysis& a_;
    RunServices services_;
    int option_ = SingleLoadCases;
    bool com2Enabled_ = false;
    bool running_ = false;
};

} // namespace planeframe
