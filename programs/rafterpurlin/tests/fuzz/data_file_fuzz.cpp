// The data file of a position: whatever it holds, a refused file leaves the
// position as it was, and what was read saves, opens and saves again to the
// same bytes.

#include "programs/rafterpurlin/model/data_file.h"

#include "platform/testing/fuzz_support.h"

#include <cstdint>

using namespace rafterpurlin;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    platform::fuzz::programFolder();
    Model fresh;
    setNewPosition(fresh);
    platform::fuzz::writeSeed("new_position", dataFileBytes(fresh));
    Model m = fresh;
    m.in.SpanCount = 3;
    m.in.HingeCount = 2;
    m.in.HingePosition(1) = 2.0;
    m.in.HingePosition(2) = 4.5;
    m.in.EdgePurlin = -1;
    m.remarks.RemarkLineCount = 1;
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
        .prepare = [](Model& m) { setNewPosition(m); },
        .openPosition = [](Model& m) { m.PositionText = QStringLiteral("vorher"); }};
    platform::fuzz::checkDataFile(data, size, QStringLiteral("fuzz.rt3"), ops);
    return 0;
}
