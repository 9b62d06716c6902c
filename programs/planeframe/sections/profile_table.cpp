/*
 * Holds the steel profile tables in memory, one growable grid of cells per series, and fills them
 * from the series' data files. LoadProfileTables walks the fixed series list and has readSeries
 * set the row count, widen the grid and then store cell by cell. Series, columns and rows are
 * counted from 1 throughout, and reads outside the stored area give an empty cell instead of
 * failing.
 */
#include "programs/planeframe/sections/profile_table.h"

#include "common/core/text_form.h"

#include <QDir>

#include <algorithm>
#include <limits>

namespace planeframe {

// The position in this list is the series number minus one: "U - Profil" is the 14th entry, so it
// is series 14 with 15 values per row. Inserting an entry in the middle renumbers all later
// series.
const std::array<ProfileSeriesInfo, kProfileSeriesCount>& ProfileSeriesList()
{
    static const std::array<ProfileSeriesInfo, kProfileSeriesCount> list = {{
        {"IPE", "IPE.dat", 8},
        {"IPEa", "IPEa.dat", 8},
        {"IPEo", "IPEo.dat", 8},
        {"IPEv", "IPEv.dat", 8},
        {"HEA", "HEA.dat", 8},
        {"HEAA", "HEAA.dat", 8},
        {"HEB", "HEB.dat", 8},
        {"HEM", "HEM.dat", 8},
        {"HD", "HD.dat", 8},
        {"HL", "HL.dat", 8},
        {"HP", "HP.dat", 8},
        {"L - gleichsch.", "Lgleich.dat", 6},
        {"L - ungleichsch.", "Lungleich.dat", 6},
        {"U - Profil", "U.dat", 15},
        {"UAP", "UAP.dat", 6},
        {"UPE", "UPE.dat", 6},
        {"Quadratrohr - kalt", "QROk.dat", 6},
        {"Quadratrohr - warm", "QROw.dat", 6},
        {"Rechteckrohr - kalt", "RROk.dat", 6},
        {"Rechteckrohr - warm", "RROw.dat", 6},
        {"Rohre - kalt", "ROk.dat", 3},
        {"Rohre - warm", "ROw.dat", 3},
        {"T - Profil", "T.dat", 11},
        {"1/2 IPE", "IPEhalb.dat", 11},
        {"1/2 HEA", "HEAhalb.dat", 11},
        {"1/2 HEB", "HEBhalb.dat", 11},
        {"1/2 HEM", "HEMhalb.dat", 11},
        {"Z - Profil", "Z.dat", 10},
        {"I-Profil", "I.dat", 11},
    }};
    return list;
}

namespace {

// value() returns a reference, so the blank cell has to be static to outlive the call.
const common::Cell& emptyCell()
{
    static const common::Cell cell;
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

// The reference points into the series' vector; a later setCount, setValue or readSeries on that
// series can invalidate it.
const common::Cell& ProfileTable::value(int series, int column, int row) const
{
    if (!seriesInRange(series) || column < 1 || column > kProfileColumnCapacity || row < 1)
        return emptyCell();
    const Series& s = series_[std::size_t(series - 1)];
    if (row > s.rows || column > s.width)
        return emptyCell();
    // Cells lie row by row: with a width of 8, row 2, column 3 is index 1 * 8 + 2 = 10.
    return s.cells[std::size_t(row - 1) * std::size_t(s.width) + std::size_t(column - 1)];
}

// NaN marks a cell that gives no number, so callers test with std::isnan, as NaN compares unequal
// even to itself.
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
    // The width is also the row stride, so a plain resize would mix up the rows. Going from 3 to 6
    // columns, row 2, column 1 moves from index 3 to index 6.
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
    // counts_ keeps the count as given, while the stored rows are clamped; rows past the capacity
    // read as empty.
    s.rows = std::clamp<int>(count, 0, kProfileRowCapacity);
    s.cells.resize(std::size_t(s.rows) * std::size_t(s.width));
}

bool ProfileTable::setValue(int series, int column, int row, const common::Cell& value)
{
    if (!seriesInRange(series) || column < 1 || column > kProfileColumnCapacity || row < 1)
        return false;
    Series& s = series_[std::size_t(series - 1)];
    if (row > s.rows)
        return false;
    // A new column widens the grid, but a new row is refused above, so setCount must come first.
    widen(s, column);
    s.cells[std::size_t(row - 1) * std::size_t(s.width) + std::size_t(column - 1)] = value;
    return true;
}

void ProfileTable::readSeries(int series, const QString& path, int valuesPerRow)
{
    if (!seriesInRange(series))
        return;
    std::int16_t count = 0;
    common::TextReader reader;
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
    // Widening once up front spares setValue a copy of the whole grid for each new column.
    widen(series_[std::size_t(series - 1)], columns);
    for (int row = 1; row <= stored; ++row) {
        for (int column = 1; column <= columns; ++column) {
            common::Cell cell;
            if (!reader.readAny(cell))
                return; // the file ended early: the rest stays empty
            // Items are taken in sequence: at 6 values per row, the eighth lands in row 2, column
            // 2.
            setValue(series, column, row, cell);
        }
    }
}

ProfileTable LoadProfileTables(const QString& folder)
{
    ProfileTable table;
    const QDir dir(folder);
    const auto& list = ProfileSeriesList();
    for (int series = 1; series <= kProfileSeriesCount; ++series) {
        const ProfileSeriesInfo& info = list[std::size_t(series - 1)];
        table.readSeries(series, dir.filePath(QString::fromLatin1(info.fileName)), info.valuesPerRow);
    }
    return table;
}

} // namespace planeframe
