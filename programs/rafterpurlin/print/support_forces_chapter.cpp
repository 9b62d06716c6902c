#include "programs/rafterpurlin/print/chapters.h"

#include "programs/rafterpurlin/analysis/support_forces.h"

#include "platform/ui/canvas.h"

namespace rafterpurlin {

namespace {

template <class A>
double valueAt(const A& a, int i, int j, int k)
{
    return a.inRange(i, j, k) ? double(a(i, j, k)) : 0.0;
}

double force(const Model& m, int node, int action, int dir)
{
    return valueAt(m.supports.SupportForcesByAction, node, action, dir);
}

std::vector<int> supportNodes(const Model& m)
{
    std::vector<int> nodes;
    for (int i = 1; i <= m.beam.NodeCount && m.beam.NodeX.inRange(i); ++i)
        if (isSupportNode(m, i))
            nodes.push_back(i);
    return nodes;
}

QString heading(const Position& in)
{
    return in.NorthLowlandSnow ? QStringLiteral("Auflagerkräfte (charakt. Werte, Schnee 1,00-fach!):")
                               : QStringLiteral("Auflagerkräfte (charakt. Werte):");
}

// The combination that governs Fz,d; none when all shears were 0.
QString hingeCombination(const Model& m, int hinge)
{
    const int n = int(valueAt(m.comb.HingeShearForces, 2, hinge, 1));
    const auto& names = m.comb.CombinationNames;
    return names.inRange(n) ? names(n) : QString();
}

void beginTable(PurlinPrintout& p, const QString& big, const QString& small, double topOffset)
{
    p.beginChapter(240, QString());
    platform::PagedCanvas& c = p.c;
    double y = p.BlockY;
    step([&] {
        if (!big.isEmpty()) {
            setFont(c, 12, true);
            c.setFontBold(true);
            printAt(c, 20, y, big);
        }
        if (!small.isEmpty()) {
            setFont(c, 10);
            c.setFontBold(true);
            printAt(c, 20, big.isEmpty() ? y : y + 7, small);
        }
        setFont(c, 8);
    });
    p.PrintY = y + topOffset;
    p.BlockY = p.PrintY;
}

void printSupportForces(PurlinPrintout& p)
{
    const Model& m = p.m;
    const std::vector<int> nodes = supportNodes(m);
    const int supports = int(nodes.size());
    auto walk = [&](PrintedTable& t, const QString& contTitle, double contSize, auto cells) {
        int k = 0;
        for (int i = 1; i <= m.beam.NodeCount && m.beam.NodeX.inRange(i); ++i) {
            if (isSupportNode(m, i)) {
                ++k;
                t.row(cells(i, k));
            }
            t.breakAfter(k == supports, contTitle, contSize);
        }
    };

    beginTable(p, heading(m.in),
               QStringLiteral("Auflagerkräfte [kN] für Grundlastfälle (Wind mit cpe,10; bei Flachdächern mit -cpe im "
                              "Bereich I)"),
               13);
    step([&] {
        PrintedTable t{p, {{20, 35, 55, 75, 95, 115, 135}}};
        t.header({{22, QStringLiteral("Lager")},
                  {36, QStringLiteral("Vz aus LF g")},
                  {56, QStringLiteral("Vy aus LF g")},
                  {76, QStringLiteral("Vz aus LF s")},
                  {96, QStringLiteral("Vy aus LF s")},
                  {116, QStringLiteral("Vz aus LF w")}});
        walk(t, QStringLiteral("Auflagerkräfte"), 12, [&](int i, int k) {
            return std::vector<std::pair<double, QString>>{{23, F(k, "0")},
                                                           {36, F(force(m, i, 1, 1), "0.00")},
                                                           {56, F(force(m, i, 1, 2), "0.00")},
                                                           {76, F(force(m, i, 2, 1), "0.00")},
                                                           {96, F(force(m, i, 2, 2), "0.00")},
                                                           {116, F(force(m, i, 3, 1), "0.00")}};
        });
    });
    p.PrintY += 8;
    p.BlockY = p.PrintY;

    if (p.opt.PrintWindSupportForces) {
        beginTable(p, QString(),
                   QStringLiteral("Auflagerkräfte [kN]  für Windlastfälle mit cpe-Werten (bei Flachdächern mit -cpe im "
                                  "Bereich I)"),
                   6);
        step([&] {
            PrintedTable t{p, {{20, 30, 80, 130, 195}}};
            t.header({{21, QStringLiteral("Lager")},
                      {31, QStringLiteral("Vz w(90°) von links")},
                      {81, QStringLiteral("Vz w(90°) von rechts")},
                      {131, QStringLiteral("Vz w(180°) bei Randpfetten im Pultdach")}});
            walk(t, QStringLiteral("Auflagerkräfte"), 10, [&](int i, int k) {
                return std::vector<std::pair<double, QString>>{
                    {23, F(k, "0")},
                    {31, F(force(m, i, 4, 1), "0.00")},
                    {81, F(force(m, i, 5, 1), "0.00")},
                    {131, m.in.RoofForm == 3 ? F(force(m, i, 6, 1), "0.00") : QStringLiteral("----")}};
            });
        });
        p.PrintY += 8;
        p.BlockY = p.PrintY;
    }

    if (p.opt.PrintHingeForceTable) {
        beginTable(p, QStringLiteral("Gelenkkräfte (Design-Werte):"), QString(), 6);
        step([&] {
            PrintedTable t{p, {{20, 30, 50, 70, 100}}};
            t.header({{20.5, QStringLiteral("Gelenk")},
                      {31, QStringLiteral("Fz,d [kN]")},
                      {51, QStringLiteral("Fy,d [kN]")},
                      {71, QStringLiteral("LFK")}});
            for (int n = 1; n <= m.in.HingeCount; ++n) {
                t.row({{23, F(n, "0")},
                       {32, F(valueAt(m.comb.HingeShearForces, 1, n, 1), "0.00")},
                       {52, F(valueAt(m.comb.HingeShearForces, 1, n, 2), "0.00")},
                       {72, hingeCombination(m, n)}});
                t.breakAfter(n == m.in.HingeCount, QStringLiteral("Gelenkkräfte"), 10);
            }
        });
        p.PrintY += 8;
        p.BlockY = p.PrintY;
    }
}

void reportSupportForces(ChapterOut& o)
{
    common::RichTextWriter& w = *o.w;
    const Model& m = o.m;
    const std::vector<int> nodes = supportNodes(m);
    w.size(12);
    w.bold(true);
    w.ul(true);
    w.br();
    w << heading(m.in);
    w.ul(false);
    w.br(2);
    w.bold(false);
    w.size(10);
    w << "Auflagerkräfte [kN] für Grundlastfälle (Wind unter 0° Anströmung mit cpe,10; bei Flachdächern mit -cpe im "
         "Bereich I)";
    w.br();
    w.size(8);
    w.ul(true);
    for (const char* c : {"Lager", "Vz aus LF g", "Vy aus LF g", "Vz aus LF s", "Vy aus LF s", "Vz aus LF w"}) {
        w << c;
        w.tab();
    }
    w.br();
    w.ul(false);
    int k = 0;
    for (int i : nodes) {
        w << F(++k, "0");
        w.tab();
        for (const auto& [action, dir] : {std::pair{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}}) {
            w << F(force(m, i, action, dir), "0.00");
            w.tab(2);
        }
        w.br();
    }
    w.br();
    w.size(10);
    w << "Auflagerkräfte [kN]  für Windlastfälle (bei Flachdächern mit -cpe im Bereich I)";
    w.br();
    w.size(8);
    w.ul(true);
    w << "Lager";
    w.tab();
    w << "Vz w(90°) von links mit cpe";
    w.tab(2);
    w << "Vz w(90°) von rechts mit cpe";
    w.tab();
    w << "Vz w(180°) mit cpe bei Randpfetten im Pultdach";
    w.br();
    w.ul(false);
    k = 0;
    for (int i : nodes) {
        w << F(++k, "0");
        w.tab();
        w << F(force(m, i, 4, 1), "0.00");
        w.tab(5);
        w << F(force(m, i, 5, 1), "0.00");
        w.tab(5);
        if (m.in.RoofForm == 3) {
            w << F(force(m, i, 6, 1), "0.00");
        } else {
            w << "----";
            w.tab(2);
        }
        w.br();
    }
    w.br();
    if (m.in.HingeCount < 1)
        return;
    w.size(12);
    w.bold(true);
    w.ul(true);
    w.br();
    w << "Gelenkkräfte (Design-Werte):";
    w.ul(false);
    w.br(2);
    w.size(8);
    w.ul(true);
    w.bold(false);
    w << "Gelenk";
    w.tab(2);
    w << "Fz,d [kN]";
    w.tab();
    w << "Fy,d [kN]";
    w.tab();
    w << QStringLiteral("LFK") + QString(15, QLatin1Char(' '));
    w.br();
    w.ul(false);
    for (int n = 1; n <= m.in.HingeCount; ++n) {
        w << F(n, "0");
        w.tab(2);
        w << F(valueAt(m.comb.HingeShearForces, 1, n, 1), "0.00");
        w.tab(2);
        w << F(valueAt(m.comb.HingeShearForces, 1, n, 2), "0.00");
        w.tab(2);
        w << hingeCombination(m, n);
        w.br();
    }
    w.br();
}

} // namespace

void SupportForcesChapter(ChapterOut& o)
{
    if (o.p)
        printSupportForces(*o.p);
    else if (o.w)
        reportSupportForces(o);
}

} // namespace rafterpurlin
