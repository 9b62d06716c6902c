#include "common/core/snow_wind_defaults.h"

#include "common/core/settings_read.h"
#include "common/core/text_form.h"
#include "platform/core/file_save.h"

#include <QFile>


namespace common {

namespace {

// The largest values the defaults dialog computes, at its limits (zone 3
// at 8000 m: sk 0.31 + 2.91 * (8140 / 760)^2 = 334.1; qref 0.56 * 8.2 =
// 4.59; q at 100 m over terrain 2: 2.6 * 4.59 * 10^0.19 = 18.5), with room.
constexpr double kMaxSnowLoadSk = 400;
constexpr double kMaxQref = 5;
constexpr double kMaxVelocityPressure = 20;

} // namespace

SnowWindDefaults readSnowWindDefaults(const QByteArray& bytes, QString* problem)
{
    if (problem)
        problem->clear();
    TextReader r(bytes);
    double sk = 0, qref = 0, q = 0, height = 0;
    std::int16_t windZone = 0, terrain = 0, snowZone = 0, altitude = 0, lowland = 0;
    // One record on one line: a line end before the ninth value shows the
    // line split, and the values would read one place off.
    auto sameLine = [&]() {
        return r.lineEndsRead() == 0 || r.refuseLastField(QStringLiteral("Die Zeile endet vor dem neunten Wert."));
    };
    bool ok = r.readDouble(sk, 0, kMaxSnowLoadSk) && sameLine() && r.readDouble(qref, 0, kMaxQref) && sameLine()
              && r.readDouble(q, 0, kMaxVelocityPressure) && sameLine() && r.readInt16(windZone, 0, 8) && sameLine()
              && r.readInt16(terrain, 0, 3) && sameLine() && r.readInt16(snowZone, 0, 5) && sameLine()
              && r.readInt16(altitude, 0, 8000) && sameLine() && r.readDouble(height, 0, 100) && sameLine();
    // The height box takes 1 to 100 m; a 0 asks for the replacement.
    if (ok && float(height) != 0 && height < 1)
        ok = r.refuseLastField(QStringLiteral("Der Wert liegt außerhalb des zulässigen Bereichs von 1 bis 100."));
    ok = ok && r.readInt16(lowland, -1, 0);
    if (ok && !r.lastFieldEndedItsLine())
        ok = r.refuseLastField(QStringLiteral("Die Zeile hält mehr als neun Werte."));
    if (ok)
        r.refuseLinesAfterTheLast();
    SnowWindDefaults d;
    if (r.failed()) {
        if (problem)
            *problem = r.failureText();
        return d;
    }
    // Kept as a float: a value too small for one is a zero and takes the
    // replacement, as it would when read back from the saved 0.
    auto single = [](double x, float replacement) {
        const float f = float(x);
        return f == 0 ? replacement : f;
    };
    auto real = [](double x, double replacement) { return x == 0 ? replacement : x; };
    auto whole = [](std::int16_t x, std::int16_t replacement) { return x == 0 ? replacement : x; };
    d.DefaultSnowLoadSk = single(sk, 0.89f);
    d.DefaultQref = real(qref, 0.32);
    d.DefaultVelocityPressure = real(q, 0.5);
    d.DefaultWindZone = whole(windZone, 1);
    d.DefaultTerrainCategory = whole(terrain, 1);
    d.DefaultSnowZone = whole(snowZone, 3);
    d.DefaultSiteAltitude = whole(altitude, 300);
    d.DefaultBuildingHeight = single(height, 8);
    d.DefaultNorthLowland = lowland;
    return d;
}

SnowWindDefaults readSnowWindDefaultsFile(const QString& path, QString* problem)
{
    QByteArray bytes;
    if (readSettingsBytes(path, bytes, problem) != SettingsRead::Read)
        return SnowWindDefaults();
    return readSnowWindDefaults(bytes, problem);
}

SnowWindDefaults loadSnowWindDefaults(const QString& path)
{
    QString problem;
    const SnowWindDefaults d = readSnowWindDefaultsFile(path, &problem);
    if (!problem.isEmpty())
        reportRefusedSettingsFile(
            path, QStringLiteral("es gelten die Standardwerte für Schnee- und Windlasten des Programms."), problem);
    return d;
}

QByteArray snowWindDefaultsBytes(const SnowWindDefaults& d)
{
    TextWriter w;
    w.record({Field::single(d.DefaultSnowLoadSk), Field::dbl(d.DefaultQref), Field::dbl(d.DefaultVelocityPressure),
              Field::int16(d.DefaultWindZone), Field::int16(d.DefaultTerrainCategory),
              Field::int16(d.DefaultSnowZone), Field::int16(d.DefaultSiteAltitude),
              Field::single(d.DefaultBuildingHeight), Field::int16(d.DefaultNorthLowland)});
    return w.bytes();
}

bool writeSnowWindDefaultsFile(const QString& path, const SnowWindDefaults& d, QString* error)
{
    return platform::saveFileAtomically(path, snowWindDefaultsBytes(d), error);
}

} // namespace common
