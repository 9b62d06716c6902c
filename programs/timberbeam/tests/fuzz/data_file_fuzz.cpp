// The data file of a timber beam: a refused file leaves the open position as
// it was, and whatever was read saves to the same bytes after one more open.

#include "programs/timberbeam/model/data_file.h"

#include "families/beam/tests/fuzz_seeds.h"

#include "platform/testing/fuzz_support.h"

#include <cstdint>

using namespace timberbeam;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    platform::fuzz::programFolder();
    Model fresh;
    platform::fuzz::writeSeed("new_position", dataFileBytes(fresh));
    Model m = beams::test::threeSpanSeed<Model>(5);
    m.AdditionalRemarkLineCount = 1;
    m.AdditionalRemarkLines(1) = QStringLiteral("Bemerkung");
    platform::fuzz::writeSeed("three_spans", dataFileBytes(m));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const platform::fuzz::DataFileOps<Model, ReadOutcome> ops{
        .open = [](const QString& f, Model& m) { return readDataFile(f, m).outcome; },
        .read = [](const QByteArray& b, Model& m) { return readDataBytes(b, m).outcome; },
        .save = [](const Model& m) { return dataFileBytes(m); },
        .taken = [](const ReadOutcome& o) { return o == ReadOutcome::Loaded; }};
    platform::fuzz::checkDataFile(data, size, QStringLiteral("fuzz.tb3"), ops);
    return 0;
}
