#pragma once

#include <QIcon>

namespace steelcolumn {

// "Querschnittswerte für gewähltes Profil einsehen": the profile with its
// axes; "Profildatei für eigene Profile bearbeiten": the profile on a
// file page with a pencil.
QIcon sectionValuesPicture();
QIcon profileFilePicture();
// The force-line commands 5 to 10: the force's letter (M, N or V) over "LF"
// for the load sets or "Ü" for the combinations.
QIcon forceLinePicture(int command);

} // namespace steelcolumn
