#pragma once

// The design run behind "Übernehmen / Bemessung starten": preparation and
// checks in their fixed order, gated by material class and calculation mode,
// and the design-data file.

#include "programs/planeframe/design/design_state.h"
#include "programs/planeframe/model/sections/profile_table.h"

#include <QString>

#include <functional>

namespace planeframe {

struct DesignRunHooks {
    // Called with the procedure's name before each procedure runs.
    std::function<void(const char*)> step;
    // Shows the busy window, once the timber values are prepared.
    std::function<void()> showBusy;
};

// Runs the design on the parameters already in the model (the dialog has
// taken its fields). Returns false when the inputs do not allow a design
// (the free-section design on with zul.Sigma or zul.Tau below 1): nothing is
// checked and DesignResultsPresent stays cleared. On success
// DesignResultsPresent is set.
bool RunDesign(Model& m, const ProfileTable& profiles, DesignState& d, const DesignRunHooks& hooks = {});

// Steel bars whose method counts as e-e and as e-p (only 2 is e-p); free
// sections of steel count as e-e.
void CountSteelMethods(const Model& m, DesignState& d);

// Lines of the design-data file of a position with `bars` bars.
inline constexpr int designDataFileLines(int bars) { return 1 + bars * ((ResultPoints + 1) * 14 + 39) + 14; }
// Writes the design results to `path`; false (with `error`) when it cannot.
bool WriteDesignDataFile(const Model& m, const DesignState& d, const QString& path, QString* error = nullptr);

} // namespace planeframe
