/*
 * Reads the default values for new positions and the place lists from text data. The file variants
 * only load the bytes and pass them to the parsing functions, so a file that cannot be opened ends
 * in the replacements or in 0 places. Defaults are repaired value by value, while a place list
 * stops at the first incomplete place and keeps those before it.
 */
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
    // The zero test follows the rounding: 2.6 becomes 3, but 0.4 becomes 0 and takes the
    // replacement, as does 40000, which would not fit an Int16.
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

int readPlaceList(const QByteArray& bytes, std::vector<PlaceRecord>& out)
{
    common::TextReader r(bytes);
    int count = 0;
    if (!r.readInt32(count) || count <= 0)
        return 0;
    int added = 0;
    for (int i = 0; i < count; ++i) {
        PlaceRecord p;
        // Fields are numbered from 1, so element 0 stays untouched. The place joins the list only
        // after all 14 reads have succeeded.
        for (int f = 1; f <= 14; ++f)
            if (!r.readAny(p.fields[std::size_t(f)]))
                return added;
        QString postal = p.fields[1].str();
        // "1234" becomes "01234"; codes of other lengths stay as they are.
        if (postal.size() == 4)
            postal.prepend(QLatin1Char('0'));
        p.fields[1] = common::Cell(postal);
        QString area = p.fields[6].str();
        // An empty area code does not start with "0" either and so becomes "0".
        if (!area.startsWith(QLatin1Char('0')))
            area.prepend(QLatin1Char('0'));
        p.fields[6] = common::Cell(area);
        out.push_back(std::move(p));
        ++added;
    }
    return added;
}

int readPlaceListFile(const QString& path, std::vector<PlaceRecord>& out)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return readPlaceList(f.readAll(), out);
}

PositionDefaults readPositionDefaultsFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return readPositionDefaults(QByteArray());
    return readPositionDefaults(f.readAll());
}

} // namespace rafterpurlin
