#pragma once

// What the timber printouts share: the stop of a print job, the page frame,
// the house style and the text and heading calls at the report's line
// position.

#include "common/ui/page_frame.h"

#include <QImage>
#include <QString>

#include <functional>
#include <stdexcept>

namespace platform {
class PagedCanvas;
}

namespace timber {

// Thrown at a page change once "Druck stoppen" was pressed.
struct ReportStopped : std::runtime_error {
    ReportStopped() : std::runtime_error("print job stopped") {}
};

// A failing step of the report is left out; a stop goes through.
template <class Fn>
void step(Fn&& f)
{
    try {
        f();
    } catch (const ReportStopped&) {
        throw;
    } catch (const std::exception&) {
    }
}

// A number in the printout's pattern ("0.00" and the like).
QString F(double v, const char* pattern);

// The paged side of a timber report. lineY is the report's own line
// position (each report keeps it under its own name); it is only bound here,
// never read before the report has set it.
class ReportPages {
public:
    ReportPages(platform::PagedCanvas& printer, const common::SuiteSettings& suite, QImage logo, QString programLine,
                common::ReportPageFrame::LogoRule logoRule, double& lineY,
                common::ReportPageFrame::CounterSum counterSum = common::ReportPageFrame::CounterSum::FirstPlusPage);
    // A copy would write to the line position of the object it was copied from.
    ReportPages(const ReportPages&) = delete;
    ReportPages& operator=(const ReportPages&) = delete;

    platform::PagedCanvas& c;
    int PrintStepCount = 0;
    bool stopRequested = false;
    // Runs at every page header with the step count: "Druck stoppen" on;
    // with the first page's step count also the progress bar.
    std::function<void(int stepCount)> onHeader;

    void PrintPageHeader();
    // False when the page counter was not written or the footer failed; a
    // page break goes on regardless.
    bool PrintPageFooter();
    // Footer, new page, header; throws ReportStopped after a stop.
    void newPage();
    // True once the page counter could not be written in this job.
    bool counterFailed() const { return frame_.counterFailed(); }

    // Arial 10 pt, regular, black, line width 1.
    void defaultStyle();
    void at(double x, double y, const QString& text);
    // The line position += step, then text at (x, line position).
    void line(double step, const QString& text, double x = 20);
    // 12 pt bold underlined at (20, line position).
    void chapterHeading(const QString& text);
    // 10 pt bold underlined at (20, line position).
    void sectionHeading(const QString& text);

private:
    double& lineY_;
    common::ReportPageFrame frame_;
};

} // namespace timber
