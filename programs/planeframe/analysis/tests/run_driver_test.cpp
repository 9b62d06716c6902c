// The settings dialog's logic and the run driver around the case solution.
#include "frame_fixture.h"

#include "platform/testing/scripted_messages.h"
#include "programs/planeframe/analysis/lfk_combinations.h"

#include <gtest/gtest.h>

using namespace planeframe;
using namespace planeframe::test;
using platform::test::ScriptedMessages;

namespace {

// Compared in full by expectExactly, so spaces, line breaks and the blank before each exclamation
// mark count. The tests that call expect instead give only a fragment of this text.
const QString kConfirm = QStringLiteral("Die Berechnung kann unter Umständen einige Minuten dauern !\n"
                                        "Sie können den Fortschritt der Berechnung unten ablesen ! \n\n"
                                        "Soll die Berechnung gestartet werden ?");
const QString kConfirmTitle = QStringLiteral(" Hinweis und Abfrage zur Berechnung");

// Two-bar simply supported beam, 6 m, one load case of 10 kN/m.
class RunDriver : public testing::Test {
protected:
    // Declaration order matters: the analysis takes the model and the view, and the run takes the
    // analysis and the services, so each must stand after what it refers to. All of them exist
    // before SetUp fills the model, which is why start() calls Form_Load only afterwards.
    Frame f;
    RecordingView view;
    EndForceResults results;
    LfkCombinations lfk;
    Analysis a{f.m, &view};
    CalculationRun run{a, RunServices{&results, &lfk, nullptr}};

    void SetUp() override
    {
        f.section();
        // The last three arguments are the freedoms, 0 for held and 1 for free: node 1 is held in
        // x and z and may rotate, node 3 may also slide along x. Node 2 is left free by the
        // defaults.
        f.node(0, 0, 0, 0, 1);
        f.node(3, 0);
        f.node(6, 0, 1, 0, 1);
        f.bar(1, 2);
        f.bar(2, 3);
        f.lineLoadZ(1, 1, 10, 10);
        f.lineLoadZ(1, 2, 10, 10);
        f.nodeLoad(1, 2, 0, 5);
    }

    // Plays one whole dialog. The answer is scripted before the click because the question comes
    // up inside ComStartCal_Click. Form_Load must precede Option1_Click, since it sets the option
    // from the model's mode and would overwrite an earlier choice.
    void start(int option = CalculationRun::SingleLoadCases, int answer = platform::vbYes)
    {
        ScriptedMessages msgs;
        msgs.expectExactly(kConfirm, kConfirmTitle, answer);
        run.Form_Load();
        run.Option1_Click(option);
        run.ComStartCal_Click();
    }

    // Slots count the load cases first and then the combinations, so with two load cases slot 3 is
    // the first combination.
    double midspan(int slot) const { return f.m.NodeDeformations(slot, 2, 2); }
};

// By hand: 5qL^4/384EI + PL^3/48EI for q = 10, P = 5, L = 6, EI = 21000.
constexpr double kMidspanCm = 100 * (5.0 * 10 * 1296 / (384 * 2100.0 * 10) + 5.0 * 216 / (48 * 21000.0));

} // namespace

TEST_F(RunDriver, AnswerNoChangesOnlyTheMode)
{
    start(CalculationRun::Combinations, platform::vbNo);
    // The chosen option reaches the model as mode 3 even though the question was answered with No;
    // no stage is shown and nothing is solved.
    EXPECT_EQ(f.m.CalculationMode, 3);
    EXPECT_FALSE(f.m.ResultsPresent);
    EXPECT_TRUE(view.captions.isEmpty());
    EXPECT_TRUE(view.events.isEmpty());
    EXPECT_FALSE(view.mainWindowEnabled); // the dialog stays open
}

TEST_F(RunDriver, AbbruchEnablesTheMainWindowOnly)
{
    run.Form_Load();
    EXPECT_FALSE(view.mainWindowEnabled);
    run.ComAbbruch_Click();
    EXPECT_TRUE(view.mainWindowEnabled);
    EXPECT_EQ(view.events, QStringList{QStringLiteral("dialog closed")});
    EXPECT_EQ(f.m.barCount(), 2);
}

TEST_F(RunDriver, OptionsSteerTheCombinationButton)
{
    run.Form_Load();
    EXPECT_EQ(run.selectedOption(), CalculationRun::SingleLoadCases);
    EXPECT_FALSE(run.com2Enabled());
    run.Option1_Click(CalculationRun::Combinations);
    EXPECT_TRUE(run.com2Enabled());
    run.Com2_Click();
    EXPECT_TRUE(view.events.contains(QStringLiteral("lfk input")));

    // Mode 2 selects the combination option on loading just as mode 3 would be expected from a
    // run, so both stored values have to be understood.
    f.m.CalculationMode = 2; // from a project file
    run.Form_Load();
    EXPECT_EQ(run.selectedOption(), CalculationRun::Combinations);

    f.m.CalculationMode = 1;
    // With single load cases selected, a bar that fails in compression is enough for Form_Load to
    // enable the button. Clicking the option afterwards goes by the option alone and disables it
    // again.
    f.m.BarCompressionFailure(1) = true;
    run.Form_Load();
    EXPECT_EQ(run.selectedOption(), CalculationRun::SingleLoadCases);
    EXPECT_TRUE(run.com2Enabled());
    run.Option1_Click(CalculationRun::SingleLoadCases);
    EXPECT_FALSE(run.com2Enabled());
}

TEST_F(RunDriver, NormalRunShowsTheStagesAndEndsInTheOutputChoice)
{
    start();
    const QStringList expected = {
        QStringLiteral("Systemwerte berechnen ..."),  QStringLiteral("Lasten generieren ..."),
        QStringLiteral("Freiheitsgrade berechnen ..."), QStringLiteral("Stabmatrizen berechnen ..."),
        QStringLiteral("Gesamtmatrix berechnen ..."),  QStringLiteral("Lastvektoren berechnen ..."),
        QStringLiteral("Gleichungssystem lösen ..."),  QStringLiteral("Schnittgrößen berechnen ..."),
        QStringLiteral("Lastfall - max./min. Schnittgrößen ...")};
    // The whole list is compared, so an extra, missing or reordered stage fails. With one load
    // case and one pass each caption appears once.
    EXPECT_EQ(view.captions, expected);
    EXPECT_TRUE(f.m.ResultsPresent);
    EXPECT_EQ(f.m.CalculationMode, 1);
    // By the formula above, 100 * (64800 / 8064000 + 1080 / 1008000) = 0.8036 + 0.1071 = 0.9107
    // cm.
    EXPECT_NEAR(midspan(1), kMidspanCm, 1e-6);
    EXPECT_EQ(view.events.first(), QStringLiteral("busy"));
    EXPECT_TRUE(view.events.contains(QStringLiteral("output choice")));
    EXPECT_EQ(view.events.last(), QStringLiteral("dialog closed"));
    EXPECT_TRUE(view.mainWindowEnabled);
    EXPECT_TRUE(view.outputButtonEnabled);
    EXPECT_EQ(results.summaries, 1);
    ASSERT_EQ(f.m.ResultSetCount, 1);
    EXPECT_EQ(f.m.ResultSetNames(1), QStringLiteral("LF 1: ständig"));
    // Point numbers run to 300 along each bar and x is measured from the bar's own start: on a 3 m
    // bar point 150 lies at 1.5 m, and bar 2 ends at 3.0, not at 6.0.
    EXPECT_EQ(f.m.BarPointX(150, 1), 1.5f);
    EXPECT_EQ(f.m.BarPointX(300, 2), 3.0f);
    // The vertical load of the case: 10 kN/m * 6 m + 5 kN = 65 kN.
    EXPECT_FLOAT_EQ(a.run.LoadReactionSums(1, 2, 1), 65.0f);
    EXPECT_FALSE(run.running());
}

TEST_F(RunDriver, SystemAndLoadsAreBackAsEnteredAfterTheRun)
{
    f.m.NodeSpring(2, 3) = 1000.0f;  // a spring bar during the run
    f.m.BarSelfWeight(1) = 78.5f;    // self weight during the run
    // A factor other than 1 makes the comparison below notice loads left scaled: 10 would come
    // back as 13.5.
    f.m.LoadCaseFactor(1) = 1.35f;
    // A full copy taken after the spring, self weight and factor are entered and before the run
    // changes the working system.
    const Model before = f.m;
    start();
    EXPECT_TRUE(f.m.ResultsPresent);
    EXPECT_EQ(f.m.barCount(), 2);
    EXPECT_EQ(f.m.nodeCount(), 3);
    EXPECT_EQ(f.m.BarLoadCount(1), 2);
    EXPECT_EQ(f.m.NodeLoadCount(1).toInt(), 1);
    for (int j = 1; j <= 2; ++j) {
        EXPECT_EQ(f.m.BarLoadQzStart(1, j), before.BarLoadQzStart(1, j));
        EXPECT_EQ(f.m.BarLoadQzEnd(1, j), before.BarLoadQzEnd(1, j));
    }
    EXPECT_EQ(f.m.NodeLoadFz(1, 1), before.NodeLoadFz(1, 1));
    for (int b = 1; b <= 2; ++b)
        for (int c = 1; c <= BarTableColumns; ++c)
            EXPECT_EQ(f.m.BarTable(c, b), before.BarTable(c, b));
    for (int n = 1; n <= 3; ++n)
        for (int d = 1; d <= 3; ++d)
            EXPECT_EQ(f.m.NodeFreedom(d, n), before.NodeFreedom(d, n));
}

TEST_F(RunDriver, LoadCaseFactorScalesEveryLoadOfTheCase)
{
    f.m.LoadCaseCount = 2;
    f.m.LoadCaseName(2) = QString();
    f.lineLoadZ(2, 1, 10, 10);
    f.lineLoadZ(2, 2, 10, 10);
    f.nodeLoad(2, 2, 0, 5);
    // A factor of zero wipes out the case during the run, so the entered loads cannot be recovered
    // by dividing by it; the 10 expected at the end must come from kept values.
    f.m.LoadCaseFactor(1) = 0.0f;
    f.m.LoadCaseFactor(2) = 1.5f;
    f.m.BarSelfWeight(1) = 25.0f; // generated in case 1, scaled with it
    start();
    EXPECT_NEAR(midspan(1), 0.0, 1e-12);
    // Exactly 1.5 * 0.9107 = 1.3661 cm, which also shows that the self weight of bar 1 went into
    // case 1 and not into this one.
    EXPECT_NEAR(midspan(2), 1.5 * kMidspanCm, 1e-6);
    EXPECT_FLOAT_EQ(a.run.LoadReactionSums(1, 2, 1), 0.0f);
    EXPECT_EQ(f.m.ResultSetNames(2), QStringLiteral("LF 2: ")); // empty name
    EXPECT_DOUBLE_EQ(f.m.BarLoadQzStart(1, 1).num(), 10.0);     // back as entered
    EXPECT_EQ(f.m.BarLoadCount(1), 2);
}

TEST_F(RunDriver, CombinationsAreSolvedAfterTheLoadCases)
{
    f.m.LoadCaseCount = 2;
    f.nodeLoad(2, 2, 0, 10);
    f.m.LfkCount = 2;
    f.m.LfkTermCount(1) = 2; // 1.35 LF1 + 1.5 * 0.7 LF2
    // The first index picks the part of a term: 1 the load case, 2 and 3 the two factors that are
    // multiplied. The second index is the term, the third the combination.
    f.m.LfkTerms(1, 1, 1) = 1;
    f.m.LfkTerms(2, 1, 1) = 1.35;
    f.m.LfkTerms(3, 1, 1) = 1;
    f.m.LfkTerms(1, 2, 1) = 2;
    f.m.LfkTerms(2, 2, 1) = 1.5;
    f.m.LfkTerms(3, 2, 1) = 0.7;
    f.m.LfkTermCount(2) = 0; // an empty combination
    start(CalculationRun::Combinations);
    ASSERT_TRUE(f.m.ResultsPresent);
    EXPECT_EQ(f.m.CalculationMode, 3);
    const double lf2 = 100 * 10 * 216 / (48 * 21000.0);
    EXPECT_NEAR(midspan(2), lf2, 1e-6);
    // LF2 alone gives 100 * 10 * 216 / 1008000 = 0.2143 cm, so the combination gives 1.35 * 0.9107
    // + 1.05 * 0.2143 = 1.4545 cm.
    EXPECT_NEAR(midspan(3), 1.35 * kMidspanCm + 1.05 * lf2, 1e-6);
    EXPECT_NEAR(midspan(4), 0.0, 1e-12);
    EXPECT_FLOAT_EQ(a.run.LoadReactionSums(1, 2, 3), float(1.35 * 65 + 1.05 * 10));
    const QStringList names = {QStringLiteral("LF 1: ständig"), QStringLiteral("LF 2: "),
                               QStringLiteral("LFK 1 (gamma-fach)"), QStringLiteral("LFK 2 (gamma-fach)"),
                               QStringLiteral("min-Werte aus LFK (gamma-fach)"),
                               QStringLiteral("max-Werte aus LFK (gamma-fach)")};
    // Two load cases, two combinations and the min and max envelopes. The empty combination keeps
    // its slot and its name, with zero deformations.
    ASSERT_EQ(f.m.ResultSetCount, 6);
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(f.m.ResultSetNames(i), names[i - 1]);
    EXPECT_EQ(f.m.BarLoadCount(3), 0); // combination rows emptied
    EXPECT_EQ(f.m.NodeLoadCount(3).toInt(), 0);
    EXPECT_EQ(view.captions.last(), QStringLiteral("Lastfallkollektive bilden ..."));
    // One solution for each of the two load cases and two combinations, the empty one included;
    // the envelopes need none.
    EXPECT_EQ(view.captions.count(QStringLiteral("Gleichungssystem lösen ...")), 4);
    EXPECT_EQ(f.m.NodeDeformations.ubound(1), 100); // every slot, whatever the run fills
    EXPECT_EQ(f.m.NodeDeformations(7, 1, 1), 0.0);
}

TEST_F(RunDriver, CombinationModeWithoutCombinationsListsTheEnvelopes)
{
    f.m.LoadCaseCount = 2;
    start(CalculationRun::Combinations);
    // Two load cases and the two envelopes: without combinations the envelopes follow directly at
    // set 3.
    ASSERT_EQ(f.m.ResultSetCount, 4);
    EXPECT_EQ(f.m.ResultSetNames(3), QStringLiteral("min-Werte aus LFK (gamma-fach)"));
}

TEST_F(RunDriver, SecondRunGeneratesTheSelfWeightAfresh)
{
    f.m.BarSelfWeight(1) = 25.0f;
    start();
    const double first = midspan(1);
    start();
    // A self-weight load left over from the first run would be counted twice here and increase the
    // deflection.
    EXPECT_DOUBLE_EQ(midspan(1), first);
    EXPECT_EQ(f.m.BarLoadCount(1), 2);
}

TEST_F(RunDriver, TooManySpringSectionsAreRefusedBeforeTheRun)
{
    // Together with the two springs set below, 893 sections are too many. The refusal comes after
    // the confirmation, hence two scripted messages, but before the first stage caption.
    f.m.CrossSectionCount = 893;
    f.m.NodeSpring(1, 1) = 100.0f;
    f.m.NodeSpring(2, 1) = 100.0f;
    ScriptedMessages msgs;
    msgs.expect(QStringLiteral("Soll die Berechnung"), platform::vbYes);
    msgs.expect(QStringLiteral("kein Platz"));
    run.Form_Load();
    run.ComStartCal_Click();
    EXPECT_FALSE(f.m.ResultsPresent);
    EXPECT_TRUE(view.captions.isEmpty());
    EXPECT_EQ(f.m.barCount(), 2);
}

TEST(RunAbort, RestoreAfterAnAbortPutsTheEnteredStateBack)
{
    // A 20 m cantilever pushed along its axis fails in compression; switched
    // off it is a mechanism, so the second pass reports the instability. The
    // working system then held a spring bar, self weight and section 900.
    Frame f;
    RecordingView view;
    EndForceResults results;
    Analysis a{f.m, &view};
    CalculationRun run{a, RunServices{&results, nullptr, nullptr}};
    f.section();
    f.node(0, 0, 0, 0, 0);
    f.node(20, 0, 0, 1, 1);
    f.m.NodeSpring(1, 2) = 1000.0f;
    f.bar(1, 2);
    f.m.BarCompressionFailure(1) = true;
    f.m.BarSelfWeight(1) = 25.0f;
    // The negative x force on the end node pushes it towards node 1 and so puts the bar in
    // compression.
    f.nodeLoad(1, 2, -10, 0);
    f.m.LfkCount = 1;
    f.m.LfkTermCount(1) = 1;
    ScriptedMessages msgs;
    msgs.expect(QStringLiteral("Soll die Berechnung"), platform::vbYes);
    msgs.expect(QStringLiteral("instabil"));
    run.Form_Load();
    run.Option1_Click(CalculationRun::Combinations);
    run.ComStartCal_Click();
    EXPECT_FALSE(f.m.ResultsPresent);
    // The first pass is counted; the second, with the bar switched off, ends in the instability
    // message and adds nothing.
    EXPECT_EQ(results.slotsSolved, 1);
    EXPECT_EQ(f.m.barCount(), 1);
    EXPECT_EQ(f.m.nodeCount(), 2);
    EXPECT_EQ(f.m.BarTable(BarStartSection, 1).num(), 1.0);
    EXPECT_EQ(f.m.BarLoadCount(1), 0);
    // Row 2 belongs to the combination, coming right after the single load case; it must be empty
    // after an abort too.
    EXPECT_EQ(f.m.BarLoadCount(2), 0);
    EXPECT_EQ(f.m.NodeLoadCount(1).toInt(), 1);
    EXPECT_DOUBLE_EQ(f.m.NodeLoadFx(1, 1).num(), -10.0);
    EXPECT_EQ(f.m.NodeFreedom(1, 2).num(), 0.0);
    EXPECT_EQ(f.m.BarPointX(150, 1), 10.0f);
    EXPECT_EQ(f.m.CompressionFailureBarCount, 1);
    EXPECT_FALSE(view.outputButtonEnabled);
    EXPECT_TRUE(view.events.contains(QStringLiteral("dialog closed")));
}

namespace {

// A view whose message pump lets the dialog's buttons be pressed again.
class PressingView : public RecordingView {
public:
    // Called from inside a running calculation, so whatever it does happens while the run is still
    // on the stack.
    std::function<void()> onEvents;
    void doEvents() override
    {
        if (onEvents)
            onEvents();
    }
};

} // namespace

TEST(RunReentry, ButtonsDoNothingWhileARunLetsMessagesThrough)
{
    Frame f;
    PressingView view;
    Analysis a{f.m, &view};
    CalculationRun run{a};
    f.section();
    f.node(0, 0, 0, 0, 0);
    f.node(4, 0);
    f.bar(1, 2);
    f.nodeLoad(1, 2, 0, 10);
    int pumped = 0;
    // Each press would leave a trace if it took effect: a second start would ask a question that
    // is not scripted, Abbruch would add a second "dialog closed", and the option would change the
    // mode and the selection.
    view.onEvents = [&] {
        ++pumped;
        EXPECT_TRUE(run.running());
        run.ComStartCal_Click();
        run.ComAbbruch_Click();
        run.Option1_Click(CalculationRun::Combinations);
    };
    ScriptedMessages msgs; // one confirmation only
    msgs.expect(QStringLiteral("Soll die Berechnung"), platform::vbYes);
    run.Form_Load();
    run.ComStartCal_Click();
    // Without at least one call of the pump the expectations in the lambda would never have been
    // checked.
    EXPECT_GT(pumped, 0);
    EXPECT_TRUE(f.m.ResultsPresent);
    EXPECT_EQ(f.m.CalculationMode, 1);
    EXPECT_EQ(run.selectedOption(), CalculationRun::SingleLoadCases);
    EXPECT_EQ(view.events.count(QStringLiteral("dialog closed")), 1);
    EXPECT_FALSE(run.running());
}
