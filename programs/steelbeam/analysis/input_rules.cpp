#include "programs/steelbeam/analysis/input_rules.h"

#include <algorithm>
#include <cmath>

namespace steelbeam {

int ownProfileYieldStrength(double plasticShearZ, double shearAreaZ)
{
    if (!(shearAreaZ > 0) || !std::isfinite(plasticShearZ))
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

bool ownKindElasticOnly(int kind)
{
    return kind == 2 || kind == 3 || kind == 7 || kind == 8 || kind == 9;
}

SeriesOptions seriesOptions(int series, int kind)
{
    SeriesOptions o;
    if (series >= 12 && series <= 16) {
        o.forceElastic = true;
        o.plasticOffered = false;
    } else if (series >= 23 && series <= 28) {
        o.forceElastic = true;
        o.plasticOffered = false;
    } else if (series == OwnProfileSeries) {
        o.forceElastic = true;
        o.plasticOffered = !ownKindElasticOnly(kind);
        o.weldedOffered = true;
    } else if (series == TaperedISeries) {
        o.forceElastic = true;
    }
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
        const double L = m.spanLength(int(std::lround(row.span())));
        n += beams::fitToSpan(row, L);
        if (int(row.kind()) == 5 && row.x() + row.length() > L) {
            row.x() = 0;
            row.length() = L;
            ++n;
        }
    }
    return n;
}

CantileverFit fitCantileverLoads(Model& m)
{
    CantileverFit fit;
    const int before = m.CantileverLoadCount;
    std::vector<std::array<double, 11>> kept;
    std::vector<QString> remarks;
    for (int i = 1; i <= before; ++i) {
        std::array<double, 11> v{};
        for (int c = 1; c <= 10; ++c)
            v[std::size_t(c)] = m.CantileverLoadTable.inRange(i, c) ? m.CantileverLoadTable(i, c) : 0.0;
        const double l = v[1] == 1 ? m.LeftCantileverLength : v[1] == 2 ? m.RightCantileverLength : 0.0;
        if (l <= 0) {
            ++fit.removed;
            continue;
        }
        if (v[7] > l) {
            v[7] = l;
            ++fit.adjusted;
        }
        if (v[2] == 5 && v[7] + v[8] > l) {
            v[7] = 0;
            v[8] = l;
            ++fit.adjusted;
        }
        kept.push_back(v);
        remarks.push_back(m.LoadRemarks.inRange(3, i) ? m.LoadRemarks(3, i) : QString());
    }
    const int n = int(kept.size());
    m.CantileverLoadCount = std::int16_t(n);
    m.CantileverLoadTable.redim(Bounds{1, std::max(n, 1)}, Bounds{1, 10});
    for (int i = 1; i <= n; ++i)
        for (int c = 1; c <= 10; ++c)
            m.CantileverLoadTable(i, c) = kept[std::size_t(i - 1)][std::size_t(c)];
    if (fit.removed > 0)
        for (int i = 1; i <= MaxLoadRows; ++i)
            m.LoadRemarks(3, i) = i <= n ? remarks[std::size_t(i - 1)] : QString();
    return fit;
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
