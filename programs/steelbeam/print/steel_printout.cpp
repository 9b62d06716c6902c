/*
 * Draws the steel beam's printout on a paged canvas, chapter by chapter, in the order set by
 * RunSteelPrintout. The chapters share two heights in SteelPrintout: PrintY says how far the page
 * is filled, ChapterY where the current chapter draws. A chapter usually opens with pageCheck,
 * which reads PrintY, changes the page if needed and sets ChapterY; it then draws downwards from
 * ChapterY and leaves both heights equal for the next one. A PrintY of 0 stands for a page that
 * has no frame yet.
 */
#include "programs/steelbeam/print/steel_printout.h"

#include "programs/steelbeam/print/design_report.h"

#include "families/beam/print/load_table.h"
#include "families/beam/print/printout_run.h"

#include "common/core/settings_files.h"
#include "common/ui/page_frame.h"
#include "platform/core/number_format.h"
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

namespace steelbeam {

using common::at;
using common::F;
using common::printAt;
using common::setFont;
using common::step;

SteelPrintout::SteelPrintout(platform::PagedCanvas& printer, Model& model, common::SettingsFiles& files, QImage logo)
    : PageFlow(printer)
    , m(model)
    , files_(files)
    , logo_(std::move(logo))
{
}

// The style used for both the page frame and the footer, so that the two work with the same
// program line and page mark.
common::PageFrameStyle steelPageFrame(const common::SuiteSettings& s)
{
    common::PageFrameStyle style;
    style.programLine = QStringLiteral("Steelva 4.0 - DIN 18800");
    style.pageMarkX = 175;
    style.unlistedWithoutHeaderLines = true;
    const int first = s.print.FirstPageNumber;
    // The printed number counts on from the first page number: with 5 as the first, page 3 is
    // marked "Seite 7" (5 + 3 - 1). The number is captured by value, so the mark does not need s
    // to live on.
    style.pageMark = [first](int page) {
        return QStringLiteral("Seite ") + platform::formatNumber(double(first + page - 1), "0");
    };
    // steelbeam keeps no page counter file.
    style.updateCounter = [](int) {};
    return style;
}

// The optional onFrame hook runs before the frame is drawn, once for each frame.
void SteelPrintout::PrintPageFrame()
{
    if (onFrame)
        onFrame();
    common::PrintPageFrame(c, m.suite, logo_, steelPageFrame(m.suite));
}

void SteelPrintout::Projektdaten() { common::PrintPageFooter(c, m.suite, files_, steelPageFrame(m.suite)); }

// Opens a section: settles the page, the starting height, the font and a solid pen of width 1.
// With a threshold of 240, a PrintY of 250 ends the page and the section starts at BodyTop on a
// new one; a PrintY of 100 with a gap of 5 stays on the page and starts at 105. PrintY must be up
// to date before the call, because ChapterY is overwritten from it.
void SteelPrintout::pageCheck(double threshold, double size, bool underline, bool count, double gap)
{
    if (PrintY >= threshold)
        finishPage();
    // Separate from the test above on purpose: it catches the break just made, provided finishPage
    // has put PrintY back to 0, and also a page that an earlier chapter has already finished.
    if (PrintY == 0) {
        PrintPageFrame();
        PrintY = BodyTop;
        ChapterY = PrintY;
    } else {
        // Only ChapterY takes the gap; PrintY stays where it is until the section moves it on.
        ChapterY = PrintY + gap;
    }
    setFont(c, size, underline);
    c.setDrawWidth(1);
    c.setDrawStyle(platform::vbSolid);
    if (count)
        ++PrintStepCounter;
}

namespace {

// Gives the fixed text for one end, or nullptr for an unknown condition. The text for condition 2
// stops at "l = " because endLine appends the length.
const char* endText(int side, int condition)
{
    if (side == 1) {
        switch (condition) {
        case 0: return "linkes Trägerende gelenkig gelagert";
        case 1: return "linkes Trägerende fest eingespannt";
        case 2: return "linkes Trägerende:  Kragarm, l = ";
        default: return nullptr;
        }
    }
    switch (condition) {
    case 0: return "rechtes Trägerende gelenkig gelagert";
    case 1: return "rechtes Trägerende eingespannt";
    case 2: return "rechtes Trägerende:  Kragarm, l = ";
    default: return nullptr;
    }
}

// An unknown condition gives an empty string, which the caller takes as nothing to print for this
// side.
QString endLine(const Model& m, int side)
{
    const int condition = side == 1 ? m.LeftEndCondition : m.RightEndCondition;
    const char* t = endText(side, condition);
    if (!t)
        return QString();
    QString s = QString::fromUtf8(t);
    if (condition == 2)
        s += F(side == 1 ? m.LeftCantileverLength : m.RightCantileverLength, "0.000") + QStringLiteral(" m ");
    return s;
}

using beams::loadRemark;

} // namespace

// Prints the first chapter: title, system picture, remark box with its picture, end conditions and
// span lengths. It draws the first frame itself instead of leaving it to pageCheck, so the frame
// is there before the title.
void PrintTitleAndSystemValues(SteelPrintout& p)
{
    platform::PagedCanvas& c = p.c;
    Model& m = p.m;
    ++p.PrintStepCounter;
    p.PrintPageFrame();
    p.PrintStepCounter += 2;
    beams::printPositionTitle(p, m.SteelGrade > 2 ? QStringLiteral("Träger nach DIN 18800 (bzw. Anlehnung)")
                                                  : QStringLiteral("Steelva nach DIN 18800"));
    // A fixed start below the title; from here on the heights follow from what is printed.
    p.PrintY = p.ChapterY = 45;

    if (p.opt.PrintSystemGraphic) {
        // The end of the picture is read back from PrintY, so ChapterY has to be brought up to it
        // before the next part.
        beams::printSystemPicture(p, p.ChapterY);
        p.ChapterY = p.PrintY;
    }

    if (p.opt.PrintRemarksAndPicture) {
        p.pageCheck(225, 12);
        int n = 0;
        for (int i = 1; i <= RemarkBoxLineCount; ++i)
            if (m.RemarkBoxLines.inRange(i) && !m.RemarkBoxLines(i).isEmpty())
                n = i;
        if (n > 0)
            for (int i = 1; i <= RemarkBoxLineCount; ++i) {
                step([&] {
                    const QString line = m.RemarkBoxLines.inRange(i) ? m.RemarkBoxLines(i) : QString();
                    setFont(c, 10, false, QStringLiteral("Courier New"));
                    if (!line.isEmpty())
                        printAt(c, 20, p.ChapterY + 5 * (i - 1), line);
                    setFont(c, 12);
                });
            }
        // With n = 4 the block takes 25. An empty box still takes 5.
        p.ChapterY += 5 * n + 5;
        p.PrintY = p.ChapterY;
        if (!m.PrintPicturePath.isEmpty()) {
            // The callback lets the placing code start a new page. It does by hand what pageCheck
            // does on a break, but leaves out ChapterY, which is taken from place.top afterwards.
            const beams::PrintPicturePlace place = beams::placePrintPicture(
                p.ChapterY, m.PrintPictureWidth, m.PrintPictureHeight.num(), c.ScaleWidth(), c.ScaleHeight(), [&] {
                    p.finishPage();
                    p.PrintPageFrame();
                    p.PrintY = common::PageFlow::BodyTop;
                    ++p.PrintStepCounter;
                });
            p.ChapterY = place.top;
            const double w = place.width;
            const double h = place.height;
            setFont(c, 12);
            step([&] {
                if (!p.printPicture.isNull())
                    c.PaintPicture(p.printPicture, 20, place.y, w, h);
            });
            // Added outside the step and whether or not there was a picture to paint, so the space
            // is taken up even when printPicture is null.
            p.ChapterY += place.advance + 10;
        }
    }

    // pageCheck looks at PrintY and sets ChapterY from it; without this line the height used by
    // the remark box would be lost.
    p.PrintY = p.ChapterY;
    p.pageCheck(235, 12, true);
    printAt(c, 20, p.ChapterY, QStringLiteral("Systemwerte :"));
    setFont(c, 10);
    // The left end stands 8 below the heading and the right end 14. An end without text leaves its
    // line blank, as the 21 added below does not depend on it.
    for (int side : {1, 2}) {
        const QString t = endLine(m, side);
        if (!t.isEmpty())
            printAt(c, 20, p.ChapterY + (side == 1 ? 8 : 14), t);
    }
    p.ChapterY += 21;
    p.PrintY = p.ChapterY;
    p.pageCheck(230, 10);
    common::TableLayout layout;
    // Three edges make two columns, 20 to 35 and 35 to 60; the texts start 3 inside them, at 23
    // and 38.
    layout.edges = {20, 35, 60};
    layout.fontSize = 8;
    common::RuledTable t(p, layout);
    t.header(p.ChapterY, {{23, QStringLiteral("Feld")}, {38, QStringLiteral("Feldlänge [m]")}});
    for (int i = 1; i <= m.SpanCount; ++i)
        t.row({{23, F(double(i), "0")}, {38, F(at(m.SpanData, i, 1), "0.000")}}, true);
    // Leaves 15 below the last row and makes both heights equal again, as the next section
    // expects.
    p.PrintY += 15;
    p.ChapterY = p.PrintY;
}

namespace {

// Prints the load table for the spans or the cantilevers, starting at ChapterY, which the caller
// must have set below its own heading. Remarks are part of the row here, looked up under kind 3
// for cantilevers and kind 2 for spans.
void loadTable(SteelPrintout& p, const Array<double, 2>& table, int count, bool cantilever)
{
    common::RuledTable t(p, beams::loadTableLayout(cantilever));
    setFont(p.c, 8);
    t.header(p.ChapterY, beams::loadTableHeads(cantilever));
    for (int i = 1; i <= count; ++i)
        t.row(beams::loadTableRow(table, i, cantilever, beams::loadTablePlace(table, i, cantilever),
                                  loadRemark(p.m, cantilever ? 3 : 2, i)),
              i == count);
    p.PrintY += 15;
    p.ChapterY = p.PrintY;
}

} // namespace

// Prints the kinds of action, the full-length loads g and q, the notes on how loads are applied
// and then the load tables. Within the opening section ChapterY alone is moved down line by line;
// PrintY follows after the notes, before a table or another pageCheck needs it.
void PrintBeamLoads(SteelPrintout& p)
{
    platform::PagedCanvas& c = p.c;
    const Model& m = p.m;
    p.pageCheck(210, 12, true);
    printAt(c, 20, p.ChapterY, QStringLiteral("Belastung: (EWA = Einwirkungsart)"));
    c.setFontUnderline(false);
    setFont(c, 8);
    p.ChapterY += 6;
    const char* kinds[] = {"Einwirkungsart 1 = Nutzlasten z.B. aus Wohn-/Aufenthaltsräume",
                           "Einwirkungsart 2 = Schneelasten", "Einwirkungsart 3 = Windlasten",
                           "Einwirkungsart 4 = sonstige veränderliche Einwirkungen"};
    // The step of 3.5 comes before each line but the first, so the fourth line stands 10.5 below
    // the first.
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            p.ChapterY += 3.5;
        printAt(c, 20, p.ChapterY, QString::fromUtf8(kinds[i]));
    }
    setFont(c, 10);
    p.ChapterY += 5;
    QString g = QStringLiteral("g über Gesamtlänge = ") + F(m.BeamLoadG, "0.000") + QStringLiteral(" kN/m");
    if (!loadRemark(m, 1, 1).isEmpty())
        g += QStringLiteral(", (") + loadRemark(m, 1, 1) + QStringLiteral(")");
    printAt(c, 20, p.ChapterY, g);
    p.ChapterY += 6;
    QString q = QStringLiteral("q über Gesamtlänge = ") + F(m.BeamLoadQ, "0.000") +
                QStringLiteral(" kN/m aus Einwirkungsart ") + QString::number(m.BeamLoadQActionType);
    if (!loadRemark(m, 1, 2).isEmpty())
        q += QStringLiteral(", (") + loadRemark(m, 1, 2) + QStringLiteral(")");
    printAt(c, 20, p.ChapterY, q);
    // Each note is paired with its condition. A note that is on moves down by 6 first, and one
    // that is off takes no room, so two notes take 12 wherever they stand in the list. The second
    // is tied to a zero flag, the others to a non-zero one.
    const std::pair<bool, const char*> notes[] = {
        {m.SelfWeightOn != 0, "Eigengewicht der Konstruktion wird mit 78,5 kN/m³ berücksichtigt"},
        {m.SnowWindPerSpan == 0, "Schnee- u. Windlasten werden nicht feldweise angesetzt, sondern als Vollast!"},
        {m.SnowExceptional23 != 0, "Schneelasten werden zusätzlich 2,3-fach in außergewöhnlicher LFK angesetzt!"},
        {m.SnowExceptionalOnly != 0, "Schneelasten ausschließlich 1,0-fach in außergewöhnlicher LFK angesetzt! "
                                     "(nach DIN 1055-100 mit Psi-Werten)!"}};
    for (const auto& [on, text] : notes)
        if (on) {
            p.ChapterY += 6;
            printAt(c, 20, p.ChapterY, QString::fromUtf8(text));
        }
    p.ChapterY += 7;
    p.PrintY = p.ChapterY;
    // One legend for both load tables, set on a single line at fixed places and left out if there
    // are no loads of either sort.
    if (m.LoadCount > 0 || m.CantileverLoadCount > 0) {
        setFont(c, 8, true);
        printAt(c, 20, p.ChapterY, QStringLiteral("Lastarten : "));
        setFont(c, 8);
        const std::pair<double, const char*> legend[] = {{50, "1 = Einzellast"},
                                                         {80, "2 = Gleichlast"},
                                                         {110, "3 = Einzelmoment"},
                                                         {140, "4 = Trapezlast"},
                                                         {170, "5 = Teiltrapezlast"}};
        for (const auto& [x, text] : legend)
            printAt(c, x, p.ChapterY, QString::fromUtf8(text));
        p.ChapterY += 7;
        p.PrintY = p.ChapterY;
    }
    if (m.LoadCount > 0)
        loadTable(p, m.LoadTable, m.LoadCount, false);
    // Cantilever loads open a section of their own with a heading and page check, while the span
    // loads stand directly under the legend.
    if (m.CantileverLoadCount >= 1) {
        p.pageCheck(240, 12, true);
        printAt(c, 20, p.ChapterY, QStringLiteral("Belastung: (Kragarmlasten) "));
        c.setFontUnderline(false);
        p.ChapterY += 10;
        p.PrintY = p.ChapterY;
        loadTable(p, m.CantileverLoadTable, m.CantileverLoadCount, true);
    }
}

namespace {

// What differs between the force tables. The threshold is the PrintY from which the table moves to
// a new page, and count says whether its pageCheck advances PrintStepCounter. The edges are the
// column borders, so there must be one more of them than there are heads: the span table has five
// edges for four columns.
struct ForceTable {
    double threshold;
    const char* heading;
    const char* continuation;
    std::vector<double> edges;
    double fontSize;
    double bottomGap; // below the header texts, over their height
    bool count;
};

using Cells = std::vector<std::pair<double, QString>>;

// Prints one force table: page check, heading, captions, then the cells that row returns for 1 to
// rows. The row function is called only while this function runs, so callers may let it capture
// their local variables by reference. At the end both heights stand 15 below the table.
void forceTable(SteelPrintout& p, const ForceTable& f, const Cells& heads, int rows,
                const std::function<Cells(int)>& row)
{
    p.pageCheck(f.threshold, 12, true, f.count);
    printAt(p.c, 20, p.ChapterY, QString::fromUtf8(f.heading));
    p.c.setFontUnderline(false);
    p.ChapterY += 7;
    p.PrintY = p.ChapterY;
    common::TableLayout layout;
    layout.edges = f.edges;
    layout.fontSize = f.fontSize;
    layout.continuation = QString::fromUtf8(f.continuation);
    layout.continuationFontSize = f.fontSize;
    common::RuledTable t(p, layout);
    t.header(p.ChapterY, heads, 1, f.bottomGap);
    for (int i = 1; i <= rows; ++i)
        t.row(row(i), i == rows);
    p.PrintY += 15;
    p.ChapterY = p.PrintY;
}

// Puts two values into one cell, such as maximum and minimum or left and right. Either may be
// missing; it is then handed to F as it is.
QString pair(std::optional<double> a, std::optional<double> b, const char* between)
{
    return F(a, "0.00") + QString::fromUtf8(between) + F(b, "0.00");
}

} // namespace

// Prints the force tables: n rows for the spans and n + 1 for the supports, as two spans rest on
// three supports. The first three tables are printed whatever the options, the two split by load
// case only if their option is set.
void PrintInternalAndSupportForces(SteelPrintout& p)
{
    const Model& m = p.m;
    const AnalysisResults& r = m.Results;
    const int n = m.SpanCount;
    forceTable(p,
               {240, "Feldschnittgrößen (mit Teilsicherheitsbeiwerten) - je Träger:", "Fortsetzung Feldschnittgrößen :",
                {20, 40, 80, 120, 160}, 8, 2, true},
               {{22, QStringLiteral("Feld")},
                {43, QStringLiteral("max.Md [kNm]")},
                {83, QStringLiteral("min.Md [kNm]")},
                {123, QStringLiteral("abs.max.Vd [kN]")}},
               n, [&](int i) {
                   return Cells{{23, F(double(i), "##")},
                                {43, F(at(r.SpanMaxDesignMoment, i), "0.000")},
                                {83, F(at(r.SpanMinDesignMoment, i), "0.000")},
                                {123, F(at(r.SpanMaxAbsDesignShear, i), "0.000")}};
               });
    forceTable(p,
               {240, "Lagerschnittgrößen (mit Teilsicherheitsbeiwerten) - je Träger:",
                "Fortsetzung Lagerschnittgrößen:", {20, 30, 55, 80, 105, 130, 155, 180}, 8, 1, true},
               {{21, QStringLiteral("Lager")},
                {32, QStringLiteral("min.Md [kNm]")},
                {57, QStringLiteral("max.Md [kNm]")},
                {81, QStringLiteral("min.Vd-links [kN]")},
                {106, QStringLiteral("max.Vd-links [kN]")},
                {131, QStringLiteral("min.Vd-rechts [kN]")},
                {156, QStringLiteral("max.Vd-rechts [kN]")}},
               n + 1, [&](int i) {
                   // In the extremes, index 1 is the minimum and 2 the maximum; the middle index
                   // of the shears is the side, 1 left and 2 right. The cells must keep the order
                   // of the captions above.
                   return Cells{{23, F(double(i), "0")},
                                {33, F(at(r.SupportMomentExtremes, i, 1), "0.000")},
                                {58, F(at(r.SupportMomentExtremes, i, 2), "0.000")},
                                {83, F(at(r.SupportShearExtremes, i, 1, 1), "0.000")},
                                {108, F(at(r.SupportShearExtremes, i, 1, 2), "0.000")},
                                {133, F(at(r.SupportShearExtremes, i, 2, 1), "0.000")},
                                {158, F(at(r.SupportShearExtremes, i, 2, 2), "0.000")}};
               });
    forceTable(p,
               {240, "Auflagerkräfte (ohne Teilsicherheitsbeiwerte) - gesamt für alle Träger:",
                "Fortsetzung Auflagerkräfte :", {20, 30, 55, 80, 105, 130, 155}, 8, 1, false},
               {{21, QStringLiteral("Lager")},
                {33, QStringLiteral("max.F [kN]")},
                {58, QStringLiteral("min.F [kN]")},
                {83, QStringLiteral("F aus g [kN]")},
                {108, QStringLiteral("F aus q* [kN]")},
                {133, QStringLiteral("Vollast g+q [kN]")}},
               n + 1, [&](int i) {
                   // The captions ask for the maximum first, but the totals hold the minimum at
                   // index 1, so index 2 is read first.
                   return Cells{{23, F(double(i), "0")},
                                {33, F(at(r.SupportForceTotals, i, 2), "0.00")},
                                {58, F(at(r.SupportForceTotals, i, 1), "0.00")},
                                {83, F(at(r.SupportForceParts, i, 1), "0.00")},
                                {108, pair(at(r.SupportForceParts, i, 2), at(r.SupportForceQMin, i), "/")},
                                {133, F(at(r.SupportForceFullLoad, i), "0.00")}};
               });
    if (p.opt.PrintSupportForcesPerLoadCase != 0)
        forceTable(p,
                   {240, "Auflagerkräfte für Einzellastfälle (charakt.) - gesamt für alle Träger jeweils max/min:",
                    "Fortsetzung Auflagerkräfte aus Einzellastfällen:", {20, 40, 70, 100, 130, 155, 190}, 6, 1, false},
                   {{21, QStringLiteral("Lager")},
                    {41, QStringLiteral("aus ständigen Lasten [kN]")},
                    {71, QStringLiteral("aus Nutzlasten [kN]")},
                    {101, QStringLiteral("aus Schnee [kN]")},
                    {131, QStringLiteral("aus Wind [kN]")},
                    {156, QStringLiteral("aus sonst. veränderl. Lasten [kN]")}},
                   n + 1, [&](int i) {
                       // The g cell is a single value from SupportForceParts; the four variable
                       // actions follow as maximum and minimum. t counts from 1 and xs from 0: for
                       // wind, t = 3 takes xs[2] = 131, the place of the caption "aus Wind [kN]".
                       Cells cells{{23, F(double(i), "0")}, {41, F(at(r.SupportForceParts, i, 1), "0.00")}};
                       const double xs[] = {71, 101, 131, 156};
                       for (int t = 1; t <= 4; ++t)
                           cells.push_back(
                               {xs[t - 1], pair(at(r.SupportForcesMax, i, t), at(r.SupportForcesMin, i, t), " / ")});
                       return cells;
                   });
    if (p.opt.PrintShearForcesPerLoadCase != 0) {
        const char* heads[] = {"|Vk,li| / |Vk,re| aus LF g [kN]", "|Vk,li| / |Vk,re| aus LF q [kN]",
                               "|Vk,li| / |Vk,re| aus LF s [kN]", "|Vk,li| / |Vk,re| aus LF w [kN]",
                               "|Vk,li| / |Vk,re| aus LF qs [kN]"};
        // Used for the captions and for the values, so a column that is moved here moves as a
        // whole; the edges further down have to be moved with it.
        const double xs[] = {41, 71, 101, 131, 161};
        Cells h{{21, QStringLiteral("Lager")}};
        for (int k = 0; k < 5; ++k)
            h.push_back({xs[k], QString::fromUtf8(heads[k])});
        forceTable(p,
                   {220, "Querkräfte an den Lagern für Einzellastfälle je Träger (charakt. als absolute Maximalwerte):",
                    "Fortsetzung Querkräfte aus Einzellastfällen:", {20, 40, 70, 100, 130, 160, 190}, 6, 1, false},
                   h, n + 1, [&](int i) {
                       Cells cells{{23, F(double(i), "0")}};
                       // k runs through the load cases in the order of the heads: g, q, s, w and
                       // qs. The last index is the side of the support, 1 left and 2 right.
                       for (int k = 1; k <= 5; ++k)
                           cells.push_back({xs[k - 1], pair(at(r.CharacteristicSupportShears, i, k, 1),
                                                            at(r.CharacteristicSupportShears, i, k, 2), " / ")});
                       return cells;
                   });
    }
    // Ends a page filled to 240 or more, whatever limit the next chapter has. The remarks, for
    // example, accept a PrintY below 264 and would otherwise still start on this page at 250.
    if (p.PrintY >= 240)
        p.finishPage();
}

// Prints the remark lines on the position. The caller makes sure that there is at least one line
// and that the option is set, as neither is tested here.
void PrintPositionRemarks(SteelPrintout& p)
{
    const Model& m = p.m;
    p.pageCheck(264, 10);
    beams::printRemarkLines(p, p.ChapterY, m.RemarkLines, m.RemarkLineCount, QStringLiteral("Bemerkung"));
}

// Hands the chapters to beams::runPrintout as one callback and returns its result. The order of
// the calls is the order on paper, since each chapter starts from the heights the one before it
// left.
bool RunSteelPrintout(SteelPrintout& p)
{
    return beams::runPrintout(p, [&] {
        PrintTitleAndSystemValues(p);
        // Without any load, the printout ends after the title and system values; forces, diagrams,
        // design and remarks are all left out.
        if (!p.m.carriesNoLoad()) {
            PrintBeamLoads(p);
            PrintInternalAndSupportForces(p);
            if (p.diagram(MdBox))
                PrintMomentDiagram(p);
            if (p.diagram(VdBox))
                PrintShearDiagram(p);
            if (p.diagram(FBox))
                PrintDeflectionDiagram(p);
            // Only -1, the Visual Basic value for True, prints the design chapter; any other
            // non-zero value does not, unlike the options for the load case tables, which are
            // tested against 0.
            if (p.opt.PrintDesign == -1)
                PrintDesignBasis(p);
            if (p.diagram(SigmaBox))
                PrintSigmaDiagram(p);
            if (p.diagram(TauBox))
                PrintTauDiagram(p);
            if (p.diagram(SigmaVBox))
                PrintSigmaVDiagram(p);
            if (p.diagram(EtaBox))
                PrintEtaDiagram(p);
            // The same option also switches the remark box and picture in the first chapter, so
            // the two cannot be chosen separately.
            if (p.opt.PrintRemarksAndPicture && p.m.RemarkLineCount > 0)
                PrintPositionRemarks(p);
        }
    });
}

} // namespace steelbeam
