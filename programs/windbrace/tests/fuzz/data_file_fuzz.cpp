// The data file of a position: whatever it holds, a refused file leaves the
// position as it was, and what was read saves, opens and saves again to the
// same bytes.

#include "programs/windbrace/model/data_file.h"

#include "platform/testing/fuzz_support.h"

#include <cstdint>

using namespace windbrace;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    platform::fuzz::programFolder();
    Model fresh;
    platform::fuzz::writeSeed("new_position", dataFileBytes(fresh));
    Model m;
    m.in.RoofType = 1;
    m.in.DormerOption = 2;
    m.in.KneeWallHeight = 0.75;
    m.PositionText = QStringLiteral("Dach \"Nord\"");
    m.remarks.RemarkLineCount = 2;
    m.remarks.RemarkLines(1) = QStringLiteral("Zeile, eins");
    platform::fuzz::writeSeed("position", dataFileBytes(m));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const platform::fuzz::DataFileOps<Model, bool> ops{
        .open = [](const QString& f, Model& m) { return readDataFile(f, m); },
        .read = [](const QByteArray& b, Model& m) { return readDataBytes(b, m); },
        .save = [](const Model& m) { return dataFileBytes(m); },
        .openPosition = [](Model& m) { m.PositionText = QStringLiteral("vorher"); }};
    platform::fuzz::checkDataFile(data, size, QStringLiteral("fuzz.bcl"), ops);
    return 0;
}
