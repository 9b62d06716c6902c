#pragma once

#include "programs/planeframe/graphics/load_graphic.h"

#include "platform/ui/form.h"

#include <memory>

class QPushButton;

namespace platform {
class PictureBox;
class ScrollBar;
class ZoomFrame;
} // namespace platform

namespace planeframe {

// "  Lastgrafik für Lastfall Nummer n": the system with all loads of the load
// case the load input shows, zoomed by clicks into the picture. Shown
// without waiting over the load input, which stays disabled until "Zurück".
class Form11 : public platform::Form {
public:
    explicit Form11(const Model& model);
    ~Form11() override;

    platform::PictureBox* Picture2; // fixed viewport
    platform::PictureBox* Picture1; // the drawing
    platform::ScrollBar* HScroll1;
    platform::ScrollBar* VScroll1;
    QPushButton* ComZoomAus;
    QPushButton* Command1;

    double LoadGraphicZoom = 1;
    float ZoomClickCount = 0;

    // Draws the load case the load input shows into Picture1.
    void DrawLoadGraphic();
    const LoadDrawingFrame& lastFrame() const { return frame_; }

    void Picture1_Click();
    void ComZoomAus_Click();
    void Command1_Click();

protected:
    void Form_Load() override;

private:
    const Model& model_;
    LoadDrawingFrame frame_;
    std::unique_ptr<platform::ZoomFrame> zoom_;
};

} // namespace planeframe
