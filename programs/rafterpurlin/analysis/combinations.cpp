#include "programs/rafterpurlin/analysis/combinations.h"

#include "programs/rafterpurlin/model/model.h"

#include "families/roof/core/action_kmod.h"

#include <algorithm>
#include <cmath>

namespace rafterpurlin {

using common::Bounds;

namespace {

// Load cases of one direction: g, s, w, Qk in a span, Qk on a cantilever
// (0: none in this direction).
constexpr int kCases[2][5] = {{1, 3, 5, 9, 11}, {2, 4, 0, 10, 12}};

struct Block {
    int slot;
    bool accidental;
    bool cantileverOnly;
    // Factors on g, s, w, Qk,F, Qk,K per direction.
    double f[2][5];
};

constexpr Block kBlocks[] = {
    {1, false, false, {{1.35, 0, 0, 0, 0}, {1.35, 0, 0, 0, 0}}},
    {2, false, false, {{1.35, 1.5, 0, 0, 0}, {1.35, 1.5, 0, 0, 0}}},
    {2, true, false, {{1.0, 2.3, 0, 0, 0}, {1.0, 2.3, 0, 0, 0}}},
    {3, false, false, {{1.35, 0, 1.5, 0, 0}, {1.35, 0, 0, 0, 0}}},
    {4, false, false, {{1.35, 1.35, 1.35, 0, 0}, {1.35, 1.5, 0, 0, 0}}},
    {4, true, false, {{1.0, 2.3, 0, 0, 0}, {1.0, 2.3, 0, 0, 0}}},
    {5, false, false, {{1.35, 0, 0, 1.5, 0}, {1.35, 0, 0, 1.5, 0}}},
    {6, false, true, {{1.35, 0, 0, 0, 1.5}, {1.35, 0, 0, 0, 1.5}}},
    {7, false, false, {{1.35, 0, 1.5, 1.5, 0}, {1.35, 0, 0, 1.5, 0}}},
    {8, false, true, {{1.35, 0, 1.5, 0, 1.5}, {1.35, 0, 0, 0, 1.5}}},
};

const char* const kNames[kDesignCombinations] = {"g", "g+s", "g+w", "g+s+w", "g+Qk,F", "g+Qk,K", "g+Qk,F+w",
                                                  "g+Qk,K+w"};

// Points exactly at a support plus d are tested: positions come in cm.
constexpr double kPointTolerance = 1e-9;

template <typename Read>
double factored(const Block& b, int d, Read read)
{
    double sum = 0;
    for (int a = 0; a < 5; ++a)
        if (b.f[d][a] != 0 && kCases[d][a] != 0)
            sum += b.f[d][a] * read(kCases[d][a]);
    return sum;
}

void combine(Model& m)
{
    CombinationResults& c = m.comb;
    const Position& p = m.in;
    const BeamModel& bm = m.beam;
    const FrameResults& r = m.results;
    const int members = bm.MemberCount;

    c.CombinationMoments.redim(Bounds{1, std::max(members, 1)}, Bounds{0, 100}, Bounds{1, kCombinationSlots},
                               Bounds{1, 2});
    c.CombinationShears.redim(Bounds{1, std::max(members, 1)}, Bounds{0, 100}, Bounds{1, kCombinationSlots},
                              Bounds{1, 2});
    c.CombinationNames.redim(Bounds{1, kCombinationSlots});
    for (int i = 1; i <= kDesignCombinations; ++i)
        c.CombinationNames(i) = QString::fromLatin1(kNames[i - 1]);

    c.GoverningKmod = 0;
    const roof::ActionKmod k = roof::actionKmod(p.ServiceClass, p.SiteAltitude);
    c.KmodPermanent = k.permanent;
    c.KmodSnow = k.snow;
    c.KmodWind = k.wind;
    c.KmodShortTerm = k.shortTerm;
    c.CombinationKmod(1) = float(k.permanent);
    c.CombinationKmod(2) = float(k.snow);
    c.CombinationKmod(3) = float(k.wind);
    c.CombinationKmod(4) = float(std::max({k.permanent, k.snow, k.wind}));
    c.CombinationKmod(5) = c.CombinationKmod(6) = float(std::max(k.permanent, k.shortTerm));
    c.CombinationKmod(7) = c.CombinationKmod(8) = float(std::max({k.permanent, k.shortTerm, k.wind}));

    const int n = p.SpanCount;
    double wMin = 1000000;
    for (int s = 1; s <= n + 1; ++s)
        if (p.SupportWidth.inRange(s))
            wMin = std::min(wMin, double(p.SupportWidth(s)));
    const double dist[2] = {p.SectionHeight / 100.0 + wMin / 200.0, p.SectionWidth / 100.0 + wMin / 200.0};

    c.GoverningMy = c.GoverningMz = c.GoverningVy = 0;
    c.GoverningVz = 0;
    c.AccidentalGoverns = c.AccidentalGovernsShear = c.AccidentalGovernsAny = c.ShearAwayFromEnds = false;
    double xV = 0;

    c.AccidentalCase = p.NorthLowlandSnow && p.SnowZone != 5;
    const bool cantilever = p.CantileverLeft > 0 || p.CantileverRight > 0;

    auto supportX = [&](int s) { return bm.SupportX.inRange(s) ? double(bm.SupportX(s)) : 0.0; };
    auto shearTested = [&](double x, int d) {
        if (!p.ShearAtDistanceH)
            return true;
        for (int s = 1; s <= n; ++s)
            if (x >= supportX(s) + dist[d] - kPointTolerance && x <= supportX(s + 1) - dist[d] + kPointTolerance)
                return true;
        return x >= supportX(n + 1) + dist[d] - kPointTolerance || x <= supportX(1) - dist[d] + kPointTolerance;
    };

    for (int mb = 1; mb <= members; ++mb) {
        const double xs = bm.NodeX(bm.MemberTable(mb, 1));
        const double L = bm.MemberLength(mb);
        for (const Block& b : kBlocks) {
            if (b.accidental && !c.AccidentalCase)
                continue;
            if (b.cantileverOnly && !cantilever)
                continue;
            const float kmod = c.CombinationKmod(b.slot);
            const double divisor = b.accidental ? 1.3 : 1.0;
            for (int d = 0; d < 2; ++d) {
                const int dir = d + 1;
                auto momentTest = [&](double M) {
                    const double ratio = std::abs(M) / kmod / divisor;
                    if (d == 0 && ratio > c.GoverningMy) {
                        c.GoverningMy = ratio;
                        c.GoverningKmod = kmod;
                        c.GoverningCombination = b.slot;
                        c.AccidentalGoverns = b.accidental;
                    } else if (d == 1 && ratio > c.GoverningMz) {
                        c.GoverningMz = ratio;
                        c.AccidentalGoverns = b.accidental;
                    }
                };
                auto shearTest = [&](float V, double x) {
                    if (d == 0) {
                        const float ratio = float(std::abs(V) / kmod / divisor);
                        if (ratio > c.GoverningVz) {
                            c.GoverningVz = ratio;
                            c.GoverningShearKmod = kmod;
                            c.GoverningShearCombination = b.slot;
                            c.AccidentalGovernsShear = b.accidental;
                            xV = x;
                        }
                    } else {
                        const double ratio = std::abs(V) / kmod / divisor;
                        if (ratio > c.GoverningVy) {
                            c.GoverningVy = ratio;
                            c.AccidentalGovernsShear = b.accidental;
                        }
                    }
                };
                auto endForce = [&](int comp) {
                    return factored(b, d, [&](int lc) { return r.MemberEndForces(mb, comp, lc); });
                };
                const double m0 = endForce(3), v0 = endForce(2), m1 = endForce(6), v1 = endForce(5);
                c.CombinationMoments(mb, 0, b.slot, dir) = m0;
                c.CombinationShears(mb, 0, b.slot, dir) = float(v0);
                c.CombinationMoments(mb, 100, b.slot, dir) = m1;
                c.CombinationShears(mb, 100, b.slot, dir) = float(v1);
                momentTest(m0);
                momentTest(m1);
                if (!p.ShearAtDistanceH) {
                    shearTest(float(v0), xs);
                    shearTest(float(v1), xs + L);
                }
                const int g = kCases[d][0];
                for (int j = 1; j <= 99; ++j) {
                    const double M = factored(b, d, [&](int lc) { return r.MomentLeft(mb, j, lc); });
                    const bool left = std::abs(r.ShearLeft(mb, j, g)) > std::abs(r.ShearRight(mb, j, g));
                    const double V = factored(
                        b, d, [&](int lc) { return left ? r.ShearLeft(mb, j, lc) : r.ShearRight(mb, j, lc); });
                    c.CombinationMoments(mb, j, b.slot, dir) = M;
                    c.CombinationShears(mb, j, b.slot, dir) = float(V);
                    momentTest(M);
                    const double x = xs + j * L / 100.0;
                    if (shearTested(x, d))
                        shearTest(float(V), x);
                }
            }
        }
    }

    c.GoverningMy *= c.GoverningKmod;
    c.GoverningMz *= c.GoverningKmod;
    c.GoverningVy *= c.GoverningShearKmod;
    c.GoverningVz *= c.GoverningShearKmod;
    c.AccidentalGovernsAny = c.AccidentalGoverns || c.AccidentalGovernsShear;
    c.ShearAwayFromEnds = xV > 1.5 && xV < m.TotalLength - 1.5;
}

void envelopes(Model& m)
{
    CombinationResults& c = m.comb;
    const BeamModel& bm = m.beam;
    const int members = bm.MemberCount;
    const Bounds mb{1, kMaxNodes};
    c.EnvelopeMy.redim(Bounds{0, 100}, mb, Bounds{1, 2});
    c.EnvelopeMz.redim(Bounds{0, 100}, mb, Bounds{1, 2});
    c.EnvelopeVz.redim(Bounds{0, 100}, mb, Bounds{1, 2});
    c.EnvelopeVy.redim(Bounds{0, 100}, mb, Bounds{1, 2});
    for (auto* a : {&c.MemberMaxMy, &c.MemberMinMy, &c.MemberMaxMz, &c.MemberMinMz})
        a->redim(mb);
    for (auto* a : {&c.MemberMaxMyAt, &c.MemberMinMyAt, &c.MemberMaxMzAt, &c.MemberMinMzAt, &c.MemberMaxVz,
                    &c.MemberMaxVy})
        a->redim(mb);
    c.MemberEndVz.redim(mb, Bounds{1, 4});
    c.MemberEndVy.redim(mb, Bounds{1, 4});
    c.EnvelopeMaxMy = c.EnvelopeMaxMz = 0;
    c.EnvelopeMaxVz = c.EnvelopeMaxVy = 0;

    for (int e = 1; e <= members; ++e) {
        const double L = bm.MemberLength(e);
        for (int j = 0; j <= 100; ++j) {
            const float x = float(j * L / 100.0);
            for (int k = 1; k <= kDesignCombinations; ++k) {
                auto widen = [&](auto& env, double v) {
                    using T = std::decay_t<decltype(env(j, e, 1))>;
                    if (T(v) < env(j, e, 1))
                        env(j, e, 1) = T(v);
                    if (T(v) > env(j, e, 2))
                        env(j, e, 2) = T(v);
                };
                widen(c.EnvelopeMy, c.CombinationMoments(e, j, k, 1));
                widen(c.EnvelopeMz, c.CombinationMoments(e, j, k, 2));
                widen(c.EnvelopeVz, c.CombinationShears(e, j, k, 1));
                widen(c.EnvelopeVy, c.CombinationShears(e, j, k, 2));
            }
            for (int s = 1; s <= 2; ++s) {
                const double my = c.EnvelopeMy(j, e, s), mz = c.EnvelopeMz(j, e, s);
                if (my > c.MemberMaxMy(e)) {
                    c.MemberMaxMy(e) = my;
                    c.MemberMaxMyAt(e) = x;
                }
                if (my < c.MemberMinMy(e)) {
                    c.MemberMinMy(e) = my;
                    c.MemberMinMyAt(e) = x;
                }
                if (mz > c.MemberMaxMz(e)) {
                    c.MemberMaxMz(e) = mz;
                    c.MemberMaxMzAt(e) = x;
                }
                if (mz < c.MemberMinMz(e)) {
                    c.MemberMinMz(e) = mz;
                    c.MemberMinMzAt(e) = x;
                }
                const float vz = c.EnvelopeVz(j, e, s), vy = c.EnvelopeVy(j, e, s);
                if (std::abs(vz) > std::abs(c.MemberMaxVz(e)))
                    c.MemberMaxVz(e) = std::abs(vz);
                if (std::abs(vy) > std::abs(c.MemberMaxVy(e)))
                    c.MemberMaxVy(e) = vy;
            }
        }
        c.EnvelopeMaxMy = std::max({c.EnvelopeMaxMy, std::abs(c.MemberMaxMy(e)), std::abs(c.MemberMinMy(e))});
        c.EnvelopeMaxMz = std::max({c.EnvelopeMaxMz, std::abs(c.MemberMaxMz(e)), std::abs(c.MemberMinMz(e))});
        c.EnvelopeMaxVz = std::max(c.EnvelopeMaxVz, std::abs(c.MemberMaxVz(e)));
        c.EnvelopeMaxVy = std::max(c.EnvelopeMaxVy, std::abs(c.MemberMaxVy(e)));
        c.MemberEndVz(e, 1) = c.EnvelopeVz(0, e, 1);
        c.MemberEndVz(e, 2) = c.EnvelopeVz(0, e, 2);
        c.MemberEndVz(e, 3) = c.EnvelopeVz(100, e, 1);
        c.MemberEndVz(e, 4) = c.EnvelopeVz(100, e, 2);
        c.MemberEndVy(e, 1) = c.EnvelopeVy(0, e, 1);
        c.MemberEndVy(e, 2) = c.EnvelopeVy(0, e, 2);
        c.MemberEndVy(e, 3) = c.EnvelopeVy(100, e, 1);
        c.MemberEndVy(e, 4) = c.EnvelopeVy(100, e, 2);
    }

    c.HingeShearForces.redim(Bounds{1, 2}, Bounds{1, kHingeForceSlots}, Bounds{1, 2});
    const Position& p = m.in;
    for (int i = 1; i <= p.HingeCount && p.HingePosition.inRange(i) && i <= kHingeForceSlots; ++i)
        for (int e = 1; e <= members; ++e) {
            if (std::abs(bm.NodeX(bm.MemberTable(e, 1)) - p.HingePosition(i)) >= 0.0001)
                continue;
            for (int k = 1; k <= kDesignCombinations; ++k)
                for (int d = 1; d <= 2; ++d) {
                    const float v = std::abs(c.CombinationShears(e, 0, k, d));
                    if (v > c.HingeShearForces(1, i, d)) {
                        c.HingeShearForces(1, i, d) = v;
                        c.HingeShearForces(2, i, d) = float(k);
                    }
                }
        }
}

} // namespace

void CombineLoadCases(Model& m)
{
    combine(m);
    envelopes(m);
}

} // namespace rafterpurlin
