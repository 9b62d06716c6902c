/*
 * Holds the layout steps that print chapters share: the range of result slots, a known printer
 * state, headings, slot titles and scaled pictures. The heading builds on the printer reset, so
 * settings left by earlier output do not carry over into it.
 */
#include "programs/planeframe/print/chapter_support.h"

namespace planeframe {

using platform::QBColor;

SlotRange printedSlots(const ResultSetLayout& l, bool allResultSets)
{
    SlotRange r;
    // Without envelopes the range can be empty: 3 load cases in mode 1 give first 4 and last 3,
    // and a loop over it does nothing.
    r.first = allResultSets ? 1 : l.firstEnvelope;
    r.last = l.count;
    return r;
}

void resetPrinter(platform::Canvas& c, double y, double size, bool underline)
{
    c.setFontBold(false);
    c.setDrawWidth(1);
    c.setFontName(QStringLiteral("arial"));
    c.setCurrentX(20);
    // A y of 0 stands for the top of the page, 30.
    c.setCurrentY(y == 0 ? 30 : y);
    c.setFontUnderline(underline);
    c.setForeColor(QBColor(0));
    c.setFontSize(size);
}

void chapterHeading(platform::Canvas& c, double y, const QString& text)
{
    resetPrinter(c, y, 12, true);
    c.setFontBold(true);
    printAt(c, 20, y, text);
    c.setFontUnderline(false);
    c.setFontBold(false);
    c.setFontSize(10);
}

QString slotTitle(const Model& m, const ResultSetLayout& l, int slot, bool allResultSets)
{
    QString t = m.ResultSetNames.inRange(slot) ? m.ResultSetNames(slot) : QString();
    if (allResultSets && slot <= l.loadCases)
        t += QStringLiteral("  (charakt. Werte)");
    return t;
}

void pasteAtHeight(platform::Canvas& c, const QImage& picture, double x, double y, double h)
{
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        return;
    // Multiplying by h first keeps the ratio in floating point: 1150 by 640 pixels at h = 64
    // become 115 wide.
    c.PaintPicture(picture, x, y, h * picture.width() / picture.height(), h);
}

} // namespace planeframe
