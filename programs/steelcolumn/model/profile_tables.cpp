#include "programs/steelcolumn/model/profile_tables.h"

#include "programs/steelcolumn/model/model.h"

#include "common/core/own_profile_file.h"
#include "common/core/text_form.h"
#include "common/core/text_records.h"
#include "platform/core/file_save.h"
#include "platform/core/number_format.h"

#include <QDir>

#include <algorithm>
#include <limits>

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

// One row: 25 values a line each, as the editor writes them; a blank row
// (the one of a new list) holds nothing. The kind and the buckling curves
// index no table (the editor shows only the options and letters it has), so
// any kind that rounds to a 16-bit number, any curve text and a designation
// of any length are taken; a kind with a fraction is kept as written, and
// the section values take it rounded half to even. A kind that rounds
// beyond 16 bits does not fit the integer they take it into. A number is
// taken as the file holds it, whatever the editor's box would
// take: a profile that cannot be designed (a negative area) says so where it
// is chosen, and the rest of the list stays.
void readOwnProfileRow(common::TextRecords& rec, Cell* row)
{
    rec.read({common::ownProfileName(row[0], std::numeric_limits<int>::max(), true)});
    // The limits judge the kind rounded half to even: 32767.4 is 32767,
    // -32768.5 is -32768, 32767.5 is 32768 and too large.
    rec.read({F::number(row[1], common::kAnyNumber).refuseIf([&kind = row[1]] {
        const double k = platform::roundHalfEven(kind.num());
        return k >= common::kAnyInt16.min && k <= common::kAnyInt16.max
            ? QString()
            : QStringLiteral("Der Wert liegt außerhalb des zulässigen Bereichs von -32768 bis 32767.");
    })});
    for (int box = 0; box < kOwnProfileBoxCount; ++box) {
        rec.read({common::ownProfileValue(row[ownProfileColumn(box) - 1], common::kAnyNumber)});
        if (ownProfileColumn(box) == 21) {
            for (int c = 22; c <= 23; ++c)
                rec.read({F::value(row[c - 1])});
            rec.read({F::value(row[23])}); // unused
        }
    }
}

} // namespace

// The rows the count announces are read, as far as the file holds them;
// what stands behind them is not.
bool readOwnProfileSeries(common::ProfileTable& t, int series, const QString& path, QString* problem)
{
    return common::readOwnProfileFile(t, series, path, kMaxOwnProfiles, common::kProfileColumnCapacity,
                                      readOwnProfileRow, problem, true, 0, true);
}

// The tables are kept by hand: one that ends before its count's rows keeps
// what it holds, the other cells empty, without a note.
common::ProfileTable loadProfileTables(const QString& folder, QStringList* problems, bool* ownProfilesUnread)
{
    QStringList found;
    common::ProfileTable t =
        common::LoadProfileTables(folder, kProfileSeries, &found, common::DamagedProfileFile::ShortTableKept);
    if (ownProfilesUnread) {
        const QString own = QDir::toNativeSeparators(QDir(folder).filePath(kOwnProfileFile)) + QStringLiteral(", ");
        *ownProfilesUnread = std::any_of(found.cbegin(), found.cend(), [&](const QString& p) { return p.startsWith(own); });
    }
    if (problems)
        *problems += found;
    return t;
}

QByteArray ownProfileFileBytes(const common::ProfileTable& t)
{
    common::TextWriter w;
    const int n = t.count(kOwnProfileFamily);
    w.record({common::Field::int16(std::int16_t(n))});
    for (int row = 1; row <= n; ++row)
        for (int c = 1; c <= common::kProfileColumnCapacity; ++c) {
            // A whole kind is written as its digits, a fraction as it stands.
            const Cell& v = t.value(kOwnProfileFamily, c, row);
            w.record({c == 2 ? common::Field::wholeNumber(v) : common::Field::any(v)});
        }
    return w.bytes();
}

bool saveOwnProfileFile(const QString& path, const common::ProfileTable& t, QString* error)
{
    return platform::saveFileAtomically(path, ownProfileFileBytes(t), error);
}

} // namespace steelcolumn
