#include "programs/weldseam/app/dialogs.h"
#include "programs/weldseam/tests/ui_test_support.h"

#include "common/testing/dialog_round_trip.h"

using namespace weldseam;
using common::test::shownDialog;

namespace {

class DialogsKeepTheFile : public common::test::DialogRoundTrip<test::WeldseamWindow, Form1> {};

TEST_P(DialogsKeepTheFile, CommittedUnchangedOrPastedTheFileReopensWhole)
{
    run();
}

const std::vector<common::test::DialogStep<Form1>> steps = {
    // The section's values, or the own section's, by the family chosen.
    {"Querschnittswerte",
     [](Form1& f) {
         f.ComProfile->click();
         platform::test::settle();
         if (auto* own = platform::test::openWindow<Form2>()) {
             common::test::TextBoxPass::over(own);
             own->Command1->click();
         } else if (auto* d = shownDialog<Form5>())
             d->Command1->click();
     }},
    common::test::projectDataStep<Form1>(),
    common::test::mainWindowStep<Form1>(),
};

INSTANTIATE_TEST_SUITE_P(WeldseamDialogs, DialogsKeepTheFile,
                         ::testing::ValuesIn(common::test::roundTripCases<Form1>(
                             ".wds",
                             {{"NewPosition"}, {"Sample", "new_position.wds"}, {"Full", "full_position.wds"}}, steps)),
                         common::test::roundTripName<Form1>);

} // namespace
