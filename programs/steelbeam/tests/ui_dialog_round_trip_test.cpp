#include "programs/steelbeam/tests/ui_test_support.h"

#include "common/testing/dialog_round_trip.h"
#include "controls/sheetbox/testing/pasted_table_cells.h"
#include "families/beam/app/cantilever_loads_dialog.h"
#include "families/beam/testing/print_picture_step.h"

#include <gtest/gtest-spi.h>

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
    beams::test::printPictureStep<Form1>(),
};

// The sample has a cantilever.
const std::vector<common::test::DialogStep<Form1>> withCantilever = {
    {"Kragarmlasten", [](Form1& f) { commit<beams::Form4>(f.ComKragLasten, &beams::Form4::Command1); }},
};

std::vector<common::test::RoundTripCase<Form1>> cases()
{
    const std::vector<common::test::RoundTripStart> starts = {{"NewPosition"}, {"Sample", "two_spans.svt"}};
    auto all = common::test::roundTripCases<Form1>(".svt", starts, everyPosition);
    for (auto& c : common::test::roundTripCases<Form1>(".svt", {{"Sample", "two_spans.svt"}}, withCantilever))
        all.push_back(c);
    return all;
}

INSTANTIATE_TEST_SUITE_P(SteelbeamDialogs, DialogsKeepTheFile, ::testing::ValuesIn(cases()),
                         common::test::roundTripName<Form1>);

// The picture dialog's first commit declared as if it changed the project
// date alone: the record of the picture size it does change fails the case.
class AFirstCommitBeyondWhatItNames : public DialogsKeepTheFile {};

TEST_P(AFirstCommitBeyondWhatItNames, FailsWithTheRecordItChanged)
{
    ::testing::TestPartResultArray failures;
    {
        ::testing::ScopedFakeTestPartResultReporter intercept(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        run();
    }
    ASSERT_EQ(failures.size(), 1);
    const std::string failure = failures.GetTestPartResult(0).message();
    EXPECT_NE(failure.find("which holds none of the values it names: \"\"\",0,0\" became \"\"\",100,100\""),
              std::string::npos)
        << failure;
}

common::test::DialogStep<Form1> pictureNamingTheDate()
{
    common::test::DialogStep<Form1> step = beams::test::printPictureStep<Form1>();
    step.first.changeNamedValues = common::test::todaysDateProposed<Form1>().changeNamedValues;
    return step;
}

INSTANTIATE_TEST_SUITE_P(SteelbeamDialogs, AFirstCommitBeyondWhatItNames,
                         ::testing::ValuesIn(common::test::roundTripCases<Form1>(".svt", {{"NewPosition"}},
                                                                                 {pictureNamingTheDate()})),
                         common::test::roundTripName<Form1>);

} // namespace
