// The data file of a timber column: whatever it holds, a refused file leaves
// the position as it was, and what was read saves, opens and saves again to
// the same bytes.

#include "programs/timbercolumn/model/data_file.h"

#include "families/column/tests/data_file_fuzz.h"

#include <cstdint>

using namespace timbercolumn;

namespace {

const columns::fuzz::DataFileFunctions<Model, DataFileRead> file{readDataFile, readDataFileBytes, dataFileBytes};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    columns::fuzz::writeSeeds(file, [](Model& m) {
        m.FireDesign = true;
        m.SillPressureCheck = true;
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    columns::fuzz::checkInput(data, size, QStringLiteral("fuzz.ps3"), file);
    return 0;
}
