#include "platform/ui/twips.h"

#include <QWidget>

namespace platform {

void setTwipsGeometry(QWidget* w, double left, double top, double width, double height)
{
    if (!w)
        return;
    w->move(twipsToPixels(left), twipsToPixels(top));
    w->resize(qMax(0, twipsToPixels(width)), qMax(0, twipsToPixels(height)));
}

void setTwipsPosition(QWidget* w, double left, double top)
{
    if (w)
        w->move(twipsToPixels(left), twipsToPixels(top));
}

void setTwipsSize(QWidget* w, double width, double height)
{
    if (w)
        w->resize(qMax(0, twipsToPixels(width)), qMax(0, twipsToPixels(height)));
}

double twipsLeft(const QWidget* w) { return w ? pixelsToTwips(w->x()) : 0.0; }
double twipsTop(const QWidget* w) { return w ? pixelsToTwips(w->y()) : 0.0; }
double twipsWidth(const QWidget* w) { return w ? pixelsToTwips(w->width()) : 0.0; }
double twipsHeight(const QWidget* w) { return w ? pixelsToTwips(w->height()) : 0.0; }

} // namespace platform
