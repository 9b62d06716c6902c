// The load tables and the support-reaction tables of the result view.

#include "programs/timbercolumn/print/result_view.h"

#include "programs/timbercolumn/analysis/column_analysis.h"

#include "common/ui/rich_text_writer.h"
#include "platform/core/number_format.h"
#include "platform/ui/rich_text.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace timbercolumn {
namespace {

QString num(double v, const char* pattern) { return platform::formatNumber(v, pattern); }

template <typename A, typename... I>
double at(const A& a, I... i)
{
    return a.inRange(i...) ? double(a(i...)) : 0.0;
}

// A code as the tables store it; anything but a whole number is no code.
int code(double v)
{
    return std::isfinite(v) && v == std::floor(v) && std::abs(v) < 100 ? int(v) : 0;
}

QString remark(const Model& m, int row, int column)
{
    return m.LoadRowRemarks.inRange(column, row) ? m.LoadRowRemarks(column, row) : QString();
}

const char* const kNodeActions[] = {"ständige Lasten G", "Windlasten W", "Schneelasten S", "sonst. veränderl. Last Q"};
const char* const kBarKinds[] = {"Einzellast", "Gleichlast", "Trapezlast", "Teiltrapezl.", "Einzelmoment"};
const char* const kReactionRows[] = {"ständig G", "Wind W", "Schnee S", "Nutzlast Q"};

// The free cantilever carries nothing at its head.
bool hasHeadTable(const Model& m) { return m.SystemKind != 2 || m.HeldAtHeadOnly; }
// Only the pendulum column has a foot without moments.
bool footHasMoments(const Model& m) { return m.SystemKind != 1; }

// The tables stand in Courier New 8 pt, 96 twips a character on tab stops
// every 720 twips.
constexpr int kCharTwips8 = 96;

QString value(double v) { return num(v, "0.00"); }

// A cell and the tabs written before it.
struct Cell {
    int tabs;
    QString text;
};
using Row = QList<Cell>;

constexpr int kStopTwips = 720;

int afterTabs(int x, int tabs)
{
    for (int i = 0; i < tabs; ++i)
        x = (x / kStopTwips + 1) * kStopTwips;
    return x;
}

int textTwips(const QString& s) { return int(s.size()) * kCharTwips8; }

// Where each caption of the row starts [twips].
std::vector<int> captionStarts(const Row& caption)
{
    std::vector<int> starts;
    int x = 0;
    for (const Cell& c : caption) {
        x = afterTabs(x, c.tabs);
        starts.push_back(x);
        x += textTwips(c.text);
    }
    return starts;
}

// Where a cell starts when it goes to the first stop at or after its
// caption's start, keeping at least one tab if it had any.
int firstStopFrom(int x, int tabs, int captionStart)
{
    tabs = tabs > 0 ? 1 : 0;
    while (afterTabs(x, tabs) < captionStart)
        ++tabs;
    return tabs;
}

// The caption row in bold, then the rows, each cell after its own number of
// tabs. Where that number would leave a cell outside its caption's column
// (a long value before it, or a tab left out with an unknown code), the cell
// goes to the first stop at or after its caption instead. Only where a cell
// cannot start before the next caption even so does that caption (and the
// ones after it) move right by whole stops.
void fixedTabRows(common::RichTextWriter& w, Row caption, QList<Row> rows, bool underlineHead)
{
    const qsizetype n = caption.size();
    std::vector<int> pen;
    for (Row& row : rows) {
        row.resize(n);
        pen.push_back(textTwips(row[0].text));
    }
    std::vector<int> starts = captionStarts(caption);
    for (qsizetype c = 1; c < n; ++c) {
        if (c + 1 < n) {
            int latest = -1;
            for (qsizetype r = 0; r < rows.size(); ++r) {
                const Cell& cell = rows[r][c];
                if (!cell.text.isEmpty())
                    latest = std::max(latest, afterTabs(pen[r], firstStopFrom(pen[r], cell.tabs, starts[c])));
            }
            while (starts[c + 1] <= latest) {
                ++caption[c + 1].tabs;
                starts = captionStarts(caption);
            }
        }
        for (qsizetype r = 0; r < rows.size(); ++r) {
            Cell& cell = rows[r][c];
            const int at = afterTabs(pen[r], cell.tabs);
            if (at < starts[c] || (c + 1 < n && at >= starts[c + 1]))
                cell.tabs = firstStopFrom(pen[r], cell.tabs, starts[c]);
            pen[r] = afterTabs(pen[r], cell.tabs) + textTwips(cell.text);
        }
    }
    auto line = [](const Row& row) {
        QString s;
        for (const Cell& c : row)
            s += QString(c.tabs, QLatin1Char('\t')) + c.text;
        return s;
    };
    w.bold(true);
    w.ul(underlineHead);
    w << line(caption);
    w.br();
    w.bold(false);
    w.ul(false);
    for (const Row& row : rows) {
        w << line(row);
        w.br();
    }
}

} // namespace

void WriteNodeLoadTable(platform::RichTextBox& box, const Model& m)
{
    common::RichTextWriter w(box);
    if (m.NodeLoadCount == 0) {
        w << "Keine Knotenlasten vorhanden!";
        w.br();
    } else {
        w.bold(true);
        w << "Knotenlasten:";
        w.br();
        w.size(8);
        w.bold(false);
        w << "(Richtungen: 1 = vertikal, 2 = in y-Richtung bzw. um z-Achse, 3 = in z-Richtung bzw. um y-Achse";
        w.br();
        const Row caption = {{0, QStringLiteral("Lastart")},
                             {1, QStringLiteral("Richtung")},
                             {1, QStringLiteral("Einwirkungsart")},
                             {2, QStringLiteral("F / M [kN / kNm]")},
                             {1, QStringLiteral("ey [cm]")},
                             {1, QStringLiteral("ez [cm]")},
                             {1, QStringLiteral("Bemerkung              ")}};
        QList<Row> rows;
        const auto& nl = m.NodeLoads;
        for (int i = 1; i <= m.NodeLoadCount; ++i) {
            const int kind = code(at(nl, i, 1)), dir = code(at(nl, i, 2)), action = code(at(nl, i, 3));
            const bool knownDir = dir >= 1 && dir <= 3, knownAction = action >= 1 && action <= 4;
            // "Moment" is short: a tab after it, one more before the action,
            // and direction 1 one more still.
            const int dirTabs = (kind == 2 ? 1 : 0) + (knownDir ? 1 : 0);
            const int actionTabs = (kind == 2 ? 1 : 0) + (dir == 1 ? 1 : 0) + (knownAction ? 1 : 0);
            rows.append({{0, kind == 1 ? QStringLiteral("Einzellast") : kind == 2 ? QStringLiteral("Moment") : QString()},
                         {dirTabs, knownDir ? QString::number(dir) : QString()},
                         {actionTabs, knownAction ? QString::fromUtf8(kNodeActions[action - 1]) : QString()},
                         {knownAction && action != 4 ? 2 : 1, num(at(nl, i, 4), "0.000")},
                         {3, num(at(nl, i, 5), "0.0")},
                         {2, num(at(nl, i, 6), "0.0")},
                         {2, remark(m, i, 2)}});
        }
        fixedTabRows(w, caption, rows, true);
    }
    w.br();
    w.size(10);
}

void WriteBarLoadTable(platform::RichTextBox& box, const Model& m)
{
    common::RichTextWriter w(box);
    if (m.BarLoadCount == 0) {
        w << "Keine Stablasten vorhanden!";
        w.br();
        return;
    }
    w.bold(true);
    w << "Stablasten:";
    w.br();
    w.size(8);
    w.bold(false);
    w << "Einwirkungen: 1 = ständige Lasten";
    w.br();
    w << "              2 = Windlasten W";
    w.br();
    w << "              3 = Schneelasten S";
    w.br();
    w << "              4 = sonst. veränderl. Last Q";
    w.br();
    const Row caption = {{0, QStringLiteral("Lastart")},
                         {1, QStringLiteral("Richtung")},
                         {1, QStringLiteral("EW-Art  ")},
                         {1, QStringLiteral("F,unt.[kN,kNm,kN/m]")},
                         {1, QStringLiteral("F,ob.[kN,kNm,kN/m]")},
                         {1, QStringLiteral("x von u. [m]")},
                         {1, QStringLiteral("Länge [m]")},
                         {1, QStringLiteral("Bemerkung          ")}};
    QList<Row> rows;
    const auto& bl = m.BarLoads;
    for (int i = 1; i <= m.BarLoadCount; ++i) {
        const int kind = code(at(bl, i, 1)), dir = code(at(bl, i, 2)), action = code(at(bl, i, 3));
        Row row = {{0, kind >= 1 && kind <= 5 ? QString::fromUtf8(kBarKinds[kind - 1]) : QString()}};
        // An unknown direction or action writes neither its text nor its tab.
        if (dir == 1 || dir == 2)
            row.append({1, kind == 5 ? QString::fromUtf8(dir == 1 ? "um z-Achse" : "um y-Achse")
                                     : QString::fromUtf8(dir == 1 ? "in y-Richtg." : "in z-Richtg.")});
        else
            row.append({0, QString()});
        row.append(action >= 1 && action <= 4 ? Cell{1, QString::number(action)} : Cell{0, QString()});
        // A force below 100 is shorter: one more tab keeps the next column.
        const double lower = at(bl, i, 4), upper = at(bl, i, 5);
        row.append({2, num(lower, "0.000")});
        row.append({std::abs(lower) < 100 ? 3 : 2, num(upper, "0.000")});
        row.append({std::abs(upper) < 100 ? 3 : 2, num(at(bl, i, 6), "0.000")});
        row.append({2, num(at(bl, i, 7), "0.000")});
        row.append({2, remark(m, i, 3)});
        rows.append(row);
    }
    fixedTabRows(w, caption, rows, true);
}

void WriteSupportReactionTable(platform::RichTextBox& box, const Model& m)
{
    common::RichTextWriter w(box);
    const auto& sr = m.analysis.SupportReactions;
    const bool moments = footHasMoments(m);
    w.br();
    w.size(10);
    w.bold(true);
    w << "Auflagerreaktionen (ohne Sicherheitsbeiwerte):";
    w.br();
    w << QString(46, QLatin1Char('-'));
    w.br();
    w.size(8);
    if (const QString row = unusableInput(m); !row.isEmpty()) {
        w.bold(false);
        w << supportReactionsRefused(row);
        w.br();
        return;
    }
    const Row caption = {{0, QStringLiteral("Lastfall")},
                         {1, QStringLiteral("V [kN]")},
                         {2, QStringLiteral("Hy [kN]")},
                         {1, QStringLiteral("Hz [kN]")}};
    // "Wind W" is the short one of the row texts: it takes a tab more.
    auto reactionRow = [](int a, const QString& v, double hy, double hz) {
        return Row{{0, QString::fromUtf8(kReactionRows[a - 1])}, {a == 2 ? 2 : 1, v}, {2, value(hy)}, {2, value(hz)}};
    };
    if (hasHeadTable(m)) {
        w << "Stützenkopf:";
        w.br();
        QList<Row> rows;
        // The head takes no vertical load.
        for (int a = 1; a <= 4; ++a)
            rows.append(reactionRow(a, QStringLiteral("0,00"), at(sr, 2, 2, 1, a), at(sr, 2, 2, 2, a)));
        fixedTabRows(w, caption, rows, false);
        w.br();
        w.bold(true);
        if (m.IncludeSelfWeight)
            w << "Stützenfuß: (Eigengewicht Stütze = " << num(m.analysis.ColumnSelfWeight, "0.000") << " kN)";
        else
            w << "Stützenfuß: (Eigengewicht Stütze ohne Ansatz)";
        w.br();
    } else {
        w.bold(true);
        w << "Stützenfuß:";
        w.br();
    }
    if (!moments) {
        QList<Row> rows;
        for (int a = 1; a <= 4; ++a)
            rows.append(reactionRow(a, value(at(sr, 1, 1, 1, a)), at(sr, 1, 2, 1, a), at(sr, 1, 2, 2, a)));
        fixedTabRows(w, caption, rows, false);
        w.br();
        return;
    }
    Row momentCaption = caption;
    momentCaption << Cell{1, QStringLiteral("My [kNm]")} << Cell{1, QStringLiteral("Mz [kNm]")};
    QList<Row> rows;
    for (int a = 1; a <= 4; ++a)
        rows.append(reactionRow(a, value(at(sr, 1, 1, 1, a)), at(sr, 1, 2, 1, a), at(sr, 1, 2, 2, a))
                    << Cell{2, value(at(sr, 1, 3, 1, a))} << Cell{2, value(at(sr, 1, 3, 2, a))});
    fixedTabRows(w, momentCaption, rows, false);
    w.br();
}

void WriteCombinationReactionTable(platform::RichTextBox& box, const Model& m)
{
    common::RichTextWriter w(box);
    const columns::ColumnAnalysis& a = m.analysis;
    const auto& cr = a.CombinationReactions;
    const bool moments = footHasMoments(m);
    const int count = a.CombinationCount;
    w.br();
    w.size(10);
    w.bold(true);
    w << "Auflagerreaktionen aus Lastfallkollektiven (gamma - fach):";
    w.br();
    w << QString(58, QLatin1Char('-'));
    w.br();
    w.size(8);
    w.bold(false);
    for (int c = 1; c <= count; ++c) {
        w << "LFK Nr." << QString::number(c) << ": ";
        if (c < int(a.CombinationNames.size()))
            w << QString::fromStdString(a.CombinationNames[std::size_t(c)]);
        w.br();
    }
    w.br();
    // The rules of the combinations hold whatever the loads; only the
    // reactions cannot be given.
    if (const QString row = unusableInput(m); !row.isEmpty()) {
        w << supportReactionsRefused(row);
        w.br();
        return;
    }
    Row caption = {{0, QStringLiteral("LFK")},
                   {1, QStringLiteral("Vd [kN]")},
                   {1, QStringLiteral("Hyd [kN]")},
                   {1, QStringLiteral("Hzd [kN]")}};
    if (hasHeadTable(m)) {
        w.bold(true);
        if (a.HeadReactionsAllZero) {
            w << "Stützenkopf: alle Lagerreaktionen gleich Null!";
            w.br(2);
        } else {
            w << "Stützenkopf: (gedruckt werden nur Kombinationen mit Werten ungleich Null!)";
            w.br();
            QList<Row> rows;
            for (int c = 1; c <= count; ++c) {
                const double hy = at(cr, 2, 2, c, 1), hz = at(cr, 2, 2, c, 2);
                if (hy == 0 && hz == 0)
                    continue;
                rows.append({{0, QString::number(c)}, {1, QStringLiteral("0,00")}, {2, value(hy)}, {2, value(hz)}});
            }
            fixedTabRows(w, caption, rows, false);
            w.br();
        }
    }
    w.bold(true);
    w << "Stützenfuß:";
    w.br();
    if (moments)
        caption << Cell{1, QStringLiteral("Myd [kNm]")} << Cell{1, QStringLiteral("Mzd [kNm]")};
    QList<Row> rows;
    for (int c = 1; c <= count; ++c) {
        Row row = {{0, QString::number(c)},
                   {1, value(at(cr, 1, 1, c, 1))},
                   {2, value(at(cr, 1, 2, c, 1))},
                   {2, value(at(cr, 1, 2, c, 2))}};
        // The foot's clamping moments stand in the head's moment row.
        if (moments)
            row << Cell{2, value(at(cr, 2, 3, c, 1))} << Cell{2, value(at(cr, 2, 3, c, 2))};
        rows.append(row);
    }
    fixedTabRows(w, caption, rows, false);
    w.br();
}

} // namespace timbercolumn
