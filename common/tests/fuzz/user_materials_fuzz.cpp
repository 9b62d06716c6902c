// "Holzwerte.dat": any bytes read without a fault, and what was read saves,
// reads and saves again to the same bytes.

#include "common/core/user_materials.h"
#include "platform/testing/fuzz_support.h"

#include <cstdint>

using namespace common;
using platform::fuzz::check;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    platform::fuzz::programFolder();
    QByteArray seed("2\r\n\"Eiche\"\r\n");
    for (int i = 2; i <= 10; ++i)
        seed += QByteArray::number(i * 1.5) + "\r\n";
    seed += "\"Furnier, alt\"\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n510\r\n0.65\r\n0\r\n\r\n\r\n\r\n0.7\r\n1\r\n\r\n\r\n\r\n";
    platform::fuzz::writeSeed("two_materials", seed);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    UserMaterialTable t;
    readUserMaterialBytes(platform::fuzz::bytesOf(data, size), t);
    check(t.count() >= 1, "an empty table");
    const QByteArray once = userMaterialBytes(t);
    UserMaterialTable back;
    check(readUserMaterialBytes(once, back), "a saved table reads back incomplete");
    check(userMaterialBytes(back) == once, "save, read, save changed the bytes");
    return 0;
}
