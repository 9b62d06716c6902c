/*
 * Builds a small frame in a model on the heap and searches what a drawing left on a recording
 * canvas. A test adds nodes, then bars that refer to them by number, calls geometry() once the
 * bars stand, and adds loads by bar or node number. After drawing, the free functions filter the
 * recorded primitives by kind or look for a line by its end points.
 */
#pragma once

// Small frames built straight into the data model for the drawing tests.
#include "programs/planeframe/analysis/tests/model_rows.h"
#include "programs/planeframe/model/analysis_arrays.h"
#include "programs/planeframe/model/model.h"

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
    // Bound to *model, so it must stay declared after it: members initialise in declaration order.
    Model& m = *model;

    PictureModel()
    {
        allocateEmptyFrame(m);
        m.LoadCaseCount = 2;
    }

    // Fixities 0 = held, 1 = free, in x, z, rotation.
    int node(double x, double z, int fx = 1, int fz = 1, int fr = 1) { return addNode(m, x, z, fx, fz, fr); }

    // Numbers run from 1: with two bars present the next is 3, and the count is raised before its
    // column is filled.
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

    void nodeLoad(int lc, int node, double fx, double fz, double mom) { addNodeLoad(m, lc, node, fx, fz, mom); }

    int barLoad(int lc, int bar, int type, int direction)
    {
        const int j = addBarLoad(m, lc, bar, type, direction);
        // Set these two after barLoad(), which zeroes them.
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
    // The tolerance holds per axis, and a NaN coordinate never matches.
    return std::abs(a.x() - b.x()) <= tol && std::abs(a.y() - b.y()) <= tol;
}

// A line from a to b, drawn either way.
inline bool hasLine(const platform::RecordingCanvas& c, QPointF a, QPointF b, double tol = 1e-6)
{
    // Colour, width and repeats are ignored; count via primitivesOf() where they matter.
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == Kind::Line && ((near(p.p1, a, tol) && near(p.p2, b, tol)) || (near(p.p1, b, tol) && near(p.p2, a, tol))))
            return true;
    return false;
}

} // namespace planeframe::test
