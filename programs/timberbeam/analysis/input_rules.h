#pragma once

#include "programs/timberbeam/model/model.h"

#include "families/beam/analysis/load_rows.h"

#include <optional>
#include <vector>

namespace timberbeam {

// One row of a load table as the rules see it (cells 1..10, the remark).
using beams::LoadRow;

// Kinds of the load list: 1..5 act in z (about y), 6..10 the same in y.
bool isPointKind(int kind);   // point loads and point moments: 1, 3, 6, 8
bool isUniformKind(int kind); // 2, 7
bool isTrapezoidKind(int kind); // over the whole span: 4, 9
bool isPartialKind(int kind);   // partial trapezoids: 5, 10

// The rules of an edited load table, on all rows: span numbers above the
// span count become the span count, then each row is completed by its kind
// and fitted to its span. A position beyond the span is pulled back to the
// span's end, and a partial trapezoid that reaches past the span keeps its
// start and ends at the support.
void applyRowRules(std::vector<LoadRow>& rows, const Model& m);

// The same for one row on a member of length L (no fitting and no sign rule
// when L is not positive).
void applyRowRule(LoadRow& row, double L);
// The cantilever table's rule: as applyRowRule, and the sign rule also on a
// row whose cantilever is not known (L not positive).
void applyCantileverRowRule(LoadRow& row, double L);

// The loads of span from appended once more as loads of span to, as many as
// the table takes, then every row fitted to its span: x and length at most
// the span, and a partial trapezoid that runs past the span's end covers
// the whole span.
void copySpanLoads(std::vector<LoadRow>& rows, int from, int to, const Model& m);

// The same fitting as the transfer does it, counting every value it
// changed (span numbers included) for the notice.
int fitSpanLoads(std::vector<LoadRow>& rows, const Model& m);

// Cantilever rows against the cantilevers: the rows of a cantilever that no
// longer exists go with it, positions beyond a cantilever are pulled back
// and a partial trapezoid ends at the cantilever's end. Returns the number
// of rows removed plus values changed.
int fitCantileverLoads(Model& m);

// A span inserted before span at (1-based) or span removed: the supports
// keep their widths and kc,90 (a new support gets 12 cm and 1).
void insertSpanSupports(Model& m, int at);
void removeSpanSupports(Model& m, int removed, int spanCountBefore);

// The window half of the system transfer, as plain values.
struct SystemInput {
    std::vector<double> spanLengths;
    int leftEnd = 0, rightEnd = 0;   // option index 0..2
    double leftLength = 1, rightLength = 1; // the length boxes [m]
    double width = 10, height = 20;  // [cm]
    int materialListIndex = 5;       // 0-based
    double girders = 1;
    double fc90k = 2.5, fmk = 24, fvk = 2, fc0k = 21, gammaM = 1.3, e0mean = 11000, gmean = 690;
    bool fire = false;
    int fireOption = 2; // 0 F30, 1 F60, 2 F90
    bool threeSided = true;
    bool vibration = false;
};
struct SystemOutcome {
    bool leftLengthEnabled = false, rightLengthEnabled = false;
    std::optional<QString> categoryLabel; // unset: the label keeps its text
    QString durationLabel;
};
SystemOutcome transferSystemInput(const SystemInput& in, Model& m);

// 5 % fractile factor of the moduli: 2/3 for softwood, 5/6 for the rest;
// 0 for an index outside the list.
double fractileFactor(int materialIndex);

// The window half of the load transfer.
struct LoadInput {
    // gz, qz aus q, gy, qy aus q, qz aus s, qz aus w, qz aus qs, qy aus s,
    // qy aus w, qy aus qs (the boxes 0, 1, 3..10).
    std::array<double, 10> beamLoads{};
    double unitWeight = 6;
    bool selfWeight = true;
    bool perSpan = false, accidentalSnow = false, exceptionalOnly = false;
    bool altitudeUpTo1000 = true;
    std::vector<LoadRow> rows;
};
struct LoadOutcome {
    std::vector<LoadRow> rows; // as fitted, for the table
    int adjusted = 0;          // > 0: the notice is shown
};
LoadOutcome transferLoadInput(LoadInput in, Model& m);
// True when the model as it stands holds no load at all: no load row, no
// cantilever load, no self weight and every beam-wide load 0.
bool noLoadsEntered(const Model& m);
// The kind of row i of a load or cantilever load table as the rules test
// it: on a row carrying a load (a G or Q value and a factor not 0) the kind
// the load cases round it to; on any other row its number itself, a
// fraction being no kind (0).
int tableRowKind(const common::Array<double, 2>& table, int i);
// The point loads (kinds 1 and 6) within 2.5 h of a support end.
void markPointLoadsNearSupports(Model& m);

// The rows of the model's load table with their remarks.
std::vector<LoadRow> modelLoadRows(const Model& m);
void setModelLoadRows(Model& m, const std::vector<LoadRow>& rows);

} // namespace timberbeam
