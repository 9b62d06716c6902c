#pragma once

#include "programs/rcbeam/design/design_results.h"

#include <functional>
#include <vector>

namespace rcbeam {

// The commands that run the design before they show results.
enum class DesignCommand { Choice, Print, ResultView, LimitValues, ShearGraphic, SteelLine };

struct DesignMessage {
    QString text;
    QString title;
    bool error = false; // error icon, else information (warning for the geometry stop and no loads)
    bool warning = false;
};

struct DesignOutcome {
    std::vector<DesignMessage> messages; // to show in this order
    bool proceed = false;                // the command may open its window
};

// The design sequence of the main window: analysis when it is not current,
// the input transfer, bending, shear, crack-width limitation, joint and
// flange checks; then the messages of the command. A stopped bending design
// is reported and stops the reinforcement choice; the other commands go on,
// and the printout and the result view put the message in place of what
// rests on the bending steel.
// The result flags as the print, result-view and As-line commands and the
// reinforcement display of the limit-values dialog report them: a design
// that was not possible only says so and opens nothing.
DesignOutcome ReportDesignFlags(const Model& m, const DesignResults& d);

// transferInput is the analysis's own transfer (RunBeamAnalysis),
// transferSystemInput the one after it.
DesignOutcome RunDesignSequence(Model& m, AnalysisState& s, DesignResults& d, DesignCommand command,
                                const std::function<void()>& transferSystemInput = {},
                                const std::function<void()>& transferInput = {});

} // namespace rcbeam
