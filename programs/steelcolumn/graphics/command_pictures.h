#pragma once

#include <QIcon>

namespace steelcolumn {

// "Querschnittswerte für gewähltes Profil einsehen": the profile with its
// axes; "Profildatei für eigene Profile bearbeiten": the profile on a
// file page with a pencil.
QIcon sectionValuesPicture();
QIcon profileFilePicture();

} // namespace steelcolumn
