#include "programs/planeframe/analysis/system_preparation.h"

#include "programs/planeframe/analysis/bar_loads.h"
#include "programs/planeframe/analysis/stiffness_solver.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace planeframe {

namespace {

double cellNum(const Array<Cell, 1>& a, int i)
{
    return a.inRange(i) ? a(i).num() : 0.0;
}

double freedom(const Model& m, int d, int node)
{
    return m.NodeFreedom.inRange(d, node) ? m.NodeFreedom(d, node).num() : 0.0;
}

float spring(const Model& m, int d, int node)
{
    return m.NodeSpring.inRange(d, node) ? m.NodeSpring(d, node) : 0.0f;
}

double sgn(double v)
{
    return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0);
}

// Room for node n and bar b in the arrays the system values extend.
void extendFor(Model& m, int n, int b)
{
    if (m.NodeX.ubound() < n)
        m.NodeX.redimPreserve(Bounds{1, n});
    if (m.NodeZ.ubound() < n)
        m.NodeZ.redimPreserve(Bounds{1, n});
    if (m.NodeFreedom.ubound(2) < n)
        m.NodeFreedom.redimPreserve(Bounds{1, NodeComponents}, Bounds{1, n});
    if (m.NodeSpring.ubound(2) < n)
        m.NodeSpring.redimPreserve(Bounds{1, NodeComponents}, Bounds{1, n});
    if (m.BarTable.ubound(2) < b)
        m.BarTable.redimPreserve(Bounds{1, BarTableColumns}, Bounds{1, b});
    // A generated bar carries no properties of a bar once entered in its slot.
    if (m.BarSelfWeight.inRange(b))
        m.BarSelfWeight(b) = 0.0f;
    if (m.BarCompressionFailure.inRange(b))
        m.BarCompressionFailure(b) = false;
    if (m.BarBeddingModulus.inRange(b))
        m.BarBeddingModulus(b) = 0.0f;
}

void setBar(Model& m, int b, int start, int end, int section, const int (&hinges)[6])
{
    m.BarTable(BarStartNode, b) = Cell(start);
    m.BarTable(BarEndNode, b) = Cell(end);
    m.BarTable(BarStartSection, b) = Cell(section);
    m.BarTable(BarEndSection, b) = Cell(section);
    for (int k = 0; k < 6; ++k)
        m.BarTable(BarHingeStartN + k, b) = Cell(hinges[k]);
}

void setHeldNode(Model& m, int n, double x, double z, bool rotationHeld)
{
    m.NodeX(n) = Cell(x);
    m.NodeZ(n) = Cell(z);
    m.NodeFreedom(1, n) = Cell(0);
    m.NodeFreedom(2, n) = Cell(0);
    m.NodeFreedom(3, n) = Cell(rotationHeld ? 0 : 1);
    for (int d = 1; d <= NodeComponents; ++d)
        m.NodeSpring(d, n) = 0.0f;
}

// Room for at least the given loads in every load-case row, grown by half
// at least, so that combination after combination does not copy the rows
// again; of each row only its loads up to the row's count are kept (past
// the count a row holds nothing the input or the run reads), and rows and
// places not written cost no memory. Whole multiples of 1024 places: a row
// of cells or of floats then covers whole pages, which a combination's row
// can hand on to the next (releaseLoadRow).
template <typename T, typename Used>
void growLoads(Array<T, 2>& a, int loads, Used used)
{
    constexpr int kPlacesPerRun = 1024;
    const int now = a.ubound(2);
    if (now < loads) {
        const int wanted = std::max(loads, now + now / 2);
        const int places = wanted <= std::numeric_limits<int>::max() - kPlacesPerRun
                             ? (wanted + kPlacesPerRun - 1) / kPlacesPerRun * kPlacesPerRun
                             : wanted;
        a.redimPreserveUsed(Bounds{1, LoadCaseSlots}, Bounds{1, places}, used);
    }
}

} // namespace

int countSupportSprings(const Model& m)
{
    int count = 0;
    for (int i = 1; i <= m.nodeCount(); ++i)
        for (int d = 1; d <= 3; ++d)
            if (spring(m, d, i) > 0.0f && freedom(m, d, i) == 0.0)
                ++count;
    return count;
}

bool springSectionsFit(const Model& m)
{
    return m.CrossSectionCount + 5 + countSupportSprings(m) <= LastGeneratedSection;
}

void PrepareSystemValues(Analysis& a)
{
    Model& m = a.model;
    RunState& r = a.run;
    const int nodes = std::max(m.nodeCount(), 0);
    const Bounds dirs{1, NodeComponents};
    r.SavedNodeFreedom.redim(dirs, Bounds{1, nodes});
    r.SupportElementBar.redim(dirs, Bounds{1, nodes});
    r.SupportElementNode.redim(dirs, Bounds{1, nodes});
    r.SavedNodeSpring.redim(dirs, Bounds{1, nodes});
    r.LastSpringSection = Int16(m.CrossSectionCount + 5);
    for (int i = 1; i <= nodes; ++i)
        for (int d = 1; d <= 3; ++d)
            if (m.NodeFreedom.inRange(d, i))
                r.SavedNodeFreedom(d, i) = m.NodeFreedom(d, i);
    for (int i = 1; i <= nodes; ++i)
        for (int d = 1; d <= 3; ++d)
            r.SavedNodeSpring(d, i) = spring(m, d, i);

    const int original = std::min(r.OriginalNodeCount, nodes);
    for (int i = 1; i <= original; ++i) {
        for (int d = 1; d <= 3; ++d) {
            if (!(spring(m, d, i) > 0.0f) || freedom(m, d, i) != 0.0)
                continue;
            if (r.LastSpringSection + 1 > LastGeneratedSection)
                continue; // the driver refuses such a system before it starts
            m.NodeFreedom(d, i) = Cell(1);
            const int b = m.barCount() + 1;
            const int n = m.nodeCount() + 1;
            const int s = ++r.LastSpringSection;
            m.BarCount = Cell(b);
            m.NodeCount = Cell(n);
            extendFor(m, n, b);
            r.SupportElementBar(d, i) = Int16(b);
            r.SupportElementNode(d, i) = Int16(n);
            const double x = cellNum(m.NodeX, i), z = cellNum(m.NodeZ, i);
            const double c = r.SavedNodeSpring(d, i);
            if (d == 3) {
                // Far end clamped, near end free to slide: the bar resists
                // the node's rotation with EI/L = c and nothing else.
                static const int hinges[6] = {1, 1, 0, 0, 0, 0};
                setBar(m, b, i, n, s, hinges);
                setHeldNode(m, n, x + 5, z, true);
            } else {
                static const int hinges[6] = {0, 0, 1, 0, 0, 0};
                setBar(m, b, i, n, s, hinges);
                if (d == 1)
                    setHeldNode(m, n, x + 5, z, false);
                else
                    setHeldNode(m, n, x, z - 5, false);
            }
            // A 5 m bar: EA/L = c for a translational spring; for the
            // rotational one 1e-4 E I / L = c.
            m.CrossSectionTable(s, CsName) = Cell(QString());
            m.CrossSectionTable(s, CsE) = Cell(c * 50 / (100.0 * 100.0));
            m.CrossSectionTable(s, CsArea) = Cell(1000);
            m.CrossSectionTable(s, CsInertia) = Cell(d == 3 ? 10000000 : 1000);
            m.CrossSectionTable(s, CsAlphaT) = Cell(1);
        }
    }

    if (m.CrossSectionTable.inRange(BufferCrossSection, CsWo)) {
        m.CrossSectionTable(BufferCrossSection, CsName) = Cell(QStringLiteral("puffer"));
        for (int v : {CsE, CsArea, CsInertia, 6, CsWo})
            m.CrossSectionTable(BufferCrossSection, v) = Cell(99999999);
        m.CrossSectionTable(BufferCrossSection, CsAlphaT) = Cell(0.000008);
    }

    // Turned rollers: the solver holds the node across its turned axis
    // itself (one translation along the rolling direction), so no stiff bar
    // drowns the frame's own stiffness in the equations. x and z are set
    // free for it; a held rotation stays held.
    r.TurnedRollerAngle.assign(std::size_t(std::max(original, 0) + 1), 0.0f);
    for (int i = 1; i <= original; ++i) {
        const float rot = m.SupportRotation.inRange(i) ? m.SupportRotation(i) : 0.0f;
        if (rot == 0.0f || freedom(m, 2, i) != 0.0 || freedom(m, 1, i) != 1.0)
            continue;
        for (int d = 1; d <= 2; ++d)
            m.NodeFreedom(d, i) = Cell(1);
        r.TurnedRollerAngle[std::size_t(i)] = rot;
    }
}

void ensureBarLoadCapacity(Model& m, int loads)
{
    auto used = [&m](int row) { return m.BarLoadCount.inRange(row) ? int(m.BarLoadCount(row)) : 0; };
    forEachBarLoadArray(m, [&](auto& a) { growLoads(a, loads, used); });
}

void ensureNodeLoadCapacity(Model& m, int loads)
{
    auto used = [&m](int row) { return m.NodeLoadCount.inRange(row) ? m.NodeLoadCount(row).toInt() : 0; };
    forEachNodeLoadArray(m, [&](auto& a) { growLoads(a, loads, used); });
}

void releaseLoadRow(Model& m, int row, int next)
{
    if (m.BarLoadCount.inRange(row))
        m.BarLoadCount(row) = 0;
    if (m.NodeLoadCount.inRange(row))
        m.NodeLoadCount(row) = Cell(0);
    if (next > 0 && m.BarLoadCount.inRange(next) && m.BarLoadCount(next) == 0)
        forEachBarLoadArray(m, [&](auto& a) { a.emptySliceInto(row, next); });
    else
        forEachBarLoadArray(m, [&](auto& a) { a.emptySlices(row, row); });
    forEachNodeLoadArray(m, [&](auto& a) { a.emptySlices(row, row); });
}

void GenerateLoads(Analysis& a)
{
    Model& m = a.model;
    const int bars = m.barCount();
    if (!m.BarLoadCount.inRange(1))
        return;

    struct Record {
        int bar, type, direction;
        double x, qz, p;
    };
    std::vector<Record> records;
    for (int i = 1; i <= bars; ++i) {
        const double gamma = m.BarSelfWeight.inRange(i) ? double(m.BarSelfWeight(i)) : 0.0;
        if (gamma == 0.0)
            continue;
        const int sec = barNode(m, BarStartSection, i);
        const double area = m.CrossSectionTable.inRange(sec, CsArea) ? m.CrossSectionTable(sec, CsArea).num() : 0.0;
        if (cellNum(m.BarAbsDx, i) != 0.0) {
            const double cosAbs = std::fabs(cellNum(m.BarCos, i));
            if (cosAbs == 0.0)
                continue;
            records.push_back({i, 1, 2, 0.0, gamma * (area / (100.0 * 100.0)) / cosAbs, 0.0});
        } else {
            const double h = cellNum(m.BarAbsDz, i);
            const double p = gamma * (area / (100.0 * 100.0)) * h / 6;
            const double zStart = cellNum(m.NodeZ, barNode(m, BarStartNode, i));
            const double zEnd = cellNum(m.NodeZ, barNode(m, BarEndNode, i));
            static const double down[6] = {0.99, 0.8, 0.6, 0.4, 0.2, 0.01};
            static const double up[6] = {0.01, 0.2, 0.4, 0.6, 0.8, 0.99};
            const bool endHigher = zEnd > zStart;
            for (int k = 0; k < 6; ++k)
                records.push_back({i, 2, 4, (endHigher ? down[k] : up[k]) * h, 0.0, endHigher ? -p : p});
        }
    }
    if (records.empty())
        return;

    int count = m.BarLoadCount(1);
    ensureBarLoadCapacity(m, count + int(records.size()));
    for (const Record& r : records) {
        ++count;
        m.BarLoadCount(1) = Int16(std::min(count, 32767));
        m.BarLoadBar(1, count) = Cell(r.bar);
        m.BarLoadType(1, count) = Cell(r.type);
        m.BarLoadDirection(1, count) = Int16(r.direction);
        m.BarLoadMoment(1, count) = 0.0f;
        m.BarLoadX(1, count) = Cell(r.x);
        m.BarLoadPx(1, count) = Cell(0.0);
        m.BarLoadQxStart(1, count) = Cell(0.0);
        m.BarLoadQxEnd(1, count) = Cell(0.0);
        m.BarLoadQzStart(1, count) = Cell(r.qz);
        m.BarLoadQzEnd(1, count) = Cell(r.qz);
        m.BarLoadQnStart(1, count) = Cell(0.0);
        m.BarLoadQnEnd(1, count) = 0.0f;
        m.BarLoadPEntered(1, count) = Cell(r.p);
        m.BarLoadPz(1, count) = Cell(0.0);
    }
}

void DeriveBarLoadComponents(Model& m, int lc, int i)
{
    if (!m.BarLoadBar.inRange(lc, i))
        return;
    const int b = exactIndex(m.BarLoadBar(lc, i));
    if (!m.BarDx.inRange(b) || !m.BarDz.inRange(b))
        return; // no such bar
    // The type is compared as it stands: a fraction from a file is none of
    // the load types.
    const double type = m.BarLoadType(lc, i).num();
    const int dir = m.BarLoadDirection(lc, i);
    if (type == 1 && dir == 3) {
        const double qn = m.BarLoadQnStart(lc, i).num();
        m.BarLoadQxStart(lc, i) = Cell(sgn(m.BarDz(b)) * qn);
        m.BarLoadQxEnd(lc, i) = m.BarLoadQxStart(lc, i);
        m.BarLoadQzStart(lc, i) = Cell(sgn(m.BarDx(b).num()) * qn);
        m.BarLoadQzEnd(lc, i) = m.BarLoadQzStart(lc, i);
    }
    const double p = m.BarLoadPEntered(lc, i).num();
    if (type == 2 && dir == 3) {
        m.BarLoadPx(lc, i) = Cell(cellNum(m.BarSin, b) * p);
        m.BarLoadPz(lc, i) = Cell(cellNum(m.BarCos, b) * p);
    }
    if (type == 2 && dir == 4) {
        m.BarLoadPx(lc, i) = Cell(cellNum(m.BarCos, b) * p);
        m.BarLoadPz(lc, i) = Cell(cellNum(m.BarSin, b) * p);
    }
}

void PrepareBarLoadComponents(Model& m, int lc)
{
    const int count = m.BarLoadCount.inRange(lc) ? m.BarLoadCount(lc) : 0;
    for (int i = 1; i <= count; ++i) {
        if (!m.BarLoadBar.inRange(lc, i))
            break;
        DeriveBarLoadComponents(m, lc, i);
    }
}

namespace {

// Where the analysis puts a point force of load i: at a bar end, inside the
// bar, or nowhere (before the start).
struct ForcePlace {
    bool atEnd = false, inside = false;
};

ForcePlace forcePlace(const Model& m, Int16 slot, int i, int b)
{
    const double x = m.BarLoadX(slot, i).num();
    const double L = cellNum(m.BarLength, b);
    ForcePlace p;
    p.atEnd = x == 0 || std::fabs(x - L) < kBarEndTolerance;
    p.inside = !p.atEnd && x > 0 && L != 0;
    return p;
}

// A type that is no whole number names no load type, yet the analysis takes
// such a load through all of its fields: the line loads over the bar's
// projections, the force at a bar end as (Px, Pz), along the axis as
// (Px, -Pz), and inside the bar along the axis as P (c, -s), else as (Px, Pz). The sums take what it takes.
// A bedded bar is replaced by sub-bars that get no record of such a load, so
// there it acts nowhere.
template <class Add>
void addAppliedFields(const Model& m, Int16 slot, int i, int b, Add&& add)
{
    if (m.BarBeddingModulus.inRange(b) && m.BarBeddingModulus(b) != 0.0f)
        return;
    add(1, m.BarAbsDz(b).num() * (m.BarLoadQxStart(slot, i).num() + m.BarLoadQxEnd(slot, i).num()) / 2);
    add(2, m.BarAbsDx(b).num() * (m.BarLoadQzStart(slot, i).num() + m.BarLoadQzEnd(slot, i).num()) / 2);
    const bool along = m.BarLoadDirection(slot, i) == 4;
    const auto [atEnd, inside] = forcePlace(m, slot, i, b);
    if (inside && along) {
        const double p = m.BarLoadPEntered(slot, i).num();
        add(1, cellNum(m.BarCos, b) * p);
        add(2, -cellNum(m.BarSin, b) * p);
    } else if (atEnd || inside) {
        const double pz = m.BarLoadPz(slot, i).num();
        add(1, m.BarLoadPx(slot, i).num());
        add(2, along ? -pz : pz);
    }
}

} // namespace

void ComputeLoadSums(Analysis& a, Int16 slot)
{
    const Model& m = a.model;
    Array<float, 3>& sums = a.run.LoadReactionSums;
    if (!sums.inRange(1, 2, int(slot)))
        return;
    sums(1, 1, slot) = 0.0f;
    sums(1, 2, slot) = 0.0f;
    auto add = [&](int dir, double v) { sums(1, dir, slot) = float(double(sums(1, dir, slot)) + v); };

    const int nodeLoads = m.NodeLoadCount.inRange(slot) ? m.NodeLoadCount(slot).toInt() : 0;
    for (int k = 1; k <= nodeLoads && m.NodeLoadFx.inRange(slot, k); ++k) {
        add(1, m.NodeLoadFx(slot, k).num());
        add(2, m.NodeLoadFz(slot, k).num());
    }
    const int barLoads = m.BarLoadCount.inRange(slot) ? m.BarLoadCount(slot) : 0;
    for (int i = 1; i <= barLoads && m.BarLoadBar.inRange(slot, i); ++i) {
        const int b = exactIndex(m.BarLoadBar(slot, i));
        if (!m.BarAbsDx.inRange(b) || !m.BarAbsDz.inRange(b))
            continue;
        const double type = m.BarLoadType(slot, i).num();
        const int dir = m.BarLoadDirection(slot, i);
        if (type != std::floor(type)) {
            addAppliedFields(m, slot, i, b, add);
            continue;
        }
        if (type == 1) {
            const double qx = m.BarAbsDz(b).num() * (m.BarLoadQxStart(slot, i).num() + m.BarLoadQxEnd(slot, i).num()) / 2;
            const double qz = m.BarAbsDx(b).num() * (m.BarLoadQzStart(slot, i).num() + m.BarLoadQzEnd(slot, i).num()) / 2;
            if (dir == 1 || dir == 3)
                add(1, qx);
            if (dir == 2 || dir == 3)
                add(2, qz);
        } else if (type == 2) {
            const double px = m.BarLoadPx(slot, i).num();
            const double pz = m.BarLoadPz(slot, i).num();
            if (dir == 1 || dir == 3)
                add(1, px);
            if (dir == 2 || dir == 3)
                add(2, pz);
            const ForcePlace at = forcePlace(m, slot, i, b);
            if (dir == 4 && (at.atEnd || at.inside)) {
                // Along the axis the force is P (c, -s): Px in x, -Pz in z;
                // before the bar's start it acts nowhere.
                add(1, px);
                add(2, -pz);
            }
        }
    }
}

} // namespace planeframe
