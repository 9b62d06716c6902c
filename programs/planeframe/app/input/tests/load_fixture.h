#pragma once

// A small system for the load tables: five bars from node 1 (0, 0).
//   bar 1 to (3, 4): dx 3, dz 4, length 5, sin 0.8, cos 0.6
//   bar 2 to (-3, 0): dx -3, dz 0 (right to left)
//   bar 3 to (4, 0): horizontal
//   bar 4 to (0, 3): vertical
//   bar 5 from (3, 4) to (4, 0): dx 1, dz -4
#include "programs/planeframe/model/analysis_arrays.h"
#include "programs/planeframe/model/model.h"

#include <memory>

namespace planeframe::test {

inline std::unique_ptr<Model> smallSystem()
{
    auto model = std::make_unique<Model>();
    Model& m = *model;
    const double xs[] = {0, 3, -3, 4, 0};
    const double zs[] = {0, 4, 0, 0, 3};
    m.NodeCount = Cell(5);
    m.NodeX.redim(Bounds{1, 5});
    m.NodeZ.redim(Bounds{1, 5});
    for (int i = 1; i <= 5; ++i) {
        m.NodeX(i) = Cell(xs[i - 1]);
        m.NodeZ(i) = Cell(zs[i - 1]);
    }
    const int ends[5][2] = {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 4}};
    m.BarCount = Cell(5);
    m.BarTable.redim(Bounds{1, BarTableColumns}, Bounds{1, BarSlots});
    for (int b = 1; b <= 5; ++b) {
        m.BarTable(BarStartNode, b) = Cell(ends[b - 1][0]);
        m.BarTable(BarEndNode, b) = Cell(ends[b - 1][1]);
        m.BarTable(BarStartSection, b) = Cell(1);
        m.BarTable(BarEndSection, b) = Cell(1);
    }
    m.CrossSectionCount = 1;
    AllocateLoadArrays(m);
    m.LoadCaseCount = 1;
    ComputeBarGeometry(m);
    return model;
}

} // namespace planeframe::test
