#include "programs/rafterpurlin/analysis/load_cases.h"

#include <cmath>

namespace rafterpurlin {

namespace {

// Twenty points stand for a line load on part of a member.
constexpr int kSeriesPoints = 20;

// The building blocks of the wind layouts of one load case: line items on
// whole members, point series on parts of them, end zones, underwind,
// gable underwind and the uniform base value.
class WindWriter {
public:
    // The monopitch layouts take only a flag of -1 as an edge purlin; the
    // others any flag but 0.
    WindWriter(Model& m, int loadCase, bool edgeAtMinusOneOnly = false)
        : m_(m)
        , p_(m.in)
        , lc_(loadCase)
        , e_(m.in.InfluenceWidth)
        , count_(m.beam.MemberCount)
        , edgeAtMinusOneOnly_(edgeAtMinusOneOnly)
    {
        m.loads.clear(loadCase);
    }

    double W(int k) const { return m_.roofLoads.WindPressures.at(std::size_t(k)); }
    bool edge() const { return edgeAtMinusOneOnly_ ? p_.EdgePurlin == -1 : p_.EdgePurlin != 0; }

    void L(int i, double w) { L(i, w, e_); }
    void L(int i, double w, double b)
    {
        MemberLoadItem& it = m_.loads.append(lc_);
        it.MemberLoadType = 1;
        it.MemberLoadMember = i;
        it.MemberLoadDirection = 3;
        it.MemberLoadQnStart = b * w / 100;
        it.MemberLoadQnEnd = float(it.MemberLoadQnStart);
    }

    void S(int i, double a, double len, double d)
    {
        const double delta = len / (kSeriesPoints - 1);
        for (int j = 1; j <= kSeriesPoints; ++j) {
            MemberLoadItem& it = m_.loads.append(lc_);
            it.MemberLoadType = 2;
            it.MemberLoadMember = i;
            it.MemberLoadDirection = 3;
            it.MemberLoadX = a + (j - 1) * delta;
            double pn = e_ * delta * d / 100;
            if (j == 1 || j == kSeriesPoints)
                pn /= 2;
            it.MemberLoadPn = pn;
        }
    }

    double length(int i) const { return m_.beam.MemberLength(i); }

    // Where the member after the left cantilever starts: the length of the
    // members before it, from the left end of the purlin.
    double firstSpanStart() const { return p_.CantileverLeft > 0 ? length(1) : 0; }

    // The stretch of length c from the left end gets the excess d; the
    // member after the left cantilever is taken to start at `start`.
    void Z(double c, double d) { Z(c, d, p_.CantileverLeft); }
    void Z(double c, double d, double start)
    {
        const double CL = p_.CantileverLeft;
        if (c < CL) {
            S(1, 0, c, d);
            return;
        }
        if (CL > 0)
            L(1, d);
        double x = start;
        for (int i = CL > 0 ? 2 : 1; i <= count_; ++i) {
            const double len = length(i);
            if (x + len <= c)
                L(i, d);
            else if (x < c && c < x + len)
                S(i, 0, c - x, d);
            x += len;
        }
    }

    // The stretch of length c ending at the right end gets the excess d.
    void R(double c, double d)
    {
        const double CR = p_.CantileverRight;
        if (c < CR) {
            S(count_, CR - c, c, d);
            return;
        }
        if (CR > 0)
            L(count_, d);
        const double s = m_.TotalLength - c;
        double x = 0;
        for (int i = 1; i <= (CR > 0 ? count_ - 1 : count_); ++i) {
            const double len = length(i);
            if (x >= s)
                L(i, d);
            else if (x < s && s < x + len)
                S(i, s - x, x + len - s, d);
            x += len;
        }
    }

    // Underwind on every member; at the eaves over the extra overhang too.
    void U(bool on, double w)
    {
        if (!on)
            return;
        const float alpha = float(3.1415927 * p_.RoofPitch / 180);
        const double b = edge() ? e_ + 100 * double(p_.EavesOverhangExtra) / std::cos(alpha) : e_;
        for (int i = 1; i <= count_; ++i)
            L(i, w, b);
    }

    void G(double wl, double wr)
    {
        if (!p_.GableUnderwindOn)
            return;
        if (p_.CantileverLeft > 0)
            L(1, wl);
        if (p_.CantileverRight > 0)
            L(count_, wr);
    }

    void A(double w)
    {
        for (int i = 1; i <= count_; ++i)
            L(i, w);
    }

    // The base value w on every member, the end zones of length c at both
    // ends raised to `end`.
    void withEndZones(double w, double c, double end)
    {
        A(w);
        Z(c, end - w);
        R(c, end - w);
    }

    // Underwind u (when on) and the gables' underwind g at both gables.
    void underwind(bool on, double u, double g)
    {
        U(on, u);
        G(g, g);
    }

private:
    Model& m_;
    const Position& p_;
    int lc_;
    double e_;
    int count_;
    bool edgeAtMinusOneOnly_;
};

void emptyCase13(Model& m)
{
    m.loads.clear(13);
}

} // namespace

void BuildDuopitchWindItems(Model& m)
{
    const Position& p = m.in;
    const RoofLoadResults& r = m.roofLoads;
    const bool constant = p.ConstantWindOn != 0;
    const double cw = p.ConstantWindPressure;
    const double c4 = r.WindEndZoneLength, c10 = r.WindGableZoneLength90;
    const double c90 = r.WindGableZoneLength90 + r.WindZoneHLength90;

    {
        WindWriter w(m, 5);
        if (w.edge()) {
            w.underwind(p.UnderwindOn, w.W(3), w.W(23));
            if (constant) {
                w.A(cw);
            } else {
                w.withEndZones(w.W(8), c4, w.W(4));
            }
        } else {
            w.A(constant ? cw : w.W(1));
            w.underwind(p.UnderwindOn, w.W(3), w.W(23));
        }
    }
    for (int lc : {6, 7}) {
        WindWriter w(m, lc);
        const bool fromLeft = lc == 6;
        w.U(p.Underwind90On, w.W(20));
        if (fromLeft)
            w.G(w.W(20), w.W(22));
        else
            w.G(w.W(22), w.W(20));
        const double near = w.edge() ? w.W(6) : w.W(10);
        w.A(w.W(26));
        if (fromLeft) {
            w.Z(c90, w.W(12) - w.W(26));
            w.Z(c10, near - w.W(12));
        } else {
            w.R(c90, w.W(12) - w.W(26));
            w.R(c10, near - w.W(12));
        }
    }
    {
        WindWriter w(m, 8);
        if (w.edge()) {
            w.underwind(p.Underwind90On, w.W(20), w.W(23));
            if (constant) {
                w.A(cw);
            } else {
                w.withEndZones(w.W(9), c4, w.W(5));
            }
        } else {
            w.A(constant ? cw : w.W(2));
            w.underwind(p.Underwind90On, w.W(20), w.W(23));
        }
    }
    emptyCase13(m);
}

void BuildMonopitchWindItems(Model& m)
{
    const Position& p = m.in;
    const RoofLoadResults& r = m.roofLoads;
    const bool constant = p.ConstantWindOn != 0;
    const double cw = p.ConstantWindPressure;
    const bool high = p.HighEaves == 1;
    const double c4 = r.WindEndZoneLength, c10 = r.WindGableZoneLength90;
    const double c90 = r.WindGableZoneLength90 + r.WindZoneHLength90;

    {
        WindWriter w(m, 5, true);
        if (w.edge()) {
            w.underwind(p.UnderwindOn, w.W(3), w.W(23));
            if (constant) {
                w.A(cw);
            } else if (!high) {
                w.withEndZones(w.W(8), c4, w.W(4));
            } else {
                w.withEndZones(w.W(11), c4, w.W(7));
            }
        } else {
            w.A(constant ? cw : w.W(1));
            w.underwind(p.UnderwindOn, w.W(3), w.W(23));
        }
    }
    {
        WindWriter w(m, 6, true);
        const double f90 = high ? w.W(16) : w.W(17);
        if (w.edge()) {
            w.U(p.Underwind90On, w.W(20));
            w.G(w.W(20), w.W(22));
        } else {
            if (p.GableUnderwindOn && p.CantileverLeft > 0)
                w.L(1, w.W(20));
            w.U(p.Underwind90On, w.W(20));
            if (p.GableUnderwindOn && p.CantileverRight > 0)
                w.L(m.beam.MemberCount, w.W(22));
        }
        w.A(w.W(26));
        w.Z(c90, w.W(12) - w.W(26));
        w.Z(c10, (w.edge() ? f90 : w.W(10)) - w.W(12));
    }
    {
        WindWriter w(m, 7, true);
        const double f90 = high ? w.W(16) : w.W(17);
        w.U(p.Underwind90On, w.W(20));
        w.G(w.W(22), w.W(20));
        w.A(w.W(26));
        w.R(c90, w.W(12) - w.W(26));
        w.R(c10, (w.edge() ? f90 : w.W(10)) - w.W(12));
    }
    {
        WindWriter w(m, 8, true);
        if (w.edge()) {
            w.underwind(p.Underwind90On, w.W(20), w.W(23));
            if (constant) {
                w.A(cw);
            } else if (!high) {
                w.withEndZones(w.W(9), c4, w.W(5));
            } else {
                w.A(w.W(2));
            }
        } else {
            w.A(constant ? cw : w.W(2));
            w.underwind(p.Underwind90On, w.W(20), w.W(23));
        }
    }
    {
        WindWriter w(m, 13, true);
        if (w.edge()) {
            w.underwind(p.Underwind90On, w.W(24), w.W(25));
            if (constant) {
                w.A(cw);
            } else if (high) {
                w.withEndZones(w.W(11), c4, w.W(7));
            } else {
                w.A(w.W(13));
            }
        }
    }
}

void BuildFlatRoofWindItems(Model& m)
{
    const Position& p = m.in;
    const double E = m.roofLoads.WindEndZoneLength;
    const bool constant = p.ConstantWindOn != 0;
    for (int lc = 5; lc <= 8; ++lc) {
        WindWriter w(m, lc);
        const bool design = lc == 5;
        const bool underwind = design ? p.UnderwindOn : p.Underwind90On;
        const double wU = w.W(design ? 3 : 20), wG = w.W(design ? 8 : 9), wF = w.W(design ? 4 : 5);
        const double wH = w.W(design ? 1 : 2), wI = w.W(design ? 18 : 15);
        if (w.edge()) {
            w.underwind(underwind, wU, w.W(23));
            if (constant) {
                w.A(p.ConstantWindPressure);
                continue;
            }
            // The left corner is measured from the purlin's left end, also
            // when the left cantilever value lies below 0.
            w.A(wG);
            w.Z(E, wF - wG, w.firstSpanStart());
            w.R(E, wF - wG);
        } else {
            w.A(constant ? double(p.ConstantWindPressure) : p.FlatRoofArea == 1 ? wH : wI);
            w.underwind(underwind, wU, w.W(23));
        }
    }
    emptyCase13(m);
}

} // namespace rafterpurlin
