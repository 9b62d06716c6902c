#include "programs/contrafter/design/uplift.h"

#include "programs/contrafter/model/model.h"
#include "programs/contrafter/design/design_rules.h"

#include "platform/core/number_format.h"

#include <cmath>

namespace contrafter {

namespace {

// Only the corner and edge suction case enters the anchoring. On a duopitch
// or monopitch roof it takes e90 = min(2h, b90), which no building length
// enters; a hipped roof puts no load in it; a flat roof takes e = min(2h, L).
const char* suctionCaseNotPossible(const Model& m)
{
    const Position& p = m.in;
    if (m.FlatRoof)
        return windNotPossible(p);
    if ((p.RoofForm == 1 || p.RoofForm == 3) && p.BuildingHeight < 0)
        return windNotPossible(p);
    return nullptr;
}

} // namespace

void ComputeUpliftForces(Model& m)
{
    const Position& p = m.in;
    const RafterModel& r = m.rafter;
    const auto& reactions = m.results.SupportReactions;
    Results& res = m.res;
    res.UpliftForces.redim(common::Bounds{1, std::max(r.NodeCount, 1)}, common::Bounds{1, 3});
    res.UpliftForceMax = 0;
    const char* unmade = suctionCaseNotPossible(m);
    res.UpliftNotPossible = unmade ? QString::fromUtf8(unmade) : QString();
    const float alpha = float(kPi * p.RoofPitch / 180);
    const double cosA = std::cos(alpha), sinA = std::sin(alpha);
    // No spacing gives no scale and no force. A negative one scales the
    // model's reactions back, as they took its sign.
    if (p.InfluenceWidth == 0)
        return;
    // A spacing that is a text gives no scale: every column stays 0.
    double edge = 0;
    if (!p.EdgeRafterSpacing.toNumber(edge))
        return;
    const double scale = edge / p.InfluenceWidth;
    // A factor that is a text gives no dead-load share: column 1 stays 0
    // and the anchor takes the whole suction.
    double reduction = 0;
    const bool reduced = p.DeadLoadReduction.toNumber(reduction);
    for (int k = 1; k <= r.NodeCount; ++k) {
        if (r.SupportFixity(k, 1) != 0 && r.SupportFixity(k, 2) != 0)
            continue;
        if (!reactions.inRange(k, 2, 6))
            continue;
        const double dead = reduced ? reduction * reactions(k, 2, 1) * cosA * scale : 0.0;
        res.UpliftForces(k, 1) = dead;
        // The dead-load share takes no wind; the rest waits for formed wind.
        if (unmade)
            continue;
        const double suction = (std::abs(reactions(k, 2, 6)) * cosA + std::abs(reactions(k, 1, 6)) * sinA) * scale;
        const double anchor = std::max(0.0, 1.5 * std::abs(suction) - 0.9 * dead);
        res.UpliftForces(k, 2) = suction;
        res.UpliftForces(k, 3) = anchor;
        if (anchor >= res.UpliftForceMax)
            res.UpliftForceMax = anchor;
    }
}

QString upliftMaximumLine(const Model& m)
{
    if (!m.res.UpliftNotPossible.isEmpty())
        return QStringLiteral("maximal erforderliche Kraft F-Trag: kein Nachweis möglich (") + m.res.UpliftNotPossible +
               QStringLiteral(")");
    return QStringLiteral("maximal erforderliche Kraft F-Trag = ") + platform::formatNumber(m.res.UpliftForceMax, "0.00") +
           QStringLiteral(" kN");
}

} // namespace contrafter
