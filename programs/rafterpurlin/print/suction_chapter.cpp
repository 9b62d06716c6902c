#include "programs/rafterpurlin/print/chapters.h"

#include "programs/rafterpurlin/analysis/support_forces.h"

#include "platform/ui/canvas.h"

namespace rafterpurlin {

namespace {

const QString kReduction = QStringLiteral("Abminderungsfaktor für LF g = ");
const QString kReductionTail = QStringLiteral(" [-] (für trockene Konstruktion, fehlenden Ausbau usw.)");
const QString kMaximum = QStringLiteral("maximal erforderliche Kraft F-Trag = ");
const QString kPerpendicular = QStringLiteral("Die angegebenen Lasten wirken rechtwinklig zur Dachebene!");
const QString kFormula = QStringLiteral("F-Trag = 1,50 x F(LF w) - 0.90 x F(LF g) x Abminderungsfaktor");

// Forces that could not be formed show no figure; the dead-load share
// always is.
QString uplift(const Model& m, int node, int j)
{
    if (j != 1 && !m.supports.UpliftPossible)
        return QStringLiteral("---");
    const auto& f = m.supports.UpliftForces;
    return F(f.inRange(node, j) ? double(f(node, j)) : 0.0, "0.00");
}

QString maximumLine(const Model& m)
{
    if (!m.supports.UpliftPossible)
        return QStringLiteral("maximal erforderliche Kraft F-Trag:  Nachweis nicht möglich");
    return kMaximum + F(m.supports.UpliftForceMax, "0.00") + QStringLiteral(" kN");
}

void printSuction(PurlinPrintout& p)
{
    platform::PagedCanvas& c = p.c;
    const Model& m = p.m;
    p.beginChapter(182, QStringLiteral("Sognachweis für Sogspitzen (Rand- / Eckbereich unter 90° / 180° Anströmung)"));
    setFont(c, 10);
    p.BlockY += 6;
    p.PrintY = p.BlockY;
    step([&] { printAt(c, 20, p.BlockY, kReduction + F(m.in.DeadLoadReduction, "0.00") + kReductionTail); });
    p.BlockY += 5;
    p.PrintY = p.BlockY;
    PrintedTable t{p, {{20, 50, 90, 130, 170}}};
    t.fontSize = 10;
    step([&] {
        t.header({{22, QStringLiteral("Lager")},
                  {52, QStringLiteral("S aus g-Dach [kN]")},
                  {92, QStringLiteral("S aus Sog [kN]")},
                  {132, QStringLiteral("erf. F-Trag [kN]")}});
    });
    const int nodes = m.beam.NodeCount;
    int k = 0;
    for (int i = 1; i <= nodes && m.beam.NodeX.inRange(i); ++i) {
        if (isSupportNode(m, i)) {
            ++k;
            step([&] {
                t.row({{23, F(k, "0")}, {55, uplift(m, i, 1)}, {95, uplift(m, i, 2)}, {135, uplift(m, i, 3)}});
            });
        }
        t.breakAfter(i == nodes, QStringLiteral("Sognachweis"), 10);
    }
    p.PrintY += 7;
    p.BlockY = p.PrintY;
    if (p.PrintY >= 243) {
        p.finishPage();
        p.PrintPageFrame();
        setFont(c, 10);
        c.setDrawWidth(1);
        p.BlockY = p.PrintY = PurlinPrintout::BodyTop;
    }
    step([&] {
        setFont(c, 10);
        printAt(c, 20, p.BlockY, maximumLine(m));
    });
    p.BlockY += 7;
    step([&] {
        setFont(c, 8);
        printAt(c, 20, p.BlockY, kPerpendicular);
    });
    p.BlockY += 5;
    step([&] { printAt(c, 20, p.BlockY, kFormula); });
    p.BlockY += 8;
    p.PrintY = p.BlockY;
    setFont(c, 10);
}

void reportSuction(ChapterOut& o)
{
    common::RichTextWriter& w = *o.w;
    const Model& m = o.m;
    w.br(2);
    w.ul(true);
    w.size(12);
    w.bold(true);
    w.br();
    w << "Sognachweis (Wind unter 90° bzw. 180°):";
    w.ul(false);
    w.br(2);
    w.bold(false);
    w.size(10);
    w << kReduction + F(m.in.DeadLoadReduction, "0.00") + kReductionTail;
    w.br(2);
    w.ul(true);
    w << "Lager\tS aus g-Dach [kN]\tS aus Sog [kN]\terf. F-Trag [kN]";
    w.ul(false);
    w.br();
    int k = 0;
    for (int i = 1; i <= m.beam.NodeCount && m.beam.NodeX.inRange(i); ++i) {
        if (!isSupportNode(m, i))
            continue;
        w << F(++k, "0") + QStringLiteral("\t") + uplift(m, i, 1) + QStringLiteral("\t\t\t") + uplift(m, i, 2) +
                 QStringLiteral("\t\t\t") + uplift(m, i, 3);
        w.br();
    }
    w.br();
    w << QStringLiteral("--> ") + maximumLine(m);
    w.br();
    w << QStringLiteral("--> ") + kPerpendicular;
    w.br();
    w << QStringLiteral("--> ") + kFormula;
}

} // namespace

void SuctionCheckChapter(ChapterOut& o)
{
    if (!o.m.in.UpliftCheckOn)
        return;
    if (o.p)
        step([&] { printSuction(*o.p); });
    else if (o.w)
        step([&] { reportSuction(o); });
}

} // namespace rafterpurlin
