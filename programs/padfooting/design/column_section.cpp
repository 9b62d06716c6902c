/*
 * Finds the mechanical reinforcement ratio a rectangular section with two equal steel layers needs
 * for a normal force and a moment. For a given edge distance ratio it integrates stresses over a
 * fixed series of strain states and stores the resulting force pairs for 21 steel levels. The
 * search then follows a ray from the origin through the design point and interpolates between the
 * two levels whose curves enclose it. Tables are built on first use and kept. Tension is positive
 * throughout, compression negative.
 */
#include "programs/padfooting/design/column_section.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <map>
#include <mutex>

namespace padfooting {

namespace {

// The degree conversions share this value, so the angles stay comparable; a finer value in only
// one of them would shift that angle against the rest.
constexpr double Pi = 3.1415;
// Stresses in kN/cm2, strains as plain ratios.
constexpr double Fyd = 50 / 1.15, Ftd = 52.5 / 1.15, Es = 20000;
constexpr double EpsYd = 0.0025 / 1.15, EpsSu = 0.025;
constexpr int Levels = 21, States = 80;
const double Right = std::atan(1.0) * 2 * 180 / Pi; // atan at infinity, in these degrees

// Both indices start at 1; row and column 0 stay unused.
struct InteractionTable {
    std::array<std::array<double, States + 1>, Levels + 1> mu{}, nu{};
};

// Strain states (top edge, far layer) in per mille for d1/h = r.
std::array<std::array<double, 2>, States + 1> strainStates(double r)
{
    // The states run from pure tension to uniform compression, and the search relies on this
    // order. The steel strain first stays at 25 while the top edge goes to -3.5, then the top
    // stays and the far layer falls.
    std::array<std::array<double, 2>, States + 1> s{};
    const double d = 100 * (1 - r);
    s[1] = {25, 25};
    s[2] = {12.5, 25};
    s[3] = {0, 25};
    for (int k = 4; k <= 12; ++k)
        s[k] = {-0.35 * (k - 3), 25};
    s[13] = {-3.5, 25};
    for (int k = 14; k <= 50; ++k)
        s[k] = {-3.5, 25 - 0.6006868421052631 * (k - 13)};
    s[51] = {-3.5, 2.1739};
    for (int k = 52; k <= 60; ++k)
        s[k] = {-3.5, 2.1739 - 0.21739 * (k - 51)};
    s[61] = {-3.5, 0};
    for (int k = 62; k <= 64; ++k)
        s[k] = {-3.5, -3.5 * r / 4 * (k - 61)};
    s[65] = {-3.5, -3.5 * r};
    const double e = -Fyd * 1000 / Es;
    // Depth, in percent of the height, at which state 65 has the strain e: about 37.9. The
    // following states turn about this point, so the top strain eases from -3.5 to -2.1739 while
    // the far layer reaches the same value.
    const double yp = (-3.5 - e) / -3.5 * 100;
    const double step = (3.5 * r - 2.1739) / 15;
    for (int k = 66; k <= 79; ++k) {
        const double epsD = -3.5 * r + step * (k - 65);
        s[k] = {e + (e - epsD) * yp / (d - yp), epsD};
    }
    s[80] = {-2.1739, -2.1739};
    return s;
}

// The table depends on d1/h only; fc cancels, so it is built with fc 10 N/mm2.
InteractionTable buildTable(double r)
{
    InteractionTable t;
    const double fc = 10; // N/mm2, i.e. 1 kN/cm2
    const double d = 100 * (1 - r);
    const auto states = strainStates(r);
    const double y1 = -0.5 + r, y2 = 0.5 - r;
    for (int L = 1; L <= Levels; ++L) {
        const double omega = 0.1 * (L - 1);
        // Steel area of one layer in a 100 x 100 cm section. Level 2 has omega 0.1, which gives
        // about 11.5 cm2.
        const double asLayer = omega * (fc / 10) / Fyd * 10000 / 2;
        for (int k = 1; k <= States; ++k) {
            const double top = states[k][0], far = states[k][1];
            // Strains come in per mille and d in percent of the height, hence the 10. The strain
            // at y is then eps0 + kappa * y, with y from -0.5 at the top to 0.5.
            const double kappa = (far - top) / (10 * d);
            const double eps0 = top / 1000 + 0.5 * kappa;
            double N = 0, M = 0;
            for (double y : {y1, y2}) {
                const double F = asLayer * SteelStressBilinear(eps0 + kappa * y, EpsYd, EpsSu, Fyd, Ftd);
                N += F;
                M += y * F;
            }
            for (int j = 1; j <= 100; ++j) {
                // Centre of one of 100 strips, from -0.495 to 0.495; each strip has 100 cm2.
                const double y = (-50.5 + j) / 100;
                const double F = 0.01 * ConcreteStressParabolaRectangle(eps0 + kappa * y, -0.002, fc / 10, 2) * 10000;
                N += F;
                M += y * F;
            }
            t.nu[L][k] = N / (10000 * fc / 10);
            t.mu[L][k] = M * 100 / (10000 * 100 * fc / 10);
        }
    }
    return t;
}

const InteractionTable& tableFor(double r)
{
    static std::mutex mutex;
    static std::map<double, InteractionTable> cache;
    // Held while a table is built, so threads do not build the same one twice. The returned
    // reference stays valid after unlocking because map entries do not move and none is erased.
    std::lock_guard<std::mutex> lock(mutex);
    auto it = cache.find(r);
    if (it == cache.end())
        it = cache.emplace(r, buildTable(r)).first;
    return it->second;
}

double angleOf(double mu, double nu)
{
    // A point on the normal-force axis takes the limit of atan in the same
    // degrees as the design point; a flat 90 would lie inside the angle of a
    // strongly compressed design point and end the search on the wrong level.
    if (mu < 1e-7)
        return nu > 0 ? Right : (nu < 0 ? -Right : 0.0);
    return std::atan(nu / mu) * 180 / Pi;
}

} // namespace

double ConcreteStressParabolaRectangle(double eps, double epsC2, double fc, double n)
{
    if (eps < epsC2)
        return -fc;
    // Meets the constant part at epsC2 without a step. Half of that strain gives 0.75 fc for n =
    // 2.
    if (eps <= 0)
        return -fc * (1 - std::pow(1 - eps / epsC2, n));
    return 0;
}

double SteelStressBilinear(double eps, double epsYd, double epsSu, double fyd, double ftd)
{
    if (std::abs(eps) < epsYd)
        return eps * fyd / epsYd;
    const double sign = eps < 0 ? -1 : 1;
    // Rises from fyd at the yield strain to ftd at epsSu. There is no cut-off beyond it; the
    // strain states stay within 25 per mille.
    return sign * (fyd + (ftd - fyd) / (epsSu - epsYd) * (std::abs(eps) - epsYd));
}

double RequiredMechanicalRatio(double N, double M, double fc, double b, double h, double ds)
{
    if (N == 0 && M == 0)
        return 0;
    if (!(b > 0) || !(h > 0) || !(fc > 0))
        return 0;
    const InteractionTable& t = tableFor(ds / h);
    // N in kN, M in kNm, lengths in cm and fc in N/mm2 give the dimensionless values of the table.
    const double nuEd = N / (b * h * fc / 10);
    double muEd = 100 * M / (b * h * h * fc / 10);
    // Keeps the division below finite under a pure normal force.
    if (muEd < 0.0001)
        muEd = 0.0001;
    const double alphaEd = std::atan(nuEd / muEd) * 180 / Pi;
    double tValue = 10000000, tAbove = 10000000;
    double muP = t.mu[Levels][States], nuP = t.nu[Levels][States];
    double muC = muP, nuC = nuP;
    // Goes from the most steel to none, and within a level from compression to tension, so the
    // first angle beyond the design point marks the crossed segment.
    for (int L = Levels; L >= 1; --L) {
        tAbove = tValue;
        for (int k = States; k >= 1; --k) {
            muP = muC;
            nuP = nuC;
            muC = t.mu[L][k];
            nuC = t.nu[L][k];
            if (angleOf(muC, nuC) > alphaEd) {
                const double den = nuEd * (muP - muC) - muEd * (nuP - nuC);
                // The factor by which the design point may be scaled until it meets the curve:
                // above 1 the level is strong enough, below 1 too weak.
                if (den != 0)
                    tValue = ((muP - muC) * nuP - (nuP - nuC) * muP) / den;
                break;
            }
        }
        // Even omega 2.0 does not suffice; 100 lies far outside the table and marks this.
        if (tValue < 1 && L == Levels)
            return 100;
        // The first level that is too weak, interpolated towards the one above. At L = 5 with
        // factors 0.9 here and 1.1 above the result is 0.4 + 0.1 * 0.1 / 0.2 = 0.45.
        if (tValue <= 1)
            return float(0.1 * (L - 1) + 0.1 * (1 - tValue) / (tAbove - tValue));
    }
    // The section holds even without steel.
    return 0;
}

} // namespace padfooting
