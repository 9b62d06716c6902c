#include "programs/planeframe/print/load_pages.h"

#include "programs/planeframe/print/chapter_support.h"
#include "programs/planeframe/print/ruled_table.h"

namespace planeframe {

namespace {

void pageBreakIf(Printout& p, double threshold)
{
    if (p.PageCursorY >= threshold) {
        p.pageBreak();
        p.PageCursorY = 30;
    }
}

QString categoryLine(const Model& m, int n)
{
    const auto cat = stored(m.LoadCaseCategory, n);
    if (!cat)
        return {};
    switch (int(*cat)) {
    case 1:
        return QStringLiteral("ständige Lasten (Eigengewichte der Stäbe s. Stabwerte bei Systemeingabe)");
    case 2:
        return QStringLiteral("Schneelasten");
    case 3:
        return QStringLiteral("Windlasten");
    case 4:
        if (!m.ImposedLoadCategoryNames.inRange(int(m.ImposedLoadCategory)))
            return {};
        return QStringLiteral("Nutzlasten (veränderliche EW), Kategorie: ") +
               m.ImposedLoadCategoryNames(int(m.ImposedLoadCategory));
    default:
        return {};
    }
}

void PrintNodeLoadTable(Printout& p, const Model& m, int n, int count)
{
    platform::Canvas& c = p.printer();
    pageBreakIf(p, 245);
    resetPrinter(c, p.startY(), 10, false);
    c.setFontBold(true);
    printAt(c, 20, p.startY(), QStringLiteral("Knotenlasten: "));
    c.setFontBold(false);
    const double top = p.startY() + 5;
    RuledTableLayout t;
    t.lines = {20, 40, 80, 115, 150, 185};
    t.heads = {{23, QStringLiteral("Nr.")},
               {43, QStringLiteral("Knoten Nr.")},
               {83, QStringLiteral("Fx  [kN]")},
               {118, QStringLiteral("Fz  [kN]")},
               {153, QStringLiteral("M  [kNm]")}};
    t.continuation = QStringLiteral("Fortsetzung Knotenlasten : Lastfall Nr. ") + QString::number(n);
    RuledTable table(p, t);
    table.head(top);
    for (int j = 1; j <= count; ++j) {
        table.row({{23, QString::number(j)},
                   {43, formatted(stored(m.NodeLoadNode, n, j), 0)},
                   {83, formatted(stored(m.NodeLoadFx, n, j), 3)},
                   {118, formatted(stored(m.NodeLoadFz, n, j), 3)},
                   {153, formatted(stored(m.NodeLoadM, n, j), 3)}},
                  j < count);
    }
}

void PrintLoadCaseGraphic(Printout& p, int n, const LoadCasePicture& picture)
{
    platform::Canvas& c = p.printer();
    pageBreakIf(p, 124);
    resetPrinter(c, p.startY(), 10, false);
    pasteAtHeight(c, picture(n), 5, p.startY(), 135);
    p.PageCursorY = float(p.startY() + 150);
}

// The load type 1 to 4, compared as stored: a type between two codes, as
// a file may hold one, is none of them (0).
int barLoadType(const Model& m, int lc, int i)
{
    const auto type = stored(m.BarLoadType, lc, i);
    for (int t = 1; t <= 4; ++t)
        if (type && *type == t)
            return t;
    return 0;
}

} // namespace

std::pair<QString, QString> barLoadValues(const Model& m, int lc, int i)
{
    const auto dir = stored(m.BarLoadDirection, lc, i);
    const int t = barLoadType(m, lc, i);
    const int d = dir ? int(*dir) : 0;
    auto with = [](std::optional<double> v, const char* unit) {
        return v ? formatNumber(*v, 3) + QString::fromUtf8(unit) : QString();
    };
    const QString none = QStringLiteral("--");
    switch (t) {
    case 1:
        if (d == 1)
            return {with(stored(m.BarLoadQxStart, lc, i), " kN/m"), with(stored(m.BarLoadQxEnd, lc, i), " kN/m")};
        if (d == 2)
            return {with(stored(m.BarLoadQzStart, lc, i), " kN/m"), with(stored(m.BarLoadQzEnd, lc, i), " kN/m")};
        if (d == 3)
            return {with(stored(m.BarLoadQnStart, lc, i), " kN/m"), with(stored(m.BarLoadQnEnd, lc, i), " kN/m")};
        return {};
    case 2:
        if (d == 1)
            return {with(stored(m.BarLoadPx, lc, i), " kN"), none};
        if (d == 2)
            return {with(stored(m.BarLoadPz, lc, i), " kN"), none};
        if (d == 3 || d == 4)
            return {with(stored(m.BarLoadPEntered, lc, i), " kN"), none};
        return {QString(), none};
    case 3:
        return {with(stored(m.BarLoadMoment, lc, i), " kNm"), none};
    case 4:
        return {with(stored(m.BarLoadPEntered, lc, i), " K"), none};
    default:
        return {};
    }
}

void PrintBarLoadTable(Printout& p, const Model& m, int lc)
{
    const auto stored_count = stored(m.BarLoadCount, lc);
    const int count = stored_count ? int(*stored_count) : 0;
    if (count < 1)
        return;
    platform::Canvas& c = p.printer();
    pageBreakIf(p, 250);
    resetPrinter(c, p.startY(), 10, false);
    c.setFontBold(true);
    printAt(c, 20, p.startY(), QStringLiteral("Stablasten: "));
    c.setFontBold(false);
    const double top = p.startY() + 5;
    RuledTableLayout t;
    t.lines = {20, 30, 50, 75, 100, 130, 160, 195};
    t.heads = {{23, QStringLiteral("Nr.")},           {33, QStringLiteral("Stab Nr.")},
               {51, QStringLiteral("Lastart")},       {76, QStringLiteral("Richtung")},
               {103, QStringLiteral("Last am Anfang")}, {133, QStringLiteral("Last am Ende")},
               {163, QStringLiteral("Abstand x [m]")}};
    t.continuation = QStringLiteral("Fortsetzung Stablasten : Lastfall Nr. ") + QString::number(lc);
    RuledTable table(p, t);
    table.head(top);
    static const char* const types[] = {"Gleich-/Trapezlast", "Einzellast", "Einzelmoment", "Delta-Temperatur"};
    static const char* const dirs[] = {"horizontal", "vertikal", "quer zum Stab", "parallel zum Stab"};
    for (int i = 1; i <= count; ++i) {
        const auto dir = stored(m.BarLoadDirection, lc, i);
        const int ti = barLoadType(m, lc, i);
        const int di = dir ? int(*dir) : 0;
        const auto [start, end] = barLoadValues(m, lc, i);
        table.row({{23, QString::number(i)},
                   {33, formatted(stored(m.BarLoadBar, lc, i), 0)},
                   {51, ti >= 1 && ti <= 4 ? QString::fromUtf8(types[ti - 1]) : QString()},
                   {76, di >= 1 && di <= 4 ? QString::fromUtf8(dirs[di - 1]) : QString()},
                   {103, start},
                   {133, end},
                   {163, formatted(stored(m.BarLoadX, lc, i), 3)}},
                  i < count);
    }
    p.PageCursorY += 8;
}

void PrintLoads(Printout& p, const Model& m, const common::Array<float, 3>* sums, const LoadCasePicture& picture)
{
    platform::Canvas& c = p.printer();
    // From 227 to below 230 the heading stays at the foot of the page alone:
    // its first load case, 6 + 2 mm lower, breaks at 235.
    pageBreakIf(p, 230);
    if (p.PageCursorY == 0)
        p.PageCursorY = 30;
    chapterHeading(c, p.PageCursorY, QStringLiteral("Belastung:"));
    p.PageCursorY += 6;
    const int cases = m.LoadCaseCount;
    for (int n = 1; n <= cases; ++n) {
        p.PageCursorY += 2;
        pageBreakIf(p, 235);
        resetPrinter(c, p.PageCursorY, 12, false);
        c.setFontBold(true);
        const QString name = m.LoadCaseName.inRange(n) ? m.LoadCaseName(n) : QString();
        printAt(c, 20, p.PageCursorY, QStringLiteral("Lastfall Nr. ") + QString::number(n) + QStringLiteral(": ") + name);
        c.setFontBold(false);
        p.PageCursorY += 6;
        c.setFontSize(10);
        const QString category = categoryLine(m, n);
        if (!category.isEmpty())
            printAt(c, 20, p.PageCursorY, category);
        p.PageCursorY += 5;
        if (const auto f = stored(m.LoadCaseFactor, n))
            printAt(c, 20, p.PageCursorY,
                    QStringLiteral("LF - Faktor = ") + formatNumber(*f, 2) +
                        QStringLiteral(" (dies ist nicht der Sicherheitsbeiwert Gamma,F!)"));
        p.PageCursorY += 5;
        if (sums) {
            const auto x = stored(*sums, 1, 1, n);
            const auto z = stored(*sums, 1, 2, n);
            if (x && z)
                printAt(c, 20, p.PageCursorY,
                        QStringLiteral("Summe Lasten: x-Richtung = ") + formatNumber(*x, 3) +
                            QStringLiteral(" kN / z-Richtung = ") + formatNumber(*z, 3) + QStringLiteral(" kN"));
        }
        p.PageCursorY += 7;
        const auto nodeLoads = stored(m.NodeLoadCount, n);
        const int nl = nodeLoads ? int(*nodeLoads) : 0;
        if (nl > 0) {
            PrintNodeLoadTable(p, m, n, nl);
            p.PageCursorY += 8;
        }
        PrintBarLoadTable(p, m, n);
        if (picture)
            PrintLoadCaseGraphic(p, n, picture);
    }
}

} // namespace planeframe
