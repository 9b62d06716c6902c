#pragma once

// Small frames built straight into the data model for the drawing tests.
#include "programs/planeframe/shell/analysis_arrays.h"
#include "programs/planeframe/shell/model.h"

#include "platform/ui/recording_canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace planeframe::test {

using platform::RecordedPrimitive;
using Kind = RecordedPrimitive::Kind;

struct PictureModel {
    std::unique_ptr<Model> model = std::make_unique<Model>();
    Model& m = *model;

    PictureModel()
    {
        m.NodeX.redim(Bounds{1, 0});
        m.NodeZ.redim(Bounds{1, 0});
        m.NodeFreedom.redim(Bounds{1, 3}, Bounds{1, 0});
        m.BarTable.redim(Bounds{1, BarTableColumns}, Bounds{1, BarSlots});
        AllocateLoadArrays(m);
        m.LoadCaseCount = 2;
    }

    // Fixities 0 = held, 1 = free, in x, z, rotation.
    int node(double x, double z, int fx = 1, int fz = 1, int fr = 1)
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

    int bar(int a, int e, int momentHingeStart = 0, int momentHingeEnd = 0)
    {
        const int b = m.barCount() + 1;
        m.BarCount = Cell(b);
        m.BarTable(BarStartNode, b) = Cell(a);
        m.BarTable(BarEndNode, b) = Cell(e);
        m.BarTable(BarStartSection, b) = Cell(1);
        m.BarTable(BarEndSection, b) = Cell(1);
        m.BarTable(BarHingeStartM, b) = Cell(momentHingeStart);
        m.BarTable(BarHingeEndM, b) = Cell(momentHingeEnd);
        return b;
    }

    void geometry() { ComputeBarGeometry(m); }

    void nodeLoad(int lc, int node, double fx, double fz, double mom)
    {
        const int j = m.NodeLoadCount(lc).toInt() + 1;
        m.NodeLoadCount(lc) = Cell(j);
        m.NodeLoadNode(lc, j) = Cell(node);
        m.NodeLoadFx(lc, j) = Cell(fx);
        m.NodeLoadFz(lc, j) = Cell(fz);
        m.NodeLoadM(lc, j) = Cell(mom);
    }

    int barLoad(int lc, int bar, int type, int direction)
    {
        const int j = m.BarLoadCount(lc) + 1;
        m.BarLoadCount(lc) = Int16(j);
        m.BarLoadBar(lc, j) = Cell(bar);
        m.BarLoadType(lc, j) = Cell(type);
        m.BarLoadDirection(lc, j) = Int16(direction);
        for (auto* x : {&m.BarLoadQxStart, &m.BarLoadQxEnd, &m.BarLoadQzStart, &m.BarLoadQzEnd, &m.BarLoadQnStart,
                        &m.BarLoadPx, &m.BarLoadPz, &m.BarLoadPEntered, &m.BarLoadX})
            (*x)(lc, j) = Cell(0.0);
        m.BarLoadQnEnd(lc, j) = 0;
        m.BarLoadMoment(lc, j) = 0;
        return j;
    }
};

inline std::vector<RecordedPrimitive> primitivesOf(const platform::RecordingCanvas& c, Kind kind)
{
    std::vector<RecordedPrimitive> out;
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == kind)
            out.push_back(p);
    return out;
}

inline bool near(QPointF a, QPointF b, double tol = 1e-6)
{
    return std::abs(a.x() - b.x()) <= tol && std::abs(a.y() - b.y()) <= tol;
}

// A line from a to b, drawn either way.
inline bool hasLine(const platform::RecordingCanvas& c, QPointF a, QPointF b, double tol = 1e-6)
{
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == Kind::Line && ((near(p.p1, a, tol) && near(p.p2, b, tol)) || (near(p.p1, b, tol) && near(p.p2, a, tol))))
            return true;
    return false;
}

} // namespace planeframe::test
