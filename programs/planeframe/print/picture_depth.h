#pragma once

#include <QImage>

namespace planeframe {

// How far down a picture its drawing reaches, as a part of its height: to
// the lowest row holding anything but the background, the colour most of
// its border has. 0 for an empty picture.
double drawingDepth(const QImage& picture);

} // namespace planeframe
