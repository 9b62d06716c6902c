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

inline const QString kPlaceFileName = QStringLiteral("D.dat");
inline const QString kUserPlaceFileName = QStringLiteral("DUser.dat");

// Appends the places of one place list: the count, then 14 fields a place.
// A postal code of 4 characters gets a leading "0", an area code that does
// not start with "0" gets one. Returns the number of places appended; a
// place cut short is not appended.
int readPlaceList(const QByteArray& bytes, std::vector<PlaceRecord>& out);
int readPlaceListFile(const QString& path, std::vector<PlaceRecord>& out);

} // namespace rafterpurlin
