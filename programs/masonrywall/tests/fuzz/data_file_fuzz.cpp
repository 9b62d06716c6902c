// The data file of a position: whatever it holds, a file that was taken
// saves to bytes that read back and save to the same bytes again, and a
// refused file leaves the position as it was.

#include "programs/masonrywall/analysis/check_wall.h"
#include "programs/masonrywall/model/data_file.h"

#include "platform/testing/fuzz_support.h"

#include <cstdint>

using namespace masonrywall;
using platform::fuzz::check;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    platform::fuzz::programFolder();
    common::ProjectData p;
    p.ProjectName = common::Cell(QStringLiteral("Neubau"));
    p.PositionNumber = common::Cell(QStringLiteral("1"));
    p.ProjectDate = common::Cell(QString());
    Model fresh;
    platform::fuzz::writeSeed("new_position", dataFileBytes(fresh, p));
    Model m;
    m.PermanentLoads(1, 1) = common::Cell(QStringLiteral("Decke"));
    m.PermanentLoads(2, 1) = common::Cell(12.5f);
    m.PermanentLoadCount = 1;
    m.PermanentLoadSum = 12.5f;
    m.remarks.RemarkLines(1) = QStringLiteral("Wand, Achse 3");
    m.remarks.RemarkLineCount = 1;
    platform::fuzz::writeSeed("position", dataFileBytes(m, p));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The program opens the file: it reads as its bytes do.
    {
        Model a, b;
        common::ProjectData pa, pb;
        check(readDataFile(platform::fuzz::inputFile(data, size, QStringLiteral("fuzz.bk3")), a, pa)
                  == readDataBytes(platform::fuzz::bytesOf(data, size), b, pb)
              && dataFileBytes(a, pa) == dataFileBytes(b, pb), "the file and its bytes read differently");
    }
    Model m;
    common::ProjectData p;
    const QByteArray before = dataFileBytes(m, p);
    if (!readDataBytes(platform::fuzz::bytesOf(data, size), m, p)) {
        check(dataFileBytes(m, p) == before, "a refused file changed the position");
        return 0;
    }
    // Whatever was taken can be checked without a fault.
    CheckWall(m);
    const QByteArray once = dataFileBytes(m, p);
    Model back;
    common::ProjectData q;
    check(readDataBytes(once, back, q), "a saved position was refused");
    check(dataFileBytes(back, q) == once, "save, open, save changed the bytes");
    return 0;
}
