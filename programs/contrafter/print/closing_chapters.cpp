/*
 * Produces two closing chapters of the rafter printout: fixed construction notes with a drawn
 * strap detail, and the uplift check with a table of supports. The notes go to the page alone and
 * use no figures from the model. The uplift chapter words its sentences once, then sends them to
 * the page, to the rich text report or to both, depending on which pointers in the ChapterOut are
 * set. On the page, LineY and PrintY carry the vertical position from step to step and are left
 * below the last line for whatever follows.
 */
#include "programs/contrafter/print/rafter_printout.h"

#include "programs/contrafter/design/uplift.h"

#include "platform/ui/canvas.h"

#include <QPainter>
#include <QPainterPath>

#include <vector>

namespace contrafter {

namespace {

constexpr platform::ColorValue kBlack = 0x000000;

// Lists the supports in ascending node order, counted from 1. A node is taken when column 1 or
// column 2 of its fixity row is 0, so a row (0, 1) qualifies and a row (1, 1) does not.
std::vector<int> supportNodesOf(const Model& m)
{
    std::vector<int> nodes;
    const auto& fix = m.rafter.SupportFixity;
    // The range test stands first, so a node without a row in the fixity table is skipped and
    // never read.
    for (int n = 1; n <= m.rafter.NodeCount; ++n)
        if (fix.inRange(n, 2) && (fix(n, 1) == 0 || fix(n, 2) == 0))
            nodes.push_back(n);
    return nodes;
}

// Forces that could not be formed show no figure; the dead-load share
// always is.
QString uplift(const Model& m, int node, int column)
{
    // Column 1 ignores the note. Columns 2 and 3, suction and required force, turn to dashes as
    // soon as UpliftNotPossible holds any text.
    if (column != 1 && !m.res.UpliftNotPossible.isEmpty())
        return QStringLiteral("---");
    const auto& u = m.res.UpliftForces;
    // An entry outside the table prints as zero instead of being read.
    return F(u.inRange(node, column) ? u(node, column) : 0, "0.00");
}

} // namespace

// All positions are pixels with y growing downwards. The strap is filled, so it must come after
// the rafters it covers and before the nails that sit on it.
QImage strapDetailPicture()
{
    // Three rafters over the hatched foot purlin, the strap across them
    // with two nails at each crossing, bent down at the end with eight
    // nails, and the angle connector at the end rafter.
    QImage image(515, 295, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    const QRectF purlin(30, 215, 455, 40);
    p.drawRect(purlin);
    // Clip and thin pen serve the hatching alone; restore brings back the 2 pixel pen for the
    // rafters and lifts the clip that would hide them.
    p.save();
    p.setClipRect(purlin);
    p.setPen(QPen(Qt::black, 1));
    // Each hatch line climbs 40 to the right over the purlin's height of 40, so it runs at 45
    // degrees. Starting 40 left of the edge fills the left corner: the first line goes from (-10,
    // 255) to (30, 215). The clip cuts what sticks out.
    for (double x = purlin.left() - 40; x < purlin.right(); x += 10)
        p.drawLine(QPointF(x, purlin.bottom()), QPointF(x + 40, purlin.top()));
    p.restore();
    const double rafters[] = {90, 230, 370};
    for (double x : rafters)
        p.drawRect(QRectF(x, 20, 40, 195));
    // The strap, 40 x 2,0 mm, from the first rafter's top down to the end.
    QPainterPath strap;
    // A parallelogram 15 wide, measured horizontally, whose long sides fall 160 over a run of 370.
    // The nail positions below rely on this slope.
    strap.moveTo(60, 30);
    strap.lineTo(430, 190);
    strap.lineTo(445, 190);
    strap.lineTo(75, 30);
    strap.closeSubpath();
    p.setBrush(QColor(200, 200, 200));
    p.drawPath(strap);
    p.setBrush(Qt::black);
    for (double x : rafters) {
        // Height of the strap's middle line at the rafter's centre x + 20; 67 is about the middle
        // between the upper corners 60 and 75. For x = 90 this is 30 + 43 * 160 / 370 = 48.6, with
        // nails at (104, 45.6) and (116, 53.6).
        const double y = 30 + (x + 20 - 67) * 160.0 / 370.0;
        p.drawEllipse(QPointF(x + 14, y - 3), 3, 3);
        p.drawEllipse(QPointF(x + 26, y + 5), 3, 3);
    }
    // Bent down at the end rafter, fixed sideways with eight nails.
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(412, 190, 14, 60));
    p.setBrush(Qt::black);
    // The remainder picks one of two columns and the quotient one of four rows: i = 5 lands at
    // (422, 224). The last row at 238 still lies within the bent piece, which ends at 250.
    for (int i = 0; i < 8; ++i)
        p.drawEllipse(QPointF(416 + (i % 2) * 6, 196 + (i / 2) * 14), 2, 2);
    // Angle connector with rib at the end rafter.
    p.setBrush(Qt::NoBrush);
    QPainterPath angle;
    angle.moveTo(330, 150);
    angle.lineTo(360, 150);
    angle.lineTo(360, 215);
    p.drawPath(angle);
    p.drawLine(QPointF(340, 150), QPointF(360, 175));
    QFont f(QStringLiteral("Arial"));
    // A size in pixels keeps the lettering in proportion to the drawing, whatever resolution the
    // image reports.
    f.setPixelSize(12);
    p.setFont(f);
    p.drawText(QPointF(140, 30), QStringLiteral("Windrispenband 40 x 2,0 mm"));
    p.drawText(QPointF(140, 46), QStringLiteral("je Sparren 2 Kammnägel 4,0 x 40"));
    p.drawText(QPointF(240, 282), QStringLiteral("Fußpfette"));
    p.drawText(QPointF(250, 140), QStringLiteral("Winkelverbinder mit Rippe (BMF 105)"));
    p.drawText(QPointF(430, 180), QStringLiteral("8 Kammnägel"));
    return image;
}

// Takes the printout directly and opens its own page, because the text lines and the picture have
// fixed heights that assume an empty sheet.
void ConstructionNotesChapter(RafterPrintout& p)
{
    platform::PagedCanvas& c = p.c;
    ++p.PrintSectionCount;
    p.finishPage();
    p.PrintPageFrame();
    step([&] {
        setFont(c, 12, true, QStringLiteral("arial"));
        c.setFontBold(true);
        c.setDrawWidth(1);
        printAt(c, 20, 30, QStringLiteral("Hinweise zur Dachkonstruktion :"));
        c.setFontBold(false);
        c.setFontUnderline(false);
    });
    // Each entry pairs a height on the page with its text. Lines of a paragraph are 5 apart, and a
    // step of 10 starts a new paragraph.
    const std::pair<double, const char*> lines[] = {
        {45, "Jeder Sparren ist durch Sparrennägel (z.B. BMF - Sparrennägel) an den Pfetten "},
        {50, "zu befestigen. Zusätzlich ist jeder zweite Sparren mit Sparrenpfettenankern zug -"},
        {55, "fest an die Pfetten bzw. der Unterkonstruktion anzuschließen."},
        {65, "Schalbretter sind mit mindestens 2 Drahtstiften 28 x 65 oder gleichwertigen Ver -"},
        {70, "bindungsmitteln an jedem Sparren zu befestigen."},
        {80, "Dachschalungen, Holzspan - oder Furnierholzplatten sind mit mindestens 10"},
        {85, "Drahtstiften pro m² Dachfläche oder gleichwertigen Verbindungsmitteln zu"},
        {90, "befestigen."},
        {100, "Sämtliche Sparren, Pfetten und Schwellhölzer sind untereinander zugfest zu ver -"},
        {105, "binden. Wenn nicht anders nachgewiesen, sind als konstruktive Fußpfetten Hölzer"},
        {110, "mit b/h = 10/12 cm zu wählen. Die Fußpfetten sind durch Ankerbolzen M16 oder"},
        {115, "einbetonierte Flachstähle (z.B. Windrispenband) im Abstand von a <= 2,00 m, bzw."},
        {120, "a <= 1,00 m in Eckbereichen im Ringbalken zu verankern. Bei einbetonierten"},
        {125, "Flachstählen muß das Stahlband mit einem Haken um die im Ringbalken"},
        {130, "verlaufende Längsbewehrung geführt werden."},
        {140, "Die Giebelwände sind zug - und druckfest (z.B. Maueranker) an die Dach-"},
        {145, "verbände anzuschließen."},
        {155, "Die Windaussteifung in der Dachebene ist durch kreuzweise angeordnete Bretter"},
        {160, "(Windrispen) mit b/d >= 10/2,5 cm zu gewährleisten, welche an jedem Sparren mit"},
        {165, "mindestens 2 Nägeln 38x100 zu befestigen sind. Alternativ können Windrispen -"},
        {170, "bänder aus Flachstahl (z.B. BMF - Windrispenband) mit t/b = 2/40 mm verwendet"},
        {175, "werden. Diese Windrispenbänder sind dann kreuzweise auf jeder Dachfläche an -"},
        {180, "zubringen und mit mindestens 2 Kammnägeln 4.0x40 an jedem Sparren zu"},
        {185, "befestigen. An den Enden sind die Windrispen bis zu den Pfetten durchzuführen"},
        {190, "und dort zu befestigen. Die Sparren am Endpunkt des Windrispenbandes sind"},
        {195, "durch geeignete Maßnahmen (z.B. Winkelverbinder) gegen Kippen zu sichern."},
    };
    for (const auto& [y, text] : lines)
        step([&] { printAt(c, 20, y, QString::fromUtf8(text)); });
    // Fits below the last text line at 195 and reaches down to 276; added text lines would run
    // into it.
    step([&] { c.PaintPicture(strapDetailPicture(), 20, 201, 140, 75); });
    // Lies beyond limits such as the 243 tested in the uplift chapter, so the page counts as full
    // for a test of that kind.
    p.PrintY = 300;
}

// Writes nothing when the uplift check is switched off. Page and report share the same strings and
// the same uplift helper, so their figures agree.
void UpliftChapter(ChapterOut& o)
{
    const Model& m = o.m;
    if (!switchIsTrue(m.in.UpliftCheckOn))
        return;
    const std::vector<int> nodes = supportNodesOf(m);
    const QString reduction = QStringLiteral("Abminderungsfaktor für LF g = ") + F(m.in.DeadLoadReduction, "0.00") +
                              QStringLiteral(" [-] (für trockene Konstruktion, fehlenden Ausbau usw.)");
    const QString spacing =
        QStringLiteral("Sognachweis für Sparrenabstand = ") + F(m.in.EdgeRafterSpacing, "0.0") + QStringLiteral(" cm");
    const QString maxForce = upliftMaximumLine(m);
    const QString perpendicular =
        QStringLiteral("Die angegebenen Lasten wirken rechtwinklig zur Dachebene und sind Absolutwerte!");
    // Wording only; the third table column is read from the model. As an example, 3.00 kN suction,
    // 2.00 kN dead load and a factor of 0.80 give 4.50 - 1.44 = 3.06 kN.
    const QString formula = QStringLiteral("F-Trag = 1,50 x F(LF w) - 0.90 x F(LF g) x Abminderungsfaktor");
    if (o.p) {
        RafterPrintout& p = *o.p;
        platform::PagedCanvas& c = p.c;
        p.StartPrintSection(182, true, 12);
        step([&] {
            c.setFontBold(true);
            printAt(c, 20, p.LineY, QStringLiteral("Sognachweis für Sogspitzen (Rand- / Eckbereich)"));
        });
        setFont(c, 10);
        p.LineY += 6;
        p.PrintY = p.LineY;
        step([&] { printAt(c, 20, p.LineY, reduction); });
        p.LineY += 4;
        step([&] { printAt(c, 20, p.LineY, spacing); });
        p.LineY += 5;
        p.PrintY = p.LineY;
        const double T = p.LineY;
        const double xs[] = {20, 50, 90, 130, 170};
        // Measured after the font is set to 10, since head and row heights derive from it. With a
        // height of 4 the head is 7 high and each row 6.
        const double h = c.TextHeight(QStringLiteral("lala"));
        double B = T + h + 3;
        const double r = h + 2;
        step([&] {
            c.setDrawWidth(5);
            c.Line(20, T, 170, T, kBlack);
            printAt(c, 22, T + 2, QStringLiteral("Lager"));
            printAt(c, 52, T + 2, QStringLiteral("S aus g-Dach [kN]"));
            printAt(c, 92, T + 2, QStringLiteral("S aus Sog [kN]"));
            printAt(c, 132, T + 2, QStringLiteral("erf. F-Trag [kN]"));
            for (double x : xs)
                c.Line(x, T, x, B, kBlack);
            c.Line(20, B, 170, B, kBlack);
            c.setDrawWidth(1);
        });
        int k = 0;
        for (std::size_t s = 0; s < nodes.size(); ++s) {
            // Counts rows since the table or page began, not supports overall, so rows start again
            // directly below B after a break.
            const double top = B + r * k;
            step([&] {
                for (double x : xs)
                    c.Line(x, top, x, top + r, kBlack);
                // Shows the place in the list, not the node: supports at nodes 1, 4 and 7 appear
                // as 1, 2 and 3.
                printAt(c, 23, top + 1, F(double(s + 1), "0"));
                printAt(c, 55, top + 1, uplift(m, nodes[s], 1));
                printAt(c, 95, top + 1, uplift(m, nodes[s], 2));
                printAt(c, 135, top + 1, uplift(m, nodes[s], 3));
                c.Line(20, top + r, 170, top + r, kBlack);
            });
            p.PrintY = top + 1;
            ++k;
            // The call is told whether this was the last row. After a break the font is set again
            // and the rows go on from 40, while the support numbers run on.
            if (p.tableBreak(p.PrintY, s + 1 == nodes.size(), QStringLiteral("Fortsetzung Sognachweis :"), 170, 12)) {
                setFont(c, 10);
                B = 40;
                k = 0;
            }
        }
        p.PrintY += 7;
        p.LineY = p.PrintY;
        // Keeps the three closing lines together: they span 12 units, so a start just under 243
        // ends near 255.
        if (p.PrintY >= 243) {
            p.finishPage();
            p.PrintPageFrame();
            setFont(c, 10, false, QStringLiteral("arial"));
            c.setDrawWidth(1);
            p.LineY = p.PrintY = 30;
        }
        c.setFontSize(10);
        step([&] { printAt(c, 20, p.LineY, maxForce); });
        p.LineY += 7;
        c.setFontSize(8);
        step([&] { printAt(c, 20, p.LineY, perpendicular); });
        p.LineY += 5;
        step([&] { printAt(c, 20, p.LineY, formula); });
        p.LineY += 7;
        p.PrintY = p.LineY;
    }
    if (o.w) {
        common::RichTextWriter& w = *o.w;
        w.br(2);
        w.ul(true);
        w.size(12);
        w.bold(true);
        w.br();
        w << "Sognachweis (Eck- / Randbereich):";
        w.ul(false);
        w.br(2);
        w.bold(false);
        w.size(10);
        w << reduction;
        w.br();
        w << spacing;
        w.br(2);
        w.ul(true);
        // The long headings need one tab between them, while the short figures below take three to
        // reach the same columns. Changing a heading can call for other tab counts in the rows.
        w << "Lager\tS aus g-Dach [kN]\tS aus Sog [kN]\terf. F-Trag [kN]";
        w.ul(false);
        w.br();
        for (std::size_t s = 0; s < nodes.size(); ++s) {
            w << F(double(s + 1), "0");
            w.tab();
            w << uplift(m, nodes[s], 1);
            w.tab(3);
            w << uplift(m, nodes[s], 2);
            w.tab(3);
            w << uplift(m, nodes[s], 3);
            w.br();
        }
        w.br();
        w << QStringLiteral("--> ") + maxForce;
        w.br();
        w << QStringLiteral("--> ") + perpendicular;
        w.br();
        w << QStringLiteral("--> ") + formula;
    }
}

} // namespace contrafter
