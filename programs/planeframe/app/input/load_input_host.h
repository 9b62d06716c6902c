#pragma once

#include "programs/planeframe/model/model.h"

class QWidget;

namespace planeframe {

// What the load input needs of the main window and of the windows it opens
// that live there (thumbnail, self weights, load graphic, graphic input).
// The main window passes one; tests pass one that records the calls. Every
// member has a do-nothing default.
class LoadInputHost {
public:
    virtual ~LoadInputHost() = default;

    // The main window, which the dialog disables while it is open.
    virtual QWidget* mainWindow() { return nullptr; }
    // Draws the system with the loads of that load case.
    virtual void Zeichnen1(Int16& loadCase) { (void)loadCase; }
    // The "Berechnung" button.
    virtual void setCalculateEnabled(bool on) { (void)on; }
    // Empties the main window's drawing area.
    virtual void clearDrawing() {}
    // The main window's drawing container.
    virtual void setDrawingContainerEnabled(bool on) { (void)on; }

    // The thumbnail window: shown on opening, closed on closing; it marks a
    // bar or a node.
    virtual void showThumbnail() {}
    virtual void Zeichnen99(Int16 bar) { (void)bar; }
    virtual void Zeichnen999(Int16 node) { (void)node; }
    virtual void closeThumbnail() {}

    // Windows opened from the dialog, which they disable while they are open.
    virtual void showSelfWeights(QWidget* dialog) { (void)dialog; }
    virtual void showLoadGraphic(QWidget* dialog) { (void)dialog; }
    // The graphic load input, opened after the dialog has closed.
    virtual void showGraphicInput() {}
    // The load case the dialog reopens on after the graphic load input; 0
    // for an ordinary opening.
    virtual Int16& returnLoadCase() { return returnLoadCase_; }

private:
    Int16 returnLoadCase_ = 0;
};

} // namespace planeframe
