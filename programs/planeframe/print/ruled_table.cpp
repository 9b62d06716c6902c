#include "programs/planeframe/print/ruled_table.h"

namespace planeframe {

using platform::QBColor;

RuledTable::RuledTable(Printout& p, RuledTableLayout layout)
    : p_(p)
    , t_(std::move(layout))
{
}

void RuledTable::headTexts(double y, bool continuation)
{
    platform::Canvas& c = p_.printer();
    const auto& heads = continuation && !t_.continuationHeads.empty() ? t_.continuationHeads : t_.heads;
    for (std::size_t i = 0; i < heads.size(); ++i)
        printAt(c, heads[i].first, y, heads[i].second, i + 1 == heads.size());
}

void RuledTable::headLines(double top, double bottom)
{
    platform::Canvas& c = p_.printer();
    for (double x : t_.lines)
        c.Line(x, top, x, bottom, QBColor(0));
    c.Line(t_.lines.front(), bottom, t_.lines.back(), bottom, QBColor(0));
}

void RuledTable::head(double y)
{
    platform::Canvas& c = p_.printer();
    p_.TableRowIndex = 0;
    c.setFontSize(t_.fontSize);
    c.setFontBold(t_.headBold);
    c.setFontUnderline(false);
    c.setDrawWidth(5);
    c.Line(t_.lines.front(), y, t_.lines.back(), y, QBColor(0));
    headTexts(y + 2);
    c.setFontBold(false);
    const double line = c.TextHeight(QStringLiteral("lala"));
    p_.TableTopY = y + 2 + line + 1;
    p_.TableRowHeight = float(line + 2);
    headLines(y, p_.TableTopY);
    c.setDrawWidth(1);
}

void RuledTable::row(const TableCells& cells, bool more)
{
    std::vector<RuledCell> plain;
    plain.reserve(cells.size());
    for (const auto& [x, text] : cells)
        plain.push_back({x, text, false});
    weightedRow(plain, more);
}

void RuledTable::weightedRow(const std::vector<RuledCell>& cells, bool more)
{
    platform::Canvas& c = p_.printer();
    const int k = p_.TableRowIndex;
    const double top = p_.TableTopY + k * double(p_.TableRowHeight);
    const double bottom = top + p_.TableRowHeight;
    for (double x : t_.lines)
        c.Line(x, top, x, bottom, QBColor(0));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].bold)
            c.setFontBold(true);
        printAt(c, cells[i].x, top + 1, cells[i].text, i + 1 == cells.size());
        if (cells[i].bold)
            c.setFontBold(false);
    }
    c.Line(t_.lines.front(), bottom, t_.lines.back(), bottom, QBColor(0));
    p_.PageCursorY = float(top + 1);
    p_.TableRowIndex = k + 1;
    if (p_.PageCursorY < t_.rowThreshold || !more)
        return;
    if (onBreak)
        onBreak();
    p_.pageBreak();
    p_.TableRowIndex = 0;
    p_.PageCursorY = 30;
    c.setForeColor(QBColor(0));
    c.setDrawWidth(1);
    c.setFontSize(10);
    c.setFontBold(t_.continuationBold);
    c.setFontUnderline(false);
    printAt(c, 20, 30, t_.continuation);
    c.setFontBold(true);
    const double y = t_.continuationTop;
    p_.SectionY = y;
    c.setDrawWidth(5);
    c.setFontSize(t_.fontSize);
    c.Line(t_.lines.front(), y, t_.lines.back(), y, QBColor(0));
    headTexts(y + 2, true);
    const double body = t_.measuredContinuationBody ? y + 2 + c.TextHeight(QStringLiteral("lala")) + 1 : 42;
    c.setFontBold(false);
    // Continuation pages start their rows at a fixed y, or below the measured heads.
    p_.TableTopY = body;
    p_.TableRowHeight = float(c.TextHeight(QStringLiteral("lala")) + 2);
    headLines(y, body);
    c.setDrawWidth(1);
}

} // namespace planeframe
