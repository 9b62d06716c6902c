#include "programs/planeframe/app/input/pointer_lines.h"

#include "platform/ui/twips.h"

#include <QEvent>
#include <QPainter>

namespace planeframe {

PointerLines::PointerLines(QWidget* page)
    : QWidget(page)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(page->rect());
    page->installEventFilter(this);
}

void PointerLines::pointAt(int yTwips)
{
    y_ = yTwips;
    update();
}

void PointerLines::setLinesVisible(bool on)
{
    visible_ = on;
    raise();
    update();
}

bool PointerLines::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void PointerLines::paintEvent(QPaintEvent*)
{
    if (!visible_)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::red, 2));
    auto pt = [](int x, int y) { return QPointF(platform::twipsToPixels(x), platform::twipsToPixels(y)); };
    p.drawLine(pt(1920, 6000), pt(3120, y_));
    p.drawLine(pt(3120, y_), pt(3480, y_));
    p.drawLine(pt(3360, y_ - 120), pt(3480, y_));
    p.drawLine(pt(3480, y_), pt(3360, y_ + 120));
}

} // namespace planeframe
