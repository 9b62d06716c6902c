// The load-transfer file of a column: any bytes read without a fault, and a
// refused file leaves the record as it was.

#include "common/core/load_transfer.h"
#include "platform/testing/fuzz_support.h"

#include <cstdint>

using namespace common;
using platform::fuzz::check;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    platform::fuzz::programFolder();
    QByteArray seed("\"S1\",\"Stütze\",#FALSE#\r\n");
    for (int i = 1; i <= 20; ++i)
        seed += QByteArray::number(i * 1.5) + "\r\n";
    platform::fuzz::writeSeed("column", seed);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    LoadTransfer t;
    t.foot[1][LoadTransfer::N] = 7;
    if (readLoadTransferBytes(platform::fuzz::bytesOf(data, size), t) != LoadTransferRead::Complete)
        check(t.at(1, LoadTransfer::N) == 7 && t.PositionText.isEmpty(), "a refused file changed the record");
    return 0;
}
