#include "programs/contrafter/app/additional_loads_dialog.h"
#include "programs/contrafter/app/base_loads_dialog.h"
#include "programs/contrafter/app/design_parameters_dialog.h"
#include "programs/contrafter/app/horizontal_supports_dialog.h"
#include "programs/contrafter/app/partial_loads_dialog.h"
#include "programs/contrafter/tests/ui_test_support.h"

#include "common/testing/dialog_round_trip.h"
#include "common/ui/timber_material_dialog.h"
#include "families/roof/ui/snow_wind_dialogs.h"

#include <vector>

using namespace contrafter;
using common::test::commit;
using common::test::shownDialog;

namespace {

class DialogsKeepTheFile : public common::test::DialogRoundTrip<test::MainWindowTest, Form1> {};

TEST_P(DialogsKeepTheFile, CommittedUnchangedOrPastedTheFileReopensWhole)
{
    run();
}

// The base loads with one of their own dialogs committed first.
template <class Child>
void baseLoadsWith(Form1& f, QPushButton* Form7::*opener)
{
    f.ComGLast_Click();
    auto* d = shownDialog<Form7>();
    if (!d)
        return;
    (d->*opener)->click();
    if (auto* c = shownDialog<Child>())
        c->ComEnde->click();
    platform::test::settle();
    d->ComEnde->click();
}

const std::vector<common::test::DialogStep<Form1>> steps = {
    {"Horizontale Lager", [](Form1& f) { commit(f, &Form1::Command1_Click, &HorizontalSupportsDialog::Command1); }},
    {"Zusatzlasten", [](Form1& f) { commit(f, &Form1::ComZLast_Click, &Form4::ComEnde); }},
    {"Zusatzlasten, Teiltrapezlasten",
     [](Form1& f) {
         f.ComZLast_Click();
         auto* d = shownDialog<Form4>();
         if (!d)
             return;
         d->Command1->click();
         if (auto* c = shownDialog<Form5>())
             c->ComEnde->click();
         platform::test::settle();
         d->ComEnde->click();
     }},
    {"Bemessungsoptionen", [](Form1& f) { commit(f, &Form1::ComBemOpt_Click, &DesignParametersDialog::ComEnde); }},
    common::test::projectDataStep<Form1>(),
    common::test::mainWindowStep<Form1>(),
};

void baseLoads(Form1& f)
{
    commit(f, &Form1::ComGLast_Click, &Form7::ComEnde);
}

void baseLoadsWithWind(Form1& f)
{
    baseLoadsWith<roof::WindLoadDialog>(f, &Form7::ComWind);
}

void baseLoadsWithSnow(Form1& f)
{
    baseLoadsWith<roof::SnowLoadDialog>(f, &Form7::ComSLast);
}

// Left without the snow dialog, the base loads end with a hint where the sk
// does not fit the site, as the sample's (the values are taken).
template <void (*step)(Form1&)>
void withSnowHint(Form1& f)
{
    platform::test::ScriptedMessages hint;
    hint.expect(QStringLiteral("Der Wert für die Schneelast sk passt nicht zu den Einstellungen"));
    step(f);
}

const std::vector<common::test::DialogStep<Form1>> baseLoadsOfTheNewPosition = {
    {"Grundlasten", baseLoads},
    {"Grundlasten, Schneelast", baseLoadsWithSnow},
    {"Grundlasten, Windlast", baseLoadsWithWind},
};

// The sample's roof is hipped, on which the base loads clear the uplift
// check and the gable underwind it holds; its sk is not the one of its
// site, which the snow dialog puts in its place. Each step is therefore
// committed once before the file is taken.
const std::vector<common::test::DialogStep<Form1>> baseLoadsOfTheSample = {
    {"Grundlasten", withSnowHint<baseLoads>},
    {"Grundlasten, Schneelast", baseLoadsWithSnow},
    {"Grundlasten, Windlast", withSnowHint<baseLoadsWithWind>},
};

void userMaterials(Form1& f)
{
    commit(f.ComProfile, &common::Form99::Command1);
}

// "Zurück" chooses the first user material, whose values the boxes then
// show whatever class is chosen; the manager is left so once before the
// file is taken.
const std::vector<common::test::DialogStep<Form1>> materialSteps = {
    {"Eigene Baustoffe", userMaterials},
};

std::vector<common::test::RoundTripCase<Form1>> cases()
{
    const common::test::RoundTripStart sample{"Sample", "hand_written.ct3", "Abstand des Randsparrens"};
    auto all = common::test::roundTripCases<Form1>(".ct3", {{"NewPosition"}, sample}, steps);
    for (auto& c : common::test::roundTripCases<Form1>(".ct3", {{"NewPosition"}}, baseLoadsOfTheNewPosition))
        all.push_back(c);
    for (const auto& step : baseLoadsOfTheSample)
        for (auto& c : common::test::roundTripCases<Form1>(".ct3", {sample}, {step}, step.commitUnchanged))
            all.push_back(c);
    for (auto& c : common::test::roundTripCases<Form1>(".ct3", {{"NewPosition"}, sample}, materialSteps, userMaterials))
        all.push_back(c);
    return all;
}

INSTANTIATE_TEST_SUITE_P(ContrafterDialogs, DialogsKeepTheFile, ::testing::ValuesIn(cases()),
                         common::test::roundTripName<Form1>);

} // namespace
