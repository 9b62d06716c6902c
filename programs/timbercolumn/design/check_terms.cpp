/*
 * Turns the governing forces of one combination into a design case, a stress utilisation and,
 * under compression, a buckling utilisation. forcesOf filters the moments by how the member is
 * held, evaluate works from that result, and the gap functions then tell whether a factor those
 * utilisations depend on could not be worked out. No state is kept between calls.
 */
#include "programs/timbercolumn/design/check_terms.h"

#include <algorithm>
#include <cmath>

namespace timbercolumn::detail {

Forces forcesOf(const common::Array<float, 3>& g, int c, Member member)
{
    auto moment = [](float v) {
        const double a = std::fabs(double(v));
        return a < 0.1 ? 0.0 : a;
    };
    Forces f;
    // One check with the highest second and third index covers the reads below. A combination
    // outside the array gets zero forces and so ends as design case 1.
    if (!g.inRange(c, 2, 3))
        return f;
    f.my1 = moment(g(c, 1, 1));
    f.mz1 = moment(g(c, 2, 1));
    // Row 1 holds the leading moment of each point and row 2 the accompanying one, so at point 3
    // My comes from row 2 and Mz from row 1.
    f.my3 = moment(g(c, 2, 3));
    f.mz3 = moment(g(c, 1, 3));
    f.n = g(c, 1, 2);
    if (member == Member::HeldInY)
        f.mz1 = f.mz3 = 0;
    else if (member == Member::HeldInZ)
        f.my1 = f.mz1 = f.my3 = 0;
    return f;
}

Outcome evaluate(Member member, const Forces& f, const Resistance& r)
{
    // The factor 100 turns kNm into kNcm to match strengths in kN/cm²: 5 kNm on 1000 cm³ gives
    // 0.5.
    const double smy1 = 100 * f.my1 / r.wy, smz1 = 100 * f.mz1 / r.wz, smy3 = 100 * f.my3 / r.wy,
                 smz3 = 100 * f.mz3 / r.wz, sn = std::fabs(f.n) / r.area;
    // kcrit on the bending about the strong axis only.
    const double ky = r.kcritOnZ ? 1 : r.kcrit, kz = r.kcritOnZ ? r.kcrit : 1;
    auto termA = [&](double sy, double sz) { return sy / (ky * r.fmd) + r.km * sz / (kz * r.fmd); };
    auto termB = [&](double sy, double sz) { return r.km * sy / (ky * r.fmd) + sz / (kz * r.fmd); };
    bool bending = false;
    double bend = 0;
    switch (member) {
    case Member::Free:
        bending = f.my1 != 0 || f.mz3 != 0;
        bend = std::max({termA(smy1, smz1), termB(smy1, smz1), termA(smy3, smz3), termB(smy3, smz3)});
        break;
    case Member::HeldInY:
        bending = f.my1 != 0;
        bend = smy1 / (r.kcrit * r.fmd);
        break;
    case Member::HeldInZ:
        bending = f.mz3 != 0;
        bend = smz3 / r.fmd;
        break;
    }
    Outcome o;
    if (f.n == 0) {
        o.designCase = bending ? 6 : 1;
        o.stress = bending ? bend : 0;
        return o;
    }
    if (f.n > 0) {
        o.designCase = bending ? 4 : 2;
        o.stress = sn / r.ft0d + (bending ? bend : 0);
        return o;
    }
    const double ny = sn / (r.kcY * r.fc0d), nz = sn / (r.kcZ * r.fc0d);
    if (!bending) {
        o.designCase = 3;
        o.stress = sn / r.fc0d;
        o.buckling = member == Member::HeldInY ? ny : member == Member::HeldInZ ? nz : std::max(ny, nz);
        return o;
    }
    o.designCase = 5;
    // Compression enters squared here but linearly in the buckling sum: for a held member with sn
    // / fc0d = 0.5, kc = 0.5 and bend = 0.3, stress is 0.25 + 0.3 = 0.55 and buckling 1.0 + 0.3 =
    // 1.3.
    o.stress = std::pow(sn / r.fc0d, 2) + bend;
    switch (member) {
    case Member::Free:
        o.buckling = std::max({ny + termA(smy1, smz1), nz + termB(smy1, smz1), ny + termA(smy3, smz3),
            nz + termB(smy3, smz3)});
        break;
    case Member::HeldInY: o.buckling = ny + bend; break;
    case Member::HeldInZ: o.buckling = nz + bend; break;
    }
    return o;
}

bool strengthsOfCase(int designCase, const Resistance& r)
{
    const bool bending = r.fmd > 0, tension = r.ft0d > 0, compression = r.fc0d > 0;
    switch (designCase) {
    case 2: return tension;
    case 3: return compression;
    case 4: return tension && bending;
    case 5: return compression && bending;
    case 6: return bending;
    default: return true;
    }
}

// HeldInZ never reports a kcrit gap, because evaluate leaves kcrit out of its bending term.
const char* stressGap(Member member, const Forces& f, const Resistance& r)
{
    // kcrit acts on the bending about the strong axis only.
    const bool strong = member == Member::HeldInY ? f.my1 != 0
                        : member == Member::HeldInZ ? false
                        : r.kcritOnZ                ? f.mz1 != 0 || f.mz3 != 0
                                                    : f.my1 != 0 || f.my3 != 0;
    return strong ? r.kcritMissing : nullptr;
}

const char* bucklingGap(Member member, const Forces& f, const Outcome& o, const Resistance& r)
{
    // No buckling value means no compression, so kc was not needed and a missing one does not
    // matter.
    if (!o.buckling)
        return nullptr;
    return r.kcMissing ? r.kcMissing : stressGap(member, f, r);
}

void keepGaps(Member member, const Forces& f, const Outcome& o, const Resistance& r, const char*& stress,
              const char*& buckling)
{
    if (!stress)
        stress = stressGap(member, f, r);
    if (!buckling)
        buckling = bucklingGap(member, f, o, r);
}

} // namespace timbercolumn::detail
