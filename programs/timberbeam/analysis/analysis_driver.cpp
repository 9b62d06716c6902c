#include "programs/timberbeam/analysis/analysis_driver.h"

#include <exception>

namespace timberbeam {

namespace {

// A step that fails is passed over; the run goes on with the next one.
void guardedRun(BeamSteps& s, Step step, Model& m, int loadCase = 0, int index = 0)
{
    try {
        s.run(step, m, loadCase, index);
    } catch (const std::exception&) {
    }
}

} // namespace

void runBeamAnalysis(Model& m, BeamSteps& s)
{
    m.CombinationTexts.redim(Bounds{1, 9});
    if (m.NoLoadsEntered)
        return;
    m.AnalysisCurrent = m.DesignCurrent = false;
    guardedRun(s, Step::AllocateAnalysisArrays, m);
    guardedRun(s, Step::BuildLoadCases, m);
    const int cases = m.LoadCaseCount + 2;
    for (int lc = 1; lc <= cases; ++lc)
        guardedRun(s, Step::SolveSupportMoments, m, lc);
    for (int lc = 1; lc <= cases; ++lc) {
        for (int span = 1; span <= m.SpanCount; ++span)
            guardedRun(s, Step::ComputeSpanForces, m, lc, span);
        if (m.LeftCantileverLength > 0)
            guardedRun(s, Step::ComputeCantileverForces, m, lc, 1);
        if (m.RightCantileverLength > 0)
            guardedRun(s, Step::ComputeCantileverForces, m, lc, 2);
    }
    // The four end items the solver appended come off again.
    guardedRun(s, Step::RemoveCantileverEndItems, m);
    const bool accidental = (m.AccidentalSnow || m.SnowExceptionalOnly) && m.SnowLoadPresent;
    guardedRun(s, Step::ComputeSupportForces, m);
    guardedRun(s, Step::ComputeMomentEnvelope, m);
    if (accidental)
        guardedRun(s, Step::ComputeMomentEnvelopeAccidental, m);
    guardedRun(s, Step::ComputeMomentCombinations, m);
    guardedRun(s, Step::ComputeShearEnvelope, m);
    if (accidental)
        guardedRun(s, Step::ComputeShearEnvelopeAccidental, m);
    guardedRun(s, Step::ComputeShearCombinations, m);
    guardedRun(s, Step::ComputeDeflectionLine, m);
    guardedRun(s, Step::ComputeSpanExtremes, m);
    guardedRun(s, Step::FindMomentZeroPoints, m);
    if (m.FireDesign) {
        guardedRun(s, Step::ComputeFireMomentEnvelope, m);
        guardedRun(s, Step::ComputeFireShearEnvelope, m);
    }
    if (m.VibrationCheck)
        guardedRun(s, Step::CheckVibration, m);
    if (m.GirderCount > 1)
        guardedRun(s, Step::ScaleSupportForcesByGirderCount, m);
    m.AnalysisCurrent = true;
}

void runDesignSteps(Model& m, BeamSteps& s)
{
    guardedRun(s, Step::DesignTimberBeam, m);
    guardedRun(s, Step::CheckBearingPressure, m);
    if (m.FireDesign)
        guardedRun(s, Step::DesignForFire, m);
    guardedRun(s, Step::CheckDeflection, m);
}

} // namespace timberbeam
