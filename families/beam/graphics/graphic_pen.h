#pragma once

#include "platform/core/colors.h"
#include "platform/core/number_format.h"
#include "platform/ui/canvas.h"

#include <QString>

#include <exception>

namespace beams::graphics {

inline platform::ColorValue palette(int index) { return platform::QBColor(index); }

inline QString fmt(double v, const char* pattern) { return platform::formatNumber(v, pattern); }

// Text with its top-left corner at (x, y).
inline void text(platform::Canvas& c, double x, double y, const QString& s)
{
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.Print(s);
}

// Text that ends at x, measured on the text as printed.
inline void textRight(platform::Canvas& c, double x, double y, const QString& s)
{
    text(c, x - c.TextWidth(s), y, s);
}

inline void font(platform::Canvas& c, const char* name, double size, platform::ColorValue color, bool bold = false)
{
    c.setFontName(QString::fromLatin1(name));
    c.setFontSize(size);
    c.setFontBold(bold);
    c.setFontItalic(false);
    c.setFontUnderline(false);
    c.setForeColor(color);
}

// The pen every graphic starts from: solid, width 1, boxes unfilled, text
// over what lies under it. The surface keeps its settings between drawings.
inline void startPen(platform::Canvas& c)
{
    c.setDrawStyle(platform::vbSolid);
    c.setDrawWidth(1);
    c.setFillStyle(platform::vbFSTransparent);
    c.setFontTransparent(true);
    c.setFontBold(false);
    c.setFontItalic(false);
    c.setFontUnderline(false);
}

// A drawing step that cannot be done (a result array not dimensioned for the
// present system) is left out and the drawing goes on.
template <class F> void step(F&& f)
{
    try {
        f();
    } catch (const std::exception&) {
    }
}

} // namespace beams::graphics
