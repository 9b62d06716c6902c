#include "programs/contrafter/design/bearing.h"

#include "programs/contrafter/model/model.h"
#include "programs/contrafter/design/design_rules.h"

#include <cmath>

namespace contrafter {

void CombineBearingForces(Model& m)
{
    DesignResults& d = m.design;
    const Position& p = m.in;
    const RafterModel& r = m.rafter;
    const KmodValues kv = kmodValues(p.ServiceClass, p.SiteAltitude, p.ImposedLoadDuration);
    setKmodValues(d, kv);
    d.BearingForce = 0;
    d.BearingAccidental = 0;
    const bool accidental = accidentalSnowCase(m);
    const double psi1q = psi1Imposed(p.ImposedLoadCategory);
    const double psi2q = psi2Imposed(p.ImposedLoadCategory);
    // The governing force is the one with the largest Fd·γM/kmod.
    double governing = 0;
    for (int i = 1; i <= r.NodeCount; ++i) {
        if (r.SupportFixity(i, 1) != 0 && r.SupportFixity(i, 2) != 0)
            continue;
        if (!d.SupportForces.inRange(i, 11, 2))
            continue;
        auto plus = [&](int row) { return std::max(0.0, double(d.SupportForces(i, row, 2))); };
        const double g = plus(1), s = plus(2), w = plus(3), q = plus(11);
        struct Sum {
            double g, s, w, q;
            bool accidental;
        };
        const Sum sums[7] = {
            {1.35 * g, 0, 0, 0, false},
            {1.35 * g, 1.5 * s, 0, 0, false},
            {1.35 * g, 0, 1.5 * w, 0, false},
            {1.35 * g, 0, 0, 1.5 * q, false},
            {1.35 * g, 1.35 * s, 1.35 * w, 1.35 * q, false},
            {g, 2.3 * s, 0, psi1q * q, true},
            {g, 2.3 * s, 0.5 * w, psi2q * q, true},
        };
        for (const Sum& c : sums) {
            if (c.accidental && !accidental)
                continue;
            const double fd = c.g + c.s + c.w + c.q;
            // kmod of the actions that enter with a force.
            double kmod = 0;
            if (c.g > 0)
                kmod = std::max(kmod, kv.permanent);
            if (c.s > 0)
                kmod = std::max(kmod, kv.snow);
            if (c.w > 0)
                kmod = std::max(kmod, kv.wind);
            if (c.q > 0)
                kmod = std::max(kmod, kv.imposed);
            if (fd <= 0 || kmod <= 0)
                continue;
            const double criterion = fd * (c.accidental ? 1.0 : 1.3) / kmod;
            if (criterion > governing) {
                governing = criterion;
                d.BearingForce = float(fd);
                d.BearingKmod = float(kmod);
                d.BearingAccidental = c.accidental ? -1 : 0;
            }
        }
    }
}

void CheckBearingPressure(Model& m)
{
    DesignResults& d = m.design;
    const Position& p = m.in;
    d.BearingStress = 0;
    d.EtaBearing = 0;
    d.BearingCheckPossible = false;
    const char* unmade = systemNotPossible(p);
    if (!unmade)
        unmade = windNotPossible(p);
    if (!unmade) {
        // The support forces of a rafter of one section keep their values
        // when EI turns negative; only a seat of no or negative width, or a
        // rafter of no height, leaves nothing to check.
        const char* section = sectionNotPossible(p);
        const bool seated = double(p.SectionCount) * p.SectionWidth > 0 && (p.SectionHeight > 0 || p.SectionHeight < 0);
        if (section && !seated)
            unmade = section;
    }
    if (!unmade && p.ClawDepth < 0)
        unmade = kNegativeClawDepth;
    d.BearingNotPossible = unmade ? QString::fromUtf8(unmade) : QString();
    const double alpha = kPi * p.RoofPitch / 180;
    const double sinAlpha = std::sin(alpha);
    // Every run forms the seat anew, so no figure of an earlier position is
    // printed; a flat rafter has no inclined seat and gets no length.
    d.BearingLength = 0;
    if (sinAlpha > 1e-9) {
        d.BearingLength = float(double(p.ClawDepth) / sinAlpha);
        if (d.BearingLength > p.PurlinWidth)
            d.BearingLength = p.PurlinWidth;
    }
    d.BearingWidth = float(p.SectionCount * p.SectionWidth);
    if (p.BearingOverhang == 2)
        d.BearingWidth += 3;
    else if (p.BearingOverhang == 3)
        d.BearingWidth += 6;
    d.BearingArea = d.BearingWidth * d.BearingLength;
    if (unmade || d.BearingArea <= 0)
        return;
    d.BearingStress = float(d.BearingForce / d.BearingArea * 10);
    if (d.BearingForce <= 0) {
        d.BearingCheckPossible = true;
        return;
    }
    double fc90d = double(d.BearingKmod) * p.PurlinFc90k * p.Kc90;
    if (d.BearingAccidental == 0)
        fc90d /= 1.3;
    if (fc90d <= 0)
        return;
    d.EtaBearing = d.BearingStress / fc90d;
    d.BearingCheckPossible = true;
}

} // namespace contrafter
