#include "programs/timberdiaphragm/analysis/wall_lines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace timberdiaphragm {

using common::Bounds;

double roundToMillimetre(double v)
{
    // nearbyint rounds halves to even in the default rounding mode.
    return std::nearbyint(v * 1000.0) / 1000.0;
}

namespace {

struct WallLine {
    double x, y;   // a point of the wall
    double dx, dy; // unit direction
};

// The lines of the walls from their end points; whether one of them is
// oblique. A wall without length has no line.
std::vector<WallLine> wallLines(const Model& m, bool& oblique)
{
    std::vector<WallLine> lines;
    oblique = false;
    const int n = std::max(0, std::min<int>(m.WallCount, m.WallTable.ubound(1)));
    for (int i = 1; i <= n; ++i) {
        const double xa = m.WallTable(i, 1), ya = m.WallTable(i, 2);
        const double dx = double(m.WallTable(i, 3)) - xa, dy = double(m.WallTable(i, 4)) - ya;
        const double length = std::hypot(dx, dy);
        if (!(length > 0) || !std::isfinite(length))
            continue;
        oblique |= dx != 0 && dy != 0;
        lines.push_back({xa, ya, dx / length, dy / length});
    }
    return lines;
}

double distance(const WallLine& l, double x, double y)
{
    return std::fabs((x - l.x) * l.dy - (y - l.y) * l.dx);
}

} // namespace

WallLinesPoint WallLinesMeetInOnePoint(const Model& m)
{
    WallLinesPoint p;
    if (m.WallLineCountX + m.WallLineCountY >= 1 && m.WallLineCountX <= 1 && m.WallLineCountY <= 1) {
        p.onePoint = true;
        if (m.WallLineCountX == 1 && m.WallLinePositionsX.inRange(1))
            p.y = m.WallLinePositionsX(1);
        if (m.WallLineCountY == 1 && m.WallLinePositionsY.inRange(1))
            p.x = m.WallLinePositionsY(1);
        return p;
    }
    // An oblique wall stands in a line of each direction at its centre, so
    // the counts above miss walls whose own lines meet in one point (or run
    // parallel, meeting nowhere): the walls themselves decide then.
    bool oblique = false;
    const std::vector<WallLine> lines = wallLines(m, oblique);
    if (!oblique || lines.empty())
        return p;
    const WallLine& a = lines.front();
    for (const WallLine& b : lines) {
        const double cross = a.dx * b.dy - a.dy * b.dx;
        if (std::fabs(cross) < 1e-9)
            continue;
        // The point where a and b cross: every other line must pass it.
        const double t = ((b.x - a.x) * b.dy - (b.y - a.y) * b.dx) / cross;
        const double px = a.x + t * a.dx, py = a.y + t * a.dy;
        for (const WallLine& l : lines)
            if (distance(l, px, py) > kOnWallLine)
                return p;
        p.onePoint = true;
        p.x = px;
        p.y = py;
        return p;
    }
    // All parallel: nothing holds them across their direction.
    p.onePoint = true;
    p.parallel = true;
    return p;
}

void CalcWallGeometry(Model& m)
{
    const int n = std::min<int>(m.WallCount, m.WallTable.ubound(1));
    for (int i = 1; i <= n; ++i) {
        const float xa = m.WallTable(i, 1), ya = m.WallTable(i, 2);
        const float xe = m.WallTable(i, 3), ye = m.WallTable(i, 4);
        m.WallTable(i, 8) = std::fabs(xe - xa);
        m.WallTable(i, 9) = std::fabs(ye - ya);
        const float xm = xe - (xe - xa) / 2.0f;
        const float ym = ye - (ye - ya) / 2.0f;
        m.WallTable(i, 10) = float(roundToMillimetre(xm));
        m.WallTable(i, 11) = float(roundToMillimetre(ym));
    }
}

namespace {

struct Direction {
    int lengthColumn;   // 8 for x, 9 for y
    int positionColumn; // 11 for x, 10 for y
    int& count;
    int& spanCount;
    common::Array<float, 2>& lines;
    common::Array<int, 1>& wallCount;
    common::Array<int, 2>& walls;
    common::Array<int, 1>& rank;
    common::Array<float, 1>& positions;
    common::Array<float, 1>& lengths;
    common::Array<float, 1>& spans;
    double& overhangStart;
    double& overhangEnd;
    double& governing;
    float& longest;
};

void resetDirection(Direction& d)
{
    d.count = 0;
    d.spanCount = 0;
    d.governing = 0;
    d.longest = 0;
    d.overhangStart = 0;
    d.overhangEnd = 0;
    d.lines.redim(Bounds{1, MaxWallLines}, Bounds{1, WallValues});
    d.wallCount.redim(Bounds{1, MaxWallLines});
    d.walls.redim(Bounds{1, MaxWallLines}, Bounds{1, MaxWalls});
    d.rank.redim(Bounds{1, MaxWallLines});
    d.positions.redim(Bounds{1, MaxWallLines});
    d.lengths.redim(Bounds{1, MaxWallLines});
    d.spans.redim(Bounds{1, MaxWallLines});
}

void groupDirection(const Model& m, int wallCount, Direction& d, double planEnd, double fallback)
{
    std::array<bool, MaxWalls + 1> grouped{};
    const int lc = d.lengthColumn, pc = d.positionColumn;
    int k = 0;
    for (int i = 1; i <= wallCount; ++i) {
        if (m.WallTable(i, lc) == 0.0f)
            continue;
        float total = 0;
        int members = 0;
        std::array<int, MaxWalls + 1> list{};
        for (int j = 1; j <= wallCount; ++j) {
            if (m.WallTable(j, lc) != 0.0f && m.WallTable(j, pc) == m.WallTable(i, pc) && !grouped[std::size_t(j)]) {
                total += m.WallTable(j, lc);
                list[std::size_t(++members)] = j;
                grouped[std::size_t(j)] = true;
            }
        }
        if (members == 0)
            continue;
        ++k;
        d.lines(k, lc) = total;
        d.lines(k, pc) = m.WallTable(i, pc);
        d.wallCount(k) = members;
        for (int p = 1; p <= members; ++p)
            d.walls(k, p) = list[std::size_t(p)];
    }
    for (int line = 1; line <= k; ++line)
        if (d.lines(line, lc) > d.longest)
            d.longest = d.lines(line, lc);
    d.count = k;
    d.spanCount = k > 1 ? k - 1 : 0;
    for (int line = 1; line <= k; ++line) {
        int r = 0;
        for (int other = 1; other <= k; ++other)
            if (d.lines(other, pc) <= d.lines(line, pc))
                ++r;
        d.rank(line) = r;
        d.positions(r) = d.lines(line, pc);
        d.lengths(r) = d.lines(line, lc);
    }
    if (k >= 1) {
        d.overhangStart = d.positions(1);
        d.overhangEnd = planEnd - d.positions(k);
    }
    for (int r = 1; r < k; ++r)
        d.spans(r) = d.positions(r + 1) - d.positions(r);
    d.overhangStart = roundToMillimetre(d.overhangStart);
    d.overhangEnd = roundToMillimetre(d.overhangEnd);
    for (int r = 1; r < k; ++r)
        if (d.spans(r) > d.governing)
            d.governing = d.spans(r);
    if (d.overhangStart > d.governing)
        d.governing = d.overhangStart;
    if (d.overhangEnd > d.governing)
        d.governing = d.overhangEnd;
    if (d.governing == 0)
        d.governing = fallback;
}

} // namespace

void GroupWallsIntoLines(Model& m)
{
    const float bx = float(m.bx());
    const float by = m.DiaphragmHeight;
    m.PlanCornerCount = 4;
    m.PlanCorners.redim(Bounds{1, 4}, Bounds{1, 2});
    const float corners[4][2] = {{0, 0}, {bx, 0}, {bx, by}, {0, by}};
    m.PlanMaxX = 0;
    m.PlanMaxY = 0;
    m.PlanMinX = 100000;
    m.PlanMinY = 100000;
    for (int c = 1; c <= 4; ++c) {
        const float x = corners[c - 1][0], y = corners[c - 1][1];
        m.PlanCorners(c, 1) = x;
        m.PlanCorners(c, 2) = y;
        if (x > m.PlanMaxX)
            m.PlanMaxX = x;
        if (y > m.PlanMaxY)
            m.PlanMaxY = y;
        if (x < m.PlanMinX)
            m.PlanMinX = x;
        if (y < m.PlanMinY)
            m.PlanMinY = y;
    }

    Direction x{8, 11, m.WallLineCountX, m.WallLineSpanCountX, m.WallLinesX, m.WallLineWallCountX, m.WallLineWallsX,
                m.WallLineRankX, m.WallLinePositionsX, m.WallLineLengthsX, m.WallLineSpansX, m.OverhangStartX,
                m.OverhangEndX, m.GoverningSpanX, m.LongestWallLineX};
    Direction y{9, 10, m.WallLineCountY, m.WallLineSpanCountY, m.WallLinesY, m.WallLineWallCountY, m.WallLineWallsY,
                m.WallLineRankY, m.WallLinePositionsY, m.WallLineLengthsY, m.WallLineSpansY, m.OverhangStartY,
                m.OverhangEndY, m.GoverningSpanY, m.LongestWallLineY};
    resetDirection(x);
    resetDirection(y);
    // A count beyond the table (never stored by the readers) is cut to it.
    const int walls = std::max(0, std::min<int>(m.WallCount, m.WallTable.ubound(1)));
    groupDirection(m, walls, x, by, m.bx());
    groupDirection(m, walls, y, m.bx(), m.DiaphragmHeight);
}

} // namespace timberdiaphragm
