#pragma once

// Bars in a row along x with zeroed results, for the single-bar views:
// node i at x = i − 1 times the length, bar i from node i to node i + 1.
#include "programs/planeframe/model/analysis_arrays.h"
#include "programs/planeframe/model/model.h"
#include "programs/planeframe/model/result_sets.h"

#include <memory>

namespace planeframe::test {

struct SingleBarModel {
    std::unique_ptr<Model> model = std::make_unique<Model>();
    Model& m = *model;

    explicit SingleBarModel(double length = 5, int bars = 1, int mode = 1, int loadCases = 2, int lfk = 0)
    {
        m.NodeCount = Cell(bars + 1);
        m.BarCount = Cell(bars);
        m.NodeX.redim(Bounds{1, bars + 1});
        m.NodeZ.redim(Bounds{1, bars + 1});
        m.NodeFreedom.redim(Bounds{1, 3}, Bounds{1, bars + 1});
        for (int n = 1; n <= bars + 1; ++n) {
            m.NodeX(n) = Cell(length * (n - 1));
            m.NodeZ(n) = Cell(0.0);
        }
        m.BarTable.redim(Bounds{1, BarTableColumns}, Bounds{1, BarSlots});
        for (int b = 1; b <= bars; ++b) {
            m.BarTable(BarStartNode, b) = Cell(b);
            m.BarTable(BarEndNode, b) = Cell(b + 1);
        }
        m.BarBeddingModulus.redim(Bounds{1, BarSlots});
        m.LoadCaseCount = Int16(loadCases);
        m.LoadCaseName.redim(Bounds{1, 10});
        m.LoadCaseName(1) = QStringLiteral("Eigengewicht");
        m.LoadCaseName(2) = QStringLiteral("Wind");
        m.CalculationMode = Int16(mode);
        m.LfkCount = Int16(lfk);
        ComputeBarGeometry(m);
        AllocateResultArrays(m);
        for (int b = 1; b <= bars; ++b)
            for (int i = 0; i <= ResultPoints; ++i)
                m.BarPointX(i, b) = float(length * i / ResultPoints);
        BuildResultSetNames(m);
        m.ResultsPresent = true;
    }

    // A line of one slot and bar set point by point.
    template <class T, class F>
    void fill(Array<T, 3>& a, int slot, int bar, F f)
    {
        for (int i = 0; i <= ResultPoints; ++i)
            a(slot, i, bar) = T(f(i));
    }
};

} // namespace planeframe::test
