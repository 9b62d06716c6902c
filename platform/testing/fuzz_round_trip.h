#pragma once

// The round trip of a data file whose reader fills in what an input lacks
// (header only, no test framework).

#include "platform/testing/fuzz_support.h"

#include <cstdint>
#include <cstdio>
#include <functional>

namespace platform::fuzz {

// Whatever the input holds: the program opens it as a file as its bytes
// read, and what was read saves, opens and saves again to the same bytes.
// readsBack(first, second) says whether the second read (of the first save)
// is what it must be; readBackFault names the fault when it is not.
template <class Model, class Outcome>
void checkSaveOpenSave(const uint8_t* data, size_t size, const QString& fileName,
                       const DataFileOps<Model, Outcome>& ops,
                       const std::function<bool(const Outcome& first, const Outcome& second)>& readsBack,
                       const char* readBackFault)
{
    {
        Model a, b;
        check(ops.open(inputFile(data, size, fileName), a) == ops.read(bytesOf(data, size), b)
                  && ops.save(a) == ops.save(b),
              "the file and its bytes read differently");
    }
    Model m;
    const Outcome first = ops.read(bytesOf(data, size), m);
    const QByteArray once = ops.save(m);
    Model back;
    const Outcome second = ops.read(once, back);
    check(readsBack(first, second), readBackFault);
    if (ops.save(back) != once) {
        std::fprintf(stderr, "first save:  %s\nsecond save: %s\n", once.toPercentEncoding().constData(),
                     ops.save(back).toPercentEncoding().constData());
        fault("save, open, save changed the bytes");
    }
}

} // namespace platform::fuzz
