/*
 * Sizes two things around the column: the strips for extra longitudinal bars near the punching
 * zone, and the bars connecting the column to the footing. The strip widths grow from the
 * outermost punching row and the position of the column on the footing. The connection bars follow
 * from the largest column force alone. The two functions share no state and can run in either
 * order.
 */
#include "programs/padfooting/design/column_connection.h"

#include "programs/padfooting/analysis/combinations.h"

#include <algorithm>
#include <cmath>

namespace padfooting {

void ComputeDistributionWidths(const Model& m, PunchingResults& p, double& loadedWidthX, double& loadedWidthY)
{
    PunchingCheck& c = p.check;
    if (!p.checked || !c.reinforcementRequired)
        return;
    double wx = m.ColumnWidthX, wy = m.ColumnWidthY;
    if (m.SocketKind == 2 && m.ProfiledSocketWalls) {
        wy = m.SocketTopWidthY + 2 * double(m.SocketWallY);
        wx = m.SocketTopWidthX + 2 * m.SocketWallX;
        // Set before the test for raised bars, so the socket's outer size is passed on without
        // them too. An opening of 50 with walls of 20 gives 90 cm; in other cases the caller's
        // widths stay as they were.
        loadedWidthX = wx;
        loadedWidthY = wy;
    }
    if (!c.longitudinalRaised)
        return;
    // Keeps the index inside the row table, whose row 0 also exists.
    const int n = std::clamp(c.rowCount, 0, PunchingRowCapacity);
    const double r = c.rows[n][1];
    const double ly = wy / 100, lx = wx / 100;
    // Several flags may apply, so the largest width wins and an earlier value never shrinks. The X
    // width is built from the column's y side: r = 0.8 and a side of 0.3 m give 1.9 m.
    auto widen = [&](double Wx, double Wy) {
        c.extraWidthX = std::max(c.extraWidthX, Wx);
        c.extraWidthY = std::max(c.extraWidthY, Wy);
    };
    const auto& f = c.flags;
    if (f.interior)
        widen(2 * r + ly, 2 * r + lx);
    // Towards a near edge the distance to it replaces the radius: with cy1 = 0.5 the 1.9 m become
    // 1.6 m. Corners do this in both directions.
    if (f.edge[0])
        widen(r + ly + p.cy1, 2 * r + lx);
    if (f.edge[1])
        widen(r + ly + p.cy2, 2 * r + lx);
    if (f.edge[2])
        widen(2 * r + ly, r + lx + p.cx1);
    if (f.edge[3])
        widen(2 * r + ly, r + lx + p.cx2);
    if (f.corner[0])
        widen(r + ly + p.cy1, r + lx + p.cx1);
    if (f.corner[1])
        widen(r + ly + p.cy2, r + lx + p.cx1);
    if (f.corner[2])
        widen(r + ly + p.cy2, r + lx + p.cx2);
    if (f.corner[3])
        widen(r + ly + p.cy1, r + lx + p.cx2);
}

ColumnConnection ComputeColumnReinforcement(const Model& m, const AnalysisResults& a)
{
    ColumnConnection c;
    // Generated loads: the column forces of the 74 persistent combinations,
    // whichever list the footing was analysed for.
    const bool generated = m.GenerateCombinations;
    const CaseRow& columnN = generated ? a.StandardColumnN : a.ColumnDesignN;
    const int count = generated ? PersistentCombinations : EditedCollectives;
    // Compares magnitudes but keeps the sign, which selects the branch below. If no force differs
    // from zero, the result is zero steel.
    for (int k = 1; k <= count; ++k)
        if (std::abs(c.governingN) < std::abs(columnN[k]))
            c.governingN = columnN[k];
    const double N = std::abs(c.governingN);
    const double cx = m.ColumnWidthX, cy = m.ColumnWidthY;
    // In tension the steel carries the whole force: 435 kN need 10 cm2.
    if (c.governingN < 0) {
        c.tensionAs = N / 43.5;
    } else {
        const double fck = concreteFck(int(m.ConcreteClass));
        // The concrete's share in kN. For fck = 20 and a 30 x 30 cm column it is 1020, so 1455 kN
        // leave 435 for the steel, again 10 cm2.
        const double Nc = float(1000 * (0.85 * fck / 1.5) * (cx / 100) * (cy / 100));
        c.tensionAs = std::max(0.0, (N - Nc) / 43.5);
    }
    // Written anew in tension as well: never the last run's values.
    c.minAs = 0.15 * N / 43.5;
    c.ratio = cx * cy > 0 ? 100 * c.tensionAs / (cx * cy) : 0;
    return c;
}

} // namespace padfooting
