#include "programs/planeframe/analysis/result_inputs.h"

#include "programs/planeframe/analysis/analysis_context.h"
#include "programs/planeframe/analysis/stiffness_solver.h"

#include <cmath>
#include <type_traits>

namespace planeframe {

BarShape barShapeOf(const Model& m, int bar)
{
    BarShape s;
    s.L = cellAt(m.BarLength, bar);
    s.c = cellAt(m.BarCos, bar);
    s.s = cellAt(m.BarSin, bar);
    s.dx = cellAt(m.BarDx, bar);
    s.dz = m.BarDz.inRange(bar) ? double(m.BarDz(bar)) : 0.0;
    s.absDx = cellAt(m.BarAbsDx, bar);
    s.absDz = cellAt(m.BarAbsDz, bar);
    return s;
}

void readBarShapes(const Model& m, int bars, std::vector<BarShape>& shapes)
{
    shapes.resize(std::size_t(std::max(bars, 0)) + 1);
    for (int b = 1; b <= bars; ++b)
        shapes[std::size_t(b)] = barShapeOf(m, b);
}

double startSectionValue(const Model& m, int bar, int value)
{
    const int sec = barNode(m, BarStartSection, bar);
    if (!m.CrossSectionTable.inRange(sec, value))
        return 0.0;
    const double v = m.CrossSectionTable(sec, value).num();
    return std::isfinite(v) ? v : 0.0;
}

bool barEndReleased(const Model& m, int column, int bar)
{
    if (!m.BarTable.inRange(column, bar))
        return false;
    const Cell& c = m.BarTable(column, bar);
    return c.isNumber() && c.num() == 1.0;
}

SlotBarLoads readSlotBarLoads(const Model& m, int slot)
{
    SlotBarLoads s;
    const int bars = std::max(m.barCount(), 0);
    const int count = m.BarLoadCount.inRange(slot) ? m.BarLoadCount(slot) : 0;
    std::vector<int> owner;
    readSlotBarLoadTerms(m, slot, count, true, s.records, owner, &s.allFinite);
    for (int& b : owner)
        if (b < 1 || b > bars)
            b = 0;
    // Counted per bar, then placed in the records' order.
    s.start.assign(std::size_t(bars) + 2, 0);
    for (int b : owner)
        if (b > 0)
            ++s.start[std::size_t(b) + 1];
    for (std::size_t b = 1; b < s.start.size(); ++b)
        s.start[b] += s.start[b - 1];
    s.index.resize(std::size_t(s.start.back()));
    std::vector<int> next(s.start.begin(), s.start.end() - 1);
    for (std::size_t k = 0; k < owner.size(); ++k)
        if (owner[k] > 0)
            s.index[std::size_t(next[std::size_t(owner[k])]++)] = int(k);
    return s;
}

const SlotBarLoads& slotBarLoads(const Analysis& a, int slot, SlotBarLoads& own)
{
    if (slot != 0 && a.run.SlotLoadsFor == slot)
        return a.run.SlotLoads;
    own = readSlotBarLoads(a.model, slot);
    return own;
}

} // namespace planeframe
