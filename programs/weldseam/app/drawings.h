#pragma once

#include <QImage>

namespace weldseam {

inline constexpr int kSystemDrawingCount = 22;

// The system drawings of the main window, 0..21: the section or connection
// with its seams a1..a4 (see the family set-up for which is which).
QImage systemDrawing(int index);
// The drawings of the own-section dialog, shapes 1..10, with the letters of
// their dimensions.
QImage ownSectionDrawing(int shape);
// The fixed picture of the section axes with the senses of the forces.
QImage axesDrawing();

} // namespace weldseam
