/*
 * Turns a position's raw input into the values the calculation works with: stiffness, density,
 * total length, roof type, a checked buckling field and the filled load cases.
 * deriveMaterialValues sets its fields anew on each run and takes the density from
 * materialDensity. The load building reads m.FlatRoof, so deriveMaterialValues has to run before
 * buildLoadCasesFromLoads.
 */
#include "programs/rafterpurlin/analysis/input_transfer.h"

#include "programs/rafterpurlin/analysis/load_cases.h"

#include "common/core/timber_strengths.h"

namespace rafterpurlin {

double materialDensity(const Model& m, int materialIndex)
{
    static const double rho[28] = {290, 310, 320, 330, 340, 350, 370, 380, 400, 420, 440, 460, 530, 560,
                                   590, 650, 700, 900, 380, 350, 410, 380, 430, 410, 450, 430, 480, 480};
    if (materialIndex >= 1 && materialIndex <= 28)
        return rho[materialIndex - 1];
    // Index 29 and any index outside the table end up here. at() is reached only after contains(),
    // so a missing row counts as 0 and yields 450.
    const int row = m.in.UserMaterialIndex;
    const double user = m.userMaterials.contains(row) ? m.userMaterials.at(row).rhoK() : 0.0;
    return user == 0 ? 450 : user;
}

void deriveMaterialValues(Model& m)
{
    Position& p = m.in;
    m.SectionCount = 1;
    // With E0Mean 12000, class 5 gives 8000 and class 13 gives 10000.
    if (p.MaterialIndex >= 1 && p.MaterialIndex <= 12)
        m.E005 = p.E0Mean * 2 / 3;
    else if (p.MaterialIndex >= 13 && p.MaterialIndex <= common::kTimberClassCount)
        m.E005 = p.E0Mean * 5 / 6;
    else
        // Material 0 (a file's, no list entry) has no E0,05: as at start, so
        // its buckling check is not possible instead of taking the E0,05 of
        // whatever position was computed before.
        m.E005 = 0;
    m.DensityRhoK = float(materialDensity(m, p.MaterialIndex));
    m.StiffnessModulus = p.E0Mean / 10;
    m.TotalLength = totalLength(p);
    m.FlatRoof = !(p.RoofPitch >= kFlatRoofPitch);
    if (p.HingeCount == 0)
        p.HingeJointType = 1;
}

std::vector<InputNote> checkBucklingField(Model& m)
{
    std::vector<InputNote> notes;
    Position& p = m.in;
    if (!(p.AxialForceNd > 0) || p.AxialCheckMode != 2)
        return notes;
    const int n = p.SpanCount;
    if (p.BucklingField > n) {
        p.BucklingField = Int16(n);
        notes.push_back({QStringLiteral("Die Nummer des Feldes für den Knicknachweis wurde angepasst, bitte prüfen!"),
                         QStringLiteral(" Hinweis")});
    }
    m.FieldHasHinge.redim(common::Bounds{1, n});
    double before = 0;
    for (int i = 1; i <= n && p.SpanLength.inRange(i); ++i) {
        // Fields are open intervals measured from the purlin's left end: with a cantilever of 1
        // and spans of 4 and 5, a hinge at 3 marks field 1, one at 6 marks field 2, and one at 5,
        // on the support, marks neither.
        const float start = float(p.CantileverLeft + before);
        const double end = double(start) + p.SpanLength(i);
        for (int j = 1; j <= p.HingeCount && p.HingePosition.inRange(j); ++j)
            if (p.HingePosition(j) > start && p.HingePosition(j) < end)
                m.FieldHasHinge(i) = -1;
        before += p.SpanLength(i);
    }
    if (m.FieldHasHinge.inRange(int(p.BucklingField)) && m.FieldHasHinge(int(p.BucklingField)) != 0)
        notes.push_back({QStringLiteral("Im ausgewählten Feld für den Knicknachweis ist ein Gelenk vorhanden --> "
                                        "kein Knicknachweis möglich, bitte ändern!"),
                         QStringLiteral(" Hinweis / Fehler")});
    return notes;
}

void buildLoadCasesFromLoads(Model& m)
{
    SizeLoadArrays(m.loads);
    BuildLoadCases(m);
    // Resolving comes last because it converts the items BuildLoadCases has just appended.
    for (int lc = 1; lc <= kLoadCaseCount; ++lc)
        ResolvePerpendicularLoads(m, lc);
}

} // namespace rafterpurlin
