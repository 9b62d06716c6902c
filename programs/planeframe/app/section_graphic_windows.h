#pragma once

#include "programs/planeframe/graphics/section_graphics.h"

#include "platform/ui/form.h"

#include <memory>

class QPushButton;

namespace platform {
class PictureBox;
class ScrollBar;
class ZoomFrame;
} // namespace platform

namespace planeframe {

// The system as entered, drawn at zoom by clicks, with its supports: bars as
// bands of their depth ("  Grafik System mit Querschnittsabmessungen") or
// with their section numbers ("  Systemgrafik mit Querschnittsnummern").
// Shown without waiting over the system input, which stays disabled until
// "Zurück".
class SystemGraphicWindow : public platform::Form {
public:
    SystemGraphicWindow(const Model& model, const ProfileTable& profiles, SystemGraphicKind kind);
    ~SystemGraphicWindow() override;

    platform::PictureBox* Picture2; // fixed viewport
    platform::PictureBox* Picture1; // the drawing
    platform::ScrollBar* VScroll1;
    platform::ScrollBar* HScroll1;
    QPushButton* ComZoomAus;
    QPushButton* Command1;

    double SystemGraphicZoom = 1;
    float SystemGraphicZoomSteps = 0;

    // Draws the whole graphic into Picture1.
    void LastSystem();
    DrawingFrame lastFrame() const { return frame_; }

    void Picture1_Click();
    void ComZoomAus_Click();
    void Command1_Click();

protected:
    void Form_Load() override;

private:
    const Model& model_;
    const ProfileTable& profiles_;
    SystemGraphicKind kind_;
    DrawingFrame frame_;
    std::unique_ptr<platform::ZoomFrame> zoom_;
};

// Form30.
class SectionDimensionGraphicWindow : public SystemGraphicWindow {
public:
    SectionDimensionGraphicWindow(const Model& model, const ProfileTable& profiles);
};

// Form31.
class SectionNumberGraphicWindow : public SystemGraphicWindow {
public:
    SectionNumberGraphicWindow(const Model& model, const ProfileTable& profiles);
};

} // namespace planeframe
