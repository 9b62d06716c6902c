/*
 * Opens dialogs of the main window by their buttons and commits them, on a new position and on a
 * sample file. The steps are tables of a title and a lambda; cases() combines them with the
 * starting positions, and the one parameterised test runs each resulting case.
 */
#include "programs/timberbeam/app/settings_dialogs.h"
#include "programs/timberbeam/tests/ui_test_support.h"

#include "common/testing/dialog_round_trip.h"
#include "controls/sheetbox/testing/pasted_table_cells.h"
#include "families/beam/app/cantilever_loads_dialog.h"
#include "families/beam/testing/print_picture_step.h"

using namespace timberbeam;
using common::test::commit;
using common::test::shownDialog;

namespace {

class DialogsKeepTheFile : public common::test::DialogRoundTrip<test::MainWindowTest, Form1> {};

TEST_P(DialogsKeepTheFile, CommittedUnchangedOrPastedTheFileReopensWhole)
{
    run();
}

// The dialog exists only after the click on its opening button, so its committing button is given
// as a member pointer.
const std::vector<common::test::DialogStep<Form1>> everyPosition = {
    {"Auflagerbreiten / kc,90", [](Form1& f) { commit<Form2>(f.Command1, &Form2::Command1); }},
    {"KLED", [](Form1& f) { commit<Form9>(f.ComKLED, &Form9::ComEnde); }},
    {"Bemessungsoptionen", [](Form1& f) { commit<Form12>(f.ComBemOpt, &Form12::ComEnde); }},
    common::test::projectDataStep<Form1>(),
    common::test::mainWindowStep<Form1>(),
    beams::test::printPictureStep<Form1>(),
};

// The sample has a right cantilever with a load.
const std::vector<common::test::DialogStep<Form1>> withCantilever = {
    {"Kragarmlasten", [](Form1& f) { commit<beams::Form4>(f.ComKragLasten, &beams::Form4::Command1); }},
};

std::vector<common::test::RoundTripCase<Form1>> cases()
{
    const std::vector<common::test::RoundTripStart> starts = {{"NewPosition"}, {"Sample", "three_spans.tb3"}};
    auto all = common::test::roundTripCases<Form1>(".tb3", starts, everyPosition);
    // Only the sample starts these cases, because the step needs a cantilever to edit.
    for (auto& c : common::test::roundTripCases<Form1>(".tb3", {{"Sample", "three_spans.tb3"}}, withCantilever))
        all.push_back(c);
    return all;
}

// GoogleTest accepts only unique names of letters, digits and underscores, so a title like
// "Auflagerbreiten / kc,90" cannot serve unaltered.
INSTANTIATE_TEST_SUITE_P(TimberbeamDialogs, DialogsKeepTheFile, ::testing::ValuesIn(cases()),
                         common::test::roundTripName<Form1>);

} // namespace
