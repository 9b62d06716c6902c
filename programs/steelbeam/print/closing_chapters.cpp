// The chapters that close the design report: b/t against local buckling,
// the deflections, fire and corrosion protection; printed and in the view.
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

// With the stresses formed, a limit of 0 comes only from an elastic design
// without normal stress: no plate is compressed, so none buckles, and a
// printed "grenz(b/t) = 0,00 >=" would claim 0 is at least the actual b/t.
// Without the stresses there is no limit to compare with at all.
bool btPossible(const Model& m)
{
    // Two positive limits are enough by themselves. If either is 0, both flags must hold: limits
    // of 0 with both flags set still give a verdict (no check needed), while without the stresses
    // the chapter reads as not possible.
    const DesignResults& d = m.Design;
    return (d.FlangeSlendernessLimit > 0 && d.WebSlendernessLimit > 0) || (d.DesignPossible && d.StressesPossible);
}

QString btLine(const char* part, double limit, double actual, double ratio)
{
    const QString name = QString::fromUtf8(part);
    const QString vorh = QStringLiteral("vorh(b/t) = ") + F(actual, "0.00");
    const QString noCheck = QStringLiteral(" --> kein Beulnachweis nach DIN 18800, Teil 3 erforderlich!");
    // Comes before the ratio test, so with a limit of 0 the ratio has no influence, whatever it
    // holds.
    if (limit <= 0)
        return name + QLatin1Char(' ') + vorh + noCheck;
    const QString head = name + QStringLiteral(" grenz(b/t) = ") + F(limit, "0.00");
    // A ratio of exactly 1 still passes, in line with the ">=" in the text.
    if (ratio > 1)
        return head + QStringLiteral(" < ") + vorh
            + QStringLiteral(" !! --> Beulnachweis nach DIN 18800, Teil 3 erforderlich!");
    return head + QStringLiteral(" >= ") + vorh + noCheck;
}

// Limit and ratio come from the design results, the actual slenderness from the section values, so
// both have to belong to the same profile.
QString flangeLine(const Model& m)
{
    return btLine("Flansch:", m.Design.FlangeSlendernessLimit, m.Section.FlangeSlenderness,
                  m.Design.FlangeSlendernessRatio);
}

QString webLine(const Model& m)
{
    return btLine("Steg:", m.Design.WebSlendernessLimit, m.Section.WebSlenderness, m.Design.WebSlendernessRatio);
}

// Column 1 is the largest deflection in cm, column 2 the divisor in "L / ...". Members 1 and 2 are
// the cantilevers, spans start at 3. A cell outside the table reads as 0.
double deflection(const Model& m, int member, int column)
{
    const auto& t = m.Results.MemberDeflectionTable;
    return t.inRange(member, column) ? t(member, column) : 0.0;
}

QString ratioText(const Model& m, int member) { return QStringLiteral("L / ") + F(deflection(m, member, 2), "0.00"); }

// 1 means no requirement, 2 is F30, 3 is F60, and any other value, 0 included, falls to F90. Only
// F30 and F60 offer a coating as an alternative to cladding.
QString fireText(const Model& m)
{
    switch (m.FireProtection) {
    case 1: return QStringLiteral("Keine Brandschutzanforderung für den Träger vorgesehen!");
    case 2:
        return QStringLiteral("F30 --> Träger mit zugelassenem Brandschutzsystem in F30 verkleiden oder mit "
                              "zugelassener Brandschutzbeschichtung versehen!");
    case 3:
        return QStringLiteral("F60 --> Träger mit zugelassenem Brandschutzsystem in F60 verkleiden oder mit "
                              "zugelassener Brandschutzbeschichtung versehen!");
    default: return QStringLiteral("F90 --> Träger mit zugelassenem Brandschutzsystem in F90 verkleiden!");
    }
}

// Held as UTF-8 because of the umlauts, so the printout has to convert it with fromUtf8.
const char* CorrosionText = "Der Träger ist gemäß den Witterungsanforderungen gegen Korrosion zu schützen, jedoch "
                            "mindestens einmal mit Grundierung zu beschichten!";

// Any side other than 1 counts as the right one. The deflection chapters use this test both for
// single rows and for showing the cantilever part at all.
bool cantileverPresent(const Model& m, int side)
{
    return side == 1 ? m.LeftCantileverLength != 0 : m.RightCantileverLength != 0;
}

QString sideName(int side) { return side == 1 ? QStringLiteral("links") : QStringLiteral("rechts"); }

// Switches bold and underline off again but leaves size 10, so a caller that wants smaller body
// text sets its size afterwards.
void viewHeading(Writer& w, const char* text)
{
    w.size(10);
    w.bold(true);
    w.br();
    w.ul(true);
    w << text;
    w.br();
    w.bold(false);
    w.ul(false);
}

// Ends at size 8, the size of the table rows that follow.
void rule(Writer& w, int length)
{
    w.size(7);
    w << QString(length, QLatin1Char('_'));
    w.br();
    w.size(8);
}

} // namespace

// Both branches end 15 below the first text line: the web line or the message branch adds 5, and
// 10 more follow. With ChapterY at 50 after the page check, the first line stands at 56 and the
// next chapter starts at 71.
void PrintWidthThicknessCheck(SteelPrintout& p)
{
    platform::Canvas& c = p.c;
    const Model& m = p.m;
    p.pageCheck(250, 10, true);
    printAt(c, 20, p.ChapterY, QStringLiteral("Nachweis b/t: (Nachweis Beulsicherheit nach DIN 18800)"));
    setFont(c, 10);
    p.ChapterY += 6;
    if (btPossible(m)) {
        printAt(c, 20, p.ChapterY, flangeLine(m));
        p.ChapterY += 5;
        printAt(c, 20, p.ChapterY, webLine(m));
    } else {
        printAt(c, 20, p.ChapterY, QString::fromUtf8(CheckNotPossibleText));
        p.ChapterY += 5;
    }
    p.ChapterY += 10;
    p.PrintY = p.ChapterY;
}

// Shares btPossible, flangeLine and webLine with the printout, so the verdict cannot differ
// between the two.
void ShowWidthThicknessCheck(platform::RichTextBox& box, const Model& m)
{
    Writer w(box);
    viewHeading(w, "Nachweis b/t: (Nachweis Beulsicherheit nach DIN 18800)");
    w.size(8);
    if (btPossible(m)) {
        w << flangeLine(m);
        w.br();
        w << webLine(m);
    } else {
        w << CheckNotPossibleText;
    }
    w.br(2);
}

void PrintDeflections(SteelPrintout& p)
{
    platform::Canvas& c = p.c;
    const Model& m = p.m;
    p.pageCheck(240, 10, true, true, 4);
    printAt(c, 20, p.ChapterY, QStringLiteral("Verformungen - je Träger:"));
    p.ChapterY += 6;
    setFont(c, 8);
    printAt(c, 20, p.ChapterY, QStringLiteral("Felder:"));
    p.ChapterY += 4;
    common::TableLayout layout;
    layout.edges = {20, 40, 70, 100};
    layout.continuation = QStringLiteral("Fortsetzung Verformungen Felder:");
    layout.continuationSize = 10;
    common::RuledTable spans(p, layout);
    spans.header(p.ChapterY, {{23, QStringLiteral("Feld Nr.")},
                              {42, QStringLiteral("|max.f| [cm]")},
                              {72, QStringLiteral("entspricht")}});
    // Span i is member i + 2, so span 1 reads row 3 of the deflection table.
    for (int i = 1; i <= m.SpanCount; ++i)
        spans.row({{23, F(double(i), "0")}, {42, F(deflection(m, i + 2, 1), "0.00")}, {72, ratioText(m, i + 2)}},
                  i == m.SpanCount);
    p.PrintY += 10;
    p.ChapterY = p.PrintY;

    if (!cantileverPresent(m, 1) && !cantileverPresent(m, 2))
        return;
    p.pageCheck(240, 8, false, false);
    printAt(c, 20, p.ChapterY, QStringLiteral("Kragarme:"));
    p.ChapterY += 4;
    // The first column is 40 wide here against 20 for the spans, because it may have to hold
    // "rechts kein Kragarm".
    layout.edges = {20, 60, 90, 120};
    layout.headerWidth = 1;
    common::RuledTable cantilevers(p, layout);
    cantilevers.header(p.ChapterY, {{23, QStringLiteral("Kragarm")},
                                    {62, QStringLiteral("|max.f| [cm]")},
                                    {92, QStringLiteral("entspricht")}});
    // Once one cantilever exists both sides get a row, and the absent one says so instead of
    // showing zeros. PrintLateralBucklingTable, by contrast, leaves an absent side out.
    for (int side = 1; side <= 2; ++side) {
        Cells cells;
        if (cantileverPresent(m, side))
            cells = {{23, sideName(side)}, {62, F(deflection(m, side, 1), "0.00")}, {92, ratioText(m, side)}};
        else
            cells = {{23, sideName(side) + QStringLiteral(" kein Kragarm")}};
        cantilevers.row(cells, true);
    }
    p.PrintY += 10;
    p.ChapterY = p.PrintY;
}

void ShowDeflections(platform::RichTextBox& box, const Model& m)
{
    using beams::plain;
    using beams::ViewRow;
    Writer w(box);
    w.tabStopsEvery(ViewStopCharacters);
    viewHeading(w, "Verformungen - je Träger:");
    w.size(8);
    // Spans and cantilevers on the same columns.
    QList<ViewRow> spans{{plain(QStringLiteral("Feld Nr.")), plain(QStringLiteral("|max.f| [cm]")),
                          plain(QStringLiteral("entspricht"))}};
    for (int i = 1; i <= m.SpanCount; ++i)
        spans.append({plain(F(double(i), "0")), plain(F(deflection(m, i + 2, 1), "0.00")), plain(ratioText(m, i + 2))});
    // Starts with its captions even if no cantilever follows, so the rows with values begin at
    // index 1.
    QList<ViewRow> cantilevers{
        {plain(QStringLiteral("Kragarm")), plain(QStringLiteral("|max.f| [cm]")), plain(QStringLiteral("entspricht"))}};
    for (int side = 1; side <= 2; ++side)
        if (cantileverPresent(m, side))
            cantilevers.append(
                {plain(sideName(side)), plain(F(deflection(m, side, 1), "0.00")), plain(ratioText(m, side))});
    // Without a cantilever the second list holds captions only and stays out of the table, so it
    // cannot influence the columns of the spans.
    const bool anyCantilever = cantileverPresent(m, 1) || cantileverPresent(m, 2);
    const beams::ViewTable table(anyCantilever ? spans + cantilevers : spans, ViewStopCharacters);
    auto header = [&](const ViewRow& captions) {
        table.write(w, captions);
        w.br();
        rule(w, 64);
    };

    w << "Felder:";
    w.br();
    header(spans[0]);
    // Index 0, the captions, has already been written by header.
    for (qsizetype i = 1; i < spans.size(); ++i) {
        table.write(w, spans[i]);
        w.br();
    }
    w.br();
    if (!anyCantilever)
        return;
    w << "Kragarme:";
    w.br();
    header(cantilevers[0]);
    // next advances only when a row is written, since the list holds present sides only. With just
    // a right cantilever, side 1 writes "links kein Kragarm" and next stays 1, so side 2 takes
    // cantilevers[1]. The test must stay the same as in the loop that filled the list, or next
    // runs past its end.
    qsizetype next = 1;
    for (int side = 1; side <= 2; ++side) {
        if (cantileverPresent(m, side))
            table.write(w, cantilevers[next++]);
        else
            w << sideName(side) + QStringLiteral(" kein Kragarm");
        w.br();
    }
}

// The fire text is printed in every case, the corrosion part only when its note is switched on.
// The one page check at the top covers both.
void PrintFireAndCorrosionProtection(SteelPrintout& p)
{
    platform::Canvas& c = p.c;
    const Model& m = p.m;
    p.pageCheck(230, 10, true, true, 4);
    printAt(c, 20, p.ChapterY, QStringLiteral("Brandschutz:"));
    p.ChapterY += 6;
    setFont(c, 8);
    printAt(c, 20, p.ChapterY, fireText(m));
    p.ChapterY += 7;
    p.PrintY = p.ChapterY;
    if (m.CorrosionProtectionNote != 0) {
        // The fire text left the font at size 8, so the second heading sets size 10 and bold
        // itself.
        setFont(c, 10, true);
        printAt(c, 20, p.ChapterY, QStringLiteral("Korrosionsschutz:"));
        p.ChapterY += 6;
        setFont(c, 8);
        printAt(c, 20, p.ChapterY, QString::fromUtf8(CorrosionText));
        p.ChapterY += 7;
    }
    p.PrintY = p.ChapterY;
}

void ShowFireAndCorrosionProtection(platform::RichTextBox& box, const Model& m)
{
    Writer w(box);
    viewHeading(w, "Brandschutz:");
    w.size(10);
    w << fireText(m);
    w.br(2);
    if (m.CorrosionProtectionNote != 0) {
        viewHeading(w, "Korrosionsschutz:");
        w.size(10);
        w << CorrosionText;
        w.br(2);
    }
}

} // namespace steelbeam
