// The data file of a position: whatever it holds, a refused file leaves the
// position as it was, and what was read saves, opens and saves again to the
// same bytes.

#include "programs/rafterpurlin/model/data_file.h"

#include "families/roof/testing/roof_data_file_fuzz.h"

#include <cstdint>

using namespace rafterpurlin;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    roof::fuzz::writeSeeds<Model>([](Model& m) {
        m.in.SpanCount = 3;
        m.in.HingeCount = 2;
        m.in.HingePosition(1) = 2.0;
        m.in.HingePosition(2) = 4.5;
        m.in.EdgePurlin = -1;
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    roof::fuzz::checkInput<Model>(data, size, QStringLiteral("fuzz.rt3"));
    return 0;
}
