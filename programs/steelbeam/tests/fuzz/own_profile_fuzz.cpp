// The own-profile file: whatever it holds, the reader never crashes, a
// refused file leaves one empty profile, and a list it takes saves to bytes
// that read back to the same bytes.

#include "programs/steelbeam/model/own_profile_file.h"

#include "platform/testing/fuzz_support.h"

#include <cstdint>

using namespace steelbeam;
using platform::fuzz::check;

namespace {

constexpr int kSeries = 1;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    platform::fuzz::programFolder();
    common::ProfileTable t;
    t.setCount(kSeries, 2);
    t.setValue(kSeries, 1, 1, common::Cell(QStringLiteral("Kasten 1")));
    t.setValue(kSeries, 2, 1, common::Cell(3));
    for (int box = 0; box < kOwnProfileBoxCount; ++box)
        t.setValue(kSeries, ownProfileColumn(box), 1, common::Cell(12.5 + box));
    platform::fuzz::writeSeed("two_profiles", ownProfileFileBytes(t));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = platform::fuzz::inputFile(data, size, kOwnProfileFile);
    common::ProfileTable t;
    t.setCount(kSeries, 3);
    if (!readOwnProfileSeries(t, kSeries, path, nullptr)) {
        check(t.count(kSeries) == 1 && t.value(kSeries, 1, 1).isEmpty(), "a refused file left more than one empty profile");
        return 0;
    }
    const QByteArray once = ownProfileFileBytes(t);
    check(platform::fuzz::writeFile(path, once), "the saved list could not be written");
    common::ProfileTable back;
    check(readOwnProfileSeries(back, kSeries, path, nullptr), "a saved list reads back damaged");
    check(ownProfileFileBytes(back) == once, "a saved list saves to other bytes");
    return 0;
}
