#pragma once

#include "common/ui/printout_pages.h"
#include "platform/ui/canvas.h"

#include <QImage>
#include <QString>

#include <algorithm>
#include <cmath>
#include <exception>

namespace beams {

// The position's remark lines 1 to count from top, in 10 pt Courier New,
// one height of `probe` (10 pt Arial) plus 1 apart. A line that reaches 264
// ends the page unless it is the last; the rest go on at the body's top of
// a framed fresh page.
template <class Printout, class Lines>
void printRemarkLines(Printout& p, double top, const Lines& lines, int count, const QString& probe)
{
    using common::printAt;
    using common::setFont;
    platform::PagedCanvas& c = p.c;
    setFont(c, 10);
    const double pitch = c.TextHeight(probe) + 1;
    int k = 0;
    for (int i = 1; i <= count; ++i) {
        const double y = top + k * pitch + 1;
        common::step([&] {
            setFont(c, 10, false, QStringLiteral("Courier New"));
            printAt(c, 20, y, lines.inRange(i) ? lines(i) : QString());
        });
        setFont(c, 10);
        p.PrintY = y;
        ++k;
        if (p.PrintY >= 264 && i != count) {
            p.finishPage();
            p.PrintPageFrame();
            setFont(c, 10);
            c.setDrawWidth(1);
            k = 0;
            top = common::PageFlow::BodyTop;
        }
    }
}

// The head of page 1: "Position: " with the position's number and text in
// 12 pt, the title below it in 12 pt underlined.
template <class Printout>
void printPositionTitle(Printout& p, const QString& title)
{
    using common::printAt;
    using common::setFont;
    platform::PagedCanvas& c = p.c;
    const auto& project = p.m.suite.project;
    c.setDrawStyle(platform::vbSolid);
    c.setDrawWidth(1);
    setFont(c, 12);
    printAt(c, 20, 28,
            QStringLiteral("Position: ") + project.PositionNumber.str() + QStringLiteral("  ") + project.PositionText);
    setFont(c, 12, true);
    printAt(c, 20, 34, title);
    c.setFontUnderline(false);
}

// The system picture at y, 160 x 62 mm, drawn unzoomed by the window, which
// then redraws its own; the print line moves 70 down.
template <class Printout>
void printSystemPicture(Printout& p, double y)
{
    common::step([&] {
        p.m.ZoomFactor = 0;
        p.m.DrawingScale = 0;
        const QImage picture = p.drawSystem ? p.drawSystem() : QImage();
        if (!picture.isNull())
            p.c.PaintPicture(picture, 20, y, 160, 62);
    });
    common::step([&] {
        if (p.systemPrinted)
            p.systemPrinted();
    });
    p.PrintY += 70;
}

// Where the print picture of width x height mm goes when the text above
// ends at top, and how large it is printed.
struct PrintPicturePlace {
    // The box starts at top and reaches |height| down. The picture is painted
    // from (20, y) with width and height as they stand: a negative width
    // reaches leftward from 20; a negative height reaches upward from y, so
    // y is the box's bottom then.
    double top, y, width, height;
    // How far the text below moves down: the picture's own height, or the
    // height it was cut to at the bottom of the page.
    double advance;
};

// A negative height would paint the picture up over the text above and set
// the text below on top of it: the box goes down from top by |height|, and
// the page and the text below go by that too. The picture prints at its own
// size; only one that would pass the printable area's right edge (paperWidth,
// from x 20) or bottom (paperHeight) is scaled down to end there, as it would
// otherwise be cut off. One whose own height does not end by 260 goes to a
// fresh page at 45 (newPage closes the page and frames the next).
template <class NewPage>
PrintPicturePlace placePrintPicture(double top, double width, double height, double paperWidth, double paperHeight,
                                    NewPage&& newPage)
{
    constexpr double left = 20;
    constexpr double freshTop = 45;
    double w = width;
    double h = height;
    double advance = std::abs(h);
    if (left + w > paperWidth && w > 0) {
        const double k = std::max(0.0, paperWidth - left) / w;
        w *= k;
        h *= k;
    }
    if (top + advance > 260) {
        newPage();
        top = freshTop;
        if (h != 0 && top + std::abs(h) > paperHeight) {
            const double k = std::max(0.0, paperHeight - top) / std::abs(h);
            w *= k;
            h *= k;
        }
        advance = std::min(advance, std::max(0.0, paperHeight - top));
    }
    return {top, h < 0 ? top - h : top, w, h, advance};
}

// Runs a printout's chapters, then prints the project data, the footer of
// the last page, and ends the document. True when it ended; a failure
// discards the document, and one of another kind goes on to the caller.
template <class Printout, class Chapters>
bool runPrintout(Printout& p, Chapters&& chapters)
{
    try {
        chapters();
        p.Projektdaten();
        p.c.EndDoc();
        return true;
    } catch (const std::exception&) {
        p.c.KillDoc();
        return false;
    } catch (...) {
        p.c.KillDoc();
        throw;
    }
}

} // namespace beams
