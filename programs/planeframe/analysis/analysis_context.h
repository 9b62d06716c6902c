#pragma once

#include "programs/planeframe/analysis/progress.h"
#include "programs/planeframe/analysis/run_state.h"
#include "programs/planeframe/analysis/solver_state.h"
#include "programs/planeframe/model/model.h"

#include <QString>

namespace planeframe {

// The windows a calculation talks to: the busy window, the main window's
// progress bar and output controls, the output choice and the settings
// dialog itself. Every member does nothing by default, so a run without
// windows (tests, a benchmark) passes a plain one.
class CalculationView : public ProgressSink {
public:
    void setRange(int /*min*/, int /*max*/) override {}
    void setValue(int /*value*/) override {}

    // Busy window: shown with "Berechnung läuft ...", each stage's caption on
    // its button, closed at the end of a run (which enables the main window).
    virtual void showBusyWindow() {}
    virtual void setBusyCaption(const QString& /*caption*/) {}
    virtual void closeBusyWindow() {}
    // Lets pending window messages through so that a caption is painted.
    virtual void doEvents() {}

    // Main window.
    virtual void setMainWindowEnabled(bool /*enabled*/) {}
    // "Ausgabe" button.
    virtual void setOutputButtonEnabled(bool /*enabled*/) {}
    // Output menu "&Ausgabe".
    virtual void setOutputMenuEnabled(bool /*enabled*/) {}
    // Output button and the menu entries "&Ausgabe", "Grafik - S&tabgruppen",
    // "Grafik / &Werte - Einzelstäbe", "Stütz&kräfte", "&Knotenverformungen".
    virtual void enableOutputControls() {}
    // The main window's state without results.
    virtual void buttonsonandoff1(int /*state*/) {}
    // Progress bar to 0, drawing area emptied and its picture removed.
    virtual void resetProgressAndDrawing() {}
    // The result-set list was rebuilt (ResultSetNames, ResultSetCount).
    virtual void resultSetsChanged() {}
    // Output choice, shown without waiting at the normal end of a run.
    virtual void showOutputChoice() {}

    // Settings dialog: the combination input (shown without waiting) and
    // the dialog's own unloading.
    virtual void showCombinationInput() {}
    virtual void closeSettingsDialog() {}
};

// Everything one calculation works on.
struct Analysis {
    explicit Analysis(Model& m, CalculationView* v = nullptr) : model(m), view(v) {}
    Model& model;
    CalculationView* view;
    RunState run;
    SolverState solver;

    ProgressSink* progress() const { return view; }

    // The load and reaction sums (kind, direction, slot) filled last: those
    // of a results file read since the last run, else the run's; null when
    // neither is there. A run drops the file's table.
    const Array<float, 3>* loadReactionSums() const
    {
        if (model.SlotQuarterTable.inRange(1, 1, 1))
            return &model.SlotQuarterTable;
        return run.LoadReactionSums.inRange(1, 1, 1) ? &run.LoadReactionSums : nullptr;
    }
};

} // namespace planeframe
