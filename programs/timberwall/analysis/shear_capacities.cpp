/*
 * Calculates what the sheathing can carry per length of panel edge, parallel and perpendicular to
 * it. Both directions collect the values of each sheathing, form a fastener, a board and a
 * slenderness term, and take the smallest. With two sheathings the weaker one is then reduced
 * before the sum. FastenerRd1 and FastenerRd2 must be final beforehand, since they enter the
 * fastener term directly. A missing spacing ends either calculation before anything is written, so
 * earlier results remain.
 */
#include "programs/timberwall/analysis/shear_capacities.h"

#include "families/timber/core/numeric_helpers.h"

namespace timberwall {

namespace {

// One sheathing or two; 0 when the spacings allow no calculation.
int sheathingCount(const Model& m)
{
    if (m.FastenerSpacing1 != 0 && m.SingleSheathing)
        return 1;
    // The spacings are divisors later on, so a two-sided wall needs both; one of them at 0 stops
    // the calculation for both sheathings.
    if (m.FastenerSpacing1 != 0 && !m.SingleSheathing && m.FastenerSpacing2 != 0)
        return 2;
    return 0;
}

struct Layer {
    double rd, av, t, fvd, fcd;
    bool staggered;
};

Layer layer(const Model& m, int j)
{
    if (j == 1)
        return {m.FastenerRd1, m.FastenerSpacing1, m.Sheathing1ThicknessValue, m.Materials.sheathing[0].Fvd,
                m.Materials.sheathing[0].Fcd, m.StaggeredRows1};
    return {m.FastenerRd2, m.FastenerSpacing2, m.Sheathing2ThicknessValue, m.Materials.sheathing[1].Fvd,
            m.Materials.sheathing[1].Fcd, m.StaggeredRows2};
}

void setFactors(Model& m, int count)
{
    m.ShearFactorKv1 = 1.0;
    m.ShearFactorKv2 = count == 1 ? 0.33 : 0.5;
}

// The smaller of two unequal capacities counts 80 %.
void weakerAt80(double& c1, double& c2)
{
    // Equal capacities count in full, and the comparison is exact. Capacities of 6 and 10 become
    // 4.8 and 10, a sum of 14.8.
    if (c1 == c2)
        return;
    if (c1 < c2)
        c1 *= 0.8;
    else
        c2 *= 0.8;
}

} // namespace

void CalcShearCapacity0(Model& m)
{
    const int count = sheathingCount(m);
    if (count == 0)
        return;
    setFactors(m, count);
    const double kv1 = m.ShearFactorKv1, kv2 = m.ShearFactorKv2, ar = m.WallRibSpacing;
    double f[2], p[2], b[2], c[2];
    for (int j = 0; j < count; ++j) {
        const Layer l = layer(m, j + 1);
        // A staggered second row doubles the fasteners per length at the same spacing.
        const double rows = l.staggered ? 2 : 1;
        f[j] = kv1 * rows * l.rd / l.av;
        p[j] = kv1 * kv2 * l.fvd * l.t;
        // This equals the board term times 35·t/ar, so it governs once the rib spacing exceeds 35
        // times the thickness. A 15 mm board reaches that at 525 mm; at 625 mm it keeps 84 % of
        // the board term.
        b[j] = ar == 0 ? 0 : l.t * l.t * (kv1 * kv2 * l.fvd * 35) / ar;
        c[j] = timber::TakeMinimum(f[j], {p[j], b[j]});
    }
    // Every kind but the vertical one is printed and loaded as racking.
    const bool racking = m.PanelLoadingKind != 2;
    // Any number but 0 counts as jointed here too: the panel edges, the width
    // rule and the printed 1/6 note take it so, and a panel they treat as
    // jointed must not keep the unreduced capacity.
    const bool joint[2] = {m.Sheathing1HorizontalJoint.isOn(), m.Sheathing2HorizontalJoint};
    const double width[2] = {m.Sheathing1PanelWidth, m.Sheathing2PanelWidth};
    bool reduced[2] = {false, false};
    for (int j = 0; j < count; ++j) {
        // Panel width is in mm and wall height in m. For a height of 2.6 m the limit is 1.3 m, so
        // jointed panels 1250 mm wide are reduced.
        reduced[j] = joint[j] && width[j] / 1000 < 0.5 * m.WallHeight && racking;
        if (reduced[j]) {
            // The three terms are reduced along with their minimum, so the stored terms still
            // explain the governing value.
            c[j] *= 5.0 / 6.0;
            f[j] *= 5.0 / 6.0;
            p[j] *= 5.0 / 6.0;
            b[j] *= 5.0 / 6.0;
        }
    }
    m.Sheathing1FastenerShearCapacity = f[0];
    m.Sheathing1PanelShearCapacity = p[0];
    m.Sheathing1SlendernessShearCapacity = float(b[0]);
    m.Sheathing1JointReduced = reduced[0];
    if (count == 2) {
        m.Sheathing2FastenerShearCapacity = f[1];
        m.Sheathing2PanelShearCapacity = p[1];
        m.Sheathing2SlendernessShearCapacity = float(b[1]);
        m.Sheathing2JointReduced = reduced[1];
        // Must follow the joint reduction, which can change which side is weaker: 10 against 9
        // becomes 8.33 against 9, so sheathing 1 takes the 80 %. The terms stored above do not
        // contain this factor.
        weakerAt80(c[0], c[1]);
        m.ShearCapacity0Sheathing1 = c[0];
        m.ShearCapacity0Sheathing2 = c[1];
        m.ShearCapacity0 = c[0] + c[1];
    } else {
        // Clears a flag that an earlier two-sided calculation may have left set.
        m.Sheathing2JointReduced = false;
        m.ShearCapacity0Sheathing1 = c[0];
        m.ShearCapacity0 = c[0];
    }
}

void CalcShearCapacity90(Model& m)
{
    const int count = sheathingCount(m);
    if (count == 0)
        return;
    // Set again here so that this direction does not depend on CalcShearCapacity0 having run; only
    // kv2 enters the terms below.
    setFactors(m, count);
    const double kv2 = m.ShearFactorKv2, ar = m.WallRibSpacing;
    double f[2], p[2], b[2], c[2];
    for (int j = 0; j < count; ++j) {
        const Layer l = layer(m, j + 1);
        const double rows = l.staggered ? 2 : 1;
        f[j] = rows * l.rd / l.av;
        p[j] = kv2 * l.fcd * l.t;
        // The limit is 20 times the thickness here: a 15 mm board is governed by slenderness
        // rather than board strength above 300 mm rib spacing, and at 625 mm keeps 48 % of the
        // board term.
        b[j] = ar == 0 ? 0 : l.t * l.t * (kv2 * l.fcd * 20) / ar;
        c[j] = timber::TakeMinimum(f[j], {p[j], b[j]});
    }
    m.Sheathing1FastenerCapacity90 = f[0];
    m.Sheathing1PanelCapacity90 = p[0];
    m.Sheathing1SlendernessCapacity90 = float(b[0]);
    if (count == 2) {
        m.Sheathing2FastenerCapacity90 = f[1];
        m.Sheathing2PanelCapacity90 = p[1];
        m.Sheathing2SlendernessCapacity90 = float(b[1]);
        weakerAt80(c[0], c[1]);
        m.ShearCapacity90Sheathing1 = c[0];
        m.ShearCapacity90Sheathing2 = c[1];
        m.ShearCapacity90 = c[0] + c[1];
    } else {
        m.ShearCapacity90Sheathing1 = c[0];
        m.ShearCapacity90 = c[0];
    }
}

} // namespace timberwall
