#include "programs/timberdiaphragm/app/design_options_dialog.h"
#include "programs/timberdiaphragm/app/load_dialog.h"
#include "programs/timberdiaphragm/app/rib_dialog.h"
#include "programs/timberdiaphragm/app/sheathing_dialog.h"
#include "programs/timberdiaphragm/tests/ui_test_support.h"

#include "common/testing/dialog_round_trip.h"
#include "common/ui/project_data_dialog.h"
#include "common/ui/remarks_dialogs.h"
#include "families/timber/ui/fastener_dialog.h"

using namespace timberdiaphragm;
using common::test::shownDialog;

namespace {

class DialogsKeepTheFile : public common::test::DialogRoundTrip<test::DiaphragmWindow, Form1> {};

TEST_P(DialogsKeepTheFile, CommittedUnchangedTheFileReopensWhole)
{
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
     }},
    {"Bemerkungen",
     [](Form1& f) {
         f.mnuvorb_Click();
         if (auto* d = shownDialog<common::PositionRemarksDialog>())
             d->ComBem->click();
     }},
};

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogsKeepTheFile,
                         ::testing::ValuesIn(common::test::roundTripCases<Form1>(
                             ".pkd", {{"NewPosition"}, {"Sample", "new_position.pkd"}}, steps)),
                         common::test::roundTripName<Form1>);

} // namespace
