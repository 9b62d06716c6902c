#pragma once

// The load values of the rafter, worked out on every take-over of the
// inputs: the coefficients of the roof form first, then the dead, snow and
// wind loads with the wind areas and the snow drift.

#include "programs/contrafter/analysis/additional_loads.h"
#include "programs/contrafter/analysis/input_transfer.h"
#include "programs/contrafter/analysis/load_cases.h"
#include "programs/contrafter/model/model.h"
#include "programs/contrafter/analysis/cpe_coefficients.h"

namespace contrafter {

// The picking inputs of the current position.
CpeInputs cpeInputs(const Model& m);

// The tables, the flat-roof coefficients below 5°, then the procedure of
// the roof form (1 duopitch, 2 hipped, 3 monopitch).
void PrepareWindCoefficients(Model& m);

// Dead loads, snow, wind per roof area, the wind areas and (when switched
// on) the snow drift, from the model's inputs into v.
void ComputeDeadAndSnowLoads(const Model& m, LoadValues& v);

// we,k of the 27 roof areas from q and the coefficients.
void ComputeWindLoads(const Position& p, const CpeValues& cpe, LoadValues& v);

// Where the wind areas begin and end along the rafter.
void ComputeWindAreaExtents(const Model& m, LoadValues& v);

// Drift length and ordinates at a change of roof height.
void ComputeSnowDrift(const Model& m, LoadValues& v);

// μw + μs bounded by rule 1 (DIN: 0,8 to 4,0) or 2 (MLTB: up to 3,0 at most
// 2,0, above 3,0 at most 4,0).
double boundDriftSum(double mu, int rule);

// The load steps of the input transfer.
class LoadValueSteps : public InputTransferServices {
public:
    void PrepareWindCoefficients(Model& m) override { contrafter::PrepareWindCoefficients(m); }
    void PrepareAdditionalLoads(Model& m) override { contrafter::PrepareAdditionalLoads(m); }
    void ComputeDeadAndSnowLoads(Model& m) override { contrafter::ComputeDeadAndSnowLoads(m, m.loadValues); }
    void BuildLoadCases(Model& m) override { contrafter::BuildLoadCases(m); }
    void AddPartialTrapezoidLoads(Model& m) override { contrafter::AddPartialTrapezoidLoads(m); }
    void TransferAdditionalLoads(Model& m) override { contrafter::TransferAdditionalLoads(m); }
};

} // namespace contrafter
