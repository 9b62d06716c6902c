#include "programs/planeframe/analysis/sub_bar_results.h"

#include "programs/planeframe/analysis/bar_summaries.h"
#include "programs/planeframe/analysis/result_inputs.h"
#include "programs/planeframe/model/result_sets.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <cmath>

namespace planeframe {

namespace {

constexpr int kMaxSubBars = 50; // entries of a bar in the sub-bar tables
// Below it a carried-back force is stored as 0: compared as a double, the
// right normal force as a single.
constexpr double kMappedZero = 0.02;
constexpr float kSingleMappedZero = 0.02f;
// Of the eleven lines, the one that holds singles.
constexpr std::size_t kNormalRightLine = 5;

// The sub-bars of one bar, from its start to its end.
struct SubBars {
    std::array<int, kMaxSubBars> bar{};
    int count = 0;
};

// The lines with one value per point.
constexpr std::array<Array<double, 3> Model::*, 5> kDisplacementLines{
    &Model::DisplacementXLine, &Model::DisplacementZLine, &Model::AxialDisplacementLine, &Model::DeflectionLine,
    &Model::ResultantDisplacementLine};
// The first four of them are carried back; the resultant line keeps the
// first sub-bar's own points.
constexpr std::size_t kCarriedSingles = 4;

// The eleven lines of some store: left force lines (M, Q, N), right force
// lines, the five with one value per point.
using Lines = std::array<AnyLine, 11>;

Lines modelLines(Model& m)
{
    Lines l{AnyLine(&m.MomentLeft), AnyLine(&m.ShearLeft), AnyLine(&m.NormalLeft),
            AnyLine(&m.MomentRight), AnyLine(&m.ShearRight), AnyLine(&m.NormalRight)};
    for (std::size_t n = 0; n < kDisplacementLines.size(); ++n)
        l[6 + n] = AnyLine(&(m.*kDisplacementLines[n]));
    return l;
}

struct Source {
    int bar = 0;
    int point = 0;
    int index = 0; // of the bar among the sub-bars
};

// Where point J of the bar as entered reads its left and its right values:
// with n equal sub-bars it lies on sub-bar k = J n / 300 at its point J n - 300 k.
void sourcesOf(const SubBars& sub, int J, Source& left, Source& right)
{
    const int n = sub.count;
    if (J >= ResultPoints) {
        left = right = {sub.bar[std::size_t(n - 1)], ResultPoints, n - 1};
        return;
    }
    const int k = J * n / ResultPoints;
    const int p = J * n - k * ResultPoints;
    right = {sub.bar[std::size_t(k)], p, k};
    left = (p == 0 && k > 0) ? Source{sub.bar[std::size_t(k - 1)], ResultPoints, k - 1} : right;
}

// Small values become 0, each compared in the precision of its line.
double mapped(double v)
{
    return !std::isfinite(v) || std::fabs(v) < kMappedZero ? 0.0 : v;
}

double mappedSingle(double v)
{
    const float f = float(v);
    return !std::isfinite(f) || std::fabs(f) < kSingleMappedZero ? 0.0 : double(f);
}

double mappedIn(std::size_t line, double v)
{
    return line == kNormalRightLine ? mappedSingle(v) : mapped(v);
}

// A single exact 0 of a carried-back force line between two values that are
// not 0 takes the value before it (points 1 to 299, before the small values
// become 0).
void fillSingleGaps(double* v)
{
    for (int J = 1; J < ResultPoints; ++J)
        if (v[J] == 0.0 && v[J - 1] != 0.0 && v[J + 1] != 0.0)
            v[J] = v[J - 1];
}

bool linesHold(const Lines& lines, int slot, int bar)
{
    for (const AnyLine& l : lines)
        if (!l.inRange(slot, ResultPoints, bar))
            return false;
    return true;
}

// Reads the sub-bars' lines from one store and writes the bar's into another
// (they may be the same: everything is read first, the first sub-bar being
// the bar itself). With a slot store the sub-bars it holds are read there.
// stay: the lines already carried back in their pass (1 the force lines, 2
// the displacement lines) are not written again.
void mapBar(const Lines& from, const Lines& to, int slot, int b, const SubBars& sub,
            const SlotLineStore* store = nullptr, char stay = 0)
{
    // Every line of the sub-bars and of the bar, checked once here (the
    // caller checked that they hold the slot).
    std::array<std::array<AnyPointRun, kMaxSubBars>, 11> source;
    std::array<bool, kMaxSubBars> kept{};
    std::array<AnyPointRun, 11> target;
    for (int k = 0; k < sub.count; ++k)
        kept[std::size_t(k)] = store && store->holdsSubBar(sub.bar[std::size_t(k)]);
    for (std::size_t n = 0; n < 11; ++n) {
        for (int k = 0; k < sub.count; ++k)
            if (!kept[std::size_t(k)])
                source[n][std::size_t(k)] = anyPointRun(from[n], slot, sub.bar[std::size_t(k)]);
        target[n] = anyPointRun(to[n], slot, b);
    }
    // Where each point reads, worked out once for all eleven lines: a
    // place in the slot store (-1: not kept, 0) or a point of a line.
    struct From {
        int index = 0, point = 0, place = -1;
        const Source* s = nullptr;
    };
    // The points asked of a sub-bar come in their order along it, so each
    // sub-bar's places are walked once.
    std::array<int, kMaxSubBars> cursor{};
    for (int k = 0; k < sub.count; ++k)
        if (kept[std::size_t(k)])
            cursor[std::size_t(k)] = store->begin(sub.bar[std::size_t(k)]);
    auto where = [&](const Source& s) {
        From f{s.index, s.point, -1, &s};
        if (kept[std::size_t(s.index)]) {
            const int first = store->begin(s.bar), end = store->end(s.bar);
            int& c = cursor[std::size_t(s.index)];
            if (c > first && store->pointAt[std::size_t(c - 1)] >= s.point)
                c = first;
            while (c < end && store->pointAt[std::size_t(c)] < s.point)
                ++c;
            f.place = c < end && store->pointAt[std::size_t(c)] == s.point ? c : -1;
        }
        return f;
    };
    auto at = [&](std::size_t n, const From& f) {
        if (kept[std::size_t(f.index)])
            return f.place < 0 ? 0.0 : store->values[n][std::size_t(f.place)];
        const AnyPointRun& run = source[n][std::size_t(f.index)];
        return run.valid() ? run.get(f.point) : from[n](slot, f.point, f.s->bar);
    };
    struct Point {
        std::array<double, 3> left{}, right{};
        std::array<double, 5> single{};
    };
    std::array<Point, ResultPoints + 1> pts;
    for (int J = 0; J <= ResultPoints; ++J) {
        Source ls, rs;
        sourcesOf(sub, J, ls, rs);
        const From l = where(ls), r = where(rs);
        Point& p = pts[std::size_t(J)];
        for (std::size_t n = 0; n < 3; ++n) {
            p.left[n] = at(n, l);
            // At the bar end the right values repeat the left ones.
            p.right[n] = J == ResultPoints ? p.left[n] : at(3 + n, r);
        }
        for (std::size_t n = 0; n < 5; ++n)
            p.single[n] = at(6 + n, r);
    }
    auto put = [&](std::size_t n, int J, double v) {
        if (stay & (n < 6 ? 1 : 2))
            return;
        if (target[n].valid())
            target[n].set(J, v);
        else
            to[n].set(slot, J, b, v);
    };
    std::array<std::array<double, ResultPoints + 1>, 6> forces;
    for (std::size_t n = 0; n < 3; ++n)
        for (int J = 0; J <= ResultPoints; ++J) {
            forces[n][std::size_t(J)] = pts[std::size_t(J)].left[n];
            forces[3 + n][std::size_t(J)] = pts[std::size_t(J)].right[n];
        }
    // The right normal force at the bar end is its left one as a single.
    forces[kNormalRightLine][ResultPoints] = double(float(forces[kNormalRightLine][ResultPoints]));
    for (std::array<double, ResultPoints + 1>& line : forces)
        fillSingleGaps(line.data());
    for (int J = 0; J <= ResultPoints; ++J) {
        for (std::size_t n = 0; n < 6; ++n)
            put(n, J, mappedIn(n, forces[n][std::size_t(J)]));
        for (std::size_t n = 0; n < kCarriedSingles; ++n)
            put(6 + n, J, pts[std::size_t(J)].single[n]);
    }
}

enum class Kind { Haunched, Bedded };

// Where each point of a bar reads its left and its right values with a slot
// store: a sub-bar's line (its index, the point), the store (kStore, the
// place) or nothing (kZero, at the store's last place, which stays 0). It
// depends on the sub-bars and the store's layout only, so it is worked out
// once per layout.
constexpr std::int32_t kStore = kMaxSubBars, kZero = kMaxSubBars + 1;
// entered, count, the sub-bars, whether every source lies in the store or
// in the bar's own lines (its first sub-bar keeps its number)
constexpr std::size_t kPlanHead = 4 + kMaxSubBars;
constexpr std::size_t kPlanStoreOrOwn = 2 + kMaxSubBars;
// Start of the plan's runs in carryRuns, -1 not worked out.
constexpr std::size_t kPlanRuns = 3 + kMaxSubBars;

std::int32_t* planOf(SlotLineStore& store, Kind kind, int b, const SubBars& sub)
{
    std::vector<int>& at = store.mapPlanAt[kind == Kind::Haunched ? 0 : 1];
    if (at.size() <= std::size_t(b))
        at.resize(std::size_t(b) + 1, -1);
    if (at[std::size_t(b)] >= 0) {
        std::int32_t* p = store.mapPlan.data() + at[std::size_t(b)];
        bool same = p[0] == store.entered && p[1] == sub.count;
        for (int k = 0; k < sub.count && same; ++k)
            same = p[2 + k] == sub.bar[std::size_t(k)];
        if (same)
            return p;
    }
    const std::size_t start = store.mapPlan.size();
    at[std::size_t(b)] = int(start);
    store.mapPlan.resize(start + kPlanHead + 4 * std::size_t(ResultPoints + 1), 0);
    std::int32_t* p = store.mapPlan.data() + start;
    p[0] = store.entered;
    p[1] = sub.count;
    for (int k = 0; k < sub.count; ++k)
        p[2 + k] = sub.bar[std::size_t(k)];
    std::array<bool, kMaxSubBars> kept{};
    std::array<int, kMaxSubBars> cursor{};
    for (int k = 0; k < sub.count; ++k) {
        kept[std::size_t(k)] = store.holdsSubBar(sub.bar[std::size_t(k)]);
        if (kept[std::size_t(k)])
            cursor[std::size_t(k)] = store.begin(sub.bar[std::size_t(k)]);
    }
    // The same walk as mapBar's.
    auto where = [&](const Source& s, std::int32_t* e) {
        if (!kept[std::size_t(s.index)]) {
            e[0] = s.index;
            e[1] = s.point;
            return;
        }
        const int first = store.begin(s.bar), end = store.end(s.bar);
        int& c = cursor[std::size_t(s.index)];
        if (c > first && store.pointAt[std::size_t(c - 1)] >= s.point)
            c = first;
        while (c < end && store.pointAt[std::size_t(c)] < s.point)
            ++c;
        const bool found = c < end && store.pointAt[std::size_t(c)] == s.point;
        e[0] = found ? kStore : kZero;
        e[1] = found ? c : int(store.pointAt.size());
    };
    std::int32_t* e = p + kPlanHead;
    bool storeOrOwn = true;
    auto storeOrOwnAt = [&](const std::int32_t* f) { return f[0] >= kStore || (f[0] == 0 && sub.bar[0] == b); };
    for (int J = 0; J <= ResultPoints; ++J, e += 4) {
        Source ls, rs;
        sourcesOf(sub, J, ls, rs);
        where(ls, e);
        where(rs, e + 2);
        storeOrOwn = storeOrOwn && storeOrOwnAt(e) && storeOrOwnAt(e + 2);
    }
    store.mapPlan[start + kPlanStoreOrOwn] = storeOrOwn;
    store.mapPlan[start + kPlanRuns] = -1;
    return store.mapPlan.data() + start;
}

// mapBar with a slot store, reading through the bar's plan; false (nothing
// done) when a line does not hold the whole run of a bar.
bool mapBarPlanned(const Lines& from, const Lines& to, int slot, int b, const SubBars& sub, SlotLineStore& store,
                   Kind kind, char stay)
{
    std::array<AnyPointRun, 11> target;
    for (std::size_t n = 0; n < 11; ++n) {
        target[n] = anyPointRun(to[n], slot, b);
        if (!target[n].valid())
            return false;
    }
    // Per line and source: its first value and the step from point to point;
    // a sub-bar's right normal force is read from its singles.
    static const double zero = 0.0;
    std::array<std::array<const double*, kZero + 1>, 11> base{};
    std::array<std::array<const float*, kMaxSubBars>, 11> singles{};
    std::array<std::array<std::ptrdiff_t, kZero + 1>, 11> step{};
    for (std::size_t n = 0; n < 11; ++n) {
        for (int k = 0; k < sub.count; ++k) {
            if (store.holdsSubBar(sub.bar[std::size_t(k)]))
                continue;
            const AnyPointRun run = anyPointRun(from[n], slot, sub.bar[std::size_t(k)]);
            if (!run.valid())
                return false;
            if (run.doubles().valid()) {
                base[n][std::size_t(k)] = &run.doubles()[0];
                step[n][std::size_t(k)] = &run.doubles()[1] - &run.doubles()[0];
            } else {
                singles[n][std::size_t(k)] = &run.singles()[0];
                step[n][std::size_t(k)] = &run.singles()[1] - &run.singles()[0];
            }
        }
        base[n][kStore] = store.values[n].data();
        step[n][kStore] = 1;
        base[n][kZero] = &zero;
        step[n][kZero] = 0;
    }
    const std::int32_t* e = planOf(store, kind, b, sub) + kPlanHead;
    auto at = [&](std::size_t n, const std::int32_t* f) {
        const std::size_t source = std::size_t(f[0]);
        const std::ptrdiff_t offset = f[1] * step[n][source];
        if (source < std::size_t(kMaxSubBars) && singles[n][source])
            return double(singles[n][source][offset]);
        return base[n][source][offset];
    };
    struct Point {
        std::array<double, 3> left{}, right{};
        std::array<double, 5> single{};
    };
    std::array<Point, ResultPoints + 1> pts;
    for (int J = 0; J <= ResultPoints; ++J, e += 4) {
        Point& p = pts[std::size_t(J)];
        for (std::size_t n = 0; n < 3; ++n) {
            p.left[n] = at(n, e);
            // At the bar end the right values repeat the left ones.
            p.right[n] = J == ResultPoints ? p.left[n] : at(3 + n, e + 2);
        }
        for (std::size_t n = 0; n < 5; ++n)
            p.single[n] = at(6 + n, e + 2);
    }
    if (!(stay & 1)) {
        std::array<std::array<double, ResultPoints + 1>, 6> forces;
        for (std::size_t n = 0; n < 3; ++n)
            for (int J = 0; J <= ResultPoints; ++J) {
                forces[n][std::size_t(J)] = pts[std::size_t(J)].left[n];
                forces[3 + n][std::size_t(J)] = pts[std::size_t(J)].right[n];
            }
        // The right normal force at the bar end is its left one as a single.
        forces[kNormalRightLine][ResultPoints] = double(float(forces[kNormalRightLine][ResultPoints]));
        for (std::size_t n = 0; n < 6; ++n) {
            fillSingleGaps(forces[n].data());
            for (int J = 0; J <= ResultPoints; ++J)
                target[n].set(J, mappedIn(n, forces[n][std::size_t(J)]));
        }
    }
    if (!(stay & 2))
        for (std::size_t n = 0; n < kCarriedSingles; ++n)
            for (int J = 0; J <= ResultPoints; ++J)
                target[6 + n].set(J, pts[std::size_t(J)].single[n]);
    return true;
}

bool taken(const RunState& r, Kind kind, int b)
{
    if (kind == Kind::Bedded)
        return r.SavedBarBeddingModulus.inRange(b) && r.SavedBarBeddingModulus(b) != 0.0f;
    if (!r.SavedBarTable.inRange(BarEndSection, b))
        return false;
    return r.SavedBarTable(BarEndSection, b).num() != r.SavedBarTable(BarStartSection, b).num();
}

// The sub-bars of bar b in the table (ten for a haunch, ten or more for a
// bedded bar), or false when one is missing.
bool subBarsOf(const Array<Int16, 2>& table, int b, int barCount, SubBars& sub)
{
    sub.count = 0;
    while (sub.count < kMaxSubBars && table.inRange(sub.count + 1, b) && table(sub.count + 1, b) != 0) {
        const int t = table(sub.count + 1, b);
        if (t < 1 || t > barCount)
            return false;
        sub.bar[std::size_t(sub.count++)] = t;
    }
    return sub.count >= 10;
}

// Whether the lines of a sub-bar (or of the bar itself) hold the slot: in
// the slot store or in the lines.
bool holds(const Lines& lines, const SlotLineStore* store, int slot, int bar)
{
    return store && store->holdsSubBar(bar) ? true : linesHold(lines, slot, bar);
}

// Maps one slot of every bar of the kind from one line store into another.
void mapSlot(Analysis& a, Kind kind, int slot, const Lines& from, const Lines& to, ProgressSink* progress = nullptr,
             SlotLineStore* store = nullptr)
{
    Model& m = a.model;
    const RunState& r = a.run;
    const Array<Int16, 2>& table = kind == Kind::Haunched ? r.SubBars.HaunchSubBars : r.SubBars.BeddedSubBars;
    for (int b = 1; b <= r.OriginalBarCount; ++b) {
        if (progress)
            progress->setValue(b);
        if (!taken(r, kind, b))
            continue;
        SubBars sub;
        bool complete = subBarsOf(table, b, m.barCount(), sub);
        for (int k = 0; k < sub.count && complete; ++k)
            complete = holds(from, store, slot, sub.bar[std::size_t(k)]);
        // A bar whose sub-bars are missing keeps its own lines.
        if (complete && linesHold(to, slot, b)) {
            // Lines carried back in their pass stay (their own values are
            // gone).
            const char stay = store && std::size_t(b) < store->carried.size() ? store->carried[std::size_t(b)] : 0;
            if (stay != 3 && (!store || !mapBarPlanned(from, to, slot, b, sub, *store, kind, stay)))
                mapBar(from, to, slot, b, sub, store, stay);
        }
    }
}

void mapSubBars(Analysis& a, Kind kind)
{
    Model& m = a.model;
    const ResultSetLayout sets = resultSetLayout(m);
    const int slotCount = sets.loadCases + sets.combinations;
    const int entered = a.run.OriginalBarCount;
    ProgressSink* progress = a.progress();
    const Lines lines = modelLines(m);
    for (int slot = 1; slot <= slotCount; ++slot) {
        if (progress)
            progress->setRange(0, entered);
        mapSlot(a, kind, slot, lines, lines, progress);
    }
}

// What endSlotLines reads of the slot's lines: a bar as entered keeps all
// its points; its sub-bars only the points mapBar takes.
void markPointsRead(Analysis& a, int slot, const Lines& lines)
{
    Model& m = a.model;
    RunState& r = a.run;
    std::vector<std::bitset<ResultPoints + 1>>& read = r.SlotLines.read;
    const int bars = std::max(m.barCount(), 0), entered = std::min(r.OriginalBarCount, bars);
    read.assign(std::size_t(bars) + 1, {});
    std::vector<char> mapped(std::size_t(bars) + 1, 0);
    for (Kind kind : {Kind::Haunched, Kind::Bedded}) {
        if ((kind == Kind::Haunched ? r.SavedHaunchedBarCount : r.SavedBeddedBarCount) <= 0)
            continue;
        const Array<Int16, 2>& table = kind == Kind::Haunched ? r.SubBars.HaunchSubBars : r.SubBars.BeddedSubBars;
        for (int b = 1; b <= r.OriginalBarCount; ++b) {
            if (!taken(r, kind, b))
                continue;
            SubBars sub;
            bool complete = subBarsOf(table, b, m.barCount(), sub);
            // The slot store takes every sub-bar.
            for (int k = 0; k < sub.count && complete; ++k)
                complete = sub.bar[std::size_t(k)] > entered || linesHold(lines, slot, sub.bar[std::size_t(k)]);
            if (!complete || !linesHold(lines, slot, b) || b > bars)
                continue;
            mapped[std::size_t(b)] = 1;
            // The bar (its first sub-bar) keeps its own resultant line at
            // every point.
            read[std::size_t(b)].set();
            for (int J = 0; J <= ResultPoints; ++J) {
                Source from, to;
                sourcesOf(sub, J, from, to);
                read[std::size_t(from.bar)].set(std::size_t(from.point));
                read[std::size_t(to.bar)].set(std::size_t(to.point));
            }
        }
    }
    for (int b = 1; b <= entered; ++b)
        if (!mapped[std::size_t(b)])
            read[std::size_t(b)].set();
}

} // namespace

void MapHaunchSubBarResults(Analysis& a)
{
    mapSubBars(a, Kind::Haunched);
}

void MapBeddedSubBarResults(Analysis& a)
{
    mapSubBars(a, Kind::Bedded);
}

} // namespace planeframe

namespace planeframe {

bool layOutSubBarLines(Analysis& a)
{
    SlotLineStore& store = a.run.SlotLines;
    if (!store.active)
        return false;
    const int bars = std::max(a.model.barCount(), 0);
    const bool every = store.read.empty();
    if (bars == store.laidOutBars && every == store.laidOutEveryPoint && store.read == store.laidOutFor)
        return false;
    constexpr std::size_t points = ResultPoints + 1;
    const int count = std::max(bars - store.entered, 0);
    store.first.assign(std::size_t(count) + 1, 0);
    store.pointAt.clear();
    for (int k = 0; k < count; ++k) {
        const int b = store.entered + 1 + k;
        const bool all = every || std::size_t(b) >= store.read.size();
        int place = 0;
        for (std::size_t p = 0; p < points; ++p)
            if (all || store.read[std::size_t(b)].test(p)) {
                ++place;
                store.pointAt.push_back(std::int16_t(p));
            }
        store.first[std::size_t(k) + 1] = store.first[std::size_t(k)] + place;
    }
    // One place more: the 0 that points without a source read.
    for (std::vector<double>& v : store.values)
        v.assign(store.pointAt.size() + 1, 0.0);
    for (std::vector<int>& at : store.mapPlanAt)
        at.clear();
    store.mapPlan.clear();
    store.carryRuns.clear();
    store.laidOutFor = store.read;
    store.laidOutEveryPoint = every;
    store.laidOutBars = bars;
    return true;
}

void beginSlotLines(Analysis& a, int slot)
{
    SlotLineStore& store = a.run.SlotLines;
    if (!store.active)
        return;
    store.entered = a.run.OriginalBarCount;
    store.carried.clear();
    markPointsRead(a, slot, modelLines(a.model));
    // Every sub-bar point starts at 0.
    if (!layOutSubBarLines(a))
        for (std::vector<double>& v : store.values)
            std::fill(v.begin(), v.end(), 0.0);
}

void endSlotLines(Analysis& a, int slot)
{
    SlotLineStore& store = a.run.SlotLines;
    if (!store.active)
        return;
    layOutSubBarLines(a);
    const Lines lines = modelLines(a.model);
    if (a.run.SavedHaunchedBarCount > 0)
        mapSlot(a, Kind::Haunched, slot, lines, lines, nullptr, &store);
    if (a.run.SavedBeddedBarCount > 0)
        mapSlot(a, Kind::Bedded, slot, lines, lines, nullptr, &store);
    store.carried.clear();
    takeSlotExtremes(a, slot);
}

namespace {

// A plan whose every source lies in the slot store or in the bar's own lines,
// as runs of points: first point, count, source, step. A source from 0 on is
// a place in the store, below 0 the bar's own point -1 - source. The left
// sources' runs come first, then the right ones'; their counts at `at`.
constexpr int kRunFields = 4;

int carryRunsOf(SlotLineStore& store, std::int32_t* plan)
{
    if (plan[kPlanRuns] >= 0)
        return plan[kPlanRuns];
    const std::int32_t* e = plan + kPlanHead;
    std::vector<std::int32_t>& runs = store.carryRuns;
    const int at = int(runs.size());
    runs.resize(runs.size() + 2, 0);
    for (int side = 0; side < 2; ++side) {
        int count = 0;
        auto source = [&](int J) {
            const std::int32_t* f = e + 4 * J + 2 * side;
            return f[0] == 0 ? -1 - f[1] : f[1];
        };
        for (int J = 0; J <= ResultPoints;) {
            const std::int32_t from = source(J);
            int n = 1, step = 0;
            if (J < ResultPoints && (source(J + 1) < 0) == (from < 0)) {
                step = (source(J + 1) - from) * (from < 0 ? -1 : 1);
                while (J + n <= ResultPoints && (source(J + n) < 0) == (from < 0) &&
                       source(J + n) == from + (from < 0 ? -1 : 1) * step * n)
                    ++n;
            }
            runs.insert(runs.end(), {J, n, from, step});
            ++count;
            J += n;
        }
        runs[std::size_t(at + side)] = count;
    }
    plan[kPlanRuns] = at;
    return at;
}

// Points first .. last of `out` from a side's runs.
void carryRuns(const std::int32_t* runs, int count, int last, const double* own, const double* kept, double* out)
{
    for (int r = 0; r < count; ++r, runs += kRunFields) {
        const int first = runs[0], end = std::min(runs[0] + runs[1], last + 1);
        const std::int32_t from = runs[2];
        const int step = runs[3];
        const double* s = from < 0 ? own + (-1 - from) : kept + from;
        for (int J = first; J < end; ++J, s += step)
            out[J] = *s;
    }
}

} // namespace

bool carryBackInPass(Analysis& a, int slot, int b, bool forces, double* const* rows)
{
    Model& m = a.model;
    const RunState& r = a.run;
    SlotLineStore& store = a.run.SlotLines;
    if (!store.active || b < 1 || b > r.OriginalBarCount || b > store.entered)
        return false;
    // A bar of both kinds is left to the slot's end.
    const bool haunched = r.SavedHaunchedBarCount > 0 && taken(r, Kind::Haunched, b);
    const bool bedded = r.SavedBeddedBarCount > 0 && taken(r, Kind::Bedded, b);
    if (haunched == bedded)
        return false;
    const Kind kind = haunched ? Kind::Haunched : Kind::Bedded;
    SubBars sub;
    if (!subBarsOf(haunched ? r.SubBars.HaunchSubBars : r.SubBars.BeddedSubBars, b, m.barCount(), sub))
        return false;
    if (!linesHold(modelLines(m), slot, b))
        return false;
    std::int32_t* plan = planOf(store, kind, b, sub);
    if (!plan[kPlanStoreOrOwn])
        return false;
    const int at = carryRunsOf(store, plan);
    const std::int32_t* left = store.carryRuns.data() + at + 2;
    const int leftCount = store.carryRuns[std::size_t(at)];
    const std::int32_t* right = left + kRunFields * leftCount;
    const int rightCount = store.carryRuns[std::size_t(at) + 1];
    // The bar's own values (its first sub-bar's) are read before any is
    // written, as at the slot's end.
    constexpr std::size_t points = ResultPoints + 1;
    const std::size_t lines = forces ? 6 : 5, firstValues = forces ? 0 : 6;
    std::array<double, 6 * points> own;
    for (std::size_t n = 0; n < lines; ++n)
        std::copy_n(rows[n], points, own.data() + n * points);
    if (forces) {
        for (std::size_t n = 0; n < 3; ++n) {
            double* L = rows[n];
            double* R = rows[3 + n];
            carryRuns(left, leftCount, ResultPoints, own.data() + n * points,
                             store.values[firstValues + n].data(), L);
            carryRuns(right, rightCount, ResultPoints - 1, own.data() + (3 + n) * points,
                             store.values[firstValues + 3 + n].data(), R);
            // At the bar end the right values repeat the left ones (the
            // right normal force as a single).
            const bool single = 3 + n == kNormalRightLine;
            R[ResultPoints] = single ? double(float(L[ResultPoints])) : L[ResultPoints];
            fillSingleGaps(L);
            for (int J = 0; J <= ResultPoints; ++J)
                L[J] = mapped(L[J]);
            fillSingleGaps(R);
            for (int J = 0; J <= ResultPoints; ++J)
                R[J] = single ? mappedSingle(R[J]) : mapped(R[J]);
        }
    } else {
        for (std::size_t n = 0; n < kCarriedSingles; ++n)
            carryRuns(right, rightCount, ResultPoints, own.data() + n * points,
                             store.values[firstValues + n].data(), rows[n]);
    }
    if (store.carried.size() <= std::size_t(b))
        store.carried.resize(std::size_t(b) + 1, 0);
    store.carried[std::size_t(b)] |= char(forces ? 1 : 2);
    return true;
}

} // namespace planeframe
