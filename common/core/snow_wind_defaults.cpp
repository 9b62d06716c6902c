#include "common/core/snow_wind_defaults.h"

#include "common/core/text_form.h"
#include "platform/core/file_read.h"
#include "platform/core/file_save.h"

#include <QFile>

#include <cmath>

namespace common {

SnowWindDefaults readSnowWindDefaults(const QByteArray& bytes)
{
    TextReader r(bytes);
    double v[9] = {};
    for (double& x : v)
        if (!r.readDouble(x) || !std::isfinite(x))
            x = 0;
    auto whole = [](double x, std::int16_t replacement) {
        const double w = std::round(x);
        return w == 0 || std::abs(w) > 32767 ? replacement : std::int16_t(w);
    };
    auto real = [](double x, double replacement) {
        return x == 0 || std::abs(x) > 1e30 ? replacement : x;
    };
    // Kept as a float: a value too small for one is a zero and takes the
    // replacement, as it would when read back from the saved 0.
    auto single = [](double x, float replacement) {
        const float f = float(x);
        return f == 0 || std::abs(x) > 1e30 ? replacement : f;
    };
    SnowWindDefaults d;
    d.DefaultSnowLoadSk = single(v[0], 0.89f);
    d.DefaultQref = real(v[1], 0.32);
    d.DefaultVelocityPressure = real(v[2], 0.5);
    d.DefaultWindZone = whole(v[3], 1);
    d.DefaultTerrainCategory = whole(v[4], 1);
    d.DefaultSnowZone = whole(v[5], 3);
    d.DefaultSiteAltitude = whole(v[6], 300);
    d.DefaultBuildingHeight = single(v[7], 8);
    d.DefaultNorthLowland = v[8] != 0 ? -1 : 0;
    return d;
}

SnowWindDefaults readSnowWindDefaultsFile(const QString& path)
{
    QByteArray bytes;
    if (platform::readRegularFile(path, bytes) != platform::FileRead::Ok)
        return readSnowWindDefaults(QByteArray());
    return readSnowWindDefaults(bytes);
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
