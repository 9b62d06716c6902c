#include "programs/planeframe/analysis/lfk_combinations.h"

#include "programs/planeframe/analysis/result_inputs.h"

#include "programs/planeframe/analysis/stiffness_solver.h"
#include "programs/planeframe/analysis/system_preparation.h"

#include <algorithm>
#include <cmath>

namespace planeframe {

void LfkCombinations::BuildLfkLoadSets(Analysis& a)
{
    const int lfk = a.model.LfkCount;
    if (ProgressSink* p = a.progress()) {
        p->setValue(0);
        p->setRange(0, lfk);
    }
    for (int k = 1; k <= lfk; ++k) {
        if (ProgressSink* p = a.progress())
            p->setValue(k);
        BuildLfkLoadSet(a, k);
    }
    if (ProgressSink* p = a.progress())
        p->setValue(0);
}

void LfkCombinations::BuildLfkLoadSet(Analysis& a, int k)
{
    Model& m = a.model;
    const int lf = m.LoadCaseCount;
    const int row = lf + k;
    if (k < 1 || k > m.LfkCount || !m.BarLoadCount.inRange(row) || !m.NodeLoadCount.inRange(row))
        return;
    const int terms = m.LfkTermCount.inRange(k) ? m.LfkTermCount(k) : 0;
    // Room for every member load first, so that nothing is cut off.
    auto totals = [&](int c, int& bars, int& nodes) {
        bars = nodes = 0;
        const int n = m.LfkTermCount.inRange(c) ? m.LfkTermCount(c) : 0;
        for (int t = 1; t <= n && t <= LfkTermSlots; ++t) {
            const int lc = int(m.LfkTerms(1, t, c));
            if (lc >= 1 && lc <= lf && m.BarLoadCount.inRange(lc)) {
                bars += m.BarLoadCount(lc);
                nodes += m.NodeLoadCount(lc).toInt();
            }
        }
    };
    int barTotal = 0, nodeTotal = 0;
    totals(k, barTotal, nodeTotal);
    // Tables too narrow grow at once for the largest combination: each
    // growth copies the load cases' rows.
    if (m.BarLoadX.ubound(2) < barTotal || m.NodeLoadNode.ubound(2) < nodeTotal)
        for (int c = 1; c <= m.LfkCount; ++c) {
            int bars = 0, nodes = 0;
            totals(c, bars, nodes);
            barTotal = std::max(barTotal, bars);
            nodeTotal = std::max(nodeTotal, nodes);
        }
    ensureBarLoadCapacity(m, barTotal);
    ensureNodeLoadCapacity(m, nodeTotal);

    int nb = 0, nn = 0;
    for (int t = 1; t <= terms && t <= LfkTermSlots; ++t) {
        const int lc = int(m.LfkTerms(1, t, k));
        if (lc < 1 || lc > lf || !m.BarLoadCount.inRange(lc))
            continue;
        const double gamma = m.LfkTerms(2, t, k);
        // Psi,0 counts in single precision; each value is (value x Gamma,F) x Psi,0.
        const double psi = double(float(m.LfkTerms(3, t, k)));
        auto scaled = [&](double v) { return (v * gamma) * psi; };
        for (int j = 1; j <= m.BarLoadCount(lc) && m.BarLoadBar.inRange(lc, j); ++j) {
            ++nb;
            m.BarLoadBar(row, nb) = m.BarLoadBar(lc, j);
            m.BarLoadType(row, nb) = m.BarLoadType(lc, j);
            m.BarLoadDirection(row, nb) = m.BarLoadDirection(lc, j);
            m.BarLoadX(row, nb) = m.BarLoadX(lc, j);
            for (auto* arr : {&m.BarLoadQxStart, &m.BarLoadQxEnd, &m.BarLoadQzStart, &m.BarLoadQzEnd,
                              &m.BarLoadQnStart, &m.BarLoadPx, &m.BarLoadPz, &m.BarLoadPEntered})
                (*arr)(row, nb) = Cell(scaled((*arr)(lc, j).num()));
            m.BarLoadQnEnd(row, nb) = float(scaled(double(m.BarLoadQnEnd(lc, j))));
            m.BarLoadMoment(row, nb) = float(scaled(double(m.BarLoadMoment(lc, j))));
        }
        const int nodeLoads = m.NodeLoadCount(lc).toInt();
        for (int j = 1; j <= nodeLoads && m.NodeLoadNode.inRange(lc, j); ++j) {
            ++nn;
            m.NodeLoadNode(row, nn) = m.NodeLoadNode(lc, j);
            for (auto* arr : {&m.NodeLoadFx, &m.NodeLoadFz, &m.NodeLoadM})
                (*arr)(row, nn) = Cell(scaled((*arr)(lc, j).num()));
        }
    }
    m.BarLoadCount(row) = Int16(std::min(nb, 32767));
    m.NodeLoadCount(row) = Cell(nn);
}

namespace {

// One bar's line in one slot, or an invalid run when the slot or bar lies
// outside the allocated arrays.
using Line = PointRun<double>;
using SingleLine = PointRun<float>;

struct BarLines {
    Line mR, mL, qR, qL;
    SingleLine nR;
    Line nL, dx, dz, axial, defl, soil;

    BarLines(Model& m, int slot, int bar)
        : mR(pointRun(m.MomentRight, slot, bar)), mL(pointRun(m.MomentLeft, slot, bar)),
          qR(pointRun(m.ShearRight, slot, bar)), qL(pointRun(m.ShearLeft, slot, bar)),
          nR(pointRun(m.NormalRight, slot, bar)), nL(pointRun(m.NormalLeft, slot, bar)),
          dx(pointRun(m.DisplacementXLine, slot, bar)), dz(pointRun(m.DisplacementZLine, slot, bar)),
          axial(pointRun(m.AxialDisplacementLine, slot, bar)), defl(pointRun(m.DeflectionLine, slot, bar)),
          soil(pointRun(m.SoilPressureLine, slot, bar))
    {
    }
    bool valid() const
    {
        return mR.valid() && mL.valid() && qR.valid() && qL.valid() && nR.valid() && nL.valid() && dx.valid()
            && dz.valid() && axial.valid() && defl.valid() && soil.valid();
    }
};

enum LineIndex { LmR, LmL, LqR, LqL, LnR, LnL, Ldx, Ldz, Laxial, Ldefl, Lsoil };

// The eleven lines of one slot as rows of bars, point after point: element
// (point, bar) at rows[line][point * stride[line] + bar - 1], the right
// normal force's singles at singles[...] instead. Bars 1..bars lie inside
// every line; bars is 0 when the slot lies outside one of them.
struct SlotRows {
    static constexpr int Lines = 11;
    double* rows[Lines] = {};
    float* singles = nullptr;
    std::size_t stride[Lines] = {};
    int bars = 0;

    SlotRows(Model& m, int slot, int wanted)
    {
        Array<double, 3>* lines[Lines] = {&m.MomentRight,       &m.MomentLeft,        &m.ShearRight, &m.ShearLeft,
                                          nullptr,              &m.NormalLeft,        &m.DisplacementXLine,
                                          &m.DisplacementZLine, &m.AxialDisplacementLine, &m.DeflectionLine,
                                          &m.SoilPressureLine};
        bars = wanted;
        auto take = [&](auto& a, int i) {
            if (a.lbound(2) != 0 || a.ubound(2) < ResultPoints || a.lbound(3) != 1 || !a.inRange(slot, 0, 1))
                return false;
            bars = std::min(bars, a.ubound(3));
            stride[i] = std::size_t(a.bounds(3).count());
            return true;
        };
        for (int i = 0; i < Lines; ++i) {
            const bool held = i == LnR ? take(m.NormalRight, i) : take(*lines[i], i);
            if (!held) {
                bars = 0;
                return;
            }
            if (i == LnR)
                singles = &m.NormalRight(slot, 0, 1);
            else
                rows[i] = &(*lines[i])(slot, 0, 1);
        }
    }
    // Line i at point k, bars from 1 on (not the right normal force).
    double* at(int i, int k) const { return rows[i] + std::size_t(k) * stride[i]; }
    float* singlesAt(int k) const { return singles + std::size_t(k) * stride[LnR]; }
};

void clearSlot(const SlotRows& l)
{
    for (int i = 0; i < SlotRows::Lines; ++i)
        for (int k = 0; k <= ResultPoints; ++k) {
            if (i == LnR)
                std::fill_n(l.singlesAt(k), l.bars, 0.0f);
            else
                std::fill_n(l.at(i, k), l.bars, 0.0);
        }
}

// The minimum and the maximum take a combination's value beyond them.
template <typename T>
void envelopeRow(T* __restrict l, T* __restrict h, const T* __restrict v, int bars)
{
    // Selects written back unconditionally, so that the loop runs on whole
    // vectors; an element not taken keeps its bits.
    for (int b = 0; b < bars; ++b) {
        l[b] = l[b] > v[b] ? v[b] : l[b];
        h[b] = h[b] < v[b] ? v[b] : h[b];
    }
}

// Every point of every bar of the minimum and maximum takes the combination's
// value where it lies beyond; the same comparisons, point by point, as along
// each bar, only with the bars of a point side by side in memory.
void envelopeSlot(const SlotRows& lo, const SlotRows& hi, const SlotRows& c, int bars)
{
    for (int k = 0; k <= ResultPoints; ++k) {
        for (int i = LmR; i <= LnL; ++i) {
            if (i == LnR)
                envelopeRow(lo.singlesAt(k), hi.singlesAt(k), c.singlesAt(k), bars);
            else
                envelopeRow(lo.at(i, k), hi.at(i, k), c.at(i, k), bars);
        }
        double *lAx = lo.at(Laxial, k), *lDe = lo.at(Ldefl, k), *lDx = lo.at(Ldx, k), *lDz = lo.at(Ldz, k);
        double *hAx = hi.at(Laxial, k), *hDe = hi.at(Ldefl, k), *hDx = hi.at(Ldx, k), *hDz = hi.at(Ldz, k);
        const double *cAx = c.at(Laxial, k), *cDe = c.at(Ldefl, k), *cDx = c.at(Ldx, k), *cDz = c.at(Ldz, k);
        double *lSo = lo.at(Lsoil, k), *hSo = hi.at(Lsoil, k);
        const double* cSo = c.at(Lsoil, k);
        for (int b = 0; b < bars; ++b) {
            // The displacement pair follows the last combination taken for the
            // axial displacement or the deflection; the minimum also takes ties.
            double dx = lDx[b], dz = lDz[b];
            const bool loAx = lAx[b] >= cAx[b];
            lAx[b] = loAx ? cAx[b] : lAx[b];
            dx = loAx ? cDx[b] : dx;
            dz = loAx ? cDz[b] : dz;
            const bool loDe = lDe[b] >= cDe[b];
            lDe[b] = loDe ? cDe[b] : lDe[b];
            lDx[b] = loDe ? cDx[b] : dx;
            lDz[b] = loDe ? cDz[b] : dz;
            lSo[b] = lSo[b] > cSo[b] ? cSo[b] : lSo[b];
            dx = hDx[b];
            dz = hDz[b];
            const bool hiAx = hAx[b] < cAx[b];
            hAx[b] = hiAx ? cAx[b] : hAx[b];
            dx = hiAx ? cDx[b] : dx;
            dz = hiAx ? cDz[b] : dz;
            const bool hiDe = hDe[b] < cDe[b];
            hDe[b] = hiDe ? cDe[b] : hDe[b];
            hDx[b] = hiDe ? cDx[b] : dx;
            hDz[b] = hiDe ? cDz[b] : dz;
            hSo[b] = hSo[b] < cSo[b] ? cSo[b] : hSo[b];
        }
    }
}

template <typename T>
void clearNode(Array<T, 3>& a, int slot, int node)
{
    for (int c = 1; c <= 3; ++c)
        if (a.inRange(slot, c, node))
            a(slot, c, node) = T(0);
}

template <typename T>
void envelopeNode(Array<T, 3>& a, int lo, int hi, int s, int node, bool takeMax)
{
    for (int c = 1; c <= 3; ++c) {
        if (!a.inRange(s, c, node) || !a.inRange(lo, c, node) || !a.inRange(hi, c, node))
            continue;
        const T v = a(s, c, node);
        if (!takeMax && a(lo, c, node) > v)
            a(lo, c, node) = v;
        if (takeMax && a(hi, c, node) < v)
            a(hi, c, node) = v;
    }
}

float summaryAt(const Array<float, 2>& a, int s, int b) { return a.inRange(s, b) ? a(s, b) : 0.0f; }
double summaryAt(const Array<Cell, 2>& a, int s, int b) { return a.inRange(s, b) ? a(s, b).num() : 0.0; }

// Of a quantity's left and right value at a point, the one of larger
// magnitude, with its sign, compared as the lines hold them.
template <typename R>
double accompanying(const Line& left, const R& right, int point)
{
    const double l = left[point];
    const double r = double(right[point]);
    return std::fabs(r) > std::fabs(l) ? r : l;
}

} // namespace

void LfkCombinations::EvaluateLfkMaxMin(Analysis& a)
{
    Model& m = a.model;
    const int lf = m.LoadCaseCount;
    const int lfk = std::max<int>(m.LfkCount, 0);
    const int lo = lf + lfk + 1;
    const int hi = lf + lfk + 2;
    const int bars = m.barCount();
    const int nodes = m.nodeCount();

    const SlotRows lRows(m, lo, bars), hRows(m, hi, bars);
    clearSlot(lRows);
    clearSlot(hRows);
    for (int n = 1; n <= nodes; ++n) {
        clearNode(m.SupportReactions, lo, n);
        clearNode(m.NodeDeformations, lo, n);
        clearNode(m.SupportReactions, hi, n);
        clearNode(m.NodeDeformations, hi, n);
    }

    ProgressSink* p = a.progress();
    if (p) {
        p->setValue(0);
        p->setRange(0, lfk);
    }
    for (int i = 1; i <= lfk; ++i) {
        const int s = lf + i;
        if (p)
            p->setValue(i);
        const SlotRows cRows(m, s, bars);
        // Both envelopes start from 0, and every combination is compared.
        envelopeSlot(lRows, hRows, cRows, std::min({lRows.bars, hRows.bars, cRows.bars}));
        for (int n = 1; n <= nodes; ++n) {
            envelopeNode(m.SupportReactions, lo, hi, s, n, false);
            envelopeNode(m.NodeDeformations, lo, hi, s, n, false);
            envelopeNode(m.SupportReactions, lo, hi, s, n, true);
            envelopeNode(m.NodeDeformations, lo, hi, s, n, true);
        }
    }
    if (p)
        p->setValue(0);
}

void LfkCombinations::BuildLfkExtremeTable(Analysis& a)
{
    Model& m = a.model;
    const int lf = m.LoadCaseCount;
    const int lfk = std::max<int>(m.LfkCount, 0);
    const int bars = m.barCount();
    Array<float, 3>& t = m.BarExtremeTable;

    ProgressSink* p = a.progress();
    if (p) {
        p->setValue(0);
        p->setRange(0, lfk);
    }
    for (int k = 1; k <= lfk; ++k) {
        const int s = lf + k;
        if (p)
            p->setValue(k);
        for (int b = 1; b <= bars; ++b) {
            if (!t.inRange(6, 5, b))
                continue;
            const SingleLine x = pointRun(m.BarPointX, b);
            const BarLines c(m, s, b);
            if (!x.valid() || !c.valid())
                continue;
            struct Kind {
                int governing;     // value index of the kind's own quantity
                double value;      // the summary's extreme
                float place;       // the summary's place
                bool isMax;
                int other1, other2; // value indexes of the accompanying quantities
            };
            const Kind kinds[6] = {
                {3, summaryAt(m.MaxMoment, s, b), summaryAt(m.MaxMomentX, s, b), true, 1, 2},
                {3, summaryAt(m.MinMoment, s, b), summaryAt(m.MinMomentX, s, b), false, 1, 2},
                {2, summaryAt(m.MaxShear, s, b), summaryAt(m.MaxShearX, s, b), true, 1, 3},
                {2, summaryAt(m.MinShear, s, b), summaryAt(m.MinShearX, s, b), false, 1, 3},
                {1, summaryAt(m.MaxNormalSigned, s, b), summaryAt(m.MaxNormalSignedX, s, b), true, 2, 3},
                {1, summaryAt(m.MinNormal, s, b), summaryAt(m.MinNormalX, s, b), false, 2, 3},
            };
            for (int kind = 1; kind <= 6; ++kind) {
                const Kind& e = kinds[kind - 1];
                // The extreme's point is the first whose abscissa is the summary's place.
                int point = -1;
                for (int i = 0; i <= ResultPoints; ++i)
                    if (x[i] == e.place) {
                        point = i;
                        break;
                    }
                if (point < 0)
                    continue;
                // The row starts at 0: a max kind takes only what lies above
                // the value held, a min kind only what lies below, so that a
                // kind on the wrong side of 0 keeps its zeros.
                const double stored = t(kind, e.governing, b);
                if (e.isMax ? !(stored < e.value) : !(stored > e.value))
                    continue;
                t(kind, e.governing, b) = float(e.value);
                t(kind, 4, b) = e.place;
                t(kind, 5, b) = float(k);
                for (int q : {e.other1, e.other2}) {
                    // Value index 1 is N, 2 Q, 3 M.
                    if (q == 1)
                        t(kind, q, b) = float(accompanying(c.nL, c.nR, point));
                    else
                        t(kind, q, b) = float(accompanying(q == 2 ? c.qL : c.mL, q == 2 ? c.qR : c.mR, point));
                }
            }
        }
    }
    if (p)
        p->setValue(0);
}

} // namespace planeframe
