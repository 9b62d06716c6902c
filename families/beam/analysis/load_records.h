#pragma once

#include "families/beam/analysis/data_fields.h"
#include "families/beam/analysis/load_rows.h"

#include "common/core/text_form.h"
#include "common/core/text_records.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>

namespace beams {

// A load row's span or side, kind and action where any number would do: the
// programs take them as an int, so they stay within what an int holds.
inline constexpr common::BoxRange kAnyCode{-2147483648.0, 2147483647.0};

// Records 4 to 7 of a beam data file: the cantilever lengths, then the
// counts of the span loads and of the cantilever loads.
template <class Model>
void writeCantileverRecords(common::TextWriter& w, const Model& m)
{
    w.record({dbl(m.LeftCantileverLength)});
    w.record({dbl(m.RightCantileverLength)});
    w.record({i16(m.LoadCount)});
    w.record({i16(m.CantileverLoadCount)});
}

// Records 10 to 12: every span load and every cantilever load, ten values a
// row and one a record, then the project line.
template <class Model>
void writeLoadRecords(common::TextWriter& w, const Model& m)
{
    // The span or side, the load kind and the action are whole numbers.
    const auto cell = [](double v, int c) {
        return c == 1 || c == 2 || c == 9 ? common::Field::wholeNumber(v) : dbl(v);
    };
    for (int i = 1; i <= m.LoadCount; ++i)
        for (int c = 1; c <= 10; ++c)
            w.record({cell(at(m.LoadTable, i, c), c)});
    for (int i = 1; i <= m.CantileverLoadCount; ++i)
        for (int c = 1; c <= 10; ++c)
            w.record({cell(at(m.CantileverLoadTable, i, c), c)});
    const common::ProjectData& pd = m.suite.project;
    w.record({common::Field::any(pd.ProjectName), common::Field::any(pd.PositionNumber),
              common::Field::any(pd.ProjectDate)});
}

// The remarks of the load rows: three columns of MaxLoadRows, one a record.
inline void writeLoadRemarks(common::TextWriter& w, const common::Array<QString, 2>& remarks)
{
    for (int k = 1; k <= 3; ++k)
        for (int j = 1; j <= MaxLoadRows; ++j)
            w.record({txt(at(remarks, k, j))});
}

// The readers of these records, through the record layer: group names the
// records older versions did not write.

// Record 12: project name, position number and date.
inline void readProjectRecord(common::TextRecords& rec, common::ProjectData& pd)
{
    using F = common::RecordField;
    rec.read({F::value(pd.ProjectName), F::value(pd.PositionNumber), F::value(pd.ProjectDate)});
}

// A text of a line of its own into a cell the array may not reach.
template <std::size_t N, class... I>
void readTextRecord(common::TextRecords& rec, common::Array<QString, N>& a, const QString& group, I... idx)
{
    QString t = at(a, idx...);
    if (rec.read({common::RecordField::text(t)}, group) && a.inRange(idx...))
        a(idx...) = t;
}

// A number of a line of its own into a cell the array may not reach.
template <class T, std::size_t N, class... I>
void readNumberRecord(common::TextRecords& rec, common::Array<T, N>& a, common::BoxRange range, const QString& group,
                      I... idx)
{
    T v = at(a, idx...);
    common::RecordField f = common::RecordField::number(v, range);
    // A whole-number array takes a fraction rounded half to even.
    if constexpr (std::is_integral_v<T>)
        f.rounded();
    if (rec.read({f}, group) && a.inRange(idx...))
        a(idx...) = v;
}

inline void readLoadRemarks(common::TextRecords& rec, common::Array<QString, 2>& remarks, const QString& group)
{
    for (int k = 1; k <= 3; ++k)
        for (int j = 1; j <= MaxLoadRows; ++j)
            readTextRecord(rec, remarks, group, k, j);
}

// The number of spans or load rows, held as the value it is: the rows that
// follow are read up to it and the table takes it rounded half to even.
// Where the rounding goes up, the table's last row stays empty. For spans
// (a span of no length) the file is refused; with emptyRowTaken (load rows)
// the last row is kept as a row of zeros, which carries no load. stood must
// live until the field is read.
inline common::RecordField rowCount(const common::TextRecords& rec, std::int16_t& n, double& stood,
                                    common::BoxRange limits, int linesPerRow, bool emptyRowTaken = false)
{
    common::TextRecords ahead = rec;
    stood = 0;
    ahead.read({common::RecordField::number(stood, common::kAnyNumber)});
    common::RecordField f = common::RecordField::count(n, limits, linesPerRow).rounded();
    if (!emptyRowTaken)
        f.refuseIf([&n, &stood] {
            return n > stood && stood > 0
                ? QStringLiteral("Mit dieser Anzahl bliebe die letzte Zeile der Tabelle leer.")
                : QString();
        });
    return f;
}

// The rows a file holds for a count n read by rowCount from stood: n, or
// one fewer where the rounding went up; none for a count below 1.
inline int rowsStanding(int n, double stood)
{
    return std::max(n > stood ? n - 1 : n, 0);
}

// The load row that follows in the file, read ahead: its ten values and
// whether its G (columns 3 and 5) and its Q (columns 4 and 6) hold a value;
// the factor (column 10) multiplies both when the load cases are built. read
// is false where one of the values is no number.
struct NextLoadRow {
    double v[11] = {};
    bool read = false;
    bool g = false, q = false;
    bool permanentLoad() const { return g && v[10] != 0; }
    bool variableLoad() const { return q && v[10] != 0; }
    // Whether the row carries a load; one that could not be read counts as
    // carrying one.
    bool carries() const { return !read || permanentLoad() || variableLoad(); }
};

inline NextLoadRow peekNextLoadRow(const common::TextRecords& rec)
{
    common::TextRecords ahead = rec;
    NextLoadRow r;
    for (int k = 1; k <= 10; ++k)
        if (!ahead.read({common::RecordField::number(r.v[k], common::kAnyNumber)}))
            return r;
    r.read = true;
    r.g = r.v[3] != 0 || r.v[5] != 0;
    r.q = r.v[4] != 0 || r.v[6] != 0;
    return r;
}

// A load row that follows in the file and carries nothing, whatever its
// span and action: its four load values (columns 3 to 6) are all 0, or its
// factor (column 10), which multiplies them, is 0. False where one of its
// values is no number.
inline bool nextLoadRowCarriesNothing(const common::TextRecords& rec)
{
    return !peekNextLoadRow(rec).carries();
}

// A load kind that the kind list shows as another entry than the load cases
// compute: the list shows the entry at the kind less one rounded half to
// even, the load cases round the kind itself half to even, and the two part
// only at a half (2.5 shows "3 = ..." and is computed as kind 2).
inline bool kindShownAsAnotherEntry(double kind)
{
    return std::abs(kind - std::trunc(kind)) == 0.5;
}

// A cantilever side that, with both cantilevers, the side list shows as
// "links" while the load cases put the row on the right one: the list shows
// the entry at the side less one rounded half to even, its first entry for
// every side from 0.5 to 1.5, and the cases take only side 1 as it stands as
// the left cantilever.
inline bool sideShownLeftOfRightRow(double side)
{
    return side != 1 && listEntryShown(side) == 1;
}

// The position remarks: their count (a fraction rounded half to even, as a
// whole-number field takes it), then the lines, sized anew to the count
// (to emptyLines, none read, when it is below 1). The remarks dialog stores
// as many lines as the text has, up to what the 16-bit count holds.
inline void readRemarkLines(common::TextRecords& rec, std::int16_t& count, common::Array<QString, 1>& lines,
                            int emptyLines, const QString& group)
{
    std::int16_t a = 0;
    if (!rec.read({common::RecordField::count(a, common::kAnyInt16).rounded()}, group))
        return;
    count = a;
    lines.redim(common::Bounds{1, a >= 1 ? int(a) : emptyLines});
    for (int i = 1; i <= a; ++i)
        readTextRecord(rec, lines, group, i);
}

} // namespace beams
