#include "common/core/place_list.h"

#include "common/core/settings_read.h"
#include "common/core/text_records.h"

namespace common {

namespace {

using F = RecordField;

// One place on a line of its own: the texts and values kept as they stand,
// the map position on the site map (it places the dot and the pin).
bool readPlace(TextRecords& rec, PlaceRecord& p)
{
    std::array<Cell, 15>& v = p.fields;
    return rec.read({F::value(v[1]), F::value(v[2]), F::value(v[3]), F::value(v[4]), F::value(v[5]), F::value(v[6]),
                     F::value(v[7]), F::value(v[8]), F::value(v[9]), F::value(v[10]), F::value(v[11]), F::value(v[12]),
                     F::number(v[13], {0, kSiteMapWidth}), F::number(v[14], {0, kSiteMapHeight})});
}

void addLeadingZeros(PlaceRecord& p)
{
    QString postal = p.fields[1].str();
    if (postal.size() == 4)
        postal.prepend(QLatin1Char('0'));
    p.fields[1] = Cell(postal);
    QString area = p.fields[6].str();
    if (!area.isEmpty() && !area.startsWith(QLatin1Char('0')))
        area.prepend(QLatin1Char('0'));
    p.fields[6] = Cell(area);
}

} // namespace

int readPlaceList(const QByteArray& bytes, std::vector<PlaceRecord>& out, QString* problem)
{
    TextRecords rec(bytes);
    int count = 0;
    rec.read({F::number(count, {0, kAnyNumber.max})});
    int added = 0;
    for (int i = 0; i < count && !rec.failed(); ++i) {
        PlaceRecord p;
        if (!readPlace(rec, p))
            break;
        addLeadingZeros(p);
        out.push_back(std::move(p));
        ++added;
    }
    rec.finish();
    if (problem)
        *problem = rec.problem();
    return added;
}

int readPlaceListFile(const QString& path, std::vector<PlaceRecord>& out, QString* problem)
{
    QByteArray bytes;
    if (readSettingsBytes(path, bytes, problem) != SettingsRead::Read)
        return 0;
    return readPlaceList(bytes, out, problem);
}

int loadPlaceListFile(const QString& path, std::vector<PlaceRecord>& out)
{
    QString problem;
    const int added = readPlaceListFile(path, out, &problem);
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
