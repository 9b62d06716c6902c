#pragma once

// Nodes and load rows written straight into the data model.
#include "programs/planeframe/model/analysis_arrays.h"
#include "programs/planeframe/model/model.h"

namespace planeframe::test {

// No nodes and no bars, the bar table and the load arrays allocated.
inline void allocateEmptyFrame(Model& m)
{
    m.NodeX.redim(Bounds{1, 0});
    m.NodeZ.redim(Bounds{1, 0});
    m.NodeFreedom.redim(Bounds{1, 3}, Bounds{1, 0});
    m.BarTable.redim(Bounds{1, BarTableColumns}, Bounds{1, BarSlots});
    AllocateLoadArrays(m);
}

// Fixities 0 = held, 1 = free, in x, z, rotation.
inline int addNode(Model& m, double x, double z, int fx, int fz, int fr)
{
    const int n = m.nodeCount() + 1;
    m.NodeCount = Cell(n);
    m.NodeX.redimPreserve(Bounds{1, n});
    m.NodeZ.redimPreserve(Bounds{1, n});
    m.NodeFreedom.redimPreserve(Bounds{1, 3}, Bounds{1, n});
    m.NodeX(n) = Cell(x);
    m.NodeZ(n) = Cell(z);
    m.NodeFreedom(1, n) = Cell(fx);
    m.NodeFreedom(2, n) = Cell(fz);
    m.NodeFreedom(3, n) = Cell(fr);
    return n;
}

inline void addNodeLoad(Model& m, int lc, int node, double fx, double fz, double mom)
{
    const int j = m.NodeLoadCount(lc).toInt() + 1;
    m.NodeLoadCount(lc) = Cell(j);
    m.NodeLoadNode(lc, j) = Cell(node);
    m.NodeLoadFx(lc, j) = Cell(fx);
    m.NodeLoadFz(lc, j) = Cell(fz);
    m.NodeLoadM(lc, j) = Cell(mom);
}

// A bar-load row of a type and direction with its values at zero; its index.
inline int addBarLoad(Model& m, int lc, int bar, int type, int direction)
{
    const int j = m.BarLoadCount(lc) + 1;
    m.BarLoadCount(lc) = Int16(j);
    m.BarLoadBar(lc, j) = Cell(bar);
    m.BarLoadType(lc, j) = Cell(type);
    m.BarLoadDirection(lc, j) = Int16(direction);
    for (auto* x : {&m.BarLoadQxStart, &m.BarLoadQxEnd, &m.BarLoadQzStart, &m.BarLoadQzEnd, &m.BarLoadQnStart,
                    &m.BarLoadPx, &m.BarLoadPz, &m.BarLoadPEntered, &m.BarLoadX})
        (*x)(lc, j) = Cell(0.0);
    return j;
}

} // namespace planeframe::test
