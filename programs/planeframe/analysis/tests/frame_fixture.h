#pragma once

// Small frames built straight into the data model, a view that records what
// a run shows, and a stand-in for the result computations that derives the
// node deformations and bar end forces from the solution.
#include "programs/planeframe/analysis/bar_matrices.h"
#include "programs/planeframe/analysis/calculation_run.h"
#include "programs/planeframe/analysis/run_services.h"
#include "programs/planeframe/analysis/stiffness_solver.h"
#include "programs/planeframe/analysis/tests/model_rows.h"
#include "programs/planeframe/model/analysis_arrays.h"
#include "programs/planeframe/model/model.h"

#include <QStringList>

#include <algorithm>
#include <functional>
#include <memory>

namespace planeframe::test {

// E 21000 kN/cm2, A 50 cm2, I 10000 cm4: EA = 1.05e6 kN, EI = 21000 kNm2.
inline constexpr double kE = 21000, kA = 50, kI = 10000;

struct Frame {
    std::unique_ptr<Model> model = std::make_unique<Model>();
    Model& m = *model;

    Frame()
    {
        allocateEmptyFrame(m);
        m.LoadCaseCount = 1;
        m.LoadCaseName(1) = QStringLiteral("ständig");
    }

    int section(double E = kE, double A = kA, double I = kI, double alphaT = 0)
    {
        const int s = ++m.CrossSectionCount;
        m.CrossSectionTable(s, CsName) = Cell(QStringLiteral("QS"));
        m.CrossSectionTable(s, CsE) = Cell(E);
        m.CrossSectionTable(s, CsArea) = Cell(A);
        m.CrossSectionTable(s, CsInertia) = Cell(I);
        m.CrossSectionTable(s, CsAlphaT) = Cell(alphaT);
        return s;
    }

    // Fixities 0 = held, 1 = free, in x, z, rotation.
    int node(double x, double z, int fx = 1, int fz = 1, int fr = 1) { return addNode(m, x, z, fx, fz, fr); }

    // Hinge flags N, Q, M at the start, then at the end.
    int bar(int a, int e, int sec = 1, std::array<int, 6> hinges = {})
    {
        const int b = m.barCount() + 1;
        m.BarCount = Cell(b);
        m.BarTable(BarStartNode, b) = Cell(a);
        m.BarTable(BarEndNode, b) = Cell(e);
        m.BarTable(BarStartSection, b) = Cell(sec);
        m.BarTable(BarEndSection, b) = Cell(sec);
        for (int k = 0; k < 6; ++k)
            m.BarTable(BarHingeStartN + k, b) = Cell(hinges[std::size_t(k)]);
        return b;
    }

    void nodeLoad(int lc, int node, double fx, double fz, double mom = 0) { addNodeLoad(m, lc, node, fx, fz, mom); }

    int barLoad(int lc, int bar, int type, int direction) { return addBarLoad(m, lc, bar, type, direction); }

    void lineLoadZ(int lc, int bar, double qa, double qe)
    {
        const int j = barLoad(lc, bar, 1, 2);
        m.BarLoadQzStart(lc, j) = Cell(qa);
        m.BarLoadQzEnd(lc, j) = Cell(qe);
    }

    void pointLoadZ(int lc, int bar, double x, double pz)
    {
        const int j = barLoad(lc, bar, 2, 2);
        m.BarLoadX(lc, j) = Cell(x);
        m.BarLoadPz(lc, j) = Cell(pz);
    }
};

// Term t of combination k: load case lc with its safety and combination factor.
inline void setTerm(Model& m, int k, int t, int lc, double gamma, double psi)
{
    m.LfkTermCount(k) = Int16(std::max<int>(m.LfkTermCount(k), t));
    m.LfkTerms(1, t, k) = lc;
    m.LfkTerms(2, t, k) = gamma;
    m.LfkTerms(3, t, k) = psi;
}

// On bar 1: load case 1 permanent 5, 2 imposed 3, 3 snow 2 kN/m, and the
// combinations 1.35 G + 1.5 P + 0.75 S, 1.35 G + 1.05 P + 1.5 S and G.
inline void threeCasesCombined(Frame& f)
{
    Model& m = f.m;
    m.LoadCaseCount = 3;
    f.lineLoadZ(1, 1, 5, 5);
    f.lineLoadZ(2, 1, 3, 3);
    f.lineLoadZ(3, 1, 2, 2);
    m.LfkCount = 3;
    setTerm(m, 1, 1, 1, 1.35, 1);
    setTerm(m, 1, 2, 2, 1.5, 1);
    setTerm(m, 1, 3, 3, 1.5, 0.5);
    setTerm(m, 2, 1, 1, 1.35, 1);
    setTerm(m, 2, 2, 2, 1.5, 0.7);
    setTerm(m, 2, 3, 3, 1.5, 1);
    setTerm(m, 3, 1, 1, 1.0, 1);
}

// Runs the five solver stages for one slot, as a solver pass does.
inline void solvePass(Analysis& a, Int16 slot = 1)
{
    ComputeBarGeometry(a.model);
    NumberFreeDegreesOfFreedom(a);
    ComputeBandwidth(a);
    ComputeBarStiffnessMatrices(a);
    AssembleBandStiffnessMatrix(a);
    ComputeBarEquivalentEndForces(a, slot);
    BuildReducedLoadVector(a, slot);
    SolveEquations(a);
}

// Displacement of a node's own freedom (m, rad), 0 when it is held.
inline double nodeDisplacement(const Analysis& a, int node, int d)
{
    const int eq = a.solver.NodeDofNumbers(d, node);
    return eq >= 1 ? a.solver.SolutionVector[std::size_t(eq)] : 0.0;
}

// End displacements and end forces of every bar as the result computations
// form them; node deformations in cm; NormalRight at point 0 and NormalLeft
// at point 300 from the axial end forces (tension positive).
class EndForceResults : public CaseResultComputations {
public:
    int slotsSolved = 0;
    // Replaces the normal forces of a pass: (slot, bar, N start, N end).
    std::function<void(int, int, float&, float&)> overrideNormals;

    void ComputeBarEndDisplacements(Analysis& a, Int16 slot) override
    {
        ++slotsSolved;
        Model& m = a.model;
        const SolverState& s = a.solver;
        D.assign(std::size_t(m.barCount() + 1), Vector6{});
        for (int b = 1; b <= m.barCount(); ++b)
            for (int p = 1; p <= 6; ++p) {
                const int c = s.DofCodesFree(p, b);
                D[std::size_t(b)][std::size_t(p - 1)] = c > 0 ? s.dofFactor(p, b) * s.SolutionVector[std::size_t(c)] : 0.0;
            }
        for (int b = 1; b <= m.barCount(); ++b)
            for (int p = 1; p <= 6; ++p) {
                if (m.BarTable(p + 3, b).num() == 1.0)
                    continue;
                const int node = barNode(m, p <= 3 ? BarStartNode : BarEndNode, b);
                const int comp = (p - 1) % 3 + 1;
                if (m.NodeDeformations.inRange(int(slot), comp, node))
                    m.NodeDeformations(slot, comp, node) = D[std::size_t(b)][std::size_t(p - 1)] * (comp < 3 ? 100 : 1);
            }
    }

    void ComputeBarEndForces(Analysis& a, Int16 slot) override
    {
        Model& m = a.model;
        const SolverState& s = a.solver;
        for (int b = 1; b <= m.barCount(); ++b) {
            double d[6] = {}, kd[6] = {}, F[6] = {};
            for (int r = 1; r <= 6; ++r)
                for (int q = 1; q <= 6; ++q)
                    d[r - 1] += s.BarTransformation(r, q, b) * D[std::size_t(b)][std::size_t(q - 1)];
            for (int r = 1; r <= 6; ++r) {
                for (int q = 1; q <= 6; ++q)
                    kd[r - 1] += s.LocalBarStiffness(r, q, b) * d[q - 1];
                F[r - 1] = s.BarEquivalentEndForces(r, b);
            }
            const double c = m.BarCos(b).num(), sn = m.BarSin(b).num();
            const double f[6] = {-kd[0] + (c * F[0] - sn * F[1]), -kd[1] + (sn * F[0] + c * F[1]), kd[2] - F[2],
                                 kd[3] - (c * F[3] - sn * F[4]),  kd[4] - (sn * F[3] + c * F[4]), -kd[5] + F[5]};
            for (int k = 0; k < 6; ++k)
                if (m.BarEndForces.inRange(int(slot), k + 1, b))
                    m.BarEndForces(slot, k + 1, b) = Cell(f[k]);
        }
    }

    void ComputeSupportReactions(Analysis&, Int16) override {}

    void ComputeInternalForceLines(Analysis& a, Int16 slot) override
    {
        Model& m = a.model;
        for (int b = 1; b <= m.barCount(); ++b) {
            if (!m.NormalRight.inRange(int(slot), 0, b))
                continue;
            float n0 = float(m.BarEndForces(slot, 1, b).num());
            float n1 = float(m.BarEndForces(slot, 4, b).num());
            if (overrideNormals)
                overrideNormals(slot, b, n0, n1);
            m.NormalRight(slot, 0, b) = n0;
            m.NormalLeft(slot, ResultPoints, b) = n1;
        }
    }

    void ComputeDeflectionLines(Analysis&, Int16) override {}
    void MapHaunchSubBarResults(Analysis&) override {}
    void MapBeddedSubBarResults(Analysis&) override {}
    void ComputeSoilPressureLines(Analysis&) override {}
    void ComputeBarSummaryValues(Analysis&) override { ++summaries; }
    int summaries = 0;

    std::vector<Vector6> D;
};

// Records what a run shows.
class RecordingView : public CalculationView {
public:
    QStringList captions;
    QStringList events;
    bool mainWindowEnabled = true;
    bool outputButtonEnabled = false;
    bool outputMenuEnabled = false;

    void setBusyCaption(const QString& c) override { captions << c; }
    void showBusyWindow() override { events << QStringLiteral("busy"); }
    void closeBusyWindow() override { events << QStringLiteral("busy closed"); }
    void setMainWindowEnabled(bool e) override { mainWindowEnabled = e; }
    void setOutputButtonEnabled(bool e) override { outputButtonEnabled = e; }
    void setOutputMenuEnabled(bool e) override { outputMenuEnabled = e; }
    void enableOutputControls() override
    {
        outputButtonEnabled = outputMenuEnabled = true;
        events << QStringLiteral("output on");
    }
    void buttonsonandoff1(int s) override { events << QStringLiteral("buttonsonandoff1 %1").arg(s); }
    void resetProgressAndDrawing() override { events << QStringLiteral("reset"); }
    void showOutputChoice() override { events << QStringLiteral("output choice"); }
    void closeSettingsDialog() override { events << QStringLiteral("dialog closed"); }
    void showCombinationInput() override { events << QStringLiteral("lfk input"); }
};

} // namespace planeframe::test
