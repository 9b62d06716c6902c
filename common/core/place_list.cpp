#include "common/core/place_list.h"

#include "common/core/settings_read.h"
#include "common/core/text_records.h"
#include "platform/core/number_format.h"

#include <algorithm>

namespace common {

namespace {

using F = RecordField;

// One place, its 14 values one after the other: the texts and values kept
// as they stand, the map position a number (it places the dot and the pin;
// one off the map is drawn off the map).
bool readPlace(TextRecords& rec, PlaceRecord& p)
{
    std::array<Cell, 15>& v = p.fields;
    return rec.read({F::value(v[1]), F::value(v[2]), F::value(v[3]), F::value(v[4]), F::value(v[5]), F::value(v[6]),
                     F::value(v[7]), F::value(v[8]), F::value(v[9]), F::value(v[10]), F::value(v[11]), F::value(v[12]),
                     F::number(v[13], kAnyNumber), F::number(v[14], kAnyNumber)});
}

void addLeadingZeros(PlaceRecord& p)
{
    QString postal = p.fields[1].str();
    if (postal.size() == 4)
        postal.prepend(QLatin1Char('0'));
    p.fields[1] = Cell(postal);
    QString area = p.fields[6].str();
    if (!area.startsWith(QLatin1Char('0')))
        area.prepend(QLatin1Char('0'));
    p.fields[6] = Cell(area);
}

// Far off the map a place is drawn nowhere: held where a drawing's whole
// numbers reach.
int mapUnits(double v) { return int(std::clamp(v, -kFarOffTheMap, kFarOffTheMap)); }
// The marker's map units as a whole-number conversion takes them: to the
// nearest, a half to the even one.
int wholeMapUnits(double v) { return mapUnits(platform::roundHalfEven(v)); }
} // namespace

std::optional<QPoint> placeMapPoint(const PlaceRecord& p)
{
    const Cell& x = p.fields[13];
    const Cell& y = p.fields[14];
    if (!x.isNumber() || !y.isNumber())
        return std::nullopt;
    return QPoint(mapUnits(x.num()), mapUnits(y.num()));
}

QPoint placeMarkerPoint(const PlaceRecord& p)
{
    const auto at = [&](int field) {
        const Cell& c = p.fields[std::size_t(field)];
        return c.isNumber() ? wholeMapUnits(c.num()) : 0;
    };
    return QPoint(at(13), at(14));
}

PlaceRecord missingPlace()
{
    PlaceRecord p;
    addLeadingZeros(p);
    return p;
}

void addMissingPlaces(std::vector<PlaceRecord>& list, std::size_t count)
{
    if (list.size() < count)
        list.resize(count, missingPlace());
}

int readPlaceList(const QByteArray& bytes, std::vector<PlaceRecord>& out, QString* problem, int mostPlaces,
                  int* countLine, PlaceCount countKind)
{
    TextRecords rec(bytes);
    int count = 0;
    RecordField countField = F::number(count, {0, double(mostPlaces)});
    if (countKind == PlaceCount::Rounded)
        countField.rounded();
    // A refused count line gives no count.
    if (!rec.read({countField}))
        count = 0;
    if (countLine)
        *countLine = count;
    int added = 0;
    for (int i = 0; i < count && !rec.failed(); ++i) {
        PlaceRecord p;
        if (!readPlace(rec, p))
            break;
        addLeadingZeros(p);
        out.push_back(std::move(p));
        ++added;
    }
    // What follows the count's last place is not the list's: it is left
    // unread.
    if (problem)
        *problem = rec.problem();
    return added;
}

int readPlaceListFile(const QString& path, std::vector<PlaceRecord>& out, QString* problem, int mostPlaces,
                      int* countLine, PlaceCount countKind)
{
    if (countLine)
        *countLine = 0;
    QByteArray bytes;
    if (readSettingsBytes(path, bytes, problem) != SettingsRead::Read)
        return 0;
    return readPlaceList(bytes, out, problem, mostPlaces, countLine, countKind);
}

int loadPlaceListFile(const QString& path, std::vector<PlaceRecord>& out, int mostPlaces, int* countLine,
                      PlaceCount countKind)
{
    QString problem;
    const int added = readPlaceListFile(path, out, &problem, mostPlaces, countLine, countKind);
    if (problem.isEmpty())
        return added;
    if (added == 0)
        reportRefusedSettingsFile(path, QStringLiteral("die Ortsliste enthält keinen ihrer Orte."), problem);
    else
        reportPartlyReadSettingsFile(path,
                                     added == 1
                                         ? QStringLiteral("die Ortsliste enthält nur ihren ersten Ort.")
                                         : QStringLiteral("die Ortsliste enthält nur ihre ersten %1 Orte.").arg(added),
                                     problem);
    return added;
}

} // namespace common
