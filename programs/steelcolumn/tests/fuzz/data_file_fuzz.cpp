// The data file of a column: whatever it holds, a refused file leaves the
// position as it was, and what was read saves, opens and saves again to the
// same bytes.

#include "programs/steelcolumn/model/data_file.h"

#include "families/column/tests/data_file_fuzz.h"

#include <cstdint>

using namespace steelcolumn;

namespace {

const columns::fuzz::DataFileFunctions<Model, DataFileRead> file{readDataFile, readDataFileBytes, dataFileBytes};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    columns::fuzz::writeSeeds(file, [](Model& m) {
        m.ImpactLoadY = 100;
        m.ImpactHeightY = 1.2;
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    columns::fuzz::checkInput(data, size, QStringLiteral("fuzz.cst"), file);
    return 0;
}
