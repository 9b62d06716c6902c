#pragma once

#include "programs/rcbeam/model/model.h"

#include "families/beam/analysis/load_rows.h"

#include <vector>

namespace rcbeam {

using beams::applyExtentRules;
using beams::applyKindRule;
using beams::clampSpan;
using beams::copySpanLoadRows;
using beams::fitToSpan;
using beams::insertSpanLoads;
using beams::LoadRow;
using beams::removeSpanLoads;
using beams::sortLoadsBySpan;

// Appends copies of the loads of span from (with their remarks) as loads of
// span to, as many as the table takes, then fits every load row to its own
// span. Returns whether a row was added or fitted.
bool copySpanLoads(Model& m, int from, int to);
// The section rule on one span or cantilever: bpo at least b0, hpo at most
// h0, and with bpo = b0 the flange is the web (hpo = h0, not in the short form).
struct Section {
    double b0 = 0, h0 = 0, bpo = 0, hpo = 0;
};
void applySectionRule(Section& s, bool full);

// A beam section (type 1) with a flange that differs from the web somewhere.
bool hasTSection(const Model& m);
// Snow (action types 6 and 7) with a variable value anywhere.
bool hasSnowLoads(const Model& m);

// The cantilever loads against the cantilevers of the system: without any
// cantilever (both lengths 0) they are all removed; a load of a missing
// cantilever (length 0) moves to the other one at x = 0; positions beyond a
// cantilever's length are pulled back, except on one shorter than 0. Returns
// the number of adjustments.
int fitCantileverLoads(Model& m);
// A row whose Q the load cases take on neither cantilever (a side other
// than 1 or 2, only from a file) is shown on the only cantilever there is;
// when the other end becomes a cantilever too, it goes onto that one
// (side: 1 left, 2 right) so that its Q stays in the cases, as the fitting
// with that one cantilever places it. Gives the number of rows moved.
int keepVariableLoadsOnCantilever(Model& m, int side);

} // namespace rcbeam
