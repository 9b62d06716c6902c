#include "families/roof/ui/roof_canvas_text.h"

#include "platform/core/number_format.h"
#include "platform/ui/canvas.h"

namespace roof {

QString F(double v, const char* pattern) { return platform::formatNumber(v, pattern); }

void printAt(platform::Canvas& c, double x, double y, const QString& text)
{
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.Print(text);
}

void setFont(platform::Canvas& c, double size, bool underline, const QString& name)
{
    c.setFontName(name);
    c.setFontSize(size);
    c.setFontBold(false);
    c.setFontItalic(false);
    c.setFontUnderline(underline);
    c.setForeColor(0x000000);
}

} // namespace roof
