#pragma once

#include "common/core/place_list.h"

#include <QPoint>
#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QPainter;

namespace common {

// Draws the map of Germany that the place list gives (every place as a dot
// at its map x and y) and, when given, the pin of the chosen site, into a
// painter that works in map units.
void drawSiteMap(QPainter& p, const std::vector<PlaceRecord>& places, std::optional<QPoint> marker);

// The site map as a widget, scaled to its size; the places must outlive it.
class SiteMapView : public QWidget {
public:
    explicit SiteMapView(const std::vector<PlaceRecord>& places, QWidget* parent = nullptr);
    // Map x and y of the chosen site, taken as whole numbers.
    void setMarker(int x, int y);
    bool hasMarker() const { return marker_.has_value(); }
    QPoint marker() const { return marker_.value_or(QPoint()); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const std::vector<PlaceRecord>& places_;
    std::optional<QPoint> marker_;
};

// The legend of the site map: the pin, then "= aktueller Standort".
class SiteMapLegend : public QWidget {
public:
    explicit SiteMapLegend(QWidget* parent = nullptr);
    QLabel* caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    QLabel* caption_ = nullptr;
};

} // namespace common
