#include "programs/planeframe/analysis/soil_pressure.h"

#include "programs/planeframe/model/result_sets.h"

namespace planeframe {

void ComputeSoilPressureLines(Analysis& a)
{
    Model& m = a.model;
    const RunState& r = a.run;
    const ResultSetLayout sets = resultSetLayout(m);
    const int slotCount = sets.loadCases + sets.combinations;
    for (int s = 1; s <= slotCount; ++s)
        for (int b = 1; b <= m.barCount(); ++b) {
            const float c = r.SavedBarBeddingModulus.inRange(b) ? r.SavedBarBeddingModulus(b) : 0.0f;
            if (c == 0.0f || !m.SoilPressureLine.inRange(s, ResultPoints, b) ||
                !m.DeflectionLine.inRange(s, ResultPoints, b))
                continue;
            for (int i = 0; i <= ResultPoints; ++i)
                m.SoilPressureLine(s, i, b) = m.DeflectionLine(s, i, b) * double(c) / 100;
        }
}

} // namespace planeframe
