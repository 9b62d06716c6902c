/*
 * Writes the beam's system values, loads and force tables as rich text at the caret of a text box.
 * Both public functions put their own writer on the box, set the tab stops and send their tables
 * through writeTable, which lines the cells up under their captions. The text is appended, so the
 * order of the calls is the order of reading. All values are read from the model and its Results
 * as they stand; nothing is calculated here. Rows and columns of the model's tables are counted
 * from 1.
 */
#include "programs/steelbeam/print/result_report.h"

#include "common/ui/printout_pages.h"

#include "families/beam/print/report_parts.h"
#include "families/beam/print/view_table.h"

#include "common/ui/rich_text_writer.h"
#include "platform/ui/rich_text.h"

#include <QStringList>

namespace steelbeam {

using common::at;
using common::F;

namespace {

using Writer = common::RichTextWriter;

// The caption row, then the rows, written with the tabs that put every cell
// under its caption.
void writeTable(Writer& w, const QString& header, const QList<QStringList>& rows, bool underlined = true,
                double size = 8)
{
    // The captions go in as row 0, so that ViewTable gets captions and values together; the value
    // rows therefore start at index 1 further down.
    QList<beams::ViewRow> all;
    auto cellsOf = [](const QStringList& r) {
        beams::ViewRow row;
        for (const QString& c : r)
            row << beams::plain(c);
        return row;
    };
    // The split keeps empty parts: supportHeader with its closing tab gives eight parts, and the
    // loop below cuts them to seven captions for the seven cells of each row.
    QStringList captions = header.split(QLatin1Char('\t'));
    // A tab behind the last caption leads nowhere.
    while (!captions.isEmpty() && captions.last().isEmpty())
        captions.removeLast();
    all << cellsOf(captions);
    for (const QStringList& r : rows)
        all << cellsOf(r);
    // The stop width has to be the one both public functions hand to tabStopsEvery, or the tabs
    // written for this table would lead to other columns.
    const beams::ViewTable table(all, ViewStopCharacters, size);
    w.size(size);
    w.ul(underlined);
    table.write(w, all[0]);
    w.br();
    // Switched off only after the line break, so the underline covers the caption row and not the
    // values.
    w.ul(false);
    for (qsizetype i = 1; i < all.size(); ++i) {
        table.write(w, all[i]);
        w.br();
    }
}

// Describes one end of the beam: side 1 is the left end, side 2 the right one. No other side may
// be passed, since side - 1 indexes the texts. Condition 2, the cantilever, is the one case that
// gets a length appended, which is why its text ends in "l = ".
QString endLine(const Model& m, int side)
{
    const int condition = side == 1 ? m.LeftEndCondition : m.RightEndCondition;
    const double length = side == 1 ? m.LeftCantileverLength : m.RightCantileverLength;
    const char* texts[2][3] = {{"linkes Trägerende gelenkig gelagert", "linkes Trägerende fest eingespannt",
                                "linkes Trägerende:  Kragarm, l = "},
                               {"rechtes Trägerende gelenkig gelagert", "rechtes Trägerende eingespannt",
                                "rechtes Trägerende:  Kragarm, l = "}};
    // Keeps the array index in range. An unknown condition gives an empty string; the caller still
    // writes its line break, so the line stays blank.
    if (condition < 0 || condition > 2)
        return QString();
    QString s = QString::fromUtf8(texts[side - 1][condition]);
    if (condition == 2)
        s += F(length, "0.000") + QStringLiteral(" m ");
    return s;
}

// Kind 1 holds the remarks on the full-length loads (row 1 for g, row 2 for q), kind 2 those on
// span loads and kind 3 those on cantilever loads. A place outside the array reads as empty, so
// callers need to test for empty text only.
QString remark(const Model& m, int kind, int row)
{
    return m.LoadRemarks.inRange(kind, row) ? m.LoadRemarks(kind, row) : QString();
}

// Writes one load table and, below it, the remarks on its loads. Each row has eleven cells for the
// eleven captions: the number, the type from column 2, the place from column 1, six values from
// columns 3 to 8, and columns 9 and 10.
void loadRows(Writer& w, const Model& m, const Array<double, 2>& table, int count, bool cantilever)
{
    const QString header = QStringLiteral("Nr.\tArt\t") + (cantilever ? QStringLiteral("Kragarm") : QStringLiteral("Feld")) +
                           QStringLiteral("\tG links\tQ links \tG rechts \tQ rechts \tAbstand [m]\tLastlänge [m] \tEWA\tFaktor");
    QList<QStringList> rows;
    for (int i = 1; i <= count; ++i) {
        QStringList cells = {F(double(i), "0"), F(at(table, i, 2), "0")};
        // On a cantilever, column 1 is a side and not a span number: 1 is left, and everything
        // else, a missing value included, is written as right.
        if (cantilever)
            cells << (at(table, i, 1).value_or(0) == 1 ? QStringLiteral("links") : QStringLiteral("rechts"));
        else
            cells << F(at(table, i, 1), " 0");
        for (int c = 3; c <= 8; ++c)
            cells << F(at(table, i, c), "0.000");
        cells << F(at(table, i, 9), "0") << F(at(table, i, 10), "0.000");
        rows << cells;
    }
    writeTable(w, header, rows);
    w.br();
    const int kind = cantilever ? 3 : 2;
    bool any = false;
    for (int i = 1; i <= count; ++i)
        any = any || !remark(m, kind, i).isEmpty();
    // The remark table appears only if at least one load has a remark. Its rows keep the load's
    // own number: with remarks on loads 1 and 3 it shows 1 and 3, not 1 and 2.
    if (any) {
        QList<QStringList> remarks;
        for (int i = 1; i <= count; ++i)
            if (!remark(m, kind, i).isEmpty())
                remarks.append({F(double(i), "0"), remark(m, kind, i)});
        writeTable(w, QStringLiteral("Last Nr.\tBemerkung") + QString(53, QLatin1Char(' ')), remarks);
        w.br();
    }
    w.br(2);
}

} // namespace

// Bold, underline and size stay on the writer until they are changed, so each heading has to
// switch them off again before its body text. A new section should do the same, or its style runs
// on into the next one.
void ShowSystemAndLoads(platform::RichTextBox& box, const Model& m)
{
    Writer w(box);
    w.tabStopsEvery(ViewStopCharacters);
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
    QList<QStringList> spans;
    for (int i = 1; i <= m.SpanCount; ++i)
        spans.append({F(double(i), "0"), F(at(m.SpanData, i, 1), "0.000")});
    // Size 10 matches the text around this table; the load and force tables take writeTable's
    // default of 8.
    writeTable(w, QStringLiteral("Feld\tFeldlänge [m]"), spans, true, 10);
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
    // The brackets are written only around an existing remark, so a load without one does not end
    // in an empty pair. The same holds for q below.
    if (!remark(m, 1, 1).isEmpty())
        g += QStringLiteral(", (") + remark(m, 1, 1) + QStringLiteral(")");
    w << g;
    w.br();
    QString q = QStringLiteral("q über Gesamtlänge = ") + F(m.BeamLoadQ, "0.000") +
                QStringLiteral(" kN/m aus Einwirkungsart ") + QString::number(m.BeamLoadQActionType);
    if (!remark(m, 1, 2).isEmpty())
        q += QStringLiteral(", (") + remark(m, 1, 2) + QStringLiteral(")");
    w << q;
    // These notes do not depend on one another, and several can appear. Mind the second one: it is
    // written when its flag is zero, the others when theirs is not.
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
    // The legend serves both load tables, so it is written once if either of them has rows.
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

// A force table with its heading.
void table(Writer& w, const QString& heading, const QString& header, const QList<QStringList>& rows)
{
    beams::reportTableHeading(w, heading);
    writeTable(w, header, rows);
}

} // namespace

// A beam with n spans has n + 1 supports: three spans give three rows in the span table and four
// rows in each support table.
void ShowInternalAndSupportForces(platform::RichTextBox& box, const Model& m)
{
    Writer w(box);
    w.tabStopsEvery(ViewStopCharacters);
    const AnalysisResults& r = m.Results;
    const int n = m.SpanCount;

    const char* spanHeader = "Feld\tmax.Md [kNm]\tmin.Md [kNm]\tabs.max.Vd [kN]";
    QList<QStringList> spanRows;
    for (int i = 1; i <= n; ++i)
        spanRows.append({F(double(i), "##"), F(at(r.SpanMaxDesignMoment, i), "0.000"),
                         F(at(r.SpanMinDesignMoment, i), "0.000"), F(at(r.SpanMaxAbsDesignShear, i), "0.000")});
    table(w, QStringLiteral("Feldschnittgrößen (mit Teilsicherheitsbeiwerten) - je Träger:"),
          QString::fromUtf8(spanHeader), spanRows);
    w.br();

    const char* supportHeader = "Lager\tmin.Md [kNm]\tmax.Md [kNm]\tmin.Vd-links [kN]\tmax.Vd-links [kN]\t"
                                "min.Vd-rechts [kN]\tmax.Vd-rechts [kN]\t";
    QList<QStringList> supportRows;
    for (int i = 1; i <= n + 1; ++i) {
        // Index 1 is the minimum and 2 the maximum. For the shears the middle index is the side of
        // the support, 1 left and 2 right, so (i, 2, 1) is the minimum on the right.
        supportRows.append({F(double(i), "0"), F(at(r.SupportMomentExtremes, i, 1), "0.000"),
                           F(at(r.SupportMomentExtremes, i, 2), "0.000"),
                           F(at(r.SupportShearExtremes, i, 1, 1), "0.000"),
                           F(at(r.SupportShearExtremes, i, 1, 2), "0.000"),
                           F(at(r.SupportShearExtremes, i, 2, 1), "0.000"),
                           F(at(r.SupportShearExtremes, i, 2, 2), "0.000")});
    }
    table(w, QStringLiteral("Lagerschnittgrößen (mit Teilsicherheitsbeiwerten) - je Träger:"),
          QString::fromUtf8(supportHeader), supportRows);
    w.br();

    const char* forceHeader = "Lager\tmax.F [kN]\tmin.F [kN]\tF aus g [kN]\tF aus q* [kN]\tVollast g+q [kN]";
    QList<QStringList> forceRows;
    for (int i = 1; i <= n + 1; ++i) {
        // The totals are stored minimum first but shown maximum first, hence index 2 before index
        // 1. The q* cell holds two values, the q part and SupportForceQMin, joined by a slash.
        forceRows.append({F(double(i), "0"), F(at(r.SupportForceTotals, i, 2), "0.00"),
                         F(at(r.SupportForceTotals, i, 1), "0.00"), F(at(r.SupportForceParts, i, 1), "0.00"),
                         F(at(r.SupportForceParts, i, 2), "0.00") + QStringLiteral("/") +
                             F(at(r.SupportForceQMin, i), "0.00"),
                         F(at(r.SupportForceFullLoad, i), "0.00")});
    }
    table(w, QStringLiteral("Auflagerkräfte (ohne Teilsicherheitsbeiwerte) - gesamt für alle Träger:"),
          QString::fromUtf8(forceHeader), forceRows);
    w.br();

    // The view always shows the per-load-case reactions, never the shears.
    const char* caseHeader =
        "Lager\tFz - LF g [kN]\tFz - LF q [kN]\tFz - LF s [kN]\tFz - LF w [kN]\tFz - LF sonst.q [kN]\t";
    QList<QStringList> caseRows;
    for (int i = 1; i <= n + 1; ++i) {
        // The g column comes from SupportForceParts; the maxima and minima are read for t = 1 to
        // 4, the action types in the order of the captions q, s, w and sonst.q.
        QStringList cells{F(double(i), "0"), F(at(r.SupportForceParts, i, 1), "0.00")};
        for (int t = 1; t <= 4; ++t)
            cells << F(at(r.SupportForcesMax, i, t), "0.00") + QStringLiteral(" / ") +
                         F(at(r.SupportForcesMin, i, t), "0.00");
        caseRows << cells;
    }
    table(w,
          QStringLiteral(
              "Auflagerkräfte für Einzellastfälle [kN] (ohne Teilsicherheitsbeiwerte) - gesamt für alle Träger:"),
          QString::fromUtf8(caseHeader), caseRows);
}

} // namespace steelbeam
