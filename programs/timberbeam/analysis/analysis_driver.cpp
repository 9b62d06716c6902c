#include "programs/timberbeam/analysis/analysis_driver.h"

namespace timberbeam {

namespace {

bool appendsCantileverItems(const Model& m, int lc)
{
    auto value = [](const auto& a, int i) { return a.inRange(i) ? a(i) : 0; };
    const double uniform = value(m.LoadCaseUniformLoad, lc);
    return value(m.CantileverLoadEntryCount, lc) > 0 || (m.LeftCantileverLength != 0 && uniform != 0) ||
           (m.RightCantileverLength != 0 && uniform != 0);
}

} // namespace

void runBeamAnalysis(Model& m, BeamSteps& s)
{
    m.CombinationTexts.redim(Bounds{1, 9});
    if (m.NoLoadsEntered)
        return;
    m.AnalysisCurrent = m.DesignCurrent = false;
    s.run(Step::AllocateAnalysisArrays, m);
    s.run(Step::BuildLoadCases, m);
    const int cases = m.LoadCaseCount + 2;
    for (int lc = 1; lc <= cases; ++lc)
        s.run(Step::SolveSupportMoments, m, lc);
    for (int lc = 1; lc <= cases; ++lc) {
        for (int span = 1; span <= m.SpanCount; ++span)
            s.run(Step::ComputeSpanForces, m, lc, span);
        if (m.LeftCantileverLength > 0)
            s.run(Step::ComputeCantileverForces, m, lc, 1);
        if (m.RightCantileverLength > 0)
            s.run(Step::ComputeCantileverForces, m, lc, 2);
    }
    // The four end items the solver appended come off again.
    for (int i = 1; i <= cases; ++i) {
        const int lc = m.LoadCaseOrder.inRange(i) ? m.LoadCaseOrder(i) : i;
        if (m.LoadEntryCount.inRange(lc) && appendsCantileverItems(m, lc))
            m.LoadEntryCount(lc) = std::int16_t(m.LoadEntryCount(lc) - 4);
    }
    const bool accidental = (m.AccidentalSnow || m.SnowExceptionalOnly) && m.SnowLoadPresent;
    s.run(Step::ComputeSupportForces, m);
    s.run(Step::ComputeMomentEnvelope, m);
    if (accidental)
        s.run(Step::ComputeMomentEnvelopeAccidental, m);
    s.run(Step::ComputeMomentCombinations, m);
    s.run(Step::ComputeShearEnvelope, m);
    if (accidental)
        s.run(Step::ComputeShearEnvelopeAccidental, m);
    s.run(Step::ComputeShearCombinations, m);
    s.run(Step::ComputeDeflectionLine, m);
    s.run(Step::ComputeSpanExtremes, m);
    s.run(Step::FindMomentZeroPoints, m);
    if (m.FireDesign) {
        s.run(Step::ComputeFireMomentEnvelope, m);
        s.run(Step::ComputeFireShearEnvelope, m);
    }
    if (m.VibrationCheck)
        s.run(Step::CheckVibration, m);
    if (m.GirderCount > 1)
        s.run(Step::ScaleSupportForcesByGirderCount, m);
    m.AnalysisCurrent = true;
}

void runDesignSteps(Model& m, BeamSteps& s)
{
    s.run(Step::DesignTimberBeam, m);
    s.run(Step::CheckBearingPressure, m);
    if (m.FireDesign)
        s.run(Step::DesignForFire, m);
    s.run(Step::CheckDeflection, m);
}

} // namespace timberbeam
