#include "programs/steelbeam/tests/ui_test_support.h"

#include "common/testing/dialog_round_trip.h"
#include "controls/sheetbox/testing/pasted_table_cells.h"
#include "families/beam/app/cantilever_loads_dialog.h"
#include "families/beam/app/print_picture_dialogs.h"

using namespace steelbeam;
using common::test::commit;
using common::test::shownDialog;

namespace {

class DialogsKeepTheFile : public common::test::DialogRoundTrip<test::MainWindowTest, Form1> {};

TEST_P(DialogsKeepTheFile, CommittedUnchangedOrPastedTheFileReopensWhole)
{
    run();
}

const std::vector<common::test::DialogStep<Form1>> everyPosition = {
    common::test::projectDataStep<Form1>(),
    common::test::mainWindowStep<Form1>(),
};

// "Zurück" stores the picture size it shows, 100 mm for a size not yet set.
const std::vector<common::test::DialogStep<Form1>> storingWhatItShows = {
    {"Grafik für Ausdruck", [](Form1& f) { commit<beams::Form12>(f.ComGrafik, &beams::Form12::Command1); }},
};

// The sample has a cantilever.
const std::vector<common::test::DialogStep<Form1>> withCantilever = {
    {"Kragarmlasten", [](Form1& f) { commit<beams::Form4>(f.ComKragLasten, &beams::Form4::Command1); }},
};

std::vector<common::test::RoundTripCase<Form1>> cases()
{
    const std::vector<common::test::RoundTripStart> starts = {{"NewPosition"}, {"Sample", "two_spans.svt"}};
    auto all = common::test::roundTripCases<Form1>(".svt", starts, everyPosition);
    for (auto& c : common::test::committedOnceBeforeCases<Form1>(".svt", starts, storingWhatItShows))
        all.push_back(c);
    for (auto& c : common::test::roundTripCases<Form1>(".svt", {{"Sample", "two_spans.svt"}}, withCantilever))
        all.push_back(c);
    return all;
}

INSTANTIATE_TEST_SUITE_P(SteelbeamDialogs, DialogsKeepTheFile, ::testing::ValuesIn(cases()),
                         common::test::roundTripName<Form1>);

} // namespace
