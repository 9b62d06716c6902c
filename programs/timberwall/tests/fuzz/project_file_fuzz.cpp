// Feeds arbitrary bytes to the reader of the project file.
#include "programs/timberwall/analysis/project_file.h"
#include "programs/timberwall/analysis/section_values.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    timberwall::Model m;
    common::ProjectData p;
    if (timberwall::readProjectFile(bytes, m, p)) {
        timberwall::CalcRibCount(m);
        timberwall::CalcRibSpacingRemainder(m);
        (void)timberwall::projectFileBytes(m, p);
    }
    return 0;
}
