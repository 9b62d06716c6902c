#pragma once

#include <QString>

#include <span>
#include <vector>

namespace common {

// One table of the kd method as its file holds it: rows 1..rows(), columns 1..columns().
class DesignTable {
public:
    DesignTable() = default;
    DesignTable(int columns, int rows);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    bool empty() const { return rows_ == 0; }

    // Out of range throws std::out_of_range.
    double at(int row, int column) const;
    double& at(int row, int column);

private:
    int index(int row, int column) const;

    int columns_ = 0;
    int rows_ = 0;
    std::vector<double> values_;
};

// The three design tables, read once at start-up. A table that was missing or
// failed its checks is empty.
struct DesignTables {
    DesignTable kd;  // "kdTab.dat": kd of classes C12/15..C50/60, ks, x/d, z/d
    DesignTable kd2; // "kdTab2.dat": kd of the nine classes, ks1, ks2
    DesignTable rho; // "RhoTab.dat": row 1 the ks1 heads, then ratio, rho1 x 12, rho2
};

enum class DesignTableKind { Kd, Kd2, Rho };

inline constexpr const char* KdTableFile = "kdTab.dat";
inline constexpr const char* KdTable2File = "kdTab2.dat";
inline constexpr const char* RhoTableFile = "RhoTab.dat";

// Rows padfooting's fixed tables keep: the rows of a longer file beyond them
// are not read there.
inline constexpr int DesignTableCapacity = 100;
// Last row of "kdTab.dat" without compression steel; the look-ups address it by number.
inline constexpr int KdTableLimitRow = 34;
// Columns of "RhoTab.dat" that carry a ks1 head and rho1.
inline constexpr int RhoFirstColumn = 2;
inline constexpr int RhoLastColumn = 13;

const char* designTableFile(DesignTableKind kind);
int designTableColumns(DesignTableKind kind);

// Reads one table to its count and checks it: "RhoTab.dat"'s count taken
// rounded half to even, a kd table's to its whole part where it rounds to
// that and refused where it rounds above (0 gives an empty table; at least 34 rows for "kdTab.dat", one for
// "kdTab2.dat", two for "RhoTab.dat"), every item a number. With a
// capacity above 0, rows beyond it are not read. Returns an empty table when
// the file is missing or fails; reports nothing.
DesignTable readDesignTable(const QString& path, DesignTableKind kind, int capacity = 0);

// The message for a table that fails its checks.
QString designTableMessage(DesignTableKind kind);

// Reads the three tables from the program folder, each to its count. A table
// that is missing, cannot be opened or holds a count of 0 stays empty without
// a word; a damaged one gives its message once and stays empty too. A design
// that needs an empty table cannot run.
DesignTables LoadDesignTables();

// Which column between the clamps: the one of the largest head at or below
// ks1 (planeframe, padfooting), or the one of the smallest head at or above
// it, the second of the two neighbouring heads that enclose ks1 (rcbeam).
enum class RhoHead { AtOrBelow, AtOrAbove };

// Column 2..13 of "RhoTab.dat" for a ks1, from the twelve rising heads of its
// row 1 (heads[0] heads column 2): column 2 at or below the first head, 13 at
// or above the last, in between the column the rule picks.
int RhoTableColumn(std::span<const double> heads, double ks1, RhoHead rule = RhoHead::AtOrBelow);
int RhoTableColumn(const DesignTable& rho, double ks1, RhoHead rule = RhoHead::AtOrBelow);

} // namespace common
