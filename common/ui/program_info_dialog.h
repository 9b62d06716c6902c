#pragma once

#include "common/ui/suite_dialog.h"

#include <QString>

#include <vector>

class QLabel;
class QPushButton;
class QTimer;

namespace common {

class SuiteHost;

// One band of the blue gradient: a filled box from (-1, y - 1) to
// (width, y + 2) in blue 0..255.
struct GradientBand {
    double y;
    int blue;
};
// The bands for y = 0, 2, 4, ... up to the client height; blue starts at
// 255 and drops by 510 / height after each band.
std::vector<GradientBand> gradientBands(double clientHeight);

// What a program's information window shows.
struct ProgramInfoVariant {
    enum Drawing { Wall, Beam };
    Drawing drawing = Beam;
    QString caption;
    QString title;
    // Wall: the maker line; beam: the program's purpose.
    QString line;
    bool animated = false;
};
ProgramInfoVariant masonrywallProgramInfo();
ProgramInfoVariant rcbeamProgramInfo();
ProgramInfoVariant steelbeamProgramInfo();

// "PROGRAMM - INFORMATION": title and a small drawing on a blue gradient;
// the beam drawing's loads jump up and down ten times a second.
class ProgramInfoDialog : public SuiteDialog {
public:
    ProgramInfoDialog(SuiteHost& host, ProgramInfoVariant variant);

    QPushButton* Command1;
    QLabel* Label1[2] = {nullptr, nullptr};
    QLabel* Label2 = nullptr;
    QTimer* Timer1 = nullptr;

    // The moving parts of the beam drawing, in twips.
    struct Line {
        double x1, y1, x2, y2;
    };
    double shape1Top = 1680;
    Line Line6[6];

    // One animation step with lifts a (right arrow), b (left arrow), c (block).
    void step(double a, double b, double c);
    // A step with random lifts.
    void animate();

protected:
    void Form_Resize() override;
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void drawWall(class QPainter& p);
    void drawBeam(class QPainter& p);

    ProgramInfoVariant variant_;
};

ProgramInfoDialog* showProgramInfoDialog(SuiteHost& host, const ProgramInfoVariant& variant);

} // namespace common
