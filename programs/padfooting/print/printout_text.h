#pragma once

#include "programs/padfooting/print/printout.h"

#include "platform/core/number_format.h"

#include <QString>

namespace platform {
class PagedCanvas;
}

namespace padfooting {

// Text with its top left at (x, y) in the font in force.
void text(platform::PagedCanvas& c, double x, double y, const QString& t);
// Arial at the size, not italic.
void font(platform::PagedCanvas& c, double size, bool bold = false, bool underline = false);

inline QString num(double v, const char* pattern)
{
    return platform::formatNumber(v, pattern);
}

// Runs one statement group of a section; what fails in it is skipped, a stop
// passes through.
template <class F>
void skipFailure(F&& f)
{
    try {
        f();
    } catch (const PrintStopped&) {
        throw;
    } catch (const std::exception&) {
    }
}

} // namespace padfooting
