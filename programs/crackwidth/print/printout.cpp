/*
 * Lays out a calculated position on one page and ends it as a document. printResultPage draws the
 * frame first, because that leaves the canvas in millimetres, then the inputs at fixed heights,
 * then one of three result blocks, chosen by validity and restraint kind. Each block leaves in y
 * the height at which the remarks may start; the footer and the end of the document follow.
 * Nothing is calculated here: the results in the state must already belong to its inputs. Frame
 * and footer share one style object.
 */
#include "programs/crackwidth/print/printout.h"

#include "programs/crackwidth/print/report_texts.h"

#include "common/ui/page_frame.h"
#include "platform/core/number_format.h"
#include "platform/ui/canvas.h"

namespace crackwidth {

using platform::LineKind;
using platform::PagedCanvas;

namespace {

constexpr platform::ColorValue kBlack = 0x000000;

// Sets all five font attributes on each call, so bold or underline from an earlier line cannot
// carry over.
void font(PagedCanvas& c, const QString& name, double size, bool bold, bool italic = false, bool underline = false)
{
    c.setFontName(name);
    c.setFontSize(size);
    c.setFontBold(bold);
    c.setFontItalic(italic);
    c.setFontUnderline(underline);
}

// Print writes at the current position, so both coordinates are set first; they are millimetres
// once the frame is drawn.
void text(PagedCanvas& c, double x, double y, const QString& t)
{
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.Print(t);
}

QString fmt(double v, const char* pattern)
{
    return platform::formatNumber(v, pattern);
}

} // namespace

const common::PageFrameStyle& pageFrameStyle()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and header and footer work with the same settings.
    static const common::PageFrameStyle style = [] {
        common::PageFrameStyle s;
        s.programLine = QStringLiteral("Crackel 3.3");
        s.onlyListedTemplates = true;
        s.counterByValue = true;
        return s;
    }();
    return style;
}

void PrintPageFrame(PagedCanvas& c, const common::SuiteSettings& s, const QImage& logo)
{
    common::PrintPageFrame(c, s, logo, pageFrameStyle());
}

void PrintPageFooter(PagedCanvas& c, const common::SuiteSettings& s, common::SettingsFiles& files)
{
    common::PrintPageFooter(c, s, files, pageFrameStyle());
}

void printResultPage(PagedCanvas& c, const CrackState& st, const QImage& logo, common::SettingsFiles& files)
{
    const CrackInputs& in = st.inputs;
    const CrackResults& r = st.results;
    const common::ProjectData& p = st.suite.project;
    PrintPageFrame(c, st.suite, logo);

    // Font, colour, line width and fill are all set again here, so the body does not depend on
    // what the frame left behind.
    font(c, QStringLiteral("Arial"), 12, false);
    c.setForeColor(kBlack);
    c.setDrawWidth(1);
    c.setFillStyle(platform::vbFSTransparent);

    text(c, 20, 28, QStringLiteral("Position: ") + p.PositionNumber.str() + QStringLiteral("  ") + p.PositionText);
    c.setFontUnderline(true);
    text(c, 20, 36, QStringLiteral("Systemwerte : "));
    c.setFontUnderline(false);
    // The sketch stands to the right of the input lines, 60 mm wide and 55 mm high; without one
    // the area stays blank.
    if (!st.sketch.isNull())
        c.PaintPicture(st.sketch, 130, 40, 60, 55);
    // Without a concrete class the line is left out; the lines below keep their places because
    // their heights are fixed.
    const QString concrete = st.ConcreteClassName();
    if (!concrete.isEmpty())
        text(c, 20, 45, QStringLiteral("Beton: ") + concrete);
    text(c, 20, 52, QStringLiteral("Betonstahl: Bst 500 (A, B)"));
    text(c, 20, 62, QStringLiteral("Höhe h = ") + fmt(in.SectionHeight, "0.0") + QStringLiteral(" cm"));
    text(c, 20, 69, QStringLiteral("Breite b = ") + fmt(in.SectionWidth, "0.0") + QStringLiteral(" cm"));
    text(c, 20, 76, QStringLiteral("d1 = ") + fmt(in.AxisDistance, "0.0") + QStringLiteral(" cm (Achsabstand Bewehrung)"));
    text(c, 20, 89, crackWidthText(in.CrackWidthClass));
    text(c, 20, 96, restraintText(in.RestraintKind));
    text(c, 20, 103, ageOrLoadText(in));
    text(c, 20, 110, diameterText(in.BarDiameter));
    c.setFontUnderline(true);
    text(c, 20, 127, QStringLiteral("Nachweis:"));
    c.setFontUnderline(false);

    // Must stay the same limit as perMetre in report_texts.cpp, or the unit of the area and the
    // spacing beside it would no longer match: 100 cm counts as per metre, 99.9 cm does not.
    const bool perMetre = in.SectionWidth >= 100;
    double y;
    if (!r.Valid) {
        text(c, 20, 137, QStringLiteral("Keine Berechnung möglich: Eingabewerte prüfen!"));
        y = 190;
    } else if (in.RestraintKind == 1 || in.RestraintKind == 2) {
        // Exactly 50 cm is not yet thick, as in methodNote; the ratio h,eff/d1 is printed for the
        // thick-member rule only.
        const bool thick = in.SectionHeight > 50 && in.ThickMemberDbv;
        text(c, 20, 137, QStringLiteral("fct,eff = ") + fmt(r.EffectiveTensileStrength, "0.00") + QStringLiteral(" N/mm²"));
        // A value that needs a missing crack width or size is not printed.
        if (!r.TensionZoneMissing)
            text(c, 100, 137, QStringLiteral("Ac,t = ") + fmt(r.TensionZoneArea, "0.000") + QStringLiteral(" m²"));
        if (!r.KcMissing)
            text(c, 20, 144, QStringLiteral("kc = ") + fmt(r.KcFactor, "0.00"));
        if (!r.EffectiveAreaMissing)
            text(c, 100, 144, QStringLiteral("Ac,eff = ") + fmt(r.EffectiveTensionArea, "0.000") + QStringLiteral(" m²"));
        text(c, 20, 151, QStringLiteral("k = ") + fmt(r.KFactor, "0.00"));
        if (thick && !r.HeightRatioMissing)
            text(c, 100, 151, QStringLiteral("h,eff/d1 = ") + fmt(r.EffectiveHeightRatio, "0.000"));
        const bool steel = !r.steelMissing();
        if (steel)
            text(c, 20, 158, QStringLiteral("SigmaS = ") + fmt(r.SteelStress, "0.00") + QStringLiteral(" N/mm²"));
        y = 165;
        text(c, 20, y, methodNote(in));
        y += 10;
        c.setFontBold(true);
        // Without the reinforcement its line says why, and per metre no
        // spacing stands beside it.
        text(c, 20, y, steel ? centricReinforcementText(in, r) : MissingCheckNote(in, r));
        // Per metre the spacing follows the area, such as "(= Ø12,0/14,3 cm)"; for a narrower
        // section only the diameter is given, such as "Ø12".
        if (perMetre) {
            if (steel)
                text(c, 152, y, QStringLiteral("(= Ø") + fmt(in.BarDiameter, "0.0") + QStringLiteral("/")
                                    + fmt(r.BarSpacing, "0.0") + QStringLiteral(" cm)"));
        } else {
            text(c, 152, y, QStringLiteral("Ø") + fmt(in.BarDiameter, "0"));
        }
        c.setFontBold(false);
        // y is now 165 + 10 + 15 = 190, the same start for the remarks as after an invalid result.
        y += 15;
    } else {
        text(c, 20, 137, QStringLiteral("fct,eff = ") + fmt(r.EffectiveTensileStrength, "0.00") + QStringLiteral(" N/mm²"));
        if (!r.SteelForceMissing)
            text(c, 20, 144, QStringLiteral("Fs = ") + fmt(r.SteelTensileForce, "0.00") + QStringLiteral(" kN"));
        // Fcr is found from Ac,eff, so both lines depend on the one flag.
        if (!r.EffectiveAreaMissing) {
            text(c, 20, 151, QStringLiteral("Fcr = ") + fmt(r.CrackingForce, "0.00") + QStringLiteral(" kN"));
            text(c, 20, 158, QStringLiteral("Ac,eff = ") + fmt(r.EffectiveTensionArea, "0.0000") + QStringLiteral(" m²"));
        }
        c.setFontBold(true);
        // Compression is asked first: such a section needs no steel, so its line with 0,00 cm² is
        // right even when a size or the crack width is missing.
        text(c, 20, 172, r.SectionCompressed || !r.steelMissing() ? bendingReinforcementText(in, r)
                                                                   : MissingCheckNote(in, r));
        text(c, 160, 172, QStringLiteral("Ø") + fmt(in.BarDiameter, "0"));
        c.setFontBold(false);
        y = 188;
    }

    // The heading is printed only if at least one remark line has text.
    int filled = 0;
    for (const QString& l : st.RemarkLines)
        filled += l.isEmpty() ? 0 : 1;
    if (filled > 0) {
        font(c, QStringLiteral("Arial"), 12, false, false, true);
        text(c, 30, y, QStringLiteral("Bemerkungen : "));
        font(c, QStringLiteral("Arial"), 10, false);
        // Each line keeps its own slot, so an empty one leaves a gap: with y = 190 the lines stand
        // at 200, 206 and 212.
        for (int i = 0; i < 3; ++i)
            text(c, 30, y + 10 + 6 * i, st.RemarkLines[i]);
    }

    // The footer belongs to this page, so it has to be drawn before EndDoc closes the document.
    PrintPageFooter(c, st.suite, files);
    c.EndDoc();
}

} // namespace crackwidth
