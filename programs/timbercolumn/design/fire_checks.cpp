#include "programs/timbercolumn/design/check_terms.h"
#include "programs/timbercolumn/design/column_design.h"

namespace timbercolumn {

using detail::Member;

namespace {

constexpr int kFireCombinations = 7;

void checkFire(Model& m, Member member)
{
    DesignResults& d = m.design;
    d.FireStrengthMissing = false;
    d.FireCompressed = false;
    if (d.CharringRateMissing) {
        m.ResultLines[5] = QStringLiteral("Brand: keine Abbrandrate für das Material vorhanden - kein Nachweis!");
        m.ResultLineRed[5] = false;
        return;
    }
    if (d.FireDurationMissing) {
        m.ResultLines[5] = QStringLiteral("Brand: keine Branddauer gewählt - kein Nachweis!");
        m.ResultLineRed[5] = false;
        return;
    }
    if (d.BurntThrough) {
        m.ResultLines[5] = QStringLiteral("Brand: keine Bemessung möglich, Abbrand!!");
        m.ResultLineRed[5] = true;
        return;
    }
    // Stands if no combination reaches a utilisation above 0.
    d.GoverningFireCombination = 1;
    // kmod,fi and gamma,M are 1; the strengths are raised by kfi.
    detail::Resistance r;
    r.area = d.FireArea;
    r.wy = d.FireWy;
    r.wz = d.FireWz;
    r.kcY = d.FireKcY;
    r.kcZ = d.FireKcZ;
    r.km = d.FireKm;
    r.kcrit = d.FireKcrit;
    r.kcritOnZ = d.FireKcritOnZ;
    r.kcMissing = d.KcMissing;
    r.kcritMissing = d.FireKcritMissing;
    // The 10 turns N/mm² into kN/cm²: Fmk 24 with kfi 1.25 gives 3.0.
    r.fmd = d.Kfi * m.Fmk / 10;
    r.fc0d = d.Kfi * m.Fc0k / 10;
    r.ft0d = d.Kfi * m.Ft0k / 10;
    // Held in y, the fire check keeps My,1 alone.
    const auto forcesOf = [&](int k) {
        detail::Forces f = detail::forcesOf(m.results.FireGoverningValues, k, member);
        if (member == Member::HeldInY)
            f.my3 = 0;
        return f;
    };
    // A strength of 0 stops only the checks that divide by it: a missing
    // stress term refuses the stress line, while the buckling check goes on
    // where every compressed combination has its terms. Without any
    // compression nothing would govern, so the stress check is refused as a
    // whole; the buckling line needs no strength then and reads 0.
    const auto formed = [&](const detail::Outcome& o) { return detail::strengthsOfCase(o.designCase, r); };
    bool stressGap = false, bucklingGap = false, compressed = false;
    for (int k = 1; k <= kFireCombinations; ++k) {
        const detail::Outcome o = detail::evaluate(member, forcesOf(k), r);
        stressGap = stressGap || !formed(o);
        if (o.designCase == 3 || o.designCase == 5) {
            compressed = true;
            bucklingGap = bucklingGap || !formed(o);
        }
    }
    d.FireCompressed = compressed;
    d.FireStrengthMissing = bucklingGap || (stressGap && !compressed);
    if (d.FireStrengthMissing) {
        m.ResultLines[5] = QStringLiteral("Brand: kein Nachweis möglich (Festigkeit fehlt)!");
        m.ResultLineRed[5] = false;
        if (!bucklingGap && !m.NoLoadsEntered) {
            m.ResultLines[6] = !resultsGap(m)
                                   ? QStringLiteral("Brandbemessung Knicknachweis/Stabilität: max.eta = ")
                                         + shownEtaText(d.EtaFireBuckling) + verdict(d.EtaFireBuckling)
                                   : refusedLine("Brandbemessung Knicknachweis/Stabilität", resultsGap(m));
            m.ResultLineRed[6] = false;
        }
        return;
    }
    // A stress gap beside a compressed combination gets this far: the stress line is refused, the
    // buckling line is still worked out.
    d.FireStressRefused = stressGap ? "Festigkeit fehlt" : nullptr;
    d.FireBucklingRefused = nullptr;
    for (int k = 1; k <= kFireCombinations; ++k) {
        const std::size_t i = std::size_t(k);
        const detail::Forces f = forcesOf(k);
        const detail::Outcome o = detail::evaluate(member, f, r);
        detail::keepGaps(member, f, o, r, d.FireStressRefused, d.FireBucklingRefused);
        // A combination without its strengths leaves its entry untouched and counts as 0 in the
        // stress maximum below.
        if (o.designCase != 1 && formed(o))
            d.FireStressEtaByCombination[i] = o.stress;
        d.FireBucklingEtaByCombination[i] = o.buckling;
        // Copies the combination, its case and its forces together, so that they stay one
        // consistent set.
        auto govern = [&] {
            d.GoverningFireCombination = k;
            d.GoverningFireDesignCase = o.designCase;
            d.GoverningFireMomentY = f.my1;
            d.GoverningFireMomentZAtMaxY = f.mz1;
            d.GoverningFireMomentZ = f.mz3;
            d.GoverningFireMomentYAtMaxZ = f.my3;
            d.GoverningFireNormalForce = f.n;
        };
        const double stress = formed(o) ? o.stress : 0, buckling = o.buckling.value_or(0);
        if (d.EtaFireBuckling < buckling) {
            d.EtaFireBuckling = buckling;
            govern();
        }
        // Stress picks the governing combination only while no buckling utilisation is above 0.
        // With stress/buckling of 0.5/0, 0.9/0.3 and 0.95/0.2, combination 1 governs, then 2, and
        // 3 only raises the stress maximum to 0.95. This test has to precede the update of
        // EtaFireStress, which would make it false.
        if (d.EtaFireBuckling == 0 && d.EtaFireStress < stress)
            govern();
        if (d.EtaFireStress < stress)
            d.EtaFireStress = stress;
    }
    // A negative height or a load row the calculation cannot take: the fire
    // forces are not the column's.
    if (const char* gap = resultsGap(m))
        d.FireStressRefused = d.FireBucklingRefused = gap;
    if (m.NoLoadsEntered) {
        m.ResultLines[0] = QStringLiteral("Es wurden keine Lasten eingegeben --> keine Nachweise geführt!!!");
        m.ResultLines[1].clear();
        m.ResultLineRed[0] = m.ResultLineRed[1] = false;
        return;
    }
    m.ResultLines[5] = QStringLiteral("Brandbemessung Spannungen: max.eta = ") + shownEtaText(d.EtaFireStress)
                       + verdict(d.EtaFireStress);
    // A utilisation of exactly 1 is not marked red.
    m.ResultLineRed[5] = d.EtaFireStress > 1;
    m.ResultLines[6] = QStringLiteral("Brandbemessung Knicknachweis/Stabilität: max.eta = ")
                       + shownEtaText(d.EtaFireBuckling) + verdict(d.EtaFireBuckling);
    m.ResultLineRed[6] = d.EtaFireBuckling > 1;
    // Comes after the normal text, since a refusal has to replace both the figure and its red
    // mark.
    if (d.FireStressRefused) {
        m.ResultLines[5] = refusedLine("Brandbemessung Spannungen", d.FireStressRefused);
        m.ResultLineRed[5] = false;
    }
    if (d.FireBucklingRefused) {
        m.ResultLines[6] = refusedLine("Brandbemessung Knicknachweis/Stabilität", d.FireBucklingRefused);
        m.ResultLineRed[6] = false;
    }
}

} // namespace

QString fireCheckNote(const DesignResults& d)
{
    // Same order as the exits of checkFire, so that note and result line name the same reason. A
    // section burnt through gets no note.
    if (d.CharringRateMissing)
        return QStringLiteral("--> Keine Brandbemessung möglich, für das Material ist keine Abbrandrate vorhanden!!");
    if (d.FireDurationMissing)
        return QStringLiteral("--> Keine Brandbemessung möglich, keine Branddauer gewählt!!");
    if (d.FireStrengthMissing)
        return QStringLiteral("--> Keine Brandbemessung möglich, Festigkeit fehlt!!");
    return {};
}

void CheckFireDesign(Model& m) { checkFire(m, Member::Free); }
void CheckFireDesignHeldInY(Model& m) { checkFire(m, Member::HeldInY); }
void CheckFireDesignHeldInZ(Model& m) { checkFire(m, Member::HeldInZ); }

} // namespace timbercolumn
