#include "common/core/design_tables.h"

#include "common/core/text_form.h"
#include "platform/core/context.h"
#include "platform/core/message_box.h"
#include "platform/core/number_format.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace common {

DesignTable::DesignTable(int columns, int rows)
    : columns_(columns), rows_(rows), values_(std::size_t(columns) * std::size_t(rows), 0.0)
{
}

int DesignTable::index(int row, int column) const
{
    if (row < 1 || row > rows_ || column < 1 || column > columns_)
        throw std::out_of_range("design table cell " + std::to_string(row) + "," + std::to_string(column));
    return (row - 1) * columns_ + (column - 1);
}

double DesignTable::at(int row, int column) const { return values_[std::size_t(index(row, column))]; }
double& DesignTable::at(int row, int column) { return values_[std::size_t(index(row, column))]; }

const char* designTableFile(DesignTableKind kind)
{
    switch (kind) {
    case DesignTableKind::Kd: return KdTableFile;
    case DesignTableKind::Kd2: return KdTable2File;
    case DesignTableKind::Rho: return RhoTableFile;
    }
    return "";
}

int designTableColumns(DesignTableKind kind)
{
    switch (kind) {
    case DesignTableKind::Kd: return 12;
    case DesignTableKind::Kd2: return 11;
    case DesignTableKind::Rho: return 14;
    }
    return 0;
}

namespace {

int fewestRows(DesignTableKind kind)
{
    switch (kind) {
    case DesignTableKind::Kd: return KdTableLimitRow;
    case DesignTableKind::Kd2: return 1;
    case DesignTableKind::Rho: return 2; // the heads and one ratio
    }
    return 1;
}

// As readDesignTable; damaged tells a file that was there and was refused
// from one that is missing, cannot be opened or holds a count of 0.
DesignTable readTable(const QString& path, DesignTableKind kind, int capacity, bool& damaged)
{
    damaged = false;
    TextReader reader;
    if (!reader.open(path))
        return {};
    // The tables are kept by hand: a blank behind a value, or a last line
    // without its line end, is no damage.
    reader.readAsATableKeptByHand();
    damaged = true;
    double count = 0;
    if (!reader.readDouble(count) || !std::isfinite(count))
        return {};
    if (kind == DesignTableKind::Rho) {
        // A whole-number count: a fraction is taken rounded half to even.
        count = platform::roundHalfEven(count);
        if (count > 32767)
            return {};
    } else if (count != std::floor(count)) {
        // The count is kept as read: the table is sized by it rounded and its
        // rows are read up to it, so 3.4 and 2.5 read 3 and 2 rows. One that
        // rounds above its whole part (3.5, 3.6) would leave the last row,
        // which the look-ups take by the count, empty: it is refused.
        if (platform::roundHalfEven(count) != std::floor(count))
            return {};
        count = std::floor(count);
    }
    if (count < 0)
        return {};
    // A count of 0 is an empty table; nothing more is read.
    if (count == 0) {
        damaged = false;
        return {};
    }
    // A table too short for the look-ups, which address its first rows by
    // number, is refused.
    if (count < fewestRows(kind))
        return {};
    const int columns = designTableColumns(kind);
    const double rows = capacity > 0 ? std::min(count, double(capacity)) : count;
    // Every item takes at least its delimiter: a count the file cannot hold
    // is refused before room is made for its rows.
    if (rows * columns > double(reader.charsLeft()))
        return {};
    DesignTable t(columns, int(rows));
    // Only the order of the items counts; items after the last row are not read.
    for (int r = 1; r <= t.rows(); ++r)
        for (int c = 1; c <= columns; ++c) {
            double v = 0;
            if (!reader.readDouble(v) || !std::isfinite(v))
                return {};
            t.at(r, c) = v;
        }
    damaged = false;
    return t;
}

} // namespace

DesignTable readDesignTable(const QString& path, DesignTableKind kind, int capacity)
{
    bool damaged = false;
    return readTable(path, kind, capacity, damaged);
}

QString designTableMessage(DesignTableKind kind)
{
    return QStringLiteral("Die Bemessungstabelle %1 fehlt oder ist fehlerhaft. Eine Stahlbetonbemessung ist nicht möglich.")
        .arg(QString::fromLatin1(designTableFile(kind)));
}

DesignTables LoadDesignTables()
{
    DesignTables tables;
    const auto load = [](DesignTableKind kind, DesignTable& into) {
        bool damaged = false;
        into = readTable(platform::Context::instance().programFile(QString::fromLatin1(designTableFile(kind))), kind,
                         0, damaged);
        // A missing table says nothing here: the design that needs it
        // reports it cannot run.
        if (damaged)
            platform::MsgBox(designTableMessage(kind), platform::vbExclamation, QStringLiteral("Achtung"));
    };
    load(DesignTableKind::Kd, tables.kd);
    load(DesignTableKind::Kd2, tables.kd2);
    load(DesignTableKind::Rho, tables.rho);
    return tables;
}

int RhoTableColumn(std::span<const double> heads, double ks1, RhoHead rule)
{
    if (heads.empty() || !(ks1 > heads.front()))
        return RhoFirstColumn;
    const int last = int(heads.size()) - 1;
    if (ks1 >= heads[std::size_t(last)])
        return RhoFirstColumn + last;
    if (rule == RhoHead::AtOrAbove) {
        for (int i = 1; i < last; ++i)
            if (heads[std::size_t(i)] >= ks1)
                return RhoFirstColumn + i;
        return RhoFirstColumn + last;
    }
    for (int i = last - 1; i > 0; --i)
        if (heads[std::size_t(i)] <= ks1)
            return RhoFirstColumn + i;
    return RhoFirstColumn;
}

int RhoTableColumn(const DesignTable& rho, double ks1, RhoHead rule)
{
    if (rho.rows() < 1 || rho.columns() < RhoLastColumn)
        return RhoFirstColumn;
    double heads[RhoLastColumn - RhoFirstColumn + 1];
    for (int c = RhoFirstColumn; c <= RhoLastColumn; ++c)
        heads[c - RhoFirstColumn] = rho.at(1, c);
    return RhoTableColumn(heads, ks1, rule);
}

} // namespace common
