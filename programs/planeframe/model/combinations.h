#pragma once

#include "programs/planeframe/model/model.h"

#include <vector>

namespace planeframe {

// The combination table as the combination dialogs edit it: LfkCount and
// all 50 slots with their term counts, accidental marks and terms.
struct LfkTable {
    Int16 count = 0;
    Array<Int16, 1> termCount;
    Array<double, 3> terms;
    Array<Flag, 1> accidental;

    static LfkTable of(const Model& m);
    void restoreInto(Model& m) const;
    // The combinations a run reads and a file holds: the count and, of
    // combinations 1 to count, the term count, the terms up to it and the
    // accidental mark. A free slot's leftovers are no combination.
    bool sameCombinations(const LfkTable& other) const;
};

// Default factors of a load case newly named in a combination: Gamma,F 1.35
// for permanent loads, 1.5 for the others; Psi,0 1.0.
double defaultGammaF(const Model& m, int loadCase);
inline constexpr double DefaultPsi0 = 1.0;

// Rewrites the terms of combination k from the ticked load cases, in
// ascending order. A load case that was a term already keeps its factors; a
// newly ticked one takes the factors its term slot holds only when they were
// left there by that same load case, else the defaults; a factor of 0 gets
// the default. Returns the new term count; with none ticked it is 0.
int DeclareLfkTerms(Model& m, int k, const std::vector<int>& tickedLoadCases);

// Removes combination k: the ones after it move down one number with their
// terms and marks; the slot behind the last keeps its values with no terms.
void DeleteLfk(Model& m, int k);

// Every combination gone; every term slot holds load case 1 with Gamma,F
// 1.35 and Psi,0 1.0, so a combination declared afterwards gives load case 1
// those and every other load case its defaults.
void DeleteAllLfk(Model& m);

} // namespace planeframe
