#include "programs/weldseam/print/printout.h"

#include "programs/weldseam/analysis/stresses.h"
#include "programs/weldseam/print/texts.h"

#include "common/core/settings_files.h"
#include "common/ui/page_frame.h"
#include "platform/core/number_format.h"
#include "platform/ui/canvas.h"

#include <stdexcept>

namespace weldseam {

using platform::PagedCanvas;

namespace {

constexpr double kBodyEnd = 264;         // a line whose top reaches it is the page's last
constexpr double kDefectListLimit = 245; // the defect list's heading goes to a new page from here

QString fmt(double v, const char* pattern)
{
    return platform::formatNumber(v, pattern);
}

void text(PagedCanvas& c, double x, double y, const QString& t, bool endLine = true)
{
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.Print(t, endLine);
}

void font(PagedCanvas& c, double size, bool bold = false, bool underline = false,
          const QString& name = QStringLiteral("Arial"))
{
    c.setFontName(name);
    c.setFontSize(size);
    c.setFontBold(bold);
    c.setFontUnderline(underline);
    c.setFontItalic(false);
    c.setForeColor(platform::QBColor(0));
}

common::PageFrameStyle frameStyle(const common::SuiteSettings& s)
{
    common::PageFrameStyle style;
    style.programLine = kProgramLine;
    style.counterByValue = true;
    style.pageMark = [&s](int page) {
        // A number beyond the 16-bit range of the page values is left out.
        const int main = int(s.print.FirstPageNumber) + (s.header.PageSubNumberStart == 0 ? page - 1 : 0);
        const int sub = int(s.header.PageSubNumberStart) + page - 1;
        if (main > 32767 || (s.header.PageSubNumberStart != 0 && sub > 32767))
            return QString();
        return common::pageMark(s, page);
    };
    return style;
}

void breakPage(PrintState& p)
{
    PrintPageFooter(p);
    p.page.NewPage();
    PrintPageFrame(p);
}

// A heading in 12 pt underlined at x 20, then 6 mm down and 10 pt.
void heading(PrintState& p, const QString& t)
{
    font(p.page, 12, false, true);
    text(p.page, 20, p.PrintLineY, t);
    font(p.page, 10);
    p.PrintLineY += 6;
}

// A label opening with a Greek letter: the letter in Symbol 12 pt 1 mm up,
// the rest in Arial 10 pt at x 23, the value at x 40.
void greekLine(PrintState& p, const QString& letter, const QString& rest, const QString& value)
{
    PagedCanvas& c = p.page;
    font(c, 12, false, false, QStringLiteral("Symbol"));
    text(c, 20, p.PrintLineY - 1, letter);
    font(c, 10);
    text(c, 23, p.PrintLineY, rest);
    text(c, 40, p.PrintLineY, value);
}

// --- title and system values ----------------------------------------------------------

void printTitle(PrintState& p)
{
    PagedCanvas& c = p.page;
    const common::ProjectData& pd = p.suite.project;
    ++p.PrintStepCount;
    PrintPageFrame(p);
    p.PrintStepCount += 2;
    c.setDrawStyle(platform::vbSolid);
    c.setDrawWidth(1);
    font(c, 12);
    text(c, 20, 28, QStringLiteral("Position: ") + pd.PositionNumber.str() + QStringLiteral("  ") + pd.PositionText);
    font(c, 12, false, true);
    text(c, 20, 34, QStringLiteral("Schweißnähte nach DIN 18800"));
    p.PrintLineY = p.PageLineY = 45;
    c.setFontUnderline(false);
}

void printPreliminaryRemarks(PrintState& p)
{
    PagedCanvas& c = p.page;
    const common::PositionRemarks& r = p.m.remarks;
    font(c, 10);
    ++p.PrintStepCount;
    // Filled lines close up: an empty line keeps no place.
    int n = 0;
    for (int i = 1; i <= 3; ++i) {
        if (!r.PreliminaryRemarkLines.inRange(i) || r.PreliminaryRemarkLines(i).isEmpty())
            continue;
        c.setFontName(QStringLiteral("Courier New"));
        text(c, 20, 45 + 5 * n, r.PreliminaryRemarkLines(i));
        ++n;
    }
    c.setFontName(QStringLiteral("Arial"));
    p.PrintLineY = 45 + 5 * n + 5;
    p.PageLineY = p.PrintLineY;
}

void printPictures(PrintState& p)
{
    PagedCanvas& c = p.page;
    const Model& m = p.m;
    double y = p.PrintLineY;
    if (m.ProfileFamily == kOwnSectionFamily) {
        if (m.OwnSectionShape >= 1 && m.OwnSectionShape <= 10 && !p.ownShapePicture.isNull())
            c.PaintPicture(p.ownShapePicture, 140, y, 60, 71);
        y += 70;
    }
    if (!p.systemPicture.isNull())
        c.PaintPicture(p.systemPicture, 140, y, 60, 71);
}

void printSystemValues(PrintState& p)
{
    PagedCanvas& c = p.page;
    const Model& m = p.m;
    font(c, 12, false, true);
    text(c, 20, p.PrintLineY, QStringLiteral("Systemwerte:"));
    c.setFontUnderline(false);
    p.PageLineY += 6;
    p.PrintLineY += 6;
    c.setFontSize(10);
    text(c, 20, p.PrintLineY, profileHeading(m));
    p.PrintLineY += 5;
    if (m.ProfileFamily < kPlatePlateFamily) {
        text(c, 20, p.PrintLineY, QStringLiteral("Profilart = "), false);
        c.Print(profileKind(m));
        if (m.ProfileFamily == kOwnSectionFamily) {
            for (const DimensionLine& d : ownSectionDimensions(m)) {
                p.PrintLineY += 4;
                text(c, 20, p.PrintLineY, d.label + fmt(d.value, "0.0") + QStringLiteral(" mm"));
            }
        }
    } else {
        bool first = true;
        for (const QString& line : plateConnectionLines(m)) {
            if (line.isEmpty())
                continue;
            if (!first)
                p.PrintLineY += 4;
            first = false;
            text(c, 20, p.PrintLineY, line);
        }
    }
    p.PrintLineY += 5;
    c.setCurrentX(20);
    c.setCurrentY(p.PrintLineY);
}

// --- material, seams and loads -------------------------------------------------------

void printMaterial(PrintState& p)
{
    PagedCanvas& c = p.page;
    const Model& m = p.m;
    font(c, 10);
    text(c, 20, p.PrintLineY, QStringLiteral("Material ="));
    text(c, 40, p.PrintLineY, materialName(m));
    if (appliesWeldFactor(m)) {
        p.PrintLineY += 5;
        greekLine(p, QStringLiteral("a"), QStringLiteral("W ="), weldFactorText(m));
    }
    p.PrintLineY += 5;
    text(c, 20, p.PrintLineY, QStringLiteral("fyk ="));
    text(c, 40, p.PrintLineY, yieldStrengthText(m));
    p.PrintLineY += 5;
    greekLine(p, QStringLiteral("g"), QStringLiteral("M ="), fmt(m.PartialFactorWeld, "0.00") + QStringLiteral(" [-]"));
    p.PrintLineY += 6;
}

void printSeams(PrintState& p)
{
    PagedCanvas& c = p.page;
    font(c, 10, true);
    text(c, 20, p.PrintLineY, QStringLiteral("Schweißnähte:"));
    c.setFontBold(false);
    p.PrintLineY += 5;
    for (const QString& line : seamLines(p.m)) {
        text(c, 20, p.PrintLineY, line);
        p.PrintLineY += 4;
    }
    p.PrintLineY += 2;
}

void printLoads(PrintState& p)
{
    heading(p, QStringLiteral("Belastung:"));
    bool first = true;
    for (const QString& line : loadLines(p.m)) {
        if (!first)
            p.PrintLineY += 4;
        first = false;
        text(p.page, 20, p.PrintLineY, line);
    }
}

// --- checks, utilisation and defects -------------------------------------------------

void printChecks(PrintState& p)
{
    PagedCanvas& c = p.page;
    const Model& m = p.m;
    p.PrintLineY += 6;
    heading(p, QStringLiteral("Nachweise nach DIN 18800:"));
    bool first = true;
    for (const QString& line : weldGroupLines(m)) {
        if (!first)
            p.PrintLineY += 4;
        first = false;
        text(c, 20, p.PrintLineY, line);
    }
    p.PrintLineY += 6;
    for (int i = 1; i <= kSeamCount; ++i) {
        if (!hasStressBlock(m, i))
            continue;
        font(c, 10, true);
        text(c, 20, p.PrintLineY, QStringLiteral("Naht %1:").arg(i));
        c.setFontBold(false);
        const StressLines s = stressLines(m, i);
        text(c, 35, p.PrintLineY, s.sigma);
        p.PrintLineY += 4;
        text(c, 35, p.PrintLineY, s.tau);
        p.PrintLineY += 4;
        text(c, 35, p.PrintLineY, s.comparison);
        p.PrintLineY += 5;
    }
    p.PrintLineY += 1;
    font(c, 10, true);
    text(c, 35, p.PrintLineY, QStringLiteral("--> ") + utilisationLine(m));
}

void printDefects(PrintState& p)
{
    PagedCanvas& c = p.page;
    const Model& m = p.m;
    p.PrintLineY += 7;
    p.PageLineY = p.PrintLineY;
    if (p.PageLineY >= kDefectListLimit) {
        breakPage(p);
        p.PageLineY = 0;
    }
    c.setDrawWidth(1);
    font(c, 12);
    if (p.PageLineY == 0)
        p.PrintLineY = p.PageLineY = 30;
    else
        p.PrintLineY = p.PageLineY;
    ++p.PrintStepCount;
    font(c, 10, true);
    text(c, 20, p.PrintLineY, QStringLiteral("Konstruktive Mängel:"));
    c.setFontBold(false);
    p.PrintLineY += 5;
    const int count = std::min<int>(m.DefectCount, kDefectCapacity);
    for (int i = 1; i <= count; ++i) {
        text(c, 20, p.PrintLineY, m.DefectList[std::size_t(i)]);
        // A long list goes on on the next page rather than over the footer.
        if (i < count && p.PrintLineY >= kBodyEnd) {
            breakPage(p);
            font(c, 10);
            c.setDrawWidth(1);
            p.PrintLineY = 30;
        } else {
            p.PrintLineY += 4;
        }
    }
}

} // namespace

void PrintPageFrame(PrintState& p)
{
    if (p.onFrame)
        p.onFrame(p);
    common::PrintPageFrame(p.page, p.suite, p.logo, frameStyle(p.suite));
}

bool PrintPageFooter(PrintState& p)
{
    // A page number past 16 bits is no number the counter can take: the
    // footer fails there, before the file is touched.
    const common::SuiteSettings& s = p.suite;
    std::int16_t last = 0;
    if (s.print.PrintPageNumbers == -1 && s.header.PageSubNumberStart == 0
        && !common::SettingsFiles::lastPageNumber(s.print.FirstPageNumber, p.page.Page(), last,
                                                  common::SettingsFiles::PageSum::ByValue)) {
        common::PrintPageFooter(p.page, s, p.files, frameStyle(s));
        return false;
    }
    return common::PrintPageFooter(p.page, s, p.files, frameStyle(s));
}

void PrintCalculation(PrintState& p)
{
    printTitle(p);
    if (p.IncludeRemarks)
        printPreliminaryRemarks(p);
    p.PageLineY = p.PrintLineY;
    if (p.IncludeSystemGraphic)
        printPictures(p);
    printSystemValues(p);
    printMaterial(p);
    printSeams(p);
    printLoads(p);
    printChecks(p);
    if (p.IncludeDefectList == -1)
        printDefects(p);
    p.PrintLineY += 10;
    p.PageLineY = p.PrintLineY;
    font(p.page, 10);
}

void PrintRemarks(PrintState& p)
{
    PagedCanvas& c = p.page;
    const common::PositionRemarks& r = p.m.remarks;
    if (p.PageLineY >= kBodyEnd) {
        breakPage(p);
        p.PageLineY = 0;
    }
    font(c, 10);
    c.setDrawWidth(1);
    c.setCurrentX(20);
    double base = p.PageLineY;
    if (p.PageLineY == 0)
        base = p.PageLineY = 30;
    if (r.RemarkLineCount == 0)
        return;
    const double h = c.TextHeight(QStringLiteral("lala")) + 1;
    int k = 0;
    const int count = r.RemarkLineCount;
    for (int i = 1; i <= count; ++i) {
        const double top = base + h * k + 1;
        c.setFontName(QStringLiteral("Courier New"));
        text(c, 20, top, r.RemarkLines.inRange(i) ? r.RemarkLines(i) : QString());
        c.setFontName(QStringLiteral("Arial"));
        p.PageLineY = top;
        ++k;
        if (i < count && p.PageLineY >= kBodyEnd) {
            breakPage(p);
            font(c, 10);
            c.setDrawWidth(1);
            k = 0;
            base = 30;
        }
    }
}

void PrintDocument(PrintState& p)
{
    PrintCalculation(p);
    if (p.m.remarks.RemarkLineCount > 0 && p.IncludeRemarks)
        PrintRemarks(p);
    // A page break's footer that fails lets the printout go on; the last
    // one ends the run before the document is handed over.
    if (!PrintPageFooter(p))
        throw std::runtime_error("page counter not written");
    p.page.EndDoc();
}

} // namespace weldseam
