#pragma once

#include "programs/rafterpurlin/graphics/force_lines.h"

#include "platform/ui/form.h"

#include <QPointer>

#include <memory>

class QLabel;
class QPushButton;

namespace common {
class SuiteHost;
}

namespace platform {
class ComboBox;
class PagedCanvas;
class PictureBox;
class PrintSetup;
class ScrollBar;
class ZoomFrame;
} // namespace platform

namespace rafterpurlin {

struct Model;

// "  Grafiken für Schnittgrößen und Verformungen (charakt. Werte)": the
// moment line, the shear line or the deflected shape of one load case, with
// zoom, scroll and a print of the picture on one page. The main window stays
// usable while it is open.
class ForceGraphicsWindow : public platform::Form {
public:
    // shownLoadCase lives with the program and keeps its value after the window.
    ForceGraphicsWindow(Model& m, common::SuiteHost& host, int& shownLoadCase);
    ~ForceGraphicsWindow() override;

    platform::PictureBox* Picture2 = nullptr;
    platform::PictureBox* Picture1 = nullptr;
    platform::ScrollBar* VScroll1 = nullptr;
    platform::ScrollBar* HScroll1 = nullptr;
    platform::ComboBox* Combo1 = nullptr;
    platform::ComboBox* Combo2 = nullptr;
    QPushButton* Comm2 = nullptr;
    QPushButton* ComZoomAus = nullptr;
    QPushButton* Command1 = nullptr;

    // 1 moment, 2 shear, 3 deflected shape.
    int GraphicKind = 1;
    float ZoomClickCount = 0;
    double ZoomStep = 1;
    double TextScale = 1;
    // The printer set-up of the last print; released with the window.
    std::unique_ptr<platform::PrintSetup> prtDlg;
    // The document the print goes to; the application's printer unless set.
    platform::PagedCanvas* target = nullptr;
    // The main window's number of the graphic drawn last: 2 after a drawing here.
    int* GraphicDrawn = nullptr;

    int shownLoadCase() const { return shownLoadCase_; }
    // Prints the picture on one page with the page frame and footer.
    void Druck();
    void redraw();

    void Combo1_Click();
    void Combo2_Click();
    void Picture1_Click();
    void ComZoomAus_Click();
    void Comm2_Click();
    void Command1_Click();

protected:
    void Form_Load() override;

private:
    platform::ZoomFrame& zoomFrame();

    Model& model_;
    common::SuiteHost& host_;
    int& shownLoadCase_;
    std::unique_ptr<platform::ZoomFrame> zoom_;
    bool loading_ = false;
};

} // namespace rafterpurlin
