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
        common::SuiteSettings shown = s;
        shown.print.PrintPageNumbers = 0;
        common::PageFrameStyle style = columnPageFrameStyle();
        style.programLine = QStringLiteral("Postura - DIN 1052 (2004)");
        common::PrintPageFrame(page, shown, logo, style);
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
