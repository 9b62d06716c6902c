#pragma once

#include "programs/planeframe/print/printout.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace planeframe {

// What one printed table is: its columns, its font size, its page-break
// threshold and the heading of its continuation pages.
struct RuledTableLayout {
    std::vector<double> lines;                   // x of the vertical lines, left to right
    std::vector<std::pair<double, QString>> heads; // x and text of the column heads
    double fontSize = 8;
    // A row whose text y reaches this ends the page when more rows follow.
    double rowThreshold = 260;
    QString continuation; // "Fortsetzung ... :"
    bool continuationBold = true;
    // Whether the heads of the first block are bold (continuation heads always are).
    bool headBold = true;
    double continuationTop = 36;
    // The body of a continuation page starts below its measured heads
    // (top + 2 + the bold line height + 1) instead of at the fixed 42.
    bool measuredContinuationBody = false;
    // Heads of the continuation pages where they differ from the first.
    std::vector<std::pair<double, QString>> continuationHeads;
};

using TableCells = std::vector<std::pair<double, QString>>;

// A cell that may stand in bold (an overload mark).
struct RuledCell {
    double x = 0;
    QString text;
    bool bold = false;
};

// Draws a ruled table row by row on the printout's table cursors: the head
// box, the rows and the continuation pages with the heads again.
class RuledTable {
public:
    RuledTable(Printout& p, RuledTableLayout layout);

    // The head box with its top line at y; rows follow below it.
    void head(double y);
    // One row; more tells whether another row of this table follows, which
    // alone lets the row end the page.
    void row(const TableCells& cells, bool more);
    // row() with cells of their own weight; the row font stays regular.
    void weightedRow(const std::vector<RuledCell>& cells, bool more);
    // Runs at a continuation page, before the page is left.
    std::function<void()> onBreak;

private:
    void headTexts(double y, bool continuation = false);
    void headLines(double top, double bottom);

    Printout& p_;
    RuledTableLayout t_;
};

} // namespace planeframe
