#pragma once

// The steps of a column calculation that both column programs' drivers call,
// over a program's model M (which holds the analysis record as `analysis`).

#include "families/column/analysis/column_analysis.h"

namespace columns {

template <class M>
class ColumnSteps {
public:
    virtual ~ColumnSteps() = default;
    virtual void InitAnalysisArrays(M& m) = 0;
    virtual void BuildLoadSets(M& m) = 0;
    virtual void ComputeFixedEndForces(M& m, int set) = 0;
    virtual void ComputeFieldForceLines(M& m, int field, int points, int set) = 0;
    virtual void ComputeCantileverForceLines(M& m, int field, int set) = 0;
    virtual void ComputeCantileverReactions(M& m, int set) = 0;
    virtual void CollectSupportReactions(M& m) = 0;
    virtual void BuildLoadCombinations(M& m) = 0;
    virtual void PrepareDesignParameters(M& m) = 0;
    virtual void CheckColumnDesign(M& m) = 0;
    virtual void CheckColumnDesignHeldInY(M& m) = 0;
    virtual void CheckColumnDesignHeldInZ(M& m) = 0;
    virtual void ComputeDeflections(M& m) = 0;
    virtual void ComputeProppedCantileverDeflections(M& m) = 0;
};

// The force-line steps of a program's Steps over its analysis record and the
// column input that its first steps read into input_.
template <class Steps, class M>
class ForceLineSteps : public Steps {
public:
    void ComputeFixedEndForces(M& m, int set) override { columns::ComputeFixedEndForces(m.analysis, input_, set); }
    void ComputeFieldForceLines(M& m, int field, int points, int set) override
    {
        columns::ComputeFieldForceLines(m.analysis, input_, field, points, set);
    }
    void ComputeCantileverForceLines(M& m, int field, int set) override
    {
        columns::ComputeCantileverForceLines(m.analysis, input_, field, set);
    }
    void ComputeCantileverReactions(M& m, int set) override
    {
        columns::ComputeCantileverReactions(m.analysis, input_, set);
    }

protected:
    ColumnInput input_;
};

} // namespace columns
