#include "programs/rcbeam/analysis/analysis_run.h"

namespace rcbeam {

void computeDeflectionLine(const Model&, AnalysisState&) {}

void RunBeamAnalysis(Model& m, AnalysisState& s)
{
    const bool loaded = m.BeamLoadG != 0 || m.BeamLoadQ != 0 || m.LoadCount != 0 || m.CantileverLoadCount != 0 ||
                        m.SelfWeightOn != 0;
    if (!loaded || m.SpanCount < 1)
        return;
    m.AnalysisCurrent = 0;
    m.DesignCurrent = 0;
    s.run = BeamAnalysisRun{};
    s.run.results = runBeamAnalysis(m);
    s.run.envelopes = computeEnvelopes(m, s.run.results);
    computeDeflectionLine(m, s);
    finishSupportForces(m, s.run.results);
    m.AnalysisCurrent = -1;
    if (s.DesignAborted == 1)
        m.AnalysisCurrent = 0;
}

} // namespace rcbeam
