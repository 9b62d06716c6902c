#include "programs/timbercolumn/model/data_file.h"
#include "programs/timbercolumn/tests/design_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace timbercolumn;
using namespace timbercolumn::testing;

// A column saved with values beyond its boxes opens, computes with them as
// they stand and saves back to the same bytes.
TEST(DataFileValues, BeyondTheBoxesOpenComputeAndSaveBack)
{
    const struct {
        const char* what;
        std::function<void(Model&)> set;
    } cases[] = {
        {"height 12 m", [](Model& m) { m.ColumnHeight = 12; }},
        {"height 0", [](Model& m) { m.ColumnHeight = 0; }},
        {"beta 0 and 15", [](Model& m) { m.BucklingFactorY = 0, m.BucklingFactorZ = 15; }},
        {"gamma,M 0", [](Model& m) { m.GammaM = 0; }},
        {"gamma,M 20", [](Model& m) { m.GammaM = 20; }},
        {"density -5", [](Model& m) { m.SelfWeightDensity = -5; }},
        {"width 0.5 / 600", [](Model& m) { m.SectionWidthY = 0.5, m.SectionWidthZ = 600; }},
        {"fm,k -24", [](Model& m) { m.Fmk = -24; }},
        {"E0,mean 0.05", [](Model& m) { m.E0Mean = 0.05; }},
        {"G,mean 200000", [](Model& m) { m.GMean = 200000; }},
        {"sill fc,90,k 0.05, kc,90 6", [](Model& m) { m.SillPressureCheck = true, m.SillFc90k = 0.05, m.Kc90 = 6; }},
        {"node load 60000 kN, ey 6000 cm", [](Model& m) { m.NodeLoads(1, 4) = 60000, m.NodeLoads(1, 5) = 6000; }},
        {"wind 6000 kN/m", [](Model& m) { barLoad(m, 2, 2, 2, 6000, 6000); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Model f = startUpColumn();
        f.FireDesign = true;
        c.set(f);
        const QByteArray bytes = dataFileBytes(f);
        Model m;
        QString problem;
        ASSERT_EQ(readDataFileBytes(bytes, m, nullptr, &problem), DataFileRead::Read) << problem.toStdString();
        EXPECT_EQ(dataFileBytes(m), bytes);
        computeSectionAndMaterialValues(m);
        design(m);
        for (const QString& line : m.ResultLines)
            EXPECT_FALSE(line.contains(QLatin1String("nan"), Qt::CaseInsensitive)
                         || line.contains(QLatin1String("inf"), Qt::CaseInsensitive))
                << line.toStdString();
        EXPECT_EQ(dataFileBytes(m), bytes) << "after the calculation";
    }
}

// A sill strength or kc,90 of 0 or below opens as written; the sill check
// then says it could not be made instead of a utilisation.
TEST(DataFileValues, ASillWithoutStrengthOpensAndIsNotChecked)
{
    const struct {
        double fc90k;
        float kc90;
    } cases[] = {{0, 1}, {-2.5, 1}, {2.5, 0}, {2.5, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fc90k);
        SCOPED_TRACE(c.kc90);
        Model f = startUpColumn();
        f.SillPressureCheck = true;
        f.SillFc90k = c.fc90k;
        f.Kc90 = c.kc90;
        const QByteArray bytes = dataFileBytes(f);
        Model m;
        QString problem;
        ASSERT_EQ(readDataFileBytes(bytes, m, nullptr, &problem), DataFileRead::Read) << problem.toStdString();
        EXPECT_DOUBLE_EQ(m.SillFc90k, c.fc90k);
        EXPECT_FLOAT_EQ(m.Kc90, c.kc90);
        EXPECT_EQ(dataFileBytes(m), bytes);
        computeSectionAndMaterialValues(m);
        design(m);
        EXPECT_FALSE(m.SillPressureChecked);
        EXPECT_TRUE(m.ResultLines[7].contains(QStringLiteral("kein Nachweis möglich"))) << m.ResultLines[7].toStdString();
    }
}

// A free cantilever of 12 m with G 60000 kN at the head and a wind load of
// 6000 kN/m in z, all beyond their boxes, no self weight. By hand at the
// foot: N = 60000 kN, Hz = 6000 · 12 = 72000 kN,
// My = 6000 · 12² / 2 = 432000 kNm.
TEST(DataFileValues, AColumnBeyondItsBoxesComputesAsWorkedOutByHand)
{
    Model f = column(2);
    f.ColumnHeight = 12;
    nodeLoad(f, 1, 1, 1, 60000);
    barLoad(f, 2, 2, 2, 6000, 6000);
    const QByteArray bytes = dataFileBytes(f);
    Model m;
    ASSERT_EQ(readDataFileBytes(bytes, m), DataFileRead::Read);
    computeSectionAndMaterialValues(m);
    design(m);
    const common::LoadTransfer t = loadTransferOf(m);
    using LT = common::LoadTransfer;
    EXPECT_NEAR(t.at(1, LT::N), 60000, 1e-6);
    EXPECT_NEAR(std::abs(t.at(2, LT::Hz)), 72000, 1e-4);
    EXPECT_NEAR(std::abs(t.at(2, LT::My)), 432000, 1e-3);
    EXPECT_EQ(t.at(2, LT::Hy), 0);
    EXPECT_EQ(dataFileBytes(m), bytes);
}

// A file with E0,mean or G,mean not above 0 opens as written; the checks
// that need the modulus say so, and the deflections are not shown as 0,00.
// The 28/7 column of 6 m under wind tilts, so its bending needs kcrit.
TEST(DataFileValues, ModuliNotAboveZeroOpenAndAreNamed)
{
    const QString noDeflections = QStringLiteral("Verformungen können nicht berechnet werden (E0,mean <= 0)!");
    const struct {
        double e, g;
        const char* stresses;
    } cases[] = {
        {0, 690, "Spannungen: kein Nachweis möglich (E0,mean <= 0)!"},
        {-11000, 690, "Spannungen: kein Nachweis möglich (E0,mean <= 0)!"},
        {11000, 0, "Spannungen: kein Nachweis möglich (G,mean <= 0)!"},
        {11000, -690, "Spannungen: kein Nachweis möglich (G,mean <= 0)!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.e);
        SCOPED_TRACE(c.g);
        Model f = column();
        f.ColumnHeight = 6;
        f.SectionWidthY = 28;
        f.SectionWidthZ = 7;
        f.E0Mean = c.e;
        f.GMean = c.g;
        barLoad(f, 2, 1, 2, 2.0);
        const QByteArray bytes = dataFileBytes(f);
        Model m;
        QString problem;
        ASSERT_EQ(readDataFileBytes(bytes, m, nullptr, &problem), DataFileRead::Read) << problem.toStdString();
        EXPECT_DOUBLE_EQ(m.E0Mean, c.e);
        EXPECT_DOUBLE_EQ(m.GMean, c.g);
        EXPECT_EQ(dataFileBytes(m), bytes);
        computeSectionAndMaterialValues(m);
        design(m);
        EXPECT_EQ(m.ResultLines[0], QString::fromUtf8(c.stresses));
        if (c.e > 0) {
            EXPECT_TRUE(m.ResultLines[4].startsWith(QStringLiteral("|max.wy| = "))) << m.ResultLines[4].toStdString();
        } else {
            EXPECT_EQ(m.ResultLines[4], noDeflections);
            EXPECT_EQ(m.ResultLines[2], QStringLiteral("Verformung: kein Nachweis möglich (E0,mean <= 0) !"));
        }
    }
}
