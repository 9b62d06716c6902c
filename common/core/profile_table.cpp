#include "common/core/profile_table.h"

#include "common/core/text_form.h"
#include "platform/core/message_box.h"
#include "platform/core/number_format.h"

#include <QDir>

#include <algorithm>
#include <limits>
#include <optional>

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

bool ProfileTable::readAsFarAsItGoes(int series, const QByteArray& bytes, int columns, bool cut)
{
    TextReader reader(bytes);
    reader.readAsATableKeptByHand();
    std::int16_t count = 0;
    reader.readInt16(count);
    if (cut && reader.atEnd())
        return false;
    series_[std::size_t(series - 1)] = Series();
    // A negative count names no row: the series offers its one empty profile.
    const int kept = count < 0 ? 1 : std::clamp<int>(count, 1, kProfileRowCapacity);
    setCount(series, std::int16_t(kept));
    if (count < 0)
        return true;
    widen(series_[std::size_t(series - 1)], columns);
    for (int row = 1; row <= kept; ++row)
        for (int column = 1; column <= columns; ++column) {
            Cell value;
            if (reader.readAnyOrWord(value))
                setValue(series, column, row, value);
            else if (reader.atEnd())
                return !cut;
        }
    return !(cut && reader.atEnd());
}

bool ProfileTable::readSeries(int series, const QString& path, int valuesPerRow, QString* problem,
                              DamagedProfileFile damaged)
{
    if (problem)
        problem->clear();
    if (!seriesInRange(series))
        return true;
    const int columns = std::min(valuesPerRow, kProfileColumnCapacity);
    // The file is read only as far as its table goes, however large it is:
    // a head of it first, a longer one where the table runs on to its end.
    for (std::int64_t limit = platform::kMaxReadFileSize;; limit *= 2) {
        QByteArray bytes;
        // A table that is missing or cannot be opened offers its one empty
        // profile without a word, which no design takes.
        if (platform::readRegularFileHead(path, bytes, limit) != platform::FileRead::Ok) {
            series_[std::size_t(series - 1)] = Series();
            setCount(series, 1);
            return true;
        }
        if (const std::optional<bool> read = readSeriesBytes(series, bytes, bytes.size() >= limit, columns, problem, damaged))
            return *read;
    }
}

std::optional<bool> ProfileTable::readSeriesBytes(int series, const QByteArray& bytes, bool cut, int columns,
                                                  QString* problem, DamagedProfileFile damaged)
{
    // A series always offers at least one (perhaps blank) profile: a
    // refused file gives that one.
    auto blank = [&]() {
        series_[std::size_t(series - 1)] = Series();
        setCount(series, 1);
    };
    if (damaged == DamagedProfileFile::ReadAsFarAsItGoes) {
        if (!readAsFarAsItGoes(series, bytes, columns, cut))
            return std::nullopt;
        return true;
    }
    TextReader reader(bytes);
    reader.readAsATableKeptByHand();
    const bool shortKept = damaged == DamagedProfileFile::ShortTableKept;
    // Where bytes are the head of a longer file, what is found at their
    // end (a value that runs into it, nothing but blanks up to it, too few
    // characters) says nothing yet: more of the file is wanted.
    const auto ended = [&reader] { return reader.atEnd() || reader.onlyBlankLinesLeft(); };
    // A file without a count reads as a missing one.
    if (shortKept && ended()) {
        if (cut)
            return std::nullopt;
        blank();
        return true;
    }
    auto refused = [&]() -> std::optional<bool> {
        if (cut && reader.atEnd())
            return std::nullopt;
        if (problem)
            *problem = reader.failureText();
        blank();
        return false;
    };
    // The count is read as a whole-number conversion takes it, however it
    // is written ("2", "2.0"): a fraction rounded half to even ("3.5" is 4);
    // a text there is a damaged file.
    double written = 0.0;
    const bool countRead = reader.readDouble(written);
    if (cut && reader.atEnd())
        return std::nullopt;
    if (!countRead)
        return refused();
    written = platform::roundHalfEven(written);
    // A count beyond 16 bits counts as 0: the one row behind it is read.
    if (written > 32767 || written < -32768)
        written = 0;
    int count = int(written);
    // A negative count names no row: none is read, and the series keeps
    // the count as its file gives it, with an empty profile list.
    if (count < 0) {
        series_[std::size_t(series - 1)] = Series();
        setCount(series, std::int16_t(count));
        return true;
    }
    // Every value takes at least its delimiter: a count the rest of the file
    // cannot hold is refused before any row is made.
    if (!shortKept && qsizetype(count) * columns > reader.charsLeft()) {
        if (cut)
            return std::nullopt;
        reader.refuseLastField(QStringLiteral("Die Datei hält weniger Werte als die Anzahl %1 ankündigt.").arg(count));
        return refused();
    }
    // A count of 0 stands for the one row behind it, or for one empty row
    // when nothing follows.
    if (count == 0 && ended()) {
        if (cut)
            return std::nullopt;
        blank();
        return true;
    }
    count = std::max(count, 1);
    // The values are taken one after the other, however the lines hold
    // them; the rows beyond the table's capacity are read and not kept, and
    // what follows the last row is not read.
    const int kept = std::min(count, kProfileRowCapacity);
    std::vector<Cell> cells(std::size_t(kept) * std::size_t(columns));
    const qsizetype values = qsizetype(count) * columns;
    for (qsizetype i = 0; i < values; ++i) {
        // A short table keeps the values it holds; the rest stay empty.
        if (shortKept && ended()) {
            if (cut)
                return std::nullopt;
            break;
        }
        Cell value;
        if (!reader.readAnyOrWord(value))
            return refused();
        if (i < qsizetype(cells.size()))
            cells[std::size_t(i)] = std::move(value);
    }
    // The last value may go on behind the head.
    if (cut && reader.atEnd())
        return std::nullopt;
    series_[std::size_t(series - 1)] = Series();
    setCount(series, std::int16_t(kept));
    widen(series_[std::size_t(series - 1)], columns);
    for (int row = 1; row <= kept; ++row)
        for (int column = 1; column <= columns; ++column)
            setValue(series, column, row, cells[std::size_t(row - 1) * std::size_t(columns) + std::size_t(column - 1)]);
    return true;
}

ProfileTable LoadProfileTables(const QString& folder, std::span<const ProfileSeriesInfo> series, QStringList* problems,
                               DamagedProfileFile damaged)
{
    ProfileTable table;
    const QDir dir(folder);
    const int n = std::min<int>(int(series.size()), kProfileSeriesCapacity);
    for (int s = 1; s <= n; ++s) {
        const ProfileSeriesInfo& info = series[std::size_t(s - 1)];
        const QString path = dir.filePath(QString::fromLatin1(info.fileName));
        QString problem;
        const bool read = info.read ? info.read(table, s, path, &problem)
                                    : table.readSeries(s, path, info.valuesPerRow, &problem, damaged);
        if (!read && problems)
            problems->append(QDir::toNativeSeparators(path) + QStringLiteral(", ") + problem);
    }
    return table;
}

platform::FileRead readProfileFileBytes(const QString& path, QByteArray& bytes, QString* problem)
{
    const platform::FileRead r = platform::readRegularFile(path, bytes);
    if (problem) {
        // The platform's wording for a large file speaks of positions.
        *problem = r == platform::FileRead::TooLarge
                       ? QStringLiteral("Die Datei ist größer als %1 MB.").arg(platform::kMaxReadFileSize / (1024 * 1024))
                   : r == platform::FileRead::Missing ? QString()
                                                      : platform::fileReadProblem(r);
    }
    return r;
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
