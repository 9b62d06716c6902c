/*
 * Converts the drift length and ordinates into member loads and appends them to load case 2. A
 * drift that is linear over a whole member becomes one line load, and a member in which the wedge
 * begins or ends gets twenty point loads over the loaded stretch. The rafter geometry and the
 * drift values must be computed beforehand. Rows are appended and none removed, so a second run
 * without a fresh load table would add the drift twice.
 */
#include "programs/contrafter/analysis/snow_drift.h"

#include "programs/contrafter/analysis/load_cases.h"

#include <cmath>

namespace contrafter {

void appendTwentyPoints(Model& m, int loadCase, int member, double x1, double a, double b,
                        const std::function<double(double)>& ordinate, Int16 direction)
{
    const double cosAlpha = std::cos(double(roofPitchRadians(m)));
    // Twenty points enclose 19 gaps, and the outer two carry half a gap each. A constant 2 over
    // 3.8 has a step of 0.2 and gives 18 · 0.4 + 2 · 0.2 = 7.6, the full load.
    const double step = (b - a) / 19;
    for (int j = 1; j <= 20; ++j) {
        const double at = a + (j - 1) * step;
        double value = step * ordinate(at);
        if (j == 1 || j == 20)
            value /= 2;
        MemberLoad row;
        row.member = member;
        row.type = 2;
        row.direction = direction;
        // Plan distance from the member's start, turned into the distance along the inclined
        // member that point rows use.
        row.x = (at - x1) / cosAlpha;
        if (direction == 3)
            row.pLocal = value;
        else if (direction == 1)
            row.px = value;
        else
            row.pz = value;
        m.loads.of(loadCase).push_back(row);
    }
}

namespace {

struct Span {
    int member;
    double x1, x2;
};

std::vector<Span> members(const Model& m)
{
    std::vector<Span> out;
    const RafterModel& r = m.rafter;
    for (int i = 1; i <= r.MemberCount; ++i)
        out.push_back({i, r.NodeX(r.MemberTable(i, 1)), r.NodeX(r.MemberTable(i, 2))});
    return out;
}

// The row is linear between the two end values, so the ordinate must have no kink inside the
// member. The influence width is applied here, and callers pass the ordinate without it.
void fullMember(Model& m, const Span& s, double e, const std::function<double(double)>& ordinate)
{
    MemberLoad row;
    row.member = s.member;
    row.type = 1;
    row.direction = 2;
    row.qzStart = e * ordinate(s.x1);
    row.qzEnd = e * ordinate(s.x2);
    m.loads.of(2).push_back(row);
}

} // namespace

void BuildSnowDriftLoads(Model& m)
{
    const Position& p = m.in;
    const LoadValues& v = m.loadValues;
    const double e = p.InfluenceWidth / 100.0;
    const double tl = m.TotalLength;
    const double ls = v.DriftLength;
    const auto spans = members(m);
    // Gives the point loads the influence width that fullMember applies by itself. The function is
    // captured by value, so the result does not depend on the argument's lifetime.
    auto scaled = [e](const std::function<double(double)>& f) { return [e, f](double x) { return e * f(x); }; };

    auto triangle = [&](double peak) {
        // Highest at the eaves and 0 at the upper end of the rafter.
        const auto ord = [=](double x) { return tl != 0 ? peak * (tl - x) / tl : 0.0; };
        for (const Span& s : spans)
            fullMember(m, s, e, ord);
    };

    if (p.StepType == 1) {
        const double peak = p.HigherRoofPitchedToAnnex == 1 ? v.DriftS2 : v.DriftS3;
        const double end = p.HigherRoofPitchedToAnnex == 1 ? v.DriftS4 : double(v.DriftS5);
        if (ls > tl) {
            const auto ord = [=](double x) { return tl != 0 ? end + (peak - end) * x / tl : 0.0; };
            for (const Span& s : spans)
                fullMember(m, s, e, ord);
        } else {
            // The wedge ends at the top of the rafter. A length of 5 on a rafter of 8 starts at 3,
            // so a member from 2 to 5 is loaded from 3 on, and members ending at or before 3 get
            // no row.
            const double xs = tl - ls;
            const auto ord = [=](double x) { return x >= xs && ls != 0 ? peak * (x - xs) / ls : 0.0; };
            for (const Span& s : spans) {
                if (xs <= s.x1)
                    fullMember(m, s, e, ord);
                else if (xs < s.x2)
                    appendTwentyPoints(m, 2, s.member, s.x1, xs, s.x2, scaled(ord));
            }
        }
    } else if (p.StepType == 2) {
        triangle(v.DriftS2);
        if (p.TroughFormation != 1) {
            const double peak = v.DriftS3;
            if (v.DriftLongerThanRafter == -1) {
                const double end = v.DriftS4;
                const auto ord = [=](double x) { return tl != 0 ? end + (peak - end) * (tl - x) / tl : 0.0; };
                for (const Span& s : spans)
                    fullMember(m, s, e, ord);
            } else {
                // Here the wedge lies at the eaves, with its peak at x = 0, and runs out at ls.
                // Members starting at or beyond ls get no row.
                const auto ord = [=](double x) { return x <= ls && ls != 0 ? peak * (ls - x) / ls : 0.0; };
                for (const Span& s : spans) {
                    if (s.x2 <= ls)
                        fullMember(m, s, e, ord);
                    else if (s.x1 < ls)
                        appendTwentyPoints(m, 2, s.member, s.x1, s.x1, ls, scaled(ord));
                }
            }
        }
    } else {
        triangle(v.DriftS2);
    }
}

} // namespace contrafter
