#pragma once

#include "programs/contrafter/model/model.h"

#include <QString>

#include <array>

namespace contrafter {

// How a calculation stage ended.
enum class StageResult {
    Done,
    // The stage is not available in this build: its results stay unset.
    NotComputed,
    // The frame solver met an unstable system.
    Unstable,
};

// The stages of one calculation after the result arrays, in the order the
// driver calls them; each writes its results into the model.
class RunServices {
public:
    virtual ~RunServices() = default;
    virtual StageResult SolveFrame(Model& m) = 0;
    virtual StageResult CombineLoadCases(Model& m) = 0;
    virtual StageResult CombineFireSituation(Model& m) = 0;
    virtual StageResult CheckDeflections(Model& m) = 0;
    virtual StageResult CollectSupportForces(Model& m) = 0;
    virtual StageResult DesignCrossSection(Model& m) = 0;
    virtual StageResult DesignFireResistance(Model& m) = 0;
    virtual StageResult CombineBearingForces(Model& m) = 0;
    virtual StageResult CheckBearingPressure(Model& m) = 0;
    virtual StageResult ComputeUpliftForces(Model& m) = 0;
};

inline const QString kUnstableMessage = QStringLiteral("Das eingegebene System ist instabil!");

enum class RunEnd {
    // Every stage ran: the labels show the results.
    Calculated,
    // A stage is not available yet: the labels stay "nicht berechnet".
    NotComputed,
    // The solver found the system unstable; its message is due.
    Unstable,
};

// The calculation: result arrays, then the stages, the fire, bearing and
// uplift ones only when switched on. AnalysisValid becomes true unless the
// system proved unstable, and SystemUnstable is then 1.
RunEnd runCalculation(Model& m, RunServices& services);

// The nine result labels Label2(0..8): text and colour.
enum class LabelColour { Keep, Black, DarkRed };
struct ResultLabel {
    QString text;
    LabelColour colour = LabelColour::Keep;
};
using ResultLabels = std::array<ResultLabel, 9>;

// The labels of results not computed.
ResultLabels resetLabels();
// The labels of a finished calculation, numbers with "0.00".
ResultLabels resultLabels(const Model& m);

} // namespace contrafter
