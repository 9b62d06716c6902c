#include "programs/timberdiaphragm/model/model.h"

#include "platform/core/number_format.h"

#include <QStringList>

#include <cmath>
#include <limits>

namespace timberdiaphragm {

using common::Bounds;
using common::Cell;

Model::Model()
{
    applyNewFileValues(*this, SiteDefaults{});
}

namespace {

int clampedToInt(double v)
{
    if (!(v > double(std::numeric_limits<int>::min())))
        return std::numeric_limits<int>::min();
    if (v >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(v);
}

} // namespace

int codeOf(const Cell& c) { return clampedToInt(std::trunc(c.num())); }

bool windZoneIsNoNumber(const Model& m)
{
    double v = 0;
    return !m.WindZone.toNumber(v);
}

double terrainCategoryOf(const Cell& c)
{
    double v = 0.0;
    return c.toNumber(v) ? v : 1;
}

int boardIndexOf(const Cell& c) { return clampedToInt(platform::roundHalfEven(c.num())); }

int listEntryOf(const Cell& c) { return clampedToInt(platform::roundHalfEven(c.num())); }

int boardCodeOf(const Cell& c)
{
    const double v = c.num();
    return v == std::trunc(v) ? clampedToInt(v) : 0;
}

void applyNewFileValues(Model& m, const SiteDefaults& site)
{
    const bool automatic = m.AutomaticWindLoads;
    const std::int16_t saved = m.DataSaved;
    // Only the six site values and the flag of automatic loads outlive a new
    // position; the rest starts from the member defaults.
    m = Model(Model::Blank{});
    m.AutomaticWindLoads = automatic;
    m.DataSaved = saved;

    m.DiaphragmLength = Cell(12);
    m.DiaphragmHeight = 10;
    m.WallCount = 0;
    m.WallTable.redim(Bounds{1, MaxWalls}, Bounds{1, WallValues});
    m.PlanCornerCount = 4;
    m.PlanCorners.redim(Bounds{1, 4}, Bounds{1, 2});
    m.PreliminaryRemarkLines.redim(Bounds{1, 3});
    m.RemarkLines.redim(Bounds{1, MaxRemarkLines});
    m.RemarkLineCount = 0;

    m.RibServiceClass = Cell(1);
    m.Sheathing1Material = Cell(1);
    m.Sheathing1BoardIndex = Cell(1);
    m.Sheathing1Thickness = Cell(15);
    m.Sheathing1ServiceClass = Cell(1);
    m.FreePanelEdges = Cell(true);
    m.ReservedSheathingFlag1 = Cell(false);

    m.WindZone = Cell::int16(site.WindZone);
    m.TerrainCategory = Cell::int16(site.TerrainCategory);
    m.SiteAltitude = site.SiteAltitude;
    m.ZoneVelocityPressure = site.ZoneVelocityPressure;
    m.WindVelocityPressure = Cell(site.WindVelocityPressure);
    m.ReferenceHeight = site.ReferenceHeight;
    m.BuildingHeight = 10;
    m.WindInfluenceHeightX = Cell(3);
    m.WindInfluenceHeightY = Cell(3);
    m.AdditionalWindLoadX = Cell(0);
    m.AdditionalWindLoadY = 0;

    m.WindPressureX = Cell(0);
    m.WindSuctionX = Cell(0);
    m.WindPressureY = Cell(0);
    m.WindSuctionY = 0;
    m.LoadCount = 0;
    m.LoadTable.redim(Bounds{1, MaxLoads}, Bounds{1, LoadValues});
    m.ChordMomentMyd = Cell(0);
    m.EdgeRibMomentMyd = 0;
    m.AreaLoadG = Cell(0);
    m.AreaLoadQ = 0;
}

} // namespace timberdiaphragm
