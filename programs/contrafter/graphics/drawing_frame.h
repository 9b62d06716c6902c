#pragma once

// What the four drawings of the rafter system share: the extents and the
// fit of the system, the members, the support symbols with their numbers,
// the dimension chains and the small drawing helpers.

#include "platform/core/colors.h"

#include <QString>

#include <exception>

namespace platform {
class Canvas;
}

namespace contrafter {

struct Model;

namespace drawing {

inline constexpr double kPi = 3.1415927;
// The system's origin on the canvas.
inline constexpr double kX0 = 85;
inline constexpr double kY0 = 60;

platform::ColorValue colour(int index);

struct SystemFrame {
    // Units per metre.
    double k = 1;
    double xmin = 500, xmax = 0, zmin = 500, zmax = 0;
    // The pitch in radians.
    double a = 0;
    bool hasNodes = false;

    double X(double x) const { return kX0 + k * x; }
    double Y(double z) const { return kY0 + k * z; }
    double length() const { return xmax - xmin; }
    double rise() const { return zmax - zmin; }
};

// The fonts and places in which the drawings differ.
struct SystemStyle {
    double numberSize = 8;
    double numberDx = 13;
    QString dimensionFont = QStringLiteral("Technic");
    double dimensionSize = 9;
    double overallTextY = 33;
    double chainTextY = 55;
};

// Extents over the nodes and the pitch; without nodes the extents are 0.
SystemFrame measureSystem(const Model& m);
// The system fitted into the box from 70 to `right` across and 70 to 300 up:
// the smaller of the two candidate scales that exist, 1 when none does.
double fitScale(double right, double xmax, double zmax);

void drawMembers(platform::Canvas& c, const Model& m, const SystemFrame& f);
void drawSupports(platform::Canvas& c, const Model& m, const SystemFrame& f, const SystemStyle& st);
void drawDimensions(platform::Canvas& c, const Model& m, const SystemFrame& f, const SystemStyle& st);

void text(platform::Canvas& c, double x, double y, const QString& s);
// A filled black dot of radius 2, the start of a label's leader.
void dot(platform::Canvas& c, double x, double y);
// A value in "0.00" with the locale's separator.
QString value(double v);
// Runs one step of a drawing; a step that fails is passed over.
template <class F> void step(F&& f)
{
    try {
        f();
    } catch (const std::exception&) {
    }
}

} // namespace drawing
} // namespace contrafter
