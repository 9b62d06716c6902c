#include "programs/planeframe/model/material_classes.h"

#include <cmath>

namespace planeframe {

namespace {

double cellOf(const Model& m, int section, int row)
{
    return m.CrossSectionTable.inRange(section, row) ? m.CrossSectionTable(section, row).num() : 0.0;
}

} // namespace

int startSectionOf(const Model& m, int bar)
{
    if (!m.BarTable.inRange(BarStartSection, bar))
        return 0;
    const double s = std::nearbyint(m.BarTable(BarStartSection, bar).num());
    return s >= 1 && s <= CrossSectionSlots ? int(s) : 0;
}

double materialCodeOf(const Model& m, int section)
{
    return cellOf(m, section, CsMaterial);
}

bool hasSteelDesignCode(const Model& m, int section)
{
    return section >= 1 && m.CrossSectionTable.inRange(section, CsMaterial)
        && isSteelDesignCode(materialCodeOf(m, section));
}

bool countsAsSteel(const Model& m, int section)
{
    if (hasSteelDesignCode(m, section))
        return true;
    return materialCodeOf(m, section) == FreeSectionCode && hasSteelMarker(m, section);
}

bool shownAsSteel(const Model& m, int section)
{
    const double code = materialCodeOf(m, section);
    if (section >= 1 && m.CrossSectionTable.inRange(section, CsMaterial) && code <= 4)
        return true;
    return code == FreeSectionCode && hasSteelMarker(m, section);
}

bool hasSteelMarker(const Model& m, int section)
{
    const double v = cellOf(m, section, 30);
    return v == 21.8 || v == 32.7;
}

bool isSteelOrMarked(const Model& m, int section)
{
    return hasSteelDesignCode(m, section) || hasSteelMarker(m, section);
}

float steelDesignYield(const Model& m, int section)
{
    const double code = materialCodeOf(m, section);
    if (code == 1 || code == 3)
        return 21.8f;
    if (code == 2 || code == 4)
        return 32.7f;
    const double marker = cellOf(m, section, 30);
    if (marker == 21.8)
        return 21.8f;
    // A code 0 names no grade: without the marker it has no strength at all.
    return marker == 32.7 ? 32.7f : 0.0f;
}

double steelYieldStrength(const Model& m, int section)
{
    const float fyd = steelDesignYield(m, section);
    if (fyd == 21.8f)
        return 240.0;
    return fyd == 32.7f ? 360.0 : 0.0;
}

} // namespace planeframe
