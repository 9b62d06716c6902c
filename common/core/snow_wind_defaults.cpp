#include "common/core/snow_wind_defaults.h"

#include "common/core/settings_read.h"
#include "common/core/text_form.h"
#include "common/core/text_records.h"
#include "platform/core/file_save.h"

#include <QFile>


namespace common {

namespace {

SnowWindDefaults withReplacements(double sk, double qref, double q, std::int16_t windZone, std::int16_t terrain,
                                  std::int16_t snowZone, std::int16_t altitude, float height, std::int16_t lowland)
{
    SnowWindDefaults d;
    // Kept as a float: a value too small for one is a zero and takes the
    // replacement, as it would when read back from the saved 0.
    auto single = [](double x, float replacement) {
        const float f = float(x);
        return f == 0 ? replacement : f;
    };
    auto real = [](double x, double replacement) { return x == 0 ? replacement : x; };
    auto integer = [](std::int16_t x, std::int16_t replacement) { return x == 0 ? replacement : x; };
    d.DefaultSnowLoadSk = single(sk, 0.89f);
    d.DefaultQref = real(qref, 0.32);
    d.DefaultVelocityPressure = real(q, 0.5);
    d.DefaultWindZone = integer(windZone, 1);
    d.DefaultTerrainCategory = integer(terrain, 1);
    d.DefaultSnowZone = integer(snowZone, 3);
    d.DefaultSiteAltitude = integer(altitude, 300);
    d.DefaultBuildingHeight = single(height, 8);
    d.DefaultNorthLowland = lowland;
    return d;
}

} // namespace

SnowWindDefaults readSnowWindDefaults(const QByteArray& bytes, QString* problem, SnowWindValues values,
                                      QString* replaced)
{
    if (problem)
        problem->clear();
    if (replaced)
        replaced->clear();
    double sk = 0, qref = 0, q = 0;
    // Read as the float it is kept in: a value too small for one is a 0.
    float height = 0;
    std::int16_t windZone = 0, terrain = 0, snowZone = 0, altitude = 0, lowland = 0;
    using F = RecordField;
    if (values == SnowWindValues::SiteSix) {
        TextRecords::Options shorter;
        shorter.endsAfterAnyField = true;
        TextRecords rec(bytes, shorter);
        // A whole-number field takes a fraction rounded half to even, as the
        // conversion of the read value does.
        rec.read({F::number(sk, kAnySingle), F::number(qref, kAnySingle), F::number(q, kAnySingle),
                  F::number(windZone, kAnyInt16).rounded(), F::number(terrain, kAnyInt16).rounded(),
                  F::number(snowZone, kAnyInt16).rounded(), F::number(altitude, kAnyInt16).rounded(),
                  F::number(height, kAnySingle), F::number(lowland, kAnyInt16).rounded()});
        // The file holds one record of nine values: what follows them is not
        // read, but a file that ends without its line end was cut.
        if (!rec.checkTheLastLineEnds()) {
            if (problem)
                *problem = rec.problem();
            return SnowWindDefaults();
        }
        return withReplacements(sk, qref, q, windZone, terrain, snowZone, altitude, height, lowland);
    }
    TextRecords rec(bytes);
    // One record; 0 asks for the replacement. The whole-number fields take a
    // fraction rounded half to even, and their limits judge the rounded value.
    rec.read({F::number(sk, kDefaultSnowLoadSkRange), F::number(qref, kDefaultQrefRange),
              F::number(q, kDefaultVelocityPressureRange), F::number(windZone, {0, 8}).rounded(),
              F::number(terrain, {0, 3}).rounded(), F::number(snowZone, {0, 5}).rounded(),
              F::number(altitude, kDefaultSiteAltitudeRange).rounded()});
    const int heightLine = rec.line();
    rec.read({F::number(height, kDefaultBuildingHeightRange)});
    if (values == SnowWindValues::Nine)
        rec.read({F::number(lowland, kAnyInt16).rounded()});
    // What follows the values read, on their line or later, is not read;
    // with the ninth value last, a file that ends without its line end was
    // cut.
    const bool whole = values == SnowWindValues::Nine ? rec.checkTheLastLineEnds() : !rec.failed();
    if (!whole) {
        if (problem)
            *problem = rec.problem();
        return SnowWindDefaults();
    }
    // A negative height turns the rafter's wind areas inside out: it alone
    // takes the replacement of a 0.
    if (height < 0) {
        if (replaced)
            *replaced = QStringLiteral("Zeile %1: der Wert „%2“ liegt unter dem zulässigen Mindestwert 0.")
                            .arg(heightLine)
                            .arg(QString::number(height));
        height = 0;
    }
    return withReplacements(sk, qref, q, windZone, terrain, snowZone, altitude, height, lowland);
}

SnowWindDefaults readSnowWindDefaultsFile(const QString& path, QString* problem, SnowWindValues values,
                                          QString* replaced)
{
    if (replaced)
        replaced->clear();
    QByteArray bytes;
    if (readSettingsBytes(path, bytes, problem) != SettingsRead::Read)
        return SnowWindDefaults();
    return readSnowWindDefaults(bytes, problem, values, replaced);
}

SnowWindDefaults loadSnowWindDefaults(const QString& path, SnowWindValues values)
{
    QString problem, replaced;
    const SnowWindDefaults d = readSnowWindDefaultsFile(path, &problem, values, &replaced);
    if (!problem.isEmpty())
        reportRefusedSettingsFile(
            path, QStringLiteral("es gelten die Standardwerte für Schnee- und Windlasten des Programms."), problem);
    else if (!replaced.isEmpty())
        reportPartlyReadSettingsFile(path, QStringLiteral("für die Höhe über Grund gilt 8 m."), replaced);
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
