/*
 * Runs a round trip through the file for pairs of a starting position and a dialog step. A step is
 * a title and an action on the main window, mostly opening a dialog by its button and pressing the
 * button that commits it. cases() joins the step tables with the starting positions, the suite at
 * the end takes one test from each resulting case, and run() of the shared base class carries it
 * out.
 */
#include "programs/rcbeam/app/design_settings_dialogs.h"
#include "programs/rcbeam/app/strip_loads_dialog.h"
#include "programs/rcbeam/app/support_dialogs.h"
#include "programs/rcbeam/tests/ui_test_support.h"

#include "common/testing/dialog_round_trip.h"
#include "controls/sheetbox/testing/pasted_table_cells.h"
#include "families/beam/app/cantilever_loads_dialog.h"
#include "families/beam/testing/print_picture_step.h"

using namespace rcbeam;
using common::test::commit;
using common::test::shownDialog;

namespace {

class DialogsKeepTheFile : public common::test::DialogRoundTrip<test::MainWindowTest, Form1> {};

TEST_P(DialogsKeepTheFile, CommittedUnchangedOrPastedTheFileReopensWhole)
{
    run();
}

// Calls the handler directly with side 0 for left or 1 for right. Where no Form29 comes up, the
// step ends without committing anything.
void column(Form1& f, int side)
{
    f.Command11_Click(side);
    if (auto* d = shownDialog<Form29>())
        d->ComEnde->click();
}

// The optional third part of a step pairs a sentence with an edit of the one model value its
// commit touches: support width 1 for the left column, the last one, such as 3 of 3, for the
// right.
const std::vector<common::test::DialogStep<Form1>> everyPosition = {
    {"Auflager", [](Form1& f) { commit<Form2>(f.ComLager, &Form2::Command1); }},
    {"Streifenlasten", [](Form1& f) { commit<Form26>(f.Command6, &Form26::ComEnde); }},
    {"Bemessungseinstellungen", [](Form1& f) { commit<Form27>(f.Command7, &Form27::ComEnde); }},
    {"Bewehrungseinstellungen", [](Form1& f) { commit<Form555>(f.Command8, &Form555::ComEnde); }},
    {"Grenzwerte", [](Form1& f) { commit<Form25>(f.Command9, &Form25::Command1); }},
    {"Rissbreite", [](Form1& f) { commit<Form17>(f.ComRiss, &Form17::Command1); }},
    common::test::projectDataStep<Form1>(),
    common::test::mainWindowStep<Form1>(),
    // The column buttons stand only beside a fixed end: their handler.
    {"Stütze links",
     [](Form1& f) { column(f, 0); },
     {"\"Übernehmen und zurück\" sets the end's support width to the depth of its column: the width of the left "
      "support",
      [](Form1& f) { f.model().SupportWidths(1) += 1; }}},
    {"Stütze rechts",
     [](Form1& f) { column(f, 1); },
     {"\"Übernehmen und zurück\" sets the end's support width to the depth of its column: the width of the "
      "right support",
      [](Form1& f) { f.model().SupportWidths(f.model().supportCount()) += 1; }}},
    beams::test::printPictureStep<Form1>(),
};

// Kept apart from the table above so that cases() can pair it with the sample file alone and not
// with a new position.
const std::vector<common::test::DialogStep<Form1>> withCantilever = {
    {"Kragarmlasten", [](Form1& f) { commit<beams::Form4>(f.ComKragLasten, &beams::Form4::Command1); }},
};

std::vector<common::test::RoundTripCase<Form1>> cases()
{
    const std::vector<common::test::RoundTripStart> starts = {{"NewPosition"}, {"Sample", "two_spans.cc2"}};
    auto all = common::test::roundTripCases<Form1>(".cc2", starts, everyPosition);
    for (auto& c : common::test::roundTripCases<Form1>(".cc2", {{"Sample", "two_spans.cc2"}}, withCantilever))
        all.push_back(c);
    return all;
}

// GoogleTest needs a distinct name for each case from roundTripName, so no two cases may end up
// with the same one.
INSTANTIATE_TEST_SUITE_P(RcbeamDialogs, DialogsKeepTheFile, ::testing::ValuesIn(cases()),
                         common::test::roundTripName<Form1>);

} // namespace
