#pragma once

// The node and bar tables of the system input read into the data model, with
// their checks. The tables are seen only through their cell texts, so that
// the same code serves the dialog and the tests.

#include "programs/planeframe/model/model.h"

#include <QString>

#include <vector>

namespace planeframe {

// Cell texts of a table: rows and columns count from 1.
class TextTable {
public:
    virtual ~TextTable() = default;
    virtual int rows() const = 0;
    virtual QString text(int row, int col) const = 0;
    virtual void setText(int row, int col, const QString& text) = 0;
};

// A table held in memory.
class TextGrid : public TextTable {
public:
    explicit TextGrid(int cols) : cols_(cols) {}
    int rows() const override { return int(cells_.size()); }
    QString text(int row, int col) const override;
    void setText(int row, int col, const QString& text) override;
    void addRow(const std::vector<QString>& texts);

private:
    int cols_;
    std::vector<std::vector<QString>> cells_;
};

// Columns of the bar table.
inline constexpr int BarColumnStartNode = 2;
inline constexpr int BarColumnEndNode = 3;
inline constexpr int BarColumnStartSection = 4;
inline constexpr int BarColumnEndSection = 5;
inline constexpr int BarColumnFirstHinge = 6; // N, Q, M at the start, N, Q, M at the end
inline constexpr int BarTableTextColumns = 11;

// The bar table column that holds a field of BarTable.
int barColumnOfField(int field);

// Takes the node table into NodeCount, NodeX and NodeZ (no checks).
void TakeNodeTexts(Model& m, const TextTable& nodes);
// Takes the node table into NodeCount, NodeX and NodeZ. False (after message
// 20) when two nodes coincide; the coordinates stay as read.
bool ReadNodeGrid(Model& m, const TextTable& nodes);

// Brings the support arrays to `nodes` nodes, keeping the entries of the
// remaining nodes; entries of nodes beyond are cleared.
void FitSupportArrays(Model& m, int nodes);

// Fills BarTable for the table's rows from its texts (no checks).
void TakeBarTexts(Model& m, const TextTable& bars);

// Moment hinges of a pure truss: every bar end hinged, except at each node
// the first bar end that touches it.
void ApplyTrussHinges(Model& m);

// Rebuilds NodeBarCount and NodeBars; where every bar at a node has a moment
// hinge there, the first bar starting and the first bar ending there lose it.
void FixFullyHingedNodes(Model& m);

// The message (92..113) that refuses bar `bar` as a haunched bar, or 0.
int CheckHaunchedBar(const Model& m, int bar);

// Takes the bar table into BarCount and BarTable, applies the truss hinges
// (written back into the table) and the hinge fix-up, and checks the bars.
// False after the message of the first fault.
bool ReadBarGrid(Model& m, TextTable& bars, bool pureTruss);

} // namespace planeframe
