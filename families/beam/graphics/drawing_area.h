#pragma once

#include "common/ui/save_picture.h"
#include "platform/ui/zoom_frame.h"

#include <QColor>
#include <QCursor>
#include <QImage>
#include <QObject>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class QWidget;

namespace platform {
class Canvas;
class CommonDialog;
class PictureBox;
class ScrollBar;
}

namespace beams {

// The drawing area of the beam programs' main windows: the drawing surface
// Picture1 inside the visible frame Picture2 with two scroll bars, the
// register of the graphic shown, the zoom by clicks and the frame every
// graphic procedure runs in. The graphics themselves are procedures onto a
// canvas, registered by code, so each beam program brings its own.
class BeamDrawingArea : public QObject {
public:
    // The drawing state, kept by the owning window (program-wide values).
    struct State {
        std::int16_t& CurrentGraphic; // 0 none
        double& ZoomFactor;           // 0 after a fresh start, 1.15 while a zoom step is pending
        double& DrawingScale;         // text-size multiplier
        int& ZoomStepCount;           // zoom steps since the last fresh start
    };
    // A graphic procedure: draws onto the cleared canvas with the
    // text-size multiplier given.
    using Procedure = std::function<void(platform::Canvas&, double drawingScale)>;

    static constexpr double ZoomGrowth = 1.15;
    static constexpr int CanvasZoomLimit = 7;
    static constexpr int FrameZoomLimit = 5;

    BeamDrawingArea(QWidget* parent, State state, QCursor ownCursor);
    ~BeamDrawingArea() override;

    platform::PictureBox* Picture2 = nullptr;
    platform::PictureBox* Picture1 = nullptr;
    platform::ScrollBar* HScroll1 = nullptr;
    platform::ScrollBar* VScroll1 = nullptr;

    // The frame in twips of the parent; the bars lie under and right of it.
    void place(double left, double top, double width, double height);
    // After the frame changed its size: the surface takes the frame's size
    // at its top left; the zoom state and the scroll bars stay.
    void frameResized();

    void setProcedure(int code, Procedure procedure);
    bool hasProcedure(int code) const { return procedures_.count(code) != 0; }

    // Draws the graphic of the code in the common frame; sets CurrentGraphic.
    void draw(int code);
    // The graphic whose code CurrentGraphic holds; nothing with 0.
    void RedrawCurrentGraphic();
    // The surface takes the frame's size at its top left, cleared, the
    // drawing fitted; the zoom steps already taken still count (a printout).
    void fitToFrame();
    // The same, and the zoom steps counted from none again.
    void freshStart();
    // The surface cleared and no graphic registered as shown.
    void clearGraphic();
    // The graphic of the code drawn onto a picture of the frame's size with a
    // white background, as for the printout; the area itself is left alone.
    QImage drawOffscreen(int code) const;

    // Zoom steps by a click on the surface and on the uncovered frame.
    void Picture1_Click();
    void Picture2_Click();

    // Set by a program whose graphics take the zoom factor and the text
    // scale from the state themselves: the area leaves both alone, so a
    // zoom step's factor stays until the next fresh start.
    bool graphicsKeepZoom = false;

    // Set by the owner: the redraw switch of the input handlers, which a
    // zoom click holds off while it runs, and the status text it empties.
    std::function<bool()> redrawAlways;
    std::function<void(bool)> setRedrawAlways;
    std::function<void()> clearStatus;
    // Set by a program whose click on the surface leaves the redraw switch
    // on once a graphic is shown, whatever it was before the click.
    bool zoomClickTurnsRedrawOn = false;

private:
    void zoomStep(bool canvasClick);
    void updateScrollRanges();

    State state_;
    QCursor ownCursor_;
    std::map<int, Procedure> procedures_;
    std::unique_ptr<platform::ZoomFrame> zoom_;
};

// The drawing area's own pointer: a magnifier with a white halo in the
// colour given, a plus inside where asked.
QCursor magnifierCursor(const QColor& colour, bool plus);

// "Grafik sichern": the drawing surface as a screenshot (*.bmp) under a
// name the user chooses, among those the program's dialog takes; an
// existing file is replaced after a question, a failed write says so.
void saveScreenshot(platform::CommonDialog& dialog, const platform::PictureBox& picture, common::PictureName name);

} // namespace beams
