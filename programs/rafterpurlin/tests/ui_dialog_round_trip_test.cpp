#include "programs/rafterpurlin/app/base_loads_dialog.h"
#include "programs/rafterpurlin/app/design_dialogs.h"
#include "programs/rafterpurlin/app/hinge_positions_dialog.h"
#include "programs/rafterpurlin/tests/ui_test_support.h"

#include "common/core/timber_strengths.h"
#include "common/testing/dialog_round_trip.h"
#include "common/ui/timber_material_dialog.h"
#include "families/roof/ui/snow_wind_dialogs.h"

using namespace rafterpurlin;
using common::test::commit;
using common::test::shownDialog;

namespace {

class DialogsKeepTheFile : public common::test::DialogRoundTrip<test::MainWindowTest, Form1> {};

TEST_P(DialogsKeepTheFile, CommittedUnchangedOrPastedTheFileReopensWhole)
{
    run();
}

// The base loads with one of their own dialogs committed first.
template <class Child>
void baseLoadsWith(Form1& f, QPushButton* BaseLoadsDialog::*opener)
{
    f.ComGLast_Click();
    auto* d = shownDialog<BaseLoadsDialog>();
    if (!d)
        return;
    (d->*opener)->click();
    if (auto* c = shownDialog<Child>())
        c->ComEnde->click();
    platform::test::settle();
    d->ComEnde->click();
}

void baseLoads(Form1& f)
{
    commit(f, &Form1::ComGLast_Click, &BaseLoadsDialog::ComEnde);
}

// The new position and the sample have the gable underwind on, but no
// cantilevers.
const common::test::FirstCommit<Form1> gableUnderwindCleared
    = {"without cantilevers the dialog clears the gable underwind, which its commit stores: the gable underwind",
       [](Form1& f) { f.model().in.GableUnderwindOn = !f.model().in.GableUnderwindOn; }, baseLoads};

const std::vector<common::test::DialogStep<Form1>> steps = {
    {"Gelenkpositionen", [](Form1& f) { commit(f, &Form1::Command1_Click, &Form47::ComEnde); }},
    {"Auflagerbreiten", [](Form1& f) { commit(f, &Form1::Command2_Click, &SupportWidthsDialog::Command1); }},
    {"Normalkraft", [](Form1& f) { commit(f, &Form1::Command3_Click, &AxialCompressionDialog::Command1); }},
    {"Bemessungsoptionen", [](Form1& f) { commit(f, &Form1::ComBemOpt_Click, &DesignParametersDialog::ComEnde); }},
    common::test::projectDataStep<Form1>(),
    common::test::mainWindowStep<Form1>(),
    {"Grundlasten", baseLoads, gableUnderwindCleared},
    {"Grundlasten, Schneelast", [](Form1& f) { baseLoadsWith<roof::SnowLoadDialog>(f, &BaseLoadsDialog::ComSLast); },
     gableUnderwindCleared},
    {"Grundlasten, Windlast", [](Form1& f) { baseLoadsWith<roof::WindLoadDialog>(f, &BaseLoadsDialog::ComWind); },
     gableUnderwindCleared},
};

// The manager is opened by its button, which only "anderes Material" enables.
const std::vector<common::test::DialogStep<Form1>> materialSteps = {
    {"Eigene Baustoffe", [](Form1& f) { commit(f.ComProfile, &common::Form99::Command1); }},
};

// "Zurück" chooses the first user material and shows its values, as
// choosing "anderes Material" with that material does.
void userMaterialChosen(Form1& f)
{
    f.MaterialBox->setListIndex(common::kOtherTimberMaterial - 1);
}

std::vector<common::test::RoundTripCase<Form1>> cases()
{
    const std::vector<common::test::RoundTripStart> starts = {{"NewPosition"}, {"Sample", "new_position.rt3"}};
    auto all = common::test::roundTripCases<Form1>(".rt3", starts, steps);
    for (auto& c : common::test::roundTripCases<Form1>(".rt3", starts, materialSteps, userMaterialChosen))
        all.push_back(c);
    return all;
}

INSTANTIATE_TEST_SUITE_P(RafterpurlinDialogs, DialogsKeepTheFile, ::testing::ValuesIn(cases()),
                         common::test::roundTripName<Form1>);

} // namespace
