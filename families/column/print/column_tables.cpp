#include "families/column/print/column_tables.h"

#include "platform/core/number_format.h"
#include "platform/ui/canvas.h"

#include <string>
#include <utility>

namespace columns {

using common::F;
using common::printAt;
using common::setFont;

namespace {

using Cells = std::vector<std::pair<double, QString>>;

QString remark(const LoadRows& r, int column, int row)
{
    return r.remarks.inRange(column, row) ? r.remarks(column, row) : QString();
}

int code(const common::Array<float, 2>& a, int r, int c) { return a.inRange(r, c) ? int(a(r, c)) : 0; }

const QString kActions = QStringLiteral(
    "Einwirkungsarten (EW) -->  1 = ständig g    2 = Wind w    3 = Schnee s    4 = Nutzlast q");

} // namespace

void markPagesFromFirstNumber(common::PageFrameStyle& style, const common::SuiteSettings& s)
{
    style.pageMarkX = 175;
    const int first = s.print.FirstPageNumber;
    style.pageMark = [first](int page) {
        return QStringLiteral("Seite ") + platform::formatNumber(double(first + page - 1), "0");
    };
}

void printRemarkLines(common::PageFlow& p, const common::PositionRemarks& r, double top, double limit)
{
    platform::PagedCanvas& c = p.c;
    const double pitch = c.TextHeight(QStringLiteral("lala")) + 1;
    int k = 0;
    for (int i = 1; i <= r.RemarkLineCount; ++i) {
        const double y = top + pitch * k + 1;
        common::step([&] {
            c.setFontName(QStringLiteral("Courier New"));
            printAt(c, 20, y, r.RemarkLines.inRange(i) ? r.RemarkLines(i) : QString());
        });
        c.setFontName(QStringLiteral("Arial"));
        p.PrintLineY = y;
        ++k;
        if (p.PrintLineY >= limit && i != r.RemarkLineCount) {
            k = 0;
            p.finishPage();
            p.PrintPageFrame();
            setFont(c, 10);
            c.setDrawWidth(1);
            top = common::PageFlow::BodyTop;
        }
    }
}

QString combinationName(const ColumnAnalysis& a, int k)
{
    const auto& names = a.CombinationNames;
    return k >= 1 && k < int(names.size()) ? QString::fromStdString(names[std::size_t(k)]) : QString();
}

common::TableLayout columnTableLayout(std::vector<double> edges, const QString& continuation,
                                      double continuationRuleRight)
{
    common::TableLayout t;
    t.edges = std::move(edges);
    t.fontSize = 8;
    t.rowLimit = 260;
    t.headerBold = true;
    t.continuation = continuation;
    t.continuationSize = 10;
    t.continuationY = 35;
    t.continuationFontSize = 8;
    t.continuationRuleRight = continuationRuleRight;
    return t;
}

void printInputHead(common::PageFlow& p, const common::ProjectData& project, const QString& programLine,
                    const common::Array<QString, 1>& preliminary, const QString& remarkFont)
{
    platform::PagedCanvas& c = p.c;
    printAt(c, 20, 28, QStringLiteral("Position: ") + project.PositionNumber.str() + QStringLiteral("  ") + project.PositionText);
    c.setFontUnderline(true);
    printAt(c, 20, 34, programLine);
    c.setFontUnderline(false);
    p.DiagramTopY = p.PrintLineY = 43;

    c.setFontSize(10);
    const auto& pre = preliminary;
    bool anyRemark = false;
    for (int i = 1; i <= 3; ++i)
        anyRemark = anyRemark || (pre.inRange(i) && !pre(i).isEmpty());
    if (anyRemark) {
        if (!remarkFont.isEmpty())
            c.setFontName(remarkFont);
        for (int i = 1; i <= 3; ++i)
            if (pre.inRange(i) && !pre(i).isEmpty())
                printAt(c, 20, p.DiagramTopY + 4 * (i - 1), pre(i));
        p.DiagramTopY += 15;
        p.PrintLineY = p.DiagramTopY;
        if (!remarkFont.isEmpty())
            c.setFontName(QStringLiteral("Arial"));
    }
}

void boldLine(common::PageFlow& p, double size, const QString& text)
{
    setFont(p.c, size);
    p.c.setFontBold(true);
    printAt(p.c, 20, p.DiagramTopY, text);
    p.c.setFontBold(false);
}

void printNodeLoads(common::PageFlow& p, const LoadRows& rows)
{
    platform::PagedCanvas& c = p.c;
    double& lineY = p.DiagramTopY;
    setFont(c, 10);
    if (rows.nodeLoadCount == 0) {
        printAt(c, 20, lineY, QStringLiteral("Keine Knotenlasten vorhanden!"));
        lineY += 6;
        p.PrintLineY = lineY;
        return;
    }
    printAt(c, 20, lineY, QStringLiteral("Knotenlasten: ") + kActions);
    lineY += 5;
    p.PrintLineY = lineY;
    // Many node loads below the drawings go on on a new page.
    common::RuledTable t(p, columnTableLayout({20, 40, 90, 100, 125, 145, 165, 195},
                                              QStringLiteral("Fortsetzung Knotenlasten :")));
    t.header(lineY,
             {{21, QStringLiteral("Lastart")},
              {41, QStringLiteral("Richtung")},
              {91, QStringLiteral("EW")},
              {101, QStringLiteral("F / M [kN / kNm]")},
              {126, QStringLiteral("ey [cm]")},
              {146, QStringLiteral("ez [cm]")},
              {166, QStringLiteral("Bemerkung")}},
             1, 1);
    const auto& L = rows.nodeLoads;
    for (int i = 1; i <= rows.nodeLoadCount; ++i) {
        const int kind = code(L, i, 1), dir = code(L, i, 2);
        const QString kindText = kind == 1 ? QStringLiteral("Einzellast") : kind == 2 ? QStringLiteral("Moment") : QString();
        const QString dirText = dir == 1   ? QStringLiteral("vertikal")
                                : dir == 2 ? QStringLiteral("in y-Richtung bzw. um z-Achse")
                                : dir == 3 ? QStringLiteral("in z-Richtung bzw. um y-Achse")
                                           : QString();
        t.row({{21, kindText},
               {41, dirText},
               {93, F(common::at(L, i, 3), "0")},
               {102, F(common::at(L, i, 4), "0.000")},
               {127, F(common::at(L, i, 5), "0.0")},
               {147, F(common::at(L, i, 6), "0.0")},
               {166, remark(rows, 2, i)}},
              i == rows.nodeLoadCount);
    }
    p.PrintLineY += 8;
    lineY = p.PrintLineY;
}

void printBarLoadTable(common::PageFlow& p, const LoadRows& rows, double continuationRuleRight)
{
    platform::PagedCanvas& c = p.c;
    double& lineY = p.DiagramTopY;
    printAt(c, 20, lineY, QStringLiteral("Stablasten: ") + kActions);
    lineY += 5;
    p.PrintLineY = lineY;
    common::RuledTable t(p, columnTableLayout({20, 35, 55, 65, 90, 115, 140, 165, 195},
                                              QStringLiteral("Fortsetzung Stablasten :"), continuationRuleRight));
    const double top = lineY;
    t.header(top,
             {{21, QStringLiteral("Lastart")},
              {36, QStringLiteral("Richtung")},
              {56, QStringLiteral("EW")},
              {116, QStringLiteral("x von unten [m]")},
              {141, QStringLiteral("Länge [m]")},
              {166, QStringLiteral("Bemerkung")}},
             1, 1);
    // The two value headers in 6 pt, a little lower.
    setFont(c, 6);
    c.setFontBold(true);
    printAt(c, 66, top + 1.5, QStringLiteral("F,unten [kN,kNm,kN/m]"));
    printAt(c, 91, top + 1.5, QStringLiteral("F,oben [kN,kNm,kN/m]"));
    setFont(c, 8);
    const auto& L = rows.barLoads;
    static const char* kinds[] = {"", "Einzel-F.", "Gleichl.", "Trapezl.", "Teiltrapl.", "Einzel-M"};
    for (int i = 1; i <= rows.barLoadCount; ++i) {
        const int kind = code(L, i, 1), dir = code(L, i, 2);
        const QString kindText = kind >= 1 && kind <= 5 ? QString::fromUtf8(kinds[kind]) : QString();
        QString dirText;
        if (dir == 1)
            dirText = kind == 5 ? QStringLiteral("um z-Achse") : QStringLiteral("in y-Richtung");
        else if (dir == 2)
            dirText = kind == 5 ? QStringLiteral("um y-Achse") : QStringLiteral("in z-Richtung");
        t.row({{21, kindText},
               {36, dirText},
               {58, F(common::at(L, i, 3), "0")},
               {66, F(common::at(L, i, 4), "0.000")},
               {91, F(common::at(L, i, 5), "0.000")},
               {116, F(common::at(L, i, 6), "0.000")},
               {141, F(common::at(L, i, 7), "0.000")},
               {166, remark(rows, 3, i)}},
              i == rows.barLoadCount);
    }
    p.PrintLineY += 8;
    lineY = p.PrintLineY;
}

void printCombinationFootTable(common::PageFlow& p, const ColumnAnalysis& a, int n, bool moments)
{
    const auto& R = a.CombinationReactions;
    std::vector<double> edges = {20, 40, 75, 105, 135, 195};
    Cells heads = {{21, QStringLiteral("LFK")},
                   {41, QStringLiteral("Vd [kN]")},
                   {76, QStringLiteral("Hyd [kN]")},
                   {106, QStringLiteral("Hzd [kN]")}};
    if (moments) {
        edges = {20, 40, 75, 105, 135, 165, 195};
        heads.push_back({136, QStringLiteral("Myd [kNm]")});
        heads.push_back({166, QStringLiteral("Mzd [kNm]")});
    } else {
        heads.push_back({136, QStringLiteral("LFK - Bildungsvorschrift")});
    }
    common::RuledTable t(p, columnTableLayout(edges, QStringLiteral("Fortsetzung Auflagerreaktionen :")));
    t.header(p.DiagramTopY, heads, 1, 1);
    for (int k = 1; k <= n; ++k) {
        Cells cells = {{21, F(double(k), "0")},
                       {42, F(common::at(R, 1, 1, k, 1), "0.00")},
                       {77, F(common::at(R, 1, 2, k, 1), "0.00")},
                       {107, F(common::at(R, 1, 2, k, 2), "0.00")}};
        if (moments) {
            // The foot moments are kept under the first index 2.
            cells.push_back({137, F(common::at(R, 2, 3, k, 1), "0.00")});
            cells.push_back({167, F(common::at(R, 2, 3, k, 2), "0.00")});
        } else {
            cells.push_back({136, combinationName(a, k)});
        }
        t.row(cells, k == n);
    }
}

} // namespace columns
