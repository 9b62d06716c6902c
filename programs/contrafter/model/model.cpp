/*
 * Supplies the starting inputs of a position and the strength and stiffness values of its timber.
 * A material index from 1 up to just below common::kOtherTimberMaterial is answered from the
 * timber class table; for fv,k every other index goes to the user-material table, whose row
 * userMaterialRow derives from the position. shearStrength and heldShearStrength belong together:
 * called with the same material, one gives the number to compute with and the other the form to
 * keep beside it. Only setNewPosition changes the model; the material functions return their
 * results and leave storing them to the caller.
 */
#include "programs/contrafter/model/model.h"

#include "platform/core/number_format.h"

#include "common/core/timber_strengths.h"

#include <cmath>

namespace contrafter {

// The member initialisers give these arrays only their bounds, so the entries that go with the
// default SpanCount of 2 are set here.
Position::Position()
{
    HorizontalSupport(1) = 1;
    SpanLength(1) = 3;
    SpanLength(2) = 2.5f;
}

void setNewPosition(Model& m)
{
    Position p;
    const common::SnowWindDefaults& d = m.defaults;
    p.SnowLoadSk = d.DefaultSnowLoadSk;
    p.VelocityPressure = float(d.DefaultVelocityPressure);
    p.ReferenceVelocityPressure = float(d.DefaultQref);
    p.WindZone = d.DefaultWindZone;
    p.TerrainCategory = d.DefaultTerrainCategory;
    p.SnowZone = d.DefaultSnowZone;
    p.SiteAltitude = d.DefaultSiteAltitude;
    p.BuildingHeight = d.DefaultBuildingHeight;
    // The site's name belongs to the site dialog, not to the position.
    p.PlaceName = m.in.PlaceName;
    // Replaces every input at once, so whatever is to survive from the old position must be copied
    // into p before this line.
    m.in = std::move(p);
    m.remarks.reset();
    m.PositionNumber = QStringLiteral("1");
    m.ProjectDate.clear();
    m.PositionText.clear();
    // Agrees with the new position's pitch of 35°, which lies above kFlatRoofPitch.
    m.FlatRoof = false;
    // The result arrays are not emptied here; this flag alone marks them as outdated.
    m.AnalysisValid = false;
}

QString loadCaseTitle(int loadCase)
{
    static const char* const titles[kLoadCaseCount] = {
        "LF 1 = g",
        "LF 2 = s",
        "LF 3 = w (0° Luv - Bemessung, Flachdach +cpe10)",
        "LF 4 = w (90°, cpe)",
        "LF 5 = w (180°, cpe)",
        "LF 6 = Ecksog / Randsog für Sognachweis 90°, cpe",
        "LF 7 = w (Leeseite 0°), cpe10",
        "LF 8 = w (0°, Flachdach -cpe10)",
        "LF 9 = q",
        "LF 10 = Mannlast Feld",
        "LF 11 = Mannlast Kragarm",
        "LF 12 = w (0°, Luv mit +cpe)",
        "LF 13 = w (0°, Luv mit -cpe)",
        "LF 14 = w (Lee 0°, cpe)",
    };
    // Load cases count from 1, the array from 0: case 14 reads titles[13], while 0 and 15 give an
    // empty string.
    if (loadCase < 1 || loadCase > kLoadCaseCount)
        return QString();
    return QString::fromUtf8(titles[loadCase - 1]);
}

MaterialValues builtInMaterial(int materialIndex)
{
    // Such an index gives zeros in all five values.
    if (materialIndex < 1 || materialIndex >= common::kOtherTimberMaterial)
        return {};
    const common::TimberStrengths s = common::timberClassStrengths(materialIndex);
    return {s.fmk, s.ft0k, s.fc0k, s.e0mean, s.gmean};
}

int userMaterialRow(const Position& p)
{
    // The reader keeps a number within 16 bits; a text is no row, unless it
    // spells a number, and then no row beyond 16 bits either.
    double index = 0;
    // The range test must come before the conversion to int, which is undefined for a double that
    // int cannot hold.
    if (!p.UserMaterialIndex.toNumber(index) || !userMaterialIndexFits(index))
        return 0;
    // 2.5 gives row 2, 3.5 gives row 4.
    return int(platform::roundHalfEven(index));
}

MaterialValues userMaterialValues(const common::UserMaterialTable& t, int userMaterialIndex, const MaterialValues& shown)
{
    MaterialValues v;
    const common::UserMaterial* u = t.contains(userMaterialIndex) ? &t.at(userMaterialIndex) : nullptr;
    auto value = [&](int field, double was, double fallback) {
        double x = 0;
        // A text that is no number, or a material no longer in the table,
        // leaves its box as it stands.
        if (!u || !u->values[std::size_t(field)].toNumber(x))
            x = was;
        // Tested after the fall back to the shown value, so a missing material with shown.fmk = 0
        // still gives 24.
        return x == 0 ? fallback : x;
    };
    v.fmk = value(common::UserMaterial::Fmk, shown.fmk, 24);
    v.ft0k = value(common::UserMaterial::Ft0k, shown.ft0k, 10);
    v.fc0k = value(common::UserMaterial::Fc0k, shown.fc0k, 15);
    v.e0mean = value(common::UserMaterial::E0mean, shown.e0mean, 10000);
    v.gmean = value(common::UserMaterial::Gmean, shown.gmean, 700);
    return v;
}

bool shearStrengthGiven(int materialIndex, const common::UserMaterialTable& t, int userMaterialIndex)
{
    return (materialIndex >= 1 && materialIndex < common::kOtherTimberMaterial) || t.contains(userMaterialIndex);
}

std::optional<common::Cell> heldShearStrength(int materialIndex, const common::UserMaterialTable& t,
    int userMaterialIndex, const std::optional<common::Cell>& previous)
{
    // Past this test, an index outside the built-in range is known to have a table row, which the
    // t.at below relies on.
    if (!shearStrengthGiven(materialIndex, t, userMaterialIndex))
        return previous;
    if (materialIndex >= 1 && materialIndex < common::kOtherTimberMaterial)
        return std::nullopt;
    const common::Cell& c = t.at(userMaterialIndex).values[common::UserMaterial::Fvk];
    if (c.isNumber())
        return std::nullopt;
    return c;
}

double shearStrength(int materialIndex, const common::UserMaterialTable& t, int userMaterialIndex, double previous)
{
    // A user material no longer in the list leaves the position's own value.
    if (!shearStrengthGiven(materialIndex, t, userMaterialIndex))
        return previous;
    if (materialIndex >= 1 && materialIndex < common::kOtherTimberMaterial)
        return common::timberClassStrengths(materialIndex).fvk;
    return t.at(userMaterialIndex).values[common::UserMaterial::Fvk].num();
}

} // namespace contrafter
