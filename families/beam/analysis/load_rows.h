#pragma once

#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace beams {

// Rows a beam program's load table holds at most.
inline constexpr int MaxLoadRows = 100;
// The limits of the load tables' cells: loads and factors either way, and
// positions and loaded lengths on a member [m].
inline constexpr double LoadValueLimit = 5000;
inline constexpr double LoadPositionLimit = 300;

// One row of the load table as the rules see it: cells 1..10 as in
// LoadTable (index 0 unused) and the row's remark.
struct LoadRow {
    std::array<double, 11> v{};
    QString remark;

    double& span() { return v[1]; }
    double& kind() { return v[2]; }
    double& x() { return v[7]; }
    double& length() { return v[8]; }
};

// A row's span number as an index: a number read from a file may lie far
// outside any int, and then names no span.
inline int spanIndex(double span) { return int(std::clamp(span, -1.0, 32767.0)); }
// The entry a list cell (side or kind) shows for the number it holds: the
// number less one taken as a list position, rounded half to even, plus one
// (2.5 shows the third entry, 1.5 the first).
int listEntryShown(double v);

// How a program reads a list cell (side or kind): the list's entries are 1 to
// entries; caseEntry gives the entry its load cases compute from the number
// (0: none; empty: the one shown); rules of the entries in testedExactly
// compare the number itself.
struct ListCellReading {
    int entries = 0;
    std::function<int(double)> caseEntry = {};
    std::vector<int> testedExactly = {};
};
// The five load kinds of the concrete and the steel beam: the load cases
// round the kind half to even, while the rules of kind 5 and the design steps
// (fixed-end moments, shear near point loads, moment factors) test every kind
// exactly.
ListCellReading fiveLoadKinds();
// The side column of the cantilever loads with entries sides: the rules fit
// a row to its cantilever only for a side of exactly 1 or 2.
ListCellReading cantileverSides(int entries);
// The number a list cell is written with: v as it is, unless the list shows
// one of its entries for v and the load cases compute another, or v is not
// whole and the rules of the entry shown test it exactly; then that entry,
// so that the list, the rules and the load cases agree.
double listCellValue(double v, const ListCellReading& reading);

// A span number above spanCount becomes spanCount.
void clampSpan(LoadRow& row, int spanCount);
// The cells a load kind does not use become 0.
void applyKindRule(LoadRow& row);
// The extent and sign rules of an edited row on a span of length L.
void applyExtentRules(LoadRow& row, double spanLength);
// The sign rules alone: the right values of a partial trapezoid take the
// left ones where the two have opposite signs.
void applySignRules(LoadRow& row);
// The transfer's fitting: x and the loaded length above L become L. Returns
// the number of values changed.
int fitToSpan(LoadRow& row, double spanLength);

// Appends copies of the loads of span from (with their remarks) as loads of
// span to, as many as the table takes, then fits every load row to its own
// span.
void copySpanLoadRows(std::vector<LoadRow>& rows, int from, int to, const std::function<double(int)>& spanLength);

// Stable sort by span number (rows of one span keep their order).
void sortLoadsBySpan(std::vector<LoadRow>& rows);

// The span a row's span number puts it on, rounded half to even as the
// steel and timber beam analyses take it; 0 for a value that is no number.
int nearestSpan(double v);

// A span removed from the beam takes its loads with it; loads on later
// spans move down one number so they stay on their spans. Returns the
// number of load rows removed. spanOf gives the span a row's span number puts it on, rounded as the
// program's analysis rounds it (a file may hold a fraction).
int removeSpanLoads(std::vector<LoadRow>& rows, int removedSpan, int (*spanOf)(double) = nearestSpan);
// Where the row chosen (counted from 1) of rows stands once removeSpanLoads
// has taken out removedSpan's rows: lowered by the rows that went before it;
// 0 where it went itself or no row was chosen.
int chosenRowAfterSpanRemoved(const std::vector<LoadRow>& rows, int chosen, int removedSpan,
                              int (*spanOf)(double) = nearestSpan);
// A span inserted at position span: loads from that span on move up one.
void insertSpanLoads(std::vector<LoadRow>& rows, int insertedSpan);

// The name of a load kind 1..5 as the load tables list it; empty otherwise.
QString loadKindName(int kind);
// The five of them in their order.
QStringList loadKindNames();

} // namespace beams
