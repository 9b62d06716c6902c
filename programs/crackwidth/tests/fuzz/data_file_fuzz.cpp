// The data file of a position: whatever it holds, what was read saves to the
// same bytes after one more open, and a complete position stays complete.

#include "programs/crackwidth/model/position_file.h"

#include "platform/testing/fuzz_support.h"

#include <cstdint>

using namespace crackwidth;
using platform::fuzz::check;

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
    // The program opens the file: it reads as its bytes do.
    {
        PositionData a, b;
        check(readPositionFile(platform::fuzz::inputFile(data, size, QStringLiteral("fuzz.ck3")), a)
                  == readPositionBytes(platform::fuzz::bytesOf(data, size), b)
              && positionFileBytes(a) == positionFileBytes(b), "the file and its bytes read differently");
    }
    PositionData p;
    const ReadOutcome first = readPositionBytes(platform::fuzz::bytesOf(data, size), p);
    const QByteArray once = positionFileBytes(p);
    PositionData back;
    const ReadOutcome second = readPositionBytes(once, back);
    check(first != ReadOutcome::Complete || second == ReadOutcome::Complete, "a saved position reads back damaged");
    if (positionFileBytes(back) != once) {
        std::fprintf(stderr, "first save:  %s\nsecond save: %s\n", once.toPercentEncoding().constData(),
            positionFileBytes(back).toPercentEncoding().constData());
        platform::fuzz::fault("save, open, save changed the bytes");
    }
    return 0;
}
