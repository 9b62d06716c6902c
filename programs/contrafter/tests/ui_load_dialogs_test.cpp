#include "ui_test_support.h"

#include "programs/contrafter/app/additional_loads_dialog.h"
#include "programs/contrafter/app/base_loads_dialog.h"
#include "programs/contrafter/graphics/load_sketches.h"
#include "programs/contrafter/app/partial_loads_dialog.h"
#include "programs/contrafter/model/data_file.h"

#include "families/roof/ui/info_picture_dialog.h"
#include "families/roof/ui/snow_wind_dialogs.h"
#include "controls/sheetbox/sheetbox3.h"

#include "platform/core/number_format.h"
#include "platform/testing/ui_input.h"
#include "platform/ui/controls.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <iterator>
#include <memory>

using namespace contrafter;
using common::Cell;
using contrafter::test::MainWindowTest;
using contrafter::test::openWindow;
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
    } cases[] = {{0.8, 35, 0}, {0, 35, 0}, {0.8, 4, 0}, {0, 4, 0.5f}}; // 4°: flat, the pitch in whole degrees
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

// The wind-area info window: four roof forms and a four-line note; it hides
// the base loads while it is shown.
TEST_F(BaseLoads, WindAreaInfoShowsTheFourRoofFormsAndItsNote)
{
    Form7* d = open();
    ASSERT_NE(d, nullptr);
    d->ComInfoGrafik->click();
    settle();
    auto* info = openWindow<roof::InfoPictureDialog>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->windowTitle(), QStringLiteral("   Infografik zu den Windlastflächen"));
    QStringList headings;
    for (const QWidget* w : info->findChildren<QWidget*>())
        if (!w->accessibleName().isEmpty())
            headings << w->accessibleName();
    EXPECT_EQ(headings, (QStringList{QStringLiteral("Flachdach"), QStringLiteral("Pultdach"),
                                     QStringLiteral("Satteldach"), QStringLiteral(" Walmdach")}));
    ASSERT_NE(info->Label1, nullptr);
    EXPECT_EQ(info->Label1->text().count(QLatin1Char('\n')), 3);
    EXPECT_TRUE(info->Label1->text().contains(QStringLiteral("90°")));
    EXPECT_TRUE(info->Label1->text().contains(QStringLiteral("180°")));
    EXPECT_FALSE(d->isVisible());
    info->ComEnde->click();
    settle();
    EXPECT_TRUE(d->isVisible());
    d->unload();
    settle();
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

TEST_F(BaseLoads, ZoneMapsHideTheSnowAndWindDialogs)
{
    for (const bool wind : {false, true}) {
        Form7* d = open();
        ASSERT_NE(d, nullptr);
        if (wind)
            d->ComWind_Click();
        else
            d->ComSLast_Click();
        settle();
        platform::Form* opener = d->child.data();
        ASSERT_NE(opener, nullptr);
        QPointer<platform::Form> map;
        if (auto* w = dynamic_cast<roof::WindLoadDialog*>(opener)) {
            w->ComWLast_Click();
            map = w->child;
        } else if (auto* s = dynamic_cast<roof::SnowLoadDialog*>(opener)) {
            s->ComSLast_Click();
            map = s->child;
        }
        settle();
        ASSERT_NE(map.data(), nullptr) << wind;
        EXPECT_FALSE(opener->isVisible()) << wind;
        map->close();
        settle();
        EXPECT_TRUE(opener->isVisible()) << wind;
        opener->close();
        settle();
        d->ComEnde_Click();
        settle();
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
    EXPECT_FALSE(m().in.UnderwindOn.isOn());
    EXPECT_EQ(m().in.DeadLoadReduction, 0.5);
    EXPECT_EQ(m().in.ImposedLoadDuration, 4);
    EXPECT_EQ(m().in.RoofForm, 3);
}

// A switch opened holding a text shows its box unticked and is committed
// off. A text that is no number cannot be compared with the committed
// value, so the commit counts a change and resets the results; a text that
// reads as 0 compares equal to off.
TEST_F(BaseLoads, CommitCountsASwitchHeldAsATextAsAChange)
{
    const struct {
        const char* what;
        common::Cell Position::*field;
        const char* text;
        bool reset;
    } cases[] = {
        {"underwind", &Position::UnderwindOn, "ja", true},
        {"underwind at 90 degrees", &Position::Underwind90On, "ja", true},
        {"uplift check", &Position::UpliftCheckOn, "ja", true},
        {"point load", &Position::PointLoadOn, "ja", true},
        {"uplift check as 0", &Position::UpliftCheckOn, "0", false},
    };
    for (const auto& c : cases) {
        m().in.UnderwindOn = common::Cell(false);
        m().in.Underwind90On = common::Cell(false);
        m().in.UpliftCheckOn = common::Cell(false);
        m().in.PointLoadOn = common::Cell(false);
        m().in.*c.field = common::Cell(QString::fromUtf8(c.text));
        m().AnalysisValid = true;
        Form7* d = open();
        ASSERT_NE(d, nullptr);
        d->ComEnde_Click();
        settle();
        EXPECT_EQ(!m().AnalysisValid, c.reset) << c.what;
        EXPECT_FALSE((m().in.*c.field).isText()) << c.what;
        EXPECT_FALSE((m().in.*c.field).isOn()) << c.what;
    }
}

// cpe,1, the factor on g and the edge spacing opened holding a text leave
// their boxes as they show; the commit stores the box's number. A text
// cannot be compared with it, so the change counts where the value is
// compared (cpe,1 with the underwind on, the factor with the suction
// check on, the spacing always).
TEST_F(BaseLoads, AValueHeldAsATextTakesItsBoxOnCommit)
{
    const struct {
        const char* what;
        common::Cell Position::*field;
        int box;
        bool underwind, uplift;
        bool reset;
    } cases[] = {
        {"cpe,1, underwind on", &Position::UnderwindCpe1, 7, true, false, true},
        {"cpe,1, underwind off", &Position::UnderwindCpe1, 7, false, false, false},
        {"factor on g, suction check on", &Position::DeadLoadReduction, 10, false, true, true},
        {"factor on g, suction check off", &Position::DeadLoadReduction, 10, false, false, false},
        {"edge spacing", &Position::EdgeRafterSpacing, 13, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m().in.UnderwindOn = common::Cell(c.underwind);
        m().in.UpliftCheckOn = common::Cell(c.uplift);
        m().in.*c.field = common::Cell(QStringLiteral("abc"));
        m().AnalysisValid = true;
        Form7* d = open();
        ASSERT_NE(d, nullptr);
        const double shown = d->Textbox1[std::size_t(c.box)]->value();
        d->ComEnde_Click();
        settle();
        EXPECT_EQ(!m().AnalysisValid, c.reset);
        ASSERT_TRUE((m().in.*c.field).isNumber());
        EXPECT_EQ((m().in.*c.field).num(), shown);
    }
}

// A stored duration or category that its list does not hold leaves no item
// chosen, and the commit then stores 0; a duration below 1 opens as "lang".
TEST_F(BaseLoads, ImposedLoadListsChooseNothingForAValueTheyDoNotHold)
{
    const struct {
        Int16 duration, category;
        int kled, kat;
        Int16 storedDuration, storedCategory;
    } cases[] = {
        {0, 0, 0, -1, 1, 0},
        {2, 3, 1, 2, 2, 3},
        {4, 4, 3, 3, 4, 4},
        {5, 5, -1, -1, 0, 0},
        {3, -2, 2, -1, 3, 0},
        {-1, 1, 0, 0, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.duration << " / " << c.category);
        m().in.ImposedLoadDuration = c.duration;
        m().in.ImposedLoadCategory = c.category;
        Form7* d = open();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->ComboKLED->ListIndex(), c.kled);
        EXPECT_EQ(d->ComboKat->ListIndex(), c.kat);
        EXPECT_EQ(d->ComboKLED->count(), 4);
        EXPECT_EQ(d->ComboKat->count(), 4);
        d->ComEnde_Click();
        settle();
        EXPECT_EQ(m().in.ImposedLoadDuration, c.storedDuration);
        EXPECT_EQ(m().in.ImposedLoadCategory, c.storedCategory);
    }
}

TEST_F(BaseLoads, AnUnchangedCommitKeepsTheStoredBaseLoads)
{
    // Each stored position is opened and committed without a change; it then
    // holds what it held before, but for the changes the opening itself
    // makes, named per row. A flag that the opening shows again after a rule
    // has greyed its box stays ticked in the greyed box.
    struct Shown {
        int check; // Check1(i)
        int value;
        bool enabled;
    };
    const struct {
        const char* what;
        double left, right, pitch;
        std::function<void(Position&)> stored;
        // What the opening itself changes; nothing else may change.
        std::function<void(Position&)> openingChanges;
        std::vector<Shown> shown;
        bool reset;
    } cases[] = {
        {"hipped roof with the uplift check and the gable underwind", 0.8, 0.5, 35,
         [](Position& p) {
             p.RoofForm = 2;
             p.UpliftCheckOn = true;
             p.GableUnderwindOn = true;
         },
         [](Position&) {}, {{1, 1, false}, {7, 1, false}}, false},
        {"roof under 5 degrees with the snow guard", 0, 0.5, 4,
         [](Position& p) {
             p.SnowGuardOn = true;
             p.PositiveCpeOn = false;
         },
         [](Position&) {}, {{4, 1, false}}, false},
        // A flat roof takes no positive cpe of the areas F, G and H.
        {"roof under 5 degrees with the positive cpe", 0, 0.5, 4, [](Position& p) { p.PositiveCpeOn = true; },
         [](Position& p) { p.PositiveCpeOn = false; }, {}, true},
        {"overhang reduction without the snow overhang", 0.8, 0.5, 35,
         [](Position& p) {
             p.SnowOverhangOn = false;
             p.SnowOverhangReduced = true;
         },
         [](Position&) {}, {{3, 0, true}, {10, 1, false}}, false},
        // A pitched roof has no parapet.
        {"pitched roof with a parapet height", 0.8, 0.5, 35, [](Position& p) { p.ParapetHeight = 0.5f; },
         [](Position& p) { p.ParapetHeight = 0; }, {}, true},
        // Without the eaves underwind there is none at 90 degrees either.
        {"underwind at 90 degrees without the eaves underwind", 0.8, 0.5, 35,
         [](Position& p) {
             p.UnderwindOn = false;
             p.Underwind90On = true;
         },
         [](Position& p) { p.Underwind90On = false; }, {{6, 0, false}}, true},
        // Switches read from a file as numbers show ticked; the commit
        // stores them as True, a change from what was read.
        {"underwind, uplift check and point load read as numbers", 0.8, 0.5, 35,
         [](Position& p) {
             p.UnderwindOn = common::Cell(2);
             p.Underwind90On = common::Cell(0.5);
             p.UpliftCheckOn = common::Cell(-3);
             p.PointLoadOn = common::Cell(2);
         },
         [](Position& p) {
             p.UnderwindOn = p.Underwind90On = p.UpliftCheckOn = p.PointLoadOn = common::Cell(true);
         },
         {{0, 1, true}, {6, 1, true}, {1, 1, true}, {2, 1, true}}, true},
        // Read as -1, they are stored as True and nothing counts as changed.
        {"the switches read as -1", 0.8, 0.5, 35,
         [](Position& p) {
             p.UnderwindOn = p.Underwind90On = p.UpliftCheckOn = p.PointLoadOn = common::Cell(-1);
         },
         [](Position& p) {
             p.UnderwindOn = p.Underwind90On = p.UpliftCheckOn = p.PointLoadOn = common::Cell(true);
         },
         {{0, 1, true}, {6, 1, true}, {1, 1, true}, {2, 1, true}}, false},
    };
    const Position fresh = m().in;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m().in = fresh;
        system(c.left, c.right, c.pitch);
        form->Zuweisen();
        c.stored(m().in);
        m().AnalysisValid = true;
        Model expected = m();
        c.openingChanges(expected.in);

        Form7* d = open();
        ASSERT_NE(d, nullptr);
        for (const Shown& s : c.shown) {
            EXPECT_EQ(d->Check1[std::size_t(s.check)]->Value(), s.value) << "Check1(" << s.check << ")";
            EXPECT_EQ(d->Check1[std::size_t(s.check)]->isEnabled(), s.enabled) << "Check1(" << s.check << ")";
        }
        d->ComEnde_Click();
        settle();
        const QList<QByteArray> want = dataFileBytes(expected).split('\n');
        const QList<QByteArray> got = dataFileBytes(m()).split('\n');
        ASSERT_EQ(got.size(), want.size());
        for (qsizetype i = 0; i < got.size(); ++i)
            EXPECT_EQ(got[i].toStdString(), want[i].toStdString()) << "record " << i + 1;
        // The base-load values that the file does not hold.
        EXPECT_EQ(m().in.SnowOverhangReduced, expected.in.SnowOverhangReduced);
        EXPECT_EQ(m().in.FinishOnRightCantilever, expected.in.FinishOnRightCantilever);
        EXPECT_EQ(m().in.LeeUnderwindSuction, expected.in.LeeUnderwindSuction);
        EXPECT_EQ(!m().AnalysisValid, c.reset);
    }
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
    system(0, 1.0, 4, 1);
    m().in.SnowGuardOn = true;
    m().in.UnderwindOn = true;
    m().in.Underwind90On = true;
    d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->Option2[3]->Value());
    EXPECT_FALSE(d->Option2[0]->isEnabled());
    // The snow guard is greyed on a flat roof; the stored one stays.
    EXPECT_EQ(d->Check1[4]->Value(), 1);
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
    EXPECT_TRUE(m().in.SnowGuardOn);
}

TEST_F(BaseLoads, EnterMovesOnFromANumericBoxOnly)
{
    Form7* d = open();
    ASSERT_NE(d, nullptr);
    d->show();
    QApplication::setActiveWindow(d);
    QLineEdit* e = d->Textbox1[0]->field();
    e->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(e, &enter);
    EXPECT_FALSE(d->Textbox1[0]->isAncestorOf(QApplication::focusWidget()));
    d->ComboKat->setFocus();
    QKeyEvent again(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(d->ComboKat, &again);
    EXPECT_EQ(QApplication::focusWidget(), d->ComboKat);
    d->unload();
    settle();
}

namespace {

class AdditionalLoads : public BaseLoads {
protected:
    Form4* openLoads()
    {
        form->ComZLast_Click();
        auto* d = dynamic_cast<Form4*>(form->openDialog());
        EXPECT_NE(d, nullptr);
        if (d)
            d->activateWindow();
        return d;
    }
    static double cell(Form4& d, int row, int col) { return d.Tabelle2->Value(Cell(row), Cell(col)).num(); }
    static QString shown(Form4& d, int row, int col)
    {
        const int code = int(cell(d, row, col));
        return code > 0 ? d.Tabelle2->listEditor(col - 1)->itemText(code - 1) : QString();
    }
    // The entry a list cell paints: the one at its value less one, made whole
    // half to even, as the table control draws a list cell.
    static QString painted(Form4& d, int row, int col)
    {
        const int index = int(platform::roundHalfEven(cell(d, row, col) - 1));
        return index >= 0 ? d.Tabelle2->listEditor(col - 1)->itemText(index) : QString();
    }
};

} // namespace

TEST_F(AdditionalLoads, AnEmptyTableGetsItsFirstRowAndCopiesOfIt)
{
    Form4* d = openLoads();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(form->isEnabled());
    EXPECT_EQ(d->Tabelle2->Rowcount(), 0);
    d->Com2_Click(0);
    ASSERT_EQ(d->Tabelle2->Rowcount(), 1);
    EXPECT_EQ(shown(*d, 1, 1), QStringLiteral("1"));
    EXPECT_EQ(shown(*d, 1, 2), QStringLiteral("1 = Gleichlast"));
    EXPECT_EQ(cell(*d, 1, 3), 1.0);
    EXPECT_EQ(cell(*d, 1, 4), 0.0);
    EXPECT_EQ(cell(*d, 1, 5), 0.0);
    EXPECT_EQ(shown(*d, 1, 6), QStringLiteral("1 = vertikal"));
    EXPECT_EQ(shown(*d, 1, 7), QStringLiteral("1 = je Balken"));
    EXPECT_EQ(shown(*d, 1, 8), QStringLiteral("1 = Eigengewicht"));
    d->Tabelle2->OnEndEditing();
    EXPECT_EQ(cell(*d, 1, 4), 1.0);
    // A point load of 7.5 m on the first span of 3 m.
    d->Tabelle2->setValue(Cell(1), Cell(2), Cell(2));
    d->Tabelle2->setValue(Cell(1), Cell(5), Cell(7.5));
    d->Tabelle2->OnEndEditing();
    EXPECT_EQ(cell(*d, 1, 5), 3.0);
    EXPECT_EQ(cell(*d, 1, 4), 0.0);
    d->Com2_Click(0);
    ASSERT_EQ(d->Tabelle2->Rowcount(), 2);
    for (int c = 1; c <= 8; ++c)
        EXPECT_EQ(cell(*d, 2, c), cell(*d, 1, c)) << c;
    // Up to 30 rows, then the button is off.
    while (d->Tabelle2->Rowcount() < 30)
        d->Com2_Click(0);
    EXPECT_FALSE(d->Com2[0]->isEnabled());
    d->Com2_Click(0);
    EXPECT_EQ(d->Tabelle2->Rowcount(), 30);
    // "Alle Zeilen  löschen" asks first.
    const QString question = QStringLiteral("Sollen wirklich alle Zeilen gelöscht werden ?");
    messages.expectExactly(question, QStringLiteral("Achtung"), platform::vbNo);
    d->Com2_Click(2);
    EXPECT_EQ(d->Tabelle2->Rowcount(), 30);
    messages.expectExactly(question, QStringLiteral("Achtung"), platform::vbYes);
    d->Com2_Click(2);
    EXPECT_EQ(d->Tabelle2->Rowcount(), 0);
    EXPECT_TRUE(d->Com2[0]->isEnabled());
    EXPECT_FALSE(d->Com2[1]->isEnabled());
    EXPECT_TRUE(d->ComEnde_Click());
    settle();
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(m().in.AdditionalLoadCount, 0);
}

// With the focus in the table, a switch to another window and back, or the
// dialog greyed and given back, does not leave the table: a point load
// beyond its span stays where it was typed. A Tab on to the info button
// leaves the table, which pulls the load back to the end of the span.
TEST_F(AdditionalLoads, AWindowSwitchDoesNotLeaveTheTable)
{
    Form4* d = openLoads();
    ASSERT_NE(d, nullptr);
    d->Com2_Click(0);
    ASSERT_EQ(d->Tabelle2->Rowcount(), 1);
    ASSERT_TRUE(platform::test::showActive(d));
    settle();
    d->Tabelle2->textEditor(4)->field()->setFocus(Qt::TabFocusReason);
    settle();
    QWidget* inTable = QApplication::focusWidget();
    ASSERT_TRUE(inTable && d->Tabelle2->isAncestorOf(inTable));

    std::unique_ptr<QWidget> other;
    struct Away {
        const char* what;
        std::function<void()> go, back;
    };
    const Away aways[] = {
        {"another window",
         [&] {
             other = std::make_unique<QWidget>();
             other->setFocusPolicy(Qt::StrongFocus);
             other->show();
             QApplication::setActiveWindow(other.get());
             other->setFocus(Qt::ActiveWindowFocusReason);
         },
         [&] {
             QApplication::setActiveWindow(d);
             other.reset();
         }},
        // The focus goes straight over to the control that window holds.
        {"a window that holds its focus",
         [&] {
             other = std::make_unique<QWidget>();
             other->setFocusPolicy(Qt::StrongFocus);
             other->show();
             other->setFocus(Qt::OtherFocusReason);
             QApplication::setActiveWindow(other.get());
         },
         [&] {
             QApplication::setActiveWindow(d);
             other.reset();
         }},
        {"the dialog greyed", [&] { d->setEnabled(false); }, [&] { d->setEnabled(true); }},
    };
    for (const Away& a : aways) {
        // A point load 7.5 m along the first span, which is 3 m long.
        d->Tabelle2->setValue(Cell(1), Cell(2), Cell(2));
        d->Tabelle2->setValue(Cell(1), Cell(5), Cell(7.5));
        a.go();
        settle();
        EXPECT_NE(QApplication::focusWidget(), inTable) << a.what;
        EXPECT_EQ(cell(*d, 1, 5), 7.5) << a.what;
        a.back();
        settle();
        ASSERT_EQ(QApplication::focusWidget(), inTable) << a.what;
        EXPECT_EQ(cell(*d, 1, 5), 7.5) << a.what;
    }
    d->ComInfo->setFocus(Qt::TabFocusReason);
    settle();
    ASSERT_EQ(QApplication::focusWidget(), d->ComInfo);
    EXPECT_EQ(cell(*d, 1, 5), 3.0);
    EXPECT_TRUE(d->ComEnde_Click());
    settle();
}

TEST_F(AdditionalLoads, StoredRowsComeBackWithTheirCantileversAndADeletedRowCloses)
{
    // Spans 3 and 2.5 m and a left cantilever: its code 99 is list position 3.
    Position& p = m().in;
    p.AdditionalLoadCount = 3;
    const float rows[3][8] = {{2, 3, 1.5f, 2.5f, 0, 5, 2, 2}, {99, 2, 4, 0, 0.5f, 1, 1, 4}, {1, 4, 2, 0, 1, 0, 1, 1}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 8; ++c)
            p.AdditionalLoads(r + 1, c + 1) = rows[r][c];
    Form4* d = openLoads();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->Tabelle2->Rowcount(), 3);
    EXPECT_EQ(shown(*d, 2, 1), QStringLiteral("Kragarm links"));
    EXPECT_EQ(shown(*d, 1, 6), QStringLiteral("5 = rechtwinklig"));
    // Without a selected row "Zeile löschen" only switches itself off.
    d->Com2[1]->setEnabled(true);
    d->SelectedRow = 0;
    d->Com2_Click(1);
    EXPECT_EQ(d->Tabelle2->Rowcount(), 3);
    EXPECT_FALSE(d->Com2[1]->isEnabled());
    d->SelectedRow = 1;
    d->Com2_Click(1);
    ASSERT_EQ(d->Tabelle2->Rowcount(), 2);
    EXPECT_EQ(shown(*d, 1, 1), QStringLiteral("Kragarm links"));
    EXPECT_TRUE(d->ComEnde_Click());
    settle();
    ASSERT_EQ(p.AdditionalLoadCount, 2);
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(p.AdditionalLoads(1, c + 1), rows[1][c]) << c;
        EXPECT_EQ(p.AdditionalLoads(2, c + 1), rows[2][c]) << c;
        EXPECT_EQ(p.AdditionalLoads(3, c + 1), 0.0f) << c;
    }
    EXPECT_EQ(form->FileSaved(), 0);
}

// A stored span code with a fraction goes into the cell as it stands: the
// list paints the entry at the value less one made whole half to even, and
// the commit stores the code back unchanged.
TEST_F(AdditionalLoads, AFractionalFieldCodeIsKeptAsItStands)
{
    Position& p = m().in;
    const struct {
        float code;
        const char* shown;
        float stored;
    } cases[] = {{1.7f, "2", 1.7f}, {1.3f, "1", 1.3f}, {1.5f, "1", 1.5f}, {2, "2", 2}, {99, "Kragarm links", 99},
                   {0.6f, "1", 0.6f}, {0.5f, "1", 0.5f}};
    const int n = int(std::size(cases));
    p.AdditionalLoadCount = Int16(n);
    for (int r = 0; r < n; ++r) {
        const float row[8] = {cases[r].code, 2, 4, 0, 0.5f, 1, 1, 1};
        for (int c = 0; c < 8; ++c)
            p.AdditionalLoads(r + 1, c + 1) = row[c];
    }
    Form4* d = openLoads();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->Tabelle2->Rowcount(), n);
    for (int r = 0; r < n; ++r)
        EXPECT_EQ(painted(*d, r + 1, 1), QString::fromLatin1(cases[r].shown)) << cases[r].code;
    EXPECT_TRUE(d->ComEnde_Click());
    settle();
    for (int r = 0; r < n; ++r)
        EXPECT_EQ(p.AdditionalLoads(r + 1, 1), cases[r].stored) << cases[r].code;
}

TEST_F(AdditionalLoads, ThirtyStoredRowsSwitchAddingOffOnlyWithTheNextEdit)
{
    Position& p = m().in;
    p.AdditionalLoadCount = 30;
    for (int r = 1; r <= 30; ++r) {
        const float row[8] = {1, 1, 1, 1, 0, 1, 1, 1};
        for (int c = 0; c < 8; ++c)
            p.AdditionalLoads(r, c + 1) = row[c];
    }
    Form4* d = openLoads();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->Tabelle2->Rowcount(), 30);
    EXPECT_TRUE(d->Com2[0]->isEnabled());
    d->Com2_Click(0);
    EXPECT_EQ(d->Tabelle2->Rowcount(), 30);
    d->Tabelle2->OnEndEditing();
    EXPECT_FALSE(d->Com2[0]->isEnabled());
    EXPECT_TRUE(d->ComEnde_Click());
    settle();
    EXPECT_EQ(p.AdditionalLoadCount, 30);
}

TEST_F(AdditionalLoads, MoreRowsThanTheTableAddsOpenAndAreStoredAgain)
{
    // A file may hold up to 50 rows; the table takes them all.
    Position& p = m().in;
    p.AdditionalLoadCount = 35;
    for (int r = 1; r <= 35; ++r) {
        const float row[8] = {1, 2, float(r), 0, 0.5f, 1, 1, 1};
        for (int c = 0; c < 8; ++c)
            p.AdditionalLoads(r, c + 1) = row[c];
    }
    Form4* d = openLoads();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->Tabelle2->Rowcount(), 35);
    EXPECT_EQ(cell(*d, 35, 3), 35.0);
    EXPECT_TRUE(d->ComEnde_Click());
    settle();
    ASSERT_EQ(p.AdditionalLoadCount, 35);
    EXPECT_EQ(p.AdditionalLoads(35, 3), 35.0f);
    EXPECT_EQ(p.AdditionalLoads(35, 5), 0.5f);
}

TEST_F(AdditionalLoads, OnlyARowWithoutAFieldBesideALeftCantileverKeepsTheDialogOpen)
{
    // Stored as field 0, the row would load the left cantilever.
    system(0.8, 0.5, 35);
    Form4* d = openLoads();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->Tabelle2->listEditor(0)->count(), 4);
    d->Com2_Click(0);
    d->Com2_Click(0);
    d->Tabelle2->setValue(Cell(2), Cell(1), Cell(0));
    messages.expectExactly(QStringLiteral("In Zeile 2 der Zusatzlasten ist kein Feld gewählt!\nBitte ergänzen oder "
                                          "die Zeile löschen."),
                           QStringLiteral("Achtung"));
    EXPECT_FALSE(d->ComEnde_Click());
    settle();
    EXPECT_EQ(form->openDialog(), d);
    EXPECT_EQ(m().in.AdditionalLoadCount, 0);
    // Without a kind or a group the row acts nowhere, so it is stored with
    // its empty field as it stands.
    for (int col : {2, 8}) {
        d->Tabelle2->setValue(Cell(2), Cell(col), Cell(0));
        EXPECT_TRUE(d->ComEnde_Click()) << col;
        settle();
        ASSERT_EQ(m().in.AdditionalLoadCount, 2) << col;
        EXPECT_EQ(m().in.AdditionalLoads(2, 1), 0.0f) << col;
        EXPECT_EQ(m().in.AdditionalLoads(2, col), 0.0f) << col;
        EXPECT_EQ(m().in.AdditionalLoads(1, 1), 1.0f) << col;
        // Reopened, the stored row has its choice back and is refused again.
        d = openLoads();
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(d->Tabelle2->Rowcount(), 2);
        d->Tabelle2->setValue(Cell(2), Cell(col), Cell(1));
        messages.expectExactly(QStringLiteral("In Zeile 2 der Zusatzlasten ist kein Feld gewählt!\nBitte ergänzen "
                                              "oder die Zeile löschen."),
                               QStringLiteral("Achtung"));
        EXPECT_FALSE(d->ComEnde_Click()) << col;
        settle();
    }
    // Kind, direction and group left empty are stored as 0.
    d->Tabelle2->setValue(Cell(2), Cell(1), Cell(2));
    for (int col : {2, 6, 8})
        d->Tabelle2->setValue(Cell(2), Cell(col), Cell(0));
    EXPECT_TRUE(d->ComEnde_Click());
    settle();
    ASSERT_EQ(m().in.AdditionalLoadCount, 2);
    for (int col : {2, 6, 8})
        EXPECT_EQ(m().in.AdditionalLoads(2, col), 0.0f) << col;
    EXPECT_EQ(m().in.AdditionalLoads(2, 1), 2.0f);

    // Without a left cantilever an empty field is stored as 0 too.
    system(0, 0.5, 35);
    d = openLoads();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->Tabelle2->listEditor(0)->count(), 3);
    d->Tabelle2->setValue(Cell(1), Cell(1), Cell(0));
    EXPECT_TRUE(d->ComEnde_Click());
    settle();
    EXPECT_EQ(m().in.AdditionalLoads(1, 1), 0.0f);
}

TEST_F(AdditionalLoads, ARowThatAlreadyLoadedTheLeftCantileverIsStoredWithItsEmptyField)
{
    // Behind the left cantilever a stored 0,4 rounds to 0 and 99 names it:
    // both load member 1, where the stored 0 of an empty cell puts them too.
    // A span row left empty, or a new row, would move onto the cantilever.
    system(1.2, 0.5, 35);
    Position& p = m().in;
    const float rows[3][8] = {{0.4f, 4, 2, 0, 0.5f, 1, 1, 1}, {1, 4, 3, 0, 0.5f, 1, 1, 1}, {99, 4, 5, 0, 0.5f, 1, 1, 1}};
    p.AdditionalLoadCount = 3;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 8; ++c)
            p.AdditionalLoads(r + 1, c + 1) = rows[r][c];
    const QString refused = QStringLiteral("In Zeile %1 der Zusatzlasten ist kein Feld gewählt!\nBitte ergänzen oder "
                                           "die Zeile löschen.");
    Form4* d = openLoads();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(cell(*d, 1, 1), 0.0);
    EXPECT_TRUE(d->ComEnde_Click());
    settle();
    ASSERT_EQ(p.AdditionalLoadCount, 3);
    EXPECT_EQ(p.AdditionalLoads(1, 1), 0.0f);
    EXPECT_EQ(p.AdditionalLoads(2, 1), 1.0f);
    EXPECT_EQ(p.AdditionalLoads(3, 1), 99.0f);

    d = openLoads();
    ASSERT_NE(d, nullptr);
    const struct {
        int emptied;      // row whose field is emptied
        int deleted;      // row deleted before the commit, 0 none
        int refusedRow;   // 0: stored
    } steps[] = {
        {2, 0, 2}, // the span row would move onto the cantilever
        {0, 2, 0}, // deleted, the rows below move up with what they loaded
        {2, 0, 0}, // the cantilever row, now row 2, stays on the cantilever
    };
    for (const auto& s : steps) {
        if (s.emptied)
            d->Tabelle2->setValue(Cell(s.emptied), Cell(1), Cell(0));
        if (s.deleted) {
            d->SelectedRow = s.deleted;
            d->Com2_Click(1);
        }
        if (s.refusedRow) {
            messages.expectExactly(refused.arg(s.refusedRow), QStringLiteral("Achtung"));
            EXPECT_FALSE(d->ComEnde_Click()) << s.emptied << s.deleted;
            settle();
            EXPECT_EQ(form->openDialog(), d);
        }
    }
    EXPECT_TRUE(d->ComEnde_Click());
    settle();
    ASSERT_EQ(p.AdditionalLoadCount, 2);
    EXPECT_EQ(p.AdditionalLoads(1, 1), 0.0f);
    EXPECT_EQ(p.AdditionalLoads(2, 1), 0.0f);
    EXPECT_EQ(p.AdditionalLoads(2, 3), 5.0f);

    // A row added below takes all values of the row above, and so acts where
    // its source acts: a copy of the cantilever row stays on the cantilever,
    // a copy of a span row keeps its span, and emptied it would move.
    d = openLoads();
    ASSERT_NE(d, nullptr);
    const struct {
        int spanOfCopy; // field set in the copy, 0 left as copied
        int emptied;    // row whose field is emptied after the copy, 0 none
        int refusedRow; // 0: stored
    } copies[] = {
        {0, 0, 0}, // row 3 copies the empty cantilever row 2
        {1, 0, 0}, // row 4 copies row 3 and is set to span 1
        {0, 5, 5}, // row 5 copies span 1, emptied it would move onto the cantilever
    };
    for (const auto& c : copies) {
        const int source = d->Tabelle2->Rowcount();
        d->Com2_Click(0);
        ASSERT_EQ(d->Tabelle2->Rowcount(), source + 1);
        if (c.spanOfCopy)
            d->Tabelle2->setValue(Cell(source + 1), Cell(1), Cell(c.spanOfCopy));
        if (c.emptied)
            d->Tabelle2->setValue(Cell(c.emptied), Cell(1), Cell(0));
        if (c.refusedRow) {
            messages.expectExactly(refused.arg(c.refusedRow), QStringLiteral("Achtung"));
            EXPECT_FALSE(d->ComEnde_Click()) << source;
            settle();
            EXPECT_EQ(form->openDialog(), d);
        }
    }
    d->SelectedRow = 5;
    d->Com2_Click(1);
    EXPECT_TRUE(d->ComEnde_Click());
    settle();
    ASSERT_EQ(p.AdditionalLoadCount, 4);
    const float stored[4][2] = {{0, 2}, {0, 5}, {0, 5}, {1, 5}}; // field, direction
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(p.AdditionalLoads(r + 1, 1), stored[r][0]) << r + 1;
        EXPECT_EQ(p.AdditionalLoads(r + 1, 3), stored[r][1]) << r + 1;
    }
}

TEST_F(AdditionalLoads, TheCommitWritesOnlyTheChosenStepTypesCheckBox)
{
    Position& p = m().in;
    p.StepType = 2;
    p.TroughFormation = 2;
    p.HigherRoofPitchedToAnnex = 1;
    p.SnowDriftOn = false;
    Form4* d = openLoads();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->Frame3->isEnabled());
    d->Check1->setValue(1);
    EXPECT_TRUE(d->Frame3->isEnabled());
    EXPECT_EQ(d->Check3->Value(), 1);
    EXPECT_EQ(d->Check2->Value(), 0);
    EXPECT_EQ(d->Picture2->image(), 7);
    EXPECT_TRUE(d->Textbox1[2]->inputenabled());
    d->Option2[0]->setValue(true);
    EXPECT_EQ(d->Picture1->image(), 5);
    EXPECT_TRUE(d->Textbox1[1]->inputenabled());
    EXPECT_FALSE(d->Textbox1[2]->inputenabled());
    EXPECT_FALSE(d->Check3->isEnabled());
    d->Textbox1[0]->setValue(3.5);
    d->Option3[1]->setValue(true);
    // A switched-off frame is stored all the same.
    d->Check1->setValue(0);
    EXPECT_TRUE(d->ComEnde_Click());
    settle();
    EXPECT_EQ(p.StepType, 1);
    EXPECT_EQ(p.HigherRoofPitchedToAnnex, 2);
    EXPECT_EQ(p.TroughFormation, 2);
    EXPECT_EQ(p.StepHeight, 3.5);
    EXPECT_EQ(p.DriftLimitRule, 2);
    EXPECT_FALSE(p.SnowDriftOn);
}

TEST_F(AdditionalLoads, PartialLoadsStayOnTheRafterAndTheInfoWindowHidesTheDialog)
{
    // Cantilever 1 m and spans of 4 and 3 m: 8 m in all.
    Position& p = m().in;
    p.CantileverLeft = 1;
    p.CantileverRight = 0;
    p.SpanCount = 2;
    p.SpanLength(1) = 4;
    p.SpanLength(2) = 3;
    Form4* d = openLoads();
    ASSERT_NE(d, nullptr);
    d->Command1_Click();
    auto* f = dynamic_cast<Form5*>(d->child.data());
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(d->isEnabled());
    const struct {
        double a, l, aAfter, lAfter;
    } cases[] = {{9, 0.5, 0, 0.5}, {2, 10, 0, 8}, {6, 3, 6, 2}, {1, 2, 1, 2}};
    for (const auto& c : cases) {
        f->Textbox1[0]->setValue(c.a);
        f->Textbox1[1]->setValue(c.l);
        f->Textbox1_LostFocus(0);
        EXPECT_EQ(f->Textbox1[0]->value(), c.aAfter) << c.a << " " << c.l;
        EXPECT_EQ(f->Textbox1[1]->value(), c.lAfter) << c.a << " " << c.l;
        EXPECT_EQ(p.PartialLoadStart, c.aAfter);
        EXPECT_EQ(p.PartialLoadLength, float(c.lAfter));
    }
    // A has no lower limit: a load may begin before the eaves end.
    EXPECT_TRUE(platform::test::typeEntry(f->Textbox1[0], QStringLiteral("-1")));
    EXPECT_EQ(f->Textbox1[0]->value(), -1.0);
    f->Textbox1[0]->setValue(1);
    for (int i = 2; i < 10; ++i)
        f->Textbox1[std::size_t(i)]->setValue(i);
    f->ComEnde_Click();
    settle();
    EXPECT_TRUE(d->isEnabled());
    EXPECT_EQ(p.PartialLoadValues(2, 1), 4.0f);
    EXPECT_EQ(p.PartialLoadValues(4, 2), 9.0f);
    d->Command1_Click();
    f = dynamic_cast<Form5*>(d->child.data());
    ASSERT_NE(f, nullptr);
    f->Command1_Click();
    for (int i = 2; i < 10; ++i)
        EXPECT_EQ(f->Textbox1[std::size_t(i)]->value(), 0.0);
    EXPECT_EQ(f->Textbox1[0]->value(), 1.0);
    EXPECT_EQ(f->Textbox1[1]->value(), 2.0);
    f->ComEnde_Click();
    settle();
    EXPECT_EQ(p.PartialLoadValues(4, 2), 0.0f);

    d->ComInfo_Click();
    auto* info = dynamic_cast<Form47*>(d->child.data());
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(info->Label1[13]->text(), QStringLiteral("  (nicht bei Lastrichtung vertikal o. horizontal projeziert !!)"));
    for (const QLabel* l : info->Label1) {
        EXPECT_EQ(l->font().family(), QStringLiteral("Arial"));
        EXPECT_EQ(l->font().pointSizeF(), 8.25);
        EXPECT_TRUE(l->font().bold());
    }
    EXPECT_EQ(info->ComEnde->font().pointSizeF(), 9.75);
    EXPECT_TRUE(info->ComEnde->font().bold());
    info->ComEnde_Click();
    settle();
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(form->isEnabled());
    d->close();
    settle();
    EXPECT_TRUE(form->isEnabled());
}

TEST_F(AdditionalLoads, TheCommitButtonsOfTheLoadDialogsUseArial1425Bold)
{
    const auto isArial1425Bold = [](const QWidget* w) {
        return w->font().family() == QStringLiteral("Arial") && w->font().pointSizeF() == 14.25 && w->font().bold();
    };
    Form7* base = open();
    ASSERT_NE(base, nullptr);
    EXPECT_TRUE(isArial1425Bold(base->ComEnde)) << base->ComEnde->font().pointSizeF();
    base->ComEnde_Click();
    settle();
    Form4* d = openLoads();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(isArial1425Bold(d->ComEnde)) << d->ComEnde->font().pointSizeF();
    d->Command1_Click();
    auto* partial = dynamic_cast<Form5*>(d->child.data());
    ASSERT_NE(partial, nullptr);
    EXPECT_TRUE(isArial1425Bold(partial->ComEnde)) << partial->ComEnde->font().pointSizeF();
    partial->ComEnde_Click();
    settle();
    d->close();
    settle();
}
