/*
 * Writes the fire design section of the rafter calculation, as a printed page and as a rich-text
 * report. The wording and numbers are first put together as strings and string lists, which the
 * two output branches share; the branches differ mainly in order and layout. The model is only
 * read, so stresses, utilisations and residual section values must already be in it. A residual
 * section that was not formed shortens the lists, and a section burnt through ends the output
 * before the checks.
 */
#include "programs/contrafter/print/rafter_printout.h"

#include "common/core/utilisation.h"
#include "platform/ui/canvas.h"

#include <cmath>

namespace contrafter {

namespace {

// Text of one check with its weight, so that page and report emphasise the same results.
struct Line {
    QString text;
    bool bold = false;
};

// The verdict compares the unrounded eta: 1.004 gives " > 1,00 !!!" and a bold line, however the
// number beside it is rounded. Exactly 1 reads " = 1,00" and stays in normal weight.
Line fireEta(const QString& label, double eta, const char* gap, const QString& stress, const QString& tail)
{
    const QString verdict = eta > 1 ? QStringLiteral(" > 1,00 !!!") : eta == 1 ? QStringLiteral(" = 1,00")
                                                                               : QStringLiteral(" < 1,00");
    return {label + common::utilisationText(eta) + verdict + QString::fromUtf8(gap) + QStringLiteral("|max.Sigma,d| = ")
                + stress + QStringLiteral(" N/mm²") + tail,
            eta > 1};
}

} // namespace

void FireDesignSection(ChapterOut& o)
{
    const Model& m = o.m;
    const Position& in = m.in;
    // Leaves before anything is written, so the section count and the print position stay as they
    // were.
    if (!in.FireDesignOn)
        return;
    const DesignResults& d = m.design;
    const bool burnt = d.SectionBurntThrough != 0;
    const bool tilting = in.LateralBucklingCheckOn;
    const QStringList intro = {
        QStringLiteral("- Brandbemessung erfolgt nach vereinfachtem Verfahren mit ideellen Restquerschnitten"),
        QStringLiteral("- Bemessung erfolgt mit aussergewöhnlichen Einwirkungskombinationen nach DIN 1055-100"),
    };
    // Classes 1 and 2 stand for 30 and 60 minutes, and any other value prints 90. The order of the
    // entries matters, because the shortened list below picks them by index.
    // EffectiveCharringDepth is held in cm and multiplied by 10 for the mm text: 2.8 prints as 28
    // mm, while CharringDepth is printed in mm as it stands.
    QStringList charring = {
        in.FireResistanceClass == 1   ? QStringLiteral("- Branddauer tf = 30 Minuten (F30)")
        : in.FireResistanceClass == 2 ? QStringLiteral("- Branddauer tf = 60 Minuten (F60)")
                                      : QStringLiteral("- Branddauer tf = 90 Minuten (F90)"),
        QStringLiteral("- dreiseitige Brandbeanspruchung"),
        QStringLiteral("- Abbrandrate betan = ") + F(d.CharringRate, "0.0") + QStringLiteral(" mm/min"),
        QStringLiteral("- Abbrandtiefe d(tf) = ") + F(d.CharringDepth, "0.0") + QStringLiteral(" mm"),
        QStringLiteral("- Sicherheitszuschlag d0 = 7 mm"),
        QStringLiteral("- Abbrandtiefe, gesamt def = ") + F(10 * d.EffectiveCharringDepth, "0.0") + QStringLiteral(" mm"),
    };
    // Without a charring rate only the fire itself is known.
    if (!d.FireResidualFormed)
        charring = {charring[0], charring[1], charring[4]};
    // Height left above the claw at the support. With a 20 cm section, a FireHeight of 15 cm and a
    // 3 cm claw this is 12 cm when ClawCharReduction is set, otherwise 17 cm. The value can reach
    // zero or below, which the support check further down tests for.
    const double supportHeight = in.ClawCharReduction ? d.FireHeight - in.ClawDepth : in.SectionHeight - in.ClawDepth;
    QStringList residual = {
        QStringLiteral("- Holzbreite Brand = ") + F(d.FireWidth, "0.0") + QStringLiteral(" cm"),
        QStringLiteral("- Holzhöhe-Brand = ") + F(d.FireHeight, "0.0") + QStringLiteral(" cm (Feld)"),
        QStringLiteral("- Holzhöhe-Brand = ") + F(supportHeight, "0.0") + QStringLiteral(" cm (Stütze)"),
        QStringLiteral("- A-Brand = ") + F(d.FireArea, "0.0") + QStringLiteral(" cm² (Feld)"),
        QStringLiteral("- Wy-Brand = ") + F(d.FireWy, "0.0") + QStringLiteral(" cm³ (Feld)"),
        QStringLiteral("- A-Brand = ") + F(d.FireAreaNet, "0.0") + QStringLiteral(" cm² (Stütze)"),
        QStringLiteral("- Wy-Brand = ") + F(d.FireWyNet, "0.0") + QStringLiteral(" cm³ (Stütze)"),
    };
    // An empty list makes the output loops write nothing, so no meaningless section values appear.
    if (!d.FireResidualFormed)
        residual.clear();
    // Tilting changes only the spacing and the closing note here; eta and stress are taken from
    // the results as they are.
    Line field = fireEta(QStringLiteral("Md + Nd Feld (Biegespannung):  eta = "), d.EtaFireField,
                         tilting ? "    " : "      ", F(d.FireStressSumField, "0.00"),
                         tilting ? QStringLiteral("  (inkl. Kippen)") : QString());
    Line support = fireEta(QStringLiteral("Md + Nd Stütze (Biegespannung):  eta = "), d.EtaFireSupport, "    ",
                           F(d.FireStressSumSupport, "0.00"), QString());
    // Without a strength or a tilting modulus there is no utilisation, never a
    // pass; the note stands for it and the stress stays. Claws as deep as the
    // residual section leave no stress at the supports.
    // A system or section without meaning, or a negative claw depth at the
    // supports, forms no stress to show.
    if (!d.FireFieldNotPossible.isEmpty())
        field = {QStringLiteral("Md + Nd Feld (Biegespannung):  kein Nachweis möglich (") + d.FireFieldNotPossible +
                     QStringLiteral(")") +
                     (d.FireStressesFormed ? QString::fromUtf8(tilting ? "    " : "      ") +
                                                 QStringLiteral("|max.Sigma,d| = ") + F(d.FireStressSumField, "0.00") +
                                                 QStringLiteral(" N/mm²")
                                           : QString()) +
                     (tilting ? QStringLiteral("  (inkl. Kippen)") : QString()),
                 false};
    // Replaces the utilisation line, never in bold. The stress is added only if stresses were
    // formed, the claw depth is not negative and some height remains: a FireHeight of 15 cm with a
    // 15 cm claw under ClawCharReduction gives 0, so only the reason is shown.
    if (!d.FireSupportNotPossible.isEmpty())
        support = {QStringLiteral("Md + Nd Stütze (Biegespannung):  kein Nachweis möglich (") +
                       d.FireSupportNotPossible + QStringLiteral(")") +
                       (d.FireStressesFormed && in.ClawDepth >= 0 && supportHeight > 0
                            ? QStringLiteral("    |max.Sigma,d| = ") +
                                                F(d.FireStressSumSupport, "0.00") + QStringLiteral(" N/mm²")
                                          : QString()),
                   false};
    const QString kfi = QStringLiteral("k,fi = ") + F(d.Kfi, "0.00") + QStringLiteral(" [-]");
    // Formed in every case, but both outputs show km and lambda only when the tilting check is on.
    const QString km = QStringLiteral("--> Kippbeiwert km = ") + F(d.FireLateralBucklingFactor, "0.000");
    const QString lambda =
        QStringLiteral("--> Kippschlankheitsgrad Lambda,rel = ") + F(d.FireRelativeSlenderness, "0.000");
    const QString forceS = QStringLiteral("Md,S / Nd,S = ") + F(d.FireSupportMoment, "0.00") + QStringLiteral(" / ") +
                           F(d.FireSupportNormalForce, "0.00") + QStringLiteral(" (Stütze) --> außergew.LFK");
    const QString forceF = QStringLiteral("Md,F / Nd,F = ") + F(d.FireFieldMoment, "0.00") + QStringLiteral(" / ") +
                           F(d.FireFieldNormalForce, "0.00") + QStringLiteral(" (Feld) --> außergew.LFK");

    if (o.p) {
        RafterPrintout& p = *o.p;
        platform::PagedCanvas& c = p.c;
        // Moves down first and then prints, so LineY stays on the line last written and the caller
        // chooses the gap above. Bold is switched off again inside the same step, so it does not
        // carry over to the next line.
        auto line = [&](double before, const QString& t, bool bold = false) {
            p.LineY += before;
            step([&] {
                c.setFontBold(bold);
                printAt(c, 20, p.LineY, t);
                c.setFontBold(false);
            });
        };
        ++p.PrintSectionCount;
        p.StartPrintSection(205, true, 10);
        step([&] {
            c.setFontBold(true);
            printAt(c, 20, p.LineY, QStringLiteral("Brandbemessung nach DIN 4102-22: "));
            c.setFontBold(false);
            c.setFontUnderline(false);
        });
        line(5, intro[0]);
        line(4, intro[1]);
        for (const QString& t : charring)
            line(4, t);
        // The checks have no meaning without a remaining section. PrintY still has to be brought
        // up to LineY before leaving, as on the normal path, so that it lies below the text
        // already written.
        if (burnt) {
            line(6, QStringLiteral("--> Keine Brandbemessung möglich, der Balken brennt komplett ab!!"), true);
            p.LineY += 10;
            p.PrintY = p.LineY;
            return;
        }
        for (const QString& t : residual)
            line(4, t);
        p.LineY += 4;
        // In the Symbol font the letter g shows as a gamma. It is drawn larger and 2 units higher,
        // and the "M" follows at x = 25 in the font set by setFont, so the two read as one symbol.
        step([&] {
            c.setFontName(QStringLiteral("Symbol"));
            c.setFontSize(12);
            printAt(c, 20, p.LineY - 2, QStringLiteral("- g"));
            setFont(c, 10);
            printAt(c, 25, p.LineY, QStringLiteral("M = 1,00 [-]"));
        });
        p.LineY += 6;
        p.PrintY = p.LineY;

        p.StartPrintSection(230, false, 10);
        step([&] {
            c.setFontBold(true);
            printAt(c, 20, p.LineY, QStringLiteral("Nachweise:"));
            c.setFontBold(false);
        });
        line(4, field.text, field.bold);
        line(5, support.text, support.bold);
        // Applies to all lines that follow, since the line helper changes the weight but not the
        // size.
        c.setFontSize(8);
        line(6, kfi);
        if (tilting) {
            line(4, km);
            line(4, lambda);
        }
        line(4, forceS);
        line(4, forceF);
        p.LineY += 10;
        p.PrintY = p.LineY;
    }
    if (o.w) {
        common::RichTextWriter& w = *o.w;
        // Ends the line before switching bold off, so later text starts in normal weight.
        auto line = [&w](const QString& t, bool bold = false) {
            w.bold(bold);
            w << t;
            w.br();
            w.bold(false);
        };
        w.font(QStringLiteral("Courier New"));
        w.size(10);
        w.br();
        w.bold(true);
        w.ul(true);
        w << "Brandbemessung nach DIN 4102-22: ";
        w.ul(false);
        w.br(2);
        w.bold(false);
        for (const QString& t : intro)
            line(t);
        w.br();
        for (const QString& t : charring)
            line(t);
        if (burnt) {
            w.br();
            w << "Keine Brandbemessung möglich, der Balken brennt komplett ab!!";
            return;
        }
        for (const QString& t : residual)
            line(t);
        // The font must go back to Courier New straight after the gamma, otherwise the rest of the
        // report would appear in Symbol characters.
        w.font(QStringLiteral("Symbol"));
        w.size(12);
        w << "- g";
        w.font(QStringLiteral("Courier New"));
        w.size(10);
        line(QStringLiteral("M = 1,00 [-]"));
        w.br();
        line(QStringLiteral("Nachweise:"), true);
        line(field.text, field.bold);
        line(support.text, support.bold);
        if (tilting) {
            w.br();
            line(km);
            line(lambda);
        }
        w.br();
        line(forceS);
        line(forceF);
        w.br();
        // The report gives k,fi last, whereas the page has it directly below the two checks.
        line(kfi);
    }
}

} // namespace contrafter
