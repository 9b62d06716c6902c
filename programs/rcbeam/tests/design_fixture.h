#pragma once

#include "programs/rcbeam/analysis/analysis_run.h"
#include "programs/rcbeam/analysis/section_values.h"
#include "programs/rcbeam/design/design_results.h"
#include "programs/rcbeam/design/design_sequence.h"

#include "platform/core/context.h"

#include "common/testing/shipped_tables.h"

#include <QString>

#include <vector>

namespace rcbeam::test {

inline common::DesignTables shippedTables() { return common::test::readShippedDesignTables(); }

// Rectangular spans b x h on pinned ends under the beam-wide g and q (type 1),
// the shipped tables, face moments off.
inline Model beam(std::vector<double> spans, double g, double q = 0, double b = 30, double h = 60)
{
    Model m;
    m.SpanCount = std::int16_t(spans.size());
    for (int i = 1; i <= m.SpanCount; ++i) {
        m.SpanData(i, 0) = i;
        m.SpanData(i, 1) = spans[std::size_t(i - 1)];
        m.SpanData(i, 2) = 1;
        m.SpanSections(i, 1) = m.SpanSections(i, 3) = b;
        m.SpanSections(i, 2) = m.SpanSections(i, 4) = h;
    }
    m.BeamLoadG = g;
    m.BeamLoadQ = q;
    m.FaceMoments = 0;
    m.designTables = shippedTables();
    computeSectionValues(m);
    return m;
}

// Two 6 m spans and a 2 m cantilever on the left under 10 kN/m, 30/60 cm
// but the second span 30/5,5 cm: over support 2 d = 5,5 - 5 = 0,5 cm stops
// the bending design, support 1 is designed on d = 60 - 5 = 55 cm.
inline Model stoppedBehindACantilever()
{
    Model m = beam({6, 6}, 10, 0, 30, 60);
    m.SpanSections(2, 2) = m.SpanSections(2, 4) = 5.5;
    m.LeftEndCondition = 2;
    m.LeftCantileverLength = 2;
    for (int k = 1; k <= 8; ++k)
        m.CantileverSections(k) = k % 2 ? 30 : 60;
    computeSectionValues(m);
    return m;
}

// Three 6 m spans 30/20,5, 30/60 and 30/5,5 cm with the bottom steel 20 cm
// and the top steel 5 cm down: the supports take the top depth h - 5 cm,
// 15,5 cm over supports 1 and 2 and 0,5 cm over support 3, where the design
// stops; span 1's bottom depth is 20,5 - 20 = 0,5 cm.
inline Model stoppedBehindAShallowSpan()
{
    Model m = beam({6, 6, 6}, 10, 0, 30, 60);
    m.SpanSections(1, 2) = m.SpanSections(1, 4) = 20.5;
    m.SpanSections(3, 2) = m.SpanSections(3, 4) = 5.5;
    m.AxisDistanceD1 = 20;
    m.AxisDistanceD2 = 5;
    computeSectionValues(m);
    return m;
}

// Three 6 m spans 30/60, 30/5,5 and 30/60 cm with the bottom steel 20 cm and
// the top steel 5 cm down, and a 2 m cantilever 30/20,5 cm on the right: the
// design stops over support 2 (d = 5,5 - 5 = 0,5 cm). The cantilever is in
// top tension only, its depth 20,5 - 5 = 15,5 cm; its bottom depth of
// 0,5 cm is never used.
inline Model stoppedBeforeADeepEnd()
{
    Model m = beam({6, 6, 6}, 10, 0, 30, 60);
    m.SpanSections(2, 2) = m.SpanSections(2, 4) = 5.5;
    m.AxisDistanceD1 = 20;
    m.AxisDistanceD2 = 5;
    m.RightEndCondition = 2;
    m.RightCantileverLength = 2;
    for (int k = 1; k <= 8; ++k)
        m.CantileverSections(k) = k % 2 ? 30 : 20.5;
    computeSectionValues(m);
    return m;
}

// Three 6 m spans under 10 kN/m, 30/60 cm but the third 30/5,5 cm: the
// design stops over support 3 (d = 5,5 - 5 = 0,5 cm); span 1 lies between
// two supports designed before it, neither with bottom steel.
inline Model stoppedBehindTwoDeepSpans()
{
    Model m = beam({6, 6, 6}, 10, 0, 30, 60);
    m.SpanSections(3, 2) = m.SpanSections(3, 4) = 5.5;
    computeSectionValues(m);
    return m;
}

// One unloaded 6 m span 30/20,5 cm, hinged on the left, and a 2 m
// cantilever 30/60 cm on the right with 10 kN (G) at its tip; the bottom
// steel 20 cm and the top steel 5 cm down. Both supports take the top depth
// 20,5 - 5 = 15,5 cm, so the design runs through; the span is in top
// tension but for its hinged end, where M = 0 takes the bottom case of
// depth 20,5 - 20 = 0,5 cm.
inline Model shallowSpanBesideACantilever()
{
    Model m = beam({6}, 0, 0, 30, 20.5);
    m.AxisDistanceD1 = 20;
    m.AxisDistanceD2 = 5;
    m.RightEndCondition = 2;
    m.RightCantileverLength = 2;
    for (int k = 1; k <= 8; ++k)
        m.CantileverSections(k) = k % 2 ? 30 : 60;
    m.CantileverLoadCount = 1;
    m.CantileverLoadTable.redim(Bounds{1, 1}, Bounds{1, 10});
    const double tip[10] = {2, 1, 10, 0, 10, 0, 2, 0, 1, 1};
    for (int k = 0; k < 10; ++k)
        m.CantileverLoadTable(1, k + 1) = tip[k];
    computeSectionValues(m);
    return m;
}

// One 6 m span 30/20,5 cm, C20/25, clamped at both ends under an uplift of
// g = -0,005 kN/m; the bottom steel 5 cm and the top steel topAxis cm down.
// The ends take +1,35 · 0,005 · 6² / 12 = +0,02 kNm, so the supports are
// designed on the bottom depth 15,5 cm and the design runs through; the
// span's middle (-0,01 kNm) takes its top depth 20,5 - topAxis, and no
// point needs more than 0,5 cm² of bottom steel.
inline Model clampedSpanUnderUplift(double topAxis)
{
    Model m = beam({6}, -0.005, 0, 30, 20.5);
    m.AxisDistanceD1 = 5;
    m.AxisDistanceD2 = topAxis;
    m.LeftEndCondition = m.RightEndCondition = 1;
    computeSectionValues(m);
    return m;
}

// One 6 m span 30/20,5 cm, C20/25, clamped at both ends under an uplift of
// g = -2 kN/m and q = 5 kN/m (type 1); the bottom steel bottomAxis and the
// top steel topAxis cm down. At either end g gives +2 · 6² / 12 = +6 kNm and
// q -5 · 6² / 12 = -15 kNm: the smallest support moment 1,0 · 6 - 1,5 · 15
// = -16,5 kNm (top in tension), the largest 1,35 · 6 = +8,1 kNm (bottom).
inline Model clampedSpanUnderUpliftAndLoad(double bottomAxis, double topAxis)
{
    Model m = beam({6}, -2, 5, 30, 20.5);
    m.AxisDistanceD1 = bottomAxis;
    m.AxisDistanceD2 = topAxis;
    m.LeftEndCondition = m.RightEndCondition = 1;
    computeSectionValues(m);
    return m;
}

// One 6 m span 30/60 cm and a 2 m cantilever 30/5,9 cm on the right, both
// under g 10 kN/m; the bottom steel 5 cm and the top steel 3 cm down. The
// cantilever is in top tension (depth 5,9 - 3 = 2,9 cm); the design runs
// through.
inline Model shallowCantileverBesideASpan()
{
    Model m = beam({6}, 10, 0, 30, 60);
    m.AxisDistanceD1 = 5;
    m.AxisDistanceD2 = 3;
    m.RightEndCondition = 2;
    m.RightCantileverLength = 2;
    for (int k = 1; k <= 8; ++k)
        m.CantileverSections(k) = k % 2 ? 30 : 5.9;
    computeSectionValues(m);
    return m;
}

// The same beam with a 2 m cantilever of the same section on the right.
inline Model withRightCantilever(Model m)
{
    m.RightEndCondition = 2;
    m.RightCantileverLength = 2;
    computeSectionValues(m);
    return m;
}

inline void addLoad(Model& m, int span, int kind, double g, double q, double x, double c = 0, int type = 1)
{
    const int row = m.LoadCount + 1;
    m.LoadTable.redimPreserve(Bounds{1, row}, Bounds{1, 10});
    const double v[10] = {double(span), double(kind), g, q, g, q, x, c, double(type), 1};
    for (int k = 0; k < 10; ++k)
        m.LoadTable(row, k + 1) = v[k];
    m.LoadCount = std::int16_t(row);
}

// The same clamped span with the top steel 20 cm down, support 1 indirect
// and 6 cm wide (face 0,02 m), and an uplift G = -p kN 0,03 m from it. The
// span's end moment 1,35 · p · 0,03 · (5,97 / 6)² = 0,040 · p kNm takes the
// bottom depth 15,5 cm; under the load 1,35 · 2 · p · 0,03² · 5,97² / 6³
// = 0,0004 · p kNm the top depth 0,5 cm. Up to the load VEd = 1,35 · p ·
// 5,97² · (3 · 0,03 + 5,97) / 6³ = 1,35 · 0,99991 · p kN, the uplift adding
// 1,35 · 0,005 · (3 - 0,024) = 0,02 kN at the face; beyond it VEd is below
// 0,1 kN.
inline Model clampedSpanUnderAnUpliftBesideSupport1(double p)
{
    Model m = clampedSpanUnderUplift(20);
    m.SupportKinds(1) = 2;
    m.SupportWidths(1) = 6;
    addLoad(m, 1, 1, -p, 0, 0.03);
    computeSectionValues(m);
    return m;
}

// A 6 m span 30/60 cm under g 60 kN/m with the top steel topAxis cm down.
// At 54 cm the shear lever arm is min(0,9 · 6; 6 - 2 · 3,5) = -1 cm, at
// 5 cm min(0,9 · 55; 55 - 7) = 48 cm. VEd reaches 1,35 · 60 · 3 = 243 kN at
// the supports, far above any VRd,ct (at most 0,1 · 1,603 · (100 · 0,02 ·
// 20)^(1/3) · 30 · 55 / 10 = 90,5 kN at rho 2 %): links are needed at both
// ends, and with the lever arm of -1 cm cannot be formed.
inline Model spanWithTopSteelAt(double topAxis)
{
    Model m = beam({6}, 60, 0, 30, 60);
    m.AxisDistanceD2 = topAxis;
    computeSectionValues(m);
    return m;
}

// Its mirror: support 2 indirect and 6 cm wide, the uplift 0,03 m from it
// (VEd there 1,35 · 0,99991 · p + 0,02 kN, below 0,1 kN at support 1).
inline Model clampedSpanUnderAnUpliftBesideSupport2(double p)
{
    Model m = clampedSpanUnderUplift(20);
    m.SupportKinds(2) = 2;
    m.SupportWidths(2) = 6;
    addLoad(m, 1, 1, -p, 0, 5.97);
    computeSectionValues(m);
    return m;
}

// Three 6 m spans, 30/60, 2/30 and 30/3,5 cm, the top steel 3 cm down, g
// 10 kN/m on span 1 only: the design stops over support 3 (d = 3,5 - 3 =
// 0,5 cm). Span 2 is so flexible (I2 / I1 = 2 · 30³ / (30 · 60³) = 0,0083)
// that support 2 takes only M2 = -1,35 · 10 · 6² / 8 · 0,0083 / 1,0083 =
// -0,50 kNm, whose steel on b = 2, d = 27 cm, ks · 0,50 / 27 = 0,04 cm², is
// cut below 0,05: span 1 lies between two supports designed without steel.
inline Model stoppedBesideAFlexibleSpan()
{
    Model m = beam({6, 6, 6}, 0, 0, 30, 60);
    m.SpanSections(2, 1) = m.SpanSections(2, 3) = 2;
    m.SpanSections(2, 2) = m.SpanSections(2, 4) = 30;
    m.SpanSections(3, 2) = m.SpanSections(3, 4) = 3.5;
    m.AxisDistanceD2 = 3;
    addLoad(m, 1, 2, 10, 0, 0);
    computeSectionValues(m);
    return m;
}

// Three 6 m spans, 30/60, 30/60 and 30/5,5 cm, g 10 kN/m on span 2 only:
// the design stops over support 3 (d = 5,5 - 5 = 0,5 cm). Unloaded span 1
// hangs from support 2's hogging moment, so it has no bottom steel at all
// (its bottom maximum 0), and supports 1 and 2 are designed before the stop
// without bottom steel.
inline Model stoppedBesideAnUnloadedEndSpan()
{
    Model m = beam({6, 6, 6}, 0, 0, 30, 60);
    m.SpanSections(3, 2) = m.SpanSections(3, 4) = 5.5;
    addLoad(m, 2, 2, 10, 0, 0);
    computeSectionValues(m);
    return m;
}

inline AnalysisState analyse(Model& m)
{
    AnalysisState s;
    RunBeamAnalysis(m, s);
    return s;
}

// Every support 24 cm wide, of kind 1.
inline void onSupports(Model& m)
{
    m.SupportWidths.redim(Bounds{1, 25});
    m.SupportKinds.redim(Bounds{1, 25});
    for (int i = 1; i <= 25; ++i) {
        m.SupportWidths(i) = 24;
        m.SupportKinds(i) = 1;
    }
}

// The beam on its supports (onSupports, decimal comma), analysed into s and
// designed into d for the command.
// The same on the supports the model holds.
inline void designAsGiven(Model& m, AnalysisState& s, DesignResults& d, DesignCommand command)
{
    platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
    computeSectionValues(m);
    s = analyse(m);
    RunDesignSequence(m, s, d, command);
}

inline void designOnSupports(Model& m, AnalysisState& s, DesignResults& d, DesignCommand command)
{
    onSupports(m);
    designAsGiven(m, s, d, command);
}

} // namespace rcbeam::test
