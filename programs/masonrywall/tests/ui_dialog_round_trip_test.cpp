#include "programs/masonrywall/app/load_compilation.h"
#include "programs/masonrywall/app/option_dialogs.h"
#include "programs/masonrywall/tests/ui_test_support.h"

#include "common/testing/dialog_round_trip.h"
#include "common/ui/remarks_dialogs.h"
#include "controls/widesheet/testing/pasted_sheet_cells.h"

using namespace masonrywall;
using common::test::commit;
using common::test::shownDialog;

namespace {

// The remarks of the load compilation's tables are pasted into; a formula
// is worked out into the load and is not kept in the file.
[[maybe_unused]] const bool remarkCellsAdded = common::test::addTableCellPass(&widesheet::test::textCells<2>);

class DialogsKeepTheFile : public common::test::DialogRoundTrip<test::MainWindowTest, Form1> {};

TEST_P(DialogsKeepTheFile, CommittedUnchangedOrPastedTheFileReopensWhole)
{
    run();
}

const std::vector<common::test::DialogStep<Form1>> steps = {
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
    {"Lastzusammenstellung",
     [](Form1& f) {
         f.Command1->click();
         if (auto* d = shownDialog<Form24>())
             d->Command1[0]->click(); // "Übernehmen"
     },
     // Nd as the main window shows it, which its input transfer takes.
     {"\"Übernehmen\" sets Nd to the design load of the compiled loads: Nd",
      [](Form1& f) { f.Textbox2[0]->setValue(f.Textbox2[0]->value() + 1); }}},
};

std::vector<common::test::RoundTripCase<Form1>> cases()
{
    const std::vector<common::test::RoundTripStart> starts = {{"NewPosition"}, {"Sample", "neubau.bk3"}};
    return common::test::roundTripCases<Form1>(".bk3", starts, steps);
}

INSTANTIATE_TEST_SUITE_P(MasonrywallDialogs, DialogsKeepTheFile, ::testing::ValuesIn(cases()),
                         common::test::roundTripName<Form1>);

} // namespace
