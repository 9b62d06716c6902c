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
    if (t != 5)
        c.Line(20, 5, 195, 23, QBColor(0), LineKind::Box);
    if (t == 0 || t == 1 || t == 3) {
        c.Line(22, 23.3, 197, 25, QBColor(8), LineKind::FilledBox);
        c.Line(195.3, 8, 197, 23.3, QBColor(8), LineKind::FilledBox);
    }
    if (t == 3 || t == 4)
        c.Line(22, 7.5, 194, 20.5, QBColor(0), LineKind::Box);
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
