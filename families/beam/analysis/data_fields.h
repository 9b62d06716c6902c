#pragma once

#include "common/core/array.h"
#include "common/core/project_data.h"
#include "common/core/text_form.h"
#include "common/core/value_cell.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace beams {

// The value at an index the array may not reach: the empty value then.
template <class T, std::size_t N, class... I>
T at(const common::Array<T, N>& a, I... idx)
{
    return a.inRange(idx...) ? a(idx...) : T{};
}

inline common::Field i16(std::int16_t v) { return common::Field::int16(v); }
inline common::Field dbl(double v) { return common::Field::dbl(v); }
inline common::Field txt(const QString& v) { return common::Field::text(v); }

// Whether a path ends in the program's three-letter extension.
inline bool hasExtension(const QString& path, QLatin1String ext)
{
    return path.size() >= 3 && path.right(3) == ext;
}

// Reads the fields of a beam data file in file order; a field that is not
// there or not of its kind leaves its target as it was.
class DataFields {
public:
    explicit DataFields(const QByteArray& bytes) : r_(bytes) {}

    enum class Count { Read, End, Bad };
    // A count min..max; a field that is no such number marks the file damaged.
    Count count(std::int16_t& out, int min, int max)
    {
        if (ended_ || r_.onlyBlankLinesLeft()) {
            ended_ = true;
            return Count::End;
        }
        int v = 0;
        if (!r_.readInt32(v, min, max))
            return Count::Bad;
        out = std::int16_t(v);
        return Count::Read;
    }
    Count count(std::int16_t& out, int max) { return count(out, 0, max); }
    void operator()(std::int16_t& v) { r_.readInt16(v); }
    void operator()(double& v) { r_.readDouble(v); }
    void operator()(float& v) { r_.readSingle(v); }
    void operator()(bool& v) { r_.readBool(v); }
    void operator()(QString& v) { r_.readText(v); }
    void any(common::Cell& v) { r_.readAny(v); }
    // A value of a list or box, lo..hi: any other marks the file damaged and
    // is never taken.
    void in(std::int16_t& v, int lo, int hi)
    {
        int i = 0;
        if (r_.readInt32(i, lo, hi))
            v = std::int16_t(i);
    }
    void in(double& v, double lo, double hi) { r_.readDouble(v, lo, hi); }
    void in(float& v, double lo, double hi) { r_.readSingle(v, lo, hi); }
    // A cell that holds a number lo..hi (an empty field reads as 0).
    void in(common::Cell& v, double lo, double hi) { r_.readAnyNumber(v, lo, hi); }
    // Refuses the value read last, whose list is known only after it.
    void refuse(const QString& reason) { r_.refuseLastField(reason); }
    // The line (from 1) of the field read last.
    int lastFieldLine() const { return r_.lastFieldLine(); }
    // After the last record: any line but blank ones that follows damages
    // the file.
    void finish()
    {
        if (!ended())
            r_.refuseLinesAfterTheLast();
    }
    // The line and the reason of the damage, for the message ("Zeile 24: ...").
    QString problem() const { return damaged() ? r_.failureText() : QString(); }
    // The file ends inside a line (a field without its line end, a text
    // without its closing quote): no writer ends a file so, it was cut.
    bool cutInsideALine() const { return ended() && r_.cutInsideALine(); }
    // Where and why the reading stopped, damaged or ended ("Zeile 24: ...");
    // empty when the end came at a count.
    QString stopText() const { return r_.failureText(); }
    // The file has ended (what follows keeps the new-file values).
    bool ended() const { return ended_ || r_.firstFailure() == common::TextReader::Failure::PastEnd; }
    // A field that is no value of its kind or outside its range: the file
    // is damaged.
    bool damaged() const
    {
        using F = common::TextReader::Failure;
        return r_.firstFailure() == F::BadField || r_.firstFailure() == F::OutOfRange;
    }
    void mark(const char* group) { groups_.mark(QString::fromUtf8(group), ended()); }
    QStringList unread() { return groups_.unread(ended()); }
    template <class T, std::size_t N, class... I>
    void operator()(common::Array<T, N>& a, I... idx)
    {
        T v = a.inRange(idx...) ? a(idx...) : T{};
        (*this)(v);
        if (a.inRange(idx...))
            a(idx...) = v;
    }
    // The counts of span and cantilever loads, 0..max each: false when one
    // is missing or no such count.
    bool loadCounts(std::int16_t& spanLoads, std::int16_t& cantileverLoads, int max)
    {
        return count(spanLoads, 0, max) == Count::Read && count(cantileverLoads, 0, max) == Count::Read;
    }
    // After the last record's last field: a comma behind it (a field split
    // off, the file's end not where the writer put it) damages the file.
    void lastFieldEndsItsLine()
    {
        if (!ended() && !r_.failed() && !r_.lastFieldEndedItsLine())
            r_.refuseLastField(QStringLiteral("Die Zeile hält mehr Werte als an dieser Stelle erwartet."));
    }
    // A load table of count rows of ten values, dimensioned to its rows.
    void loadTable(common::Array<double, 2>& table, int count)
    {
        if (count > 0)
            table.redim(common::Bounds{1, count}, common::Bounds{1, 10});
        for (int i = 1; i <= count; ++i)
            for (int k = 1; k <= 10; ++k)
                (*this)(table, i, k);
    }
    // Project name, position number and date of the position.
    void projectLines(common::ProjectData& pd)
    {
        any(pd.ProjectName);
        any(pd.PositionNumber);
        any(pd.ProjectDate);
    }

private:
    common::TextReader r_;
    bool ended_ = false;
    common::UnreadGroups groups_;
};

} // namespace beams
