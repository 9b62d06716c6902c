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
    SystemLoadGraphicWindow(const Model& m, int graphic, bool values, platform::ColorValue background);

    platform::PictureBox* Picture1 = nullptr;
    QPushButton* ComEnde = nullptr;

    // Its own drawing of the system.
    void Zeichnen111();
    void ComEnde_Click();

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    const Model& m_;
    int graphic_;
    bool values_;
};

} // namespace contrafter
