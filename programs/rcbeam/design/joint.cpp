/*
 * Checks the shear across the concreting joint of beams and plates, and between web and flange of
 * T-sections, and finds the steel needed. For the joint, designJoint clears the old results and
 * sets the surface values, then a JointRun works through spans and cantilevers for each design
 * situation on its own copy of the results. The copies are merged in favour of the situation
 * needing more steel, and finishJoint derives support values and span maxima. A plate whose strut
 * fails ends the whole check at once. The flange check stands apart: it cuts a span into equal
 * parts and works from the moments at their ends.
 */
#include "programs/rcbeam/design/joint.h"

#include "programs/rcbeam/design/shear.h"

#include <algorithm>
#include <cmath>

namespace rcbeam {

namespace {

constexpr double Pi = 3.1415927;

// Resistances per metre of member length: vct is carried without steel, vmax is the strut limit,
// and ks is the steel stress times its friction factor. If all stay zero, any positive shear fails
// the strut check and no steel is computed.
struct JointMaterial {
    double vct = 0, vmax = 0, ks = 0;
};

// Runs ahead of the early returns in designJoint, so a check that does not apply leaves no flags
// or messages from an earlier design. JointSteelLine holds the spans first, then the left
// cantilever in row n + 1 and the right one in row n + 2.
void clearJoint(const Model& m, DesignResults& d)
{
    const int n = m.SpanCount;
    d.JointCheckApplies = false;
    d.SpanHasFlange.redim(Bounds{1, n});
    d.CantileverHasFlange.redim(Bounds{1, 2});
    d.JointSteelLine.redim(Bounds{1, n + 2}, Bounds{0, PointCount});
    for (auto* a : {&d.JointSteelAtSupports, &d.JointShearFlowAtFace, &d.JointShearFlowDesign, &d.JointCapacityConcrete,
                    &d.JointCapacityStrut})
        a->redim(Bounds{1, n + 1}, Bounds{1, 2});
    d.JointSteelMaxPerSpan.redim(Bounds{1, n});
    d.JointSteelMaxX.redim(Bounds{1, n});
    d.JointSteelRequired = false;
    d.JointCheckAborted = 0;
    d.JointStrutCapacityExceeded = false;
    d.JointAbortMessage.clear();
    d.JointAbortMember = 0;
}

// Works through all members for one design situation. It holds references to the model, the
// analysis results, the shear line and the design results, so these must outlive it. JointMu,
// JointCj and JointNu must already be set in the design results, because material() reads them
// there.
class JointRun {
public:
    JointRun(const Model& m, const BeamResults& r, const DesignSituation& s, DesignResults& d, bool plate)
        : m_(m)
        , r_(r)
        , line_(*s.shearLine)
        , d_(d)
        , plate_(plate)
        , accidental_(s.accidental)
        , n_(m.SpanCount)
    {
    }
    // False when the plate check stopped.
    bool run();

private:
    JointMaterial material(double b) const;
    // The shear line counts its members differently from JointSteelLine: 1 and 2 are the
    // cantilevers and span i is i + 2. Of the two envelope values the one with the larger
    // magnitude counts, without its sign.
    double ved(int j, int mem) const { return std::max(std::abs(line_(j, 1, mem)), std::abs(line_(j, 2, mem))); }
    // Side 0 searches the span; side 1 or 2 searches that cantilever and ignores the span
    // argument. If no point reaches x the last one is returned, so the result can always be used
    // as a point index.
    int firstAtOrAfter(int span, int side, double x) const
    {
        for (int k = 0; k <= PointCount; ++k)
            if ((side == 0 ? r_.PointX(k, span) : r_.CantileverPointX(k, side)) >= x)
                return k;
        return PointCount;
    }
    bool strutFails(const JointMaterial& mat, double v, double z) const { return z > 0 && mat.vmax < v / z; }
    // Only the shear flow above vct needs steel, in cm² per metre. With v = 100 kN and z = 0.5 m
    // the flow is 200 kN/m; for vct = 120 and ks = 304.5 that gives 10 * 80 / 304.5 = 2.63. The
    // first test keeps a missing lever arm or an unset material from causing a division by zero.
    double steel(const JointMaterial& mat, double v, double z) const
    {
        if (z <= 0 || mat.ks == 0)
            return 0;
        const double ved = v / z;
        return ved > mat.vct ? 10 * (ved - mat.vct) / mat.ks : 0;
    }
    // Takes cm and returns m, using the smaller of the two effective depths and the larger cover.
    // For h = 50, both axis distances 5 and cover 3, d is 45; 0.9 * d gives 40.5 and d - 2 * c
    // gives 39, so z is 0.39 m.
    double leverArm(double h) const
    {
        const double d = std::min(h - m_.AxisDistanceD1, h - m_.AxisDistanceD2);
        const double c = std::max(m_.ConcreteCoverTop, m_.ConcreteCoverBottom);
        return std::min(0.9 * d, c <= 5 ? d - 2 * c : d - c - 3) / 100;
    }
    bool span(int i);
    bool cantilever(int side);

    const Model& m_;
    const BeamResults& r_;
    const Array<double, 3>& line_;
    DesignResults& d_;
    bool plate_, accidental_;
    int n_;
};

// The accidental situation lowers the partial factors, so the same joint has higher resistances
// there than in the basic situation.
JointMaterial JointRun::material(double b) const
{
    static const double fck[9] = {12, 16, 20, 25, 30, 35, 40, 45, 50};
    static const double fctk[9] = {1.1, 1.3, 1.5, 1.8, 2.0, 2.2, 2.5, 2.7, 2.9};
    // Classes above 9 share the nine strengths with an offset of 9 and are scaled by dry density.
    // Class 12 reads the third entry, fck 20, and a density of 1500 gives eta = 0.4 + 0.6 * 1500 /
    // 2200 = 0.81.
    const int c = m_.ConcreteClass > 9 ? m_.ConcreteClass - 9 : m_.ConcreteClass;
    JointMaterial j;
    if (c < 1 || c > 9)
        return j;
    const bool lc = m_.ConcreteClass > 9;
    const double eta = lc ? 0.4 + 0.6 * m_.DryDensity / 2200 : 1;
    const double fctd = eta * fctk[c - 1] / (accidental_ ? 1.5 : 1.8);
    j.vct = 10 * d_.JointCj * eta * fctd * b;
    const double gc = accidental_ ? 1.3 : 1.5;
    const double fcd = lc ? 0.75 * eta * fck[c - 1] / gc : 0.85 * fck[c - 1] / gc;
    j.vmax = 10 * 0.5 * d_.JointNu * fcd * b;
    // A plate uses its own yield strength and bar angle. At 90 degrees the cosine drops out and ks
    // becomes fyd * JointMu, the form the beam uses with the fixed stresses 500 and 435, the
    // latter being 500 / 1.15 rounded.
    if (plate_) {
        const double fyd = accidental_ ? m_.JointSteelYieldStrength : m_.JointSteelYieldStrength / 1.15;
        const double a = m_.JointReinforcementAngle * Pi / 180;
        j.ks = fyd * (std::cos(a) + d_.JointMu * std::sin(a));
    } else {
        j.ks = d_.JointMu * (accidental_ ? 500 : 435);
    }
    return j;
}

struct PointLoad {
    double x, g, q, f;
};

// Takes the factored load out of the shear and puts back only the share beta, stopping at zero.
// With g = 10, q = 20 and f = 1 the load is 43.5; for beta = 0.4 only 17.4 remains, so v = 100
// drops to 73.9.
double reduceBy(double v, double beta, const PointLoad& p)
{
    const double f = std::abs((1.35 * p.g + 1.5 * p.q) * p.f);
    return std::max(0.0, v - f + beta * f);
}

// Takes the points of span i from left to right. The shear is first held at its support face
// value, then, at supports of kind 1, moved further into the span and reduced for nearby loads,
// and last turned into steel. Returns false only when a plate strut fails.
bool JointRun::span(int i)
{
    const double L = m_.SpanData(i, 1), h = m_.SpanSections(i, 2);
    const double b = plate_ ? 100 : m_.JointWidth;
    const double dp = (h - m_.AxisDistanceD1) / 100, z = leverArm(h);
    const JointMaterial mat = material(b);
    // Distance from the support axis to the face, in m from a width in cm. An end support without
    // a cantilever counts a third of its width, any other half: 30 cm gives 0.10 m or 0.15 m.
    const double aL = i == 1 && m_.LeftCantileverLength <= 0 ? m_.SupportWidths(i) / 300 : m_.SupportWidths(i) / 200;
    const double aR
        = i == n_ && m_.RightCantileverLength <= 0 ? m_.SupportWidths(i + 1) / 300 : m_.SupportWidths(i + 1) / 200;
    std::vector<PointLoad> loads;
    for (int row = 1; row <= m_.LoadCount; ++row)
        if (m_.LoadTable.inRange(row, 10) && int(m_.LoadTable(row, 1)) == i && int(m_.LoadTable(row, 2)) == 1)
            loads.push_back({m_.LoadTable(row, 7), m_.LoadTable(row, 3), m_.LoadTable(row, 4), m_.LoadTable(row, 10)});
    auto& F = d_.JointShearFlowAtFace;
    auto& D = d_.JointShearFlowDesign;
    for (int j = 0; j <= PointCount; ++j) {
        const double x = r_.PointX(j, i);
        double v = ved(j, i + 2);
        // Points inside the support width take the shear of the first point at or after the face,
        // so the peak over the axis does not count.
        if (x <= aL)
            v = ved(firstAtOrAfter(i, 0, aL), i + 2);
        if (x >= L - aR)
            v = ved(firstAtOrAfter(i, 0, L - aR), i + 2);
        // The first point belongs to the right side (2) of support i, the last to the left side
        // (1) of support i + 1. The face flow and the strut check must come before the changes
        // below, since they use the unreduced shear.
        if (j == 0 || j == PointCount) {
            const int k = j == 0 ? i : i + 1, side = j == 0 ? 2 : 1;
            F(k, side) = z > 0 ? v / z : 0;
            d_.JointCapacityConcrete(k, side) = mat.vct;
            d_.JointCapacityStrut(k, side) = mat.vmax;
            if (strutFails(mat, v, z)) {
                if (plate_) {
                    d_.JointCheckAborted = 1;
                    d_.JointAbortMember = i;
                    d_.JointAbortMessage
                        = QStringLiteral(
                              "Tragfähigkeit der Betondruckstreben bei Verbundfuge überschritten(vRdj,max) in "
                              "Feld ")
                        + QString::number(i) + QStringLiteral(" überschritten! ");
                    return false;
                }
                // A beam only records the failure and still gets its steel line, whereas the plate
                // branch above has already left the function.
                d_.JointStrutCapacityExceeded = true;
            }
        }
        // At a support of kind 1 the design section lies dp beyond the face, and points nearer the
        // support take its shear. This replaces v, so it has to come before the load reductions,
        // which would otherwise be lost.
        if (m_.SupportKinds(i) == 1 && dp > 0) {
            const double a = aL + dp;
            if (x <= a)
                v = ved(firstAtOrAfter(i, 0, a), i + 2);
            // Applies between the support and the load. With dp = 0.5 the reach 2.5 * dp is 1.25
            // m, so a load at 0.5 m counts with 0.5 / 1.25 = 0.4 of its size.
            for (const PointLoad& p : loads)
                if (p.x <= 2.5 * dp + m_.SupportWidths(i) / 300 && x <= p.x)
                    v = reduceBy(v, p.x / (2.5 * dp), p);
            if (j == 0)
                D(i, 2) = z > 0 ? v / z : 0;
        }
        if (m_.SupportKinds(i + 1) == 1 && dp > 0) {
            double a = aR + dp;
            // The shear at L - a does not contain a load standing closer to the support. If there
            // is one, the section moves back to the face so that the load is not missed.
            for (const PointLoad& p : loads)
                if (p.x > L - a)
                    a = aR;
            if (x >= L - a)
                v = ved(firstAtOrAfter(i, 0, L - a), i + 2);
            for (const PointLoad& p : loads)
                if (p.x >= L - (2.5 * dp + m_.SupportWidths(i + 1) / 300) && x > p.x)
                    v = reduceBy(v, (L - p.x) / (2.5 * dp), p);
            if (j == PointCount)
                D(i + 1, 1) = z > 0 ? v / z : 0;
        }
        d_.JointSteelLine(i, j) = steel(mat, v, z);
    }
    // Zero stands for an end without a design value of its own, as at a support that is not of
    // kind 1, and the face flow takes its place. A value reduced all the way to zero is treated
    // the same way.
    if (D(i, 2) == 0)
        D(i, 2) = F(i, 2);
    if (D(i + 1, 1) == 0)
        D(i + 1, 1) = F(i + 1, 1);
    // Flows on both sides of a support that differ by less than 0.9 are made equal, the left side
    // prevailing: 120.0 and 120.5 both become 120.0. The left value comes from the span before, so
    // the spans have to run in ascending order.
    if (std::abs(D(i, 2) - D(i, 1)) < 0.9)
        D(i, 2) = D(i, 1);
    if (std::abs(F(i, 2) - F(i, 1)) < 0.9)
        F(i, 2) = F(i, 1);
    return true;
}

// Points run from the free end to the support for both cantilevers, so the support is at the last
// point. Results go to row n_ + side of JointSteelLine and to the outer side of the end support:
// side 1 of the first support or side 2 of the last.
bool JointRun::cantilever(int side)
{
    const double L = side == 1 ? m_.LeftCantileverLength : m_.RightCantileverLength;
    const double h = m_.CantileverSections(side == 1 ? 2 : 4);
    const int mem = n_ + side, k = side == 1 ? 1 : n_ + 1, sside = side == 1 ? 1 : 2;
    const double b = plate_ ? 100 : m_.JointWidth;
    const double dp = (h - m_.AxisDistanceD1) / 100, z = leverArm(h);
    const double w = m_.SupportWidths(k) / 200;
    const JointMaterial mat = material(b);
    std::vector<PointLoad> loads;
    // Only a row of this cantilever's own side (exactly 1 or 2) lowers its
    // shear; a row of another side lowers neither, which errs on the safe
    // side where its G is loaded on the right.
    for (int row = 1; row <= m_.CantileverLoadCount; ++row) {
        if (!m_.CantileverLoadTable.inRange(row, 10) || int(m_.CantileverLoadTable(row, 2)) != 1)
            continue;
        if (m_.CantileverLoadTable(row, 1) == side)
            loads.push_back({m_.CantileverLoadTable(row, 7), m_.CantileverLoadTable(row, 3),
                             m_.CantileverLoadTable(row, 4), m_.CantileverLoadTable(row, 10)});
    }
    const bool direct = m_.SupportKinds(k) == 1;
    for (int j = 0; j <= PointCount; ++j) {
        const double x = r_.CantileverPointX(j, side);
        double v = ved(j, side);
        // Here the support is always passed on its way in, so half the width is used on either
        // side and the shear found is that at the face.
        if (x >= L - w)
            v = ved(firstAtOrAfter(0, side, L - w), side);
        d_.JointCapacityConcrete(k, sside) = mat.vct;
        if (j == PointCount) {
            d_.JointShearFlowAtFace(k, sside) = z > 0 ? v / z : 0;
            d_.JointCapacityStrut(k, sside) = mat.vmax;
            if (strutFails(mat, v, z)) {
                if (plate_) {
                    d_.JointCheckAborted = 1;
                    d_.JointAbortMember = mem;
                    d_.JointAbortMessage = side == 1
                        ? QStringLiteral("Tragfähigkeit der Betondruckstreben in der Verbundfuge (vRdj,max) am "
                                         "linken Kragarm überschritten! ")
                        : QStringLiteral("Tragfähigkeit der Betondruckstreben in der Verbundfuge (vRdj,max) am "
                                         "rechten Kragarm überschritten! ");
                    return false;
                }
                d_.JointStrutCapacityExceeded = true;
            }
        }
        if (direct && dp > 0) {
            const double a = w + dp;
            if (x >= L - a)
                v = ved(firstAtOrAfter(0, side, L - a), side);
            for (const PointLoad& p : loads) {
                // Load positions count from the free end on the left cantilever but from the
                // support on the right one, hence the mirrored tests. For a right cantilever of 2
                // m, a load at p.x = 0.5 acts at x = 1.5. The reduction covers the points between
                // the load and the design section.
                const bool applies = side == 1 ? (L - p.x <= 2.5 * dp + w && x < L - a && x > p.x && p.x < L)
                                               : (p.x <= 2.5 * dp + w && x < L - a && x > L - p.x && p.x < L);
                if (applies)
                    v = reduceBy(v, side == 1 ? (L - p.x) / (2.5 * dp) : p.x / (2.5 * dp), p);
            }
            if (j == PointCount)
                d_.JointShearFlowDesign(k, sside) = z > 0 ? v / z : 0;
        }
        d_.JointSteelLine(mem, j) = steel(mat, v, z);
    }
    // Without a support of kind 1 nothing was moved or reduced, so the face flow is also the
    // design flow.
    if (!direct)
        d_.JointShearFlowDesign(k, sside) = d_.JointShearFlowAtFace(k, sside);
    return true;
}

// The section size is stored before each member is checked, so after a stop the results still hold
// the size of the member that failed.
bool JointRun::run()
{
    const double b = plate_ ? 100 : m_.JointWidth;
    for (int i = 1; i <= n_; ++i) {
        d_.SectionHeight = m_.SpanSections(i, 2);
        d_.SectionWidth = b;
        if (!span(i))
            return false;
    }
    // Needs the values of all spans, and comes before the cantilevers write their sides of the end
    // supports.
    takeLastSupportWhereClose(d_.JointShearFlowDesign, n_, 0.9);
    takeLastSupportWhereClose(d_.JointShearFlowAtFace, n_, 0.9);
    for (int side = 1; side <= 2; ++side)
        if ((side == 1 ? m_.LeftCantileverLength : m_.RightCantileverLength) > 0) {
            d_.SectionHeight = m_.CantileverSections(side == 1 ? 2 : 4);
            d_.SectionWidth = b;
            if (!cantilever(side))
                return false;
        }
    return true;
}

// Support values, clean-up and span maxima.
void finishJoint(const Model& m, const BeamResults& r, DesignResults& d)
{
    const int n = m.SpanCount;
    // Support values are taken from the line before amounts below 0.1 are set to zero, so changing
    // this order can change them.
    SupportValuesOfLine(m, d.JointSteelLine, d.JointSteelAtSupports);
    d.JointSteelRequired = false;
    for (int mem = 1; mem <= n + 2; ++mem) {
        if ((mem == n + 1 && m.LeftCantileverLength == 0) || (mem == n + 2 && m.RightCantileverLength == 0))
            continue;
        for (int j = 0; j <= PointCount; ++j) {
            double& v = d.JointSteelLine(mem, j);
            if (v < 0.1)
                v = 0;
            // MaxShearSteel is only raised here, never reset, so a larger value already in the
            // results survives.
            d.MaxShearSteel = std::max(d.MaxShearSteel, v);
            if (v > 0)
                d.JointSteelRequired = true;
        }
    }
    for (int i = 1; i <= n; ++i) {
        double v = 0, x = 0;
        // Equal values move the position on, so the last of several equal maxima is reported. A
        // span without joint steel gets its last point.
        for (int j = 0; j <= PointCount; ++j)
            if (d.JointSteelLine(i, j) >= v) {
                v = d.JointSteelLine(i, j);
                x = r.PointX(j, i);
            }
        d.JointSteelMaxPerSpan(i) = v;
        d.JointSteelMaxX(i) = x;
    }
}

// Both kinds of member share this path. When it returns before the situations are run, the cleared
// results stand; JointCheckApplies can still be true then, as for a T-beam without loads.
void designJoint(const Model& m, const BeamResults& r, const Envelopes& e, DesignResults& d, bool plate)
{
    clearJoint(m, d);
    const int n = m.SpanCount;
    if (n < 1 || !r.computed)
        return;
    if (plate) {
        d.JointCheckApplies = true;
        for (int i = 1; i <= n; ++i)
            d.SpanHasFlange(i) = -1;
        d.CantileverHasFlange(1) = m.LeftCantileverLength != 0 ? -1 : 0;
        d.CantileverHasFlange(2) = m.RightCantileverLength != 0 ? -1 : 0;
    } else {
        // A beam has a joint to check only where its two section widths differ. Cantilever widths
        // are compared between columns 1 and 5 on the left and 3 and 7 on the right.
        for (int i = 1; i <= n; ++i)
            if (m.SpanSections(i, 1) != m.SpanSections(i, 3)) {
                d.SpanHasFlange(i) = -1;
                d.JointCheckApplies = true;
            }
        for (int side = 1; side <= 2; ++side) {
            const double len = side == 1 ? m.LeftCantileverLength : m.RightCantileverLength;
            const int c = side == 1 ? 1 : 3;
            if (len != 0 && m.CantileverSections(c) != m.CantileverSections(c + 4)) {
                d.CantileverHasFlange(side) = -1;
                d.JointCheckApplies = true;
            }
        }
    }
    if (!d.JointCheckApplies)
        return;
    if (m.BeamLoadG == 0 && m.BeamLoadQ == 0 && m.LoadCount == 0 && m.CantileverLoadCount == 0 && !m.SelfWeightOn)
        return;
    // Each row holds JointMu, JointCj and JointNu for one roughness, and input outside 1 to 4 is
    // moved to the nearest row. In the first row JointCj and JointNu are zero, so both concrete
    // resistances are zero too. The values must be stored before the results are copied below.
    static const double surface[4][3] = {{0.5, 0, 0}, {0.6, 0.2, 0.2}, {0.7, 0.4, 0.5}, {0.9, 0.5, 0.7}};
    const int rough = std::clamp<int>(m.JointRoughness, 1, 4);
    d.JointMu = surface[rough - 1][0];
    d.JointCj = surface[rough - 1][1];
    d.JointNu = surface[rough - 1][2];
    // At least one situation is needed, because the results are replaced by those of the first run
    // at the end.
    const auto situations = designSituations(m, e, e.AccidentalShearGoverns);
    DesignResults first;
    for (std::size_t i = 0; i < situations.size(); ++i) {
        // A fresh copy per situation keeps the tests for zero in span() from seeing design flows
        // of the situation before.
        DesignResults one = d;
        const bool complete = JointRun(m, r, situations[i], one, plate).run();
        // A stopped run replaces everything gathered so far and skips finishJoint, so support
        // values and span maxima are not filled in.
        if (!complete) {
            d = std::move(one);
            return;
        }
        if (i == 0) {
            first = std::move(one);
            continue;
        }
        // The situation needing more joint steel governs each point and side.
        auto& a = first.JointSteelLine.raw();
        const auto& b = one.JointSteelLine.raw();
        for (std::size_t p = 0; p < a.size(); ++p)
            a[p] = std::max(a[p], b[p]);
        // The four values move together, so that a flow is always shown with the resistances of
        // its own situation. The excess over the concrete resistance decides, not the flow: 200
        // against 120 leaves 80 and outweighs 210 against 144, which leaves 66.
        for (int k = 1; k <= n + 1; ++k)
            for (int s = 1; s <= 2; ++s)
                if (one.JointShearFlowDesign(k, s) - one.JointCapacityConcrete(k, s)
                    > first.JointShearFlowDesign(k, s) - first.JointCapacityConcrete(k, s))
                    for (auto pr : {std::pair{&first.JointShearFlowAtFace, &one.JointShearFlowAtFace},
                                    {&first.JointShearFlowDesign, &one.JointShearFlowDesign},
                                    {&first.JointCapacityConcrete, &one.JointCapacityConcrete},
                                    {&first.JointCapacityStrut, &one.JointCapacityStrut}})
                        (*pr.first)(k, s) = (*pr.second)(k, s);
        first.JointStrutCapacityExceeded = first.JointStrutCapacityExceeded || one.JointStrutCapacityExceeded;
    }
    d = std::move(first);
    finishJoint(m, r, d);
}

} // namespace

void DesignJointShearBeam(const Model& m, const BeamResults& r, const Envelopes& e, DesignResults& d)
{
    designJoint(m, r, e, d, false);
}

void DesignJointShearPlate(const Model& m, const BeamResults& r, const Envelopes& e, DesignResults& d)
{
    designJoint(m, r, e, d, true);
}

// ---------------------------------------------------------------- flange shear

void DesignFlangeShear(const Model& m, const BeamResults& r, const Envelopes& e, DesignResults& d)
{
    const int n = m.SpanCount;
    // A count of zero or less is taken as one part, which keeps the part length from dividing by
    // zero.
    const int parts = std::max<int>(m.FlangeShearSectionCount, 1);
    d.SpanFlangeShearChecked.redim(Bounds{1, n});
    d.FlangeShearTable.redim(Bounds{1, n}, Bounds{1, parts}, Bounds{1, 10});
    if (n < 1 || !r.computed)
        return;
    static const double fckTable[9] = {12, 16, 20, 25, 30, 35, 40, 45, 50};
    const int c = m.ConcreteClass > 9 ? m.ConcreteClass - 9 : m.ConcreteClass;
    const double fck = c >= 1 && c <= 9 ? fckTable[c - 1] : 0;
    const bool lc = m.ConcreteClass > 9;
    const double eta = lc ? 0.4 + 0.6 * m.DryDensity / 2200 : 1;
    const auto situations = designSituations(m, e, e.AccidentalMomentGoverns);
    auto& T = d.FlangeShearTable;
    for (int i = 1; i <= n; ++i) {
        const double b0 = m.SpanSections(i, 1), h0 = m.SpanSections(i, 2), bpo = m.SpanSections(i, 3),
                     hf = m.SpanSections(i, 4) / 100;
        if (b0 == bpo)
            continue;
        d.SpanFlangeShearChecked(i) = -1;
        const double L = m.SpanData(i, 1), av = L / parts;
        for (int s = 1; s <= parts; ++s) {
            const double xa = av * (s - 1), xe = av * s;
            bool first = true;
            for (const DesignSituation& sit : situations) {
                const auto& line = *sit.momentLine;
                double mda = 0, mde = 0, ba = 0, be = 0;
                // Picks the envelope value of larger magnitude but keeps its sign, which the
                // compression test below depends on: -80 and 50 give -80.
                auto larger = [&](int k) {
                    const double lo = line(k, 1, i + 2), hi = line(k, 2, i + 2);
                    return std::abs(hi) > std::abs(lo) ? hi : lo;
                };
                auto width = [&](int k) { return m.EffectiveWidths.inRange(i, k) ? m.EffectiveWidths(i, k) : b0; };
                // Moments are not interpolated; the point at or before the section is used. A
                // section exactly on a point matches two intervals, and the later one wins, which
                // is the point itself.
                for (int k = 0; k < PointCount; ++k) {
                    if (r.PointX(k, i) <= xa && xa <= r.PointX(k + 1, i)) {
                        mda = larger(k);
                        ba = width(k);
                    }
                    if (r.PointX(k, i) <= xe && xe <= r.PointX(k + 1, i)) {
                        mde = larger(k);
                        be = width(k);
                    }
                }
                // No interval starts at the last point, so without this the span end would take
                // the values of the point before it.
                if (xe == r.PointX(PointCount, i)) {
                    mde = larger(PointCount);
                    be = width(PointCount);
                }
                double row[10] = {double(i), xa, xe, mda, mde, av, std::min(ba, be), 0, 0, NoFlangeCompression};
                // Only when both ends have negative moments is the part skipped; its last column
                // then keeps the NoFlangeCompression mark.
                if (!(mda < 0 && mde < 0)) {
                    const double dm = std::abs(mde - mda), beff = row[6] / 100, bav = (beff - b0 / 100) / 2;
                    const double z = 0.9 * (h0 - m.AxisDistanceD1) / 100;
                    const double gc = sit.accidental ? 1.3 : 1.5;
                    const double fcd = lc ? 0.8 * fck / gc : 0.85 * fck / gc;
                    const double nu = lc ? 0.75 * eta : 0.75;
                    const double fyd = sit.accidental ? 500 : 435;
                    // The change in flange force, times the share lying in one outstanding flange.
                    // For dm = 100 and z = 0.5 the force is 200 kN; with beff = 1.0 m and a web of
                    // 0.3 m, bav is 0.35 and 70 kN remain. Over a part of 1 m at fyd 435 the steel
                    // is 700 / 522 = 1.34 cm² per metre.
                    row[7] = z > 0 && beff > 0 ? dm / z * (bav / beff) : 0;
                    row[8] = 1000 * 0.492 * nu * fcd * hf * av;
                    row[9] = av > 0 ? 10 * row[7] / (1.2 * fyd * av) : 0;
                }
                // Keep the situation that needs more flange steel; a flange
                // in compression in one situation needs its steel.
                const double cur = T(i, s, 10);
                // The mark is a large number and would win a plain comparison against real steel,
                // so it is excluded on both sides. The first situation is always stored, since the
                // table holds no row of this part yet.
                const bool better = first || (cur == NoFlangeCompression && row[9] != NoFlangeCompression)
                    || (row[9] != NoFlangeCompression && row[9] > cur);
                if (better)
                    for (int col = 1; col <= 10; ++col)
                        T(i, s, col) = row[col - 1];
                first = false;
            }
        }
    }
}

} // namespace rcbeam
