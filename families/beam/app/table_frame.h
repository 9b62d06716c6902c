#pragma once

#include <QWidget>

namespace beams {

// Holds one table control and keeps it at its own size. The window's
// re-layout scales the holder like any control and leaves the table's own
// parts to the table.
class TableFrame : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    void hold(QWidget* table);
    void fit();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QWidget* table_ = nullptr;
};

} // namespace beams
