#include "programs/steelcolumn/model/section_values.h"
#include "programs/steelcolumn/app/analysis_steps.h"
#include "programs/steelcolumn/app/calculation_run.h"

#include "platform/core/context.h"

#include <gtest/gtest.h>

using namespace steelcolumn;

namespace {

// Pendulum column H 4 m, IPE 200 (curves a / b) in S235, γM 1,1, no self
// weight, G 100 kN centric; the section values from the table row.
Model ipe200Column()
{
    Model m;
    m.ProfileFamily = 1;
    m.ProfileIndex = 1;
    m.ColumnHeight = 4;
    m.IncludeSelfWeight = false;
    common::ProfileTable t;
    t.setCount(1, 1);
    int c = 1;
    for (const common::Cell& v : {common::Cell("IPE 200"), common::Cell(200), common::Cell(100), common::Cell(5.6),
                                  common::Cell(8.5), common::Cell(12), common::Cell("a"), common::Cell("b")})
        t.setValue(1, c++, 1, v);
    ComputeRolledISectionValues(m, t);
    m.NodeLoadCount = 1;
    const float node[] = {1, 1, 1, 100, 0, 0};
    for (int i = 0; i < 6; ++i)
        m.NodeLoads(1, i + 1) = node[i];
    return m;
}

void addWindInZ(Model& m, float q)
{
    m.BarLoadCount = 1;
    const float bar[] = {2, 2, 2, q, q, 0, 0};
    for (int i = 0; i < 7; ++i)
        m.BarLoads(1, i + 1) = bar[i];
}

class DesignRun : public ::testing::Test {
protected:
    void SetUp() override { platform::Context::instance().setDecimalSeparator(QLatin1Char(',')); }
};

} // namespace

TEST_F(DesignRun, ResultLinesOfTheCalculation)
{
    Model m = ipe200Column();
    addWindInZ(m, 2);
    AnalysisSteps steps;
    RunCalculation(m, steps);
    EXPECT_EQ(m.ResultLines[0], QStringLiteral("max. Ausnutzung aus Spannungen (e-p) = 0,33 <= 1,00"));
    EXPECT_EQ(m.ResultLines[1], QStringLiteral("max. Ausnutzung für Biegeknicken = 0,97 <= 1,00"));
    EXPECT_EQ(m.ResultLines[2], QStringLiteral("max. Ausnutzung für Biegedrillknicken = 1,12 > 1,00!!!"));
    EXPECT_TRUE(m.ResultLineRed[2]);
    EXPECT_FALSE(m.ResultLineRed[0]);
    // fz = 5·2·4⁴/(384·21000·1943,17·10⁻⁴)·100 = 0,163 cm.
    EXPECT_EQ(m.ResultLines[4], QStringLiteral("|max.fy| = 0,00 cm   /   |max.fz| = 0,16 cm"));
    EXPECT_FALSE(m.NoLoadsEntered);

    // Held in z: the shown fz is 0, the deflection in y is computed.
    m.HeadRestraint = 3;
    addWindInZ(m, 0);
    m.BarLoads(1, 2) = 1; // in y now
    m.BarLoads(1, 4) = m.BarLoads(1, 5) = 2;
    RunCalculation(m, steps);
    EXPECT_EQ(m.MaxDeflectionZ, 0.0f);
    // 5·2·4⁴/(384·21000·142,37·10⁻⁴)·100 = 2,230 cm.
    EXPECT_NEAR(m.MaxDeflectionY, 2.230, 0.003);
    EXPECT_EQ(m.ResultLines[2], QStringLiteral("Kein Nachweis für Biegedrillknicken erforderlich!"));
}

TEST_F(DesignRun, NoLoadsAndNoProfile)
{
    Model m = ipe200Column();
    m.NodeLoadCount = 0;
    AnalysisSteps steps;
    RunCalculation(m, steps);
    EXPECT_TRUE(m.NoLoadsEntered);
    EXPECT_TRUE(m.ResultLines[0].isEmpty());
    EXPECT_EQ(m.ResultLines[2], QStringLiteral("Es wurden keine Lasten eingegeben --> Kein Nachweis möglich!"));

    // The deflection reads E·I only: a missing area or plastic normal force
    // refuses the checks but keeps the deflection line of the intact
    // column; a missing moment of inertia gives its direction the note and
    // keeps the other's value.
    Model intact = ipe200Column();
    addWindInZ(intact, 2);
    RunCalculation(intact, steps);
    // fz = 5·2·4⁴/(384·21000·1943,17·10⁻⁴)·100 = 0,163 cm; no load in y.
    const QString deflection = QStringLiteral("|max.fy| = 0,00 cm   /   |max.fz| = 0,16 cm");
    EXPECT_EQ(intact.ResultLines[4], deflection);
    const QString note =
        QStringLiteral("Verformungen können nicht berechnet werden (keine Biegesteifigkeit Iy bzw. Iz)!");
    struct Case {
        const char* what;
        double SectionValues::* value;
        bool refused;
        QString line;
    };
    const Case cases[] = {
        {"Npl", &SectionValues::PlasticNormalForce, true, deflection},
        {"A", &SectionValues::SectionArea, true, deflection},
        {"Iz", &SectionValues::SectionIz, false, QStringLiteral("|max.fz| = 0,16 cm   /   ") + note},
        {"Iy", &SectionValues::SectionIy, false, QStringLiteral("|max.fy| = 0,00 cm   /   ") + note},
    };
    for (const Case& c : cases) {
        Model m2 = ipe200Column();
        addWindInZ(m2, 2);
        m2.section.*c.value = 0;
        RunCalculation(m2, steps);
        EXPECT_EQ(m2.design.NoValidProfile, c.refused) << c.what;
        if (c.refused) {
            EXPECT_EQ(m2.ResultLines[0], QStringLiteral("Kein gültiges Profil gewählt - kein Nachweis möglich!"));
            EXPECT_TRUE(m2.ResultLines[1].isEmpty()) << c.what;
            EXPECT_TRUE(m2.ResultLines[2].isEmpty()) << c.what;
        }
        EXPECT_EQ(m2.ResultLines[4], c.line) << c.what;
    }
}

// A shear or moment resistance of 0 costs only the checks that meet a load
// of its own. The column of ResultLinesOfTheCalculation by hand (fyd =
// 24/1,1 = 21,818 kN/cm², A 28,48 cm², Wpl,y 220,6 cm³: Npl,d 621,4 kN,
// Mpl,y,d 48,14 kNm); combination 1,35·G + 1,50·W: N 135 kN, My 1,5·2·4²/8
// = 6 kNm, Vz 1,5·2·4/2 = 6 kN, no Mz and no Vy.
//   stresses: 0,9·6/48,14 + 135/621,4 = 0,329;
//   buckling about z: λ̄z = 400/2,236/92,93 = 1,925, curve b κz = 0,224:
//   135/(0,224·621,4) = 0,969;
//   lateral-torsional: Mki = 1,12·π²·21000·142,4/400²·√397/100/1,1 = 37,4
//   kNm, λ̄M = √(48,14/37,4) = 1,134, κM = (1/(1 + λ̄M⁵))^0,4 = 0,655,
//   ky = 1 − (0,15·1,925·1,3 − 0,15)·0,969 = 0,782: 0,969 + 0,782·6/(48,14·
//   0,655) = 1,118.
TEST_F(DesignRun, MissingShearOrMomentResistanceCostsOnlyTheChecksThatMeetItsLoad)
{
    const QString stress = QStringLiteral("max. Ausnutzung aus Spannungen (e-p) = 0,33 <= 1,00");
    const QString buckling = QStringLiteral("max. Ausnutzung für Biegeknicken = 0,97 <= 1,00");
    const QString ltb = QStringLiteral("max. Ausnutzung für Biegedrillknicken = 1,12 > 1,00!!!");
    const QString noStress
        = QStringLiteral("Spannungsnachweis kann für dieses Profil nicht geführt werden - kein Nachweis möglich!");
    const QString noBuckling
        = QStringLiteral("Biegeknicken kann für dieses Profil nicht nachgewiesen werden - kein Nachweis möglich!");
    const QString noLtb = QStringLiteral("Biegedrillknicken kann für dieses Profil nicht nachgewiesen werden! ");
    struct Case {
        const char* what;
        double SectionValues::*value;
        QString lines[3];
    };
    const Case cases[] = {
        // No Mz and no Vy: their ratios are 0, every line as intact.
        {"Mpl,z", &SectionValues::PlasticMomentZ, {stress, buckling, ltb}},
        {"Vpl,y", &SectionValues::PlasticShearY, {stress, buckling, ltb}},
        // vz is read by the stress table and by the shear reduction of the
        // buckling check; the lateral-torsional check reads no shear.
        {"Vpl,z", &SectionValues::PlasticShearZ, {noStress, noBuckling, ltb}},
        {"Mpl,y", &SectionValues::PlasticMomentY, {noStress, noBuckling, noLtb}},
    };
    AnalysisSteps steps;
    for (const Case& c : cases) {
        Model m = ipe200Column();
        addWindInZ(m, 2);
        m.section.*c.value = 0;
        RunCalculation(m, steps);
        EXPECT_FALSE(m.design.NoValidProfile) << c.what;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(m.ResultLines[i], c.lines[i]) << c.what << " line " << i;
        EXPECT_FALSE(m.ResultLineRed[0]) << c.what;
    }

    // Held in y the column bends about y alone: with Vpl,z = 0 under Vz the
    // stress and buckling checks cannot be formed.
    Model held = ipe200Column();
    addWindInZ(held, 2);
    held.HeadRestraint = 2;
    held.section.PlasticShearZ = 0;
    RunCalculation(held, steps);
    EXPECT_EQ(held.ResultLines[0], noStress);
    EXPECT_EQ(held.ResultLines[1], noBuckling);
}
