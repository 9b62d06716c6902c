/*
 * Turns the deflection lines of the single load cases into combined deflections along each member
 * and compares their extremes with the allowed values. CheckDeflections first ties each member to
 * a span or cantilever, then superposes the cases at 101 points per member and keeps the signed
 * extreme of each member. From these it forms the display values, the allowed deflections and the
 * ratios. Everything is read from and written to the Model, so the frame must be solved and its
 * deflection lines must be in place before the call.
 */
#include "programs/rafterpurlin/design/deflection.h"

#include "programs/rafterpurlin/model/model.h"
#include "programs/rafterpurlin/design/timber_design.h"

#include <algorithm>
#include <cmath>

namespace rafterpurlin {

using common::Bounds;

// Any class other than 1 and 2 takes the value 2,0. Class 2 with the wet option gives 0,8 + 1,0 =
// 1,8.
float kdefOf(int serviceClass, bool wetIncrease)
{
    float k = serviceClass == 1 ? 0.6f : serviceClass == 2 ? 0.8f : 2.0f;
    return wetIncrease ? k + 1.0f : k;
}

namespace {

// Root of the squares with the sign of z, so that later sign tests still see the direction: z = -3
// and y = 4 give -5.
double resultant(double z, double y)
{
    // A point without z deflection has no sign to pass on and counts as 0, whatever y is.
    if (z == 0)
        return 0;
    return std::copysign(std::sqrt(z * z + y * y), z);
}

// The allowed deflection l / (100 n) in cm for l in m; 0 for a choice
// outside 1..5, which the dialog never offers.
double allowed(double lengthM, int choice)
{
    // A span of 4 m with choice 3 gives 400 / 300 = 1,33 cm.
    return choice >= 1 && choice <= 5 ? 100.0 * lengthM / (100.0 * choice) : 0.0;
}

} // namespace

void CheckDeflections(Model& m)
{
    DeflectionResults& d = m.deflection;
    const Position& p = m.in;
    const BeamModel& b = m.beam;
    const FrameResults& r = m.results;
    const int members = b.MemberCount;
    const Bounds mb{1, kMaxNodes};
    // Indices are member, point 0..100 and combination; at most six combinations are filled, and
    // the final deflection uses slot 1 alone.
    for (auto* a : {&d.DeflQInstZ, &d.DeflQInstY, &d.DeflQInstRes, &d.DeflNetFinZ, &d.DeflNetFinY, &d.DeflNetFinRes,
                    &d.DeflFinZ, &d.DeflFinY, &d.DeflFinRes})
        a->redim(mb, Bounds{0, 100}, Bounds{1, 20});
    d.MemberFieldCode.redim(mb);
    for (auto* a : {&d.MemberExtremeDeflQInst, &d.MemberExtremeDeflNetFin, &d.MemberExtremeDeflFin,
                    &d.AllowedDeflQInst, &d.AllowedDeflNetFin, &d.AllowedDeflFin, &d.FinDeflExtremeZ,
                    &d.FinDeflExtremeY})
        a->redim(mb);
    d.FinDeflExtremeZAt.redim(mb);
    d.FinDeflExtremeYAt.redim(mb);
    d.FinDeflLineZ.redim(Bounds{0, 100}, mb, Bounds{1, 2});
    d.FinDeflLineY.redim(Bounds{0, 100}, mb, Bounds{1, 2});
    d.EtaDeflQInstField = d.EtaDeflNetFinField = d.EtaDeflFinField = 0;
    d.EtaDeflQInstCantilever = d.EtaDeflNetFinCantilever = d.EtaDeflFinCantilever = 0;
    d.FieldDeflQInst = d.FieldDeflNetFin = d.FieldDeflFin = 0;
    d.CantileverDeflQInst = d.CantileverDeflNetFin = d.CantileverDeflFin = 0;
    d.FinDeflMaxAbsZ = d.FinDeflMaxAbsY = 0;
    m.res.EtaDeflection = 0;
    // Starts as true and is only ever cleared below, so one failed condition anywhere decides the
    // whole check.
    m.res.DeflectionPossible = true;

    const bool left = p.CantileverLeft > 0, right = p.CantileverRight > 0;
    const int n = p.SpanCount;
    // Codes: 100 for the left cantilever, 200 for the right one, otherwise the number of the span
    // the member lies in. The display extremes and the ratios below both branch on these values.
    for (int i = 1; i <= members; ++i) {
        if (i == 1 && left) {
            d.MemberFieldCode(i) = 100;
            continue;
        }
        if (i == members && right) {
            d.MemberFieldCode(i) = 200;
            continue;
        }
        // The end members get the first and last span as a fallback; the search below overwrites
        // it when it finds a span that encloses the member.
        if (i == 1)
            d.MemberFieldCode(i) = 1;
        if (i == members)
            d.MemberFieldCode(i) = n;
        const double xa = b.NodeX(b.MemberTable(i, 1)), xe = b.NodeX(b.MemberTable(i, 2));
        // Spans start behind the left cantilever. With a cantilever of 1 m and spans of 4 m and 5
        // m, span 2 runs from 5 to 10, so a member from 6 to 10 gets code 2. The small tolerance
        // absorbs rounding in the summed lengths.
        double x0 = p.CantileverLeft;
        for (int k = 1; k <= n; ++k) {
            const double l = p.SpanLength(k);
            if (x0 <= xa + 1e-9 && xe <= x0 + l + 1e-9) {
                d.MemberFieldCode(i) = k;
                break;
            }
            x0 += l;
        }
    }

    // A site at exactly 1000 still takes the lower snow factors.
    const bool high = p.SiteAltitude > 1000;
    d.Psi0Snow = high ? 0.7 : 0.5;
    d.Psi2Snow = high ? 0.2 : 0;
    d.Psi0Wind = 0.6;
    d.Psi2Wind = 0;
    const double kdef = d.Kdef = kdefOf(p.ServiceClass, p.KdefWetIncrease);
    const double p0s = d.Psi0Snow, p2s = d.Psi2Snow, p0w = d.Psi0Wind, p2w = d.Psi2Wind;
    // Combinations 3 to 6 contain the point load cases and are left out without a point load.
    const int combinations = p.PointLoadOn ? 6 : 2;

    for (int i = 1; i <= members; ++i) {
        double exQ = 0, exN = 0, exF = 0, exZ = 0, exY = 0;
        for (int j = 0; j <= 100; ++j) {
            // Odd cases hold the z part and the following even case the y part. Cases 1 and 2
            // enter only through creep or the final deflection, 3 and 4 take the snow factors, 5
            // takes the wind factors and has no y partner here, and 9 to 12 are the point loads.
            double w[13] = {};
            for (int lc = 1; lc <= 12; ++lc)
                w[lc] = r.DeflectionLine(i, j, lc);
            // Instantaneous part of the variable loads: snow leading with wind, wind leading with
            // snow, then each point load alone and with wind.
            const double qz[7] = {0, w[3] + p0w * w[5], w[5] + p0s * w[3], w[9], w[9] + p0w * w[5], w[11],
                                  w[11] + p0w * w[5]};
            const double qy[7] = {0, w[4], p0s * w[4], w[10], w[10], w[12], w[12]};
            // Creep share of the permanent load in z and y, and the share of wind where it
            // accompanies another load.
            const double gz = kdef * w[1], gy = kdef * w[2], wc = (p0w + kdef * p2w) * w[5];
            // Net final deflection: the leading load counts with 1 + kdef * psi2, an accompanying
            // one with psi0 + kdef * psi2, and the permanent load with its creep alone. For kdef =
            // 0,8 and psi2 = 0,2 leading snow counts 1,16 times.
            const double nz[7] = {0, (1 + kdef * p2s) * w[3] + wc + gz, (1 + kdef * p2w) * w[5] + (p0s + kdef * p2s) * w[3] + gz,
                                  w[9] + gz, w[9] + gz + wc, w[11] + gz, w[11] + gz + wc};
            const double ny[7] = {0, (1 + kdef * p2s) * w[4] + gy, (p0s + kdef * p2s) * w[4] + gy, w[10] + gy,
                                  w[10] + gy, w[12] + gy, w[12] + gy};
            for (int c = 1; c <= combinations; ++c) {
                d.DeflQInstZ(i, j, c) = qz[c];
                d.DeflQInstY(i, j, c) = qy[c];
                d.DeflQInstRes(i, j, c) = resultant(qz[c], qy[c]);
                d.DeflNetFinZ(i, j, c) = nz[c];
                d.DeflNetFinY(i, j, c) = ny[c];
                d.DeflNetFinRes(i, j, c) = resultant(nz[c], ny[c]);
                // Compares magnitudes but stores the signed value, because the cantilever check
                // needs the direction.
                if (std::abs(d.DeflQInstRes(i, j, c)) > std::abs(exQ))
                    exQ = d.DeflQInstRes(i, j, c);
                if (std::abs(d.DeflNetFinRes(i, j, c)) > std::abs(exN))
                    exN = d.DeflNetFinRes(i, j, c);
            }
            // The final deflection is one quasi-permanent combination that includes the
            // instantaneous permanent part. Point loads have no share in it.
            const double fz = (1 + kdef) * (w[1] + p2s * w[3] + p2w * w[5]);
            const double fy = (1 + kdef) * (w[2] + p2s * w[4]);
            d.DeflFinZ(i, j, 1) = fz;
            d.DeflFinY(i, j, 1) = fy;
            d.DeflFinRes(i, j, 1) = resultant(fz, fy);
            if (std::abs(d.DeflFinRes(i, j, 1)) > std::abs(exF))
                exF = d.DeflFinRes(i, j, 1);
            // Point and member are swapped here compared with DeflFinZ and DeflFinY.
            d.FinDeflLineZ(j, i, 1) = fz;
            d.FinDeflLineY(j, i, 1) = fy;
            // Distance from the start of the member: point 50 of a member of length 4 lies at 2.
            // On equal magnitudes the first point stays.
            const float at = float(j * b.MemberLength(i) / 100);
            if (std::abs(fz) > std::abs(exZ)) {
                exZ = fz;
                d.FinDeflExtremeZAt(i) = at;
            }
            if (std::abs(fy) > std::abs(exY)) {
                exY = fy;
                d.FinDeflExtremeYAt(i) = at;
            }
        }
        d.MemberExtremeDeflQInst(i) = exQ;
        d.MemberExtremeDeflNetFin(i) = exN;
        d.MemberExtremeDeflFin(i) = exF;
        d.FinDeflExtremeZ(i) = exZ;
        d.FinDeflExtremeY(i) = exY;
        d.FinDeflMaxAbsZ = std::max(d.FinDeflMaxAbsZ, std::abs(exZ));
        d.FinDeflMaxAbsY = std::max(d.FinDeflMaxAbsY, std::abs(exY));
    }

    // Display extremes: a later member wins a tie.
    for (int i = 1; i <= members; ++i) {
        const int code = d.MemberFieldCode(i);
        const bool cantileverMember = code == 100 || code == 200;
        float& q = cantileverMember ? d.CantileverDeflQInst : d.FieldDeflQInst;
        float& nf = cantileverMember ? d.CantileverDeflNetFin : d.FieldDeflNetFin;
        float& f = cantileverMember ? d.CantileverDeflFin : d.FieldDeflFin;
        if (std::abs(d.MemberExtremeDeflQInst(i)) >= std::abs(q))
            q = float(d.MemberExtremeDeflQInst(i));
        if (std::abs(d.MemberExtremeDeflNetFin(i)) >= std::abs(nf))
            nf = float(d.MemberExtremeDeflNetFin(i));
        if (std::abs(d.MemberExtremeDeflFin(i)) >= std::abs(f))
            f = float(d.MemberExtremeDeflFin(i));
    }

    // Allowed deflections per field slot.
    const int offset = left ? 1 : 0;
    const double twice = p.CantileverDoubleLimit ? 2.0 : 1.0;
    for (int k = 1; k <= n && k + offset <= kMaxNodes; ++k) {
        d.AllowedDeflQInst(k + offset) = allowed(p.SpanLength(k), p.DeflLimitQInst);
        d.AllowedDeflNetFin(k + offset) = allowed(p.SpanLength(k), p.DeflLimitNetFin);
        d.AllowedDeflFin(k + offset) = allowed(p.SpanLength(k), p.DeflLimitFin);
    }
    if (left) {
        d.AllowedDeflQInst(1) = twice * allowed(p.CantileverLeft, p.DeflLimitQInst);
        d.AllowedDeflNetFin(1) = twice * allowed(p.CantileverLeft, p.DeflLimitNetFin);
        d.AllowedDeflFin(1) = twice * allowed(p.CantileverLeft, p.DeflLimitFin);
    }
    // Runs after the spans because the right cantilever owns the slot of the last member.
    if (right && members >= 1) {
        d.AllowedDeflQInst(members) = twice * allowed(p.CantileverRight, p.DeflLimitQInst);
        d.AllowedDeflNetFin(members) = twice * allowed(p.CantileverRight, p.DeflLimitNetFin);
        d.AllowedDeflFin(members) = twice * allowed(p.CantileverRight, p.DeflLimitFin);
    }

    // Finds the limit slot for each member from its code and raises the larger of the field or
    // cantilever ratio. Several members of one span share one slot.
    auto ratios = [&](const common::Array<double, 1>& extreme, const common::Array<double, 1>& allowedDefl,
                      double& field, double& cantilever) {
        for (int i = 1; i <= members; ++i) {
            const int code = d.MemberFieldCode(i);
            const int slot = code == 100 ? 1 : code == 200 ? members : code + offset;
            // A missing or zero limit allows no ratio: a member that deflects makes the check
            // impossible, one that does not is skipped.
            if (!allowedDefl.inRange(slot) || !(allowedDefl(slot) > 0)) {
                if (extreme(i) != 0)
                    m.res.DeflectionPossible = false;
                continue;
            }
            double ratio = std::abs(extreme(i)) / allowedDefl(slot);
            if (code == 100 || code == 200) {
                // A negative modulus turns every deflection over: the
                // magnitudes stand, but a tip turned up truly hangs down and
                // the sign test would drop it.
                if (p.E0Mean < 0 && p.CantileverPositiveOnly && extreme(i) < 0)
                    m.res.DeflectionPossible = false;
                // With this option an upward tip deflection does not count against the limit.
                if (extreme(i) < 0 && p.CantileverPositiveOnly)
                    ratio = 0;
                cantilever = std::max(cantilever, ratio);
            } else {
                field = std::max(field, ratio);
            }
        }
    };
    ratios(d.MemberExtremeDeflQInst, d.AllowedDeflQInst, d.EtaDeflQInstField, d.EtaDeflQInstCantilever);
    ratios(d.MemberExtremeDeflNetFin, d.AllowedDeflNetFin, d.EtaDeflNetFinField, d.EtaDeflNetFinCantilever);
    ratios(d.MemberExtremeDeflFin, d.AllowedDeflFin, d.EtaDeflFinField, d.EtaDeflFinCantilever);
    // The largest of the six ratios governs the deflection check.
    m.res.EtaDeflection = std::max({d.EtaDeflQInstField, d.EtaDeflNetFinField, d.EtaDeflFinField,
                                    d.EtaDeflQInstCantilever, d.EtaDeflNetFinCantilever, d.EtaDeflFinCantilever});
    // Without stiffness there are no deflection lines to check.
    if (!(p.E0Mean > 0 || p.E0Mean < 0) || !designWindFormed(m))
        m.res.DeflectionPossible = false;
    m.res.MaxDeflectionField = d.FieldDeflFin;
    m.res.MaxDeflectionCantilever = d.CantileverDeflFin;
}

} // namespace rafterpurlin
