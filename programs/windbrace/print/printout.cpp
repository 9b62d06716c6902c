#include "programs/windbrace/print/printout.h"

#include "programs/windbrace/graphics/sketches.h"
#include "programs/windbrace/print/texts.h"

#include "common/ui/numbered_page_frame.h"
#include "common/ui/page_frame.h"
#include "platform/core/number_format.h"
#include "platform/ui/canvas.h"

#include <optional>
#include <vector>

namespace windbrace {

using platform::PagedCanvas;

namespace {

constexpr double kBodyEnd = 264; // the last line position above the footer band
constexpr double kBodyTop = 30;  // where the text of a continued page begins

void text(PagedCanvas& c, double x, double y, const QString& t)
{
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.Print(t);
}

void font(PagedCanvas& c, const QString& name, double size, bool bold = false, bool underline = false)
{
    c.setFontName(name);
    c.setFontSize(size);
    c.setFontBold(bold);
    c.setFontUnderline(underline);
    c.setFontItalic(false);
    c.setForeColor(platform::QBColor(0));
}

void arial(PagedCanvas& c, double size, bool bold = false, bool underline = false)
{
    font(c, QStringLiteral("Arial"), size, bold, underline);
}

common::PageFrameStyle frameStyle(const common::SuiteSettings& s)
{
    return common::numberedPageFrame(QStringLiteral("Windrispenbänder - DIN 1052 (2008)"), s);
}

void pageBreak(PagedCanvas& c, const common::SuiteSettings& s, const QImage& logo, PrintRun& run)
{
    PrintPageFooter(c, s);
    c.NewPage();
    PrintPageFrame(c, s, logo, run);
}

// One line of the calculation text, or a picture at the line's position.
struct Row {
    double advance = 0;
    std::optional<QString> text; // none: left out, the position still advances
    double size = 10;
    bool bold = false;
    bool underline = false;
    const QImage* picture = nullptr;
    QRectF box; // x, width and height of the picture; y is the line's
};

Row line(double advance, std::optional<QString> t, double size = 10, bool bold = false)
{
    Row r;
    r.advance = advance;
    r.text = std::move(t);
    r.size = size;
    r.bold = bold;
    return r;
}

Row heading(double advance, const QString& t)
{
    Row r = line(advance, t, 10, true);
    r.underline = true;
    return r;
}

Row picture(const QImage& image, QRectF box)
{
    Row r;
    r.picture = &image;
    r.box = box;
    return r;
}

using Block = std::vector<Row>;

class Page {
public:
    Page(PagedCanvas& c, const common::SuiteSettings& s, const QImage& logo, PrintRun& run)
        : c_(c), s_(s), logo_(logo), run_(run)
    {
    }

    // A block goes whole to the next page when its last line would pass the
    // body's end; it then starts at 30 mm.
    void print(const Block& block)
    {
        if (block.empty())
            return;
        double end = run_.PrintY;
        for (const Row& r : block)
            end += r.advance;
        if (end > kBodyEnd && run_.PrintY > kBodyTop) {
            pageBreak(c_, s_, logo_, run_);
            run_.PrintY = kBodyTop - block.front().advance;
        }
        for (const Row& r : block) {
            run_.PrintY += r.advance;
            if (r.picture) {
                if (!r.picture->isNull())
                    c_.PaintPicture(*r.picture, r.box.x(), run_.PrintY, r.box.width(), r.box.height());
                continue;
            }
            if (!r.text)
                continue;
            arial(c_, r.size, r.bold, r.underline);
            text(c_, 20, run_.PrintY, *r.text);
        }
        arial(c_, 10);
    }

private:
    PagedCanvas& c_;
    const common::SuiteSettings& s_;
    const QImage& logo_;
    PrintRun& run_;
};

Block systemBlock(const Model& m)
{
    const Inputs& in = m.in;
    Block b;
    b.push_back(heading(0, QStringLiteral("Systemwerte :")));
    b.push_back(line(5, roofTypeText(m)));
    b.push_back(line(4, QStringLiteral("Hauslänge L = ") + F3(in.HouseLength) + QStringLiteral(" m")));
    b.push_back(line(4, QStringLiteral("Hausbreite B = ") + F3(in.HouseWidth) + QStringLiteral(" m")));
    if (m.isGable())
        b.push_back(line(4, QStringLiteral("Breite B,li linke Dachseite = ") + F3(in.LeftRoofWidth) + QStringLiteral(" m")));
    b.push_back(line(4, QStringLiteral("Firsthöhe H = ") + F3(in.RidgeHeight) + QStringLiteral(" m (ab Ok Traufe)")));
    b.push_back(line(4, QStringLiteral("Drempelhöhe H,D = ") + F3(in.KneeWallHeight) + QStringLiteral(" m")));
    const QStringList dormers = dormerLines(m);
    b.push_back(line(5, dormers.isEmpty() ? std::nullopt : std::optional<QString>(dormers.front())));
    for (qsizetype i = 1; i < dormers.size(); ++i)
        b.push_back(line(4, dormers[i]));
    std::optional<QString> material = materialName(m);
    if (material)
        *material += QStringLiteral(" (rho,k = ") + F2(m.geo.RhoK) + QStringLiteral(" kg/m³)");
    b.push_back(line(5, material));
    b.push_back(line(4, QStringLiteral("kmod = ") + F2(in.Kmod) + QStringLiteral(" [-]")));
    return b;
}

Block strapBlock(const Model& m)
{
    Block b;
    b.push_back(heading(6, QStringLiteral("Windrispenband / Befestigung:")));
    b.push_back(line(5, bracingText(m)));
    b.push_back(line(5, strapLine(m), 12));
    const std::optional<QString> nail = listEntry(NailNames, m.in.NailProduct);
    b.push_back(line(6, nail ? std::optional<QString>(QStringLiteral("Befestigung mit ") + *nail + QStringLiteral(" (je ")
                                                      + F0(m.in.NailsPerRafter)
                                                      + QStringLiteral(" Nägel zur konstruktiven Befestigung an jedem Sparren vorsehen)"))
                             : std::nullopt));
    return b;
}

Block loadBlock(const Model& m)
{
    Block b;
    b.push_back(heading(6, QStringLiteral("Belastungsparameter:")));
    const QStringList lines = loadParameterLines(m);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The knee-wall note and the side load stand 5 mm apart from what precedes.
        const bool wide = i == 0 || lines[i].startsWith(QStringLiteral("Die Drempelhöhe"))
            || lines[i].startsWith(QStringLiteral("Seitenlast"));
        b.push_back(line(wide ? 5 : 4, lines[i]));
    }
    return b;
}

Block checkBlock(const Model& m)
{
    Block b;
    b.push_back(heading(6, QStringLiteral("Nachweise nach DIN 1052 (2008):")));
    const CheckLines checks = checkLines(m);
    for (std::size_t i = 0; i < checks.main.size(); ++i)
        b.push_back(line(i == 0 ? 5 : 4, checks.main[i].text, 10, checks.main[i].failed));
    for (qsizetype i = 0; i < checks.small.size(); ++i)
        b.push_back(line(i == 0 ? 5 : 3.5, checks.small[i], 8));
    return b;
}

Block noteBlock(const Model& m)
{
    Block b;
    const QStringList notes = noteLines(m);
    for (qsizetype i = 0; i < notes.size(); ++i)
        b.push_back(line(i <= 1 ? 5 : 4, notes[i]));
    return b;
}

Block footForceBlock(const Model& m, const PrintPictures& pictures)
{
    Block b;
    b.push_back(heading(6, QStringLiteral("Kräfte am Fusspunkt:")));
    b.push_back(picture(pictures.footForce, QRectF(70, 0, 35, 30)));
    const QStringList forces = footForceLines(m);
    for (qsizetype i = 0; i < forces.size(); ++i)
        b.push_back(line(i == 0 ? 5 : 4, forces[i]));
    return b;
}

void printFootPointPage(PagedCanvas& c, const Model& m, const common::SuiteSettings& s, const PrintPictures& pictures,
                        PrintRun& run)
{
    pageBreak(c, s, pictures.logo, run);
    c.setDrawStyle(platform::vbSolid);
    c.setDrawWidth(1);
    arial(c, 12, false, true);
    text(c, 20, 28, QStringLiteral("Ausbildung des Fusspunktes:"));
    arial(c, 10);
    run.PrintY = run.TextEndY = 45;
    if (!pictures.footPoint.isNull())
        c.PaintPicture(pictures.footPoint, 20, 45, 180, 136);
    run.PrintY += 140;
    const QStringList lines = footPointLines(m);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            run.PrintY += 4;
        if (!lines[i].isEmpty())
            text(c, 20, run.PrintY, lines[i]);
    }
}

} // namespace

PrintPictures printPictures(const Model& m, const QImage& logo)
{
    PrintPictures p;
    p.pattern = patternSketch(m.in.BracingPattern);
    p.roof = roofSketch(m.isGable() ? 2 : 1, m.in.DormerOption);
    p.footForce = footForceSketch();
    p.footPoint = footPointSketch(m.foot.FootPointVariant == 1 ? 1 : 2);
    p.logo = logo;
    return p;
}

void PrintPageFrame(PagedCanvas& page, const common::SuiteSettings& s, const QImage& logo, PrintRun& run)
{
    if (run.onFrame)
        run.onFrame(page.Page());
    common::PrintPageFrame(page, s, logo, frameStyle(s));
}

void PrintPageFooter(PagedCanvas& page, const common::SuiteSettings& s)
{
    // The counter hook is a no-op, so the files are never touched.
    static common::SettingsFiles unused(common::SettingsForm::Short);
    common::PrintPageFooter(page, s, unused, frameStyle(s));
}

void PrintCalculation(PagedCanvas& c, const Model& m, const common::SuiteSettings& s, const PrintPictures& pictures,
                      PrintRun& run)
{
    PrintPageFrame(c, s, pictures.logo, run);
    c.setDrawStyle(platform::vbSolid);
    c.setDrawWidth(1);
    arial(c, 12);
    text(c, 20, 28, QStringLiteral("Position: ") + s.project.PositionNumber.str() + QStringLiteral("  ") + s.project.PositionText);
    arial(c, 12, false, true);
    text(c, 20, 34, QStringLiteral("Nachweis von Windrispenbändern nach DIN 1052(2008)"));
    arial(c, 10);
    run.PrintY = run.TextEndY = 43;
    if (run.PrintSystemPictures) {
        if (!pictures.pattern.isNull())
            c.PaintPicture(pictures.pattern, 16, run.PrintY, 95, 55);
        if (!pictures.roof.isNull())
            c.PaintPicture(pictures.roof, 111, run.PrintY, 97, 55);
        run.PrintY += 54;
    }
    font(c, QStringLiteral("Courier New"), 10);
    if (run.PrintRemarksOption) {
        const common::PositionRemarks& r = m.remarks;
        run.RemarkCount = 0;
        for (int i = 1; i <= 3; ++i)
            if (r.PreliminaryRemarkLines.inRange(i) && !r.PreliminaryRemarkLines(i).isEmpty())
                ++run.RemarkCount;
        if (run.RemarkCount > 0)
            for (int i = 1; i <= 3; ++i)
                if (r.PreliminaryRemarkLines.inRange(i))
                    text(c, 20, run.PrintY + 4 * (i - 1), r.PreliminaryRemarkLines(i));
        run.PrintY += 4 * run.RemarkCount + 2;
    }
    arial(c, 10);
    run.TextEndY = run.PrintY;

    Page page(c, s, pictures.logo, run);
    page.print(systemBlock(m));
    page.print(strapBlock(m));
    page.print(loadBlock(m));
    page.print(checkBlock(m));
    page.print(noteBlock(m));
    page.print(footForceBlock(m, pictures));
    if (run.PrintFootPointPage)
        printFootPointPage(c, m, s, pictures, run);
    run.PrintY += 10;
    run.TextEndY = run.PrintY;
}

void PrintRemarks(PagedCanvas& c, const Model& m, const common::SuiteSettings& s, const QImage& logo, PrintRun& run)
{
    const common::PositionRemarks& r = m.remarks;
    if (run.TextEndY >= kBodyEnd) {
        PrintPageFooter(c, s);
        c.NewPage();
        PrintPageFrame(c, s, logo, run);
        run.TextEndY = 0;
    }
    c.setDrawWidth(1);
    arial(c, 10);
    if (run.TextEndY != 0)
        run.PrintY = run.TextEndY;
    else
        run.PrintY = run.TextEndY = kBodyTop;
    const double lineHeight = c.TextHeight(QStringLiteral("lala")) + 1;
    double blockStart = run.PrintY;
    int counter = 0;
    for (int i = 1; i <= r.RemarkLineCount; ++i) {
        const double y = blockStart + counter * lineHeight + 1;
        c.setFontName(QStringLiteral("Courier New"));
        text(c, 20, y, r.RemarkLines.inRange(i) ? r.RemarkLines(i) : QString());
        c.setFontName(QStringLiteral("Arial"));
        run.TextEndY = y;
        ++counter;
        if (run.TextEndY >= kBodyEnd && i != r.RemarkLineCount) {
            PrintPageFooter(c, s);
            counter = 0;
            run.TextEndY = 0;
            c.NewPage();
            PrintPageFrame(c, s, logo, run);
            c.setForeColor(platform::QBColor(0));
            c.setFontUnderline(false);
            c.setDrawWidth(1);
            c.setFontSize(10);
            blockStart = kBodyTop;
        }
    }
}

void PrintDocument(PagedCanvas& page, const Model& m, const common::SuiteSettings& s, const PrintPictures& pictures,
                   PrintRun& run)
{
    PrintCalculation(page, m, s, pictures, run);
    if (run.PrintRemarksOption && m.remarks.RemarkLineCount > 0)
        PrintRemarks(page, m, s, pictures.logo, run);
    PrintPageFooter(page, s);
    page.EndDoc();
}

} // namespace windbrace
