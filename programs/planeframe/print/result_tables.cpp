#include "programs/planeframe/print/result_tables.h"

#include "programs/planeframe/print/chapter_support.h"
#include "programs/planeframe/print/ruled_table.h"

#include <cmath>

namespace planeframe {

namespace {

void breakAt(Printout& p, double threshold)
{
    if (p.PageCursorY >= threshold) {
        p.pageBreak();
        p.PageCursorY = 30;
    }
}

// Chapter heading at the cursor, 30 when nothing stands on the page yet.
void openChapter(Printout& p, const QString& title)
{
    breakAt(p, 240);
    if (p.PageCursorY == 0)
        p.PageCursorY = 30;
    chapterHeading(p.printer(), p.PageCursorY, title);
    p.PageCursorY += 6;
}

// A table title in 10 pt bold; leaves bold on.
void tableTitle(Printout& p, const QString& text)
{
    platform::Canvas& c = p.printer();
    resetPrinter(c, p.PageCursorY, 10, false);
    c.setFontBold(true);
    printAt(c, 20, p.PageCursorY, text);
}

bool held(const Model& m, int n)
{
    for (int d = 1; d <= 3; ++d) {
        const auto f = stored(m.NodeFreedom, d, n);
        if (f && *f == 0)
            return true;
    }
    return false;
}

bool bedded(const Model& m, int b)
{
    const auto k = stored(m.BarBeddingModulus, b);
    return k && *k != 0;
}

} // namespace

void PrintSupportReactions(Printout& p, const Model& m, const common::Array<float, 3>* sums, bool all)
{
    openChapter(p, QStringLiteral("Auflagerreaktionen:"));
    platform::Canvas& c = p.printer();
    const ResultSetLayout l = resultSetLayout(m);
    const SlotRange r = printedSlots(l, all);
    const int nodes = m.nodeCount();
    // Only the all-sets layout marks a rotated support and notes its local
    // directions; the envelope-only layout prints the same values bare.
    const QString note = QStringLiteral("  *) bei gedrehten Lagern x- bzw. z-Richtung lokal");
    const QString continuationNote = QStringLiteral("(bei gedrehten Lagern x- bzw. z-Richtung lokal)");
    for (int s = r.first; s <= r.last; ++s) {
        breakAt(p, 245);
        tableTitle(p, QStringLiteral("Auflagerreaktionen für ") + slotTitle(m, l, s, all));
        c.setFontSize(8);
        double y = p.PageCursorY;
        if (all && s < l.firstEnvelope && sums) {
            y += 5;
            const auto x = stored(*sums, 2, 1, s);
            const auto z = stored(*sums, 2, 2, s);
            if (x && z)
                printAt(c, 20, y,
                        QStringLiteral("Summe Lagerreaktionen: x-Richtung = ") + formatNumber(*x, 3) +
                            QStringLiteral(" kN / z-Richtung = ") + formatNumber(*z, 3) + QStringLiteral(" kN (global)"));
        } else if (all && s < l.firstEnvelope) {
            y += 5;
        }
        RuledTableLayout t;
        t.lines = {20, 40, 70, 100, 130};
        t.heads = {{21, QStringLiteral("Knoten")},
                   {43, QStringLiteral("Fx [kN]")},
                   {73, QStringLiteral("Fz [kN]")},
                   {103, QStringLiteral("Moment M  [kNm]")}};
        if (all) {
            t.heads.push_back({132, note});
            t.continuationHeads = t.heads;
            t.continuationHeads.back().second = continuationNote;
        }
        t.continuation = QStringLiteral("Fortsetzung Auflagerreaktionen :");
        RuledTable table(p, t);
        table.head(y + 5);
        int last = 0;
        for (int n = 1; n <= nodes; ++n)
            if (held(m, n))
                last = n;
        for (int n = 1; n <= last; ++n) {
            if (!held(m, n))
                continue;
            const auto rot = stored(m.SupportRotation, n);
            QString node = QString::number(n);
            if (all && rot && *rot != 0)
                node += QStringLiteral(" *)");
            table.row({{23, node},
                       {43, formatted(stored(m.SupportReactions, s, 1, n), 3)},
                       {73, formatted(stored(m.SupportReactions, s, 2, n), 3)},
                       {103, formatted(stored(m.SupportReactions, s, 3, n), 3)}},
                      n < last);
        }
        p.PageCursorY += 8;
    }
}

void PrintBarEndForces(Printout& p, const Model& m, bool all)
{
    openChapter(p, QStringLiteral("Stabschnittgrößen (Kurzform):           a = Stabanfang, e = Stabende"));
    const ResultSetLayout l = resultSetLayout(m);
    const SlotRange r = printedSlots(l, all);
    const int bars = m.barCount();
    static const double borders[] = {20, 30, 47, 64, 81, 98, 115, 132, 154, 176, 193};
    static const char* const heads[] = {"Stab",    "Ma [kNm]",    "Me [kNm]",    "Qa [kN]",     "Qe [kN]",
                                        "Na [kN]", "Ne [kN]",     "max.M [kNm]", "x,max.M [m]", "|max.f| [cm]"};
    for (int s = r.first; s <= r.last; ++s) {
        breakAt(p, 250);
        tableTitle(p, QStringLiteral("Stabschnittgrößen für ") + slotTitle(m, l, s, all));
        RuledTableLayout t;
        t.lines.assign(std::begin(borders), std::end(borders));
        for (int i = 0; i < 10; ++i)
            t.heads.push_back({borders[i] + 1, QString::fromUtf8(heads[i])});
        t.continuation = QStringLiteral("Fortsetzung Stabschnittgrößen :");
        RuledTable table(p, t);
        table.head(p.PageCursorY + 5);
        for (int b = 1; b <= bars; ++b) {
            TableCells cells{{21, QString::number(b)}};
            for (int v = 1; v <= 7; ++v)
                cells.push_back({borders[v] + 1, formatted(stored(m.BarShortFormValues, v, b, s), 3)});
            const auto maxM = stored(m.BarShortFormValues, 7, b, s);
            cells.push_back({155, maxM && *maxM == 0 ? QStringLiteral("---")
                                                     : formatted(stored(m.BarShortFormValues, 8, b, s), 3)});
            const auto f = stored(m.MaxDeflection, s, b);
            cells.push_back({177, f ? formatNumber(std::abs(*f), 4) : QString()});
            table.row(cells, b < bars);
        }
        p.PageCursorY += 8;
    }
}

void PrintExtremeInternalForces(Printout& p, const Model& m)
{
    openChapter(p, m.CalculationMode == 2 ? QStringLiteral("Extremale Stabschnittgrößen aus Extremierung (gamma-fach):")
                                          : QStringLiteral("Extremale Stabschnittgrößen aus LFK (gamma-fach):"));
    RuledTableLayout t;
    t.lines = {20, 40, 60, 80, 100, 120, 140, 160};
    t.heads = {{21, QStringLiteral("Stab")},        {41, QStringLiteral("max.M [kNm]")}, {61, QStringLiteral("min.M [kNm]")},
               {81, QStringLiteral("max.Q [kN]")},  {101, QStringLiteral("min.Q [kN]")}, {121, QStringLiteral("max.N [kN]")},
               {141, QStringLiteral("min.N [kN]")}};
    t.continuation = QStringLiteral("Fortsetzung extr. Stabschnittgrößen :");
    t.headBold = false;
    t.measuredContinuationBody = true;
    RuledTable table(p, t);
    table.head(p.PageCursorY);
    const int bars = m.barCount();
    // Value 3 (M) of kinds 1 and 2, 2 (Q) of 3 and 4, 1 (N) of 5 and 6.
    static const int value[] = {3, 3, 2, 2, 1, 1};
    for (int b = 1; b <= bars; ++b) {
        TableCells cells{{23, QString::number(b)}};
        for (int k = 1; k <= 6; ++k)
            cells.push_back({21.0 + 20 * k, formatted(stored(m.BarExtremeTable, k, value[k - 1], b), 3)});
        table.row(cells, b < bars);
    }
    p.PageCursorY += 8;
}

void PrintSoilPressures(Printout& p, const Model& m, bool all)
{
    openChapter(p, QStringLiteral("Bodenpressungen:"));
    const ResultSetLayout l = resultSetLayout(m);
    const SlotRange r = printedSlots(l, all);
    const int bars = m.barCount();
    int last = 0;
    for (int b = 1; b <= bars; ++b)
        if (bedded(m, b))
            last = b;
    for (int s = r.first; s <= r.last; ++s) {
        breakAt(p, 250);
        tableTitle(p, QStringLiteral("Bodenpressungen für ") + slotTitle(m, l, s, all));
        RuledTableLayout t;
        t.lines = {20, 40, 70, 100};
        t.heads = {{21, QStringLiteral("Stab")}, {41, QStringLiteral("|max.Sigma| [kN/m²]")}, {71, QStringLiteral("Stelle x [m]")}};
        t.continuation = QStringLiteral("Fortsetzung Bodenpressungen:");
        RuledTable table(p, t);
        table.head(p.PageCursorY + 5);
        for (int b = 1; b <= last; ++b) {
            if (!bedded(m, b))
                continue;
            const auto sigma = stored(m.MaxSoilPressure, s, b);
            table.row({{23, QString::number(b)},
                       {43, sigma ? formatNumber(std::abs(*sigma), 3) : QString()},
                       {73, formatted(stored(m.MaxSoilPressureX, s, b), 3)}},
                      b < last);
        }
        p.PageCursorY += 8;
    }
}

} // namespace planeframe
