#pragma once

// Bars and sections built straight into the data model, result slots filled
// by hand, and the design steps in the run's order.
#include "programs/planeframe/analysis/tests/frame_fixture.h"
#include "programs/planeframe/design/design_preparation.h"
#include "programs/planeframe/design/design_state.h"
#include "programs/planeframe/design/steel_checks.h"
#include "programs/planeframe/design/timber_checks.h"
#include "programs/planeframe/model/analysis_arrays.h"

#include "common/core/design_tables.h"

#include <cmath>

namespace planeframe::test {

// The shipped design tables of the source tree.
inline void loadDesignTables(Model& m)
{
    const QString dir = QStringLiteral(BRAMIL_SOURCE_DATA_DIR "/design-tables/");
    const auto kd = common::readDesignTable(dir + QLatin1String(common::KdTableFile), common::DesignTableKind::Kd);
    const auto kd2 = common::readDesignTable(dir + QLatin1String(common::KdTable2File), common::DesignTableKind::Kd2);
    const auto rho = common::readDesignTable(dir + QLatin1String(common::RhoTableFile), common::DesignTableKind::Rho);
    m.KdTable.redim(Bounds{1, 12}, Bounds{1, kd.rows()});
    for (int r = 1; r <= kd.rows(); ++r)
        for (int c = 1; c <= 12; ++c)
            m.KdTable(c, r) = Cell(kd.at(r, c));
    m.KdTableRows = Cell((long long)kd.rows());
    m.KdTable2.redim(Bounds{1, 11}, Bounds{1, kd2.rows()});
    for (int r = 1; r <= kd2.rows(); ++r)
        for (int c = 1; c <= 11; ++c)
            m.KdTable2(c, r) = Cell(kd2.at(r, c));
    m.KdTable2Rows = Cell((long long)kd2.rows());
    m.RhoTable.redim(Bounds{1, 14}, Bounds{1, rho.rows()});
    for (int r = 1; r <= rho.rows(); ++r)
        for (int c = 1; c <= 14; ++c)
            m.RhoTable(c, r) = float(rho.at(r, c));
    m.RhoTableRows = Int16(rho.rows());
}

struct DesignFixture {
    Frame f;
    Model& m = f.m;
    DesignState d;
    ProfileTable profiles;

    // Rectangle b x h [cm] of a material code with modulus E [kN/cm²], rows 13
    // and 14 as typed; row 23 = 1 when turned by 90°, else 2.
    int rectangle(int code, double b, double h, double E = 1100, bool turned = false)
    {
        const double A = b * h;
        const int s = f.section(E, A, b * h * h * h / 12);
        m.CrossSectionTable(s, CsMaterial) = Cell(code);
        m.CrossSectionTable(s, CsSeries) = Cell(ShapeRectangle);
        m.CrossSectionTable(s, 13) = Cell(b);
        m.CrossSectionTable(s, 14) = Cell(h);
        m.CrossSectionTable(s, CsWo) = Cell(b * h * h / 6);
        m.CrossSectionTable(s, CsWu) = Cell(b * h * h / 6);
        m.CrossSectionTable(s, CsShearArea) = Cell(A);
        m.CrossSectionTable(s, 19) = Cell(h / std::sqrt(12.0));
        m.CrossSectionTable(s, 20) = Cell(b / std::sqrt(12.0));
        m.CrossSectionTable(s, CsOrientation) = Cell(turned ? 1 : 2);
        return s;
    }

    // A horizontal bar of length L [m] after the bars placed so far.
    int beam(double L, int startSection, int endSection = 0)
    {
        const double x0 = m.nodeCount() == 0 ? 0.0 : m.NodeX(m.nodeCount()).num();
        const int a = m.nodeCount() == 0 ? f.node(0, 0, 0, 0, 1) : m.nodeCount();
        const int e = f.node(x0 + L, 0, 1, 0, 1);
        const int b = f.bar(a, e, startSection);
        m.BarTable(BarEndSection, b) = Cell(endSection == 0 ? startSection : endSection);
        return b;
    }

    void setTerm(int k, int t, int lc, double gamma, double psi)
    {
        m.LfkCount = Int16(std::max<int>(m.LfkCount, k));
        m.LfkTermCount(k) = Int16(std::max<int>(m.LfkTermCount(k), t));
        m.LfkTerms(1, t, k) = lc;
        m.LfkTerms(2, t, k) = gamma;
        m.LfkTerms(3, t, k) = psi;
    }

    // Geometry, empty result slots and the material counts.
    void prepare()
    {
        ComputeBarGeometry(m);
        AllocateResultArrays(m);
        for (int b = 1; b <= m.barCount(); ++b)
            for (int j = 0; j <= ResultPoints; ++j)
                m.BarPointX(j, b) = float(j * m.BarLength(b).num() / ResultPoints);
        CountBarsByMaterial(m);
    }

    // The same forces left and right of every point of a bar in a slot.
    void forces(int slot, int bar, double M, double N, double V)
    {
        for (int j = 0; j <= ResultPoints; ++j) {
            m.MomentLeft(slot, j, bar) = m.MomentRight(slot, j, bar) = float(M);
            m.NormalLeft(slot, j, bar) = m.NormalRight(slot, j, bar) = float(N);
            m.ShearLeft(slot, j, bar) = m.ShearRight(slot, j, bar) = float(V);
        }
    }

    // Preparation and checks in the design run's order.
    void run()
    {
        LoadTimberStrengths(m, d);
        PrepareLfkDesignData(m, d);
        AllocateDesignArrays(m, d);
        PrepareDesignSectionValues(m, d);
        PrepareBucklingData(m, d);
        CopySectionProperties(m, d);
        CheckTimberStresses(m, d);
        CheckTimberBuckling(m, d);
        if (combinationMode(m)) {
            ComputeSteelStresses(m, d);
            CheckSteelElasticElastic(m, profiles, d);
            CheckSteelElasticPlastic(m, profiles, d);
            CheckSteelBuckling(m, d);
        }
        DesignFreeSections(m, d);
        ComputeMaxUtilization(m, d);
    }
};

} // namespace planeframe::test
