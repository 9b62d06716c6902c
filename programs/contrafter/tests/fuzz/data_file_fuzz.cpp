// The data file of a position: whatever it holds, a refused file leaves the
// position as it was, and what was read saves, opens and saves again to the
// same bytes.

#include "programs/contrafter/model/data_file.h"

#include "families/roof/testing/roof_data_file_fuzz.h"

#include <cstdint>

using namespace contrafter;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    roof::fuzz::writeSeeds<Model>([](Model& m) {
        m.in.SpanCount = 3;
        m.in.SpanLength(3) = 4;
        m.in.AdditionalLoadCount = 2;
        m.in.AdditionalLoads(2, 1) = 99;
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    roof::fuzz::checkInput<Model>(data, size, QStringLiteral("fuzz.ct3"));
    return 0;
}
