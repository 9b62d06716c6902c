/*
 * Corrects the plan dimensions of column and footing, checks the socket's geometry and turns the
 * calculation results into the summary lines shown to the user. runChecksAndSummary ties the last
 * two together: it stores the socket weights in the model, stops at the first socket failure, and
 * otherwise lets summaryFor choose the texts from the result flags. The plan corrections, the
 * groundwater helpers and the clearing of collectives stand apart from that path and work only on
 * what they are passed.
 */
#include "programs/padfooting/analysis/rules.h"

#include "platform/core/number_format.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace padfooting {

namespace {

// One direction of the plan: footing width b (its magnitude) and the boxes of
// the column width and axis. The rules all test the magnitudes the boxes held;
// a rule that fires writes its box, the other box keeps what it holds, so the
// axis test for a negative value also sees an axis box no rule has written.
// Returns which boxes were written.
std::pair<bool, bool> correctDirection(double b, double& bsBox, double& aBox)
{
    const double bs0 = std::abs(bsBox), a0 = std::abs(aBox);
    double bs = bs0, a = a0;
    bool bsSet = false, aSet = false;
    // Reads the signed box until a rule has set the axis, since a0 has lost the sign. With b =
    // 200, width 30 and axis -50 no earlier rule fires, but this one does and gives width 190 and
    // axis 95.
    const auto axisNegative = [&] { return (aSet ? a : aBox) < 0; };
    if (bs0 >= b) {
        bs = b - 10;
        bsSet = true;
    }
    // Tests the entered width bs0, not the narrowed bs, in this first round. If this rule and the
    // next both fire, the next one wins.
    if (a0 + bs0 / 2 > b) {
        a = b - bs0 / 2;
        aSet = true;
    }
    if (a0 - bs0 / 2 < 0) {
        a = bs0 / 2;
        aSet = true;
    }
    if (axisNegative()) {
        bs = b - 10;
        a = (b - 10) / 2;
        bsSet = aSet = true;
    }
    // With b = 200, width 250 and axis 100, the first round gives width 190 and axis 125, which
    // reaches to 220. The second round narrows to 190 first, finds that 100 fits (5 to 195) and
    // leaves the axis box alone.
    if (!(a - bs / 2 >= 0 && a + bs / 2 <= b)) {
        // Those rules can leave the narrowed column standing past the
        // footing's edge; then each rule works on what the previous one left.
        bs = bs0;
        // The flags are reset too, so that a box written only by the discarded round is neither
        // changed nor reported.
        a = a0;
        bsSet = aSet = false;
        if (bs >= b) {
            bs = b - 10;
            bsSet = true;
        }
        if (a + bs / 2 > b) {
            a = b - bs / 2;
            aSet = true;
        }
        if (a - bs / 2 < 0) {
            a = bs / 2;
            aSet = true;
        }
        if (axisNegative()) {
            bs = b - 10;
            a = (b - 10) / 2;
            bsSet = aSet = true;
        }
    }
    // The boxes are written only here, because axisNegative still reads the entered axis through
    // its reference until the rules are done.
    if (bsSet)
        bsBox = bs;
    if (aSet)
        aBox = a;
    return {bsSet, aSet};
}

} // namespace

// The two directions are corrected independently. The footing widths count by magnitude and are
// not changed themselves; the returned flags name the column boxes that were overwritten.
PlanCorrections correctPlan(PlanGeometry& g)
{
    PlanCorrections c;
    std::tie(c.bsx, c.ax) = correctDirection(std::abs(g.bx), g.bsx, g.ax);
    std::tie(c.bsy, c.ay) = correctDirection(std::abs(g.by), g.bsy, g.ay);
    return c;
}

// Uses magnitudes, so a negative footing width still gives a positive axis.
void centreColumn(PlanGeometry& g)
{
    g.ax = std::abs(g.bx) / 2;
    g.ay = std::abs(g.by) / 2;
}

// Clears the forces of every collective in place; the loop runs over pointers so that the model's
// own arrays are filled.
void clearCollectiveForces(Model& m)
{
    for (auto* a : {&m.CollectiveN, &m.CollectiveHx, &m.CollectiveHy, &m.CollectiveMx, &m.CollectiveMy})
        a->fill(0);
}

// The level is in metres and the depth in centimetres, with the base at minus the depth. For a
// depth of 80 cm a level of -0.50 is above the base, while a level exactly at the base is not.
bool groundwaterAboveBase(double levelM, double footingDepthCm)
{
    return levelM > -footingDepthCm / 100;
}

// Limits the level upwards only: with 120 cm of soil, 1.50 becomes 1.20, and lower or negative
// levels pass unchanged.
double cappedGroundwaterLevel(double levelM, double soilHeightCm)
{
    return levelM > soilHeightCm / 100 ? soilHeightCm / 100 : levelM;
}

// Lengths are in cm, so the areas are brought to m² first. Walls of 20 around a 40 x 40 opening
// give 0.64 m², a 30 x 30 column 0.09 m². With height 60 and depth 80 the volume is 0.6 * 0.55 -
// 0.8 * 0.09 = 0.258 m³, which at 25 weighs 6.45.
double attachedSocketWeight(const Model& m, double unitWeight)
{
    const double outer = (2 * double(m.SocketWallY) + m.SocketTopWidthY) / 100 *
                         (2 * m.SocketWallX + m.SocketTopWidthX) / 100;
    const double column = m.ColumnWidthY * m.ColumnWidthX / 10000;
    return unitWeight * (m.SocketHeight / 100 * (outer - column) - m.SocketDepth / 100 * column);
}

// Returns the text of the first rule that fails, or an empty string when the socket passes or its
// kind is neither 2 nor 3. The order of the tests therefore decides which message the user sees
// when several rules are broken.
QString socketCheckFailure(const Model& m, bool withWallThickness)
{
    const int kind = m.SocketKind;
    if (kind != 2 && kind != 3)
        return {};
    const double box = m.SocketTopWidthX, bux = m.SocketBottomWidthX, boy = m.SocketTopWidthY;
    const double buy = m.SocketBottomWidthY, tox = m.SocketWallX, toy = m.SocketWallY;
    const double tk = m.SocketDepth, h = m.FootingDepth;
    const double bsx = m.ColumnWidthX, bsy = m.ColumnWidthY;
    const double ax = m.ColumnAxisX, ay = m.ColumnAxisY, bx = m.FootingWidthX, by = m.FootingWidthY;
    const QString narrow = QStringLiteral(" < Stützenbreite in %1 - Richtung --> nicht zulässig, bitte ändern!");
    if (box < bsx)
        return QStringLiteral("Fehler bei Köcher: bo,x") + narrow.arg(QLatin1Char('x'));
    if (bux < bsx)
        return QStringLiteral("Fehler bei Köcher: bu,x") + narrow.arg(QLatin1Char('x'));
    if (boy < bsy)
        return QStringLiteral("Fehler bei Köcher: bo,y") + narrow.arg(QLatin1Char('y'));
    if (buy < bsy)
        return QStringLiteral("Fehler bei Köcher: bu,y") + narrow.arg(QLatin1Char('y'));
    // At a footing depth of 80 a socket depth of 75 already fails.
    if (tk >= h - 5)
        return QStringLiteral("Fehler bei Köcher: Köchertiefe tk zu groß, bitte ändern !");
    // Each of the four covers must fit below the socket with 3 cm to spare. At depth 80 and cover
    // 5 the socket may be 72 deep, so for covers above 2 this is stricter than the test before it.
    for (double d : {m.RebarCoverD1, m.RebarCoverD3, m.RebarCoverD2, double(m.RebarCoverD4)})
        if (tk > h - (3 + d))
            return QStringLiteral(
                "Fehler bei Köcher: Köchertiefe tk zu groß, bitte ändern (Konflikt mit Bewehrung im Fundament)!");
    // For kind 2 the outer face of the wall must stay within the footing on both sides of the
    // axis; standing flush with the edge is allowed.
    if (kind == 2) {
        const QString overX =
            QStringLiteral("Fehler bei Köcher: Köcher steht über Fundamentkante in x-Richtung über --> bitte ändern!");
        const QString overY =
            QStringLiteral("Fehler bei Köcher: Köcher steht über Fundamentkante in y-Richtung über --> bitte ändern!");
        if (ax < box / 2 + tox)
            return overX;
        if (ay < boy / 2 + toy)
            return overY;
        if (bx - ax < box / 2 + tox)
            return overX;
        if (by - ay < boy / 2 + toy)
            return overY;
        if (withWallThickness && m.SocketDesignMethod == 1) {
            // Compares the mean of the wall's thickness at top and bottom with half the larger
            // column side. Wall 20, top opening 60 and bottom opening 50 give 25 at the bottom and
            // a mean of 22.5, just enough for a column side of 45.
            const double need = 0.5 * std::max(bsx, bsy);
            const QString wall = QStringLiteral("Die Dicke der Köcherwandung in %1-Richtung muss nach Heft 411 "
                                                "mindestens 0,5*max.d,Stütze betragen, bitte ändern!");
            if (((2 * tox + box - bux) / 2 + tox) / 2 < need)
                return wall.arg(QLatin1Char('x'));
            if (((2 * toy + boy - buy) / 2 + toy) / 2 < need)
                return wall.arg(QLatin1Char('y'));
        }
        return {};
    }
    // For kind 3 the wall thickness plays no part: the opening needs its cover plus 5 cm up to
    // each edge. An opening of 60 with cover 5 needs 40 from axis to edge.
    const double d1 = m.SocketCoverD1;
    const QString nearX =
        QStringLiteral("Fehler bei Köcher: Köcher steht in x-Richtung über bzw. zu nah am Rand --> bitte ändern!");
    const QString nearY =
        QStringLiteral("Fehler bei Köcher: Köcher steht in y-Richtung über bzw. zu nah am Rand --> bitte ändern!");
    if (ax < box / 2 + d1 + 5)
        return nearX;
    if (ay < boy / 2 + d1 + 5)
        return nearY;
    if (bx - ax < box / 2 + d1 + 5)
        return nearX;
    if (by - ay < boy / 2 + d1 + 5)
        return nearY;
    return {};
}

namespace {

QString fmt(double v, int decimals)
{
    // The suite's patterns: decimal separator of the locale setting, half away from zero.
    static const char* const patterns[4] = {"0", "0.0", "0.00", "0.000"};
    // The clamp keeps the index inside the four patterns, whatever number of decimals is asked
    // for.
    return platform::formatNumber(v, patterns[std::clamp(decimals, 0, 3)]);
}

} // namespace

// Missing tables take precedence over a zero stability factor; with neither flag set, the
// compression zone is named as the cause.
QString bendingDesignImpossibleText(bool tablesMissing, bool noStabilityFactor)
{
    if (tablesMissing)
        return QStringLiteral("Biegebemessung nicht möglich (Bemessungstabellen fehlen)!");
    if (noStabilityFactor)
        return QStringLiteral("Biegebemessung nicht möglich (Faktor für Standsicherheit = 0)!");
    return QStringLiteral("Biegebemessung nicht möglich (Druckzone zu klein) --> Fundamentdicke vergrößern!");
}

// A failure of the whole footing gets the text without a direction. Past that point
// noStabilityFactor is false, since whole() includes it, so only two causes remain.
QString bendingFailureText(const BendingFailure& f, int direction)
{
    if (f.whole())
        return bendingDesignImpossibleText(f.tablesMissing, f.noStabilityFactor);
    const QString head = QStringLiteral("Biegebemessung %1-Richtung nicht möglich ")
                             .arg(direction == 2 ? QLatin1Char('y') : QLatin1Char('x'));
    return head + (f.tablesMissing ? QStringLiteral("(Bemessungstabellen fehlen)!")
                                   : QStringLiteral("(Druckzone zu klein) --> Fundamentdicke vergrößern!"));
}

QString socketBendingImpossibleText(int direction, bool tablesMissing)
{
    const QString head = QStringLiteral("Biegebemessung Köcher %1-Richtung nicht möglich ")
                             .arg(direction == 2 ? QLatin1Char('y') : QLatin1Char('x'));
    return head + (tablesMissing ? QStringLiteral("(Bemessungstabellen fehlen)!")
                                 : QStringLiteral("(Druckzone zu klein) --> Köcherwanddicke vergrößern!"));
}

Summary summaryFor(const Model& m, const CalculationResults& r)
{
    Summary s;
    // Set before the early returns, which leave this text standing even with groundwater above the
    // base.
    s.line[4] = kNoBuoyancyText;
    const QString failed = QStringLiteral("Bemessung nicht möglich!");
    const QString larger = QStringLiteral("Abmessungen vergrößern!");
    if (r.NoLoadsEntered) {
        s.line[0] = QStringLiteral("Es wurden noch keine Lasten eingegeben!");
        return s;
    }
    if (r.GapingJointExceeded) {
        s.line[0] = QStringLiteral("Bei mindestens einem Lastkollektiv entsteht eine unzul. klaffende Fuge!");
        s.line[1] = failed;
        s.line[2] = larger;
        return s;
    }
    if (r.StabilityInsufficient) {
        s.line[0] = QStringLiteral(
            "Bei mindestens einer LFK ist die Lagesicherheit zu gering (< 1,00)  --> unzulässig!");
        s.line[1] = failed;
        s.line[2] = larger;
        return s;
    }
    if (m.GroundwaterAboveBase) {
        // The limit is 1.10 for edition 1 and 1.00 otherwise, so 1.05 passes only under the
        // latter. The unrounded value is compared: 1.096 is printed with two decimals as 1.10 and
        // still rejected under edition 1.
        const double eta = r.BuoyancyMinEta;
        if (m.Din1054Edition == 1)
            s.line[4] = QStringLiteral("Nachweis Auftrieb (DIN 1054-11.76):  min.eta = ") + fmt(r.BuoyancyMinEta, 2) +
                        (eta < 1.10 ? QStringLiteral(" < 1,10 !!! --> unzulässig")
                                    : QStringLiteral(" >= 1,10 --> ausreichend"));
        else
            s.line[4] = QStringLiteral("Nachweis Auftrieb (DIN 1054-01.2005):  min.eta = ") +
                        fmt(r.BuoyancyMinEta, 2) +
                        (eta < 1.00 ? QStringLiteral(" < 1,00 !!! --> unzulässig")
                                    : QStringLiteral(" >= 1,00 --> ausreichend"));
    }
    const QString tilt = QStringLiteral("Nachweis Lagesicherheit (Kippen) DIN 1055-100: ");
    if (!m.OverturningCheck)
        s.line[3] = tilt + QStringLiteral("Nachweis nicht erforderlich");
    else if (r.EccentricityMaxX > r.EccentricityLimitX || r.EccentricityMaxY > r.EccentricityLimitY)
        s.line[3] = tilt + QStringLiteral("Zulässige Ausmitten werden überschritten!!! --> Nachweis nicht erfüllt!");
    else
        s.line[3] = tilt + QStringLiteral("alle Nachweise erfüllt!");
    // A pressure equal to the allowable one passes; only a larger one gets the warning.
    s.line[0] = QStringLiteral("max. Bodenpressung nach DIN 1054 = ") + fmt(r.MaxSoilPressure, 3) +
                (m.AllowableSoilPressure < r.MaxSoilPressure
                     ? QStringLiteral(" kN/m²!!! (größer als zulässige Pressung)")
                     : QStringLiteral(" kN/m²"));
    const BendingFailure& f = r.BendingDesign;
    // This suffix goes behind the last area on the line, so the note about punching still appears
    // when only one direction could be designed.
    const QString punching =
        r.PunchingRaisesReinforcement
            ? QStringLiteral(" cm² (Bewehrung muss wegen Durchstanzen noch erhöht werden, s.Details !)")
            : QStringLiteral(" cm²");
    // A direction that could not be designed shows its note, the other its area.
    if (f.whole())
        s.line[1] = bendingFailureText(f, 1);
    else if (f.failed(1))
        s.line[1] = bendingFailureText(f, 1) + QStringLiteral("      erf.Asy = ") + fmt(r.RequiredAsY, 1) + punching;
    else if (f.failed(2))
        s.line[1] = QStringLiteral("erf.Asx = ") + fmt(r.RequiredAsX, 1) + punching + QStringLiteral("      ") +
                    bendingFailureText(f, 2);
    else
        s.line[1] = QStringLiteral("erf.Asx = ") + fmt(r.RequiredAsX, 1) + QStringLiteral(" cm²") +
                    QStringLiteral("      erf.Asy = ") + fmt(r.RequiredAsY, 1) + punching;
    // The first matching case wins, so the order matters: reasons why no punching check took place
    // come before its results, and missing row spacing is reported only once reinforcement is
    // known to be needed.
    if (r.OnlyUpliftLoads)
        s.line[2] = QStringLiteral("Durchstanznachweis nicht möglich, da nur abhebende Vertikallasten!");
    else if (r.PunchingDepthMissing)
        s.line[2] = kPunchingNoDepthText;
    else if (r.ShearInsteadOfPunching || r.ShearAtFaceInsteadOfPunching) {
        // A single exceeded entry replaces the reinforcement figure by the warning.
        const bool over = std::any_of(std::begin(r.ShearVRdMaxExceeded), std::end(r.ShearVRdMaxExceeded),
                                      [](bool b) { return b; });
        s.line[2] = QStringLiteral("Durchstanznachweis nicht möglich, dafür Querkraftnachweis: ") +
                    (over ? QStringLiteral("VRd,max überschritten !!!")
                          : QStringLiteral("max.erf.as,v = ") + fmt(r.MaxShearReinforcement, 2) +
                                QStringLiteral(" cm²/m"));
    } else if (!r.PunchingPerimeterInside)
        s.line[2] = QStringLiteral("Durchstanznachweis kann entfallen! (kritischer Rundschnitt außerhalb der "
                                   "Abmessung des Fundamentes)");
    else if (r.PunchingVRdMaxExceeded)
        s.line[2] = QStringLiteral("vRd,max < ved,crit ==> keine Bemessung für Durchstanzen möglich !!!");
    else if (!r.PunchingReinforcementNeeded)
        s.line[2] = QStringLiteral("vRd,ct >= ved,crit ==> keine Durchstanzbewehrung erforderlich !");
    else if (r.PunchingRowSpacingMissing)
        s.line[2] = kRowSpacingMissingText;
    else
        s.line[2] = QStringLiteral("vRd,ct < ved,crit und vRd,max >= ved,crit ==> Durchstanzbewehrung erforderlich!");
    return s;
}

bool runChecksAndSummary(Model& m, const CalculationResults& r, Summary& out)
{
    out = Summary{};
    out.line[4] = kNoBuoyancyText;
    // Zeroed first so that a change away from kind 2 leaves no weight behind.
    m.SocketSelfWeight = 0;
    m.SocketSelfWeightReduced = 0;
    if (m.SocketKind == 2) {
        // Both weights use the same volume, so the reduced one is 23/25 of the other: 6.45 becomes
        // 5.934.
        m.SocketSelfWeight = attachedSocketWeight(m, 25);
        m.SocketSelfWeightReduced = attachedSocketWeight(m, 23);
    }
    const QString failure = socketCheckFailure(m);
    if (!failure.isEmpty()) {
        out.line[0] = failure;
        // The buoyancy text is removed so that the socket message stands alone.
        out.line[4].clear();
        return false;
    }
    out = summaryFor(m, r);
    return true;
}

} // namespace padfooting
