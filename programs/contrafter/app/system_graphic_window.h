#pragma once

#include "platform/core/colors.h"
#include "platform/ui/form.h"

#include <functional>

class QPushButton;

namespace platform {
class PictureBox;
}

namespace contrafter {

struct Model;

// The full-size window of the system with its base loads (1) or with its
// additional loads (2); the main window is disabled while it is open.
class SystemLoadGraphicWindow : public platform::Form {
    Q_OBJECT
public:
    // `showValues` and `fontZoom` as the main window's drawings left them.
    SystemLoadGraphicWindow(const Model& m, int graphic, int showValues, double fontZoom,
        platform::ColorValue background);

    platform::PictureBox* Picture1 = nullptr;
    QPushButton* ComEnde = nullptr;

    // The system with base loads (`Form16`) or additional loads (`Form14`).
    void Zeichnen111();
    void ComEnde_Click();

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    const Model& m_;
    int graphic_;
    int showValues_;
    double fontZoom_;
};

} // namespace contrafter
