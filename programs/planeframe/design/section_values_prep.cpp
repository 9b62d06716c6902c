#include "programs/planeframe/design/design_preparation.h"

#include "programs/planeframe/model/material_classes.h"

#include <cmath>

namespace planeframe {

namespace {

double row(const Model& m, int section, int r)
{
    return m.CrossSectionTable.inRange(section, r) ? m.CrossSectionTable(section, r).num() : 0.0;
}

int sectionColumn(const Model& m, int column, int bar)
{
    if (!m.BarTable.inRange(column, bar))
        return 0;
    const double s = std::nearbyint(m.BarTable(column, bar).num());
    return s >= 1 && s <= CrossSectionSlots ? int(s) : 0;
}

// Row of the varying dimension of a haunched shape, 0 for shapes without one.
int varyingRow(int shape)
{
    switch (shape) {
    case ShapeRectangle:
        return 14;
    case ShapeT:
    case ShapeU:
        return 16;
    case ShapeBox:
    case ShapeI:
        return 17;
    default:
        return 0;
    }
}

// How many dimensions (rows 13 on) each shape has.
int dimensionCount(int shape)
{
    switch (shape) {
    case ShapeRectangle:
        return 2;
    case ShapeT:
        return 4;
    case ShapeU:
        return 5;
    default:
        return 6;
    }
}

void copyConstantBar(const Model& m, DesignState& d, int bar, int s)
{
    const bool turned = row(m, s, CsOrientation) == 1.0;
    double npl = row(m, s, 24);
    // Sections whose table gives no N,pl (T, half-I, Z, sloped U): A * fy,d,
    // so that the steel checks have a resistance to divide by; a code 0
    // without the marker has no fy,d and keeps none.
    if (npl == 0.0 && countsAsSteel(m, s))
        npl = double(float(row(m, s, CsArea))) * double(steelDesignYield(m, s));
    struct SlotValue {
        int slot;
        double value;
    };
    const SlotValue copied[] = {
        {DsArea, row(m, s, CsArea)},
        {DsInertia, row(m, s, CsInertia)},
        {DsWo, row(m, s, CsWo)},
        {DsWu, row(m, s, CsWu)},
        {DsShearArea, row(m, s, CsShearArea)},
        {DsNpl, npl},
        {DsVpl, row(m, s, turned ? 30 : 29)},
        {DsMpl, row(m, s, turned ? 26 : 25)},
        {DsWidth, row(m, s, turned ? 14 : 13)},
        {DsDepth, row(m, s, turned ? 13 : 14)},
    };
    for (int k = 0; k <= ResultPoints; ++k)
        for (const SlotValue& v : copied)
            d.DesignSectionValues(v.slot, k, bar) = float(v.value);
}

} // namespace

void PrepareDesignSectionValues(const Model& m, DesignState& d)
{
    const int bars = m.barCount();
    d.DesignSectionValues.redim(Bounds{1, DesignSectionSlots}, Bounds{0, ResultPoints}, Bounds{1, bars});
    for (int i = 1; i <= bars; ++i) {
        const int a = sectionColumn(m, BarStartSection, i);
        const int e = sectionColumn(m, BarEndSection, i);
        if (a == 0)
            continue;
        if (e == a) {
            copyConstantBar(m, d, i, a);
            continue;
        }
        // The shape as stored: a value between two shape numbers is none.
        const double shapeRow = row(m, a, CsSeries);
        const int shape = shapeRow == std::trunc(shapeRow) && std::fabs(shapeRow) <= 100 ? int(shapeRow) : 0;
        const int r = varyingRow(shape);
        if (r == 0 || e == 0)
            continue;
        const double start = row(m, a, r);
        const double step = (row(m, e, r) - start) / 300.0;
        // Haunched steel is a typical section of S235 (code 3) or S355; every
        // other material is computed with S355's strength too.
        const float fyd = materialCodeOf(m, a) == 3 ? 21.8f : 32.7f;
        ShapeDims dims{};
        for (int n = 0; n < dimensionCount(shape); ++n)
            dims[std::size_t(n)] = row(m, a, 13 + n);
        for (int k = 0; k <= ResultPoints; ++k) {
            const double h = start + step * k;
            dims[std::size_t(r - 13)] = h;
            if (shape == ShapeRectangle) {
                d.DesignSectionValues(DsWidth, k, i) = float(dims[0]);
                d.DesignSectionValues(DsDepth, k, i) = float(h);
            }
            ComputeDesignSectionValues(d.DesignSectionValues, shape, k, i, fyd, dims, nullptr, m.SectionValuesRecord);
        }
    }
}

} // namespace planeframe
