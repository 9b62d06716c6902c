// The printed bending design, punching and shear pages.
#include "programs/padfooting/print/design_texts.h"
#include "programs/padfooting/print/printout.h"
#include "programs/padfooting/print/printout_text.h"
#include "programs/padfooting/print/report_chapters.h"
#include "programs/padfooting/print/report_design.h"

#include "platform/ui/canvas.h"

#include <QPainter>

#include <algorithm>

namespace padfooting {

namespace {

// The values are matched by position, so their order has to follow that of ReportInput.
ReportInput inputOf(const PrintState& p)
{
    return ReportInput{p.m, p.suite.project, p.a, p.d, p.res};
}

// Advances PrintY (BlockY here) after a line at x 20.
void line(PrintState& p, const QString& t, double advance, bool bold = false)
{
    // Bold is switched off again after the text, so a bold setting made by the caller does not
    // outlast this call.
    p.page.setFontBold(bold);
    text(p.page, 20, p.BlockY, t);
    p.page.setFontBold(false);
    p.BlockY += advance;
}

// line() moves BlockY alone. This brings PageY level with it, and the blocks here do so before the
// next blockStart or before they return.
void setEnd(PrintState& p)
{
    p.PageY = p.BlockY;
}

// Leaves BlockY where it is; the caller adds the distance below the heading.
void boldUnderlined(PrintState& p, const QString& t)
{
    font(p.page, 10, true, true);
    text(p.page, 20, p.BlockY, t);
    font(p.page, 10);
}

// Without accidental snow neither position moves. Otherwise the two lines take 5 + 6 = 11 and both
// positions end level.
void snowNotes(PrintState& p)
{
    if (!p.m.SnowAccidental)
        return;
    line(p, QStringLiteral("LFK mit Schneelasten werden zusätzlich in außergewöhnlichen LFK erfasst!"), 5);
    line(p, QStringLiteral("Bei außergewöhnlichen LFK gamma,c = 1,30 und gamma,s = 1,00!"), 6);
    setEnd(p);
}

void optionLine(PrintState& p, const QString& t)
{
    // The tick mark has its own skipFailure, apart from the option text, which is printed by a
    // separate step. Neither moves BlockY, so callers set the spacing between options.
    skipFailure([&] { p.page.PaintPicture(tickMark(), 20, p.BlockY + 1, 3, 3); });
    text(p.page, 25, p.BlockY, t);
}

// A page break inside a ruled table of this chapter: footer, frame and the
// continuation text with its rule; the rows go on from 40.
void tableBreak(PrintState& p, const QString& continuation, double right)
{
    platform::PagedCanvas& c = p.page;
    // The row counter and the band belong to the caller, which must set k to 0 and r0 to 40 after
    // this call. Otherwise the next row would be placed by the old page.
    breakPage(p);
    c.setForeColor(0);
    c.setFontUnderline(false);
    c.setDrawWidth(1);
    c.setFontSize(10);
    text(c, 20, 30, continuation);
    // This rule is the top edge of the first continued row, which is why the rows go on from
    // exactly 40. The column titles are not repeated.
    c.Line(20, 40, right, 40, 0);
    // Back to the size that headerBand measured the row height with.
    c.setFontSize(8);
}

// Row k of a table has its top at r0 + h * k. After a page break r0 changes while h stays the
// same.
struct Band {
    double r0 = 0, h = 0;
};

// The bold header band of a ruled table at y0.
Band headerBand(PrintState& p, const std::vector<double>& rules, const std::vector<std::pair<double, QString>>& titles)
{
    platform::PagedCanvas& c = p.page;
    const double y0 = p.BlockY;
    // The last rule is taken as the right edge, so rules must not be empty and has to be in
    // ascending order.
    const double right = rules.back();
    c.setFontSize(8);
    c.setFontUnderline(false);
    c.setFontBold(true);
    c.setDrawWidth(5);
    c.Line(20, y0, right, y0, 0);
    for (const auto& [x, t] : titles)
        text(c, x, y0 + 2, t);
    c.setFontBold(false);
    Band b;
    // Measured after size 8 is set and bold is off, because the rows use that font; the sample
    // text matters just for its height. With a text height of 3 and y0 = 100, h is 4 and the rows
    // start at 106. BlockY is not moved.
    b.h = c.TextHeight(QStringLiteral("lala")) + 1;
    b.r0 = y0 + 2 + c.TextHeight(QStringLiteral("lala")) + 1;
    for (double r : rules)
        c.Line(r, b.r0, r, y0, 0);
    c.Line(20, b.r0, right, b.r0, 0);
    c.setDrawWidth(1);
    return b;
}

// Prints either the two maximum moments or a table with one row per listed combination. Both ways
// end with PageY and BlockY level.
void designMoments(PrintState& p)
{
    platform::PagedCanvas& c = p.page;
    const Model& m = p.m;
    const AnalysisResults& a = p.a;
    blockStart(p, 240, false, false, 10);
    // The short form needs both the print option and generated combinations; otherwise the full
    // table is printed.
    if (p.PrintMaxValuesOnly && m.GenerateCombinations) {
        line(p, QStringLiteral("Bemessungsmomente: (max. Werte aus allen LFK)"), 6, true);
        line(p, QStringLiteral("max.Mxd = ") + num(a.MaxDesignMomentMx, "0.000") + QStringLiteral(" kNm"), 5);
        line(p, QStringLiteral("max.Myd = ") + num(a.MaxDesignMomentMy, "0.000") + QStringLiteral(" kNm"), 7);
        if (m.MinimumReinforcement) {
            line(p, minimumMomentText("x", a.MinMxd), 5);
            line(p, minimumMomentText("y", a.MinMyd), 7);
        }
        setEnd(p);
        return;
    }
    line(p, QStringLiteral("Bemessungsmomente: Fett gedruckte Werte = Max.Werte, Mxd bzw. Myd = -1 -> unzul. klaffende Fuge"), 6,
         true);
    setEnd(p);
    const std::vector<double> rules{20, 40, 70, 100};
    const double y0 = p.BlockY;
    Band b = headerBand(p, rules, {{21, QStringLiteral("LFK Nr.")}, {41, QStringLiteral("Mxd [kNm]")}, {71, QStringLiteral("Myd [kNm]")}});
    // The table ends at 100, so the minimum moments fit to its right, beside the header, and take
    // no height of their own.
    if (m.MinimumReinforcement) {
        text(c, 105, y0 + 2, minimumMomentText("x", a.MinMxd));
        text(c, 105, y0 + 6, minimumMomentText("y", a.MinMyd));
    }
    std::vector<int> rows;
    // Combinations count from 1, and the clamp keeps a count outside 0 to MaxCases from reading
    // past the arrays. Collecting the listed ones first lets the break below know whether another
    // row follows.
    for (int i = 1; i <= std::clamp(a.CombinationCount, 0, MaxCases); ++i)
        if (listed(a, i))
            rows.push_back(i);
    int k = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int i = rows[r];
        const double top = b.r0 + b.h * k;
        for (double x : rules)
            c.Line(x, top, x, top + b.h, 0);
        text(c, 23, top + 1, num(i, "0"));
        // An exact comparison with the stored maximum: if several combinations share that value,
        // each of them is printed bold.
        c.setFontBold(a.DesignMomentMx[i] == a.MaxDesignMomentMx);
        text(c, 43, top + 1, num(a.DesignMomentMx[i], "0.0"));
        c.setFontBold(a.DesignMomentMy[i] == a.MaxDesignMomentMy);
        text(c, 73, top + 1, num(a.DesignMomentMy[i], "0.0"));
        c.setFontBold(false);
        c.Line(20, top + b.h, 100, top + b.h, 0);
        p.PageY = top + 1;
        ++k;
        // No break after the last row, so a page does not open with the continuation text alone.
        // For example, with r0 = 40 and h = 4, row k = 56 puts PageY at 40 + 224 + 1 = 265 and
        // breaks, while k = 55 at 261 does not.
        if (p.PageY >= 264 && r + 1 < rows.size()) {
            tableBreak(p, QStringLiteral("Fortsetzung Bemessungsmomente:"), 100);
            k = 0;
            b.r0 = 40;
        }
    }
    // PageY is on the text line of the last row, so 10 clears the row as well. With no rows it
    // still holds the start of the table from setEnd.
    p.PageY += 10;
    p.BlockY = p.PageY;
}

// Prints the required areas of eight strips in two rows, bottom first, then top. Unlike the moment
// table it sets both positions before it returns.
void stripTable(PrintState& p, bool x)
{
    platform::PagedCanvas& c = p.page;
    const auto& as = x ? p.a.StripReinforcementX : p.a.StripReinforcementY;
    const std::vector<double> rules{20, 50, 65, 80, 95, 110, 125, 140, 155, 170};
    std::vector<std::pair<double, QString>> titles{{21, x ? QStringLiteral("x-Richtung") : QStringLiteral("y-Richtung")}};
    for (int j = 0; j < 8; ++j)
        titles.push_back({51.0 + 15 * j, x ? QStringLiteral("bx/8") : QStringLiteral("by/8")});
    Band b = headerBand(p, rules, titles);
    int k = 0;
    for (int row = 1; row <= 2; ++row) {
        const double top = b.r0 + b.h * k;
        for (double r : rules)
            c.Line(r, top, r, top + b.h, 0);
        const QString d = x ? QStringLiteral("x") : QStringLiteral("y");
        text(c, 23, top + 1, QStringLiteral("as") + d + (row == 1 ? QStringLiteral(",unten [cm²]") : QStringLiteral(",oben [cm²]")));
        // Strips count from 1, hence j - 1 for the column. Within a strip the top area is stored
        // at 1 and the bottom area at 2, the reverse of the printing order.
        for (int j = 1; j <= 8; ++j)
            text(c, 51.0 + 15 * (j - 1), top + 1, num(as[std::size_t(j)][row == 1 ? 2 : 1], "0.0"));
        c.Line(20, top + b.h, 170, top + b.h, 0);
        p.PageY = top + 1;
        ++k;
        // Row 2 is the last, so a break can be needed after row 1 alone.
        if (row == 1 && p.PageY >= 264) {
            tableBreak(p, QStringLiteral("Fortsetzung Bewehrung:"), 170);
            k = 0;
            b.r0 = 40;
        }
    }
    // 10 mm after either table, so the notes never overlap the last row.
    p.PageY += 10;
    p.BlockY = p.PageY;
}

// Prints one pair of areas per direction for uniform bars, or a strip table per direction for
// graded ones. Failure is tracked per direction, 1 for x and 2 for y, so one can fail while the
// other still shows its areas.
void requiredReinforcement(PrintState& p)
{
    platform::PagedCanvas& c = p.page;
    const Model& m = p.m;
    const AnalysisResults& a = p.a;
    const bool graded = int(m.RebarDistribution) == 1;
    blockStart(p, graded ? 230 : 250, false, false, 10);
    line(p, QStringLiteral("Bemessung für Biegung / erf. Längsbewehrung:"), 6, true);
    setEnd(p);
    const BendingFailure& f = a.BendingDesign;
    // Tested before the layout is chosen, so uniform and graded output share this single note.
    if (f.whole()) {
        // Neither direction could be designed: the note stands in place of the areas.
        line(p, bendingFailureText(f, 1), 10, true);
        setEnd(p);
        return;
    }
    // A direction the tables could not design says so in place of its areas.
    if (!graded) {
        if (f.failed(1)) {
            c.setFontBold(true);
            text(c, 20, p.BlockY, bendingFailureText(f, 1));
            c.setFontBold(false);
        } else {
            text(c, 20, p.BlockY, QStringLiteral("erf.Asx,unten = ") + num(a.RequiredAsXBottom, "0.0") + QStringLiteral(" cm²"));
            text(c, 70, p.BlockY, QStringLiteral("erf.Asx,oben = ") + num(a.RequiredAsXTop, "0.0") + QStringLiteral(" cm²"));
        }
        p.BlockY += 4;
        if (f.failed(2)) {
            c.setFontBold(true);
            text(c, 20, p.BlockY, bendingFailureText(f, 2));
            c.setFontBold(false);
        } else {
            text(c, 20, p.BlockY, QStringLiteral("erf.Asy,unten = ") + num(a.RequiredAsYBottom, "0.0") + QStringLiteral(" cm²"));
            text(c, 70, p.BlockY, QStringLiteral("erf.Asy,oben = ") + num(a.RequiredAsYTop, "0.0") + QStringLiteral(" cm²"));
        }
        // PageY still stands on the x line, because the step of 4 to the y line moved BlockY
        // alone. With the x line at 100 and the y line at 104, both positions end at 110, which is
        // 6 below the y line.
        p.PageY += 10;
        p.BlockY = p.PageY;
        return;
    }
    // Either way both positions end level: stripTable sets them itself, and the failure text is
    // followed by setEnd.
    auto strips = [&](bool x) {
        if (!f.failed(x ? 1 : 2)) {
            stripTable(p, x);
            return;
        }
        line(p, bendingFailureText(f, x ? 1 : 2), 10, true);
        setEnd(p);
    };
    strips(true);
    blockStart(p, 230, false, false, 10);
    strips(false);
}

void notes(PrintState& p)
{
    blockStart(p, 255, false, false, 10);
    if (p.m.MinimumReinforcement)
        line(p, QStringLiteral("Mindestbewehrung nach DIN 1045-1 wurde bei Bemessung berücksichtigt!"), 5);
    // The punching result is read just when the check ran; the details follow later in the
    // punching chapter.
    if (p.d.punching.checked && p.d.punching.check.longitudinalRaised)
        line(p, QStringLiteral("Die Bewehrung muss infolge Durchstanznachweis erhöht werden (s. weiter hinten)!"), 5);
    // Added even when neither note was printed, so the gap before the next block remains.
    p.BlockY += 5;
    setEnd(p);
}

// The last line has no advance, so BlockY stays on it and each caller adds the 7 that follows.
void extraReinforcement(PrintState& p, const PunchingTexts& t)
{
    line(p, QStringLiteral("Erhöhung Längsbewehrung wg. Durchstanzen:"), 5, true);
    line(p, t.extraX, 5);
    line(p, t.extraY, 5);
    line(p, QStringLiteral("Die Zusatzbewehrung ist im Stanzbereich auf die angegebene Breite zu verlegen und ausreichend zu "
                           "verankern!"),
         0);
}

void punchingRows(PrintState& p, const PunchingTexts& t)
{
    platform::PagedCanvas& c = p.page;
    const PunchingCheck& ch = p.d.punching.check;
    blockStart(p, 240, false, false, 10);
    setEnd(p);
    // No advance, so the smaller remark can stand on the same line to the right of the heading,
    // lowered by 1 to suit its size.
    line(p, QStringLiteral("Durchstanzbewehrung: "), 0, true);
    c.setFontSize(8);
    text(c, 62, p.BlockY + 1, t.remark);
    c.setFontSize(10);
    p.BlockY += 5;
    const std::vector<double> rules{20, 40, 65, 90, 120, 150, 180};
    Band b = headerBand(p, rules,
                        {{21, QStringLiteral("Schnitt")},
                         {43, QStringLiteral("ai [m]")},
                         {68, QStringLiteral("ui [m]")},
                         {93, QStringLiteral("ved,i [kN/m]")},
                         {123, QStringLiteral("erf.As [cm²]")},
                         {153, QStringLiteral("min.As [cm²]")}});
    // Only rows with a required area are printed; the page breaks only when
    // one of them still follows, so no page holds just the continuation text.
    std::vector<int> kept;
    // The row number printed below is the original index, so numbers can have gaps: if row 2 needs
    // no area, the table shows 1 and 3.
    for (int i = 1; i <= std::clamp(ch.rowCount, 0, PunchingRowCapacity); ++i)
        if (ch.rows[std::size_t(i)][3] > 0)
            kept.push_back(i);
    int k = 0;
    for (std::size_t n = 0; n < kept.size(); ++n) {
        const int i = kept[n];
        const auto& r = ch.rows[std::size_t(i)];
        const double top = b.r0 + b.h * k;
        for (double x : rules)
            c.Line(x, top, x, top + b.h, 0);
        // The columns do not follow the storage order: the stress ved,i comes from entry 5 and
        // stands before the required area (3) and the minimum area (4).
        text(c, 23, top + 1, num(i, "0"));
        text(c, 43, top + 1, num(r[1], "0.000"));
        text(c, 68, top + 1, num(r[2], "0.000"));
        text(c, 93, top + 1, num(r[5], "0.000"));
        text(c, 123, top + 1, num(r[3], "0.00"));
        text(c, 153, top + 1, num(r[4], "0.00"));
        c.Line(20, top + b.h, 180, top + b.h, 0);
        p.PageY = top + 1;
        ++k;
        if (p.PageY >= 264 && n + 1 < kept.size()) {
            tableBreak(p, QStringLiteral("Fortsetzung Stanzbewehrung:"), 180);
            k = 0;
            b.r0 = 40;
        }
    }
    p.PageY += 10;
    p.BlockY = p.PageY;
}

void outerPerimeter(PrintState& p, const PunchingTexts& t)
{
    blockStart(p, 230, false, false, 10);
    line(p, QStringLiteral("Äußerer Rundschnitt: "), 7, true);
    // An unchecked outer perimeter is a regular result here: three lines give the reason instead
    // of a verdict. The values in the other case come ready made from the texts passed in.
    if (p.d.punching.check.outerPerimeterChecked) {
        line(p, t.la, 5);
        line(p, t.ua, 5);
        line(p, t.vedA, 5);
        line(p, t.kappaA, 5);
        line(p, t.vRdctA, 8);
        line(p, t.outerVerdict, 10, true);
        setEnd(p);
        return;
    }
    line(p, QStringLiteral("Der äußere Rundschnitt im Abstand 1,5 x dm von der letzten Bewehrungsreihe"), 5, true);
    line(p, QStringLiteral("liegt größtenteils oder ganz außerhalb der Fundamentfläche !"), 5, true);
    line(p, QStringLiteral("=> kein weiterer Nachweis erforderlich !"), 10, true);
    setEnd(p);
}

// Works through the possible outcomes from the earliest to the latest and leaves at the first that
// ends the chapter. Each exit brings PageY level with BlockY, directly or through
// PrintShearDesign, so whatever is printed next starts below.
void punchingChapter(PrintState& p)
{
    const Model& m = p.m;
    const PunchingResults& pr = p.d.punching;
    const ReportInput in = inputOf(p);
    blockStart(p, 220, false, true, 10);
    boldUnderlined(p, QStringLiteral("Durchstanznachweis:"));
    p.PageY += 6;
    p.BlockY += 6;
    snowNotes(p);
    // If both flags are set, the uplift text wins.
    if (pr.onlyUplift || pr.noDepth) {
        line(p,
             pr.onlyUplift ? QStringLiteral("Durchstanznachweis nicht möglich, da nur abhebende Vertikallasten!")
                           : kPunchingNoDepthText,
             10, true);
        setEnd(p);
        return;
    }
    if (pr.classification.outcome == PunchingOutcome::ReplacedByShear) {
        // PrintShearDesign opens a block of its own, so PageY must be level with BlockY before the
        // call. The same holds for the second case below.
        setEnd(p);
        PrintShearDesign(p, 1);
        return;
    }
    if (pr.classification.perimeterOutside) {
        setEnd(p);
        PrintShearDesign(p, 2);
        return;
    }
    const QStringList options = punchingOptionTexts(m, true);
    for (int i = 0; i < options.size(); ++i) {
        optionLine(p, options[i]);
        // The last option is followed by the larger gap: three options take 5 + 5 + 10 = 20.
        p.BlockY += i + 1 == options.size() ? 10 : 5;
    }
    setEnd(p);

    // Built once, after the outcomes without a perimeter check are gone, and handed on to the row
    // table and the outer perimeter so that all parts show the same figures.
    const PunchingTexts t = punchingTexts(in, true);
    blockStart(p, 250, false, false, 10);
    line(p, t.dm, 5);
    line(p, t.distance, 5);
    line(p, t.compactness, 5, true);
    setEnd(p);
    // Past this point the check has run, and everything below may read pr.check.
    if (!pr.checked) {
        line(p, t.omission, 10, true);
        setEnd(p);
        return;
    }
    p.BlockY += 5;
    setEnd(p);

    blockStart(p, 230, false, false, 10);
    line(p, t.perimeter, 5, true);
    // The list holds pointers, so the texts are not copied into it.
    for (const QString* l : {&t.loadedArea, &t.beta, &t.load, &t.soil, &t.uCrit, &t.aCrit, &t.vedCal})
        line(p, *l, 5);
    setEnd(p);

    blockStart(p, 205, false, false, 10);
    for (const QString* l : {&t.vedCrit, &t.rhoX, &t.rhoY, &t.rhoM, &t.rhoMax, &t.vRdct})
        line(p, *l, 5);
    line(p, t.vRdmax, 7);
    const PunchingCheck& c = pr.check;
    // Has to come before the reinforcement branches: when the upper limit is exceeded, neither the
    // rows nor the outer perimeter are printed.
    if (c.impossible) {
        line(p, QStringLiteral("==> vRd,max < ved,crit ==> keine Bemessung möglich !!!"), 10, true);
        setEnd(p);
        return;
    }
    if (!c.reinforcementRequired) {
        line(p, QStringLiteral("==> vRd,ct >= ved,crit ==> keine Durchstanzbewehrung erforderlich !"), 7, true);
        if (c.longitudinalRaised)
            extraReinforcement(p, t);
        p.BlockY += 7;
        setEnd(p);
        return;
    }
    if (c.rowSpacingMissing) {
        // The rows cannot be placed; the raised longitudinal steel stands.
        line(p, QStringLiteral("==> ") + kRowSpacingMissingText, c.longitudinalRaised ? 7 : 10, true);
        if (c.longitudinalRaised) {
            extraReinforcement(p, t);
            p.BlockY += 7;
        }
        setEnd(p);
        return;
    }
    // Reached when reinforcement is required, possible and its rows can be placed. The row table
    // and the outer perimeter are printed in this case alone.
    line(p, QStringLiteral("==> vRd,ct < ved,crit und vRd,max >= ved,crit ==> Durchstanzbewehrung erforderlich! (s. nachfolgend)"), 7,
         true);
    if (c.longitudinalRaised)
        extraReinforcement(p, t);
    p.BlockY += 7;
    setEnd(p);
    punchingRows(p, t);
    outerPerimeter(p, t);
}

} // namespace

QImage tickMark()
{
    // With a pen of 1 the rectangle of 10 by 10 covers pixels 0 to 10, so the image needs 11 in
    // each direction to hold its right and bottom edges.
    QImage img(11, 11, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter g(&img);
    g.setPen(QPen(Qt::black, 1));
    g.drawRect(0, 0, 10, 10);
    g.drawLine(2, 5, 4, 8);
    g.drawLine(4, 8, 8, 2);
    return img;
}

// Kind 1 stands for a critical perimeter cut off by the footing; any other value gets the text for
// a perimeter outside it. The rest of the page is the same for both.
void PrintShearDesign(PrintState& p, int kind)
{
    platform::PagedCanvas& c = p.page;
    const ReportInput in = inputOf(p);
    blockStart(p, 200, false, false, 10);
    c.setFontBold(true);
    text(c, 20, p.BlockY,
         kind == 1 ? QStringLiteral("Aufgrund der Abmessungen wird durch den kritischen Rundschnitt das Fundament abgeschnitten!")
                   : QStringLiteral("Aufgrund der Abmessungen liegt der kritische Rundschnitt auch bei 1,00 x dm außerhalb des "
                                    "Fundamentes!"));
    p.BlockY += 4;
    text(c, 20, p.BlockY, QStringLiteral("Es wird jedoch ein separater Querkraftnachweis geführt!"));
    p.BlockY += 10;
    p.PageY = p.BlockY;
    c.setFontBold(false);
    // The picture stands to the right of the text and starts 9 above the current line, so it spans
    // from BlockY - 9 to BlockY + 37.
    skipFailure([&] { c.PaintPicture(shearSectionsPicture(), 155, p.BlockY - 9, 50, 46); });
    skipFailure([&] { c.PaintPicture(tickMark(), 20, p.BlockY + 1, 3, 3); });
    text(c, 25, p.BlockY, shearPositionText(p.m));
    p.BlockY += 5;
    for (int k = 1; k <= 4; ++k) {
        text(c, 20, p.BlockY, shearSectionText(in, k));
        // The last advance is there to clear the picture: 5 + 3 * 4 + 25 = 42 below the line where
        // it was placed, and its lower edge is at 37.
        p.BlockY += k < 4 ? 4 : 25;
    }
    p.PageY = p.BlockY;
}

void PrintBendingAndPunching(PrintState& p)
{
    platform::PagedCanvas& c = p.page;
    const Model& m = p.m;
    // With no permissible combination there is nothing to design: the note and the page footer are
    // printed, and the function returns before the section counter is raised.
    if (p.a.ImpermissibleGapingJoint) {
        blockStart(p, 245, false, true, 10);
        boldUnderlined(p, QStringLiteral("Bemessung: "));
        c.setFontBold(true);
        p.PageY += 7;
        p.BlockY += 7;
        text(c, 20, p.BlockY, QStringLiteral("Bei allen Lastfallkollektiven entsteht eine unzulässige klaffende Fuge !"));
        p.BlockY += 4;
        text(c, 20, p.BlockY, QStringLiteral("Es konnte keine Bemessung durchgeführt werden !"));
        c.setFontBold(false);
        PrintPageFooter(p);
        return;
    }
    // Raised outside the skipFailure blocks, so the count does not depend on how they end.
    ++p.SectionCounter;
    skipFailure([&] {
        blockStart(p, 205, false, true, 10);
        boldUnderlined(p, QStringLiteral("Bemessung für Biegung: "));
        p.PageY += 6;
        p.BlockY += 6;
        snowNotes(p);
        line(p, concreteText(int(m.ConcreteClass)), 6);
        line(p, QStringLiteral("Betonstahl : Bst 500 (A,B)"), 10);
        setEnd(p);
        const QStringList options = bendingOptionTexts(m);
        for (int i = 0; i < options.size(); ++i) {
            // The gap comes before each option but the first, and the 10 after the loop closes the
            // list. An empty list still gets those 10.
            if (i > 0)
                p.BlockY += 5;
            optionLine(p, options[i]);
        }
        p.BlockY += 10;
        setEnd(p);
    });
    // The order matters, as each block continues from the PageY and BlockY left by the one before
    // it.
    skipFailure([&] { designMoments(p); });
    skipFailure([&] { requiredReinforcement(p); });
    skipFailure([&] { notes(p); });
    if (m.ColumnConnectionRebar)
        skipFailure([&] {
            blockStart(p, 240, false, true, 10);
            boldUnderlined(p, QStringLiteral("Anschlussbewehrung in Stütze:"));
            p.BlockY += 6;
            setEnd(p);
            line(p, columnConnectionText(p.d.column), 4);
            setEnd(p);
            line(p, QStringLiteral("Die Anschlussbewehrung wird für die reine Druck- bzw. Zugkraft ermittelt, ohne Momentenanteile!"), 6);
            setEnd(p);
        });
    if (p.a.UpliftReinforcementNeeded)
        skipFailure([&] {
            blockStart(p, 250, false, true, 10);
            boldUnderlined(p, QStringLiteral("Biegebemessung für abhebende Fundamentteile durch klaffende Fuge:"));
            p.BlockY += 6;
            setEnd(p);
            line(p, upliftBendingText(true, p.a), 5);
            line(p, upliftBendingText(false, p.a), 6);
            setEnd(p);
        });
    // Comes last because it can run over several blocks and has many early exits; those returns
    // leave punchingChapter alone.
    skipFailure([&] { punchingChapter(p); });
}

} // namespace padfooting
