/*
 * Compares the entered snow load and velocity pressure with the values that follow from the site
 * data, and leaves the outcome as flags in the model. Both checks also change the inputs: each
 * rounds the entered value in place, and the wind check stores the reference pressure it obtains.
 * The notes are built from these flags and the altitude, so they describe the state after the
 * latest run of the checks.
 */
#include "programs/contrafter/analysis/plausibility.h"

#include "families/roof/core/snow_wind_rules.h"

namespace contrafter {

using roof::roundToCents;

void CheckSnowLoadInput(Model& m)
{
    Position& p = m.in;
    m.SnowLoadFreelyChosen = 0;
    // Both sides pass through the same rounding and the same narrowing to float, so the exact
    // comparison below sees equal values whenever the two decimals agree.
    const float site = float(roundToCents(roof::snowLoadSk(p.SnowZone, p.SiteAltitude)));
    p.SnowLoadSk = float(roundToCents(p.SnowLoadSk));
    if (site != p.SnowLoadSk)
        m.SnowLoadFreelyChosen = -1;
}

double expectedVelocityPressure(const Position& p, double qref)
{
    // The zone matters here just where the height profile does not apply: a zone outside the table
    // then gives 0, and an entered pressure other than 0 counts as freely chosen.
    const bool profile = roof::usesHeightProfile(p.WindZone, p.BuildingHeight);
    if (!profile && (p.WindZone < 1 || p.WindZone > roof::kWindZoneCount))
        return 0;
    // A terrain outside 1 and 2 is the North Sea islands' profile.
    const int terrain = p.TerrainCategory == 1 || p.TerrainCategory == 2 ? p.TerrainCategory : 3;
    // An altitude of 0 keeps the table as it stands; qref carries the raise.
    return roof::velocityPressure(p.WindZone, terrain, qref, p.BuildingHeight, 0);
}

void CheckVelocityPressureInput(Model& m)
{
    Position& p = m.in;
    p.VelocityPressure = float(roundToCents(p.VelocityPressure));
    m.VelocityPressureFreelyChosen = false;
    const roof::ReferencePressure r =
        roof::referenceVelocityPressure(p.WindZone, p.SiteAltitude, p.ReferenceVelocityPressure);
    // Stored before the comparison, which takes it as qref. The next run of the check passes the
    // stored value in again.
    p.ReferenceVelocityPressure = r.qref;
    m.AltitudeWindIncrease = r.raised ? -1 : 0;
    const float site = float(roundToCents(expectedVelocityPressure(p, p.ReferenceVelocityPressure)));
    if (site != p.VelocityPressure)
        m.VelocityPressureFreelyChosen = true;
}

std::vector<BaseLoadNote> baseLoadNotes(const Model& m)
{
    const QString wind = QStringLiteral(" Hinweis zu Windlast");
    const QString snow = QStringLiteral(" Hinweis zu Schneelast");
    std::vector<BaseLoadNote> notes;
    if (m.VelocityPressureFreelyChosen)
        notes.push_back({wind, QStringLiteral("Der Wert für den Geschwindigkeitsdruck q passt nicht zu den Einstellungen\n"
                                              "wie Höhe H über Grund bzw. Geländekategorie etc., bitte ggfs. prüfen!")});
    if (m.SnowLoadFreelyChosen == -1)
        notes.push_back({snow, QStringLiteral("Der Wert für die Schneelast sk passt nicht zu den Einstellungen wie Höhe "
                                              "über NN\nbzw. Schneelastzone etc., bitte ggfs. prüfen!")});
    if (m.in.SiteAltitude > 1500)
        notes.push_back({snow, QStringLiteral("Für die Geländehöhe von > 1500 m ü.NN ist die Schneelast für den "
                                              "Einzelfall zu bestimmen!")});
    // Both altitude limits are exclusive and tested separately: 1600 m gives the snow note and
    // then this one, 1100 m gives neither.
    if (m.in.SiteAltitude > 1100)
        notes.push_back({wind, QStringLiteral("Für die Geländehöhe von > 1100 m ü.NN ist die Windlast für den "
                                              "Einzelfall zu bestimmen!")});
    if (m.AltitudeWindIncrease == -1)
        notes.push_back({wind, QStringLiteral("Der Geschwindigkeitsdruck q,ref wurde mit dem Faktor (0,2 + Hs/1000) "
                                              "erhöht!")});
    return notes;
}

} // namespace contrafter
