// Builds the place list "D.dat" of the roof programs from the public place
// data: make_place_list <plz_orte.csv> <plz_orte_hoehen_zuordnung.csv> <D.dat>
// Area code, zones and the special snow flags stay empty: the data holds none.
#include "common/core/text_form.h"

#include <QFile>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// One CSV line: commas separate, double quotes enclose a field.
QStringList splitCsv(const QString& line)
{
    QStringList out;
    QString field;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < line.size() && line[i + 1] == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            out << field;
            field.clear();
        } else {
            field += c;
        }
    }
    out << field;
    return out;
}

bool readCsv(const char* path, std::vector<QStringList>& rows)
{
    QFile f(QString::fromLocal8Bit(path));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (int i = 1; i < lines.size(); ++i)
        rows.push_back(splitCsv(lines[i].trimmed()));
    return true;
}

struct Place {
    QString plz, name, kreis, regbez, land;
    QString altitude;
    int x = 0, y = 0;
};

// The site map is 384 × 390 units; Germany spans about 47,2° to 55,1° N and
// 5,8° to 15,1° E. Equal scale in both directions at 51° N.
constexpr double kUnitsPerDegreeLat = 390.0 / 8.3;
constexpr double kNorth = 55.3;
constexpr double kCentreLon = 10.45;

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_place_list <plz_orte.csv> <plz_orte_hoehen_zuordnung.csv> <D.dat>\n");
        return 2;
    }
    std::vector<QStringList> places, heights;
    if (!readCsv(argv[1], places) || !readCsv(argv[2], heights)) {
        std::fprintf(stderr, "cannot read the place data\n");
        return 1;
    }
    // Both files hold the same rows in the same order; key by postal code and name.
    QHash<QString, QString> altitude;
    for (const QStringList& h : heights)
        if (h.size() >= 9)
            altitude.insert(h[0] + QLatin1Char('|') + h[1], h[8]);
    std::vector<Place> list;
    const double lonScale = kUnitsPerDegreeLat * std::cos(51.0 * 3.14159265358979 / 180);
    for (const QStringList& r : places) {
        if (r.size() < 13)
            continue;
        Place p;
        p.plz = r[0];
        p.name = r[1];
        p.kreis = r[5];
        p.regbez = r[7];
        p.land = r[10];
        p.altitude = altitude.value(p.plz + QLatin1Char('|') + p.name);
        const double lat = r[2].toDouble(), lon = r[3].toDouble();
        p.x = int(std::lround(192 + (lon - kCentreLon) * lonScale));
        p.y = int(std::lround((kNorth - lat) * kUnitsPerDegreeLat));
        list.push_back(p);
    }
    std::stable_sort(list.begin(), list.end(), [](const Place& a, const Place& b) {
        return a.name != b.name ? a.name < b.name : a.plz < b.plz;
    });
    common::TextWriter w;
    w.record({common::Field::int32(int(list.size()))});
    using common::Cell;
    using common::Field;
    for (const Place& p : list) {
        bool whole = false;
        const int alt = p.altitude.toInt(&whole);
        w.record({Field::text(p.plz), Field::text(p.name), Field::text(p.kreis), Field::text(p.regbez),
                  Field::text(p.land), Field::text(QString()),
                  whole ? Field::int16(std::int16_t(alt)) : Field::any(Cell()), Field::text(QString()),
                  Field::any(Cell()), Field::any(Cell()), Field::any(Cell()), Field::any(Cell()),
                  Field::int16(std::int16_t(p.x)), Field::int16(std::int16_t(p.y))});
    }
    if (!w.saveTo(QString::fromLocal8Bit(argv[3]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
