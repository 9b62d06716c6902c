// The printed chosen reinforcement: bending bars and mesh, the extra bars
// against punching and the socket bars.
#include "programs/padfooting/print/printout.h"
#include "programs/padfooting/print/printout_text.h"
#include "programs/padfooting/model/tables.h"

#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

namespace padfooting {

namespace {

// An empty text is a line that cannot be read: nothing is printed, the next line keeps its place.
void line(PrintState& p, const QString& t, double advance)
{
    if (!t.isEmpty())
        text(p.page, 20, p.BlockY, t);
    p.BlockY += advance;
}

// Prints at the current BlockY without moving it, so the caller adds the distance to the first
// line itself. The second font call goes back to the default style at size 10 for the lines that
// follow.
void heading(PrintState& p, const QString& t)
{
    font(p.page, 10, true, true);
    text(p.page, 20, p.BlockY, t);
    font(p.page, 10);
}

// An index without a name gives an empty text, which line() treats as nothing to print while the
// place is kept.
QString barText(const QString& label, double count, double index, double area, const QString& ending = QStringLiteral(" cm²)"))
{
    const QString name = PrintedBarName(index);
    if (name.isEmpty())
        return {};
    return label + num(count, "0") + name + QStringLiteral(" (= ") + num(area, "0.00") + ending;
}

// Draws the table of one direction at BlockY but leaves BlockY alone. The end is reported through
// PageY, which the caller moves on and copies back. The font size stays at 8 afterwards.
void stripTable(PrintState& p, bool x)
{
    platform::PagedCanvas& c = p.page;
    const auto& bars = x ? p.m.BendingBarsX : p.m.BendingBarsY;
    const auto& as = x ? p.a.StripReinforcementX : p.a.StripReinforcementY;
    const double y0 = p.BlockY;
    c.setFontSize(8);
    c.setFontUnderline(false);
    const double h = c.TextHeight() + 1;
    const double y1 = y0 + 2 + h;
    // The caption column is 30 wide and the eight strips 15 each: 50 + 8 * 15 = 170. The texts at
    // 51 + 15 * l rely on this spacing to stand 1 to the right of their rule, such as 156 beside
    // 155 for the last strip.
    const std::vector<double> rules{20, 50, 65, 80, 95, 110, 125, 140, 155, 170};
    c.setDrawWidth(5);
    c.Line(20, y0, 170, y0, 0);
    text(c, 21, y0 + 2, x ? QStringLiteral("x-Richtung:") : QStringLiteral("y-Richtung:"));
    for (int l = 0; l < 8; ++l)
        text(c, 51.0 + 15 * l, y0 + 2, x ? QStringLiteral("bx/8") : QStringLiteral("by/8"));
    for (double r : rules)
        c.Line(r, y0, r, y1, 0);
    c.Line(20, y1, 170, y1, 0);
    c.setDrawWidth(1);
    const QString captions[4] = {QStringLiteral("erf.As,u [cm²]"), QStringLiteral("Anzahl n:"), QStringLiteral("d [mm]:"),
                                 QStringLiteral("vorh.As [cm²]:")};
    // Row 0 shows the required area from the analysis, rows 1 to 3 the count, diameter and area of
    // the chosen bars.
    for (int k = 0; k < 4; ++k) {
        const double top = y1 + k * h;
        for (double r : rules)
            c.Line(r, top, r, top + h, 0);
        text(c, 21, top + 1, captions[k]);
        for (int l = 1; l <= 8; ++l) {
            // Strips count from 1, so entry 0 is not read and both arrays need at least nine
            // entries. A bar entry holds the count at 1, the name index at 2 and the area at 3.
            const auto& b = bars[std::size_t(l)];
            const QString v = k == 0 ? num(as[std::size_t(l)][2], "0.0")
                              : k == 1 ? num(b[1], "0")
                              : k == 2 ? PrintedBarName(b[2])
                                       : num(b[3], "0.00");
            text(c, 51.0 + 15 * (l - 1), top + 1, v);
        }
        c.Line(20, top + h, 170, top + h, 0);
        // Overwritten in each row, so after the loop PageY stands on the text line of the last
        // row, not below the table.
        p.PageY = top + 1;
    }
}

} // namespace

void PrintReinforcementChoice(PrintState& p)
{
    platform::PagedCanvas& c = p.page;
    const Model& m = p.m;
    const DesignResults& d = p.d;
    const bool graded = int(m.RebarDistribution) == 1;
    // The mesh counts as present by its index, not by its name: an unnamed mesh loses its own line
    // but still switches the endings and notes to the wording that includes it.
    const bool mesh = m.BaseMesh[1] > 0;
    // The label and the name are one text: a mesh without a name (an entry
    // past the names) leaves the whole line out, its advance kept.
    const QString name = mesh ? PrintedMeshName(m.BaseMesh[1]) : QString();
    const QString meshLine = name.isEmpty() ? QString() : QStringLiteral("Grundmatte: ") + name;
    skipFailure([&] {
        // The return leaves just this lambda, so the punching and socket blocks below are still
        // considered when no bending bars are chosen.
        if (!d.chosen.bending) {
            blockStart(p, 255, false, true, 10);
            p.BlockY += 3;
            heading(p, QStringLiteral("Gewählte Längsbewehrung:"));
            p.BlockY += 6;
            line(p, QStringLiteral("Keine Längsbewehrung gewählt!"), 7);
            p.PageY = p.BlockY;
            return;
        }
        blockStart(p, graded ? 220 : 240, false, true, 10);
        p.BlockY += 3;
        heading(p, QStringLiteral("Gewählte Längsbewehrung: "));
        p.BlockY += 7;
        if (!graded) {
            if (mesh)
                line(p, meshLine, 5);
            const QString ending = mesh ? QStringLiteral(" cm² inkl. Grundmatte)") : QStringLiteral(" cm²)");
            // The uniform lines keep a blank between count and diameter.
            auto uniform = [&](const char* label, const auto& u) {
                // This name hides the mesh name outside the lambda. The empty result is written as
                // QString() because the return type is deduced, which a bare {} would not allow.
                const QString name = PrintedBarName(u[2]);
                if (name.isEmpty())
                    return QString();
                return QString::fromUtf8(label) + num(u[1], "0") + QStringLiteral(" ") + name + QStringLiteral(" (= ") +
                       num(u[3], "0.00") + ending;
            };
            line(p, uniform("x - Richtung: ", m.UniformBarsX), 5);
            // No advance here, because the 7 added below is the whole distance after the last
            // line.
            line(p, uniform("y - Richtung: ", m.UniformBarsY), 0);
            p.BlockY += 7;
            p.PageY = p.BlockY;
            return;
        }
        if (mesh)
            line(p, meshLine, 5);
        const QString note = QStringLiteral("vorh.As - Werte sind inklusive Grundmatte!");
        stripTable(p, true);
        p.PageY += 5;
        // stripTable moved PageY alone, so BlockY has to catch up before the note or the next
        // table is placed by it.
        p.BlockY = p.PageY;
        if (mesh) {
            line(p, note, 7);
            p.PageY = p.BlockY;
        }
        blockStart(p, 230, false, false, 10);
        stripTable(p, false);
        p.PageY += 5;
        p.BlockY = p.PageY;
        if (mesh)
            line(p, note, 10);
        p.BlockY += 7;
        p.PageY = p.BlockY;
        // The strip tables leave size 8 behind; the blocks after this one expect 10.
        c.setFontSize(10);
    });
    // The check must have run before its result counts, and the extra bars must have been chosen
    // as well as required.
    if (d.punching.checked && d.punching.check.longitudinalRaised && d.chosen.punching)
        skipFailure([&] {
            blockStart(p, 240, false, true, 10);
            heading(p, QStringLiteral("Gewählte Längsbewehrung als Zusatzbewehrung für Durchstanznachweis:"));
            p.BlockY += 7;
            const auto& b = m.PunchingExtraBars;
            // The first subscript picks the quantity (1 count, 2 name index, 3 area) and the
            // second the direction (1 x, 2 y). The strip arrays above are the other way round,
            // with the strip first.
            line(p, barText(QStringLiteral("x - Richtung: "), b[1][1], b[2][1], b[3][1]), 5);
            line(p, barText(QStringLiteral("y - Richtung: "), b[1][2], b[2][2], b[3][2]), 7);
            p.PageY = p.BlockY;
        });
    if (d.chosen.socket && m.SocketKind > 1)
        skipFailure([&] {
            blockStart(p, 230, false, true, 10);
            p.BlockY += 3;
            heading(p, QStringLiteral("Gewählte Köcherbewehrung: "));
            p.BlockY += 7;
            struct Line {
                const char* label;
                int item; // -1: a caption line
                double advance;
            };
            std::vector<Line> lines;
            // Kind 2 lists stirrups for both directions; higher kinds are split by whether the
            // walls are profiled. The items follow the printing order, not the storage order: the
            // profiled list prints 4, 6 and then 5. The last line of each list advances by 0
            // because 7 is added after the loop.
            if (m.SocketKind == 2)
                lines = {{"x - Richtung: ", -1, 5},
                         {"As,v (als zweischnittige Bügel, je Seite):  ", 0, 5},
                         {"As,h (als zweischnittige Bügel, je Seite):  ", 1, 6},
                         {"y - Richtung: ", -1, 5},
                         {"As,v (als zweischnittige Bügel, je Seite):  ", 2, 5},
                         {"As,h (als zweischnittige Bügel, je Seite):  ", 3, 0}};
            else if (m.ProfiledSocketWalls)
                lines = {{"x - Richtung: ", -1, 5}, {"As,v (je Seite):  ", 4, 6}, {"y - Richtung: ", -1, 5},
                         {"As,v (je Seite):  ", 6, 6}, {"Horizontalbügel: ", -1, 5}, {"As,h (als geschlossene Bügel):  ", 5, 0}};
            else
                lines = {{"x - Richtung: ", -1, 5},       {"As,v (je Seite):  ", 8, 5},  {"As1,h (je Seite):  ", 9, 5},
                         {"As2,h (je Seite):  ", 10, 6},  {"y - Richtung: ", -1, 5},     {"As,v (je Seite):  ", 11, 5},
                         {"As1,h (je Seite):  ", 12, 5},  {"As2,h (je Seite):  ", 13, 0}};
            for (const Line& l : lines) {
                if (l.item < 0) {
                    line(p, QString::fromUtf8(l.label), l.advance);
                    continue;
                }
                // Items count from 0 but the arrays from 1: item 0 reads entry 1 and item 13 entry
                // 14. The same entry must describe the same bars in the count, size and area
                // arrays.
                const auto i = std::size_t(l.item + 1);
                line(p, barText(QString::fromUtf8(l.label), m.SocketRebarCounts[i], m.SocketRebarSizes[i], d.SocketBarAreas[i]),
                     l.advance);
            }
            p.BlockY += 7;
            p.PageY = p.BlockY;
        });
}

} // namespace padfooting
