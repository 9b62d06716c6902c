#include "common/ui/site_map.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace common {

namespace {
// The pin of a site whose point is at `tip`: a box 49 wide, 36 high, its
// left edge at x - 18, its top at y - 34.
void drawPin(QPainter& p, QPoint tip)
{
    const QRect box(tip.x() - 18, tip.y() - 34, 49, 36);
    p.setPen(QPen(Qt::red, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRect(box.left() + 8, box.top(), 20, 20));
    p.drawLine(box.left() + 18, box.top() + 20, tip.x(), tip.y());
}

// The legend's pin in map units, scaled to the legend's height.
constexpr int kPinHeight = 36;
constexpr int kPinWidth = 40;
} // namespace

void drawSiteMap(QPainter& p, const std::vector<PlaceRecord>& places, std::optional<QPoint> marker)
{
    const QRect frame(0, 0, kSiteMapWidth, kSiteMapHeight);
    p.fillRect(frame, QColor(250, 250, 245));
    p.setPen(QColor(150, 150, 150));
    for (const PlaceRecord& r : places)
        if (const std::optional<QPoint> at = placeMapPoint(r))
            p.drawPoint(*at);
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame.adjusted(0, 0, -1, -1));
    if (marker)
        drawPin(p, *marker);
}

SiteMapView::SiteMapView(const std::vector<PlaceRecord>& places, QWidget* parent)
    : QWidget(parent)
    , places_(places)
{
    resize(kSiteMapWidth, kSiteMapHeight);
}

void SiteMapView::setMarker(int x, int y)
{
    marker_ = QPoint(x, y);
    update();
}

void SiteMapView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.scale(double(width()) / kSiteMapWidth, double(height()) / kSiteMapHeight);
    drawSiteMap(p, places_, marker_);
}

SiteMapLegend::SiteMapLegend(QWidget* parent)
    : QWidget(parent)
    , caption_(new QLabel(QStringLiteral("= aktueller Standort"), this))
{
    resize(300, 22);
}

void SiteMapLegend::resizeEvent(QResizeEvent*)
{
    const int pinWidth = height() * kPinWidth / kPinHeight;
    caption_->setGeometry(pinWidth + 4, 0, std::max(0, width() - pinWidth - 4), height());
}

void SiteMapLegend::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double scale = double(height()) / kPinHeight;
    p.scale(scale, scale);
    drawPin(p, QPoint(18, 35));
}

} // namespace common
