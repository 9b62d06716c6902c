#pragma once

#include "programs/planeframe/model/model.h"

#include <array>
#include <algorithm>
#include <bitset>
#include <cstdint>
#include <vector>

namespace planeframe {

// How many sub-bars a bedded bar as entered gets: enough to keep each at most
// 0.4 / lambda long (lambda = (c b / 4 EI)^(1/4)), at least ten, as far as
// the bar slots and the 50 entries of the tables allow.
struct BeddedSplit {
    int bar = 0;
    int wanted = 10;
    int used = 10;
};

// Sub-bars of the haunched and bedded bars, written by the sub-bar
// generation and read when their results are carried back.
struct SubBarTables {
    // Entry 1..10 (of 1..50; a bedded bar up to 50), bar as entered: the
    // sub-bars from the start to the end (entry 1 is the bar itself).
    Array<Int16, 2> HaunchSubBars;
    Array<Int16, 2> BeddedSubBars;
    // Bar as entered: its length [m] just before the split.
    Array<float, 1> HaunchOriginalLength;
    Array<float, 1> BeddedOriginalLength;
    // The split of every bedded bar, planned on the model as entered.
    std::vector<BeddedSplit> BeddedPlan;
};

// While a run with sub-bars solves a slot: the model's lines hold the bars
// as entered, and the sub-bars' lines of that slot live here, only at the
// points that reach the bars as entered.
struct SlotLineStore {
    bool active = false;
    int entered = 0; // bars above it are sub-bars
    // Per bar 0..BarCount of the slot: the points of its lines that reach the
    // bars as entered (a sub-bar's only where the carrying back reads it);
    // empty: every point of every bar.
    std::vector<std::bitset<ResultPoints + 1>> read;

    // The eleven lines in the order left forces (M, Q, N), right forces,
    // displacement x, z, along, across, resultant; sub-bar b's points at
    // first[b - entered - 1] .. first[b - entered] - 1, point after point.
    // Held as doubles (the right normal force's values are its singles).
    std::array<std::vector<double>, 11> values;
    std::vector<int> first;
    std::vector<std::int16_t> pointAt; // the point of each value place
    std::vector<std::bitset<ResultPoints + 1>> laidOutFor; // the marks of this layout
    bool laidOutEveryPoint = false;
    int laidOutBars = -1;
    // Where the carrying back reads each point of a bar, kept while the
    // layout holds (sub_bar_results.cpp): per kind, bar 0..: start in
    // mapPlan, -1 not worked out.
    std::array<std::vector<int>, 2> mapPlanAt;
    std::vector<std::int32_t> mapPlan;
    // The same read by the carrying back in a pass, as runs of points whose
    // sources step evenly (sub_bar_results.cpp).
    std::vector<std::int32_t> carryRuns;
    // Per bar as entered, what its line passes carried back already: 1 the
    // force lines, 2 the displacement lines (emptied at the slot's end).
    std::vector<char> carried;

    int subBars() const { return std::max(int(first.size()) - 1, 0); }
    bool holdsSubBar(int bar) const { return active && bar > entered && bar - entered <= subBars(); }
    int begin(int bar) const { return first[std::size_t(bar - entered - 1)]; }
    int end(int bar) const { return first[std::size_t(bar - entered)]; }
};

// The order of the line passes: with the slot store the sub-bars (numbered
// after the bars as entered) first, so that a bar as entered can take its
// lines from them; in blocks of `block` bars within each part.
struct LinePassOrder {
    int bars = 0, entered = 0, block = 1;
    LinePassOrder(const SlotLineStore& s, int bars_, int block_)
        : bars(bars_), entered(s.active ? std::clamp(s.entered, 0, bars_) : bars_), block(block_)
    {
    }
    // The bar of step 1..bars.
    int bar(int step) const { return step <= bars - entered ? entered + step : step - (bars - entered); }
    // The first and the last bar of b's block.
    int first(int b) const
    {
        const int base = b > entered ? entered + 1 : 1;
        return base + (b - base) / block * block;
    }
    int last(int b) const { return std::min(b > entered ? bars : entered, first(b) + block - 1); }
};

// End displacements of every bar for the slot computed last: component 1..6
// (x, z, rotation at the start, then at the end), bar 1..BarCount, in m and
// rad. The global ones in the solver's directions, the local ones along and
// across the bar.
struct EndDisplacements {
    Array<double, 2> BarEndDisplacementsGlobal;
    Array<double, 2> BarEndDisplacementsLocal;
};

// Running extremes of one bar and slot, with the bar end's left values they
// are finished with. All doubles: the values stored as singles (and the
// places) hold the single they are stored as, the largest shear and normal
// force and the deflection the line value they come from.
struct BarExtremes {
    double maxM = 0, maxMx = 0, minM = 0, minMx = 0;
    double maxAbsQ = 0;
    double maxQ = 0, maxQx = 0, minQ = 0, minQx = 0;
    double maxAbsN = 0;
    double maxN = 0, maxNx = 0, minN = 0, minNx = 0;
    double defl = 0, deflX = 0;
    double soil = 0;
    Cell soilX = Cell(0);
    double endM = 0, endQ = 0, endN = 0, endW = 0;
};

// The running extremes of a slot's bars side by side (bar b at b - 1), one
// array per quantity, as doubles that hold the values BarExtremes holds;
// with sub-bars the places are point numbers (0: none) until the end of the
// run gives the positions. soilSet: 1 where soilX holds a place.
struct SlotExtremeRows {
    int bars = 0; // 0: not taken
    float largest = 0;
    std::vector<double> maxM, maxMx, minM, minMx, maxAbsQ, maxQ, maxQx, minQ, minQx, maxAbsN, maxN, maxNx, minN,
        minNx, defl, deflX, soil, soilX;
    std::vector<double> soilSet;
};

// The summaries of a slot taken in its lines' pass (see bar_summaries.h).
struct SlotSummaryState {
    bool enabled = false; // the run's lines stay as they are computed
    int slot = 0;         // the slot being summarised; 0 = none
    int bars = 0;         // the bars as entered
    int forces = 0, deflections = 0; // bars each pass has summarised
    float largest = 0;
    std::vector<BarExtremes> extremes; // bar 1..bars
    std::vector<char> done;            // per slot: its summaries are stored
    // With sub-bars, per slot: its running extremes were taken as its lines
    // were carried back and stand in the summary tables, their places as
    // point numbers (0: none); largest: the slot's largest displacement.
    std::vector<char> taken;
    std::vector<float> takenLargest;
    SlotExtremeRows rows; // the slot's extremes while they are taken
};

} // namespace planeframe
