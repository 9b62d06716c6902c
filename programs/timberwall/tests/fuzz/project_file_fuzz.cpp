// Feeds arbitrary bytes to the reader of the project file: a refused file
// leaves the wall as it was.
#include "programs/timberwall/model/project_file.h"
#include "programs/timberwall/analysis/section_values.h"

#include "platform/testing/fuzz_support.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    timberwall::Model m;
    m.WallLength = 7.25;
    common::ProjectData p;
    p.PositionText = QStringLiteral("vorher");
    const QByteArray before = timberwall::projectFileBytes(m, p);
    if (timberwall::readProjectFile(bytes, m, p)) {
        timberwall::CalcRibCount(m);
        timberwall::CalcRibSpacingRemainder(m);
        (void)timberwall::projectFileBytes(m, p);
    } else {
        platform::fuzz::check(timberwall::projectFileBytes(m, p) == before, "a refused file changed the wall");
    }
    return 0;
}
