#include "programs/steelbeam/design/steel_design.h"

#include "programs/steelbeam/analysis/beam_analysis.h"

namespace steelbeam {

void DesignSteelBeam(Model& m)
{
    DesignResults& d = m.Design;
    // Every run starts afresh, so nothing of an earlier profile or method
    // can stand for this one.
    d = DesignResults{};
    const SectionValues& sv = m.Section;
    const AnalysisResults& r = m.Results;
    if (!(sv.SectionArea > 0) || r.DesignMomentLine.bounds(3).count() < m.SpanCount + 2
        || r.DesignShearLine.bounds(3).count() < m.SpanCount + 2)
        return;
    d.DesignPossible = true;
    // A tapered row past the built-in buckling values would borrow another
    // profile's izg, It and Iw; its Mpl and Vpl are its own. An own row
    // without Mpl or Vpl of the axis it bends about has no plastic
    // resistance: a turned profile bends about z. The buckling check needs
    // Mpl,y alone.
    const bool taperedBeyondTable = m.ProfileSeries == TaperedISeries && m.SelectedProfileIndex > TaperedIRows;
    d.PlasticPossible = m.ProfileRotated ? sv.PlasticMomentZ > 0 && sv.PlasticShearY > 0
                                         : sv.PlasticMomentY > 0 && sv.PlasticShearZ > 0;
    d.LtbValuesPossible = !taperedBeyondTable && sv.PlasticMomentY > 0;
    d.LtbPossible = d.LtbValuesPossible;

    ComputeDesignStresses(m);
    ComputeDeflectionLine(m);
    if (m.StressMethod == 1)
        CheckStressesElastic(m);
    else if (m.StressMethod == 2)
        CheckStressesPlastic(m);
    d.WebSlendernessRatio = d.FlangeSlendernessRatio = 0;
    if (m.ProfileSeries < 12 || m.ProfileSeries == TaperedISeries || (m.ProfileSeries >= 17 && m.ProfileSeries <= 20))
        CheckWidthToThickness(m);
    CheckLateralTorsionalBuckling(m);
    m.DesignCurrent = true;
}

} // namespace steelbeam
