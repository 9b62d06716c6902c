#pragma once

#include "programs/planeframe/model/model.h"

#include <optional>

namespace planeframe {

// Where the result sets of the current calculation mode lie: the load cases
// first, then the combinations (mode 3 only), then the minimum and maximum
// envelope (modes 2 and 3). Every reader of the result slots bounds its
// loops with these numbers.
struct ResultSetLayout {
    int loadCases = 0;         // L
    int combinations = 0;      // K: LfkCount in the combination mode, else 0
    int envelopes = 0;         // E: 0 for single load cases, else 2
    int firstCombination = 1;  // L + 1
    int firstEnvelope = 1;     // L + K + 1 (the minimum; the maximum follows)
    int count = 0;             // L + K + E

    int minimumSlot() const { return firstEnvelope; }
    int maximumSlot() const { return firstEnvelope + 1; }
};

ResultSetLayout resultSetLayout(const Model& m);

// What a bar's caption or title says of a result slot: " (aus LF 2: Wind)",
// " (aus LFK 1)", " (min.Werte aus LFK)", " (max.Werte aus Extremierung)".
// Nothing for a slot that names no set of the mode (or a load case without
// a name entry), and above the load cases in a mode other than 2 and 3; the
// caller then keeps its caption or prints no title.
std::optional<QString> resultSetSuffix(const Model& m, int slot);

// "LF i: name" per load case, "LFK k (gamma-fach)" per combination and the
// two envelope names of the mode, into ResultSetNames and ResultSetCount.
void BuildResultSetNames(Model& m);

} // namespace planeframe
