#pragma once

// Small rafters for the design tests: the beam model of the rafter with
// empty result arrays, into which a test writes load-case results by hand,
// or solved under its dead load.

#include "programs/contrafter/analysis/load_cases.h"
#include "programs/contrafter/model/model.h"
#include "programs/contrafter/analysis/rafter_model.h"

#include <vector>

namespace contrafter::test {

// C24 8/20, e 100 cm, claw 0, service class 1, no cantilever, pitch 0, the
// given spans; roofing 1,0 kN/m² and no other load.
inline Model rafter(std::vector<double> spans, double pitch = 0)
{
    Model m;
    setNewPosition(m);
    Position& p = m.in;
    p.SpanCount = Int16(spans.size());
    for (std::size_t i = 0; i < spans.size(); ++i)
        p.SpanLength(int(i) + 1) = float(spans[i]);
    p.CantileverLeft = 0;
    p.CantileverRight = 0;
    p.RoofPitch = pitch;
    p.InfluenceWidth = 100;
    p.EdgeRafterSpacing = 100;
    p.SectionCount = 1;
    p.SectionWidth = 8;
    p.SectionHeight = 20;
    p.ClawDepth = 0;
    p.MaterialIndex = 6;
    p.Fmk = 24;
    p.Ft0k = 14;
    p.Fc0k = 21;
    p.Fvk = 2;
    p.E0Mean = 11000;
    p.GMean = 690;
    p.ServiceClass = 1;
    p.SiteAltitude = 300;
    p.NorthLowlandSnow = false;
    p.SnowOverhangOn = false;
    p.SnowGuardOn = false;
    p.SnowDriftOn = false;
    p.PointLoadOn = false;
    p.HorizontalSupport.fill(0);
    p.HorizontalSupport(1) = 1;
    m.E005 = 11000.0 * 2 / 3;
    m.G005 = 690.0 * 2 / 3;
    m.StiffnessModulus = 11000 / 10.0;
    m.TotalLength = 0;
    for (double s : spans)
        m.TotalLength += s;
    m.loadValues.RafterDeadLoads = {0, 1.0f, 0, 0, 0};
    m.loadValues.RafterSnowLoads = {};
    m.PointLoadFieldCaseOn = false;
    m.PointLoadCantileverCaseOn = 0;
    BuildRafterModel(m);
    DimensionLoadCaseTable(m);
    DimensionResultArrays(m);
    return m;
}

// Load case lc as a line load q (kN/m) on a single span of length l: the
// moment q·x·(l − x)/2 at the inner points, sagging positive.
inline void simpleSpanMoments(Model& m, int lc, double q, double l)
{
    for (int k = 0; k <= kResultPoints; ++k) {
        const double x = l * k / kResultPoints;
        m.results.MomentLeft(1, k, lc) = q * x * (l - x) / 2;
    }
}

} // namespace contrafter::test
