#pragma once

#include "programs/planeframe/graphics/result_diagrams.h"
#include "programs/planeframe/graphics/system_picture.h"
#include "programs/planeframe/model/model.h"

#include "platform/ui/common_dialog.h"
#include "platform/ui/control_array.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/zoom_frame.h"

#include <QString>

#include <memory>

namespace planeframe {

class Form1;

// The drawing members of the main window: the system picture with its zoom,
// screenshot and print and the result diagrams (system_drawing.cpp), the
// limit lines and the soil pressure (limit_line_drawing.cpp).
class Drawings {
public:
    explicit Drawings(Form1& window) : w_(window) {}

    void Zeichnen1(Int16& lfall);
    void Zeichnen2(Int16& lfall);
    void Zeichnen3(Int16& lfall);
    void Zeichnen4(Int16& lfall);
    void Zeichnen5(Int16& lfall);
    void Zeichnen6(Int16& lfall);
    void Zeichnen7();
    void Zeichnen8();
    void Zeichnen9();
    void Zeichnen10();
    void Zeichnen11(Int16& lfall);

    // The drawing of a view (1..11), as the main window calls it.
    void draw(int view, Int16 resultSet);

    // Zoom-out, screenshot and print of the current graphic.
    void ComZoomAus_Click();
    void ComScreenshot_Click();
    void ComDruck_Click();
    // Prints the current view on one page; false when nothing was printed.
    bool PrintCurrentGraphic();
    // The current view drawn white at the print size; the canvas keeps that
    // size and shows the view again on its own background.
    QImage PrintPicture();

    // Zoom steps by clicks on the canvas and on the frame around it, and the
    // marker text under the mouse.
    void Picture1_Click();
    void Picture2_Click();
    void Picture1_MouseMove(int button, int shift, double x, double y);

    // The value markers on the canvas; element 0 is the window's template.
    platform::ControlArray<platform::PictureBox>& Picture7();
    platform::ZoomFrame& zoomFrame();
    // The printer set-up of the graphic print.
    platform::CommonDialog ComDialog2;
    // The transform the last system picture was fitted with.
    SystemFit fit;

    // Tests: the limit lines and the soil pressure are drawn here instead of
    // on the canvas.
    platform::Canvas* diagramRecorder = nullptr;
    // The envelope slots the last limit-line diagram drew.
    int EnvelopeMinSlot = 0;
    int EnvelopeMaxSlot = 0;

    // The last drawing made (its view, 0 for none) and its result set.
    int lastView = 0;
    int lastResultSet = 0;
    int drawCount = 0;

    // Unloads the value markers of the last diagram.
    void unloadMarkers();

private:
    // The result diagrams (system_drawing.cpp).
    void startDiagram(int view);
    DiagramOptions diagramOptions(int lfall, bool values);
    void singleDiagram(int view, DiagramQuantity q, int lfall, Int16 printValues);
    // The limit lines (views 7 to 10) and the soil pressure (limit_line_drawing.cpp).
    void limitLines(int view, DiagramQuantity q, Int16 printValues);
    void finishDiagram();
    void zoomStep(bool canvasClick);
    Form1& w_;
    std::unique_ptr<platform::ControlArray<platform::PictureBox>> markers_;
    std::unique_ptr<platform::ZoomFrame> zoom_;
};

} // namespace planeframe
