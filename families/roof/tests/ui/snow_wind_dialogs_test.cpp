// The snow, wind, site-data and defaults dialogs of the roof programs, on
// site values of their own.
#include "families/roof/ui/snow_wind_defaults_dialog.h"
#include "families/roof/ui/snow_wind_dialogs.h"

#include "common/core/place_list.h"
#include "common/core/snow_wind_defaults.h"
#include "platform/core/number_format.h"
#include "platform/testing/scripted_messages.h"
#include "platform/testing/ui_input.h"
#include "platform/testing/widget_test_helpers.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>


#include <algorithm>
#include <memory>

using namespace roof;
using platform::test::settle;

namespace {

QString placeRecord(const char* plz, const char* name, const char* altitude, const char* snow, const char* wind,
                    const char* lowland, const char* harz, const char* snow55)
{
    return QStringLiteral("\"%1\",\"%2\",\"Kreis\",\"\",\"Land\",\"\",%3,\"%4\",%5,%6,%7,%8,200,200\r\n")
        .arg(QLatin1String(plz), QLatin1String(name), QLatin1String(altitude), QLatin1String(snow),
             QLatin1String(wind), QLatin1String(lowland), QLatin1String(harz), QLatin1String(snow55));
}

// What a roof program keeps for the dialogs, as a new position has it.
struct SiteStore {
    common::SnowWindDefaults defaults;
    std::int16_t SnowZone = defaults.DefaultSnowZone;
    std::int16_t SiteAltitude = defaults.DefaultSiteAltitude;
    std::int16_t WindZone = defaults.DefaultWindZone;
    std::int16_t TerrainCategory = defaults.DefaultTerrainCategory;
    float ReferenceVelocityPressure = float(defaults.DefaultQref);
    std::int16_t AltitudeWindIncrease = 0;
    float BuildingHeight = defaults.DefaultBuildingHeight;
    bool NorthLowlandSnow = defaults.DefaultNorthLowland != 0;
    float VelocityPressure = float(defaults.DefaultVelocityPressure);
    float SnowLoadSk = defaults.DefaultSnowLoadSk;
    QString PlaceName;
    std::vector<common::PlaceRecord> PlaceList;
    int SiteIndex = 1;
    float ComputedSnowLoadSk = 0;

    SiteValues values()
    {
        return SiteValues{SnowZone, SiteAltitude, WindZone, TerrainCategory, ReferenceVelocityPressure,
                          AltitudeWindIncrease, BuildingHeight, NorthLowlandSnow, VelocityPressure, SnowLoadSk,
                          PlaceName, defaults, PlaceList, SiteIndex, ComputedSnowLoadSk, {}, false};
    }
};

class SnowWindDialogs : public ::testing::Test {
protected:
    void TearDown() override { settle(); }

    void usePlaces(const QString& records, int count)
    {
        store.PlaceList.clear();
        common::readPlaceList((QString::number(count) + QStringLiteral("\r\n") + records).toLatin1(), store.PlaceList);
    }

    SiteStore store;
    platform::test::ScriptedMessages messages;
};

} // namespace

TEST_F(SnowWindDialogs, ZoneMapsDisableOrHideTheirOpener)
{
    for (const bool hide : {false, true}) {
        SiteValues v = store.values();
        v.mapsHideOpener = hide;
        SnowLoadDialog snow(v, SiteTargets{});
        snow.show();
        settle();
        snow.ComSLast_Click();
        auto* map = dynamic_cast<ZoneMapDialog*>(snow.child.data());
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->windowTitle(), QStringLiteral("  Karte der Schneelastzonen - DIN 1055-5"));
        EXPECT_EQ(snow.isVisible(), !hide);
        EXPECT_FALSE(snow.isEnabled());
        map->ComEnde_Click();
        settle();
        EXPECT_TRUE(snow.isVisible());
        EXPECT_TRUE(snow.isEnabled());
    }
}

// A place without an altitude keeps the altitude held and the return goes
// on: zone 3 at 600 m gives sk = 0,31 + 2,91 * ((600 + 140) / 760)^2
// = 3,0689 kN/m², the place's wind zone 2 is the inland zone 2.
TEST_F(SnowWindDialogs, SiteWithoutAltitudeKeepsTheOneHeld)
{
    usePlaces(placeRecord("38700", "Harzort", "", "3", "2", "0", "0", "0"), 1);
    store.SiteAltitude = 600;
    store.SnowZone = 1;
    store.WindZone = 1;
    SiteDataDialog site(store.values(), SiteTargets{});
    site.show();
    settle();
    EXPECT_TRUE(site.Text1(6)->text().isEmpty());
    EXPECT_TRUE(site.Command1_Click());
    EXPECT_EQ(store.SiteAltitude, 600);
    EXPECT_EQ(store.PlaceName, QStringLiteral("Harzort"));
    EXPECT_EQ(store.SnowZone, 5);
    EXPECT_EQ(store.WindZone, 2);
    EXPECT_NEAR(store.ComputedSnowLoadSk, 3.0689f, 1e-3);
    EXPECT_FALSE(site.isVisible());
}

// Zone 3 at 400 m: sk = 0,31 + 2,91 * ((400 + 140) / 760)^2 = 1,7791 kN/m².
// A place marked 5,5 takes 5,5 without a word; only the island region,
// where no rule gives sk, says so.
TEST_F(SnowWindDialogs, SiteWithSpecialSnow)
{
    const struct {
        const char *harz, *snow55;
        float sk;
    } cases[] = {{"0", "0", 1.7791f}, {"0", "1", 5.5f}, {"1", "0", 1.7791f}, {"1", "1", 5.5f}};
    for (const auto& c : cases) {
        usePlaces(placeRecord("38700", "Harzort", "400", "3", "2", "0", c.harz, c.snow55), 1);
        store.ComputedSnowLoadSk = 0;
        auto targetsSk = std::make_shared<float>(0);
        SiteTargets t;
        t.setSk = [targetsSk](float sk) { *targetsSk = sk; };
        SiteDataDialog site(store.values(), t);
        site.show();
        settle();
        if (c.harz[0] == '1')
            messages.expectExactly(QStringLiteral("Harzinsel: sk ist gesondert festzulegen!"),
                                   QStringLiteral(" Hinweis zu Schneelast"));
        EXPECT_TRUE(site.Command1_Click()) << c.harz << c.snow55;
        EXPECT_EQ(messages.pending(), 0) << c.harz << c.snow55;
        EXPECT_EQ(store.SiteAltitude, 400);
        EXPECT_NEAR(*targetsSk, c.sk, 1e-4) << c.harz << c.snow55;
        EXPECT_NEAR(store.ComputedSnowLoadSk, c.sk, 1e-4) << c.harz << c.snow55;
    }
}

// The return takes the lowland flag as the place's box shows it: a place
// whose field is empty or 0 is not in the lowland, whatever held before.
TEST_F(SnowWindDialogs, SiteReturnTakesTheLowlandBoxAsShown)
{
    const struct {
        const char* lowland;
        bool before, after;
    } cases[] = {{"", true, false}, {"0", true, false}, {"1", false, true}};
    for (const auto& c : cases) {
        usePlaces(placeRecord("26789", "Leerort", "10", "2", "2", c.lowland, "0", "0"), 1);
        store.NorthLowlandSnow = c.before;
        SiteDataDialog site(store.values(), SiteTargets{});
        site.show();
        settle();
        EXPECT_TRUE(site.Command1_Click()) << c.lowland;
        EXPECT_EQ(store.NorthLowlandSnow, c.after) << c.lowland;
    }
}

// The return takes any altitude whose whole number the site altitude can
// hold; beyond -32768 ... 32767, or with no number, it keeps the altitude
// held and still confirms the place and closes. Zone 2:
// sk = 0,25 + 1,91 * ((A + 140) / 760)^2: 400 m 1,2143, 600 m 2,0608 kN/m²
// (sk 0: not looked at).
TEST_F(SnowWindDialogs, SiteReturnTakesEveryAltitudeTheSiteCanHold)
{
    const struct {
        const char* text;
        int altitude;
        float sk;
    } cases[] = {{"400", 400, 1.2143f},   {"6000", 6000, 0},       {"-600", -600, 0},
                 {"32767,4", 32767, 0},   {"-32768,5", -32768, 0}, {"32767,5", 600, 2.0608f},
                 {"-32769", 600, 2.0608f}, {"40000", 600, 2.0608f}, {"Berg", 600, 2.0608f},
                 {"   ", 600, 2.0608f}};
    for (const auto& c : cases) {
        usePlaces(placeRecord("10115", "Halle", "90", "2", "1", "0", "0", "0"), 1);
        store.SiteAltitude = 600;
        store.SnowZone = 1;
        store.PlaceName = QStringLiteral("Alt");
        SiteDataDialog site(store.values(), SiteTargets{});
        site.show();
        settle();
        site.Text1(6)->setText(QString::fromUtf8(c.text));
        EXPECT_TRUE(site.Command1_Click()) << c.text;
        EXPECT_EQ(store.SiteAltitude, c.altitude) << c.text;
        EXPECT_EQ(store.PlaceName, QStringLiteral("Halle")) << c.text;
        EXPECT_EQ(store.SnowZone, 3) << c.text;
        if (c.sk > 0) {
            EXPECT_NEAR(store.ComputedSnowLoadSk, c.sk, 1e-3) << c.text;
        }
        EXPECT_FALSE(site.isVisible()) << c.text;
    }
}

// Leaving a text field gives an empty altitude field the place's altitude
// back; blanks or a typed value stay as they are.
TEST_F(SnowWindDialogs, SiteAltitudeLeftEmptyGetsThePlacesBack)
{
    const struct {
        const char *typed, *after;
    } cases[] = {{"", "90"}, {"   ", "   "}, {"12", "12"}, {"Berg", "Berg"}};
    usePlaces(placeRecord("10115", "Halle", "90", "2", "1", "0", "0", "0"), 1);
    SiteDataDialog site(store.values(), SiteTargets{});
    site.show();
    settle();
    for (const auto& c : cases) {
        site.Text1(6)->setText(QString::fromUtf8(c.typed));
        site.altitudeLeft();
        EXPECT_EQ(site.Text1(6)->text(), QString::fromUtf8(c.after)) << '"' << c.typed << '"';
    }
}

TEST_F(SnowWindDialogs, SiteSearchKeepsItsHitsWhereTheProgramHoldsThem)
{
    usePlaces(placeRecord("10115", "Halle", "90", "2", "1", "0", "0", "0")
                  + placeRecord("20095", "Hamm", "60", "2", "1", "0", "0", "0")
                  + placeRecord("30159", "Bonn", "60", "2", "1", "0", "0", "0"),
              3);
    PlaceSearch kept;
    kept.PlaceSearchMode = 2;
    kept.PlaceMatches = {3};
    kept.PlaceMatchCount = 1;
    SiteValues v = store.values();
    v.search = &kept;
    SiteDataDialog site(v, SiteTargets{});
    site.show();
    settle();
    // Opening searches by name with no hits.
    EXPECT_EQ(kept.PlaceSearchMode, 1);
    EXPECT_EQ(kept.PlaceMatchCount, 0);
    site.Text1(0)->setText(QStringLiteral("Ha"));
    site.search();
    ASSERT_EQ(kept.PlaceMatchCount, 2);
    ASSERT_EQ(kept.PlaceMatches.size(), std::size_t(PlaceSearch::kMaxMatches));
    EXPECT_EQ(kept.PlaceMatches[0], 1);
    EXPECT_EQ(kept.PlaceMatches[1], 2);
    site.List1->setListIndex(1);
    site.List1_Click();
    EXPECT_EQ(site.Combo1->Text(), QStringLiteral("Hamm"));
    site.Option1[1]->setValue(true);
    site.Option1[1]->Click();
    EXPECT_EQ(kept.PlaceSearchMode, 2);
    site.Text1(0)->setText(QStringLiteral("301"));
    site.search();
    EXPECT_EQ(kept.PlaceMatchCount, 0);
    EXPECT_EQ(site.Combo1->Text(), QStringLiteral("Bonn"));
}

// A count line above its places leaves missing places in the list: chosen,
// one shows no values but the area code "0", unticked boxes and the marker
// at map position 0, 0; a place with one map coordinate puts the marker at
// 0 for the other; the searches pass it by name and postal code; a return
// from it keeps the altitude and takes its empty name.
TEST_F(SnowWindDialogs, SiteEmptyPlaceShowsNothingAndKeepsTheAltitude)
{
    usePlaces(placeRecord("10115", "Halle", "90", "2", "1", "1", "1", "1")
                  + placeRecord("20095", "Hamm", "60", "2", "1", "0", "0", "0"),
              2);
    store.PlaceList.insert(store.PlaceList.begin() + 1, common::missingPlace());
    store.PlaceList.push_back(common::missingPlace());
    common::readPlaceList(("2\r\n" + placeRecord("30159", "Hannover", "55", "2", "1", "0", "0", "0").replace(",200,200", ",,200")
                           + placeRecord("30160", "Hannover-Ost", "55", "2", "1", "0", "0", "0").replace(",200,200", ",120,"))
                              .toLatin1(),
                          store.PlaceList);
    store.SiteAltitude = 250;
    store.PlaceName = QStringLiteral("Alt");
    SiteDataDialog site(store.values(), SiteTargets{});
    site.show();
    settle();
    ASSERT_EQ(site.Combo1->ListCount(), 6);
    const struct {
        const char* what;
        int mode; // 1 by name, 2 by postal code
        const char* text;
        int row; // 0-based, chosen
        const char* name;
        const char* postal;
        QPoint marker = QPoint(200, 200);
    } cases[] = {
        {"Halle by name", 1, "Halle", 0, "Halle", "10115"},
        {"Hamm by postal code past the empty place", 2, "20095", 2, "Hamm", "20095"},
        {"Hamm by name", 1, "Ham", 2, "Hamm", "20095"},
        {"no map x", 2, "30159", 4, "Hannover", "30159", QPoint(0, 200)},
        {"no map y", 2, "30160", 5, "Hannover-Ost", "30160", QPoint(120, 0)},
    };
    for (const auto& c : cases) {
        site.Option1[std::size_t(c.mode - 1)]->setValue(true);
        site.Option1[std::size_t(c.mode - 1)]->Click();
        site.Combo1->setListIndex(1);
        site.Text1(0)->setText(QString::fromUtf8(c.text));
        site.search();
        EXPECT_EQ(site.Combo1->ListIndex(), c.row) << c.what;
        EXPECT_EQ(site.Combo1->Text(), QString::fromUtf8(c.name)) << c.what;
        EXPECT_EQ(site.Text1(1)->text(), QString::fromUtf8(c.postal)) << c.what;
        EXPECT_EQ(site.Map->marker(), c.marker) << c.what;
    }
    for (const int empty : {1, 3}) {
        site.Combo1->setListIndex(0);
        site.Combo1->setListIndex(empty);
        EXPECT_EQ(store.SiteIndex, empty + 1);
        EXPECT_TRUE(site.Combo1->Text().isEmpty());
        for (int i = 1; i <= 8; ++i)
            EXPECT_EQ(site.Text1(i)->text(), i == 5 ? QStringLiteral("0") : QString()) << empty << " field " << i;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(site.Check1.at(std::size_t(i))->Value(), 0) << empty << " box " << i;
        ASSERT_TRUE(site.Map->hasMarker());
        EXPECT_EQ(site.Map->marker(), QPoint(0, 0)) << empty;
    }
    EXPECT_TRUE(site.Command1_Click());
    EXPECT_EQ(store.SiteAltitude, 250);
    EXPECT_TRUE(store.PlaceName.isEmpty());
    EXPECT_FALSE(site.isVisible());
}

// Keys in the site dialog: a key released in any text field empties the
// similar names and the matches, the search field then searches (an empty
// text begins every name: the first place), and a key pressed in any
// control marks the data file as changed.
TEST_F(SnowWindDialogs, SiteKeysEmptyTheMatchesSearchAndMarkTheFile)
{
    usePlaces(placeRecord("10115", "Halle", "90", "2", "1", "0", "0", "0")
                  + placeRecord("20095", "Hamm", "60", "2", "1", "0", "0", "0")
                  + placeRecord("30159", "Bonn", "60", "2", "1", "0", "0", "0"),
              3);
    auto marks = std::make_shared<int>(0);
    SiteValues v = store.values();
    v.markChanged = [marks] { ++*marks; };
    SiteDataDialog site(v, SiteTargets{});
    ASSERT_TRUE(platform::test::showActive(&site));
    QLineEdit* searchField = site.Text1(0);
    searchField->setFocus();
    platform::test::typeText(searchField, QStringLiteral("Ha"));
    EXPECT_EQ(site.List1->ListCount(), 2);
    EXPECT_EQ(site.placeSearch().PlaceMatchCount, 2);
    site.Text1(6)->setFocus();
    platform::test::typeText(site.Text1(6), QStringLiteral("5"));
    EXPECT_EQ(site.List1->ListCount(), 0);
    EXPECT_EQ(site.placeSearch().PlaceMatchCount, 0);

    searchField->setFocus();
    searchField->clear();
    platform::test::typeText(searchField, QStringLiteral("Bo"));
    EXPECT_EQ(site.Combo1->Text(), QStringLiteral("Bonn"));
    for (int i = 0; i < 2; ++i)
        platform::test::pressKey(searchField, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_TRUE(searchField->text().isEmpty());
    EXPECT_EQ(site.Combo1->Text(), QStringLiteral("Halle"));

    for (QWidget* w : std::initializer_list<QWidget*>{site.Combo1, site.List1, site.Option1[0], site.Command1}) {
        *marks = 0;
        w->setFocus();
        platform::test::pressKey(w, Qt::Key_X, QStringLiteral("x"));
        EXPECT_GT(*marks, 0) << w->metaObject()->className();
    }
    site.unload();
}

// No zone chosen, 8 m high: the table has no row, so q stays as shown; a
// chosen zone 2 reads its row, 0,65 kN/m².
TEST_F(SnowWindDialogs, WindZoneOutsideTheTableKeepsQ)
{
    store.WindZone = 0;
    store.BuildingHeight = 8;
    store.SiteAltitude = 300;
    WindLoadDialog wind(store.values(), SiteTargets{});
    wind.show();
    settle();
    EXPECT_EQ(wind.TextQ->value(), 0);
    EXPECT_EQ(wind.ComputedVelocityPressure, 0);
    wind.Option1[1]->setValue(true);
    wind.ComputeVelocityPressure();
    EXPECT_NEAR(wind.TextQ->value(), 0.65, 1e-9);
    EXPECT_NEAR(wind.ComputedVelocityPressure, 0.65, 1e-9);
}

// Enter moves the focus on from "Text" and "Comb" controls in the snow,
// wind and site dialogs, from "Text" controls only in the defaults dialog.
TEST_F(SnowWindDialogs, EnterMovesOnOnlyFromTheNamedControls)
{
    SnowLoadDialog snow(store.values(), SiteTargets{});
    WindLoadDialog wind(store.values(), SiteTargets{});
    SiteDataDialog site(store.values(), SiteTargets{});
    DefaultValuesDialog defaults(store.values(), QString());
    const struct {
        const platform::Form* dialog;
        const QWidget* control;
        bool moves;
    } cases[] = {
        {&snow, snow.ComboZone, true},
        {&snow, snow.TextAltitude->field(), true},
        {&snow, snow.Command1, false},
        {&wind, wind.Option1[0], false},
        {&wind, wind.ComEnde, false},
        {&site, site.Text1(0), true},
        {&site, site.Text1(6), true},
        {&site, site.Combo1, true},
        {&site, site.List1, false},
        {&site, site.Option1[0], false},
        {&site, site.Command1, false},
        {&defaults, defaults.Textbox1[6]->field(), true},
        {&defaults, defaults.ComboZone, false},
        {&defaults, defaults.Check1, false},
        {&defaults, defaults.Option1[0], false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.dialog->enterMovesFocusFrom(c.control), c.moves)
            << c.dialog->windowTitle().toStdString() << " " << c.control->objectName().toStdString();
}

// The shipped list.
class ShippedPlaces : public SnowWindDialogs {
protected:
    void SetUp() override
    {
        SnowWindDialogs::SetUp();
        ASSERT_GT(common::readPlaceListFile(QStringLiteral(BRAMIL_SOURCE_DATA_DIR "/places/D.dat"), store.PlaceList),
                  10000);
    }
};

TEST_F(ShippedPlaces, SearchByNameAndPostalCode)
{
    SiteDataDialog site(store.values(), SiteTargets{});
    site.show();
    settle();
    site.Text1(0)->setText(QStringLiteral("Ber"));
    site.search();
    ASSERT_GT(site.List1->ListCount(), 10);
    for (int i = 0; i < site.List1->ListCount(); ++i)
        EXPECT_TRUE(site.List1->List(i).startsWith(QStringLiteral("Ber")));
    EXPECT_TRUE(site.Combo1->Text().startsWith(QStringLiteral("Ber")));
    site.Text1(0)->setText(QStringLiteral("Berlin"));
    site.search();
    EXPECT_EQ(site.Combo1->Text(), QStringLiteral("Berlin"));
    site.List1_Click();
    site.Text1(0)->setText(QStringLiteral("B"));
    site.search();
    EXPECT_EQ(site.List1->ListCount(), 0);
    EXPECT_TRUE(site.Combo1->Text().startsWith(QStringLiteral("B")));
    site.Text1(0)->setText(QStringLiteral("ber"));
    site.search();
    EXPECT_EQ(site.List1->ListCount(), 0);
    site.Option1[1]->setValue(true);
    site.Option1[1]->Click();
    site.Text1(0)->setText(QStringLiteral("01067"));
    site.search();
    EXPECT_EQ(site.Text1(1)->text(), QStringLiteral("01067"));
    EXPECT_TRUE(site.Combo1->Text().startsWith(QStringLiteral("Dresden")));
    EXPECT_EQ(site.List1->ListCount(), 0);
    // No zones in the list: the chosen zones stay.
    store.SnowZone = 4;
    store.WindZone = 7;
    ASSERT_TRUE(site.Command1_Click());
    EXPECT_EQ(store.SnowZone, 4);
    EXPECT_EQ(store.WindZone, 7);
}

TEST_F(SnowWindDialogs, DefaultsAreSavedAndBecomeCurrent)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Standard.dat"));
    DefaultValuesDialog d(store.values(), path);
    d.show();
    settle();
    d.Option1[0]->setValue(true);
    d.Textbox1[1]->setValue(900);
    d.ComputeDefaultVelocityPressure();
    EXPECT_NEAR(d.Textbox1[2]->value(), 0.352, 1e-6);
    d.ComboZone->setListIndex(2);
    d.Textbox1[1]->setValue(300);
    d.ComputeDefaultVelocityPressure();
    d.ComputeDefaultSnowLoadSk();
    EXPECT_NEAR(d.Textbox1[3]->value(), 0.25 + 1.91 * 0.335180, 1e-5);
    d.Check1->setValue(1);
    store.SnowZone = 5;
    d.Command1_Click();
    EXPECT_EQ(store.SnowZone, 3);
    EXPECT_TRUE(store.NorthLowlandSnow);
    EXPECT_EQ(store.SiteAltitude, 300);
    EXPECT_NEAR(store.SnowLoadSk, 0.25 + 1.91 * 0.335180, 1e-5);
    const common::SnowWindDefaults back = common::readSnowWindDefaultsFile(path);
    EXPECT_EQ(back.DefaultSnowZone, 3);
    EXPECT_EQ(back.DefaultNorthLowland, -1);
    EXPECT_NEAR(back.DefaultVelocityPressure, 0.5, 1e-9);
    d.ComEnde_Click();
}

// The defaults record keeps qref in double precision: the zone's table
// value is saved as it stands (0,32, 0,39, 0,47, 0,56), and 0,32 · (0,2 + 0,9)
// at 900 m is 0,352.
TEST_F(SnowWindDialogs, DefaultQrefIsTheZoneValueAsItStands)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Standard.dat"));
    struct Case {
        int option;
        double altitude;
        double qref;
        const char* saved;
    } cases[] = {{0, 300, 0.32, "0.32"}, {1, 300, 0.39, "0.39"}, {3, 300, 0.47, "0.47"},
                 {5, 300, 0.56, "0.56"}, {0, 900, 0.32 * 1.1, nullptr}};
    for (const Case& c : cases) {
        DefaultValuesDialog d(store.values(), path);
        d.show();
        settle();
        d.Option1[std::size_t(c.option)]->setValue(true);
        d.Textbox1[1]->setValue(c.altitude);
        d.ComputeDefaultVelocityPressure();
        EXPECT_DOUBLE_EQ(store.defaults.DefaultQref, c.qref) << c.option;
        d.Command1_Click();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> values = f.readAll().trimmed().split(',');
        ASSERT_EQ(values.size(), 9);
        if (c.saved) {
            EXPECT_EQ(values[1].toStdString(), c.saved) << c.option;
        }
        EXPECT_EQ(values[1].toDouble(), c.qref) << c.option;
        d.ComEnde_Click();
        settle();
    }
}

// A defaults file may hold an altitude beyond the dialog's box; the dialog
// computes and saves with it as it stands.
TEST_F(SnowWindDialogs, DefaultsKeepAnAltitudeBeyondTheBox)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Standard.dat"));
    for (const std::int16_t altitude : {std::int16_t(-50), std::int16_t(9000)}) {
        store.defaults.DefaultSiteAltitude = altitude;
        store.defaults.DefaultSnowZone = 1;
        DefaultValuesDialog d(store.values(), path);
        d.show();
        settle();
        EXPECT_EQ(store.defaults.DefaultSiteAltitude, altitude);
        // Zone 1: 0,19 + 0,91 · ((A + 140) / 760)², at least 0,65.
        const double a = (altitude + 140.0) / 760.0;
        EXPECT_NEAR(d.Textbox1[3]->value(), std::max(0.65, 0.19 + 0.91 * a * a), 1e-5) << altitude;
        d.Command1_Click();
        EXPECT_EQ(store.SiteAltitude, altitude);
        EXPECT_EQ(common::readSnowWindDefaultsFile(path).DefaultSiteAltitude, altitude);
        d.ComEnde_Click();
        settle();
    }
}

// A position may hold a snow zone the list does not name: the dialog then
// selects none and computes as zone 0, by the rule of zone 3; only a zone
// of 0 opens as "Zone 1".
TEST_F(SnowWindDialogs, SnowZoneTheListDoesNotNameSelectsNone)
{
    struct Case {
        std::int16_t stored;
        int shown;
        std::int16_t taken;
        double sk;
    };
    // A = 300 m, a = (440 / 760)² = 0,335180.
    const Case cases[] = {{7, -1, 0, 0.31 + 2.91 * 0.335180}, // 1,2854
                          {-2, -1, 0, 0.31 + 2.91 * 0.335180},
                          {0, 0, 1, 0.65},                    // 0,495 raised
                          {3, 2, 3, 0.25 + 1.91 * 0.335180}}; // 0,8902
    for (const Case& c : cases) {
        store.SiteAltitude = 300;
        store.SnowZone = c.stored;
        SnowLoadDialog snow(store.values(), SiteTargets{});
        snow.show();
        settle();
        EXPECT_EQ(snow.ComboZone->ListIndex(), c.shown) << c.stored;
        EXPECT_EQ(store.SnowZone, c.taken) << c.stored;
        EXPECT_NEAR(store.ComputedSnowLoadSk, c.sk, 5e-5) << c.stored;
        EXPECT_EQ(snow.TextSk->text(), platform::formatNumber(c.sk, "0.00")) << c.stored;
    }
}

// The site return from the snow dialog shows the site's sk there, and
// "übernehmen" writes what is shown. Zone 3 at 300 m:
// a = (440 / 760)² = 0,335180, sk = 0,31 + 2,91 * a = 1,2854; a place marked
// 5,5 kN/m² takes 5,5.
TEST_F(SnowWindDialogs, SnowDialogCommitsTheSkOfTheSiteReturn)
{
    const struct {
        const char* snow55;
        float sk;
    } cases[] = {{"0", 1.2854f}, {"1", 5.5f}};
    for (const auto& c : cases) {
        usePlaces(placeRecord("38700", "Bergort", "300", "3", "2", "0", "0", c.snow55), 1);
        store.SnowZone = 1;
        store.SiteAltitude = 100;
        auto baseSk = std::make_shared<float>(0);
        SiteTargets t;
        t.setSk = [baseSk](float sk) { *baseSk = sk; };
        SnowLoadDialog snow(store.values(), t);
        ASSERT_TRUE(platform::test::showActive(&snow));
        platform::test::clickWidget(snow.Command1, snow.Command1->rect().center());
        settle();
        auto* site = dynamic_cast<SiteDataDialog*>(snow.child.data());
        ASSERT_NE(site, nullptr) << c.snow55;
        EXPECT_TRUE(site->Command1_Click()) << c.snow55;
        settle();
        EXPECT_EQ(snow.TextSk->text(), platform::formatNumber(c.sk, "0.00")) << c.snow55;
        *baseSk = 0;
        ASSERT_TRUE(platform::test::showActive(&snow));
        platform::test::clickWidget(snow.ComEnde, snow.ComEnde->rect().center());
        EXPECT_NEAR(*baseSk, c.sk, 1e-4) << c.snow55;
        EXPECT_NEAR(store.ComputedSnowLoadSk, c.sk, 1e-4) << c.snow55;
        settle();
    }
}

// An altitude typed and left by the click on "übernehmen" is taken, and sk
// follows from it, also over the 5,5 of a site return. Zone 3:
// 600 m: a = (740 / 760)² = 0,948061, sk = 0,31 + 2,91 * a = 3,0689;
// 100 m: a = (240 / 760)² = 0,099723, sk = 0,6002, raised to 1,10.
TEST_F(SnowWindDialogs, SnowDialogCommitsTheSkOfAnAltitudeTyped)
{
    const struct {
        bool afterSite;
        const char* altitude;
        int taken;
        float sk;
    } cases[] = {{false, "600", 600, 3.0689f}, {false, "100", 100, 1.10f}, {true, "600", 600, 3.0689f}};
    for (const auto& c : cases) {
        usePlaces(placeRecord("38700", "Bergort", "300", "3", "2", "0", "0", "1"), 1);
        store.SnowZone = 5;
        store.SiteAltitude = 300;
        auto baseSk = std::make_shared<float>(0);
        SiteTargets t;
        t.setSk = [baseSk](float sk) { *baseSk = sk; };
        SnowLoadDialog snow(store.values(), t);
        ASSERT_TRUE(platform::test::showActive(&snow));
        if (c.afterSite) {
            snow.Command1_Click();
            auto* site = dynamic_cast<SiteDataDialog*>(snow.child.data());
            ASSERT_NE(site, nullptr);
            EXPECT_TRUE(site->Command1_Click());
            settle();
            ASSERT_TRUE(platform::test::showActive(&snow));
            EXPECT_NEAR(store.ComputedSnowLoadSk, 5.5f, 1e-4);
        }
        snow.TextAltitude->field()->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(snow.TextAltitude->field()->hasFocus());
        snow.TextAltitude->field()->selectAll();
        platform::test::typeText(snow.TextAltitude->field(), QString::fromLatin1(c.altitude));
        platform::test::clickWidget(snow.ComEnde, snow.ComEnde->rect().center());
        EXPECT_EQ(store.SiteAltitude, c.taken) << c.altitude;
        EXPECT_NEAR(*baseSk, c.sk, 1e-4) << c.altitude << c.afterSite;
        settle();
    }
}
