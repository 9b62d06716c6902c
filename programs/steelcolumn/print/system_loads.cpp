#include "programs/steelcolumn/print/column_printout.h"

#include "common/core/settings_files.h"
#include "platform/ui/canvas.h"

namespace steelcolumn {

using common::F;
using common::printAt;
using common::setFont;
using common::step;

namespace {

using Cells = std::vector<std::pair<double, QString>>;

QString remark(const Model& m, int column, int row)
{
    return m.LoadRowRemarks.inRange(column, row) ? m.LoadRowRemarks(column, row) : QString();
}

int code(const common::Array<float, 2>& a, int r, int c) { return a.inRange(r, c) ? int(a(r, c)) : 0; }

void printDrawings(ColumnPrintout& p)
{
    const Model& m = p.m;
    struct Place {
        ColumnView view;
        double x;
    };
    std::vector<Place> places;
    if (m.HeadRestraint == 1 || m.HeldAtHeadOnly)
        places = {{ColumnView::Y, 20}, {ColumnView::Z, 105}};
    else if (m.HeadRestraint == 2)
        places = {{ColumnView::Z, 20}};
    else
        places = {{ColumnView::Y, 20}};
    for (const Place& pl : places)
        step([&] {
            const QImage picture = p.drawView ? p.drawView(pl.view) : QImage();
            if (!picture.isNull())
                p.c.PaintPicture(picture, pl.x, p.LineY, 85, 80);
        });
    p.LineY += 82;
}

void printSystemValues(ColumnPrintout& p)
{
    platform::PagedCanvas& c = p.c;
    const Model& m = p.m;
    auto line = [&](const QString& text, double step) {
        printAt(c, 20, p.LineY, text);
        p.LineY += step;
    };
    c.setFontBold(true);
    line(QStringLiteral("Systemwerte:"), 5);
    c.setFontBold(false);
    line(QStringLiteral("--> Stützenhöhe H = ") + F(m.ColumnHeight, "0.000") + QStringLiteral(" m"), 5);
    const char* system = m.SystemKind == 1   ? "--> Pendelstütze mit beta,y = "
                         : m.SystemKind == 2 ? "--> Kragstütze mit beta,y = "
                         : m.SystemKind == 3 ? "--> Rahmenstütze mit beta,y = "
                                             : "--> Stütze, Eulerfall 3 mit beta,y = ";
    line(QString::fromUtf8(system) + F(m.BucklingFactorY, "0.00") + QStringLiteral("  /  beta,z = ") +
             F(m.BucklingFactorZ, "0.00"),
         5);
    const char* restraint = m.HeadRestraint == 1 ? "Stütze in y - und z - Richtung frei"
                            : m.HeadRestraint == 2
                                ? (m.HeldAtHeadOnly ? "Stütze in y - Richtung am Kopf gelenkig gehalten"
                                                    : "Stütze in y - Richtung gegen Ausknicken gehalten")
                                : (m.HeldAtHeadOnly ? "Stütze in z - Richtung am Kopf gelenkig gehalten"
                                                    : "Stütze in z - Richtung gegen Ausknicken gehalten");
    line(QString::fromUtf8(restraint), 7);
    c.setFontBold(true);
    line(QStringLiteral("Belastungen:"), 5);
    c.setFontBold(false);
    line(m.IncludeSelfWeight ? QStringLiteral("Eigengewicht der Stütze wird mit 78,5 kN/m³ berücksichtigt")
                             : QStringLiteral("Eigengewicht der Stütze wird nicht automatisch berücksichtigt"),
         6);
    if (m.AccidentalSnow)
        line(QStringLiteral("Schneelasten werden zusätzlich 2,3-fach in außergewöhnlicher LFK angesetzt!"), 6);
}

void printFrameColumnLoads(ColumnPrintout& p)
{
    const Model& m = p.m;
    const struct {
        const char* text;
        double value;
        const char* unit;
        double step;
    } lines[] = {{"Nd = ", m.FrameDesignNd, " kN", 5},           {"Myd,Kopf = ", m.FrameDesignMydHead, " kNm", 5},
                 {"Myd,Fuss = ", m.FrameDesignMydFoot, " kNm", 5}, {"Vzd,max = ", m.FrameDesignVzdMax, " kN", 6},
                 {"Mzd,Kopf = ", m.FrameDesignMzdHead, " kNm", 5}, {"Mzd,Fuss = ", m.FrameDesignMzdFoot, " kNm", 5},
                 {"Vyd,max = ", m.FrameDesignVydMax, " kN", 6}};
    for (const auto& l : lines) {
        printAt(p.c, 20, p.LineY, QString::fromUtf8(l.text) + F(l.value, "0.00") + QString::fromUtf8(l.unit));
        p.LineY += l.step;
    }
    p.PagePosition = p.LineY;
}

void printImpactLoads(ColumnPrintout& p)
{
    const Model& m = p.m;
    p.blockStart(250);
    printAt(p.c, 20, p.LineY, QStringLiteral("Anpralllasten:"));
    const struct {
        const char* name;
        double load, height;
    } impacts[] = {{"Fy,Anprall = ", m.ImpactLoadY, m.ImpactHeightY}, {"Fz,Anprall = ", m.ImpactLoadZ, m.ImpactHeightZ}};
    for (const auto& i : impacts) {
        if (i.load == 0)
            continue;
        p.LineY += 4;
        printAt(p.c, 20, p.LineY,
                QString::fromUtf8(i.name) + F(i.load, "0.000") + QStringLiteral(" kN in einer Höhe von = ") +
                    F(i.height, "0.000") + QStringLiteral(" m"));
    }
    p.LineY += 7;
    p.PagePosition = p.LineY;
}

// Every load table of the printout: 8 pt, bold header texts at t + 1, a row
// h("lala") + 2 high, continuation title at (20, 35) in 10 pt.
common::TableLayout loadTableLayout(std::vector<double> edges, const QString& continuation)
{
    common::TableLayout t;
    t.edges = std::move(edges);
    t.fontSize = 8;
    t.rowLimit = 260;
    t.headerBold = true;
    t.continuation = continuation;
    t.continuationSize = 10;
    t.continuationY = 35;
    t.continuationFontSize = 8;
    return t;
}

} // namespace

void PrintSystemAndLoads(ColumnPrintout& p)
{
    platform::PagedCanvas& c = p.c;
    const Model& m = p.m;
    ++p.PrintStepCount;
    p.PrintPageFrame();
    p.PrintStepCount += 12;
    c.setDrawWidth(1);
    setFont(c, 12);
    printAt(c, 20, 28,
            QStringLiteral("Position: ") + p.s.project.PositionNumber.str() + QStringLiteral("  ") +
                p.s.project.PositionText);
    c.setFontUnderline(true);
    printAt(c, 20, 34, QStringLiteral("Colsteva nach DIN 18800"));
    c.setFontUnderline(false);
    p.LineY = p.PagePosition = 43;

    c.setFontSize(10);
    const auto& pre = m.remarks.PreliminaryRemarkLines;
    bool anyRemark = false;
    for (int i = 1; i <= 3; ++i)
        anyRemark = anyRemark || (pre.inRange(i) && !pre(i).isEmpty());
    if (anyRemark) {
        c.setFontName(QStringLiteral("Courier New"));
        for (int i = 1; i <= 3; ++i)
            if (pre.inRange(i) && !pre(i).isEmpty())
                printAt(c, 20, p.LineY + 4 * (i - 1), pre(i));
        p.LineY += 15;
        p.PagePosition = p.LineY;
        c.setFontName(QStringLiteral("Arial"));
    }

    if (p.opt.PrintSystemPicture)
        printDrawings(p);
    setFont(c, 10);
    c.setDrawWidth(1);
    printSystemValues(p);

    if (m.SystemKind == 3) {
        printFrameColumnLoads(p);
        return;
    }
    PrintNodeLoads(p);
    PrintBarLoads(p);
    if (m.ImpactPresent)
        printImpactLoads(p);
}

void PrintNodeLoads(ColumnPrintout& p)
{
    platform::PagedCanvas& c = p.c;
    const Model& m = p.m;
    setFont(c, 10);
    if (m.NodeLoadCount == 0) {
        printAt(c, 20, p.LineY, QStringLiteral("Keine Knotenlasten vorhanden!"));
        p.LineY += 6;
        p.PagePosition = p.LineY;
        return;
    }
    printAt(c, 20, p.LineY,
            QStringLiteral("Knotenlasten: Einwirkungsarten (EW) -->  1 = ständig g    2 = Wind w    3 = Schnee s    "
                           "4 = Nutzlast q"));
    p.LineY += 5;
    p.PagePosition = p.LineY;
    // Many node loads below the drawings go on on a new page.
    common::RuledTable t(p, loadTableLayout({20, 40, 90, 100, 125, 145, 165, 195},
                                            QStringLiteral("Fortsetzung Knotenlasten :")));
    t.header(p.LineY,
             {{21, QStringLiteral("Lastart")},
              {41, QStringLiteral("Richtung")},
              {91, QStringLiteral("EW")},
              {101, QStringLiteral("F / M [kN / kNm]")},
              {126, QStringLiteral("ey [cm]")},
              {146, QStringLiteral("ez [cm]")},
              {166, QStringLiteral("Bemerkung")}},
             1, 1);
    const auto& L = m.NodeLoads;
    for (int i = 1; i <= m.NodeLoadCount; ++i) {
        const int kind = code(L, i, 1), dir = code(L, i, 2);
        const QString kindText = kind == 1 ? QStringLiteral("Einzellast") : kind == 2 ? QStringLiteral("Moment") : QString();
        const QString dirText = dir == 1   ? QStringLiteral("vertikal")
                                : dir == 2 ? QStringLiteral("in y-Richtung bzw. um z-Achse")
                                : dir == 3 ? QStringLiteral("in z-Richtung bzw. um y-Achse")
                                           : QString();
        t.row({{21, kindText},
               {41, dirText},
               {93, F(common::at(L, i, 3), "0")},
               {102, F(common::at(L, i, 4), "0.000")},
               {127, F(common::at(L, i, 5), "0.0")},
               {147, F(common::at(L, i, 6), "0.0")},
               {166, remark(m, 2, i)}},
              i == m.NodeLoadCount);
    }
    p.PagePosition += 8;
    p.LineY = p.PagePosition;
}

void PrintBarLoads(ColumnPrintout& p)
{
    platform::PagedCanvas& c = p.c;
    const Model& m = p.m;
    if (m.BarLoadCount == 0) {
        if (m.ImpactPresent)
            return;
        p.blockStart(260);
        printAt(c, 20, p.LineY, QStringLiteral("Keine Stablasten vorhanden!"));
        p.LineY += 7;
        p.PagePosition = p.LineY;
        return;
    }
    p.blockStart(254);
    printAt(c, 20, p.LineY,
            QStringLiteral("Stablasten: Einwirkungsarten (EW) -->  1 = ständig g    2 = Wind w    3 = Schnee s    "
                           "4 = Nutzlast q"));
    p.LineY += 5;
    p.PagePosition = p.LineY;
    common::RuledTable t(p, loadTableLayout({20, 35, 55, 65, 90, 115, 140, 165, 195},
                                            QStringLiteral("Fortsetzung Stablasten :")));
    const double top = p.LineY;
    t.header(top,
             {{21, QStringLiteral("Lastart")},
              {36, QStringLiteral("Richtung")},
              {56, QStringLiteral("EW")},
              {116, QStringLiteral("x von unten [m]")},
              {141, QStringLiteral("Länge [m]")},
              {166, QStringLiteral("Bemerkung")}},
             1, 1);
    // The two value headers in 6 pt, a little lower.
    setFont(c, 6);
    c.setFontBold(true);
    printAt(c, 66, top + 1.5, QStringLiteral("F,unten [kN,kNm,kN/m]"));
    printAt(c, 91, top + 1.5, QStringLiteral("F,oben [kN,kNm,kN/m]"));
    setFont(c, 8);
    const auto& L = m.BarLoads;
    static const char* kinds[] = {"", "Einzel-F.", "Gleichl.", "Trapezl.", "Teiltrapl.", "Einzel-M"};
    for (int i = 1; i <= m.BarLoadCount; ++i) {
        const int kind = code(L, i, 1), dir = code(L, i, 2);
        const QString kindText = kind >= 1 && kind <= 5 ? QString::fromUtf8(kinds[kind]) : QString();
        QString dirText;
        if (dir == 1)
            dirText = kind == 5 ? QStringLiteral("um z-Achse") : QStringLiteral("in y-Richtung");
        else if (dir == 2)
            dirText = kind == 5 ? QStringLiteral("um y-Achse") : QStringLiteral("in z-Richtung");
        t.row({{21, kindText},
               {36, dirText},
               {58, F(common::at(L, i, 3), "0")},
               {66, F(common::at(L, i, 4), "0.000")},
               {91, F(common::at(L, i, 5), "0.000")},
               {116, F(common::at(L, i, 6), "0.000")},
               {141, F(common::at(L, i, 7), "0.000")},
               {166, remark(m, 3, i)}},
              i == m.BarLoadCount);
    }
    p.PagePosition += 8;
    p.LineY = p.PagePosition;
}

} // namespace steelcolumn
