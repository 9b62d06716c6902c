#pragma once

#include "platform/ui/form.h"

#include <memory>

class QLabel;
class QPushButton;

namespace platform {
class ComboBox;
class PictureBox;
class ScrollBar;
class ZoomFrame;
} // namespace platform

namespace contrafter {

struct Model;

// "  Lastgrafik": the rafter with the member loads of one of the 14 load
// cases, enlarged by clicks and scrolled; it reads the model and changes
// nothing. Its owner is disabled while it is open.
class LoadGraphicWindow : public platform::Form {
public:
    explicit LoadGraphicWindow(const Model& m);
    ~LoadGraphicWindow() override;

    platform::PictureBox* Picture2 = nullptr;
    platform::PictureBox* Picture1 = nullptr;
    platform::ScrollBar* VScroll1 = nullptr;
    platform::ScrollBar* HScroll1 = nullptr;
    QLabel* Label1 = nullptr;
    platform::ComboBox* Combo1 = nullptr;
    QPushButton* ComZoomAus = nullptr;
    QPushButton* Command1 = nullptr;

    int SelectedLoadCase = 1;
    double ZoomStep = 1;
    float ZoomClickCount = 0;

    void Combo1_Click();
    void Picture1_Click();
    void ComZoomAus_Click();
    void Command1_Click();

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    platform::ZoomFrame& zoomFrame();
    void redraw();

    const Model& model_;
    std::unique_ptr<platform::ZoomFrame> zoom_;
    bool loading_ = false;
};

} // namespace contrafter
