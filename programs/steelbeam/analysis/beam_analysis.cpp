/*
 * Turns the input of a steel beam into load cases, internal forces, support forces, design
 * envelopes and deflections, all kept in m.Results. AnalyseBeam runs the steps in a fixed order:
 * it sizes the arrays, builds the cases if their number does not fit, solves the support moments
 * of each case and evaluates moments and shears at PointCount + 1 points per member. The envelope
 * functions then combine these case values, and the deflection line starts from span end moments
 * that the moment envelope may have changed. Spans, supports, members and load cases count from 1,
 * and the last case holds the permanent loads.
 */
#include "programs/steelbeam/analysis/beam_analysis.h"

#include "common/core/partial_factors.h"

#include <algorithm>
#include <cmath>

namespace steelbeam {

using common::Bounds;
using beams::CaseLoad;
using beams::LoadCase;

namespace {

const char* const kActionNames[ActionTypeCount]
    = {"1 = Nutzlasten", "2 = Schnee", "3 = Wind", "4 = sonstige veränderliche Einwirkungen"};

// The action type a runs from 1 to ActionTypeCount and is not checked here. The name table counts
// from 0, so type 2 reads entry 1, "2 = Schnee".
QString actionName(int a)
{
    return QString::fromUtf8(kActionNames[a - 1]);
}

// Holds the span number between 1 and MaxSpans, so an input of 0 is analysed as one span. Array
// sizes and case numbers are derived from this value and not from SpanCount, which keeps them in
// step with each other.
int spanCountOf(const Model& m)
{
    return std::clamp<int>(m.SpanCount, 1, MaxSpans);
}

// Reads a table cell, or 0 when the index lies outside the table. A span load row beyond the table
// therefore has the member number 0, which matches no span, and adds nothing.
template <class A, class... I>
double at(const A& a, I... idx)
{
    return a.inRange(idx...) ? a(idx...) : 0.0;
}

} // namespace

// The area is divided by 10000 before it is weighted: an area of 100 gives 100 / 10000 x 78.5 =
// 0.785 per unit of length.
double SteelSelfWeight(double area)
{
    // A negative area (an own profile as its file holds it) weighs nothing
    // rather than lifting the beam; its design is refused as one of no area.
    return area > 0 ? area / 10000 * 78.5 : 0.0;
}

// Lays the cases out by a rule that membersOf and the loops up to p rely on: span j with action a
// is case 4 (j - 1) + a, the left cantilever 4 n + a, the right one 4 (n + 1) + a, and the
// permanent case comes last. Two spans make 17 cases: wind on span 2 is case 7, the cantilevers
// take 9 to 12 and 13 to 16. The step of 4 has to equal ActionTypeCount. Cases without a load keep
// their place.
beams::LoadCaseTable BuildLoadCases(const Model& m)
{
    beams::LoadCaseTable t;
    const int n = spanCountOf(m);
    const int p = 4 * (n + 2) + 1;
    t.cases.assign(std::size_t(p), LoadCase{});
    for (int k = 1; k < p; ++k)
        t.at(k).category = 2;
    LoadCase& perm = t.at(p);
    perm.category = 1;
    perm.actionType = 0;
    perm.name = QStringLiteral("Eigengewicht / ständige Einwirkungen");

    // The loads of one girder: the input values shared among the girders.
    const double girders = m.GirderCount > 1 ? double(m.GirderCount) : 1.0;
    // Only the beam-wide loads and the ordinates in columns 3 to 6 are shared among the girders;
    // positions, lengths and the factor in column 10 stay as entered. With 4 girders a beam-wide g
    // of 10 leaves 2.5 on the one analysed.
    const double g = m.BeamLoadG / girders, q = m.BeamLoadQ / girders;
    if (g != 0)
        perm.beamLoad = g;
    const auto load = [&](int r, int c) {
        const double v = at(m.LoadTable, r, c);
        return c >= 3 && c <= 6 ? v / girders : v;
    };
    const auto cant = [&](int r, int c) {
        const double v = at(m.CantileverLoadTable, r, c);
        return c >= 3 && c <= 6 ? v / girders : v;
    };
    const int rows = std::max<int>(m.LoadCount, 0), crows = std::max<int>(m.CantileverLoadCount, 0);
    // A load of kind 2 has a single ordinate, so the right value is a copy of the left one and
    // whatever the row holds in its second ordinate column is ignored.
    const auto spanLoad = [](int j, int kind, double x, double len, double v1, double v2) {
        return CaseLoad{j, kind, x, len, v1, kind == 2 ? v1 : v2};
    };

    // Variable span loads.
    for (int j = 1; j <= n && rows > 0; ++j)
        for (int r = 1; r <= rows; ++r)
            for (int a = 1; a <= ActionTypeCount; ++a) {
                // Action type and name are set before the row is matched, so a case that ends up
                // empty is labelled too. The variable ordinates come from columns 4 and 6, each
                // multiplied by column 10.
                LoadCase& c = t.at(4 * (j - 1) + a);
                c.actionType = a;
                c.name
                    = QStringLiteral("veränderliche Einwirkungen - Feld %1 - aus Einwirkung: ").arg(j) + actionName(a);
                if (wholeLoadNumber(load(r, 1)) == j && wholeLoadNumber(load(r, 9)) == a)
                    c.spanLoads.push_back(spanLoad(j, wholeLoadNumber(load(r, 2)), load(r, 7), load(r, 8),
                                                   load(r, 4) * load(r, 10), load(r, 6) * load(r, 10)));
            }
    // The beam-wide q on every span.
    for (int j = 1; j <= n; ++j)
        for (int a = 1; a <= ActionTypeCount; ++a) {
            LoadCase& c = t.at(4 * (j - 1) + a);
            c.actionType = a;
            if (rows == 0)
                c.name = QStringLiteral("Feld %1 - veränderliche Einwirkungen: ").arg(j) + actionName(a);
            // The beam-wide q belongs to one action type and makes one load per span, each in that
            // span's own case, so the envelopes can load the spans in any pattern. Position and
            // length stay 0 because kind 2 covers the whole span.
            if (a == m.BeamLoadQActionType && q != 0)
                c.spanLoads.push_back(CaseLoad{j, 2, 0, 0, q, q});
        }
    // Variable cantilever loads, positions from the free end.
    const auto nameCantilevers = [&](int a) {
        LoadCase& l = t.at(4 * n + a);
        LoadCase& r = t.at(4 * (n + 1) + a);
        l.actionType = r.actionType = a;
        l.name = QStringLiteral("Kragarm links  - veränderliche Einwirkungen: ") + actionName(a);
        r.name = QStringLiteral("Kragarm rechts - veränderliche Einwirkungen: ") + actionName(a);
    };
    for (int r = 1; r <= crows; ++r)
        for (int a = 1; a <= ActionTypeCount; ++a) {
            nameCantilevers(a);
            if (wholeLoadNumber(cant(r, 9)) != a)
                continue;
            // Side 1 as it stands is the left cantilever; any other side is
            // the right one, where the permanent share of the row goes too.
            const bool left = cant(r, 1) == 1;
            // On the right side the entered position is taken from the cantilever length: with a
            // length of 2 and an entry of 0.5 the load is stored at x = 1.5. A load over a part of
            // that cantilever then runs from x towards the free end, which the kind 5 branches for
            // the right side allow for.
            const CaseLoad l{left ? 1 : 2,
                             wholeLoadNumber(cant(r, 2)),
                             left ? cant(r, 7) : m.RightCantileverLength - cant(r, 7),
                             cant(r, 8),
                             cant(r, 4) * cant(r, 10),
                             cant(r, 6) * cant(r, 10)};
            t.at(4 * (left ? n : n + 1) + a).cantileverLoads.push_back(l);
        }
    if (q != 0)
        for (int a = 1; a <= ActionTypeCount; ++a) {
            nameCantilevers(a);
            if (a == m.BeamLoadQActionType) {
                // Both cantilevers get the q, whether the beam has them or not. With a length of 0
                // the moment and the force formed from it in SolveSupportMoments come out as 0.
                t.at(4 * n + a).cantileverLoads.push_back(CaseLoad{1, 2, 0, 0, q, q});
                t.at(4 * (n + 1) + a).cantileverLoads.push_back(CaseLoad{2, 2, 0, 0, q, q});
            }
        }
    // The permanent case: every G value, whatever the row's action.
    for (int j = 1; j <= n; ++j)
        for (int r = 1; r <= rows; ++r)
            if (wholeLoadNumber(load(r, 1)) == j)
                perm.spanLoads.push_back(spanLoad(j, wholeLoadNumber(load(r, 2)), load(r, 7), load(r, 8),
                                                  load(r, 3) * load(r, 10), load(r, 5) * load(r, 10)));
    for (int r = 1; r <= crows; ++r) {
        const bool left = cant(r, 1) == 1;
        perm.cantileverLoads.push_back(CaseLoad{left ? 1 : 2, wholeLoadNumber(cant(r, 2)),
                                                left ? cant(r, 7) : m.RightCantileverLength - cant(r, 7), cant(r, 8),
                                                cant(r, 3) * cant(r, 10), cant(r, 5) * cant(r, 10)});
    }
    if (m.SelfWeightOn != 0) {
        // The self weight is not divided by the girder count, as each girder carries its own.
        // ScaleSupportForcesByGirderCount later multiplies it with the rest, which gives the
        // support forces the weight of all girders.
        const double w = SteelSelfWeight(m.Section.SectionArea);
        for (int j = 1; j <= n; ++j)
            perm.spanLoads.push_back(CaseLoad{j, 2, 0, m.spanLength(j), w, w});
        if (m.LeftCantileverLength > 0)
            perm.cantileverLoads.push_back(CaseLoad{1, 2, 0, m.LeftCantileverLength, w, w});
        if (m.RightCantileverLength > 0)
            perm.cantileverLoads.push_back(CaseLoad{2, 2, 0, m.RightCantileverLength, w, w});
    }
    return t;
}

beams::BeamSystem SteelBeamSystem(const Model& m)
{
    beams::BeamSystem s;
    const int n = spanCountOf(m);
    s.spanCount = n;
    // Index 0 is only a filler, so that span j is read at index j.
    s.length.assign(std::size_t(n + 1), 0.0);
    s.stiffness.assign(std::size_t(n + 1), 1.0);
    for (int j = 1; j <= n; ++j) {
        s.length[std::size_t(j)] = m.spanLength(j);
        // A stiffness of 0 or less, or one outside the table, counts as 1. The support moments
        // depend only on the ratios between the spans, so equal spans may all keep the 1.
        const double r = at(m.SpanData, j, 2);
        s.stiffness[std::size_t(j)] = r > 0 ? r : 1.0;
    }
    s.leftEnd = m.LeftEndCondition;
    s.rightEnd = m.RightEndCondition;
    // A cantilever takes part in the system only under end condition 2; with another condition its
    // length counts as 0 here, even if the model still holds one. Condition 1 is the clamped end
    // in SolveSupportMoments.
    s.leftCantilever = m.LeftEndCondition == 2 ? m.LeftCantileverLength : 0.0;
    s.rightCantilever = m.RightEndCondition == 2 ? m.RightCantileverLength : 0.0;
    s.selfWeightOn = m.SelfWeightOn != 0;
    return s;
}

// Sizes the results for the current span number before a run. ComputeSupportForces adds to
// SupportForceParts and SupportForceFullLoad without clearing them, so it has to follow a new call
// of this function; run twice in a row it would count those sums twice. The load cases themselves
// are not touched here.
void AllocateAnalysisArrays(Model& m)
{
    AnalysisResults& r = m.Results;
    const int n = spanCountOf(m);
    const int p = 4 * (n + 2) + 1;
    r.LoadCaseCount = p;
    r.EndLoadsAppended.assign(std::size_t(p + 1), false);
    for (auto* a : {&r.SupportMoments, &r.ShearLeftOfSupport, &r.ShearRightOfSupport})
        a->redim(Bounds{0, n + 1}, Bounds{1, p});
    r.SupportForces.redim(Bounds{1, n + 1}, Bounds{1, p});
    r.SpanStiffness.redim(Bounds{1, n});
    r.SupportRotations.redim(Bounds{0, n + 1});
    r.LeftCantileverMoment = r.RightCantileverMoment = r.LeftCantileverForce = r.RightCantileverForce = 0;
    r.SupportForcesMax.redim(Bounds{1, n + 1}, Bounds{1, 13});
    r.SupportForcesMin.redim(Bounds{1, n + 1}, Bounds{1, 13});
    r.SupportForceParts.redim(Bounds{1, n + 1}, Bounds{1, 2});
    r.SupportForceFullLoad.redim(Bounds{1, n + 1});
    r.SupportForceTotals.redim(Bounds{1, n + 1}, Bounds{1, 2});
    r.SupportForceQMin.redim(Bounds{1, n + 1});
    r.SpanMoments.redim(Bounds{0, PointCount}, Bounds{0, n}, Bounds{1, p});
    r.SpanShears.redim(Bounds{0, PointCount}, Bounds{0, n}, Bounds{1, p});
    r.PointX.redim(Bounds{0, PointCount}, Bounds{0, n});
    r.CantileverMoments.redim(Bounds{0, PointCount}, Bounds{0, 2}, Bounds{1, p});
    r.CantileverShears.redim(Bounds{0, PointCount}, Bounds{0, 2}, Bounds{1, p});
    r.CantileverPointX.redim(Bounds{0, PointCount}, Bounds{0, 2});
}

namespace {

// Effects of a load on one span taken by itself: fl and fr are the moments at the left and right
// end with both ends clamped, v0 and v1 the shears at the start and the end with both ends hinged.
// A uniform load of 12 on a length of 4 gives -16, -16, 24 and -24.
struct EndTerms {
    double fl = 0, fr = 0, v0 = 0, v1 = 0;
    EndTerms& operator+=(const EndTerms& o)
    {
        fl += o.fl;
        fr += o.fr;
        v0 += o.v0;
        v1 += o.v1;
        return *this;
    }
};

// A linear load rising from 0 at the span's left end to p at t.
EndTerms triangleTerms(double p, double t, double len)
{
    // For t = len the terms become those of the full triangle: -p len² / 30, -p len² / 20, p len /
    // 6 and -p len / 3. This makes a quick check after a change.
    return {-(p * t * t / 3) * (1 - 1.5 * t / len + 0.6 * t * t / (len * len)),
            -(p * t * t * t / (4 * len)) * (1 - 0.8 * t / len), p * t * (3 - 2 * t / len) / 6, -p * t * t / (3 * len)};
}

// Kind 1 is a point load, 2 a uniform and 4 a linear load over the whole span, 3 a single moment
// and 5 a linear load over a part; another kind adds nothing. The length is a divisor and has to
// be above 0.
EndTerms spanLoadTerms(const CaseLoad& l, double len)
{
    const double al = l.x / len, be = 1 - al;
    switch (l.kind) {
    case 1: return {-l.left * len * al * be * be, -l.left * len * al * al * be, l.left * be, -l.left * al};
    case 2: return {-l.left * len * len / 12, -l.left * len * len / 12, l.left * len / 2, -l.left * len / 2};
    case 3: return {l.left * be * (3 * al - 1), -l.left * al * (3 * be - 1), -l.left / len, -l.left / len};
    case 4: {
        const double q1 = l.left, q2 = l.right;
        return {-len * len * (3 * q1 + 2 * q2) / 60, -len * len * (2 * q1 + 3 * q2) / 60, len * (2 * q1 + q2) / 6,
                -len * (q1 + 2 * q2) / 6};
    }
    case 5: {
        // A uniform q0 on a..b plus a triangle from the span's start to b,
        // less one to a: the linear load extended to x = 0.
        const double a = l.x, c = l.length, b = a + c, q1 = l.left, q2 = l.right;
        if (c <= 0)
            return {};
        // The ordinate that the load line would have at x = 0. With a = 1, c = 2, q1 = 4 and q2 =
        // 8 it is 4 - 4 x 1 / 2 = 2; the triangles then reach 6 at x = 3 and 2 at x = 1, both with
        // slope 2, so they cancel each other before a.
        const double q0 = q1 - (q2 - q1) * a / c;
        const double w = c * q0, ac = (a + c / 2) / len, bc = 1 - ac;
        EndTerms t{-w * (ac * bc * bc * len + (1 - 3 * bc) * c * c / (12 * len)),
                   -w * (ac * ac * bc * len + (1 - 3 * ac) * c * c / (12 * len)), w * bc, -w * ac};
        t += triangleTerms(q2 - q0, b, len);
        const EndTerms minus = triangleTerms(q1 - q0, a, len);
        t.fl -= minus.fl;
        t.fr -= minus.fr;
        t.v0 -= minus.v0;
        t.v1 -= minus.v1;
        return t;
    }
    default: return {};
    }
}

} // namespace

// Solves load case k; a number outside the table changes nothing. It also changes the case itself:
// the end moments and forces of the cantilevers are appended to its spanLoads, where the
// evaluation of the spans finds them, until AnalyseBeam takes them off. A second call without that
// removal would append them again on top.
void SolveSupportMoments(Model& m, int k)
{
    AnalysisResults& r = m.Results;
    if (k < 1 || k > r.LoadCases.count())
        return;
    LoadCase& lc = r.LoadCases.at(k);
    const beams::BeamSystem sys = SteelBeamSystem(m);
    const int n = sys.spanCount;
    const double g = lc.beamLoad, ll = sys.leftCantilever, lr = sys.rightCantilever;
    double ml = 0, vl = 0, mr = 0, vr = 0;
    if (g != 0) {
        // Both moments enter the spans below as single moments with one sense of rotation, so the
        // same downward load needs opposite signs at the two ends.
        ml = -g * ll * ll / 2;
        vl = g * ll;
        mr = g * lr * lr / 2;
        vr = g * lr;
    }
    const bool appends = !lc.cantileverLoads.empty() || ((ll != 0 || lr != 0) && g != 0) || sys.selfWeightOn;
    if (appends) {
        for (const CaseLoad& l : lc.cantileverLoads) {
            const bool left = l.member == 1;
            const double len = left ? ll : lr, x = l.x, c = l.length, q1 = l.left, q2 = l.right;
            double mo = 0, f = 0;
            switch (l.kind) {
            case 1:
                mo = q1 * (len - x);
                f = q1;
                break;
            case 2:
                mo = q1 * len * len / 2;
                f = q1 * len;
                break;
            case 3: (left ? ml : mr) += q1; break;
            case 4:
                // The ordinate q1 lies at the free end on the left but at the support on the
                // right, so the double weight changes sides. With len 3, q1 = 2 and q2 = 0 the
                // left moment is 9 x 4 / 6 = 6 and the right one 9 x 2 / 6 = 3.
                mo = len * len * (left ? 2 * q1 + q2 : q1 + 2 * q2) / 6;
                f = len * (q1 + q2) / 2;
                break;
            case 5:
                // From x the load runs towards the support on the left and towards the free end on
                // the right. The lever arm of its centre is therefore len - x - c / 2 in one case
                // and len - x + c / 2 in the other.
                mo = left ? c * q1 * (len - x - c / 2) + c * (q2 - q1) / 2 * (len - x - 2 * c / 3)
                          : c * q1 * (len - x + c / 2) + c * (q2 - q1) / 2 * (len - x + 2 * c / 3);
                f = c * (q1 + q2) / 2;
                break;
            default: break;
            }
            if (left) {
                ml -= mo;
                vl += f;
            } else {
                mr += mo;
                vr += f;
            }
        }
        const double ln = sys.length[std::size_t(n)];
        // Four entries are appended even where some are 0, because AnalyseBeam later drops exactly
        // the last four. The right pair sits at x = ln, the very number that the exact comparison
        // at the end of this function tests.
        lc.spanLoads.push_back(CaseLoad{1, 3, 0, 0, ml, 0});
        lc.spanLoads.push_back(CaseLoad{1, 1, 0, 0, vl, 0});
        lc.spanLoads.push_back(CaseLoad{n, 3, ln, 0, mr, 0});
        lc.spanLoads.push_back(CaseLoad{n, 1, ln, 0, vr, 0});
    }
    if (std::size_t(k) < r.EndLoadsAppended.size())
        r.EndLoadsAppended[std::size_t(k)] = appends;
    // These four values are overwritten by each case. After the loop in AnalyseBeam they belong to
    // the case solved last, the permanent one.
    r.LeftCantileverMoment = ml;
    r.LeftCantileverForce = vl;
    r.RightCantileverMoment = mr;
    r.RightCantileverForce = vr;

    // Load terms of the spans.
    std::vector<double> kj(std::size_t(n + 1)), tj(kj), uj(kj), s0(kj), s1(kj);
    for (int j = 1; j <= n; ++j) {
        const double len = sys.length[std::size_t(j)];
        kj[j] = 2 * sys.stiffness[std::size_t(j)] / len;
        if (r.SpanStiffness.inRange(j))
            r.SpanStiffness(j) = kj[j];
        // For each span tj is 2 fl + fr and uj is -fl / kj. Here both come from fl = fr = -g len²
        // / 12 of the beam-wide load; the loop below adds the same combination for each single
        // load.
        tj[j] = -3 * g * len * len / 12;
        uj[j] = (g * len * len / 12) / kj[j];
        s0[j] = g * len / 2;
        s1[j] = -g * len / 2;
    }
    for (const CaseLoad& l : lc.spanLoads) {
        if (l.member < 1 || l.member > n)
            continue;
        const std::size_t j = std::size_t(l.member);
        const EndTerms e = spanLoadTerms(l, sys.length[j]);
        tj[j] += 2 * e.fl + e.fr;
        uj[j] += -e.fl / kj[j];
        s0[j] += e.v0;
        s1[j] += e.v1;
    }

    // Transfer along the beam: the loaded run is linear in the free start
    // value, so one unloaded and one loaded run give the start that meets
    // the right end.
    const bool clampedLeft = sys.leftEnd == 1, clampedRight = sys.rightEnd == 1;
    std::vector<double> mm(std::size_t(n + 2)), phi(mm);
    // The free start value is the moment at a clamped left end, where the rotation is 0, and
    // otherwise the rotation, where the moment is 0. The result is the quantity that has to vanish
    // on the right: the rotation of a clamped end or else the moment.
    const auto run = [&](double start, bool loaded) {
        mm[1] = clampedLeft ? start : 0;
        phi[1] = clampedLeft ? 0 : start;
        for (int j = 1; j <= n; ++j) {
            mm[j + 1] = -2 * mm[j] + 3 * kj[j] * phi[j] + (loaded ? tj[j] : 0);
            phi[j + 1] = mm[j] / kj[j] - 2 * phi[j] + (loaded ? uj[j] : 0);
        }
        return clampedRight ? phi[n + 1] : mm[n + 1];
    };
    const double unloaded = run(1, false);
    const double loaded = run(1, true);
    // One hinged span of length 4 and stiffness 1 under 12 has kj = 0.5. The two runs with start 1
    // give 1.5 and 1.5 - 48 = -46.5, so s = 1 + 31 = 32, and the last run ends on 3 x 0.5 x 32 -
    // 48 = 0 as required.
    const double s = unloaded != 0 ? 1 - loaded / unloaded : 1;
    run(s, true);
    // The last run can leave a rounding remainder at an end that carries no moment; setting it to
    // 0 keeps it out of the shears and support forces below.
    if (!clampedRight)
        mm[n + 1] = 0;
    for (int i = 1; i <= n + 1; ++i) {
        r.SupportMoments(i, k) = mm[i];
        r.SupportRotations(i) = phi[i];
    }
    for (int j = 1; j <= n; ++j) {
        // The slope of the moment line corrects the shears of the hinged span. Two spans of 4
        // under 12 have -24 over the middle support, so d is -6 and then 6: the shears are 18 and
        // -30, then 30 and -18, and the support forces 18, 60 and 18, which add up to the load of
        // 96.
        const double d = (mm[j + 1] - mm[j]) / sys.length[std::size_t(j)];
        r.ShearRightOfSupport(j, k) = s0[j] + d;
        r.ShearLeftOfSupport(j + 1, k) = s1[j] + d;
        r.SupportForces(j, k) = r.ShearRightOfSupport(j, k) - r.ShearLeftOfSupport(j, k);
    }
    r.SupportForces(n + 1, k) = -r.ShearLeftOfSupport(n + 1, k);
    // Point loads over a support count in its force, not in the spans.
    for (const CaseLoad& l : lc.spanLoads) {
        if (l.kind != 1 || l.member < 1 || l.member > n)
            continue;
        // This has to come after the support forces, which still need these loads; done earlier,
        // the force of a cantilever would be lost from its support. The comparison is exact, so a
        // load a little beside the support stays in the span.
        if (l.x == 0)
            r.ShearRightOfSupport(l.member, k) -= l.left;
        if (l.x == sys.length[std::size_t(l.member)])
            r.ShearLeftOfSupport(l.member + 1, k) += l.left;
    }
}

// Sums the support forces of the cases. In SupportForceTotals column 1 is the permanent force plus
// the negative variable shares and column 2 the permanent force plus the positive ones.
// SupportForceParts keeps the permanent and the positive variable share apart, and
// SupportForceFullLoad adds all cases with their signs.
void ComputeSupportForces(Model& m)
{
    AnalysisResults& r = m.Results;
    const int n = spanCountOf(m), p = r.LoadCaseCount;
    r.SupportForceTotals.redim(Bounds{1, n + 1}, Bounds{1, 2});
    for (int i = 1; i <= n + 1; ++i)
        for (int k = 1; k <= p; ++k) {
            const double f = r.SupportForces(i, k);
            if (r.LoadCases.at(k).category == 1) {
                r.SupportForceTotals(i, 1) += f;
                r.SupportForceTotals(i, 2) += f;
                r.SupportForceParts(i, 1) += f;
            }
            r.SupportForceFullLoad(i) += f;
        }
    for (int i = 1; i <= n + 1; ++i)
        for (int a = 1; a <= ActionTypeCount; ++a)
            r.SupportForcesMax(i, a) = r.SupportForcesMin(i, a) = 0;
    for (int i = 1; i <= n + 1; ++i)
        for (int k = 1; k < p; ++k) {
            const int a = r.LoadCases.at(k).actionType;
            if (a < 1 || a > ActionTypeCount)
                continue;
            const double f = r.SupportForces(i, k);
            // Actions 1 and 4 may load any choice of spans, so forces of 5 and -2 give a maximum
            // of 5 and a minimum of -2. Snow and wind act on all spans together unless
            // SnowWindPerSpan is set; the same forces then give 3 in both arrays.
            if (a == 1 || a == 4 || m.SnowWindPerSpan != 0) {
                if (f > 0)
                    r.SupportForcesMax(i, a) += f;
                if (f < 0)
                    r.SupportForcesMin(i, a) += f;
            } else {
                r.SupportForcesMax(i, a) += f;
                r.SupportForcesMin(i, a) += f;
            }
        }
    r.SupportForceQMin.redim(Bounds{1, n + 1});
    for (int i = 1; i <= n + 1; ++i)
        for (int a = 1; a <= ActionTypeCount; ++a) {
            // Only a negative minimum and a positive maximum count. An action that acts as a whole
            // with a force of 3 stands in both arrays but raises only the upper total.
            if (r.SupportForcesMin(i, a) < 0) {
                r.SupportForceTotals(i, 1) += r.SupportForcesMin(i, a);
                r.SupportForceQMin(i) += r.SupportForcesMin(i, a);
            }
            if (r.SupportForcesMax(i, a) > 0) {
                r.SupportForceTotals(i, 2) += r.SupportForcesMax(i, a);
                r.SupportForceParts(i, 2) += r.SupportForcesMax(i, a);
            }
        }
}

// Turns the forces of one girder into those of all, the reverse of the division in BuildLoadCases.
// Each call multiplies again, so it may run only once per analysis, after ComputeSupportForces.
// The forces per load case in SupportForces stay those of one girder.
void ScaleSupportForcesByGirderCount(Model& m)
{
    AnalysisResults& r = m.Results;
    const double f = m.GirderCount;
    for (int i = 1; i <= spanCountOf(m) + 1; ++i) {
        for (int c = 1; c <= 2; ++c) {
            r.SupportForceTotals(i, c) *= f;
            r.SupportForceParts(i, c) *= f;
        }
        r.SupportForceFullLoad(i) *= f;
        for (int a = 1; a <= ActionTypeCount; ++a) {
            r.SupportForcesMax(i, a) *= f;
            r.SupportForcesMin(i, a) *= f;
        }
        r.SupportForceQMin(i) *= f;
    }
}

// Collects shear magnitudes without partial factors for each support. The second index is 1 for
// the permanent load and a + 1 for action a, the third is 1 for the left and 2 for the right side
// of the support. The start of span j is thus the right side of support j, its end the left side
// of support j + 1.
void ComputeCharacteristicSupportShears(Model& m)
{
    AnalysisResults& r = m.Results;
    const int n = spanCountOf(m), p = r.LoadCaseCount;
    auto& cs = r.CharacteristicSupportShears;
    cs.redim(Bounds{1, n + 1}, Bounds{1, 5}, Bounds{1, 2});
    const bool left = m.LeftCantileverLength > 0, right = m.RightCantileverLength > 0;
    const bool perSpan = m.SnowWindPerSpan != 0;
    struct Sums {
        double neg = 0, pos = 0;
        void add(double v, bool both)
        {
            if (both) {
                neg += v;
                pos += v;
            } else if (v < 0) {
                neg += v;
            } else if (v > 0) {
                pos += v;
            }
        }
        // Gives the greater magnitude of the two sums without its sign. Shears of 6, -2 and 3 from
        // patterned cases make neg = -2 and pos = 9, so the result is 9; acting together they
        // would make 7.
        double larger() const { return std::abs(neg) > std::abs(pos) ? std::abs(neg) : std::abs(pos); }
    };
    for (int j = 1; j <= n; ++j) {
        cs(j, 1, 2) = std::abs(r.SpanShears(0, j, p));
        cs(j + 1, 1, 1) = std::abs(r.SpanShears(PointCount, j, p));
        // The cantilever points run from the free end, so PointCount is the point at the support.
        if (j == 1 && left)
            cs(1, 1, 1) = std::abs(r.CantileverShears(PointCount, 1, p));
        if (j == n && right)
            cs(n + 1, 1, 2) = std::abs(r.CantileverShears(PointCount, 2, p));
        for (int a = 1; a <= ActionTypeCount; ++a) {
            const bool both = (a == 2 || a == 3) && !perSpan;
            Sums start, end, cantL, cantR;
            for (int k = 1; k < p; ++k) {
                if (r.LoadCases.at(k).actionType != a)
                    continue;
                start.add(r.SpanShears(0, j, k), both);
                end.add(r.SpanShears(PointCount, j, k), both);
                cantL.add(r.CantileverShears(PointCount, 1, k), both);
                cantR.add(r.CantileverShears(PointCount, 2, k), both);
            }
            cs(j, a + 1, 2) = start.larger();
            cs(j + 1, a + 1, 1) = end.larger();
            if (j == 1 && left)
                cs(1, a + 1, 1) = cantL.larger();
            if (j == n && right)
                cs(n + 1, a + 1, 2) = cantR.larger();
        }
    }
}

// --- design envelopes ----------------------------------------------------------

namespace {

enum class Quantity { Moment, Shear };

// The characteristic value of load case k at a point of a member (member
// numbering of the design lines).
struct Lines {
    const AnalysisResults& r;
    Quantity q;
    double operator()(int point, int member, int k) const
    {
        // Members 1 and 2 are the left and right cantilever and member s + 2 is span s. The case
        // arrays keep spans and cantilevers apart, so the number is translated here.
        if (member >= 3)
            return q == Quantity::Moment ? r.SpanMoments(point, member - 2, k) : r.SpanShears(point, member - 2, k);
        return q == Quantity::Moment ? r.CantileverMoments(point, member, k) : r.CantileverShears(point, member, k);
    }
};

struct Split {
    double lower, upper;
};

Split split(double x, int type, bool perSpan)
{
    // A patterned value counts only on the side where it is unfavourable: -7 becomes {-7, 0}. A
    // value of an action that acts as a whole goes to both lines, {-7, -7}, so that it can also
    // relieve the other cases of its action.
    if (type == 1 || type == 4 || perSpan)
        return {std::min(x, 0.0), std::max(x, 0.0)};
    return {x, x};
}

// The members present with the first load case each one sums.
std::vector<std::pair<int, int>> membersOf(const Model& m)
{
    const int n = spanCountOf(m);
    std::vector<std::pair<int, int>> v;
    // A cantilever carries its own loads alone, whatever happens in the spans, so its sums can
    // start behind the span cases at 4 n + 1. A span is influenced by each case and starts at 1.
    if (m.LeftCantileverLength > 0)
        v.push_back({1, 4 * n + 1});
    if (m.RightCantileverLength > 0)
        v.push_back({2, 4 * n + 1});
    for (int s = 1; s <= n; ++s)
        v.push_back({s + 2, 1});
    return v;
}

// Basic combinations at a point: the variable share of each line, and G.
void basicLines(const Model& m, const Lines& value, int point, int member, int first, double& line1, double& line2)
{
    const AnalysisResults& r = m.Results;
    const int p = r.LoadCaseCount;
    double lo[5] = {}, up[5] = {}, allLo = 0, allUp = 0;
    for (int k = first; k < p; ++k) {
        const int t = r.LoadCases.at(k).actionType;
        // With SnowExceptionalOnly set, snow is left out of the basic combinations and enters
        // through accidentalLines instead.
        if (t < 1 || t > ActionTypeCount || (t == 2 && m.SnowExceptionalOnly != 0))
            continue;
        const Split s = split(value(point, member, k), t, m.SnowWindPerSpan != 0);
        lo[t] += 1.5 * s.lower;
        up[t] += 1.5 * s.upper;
        allLo += 0.9 * 1.5 * s.lower;
        allUp += 0.9 * 1.5 * s.upper;
    }
    // Each line takes the worst of no variable load, one action alone with 1.5, and all actions
    // together with 0.9 x 1.5. Upper values of 10 and 4 give 15, 6 and 0.9 x 1.5 x 14 = 18.9, so
    // 18.9 counts; with 10 and 1 the sum is only 14.85 and the single 15 stands.
    double lower = std::min(0.0, allLo), upper = std::max(0.0, allUp);
    for (int t = 1; t <= ActionTypeCount; ++t) {
        lower = std::min(lower, lo[t]);
        upper = std::max(upper, up[t]);
    }
    // A permanent action that relieves enters with 1.0, one that adds with 1.35.
    const double g = value(point, member, p);
    line1 = lower + common::permanentOnLower(g);
    line2 = upper + common::permanentOnUpper(g);
}

// Widens lines that basicLines has already filled and never narrows them, so it has to run second.
// The permanent load enters with 1.0, snow with AccidentalSnowFactor and the other actions with
// 0.9. Snow of 10 beside a permanent 5 gives 2.3 x 10 + 5 = 28, more than the basic 1.5 x 10 +
// 1.35 x 5 = 21.75.
void accidentalLines(const Model& m, const Lines& value, int point, int member, int first, double& line1, double& line2)
{
    const AnalysisResults& r = m.Results;
    const int p = r.LoadCaseCount;
    double lo = 0, up = 0;
    for (int k = first; k < p; ++k) {
        const int t = r.LoadCases.at(k).actionType;
        if (t < 1 || t > ActionTypeCount)
            continue;
        const double f = t == 2 ? r.AccidentalSnowFactor : 0.9;
        const Split s = split(value(point, member, k), t, m.SnowWindPerSpan != 0);
        lo += f * s.lower;
        up += f * s.upper;
    }
    const double g = value(point, member, p);
    const double a1 = std::min(0.0, lo) + g, a2 = std::max(0.0, up) + g;
    if (a1 < line1)
        line1 = a1;
    if (a2 > line2)
        line2 = a2;
}

// Support minimum and maximum from the design moment line.
void supportMoments(const Model& m, const common::Array<double, 3>& dml, int i, double& lo, double& hi)
{
    // Support i lies between the end of span i - 1, which is member i + 1, and the start of span
    // i, which is member i + 2. The first and last support have a span on one side only and look
    // at the cantilever on the other.
    const int n = spanCountOf(m);
    if (i == 1) {
        lo = dml(0, 1, 3);
        hi = dml(0, 2, 3);
        if (m.LeftCantileverLength != 0) {
            // Beside a left cantilever a line that is exactly 0 at the support takes the value of
            // the next point in the span. After that the cantilever's own support point can still
            // widen it, but only where it is not 0.
            if (lo == 0 && dml(1, 1, 3) != 0)
                lo = dml(1, 1, 3);
            if (hi == 0 && dml(1, 2, 3) != 0)
                hi = dml(1, 2, 3);
            if (dml(PointCount, 1, 1) != 0 && dml(PointCount, 1, 1) < lo)
                lo = dml(PointCount, 1, 1);
            if (dml(PointCount, 2, 1) != 0 && dml(PointCount, 2, 1) > hi)
                hi = dml(PointCount, 2, 1);
        }
    } else if (i < n + 1) {
        lo = dml(0, 1, i + 2);
        hi = dml(0, 2, i + 2);
        if (dml(PointCount, 1, i + 1) < lo)
            lo = dml(PointCount, 1, i + 1);
        if (dml(PointCount, 2, i + 1) > hi)
            hi = dml(PointCount, 2, i + 1);
    } else {
        lo = dml(PointCount, 1, n + 2);
        hi = dml(PointCount, 2, n + 2);
        if (m.RightCantileverLength != 0) {
            if (dml(PointCount, 1, 2) != 0 && dml(PointCount, 1, 2) < lo)
                lo = dml(PointCount, 1, 2);
            if (dml(PointCount, 2, 2) != 0 && dml(PointCount, 2, 2) > hi)
                hi = dml(PointCount, 2, 2);
        }
    }
}

// Stores both shear lines on both sides of each support, side 1 left and side 2 right. The outer
// sides belong to the cantilevers, whose support point is PointCount on either side, so the right
// cantilever is read at PointCount too and not at 0.
void supportShears(const Model& m, AnalysisResults& r)
{
    const int n = spanCountOf(m);
    const auto& d = r.DesignShearLine;
    for (int line = 1; line <= 2; ++line) {
        r.SupportShearExtremes(1, 1, line) = d(PointCount, line, 1);
        r.SupportShearExtremes(1, 2, line) = d(0, line, 3);
        for (int i = 2; i <= n; ++i) {
            r.SupportShearExtremes(i, 1, line) = d(PointCount, line, i + 1);
            r.SupportShearExtremes(i, 2, line) = d(0, line, i + 2);
        }
        r.SupportShearExtremes(n + 1, 1, line) = d(PointCount, line, n + 2);
        r.SupportShearExtremes(n + 1, 2, line) = d(PointCount, line, 2);
    }
}

// The largest magnitude of the cantilever support points and of every
// support entry.
void raiseBySupportShears(const Model& m, AnalysisResults& r)
{
    const auto& d = r.DesignShearLine;
    for (int member = 1; member <= 2; ++member)
        for (int line = 1; line <= 2; ++line)
            r.MaxAbsDesignShear = std::max(r.MaxAbsDesignShear, std::abs(d(PointCount, line, member)));
    for (int i = 1; i <= spanCountOf(m) + 1; ++i)
        for (int side = 1; side <= 2; ++side)
            for (int line = 1; line <= 2; ++line)
                r.MaxAbsDesignShear = std::max(r.MaxAbsDesignShear, std::abs(r.SupportShearExtremes(i, side, line)));
}

} // namespace

// Forms the design moment lines and the extremes of supports and spans. It also changes
// SpanMoments at the outer ends, which ComputeDeflectionLine later reads as end moments, so the
// deflection has to come after it.
void ComputeMomentEnvelope(Model& m)
{
    AnalysisResults& r = m.Results;
    const int n = spanCountOf(m), p = r.LoadCaseCount;
    // A span end next to a cantilever takes the cantilever's support moment.
    for (int k = 1; k <= p; ++k) {
        // The value is taken over only if the next point of the span has the same sign. With -8 in
        // the cantilever and -7.5 at the next point, the span end becomes -8; with a positive
        // neighbour it stays as it was.
        const double cl = r.CantileverMoments(PointCount, 1, k);
        if (m.LeftCantileverLength != 0 && cl != 0 && r.SpanMoments(1, 1, k) != 0
            && (cl > 0) == (r.SpanMoments(1, 1, k) > 0))
            r.SpanMoments(0, 1, k) = cl;
        const double cr = r.CantileverMoments(PointCount, 2, k);
        if (m.RightCantileverLength != 0 && cr != 0 && r.SpanMoments(PointCount - 1, n, k) != 0
            && (cr > 0) == (r.SpanMoments(PointCount - 1, n, k) > 0))
            r.SpanMoments(PointCount, n, k) = cr;
    }
    auto& dml = r.DesignMomentLine;
    dml.redim(Bounds{0, PointCount}, Bounds{1, 2}, Bounds{1, n + 2});
    const Lines value{r, Quantity::Moment};
    for (const auto& [member, first] : membersOf(m))
        for (int pt = 0; pt <= PointCount; ++pt)
            basicLines(m, value, pt, member, first, dml(pt, 1, member), dml(pt, 2, member));

    r.SupportMomentExtremes.redim(Bounds{1, n + 1}, Bounds{1, 2});
    r.MaxAbsDesignMoment = 0;
    for (int i = 1; i <= n + 1; ++i) {
        supportMoments(m, dml, i, r.SupportMomentExtremes(i, 1), r.SupportMomentExtremes(i, 2));
        for (int line = 1; line <= 2; ++line)
            r.MaxAbsDesignMoment = std::max(r.MaxAbsDesignMoment, std::abs(r.SupportMomentExtremes(i, line)));
    }
    for (auto* a : {&r.SpanMaxDesignMoment, &r.SpanMaxDesignMomentX, &r.SpanMinDesignMoment, &r.SpanMinDesignMomentX})
        a->redim(Bounds{1, n});
    for (int s = 1; s <= n; ++s) {
        // The minimum starts from the first point, whereas the maximum starts from 0. An upper
        // line that is nowhere positive therefore leaves the span maximum and its position at 0.
        r.SpanMinDesignMoment(s) = dml(0, 1, s + 2);
        for (int pt = 0; pt <= PointCount; ++pt) {
            if (dml(pt, 2, s + 2) > r.SpanMaxDesignMoment(s)) {
                r.SpanMaxDesignMoment(s) = dml(pt, 2, s + 2);
                r.SpanMaxDesignMomentX(s) = r.PointX(pt, s);
                r.MaxAbsDesignMoment = std::max(r.MaxAbsDesignMoment, r.SpanMaxDesignMoment(s));
            }
            if (dml(pt, 1, s + 2) < r.SpanMinDesignMoment(s)) {
                r.SpanMinDesignMoment(s) = dml(pt, 1, s + 2);
                r.SpanMinDesignMomentX(s) = r.PointX(pt, s);
                r.MaxAbsDesignMoment = std::max(r.MaxAbsDesignMoment, std::abs(r.SpanMinDesignMoment(s)));
            }
        }
    }
}

void ComputeShearEnvelope(Model& m)
{
    AnalysisResults& r = m.Results;
    const int n = spanCountOf(m);
    auto& dsl = r.DesignShearLine;
    dsl.redim(Bounds{0, PointCount}, Bounds{1, 2}, Bounds{1, n + 2});
    const Lines value{r, Quantity::Shear};
    for (const auto& [member, first] : membersOf(m))
        for (int pt = 0; pt <= PointCount; ++pt)
            basicLines(m, value, pt, member, first, dsl(pt, 1, member), dsl(pt, 2, member));
    r.SupportShearExtremes.redim(Bounds{1, n + 1}, Bounds{1, 2}, Bounds{1, 2});
    supportShears(m, r);
    r.SpanMaxAbsDesignShear.redim(Bounds{1, n});
    // The overall maximum is built from the spans first and then raised by the supports and
    // cantilevers. The reset has to stand before both, or a value of the last run would survive.
    r.MaxAbsDesignShear = 0;
    for (int s = 1; s <= n; ++s)
        for (int pt = 0; pt <= PointCount; ++pt)
            for (int line = 1; line <= 2; ++line) {
                const double v = std::abs(dsl(pt, line, s + 2));
                r.SpanMaxAbsDesignShear(s) = std::max(r.SpanMaxAbsDesignShear(s), v);
                r.MaxAbsDesignShear = std::max(r.MaxAbsDesignShear, v);
            }
    raiseBySupportShears(m, r);
}

// Needs the lines and extremes of ComputeMomentEnvelope and only raises them. Snow counts 2.3-fold
// beside the basic combinations, or once if it is exceptional only.
void ComputeMomentEnvelopeAccidental(Model& m)
{
    AnalysisResults& r = m.Results;
    const int n = spanCountOf(m);
    r.AccidentalSnowFactor = m.SnowExceptionalOnly != 0 ? 1.0 : 2.3;
    r.AccidentalMomentGoverns = false;
    auto& dml = r.DesignMomentLine;
    const Lines value{r, Quantity::Moment};
    // The flag is set only when a value exceeds the greatest moment so far, so it tells whether
    // the accidental combination governs the whole beam and not whether it widened some point.
    const auto raise = [&](double v) {
        if (std::abs(v) > r.MaxAbsDesignMoment) {
            r.MaxAbsDesignMoment = std::abs(v);
            r.AccidentalMomentGoverns = true;
        }
    };
    for (const auto& [member, first] : membersOf(m))
        for (int pt = 0; pt <= PointCount; ++pt) {
            accidentalLines(m, value, pt, member, first, dml(pt, 1, member), dml(pt, 2, member));
            if (member < 3)
                continue;
            const int s = member - 2;
            if (dml(pt, 2, member) > r.SpanMaxDesignMoment(s)) {
                r.SpanMaxDesignMoment(s) = dml(pt, 2, member);
                r.SpanMaxDesignMomentX(s) = r.PointX(pt, s);
                raise(r.SpanMaxDesignMoment(s));
            }
            if (dml(pt, 1, member) < r.SpanMinDesignMoment(s)) {
                r.SpanMinDesignMoment(s) = dml(pt, 1, member);
                r.SpanMinDesignMomentX(s) = r.PointX(pt, s);
                raise(r.SpanMinDesignMoment(s));
            }
        }
    for (int i = 1; i <= n + 1; ++i) {
        double lo = 0, hi = 0;
        // The support values are read again from the widened lines. Only a lower minimum or a
        // higher maximum replaces the stored one, so the basic result stays wherever it governs.
        supportMoments(m, dml, i, lo, hi);
        if (lo < r.SupportMomentExtremes(i, 1)) {
            r.SupportMomentExtremes(i, 1) = lo;
            raise(lo);
        }
        if (hi > r.SupportMomentExtremes(i, 2)) {
            r.SupportMomentExtremes(i, 2) = hi;
            raise(hi);
        }
    }
}

// Works on the results of ComputeShearEnvelope in the same way. The support shears are copied
// again after the loop because the lines they come from may have grown.
void ComputeShearEnvelopeAccidental(Model& m)
{
    AnalysisResults& r = m.Results;
    r.AccidentalSnowFactor = m.SnowExceptionalOnly != 0 ? 1.0 : 2.3;
    r.AccidentalShearGoverns = false;
    auto& dsl = r.DesignShearLine;
    const Lines value{r, Quantity::Shear};
    for (const auto& [member, first] : membersOf(m))
        for (int pt = 0; pt <= PointCount; ++pt) {
            accidentalLines(m, value, pt, member, first, dsl(pt, 1, member), dsl(pt, 2, member));
            if (member < 3)
                continue;
            const int s = member - 2;
            for (int line = 1; line <= 2; ++line) {
                const double v = std::abs(dsl(pt, line, member));
                if (v > r.SpanMaxAbsDesignShear(s)) {
                    r.SpanMaxAbsDesignShear(s) = v;
                    if (v > r.MaxAbsDesignShear) {
                        r.MaxAbsDesignShear = v;
                        r.AccidentalShearGoverns = true;
                    }
                }
            }
        }
    supportShears(m, r);
    raiseBySupportShears(m, r);
}

// --- deflection ------------------------------------------------------------------

namespace {

// A particular part W of a cantilever load with its slope, x from the free end.
struct Part {
    double w = 0, dw = 0;
};

// Gives 0 before the start of a load, so later terms can be added without asking where x lies.
// With coef 6, t 2, n 3 and denom 6 the value is 8 and the slope 6 x 3 x 4 / 6 = 12.
Part powerTerm(double coef, double t, int n, double denom)
{
    // coef · t^n / denom and its derivative.
    if (t <= 0)
        return {};
    return {coef * std::pow(t, n) / denom, coef * n * std::pow(t, n - 1) / denom};
}

Part operator+(Part a, Part b)
{
    return {a.w + b.w, a.dw + b.dw};
}
Part operator-(Part a, Part b)
{
    return {a.w - b.w, a.dw - b.dw};
}

// The cantilever load at x: its W and W'; side 2 mirrors the ordinates.
Part cantileverPart(const CaseLoad& l, int side, double len, double x)
{
    // On both sides x runs from the free end, so one set of formulas serves both. For the right
    // cantilever the ordinates change places, and a single moment changes its sign.
    switch (l.kind) {
    case 2: return powerTerm(l.left, x, 4, 24);
    case 4: {
        const double qf = side == 1 ? l.left : l.right, qs = side == 1 ? l.right : l.left;
        return len > 0 ? powerTerm(qf, x, 4, 24) + powerTerm(qs - qf, x, 5, 120 * len) : Part{};
    }
    case 1: return x >= l.x ? powerTerm(l.left, x - l.x, 3, 6) : Part{};
    case 3: return x >= l.x ? powerTerm(side == 1 ? -l.left : l.left, x - l.x, 2, 2) : Part{};
    case 5: {
        const double c = l.length;
        if (c <= 0)
            return {};
        // On the right the stored x is the edge nearer the support, so the edge nearer the free
        // end, where the formulas start, is x - c.
        const double a = side == 1 ? l.x : l.x - c;
        const double qs = side == 1 ? l.left : l.right, qe = side == 1 ? l.right : l.left;
        if (x <= a)
            return {};
        Part p = powerTerm(qs, x - a, 4, 24) + powerTerm(qe - qs, x - a, 5, 120 * c);
        // Behind the load its line would run on with the same slope; subtracting that continuation
        // from its end onwards leaves only the stretch of length c.
        if (x > a + c)
            p = p - (powerTerm(qe, x - a - c, 4, 24) + powerTerm(qe - qs, x - a - c, 5, 120 * c));
        return p;
    }
    default: return {};
    }
}

// Deflection times stiffness of a hinged span under one load, at x or its ratio xi = x / len. The
// effect of the end moments is added by the caller. A point load of 6 in the middle of a length of
// 2 gives ar = 3 and phi = (4 - 1) / 2 = 1.5, so at x = 1 the result is 1.5 - 0.5 = 1, the same as
// 6 x 2³ / 48.
double spanLoadTerm(const CaseLoad& l, double len, double x, double xi)
{
    const double xi_ = 1 - xi;
    const double a = l.x;
    switch (l.kind) {
    case 1: {
        const double p = l.left, ar = p * (len - a) / len;
        const double phi = (ar * len * len * len / 6 - p * std::pow(len - a, 3) / 6) / len;
        double s = phi * x - ar * x * x * x / 6;
        if (x > a)
            s += p * std::pow(x - a, 3) / 6;
        return s;
    }
    case 3: {
        // A moment right at a support adds nothing here. It can bend the span only through the end
        // moments that ComputeDeflectionLine puts in separately.
        if (!(a > 0 && a < len))
            return 0;
        const double m0 = l.left, ar = -m0 / len;
        const double phi = (ar * len * len * len / 6 + m0 * (len - a) * (len - a) / 2) / len;
        double s = phi * x - ar * x * x * x / 6;
        if (x > a)
            s -= m0 * (x - a) * (x - a) / 2;
        return s;
    }
    case 2:
    case 4: {
        const double q1 = l.left, q2 = l.kind == 2 ? l.left : l.right;
        return std::pow(len, 4) / 360
            * (q1 * xi_ * (7 - 10 * xi_ * xi_ + 3 * std::pow(xi_, 4))
               + q2 * xi * (7 - 10 * xi * xi + 3 * std::pow(xi, 4)));
    }
    case 5: {
        const double c = l.length, q1 = l.left, q2 = l.right;
        if (c <= 0)
            return 0;
        const double b = len - a - c;
        // The left support force of the hinged span: the share q1 acts at the middle of the
        // stretch, the share q2 - q1 at a third of it from its right edge. The start slope phi
        // below is chosen so that the deflection at x = len is 0.
        const double ar = (q1 * c * (c / 2 + b) + (q2 - q1) * (c / 2) * (c / 3 + b)) / len;
        const double phi
            = (ar * std::pow(len, 3) / 6 - q1 * std::pow(len - a, 4) / 24 - (q2 - q1) * std::pow(len - a, 5) / (120 * c)
               + q2 * std::pow(len - a - c, 4) / 24 + (q2 - q1) * std::pow(len - a - c, 5) / (120 * c))
            / len;
        double s = phi * x - ar * x * x * x / 6;
        if (x > a)
            s += q1 * std::pow(x - a, 4) / 24 + (q2 - q1) * std::pow(x - a, 5) / (120 * c);
        if (x > a + c)
            s -= q2 * std::pow(x - a - c, 4) / 24 + (q2 - q1) * std::pow(x - a - c, 5) / (120 * c);
        return s;
    }
    default: return 0;
    }
}

} // namespace

// Works from the case moments, the load cases and PointX, so the evaluation in AnalyseBeam has to
// be done first. Case deflections are formed for the spans, then for the cantilevers, which need
// the rotation of the neighbouring span, and only then combined into envelopes and maxima.
void ComputeDeflectionLine(Model& m)
{
    AnalysisResults& r = m.Results;
    const int n = spanCountOf(m), p = r.LoadCaseCount;
    r.DeflectionInertia = m.ProfileRotated != 0 ? m.Section.SectionIz : m.Section.SectionIy;
    r.SpanDeflections.redim(Bounds{0, PointCount}, Bounds{1, p}, Bounds{1, n});
    r.CantileverDeflections.redim(Bounds{0, PointCount}, Bounds{1, p}, Bounds{1, 2});
    r.DeflectionLine.redim(Bounds{0, PointCount}, Bounds{1, n + 2}, Bounds{1, 2});
    r.SpanMaxDeflection.redim(Bounds{1, n});
    r.SpanMaxDeflectionX.redim(Bounds{1, n});
    r.CantileverMaxDeflection.redim(Bounds{1, 2});
    r.MemberDeflectionTable.redim(Bounds{1, n + 2}, Bounds{1, 2});
    r.MaxAbsDeflection = r.SpanMaxAbsDeflection = r.SpanMaxDeflectionRatio = 0;
    r.CantileverMaxAbsDeflection = r.CantileverMaxDeflectionRatio = 0;
    // A modulus of 21000 and an inertia of 1000 give 2100 kNm². Dividing the sums below by it
    // yields metres, and the factor 100 there turns them into centimetres.
    const double ei = m.ElasticModulus * r.DeflectionInertia / 10000; // kNm²
    // Without stiffness nothing can be formed: every deflection stays 0. A
    // stiffness below 0 divides like any other.
    if (ei == 0 || !std::isfinite(ei) || p < 1)
        return;

    for (int s = 1; s <= n; ++s) {
        const double len = m.spanLength(s);
        if (!(len > 0))
            continue;
        for (int k = 1; k <= p; ++k) {
            const LoadCase& lc = r.LoadCases.at(k);
            const double ml = r.SpanMoments(0, s, k), mr = r.SpanMoments(PointCount, s, k);
            for (int pt = 1; pt <= PointCount; ++pt) {
                const double xi = pt / double(PointCount), xi_ = 1 - xi, x = r.PointX(pt, s);
                // The share of the end moments, where negative ones lift the span. The terms are
                // added in single precision; doing it in double would change the last digits of
                // the results. Point 0 is not computed and keeps its 0 over the support.
                float sum = float(len * len / 6 * (ml * (xi_ - xi_ * xi_ * xi_) + mr * (xi - xi * xi * xi)));
                for (const CaseLoad& l : lc.spanLoads)
                    if (l.member == s)
                        sum += float(spanLoadTerm(l, len, x, xi));
                if (lc.beamLoad != 0)
                    sum += float(std::pow(len, 4) / 360 * lc.beamLoad
                                 * (xi_ * (7 - 10 * xi_ * xi_ + 3 * std::pow(xi_, 4))
                                    + xi * (7 - 10 * xi * xi + 3 * std::pow(xi, 4))));
                r.SpanDeflections(pt, k, s) = double(float(sum / float(ei) * 100));
            }
        }
    }

    for (int side = 1; side <= 2; ++side) {
        const double l = side == 1 ? m.LeftCantileverLength : m.RightCantileverLength;
        if (!(l > 0))
            continue;
        const int span = side == 1 ? 1 : n;
        const double ls = m.spanLength(span);
        for (int k = 1; k <= p; ++k) {
            const LoadCase& lc = r.LoadCases.at(k);
            // The span's end rotation: the difference quotient of its
            // deflection line over the interval at the support.
            const double h = ls / PointCount;
            double phi = 0;
            // Both sides give phi a positive value when the span sags beside the support. The
            // quotient is divided by 100 because the span deflections are in centimetres, while
            // the lengths are in metres.
            if (h > 0)
                phi = side == 1
                    ? (r.SpanDeflections(1, k, span) - r.SpanDeflections(0, k, span)) / 100 / h
                    : -(r.SpanDeflections(PointCount, k, span) - r.SpanDeflections(PointCount - 1, k, span)) / 100 / h;
            std::vector<CaseLoad> loads;
            if (lc.beamLoad != 0)
                loads.push_back(CaseLoad{side, 2, 0, l, lc.beamLoad, lc.beamLoad});
            for (const CaseLoad& c : lc.cantileverLoads)
                if (c.member == side)
                    loads.push_back(c);
            for (int pt = 0; pt <= PointCount; ++pt) {
                const double x = pt * l / PointCount;
                // A sagging span turns the cantilever upwards, hence the minus sign. This share is
                // a straight line, with its full value at the free end, point 0, and 0 at the
                // support.
                double sum = -ei * phi * l * (PointCount - pt) / PointCount;
                for (const CaseLoad& c : loads) {
                    const Part at = cantileverPart(c, side, l, x), end = cantileverPart(c, side, l, l);
                    // The two constants make deflection and slope vanish at the support, x = l. A
                    // uniform load of 8 on a length of 1 has w = 1/3 and dw = 4/3 there, so c1 =
                    // -4/3 and c2 = 1, which is the known value q l⁴ / 8 at the free end.
                    const double c1 = -end.dw, c2 = -end.w - c1 * l;
                    sum += at.w + c1 * x + c2;
                }
                r.CantileverDeflections(pt, k, side) = sum / ei * 100;
            }
        }
    }

    // Envelope: patterned variable actions, snow and wind on all spans at
    // once unless asked per span, then the permanent load on both lines.
    const auto envelope = [&](int member, auto&& value) {
        for (int pt = 0; pt <= PointCount; ++pt) {
            double lo = 0, hi = 0, g = 0;
            for (int k = 1; k <= p; ++k) {
                const LoadCase& lc = r.LoadCases.at(k);
                const double v = value(pt, k);
                // The cases enter with factor 1, as no partial factors apply to the deflection.
                // The permanent share is kept apart in g and added to both lines after the loop.
                if (lc.category == 1) {
                    g += v;
                    continue;
                }
                const int t = lc.actionType;
                if (t == 2 && m.SnowExceptionalOnly != 0)
                    continue;
                if ((t == 2 || t == 3) && m.SnowWindPerSpan == 0) {
                    lo += v;
                    hi += v;
                } else if (v < 0) {
                    lo += v;
                } else {
                    hi += v;
                }
            }
            r.DeflectionLine(pt, member, 1) = lo + g;
            r.DeflectionLine(pt, member, 2) = hi + g;
        }
    };
    // DeflectionLine numbers its members differently from the design lines: spans come first as 1
    // to n, the cantilevers follow as n + 1 and n + 2. MemberDeflectionTable below again has the
    // cantilevers in rows 1 and 2 and span s in row s + 2.
    for (int s = 1; s <= n; ++s)
        envelope(s, [&](int pt, int k) { return r.SpanDeflections(pt, k, s); });
    for (int side = 1; side <= 2; ++side)
        if ((side == 1 ? m.LeftCantileverLength : m.RightCantileverLength) > 0)
            envelope(n + side, [&](int pt, int k) { return r.CantileverDeflections(pt, k, side); });

    const auto& dl = r.DeflectionLine;
    for (int s = 1; s <= n; ++s) {
        const double len = m.spanLength(s);
        for (int pt = 0; pt <= PointCount; ++pt)
            for (int line = 2; line >= 1; --line) {
                const double v = dl(pt, s, line);
                // The value keeps its sign and only the magnitude is compared. Because equal
                // values also replace it, the last point with the greatest magnitude sets the
                // position, and the lower line wins over the upper one at the same point.
                if (std::abs(v) >= std::abs(r.SpanMaxDeflection(s))) {
                    r.SpanMaxDeflection(s) = v;
                    r.SpanMaxDeflectionX(s) = pt * len / PointCount;
                }
                if (std::abs(v) >= r.MaxAbsDeflection)
                    r.MaxAbsDeflection = std::abs(v);
            }
    }
    for (int pt = 0; pt <= PointCount; ++pt)
        for (int side = 1; side <= 2; ++side)
            for (int line = 2; line >= 1; --line) {
                const double v = dl(pt, n + side, line);
                // Here an equal value does not replace the stored one, so the first point found,
                // counted from the free end, stays.
                if (std::abs(v) > std::abs(r.CantileverMaxDeflection(side)))
                    r.CantileverMaxDeflection(side) = v;
                if (std::abs(v) > r.MaxAbsDeflection)
                    r.MaxAbsDeflection = std::abs(v);
            }
    // Column 1 is the magnitude in centimetres, column 2 the length divided by it: 5 m with 2 cm
    // gives 5 x 100 / 2 = 250. A member that does not deflect gets the ratio 0 and not an infinite
    // one.
    const auto row = [&](int i, double f, double len) {
        r.MemberDeflectionTable(i, 1) = std::abs(f);
        r.MemberDeflectionTable(i, 2) = f != 0 ? len * 100 / std::abs(f) : 0;
    };
    for (int s = 1; s <= n; ++s)
        row(s + 2, r.SpanMaxDeflection(s), m.spanLength(s));
    row(1, r.CantileverMaxDeflection(1), m.LeftCantileverLength);
    row(2, r.CantileverMaxDeflection(2), m.RightCantileverLength);
    for (int s = 1; s <= n; ++s)
        if (r.MemberDeflectionTable(s + 2, 1) > r.SpanMaxAbsDeflection) {
            r.SpanMaxAbsDeflection = r.MemberDeflectionTable(s + 2, 1);
            r.SpanMaxDeflectionRatio = r.MemberDeflectionTable(s + 2, 2);
        }
    for (int i = 1; i <= 2; ++i)
        if (r.MemberDeflectionTable(i, 1) > r.CantileverMaxAbsDeflection) {
            r.CantileverMaxAbsDeflection = r.MemberDeflectionTable(i, 1);
            r.CantileverMaxDeflectionRatio = r.MemberDeflectionTable(i, 2);
        }
}

// --- the run ---------------------------------------------------------------------

bool AnalyseBeam(Model& m)
{
    // Without a load the function returns before it touches anything, so the flags and results of
    // the last run stay. A negative cantilever length also ends the run, but only after both flags
    // have been cleared.
    if (m.carriesNoLoad())
        return false;
    m.AnalysisCurrent = m.DesignCurrent = false;
    if (m.cantileverBelowZero())
        return false;
    AllocateAnalysisArrays(m);
    AnalysisResults& r = m.Results;
    const int p = r.LoadCaseCount;
    // A table that already has p cases is used as it stands. Changed loads with the same number of
    // spans therefore reach the run only if the table was emptied or replaced before the call.
    if (r.LoadCases.count() != p)
        r.LoadCases = BuildLoadCases(m);
    for (int k = 1; k <= p; ++k)
        SolveSupportMoments(m, k);

    const beams::BeamSystem sys = SteelBeamSystem(m);
    const int n = sys.spanCount;
    std::vector<double> mo(PointCount + 1), sh(PointCount + 1);
    beams::CaseSolution sol;
    for (int k = 1; k <= p; ++k) {
        const LoadCase& lc = r.LoadCases.at(k);
        sol.supportMoments.assign(std::size_t(n + 2), 0.0);
        // All vectors start as zeros with n + 2 entries, so support i is read at index i and
        // values of the case before do not carry over.
        sol.startShears = sol.endShears = sol.supportForces = sol.supportMoments;
        for (int i = 1; i <= n + 1; ++i) {
            sol.supportMoments[std::size_t(i)] = r.SupportMoments(i, k);
            sol.startShears[std::size_t(i)] = r.ShearRightOfSupport(i, k);
            sol.endShears[std::size_t(i)] = r.ShearLeftOfSupport(i, k);
        }
        for (int j = 1; j <= n; ++j) {
            if (!(sys.length[std::size_t(j)] > 0))
                continue;
            // The appended end loads are still in the case at this point, and with them the effect
            // of the cantilevers on the spans. This is why they are removed only after the loop.
            beams::spanForces(sys, lc, sol, j, mo.data(), sh.data());
            for (int pt = 0; pt <= PointCount; ++pt) {
                r.SpanMoments(pt, j, k) = mo[std::size_t(pt)];
                r.SpanShears(pt, j, k) = sh[std::size_t(pt)];
                r.PointX(pt, j) = pt * sys.length[std::size_t(j)] / PointCount;
            }
        }
        for (int side = 1; side <= 2; ++side) {
            // The length comes from the system, so a cantilever without end condition 2 is skipped
            // here and its case values stay as allocated.
            const double l = side == 1 ? sys.leftCantilever : sys.rightCantilever;
            if (!(l > 0))
                continue;
            beams::cantileverForces(sys, lc, side, mo.data(), sh.data());
            for (int pt = 0; pt <= PointCount; ++pt) {
                r.CantileverMoments(pt, side, k) = mo[std::size_t(pt)];
                r.CantileverShears(pt, side, k) = sh[std::size_t(pt)];
                r.CantileverPointX(pt, side) = pt * l / PointCount;
            }
        }
    }
    // The end loads go again from the cases with cantilever loads, or with a
    // uniform load beside a cantilever; a case that got them for its self
    // weight alone keeps its four entries, all of them 0.
    const bool cantilever = m.LeftCantileverLength > 0 || m.RightCantileverLength > 0;
    for (int k = 1; k <= p; ++k) {
        LoadCase& lc = r.LoadCases.at(k);
        // Without the removal a later run on the kept cases would append the end loads a second
        // time, and the deflection line would read them as loads of the spans.
        if (!lc.cantileverLoads.empty() || (lc.beamLoad != 0 && cantilever))
            lc.spanLoads.resize(lc.spanLoads.size() >= 4 ? lc.spanLoads.size() - 4 : 0);
    }

    ComputeSupportForces(m);
    // The flags of the accidental combination belong to the run that set them.
    r.AccidentalMomentGoverns = r.AccidentalShearGoverns = false;
    // The accidental combination needs one of the two snow settings and snow loads as well. Each
    // accidental function directly follows its basic one, whose lines it widens.
    const bool accidental = (m.SnowExceptional23 != 0 || m.SnowExceptionalOnly != 0) && m.HasSnowLoads;
    ComputeMomentEnvelope(m);
    if (accidental)
        ComputeMomentEnvelopeAccidental(m);
    ComputeShearEnvelope(m);
    if (accidental)
        ComputeShearEnvelopeAccidental(m);
    ComputeDeflectionLine(m);
    ComputeCharacteristicSupportShears(m);
    // Comes last, after each step that needs the forces of a single girder. With one girder there
    // is nothing to scale.
    if (m.GirderCount > 1)
        ScaleSupportForcesByGirderCount(m);
    m.AnalysisCurrent = true;
    return true;
}

} // namespace steelbeam
