/*
 * Writes the support force tables to the printout, to the rich text report or to both. The support
 * nodes are collected once, and a table is a choice of force list and column set, where a column
 * carries its label, its positions and the group and component to look up. Paper and report use
 * the same columns and the same cell lookup, so a change to a column reaches both. The print
 * options select among the four tables on paper, while the report takes all four.
 */
#include "programs/contrafter/print/rafter_printout.h"

#include "platform/ui/canvas.h"

#include <vector>

namespace contrafter {

namespace {

constexpr platform::ColorValue kBlack = 0x000000;
const QString kNone = QStringLiteral("----");

// The x values serve the printout only; label, group, component and shown serve the report too. A
// column that is not shown keeps its place and gets dashes, so the table has the same width for
// every roof.
struct Column {
    QString label;
    // ruleX is the column's left rule. The right edge of the table at 195 belongs to no column and
    // is drawn separately.
    double labelX, valueX, ruleX;
    int group = 0;     // 0: the support number
    int component = 0; // 1 H, 2 V
    bool shown = true;
};

std::vector<Column> baseColumns(const Model& m)
{
    // The wind columns read group 4 for a flat roof and group 3 for the others; the other groups
    // do not depend on the roof.
    const int w = m.FlatRoof ? 4 : 3;
    return {
        {QStringLiteral("Lager"), 22, 23, 20},
        {QStringLiteral("V aus LF g"), 36, 36, 35, 1, 2},
        {QStringLiteral("H aus LF g"), 56, 56, 55, 1, 1},
        {QStringLiteral("V aus LF s"), 76, 76, 75, 2, 2},
        {QStringLiteral("H aus LF s"), 96, 96, 95, 2, 1},
        {QStringLiteral("V aus LF w"), 116, 116, 115, w, 2},
        {QStringLiteral("H aus LF w"), 136, 136, 135, w, 1},
        {QStringLiteral("V aus LF q"), 156, 156, 155, 11, 2},
        {QStringLiteral("H aus LF q"), 176, 176, 175, 11, 1},
    };
}

// The roof decides which directions apply. A flat roof keeps only the Luv pair, read from group 6
// instead of 5. Form 3 loses the Lee columns, forms 1 and 2 lose the 180° ones: form 1 shows
// groups 5, 7, 8 and 9 and gets dashes for group 10.
std::vector<Column> windColumns(const Model& m)
{
    const bool flat = m.FlatRoof;
    const int form = m.in.RoofForm;
    const bool lee = !flat && form != 3;
    const bool at90 = !flat;
    const bool at180 = !flat && form != 1 && form != 2;
    const int luv = flat ? 6 : 5;
    return {
        {QStringLiteral("Lager"), 21, 23, 20},
        {QStringLiteral("V Luv cpe"), 31, 31, 30, luv, 2},
        {QStringLiteral("H Luv cpe"), 46, 46, 45, luv, 1},
        {QStringLiteral("V Lee cpe,10"), 61, 61, 60, 7, 2, lee},
        {QStringLiteral("H Lee cpe,10"), 81, 81, 80, 7, 1, lee},
        {QStringLiteral("V Lee cpe"), 101, 101, 100, 8, 2, lee},
        {QStringLiteral("H Lee cpe"), 116, 116, 115, 8, 1, lee},
        {QStringLiteral("V 90° cpe"), 131, 131, 130, 9, 2, at90},
        {QStringLiteral("H 90° cpe"), 146, 146, 145, 9, 1, at90},
        {QStringLiteral("V 180° cpe"), 161, 161, 160, 10, 2, at180},
        {QStringLiteral("H 180° cpe"), 178, 178, 177, 10, 1, at180},
    };
}

// The support nodes from the left.
std::vector<int> supportNodes(const Model& m)
{
    std::vector<int> nodes;
    const auto& fix = m.rafter.SupportFixity;
    // One fixity entry of 0 is enough to make a node a support, so entries 1 and 0 count. inRange
    // comes first so that a node without entries is left out instead of being read.
    for (int n = 1; n <= m.rafter.NodeCount; ++n)
        if (fix.inRange(n, 2) && (fix(n, 1) == 0 || fix(n, 2) == 0))
            nodes.push_back(n);
    return nodes;
}

// Dashes mean that the column does not apply to this roof, an empty text that the list has no such
// entry. Both callers start at column 1, so the support number column with its group 0 is never
// looked up.
QString cell(const common::Array<float, 3>& list, int node, const Column& c)
{
    if (!c.shown)
        return kNone;
    return list.inRange(node, c.group, c.component) ? F(list(node, c.group, c.component), "0.00") : QString();
}

// perMetre picks the force list and wind picks the column set. The two are independent, which
// gives the four tables.
struct Table {
    QString printedTitle, reportTitle;
    bool perMetre;
    bool wind;
};

void printTable(RafterPrintout& p, const Table& t, bool first, const std::vector<int>& nodes)
{
    platform::PagedCanvas& c = p.c;
    const Model& m = p.m;
    p.StartPrintSection(240, first, first ? 12 : 10);
    // Read after StartPrintSection, so the table hangs from the LineY that this call leaves.
    const double y0 = p.LineY;
    step([&] {
        if (first) {
            c.setFontBold(true);
            printAt(c, 20, y0,
                    m.in.NorthLowlandSnow ? QStringLiteral("Auflagerkräfte (charakt. Werte, Schnee 1,00-fach!):")
                                          : QStringLiteral("Auflagerkräfte (charakt. Werte):"));
        }
        setFont(c, 10);
        c.setFontBold(true);
        printAt(c, 20, first ? y0 + 7 : y0, t.printedTitle);
    });
    // The first table has the chapter heading above its own title and needs more room: with y0 =
    // 40 its top rule lies at 53, that of a later table at 46. PrintY gets a value here as well,
    // so an empty support list still ends at a defined position.
    const double T = first ? y0 + 13 : y0 + 6;
    p.LineY = p.PrintY = T;
    const std::vector<Column> cols = t.wind ? windColumns(m) : baseColumns(m);
    const auto& list = t.perMetre ? m.design.SupportForcesPerMetre : m.design.SupportForces;
    // Set before measuring, because TextHeight takes no font and h drives the height of the header
    // and of each row.
    setFont(c, 8);
    const double h = c.TextHeight(QStringLiteral("lala"));
    double R = T + h + 3;
    step([&] {
        c.setDrawWidth(5);
        c.Line(20, T, 195, T, kBlack);
        for (const Column& col : cols)
            printAt(c, col.labelX, T + 2, col.label);
        for (const Column& col : cols)
            c.Line(col.ruleX, T, col.ruleX, R, kBlack);
        c.Line(195, T, 195, R, kBlack);
        c.Line(20, R, 195, R, kBlack);
        c.setDrawWidth(1);
    });
    // k counts rows since the last break and i counts all supports, so the numbering runs on while
    // the position starts again.
    int k = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const double top = R + k * (h + 2);
        step([&] {
            for (const Column& col : cols)
                c.Line(col.ruleX, top, col.ruleX, top + h + 2, kBlack);
            c.Line(195, top, 195, top + h + 2, kBlack);
            // Supports are numbered by their place in the list: nodes 2, 5 and 7 appear as 1, 2
            // and 3.
            printAt(c, cols[0].valueX, top + 1, F(double(i + 1), "0"));
            for (std::size_t j = 1; j < cols.size(); ++j)
                printAt(c, cols[j].valueX, top + 1, cell(list, nodes[i], cols[j]));
            c.Line(20, top + h + 2, 195, top + h + 2, kBlack);
        });
        p.PrintY = top + 1;
        ++k;
        // After a break the rows continue from 40 in the same small font. With h = 3 the second
        // row there has its top at 45.
        if (p.tableBreak(p.PrintY, i + 1 == nodes.size(), QStringLiteral("Fortsetzung Auflagerkräfte :"), 195, 12)) {
            setFont(c, 8);
            R = 40;
            k = 0;
        }
    }
    // PrintY stands on the text of the last row, not on its bottom rule, so the distance to the
    // next section is counted from that text.
    p.PrintY += 8;
    p.LineY = p.PrintY;
}

void reportTable(common::RichTextWriter& w, const Model& m, const Table& t, const std::vector<int>& nodes)
{
    const std::vector<Column> cols = t.wind ? windColumns(m) : baseColumns(m);
    const auto& list = t.perMetre ? m.design.SupportForcesPerMetre : m.design.SupportForces;
    w.size(10);
    w << t.reportTitle;
    w.br();
    w.size(8);
    w.ul(true);
    for (std::size_t j = 0; j < cols.size(); ++j) {
        if (j > 0)
            w.tab();
        w << cols[j].label;
    }
    w.br();
    w.ul(false);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        w << F(double(i + 1), "0");
        w.tab();
        for (std::size_t j = 1; j < cols.size(); ++j) {
            w << cell(list, nodes[i], cols[j]);
            if (j + 1 < cols.size())
                w.tab(2);
        }
        w.br();
    }
    w.br();
}

} // namespace

void SupportForcesChapter(ChapterOut& o)
{
    const Model& m = o.m;
    const std::vector<int> nodes = supportNodes(m);
    const QString windTail = QStringLiteral("  für Windlastfälle (bei Flachdächern mit -cpe im Bereich I)");
    const QString baseTail = QStringLiteral(" für Grundlastfälle (Wind mit cpe,10; bei Flachdächern mit -cpe im Bereich I)");
    const Table tables[] = {
        {QStringLiteral("Auflagerkräfte [kN/m]") + baseTail, QStringLiteral("Auflagerkräfte [kN/m]") + baseTail, true,
         false},
        {QStringLiteral("Auflagerkräfte [kN]") + baseTail,
         QStringLiteral("Auflagerkräfte [kN] für Grundlastfälle  (Wind mit cpe,10; bei Flachdächern mit -cpe im Bereich I)"),
         false, false},
        {QStringLiteral("Auflagerkräfte [kN/m]") + windTail, QStringLiteral("Auflagerkräfte [kN/m]") + windTail, true,
         true},
        {QStringLiteral("Auflagerkräfte [kN]") + windTail, QStringLiteral("Auflagerkräfte [kN]") + windTail, false, true},
    };
    if (o.p) {
        RafterPrintout& p = *o.p;
        // Goes by the index of tables, so both must keep the same order. Entry 0 is unconditional
        // because printTable prints the chapter heading only with the first table.
        const bool on[] = {true, p.opt.PrintSupportForcesInKN, p.opt.PrintWindSupportForces,
                           p.opt.PrintWindSupportForces && p.opt.PrintSupportForcesInKN};
        for (int i = 0; i < 4; ++i)
            if (on[i])
                printTable(p, tables[i], i == 0, nodes);
    }
    if (o.w) {
        common::RichTextWriter& w = *o.w;
        w.ul(true);
        w.size(12);
        w.bold(true);
        w.br();
        w << (m.in.NorthLowlandSnow ? QStringLiteral("Auflagerkräfte (charakt. Werte, Schnee 1,00-fach!):")
                                    : QStringLiteral("Auflagerkräfte (charakt. Werte):"));
        w.ul(false);
        w.br(2);
        w.bold(false);
        for (const Table& t : tables)
            reportTable(w, m, t, nodes);
    }
}

} // namespace contrafter
