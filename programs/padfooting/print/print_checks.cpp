// The printed combination list and the stability checks: gaping joint,
// sliding, lift-off and overturning, buoyancy and soil pressures.
#include "programs/padfooting/analysis/combinations.h"
#include "programs/padfooting/graphics/pictures.h"
#include "programs/padfooting/print/printout.h"
#include "programs/padfooting/print/printout_text.h"
#include "programs/padfooting/print/report_chapters.h"

#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

namespace padfooting {

namespace {

using Cells = std::vector<RuledTable::Cell>;

// Holds the count within the arrays. The loops count from 1 up to and including this value, so a
// negative count gives no pass and one that is too large stops at MaxCases.
int listCount(const AnalysisResults& a)
{
    return std::clamp(a.CombinationCount, 0, MaxCases);
}

// The listed combinations in ascending order.
std::vector<int> listedCombinations(const AnalysisResults& a)
{
    // Holds combination numbers, not positions: if only 2 and 5 are listed, the result is {2, 5}.
    // It is empty when nothing is listed, and a table then gets no rows.
    std::vector<int> l;
    for (int i = 1; i <= listCount(a); ++i)
        if (listed(a, i))
            l.push_back(i);
    return l;
}

// One of the two flags is enough, for the total or for the permanent loads. The eccentricity table
// and the soil pressure table both ask here, so their remarks on a combination agree.
bool gapInadmissible(const AnalysisResults& a, int i)
{
    return a.GapingJointInadmissibleTotal[i] || a.GapingJointInadmissiblePermanent[i];
}

// Starts a block, sets the heading and returns to the plain size 10. PageY and BlockY move on by
// the same 7, so the chapter can go on from BlockY while PageY keeps pace. The limit goes straight
// to blockStart and differs from chapter to chapter.
void sectionHeading(PrintState& p, double limit, const QString& heading)
{
    blockStart(p, limit, false, true, 10);
    font(p.page, 10, true, true);
    text(p.page, 20, p.BlockY, heading);
    font(p.page, 10);
    p.PageY += 7;
    p.BlockY += 7;
}

// A Greek gamma at (x, y - 2); the text that follows goes at x + 2.
void gamma(platform::PagedCanvas& c, double x, double y)
{
    // Only the bold state is kept over the call. Name and size are set to Arial 10 at the end
    // whatever they were before, so a caller working in size 8 has to set its size again
    // afterwards.
    const bool bold = c.FontBold();
    c.setFontName(QStringLiteral("Symbol"));
    c.setFontSize(12);
    // In the Symbol font the letter g is drawn as a gamma; in Arial it would stay a plain g, so
    // the font must be switched before this call.
    text(c, x, y - 2, QStringLiteral("g"));
    c.setFontName(QStringLiteral("Arial"));
    c.setFontSize(10);
    c.setFontBold(bold);
}

// The symbol has to come first, because the text relies on the Arial 10 that gamma leaves behind.
// The text starts 2 to the right, which is the room kept for the symbol.
void gammaLine(platform::PagedCanvas& c, double x, double y, const QString& t)
{
    gamma(c, x, y);
    text(c, x + 2, y, t);
}

// A line bold for itself alone.
void line(platform::PagedCanvas& c, double y, const QString& t, bool bold = false)
{
    // Bold is switched off at the end even if it was on before the call. The position is not
    // moved; the caller adds the line spacing to BlockY itself.
    c.setFontBold(bold);
    text(c, 20, y, t);
    c.setFontBold(false);
}

// One row per listed combination; the first cell is its number.
template <class RowCells>
void checkTable(PrintState& p, std::vector<double> rules, const Cells& titles, const QString& continuation, RowCells cells)
{
    // The table starts at the current BlockY and gets the state p itself. The callback receives
    // the combination number, not the row position, and returns the cells after the first column.
    RuledTable t(p, std::move(rules), titles, p.BlockY, continuation, true);
    const std::vector<int> l = listedCombinations(p.a);
    for (std::size_t r = 0; r < l.size(); ++r) {
        // The number cell is added here, so the callbacks must not return it. Its place at 23 fits
        // a first column that begins at 20, as it does in the tables of these chapters.
        Cells row{{23, num(l[r], "0")}};
        for (RuledTable::Cell& c : cells(l[r]))
            row.push_back(std::move(c));
        // The second argument says whether another row follows: with three rows it is true, true,
        // false.
        t.row(row, r + 1 < l.size());
    }
    // Goes on from PageY and not from BlockY, which still holds the start of the table. Setting
    // both to the same value lets the next block begin below the last row.
    p.PageY += 10;
    p.BlockY = p.PageY;
}

// The number is used as index as it stands, so combination 12 gives "LFK12 = " and the name at 12.
// Callers must have checked the range.
QString combinationLine(const AnalysisResults& a, int i)
{
    return QStringLiteral("LFK") + num(i, "0") + QStringLiteral(" = ") + a.CombinationNames[i];
}

} // namespace

// Takes one of three ways: nothing where the combinations are not generated, a short notice where
// only maxima are printed, or else the full list in up to three parts. These are the two-column
// main list, the lines right behind its end, and the entries with accompanying snow.
void PrintCombinationList(PrintState& p)
{
    platform::PagedCanvas& c = p.page;
    const Model& m = p.m;
    const AnalysisResults& a = p.a;
    if (!m.GenerateCombinations)
        return;
    // The notice replaces the whole list, so this way has to leave BlockY and PageY level and
    // return before the columns are built.
    if (p.PrintMaxValuesOnly) {
        blockStart(p, 250, false, true, 10);
        font(c, 10, true, true);
        text(c, 20, p.BlockY, QStringLiteral("Lastfallkollektive: "));
        font(c, 8, true);
        p.BlockY += 7;
        text(c, 20, p.BlockY,
             QStringLiteral("Die Lastfallkollektive werden vom Programm automatisch gemäß DIN 1055-100 ermittelt und berechnet!"));
        p.BlockY += 4;
        text(c, 20, p.BlockY, QStringLiteral("Die Lasten aus Wind werden dabei alternativ (unabhängig) je Richtung angesetzt!"));
        p.BlockY += 4;
        text(c, 20, p.BlockY,
             QStringLiteral("Für die äußere Standsicherheit werden die Lastkollektive mit charakteristischen Lasten berechnet!"));
        c.setFontSize(10);
        p.BlockY += 7;
        p.PageY = p.BlockY;
        return;
    }
    blockStart(p, 220, false, true, 10);
    font(c, 10, true, true);
    text(c, 20, p.BlockY,
         QStringLiteral("Lastfallkollektive für Bemessung Biegung/Durchstanzen (automatisch ermittelt für vorh. Lastfälle): "));
    font(c, 8);
    p.PageY += 5;
    p.BlockY = p.PageY;
    text(c, 20, p.BlockY,
         QStringLiteral("Für die äußere Standsicherheit werden die Lastkollektive mit charakteristischen Lasten berechnet!"));
    // The height is measured in the size 8 set just before; measured in size 10 the rows would
    // stand too far apart.
    const double h = c.TextHeight(QStringLiteral("lala"));
    // With a text height of 3, base is BlockY + 6 and the row pitch is 4. The first row adds 1
    // more and stands at BlockY + 7, the second at BlockY + 11.
    double base = p.BlockY + 2 + h + 1;
    const double height = h + 1;
    int k = 0;

    // Two columns 1..37 and 38..74, up to the end of the list (40 with
    // accidental snow).
    const int count = listCount(a);
    // Ends the two columns at the last combination of the main list. The numbers behind it are
    // left to the two parts further down and would appear twice without this limit.
    const int listEnd = m.SnowAccidental ? SnowAccidentCombinations : PersistentCombinations;
    // The range tests stand before the array access on purpose: the right column asks for numbers
    // up to 74, which may lie past the count.
    auto shown = [&](int n) { return n >= 1 && n <= count && n <= listEnd && a.CombinationActive[n]; };
    struct ListRow {
        int left = 0, right = 0;
    };
    // The rows are collected before printing, so the loop below knows whether another one follows
    // when it reaches the foot of the page.
    std::vector<ListRow> rows;
    // A row pairs i with i + 37 and is kept if either is shown; 0 marks the side left blank. If 3
    // is inactive and 40 is shown, the row is {0, 40}. Pairs with nothing to show take up no
    // space.
    for (int i = 1; i <= 37; ++i)
        if (shown(i) || shown(i + 37))
            rows.push_back({shown(i) ? i : 0, shown(i + 37) ? i + 37 : 0});
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const double y = base + k * height + 1;
        if (rows[r].left)
            text(c, 20, y, combinationLine(a, rows[r].left));
        if (rows[r].right)
            text(c, 110, y, combinationLine(a, rows[r].right));
        // PageY must follow the printed row, since the page break test below reads it.
        p.PageY = y;
        ++k;
        // Breaks only if another row follows; otherwise a full page would be followed by one with
        // nothing but the continuation heading.
        if (p.PageY >= 264 && r + 1 < rows.size()) {
            breakPage(p);
            font(c, 10);
            c.setForeColor(0);
            text(c, 20, 30, QStringLiteral("Fortsetzung Lastfallkollektive:"));
            // The continuation heading was set in size 10, so the list size has to be restored.
            c.setFontSize(8);
            // On the new page the rows count from 0 again, which puts the first at 40 + 0 + 1 =
            // 41, below the heading at 30. Without resetting k the rows would go on from the depth
            // reached on the old page.
            base = 40;
            k = 0;
        }
    }

    if (m.SocketKind != 1) {
        p.PageY += 7;
        blockStart(p, 250, false, true, 10);
        font(c, 8);
        // The x direction counts if its horizontal force or its moment about y is set in case 8;
        // the y direction looks at case 9 in the same way. One non-zero value is enough.
        const bool x = m.CharLoadHx[8] != 0 || m.CharLoadMy[8] != 0;
        const bool y = m.CharLoadHy[9] != 0 || m.CharLoadMx[9] != 0;
        // These combinations stand directly behind the main list, so its end serves as offset. It
        // must be chosen by the same snow option as listEnd above.
        const int b = m.SnowAccidental ? SnowAccidentCombinations : PersistentCombinations;
        // Each direction present adds two lines. With one direction they are b + 1 and b + 2, with
        // both b + 1 to b + 4.
        const int lines = (x ? 2 : 0) + (y ? 2 : 0);
        // The second condition keeps the index for the names within MaxCases.
        for (int j = 1; j <= lines && b + j <= MaxCases; ++j) {
            // BlockY stays fixed in this loop and the line is placed by its number, the third at
            // BlockY + 8. PageY is moved along step by step, so that it ends at the last line.
            if (j > 1)
                p.PageY += 4;
            text(c, 20, p.BlockY + 4 * (j - 1), combinationLine(a, b + j));
        }
    }
    // With accidental snow, the entries with accompanying snow behind the impact cases.
    std::vector<int> accompanying;
    // A start of 0 or less means there are no such entries and ends the loop at once, as does the
    // snow option being off. Impact cases in this range are passed over.
    for (int i = a.FirstAccompanyingSnow; m.SnowAccidental && i >= 1 && i <= count; ++i)
        if (a.CombinationActive[i] && !a.ImpactCase[i])
            accompanying.push_back(i);
    // The space and the new block belong to the entries; with none, nothing is moved.
    if (!accompanying.empty()) {
        p.PageY += 7;
        blockStart(p, 250, false, true, 10);
        font(c, 8);
        double y = p.BlockY;
        for (std::size_t j = 0; j < accompanying.size(); ++j) {
            text(c, 20, y, combinationLine(a, accompanying[j]));
            p.PageY = y;
            // y already points to the next line while PageY still holds the one just printed, and
            // the break test needs the latter. After a break y is simply replaced by 40.
            y += 4;
            if (p.PageY >= 264 && j + 1 < accompanying.size()) {
                breakPage(p);
                font(c, 10);
                c.setForeColor(0);
                text(c, 20, 30, QStringLiteral("Fortsetzung Lastfallkollektive:"));
                c.setFontSize(8);
                y = 40;
            }
        }
    }
    // Closes the list from the last printed line, whichever part printed it, and levels both
    // positions for the next chapter.
    p.PageY += 10;
    p.BlockY = p.PageY;
    c.setFontSize(10);
}

// Prints the limits and then one of three results: the note that a width is missing, two verdicts
// on the maxima, or a table by combination. The note belongs to the maxima only; the table handles
// a missing width row by row.
void PrintGapingJoint(PrintState& p)
{
    platform::PagedCanvas& c = p.page;
    const Model& m = p.m;
    const AnalysisResults& a = p.a;
    sectionHeading(p, 215,
                   m.Din1054Edition == 1
                       ? QStringLiteral("Nachweis Ausmitten (Kippnachweis) für charakt. Lasten (DIN 1054-11.76):")
                       : QStringLiteral("Nachweis Ausmitten (Kippnachweis) für charakt. Lasten GZ 1B (DIN 1054-01.2005):"));
    // The two limits are separate tests. An eccentricity of 0.5 m in x on a width of 2 m gives
    // 0.25² = 0.0625 for the total load, which passes, but 0.25 for permanent loads, which is
    // above 0.166.
    c.setFontSize(8);
    text(c, 20, p.BlockY, QStringLiteral("Nachweis klaffende Fuge Gesamtlast: (ex/bx)² + (ey/by)² <= 0.111"));
    p.BlockY += 4;
    text(c, 20, p.BlockY, QStringLiteral("Nachweis klaffende Fuge ständige Lasten: |ex|/bx + |ey|/by <= 0.166"));
    if (m.GroundwaterAboveBase) {
        p.BlockY += 4;
        text(c, 20, p.BlockY, QStringLiteral("Auftrieb wird berücksichtigt!"));
    }
    p.BlockY += 5;
    c.setFontSize(10);

    // One missing width is enough, because both ratios divide by both widths.
    if (p.maxValuesMode() && !(m.FootingWidthX != 0 && m.FootingWidthY != 0)) {
        // Without a width the maxima cannot be formed: their 0 would pass.
        line(c, p.BlockY, QStringLiteral("klaffende Fuge ständige Lasten: ") + kGapingNoWidthText + QStringLiteral(" (Fundamentbreite = 0)!"),
             true);
        p.BlockY += 5;
        line(c, p.BlockY, QStringLiteral("klaffende Fuge Gesamtlast: ") + kGapingNoWidthText + QStringLiteral(" (Fundamentbreite = 0)!"), true);
        p.BlockY += 7;
        p.PageY = p.BlockY;
        return;
    }
    if (p.maxValuesMode()) {
        // The printed verdicts compare the printed maxima with the printed
        // limits, in single precision as the values are held.
        const bool permanentBad = !(float(a.PermanentGapingRatio) <= 0.166f);
        // Both tests are written as a negated <=, so a ratio that is not a number also counts as
        // inadmissible. Turning them into a plain > would let it pass.
        const bool totalBad = !(float(a.TotalGapingRatioMax) <= 0.111f);
        const QString perm = QStringLiteral("klaffende Fuge ständige Lasten: max.|ex|/bx + |ey|/by = ") +
                             num(a.PermanentGapingRatio, "0.000");
        line(c, p.BlockY,
             perm + (permanentBad ? QStringLiteral(" > 0.166 --> unzul. klaffende Fuge!!!")
                                  : QStringLiteral(" <= 0.166 --> keine bzw. zul. klaffende Fuge")),
             permanentBad);
        p.BlockY += 5;
        const QString total =
            QStringLiteral("klaffende Fuge Gesamtlast: max.(ex/bx)² + (ey/by)² = ") + num(a.TotalGapingRatioMax, "0.000");
        line(c, p.BlockY,
             total + (totalBad ? QStringLiteral(" > 0.111 --> unzul. klaffende Fuge!!!")
                               : QStringLiteral(" <= 0.111 --> keine bzw. zul. klaffende Fuge")),
             totalBad);
        p.BlockY += 7;
        p.PageY = p.BlockY;
        return;
    }
    // The widths are held in centimetres and the eccentricities in metres: 250 becomes 2.5 m here,
    // so the ratios have no unit. For the ex and ey columns the eccentricities are multiplied by
    // 100 instead.
    const double bx = m.FootingWidthX / 100, by = m.FootingWidthY / 100;
    checkTable(p, {20, 40, 60, 80, 110, 140, 190},
               {{21, QStringLiteral("LFK Nr.")},
                {41, QStringLiteral("ex [cm]")},
                {61, QStringLiteral("ey [cm]")},
                {81, QStringLiteral("(ex/bx)² + (ey/by)²")},
                {111, QStringLiteral("|ex|/bx + |ey|/by")},
                {143, QStringLiteral("Bemerkung")}},
               QStringLiteral("Fortsetzung Nachweis Ausmitten:"), [&](int i) {
                   // These are the eccentricities under total load, shown in the first two columns
                   // and used for the squared sum.
                   const double ex = a.CombinationEccentricityX[i], ey = a.CombinationEccentricityY[i];
                   // Without a width the ratios cannot be formed: their cells stay
                   // empty, the remark follows the flags as for any row.
                   const bool sized = bx != 0 && by != 0;
                   const double q = sized ? std::pow(ex / bx, 2) + std::pow(ey / by, 2) : 0;
                   // Uses the eccentricities under permanent loads, which the table does not show.
                   // This column therefore cannot be recalculated from the ex and ey printed
                   // beside it.
                   const double r = sized ? std::abs(a.PermanentEccentricityY[i]) / by +
                                                std::abs(a.PermanentEccentricityX[i]) / bx
                                          : 0;
                   RuledTable::Cell remark{143, QString()};
                   // The inadmissible case goes first, as it outranks the plain gaping flag, which
                   // only tells an admissible joint from none.
                   if (gapInadmissible(a, i))
                       remark = {143, QStringLiteral("unzulässige klaffende Fuge !!!"), true};
                   else
                       remark.text = a.GapingJoint[i] ? QStringLiteral("zulässige klaffende Fuge")
                                                      : QStringLiteral("keine klaffende Fuge");
                   if (!sized)
                       return Cells{{43, num(ex * 100, "0.0")}, {63, num(ey * 100, "0.0")}, remark};
                   // The marks on the two ratios come from the values calculated here, the remark
                   // from the flags of the analysis.
                   return Cells{{43, num(ex * 100, "0.0")},
                                {63, num(ey * 100, "0.0")},
                                {83, num(q, "0.0000"), q > 0.1111},
                                {113, num(r, "0.0000"), r > 0.1666},
                                remark};
               });
}

// The edition decides both the formulas and the required safety. The older edition prints one
// overall safety of 1.5; the other one requires 1.0 and lists its partial factors. Below the
// formulas follows either the smallest safety or a table by combination.
void PrintSliding(PrintState& p)
{
    platform::PagedCanvas& c = p.page;
    const Model& m = p.m;
    const AnalysisResults& a = p.a;
    const bool first = m.Din1054Edition == 1;
    sectionHeading(p, 220,
                   first ? QStringLiteral("Gleitnachweis für charakt. Lasten (DIN 1054-11.76):")
                         : QStringLiteral("Gleitnachweis GZ 1B (DIN 1054-01.2005):"));
    c.setFontSize(10);
    // Built ahead because both editions use it, in each case only with groundwater above the base
    // and a soil kind other than 1.
    const QString cohesion =
        QStringLiteral("Kohäsion cu,k (undräniert) = ") + num(m.UndrainedCohesion, "0.00") + QStringLiteral(" kN/m²");
    if (first) {
        const QString friction = QStringLiteral("eta = (N*tan(Phi) + Ep,k) / H,Res >= 1,500    (eta = 0,000 --> unzul. "
                                                "klaffende Fuge, eta = 100000 --> Hx u. Hy = 0)");
        if (m.GroundwaterAboveBase) {
            text(c, 20, p.BlockY, QStringLiteral("Auftrieb wird berücksichtigt!"));
            p.BlockY += 4;
            if (m.SoilKind == 1) {
                text(c, 20, p.BlockY, QStringLiteral("Nachweis für nichtbindigen oder konsolidierten bindigen Boden"));
                p.BlockY += 4;
                text(c, 20, p.BlockY, friction);
            } else {
                text(c, 20, p.BlockY, QStringLiteral("Nachweis für bindigen, wassergesättigten Boden"));
                p.BlockY += 4;
                text(c, 20, p.BlockY,
                     QStringLiteral("eta = (A'*cu,k + Ep,k) / H,Res >= 1,500    (eta = 0,000 --> unzul. klaffende Fuge, "
                                    "eta = 100000 --> Hx u. Hy = 0)"));
                p.BlockY += 4;
                text(c, 20, p.BlockY, cohesion);
            }
        } else {
            // Without groundwater above the base the friction formula is printed whatever the soil
            // kind.
            text(c, 20, p.BlockY, friction);
        }
        p.BlockY += 5;
    } else {
        // Shared by the three formulas of this edition, so that the explanation of the special
        // values 0 and 100000 reads the same in them.
        const QString tail = QStringLiteral("(eta = 0,000 --> unzul. klaffende Fuge, eta = 100000,000 --> Hx und Hy = 0)");
        if (m.GroundwaterAboveBase) {
            text(c, 20, p.BlockY, QStringLiteral("Auftrieb wird berücksichtigt!"));
            p.BlockY += 4;
            if (m.SoilKind == 1) {
                text(c, 20, p.BlockY, QStringLiteral("Nachweis für nichtbindigen oder konsolidierten bindigen Boden"));
                p.BlockY += 4;
                text(c, 20, p.BlockY, QStringLiteral("eta = (Rt,d + Ept,d) / Td >= 1.00  ") + tail);
            } else {
                text(c, 20, p.BlockY, QStringLiteral("Nachweis für bindigen, wassergesättigten Boden"));
                p.BlockY += 5;
                c.setFontSize(8);
                text(c, 20, p.BlockY, QStringLiteral("eta = (Rt,d + Ept,d) / Td >= 1.00  ") + tail + QStringLiteral("; Rt,d = A'*cu,k"));
                // Back to size 10 before the cohesion line, since only the long formula is set
                // smaller.
                c.setFontSize(10);
                p.BlockY += 4;
                text(c, 20, p.BlockY, cohesion);
            }
        } else {
            text(c, 20, p.BlockY, QStringLiteral("eta = (Rt,d + Ept,d) / Td >= 1.00    ") + tail);
        }
        // The earth pressure and its factor appear only if the pressure is used. The factor for
        // sliding resistance below is printed in either case.
        if (m.UsePassiveEarthPressure) {
            p.BlockY += 4;
            text(c, 20, p.BlockY,
                 QStringLiteral("- stützender Erdruck Ep,k = ") + num(m.PassiveEarthPressure, "0.0") +
                     QStringLiteral(" kN (charakt. Wert) wird angesetzt!"));
            p.BlockY += 5;
            gammaLine(c, 20, p.BlockY,
                      QStringLiteral("Ep = ") + num(m.GammaEp, "0.000") + QStringLiteral(" [-] (Sicherheitsbeiwert Erdwiderstand)"));
        }
        p.BlockY += 5;
        gammaLine(c, 20, p.BlockY,
                  QStringLiteral("Gl = ") + num(m.GammaGl, "0.000") + QStringLiteral(" [-] (Sicherheitsbeiwert Gleitwiderstand)"));
        p.BlockY += 6;
    }

    // The number is for the comparison and the text for the printout. They state the same limit
    // and must be changed together.
    const double required = first ? 1.5 : 1.0;
    const QString limit = first ? QStringLiteral("1,50") : QStringLiteral("1,00");
    if (p.maxValuesMode()) {
        const double eta = a.MinSlidingSafety;
        const QString head = QStringLiteral("min. Sicherheit eta = ") + num(eta, "0.00");
        // The special value for no horizontal force is asked for before the comparison, because
        // its line carries no verdict. A value that is not a number fails both tests and ends as
        // inadmissible.
        if (eta == NoHorizontalForce)
            line(c, p.BlockY, head + QStringLiteral(" >= ") + limit + QStringLiteral(" "));
        else if (eta >= required)
            line(c, p.BlockY, head + QStringLiteral(" >= ") + limit + QStringLiteral(" --> zulässig"));
        else
            line(c, p.BlockY, head + QStringLiteral(" < ") + limit + QStringLiteral(" --> unzulässig!!!"), true);
        p.BlockY += 7;
        p.PageY = p.BlockY;
        return;
    }
    checkTable(p, {20, 40, 60}, {{21, QStringLiteral("LFK Nr.")}, {43, QStringLiteral("eta [-]")}},
               QStringLiteral("Fortsetzung Gleitnachweise:"), [&](int i) {
                   // Narrowing to single precision removes tiny calculation errors at the limit:
                   // 1.49999999 becomes exactly 1.5 and passes. Both limits, 1.5 and 1.0, can be
                   // held exactly in single precision.
                   const double eta = float(a.SlidingSafety[i]);
                   if (eta >= required)
                       return Cells{{43, num(eta, "0.000")}};
                   return Cells{{43, num(eta, "0.000") + QStringLiteral(" !!!"), true}};
               });
}

// Prints the safety against lift-off and then the eccentricities. Both come from governing values
// of the analysis, so this chapter has no table by combination and does not ask for the maxima
// mode.
void PrintUpliftAndOverturning(PrintState& p)
{
    platform::PagedCanvas& c = p.page;
    const Model& m = p.m;
    const AnalysisResults& a = p.a;
    const bool water = m.GroundwaterAboveBase;
    sectionHeading(p, 230, QStringLiteral("Nachweis der Lagesicherheit nach DIN 1055-100:"));
    if (water) {
        text(c, 20, p.BlockY, QStringLiteral("Auftrieb wird berücksichtigt!"));
        p.BlockY += 4;
    }
    line(c, p.BlockY, QStringLiteral("Sicherheit gegen Abheben: "), true);
    p.BlockY += 5;
    // The formula is put together from pieces at fixed places, as the gammas need another font.
    // Each text goes on 2 to the right of its symbol. If the wording of a piece changes, the
    // places of those behind it have to move too.
    text(c, 20, p.BlockY, QStringLiteral("eta = (Gk*"));
    gamma(c, 36, p.BlockY);
    text(c, 38, p.BlockY, QStringLiteral("G,sup + Gk*"));
    gamma(c, 58, p.BlockY);
    text(c, 60, p.BlockY, QStringLiteral("G,inf) / (Qk*"));
    gamma(c, 79, p.BlockY);
    text(c, 81, p.BlockY, QStringLiteral("Q + F,Auftrieb*1,10) >= 1,00"));
    // The factors are fixed texts chosen by the groundwater alone, not values read from the model.
    // A change of the factors in the calculation has to be repeated here by hand.
    const QString factors[3] = {
        water ? QStringLiteral("G,sub = 1,05 [-] (bzw. 1,00 bei außergew. LFK)")
              : QStringLiteral("G,sub = 1,10 [-] (bzw. 1,00 bei außergew. LFK)"),
        water ? QStringLiteral("G,inf = 0,95 [-] (bzw. 0,95 bei außergew. LFK) --> Auftrieb")
              : QStringLiteral("G,inf = 0,90 [-] (bzw. 0,95 bei außergew. LFK)"),
        QStringLiteral("Q = 1,50 [-] (bzw. 1,00 bei außergew. LFK)")};
    for (const QString& f : factors) {
        p.BlockY += 5;
        gammaLine(c, 20, p.BlockY, f);
    }
    p.BlockY += 5;
    const double eta = a.MinLiftOffSafety;
    // Appended only where a real safety is printed; the two special cases below stand without
    // forces.
    const QString forces = QStringLiteral("  (min.Fd,belastend = ") + num(a.GoverningStabilisingLoad, "0.00") +
                           QStringLiteral(" kN / max.Fd,entlastend = ") + num(a.GoverningDestabilisingLoad, "0.00") +
                           QStringLiteral(" kN)");
    // The two special values mark states and are not safeties. They have to be asked for before
    // the comparison with 1, which would print them as ordinary numbers.
    if (eta == FavourableLoadNegative)
        line(c, p.BlockY,
             QStringLiteral("Es sind abhebende, resultierende Lasten aus ständige Einwirkungen vorhanden --> unzulässig!!!"), true);
    else if (eta == NothingActsUpward)
        line(c, p.BlockY, QStringLiteral("Es sind keine resultierenden, abhebenden Lasten vorhanden --> Nachweis kann entfallen!"));
    else if (eta < 1)
        line(c, p.BlockY, QStringLiteral("min.eta = ") + num(eta, "0.00") + QStringLiteral(" < 1.00 --> unzulässig!!!") + forces,
             true);
    else
        line(c, p.BlockY, QStringLiteral("min.eta = ") + num(eta, "0.00") + QStringLiteral(" >= 1.00 --> Nachweis erbracht") + forces);
    p.BlockY += 6;
    line(c, p.BlockY, QStringLiteral("Ausmitten (Kippen): "), true);
    p.BlockY += 4;
    // Without this check a two-line note takes the place of the comparison, so the heading above
    // does not stand empty.
    if (m.OverturningCheck) {
        const double ex = a.MaxStabilityEccentricityX, zx = a.AllowableEccentricityX;
        if (ex > zx)
            line(c, p.BlockY,
                 QStringLiteral("max.ex = ") + num(ex, "0.00") + QStringLiteral(" m > zul.ex = ") + num(zx, "0.00") +
                     QStringLiteral(" m --> unzulässig!!!"),
                 true);
        else
            line(c, p.BlockY, QStringLiteral("max.ex = ") + num(ex, "0.00") + QStringLiteral(" m <= zul.ex = ") + num(zx, "0.00") + QStringLiteral(" m"));
        p.BlockY += 4;
        // The y values are compared in single precision, the x values above as held.
        // Eccentricities that differ from the limit only beyond single precision therefore count
        // as equal here, and equal is admissible.
        const float ey = float(a.MaxStabilityEccentricityY), zy = float(a.AllowableEccentricityY);
        if (ey > zy)
            line(c, p.BlockY,
                 QStringLiteral("max.ey = ") + num(ey, "0.00") + QStringLiteral(" m > zul.ey = ") + num(zy, "0.00") +
                     QStringLiteral(" m --> unzulässig!!!"),
                 true);
        else
            line(c, p.BlockY, QStringLiteral("max.ey = ") + num(ey, "0.00") + QStringLiteral(" m <= zul.ey = ") + num(zy, "0.00") + QStringLiteral(" m"));
    } else {
        text(c, 20, p.BlockY, QStringLiteral("Der Kippnachweis in GZ 1A nach DIN 1055-100 wird gemäß"));
        p.BlockY += 4;
        text(c, 20, p.BlockY, QStringLiteral("DIN 1054 (2005), 7.5.1 nicht geführt!"));
    }
    p.BlockY += 7;
    p.PageY = p.BlockY;
}

// Water below the base ends the chapter early with a short statement. Otherwise the edition
// chooses the heading, the formula and the required safety, 1.1 or 1.0, and both ways set a
// verdict that is printed at the common end.
void PrintBuoyancy(PrintState& p)
{
    platform::PagedCanvas& c = p.page;
    const Model& m = p.m;
    const AnalysisResults& a = p.a;
    const QString level = QStringLiteral("Kote Wasser hGW = ") + num(m.GroundwaterLevel, "0.000") + QStringLiteral(" m");
    // The picture has a skipFailure of its own, apart from the text around it.
    auto picture = [&](double x, double y) {
        skipFailure([&] { c.PaintPicture(groundwaterPicture(QSize(280, 200)), x, y, 56, 40); });
    };
    // Does the work of sectionHeading with a picture added. The picture is 40 high but the text
    // moves on by only 7, so the lines that follow run beside it and must end left of px. The
    // offset dy counts from the heading: -10 places the picture from 10 above it to 30 below.
    auto heading = [&](double limit, const QString& t, double px, double dy) {
        blockStart(p, limit, false, true, 10);
        font(c, 10, true, true);
        text(c, 20, p.BlockY, t);
        font(c, 10);
        picture(px, p.BlockY + dy);
        p.PageY += 7;
        p.BlockY += 7;
    };
    // Returns before the buoyancy results are read, as they have no part in this statement.
    if (!m.GroundwaterAboveBase) {
        heading(230, QStringLiteral("Nachweis der Sicherheit gegen Auftrieb:"), 130, -10);
        text(c, 20, p.BlockY, level);
        p.BlockY += 4;
        text(c, 20, p.BlockY, QStringLiteral("Wasserkote liegt unter UK Fundament --> kein Auftrieb!"));
        p.BlockY += 7;
        p.PageY = p.BlockY;
        return;
    }
    const bool first = m.Din1054Edition == 1;
    if (first)
        heading(230, QStringLiteral("Nachweis der Sicherheit gegen Auftrieb (DIN 1054-11.76):"), 140, 0);
    else
        heading(217, QStringLiteral("Nachweis der Sicherheit gegen Aufschwimmen GZ 1A (DIN 1054-01.2005):"), 140, 5);
    text(c, 20, p.BlockY, level);
    p.BlockY += 4;
    text(c, 20, p.BlockY,
         QStringLiteral("Wichte des Bodens unter Auftrieb = ") + num(m.BuoyantSoilUnitWeight, "0.00") + QStringLiteral(" kN/m³"));
    p.BlockY += 4;
    text(c, 20, p.BlockY, QStringLiteral("Wichte des Betons wird mit 23,0 kN/m³ angesetzt"));
    const double eta = a.BuoyancyMinEta;
    QString verdict;
    if (first) {
        p.BlockY += 5;
        text(c, 20, p.BlockY, QStringLiteral("eta = V,Res / F,Auftrieb >= 1,10"));
        p.BlockY += 5;
        // The force is held with a negative sign for upward and turned for printing: -100 appears
        // as 100 kN.
        text(c, 20, p.BlockY, QStringLiteral("F,Auftrieb = ") + num(-a.BuoyancyForce, "0.000") + QStringLiteral(" kN"));
        p.BlockY += 4;
        text(c, 20, p.BlockY, QStringLiteral("V,Res (massg.) = ") + num(a.BuoyancyStabilisingLoad, "0.000") + QStringLiteral(" kN"));
        // The special value is asked for first and gets a sentence without a number.
        if (eta == FavourableLoadNegative)
            verdict = QStringLiteral("Es sind nur abhebende Lasten vorhanden --> unzulässig!!!");
        else if (eta < 1.1)
            verdict = QStringLiteral("min.eta = ") + num(eta, "0.00") + QStringLiteral(" < 1,10 !!! --> unzulässig");
        else
            verdict = QStringLiteral("min.eta = ") + num(eta, "0.00") + QStringLiteral(" >= 1,10 --> ausreichend");
    } else {
        p.BlockY += 4;
        text(c, 20, p.BlockY, QStringLiteral("eta = Gk*"));
        gamma(c, 35, p.BlockY);
        text(c, 37, p.BlockY, QStringLiteral("G,stb / (Ak*"));
        gamma(c, 56, p.BlockY);
        text(c, 58, p.BlockY, QStringLiteral("G,dst + Qk*"));
        gamma(c, 77, p.BlockY);
        text(c, 79, p.BlockY, QStringLiteral("Q,dst) >= 1,00"));
        p.BlockY += 5;
        gammaLine(c, 20, p.BlockY, QStringLiteral("G,stb = ") + num(m.GammaGStb, "0.000") + QStringLiteral(" [-]"));
        p.BlockY += 5;
        gammaLine(c, 20, p.BlockY, QStringLiteral("G,dst = ") + num(m.GammaGDst, "0.000") + QStringLiteral(" [-]"));
        p.BlockY += 5;
        gammaLine(c, 20, p.BlockY, QStringLiteral("Q,dst = ") + num(m.GammaQDst, "0.000") + QStringLiteral(" [-]"));
        p.BlockY += 5;
        // The sign is turned here as well and the factor applied: a force of -100 with a factor of
        // 1.05 gives 105 kN. The two loads below are printed as held, as they already contain
        // their factors.
        text(c, 20, p.BlockY,
             QStringLiteral("A,d = ") + num(-m.GammaGDst * a.BuoyancyForce, "0.000") + QStringLiteral(" kN (Auftriebskraft)"));
        p.BlockY += 4;
        text(c, 20, p.BlockY,
             QStringLiteral("G,d = ") + num(a.BuoyancyStabilisingLoad, "0.000") +
                 QStringLiteral(" kN (gammafach für massg. Kombination)"));
        p.BlockY += 4;
        text(c, 20, p.BlockY,
             QStringLiteral("Q,d = ") + num(a.BuoyancyDestabilisingLoad, "0.000") +
                 QStringLiteral(" kN (gammafach für massg. Kombination)"));
        // The order matters: the first special value, then the failed safety, then the ordinary
        // one. The last branch is reached only by NothingActsUpward, which relies on that value
        // not being below 1.
        if (eta == FavourableLoadNegative)
            verdict = QStringLiteral("Es sind nur abhebende Lasten vorhanden --> unzulässig!!!");
        else if (eta < 1)
            verdict = QStringLiteral("min.eta = ") + num(eta, "0.00") + QStringLiteral(" < 1,00 !!! --> unzulässig");
        else if (eta != NothingActsUpward)
            verdict = QStringLiteral("min.eta = ") + num(eta, "0.00") + QStringLiteral(" >= 1,00 --> ausreichend");
        else
            verdict = QStringLiteral("Es sind keine abhebenden Lasten vorhanden --> Nachweis entfällt!");
    }
    p.BlockY += 6;
    // Bold stays on until the next block start.
    c.setFontBold(true);
    text(c, 20, p.BlockY, verdict);
    p.BlockY += 7;
    p.PageY = p.BlockY;
}

// The pressures are compared without safety factors. In maxima mode one verdict is printed and the
// chapter ends there; otherwise a table follows, with a sketch that explains its corner numbers.
void PrintSoilPressures(PrintState& p)
{
    platform::PagedCanvas& c = p.page;
    const Model& m = p.m;
    const AnalysisResults& a = p.a;
    sectionHeading(p, 235,
                   m.Din1054Edition == 1 ? QStringLiteral("Bodenpressungen (DIN 1054-11.76):")
                                         : QStringLiteral("Bodenpressungen (DIN 1054-01.2005):"));
    c.setFontSize(8);
    text(c, 20, p.BlockY,
         QStringLiteral("Werte für Bodenpressung in [kN/m²]; Sigma DIN = N / (a'x b') zum Vergleich mit zul. Sigma"));
    p.BlockY += 4;
    text(c, 20, p.BlockY, QStringLiteral("Bodenpressungen sind 1,00 - fach (ohne Sicherheitsfaktoren)"));
    if (m.GroundwaterAboveBase) {
        p.BlockY += 4;
        text(c, 20, p.BlockY, QStringLiteral("Auftrieb wird berücksichtigt!"));
    }
    p.BlockY += 5;
    const double allowed = m.AllowableSoilPressure;
    if (p.maxValuesMode()) {
        c.setFontSize(10);
        const float sigma = float(a.MaxEffectiveSoilPressure);
        const QString head = QStringLiteral("max. Sigma (DIN 1054) = ") + num(sigma, "0.000");
        // The inadmissible joint is asked for first, since no pressure can be stated then. The
        // prepared text with the maximum is left unused in that case.
        if (a.ImpermissibleGapingJoint)
            line(c, p.BlockY,
                 QStringLiteral("Bodenpressung konnte nicht berechnet werden, da eine unzulässige klaffende Fuge auftritt!"), true);
        else if (sigma <= allowed)
            line(c, p.BlockY, head + QStringLiteral(" kN/m² <= ") + num(allowed, "0.000") + QStringLiteral(" kN/m² --> zulässig"));
        else
            line(c, p.BlockY, head + QStringLiteral(" kN/m² > ") + num(allowed, "0.000") + QStringLiteral(" kN/m² --> unzulässig!!!"),
                 true);
        p.BlockY += 7;
        p.PageY = p.BlockY;
        return;
    }
    checkTable(p, {20, 35, 55, 75, 95, 115, 135, 155, 190},
               {{21, QStringLiteral("LFK Nr.")},
                {38, QStringLiteral("Punkt 1")},
                {58, QStringLiteral("Punkt 2")},
                {78, QStringLiteral("Punkt 3")},
                {98, QStringLiteral("Punkt 4")},
                {116, QStringLiteral("max. Sigma")},
                {136, QStringLiteral("Sigma DIN")},
                {156, QStringLiteral("Bemerkung")}},
               QStringLiteral("Fortsetzung Bodenpressungen:"), [&](int i) {
                   // This is the value that decides. The corner pressures and their maximum are
                   // printed for information and are not compared with the allowable one.
                   const double din = a.EffectiveSoilPressure[i];
                   RuledTable::Cell remark{156, QStringLiteral("Nachweis erfüllt")};
                   // The joint outranks the pressure in the remark. The pressure cell can still be
                   // marked in the same row, as its mark depends on the pressure alone.
                   if (gapInadmissible(a, i))
                       remark = {156, QStringLiteral("unzul. klaffende Fuge !!!"), true};
                   else if (din > allowed)
                       remark = {156, QStringLiteral("Pressung zu groß !!!"), true};
                   // The corners are numbered from 1 to 4 like the points in the titles; entry 0
                   // is not printed.
                   const auto& k = a.SoilPressureCorners[std::size_t(i)];
                   return Cells{{38, num(k[1], "0.000")},
                                {58, num(k[2], "0.000")},
                                {78, num(k[3], "0.000")},
                                {98, num(k[4], "0.000")},
                                {118, num(float(a.MaxCornerPressure[i]), "0.000")},
                                {138, num(din, "0.000"), din > allowed},
                                remark};
               });
    // The sketch gets a block of its own behind the table. The maxima mode has returned before
    // this point, as its verdict names no corners.
    blockStart(p, 235, false, true, 10);
    font(c, 10);
    skipFailure([&] { c.PaintPicture(cornerNumberingPicture(), 20, p.BlockY, 30, 30); });
    text(c, 55, p.BlockY + 10, QStringLiteral("Zuordnung Punkte für Bodenpressung"));
    // Makes room for the sketch, 30 high, and 10 more below it. This stands outside skipFailure,
    // so the caption and the space do not depend on the picture.
    p.BlockY += 40;
    p.PageY = p.BlockY;
}

// The calls stand in the order of the printed chapters, and each chapter starts where the one
// before left the shared position. Each has its own skipFailure, so that the chapters are run one
// by one and not as a single unit.
void PrintCombinationsAndStability(PrintState& p)
{
    skipFailure([&] { PrintCombinationList(p); });
    skipFailure([&] { PrintGapingJoint(p); });
    skipFailure([&] { PrintSliding(p); });
    skipFailure([&] { PrintUpliftAndOverturning(p); });
    skipFailure([&] { PrintBuoyancy(p); });
    skipFailure([&] { PrintSoilPressures(p); });
    // Levels the two positions for whatever is printed next, even if the last chapter did not
    // reach its own end.
    p.PageY = p.BlockY;
}

} // namespace padfooting
