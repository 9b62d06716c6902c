#include "programs/planeframe/model/material_classes.h"

#include <cmath>

namespace planeframe {

namespace {

double cellOf(const Model& m, int section, int row)
{
    return m.CrossSectionTable.inRange(section, row) ? m.CrossSectionTable(section, row).num() : 0.0;
}

// The stored marker compares exactly; a marker kept in single precision is the same number.
bool isMarker(double v, double marker, float markerSingle)
{
    return v == marker || v == double(markerSingle);
}

bool row30Is(const Model& m, int section, double marker, float markerSingle)
{
    return isMarker(cellOf(m, section, 30), marker, markerSingle);
}

} // namespace

int startSectionOf(const Model& m, int bar)
{
    if (!m.BarTable.inRange(BarStartSection, bar))
        return 0;
    const double s = std::nearbyint(m.BarTable(BarStartSection, bar).num());
    return s >= 1 && s <= CrossSectionSlots ? int(s) : 0;
}

int materialCodeOf(const Model& m, int section)
{
    return m.CrossSectionTable.inRange(section, CsMaterial) ? m.CrossSectionTable(section, CsMaterial).toInt() : 0;
}

bool countsAsSteel(const Model& m, int section)
{
    const int code = materialCodeOf(m, section);
    if (isSteelCode(code))
        return true;
    return code == FreeSectionCode && (row30Is(m, section, 21.8, 21.8f) || row30Is(m, section, 32.7, 32.7f));
}

float steelDesignYield(const Model& m, int section)
{
    const int code = materialCodeOf(m, section);
    if (code == 1 || code == 3)
        return 21.8f;
    if (code == 2 || code == 4)
        return 32.7f;
    return row30Is(m, section, 21.8, 21.8f) ? 21.8f : 32.7f;
}

double steelYieldStrength(const Model& m, int section)
{
    return steelDesignYield(m, section) == 21.8f ? 240.0 : 360.0;
}

} // namespace planeframe
