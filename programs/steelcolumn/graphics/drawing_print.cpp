#include "programs/steelcolumn/graphics/drawing_print.h"

#include "common/core/settings_files.h"
#include "common/ui/page_frame.h"
#include "platform/ui/canvas.h"

namespace steelcolumn {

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

void PrintDrawingPage(platform::PagedCanvas& page, const common::SuiteSettings& s, const QImage& logo,
                      const QImage& drawing)
{
    PrintDrawingPageFrame(page, s, logo);
    if (!drawing.isNull())
        page.PaintPicture(drawing, 30, 50, 130, 134);
    PrintColumnPageFooter(page, s);
}

} // namespace steelcolumn
