#include "programs/timberwall/app/anchor_dialog.h"
#include "programs/timberwall/app/design_options_dialog.h"
#include "programs/timberwall/app/load_dialog.h"
#include "programs/timberwall/app/rib_dialog.h"
#include "programs/timberwall/app/sheathing_dialog.h"
#include "programs/timberwall/tests/ui_test_support.h"

#include "common/testing/dialog_round_trip.h"
#include "common/ui/project_data_dialog.h"
#include "common/ui/remarks_dialogs.h"
#include "families/timber/ui/fastener_dialog.h"

using namespace timberwall;
using common::test::shownDialog;

namespace {

class DialogsKeepTheFile : public common::test::DialogRoundTrip<test::WallWindow, Form1> {};

TEST_P(DialogsKeepTheFile, CommittedUnchangedOrPastedTheFileReopensWhole)
{
    // One user board, so that the sheathing dialog's board lists hold the
    // position's board 1: a list without a choice commits board 0.
    timber::SheathingMaterialRecord board;
    board[1] = common::Cell(QStringLiteral("Platte A"));
    this->state.Boards.boards = {board};
    this->state.Boards.BoardCount = 1;
    run();
}

// Opens the dialog by the window's button and commits it by its own.
template <class Dialog>
void commit(QPushButton* opener)
{
    opener->click();
    if (auto* d = shownDialog<Dialog>())
        d->ComEnde->click();
}

// Opened and left by "Abbruch".
void anchorOpenedAndLeft(Form1& f)
{
    f.Command3->click();
    if (auto* d = shownDialog<Form7>())
        d->Command1->click();
}

const std::vector<common::test::DialogStep<Form1>> steps = {
    {"Abmessungen / Material für Rippen eingeben", [](Form1& f) { commit<Form2>(f.Command5); }},
    // The commit stores the joint of layer 1 as the number -1 or 0, where the
    // file may hold the truth word.
    {"Beplankung deklarieren",
     [](Form1& f) { commit<Form4>(f.Command1); },
     {"the commit stores the joint of layer 1 as -1 or 0: the joint of layer 1",
      [](Form1& f) {
          common::Cell& joint = f.state().model.Sheathing1HorizontalJoint;
          joint = common::Cell(joint.num() == 0 ? -1 : 0);
      }}},
    {"Verbindungsmittel deklarieren", [](Form1& f) { commit<timber::Form5>(f.Command2); }},
    {"Belastung eingeben", [](Form1& f) { commit<Form9>(f.Command4); }},
    {"Bemessungs- / Berechnungsoptionen festlegen", [](Form1& f) { commit<Form12>(f.Command6); }},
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
    // Merely opening the anchor dialog stores the Rd that a product anchor's
    // nails give (13.077 kN for the start wall, which holds 12).
    {"Verankerung deklarieren",
     [](Form1& f) { commit<Form7>(f.Command3); },
     {"the opening stores a product anchor's Rd with the nails it is worked out from: the anchor's Rd, nail size, "
      "nail count and nailing",
      [](Form1& f) {
          Model& m = f.state().model;
          m.AnchorCapacity += 1;
          m.AnchorNailSize = std::int16_t(m.AnchorNailSize % 4 + 1);
          m.AnchorNailCount += 1;
          m.AnchorNailingMode = std::int16_t(3 - m.AnchorNailingMode);
      },
      anchorOpenedAndLeft}},
};

std::vector<common::test::RoundTripCase<Form1>> cases()
{
    const std::vector<common::test::RoundTripStart> starts = {{"NewPosition"}, {"Sample", "new_wall.wlt"}};
    return common::test::roundTripCases<Form1>(".wlt", starts, steps);
}

INSTANTIATE_TEST_SUITE_P(TimberwallDialogs, DialogsKeepTheFile, ::testing::ValuesIn(cases()),
                         common::test::roundTripName<Form1>);

} // namespace
