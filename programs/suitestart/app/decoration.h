#pragma once

#include <QPixmap>
#include <QSize>

namespace suitestart {

// The start window's decorative pictures, drawn at run time. Each is `size`
// pixels large, drawn for a screen of pixel ratio `ratio`.

// The band at the right of each page's frame: a lattice mast on its supports.
QPixmap framePicture(QSize size, qreal ratio);

// The logo beside the titles: a beam on two supports under a uniform load,
// with its moment curve.
QPixmap logoPicture(QSize size, qreal ratio);

// The window's background: white, with a pale band behind the titles that
// fades out to the right.
QPixmap backgroundPicture(QSize size, qreal ratio, int bandHeight);

} // namespace suitestart
