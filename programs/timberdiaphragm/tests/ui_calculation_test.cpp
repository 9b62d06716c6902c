// The calculation commands of the main window: preparation, the rule check
// with its list, the run and its verdict.

#include "programs/timberdiaphragm/app/calculation.h"
#include "programs/timberdiaphragm/app/captions.h"
#include "programs/timberdiaphragm/app/load_dialog.h"
#include "programs/timberdiaphragm/app/wind_dialog.h"
#include "programs/timberdiaphragm/model/project_file.h"
#include "programs/timberdiaphragm/tests/ui_test_support.h"

#include "platform/testing/scripted_messages.h"
#include "platform/ui/controls.h"

#include <QFile>

#include <cmath>
#include <functional>
#include <iomanip>

#include <gtest/gtest.h>

using namespace timberdiaphragm;
using namespace timberdiaphragm::test;

namespace {

const QString RuleFaults = QStringLiteral("Es liegen konstruktive Fehler vor, bitte Hinweise beachten und Fehler beheben!");
const QString NotAllChecks = QStringLiteral("Es werden nicht alle Nachweise erfüllt, bitte Ergebnisse prüfen! ");

// bx by, walls along x at y 0 and by, along y at x 0 and bx; wind 2 + 1 kN/m
// in x.
void examplePosition(Form1& form, Model& m, double bx, double by)
{
    form.Textbox1[0]->setValue(bx);
    form.Textbox1[1]->setValue(by);
    m.WallCount = 4;
    const float walls[4][4] = {{0, 0, float(bx), 0},
                               {0, float(by), float(bx), float(by)},
                               {0, 0, 0, float(by)},
                               {float(bx), 0, float(bx), float(by)}};
    for (int i = 1; i <= 4; ++i)
        for (int c = 1; c <= 4; ++c)
            m.WallTable(i, c) = walls[i - 1][c - 1];
    m.WindPressureX = common::Cell(2.0);
    m.WindSuctionX = common::Cell(1.0);
    m.FreePanelEdges = common::Cell(false);
    m.EffectiveHeightOption = 2;
}

// The warning of an unstable system: an exclamation, OK alone and the
// program's own title.
void expectUnstableWarning(platform::test::ScriptedMessages& messages)
{
    messages.expectExactly(kUnstableSystemMessage, QString());
}

bool unstableWarningAsAWarning(const platform::test::ScriptedMessages& messages)
{
    return !messages.shown().isEmpty() && messages.shown().last().text == kUnstableSystemMessage &&
           messages.shown().last().style == (platform::vbOKOnly | platform::vbExclamation);
}

TEST_F(DiaphragmWindow, ExamplePositionRunsToItsResults)
{
    examplePosition(*form, state.model, 6, 10);
    form->ComErgEin2_Click();
    EXPECT_EQ(form->List1->ListCount(), 0);
    ASSERT_NE(form->openDialog(), nullptr);
    EXPECT_EQ(form->openDialog()->windowTitle(), captions::Form23);
    form->openDialog()->unload();
    settle();

    // Pressure and suction: 1.5 x 3 kN/m over the 10 m span between the
    // wall lines, h = min(by 10; bx 6) = 6 m.
    const CheckValues& c = state.Checks;
    EXPECT_NEAR(state.Distribution.DiaphragmShearX, 22.5, 1e-3);
    EXPECT_NEAR(state.Distribution.DiaphragmMomentX, 56.25, 1e-2);
    EXPECT_DOUBLE_EQ(c.actions.x.EffectiveHeight, 6);
    EXPECT_NEAR(c.actions.x.ShearFlow0, 3.75, 1e-3);
    EXPECT_DOUBLE_EQ(c.actions.x.ShearFlow90, 3.0);
    EXPECT_NEAR(c.actions.x.ChordForce, 9.375, 1e-3);
    EXPECT_FALSE(state.model.OneSidedLoadingX);
    // C24 short-term, OSB/3 15 mm NKL 1.
    EXPECT_NEAR(state.Materials.rib.RibFmd, 16.615, 1e-3);
    EXPECT_NEAR(state.Materials.sheathing[0].Fvd, 4.708, 1e-3);
    EXPECT_GT(c.capacities.ShearCapacity0, 0);
    EXPECT_TRUE(state.AllChecksPassed);
}

TEST_F(DiaphragmWindow, RuleMessagesListedAndNothingRuns)
{
    examplePosition(*form, state.model, 6, 10);
    state.model.Sheathing1Material = common::Cell(4);
    state.model.Sheathing1Thickness = common::Cell(14);
    state.model.RibSpacing = 600; // 1250 is no multiple of 600
    messages.expectExactly(RuleFaults, QStringLiteral(" Fehler"));
    form->ComErgDruck_Click();
    EXPECT_EQ(form->openDialog(), nullptr);
    ASSERT_EQ(form->List1->ListCount(), 3);
    EXPECT_EQ(form->List1->List(0),
              QStringLiteral("Plattenbreite der Beplankung 1 ist kein Vielfaches des Rippenabstandes --> unzulässig!"));
    EXPECT_EQ(form->List1->List(1),
              QStringLiteral("Beplankung 1: Nägel sind für Gipskartonplatte GKBI nicht zulässig! Bitte ändern!"));
    EXPECT_EQ(form->List1->List(2), QStringLiteral("Beplankung 1: Keine Plattendicke nach DIN 1052(2008)! Bitte "
                                                   "benutzen Sie die vorgeschlagenen Plattendicken!"));
    EXPECT_EQ(state.MessageCount, 3);
}

// A file may hold a fastener type the list does not fill: it is refused
// on every board, named by the list's empty entry.
TEST_F(DiaphragmWindow, FastenerTypeWithoutANameIsRefused)
{
    examplePosition(*form, state.model, 6, 10);
    state.model.FastenerType1 = 9;
    form->Zuweisen();
    CheckConstructionRules(state);
    ASSERT_EQ(state.MessageCount, 1);
    EXPECT_EQ(state.MessageList(1), QStringLiteral("Beplankung 1:  sind für OSB/3 nicht zulässig! Bitte ändern!"));
}

TEST_F(DiaphragmWindow, RibHeightRuleReadsTheGradeNowEntered)
{
    // d 6 mm in GL36h: hmin = max(84; (78 - 30) x 450 / 200) = 108 mm.
    examplePosition(*form, state.model, 6, 10);
    Model& m = state.model;
    m.FastenerDiameter1 = 6;
    m.HeadDiameter1 = 12;
    m.FastenerLength1 = 100;
    m.FastenerSpacing1 = 150;
    m.EdgeRibHeight = 90;
    m.RibMaterial = 12;
    form->Zuweisen();
    CheckConstructionRules(state);
    ASSERT_GE(state.MessageCount, 1);
    bool splitting = false;
    for (int i = 1; i <= state.MessageCount; ++i)
        splitting |= state.MessageList(i).contains(QStringLiteral("Spaltgefahr"));
    EXPECT_TRUE(splitting);
}

TEST_F(DiaphragmWindow, NarrowPlanFailsTheVerdict)
{
    examplePosition(*form, state.model, 20, 4.9);
    messages.expectExactly(NotAllChecks, QStringLiteral(" Hinweis"));
    form->ComErgEin2_Click();
    EXPECT_EQ(state.Rules.DiaphragmProportionFlag, 1);
    ASSERT_NE(form->openDialog(), nullptr);
    form->openDialog()->unload();
    settle();
}

// Edge ribs of no width, which a file may hold, pass every construction rule
// with two layers; the chords then have no area to take their force, and the
// checks fail.
TEST_F(DiaphragmWindow, EdgeRibsWithoutWidthFailTheChordCheck)
{
    examplePosition(*form, state.model, 20, 10);
    state.model.SingleSheathing = false;
    state.model.EdgeRibWidth = 0;
    form->Zuweisen();
    messages.expectExactly(NotAllChecks, QStringLiteral(" Hinweis"));
    form->ComErgEin2_Click();
    EXPECT_EQ(state.MessageCount, 0);
    EXPECT_FLOAT_EQ(state.Checks.x.ChordCompression, 10);
    ASSERT_NE(form->openDialog(), nullptr);
    form->openDialog()->unload();
    settle();
}

TEST_F(DiaphragmWindow, WallsThroughOnePointStopAsUnstable)
{
    // x walls of 2 and 3 m on y 0 and a y wall on x 0: all three lines pass
    // through (0, 0), which leaves the offset moment of the wind about it
    // (e = 5 m, 3 kN/m x 10 m: 150 kNm) to nothing. The same with the x line
    // alone.
    const std::vector<std::pair<const char*, int>> layouts{{"x and y lines through (0, 0)", 3}, {"x line alone", 2}};
    for (const auto& [what, walls] : layouts) {
        examplePosition(*form, state.model, 6, 10);
        Model& m = state.model;
        m.WallCount = std::int16_t(walls);
        const float rows[3][4] = {{0, 0, 2, 0}, {3, 0, 6, 0}, {0, 0, 0, 10}};
        for (int i = 1; i <= walls; ++i)
            for (int c = 1; c <= 4; ++c)
                m.WallTable(i, c) = rows[i - 1][c - 1];
        expectUnstableWarning(messages);
        form->ComErgEin2_Click();
        EXPECT_EQ(messages.pending(), 0) << what;
        EXPECT_TRUE(unstableWarningAsAWarning(messages)) << what;
        EXPECT_EQ(m.WallLineCountX, 1) << what;
        EXPECT_EQ(form->openDialog(), nullptr) << what;
        // Neither the single-line statics nor the design has run.
        EXPECT_EQ(state.Distribution.OffsetMomentX, 0.0) << what;
        EXPECT_EQ(state.Distribution.DiaphragmShearX, 0.0) << what;
        EXPECT_EQ(state.Checks.capacities.ShearCapacity0, 0.0) << what;
        EXPECT_FALSE(state.AllChecksPassed) << what;
    }
}

// One x wall of 6 m on y 5 under wind 2 + 1 kN/m in x, nothing in y: the
// line stands on the load centroid (e = 0), so the strip is a double
// cantilever of 5 m each side. By hand: line force 3 x 10 = 30 kN, all on
// the one wall; M = 3 x 5² / 2 = 37,5 kNm, V = 3 x 5 = 15 kN, design values
// x 1,5: 56,25 kNm and 22,5 kN; no edge rib, the line lies inside the plan.
TEST_F(DiaphragmWindow, OneLineOnTheLoadCentroidCalculates)
{
    examplePosition(*form, state.model, 6, 10);
    Model& m = state.model;
    m.WallCount = 1;
    const float row[4] = {0, 5, 6, 5};
    for (int c = 1; c <= 4; ++c)
        m.WallTable(1, c) = row[c - 1];
    form->ComErgEin2_Click();
    EXPECT_TRUE(messages.shown().isEmpty() || messages.shown().last().text != kUnstableSystemMessage);
    EXPECT_EQ(form->List1->ListCount(), 0);
    ASSERT_NE(form->openDialog(), nullptr);
    form->openDialog()->unload();
    settle();
    EXPECT_EQ(m.WallLineCountX, 1);
    EXPECT_EQ(m.WallLineCountY, 0);
    const DistributionResults& d = state.Distribution;
    EXPECT_NEAR(d.WallLineForcesX(1), 30.0, 1e-9);
    EXPECT_NEAR(d.WallLoadsX(1), 30.0, 1e-9);
    EXPECT_NEAR(d.DiaphragmMomentX, 56.25, 1e-9);
    EXPECT_NEAR(d.DiaphragmShearX, 22.5, 1e-9);
    EXPECT_EQ(d.EdgeRibForceX, 0.0);
    EXPECT_NEAR(d.OffsetEccentricityX, 0.0, 1e-12);
    EXPECT_NEAR(d.OffsetMomentX, 0.0, 1e-9);
}

TEST_F(DiaphragmWindow, ObliqueWallThroughTheCornerStopsAsUnstable)
{
    // bx 12, by 10, walls (0;0)-(12;0), (0;0)-(0;10) and (0;ya)-(12;10),
    // wind 2 kN/m in x and 3 kN/m in y. With ya = 0 all three lines pass
    // through (0, 0) and nothing takes the moment of the y wind about it
    // (3 x 12 x 6 = 216 kNm); 1 cm higher the oblique wall takes it.
    const struct {
        const char* what;
        float ya;
        bool unstable;
    } cases[] = {{"through (0, 0)", 0.0f, true}, {"1 cm off (0, 0)", 0.01f, false}};
    for (const auto& c : cases) {
        examplePosition(*form, state.model, 12, 10);
        Model& m = state.model;
        m.WallCount = 3;
        const float rows[3][4] = {{0, 0, 12, 0}, {0, 0, 0, 10}, {0, c.ya, 12, 10}};
        for (int i = 1; i <= 3; ++i)
            for (int col = 1; col <= 4; ++col)
                m.WallTable(i, col) = rows[i - 1][col - 1];
        m.WindPressureX = common::Cell(2.0);
        m.WindSuctionX = common::Cell(0.0);
        m.WindPressureY = common::Cell(3.0);
        m.WindSuctionY = 0.0f;
        if (c.unstable)
            expectUnstableWarning(messages);
        form->ComErgEin2_Click();
        EXPECT_EQ(messages.pending(), 0) << c.what;
        EXPECT_EQ(form->openDialog() != nullptr, !c.unstable) << c.what;
        if (form->openDialog()) {
            form->openDialog()->unload();
            settle();
        }
        EXPECT_EQ(m.WallLineCountX, 2) << c.what;
        EXPECT_EQ(m.WallLineCountY, 2) << c.what;
        if (c.unstable) {
            EXPECT_EQ(state.Distribution.OffsetMomentY, 0.0) << c.what;
            EXPECT_EQ(state.Distribution.WallLoadsY(3), 0.0f) << c.what;
        } else {
            EXPECT_GT(state.Distribution.WallLoadsY(3), 0.0f) << c.what;
        }
    }
}

TEST_F(DiaphragmWindow, UnstableFrameStopsBeforeAnythingElse)
{
    // Wall lines in x of 0.01 m (y 0) and 1000 m (y 10): the foot of the
    // second wall member lies 0.01 / 1000 m below the strip, which the
    // single-precision node coordinate z = 1000 cannot hold, so the member has
    // no length and the foot's rotation no stiffness.
    const std::vector<std::pair<const char*, void (Form1::*)()>> commands{
        {"result view", &Form1::ComErgEin2_Click}, {"printout", &Form1::ComErgDruck_Click}};
    for (const auto& [name, command] : commands) {
        examplePosition(*form, state.model, 1000, 10);
        state.model.WallTable(1, 3) = 0.01f;
        expectUnstableWarning(messages);
        (form.get()->*command)();
        EXPECT_EQ(messages.pending(), 0) << name;
        EXPECT_TRUE(unstableWarningAsAWarning(messages)) << name;
        EXPECT_EQ(state.model.WallLineCountX, 2) << name;
        EXPECT_EQ(form->openDialog(), nullptr) << name;
        EXPECT_EQ(form->List1->ListCount(), 0) << name;
        // Neither the frame's evaluation nor the design after it has run.
        EXPECT_EQ(state.Distribution.DiaphragmShearX, 0.0) << name;
        EXPECT_EQ(state.Distribution.EdgeRibForceX, 0.0) << name;
        EXPECT_EQ(state.Checks.actions.x.ShearFlow0, 0.0) << name;
        EXPECT_EQ(state.Checks.capacities.ShearCapacity0, 0.0) << name;
        EXPECT_FALSE(state.AllChecksPassed) << name;
    }
}

// The automatic wind dialog at h 8, zone 1 at 300 m, z 10,5 (q 0,65),
// hx = hy = 3, no additional loads; then the load dialog's commit.
class AutomaticWind : public DiaphragmWindow {
protected:
    void SetUp() override
    {
        DiaphragmWindow::SetUp();
        form->Textbox1[0]->setValue(12);
        form->Textbox1[1]->setValue(10);
        form->Zuweisen();
        state.model.WindZone = common::Cell::int16(1);
        state.model.SiteAltitude = 300;
    }

    Form9* openLoads() { return openedBy<Form9>(form->Command4); }

    void commitWind(Form9* d)
    {
        d->Option1[0]->setValue(true);
        d->Command3->click();
        settle();
        auto* w = openWindow<Form11>();
        ASSERT_NE(w, nullptr);
        const double values[7] = {3, 3, 0, 0, 0, 10.5, 8};
        for (int i = 0; i < 7; ++i)
            if (i != 4)
                w->Textbox1[std::size_t(i)]->setValue(values[i]);
        w->ComEnde->click();
        settle();
    }

    void closeLoads(Form9* d, bool commit)
    {
        (commit ? d->ComEnde : d->Command1)->click();
        settle();
    }

    // Typed wx,d 2,0 and wx,s 0 committed with the automatic option on.
    void typeLoadsThenAutomatic()
    {
        Form9* d = openLoads();
        ASSERT_NE(d, nullptr);
        d->Option1[1]->setValue(true);
        d->Textbox1[0]->setValue(2.0);
        d->Textbox1[1]->setValue(0.0);
        d->Option1[0]->setValue(true);
        closeLoads(d, true);
    }

    void setPlan(double bx)
    {
        form->Textbox1[0]->setValue(bx);
        form->Zuweisen();
    }

    void expectX(double pressure, double suction, const char* what)
    {
        EXPECT_NEAR(state.model.WindPressureX.num(), pressure, 5e-6) << what;
        EXPECT_NEAR(state.model.WindSuctionX.num(), suction, 5e-6) << what;
    }
};

TEST_F(AutomaticWind, CommittedLoadsFollowANewPlan)
{
    // By hand, by 10: h/by 0,8 gives cpe 0,8 - 0,2 x 0,1 / 0,75 = 0,77333 and
    // 0,5 - 0,2 x 0,2 / 0,75 = 0,44667, so y carries 3 x 0,65 x cpe =
    // 1,508 and 0,871 kN/m whatever bx. bx 12: h/bx 0,6667, cpe 0,75556 and
    // 0,41111, x carries 1,47333 + 0,80167 = 2,275 kN/m; bx 8: h/bx 1, cpe
    // 0,8 and 0,5, x carries 1,56 + 0,975 = 2,535 kN/m.
    Form9* d = openLoads();
    ASSERT_NE(d, nullptr);
    commitWind(d);
    closeLoads(d, true);
    expectX(1.473333, 0.801667, "bx 12");
    setPlan(8);
    expectX(1.56, 0.975, "bx 8");
    EXPECT_NEAR(state.model.WindPressureY.num(), 1.508, 5e-6);
    EXPECT_NEAR(state.model.WindSuctionY, 0.871, 5e-6);
    EXPECT_EQ(state.model.LoadItemCountX, 2);
    setPlan(12);
    expectX(1.473333, 0.801667, "bx 12 again");
}

// Loads the wind dialog did not form, or formed without the load dialog
// storing them, stay as stored whatever bx does (at bx 12 the defaults h 10,
// q 0,50, hx 3 would give 1,167 and 0,683 kN/m), and so do loads read from a
// file or set by a new file.
TEST_F(AutomaticWind, TypedReadAndNewLoadsStayAsStored)
{
    const auto committed = [this] {
        Form9* d = openLoads();
        ASSERT_NE(d, nullptr);
        commitWind(d);
        closeLoads(d, true);
    };
    const struct {
        const char* what;
        std::function<void()> set;
        double pressure, suction;
    } cases[] = {
        {"typed, then automatic", [this] { typeLoadsThenAutomatic(); }, 2.0, 0.0},
        {"typed over a committed wind",
         [&] {
             committed();
             typeLoadsThenAutomatic();
         },
         2.0, 0.0},
        {"wind committed, load dialog cancelled",
         [this] {
             typeLoadsThenAutomatic();
             Form9* d = openLoads();
             ASSERT_NE(d, nullptr);
             commitWind(d);
             closeLoads(d, false);
         },
         2.0, 0.0},
        // The file holds the loads formed at bx 12 and bx 12 itself.
        {"read from a file",
         [&] {
             committed();
             const QString path = file(QStringLiteral("wind.pkd"));
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(projectFileBytes(state.model, state.suite.project));
             f.close();
             state.suite.project.CurrentFileName = common::Cell(path);
             form->LoadDataFile();
             ASSERT_TRUE(state.model.AutomaticWindLoads);
         },
         1.473333, 0.801667},
        {"a new file",
         [&] {
             committed();
             form->NewDataFile();
             ASSERT_TRUE(state.model.AutomaticWindLoads);
         },
         0.0, 0.0},
    };
    for (const auto& c : cases) {
        setPlan(12);
        c.set();
        setPlan(12);
        expectX(c.pressure, c.suction, c.what);
        setPlan(8);
        expectX(c.pressure, c.suction, c.what);
    }
}

TEST(CollectLoadData, CountsAndOneSidedLoading)
{
    struct Case {
        double px, sx;
        std::vector<std::array<float, 2>> points; // direction, side
        int itemsX, pointsX, itemsY;
        bool oneSidedX;
    };
    for (const Case& c : std::vector<Case>{
             {1.0, 0, {}, 1, 0, 0, true},
             {1.0, 0.5, {}, 2, 0, 0, false},
             {0, 0, {{1, 1}, {1, 2}}, 2, 2, 0, false},
             {0, 0, {{1, 1}, {1, 1}}, 2, 2, 0, true},
             {1.0, 0, {{1, 2}}, 2, 1, 0, true}, // line and point loads judged apart
             {0, 0, {{3, 1}, {2, 1}}, 0, 0, 1, true},
         }) {
        Model m;
        m.WindPressureX = common::Cell(c.px);
        m.WindSuctionX = common::Cell(c.sx);
        m.WindPressureY = common::Cell(0.0);
        m.WindSuctionY = 0;
        m.LoadCount = std::int16_t(c.points.size());
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            m.LoadTable(int(i) + 1, 1) = c.points[i][0];
            m.LoadTable(int(i) + 1, 2) = c.points[i][1];
        }
        CollectLoadData(m);
        EXPECT_EQ(m.LoadItemCountX, c.itemsX);
        EXPECT_EQ(m.PointLoadCountX, c.pointsX);
        EXPECT_EQ(m.LoadItemCountY, c.itemsY);
        EXPECT_EQ(m.OneSidedLoadingX, c.oneSidedX);
    }
}

} // namespace

namespace {

// Short-term OSB/3 under C24 ribs: NKL 1 takes 0,9 for the board, NKL 2 0,7;
// the connection is sqrt(0,9 x board). A text that is no number fails the
// test for class 1 and goes on as NKL 1.
TEST(MaterialInput, OnlyServiceClassOneOfTheTopLayerSelectsNklOne)
{
    struct Case {
        common::Cell serviceClass;
        float board;
    };
    const std::vector<Case> cases{{common::Cell(1), 0.9f},       {common::Cell(1.5), 0.7f},
                                  {common::Cell(2), 0.7f},       {common::Cell(1.99), 0.7f},
                                  {common::Cell(0.5), 0.7f},     {common::Cell(40000), 0.7f},
                                  {common::Cell(1e12), 0.7f},    {common::Cell(QStringLiteral("abc")), 0.9f},
                                  {common::Cell(QStringLiteral("1")), 0.9f}, {common::Cell(QStringLiteral("2")), 0.7f},
                                  {common::Cell(), 0.7f}};
    for (const Case& c : cases) {
        const std::string held = c.serviceClass.str().toStdString();
        DiaphragmState s;
        s.model.LoadDurationClass = 4;
        s.model.Sheathing1Material = common::Cell(1);
        s.model.Sheathing1ServiceClass = c.serviceClass;
        timber::MaterialValues v;
        timber::CalcKmod(materialInput(s), 1, v);
        EXPECT_FLOAT_EQ(v.KmodRib, 0.9f) << held;
        EXPECT_FLOAT_EQ(v.KmodSheathing[0], c.board) << held;
        EXPECT_NEAR(v.KmodConnection[0], c.board == 0.9f ? 0.9 : 0.793725, 1e-6) << held;
    }
}

// A point load's distance, held as a single, is compared with bx as a double
// and with by as the single it is: at bx 10,3 a load in y at 10,3 (held as
// 10,3000001907349) lies beyond the edge; at by 10,2 a load in x on by passes
// and one a single's step above it does not.
TEST(ConstructionRuleCheck, PointLoadDistanceAgainstThePlanEdge)
{
    const std::string text = "Bei mindestens einer Einzellast ist der Abstand vom Nullpunkt zu groß, bitte korrigieren!";
    struct Case {
        float direction, distance;
        bool message;
    };
    const Case cases[] = {
        {2, 10.3f, true},
        {2, 10.299999f, false},
        {1, 10.2f, false},
        {1, std::nextafter(10.2f, 11.0f), true},
    };
    for (const Case& c : cases) {
        DiaphragmState s;
        Model& m = s.model;
        m.WallCount = 0;
        m.LoadCount = 1;
        m.LoadTable(1, 1) = c.direction;
        m.LoadTable(1, 2) = 1;
        m.LoadTable(1, 3) = 10;
        m.LoadTable(1, 4) = c.distance;
        PrepareCalculationInput(s, 10.3, 10.2);
        CheckConstructionRules(s);
        bool found = false;
        for (int i = 1; i <= s.MessageCount; ++i)
            found |= s.MessageList(i).toStdString() == text;
        EXPECT_EQ(found, c.message) << c.direction << " at " << std::setprecision(9) << c.distance;
    }
}

TEST(ConstructionRuleCheck, PanelWidthMultipleOfRibSpacing)
{
    const std::string text = "Plattenbreite der Beplankung 1 ist kein Vielfaches des Rippenabstandes --> unzulässig!";
    struct Case {
        double ar;
        bool message;
    };
    // bp 1250: remainders 0, 10, 50, 620; 312.5 rounds to 312 (remainder 2).
    for (const Case& c : std::vector<Case>{{625, false}, {620, false}, {600, true}, {630, true}, {312.5, false}}) {
        DiaphragmState s;
        Model& m = s.model;
        m.WallCount = 0;
        m.FreePanelEdges = common::Cell(false);
        m.RibSpacing = c.ar;
        PrepareCalculationInput(s, 12, 10);
        CheckConstructionRules(s);
        bool found = false;
        for (int i = 1; i <= s.MessageCount; ++i)
            found |= s.MessageList(i).toStdString() == text;
        EXPECT_EQ(found, c.message) << c.ar;
    }
}

} // namespace
