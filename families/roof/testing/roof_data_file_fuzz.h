#pragma once

// The data-file fuzz target of a roof program: both keep their position in
// a Model beside setNewPosition, dataFileBytes, readDataFile and
// readDataBytes (found by argument lookup).

#include "platform/testing/fuzz_support.h"

#include <QString>

#include <cstddef>
#include <cstdint>

namespace roof::fuzz {

// The seeds: a new position, and one that `fill` changed and that carries a
// remark line.
template <class Model, class Fill>
void writeSeeds(Fill&& fill)
{
    platform::fuzz::programFolder();
    Model fresh;
    setNewPosition(fresh);
    platform::fuzz::writeSeed("new_position", dataFileBytes(fresh));
    Model m = fresh;
    fill(m);
    m.remarks.RemarkLineCount = 1;
    m.remarks.RemarkLines(1) = QStringLiteral("Zeile, eins");
    platform::fuzz::writeSeed("position", dataFileBytes(m));
}

// One input, opened as the file `fileName` and read as bytes into a new
// position over an open one.
template <class Model>
void checkInput(const uint8_t* data, size_t size, const QString& fileName)
{
    static const platform::fuzz::DataFileOps<Model, bool> ops{
        .open = [](const QString& f, Model& m) { return readDataFile(f, m); },
        .read = [](const QByteArray& b, Model& m) { return readDataBytes(b, m); },
        .save = [](const Model& m) { return dataFileBytes(m); },
        .prepare = [](Model& m) { setNewPosition(m); },
        .openPosition = [](Model& m) { m.PositionText = QStringLiteral("vorher"); }};
    platform::fuzz::checkDataFile(data, size, fileName, ops);
}

} // namespace roof::fuzz
