#include "programs/planeframe/analysis/lfk_load_sets.h"

#include "programs/planeframe/analysis/stiffness_solver.h"
#include "programs/planeframe/analysis/system_preparation.h"

namespace planeframe {

void LfkLoadSets::BuildLfkLoadSets(Analysis& a)
{
    Model& m = a.model;
    const int lf = m.LoadCaseCount;
    const int lfk = m.LfkCount;
    if (ProgressSink* p = a.progress())
        p->setRange(0, lfk);
    for (int k = 1; k <= lfk; ++k) {
        if (ProgressSink* p = a.progress())
            p->setValue(k);
        const int row = lf + k;
        if (!m.BarLoadCount.inRange(row) || !m.NodeLoadCount.inRange(row))
            continue;
        const int terms = m.LfkTermCount.inRange(k) ? m.LfkTermCount(k) : 0;
        // Room for every member load first, so that nothing is cut off.
        int barTotal = 0, nodeTotal = 0;
        for (int t = 1; t <= terms && t <= LfkTermSlots; ++t) {
            const int lc = int(m.LfkTerms(1, t, k));
            if (lc >= 1 && lc <= lf && m.BarLoadCount.inRange(lc)) {
                barTotal += m.BarLoadCount(lc);
                nodeTotal += m.NodeLoadCount(lc).toInt();
            }
        }
        ensureBarLoadCapacity(m, barTotal);
        ensureNodeLoadCapacity(m, nodeTotal);

        int nb = 0, nn = 0;
        for (int t = 1; t <= terms && t <= LfkTermSlots; ++t) {
            const int lc = int(m.LfkTerms(1, t, k));
            if (lc < 1 || lc > lf || !m.BarLoadCount.inRange(lc))
                continue;
            const double f = m.LfkTerms(2, t, k) * m.LfkTerms(3, t, k);
            for (int j = 1; j <= m.BarLoadCount(lc) && m.BarLoadBar.inRange(lc, j); ++j) {
                ++nb;
                m.BarLoadBar(row, nb) = m.BarLoadBar(lc, j);
                m.BarLoadType(row, nb) = m.BarLoadType(lc, j);
                m.BarLoadDirection(row, nb) = m.BarLoadDirection(lc, j);
                m.BarLoadX(row, nb) = m.BarLoadX(lc, j);
                for (auto* arr : {&m.BarLoadQxStart, &m.BarLoadQxEnd, &m.BarLoadQzStart, &m.BarLoadQzEnd,
                                  &m.BarLoadQnStart, &m.BarLoadPx, &m.BarLoadPz, &m.BarLoadPEntered})
                    (*arr)(row, nb) = Cell((*arr)(lc, j).num() * f);
                m.BarLoadQnEnd(row, nb) = float(double(m.BarLoadQnEnd(lc, j)) * f);
                m.BarLoadMoment(row, nb) = float(double(m.BarLoadMoment(lc, j)) * f);
            }
            const int nodeLoads = m.NodeLoadCount(lc).toInt();
            for (int j = 1; j <= nodeLoads && m.NodeLoadNode.inRange(lc, j); ++j) {
                ++nn;
                m.NodeLoadNode(row, nn) = m.NodeLoadNode(lc, j);
                for (auto* arr : {&m.NodeLoadFx, &m.NodeLoadFz, &m.NodeLoadM})
                    (*arr)(row, nn) = Cell((*arr)(lc, j).num() * f);
            }
        }
        m.BarLoadCount(row) = Int16(std::min(nb, 32767));
        m.NodeLoadCount(row) = Cell(nn);
    }
    if (ProgressSink* p = a.progress())
        p->setValue(0);
}

} // namespace planeframe
