#include "programs/rcbeam/print/chapters.h"

#include "platform/ui/canvas.h"

namespace rcbeam {

namespace {

using Cells = std::vector<std::pair<double, QString>>;

// Stütze / Fd / third column, one row per support chosen.
void supportTable(BeamPrintout& p, const QString& title, const QString& thirdHead, const QString& continuation,
                  const std::vector<int>& supports, const std::function<Cells(int)>& cells)
{
    platform::Canvas& c = p.c;
    p.beginBlock(240);
    heading(c, p.DiagramTopY, title);
    p.PrintLineY = p.DiagramTopY + 7;
    p.DiagramTopY = p.PrintLineY;
    RuledTable t(p, {{20, 40, 70, 100}, 10, 264, continuation, 12, 10});
    t.header(p.DiagramTopY, {{22, QStringLiteral("Stütze")}, {41, QStringLiteral("Fd [kN]")}, {71, thirdHead}});
    // A page break follows no row of the beam's last support.
    const int lastSupport = p.m.SpanCount + 1;
    for (int k : supports)
        t.row(cells(k), k == lastSupport);
    p.PrintLineY += 10;
    p.DiagramTopY = p.PrintLineY;
}

} // namespace

void PrintSuspensionTable(BeamPrintout& p)
{
    std::vector<int> supports;
    for (int k = 1; k <= p.m.SpanCount + 1; ++k)
        if (valueOr0(p.m.SupportKinds, k) == 2)
            supports.push_back(k);
    supportTable(p, QStringLiteral("Aufhängebewehrung: (an Lagern mit indirekter Lagerung)"),
                 QStringLiteral("erf.As [cm²]"), QStringLiteral("Fortsetzung Aufhängebewehrung:"), supports,
                 [&](int k) -> Cells {
                     return {{26, F(k, "0")},
                             {41, F(at(p.d.SuspensionForce, k), "0.00")},
                             {71, F(at(p.d.SuspensionSteel, k), "0.00")}};
                 });
}

void PrintBearingPressureTable(BeamPrintout& p)
{
    std::vector<int> supports;
    for (int k = 1; k <= p.m.SpanCount + 1; ++k)
        supports.push_back(k);
    const BeamResults& r = p.a.run.results;
    supportTable(p, QStringLiteral("Auflagerpressungen: (---- = nur abhebende Lasten)"),
                 QStringLiteral("Sigma,d [N/mm²]"), QStringLiteral("Fortsetzung Auflagerpressungen:"), supports,
                 [&](int k) -> Cells {
                     const auto pressure = at(r.SupportPressures, k);
                     if (pressure && *pressure == -1)
                         return {{26, F(k, "0")}, {41, QStringLiteral("----")}, {71, QStringLiteral("----")}};
                     return {{26, F(k, "0")},
                             {41, F(at(r.SupportPressureForces, k), "0.00")},
                             {71, F(pressure, "0.00")}};
                 });
}

void PrintAdditionalRemarks(BeamPrintout& p)
{
    platform::Canvas& c = p.c;
    const common::PositionRemarks& r = p.m.remarks;
    p.beginBlock(264);
    setFont(c, 10);
    if (r.RemarkLineCount == 0)
        return;
    const double pitch = c.TextHeight(QStringLiteral("lala")) + 1;
    double t = p.DiagramTopY;
    int k = 0;
    for (int i = 1; i <= r.RemarkLineCount; ++i) {
        setFont(c, 10, false, QStringLiteral("Courier New"));
        step([&] { printAt(c, 20, t + k * pitch + 1, r.RemarkLines.inRange(i) ? r.RemarkLines(i) : QString()); });
        setFont(c, 10);
        p.PrintLineY = t + k * pitch + 1;
        ++k;
        if (p.PrintLineY >= 264 && i != r.RemarkLineCount) {
            p.finishPage();
            p.PrintPageFrame();
            setFont(c, 10);
            k = 0;
            t = 30;
        }
    }
}

} // namespace rcbeam
