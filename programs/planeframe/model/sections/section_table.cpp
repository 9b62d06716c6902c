/*
 * Writes the dimensions and computed values of a standard shape into one section of the model's
 * cross-section table, with ComputeStationSectionValues doing the arithmetic.
 */
#include "programs/planeframe/model/sections/section_table.h"

namespace planeframe {

void ComputeHaunchedSectionValues(Model& model, Int16 shape, Int16 sectionNumber, float /*designStrength*/, double dim1,
                                  double dim2, double dim3, double dim4, double dim5, double dim6,
                                  ProfileSectionValues* scratch)
{
    const ShapeDims dims = {dim1, dim2, dim3, dim4, dim5, dim6};
    const StationSectionValues s = ComputeStationSectionValues(shape, dims);
    // Filled before the range test, so the caller gets both inertias even when the section number
    // is outside the table.
    if (scratch) {
        scratch->Iy = s.Iy;
        scratch->Iz = s.Iz;
    }
    auto& table = model.CrossSectionTable;
    // Testing the first and last row covers the rows between them.
    if (!table.inRange(int(sectionNumber), 1) || !table.inRange(int(sectionNumber), CrossSectionRows))
        return;
    const auto row = [&](int r) -> Cell& { return table(int(sectionNumber), r); };
    for (int i = 0; i < 6; ++i)
        row(13 + i) = Cell(dims[std::size_t(i)]);
    row(CsArea) = Cell(s.A);
    row(CsInertia) = Cell(s.Iy);
    row(6) = Cell(s.Iz);
    // From here on some values can be absent; their rows then keep the earlier content.
    if (s.Wo)
        row(CsWo) = Cell(*s.Wo);
    if (s.Wu)
        row(CsWu) = Cell(*s.Wu);
    if (s.iy)
        row(19) = Cell(*s.iy);
    if (s.iz)
        row(20) = Cell(*s.iz);
    if (s.Aq)
        row(CsShearArea) = Cell(*s.Aq);
}

} // namespace planeframe
