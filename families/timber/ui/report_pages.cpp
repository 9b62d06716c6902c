#include "families/timber/ui/report_pages.h"

#include "platform/core/number_format.h"
#include "platform/ui/canvas.h"

namespace timber {

namespace {

constexpr platform::ColorValue kBlack = 0x000000;

} // namespace

QString F(double v, const char* pattern)
{
    return platform::formatNumber(v, pattern);
}

ReportPages::ReportPages(platform::PagedCanvas& printer, const common::SuiteSettings& suite, QImage logo,
                         QString programLine, common::ReportPageFrame::LogoRule logoRule, double& lineY,
                         common::ReportPageFrame::CounterSum counterSum)
    : c(printer)
    , lineY_(lineY)
    , frame_(printer, suite, std::move(logo), std::move(programLine), logoRule, counterSum)
{
}

void ReportPages::PrintPageHeader()
{
    step([&] {
        if (onHeader)
            onHeader(PrintStepCount);
    });
    frame_.header();
    defaultStyle();
}

bool ReportPages::PrintPageFooter()
{
    return frame_.footer();
}

void ReportPages::newPage()
{
    if (stopRequested)
        throw ReportStopped();
    PrintPageFooter();
    c.NewPage();
    PrintPageHeader();
}

void ReportPages::defaultStyle()
{
    c.setFontName(QStringLiteral("Arial"));
    c.setFontSize(10);
    c.setFontBold(false);
    c.setFontItalic(false);
    c.setFontUnderline(false);
    c.setForeColor(kBlack);
    c.setDrawWidth(1);
}

void ReportPages::at(double x, double y, const QString& text)
{
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.Print(text);
}

void ReportPages::line(double stepMm, const QString& text, double x)
{
    lineY_ += stepMm;
    at(x, lineY_, text);
}

void ReportPages::chapterHeading(const QString& text)
{
    c.setFontSize(12);
    c.setFontBold(true);
    c.setFontUnderline(true);
    at(20, lineY_, text);
    c.setFontUnderline(false);
    c.setFontBold(false);
    c.setFontSize(10);
}

void ReportPages::sectionHeading(const QString& text)
{
    c.setFontSize(10);
    c.setFontBold(true);
    c.setFontUnderline(true);
    at(20, lineY_, text);
    c.setFontUnderline(false);
    c.setFontBold(false);
}

} // namespace timber
