/*
 * Writes the report's section on the chosen reinforcement into the shared writer, in up to three
 * blocks: longitudinal steel, extra longitudinal steel for punching, and socket steel. The first
 * block is written in every case and says so when nothing was chosen; the other two depend on
 * flags in the design results and the model. Bar entries go through one helper, except in the
 * graded strip tables, which put a tab between label and count.
 */
#include "programs/padfooting/print/report_design.h"
#include "programs/padfooting/print/report_writer.h"
#include "programs/padfooting/model/tables.h"

#include <algorithm>
#include <cmath>

namespace padfooting {

namespace {

// Breaks twice before the heading, so the text before it may stop in mid line, as barLine does.
void headingBlock(ReportWriter& w, const QString& text, int dashes)
{
    w.br(2);
    w.size(10);
    w.heading(text, dashes);
}

// The label is appended on its own, the bar after it: a bar without a
// diameter has no name to show, so its label stands alone, as a strip's does.
void barLine(ReportWriter& w, const QString& label, double count, double index, double area,
             const QString& ending = QStringLiteral(" cm²)"))
{
    w << label;
    const QString name = PrintedBarName(index);
    if (name.isEmpty())
        return;
    // The opening bracket is written here but the closing one belongs to the ending, so a caller
    // that passes its own ending must include it.
    w << fmt(count, "0") << name << QStringLiteral(" (= ") << fmt(area, "0.00") << ending;
}

} // namespace

void AppendChosenReinforcement(ReportWriter& w, const ReportInput& in)
{
    const Model& m = in.m;
    const DesignResults& d = in.d;
    const QString longitudinal = QStringLiteral("Gewählte Längsbewehrung:");
    headingBlock(w, longitudinal, 24);
    const bool mesh = m.BaseMesh[1] > 0;
    if (!d.chosen.bending) {
        w << QStringLiteral("Keine Längsbewehrung gewählt!");
    } else if (int(m.RebarDistribution) == 1) {
        if (mesh)
            (w << QStringLiteral("Grundmatte: ") << PrintedMeshName(m.BaseMesh[1])).br();
        // Reads each strip as count in [1], size in [2] and area in [3]. Strips and columns both
        // count from 1, and slot 0 is not read.
        auto strips = [&](const char* dir, const char* strip, const auto& bars) {
            w.bold(true);
            w << QString::fromUtf8(dir);
            w.tab() << QStringLiteral("Anzahl, Durchmesser und vorh.As in [cm²]");
            w.br();
            w.bold(false);
            for (int i = 1; i <= 8; ++i) {
                const auto& b = bars[std::size_t(i)];
                w << QString::fromUtf8(strip);
                // A strip without a bar size has nothing to name: its label stands alone.
                const QString name = PrintedBarName(b[2]);
                if (!name.isEmpty())
                    w.tab() << fmt(b[1], "0") << name << QStringLiteral("  (vorh.As = ") << fmt(b[3], "0.00")
                            << QStringLiteral(" cm²)");
                w.br();
            }
            if (mesh)
                w << QStringLiteral("vorh.As - Werte sind inklusive Grundmatte!");
        };
        strips("x-Richtung:", "bx/8:", m.BendingBarsX);
        // With a base mesh this ends the open note line and leaves one blank line; without one the
        // last strip has already ended its line.
        w.br(2);
        strips("y-Richtung:", "by/8:", m.BendingBarsY);
        w.br();
    } else {
        if (mesh)
            (w << QStringLiteral("Grundmatte: ") << PrintedMeshName(m.BaseMesh[1])).br();
        const QString ending = mesh ? QStringLiteral(" cm² inkl. Grundmatte)") : QStringLiteral(" cm²)");
        barLine(w, QStringLiteral("x - Richtung: "), m.UniformBarsX[1], m.UniformBarsX[2], m.UniformBarsX[3], ending);
        w.br();
        barLine(w, QStringLiteral("y - Richtung: "), m.UniformBarsY[1], m.UniformBarsY[2], m.UniformBarsY[3], ending);
    }

    const bool raised = d.punching.checked && d.punching.check.longitudinalRaised;
    if (d.chosen.punching && raised) {
        headingBlock(w, QStringLiteral("Gewählte Längsbewehrung als Zusatzbewehrung für Durchstanznachweis:"), 68);
        // Here the first index is the quantity (1 count, 2 size, 3 area) and the second the
        // direction (1 x, 2 y), the reverse of the strip arrays.
        const auto& p = m.PunchingExtraBars;
        barLine(w, QStringLiteral("x - Richtung: "), p[1][1], p[2][1], p[3][1]);
        w.br();
        barLine(w, QStringLiteral("y - Richtung: "), p[1][2], p[2][2], p[3][2]);
    }

    if (d.chosen.socket && m.SocketKind > 1) {
        headingBlock(w, QStringLiteral("Gewählte Köcherbewehrung:"), 25);
        struct Group {
            const char* title;
            std::vector<std::pair<int, const char*>> items;
        };
        std::vector<Group> groups;
        // The item numbers are fixed places in the socket arrays: 0 to 3 for kind 2, 4 to 6 for
        // profiled walls, 8 to 13 otherwise. Lines print in list order, so item 5 comes after item
        // 6.
        if (m.SocketKind == 2) {
            groups = {{"x - Richtung: ",
                       {{0, "As,v (als zweischnittige Bügel, je Seite):  "}, {1, "As,h (als zweischnittige Bügel, je Seite):  "}}},
                      {"y - Richtung: ",
                       {{2, "As,v (als zweischnittige Bügel, je Seite):  "}, {3, "As,h (als zweischnittige Bügel, je Seite):  "}}}};
        } else if (m.ProfiledSocketWalls) {
            groups = {{"x - Richtung: ", {{4, "As,v (je Seite):  "}}},
                      {"y - Richtung: ", {{6, "As,v (je Seite):  "}}},
                      {"Horizontalbügel: ", {{5, "As,h (als geschlossene Bügel):  "}}}};
        } else {
            groups = {{"x - Richtung: ", {{8, "As,v (je Seite):  "}, {9, "As1,h (je Seite):  "}, {10, "As2,h (je Seite):  "}}},
                      {"y - Richtung: ",
                       {{11, "As,v (je Seite):  "}, {12, "As1,h (je Seite):  "}, {13, "As2,h (je Seite):  "}}}};
        }
        for (const Group& g : groups) {
            w.bold(true);
            (w << QString::fromUtf8(g.title)).br();
            w.bold(false);
            for (const auto& [item, label] : g.items) {
                // Items count from 0 but the three arrays from 1: item 4 reads slot 5 in counts,
                // sizes and areas alike.
                const auto i = std::size_t(item + 1);
                barLine(w, QString::fromUtf8(label), m.SocketRebarCounts[i], m.SocketRebarSizes[i], d.SocketBarAreas[i]);
                w.br();
            }
            w.br();
        }
    }
}

} // namespace padfooting
