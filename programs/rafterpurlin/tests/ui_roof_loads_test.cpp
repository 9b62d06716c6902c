/*
 * Drives the base-loads dialog and the snow, wind and site dialogs below it, without a main
 * window. A test prepares the model, opens the dialog on it, works its controls and reads back the
 * model and the fields. Zones and altitude go into the model as soon as they are chosen, while the
 * snow load sk goes only into the field of the base dialog and reaches the model when that dialog
 * is committed with ComEnde_Click. Since the dialogs take their values from the model when they
 * open, it has to be filled before openBaseLoads or the click that opens a child dialog.
 */
#include "programs/rafterpurlin/app/base_loads_dialog.h"

#include "families/roof/ui/snow_wind_defaults_dialog.h"
#include "families/roof/ui/snow_wind_dialogs.h"
#include "platform/testing/scripted_messages.h"
#include "platform/testing/test_environment.h"
#include "platform/testing/widget_test_helpers.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace rafterpurlin;
using platform::test::settle;

namespace {

// Builds one line of the place list. Post code, name and snow zone stand in quotes, so a leading
// zero as in "01234" survives; altitude, wind zone and the three flags stand bare, so an empty
// argument leaves an empty field between two commas.
QString placeRecord(const char* plz, const char* name, const char* altitude, const char* snow, const char* wind,
                    const char* lowland, const char* harz, const char* snow55)
{
    return QStringLiteral("\"%1\",\"%2\",\"Kreis\",\"\",\"Land\",\"\",%3,\"%4\",%5,%6,%7,%8,200,200\r\n")
        .arg(QLatin1String(plz), QLatin1String(name), QLatin1String(altitude), QLatin1String(snow),
             QLatin1String(wind), QLatin1String(lowland), QLatin1String(harz), QLatin1String(snow55));
}

class RoofLoads : public ::testing::Test {
protected:
    void SetUp() override
    {
        setNewPosition(m);
        // Without a cantilever the dialog locks the box for the gable underwind, so the tests
        // start with one and the test for that lock takes it away again.
        m.in.CantileverLeft = 1;
    }
    void TearDown() override { settle(); }

    BaseLoadsDialog* openBaseLoads()
    {
        // The fixture owns the dialog, and a second call replaces the earlier one, which makes
        // pointers from the first call invalid. The second callback counts the commits that reach
        // the host.
        base = std::make_unique<BaseLoadsDialog>(m, [this] { ++changes; }, [this] { ++commits; });
        base->show();
        settle();
        return base.get();
    }

    // Puts the number of records on a line before them, as the list format has it. The count is
    // passed in by hand and must match the records given.
    void usePlaces(const QString& records, int count)
    {
        m.PlaceList.clear();
        common::readPlaceList((QString::number(count) + QStringLiteral("\r\n") + records).toLatin1(), m.PlaceList);
    }

    // The model is declared before the dialog and so destroyed after it, because the dialog works
    // on this very object.
    Model m;
    platform::test::ScriptedMessages messages;
    std::unique_ptr<BaseLoadsDialog> base;
    int commits = 0;
    int changes = 0;
};

TEST_F(RoofLoads, CommitWithoutChangeStoresAndRunsTheHost)
{
    openBaseLoads()->ComEnde_Click();
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(m.SnowLoadFreelyChosen, 0);
    EXPECT_FALSE(m.VelocityPressureFreelyChosen);
    EXPECT_EQ(m.in.WindAreasFromBuildingEdge, 1);
    // The commit only hides the dialog; the fixture still owns it, so it can be asked here.
    EXPECT_FALSE(base->isVisible());
}

TEST_F(RoofLoads, SkAboveItsRuleIsReportedAtCommit)
{
    m.in.SnowZone = 1;
    m.in.SiteAltitude = 300;
    openBaseLoads()->Textbox1[4]->setValue(0.85);
    messages.expectExactly(QStringLiteral("Der Wert für die Schneelast sk passt nicht zu den Einstellungen wie Höhe "
                                          "über NN\nbzw. Schneelastzone etc., bitte ggfs. prüfen!"),
                           QStringLiteral(" Hinweis zu Schneelast"));
    // The message is a note and no refusal: the commit goes through, the typed value is stored and
    // -1 marks it as freely chosen.
    base->ComEnde_Click();
    EXPECT_EQ(m.SnowLoadFreelyChosen, -1);
    EXPECT_FLOAT_EQ(m.in.SnowLoadSk, 0.85f);
}

TEST_F(RoofLoads, HighSitesGetTheWindNotes)
{
    // Only the altitude is changed, directly in the model, so the q and sk of the new position no
    // longer fit it and each bring a note of their own beside the two about the wind.
    m.in.SiteAltitude = 1200;
    openBaseLoads();
    messages.expect(QStringLiteral("Geschwindigkeitsdruck q passt nicht"))
        .expect(QStringLiteral("Schneelast sk passt nicht"))
        .expectExactly(QStringLiteral("Für die Geländehöhe von > 1100 m ü.NN ist die Windlast für den Einzelfall zu "
                                      "bestimmen!"),
                       QStringLiteral(" Hinweis zu Windlast"))
        .expect(QStringLiteral("mit dem Faktor (0,2 + Hs/1000) erhöht!"));
    // The factor at 1200 m is 0.2 + 1200/1000 = 1.4.
    base->ComEnde_Click();
    // qref 0,32 · 1,4
    EXPECT_NEAR(m.in.ReferenceVelocityPressure, 0.448, 1e-6);
    EXPECT_EQ(m.AltitudeWindIncrease, -1);
}

TEST_F(RoofLoads, FlatRoofLocksTheRoofFormAndKeepsIt)
{
    m.in.RoofPitch = 3;
    m.FlatRoof = true;
    m.in.RoofForm = 3;
    m.in.SnowGuardOn = true;
    openBaseLoads();
    // The fourth option stands for the flat roof and is chosen from the flag, although the roof
    // form is 3, which on a pitched roof selects the third. The commit must not write the shown
    // option back as a form.
    EXPECT_TRUE(base->Option2[3]->Value());
    EXPECT_FALSE(base->Option2[0]->isEnabled());
    EXPECT_FALSE(base->Check1[4]->isEnabled());
    EXPECT_EQ(base->Check1[4]->Value(), 1);
    base->ComEnde_Click();
    EXPECT_EQ(m.in.RoofForm, 3);
    EXPECT_FALSE(m.in.PositiveCpeOn);
}

// Each roof form and flat-roof area selects its own option; a value no
// option names (read from a file) selects none, and "Zurück" then keeps the
// roof form and stores area I, as the run takes them.
TEST_F(RoofLoads, RoofFormAndAreaSelectOnlyTheirOwnOption)
{
    // The options stand one below the stored form, and 0 counts as form 1. With -1 as the expected
    // option the comparison in the loop is true for no index, so all three must be off.
    const struct {
        Int16 roofForm;
        int roofOption; // -1: none
        Int16 storedForm;
    } forms[] = {{0, 0, 1}, {1, 0, 1}, {2, 1, 2}, {3, 2, 3}, {4, -1, 4}, {5, -1, 5}, {-1, -1, -1}};
    for (const auto& c : forms) {
        // The commit of the case before has written into the model, so each case starts from a new
        // position, with the cantilever set again.
        setNewPosition(m);
        m.in.CantileverLeft = 1;
        m.in.RoofForm = c.roofForm;
        openBaseLoads();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(base->Option2[std::size_t(i)]->Value(), i == c.roofOption) << c.roofForm << " option " << i;
        base->ComEnde_Click();
        EXPECT_EQ(m.in.RoofForm, c.storedForm) << c.roofForm;
    }
    // Area 1 locks Check3 and shows it empty; the other values leave it ticked and usable, and 0
    // and 3 are stored as 2. Each case begins with the positive cpe at -1, so area 1 shows that
    // the commit clears it to 0.
    const struct {
        Int16 area;
        int areaOption; // -1: none
        int check3;
        bool check3Enabled;
        Int16 storedArea;
    } areas[] = {{1, 0, 0, false, 1}, {2, 1, 1, true, 2}, {0, -1, 1, true, 2}, {3, -1, 1, true, 2}};
    for (const auto& c : areas) {
        setNewPosition(m);
        m.in.RoofPitch = 3;
        m.FlatRoof = true;
        m.in.FlatRoofArea = c.area;
        m.in.FlatRoofPositiveCpe = -1;
        openBaseLoads();
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(base->Option1[std::size_t(i)]->Value(), i == c.areaOption) << c.area << " option " << i;
        EXPECT_EQ(base->Check3->Value(), c.check3) << c.area;
        EXPECT_EQ(base->Check3->isEnabled(), c.check3Enabled) << c.area;
        base->ComEnde_Click();
        EXPECT_EQ(m.in.FlatRoofArea, c.storedArea) << c.area;
        EXPECT_EQ(m.in.FlatRoofPositiveCpe, c.check3 ? -1 : 0) << c.area;
    }
}

TEST_F(RoofLoads, NoCantileverClearsTheGableUnderwind)
{
    m.in.CantileverLeft = 0;
    m.in.CantileverRight = 0;
    openBaseLoads();
    EXPECT_FALSE(base->Check1[7]->isEnabled());
    base->ComEnde_Click();
    EXPECT_FALSE(m.in.GableUnderwindOn);
}

TEST_F(RoofLoads, SnowDialogWritesSkIntoTheBaseLoadField)
{
    openBaseLoads()->ComSLast_Click();
    auto* snow = dynamic_cast<SnowLoadDialog*>(base->child.data());
    ASSERT_NE(snow, nullptr);
    EXPECT_FALSE(base->isEnabled());
    snow->TextAltitude->setValue(600);
    // The model holds the list index plus one, so index 2 becomes snow zone 3.
    snow->ComboZone->setListIndex(2); // "Zone 2"
    EXPECT_EQ(snow->TextSk->text(), QStringLiteral("2,06"));
    EXPECT_EQ(m.in.SiteAltitude, 600);
    EXPECT_EQ(m.in.SnowZone, 3);
    snow->ComEnde_Click();
    settle();
    // At 600 m the rule gives 0.25 + 1.91 · (740/760)² = 2.0608. The snow dialog shows it as 2,06,
    // but the field must receive the unrounded value.
    EXPECT_NEAR(base->Textbox1[4]->value(), 0.25 + 1.91 * 0.948061, 1e-4);
    EXPECT_TRUE(base->isEnabled());
    // sk itself reaches the position only with the commit.
    EXPECT_FLOAT_EQ(m.in.SnowLoadSk, 0.89f);
}

TEST_F(RoofLoads, WindDialogFollowsZoneHeightAndAltitude)
{
    // A height of 30 makes the terrain choice available; with the height of 8 further down it is
    // locked.
    openBaseLoads()->Textbox1[6]->setValue(30);
    base->ComWind_Click();
    auto* wind = dynamic_cast<WindLoadDialog*>(base->child.data());
    ASSERT_NE(wind, nullptr);
    EXPECT_TRUE(wind->TerrainFrame->isEnabled());
    EXPECT_NEAR(wind->ComputedVelocityPressure, 0.8168, 1e-4);
    wind->ComEnde_Click();
    settle();
    EXPECT_NEAR(base->Textbox1[5]->value(), 0.8168, 1e-4);

    // Zone 2 at 900 m, h 8: qref 0,429 and the table value raised to 0,715.
    m.in.SiteAltitude = 900;
    m.in.WindZone = 2;
    base->Textbox1[6]->setValue(8);
    base->ComWind_Click();
    wind = dynamic_cast<WindLoadDialog*>(base->child.data());
    ASSERT_NE(wind, nullptr);
    EXPECT_FALSE(wind->TerrainFrame->isEnabled());
    // The factor at 900 m is 0.2 + 0.9 = 1.1, which raises 0.39 to 0.429 and the table value 0.65
    // to 0.715.
    EXPECT_NEAR(m.in.ReferenceVelocityPressure, 0.429, 1e-6);
    EXPECT_NEAR(wind->ComputedVelocityPressure, 0.715, 1e-9);
    wind->Option1[3]->setValue(true);
    EXPECT_EQ(m.in.WindZone, 4);
    wind->ComEnde_Click();
}

TEST_F(RoofLoads, SiteReturnSetsTheZonesAndRecomputes)
{
    usePlaces(placeRecord("01234", "Adorf", "1050", "2", "3", "1", "0", "0") +
                  placeRecord("01235", "Bdorf", "300", "", "", "", "", ""),
              2);
    openBaseLoads()->ComSLast_Click();
    auto* snow = dynamic_cast<SnowLoadDialog*>(base->child.data());
    ASSERT_NE(snow, nullptr);
    snow->Command1_Click();
    auto* site = dynamic_cast<SiteDataDialog*>(snow->child.data());
    ASSERT_NE(site, nullptr);
    EXPECT_EQ(site->Combo1->ListIndex(), 0);
    EXPECT_EQ(site->Text1(1)->text(), QStringLiteral("01234"));
    EXPECT_TRUE(site->Map->hasMarker());
    ASSERT_TRUE(site->Command1_Click());
    // The site's values must arrive in three places at once: in the model, in the snow dialog that
    // opened it, and in the base dialog below both, even before the snow dialog is closed.
    EXPECT_EQ(m.in.SiteAltitude, 1050);
    EXPECT_EQ(m.in.SnowZone, 3);
    EXPECT_EQ(m.in.WindZone, 4); // " Windzone 3 - Binnenland"
    EXPECT_TRUE(m.in.NorthLowlandSnow);
    EXPECT_EQ(base->Check1[8]->Value(), 1);
    // 0,47 · 1,25
    EXPECT_NEAR(m.in.ReferenceVelocityPressure, 0.5875, 1e-6);
    EXPECT_EQ(m.in.PlaceName, QStringLiteral("Adorf"));
    // 0,25 + 1,91 · (1190/760)²
    EXPECT_NEAR(base->Textbox1[4]->value(), 0.25 + 1.91 * 2.451697, 1e-4);
    EXPECT_EQ(snow->TextAltitude->value(), 1050);

    // A place without zones leaves the chosen zones; its empty lowland box
    // clears the flag.
    snow->ComboZone->setListIndex(1);
    // Snow zone 2 and wind zone 5 both differ from what the first place set, 3 and 4, so values
    // left over from it cannot pass for the chosen ones.
    m.in.WindZone = 5;
    snow->Command1_Click();
    site = dynamic_cast<SiteDataDialog*>(snow->child.data());
    ASSERT_NE(site, nullptr);
    site->Combo1->setListIndex(1);
    ASSERT_TRUE(site->Command1_Click());
    EXPECT_EQ(m.in.SnowZone, 2);
    EXPECT_EQ(m.in.WindZone, 5);
    EXPECT_FALSE(m.in.NorthLowlandSnow);
    EXPECT_EQ(base->Check1[8]->Value(), 0);
    // The altitude is taken over even though the record names no zones.
    EXPECT_EQ(m.in.SiteAltitude, 300);
    snow->ComEnde_Click();
}

} // namespace

namespace {

// Captions of check boxes, option buttons and labels that their boxes cut.
QStringList cutCaptions(const QWidget* w)
{
    QStringList cut;
    // Widths mean something only once the dialog has been shown and laid out. The size hint of a
    // check box or option button includes its indicator; push buttons are left out.
    for (const QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if ((qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b))
            && b->sizeHint().width() > b->width())
            cut << b->text();
    // The text is measured as a single line against the area inside the label's frame.
    for (const QLabel* l : w->findChildren<QLabel*>())
        if (!l->text().isEmpty() && l->fontMetrics().horizontalAdvance(l->text()) > l->contentsRect().width())
            cut << l->text();
    return cut;
}

} // namespace

// Every caption shows whole; the long cpe caption takes two lines.
TEST_F(RoofLoads, BaseLoadsCaptionsShowWhole)
{
    QStringList cut = cutCaptions(openBaseLoads());
    // The captions are joined and compared as text, so a failure names those that are cut.
    EXPECT_EQ(cut.join(QLatin1Char('|')).toStdString(), "");
    EXPECT_LE(base->Check2_3->sizeHint().height(), base->Check2_3->height());
    // A geometry is relative to the parent widget, so the lower edge is held against the parent's
    // own height.
    EXPECT_LE(base->Check2_3->geometry().bottom(), base->Check2_3->parentWidget()->height());
    EXPECT_LE(base->Textbox1[1]->geometry().right(), base->infoButtons[2]->geometry().left());
}

TEST_F(RoofLoads, WindDialogCaptionsShowWhole)
{
    openBaseLoads()->ComWind_Click();
    auto* wind = dynamic_cast<WindLoadDialog*>(base->child.data());
    ASSERT_NE(wind, nullptr);
    EXPECT_EQ(cutCaptions(wind).join(QLatin1Char('|')).toStdString(), "");
    wind->ComEnde_Click();
    settle();
}
