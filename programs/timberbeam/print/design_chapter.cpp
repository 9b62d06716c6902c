/*
 * Prints the design chapter of the timber beam calculation: section and material, design
 * parameters, checks with their verdicts, factors, governing forces, extreme deflections and, on
 * request, bearing pressures. PrintDesign determines once which axes carry load and runs the block
 * functions in page order. They read the model and share the printout p: BlockY is where a block
 * starts, PrintY where the last one ended. From printChecks to printExtremeDeflections a single
 * running y is handed on by reference, so these four depend on their order. Fire design and
 * vibration check follow if the model asks for them.
 */
#include "programs/timberbeam/print/timber_printout.h"

#include "programs/timberbeam/design/checks.h"

#include "common/core/utilisation.h"
#include "platform/ui/canvas.h"

#include <cmath>

namespace timberbeam {

using common::at;
using common::F;
using common::printAt;
using common::setFont;
using common::step;

namespace {

// Selects which texts, force lines and table columns appear. The value names the load direction,
// not the bending axis: loads on z go with My, Sigma,m,y and Vz, loads on y with Mz, Sigma,m,z and
// Vy. With None the check lines still print, in the z wording, but forces and deflections are left
// out.
enum class Axes { Z, Y, Both, None };

Axes axesOf(const Model& m)
{
    // The order of the tests settles a model with several flags set: both axes win over y, and y
    // over z. With LoadsOnBothAxes and LoadsOnZOnly set the result is Both. fireChapterTexts ranks
    // the flags the same way, so a change here has to be made there too or the chapters would
    // disagree.
    if (m.LoadsOnBothAxes)
        return Axes::Both;
    if (m.LoadsOnYOnly)
        return Axes::Y;
    return m.LoadsOnZOnly ? Axes::Z : Axes::None;
}

// A check line: the shown value, the verdict by the unrounded one, the whole
// line bold when it fails.
void checkLine(platform::Canvas& c, double y, const QString& label, double eta, double shown, const QString& fail,
               const QString& rest)
{
    // A NaN utilisation prints nothing. The caller moves y itself, so the row stays blank and the
    // lines below keep their places.
    if (std::isnan(eta))
        return;
    // An eta of 1.004 takes the fail text and bold type even where the shown figure reads 1.00.
    // Comparing shown instead would let such a value pass. At exactly 1 or below, verdictText
    // supplies the wording.
    const QString verdict = eta > 1 ? fail : verdictText(eta);
    c.setFontBold(eta > 1);
    printAt(c, 20, y, label + F(shown, "0.00") + verdict + rest);
    // Bold is a state of the canvas, so it has to go off here or it would carry over into the next
    // text printed.
    c.setFontBold(false);
}

QString combinationTail(const Model& m, int combination, bool accidental)
{
    // A combination number outside CombinationTexts gives an empty name instead of an access past
    // the array; the tail then reads " (LFK = )".
    const QString name = m.CombinationTexts.inRange(combination) ? m.CombinationTexts(combination) : QString();
    return QStringLiteral(" (LFK = ") + name + QStringLiteral(")") +
           (accidental ? QStringLiteral(" --> außergew. LFK") : QString());
}

QString limitText(double n, const char* text, const char* tail)
{
    // Only whole numbers from 1 to 5 have a text: 3 becomes "l/300", while 0, 2.5 and 6 return an
    // empty string. NaN is caught too, since it is unequal to its own floor, so int(n) below sees
    // nothing but these five values. The caller still prints a ticked row for an empty result.
    if (n < 1 || n > 5 || n != std::floor(n))
        return QString();
    return QString::fromUtf8(text) + QString::number(100 * int(n)) + QString::fromUtf8(tail);
}

} // namespace

namespace {

// Heading, section values, material and gamma M.
void printSectionAndMaterial(TimberPrintout& p)
{
    platform::PagedCanvas& c = p.c;
    const Model& m = p.m;
    const DesignResults& d = m.Design;
    // The section call comes before BlockY is read, here and in the other blocks, and each block
    // has stored its end in PrintY before the next section call. Keep that sequence when adding a
    // block.
    p.section(210, 12, true, false);
    double y = p.BlockY;
    c.setFontBold(true);
    printAt(c, 20, y,
            m.AccidentalSnow ? QStringLiteral("Bemessung nach DIN 1052 (2008): (Schnee zusätzlich 2,3-fach in außergew. LFK)")
                             : QStringLiteral("Bemessung nach DIN 1052 (2008): "));
    c.setFontUnderline(false);
    c.setDrawWidth(2);
    c.setFillStyle(platform::vbFSTransparent);
    // The box spans y + 8 to y + 17 and frames the section text at y + 10. The area, Wy/Wz and
    // Iy/Iz lines stand to its right at y + 8, y + 12 and y + 16 in the smaller size, so the step
    // of 20 further down clears both columns.
    c.Line(20, y + 8, 90, y + 17, 0x000000, platform::LineKind::Box);
    c.setDrawWidth(1);
    c.setFontSize(10);
    printAt(c, 22, y + 10,
            QStringLiteral("gew.:  b / h  =  ") + F(m.GirderCount, "0") + QStringLiteral(" x ") + F(m.SectionWidth, "0.0") +
                QStringLiteral(" / ") + F(m.SectionHeight, "0.0") + QStringLiteral(" cm"));
    c.setFontBold(false);
    c.setFontSize(8);
    printAt(c, 100, y + 8, QStringLiteral("A = ") + F(d.SectionArea, "0.0") + QStringLiteral(" cm²"));
    printAt(c, 100, y + 12,
            QStringLiteral("Wy = ") + F(d.SectionWy, "0.0") + QStringLiteral(" cm³  /  Wz = ") + F(d.SectionWz, "0.0") +
                QStringLiteral(" cm³"));
    printAt(c, 100, y + 16,
            QStringLiteral("Iy = ") + F(d.SectionIy, "0.0") + QStringLiteral(" cm4  /  Iz = ") + F(d.SectionIz, "0.0") +
                QStringLiteral(" cm4"));
    c.setFontSize(10);
    y += 20;
    p.PrintY = y;

    // Material and gamma M.
    c.setFontBold(true);
    step([&] {
        // A listed material takes its name from materialName; OtherMaterial takes it from the
        // user's own table. If that table lacks the selected row, no name is printed, but the
        // strengths below still appear at their usual height.
        if (m.MaterialIndex != OtherMaterial)
            printAt(c, 20, y, materialName(m.MaterialIndex));
        else if (m.UserMaterials.contains(m.userMaterialRow()))
            printAt(c, 20, y, QStringLiteral("Material = ") + m.UserMaterials.at(m.userMaterialRow()).name());
    });
    c.setFontBold(false);
    // The strengths are read from the model, not looked up by material, so listed and user
    // materials share this path. The two moduli show three decimals, the strengths two. All six
    // get the unit N/mm² in the loop, so a value in another unit cannot simply be added to the
    // list.
    const std::pair<const char*, QString> strengths[] = {
        {"E0,mean = ", F(m.ElasticModulusMean, "0.000")},
        {"G,mean = ", F(m.ShearModulusMean, "0.000")},
        {"fm,k = ", F(m.BendingStrength, "0.00")},
        {"fc,0,k = ", F(m.CompressionStrengthParallel, "0.00")},
        {"fc,90,k = ", F(m.CompressionStrengthPerpendicular, "0.00")},
        {"fv,k = ", F(m.ShearStrength, "0.00")}};
    for (const auto& [name, v] : strengths) {
        y += 4;
        printAt(c, 20, y, QString::fromUtf8(name) + v + QStringLiteral(" N/mm²"));
    }
    y += 4;
    // In the Symbol font the letter g is drawn as a gamma. It is set larger and 2 higher than the
    // "M = " that follows at x = 22, so that the two read as one symbol. The font has to be
    // switched back before the M, or that text would come out in Greek letters as well.
    setFont(c, 12, false, QStringLiteral("Symbol"));
    printAt(c, 20, y - 2, QStringLiteral("g"));
    setFont(c, 10);
    printAt(c, 22, y,
            QStringLiteral("M = ") + F(m.MaterialFactor, "0.000") +
                (m.AccidentalSnow || m.SnowExceptionalOnly ? QStringLiteral(" [-] --> 1,00 bei außergew. Situation (Schnee)")
                                                           : QStringLiteral(" [-]")));
    // From BlockY the block has now used 20 for the heading part, 6 x 4 for the strengths, 4 for
    // gamma M and this 6, so PrintY ends at BlockY + 54.
    y += 6;
    p.PrintY = y;
}

// Design parameters, each behind a tick.
void printParameters(TimberPrintout& p)
{
    platform::PagedCanvas& c = p.c;
    const Model& m = p.m;
    p.section(205, 10, false, false);
    double y = p.BlockY;
    c.setFontBold(true);
    printAt(c, 20, y, QStringLiteral("Bemessungsparameter:"));
    c.setFontBold(false);
    const QImage tick = common::tickBox();
    // Prints one ticked line at the current y; a limit without a text of
    // its own keeps the tick.
    auto put = [&](const QString& text, bool bold) {
        // The tick is painted before the text is tested, which is what keeps it on a row whose
        // limit has no text.
        step([&] { c.PaintPicture(tick, 20, y + 1, 3, 3); });
        if (text.isEmpty())
            return;
        c.setFontBold(bold);
        printAt(c, 28, y, text);
        c.setFontBold(false);
    };
    auto row = [&](const QString& text, bool bold = false) {
        // The step comes before the printing, so the first parameter stands 4 below the heading
        // and y always rests on the last row printed. Rows behind an if take no space when their
        // condition is false.
        y += 4;
        put(text, bold);
    };
    row(QStringLiteral("Nutzungsklasse NKL = ") + F(m.ServiceClass, "0"));
    if (m.OsbFactors)
        row(QStringLiteral("kmod und kdef - Faktoren werden für OSB-Werkstoffe angesetzt"));
    // The increase is mentioned only for material indices 19 to 26, both ends included, and the
    // reduction below only for 27 and 28. The option alone is not enough: with index 18 and
    // GlulamFmIncrease set, no line appears. These numbers are tied to the order of the material
    // list.
    if (m.MaterialIndex >= 19 && m.MaterialIndex <= 26 && m.GlulamFmIncrease)
        row(QStringLiteral("fm,d wird für BSH mit h<=600 mm erhöht!"));
    if ((m.MaterialIndex == 27 || m.MaterialIndex == 28) && m.KertoFmReduction)
        row(QStringLiteral("--> fm,d wird für KERTO-S bei h>300 mm abgemindert!"));
    // The three limits are stored as hundreds of the span divisor, so DeflLimitQInst = 3 prints
    // "zul.wQ,inst = l/300" with its tail.
    row(limitText(m.DeflLimitQInst, "zul.wQ,inst = l/", " (seltene Bemessungssituation)"));
    row(limitText(m.DeflLimitNetFin, "zul.(wfin - wG,inst) = l/", " (seltene Bemessungssituation)"));
    row(limitText(m.DeflLimitFin, "zul.wfin = l/", " (quasi-ständige Bemessungssituation)"));
    row(m.CantileverDoubleLimit ? QStringLiteral("Werte für zul.Durchbiegungen w werden bei Kragarmen verdoppelt!")
                                : QStringLiteral("Werte für zul.Durchbiegungen w gelten auch für Kragarme! (nicht verdoppelt)"));
    if (m.CantileverPositiveOnly)
        row(QStringLiteral("bei Kragarmen werden nur positive Durchbiegungen erfasst"));
    if (m.KdefWetIncrease)
        row(QStringLiteral("Faktor kdef wird um 1,00 erhöht (feuchtes Holz das nachträglich austrocknet)"));
    row(m.ShearAtDistanceH ? QStringLiteral("Schubnachweis wird bei x = h geführt (bzw. x = b in y-Richtung) --> außer "
                                            "bei auflagernahen Einzellasten")
                           : QStringLiteral("Schubnachweis wird immer am Auflagerrand geführt"));
    row(QStringLiteral("Schubnachweis wird bei Lagern mit Lagerbreiten lb = 0 an der Lagerlinie geführt!"));
    row(m.ReduceNearSupportLoads ? QStringLiteral("auflagernahe Einzellasten werden abgemindert")
                                 : QStringLiteral("auflagernahe Einzellasten werden nicht abgemindert"));
    row(QStringLiteral("fv,d wird bei NH und BSH in Bereichen, welche min. 1,50m vom Hirnholzende entfernt sind, ") +
        (m.ShearIncrease ? QStringLiteral("um 30% erhöht") : QStringLiteral("nicht erhöht")));
    row(m.BearingOverhang
            ? QStringLiteral("beim Nachweis der Auflagerpressung wird der Überstand mit max. 30 mm berücksichtigt")
            : QStringLiteral("beim Nachweis der Auflagerpressung kein Überstand berücksichtigt"));
    row(m.LateralBucklingCheckOn ? QStringLiteral("Kippnachweis wird geführt für Kipplänge lef = ") +
                                       F(m.LateralBucklingLength, "0.000") + QStringLiteral(" m")
                                 : QStringLiteral("Kippnachweis wird nicht geführt! (Kippen durch entsprechende "
                                                  "Halterung verhindert)"));
    // Both snow options share the row: a file may set the two.
    y += 4;
    // put is called directly because row would add another 4 for each option. The step above is
    // taken even if neither option is set, so the block ends at the same height either way.
    if (m.AccidentalSnow)
        put(QStringLiteral("Schneelasten zusätzlich 2,3-fach in außergew. LFK (nach DIN 1055-100 mit Psi-Faktoren)!"), true);
    if (m.SnowExceptionalOnly)
        put(QStringLiteral("Schneelasten ausschließlich 1,0-fach in außergew. LFK (nach DIN 1055-100 mit Psi-Faktoren)!"),
            true);
    y += 6;
    p.PrintY = y;
}

// The checks, one line each.
void printChecks(TimberPrintout& p, Axes axes, double& y)
{
    platform::PagedCanvas& c = p.c;
    const Model& m = p.m;
    const DesignResults& d = m.Design;
    p.section(195, 10, false, false);
    // The value y arrives with is overwritten here. This makes printChecks the first of the four
    // functions that share y; the others continue from where it stops.
    y = p.BlockY;
    c.setFontBold(true);
    printAt(c, 20, y, QStringLiteral("Nachweise:"));
    c.setFontBold(false);
    y += 5;
    const QString kipp = m.LateralBucklingCheckOn ? QStringLiteral("  (inkl. Kippen)") : QString();
    const QString sigmaY = QStringLiteral("    |max.Sigma,m,y,d| = ") + F(d.BendingStressY, "0.00") + QStringLiteral(" N/mm²");
    const QString sigmaZ = QStringLiteral("    |max.Sigma,m,z,d| = ") + F(d.BendingStressZ, "0.00") + QStringLiteral(" N/mm²");
    const QString tauZ = QStringLiteral("    |max.Tau,z,d| = ") + F(d.ShearStressZ, "0.00") + QStringLiteral(" N/mm²");
    const QString tauY = QStringLiteral("    |max.Tau,y,d| = ") + F(d.ShearStressY, "0.00") + QStringLiteral(" N/mm²");
    // Bending about y belongs to loads on z, hence sigmaZ for loads on y alone. The lateral
    // buckling remark goes with sigmaY and is therefore missing in that case. Axes::None falls
    // through to the z wording, here and for the shear text.
    const QString bending = axes == Axes::Y ? sigmaZ : axes == Axes::Both ? sigmaY + sigmaZ + kipp : sigmaY + kipp;
    const QString shear = axes == Axes::Y ? tauY : axes == Axes::Both ? tauZ + tauY : tauZ;
    const QString fail = QStringLiteral(" > 1,00 !!!");
    const auto note = [&](const QString& text) {
        c.setFontBold(true);
        printAt(c, 20, y, text);
        c.setFontBold(false);
    };
    // Each of the first three checks prints either its reason in bold or its result line, never
    // both. The step of 4 after it is taken in either case, so shear and deflection stay on fixed
    // rows.
    if (d.BendingNotPossible)
        note(d.BendingNotPossibleText);
    else
        checkLine(c, y, QStringLiteral("Biegung:  eta = "), d.EtaBending, shownCutUtilisation(d.EtaBending), fail,
                  bending);
    y += 4;
    if (d.ShearNotPossible)
        note(d.ShearNotPossibleText);
    else
        checkLine(c, y, QStringLiteral("Schub:  eta = "), d.EtaShear, common::shownUtilisation(d.EtaShear), fail,
                  shear);
    y += 4;
    if (d.DeflectionNotPossible)
        note(d.DeflectionNotPossibleText);
    else
        checkLine(c, y, QStringLiteral("Durchbiegung:  max.eta = "), d.EtaDeflection,
                  shownCutUtilisation(d.EtaDeflection), QStringLiteral(" > 1,00 !!!!!!"), QString());
    // Unlike the checks above, the bearing lines take a row only when there is something to print.
    // The two conditions are independent: a reason and a utilisation can both appear, one below
    // the other.
    if (d.BearingNotPossible) {
        y += 4;
        note(d.BearingNotPossibleText);
    }
    if (d.EtaBearing != 0) {
        y += 4;
        const double e = d.EtaBearing;
        // The line is put together here instead of in checkLine because the number of the
        // governing support stands inside the verdict. With e = 1.2 at support 2 it ends in " >
        // 1,00 !!!  (Lager 2)" and is bold. The equal sign needs e to be exactly 1; 0.999 already
        // takes the "<" text.
        const QString verdict = e > 1 ? QStringLiteral(" > 1,00 !!!  (Lager ")
                                      : e == 1 ? QStringLiteral(" = 1,00  (Lager ") : QStringLiteral(" < 1,00  (Lager ");
        c.setFontBold(e > 1);
        printAt(c, 20, y,
                QStringLiteral("Auflagerpressung:  max.eta = ") + F(shownCutUtilisation(e), "0.00") + verdict +
                    QString::number(d.BearingGoverningSupport) + QStringLiteral(")"));
        c.setFontBold(false);
    }
}

// The factors kmod, kred, km and the relative slenderness.
void printFactors(TimberPrintout& p, Axes axes, double& y)
{
    platform::PagedCanvas& c = p.c;
    const Model& m = p.m;
    const DesignResults& d = m.Design;
    y += 6;
    // Size 8 set here also serves the forces and deflections, as neither of those functions sets a
    // size of its own.
    c.setFontSize(8);
    printAt(c, 20, y, QStringLiteral("k,mod = ") + F(d.GoverningKmodBending, "0.00") + QStringLiteral(" [-] (Biegung)"));
    y += 4;
    printAt(c, 20, y, QStringLiteral("k,mod = ") + F(d.GoverningKmodShear, "0.00") + QStringLiteral(" [-] (Schub)"));
    // The same test decides on the bearing line in printChecks, so its kmod appears only together
    // with that line.
    if (d.EtaBearing != 0) {
        y += 4;
        printAt(c, 20, y,
                QStringLiteral("k,mod = ") + F(d.GoverningKmodBearing, "0.00") + QStringLiteral(" [-] (Auflagerpressung)"));
    }
    if (axes == Axes::Both) {
        y += 4;
        printAt(c, 20, y, QStringLiteral("k,red = ") + F(d.BiaxialBendingFactor, "0.000") + QStringLiteral(" [-]"));
    }
    // km and the slenderness belong to the lateral buckling check and would have no meaning in the
    // printout when it is switched off. Both rows come and go together.
    if (m.LateralBucklingCheckOn) {
        y += 4;
        printAt(c, 20, y, QStringLiteral("Kippbeiwert km = ") + F(d.TiltingFactor, "0.000"));
        y += 4;
        printAt(c, 20, y, QStringLiteral("Kippschlankheitsgrad Lambda,rel = ") + F(d.TiltingSlenderness, "0.000"));
    }
}

// Governing internal forces.
void printGoverningForces(TimberPrintout& p, Axes axes, double& y)
{
    platform::PagedCanvas& c = p.c;
    const Model& m = p.m;
    const DesignResults& d = m.Design;
    const AnalysisResults& r = m.Results;
    // The labels are written with bars, as |Myd|, so the sign is dropped before formatting: -12.5
    // is printed as 12.5 with three decimals.
    auto abs3 = [](double v) { return F(std::abs(v), "0.000"); };
    // One combination serves both moment lines and another both shear lines; the tails are formed
    // once and appended to each.
    const QString mTail = combinationTail(m, d.GoverningBendingCombination, d.BendingAccidental);
    const QString vTail = combinationTail(m, d.GoverningShearCombination, d.ShearAccidental);
    auto place = [&](int support, int side, double x) {
        // Side 1 is the left of the support, any other value the right. Support 2 with side 1
        // gives " an Lager 2, links bei x = " followed by the position in metres.
        return QStringLiteral(" an Lager ") + F(support, "0") +
               (side == 1 ? QStringLiteral(", links bei x = ") : QStringLiteral(", rechts bei x = ")) + F(x, "0.000") +
               QStringLiteral(" m");
    };
    const QString placeZ = place(r.ShearCheckSupportVz, r.ShearCheckSideVz, r.ShearCheckPositionVz);
    const QString placeY = place(r.ShearCheckSupportVy, r.ShearCheckSideVy, r.ShearCheckPositionVy);
    QStringList forces;
    // Under biaxial loading each line pairs the maximum on one axis with the value that goes with
    // it on the other, not with that axis's own maximum. BendingMzOfMaxMy, for instance, is the Mz
    // found where My governs. Swapping the fields would still print plausible numbers.
    if (axes == Axes::Both) {
        forces << QStringLiteral("|Myd| = ") + abs3(d.BendingMyOfMaxMy) + QStringLiteral(" kNm /  |zugeh.Mzd| = ") +
                      abs3(d.BendingMzOfMaxMy) + QStringLiteral(" kNm") + mTail
               << QStringLiteral("|Mzd| = ") + abs3(d.BendingMzOfMaxMz) + QStringLiteral(" kNm /  |zugeh.Myd| = ") +
                      abs3(d.BendingMyOfMaxMz) + QStringLiteral(" kNm") + mTail
               << QStringLiteral("|Vzd| = ") + abs3(d.ShearVzOfMaxVz) + QStringLiteral(" kN /  |zugeh.Vyd| = ") +
                      abs3(d.ShearVyOfMaxVz) + QStringLiteral(" kN") + placeZ + vTail
               << QStringLiteral("|Vyd| = ") + abs3(d.ShearVyOfMaxVy) + QStringLiteral(" kN /  |zugeh.Vzd| = ") +
                      abs3(d.ShearVzOfMaxVy) + QStringLiteral(" kN") + placeY + vTail;
    } else if (axes == Axes::Z) {
        forces << QStringLiteral("|Myd| = ") + abs3(d.BendingMyOfMaxMy) + QStringLiteral(" kNm ") + mTail
               << QStringLiteral("|Vzd| = ") + abs3(d.ShearVzOfMaxVz) + QStringLiteral(" kN") + placeZ + vTail;
    } else if (axes == Axes::Y) {
        forces << QStringLiteral("|Mzd| = ") + abs3(d.BendingMzOfMaxMz) + QStringLiteral(" kNm ") + mTail
               << QStringLiteral("|Vyd| = ") + abs3(d.ShearVyOfMaxVy) + QStringLiteral(" kN") + placeY + vTail;
    }
    // The remark explains the shear forces above it, so without an axis, and hence without force
    // lines, it is dropped too.
    if (axes != Axes::None && r.ShearWithReducedPointLoad)
        forces << QStringLiteral("(Bemessungsquerkraft für abgeminderte, auflagernahe Einzellast)");
    for (const QString& f : forces) {
        y += 4;
        printAt(c, 20, y, f);
    }
}

// Extreme deflections.
void printExtremeDeflections(TimberPrintout& p, Axes axes, double& y)
{
    platform::PagedCanvas& c = p.c;
    const Model& m = p.m;
    const AnalysisResults& r = m.Results;
    if (axes != Axes::None) {
        auto cm = [](double v) { return F(v, "0.00"); };
        // One set of labels for each load case lets the printing below be written once. The
        // strings are literals and the struct holds plain pointers to them; they contain umlauts,
        // so they go through fromUtf8.
        struct Labels {
            const char *fin, *inst, *net, *finTail, *instTail, *cfin, *cinst, *cnet;
        };
        const Labels both{"ext.w,fin Feld = ", "ext.wQ,inst Feld = ", "ext.(w,fin - wG,inst) Feld = ",
                          " cm (quasi-ständig, zweiachsig)", " cm (resultierend zweiachsig)", "ext.w,fin Kragarm = ",
                          "ext.wQ,inst Kragarm = ", "ext.(w,fin - wG,inst) Kragarm = "};
        const Labels z{"ext.wz,fin Feld = ", "ext.wQ,z,inst Feld = ", "ext.(w,z,fin - wG,z,inst) Feld = ",
                       " cm (quasi-ständig)", " cm", "ext.w,z,fin Kragarm = ", "ext.wQ,z,inst Kragarm = ",
                       "ext.(wz,fin - wG,z,inst) Kragarm = "};
        const Labels yl{"ext.wy,fin Feld = ", "ext.wQ,y,inst Feld = ", "ext.(w,y,fin - wG,y,inst) Feld = ",
                        " cm (quasi-ständig)", " cm", "ext.w,y,fin Kragarm = ", "ext.wQ,y,inst Kragarm = ",
                        "ext.(wy,fin - wG,y,inst) Kragarm = "};
        // Axes::None was excluded above, so the last branch can only mean loads on y.
        const Labels& l = axes == Axes::Both ? both : axes == Axes::Z ? z : yl;
        auto line = [&](const char* label, double v, const char* tail) {
            y += 4;
            printAt(c, 20, y, QString::fromUtf8(label) + cm(v) + QString::fromUtf8(tail));
        };
        line(l.fin, r.ExtWFinSpan, l.finTail);
        line(l.inst, r.ExtWQInstSpan, l.instTail);
        // The net deflection shares the tail of the instantaneous one, because finTail carries the
        // quasi-permanent remark that belongs to w,fin alone.
        line(l.net, r.ExtWFinMinusWGInstSpan, l.instTail);
        y += 4;
        printAt(c, 20, y, QStringLiteral("kdef = ") + F(r.DeformationFactor, "0.000"));
        // One cantilever on either side is enough for the three extra lines, whose values are not
        // split by side. A beam without cantilevers ends with kdef.
        if (m.LeftCantileverLength != 0 || m.RightCantileverLength != 0) {
            line(l.cfin, r.ExtWFinCantilever, l.finTail);
            line(l.cinst, r.ExtWQInstCantilever, l.instTail);
            line(l.cnet, r.ExtWFinMinusWGInstCantilever, l.instTail);
        }
    }
}

// Bearing pressures on request.
void printBearingPressures(TimberPrintout& p, Axes axes)
{
    platform::PagedCanvas& c = p.c;
    const Model& m = p.m;
    const DesignResults& d = m.Design;
    // The table needs both the print option and a bearing utilisation other than zero, the value
    // that also switches the bearing line in printChecks.
    if (p.opt.OptSupportPressures && d.EtaBearing != 0) {
        p.section(240, 10, false, false);
        c.setFontBold(true);
        printAt(c, 20, p.BlockY, QStringLiteral("Auflagerpressungen / max. Lasten:"));
        c.setFontBold(false);
        if (axes != Axes::None) {
            // Loads on y alone also get five columns, so the z columns stay in place and y is
            // added on the right. Each table has one edge more than it has columns: six edges for
            // five, four for three. Edges, heads and cells must be extended together.
            const bool five = axes != Axes::Z;
            common::TableLayout layout;
            layout.edges = five ? std::vector<double>{20, 40, 70, 100, 130, 160} : std::vector<double>{20, 40, 70, 100};
            layout.fontSize = 8;
            layout.rowLimit = 260;
            layout.continuation = QStringLiteral("Fortsetzung Auflagerpressungen :");
            layout.continuationSize = 10;
            layout.continuationFontSize = 10;
            common::RuledTable t(p, layout);
            std::vector<std::pair<double, QString>> heads = {{22, QStringLiteral("Lager")},
                                                             {43, QStringLiteral("Fd,z [kN]")},
                                                             {71, QStringLiteral("Sigma,c,90_z [N/mm²]")}};
            if (five) {
                heads.push_back({103, QStringLiteral("Fd,y [kN]")});
                heads.push_back({131, QStringLiteral("Sigma,c,90_y [N/mm²]")});
            }
            t.header(p.BlockY + 5, heads, 1, 2);
            const int n = m.supportCount();
            for (int i = 1; i <= n; ++i) {
                // Rows count supports from 1. In BearingForces and BearingStresses the second
                // index is the direction, 1 for z and 2 for y. The x positions lie just inside the
                // column edges set above.
                std::vector<std::pair<double, QString>> cells = {{23, F(double(i), "0")},
                                                                 {43, F(at(d.BearingForces, i, 1), "0.000")},
                                                                 {73, F(at(d.BearingStresses, i, 1), "0.000")}};
                if (five) {
                    cells.push_back({103, F(at(d.BearingForces, i, 2), "0.000")});
                    cells.push_back({133, F(at(d.BearingStresses, i, 2), "0.000")});
                }
                // The flag is true for the last support only, which tells the table where its rows
                // end.
                t.row(cells, i == n);
            }
        }
    }
}

} // namespace

void PrintDesign(TimberPrintout& p)
{
    const Model& m = p.m;
    const Axes axes = axesOf(m);
    // The fire and vibration chapters each raise FrameCount once more, so a run with both adds
    // three.
    ++p.FrameCount;

    printSectionAndMaterial(p);
    printParameters(p);
    // Only a place for the shared position; printChecks gives it its first real value.
    double y = 0;
    printChecks(p, axes, y);
    printFactors(p, axes, y);
    printGoverningForces(p, axes, y);
    printExtremeDeflections(p, axes, y);
    y += 7;
    // The running y has to reach PrintY before the bearing block opens its own section.
    p.PrintY = y;

    printBearingPressures(p, axes);
    // The gap is added to PrintY and not to y, so it counts from whatever position stands there
    // after the bearing block. BlockY is set to the same height before the optional chapters
    // begin.
    p.PrintY += 10;
    p.BlockY = p.PrintY;
    if (m.FireDesign)
        PrintFireDesign(p);
    if (m.VibrationCheck)
        PrintVibrationCheck(p);
}

} // namespace timberbeam
