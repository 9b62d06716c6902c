#include "programs/rafterpurlin/print/chapters.h"

#include "platform/ui/canvas.h"

#include <cmath>

namespace rafterpurlin {

namespace {

enum class Family { Moment, Shear, Deflection };

// One graphic of a family: the z or the y direction.
struct Envelope {
    Family family;
    QString title;
    // (point 0..100, member, row 1 min / 2 max).
    std::function<double(int j, int member, int row)> value;
    double largest = 0;
    // Moments: the extremes per member and where they lie.
    std::function<double(int member, int row)> extreme;
    std::function<double(int member, int row)> extremeAt;
    // Shear forces: the four end values per member.
    std::function<double(int member, int k)> endValue;
};

double sgn(double v) { return v > 0 ? 1.0 : v < 0 ? -1.0 : 0.0; }

template <class A>
double at3(const A& a, int i, int j, int k)
{
    return a.inRange(i, j, k) ? double(a(i, j, k)) : 0.0;
}

template <class A>
double at2(const A& a, int i, int j)
{
    return a.inRange(i, j) ? double(a(i, j)) : 0.0;
}

template <class A>
double at1(const A& a, int i)
{
    return a.inRange(i) ? double(a(i)) : 0.0;
}

// A block begun below 205 mm starts on the current page.
constexpr double kEnvelopeThreshold = 205;

void printEnvelope(PurlinPrintout& p, const Envelope& e)
{
    platform::PagedCanvas& c = p.c;
    const Model& m = p.m;
    const Position& in = m.in;
    const BeamModel& b = m.beam;
    p.beginChapter(kEnvelopeThreshold, QString());
    const double t = p.BlockY;
    step([&] {
        const double L = totalLength(in);
        // A purlin of no length (a negative cantilever as long as the spans)
        // draws every point at x 20.
        const double sx = L != 0 ? 160 / L : 0;
        auto x = [&](double xi) { return 20 + sx * xi; };
        const double y0 = t + 41;
        const double H = e.family == Family::Deflection ? 15 : 25;
        const double dir = e.family == Family::Shear ? -1 : 1;
        const double r = e.largest != 0 ? H / std::abs(e.largest) : 0;
        auto y = [&](double v) { return y0 + dir * r * v; };

        c.setDrawStyle(platform::vbSolid);
        c.setDrawWidth(4);
        c.Line(20, y0, x(L), y0, 0x000000);
        std::vector<double> supports = {in.CantileverLeft};
        double xi = in.CantileverLeft;
        for (int i = 1; i < in.SpanCount && in.SpanLength.inRange(i); ++i) {
            xi += in.SpanLength(i);
            supports.push_back(xi);
        }
        supports.push_back(L - in.CantileverRight);
        for (double s : supports)
            c.Line(x(s), y0 - 1, x(s), y0 + 1, 0x000000);
        c.setDrawWidth(1);

        std::vector<double> start(std::size_t(std::max(b.MemberCount, 0)) + 2, 0.0);
        for (int k = 1; k <= b.MemberCount; ++k)
            start[std::size_t(k + 1)] = start[std::size_t(k)] + at1(b.MemberLength, k);
        auto px = [&](int k, int j) { return x(start[std::size_t(k)] + j * at1(b.MemberLength, k) / 100); };

        const int rows = e.family == Family::Deflection ? 1 : 2;
        for (int row = 1; row <= rows; ++row) {
            const int width = e.family == Family::Deflection || row == 2 ? 1 : 2;
            c.setDrawWidth(width);
            bool first = true;
            double lx = 0, ly = 0;
            for (int k = 1; k <= b.MemberCount; ++k) {
                for (int j = 0; j <= 100; ++j) {
                    const double nx = px(k, j), ny = y(e.value(j, k, row));
                    if (first && e.family == Family::Shear)
                        c.Line(20, y0, 20, ny, 0x000000);
                    if (!first)
                        c.Line(lx, ly, nx, ny, 0x000000);
                    first = false;
                    lx = nx;
                    ly = ny;
                }
                if (e.family != Family::Deflection)
                    for (int j = 10; j <= 100; j += 10)
                        c.Line(px(k, j), y0, px(k, j), y(e.value(j, k, row)), 0x000000);
            }
            if (e.family == Family::Shear && !first)
                c.Line(x(L), ly, x(L), y0, 0x000000);
            if (e.family == Family::Moment) {
                c.setDrawWidth(1);
                c.setDrawStyle(platform::vbDot);
                for (int k = 1; k <= b.MemberCount; ++k) {
                    const double mx = x(start[std::size_t(k)] + e.extremeAt(k, row));
                    c.Line(mx, y0, mx, y(e.extreme(k, row)), 0x000000);
                }
                c.setDrawStyle(platform::vbSolid);
            }
        }
        c.setDrawWidth(1);
        c.setDrawStyle(platform::vbSolid);
        c.setFillStyle(platform::vbFSSolid);
        c.setFillColor(0xFFFFFF);
        for (int i = 1; i <= in.HingeCount && in.HingePosition.inRange(i); ++i)
            c.Circle(x(in.HingePosition(i)), y0, 0.5, 0x000000);
        c.setFillStyle(platform::vbFSTransparent);

        if (p.st.GraphicValuesOn == 1) {
            setFont(c, 8);
            for (int k = 1; k <= b.MemberCount; ++k) {
                const double xs = x(start[std::size_t(k)]);
                const double xe = x(start[std::size_t(k + 1)]);
                switch (e.family) {
                case Family::Moment: {
                    const double lo = e.extreme(k, 1), hi = e.extreme(k, 2);
                    printAt(c, x(start[std::size_t(k)] + e.extremeAt(k, 1)) + 1, y(lo) + 3 * sgn(lo), F(lo, "0.00"));
                    printAt(c, x(start[std::size_t(k)] + e.extremeAt(k, 2)) + 1, y(hi) + sgn(hi), F(hi, "0.00"));
                    break;
                }
                case Family::Shear:
                    for (int q = 1; q <= 4; ++q) {
                        const double v = e.endValue(k, q);
                        const double off = q % 2 == 1 ? sgn(v) : 3 * sgn(v);
                        printAt(c, (q <= 2 ? xs : xe) + 1, y(v) - off, F(v, "0.00"));
                    }
                    break;
                case Family::Deflection: {
                    const double v = e.extreme(k, 1);
                    printAt(c, x(start[std::size_t(k)] + e.extremeAt(k, 1)) + 5, y(v) + 1, F(v, "0.00"));
                    break;
                }
                }
            }
        }
    });
    step([&] {
        setFont(c, e.family == Family::Deflection ? 12 : 10);
        printAt(c, 20, t, e.title);
        setFont(c, 10);
    });
    p.PrintY = t + 80;
    p.BlockY = p.PrintY;
}

void printFamily(PurlinPrintout& p, const Envelope& z, const Envelope& y)
{
    printEnvelope(p, z);
    if (p.m.in.HeldInY == 0)
        printEnvelope(p, y);
    if (p.PrintY >= 240)
        p.finishPage();
}

} // namespace

void MomentEnvelopes(PurlinPrintout& p)
{
    const CombinationResults& c = p.m.comb;
    auto make = [&c](bool z) {
        const auto& env = z ? c.EnvelopeMy : c.EnvelopeMz;
        Envelope e{Family::Moment, z ? QStringLiteral("max.My,d - Grenzlinie [kNm]") : QStringLiteral("max.Mz,d - Grenzlinie [kNm]"),
                   [&env](int j, int k, int row) { return at3(env, j, k, row); },
                   z ? c.EnvelopeMaxMy : c.EnvelopeMaxMz,
                   {},
                   {},
                   {}};
        e.extreme = [&c, z](int k, int row) {
            return row == 1 ? at1(z ? c.MemberMinMy : c.MemberMinMz, k) : at1(z ? c.MemberMaxMy : c.MemberMaxMz, k);
        };
        e.extremeAt = [&c, z](int k, int row) {
            return row == 1 ? at1(z ? c.MemberMinMyAt : c.MemberMinMzAt, k)
                            : at1(z ? c.MemberMaxMyAt : c.MemberMaxMzAt, k);
        };
        return e;
    };
    printFamily(p, make(true), make(false));
}

void ShearEnvelopes(PurlinPrintout& p)
{
    const CombinationResults& c = p.m.comb;
    auto make = [&c](bool z) {
        const auto& env = z ? c.EnvelopeVz : c.EnvelopeVy;
        const auto& ends = z ? c.MemberEndVz : c.MemberEndVy;
        Envelope e{Family::Shear, z ? QStringLiteral("max.Vz,d - Grenzlinie [kN]") : QStringLiteral("max.Vy,d - Grenzlinie [kN]"),
                   [&env](int j, int k, int row) { return at3(env, j, k, row); },
                   double(z ? c.EnvelopeMaxVz : c.EnvelopeMaxVy),
                   {},
                   {},
                   [&ends](int k, int q) { return at2(ends, k, q); }};
        return e;
    };
    printFamily(p, make(true), make(false));
}

void DeflectionEnvelopes(PurlinPrintout& p)
{
    const DeflectionResults& d = p.m.deflection;
    auto make = [&d](bool z) {
        const auto& line = z ? d.FinDeflLineZ : d.FinDeflLineY;
        Envelope e{Family::Deflection, z ? QStringLiteral("wz,fin - Grenzlinie [cm]") : QStringLiteral("wy,fin - Grenzlinie [cm]"),
                   [&line](int j, int k, int) { return at3(line, j, k, 1); },
                   z ? d.FinDeflMaxAbsZ : d.FinDeflMaxAbsY,
                   {},
                   {},
                   {}};
        e.extreme = [&d, z](int k, int) { return at1(z ? d.FinDeflExtremeZ : d.FinDeflExtremeY, k); };
        e.extremeAt = [&d, z](int k, int) { return at1(z ? d.FinDeflExtremeZAt : d.FinDeflExtremeYAt, k); };
        return e;
    };
    printFamily(p, make(true), make(false));
}

} // namespace rafterpurlin
