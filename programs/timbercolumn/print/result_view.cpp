/*
 * Writes the input data and results of the column into a rich text box and runs the window that
 * shows them. BuildResultView lets buildResultView write all sections from top to bottom and
 * afterwards adjusts the font hinting of the finished text. The section functions each open a
 * writer of their own on the same box, so the order of calls is the order of the text. Figures
 * come ready from the Model; what is decided here is which rows, notes and verdicts appear. Form23
 * passes this to its base window as a callback and can also insert pictures of the column.
 */
#include "programs/timbercolumn/print/result_view.h"

#include "programs/timbercolumn/design/column_design.h"
#include "programs/timbercolumn/graphics/sill_pictures.h"

#include "common/ui/rich_text_writer.h"
#include "platform/core/colors.h"
#include "platform/core/number_format.h"
#include "platform/ui/rich_text.h"


#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

namespace timbercolumn {
namespace {

QString num(double v, const char* pattern) { return platform::formatNumber(v, pattern); }

// An index outside the array yields an empty text, so loops may run over a fixed or stored count.
QString arrayText(const common::Array<QString, 1>& a, int i) { return a.inRange(i) ? a(i) : QString(); }

// The text ends open because the caller adds the value of beta,y. Kinds 3 and 4 share the last
// wording.
QString systemLine(int systemKind)
{
    if (systemKind == 1)
        return QStringLiteral("--> Pendelstütze mit beta,y = ");
    if (systemKind == 2)
        return QStringLiteral("--> Kragstütze mit beta,y = ");
    return QStringLiteral("--> Stütze, Eulerfall 3 mit beta,y = ");
}

// For restraint 1 the second argument has no effect; a value other than 1 and 2 is worded as held
// in z.
QString restraintLine(int headRestraint, bool heldAtHeadOnly)
{
    if (headRestraint == 1)
        return QStringLiteral("--> Stütze in y - und z - Richtung frei");
    if (headRestraint == 2)
        return heldAtHeadOnly ? QStringLiteral("--> Stütze in y - Richtung am Kopf gelenkig gehalten")
                              : QStringLiteral("--> Stütze in y - Richtung gegen Ausknicken gehalten");
    return heldAtHeadOnly ? QStringLiteral("--> Stütze in z - Richtung am Kopf gelenkig gehalten")
                          : QStringLiteral("--> Stütze in z - Richtung gegen Ausknicken gehalten");
}

// The letter l in the Symbol font shows as the Greek lambda. Courier New must come back at once,
// since the tabbed columns rely on its fixed character width.
void lambda(common::RichTextWriter& w)
{
    w.font(QStringLiteral("Symbol"));
    w << "l";
    w.font(QStringLiteral("Courier New"));
}

// One line "label value unit".
void valueLine(common::RichTextWriter& w, const char* label, double value, const char* format, const char* unit)
{
    w << label << num(value, format) << unit;
    w.br();
}

// Text in the symbol font at 12 pt ("g" is gamma), then Courier New 10 pt
// again.
void symbolText(common::RichTextWriter& w, const char* text)
{
    w.font(QStringLiteral("Symbol"));
    w.size(12);
    w << text;
    w.font(QStringLiteral("Courier New"));
    w.size(10);
}

// One row: label, then the two columns each behind its tabs.
void row(common::RichTextWriter& w, const QString& label, int tabsY, const QString& y, int tabsZ, const QString& z)
{
    w << label;
    w.tab(tabsY);
    w << y;
    w.tab(tabsZ);
    w << z;
    w.br();
}

QString durationPrefix(int loadDurationClass)
{
    switch (loadDurationClass) {
    case 1: return QStringLiteral("KLED für Nutzlasten = lang, aus Kategorie: ");
    case 2: return QStringLiteral("KLED für Nutzlasten = mittel, aus Kategorie: ");
    case 3: return QStringLiteral("KLED für Nutzlasten = kurz, aus Kategorie: ");
    default: return QStringLiteral("KLED für Nutzlasten = sehr kurz, aus Kategorie: ");
    }
}

QString categoryName(int category)
{
    static const char* const names[] = {"A,B - Wohn-/Büroräume", "C,D - Versammlungsräume / Verkaufsräume",
                                        "E - Lagerräume", "sonstige Nutzlast"};
    return category >= 1 && category <= 4 ? QString::fromUtf8(names[category - 1]) : QString();
}

// A deflection limit 1..5 (l/100 .. l/500); nothing for another value.
QString limitLine(const char* prefix, int limit, const char* situation)
{
    // Callers break the line whatever comes back, so a limit out of range leaves a blank line in
    // the list.
    if (limit < 1 || limit > 5)
        return QString();
    return QString::fromUtf8(prefix) + QStringLiteral("l/") + QString::number(100 * limit) +
           QString::fromUtf8(situation);
}

} // namespace

namespace {

// The values of one buckling table: the "y - Richtung" column carries the
// z-indexed values.
struct BucklingTable {
    // Both callers fill this by position with bare doubles. A field moved or inserted here still
    // compiles but puts values in the wrong rows, so both lists must change with it.
    double lengthY, lengthZ, radiusY, radiusZ, slenderY, slenderZ, kY, kZ, relY, relZ, kcY, kcZ, normal;
    double momentY, momentZAtMaxY, momentZ, momentYAtMaxZ;
};

// Says which direction of the buckling table carries values; the other one shows dashes. With None
// the callers write no table.
enum class Layout { None, Both, ZOnly, YOnly };

// A column held merely at its head can still buckle both ways, hence both columns. Without that,
// restraint 2 blocks y and leaves z, and restraint 3 does the reverse. Other restraint values give
// None.
Layout layoutOf(const Model& m)
{
    if (m.HeadRestraint == 1 || ((m.HeadRestraint == 2 || m.HeadRestraint == 3) && m.HeldAtHeadOnly))
        return Layout::Both;
    if (m.HeadRestraint == 2)
        return Layout::ZOnly;
    if (m.HeadRestraint == 3)
        return Layout::YOnly;
    return Layout::None;
}

// The rows "Knicken in" to the rule; kZOnlyPattern is the pattern of the
// z column's k in the z-only layout.
// A fc,0,k below 0 forms no relative slenderness, and without a governing
// combination no design forces: their rows are left out.
void bucklingTable(common::RichTextWriter& w, Layout layout, const BucklingTable& t, const char* kZOnlyPattern,
                   bool relativeFormed = true, bool forcesFormed = true)
{
    const bool zOnly = layout == Layout::ZOnly, yOnly = layout == Layout::YOnly;
    const QString dash = QStringLiteral("----");
    const bool showY = !zOnly, showZ = !yOnly;
    // Replaces a hidden value by dashes. The value is formatted beforehand in either case, so
    // hidden fields must hold a number too.
    auto col = [&](bool shown, const QString& v) { return shown ? v : dash; };
    const auto m_ = [](double v) { return num(v, "0.000") + QStringLiteral(" m"); };
    const auto cm = [](double v) { return num(v, "0.00") + QStringLiteral(" cm"); };
    const auto kn = [](double v) { return num(v, "0.00") + QStringLiteral(" kN"); };
    const auto knm = [](double v) { return num(v, "0.00") + QStringLiteral(" kNm"); };

    w.bold(true);
    row(w, QStringLiteral("Knicken in"), 4, QStringLiteral("y - Richtung"), 1, QStringLiteral("z - Richtung"));
    w.bold(false);
    // A tab stop is 720 twips, six characters of 120. A value such as "2,500 m" has seven
    // characters and has passed the first stop, so two tabs lead to character 18; the four dashes
    // have not, and need three tabs to get there.
    row(w, QStringLiteral("Knicklänge"), 4, col(showY, m_(t.lengthZ)), zOnly ? 3 : 2, col(showZ, m_(t.lengthY)));
    row(w, QStringLiteral("Trägheitsradius iz / iy"), 2, col(showY, cm(t.radiusZ)), zOnly ? 3 : 2,
        col(showZ, cm(t.radiusY)));
    w << "Schlankheit ";
    lambda(w);
    row(w, QString(), 3, col(showY, num(t.slenderZ, "0.0")), 3, col(showZ, num(t.slenderY, "0.0")));
    // The coefficients k and kc go together with the relative slenderness; length, radius and
    // slenderness above depend on geometry and stay.
    if (relativeFormed) {
        row(w, QStringLiteral("Beiwert k"), 4, col(showY, num(t.kZ, "0.00")), 3,
            col(showZ, num(t.kY, zOnly ? kZOnlyPattern : "0.00")));
        lambda(w);
        row(w, QStringLiteral("rel,c"), 5, col(showY, num(t.relZ, "0.00")), 3, col(showZ, num(t.relY, "0.00")));
        row(w, QStringLiteral("Beiwert kc"), 4, col(showY, num(t.kcZ, "0.00")), 3, col(showZ, num(t.kcY, "0.00")));
    }
    if (forcesFormed) {
        row(w, QStringLiteral("Normalkraft Nd"), 3, col(showY, kn(t.normal)), zOnly ? 3 : 2, col(showZ, kn(t.normal)));
        // The first column carries Mz and the second My, matching the exchange of y and z above.
        // Each row pairs a maximum with the moment acting at the same time, so neither row is the
        // two maxima together.
        if (layout == Layout::Both) {
            row(w, QStringLiteral("zugeh.Mz,d /max.My,d"), 2, knm(t.momentZAtMaxY), 2, knm(t.momentY));
            row(w, QStringLiteral("max.Mz,d / zugeh.My,d"), 2, knm(t.momentZ), 2, knm(t.momentYAtMaxZ));
        } else if (zOnly) {
            row(w, QStringLiteral("max.My,d"), 4, dash, 3, knm(t.momentY));
        } else {
            row(w, QStringLiteral("max.Mz,d"), 4, knm(t.momentZ), 2, dash);
        }
    }
    w << QString(yOnly ? 82 : 83, QLatin1Char('-'));
    w.br();
}

// " max.eta = ..." by the unrounded value, bold when it fails.
void etaPhrase(common::RichTextWriter& w, double eta)
{
    // The comparison uses eta itself, so 1.0004 is marked as failed however its figure is shown.
    // An eta that is not a number meets none of the three conditions and adds no text.
    if (eta > 1) {
        w.bold(true);
        w << " max.eta = " << shownEtaText(eta) << " > 1,00 !!!";
        w.bold(false);
    } else if (eta == 1) {
        w << " max.eta = " << shownEtaText(eta) << " = 1,00";
    } else if (eta < 1) {
        w << " max.eta = " << shownEtaText(eta) << " < 1,00";
    }
}

} // namespace

// Writes the checks at normal temperature: buckling table, utilisations for stress and buckling,
// the lateral buckling factors, then kmod and the governing combination. A non-empty note removes
// what depends on the forces but not the rest.
void BuildResultViewBuckling(platform::RichTextBox& box, const Model& m)
{
    common::RichTextWriter w(box);
    const DesignResults& d = m.design;
    const Layout layout = layoutOf(m);
    // A refused check has no governing combination: its note stands for
    // the forces, the utilisations, kmod and the combination's name, while
    // the section's own values still show.
    const QString note = coldCheckNote(d);
    const auto noteLine = [&] {
        w.bold(true);
        w << note;
        w.bold(false);
        w.br();
    };
    if (layout == Layout::None)
        return;
    const bool both = layout == Layout::Both;
    // The order must follow the fields of BucklingTable. The last flag drops the rows of Nd and
    // the moments when there is a note.
    bucklingTable(w, layout,
                  {d.BucklingLengthY, d.BucklingLengthZ, d.RadiusOfGyrationY, d.RadiusOfGyrationZ, d.SlendernessY,
                   d.SlendernessZ, d.BucklingKY, d.BucklingKZ, d.RelSlendernessY, d.RelSlendernessZ, d.KcY, d.KcZ,
                   d.GoverningNormalForce, d.GoverningMomentY, d.GoverningMomentZAtMaxY, d.GoverningMomentZ,
                   d.GoverningMomentYAtMaxZ},
                  "0.0", m.Fc0k >= 0, note.isEmpty());

    if (!note.isEmpty()) {
        noteLine();
        // Without compression there was no buckling check to refuse.
        if (!d.BucklingCheckNeeded) {
            w << "Ausnutzung Knicken: --> Kein Knicknachweis erforderlich (keine Druckkraft vorhanden)!";
            w.br();
        }
        w.br();
    } else {
        const QString accidental = m.AccidentalGoverns ? QStringLiteral(" (außergew. LFK)") : QString();
        const auto caseText = [&] {
            // The stored index may lie outside the list when no case governs; the text is then
            // empty and the line still complete.
            const int i = d.GoverningDesignCase;
            return i >= 0 && i < int(m.DesignCaseTexts.size()) ? m.DesignCaseTexts[std::size_t(i)] : QString();
        };
        if (d.StressRefused) {
            w.bold(true);
            w << refusedLine("Ausnutzung Spannung", d.StressRefused);
        } else {
            w << "Ausnutzung Spannung:";
            // Bold begins after the label and covers the figure, the verdict and the case text.
            // The refused branch sets it as well, so one reset after both branches is enough.
            w.bold(d.EtaStress > 1);
            w << " max.eta = " << shownEtaText(d.EtaStress)
              << (d.EtaStress > 1        ? " > 1,00 !!!  --> "
                      : d.EtaStress == 1 ? " = 1,00  --> "
                                         : " < 1,00  --> ")
              << caseText() << accidental;
        }
        w.bold(false);
        w.br();
        // A refusal counts here just when compression calls for a buckling check; without
        // compression the sentence that none is required takes its place.
        if (d.BucklingCheckNeeded && d.BucklingRefused) {
            w.bold(true);
            // The label is written in the initialiser of the condition, so the two remaining
            // branches share it and the refused line, which brings its own, does not.
            w << refusedLine("Ausnutzung Knicken", d.BucklingRefused);
        } else if (w << "Ausnutzung Knicken:"; !d.BucklingCheckNeeded) {
            w << " --> Kein Knicknachweis erforderlich (keine Druckkraft vorhanden)!";
        } else {
            w.bold(d.EtaBuckling > 1);
            w << " max.eta = " << shownEtaText(d.EtaBuckling)
              << (d.EtaBuckling > 1        ? " > 1,00 !!!"
                      : d.EtaBuckling == 1 ? " = 1,00"
                                           : " < 1,00")
              << accidental;
        }
        w.bold(false);
        w.br(2);
    }
    // The lateral buckling values belong to the layout with both directions. Labels and fields
    // cross over: the printed km is Kcrit, and the printed kred is Km.
    if (both) {
        // A fm,k below 0 forms no lambda,rel,m and kcrit.
        if (m.Fmk >= 0) {
            w << "Kippschlankheit ";
            lambda(w);
            w << "rel,m = " << num(d.RelSlendernessM, "0.00");
            w.br();
            w << "Kippbeiwert km = " << num(d.Kcrit, "0.00");
            w.br();
        }
        w << "Interaktionswert kred = " << num(d.Km, "0.00");
        w.br();
    }
    if (!note.isEmpty())
        return;
    w << "kmod = " << num(d.GoverningKmod, "0.00");
    w.br();
    const auto& names = m.analysis.CombinationNames;
    const int g = d.GoverningCombination;
    w << "massg. LFK = "
      << (g >= 0 && g < int(names.size()) ? QString::fromStdString(names[std::size_t(g)]) : QString());
    w.br();
}

// Writes the fire design: fixed premises, charring, the residual section and its checks. It ends
// early when there is no residual section to describe. Later gaps drop just the lines that depend
// on them, so the section values remain visible.
void WriteFireDesignSection(platform::RichTextBox& box, const Model& m)
{
    common::RichTextWriter w(box);
    const DesignResults& d = m.design;
    w.ul(true);
    w.size(10);
    w.bold(true);
    w.br();
    w << "Brandbemessung nach DIN 4102-22: ";
    w.ul(false);
    w.br(2);
    w.bold(false);
    w << "- Brandbemessung erfolgt nach vereinfachtem Verfahren mit ideellen Restquerschnitten";
    w.br();
    w << "- Bemessung erfolgt mit aussergewöhnlichen Einwirkungskombinationen nach DIN 1055-100";
    w.br(2);
    // Values other than 1 and 2 are worded as 90 minutes.
    w << (m.FireDuration == 1   ? "- Branddauer tf = 30 Minuten (F30)"
          : m.FireDuration == 2 ? "- Branddauer tf = 60 Minuten (F60)"
                                : "- Branddauer tf = 90 Minuten (F90)");
    w.br();
    w << (m.FireExposureSides == 1 ? "- dreiseitige Brandbeanspruchung" : "- vierseitige Brandbeanspruchung");
    w.br();
    w << "- Abbrandrate betan = " << num(d.CharringRate, "0.0") << " mm/min";
    w.br();
    w << "- Abbrandtiefe d(tf) = " << num(d.CharringDepth, "0.0") << " mm";
    w.br();
    w << "- Sicherheitszuschlag d0 = 7 mm";
    w.br();
    // The effective depth is stored in cm and multiplied by 10 for the output in mm, so 3.1 reads
    // as 31 mm. CharringDepth above is already in mm and goes out unscaled.
    w << "- Abbrandtiefe, gesamt def = " << num(10 * d.EffectiveCharringDepth, "0.0") << " mm";
    w.br();
    // Without a charring rate or a duration there is no residual section; a
    // missing strength stops only the checks. A load row the calculation
    // cannot take leaves the fire forces and their governing combination
    // without it: neither is shown.
    const QString note = fireCheckNote(d);
    // Separate from the note: the strengths may be complete while a load row still prevents the
    // forces, and the other way round. Force rows need both conditions.
    const bool forcesKnown = !resultsGap(m);
    if (d.CharringRateMissing || d.FireDurationMissing) {
        w.br();
        w.bold(true);
        w << note;
        w.bold(false);
        // No line break is written here; the sections that can follow begin with one of their own.
        return;
    }
    // With nothing left of the section there are no widths, areas or slendernesses to print, so
    // the text stops before them.
    if (d.BurntThrough) {
        w.br();
        w << "Keine Brandbemessung möglich, die Stütze brennt komplett ab!!";
        return;
    }
    valueLine(w, "- by-Brand = ", d.FireWidthY, "0.0", " cm");
    valueLine(w, "- bz-Brand = ", d.FireWidthZ, "0.0", " cm");
    valueLine(w, "- A-Brand = ", d.FireArea, "0.0", " cm²");
    valueLine(w, "- Wy-Brand = ", d.FireWy, "0.0", " cm³");
    valueLine(w, "- Wz-Brand = ", d.FireWz, "0.0", " cm³");
    symbolText(w, "- g");
    w << "M = 1,00 [-]";
    w.br(2);
    w.bold(true);
    w << "Nachweise:";
    w.br();
    w.bold(false);
    const Layout layout = layoutOf(m);
    if (layout == Layout::None)
        return;
    // Buckling lengths are those of the normal design, as fire changes the section and not the
    // system. Radii, slendernesses and factors come from the residual section.
    bucklingTable(w, layout,
                  {d.BucklingLengthY, d.BucklingLengthZ, d.FireRadiusOfGyrationY, d.FireRadiusOfGyrationZ,
                   d.FireSlendernessY, d.FireSlendernessZ, d.FireBucklingKY, d.FireBucklingKZ, d.FireRelSlendernessY,
                   d.FireRelSlendernessZ, d.FireKcY, d.FireKcZ, d.GoverningFireNormalForce, d.GoverningFireMomentY,
                   d.GoverningFireMomentZAtMaxY, d.GoverningFireMomentZ, d.GoverningFireMomentYAtMaxZ},
                  "0.00", m.Fc0k >= 0, note.isEmpty() && forcesKnown);
    // Three outcomes follow: a note without compression in fire still gets a buckling line, a note
    // with compression stands alone, and without a note both utilisations are written.
    if (!note.isEmpty() && !d.FireCompressed) {
        // Without compression in fire the buckling line needs no strength.
        w.bold(true);
        w << note;
        w.bold(false);
        w.br();
        // Even without compression the buckling line needs known forces, so a gap in the results
        // is reported before the check is judged.
        if (!forcesKnown) {
            w.bold(true);
            w << refusedLine("Ausnutzung Knicken", resultsGap(m));
            w.bold(false);
        } else if (w << "Ausnutzung Knicken:"; !d.BucklingCheckNeeded) {
            w << " --> Kein Knicknachweis erforderlich (keine Druckkraft vorhanden)!";
        } else {
            etaPhrase(w, d.EtaFireBuckling);
        }
        w.br();
    } else if (!note.isEmpty()) {
        w.bold(true);
        w << note;
        w.bold(false);
        w.br();
    } else {
        // Bold is switched off inside this branch, since the label and phrase of the other one
        // begin in normal weight and etaPhrase sets its own.
        if (d.FireStressRefused) {
            w.bold(true);
            w << refusedLine("Ausnutzung Spannung", d.FireStressRefused);
            w.bold(false);
        } else {
            w << "Ausnutzung Spannung:";
            etaPhrase(w, d.EtaFireStress);
        }
        w.br();
        if (d.FireBucklingRefused) {
            w.bold(true);
            w << refusedLine("Ausnutzung Knicken", d.FireBucklingRefused);
        } else if (w << "Ausnutzung Knicken:"; !d.BucklingCheckNeeded)
            w << " --> Kein Knicknachweis erforderlich (keine Druckkraft vorhanden)!";
        else
            etaPhrase(w, d.EtaFireBuckling);
        w.bold(false);
        w.br();
    }
    // Follows the rule of the normal design: these values appear with both directions, and the
    // first two just when fm,k is not negative.
    if (layout == Layout::Both) {
        w.br();
        if (m.Fmk >= 0) {
            w << "Kippschlankheit ";
            lambda(w);
            w << "rel,m = " << num(d.FireRelSlendernessM, "0.00");
            w.br();
            w << "Kippbeiwert km = " << num(d.FireKcrit, "0.00");
            w.br();
        }
        w << "Interaktionswert kred = " << num(d.FireKm, "0.00");
        w.br();
    }
    w << "k,fi = " << num(d.Kfi, "0.00") << " [-]";
    w.br();
    // The factor k,fi above does not depend on the loads and is shown in any case; the governing
    // combination does, and is left out with a note or with unknown forces.
    if (!note.isEmpty() || !forcesKnown)
        return;
    const auto& texts = m.results.FireCombinationTexts;
    // This index belongs to the fire combination texts kept with the results, not to the names
    // used for the normal design.
    const int g = d.GoverningFireCombination;
    w << "massg. LFK = "
      << (g >= 0 && g < int(texts.size()) ? QString::fromStdString(texts[std::size_t(g)]) : QString());
    w.br();
}

// Writes the check of pressure across the grain on the sill: strength, overhangs with an optional
// picture, bearing area and force, then the utilisation or a note that the check is not possible.
void WriteSillPressureSection(platform::RichTextBox& box, const Model& m, const QString& sillMaterialName,
                              const std::function<QImage(int)>& sillPicture)
{
    common::RichTextWriter w(box);
    const DesignResults& d = m.design;
    w.ul(true);
    w.size(10);
    w.bold(true);
    w.br();
    w << "Nachweis Querpressung: ";
    w.ul(false);
    w.br();
    w.bold(false);
    w << "fc,90,k = " << num(m.SillFc90k, "0.00") << " N/mm² (für " << sillMaterialName << ")";
    w.br();
    w << "kc,90 = " << num(m.Kc90, "0.00") << " [-]";
    w.br();
    if (m.SillOverhangDirection == 1 || m.SillOverhangDirection == 2) {
        // The picture goes straight in; the clipboard stays the user's.
        box.setLocked(false);
        // Directions 1 and 2 become picture numbers 0 and 1. A missing callback or an empty image
        // leaves the text to stand without a picture.
        const QImage picture = sillPicture ? sillPicture(m.SillOverhangDirection - 1) : QImage();
        if (!picture.isNull())
            box.insertPicture(picture);
        w.bold(false);
        w.br();
        w << (m.SillOverhangDirection == 1 ? "Überstände werden in y-Richtung angesetzt."
                                           : "Überstände werden in z-Richtung angesetzt.");
        w.br();
        w << (overhang1Applied(m) ? "ü1 = 30 mm" : "ü1 = 0 mm");
        w.br();
        w << (m.IncludeOverhang2 ? "ü2 = 30 mm" : "ü2 = 0 mm");
        w.br();
    } else {
        w << "Überstände werden nicht angesetzt.";
        w.br();
    }
    w.br();
    w << "Fläche A,ef = " << num(d.SillBearingArea, "0.000") << " cm²";
    w.br();
    w << "Nd = " << num(d.SillNormalForce, "0.000") << " kN";
    w.br();
    // As the printout: no design strength formed, the note in place of it.
    if (!sillStrengthFormed(d) && !m.SillPressureChecked) {
        w << "Nachweis Querpressung nicht möglich!";
        w.br(3);
        return;
    }
    if (sillStrengthFormed(d)) {
        w << "fc,90,d = " << num(d.Fc90d, "0.000") << " N/mm²";
        w.br();
    }
    // As the printout: a check not made says so, and the accidental note
    // follows the combination that governs the sill.
    if (!m.SillPressureChecked) {
        w << "Nachweis Querpressung nicht möglich!";
        w.br(3);
        return;
    }
    const double e = m.EtaSillPressure;
    // Built once because all three verdicts end with the stress and the accidental note.
    const QString sigma = QStringLiteral("(vorh.Sigma,c,d = ") + num(d.SillStress, "0.000") + QStringLiteral(" N/mm²)");
    const QString accidental = d.SillAccidental ? QStringLiteral(" -> außergew. LFK") : QString();
    if (e > 1) {
        w.bold(true);
        w << "Ausnutzung eta = " << shownEtaText(e) << " > 1,00 !!!  " << sigma << accidental;
        w.bold(false);
    } else if (e == 1) {
        w << "Ausnutzung eta = " << shownEtaText(e) << " = 1,00   " << sigma << accidental;
    } else {
        w << "Ausnutzung eta = " << shownEtaText(e) << " < 1,00   " << sigma << accidental;
    }
    w.br(3);
}

namespace {

// The figure is cut as in the main window and the printout; the verdict
// follows the unrounded value.
void deflectionVerdict(common::RichTextWriter& w, double eta)
{
    // A value of 1.0004 therefore fails and is set in bold, even where the cut figure looks like
    // the limit.
    if (eta > 1) {
        w.bold(true);
        w << "max.Ausnutzung = " << shownEtaText(eta) << " > 1,00 !!!";
        w.bold(false);
    } else if (eta == 1) {
        w << "max.Ausnutzung = " << shownEtaText(eta) << " = 1,00";
    } else {
        w << "max.Ausnutzung = " << shownEtaText(eta) << " < 1,00";
    }
}

// Writes the whole text in ten numbered parts. The calls to the table and section functions must
// stay between the parts they belong to, because they write to the box directly.
void buildResultView(platform::RichTextBox& box, const Model& m, const ReportProject& project)
{
    common::RichTextWriter w(box);
    box.setLocked(true);
    // 1. Opening.
    w.color(platform::RGB(0, 0, 128));
    w.br();
    w.bold(true);
    w.ul(false);
    w.size(14);
    w.br(2);
    w << "Eingabedaten und Ergebnisse :";
    w.br();
    w.color(platform::RGB(0, 0, 0));
    w.size(10);
    w << "Postura nach DIN 1052 (2008)";
    w.br(2);
    // 2. Project block.
    w << "Projekt :";
    w.tab();
    w << project.name;
    w.br();
    w << "Position :";
    w.tab();
    w << project.position;
    w.tab();
    w << project.positionText;
    w.br();
    w << "Datum :";
    w.tab();
    w << project.date;
    w.br(4);
    // 3. System values.
    w << "Systemwerte :";
    w.br();
    w << "-------------";
    w.br();
    w.bold(false);
    for (int i = 1; i <= 3; ++i) {
        const QString line = arrayText(m.remarks.PreliminaryRemarkLines, i);
        if (!line.isEmpty()) {
            w << line;
            w.br();
        }
    }
    w.br();
    w << "--> Stützenhöhe H = " << num(m.ColumnHeight, "0.000") << " m";
    w.br();
    w << systemLine(m.SystemKind) << num(m.BucklingFactorY, "0.00") << "  /  beta,z = "
      << num(m.BucklingFactorZ, "0.00");
    w.br();
    w << restraintLine(m.HeadRestraint, m.HeldAtHeadOnly);
    w.br(2);
    // 4. Loads.
    w.bold(true);
    w << "Belastungen:";
    w.br();
    w << "------------";
    w.br();
    w.bold(false);
    if (m.IncludeSelfWeight)
        w << "Eigengewicht Stütze wird mit " << num(m.SelfWeightDensity, "0.00") << " kN/m³ berücksichtigt";
    else
        w << "Eigengewicht Stütze wird nicht automatisch berücksichtigt";
    w.br();
    w << (m.SiteAltitude > 1000 ? "Schneelasten für Höhe über NN > 1000m" : "Schneelasten für Höhe über NN <= 1000m");
    w.br();
    w << durationPrefix(m.LoadDurationClass) << categoryName(m.ImposedLoadCategory);
    w.br(2);
    WriteNodeLoadTable(box, m);
    WriteBarLoadTable(box, m);
    // 5. Support reactions, for the systems the input offers.
    if (m.SystemKind == 1 || m.SystemKind == 2 || m.SystemKind == 4) {
        WriteSupportReactionTable(box, m);
        WriteCombinationReactionTable(box, m);
    }
    // 6. Section and material.
    w.ul(true);
    w.size(10);
    w.bold(true);
    w.br();
    w << "Bemessung nach DIN 1052 (2008): ";
    w.ul(false);
    w.br(2);
    w << "gew.:  by / bz  =  " << num(m.SectionWidthY, "0.0") << " / " << num(m.SectionWidthZ, "0.0") << " cm";
    w.bold(false);
    w.br(2);
    w << "A = " << num(m.SectionArea, "0.0") << " cm²";
    w.br();
    w << "Wy = " << num(m.SectionWy, "0.0") << " cm³";
    w.br();
    w << "Wz = " << num(m.SectionWz, "0.0") << " cm³";
    w.br();
    w << "Iy = " << num(m.SectionIy, "0.0") << " cm4";
    w.br();
    w << "Iz = " << num(m.SectionIz, "0.0") << " cm4";
    w.br(2);
    w.size(10);
    w.bold(true);
    // A material entered by the user has no entry to look up by index; its name comes with the
    // project data.
    if (m.MaterialIndex == kOtherMaterial)
        w << "Material = " << project.userMaterialName;
    else
        w << materialName(m.MaterialIndex);
    w.br();
    w.bold(false);
    valueLine(w, "E0,mean = ", m.E0Mean, "0.000", " N/mm²");
    valueLine(w, "G,mean = ", m.GMean, "0.000", " N/mm²");
    valueLine(w, "fm,k = ", m.Fmk, "0.00", " N/mm²");
    valueLine(w, "fc,0,k = ", m.Fc0k, "0.00", " N/mm²");
    valueLine(w, "ft,0,k = ", m.Ft0k, "0.00", " N/mm²");
    symbolText(w, "g");
    w << "M = " << num(m.GammaM, "0.000") << " [-] (bzw. 1,00 in der außergew. LFK)";
    w.br(2);
    // 7. Design parameters.
    w.bold(true);
    w << "Bemessungsparameter:";
    w.br();
    w.bold(false);
    w << "--> Nutzungsklasse NKL = " << num(m.ServiceClass, "0");
    w.br();
    w << limitLine("--> zul.wQ,inst = ", m.DeflectionLimitQInst, " (seltene Bemessungssituation)");
    w.br();
    w << limitLine("--> zul.(wfin - wG,inst) = ", m.DeflectionLimitFinMinusGInst, " (seltene Bemessungssituation)");
    w.br();
    w << limitLine("--> zul.wfin = ", m.DeflectionLimitFin, " (quasi-ständige Bemessungssituation)");
    w.br();
    if (m.DoubleCantileverLimits) {
        w << "--> Werte für zul.Durchbiegungen w werden bei Kragstützen verdoppelt!";
        w.br();
    }
    if (m.WetTimberKdef) {
        w << "--> Faktor kdef wird um 1,00 erhöht (feuchtes Holz das nachträglich austrocknet)";
        w.br();
    }
    if (m.AccidentalSnow) {
        w.bold(true);
        w << "--> Schneelasten zusätzlich 2,3-fach in der außergew. Situation (nach DIN 1055-100 mit Psi,2-Werten)!";
        w.bold(false);
        w.br();
    }
    // The sentence on creep appears for service class 2 alone, and the stored result picks between
    // its two forms.
    if (m.ServiceClass == 2) {
        w << (m.design.CreepReducedStiffness
                  ? "--> Der Einfluss des Kriechens bei NKL 2 wird durch Faktor 1/(1+kdef) berücksichtigt (Anteil Gd > "
                    "70%)!"
                  : "--> Der Einfluss des Kriechens bei NKL 2 ist nicht zu berücksichtigen (Anteil Gd < 70%)!");
        w.br();
    }
    // 8. Checks.
    w.size(10);
    w.bold(true);
    w.br();
    w << "Nachweise DIN 1052 (2008):";
    w.br();
    w.bold(false);
    // Both fire design and sill pressure follow the normal design and depend on their own switches
    // in the model.
    BuildResultViewBuckling(box, m);
    if (m.FireDesign)
        WriteFireDesignSection(box, m);
    if (m.SillPressureCheck)
        WriteSillPressureSection(box, m, project.sillMaterialName, project.sillPicture);
    // 9. Deflections.
    w.size(10);
    w.bold(true);
    w.br();
    w.ul(true);
    w << "Verformungen:";
    w.br();
    w.ul(false);
    w.bold(false);
    // Null when the deflections were formed, otherwise the reason. It is tested first, since a
    // verdict or a remark on limits means nothing without deflections, and it is used again for
    // the line of maxima below.
    const char* gap = deflectionGap(m);
    if (gap) {
        w.bold(true);
        w << deflectionRefusedLine(gap);
        w.bold(false);
    } else if (!anyDeflectionCriterionChecked(m)) {
        w.bold(true);
        w << kDeflectionWithoutLimit;
        w.bold(false);
    } else {
        deflectionVerdict(w, m.results.EtaDeflection);
        // A verdict may rest on some of the criteria; this note then names what it leaves out, on
        // a line of its own.
        const QString note = uncheckedDeflectionNote(m);
        if (!note.isEmpty()) {
            w.br();
            w.bold(true);
            w << note;
            w.bold(false);
        }
    }
    w.br(2);
    // Both branches end with "kdef = ", so the value is written once after them and stays visible
    // when the deflections are missing.
    if (gap)
        w << deflectionsNotFormedLine(gap) << "   /   kdef = ";
    else
        w << "|max.wy| = " << num(m.results.MaxDeflectionY, "0.00") << " cm   /   |max.wz| = "
          << num(m.results.MaxDeflectionZ, "0.00") << " cm   /   kdef = ";
    w << num(m.results.Kdef, "0.000");
    w.br(2);
    // 10. Remarks and end.
    for (int i = 1; i <= m.remarks.RemarkLineCount; ++i) {
        w << arrayText(m.remarks.RemarkLines, i);
        w.br();
    }
    w.br(6);
    // Writing leaves the position at the end of the text; going back to 0 puts it at the
    // beginning.
    box.setSelStart(0);
}

// The screen sets 10-pt text in a 13-px face, 7,8 px a character, where the
// saved text has 120 twips (8 px): a text that fills a 720-twip stop would
// end short of it and its tab stop one stop early. Fully hinted, the
// character is 8 px.
void hintTenPointText(platform::RichTextBox& box)
{
    // Holds the hinting preference and nothing else. Merging it therefore leaves size, weight,
    // colour and font family of each fragment as written.
    QTextCharFormat hinted;
    hinted.setFontHintingPreference(QFont::PreferFullHinting);
    for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            // The title in 14 pt and the symbols in 12 pt keep their hinting; they are not part of
            // the tabbed 10 pt text.
            if (f.charFormat().fontPointSize() != 10)
                continue;
            QTextCursor c(box.document());
            // The first call sets the anchor, the second extends the selection: a fragment at
            // position 40 with length 5 is selected from 40 to 45.
            c.setPosition(f.position());
            c.setPosition(f.position() + f.length(), QTextCursor::KeepAnchor);
            c.mergeCharFormat(hinted);
        }
}

} // namespace

void BuildResultView(platform::RichTextBox& box, const Model& m, const ReportProject& project)
{
    // The hinting must come second, as it reaches just the fragments already in the document. Text
    // added after it would keep the narrower characters.
    buildResultView(box, m, project);
    hintTenPointText(box);
}

// Returns the views to insert, in order, and the view to draw last. With both directions free that
// is views 1 and 2, then view 1 again.
PastedViews pastedViews(int headRestraint, bool heldAtHeadOnly)
{
    // Held against buckling in one direction: only the other view matters.
    if (headRestraint == 2 && !heldAtHeadOnly)
        return {{2}, 2};
    if (headRestraint == 3 && !heldAtHeadOnly)
        return {{1}, 1};
    return {{1, 2}, 1};
}

namespace {

// The window's own two pictures of the sill, unless a caller brings others.
ReportProject withSillPictures(ReportProject p)
{
    if (!p.sillPicture)
        p.sillPicture = sillOverhangPicture;
    return p;
}

} // namespace

// The callback keeps a reference to the model, which must live as long as the window and shows its
// current values at each build. The project data is moved into the callback and belongs to it.
Form23::Form23(const Model& m, ReportProject project, std::function<QImage(int)> drawView)
    : common::ResultViewWindow(
          [&m, project = withSillPictures(std::move(project))](platform::RichTextBox& box) {
              timbercolumn::BuildResultView(box, m, project);
          },
          {}, 14790, 11145)
    , m_(m)
    , drawView_(std::move(drawView))
{
    // The box has its own size; the buttons keep their row at the foot.
    placeControls({120, 120, 14535, 10455, 10665, {12135, 13095, 13695, 14295}});
    useCourierBase();
    saveOverAnExistingFileOnly();
}

void Form23::ComEnde_Click()
{
    // The text goes with the window; the next opening writes it afresh.
    Rbox1->setText(QString());
    common::ResultViewWindow::ComEnde_Click();
}

void Form23::Command1_Click()
{
    // The box is unlocked before the callback is tested, so it becomes editable even where no
    // picture can be drawn.
    Rbox1->setLocked(false);
    if (!drawView_)
        return;
    const PastedViews p = pastedViews(m_.HeadRestraint, m_.HeldAtHeadOnly);
    for (int v : p.views) {
        const QImage picture = drawView_(v);
        if (!picture.isNull())
            Rbox1->insertPicture(picture);
    }
    // The returned image is dropped on purpose: the call is made for its effect on the drawing,
    // which ends on the chosen view and not on the last one inserted.
    drawView_(p.left);
}

} // namespace timbercolumn
