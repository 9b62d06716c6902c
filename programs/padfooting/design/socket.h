#pragma once

#include "programs/padfooting/analysis/results.h"
#include "programs/padfooting/model/model.h"

#include "common/core/design_tables.h"

#include <array>

namespace padfooting {

using SocketTable = std::array<std::array<double, 3>, MaxCases + 1>; // [k][direction 1 x, 2 y]

// Column stage of one combination and direction: required bars per face,
// the part acting in tension, the tie force Zs.
struct ColumnFace {
    double asCompression = 0, asTension = 0, tensionForce = 0;
    bool overloaded = false;
};
// N tension positive (kN), M (kNm), side the column side bent (cm), other the
// other side, ds the bar axis distance (cm), fck of the column concrete.
ColumnFace designColumnFace(double N, double M, double side, double other, double ds, double fck, bool accidental);

struct SocketResults {
    SocketTable columnAsCompression{}, columnAsTension{}, columnTensionForce{};
    std::array<double, 3> maxColumnAsCompression{}, maxColumnAsTension{}, maxColumnTensionForce{};
    SocketTable horizontalForce{}, designMoment{}, verticalAs{}, horizontalAs{};
    SocketTable tieT1{}, tieT1Extra{}, tieT3{};
    SocketTable chengZ1{}, chengZ2{}, chengZR{}, horizontalAs2{};
    std::array<double, 3> maxHorizontalAs2{}, chengZ1AtMax{}, chengZ2AtMax{}, chengZRAtMax{};
    std::array<double, 3> maxVerticalAs{}, maxHorizontalAs{}, maxHorizontalForce{};
    std::array<double, 3> maxTieT1{}, maxTieT1Extra{}, maxTieT3{};
    // Anchorage and lap lengths of the column bars (cm): required and offered.
    double requiredAnchorageTension = 0, requiredAnchorageCompression = 0, requiredLapLength = 0;
    double providedAnchorageTension = 0, providedAnchorageCompression = 0, providedLapLength = 0;
    std::array<bool, MaxCases + 1> smallEccentricity{};
    int maxHorizontalAsCombinationX = 1, maxHorizontalAsCombinationY = 1;
    double requiredSocketHeight = 0;
    bool columnOverloaded = false, smoothSocketTension = false;
    // The combination the column could not carry; the rows before it hold
    // their column steel, none after it is designed.
    int columnOverloadedCase = 0;
    bool socketHeightInsufficient = false, smallEccentricityEverywhere = false, largeEccentricityHint = false;
    // Heft 411: the tables could not design the socket section of a direction
    // for its vertical steel in some combination; tablesMissing: for want of a table.
    std::array<bool, 3> verticalDesignImpossible{};
    // The same per combination and direction: its row has no As,v to show.
    std::array<std::array<bool, 3>, MaxCases + 1> verticalDesignFailed{};
    bool verticalDesignTablesMissing = false;
};

// fck of the column concrete (its own class, not the footing's).
double columnConcreteFck(int index);

// The column stage over the socket load list; the socket stages follow.
void DesignSocketColumns(const Model& m, const AnalysisResults& a, SocketResults& out);

// Horizontal tie force of an attached socket after Heft 411 (kN), e/d the
// relative eccentricity of the column force.
double heft411TieForce(double eOverD, double N, double H, double Zs, bool profiled, bool sameWidths);

// Socket stages: attached socket after Heft 411, after the DBV (attached or
// block), anchorage and lap lengths of the column bars.
void DesignSocketHeft411(const Model& m, const AnalysisResults& a, const common::DesignTables& t, SocketResults& out);
void DesignSocketDbv(const Model& m, const AnalysisResults& a, SocketResults& out);
// Smooth block-footing socket: wall pressure and the ties Z1, Z2, ZR.
void DesignSocketSmoothBlock(const Model& m, const AnalysisResults& a, SocketResults& out);

// Basic anchorage length lb (cm) of the column bars: bar index 1..10, column
// concrete 1..9, bond 1 good / 2 moderate; block footings bond 1.5 times better.
double basicAnchorageLength(int barIndex, int concreteIndex, int bond, bool block);
double columnBarDiameter(int barIndex); // mm

// The whole socket design: column stage, then the stage of kind and method.
void DesignSocket(const Model& m, const AnalysisResults& a, const common::DesignTables& t, SocketResults& out);

} // namespace padfooting
