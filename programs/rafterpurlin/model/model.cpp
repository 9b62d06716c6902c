#include "programs/rafterpurlin/model/model.h"

namespace rafterpurlin {

Position::Position()
{
    SpanLength(1) = 3.0;
    SpanLength(2) = 2.5;
    SupportWidth.fill(kDefaultSupportWidth);
}

void setNewPosition(Model& m)
{
    // A new position keeps the place, the crack-bolt choice and G,mean, which
    // only a data file sets.
    const QString place = m.in.PlaceName;
    const Int16 crackBolt = m.in.CrackBoltOn;
    const double gMean = m.in.GMean;
    m.in = Position();
    m.in.PlaceName = place;
    m.in.CrackBoltOn = crackBolt;
    m.in.GMean = gMean;
    const PositionDefaults& d = m.defaults;
    m.in.SnowLoadSk = d.DefaultSnowLoadSk;
    m.in.ReferenceVelocityPressure = float(d.DefaultQref);
    m.in.VelocityPressure = float(d.DefaultVelocityPressure);
    m.in.WindZone = d.DefaultWindZone;
    m.in.TerrainCategory = d.DefaultTerrainCategory;
    m.in.SnowZone = d.DefaultSnowZone;
    m.in.SiteAltitude = d.DefaultSiteAltitude;
    m.in.BuildingHeight = d.DefaultBuildingHeight;
    m.in.NorthLowlandSnow = d.DefaultNorthLowland != 0;
    m.FlatRoof = false;
    m.AltitudeWindIncrease = 0;
}

QString loadCaseName(int number)
{
    static const char* const names[kLoadCaseCount] = {
        "LF g (z-Richtung)",
        "LF g (y-Richtung)",
        "LF s (z-Richtung) - Werte immer für Grundkombination",
        "LF s (y-Richtung) - Werte immer für Grundkombination",
        "LF w (Anströmung 0° für Bemessung)",
        "LF w (Anströmung 90° von links für Auflager)",
        "LF w (Anströmung 90° von rechts für Auflager)",
        "LF w (Anströmung 0° für Auflager)",
        "LF Einzellast Qk (Feld z-Richtung)",
        "LF Einzellast Qk (Feld y-Richtung)",
        "LF Einzellast Qk (Kragarm z-Richtung)",
        "LF Einzellast Qk (Kragarm y-Richtung)",
        "LF w (Anströmung 180° bei Pultdach für Auflager)",
    };
    return number >= 1 && number <= kLoadCaseCount ? QString::fromUtf8(names[number - 1]) : QString();
}

QString boltSizeName(int number)
{
    static const int d[5] = {10, 12, 16, 20, 24};
    return number >= 1 && number <= 5 ? QStringLiteral(" d = %1 mm ").arg(d[number - 1]) : QString();
}

std::array<float, 2> nailSize(int number)
{
    static const float table[kNailSizeCount][2] = {
        {27, 60}, {30, 60}, {30, 70}, {30, 80}, {34, 60}, {34, 70}, {34, 80}, {34, 90}, {38, 70},
        {38, 80}, {38, 90}, {38, 100}, {42, 90}, {42, 100}, {42, 110}, {46, 90}, {46, 100}, {46, 120},
        {50, 100}, {50, 120}, {50, 140}, {55, 140}, {60, 150}, {60, 160}, {60, 180}, {70, 200}, {80, 280},
    };
    if (number < 1 || number > kNailSizeCount)
        return {0, 0};
    return {table[number - 1][0], table[number - 1][1]};
}

double totalLength(const Position& p)
{
    double sum = p.CantileverLeft + double(p.CantileverRight);
    for (int i = 1; i <= p.SpanCount && p.SpanLength.inRange(i); ++i)
        sum += p.SpanLength(i);
    return sum;
}

} // namespace rafterpurlin
