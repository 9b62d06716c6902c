#include "common/ui/printout_pages.h"

#include "platform/core/number_format.h"
#include "platform/ui/canvas.h"

#include <QPainter>

#include <algorithm>

namespace common {

void PageFlow::finishPage()
{
    if (stopRequested)
        throw PrintStopped();
    Projektdaten();
    c.NewPage();
    PrintLineY = 0;
}

void PageFlow::beginBlock(double threshold)
{
    if (PrintLineY >= threshold)
        finishPage();
    if (PrintLineY == 0) {
        PrintPageFrame();
        PrintLineY = BodyTop;
    }
    DiagramTopY = PrintLineY;
    setFont(c, 10);
    c.setDrawWidth(1);
    c.setDrawStyle(platform::vbSolid);
    ++PrintBlockCount;
}

QString F(double v, const char* pattern) { return platform::formatNumber(v, pattern); }

QString F(std::optional<double> v, const char* pattern) { return v ? F(*v, pattern) : QString(); }

void printAt(platform::Canvas& c, double x, double y, const QString& text)
{
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.Print(text);
}

void setFont(platform::Canvas& c, double size, bool underline, const QString& name)
{
    c.setFontName(name);
    c.setFontSize(size);
    c.setFontBold(false);
    c.setFontItalic(false);
    c.setFontUnderline(underline);
    c.setForeColor(0x000000);
}

void heading(platform::Canvas& c, double y, const QString& text, double size)
{
    setFont(c, size, true);
    printAt(c, 20, y, text);
    c.setFontUnderline(false);
}

QImage tickBox()
{
    QImage img(11, 11, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter g(&img);
    g.setPen(QPen(Qt::black, 1));
    g.drawRect(0, 0, 10, 10);
    g.drawLine(2, 5, 4, 8);
    g.drawLine(4, 8, 8, 2);
    return img;
}

RuledTable::RuledTable(PageFlow& p, TableLayout layout)
    : p_(p)
    , t_(std::move(layout))
{
}

void RuledTable::header(double top, const std::vector<std::pair<double, QString>>& heads, double textOffset,
                        double bottomGap)
{
    platform::Canvas& c = p_.c;
    setFont(c, t_.fontSize);
    const double th = c.TextHeight(QStringLiteral("lala"));
    c.setDrawWidth(t_.headerWidth);
    c.Line(t_.left(), top, t_.right(), top, 0x000000);
    c.setFontBold(t_.headerBold);
    for (const auto& [x, text] : heads)
        printAt(c, x, top + textOffset, text);
    c.setFontBold(false);
    H_ = top + textOffset + th + bottomGap;
    for (double x : t_.edges)
        c.Line(x, top, x, H_, 0x000000);
    c.Line(t_.left(), H_, t_.right(), H_, 0x000000);
    c.setDrawWidth(1);
    rowHeight_ = th + 2;
    r_ = 0;
}

double RuledTable::row(const std::vector<std::pair<double, QString>>& cells, bool last, int bottomWidth)
{
    return row(cells, last, RowStyle{bottomWidth, true, {}});
}

double RuledTable::row(const std::vector<std::pair<double, QString>>& cells, bool last, const RowStyle& style)
{
    platform::Canvas& c = p_.c;
    const double top = H_ + r_ * rowHeight_;
    const double bottom = top + rowHeight_;
    step([&] {
        for (double x : t_.edges)
            c.Line(x, top, x, bottom, 0x000000);
    });
    for (const auto& cell : cells)
        step([&] {
            const double x = cell.first;
            const bool bold = std::find(style.boldAt.begin(), style.boldAt.end(), x) != style.boldAt.end();
            c.setFontBold(bold);
            printAt(c, x, top + 1, cell.second);
            c.setFontBold(false);
        });
    const auto ruleBelow = [&] {
        step([&] {
            c.setDrawWidth(style.bottomWidth);
            c.Line(t_.left(), bottom, t_.right(), bottom, 0x000000);
            c.setDrawWidth(1);
        });
    };
    if (style.ruleBelow)
        ruleBelow();
    const double textY = top + 1;
    p_.PrintLineY = textY;
    ++r_;
    if (p_.PrintLineY >= t_.rowLimit && !last) {
        // A page never ends open.
        if (!style.ruleBelow)
            ruleBelow();
        p_.finishPage();
        p_.PrintPageFrame();
        setFont(c, t_.continuationSize);
        c.setDrawWidth(1);
        printAt(c, 20, t_.continuationY, t_.continuation);
        c.Line(t_.left(), 40, t_.continuationRuleRight > 0 ? t_.continuationRuleRight : t_.right(), 40, 0x000000);
        setFont(c, t_.continuationFontSize);
        H_ = 40;
        r_ = 0;
    }
    return textY;
}

} // namespace common
