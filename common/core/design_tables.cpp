#include "common/core/design_tables.h"

#include "common/core/text_form.h"
#include "platform/core/context.h"
#include "platform/core/message_box.h"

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

bool kdFalling(const DesignTable& t)
{
    for (int c = 1; c <= 9; ++c)
        for (int r = 2; r <= t.rows(); ++r)
            if (!(t.at(r, c) < t.at(r - 1, c)))
                return false;
    return true;
}

bool rhoRising(const DesignTable& t)
{
    for (int c = RhoFirstColumn + 1; c <= RhoLastColumn; ++c)
        if (!(t.at(1, c) > t.at(1, c - 1)))
            return false;
    for (int r = 3; r <= t.rows(); ++r)
        if (!(t.at(r, 1) > t.at(r - 1, 1)))
            return false;
    return true;
}

} // namespace

DesignTable readDesignTable(const QString& path, DesignTableKind kind, int capacity)
{
    TextReader reader;
    if (!reader.open(path))
        return {};
    double count = 0;
    if (!reader.readDouble(count) || count != std::floor(count) || count < 0)
        return {};
    // A count of 0 is an empty table; nothing more is read. A table too
    // short for the look-ups, which address its first rows by number, is
    // refused.
    if (count == 0 || count < fewestRows(kind))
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
    const bool sorted = kind == DesignTableKind::Rho ? rhoRising(t) : kdFalling(t);
    return sorted ? t : DesignTable();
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
        into = readDesignTable(platform::Context::instance().programFile(QString::fromLatin1(designTableFile(kind))),
                               kind);
        if (into.empty())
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
