#include "programs/steelcolumn/app/dialogs.h"
#include "programs/steelcolumn/tests/ui_test_support.h"

#include "common/testing/dialog_round_trip.h"
#include "controls/sheetbox/testing/pasted_table_cells.h"
#include "families/column/loads/load_tables.h"

using namespace steelcolumn;
using common::test::commit;
using common::test::shownDialog;

namespace {

class DialogsKeepTheFile : public common::test::DialogRoundTrip<test::MainWindowTest, Form1> {};

TEST_P(DialogsKeepTheFile, CommittedUnchangedOrPastedTheFileReopensWhole)
{
    run();
}

const std::vector<common::test::DialogStep<Form1>> steps = {
    {"Knotenlasten eingeben", [](Form1& f) { commit<columns::Form4>(f.Command1, &columns::LoadTableForm::Command1); }},
    {"Stablasten eingeben", [](Form1& f) { commit<columns::Form5>(f.Command2, &columns::LoadTableForm::Command1); }},
    // The button stands enabled only for the free material: its handler.
    {"Materialwerte eingeben",
     [](Form1& f) {
         f.Command13_Click();
         if (auto* d = shownDialog<Form15>())
             d->Command1->click();
     }},
    common::test::projectDataStep<Form1>(),
    common::test::mainWindowStep<Form1>(),
};

INSTANTIATE_TEST_SUITE_P(SteelcolumnDialogs, DialogsKeepTheFile,
                         ::testing::ValuesIn(common::test::roundTripCases<Form1>(
                             ".cst", {{"NewPosition"}, {"Sample", "hand_made.cst"}}, steps)),
                         common::test::roundTripName<Form1>);

} // namespace
