#pragma once

// What both column programs' data-file fuzz targets check: whatever a file
// holds, a refused file leaves the position as it was, and what was read
// saves, opens and saves again to the same bytes. Each program gives its
// data-file functions, its extension and what its own seed sets.

#include "common/core/filled_values.h"
#include "platform/testing/fuzz_support.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace columns::fuzz {

template <class Model, class Read>
struct DataFileFunctions {
    bool (*open)(const QString& path, Model&, Read* outcome, common::FilledValues* defaulted);
    Read (*read)(const QByteArray& bytes, Model&, common::FilledValues* defaulted);
    QByteArray (*save)(const Model&);
};

// The seeds: a new position, and one with a frame system held in z at the
// head only, a bar load, a remark line, a load-row remark and what `own` sets.
template <class Model, class Read>
void writeSeeds(const DataFileFunctions<Model, Read>& f, std::type_identity_t<void (*)(Model&)> own)
{
    platform::fuzz::programFolder();
    Model fresh;
    platform::fuzz::writeSeed("new_position", f.save(fresh));
    Model m = fresh;
    m.SystemKind = 2;
    m.HeadRestraint = 3;
    m.HeldAtHeadOnly = true;
    m.BarLoadCount = 1;
    const float row[7] = {4, 2, 3, 1.5f, 2.5f, 0.5f, 2};
    for (int c = 1; c <= 7; ++c)
        m.BarLoads(1, c) = row[c - 1];
    m.remarks.RemarkLineCount = 1;
    m.remarks.RemarkLines(1) = QStringLiteral("Zeile, eins");
    m.LoadRowRemarks(3, 1) = QStringLiteral("Wind");
    own(m);
    platform::fuzz::writeSeed("position", f.save(m));
}

template <class Model, class Read>
void checkInput(const uint8_t* data, size_t size, const QString& fileName, const DataFileFunctions<Model, Read>& f)
{
    static const platform::fuzz::DataFileOps<Model, Read> ops{
        // The program opens the file.
        .open =
            [open = f.open](const QString& path, Model& m) {
                Read outcome = Read::Refused;
                platform::fuzz::check(open(path, m, &outcome, nullptr), "the input file does not open");
                return outcome;
            },
        .read = [read = f.read](const QByteArray& b, Model& m) { return read(b, m, nullptr); },
        .save = f.save,
        .taken = [](const Read& o) { return o == Read::Read; },
        .openPosition = [](Model& m) { m.PositionText = QStringLiteral("vorher"); }};
    platform::fuzz::checkDataFileReusingModels(data, size, fileName, ops);
}

} // namespace columns::fuzz
