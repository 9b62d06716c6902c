/*
 * Keeps beam load rows consistent with their load kind and span, and moves, copies or sorts them
 * when spans change. The kind and extent rules edit a single row, while the span operations work
 * on the whole vector. A further group decides how fractional cell values relate to the list entry
 * shown for them. On removing a span, chosenRowAfterSpanRemoved needs the rows as they were before
 * removeSpanLoads, with the same spanOf function.
 */
#include "families/beam/analysis/load_rows.h"

#include "platform/core/number_format.h"

#include <algorithm>
#include <cmath>

namespace beams {

namespace {

const char* const kLoadKinds[5] = {"1 = Einzellast", "2 = Gleichlast", "3 = Einzelmoment", "4 = Trapezlast",
                                   "5 = Teiltrapezlast"};

} // namespace

void clampSpan(LoadRow& row, int spanCount)
{
    if (row.span() > spanCount)
        row.span() = spanCount;
}

// Clears the columns a kind does not use. Kind 5 uses them all, and a fractional kind matches no
// branch, so both stay unchanged.
void applyKindRule(LoadRow& row)
{
    const double kind = row.kind();
    if (kind == 1 || kind == 3) {
        row.v[5] = row.v[6] = 0;
        row.length() = 0;
    } else if (kind == 2) {
        row.v[5] = row.v[6] = 0;
        row.x() = row.length() = 0;
    } else if (kind == 4) {
        row.x() = row.length() = 0;
    }
}

void applyExtentRules(LoadRow& row, double L)
{
    const bool partial = row.kind() == 5;
    // A partial load without a length is taken to cover the whole span.
    if (partial && row.length() == 0) {
        row.x() = 0;
        row.length() = L;
    }
    if (row.x() > L)
        row.x() = 0;
    if (partial && row.x() + row.length() > L) {
        // With L = 6, a load at 4 of length 3 is cut to 2, while one starting exactly at 6 has no
        // room left and becomes a load over the whole span.
        if (row.x() < L) {
            row.length() = L - row.x();
        } else {
            row.x() = 0;
            row.length() = L;
        }
    }
    applySignRules(row);
}

void applySignRules(LoadRow& row)
{
    if (row.kind() != 5)
        return;
    auto sameSign = [](double left, double& right) {
        // The right value takes over the left one entirely, not just its sign: 5 and -3 become 5
        // and 5. A zero at either end is compatible with both signs.
        if (left != 0 && right != 0 && (left > 0) != (right > 0))
            right = left;
    };
    sameSign(row.v[3], row.v[5]);
    sameSign(row.v[4], row.v[6]);
}

// Returns how many values were cut, 0 to 2. Position and length are limited separately; their sum
// is not checked.
int fitToSpan(LoadRow& row, double L)
{
    int n = 0;
    if (row.x() > L) {
        row.x() = L;
        ++n;
    }
    if (row.length() > L) {
        row.length() = L;
        ++n;
    }
    return n;
}

void copySpanLoadRows(std::vector<LoadRow>& rows, int from, int to, const std::function<double(int)>& spanLength)
{
    // Collected first, since appending to rows while iterating over it would invalidate the
    // iterators.
    std::vector<LoadRow> copies;
    for (const LoadRow& r : rows)
        if (r.v[1] == from) {
            copies.push_back(r);
            copies.back().v[1] = to;
        }
    for (const LoadRow& c : copies) {
        // Copies beyond the table's capacity are dropped.
        if (rows.size() >= std::size_t(MaxLoadRows))
            break;
        rows.push_back(c);
    }
    // Runs over all rows, not just the copies. An overlong partial load is spread over the whole
    // span here rather than shortened as in applyExtentRules.
    for (LoadRow& r : rows) {
        const double L = spanLength(int(r.v[1]));
        double& x = r.x();
        double& c = r.length();
        if (x > L)
            x = L;
        if (c > L)
            c = L;
        if (r.v[2] == 5 && x + c > L) {
            x = 0;
            c = L;
        }
    }
}

void sortLoadsBySpan(std::vector<LoadRow>& rows)
{
    // The stable sort keeps the order of rows within a span.
    std::stable_sort(rows.begin(), rows.end(), [](const LoadRow& a, const LoadRow& b) { return a.v[1] < b.v[1]; });
}

int listEntryShown(double v)
{
    // Zero stands for no entry, as entries count from 1. For finite values, 3.5 shows entry 3,
    // because 2.5 rounds to 2 before the 1 is added back.
    if (!std::isfinite(v))
        return 0;
    // Held to 16 bits, as the cell's whole number is.
    return int(std::clamp(platform::roundHalfEven(v - 1) + 1, -32768.0, 32767.0));
}

ListCellReading fiveLoadKinds()
{
    return {5, nearestSpan, {1, 2, 3, 4, 5}};
}

ListCellReading cantileverSides(int entries)
{
    // Without a caseEntry function, only the exact test on sides 1 and 2 can make listCellValue
    // replace a value.
    return {entries, {}, {1, 2}};
}

double listCellValue(double v, const ListCellReading& reading)
{
    const int shown = listEntryShown(v);
    // A number that shows no entry has no entry to take.
    if (shown < 1 || shown > reading.entries)
        return v;
    const bool whole = v == std::floor(v);
    const bool computedOther = reading.caseEntry && reading.caseEntry(v) != shown;
    const bool escapesRule =
        !whole && std::find(reading.testedExactly.begin(), reading.testedExactly.end(), shown) !=
                      reading.testedExactly.end();
    // For load kinds, 2.5 becomes 3 because the calculation would round it to 2, and 2.2 becomes 2
    // because exact comparisons would miss it. Whole numbers stay.
    return computedOther || escapesRule ? double(shown) : v;
}

int nearestSpan(double v)
{
    return std::isfinite(v) ? int(std::nearbyint(v)) : 0;
}

int removeSpanLoads(std::vector<LoadRow>& rows, int removedSpan, int (*spanOf)(double))
{
    const auto before = rows.size();
    std::erase_if(rows, [&](const LoadRow& r) { return spanOf(r.v[1]) == removedSpan; });
    // A later row takes the whole number of the span it moves to: a fraction
    // less one could round to another span (3,5 is span 4, 2,5 span 2).
    for (LoadRow& r : rows)
        if (const int s = spanOf(r.v[1]); s > removedSpan)
            r.v[1] = s - 1;
    return int(before - rows.size());
}

int chosenRowAfterSpanRemoved(const std::vector<LoadRow>& rows, int chosen, int removedSpan, int (*spanOf)(double))
{
    if (chosen < 1 || chosen > int(rows.size()) || spanOf(rows[std::size_t(chosen - 1)].v[1]) == removedSpan)
        return 0;
    // Each removed row above the chosen one moves it up by one. For spans 1, 2, 2, 3 with row 4
    // chosen, removing span 2 gives row 2.
    const auto gone = std::count_if(rows.begin(), rows.begin() + (chosen - 1),
                                    [&](const LoadRow& r) { return spanOf(r.v[1]) == removedSpan; });
    return chosen - int(gone);
}

// Makes room for a new span: inserting span 2 turns spans 1, 2, 3 into 1, 3, 4. The raw value is
// compared, so fractions are kept.
void insertSpanLoads(std::vector<LoadRow>& rows, int insertedSpan)
{
    for (LoadRow& r : rows)
        if (r.v[1] >= insertedSpan)
            r.v[1] += 1;
}

QString loadKindName(int kind)
{
    return kind >= 1 && kind <= 5 ? QString::fromLatin1(kLoadKinds[kind - 1]) : QString();
}

QStringList loadKindNames()
{
    QStringList names;
    for (int k = 1; k <= 5; ++k)
        names << loadKindName(k);
    return names;
}

} // namespace beams
