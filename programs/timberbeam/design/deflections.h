#pragma once

#include "programs/timberbeam/analysis/beam_solution.h"
#include "programs/timberbeam/model/model.h"

#include <vector>

namespace timberbeam {

// Elastic deflection lines of every load case on every span and cantilever
// of one girder (E Iy for the loads in z, E Iz for those in y), then the
// final deflections.
void ComputeDeflectionLine(Model& m);
// kdef, psi0 and psi2, the member maxima of wQ,inst, wfin - wG,inst and
// wfin, and the lines wz,fin and wy,fin of the quasi-permanent combination.
void ComputeFinalDeflections(Model& m);
// The deflection line [cm] of slot k on span s with stiffness EI [kNm²]:
// points 0..500, the support moments of the case included; false (and a
// zero line) when the slot or span has nothing to give.
bool spanDeflectionOfSlot(const Model& m, int k, int s, double EI, std::vector<double>& w);

// The analysis steps and the design steps built so far.
class DesignSteps : public AnalysisSteps {
public:
    void run(Step step, Model& m, int loadCase = 0, int index = 0) override;
};

} // namespace timberbeam
