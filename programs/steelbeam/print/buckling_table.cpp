// The lateral-torsional buckling table of the spans and the cantilevers,
// printed and in the result view.
#include "programs/steelbeam/print/design_report.h"
#include "programs/steelbeam/print/result_report.h"

#include "families/beam/print/view_table.h"

#include "common/ui/rich_text_writer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rich_text.h"

namespace steelbeam {

using common::F;
using common::printAt;
using common::setFont;
using Writer = common::RichTextWriter;
using Cells = std::vector<std::pair<double, QString>>;

namespace {

// Latin letters set in the Symbol font come out as Greek, so this table codes ζ, λ, κ and η as
// "z", "l", "k" and "h".
const QString Symbol = QStringLiteral("Symbol");

// A member outside the array reads as 0, so a missing result prints as zero instead of breaking
// the report.
double value(const common::Array<double, 1>& a, int member) { return a.inRange(member) ? a(member) : 0.0; }
bool required(const Model& m, int member)
{
    // A member outside the array counts as not required, which gives its span a row of "--".
    return m.Design.LtbRequired.inRange(member) && m.Design.LtbRequired(member) != 0;
}

// A member whose check could not be made has no η: it reads "nicht möglich".
MarkedValue eta(const Model& m, int member)
{
    // Tested first, because an unchecked member has to show words instead of whatever number the
    // array holds; this text is not bold.
    if (m.Design.ltbUnchecked(member))
        return {QString::fromUtf8(MemberNotPossibleText), false};
    // Above 1 the figure gets " !!" and turns bold; exactly 1 stays plain.
    return markedUtilisation(value(m.Design.LtbUtilization, member), " !!");
}

// The five buckling values of a member after the spacings: ζ (spans only),
// MKi,y,d, λM, κM, n; λM and κM are "--" where MKi,y,d left no check.
QString zeta(const Model& m, int member) { return F(value(m.Design.LtbZeta, member), "0.00"); }
// The order MKi,y,d, λM, κM, n is fixed: callers place the four strings by index or in sequence,
// with ζ before and η after them. MKi,y,d and n are written even for an unchecked member.
std::vector<QString> bucklingValues(const Model& m, int member)
{
    const DesignResults& d = m.Design;
    const bool unchecked = d.ltbUnchecked(member);
    const QString none = QStringLiteral("--");
    return {
        F(value(d.LtbCriticalMoment, member), "0.00"), unchecked ? none : F(value(d.LtbSlenderness, member), "0.00"),
        unchecked ? none : F(value(d.LtbReductionFactor, member), "0.00"), F(value(d.LtbBeamFactorN, member), "0.00")};
}

// Leaves the canvas in the Symbol font at size 10, so a caller has to set the text font again
// before printing words.
void greek(platform::Canvas& c, double x, double y, const char* letter)
{
    setFont(c, 10, false, Symbol);
    printAt(c, x, y, QString::fromLatin1(letter));
}

// Draws the line under a caption row as underscores at size 7 and leaves the writer at size 8 for
// the rows that follow; length counts characters.
void rule(Writer& w, int length)
{
    w.size(7);
    w << QString(length, QLatin1Char('_'));
    w.br();
    w.size(8);
}

} // namespace

// Prints the spans, then the cantilevers if there are any, and leaves ChapterY and PrintY equal
// below the last table. The figures are read from the design results; whether the table applies to
// the profile at all is decided by the caller.
void PrintLateralBucklingTable(SteelPrintout& p)
{
    platform::Canvas& c = p.c;
    const Model& m = p.m;
    setFont(c, 8);
    if (!m.Design.LtbValuesPossible) {
        printAt(c, 20, p.ChapterY, QString::fromUtf8(CheckNotPossibleText));
        p.PrintY = p.ChapterY + 10;
        p.ChapterY = p.PrintY;
        return;
    }
    printAt(c, 20, p.ChapterY, QStringLiteral("Felder:  (c = Abstand Halterungen)"));
    p.ChapterY += 4;
    common::TableLayout layout;
    layout.edges = {20, 40, 60, 80, 95, 110, 130, 145, 160, 175, 195};
    layout.continuation = QStringLiteral("Fortsetzung Biegedrillknicken Felder:");
    layout.continuationSize = 10;
    common::RuledTable spans(p, layout);
    double top = p.ChapterY;
    spans.header(top,
                 {{23, QStringLiteral("Feld Nr.")},
                  {42, QStringLiteral("zul.c [cm]")},
                  {62, QStringLiteral("vorh.c [cm]")},
                  {82, QStringLiteral("BDK erf.?")},
                  {101, QStringLiteral("[-]")},
                  {111, QStringLiteral("MKi,y,d [kNm]")},
                  {134, QStringLiteral("M [-]")},
                  {149, QStringLiteral("M [-]")},
                  {162, QStringLiteral("n [-]")},
                  {182, QStringLiteral("[-]")}});
    // The captions lack their Greek letter, which is added here just to their left: λ at 132
    // stands before "M [-]" at 134. A column moved in the header needs its letter moved too.
    greek(c, 97, top + 1, "z");
    greek(c, 132, top + 1, "l");
    greek(c, 147, top + 0.5, "k");
    greek(c, 177, top + 1, "h");
    setFont(c, 8);
    for (int i = 1; i <= m.SpanCount; ++i) {
        // Members 1 and 2 are the left and right cantilever, so the spans start at 3: span 1 reads
        // index 3, span 4 reads index 6.
        const int mem = i + 2;
        common::RuledTable::RowStyle style;
        Cells cells{{23, F(double(i), "0")},
                    {42, F(value(m.Design.LtbPermittedSpacing, mem), "0.0")},
                    {62, F(value(m.Design.LtbActualSpacing, mem), "0.0")}};
        // One x each for ζ, MKi,y,d, λM, κM, n and η. The first five are filled from v by index;
        // the sixth must equal the 177 used for η below.
        const double xs[] = {97, 112, 132, 147, 162, 177};
        // The two spacings stay visible when no check is required; only the six result columns
        // turn into dashes.
        if (!required(m, mem)) {
            cells.push_back({82, QStringLiteral(" nein")});
            for (double x : xs)
                cells.push_back({x, QStringLiteral("--")});
        } else {
            cells.push_back({82, QStringLiteral("  ja")});
            // ζ goes in front, so that v holds five strings in the order of xs[0] to xs[4].
            std::vector<QString> v{zeta(m, mem)};
            for (const QString& s : bucklingValues(m, mem))
                v.push_back(s);
            for (int k = 0; k < 5; ++k)
                cells.push_back({xs[k], v[k]});
            const MarkedValue e = eta(m, mem);
            cells.push_back({177, e.text});
            if (e.bold)
                style.boldAt.push_back(177);
        }
        spans.row(cells, i == m.SpanCount, style);
    }
    // ChapterY is drawn level with PrintY because the next heading is placed by ChapterY.
    p.PrintY += 10;
    p.ChapterY = p.PrintY;

    if (m.LeftCantileverLength == 0 && m.RightCantileverLength == 0)
        return;
    p.pageCheck(240, 8, false, false);
    printAt(c, 20, p.ChapterY, QStringLiteral("Kragarme:  "));
    p.ChapterY += 4;
    layout.edges = {20, 40, 70, 90, 110, 130, 150};
    common::RuledTable cantilevers(p, layout);
    top = p.ChapterY;
    cantilevers.header(top, {{23, QStringLiteral("Kragarm")},
                             {42, QStringLiteral("MKi,y,d [kNm]")},
                             {74, QStringLiteral("M [-]")},
                             {94, QStringLiteral("M [-]")},
                             {112, QStringLiteral("n [-]")},
                             {137, QStringLiteral("[-]")}});
    greek(c, 72, top + 1, "l");
    greek(c, 92, top + 0.5, "k");
    greek(c, 132, top + 1, "h");
    setFont(c, 8);
    // side doubles as the member index, without the offset of the spans. A side without length
    // gets no row, so a beam with only a right cantilever has the single row "rechts".
    for (int side = 1; side <= 2; ++side) {
        if ((side == 1 ? m.LeftCantileverLength : m.RightCantileverLength) <= 0)
            continue;
        common::RuledTable::RowStyle style;
        Cells cells{{23, side == 1 ? QStringLiteral("links") : QStringLiteral("rechts")}};
        // Cantilevers have neither a ζ nor a "BDK erf.?" column, so the four values are written
        // without asking required().
        const std::vector<QString> v = bucklingValues(m, side);
        const double xs[] = {42, 72, 92, 112};
        for (int k = 0; k < 4; ++k)
            cells.push_back({xs[k], v[k]});
        const MarkedValue e = eta(m, side);
        cells.push_back({132, e.text});
        if (e.bold)
            style.boldAt.push_back(132);
        cantilevers.row(cells, true, style);
    }
    p.PrintY += 10;
    p.ChapterY = p.PrintY;
}

// Builds the rows first and writes them afterwards, because the ViewTable is made from the
// complete list. The values come from the same functions as in the printout, so both show the same
// figures.
void ShowLateralBucklingTable(platform::RichTextBox& box, const Model& m)
{
    using beams::plain;
    using beams::ViewCell;
    using beams::ViewRow;
    Writer w(box);
    w.tabStopsEvery(ViewStopCharacters);
    w.bold(false);
    w.size(8);
    w.br();
    if (!m.Design.LtbValuesPossible) {
        w << CheckNotPossibleText;
        w.br(2);
        return;
    }
    // A caption of two runs: the first is flagged and holds the letter that stands for the Greek
    // one, the second is ordinary text.
    auto greek = [](const char* letter, const char* rest) {
        return ViewCell{beams::ViewRun{QString::fromLatin1(letter), true}, beams::ViewRun{QString::fromLatin1(rest)}};
    };
    auto etaCell = [&m](int member) {
        const MarkedValue e = eta(m, member);
        return plain(e.text, e.bold);
    };

    w << "Felder:  (c = Abstand Halterungen)";
    w.br();
    // Row 0 holds the captions. Each span row must reach the same ten cells: three at the start,
    // one for "BDK erf.?" and six results.
    QList<ViewRow> spans{{plain(QStringLiteral("Feld Nr.")), plain(QStringLiteral("zul.c [cm]")),
                          plain(QStringLiteral("vorh.c [cm]")), plain(QStringLiteral("BDK erf.?")), greek("z", "[-]"),
                          plain(QStringLiteral("MKi,y,d [kNm]")), greek("l", "M [-]"), greek("k", "M [-]"),
                          plain(QStringLiteral("n [-]")), greek("h", "[-]")}};
    for (int i = 1; i <= m.SpanCount; ++i) {
        const int mem = i + 2;
        ViewRow row{plain(F(double(i), "0")), plain(F(value(m.Design.LtbPermittedSpacing, mem), "0.0")),
                    plain(F(value(m.Design.LtbActualSpacing, mem), "0.0"))};
        if (!required(m, mem)) {
            row << plain(QStringLiteral(" nein"));
            for (int k = 0; k < 6; ++k)
                row << plain(QStringLiteral("--"));
        } else {
            row << plain(QStringLiteral(" ja")) << plain(zeta(m, mem));
            for (const QString& v : bucklingValues(m, mem))
                row << plain(v);
            row << etaCell(mem);
        }
        spans << row;
    }
    const beams::ViewTable spanTable(spans, ViewStopCharacters);
    // Only row 0, the captions, gets a rule below it.
    for (qsizetype i = 0; i < spans.size(); ++i) {
        spanTable.write(w, spans[i]);
        w.br();
        if (i == 0)
            rule(w, 190);
    }
    w.br();
    if (m.LeftCantileverLength == 0 && m.RightCantileverLength == 0)
        return;
    w.bold(false);
    w.size(8);
    w.br();
    w << "Kragarme:";
    w.br();
    QList<ViewRow> cantilevers{{plain(QStringLiteral("Kragarm")), plain(QStringLiteral("MKi,y,d [kNm]")),
                                greek("l", "M [-]"), greek("k", "M [-]"), plain(QStringLiteral("n [-]")),
                                greek("h", " [-]")}};
    for (int side = 1; side <= 2; ++side) {
        if ((side == 1 ? m.LeftCantileverLength : m.RightCantileverLength) <= 0)
            continue;
        ViewRow row{plain(side == 1 ? QStringLiteral("links") : QStringLiteral("rechts"))};
        for (const QString& v : bucklingValues(m, side))
            row << plain(v);
        // The finished row has six cells like its captions: the side, four values and η.
        cantilevers << (row << etaCell(side));
    }
    const beams::ViewTable cantileverTable(cantilevers, ViewStopCharacters);
    for (qsizetype i = 0; i < cantilevers.size(); ++i) {
        cantileverTable.write(w, cantilevers[i]);
        w.br();
        if (i == 0)
            rule(w, 120);
    }
}

} // namespace steelbeam
