#include "programs/steelcolumn/model/profile_tables.h"

#include "programs/steelcolumn/model/model.h"

#include "common/core/settings_read.h"
#include "common/core/text_form.h"
#include "common/core/text_records.h"
#include "platform/core/file_save.h"
#include "platform/core/number_format.h"

#include <algorithm>
#include <vector>

namespace steelcolumn {

const std::array<common::ProfileSeriesInfo, 19> kProfileSeries = {{
    {"IPE", "IPE.dat", 8},
    {"IPEa", "IPEa.dat", 8},
    {"IPEo", "IPEo.dat", 8},
    {"IPEv", "IPEv.dat", 8},
    {"HEA", "HEA.dat", 8},
    {"HEAA", "HEAA.dat", 8},
    {"HEB", "HEB.dat", 8},
    {"HEM", "HEM.dat", 8},
    {"HD", "HD.dat", 8},
    {"HL", "HL.dat", 8},
    {"HP", "HP.dat", 8},
    {"Quadratrohr - kalt", "QROk.dat", 6},
    {"Quadratrohr - warm", "QROw.dat", 6},
    {"Rechteckrohr - kalt", "RROk.dat", 6},
    {"Rechteckrohr - warm", "RROw.dat", 6},
    {"Rohre - kalt", "ROk.dat", 3},
    {"Rohre - warm", "ROw.dat", 3},
    {"eigene Profile", "Profildatei2.dat", 25, &readOwnProfileSeries},
    {"I-Profil", "I.dat", 11},
}};

namespace {

using common::Cell;
using F = common::RecordField;

// One row: 25 values a line each, each within the box it comes from; a
// blank row (the one of a new list) holds nothing.
void readOwnProfileRow(common::TextRecords& rec, Cell* row)
{
    const auto textOrNothing = [](const Cell& c, const char* what) {
        return c.isText() || c.isEmpty() ? QString() : QStringLiteral("%1 ist ein Text.").arg(QString::fromUtf8(what));
    };
    Cell& name = row[0];
    rec.read({F::value(name).refuseIf([&] {
        if (name.isText() && name.textValue().size() > kOwnProfileNameLength)
            return QStringLiteral("Die Bezeichnung ist länger als %1 Zeichen.").arg(kOwnProfileNameLength);
        return textOrNothing(name, "Die Bezeichnung");
    })});
    rec.read({F::number(row[1], {0, kOwnProfileKinds})});
    for (int box = 0; box < kOwnProfileBoxCount; ++box) {
        Cell& v = row[ownProfileColumn(box) - 1];
        const common::BoxRange k = ownProfileBox(box);
        // A box the editor left at 0 writes 0, whatever its lower limit.
        rec.read({F::number(v, {std::min(k.min, 0.0), k.max}).refuseIf([&v, k] {
            return v.num() == 0 || v.num() >= k.min ? QString()
                                                    : QStringLiteral("Der Wert liegt unter dem zulässigen Mindestwert %1.")
                                                          .arg(platform::plainNumber(k.min));
        })});
        if (ownProfileColumn(box) == 21) {
            for (int c = 22; c <= 23; ++c) {
                Cell& curve = row[c - 1];
                rec.read({F::value(curve).refuseIf([&curve] {
                    for (const char* letter : kBucklingCurves)
                        if (curve.isEmpty() || (curve.isText() && curve.textValue() == QLatin1String(letter)))
                            return QString();
                    return QStringLiteral("Die Knickspannungslinie ist keine von a, b, c und d.");
                })});
            }
            rec.read({F::value(row[23])}); // unused
        }
    }
}

} // namespace

bool readOwnProfileSeries(common::ProfileTable& t, int series, const QString& path, QString* problem)
{
    if (problem)
        problem->clear();
    // The list always offers at least one (perhaps blank) profile.
    const auto blank = [&] {
        t.setCount(series, 0);
        t.setCount(series, 1);
    };
    QByteArray bytes;
    switch (common::readSettingsBytes(path, bytes, problem)) {
    case common::SettingsRead::Missing: blank(); return true;
    case common::SettingsRead::Refused: blank(); return false;
    case common::SettingsRead::Read: break;
    }
    constexpr int kColumns = common::kProfileColumnCapacity;
    common::TextRecords rec(bytes);
    int count = 0;
    rec.read({F::count(count, {0, kMaxOwnProfiles}, kColumns).plain()});
    // A count of 0 stands for the one row behind it, or for one empty row
    // when nothing follows.
    const bool none = count == 0 && rec.onlyBlankLinesLeft();
    const int rows = none ? 0 : std::max(count, 1);
    std::vector<Cell> cells(std::size_t(rows) * kColumns);
    for (int r = 0; r < rows && !rec.failed(); ++r)
        readOwnProfileRow(rec, &cells[std::size_t(r) * kColumns]);
    if (!rec.finish()) {
        if (problem)
            *problem = rec.problem();
        blank();
        return false;
    }
    if (rows == 0) {
        blank();
        return true;
    }
    t.setCount(series, 0);
    t.setCount(series, std::int16_t(rows));
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= kColumns; ++c)
            t.setValue(series, c, r, cells[std::size_t(r - 1) * kColumns + std::size_t(c - 1)]);
    return true;
}

common::ProfileTable loadProfileTables(const QString& folder, QStringList* problems)
{
    return common::LoadProfileTables(folder, kProfileSeries, problems);
}

QByteArray ownProfileFileBytes(const common::ProfileTable& t)
{
    common::TextWriter w;
    const int n = t.count(kOwnProfileFamily);
    w.record({common::Field::int16(std::int16_t(n))});
    for (int row = 1; row <= n; ++row)
        for (int c = 1; c <= common::kProfileColumnCapacity; ++c)
            w.record({common::Field::any(t.value(kOwnProfileFamily, c, row))});
    return w.bytes();
}

bool saveOwnProfileFile(const QString& path, const common::ProfileTable& t, QString* error)
{
    return platform::saveFileAtomically(path, ownProfileFileBytes(t), error);
}

} // namespace steelcolumn
