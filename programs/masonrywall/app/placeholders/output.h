#pragma once

#include "programs/masonrywall/analysis/model.h"

#include "platform/ui/form.h"

class QLabel;
class QPushButton;

namespace platform {
class Canvas;
}

namespace masonrywall {

// Stand-ins for the wall drawing, the printouts and the result view, which
// later work builds; they keep their outward effects on the main window.

// The wall in elevation on the drawing surface, in the user scale of the
// drawing (6000 × 6121 units times the zoom factor).
void drawWallSketch(platform::Canvas& canvas, const Model& m);

// "  Ergebnis - Einsicht": disables the main window while it is open.
class Form23 : public platform::Form {
public:
    explicit Form23(const Model& m);
    QLabel* Text1;
    QPushButton* ComEnde;

protected:
    void Form_Load() override;
    void Form_Resize() override;
};

} // namespace masonrywall
