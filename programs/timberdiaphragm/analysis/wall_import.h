#pragma once

// The wall-data file "*.wtx" of the load-distribution program: the outline
// point count n, the wall count m, an ignored integer, 11 values per wall,
// then x and y of each outline point.

#include "programs/timberdiaphragm/model/model.h"

#include <QByteArray>

namespace timberdiaphragm {

struct WallImport {
    std::int16_t WallCount = 0;
    // Walls 1..100, values 1..11; walls the file did not hold are 0.
    common::Array<float, 2> WallTable;
    int PointCount = 0;
    // Largest outline x and y, from 0: only positive coordinates count.
    float MaxX = 0;
    float MaxY = 0;
};

enum class WallImportRead {
    Loaded,
    // The three counts at the start are missing or no integers.
    Unreadable,
    // More than 100 walls or 500 points, or a negative count.
    BadCount,
    // A wall end, length or centre outside 0 to 500 m, or an outline beyond
    // 500 m: the position could not be saved and opened again.
    OutsideThePlan,
};

// A file that ends early gives zero walls and points from there on.
WallImportRead readWallImport(const QByteArray& bytes, WallImport& out);

// Takes the walls over and sets bx and by from the outline where it has a
// positive extent. Everything else of the position stays.
void applyWallImport(const WallImport& in, Model& m);

} // namespace timberdiaphragm
