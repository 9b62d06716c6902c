#include "programs/timberdiaphragm/app/load_dialog.h"
#include "programs/timberdiaphragm/app/calculation.h"

#include "programs/timberdiaphragm/tests/ui_test_support.h"

#include "controls/sheetbox/sheetbox4.h"
#include "platform/testing/ui_input.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"

#include <QFocusEvent>
#include <QImage>
#include <QLabel>
#include <QVariant>

#include <functional>

using namespace timberdiaphragm;
using namespace timberdiaphragm::test;
using common::Cell;

namespace {

class LoadDialog : public DiaphragmWindow {
protected:
    Form9* open() { return openedBy<Form9>(form->Command4); }
};

TEST_F(LoadDialog, PointLoadBeyondThePlanIsRefusedAndCancelRestores)
{
    // bx 12, by 10.
    form->Textbox1[0]->setValue(12);
    form->Textbox1[1]->setValue(10);
    form->Zuweisen();
    Form9* d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(form->isEnabled());
    d->Option1[1]->setValue(true);
    EXPECT_TRUE(d->Textbox1[0]->inputenabled());
    EXPECT_FALSE(d->Command3->isEnabled());
    d->Textbox1[0]->setValue(2.5);
    d->Com1[0]->click();
    d->Com1[0]->click();
    // The new row: direction 1, pressure, 10 kN at the origin.
    EXPECT_DOUBLE_EQ(d->Tabelle1->Value(Cell(2), Cell(3)).num(), 10);
    d->Tabelle1->setValue(Cell(2), Cell(4), Cell(10.5));
    messages.expectExactly(
        QStringLiteral("Bei Einzellast Nr.2 ist der Abstand vom Nullpunkt zu groß, bitte korrigieren!"),
        QStringLiteral("Fehler"));
    d->ComEnde->click();
    settle();
    EXPECT_EQ(form->openDialog(), d);
    EXPECT_EQ(state.model.LoadCount, 2);
    d->Command1->click();
    settle();
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(state.model.LoadCount, 0);
    EXPECT_DOUBLE_EQ(state.model.WindPressureX.num(), 0);
}

// A point load's distance is compared as the load table holds it, a single,
// with the edge it acts along: in y with bx, a double, so that 10,3 (held as
// 10,3000001907349) lies beyond bx = 10,3 while 12,7 (12,6999998092651) lies
// within bx = 12,7; in x with by, itself a single, so that a load on by
// passes whatever its binary value. A load taken is not named by the
// calculation's input check either.
TEST_F(LoadDialog, PointLoadOnTheEdgeComparesTheStoredDistance)
{
    struct Case {
        double bx, by;
        double direction, distance;
        bool refused;
    };
    const Case cases[] = {
        {10.3, 8, 2, 10.3, true},
        {10.3, 8, 2, 10.299999, false},
        {12.7, 8, 2, 12.7, false},
        {12, 10.2, 1, 10.2, false},
        {12, 9.7, 1, 9.7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.direction << " at " << c.distance);
        form->Textbox1[0]->setValue(c.bx);
        form->Textbox1[1]->setValue(c.by);
        form->Zuweisen();
        state.model.LoadCount = 0;
        Form9* d = open();
        ASSERT_NE(d, nullptr);
        d->Option1[1]->setValue(true);
        d->Com1[0]->click();
        d->Tabelle1->setValue(Cell(1), Cell(1), Cell(c.direction));
        d->Tabelle1->setValue(Cell(1), Cell(4), Cell(c.distance));
        if (c.refused)
            messages.expectExactly(
                QStringLiteral("Bei Einzellast Nr.1 ist der Abstand vom Nullpunkt zu groß, bitte korrigieren!"),
                QStringLiteral("Fehler"));
        d->ComEnde->click();
        settle();
        EXPECT_EQ(messages.pending(), 0);
        if (c.refused) {
            ASSERT_EQ(form->openDialog(), d);
            d->Command1->click();
            settle();
            ASSERT_EQ(form->openDialog(), nullptr);
            continue;
        }
        ASSERT_EQ(form->openDialog(), nullptr);
        ASSERT_EQ(state.model.LoadCount, 1);
        CheckConstructionRules(state);
        for (int i = 1; i <= state.MessageCount; ++i)
            EXPECT_FALSE(state.MessageList(i).contains(QStringLiteral("Abstand vom Nullpunkt")))
                << state.MessageList(i).toStdString();
    }
}

TEST_F(LoadDialog, CommitStoresLoadsAndValues)
{
    form->Textbox1[0]->setValue(12);
    form->Textbox1[1]->setValue(10);
    form->Zuweisen();
    Form9* d = open();
    ASSERT_NE(d, nullptr);
    d->Option1[1]->setValue(true);
    d->Com1[0]->click();
    d->Tabelle1->setValue(Cell(1), Cell(1), Cell(2.0));
    d->Tabelle1->setValue(Cell(1), Cell(4), Cell(12.0));
    d->Textbox1[1]->setValue(0.8);
    d->Textbox1[7]->setValue(2.0);
    d->ComEnde->click();
    settle();
    EXPECT_EQ(form->openDialog(), nullptr);
    ASSERT_EQ(state.model.LoadCount, 1);
    EXPECT_FLOAT_EQ(state.model.LoadTable(1, 1), 2);
    EXPECT_FLOAT_EQ(state.model.LoadTable(1, 4), 12);
    EXPECT_FALSE(state.model.AutomaticWindLoads);
    EXPECT_DOUBLE_EQ(state.model.WindSuctionX.num(), 0.8);
    EXPECT_FLOAT_EQ(state.model.AreaLoadQ, 2);
}

} // namespace

#include "programs/timberdiaphragm/app/wind_dialog.h"

namespace {

// The seven boxes of the automatic wind dialog take the limits of their
// window table; q has an upper limit only.
TEST_F(LoadDialog, AutomaticWindBoxesTakeTheirTableLimits)
{
    Form9* d = open();
    ASSERT_NE(d, nullptr);
    d->Option1[0]->setValue(true);
    d->Command3->click();
    settle();
    auto* w = openWindow<Form11>();
    ASSERT_NE(w, nullptr);
    const struct {
        int box;
        double min, max;
    } limits[7] = {{5, 0.5, 500},  {6, 0.5, 500}, {4, common::kAnyNumber.min, 500}, {0, 0.1, 500}, {1, 0.1, 500},
                   {2, -500, 500}, {3, -500, 500}};
    for (const auto& l : limits) {
        EXPECT_EQ(w->Textbox1[std::size_t(l.box)]->minvalue(), l.min) << l.box;
        EXPECT_EQ(w->Textbox1[std::size_t(l.box)]->maxvalue(), l.max) << l.box;
    }
    w->Command1->click();
    settle();
    d->Command1->click();
    settle();
}

TEST_F(LoadDialog, AutomaticWindWritesTheLineLoadsIntoTheLoadDialog)
{
    // h 8, bx 12, by 10, zone 1 at 300 m, z 10,5 gives q 0,65; hx = hy = 3.
    form->Textbox1[0]->setValue(12);
    form->Textbox1[1]->setValue(10);
    form->Zuweisen();
    state.model.WindZone = common::Cell::int16(1);
    state.model.SiteAltitude = 300;
    Form9* d = open();
    ASSERT_NE(d, nullptr);
    d->Option1[0]->setValue(true);
    d->Command3->click();
    settle();
    auto* w = openWindow<Form11>();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(d->isEnabled());
    w->Textbox1[5]->setValue(10.5);
    w->Textbox1[6]->setValue(8);
    w->Textbox1[0]->setValue(3);
    w->Textbox1[1]->setValue(3);
    w->Textbox1[2]->setValue(0);
    w->Textbox1[3]->setValue(0);
    w->ComEnde->click();
    settle();
    EXPECT_TRUE(d->isEnabled());
    EXPECT_DOUBLE_EQ(state.model.WindVelocityPressure.num(), 0.65);
    EXPECT_NEAR(d->Textbox1[0]->value(), 1.4733, 1e-4);
    EXPECT_NEAR(d->Textbox1[1]->value(), 0.8017, 1e-4);
    EXPECT_NEAR(d->Textbox1[2]->value(), 1.5080, 1e-4);
    EXPECT_NEAR(d->Textbox1[3]->value(), 0.8710, 1e-4);
    d->ComEnde->click();
    settle();
    EXPECT_TRUE(state.model.AutomaticWindLoads);
    EXPECT_NEAR(state.model.WindPressureX.num(), 1.4733, 1e-4);
}

// Abbruch puts back hx, hy, wx and q as the file held them, a text too,
// after a changed site has formed q anew.
TEST_F(LoadDialog, AutomaticWindCancelKeepsHeldTexts)
{
    state.model.WindZone = common::Cell::int16(1);
    state.model.SiteAltitude = 300;
    const common::Cell held[4] = {common::Cell(QStringLiteral("abc")), common::Cell(QStringLiteral("3,5")),
                                  common::Cell(QStringLiteral("Dach")), common::Cell(QStringLiteral("hoch"))};
    state.model.WindInfluenceHeightX = held[0];
    state.model.WindInfluenceHeightY = held[1];
    state.model.AdditionalWindLoadX = held[2];
    state.model.WindVelocityPressure = held[3];
    Form9* d = open();
    ASSERT_NE(d, nullptr);
    d->Option1[0]->setValue(true);
    d->Command3->click();
    settle();
    auto* w = openWindow<Form11>();
    ASSERT_NE(w, nullptr);
    w->Textbox1[5]->setValue(8);
    w->Field_LostFocus();
    EXPECT_DOUBLE_EQ(state.model.WindVelocityPressure.num(), 0.5);
    w->Command1->click();
    settle();
    const common::Cell* now[4] = {&state.model.WindInfluenceHeightX, &state.model.WindInfluenceHeightY,
                                  &state.model.AdditionalWindLoadX, &state.model.WindVelocityPressure};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(now[i]->isText()) << i;
        EXPECT_EQ(now[i]->textValue(), held[i].textValue()) << i;
    }
    d->Command1->click();
    settle();
}

// A held text the numeric box cannot take leaves the fresh box at 0; a
// quoted number shows as that number. The commit stores what the boxes show
// and forms the loads from it. h 8, bx 12, by 10, zone 1, z 8: q 0,50;
// hx 0 and wx 0 give no load in x; hy 3,5 with h/by 0,8:
// D0 = 0,8 - 0,2 * 0,1 / 0,75 = 0,77333, E0 = 0,5 - 0,2 * 0,2 / 0,75 = 0,44667,
// wy,d = 3,5 * 0,77333 * 0,5 = 1,35333, wy,s = 3,5 * 0,44667 * 0,5 = 0,78167.
TEST_F(LoadDialog, AutomaticWindCommitStoresWhatTheBoxesShowForHeldTexts)
{
    form->Textbox1[0]->setValue(12);
    form->Textbox1[1]->setValue(10);
    form->Zuweisen();
    state.model.WindZone = common::Cell::int16(1);
    state.model.SiteAltitude = 300;
    state.model.TerrainCategory = common::Cell::int16(1);
    state.model.ReferenceHeight = 8;
    state.model.BuildingHeight = 8;
    state.model.AdditionalWindLoadY = 0;
    const struct {
        common::Cell* field;
        int box;
        common::Cell held;
        double shown;
    } rows[] = {
        {&state.model.WindInfluenceHeightX, 0, Cell(QStringLiteral("abc")), 0},
        {&state.model.WindInfluenceHeightY, 1, Cell(QStringLiteral("3,5")), 3.5},
        {&state.model.AdditionalWindLoadX, 2, Cell(QStringLiteral("Dach")), 0},
    };
    for (const auto& r : rows)
        *r.field = r.held;
    state.model.WindVelocityPressure = Cell(QStringLiteral("hoch"));
    Form9* d = open();
    ASSERT_NE(d, nullptr);
    d->Option1[0]->setValue(true);
    d->Command3->click();
    settle();
    auto* w = openWindow<Form11>();
    ASSERT_NE(w, nullptr);
    for (const auto& r : rows)
        EXPECT_DOUBLE_EQ(w->Textbox1[std::size_t(r.box)]->value(), r.shown) << r.held.str().toStdString();
    w->ComEnde->click();
    settle();
    EXPECT_EQ(messages.pending(), 0);
    for (const auto& r : rows) {
        EXPECT_FALSE(r.field->isText()) << r.held.str().toStdString();
        EXPECT_DOUBLE_EQ(r.field->num(), r.shown) << r.held.str().toStdString();
    }
    EXPECT_DOUBLE_EQ(state.model.WindVelocityPressure.num(), 0.50);
    const double loads[4] = {0, 0, 3.5 * (0.8 - 0.2 * 0.1 / 0.75) * 0.5, 3.5 * (0.5 - 0.2 * 0.2 / 0.75) * 0.5};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(d->Textbox1[std::size_t(i)]->value(), loads[i], 1e-4) << " box " << i;
    d->Command1->click();
    settle();
}

// The boxes take a typed value as it stands: z 10,004 lies above 10 m, so
// zone 1 gives q 0,65, not the 0,50 of z 10,00.
TEST_F(LoadDialog, AutomaticWindTakesTypedValuesAsTheyStand)
{
    form->Textbox1[0]->setValue(12);
    form->Textbox1[1]->setValue(10);
    form->Zuweisen();
    state.model.WindZone = common::Cell::int16(1);
    state.model.SiteAltitude = 300;
    state.model.ReferenceHeight = 8.3f;
    Form9* d = open();
    ASSERT_NE(d, nullptr);
    d->Option1[0]->setValue(true);
    d->Command3->click();
    settle();
    auto* w = openWindow<Form11>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Textbox1[5]->text(), QStringLiteral("8,3"));
    ASSERT_TRUE(platform::test::showActive(w));
    const struct {
        int box;
        const char* typed;
    } entries[2] = {{5, "10,004"}, {0, "3,125"}};
    for (const auto& e : entries) {
        QLineEdit* field = w->Textbox1[std::size_t(e.box)]->field();
        field->setFocus();
        field->selectAll();
        platform::test::typeText(field, QString::fromLatin1(e.typed));
    }
    w->ComEnde->click();
    settle();
    EXPECT_FLOAT_EQ(state.model.ReferenceHeight, 10.004f);
    EXPECT_DOUBLE_EQ(state.model.WindInfluenceHeightX.num(), 3.125);
    EXPECT_DOUBLE_EQ(state.model.WindVelocityPressure.num(), 0.65);
    d->Command1->click();
    settle();
}

// wy is kept as a single: 0,3 enters the pressure in y as 0,30000001192...,
// the value the calculation adds to the same line load.
TEST_F(LoadDialog, AutomaticWindAddsTheStoredAdditionalLoadInY)
{
    form->Textbox1[0]->setValue(12);
    form->Textbox1[1]->setValue(10);
    form->Zuweisen();
    state.model.WindZone = common::Cell::int16(1);
    state.model.SiteAltitude = 300;
    Form9* d = open();
    ASSERT_NE(d, nullptr);
    d->Option1[0]->setValue(true);
    double pressureY[2] = {};
    for (int i = 0; i < 2; ++i) {
        d->Command3->click();
        settle();
        auto* w = openWindow<Form11>();
        ASSERT_NE(w, nullptr);
        w->Textbox1[5]->setValue(10.5);
        w->Textbox1[6]->setValue(8);
        w->Textbox1[0]->setValue(3);
        w->Textbox1[1]->setValue(3);
        w->Textbox1[2]->setValue(0);
        w->Textbox1[3]->setValue(i == 0 ? 0 : 0.3);
        w->ComEnde->click();
        settle();
        pressureY[i] = d->Textbox1[2]->value();
    }
    // 3 x 0,77333 x 0,65 = 1,508 without wy.
    EXPECT_NEAR(pressureY[0], 1.5080, 1e-4);
    EXPECT_NEAR(pressureY[1] - pressureY[0], 0.300000011920928955, 1e-12);
    d->ComEnde->click();
    settle();
    const double committed = state.model.WindPressureY.num();
    EXPECT_EQ(committed, pressureY[1]);
    PrepareCalculationInput(state, 12, 10);
    EXPECT_EQ(state.model.WindPressureY.num(), committed);
}

} // namespace

#include "programs/timberdiaphragm/graphics/load_graphic_window.h"

namespace {

TEST_F(LoadDialog, GraphicButtonShowsThePlanLoadGraphicOverTheDisabledDialog)
{
    form->Textbox1[0]->setValue(12);
    form->Textbox1[1]->setValue(10);
    form->Zuweisen();
    Form9* d = open();
    ASSERT_NE(d, nullptr);
    d->Option1[1]->setValue(true);
    d->Textbox1[0]->setValue(2);
    d->Command2->click();
    settle();
    auto* g = openWindow<Form7>();
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(d->isEnabled());
    EXPECT_DOUBLE_EQ(state.model.WindPressureX.num(), 2);
    g->Combo1->setListIndex(1);
    EXPECT_EQ(g->LoadDirection, 2);
    // The back button has a grey face of its own, RGB 192, 192, 192.
    EXPECT_EQ(g->ComEnde->palette().color(QPalette::Button), QColor(192, 192, 192));
    {
        // Away from the text; the style shades a face by a few steps.
        const QImage face = g->ComEnde->grab().toImage();
        const QColor c = face.pixelColor(face.width() / 8, face.height() * 3 / 4);
        EXPECT_NEAR(c.red(), 192, 10);
        EXPECT_EQ(c.red(), c.green());
        EXPECT_EQ(c.red(), c.blue());
    }
    g->ComEnde->click();
    settle();
    EXPECT_TRUE(d->isEnabled());
    d->Command1->click();
    settle();
}

} // namespace

#include "programs/timberdiaphragm/app/site_dialog.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

common::PlaceRecord place(const char* plz, const char* name, const char* altitude, const char* zone, int mapX = 0,
                          int mapY = 0)
{
    common::PlaceRecord r;
    r.fields[13] = common::Cell(double(mapX));
    r.fields[14] = common::Cell(double(mapY));
    r.fields[1] = common::Cell(QString::fromLatin1(plz));
    r.fields[2] = common::Cell(QString::fromUtf8(name));
    r.fields[7] = QString::fromLatin1(altitude).isEmpty() ? common::Cell() : common::Cell(QString::fromLatin1(altitude).toDouble());
    r.fields[9] = QString::fromLatin1(zone).isEmpty() ? common::Cell() : common::Cell(QString::fromLatin1(zone).toDouble());
    return r;
}

// The site dialog as the user reaches it: the load dialog with automatic
// wind loads, its wind dialog, and there the site button.
struct SiteDialogs {
    Form9* load = nullptr;
    Form11* wind = nullptr;
    Form24* site = nullptr;
};

SiteDialogs openSiteDialog(Form1& form)
{
    SiteDialogs o;
    form.Command4->click();
    platform::test::settle();
    o.load = dynamic_cast<Form9*>(form.openDialog());
    if (!o.load)
        return o;
    o.load->Option1[0]->setValue(true);
    o.load->Command3->click();
    platform::test::settle();
    o.wind = openWindow<Form11>();
    if (!o.wind)
        return o;
    o.wind->Command3->click();
    platform::test::settle();
    o.site = openWindow<Form24>();
    return o;
}

// Back out of all three by their return and cancel buttons.
void closeSiteDialogs(const SiteDialogs& o)
{
    for (QPushButton* b : {o.site->Command1, o.wind->Command1, o.load->Command1}) {
        b->click();
        platform::test::settle();
    }
}

TEST(SiteSearch, PrefixHitsAndExactChoice)
{
    std::vector<common::PlaceRecord> sites = {place("01067", "Dresden", "113", "2"), place("10115", "Berg", "300", "1"),
                                              place("20095", "Bergen", "20", "3"), place("30159", "Berg", "50", "1")};
    EXPECT_EQ(siteSearchHits(sites, QStringLiteral("Berg"), true), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(siteSearchChoice(sites, QStringLiteral("Berge"), true), 3);
    EXPECT_EQ(siteSearchChoice(sites, QStringLiteral("Berg"), true), 2);
    EXPECT_EQ(siteSearchChoice(sites, QStringLiteral("berg"), true), 0);
    EXPECT_EQ(siteSearchChoice(sites, QStringLiteral("20"), false), 3);
}

TEST_F(LoadDialog, SiteOpensAtThePositionsPlaceAndKeepsAZoneTheListLacks)
{
    state.SiteTable = {place("01067", "Dresden", "113", "2", 300, 170),
                       place("83471", "Berchtesgaden", "572", "", 270, 370)};
    state.SiteCount = 2;
    state.model.SiteName = QStringLiteral("Dresden");
    state.model.SiteAltitude = 900;
    state.model.WindZone = common::Cell::int16(1);
    state.model.TerrainCategory = common::Cell::int16(1);
    Form9* d = open();
    ASSERT_NE(d, nullptr);
    d->Option1[0]->setValue(true);
    d->Command3->click();
    settle();
    auto* w = openWindow<Form11>();
    ASSERT_NE(w, nullptr);
    w->Textbox1[5]->setValue(30);
    w->Command3->click();
    settle();
    auto* s = openWindow<Form24>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Combo1->Text(), QStringLiteral("Dresden"));
    EXPECT_EQ(s->Text1[6]->text(), QStringLiteral("900"));
    EXPECT_EQ(s->Text1[8]->text(), QStringLiteral("2"));
    ASSERT_TRUE(s->Picture2->hasMarker());
    EXPECT_EQ(s->Picture2->marker(), QPoint(300, 170));
    // Zone 2 at 900 m: qref 0,39 * 1,1 = 0,429; z 30: 1,7 * 0,429 * 3^0,37 = 1,0951, unrounded.
    s->Command1->click();
    settle();
    EXPECT_EQ(state.model.WindZone.num(), 2);
    EXPECT_EQ(state.model.SiteAltitude, 900);
    EXPECT_NEAR(w->Textbox1[4]->value(), 1.0951, 1e-4);

    // The second place has no zone in the list: the zone stays 2.
    w->Command3->click();
    settle();
    s = openWindow<Form24>();
    ASSERT_NE(s, nullptr);
    s->Combo1->setListIndex(1);
    EXPECT_EQ(s->Picture2->marker(), QPoint(270, 370));
    s->Command1->click();
    settle();
    EXPECT_EQ(state.model.SiteName, QStringLiteral("Berchtesgaden"));
    EXPECT_EQ(state.model.SiteAltitude, 572);
    EXPECT_EQ(state.model.WindZone.num(), 2);
    w->Command1->click();
    settle();
    d->Command1->click();
    settle();
}

// The height profile by the terrain category: a text that is no number
// takes category 1's, a fraction (neither 1 nor 2) the third, in the wind
// dialog and at the site dialog's commit.
// Zone 1, 300 m, z 30: 1,7 * 0,32 * 3^0,37 = 0,8168 (0,82), the third
// profile 2,6 * 0,32 * 3^0,19 = 1,0251 (1,03); the site's zone 2 at 113 m:
// 1,7 * 0,39 * 3^0,37 = 0,99552, the third 2,6 * 0,39 * 3^0,19 = 1,24937.
TEST_F(LoadDialog, TerrainTextTakesTheFirstHeightProfile)
{
    const struct {
        common::Cell category;
        double wind, site;
    } cases[] = {
        {common::Cell(QStringLiteral("abc")), 0.82, 0.99552},
        {common::Cell(QStringLiteral("Wald")), 0.82, 0.99552},
        {common::Cell::int16(1), 0.82, 0.99552},
        {common::Cell::int16(3), 1.03, 1.24937},
        {common::Cell(1.5), 1.03, 1.24937},
        {common::Cell(2.5), 1.03, 1.24937},
    };
    state.SiteTable = {place("01067", "Dresden", "113", "2", 300, 170)};
    state.SiteCount = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category.str().toStdString());
        state.model.SiteName = QStringLiteral("Dresden");
        state.model.SiteAltitude = 300;
        state.model.WindZone = common::Cell::int16(1);
        state.model.TerrainCategory = c.category;
        state.model.ReferenceHeight = 8;
        Form9* d = open();
        ASSERT_NE(d, nullptr);
        d->Option1[0]->setValue(true);
        d->Command3->click();
        settle();
        auto* w = openWindow<Form11>();
        ASSERT_NE(w, nullptr);
        w->Textbox1[5]->setValue(30);
        w->Field_LostFocus();
        EXPECT_NEAR(w->Textbox1[4]->value(), c.wind, 1e-9);
        w->Command3->click();
        settle();
        auto* site = openWindow<Form24>();
        ASSERT_NE(site, nullptr);
        site->Command1->click();
        settle();
        EXPECT_NEAR(w->Textbox1[4]->value(), c.site, 1e-5);
        w->Command1->click();
        settle();
        d->Command1->click();
        settle();
    }
}

// A count line above its places leaves missing places in the table: chosen,
// one shows no values but the area code "0" and the marker at map position
// 0, 0; a place with one map coordinate puts the marker at 0 for the
// other; the searches
// pass it by name and postal code; its return takes its empty name and
// keeps the altitude and zone, which it holds no number for.
TEST_F(LoadDialog, SiteEmptyPlaceShowsNothingAndKeepsAltitudeAndZone)
{
    common::PlaceRecord onlyY = place("04109", "Leipzig", "113", "2", 0, 200);
    onlyY.fields[13] = common::Cell();
    common::PlaceRecord onlyX = place("04110", "Leipzig-Ost", "113", "2", 120, 0);
    onlyX.fields[14] = common::Cell();
    state.SiteTable = {place("01067", "Dresden", "113", "2", 300, 170), common::missingPlace(),
                       place("83471", "Berchtesgaden", "572", "1", 270, 370), common::missingPlace(), onlyY, onlyX};
    state.SiteCount = 6;
    state.model.SiteName = QStringLiteral("Alt");
    state.model.SiteAltitude = 250;
    state.model.WindZone = common::Cell::int16(2);
    state.model.TerrainCategory = common::Cell::int16(1);
    const SiteDialogs o = openSiteDialog(*form);
    ASSERT_NE(o.site, nullptr);
    Form24* s = o.site;
    ASSERT_EQ(s->Combo1->ListCount(), 6);
    const struct {
        const char* what;
        int option; // 0 by name, 1 by postal code
        const char* text;
        int row; // 0-based, chosen
        QPoint marker;
    } searches[] = {
        {"by name past the empty place", 0, "Berch", 2, QPoint(270, 370)},
        {"by postal code past the empty place", 1, "834", 2, QPoint(270, 370)},
        {"by postal code, the first", 1, "01067", 0, QPoint(300, 170)},
        {"no map x", 1, "04109", 4, QPoint(0, 200)},
        {"no map y", 1, "04110", 5, QPoint(120, 0)},
    };
    for (const auto& c : searches) {
        s->Option1[std::size_t(c.option)]->setValue(true);
        s->Combo1->setListIndex(1);
        s->Text1[0]->setText(QString::fromUtf8(c.text));
        s->Search();
        EXPECT_EQ(s->Combo1->ListIndex(), c.row) << c.what;
        EXPECT_EQ(s->Picture2->marker(), c.marker) << c.what;
    }
    for (const int empty : {1, 3}) {
        s->Combo1->setListIndex(0);
        s->Combo1->setListIndex(empty);
        EXPECT_TRUE(s->Combo1->Text().isEmpty());
        for (int i = 1; i <= 8; ++i)
            EXPECT_EQ(s->Text1[std::size_t(i)]->text(), i == 5 ? QStringLiteral("0") : QString())
                << empty << " field " << i;
        EXPECT_EQ(s->Picture2->marker(), QPoint(0, 0)) << empty;
    }
    s->Command1->click();
    settle();
    EXPECT_TRUE(state.model.SiteName.isEmpty());
    EXPECT_EQ(state.model.SiteAltitude, 250);
    EXPECT_EQ(state.model.WindZone.num(), 2);
    for (QPushButton* b : {o.wind->Command1, o.load->Command1}) {
        b->click();
        settle();
    }
}

// The altitude typed by hand counts as a whole number, halves to the even
// one: 450,5 m gives 450, 451,5 m gives 452; a text that is no number
// leaves the altitude as it was.
TEST_F(LoadDialog, SiteAltitudeTypedWithDecimalsCountsAsAWholeNumber)
{
    state.SiteTable = {place("01067", "Dresden", "113", "2", 300, 170)};
    state.SiteCount = 1;
    state.model.SiteAltitude = 300;
    const struct {
        const char* typed;
        int altitude;
    } cases[] = {{"450,5", 450}, {"451,5", 452}, {"1.200", 1200}, {"hoch", 1200}};
    for (const auto& c : cases) {
        const SiteDialogs o = openSiteDialog(*form);
        ASSERT_NE(o.site, nullptr);
        o.site->Text1[6]->setText(QString::fromLatin1(c.typed));
        o.site->Command1->click();
        settle();
        EXPECT_EQ(state.model.SiteAltitude, c.altitude) << c.typed;
        for (QPushButton* b : {o.wind->Command1, o.load->Command1}) {
            b->click();
            settle();
        }
    }
}

// Leaving a field puts the place's altitude back only into an empty
// altitude field: blanks stay, and a commit then keeps the altitude held.
TEST_F(LoadDialog, OnlyAnEmptyAltitudeFieldGetsThePlacesAltitudeBack)
{
    state.SiteTable = {place("01067", "Dresden", "113", "2", 300, 170)};
    state.SiteCount = 1;
    const struct {
        const char* typed;
        const char* shown;
        int altitude;
    } cases[] = {{"", "113", 113}, {"   ", "   ", 300}, {"450", "450", 450}};
    for (const auto& c : cases) {
        state.model.SiteAltitude = 300;
        const SiteDialogs o = openSiteDialog(*form);
        ASSERT_NE(o.site, nullptr);
        o.site->Text1[6]->setText(QString::fromLatin1(c.typed));
        o.site->AltitudeLostFocus();
        EXPECT_EQ(o.site->Text1[6]->text(), QString::fromLatin1(c.shown)) << '"' << c.typed << '"';
        o.site->Command1->click();
        settle();
        EXPECT_EQ(state.model.SiteAltitude, c.altitude) << '"' << c.typed << '"';
        for (QPushButton* b : {o.wind->Command1, o.load->Command1}) {
            b->click();
            settle();
        }
    }
}

// A box is left only for another control of its window. A switch to
// another window or an opened menu leaves the typed entry in the box,
// stores nothing and shows nothing new; Tab then takes it: bx and by into
// the plan, z into q (zone 1 at 300 m: 0,50 up to 10 m, 0,65 above), and
// an emptied altitude of the site gets the place's 113 m back.
TEST_F(LoadDialog, BoxesAreLeftForAnotherControlNotForAnotherWindowOrAMenu)
{
    state.SiteTable = {place("01067", "Dresden", "113", "2", 300, 170)};
    state.SiteCount = 1;
    state.model.WindZone = common::Cell::int16(1);
    state.model.SiteAltitude = 300;
    state.model.ReferenceHeight = 8;
    form->Textbox1[0]->setValue(10);
    form->Textbox1[1]->setValue(10);
    form->Zuweisen();
    const auto typed = [](const char* text) {
        return [text](QLineEdit* f) {
            f->selectAll();
            platform::test::typeText(f, QString::fromLatin1(text));
        };
    };
    const auto plan = [&] { return QVariant(form->Picture1->Image()); };
    Form11* wind = nullptr;
    Form24* site = nullptr;
    const struct {
        const char* place;
        std::function<QLineEdit*()> open;
        std::function<void(QLineEdit*)> type;
        std::function<double()> stored;
        double storedBefore, storedAfter;
        std::function<QVariant()> shown;
        QVariant shownAfter; // none: other than before
    } cases[] = {
        {"Scheibenlänge bx", [&] { return form->Textbox1[0]->field(); }, typed("12"), [&] { return state.model.bx(); },
         10, 12, plan, QVariant()},
        {"Scheibenhöhe by", [&] { return form->Textbox1[1]->field(); }, typed("12"),
         [&] { return double(state.model.DiaphragmHeight); }, 10, 12, plan, QVariant()},
        {"Bezugshöhe z",
         [&]() -> QLineEdit* {
             Form9* d = open();
             if (!d)
                 return nullptr;
             d->Option1[0]->setValue(true);
             d->Command3->click();
             settle();
             wind = openWindow<Form11>();
             return wind ? wind->Textbox1[5]->field() : nullptr;
         },
         typed("12"), [&] { return double(state.model.ReferenceHeight); }, 8, 12,
         [&] { return QVariant(wind->Textbox1[4]->value()); }, QVariant(0.65)},
        {"Höhe ü. NN of the site",
         [&]() -> QLineEdit* {
             site = openSiteDialog(*form).site;
             return site ? site->Text1[6] : nullptr;
         },
         [](QLineEdit* f) {
             f->selectAll();
             platform::test::pressKey(f, Qt::Key_Backspace);
         },
         [&] { return double(state.model.SiteAltitude); }, 300, 300, [&] { return QVariant(site->Text1[6]->text()); },
         QVariant(QStringLiteral("113"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        QLineEdit* field = c.open();
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(platform::test::showActive(field->window()));
        field->setFocus();
        ASSERT_TRUE(platform::test::waitUntil([&] { return field->hasFocus(); }, "the focus in the box"));
        c.type(field);
        const QVariant before = c.shown();
        for (Qt::FocusReason away : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
            QFocusEvent out(QEvent::FocusOut, away);
            QApplication::sendEvent(field, &out);
            settle();
            EXPECT_EQ(c.stored(), c.storedBefore) << int(away);
            EXPECT_EQ(c.shown(), before) << int(away);
        }
        platform::test::pressKey(field, Qt::Key_Tab, QStringLiteral("\t"));
        settle();
        EXPECT_EQ(c.stored(), c.storedAfter);
        if (c.shownAfter.isValid())
            EXPECT_EQ(c.shown(), c.shownAfter);
        else
            EXPECT_NE(c.shown(), before);
        // The dialogs opened for the case, the top one first.
        for (bool closed = true; closed;) {
            closed = false;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = dynamic_cast<platform::Form*>(w);
                    f && f != form.get() && f->isVisible() && f->isEnabled()) {
                    f->unload();
                    settle();
                    closed = true;
                    break;
                }
        }
    }
}

// A wind zone without a reference pressure (9 read from a file, or 0)
// would give wind loads of the additional loads alone up to 25 m: a lost
// focus shows the q it forms, but the load dialog's line loads stay, the
// wind dialog's commit is refused and the dialog stays open; the site
// dialog keeps the site it returns with and forms q as for any zone,
// without a word. Above 25 m the profile of the qref held gives q, and the
// commit writes the loads from it. A place with zone 1 forms q again.
TEST_F(LoadDialog, WindZoneWithoutAReferencePressureLeavesQAndTheLoads)
{
    const auto message = [](const char* zone) {
        return QStringLiteral("Für die Windlastzone %1 ist kein Geschwindigkeitsdruck bekannt (Windlastzonen 1 bis 8). "
                              "Der Winddruck q und die Windlasten bleiben unverändert; bitte über \"Standortdaten "
                              "definieren\" einen Standort mit Windlastzone wählen.")
            .arg(QString::fromLatin1(zone));
    };
    form->Textbox1[0]->setValue(12);
    form->Textbox1[1]->setValue(10);
    form->Zuweisen();
    state.SiteTable = {place("25980", "Sylt", "5", "9"), place("01067", "Dresden", "300", "1")};
    state.SiteCount = 2;
    const double lineLoads[4] = {1.2, 0.6, 1.3, 0.7};
    // 1.5 from a file names no zone either: its whole part's pressure would
    // stand under the text of another zone.
    // A file may hold a zone beyond 16 bits too.
    for (const char* zone : {"9", "0", "1,5", "40000", "1000000000000"}) {
        const double code = QString::fromLatin1(zone).replace(',', '.').toDouble();
        state.model.WindZone = code == 1.5 || code > 32767 ? common::Cell(code) : common::Cell::int16(std::int16_t(code));
        state.model.SiteAltitude = 300;
        state.model.WindVelocityPressure = common::Cell(0.8);
        state.model.ZoneVelocityPressure = 0.47f;
        state.model.AutomaticWindLoads = true;
        state.model.WindPressureX = common::Cell(lineLoads[0]);
        state.model.WindSuctionX = common::Cell(lineLoads[1]);
        state.model.WindPressureY = common::Cell(lineLoads[2]);
        state.model.WindSuctionY = float(lineLoads[3]);
        Form9* d = open();
        ASSERT_NE(d, nullptr);
        d->Command3->click();
        settle();
        auto* w = openWindow<Form11>();
        ASSERT_NE(w, nullptr);
        w->Textbox1[5]->setValue(10.5);
        w->Textbox1[6]->setValue(8);
        w->Textbox1[0]->setValue(3);
        w->Textbox1[1]->setValue(3);
        w->Textbox1[2]->setValue(0.5);
        w->Textbox1[3]->setValue(0);
        // A lost focus forms q all the same: 0 by the table of zones.
        w->Field_LostFocus();
        EXPECT_DOUBLE_EQ(w->Textbox1[4]->value(), 0.0) << zone;
        EXPECT_DOUBLE_EQ(state.model.WindVelocityPressure.num(), 0.0) << zone;
        messages.expectExactly(message(zone), QStringLiteral("Fehler"));
        w->ComEnde->click();
        settle();
        EXPECT_EQ(messages.pending(), 0) << zone;
        EXPECT_EQ(openWindow<Form11>(), w) << zone;
        EXPECT_FALSE(d->isEnabled()) << zone;
        EXPECT_DOUBLE_EQ(state.model.WindVelocityPressure.num(), 0.0) << zone;
        EXPECT_FLOAT_EQ(state.model.ZoneVelocityPressure, 0.47f) << zone;
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(d->Textbox1[std::size_t(i)]->value(), lineLoads[i], 1e-7) << zone << " box " << i;

        if (*zone == '9') {
            // The site holds zone 9 too: kept with the site. At z = 30 m q
            // comes unrounded from the profile of the qref held:
            // 1,7 x 0,47 x 3^0,37 = 0,799 x 1,501533 = 1,199725.
            state.model.SiteName = QStringLiteral("Sylt");
            w->Textbox1[5]->setValue(30);
            w->Command3->click();
            settle();
            auto* s = openWindow<Form24>();
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->Combo1->Text(), QStringLiteral("Sylt"));
            const auto shown = messages.shown().size();
            s->Command1->click();
            settle();
            EXPECT_EQ(messages.shown().size(), shown);
            EXPECT_EQ(openWindow<Form24>(), nullptr);
            EXPECT_TRUE(w->isEnabled());
            EXPECT_EQ(state.model.SiteName, QStringLiteral("Sylt"));
            EXPECT_EQ(state.model.WindZone.num(), 9);
            EXPECT_NEAR(w->Textbox1[4]->value(), 1.199725, 1e-5);
            EXPECT_NEAR(state.model.WindVelocityPressure.num(), 1.199725, 1e-5);
            EXPECT_FLOAT_EQ(state.model.ZoneVelocityPressure, 0.47f);
            // Its own commit forms q anew, rounded to 1,20, and writes the
            // loads from it. h/bx = 8/12: cpe D 0,8 - (1/3)(0,1)/0,75 =
            // 0,75556, E 0,5 - (1/3)(0,2)/0,75 = 0,41111; h/by = 0,8: D
            // 0,77333, E 0,44667. Pressure in x 3 x 0,75556 x 1,2 + 0,5 =
            // 3,22, suction 3 x 0,41111 x 1,2 = 1,48; in y 2,784 and 1,608.
            w->ComEnde->click();
            settle();
            EXPECT_EQ(openWindow<Form11>(), nullptr);
            EXPECT_TRUE(d->isEnabled());
            EXPECT_DOUBLE_EQ(state.model.WindVelocityPressure.num(), 1.2);
            EXPECT_FLOAT_EQ(state.model.ZoneVelocityPressure, 0.47f);
            const double formed[4] = {3.22, 1.48, 2.784, 1.608};
            for (int i = 0; i < 4; ++i)
                EXPECT_NEAR(d->Textbox1[std::size_t(i)]->value(), formed[i], 1e-4) << " box " << i;
            // Zone 1 at 300 m, z 10,5: q 0,65 from the table; the commit
            // writes the loads: pressure in y 3 x 0,77333 x 0,65 = 1,508.
            d->Command3->click();
            settle();
            w = openWindow<Form11>();
            ASSERT_NE(w, nullptr);
            w->Textbox1[5]->setValue(10.5);
            w->Command3->click();
            settle();
            s = openWindow<Form24>();
            ASSERT_NE(s, nullptr);
            s->Combo1->setListIndex(1);
            s->Command1->click();
            settle();
            EXPECT_EQ(state.model.WindZone.num(), 1);
            EXPECT_NEAR(w->Textbox1[4]->value(), 0.65, 1e-6);
            w->ComEnde->click();
            settle();
            EXPECT_EQ(openWindow<Form11>(), nullptr);
            EXPECT_DOUBLE_EQ(state.model.WindVelocityPressure.num(), 0.65);
            EXPECT_FLOAT_EQ(state.model.ZoneVelocityPressure, 0.32f);
            EXPECT_NEAR(d->Textbox1[2]->value(), 1.5080, 1e-4);
        } else {
            // Above 25 m the profile of the qref held: 1,7 * 0,47 *
            // 3^0,37 = 1,1997; the cancel puts q back.
            w->Textbox1[5]->setValue(30);
            w->Field_LostFocus();
            EXPECT_DOUBLE_EQ(w->Textbox1[4]->value(), 1.2) << zone;
            EXPECT_FLOAT_EQ(state.model.ZoneVelocityPressure, 0.47f) << zone;
            w->Command1->click();
            settle();
            EXPECT_DOUBLE_EQ(state.model.WindVelocityPressure.num(), 0.8) << zone;
        }
        d->Command1->click();
        settle();
        EXPECT_TRUE(form->isEnabled()) << zone;
    }
}

// Above 25 m a zone that names none takes q from the profile of the qref
// held (terrain 1: 1,7 x qref x 3^0,37 at 30 m, 3^0,37 = 1,501533); the
// commit writes the loads from it while that q is above 0, and is refused
// while it is 0 or below, the loads as they were. Loads for q 1,20 with
// h 8, bx 12, by 10, hx = hy = 3, wx 0,5, wy 0: 3,22 / 1,48 / 2,784 / 1,608.
TEST_F(LoadDialog, WindZoneWithoutAReferencePressureAboveTwentyFiveMetres)
{
    struct Case {
        const char* what;
        std::int16_t zone;
        float qref;
        double q;           // as the commit rounds it
        bool commits;
        double loads[4];    // the load dialog's boxes afterwards
    };
    const double held[4] = {1.2, 0.6, 1.3, 0.7};
    const Case cases[] = {
        {"zone 9, qref 0,47: q 1,1997", 9, 0.47f, 1.2, true, {3.22, 1.48, 2.784, 1.608}},
        {"zone 0, qref 0,47: q 1,1997", 0, 0.47f, 1.2, true, {3.22, 1.48, 2.784, 1.608}},
        {"zone 9, qref 0", 9, 0.0f, 0.0, false, {held[0], held[1], held[2], held[3]}},
        {"zone 9, qref -0,2: q -0,51", 9, -0.2f, -0.51, false, {held[0], held[1], held[2], held[3]}},
        {"zone 9, qref 0,001: q 0,0026 rounds to 0", 9, 0.001f, 0.0, false, {held[0], held[1], held[2], held[3]}},
    };
    form->Textbox1[0]->setValue(12);
    form->Textbox1[1]->setValue(10);
    form->Zuweisen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state.model.WindZone = common::Cell::int16(c.zone);
        state.model.SiteAltitude = 300;
        state.model.TerrainCategory = common::Cell::int16(1);
        state.model.WindVelocityPressure = common::Cell(0.8);
        state.model.ZoneVelocityPressure = c.qref;
        state.model.AutomaticWindLoads = true;
        state.model.WindPressureX = common::Cell(held[0]);
        state.model.WindSuctionX = common::Cell(held[1]);
        state.model.WindPressureY = common::Cell(held[2]);
        state.model.WindSuctionY = float(held[3]);
        Form9* d = open();
        ASSERT_NE(d, nullptr);
        d->Command3->click();
        settle();
        auto* w = openWindow<Form11>();
        ASSERT_NE(w, nullptr);
        w->Textbox1[5]->setValue(30);
        w->Textbox1[6]->setValue(8);
        w->Textbox1[0]->setValue(3);
        w->Textbox1[1]->setValue(3);
        w->Textbox1[2]->setValue(0.5);
        w->Textbox1[3]->setValue(0);
        w->Field_LostFocus();
        EXPECT_DOUBLE_EQ(w->Textbox1[4]->value(), c.q);
        if (!c.commits)
            messages.expectExactly(
                QStringLiteral("Für die Windlastzone %1 ist kein Geschwindigkeitsdruck bekannt (Windlastzonen 1 bis 8). "
                               "Der Winddruck q und die Windlasten bleiben unverändert; bitte über \"Standortdaten "
                               "definieren\" einen Standort mit Windlastzone wählen.")
                    .arg(c.zone),
                QStringLiteral("Fehler"));
        w->ComEnde->click();
        settle();
        EXPECT_EQ(messages.pending(), 0);
        EXPECT_EQ(openWindow<Form11>(), c.commits ? nullptr : w);
        EXPECT_EQ(d->isEnabled(), c.commits);
        EXPECT_DOUBLE_EQ(state.model.WindVelocityPressure.num(), c.q);
        EXPECT_FLOAT_EQ(state.model.ZoneVelocityPressure, c.qref);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(d->Textbox1[std::size_t(i)]->value(), c.loads[i], 1e-4) << " box " << i;
        if (!c.commits) {
            w->Command1->click();
            settle();
        }
        d->Command1->click();
        settle();
        EXPECT_TRUE(form->isEnabled());
    }
}

// A wind zone held as a text that is no number cannot be compared with the
// zone codes: the lookup meets zone 1 (qref 0,32 in place of the 0,47
// held), the table gives zone 1's row up to 10 m, and above 10 m the zone-8
// test holds, so q comes from the height profile (terrain 1):
//   z 12: 1,7 * 0,32 * 1,2^0,37 = 0,58196 (0,58)
//   z 30: 1,7 * 0,32 * 3^0,37 = 0,81683 (0,82)
//   z 30 at 1000 m: qref 0,32 * 1,2 = 0,384, 1,7 * 0,384 * 3^0,37 = 0,98020 (0,98)
// A quoted number is that zone: "4" at 8 m gives 0,80 and qref 0,47.
// Loads with h 8, bx 12, by 10, hx = hy = 3, wx 0,5, wy 0 (cpe as above):
// pressure x 3 * 0,75556 q + 0,5, suction x 3 * 0,41111 q, pressure y
// 3 * 0,77333 q, suction y 3 * 0,44667 q.
TEST_F(LoadDialog, WindZoneTextTakesZoneOne)
{
    struct Case {
        const char* zone;
        std::int16_t altitude;
        double z;
        double q;
        float qref;
    };
    const Case cases[] = {
        {"abc", 300, 8, 0.50, 0.32f},
        {"Küste", 300, 10, 0.50, 0.32f},
        {"abc", 300, 12, 0.58, 0.32f},
        {"abc", 300, 30, 0.82, 0.32f},
        {"abc", 1000, 30, 0.98, 0.384f},
        {"4", 300, 8, 0.80, 0.47f},
    };
    const double kD90 = 3 * (0.8 - 0.1 / 3 / 0.75), kE90 = 3 * 0.41111, kD0 = 3 * 0.77333, kE0 = 3 * 0.44667;
    form->Textbox1[0]->setValue(12);
    form->Textbox1[1]->setValue(10);
    form->Zuweisen();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " z " + std::to_string(c.z) + " at " + std::to_string(c.altitude));
        state.model.WindZone = common::Cell(QString::fromUtf8(c.zone));
        state.model.SiteAltitude = c.altitude;
        state.model.TerrainCategory = common::Cell::int16(1);
        state.model.WindVelocityPressure = common::Cell(0.8);
        state.model.ZoneVelocityPressure = 0.47f;
        state.model.AutomaticWindLoads = true;
        Form9* d = open();
        ASSERT_NE(d, nullptr);
        d->Command3->click();
        settle();
        auto* w = openWindow<Form11>();
        ASSERT_NE(w, nullptr);
        w->Textbox1[5]->setValue(c.z);
        w->Textbox1[6]->setValue(8);
        w->Textbox1[0]->setValue(3);
        w->Textbox1[1]->setValue(3);
        w->Textbox1[2]->setValue(0.5);
        w->Textbox1[3]->setValue(0);
        w->Field_LostFocus();
        EXPECT_DOUBLE_EQ(w->Textbox1[4]->value(), c.q);
        w->ComEnde->click();
        settle();
        EXPECT_EQ(messages.pending(), 0);
        EXPECT_EQ(openWindow<Form11>(), nullptr);
        EXPECT_TRUE(d->isEnabled());
        EXPECT_DOUBLE_EQ(state.model.WindVelocityPressure.num(), c.q);
        EXPECT_FLOAT_EQ(state.model.ZoneVelocityPressure, c.qref);
        const double loads[4] = {kD90 * c.q + 0.5, kE90 * c.q, kD0 * c.q, kE0 * c.q};
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(d->Textbox1[std::size_t(i)]->value(), loads[i], 1e-4) << " box " << i;
        d->Command1->click();
        settle();
    }
}

// The site dialog's commit forms q by the same rule, unrounded, for a text
// zone that a place without a zone leaves as it is: at 113 m, z 8 the table's
// 0,50, z 12 1,7 * 0,32 * 1,2^0,37 = 0,58196, z 30 0,81683; the altitude
// changed by hand to 900 m, z 30: qref 0,32 * 1,1 = 0,352 and
// 1,7 * 0,352 * 3^0,37 = 0,89852.
TEST_F(LoadDialog, SiteCommitTakesZoneOneForAWindZoneText)
{
    const struct {
        const char* altitude;
        double z, q;
        float qref;
    } cases[] = {
        {"113", 8, 0.50, 0.32f},
        {"113", 12, 0.58196, 0.32f},
        {"113", 30, 0.81683, 0.32f},
        {"900", 30, 0.89852, 0.352f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.altitude) + " m, z " + std::to_string(c.z));
        state.SiteTable = {place("01067", "Dresden", "113", "", 300, 170)};
        state.SiteCount = 1;
        state.model.WindZone = common::Cell(QStringLiteral("abc"));
        state.model.SiteAltitude = 300;
        state.model.TerrainCategory = common::Cell::int16(1);
        state.model.ZoneVelocityPressure = 0.47f;
        Form9* d = open();
        ASSERT_NE(d, nullptr);
        d->Option1[0]->setValue(true);
        d->Command3->click();
        settle();
        auto* w = openWindow<Form11>();
        ASSERT_NE(w, nullptr);
        w->Textbox1[5]->setValue(c.z);
        w->Command3->click();
        settle();
        auto* site = openWindow<Form24>();
        ASSERT_NE(site, nullptr);
        site->Text1[6]->setText(QString::fromLatin1(c.altitude));
        site->Command1->click();
        settle();
        EXPECT_EQ(state.model.WindZone.str(), QStringLiteral("abc"));
        EXPECT_NEAR(w->Textbox1[4]->value(), c.q, 1e-5);
        EXPECT_NEAR(state.model.WindVelocityPressure.num(), c.q, 1e-5);
        EXPECT_FLOAT_EQ(state.model.ZoneVelocityPressure, c.qref);
        w->Command1->click();
        settle();
        d->Command1->click();
        settle();
    }
}

} // namespace

// Both wind captions end before the wind button beside them; only the
// first is bold.
TEST_F(LoadDialog, WindChoiceCaptionsEndBeforeTheWindButton)
{
    Form9* d = open();
    ASSERT_NE(d, nullptr);
    for (auto* o : d->Option1)
        EXPECT_LT(o->x() + o->sizeHint().width(), d->Command3->x()) << o->text().toStdString();
    EXPECT_TRUE(d->Option1[0]->font().bold());
    EXPECT_FALSE(d->Option1[1]->font().bold());
    d->Command1->click();
    settle();
}

// The boxes' labels and units stand in the dialog's bold Arial, which the
// blue frame caption must not take from them, and show whole.
TEST_F(LoadDialog, BoxTextsShowWholeInTheDialogsFace)
{
    Form9* d = open();
    ASSERT_NE(d, nullptr);
    for (auto* b : d->Textbox1)
        for (const QLabel* l : b->findChildren<QLabel*>()) {
            if (l->text().isEmpty())
                continue;
            EXPECT_TRUE(l->font().bold()) << l->text().toStdString();
            EXPECT_EQ(l->font().family(), d->font().family()) << l->text().toStdString();
            EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width())
                << l->text().toStdString();
        }
    EXPECT_LE(d->Command3->fontMetrics().horizontalAdvance(d->Command3->text()), d->Command3->width());
    d->Command1->click();
    settle();
}

namespace {

// The two fixed texts beside the list of similar places and the note on the
// place list show whole and stand clear of the list and the map. The note
// names where the places and heights come from and leaves the zones to the
// user (the list holds none); no source it does not come from.
TEST_F(LoadDialog, SiteTextsBesideTheListShowWhole)
{
    const SiteDialogs opened = openSiteDialog(*form);
    Form24* s = opened.site;
    ASSERT_NE(s, nullptr);
    for (const QLabel* c : s->findChildren<QLabel*>())
        EXPECT_FALSE(c->text().contains(QStringLiteral("DIBt"))) << c->text().toStdString();
    const QString note = common::placeListNote();
    EXPECT_TRUE(note.contains(QStringLiteral("GeoNames")));
    EXPECT_TRUE(note.contains(QStringLiteral("Windlastzonen sind nicht enthalten")));
    for (const QString& text : {QStringLiteral("Orte mit ähnlichem Namen:"),
                                QStringLiteral("m --> kann manuell geändert werden"), note}) {
        const QLabel* l = nullptr;
        for (const QLabel* c : s->findChildren<QLabel*>())
            if (c->text() == text)
                l = c;
        ASSERT_NE(l, nullptr) << text.toStdString();
        const QRect need = l->fontMetrics().boundingRect(QRect(0, 0, l->width(), 10000),
                                                         l->wordWrap() ? int(Qt::TextWordWrap) : 0, l->text());
        EXPECT_LE(need.width(), l->width()) << text.toStdString();
        EXPECT_LE(need.height(), l->height()) << text.toStdString();
        EXPECT_FALSE(l->geometry().intersects(s->List1->geometry())) << text.toStdString();
        EXPECT_FALSE(l->geometry().intersects(s->Picture2->geometry())) << text.toStdString();
    }
    closeSiteDialogs(opened);
}

// Under the map stands the pin's legend "= aktueller Standort", whole,
// clear of the map and the return button.
TEST_F(LoadDialog, SiteMapShowsThePinsLegend)
{
    const SiteDialogs opened = openSiteDialog(*form);
    Form24* s = opened.site;
    ASSERT_NE(s, nullptr);
    const QLabel* legend = nullptr;
    for (const QLabel* c : s->findChildren<QLabel*>())
        if (c->text() == QStringLiteral("= aktueller Standort"))
            legend = c;
    ASSERT_NE(legend, nullptr);
    EXPECT_TRUE(legend->isVisible());
    const QRect at(legend->mapTo(s, QPoint(0, 0)), legend->size());
    EXPECT_LE(legend->fontMetrics().horizontalAdvance(legend->text()), at.width());
    EXPECT_GE(at.top(), s->Picture2->geometry().bottom());
    EXPECT_GE(at.left(), s->Picture2->geometry().left());
    EXPECT_FALSE(at.intersects(s->Command1->geometry()));
    EXPECT_TRUE(s->rect().contains(at));
    closeSiteDialogs(opened);
}

// Shown, the site dialog stays above every other window.
TEST_F(LoadDialog, SiteDialogIsTopmost)
{
    const SiteDialogs opened = openSiteDialog(*form);
    ASSERT_NE(opened.site, nullptr);
    EXPECT_TRUE(opened.site->topmost());
    closeSiteDialogs(opened);
}

// The search runs on every key released in the search field, also one that
// changes no text; a key released in any other field empties the list of
// similar places. Every similar place is listed, but only the first 500
// entries choose their place.
TEST_F(LoadDialog, SiteSearchOnEveryKeyUpAndFiveHundredChoosingEntries)
{
    state.SiteTable = {place("01067", "Dresden", "113", "2")};
    for (int i = 1; i <= 501; ++i)
        state.SiteTable.push_back(place("10115", QByteArray("Berg ").append(QByteArray::number(i)).constData(), "300", "1"));
    state.SiteCount = int(state.SiteTable.size());
    const SiteDialogs opened = openSiteDialog(*form);
    Form24* s = opened.site;
    ASSERT_NE(s, nullptr);
    platform::test::typeText(s->Text1[0], QStringLiteral("Be"));
    EXPECT_EQ(s->Combo1->Text(), QStringLiteral("Berg 1"));
    ASSERT_EQ(s->List1->ListCount(), 501);
    EXPECT_EQ(s->FoundSiteRows.size(), 500u);
    s->List1->setListIndex(499);
    EXPECT_EQ(s->Combo1->Text(), QStringLiteral("Berg 500"));
    s->List1->setListIndex(500);
    EXPECT_EQ(s->Combo1->Text(), QStringLiteral("Berg 500"));

    // A key that changes no text searches again.
    s->Combo1->setListIndex(0);
    platform::test::pressKey(s->Text1[0], Qt::Key_Right);
    EXPECT_EQ(s->Combo1->Text(), QStringLiteral("Berg 1"));
    EXPECT_EQ(s->List1->ListCount(), 501);

    // A key in the altitude field empties the list and searches nothing.
    s->Combo1->setListIndex(0);
    platform::test::pressKey(s->Text1[6], Qt::Key_Right);
    EXPECT_EQ(s->List1->ListCount(), 0);
    EXPECT_TRUE(s->FoundSiteRows.empty());
    EXPECT_EQ(s->Combo1->Text(), QStringLiteral("Dresden"));
    closeSiteDialogs(opened);
}

} // namespace

namespace {

// Reopened values held as singles show as the decimals they were entered
// as, and a commit without a change stores the same singles.
TEST_F(LoadDialog, SinglesShowAsEntered)
{
    struct Case {
        float Model::*field;
        int box;
        float value;
        double entered;
        const char* shown;
    };
    // Not double(0.8f) = 0.800000011920929.
    const Case cases[] = {
        {&Model::WindSuctionY, 3, 0.8f, 0.8, "0,8"},
        {&Model::EdgeRibMomentMyd, 5, 12.3f, 12.3, "12,3"},
        {&Model::AreaLoadQ, 7, 2.7f, 2.7, "2,7"},
    };
    for (const Case& c : cases)
        state.model.*c.field = c.value;
    Form9* d = open();
    ASSERT_NE(d, nullptr);
    for (const Case& c : cases) {
        EXPECT_EQ(d->Textbox1[std::size_t(c.box)]->value(), c.entered) << c.shown;
        EXPECT_EQ(d->Textbox1[std::size_t(c.box)]->text(), QString::fromLatin1(c.shown));
    }
    d->ComEnde->click();
    settle();
    for (const Case& c : cases)
        EXPECT_EQ(state.model.*c.field, c.value) << c.shown;
}

} // namespace
