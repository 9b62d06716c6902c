#pragma once

#include <QWidget>

namespace planeframe {

// The red pointer from the hint label to the focused field: a leader from
// (1920, 6000) to (3120, y), a shaft to (3480, y) and the two strokes of the
// arrowhead, red lines of width 2 in twips of the page it covers. It lets
// the mouse through to the controls below.
class PointerLines : public QWidget {
public:
    explicit PointerLines(QWidget* page);

    int pointerHeight() const { return y_; }
    void pointAt(int yTwips);
    bool linesVisible() const { return visible_; }
    void setLinesVisible(bool on);

protected:
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int y_ = 2760;
    bool visible_ = false;
};

} // namespace planeframe
