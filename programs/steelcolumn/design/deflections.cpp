#include "programs/steelcolumn/design/column_design.h"

#include <algorithm>
#include <cmath>

namespace steelcolumn {

using common::Bounds;

namespace {

// ⟨u⟩ⁿ: uⁿ for u > 0, else 0.
double bracket(double u, int n)
{
    return u > 0 ? std::pow(u, n) : 0.0;
}

struct SetLoad {
    int type = 0;
    double a = 0, c = 0, q1 = 0, q2 = 0;
};

int setNumber(const ColumnAnalysis& a, int s)
{
    return a.LoadSetOrder.inRange(s) && a.LoadSetOrder(s) > 0 ? a.LoadSetOrder(s) : s;
}

std::vector<SetLoad> loadsOf(const ColumnAnalysis& a, int s)
{
    std::vector<SetLoad> loads;
    const int set = setNumber(a, s);
    if (!a.SetLoadCount.inRange(set))
        return loads;
    const int count = std::min<int>(a.SetLoadCount(set), a.loadSlots);
    for (int j = 1; j <= count; ++j) {
        if (!a.SetLoadType.inRange(j, set) || a.SetLoadField(j, set) != 1)
            continue;
        loads.push_back({a.SetLoadType(j, set), a.SetLoadDistance(j, set), a.SetLoadLength(j, set),
                         a.SetLoadLowerValue(j, set), a.SetLoadUpperValue(j, set)});
    }
    return loads;
}

// The combinations left the moment lines of sets 1-4 and 5-8 exchanged;
// the own line of set s sits in its partner's slot.
double ownEndMoment(const ColumnAnalysis& a, int s, int point)
{
    const int slot = setNumber(a, s) <= 4 ? setNumber(a, s) + 4 : setNumber(a, s) - 4;
    return a.ForceLineM.inRange(point, 1, slot) ? a.ForceLineM(point, 1, slot) : 0.0;
}

double stiffness(const DesignInput& in, int s)
{
    return in.ElasticModulus * (s <= 4 ? in.SectionIz : in.SectionIy) * 1e-4; // kNm²
}

// E·I·w of the simply supported column (x from the foot) at point i.
double fieldValue(const ColumnAnalysis& a, int s, const std::vector<SetLoad>& loads, double h, int i)
{
    const double xi = double(i) / kLinePoints, zeta = 1 - xi, x = i * h / kLinePoints;
    const double m0 = ownEndMoment(a, s, 0), mh = ownEndMoment(a, s, kLinePoints);
    float sum = float(h * h / 6 * (m0 * (zeta - zeta * zeta * zeta) + mh * (xi - xi * xi * xi)));
    for (const SetLoad& l : loads) {
        double term = 0;
        switch (l.type) {
        case kSetPointLoad: {
            const double p = l.q1, A = p * (h - l.a) / h;
            const double C = (A * h * h * h / 6 - p * std::pow(h - l.a, 3) / 6) / h;
            term = -A * x * x * x / 6 + C * x + p * bracket(x - l.a, 3) / 6;
            break;
        }
        case kSetPointMoment: {
            if (!(l.a > 0 && l.a < h))
                break;
            const double m = l.q1, A = -m / h;
            const double C = (A * h * h * h / 6 + m * (h - l.a) * (h - l.a) / 2) / h;
            term = -A * x * x * x / 6 + C * x - m * bracket(x - l.a, 2) / 2;
            break;
        }
        case kSetUniformLoad:
        case kSetTrapezoidLoad: {
            const double z2 = zeta * zeta, x2 = xi * xi;
            term = std::pow(h, 4) / 360
                   * (l.q1 * zeta * (7 - 10 * z2 + 3 * z2 * z2) + l.q2 * xi * (7 - 10 * x2 + 3 * x2 * x2));
            break;
        }
        case kSetPartialTrapezoidLoad: {
            const double c = l.c;
            if (c <= 0)
                break;
            const double b = l.a + c, delta = l.q2 - l.q1, d = h - b;
            const double A = (c * l.q1 * (c / 2 + d) + c * delta / 2 * (c / 3 + d)) / h;
            const double C = (A * h * h * h / 6 - l.q1 * std::pow(h - l.a, 4) / 24
                              - delta * std::pow(h - l.a, 5) / (120 * c) + l.q2 * std::pow(d, 4) / 24
                              + delta * std::pow(d, 5) / (120 * c))
                             / h;
            term = -A * x * x * x / 6 + C * x + l.q1 * bracket(x - l.a, 4) / 24
                   + delta * bracket(x - l.a, 5) / (120 * c) - l.q2 * bracket(x - b, 4) / 24
                   - delta * bracket(x - b, 5) / (120 * c);
            break;
        }
        default: break;
        }
        sum += float(term);
    }
    return sum;
}

// E·I·w of the cantilever clamped at x = H (x from the free head).
double cantileverValue(const std::vector<SetLoad>& loads, double h, int i)
{
    const double x = i * h / kLinePoints;
    float sum = 0;
    for (const SetLoad& l : loads) {
        double part = 0, c1 = 0, c0 = 0;
        switch (l.type) {
        case kSetPointLoad: {
            const double p = l.q1, r = h - l.a;
            c1 = -p * r * r / 2;
            c0 = -p * r * r * r / 6 - h * c1;
            part = p * bracket(x - l.a, 3) / 6;
            break;
        }
        case kSetPointMoment: {
            const double m = l.q1, r = h - l.a;
            c1 = -m * r;
            c0 = -m * r * r / 2 - h * c1;
            part = m * bracket(x - l.a, 2) / 2;
            break;
        }
        case kSetUniformLoad:
        case kSetTrapezoidLoad: {
            // q₂ at the head, q₁ at the foot.
            const double q2 = l.q2, delta = l.q1 - l.q2, h3 = h * h * h, h4 = h3 * h;
            c1 = -q2 * h3 / 6 - delta * h3 / 24;
            c0 = -q2 * h4 / 24 - delta * h4 / 120 - h * c1;
            part = h != 0 ? q2 * std::pow(x, 4) / 24 + delta * std::pow(x, 5) / (120 * h) : 0;
            break;
        }
        case kSetPartialTrapezoidLoad: {
            const double c = l.c;
            if (c <= 0)
                break;
            const double q2 = l.q2, q1 = l.q1, delta = q1 - q2, b = l.a + c;
            const double ra = h - l.a, rb = h - b;
            c1 = -q2 * std::pow(ra, 3) / 6 - delta * std::pow(ra, 4) / (24 * c) + q1 * bracket(rb, 3) / 6
                 + delta * bracket(rb, 4) / (24 * c);
            c0 = -q2 * std::pow(ra, 4) / 24 - delta * std::pow(ra, 5) / (120 * c) + q1 * bracket(rb, 4) / 24
                 + delta * bracket(rb, 5) / (120 * c) - h * c1;
            part = q2 * bracket(x - l.a, 4) / 24 + delta * bracket(x - l.a, 5) / (120 * c)
                   - q1 * bracket(x - b, 4) / 24 - delta * bracket(x - b, 5) / (120 * c);
            break;
        }
        default: continue;
        }
        sum += float(part + c1 * x + c0);
    }
    return sum;
}

void clearLines(ColumnDesign& d)
{
    const Bounds points{0, kLinePoints};
    d.FieldDeflectionLines.redim(points, Bounds{1, kLoadSetSlots}, Bounds{1, 1});
    d.CantileverDeflectionLines.redim(points, Bounds{1, kLoadSetSlots});
    d.DeflectionEnvelope.redim(points, Bounds{1, 4});
    d.MaxDeflectionY = 0;
    d.MaxDeflectionZ = 0;
}

void fieldLines(ColumnDesign& d, const DesignInput& in, const ColumnAnalysis& a, int firstSet)
{
    const double h = in.ColumnHeight;
    if (!(h > 0))
        return;
    for (int s = firstSet; s < firstSet + 4; ++s) {
        const double ei = stiffness(in, s);
        if (ei == 0)
            continue;
        const std::vector<SetLoad> loads = loadsOf(a, s);
        for (int i = 1; i <= kLinePoints; ++i)
            d.FieldDeflectionLines(i, s, 1) = float(100 * fieldValue(a, s, loads, h, i) / ei);
    }
}

void cantileverLines(ColumnDesign& d, const DesignInput& in, const ColumnAnalysis& a, int firstSet)
{
    const double h = in.ColumnHeight;
    if (!(h > 0))
        return;
    for (int s = firstSet; s < firstSet + 4; ++s) {
        const double ei = stiffness(in, s);
        if (ei == 0)
            continue;
        const std::vector<SetLoad> loads = loadsOf(a, s);
        for (int i = 0; i <= kLinePoints; ++i)
            d.CantileverDeflectionLines(i, s) = float(100 * cantileverValue(loads, h, i) / ei);
    }
}

// Components 1/2 (fy, sets 1-4) or 3/4 (fz, sets 5-8): permanent part plus
// the negative or the positive variable parts, characteristic.
void envelope(ColumnDesign& d, const ColumnAnalysis& a, int firstSet, bool fromField)
{
    const int low = firstSet == 1 ? 1 : 3;
    float largest = 0;
    for (int i = 0; i <= kLinePoints; ++i) {
        float permanent = 0, negative = 0, positive = 0;
        for (int s = firstSet; s < firstSet + 4; ++s) {
            const float w = fromField ? d.FieldDeflectionLines(i, s, 1) : d.CantileverDeflectionLines(i, s);
            const int set = setNumber(a, s);
            const int category = a.LoadSetCategory.inRange(set) ? a.LoadSetCategory(set) : 2;
            if (category == 1)
                permanent += w;
            else if (w < 0)
                negative += w;
            else
                positive += w;
        }
        d.DeflectionEnvelope(i, low) = permanent + negative;
        d.DeflectionEnvelope(i, low + 1) = permanent + positive;
        largest = std::max({largest, std::fabs(d.DeflectionEnvelope(i, low)), std::fabs(d.DeflectionEnvelope(i, low + 1))});
    }
    (firstSet == 1 ? d.MaxDeflectionY : d.MaxDeflectionZ) = largest;
}

} // namespace

void ComputeDeflections(ColumnDesign& d, const DesignInput& in, const ColumnAnalysis& a)
{
    clearLines(d);
    bool field = false;
    if (in.SystemKind == 1 || in.SystemKind == 4) {
        field = true;
        fieldLines(d, in, a, 1);
        fieldLines(d, in, a, 5);
    } else if (in.SystemKind == 2) {
        cantileverLines(d, in, a, 1);
        cantileverLines(d, in, a, 5);
    } else {
        return;
    }
    envelope(d, a, 1, field);
    envelope(d, a, 5, field);
}

void ComputeProppedCantileverDeflections(ColumnDesign& d, const DesignInput& in, const ColumnAnalysis& a)
{
    clearLines(d);
    if (in.HeadRestraint == 2) {
        fieldLines(d, in, a, 1);
        cantileverLines(d, in, a, 5);
    } else if (in.HeadRestraint == 3) {
        cantileverLines(d, in, a, 1);
        fieldLines(d, in, a, 5);
    } else {
        return;
    }
    const bool heldInY = in.HeadRestraint == 2;
    envelope(d, a, 1, heldInY);
    envelope(d, a, 5, !heldInY);
}

} // namespace steelcolumn
