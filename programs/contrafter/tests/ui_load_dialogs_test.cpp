#include "ui_test_support.h"

#include "programs/contrafter/input/base_loads_dialog.h"

#include "platform/ui/controls.h"
#include "platform/ui/value_box.h"

#include <QGroupBox>

using namespace contrafter;
using contrafter::test::MainWindowTest;
using contrafter::test::settle;

namespace {

const QString kSnowTitle = QStringLiteral(" Hinweis zu Schneelast");
const QString kWindTitle = QStringLiteral(" Hinweis zu Windlast");
const QString kSkNote = QStringLiteral("Der Wert für die Schneelast sk passt nicht zu den Einstellungen wie Höhe über NN\n"
                                       "bzw. Schneelastzone etc., bitte ggfs. prüfen!");
const QString kSnow1500 =
    QStringLiteral("Für die Geländehöhe von > 1500 m ü.NN ist die Schneelast für den Einzelfall zu bestimmen!");
const QString kWind1100 =
    QStringLiteral("Für die Geländehöhe von > 1100 m ü.NN ist die Windlast für den Einzelfall zu bestimmen!");
const QString kQrefRaised = QStringLiteral("Der Geschwindigkeitsdruck q,ref wurde mit dem Faktor (0,2 + Hs/1000) erhöht!");

class BaseLoads : public MainWindowTest {
protected:
    Model& m() { return form->model(); }
    // The main window's inputs: cantilevers, pitch and span count.
    void system(double left, double right, double pitch, int spans = 2)
    {
        form->Textbox1[0]->setValue(left);
        form->Textbox1[1]->setValue(right);
        form->Textbox1[2]->setValue(pitch);
        form->Textbox1[3]->setValue(spans);
        form->Textbox1_LostFocus(3);
    }
    Form7* open()
    {
        form->ComGLast_Click();
        auto* d = dynamic_cast<Form7*>(form->openDialog());
        EXPECT_NE(d, nullptr);
        if (d)
            d->activateWindow();
        return d;
    }
};

} // namespace

TEST_F(BaseLoads, OpeningClearsTheParapetUnlessTheRoofIsFlatWithoutEavesOverhang)
{
    const struct {
        double left, pitch;
        float parapet;
    } cases[] = {{0.8, 35, 0}, {0, 35, 0}, {0.8, 4.9f, 0}, {0, 4.9f, 0.5f}};
    for (const auto& c : cases) {
        system(c.left, 0, c.pitch);
        m().in.ParapetHeight = 0.5f;
        Form7* d = open();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(m().in.ParapetHeight, c.parapet) << c.left << " " << c.pitch;
        EXPECT_EQ(d->Textbox1[9]->value(), c.parapet);
        EXPECT_EQ(d->FlatRoofFrame->isEnabled(), c.parapet != 0);
        d->unload();
        settle();
    }
}

TEST_F(BaseLoads, OpensGreyedByTheMainWindowAndGivesItBackOnEveryWayOut)
{
    for (int closeBox = 0; closeBox < 2; ++closeBox) {
        Form7* d = open();
        ASSERT_NE(d, nullptr);
        EXPECT_FALSE(form->isEnabled());
        EXPECT_EQ(d->windowTitle(), QStringLiteral("  Grundlasten eingeben"));
        form->FileSaved() = 1;
        if (closeBox)
            d->close();
        else
            d->ComEnde_Click();
        settle();
        EXPECT_TRUE(form->isEnabled()) << closeBox;
        EXPECT_EQ(form->openDialog(), nullptr);
        if (!closeBox) {
            EXPECT_EQ(form->FileSaved(), 0);
        }
    }
}

TEST_F(BaseLoads, CommitResetsTheResultsOnlyWhenAValueChanged)
{
    // Each change is one the change count sees or, for the underwind
    // coefficients with underwind off, one it ignores.
    const struct {
        const char* what;
        std::function<void(Form7&)> change;
        bool reset;
    } cases[] = {
        {"nothing", [](Form7&) {}, false},
        {"height above ground", [](Form7& d) { d.Textbox1[6]->setValue(9); }, true},
        {"roof form", [](Form7& d) { d.Option2[2]->setValue(true); }, true},
        {"underwind off", [](Form7& d) { d.Check1[0]->setValue(0); }, true},
        {"cpe with underwind off", [](Form7& d) { d.Textbox1[7]->setValue(-1.5); }, false},
        {"reduction with uplift off", [](Form7& d) { d.Textbox1[10]->setValue(0.5); }, false},
        {"imposed-load duration", [](Form7& d) { d.ComboKLED->setListIndex(3); }, true},
    };
    for (const auto& c : cases) {
        m().AnalysisValid = true;
        Form7* d = open();
        ASSERT_NE(d, nullptr);
        // The main window's input is taken over by the commit.
        form->Textbox1[0]->setValue(1.0);
        c.change(*d);
        d->ComEnde_Click();
        settle();
        EXPECT_EQ(!m().AnalysisValid, c.reset) << c.what;
        EXPECT_NEAR(m().TotalLength, 3.0 + 2.5 + 1.0, 1e-6) << c.what;
        form->Textbox1[0]->setValue(0.8);
        form->Zuweisen();
    }
    // The coefficients are stored all the same.
    EXPECT_EQ(m().in.UnderwindCpe1, -1.5);
    EXPECT_FALSE(m().in.UnderwindOn);
    EXPECT_EQ(m().in.DeadLoadReduction, 0.5);
    EXPECT_EQ(m().in.ImposedLoadDuration, 4);
    EXPECT_EQ(m().in.RoofForm, 3);
}

TEST_F(BaseLoads, CommitShowsTheNotesOfSnowLoadAndAltitude)
{
    // Zone "2": sk = 0.25 + 1.91 ((A + 140) / 760)², at least 0.85; wind zone
    // 1 at h = 8 m gives q 0.50 from the table whatever the altitude.
    //   300 m: 0.25 + 1.91 · 0.33518 = 0.890
    //   900 m: 0.25 + 1.91 · 1.87258 = 3.827, qref raised (> 800 m)
    //  1200 m: 0.25 + 1.91 · 3.10873 = 6.188
    //  1600 m: 0.25 + 1.91 · 5.24169 = 10.262
    const struct {
        int altitude;
        double sk;
        std::vector<std::pair<QString, QString>> notes;
    } cases[] = {
        {300, 0.89, {}},
        {300, 0.90, {{kSkNote, kSnowTitle}}},
        {900, 3.83, {{kQrefRaised, kWindTitle}}},
        {1200, 6.19, {{kWind1100, kWindTitle}, {kQrefRaised, kWindTitle}}},
        {1600, 10.26, {{kSnow1500, kSnowTitle}, {kWind1100, kWindTitle}, {kQrefRaised, kWindTitle}}},
    };
    for (const auto& c : cases) {
        m().in.SnowZone = 3;
        m().in.SiteAltitude = Int16(c.altitude);
        m().in.WindZone = 1;
        m().in.BuildingHeight = 8;
        m().in.VelocityPressure = 0.5f;
        Form7* d = open();
        ASSERT_NE(d, nullptr);
        d->Textbox1[4]->setValue(c.sk);
        for (const auto& n : c.notes)
            messages.expectExactly(n.first, n.second);
        d->ComEnde_Click();
        settle();
        EXPECT_EQ(messages.pending(), 0) << c.altitude;
        EXPECT_EQ(m().in.SnowLoadSk, float(c.sk));
    }
}

TEST_F(BaseLoads, ControlsFollowTheSystemAndTheRules)
{
    // One span without a right cantilever: no other fields to finish.
    system(0.8, 0, 35, 1);
    Form7* d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->Textbox1[3]->inputenabled());
    EXPECT_FALSE(d->Check3->isEnabled());
    EXPECT_FALSE(d->Check1[9]->isEnabled());
    // A hipped roof takes away the uplift check and the gable overhang.
    d->Check1[1]->setValue(1);
    d->Check1[7]->setValue(1);
    EXPECT_TRUE(d->Textbox1[13]->inputenabled());
    d->Option2[1]->setValue(true);
    EXPECT_EQ(d->Check1[1]->Value(), 0);
    EXPECT_EQ(d->Check1[7]->Value(), 0);
    EXPECT_FALSE(d->Textbox1[10]->inputenabled());
    EXPECT_FALSE(d->Textbox1[13]->inputenabled());
    d->Option2[0]->setValue(true);
    EXPECT_TRUE(d->Check1[1]->isEnabled());
    EXPECT_EQ(d->Check1[1]->Value(), 0);
    // No snow overhang, no reduction of it.
    d->Check1[3]->setValue(1);
    d->Check1[10]->setValue(1);
    d->Check1[3]->setValue(0);
    EXPECT_EQ(d->Check1[10]->Value(), 0);
    EXPECT_FALSE(d->Check1[10]->isEnabled());
    d->unload();
    settle();

    // A flat roof without eaves overhang but a right cantilever.
    system(0, 1.0, 4.9, 1);
    m().in.SnowGuardOn = true;
    m().in.UnderwindOn = true;
    m().in.Underwind90On = true;
    d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->Option2[3]->Value());
    EXPECT_FALSE(d->Option2[0]->isEnabled());
    EXPECT_EQ(d->Check1[4]->Value(), 0);
    EXPECT_FALSE(d->Check1[4]->isEnabled());
    EXPECT_FALSE(d->Check1[0]->isEnabled());
    EXPECT_EQ(d->Check1[6]->Value(), 0);
    EXPECT_FALSE(d->Textbox1[7]->inputenabled());
    EXPECT_TRUE(d->Textbox1[3]->inputenabled());
    EXPECT_TRUE(d->Check3->isEnabled());
    EXPECT_TRUE(d->Check1[9]->isEnabled());
    const Int16 form0 = m().in.RoofForm;
    d->ComEnde_Click();
    settle();
    EXPECT_EQ(m().in.RoofForm, form0);
}
