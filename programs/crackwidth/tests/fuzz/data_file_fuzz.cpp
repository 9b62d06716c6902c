// The data file of a position: whatever it holds, what was read saves to the
// same bytes after one more open, and a complete position stays complete.

#include "programs/crackwidth/model/position_file.h"

#include "platform/testing/fuzz_round_trip.h"

#include <cstdint>

using namespace crackwidth;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    platform::fuzz::programFolder();
    PositionData fresh;
    platform::fuzz::writeSeed("new_position", positionFileBytes(fresh));
    PositionData p;
    p.inputs.SectionHeight = 60;
    p.inputs.BarDiameter = 16;
    p.inputs.DesignMoment = 120.5;
    p.ProjectName = common::Cell(QStringLiteral("Halle \"Süd\""));
    p.PositionNumber = QStringLiteral("12a");
    p.RemarkLines[1] = QStringLiteral("Wand, Achse 3");
    p.PositionText = QStringLiteral("Bodenplatte");
    platform::fuzz::writeSeed("position", positionFileBytes(p));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const platform::fuzz::DataFileOps<PositionData, ReadOutcome> ops{
        .open = [](const QString& f, PositionData& p) { return readPositionFile(f, p); },
        .read = [](const QByteArray& b, PositionData& p) { return readPositionBytes(b, p); },
        .save = [](const PositionData& p) { return positionFileBytes(p); }};
    // A refused file leaves the new position, and a file that was read
    // saves as a whole position: either opens again complete.
    platform::fuzz::checkSaveOpenSave<PositionData, ReadOutcome>(
        data, size, QStringLiteral("fuzz.ck3"), ops,
        [](const ReadOutcome&, const ReadOutcome& second) { return second == ReadOutcome::Complete; },
        "a saved position does not read back complete");
    return 0;
}
