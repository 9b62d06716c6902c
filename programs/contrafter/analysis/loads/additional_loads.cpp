#include "programs/contrafter/analysis/loads/additional_loads.h"

#include "programs/contrafter/analysis/additional_loads.h"

#include <algorithm>
#include <cmath>

namespace contrafter {

FieldSystem fieldSystemOf(const Position& p)
{
    FieldSystem s;
    s.spanCount = std::clamp<int>(p.SpanCount, 0, kMaxSpans);
    s.cantileverLeft = p.CantileverLeft;
    s.cantileverRight = p.CantileverRight;
    s.roofPitch = p.RoofPitch;
    for (int k = 1; k <= s.spanCount; ++k)
        s.spans.push_back(p.SpanLength.inRange(k) ? double(p.SpanLength(k)) : 0.0);
    return s;
}

QStringList fieldListEntries(const FieldSystem& s)
{
    QStringList entries;
    for (int k = 1; k <= s.spanCount; ++k)
        entries << QString::number(k);
    if (s.cantileverLeft > 0)
        entries << QStringLiteral("Kragarm links");
    if (s.cantileverRight > 0)
        entries << QStringLiteral("Kragarm rechts");
    return entries;
}

int fieldListPosition(int fieldCode, const FieldSystem& s)
{
    const int n = s.spanCount;
    if (fieldCode >= 1 && fieldCode <= n)
        return fieldCode;
    const bool left = s.cantileverLeft > 0;
    const bool right = s.cantileverRight > 0;
    if (fieldCode == kLeftCantileverCode && left)
        return n + 1;
    if (fieldCode == kRightCantileverCode && right)
        return left ? n + 2 : n + 1;
    return 0;
}

int fieldCodeOf(int listPosition, const FieldSystem& s)
{
    const int n = s.spanCount;
    const bool left = s.cantileverLeft > 0;
    const bool right = s.cantileverRight > 0;
    if (listPosition >= 1 && listPosition <= n)
        return listPosition;
    if (listPosition == n + 1 && left)
        return kLeftCantileverCode;
    if (listPosition == n + 1 && right)
        return kRightCantileverCode;
    if (listPosition == n + 2 && left && right)
        return kRightCantileverCode;
    return 0;
}

double fieldLength(int listPosition, const FieldSystem& s)
{
    switch (fieldCodeOf(listPosition, s)) {
    case 0: return 0;
    case kLeftCantileverCode: return s.cantileverLeft;
    case kRightCantileverCode: return s.cantileverRight;
    default: return s.spans[std::size_t(listPosition - 1)];
    }
}

namespace {

// A code with its fraction dropped; 0 for a code too large to be a field.
int truncated(double v)
{
    return std::abs(v) < 1e6 ? int(v) : 0;
}

bool isSpanPosition(double v, const FieldSystem& s)
{
    return v >= 1 && v <= s.spanCount;
}

// A code just below 1 is computed on span 1 (it rounds to 1). It matches no
// entry of the list, but an empty cell would be stored as 0, which loads no
// span, and the dialog closes only by storing: such a code is kept as it
// stands, and the cell paints it as "1".
bool isComputedOnSpanOne(double v, const FieldSystem& s)
{
    return s.spanCount >= 1 && v >= 0.5 && v < 1;
}

// A span position, or a code computed on span 1, is kept as it stands.
bool keptAsItStands(double v, const FieldSystem& s)
{
    return isSpanPosition(v, s) || isComputedOnSpanOne(v, s);
}

} // namespace

double fieldCellOf(double fieldCode, const FieldSystem& s)
{
    if (keptAsItStands(fieldCode, s))
        return fieldCode;
    if (fieldCode == kLeftCantileverCode || fieldCode == kRightCantileverCode)
        return fieldListPosition(int(fieldCode), s);
    // Any other code matches no entry and leaves the cell empty.
    return 0;
}

double fieldCodeAt(double position, const FieldSystem& s)
{
    if (keptAsItStands(position, s))
        return position;
    return std::abs(position) < 1e6 ? fieldCodeOf(truncated(position), s) : 0;
}

void normalizeLoadRow(LoadRow& row, const FieldSystem& s, bool perpendicularEqual)
{
    double& qLeft = row[2];
    double& qRight = row[3];
    double& distance = row[4];
    double& direction = row[5];
    const int kind = int(row[1]);
    switch (kind) {
    case 1:
        distance = 0;
        qRight = qLeft;
        break;
    case 2:
    case 4: qRight = 0; break;
    case 3: distance = 0; break;
    default: break;
    }
    auto levelRoof = [&] {
        if (s.roofPitch == 0 && (direction == 3 || direction == 4))
            direction = 1;
    };
    auto cutToField = [&] {
        // A fraction of a span is cut to the span its load is computed on.
        const double cell = row[0];
        const int position = isSpanPosition(cell, s) ? nearestField(cell) : truncated(cell);
        if (fieldCodeOf(position, s) != 0)
            distance = std::min(distance, fieldLength(position, s));
    };
    switch (kind) {
    case 1: levelRoof(); break;
    case 2:
        cutToField();
        if (direction == 2)
            direction = 1;
        else if (direction == 4)
            direction = 3;
        levelRoof();
        break;
    case 3:
        levelRoof();
        if (perpendicularEqual && direction == 5)
            qRight = qLeft;
        break;
    case 4: cutToField(); break;
    default: break;
    }
}

int firstRowWithoutField(const std::vector<LoadRow>& rows, const FieldSystem& s,
                         const std::vector<LoadRow>& asLoaded)
{
    if (!(s.cantileverLeft > 0))
        return 0;
    // A row without a kind or a group acts nowhere, whatever its field.
    auto acts = [](const LoadRow& row) { return row[1] != 0 && row[7] != 0; };
    // The left cantilever is member 1: code 99, and a code that rounds to 0.
    auto onLeftCantilever = [&](const LoadRow& stored) {
        const double code = stored[0];
        return acts(stored) && (code == kLeftCantileverCode || (std::abs(code) < 1e6 && std::lround(code) == 0));
    };
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (fieldCodeAt(rows[r][0], s) != 0 || !acts(rows[r]))
            continue;
        if (r < asLoaded.size() && onLeftCantilever(asLoaded[r]))
            continue;
        return int(r) + 1;
    }
    return 0;
}

} // namespace contrafter
