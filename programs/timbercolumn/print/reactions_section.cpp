/*
 * Prints the support reactions of the column, first per action without safety factors, then per
 * load combination with them. Both public functions read the stored analysis, decide from the
 * system kind whether there is a head part, a foot part or both, and put a note in place of the
 * figures when the input is unusable. Text moves CurrentLineY and tables move PagePosition, so the
 * two are brought level at each change from one to the other.
 */
#include "programs/timbercolumn/print/column_printout.h"

#include "programs/timbercolumn/analysis/column_analysis.h"

#include "families/column/print/column_tables.h"
#include "platform/ui/canvas.h"

namespace timbercolumn {

using common::F;
using common::printAt;
using common::setFont;
using columns::boldLine;

namespace {

using Cells = std::vector<std::pair<double, QString>>;

// Stands in the vertical column of both head tables: there the head carries horizontal reactions
// and no V.
const QString kZero = QStringLiteral("0,00");

// Kind 2 has a support at its head just when HeldAtHeadOnly is set; kind 3 has none.
bool hasHeadSupport(const Model& m)
{
    return m.SystemKind == 1 || m.SystemKind == 4 || (m.SystemKind == 2 && m.HeldAtHeadOnly);
}

// A finished table leaves its lower end in PagePosition. The gap is added there and copied back to
// CurrentLineY; without the copy the next heading would print over the table.
void endTable(ColumnPrintout& p, double gap)
{
    p.PagePosition += gap;
    p.CurrentLineY = p.PagePosition;
}

const Cells kActionHeads = {{21, QStringLiteral("Lastfall")},
                            {41, QStringLiteral("V [kN]")},
                            {76, QStringLiteral("Hy [kN]")},
                            {106, QStringLiteral("Hz [kN]")}};

// The order is that of the action index 1 to 4 in SupportReactions, read here as a - 1.
const QString kActionLabels[] = {QStringLiteral("ständige L. G"), QStringLiteral("Wind W"), QStringLiteral("Schnee S"),
                                 QStringLiteral("Nutzlast Q")};

// In SupportReactions the first index is 1 for the foot and 2 for the head, the second 1 for V, 2
// for H and 3 for M, the third the direction (1 y, 2 z), the last the action.
void actionFootTable(ColumnPrintout& p, bool moments)
{
    const auto& R = p.m.analysis.SupportReactions;
    std::vector<double> edges = {20, 40, 75, 105, 135};
    Cells heads = kActionHeads;
    if (moments) {
        // Edges, heads and cells must grow together: four columns have five edges, six columns
        // have seven.
        edges = {20, 40, 75, 105, 135, 165, 195};
        heads.push_back({136, QStringLiteral("My [kNm]")});
        heads.push_back({166, QStringLiteral("Mz [kNm]")});
    }
    common::RuledTable t(p, columns::columnTableLayout(edges));
    t.header(p.CurrentLineY, heads, 1, 1);
    for (int a = 1; a <= 4; ++a) {
        Cells cells = {{21, kActionLabels[a - 1]},
                       {42, F(common::at(R, 1, 1, 1, a), "0.00")},
                       {77, F(common::at(R, 1, 2, 1, a), "0.00")},
                       {107, F(common::at(R, 1, 2, 2, a), "0.00")}};
        if (moments) {
            cells.push_back({137, F(common::at(R, 1, 3, 1, a), "0.00")});
            cells.push_back({167, F(common::at(R, 1, 3, 2, a), "0.00")});
        }
        t.row(cells, true);
    }
    endTable(p, 8);
}

const QString kDesignTitle = QStringLiteral("Auflagerreaktionen aus Lastfallkollektiven (gamma - fach):");

// Leaves the font at 8 pt for the lines that follow the title.
void designTitle(ColumnPrintout& p)
{
    boldLine(p, 10, kDesignTitle);
    setFont(p.c, 8);
    p.CurrentLineY += 5;
}

// Horizontal head reaction of combination k; dir 1 gives Hyd, dir 2 gives Hzd.
double headValue(const Model& m, int k, int dir)
{
    return common::valueOr0(m.analysis.CombinationReactions, 2, 2, k, dir);
}

void headTable(ColumnPrintout& p, int n)
{
    const Model& m = p.m;
    common::RuledTable t(p, columns::columnTableLayout({20, 40, 75, 105, 135, 195}, QStringLiteral("Fortsetzung Auflagerreaktionen :")));
    t.header(p.CurrentLineY,
             {{21, QStringLiteral("LFK")},
              {41, QStringLiteral("Vd [kN]")},
              {76, QStringLiteral("Hyd [kN]")},
              {106, QStringLiteral("Hzd [kN]")},
              {136, QStringLiteral("LFK - Bildungsvorschrift")}},
             1, 1);
    // The test is on the unrounded value, so a reaction of 0.001 still gets a row although both
    // figures read as zero.
    auto printed = [&](int k) { return headValue(m, k, 1) != 0 || headValue(m, k, 2) != 0; };
    for (int k = 1; k <= n; ++k) {
        if (!printed(k))
            continue;
        // The last row must be known before it is written. With n = 5 and values in combinations 2
        // and 4, row 2 finds 4 and passes false, while row 4 finds nothing more and passes true.
        bool later = false;
        for (int j = k + 1; j <= n && !later; ++j)
            later = printed(j);
        t.row({{24, F(double(k), "0")},
               {42, kZero},
               {77, F(headValue(m, k, 1), "0.00")},
               {107, F(headValue(m, k, 2), "0.00")},
               {136, columns::combinationName(m.analysis, k)}},
              !later);
    }
    endTable(p, 6);
}

void combinationFootTable(ColumnPrintout& p, int n, bool moments)
{
    columns::printCombinationFootTable(p, p.m.analysis, n, moments);
    endTable(p, 8);
}

} // namespace

void PrintCharacteristicReactions(ColumnPrintout& p)
{
    const Model& m = p.m;
    const auto& R = m.analysis.SupportReactions;
    p.sectionStart(232);
    boldLine(p, 10, QStringLiteral("Auflagerreaktionen (ohne Sicherheitsbeiwerte):"));
    setFont(p.c, 8);
    p.CurrentLineY += 5;
    // An empty text means the input can be used. The title is already printed, so the note stands
    // beneath it in place of the tables.
    if (const QString row = unusableInput(m); !row.isEmpty()) {
        printAt(p.c, 20, p.CurrentLineY, supportReactionsRefused(row));
        p.CurrentLineY += 8;
        p.PagePosition = p.CurrentLineY;
        return;
    }
    // Without a head support the foot takes everything, so its table has the moment columns and no
    // head part is printed.
    if (!hasHeadSupport(m)) {
        boldLine(p, 8, QStringLiteral("Stützenfuß:"));
        p.CurrentLineY += 4;
        p.PagePosition = p.CurrentLineY;
        actionFootTable(p, true);
        return;
    }
    boldLine(p, 8, QStringLiteral("Stützenkopf:"));
    p.CurrentLineY += 4;
    p.PagePosition = p.CurrentLineY;
    common::RuledTable t(p, columns::columnTableLayout({20, 40, 75, 105, 135}));
    t.header(p.CurrentLineY, kActionHeads, 1, 1);
    for (int a = 1; a <= 4; ++a)
        t.row({{21, kActionLabels[a - 1]},
               {42, kZero},
               {77, F(common::at(R, 2, 2, 1, a), "0.00")},
               {107, F(common::at(R, 2, 2, 2, a), "0.00")}},
              true);
    endTable(p, 6);
    // Head and foot are separate sections: the foot may move to a new page on its own.
    p.sectionStart(240);
    boldLine(p, 8,
             m.IncludeSelfWeight ? QStringLiteral("Stützenfuß: (Eigengewicht Stütze = ") +
                                       F(m.analysis.ColumnSelfWeight, "0.000") + QStringLiteral(" kN)")
                                 : QStringLiteral("Stützenfuß: (Eigengewicht Stütze ohne Ansatz)"));
    p.CurrentLineY += 4;
    p.PagePosition = p.CurrentLineY;
    // The Pendelstütze (kind 1) has a hinged foot, so its table goes without the moment columns.
    actionFootTable(p, m.SystemKind != 1);
}

// Kind 2 starts with the list of its combination rules. After that come the head part, where there
// is a head support, and the foot part; a system with neither prints nothing.
void PrintDesignReactions(ColumnPrintout& p)
{
    const Model& m = p.m;
    const int n = m.analysis.CombinationCount;
    if (m.SystemKind == 2) {
        p.sectionStart(210);
        designTitle(p);
        for (int k = 1; k <= n; ++k) {
            printAt(p.c, 20, p.CurrentLineY,
                    QStringLiteral("LFK Nr.") + F(double(k), "0") + QStringLiteral(": ") + columns::combinationName(m.analysis, k));
            p.CurrentLineY += 3;
        }
        p.CurrentLineY += 5;
        p.PagePosition = p.CurrentLineY;
    }
    // The rules of the combinations hold whatever the loads; only the
    // reactions cannot be given, so the note takes the place of the head and
    // foot parts: under the title where the column has a head support, else
    // where the foot part would start. A system without them shows no note.
    if (const QString row = unusableInput(m); !row.isEmpty()) {
        if (hasHeadSupport(m)) {
            p.sectionStart(230);
            designTitle(p);
        } else if (m.SystemKind == 2) {
            p.sectionStart(240);
            setFont(p.c, 8);
        } else {
            return;
        }
        printAt(p.c, 20, p.CurrentLineY, supportReactionsRefused(row));
        p.CurrentLineY += 8;
        p.PagePosition = p.CurrentLineY;
        return;
    }
    const bool head = hasHeadSupport(m);
    if (head) {
        p.sectionStart(230);
        designTitle(p);
        // With no value other than zero the head table would have a header and no rows, so one
        // sentence replaces it.
        if (m.analysis.HeadReactionsAllZero) {
            boldLine(p, 8, QStringLiteral("Stützenkopf: alle Lagerreaktionen gleich Null!"));
            p.CurrentLineY += 5;
            p.PagePosition = p.CurrentLineY;
        } else {
            boldLine(p, 8, QStringLiteral("Stützenkopf: (gedruckt werden nur Kombinationen mit Werten ungleich Null!)"));
            p.CurrentLineY += 4;
            p.PagePosition = p.CurrentLineY;
            headTable(p, n);
        }
    } else if (m.SystemKind != 2) {
        return;
    }
    p.sectionStart(240);
    // A kind 2 column without a head support gets no second title here, as the one above its
    // combination list still applies.
    boldLine(p, 8, head ? QStringLiteral("Stützenfuß: (gedruckt werden nur Kombinationen mit Werten ungleich Null!)")
                        : QStringLiteral("Stützenfuß:"));
    p.CurrentLineY += 4;
    p.PagePosition = p.CurrentLineY;
    combinationFootTable(p, n, m.SystemKind != 1);
    setFont(p.c, 8);
}

} // namespace timbercolumn
