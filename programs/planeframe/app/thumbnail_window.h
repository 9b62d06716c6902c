#pragma once

#include "programs/planeframe/model/model.h"

#include "platform/ui/form.h"

namespace platform {
class PictureBox;
}

namespace planeframe {

class Form1;

// Thumbnail " Miniaturansicht": the whole frame small, nodes and bars only,
// with one bar or one node marked. It keeps no data of its own; the window
// that shows it also unloads it. It leaves the main window's enabled state
// to its callers, so no path through it locks the program.
class Form26 : public platform::Form {
public:
    explicit Form26(Form1& main);

    platform::PictureBox* Picture6;

    // The frame with the bar (or node) of that number marked; a number that
    // names none marks nothing. A call while unloaded loads the window hidden.
    void Zeichnen99(double bar);
    void Zeichnen999(double node);
    // The bar and the node marked last (0 before any).
    double highlightedBar = 0;
    double highlightedNode = 0;

protected:
    void Form_Load() override;

private:
    Form1& main_;
};

// The program's one thumbnail: the loaded window, else a new one. Every
// window that shows a thumbnail shows this one, so two never stand side by side.
Form26& thumbnailWindow(Form1& main);

} // namespace planeframe
