#pragma once

#include <QWidget>

namespace widesheet {

class WideSheet;

// The grid's drawing surface: shows the kept image and passes mouse and
// keys to the grid.
class GridSurface : public QWidget {
    Q_OBJECT
public:
    explicit GridSurface(WideSheet* sheet);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    bool focusNextPrevChild(bool) override { return false; }

private:
    template <class F> void guarded(F&& f);
    WideSheet* sheet_;
};

} // namespace widesheet
