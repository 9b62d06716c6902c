/*
 * Checks how the values of the main window's boxes are taken into the Model, without the window
 * itself. Each table case fills FormInputs from a default Model, edits some boxes, runs
 * transferInputs and inspects three things: the boxes, which receive corrections back, the Model,
 * and the TransferOutcome that tells which corrections were made. The last test runs two transfers
 * in a row on the same objects, because emptying the forces depends on the mode the Model was in
 * before the call.
 */
#include "programs/padfooting/app/transfer.h"

#include <gtest/gtest.h>

using namespace padfooting;

namespace {

// A case needs an edit and a check of its own because the corrections touch different fields. The
// check gets the boxes as they stand after the transfer, not as the edit left them.
struct TransferCase {
    const char* name;
    std::function<void(FormInputs&)> input;
    std::function<void(const FormInputs&, const Model&, const TransferOutcome&)> expect;
};

class PadfootingTransfer : public ::testing::TestWithParam<TransferCase> {};

} // namespace

TEST_P(PadfootingTransfer, TakesTheBoxesOver)
{
    Model m;
    // Filling the boxes from the model first means that a box the case does not touch agrees with
    // the model, so whatever changes comes from the edit or from a correction.
    FormInputs in = inputsFor(m);
    GetParam().input(in);
    // Both arguments can change: m takes the values, and in receives the corrected ones so that
    // the window can show them.
    const TransferOutcome out = transferInputs(in, m);
    GetParam().expect(in, m, out);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PadfootingTransfer,
    ::testing::Values(
        TransferCase{"thinFooting",
                     [](FormInputs& in) { in.depth = 10; },
                     [](const FormInputs& in, const Model& m, const TransferOutcome& o) {
                         EXPECT_TRUE(o.coversAdjusted); // one notice for both pairs
                         EXPECT_DOUBLE_EQ(m.RebarCoverD1, 3.5);
                         EXPECT_DOUBLE_EQ(m.RebarCoverD2, 3.5);
                         // The corrected cover has to reach the box too. If it stayed at the old
                         // value, the window would show 5 while the data hold 3.5.
                         EXPECT_DOUBLE_EQ(in.d1, 3.5);
                         EXPECT_DOUBLE_EQ(m.RebarCoverD3, 4); // 6 + 6 >= 10: 10/2 - 1
                         EXPECT_FLOAT_EQ(m.RebarCoverD4, 4);
                     }},
        TransferCase{"footingWithoutWidth",
                     [](FormInputs& in) { in.plan.bx = 0; },
                     [](const FormInputs& in, const Model& m, const TransferOutcome&) {
                         // bsx := 0 - 10 and the axis follows it below 0 in the
                         // boxes; the data take their magnitudes.
                         EXPECT_LT(in.plan.bsx, 0);
                         EXPECT_LT(in.plan.ax, 0);
                         EXPECT_DOUBLE_EQ(m.ColumnWidthX, -in.plan.bsx);
                         EXPECT_DOUBLE_EQ(m.ColumnAxisX, -in.plan.ax);
                         // The width 0 - 10 = -10 stays negative in the box and is stored as 10.
                         EXPECT_DOUBLE_EQ(m.ColumnWidthX, 10);
                     }},
        TransferCase{"negativeBoxesFromAFile",
                     [](FormInputs& in) {
                         in.plan.bx = -200;
                         in.plan.bsy = -30;
                         in.depth = -80;
                     },
                     [](const FormInputs& in, const Model& m, const TransferOutcome& o) {
                         // Nothing to correct: the boxes keep their signs, the data take 200, 30, 80.
                         EXPECT_EQ(in.plan.bx, -200);
                         EXPECT_EQ(in.plan.bsy, -30);
                         EXPECT_EQ(in.depth, -80);
                         EXPECT_EQ(m.FootingWidthX, 200);
                         EXPECT_EQ(m.ColumnWidthY, 30);
                         EXPECT_EQ(m.FootingDepth, 80);
                         // Taking a magnitude is no correction: the four flags report changed
                         // boxes, and here the boxes are as they were entered.
                         EXPECT_FALSE(o.plan.bsx || o.plan.bsy || o.plan.ax || o.plan.ay);
                     }},
        TransferCase{"defaultsNeedNoNotice", [](FormInputs&) {},
                     [](const FormInputs&, const Model& m, const TransferOutcome& o) {
                         EXPECT_FALSE(o.coversAdjusted);
                         EXPECT_EQ(m.RebarCoverD1, 5);
                     }},
        TransferCase{"groundwaterAboveSoil",
                     [](FormInputs& in) { in.groundwaterLevel = 2.0; },
                     [](const FormInputs& in, const Model& m, const TransferOutcome& o) {
                         EXPECT_TRUE(o.groundwaterCapped);
                         // The level of 2.0 is cut to 0.8 in the model and in the box alike, and
                         // the outcome reports the cut so that the user can be told.
                         EXPECT_DOUBLE_EQ(m.GroundwaterLevel, 0.8);
                         EXPECT_DOUBLE_EQ(in.groundwaterLevel, 0.8);
                         EXPECT_TRUE(m.GroundwaterAboveBase);
                     }},
        TransferCase{"noGroundwater", [](FormInputs&) {},
                     [](const FormInputs&, const Model& m, const TransferOutcome& o) {
                         EXPECT_FALSE(o.groundwaterCapped);
                         // A position without groundwater carries the plain number -1000 as its
                         // level, so an untouched transfer must pass it through without capping it
                         // or setting the flag for water above the base.
                         EXPECT_EQ(m.GroundwaterLevel, -1000);
                         EXPECT_FALSE(m.GroundwaterAboveBase);
                     }},
        TransferCase{"columnAtEdge",
                     [](FormInputs& in) { in.plan.ax = 10; },
                     [](const FormInputs& in, const Model& m, const TransferOutcome&) {
                         // The column is 30 wide, so an axis at 10 would put its edge at 10 - 15 =
                         // -5, outside the footing. The nearest axis that keeps it on the footing
                         // is 15.
                         EXPECT_EQ(m.ColumnAxisX, 15);
                         EXPECT_EQ(in.plan.ax, 15);
                     }},
        TransferCase{"columnWiderThanFooting",
                     [](FormInputs& in) { in.plan.bsx = in.plan.bsy = 300; },
                     [](const FormInputs&, const Model& m, const TransferOutcome&) {
                         // The footing is 200 wide and the column has to stay 10 narrower, which
                         // turns 300 into 190. The axis may then lie between 95 and 105, so 100
                         // stays.
                         EXPECT_EQ(m.ColumnWidthX, 190);
                         EXPECT_EQ(m.ColumnWidthY, 190);
                         EXPECT_EQ(m.ColumnAxisX, 100);
                         EXPECT_EQ(m.ColumnAxisY, 100);
                     }},
        TransferCase{"flagsAreTheBoxes",
                     [](FormInputs& in) {
                         // The four values alternate, so two neighbouring boxes wired to each
                         // other's field would show up as a wrong result.
                         in.check12 = false;
                         in.check13 = true;
                         in.check9 = false;
                         in.check6 = true;
                     },
                     [](const FormInputs&, const Model& m, const TransferOutcome&) {
                         EXPECT_FALSE(m.FootingHeldX);
                         EXPECT_TRUE(m.FootingHeldY);
                         EXPECT_FALSE(m.OverturningCheck);
                         EXPECT_TRUE(m.MinimumReinforcement);
                     }},
        TransferCase{"heft525ClearsCompactOnly",
                     [](FormInputs& in) {
                         in.check5 = true;
                         in.check2 = true;
                     },
                     [](const FormInputs& in, const Model& m, const TransferOutcome& o) {
                         // The two options exclude each other, and check5 wins: check2 is cleared
                         // in the box and in the model, and the outcome reports it. The next case
                         // shows that check2 stays when check5 is off.
                         EXPECT_TRUE(o.check2Cleared);
                         EXPECT_FALSE(in.check2);
                         EXPECT_FALSE(m.PunchingCompactOnly);
                         EXPECT_TRUE(m.PunchingAlwaysHeft525);
                     }},
        TransferCase{"compactOnlyWithoutHeft525",
                     [](FormInputs& in) {
                         in.check5 = false;
                         in.check2 = true;
                     },
                     [](const FormInputs&, const Model& m, const TransferOutcome& o) {
                         EXPECT_FALSE(o.check2Cleared);
                         EXPECT_TRUE(m.PunchingCompactOnly);
                         EXPECT_FALSE(m.PunchingAlwaysHeft525);
                     }},
        TransferCase{"options",
                     [](FormInputs& in) {
                         in.heft240Distribution = true;
                         in.sectionAtFace = false;
                         in.din1054Of1976 = true;
                         in.nonCohesiveSoil = false;
                         in.concreteListIndex = 8;
                     },
                     [](const FormInputs&, const Model& m, const TransferOutcome&) {
                         // These choices are stored as numbers, not as flags: for the section and
                         // for the soil kind, an unset option becomes 2. A mapping that stored the
                         // bool directly would give 0.
                         EXPECT_EQ(m.RebarDistribution, 1);
                         EXPECT_EQ(m.BendingDesignSection, 2);
                         EXPECT_EQ(m.Din1054Edition, 1);
                         EXPECT_EQ(m.SoilKind, 2);
                         // The list counts from 0 and the stored class from 1, so entry 8 becomes
                         // class 9.
                         EXPECT_EQ(m.ConcreteClass, 9);
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

// Changing from generated combinations to design collectives drops the forces left in the
// collectives, but it must do so at the change alone. Repeating it on a later transfer would wipe
// what the user has entered since.
TEST(PadfootingTransferModes, SwitchToDesignCollectivesEmptiesForcesOnce)
{
    Model m;
    // Collectives 2 and 3 are not the active one, so what they hold after the transfer shows the
    // emptying by itself. The active collective 1 would be overwritten by the boxes anyway.
    m.CollectiveN[2] = 300;
    m.CollectiveMx[3] = 40;
    m.CollectiveSoilHeight[2] = 120;
    m.PointLoadCount = 2;
    FormInputs in = inputsFor(m);
    in.designCollectives = true;
    in.n = 650;
    in.columnMomentFactor = 2;
    transferInputs(in, m);
    EXPECT_FALSE(m.GenerateCombinations);
    EXPECT_EQ(m.CollectiveN[1], 650); // the active collective takes the boxes
    EXPECT_EQ(m.CollectiveN[2], 0);
    EXPECT_EQ(m.CollectiveMx[3], 0);
    // The soil height is not a force, so it outlives the change of mode.
    EXPECT_EQ(m.CollectiveSoilHeight[2], 120);
    EXPECT_EQ(m.PointLoadCount, 0);
    // The box asked for 2, but in design-collective mode the factor is put to 1.
    EXPECT_FLOAT_EQ(m.ColumnMomentFactor, 1);
    // Already in design-collective mode: another transfer keeps collective 2.
    m.CollectiveN[2] = 300;
    // GenerateCombinations is already false at this point, so the transfer sees no change of mode
    // and leaves the forces alone.
    transferInputs(in, m);
    EXPECT_EQ(m.CollectiveN[2], 300);
}
