#include "programs/rafterpurlin/analysis/startup_files.h"

#include "common/core/text_form.h"

#include <QFile>

#include <cmath>

namespace rafterpurlin {

PositionDefaults readPositionDefaults(const QByteArray& bytes)
{
    common::TextReader r(bytes);
    double v[9] = {};
    for (double& x : v)
        if (!r.readDouble(x) || !std::isfinite(x))
            x = 0;
    auto whole = [](double x, Int16 replacement) {
        const double w = std::round(x);
        return w == 0 || std::abs(w) > 32767 ? replacement : Int16(w);
    };
    auto real = [](double x, double replacement) {
        return x == 0 || std::abs(x) > 1e30 ? replacement : x;
    };
    PositionDefaults d;
    d.DefaultSnowLoadSk = float(real(v[0], 0.89));
    d.DefaultQref = real(v[1], 0.32);
    d.DefaultVelocityPressure = real(v[2], 0.5);
    d.DefaultWindZone = whole(v[3], 1);
    d.DefaultTerrainCategory = whole(v[4], 1);
    d.DefaultSnowZone = whole(v[5], 3);
    d.DefaultSiteAltitude = whole(v[6], 300);
    d.DefaultBuildingHeight = float(real(v[7], 8));
    d.DefaultNorthLowland = v[8] != 0 ? -1 : 0;
    return d;
}

PositionDefaults readPositionDefaultsFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return readPositionDefaults(QByteArray());
    return readPositionDefaults(f.readAll());
}

} // namespace rafterpurlin
