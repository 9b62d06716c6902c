// The data file of a position: whatever it holds, what was read saves to the
// same bytes after one more open.

#include "programs/padfooting/model/data_file.h"

#include "platform/testing/fuzz_round_trip.h"

#include <cstdint>

using namespace padfooting;

// Fuzzes the reading of a position's data file: the initializer writes two seed files, and each
// later run hands its input bytes to the shared open, save and open again check.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    platform::fuzz::programFolder();
    Model fresh;
    platform::fuzz::writeSeed("new_position", dataFileBytes(fresh));
    Model m;
    // Rows count from 1, and a saved file holds as many rows as its count says, so the count is
    // set along with row 1.
    m.PointLoadCount = 1;
    m.PointLoads[1] = {0, 10, 20, -5, 1};
    m.LoadRemarks[1][2] = QStringLiteral("Wand \"Nord\"");
    m.RemarkLineCount = 1;
    m.RemarkLines[1] = QStringLiteral("Baugrund nach Gutachten");
    platform::fuzz::writeSeed("position", dataFileBytes(m));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const platform::fuzz::DataFileOps<Model, ReadOutcome> ops{
        .open = [](const QString& f, Model& m) { return readDataFile(f, m); },
        .read = [](const QByteArray& b, Model& m) { return readDataBytes(b, m); },
        .save = [](const Model& m) { return dataFileBytes(m); }};
    // The predicate ignores the first outcome, since arbitrary bytes may be refused; only the
    // reopened save must be Loaded.
    platform::fuzz::checkSaveOpenSave<Model, ReadOutcome>(
        data, size, QStringLiteral("fuzz.pd2"), ops,
        [](const ReadOutcome&, const ReadOutcome& second) { return second == ReadOutcome::Loaded; },
        "a saved position is refused");
    return 0;
}
