#include "programs/planeframe/analysis/result_inputs.h"

#include "programs/planeframe/analysis/stiffness_solver.h"

#include <cmath>
#include <type_traits>

namespace planeframe {

double cellAt(const Array<Cell, 1>& a, int i)
{
    if (!a.inRange(i))
        return 0.0;
    const double v = a(i).num();
    return std::isfinite(v) ? v : 0.0;
}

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

const std::vector<int>& SlotBarLoads::of(int bar) const
{
    static const std::vector<int> none;
    return bar >= 0 && bar < int(byBar.size()) ? byBar[std::size_t(bar)] : none;
}

namespace {


} // namespace

SlotBarLoads readSlotBarLoads(const Model& m, int slot)
{
    SlotBarLoads s;
    const int bars = std::max(m.barCount(), 0);
    s.byBar.assign(std::size_t(bars + 1), {});
    const int count = m.BarLoadCount.inRange(slot) ? m.BarLoadCount(slot) : 0;
    for (int j = 1; j <= count; ++j) {
        if (!m.BarLoadBar.inRange(slot, j))
            break;
        const BarLoadTerms t = readBarLoadTerms(m, slot, j, true);
        const int bar = exactIndex(m.BarLoadBar(slot, j));
        s.records.push_back(t);
        if (bar >= 1 && bar <= bars)
            s.byBar[std::size_t(bar)].push_back(int(s.records.size()) - 1);
    }
    return s;
}

} // namespace planeframe
