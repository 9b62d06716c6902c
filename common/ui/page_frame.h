#pragma once

#include "common/core/array.h"

#include <QImage>
#include <QRectF>
#include <QString>

#include <functional>

namespace platform {
class PagedCanvas;
}

namespace common {

struct SuiteSettings;
class SettingsFiles;

// What differs between the programs' page frames.
struct PageFrameStyle {
    QString programLine; // bold at the top of the header, e.g. "Crackel 3.3"
    bool programLineItalic = false; // italic instead of bold
    QRectF innerBox = QRectF(QPointF(22, 7.5), QPointF(194, 20.5));
    // The page mark at (pageMarkX, 6); empty: pageMark of the settings.
    std::function<QString(int page)> pageMark;
    double pageMarkX = 170;
    // Called by the footer on a numbered page without sub-number; empty:
    // the page counter file "DSeite.dat" is written.
    std::function<void(int page)> updateCounter;
    // The counter "DSeite.dat" is the last page number as long as that
    // number fits 16 bits, not only while first page + page does.
    bool counterByValue = false;
    // The footer keeps the face, italic and underline the page has, setting
    // only 8 pt bold; otherwise it prints in Arial.
    bool footerInCurrentFace = false;
    // The logo only when its switch holds True (-1), not at any value but
    // False.
    bool logoOnlyAtTrue = false;
    // An index outside the templates draws no frame and no header lines
    // (only the program line and the page mark), rather than drawing like
    // template 2.
    bool onlyListedTemplates = false;
    // An index outside the templates keeps the outer frame (and the program
    // line) but prints no header lines.
    bool unlistedWithoutHeaderLines = false;
};

// The page header: frames of the chosen template (one outside the templates
// draws like template 2 unless the style keeps to the listed ones), logo, program line, the two header lines and the
// page mark. The style flags and the footer count only at True (-1), the
// program line and line 2's underline are truth values, the logo shows at any
// value but False unless the style asks for True.
// A header line without a face prints in the one in force: Arial for line 1,
// line 1's for line 2. Leaves the canvas in millimetres, Arial 10 pt
// regular, line width 1, black.
void PrintPageFrame(platform::PagedCanvas& page, const SuiteSettings& s, const QImage& logo,
                    const PageFrameStyle& style);
// The footer box with project and position when the footer is on, then the
// page counter (plain page numbers only). False when the page counter file
// "DSeite.dat" could not be written (the store has reported it).
bool PrintPageFooter(platform::PagedCanvas& page, const SuiteSettings& s, SettingsFiles& files,
                     const PageFrameStyle& style);

// The page frame of one print job as the timber reports draw it: the logo by
// the program's rule, a page number beyond 16 bits left out, and a page
// counter that cannot be written reported once.
class ReportPageFrame {
public:
    enum class LogoRule { OnlyTrue, AnyNonZero };
    // How the 16-bit page counter is worked out: first page + page, then
    // - 1 (a first page of 32767 leaves 16 bits at once), or first page - 1,
    // then + page (a first page of 32767 stores 32767), or by the page
    // number's value alone (stored whenever it fits).
    enum class CounterSum { FirstPlusPage, FirstLessOneThenPage, ByValue };
    ReportPageFrame(platform::PagedCanvas& page, const SuiteSettings& settings, QImage logo, QString programLine,
                    LogoRule logoRule, CounterSum counterSum = CounterSum::FirstPlusPage);
    void header();
    // False when the page counter was not written (the file refused it, or
    // the page leaves 16 bits) or the footer failed on the way; the caller
    // decides whether the job goes on.
    bool footer();
    // True once the page counter could not be written in this job.
    bool counterFailed() const { return counterReported_; }

private:
    SuiteSettings frameSettings() const;
    platform::PagedCanvas& page_;
    const SuiteSettings& settings_;
    QImage logo_;
    QString programLine_;
    LogoRule logoRule_;
    CounterSum counterSum_;
    bool counterReported_ = false;
};

// The remark pages of the timber reports: each stored line 1 to count one
// line in Courier New 10 pt, from 1 mm below startY at the pitch of Arial
// 10 pt ("lala") plus 1 mm. After a line at 264 mm or lower that is not the
// last one, newPage() closes the page and opens the next; the lines go on
// from 30. A missing element keeps its place. Expects Arial 10 pt regular
// on entry and leaves it so. Returns the y of the last line, startY when
// there was none.
double PrintRemarkLines(platform::PagedCanvas& page, const Array<QString, 1>& lines, int count, double startY,
                        const std::function<void()>& newPage);

inline const QString kPageCounterFailed =
    QStringLiteral("Die Seitenzahl konnte nicht in DSeite.dat gespeichert werden!");

} // namespace common
