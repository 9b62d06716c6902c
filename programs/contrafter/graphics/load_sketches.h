#pragma once

// Our line sketches of the roof-step situations and of the partial
// trapezoid load, drawn to the size of their picture box.

#include <QWidget>

namespace contrafter {

// Which situation a step picture shows (the numbers of the picture holders):
// 4 type 1 with the higher roof sloping toward the step, 5 sloping away,
// 6 type 2 without trough, 7 type 2 with trough, 3 type 3.
class StepPicture : public QWidget {
public:
    explicit StepPicture(int image, QWidget* parent = nullptr);
    int image() const { return image_; }
    void setImage(int image);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int image_;
};

// The rafter from the eaves with a trapezoid load, its ordinates q,li and
// q,re, and the dimensions A and L.
class PartialLoadPicture : public QWidget {
public:
    explicit PartialLoadPicture(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace contrafter
