#pragma once

#include "programs/rafterpurlin/analysis/model.h"

#include <QByteArray>

namespace rafterpurlin {

inline const QString kDefaultsFileName = QStringLiteral("Standard.dat");

// Reads the one record of "Standard.dat"; a value that is 0 or missing
// (a missing file included) takes its replacement (0.89, 0.32, 0.5, 1, 1,
// 3, 300, 8; the lowland flag stays 0).
PositionDefaults readPositionDefaults(const QByteArray& bytes);
PositionDefaults readPositionDefaultsFile(const QString& path);

} // namespace rafterpurlin
