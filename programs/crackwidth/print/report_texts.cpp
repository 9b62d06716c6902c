/*
 * Words the lines that the printout and the result view have in common, so that both read alike.
 * The functions keep no state: they turn inputs and results into German text, and the callers
 * decide which lines apply and where they stand. Both reinforcement lines take their number from
 * areaText and their unit from unit, which ask the same perMetre, so the two cannot disagree.
 */
#include "programs/crackwidth/print/report_texts.h"

#include "platform/core/number_format.h"

namespace crackwidth {

namespace {

QString fmt(double v, const char* pattern)
{
    return platform::formatNumber(v, pattern);
}

bool perMetre(const CrackInputs& in)
{
    return in.SectionWidth >= 100;
}

QString unit(const CrackInputs& in)
{
    return perMetre(in) ? QStringLiteral(" cm²/m") : QStringLiteral(" cm²");
}

// The area is the total over the section width. For 150 cm, 11.85 cm² is divided by 1.5 and shown
// as 7,90 per metre; below 100 cm the total stands, so the divisor is at least 1.
QString areaText(const CrackInputs& in, double area)
{
    return fmt(perMetre(in) ? area / (in.SectionWidth / 100.0) : area, "0.00");
}

} // namespace

QString crackWidthText(float crackWidthClass)
{
    static const char* const widths[] = {"0,40", "0,30", "0,25", "0,20", "0,15", "0,10"};
    // The range is tested before the cast, which keeps the index within the six entries; class 2
    // reads widths[1], "0,30".
    const int cls = (crackWidthClass >= 1 && crackWidthClass <= 5) ? int(crackWidthClass) : 6;
    return QStringLiteral("--> Rissweite wk = ") + QLatin1String(widths[cls - 1]) + QStringLiteral(" mm");
}

QString restraintText(int restraintKind)
{
    if (restraintKind == 1)
        return QStringLiteral("--> zentrischer Zwang aus abfließender Hydratationswärme");
    if (restraintKind == 2)
        return QStringLiteral("--> zentrischer Zwang (aus anschließenden Bauteilen etc.)");
    return QStringLiteral("--> Zwang aus äußeren Lasten (Biegung mit Längskraft)");
}

QString ageOrLoadText(const CrackInputs& in)
{
    if (in.RestraintKind == 3)
        return QStringLiteral("--> Md = ") + fmt(in.DesignMoment, "0.000") + QStringLiteral(" kNm, Nd = ")
            + fmt(in.DesignNormalForce, "0.000") + QStringLiteral(" kN (Zugkraft positiv)");
    return in.ConcreteAge == 1 ? QStringLiteral("--> Zwang im frühen Betonalter")
                               : QStringLiteral("--> Zwang nach vollständiger Betonerhärtung");
}

QString diameterText(float barDiameter)
{
    return QStringLiteral("--> Stabdurchmesser: Ø") + fmt(barDiameter, "0.0") + QStringLiteral(" mm");
}

QString methodNote(const CrackInputs& in)
{
    // The height is asked first, so the DBV choice matters only above 50 cm.
    if (in.SectionHeight <= 50)
        return QStringLiteral("Ermittlung der Stahlspannung über direkte Berechnung, nicht über Tabelle für ds*!");
    if (in.ThickMemberDbv)
        return QStringLiteral("Berechnung der Bewehrung erfolgt für Bauteile mit h > 50cm nach DBV-07!");
    return QStringLiteral("Berechnung der Bewehrung erfolgt auch für Bauteile mit h > 50cm nach DIN 1045-1!");
}

QString bendingReinforcementText(const CrackInputs& in, const CrackResults& r)
{
    // A fixed zero, in plain cm² whatever the width.
    if (r.SectionCompressed)
        return QStringLiteral("min.As = ") + fmt(0, "0.00") + QStringLiteral(" cm² (Querschnitt überdrückt)");
    return QStringLiteral("min.As = ") + areaText(in, r.MinSteelArea) + unit(in)
        + (r.SingleCrackState ? QStringLiteral(" (Einzelrissbild bei Fs < Fcr)")
                              : QStringLiteral(" (abgeschl. Rissbild bei Fs >= Fcr)"));
}

QString centricReinforcementText(const CrackInputs& in, const CrackResults& r)
{
    // MinSteelArea is the steel of one face; both faces get the same amount, so one text serves
    // twice.
    const QString v = areaText(in, r.MinSteelArea);
    return QStringLiteral("min.As1 = ") + v + unit(in) + QStringLiteral("            min.As2 = ") + v + unit(in);
}

} // namespace crackwidth
