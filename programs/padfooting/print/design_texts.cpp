/*
 * Turns the model's options and finished design results into the German lines of the design
 * chapters, as strings, and draws nothing itself. The functions keep no state between calls, so
 * they may be called in whatever order a chapter needs. Where result view and printout word a line
 * differently, the flag printed picks the wording. The punching numbers are built in one go as a
 * PunchingTexts, from which the caller takes the lines that apply. The little arithmetic done here
 * serves the display, such as 1.5 x dm, a fraction turned into percent, or the choice of a closing
 * verdict.
 */
#include "programs/padfooting/print/design_texts.h"

#include "programs/padfooting/print/report_design.h"
#include "programs/padfooting/print/report_writer.h"

namespace padfooting {

// The class counts from 1 while the array counts from 0, so class 3 reads entry 2, "C20/25". The
// range test has to come before the array is read; outside it the string is empty, which
// columnConcreteText takes as the sign for no class.
QString concreteText(int cls)
{
    static const char* const concrete[] = {"C12/15", "C16/20", "C20/25", "C25/30", "C30/37",
                                           "C35/45", "C40/50", "C45/55", "C50/60"};
    if (cls < 1 || cls > 9)
        return QString();
    // The prefix is exactly 8 characters long, and columnConcreteText cuts off that many to reuse
    // the class name. A change to its wording or spacing must change the number there as well.
    return QStringLiteral("Beton : ") + QString::fromUtf8(concrete[cls - 1]);
}

// The list has four entries in a fixed order whatever the options say; an option changes the
// wording of its line and does not drop it. The first line is constant. For the distribution and
// the design section only the value 1 picks the first wording, so an unexpected value falls to the
// second.
QStringList bendingOptionTexts(const Model& m)
{
    return {QStringLiteral("Grenze x/d <= 0.45 eingehalten (Biegung)"),
            m.MinimumReinforcement ? QStringLiteral("Mindestbewehrung (Mindestmomente nach DIN 1045-1) wird berücksichtigt")
                                   : QStringLiteral("Mindestbewehrung (Mindestmomente nach DIN 1045-1) werden nicht berücksichtigt"),
            int(m.RebarDistribution) == 1 ? QStringLiteral("Verteilung der Längsbewehrung nach Heft 240 DAfStb")
                                          : QStringLiteral("Verteilung der Bewehrung konstant über bx bzw. by"),
            m.BendingDesignSection == 1 ? QStringLiteral("Bemessungsmomente werden am Stützenanschnitt ermittelt")
                                        : QStringLiteral("Bemessungsmomente werden in Stützenmitte ermittelt")};
}

// The axis goes between "minM" and "d", so "x" gives "minMxd = ". It is read as UTF-8 and is not
// checked.
QString minimumMomentText(const char* axis, double moment)
{
    return QStringLiteral("Mindestmoment minM") + QString::fromUtf8(axis) + QStringLiteral("d = ") + fmt(moment, "0.000") +
           QStringLiteral(" kNm (DIN 1045-1)");
}

// Gives one line for one direction, either the failure note or the steel area with its area per
// metre and its moment. The failure is asked first, so the numbers of a failed direction are not
// read.
QString upliftBendingText(bool x, const AnalysisResults& a)
{
    // The direction is coded 1 for x and 2 for y, both for failed() and for bendingFailureText.
    const int direction = x ? 1 : 2;
    if (a.UpliftDesign.failed(direction)) {
        // The top section could not be designed: its note, not a zero area.
        BendingFailure one;
        (x ? one.x : one.y) = true;
        // The temporary failure carries the flag of this direction alone, so a failure of the
        // other one does not enter the note. The missing-tables flag has to be copied too, or the
        // note would be formed as if the tables were there.
        one.tablesMissing = a.UpliftDesign.tablesMissing;
        return QStringLiteral("erf.As,") + (x ? QStringLiteral("x") : QStringLiteral("y")) + QStringLiteral(",oben: ") +
               bendingFailureText(one, direction);
    }
    const QString d = x ? QStringLiteral("x") : QStringLiteral("y");
    return QStringLiteral("erf.As,") + d + QStringLiteral(",oben = ") + fmt(x ? a.UpliftAsX : a.UpliftAsY, "0.0") +
           QStringLiteral(" cm², (as,") + d + QStringLiteral(",oben =") +
           fmt(x ? a.UpliftAsPerMetreX : a.UpliftAsPerMetreY, "0.0") + QStringLiteral(" cm²/m, Md = ") +
           fmt(x ? a.UpliftMomentX : a.UpliftMomentY, "0.000") + QStringLiteral(" kNm)");
}

// The ratio is printed with a percent sign but not multiplied, so it must arrive in percent. The
// punching ratios further down are fractions and do get the factor 100.
QString columnConnectionText(const ColumnConnection& c)
{
    return QStringLiteral("erf.As = ") + fmt(c.tensionAs, "0.00") + QStringLiteral(" cm² (mue = ") + fmt(c.ratio, "0.00") +
           QStringLiteral("%, min.As = ") + fmt(c.minAs, "0.00") + QStringLiteral(" cm²)");
}

// Gives six or seven lines: one or two on the method for compact footings, one on raising the
// longitudinal steel, and four that follow in either mode. The flag printed changes wordings, not
// the number of lines.
QStringList punchingOptionTexts(const Model& m, bool printed)
{
    QStringList l;
    // The two options are tested independently, so with both set both lines appear.
    if (m.PunchingAlwaysHeft525)
        l << QStringLiteral("Stanznachweis wird gemäß NABau für alle Fundamente nach Heft 525 DAfStb (1,0xdm) geführt");
    if (m.PunchingCompactOnly)
        l << QStringLiteral("gedrungene Fundamente werden nach Heft 525 DAfStb bemessen");
    // Covers the case that neither option is set, so the list says in each case which rule applies
    // to compact footings.
    if (!m.PunchingCompactOnly && !m.PunchingAlwaysHeft525)
        l << (printed ? QStringLiteral("Gedrungene Fundamente werden nach DIN 1045-1 bemessen (nicht Heft 525 DAfStb)")
                      : QStringLiteral("gedrungene Fundamente werden nach DIN 1045-1 bemessen (nicht Heft 525 DAfStb)"));
    if (printed)
        l << (m.AutoIncreaseLongitudinalRebar
                  ? QStringLiteral("Längsbewehrung wird automatisch erhöht, um Stanzbewehrung zu vermeiden bzw. v,Rd,max zu erhöhen")
                  : QStringLiteral("Längsbewehrung wird nicht autom. erhöht, um Stanzbewehrung zu vermeiden bzw. v,Rd,max zu erhöhen"));
    else
        l << (m.AutoIncreaseLongitudinalRebar
                  ? QStringLiteral("Längsbew. wird autom. erhöht, um Stanzbewehrung zu vermeiden bzw. v,Rd,max zu erhöhen")
                  : QStringLiteral("Längsbew. wird nicht autom. erhöht, um Stanzbewehrung zu vermeiden bzw. v,Rd,max zu erhöhen"));
    l << QStringLiteral("Abstand der ersten Bügelreihe (Durchstanzen) = 0.5xdm (0.3xdm bei gedrungenen Fundamenten)");
    l << QStringLiteral("Abstand der Bügelreihen untereinander = ") + fmt(m.StirrupRowSpacing, "0.00") + QStringLiteral(" x dm");
    l << QStringLiteral("Lasterhöhungsfaktor für Durchstanzen (nicht beta!) = ") + fmt(m.PunchingLoadFactor, "0.00") +
             QStringLiteral(" [-]");
    l << (m.NoeltingBeta ? QStringLiteral("Beiwert beta wird nach NÖLTING für verschiebliche Systeme bestimmt")
                         : QStringLiteral("Beiwert beta wird automatisch für unverschiebliche Systeme bestimmt"));
    return l;
}

// Fills the fields whether or not the check is needed or passed; omission, for instance, holds its
// sentence even where the check is not omitted. The caller decides from the results which lines to
// show.
PunchingTexts punchingTexts(const ReportInput& in, bool printed)
{
    const Model& m = in.m;
    const PunchingResults& p = in.d.punching;
    const PunchingCheck& c = p.check;
    const PunchingClassification& k = p.classification;
    const double dm = p.dm;
    PunchingTexts t;
    t.dm = QStringLiteral("dm = ") + fmt(dm, "0.000") + QStringLiteral(" m (mittlere stat. Höhe) ");
    t.distance = (m.PunchingAlwaysHeft525 ? QStringLiteral("1.0 x dm = ") + fmt(dm, "0.000")
                                          : QStringLiteral("1.5 x dm = ") + fmt(1.5 * dm, "0.000")) +
                 QStringLiteral(" m (Abstand kritischer Rundschnitt) ");
    // The cut case is a special form of compact and must be tested first; the plain compact branch
    // would otherwise take it.
    if (k.compact && k.cutCheckedAsCompact)
        t.compactness = QStringLiteral("Fundament wird bei < 1.5xdm abgeschnitten, zusätzlicher Nachweis für 1.0xdm als gedrungen!");
    else if (k.compact)
        t.compactness = QStringLiteral("Alle Randabstände sind kleiner als 1.5 x dm --> gedrungenes Fundament!");
    else
        t.compactness = QStringLiteral("Alle oder mehrere Randabstände sind gößer als 1.5 x dm --> kein gedrungenes Fundament!");
    t.omission = (m.PunchingAlwaysHeft525 || m.PunchingCompactOnly)
                     ? QStringLiteral("Alle Randabstände sind kleiner 1.0 x dm --> Stanznachweis kann entfallen (Heft 525)!")
                     : QStringLiteral("Alle Randabstände sind kleiner 1.5 x dm --> Stanznachweis kann entfallen (DIN 1045-1)!");
    // Must be set before perimeter and vedCal, which both read it, so that the distance and the
    // formula shown belong to the same perimeter. It is also handed to the caller.
    t.oneDm = k.compact || m.PunchingAlwaysHeft525;
    t.perimeter = (t.oneDm ? QStringLiteral("Kritischer Rundschnitt im Abstand von 1,00 x dm = ") + fmt(dm, "0.000")
                           : QStringLiteral("Kritischer Rundschnitt im Abstand von 1,50 x dm = ") + fmt(1.5 * dm, "0.000")) +
                  QStringLiteral(" m vom Stützenrand:");
    t.loadedArea = QStringLiteral("Ansetzbare Stützenabmessungen a / b nach DIN 1045-1 (10.5.1) = ") + fmt(p.a, "0.000") +
                   QStringLiteral(" / ") + fmt(float(p.b), "0.000") + QStringLiteral(" m");
    t.beta = betaLine(c.beta, m.NoeltingBeta);
    t.load = QStringLiteral("Vd,Stanz = ") + fmt(float(p.load), "0.000") + QStringLiteral(" kN");
    t.soil = QStringLiteral("SigmaBm = ") + fmt(float(p.soilPressure), "0.000") +
             QStringLiteral(" kN/m² (mittlere Bodenpressung als Bemessungswert)");
    t.uCrit = QStringLiteral("u,crit = ") + fmt(c.uCrit, "0.000") + QStringLiteral(" m");
    t.aCrit = QStringLiteral("A,crit = ") + fmt(c.aCrit, "0.000") + QStringLiteral(" m²");
    // The value comes finished from the check; only the formula behind it is chosen here, with the
    // full soil pressure at 1.0 x dm and half of it at 1.5 x dm.
    t.vedCal = QStringLiteral("Ved,cal = ") + fmt(c.vedCal, "0.000") +
               (t.oneDm ? QStringLiteral(" kN (Ved,cal = Ved - A,crit x SigmaBm)")
                        : QStringLiteral(" kN (Ved,cal = Ved - A,crit x SigmaBm / 2)"));
    t.vedCrit = QStringLiteral("ved,crit = ") + fmt(c.vedCrit, "0.000") + QStringLiteral(" kN/m (ved,crit = Ved,cal/u,crit)");
    // Empty unless the steel was raised, so it can be appended without a test. It goes to the x
    // and y ratios and not to the mean.
    const QString raised = !c.longitudinalRaised ? QString()
                           : printed            ? QStringLiteral("        ->(Längsbewehrung wurde vom Programm erhöht!)")
                                                : QStringLiteral(" ->(Längsbewehrung wurde autom. erhöht!)");
    // The ratios are held as fractions: 0.005 is printed as 0.5 percent.
    t.rhoX = QStringLiteral("rho,l,x = ") + fmt(100 * c.rhoLX, "0.000") + QStringLiteral(" % (Bewehrungsgehalt x - Richtung)") + raised;
    t.rhoY = QStringLiteral("rho,l,y = ") + fmt(100 * c.rhoLY, "0.000") + QStringLiteral(" % (Bewehrungsgehalt y - Richtung)") + raised;
    t.rhoM = QStringLiteral("rho,l,m = ") + fmt(100 * c.rhoL, "0.000") + QStringLiteral(" % (mittl. Bewehrungsgehalt)");
    t.rhoMax = QStringLiteral("rho,l,max = ") + fmt(100 * c.rhoLMax, "0.000") + QStringLiteral(" % (max. zul. Bewehrungsgehalt)");
    t.vRdct = QStringLiteral("vRd,ct = ") + fmt(c.vRdct, "0.000") + QStringLiteral(" kN/m (Querkrafttragfähigkeit)");
    t.vRdmax = QStringLiteral("vRd,max = ") + fmt(c.vRdmax, "0.000") + QStringLiteral(" kN/m (max. Querkrafttragfähigkeit)");
    t.extraX = QStringLiteral("x-Richtung: erf.As = ") + fmt(c.extraAsX, "0.00") + QStringLiteral(" cm² zu verteilen auf ") +
               fmt(c.extraWidthX, "0.00") + QStringLiteral(" m");
    t.extraY = QStringLiteral("y-Richtung: erf.As = ") + fmt(c.extraAsY, "0.00") + QStringLiteral(" cm² zu verteilen auf ") +
               fmt(c.extraWidthY, "0.00") + QStringLiteral(" m");
    t.remark = QStringLiteral("(min.As = Mindestbewehrung nach DIN 1045-1 (13.3.3); ai = Abstand vom Stützenrand), kappa,S = ") +
               fmt(c.kappaS, "0.000");
    t.la = QStringLiteral("la = ") + fmt(c.la, "0.000") + QStringLiteral(" m (Abstand vom Stützenrand)");
    t.ua = QStringLiteral("ua = ") + fmt(float(c.ua), "0.000") + QStringLiteral(" m (Umfang äußerer Rundschnitt)");
    t.vedA = QStringLiteral("ved,a = ") + fmt(c.vedA, "0.000") + QStringLiteral(" kN/m (Querkraft im äußeren Rundschnitt)");
    t.kappaA = QStringLiteral("kappa,a = ") + fmt(c.kappaA, "0.000") + QStringLiteral(" (Beiwert Übergang zu Querkraftnachweis)");
    t.vRdctA = QStringLiteral("vRd,ct,a = ") + fmt(c.vRdctA, "0.000") +
               QStringLiteral(" kN/m (Querkrafttragfähigkeit im äußeren Rundschnitt)");
    // Equality counts as passed. The unrounded values are compared, so two numbers that look alike
    // in the lines above can still end in the "<" verdict.
    t.outerVerdict = c.vRdctA >= c.vedA ? QStringLiteral("vRd,ct,a >= ved,a ==> kein weiterer Nachweis erforderlich !")
                                        : QStringLiteral("vRd,ct,a < ved,a !!! ==> zusätzliche Querkraftbewehrung erforderlich !");
    return t;
}

// Takes the class name out of concreteText by skipping its 8-character prefix. The empty string is
// passed on as it is, so that no label stands without a class.
QString columnConcreteText(int cls)
{
    const QString c = concreteText(cls);
    return c.isEmpty() ? c : QStringLiteral("Beton der Stütze: ") + c.mid(8);
}

// Index 1 gives 6 mm, 7 gives 20 mm and 9 gives 28 mm. The 32 mm applies below 1 as well as above
// 9, so an unset 0 also reads as 32 mm.
QString columnBarDiameterText(int index)
{
    static const int mm[] = {6, 8, 10, 12, 14, 16, 20, 25, 28};
    const int d = index >= 1 && index <= 9 ? mm[index - 1] : 32;
    return QStringLiteral("max.Durchmesser der Stützenbewehrung: %1 mm").arg(d);
}

QString shearPositionText(const Model& m)
{
    const QString face = m.SocketKind == 2 ? QStringLiteral("Köcherrand") : QStringLiteral("Stützenrand");
    if (m.ShearAtDistanceD)
        return QStringLiteral("Querkraftbemessung jeweils im Abstand d vom ") + face;
    return QStringLiteral("Querkraftbemessung jeweils am ") + face + QStringLiteral(" (nicht im Abstand d)");
}

// The section number indexes the names and the result arrays without a range test, so the caller
// must keep to 1..4; entry 0 of the names is only a filler. A section gets exactly one of three
// endings.
QString shearSectionText(const ReportInput& in, int k)
{
    static const char* const names[] = {"", "Schnitt I-I", "Schnitt II-II", "Schnitt III-III", "Schnitt IV-IV"};
    const QString L = QString::fromUtf8(names[k]);
    const ShearResults& s = in.d.shear;
    const auto i = std::size_t(k);
    // An inactive section is sorted out first, so its exceeded flag and its stored maxima do not
    // reach the text.
    if (!in.d.punching.shearSectionActive[i])
        return L + QStringLiteral(": Fundamentüberstand < d --> keine Querkraftbewehrung erforderlich!");
    // Must come before the numbers: with the limit exceeded there is no valid steel area to print.
    if (s.vRdmaxExceeded[i])
        return L + QStringLiteral(": VRd,max überschritten, Bemessung nicht möglich!!!");
    return L + QStringLiteral(": Ved = ") + fmt(float(s.maxVed[i]), "0.00") + QStringLiteral(" kN --> erf.as,v = ") +
           fmt(float(s.maxAsv[i]), "0.00") + QStringLiteral(" cm²/m");
}

} // namespace padfooting
