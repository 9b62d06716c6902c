#include "programs/timberbeam/design/check_support.h"
#include "programs/timberbeam/design/checks.h"
#include "programs/timberbeam/design/deflections.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace timberbeam {

using common::Bounds;

namespace {

double value(const Array<double, 1>& a, int i)
{
    return a.inRange(i) ? a(i) : 0.0;
}

} // namespace

void CheckDeflection(Model& m)
{
    DesignResults& d = m.Design;
    const AnalysisResults& r = m.Results;
    const int n = std::clamp<int>(m.SpanCount, 1, MaxSpans);
    for (auto* a : {&d.LimitWQInst, &d.LimitWNetFin, &d.LimitWFin, &d.EtaWQInst, &d.EtaWNetFin, &d.EtaWFin})
        a->redim(Bounds{1, n + 2});
    const struct {
        double choice;
        const Array<double, 1>& w;
        Array<double, 1>& limit;
        Array<double, 1>& eta;
        double& spans;
        double& cantilevers;
    } quantities[3] = {
        {m.DeflLimitQInst, r.WQInstMemberMax, d.LimitWQInst, d.EtaWQInst, d.EtaWQInstSpans, d.EtaWQInstCantilevers},
        {m.DeflLimitNetFin, r.WFinMinusWGInstMemberMax, d.LimitWNetFin, d.EtaWNetFin, d.EtaWNetFinSpans,
         d.EtaWNetFinCantilevers},
        {double(m.DeflLimitFin), r.WFinMemberMax, d.LimitWFin, d.EtaWFin, d.EtaWFinSpans, d.EtaWFinCantilevers},
    };
    d.EtaDeflection = 0;
    // Without a stiffness above 0 there are no deflections, and eta 0 would
    // pass.
    // Nor without a section or with a limit l/(100 n) of n not above 0.
    d.DeflectionNotPossible = !(m.ElasticModulusKnCm2 > 0);
    d.DeflectionNotPossibleText = kDeflectionNotPossible;
    QString why = areaNotPossible(m);
    for (const auto& q : quantities)
        if (why.isEmpty() && !(q.choice > 0))
            why = QStringLiteral("Durchbiegungsgrenze <= 0");
    if (!d.DeflectionNotPossible && !why.isEmpty()) {
        d.DeflectionNotPossible = true;
        d.DeflectionNotPossibleText
            = QStringLiteral("Durchbiegung: kein Nachweis möglich (") + why + QStringLiteral(") !");
    }
    if (d.DeflectionNotPossible) {
        d.Lines[4] = {d.DeflectionNotPossibleText, true};
        return;
    }
    double order[6] = {};
    int o = 0;
    for (const auto& q : quantities) {
        q.spans = q.cantilevers = 0;
        for (int s = 1; s <= n; ++s) {
            q.limit(s + 2) = 100 * m.spanLength(s) / (100.0 * q.choice);
            if (q.limit(s + 2) > 0)
                q.eta(s + 2) = std::abs(value(q.w, s + 2)) / q.limit(s + 2);
            q.spans = std::max(q.spans, q.eta(s + 2));
        }
        for (int side = 1; side <= 2; ++side) {
            const double Lc = side == 1 ? m.LeftCantileverLength : m.RightCantileverLength;
            if (!(Lc > 0))
                continue;
            q.limit(side) = 100 * Lc / (100.0 * q.choice) * (m.CantileverDoubleLimit ? 2 : 1);
            const double w = value(q.w, side);
            if (w < 0 && m.CantileverPositiveOnly)
                q.eta(side) = 0;
            else if (q.limit(side) > 0)
                q.eta(side) = std::abs(w) / q.limit(side);
        }
        q.cantilevers = q.eta(1) > q.eta(2) ? q.eta(1) : q.eta(2);
        order[o++] = q.spans;
        order[o++] = q.cantilevers;
    }
    for (double v : order)
        if (v > d.EtaDeflection)
            d.EtaDeflection = v;
    d.Lines[4] = {QStringLiteral("Durchbiegung: max.eta = ") + shownText(shownCutUtilisation(d.EtaDeflection))
                      + verdictText(d.EtaDeflection),
                  d.EtaDeflection > 1};
}

void CheckVibration(Model& m)
{
    DesignResults& d = m.Design;
    AnalysisResults& r = m.Results;
    r.SectionIy = m.SectionWidth * std::pow(m.SectionHeight, 3) / 12;
    const int s = m.LongestSpan;
    const double EI = m.ElasticModulusKnCm2 * r.SectionIy / 1e4;
    // Only the vibration span is kept: the other spans get no line.
    std::vector<double> wG, wQ;
    spanDeflectionOfSlot(m, m.LoadCaseCount + 1, s, EI, wG);
    spanDeflectionOfSlot(m, m.LoadCaseCount + 2, s, EI, wQ);
    d.VibrationMaxDeflection = 0;
    d.VibrationNotPossible = !(EI > 0);
    d.VibrationNotPossibleText = kVibrationNotPossible;
    // One negative side with a negative E also gives EI above 0, yet the
    // girder's self weight b h gamma is then negative.
    if (const QString why = areaNotPossible(m); !d.VibrationNotPossible && !why.isEmpty()) {
        d.VibrationNotPossible = true;
        d.VibrationNotPossibleText
            = QStringLiteral("Schwingung: kein Nachweis möglich (") + why + QStringLiteral(") !");
    }
    if (d.VibrationNotPossible) {
        d.VibrationEta = 0;
        d.Lines[5] = {d.VibrationNotPossibleText, true};
        return;
    }
    for (int i = 0; i <= PointCount; ++i) {
        const double w = wG[std::size_t(i)] + r.Psi2Imposed * wQ[std::size_t(i)];
        if (d.VibrationMaxDeflection < std::abs(w))
            d.VibrationMaxDeflection = std::abs(w);
    }
    d.VibrationMaxDeflection *= 10;
    d.VibrationEta = d.VibrationMaxDeflection / 6;
    const double shown = shownCutUtilisation(d.VibrationEta);
    d.Lines[5] = {QStringLiteral("Schwingung: eta = ") + shownText(shown)
                      + (d.VibrationEta > 1 ? QStringLiteral(" > 1,00 !!!") : QStringLiteral(" <= 1,00")),
                  d.VibrationEta > 1};
}

} // namespace timberbeam
