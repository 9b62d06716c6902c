#include "programs/rcbeam/print/chapters.h"

#include "families/beam/print/printout_run.h"
#include "platform/ui/canvas.h"

namespace rcbeam {

namespace {

constexpr platform::ColorValue kBlack = 0x000000;

QString columnLine(bool upper, double height, double width, double depth)
{
    return (upper ? QStringLiteral("Stütze oben mit H = ") : QStringLiteral("Stütze unten mit H = ")) +
           F(height, "0.000") + QStringLiteral(" m / b = ") + F(width, "0.0") + QStringLiteral(" cm / h = ") +
           F(depth, "0.0") + QStringLiteral(" cm");
}

// One beam end at BlockTopY; moves it down past the lines of the end.
void printEnd(BeamPrintout& p, bool left)
{
    platform::Canvas& c = p.c;
    const Model& m = p.m;
    const int code = left ? m.LeftEndCondition : m.RightEndCondition;
    const QString side = left ? QStringLiteral("links") : QStringLiteral("rechts");
    double& y = p.DiagramTopY;
    switch (code) {
    case 0: printAt(c, 20, y, side + QStringLiteral(" gelenkig gelagert")); break;
    case 1: printAt(c, 20, y, side + QStringLiteral(" fest eingespannt")); break;
    case 2: {
        printAt(c, 20, y, side + QStringLiteral(":  "));
        const double length = left ? m.LeftCantileverLength : m.RightCantileverLength;
        const int first = left ? 1 : 3, flange = left ? 5 : 7;
        QStringList dims;
        for (int k : {first, first + 1, flange, flange + 1})
            dims << F(at(m.CantileverSections, k), "0.00");
        printAt(c, 35, y,
                QStringLiteral("Kragarm, l = ") + F(length, "0.000") + QStringLiteral(" m -->  b0/h0/bpo/hpo = ") +
                    dims.join(QStringLiteral(" / ")) + QStringLiteral(" cm"));
        break;
    }
    case 3: {
        printAt(c, 20, y, side + QStringLiteral(":  "));
        printAt(c, 35, y, QStringLiteral("elastische Einspannung in Stahlbetonstütze"));
        y += 4;
        const double arrangement = left ? m.LeftColumnArrangement : m.RightColumnArrangement;
        const QString lower = left ? columnLine(false, m.LeftLowerColumnHeight, m.LeftLowerColumnWidth,
                                                m.LeftLowerColumnDepth)
                                   : columnLine(false, m.RightLowerColumnHeight, m.RightLowerColumnWidth,
                                                m.RightLowerColumnDepth);
        const QString upper = left ? columnLine(true, m.LeftUpperColumnHeight, m.LeftUpperColumnWidth,
                                                m.LeftUpperColumnDepth)
                                   : columnLine(true, m.RightUpperColumnHeight, m.RightUpperColumnWidth,
                                                m.RightUpperColumnDepth);
        if (arrangement == 1) {
            printAt(c, 35, y, lower);
        } else if (arrangement == 2) {
            printAt(c, 35, y, upper);
        } else {
            printAt(c, 35, y, lower);
            y += 4;
            printAt(c, 35, y, upper);
        }
        break;
    }
    case 4: {
        printAt(c, 20, y, side + QStringLiteral(":  "));
        const double percent = left ? m.LeftRestraintPercent : double(m.RightRestraintPercent);
        printAt(c, 35, y,
                QStringLiteral("elastische Einspannung mit Einspanngrad = ") + F(percent, "0") + QStringLiteral("%"));
        break;
    }
    default: break;
    }
}

void printGraphics(BeamPrintout& p)
{
    const std::pair<bool, int> graphics[] = {{p.opt.PrintSystemGraphic, 1},
                                             {p.opt.PrintTrueDimensionGraphic, 8},
                                             {p.opt.PrintEffectiveWidthGraphic, 10}};
    int last = 0;
    for (const auto& [wanted, code] : graphics) {
        if (!wanted)
            continue;
        step([&] {
            const QImage picture = p.drawGraphic ? p.drawGraphic(code) : QImage();
            if (!picture.isNull())
                p.c.PaintPicture(picture, 20, p.DiagramTopY, 160, 62);
        });
        last = code;
        p.PrintLineY += 70;
        p.DiagramTopY = p.PrintLineY;
    }
    if (last != 0 && p.graphicPrinted)
        step([&] { p.graphicPrinted(last); });
}

void printRemarksAndPicture(BeamPrintout& p)
{
    platform::Canvas& c = p.c;
    const Model& m = p.m;
    p.beginBlock(225);
    setFont(c, 12);
    int last = 0;
    for (int i = 1; i <= 8; ++i)
        if (m.InputRemarkLines.inRange(i) && !m.InputRemarkLines(i).isEmpty())
            last = i;
    if (last > 0) {
        setFont(c, 10, false, QStringLiteral("Courier New"));
        for (int i = 1; i <= 8; ++i)
            if (m.InputRemarkLines.inRange(i) && !m.InputRemarkLines(i).isEmpty())
                printAt(c, 20, p.DiagramTopY + 5 * (i - 1), m.InputRemarkLines(i));
    }
    p.DiagramTopY += 5 * last + 5;
    p.PrintLineY = p.DiagramTopY;
    if (m.PrintPicturePath.isEmpty())
        return;
    const beams::PrintPicturePlace place = beams::placePrintPicture(
        p.DiagramTopY, m.PrintPictureWidth, m.PrintPictureHeight.num(), c.ScaleWidth(), c.ScaleHeight(), [&] {
            p.finishPage();
            p.PrintPageFrame();
        });
    p.DiagramTopY = place.top;
    const double width = place.width;
    const double height = place.height;
    step([&] {
        if (!p.printPicture.isNull())
            c.PaintPicture(p.printPicture, 20, place.y, width, height);
    });
    p.DiagramTopY += place.advance + 10;
}

void printEnds(BeamPrintout& p)
{
    platform::Canvas& c = p.c;
    p.PrintLineY = p.DiagramTopY;
    p.beginBlock(235);
    heading(c, p.DiagramTopY, QStringLiteral("Systemwerte :"));
    step([&] {
        if (!p.sectionLegend.isNull())
            c.PaintPicture(p.sectionLegend, 130, p.DiagramTopY - 4, 52, 22);
    });
    p.DiagramTopY += 8;
    setFont(c, 8);
    printEnd(p, true);
    p.DiagramTopY += 6;
    printEnd(p, false);
    p.DiagramTopY += 7;
    p.PrintLineY = p.DiagramTopY;
}

// The span table (20..120) and the support table (130..195) side by side;
// a row reaching 264 mm continues them on a new page.
void printSpansAndSupports(BeamPrintout& p)
{
    platform::Canvas& c = p.c;
    const Model& m = p.m;
    const int n = m.SpanCount;
    p.beginBlock(230);
    setFont(c, 8);
    const double top = p.DiagramTopY;
    const double th = c.TextHeight(QStringLiteral("lala"));
    const double spanEdges[] = {20, 35, 60, 75, 90, 105, 120};
    const double supportEdges[] = {130, 145, 167, 195};
    c.setDrawWidth(5);
    c.Line(20, top, 120, top, kBlack);
    c.Line(130, top, 195, top, kBlack);
    const std::pair<double, const char*> heads[] = {
        {23, "Feld"},     {38, "Feldlänge [m]"}, {63, "b0 [cm]"},  {78, "h0 [cm]"},       {93, "bpo [cm]"},
        {108, "hpo [cm]"}, {133, "Lager"},       {148, "Lagerung"}, {170, "Breite [cm]"}};
    for (const auto& [x, text] : heads)
        printAt(c, x, top + 2, QString::fromUtf8(text));
    double H = top + 2 + th + 1;
    for (double x : spanEdges)
        c.Line(x, top, x, H, kBlack);
    for (double x : supportEdges)
        c.Line(x, top, x, H, kBlack);
    c.Line(20, H, 120, H, kBlack);
    c.Line(130, H, 195, H, kBlack);
    c.setDrawWidth(1);
    const double rh = th + 2;
    int r = 0;
    double textY = H;
    for (int row = 0; row <= n; ++row) {
        const double y1 = H + r * rh, y2 = y1 + rh;
        textY = y1 + 1;
        if (row < n) {
            const int i = row + 1;
            step([&] {
                for (double x : spanEdges)
                    c.Line(x, y1, x, y2, kBlack);
                c.Line(20, y2, 120, y2, kBlack);
            });
            step([&] {
                printAt(c, 23, textY, F(i, "0"));
                printAt(c, 38, textY, F(at(m.SpanData, i, 1), "0.000"));
                for (int k = 1; k <= 4; ++k)
                    printAt(c, 63 + 15 * (k - 1), textY, F(at(m.SpanSections, i, k), "0.00"));
            });
        }
        const int k = row + 1;
        step([&] {
            for (double x : supportEdges)
                c.Line(x, y1, x, y2, kBlack);
            c.Line(130, y2, 195, y2, kBlack);
        });
        step([&] {
            printAt(c, 133, textY, F(k, "0"));
            const auto kind = at(m.SupportKinds, k);
            if (kind && *kind == 1)
                printAt(c, 148, textY, QStringLiteral("direkt"));
            else if (kind && *kind == 2)
                printAt(c, 148, textY, QStringLiteral("indirekt"));
            printAt(c, 170, textY, F(at(m.SupportWidths, k), "0.0"));
        });
        ++r;
        p.PrintLineY = textY;
        if (textY >= 264 && row < n) {
            p.finishPage();
            p.PrintPageFrame();
            setFont(c, 12);
            printAt(c, 20, 30, QStringLiteral("Fortsetzung Systemwerte :"));
            c.Line(20, 40, 120, 40, kBlack);
            c.Line(130, 40, 195, 40, kBlack);
            setFont(c, 8);
            H = 40;
            r = 0;
        }
    }
    p.PrintLineY = p.DiagramTopY = textY + 7;
}

void printEffectiveWidths(BeamPrintout& p)
{
    platform::Canvas& c = p.c;
    const Model& m = p.m;
    const int n = m.SpanCount;
    p.beginBlock(230);
    heading(c, p.DiagramTopY, QStringLiteral("Effektive Breiten:"));
    p.DiagramTopY += 10;
    RuledTable t(p, {{20, 50, 80, 110, 140}, 10, 260, QStringLiteral("Fortsetzung effektive Breiten :"), 12, 8});
    t.header(p.DiagramTopY, {{23, QStringLiteral("Feld")},
                             {53, QStringLiteral("beff - links [cm]")},
                             {83, QStringLiteral("beff - Mitte [cm]")},
                             {112, QStringLiteral("beff - rechts [cm]")}});
    std::vector<std::pair<QString, int>> rows; // label, member
    for (int i = 1; i <= n; ++i)
        rows.emplace_back(F(i, "0"), i);
    if (m.LeftCantileverLength != 0)
        rows.emplace_back(QStringLiteral("Kragarm links"), n + 1);
    if (m.RightCantileverLength != 0)
        rows.emplace_back(QStringLiteral("Kragarm rechts"), n + 2);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto& [label, member] = rows[r];
        const bool span = member <= n;
        const auto& w = m.EffectiveWidths;
        t.row({{23, label},
               {53, F(at(w, member, span ? 0 : 500), "0.0")},
               {83, F(at(w, member, span ? 250 : 500), "0.0")},
               {113, F(at(w, member, 500), "0.0")}},
              r + 1 == rows.size());
    }
    p.PrintLineY += 8;
    p.DiagramTopY = p.PrintLineY;
}

} // namespace

void PrintSystemValues(BeamPrintout& p)
{
    platform::Canvas& c = p.c;
    const Model& m = p.m;
    p.PrintBlockCount += 1;
    p.PrintPageFrame();
    p.PrintBlockCount += 2;
    setFont(c, 12);
    c.setDrawWidth(1);
    printAt(c, 20, 28,
            QStringLiteral("Position: ") + m.suite.project.PositionNumber.str() + QStringLiteral("  ") +
                m.suite.project.PositionText);
    setFont(c, 12, true);
    printAt(c, 20, 34,
            m.SectionType == 1 ? QStringLiteral("Stahlbetonbalken nach DIN 1045-1 (2008)")
                               : QStringLiteral("Stahlbetonplatte nach DIN 1045-1 (2008)"));
    c.setFontUnderline(false);
    p.PrintLineY = p.DiagramTopY = 45;
    printGraphics(p);
    if (p.opt.PrintRemarksAndPicture)
        printRemarksAndPicture(p);
    printEnds(p);
    printSpansAndSupports(p);
    if (p.opt.PrintEffectiveWidthTable)
        printEffectiveWidths(p);
}

} // namespace rcbeam
