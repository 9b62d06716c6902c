#include "programs/rafterpurlin/app/base_loads_dialog.h"
#include "programs/rafterpurlin/app/design_dialogs.h"
#include "programs/rafterpurlin/app/hinge_positions_dialog.h"
#include "programs/rafterpurlin/tests/ui_test_support.h"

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

const std::vector<common::test::DialogStep<Form1>> steps = {
    {"Gelenkpositionen", [](Form1& f) { commit(f, &Form1::Command1_Click, &Form47::ComEnde); }},
    {"Auflagerbreiten", [](Form1& f) { commit(f, &Form1::Command2_Click, &SupportWidthsDialog::Command1); }},
    {"Normalkraft", [](Form1& f) { commit(f, &Form1::Command3_Click, &AxialCompressionDialog::Command1); }},
    {"Bemessungsoptionen", [](Form1& f) { commit(f, &Form1::ComBemOpt_Click, &DesignParametersDialog::ComEnde); }},
    {"Grundlasten", [](Form1& f) { commit(f, &Form1::ComGLast_Click, &BaseLoadsDialog::ComEnde); }},
    {"Grundlasten, Schneelast", [](Form1& f) { baseLoadsWith<roof::SnowLoadDialog>(f, &BaseLoadsDialog::ComSLast); }},
    {"Grundlasten, Windlast", [](Form1& f) { baseLoadsWith<roof::WindLoadDialog>(f, &BaseLoadsDialog::ComWind); }},
    {"Eigene Baustoffe", [](Form1& f) { commit(f, &Form1::ComProfile_Click, &common::Form99::Command1); }},
    common::test::projectDataStep<Form1>(),
    common::test::mainWindowStep<Form1>(),
};

INSTANTIATE_TEST_SUITE_P(RafterpurlinDialogs, DialogsKeepTheFile,
                         ::testing::ValuesIn(common::test::roundTripCases<Form1>(
                             ".rt3", {{"NewPosition"}, {"Sample", "new_position.rt3"}}, steps,
                             common::test::datedAsTheDialogProposes<Form1>)),
                         common::test::roundTripName<Form1>);

} // namespace
