#include "programs/timbercolumn/app/dialogs.h"
#include "programs/timbercolumn/tests/ui_test_support.h"

#include "common/testing/dialog_round_trip.h"
#include "controls/sheetbox/testing/pasted_table_cells.h"
#include "families/column/loads/load_tables.h"

using namespace timbercolumn;
using common::test::commit;
using common::test::shownDialog;

namespace {

class DialogsKeepTheFile : public common::test::DialogRoundTrip<test::MainWindowTest, Form1> {
protected:
    // The user materials a position names live beside the program: the
    // sample's sill names the third, which a list of fewer cannot hold.
    void prepareFolder() override
    {
        QByteArray bytes = "3\r\n";
        for (const char* name : {"\"Eiche\"", "\"L\xe4rche\"", "\"Douglasie\""})
            bytes += QByteArray(name) + "\r\n30\r\n18\r\n23\r\n9500\r\n600\r\n3\r\n3\r\n0.5\r\n650\r\n";
        for (int i = 0; i < 15; ++i)
            bytes += "0\r\n";
        platform::test::writeAll(file(QStringLiteral("Holzwerte.dat")), bytes);
    }
};

TEST_P(DialogsKeepTheFile, CommittedUnchangedOrPastedTheFileReopensWhole)
{
    run();
}

const std::vector<common::test::DialogStep<Form1>> steps = {
    {"Knotenlasten eingeben", [](Form1& f) { commit<columns::Form4>(f.Command1, &columns::LoadTableForm::Command1); }},
    {"Stablasten eingeben", [](Form1& f) { commit<columns::Form5>(f.Command2, &columns::LoadTableForm::Command1); }},
    {"KLED ...", [](Form1& f) { commit<Form9>(f.Command9, &Form9::ComEnde); }},
    {"Nachweis Querpressung", [](Form1& f) { commit<Form7>(f.Command10, &Form7::ComEnde); }},
    {"Bemessungsparameter", [](Form1& f) { commit<Form14>(f.Command11, &Form14::ComEnde); }},
    common::test::projectDataStep<Form1>(),
    common::test::mainWindowStep<Form1>(),
};

INSTANTIATE_TEST_SUITE_P(TimbercolumnDialogs, DialogsKeepTheFile,
                         ::testing::ValuesIn(common::test::roundTripCases<Form1>(
                             ".ps3",
                             {{"NewPosition"},
                              {"Sample", "new_position.ps3"},
                              {"BarLoads", "twelve_bar_loads.ps3"}},
                             steps)),
                         common::test::roundTripName<Form1>);

} // namespace
