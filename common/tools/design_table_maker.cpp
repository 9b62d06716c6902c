#include "common/tools/design_table_maker.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace common::tablemaker {

namespace {

// Concrete: parabola to 2 per mille, rectangle to 3.5 per mille.
constexpr double ParabolaEnd = 2.0;
constexpr double UltimateConcrete = 3.5;
// B 500: fyd = 500/1.15 at eps_yd, rising to 525/1.15 at 25 per mille.
constexpr double SteelModulus = 200000.0;
constexpr double Fyd = 500.0 / 1.15;
constexpr double Ftd = 525.0 / 1.15;
constexpr double UltimateSteel = 25.0;
constexpr double YieldStrain = Fyd / SteelModulus * 1000.0;

constexpr double ClassFck[9] = {12, 16, 20, 25, 30, 35, 40, 45, 50};

std::string fixed(double v, int decimals)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    if (r.ec != std::errc())
        throw std::runtime_error("number does not fit");
    return std::string(buf, r.ptr);
}

void row(std::string& out, const std::vector<std::string>& items)
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i)
            out += ',';
        out += items[i];
    }
    out += "\r\n";
}

std::string header(std::size_t rows) { return std::to_string(rows) + "\r\n"; }

// The section at the limit x/d, where the compression steel starts.
struct Limit {
    Section s = sectionAt(LimitXi);
    double tensionStress = steelStress(s.steel);
};

double compressionSteelStress(double d2Ratio)
{
    return steelStress(UltimateConcrete * (LimitXi - d2Ratio) / LimitXi);
}

// Coefficients with compression steel; r = Mlim / M.
double ks1With(const Limit& l, double r, double d2Ratio)
{
    return 1000.0 / l.tensionStress * (r / l.s.zeta + (1.0 - r) / (1.0 - d2Ratio));
}

double ks2With(double r, double d2Ratio)
{
    return 1000.0 / compressionSteelStress(d2Ratio) * (1.0 - r) / (1.0 - d2Ratio);
}

} // namespace

double steelStress(double eps)
{
    eps = std::min(std::abs(eps), UltimateSteel);
    if (eps <= YieldStrain)
        return SteelModulus * eps / 1000.0;
    return Fyd + (eps - YieldStrain) * (Ftd - Fyd) / (UltimateSteel - YieldStrain);
}

double blockFactor(double e)
{
    if (e <= ParabolaEnd)
        return e / 2.0 - e * e / 12.0;
    return 1.0 - 2.0 / (3.0 * e);
}

double blockCentroid(double e)
{
    if (e <= ParabolaEnd)
        return (8.0 - e) / (4.0 * (6.0 - e));
    return (e * (3.0 * e - 4.0) + 2.0) / (2.0 * e * (3.0 * e - 2.0));
}

Section sectionAt(double xi)
{
    Section s;
    s.xi = xi;
    // Below this x/d the steel governs at 25 per mille.
    const double balanced = UltimateConcrete / (UltimateConcrete + UltimateSteel);
    if (xi <= balanced) {
        s.steel = UltimateSteel;
        s.concrete = UltimateSteel * xi / (1.0 - xi);
    } else {
        s.concrete = UltimateConcrete;
        s.steel = UltimateConcrete * (1.0 - xi) / xi;
    }
    s.zeta = 1.0 - blockCentroid(s.concrete) * xi;
    s.mu = blockFactor(s.concrete) * xi * s.zeta;
    s.ks = 1000.0 / (s.zeta * steelStress(s.steel));
    return s;
}

double designStrength(int concreteClass) { return 0.85 * ClassFck[concreteClass - 1] / 1.5; }

double kdFor(double mu, int concreteClass) { return std::sqrt(10.0 / (mu * designStrength(concreteClass))); }

std::string kdTableText()
{
    // 34 rows: 0.013, then 0.02 to 0.22 by 0.01, 0.24 to 0.44 by 0.02, and the limit.
    std::vector<double> xis{0.013};
    for (int i = 2; i <= 22; ++i)
        xis.push_back(i / 100.0);
    for (int i = 24; i <= 44; i += 2)
        xis.push_back(i / 100.0);
    xis.push_back(LimitXi);

    std::string out = header(xis.size());
    for (double xi : xis) {
        const Section s = sectionAt(xi);
        std::vector<std::string> items;
        for (int c = 1; c <= 9; ++c)
            items.push_back(fixed(kdFor(s.mu, c), 3));
        items.push_back(fixed(s.ks, 3));
        items.push_back(fixed(xi, 3));
        items.push_back(fixed(s.zeta, 3));
        row(out, items);
    }
    return out;
}

std::string kdTable2Text()
{
    // Rows by ks2 from 0 (M = Mlim) to 1.50 in steps of 0.05, for d2/d = 0.07.
    const Limit l;
    const int steps = 30;
    std::string out = header(steps + 1);
    for (int i = 0; i <= steps; ++i) {
        const double ks2 = 1.5 * i / steps;
        const double r = 1.0 - ks2 * compressionSteelStress(BaseD2Ratio) * (1.0 - BaseD2Ratio) / 1000.0;
        const double mu = l.s.mu / r;
        std::vector<std::string> items;
        for (int c = 1; c <= 9; ++c)
            items.push_back(fixed(kdFor(mu, c), 3));
        items.push_back(fixed(ks1With(l, r, BaseD2Ratio), 3));
        items.push_back(fixed(ks2With(r, BaseD2Ratio), 3));
        row(out, items);
    }
    return out;
}

std::string rhoTableText()
{
    // Heads: ks1 2.60 to 2.82 by 0.02. Rows: (h - d)/h for d2/d = 0.07 to 0.25 by 0.01,
    // taking d2 = h - d.
    const Limit l;
    std::vector<double> heads;
    for (int i = 0; i < 12; ++i)
        heads.push_back(2.60 + 0.02 * i);

    std::string out = header(1 + 19);
    std::vector<std::string> first{fixed(0, 3)};
    for (double h : heads)
        first.push_back(fixed(h, 2));
    first.push_back(fixed(0, 3));
    row(out, first);

    const double base = 1.0 / (1.0 - BaseD2Ratio);
    for (int i = 7; i <= 25; ++i) {
        const double delta = i / 100.0;
        std::vector<std::string> items{fixed(delta / (1.0 + delta), 5)};
        for (double h : heads) {
            // Mlim / M of the head at d2/d = 0.07; a head above the limit has no compression steel.
            const double r = std::min(1.0, (h * l.tensionStress / 1000.0 - base) / (1.0 / l.s.zeta - base));
            items.push_back(fixed(ks1With(l, r, delta) / ks1With(l, r, BaseD2Ratio), 3));
        }
        const double rho2 = (1.0 - BaseD2Ratio) * compressionSteelStress(BaseD2Ratio) /
                            ((1.0 - delta) * compressionSteelStress(delta));
        items.push_back(fixed(rho2, 3));
        row(out, items);
    }
    return out;
}

} // namespace common::tablemaker
