#pragma once

#include "programs/padfooting/analysis/results.h"
#include "programs/padfooting/shell/model.h"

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
    std::array<double, 3> maxVerticalAs{}, maxHorizontalAs{}, maxHorizontalForce{};
    std::array<bool, MaxCases + 1> smallEccentricity{};
    int maxHorizontalAsCombinationX = 1, maxHorizontalAsCombinationY = 1;
    double requiredSocketHeight = 0;
    bool columnOverloaded = false, smoothSocketTension = false;
    bool socketHeightInsufficient = false, smallEccentricityEverywhere = false, largeEccentricityHint = false;
};

// fck of the column concrete (its own class, not the footing's).
double columnConcreteFck(int index);

// The column stage over the socket load list; the socket stages follow.
void DesignSocketColumns(const Model& m, const AnalysisResults& a, SocketResults& out);

} // namespace padfooting
