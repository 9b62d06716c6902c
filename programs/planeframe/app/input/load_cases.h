#pragma once

// Load cases of the load input without its window: the copy of the load
// data taken when the dialog opens (restored by "Abbruch", compared by the
// commit), and the load-case operations.

#include "programs/planeframe/model/load_records.h"
#include "programs/planeframe/model/model.h"

#include <QString>

#include <vector>

namespace planeframe {

// The load data as the dialog found them, in the program's own types, so
// that a restore gives back every number exactly; an empty value comes back
// as 0.
class LoadInputBackup {
public:
    void take(const Model& m);
    // Also gives back the terms of the combinations, which "alle Lastfälle
    // löschen" empties.
    void restore(Model& m) const;
    // True when the load data differ from the copy (names and the terms of
    // the combinations do not count).
    bool differs(const Model& m) const;

    Int16 loadCaseCount() const { return loadCaseCount_; }

private:
    using BarLoad = BarLoadRecord;
    using NodeLoad = NodeLoadRecord;
    struct LoadCase {
        Int16 barLoadCount = 0;
        Cell nodeLoadCount;
        float factor = 1.0f;
        Int16 category = 0;
        QString name;
        std::vector<BarLoad> barLoads;
        std::vector<NodeLoad> nodeLoads;
    };

    Int16 loadCaseCount_ = 0;
    Int16 imposedLoadCategory_ = 1;
    std::vector<float> selfWeights_; // bars 1..BarCount
    std::vector<LoadCase> cases_;    // load cases 1..LoadCaseCount
    Array<Int16, 1> lfkTermCount_;
    Array<double, 3> lfkTerms_;
};

// "neuer Lastfall": 81 at ten load cases, 82 when the last load case (not
// the only one) has no loads, else 0.
int NewLoadCaseRefusal(const Model& m);
// Appends a load case with an empty slot and makes it current.
void AppendLoadCase(Model& m);

// "Lastfall löschen": the refusal text for load case k (empty when it can
// go): load case 1 never, nor one that a combination term names.
QString DeleteLoadCaseRefusal(const Model& m, int k);
// Removes load case k: the later ones move down one number, with the terms
// of the combinations that name them; load case 1 becomes current.
void RemoveLoadCase(Model& m, int k);

// "alle Lastfälle löschen": every load and combination term gone, one load case.
void RemoveAllLoadCases(Model& m);

// The loads of load case s times f replace those of load case t.
void CopyLoads(Model& m, int s, int t, float f);

// Whether load case k has neither bar loads nor node loads.
bool LoadCaseEmpty(const Model& m, int k);

} // namespace planeframe
