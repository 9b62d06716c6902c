#pragma once

// The rows of the additional-load table as the dialog edits them: the
// field list of the system, the stored field codes, and the corrections an
// ended edit makes to a row.

#include "programs/contrafter/model/model.h"

#include <QStringList>

#include <array>

namespace contrafter {

// Rows of the dialog's table (the store holds kMaxAdditionalLoads).
inline constexpr int kAdditionalLoadRows = 30;

// Columns of a row, counted from 0: field, kind, Q left, Q right, distance,
// direction, reference, group.
using LoadRow = std::array<double, kAdditionalLoadValues>;

// What the field list and the corrections need of the system.
struct FieldSystem {
    int spanCount = 0;
    double cantileverLeft = 0;
    double cantileverRight = 0;
    double roofPitch = 0;
    // Span lengths 1..spanCount at index 0..spanCount-1.
    std::vector<double> spans;
};
FieldSystem fieldSystemOf(const Position& p);

// "1" .. span count, then "Kragarm links", "Kragarm rechts" where they exist.
QStringList fieldListEntries(const FieldSystem& s);
// The 1-based list position of a stored code; 0 when it names no field of the system.
int fieldListPosition(int fieldCode, const FieldSystem& s);
// The stored code of a list position; 0 for a position outside the list.
int fieldCodeOf(int listPosition, const FieldSystem& s);
// The length of the field at a list position; 0 outside the list.
double fieldLength(int listPosition, const FieldSystem& s);
// A span code 1..span count as it stands (a fraction too); the cantilever
// codes when exact; a code from 0.5 to below 1 as it stands, since it is
// computed on span 1; any other code as 0, an empty cell.
double fieldCellOf(double fieldCode, const FieldSystem& s);
// The stored code of a cell: a span position (or a code kept below 1) as it
// stands, the cantilever positions by fieldCodeOf.
double fieldCodeAt(double position, const FieldSystem& s);

// The corrections of an ended edit: by load kind, then distances cut to the
// field, directions that do not suit a point load or a pitch of 0, and a
// trapezoid perpendicular to the rafter made uniform (only when
// perpendicularEqual is set). Column 0 holds the list position.
void normalizeLoadRow(LoadRow& row, const FieldSystem& s, bool perpendicularEqual);

// The first row (1-based) without a field but with a kind and a group while
// the rafter has a left cantilever; 0 when there is none. Stored as field 0,
// such a row would go onto the left cantilever, which nobody chose. Without
// a left cantilever field 0 loads no member, and a row whose kind or group
// is empty acts nowhere; both are stored as they stand. asLoaded holds the
// stored rows the table was opened with, row for row (rows added later have
// none): a row that already loaded the left cantilever stays there when
// stored as 0, so it passes.
int firstRowWithoutField(const std::vector<LoadRow>& rows, const FieldSystem& s,
                         const std::vector<LoadRow>& asLoaded = {});

} // namespace contrafter
