/*
 * Finds how high the loads stack on each member and turns the highest stacks into drawing scales.
 * FindLoadDrawingScales enters the beam-wide loads, lets addMember add the table rows of each
 * member, and takes the maxima over all members. The two scale functions then divide the height
 * left after the gaps by the largest sum, so that all members share one scale per load type.
 */
#include "programs/timberbeam/graphics/load_drawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace timberbeam {

namespace {

// Zero differs from either sign, so the ends 0 and 5 reach the branch for differing signs in
// addMember, where their sum 5 is also the larger magnitude.
int sgn(double v) { return (v > 0) - (v < 0); }

// One row of a load table. Its values are tested as entered, and its
// factor multiplies their magnitudes with its own sign: a negative factor
// lowers a stack, a factor 0 counts a level of height 0.
struct Row {
    int kind = 0;
    double gl = 0, ql = 0, gr = 0, qr = 0, x = 0, len = 0, f = 1;
};

// Collects the rows of one member in table order. For the cantilever table, member is the side, 1
// or 2. The comparison is made on the stored number, so 1.5 matches no member.
std::vector<Row> rowsOf(const Array<double, 2>& t, int count, int member)
{
    std::vector<Row> out;
    for (int i = 1; i <= count; ++i) {
        if (!t.inRange(i, 10) || t(i, 1) != member)
            continue;
        Row r;
        r.kind = drawnLoadKind(t(i, 2));
        r.gl = t(i, 3);
        r.ql = t(i, 4);
        r.gr = t(i, 5);
        r.qr = t(i, 6);
        r.f = t(i, 10);
        r.x = t(i, 7);
        r.len = t(i, 8);
        out.push_back(r);
    }
    return out;
}

// Equal starts overlap whatever the lengths, but touching ends do not: 1 to 3 and 3 to 5 are
// separate. Painter::baseOf applies the same test and the two must stay alike.
bool overlaps(const Row& a, const Row& b)
{
    return b.x == a.x || (a.x < b.x && b.x < a.x + a.len) || (b.x < a.x && a.x < b.x + b.len);
}

// Adds to what the caller has already entered for the strips. Call it once per member, because the
// last two lines add the partial stack to the totals.
void addMember(Array<double, 2>& t, int member, const std::vector<Row>& rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        switch (r.kind) {
        case 2:
        case 7:
            for (double v : {r.gl, r.ql})
                if (v != 0) {
                    t(member, 1) += 1;
                    t(member, 2) += r.f * std::abs(v);
                }
            break;
        case 4:
        case 9:
            for (auto [l, e] : {std::pair{r.gl, r.gr}, std::pair{r.ql, r.qr}}) {
                // Ends of one sign need the larger magnitude, ends of different sign the sum: 3
                // and -2 add one level of height 5. A pair of zeros adds nothing.
                if (sgn(l) == sgn(e)) {
                    if (std::abs(l) >= std::abs(e) && l != 0) {
                        t(member, 1) += 1;
                        t(member, 2) += r.f * std::abs(l);
                    } else if (std::abs(l) < std::abs(e) && e != 0) {
                        t(member, 1) += 1;
                        t(member, 2) += r.f * std::abs(e);
                    }
                } else {
                    t(member, 1) += 1;
                    t(member, 2) += r.f * (std::abs(l) + std::abs(e));
                }
            }
            break;
        case 5:
        case 10: {
            double c = 0, p = 0;
            for (auto [l, e] : {std::pair{r.gl, r.gr}, std::pair{r.ql, r.qr}}) {
                if (std::abs(l) >= std::abs(e) && l != 0) {
                    c += 1;
                    p += r.f * std::abs(l);
                } else if (std::abs(l) < std::abs(e) && e != 0) {
                    c += 1;
                    p += r.f * std::abs(e);
                }
            }
            // Every other partial load overlapping this row is added, before or after it in the
            // table. They need not overlap each other: a load from 0 to 6 counts both one from 1
            // to 2 and one from 4 to 5.
            for (std::size_t j = 0; j < rows.size(); ++j) {
                const Row& o = rows[j];
                if (j == i || (o.kind != 5 && o.kind != 10) || !overlaps(r, o))
                    continue;
                for (auto [l, e] : {std::pair{o.gl, o.gr}, std::pair{o.ql, o.qr}}) {
                    if (l != 0 || e != 0)
                        c += 1;
                    p += o.f * (std::abs(l) > std::abs(e) ? std::abs(l) : std::abs(e));
                }
            }
            // Only the largest stack is kept, together with its own level count. A sum of 0 or
            // less never replaces the initial 0.
            if (p > t(member, 6)) {
                t(member, 6) = p;
                t(member, 5) = c;
            }
            break;
        }
        case 1:
        case 6: {
            double c = 0, p = 0;
            for (std::size_t j = 0; j < rows.size(); ++j) {
                const Row& o = rows[j];
                // The row itself is always included; others join only as point loads at exactly
                // the same x.
                if (j != i && ((o.kind != 1 && o.kind != 6) || o.x != r.x))
                    continue;
                for (double v : {o.gl, o.ql})
                    if (v != 0) {
                        c += 1;
                        p += o.f * std::abs(v);
                    }
            }
            if (p > t(member, 4)) {
                t(member, 4) = p;
                t(member, 3) = c;
            }
            break;
        }
        // Moments and kind 0 add no height.
        default: break;
        }
    }
    t(member, 1) += t(member, 5);
    t(member, 2) += t(member, 6);
}

} // namespace

int drawnLoadKind(double kind)
{
    // The range is tested before the conversion to int, which would be undefined for huge values
    // or for no number.
    return kind >= 1 && kind <= 10 && kind == std::floor(kind) ? int(kind) : 0;
}

LoadDrawingScales FindLoadDrawingScales(const Model& m)
{
    LoadDrawingScales s;
    s.LoadStackTable.redim(Bounds{1, 50}, Bounds{1, 6});
    Array<double, 2>& t = s.LoadStackTable;
    // The table has 50 rows and two are needed for the cantilevers, which leaves 48 for spans.
    const int n = std::clamp<int>(m.SpanCount, 0, 48);
    std::vector<int> members;
    for (int j = 1; j <= n; ++j)
        members.push_back(j);
    if (m.LeftCantileverLength > 0)
        members.push_back(n + 1);
    if (m.RightCantileverLength > 0)
        members.push_back(n + 2);

    // Permanent strips enter as one level and variable ones as another: Gz = 1, Gy = 2 and Qz = 3
    // give 2 levels with a sum of 6.
    const double g = std::abs(m.BeamLoadGz) + std::abs(m.BeamLoadGy);
    const double q = std::abs(m.BeamLoadQz) + std::abs(m.BeamLoadQy) + std::abs(m.BeamLoadSz)
                     + std::abs(m.BeamLoadSy) + std::abs(m.BeamLoadWz) + std::abs(m.BeamLoadWy)
                     + std::abs(m.BeamLoadQsz) + std::abs(m.BeamLoadQsy);
    for (int k : members) {
        if (g != 0) {
            t(k, 1) = 1;
            t(k, 2) = g;
        }
        if (q != 0) {
            t(k, 1) += 1;
            t(k, 2) += q;
        }
        if (k <= n)
            addMember(t, k, rowsOf(m.LoadTable, m.LoadCount, k));
        else
            addMember(t, k,
                      m.CantileverLoadCount > 0 ? rowsOf(m.CantileverLoadTable, m.CantileverLoadCount, k - n)
                                                : std::vector<Row>{});
    }
    // Sum and level count are maximised separately and may come from different members.
    for (int k : members) {
        s.MaxBeamLoadSum = std::max(s.MaxBeamLoadSum, t(k, 2));
        s.MaxTableLoadSum = std::max(s.MaxTableLoadSum, t(k, 4));
        s.MaxBeamLoadLevels = std::max(s.MaxBeamLoadLevels, t(k, 1));
        s.MaxTableLoadLevels = std::max(s.MaxTableLoadLevels, t(k, 3));
    }
    return s;
}

namespace {

// Height left for the loads after a gap of 50 per level and 50 more. One level gets 750 - 100 =
// 650, three get 1950 - 200 = 1750. From 38 levels on nothing is left and the scale becomes 0,
// never negative.
double room(double levels)
{
    const double h = (levels != 1 ? 1950.0 : 750.0) - 50 * levels - 50;
    return h > 0 ? h : 0.0;
}

} // namespace

double lineLoadScale(const LoadDrawingScales& s)
{
    // Two levels with a sum of 6 give 1800 / 6 = 300 units. Without loads the scale is 1, which
    // avoids dividing by zero.
    return s.MaxBeamLoadSum == 0 ? 1.0 : room(s.MaxBeamLoadLevels) / s.MaxBeamLoadSum;
}

double pointLoadScale(const LoadDrawingScales& s)
{
    return s.MaxTableLoadSum == 0 ? 1.0 : double(float(room(s.MaxTableLoadLevels) / s.MaxTableLoadSum));
}

} // namespace timberbeam
