/*
 * Prints chapter 2 of the wall report, the loads, as text on the left with a loading picture
 * beside it. The loading kind decides both the picture and which load lines appear. The height at
 * the start of the chapter is kept, and the chapter ends at a fixed distance from it.
 */
#include "programs/timberwall/print/report.h"

#include "programs/timberwall/graphics/pictures.h"

#include "platform/ui/canvas.h"

namespace timberwall {

namespace {

void line(WallReport& r, double stepMm, const QString& text)
{
    r.PrintLineY += stepMm;
    step([&] { r.at(20, r.PrintLineY, text); });
}

void heading(WallReport& r, double stepMm, const QString& text)
{
    r.PrintLineY += stepMm;
    r.sectionHeading(text);
}

QString kN(double v, const char* unit)
{
    return F(v, "0.000") + QString::fromUtf8(unit);
}

} // namespace

void PrintLoads(WallReport& r)
{
    const Model& m = r.m;
    r.c.setFontSize(10);
    r.SectionStartY = r.PrintLineY;
    r.chapterHeading(QStringLiteral("2. Belastung"));
    static const char* const kled[] = {"ständig", "lang", "mittel", "kurz"};
    const int k = m.LoadDurationClass;
    // Codes 1 to 4 read entries 0 to 3 of the list; any other code prints "sehr kurz", so the
    // array is never read outside its bounds.
    line(r, 6, QStringLiteral("KLED für veränderliche Lasten = ") +
                   QString::fromUtf8(k >= 1 && k <= 4 ? kled[k - 1] : "sehr kurz"));
    // Anything but 1 or 2 counts as 3. Kind 1 leaves out the vertical loads apart from the
    // self-weight, kind 2 the horizontal load, and kind 3 prints both.
    const int kind = m.PanelLoadingKind == 1 || m.PanelLoadingKind == 2 ? m.PanelLoadingKind : 3;
    step([&] {
        r.c.PaintPicture(loadPicture(kind, m.WindAcrossPresent, QSize(440, 700)), 140, r.PrintLineY - 8, 44, 70);
    });
    heading(r, 5, QStringLiteral("2.1 Horizontale Lasten"));
    if (kind == 2)
        line(r, 4, QStringLiteral("Keine Horizontallasten vorhanden!"));
    else
        line(r, 4, QStringLiteral("Fv,k = ") + kN(m.RackingLoad, " kN"));
    heading(r, 5, QStringLiteral("2.2 Vertikale Lasten"));
    line(r, 4, QStringLiteral("Eigengewicht Wand g,k,Wand = ") + kN(m.WallSelfWeightLoad, " kN/m"));
    if (kind != 1) {
        line(r, 4, QStringLiteral("Fc,g,k = ") + kN(m.PointLoadG, " kN (Einzellasten auf die Rippen, ständig )"));
        line(r, 4, QStringLiteral("Fc,q,k = ") + kN(m.PointLoadQ, " kN (Einzellasten auf die Rippen, veränderlich)"));
        line(r, 4, QStringLiteral("g,k = ") + kN(m.LineLoadG, " kN/m (Gleichlast am Wandkopf, ständig )"));
        line(r, 4, QStringLiteral("q,k = ") + kN(m.LineLoadQ, " kN/m (Gleichlast am Wandkopf, veränderlich )"));
    }
    heading(r, 5, QStringLiteral("2.3 Wind quer auf Wandebene"));
    if (m.WindAcrossPresent)
        line(r, 4, QStringLiteral("Wind quer zur Wand w,k = ") + kN(m.WindAcrossLoad, " kN/m²"));
    else
        line(r, 4, QStringLiteral("Kein Wind quer zur Wand vorhanden!"));
    // Set from the start of the chapter and not from the last line, so the space is the same for
    // every loading kind and leaves room for the 70 mm picture. The line steps above add up to 49
    // mm at most.
    r.PrintLineY = r.SectionStartY + 70;
    r.CheckPageBreak(230);
}

} // namespace timberwall
