/*
 * Tests the control flow of runCalculation and the result texts built by resetLabels and
 * resultLabels. The calculation tests replace the real stages with a recorder that returns preset
 * outcomes, so they show order and end state without computing anything. The label tests go the
 * other way: they write results into a model by hand and compare the German texts and colours made
 * from them.
 */
#include "programs/contrafter/analysis/calculation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace contrafter;

namespace {

// Stages that record their calls and leave hand-set results.
class Stages : public RunServices {
public:
    std::vector<std::string> calls;
    // Kept apart from rest, so a test can let the solver succeed while the later stages report a
    // failure.
    StageResult solve = StageResult::Done;
    StageResult rest = StageResult::Done;
    StageResult SolveFrame(Model&) override { return note("solve", solve); }
    StageResult CombineLoadCases(Model&) override { return note("combine", rest); }
    StageResult CombineFireSituation(Model&) override { return note("fire forces", rest); }
    StageResult CheckDeflections(Model&) override { return note("deflections", rest); }
    StageResult CollectSupportForces(Model&) override { return note("supports", rest); }
    StageResult DesignCrossSection(Model&) override { return note("design", rest); }
    StageResult DesignFireResistance(Model&) override { return note("fire design", rest); }
    StageResult CombineBearingForces(Model&) override { return note("bearing forces", rest); }
    StageResult CheckBearingPressure(Model&) override { return note("bearing", rest); }
    StageResult ComputeUpliftForces(Model&) override { return note("uplift", rest); }

private:
    // Records the name before the outcome is returned, so a failing stage still shows up in calls.
    StageResult note(const char* name, StageResult r)
    {
        calls.emplace_back(name);
        return r;
    }
};

Model position()
{
    Model m;
    setNewPosition(m);
    return m;
}

} // namespace

TEST(ContrafterCalculation, StagesRunInOrderAndOnlyWhenSwitchedOn)
{
    const std::vector<std::string> plain = {"solve", "combine", "deflections", "supports", "design"};
    const std::vector<std::string> all = {"solve", "combine", "fire forces", "deflections", "supports", "design",
        "fire design", "bearing forces", "bearing", "uplift"};
    Model m = position();
    Stages s;
    EXPECT_EQ(runCalculation(m, s), RunEnd::Calculated);
    EXPECT_EQ(s.calls, plain);
    EXPECT_TRUE(m.AnalysisValid);

    // The three switches together add five stages to the plain five. They are inserted between the
    // others and not simply appended: "fire forces" comes before the deflections, "fire design"
    // after the design.
    m.in.FireDesignOn = m.in.BearingCheckOn = true;
    m.in.UpliftCheckOn = true;
    // A fresh recorder, because calls keeps growing over several runs.
    Stages every;
    runCalculation(m, every);
    EXPECT_EQ(every.calls, all);
}

TEST(ContrafterCalculation, UnstableSystemLeavesNoValidResults)
{
    Model m = position();
    Stages s;
    s.solve = StageResult::Unstable;
    EXPECT_EQ(runCalculation(m, s), RunEnd::Unstable);
    EXPECT_EQ(m.SystemUnstable, 1);
    EXPECT_FALSE(m.AnalysisValid);

    // A later stage that isn't computed differs from an unstable system: the run ends as
    // NotComputed, yet AnalysisValid stays true.
    Model n = position();
    Stages later;
    later.rest = StageResult::NotComputed;
    EXPECT_EQ(runCalculation(n, later), RunEnd::NotComputed);
    EXPECT_TRUE(n.AnalysisValid);
}

TEST(ContrafterLabels, ResetTextsAndColours)
{
    const ResultLabels l = resetLabels();
    EXPECT_EQ(l[4].text, QStringLiteral("M + N Feld : eta nicht berechnet ! "));
    EXPECT_EQ(l[1].text, QStringLiteral("M + N Stütze : eta nicht berechnet ! "));
    EXPECT_EQ(l[3].text, QStringLiteral("Durchbiegung: eta nicht berechnet ! "));
    // Labels without a message hold one blank, not an empty text.
    for (int i : {0, 2, 5, 6, 7, 8})
        EXPECT_EQ(l[std::size_t(i)].text, QStringLiteral(" ")) << i;
    for (int i : {4, 1, 3, 7, 8})
        EXPECT_EQ(l[std::size_t(i)].colour, LabelColour::Black) << i;
}

// The sign and the colour follow the stored value, the digits the rounded one. So 1.004 prints as
// 1,00 but is marked as exceeded in dark red, while 0.996 also prints as 1,00 and still passes.
// The field label marks an excess with three exclamation marks, the deflection label with six.
TEST(ContrafterLabels, UtilisationsCompareUnroundedWithOne)
{
    const struct {
        double eta;
        const char* field;
        const char* deflection;
        LabelColour colour;
    } cases[] = {
        {1.0, "1,00 = 1,00    LFK=", "1,00 = 1,00", LabelColour::Black},
        {1.004, "1,00 > 1,00 !!!    LFK=", "1,00 > 1,00 !!!!!!", LabelColour::DarkRed},
        {0.996, "1,00 < 1,00    LFK=", "1,00 < 1,00", LabelColour::Black},
        {0.5, "0,50 < 1,00    LFK=", "0,50 < 1,00", LabelColour::Black},
    };
    for (const auto& c : cases) {
        Model m = position();
        m.res.EtaBending = c.eta;
        m.res.EtaDeflection = c.eta;
        m.res.GoverningCombinationField = 2;
        m.res.CombinationNames(2) = QStringLiteral("g+s");
        // Lies exactly between two printed values and comes out as 7,13, so halves are rounded up
        // here and not to the even digit.
        m.res.MaxBendingStressField = 7.125;
        const ResultLabels l = resultLabels(m);
        EXPECT_EQ(l[4].text, QStringLiteral("Md + Nd Feld   :  eta = ") + QString::fromUtf8(c.field)
                + QStringLiteral("g+s    |max.Sigma,d| = 7,13 N/mm²"))
            << c.eta;
        EXPECT_EQ(l[4].colour, c.colour) << c.eta;
        EXPECT_EQ(l[3].text, QStringLiteral("Durchbiegung :  max.eta = ") + QString::fromUtf8(c.deflection)) << c.eta;
        EXPECT_EQ(l[3].colour, c.colour) << c.eta;
    }
}

TEST(ContrafterLabels, ForcesDeflectionsFireAndBearing)
{
    Model m = position();
    Results& r = m.res;
    r.DesignMomentSupport = -4.256;
    r.DesignNormalForceSupport = -3.1;
    r.DesignMomentField = 2.5;
    // Set for the field alone, so the support label still has to name the basic combination.
    // Likewise the note on lateral buckling belongs to the field stress in label 4 and must not
    // appear in label 1.
    r.AccidentalGovernsField = true;
    r.FinalDeflectionField = 0.734;
    r.FinalDeflectionCantilever = 0.2;
    m.in.LateralBucklingCheckOn = true;
    ResultLabels l = resultLabels(m);
    EXPECT_EQ(l[0].text, QStringLiteral("Md,S / Nd,S = -4,26 / -3,10 (Stütze) --> Grundkombination"));
    EXPECT_EQ(l[2].text, QStringLiteral("Md,F / Nd,F = 2,50 / 0,00 (Feld) --> außergew.LFK"));
    EXPECT_EQ(l[5].text, QStringLiteral("ext.w,fin Feld = 0,73 cm (quasi-ständig)"));
    EXPECT_EQ(l[6].text, QStringLiteral("ext.w,fin Kragarm = 0,20 cm (quasi-ständig)"));
    EXPECT_TRUE(l[4].text.endsWith(QStringLiteral(" N/mm²    (inkl. Kippen)")));
    EXPECT_FALSE(l[1].text.contains(QStringLiteral("Kippen")));
    // Fire design and bearing check off: their labels keep the blank.
    EXPECT_EQ(l[7].text, QStringLiteral(" "));
    EXPECT_EQ(l[8].text, QStringLiteral(" "));

    // With both cantilevers at 0 the cantilever deflection label becomes an empty text, unlike the
    // single blank of a check that is switched off.
    m.in.CantileverLeft = 0;
    m.in.CantileverRight = 0;
    m.in.FireDesignOn = true;
    m.in.BearingCheckOn = true;
    // Burning through replaces the utilisation text altogether; once it is reset below, the same
    // label shows the ratio 0.81.
    r.FireBurnsThrough = 1;
    r.EtaBearing = 1.2;
    l = resultLabels(m);
    EXPECT_EQ(l[6].text, QString());
    EXPECT_EQ(l[7].text, QStringLiteral("Brandbemessung nicht möglich, Sparren brennt komplett ab!"));
    EXPECT_EQ(l[7].colour, LabelColour::DarkRed);
    EXPECT_EQ(l[8].text, QStringLiteral("Auflagerpressung :  max.eta = 1,20 > 1,00 !!!"));
    EXPECT_EQ(l[8].colour, LabelColour::DarkRed);
    r.FireBurnsThrough = 0;
    r.EtaFire = 0.81;
    EXPECT_EQ(resultLabels(m)[7].text, QStringLiteral("Brandbemessung :  max.eta = 0,81 < 1,00"));
    // A fire check without a strength leaves the maximum unknown.
    r.FireCheckPossible = false;
    l = resultLabels(m);
    EXPECT_EQ(l[7].text, QStringLiteral("Brandbemessung :  kein Nachweis möglich!"));
    EXPECT_EQ(l[7].colour, LabelColour::DarkRed);
}
