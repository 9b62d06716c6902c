/*
 * Prints the support reactions of the column, first for each action without safety factors, then
 * for each load combination with them. Both entry points write through the shared positions of
 * ColumnPrintout: text goes to LineY, PagePosition is set to match after it, and endTable takes
 * LineY back from PagePosition once a table is done. SystemKind and the head support decide which
 * blocks appear, and whether the foot table shows moments. If unusableInput names a row, a note is
 * printed in place of the reaction tables.
 */
#include "programs/steelcolumn/print/column_printout.h"

#include "families/column/print/column_tables.h"
#include "platform/ui/canvas.h"

namespace steelcolumn {

using common::F;
using common::printAt;
using common::setFont;
using columns::boldLine;

namespace {

using Cells = std::vector<std::pair<double, QString>>;

const QString kZero = QStringLiteral("0,00");

// Decides whether head blocks are printed. Kind 2 counts only with HeldAtHeadOnly; without it, it
// gets foot blocks alone. Kind 3 has neither head nor foot blocks, which is why callers test for
// kind 2 separately after this returns false.
bool hasHeadSupport(const Model& m)
{
    return m.SystemKind == 1 || m.SystemKind == 4 || (m.SystemKind == 2 && m.HeldAtHeadOnly);
}

// The rows of the per-action tables: the four actions, then each impact.
struct ActionRow {
    QString label;
    // Last index into SupportReactions: 1 to 4 are the permanent, wind, snow and live loads, 5 and
    // 6 the impacts Fy and Fz. It is not the row's place in the list.
    int action;
};

// An impact gets a row only if its load is not zero. With ImpactLoadY = 0 and ImpactLoadZ = 50 the
// actions are 1, 2, 3, 4, 6, so read the reactions by the action number and never by a running
// count.
std::vector<ActionRow> actionRows(const Model& m)
{
    std::vector<ActionRow> rows = {{QStringLiteral("ständige L. G"), 1},
                                   {QStringLiteral("Wind W"), 2},
                                   {QStringLiteral("Schnee S"), 3},
                                   {QStringLiteral("Nutzlast Q"), 4}};
    if (m.ImpactLoadY != 0)
        rows.push_back({QStringLiteral("Fy,Anprall"), 5});
    if (m.ImpactLoadZ != 0)
        rows.push_back({QStringLiteral("Fz,Anprall"), 6});
    return rows;
}

// The impact rows left out of a table, named below it.
void impactNotes(ColumnPrintout& p)
{
    // Must run after endTable, which puts LineY below the table; each note then moves both
    // positions on by 5. The same test skips the row in the tables, so an impact shows up either
    // as a row or as a note.
    for (const ActionRow& r : actionRows(p.m)) {
        if (!impactReactionsRefused(p.m, r.action))
            continue;
        printAt(p.c, 20, p.LineY, impactReactionsNote(r.label));
        p.LineY += 5;
        p.PagePosition = p.LineY;
    }
}

// Moves both positions below a finished table. With PagePosition 120 and a gap of 8 the next block
// starts at 128; with PagePosition 0 it starts at 45 and the gap is not added.
void endTable(ColumnPrintout& p, double gap)
{
    // A continuation page that got no row: the next block goes below its rule.
    if (p.PagePosition == 0)
        p.PagePosition = 45;
    else
        p.PagePosition += gap;
    p.LineY = p.PagePosition;
}

void footTitle(ColumnPrintout& p)
{
    const Model& m = p.m;
    boldLine(p, 8,
             m.IncludeSelfWeight ? QStringLiteral("Stützenfuß: (Eigengewicht Stütze = ") +
                                       F(m.analysis.ColumnSelfWeight, "0.000") + QStringLiteral(" kN)")
                                 : QStringLiteral("Stützenfuß: (Eigengewicht Stütze ohne Ansatz)"));
    p.LineY += 4;
    p.PagePosition = p.LineY;
}

void actionFootTable(ColumnPrintout& p, bool moments)
{
    const Model& m = p.m;
    // The indices are the end of the column (1 foot, 2 head), the kind of reaction (1 V, 2 H, 3
    // M), the axis (1 y, 2 z, and 1 for V) and the action.
    const auto& R = m.analysis.SupportReactions;
    // Edges and cell positions belong together: headings and labels start 1 right of their edge,
    // values 2. Moving an edge means moving its heading and its value too. The moments add two
    // columns of 30, up to 195.
    std::vector<double> edges = {20, 40, 75, 105, 135};
    Cells heads = {{21, QStringLiteral("Lastfall")},
                   {41, QStringLiteral("V [kN]")},
                   {76, QStringLiteral("Hy [kN]")},
                   {106, QStringLiteral("Hz [kN]")}};
    if (moments) {
        edges = {20, 40, 75, 105, 135, 165, 195};
        heads.push_back({136, QStringLiteral("My [kNm]")});
        heads.push_back({166, QStringLiteral("Mz [kNm]")});
    }
    common::RuledTable t(p, columns::columnTableLayout(edges));
    t.header(p.LineY, heads, 1, 1);
    for (const ActionRow& r : actionRows(m)) {
        const int a = r.action;
        if (impactReactionsRefused(m, a))
            continue;
        // V is read for actions 1 to 4 only; the horizontal impacts 5 and 6 print a fixed zero
        // without a look at the array.
        Cells cells = {{21, r.label},
                       {42, a <= 4 ? F(common::at(R, 1, 1, 1, a), "0.00") : kZero},
                       {77, F(common::at(R, 1, 2, 1, a), "0.00")},
                       {107, F(common::at(R, 1, 2, 2, a), "0.00")}};
        if (moments) {
            cells.push_back({137, F(common::at(R, 1, 3, 1, a), "0.00")});
            cells.push_back({167, F(common::at(R, 1, 3, 2, a), "0.00")});
        }
        t.row(cells, true);
    }
    endTable(p, 8);
    impactNotes(p);
}

void combinationFootTable(ColumnPrintout& p, int n, bool moments)
{
    columns::printCombinationFootTable(p, p.m.analysis, n, moments);
    endTable(p, 8);
}

} // namespace

void PrintSupportReactions(ColumnPrintout& p)
{
    const Model& m = p.m;
    const auto& R = m.analysis.SupportReactions;
    // The value is 12 lower with an impact, as each impact load that is not zero adds a row or a
    // note to the block. The foot block below uses the same difference, 228 against 240.
    p.blockStart(m.ImpactPresent ? 220 : 232);
    boldLine(p, 10, QStringLiteral("Auflagerreaktionen (ohne Sicherheitsbeiwerte):"));
    setFont(p.c, 8);
    p.LineY += 5;
    // The note stands in for the reaction tables; a system without them
    // shows none.
    if (const QString row = unusableInput(m); !row.isEmpty()) {
        if (!hasHeadSupport(m) && m.SystemKind != 2)
            return;
        printAt(p.c, 20, p.LineY, supportReactionsRefused(row));
        p.LineY += 8;
        p.PagePosition = p.LineY;
        return;
    }
    if (hasHeadSupport(m)) {
        boldLine(p, 8, QStringLiteral("Stützenkopf:"));
        p.LineY += 4;
        p.PagePosition = p.LineY;
        common::RuledTable t(p, columns::columnTableLayout({20, 40, 75, 105, 135}));
        t.header(p.LineY,
                 {{21, QStringLiteral("Lastfall")},
                  {41, QStringLiteral("V [kN]")},
                  {76, QStringLiteral("Hy [kN]")},
                  {106, QStringLiteral("Hz [kN]")}},
                 1, 1);
        // The head table gives V as a fixed zero for each action; only Hy and Hz come from the
        // results.
        for (const ActionRow& r : actionRows(m))
            if (!impactReactionsRefused(m, r.action))
                t.row({{21, r.label},
                       {42, kZero},
                       {77, F(common::at(R, 2, 2, 1, r.action), "0.00")},
                       {107, F(common::at(R, 2, 2, 2, r.action), "0.00")}},
                      true);
        endTable(p, 6);
        impactNotes(p);
        p.blockStart(m.ImpactPresent ? 228 : 240);
        footTitle(p);
        // Only kind 1 goes without the My and Mz columns; kind 4 and a kind 2 column held at the
        // head get them.
        actionFootTable(p, m.SystemKind != 1);
    } else if (m.SystemKind == 2) {
        footTitle(p);
        actionFootTable(p, true);
    }
}

void PrintCombinationSupportReactions(ColumnPrintout& p)
{
    const Model& m = p.m;
    const auto& R = m.analysis.CombinationReactions;
    ++p.PrintStepCount;
    // Accidental snow adds combinations 11 and 12. The same n bounds the list of rules, the head
    // table and the foot table, so the numbers agree between them.
    const int n = m.AccidentalSnow ? 12 : 10;
    // Kind 2 gets the rules of the combinations as a list of its own, held at the head or not.
    // Starting at 100, ten combinations run from 105 to 135 and the next block follows at 140;
    // twelve end at 141 and lead to 146.
    if (m.SystemKind == 2) {
        p.blockStart(200);
        boldLine(p, 10, QStringLiteral("Auflagerreaktionen aus Lastfallkollektiven (gamma - fach):"));
        setFont(p.c, 8);
        p.LineY += 5;
        for (int k = 1; k <= n; ++k) {
            printAt(p.c, 20, p.LineY,
                    QStringLiteral("LFK Nr.") + F(double(k), "0") + QStringLiteral(": ") + columns::combinationName(m.analysis, k));
            p.LineY += 3;
        }
        p.LineY += 5;
        p.PagePosition = p.LineY;
    }
    // The rules of the combinations hold whatever the loads; only the
    // reactions cannot be given, so the note takes the place of the head and
    // foot blocks: under the head block's heading where the column has a
    // head support, else where the foot block would start. A system without
    // these blocks shows no note either.
    if (const QString row = unusableInput(m); !row.isEmpty()) {
        if (hasHeadSupport(m)) {
            p.blockStart(230);
            boldLine(p, 10, QStringLiteral("Auflagerreaktionen aus Lastfallkollektiven (gamma - fach): "));
            p.LineY += 5;
        } else if (m.SystemKind == 2) {
            p.blockStart(240);
        } else {
            return;
        }
        setFont(p.c, 8);
        printAt(p.c, 20, p.LineY, supportReactionsRefused(row));
        p.LineY += 8;
        p.PagePosition = p.LineY;
        return;
    }
    if (hasHeadSupport(m)) {
        p.blockStart(230);
        boldLine(p, 10, QStringLiteral("Auflagerreaktionen aus Lastfallkollektiven (gamma - fach): "));
        setFont(p.c, 8);
        p.LineY += 5;
        // The table below leaves out combinations without a head reaction, so with all of them
        // zero it would be a header without rows; this line takes its place.
        if (m.analysis.HeadReactionsAllZero) {
            boldLine(p, 8, QStringLiteral("Stützenkopf: alle Lagerreaktionen gleich Null!"));
            p.LineY += 5;
            p.PagePosition = p.LineY;
        } else {
            boldLine(p, 8, QStringLiteral("Stützenkopf: (gedruckt werden nur Kombinationen mit Werten ungleich Null!)"));
            p.LineY += 4;
            p.PagePosition = p.LineY;
            common::RuledTable t(p, columns::columnTableLayout({20, 40, 75, 105, 135, 195},
                                                QStringLiteral("Fortsetzung Auflagerreaktionen :")));
            t.header(p.LineY,
                     {{21, QStringLiteral("LFK")},
                      {41, QStringLiteral("Vd [kN]")},
                      {76, QStringLiteral("Hyd [kN]")},
                      {106, QStringLiteral("Hzd [kN]")},
                      {136, QStringLiteral("LFK - Bildungsvorschrift")}},
                     1, 1);
            for (int k = 1; k <= n; ++k) {
                // The index order differs from SupportReactions: here the combination comes third
                // and the axis last. Swapping them would read another combination's value.
                const double hy = common::valueOr0(R, 2, 2, k, 1), hz = common::valueOr0(R, 2, 2, k, 2);
                // Both values must be exactly zero for the row to drop out. With hy = 0 and hz =
                // 3.5 it is printed, and so is a value of 0.001 that rounds to zero. Rows keep
                // their number k, so the LFK column may have gaps.
                if (hy == 0 && hz == 0)
                    continue;
                t.row({{24, F(double(k), "0")},
                       {42, kZero},
                       {77, F(hy, "0.00")},
                       {107, F(hz, "0.00")},
                       {136, columns::combinationName(m.analysis, k)}},
                      k == n);
            }
            endTable(p, 6);
        }
    } else if (m.SystemKind != 2) {
        return;
    }
    // Reached by kinds 1, 2 and 4. The foot block starts separately from the head block, so it has
    // its own title and positions.
    p.blockStart(240);
    boldLine(p, 8, QStringLiteral("Stützenfuß:"));
    p.LineY += 4;
    p.PagePosition = p.LineY;
    combinationFootTable(p, n, m.SystemKind != 1);
}

} // namespace steelcolumn
