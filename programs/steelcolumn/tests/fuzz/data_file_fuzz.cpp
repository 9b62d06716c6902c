// The data file of a column: whatever it holds, a refused file leaves the
// position as it was, and what was read saves, opens and saves again to the
// same bytes.

#include "programs/steelcolumn/model/data_file.h"

#include "platform/testing/fuzz_support.h"

#include <cstdint>

using namespace steelcolumn;
using platform::fuzz::check;

namespace {

// The program opens the file.
DataFileRead openInput(const QString& path, Model& m)
{
    DataFileRead outcome = DataFileRead::Refused;
    check(readDataFile(path, m, &outcome), "the input file does not open");
    return outcome;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    platform::fuzz::programFolder();
    Model fresh;
    platform::fuzz::writeSeed("new_position", dataFileBytes(fresh));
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
    m.ImpactLoadY = 100;
    m.ImpactHeightY = 1.2;
    platform::fuzz::writeSeed("position", dataFileBytes(m));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const platform::fuzz::DataFileOps<Model, DataFileRead> ops{
        .open = openInput,
        .read = [](const QByteArray& b, Model& m) { return readDataFileBytes(b, m); },
        .save = [](const Model& m) { return dataFileBytes(m); },
        .taken = [](const DataFileRead& o) { return o == DataFileRead::Read; },
        .openPosition = [](Model& m) { m.PositionText = QStringLiteral("vorher"); }};
    platform::fuzz::checkDataFileReusingModels(data, size, QStringLiteral("fuzz.cst"), ops);
    return 0;
}
