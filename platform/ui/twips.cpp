#include "platform/ui/twips.h"

#include <QWidget>

namespace platform {

namespace {

// A fixed border clamps a plain resize to the old size; the size asked for
// becomes the new fixed size instead, so forms may fix their border before
// they size themselves.
void resizeKeepingFixed(QWidget* w, QSize size)
{
    if (w->minimumSize() == w->maximumSize() && w->maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX))
        w->setFixedSize(size);
    else
        w->resize(size);
}

} // namespace

void setTwipsGeometry(QWidget* w, double left, double top, double width, double height)
{
    if (!w)
        return;
    w->move(twipsToPixels(left), twipsToPixels(top));
    resizeKeepingFixed(w, QSize(qMax(0, twipsToPixels(width)), qMax(0, twipsToPixels(height))));
}

void setTwipsPosition(QWidget* w, double left, double top)
{
    if (w)
        w->move(twipsToPixels(left), twipsToPixels(top));
}

void setTwipsSize(QWidget* w, double width, double height)
{
    if (w)
        resizeKeepingFixed(w, QSize(qMax(0, twipsToPixels(width)), qMax(0, twipsToPixels(height))));
}

double twipsLeft(const QWidget* w) { return w ? pixelsToTwips(w->x()) : 0.0; }
double twipsTop(const QWidget* w) { return w ? pixelsToTwips(w->y()) : 0.0; }
double twipsWidth(const QWidget* w) { return w ? pixelsToTwips(w->width()) : 0.0; }
double twipsHeight(const QWidget* w) { return w ? pixelsToTwips(w->height()) : 0.0; }

} // namespace platform
