#include "programs/steelbeam/analysis/input_rules.h"

#include <algorithm>
#include <cmath>

namespace steelbeam {

int ownProfileYieldStrength(double plasticShearZ, double shearAreaZ)
{
    // Only an area of 0 leaves the strength unformed; the quotient of two
    // negative values forms it like any other.
    if (shearAreaZ == 0 || !std::isfinite(plasticShearZ))
        return 0;
    const float f = float(std::sqrt(3.0) * 1.1 * 10.0 * (plasticShearZ / shearAreaZ));
    if (!std::isfinite(f) || std::fabs(f) > 1e9f)
        return 0;
    return int(std::nearbyint(f));
}

int gradeForYieldStrength(int fy)
{
    return fy == 240 ? 1 : fy == 360 ? 2 : 3;
}

SeriesOptions seriesOptions(int series, double kind)
{
    SeriesOptions o;
    if (series >= 12 && series <= 16) {
        o.forceElastic = true;
        o.plasticOffered = false;
    } else if (series >= 23 && series <= 28) {
        o.forceElastic = true;
        o.plasticOffered = false;
    } else if (series == OwnProfileSeries) {
        // Elastic first, the plastic method offered again for every kind.
        o.forceElastic = true;
        o.weldedOffered = true;
    } else if (series == TaperedISeries) {
        o.forceElastic = true;
    }
    // A kind of 1,4 is no I section here, though the design rounds it to 1.
    o.alphaPlOffered = series <= 11 || series == TaperedISeries || (series == OwnProfileSeries && kind == 1);
    o.angleIncrease = series == 12 || series == 13;
    return o;
}

int profileRowFor(int previousRow, int rowCount)
{
    if (rowCount < 1)
        return 1;
    return std::clamp(previousRow, 1, rowCount);
}

int fitSpanLoads(std::vector<LoadRow>& rows, const Model& m)
{
    int n = 0;
    for (LoadRow& row : rows) {
        beams::clampSpan(row, m.SpanCount);
        // Half to even, as the analysis puts the row on its span.
        const double L = m.spanLength(beams::spanIndex(std::nearbyint(row.span())));
        n += beams::fitToSpan(row, L);
        if (row.kind() == 5 && row.x() + row.length() > L) {
            row.x() = 0;
            row.length() = L;
            ++n;
        }
    }
    return n;
}

int fitCantileverLoads(Model& m)
{
    const double left = m.LeftCantileverLength, right = m.RightCantileverLength;
    if (left == 0 && right == 0) {
        const int adjusted = m.CantileverLoadCount > 0 ? 1 : 0;
        m.CantileverLoadTable.redim(Bounds{1, 1}, Bounds{1, 10});
        m.CantileverLoadCount = 0;
        return adjusted;
    }
    int adjusted = 0;
    for (int i = 1; i <= m.CantileverLoadCount; ++i) {
        if (!m.CantileverLoadTable.inRange(i, 10))
            continue;
        auto v = [&m, i](int c) -> double& { return m.CantileverLoadTable(i, c); };
        if (v(1) == 1 && left == 0) {
            v(1) = 2;
            v(7) = 0;
            ++adjusted;
        } else if (v(1) != 1 && right == 0) {
            // The load cases put a row of any side but 1 on the right
            // cantilever; without it the row goes left.
            v(1) = 1;
            v(7) = 0;
            ++adjusted;
        }
        const double l = v(1) == 1 ? left : right;
        // A cantilever below 0 is no length to fit to: the analysis refuses
        // it, and the rows stay as the file holds them.
        if (l < 0)
            continue;
        if (v(7) > l) {
            v(7) = l;
            ++adjusted;
        }
        if (v(2) == 5 && v(7) + v(8) > l) {
            v(7) = 0;
            v(8) = l;
            ++adjusted;
        }
    }
    return adjusted;
}

bool hasSnowLoads(const Model& m)
{
    if (m.BeamLoadQActionType == 2 && m.BeamLoadQ != 0)
        return true;
    auto any = [](const Array<double, 2>& t, int count) {
        for (int i = 1; i <= count; ++i)
            if (t.inRange(i, 9) && t(i, 9) == 2 && (t(i, 4) != 0 || t(i, 6) != 0))
                return true;
        return false;
    };
    return any(m.LoadTable, m.LoadCount) || any(m.CantileverLoadTable, m.CantileverLoadCount);
}

} // namespace steelbeam
