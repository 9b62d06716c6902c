#pragma once

// The concrete design tables shipped in the source tree's data folder.

#include "common/core/design_tables.h"

#include <QString>

namespace common::test {

inline DesignTables readShippedDesignTables()
{
    const QString dir = QStringLiteral(BRAMIL_SOURCE_DATA_DIR "/design-tables/");
    DesignTables t;
    t.kd = readDesignTable(dir + QLatin1String(KdTableFile), DesignTableKind::Kd);
    t.kd2 = readDesignTable(dir + QLatin1String(KdTable2File), DesignTableKind::Kd2);
    t.rho = readDesignTable(dir + QLatin1String(RhoTableFile), DesignTableKind::Rho);
    return t;
}

// Read once for the whole run.
inline const DesignTables& shippedDesignTables()
{
    static const DesignTables t = readShippedDesignTables();
    return t;
}

} // namespace common::test
