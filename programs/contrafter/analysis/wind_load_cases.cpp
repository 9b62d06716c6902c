/*
 * Turns the wind pressures of the roof areas into member load rows for load cases 3 to 8 and 12 to
 * 14. The public functions pick pressures and extents by roof form and describe each case as a
 * WindCase; Builder then empties the rows of that case and writes the new ones. Loads are
 * superposed: the base lies on the whole rafter and a zone adds only its difference to what lies
 * beneath. Empty cases go through build as well, so no rows of an earlier roof form remain.
 */
#include "programs/contrafter/analysis/wind_load_cases.h"

#include "programs/contrafter/analysis/load_cases.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace contrafter {

namespace {

// Only the flat-roof builder loops over this list; buildPitched names the same nine cases one by
// one, so a change to the set concerns both.
constexpr int kWindCases[] = {3, 4, 5, 6, 7, 8, 12, 13, 14};

// Which members carry the gable pressure on top of the base: Every includes the left cantilever,
// SpansAndRight leaves it out.
enum class Gable { None, SpansAndRight, Every };

struct Zone {
    // A difference, not the pressure itself: over a base of -0.4 an area with -1.0 needs dw =
    // -0.6.
    double dw = 0;
    // Plan metres from the left end of the rafter, the left cantilever included.
    double to = 0;
    // Without it the zone adds nothing to the right cantilever, however far it extends.
    bool reachesUpper = false;
};

// One wind load case: base pressure over the rafter, eaves underwind, zones
// carrying the difference to the pressure beneath, upper underwind.
struct WindCase {
    // A default WindCase stays empty and yields no rows; filled() clears the flag.
    bool empty = true;
    double base = 0;
    Gable gable = Gable::None;
    double gableValue = 0;
    bool eaves = false;
    double eavesValue = 0;
    std::vector<Zone> zones;
    double upper = 0;
};

class Builder {
public:
    explicit Builder(Model& m)
        : m_(m)
        , p_(m.in)
        , k_(m.in.InfluenceWidth / 100.0)
        , c_(std::cos(double(roofPitchRadians(m))))
    {
    }

    double W(int n) const { return m_.loadValues.windLoad(n); }

    void build(int lc, const WindCase& w)
    {
        // A reference to the list that line() and strip() append to, so its size further down
        // counts the rows they wrote.
        auto& rows = m_.loads.of(lc);
        rows.clear();
        m_.loads.NodeLoadCount.at(std::size_t(lc)) = 0;
        if (!w.empty) {
            const int last = m_.rafter.MemberCount;
            auto withGable = [&](int member, bool gets) {
                line(lc, member, w.base);
                if (gets && w.gable != Gable::None)
                    line(lc, member, w.gableValue);
            };
            if (p_.CantileverLeft > 0)
                withGable(1, w.gable == Gable::Every);
            for (int i = 1; i <= p_.SpanCount; ++i)
                withGable(spanMember(m_, i), true);
            if (p_.CantileverRight > 0)
                withGable(last, true);
            if (w.eaves && p_.CantileverLeft > 0)
                line(lc, 1, w.eavesValue);
            for (const Zone& z : w.zones)
                zone(lc, z);
            if (p_.UpperCantileverUnderwind && p_.CantileverRight > 0)
                line(lc, last, w.upper);
        }
        // Counted from 1: after five wind rows it is 6, for an empty case 1. It has to be set
        // after the last wind row.
        m_.FirstAdditionalItem.at(std::size_t(lc)) = Int16(rows.size() + 1);
    }

private:
    void line(int lc, int member, double w)
    {
        MemberLoad row;
        row.member = member;
        row.type = 1;
        row.direction = 3;
        row.qnStart = w * k_;
        row.qnEnd = float(w * k_);
        m_.loads.of(lc).push_back(row);
    }

    // w over the first h plan metres of the member as twenty point forces.
    void strip(int lc, int member, double w, double h)
    {
        // 20 points leave 19 gaps over the sloping length h / cos. The two end points carry half a
        // step, so the sum is 18 + 2 * 0.5 = 19 steps, the same total as a line load w over that
        // length. With h = 1.9 and no pitch, step is 0.1 and the inner forces are 0.1 * w * k_.
        const double step = h / c_ / 19;
        for (int j = 1; j <= 20; ++j) {
            MemberLoad row;
            row.member = member;
            row.type = 2;
            row.direction = 3;
            row.x = (j - 1) * step;
            row.pLocal = w * step * k_ * (j == 1 || j == 20 ? 0.5 : 1.0);
            m_.loads.of(lc).push_back(row);
        }
    }

    // Walks up the rafter: a member wholly covered gets a line load, the one in which the zone
    // ends gets a strip. With a left cantilever of 0.8, spans of 3 and 4 and z.to = 2, the
    // cantilever is fully loaded, span 1 gets a strip of 1.2 and span 2 nothing.
    void zone(int lc, const Zone& z)
    {
        // The spans start at 0 when no left cantilever is built.
        const double left = std::max(0.0, p_.CantileverLeft);
        if (z.to < left) {
            strip(lc, 1, z.dw, z.to);
            return;
        }
        if (left > 0)
            line(lc, 1, z.dw);
        double start = left;
        for (int i = 1; i <= p_.SpanCount; ++i) {
            const double end = start + p_.SpanLength(i);
            if (z.to >= end)
                line(lc, spanMember(m_, i), z.dw);
            else if (z.to > start)
                strip(lc, spanMember(m_, i), z.dw, z.to - start);
            start = end;
        }
        const double tl = m_.TotalLength, upperStart = tl - p_.CantileverRight;
        if (z.reachesUpper && p_.CantileverRight > 0 && upperStart < z.to && z.to < tl)
            strip(lc, m_.rafter.MemberCount, z.dw, z.to - upperStart);
    }

    Model& m_;
    const Position& p_;
    double k_, c_;
};

// Leaves gable at None; a case with gable pressure sets gable and gableValue afterwards.
WindCase filled(double base, bool eaves, double eavesValue, std::vector<Zone> zones, double upper)
{
    WindCase w;
    w.empty = false;
    w.base = base;
    w.eaves = eaves;
    w.eavesValue = eavesValue;
    w.zones = std::move(zones);
    w.upper = upper;
    return w;
}

enum class Form { Duopitch, Hipped, Monopitch };

void buildPitched(Model& m, Form form)
{
    const Position& p = m.in;
    const LoadValues& v = m.loadValues;
    Builder b(m);
    auto W = [&](int n) { return b.W(n); };
    const double fg = v.WindEdgeAreaEnd, f90 = v.WindGableAreaEnd, g90 = v.WindGableAreaStartHigh;
    const double hLen = v.WindMiddleAreaLength, iLen = v.WindInnerAreaLength;
    const bool uw = p.UnderwindOn.isOn(), uw90 = p.Underwind90On.isOn();

    // A constant wind pressure replaces base and zones in cases 3 and 12 only; the other cases
    // keep their area pressures.
    WindCase c3 = p.ConstantWindOn ? filled(p.ConstantWindPressure, uw, W(3), {}, W(27))
                                   : filled(W(1), uw, W(3), {{W(7) - W(1), fg, false}}, W(27));
    WindCase c12 = p.ConstantWindOn ? filled(p.ConstantWindPressure, uw, W(25), {}, W(27))
                                    : filled(W(2), uw, W(25), {{W(8) - W(2), fg, false}}, W(27));
    WindCase c4 = filled(form == Form::Hipped ? W(18) : W(11), uw90, -W(25), {}, W(25));
    WindCase c5, c6, c7, c14;
    if (form == Form::Duopitch) {
        c6 = filled(W(9), uw90, -W(25), {{W(5) - W(9), f90, false}}, W(25));
        c6.gable = p.GableUnderwindOn ? Gable::SpansAndRight : Gable::None;
        c6.gableValue = W(25);
    }
    if (form == Form::Monopitch) {
        c5 = filled(W(10), uw, W(27), {{W(12) - W(10), hLen, false}}, W(25));
        // The zones are nested: up to f90 the sum is W(19) + (W(9) - W(19)) + (W(20) - W(9)) =
        // W(20), from there to f90 + g90 it is W(9), beyond that W(19).
        c6 = filled(W(19), uw90, -W(25), {{W(9) - W(19), f90 + g90, true}, {W(20) - W(9), f90, true}}, W(25));
        c6.gable = p.GableUnderwindOn ? Gable::Every : Gable::None;
        c6.gableValue = W(25);
    } else {
        const int base7 = form == Form::Hipped ? 26 : 15, base14 = form == Form::Hipped ? 17 : 16;
        c7 = filled(W(base7), uw, W(27), {{W(13) - W(base7), iLen, true}}, W(25));
        c14 = filled(W(base14), uw, W(27), {{W(14) - W(base14), iLen, true}}, W(25));
    }
    // Cases not filled for the form are still built: 5 is filled for the monopitch only, 6 not for
    // the hipped roof, 7 and 14 not for the monopitch.
    const WindCase none;
    b.build(3, c3);
    b.build(4, c4);
    b.build(5, c5);
    b.build(6, c6);
    b.build(7, c7);
    b.build(8, none);
    b.build(12, c12);
    b.build(13, none);
    b.build(14, c14);
}

} // namespace

void BuildDuopitchWindLoadCases(Model& m)
{
    buildPitched(m, Form::Duopitch);
}

void BuildHippedWindLoadCases(Model& m)
{
    buildPitched(m, Form::Hipped);
}

void BuildMonopitchWindLoadCases(Model& m)
{
    buildPitched(m, Form::Monopitch);
}

void BuildFlatRoofWindLoadCases(Model& m)
{
    const Position& p = m.in;
    const LoadValues& v = m.loadValues;
    Builder b(m);
    auto W = [&](int n) { return b.W(n); };
    const double fg = v.WindEdgeAreaEnd, h = v.WindMiddleAreaLength;
    const bool uw = p.UnderwindOn.isOn();
    // Area I as the base, area H up to the end of e/2, the edge strip.
    auto design = [&](int base, int eaves, int areaH, int edge) {
        if (p.ConstantWindOn)
            return filled(p.ConstantWindPressure, uw, W(eaves), {}, W(27));
        // With fg = 1 and h = 4 the edge pressure holds up to 1 m, areaH from 1 to 5 m and the
        // base from there on.
        return filled(W(base), uw, W(eaves), {{W(areaH) - W(base), fg + h, true}, {W(edge) - W(areaH), fg, true}},
                      W(27));
    };
    WindCase c6
        = filled(W(24), p.Underwind90On.isOn(), -W(25), {{W(2) - W(24), fg + h, true}, {W(4) - W(2), fg, true}}, W(25));
    c6.gable = p.GableUnderwindOn ? Gable::Every : Gable::None;
    c6.gableValue = W(25);
    const WindCase none;
    for (int lc : kWindCases) {
        switch (lc) {
        case 3: b.build(lc, design(21, 3, 1, 7)); break;
        case 6: b.build(lc, c6); break;
        case 8: b.build(lc, design(23, 3, 1, 7)); break;
        case 12: b.build(lc, design(22, 25, 2, 8)); break;
        case 13: b.build(lc, design(24, 25, 2, 8)); break;
        default: b.build(lc, none);
        }
    }
}

} // namespace contrafter
