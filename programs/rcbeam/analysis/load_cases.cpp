/*
 * Turns the entered loads of a beam of n spans and up to two cantilevers into a table of load
 * cases. The spans, then the left and the right cantilever, each own 13 consecutive cases, one per
 * action type, and a further case collects everything permanent. Variable loads are filed first,
 * then the permanent rows and the self weight. A load row holds permanent and variable values side
 * by side, so it is read once for each, from different columns.
 */
#include "programs/rcbeam/analysis/load_cases.h"

#include <cmath>

namespace rcbeam {

// A 30/50 cm web with a 100/15 cm flange gives 3.75 for the flange and 2.625 for the web below it:
// 6.375 kN/m, or 2.625 with webOnly. A rectangle, or a flange without width or thickness, returns
// before webOnly is looked at and counts the full b0 by h0.
double selfWeight(double b0, double h0, double bpo, double hpo, bool webOnly)
{
    if ((bpo == b0 && hpo == h0) || bpo <= 0 || hpo <= 0)
        return 25.0 * b0 / 100.0 * h0 / 100.0;
    const double web = 25.0 * b0 / 100.0 * (h0 - hpo) / 100.0;
    return webOnly ? web : 25.0 * bpo / 100.0 * hpo / 100.0 + web;
}

namespace {

// Table cells are doubles: rounding takes 2.9999 as 3, where a plain cast would give 2.
int whole(double v) { return int(std::lround(v)); }

// first and second name the columns of the two end values: 3 and 5 for permanent, 4 and 6 for
// variable loads. Both are scaled by the factor in column 10.
CaseLoad fromRow(int member, const Array<double, 2>& t, int row, int first, int second, int offset)
{
    CaseLoad l;
    l.member = member;
    l.kind = whole(t(row, 2));
    l.x = t(row, 7);
    l.length = t(row, 8);
    const double f = t(row, 10);
    l.left = t(row, first + offset) * f;
    l.right = t(row, second + offset) * f;
    if (l.kind == 2)
        l.right = l.left;
    return l;
}

} // namespace

int loadedCantilever(double side)
{
    return side == 1 ? 1 : 2;
}

LoadCaseTable buildLoadCases(const Model& m, bool withStripLoads)
{
    const int n = m.SpanCount;
    LoadCaseTable table;
    // For n = 2 this makes 13 * 4 + 1 = 53 cases. Type 3 is case 16 for span 2, 29 for the left
    // cantilever and 42 for the right one.
    table.cases.resize(std::size_t(13 * (n + 2) + 1));
    const int p = table.permanentCase();
    // A reference into the table that is used to the end of the function, so the number of cases
    // must not change after this.
    LoadCase& perm = table.at(p);
    perm.category = 1;
    perm.name = QStringLiteral("Eigengewicht / ständige Einwirkungen");
    const double stripG = withStripLoads ? m.StripLoadG : 0.0;
    const double stripQ = withStripLoads ? m.StripLoadQ : 0.0;
    perm.beamLoad = m.BeamLoadG + stripG;
    // Every variable case carries its action type, loaded or not.
    for (int c = 1; c < p; ++c)
        table.at(c).actionType = (c - 1) % 13 + 1;
    const double beamQ = m.BeamLoadQ + stripQ;
    const bool hasBeamQ = withStripLoads ? (m.BeamLoadQ != 0 || m.StripLoadQ != 0) : m.BeamLoadQ != 0;

    // Variable span loads and the beam-wide variable load.
    for (int s = 1; s <= n; ++s) {
        for (int i = 1; i <= m.LoadCount; ++i) {
            for (int t = 1; t <= 13; ++t) {
                LoadCase& c = table.at(13 * (s - 1) + t);
                c.actionType = t;
                c.name = QStringLiteral("veränderliche Einwirkungen - Feld %1 - aus Einwirkung: %2")
                             .arg(s)
                             .arg(actionTypeName(t));
                // The row's type picks the case, so a row with a type outside 1 to 13 enters no
                // variable case. A row with a permanent value alone still enters, with values of
                // 0.
                if (whole(m.LoadTable(i, 1)) == s && whole(m.LoadTable(i, 9)) == t)
                    c.spanLoads.push_back(fromRow(s, m.LoadTable, i, 4, 6, 0));
            }
        }
        for (int t = 1; t <= 13; ++t) {
            LoadCase& c = table.at(13 * (s - 1) + t);
            c.actionType = t;
            // Without span rows the loop above never runs, so the case gets its name here, in a
            // different wording.
            if (m.LoadCount == 0)
                c.name = QStringLiteral("Feld %1 - veränderliche Einwirkungen: %2").arg(s).arg(actionTypeName(t));
            if (t == m.BeamLoadQActionType && hasBeamQ)
                c.spanLoads.push_back(CaseLoad{s, 2, 0, 0, beamQ, beamQ});
        }
    }

    // Variable cantilever loads; the right side counts from its free end.
    auto nameCantileverCases = [&](int t) {
        // Called for each cantilever row and for a beam-wide variable load. With neither, these
        // cases stay unnamed here but already have their action type.
        LoadCase& cl = table.at(13 * n + t);
        LoadCase& cr = table.at(13 * (n + 1) + t);
        cl.actionType = cr.actionType = t;
        cl.name = QStringLiteral("Kragarm links  - veränderliche Einwirkungen: ") + actionTypeName(t);
        cr.name = QStringLiteral("Kragarm rechts - veränderliche Einwirkungen: ") + actionTypeName(t);
    };
    for (int i = 1; i <= m.CantileverLoadCount; ++i) {
        // Only a side of 1 or 2 names the cantilever of a variable load.
        const double sideCell = m.CantileverLoadTable(i, 1);
        const int side = sideCell == 1 ? 1 : sideCell == 2 ? 2 : 0;
        for (int t = 1; t <= 13; ++t) {
            nameCantileverCases(t);
            if (whole(m.CantileverLoadTable(i, 9)) != t)
                continue;
            CaseLoad l = fromRow(side, m.CantileverLoadTable, i, 4, 6, 0);
            // fromRow has copied left to right for kind 2. Cantilever rows keep their own second
            // value, so 4 and 0 stay 4 and 0 instead of becoming 4 and 4.
            l.right = m.CantileverLoadTable(i, 6) * m.CantileverLoadTable(i, 10);
            if (side == 1) {
                table.at(13 * n + t).cantileverLoads.push_back(l);
            } else if (side == 2) {
                // On a 2 m cantilever an entered x of 0.5 becomes 1.5.
                l.x = m.RightCantileverLength - l.x;
                table.at(13 * (n + 1) + t).cantileverLoads.push_back(l);
            }
        }
    }
    if (hasBeamQ) {
        for (int t = 1; t <= 13; ++t) {
            nameCantileverCases(t);
            if (t != m.BeamLoadQActionType)
                continue;
            table.at(13 * n + t).cantileverLoads.push_back(CaseLoad{1, 2, 0, 0, beamQ, beamQ});
            table.at(13 * (n + 1) + t).cantileverLoads.push_back(CaseLoad{2, 2, 0, 0, beamQ, beamQ});
        }
    }

    // Permanent loads: rows span by span, then the cantilever rows. A case
    // holds every load given, however many.
    for (int s = 1; s <= n; ++s)
        for (int i = 1; i <= m.LoadCount; ++i)
            if (whole(m.LoadTable(i, 1)) == s)
                perm.spanLoads.push_back(fromRow(s, m.LoadTable, i, 3, 5, 0));
    for (int i = 1; i <= m.CantileverLoadCount; ++i) {
        // Unlike the variable part, the permanent part of a row is never dropped: a side of 0 puts
        // it on the right cantilever, and x is then mirrored as for side 2.
        const int side = loadedCantilever(m.CantileverLoadTable(i, 1));
        CaseLoad l = fromRow(side, m.CantileverLoadTable, i, 3, 5, 0);
        l.right = m.CantileverLoadTable(i, 5) * m.CantileverLoadTable(i, 10);
        if (side != 1)
            l.x = m.RightCantileverLength - l.x;
        perm.cantileverLoads.push_back(l);
    }

    if (m.SelfWeightOn) {
        const bool web = m.SelfWeightWebOnly != 0;
        for (int s = 1; s <= n; ++s) {
            const double w = selfWeight(m.SpanSections(s, 1), m.SpanSections(s, 2), m.SpanSections(s, 3),
                                        m.SpanSections(s, 4), web);
            perm.spanLoads.push_back(CaseLoad{s, 2, 0, m.SpanData(s, 1), w, w});
        }
        // Cells 1, 2, 5, 6 are b0, h0, bpo, hpo of the left cantilever; 3, 4, 7, 8 those of the
        // right one.
        const auto& cs = m.CantileverSections;
        if (m.LeftCantileverLength > 0) {
            const double w = selfWeight(cs(1), cs(2), cs(5), cs(6), web);
            perm.cantileverLoads.push_back(CaseLoad{1, 2, 0, m.LeftCantileverLength, w, w});
        }
        if (m.RightCantileverLength > 0) {
            const double w = selfWeight(cs(3), cs(4), cs(7), cs(8), web);
            perm.cantileverLoads.push_back(CaseLoad{2, 2, 0, m.RightCantileverLength, w, w});
        }
    }
    return table;
}

} // namespace rcbeam
