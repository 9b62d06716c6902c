#include "common/core/profile_table.h"

#include "common/core/text_form.h"

#include <QDir>

#include <algorithm>
#include <limits>

namespace common {

namespace {

const Cell& emptyCell()
{
    static const Cell cell;
    return cell;
}

bool seriesInRange(int series)
{
    return series >= 1 && series <= kProfileSeriesCapacity;
}

} // namespace

ProfileTable::ProfileTable() = default;

std::int16_t ProfileTable::count(int series) const
{
    return seriesInRange(series) ? counts_[std::size_t(series - 1)] : std::int16_t(0);
}

const Cell& ProfileTable::value(int series, int column, int row) const
{
    if (!seriesInRange(series) || column < 1 || column > kProfileColumnCapacity || row < 1)
        return emptyCell();
    const auto& rows = rows_[std::size_t(series - 1)];
    if (std::size_t(row) > rows.size())
        return emptyCell();
    return rows[std::size_t(row - 1)][std::size_t(column - 1)];
}

double ProfileTable::number(int series, int column, int row) const
{
    double v = 0.0;
    if (!value(series, column, row).toNumber(v))
        return std::numeric_limits<double>::quiet_NaN();
    return v;
}

void ProfileTable::setCount(int series, std::int16_t count)
{
    if (!seriesInRange(series))
        return;
    counts_[std::size_t(series - 1)] = count;
    rows_[std::size_t(series - 1)].resize(std::size_t(std::clamp<int>(count, 0, kProfileRowCapacity)));
}

bool ProfileTable::setValue(int series, int column, int row, const Cell& value)
{
    if (!seriesInRange(series) || column < 1 || column > kProfileColumnCapacity || row < 1)
        return false;
    auto& rows = rows_[std::size_t(series - 1)];
    if (std::size_t(row) > rows.size())
        return false;
    rows[std::size_t(row - 1)][std::size_t(column - 1)] = value;
    return true;
}

void ProfileTable::readSeries(int series, const QString& path, int valuesPerRow)
{
    if (!seriesInRange(series))
        return;
    std::int16_t count = 0;
    TextReader reader;
    const bool opened = reader.open(path);
    if (opened)
        reader.readInt16(count);
    // A series always offers at least one (perhaps blank) profile.
    if (count == 0)
        count = 1;
    setCount(series, count);
    if (!opened)
        return;
    const int stored = std::min<int>(count, kProfileRowCapacity);
    const int columns = std::min(valuesPerRow, kProfileColumnCapacity);
    for (int row = 1; row <= stored; ++row) {
        for (int column = 1; column <= columns; ++column) {
            Cell cell;
            if (!reader.readAny(cell))
                return; // the file ended early: the rest stays empty
            setValue(series, column, row, cell);
        }
    }
}

ProfileTable LoadProfileTables(const QString& folder, std::span<const ProfileSeriesInfo> series)
{
    ProfileTable table;
    const QDir dir(folder);
    const int n = std::min<int>(int(series.size()), kProfileSeriesCapacity);
    for (int s = 1; s <= n; ++s) {
        const ProfileSeriesInfo& info = series[std::size_t(s - 1)];
        table.readSeries(s, dir.filePath(QString::fromLatin1(info.fileName)), info.valuesPerRow);
    }
    return table;
}

} // namespace common
