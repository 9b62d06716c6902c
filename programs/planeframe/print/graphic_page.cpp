#include "programs/planeframe/print/graphic_page.h"

#include "programs/planeframe/print/page_footer.h"

namespace planeframe {

using platform::LineKind;
using platform::QBColor;

namespace {

void text(platform::Canvas& c, double x, double y, const QString& t)
{
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.Print(t);
}

} // namespace

void PrintGraphicHeader(platform::Canvas& c, const common::SuiteSettings& s)
{
    const int t = s.header.HeaderTemplateIndex;
    c.setScaleMode(platform::vbMillimeters);
    c.setFontName(QStringLiteral("arial"));
    c.setFontSize(10);
    c.setFontUnderline(false);
    c.setFontBold(true);
    c.setForeColor(QBColor(0));
    c.setDrawWidth(4);
    PrintHeaderBoxes(c, t, 20, 22, 194);
    c.setFontUnderline(false);
    if (t != 5)
        text(c, 24, 6, QStringLiteral("Framora 4.1"));
    c.setFontBold(false);
    if (t == 0) {
        text(c, 24, 12, common::predefinedHeaderLine1());
        text(c, 24, 17, common::predefinedHeaderLine2());
    } else {
        text(c, 24, 12, s.header.HeaderLine1.str());
        text(c, 24, 17, s.header.HeaderLine2.str());
    }
    c.setDrawWidth(1);
    c.setFontSize(15);
    c.setFontBold(false);
    c.setFontName(QStringLiteral("arial"));
    c.setFontUnderline(true);
    c.setForeColor(QBColor(0));
    c.setFontSize(15);
}

void PrintGraphicPage(platform::Canvas& c, const common::SuiteSettings& s, const QImage& picture)
{
    PrintGraphicHeader(c, s);
    c.PaintPicture(picture, 5, 60, 245, 148);
    Projektdaten(c, s);
}

} // namespace planeframe
