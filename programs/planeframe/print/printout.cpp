#include "programs/planeframe/print/printout.h"

#include "programs/planeframe/print/page_footer.h"

#include "platform/core/number_format.h"

#include <string>

namespace planeframe {

using platform::LineKind;
using platform::QBColor;

void printAt(platform::Canvas& c, double x, double y, const QString& text, bool endLine)
{
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.Print(text, endLine);
}

QString formatNumber(double value, int decimals)
{
    std::string pattern = "0";
    if (decimals > 0)
        pattern += "." + std::string(std::size_t(decimals), '0');
    return platform::formatNumber(value, pattern);
}

Printout::Printout(platform::PagedCanvas& printer, const common::SuiteSettings& settings, QImage logo)
    : c_(printer)
    , s_(settings)
    , logo_(std::move(logo))
{
}

void Printout::PrintPageFrame()
{
    if (onFrame)
        onFrame();
    const common::PageHeaderSettings& h = s_.header;
    const int t = h.HeaderTemplateIndex;
    c_.setFontName(QStringLiteral("Arial"));
    c_.setScaleMode(platform::vbMillimeters);
    c_.setFontSize(10);
    c_.setFontUnderline(false);
    c_.setFontBold(true);
    c_.setFontItalic(false);
    c_.setForeColor(QBColor(0));
    c_.setDrawWidth(4);
    PrintHeaderBoxes(c_, t, 20, 22, 194);
    c_.setFontName(QStringLiteral("Arial"));
    double x = 24;
    const bool logo = logoOnlyAtTrue ? common::isTrueFlag(h.PrintLogo) : common::isNotFalse(h.PrintLogo);
    if (logo) {
        if (logo_.isNull() && logoFailureEndsFrame)
            return;
        // Elsewhere a logo that failed to load leaves its place empty.
        if (!logo_.isNull())
            c_.PaintPicture(logo_, 23, 6, 15, 15);
        x = 40;
    }
    c_.setFontUnderline(false);
    const bool programLine = h.PrintProgramName && t != common::kNoHeaderTemplate;
    if (programLine)
        printAt(c_, x, 6, QStringLiteral("Framora 4.1"));
    if (t == common::kPredefinedHeaderTemplate) {
        c_.setFontUnderline(false);
        c_.setFontBold(false);
        c_.setFontItalic(false);
        printAt(c_, x, 12, common::predefinedHeaderLine1());
        printAt(c_, x, 17, common::predefinedHeaderLine2());
    } else if (!headerLinesOnlyInTheirTemplates || (t >= 1 && t < common::kHeaderTemplateCount)) {
        // The lines move up without the program line, also under template 5.
        const bool high = !h.PrintProgramName;
        c_.setFontName(h.HeaderLine1FontName.str().isEmpty() ? QStringLiteral("Arial") : h.HeaderLine1FontName.str());
        c_.setFontUnderline(common::isTrueFlag(h.HeaderLine1Underline));
        c_.setFontBold(common::isTrueFlag(h.HeaderLine1Bold));
        c_.setFontItalic(common::isTrueFlag(h.HeaderLine1Italic));
        printAt(c_, x, high ? 6 : 12, h.HeaderLine1.str());
        c_.setFontName(h.HeaderLine2FontName.isEmpty() ? QStringLiteral("Arial") : h.HeaderLine2FontName);
        c_.setFontUnderline(h.HeaderLine2Underline);
        c_.setFontBold(common::isTrueFlag(h.HeaderLine2Bold));
        c_.setFontItalic(common::isTrueFlag(h.HeaderLine2Italic));
        printAt(c_, x, high ? 11 : 17, h.HeaderLine2.str());
    }
    if (s_.print.PrintPageNumbers == -1) {
        c_.setFontName(QStringLiteral("Arial"));
        c_.setFontSize(10);
        c_.setFontUnderline(false);
        c_.setFontBold(false);
        c_.setFontItalic(false);
        printAt(c_, 175, 6, QStringLiteral("Seite ") + QString::number(s_.print.FirstPageNumber - 1 + c_.Page()));
    }
    c_.setFontName(QStringLiteral("Arial"));
    c_.setDrawWidth(1);
    c_.setFontUnderline(false);
    c_.setFontSize(10);
    c_.setFontItalic(false);
    c_.setFontBold(false);
}

void Printout::Projektdaten()
{
    planeframe::Projektdaten(c_, s_);
}

void Printout::pageBreak()
{
    Projektdaten();
    c_.NewPage();
    PrintPageFrame();
}

} // namespace planeframe
