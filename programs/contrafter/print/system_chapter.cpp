/*
 * Writes the opening chapter: position data, preliminary remarks, system values and the span
 * table, on paper also the system pictures. The print helpers run in a fixed order, since each one
 * starts at the LineY the one before left and sets both LineY and PrintY when it moves on. The
 * report has its own head and value list, built from the same input but with its own decimals. It
 * passes state on through the writer's formatting instead of a position.
 */
#include "programs/contrafter/print/rafter_printout.h"

#include "platform/ui/canvas.h"

namespace contrafter {

namespace {

constexpr platform::ColorValue kBlack = 0x000000;
constexpr platform::ColorValue kDarkBlue = platform::RGB(0, 0, 128);

void printHead(RafterPrintout& p)
{
    platform::PagedCanvas& c = p.c;
    const common::SuiteSettings& s = p.st.suite;
    ++p.PrintSectionCount;
    p.PrintPageFrame();
    step([&] {
        setFont(c, 12, false, QStringLiteral("arial"));
        c.setDrawWidth(1);
        printAt(c, 20, 28,
                QStringLiteral("Position: ") + s.project.PositionNumber.str() + QStringLiteral("  ") +
                    s.project.PositionText);
    });
    // An absolute position, so the head belongs at the top of a page.
    p.LineY = 40;
    const common::PositionRemarks& r = p.m.remarks;
    // An empty or missing remark takes no room. With remarks 1 and 3 filled they stand at 40 and
    // 45, and the next part starts at 55.
    for (int i = 1; i <= 3; ++i) {
        const QString line = r.PreliminaryRemarkLines.inRange(i) ? r.PreliminaryRemarkLines(i) : QString();
        if (line.isEmpty())
            continue;
        step([&] {
            c.setFontSize(10);
            printAt(c, 20, p.LineY, line);
        });
        p.LineY += 5;
    }
    p.LineY += 5;
    p.PrintY = p.LineY;
}

void printPictures(RafterPrintout& p)
{
    if (!p.opt.PrintSystemGraphic)
        return;
    platform::PagedCanvas& c = p.c;
    auto picture = [&](int graphic, double x, double w, double h) {
        step([&] {
            if (!p.systemPicture)
                return;
            const QImage image = p.systemPicture(graphic);
            if (!image.isNull())
                c.PaintPicture(image, x, p.LineY, w, h);
        });
    };
    // The room is reserved even if no image comes back: 70 for the pair with its height of 64, 108
    // for the single picture with 103. In the pair the left picture ends at 105 and the right one
    // begins at 108.
    if (p.opt.PrintAdditionalLoadsGraphic) {
        picture(1, 5, 100, 64);
        picture(2, 108, 100, 64);
        p.PrintY += 70;
    } else {
        picture(1, 30, 160, 103);
        p.PrintY += 108;
    }
    // LineY moves only after both pictures are placed, so the pair shares one top edge.
    p.LineY = p.PrintY;
}

void printSystemValues(RafterPrintout& p)
{
    platform::PagedCanvas& c = p.c;
    const Position& in = p.m.in;
    p.StartPrintSection(215, true, 12);
    ++p.PrintSectionCount;
    step([&] {
        setFont(c, 12, true, QStringLiteral("arial"));
        c.setFontBold(true);
        printAt(c, 20, p.LineY, QStringLiteral("Systemwerte :"));
    });
    setFont(c, 10);
    const double y = p.LineY;
    const std::pair<QString, QString> lines[] = {
        {QStringLiteral("Dachneigung = "), F(in.RoofPitch, "0") + QStringLiteral(" °")},
        {QStringLiteral("Kragarm links = "), F(in.CantileverLeft, "0.00") + QStringLiteral(" m")},
        {QStringLiteral("Kragarm rechts = "), F(in.CantileverRight, "0.00") + QStringLiteral(" m")},
        {QStringLiteral("Klauentiefe = "), F(in.ClawDepth, "0.0") + QStringLiteral(" cm")},
        {QStringLiteral("Gebäudelänge = "), F(in.BuildingLength, "0.0") + QStringLiteral(" m")},
        {QStringLiteral("horiz. feste Lager = "), horizontalSupportList(in)},
    };
    // Line i stands at y + 8 + 4i, so with y = 100 the sixth is at 128. The bound must match the
    // number of entries in lines.
    for (int i = 0; i < 6; ++i) {
        step([&] {
            printAt(c, 20, y + 8 + 4 * i, lines[i].first);
            printAt(c, 63, y + 8 + 4 * i, lines[i].second);
        });
    }

    // The span table to the right of the values, never split.
    const double T = p.LineY + 10;
    // Gives PrintY a value for a SpanCount of 0, when the row loop below does not run.
    p.PrintY = T;
    step([&] {
        c.setDrawWidth(5);
        c.Line(120, T, 195, T, kBlack);
        printAt(c, 123, T + 2, QStringLiteral("Feld"));
        printAt(c, 136, T + 2, QStringLiteral("Feldlänge [m] (Grundlänge)"));
        const double h = c.TextHeight(QStringLiteral("lala"));
        const double B = T + h + 2;
        for (double x : {120.0, 135.0, 195.0})
            c.Line(x, T, x, B, kBlack);
        c.Line(120, B, 195, B, kBlack);
        c.setDrawWidth(1);
        // Row k reaches from B + rk to B + r(k + 1), with its text 1 below the upper rule. With B
        // = 60 and r = 5 the second span lies between 65 and 70 and its text at 66.
        const double r = h + 1;
        for (int i = 1; i <= in.SpanCount; ++i) {
            const int k = i - 1;
            for (double x : {120.0, 135.0, 195.0})
                c.Line(x, B + r * k, x, B + r * (k + 1), kBlack);
            printAt(c, 126, B + r * k + 1, F(i, "0"));
            printAt(c, 138, B + r * k + 1, in.SpanLength.inRange(i) ? F(in.SpanLength(i), "0.000") : QString());
            c.Line(120, B + r * (k + 1), 195, B + r * (k + 1), kBlack);
            p.PrintY = B + r * k + 1;
        }
    });
    // Counted from the text of the last span. With a single span that text is at y + 13 + h, so
    // the 18 also leads past the sixth value line at y + 28 on the left.
    p.PrintY += 18;
    p.LineY = p.PrintY;
}

// Bold is still on when this returns; reportSystemValues ends it after its own heading. The
// remarks follow the same rule as on paper, so empty ones leave no gap.
void reportHead(ChapterOut& o)
{
    common::RichTextWriter& w = *o.w;
    const common::SuiteSettings& s = o.st.suite;
    w.bold(true);
    w.color(kDarkBlue);
    w.br();
    w.bold(true);
    w.ul(false);
    w.size(14);
    w.br();
    w << "Eingabedaten und Ergebnisse :";
    w.br();
    w.color(kBlack);
    w.size(10);
    w << "Contira nach DIN 1052 (2008)";
    w.br(2);
    w << "Projekt :";
    w.tab();
    w << s.project.ProjectName.str();
    w.br();
    w << "Position :";
    w.tab();
    w << s.project.PositionNumber.str();
    w.tab();
    w << s.project.PositionText;
    w.br();
    w << "Datum :";
    w.tab();
    w << s.project.ProjectDate.str();
    w.br(2);
    const common::PositionRemarks& r = o.m.remarks;
    for (int i = 1; i <= 3; ++i) {
        const QString line = r.PreliminaryRemarkLines.inRange(i) ? r.PreliminaryRemarkLines(i) : QString();
        if (line.isEmpty())
            continue;
        w << line;
        w.br();
    }
}

void reportSystemValues(ChapterOut& o)
{
    common::RichTextWriter& w = *o.w;
    const Position& in = o.m.in;
    w.br();
    w.ul(true);
    w.size(12);
    w.br();
    w << "Systemwerte :";
    w.ul(false);
    w.size(10);
    w.br(2);
    w.bold(false);
    // Unlike the printout this list includes the number of spans, and it uses three decimals for
    // the cantilevers and the building length, where the paper has two and one.
    const QString lines[] = {
        QStringLiteral("Anzahl Felder = ") + F(in.SpanCount, "0"),
        QStringLiteral("Dachneigung = ") + F(in.RoofPitch, "0") + QStringLiteral(" °"),
        QStringLiteral("Kragarm links = ") + F(in.CantileverLeft, "0.000") + QStringLiteral(" m"),
        QStringLiteral("Kragarm rechts = ") + F(in.CantileverRight, "0.000") + QStringLiteral(" m"),
        QStringLiteral("Klauentiefe = ") + F(in.ClawDepth, "0.0") + QStringLiteral(" cm"),
        QStringLiteral("Gebäudelänge = ") + F(in.BuildingLength, "0.000") + QStringLiteral(" m"),
        QStringLiteral("horiz. feste Lager = ") + horizontalSupportList(in),
    };
    for (const QString& line : lines) {
        w << line;
        w.br();
    }
    w.br();
    w.ul(true);
    w << "Feld";
    w.tab();
    w << "Feldlänge [m] (Grundlänge)";
    w.br();
    w.ul(false);
    for (int i = 1; i <= in.SpanCount; ++i) {
        w << F(i, "0");
        w.tab();
        // A span without a stored length keeps its numbered row, only the value is left out.
        if (in.SpanLength.inRange(i))
            w << F(in.SpanLength(i), "0.000");
        w.br();
    }
    w.br();
    // These settings are still in force on return, so whatever is written next begins underlined,
    // bold and in size 12 unless it changes them first.
    w.ul(true);
    w.bold(true);
    w.size(12);
    w.br();
}

} // namespace

void SystemChapter(ChapterOut& o)
{
    if (o.p) {
        RafterPrintout& p = *o.p;
        printHead(p);
        printPictures(p);
        printSystemValues(p);
    }
    if (o.w) {
        reportHead(o);
        reportSystemValues(o);
    }
}

} // namespace contrafter
