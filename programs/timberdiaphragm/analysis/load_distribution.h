#pragma once

// The distribution of the horizontal loads of each direction to its wall
// lines: by statics for a single wall line, otherwise through the frame model
// of the direction. Design values (moment, shear, edge-rib force and the M
// and V lines of the frame) carry the factor 1.5 of the wind action; the line
// forces, wall loads and offset moments stay characteristic.

#include "programs/timberdiaphragm/analysis/frame_loads.h"
#include "programs/timberdiaphragm/analysis/frame_model.h"
#include "programs/timberdiaphragm/analysis/frame_solver.h"
#include "programs/timberdiaphragm/model/model.h"

#include "common/core/array.h"

#include <cstdint>

namespace timberdiaphragm {

inline constexpr double WindActionFactor = 1.5;

// The frame of one direction as it was last built, loaded and solved.
struct FrameDirection {
    FrameModel model;
    FrameLoads loads;
    FrameSolverState solver;
    FrameSolution solution;
};

struct DistributionResults {
    double DiaphragmMomentX = 0;
    float DiaphragmMomentY = 0;
    double DiaphragmShearX = 0;
    double DiaphragmShearY = 0;
    double EdgeRibForceX = 0;
    float EdgeRibForceY = 0;
    // By wall line 1..100.
    common::Array<double, 1> WallLineForcesX;
    common::Array<float, 1> WallLineForcesY;
    // By wall (row of the wall table) 1..100.
    common::Array<double, 1> WallLoadsX;
    common::Array<float, 1> WallLoadsY;
    double OffsetEccentricityX = 0;
    float OffsetEccentricityY = 0;
    double OffsetMomentX = 0;
    double OffsetMomentY = 0;

    FrameDirection FrameX, FrameY;

    FrameDirection& frame(std::int16_t direction) { return direction == DirectionX ? FrameX : FrameY; }
    const FrameDirection& frame(std::int16_t direction) const { return direction == DirectionX ? FrameX : FrameY; }
};

// The wall-line forces and wall loads of both directions, empty (1..100).
void DimensionWallResultArrays(DistributionResults& r);

// Statics of a direction whose walls stand in one line: the strip cantilevers
// from the line to both edges.
void CalcSingleWallLineCaseX(const Model& m, DistributionResults& r);
void CalcSingleWallLineCaseY(const Model& m, DistributionResults& r);

// Design moment and shear of the strip, wall-line forces, wall loads and
// edge-rib force from the frame of the direction just solved; factors its M
// and V lines by 1.5 in place.
void EvaluateFrameResults(const Model& m, std::int16_t direction, DistributionResults& r);

// The resultant of a direction's loads (line loads over the strip and its
// point loads) and its centroid along the strip, 0 without a resultant.
struct LoadResultant {
    double resultant = 0, centroid = 0;
};
LoadResultant DirectionLoadResultant(const Model& m, std::int16_t direction);

// True when the wall lines all pass through one point and the loads of a
// direction leave an offset moment about it (their centroid more than half a
// millimetre off it), or act across walls that all run parallel: no wall
// takes that moment. A direction whose resultant passes the point is carried
// by the lines' statics.
bool WallLinesLeaveAnOffsetMoment(const Model& m);

// Eccentricity of the load centroid against the length-weighted wall
// centroid of the direction, and its characteristic offset moment.
void CalcOffsetMoments(const Model& m, std::int16_t direction, DistributionResults& r);

// The frame sequence of one direction: build, load, solve, evaluate, offset
// moments. On Unstable nothing of the direction is evaluated; the caller
// shows kUnstableSystemMessage and stops the run.
FrameSolveStatus RunFrameModelSequence(const Model& m, std::int16_t direction, DistributionResults& r);

} // namespace timberdiaphragm
