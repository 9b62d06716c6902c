#include "programs/planeframe/analysis/sub_bar_generation.h"

#include "programs/planeframe/analysis/stiffness_solver.h"
#include "programs/planeframe/analysis/system_preparation.h"
#include "programs/planeframe/model/sections/section_table.h"
#include "programs/planeframe/model/analysis_arrays.h"

#include <algorithm>
#include <cmath>

namespace planeframe {

namespace {

constexpr int SubBarsPerBar = 10;
constexpr int SubBarTableRows = 50;
constexpr int ShapeKindRow = 11;

double num(const Array<Cell, 1>& a, int i)
{
    return a.inRange(i) ? a(i).num() : 0.0;
}

double column(const Model& m, int c, int b)
{
    return m.BarTable.inRange(c, b) ? m.BarTable(c, b).num() : 0.0;
}

double sectionValue(const Model& m, int s, int row)
{
    return m.CrossSectionTable.inRange(s, row) ? m.CrossSectionTable(s, row).num() : 0.0;
}

// Row of the varying height of a standard shape, 0 for one without a haunch form.
int heightRow(int kind)
{
    switch (kind) {
    case 1:
        return 14;
    case 2:
    case 3:
        return 16;
    case 5:
    case 6:
        return 17;
    default:
        return 0;
    }
}

// The generated sections are numbered above everything in use: the haunch
// sections above the entered and the spring sections, the bedding springs
// above those of the haunches (also of an earlier run, whose last number is
// kept until a haunch stage runs again).
int haunchSectionBase(int sections, int lastSpring)
{
    return sections + lastSpring + 5;
}

int beddingSectionBase(int sections, int lastSpring, int lastHaunch)
{
    return sections + lastSpring + lastHaunch + 6;
}

bool isHaunched(const Model& m, int b)
{
    return column(m, BarEndSection, b) != column(m, BarStartSection, b);
}

bool isBedded(const Model& m, int b)
{
    return m.BarBeddingModulus.inRange(b) && m.BarBeddingModulus(b) != 0.0f;
}

template <typename T>
void growTo(Array<T, 1>& a, int n)
{
    if (a.ubound() < n)
        a.redimPreserve(Bounds{1, n});
}

// Room for nodes up to n and bars up to b; the new bar and node slots are
// plain (no self weight, bedding, compression failure or spring).
void extendTo(Model& m, int n, int b)
{
    growTo(m.NodeX, n);
    growTo(m.NodeZ, n);
    if (m.NodeFreedom.ubound(2) < n)
        m.NodeFreedom.redimPreserve(Bounds{1, NodeComponents}, Bounds{1, n});
    if (m.NodeSpring.ubound(2) < n)
        m.NodeSpring.redimPreserve(Bounds{1, NodeComponents}, Bounds{1, n});
    if (m.BarTable.ubound(2) < b)
        m.BarTable.redimPreserve(Bounds{1, BarTableColumns}, Bounds{1, b});
    growTo(m.BarSelfWeight, b);
    growTo(m.BarBeddingModulus, b);
    growTo(m.BarBeddingWidth, b);
    growTo(m.BarCompressionFailure, b);
}

void setNode(Model& m, int n, double x, double z, bool held)
{
    m.NodeX(n) = Cell(x);
    m.NodeZ(n) = Cell(z);
    m.NodeFreedom(1, n) = Cell(held ? 0 : 1);
    m.NodeFreedom(2, n) = Cell(held ? 0 : 1);
    m.NodeFreedom(3, n) = Cell(1);
    for (int d = 1; d <= NodeComponents; ++d)
        m.NodeSpring(d, n) = 0.0f;
}

void setBar(Model& m, int b, int start, int end, int section, bool momentHingeAtStart = false)
{
    m.BarTable(BarStartNode, b) = Cell(start);
    m.BarTable(BarEndNode, b) = Cell(end);
    m.BarTable(BarStartSection, b) = Cell(section);
    m.BarTable(BarEndSection, b) = Cell(section);
    for (int c = BarHingeStartN; c <= BarHingeEndM; ++c)
        m.BarTable(c, b) = Cell(0);
    if (momentHingeAtStart)
        m.BarTable(BarHingeStartM, b) = Cell(1);
    m.BarSelfWeight(b) = 0.0f;
    m.BarBeddingModulus(b) = 0.0f;
    m.BarBeddingWidth(b) = 0.0f;
    m.BarCompressionFailure(b) = false;
}

// The bar's end releases move to its last sub-bar, whose end is the bar's end.
void moveEndReleases(Model& m, int bar, int last)
{
    for (int c = BarHingeEndN; c <= BarHingeEndM; ++c) {
        m.BarTable(c, last) = m.BarTable(c, bar).num() == 1.0 ? Cell(1) : Cell(0);
        m.BarTable(c, bar) = Cell(0);
    }
}

// A spring bar of 1 m with EA/l = k [kN/m].
void setSpringSection(Model& m, int s, double k)
{
    m.CrossSectionTable(s, CsName) = Cell(QString());
    m.CrossSectionTable(s, CsE) = Cell(k * 10 / (100.0 * 100.0));
    m.CrossSectionTable(s, CsArea) = Cell(1000);
    m.CrossSectionTable(s, CsInertia) = Cell(10000);
    m.CrossSectionTable(s, CsAlphaT) = Cell(1);
}

// Sub-bar k (2..9) between the first, which keeps the start section, and the
// last, which takes the end section: the height steps from the start's to
// the end's in nine equal steps.
void makeHaunchSection(Model& m, int start, int end, int q, int k)
{
    const int kind = int(sectionValue(m, start, ShapeKindRow));
    const int r = heightRow(kind);
    if (r == 0)
        return; // refused before the run
    const double ha = sectionValue(m, start, r);
    const double h = ha + (k - 1) * ((sectionValue(m, end, r) - ha) / (SubBarsPerBar - 1));
    double d[6] = {};
    for (int k = 0; k < 6; ++k)
        d[k] = sectionValue(m, start, 13 + k);
    d[r - 13] = h;
    if (kind == 1)
        d[2] = d[3] = d[4] = d[5] = 0;
    else if (kind == 2)
        d[4] = d[5] = 0;
    else if (kind == 3)
        d[5] = 0;
    ComputeHaunchedSectionValues(m, Int16(kind), Int16(q), 0.0f, d[0], d[1], d[2], d[3], d[4], d[5],
                                 m.SectionValuesRecord);
    for (int row : {CsName, CsE, CsAlphaT, CsMaterial, CsSeries, CsProfileIndex, 21, 22, CsOrientation})
        m.CrossSectionTable(q, row) = m.CrossSectionTable(start, row);
}

// Station J (1..n-1) at J n-ths of the length, rounded as single-precision values.
double station(float length, int j, int n = SubBarsPerBar)
{
    return double(float(double(float(double(length) / n)) * j));
}

// The sub-bars of a subdivided bar in its column of the table: entries 1..n.
int subBarCount(const Array<Int16, 2>& table, int bar)
{
    int n = 0;
    while (n < SubBarTableRows && table.inRange(n + 1, bar) && table(n + 1, bar) != 0)
        ++n;
    return n;
}

void appendRecord(Model& m, int lc, int bar, int type, int direction)
{
    const int n = m.BarLoadCount(lc) + 1;
    m.BarLoadCount(lc) = Int16(n);
    // Grown by half at a time, keeping only each row's loads: a place at a
    // time would copy the whole tables for every sub-bar load.
    if (!m.BarLoadX.inRange(lc, n))
        ensureBarLoadCapacity(m, n);
    m.BarLoadBar(lc, n) = Cell(bar);
    m.BarLoadType(lc, n) = Cell(type);
    m.BarLoadDirection(lc, n) = Int16(direction);
    for (auto* f : {&m.BarLoadQxStart, &m.BarLoadQxEnd, &m.BarLoadQzStart, &m.BarLoadQzEnd, &m.BarLoadQnStart,
                    &m.BarLoadPx, &m.BarLoadPz, &m.BarLoadPEntered, &m.BarLoadX})
        (*f)(lc, n) = Cell(0.0);
    m.BarLoadQnEnd(lc, n) = 0.0f;
    m.BarLoadMoment(lc, n) = 0.0f;
}

int lastRecord(const Model& m, int lc)
{
    return m.BarLoadCount(lc);
}

// The length between two nodes as the bar geometry computes it (the height
// difference in single precision): the length the load input checked a
// load's distance against.
double chordLength(const Model& m, int start, int end)
{
    const double dx = num(m.NodeX, end) - num(m.NodeX, start);
    const double dz = double(float(num(m.NodeZ, end) - num(m.NodeZ, start)));
    return std::sqrt(dz * dz + dx * dx);
}

void clearRecord(Model& m, int lc, int j)
{
    for (auto* f : {&m.BarLoadX, &m.BarLoadQxStart, &m.BarLoadQxEnd, &m.BarLoadQzStart, &m.BarLoadQzEnd,
                    &m.BarLoadQnStart, &m.BarLoadPx, &m.BarLoadPz, &m.BarLoadPEntered})
        (*f)(lc, j) = Cell(0.0);
    m.BarLoadQnEnd(lc, j) = 0.0f;
    m.BarLoadMoment(lc, j) = 0.0f;
}

} // namespace

void SubBarStages::GenerateHaunchSubBars(Analysis& a)
{
    Model& m = a.model;
    RunState& r = a.run;
    const int bars = std::max(m.barCount(), 0);
    Array<Int16, 2>& table = r.SubBars.HaunchSubBars;
    Array<float, 1>& length = r.SubBars.HaunchOriginalLength;
    table.redim(Bounds{1, SubBarTableRows}, Bounds{1, bars});
    length.redim(Bounds{1, bars});
    for (int i = 1; i <= bars; ++i)
        length(i) = float(num(m.BarLength, i));
    int last = haunchSectionBase(m.CrossSectionCount, r.LastSpringSection);

    for (int i = 1; i <= bars; ++i) {
        if (!isHaunched(m, i))
            continue;
        const int n0 = m.nodeCount(), b0 = m.barCount();
        const int start = barNode(m, BarStartNode, i), end = barNode(m, BarEndNode, i);
        const int sa = int(column(m, BarStartSection, i)), se = int(column(m, BarEndSection, i));
        const float l1 = length(i);
        const double c = num(m.BarCos, i), s = num(m.BarSin, i);
        const double x1 = num(m.NodeX, start), z1 = num(m.NodeZ, start);
        table(1, i) = Int16(i);
        for (int j = 1; j < SubBarsPerBar; ++j)
            table(j + 1, i) = Int16(b0 + j);
        m.NodeCount = Cell(n0 + 9);
        m.BarCount = Cell(b0 + 9);
        extendTo(m, n0 + 9, b0 + 9);
        for (int j = 1; j <= 9; ++j) {
            const double sj = station(l1, j);
            setNode(m, n0 + j, x1 + sj * c, z1 + sj * s, false);
            int section = se;
            if (j < 9) {
                section = ++last;
                makeHaunchSection(m, sa, se, section, j + 1);
            }
            setBar(m, b0 + j, n0 + j, j < 9 ? n0 + j + 1 : end, section);
            m.BarSelfWeight(b0 + j) = m.BarSelfWeight(i);
        }
        moveEndReleases(m, i, b0 + 9);
        m.BarTable(BarEndNode, i) = Cell(n0 + 1);
        m.BarTable(BarEndSection, i) = Cell(sa);
    }
    r.LastHaunchSection = Int16(last);
    r.GeneratedBarsUpTo = std::max(r.GeneratedBarsUpTo, m.barCount());
    ComputeBarGeometry(m);
    TransferLoadsToSubBars(a, SubBarKind::Haunched);
}

void SubBarStages::GenerateBeddedSubBars(Analysis& a)
{
    Model& m = a.model;
    RunState& r = a.run;
    const int bars = std::max(m.barCount(), 0);
    // The plan of the run, made on the model as entered; stages run by hand
    // plan on the model as it stands.
    const std::vector<BeddedSplit> plan = r.SubBars.BeddedPlan.empty() ? planBeddedSubBars(m) : r.SubBars.BeddedPlan;
    const auto splitOf = [&](int bar) {
        for (const BeddedSplit& p : plan)
            if (p.bar == bar)
                return std::clamp(p.used, SubBarsPerBar, SubBarTableRows);
        return SubBarsPerBar;
    };
    Array<Int16, 2>& table = r.SubBars.BeddedSubBars;
    Array<float, 1>& length = r.SubBars.BeddedOriginalLength;
    table.redim(Bounds{1, SubBarTableRows}, Bounds{1, bars});
    length.redim(Bounds{1, bars});
    for (int i = 1; i <= bars; ++i)
        length(i) = float(num(m.BarLength, i));
    int last = beddingSectionBase(m.CrossSectionCount, r.LastSpringSection, r.LastHaunchSection);

    for (int i = 1; i <= bars; ++i) {
        if (!isBedded(m, i))
            continue;
        const int n0 = m.nodeCount(), b0 = m.barCount();
        const int start = barNode(m, BarStartNode, i), end = barNode(m, BarEndNode, i);
        const int section = int(column(m, BarStartSection, i));
        const double len = num(m.BarLength, i);
        const float l1 = length(i);
        const double c = num(m.BarCos, i), s = num(m.BarSin, i);
        const double x1 = num(m.NodeX, start), z1 = num(m.NodeZ, start);
        const double cb = double(float(double(m.BarBeddingModulus(i)) * double(m.BarBeddingWidth.inRange(i)
                                                                                   ? m.BarBeddingWidth(i)
                                                                                   : 0.0f)));
        const bool horizontal = m.BarDz.inRange(i) && m.BarDz(i) == 0.0f;
        const int inner = ++last;
        const int pieces = splitOf(i);
        const int added = pieces - 1; // stations, sub-bars after the bar itself, spring bars
        table(1, i) = Int16(i);
        for (int j = 1; j < pieces; ++j)
            table(j + 1, i) = Int16(b0 + j);
        m.NodeCount = Cell(n0 + 2 * added);
        m.BarCount = Cell(b0 + 2 * added);
        extendTo(m, n0 + 2 * added, b0 + 2 * added);
        for (int j = 1; j <= added; ++j) {
            const double sj = station(l1, j, pieces);
            setNode(m, n0 + j, x1 + sj * c, z1 + sj * s, false);
            setNode(m, n0 + added + j, x1 + sj * c + s, z1 + sj * s - c, true);
            setBar(m, b0 + j, n0 + j, j < added ? n0 + j + 1 : end, section);
            setBar(m, b0 + added + j, n0 + j, n0 + added + j, inner, true);
        }
        setSpringSection(m, inner, cb * std::fabs(len / pieces));
        moveEndReleases(m, i, b0 + added);

        // End springs where the end can move in the bedding direction.
        const int direction = horizontal ? 2 : 1;
        const struct {
            int node;
            double s;
        } ends[2] = {{start, 0.0}, {end, double(float(len))}};
        for (const auto& e : ends) {
            if (!m.NodeFreedom.inRange(direction, e.node) || m.NodeFreedom(direction, e.node).num() != 1.0)
                continue;
            const int q = ++last;
            const int n = m.nodeCount() + 1, b = m.barCount() + 1;
            m.NodeCount = Cell(n);
            m.BarCount = Cell(b);
            extendTo(m, n, b);
            setNode(m, n, x1 + e.s * c + s, z1 + e.s * s - c, true);
            setBar(m, b, e.node, n, q, true);
            setSpringSection(m, q, cb * std::fabs(len / (2 * pieces)));
        }
        m.BarTable(BarEndNode, i) = Cell(n0 + 1);
        m.BarBeddingModulus(i) = 0.0f;
    }
    r.LastBeddingSection = Int16(last);
    r.GeneratedBarsUpTo = std::max(r.GeneratedBarsUpTo, m.barCount());
    ComputeBarGeometry(m);
    TransferLoadsToSubBars(a, SubBarKind::Bedded);
}

void TransferLoadsToSubBars(Analysis& a, SubBarKind kind)
{
    Model& m = a.model;
    const RunState& r = a.run;
    const bool bedded = kind == SubBarKind::Bedded;
    const Array<Int16, 2>& table = bedded ? r.SubBars.BeddedSubBars : r.SubBars.HaunchSubBars;
    const Array<float, 1>& original = bedded ? r.SubBars.BeddedOriginalLength : r.SubBars.HaunchOriginalLength;

    for (int lc = 1; lc <= m.LoadCaseCount; ++lc) {
        if (!m.BarLoadCount.inRange(lc))
            continue;
        // Every record present now: the entered ones and, for the bedding,
        // the self weight generated since.
        const int records = m.BarLoadCount(lc);
        for (int j = 1; j <= records && m.BarLoadBar.inRange(lc, j); ++j) {
            const int parent = exactIndex(m.BarLoadBar(lc, j));
            if (!table.inRange(1, parent) || table(1, parent) != parent)
                continue;
            const int count = subBarCount(table, parent);
            int sub[SubBarTableRows];
            double ls[SubBarTableRows], st[SubBarTableRows];
            double at = 0;
            for (int k = 0; k < count; ++k) {
                sub[k] = table(k + 1, parent);
                ls[k] = num(m.BarLength, sub[k]);
                st[k] = at;
                at += ls[k];
            }
            // A type that is no whole number is none of the load types: the
            // load gets no record and goes with its cleared source.
            const double type = m.BarLoadType(lc, j).num();
            const int dir = m.BarLoadDirection(lc, j);

            if (type == 1 && dir >= 1 && dir <= 3) {
                const double qa = dir == 1 ? m.BarLoadQxStart(lc, j).num() : m.BarLoadQzStart(lc, j).num();
                const double qe = dir == 1 ? m.BarLoadQxEnd(lc, j).num() : m.BarLoadQzEnd(lc, j).num();
                const double qn = m.BarLoadQnStart(lc, j).num();
                const double d = (qe - qa) / count;
                for (int k = 0; k < count; ++k) {
                    const double a0 = qa + k * d, a1 = qa + (k + 1) * d;
                    const int b = sub[k];
                    if (!bedded) {
                        appendRecord(m, lc, b, 1, dir);
                        const int n = lastRecord(m, lc);
                        if (dir == 1) {
                            m.BarLoadQxStart(lc, n) = Cell(a0);
                            m.BarLoadQxEnd(lc, n) = Cell(a1);
                        } else if (dir == 2) {
                            m.BarLoadQzStart(lc, n) = Cell(a0);
                            m.BarLoadQzEnd(lc, n) = Cell(a1);
                        } else {
                            m.BarLoadQnStart(lc, n) = Cell(qn);
                            m.BarLoadQnEnd(lc, n) = float(qn);
                        }
                        continue;
                    }
                    // Lumped at the sub-bar ends as its support reactions.
                    // Horizontal and vertical loads act per projected length,
                    // as the solver takes them.
                    for (int end = 0; end < 2; ++end) {
                        appendRecord(m, lc, b, 2, dir);
                        const int n = lastRecord(m, lc);
                        m.BarLoadX(lc, n) = Cell(end == 0 ? 0.0 : ls[k]);
                        if (dir == 3) {
                            const double p = qn * ls[k] / 2;
                            m.BarLoadPEntered(lc, n) = Cell(p);
                            m.BarLoadPx(lc, n) = Cell(p * num(m.BarSin, b));
                            m.BarLoadPz(lc, n) = Cell(p * num(m.BarCos, b));
                            continue;
                        }
                        const double span = dir == 1 ? num(m.BarAbsDz, b) : num(m.BarAbsDx, b);
                        const double p = end == 0 ? span * (2 * a0 + a1) / 6 : span * (a0 + 2 * a1) / 6;
                        (dir == 1 ? m.BarLoadPx : m.BarLoadPz)(lc, n) = Cell(p);
                    }
                }
            } else if (type == 2 || type == 3) {
                // The sub-bar that holds x, the later one at a joint; the last
                // one also takes the end, which the rounded lengths of the
                // sub-bars, and the bar's length in single precision, may put
                // a little short of the length the input allowed.
                const double x = m.BarLoadX(lc, j).num();
                const double whole = std::max(original.inRange(parent) ? double(original(parent)) : at,
                                              chordLength(m, barNode(m, BarStartNode, parent),
                                                          barNode(m, BarEndNode, sub[count - 1])));
                int k = -1;
                for (int i = 0; i < count && k < 0; ++i)
                    if (st[i] <= x && (x < st[i] + ls[i] || (i == count - 1 && x <= std::max(at, whole))))
                        k = i;
                if (k < 0) {
                    // Outside the bar: the load goes with its record.
                    clearRecord(m, lc, j);
                    continue;
                }
                const double dist = std::clamp(x - st[k], 0.0, ls[k]);
                const int b = sub[k];
                appendRecord(m, lc, b, int(type), type == 2 ? dir : 0);
                const int n = lastRecord(m, lc);
                m.BarLoadX(lc, n) = Cell(dist);
                if (type == 2) {
                    m.BarLoadPx(lc, n) = m.BarLoadPx(lc, j);
                    m.BarLoadPz(lc, n) = m.BarLoadPz(lc, j);
                    m.BarLoadPEntered(lc, n) = m.BarLoadPEntered(lc, j);
                    if (dir == 3) {
                        const double p = m.BarLoadPEntered(lc, j).num();
                        m.BarLoadPx(lc, n) = Cell(p * num(m.BarSin, b));
                        m.BarLoadPz(lc, n) = Cell(p * num(m.BarCos, b));
                    }
                } else {
                    m.BarLoadMoment(lc, n) = m.BarLoadMoment(lc, j);
                }
            } else if (type == 4) {
                for (int k = 0; k < count; ++k) {
                    appendRecord(m, lc, sub[k], 4, 3);
                    m.BarLoadPEntered(lc, lastRecord(m, lc)) = m.BarLoadPEntered(lc, j);
                }
            }
            // Every record on the bar goes, also one without a rule here: it
            // would act on the first sub-bar alone.
            clearRecord(m, lc, j);
        }
    }
}

namespace {

// Whether a bar end gets an end spring in direction d (1 x, 2 z): it is free
// there or will be, its support spring becoming a spring bar.
bool movableEnd(const Model& m, int node, int d)
{
    const double f = m.NodeFreedom.inRange(d, node) ? m.NodeFreedom(d, node).num() : 0.0;
    const float k = m.NodeSpring.inRange(d, node) ? m.NodeSpring(d, node) : 0.0f;
    return f == 1.0 || (f == 0.0 && k > 0.0f);
}

int beddedEndSprings(const Model& m, int b)
{
    const int start = barNode(m, BarStartNode, b), end = barNode(m, BarEndNode, b);
    const float dz = float(num(m.NodeZ, end) - num(m.NodeZ, start));
    const int d = dz == 0.0f ? 2 : 1;
    return int(movableEnd(m, start, d)) + int(movableEnd(m, end, d));
}

// Bars of the run with every bedded bar in ten sub-bars: the bars as entered,
// the spring bars of the supports, the sub-bars of the haunches.
int barsWithTenSubBars(const Model& m)
{
    int bars = m.barCount() + countSupportSprings(m);
    for (int b = 1; b <= m.barCount(); ++b) {
        if (isHaunched(m, b))
            bars += 9;
        if (isBedded(m, b))
            bars += 18 + beddedEndSprings(m, b);
    }
    return bars;
}

} // namespace

std::vector<BeddedSplit> planBeddedSubBars(const Model& m)
{
    std::vector<BeddedSplit> plan;
    // Each sub-bar beyond ten takes a station node, an anchor, a sub-bar and a spring bar.
    int spare = std::max(0, BarSlots - barsWithTenSubBars(m));
    for (int b = 1; b <= m.barCount(); ++b) {
        if (!isBedded(m, b))
            continue;
        BeddedSplit p;
        p.bar = b;
        const int s = int(column(m, BarStartSection, b));
        const double EI = sectionValue(m, s, CsE) * sectionValue(m, s, CsInertia) * 1e-4; // [kNm²]
        const double cb = double(
            float(double(m.BarBeddingModulus(b)) * double(m.BarBeddingWidth.inRange(b) ? m.BarBeddingWidth(b) : 0.0f)));
        const int start = barNode(m, BarStartNode, b), end = barNode(m, BarEndNode, b);
        const double L = std::hypot(num(m.NodeX, end) - num(m.NodeX, start), num(m.NodeZ, end) - num(m.NodeZ, start));
        if (EI > 0 && cb > 0 && std::isfinite(EI) && std::isfinite(L)) {
            const double lambdaL = std::pow(cb / (4 * EI), 0.25) * L;
            const double pieces = std::ceil(lambdaL / 0.4 - 1e-9);
            p.wanted = pieces > SubBarsPerBar ? int(std::min(pieces, 1e6)) : SubBarsPerBar;
        }
        p.used = std::min({p.wanted, SubBarTableRows, SubBarsPerBar + spare / 2});
        spare -= 2 * (p.used - SubBarsPerBar);
        plan.push_back(p);
    }
    return plan;
}

QString beddedSplitNote(const BeddedSplit& p)
{
    if (p.used >= p.wanted)
        return QString();
    return QStringLiteral("Der elastisch gebettete Stab %1 wurde nur in %2 statt %3 Unterstäbe geteilt (Grenze der\n"
                          "Stab- bzw. Unterstabanzahl); seine Unterstäbe sind länger als 0,4/Lambda.")
        .arg(p.bar)
        .arg(p.used)
        .arg(p.wanted);
}

QString subBarLimitsRefusal(const Model& m, int lastHaunchSection)
{
    const int lastSpring = m.CrossSectionCount + 5 + countSupportSprings(m);
    int haunchSections = 0, beddingSections = 0;
    const int bars = barsWithTenSubBars(m);
    for (int b = 1; b <= m.barCount(); ++b) {
        if (isHaunched(m, b) && isBedded(m, b))
            return QStringLiteral("Stab %1 ist gevoutet und zugleich elastisch gebettet.").arg(b);
        if (isHaunched(m, b)) {
            const int start = int(column(m, BarStartSection, b));
            if (heightRow(int(sectionValue(m, start, ShapeKindRow))) == 0)
                return QStringLiteral("Stab %1 ist gevoutet, sein Anfangsquerschnitt ist aber kein Rechteck-, T-, U-, "
                                      "Kasten- oder I-Querschnitt.")
                    .arg(b);
            haunchSections += SubBarsPerBar - 2;
        }
        if (isBedded(m, b))
            beddingSections += 1 + beddedEndSprings(m, b);
    }
    int sections = lastSpring;
    if (haunchSections > 0) {
        lastHaunchSection = haunchSectionBase(m.CrossSectionCount, lastSpring) + haunchSections;
        sections = lastHaunchSection;
    }
    if (beddingSections > 0)
        sections = beddingSectionBase(m.CrossSectionCount, lastSpring, lastHaunchSection) + beddingSections;
    if (sections > LastSubBarSection)
        return QStringLiteral("Für die Querschnitte der Voutenstäbe und der Bettungsfedern ist in der "
                              "Querschnittstabelle kein Platz mehr (höchstens %1 Querschnitte einschließlich der "
                              "erzeugten, benötigt %2).")
            .arg(LastSubBarSection)
            .arg(sections);
    if (bars > BarSlots)
        return QStringLiteral("Mit den Unterstäben der gevouteten und gebetteten Stäbe ergäben sich %1 Stäbe "
                              "(höchstens %2).")
            .arg(bars)
            .arg(BarSlots);
    return QString();
}

} // namespace planeframe
