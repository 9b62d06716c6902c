#pragma once

// Small helpers that the roof programs' printouts and force-line drawings
// share: text at a place, the printout font, number formats, the reading
// of result arrays and the stop of a print job.

#include <QString>

#include <cmath>
#include <stdexcept>

namespace platform {
class Canvas;
}

namespace roof {

QString F(double v, const char* pattern);
// The text with its top left at (x, y).
void printAt(platform::Canvas& c, double x, double y, const QString& text);
// Arial (or name) of a size, black, regular, underlined as asked.
void setFont(platform::Canvas& c, double size, bool underline = false, const QString& name = QStringLiteral("Arial"));

// A scale divisor: 1 where the value is 0 or not finite.
inline double orOne(double v)
{
    return v == 0 || !std::isfinite(v) ? 1.0 : v;
}

// A value that a calculation left: 0 where the array does not hold it or it
// is not finite.
template <class A, class... I>
double at(const A& a, I... i)
{
    if (!a.inRange(i...))
        return 0;
    const double v = double(a(i...));
    return std::isfinite(v) ? v : 0;
}

// Thrown at a page break once "Druck stoppen" was pressed.
struct PrintStopped : std::runtime_error {
    PrintStopped() : std::runtime_error("print job stopped") {}
};

// A print step that fails is left out; a stop goes through.
template <class Fn>
void step(Fn&& f)
{
    try {
        f();
    } catch (const PrintStopped&) {
        throw;
    } catch (const std::exception&) {
    }
}

} // namespace roof
