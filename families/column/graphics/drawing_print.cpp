#include "families/column/graphics/drawing_print.h"

#include "common/core/settings_files.h"
#include "common/ui/page_frame.h"
#include "platform/core/colors.h"
#include "platform/ui/canvas.h"

namespace columns {

common::PageFrameStyle columnPageFrameStyle()
{
    common::PageFrameStyle style;
    style.programLine = QStringLiteral("Colsteva - DIN 18800");
    style.pageMark = [](int) { return QString(); };
    style.updateCounter = [](int) {};
    return style;
}

void PrintDrawingPageFrame(platform::PagedCanvas& page, const common::SuiteSettings& s, const QImage& logo)
{
    common::SuiteSettings shown = s;
    // No page mark on this page frame.
    shown.print.PrintPageNumbers = 0;
    common::PrintPageFrame(page, shown, logo, columnPageFrameStyle());
}

void PrintColumnPageFooter(platform::PagedCanvas& page, const common::SuiteSettings& s)
{
    // The counter hook does nothing, so the files are never touched.
    static common::SettingsFiles unused(common::SettingsForm::Short);
    common::PrintPageFooter(page, s, unused, columnPageFrameStyle());
}

namespace {

void timberText(platform::PagedCanvas& page, double x, double y, const QString& t, bool bold)
{
    page.setFontName(QStringLiteral("Arial"));
    page.setFontSize(10);
    page.setFontBold(bold);
    page.setFontItalic(false);
    page.setFontUnderline(false);
    page.setCurrentX(x);
    page.setCurrentY(y);
    page.Print(t);
}

// timbercolumn's drawing page has a header of its own: no logo, always the
// program line, the header lines in 10 pt Arial at 12 and 17 mm.
void printTimberHeader(platform::PagedCanvas& page, const common::SuiteSettings& s)
{
    const auto black = platform::QBColor(0), grey = platform::RGB(128, 128, 128);
    page.setScaleMode(platform::vbMillimeters);
    page.setForeColor(black);
    page.setDrawWidth(4);
    const int t = s.header.HeaderTemplateIndex;
    if (t != 5)
        page.Line(20, 5, 195, 23, black, platform::LineKind::Box);
    if (t == 0 || t == 1 || t == 3) {
        page.Line(22, 23.3, 197, 25, grey, platform::LineKind::FilledBox);
        page.Line(195.3, 8, 197, 23.3, grey, platform::LineKind::FilledBox);
    }
    if (t == 3 || t == 4)
        page.Line(22, 7.5, 194, 20.5, black, platform::LineKind::Box);
    if (t != 5)
        timberText(page, 24, 6, QStringLiteral("Postura - DIN 1052 (2004)"), true);
    if (t == 0) {
        timberText(page, 24, 12, common::predefinedHeaderLine1(), false);
        timberText(page, 24, 17, common::predefinedHeaderLine2(), false);
    } else {
        timberText(page, 24, 12, s.header.HeaderLine1.str(), false);
        timberText(page, 24, 17, s.header.HeaderLine2.str(), false);
    }
    page.setDrawWidth(1);
}

void printTimberFooter(platform::PagedCanvas& page, const common::SuiteSettings& s)
{
    page.setDrawWidth(5);
    page.setForeColor(platform::QBColor(0));
    page.Line(13, 274, 195, 280, platform::QBColor(0), platform::LineKind::Box);
    page.setFontSize(8);
    page.setFontBold(true);
    page.setCurrentX(20);
    page.setCurrentY(275);
    page.Print(QStringLiteral("Projekt :  ") + s.project.ProjectName.str());
    page.setCurrentX(155);
    page.setCurrentY(275);
    page.Print(QStringLiteral("Position :  ") + s.project.PositionNumber.str());
    page.setFontBold(false);
    page.setDrawWidth(1);
}

} // namespace

void PrintDrawingPage(platform::PagedCanvas& page, const common::SuiteSettings& s, const QImage& logo,
                      const QImage& drawing, ColumnDrawingVariant variant)
{
    if (variant == ColumnDrawingVariant::Timber) {
        printTimberHeader(page, s);
    } else {
        PrintDrawingPageFrame(page, s, logo);
    }
    if (!drawing.isNull())
        page.PaintPicture(drawing, 30, 50, 130, 134);
    if (variant == ColumnDrawingVariant::Timber)
        printTimberFooter(page, s);
    else
        PrintColumnPageFooter(page, s);
}

} // namespace columns
