#include "programs/timbercolumn/print/column_printout.h"

#include "common/core/settings_files.h"
#include "platform/ui/canvas.h"

namespace timbercolumn {

using common::F;
using common::printAt;
using common::setFont;
using common::step;

namespace {

QString remark(const Model& m, int column, int row)
{
    return m.LoadRowRemarks.inRange(column, row) ? m.LoadRowRemarks(column, row) : QString();
}

int code(const common::Array<float, 2>& a, int r, int c) { return a.inRange(r, c) ? int(a(r, c)) : 0; }

void printPictures(ColumnPrintout& p)
{
    const Model& m = p.m;
    struct Place {
        int view;
        double x;
    };
    std::vector<Place> places;
    if (m.HeadRestraint == 1 || m.HeldAtHeadOnly)
        places = {{1, 20}, {2, 105}};
    else if (m.HeadRestraint == 2)
        places = {{2, 20}};
    else
        places = {{1, 20}};
    for (const Place& pl : places)
        step([&] {
            p.c.setFontUnderline(false);
            const QImage picture = p.drawView ? p.drawView(pl.view) : QImage();
            if (!picture.isNull())
                p.c.PaintPicture(picture, pl.x, p.CurrentLineY, 85, 80);
        });
    p.CurrentLineY += 82;
}

QString categoryText(int category)
{
    switch (category) {
    case 1: return QStringLiteral("A,B - Wohn-/Büroräume");
    case 2: return QStringLiteral("C,D - Versammlungsräume / Verkaufsräume");
    case 3: return QStringLiteral("E - Lagerräume");
    case 4: return QStringLiteral("sonstige Nutzlast");
    default: return {};
    }
}

void printSystemValues(ColumnPrintout& p)
{
    platform::PagedCanvas& c = p.c;
    const Model& m = p.m;
    auto line = [&](const QString& text, double advance, bool bold = false) {
        c.setFontBold(bold);
        printAt(c, 20, p.CurrentLineY, text);
        c.setFontBold(false);
        p.CurrentLineY += advance;
    };
    line(QStringLiteral("Systemwerte:"), 5, true);
    line(QStringLiteral("Stützenhöhe H = ") + F(m.ColumnHeight, "0.000") + QStringLiteral(" m"), 5);
    const QString system = m.SystemKind == 1   ? QStringLiteral("Pendelstütze mit beta,y = ")
                           : m.SystemKind == 2 ? QStringLiteral("Kragstütze mit beta,y = ")
                                               : QStringLiteral("Stütze, Eulerfall 3 mit beta,y = ");
    line(system + F(m.BucklingFactorY, "0.00") + QStringLiteral("  /  beta,z = ") + F(m.BucklingFactorZ, "0.00"), 5);
    const char* restraint = m.HeadRestraint == 1 ? "Stütze in y - und z - Richtung frei"
                            : m.HeadRestraint == 2
                                ? (m.HeldAtHeadOnly ? "Stütze in y - Richtung am Kopf gelenkig gehalten"
                                                    : "Stütze in y - Richtung gegen Ausknicken gehalten")
                                : (m.HeldAtHeadOnly ? "Stütze in z - Richtung am Kopf gelenkig gehalten"
                                                    : "Stütze in z - Richtung gegen Ausknicken gehalten");
    line(QString::fromUtf8(restraint), 7);
    line(QStringLiteral("Belastungen:"), 5, true);
    line(m.IncludeSelfWeight ? QStringLiteral("Eigengewicht Stütze wird mit ") + F(m.SelfWeightDensity, "0.00") +
                                   QStringLiteral(" kN/m³ berücksichtigt")
                             : QStringLiteral("Eigengewicht der Stütze wird nicht automatisch berücksichtigt"),
         6);
    if (m.AccidentalSnow)
        line(QStringLiteral("Schneelasten werden zusätzlich 2,3-fach in außergew. LFK angesetzt (nach DIN 1055-100)!"),
             6);
    line(m.SiteAltitude > 1000 ? QStringLiteral("Schneelasten für Höhe über NN > 1000m")
                               : QStringLiteral("Schneelasten für Höhe über NN <= 1000m"),
         6);
    const char* duration = m.LoadDurationClass == 1   ? "KLED für Nutzlasten = lang, aus Kategorie: "
                           : m.LoadDurationClass == 2 ? "KLED für Nutzlasten = mittel, aus Kategorie: "
                           : m.LoadDurationClass == 3 ? "KLED für Nutzlasten = kurz, aus Kategorie: "
                                                      : "KLED für Nutzlasten = sehr kurz, aus Kategorie: ";
    line(QString::fromUtf8(duration) + categoryText(m.ImposedLoadCategory), 7);
    p.PagePosition = p.CurrentLineY;
}

// The load tables: 8 pt, bold header texts at y0 + 1, a row h("lala") + 2
// high, the continuation title at (20, 35) in 10 pt.
common::TableLayout loadTableLayout(std::vector<double> edges, const QString& continuation, double ruleRight = 0)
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
    t.continuationRuleRight = ruleRight;
    return t;
}

const QString kActions = QStringLiteral(
    "Einwirkungsarten (EW) -->  1 = ständig g    2 = Wind w    3 = Schnee s    4 = Nutzlast q");

} // namespace

void PrintColumnInput(ColumnPrintout& p)
{
    platform::PagedCanvas& c = p.c;
    const Model& m = p.m;
    ++p.SectionCounter;
    p.PrintPageFrame();
    p.SectionCounter += 12;
    setFont(c, 12);
    c.setDrawWidth(1);
    printAt(c, 20, 28,
            QStringLiteral("Position: ") + p.s.project.PositionNumber.str() + QStringLiteral("  ") +
                p.s.project.PositionText);
    c.setFontUnderline(true);
    printAt(c, 20, 34, QStringLiteral("Postura nach DIN 1052 (2004)"));
    c.setFontUnderline(false);
    p.CurrentLineY = p.PagePosition = 43;

    c.setFontSize(10);
    const auto& pre = m.remarks.PreliminaryRemarkLines;
    bool anyRemark = false;
    for (int i = 1; i <= 3; ++i)
        anyRemark = anyRemark || (pre.inRange(i) && !pre(i).isEmpty());
    if (anyRemark) {
        for (int i = 1; i <= 3; ++i)
            if (pre.inRange(i) && !pre(i).isEmpty())
                printAt(c, 20, p.CurrentLineY + 4 * (i - 1), pre(i));
        p.CurrentLineY += 15;
        p.PagePosition = p.CurrentLineY;
    }

    if (p.opt.WithSystemPicture)
        printPictures(p);
    setFont(c, 10);
    c.setDrawWidth(1);
    printSystemValues(p);
    PrintNodeLoads(p);
    PrintBarLoads(p);
}

void PrintNodeLoads(ColumnPrintout& p)
{
    platform::PagedCanvas& c = p.c;
    const Model& m = p.m;
    setFont(c, 10);
    if (m.NodeLoadCount == 0) {
        printAt(c, 20, p.CurrentLineY, QStringLiteral("Keine Knotenlasten vorhanden!"));
        p.CurrentLineY += 6;
        p.PagePosition = p.CurrentLineY;
        return;
    }
    printAt(c, 20, p.CurrentLineY, QStringLiteral("Knotenlasten: ") + kActions);
    p.CurrentLineY += 5;
    p.PagePosition = p.CurrentLineY;
    // Many node loads below the drawings go on on a new page.
    common::RuledTable t(p, loadTableLayout({20, 40, 90, 100, 125, 145, 165, 195},
                                            QStringLiteral("Fortsetzung Knotenlasten :")));
    t.header(p.CurrentLineY,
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
    p.CurrentLineY = p.PagePosition;
}

void PrintBarLoads(ColumnPrintout& p)
{
    platform::PagedCanvas& c = p.c;
    const Model& m = p.m;
    if (m.BarLoadCount == 0) {
        // A node-load table that ends low leaves no room above the footer.
        p.sectionStart(264);
        printAt(c, 20, p.CurrentLineY, QStringLiteral("Keine Stablasten vorhanden!"));
        p.CurrentLineY += 7;
        p.PagePosition = p.CurrentLineY;
        return;
    }
    // The heading, the table header and one row above the footer.
    p.sectionStart(254);
    printAt(c, 20, p.CurrentLineY, QStringLiteral("Stablasten: ") + kActions);
    p.CurrentLineY += 5;
    p.PagePosition = p.CurrentLineY;
    common::RuledTable t(p, loadTableLayout({20, 35, 55, 65, 90, 115, 140, 165, 195},
                                            QStringLiteral("Fortsetzung Stablasten :"), 200));
    const double top = p.CurrentLineY;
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
    p.CurrentLineY = p.PagePosition;
}

} // namespace timbercolumn
