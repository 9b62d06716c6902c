#include "programs/contrafter/analysis/input_transfer.h"

#include "programs/contrafter/analysis/rafter_model.h"

#include <algorithm>
#include <cmath>

namespace contrafter {

namespace {

Int16 whole(double v)
{
    return std::isfinite(v) ? Int16(std::lround(std::clamp(v, -32768.0, 32767.0))) : Int16(0);
}

} // namespace

double fifthPercentileFactor(int materialIndex)
{
    if (materialIndex >= 1 && materialIndex <= 12)
        return 2.0 / 3.0;
    if (materialIndex >= 13 && materialIndex <= 29)
        return 5.0 / 6.0;
    return 0;
}

void ReadMainInputs(Model& m, const MainInputs& in, InputTransferServices& services)
{
    Position& p = m.in;
    p.SectionWidth = float(in.SectionWidth);
    p.SectionHeight = float(in.SectionHeight);
    p.MaterialIndex = Int16(in.MaterialListIndex + 1);
    // As the box holds it: a file's 2.5 stays 2.5; a typed count is already
    // the whole number the box shows.
    p.SectionCount = in.SectionCount;
    p.InfluenceWidth = in.InfluenceWidth;
    p.BuildingLength = float(in.BuildingLength);
    p.Fmk = in.Fmk;
    p.Ft0k = in.Ft0k;
    p.Fc0k = in.Fc0k;
    p.GammaM = float(in.GammaM);
    p.E0Mean = in.E0Mean;
    p.GMean = in.GMean;

    // A list without an entry has no class: no 5 % moduli, so the checks
    // that need them say so rather than take another material's.
    const double f = fifthPercentileFactor(p.MaterialIndex);
    m.E005 = f * p.E0Mean;
    m.G005 = f * p.GMean;
    const int row = userMaterialRow(p);
    p.Fvk = shearStrength(p.MaterialIndex, m.userMaterials, row, p.Fvk);
    p.FvkHeld = heldShearStrength(p.MaterialIndex, m.userMaterials, row, p.FvkHeld);
    m.StiffnessModulus = p.E0Mean / 10.0;

    // The count as the box holds it: 0 or below leaves no span, and the
    // cantilevers alone make the model.
    p.SpanCount = whole(in.SpanCount);
    // The lengths anew; what the file had beyond the spans is gone.
    p.SpanLength.redim(common::Bounds{1, p.SpanCount});
    m.TotalLength = 0;
    for (int i = 1; i <= p.SpanCount; ++i) {
        const std::size_t row = std::size_t(i - 1);
        p.SpanLength(i) = row < in.SpanLengths.size() ? float(in.SpanLengths[row]) : 0.0f;
        m.TotalLength += p.SpanLength(i);
    }
    p.CantileverLeft = in.CantileverLeft;
    p.CantileverRight = float(in.CantileverRight);
    p.RoofPitch = in.RoofPitch;
    p.ClawDepth = float(in.ClawDepth);
    m.FlatRoof = p.RoofPitch < kFlatRoofPitch;
    // A cantilever of 0 or less builds no member, so it adds no length.
    m.TotalLength += std::max(0.0, p.CantileverLeft) + std::max(0.0f, p.CantileverRight);
    if (!(p.SnowGuardPosition < m.TotalLength))
        p.SnowGuardPosition = 0;

    services.PrepareWindCoefficients(m);
    services.PrepareAdditionalLoads(m);
    BuildRafterModel(m);
    services.ComputeDeadAndSnowLoads(m);
    DimensionLoadCaseTable(m);
    services.BuildLoadCases(m);
    if (m.PartialLoadOn == -1)
        services.AddPartialTrapezoidLoads(m);
    services.TransferAdditionalLoads(m);
    for (int lc = 1; lc <= kLoadCaseCount; ++lc)
        PrepareBarLoadComponents(m, lc);
}

} // namespace contrafter
