/*
 * Builds and prints the fire design and vibration chapters. fireChapterTexts and vibrationResult
 * turn the model into finished strings and bold flags without touching a canvas, while
 * PrintFireDesign and PrintVibrationCheck do nothing but place those strings and advance y. The
 * wording and the choice of lines can therefore be changed apart from the layout. The two sides
 * share one convention: a null string in the factor and force lists means an empty row, not a
 * missing one. Each print function leaves its end in both PrintY and BlockY.
 */
#include "programs/timberbeam/print/fire_vibration.h"

#include "programs/timberbeam/print/timber_printout.h"

#include "programs/timberbeam/design/checks.h"

#include "common/core/utilisation.h"
#include "platform/core/number_format.h"
#include "platform/ui/canvas.h"

#include <cmath>

namespace timberbeam {

using common::printAt;
using common::setFont;

namespace {

// Kept in the unnamed namespace so that the short name stays local to this file.
QString F(double v, const char* pattern) { return platform::formatNumber(v, pattern); }

// Unlike checkLine in the design chapter, this takes the failing text from verdictText as well and
// does not filter NaN. The caller records separately whether the line is to be shown. Bold follows
// eta, not the shown figure, so 1.004 is bold even if it reads 1.00.
ChapterLine check(const QString& label, double eta, double shown, const QString& rest)
{
    return {label + F(shown, "0.00") + verdictText(eta) + rest, eta > 1};
}

} // namespace

FireChapterTexts fireChapterTexts(const Model& m)
{
    const DesignResults& d = m.Design;
    const AnalysisResults& r = m.Results;
    FireChapterTexts t;
    // The positions in this list matter, as lines are cleared by index below. Durations 1 and 2
    // stand for 30 and 60 minutes and any other value prints 90; any exposure other than 1 prints
    // four sides. EffectiveCharringDepth is held in cm, hence the factor 10: 3.1 prints as 31 mm,
    // while CharringDepth is already in mm.
    t.intro << QStringLiteral("- Brandbemessung erfolgt nach vereinfachtem Verfahren mit ideellen Restquerschnitten")
            << QStringLiteral("- Bemessung erfolgt mit aussergewöhnlichen Einwirkungskombinationen nach DIN 1055-100")
            << (m.FireDuration == 1   ? QStringLiteral("- Branddauer tf = 30 Minuten (F30)")
                : m.FireDuration == 2 ? QStringLiteral("- Branddauer tf = 60 Minuten (F60)")
                                      : QStringLiteral("- Branddauer tf = 90 Minuten (F90)"))
            << (m.FireExposureSides == 1 ? QStringLiteral("- dreiseitige Brandbeanspruchung")
                                         : QStringLiteral("- vierseitige Brandbeanspruchung"))
            << QStringLiteral("- Abbrandrate betan = ") + F(d.CharringRate, "0.0") + QStringLiteral(" mm/min")
            << QStringLiteral("- Abbrandtiefe d(tf) = ") + F(d.CharringDepth, "0.0") + QStringLiteral(" mm")
            << QStringLiteral("- Sicherheitszuschlag d0 = 7 mm")
            << QStringLiteral("- Abbrandtiefe, gesamt def = ") + F(d.EffectiveCharringDepth * 10, "0.0") +
                   QStringLiteral(" mm");
    // A rate never formed leaves its three lines empty; their rows stay, as
    // for any line left out.
    if (d.FireRateUnknown) {
        // Counted from 0, entries 4, 5 and 7 are the rate, the depth and the total depth. Entry 6,
        // the fixed 7 mm allowance, does not depend on the rate and stays. A line inserted further
        // up shifts these indices.
        t.intro[7].clear();
        t.intro[5].clear();
        t.intro[4].clear();
    }
    t.notPossible = d.FireNotPossible;
    t.burnsThrough = d.FireNoDesign;
    // With either obstacle only the intro and the two reasons are filled; the remaining texts keep
    // their initial state. A caller has to test both before using them, as PrintFireDesign does.
    if (t.burnsThrough || !t.notPossible.isEmpty())
        return t;
    t.section << QStringLiteral("- Holzbreite Brand = ") + F(d.FireSectionWidth, "0.0") + QStringLiteral(" cm")
              << QStringLiteral("- Holzhöhe-Brand = ") + F(d.FireSectionHeight, "0.0") + QStringLiteral(" cm")
              << QStringLiteral("- A-Brand = ") + F(d.FireSectionArea, "0.0") + QStringLiteral(" cm²")
              << QStringLiteral("- Wy-Brand = ") + F(d.FireSectionWy, "0.0") + QStringLiteral(" cm³")
              << QStringLiteral("- Wz-Brand = ") + F(d.FireSectionWz, "0.0") + QStringLiteral(" cm³");
    // At most one of the three is true, in the same ranking as axesOf in the design chapter. If
    // none is, the checks use the z wording and no force lines are produced.
    const bool both = m.LoadsOnBothAxes, yOnly = !both && m.LoadsOnYOnly, zOnly = !both && !yOnly && m.LoadsOnZOnly;
    const QString kipp = m.LateralBucklingCheckOn ? QStringLiteral("  (inkl. Kippen)") : QString();
    const QString sy = QStringLiteral("    |max.Sigma,m,y,d| = ") + F(d.FireBendingStressY, "0.00") + QStringLiteral(" N/mm²");
    const QString sz = QStringLiteral("    |max.Sigma,m,z,d| = ") + F(d.FireBendingStressZ, "0.00") + QStringLiteral(" N/mm²");
    const QString tz = QStringLiteral("    |max.Tau,z,d| = ") + F(d.FireShearStressZ, "0.00") + QStringLiteral(" N/mm²");
    const QString ty = QStringLiteral("    |max.Tau,y,d| = ") + F(d.FireShearStressY, "0.00") + QStringLiteral(" N/mm²");
    // NaN marks a check that gave no utilisation. The line is still built, and these flags tell
    // the printing side to leave its row blank.
    t.bendingShown = !std::isnan(d.EtaFireBending);
    t.shearShown = !std::isnan(d.EtaFireShear);
    const bool bending = d.FireBendingNotPossible.isEmpty(), shear = d.FireShearNotPossible.isEmpty();
    // A reason text, when there is one, takes the place of the whole check line and is always
    // bold. As in the design chapter, the shown bending value comes from shownCutUtilisation and
    // the shear value from common::shownUtilisation, so equal utilisations are treated alike in
    // both chapters.
    t.bending = bending ? check(QStringLiteral("Biegung:  eta = "), d.EtaFireBending,
                                shownCutUtilisation(d.EtaFireBending), yOnly ? sz : both ? sy + sz + kipp : sy + kipp)
                        : ChapterLine{d.FireBendingNotPossible, true};
    t.shear = shear ? check(QStringLiteral("Schub:  eta = "), d.EtaFireShear, common::shownUtilisation(d.EtaFireShear),
                            yOnly ? ty : both ? tz + ty : tz)
                    : ChapterLine{d.FireShearNotPossible, true};
    t.kfi = QStringLiteral("k,fi = ") + F(d.FireFactorKfi, "0.00") + QStringLiteral(" [-]");
    // Left empty for loading on one axis; PrintFireDesign then gives it no row at all, in contrast
    // to the tilting and force lines.
    if (both)
        t.kred = QStringLiteral("k,red = ") + F(d.BiaxialBendingFactor, "0.000") + QStringLiteral(" [-]");
    // A value the inputs cannot form (NaN) has no text; its row stays empty.
    if (m.LateralBucklingCheckOn)
        t.tilting << (std::isnan(d.FireTiltingFactor)
                          ? QString()
                          : QStringLiteral("--> Kippbeiwert km = ") + F(d.FireTiltingFactor, "0.000"))
                  << (std::isnan(d.FireTiltingSlenderness) ? QString()
                                                           : QStringLiteral("--> Kippschlankheitsgrad Lambda,rel = ")
                              + F(d.FireTiltingSlenderness, "0.000"));
    auto a3 = [](double v) { return F(std::abs(v), "0.000"); };
    // An index outside the array reads as 0, so the accompanying value prints as zero instead of
    // being read out of bounds.
    auto pairOf = [](const Array<double, 2>& a, int i, int j) { return a.inRange(i, j) ? a(i, j) : 0.0; };
    QStringList moments, shears;
    if (both) {
        // In the second row of FireDesignMoments, column 1 holds the Mz that goes with the largest
        // My, and column 2 the My that goes with the largest Mz. FireDesignShears is laid out the
        // same way for Vy and Vz.
        moments << QStringLiteral("|max.Myd| = ") + a3(d.FireMaxMy) + QStringLiteral(" kNm /  |zugeh.Mzd| = ") +
                       a3(pairOf(r.FireDesignMoments, 2, 1)) + QStringLiteral(" kNm")
                << QStringLiteral("|max.Mzd| = ") + a3(d.FireMaxMz) + QStringLiteral(" kNm /  |zugeh.Myd| = ") +
                       a3(pairOf(r.FireDesignMoments, 2, 2)) + QStringLiteral(" kNm");
        shears << QStringLiteral("|max.Vzd| = ") + a3(d.FireShearForceZ) + QStringLiteral(" kN /  |zugeh.Vyd| = ") +
                      a3(pairOf(r.FireDesignShears, 2, 1)) + QStringLiteral(" kN (jeweils an der Bemessungsstelle)")
               << QStringLiteral("|max.Vyd| = ") + a3(d.FireShearForceY) + QStringLiteral(" kN /  |zugeh.Vzd| = ") +
                      a3(pairOf(r.FireDesignShears, 2, 2)) + QStringLiteral(" kN (jeweils an der Bemessungsstelle)");
    } else if (zOnly) {
        moments << QStringLiteral("|max.Myd| = ") + a3(d.FireMaxMy) + QStringLiteral(" kNm ");
        shears << QStringLiteral("|max.Vzd| = ") + a3(d.FireShearForceZ) + QStringLiteral(" kN (an der Bemessungsstelle)");
    } else if (yOnly) {
        moments << QStringLiteral("|max.Mzd| = ") + a3(d.FireMaxMz) + QStringLiteral(" kNm ");
        shears << QStringLiteral("|max.Vyd| = ") + a3(d.FireShearForceY) + QStringLiteral(" kN (an der Bemessungsstelle)");
    }
    // On both axes the shear pair is the one the check picks: without the
    // check there is none, and its rows stay empty.
    t.forces << moments;
    if (shear || !both)
        t.forces << shears;
    else
        t.forces << QString() << QString();
    return t;
}

QStringList vibrationIntro()
{
    // The paragraph is broken by hand, since the caller prints each string on a row of its own.
    // Longer wording needs a new break, not just a longer string.
    return {QStringLiteral("Der Schwingungsnachweis erfolgt gemäß DIN 1052(2008) für einen ideellen Einfeldträger, "
                           "betrachtet wird hierbei"),
            QStringLiteral("das größte Feld, die elastischen Einspannungen in Nachbarfelder oder Kragarme werden "
                           "berücksichtigt."),
            QStringLiteral("Angesetzt werden nur ständige Lasten und veränderliche Lasten der Einwirkungsart Nutzlast "
                           "(keine Schnee- und"),
            QStringLiteral("Windlasten). Der Nachweis wird nur für die z-Richtung geführt (keine Doppelbiegung).")};
}

ChapterLine vibrationResult(const Model& m)
{
    const DesignResults& d = m.Design;
    // The verdict follows the unrounded utilisation: 6,05 mm fails.
    if (d.VibrationNotPossible)
        return {d.VibrationNotPossibleText, true};
    // The deflection is only text here; VibrationEta decides. A value that prints as 6.00 can
    // therefore still carry the failing wording. The equal sign needs an eta of exactly 1, which
    // passes.
    const QString w = QStringLiteral("max.Durchbiegung = ") + F(d.VibrationMaxDeflection, "0.00");
    if (d.VibrationEta > 1)
        return {w + QStringLiteral(" mm > 6 mm --> unzulässig !!!"), true};
    if (d.VibrationEta == 1)
        return {w + QStringLiteral(" mm = 6 mm --> Nachweis erbracht"), false};
    return {w + QStringLiteral(" mm < 6 mm --> Nachweis erbracht"), false};
}

void PrintFireDesign(TimberPrintout& p)
{
    platform::PagedCanvas& c = p.c;
    // All texts are formed before anything is drawn, so the branches below only choose what to
    // place.
    const FireChapterTexts t = fireChapterTexts(p.m);
    ++p.FrameCount;
    p.section(205, 10, true, false);
    double y = p.BlockY;
    c.setFontBold(true);
    printAt(c, 20, y, QStringLiteral("Brandbemessung nach DIN 4102-22: "));
    c.setFontBold(false);
    c.setFontUnderline(false);
    for (int k = 0; k < t.intro.size(); ++k) {
        // The first line stands 5 below the heading, the others 4 apart: the eight lines end at
        // BlockY + 5 + 7 x 4 = BlockY + 33. Cleared lines take their step too, so this height does
        // not change.
        y += k == 0 ? 5 : 4;
        printAt(c, 20, y, t.intro[k]);
    }
    // Burning through is tested first and wins if a reason text is set as well. Both early exits
    // still store y in PrintY and BlockY, because the vibration chapter may follow.
    if (t.burnsThrough) {
        y += 6;
        c.setFontBold(true);
        printAt(c, 20, y, QStringLiteral("--> Keine Brandbemessung möglich, der Balken brennt komplett ab!!"));
        c.setFontBold(false);
        y += 10;
        p.PrintY = p.BlockY = y;
        return;
    }
    if (!t.notPossible.isEmpty()) {
        y += 6;
        c.setFontBold(true);
        printAt(c, 20, y, QStringLiteral("--> ") + t.notPossible);
        c.setFontBold(false);
        y += 10;
        p.PrintY = p.BlockY = y;
        return;
    }
    for (const QString& s : t.section) {
        y += 4;
        printAt(c, 20, y, s);
    }
    y += 4;
    setFont(c, 12, false, QStringLiteral("Symbol"));
    // In the Symbol font the g is drawn as a gamma. The leading dash moves the M to x = 25. The
    // factor is fixed text here and does not come from the model.
    printAt(c, 20, y - 2, QStringLiteral("- g"));
    setFont(c, 10);
    printAt(c, 25, y, QStringLiteral("M = 1,00 [-]"));
    y += 6;
    p.PrintY = y;

    p.section(230, 10, false, false);
    y = p.BlockY;
    c.setFontBold(true);
    printAt(c, 20, y, QStringLiteral("Nachweise:"));
    c.setFontBold(false);
    for (const auto& [line, shown] : {std::pair{t.bending, t.bendingShown}, std::pair{t.shear, t.shearShown}}) {
        // The step comes before the test, so a check that is not shown leaves its row blank and
        // the shear line keeps its place.
        y += 4;
        if (!shown)
            continue;
        c.setFontBold(line.bold);
        printAt(c, 20, y, line.text);
        c.setFontBold(false);
    }
    y += 6;
    c.setFontSize(8);
    printAt(c, 20, y, t.kfi);
    QStringList rest;
    // Only k,red is dropped without a trace; null strings in the other lists reach the loop below
    // and hold a row.
    if (!t.kred.isEmpty())
        rest << t.kred;
    rest << t.tilting << t.forces;
    for (const QString& s : rest) {
        y += 4;
        // The test is for null, but y has already moved. With both axes, lateral buckling on and
        // no shear check, the list has 1 + 2 + 2 + 2 = 7 entries and takes 28, although the last
        // two rows stay blank.
        if (!s.isNull())
            printAt(c, 20, y, s);
    }
    y += 10;
    p.PrintY = p.BlockY = y;
}

void PrintVibrationCheck(TimberPrintout& p)
{
    platform::PagedCanvas& c = p.c;
    ++p.FrameCount;
    p.section(240, 10, true, false);
    double y = p.BlockY;
    c.setFontBold(true);
    printAt(c, 20, y, QStringLiteral("Schwingungsnachweis nach DIN 1052 (2008): "));
    c.setFontBold(false);
    c.setFontUnderline(false);
    c.setFontSize(8);
    const QStringList intro = vibrationIntro();
    for (int k = 0; k < intro.size(); ++k) {
        y += k == 0 ? 5 : 4;
        printAt(c, 20, y, intro[k]);
    }
    y += 6;
    c.setFontSize(10);
    c.setFontBold(true);
    printAt(c, 20, y, QStringLiteral("Nachweis:"));
    const ChapterLine r = vibrationResult(p.m);
    y += 4;
    // Bold is still on from the heading, so it is set outright from the result: a passed check
    // turns it off, a failed or impossible one keeps it.
    c.setFontBold(r.bold);
    printAt(c, 20, y, r.text);
    c.setFontBold(false);
    y += 10;
    p.PrintY = p.BlockY = y;
}

} // namespace timberbeam
