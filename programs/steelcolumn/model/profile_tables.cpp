#include "programs/steelcolumn/model/profile_tables.h"

#include "programs/steelcolumn/model/model.h"

#include "common/core/text_form.h"
#include "platform/core/file_save.h"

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
    {"eigene Profile", "Profildatei2.dat", 25},
    {"I-Profil", "I.dat", 11},
}};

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
