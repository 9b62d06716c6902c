#pragma once

#include "common/core/settings_files.h"
#include "platform/ui/canvas.h"

#include <QImage>
#include <QString>

#include <functional>

namespace planeframe {

// The state that every page of the analysis printout shares: the printer,
// the settings the frame shows, the two y cursors and the table cursors.
class Printout {
public:
    Printout(platform::PagedCanvas& printer, const common::SuiteSettings& settings, QImage logo = {});

    platform::PagedCanvas& printer() { return c_; }
    const common::SuiteSettings& settings() const { return s_; }

    // The header band of the current page; leaves Arial 10 pt regular,
    // black, pen width 1, millimetres.
    void PrintPageFrame();
    // The footer of the current page.
    void Projektdaten();
    // Footer, new page, frame.
    void pageBreak();
    // The y a section starts from: 30 when nothing stands on the page yet.
    double startY() const { return PageCursorY == 0 ? 30.0 : PageCursorY; }

    // Runs on every frame, before the page is drawn on: the dialog enables
    // "Stop" and moves its bar here; no window events run while pages print.
    std::function<void()> onFrame;
    // The result printouts of the bar extremes end the frame at a logo that
    // cannot be drawn, the rest of the header left out.
    bool logoFailureEndsFrame = false;
    // The analysis printout prints the logo only at True (the Boolean or
    // -1); the other printouts at any value but False.
    bool logoOnlyAtTrue = false;
    // The analysis and design printouts print the header lines under
    // templates 1 to 5 only, so an index beyond them prints none; the result
    // printouts print them under every template but 0.
    bool headerLinesOnlyInTheirTemplates = false;

    float PageCursorY = 0;
    double SectionY = 0;
    int SectionCounter = 0;
    double TableTopY = 0;
    float TableRowHeight = 0;
    int TableRowIndex = 0;

private:
    platform::PagedCanvas& c_;
    const common::SuiteSettings& s_;
    QImage logo_;
};

// Text at (x, y), ending the line or keeping it.
void printAt(platform::Canvas& c, double x, double y, const QString& text, bool endLine = true);

// A number in a fixed-decimals pattern ("0", "0.00") with the suite's
// decimal separator, rounded half away from zero, no leading blank.
QString formatNumber(double value, int decimals);

} // namespace planeframe
