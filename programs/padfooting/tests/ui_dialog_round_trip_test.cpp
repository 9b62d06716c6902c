#include "programs/padfooting/app/load_dialogs.h"
#include "programs/padfooting/app/socket_dialog.h"
#include "programs/padfooting/tests/ui_test_support.h"

#include "common/testing/dialog_round_trip.h"
#include "controls/sheetbox/testing/pasted_table_cells.h"

using namespace padfooting;
using common::test::shownDialog;

namespace {

class DialogsKeepTheFile : public common::test::DialogRoundTrip<test::MainWindowTest, Form1> {};

TEST_P(DialogsKeepTheFile, CommittedUnchangedOrPastedTheFileReopensWhole)
{
    run();
}

// Handlers called directly: a button may stand disabled for the position.
const std::vector<common::test::DialogStep<Form1>> steps = {
    {"Lasten",
     [](Form1& f) {
         f.ComLasten_Click();
         if (auto* d = shownDialog<Form9>())
             d->ComEnde->click();
     }},
    {"Lasten, zusätzliche Einzel- und Linienlasten",
     [](Form1& f) {
         f.ComLasten_Click();
         auto* d = shownDialog<Form9>();
         if (!d)
             return;
         d->Command3->click();
         if (auto* more = shownDialog<Form12>())
             more->ComEnde->click();
         platform::test::settle();
         d->ComEnde->click();
     }},
    {"Köcher",
     [](Form1& f) {
         f.ComKocher_Click();
         if (auto* d = shownDialog<Form19>())
             d->ComEnde->click();
     }},
    common::test::projectDataStep<Form1>(),
    common::test::mainWindowStep<Form1>(),
};

INSTANTIATE_TEST_SUITE_P(PadfootingDialogs, DialogsKeepTheFile,
                         ::testing::ValuesIn(common::test::roundTripCases<Form1>(
                             ".pd2", {{"NewPosition"}, {"Sample", "loads.pd2"}}, steps)),
                         common::test::roundTripName<Form1>);

} // namespace
