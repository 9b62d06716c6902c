/*
 * Prints the internal forces of the beam as a series of ruled tables: design values for spans and
 * supports, support forces, and on request the values per load case, followed by the zero points
 * of the moments. PrintInternalForces supplies the titles, columns and a callback that builds one
 * row, while section() does the drawing and moves the page heights on. PrintLineY and DiagramTopY
 * of the BeamPrintout carry the position from one table to the next, so the order of the calls is
 * the order on paper.
 */
#include "programs/rcbeam/print/chapters.h"

#include "platform/ui/canvas.h"

namespace rcbeam {

namespace {

using Cells = std::vector<std::pair<double, QString>>;

std::vector<double> everyTen(double first, double last)
{
    std::vector<double> v;
    // Both ends are included, and the small tolerance protects the last edge from rounding. From
    // 20 to 170 this gives 16 edges, that is 15 columns.
    for (double x = first; x <= last + 1e-9; x += 10)
        v.push_back(x);
    return v;
}

// A table section: its heading at the block start, header and rows.
void section(BeamPrintout& p, double limit, const QString& title, const TableLayout& layout, const Cells& heads,
             double textOffset, int rows, const std::function<Cells(int)>& row)
{
    // The block start comes first because it settles the page and the DiagramTopY at which the
    // heading is printed. The heading takes 7 mm, and both heights are then set level before the
    // table is built on them.
    p.beginBlock(limit);
    heading(p.c, p.DiagramTopY, title);
    p.DiagramTopY += 7;
    p.PrintLineY = p.DiagramTopY;
    RuledTable t(p, layout);
    t.header(p.DiagramTopY, heads, textOffset, 1);
    // Rows count from 1, as the result arrays do, and the last one is announced to the table. Each
    // row is built and used inside this call, so the callbacks may safely hold references to the
    // caller's local variables.
    for (int i = 1; i <= rows; ++i)
        t.row(row(i), i == rows);
    p.PrintLineY += 10;
    p.DiagramTopY = p.PrintLineY;
}

void restraintMoments(BeamPrintout& p)
{
    const Model& m = p.m;
    const BeamResults& r = p.a.run.results;
    // End conditions 1 and 3 are the ones with a moment to report; with neither at either end
    // nothing is printed and the heights stay as they are.
    const bool left = m.LeftEndCondition == 1 || m.LeftEndCondition == 3;
    const bool right = m.RightEndCondition == 1 || m.RightEndCondition == 3;
    if (!left && !right)
        return;
    // Moves up into the 10 mm that section() left under the support forces, so the lines stand
    // close to the table they belong to. After a page break this is dropped and the text starts at
    // 30.
    p.DiagramTopY = p.PrintLineY - 4;
    if (p.PrintLineY >= 260) {
        p.finishPage();
        p.PrintPageFrame();
        p.PrintLineY = p.DiagramTopY = 30;
    }
    setFont(p.c, 8);
    auto line = [&](int e, const QString& lead) {
        printAt(p.c, 20, p.DiagramTopY,
                lead + F(at(r.EndMomentSums, e, 1), "0.00") + QStringLiteral(" kNm  /  M(q) = ") +
                    F(at(r.EndMomentSums, e, 2), "0.00") + QStringLiteral("/") + F(at(r.EndMomentMinSum, e), "0.00") +
                    QStringLiteral(" kNm (max/min)"));
        p.DiagramTopY += 7;
    };
    if (left)
        line(1, QStringLiteral("Momente am linken Lager:  M(g) = "));
    if (right) {
        // Each line moves down by 7, so taking back 3 sets a pair only 4 apart. From a PrintLineY
        // of 200 the left line stands at 196 and the right one at 200, and the section ends at
        // 207; a single line would end it at 203.
        if (left)
            p.DiagramTopY -= 3;
        line(2, QStringLiteral("Momente am rechten Lager:  M(g) = "));
    }
    p.PrintLineY = p.DiagramTopY;
}

} // namespace

void PrintInternalForces(BeamPrintout& p)
{
    const Model& m = p.m;
    const Envelopes& e = p.a.run.envelopes;
    const BeamResults& r = p.a.run.results;
    const int n = m.SpanCount;
    const auto d3 = "0.000";
    const auto d2 = "0.00";

    QString spanTitle = QStringLiteral("Feldschnittgrößen (mit Teilsicherheitsbeiwerten):");
    QString supportTitle = QStringLiteral("Lagerschnittgrößen (mit Teilsicherheitsbeiwerten):");
    // The wording about the exceptional snow case needs both the option and actual snow loads. If
    // either is missing, the title only says that the Psi0 values are left out. With NoPsi0 off
    // the plain titles above remain.
    if (m.NoPsi0) {
        const QString variant = m.SnowExceptional23 && m.HasSnowLoads
                                    ? QStringLiteral("(mit Teilsicherheitsbeiwerten, bei außergew. LFK mit Psi1 und Psi2-Werten):")
                                    : QStringLiteral("(mit Teilsicherheitsbeiwerten, aber ohne Psi0-Werte):");
        spanTitle = QStringLiteral("Feldschnittgrößen ") + variant;
        supportTitle = QStringLiteral("Lagerschnittgrößen ") + variant;
    }

    section(p, 240, spanTitle, {{20, 40, 80, 120, 160}, 10, 260, QStringLiteral("Fortsetzung Feldschnittgrößen :"), 12, 10},
            {{22, QStringLiteral("Feld")},
             {43, QStringLiteral("max.Md [kNm]")},
             {83, QStringLiteral("min.Md [kNm]")},
             {123, QStringLiteral("abs.max.Vd [kN]")}},
            2, n, [&](int i) -> Cells {
                return {{23, F(i, "##")},
                        {43, F(at(e.SpanMaxDesignMoment, i), d3)},
                        {83, F(at(e.SpanMinDesignMoment, i), d3)},
                        {123, F(at(e.SpanMaxAbsDesignShear, i), d3)}};
            });

    section(p, 240, supportTitle,
            {{20, 30, 55, 80, 105, 130, 155, 180}, 8, 260, QStringLiteral("Fortsetzung Lagerschnittgrößen:"), 12, 8},
            {{21, QStringLiteral("Lager")},
             {32, QStringLiteral("min.Md [kNm]")},
             {57, QStringLiteral("max.Md [kNm]")},
             {81, QStringLiteral("min.Vd-links [kN]")},
             {106, QStringLiteral("max.Vd-links [kN]")},
             {131, QStringLiteral("min.Vd-rechts [kN]")},
             {156, QStringLiteral("max.Vd-rechts [kN]")}},
            1, n + 1, [&](int i) -> Cells {
                // The last index picks the extreme, 1 for the minimum and 2 for the maximum. For
                // the shears the index before it is the side, 1 for left and 2 for right.
                return {{23, F(i, "0")},
                        {33, F(at(e.SupportMomentExtremes, i, 1), d3)},
                        {58, F(at(e.SupportMomentExtremes, i, 2), d3)},
                        {83, F(at(e.SupportShearExtremes, i, 1, 1), d3)},
                        {108, F(at(e.SupportShearExtremes, i, 1, 2), d3)},
                        {133, F(at(e.SupportShearExtremes, i, 2, 1), d3)},
                        {158, F(at(e.SupportShearExtremes, i, 2, 2), d3)}};
            });

    section(p, 240, QStringLiteral("Auflagerkräfte (ohne Teilsicherheitsbeiwerte):"),
            {{20, 30, 55, 80, 105, 130, 155}, 8, 260, QStringLiteral("Fortsetzung Auflagerkräfte :"), 12, 8},
            {{21, QStringLiteral("Lager")},
             {33, QStringLiteral("max.F [kN]")},
             {58, QStringLiteral("min.F [kN]")},
             {83, QStringLiteral("F aus g [kN]")},
             {108, QStringLiteral("F aus q* [kN]")},
             {133, QStringLiteral("Vollast g+q [kN]")}},
            1, n + 1, [&](int i) -> Cells {
                // The maximum is printed first here but is stored at index 2, so the indices run
                // against the columns. The cell for q holds two numbers, the sum and the minimum,
                // divided by a slash.
                return {{23, F(i, "0")},
                        {33, F(at(r.SupportForceExtremes, i, 2), d2)},
                        {58, F(at(r.SupportForceExtremes, i, 1), d2)},
                        {83, F(at(r.SupportForceSums, i, 1), d2)},
                        {108, F(at(r.SupportForceSums, i, 2), d2) + QStringLiteral("/") + F(at(r.SupportForcesQMin, i), d2)},
                        {133, F(at(r.SupportForceTotals, i), d2)}};
            });

    restraintMoments(p);

    if (p.opt.PrintSupportForcesPerLoadCase) {
        Cells heads{{21, QStringLiteral("Lager")}, {31, QStringLiteral("LF g")}};
        // Head and cell of action type k share the position 31 + 10 k, 1 mm inside a column of the
        // 10 mm grid. The grid ends at 170, which leaves room for k up to 13; more action types
        // would need more edges.
        for (int k = 1; k <= ActionTypeCount; ++k)
            heads.emplace_back(31 + 10 * k, QStringLiteral("EWA ") + QString::number(k));
        for (bool maximum : {true, false}) {
            const auto& forces = maximum ? r.SupportForcesMax : r.SupportForcesMin;
            section(p, 240,
                    maximum ? QStringLiteral("Auflagerkräfte für Einzellastfälle [kN] (charakt.), maximale Werte:")
                            : QStringLiteral("Auflagerkräfte für Einzellastfälle [kN] (charakt.), minimale Werte:"),
                    {everyTen(20, 170), 6, 260, QStringLiteral("Fortsetzung Auflagerkräfte aus Einzellastfällen:"), 10, 8},
                    heads, 1, n + 1, [&](int i) -> Cells {
                        // The permanent load has no maximum or minimum of its own, so its column
                        // is the same in both tables.
                        Cells cells{{23, F(i, "0")}, {31, F(at(r.SupportForceSums, i, 1), d2)}};
                        for (int k = 1; k <= ActionTypeCount; ++k)
                            cells.emplace_back(31 + 10 * k, F(at(forces, i, k), d2));
                        return cells;
                    });
        }
    }

    if (p.opt.PrintShearsPerLoadCase) {
        Cells heads{{21, QStringLiteral("Lager")}, {41, QStringLiteral("EW g")}};
        for (int k = 1; k <= ActionTypeCount; ++k)
            heads.emplace_back(41 + 10 * k, QStringLiteral("EW ") + QString::number(k));
        // The first column is 20 mm wide for the support number, and the 10 mm grid begins at 40.
        std::vector<double> edges{20};
        for (double x : everyTen(40, 180))
            edges.push_back(x);
        for (int s = 1; s <= 2; ++s)
            section(p, 220,
                    s == 1 ? QStringLiteral("charakt.Querkräfte |max.Vk,links| an den Lagern für Einzellastfälle in kN:")
                           : QStringLiteral("charakt.Querkräfte |max.Vk,rechts| an den Lagern für Einzellastfälle in kN:"),
                    {edges, 6, 260,
                     s == 1 ? QStringLiteral("Fortsetzung Querkräfte Vk,links aus Einzellastfällen:")
                            : QStringLiteral("Fortsetzung Querkräfte Vk,rechts aus Einzellastfällen:"),
                     12, 8},
                    heads, 1, n + 1, [&](int i) -> Cells {
                        Cells cells{{23, F(i, "0")}};
                        // Index 1 holds the permanent load, so action type k is found at j = k +
                        // 1. For type 3 this is j = 4 at position 71, right under its head at 41 +
                        // 10 * 3.
                        for (int j = 1; j <= ActionTypeCount + 1; ++j)
                            cells.emplace_back(41 + 10 * (j - 1), F(at(e.CharacteristicSupportShears, i, j, s), d2));
                        return cells;
                    });
    }

    // A single span without cantilevers is left out, as the table deals with zero points of
    // support moments.
    if (n > 1 || m.LeftCantileverLength > 0 || m.RightCantileverLength > 0)
        section(p, 240, QStringLiteral("Momentennullpunkte (für Stützmomente):"),
                {{20, 30, 55, 80}, 8, 260, QStringLiteral("Fortsetzung Momentennullpunkte :"), 12, 8},
                {{21, QStringLiteral("Feld")}, {33, QStringLiteral("x1 [m]")}, {58, QStringLiteral("x2 [m]")}}, 1, n,
                [&](int i) -> Cells {
                    const double x1 = valueOr0(e.SupportMomentZeroPoints, i, 1);
                    const double x2 = valueOr0(e.SupportMomentZeroPoints, i, 2);
                    // A missing value reads as 0 too, so a span without any zero point shows
                    // dashes. If only one of the two is 0, both are printed as numbers.
                    if (x1 == 0 && x2 == 0)
                        return {{23, F(i, "0")}, {33, QStringLiteral("----")}, {58, QStringLiteral("----")}};
                    return {{23, F(i, "0")}, {33, F(x1, d3)}, {58, F(x2, d3)}};
                });

    if (p.PrintLineY >= 240)
        p.finishPage();
}

} // namespace rcbeam
