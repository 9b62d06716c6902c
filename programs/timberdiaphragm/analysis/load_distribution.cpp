#include "programs/timberdiaphragm/analysis/load_distribution.h"
#include "programs/timberdiaphragm/analysis/wall_lines.h"

#include <algorithm>
#include <cmath>

namespace timberdiaphragm {

using common::Bounds;

namespace {

// What one direction reads of the model: x walls (extent column 8) stand at
// a centre y (column 11) and the strip spans along y over by; y mirrors it.
struct DirectionInput {
    int lengthColumn;
    int centreColumn;
    double stripLength;
    float planEdge; // by or bx as the wall table holds it
    double lineLoad;
    float loadCode;
    int lineCount;
    const common::Array<int, 1>& rank;
    const common::Array<int, 1>& wallCount;
    const common::Array<int, 2>& walls;
    const common::Array<float, 2>& lines;
    const common::Array<float, 1>& positions;
    double overhangStart, overhangEnd;
    bool ribsAlong;
};

DirectionInput directionInput(const Model& m, std::int16_t direction)
{
    if (direction == DirectionX)
        return {8,
                11,
                double(m.DiaphragmHeight),
                m.DiaphragmHeight,
                m.WindPressureX.num() + m.WindSuctionX.num(),
                1.0f,
                m.WallLineCountX,
                m.WallLineRankX,
                m.WallLineWallCountX,
                m.WallLineWallsX,
                m.WallLinesX,
                m.WallLinePositionsX,
                m.OverhangStartX,
                m.OverhangEndX,
                m.LayingDirection == 1 || m.LayingDirection == 2};
    // Centres are singles: the plan edge is compared as one too, so that a
    // wall on x = bx is found whatever bx's binary value.
    return {9,
            10,
            m.bx(),
            float(m.bx()),
            m.WindPressureY.num() + double(m.WindSuctionY),
            2.0f,
            m.WallLineCountY,
            m.WallLineRankY,
            m.WallLineWallCountY,
            m.WallLineWallsY,
            m.WallLinesY,
            m.WallLinePositionsY,
            m.OverhangStartY,
            m.OverhangEndY,
            m.LayingDirection == 3 || m.LayingDirection == 4};
}

int wallRows(const Model& m)
{
    return std::max(0, std::min<int>(m.WallCount, m.WallTable.ubound(1)));
}

int loadRows(const Model& m)
{
    return std::max(0, std::min<int>(m.LoadCount, m.LoadTable.ubound(1)));
}

// The typed result slots of one direction.
struct DirectionResults {
    DistributionResults& r;
    bool x;

    void moment(double v) { x ? void(r.DiaphragmMomentX = v) : void(r.DiaphragmMomentY = float(v)); }
    void shear(double v) { x ? void(r.DiaphragmShearX = v) : void(r.DiaphragmShearY = v); }
    void edgeRib(double v) { x ? void(r.EdgeRibForceX = v) : void(r.EdgeRibForceY = float(v)); }
    void lineForce(int line, double v)
    {
        if (x && r.WallLineForcesX.inRange(line))
            r.WallLineForcesX(line) = v;
        else if (!x && r.WallLineForcesY.inRange(line))
            r.WallLineForcesY(line) = float(v);
    }
    double lineForce(int line) const
    {
        if (x)
            return r.WallLineForcesX.inRange(line) ? r.WallLineForcesX(line) : 0.0;
        return r.WallLineForcesY.inRange(line) ? double(r.WallLineForcesY(line)) : 0.0;
    }
    void wallLoad(int wall, double v)
    {
        if (x && r.WallLoadsX.inRange(wall))
            r.WallLoadsX(wall) = v;
        else if (!x && r.WallLoadsY.inRange(wall))
            r.WallLoadsY(wall) = float(v);
    }
    // The moment takes the eccentricity as it is held.
    void offset(double e, double resultant)
    {
        if (x) {
            r.OffsetEccentricityX = e;
            r.OffsetMomentX = e * resultant;
        } else {
            r.OffsetEccentricityY = float(e);
            r.OffsetMomentY = double(r.OffsetEccentricityY) * resultant;
        }
    }
};

// The line's force shared among its walls by their length in the direction.
void shareAmongWalls(const Model& m, const DirectionInput& in, DirectionResults& out, int line)
{
    if (!in.wallCount.inRange(line) || !in.lines.inRange(line, in.lengthColumn))
        return;
    const double total = in.lines(line, in.lengthColumn);
    if (total == 0)
        return;
    const int count = std::min(in.wallCount(line), in.walls.ubound(2));
    for (int p = 1; p <= count; ++p) {
        const int w = in.walls(line, p);
        out.wallLoad(w, out.lineForce(line) * double(m.wall(w, in.lengthColumn)) / total);
    }
}

bool anyWallAt(const Model& m, const DirectionInput& in, float centre)
{
    for (int w = 1; w <= wallRows(m); ++w)
        if (m.WallTable(w, in.lengthColumn) != 0 && m.WallTable(w, in.centreColumn) == centre)
            return true;
    return false;
}

void singleWallLine(const Model& m, std::int16_t direction, DistributionResults& r)
{
    const DirectionInput in = directionInput(m, direction);
    DirectionResults out{r, direction == DirectionX};
    const double q = in.lineLoad;
    const double l1 = in.overhangStart, l2 = in.overhangEnd;
    double M1 = 0, V1 = 0, M2 = 0, V2 = 0;
    if (l1 > 0) {
        M1 = q * l1 * l1 / 2;
        V1 = q * l1;
    }
    if (l2 > 0) {
        M2 = q * l2 * l2 / 2;
        V2 = q * l2;
    }
    for (int row = 1; row <= loadRows(m); ++row) {
        if (m.LoadTable(row, 1) != in.loadCode)
            continue;
        const double F = m.LoadTable(row, 3), a = m.LoadTable(row, 4);
        // A load at or before the line acts on the first overhang. With the
        // line on the edge a load at the line goes straight into it; one
        // before the edge lies off the strip and acts on neither overhang.
        if (a <= l1) {
            if (l1 > 0 || a == l1) {
                M1 += F * (l1 - a);
                V1 += F;
            }
        } else if (l2 > 0) {
            M2 += F * (a - l1);
            V2 += F;
        }
    }
    out.moment(WindActionFactor * (std::fabs(M2) > std::fabs(M1) ? std::fabs(M2) : std::fabs(M1)));
    out.shear(WindActionFactor * (std::fabs(V2) > std::fabs(V1) ? std::fabs(V2) : std::fabs(V1)));
    const double lineForce = V1 + V2;
    out.lineForce(1, lineForce);

    // Only a line on one of the two edges parallel to its walls is an edge rib.
    double edge = WindActionFactor * lineForce;
    for (int w = 1; w <= wallRows(m); ++w) {
        const float centre = m.WallTable(w, in.centreColumn);
        if (m.WallTable(w, in.lengthColumn) != 0 && centre != 0.0f && centre != in.planEdge)
            edge = 0;
    }
    out.edgeRib(edge);
    shareAmongWalls(m, in, out, 1);

    double P = q * in.stripLength, S = q * in.stripLength * in.stripLength / 2;
    for (int row = 1; row <= loadRows(m); ++row) {
        if (m.LoadTable(row, 1) != in.loadCode)
            continue;
        P += m.LoadTable(row, 3);
        S += double(m.LoadTable(row, 3)) * double(m.LoadTable(row, 4));
    }
    const double centroid = P != 0 ? S / P : 0.0;
    const double position = in.positions.inRange(1) ? in.positions(1) : 0.0;
    const double e = std::fabs(position - centroid);
    out.offset(e, std::fabs(P));
}

} // namespace

void DimensionWallResultArrays(DistributionResults& r)
{
    const Bounds walls{1, MaxWalls}, lines{1, MaxWallLines};
    r.WallLoadsX.redim(walls);
    r.WallLoadsY.redim(walls);
    r.WallLineForcesX.redim(lines);
    r.WallLineForcesY.redim(lines);
}

void CalcSingleWallLineCaseX(const Model& m, DistributionResults& r)
{
    singleWallLine(m, DirectionX, r);
}

void CalcSingleWallLineCaseY(const Model& m, DistributionResults& r)
{
    singleWallLine(m, DirectionY, r);
}

void EvaluateFrameResults(const Model& m, std::int16_t direction, DistributionResults& r)
{
    const DirectionInput in = directionInput(m, direction);
    DirectionResults out{r, direction == DirectionX};
    FrameDirection& fd = r.frame(direction);
    const FrameModel& f = fd.model;
    FrameSolution& sol = fd.solution;

    const int members = std::min<int>(f.MemberCount, sol.MomentLeft.ubound(2));
    for (int mem = 1; mem <= members; ++mem)
        for (int i = 0; i <= FrameLastStation; ++i) {
            sol.MomentLeft(i, mem) *= WindActionFactor;
            sol.MomentRight(i, mem) *= WindActionFactor;
            sol.ShearLeft(i, mem) *= WindActionFactor;
            sol.ShearRight(i, mem) *= WindActionFactor;
        }

    double maxM = 0, maxV = 0;
    const int strip = std::min(stripMemberCount(f, in.lineCount), members);
    for (int mem = 1; mem <= strip; ++mem)
        for (int i = 0; i <= FrameLastStation; ++i) {
            for (double v : {sol.MomentLeft(i, mem), sol.MomentRight(i, mem)})
                if (std::fabs(v) > maxM)
                    maxM = std::fabs(v);
            for (double v : {sol.ShearLeft(i, mem), sol.ShearRight(i, mem)})
                if (std::fabs(v) > maxV)
                    maxV = std::fabs(v);
        }
    out.moment(maxM);
    out.shear(maxV);

    auto reaction = [&](int node) {
        return sol.SupportReactions.inRange(2, node) ? std::fabs(double(sol.SupportReactions(2, node))) : 0.0;
    };
    const int firstFoot = f.NodeCount - in.lineCount + 1;
    for (int rank = 1; rank <= in.lineCount; ++rank)
        for (int line = 1; line <= in.lineCount; ++line)
            if (in.rank.inRange(line) && in.rank(line) == rank)
                out.lineForce(line, reaction(firstFoot + rank - 1));
    for (int line = 1; line <= in.lineCount; ++line)
        shareAmongWalls(m, in, out, line);

    double edge = 0;
    if (in.ribsAlong) {
        for (int node = firstFoot; node <= f.NodeCount; ++node)
            if (reaction(node) > edge)
                edge = reaction(node);
    } else {
        // Ribs across the direction: only lines on the two edges count.
        if (anyWallAt(m, in, 0.0f))
            edge = reaction(firstFoot);
        if (anyWallAt(m, in, in.planEdge) && reaction(f.NodeCount) > edge)
            edge = reaction(f.NodeCount);
    }
    out.edgeRib(WindActionFactor * edge);
}

LoadResultant DirectionLoadResultant(const Model& m, std::int16_t direction)
{
    const DirectionInput in = directionInput(m, direction);
    double P = in.stripLength * in.lineLoad;
    double S = in.stripLength * P / 2;
    for (int row = 1; row <= loadRows(m); ++row) {
        if (m.LoadTable(row, 1) != in.loadCode)
            continue;
        P += m.LoadTable(row, 3);
        S += double(m.LoadTable(row, 3)) * double(m.LoadTable(row, 4));
    }
    return {P, P != 0 ? S / P : 0.0};
}

bool WallLinesLeaveAnOffsetMoment(const Model& m)
{
    const WallLinesPoint point = WallLinesMeetInOnePoint(m);
    if (!point.onePoint)
        return false;
    for (const std::int16_t direction : {DirectionX, DirectionY}) {
        const LoadResultant loads = DirectionLoadResultant(m, direction);
        if (loads.resultant == 0)
            continue;
        // Loads in x act at a y of the strip, loads in y at an x.
        const std::optional<double>& at = direction == DirectionX ? point.y : point.x;
        if (point.parallel || !at || std::fabs(loads.centroid - *at) > kOnWallLine)
            return true;
    }
    return false;
}

void CalcOffsetMoments(const Model& m, std::int16_t direction, DistributionResults& r)
{
    const DirectionInput in = directionInput(m, direction);
    DirectionResults out{r, direction == DirectionX};
    const LoadResultant loads = DirectionLoadResultant(m, direction);
    const double P = loads.resultant;
    const double loadCentroid = loads.centroid;
    double weight = 0, moment = 0;
    for (int w = 1; w <= wallRows(m); ++w) {
        weight += m.WallTable(w, in.lengthColumn);
        moment += double(m.WallTable(w, in.lengthColumn)) * double(m.WallTable(w, in.centreColumn));
    }
    const double wallCentroid = weight != 0 ? moment / weight : 0.0;
    const double e = std::fabs(wallCentroid - loadCentroid);
    out.offset(e, std::fabs(P));
}

FrameSolveStatus RunFrameModelSequence(const Model& m, std::int16_t direction, DistributionResults& r)
{
    FrameDirection& fd = r.frame(direction);
    BuildFrameModel(m, direction, fd.model);
    BuildFrameLoads(m, direction, fd.model, fd.loads);
    if (SolveFrameModel(fd.model, fd.loads, fd.solver, fd.solution) == FrameSolveStatus::Unstable)
        return FrameSolveStatus::Unstable;
    EvaluateFrameResults(m, direction, r);
    CalcOffsetMoments(m, direction, r);
    return FrameSolveStatus::Solved;
}

} // namespace timberdiaphragm
