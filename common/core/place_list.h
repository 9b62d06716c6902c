#pragma once

// The place lists of the roof programs ("D.dat" and the user's "DUser.dat"):
// the count, then the places, 14 values each, however the lines hold them.

#include "common/core/value_cell.h"

#include <QByteArray>
#include <QPoint>
#include <QString>

#include <array>
#include <limits>
#include <optional>
#include <vector>

namespace common {

inline const QString kPlaceFileName = QStringLiteral("D.dat");
inline const QString kUserPlaceFileName = QStringLiteral("DUser.dat");

// What a site dialog that shows the delivered place list says about it: where
// places and heights come from, and that the zones are the user's to choose.
inline const QString kSiteNote = QStringLiteral(
    "Schnee- und Windlastzonen sind nicht enthalten: bitte nach den Bekanntmachungen der Länder wählen. "
    "Die Höhen sind Näherungswerte, bitte prüfen.");
inline const QString kPlaceAttribution = QStringLiteral(
    "Postleitzahlen und Orte: GeoNames (www.geonames.org), Lizenz CC BY 4.0, aufbereitet von zauberware; "
    "Orte und Geländehöhen: GeoNames cities500, Lizenz CC BY 4.0; Vorwahlen: libphonenumber, © The "
    "Libphonenumber Authors, Apache-Lizenz 2.0");
inline QString placeListNote() { return kSiteNote + QStringLiteral("\n") + kPlaceAttribution; }

// Map units of the site map: the place list's map x runs 0 to 384 across,
// map y 0 to 390 down.
inline constexpr int kSiteMapWidth = 384;
inline constexpr int kSiteMapHeight = 390;

// 1 postal code, 2 place name, 3 district, 4 region, 5 state, 6 area code,
// 7 altitude, 8 snow-zone text, 9 wind zone, 10 lowland flag, 11 island
// flag, 12 snow flag, 13 map x, 14 map y; index 0 unused. An empty field
// means the list does not know the value.
struct PlaceRecord {
    std::array<Cell, 15> fields;
};

// The place's map position (fields 13 and 14), where it is one: both
// numbers. A position far off the map is held at a distance that a drawing
// takes.
inline constexpr double kFarOffTheMap = 100000;
std::optional<QPoint> placeMapPoint(const PlaceRecord& p);
// Where a site dialog puts its marker for the place: each of fields 13 and
// 14 on its own, each taken as a whole number (to the nearest, a half to
// the even one), one that holds no number at 0.
QPoint placeMarkerPoint(const PlaceRecord& p);

// A place a list's count line gives that the list does not hold: empty, and
// made up as every read place is (its area code "0").
PlaceRecord missingPlace();
// Grows the list to count places with missing ones; a longer list stays.
void addMissingPlaces(std::vector<PlaceRecord>& list, std::size_t count);

// Appends the places of one list. A postal code of 4 characters gets a
// leading "0", an area code that does not start with "0" gets one (an empty
// one too). Returns the number appended: the places up to the first
// damaged one, or up to the count the list gives; what follows the count's
// last place is left unread. problem, when given, takes where and why the
// list's places were not read whole (empty when they were).
// A count line above mostPlaces (a program that keeps the count in 16
// bits) is refused, and with it every place. countLine, when given, takes
// the count the list's first line gives (0 where it gives none). A program
// that keeps the count as an integer reads a count line with a fraction
// rounded half to even ("2.5" gives 2); otherwise it is refused.
inline constexpr int kAnyPlaceCount = std::numeric_limits<int>::max();
enum class PlaceCount { Whole, Rounded };
int readPlaceList(const QByteArray& bytes, std::vector<PlaceRecord>& out, QString* problem = nullptr,
                  int mostPlaces = kAnyPlaceCount, int* countLine = nullptr, PlaceCount countKind = PlaceCount::Whole);
int readPlaceListFile(const QString& path, std::vector<PlaceRecord>& out, QString* problem = nullptr,
                      int mostPlaces = kAnyPlaceCount, int* countLine = nullptr,
                      PlaceCount countKind = PlaceCount::Whole);
// The same for a list of the program's start: a missing file adds nothing
// and says nothing; one that was not read whole is named once with its line
// and reason and with what the list took of it. No program writes the lists,
// so the places behind the damage stay in the file.
int loadPlaceListFile(const QString& path, std::vector<PlaceRecord>& out, int mostPlaces = kAnyPlaceCount,
                      int* countLine = nullptr, PlaceCount countKind = PlaceCount::Whole);

} // namespace common
