#include "families/column/model/column_file.h"

#include "families/column/model/input_limits.h"
#include "families/column/model/load_code.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace columns {

using common::Field;

void writePosition(common::TextWriter& w, const QString& project, const QString& number, const QString& date,
                   const QString& text, const common::PositionRemarks& remarks)
{
    w.record({Field::text(project), Field::text(number), Field::text(date), Field::text(text)});
    for (int i = 1; i <= 3; ++i)
        w.record({Field::text(remarks.PreliminaryRemarkLines.inRange(i) ? remarks.PreliminaryRemarkLines(i)
                                                                        : QString())});
}

void writeLoadRows(common::TextWriter& w, const common::Array<float, 2>& nodeLoads, int nodes, int nodeValues,
                   const common::Array<float, 2>& barLoads, int bars, int barValues)
{
    w.record({Field::int16(std::int16_t(nodes)), Field::int16(std::int16_t(bars))});
    for (int r = 1; r <= nodes; ++r)
        for (int c = 1; c <= nodeValues; ++c)
            w.record({Field::single(nodeLoads(r, c))});
    for (int r = 1; r <= bars; ++r)
        for (int c = 1; c <= barValues; ++c)
            w.record({Field::single(barLoads(r, c))});
}

void writeRemarkLines(common::TextWriter& w, const common::PositionRemarks& remarks)
{
    // A count below 1 (as read from a file) is written back with no line.
    const int lines = std::max<int>(remarks.RemarkLineCount, 0);
    w.record({Field::int16(remarks.RemarkLineCount)});
    for (int i = 1; i <= lines; ++i)
        w.record({Field::text(remarks.RemarkLines.inRange(i) ? remarks.RemarkLines(i) : QString())});
}

void readPosition(common::TextRecords& rec, QString& project, QString& number, QString& date, QString& text,
                  common::PositionRemarks& remarks)
{
    using F = common::RecordField;
    rec.read({F::text(project), F::text(number), F::text(date), F::text(text)});
    for (int i = 1; i <= 3; ++i)
        rec.read({F::text(remarks.PreliminaryRemarkLines(i))});
}

template <std::size_t N>
void readLoadRows(common::TextRecords& rec, common::Array<float, 2>& rows, int count, const LoadRowColumns<N>& columns,
                  int& taken)
{
    using F = common::RecordField;
    for (int row = 1; row <= count && !rec.failed() && !rec.ended(); ++row) {
        for (std::size_t c = 0; c < 3; ++c) {
            float& code = rows(row, int(c) + 1);
            if (!columns.keepUnusable) {
                // Kept as the float it is (no conversion out of range), a
                // whole number of its list.
                rec.read({F::number(code, {1, double(columns.lists[c])}).refuseIf([&code] {
                    return code == std::floor(code) ? QString()
                                                    : QStringLiteral("die Spalte nimmt nur die Nummern ihrer Liste.");
                })});
                continue;
            }
            // Any single is kept as it is: a code outside its list or not
            // whole stands in the table as the table shows it, and the
            // checks name the row.
            rec.read({F::number(code, common::kAnySingle)});
        }
        for (std::size_t c = 0; c < N; ++c) {
            F field = F::number(rows(row, int(c) + 4), columns.values[c]);
            // A bar load's point load, moment or partial load starts on the
            // column, and a partial load has a length: outside, it would work
            // off the column or drop out of the calculation.
            if constexpr (N == 4) {
                const float& v = rows(row, int(c) + 4);
                const int kind = loadCode(rows(row, 1));
                if (c == 2 && !columns.keepUnusable)
                    field.refuseIf([&v, kind] {
                        return v < 0 && kind != 2 && kind != 3
                            ? QStringLiteral("die Last beginnt unterhalb des Stützenfußes.")
                            : QString();
                    });
                if (c == 3 && !columns.keepUnusable)
                    field.refuseIf([&v, kind] {
                        return v < 0 && kind == 4 ? QStringLiteral("die Teillast hat eine negative Länge.") : QString();
                    });
            }
            rec.read({field});
        }
        if (!rec.failed() && !rec.ended())
            taken = row;
    }
}

template void readLoadRows<3>(common::TextRecords&, common::Array<float, 2>&, int, const LoadRowColumns<3>&, int&);
template void readLoadRows<4>(common::TextRecords&, common::Array<float, 2>&, int, const LoadRowColumns<4>&, int&);

void readLoadRowRemarks(common::TextRecords& rec, common::Array<QString, 2>& remarks, int columns, int rows,
                        const QString& group)
{
    for (int c = 1; c <= columns; ++c)
        for (int row = 1; row <= rows; ++row)
            rec.read({common::RecordField::text(remarks(c, row))}, group);
}

void readRemarkLines(common::TextRecords& rec, common::PositionRemarks& remarks, const QString& group)
{
    int lines = 0;
    // The remarks dialog stores as many lines as the text has, up to what
    // the 16-bit count holds; a count below 1 announces no line. A fraction
    // is taken rounded half to even, as the whole-number count takes it.
    if (!rec.read({common::RecordField::count(lines, common::kAnyInt16).rounded()}, group))
        return;
    remarks.RemarkLines.redim(common::Bounds{1, lines >= 1 ? lines : kEmptyRemarkLines});
    if (lines < 1) {
        remarks.RemarkLineCount = std::int16_t(lines);
        return;
    }
    int taken = 0;
    for (int i = 1; i <= lines; ++i)
        if (rec.read({common::RecordField::text(remarks.RemarkLines(i))}, group))
            taken = i;
    remarks.RemarkLineCount = std::int16_t(taken);
}

namespace {

bool inList(float code, int size)
{
    return code >= 1 && code <= float(size) && code == std::floor(code);
}

} // namespace

QString unusableLoadRow(const common::Array<float, 2>& nodeLoads, int nodes, const common::Array<float, 2>& barLoads,
                        int bars)
{
    for (int r = 1; r <= nodes && nodeLoads.inRange(r, 6); ++r) {
        bool listed = true;
        for (int c = 0; c < 3; ++c)
            listed = listed && inList(nodeLoads(r, c + 1), kNodeLoadListSizes[std::size_t(c)]);
        if (!listed)
            return QStringLiteral("Lastzeile Knotenlast %1").arg(r);
    }
    for (int r = 1; r <= bars && barLoads.inRange(r, 7); ++r) {
        bool listed = true;
        for (int c = 0; c < 3; ++c)
            listed = listed && inList(barLoads(r, c + 1), kBarLoadListSizes[std::size_t(c)]);
        const float kind = barLoads(r, 1);
        // Point loads, moments and partial loads stand at their distance,
        // a partial load over its length; loads over the height use neither.
        const bool below = kind != 2 && kind != 3 && barLoads(r, 6) < 0;
        const bool reversed = kind == 4 && barLoads(r, 7) < 0;
        if (!listed || below || reversed)
            return QStringLiteral("Lastzeile Stablast %1").arg(r);
    }
    return QString();
}

QString loadTransferFileName(const QString& dataFile)
{
    return dataFile.left(dataFile.size() - 3) + QStringLiteral("abc");
}

} // namespace columns
