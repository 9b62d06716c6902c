#include "programs/planeframe/analysis/extremization.h"

#include "programs/planeframe/analysis/result_inputs.h"
#include "programs/planeframe/model/analysis_arrays.h"

#include <cmath>

namespace planeframe {

namespace {

double factor(const Array<double, 1>& a, int i, double fallback)
{
    return a.inRange(i) ? a(i) : fallback;
}

void startPass(ProgressSink* p, int count)
{
    if (p) {
        p->setValue(0);
        p->setRange(0, count);
    }
}

void step(ProgressSink* p, int value)
{
    if (p)
        p->setValue(value);
}

using Line = PointRun<float>;

// f(pass, line) on the ten lines in the order of their passes: moments,
// shear forces, normal forces (right, then left), the four displacements.
template <typename F>
void forEachExtremizedLine(Model& m, F&& f)
{
    f(1, m.MomentRight);
    f(2, m.MomentLeft);
    f(3, m.ShearRight);
    f(4, m.ShearLeft);
    f(5, m.NormalRight);
    f(6, m.NormalLeft);
    f(7, m.DisplacementXLine);
    f(8, m.DisplacementZLine);
    f(9, m.AxialDisplacementLine);
    f(10, m.DeflectionLine);
}

} // namespace

CategorySuperposition::CategorySuperposition(const Model& m)
{
    const int lf = std::clamp<int>(m.LoadCaseCount, 0, ResultSlots);
    cases_.resize(std::size_t(lf));
    for (int i = 1; i <= lf; ++i) {
        Factors& f = cases_[std::size_t(i - 1)];
        f.category = m.LoadCaseCategory.inRange(i) ? m.LoadCaseCategory(i) : 0;
        if (f.category == 1) {
            f.unfavourable = factor(m.ActionGammaF, 1, 1.35);
            f.favourable = 1.0;
        } else if (f.category >= 2 && f.category <= 4) {
            const double gamma = factor(m.ActionGammaF, f.category, 1.5);
            const double psi = m.ActionPsi.inRange(1, int(f.category)) ? m.ActionPsi(1, f.category) : 1.0;
            for (int a = 0; a < 3; ++a)
                f.leading[a] = a == f.category - 2 ? gamma : gamma * psi;
        }
    }
}

void CategorySuperposition::reset()
{
    for (auto& side : sums_)
        for (float& s : side)
            s = 0.0f;
}

void CategorySuperposition::add(int loadCase, double v, double permanentTotal)
{
    const Factors& f = cases_[std::size_t(loadCase - 1)];
    // A sum that single precision cannot hold is not formed: the sum keeps
    // its value.
    auto addTo = [&](int side, int a, double fv) {
        const float sum = float(double(sums_[side][a]) + v * fv);
        if (!std::isinf(sum))
            sums_[side][a] = sum;
    };
    if (f.category == 1) {
        const double onMinimum = permanentTotal < 0 ? f.unfavourable : f.favourable;
        const double onMaximum = permanentTotal > 0 ? f.unfavourable : f.favourable;
        for (int a = 0; a < 3; ++a) {
            addTo(0, a, onMinimum);
            addTo(1, a, onMaximum);
        }
    } else if (f.category >= 2 && f.category <= 4) {
        if (v == 0 || std::isnan(v))
            return;
        const int side = v < 0 ? 0 : 1;
        for (int a = 0; a < 3; ++a)
            addTo(side, a, f.leading[a]);
    }
}

void ExtremizeBarInternalForces(Analysis& a)
{
    Model& m = a.model;
    const int lf = std::clamp<int>(m.LoadCaseCount, 0, ResultSlots - 2);
    const int lo = lf + 1, hi = lf + 2;
    const int bars = std::max(m.barCount(), 0);
    ProgressSink* p = a.progress();
    AllocateExtremizationBookkeeping(m, bars);

    auto zero = [](const auto& r) {
        if (r.valid())
            for (int j = 0; j <= ResultPoints; ++j)
                r[j] = 0;
    };
    startPass(p, bars);
    for (int b = 1; b <= bars; ++b) {
        step(p, b);
        for (int slot : {lo, hi}) {
            forEachExtremizedLine(m, [&](int, auto& line) { zero(pointRun(line, slot, b)); });
            zero(pointRun(m.SoilPressureLine, slot, b));
        }
    }

    CategorySuperposition rule(m);
    Array<float, 5>& book = m.ExtremizationBookkeeping;
    forEachExtremizedLine(m, [&](int pass, auto& line) {
        using Run = decltype(pointRun(line, lo, 1));
        std::vector<Run> cases(static_cast<std::size_t>(lf));
        startPass(p, bars);
        for (int b = 1; b <= bars; ++b) {
            step(p, b);
            const Run minimum = pointRun(line, lo, b), maximum = pointRun(line, hi, b);
            bool complete = minimum.valid() && maximum.valid();
            for (int i = 1; i <= lf && complete; ++i) {
                cases[std::size_t(i - 1)] = pointRun(line, i, b);
                complete = cases[std::size_t(i - 1)].valid();
            }
            if (!complete)
                continue;
            const bool keep = pass <= 6 && book.inRange(2, 3, pass, ResultPoints, b);
            for (int j = 0; j <= ResultPoints; ++j) {
                rule.combine(lf, [&](int i) { return double(cases[std::size_t(i - 1)][j]); });
                rule.fold(minimum[j], maximum[j]);
                if (keep)
                    for (int s = 1; s <= 2; ++s)
                        for (int lead = 1; lead <= 3; ++lead)
                            book(s, lead, pass, j, b) = rule.sum(s, lead);
            }
        }
    });
    ExtremizeNodeValues(a);
}

void ExtremizeNodeValues(Analysis& a)
{
    Model& m = a.model;
    const int lf = std::clamp<int>(m.LoadCaseCount, 0, ResultSlots - 2);
    const int lo = lf + 1, hi = lf + 2;
    const int nodes = std::max(m.nodeCount(), 0);
    const int bars = std::max(m.barCount(), 0);
    ProgressSink* p = a.progress();
    CategorySuperposition rule(m);

    auto nodePass = [&](auto& values, int c) {
        startPass(p, nodes);
        for (int n = 1; n <= nodes; ++n) {
            step(p, n);
            if (!values.inRange(hi, c, n))
                continue;
            rule.combine(lf, [&](int i) { return double(values(i, c, n)); });
            // The slots hold single-precision sums, also where they are doubles.
            float minimum = float(values(lo, c, n)), maximum = float(values(hi, c, n));
            rule.fold(minimum, maximum);
            values(lo, c, n) = minimum;
            values(hi, c, n) = maximum;
        }
    };
    for (int c = 1; c <= 3; ++c)
        nodePass(m.SupportReactions, c);
    for (int c = 1; c <= 3; ++c)
        nodePass(m.NodeDeformations, c);

    startPass(p, bars);
    using SoilRun = PointRun<double>;
    std::vector<SoilRun> cases(static_cast<std::size_t>(lf));
    for (int b = 1; b <= bars; ++b) {
        step(p, b);
        const SoilRun minimum = pointRun(m.SoilPressureLine, lo, b), maximum = pointRun(m.SoilPressureLine, hi, b);
        bool complete = minimum.valid() && maximum.valid();
        for (int i = 1; i <= lf && complete; ++i) {
            cases[std::size_t(i - 1)] = pointRun(m.SoilPressureLine, i, b);
            complete = cases[std::size_t(i - 1)].valid();
        }
        if (!complete)
            continue;
        for (int j = 0; j <= ResultPoints; ++j) {
            rule.combine(lf, [&](int i) { return double(cases[std::size_t(i - 1)][j]); });
            rule.fold(minimum[j], maximum[j]);
        }
    }
}

void BuildExtremizationExtremeTable(Analysis& a)
{
    Model& m = a.model;
    const int bars = std::max(m.barCount(), 0);
    const Array<float, 5>& book = m.ExtremizationBookkeeping;
    Array<float, 3>& t = m.BarExtremeTable;
    ProgressSink* p = a.progress();

    // Value index 1 N, 2 Q, 3 M; bookkeeping lines 1/2 M, 3/4 Q, 5/6 N right/left.
    struct Kind {
        int governing;
        int side;
        bool isMax;
        int other1, other2;
    };
    static const Kind kinds[6] = {{3, 2, true, 1, 2},  {3, 1, false, 1, 2}, {2, 2, true, 1, 3},
                                  {2, 1, false, 1, 3}, {1, 2, true, 2, 3},  {1, 1, false, 2, 3}};
    // The line of a quantity at point j: right of the point at 0, left of it
    // elsewhere (the other sides hold 0 at the bar ends).
    auto lineOf = [](int quantity, int j) {
        const int right = quantity == 3 ? 1 : quantity == 2 ? 3 : 5;
        return j == 0 ? right : right + 1;
    };
    // The compared moment is the one right of the point except at the end,
    // where only the left one holds the end moment; shear and normal force
    // are compared left of the point, at point 0 too.
    auto comparedLine = [&](int quantity, int j) {
        if (quantity == 3)
            return j == ResultPoints ? 2 : 1;
        return quantity == 2 ? 4 : 6;
    };

    startPass(p, bars);
    for (int b = 1; b <= bars; ++b) {
        step(p, b);
        if (!t.inRange(ExtremeKinds, ExtremeValues, b) || !book.inRange(2, 3, 6, ResultPoints, b))
            continue;
        const Line x = pointRun(m.BarPointX, b);
        // Each row starts at 0: a kind takes only a candidate beyond the
        // value held, so one on the wrong side of 0 keeps its zeros.
        for (int j = 0; j <= ResultPoints; ++j) {
            for (int k = 1; k <= ExtremeKinds; ++k) {
                const Kind& e = kinds[k - 1];
                for (int r = 1; r <= 3; ++r) {
                    const float v = book(e.side, r, comparedLine(e.governing, j), j, b);
                    const float stored = t(k, e.governing, b);
                    if (e.isMax ? !(v > stored) : !(v < stored))
                        continue;
                    t(k, e.governing, b) = v;
                    t(k, 4, b) = x.valid() ? x[j] : 0.0f;
                    for (int q : {e.other1, e.other2}) {
                        const int line = lineOf(q, j);
                        const float low = book(1, r, line, j, b), high = book(2, r, line, j, b);
                        t(k, q, b) = std::fabs(low) >= std::fabs(high) ? low : high;
                    }
                }
            }
        }
    }
    step(p, 0);
}

} // namespace planeframe
