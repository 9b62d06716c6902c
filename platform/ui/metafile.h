#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace platform {

// A Windows metafile, by its name or by its first bytes (the placeable key
// or a plain header of type 1 or 2 with nine words).
bool isMetafile(const QString& path, const QByteArray& head);

// Renders a Windows metafile at 72 dpi; a damaged file, or a build without
// the metafile library, gives an empty image.
QImage readMetafile(const QByteArray& bytes);

// Whether this build reads Windows metafiles at all (and its library loads).
bool metafilesSupported();

} // namespace platform
