/*
 * Sets out the timber design chapter: section and material, parameters, checks, bearing pressure,
 * and then the fire design section. DesignChapter fills one DesignTexts from the model, and the
 * print functions place it on the page while the write functions put it into the report, each
 * group running only when its target is set. The utilisations are read from the stored design
 * results; what is decided here is their wording, which lines appear and which are bold. On the
 * page, LineY moves down ahead of each line, and closeSection hands the final position to PrintY.
 */
#include "programs/contrafter/print/rafter_printout.h"

#include "common/core/timber_strengths.h"
#include "common/core/utilisation.h"
#include "platform/ui/canvas.h"

#include <QPainter>

#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace contrafter {

namespace {

constexpr platform::ColorValue kBlack = 0x000000;

// Endings for a utilisation above, exactly at and below 1. They may close with a label such as
// LFK=, to which etaLine appends the matching value.
struct Verdict {
    const char* over;
    const char* equal;
    const char* under;
};

// A utilisation line: fails (bold) when the stored value is above 1.
struct EtaText {
    QString text;
    bool over = false;
};

QString etaDigits(double eta)
{
    return common::utilisationText(eta);
}

// The choice rests on the stored eta, not on its printed digits: 1.0004 counts as over, exactly 1
// as equal and 0.97 as under. Whatever is neither above nor equal to 1 gets the under ending, so a
// check that could not be made has to replace this line afterwards.
EtaText etaLine(const QString& label, double eta, const Verdict& v, const QString& tail = {})
{
    EtaText t;
    t.over = eta > 1;
    t.text = label + etaDigits(eta) +
             QString::fromUtf8(eta > 1 ? v.over : eta == 1 ? v.equal : v.under) + tail;
    return t;
}

// Turns a list code into a span fraction, so code 3 reads l/300. Codes outside 1 to 5 give an
// empty text, which the report shows as a blank line.
QString limitText(const char* label, int code, const char* ending)
{
    if (code < 1 || code > 5)
        return QString();
    return QString::fromUtf8(label) + QStringLiteral("l/") + QString::number(code * 100) + QString::fromUtf8(ending);
}

// An index outside the table gives an empty name, and the line then simply ends after its label.
QString combinationName(const DesignResults& d, int k)
{
    return d.CombinationNames.inRange(k) ? d.CombinationNames(k) : QString();
}

} // namespace

// A disc of 16 pixels centred in a white square of 30, scaled down to 3 by 3 on the page. It
// stands between two unnamed namespaces because it has to be visible outside this file.
QImage parameterBullet()
{
    QImage image(30, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(7, 7, 16, 16));
    return image;
}

namespace {

// Design parameters: text and whether the row is shown.
struct Row {
    QString text;
    bool shown;
    bool bold = false;
};

// The texts of the chapter, formed once for the page and the report.
struct DesignTexts {
    bool lowland = false;
    QString section, area, wy, iy, material, gamma;
    // Label and figure in printing order. The unit N/mm² is appended by the print and write
    // functions, so it must not be part of the value.
    std::array<std::pair<const char*, QString>, 5> strengths;
    std::vector<Row> rows;
    EtaText field, support, deflection;
    QString km, lambda;
    // The first entry is set off by a wider gap on the page; the others follow at the normal
    // distance.
    QStringList forces;
    bool cantilever = false;
    QStringList cantileverLines;
    // This list and bearingTail hold four entries each. printBearing counts on that number, so a
    // change in length must be made there too.
    QStringList bearingHead;
    EtaText bearing;
    QStringList bearingTail;
};

// Cross-section, material, partial factor and the design parameters.
void sectionTexts(DesignTexts& t, const Model& m)
{
    const Position& in = m.in;
    const DesignResults& d = m.design;
    const bool lowland = in.NorthLowlandSnow;
    t.lowland = lowland;

    // A count with a fraction (from a file) is named as the checks used it.
    const double count = in.SectionCount;
    // A whole count such as 2 prints without decimals, while 2.5 keeps its fraction.
    const bool whole = count == std::trunc(count);
    t.section = QStringLiteral("gew.:  b / h  =  ") + F(count, whole ? "0" : "0.0##") + QStringLiteral(" x ") +
                F(in.SectionWidth, "0.0") + QStringLiteral(" / ") + F(in.SectionHeight, "0.0") +
                QStringLiteral(" cm,   e = ") + F(in.InfluenceWidth, "0.0") + QStringLiteral(" cm");
    t.area = QStringLiteral("A = ") + F(d.RafterArea, "0.0") + QStringLiteral(" cm²");
    t.wy = QStringLiteral("Wy = ") + F(d.RafterWy, "0.0") + QStringLiteral(" cm³");
    t.iy = QStringLiteral("Iy = ") + F(d.RafterIy, "0.0") + QStringLiteral(" cm4");
    // Index 29 selects the user's own materials. If the chosen row is not among them, the material
    // text stays empty and its line is blank.
    if (in.MaterialIndex != 29)
        t.material = common::timberClassName(in.MaterialIndex);
    else if (const int row = userMaterialRow(in); m.userMaterials.contains(row))
        t.material = QStringLiteral("Material = ") + m.userMaterials.at(row).name();
    t.strengths = {{
        {"E0,mean = ", F(in.E0Mean, "0.000")}, {"G,mean = ", F(in.GMean, "0.000")}, {"fm,k = ", F(in.Fmk, "0.00")},
        {"ft,0,k = ", F(in.Ft0k, "0.00")},     {"fc,0,k = ", F(in.Fc0k, "0.00")},
    }};
    // The factor the checks divide by, not the main window's entry.
    t.gamma = QStringLiteral("M = ") + F(1.3, "0.000") +
              (lowland ? QStringLiteral(" [-] --> 1,00 bei außergew. Situation (2,3-facher Schnee) ")
                       : QStringLiteral(" [-]"));

    // These index ranges decide whether the notes on glulam and KERTO-S may appear; each note also
    // needs its own switch.
    const bool glulam = in.MaterialIndex >= 19 && in.MaterialIndex <= 26;
    const bool kerto = in.MaterialIndex >= 27 && in.MaterialIndex <= 28;
    // Every row is formed, and its second member decides whether it appears. Both outputs walk
    // this list in order and skip the same rows.
    t.rows = {
        {QStringLiteral("Nutzungsklasse NKL = ") + F(in.ServiceClass, "0"), true},
        {QStringLiteral("fm,d wird für BSH mit h<=600 mm erhöht!"), glulam && in.GlulamFmIncrease.isOn()},
        {QStringLiteral("--> fm,d wird für KERTO-S bei h>300 mm abgemindert!"), kerto && in.KertoFmReduction},
        {limitText("zul.wQ,inst = ", in.DeflLimitQInst, " (seltene Bemessungssituation)"), true},
        {limitText("zul.(wfin - wG,inst) = ", in.DeflLimitNetFin, " (seltene Bemessungssituation)"), true},
        {limitText("zul.wfin = ", in.DeflLimitFin, " (quasi-ständige Bemessungssituation)"), true},
        {in.CantileverDoubleLimit ? QStringLiteral("Werte für zul.Durchbiegungen w werden bei Kragarmen verdoppelt!")
                                  : QStringLiteral("Werte für zul.Durchbiegungen w gelten auch für Kragarme! (nicht verdoppelt)"),
         true},
        {QStringLiteral("bei Kragarmen werden nur positive Durchbiegungen erfasst"), in.CantileverPositiveOnly},
        {QStringLiteral("Faktor kdef wird um 1,00 erhöht (feuchtes Holz das nachträglich austrocknet)"),
         in.KdefWetIncrease},
        {in.LateralBucklingCheckOn
             ? QStringLiteral("Kippnachweis wird geführt für Kipplänge lef = ") + F(in.LateralBucklingLength, "0.000") +
                   QStringLiteral(" m")
             : QStringLiteral("Kippnachweis wird nicht geführt! (Kippen durch Dachverschalung / Lattung verhindert)"),
         true},
    };
}

// The bending, deflection and lateral buckling checks with their forces.
void checkTexts(DesignTexts& t, const Model& m)
{
    // The lines are first worded as if each check had been made. The blocks after that replace
    // those that had no valid result, so they must stay behind the etaLine calls.
    const Position& in = m.in;
    const DesignResults& d = m.design;
    const Verdict lfk{" > 1,00 !!!    LFK=", " = 1,00    LFK=", " < 1,00    LFK="};
    const QString stressField = QStringLiteral("    |max.Sigma,d| = ") + F(d.StressSumField, "0.00") +
                                QStringLiteral(" N/mm²");
    const QString stressSupport = QStringLiteral("    |max.Sigma,d| = ") + F(d.StressSumSupport, "0.00") +
                                  QStringLiteral(" N/mm²");
    // Goes on the field line alone, in both its normal and its replaced form.
    const QString tilting = in.LateralBucklingCheckOn ? QStringLiteral("  (inkl. Kippen)") : QString();
    t.field = etaLine(QStringLiteral("Md + Nd Feld (Biegespannung):  eta = "), d.EtaBending, lfk,
                      combinationName(d, d.GoverningFieldCombination) + stressField + tilting);
    t.support = etaLine(QStringLiteral("Md + Nd Stütze (Biegespannung):  eta = "), d.EtaSupport, lfk,
                        combinationName(d, d.GoverningSupportCombination) + stressSupport);
    // A check that could not be made: the note stands for the utilisation,
    // never a pass; the combination and a stress that was formed stay.
    if (!d.FieldNotPossible.isEmpty())
        t.field = {QStringLiteral("Md + Nd Feld (Biegespannung):  kein Nachweis möglich (") + d.FieldNotPossible +
                       QStringLiteral(")    LFK=") + combinationName(d, d.GoverningFieldCombination) +
                       (d.FieldStressFormed ? stressField : QString()) + tilting,
                   false};
    // Decided by a flag and not by the reason text, because the reason can be empty here; the claw
    // depth then serves as the explanation.
    if (!d.SupportCheckPossible) {
        // Without a missing value the claws leave no section.
        const QString why = d.SupportNotPossible.isEmpty() ? QStringLiteral("Klauentiefe >= Sparrenhöhe")
                                                           : d.SupportNotPossible;
        // Assigning the whole pair also clears the over flag, so the note is not printed bold even
        // if the stored utilisation was above 1.
        t.support = {QStringLiteral("Md + Nd Stütze (Biegespannung):  kein Nachweis möglich (") + why +
                         QStringLiteral(")    LFK=") + combinationName(d, d.GoverningSupportCombination) +
                         (d.SupportStressFormed ? stressSupport : QString()),
                     false};
    }
    t.deflection = etaLine(QStringLiteral("Durchbiegung :  max.eta = "), d.EtaDeflection,
                           Verdict{" > 1,00 !!!!!!", " = 1,00", " < 1,00"});
    if (!d.DeflectionCheckPossible) {
        // A limit outside the list gives no allowed deflection.
        t.deflection.over = false;
        // The first reason that applies is named: the stored note, then the missing modulus, then
        // the missing limit. With both a missing modulus and an unknown limit, only the modulus is
        // mentioned.
        t.deflection.text = !d.DeflectionNotPossible.isEmpty()
            ? QStringLiteral("Durchbiegung :  kein Nachweis möglich (") + d.DeflectionNotPossible + QStringLiteral(")")
            : d.DeflectionModulusMissing
            ? QStringLiteral("Durchbiegung :  kein Nachweis möglich (E0,mean <= 0)")
            : QStringLiteral("Durchbiegung :  kein Nachweis möglich (keine zul. Durchbiegung)");
    }
    // Formed in any case, but shown by both outputs only while the lateral buckling check is
    // switched on.
    t.km = QStringLiteral("Kippbeiwert km = ") + F(d.LateralBucklingFactor, "0.000");
    t.lambda = QStringLiteral("Kippschlankheitsgrad Lambda,rel = ") + F(d.RelativeSlenderness, "0.000");
    // The order here is the order on paper. The accidental flags belong to the governing
    // combination of support and field separately, so the two lines can carry different endings.
    t.forces = {
        QStringLiteral("k,mod = ") + F(d.KmodField, "0.00") + QStringLiteral(" [-] (Feld)"),
        QStringLiteral("k,mod = ") + F(d.KmodSupport, "0.00") + QStringLiteral(" [-] (Stütze)"),
        QStringLiteral("Md,S / Nd,S = ") + F(d.GoverningSupportMoment, "0.00") + QStringLiteral(" / ") +
            F(d.GoverningSupportNormalForce, "0.00") +
            (d.SupportAccidental ? QStringLiteral(" (Stütze) --> außergew.LFK") : QStringLiteral(" (Stütze) --> Grundkombination")),
        QStringLiteral("Md,F / Nd,F = ") + F(d.GoverningFieldMoment, "0.00") + QStringLiteral(" / ") +
            F(d.GoverningFieldNormalForce, "0.00") +
            (d.FieldAccidental ? QStringLiteral(" (Feld) --> außergew.LFK") : QStringLiteral(" (Feld) --> Grundkombination")),
        QStringLiteral("ext.w,fin Feld = ") + F(d.SpanDeflFin, "0.00") + QStringLiteral(" cm (quasi-ständig)"),
        QStringLiteral("ext.wQ,inst Feld = ") + F(d.SpanDeflQInst, "0.00") + QStringLiteral(" cm"),
        QStringLiteral("ext.(w,fin - wG,inst) Feld = ") + F(d.SpanDeflNetFin, "0.00") + QStringLiteral(" cm"),
    };
    // One cantilever on either side is enough to show the three lines, which then hold the stored
    // cantilever extremes.
    t.cantilever = in.CantileverLeft != 0 || in.CantileverRight != 0;
    t.cantileverLines = {
        QStringLiteral("ext.w,fin Kragarm = ") + F(d.CantileverDeflFin, "0.00") + QStringLiteral(" cm (quasi-ständig)"),
        QStringLiteral("ext.wQ,inst Kragarm = ") + F(d.CantileverDeflQInst, "0.00") + QStringLiteral(" cm"),
        QStringLiteral("ext.(w,fin - wG,inst) Kragarm = ") + F(d.CantileverDeflNetFin, "0.00") + QStringLiteral(" cm"),
    };
}

// The bearing pressure on the purlin.
void bearingTexts(DesignTexts& t, const Model& m)
{
    const Position& in = m.in;
    const DesignResults& d = m.design;
    // For the overhang, 1 means none and 2 means one side; every other value is worded as both
    // sides.
    t.bearingHead = {
        QStringLiteral("fc,90,k = ") + F(in.PurlinFc90k, "0.000") + QStringLiteral(" N/mm² für Pfette"),
        QStringLiteral("kc,90 = ") + F(in.Kc90, "0.00") + QStringLiteral(" [-] für Pfette"),
        QStringLiteral("max. Breite B der Pfette = ") + F(in.PurlinWidth, "0.0") + QStringLiteral(" [cm]"),
        in.BearingOverhang == 1   ? QStringLiteral("Überstand ü = 30 mm wird nicht angesetzt")
        : in.BearingOverhang == 2 ? QStringLiteral("Überstand ü = 30 mm wird einseitig angesetzt")
                                  : QStringLiteral("Überstand ü = 30 mm wird beidseitig angesetzt"),
    };
    // The verdict ends in the stress label, so the stress must be passed as the tail. A
    // utilisation of 0.80 reads: eta, then < 1,00, then the label with its N/mm² value.
    t.bearing = etaLine(QStringLiteral("Auflagerpressung: max.eta = "), d.EtaBearing,
                        Verdict{" > 1,00 !!!    |max.Sigma,90,d| = ", " = 1,00    |max.Sigma,90,d| = ",
                                " < 1,00    |max.Sigma,90,d| = "},
                        F(d.BearingStress, "0.00") + QStringLiteral(" N/mm²"));
    if (!d.BearingCheckPossible) {
        // A seat was formed, with its stress, but the purlin has no strength
        // to compare with; without a seat, or on a system without meaning,
        // there is no stress to show.
        t.bearing.over = false;
        t.bearing.text = !d.BearingNotPossible.isEmpty()
            ? QStringLiteral("Auflagerpressung: kein Nachweis möglich (") + d.BearingNotPossible + QStringLiteral(")")
            : d.BearingArea > 0
            ? QStringLiteral("Auflagerpressung: kein Nachweis möglich (fc,90,d <= 0)    |max.Sigma,90,d| = ") +
                  F(d.BearingStress, "0.00") + QStringLiteral(" N/mm²")
            : QStringLiteral("Auflagerpressung: kein Nachweis möglich (keine Auflagerfläche)");
    }
    t.bearingTail = {
        QStringLiteral("Länge des Auflagers = ") + F(d.BearingLength, "0.0") +
            QStringLiteral(" cm --> Lagerlänge = min(B,Pfette / L,Klaue)"),
        QStringLiteral("Breite des Auflagers = ") + F(d.BearingWidth, "0.0") + QStringLiteral(" cm"),
        QStringLiteral("max.Fd = ") + F(d.BearingForce, "0.000") + QStringLiteral(" kN"),
        QStringLiteral("kmod = ") + F(d.BearingKmod, "0.0") + QStringLiteral(" [-]"),
    };
}

// --- the page ---

void printHeading(RafterPrintout& p, const QString& t)
{
    // Prints at the current LineY without moving it; the gap to the text comes from the first
    // printLine or from the step the caller makes.
    platform::PagedCanvas& c = p.c;
    step([&] {
        c.setFontBold(true);
        printAt(c, 20, p.LineY, t);
        c.setFontBold(false);
        c.setFontUnderline(false);
    });
}

// Moves down first and prints afterwards, so LineY stays on the line just printed. From 50, two
// calls with a step of 4 print at 54 and 58. Bold is switched off again, so one failed check does
// not carry over to the next line.
void printLine(RafterPrintout& p, double before, const QString& t, bool bold = false)
{
    platform::PagedCanvas& c = p.c;
    p.LineY += before;
    step([&] {
        c.setFontBold(bold);
        printAt(c, 20, p.LineY, t);
        c.setFontBold(false);
    });
}

// The gap is measured from the last printed line, not from its lower edge, so it has to include
// the height of that line.
void closeSection(RafterPrintout& p, double after)
{
    p.LineY += after;
    p.PrintY = p.LineY;
}

void printSection(RafterPrintout& p, const DesignTexts& t)
{
    platform::PagedCanvas& c = p.c;
    p.StartPrintSection(215, true, 12);
    printHeading(p, QStringLiteral("Bemessung nach DIN 1052-(2008)"));
    // Everything in this step is placed relative to an unchanged LineY. The box spans 8 to 17
    // below the heading with its text at 10 and 11, and the step of 20 that follows leaves 3 units
    // under the box.
    step([&] {
        c.setDrawWidth(2);
        c.Line(20, p.LineY + 8, 195, p.LineY + 17, kBlack, platform::LineKind::Box);
        c.setDrawWidth(1);
        c.setFontSize(10);
        c.setFontBold(true);
        printAt(c, 22, p.LineY + 10, t.section);
        c.setFontBold(false);
        c.setFontSize(8);
        printAt(c, 125, p.LineY + 11, t.area);
        printAt(c, 146, p.LineY + 11, t.wy);
        printAt(c, 170, p.LineY + 11, t.iy);
        c.setFontSize(10);
    });
    p.LineY += 20;
    p.PrintY = p.LineY;
    // A step of 0, since LineY already stands where the material belongs.
    printLine(p, 0, t.material, true);
    for (const auto& [label, value] : t.strengths)
        printLine(p, 4, QString::fromUtf8(label) + value + QStringLiteral(" N/mm²"));
    p.LineY += 4;
    // The Symbol font applies to the one letter. The text font must be back before the rest is
    // printed from x = 22, or the whole line would come out in Greek letters. The larger letter is
    // raised by 2 to sit level with it.
    step([&] {
        c.setFontName(QStringLiteral("Symbol"));
        c.setFontSize(12);
        printAt(c, 20, p.LineY - 2, QStringLiteral("g"));
        setFont(c, 10);
        printAt(c, 22, p.LineY, t.gamma);
    });
    closeSection(p, 6);
}

void printParameters(RafterPrintout& p, const DesignTexts& t)
{
    platform::PagedCanvas& c = p.c;
    p.StartPrintSection(215, false, 10);
    printHeading(p, QStringLiteral("Bemessungsparameter:"));
    // Drawn once and reused for all rows.
    const QImage bullet = parameterBullet();
    bool first = true;
    for (const Row& r : t.rows) {
        if (!r.shown)
            continue;
        if (first)
            p.LineY += 4;
        else
            p.LineY += 4;
        first = false;
        step([&] {
            // A shown row with an empty text still takes up a line with its bullet.
            c.PaintPicture(bullet, 20, p.LineY + 1, 3, 3);
            printAt(c, 28, p.LineY, r.text);
        });
    }
    // This step is made with or without the lowland line, so the section closes 6 units below that
    // line, or 10 below the last row when it is absent.
    p.LineY += 4;
    if (t.lowland)
        step([&] {
            c.PaintPicture(bullet, 20, p.LineY + 1, 3, 3);
            c.setFontBold(true);
            printAt(c, 28, p.LineY,
                    QStringLiteral("2,3-facher Schnee wird zusätzlich zur Grundkombination in außergew. LFK untersucht!"));
            c.setFontBold(false);
        });
    closeSection(p, 6);
}

// The position is passed along for the lateral buckling switch only; all wording comes from the
// prepared texts.
void printChecks(RafterPrintout& p, const DesignTexts& t, const Position& in)
{
    p.StartPrintSection(195, false, 10);
    printHeading(p, QStringLiteral("Nachweise:"));
    printLine(p, 4, t.field.text, t.field.over);
    printLine(p, 5, t.support.text, t.support.over);
    printLine(p, 5, t.deflection.text, t.deflection.over);
    if (in.LateralBucklingCheckOn) {
        printLine(p, 5, t.km);
        printLine(p, 4, t.lambda);
    }
    // Printed apart from the loop for its wider gap, which is why the loop starts at 1.
    printLine(p, 5, t.forces[0]);
    for (int i = 1; i < t.forces.size(); ++i)
        printLine(p, 4, t.forces[i]);
    if (t.cantilever)
        for (const QString& s : t.cantileverLines)
            printLine(p, 4, s);
    closeSection(p, 7);
}

void printBearing(RafterPrintout& p, const DesignTexts& t)
{
    p.StartPrintSection(230, false, 10);
    printHeading(p, QStringLiteral("Nachweis Auflagerpressung:"));
    printLine(p, 4, t.bearingHead[0]);
    // The fixed bound of 4 matches the list built in bearingTexts; a fifth entry would reach the
    // report but not the page.
    for (int i = 1; i < 4; ++i)
        printLine(p, 4, t.bearingHead[i]);
    printLine(p, 5, t.bearing.text, t.bearing.over);
    printLine(p, 5, t.bearingTail[0]);
    for (int i = 1; i < 4; ++i)
        printLine(p, 4, t.bearingTail[i]);
    closeSection(p, 7);
}

// --- the report ---

void writeLine(common::RichTextWriter& w, const QString& t, bool bold = false)
{
    // Bold is turned on and off around this line alone. Passing true while bold is already on
    // would therefore end it for the text that follows.
    if (bold)
        w.bold(true);
    w << t;
    w.br();
    if (bold)
        w.bold(false);
}

// Takes the design results besides the texts because the report also gives the net area and net
// section modulus at the supports, which the page does not show.
void writeSection(common::RichTextWriter& w, const DesignTexts& t, const DesignResults& d)
{
    w.font(QStringLiteral("Courier New"));
    w.br();
    w.size(12);
    w.bold(true);
    w.ul(true);
    w << "Bemessung nach DIN 1052-(2008):";
    w.ul(false);
    w.br(2);
    w.size(10);
    writeLine(w, t.section, true);
    w.br();
    w.size(12);
    writeLine(w, t.area + QStringLiteral(" (an Stützen: A = ") + F(d.RafterAreaNet, "0.0") + QStringLiteral(" cm²)"));
    writeLine(w, t.wy + QStringLiteral(" (an Stützen: Wy = ") + F(d.RafterWyNet, "0.0") + QStringLiteral(" cm³)"));
    writeLine(w, t.iy);
    w.br();
    w.size(10);
    writeLine(w, t.material, true);
    for (const auto& [label, value] : t.strengths)
        writeLine(w, QString::fromUtf8(label) + value + QStringLiteral(" N/mm²"));
    // The font has to change back before the remaining text is written, since writeLine uses
    // whatever font is current.
    w.font(QStringLiteral("Symbol"));
    w.size(12);
    w << "g";
    w.font(QStringLiteral("Courier New"));
    w.size(10);
    writeLine(w, t.gamma);
    w.br();
}

void writeParameters(common::RichTextWriter& w, const DesignTexts& t)
{
    writeLine(w, QStringLiteral("Bemessungsparameter:"), true);
    for (const Row& r : t.rows) {
        if (!r.shown)
            continue;
        // Without this case a limit code outside the list would leave a lone arrow in the report.
        if (r.text.isEmpty()) {
            w.br();
            continue;
        }
        // The KERTO-S row brings its own arrow, so the prefix is added only where none is present
        // and no row gets two.
        writeLine(w, r.text.startsWith(QStringLiteral("-->")) ? r.text : QStringLiteral("--> ") + r.text);
    }
    if (t.lowland)
        writeLine(w,
                  QStringLiteral("--> Die LFK mit der 2,3-fachen Schneelast werden zusätzlich zur Grundkombination als "
                                 "außergew. LFK untersucht!"),
                  true);
    w.br();
}

// Follows the same order as the page and uses the same over flags for bold, so a failed check
// stands out in both outputs.
void writeChecks(common::RichTextWriter& w, const DesignTexts& t, const Position& in)
{
    writeLine(w, QStringLiteral("Nachweise:"), true);
    writeLine(w, t.field.text, t.field.over);
    writeLine(w, t.support.text, t.support.over);
    writeLine(w, t.deflection.text, t.deflection.over);
    if (in.LateralBucklingCheckOn) {
        w.br();
        writeLine(w, QStringLiteral("--> ") + t.km);
        writeLine(w, QStringLiteral("--> ") + t.lambda);
    }
    w.br();
    for (const QString& s : t.forces)
        writeLine(w, s);
    if (t.cantilever)
        for (const QString& s : t.cantileverLines)
            writeLine(w, s);
}

// Heading formats are switched off after the line break, before the first entry, so that the list
// itself is plain.
void writeBearing(common::RichTextWriter& w, const DesignTexts& t)
{
    w.br();
    w.bold(true);
    w.ul(true);
    w << "Nachweis Auflagerpressung:";
    w.br();
    w.bold(false);
    w.ul(false);
    for (const QString& s : t.bearingHead)
        writeLine(w, s);
    w.br();
    writeLine(w, t.bearing.text, t.bearing.over);
    w.br();
    for (const QString& s : t.bearingTail)
        writeLine(w, s);
}

} // namespace

// The texts are formed before either output is looked at, so page and report cannot differ in
// their figures. The section functions rely on the three text functions having run.
void DesignChapter(ChapterOut& o)
{
    const Model& m = o.m;
    const Position& in = m.in;
    DesignTexts t;
    sectionTexts(t, m);
    checkTexts(t, m);
    bearingTexts(t, m);

    if (o.p) {
        RafterPrintout& p = *o.p;
        printSection(p, t);
        printParameters(p, t);
        printChecks(p, t, in);
        // The bearing texts exist in any case; this switch alone decides whether they appear, and
        // the report branch tests it in the same way.
        if (in.BearingCheckOn)
            printBearing(p, t);
        // A copy with a single target puts the fire section directly behind the chapter in that
        // output. Handing over the original in both branches would pass both targets twice.
        ChapterOut fire{o.p, nullptr, o.st, o.m};
        FireDesignSection(fire);
    }
    if (o.w) {
        common::RichTextWriter& w = *o.w;
        writeSection(w, t, m.design);
        writeParameters(w, t);
        writeChecks(w, t, in);
        if (in.BearingCheckOn)
            writeBearing(w, t);
        ChapterOut fire{nullptr, o.w, o.st, o.m};
        FireDesignSection(fire);
    }
}

} // namespace contrafter
