#include "programs/timberdiaphragm/app/design_options_dialog.h"
#include "programs/timberdiaphragm/app/load_dialog.h"
#include "programs/timberdiaphragm/app/rib_dialog.h"
#include "programs/timberdiaphragm/app/sheathing_dialog.h"
#include "programs/timberdiaphragm/app/wall_dialog.h"
#include "programs/timberdiaphragm/app/wind_dialog.h"
#include "programs/timberdiaphragm/tests/ui_test_support.h"

#include "common/testing/dialog_round_trip.h"
#include "common/ui/project_data_dialog.h"
#include "common/ui/remarks_dialogs.h"
#include "controls/sheetbox/sheetbox4.h"
#include "families/timber/ui/fastener_dialog.h"

using namespace timberdiaphragm;
using common::test::shownDialog;

namespace {

class DialogsKeepTheFile : public common::test::DialogRoundTrip<test::DiaphragmWindow, Form1> {};

TEST_P(DialogsKeepTheFile, CommittedUnchangedOrPastedTheFileReopensWhole)
{
    // One user board, so that the sheathing dialog's board lists hold the
    // position's board 1: a list without a choice commits board 0.
    SheathingMaterialRecord board;
    board[1] = common::Cell(QStringLiteral("Platte A"));
    this->state.Boards.boards = {board};
    this->state.Boards.BoardCount = 1;
    run();
}

const std::vector<common::test::DialogStep<Form1>> steps = {
    {"Abmessungen / Material für Rippen u. Gurte eingeben",
     [](Form1& f) {
         f.Command5->click();
         if (auto* d = shownDialog<Form2>())
             d->ComEnde->click();
     }},
    {"Beplankung deklarieren",
     [](Form1& f) {
         f.Command1->click();
         if (auto* d = shownDialog<Form4>())
             d->ComEnde->click();
     }},
    {"Verbindungsmittel deklarieren",
     [](Form1& f) {
         f.Command2->click();
         if (auto* d = shownDialog<Form5>())
             d->ComEnde->click();
     }},
    {"Belastung eingeben",
     [](Form1& f) {
         f.Command4->click();
         if (auto* d = shownDialog<Form9>())
             d->ComEnde->click();
     }},
    {"Bemessungs- / Berechnungsoptionen festlegen",
     [](Form1& f) {
         f.Command6->click();
         if (auto* d = shownDialog<Form12>())
             d->ComEnde->click();
     }},
    {"Projektdaten",
     [](Form1& f) {
         f.mnuProjekt_Click();
         if (auto* d = shownDialog<common::ProjectDataDialog>())
             d->ComEnde->click();
     },
     common::test::todaysDateProposed<Form1>()},
    common::test::mainWindowStep<Form1>(),
    {"Bemerkungen",
     [](Form1& f) {
         f.mnuvorb_Click();
         if (auto* d = shownDialog<common::PositionRemarksDialog>())
             d->ComBem->click();
     }},
};

// The walls and the automatic wind need input first: four walls along the
// edges of the 12 m × 10 m diaphragm and the wind loads chosen automatic,
// formed by the wind dialog.
void wallsAndAutomaticWind(Form1& f)
{
    f.Command3->click();
    auto* walls = shownDialog<Form18>();
    if (!walls)
        return;
    const double rows[4][4] = {{0, 0, 12, 0}, {0, 10, 12, 10}, {0, 0, 0, 10}, {12, 0, 12, 10}};
    for (int r = 1; r <= 4; ++r) {
        walls->Com1[0]->click();
        for (int c = 1; c <= 4; ++c)
            walls->Tabelle1->setValue(common::Cell(r), common::Cell(c), common::Cell(rows[r - 1][c - 1]));
    }
    walls->ComEnde->click();
    platform::test::settle();
    ASSERT_EQ(f.model().WallCount, 4) << "the walls were not taken";
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            EXPECT_EQ(f.model().WallTable(r, c), rows[r - 1][c - 1]) << "wall " << r << ", value " << c;
    f.Command4->click();
    auto* loads = shownDialog<Form9>();
    if (!loads)
        return;
    loads->Option1[0]->setValue(true);
    loads->Command3->click();
    if (auto* w = shownDialog<Form11>())
        w->ComEnde->click();
    platform::test::settle();
    loads->ComEnde->click();
}

const std::vector<common::test::DialogStep<Form1>> withWalls = {
    {"Wände definieren",
     [](Form1& f) {
         f.Command3->click();
         if (auto* d = shownDialog<Form18>())
             d->ComEnde->click();
     }},
    {"Belastung eingeben, Windlast",
     [](Form1& f) {
         f.Command4->click();
         auto* d = shownDialog<Form9>();
         if (!d)
             return;
         d->Command3->click();
         if (auto* w = shownDialog<Form11>())
             w->ComEnde->click();
         platform::test::settle();
         d->ComEnde->click();
     }},
};

std::vector<common::test::RoundTripCase<Form1>> cases()
{
    auto all = common::test::roundTripCases<Form1>(".pkd", {{"NewPosition"}}, steps);
    for (auto& c : common::test::roundTripCases<Form1>(".pkd", {{"Sample", "new_position.pkd"}}, steps))
        all.push_back(c);
    for (auto& c : common::test::roundTripCases<Form1>(".pkd", {{"Walls"}}, steps, wallsAndAutomaticWind))
        all.push_back(c);
    for (auto& c : common::test::roundTripCases<Form1>(".pkd", {{"Walls"}}, withWalls, wallsAndAutomaticWind))
        all.push_back(c);
    return all;
}

INSTANTIATE_TEST_SUITE_P(TimberdiaphragmDialogs, DialogsKeepTheFile, ::testing::ValuesIn(cases()),
                         common::test::roundTripName<Form1>);

} // namespace
