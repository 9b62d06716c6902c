/*
 * Takes position files through the footing's dialogs and checks that closing a dialog without a
 * change, or pasting into its tables, does not alter what is stored. Each step opens one dialog
 * from the main window and closes it again; the shared DialogRoundTrip fixture runs the steps for
 * a new position and for a sample file. A step may name a loss that is known and expected,
 * together with the change to the model that goes with it.
 */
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
         // The dialog may fail to open, so the pointer is tested. With no dialog the step does
         // nothing instead of crashing the run.
         if (auto* d = shownDialog<Form9>())
             d->ComEnde->click();
     }},
    // The sample holds load case codes outside the list.
    {"Lasten, zusätzliche Einzel- und Linienlasten",
     [](Form1& f) {
         f.ComLasten_Click();
         auto* d = shownDialog<Form9>();
         if (!d)
             return;
         d->Command3->click();
         if (auto* more = shownDialog<Form12>())
             more->ComEnde->click();
         // The additional-loads dialog has to be gone and the load dialog back before that one is
         // closed in turn.
         platform::test::settle();
         d->ComEnde->click();
     },
     {"the table shows a load case code outside its list as an empty cell, which its commit stores as 0: the "
      "codes of the additional loads",
      [](Form1& f) {
          Model& m = f.model();
          // Rows and their entries count from 1. Entry 1 of a row is its load case code.
          for (int i = 1; i <= m.PointLoadCount; ++i)
              m.PointLoads[i][1] += 10;
          for (int i = 1; i <= m.LineLoadCount; ++i)
              m.LineLoads[i][1] += 10;
      }}},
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
    // The two starts differ on purpose: a new position holds defaults, while the sample brings
    // stored loads and codes that no list offers.
    const std::vector<common::test::RoundTripStart> starts = {{"NewPosition"}, {"Sample", "loads.pd2"}};
    return common::test::roundTripCases<Form1>(".pd2", starts, steps);
}

INSTANTIATE_TEST_SUITE_P(PadfootingDialogs, DialogsKeepTheFile, ::testing::ValuesIn(cases()),
                         common::test::roundTripName<Form1>);

} // namespace
