#pragma once

#include "common/core/value_cell.h"
#include "platform/core/file_read.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace common {

inline constexpr int kProfileSeriesCapacity = 50;
inline constexpr int kProfileRowCapacity = 500;
inline constexpr int kProfileColumnCapacity = 25;

class ProfileTable;

// How a damaged profile file is taken: refused whole with the reason, or
// read as far as it goes; or refused as the first, except a file that ends
// before its count's rows, or holds no count at all: that keeps the values
// it holds, its other cells stay empty, and it is named nowhere.
enum class DamagedProfileFile { Refused, ReadAsFarAsItGoes, ShortTableKept };

// One series of a program's profile list: its label, its file in the
// program folder and the number of values of each row (designation
// included); read, when given, reads a file of the program's own form in
// place of ProfileTable::readSeries (with its outcome and problem).
struct ProfileSeriesInfo {
    const char* label;
    const char* fileName;
    int valuesPerRow;
    bool (*read)(ProfileTable& table, int series, const QString& path, QString* problem) = nullptr;
};

// Profile values by (series, column, row), each counted from 1. A cell that
// was never read, or lies outside the table, is empty (0 in arithmetic).
class ProfileTable {
public:
    ProfileTable();

    // Row count of a series as the file gave it (0 for a series not loaded).
    std::int16_t count(int series) const;
    const Cell& value(int series, int column, int row) const;
    // Numeric value of a cell: empty 0, a text that is no number NaN.
    double number(int series, int column, int row) const;

    void setCount(int series, std::int16_t count);
    // Stores a value; false when the place lies outside the table or beyond
    // the rows the series holds.
    bool setValue(int series, int column, int row, const Cell& value);

    // Reads one profile file into a series: the count (0 giving one row),
    // then count rows of valuesPerRow values each, spread over the lines in
    // any way, blanks around a value left out and the last one read as it
    // stands without a line end behind it; an unquoted value that is no
    // number is a text. A count beyond 16 bits counts as 0; a negative one
    // reads no row and stays as read. Rows beyond
    // kProfileRowCapacity are read and not kept (the count is then the
    // capacity), and what follows the last row is not read, however large
    // the file. A count with a fraction is taken rounded, halves to the even
    // neighbour. A missing file, or one that cannot be opened (a folder, a
    // pipe, a file without access), gives count 1 with one empty row. A
    // damaged one (a count that is no number, or beyond what the file
    // holds, a file cut inside its rows) gives the same, false, and the
    // reason in problem.
    // Read as far as it goes, a damaged file keeps what it holds: the count
    // taken as a whole number (a fraction rounded, halves to the even
    // neighbour; one that is no number or beyond 32767 as 0, and 0 as 1; a
    // negative one as a missing file), a value that cannot be read left empty, and the cells
    // behind the file's end empty.
    bool readSeries(int series, const QString& path, int valuesPerRow, QString* problem = nullptr,
                    DamagedProfileFile damaged = DamagedProfileFile::Refused);

private:
    // The rows of a series side by side, each as wide as the widest column
    // stored: a series holds what its file gives, not the full capacity.
    struct Series {
        int rows = 0, width = 0;
        std::vector<Cell> cells; // (row - 1) * width + column - 1
    };
    void widen(Series& s, int width);
    // Read from bytes, which are the whole file or, when cut, its head:
    // nothing when the head does not hold all the reading depends on.
    std::optional<bool> readSeriesBytes(int series, const QByteArray& bytes, bool cut, int columns, QString* problem,
                                        DamagedProfileFile damaged);
    bool readAsFarAsItGoes(int series, const QByteArray& bytes, int columns, bool cut);

    std::array<std::int16_t, kProfileSeriesCapacity> counts_{};
    std::array<Series, kProfileSeriesCapacity> series_;
};

// Reads the files of a series list from a folder into a fresh table; element
// 0 of the list is series 1. A file that is missing or cannot be opened
// gives its series one empty row; so does a damaged one, and problems takes
// its path, line and reason.
ProfileTable LoadProfileTables(const QString& folder, std::span<const ProfileSeriesInfo> series,
                               QStringList* problems = nullptr,
                               DamagedProfileFile damaged = DamagedProfileFile::Refused);
// Reads a profile file whole into bytes: what platform::readRegularFile
// found, and the reason in problem for every outcome but Ok and Missing.
platform::FileRead readProfileFileBytes(const QString& path, QByteArray& bytes, QString* problem);

// The note after the tables were read: which could not be read, and why.
void showUnreadProfileTables(const QStringList& problems);

} // namespace common
