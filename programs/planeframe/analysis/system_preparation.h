#pragma once

#include "programs/planeframe/analysis/analysis_context.h"

namespace planeframe {

// Highest section number a spring bar may take (899 is the buffer section,
// 900 the scratch section).
inline constexpr int LastGeneratedSection = 898;
inline constexpr int BufferCrossSection = 899;
// Highest section number of a haunch or bedding sub-bar: those are written
// after the buffer section, and nothing reads the buffer afterwards.
inline constexpr int LastSubBarSection = BufferCrossSection;

// Number of spring bars the system values would generate.
int countSupportSprings(const Model& m);
// Whether their sections fit below the buffer section.
bool springSectionsFit(const Model& m);

// Support springs become spring bars to new held nodes; a turned roller is
// set free in x and z (its rotation as entered) and noted in
// TurnedRollerAngle for the solver to hold across its rolling direction; the
// entered fixities and springs are kept in the run state first.
// A rotational spring stiffens the node's rotation only: its bar is released
// in x and z at the node and held in all three at its far end.
void PrepareSystemValues(Analysis& a);

// Self weight of every bar as bar loads appended to load case 1; the load
// storage grows as far as needed.
void GenerateLoads(Analysis& a);

// Global components of the loads across and along the bars of a load case.
void PrepareBarLoadComponents(Model& m, int loadCase);
// The same for one bar load of a load case (the load input stores through it).
void DeriveBarLoadComponents(Model& m, int loadCase, int load);

// Sums of the applied loads of a slot in global x and z into
// LoadReactionSums(1, direction, slot); forces along a bar axis included.
void ComputeLoadSums(Analysis& a, Int16 slot);

// The fourteen bar-load arrays get room for at least this many loads per
// load case, keeping their contents.
void ensureBarLoadCapacity(Model& m, int loads);
// The four node-load arrays likewise.
void ensureNodeLoadCapacity(Model& m, int loads);
// Load-array row `row` emptied, counts 0, its memory given back: a
// combination's load set once its slot is solved. With a row next that holds
// no bar loads (the next combination's), the bar-load places' pages go on
// to that row where they can instead, so that building it takes no page
// faults; next stays empty.
void releaseLoadRow(Model& m, int row, int next = 0);

} // namespace planeframe
