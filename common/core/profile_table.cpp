#include "common/core/profile_table.h"

#include "common/core/settings_read.h"
#include "common/core/text_records.h"
#include "platform/core/message_box.h"

#include <QDir>

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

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

using F = RecordField;

// A profile on a line of its own: its N values kept as they stand.
template <std::size_t... I>
bool readValuesOnALine(TextRecords& rec, Cell* row, std::index_sequence<I...>)
{
    return rec.read({F::value(row[I])...});
}

template <std::size_t N>
bool readRowOf(TextRecords& rec, Cell* row)
{
    return readValuesOnALine(rec, row, std::make_index_sequence<N>{});
}

template <std::size_t... N>
constexpr std::array<bool (*)(TextRecords&, Cell*), sizeof...(N)> rowReaders(std::index_sequence<N...>)
{
    return {&readRowOf<N + 1>...};
}

bool readRowALine(TextRecords& rec, Cell* row, int columns)
{
    static constexpr auto readers = rowReaders(std::make_index_sequence<kProfileColumnCapacity>{});
    return readers[std::size_t(columns - 1)](rec, row);
}

// The own profiles' layout: a profile's values one a line.
bool readValueALine(TextRecords& rec, Cell* row, int columns)
{
    for (int c = 0; c < columns; ++c)
        if (!rec.read({F::value(row[c])}))
            return false;
    return true;
}

// The own profiles stand one value a line, the tables one profile a line:
// the first value shows which (on a line of its own or not).
bool standsOneValueALine(const QByteArray& bytes)
{
    TextRecords probe(bytes);
    int count = 0;
    Cell first;
    probe.read({F::count(count, {0, kProfileRowCapacity})});
    probe.read({F::value(first)});
    return !probe.failed();
}

// Reads the count (0 to kProfileRowCapacity) and the rows of a profile file
// into cells, columns values a row. Returns the rows (0 for a count of 0
// with nothing behind it), or -1 with the reason in problem when the file
// is refused.
int readProfileRows(const QByteArray& bytes, int columns, std::vector<Cell>& cells, QString* problem)
{
    const bool valueALine = columns > 1 && standsOneValueALine(bytes);
    TextRecords rec(bytes);
    int count = 0;
    // Every value takes at least a character: a count the rest of the file
    // cannot hold is refused before any row is made.
    rec.read({F::count(count, {0, kProfileRowCapacity}, columns)});
    // A count of 0 stands for the one row behind it, or for one empty row
    // when nothing follows.
    const int rows = rec.failed() || (count == 0 && rec.onlyBlankLinesLeft()) ? 0 : std::max(count, 1);
    cells.assign(std::size_t(rows) * std::size_t(columns), Cell());
    for (int r = 0; r < rows; ++r) {
        Cell* row = &cells[std::size_t(r) * std::size_t(columns)];
        if (!(valueALine ? readValueALine(rec, row, columns) : readRowALine(rec, row, columns)))
            break;
    }
    if (!rec.finish()) {
        if (problem)
            *problem = rec.problem();
        return -1;
    }
    return rows;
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

bool ProfileTable::readSeries(int series, const QString& path, int valuesPerRow, QString* problem)
{
    if (problem)
        problem->clear();
    if (!seriesInRange(series))
        return true;
    // A series always offers at least one (perhaps blank) profile: a file
    // that is missing or refused gives that one.
    auto blank = [&]() {
        series_[std::size_t(series - 1)] = Series();
        setCount(series, 1);
    };
    // No file is the normal start for the own profiles; a folder, a pipe or
    // a file too large in its place is refused like a damaged one.
    QByteArray bytes;
    switch (readSettingsBytes(path, bytes, problem)) {
    case SettingsRead::Missing: blank(); return true;
    case SettingsRead::Refused: blank(); return false;
    case SettingsRead::Read: break;
    }
    const int columns = std::clamp(valuesPerRow, 1, kProfileColumnCapacity);
    std::vector<Cell> cells;
    const int rows = readProfileRows(bytes, columns, cells, problem);
    if (rows <= 0) {
        blank();
        return rows == 0;
    }
    series_[std::size_t(series - 1)] = Series();
    setCount(series, std::int16_t(rows));
    widen(series_[std::size_t(series - 1)], columns);
    for (int row = 1; row <= rows; ++row)
        for (int column = 1; column <= columns; ++column)
            setValue(series, column, row, cells[std::size_t(row - 1) * std::size_t(columns) + std::size_t(column - 1)]);
    return true;
}

ProfileTable LoadProfileTables(const QString& folder, std::span<const ProfileSeriesInfo> series, QStringList* problems)
{
    ProfileTable table;
    const QDir dir(folder);
    const int n = std::min<int>(int(series.size()), kProfileSeriesCapacity);
    for (int s = 1; s <= n; ++s) {
        const ProfileSeriesInfo& info = series[std::size_t(s - 1)];
        const QString path = dir.filePath(QString::fromLatin1(info.fileName));
        QString problem;
        const bool read = info.read ? info.read(table, s, path, &problem)
                                    : table.readSeries(s, path, info.valuesPerRow, &problem);
        if (!read && problems)
            problems->append(QDir::toNativeSeparators(path) + QStringLiteral(", ") + problem);
    }
    return table;
}

void showUnreadProfileTables(const QStringList& problems)
{
    if (problems.isEmpty())
        return;
    platform::MsgBox(QStringLiteral("Diese Profiltabellen sind beschädigt und wurden nicht gelesen; ihre Profilreihen "
                                    "bleiben leer:\n")
                         + problems.join(QLatin1Char('\n')),
                     platform::vbOKOnly | platform::vbExclamation, QStringLiteral(" Hinweis"));
}

} // namespace common
