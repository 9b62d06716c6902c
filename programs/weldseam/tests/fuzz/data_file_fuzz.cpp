// The data file of a weld position: whatever it holds, the reader never
// crashes, a refused file leaves the position as it was, and what was read
// saves to bytes that read back to the same bytes.

#include "programs/weldseam/model/data_file.h"

#include "platform/testing/fuzz_support.h"

#include <cstdint>

using namespace weldseam;
using platform::fuzz::check;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    platform::fuzz::programFolder();
    WeldPosition fresh;
    fresh.PositionNumber = common::Cell(QStringLiteral("1"));
    platform::fuzz::writeSeed("new_position", weldFileBytes(fresh));
    WeldPosition p = fresh;
    p.ProfileFamily = 29;
    p.OwnSectionName = QStringLiteral("Blech \"A\"");
    p.RemarkLines << QStringLiteral("Anschluss Träger, Achse 3") << QString();
    p.RemarkLineCount = 2;
    platform::fuzz::writeSeed("position", weldFileBytes(p));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The program opens the file: it reads as its bytes do.
    {
        WeldPosition a, b;
        check(readWeldFile(platform::fuzz::inputFile(data, size, QStringLiteral("fuzz.wds")), a)
                  == readWeldBytes(platform::fuzz::bytesOf(data, size), b)
              && weldFileBytes(a) == weldFileBytes(b), "the file and its bytes read differently");
    }
    WeldPosition p;
    p.OwnSectionName = QStringLiteral("vorher");
    const ReadOutcome first = readWeldBytes(platform::fuzz::bytesOf(data, size), p);
    if (first != ReadOutcome::Read) {
        check(p.OwnSectionName == QStringLiteral("vorher"), "a refused file changed the position");
        return 0;
    }
    const QByteArray once = weldFileBytes(p);
    WeldPosition back;
    check(readWeldBytes(once, back) == ReadOutcome::Read, "a saved position reads back damaged");
    check(weldFileBytes(back) == once, "a saved position saves to other bytes");
    return 0;
}
