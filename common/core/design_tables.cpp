#include "common/core/design_tables.h"

#include "common/core/text_records.h"
#include "platform/core/context.h"
#include "platform/core/file_read.h"
#include "platform/core/message_box.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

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

// kd falls row by row in every class column and stays above 0 (the
// look-ups divide by it).
bool kdFalling(const DesignTable& t)
{
    for (int c = 1; c <= 9; ++c) {
        for (int r = 2; r <= t.rows(); ++r)
            if (!(t.at(r, c) < t.at(r - 1, c)))
                return false;
        if (!(t.at(t.rows(), c) > 0))
            return false;
    }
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

using F = RecordField;

// Every value of the tables (kd, ks, x/d, z/d, the ratios and factors) is
// a number of at least 0, written as digits.
constexpr BoxRange kTableValue{0, std::numeric_limits<double>::max()};

template <std::size_t... I>
bool readRowOf(TextRecords& rec, DesignTable& t, int row, std::index_sequence<I...>)
{
    return rec.read({F::number(t.at(row, int(I) + 1), kTableValue).plain()...});
}

// One row of the table on a line of its own.
bool readRow(TextRecords& rec, DesignTable& t, int row, DesignTableKind kind)
{
    switch (kind) {
    case DesignTableKind::Kd: return readRowOf(rec, t, row, std::make_index_sequence<12>{});
    case DesignTableKind::Kd2: return readRowOf(rec, t, row, std::make_index_sequence<11>{});
    case DesignTableKind::Rho: return readRowOf(rec, t, row, std::make_index_sequence<14>{});
    }
    return false;
}

} // namespace

DesignTable readDesignTable(const QString& path, DesignTableKind kind, int capacity)
{
    QByteArray bytes;
    if (platform::readRegularFile(path, bytes) != platform::FileRead::Ok)
        return {};
    return readDesignTableBytes(bytes, kind, capacity);
}

DesignTable readDesignTableBytes(const QByteArray& bytes, DesignTableKind kind, int capacity)
{
    TextRecords rec(bytes);
    double count = 0;
    rec.read({F::number(count, {double(fewestRows(kind)), double(capacity)}).plain().refuseIf([&count] {
        return count == std::floor(count) ? QString() : QStringLiteral("Die Anzahl der Zeilen ist keine ganze Zahl.");
    })});
    if (rec.failed())
        return {};
    DesignTable t(designTableColumns(kind), int(count));
    for (int r = 1; r <= t.rows(); ++r)
        if (!readRow(rec, t, r, kind))
            return {};
    if (!rec.finish())
        return {};
    const bool sorted = kind == DesignTableKind::Rho ? rhoRising(t) : kdFalling(t);
    return sorted ? t : DesignTable();
}

QString designTableMessage(DesignTableKind kind)
{
    return QStringLiteral("Die Bemessungstabelle %1 fehlt oder ist fehlerhaft. Eine Stahlbetonbemessung ist nicht möglich.")
        .arg(QString::fromLatin1(designTableFile(kind)));
}

DesignTables LoadDesignTables(int capacity)
{
    DesignTables tables;
    const auto load = [capacity](DesignTableKind kind, DesignTable& into) {
        into = readDesignTable(platform::Context::instance().programFile(QString::fromLatin1(designTableFile(kind))),
                               kind, capacity);
        if (into.empty())
            platform::MsgBox(designTableMessage(kind), platform::vbExclamation, QStringLiteral("Achtung"));
    };
    load(DesignTableKind::Kd, tables.kd);
    load(DesignTableKind::Kd2, tables.kd2);
    load(DesignTableKind::Rho, tables.rho);
    return tables;
}

int RhoTableColumn(std::span<const double> heads, double ks1)
{
    if (heads.empty() || !(ks1 > heads.front()))
        return RhoFirstColumn;
    const int last = int(heads.size()) - 1;
    if (ks1 >= heads[std::size_t(last)])
        return RhoFirstColumn + last;
    for (int i = last - 1; i > 0; --i)
        if (heads[std::size_t(i)] <= ks1)
            return RhoFirstColumn + i;
    return RhoFirstColumn;
}

int RhoTableColumn(const DesignTable& rho, double ks1)
{
    if (rho.rows() < 1 || rho.columns() < RhoLastColumn)
        return RhoFirstColumn;
    double heads[RhoLastColumn - RhoFirstColumn + 1];
    for (int c = RhoFirstColumn; c <= RhoLastColumn; ++c)
        heads[c - RhoFirstColumn] = rho.at(1, c);
    return RhoTableColumn(heads, ks1);
}

} // namespace common
