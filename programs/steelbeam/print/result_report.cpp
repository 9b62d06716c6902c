#include "programs/steelbeam/print/result_report.h"

#include "common/ui/printout_pages.h"

#include "families/beam/print/report_parts.h"

#include "common/core/tab_columns.h"
#include "common/ui/rich_text_writer.h"
#include "platform/ui/rich_text.h"

#include <QStringList>

namespace steelbeam {

using common::at;
using common::F;

namespace {

QString tabs(int n) { return QString(n, QLatin1Char('\t')); }

using Writer = common::RichTextWriter;

// The body is Courier New with a tab stop every 720 twips; at 8 pt each
// character is 96 twips wide. A row's cells are padded by width, so each
// lands under its header caption whatever the number of digits.
constexpr int kCharTwips = 96;

// The caption row, then the rows, each column as wide as its widest cell.
QStringList tableLines(const QString& header, const QList<QStringList>& rows)
{
    QList<QStringList> all = {header.split(QLatin1Char('\t'))};
    all += rows;
    const common::TabColumns columns(all, kCharTwips);
    QStringList lines;
    for (const QStringList& r : all)
        lines << columns.line(r);
    return lines;
}

QString endLine(const Model& m, int side)
{
    const int condition = side == 1 ? m.LeftEndCondition : m.RightEndCondition;
    const double length = side == 1 ? m.LeftCantileverLength : m.RightCantileverLength;
    const char* texts[2][3] = {{"linkes Trägerende gelenkig gelagert", "linkes Trägerende fest eingespannt",
                                "linkes Trägerende:  Kragarm, l = "},
                               {"rechtes Trägerende gelenkig gelagert", "rechtes Trägerende eingespannt",
                                "rechtes Trägerende:  Kragarm, l = "}};
    if (condition < 0 || condition > 2)
        return QString();
    QString s = QString::fromUtf8(texts[side - 1][condition]);
    if (condition == 2)
        s += F(length, "0.000") + QStringLiteral(" m ");
    return s;
}

QString remark(const Model& m, int kind, int row)
{
    return m.LoadRemarks.inRange(kind, row) ? m.LoadRemarks(kind, row) : QString();
}

void loadRows(Writer& w, const Model& m, const Array<double, 2>& table, int count, bool cantilever)
{
    const QString header = QStringLiteral("Nr.\tArt\t") + (cantilever ? QStringLiteral("Kragarm") : QStringLiteral("Feld")) +
                           QStringLiteral("\tG links\tQ links \tG rechts \tQ rechts \tAbstand [m]\tLastlänge [m] \tEWA\tFaktor");
    QList<QStringList> rows;
    for (int i = 1; i <= count; ++i) {
        QStringList cells = {F(double(i), "0"), F(at(table, i, 2), "0")};
        if (cantilever)
            cells << (at(table, i, 1).value_or(0) == 1 ? QStringLiteral("links") : QStringLiteral("rechts"));
        else
            cells << F(at(table, i, 1), " 0");
        for (int c = 3; c <= 8; ++c)
            cells << F(at(table, i, c), "0.000");
        cells << F(at(table, i, 9), "0") << F(at(table, i, 10), "0.000");
        rows << cells;
    }
    const QStringList lines = tableLines(header, rows);
    w.size(8);
    w.ul(true);
    w << lines[0];
    w.br();
    w.ul(false);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        w << lines[i];
        w.br();
    }
    w.br();
    const int kind = cantilever ? 3 : 2;
    bool any = false;
    for (int i = 1; i <= count; ++i)
        any = any || !remark(m, kind, i).isEmpty();
    if (any) {
        w.size(8);
        w.ul(true);
        w << "Last Nr.\t" << QStringLiteral("Bemerkung") + QString(53, QLatin1Char(' '));
        w.br();
        w.ul(false);
        for (int i = 1; i <= count; ++i)
            if (!remark(m, kind, i).isEmpty()) {
                w << F(double(i), "0") + tabs(2) << remark(m, kind, i);
                w.br();
            }
        w.br();
    }
    w.br(2);
}

} // namespace

void ShowSystemAndLoads(platform::RichTextBox& box, const Model& m)
{
    Writer w(box);
    w.bold(true);
    w.size(10);
    w.ul(true);
    w.br();
    w << "Systemwerte :";
    w.ul(false);
    w.br();
    w.bold(false);
    w << endLine(m, 1);
    w.br();
    w << endLine(m, 2);
    w.br(2);
    w.ul(true);
    w << "Feld\tFeldlänge [m]";
    w.br();
    w.ul(false);
    for (int i = 1; i <= m.SpanCount; ++i) {
        w << F(double(i), "0") + tabs(1) << F(at(m.SpanData, i, 1), "0.000");
        w.br();
    }
    w.br();
    w.ul(true);
    w.bold(true);
    w.br();
    w << "Belastung : (EWA = Einwirkungsart)";
    w.ul(false);
    w.br();
    w.bold(false);
    w.size(8);
    for (const char* t : {"Einwirkungsart 1 = Nutzlasten z.B. aus Wohn-/Aufenthaltsräume",
                          "Einwirkungsart 2 = Schneelasten", "Einwirkungsart 3 = Windlasten",
                          "Einwirkungsart 4 = sonstige veränderliche Einwirkungen"}) {
        w << t;
        w.br();
    }
    w.size(10);
    w.br();
    QString g = QStringLiteral("g über Gesamtlänge = ") + F(m.BeamLoadG, "0.000") + QStringLiteral(" kN/m");
    if (!remark(m, 1, 1).isEmpty())
        g += QStringLiteral(", (") + remark(m, 1, 1) + QStringLiteral(")");
    w << g;
    w.br();
    QString q = QStringLiteral("q über Gesamtlänge = ") + F(m.BeamLoadQ, "0.000") +
                QStringLiteral(" kN/m aus Einwirkungsart ") + QString::number(m.BeamLoadQActionType);
    if (!remark(m, 1, 2).isEmpty())
        q += QStringLiteral(", (") + remark(m, 1, 2) + QStringLiteral(")");
    w << q;
    if (m.SelfWeightOn != 0) {
        w.br(2);
        w << "Eigengewicht der Konstruktion wird mit 78,5 kN/m³ berücksichtigt";
    }
    w.br(2);
    if (m.SnowWindPerSpan == 0) {
        w.br(2);
        w << "Schnee- u. Windlasten werden nicht feldweise angesetzt, sondern als Vollast!";
    }
    if (m.SnowExceptional23 != 0) {
        w.br(2);
        w << "Schneelasten werden zusätzlich 2,3-fach in außergewöhnlicher LFK angesetzt!";
    }
    if (m.SnowExceptionalOnly != 0) {
        w.br(2);
        w << "Schneelasten ausschließlich 1,0-fach in außergewöhnlicher LFK angesetzt!";
    }
    w.br(2);
    if (m.LoadCount > 0 || m.CantileverLoadCount > 0) {
        w.size(8);
        w.ul(true);
        w << "Lastarten :";
        w.br();
        w.ul(false);
        for (const char* t : {"1 = Einzellast", "2 = Gleichlast", "3 = Einzelmoment", "4 = Trapezlast",
                              "5 = Teiltrapezlast"}) {
            w << t;
            w.br();
        }
        w.br();
    }
    if (m.LoadCount > 0)
        loadRows(w, m, m.LoadTable, m.LoadCount, false);
    if (m.CantileverLoadCount > 0)
        loadRows(w, m, m.CantileverLoadTable, m.CantileverLoadCount, true);
}

namespace {

// A force table with its heading and a closing empty line.
void table(Writer& w, const char* heading, const char* header, const QList<QStringList>& rows)
{
    const QStringList lines = tableLines(QString::fromUtf8(header), rows);
    beams::reportTableHead(w, QString::fromUtf8(heading), lines[0]);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        w << lines[i];
        w.br();
    }
    w.br();
}

} // namespace

void ShowInternalAndSupportForces(platform::RichTextBox& box, const Model& m)
{
    Writer w(box);
    const AnalysisResults& r = m.Results;
    const int n = m.SpanCount;

    const char* spanHeader = "Feld\tmax.Md [kNm]\tmin.Md [kNm]\tabs.max.Vd [kN]";
    QList<QStringList> spanRows;
    for (int i = 1; i <= n; ++i)
        spanRows.append({F(double(i), "##"), F(at(r.SpanMaxDesignMoment, i), "0.000"),
                         F(at(r.SpanMinDesignMoment, i), "0.000"), F(at(r.SpanMaxAbsDesignShear, i), "0.000")});
    table(w, "Feldschnittgrößen (mit Teilsicherheitsbeiwerten) - je Träger:", spanHeader, spanRows);

    const char* supportHeader = "Lager\tmin.Md [kNm]\tmax.Md [kNm]\tmin.Vd-links [kN]\tmax.Vd-links [kN]\t"
                                "min.Vd-rechts [kN]\tmax.Vd-rechts [kN]\t";
    QList<QStringList> supportRows;
    for (int i = 1; i <= n + 1; ++i) {
        supportRows.append({F(double(i), "0"), F(at(r.SupportMomentExtremes, i, 1), "0.000"),
                           F(at(r.SupportMomentExtremes, i, 2), "0.000"),
                           F(at(r.SupportShearExtremes, i, 1, 1), "0.000"),
                           F(at(r.SupportShearExtremes, i, 1, 2), "0.000"),
                           F(at(r.SupportShearExtremes, i, 2, 1), "0.000"),
                           F(at(r.SupportShearExtremes, i, 2, 2), "0.000")});
    }
    table(w, "Lagerschnittgrößen (mit Teilsicherheitsbeiwerten) - je Träger:", supportHeader, supportRows);

    const char* forceHeader = "Lager\tmax.F [kN]\tmin.F [kN]\tF aus g [kN]\tF aus q* [kN]\tVollast g+q [kN]";
    QList<QStringList> forceRows;
    for (int i = 1; i <= n + 1; ++i) {
        forceRows.append({F(double(i), "0"), F(at(r.SupportForceTotals, i, 2), "0.00"),
                         F(at(r.SupportForceTotals, i, 1), "0.00"), F(at(r.SupportForceParts, i, 1), "0.00"),
                         F(at(r.SupportForceParts, i, 2), "0.00") + QStringLiteral("/") +
                             F(at(r.SupportForceQMin, i), "0.00"),
                         F(at(r.SupportForceFullLoad, i), "0.00")});
    }
    table(w, "Auflagerkräfte (ohne Teilsicherheitsbeiwerte) - gesamt für alle Träger:", forceHeader, forceRows);

    // The view always shows the per-load-case reactions, never the shears.
    const char* caseHeader =
        "Lager\tFz - LF g [kN]\tFz - LF q [kN]\tFz - LF s [kN]\tFz - LF w [kN]\tFz - LF sonst.q [kN]\t";
    QList<QStringList> caseRows;
    for (int i = 1; i <= n + 1; ++i) {
        QStringList cells{F(double(i), "0"), F(at(r.SupportForceParts, i, 1), "0.00")};
        for (int t = 1; t <= 4; ++t)
            cells << F(at(r.SupportForcesMax, i, t), "0.00") + QStringLiteral(" / ") +
                         F(at(r.SupportForcesMin, i, t), "0.00");
        caseRows << cells;
    }
    const QStringList lines = tableLines(QString::fromUtf8(caseHeader), caseRows);
    beams::reportTableHead(
        w,
        QStringLiteral(
            "Auflagerkräfte für Einzellastfälle [kN] (ohne Teilsicherheitsbeiwerte) - gesamt für alle Träger:"),
        lines[0]);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        w << lines[i];
        w.br();
    }
}

} // namespace steelbeam
