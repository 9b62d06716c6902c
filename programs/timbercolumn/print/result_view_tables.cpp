// The load tables and the support-reaction tables of the result view.

#include "programs/timbercolumn/print/result_view.h"

#include "programs/timbercolumn/analysis/column_analysis.h"

#include "common/core/tab_columns.h"
#include "common/ui/rich_text_writer.h"
#include "platform/core/number_format.h"
#include "platform/ui/rich_text.h"

#include <cmath>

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
// every 720 twips: each column starts behind its widest cell.
constexpr int kCharTwips8 = 96;

// The caption row in bold (underlined as asked), then the rows.
void tableRows(common::RichTextWriter& w, const QList<QStringList>& rows, bool underlineHead)
{
    const common::TabColumns columns(rows, kCharTwips8);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (i == 0) {
            w.bold(true);
            w.ul(underlineHead);
        }
        w << columns.line(rows[i]);
        w.br();
        if (i == 0) {
            w.bold(false);
            w.ul(false);
        }
    }
}

QString value(double v) { return num(v, "0.00"); }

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
        QList<QStringList> rows = {{QStringLiteral("Lastart"), QStringLiteral("Richtung"), QStringLiteral("Einwirkungsart"),
                                    QStringLiteral("F / M [kN / kNm]"), QStringLiteral("ey [cm]"), QStringLiteral("ez [cm]"),
                                    QStringLiteral("Bemerkung              ")}};
        const auto& nl = m.NodeLoads;
        for (int i = 1; i <= m.NodeLoadCount; ++i) {
            const int kind = code(at(nl, i, 1)), dir = code(at(nl, i, 2)), action = code(at(nl, i, 3));
            rows.append({kind == 1 ? QStringLiteral("Einzellast") : kind == 2 ? QStringLiteral("Moment") : QString(),
                         dir >= 1 && dir <= 3 ? QString::number(dir) : QString(),
                         action >= 1 && action <= 4 ? QString::fromUtf8(kNodeActions[action - 1]) : QString(),
                         num(at(nl, i, 4), "0.000"), num(at(nl, i, 5), "0.0"), num(at(nl, i, 6), "0.0"),
                         remark(m, i, 2)});
        }
        tableRows(w, rows, true);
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
    QList<QStringList> rows = {{QStringLiteral("Lastart"), QStringLiteral("Richtung"), QStringLiteral("EW-Art  "),
                                QStringLiteral("F,unt.[kN,kNm,kN/m]"), QStringLiteral("F,ob.[kN,kNm,kN/m]"),
                                QStringLiteral("x von u. [m]"), QStringLiteral("Länge [m]"),
                                QStringLiteral("Bemerkung          ")}};
    const auto& bl = m.BarLoads;
    for (int i = 1; i <= m.BarLoadCount; ++i) {
        const int kind = code(at(bl, i, 1)), dir = code(at(bl, i, 2)), action = code(at(bl, i, 3));
        QString direction;
        if (dir == 1 || dir == 2)
            direction = kind == 5 ? QString::fromUtf8(dir == 1 ? "um z-Achse" : "um y-Achse")
                                  : QString::fromUtf8(dir == 1 ? "in y-Richtg." : "in z-Richtg.");
        rows.append({kind >= 1 && kind <= 5 ? QString::fromUtf8(kBarKinds[kind - 1]) : QString(), direction,
                     action >= 1 && action <= 4 ? QString::number(action) : QString(), num(at(bl, i, 4), "0.000"),
                     num(at(bl, i, 5), "0.000"), num(at(bl, i, 6), "0.000"), num(at(bl, i, 7), "0.000"),
                     remark(m, i, 3)});
    }
    tableRows(w, rows, true);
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
    if (const QString row = unusableLoadRow(m); !row.isEmpty()) {
        w.bold(false);
        w << supportReactionsRefused(row);
        w.br();
        return;
    }
    const QStringList header = {QStringLiteral("Lastfall"), QStringLiteral("V [kN]"), QStringLiteral("Hy [kN]"),
                                QStringLiteral("Hz [kN]")};
    if (hasHeadTable(m)) {
        w << "Stützenkopf:";
        w.br();
        QList<QStringList> rows = {header};
        // The head takes no vertical load.
        for (int a = 1; a <= 4; ++a)
            rows.append({QString::fromUtf8(kReactionRows[a - 1]), QStringLiteral("0,00"), value(at(sr, 2, 2, 1, a)),
                         value(at(sr, 2, 2, 2, a))});
        tableRows(w, rows, false);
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
    QList<QStringList> rows = {header};
    if (moments)
        rows[0] << QStringLiteral("My [kNm]") << QStringLiteral("Mz [kNm]");
    for (int a = 1; a <= 4; ++a) {
        QStringList cells = {QString::fromUtf8(kReactionRows[a - 1]), value(at(sr, 1, 1, 1, a)), value(at(sr, 1, 2, 1, a)),
                             value(at(sr, 1, 2, 2, a))};
        if (moments)
            cells << value(at(sr, 1, 3, 1, a)) << value(at(sr, 1, 3, 2, a));
        rows.append(cells);
    }
    tableRows(w, rows, false);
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
    if (const QString row = unusableLoadRow(m); !row.isEmpty()) {
        w << supportReactionsRefused(row);
        w.br();
        return;
    }
    for (int c = 1; c <= count; ++c) {
        w << "LFK Nr." << QString::number(c) << ": ";
        if (c < int(a.CombinationNames.size()))
            w << QString::fromStdString(a.CombinationNames[std::size_t(c)]);
        w.br();
    }
    w.br();
    const QStringList header = {QStringLiteral("LFK"), QStringLiteral("Vd [kN]"), QStringLiteral("Hyd [kN]"),
                                QStringLiteral("Hzd [kN]")};
    if (hasHeadTable(m)) {
        w.bold(true);
        if (a.HeadReactionsAllZero) {
            w << "Stützenkopf: alle Lagerreaktionen gleich Null!";
            w.br(2);
        } else {
            w << "Stützenkopf: (gedruckt werden nur Kombinationen mit Werten ungleich Null!)";
            w.br();
            QList<QStringList> rows = {header};
            for (int c = 1; c <= count; ++c) {
                const double hy = at(cr, 2, 2, c, 1), hz = at(cr, 2, 2, c, 2);
                if (hy == 0 && hz == 0)
                    continue;
                rows.append({QString::number(c), QStringLiteral("0,00"), value(hy), value(hz)});
            }
            tableRows(w, rows, false);
            w.br();
        }
    }
    w.bold(true);
    w << "Stützenfuß:";
    w.br();
    QList<QStringList> rows = {header};
    if (moments)
        rows[0] << QStringLiteral("Myd [kNm]") << QStringLiteral("Mzd [kNm]");
    for (int c = 1; c <= count; ++c) {
        QStringList cells = {QString::number(c), value(at(cr, 1, 1, c, 1)), value(at(cr, 1, 2, c, 1)),
                             value(at(cr, 1, 2, c, 2))};
        // The foot's clamping moments stand in the head's moment row.
        if (moments)
            cells << value(at(cr, 2, 3, c, 1)) << value(at(cr, 2, 3, c, 2));
        rows.append(cells);
    }
    tableRows(w, rows, false);
    w.br();
}

} // namespace timbercolumn
