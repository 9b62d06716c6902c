#pragma once

#include "programs/contrafter/results/force_lines.h"

#include "platform/ui/form.h"

#include <memory>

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

namespace contrafter {

struct Model;

// "  Grafiken für Schnittgrößen und Verformungen (charakt. Werte)": the
// moment, shear or normal force line or the deflected shape of one load
// case, with zoom, scroll and a print of the picture on one page. The main
// window stays usable while it is open.
class ForceGraphicsWindow : public platform::Form {
public:
    ForceGraphicsWindow(const Model& m, common::SuiteHost& host, ForceGraphicValues& values);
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

    // 1 M, 2 V, 3 N, 4 w.
    int GraphicKind = 1;
    float ZoomClicks = 0;
    double ZoomStep = 1;
    double TextScale = 1;
    std::unique_ptr<platform::PrintSetup> prtDlg;
    // The document the print goes to; the application's printer unless set.
    platform::PagedCanvas* target = nullptr;
    // The main window's number of the graphic drawn last: 2 after a drawing here.
    int* GraphicDrawn = nullptr;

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

    const Model& model_;
    common::SuiteHost& host_;
    ForceGraphicValues& values_;
    std::unique_ptr<platform::ZoomFrame> zoom_;
    bool loading_ = false;
};

} // namespace contrafter
