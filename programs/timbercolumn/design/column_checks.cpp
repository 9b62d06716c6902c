/*
 * Runs the cold stress and buckling checks over the load combinations and writes the two result
 * lines of the model. The three public entries differ only in the member they pass to checkColumn,
 * which takes kmod and gamma,M per combination, gets forces and utilisations from the detail
 * functions and keeps the maxima with the combination that governs. Input that cannot be checked
 * ends in a refusal line instead of a number. The text and factor functions only read their
 * arguments.
 */
#include "programs/timbercolumn/design/check_terms.h"
#include "programs/timbercolumn/design/column_design.h"

#include "platform/core/number_format.h"

#include <algorithm>

namespace timbercolumn {

using detail::Member;

namespace {

const QString kNoLoadsLine = QStringLiteral("Es wurden keine Lasten eingegeben --> keine Nachweise geführt!!!");
const QString kNoBucklingLine = QStringLiteral("Kein Knicknachweis erforderlich (keine Druckkraft vorhanden)!");

struct ActionKmod {
    double permanent, wind, snow, imposed;
};

// Service classes other than 1 and 2 take the lower set of factors. The altitude limit belongs to
// the lower band: in class 1 snow gets 0.9 at exactly 1000 and 0.8 above. Duration classes other
// than 1 to 3 give the highest imposed value, 1.1 or 0.9.
ActionKmod actionKmod(const Model& m)
{
    const bool sc3 = m.ServiceClass != 1 && m.ServiceClass != 2;
    ActionKmod k{};
    k.permanent = sc3 ? 0.5 : 0.6;
    k.wind = sc3 ? 0.7 : 0.9;
    k.snow = m.SiteAltitude <= 1000 ? (sc3 ? 0.7 : 0.9) : (sc3 ? 0.65 : 0.8);
    switch (m.LoadDurationClass) {
    case 1: k.imposed = sc3 ? 0.55 : 0.7; break;
    case 2: k.imposed = sc3 ? 0.65 : 0.8; break;
    case 3: k.imposed = sc3 ? 0.7 : 0.9; break;
    default: k.imposed = sc3 ? 0.9 : 1.1; break;
    }
    return k;
}

void writeNoLoads(Model& m)
{
    m.ResultLines[0] = kNoLoadsLine;
    m.ResultLines[1].clear();
    m.ResultLineRed[0] = m.ResultLineRed[1] = false;
}

// Works in two passes: the first only finds out which combinations can be checked, the second
// stores the utilisations and maxima. EtaStress, EtaBuckling and the governing values are not
// reset here, so they have to be cleared before each run. The section values and KcY, KcZ, Km and
// Kcrit must be set by then too.
void checkColumn(Model& m, Member member)
{
    DesignResults& d = m.design;
    const ActionKmod k = actionKmod(m);
    d.KmodPermanent = k.permanent;
    d.KmodWind = k.wind;
    d.KmodSnow = k.snow;
    d.KmodImposed = k.imposed;
    m.AccidentalGoverns = false;
    m.NoLoadsEntered = false;
    d.BucklingCheckNeeded = true;
    d.SectionMissing = false;
    d.ColdCheckGap = nullptr;
    // Combinations are numbered from 1, so slot 0 is not used here and the last usable index is
    // kSlots - 1.
    const int count = std::min(m.analysis.CombinationCount, int(DesignResults::kSlots) - 1);
    int noLoads = 0;
    // Each combination's design strengths, kmod · fk / γM per combination.
    const auto resistanceOf = [&](int c) {
        const double gm = combinationGammaM(m, c), kmod = combinationKmod(m, c);
        detail::Resistance r;
        r.area = m.SectionArea;
        r.wy = m.SectionWy;
        r.wz = m.SectionWz;
        r.kcY = d.KcY;
        r.kcZ = d.KcZ;
        r.km = d.Km;
        r.kcrit = d.Kcrit;
        r.kcritOnZ = d.KcritOnZ;
        r.kcMissing = d.KcMissing;
        r.kcritMissing = d.KcritMissing;
        // Dividing by 10 brings the strength to kN/cm²: kmod 0.9, Fmk 24 and gamma,M 1.3 give 0.9
        // * 24 / 10 / 1.3 = 1.66.
        r.fmd = kmod * m.Fmk / 10 / gm;
        r.fc0d = kmod * m.Fc0k / 10 / gm;
        r.ft0d = kmod * m.Ft0k / 10 / gm;
        return r;
    };
    // Without γM no strength is known, and a strength of 0 is none. A
    // combination that lacks what its stress check divides by refuses the
    // stress line only; the buckling check goes on where every compressed
    // combination has its terms. Without any compression nothing would
    // govern, so the whole check is refused; there is then no buckling
    // check to make at all.
    const auto formed = [&](int c, const detail::Outcome& o) {
        return o.designCase == 1
               || (combinationGammaM(m, c) > 0 && detail::strengthsOfCase(o.designCase, resistanceOf(c)));
    };
    bool stressGap = false, bucklingGap = false, compressed = false;
    // Only the design case is used from this pass. It follows from the forces alone, so it holds
    // even where a zero strength or gamma,M makes the utilisations infinite or not a number.
    for (int c = 1; c <= count; ++c) {
        const detail::Outcome o =
            detail::evaluate(member, detail::forcesOf(m.results.GoverningValues, c, member), resistanceOf(c));
        const bool ok = formed(c, o);
        stressGap = stressGap || !ok;
        if (o.designCase == 3 || o.designCase == 5) {
            compressed = true;
            bucklingGap = bucklingGap || !ok;
        }
        if (o.designCase == 1)
            ++noLoads;
    }
    // A width of 0 or less forms no area or section modulus of a section:
    // neither check is made (a column without loads keeps its no-load line).
    // A negative height or a load row the calculation cannot take leaves
    // the forces unknown, whether they compress the column included; a
    // column on which nothing forms a force keeps its no-load line.
    const char* inputGap = count > 0 && noLoads == count ? nullptr : resultsGap(m);
    const bool rowGap = inputGap != nullptr;
    if (rowGap || (!sectionFormed(m) && !(count > 0 && noLoads == count))) {
        d.SectionMissing = true;
        // An input gap leaves the compression unknown, so the buckling line is refused as well.
        // With only a bad width, an uncompressed column gets the line that no buckling check is
        // required.
        d.BucklingCheckNeeded = compressed || rowGap;
        const char* why = rowGap ? inputGap : "by oder bz <= 0";
        d.ColdCheckGap = why;
        m.ResultLines[0] = refusedLine("Spannungen", why);
        m.ResultLines[1] = d.BucklingCheckNeeded ? refusedLine("Knicknachweis/Stabilität", why) : kNoBucklingLine;
        m.ResultLineRed[0] = m.ResultLineRed[1] = false;
        return;
    }
    // The second pass counts afresh. Without this reset, 6 empty combinations out of 12 would add
    // up to 12 and be reported as no loads.
    noLoads = 0;
    d.StrengthOrGammaMMissing = bucklingGap || (stressGap && !compressed);
    if (d.StrengthOrGammaMMissing) {
        m.ResultLines[0] = QStringLiteral("Spannungen: kein Nachweis möglich (Festigkeit oder gamma,M fehlt)!");
        m.ResultLineRed[0] = false;
        if (!compressed) {
            d.BucklingCheckNeeded = false;
            m.ResultLines[1] = kNoBucklingLine;
            m.ResultLineRed[1] = false;
        }
        return;
    }
    // A strength gap set here wins over a kcrit gap, as keepGaps fills only a reason that is still
    // null.
    d.StressRefused = stressGap ? "Festigkeit oder gamma,M fehlt" : nullptr;
    d.BucklingRefused = nullptr;
    for (int c = 1; c <= count; ++c) {
        const std::size_t i = std::size_t(c);
        const double gm = combinationGammaM(m, c), kmod = combinationKmod(m, c);
        d.CombinationGammaM = gm;
        d.CombinationKmod = kmod;
        const detail::Resistance r = resistanceOf(c);
        const detail::Forces f = detail::forcesOf(m.results.GoverningValues, c, member);
        const detail::Outcome o = detail::evaluate(member, f, r);
        detail::keepGaps(member, f, o, r, d.StressRefused, d.BucklingRefused);
        // A stress the combination cannot form stays out of the maximum.
        d.StressEtaByCombination[i] = formed(c, o) ? float(o.stress) : 0.0f;
        d.BucklingEtaByCombination[i] = o.buckling;
        d.DesignCaseByCombination[i] = std::int16_t(o.designCase);
        d.CompressionByCombination[i] = o.designCase == 3 || o.designCase == 5;
        if (o.designCase == 1)
            ++noLoads;

        auto govern = [&] {
            d.GoverningCombination = c;
            d.GoverningDesignCase = o.designCase;
            d.GoverningMomentY = f.my1;
            d.GoverningMomentZAtMaxY = f.mz1;
            d.GoverningMomentZ = f.mz3;
            d.GoverningMomentYAtMaxZ = f.my3;
            d.GoverningNormalForce = f.n;
            d.GoverningKmod = kmod;
        };
        // The comparisons take the utilisation as stored.
        const double stress = d.StressEtaByCombination[i];
        const double buckling = o.buckling.value_or(0);
        // Buckling outranks stress in choosing the governing combination: one with stress 0.9 and
        // no compression governs until a later one reaches buckling 0.3, and from then on only a
        // larger buckling value takes over. EtaStress still climbs on its own.
        if (d.EtaBuckling < buckling) {
            d.EtaBuckling = buckling;
            govern();
        }
        // This has to come before EtaStress is raised, or the comparison would never find a new
        // maximum.
        if (d.EtaBuckling == 0 && d.EtaStress < stress)
            govern();
        if (d.EtaStress < stress)
            d.EtaStress = stress;
    }
    m.NoLoadsEntered = count > 0 && noLoads == count;
    d.BucklingCheckNeeded = false;
    for (int c = 1; c <= count; ++c)
        d.BucklingCheckNeeded = d.BucklingCheckNeeded || d.CompressionByCombination[std::size_t(c)];
    m.AccidentalGoverns = m.AccidentalSnow && (d.GoverningCombination == 11 || d.GoverningCombination == 12);

    if (m.NoLoadsEntered) {
        writeNoLoads(m);
        return;
    }
    const QString accidental = m.AccidentalGoverns ? QStringLiteral(" (außergew. LFK)") : QString();
    const QString caseText = d.GoverningDesignCase >= 1 && d.GoverningDesignCase <= 10
                                 ? m.DesignCaseTexts[std::size_t(d.GoverningDesignCase)]
                                 : QString();
    m.ResultLines[0] = QStringLiteral("Spannungen: max.eta = ") + shownEtaText(d.EtaStress) + verdict(d.EtaStress)
                       + QStringLiteral("  --> ") + caseText + accidental;
    m.ResultLineRed[0] = d.EtaStress > 1;
    if (d.StressRefused) {
        m.ResultLines[0] = refusedLine("Spannungen", d.StressRefused);
        m.ResultLineRed[0] = false;
    }
    if (d.BucklingCheckNeeded && d.BucklingRefused) {
        m.ResultLines[1] = refusedLine("Knicknachweis/Stabilität", d.BucklingRefused);
        m.ResultLineRed[1] = false;
    } else if (!d.BucklingCheckNeeded) {
        m.ResultLines[1] = kNoBucklingLine;
        m.ResultLineRed[1] = false;
    } else {
        m.ResultLines[1] = QStringLiteral("Knicknachweis/Stabilität: max.eta = ") + shownEtaText(d.EtaBuckling)
                           + verdict(d.EtaBuckling) + accidental;
        m.ResultLineRed[1] = d.EtaBuckling > 1;
    }
}

} // namespace

// Compares the value as passed, so 1.001 is still reported as above 1,00, in step with the red
// flag that checkColumn sets from the same test.
QString verdict(double eta)
{
    if (eta > 1)
        return QStringLiteral(" > 1,00 !!!");
    if (eta == 1)
        return QStringLiteral(" = 1,00");
    return QStringLiteral(" < 1,00");
}

QString refusedLine(const char* check, const char* reason)
{
    return QString::fromUtf8(check) + QStringLiteral(": kein Nachweis möglich (") + QString::fromLatin1(reason)
           + QStringLiteral(")!");
}

QString shownEtaText(double eta)
{
    return platform::formatNumber(shownEta(eta), "0.00");
}

// The section or input gap is asked first: checkColumn returns on it before it sets
// StrengthOrGammaMMissing, so that flag says nothing then.
QString coldCheckNote(const DesignResults& d)
{
    if (d.SectionMissing)
        return QStringLiteral("--> Kein Nachweis möglich, ")
               + QString::fromUtf8(d.ColdCheckGap ? d.ColdCheckGap : "by oder bz <= 0") + QStringLiteral("!!");
    return d.StrengthOrGammaMMissing ? QStringLiteral("--> Kein Nachweis möglich, Festigkeit oder gamma,M fehlt!!")
                                     : QString();
}

double combinationKmod(const Model& m, int c)
{
    const ActionKmod k = actionKmod(m);
    const AnalysisResults& r = m.results;
    switch (c) {
    case 1:
    case 2: return k.permanent;
    case 3:
    case 4: return k.wind;
    case 5:
    case 6:
    case 11: return k.snow;
    case 7:
    case 8: return k.imposed;
    case 9:
    case 10: {
        // The largest kmod among the loads present counts, starting from the permanent one: in
        // service class 1, imposed loads of duration class 2 (0.8) and snow at altitude 500 (0.9)
        // without wind give 0.9.
        double v = k.permanent;
        if (r.ImposedLoadsPresent)
            v = std::max(v, k.imposed);
        if (r.SnowLoadsPresent)
            v = std::max(v, k.snow);
        if (r.WindLoadsPresent)
            v = std::max(v, k.wind);
        return v;
    }
    // Like 9 and 10 but without wind, so wind loads do not raise this kmod.
    case 12: {
        double v = k.permanent;
        if (r.ImposedLoadsPresent)
            v = std::max(v, k.imposed);
        if (r.SnowLoadsPresent)
            v = std::max(v, k.snow);
        return v;
    }
    default: return k.permanent;
    }
}

// Combinations 11 and 12 get 1.0 only while AccidentalSnow is set; otherwise they use GammaM like
// the others. A GammaM of 0 comes back unchanged, and checkColumn tests for it.
double combinationGammaM(const Model& m, int c)
{
    return m.AccidentalSnow && (c == 11 || c == 12) ? 1.0 : double(m.GammaM);
}

void CheckColumnDesign(Model& m) { checkColumn(m, Member::Free); }
void CheckColumnDesignHeldInY(Model& m) { checkColumn(m, Member::HeldInY); }
void CheckColumnDesignHeldInZ(Model& m) { checkColumn(m, Member::HeldInZ); }

} // namespace timbercolumn
