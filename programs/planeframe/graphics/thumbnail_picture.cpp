/*
 * Draws a small picture of the frame by scaling node coordinates in metres to a 6000-unit square.
 * The scale is found first, then the nodes are drawn as circles and the bars as lines on top. Both
 * passes turn node numbers into points through the same helper, so a node it refuses also removes
 * the bars that end there.
 */
#include "programs/planeframe/graphics/thumbnail_picture.h"

#include <cmath>

namespace planeframe {

using platform::QBColor;

namespace {

// Returns false and leaves p untouched when n is outside the node count or either coordinate
// table.
bool nodePoint(const Model& m, double s, int n, QPointF& p)
{
    if (n < 1 || n > m.nodeCount() || !m.NodeX.inRange(n) || !m.NodeZ.inRange(n))
        return false;
    p = QPointF(500 + s * m.NodeX(n).num(), 500 + s * m.NodeZ(n).num());
    return true;
}

// An unreadable or empty cell gives 0, which nodePoint refuses because node numbers start at 1.
int nodeOf(const Model& m, int column, int bar)
{
    if (!m.BarTable.inRange(column, bar) || m.BarTable(column, bar).isEmpty())
        return 0;
    return int(std::lround(m.BarTable(column, bar).num()));
}

} // namespace

double ThumbnailScale(const Model& m)
{
    // Starting from 0 means negative coordinates never raise a maximum.
    double xmax = 0, zmax = 0;
    for (int i = 1; i <= m.nodeCount(); ++i) {
        if (!m.NodeX.inRange(i) || !m.NodeZ.inRange(i))
            continue;
        xmax = std::max(xmax, m.NodeX(i).num());
        zmax = std::max(zmax, m.NodeZ(i).num());
    }
    const double fx = xmax != 0 ? std::fabs(5000 / xmax) : 0;
    const double fz = zmax != 0 ? std::fabs(5000 / zmax) : 0;
    // The smaller factor wins so that both axes fit: for 10 m by 4 m, 500 is taken over 1250.
    if (fx != 0 && fz != 0)
        return fx < fz ? fx : fz;
    if (fx != 0)
        return fx;
    if (fz != 0)
        return fz;
    return 1;
}

void DrawThumbnail(platform::Canvas& c, const Model& m, ThumbnailMark kind, double number)
{
    const double s = ThumbnailScale(m);
    c.Cls();
    c.Scale(0, 6000, 6000, 0);
    c.setDrawWidth(1);
    c.setFillStyle(platform::vbFSTransparent);
    for (int i = 1; i <= m.nodeCount(); ++i) {
        QPointF p;
        if (!nodePoint(m, s, i, p))
            continue;
        if (kind == ThumbnailMark::Node && double(i) == number) {
            c.setFillStyle(platform::vbFSSolid);
            c.setFillColor(QBColor(4));
            c.Circle(p.x(), p.y(), 100, QBColor(4));
        } else {
            c.setFillStyle(platform::vbFSTransparent);
            c.Circle(p.x(), p.y(), 10, QBColor(1));
        }
    }
    // The last node may have been the marked one, which leaves the fill solid.
    c.setFillStyle(platform::vbFSTransparent);
    for (int i = 1; i <= m.barCount(); ++i) {
        QPointF a, e;
        // A bar naming a node outside the table is left out.
        if (!nodePoint(m, s, nodeOf(m, BarStartNode, i), a) || !nodePoint(m, s, nodeOf(m, BarEndNode, i), e))
            continue;
        const bool marked = kind == ThumbnailMark::Bar && double(i) == number;
        c.setDrawWidth(marked ? 3 : 1);
        c.Line(a.x(), a.y(), e.x(), e.y(), QBColor(marked ? 4 : 1));
    }
    c.setDrawWidth(1);
}

} // namespace planeframe
