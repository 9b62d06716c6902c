#include "programs/contrafter/app/additional_loads_dialog.h"
#include "programs/contrafter/app/base_loads_dialog.h"
#include "programs/contrafter/app/design_parameters_dialog.h"
#include "programs/contrafter/app/horizontal_supports_dialog.h"
#include "programs/contrafter/app/partial_loads_dialog.h"
#include "programs/contrafter/model/data_file.h"
#include "programs/contrafter/tests/ui_test_support.h"

#include "common/testing/dialog_round_trip.h"
#include "common/ui/timber_material_dialog.h"
#include "families/roof/ui/snow_wind_dialogs.h"
#include "platform/testing/test_files.h"

#include <QList>

#include <string>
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

// The position as a save writes it now (the main window's input taken),
// into a file beside it, so that the position keeps its name or has none.
QByteArray savedNow(Form1& f)
{
    f.Zuweisen();
    const QString path = platform::test::testProgramFolder() + QStringLiteral("FirstCommit.ct3");
    QString error;
    EXPECT_TRUE(saveDataFile(path, f.model(), &error)) << error.toStdString();
    return platform::test::readAll(path);
}

// Where a dialog itself changes a stored value on an unchanged commit, the
// case commits it once before the file is taken, and that first commit is
// checked as well: saved after it, the file is the one saved before it with
// the values that rule changes (and nothing else) changed.
template <void (*step)(Form1&), void (*rule)(Model&)>
void committedOnceForItsRule(Form1& f)
{
    SCOPED_TRACE("the first commit");
    const QByteArray before = savedNow(f);
    Model ruled = f.model();
    rule(ruled);
    const QByteArray expected = dataFileBytes(ruled);
    EXPECT_NE(expected, before) << "the rule changes nothing: the case needs no first commit";
    step(f);
    platform::test::settle();
    const QList<QByteArray> got = savedNow(f).split('\n'), want = expected.split('\n'), was = before.split('\n');
    ASSERT_EQ(got.size(), want.size());
    for (qsizetype i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i].toStdString(), want[i].toStdString())
            << "record " << i + 1 << ", before the first commit \"" << was.value(i).toStdString() << "\"";
}

// Without the eaves underwind the base loads untick the underwind at 90°
// as they open; the sample holds the one off and the other on.
void noUnderwindAt90(Model& m)
{
    m.in.Underwind90On = false;
}

// The snow window puts in the sk of the sample's site, zone "1a" at 450 m:
// 1,25 · (0,19 + 0,91 · ((450 + 140) / 760)²) = 0,923, at least 0,81,
// stored as 0,92 (the sample holds 0,85).
void noUnderwindAt90AndTheSiteSk(Model& m)
{
    noUnderwindAt90(m);
    m.in.SnowLoadSk = 0.92f;
}

// The sample's base loads: its hipped roof keeps the uplift check and the
// gable underwind it holds. Its wind window gives the q it holds (zone 2,
// h = 9,5 m: 0,65); its sk is not the one of its site.
// The sample with values beyond the input boxes of the main window and of
// the dialogs: a commit keeps them as they stand.
const common::test::RoundTripStart beyondTheBoxes{"BeyondTheBoxes", "beyond_the_boxes.ct3"};

std::vector<common::test::RoundTripCase<Form1>> baseLoadsOfTheSample()
{
    const common::test::RoundTripStart sample{"Sample", "hand_written.ct3"};
    const struct {
        common::test::DialogStep<Form1> step;
        void (*prepare)(Form1&);
    } cases[] = {
        {{"Grundlasten", withSnowHint<baseLoads>}, committedOnceForItsRule<withSnowHint<baseLoads>, noUnderwindAt90>},
        {{"Grundlasten, Schneelast", baseLoadsWithSnow},
         committedOnceForItsRule<baseLoadsWithSnow, noUnderwindAt90AndTheSiteSk>},
        {{"Grundlasten, Windlast", withSnowHint<baseLoadsWithWind>},
         committedOnceForItsRule<withSnowHint<baseLoadsWithWind>, noUnderwindAt90>},
    };
    std::vector<common::test::RoundTripCase<Form1>> all;
    for (const auto& c : cases)
        for (auto& r : common::test::roundTripCases<Form1>(".ct3", {sample, beyondTheBoxes}, {c.step}, c.prepare))
            all.push_back(r);
    return all;
}

void userMaterials(Form1& f)
{
    commit(f.ComProfile, &common::Form99::Command1);
}

// "Zurück" selects the first user material; under a built-in timber (both
// starts hold one) its values stay out of the material boxes, so the file
// is saved as it was.
const std::vector<common::test::DialogStep<Form1>> materialSteps = {
    {"Eigene Baustoffe", userMaterials},
};

std::vector<common::test::RoundTripCase<Form1>> cases()
{
    const common::test::RoundTripStart sample{"Sample", "hand_written.ct3"};
    auto all = common::test::roundTripCases<Form1>(".ct3", {{"NewPosition"}, sample, beyondTheBoxes}, steps);
    for (auto& c : common::test::roundTripCases<Form1>(".ct3", {{"NewPosition"}}, baseLoadsOfTheNewPosition))
        all.push_back(c);
    for (auto& c : baseLoadsOfTheSample())
        all.push_back(c);
    for (auto& c : common::test::roundTripCases<Form1>(".ct3", {{"NewPosition"}, sample}, materialSteps))
        all.push_back(c);
    return all;
}

INSTANTIATE_TEST_SUITE_P(ContrafterDialogs, DialogsKeepTheFile, ::testing::ValuesIn(cases()),
                         common::test::roundTripName<Form1>);

} // namespace
