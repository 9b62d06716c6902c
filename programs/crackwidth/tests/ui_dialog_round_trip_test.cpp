/*
 * Puts Form1 through the shared dialog round trip: the remarks step built here and two shared
 * steps become the parameters of one test, whose body is the base fixture's run().
 */
#include "programs/crackwidth/app/remarks_dialog.h"
#include "programs/crackwidth/tests/ui_test_support.h"

#include "common/testing/dialog_round_trip.h"

using namespace crackwidth;
using common::test::shownDialog;

namespace {

class DialogsKeepTheFile : public common::test::DialogRoundTrip<test::MainWindowTest, Form1> {};

TEST_P(DialogsKeepTheFile, CommittedUnchangedOrPastedTheFileReopensWhole)
{
    run();
}

const std::vector<common::test::DialogStep<Form1>> steps = {
    {"Bemerkungen",
     [](Form1& f) {
         f.ComBem_Click();
         // ComBem_Click returns with Form2 still open, so the same step can look the dialog up and
         // press its own button of the same name, which commits the remarks.
         if (auto* d = shownDialog<Form2>())
             d->ComBem->click();
     }},
    common::test::projectDataStep<Form1>(),
    common::test::mainWindowStep<Form1>(),
};

// No sample file: the round trip starts from the new position.
INSTANTIATE_TEST_SUITE_P(CrackwidthDialogs, DialogsKeepTheFile,
                         ::testing::ValuesIn(common::test::roundTripCases<Form1>(".ck3", {{"NewPosition"}}, steps)),
                         common::test::roundTripName<Form1>);

} // namespace
