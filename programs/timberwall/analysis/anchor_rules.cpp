/*
 * Tension design values for tie-down anchors, found by table lookup and small closed formulas.
 * anchorCapacity sorts the type into a group with anchorGroup, then takes the smaller of a
 * nail-based value and a cap, both divided by GammaM. anchorResistanceTotal scales such a capacity
 * by the number of anchors. The functions share no mutable state, so they can be called in any
 * order.
 */
#include "programs/timberwall/analysis/anchor_rules.h"

#include <algorithm>

namespace timberwall {

namespace {

constexpr double GammaM = 1.3;

// Rk per nail [kN] for groups A, C, D and for the HTT ties, and the HTT
// cap, by nail size.
double rk(int s)
{
    switch (s) {
    case 1: return 1.83;
    case 2: return 2.22;
    case 3: return 2.36;
    default: return 2.5;
    }
}

double rkHtt(int s)
{
    switch (s) {
    case 1: return 1.84;
    case 2: return 2.22;
    default: return 2.36;
    }
}

double rmaxHtt(int s)
{
    switch (s) {
    case 1: return 18.52;
    case 2: return 24.7;
    default: return 30.87;
    }
}

// Rmax of the rule-A anchors [kN].
double rmaxA(int type)
{
    switch (type) {
    case 1: return 17.0;
    case 2:
    case 3:
    case 4: return 25.5;
    case 5: return 31.9;
    case 8: return 19.2;
    default: return 12.8; // 9, 10
    }
}

} // namespace

float anchorKmod(int loadDurationClass)
{
    switch (loadDurationClass) {
    case 1: return 0.6f;
    case 2: return 0.7f;
    case 3: return 0.8f;
    case 4: return 0.9f;
    case 5: return 1.1f;
    // An unknown class thus brings anchorCapacity down to zero through the kmod factor.
    default: return 0.0f;
    }
}

AnchorGroup anchorGroup(int t)
{
    if (t >= 1 && t <= 5)
        return AnchorGroup::A;
    if (t == 6 || t == 7)
        return AnchorGroup::B;
    if (t >= 8 && t <= 10)
        return AnchorGroup::C;
    if (t == 11 || t == 12)
        return AnchorGroup::D;
    if (t == 13)
        return AnchorGroup::E;
    return AnchorGroup::None;
}

int anchorMaxNailCount(int t)
{
    // Entry 0 is a filler so that the type indexes the table directly: type 3 reads 53.
    static const int counts[] = {0, 25, 30, 53, 53, 60, 18, 18, 40, 11, 11};
    return t >= 1 && t <= 10 ? counts[t] : 0;
}

double anchorCapacity(int type, int s, int n, bool partlyNailed, int loadDurationClass)
{
    const double kmod = anchorKmod(loadDurationClass);
    switch (anchorGroup(type)) {
    case AnchorGroup::A:
    // Here kmod reduces only the nail side, not the cap. Type 1 with 25 nails of size 1 in class
    // 3: 0.8 * 25 * 1.83 / 1.3 = 28.15, capped at 17.0 / 1.3 = 13.08.
    case AnchorGroup::C: return std::min(kmod * n * rk(s) / GammaM, rmaxA(type) / GammaM);
    // Unlike the other groups, kmod reduces the cap as well. With three nails or fewer the nail
    // term turns negative and is returned as such.
    case AnchorGroup::B: return std::min(kmod * (n - 3.5) * rkHtt(s) / GammaM, kmod * rmaxHtt(s) / GammaM);
    // The nail count n is ignored: the partlyNailed flag alone picks 8 or 16 nails.
    case AnchorGroup::D: return std::min(kmod * (partlyNailed ? 8 : 16) * rk(s) / GammaM, 12.8 / GammaM);
    default: return 0;
    }
}

} // namespace timberwall

namespace timberwall {

double anchorBoltFactor(int anchorType)
{
    static constexpr double factors[12] = {1.19, 1.31, 1.22, 1.78, 1.47, 1.0, 1.0, 1.4, 1.55, 1.28, 1.55, 1.28};
    return anchorType >= 1 && anchorType <= 12 ? factors[anchorType - 1] : 1.0;
}

double anchorResistanceTotal(int anchorCount, double anchorCapacity)
{
    // For example, -2 and -5 multiply to 10, which is cut to 0, while -2 and 5 stay at -10.
    const double total = double(anchorCount) * anchorCapacity;
    // A negative count or capacity holds nothing; two of them must not
    // multiply into a positive resistance.
    if (anchorCount < 0 || anchorCapacity < 0)
        return std::min(total, 0.0);
    return total;
}

} // namespace timberwall
