#pragma once

#include "programs/planeframe/model/model.h"

#include <cmath>

namespace planeframe {

// Material codes of the cross-section input's material list (1-based). Row
// 10 is taken as the table holds it: a file may bring in a fraction, which
// each test below compares as it stands, so that it names no grade, class
// or strength row.
// The steel grades S235 and S355.
inline bool isSteelCode(double code) { return code >= 1 && code <= 4; }
// The codes the member design takes as steel: below 5, so the grades and a
// 0 that a file may hold, which names no grade.
inline bool isSteelDesignCode(double code) { return code < 5; }
inline bool isTimberCode(double code) { return (code >= 6 && code <= 32) || code == 43 || code == 44; }
inline bool isConcreteCode(double code) { return code >= 33 && code <= 41; }
// A code that names a row of a strength table: whole.
inline bool isWholeCode(double code) { return code == std::trunc(code); }
inline constexpr int FreeSectionCode = 42;

// Section number of the bar's start section, 0 when it names no section.
int startSectionOf(const Model& m, int bar);
// Row 10 of a section as stored; 0 for a section number outside the table.
double materialCodeOf(const Model& m, int section);
// A section of the table whose code is below 5.
bool hasSteelDesignCode(const Model& m, int section);
// A steel section of the member design: a code below 5, or a free section
// whose row 30 holds the design yield strength of S235 or S355 (21.8 or
// 32.7). A code below 5 counts whatever its row 30, its V,pl,y, holds. A
// fraction between 4 and 5 is steel to the checks too: the counts and
// tables that take codes below 5 list it, so its checks are made, or left
// not checkable where they need a grade.
bool countsAsSteel(const Model& m, int section);
// A steel section to the lists and diagrams that take codes up to 4: such
// a code, or a free section with the marker.
bool shownAsSteel(const Model& m, int section);
// Row 30 holds exactly 21.8 or 32.7, whatever the material code.
bool hasSteelMarker(const Model& m, int section);
// A code below 5 or the marker of row 30: the sections that get buckling
// data.
bool isSteelOrMarked(const Model& m, int section);
// The design yield strength [kN/cm²] of a steel section: 21.8 or 32.7 by
// its grade, else by its marker; 0 for a section with neither.
float steelDesignYield(const Model& m, int section);
// Characteristic yield strength [N/mm²] of a steel section: 240 or 360, 0
// for a section with neither grade nor marker.
double steelYieldStrength(const Model& m, int section);

} // namespace planeframe
