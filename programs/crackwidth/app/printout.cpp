#include "programs/crackwidth/app/printout.h"

#include "programs/crackwidth/app/report_texts.h"

#include "platform/core/number_format.h"
#include "platform/ui/canvas.h"

namespace crackwidth {

using platform::LineKind;
using platform::PagedCanvas;

namespace {

constexpr platform::ColorValue kBlack = 0x000000;
constexpr platform::ColorValue kGrey = 0x808080;

void font(PagedCanvas& c, const QString& name, double size, bool bold, bool italic = false, bool underline = false)
{
    c.setFontName(name);
    c.setFontSize(size);
    c.setFontBold(bold);
    c.setFontItalic(italic);
    c.setFontUnderline(underline);
}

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

bool cellOn(const common::Cell& c)
{
    return !c.isEmpty() && c.num() != 0;
}

} // namespace

void PrintPageFrame(PagedCanvas& c, const common::SuiteSettings& s, const QImage& logo)
{
    const common::PageHeaderSettings& h = s.header;
    c.setScaleMode(platform::vbMillimeters);
    font(c, QStringLiteral("Arial"), 10, true);
    c.setForeColor(kBlack);
    c.setDrawWidth(4);

    const int t = h.HeaderTemplateIndex;
    const bool outer = t >= 0 && t <= 4;
    const bool shadow = t == 0 || t == 1 || t == 3;
    const bool inner = t == 3 || t == 4;
    if (outer)
        c.Line(20, 5, 195, 23, kBlack, LineKind::Box);
    if (shadow) {
        c.Line(22, 23.3, 197, 25, kGrey, LineKind::FilledBox);
        c.Line(195.3, 8, 197, 23.3, kGrey, LineKind::FilledBox);
    }
    if (inner)
        c.Line(22, 7.5, 194, 20.5, kBlack, LineKind::Box);

    double column = 24;
    if (cellOn(h.PrintLogo)) {
        if (!logo.isNull())
            c.PaintPicture(logo, 23, 6, 15, 15);
        column = 40;
    }
    c.setFontUnderline(false);
    if (h.PrintProgramName && t != 5) {
        font(c, QStringLiteral("Arial"), 10, true);
        text(c, column, 6, QStringLiteral("Crackel 3.3"));
    }
    if (t == 0) {
        font(c, QStringLiteral("Arial"), 10, false);
        text(c, column, 12, common::predefinedHeaderLine1());
        text(c, column, 17, common::predefinedHeaderLine2());
    } else {
        const bool withProgram = h.PrintProgramName;
        font(c, h.HeaderLine1FontName.str().isEmpty() ? QStringLiteral("Arial") : h.HeaderLine1FontName.str(), 10,
             cellOn(h.HeaderLine1Bold), cellOn(h.HeaderLine1Italic), cellOn(h.HeaderLine1Underline));
        text(c, column, withProgram ? 12 : 6, h.HeaderLine1.str());
        font(c, h.HeaderLine2FontName.isEmpty() ? QStringLiteral("Arial") : h.HeaderLine2FontName, 10,
             cellOn(h.HeaderLine2Bold), cellOn(h.HeaderLine2Italic), h.HeaderLine2Underline);
        text(c, column, withProgram ? 17 : 11, h.HeaderLine2.str());
    }
    if (s.print.PrintPageNumbers == -1) {
        font(c, QStringLiteral("Arial"), 10, false);
        text(c, 170, 6, common::pageMark(s, c.Page()));
    }
}

void PrintPageFooter(PagedCanvas& c, const common::SuiteSettings& s, common::SettingsFiles& files)
{
    if (cellOn(s.header.PrintFooter)) {
        c.setDrawWidth(5);
        c.Line(20, 274, 195, 280, kBlack, LineKind::Box);
        font(c, QStringLiteral("Arial"), 8, true);
        text(c, 25, 275, QStringLiteral("Projekt :  ") + s.project.ProjectName.str());
        text(c, 155, 275, QStringLiteral("Position :  ") + s.project.PositionNumber.str());
        c.setFontBold(false);
        c.setDrawWidth(1);
    }
    if (s.print.PrintPageNumbers == -1 && s.header.PageSubNumberStart == 0)
        files.updatePageCounter(s, c.Page());
}

void printResultPage(PagedCanvas& c, const CrackState& st, const QImage& logo, common::SettingsFiles& files)
{
    const CrackInputs& in = st.inputs;
    const CrackResults& r = st.results;
    const common::ProjectData& p = st.suite.project;
    PrintPageFrame(c, st.suite, logo);

    font(c, QStringLiteral("Arial"), 12, false);
    c.setForeColor(kBlack);
    c.setDrawWidth(1);
    c.setFillStyle(platform::vbFSTransparent);

    text(c, 20, 28, QStringLiteral("Position: ") + p.PositionNumber.str() + QStringLiteral("  ") + p.PositionText);
    c.setFontUnderline(true);
    text(c, 20, 36, QStringLiteral("Systemwerte : "));
    c.setFontUnderline(false);
    if (!st.sketch.isNull())
        c.PaintPicture(st.sketch, 130, 40, 60, 55);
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

    const bool perMetre = in.SectionWidth >= 100;
    double y;
    if (!r.Valid) {
        text(c, 20, 137, QStringLiteral("Keine Berechnung möglich: Eingabewerte prüfen!"));
        y = 190;
    } else if (in.RestraintKind == 1 || in.RestraintKind == 2) {
        const bool thick = in.SectionHeight > 50 && in.ThickMemberDbv;
        text(c, 20, 137, QStringLiteral("fct,eff = ") + fmt(r.EffectiveTensileStrength, "0.00") + QStringLiteral(" N/mm²"));
        text(c, 100, 137, QStringLiteral("Ac,t = ") + fmt(r.TensionZoneArea, "0.000") + QStringLiteral(" m²"));
        text(c, 20, 144, QStringLiteral("kc = ") + fmt(r.KcFactor, "0.00"));
        text(c, 100, 144, QStringLiteral("Ac,eff = ") + fmt(r.EffectiveTensionArea, "0.000") + QStringLiteral(" m²"));
        text(c, 20, 151, QStringLiteral("k = ") + fmt(r.KFactor, "0.00"));
        if (thick)
            text(c, 100, 151, QStringLiteral("h,eff/d1 = ") + fmt(r.EffectiveHeightRatio, "0.000"));
        text(c, 20, 158, QStringLiteral("SigmaS = ") + fmt(r.SteelStress, "0.00") + QStringLiteral(" N/mm²"));
        y = 165;
        text(c, 20, y, methodNote(in));
        y += 10;
        c.setFontBold(true);
        text(c, 20, y, centricReinforcementText(in, r));
        if (perMetre)
            text(c, 152, y, QStringLiteral("(= Ø") + fmt(in.BarDiameter, "0.0") + QStringLiteral("/")
                                + fmt(r.BarSpacing, "0.0") + QStringLiteral(" cm)"));
        else
            text(c, 152, y, QStringLiteral("Ø") + fmt(in.BarDiameter, "0"));
        c.setFontBold(false);
        y += 15;
    } else {
        text(c, 20, 137, QStringLiteral("fct,eff = ") + fmt(r.EffectiveTensileStrength, "0.00") + QStringLiteral(" N/mm²"));
        text(c, 20, 144, QStringLiteral("Fs = ") + fmt(r.SteelTensileForce, "0.00") + QStringLiteral(" kN"));
        text(c, 20, 151, QStringLiteral("Fcr = ") + fmt(r.CrackingForce, "0.00") + QStringLiteral(" kN"));
        text(c, 20, 158, QStringLiteral("Ac,eff = ") + fmt(r.EffectiveTensionArea, "0.0000") + QStringLiteral(" m²"));
        c.setFontBold(true);
        text(c, 20, 172, bendingReinforcementText(in, r));
        text(c, 160, 172, QStringLiteral("Ø") + fmt(in.BarDiameter, "0"));
        c.setFontBold(false);
        y = 188;
    }

    int filled = 0;
    for (const QString& l : st.RemarkLines)
        filled += l.isEmpty() ? 0 : 1;
    if (filled > 0) {
        font(c, QStringLiteral("Arial"), 12, false, false, true);
        text(c, 30, y, QStringLiteral("Bemerkungen : "));
        font(c, QStringLiteral("Arial"), 10, false);
        for (int i = 0; i < 3; ++i)
            text(c, 30, y + 10 + 6 * i, st.RemarkLines[i]);
    }

    PrintPageFooter(c, st.suite, files);
    c.EndDoc();
}

} // namespace crackwidth
