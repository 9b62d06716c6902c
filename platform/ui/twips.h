#pragma once

#include <QRect>

class QWidget;

namespace platform {

// Geometry of forms and controls is given in twips; the screen is taken at
// 96 dpi, so a pixel is 15 twips on every machine.
constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPixels(double twips)
{
    const double px = twips / kTwipsPerPixel;
    return int(px < 0 ? px - 0.5 : px + 0.5);
}
constexpr double pixelsToTwips(int pixels) { return double(pixels) * kTwipsPerPixel; }

// Places a widget in its parent (a top-level window on the screen) in twips.
void setTwipsGeometry(QWidget* w, double left, double top, double width, double height);
void setTwipsPosition(QWidget* w, double left, double top);
void setTwipsSize(QWidget* w, double width, double height);
double twipsLeft(const QWidget* w);
double twipsTop(const QWidget* w);
double twipsWidth(const QWidget* w);
double twipsHeight(const QWidget* w);

} // namespace platform
