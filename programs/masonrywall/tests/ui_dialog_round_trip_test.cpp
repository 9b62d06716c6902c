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

// "Übernehmen" sets Nd to the compilation's sum, so the compilation is
// taken over once before the file is: its commit then has nothing new to store.
void takeOverTheCompilation(Form1& f)
{
    f.Command1->click();
    if (auto* d = shownDialog<Form24>())
        d->Command1[0]->click(); // "Übernehmen"
}

void compiledAndDated(Form1& f)
{
    common::test::datedAsTheDialogProposes(f);
    takeOverTheCompilation(f);
}

const std::vector<common::test::DialogStep<Form1>> compilationSteps = {
    {"Lastzusammenstellung", takeOverTheCompilation},
};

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
};

std::vector<common::test::RoundTripCase<Form1>> cases()
{
    const std::vector<common::test::RoundTripStart> starts = {{"NewPosition"}, {"Sample", "neubau.bk3"}};
    auto all
        = common::test::roundTripCases<Form1>(".bk3", starts, steps, common::test::datedAsTheDialogProposes<Form1>);
    for (auto& c : common::test::roundTripCases<Form1>(".bk3", starts, compilationSteps, compiledAndDated))
        all.push_back(c);
    return all;
}

INSTANTIATE_TEST_SUITE_P(MasonrywallDialogs, DialogsKeepTheFile, ::testing::ValuesIn(cases()),
                         common::test::roundTripName<Form1>);

} // namespace
