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
    const Series& s = series_[std::size_t(series - 1)];
    if (row > s.rows || column > s.width)
        return emptyCell();
    return s.cells[std::size_t(row - 1) * std::size_t(s.width) + std::size_t(column - 1)];
}

double ProfileTable::number(int series, int column, int row) const
{
    double v = 0.0;
    if (!value(series, column, row).toNumber(v))
        return std::numeric_limits<double>::quiet_NaN();
    return v;
}

void ProfileTable::widen(Series& s, int width)
{
    if (width <= s.width)
        return;
    std::vector<common::Cell> cells(std::size_t(s.rows) * std::size_t(width));
    for (int r = 0; r < s.rows; ++r)
        for (int c = 0; c < s.width; ++c)
            cells[std::size_t(r) * std::size_t(width) + std::size_t(c)] =
                std::move(s.cells[std::size_t(r) * std::size_t(s.width) + std::size_t(c)]);
    s.cells.swap(cells);
    s.width = width;
}

void ProfileTable::setCount(int series, std::int16_t count)
{
    if (!seriesInRange(series))
        return;
    counts_[std::size_t(series - 1)] = count;
    Series& s = series_[std::size_t(series - 1)];
    s.rows = std::clamp<int>(count, 0, kProfileRowCapacity);
    s.cells.resize(std::size_t(s.rows) * std::size_t(s.width));
}

bool ProfileTable::setValue(int series, int column, int row, const Cell& value)
{
    if (!seriesInRange(series) || column < 1 || column > kProfileColumnCapacity || row < 1)
        return false;
    Series& s = series_[std::size_t(series - 1)];
    if (row > s.rows)
        return false;
    widen(s, column);
    s.cells[std::size_t(row - 1) * std::size_t(s.width) + std::size_t(column - 1)] = value;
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
    widen(series_[std::size_t(series - 1)], columns);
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
