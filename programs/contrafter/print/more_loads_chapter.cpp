#include "programs/contrafter/print/rafter_printout.h"

#include "programs/contrafter/graphics/load_sketches.h"

#include "platform/ui/canvas.h"

#include <cmath>
#include <QImage>

namespace contrafter {

namespace {

constexpr platform::ColorValue kBlack = 0x000000;

QString pick(int code, const QStringList& texts)
{
    return code >= 1 && code <= texts.size() ? texts[code - 1] : QString();
}

QImage partialLoadSketch()
{
    PartialLoadPicture sketch;
    sketch.resize(520, 430);
    QImage image(sketch.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    sketch.render(&image);
    return image;
}

} // namespace

void PartialLoadsSection(ChapterOut& o)
{
    const Model& m = o.m;
    if (m.PartialLoadOn == 0)
        return;
    const Position& in = m.in;
    auto v = [&in](int r, int c) { return F(in.PartialLoadValues.inRange(r, c) ? in.PartialLoadValues(r, c) : 0, "0.000"); };
    auto pair = [&](const char* name, int r, const char* what) {
        return QString::fromUtf8(name) + QStringLiteral(",li = ") + v(r, 1) + QStringLiteral(" kN/m   /   ") +
               QString::fromUtf8(name) + QStringLiteral(",re = ") + v(r, 2) + QStringLiteral(" kN/m (") +
               QString::fromUtf8(what) + QStringLiteral(")");
    };
    const QString heading = QStringLiteral("Teiltrapezlasten auf Sparren:");
    const QString start = QStringLiteral("Abstand A von Traufkante = ") + F(in.PartialLoadStart, "0.000") + QStringLiteral(" m");
    const QString length = QStringLiteral("Länge L der Trapezlast = ") + F(in.PartialLoadLength, "0.000") + QStringLiteral(" m");
    const QString loads[] = {pair("g", 1, "ständig"), pair("q", 2, "Schnee"), pair("q", 3, "Wind"),
                             pair("q", 4, "Nutzlast")};
    const QString notes[] = {
        QStringLiteral("Die ständigen Lasten werden vom Programm automatisch auf die Grundlänge bezogen angenommen,"),
        QStringLiteral("d.h. der eingegebene Wert wird nicht mehr durch cos(alpha) geteilt. Schnee- und Nutzlasten werden"),
        QStringLiteral("wie angegeben angesetzt. Die Lasten aus Wind werden nur vertikal angesetzt!"),
        QStringLiteral("Die Windlasten werden zudem nur für den normalen Sparren angesetzt, nicht für den Sognachweis oder "),
        QStringLiteral("die Anströmung unter 90° bzw. 180°. Die Lasten gelten je Sparren."),
    };
    if (o.p) {
        RafterPrintout& p = *o.p;
        platform::PagedCanvas& c = p.c;
        p.StartPrintSection(225, false, 10);
        p.BlockLineY = float(p.LineY);
        step([&] {
            c.setFontBold(true);
            printAt(c, 20, p.LineY, heading);
        });
        p.BlockLineY += 4;
        c.setFontBold(false);
        step([&] { c.PaintPicture(partialLoadSketch(), 140, p.BlockLineY - 4, 52, 43); });
        auto line = [&](double before, const QString& text) {
            p.BlockLineY += float(before);
            step([&] { printAt(c, 20, p.BlockLineY, text); });
        };
        line(0, start);
        line(4, length);
        line(5, loads[0]);
        for (int i = 1; i < 4; ++i)
            line(4, loads[i]);
        c.setFontSize(7);
        line(5, notes[0]);
        for (int i = 1; i < 5; ++i)
            line(3, notes[i]);
        c.setFontSize(10);
        p.LineY += 50;
        p.PrintY = p.LineY;
    }
    if (o.w) {
        common::RichTextWriter& w = *o.w;
        w.bold(true);
        w << heading;
        w.br();
        w.bold(false);
        w.size(8);
        step([&] {
            // A pasted sketch leaves the view's box editable.
            w.box().setLocked(false);
            w.box().insertPicture(partialLoadSketch());
        });
        w.br();
        w.bold(false);
        w.ul(false);
        auto line = [&w](const QString& t) {
            w << t;
            w.br();
        };
        line(start);
        line(length);
        w.br();
        for (const QString& t : loads)
            line(t);
        w.br();
        for (const QString& t : notes)
            line(t);
        w.br();
    }
}

void ImposedAndSpecialLoadsSections(ChapterOut& o)
{
    const Position& in = o.m.in;
    const QString duration = in.ImposedLoadDuration == 1   ? QStringLiteral("lang")
                             : in.ImposedLoadDuration == 2 ? QStringLiteral("mittel")
                             : in.ImposedLoadDuration == 3 ? QStringLiteral("kurz")
                                                           : QStringLiteral("sehr kurz");
    const QString category = in.ImposedLoadCategory == 1   ? QStringLiteral("A,B - Wohn-/Büroräume")
                             : in.ImposedLoadCategory == 2 ? QStringLiteral("C,D - Versammlungs-/Verkaufsräume")
                             : in.ImposedLoadCategory == 3 ? QStringLiteral("E - Lagerräume")
                                                           : QStringLiteral("sonstige Nutzlast");
    const QString pointLoad = in.PointLoadOn.isOn()
                                  ? QStringLiteral("Einzellast Qk (Mannlast) wird in ungünstiger Stellung berücksichtigt (Kragarm / Feld)")
                                  : QStringLiteral("Einzellast Qk (Mannlast) wird nicht berücksichtigt");
    if (o.p) {
        RafterPrintout& p = *o.p;
        platform::PagedCanvas& c = p.c;
        p.StartPrintSection(250, false, 10);
        step([&] {
            c.setFontBold(true);
            printAt(c, 20, p.LineY, QStringLiteral("Nutzlasten q:"));
            c.setFontBold(false);
            printAt(c, 20, p.LineY + 4, QStringLiteral("KLED für Nutzlasten = "));
            printAt(c, 100, p.LineY + 4, duration);
            printAt(c, 20, p.LineY + 8, QStringLiteral("Kategorie für Nutzlasten = "));
            printAt(c, 100, p.LineY + 8, category);
        });
        p.LineY += 8 + 7;
        p.PrintY = p.LineY;

        p.StartPrintSection(250, false, 10);
        step([&] {
            c.setFontBold(true);
            printAt(c, 20, p.LineY, QStringLiteral("Sonderlasten:"));
            c.setFontBold(false);
            // A switch holding a text names neither case.
            if (!switchTestFails(in.PointLoadOn))
                printAt(c, 20, p.LineY + 4, pointLoad);
        });
        p.LineY += 4 + 7;
        p.PrintY = p.LineY;
    }
    if (o.w) {
        common::RichTextWriter& w = *o.w;
        // Bold is the only attribute set: the size is the one the sections
        // above left.
        w.bold(true);
        w << "Nutzlasten q:";
        w.br();
        w.bold(false);
        w << QStringLiteral("KLED für Nutzlasten = ") + duration;
        w.br();
        w << QStringLiteral("Kategorie für Nutzlasten = ") + category;
        w.br(2);
        w.bold(true);
        w << "Sonderlasten:";
        w.br();
        w.bold(false);
        if (!switchTestFails(in.PointLoadOn))
            w << QStringLiteral("--> ") + pointLoad;
        w.br(2);
    }
}

void AdditionalLoadsTable(ChapterOut& o)
{
    const Position& in = o.m.in;
    const int count = std::min<int>(in.AdditionalLoadCount, kMaxAdditionalLoads);
    if (count < 1)
        return;
    auto value = [&in](int row, int col) -> double {
        return in.AdditionalLoads.inRange(row, col) ? in.AdditionalLoads(row, col) : 0;
    };
    // A code between two entries matches none and leaves its cell empty.
    auto code = [&](int row, int col) {
        const double v = value(row, col);
        return v == std::floor(v) && std::abs(v) < 1e6 ? int(v) : 0;
    };
    const QStringList types = {QStringLiteral("Gleichlast"), QStringLiteral("Einzellast"), QStringLiteral("Trapezlast"),
                               QStringLiteral("Einzelmoment")};
    const QStringList influence = {QStringLiteral("je Balken"), QStringLiteral("je lfd. m")};
    if (o.p) {
        RafterPrintout& p = *o.p;
        platform::PagedCanvas& c = p.c;
        const QStringList directions = {QStringLiteral("vertikal"), QStringLiteral("vertikal proj."),
                                        QStringLiteral("horizontal"), QStringLiteral("horizontal proj."),
                                        QStringLiteral("rechtwinklig")};
        const QStringList groups = {QStringLiteral("Eigengewicht"), QStringLiteral("Schnee"), QStringLiteral("Wind"),
                                    QStringLiteral("Verkehrsl. q")};
        const double xs[] = {20, 30, 55, 75, 95, 115, 135, 155, 175, 195};
        p.StartPrintSection(220, false, 10);
        int k = 0;
        step([&] {
            c.setFontBold(true);
            printAt(c, 20, p.LineY, QStringLiteral("Zusatzlasten: "));
        });
        c.setFontBold(false);
        c.setFontSize(8);
        p.PrintY = p.LineY = p.LineY + 4;
        const double top = p.LineY;
        double B = top;
        double r = 0;
        step([&] {
            c.setDrawWidth(5);
            c.Line(20, top, 195, top, kBlack);
            const std::pair<double, const char*> heads[] = {
                {22, "Nr."},      {31, "Feld/Kragarm"}, {56, "Lastart"},  {76, "Q links"},    {96, "Q rechts "},
                {116, "Abstand [m]"}, {136, "Richtung"}, {156, "Einflussfläche"}, {176, "Lastgruppe"}};
            for (const auto& [x, t] : heads)
                printAt(c, x, top + 2, QString::fromUtf8(t));
            const double h = c.TextHeight(QStringLiteral("lala"));
            B = top + 2 + h + 1;
            r = h + 2;
            for (double x : xs)
                c.Line(x, top, x, B, kBlack);
            c.Line(20, B, 195, B, kBlack);
            c.setDrawWidth(1);
        });
        if (r == 0)
            r = c.TextHeight(QStringLiteral("lala")) + 2;
        for (int i = 1; i <= count; ++i) {
            const double y0 = B + k * r;
            step([&] {
                for (double x : xs)
                    c.Line(x, y0, x, y0 + r, kBlack);
                const int span = code(i, 1);
                const QString cells[] = {
                    span == 99    ? QStringLiteral("Kragarm links")
                    : span == 100 ? QStringLiteral("Kragarm rechts")
                                  : F(value(i, 1), "0"),
                    pick(code(i, 2), types),
                    F(value(i, 3), "0.000"),
                    F(value(i, 4), "0.000"),
                    F(value(i, 5), "0.000"),
                    pick(code(i, 6), directions),
                    pick(code(i, 7), influence),
                    pick(code(i, 8), groups),
                };
                printAt(c, 23, y0 + 1, F(i, "0"));
                for (int col = 0; col < 8; ++col)
                    printAt(c, xs[col + 1] + 1, y0 + 1, cells[col]);
                c.Line(20, y0 + r, 195, y0 + r, kBlack);
            });
            p.PrintY = y0 + 1;
            ++k;
            if (p.tableBreak(p.PrintY, i == count, QStringLiteral("Fortsetzung Zusatzlasten :"), 195, 12)) {
                c.setFontSize(8);
                B = 40;
                k = 0;
            }
        }
        p.PrintY += 15;
        p.LineY = p.PrintY;
    }
    if (o.w) {
        common::RichTextWriter& w = *o.w;
        const QStringList directions = {QStringLiteral("vertikal"), QStringLiteral("vert. proj."),
                                        QStringLiteral("horizontal"), QStringLiteral("horiz. proj."),
                                        QStringLiteral("rechtwinklig")};
        const QStringList groups = {QStringLiteral("Eigengewicht"), QStringLiteral("Schnee"), QStringLiteral("Wind"),
                                    QStringLiteral("Verkehrsl. p")};
        w.bold(true);
        w << "Zusatzlasten:";
        w.br();
        w.bold(false);
        w.size(8);
        w.ul(true);
        for (const char* t : {"Nr.", "Feld/Kragarm", "Lastart", "Q links", "Q rechts", "Abstand [m]", "Richtung",
                              "Einflussfläche", "Lastgruppe"}) {
            w << t;
            w.tab();
        }
        w.br();
        w.ul(false);
        auto cell = [&w](const QString& t, int tabs) {
            if (t.isEmpty())
                return;
            w << t;
            w.tab(tabs);
        };
        for (int i = 1; i <= count; ++i) {
            w << F(i, "0");
            w.tab();
            const int span = code(i, 1);
            if (span == 99)
                cell(QStringLiteral("Kragarm li."), 1);
            else if (span == 100)
                cell(QStringLiteral("Kragarm re."), 1);
            else
                cell(F(value(i, 1), "0"), 2);
            cell(pick(code(i, 2), types), 1);
            for (int col : {3, 4, 5})
                cell(F(value(i, col), "0.000"), 2);
            cell(pick(code(i, 6), directions), 1);
            cell(pick(code(i, 7), influence), 2);
            w << pick(code(i, 8), groups);
            w.br();
        }
        w.br(2);
    }
}

} // namespace contrafter
