/*
 * Prints the input part of the column calculation: page frame, head, optional views of the column,
 * system values and the two load tables. PrintColumnInput runs these steps in page order, and they
 * share the ColumnPrintout, whose Model supplies the values. CurrentLineY is the running vertical
 * position that each step moves down. Where text hands over to a table or a new section, the same
 * height is also stored in PagePosition, so a new step must keep the two in line.
 */
#include "programs/timbercolumn/print/column_printout.h"

#include "common/core/settings_files.h"
#include "families/column/print/column_tables.h"
#include "platform/ui/canvas.h"

#include <cmath>

namespace timbercolumn {

using common::F;
using common::printAt;
using common::setFont;
using common::step;

namespace {

// Puts node loads, bar loads, their counts and the row remarks in one bundle, so both load tables
// draw on the same source.
columns::LoadRows loadRows(const Model& m)
{
    return {m.NodeLoads, m.NodeLoadCount, m.BarLoads, m.BarLoadCount, m.LoadRowRemarks};
}

// A view is 85 wide, so the second one at x = 105 starts exactly where the first one ends (20 +
// 85). A single view sits at the left edge, whichever view it is.
void printPictures(ColumnPrintout& p)
{
    const Model& m = p.m;
    struct Place {
        int view;
        double x;
    };
    std::vector<Place> places;
    // HeldAtHeadOnly is tested together with restraint 1 and before restraint 2: a column with
    // restraint 2 that is held at its head still gets both views.
    if (m.HeadRestraint == 1 || m.HeldAtHeadOnly)
        places = {{1, 20}, {2, 105}};
    else if (m.HeadRestraint == 2)
        places = {{2, 20}};
    else
        places = {{1, 20}};
    for (const Place& pl : places)
        step([&] {
            p.c.setFontUnderline(false);
            const QImage picture = p.drawView ? p.drawView(pl.view) : QImage();
            if (!picture.isNull())
                p.c.PaintPicture(picture, pl.x, p.CurrentLineY, 85, 80);
        });
    // The height of 80 plus a gap of 2 is used up even when no picture came back, so the text
    // below starts at the same place either way.
    p.CurrentLineY += 82;
}

// A category outside 1 to 4 gives an empty text; the line then ends after "aus Kategorie: ".
QString categoryText(int category)
{
    switch (category) {
    case 1: return QStringLiteral("A,B - Wohn-/Büroräume");
    case 2: return QStringLiteral("C,D - Versammlungsräume / Verkaufsräume");
    case 3: return QStringLiteral("E - Lagerräume");
    case 4: return QStringLiteral("sonstige Nutzlast");
    default: return {};
    }
}

void printSystemValues(ColumnPrintout& p)
{
    platform::PagedCanvas& c = p.c;
    const Model& m = p.m;
    // Switches bold off after each line, so a heading cannot pass its weight on. The caller gives
    // the advance: 5 within a group, 6 or 7 where a gap is wanted.
    auto line = [&](const QString& text, double advance, bool bold = false) {
        c.setFontBold(bold);
        printAt(c, 20, p.CurrentLineY, text);
        c.setFontBold(false);
        p.CurrentLineY += advance;
    };
    line(QStringLiteral("Systemwerte:"), 5, true);
    line(QStringLiteral("Stützenhöhe H = ") + F(m.ColumnHeight, "0.000") + QStringLiteral(" m"), 5);
    // Kinds other than 1 and 2, thus 4 as well as 3, share the last wording.
    const QString system = m.SystemKind == 1   ? QStringLiteral("Pendelstütze mit beta,y = ")
                           : m.SystemKind == 2 ? QStringLiteral("Kragstütze mit beta,y = ")
                                               : QStringLiteral("Stütze, Eulerfall 3 mit beta,y = ");
    line(system + F(m.BucklingFactorY, "0.00") + QStringLiteral("  /  beta,z = ") + F(m.BucklingFactorZ, "0.00"), 5);
    const char* restraint = m.HeadRestraint == 1 ? "Stütze in y - und z - Richtung frei"
                            : m.HeadRestraint == 2
                                ? (m.HeldAtHeadOnly ? "Stütze in y - Richtung am Kopf gelenkig gehalten"
                                                    : "Stütze in y - Richtung gegen Ausknicken gehalten")
                                : (m.HeldAtHeadOnly ? "Stütze in z - Richtung am Kopf gelenkig gehalten"
                                                    : "Stütze in z - Richtung gegen Ausknicken gehalten");
    line(QString::fromUtf8(restraint), 7);
    line(QStringLiteral("Belastungen:"), 5, true);
    line(m.IncludeSelfWeight ? QStringLiteral("Eigengewicht Stütze wird mit ") + F(m.SelfWeightDensity, "0.00") +
                                   QStringLiteral(" kN/m³ berücksichtigt")
                             : QStringLiteral("Eigengewicht der Stütze wird nicht automatisch berücksichtigt"),
         6);
    if (m.AccidentalSnow)
        line(QStringLiteral("Schneelasten werden zusätzlich 2,3-fach in außergew. LFK angesetzt (nach DIN 1055-100)!"),
             6);
    line(m.SiteAltitude > 1000 ? QStringLiteral("Schneelasten für Höhe über NN > 1000m")
                               : QStringLiteral("Schneelasten für Höhe über NN <= 1000m"),
         6);
    const char* duration = m.LoadDurationClass == 1   ? "KLED für Nutzlasten = lang, aus Kategorie: "
                           : m.LoadDurationClass == 2 ? "KLED für Nutzlasten = mittel, aus Kategorie: "
                           : m.LoadDurationClass == 3 ? "KLED für Nutzlasten = kurz, aus Kategorie: "
                                                      : "KLED für Nutzlasten = sehr kurz, aus Kategorie: ";
    line(QString::fromUtf8(duration) + categoryText(m.ImposedLoadCategory), 7);
    p.PagePosition = p.CurrentLineY;
}


} // namespace

void PrintColumnInput(ColumnPrintout& p)
{
    platform::PagedCanvas& c = p.c;
    const Model& m = p.m;
    ++p.SectionCounter;
    p.PrintPageFrame();
    p.SectionCounter += 12;
    setFont(c, 12);
    c.setDrawWidth(1);
    columns::printInputHead(p, p.s.project, QStringLiteral("Postura nach DIN 1052 (2004)"), m.remarks.PreliminaryRemarkLines);

    if (p.opt.WithSystemPicture)
        printPictures(p);
    // The head was set in 12 pt and the line helper changes weight but not size, so the size for
    // the system values has to be chosen here.
    setFont(c, 10);
    c.setDrawWidth(1);
    printSystemValues(p);
    PrintNodeLoads(p);
    PrintBarLoads(p);
}

void PrintNodeLoads(ColumnPrintout& p)
{
    columns::printNodeLoads(p, loadRows(p.m));
}

void PrintBarLoads(ColumnPrintout& p)
{
    const Model& m = p.m;
    if (m.BarLoadCount == 0) {
        // The node-load table has no break of its own and may end low: a new
        // page only where the line would reach past the footer's top at 274 mm.
        setFont(p.c, 10);
        // The height is measured in the font set just before. With a text height of 4 the limit is
        // 270; nextafter lifts it by the smallest possible step, so a line that starts at 270 and
        // ends exactly at 274 still lies below the limit.
        const double h = p.c.TextHeight(QStringLiteral("lala"));
        p.sectionStart(std::nextafter(274 - h, 1000.0));
        printAt(p.c, 20, p.CurrentLineY, QStringLiteral("Keine Stablasten vorhanden!"));
        p.CurrentLineY += 7;
        p.PagePosition = p.CurrentLineY;
        return;
    }
    // The node-load table has no break of its own and may end low: a new
    // page only where the heading, the table header and the first row would
    // reach past the footer's top at 274 mm (row pitch and header: the 8 pt
    // text height plus 2 each, under the heading's 5 mm).
    setFont(p.c, 8);
    // With an 8 pt height of 3 the block needs 5 + 2 * (3 + 2) = 15, which puts the limit just
    // above 259. Measuring before the font change would give a wrong row pitch.
    const double h = p.c.TextHeight(QStringLiteral("lala"));
    p.sectionStart(std::nextafter(274 - (5 + 2 * (h + 2)), 1000.0));
    columns::printBarLoadTable(p, loadRows(m), 200);
}

} // namespace timbercolumn
