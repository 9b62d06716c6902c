#pragma once

// What the column programs' data files share: the reader that takes a record
// only when all its fields were read, and the records both files hold in the
// same form (position, preliminary remarks, load rows, row remarks, remark
// lines).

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

// Reads record after record: a record is taken only when all its fields
// were read and it fills its line (the writer puts each record on a line of
// its own, so a record that takes part of a line or runs into the next one
// shows a file whose counts or fields do not fit); the end of the file stops
// the reading, any other failure marks the file as damaged, with the line
// and the reason in problem().
class RecordReader {
public:
    explicit RecordReader(const QByteArray& bytes) : r_(bytes) {}

    enum State { Reading, Ended, Damaged };
    State state() const { return state_; }
    bool reading() const { return state_ == Reading; }

    // Runs one record's reads; false (and the state set) when one failed.
    template <class F>
    bool record(F&& reads)
    {
        if (state_ != Reading)
            return false;
        const int line = r_.currentLine();
        const int before = r_.lineEndsRead();
        if (reads(r_)) {
            const int ends = r_.lineEndsRead() - before;
            // One line end, and the one behind the last field: a record
            // that runs into the next line and stops at a comma there has
            // one too.
            if ((ends == 1 && r_.lastFieldEndedItsLine()) || (ends == 0 && r_.atEnd()))
                return true;
            damageAt(line, ends == 0 ? QStringLiteral("Die Zeile hält mehr Werte als an dieser Stelle erwartet.")
                                     : QStringLiteral("Die Zeile hält weniger Werte als an dieser Stelle erwartet."));
            return false;
        }
        const bool cut = r_.firstFailure() != common::TextReader::Failure::OutOfRange
                         && (r_.atEnd() || r_.onlyBlankLinesLeft());
        state_ = cut ? Ended : Damaged;
        problem_ = r_.failureText();
        return false;
    }
    // A value outside its list or range, found after its record was read:
    // the file is refused, naming the line of that record.
    void damage(const QString& reason = QStringLiteral("Der Wert liegt außerhalb des zulässigen Bereichs."))
    {
        if (state_ == Damaged)
            return;
        damageAt(r_.lastFieldLine(), reason);
    }
    void check(bool inList, const QString& reason = QStringLiteral("Der Wert liegt außerhalb des zulässigen Bereichs."))
    {
        if (!inList)
            damage(reason);
    }
    // At the end of a read: lines after the last record damage the file.
    void finish()
    {
        if (state_ == Reading && !r_.atEnd() && !r_.onlyBlankLinesLeft())
            damageAt(r_.currentLine(), QStringLiteral("Nach dem letzten Datensatz folgen weitere Zeilen."));
    }
    // Why the read stopped ("Zeile 23: ..."); empty while all was read.
    const QString& problem() const { return problem_; }

    // One record of n doubles; false when one was not read.
    template <std::size_t N>
    bool doubles(std::array<double, N>& values)
    {
        return record([&](auto& r) {
            for (double& v : values)
                if (!r.readDouble(v))
                    return false;
            return true;
        });
    }

private:
    void damageAt(int line, const QString& reason)
    {
        state_ = Damaged;
        problem_ = QStringLiteral("Zeile %1: %2").arg(line).arg(reason);
    }
    common::TextReader r_;
    State state_ = Reading;
    QString problem_;
};

// The project record (name, number, date, text) and the three preliminary
// remark lines.
void writePosition(common::TextWriter& w, const QString& project, const QString& number, const QString& date,
                   const QString& text, const common::PositionRemarks& remarks);
void readPosition(RecordReader& rr, QString& project, QString& number, QString& date, QString& text,
                  common::PositionRemarks& remarks);

// The same records read through the record layer: each record on a line
// of its own, read into its targets.
void readPosition(common::TextRecords& rec, QString& project, QString& number, QString& date, QString& text,
                  common::PositionRemarks& remarks);

// The columns of a load row, one record a value: kind, direction and action
// (a number of their lists, 1 to the list's size), then the values within
// their table columns.
template <std::size_t N>
struct LoadRowColumns {
    std::array<int, 3> lists;
    std::array<common::BoxRange, N> values;
};
// count rows into rows (its rows 1 to count, columns 1 to 3 + N); taken is
// the number of rows read whole.
template <std::size_t N>
void readLoadRows(common::TextRecords& rec, common::Array<float, 2>& rows, int count, const LoadRowColumns<N>& columns,
                  int& taken);

// The remarks of the load rows, column after column, in the group named.
void readLoadRowRemarks(common::TextRecords& rec, common::Array<QString, 2>& remarks, int columns, int rows,
                        const QString& group);

// The count of the remark lines (0 to maxLines) and the lines, in the group
// named; the remarks' count takes the lines read.
void readRemarkLines(common::TextRecords& rec, common::PositionRemarks& remarks, int maxLines, const QString& group);

// The two load counts, then each value of the node-load rows and of the
// bar-load rows, one record a value.
void writeLoadRows(common::TextWriter& w, const common::Array<float, 2>& nodeLoads, int nodes, int nodeValues,
                   const common::Array<float, 2>& barLoads, int bars, int barValues);

// The remarks of the load rows, column after column; false when one was not
// read.
bool readLoadRowRemarks(RecordReader& rr, common::Array<QString, 2>& remarks, int columns, int rows);

// The count of the remark lines and the lines (at most maxLines).
void writeRemarkLines(common::TextWriter& w, const common::PositionRemarks& remarks, int maxLines);
// A count outside 0 to maxLines damages the file; false when not all lines
// were read.
bool readRemarkLines(RecordReader& rr, common::PositionRemarks& remarks, int maxLines);

// The end of a read: a damaged file, or one whose first record or whose
// records that every file holds were not read, is refused and out keeps what
// it held; otherwise out takes the values read and defaulted names the
// records that took their new-position values.
// Lines after the last record damage the file. problem (when given) takes
// the line and reason of a refusal.
template <class Outcome, class M>
Outcome finishRead(RecordReader& rr, bool firstRead, bool essentialsRead, M& m, M& out,
                   const QStringList& unread, QStringList* defaulted, QString* problem = nullptr)
{
    rr.finish();
    if (rr.state() == RecordReader::Damaged || !firstRead || !essentialsRead) {
        if (problem)
            *problem = rr.problem();
        return Outcome::Refused;
    }
    out = std::move(m);
    if (defaulted)
        *defaulted = unread;
    return Outcome::Read;
}

// The end of a read through the record layer: a refused file leaves out as
// it was, with the line and reason in problem; otherwise out takes the
// values read and defaulted names the reader's own notices (unread), then
// the records a shorter file did not hold.
template <class Outcome, class M>
Outcome finishRead(common::TextRecords& rec, M& m, M& out, const QStringList& unread, QStringList* defaulted,
                   QString* problem = nullptr)
{
    if (!rec.finish()) {
        if (problem)
            *problem = rec.problem();
        return Outcome::Refused;
    }
    out = std::move(m);
    if (defaulted)
        *defaulted = unread + rec.filled();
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
