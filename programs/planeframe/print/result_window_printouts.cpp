#include "programs/planeframe/print/result_window_printouts.h"

#include "platform/core/number_format.h"

namespace planeframe {

using platform::QBColor;

namespace {

constexpr double DeformationRuleX[] = {20, 40, 90, 140, 190};
constexpr int DeformationRowsPerPage = 36;

template <class A, class... I>
QString formatted(const A& array, const char* pattern, I... idx)
{
    return array.inRange(idx...) ? platform::formatNumber(double(array(idx...)), pattern) : QString();
}

void line(platform::Canvas& c, double x1, double y1, double x2, double y2) { c.Line(x1, y1, x2, y2, QBColor(0)); }

void blackText(platform::Canvas& c)
{
    c.setFontName(QStringLiteral("arial"));
    c.setFontBold(false);
    c.setFontUnderline(false);
    c.setForeColor(QBColor(0));
    c.setDrawWidth(1);
}

// The title of a bar's table; none in a mode other than 2 and 3.
QString barTitle(const Model& m, int bar)
{
    const QString head = QStringLiteral("Schnittgrößen max / min für Stab ") + QString::number(bar);
    if (m.CalculationMode == 2)
        return head + QStringLiteral(" aus Extremierung");
    if (m.CalculationMode == 3)
        return head + QStringLiteral(" aus Lastkollektiven");
    return QString();
}

// The table of one bar with its top rule at T; returns its last rule's y.
double barTable(platform::Canvas& c, const Model& m, int bar, double T)
{
    static constexpr double rules[] = {20, 35, 75, 95, 115, 135, 160, 190};
    struct Column {
        double headX;
        const char* head;
        double valueX;
    };
    static constexpr Column cols[] = {{21, "Stab", 23},        {36, "massg. Schnittgröße", 36}, {76, "N [kN]", 76},
                                      {96, "Q [kN]", 96},      {116, "M [kNm]", 116},           {136, "Stelle x [m]", 136},
                                      {161, "LFK Nr.", 164}};
    c.setFontName(QStringLiteral("Arial"));
    c.setFontSize(8);
    c.setFontBold(true);
    c.setFontUnderline(false);
    c.setDrawWidth(5);
    line(c, 20, T, 190, T);
    const bool combinations = m.CalculationMode == 3;
    for (int i = 0; i < 7; ++i)
        if (i < 6 || combinations)
            printAt(c, cols[i].headX, T + 2, QString::fromUtf8(cols[i].head));
    const double h = c.TextHeight(QStringLiteral("lala"));
    const double H = T + 4 + h;
    const double r = h + 2;
    for (double x : rules)
        line(c, x, T, x, H);
    line(c, 20, H, 190, H);
    c.setDrawWidth(1);
    c.setFontBold(false);
    for (int k = 1; k <= ExtremeKinds; ++k) {
        const double top = H + (k - 1) * r;
        for (double x : rules)
            line(c, x, top, x, top + r);
        const double y = top + 1;
        printAt(c, cols[0].valueX, y, platform::formatNumber(bar, "0"));
        printAt(c, cols[1].valueX, y, m.ExtremeKindNames.inRange(k) ? m.ExtremeKindNames(k) : QString());
        for (int v = 1; v <= 4; ++v)
            printAt(c, cols[v + 1].valueX, y, formatted(m.BarExtremeTable, "0.000", k, v, bar));
        if (combinations && m.BarExtremeTable.inRange(k, 5, bar)) {
            const float lfk = m.BarExtremeTable(k, 5, bar);
            printAt(c, cols[6].valueX, y, lfk != 0 ? platform::numberText(lfk) : QStringLiteral("--"));
        }
        line(c, 20, top + r, 190, top + r);
    }
    return H + ExtremeKinds * r;
}

} // namespace

void PrintNodeDeformations(Printout& p, const Model& m, int slot)
{
    platform::PagedCanvas& c = p.printer();
    p.PrintPageFrame();
    blackText(c);
    c.setFontUnderline(true);
    c.setFontSize(12);
    if (m.ResultSetNames.inRange(slot))
        printAt(c, 20, 27, QStringLiteral("Knotenverformungen aus ") + m.ResultSetNames(slot));
    c.setFontSize(10);
    c.setFontUnderline(false);
    c.setDrawWidth(5);
    line(c, 20, 48, 190, 48);
    printAt(c, 23, 50, QStringLiteral("Knoten"));
    printAt(c, 43, 50, QStringLiteral("vx in [cm]"));
    printAt(c, 93, 50, QStringLiteral("vz in [cm]"));
    printAt(c, 143, 50, QStringLiteral("Phi in [rad]"));
    const double TH = c.TextHeight(QStringLiteral("lala"));
    double firstTop = TH + 51;
    const double pitch = TH + 2;
    for (double x : DeformationRuleX)
        line(c, x, 48, x, firstTop);
    line(c, 20, firstTop, 190, firstTop);
    c.setDrawWidth(1);
    int row = 0;
    const int nodes = m.nodeCount();
    for (int n = 1; n <= nodes; ++n) {
        const double T = firstTop + row * pitch;
        for (double x : DeformationRuleX)
            line(c, x, T, x, T + pitch);
        printAt(c, 23, T + 1, platform::formatNumber(n, "##"));
        for (int comp = 1; comp <= 3; ++comp)
            printAt(c, DeformationRuleX[comp] + 3, T + 1, formatted(m.NodeDeformations, "###0.0000", slot, comp, n));
        line(c, 20, T + pitch, 190, T + pitch);
        ++row;
        if (row >= DeformationRowsPerPage && n < nodes) {
            p.pageBreak();
            c.setForeColor(QBColor(0));
            c.setFontUnderline(false);
            c.setDrawWidth(1);
            c.setFontSize(12);
            printAt(c, 25, 30, QStringLiteral("Fortsetzung Knotenverformungen:"));
            c.setFontSize(10);
            line(c, 20, 40, 190, 40);
            c.setFontSize(8);
            firstTop = 40;
            row = 0;
        }
    }
    p.Projektdaten();
}

void PrintBarExtremes(Printout& p, const Model& m, int bar)
{
    platform::PagedCanvas& c = p.printer();
    p.PrintPageFrame();
    blackText(c);
    if (const QString title = barTitle(m, bar); !title.isEmpty()) {
        c.setFontSize(12);
        c.setFontUnderline(true);
        printAt(c, 20, 27, title);
    }
    c.setFontSize(10);
    c.setFontUnderline(false);
    printAt(c, 20, 34, QStringLiteral("Numerische Werte :"));
    barTable(c, m, bar, 40);
    p.Projektdaten();
}

void PrintAllBarExtremes(Printout& p, const Model& m)
{
    platform::PagedCanvas& c = p.printer();
    const int bars = m.barCount();
    p.PrintPageFrame();
    blackText(c);
    int onPage = 0;
    double y = 27;
    for (int b = 1; b <= bars; ++b) {
        c.setFontName(QStringLiteral("arial"));
        c.setFontSize(12);
        c.setFontBold(false);
        c.setFontUnderline(false);
        if (const QString title = barTitle(m, b); !title.isEmpty())
            printAt(c, 20, y, title);
        y = barTable(c, m, b, y + 6) + 12;
        if (++onPage == 4 && b != bars) {
            p.pageBreak();
            blackText(c);
            onPage = 0;
            y = 27;
        }
    }
    p.Projektdaten();
}

} // namespace planeframe
