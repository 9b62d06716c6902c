#pragma once

#include <QString>

namespace planeframe {

// What the data-model code needs of the main window. The main window
// implements it; tests implement it to record the calls. Every member has a
// do-nothing default so that a caller without a window can pass a plain one.
class MainWindowHooks {
public:
    virtual ~MainWindowHooks() = default;

    // Input state (1) or result-view state (2) of the main window's controls.
    virtual void buttonsonandoff1(int /*state*/) {}
    virtual void buttonsonandoff2(int /*state*/) {}
    // The "Berechnung" and "Ausgabe" buttons.
    virtual void setCalculateEnabled(bool /*enabled*/) {}
    virtual void setOutputEnabled(bool /*enabled*/) {}
    // Empties the drawing area and removes its picture.
    virtual void clearDrawing() {}
    virtual void setCaption(const QString& /*caption*/) {}
    // The result-set list was rebuilt (ResultSetNames, ResultSetCount).
    virtual void resultSetsChanged() {}
    // Shows the project-data dialog without waiting.
    virtual void showProjectDataDialog() {}
    // Ticks or clears the "Knoten-/Stabnummern" check box.
    virtual void setShowNumbersChecked(bool /*checked*/) {}
    // Window reset after a file was opened: first view, zoom and scroll
    // reset, the system drawn for the given result set (one past the load
    // cases draws it without loads).
    virtual void resetViewAfterOpen(int /*resultSet*/) {}
    // True while the start-up hand-off opens its file: the reader then
    // leaves the view as it is.
    virtual bool fileHandedOver() const { return false; }
    // Carries out a new or open command that waited for a save.
    virtual void ContinueWithoutSaving() {}
};

} // namespace planeframe
