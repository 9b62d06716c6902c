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
// The additional loads' table shows a load case code outside its list as an
// empty cell and stores it as 0 on its commit (the sample holds such codes):
// that step is committed once before the file is taken.
const std::vector<common::test::DialogStep<Form1>> additionalLoads = {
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
};

const std::vector<common::test::DialogStep<Form1>> steps = {
    {"Lasten",
     [](Form1& f) {
         f.ComLasten_Click();
         if (auto* d = shownDialog<Form9>())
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

std::vector<common::test::RoundTripCase<Form1>> cases()
{
    const std::vector<common::test::RoundTripStart> starts = {{"NewPosition"}, {"Sample", "loads.pd2"}};
    auto all = common::test::roundTripCases<Form1>(".pd2", starts, steps);
    for (auto& c : common::test::committedOnceBeforeCases<Form1>(".pd2", starts, additionalLoads))
        all.push_back(c);
    return all;
}

INSTANTIATE_TEST_SUITE_P(PadfootingDialogs, DialogsKeepTheFile, ::testing::ValuesIn(cases()),
                         common::test::roundTripName<Form1>);

} // namespace
