#include "programs/windbrace/app/foot_point_dialog.h"
#include "programs/windbrace/app/load_parameters_dialog.h"
#include "programs/windbrace/tests/ui_test_support.h"

#include "common/testing/dialog_round_trip.h"
#include "common/ui/timber_material_dialog.h"

using namespace windbrace;
using common::test::commit;
using common::test::shownDialog;

namespace {

class DialogsKeepTheFile : public common::test::DialogRoundTrip<test::MainWindowTest, Form1> {};

TEST_P(DialogsKeepTheFile, CommittedUnchangedOrPastedTheFileReopensWhole)
{
    run();
}

const std::vector<common::test::DialogStep<Form1>> steps = {
    {"Belastungsparameter", [](Form1& f) { commit<Form2>(f.Command1, &Form2::Command1); }},
    {"Fußpunkt", [](Form1& f) { commit<Form4>(f.Command2, &Form4::Command1); }},
    {"Eigene Baustoffe",
     [](Form1& f) {
         f.ComProfile_Click();
         if (auto* d = shownDialog<common::Form99>())
             d->Command1->click();
     }},
    common::test::projectDataStep<Form1>(),
    common::test::mainWindowStep<Form1>(),
};

// No sample file: the round trip starts from the new position and from a
// file that the new position saved (the second save of each case).
INSTANTIATE_TEST_SUITE_P(WindbraceDialogs, DialogsKeepTheFile,
                         ::testing::ValuesIn(common::test::roundTripCases<Form1>(".bcl", {{"NewPosition"}}, steps)),
                         common::test::roundTripName<Form1>);

} // namespace
