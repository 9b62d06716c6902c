#include "programs/steelcolumn/model/model.h"

#include <algorithm>

namespace steelcolumn {

using common::Bounds;

Model::Model()
{
    clearLoadTables(*this);
    LoadRowRemarks.redim(Bounds{1, kRemarkColumns}, Bounds{1, kRemarkRows});
    setNewFileDefaults(*this);
}

void clearLoadTables(Model& m)
{
    m.NodeLoads.redim(Bounds{1, kMaxLoadRows}, Bounds{1, kNodeLoadValues});
    m.BarLoads.redim(Bounds{1, kMaxLoadRows}, Bounds{1, kBarLoadValues});
    m.NodeLoadCount = 0;
    m.BarLoadCount = 0;
}

void setNewFileDefaults(Model& m)
{
    m.PositionNumber = QStringLiteral("1");
    m.ProjectDate.clear();
    m.remarks.reset();
    m.LoadRowRemarks.clear();
    m.SystemKind = 1;
    m.HeadRestraint = 1;
    m.HeldAtHeadOnly = false;
    m.ColumnHeight = 3.0f;
    m.BucklingFactorY = 1.0;
    m.BucklingFactorZ = 1.0;
    m.MaterialKind = 1;
    m.YieldStrength = 240;
    m.ElasticModulus = 21000;
    m.PartialFactorSteel = 1.1f;
    m.IncreaseMplBy10Percent = true;
    m.IncludeSelfWeight = true;
    m.ShowLoadValues = true;
    m.AccidentalSnow = false;
    clearLoadTables(m);
    m.NodeLoadCount = 2;
    const float rows[2][kNodeLoadValues] = {{1, 1, 1, 50, 0, 0}, {1, 1, 4, 20, 0, 0}};
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= kNodeLoadValues; ++c)
            m.NodeLoads(r, c) = rows[r - 1][c - 1];
    m.FrameDesignNd = m.FrameDesignMydHead = m.FrameDesignMzdHead = m.FrameDesignMydFoot = m.FrameDesignMzdFoot =
        m.FrameDesignVydMax = m.FrameDesignVzdMax = 0;
    m.ImpactLoadY = m.ImpactLoadZ = m.ImpactHeightY = m.ImpactHeightZ = 0;
    m.ImpactPresent = false;
}

void clampLoadsToColumn(Model& m)
{
    // The head as the analysis holds it (3,1 m as 3,09999990463257), so an
    // impact at the head measures 0 from it on a cantilever, never below.
    const double h = m.ColumnHeight;
    // On a negative height the results name it; the loads stay as entered.
    if (h < 0)
        return;
    if (m.ImpactHeightZ > h)
        m.ImpactHeightZ = h;
    if (m.ImpactHeightY > h)
        m.ImpactHeightY = h;
    columns::fitBarLoadsToHeight(m.BarLoads, std::min(m.BarLoadCount, kMaxLoadRows), m.ColumnHeight);
}

BucklingFactors bucklingFactorsForSystemChange(int systemKind)
{
    switch (systemKind) {
    case 1:
    case 3: return {true, 1.0, 1.0};
    case 2: return {true, 2.0, 2.0};
    case 4: return {true, 0.7, 0.7};
    default: return {};
    }
}

BucklingFactors bucklingFactorsForCantileverRestraint(int headRestraint, bool heldAtHeadOnly)
{
    switch (headRestraint) {
    case 1: return {true, 2.0, 2.0};
    case 2: return heldAtHeadOnly ? BucklingFactors{true, 2.0, 0.7} : BucklingFactors{true, 2.0, 2.0};
    case 3: return heldAtHeadOnly ? BucklingFactors{true, 0.7, 2.0} : BucklingFactors{true, 2.0, 2.0};
    default: return {};
    }
}

BucklingFactors bucklingFactorsForHeadOnlyHold(int headRestraint)
{
    switch (headRestraint) {
    case 2: return {true, 2.0, 0.7};
    case 3: return {true, 0.7, 2.0};
    default: return {};
    }
}

} // namespace steelcolumn
