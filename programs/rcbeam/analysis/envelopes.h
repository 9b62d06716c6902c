#pragma once

#include "programs/rcbeam/analysis/beam_analysis.h"

namespace rcbeam {

// Design lines of the fundamental combination and what the design reads
// beside them. Members: 1 left cantilever, 2 right cantilever, s + 2 span s;
// line 1 the minimum, 2 the maximum.
struct Envelopes {
    Array<double, 2> PsiFactors;       // (1 psi0 | 2 psi1 | 3 psi2, action type)
    Array<double, 3> DesignMomentLine; // (point, line, member)
    Array<double, 2> SupportMomentExtremes;
    Array<std::int16_t, 1> SupportLeadingAction;
    Array<double, 1> SpanMaxDesignMoment, SpanMaxDesignMomentX, SpanMinDesignMoment, SpanMinDesignMomentX;
    double MaxAbsDesignMoment = 0;

    Array<double, 3> QuasiPermanentMomentLine;
    Array<double, 2> SupportQuasiPermanentMoments;
    Array<double, 1> SpanMaxQuasiPermanentMoment, SpanMaxQuasiPermanentMomentX;
    double MaxAbsQuasiPermanentMoment = 0;

    Array<double, 3> DesignShearLine;      // (point, line, member)
    Array<double, 3> SupportShearExtremes; // (support, 1 left | 2 right side, line)
    Array<double, 1> SpanMaxAbsDesignShear;
    double MaxAbsDesignShear = 0;

    // The accidental snow combination: its own lines, the fundamental lines
    // before the merge, and whether the merge raised the largest value.
    bool accidentalRan = false;
    Array<double, 3> FundamentalMomentLine, FundamentalShearLine;
    Array<double, 3> AccidentalMomentLine, AccidentalShearLine;
    bool AccidentalMomentGoverns = false;
    bool AccidentalShearGoverns = false;
    Array<double, 2> FundamentalSupportMomentExtremes, AccidentalSupportMomentExtremes;
    Array<double, 3> FundamentalSupportShearExtremes, AccidentalSupportShearExtremes;

    Array<double, 3> CharacteristicSupportShears; // (support, 1 G | t + 1 type t, 1 left | 2 right side)
    Array<double, 2> SupportMomentZeroPoints;     // (span, 1 first | 2 last) [m]
};

// The standard combination factors, rows psi0, psi1, psi2.
Array<double, 2> standardPsiFactors();

// Moment, quasi-permanent and shear envelopes as the psi0 option asks;
// carries a cantilever root moment into the adjacent span end of `r`.
Envelopes computeEnvelopes(const Model& m, BeamResults& r);

struct BeamAnalysisRun {
    BeamResults results;
    Envelopes envelopes;
};

// The analysis run in its order: load cases, envelopes, support forces.
BeamAnalysisRun analyseBeam(const Model& m);

} // namespace rcbeam
