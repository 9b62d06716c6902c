#include "programs/planeframe/app/input/load_input_dialog.h"
#include "programs/planeframe/app/system_input_dialog.h"
#include "programs/planeframe/app/tests/main_window_fixture.h"

#include "common/testing/dialog_round_trip.h"
#include "common/ui/remarks_dialogs.h"

using namespace planeframe;
using common::test::shownDialog;

namespace {

// The started window in the shape the round trip drives: form, the
// scripted messages and file dialogs, and its saved flag.
class StartedWindow : public test::MainWindowTest {
protected:
    void SetUp() override
    {
        dialogs = std::make_unique<platform::ScriptedDialogs>(
            [](const QString& fault) { ADD_FAILURE() << fault.toStdString(); });
        test::MainWindowTest::SetUp();
        closeProjectDialog();
        form = window.get();
    }
    void TearDown() override
    {
        allowClose();
        test::MainWindowTest::TearDown();
        dialogs.reset();
    }
    void allowClose() { window->model().DataSaved = Cell(1); }
    static QString file(const QString& name) { return platform::test::testProgramFolder() + name; }

    platform::test::ScriptedMessages messages;
    std::unique_ptr<platform::ScriptedDialogs> dialogs;
    Form1* form = nullptr;
};

class DialogsKeepTheFile : public common::test::DialogRoundTrip<StartedWindow, Form1> {};

TEST_P(DialogsKeepTheFile, CommittedUnchangedOrPastedTheFileReopensWhole)
{
    run();
}

// Its commit names the sample's bar loads, changed or not.
void commitSystem(Form1& f)
{
    f.ComSystem_Click();
    platform::test::ScriptedMessages hint;
    hint.expectExactly(QStringLiteral("Die vorhandenen Stablasten werden angepaßt, bitte überprüfen !"),
                       QStringLiteral("Hinweis"));
    if (auto* d = shownDialog<Form2>())
        d->ComEnde_Click();
}

// The sample's bar ends at node 2 with a moment hinge, the only bar there;
// the system's commit makes such a node rigid, as it must.
const std::vector<common::test::DialogStep<Form1>> systemSteps = {
    {"System", commitSystem,
     {"at a node where every bar has a moment hinge the commit clears one: the bars' moment hinges",
      [](Form1& f) {
          Model& m = f.model();
          for (int b = 1; b <= m.BarCount.num(); ++b)
              for (int field : {BarHingeStartM, BarHingeEndM})
                  m.BarTable(field, b) = Cell(m.BarTable(field, b).num() == 1 ? 0 : 1);
      }}},
};

// A position without a system is not saved ("Es wurde noch kein System
// eingegeben !"): the round trips start from the sample.
const std::vector<common::test::DialogStep<Form1>> steps = {
    {"Vorbemerkungen",
     [](Form1& f) {
         f.mnuVorbemerkungen_Click();
         if (auto* d = shownDialog<common::PositionRemarksDialog>())
             d->ComBem->click();
     }},
    common::test::projectDataStep<Form1>(),
    common::test::mainWindowStep<Form1>(),
    {"Lasten",
     [](Form1& f) {
         f.ComLasten_Click();
         if (auto* d = shownDialog<Form4>())
             d->ComEnde_Click();
     }},
};

std::vector<common::test::RoundTripCase<Form1>> cases()
{
    const std::vector<common::test::RoundTripStart> starts = {{"Sample", "frame_small.fr4"}};
    auto all = common::test::roundTripCases<Form1>(".fr4", starts, systemSteps);
    for (auto& c : common::test::roundTripCases<Form1>(".fr4", starts, steps))
        all.push_back(c);
    return all;
}

INSTANTIATE_TEST_SUITE_P(PlaneframeDialogs, DialogsKeepTheFile, ::testing::ValuesIn(cases()),
                         common::test::roundTripName<Form1>);

} // namespace
