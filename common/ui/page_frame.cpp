#include "common/ui/page_frame.h"

#include "common/core/settings_files.h"
#include "common/core/text_form.h"
#include "platform/core/file_save.h"
#include "platform/core/message_box.h"
#include "platform/ui/canvas.h"

namespace common {

using platform::LineKind;
using platform::PagedCanvas;

namespace {

constexpr platform::ColorValue kBlack = 0x000000;
constexpr platform::ColorValue kGrey = 0x808080;

void font(PagedCanvas& c, const QString& name, double size, bool bold, bool italic = false, bool underline = false)
{
    c.setFontName(name);
    c.setFontSize(size);
    c.setFontBold(bold);
    c.setFontItalic(italic);
    c.setFontUnderline(underline);
}

void text(PagedCanvas& c, double x, double y, const QString& t)
{
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.Print(t);
}

} // namespace

void PrintPageFrame(PagedCanvas& c, const SuiteSettings& s, const QImage& logo, const PageFrameStyle& style)
{
    const PageHeaderSettings& h = s.header;
    c.setScaleMode(platform::vbMillimeters);
    font(c, QStringLiteral("Arial"), 10, true);
    c.setForeColor(kBlack);
    c.setDrawWidth(4);

    // An index outside the templates draws like template 2 (the outer frame
    // alone and the header lines), or under the style's rules none of them
    // or the frame without the lines.
    const int t = h.HeaderTemplateIndex;
    const bool listed = t >= 0 && t < kHeaderTemplateCount;
    const bool unlisted = style.onlyListedTemplates && !listed;
    const bool withoutLines = !listed && (style.onlyListedTemplates || style.unlistedWithoutHeaderLines);
    const bool outer = t != 5 && !unlisted;
    const bool shadow = t == 0 || t == 1 || t == 3;
    const bool inner = t == 3 || t == 4;
    if (outer)
        c.Line(20, 5, 195, 23, kBlack, LineKind::Box);
    if (shadow) {
        c.Line(22, 23.3, 197, 25, kGrey, LineKind::FilledBox);
        c.Line(195.3, 8, 197, 23.3, kGrey, LineKind::FilledBox);
    }
    if (inner) {
        const QRectF& b = style.innerBox;
        c.Line(b.left(), b.top(), b.right(), b.bottom(), kBlack, LineKind::Box);
    }

    double column = 24;
    if (style.logoOnlyAtTrue ? isTrueFlag(h.PrintLogo) : isNotFalse(h.PrintLogo)) {
        if (!logo.isNull())
            c.PaintPicture(logo, 23, 6, 15, 15);
        column = 40;
    }
    c.setFontUnderline(false);
    // The style flags and the footer count only at True; the program line
    // is a truth value of its own.
    const bool withProgram = h.PrintProgramName;
    if (withProgram && t != 5) {
        font(c, QStringLiteral("Arial"), 10, !style.programLineItalic, style.programLineItalic);
        text(c, column, 6, style.programLine);
    }
    if (t == 0) {
        font(c, QStringLiteral("Arial"), 10, false);
        text(c, column, 12, predefinedHeaderLine1());
        text(c, column, 17, predefinedHeaderLine2());
    } else if (!withoutLines) {
        // The printer refuses an empty face and keeps the one in force:
        // Arial for line 1, the face of line 1 for line 2.
        font(c, h.HeaderLine1FontName.str(), 10, isTrueFlag(h.HeaderLine1Bold), isTrueFlag(h.HeaderLine1Italic),
             isTrueFlag(h.HeaderLine1Underline));
        text(c, column, withProgram ? 12 : 6, h.HeaderLine1.str());
        font(c, h.HeaderLine2FontName, 10, isTrueFlag(h.HeaderLine2Bold), isTrueFlag(h.HeaderLine2Italic),
             h.HeaderLine2Underline);
        text(c, column, withProgram ? 17 : 11, h.HeaderLine2.str());
    }
    if (s.print.PrintPageNumbers == -1) {
        font(c, QStringLiteral("Arial"), 10, false);
        text(c, style.pageMarkX, 6, style.pageMark ? style.pageMark(c.Page()) : pageMark(s, c.Page()));
    }
    font(c, QStringLiteral("Arial"), 10, false);
    c.setDrawWidth(1);
    c.setForeColor(kBlack);
}

bool PrintPageFooter(PagedCanvas& c, const SuiteSettings& s, SettingsFiles& files, const PageFrameStyle& style)
{
    if (isTrueFlag(s.header.PrintFooter)) {
        c.setDrawWidth(5);
        c.Line(20, 274, 195, 280, kBlack, LineKind::Box);
        if (style.footerInCurrentFace) {
            c.setFontSize(8);
            c.setFontBold(true);
        } else {
            font(c, QStringLiteral("Arial"), 8, true);
        }
        text(c, 25, 275, QStringLiteral("Projekt :  ") + s.project.ProjectName.str());
        text(c, 155, 275, QStringLiteral("Position :  ") + s.project.PositionNumber.str());
        c.setFontBold(false);
        c.setDrawWidth(1);
    }
    if (s.print.PrintPageNumbers == -1 && s.header.PageSubNumberStart == 0) {
        if (style.updateCounter) {
            style.updateCounter(c.Page());
            return true;
        }
        // A last page beyond 16 bits leaves the counter as it was on purpose.
        const auto sum = style.counterByValue ? SettingsFiles::PageSum::ByValue : SettingsFiles::PageSum::Stepwise;
        std::int16_t last = 0;
        if (SettingsFiles::lastPageNumber(s.print.FirstPageNumber, c.Page(), last, sum))
            return files.updatePageCounter(s, c.Page(), sum);
    }
    return true;
}

ReportPageFrame::ReportPageFrame(PagedCanvas& page, const SuiteSettings& settings, QImage logo, QString programLine,
                                 LogoRule logoRule, CounterSum counterSum)
    : page_(page)
    , settings_(settings)
    , logo_(std::move(logo))
    , programLine_(std::move(programLine))
    , logoRule_(logoRule)
    , counterSum_(counterSum)
{
}

SuiteSettings ReportPageFrame::frameSettings() const
{
    SuiteSettings f = settings_;
    PageHeaderSettings& h = f.header;
    if (logoRule_ == LogoRule::OnlyTrue)
        h.PrintLogo = Cell(isTrueFlag(h.PrintLogo));
    return f;
}

void ReportPageFrame::header()
{
    const SuiteSettings s = frameSettings();
    PageFrameStyle style;
    style.programLine = programLine_;
    style.pageMark = [s](int page) {
        const int n = s.header.PageSubNumberStart == 0 ? s.print.FirstPageNumber + page - 1
                                                       : s.header.PageSubNumberStart + page - 1;
        return n > 32767 ? QString() : pageMark(s, page);
    };
    try {
        PrintPageFrame(page_, s, logo_, style);
    } catch (const std::exception&) {
    }
}

bool ReportPageFrame::footer()
{
    const SuiteSettings s = frameSettings();
    PageFrameStyle style;
    style.programLine = programLine_;
    bool written = true;
    style.updateCounter = [this, &s, &written](int page) {
        written = false;
        // A last page beyond 16 bits is not written, and not told: the
        // statement that works it out fails before anything is written.
        std::int16_t n = 0;
        if (counterSum_ == CounterSum::FirstLessOneThenPage) {
            const long long first = static_cast<long long>(s.print.FirstPageNumber) - 1;
            const long long last = first + page;
            if (first < -32768 || last < -32768 || last > 32767)
                return;
            n = std::int16_t(last);
        } else if (!SettingsFiles::lastPageNumber(s.print.FirstPageNumber, page, n,
                                                  counterSum_ == CounterSum::ByValue
                                                      ? SettingsFiles::PageSum::ByValue
                                                      : SettingsFiles::PageSum::Stepwise)) {
            return;
        }
        TextWriter w;
        w.record({Field::int16(n)});
        // No sync of its own: written with every printout.
        const bool ok = platform::saveFileAtomically(SettingsFiles::path(kPageCounterFile), w.bytes(), nullptr,
                                                     platform::SaveSync::Unsynced);
        written = ok;
        if (!ok && !counterReported_) {
            counterReported_ = true;
            platform::MsgBox(kPageCounterFailed, platform::vbOKOnly | platform::vbExclamation,
                             QStringLiteral(" Hinweis"));
        }
    };
    SettingsFiles unused(SettingsForm::Short);
    try {
        PrintPageFooter(page_, s, unused, style);
    } catch (const std::exception&) {
        return false;
    }
    return written;
}

double PrintRemarkLines(PagedCanvas& page, const Array<QString, 1>& lines, int count, double startY,
                        const std::function<void()>& newPage)
{
    if (count <= 0)
        return startY;
    const double pitch = page.TextHeight(QStringLiteral("lala")) + 1;
    double base = startY;
    double y = startY;
    int k = 0;
    for (int i = 1; i <= count; ++i) {
        y = base + k * pitch + 1;
        page.setFontName(QStringLiteral("Courier New"));
        text(page, 20, y, lines.inRange(i) ? lines(i) : QString());
        page.setFontName(QStringLiteral("Arial"));
        ++k;
        // The last line never opens an empty page.
        if (i < count && y >= 264) {
            newPage();
            k = 0;
            base = 30;
        }
    }
    return y;
}

} // namespace common
