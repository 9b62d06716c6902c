#pragma once

// What the column programs' data files share: the records both files hold
// in the same form (position, preliminary remarks, load rows, row remarks,
// remark lines), read through the record layer.

#include "common/core/array.h"
#include "common/core/remarks.h"
#include "common/core/text_form.h"
#include "common/core/text_records.h"
#include "platform/core/file_read.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <utility>

namespace columns {

// The project record (name, number, date, text) and the three preliminary
// remark lines.
void writePosition(common::TextWriter& w, const QString& project, const QString& number, const QString& date,
                   const QString& text, const common::PositionRemarks& remarks);

// The same records read into their targets, each on a line of its own.
void readPosition(common::TextRecords& rec, QString& project, QString& number, QString& date, QString& text,
                  common::PositionRemarks& remarks);

// The columns of a load row, one record a value: kind, direction and action
// (a number of their lists, 1 to the list's size), then the values within
// their table columns. With keepUnusable a row the calculation cannot take
// (see unusableLoadRow) is read as it stands, for the checks to name it;
// only a code no single holds is refused.
template <std::size_t N>
struct LoadRowColumns {
    std::array<int, 3> lists;
    std::array<common::BoxRange, N> values;
    bool keepUnusable = false;
};
// count rows into rows (its rows 1 to count, columns 1 to 3 + N); taken is
// the number of rows read whole.
template <std::size_t N>
void readLoadRows(common::TextRecords& rec, common::Array<float, 2>& rows, int count, const LoadRowColumns<N>& columns,
                  int& taken);

// The first load row the calculation cannot take as it stands, named for
// the checks' notes ("Lastzeile Stablast 2"), or empty: a code outside its
// list or not whole (the row drops out of the load sets or lands in one of
// another action), a bar point load, moment or partial load starting below
// the foot, or a partial load of negative length.
QString unusableLoadRow(const common::Array<float, 2>& nodeLoads, int nodes, const common::Array<float, 2>& barLoads,
                        int bars);

// The remarks of the load rows, column after column, in the group named.
void readLoadRowRemarks(common::TextRecords& rec, common::Array<QString, 2>& remarks, int columns, int rows,
                        const QString& group);

// The count of the remark lines and the lines, in the group named; the
// remarks' count takes the lines read. Without lines the remarks have room
// for kEmptyRemarkLines.
inline constexpr int kEmptyRemarkLines = 200;
void readRemarkLines(common::TextRecords& rec, common::PositionRemarks& remarks, const QString& group);

// The two load counts, then each value of the node-load rows and of the
// bar-load rows, one record a value.
void writeLoadRows(common::TextWriter& w, const common::Array<float, 2>& nodeLoads, int nodes, int nodeValues,
                   const common::Array<float, 2>& barLoads, int bars, int barValues);

// The count of the remark lines and every line.
void writeRemarkLines(common::TextWriter& w, const common::PositionRemarks& remarks);

// The end of a read through the record layer: a refused file leaves out as
// it was, with the line and reason in problem; otherwise out takes the
// values read and defaulted names the records a shorter file did not hold
// (unread) and the zeros that were replaced, the reader's own first.
template <class Outcome, class M>
Outcome finishRead(common::TextRecords& rec, M& m, M& out, const QStringList& replaced, common::FilledValues* defaulted,
                   QString* problem = nullptr)
{
    // What follows the last record is left unread.
    if (!(rec.onlyBlankLinesLeft() ? rec.finish() : rec.finishLeavingLaterLinesUnread())) {
        if (problem)
            *problem = rec.problem();
        return Outcome::Refused;
    }
    out = std::move(m);
    if (defaulted) {
        *defaulted = rec.filledValues();
        defaulted->replaced = replaced + defaulted->replaced;
    }
    return Outcome::Read;
}

// Reads the file at path with readBytes; false when it cannot be opened (out
// untouched).
template <class Outcome, class M, class Read>
bool readFileAt(const QString& path, M& out, Outcome* outcome, Read&& readBytes)
{
    QByteArray bytes;
    if (platform::readRegularFile(path, bytes) != platform::FileRead::Ok)
        return false;
    const Outcome read = readBytes(bytes, out);
    if (outcome)
        *outcome = read;
    return true;
}

// "Pos1.cst" -> "Pos1.abc": the last three characters replaced.
QString loadTransferFileName(const QString& dataFile);

} // namespace columns
