#include "programs/rcbeam/print/chapters.h"

#include "programs/rcbeam/design/bending.h"
#include "programs/rcbeam/design/design_results.h"
#include "programs/rcbeam/design/shear.h"

#include "platform/ui/canvas.h"

namespace rcbeam {

namespace {

using Cells = std::vector<std::pair<double, QString>>;

// One row of a member table: its label, the value at a point and whether
// that value carries the mark.
struct TenthRow {
    QString name;
    std::function<std::optional<double>(int)> value;
    std::function<bool(int)> marked;
};

constexpr double kTenthEdges[] = {20, 35, 50, 65, 80, 95, 110, 125, 140, 155, 170, 185, 200};

// A fresh page below the limit; the frame on a page that has none yet.
void tenthPageCheck(BeamPrintout& p, double limit)
{
    if (p.PrintLineY >= limit)
        p.finishPage();
    if (p.PrintLineY == 0) {
        p.PrintPageFrame();
        p.PrintLineY = BeamPrintout::BodyTop;
    }
    p.DiagramTopY = p.PrintLineY;
    setFont(p.c, 10);
}

// One member: header with the positions, then its rows; never split.
void memberTable(BeamPrintout& p, const QString& label, double labelX, double length,
                 const std::vector<TenthRow>& rows)
{
    TableLayout layout;
    layout.edges.assign(std::begin(kTenthEdges), std::end(kTenthEdges));
    layout.fontSize = 8;
    RuledTable t(p, layout);
    Cells heads{{labelX, label}, {36, QStringLiteral("0,000 m")}};
    for (int k = 1; k <= 9; ++k)
        heads.push_back({36 + 15.0 * k, F(k * length / 10, "0.000") + QStringLiteral(" m")});
    heads.push_back({36 + 150.0, F(length, "0.000") + QStringLiteral(" m")});
    t.header(p.DiagramTopY, heads);
    for (const TenthRow& r : rows) {
        Cells cells{{21, r.name}};
        for (int k = 0; k <= 10; ++k)
            cells.push_back({36 + 15.0 * k, r.marked && r.marked(50 * k) ? GeometryStopMark() : F(r.value(50 * k), "0.00")});
        t.row(cells, true);
    }
}

using RowsOf = std::function<std::vector<TenthRow>(int)>;

// marked: whether any cell carries the mark; its note then follows the tables.
// afterStop: the tables stand after a stopped bending design, their marked
// cells noted with the stop; else the stop's message takes their place.
void tenthPoints(BeamPrintout& p, const QString& title, const RowsOf& rows, bool marked = false,
                 bool afterStop = false)
{
    ++p.PrintBlockCount;
    tenthPageCheck(p, 220);
    heading(p.c, p.DiagramTopY, title);
    p.PrintLineY += 7;
    p.DiagramTopY = p.PrintLineY;
    if (!afterStop && PrintGeometryStopNote(p))
        return;
    const int n = p.m.SpanCount;
    for (int i = 1; i <= n; ++i) {
        tenthPageCheck(p, 254);
        memberTable(p, QStringLiteral("Feld ") + F(i, "0"), 21, p.m.spanLength(i), rows(i));
        p.PrintLineY += 8;
        p.DiagramTopY = p.PrintLineY;
    }
    if (p.m.LeftCantileverLength != 0) {
        tenthPageCheck(p, 254);
        memberTable(p, QStringLiteral("Kragarm li."), 21, p.m.LeftCantileverLength, rows(n + 1));
        p.PrintLineY += 8;
        p.DiagramTopY = p.PrintLineY;
    }
    if (p.m.RightCantileverLength != 0) {
        tenthPageCheck(p, 248);
        memberTable(p, QStringLiteral("Kragarm re."), 20.5, p.m.RightCantileverLength, rows(n + 2));
        p.PrintLineY += 6;
        p.DiagramTopY = p.PrintLineY;
        setFont(p.c, 8);
        printAt(p.c, 20, p.DiagramTopY, QStringLiteral("Werte gelten von der rechten Kragarmspitze zum Lager hin!"));
        p.DiagramTopY += 8;
        p.PrintLineY = p.DiagramTopY;
    }
    if (marked && afterStop)
        PrintGeometryStopFootnote(p);
    else if (marked)
        PrintLeverArmFootnote(p);
}

bool jointAware(const BeamPrintout& p) { return p.m.CheckJoint != 0 && p.d.JointCheckApplies; }

} // namespace

void PrintBendingSteelTenthPoints(BeamPrintout& p)
{
    const auto& s = p.d.RequiredSteelLine;
    // After a stop a beam's members are designed; a point's steel stands
    // where the steps the stop skipped would leave it.
    const bool afterStop = p.d.DesignAborted == 1 && p.m.SectionType == 1;
    auto marked = [&p](int member, int j, int layer) {
        return RequiredSteelPointStopped(p.m, p.a.run.results, p.d, member, j, layer);
    };
    auto value = [&s](int member, int j, int layer) { return at(s, member, j, layer); };
    bool anyMarked = false;
    const int n = p.m.SpanCount;
    for (int member = 1; member <= n + 2; ++member) {
        if ((member == n + 1 && p.m.LeftCantileverLength == 0) || (member == n + 2 && p.m.RightCantileverLength == 0))
            continue;
        for (int k = 0; k <= 10; ++k)
            anyMarked = anyMarked || marked(member, 50 * k, 1) || marked(member, 50 * k, 2);
    }
    tenthPoints(
        p, QStringLiteral("Biegebewehrung in 10-tels Punkten: "),
        [&value, &marked](int member) {
            return std::vector<TenthRow>{
                {QStringLiteral("As,oben"), [&value, member](int j) { return value(member, j, 1); },
                 [&marked, member](int j) { return marked(member, j, 1); }},
                {QStringLiteral("As,unten"), [&value, member](int j) { return value(member, j, 2); },
                 [&marked, member](int j) { return marked(member, j, 2); }}};
        },
        anyMarked, afterStop);
}

void PrintShearSteelTenthPoints(BeamPrintout& p)
{
    const bool joint = jointAware(p);
    const auto& s = p.d.ShearSteelLine;
    const auto& js = p.d.JointSteelLine;
    // The joint-aware cell shows the larger of the links and the joint steel.
    auto shown = [&s, &js, joint](int member, int j) -> std::optional<double> {
        const auto v = at(s, member, j);
        if (!joint)
            return v;
        const auto w = at(js, member, j);
        if (v && (!w || *v > *w))
            return v;
        return w;
    };
    // Where links are needed but the member has no lever arm to form them
    // with, the 0 of the line is no result.
    const auto& none = p.d.ShearSteelWithoutLeverArmLine;
    // Nor is a value decided on a VRd,ct of no meaning where a sound one
    // could need more than it shows.
    auto shallow = [&p, &shown](int member, int j) {
        return ShearSteelPointCouldExceed(p.m, p.d, member, j, shown(member, j).value_or(0));
    };
    auto marked = [&none, &shallow](int member, int j) { return valueOr0(none, member, j) != 0 || shallow(member, j); };
    bool anyMarked = false, anyShallow = false;
    for (int member = 1; member <= p.m.SpanCount + 2; ++member)
        for (int k = 0; k <= 10; ++k) {
            anyMarked = anyMarked || valueOr0(none, member, 50 * k) != 0;
            anyShallow = anyShallow || shallow(member, 50 * k);
        }
    tenthPoints(p,
                joint ? QStringLiteral("Querkraftbewehrung in 10-tels Punkten (Fugenbewehrung berücksichtigt): ")
                      : QStringLiteral("Querkraftbewehrung in 10-tels Punkten: "),
                [&](int member) {
                    return std::vector<TenthRow>{{QStringLiteral("as,q"),
                                                  [&shown, member](int j) { return shown(member, j); },
                                                  [&marked, member](int j) { return marked(member, j); }}};
                },
                anyMarked);
    if (anyShallow && p.d.DesignAborted != 1)
        PrintGeometryStopFootnote(p);
}

} // namespace rcbeam
