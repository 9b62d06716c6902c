/*
 * Prints the chapter that tells the reader how the run calculates. The calculation mode selects a
 * fixed text, then notes on bedded bars follow, and last come the factor table or the combination
 * tables where the mode has them. All parts share the printout's vertical cursor: each starts
 * where the one before left it and moves it on, so their order in the code is their order on
 * paper. Each part checks the room left before it starts and goes on at 30 on a new page.
 */
#include "programs/planeframe/print/calculation_notes.h"

#include "programs/planeframe/analysis/sub_bar_generation.h"
#include "programs/planeframe/print/chapter_support.h"
#include "programs/planeframe/print/ruled_table.h"

#include <QStringList>

#include <cmath>
#include <vector>

namespace planeframe {

namespace {

// Prints at the cursor, then moves it down by advance. There is no page check here, so callers
// must make room first.
void line(Printout& p, const QString& text, double advance)
{
    printAt(p.printer(), 20, p.PageCursorY, text);
    p.PageCursorY += float(advance);
}

QString linearLine(bool failureBars)
{
    return failureBars ? QStringLiteral("Die Berechnung erfolgt nichtlinear nach Theorie I.Ordnung mit Druckstabausfall. ")
                       : QStringLiteral("Die Berechnung erfolgt linear nach Theorie I.Ordnung. ");
}

// Prints one row per kind of action. The first index of ActionPsi picks the factor and the second
// the action: for wind, i = 3, the column Psi,1 reads ActionPsi(2, 3).
void factorTable(Printout& p, const Model& m)
{
    platform::Canvas& c = p.printer();
    // Tested before the heading is printed, so that a heading near the page end moves over
    // together with its table.
    if (p.PageCursorY >= 235) {
        p.pageBreak();
        p.PageCursorY = 30;
    }
    const double ys = p.PageCursorY;
    resetPrinter(c, ys, 10, false);
    c.setFontBold(true);
    printAt(c, 20, ys, QStringLiteral("Sicherheits- und Kombinationsbeiwerte:"));
    c.setFontBold(false);
    RuledTableLayout t;
    t.lines = {20, 60, 85, 110, 135, 160};
    t.heads = {{21, QStringLiteral("Einwirkung")},
               {61, QStringLiteral("Gamma,F [-]")},
               {86, QStringLiteral("Psi,0 [-]")},
               {111, QStringLiteral("Psi,1 [-]")},
               {136, QStringLiteral("Psi,2 [-]")}};
    RuledTable table(p, t);
    table.head(ys + 6);
    static const char* const labels[] = {"ständige Lasten", "Schneelasten", "Windlasten", "Nutzlasten"};
    for (int i = 1; i <= 4; ++i) {
        TableCells cells{{21, QString::fromUtf8(labels[i - 1])}};
        const QString gamma = formatted(stored(m.ActionGammaF, i), 2);
        // Permanent loads have a partial safety factor but no combination factors, so their three
        // Psi columns show dashes.
        if (i == 1) {
            cells.push_back({61, gamma});
            for (double x : {86.0, 111.0, 136.0})
                cells.push_back({x, QStringLiteral("---")});
        } else {
            cells.push_back({61, gamma});
            cells.push_back({86, formatted(stored(m.ActionPsi, 1, i), 2)});
            cells.push_back({111, formatted(stored(m.ActionPsi, 2, i), 2)});
            cells.push_back({136, formatted(stored(m.ActionPsi, 3, i), 2)});
        }
        table.row(cells, false);
    }
    p.PageCursorY += 8;
}

// Gives each combination its own heading and table, with a row per load case in it. A count of
// zero prints nothing.
void combinations(Printout& p, const Model& m)
{
    platform::Canvas& c = p.printer();
    for (int n = 1; n <= m.LfkCount; ++n) {
        if (p.PageCursorY >= 240) {
            p.pageBreak();
            p.PageCursorY = 30;
        }
        const double y = p.PageCursorY;
        resetPrinter(c, y, 10, false);
        c.setFontBold(true);
        // A combination number outside the flag array counts as an ordinary one.
        const bool accidental = m.LfkAccidental.inRange(n) && bool(m.LfkAccidental(n));
        printAt(c, 20, y,
                QStringLiteral("LFK Nummer ") + QString::number(n) +
                    (accidental ? QStringLiteral(": (außergewöhnliche LFK)") : QStringLiteral(":")));
        c.setFontBold(false);
        RuledTableLayout t;
        t.lines = {20, 60, 85, 110};
        t.heads = {{21, QStringLiteral("Lastfall ")}, {61, QStringLiteral("Gamma,F [-]")}, {86, QStringLiteral("Psi,0 [-]")}};
        t.continuationHeads = {
            {21, QStringLiteral("LF Nummer")}, {61, QStringLiteral("Gamma,F [-]")}, {86, QStringLiteral("Psi,0 [-]")}};
        t.continuation = QStringLiteral("Fortsetzung LFK:");
        t.continuationBold = false;
        RuledTable table(p, t);
        table.head(y + 5);
        // A missing term count is taken as zero, which leaves the heading and the column heads
        // without rows.
        const auto termCount = stored(m.LfkTermCount, n);
        const int terms = termCount ? int(*termCount) : 0;
        for (int k = 1; k <= terms; ++k) {
            // The first index of LfkTerms selects the field: 1 the load case number, 2 Gamma,F and
            // 3 Psi,0. The number is stored as a floating value, so it is rounded before it serves
            // as an index.
            const auto lc = stored(m.LfkTerms, 1, k, n);
            // A load case outside the names leaves the whole cell empty.
            QString first;
            if (lc && m.LoadCaseName.inRange(int(std::lround(*lc))))
                first = formatNumber(*lc, 0) + QStringLiteral(" (") + m.LoadCaseName(int(std::lround(*lc)))
                    + QStringLiteral(")");
            // The last argument is true while more terms follow: with three terms it is true,
            // true, false.
            table.row({{21, first},
                       {61, formatted(stored(m.LfkTerms, 2, k, n), 2)},
                       {86, formatted(stored(m.LfkTerms, 3, k, n), 2)}},
                      k < terms);
        }
        p.PageCursorY += 8;
    }
}

// Bedded bars that the capacities kept below the subdivision they want.
void beddingNotes(Printout& p, const Model& m)
{
    for (const BeddedSplit& split : planBeddedSubBars(m)) {
        const QString note = beddedSplitNote(split);
        if (note.isEmpty())
            continue;
        // The room is tested once per note, not per line, so the lines of one note stay on the
        // same page.
        if (p.PageCursorY >= 265) {
            p.pageBreak();
            p.PageCursorY = 30;
        }
        const QStringList lines = note.split(QLatin1Char('\n'));
        // Lines within a note are 4 apart and the last leaves 8: a note of three lines moves the
        // cursor by 4 + 4 + 8 = 16.
        for (int i = 0; i < lines.size(); ++i)
            line(p, lines[i], i + 1 < lines.size() ? 4 : 8);
    }
}

} // namespace

void PrintCalculationNotes(Printout& p, const Model& m)
{
    platform::Canvas& c = p.printer();
    if (p.PageCursorY >= 235) {
        p.pageBreak();
        p.PageCursorY = 30;
    }
    const double y0 = p.startY();
    chapterHeading(c, y0, QStringLiteral("Angaben zur Berechnung:"));
    p.PageCursorY = float(y0 + 6);
    // Each mode's text after the line on the method: the lines and the space
    // below each.
    struct NoteLine {
        const char* text;
        double advance;
    };
    static const std::vector<NoteLine> singleCases = {
        {"Es werden alle Einzellastfälle berechnet, eine Überlagerung oder eine Berechnung von Lastfallkollektiven", 4},
        {"findet nicht statt. Die Schnittgrößen werden ohne Sicherheitsbeiwerte ermittelt.", 8},
        {"Aus den Lastfällen werden die minimalen und maximalen Schnittgrößen / Verformungen berechnet und ausgegeben.",
         8},
    };
    static const std::vector<NoteLine> superposition = {
        {"Es werden alle Einzellastfälle berechnet. Zusätzlich wird eine Überlagerung der Lastfälle zur Ermittlung der",
         4},
        {"minimalen und maximalen Schnittgrößen und Verformungen durchgeführt.", 8},
        {"Für die Überlagerung werden die nachfolgend angegebenen Sicherheits- und Kombinationsfaktoren angesetzt.", 8},
    };
    static const std::vector<NoteLine> combinationCases = {
        {"Es werden alle Einzellastfälle berechnet. Zusätzlich werden die nachfolgend definierten ", 4},
        {"Lastfallkollektive (LFK) berechnet aus denen dann die minimalen und maximalen", 4},
        {"Schnittgrößen und Verformungen ermittelt werden.", 8},
        {"Für die LFK werden die nachfolgend angegebenen Sicherheits- und Kombinationsfaktoren angesetzt.", 8},
    };
    const int mode = m.CalculationMode;
    // Mode 2 gets the linear sentence even if the model has bars with compression failure; in the
    // other modes one such bar is enough for the nonlinear one.
    line(p, linearLine(mode != 2 && m.CompressionFailureBarCount != 0), 4);
    // Any mode other than 1 and 2 takes the combination text, and the choice of tables below
    // treats it the same way. The two must stay in step, since the text announces the factors that
    // follow.
    for (const NoteLine& l : mode == 1 ? singleCases : mode == 2 ? superposition : combinationCases)
        line(p, QString::fromUtf8(l.text), l.advance);
    beddingNotes(p, m);
    if (mode == 2)
        factorTable(p, m);
    else if (mode != 1)
        combinations(p, m);
}

} // namespace planeframe
