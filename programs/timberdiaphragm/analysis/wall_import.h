#pragma once

// The wall-data file "*.wtx" of the load-distribution program: the outline
// point count n, the wall count m, an ignored integer, 11 values per wall,
// then x and y of each outline point. The fields are read one after
// another, whatever lines they stand on.

#include "programs/timberdiaphragm/model/model.h"

#include <QByteArray>
#include <QString>

namespace timberdiaphragm {

struct WallImport {
    std::int16_t WallCount = 0;
    // Walls 1..100, values 1..11; walls the file did not hold are 0.
    common::Array<float, 2> WallTable;
    int PointCount = 0;
    // The outline's points 1..n, x and y: kept only while the import runs.
    common::Array<float, 2> Points;
    // The third field, which the import reads and ignores.
    int Ignored = 0;
    // Largest outline x and y, from 0: only positive coordinates count.
    float MaxX = 0;
    float MaxY = 0;
};

// Reads a whole file into out. False, with out left as it was and problem
// saying where and why ("Zeile 3: ..."), for a file that ends early or
// holds more than its counts announce, a count beyond 100 walls or 500
// points (one below 1 reads none), or a field that is no number of its kind. Every wall value and
// outline point read is taken as it stands, whatever its size or sign.
bool readWallImport(const QByteArray& bytes, WallImport& out, QString* problem = nullptr);

// Takes the walls over and sets bx and by from the outline where it has a
// positive extent. Everything else of the position stays.
void applyWallImport(const WallImport& in, Model& m);

} // namespace timberdiaphragm
