// The data file of a position: whatever it holds, what was read saves to the
// same bytes after one more open.

#include "programs/padfooting/model/data_file.h"

#include "platform/testing/fuzz_support.h"

#include <cstdint>
#include <cstdio>

using namespace padfooting;
using platform::fuzz::check;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    platform::fuzz::programFolder();
    Model fresh;
    platform::fuzz::writeSeed("new_position", dataFileBytes(fresh));
    Model m;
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
    // The program opens the file: it reads as its bytes do.
    {
        Model a, b;
        check(readDataFile(platform::fuzz::inputFile(data, size, QStringLiteral("fuzz.pd2")), a)
                  == readDataBytes(platform::fuzz::bytesOf(data, size), b)
              && dataFileBytes(a) == dataFileBytes(b), "the file and its bytes read differently");
    }
    Model m;
    const ReadOutcome first = readDataBytes(platform::fuzz::bytesOf(data, size), m);
    const QByteArray once = dataFileBytes(m);
    Model back;
    const ReadOutcome second = readDataBytes(once, back);
    check(second == ReadOutcome::Loaded, "a saved position is refused");
    (void)first;
    if (dataFileBytes(back) != once) {
        std::fprintf(stderr, "first save:  %s\nsecond save: %s\n", once.toPercentEncoding().constData(),
                     dataFileBytes(back).toPercentEncoding().constData());
        platform::fuzz::fault("save, open, save changed the bytes");
    }
    return 0;
}
