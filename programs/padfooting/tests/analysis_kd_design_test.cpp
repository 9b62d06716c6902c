#include "programs/padfooting/analysis/collective_pass.h"
#include "programs/padfooting/analysis/kd_design.h"

#include "programs/padfooting/tests/undesignable_footing.h"

#include "common/testing/shipped_tables.h"

#include <gtest/gtest.h>

using namespace padfooting;
using common::DesignTableKind;

namespace {

const common::DesignTables& shippedTables() { return common::test::shippedDesignTables(); }

// Hand-made tables: kd = 40 - row in every class down to 6 at the limit row,
// two compression rows (kd 6 and 5) and a correction table whose only ratio row
// is 0.5 (so every practical section keeps factor 1).
common::DesignTables fixtureTables()
{
    common::DesignTables t;
    t.kd = common::DesignTable(12, common::KdTableLimitRow);
    for (int r = 1; r <= common::KdTableLimitRow; ++r) {
        for (int j = 1; j <= 9; ++j)
            t.kd.at(r, j) = 40 - r;
        t.kd.at(r, 10) = 2.2 + 0.01 * r;
    }
    t.kd2 = common::DesignTable(11, 2);
    for (int j = 1; j <= 9; ++j) {
        t.kd2.at(1, j) = 6;
        t.kd2.at(2, j) = 5;
    }
    t.kd2.at(1, 10) = 2.9;
    t.kd2.at(2, 10) = 3.0;
    t.kd2.at(1, 11) = 0.1;
    t.kd2.at(2, 11) = 0.2;
    t.rho = common::DesignTable(14, 2);
    for (int c = 2; c <= 13; ++c)
        t.rho.at(1, c) = 2.6 + 0.02 * (c - 2);
    t.rho.at(2, 1) = 0.5;
    for (int c = 2; c <= 14; ++c)
        t.rho.at(2, c) = 1;
    return t;
}

struct KdCase {
    const char* what;
    int concreteClass;
    double kd, h, d;
    double ks1, ks2;
    bool impossible;
};

class KdLookUp : public testing::TestWithParam<KdCase> {};

// Expected values interpolated by hand from the rows of the shipped files.
TEST_P(KdLookUp, GivesTheFactorsOfTheShippedTables)
{
    const KdCase& c = GetParam();
    KdFactors f;
    LookUpKdTable(shippedTables(), c.concreteClass, c.kd, c.h, c.d, f);
    EXPECT_NEAR(f.ks1, c.ks1, 5e-4) << c.what;
    EXPECT_NEAR(f.ks2, c.ks2, 5e-4) << c.what;
    EXPECT_EQ(f.impossible, c.impossible) << c.what;
    EXPECT_FALSE(f.tablesMissing) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, KdLookUp,
    testing::Values(KdCase{"above row 1", 3, 30, 60, 55, 2.2, 0, false},
                    // rows 4 and 5 of C20/25: 7.210/2.222 and 5.915/2.230
                    KdCase{"between rows", 3, 55 / std::sqrt(80.0), 60, 55, 2.2286, 0, false},
                    KdCase{"at the limit row", 3, 1.726, 60, 55, 2.817, 0, false},
                    // kdTab2 rows 2 and 3 of C20/25, ratio 3/60 below the first ratio row
                    KdCase{"compression, no correction", 3, 1.700, 60, 57, 2.806, 0.075, false},
                    // ratio 5/60 = 0.08333 between 0.08257 and 0.09091; rho1 1.001 (head 2.80), rho2 1.0231
                    KdCase{"compression, corrected", 3, 1.700, 60, 55, 2.806 * 1.001, 0.075 * 1.02309, false},
                    KdCase{"last compression row", 3, 1.081, 60, 57, 2.6, 1.5, false},
                    KdCase{"below the compression table", 3, 1.0, 60, 55, 1000, 1000, true},
                    KdCase{"C50/60 above row 1", 9, 13.3, 60, 55, 2.2, 0, false}),
    [](const testing::TestParamInfo<KdCase>& i) { return "case" + std::to_string(i.index); });

TEST(KdLookUp, ZeroKdSetsKs1AndKeepsKs2)
{
    KdFactors f;
    f.ks2 = 0.3;
    LookUpKdTable(shippedTables(), 3, 0, 60, 55, f);
    EXPECT_EQ(f.ks1, 1);
    EXPECT_EQ(f.ks2, 0.3);
}

TEST(RhoFactors, OneUpToTheFirstRatioAndTheLastRowBeyondTheTable)
{
    const common::DesignTable& rho = shippedTables().rho;
    struct Case {
        double h, d, ks1, rho1, rho2;
    } cases[] = {
        {60, 57, 2.70, 1, 1},          // ratio 0.05 <= 0.06542
        {100, 75, 2.70, 1.072, 1.736}, // ratio 0.25 beyond 0.20: last row, head 2.70
        {100, 75, 2.59, 1.139, 1.736}, // below the first head: column 2
    };
    for (const Case& c : cases) {
        const RhoFactors f = LookUpRhoFactors(rho, c.h, c.d, c.ks1);
        EXPECT_NEAR(f.rho1, c.rho1, 1e-9) << c.h << " " << c.d;
        EXPECT_NEAR(f.rho2, c.rho2, 1e-9) << c.h << " " << c.d;
    }
}

TEST(DesignStrip, CaseAFaceMomentAndAZeroMoment)
{
    // 160 kNm over 2 m, d = 55 cm: kd = 55 / sqrt(80) = 6.149, ks 2.23, As 6.48 cm²
    const StripDesign s = DesignStrip(shippedTables(), 3, 160, 2, 55, 60);
    EXPECT_NEAR(s.kd, 6.149, 5e-4);
    EXPECT_NEAR(s.tensionAs, 6.48, 0.01 * 6.48);
    EXPECT_EQ(s.compressionAs, 0);
    // 0 is designed as 0.01 kNm with ks 2.2
    const StripDesign z = DesignStrip(shippedTables(), 3, 0, 2, 55, 60);
    EXPECT_NEAR(z.tensionAs, 2.2 * 0.01 / 55, 1e-12);
}

TEST(DesignStrip, ASectionTheTablesCannotDesignGetsNoReinforcement)
{
    const common::DesignTables fixture = fixtureTables();
    // kd = 55 / sqrt(320 / 2) = 4.35 below the last compression row (5)
    const StripDesign s = DesignStrip(fixture, 3, 320, 2, 55, 60);
    EXPECT_TRUE(s.impossible());
    EXPECT_FALSE(s.factors.tablesMissing);
    EXPECT_EQ(s.tensionAs, 0);
    EXPECT_EQ(s.compressionAs, 0);
    // kd = 5.5 between the compression rows: ks1 2.95, ks2 0.15
    const StripDesign ok = DesignStrip(fixture, 3, 200, 2, 55, 60);
    EXPECT_FALSE(ok.impossible());
    EXPECT_NEAR(ok.tensionAs, 200 * 2.95 / 55, 1e-9);
    EXPECT_NEAR(ok.compressionAs, 200 * 0.15 / 55, 1e-9);

    const StripDesign none = DesignStrip(common::DesignTables{}, 3, 160, 2, 55, 60);
    EXPECT_TRUE(none.impossible());
    EXPECT_TRUE(none.factors.tablesMissing);
    EXPECT_EQ(none.tensionAs, 0);
}

// The whole pass on the fixture: a centric collective of 2000 kN on 2 x 2 x 0.6 m
// gives 320 kNm at the faces and a minimum moment of 264 kNm, neither designable.
TEST(DesignStrip, ThePassFlagsTheSectionAndTheSummaryLineSaysSo)
{
    Model m;
    m.FootingDepth = 60;
    m.ColumnWidthX = m.ColumnWidthY = 40;
    m.RebarCoverD4 = 5;
    m.MinimumReinforcement = true;
    m.CollectiveN[1] = 2000;
    m.CollectiveSoilUnitWeight[1] = 0;
    m.CollectiveSurcharge[1] = 0;
    struct Case {
        common::DesignTables tables;
        QString line;
    } cases[] = {
        {fixtureTables(),
         QStringLiteral("Biegebemessung nicht möglich (Druckzone zu klein) --> Fundamentdicke vergrößern!")},
        {common::DesignTables{}, QStringLiteral("Biegebemessung nicht möglich (Bemessungstabellen fehlen)!")},
    };
    for (const Case& c : cases) {
        AnalysisResults r;
        AnalyseDesignCollectives(m, c.tables, r);
        EXPECT_NEAR(r.DesignMomentMy[1], 320, 1e-9);
        EXPECT_TRUE(r.BendingDesign.x);
        EXPECT_TRUE(r.BendingDesign.y);
        EXPECT_EQ(r.RequiredAsXBottom, 0);
        EXPECT_EQ(r.RequiredAsYBottom, 0);
        EXPECT_EQ(r.MinAsX, 0);
        EXPECT_FALSE(r.MinAsXGoverns);
        CalculationResults calc;
        FillCalculationResults(r, calc);
        EXPECT_EQ(summaryFor(m, calc).line[1], c.line);
    }
}

// 1250 kN on the same footing: 200 kNm at the faces, kd = 55 / sqrt(100) = 5.5,
// As = 200 * 2.95 / 55 = 10.73 cm²; the minimum moment of 264 kNm stays beyond the
// tables. Only a required minimum stops the design of the directions.
TEST(DesignStrip, AMinimumThatCannotBeDesignedStopsTheDesignOnlyWhenRequired)
{
    struct Case {
        bool minimum;
        const char* line;
    } cases[] = {
        {false, "erf.Asx = 10,7 cm²      erf.Asy = 10,7 cm²"},
        {true, "Biegebemessung nicht möglich (Druckzone zu klein) --> Fundamentdicke vergrößern!"},
    };
    for (const Case& c : cases) {
        Model m;
        m.FootingDepth = 60;
        m.ColumnWidthX = m.ColumnWidthY = 40;
        m.RebarCoverD4 = 5;
        m.MinimumReinforcement = c.minimum;
        m.CollectiveN[1] = 1250;
        m.CollectiveSoilUnitWeight[1] = 0;
        m.CollectiveSurcharge[1] = 0;
        AnalysisResults r;
        AnalyseDesignCollectives(m, fixtureTables(), r);
        EXPECT_NEAR(r.DesignMomentMy[1], 200, 1e-9);
        EXPECT_NEAR(r.MinMyd, 264, 1e-9);
        EXPECT_EQ(r.MinAsX, 0);
        EXPECT_NEAR(r.RequiredAsXBottom, 200 * 2.95 / 55, 1e-9);
        EXPECT_NEAR(r.RequiredAsYBottom, 200 * 2.95 / 55, 1e-6);
        EXPECT_FALSE(r.MinAsXGoverns);
        EXPECT_EQ(r.BendingDesign.x, c.minimum);
        EXPECT_EQ(r.BendingDesign.y, c.minimum);
        CalculationResults calc;
        FillCalculationResults(r, calc);
        EXPECT_EQ(summaryFor(m, calc).line[1], QString::fromUtf8(c.line)) << c.minimum;
    }
}

// Only the bars along x cannot be designed: the summary line keeps the y area.
TEST(DesignStrip, TheNoteReplacesOnlyTheDirectionThatCouldNotBeDesigned)
{
    const QString note =
        QStringLiteral("Biegebemessung x-Richtung nicht möglich (Druckzone zu klein) --> Fundamentdicke vergrößern!");
    struct Case {
        bool minimum;
        double asY;
        const char* shown;
    } cases[] = {
        {false, 14.60, "      erf.Asy = 14,6 cm²"},
        {true, 21.54, "      erf.Asy = 21,5 cm²"}, // the minimum governs y
    };
    for (const Case& c : cases) {
        Model m;
        AnalysisResults r;
        test::footingUndesignableAlongX(m, r, c.minimum);
        EXPECT_NEAR(r.DesignMomentMy[1], 3240, 1e-6);
        EXPECT_NEAR(r.DesignMomentMx[1], 360, 1e-6);
        EXPECT_NEAR(r.RequiredAsYBottom, c.asY, 0.01);
        EXPECT_EQ(r.RequiredAsYTop, 0);
        CalculationResults calc;
        FillCalculationResults(r, calc);
        EXPECT_EQ(summaryFor(m, calc).line[1], note + QString::fromUtf8(c.shown)) << c.minimum;
    }
}

// 3 x 3 x 0.6 m, N 1000 kN, no soil. With an attached socket of 20 kN on a column
// 20 cm off centre in x, f = 0 leaves V = 135 + 20 = 155 kN at ex = 20 * 0.2 / 155
// = 0.026 m: an eccentric case whose design corners (V/f)/A cannot be formed.
TEST(DesignStrip, AStabilityFactorOfZeroCannotDesignAnEccentricCase)
{
    struct Case {
        double f;
        bool socket;
        bool impossible;
        double centricMoment; // K1 at the faces: 3 * 1.35² / 2 * 1000 / 9
    } cases[] = {
        {0, true, true, 0},
        {0.7, true, false, 0},
        {0, false, false, 303.75},
    };
    for (const Case& c : cases) {
        Model m;
        m.FootingWidthX = m.FootingWidthY = 300;
        m.FootingDepth = 60;
        m.CollectiveN[1] = 1000;
        m.CollectiveStabilityFactor[1] = c.f;
        m.CollectiveSoilUnitWeight[1] = 0;
        m.CollectiveSurcharge[1] = 0;
        m.ColumnAxisX = m.ColumnAxisY = 150;
        if (c.socket) {
            m.SocketKind = 2;
            m.SocketSelfWeight = 20;
            m.ColumnAxisX = 170;
        }
        AnalysisResults r;
        AnalyseDesignCollectives(m, shippedTables(), r);
        EXPECT_EQ(r.BendingDesign.noStabilityFactor, c.impossible) << c.f << " " << c.socket;
        if (c.centricMoment > 0) {
            EXPECT_NEAR(r.DesignMomentMy[1], c.centricMoment, 1e-9);
        }
        CalculationResults calc;
        FillCalculationResults(r, calc);
        const QString line = summaryFor(m, calc).line[1];
        EXPECT_EQ(line == QStringLiteral("Biegebemessung nicht möglich (Faktor für Standsicherheit = 0)!"),
                  c.impossible)
            << line.toStdString();
    }
}

} // namespace
