#pragma once

#include <QIcon>
#include <QPixmap>

namespace platform {
class PictureBox;
}

class QWidget;

namespace planeframe {

// planeframe's own pointer over the drawings that zoom on a click: a
// magnifier whose lens centre (the picture's centre) is the hot spot.
QPixmap ZoomPointerPicture();
// Gives a picture box the zoom pointer as its custom pointer.
void SetZoomPointer(platform::PictureBox& box);
// Gives any other control (a button, a frame) the same pointer.
void SetZoomPointer(QWidget& control);

// The picture of the design result window's button for a diagram kind
// 1..17; an empty picture for any other kind.
QPixmap DesignDiagramPixmap(int kind);
QIcon DesignDiagramPicture(int kind);

} // namespace planeframe
