/*
 * Turns the model's load values and geometry into rows of member loads, sorted by load case. The
 * rafter members and the load values must be ready beforehand, because BuildLoadCases reads both.
 * It empties the load cases, appends dead, snow and point loads, and leaves wind to the builder of
 * the roof form. For cases 1, 2 and 9 it also notes the row number at which additional loads
 * begin.
 */
#include "programs/contrafter/analysis/load_cases.h"

#include "programs/contrafter/analysis/snow_drift.h"
#include "programs/contrafter/analysis/wind_load_cases.h"

#include <cmath>

namespace contrafter {

// Rounded to single precision; BuildLoadCases widens it again, so its cosine carries that
// rounding.
float roofPitchRadians(const Model& m)
{
    return float(m.in.RoofPitch * 3.1415927 / 180.0);
}

// A left cantilever takes member 1 and moves the spans up by one: span 2 is then member 3,
// otherwise member 2. The span number is not checked.
int spanMember(const Model& m, int span)
{
    return span + (m.in.CantileverLeft > 0 ? 1 : 0);
}

void appendLineRow(Model& m, int loadCase, int member, double q)
{
    MemberLoad row;
    row.member = member;
    row.type = 1;
    row.direction = 2;
    row.qzStart = row.qzEnd = q;
    m.loads.of(loadCase).push_back(row);
}

// x runs along the slope from the member's start, so plan distances must be divided by the cosine
// of the pitch first.
void appendPointRow(Model& m, int loadCase, int member, double x, double pz)
{
    MemberLoad row;
    row.member = member;
    row.type = 2;
    row.direction = 2;
    row.x = x;
    row.pz = pz;
    m.loads.of(loadCase).push_back(row);
}

namespace {

Int16 nextRow(const Model& m, int loadCase)
{
    return Int16(m.loads.LoadItemCount(loadCase) + 1);
}

// One row of value q on every member: left cantilever, spans, right cantilever.
void wholeRafter(Model& m, int loadCase, double q)
{
    const Position& p = m.in;
    if (p.CantileverLeft > 0)
        appendLineRow(m, loadCase, 1, q);
    for (int i = 1; i <= p.SpanCount; ++i)
        appendLineRow(m, loadCase, spanMember(m, i), q);
    if (p.CantileverRight > 0)
        appendLineRow(m, loadCase, m.rafter.MemberCount, q);
}

} // namespace

void BuildLoadCases(Model& m)
{
    const Position& p = m.in;
    const RafterModel& r = m.rafter;
    const LoadValues& v = m.loadValues;
    const double e = p.InfluenceWidth / 100.0;
    const double cosAlpha = std::cos(double(roofPitchRadians(m)));
    m.FirstAdditionalItem.fill(0);
    // Without this clearing, a second run would append its rows to those of the first.
    for (int lc = 1; lc <= kLoadCaseCount; ++lc) {
        m.loads.of(lc).clear();
        m.loads.NodeLoadCount.at(std::size_t(lc)) = 0;
    }

    // 1: roofing and construction everywhere, finishing on the spans.
    wholeRafter(m, 1, e * (double(v.RafterDeadLoads[1]) + double(v.RafterDeadLoads[2])));
    if (v.RafterDeadLoads[3] > 0)
        appendLineRow(m, 1, spanMember(m, 1), e * v.RafterDeadLoads[3]);
    if (p.SpanCount > 1 && v.RafterDeadLoads[4] > 0)
        for (int i = 2; i <= p.SpanCount; ++i)
            appendLineRow(m, 1, spanMember(m, i), e * v.RafterDeadLoads[4]);
    if (v.RafterDeadLoads[4] > 0 && p.CantileverRight > 0 && p.FinishOnRightCantilever)
        appendLineRow(m, 1, r.MemberCount, e * v.RafterDeadLoads[4]);
    // Must follow the last dead load row, as the number is the current row count plus one.
    m.FirstAdditionalItem[1] = nextRow(m, 1);

    // 2: snow on the whole rafter, the overhang at the eaves, the snow guard
    // and the drift.
    wholeRafter(m, 2, e * v.RafterSnowLoads[1]);
    if (p.SnowOverhangOn)
        appendPointRow(m, 2, 1, 0, e * v.SnowOverhangLoad);
    if (p.SnowGuardOn) {
        const double at = p.SnowGuardPosition;
        for (int i = 1; i <= r.MemberCount; ++i) {
            const double xs = r.NodeX(r.MemberTable(i, 1)), xe = r.NodeX(r.MemberTable(i, 2));
            // Both ends count, so a guard exactly on an inner node fits two members; the break
            // keeps the load on the first one only.
            if (xs <= at && xe >= at) {
                MemberLoad row;
                row.member = i;
                row.type = 2;
                row.direction = 4;
                row.x = (at - xs) / cosAlpha;
                row.pLocal = -double(v.SnowGuardLoad) * e;
                m.loads.of(2).push_back(row);
                break;
            }
        }
    }
    if (p.SnowDriftOn)
        BuildSnowDriftLoads(m);
    m.FirstAdditionalItem[2] = nextRow(m, 2);

    // 9: imposed loads come only from the additional loads.
    m.FirstAdditionalItem[9] = 1;

    // 10: the point load at mid-span of the longest span (the first of equals).
    m.PointLoadFieldCaseOn = false;
    if (p.PointLoadOn.isOn()) {
        m.PointLoadFieldCaseOn = true;
        int best = 0;
        double longest = 0;
        // The strict comparison from 0 skips spans without length; if none has any, best stays 0
        // and case 10 gets no row although its flag is set.
        for (int i = 1; i <= p.SpanCount; ++i)
            if (p.SpanLength.inRange(i) && p.SpanLength(i) > longest) {
                longest = p.SpanLength(i);
                best = i;
            }
        // The load is 1, and a longest span of 3 m at 35 degrees puts it at 1.5 / 0.819 = 1.83 m.
        if (best > 0)
            appendPointRow(m, 10, spanMember(m, best), longest / 2 / cosAlpha, 1);
    }

    // 11: the point load at the tip of the longer cantilever (the right one
    // of equals).
    m.PointLoadCantileverCaseOn = 0;
    if (p.PointLoadOn.isOn()) {
        m.PointLoadCantileverCaseOn = -1;
        if (p.CantileverLeft > 0 && p.CantileverLeft > p.CantileverRight) {
            // The left tip is the start of member 1, hence x = 0; the right tip is the far end of
            // the last member.
            appendPointRow(m, 11, 1, 0, 1);
        } else if (p.CantileverRight > 0) {
            appendPointRow(m, 11, r.MemberCount, p.CantileverRight / cosAlpha, 1);
        }
    }

    if (p.RoofForm == 1)
        BuildDuopitchWindLoadCases(m);
    else if (p.RoofForm == 2)
        BuildHippedWindLoadCases(m);
    else if (p.RoofForm == 3)
        BuildMonopitchWindLoadCases(m);
    // Runs in addition to the builder chosen by roof form, and after it.
    if (m.FlatRoof)
        BuildFlatRoofWindLoadCases(m);
}

} // namespace contrafter
