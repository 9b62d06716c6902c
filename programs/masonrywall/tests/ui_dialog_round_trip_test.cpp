#include "programs/masonrywall/app/load_compilation.h"
#include "programs/masonrywall/app/option_dialogs.h"
#include "programs/masonrywall/tests/ui_test_support.h"

#include "common/testing/dialog_round_trip.h"
#include "common/ui/remarks_dialogs.h"

using namespace masonrywall;
using common::test::commit;
using common::test::shownDialog;

namespace {

class DialogsKeepTheFile : public common::test::DialogRoundTrip<test::MainWindowTest, Form1> {};

TEST_P(DialogsKeepTheFile, CommittedUnchangedOrPastedTheFileReopensWhole)
{
    run();
}

const std::vector<common::test::DialogStep<Form1>> steps = {
    {"Lastzusammenstellung",
     [](Form1& f) {
         f.Command1->click();
         if (auto* d = shownDialog<Form24>())
             d->Command1[0]->click(); // "Übernehmen"
     }},
    {"Steinart / Vermörtelung", [](Form1& f) { commit<Form4>(f.Command3, &SmallDialog::ComEnde); }},
    {"Wandbelastung", [](Form1& f) { commit<Form6>(f.Command4, &SmallDialog::ComEnde); }},
    {"Bemerkungen",
     [](Form1& f) {
         f.ComBem->click();
         if (auto* d = shownDialog<common::PositionRemarksDialog>())
             d->ComBem->click();
     }},
    common::test::projectDataStep<Form1>(),
    common::test::mainWindowStep<Form1>(),
};

INSTANTIATE_TEST_SUITE_P(MasonrywallDialogs, DialogsKeepTheFile,
                         ::testing::ValuesIn(common::test::roundTripCases<Form1>(
                             ".bk3", {{"NewPosition"}, {"Sample", "neubau.bk3"}}, steps,
                             common::test::datedAsTheDialogProposes<Form1>)),
                         common::test::roundTripName<Form1>);

} // namespace
