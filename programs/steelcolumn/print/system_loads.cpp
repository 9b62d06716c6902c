/*
 * Prints the opening part of the printout: page frame, input head, drawings if chosen, system
 * values and loads. PrintSystemAndLoads runs these in page order, and the order matters because
 * the parts share LineY and carry on from where it was left. A column of kind 3 ends with its
 * frame design forces; the others go on to node loads, bar loads and, if present, impact loads.
 * The load tables themselves are drawn by the shared column family code.
 */
#include "programs/steelcolumn/print/column_printout.h"

#include "common/core/settings_files.h"
#include "families/column/print/column_tables.h"
#include "platform/ui/canvas.h"

namespace steelcolumn {

using common::F;
using common::printAt;
using common::setFont;
using common::step;

namespace {

columns::LoadRows loadRows(const Model& m)
{
    return {m.NodeLoads, m.NodeLoadCount, m.BarLoads, m.BarLoadCount, m.LoadRowRemarks};
}

using Cells = std::vector<std::pair<double, QString>>;

void printDrawings(ColumnPrintout& p)
{
    const Model& m = p.m;
    struct Place {
        ColumnView view;
        double x;
    };
    // For restraints 1 to 3 this picks the same views as pastedViews in the result window, so
    // change both together. HeldAtHeadOnly is tested first, since it calls for both views even
    // with restraint 2 or 3. Each picture is 85 wide: the first runs from 20 to 105, where the
    // second begins.
    std::vector<Place> places;
    if (m.HeadRestraint == 1 || m.HeldAtHeadOnly)
        places = {{ColumnView::Y, 20}, {ColumnView::Z, 105}};
    else if (m.HeadRestraint == 2)
        places = {{ColumnView::Z, 20}};
    else
        places = {{ColumnView::Y, 20}};
    for (const Place& pl : places)
        step([&] {
            const QImage picture = p.drawView ? p.drawView(pl.view) : QImage();
            if (!picture.isNull())
                p.c.PaintPicture(picture, pl.x, p.LineY, 85, 80);
        });
    // Picture height 80 plus a gap of 2. The space is used up even when no picture could be drawn.
    p.LineY += 82;
}

void printSystemValues(ColumnPrintout& p)
{
    platform::PagedCanvas& c = p.c;
    const Model& m = p.m;
    // Prints at LineY and then moves on, so the number given is the distance to the next line. The
    // parameter hides common::step inside the lambda. The lines of this function add up to 33, or
    // 39 with accidental snow.
    auto line = [&](const QString& text, double step) {
        printAt(c, 20, p.LineY, text);
        p.LineY += step;
    };
    c.setFontBold(true);
    line(QStringLiteral("Systemwerte:"), 5);
    c.setFontBold(false);
    line(QStringLiteral("--> Stützenhöhe H = ") + F(m.ColumnHeight, "0.000") + QStringLiteral(" m"), 5);
    // Any kind other than 1 to 3 gets the text for Euler case 3. The literals hold umlauts as
    // UTF-8 bytes, hence fromUtf8 below.
    const char* system = m.SystemKind == 1   ? "--> Pendelstütze mit beta,y = "
                         : m.SystemKind == 2 ? "--> Kragstütze mit beta,y = "
                         : m.SystemKind == 3 ? "--> Rahmenstütze mit beta,y = "
                                             : "--> Stütze, Eulerfall 3 mit beta,y = ";
    line(QString::fromUtf8(system) + F(m.BucklingFactorY, "0.00") + QStringLiteral("  /  beta,z = ") +
             F(m.BucklingFactorZ, "0.00"),
         5);
    // Restraint 1 prints as free whatever HeldAtHeadOnly says; any value other than 1 or 2 is
    // worded as held in z.
    const char* restraint = m.HeadRestraint == 1 ? "Stütze in y - und z - Richtung frei"
                            : m.HeadRestraint == 2
                                ? (m.HeldAtHeadOnly ? "Stütze in y - Richtung am Kopf gelenkig gehalten"
                                                    : "Stütze in y - Richtung gegen Ausknicken gehalten")
                                : (m.HeldAtHeadOnly ? "Stütze in z - Richtung am Kopf gelenkig gehalten"
                                                    : "Stütze in z - Richtung gegen Ausknicken gehalten");
    line(QString::fromUtf8(restraint), 7);
    c.setFontBold(true);
    line(QStringLiteral("Belastungen:"), 5);
    c.setFontBold(false);
    line(m.IncludeSelfWeight ? QStringLiteral("Eigengewicht der Stütze wird mit 78,5 kN/m³ berücksichtigt")
                             : QStringLiteral("Eigengewicht der Stütze wird nicht automatisch berücksichtigt"),
         6);
    if (m.AccidentalSnow)
        line(QStringLiteral("Schneelasten werden zusätzlich 2,3-fach in außergewöhnlicher LFK angesetzt!"), 6);
}

void printFrameColumnLoads(ColumnPrintout& p)
{
    const Model& m = p.m;
    const struct {
        const char* text;
        double value;
        const char* unit;
        // Distance to the next line. The 6 after each shear force sets the group with Nd and My
        // apart from the Mz group; all seven lines take 37.
        double step;
    } lines[] = {{"Nd = ", m.FrameDesignNd, " kN", 5},           {"Myd,Kopf = ", m.FrameDesignMydHead, " kNm", 5},
                 {"Myd,Fuss = ", m.FrameDesignMydFoot, " kNm", 5}, {"Vzd,max = ", m.FrameDesignVzdMax, " kN", 6},
                 {"Mzd,Kopf = ", m.FrameDesignMzdHead, " kNm", 5}, {"Mzd,Fuss = ", m.FrameDesignMzdFoot, " kNm", 5},
                 {"Vyd,max = ", m.FrameDesignVydMax, " kN", 6}};
    for (const auto& l : lines) {
        printAt(p.c, 20, p.LineY, QString::fromUtf8(l.text) + F(l.value, "0.00") + QString::fromUtf8(l.unit));
        p.LineY += l.step;
    }
    p.PagePosition = p.LineY;
}

void printImpactLoads(ColumnPrintout& p)
{
    const Model& m = p.m;
    p.blockStart(250);
    printAt(p.c, 20, p.LineY, QStringLiteral("Anpralllasten:"));
    const struct {
        const char* name;
        double load, height;
    } impacts[] = {{"Fy,Anprall = ", m.ImpactLoadY, m.ImpactHeightY}, {"Fz,Anprall = ", m.ImpactLoadZ, m.ImpactHeightZ}};
    // The step comes before the text here, so a zero load leaves no empty line. With the heading
    // at 100, two impacts stand at 104 and 108 and the next block starts at 115; with one impact
    // it starts at 111.
    for (const auto& i : impacts) {
        if (i.load == 0)
            continue;
        p.LineY += 4;
        printAt(p.c, 20, p.LineY,
                QString::fromUtf8(i.name) + F(i.load, "0.000") + QStringLiteral(" kN in einer Höhe von = ") +
                    F(i.height, "0.000") + QStringLiteral(" m"));
    }
    p.LineY += 7;
    p.PagePosition = p.LineY;
}

} // namespace

void PrintSystemAndLoads(ColumnPrintout& p)
{
    platform::PagedCanvas& c = p.c;
    const Model& m = p.m;
    ++p.PrintStepCount;
    p.PrintPageFrame();
    p.PrintStepCount += 12;
    c.setDrawWidth(1);
    setFont(c, 12);
    columns::printInputHead(p, p.s.project, QStringLiteral("Colsteva nach DIN 18800"), m.remarks.PreliminaryRemarkLines,
                            QStringLiteral("Courier New"));

    if (p.opt.PrintSystemPicture)
        printDrawings(p);
    setFont(c, 10);
    c.setDrawWidth(1);
    printSystemValues(p);

    // Kind 3 is given by its design forces, so node, bar and impact loads are not printed for it.
    if (m.SystemKind == 3) {
        printFrameColumnLoads(p);
        return;
    }
    PrintNodeLoads(p);
    PrintBarLoads(p);
    if (m.ImpactPresent)
        printImpactLoads(p);
}

void PrintNodeLoads(ColumnPrintout& p)
{
    columns::printNodeLoads(p, loadRows(p.m));
}

void PrintBarLoads(ColumnPrintout& p)
{
    const Model& m = p.m;
    if (m.BarLoadCount == 0) {
        // The note about missing bar loads is dropped when an impact is present, as
        // PrintSystemAndLoads prints the impact loads right after this. Nothing is printed then
        // and the positions stay as they were.
        if (m.ImpactPresent)
            return;
        p.blockStart(260);
        printAt(p.c, 20, p.LineY, QStringLiteral("Keine Stablasten vorhanden!"));
        p.LineY += 7;
        p.PagePosition = p.LineY;
        return;
    }
    p.blockStart(254);
    columns::printBarLoadTable(p, loadRows(m));
}

} // namespace steelcolumn
