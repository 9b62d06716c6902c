// The printed loads: notes, characteristic loads or design collectives, the
// additional point and line loads and the surcharge.
#include "programs/padfooting/graphics/pictures.h"
#include "programs/padfooting/graphics/load_graphics.h"
#include "programs/padfooting/print/printout.h"
#include "programs/padfooting/print/printout_text.h"
#include "programs/padfooting/print/result_report.h"

#include "platform/ui/canvas.h"

#include <algorithm>

namespace padfooting {

namespace {

using Cells = std::vector<RuledTable::Cell>;

// Forces, moments, surcharges and unit weights share this format; soil heights, factors and the
// additional loads pick their own number of decimals.
QString two(double v)
{
    return num(v, "0.00");
}

// Prints seven load cases and, unless SocketKind is 1, two impact rows. The table starts at
// p.BlockY, and the next block position is then derived from p.PageY, so the two positions must
// agree again on return.
void characteristicTable(PrintState& p)
{
    const Model& m = p.m;
    // The first list holds the vertical borders, the second the heading cells. Each text starts 1
    // to the right of its border (20 and 21, 40 and 41), and the last border, 140, has no cell
    // because it closes the table. A moved column needs its border, its heading and its row cells
    // changed together.
    RuledTable t(p, {20, 40, 60, 80, 100, 120, 140},
                 {{21, QStringLiteral("Lastfall")}, {41, QStringLiteral("N [kN]")}, {61, QStringLiteral("Hx [kN]")},
                  {81, QStringLiteral("Hy [kN]")}, {101, QStringLiteral("Mx [kNm]")}, {121, QStringLiteral("My [kNm]")}},
                 p.BlockY);
    struct Kind {
        int k;
        const char* name;
    };
    // k is the index into the CharLoad arrays, while the order of the list is the order on paper.
    // The two differ: index 4 comes last, after 7, so a plain loop over the indices would print
    // the rows in another order.
    const Kind kinds[] = {{1, "ständig g"}, {2, "Schnee"}, {3, "Wind +x"}, {5, "Wind -x"},
                          {6, "Wind +y"},   {7, "Wind -y"}, {4, "veränderlich q"}};
    for (const Kind& k : kinds)
        t.row({{21, QString::fromUtf8(k.name)},
               {41, two(m.CharLoadN[k.k])},
               {61, two(m.CharLoadHx[k.k])},
               {81, two(m.CharLoadHy[k.k])},
               {101, two(m.CharLoadMx[k.k])},
               {121, two(m.CharLoadMy[k.k])}},
              true);
    // Impact in x has only a force Hx and a moment My (index 8), impact in y only Hy and Mx (index
    // 9). The remaining cells get dashes, so that a component that does not apply cannot be read
    // as a zero load.
    if (m.SocketKind != 1) {
        const QString none = QStringLiteral("---");
        t.row({{21, QStringLiteral("Anprall x-Rich.")}, {41, none}, {61, two(m.CharLoadHx[8])}, {81, none}, {101, none},
               {121, two(m.CharLoadMy[8])}},
              true);
        t.row({{21, QStringLiteral("Anprall y-Rich.")}, {41, none}, {61, none}, {81, two(m.CharLoadHy[9])},
               {101, two(m.CharLoadMx[9])}, {121, none}},
              false);
    }
    p.PageY += 10;
    p.BlockY = p.PageY;
}

// The point or line loads: heading, plan, table, and the drawing when asked for.
void additionalLoads(PrintState& p, bool lineLoads)
{
    platform::PagedCanvas& c = p.page;
    const Model& m = p.m;
    // One flag selects the heading, the coordinate sketch, the table layout, the source array and
    // the plan at the end, so both kinds of load keep the same sequence on the page.
    const LoadGraphicKind kind = lineLoads ? LoadGraphicKind::LineLoads : LoadGraphicKind::PointLoads;
    blockStart(p, 240, true, false, 10);
    text(c, 20, p.BlockY,
         lineLoads ? QStringLiteral("Linienlasten als Zusatzlasten (charakt. Werte):")
                   : QStringLiteral("Einzellasten als Zusatzlasten (charakt. Werte):"));
    c.setFontSize(8);
    c.setFontBold(false);
    // The sketch stands 5 to the right of the table: the point load table ends at 170 and its
    // sketch starts at 175, the line load table ends at 165 and its sketch starts at 170. Widening
    // a table means moving its sketch too.
    skipFailure([&] { c.PaintPicture(loadCoordinateSketch(kind), lineLoads ? 170 : 175, p.BlockY, 31, 30); });
    p.BlockY += 6;
    const QString more = QStringLiteral("Fortsetzung Zusatzlasten:");
    if (!lineLoads) {
        RuledTable t(p, {20, 40, 60, 80, 100, 120, 170},
                     {{21, QStringLiteral("Nr.")},
                      {41, QStringLiteral("Lastfall")},
                      {61, QStringLiteral("Last [kN]")},
                      {81, QStringLiteral("xF [cm]")},
                      {101, QStringLiteral("yF [cm]")},
                      {121, QStringLiteral("Bemerkung")}},
                     p.BlockY, more);
        // The count is held as a floating value, so it is clamped before the conversion to int; a
        // value outside the int range would make the conversion undefined. A count of 2.7 prints
        // two rows, a negative one none.
        const int n = int(std::clamp(m.PointLoadCount.value(), 0.0, double(MaxAdditionalLoads)));
        for (int i = 1; i <= n; ++i) {
            // Loads are counted from 1. Element 1 is the load case, 2 the load, 3 and 4 the
            // coordinates. The remark comes from a table shared with the line loads: column 2
            // belongs to point loads, column 3 to line loads of the same number.
            const auto& L = m.PointLoads[std::size_t(i)];
            t.row({{22, num(i, "0")},
                   {41, additionalLoadCaseWord(int(L[1]))},
                   {61, num(L[2], "0.000")},
                   {81, num(L[3], "0.0")},
                   {101, num(L[4], "0.0")},
                   {121, m.LoadRemarks[std::size_t(i)][2]}},
                  i < n);
        }
    } else {
        RuledTable t(p, {20, 30, 50, 70, 85, 100, 115, 130, 165},
                     {{21, QStringLiteral("Nr.")}, {31, QStringLiteral("Lastfall")}, {51, QStringLiteral("Last [kN/m]")},
                      {71, QStringLiteral("xA [cm]")}, {86, QStringLiteral("yA [cm]")}, {101, QStringLiteral("xE [cm]")},
                      {116, QStringLiteral("yE [cm]")}, {131, QStringLiteral("Bemerkung")}},
                     p.BlockY, more);
        const int n = std::clamp(int(m.LineLoadCount), 0, MaxAdditionalLoads);
        for (int i = 1; i <= n; ++i) {
            // Same layout as a point load up to element 4, which here gives the start point;
            // elements 5 and 6 add the end point.
            const auto& L = m.LineLoads[std::size_t(i)];
            t.row({{22, num(i, "0")},
                   {31, additionalLoadCaseWord(int(L[1]))},
                   {51, num(L[2], "0.000")},
                   {71, num(L[3], "0.0")},
                   {86, num(L[4], "0.0")},
                   {101, num(L[5], "0.0")},
                   {116, num(L[6], "0.0")},
                   {131, m.LoadRemarks[std::size_t(i)][3]}},
                  i < n);
        }
    }
    p.PageY += 10;
    p.BlockY = p.PageY;
    // The switch is on at -1 exactly; other values, 1 included, leave the plan out.
    if (p.PrintExtraLoadGraphic == -1) {
        blockStart(p, 185, false, true, 8);
        c.setFontUnderline(false);
        // The picture starts 5 above p.BlockY and is 84 high, so it ends at p.BlockY + 79. The
        // advance of 85 below leaves a gap of 6.
        skipFailure([&] { c.PaintPicture(loadGraphicImage(m, kind), 20, p.BlockY - 5, 120, 84); });
        p.BlockY += 85;
        p.PageY = p.BlockY;
    }
}

// Collects the collectives in use once and prints three tables from that list, so the same numbers
// appear in the same order in each of them.
void collectiveTables(PrintState& p)
{
    const Model& m = p.m;
    // The list keeps the original indices: with collective 2 empty, the rows are labelled 1, 3 and
    // so on. These numbers index the model arrays as well, so they must not be renumbered.
    std::vector<int> rows;
    for (int i = 1; i <= EditedCollectives; ++i)
        if (!p.a.CaseEmpty[i])
            rows.push_back(i);
    {
        RuledTable t(p, {20, 40, 60, 80, 100, 120, 140},
                     {{21, QStringLiteral("LFK Nr.")}, {41, QStringLiteral("N [kN]")}, {61, QStringLiteral("Hx [kN]")},
                      {81, QStringLiteral("Hy [kN]")}, {101, QStringLiteral("Mx [kNm]")}, {121, QStringLiteral("My [kNm]")}},
                     p.BlockY);
        for (int i : rows)
            t.row({{23, num(i, "0")},
                   {41, two(m.CollectiveN[i])},
                   {61, two(m.CollectiveHx[i])},
                   {81, two(m.CollectiveHy[i])},
                   {101, two(m.CollectiveMx[i])},
                   {121, two(m.CollectiveMy[i])}},
                  false);
        p.PageY += 10;
        p.BlockY = p.PageY;
    }
    // The soil and factor tables print underlined, as their block starts
    // leave the printer, up to a page break.
    const QString more = QStringLiteral("Fortsetzung Lasten :");
    {
        blockStart(p, 250, false, true, 8);
        RuledTable t(p, {20, 40, 70, 100, 132},
                     {{21, QStringLiteral("LFK Nr.")}, {41, QStringLiteral("Auflast qd [kN/m²]")},
                      {71, QStringLiteral("Höhe Boden [cm]")}, {101, QStringLiteral("Gamma Boden [kN/m³]")}},
                     p.BlockY, more, true, true);
        // Counts positions instead of iterating over the values, because the last argument of row
        // has to tell whether another row follows. Three rows pass true, true, false.
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const int i = rows[r];
            t.row({{23, num(i, "0")},
                   {45, two(m.CollectiveSurcharge[i])},
                   {75, num(m.CollectiveSoilHeight[i], "0")},
                   {105, two(m.CollectiveSoilUnitWeight[i])}},
                  r + 1 < rows.size());
        }
        p.PageY += 10;
        p.BlockY = p.PageY;
    }
    {
        blockStart(p, 250, false, true, 8);
        RuledTable t(p, {20, 40, 80, 120},
                     {{21, QStringLiteral("LFK Nr.")}, {41, QStringLiteral("Faktor für Standsicherheit")},
                      {81, QStringLiteral("Faktor Anteil ständige Lasten")}},
                     p.BlockY, more, true, true);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const int i = rows[r];
            t.row({{23, num(i, "0")},
                   {45, num(m.CollectiveStabilityFactor[i], "0.000")},
                   {85, num(m.CollectivePermanentShare[i], "0.000")}},
                  r + 1 < rows.size());
        }
        p.PageY += 10;
        p.BlockY = p.PageY;
    }
}

} // namespace

// Prints heading and notes, then takes one of two paths. Without generated combinations the design
// collectives follow and the function ends; otherwise come the characteristic loads, the
// additional loads and the surcharge. Each section runs in its own skipFailure and continues from
// the page position that the previous one left.
void PrintLoads(PrintState& p)
{
    platform::PagedCanvas& c = p.page;
    const Model& m = p.m;
    font(c, 10, true, true);
    text(c, 20, p.BlockY,
         m.ColumnLoadsRead
             ? QStringLiteral("Belastungen : Stützenlasten übernommen aus Position ") + m.ColumnPositionNumber.str()
             : QStringLiteral("Belastungen :"));
    font(c, 10);
    p.BlockY += 5;
    p.PageY = p.BlockY;
    // The sketch spans 143 to 196 and so stays to the right of the load tables, which end at 140.
    // It does not advance p.BlockY, because the notes are written beside it.
    skipFailure([&] { c.PaintPicture(loadDirectionSketch(QSize(265, 300)), 143, p.BlockY - 6, 53, 60); });

    c.setFontSize(8);
    QStringList notes;
    notes << (m.GenerateCombinations ? QStringLiteral("N, Hx, Hy, Mx und My sind charakt. Lasten (ohne Sicherheitsbeiwerte)!")
                                     : QStringLiteral("N, Hx, Hy, Mx und My sind Bemessungslasten (inkl. Sicherheitsbeiwerte)!"));
    notes << QStringLiteral("Das Eigengewicht vom Fundament wird mit 25,0 kN/m³ berücksichtigt!");
    notes << QStringLiteral("Positive Momente Mx und My erzeugen in Punkt 1 Druckspannungen (s. nebenstehendes Bild)!");
    if (m.GenerateCombinations) {
        notes << QStringLiteral("Lasterhöhungsfaktor für Stützenmomente = ") + num(m.ColumnMomentFactor, "0.000") +
                     QStringLiteral(" [-] (nur für Bemessung und Köcher)");
        if (m.SocketKind != 1)
            notes << QStringLiteral("Lasten aus Anprall nur für Köcherbemessung!");
    }
    for (int i = 0; i < notes.size(); ++i)
        text(c, 20, p.BlockY + 4 * i, notes[i]);
    // Amounts to 4 per note: three notes advance by 12, five by 20. A new note therefore needs no
    // change here.
    p.BlockY += 4 * (notes.size() - 1) + 4;

    if (!m.GenerateCombinations) {
        skipFailure([&] { collectiveTables(p); });
        return;
    }
    skipFailure([&] { characteristicTable(p); });
    if (m.SnowAccidental) {
        c.setFontSize(8);
        text(c, 20, p.BlockY, QStringLiteral("Schneelasten werden zusätzlich in außergewöhnlichen Einwirkungen erfasst!"));
        p.PageY += 5;
        p.BlockY = p.PageY;
    }
    // The count is tested first so that a position without such loads gets no heading and no empty
    // table.
    if (m.PointLoadCount > 0)
        skipFailure([&] { additionalLoads(p, false); });
    if (m.LineLoadCount > 0)
        skipFailure([&] { additionalLoads(p, true); });
    skipFailure([&] {
        blockStart(p, 250, false, true, 8);
        // The block start leaves underlining on, which would otherwise carry over into this table.
        c.setFontUnderline(false);
        RuledTable t(p, {20, 70, 100, 140},
                     {{21, QStringLiteral("veränderl. Last q auf GOK [kN/m²]")}, {71, QStringLiteral("Höhe Boden [cm]")},
                      {101, QStringLiteral("Gamma Boden [kN/m³]")}},
                     p.BlockY);
        // On this path the surcharge and soil values are read from entry 1 of the collective
        // arrays, and the surcharge is marked as a characteristic value.
        t.row({{23, two(m.CollectiveSurcharge[1]) + QStringLiteral("  (charakt. Wert)")},
               {75, num(m.CollectiveSoilHeight[1], "0")},
               {105, two(m.CollectiveSoilUnitWeight[1])}},
              false);
        p.PageY += 10;
        p.BlockY = p.PageY;
    });
}

} // namespace padfooting
