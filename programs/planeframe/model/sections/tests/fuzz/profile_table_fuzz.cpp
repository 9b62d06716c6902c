// One profile file (the first byte picks the series): its count is taken or
// becomes 1, no row beyond the capacity or the count is filled, and every
// value can be asked for.

#include "programs/planeframe/model/sections/profile_table.h"

#include "platform/testing/fuzz_support.h"

#include <cstdint>

using namespace planeframe;
using platform::fuzz::check;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    platform::fuzz::programFolder();
    const auto& list = ProfileSeriesList();
    // The tables ship as data, not from a saver: the shipped files are the seeds.
    for (int i : {0, 6, 16, 19, 22}) {
        const QString name = QString::fromLatin1(list[std::size_t(i)].fileName);
        platform::fuzz::writeSeed(list[std::size_t(i)].fileName,
            QByteArray(1, char(i)) + platform::fuzz::readFile(QStringLiteral(BRAMIL_SOURCE_DATA_DIR "/profiles/") + name));
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int series = 1 + data[0] % kProfileSeriesCount;
    const ProfileSeriesInfo& info = ProfileSeriesList()[std::size_t(series - 1)];
    const QString path = platform::fuzz::programFolder() + QStringLiteral("profile.dat");
    check(platform::fuzz::writeFile(path, platform::fuzz::bytesOf(data + 1, size - 1)), "cannot write the input");
    ProfileTable t;
    t.readSeries(series, path, info.valuesPerRow);
    const int count = t.count(series);
    check(count != 0, "a series without a profile");
    for (int s = 1; s <= kProfileSeriesCount; ++s)
        check(s == series || t.count(s) == 0, "another series was filled");
    const int rows = std::max(count, 1);
    for (int row = 1; row <= kProfileRowCapacity + 1; ++row)
        for (int column = 1; column <= kProfileColumnCapacity + 1; ++column) {
            const common::Cell& c = t.value(series, column, row);
            t.number(series, column, row);
            if (row > rows || row > kProfileRowCapacity || column > info.valuesPerRow)
                check(c.isEmpty(), "a value outside the rows and columns the file may fill");
        }
    return 0;
}
