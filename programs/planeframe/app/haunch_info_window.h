#pragma once

#include "platform/ui/form.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace planeframe {

// "  Infos zu gevouteten Stäben": the rules a haunched bar must keep, with a
// small sketch; it only informs.
class Form27 : public platform::Form {
public:
    Form27();

    // One line of the sketch, in twips inside the frame.
    struct SketchLine {
        int x1, y1, x2, y2;
    };
    static const std::array<SketchLine, 6> Sketch;
    // Colour of the sketch lines (&H00C00000&).
    static constexpr unsigned SketchColor = 0x00C00000;

    QGroupBox* Frame1;
    std::array<QLabel*, 8> Label1{};
    QPushButton* ComEnde;
    void ComEnde_Click();

protected:
    void Form_Load() override { centerOnScreen(); }
};

} // namespace planeframe
