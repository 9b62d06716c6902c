/*
 * Derives from the entered sections the inertia of each member, the stiffness ratios of the spans
 * and the effective flange width at every point along the beam, and stores them in the model.
 * Widths start as web widths, T-section spans then get theirs from the distance between moment
 * zeros, and the cantilevers come last because they may narrow the finished values of the adjacent
 * span.
 */
#include "programs/rcbeam/analysis/section_values.h"

#include "programs/rcbeam/analysis/beam_analysis.h"

#include <algorithm>

namespace rcbeam {

// Widths in cm, l0 in m; b1 is the overhang on one side. For b0 = 30, bpo = 150, l0 = 4: b1 = 0.6,
// the smallest term is 0.12 + 0.4 = 0.52, and the result is 134 cm. With l0 = 0 the web width
// remains.
double effectiveWidth(double b0, double bpo, double l0)
{
    const double bw = b0 / 100, b1 = (bpo - b0) / 200;
    return 100 * (2 * std::min({0.2 * b1 + 0.1 * l0, 0.2 * l0, b1}) + bw);
}

namespace {

// A flange of the web's width but thinner than the section still makes a
// T-section; its effective width is the web's.
bool isT(double b0, double h0, double bpo, double hpo) { return bpo > 0 && (bpo != b0 || hpo != h0); }

} // namespace

void computeSectionValues(Model& m)
{
    const int n = m.SpanCount;
    if (n < 1)
        return;
    const auto& cs = m.CantileverSections;
    auto cant = [&](int k) { return cs.inRange(k) ? cs(k) : 0.0; };
    // Spans take 1 to n, the left cantilever n + 1, the right one n + 2.
    m.SectionInertias.redim(Bounds{1, n + 5});
    for (int i = 1; i <= n; ++i)
        m.SectionInertias(i) = sectionInertia(m.SpanSections(i, 1), m.SpanSections(i, 2), m.SpanSections(i, 3),
                                              m.SpanSections(i, 4));
    if (m.LeftCantileverLength > 0)
        m.SectionInertias(n + 1) = sectionInertia(cant(1), cant(2), cant(5), cant(6));
    if (m.RightCantileverLength > 0)
        m.SectionInertias(n + 2) = sectionInertia(cant(3), cant(4), cant(7), cant(8));
    // Stiffness relative to span 1, whose own ratio becomes 1. If its inertia is not positive, the
    // ratios already in the model stay.
    const double i1 = m.SectionInertias(1);
    for (int i = 1; i <= n; ++i)
        if (i1 > 0 && m.SpanData.inRange(i, 2))
            m.SpanData(i, 2) = m.SectionInertias(i) / i1;

    auto& w = m.EffectiveWidths;
    w.redim(Bounds{1, n + 2}, Bounds{0, PointCount});
    for (int p = 0; p <= PointCount; ++p) {
        for (int i = 1; i <= n; ++i)
            w(i, p) = m.SpanSections(i, 1);
        w(n + 1, p) = cant(1);
        w(n + 2, p) = cant(3);
    }
    auto len = [&](int i) { return m.SpanData(i, 1); };
    for (int i = 1; i <= n; ++i) {
        const double b0 = m.SpanSections(i, 1), bpo = m.SpanSections(i, 3), li = len(i);
        if (!isT(b0, m.SpanSections(i, 2), bpo, m.SpanSections(i, 4)) || li <= 0)
            continue;
        // Spans of 6 and 8 m give l0 = 2.1 m at their common support, used for 1.05 m to either
        // side of it.
        const double l0L = i > 1 ? 0.15 * (li + len(i - 1)) : 0;
        const double l0R = i < n ? 0.15 * (li + len(i + 1)) : 0;
        // An end span with a cantilever counts as an inner one, 0.7; a single span takes its full
        // length, cantilevers or not.
        double field = 0.7 * li;
        if (n == 1)
            field = li;
        else if (i == 1 && m.LeftCantileverLength <= 0)
            field = 0.85 * li;
        else if (i == n && m.RightCantileverLength <= 0)
            field = 0.85 * li;
        for (int p = 0; p <= PointCount; ++p) {
            const double x = p * (li / PointCount);
            double l0 = field;
            if (n > 1 && i > 1 && x < l0L / 2)
                l0 = l0L;
            else if (n > 1 && i < n && x >= li - l0R / 2)
                l0 = l0R;
            w(i, p) = effectiveWidth(b0, bpo, l0);
        }
    }
    if (m.LeftCantileverLength > 0 && isT(cant(1), cant(2), cant(5), cant(6))) {
        const double lc = m.LeftCantileverLength, wc = effectiveWidth(cant(1), cant(5), 1.5 * lc);
        for (int p = 0; p <= PointCount; ++p) {
            w(n + 1, p) = wc;
            // A 2 m cantilever reaches 1 m into the span and can only reduce the width there, so a
            // narrower value stays.
            if (p * (len(1) / PointCount) <= 0.5 * lc && w(1, p) > wc)
                w(1, p) = wc;
        }
    }
    if (m.RightCantileverLength > 0 && isT(cant(3), cant(4), cant(7), cant(8))) {
        const double lr = m.RightCantileverLength, wc = effectiveWidth(cant(3), cant(7), 1.5 * lr);
        for (int p = 0; p <= PointCount; ++p) {
            w(n + 2, p) = wc;
            if (p * (len(n) / PointCount) >= len(n) - 0.5 * lr && w(n, p) > wc)
                w(n, p) = wc;
        }
    }
}

} // namespace rcbeam
