#include "programs/timberbeam/print/timber_printout.h"

#include "platform/ui/canvas.h"

namespace timberbeam {

using common::at;
using common::F;
using common::printAt;
using common::setFont;

namespace {

using Cells = std::vector<std::pair<double, QString>>;

struct ForceTable {
    double limit;
    bool sectionStart; // counts the block and takes the heading's size
    double sectionSize;
    const char* heading; // none: the band starts at BlockY
    const char* continuation;
    std::vector<double> edges;
    double fontSize;
    double continuationFontSize;
    double bandGap; // below the titles, over their height and the 1 mm
};

void forceTable(TimberPrintout& p, const ForceTable& f, const Cells& heads, int rows,
                const std::function<Cells(int)>& row)
{
    if (f.sectionStart) {
        p.section(f.limit, f.sectionSize, true);
    } else {
        if (p.PrintY >= f.limit) {
            p.finishPage();
            p.PrintPageFrame();
            p.PrintY = p.BlockY = common::PageFlow::BodyTop;
        }
        setFont(p.c, 10);
        p.c.setDrawWidth(1);
    }
    if (f.heading) {
        setFont(p.c, 12, true);
        printAt(p.c, 20, p.BlockY, QString::fromUtf8(f.heading));
        p.c.setFontUnderline(false);
        p.BlockY += 7;
        p.PrintY = p.BlockY;
    }
    common::TableLayout layout;
    layout.edges = f.edges;
    layout.fontSize = f.fontSize;
    layout.rowLimit = 260;
    layout.continuation = QString::fromUtf8(f.continuation);
    layout.continuationSize = 12;
    layout.continuationFontSize = f.continuationFontSize;
    common::RuledTable t(p, layout);
    t.header(p.BlockY, heads, 1, 1 + f.bandGap);
    for (int i = 1; i <= rows; ++i)
        t.row(row(i), i == rows);
    p.PrintY += 10;
    p.BlockY = p.PrintY;
}

QString pair(std::optional<double> a, std::optional<double> b, const char* between)
{
    return F(a, "0.00") + QString::fromUtf8(between) + F(b, "0.00");
}

QString axisText(const char* z, bool y)
{
    QString s = QString::fromUtf8(z);
    if (y)
        s.replace(QStringLiteral("Fz"), QStringLiteral("Fy")).replace(QStringLiteral("Vzk"), QStringLiteral("Vyk"));
    return s;
}

} // namespace

void PrintInternalForces(TimberPrintout& p)
{
    const Model& m = p.m;
    const AnalysisResults& r = m.Results;
    const int n = m.SpanCount;
    const bool yLoads = m.LoadsOnBothAxes || m.LoadsOnYOnly;
    const char* spanHeading = "Feldschnittgrößen (mit Teilsicherheitsbeiwerten) - je Träger:";
    if (!yLoads)
        forceTable(p, {240, true, 12, spanHeading, "Fortsetzung Feldschnittgrößen :", {20, 40, 80, 120, 160}, 8, 10, 1},
                   {{22, QStringLiteral("Feld")},
                    {43, QStringLiteral("max.Myd [kNm]")},
                    {83, QStringLiteral("min.Myd [kNm]")},
                    {123, QStringLiteral("abs.max.Vzd [kN]")}},
                   n, [&](int i) {
                       return Cells{{23, F(double(i), "##")},
                                    {43, F(at(r.SpanMaxMomentMy, i), "0.000")},
                                    {83, F(at(r.SpanMinMomentMy, i), "0.000")},
                                    {123, F(at(r.SpanMaxShearVz, i), "0.000")}};
                   });
    else
        forceTable(p,
                   {240, true, 12, spanHeading, "Fortsetzung Feldschnittgrößen :", {20, 35, 60, 85, 110, 135, 160, 185},
                    8, 10, 1},
                   {{22, QStringLiteral("Feld")},
                    {37, QStringLiteral("max.Myd [kNm]")},
                    {62, QStringLiteral("min.Myd [kNm]")},
                    {87, QStringLiteral("abs.max.Vzd [kN]")},
                    {112, QStringLiteral("max.Mzd [kNm]")},
                    {137, QStringLiteral("min.Mzd [kNm]")},
                    {162, QStringLiteral("abs.max.Vyd [kN]")}},
                   n, [&](int i) {
                       return Cells{{23, F(double(i), "##")},
                                    {37, F(at(r.SpanMaxMomentMy, i), "0.000")},
                                    {62, F(at(r.SpanMinMomentMy, i), "0.000")},
                                    {87, F(at(r.SpanMaxShearVz, i), "0.000")},
                                    {112, F(at(r.SpanMaxMomentMz, i), "0.000")},
                                    {137, F(at(r.SpanMinMomentMz, i), "0.000")},
                                    {162, F(at(r.SpanMaxShearVy, i), "0.000")}};
                   });

    const std::vector<double> supportEdges = {20, 30, 55, 80, 105, 130, 155, 180};
    for (int axis : {1, 2}) {
        if (axis == 2 && !yLoads)
            break;
        const bool y = axis == 2;
        const auto& moments = y ? r.SupportMomentExtremesMz : r.SupportMomentExtremesMy;
        const auto& shears = y ? r.SupportShearExtremesVy : r.SupportShearExtremesVz;
        const QString M = y ? QStringLiteral("Mzd") : QStringLiteral("Myd");
        const QString V = y ? QStringLiteral("Vyd") : QStringLiteral("Vzd");
        forceTable(p,
                   {y ? 250.0 : 240.0, true, y ? 10.0 : 12.0,
                    y ? nullptr : "Lagerschnittgrößen (mit Teilsicherheitsbeiwerten) - je Träger:",
                    "Fortsetzung Lagerschnittgrößen:", supportEdges, 8, 8, 0},
                   {{21, QStringLiteral("Lager")},
                    {32, QStringLiteral("min.") + M + QStringLiteral(" [kNm]")},
                    {57, QStringLiteral("max.") + M + QStringLiteral(" [kNm]")},
                    {81, QStringLiteral("min.") + V + QStringLiteral("-li. [kN]")},
                    {106, QStringLiteral("max.") + V + QStringLiteral("-li. [kN]")},
                    {131, QStringLiteral("min.") + V + QStringLiteral("-re. [kN]")},
                    {156, QStringLiteral("max.") + V + QStringLiteral("-re. [kN]")}},
                   n + 1, [&](int i) {
                       return Cells{{23, F(double(i), "0")},
                                    {33, F(at(moments, i, 1), "0.000")},
                                    {58, F(at(moments, i, 2), "0.000")},
                                    {83, F(at(shears, i, 1, 1), "0.000")},
                                    {108, F(at(shears, i, 1, 2), "0.000")},
                                    {133, F(at(shears, i, 2, 1), "0.000")},
                                    {158, F(at(shears, i, 2, 2), "0.000")}};
                   });
    }

    for (int a : {1, 2}) {
        if (a == 2 && !yLoads)
            break;
        const bool y = a == 2;
        forceTable(p,
                   {y ? 250.0 : 240.0, false, 0,
                    y ? nullptr : "Auflagerkräfte (ohne Teilsicherheitsbeiwerte) - gesamt für alle Träger:",
                    "Fortsetzung Auflagerkräfte :", {20, 30, 55, 80, 105, 130, 155}, 8, 8, 0},
                   {{21, QStringLiteral("Lager")},
                    {33, y ? QStringLiteral("max.Fy [kN]") : QStringLiteral("max.Fz [kN]")},
                    {58, y ? QStringLiteral("min.Fy [kN]") : QStringLiteral("min.Fz [kN]")},
                    {83, y ? QStringLiteral("Fy aus g [kN]") : QStringLiteral("Fz aus g [kN]")},
                    {108, y ? QStringLiteral("Fy aus q* [kN]") : QStringLiteral("Fz aus q [kN]")},
                    {133, y ? QStringLiteral("Fy Vollast [kN]") : QStringLiteral("Fz Vollast [kN]")}},
                   n + 1, [&](int i) {
                       return Cells{{23, F(double(i), "0")},
                                    {33, F(at(r.SupportForceTotals, i, y ? 4 : 2), "0.00")},
                                    {58, F(at(r.SupportForceTotals, i, y ? 3 : 1), "0.00")},
                                    {83, F(at(r.SupportForceShares, i, 1, a), "0.00")},
                                    {108, pair(at(r.SupportForceShares, i, 2, a), at(r.SupportForceVariableMin, i, a), "/")},
                                    {133, F(at(r.SupportForcesFullLoad, i, a), "0.00")}};
                   });
    }

    if (p.opt.OptSupportForcesPerCase)
        for (int a : {1, 2}) {
            if (a == 2 && !yLoads)
                break;
            const bool y = a == 2;
            forceTable(p,
                       {y ? 250.0 : 240.0, false, 0,
                        "Auflagerkräfte für Einzellastfälle (charakt.) - gesamt für alle Träger, jeweils max/min:",
                        "Fortsetzung Auflagerkräfte aus Einzellastfällen:", {20, 40, 70, 100, 130, 155, 190}, 8, 8, 0},
                       {{21, QStringLiteral("Lager")},
                        {41, axisText("Fz aus LF g [kN]", y)},
                        {71, axisText("Fz aus q [kN]", y)},
                        {101, axisText("Fz aus s [kN]", y)},
                        {131, axisText("Fz aus w [kN]", y)},
                        {156, axisText("Fz aus sonst.q [kN]", y)}},
                       n + 1, [&](int i) {
                           Cells cells{{23, F(double(i), "0")}, {41, F(at(r.SupportForceShares, i, 1, a), "0.00")}};
                           const double xs[] = {71, 101, 131, 156};
                           for (int g = 1; g <= 4; ++g)
                               cells.push_back({xs[g - 1], pair(at(r.SupportForcesMax, i, g, a),
                                                                at(r.SupportForcesMin, i, g, a), " / ")});
                           return cells;
                       });
        }

    if (p.opt.OptShearPerCase == -1)
        for (int a : {1, 2}) {
            if (a == 2 && !yLoads)
                break;
            const bool y = a == 2;
            const char* kinds[] = {"g", "q", "s", "w", "qs"};
            const double titleX[] = {41, 71, 101, 131, 160.5};
            const double cellX[] = {41, 71, 101, 131, 161};
            Cells heads{{21, QStringLiteral("Lager")}};
            for (int k = 0; k < 5; ++k)
                heads.push_back({titleX[k], axisText("|Vzk,li| / |Vzk,re| aus LF ", y) + QString::fromUtf8(kinds[k]) +
                                                QStringLiteral(" [kN]")});
            forceTable(p,
                       {y ? 260.0 : 250.0, false, 0,
                        y ? nullptr
                          : "Querkräfte an den Lagern für Einzellastfälle je Träger (charakt. als absolute Maximalwerte):",
                        "Fortsetzung Querkräfte aus Einzellastfällen:", {20, 40, 70, 100, 130, 160, 190}, 6, 8, 0},
                       heads, n + 1, [&](int i) {
                           Cells cells{{23, F(double(i), "0")}};
                           for (int k = 1; k <= 5; ++k)
                               cells.push_back({cellX[k - 1], pair(at(r.SpanExtremesTable, i, k, a, 1),
                                                                   at(r.SpanExtremesTable, i, k, a, 2), " / ")});
                           return cells;
                       });
        }

    if (p.opt.OptZeroPoints == -1)
        forceTable(p,
                   {240, false, 0, "Momentennullpunkte + Gelenkkräfte (gamma-fach) für Volllast (g+s+w):",
                    "Fortsetzung Nullpunkte :", {20, 30, 55, 80, 105, 130}, 8, 8, 0},
                   {{21, QStringLiteral("Feld")},
                    {33, QStringLiteral("x1,0 [m]")},
                    {58, QStringLiteral("Fz1,d [kN]")},
                    {83, QStringLiteral("x2,0 [m]")},
                    {108, QStringLiteral("Fz2,d [kN]")}},
                   n, [&](int i) {
                       return Cells{{23, F(double(i), "0")},
                                    {33, F(at(r.ZeroPointX1, i), "0.000")},
                                    {58, F(at(r.ZeroPointHingeForces, i, 1), "0.00")},
                                    {83, F(at(r.ZeroPointX2, i), "0.000")},
                                    {108, F(at(r.ZeroPointHingeForces, i, 2), "0.00")}};
                   });

    if (p.PrintY >= 240)
        p.finishPage();
}

} // namespace timberbeam
