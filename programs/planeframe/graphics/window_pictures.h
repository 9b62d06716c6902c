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

// The pointer of the graphic input windows, where a click picks a node or
// places one: a cross with a gap and the catch box at its centre, the hot
// spot.
QPixmap PickPointerPicture();
void SetPickPointer(platform::PictureBox& box);
void SetPickPointer(QWidget& control);

// "Zurück": an arrow bent back to the left; "rückgängig": an arrow turning
// back over itself.
QIcon BackPicture();
QIcon UndoPicture();

// The tools of the graphic system input and the graphic load input.
enum class InputTool {
    NodeNew,
    NodeDelete,
    BarNew,
    BarEdit,
    SupportDelete,
    ZoomIn,
    ZoomOut,
    Finish, // end the input, keeping what was entered
    Info,
    NodeLoadX,
    NodeLoadZ,
    NodeMoment,
    LineLoadVertical,
    LineLoadHorizontal,
    LineLoadAcross,
    PointLoadVertical,
    PointLoadHorizontal,
    PointLoadAcross,
    PointLoadAlong,
    PointMoment,
    Temperature,
    SelfWeight,
    SystemPicture, // draw the input picture of the system as it stands
    SectionDepths, // the system with its members as deep as their sections
    SectionNumbers, // the system with the section numbers of its members
};
QIcon InputToolPicture(InputTool tool);

// The sketch of a support (each direction held or free), 40 x 40.
QPixmap SupportPicture(bool xHeld, bool zHeld, bool rotationHeld);
// The sketch of a turned support: a hinged support turned by its angle, with
// the local force directions Fx,lok and Fz,lok and the angle against the vertical.
QPixmap TurnedSupportSketch();

// The picture of the design result window's button for a diagram kind
// 1..17; an empty picture for any other kind.
QPixmap DesignDiagramPixmap(int kind);
QIcon DesignDiagramPicture(int kind);

} // namespace planeframe
