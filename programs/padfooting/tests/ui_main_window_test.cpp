#include "ui_test_support.h"

#include "programs/padfooting/analysis/combinations.h"
#include "programs/padfooting/graphics/check_windows.h"
#include "programs/padfooting/model/data_file.h"
#include "programs/padfooting/print/printout.h"
#include "programs/padfooting/print/result_report.h"

#include "common/testing/position_dialog_changes.h"
#include "common/testing/shipped_tables.h"
#include "platform/ui/recording_canvas.h"
#include "platform/ui/rich_text.h"

#include "platform/ui/controls.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/tab_pages.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QValidator>
#if BRAMIL_QUEUED_INPUT
#include <qpa/qwindowsysteminterface.h>
#endif

#include <functional>

using namespace padfooting;
using namespace padfooting::test;

namespace {

const QString kSaveQuestion = QStringLiteral("Soll die geöffnete Datei gesichert werden ?");
const QString kQuitQuestion = QStringLiteral("Wollen Sie das Programm wirklich beenden ?");
const QString kCoversMessage =
    QStringLiteral("Die gewählten Achsabstände der Bewehrung wurden an die Bauteildicke angepasst! Bitte Prüfen!");

QString fixture(const char* name)
{
    return QStringLiteral(BRAMIL_TEST_DATA_DIR "/") + QString::fromLatin1(name);
}

class StartUpTest : public MainWindowTest {
protected:
    StartUpTest() { closeProjectDialogAtStart = false; }
};

// A desktop that paints windows in another colour than buttons, and a
// window (as the splash window) loaded before the main window.
class StartUpOnOtherColours : public MainWindowTest {
protected:
    const QColor windowColour{200, 0, 0};
    const QColor buttonColour{212, 208, 200};
    std::unique_ptr<platform::Form> splash;

    void beforeLoad() override
    {
        splash = std::make_unique<platform::Form>();
        splash->load();
        for (QWidget* w : {static_cast<QWidget*>(form.get()), static_cast<QWidget*>(splash.get())}) {
            QPalette p = w->palette();
            p.setColor(QPalette::Window, windowColour);
            p.setColor(QPalette::Button, buttonColour);
            w->setPalette(p);
        }
    }
};

} // namespace

TEST_F(StartUpOnOtherColours, LoadedWindowsTakeTheButtonFace)
{
    for (const QWidget* w : {static_cast<QWidget*>(form.get()), static_cast<QWidget*>(splash.get())})
        EXPECT_EQ(w->palette().color(w->backgroundRole()), buttonColour) << w->metaObject()->className();
}

TEST_F(StartUpTest, WithoutHandOverShowsDefaultsUnderTheProjectDialog)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral(" BRAMIL SOFTWARE 2011"));
    EXPECT_EQ(form->statusBar()->panelText(1), QStringLiteral("Padora - DIN 1045-1 (2008) "));
    EXPECT_EQ(form->ComboBeton->currentText(), QStringLiteral("C20/25"));
    EXPECT_TRUE(form->Option2[1]->isChecked());
    EXPECT_TRUE(state.model.GenerateCombinations);
    EXPECT_FALSE(form->ComLasten->isHidden());
    EXPECT_TRUE(form->Textbox5[2]->isHidden());
    EXPECT_EQ(form->Label4[4]->text(),
              QStringLiteral("Nachweis Auftrieb: Keine Auftriebslasten vorhanden, Nachweis entfällt!"));
    EXPECT_FALSE(form->Textbox1[16]->inputenabled());
    EXPECT_TRUE(form->Command[4]->isEnabledTo(form.get()));
    EXPECT_EQ(form->DataSaved(), 1);
    EXPECT_EQ(state.suite.project.PositionNumber.str(), QStringLiteral("1"));
    ASSERT_NE(openWindow<common::ProjectDataDialog>(), nullptr);
    EXPECT_FALSE(form->isEnabled());
    closeProjectDialog();
    EXPECT_TRUE(form->isEnabled());
}

namespace {
class HandOverTest : public MainWindowTest {
protected:
    HandOverTest() { closeProjectDialogAtStart = false; }
    void beforeLoad() override
    {
        ASSERT_TRUE(QFile::copy(fixture("loads.pd2"), file(QStringLiteral("Halle.pd2"))));
        writeAll(file(QStringLiteral("Posdat.dat")), "\"" + file(QStringLiteral("Halle.pd2")).toUtf8() + "\"\r\n");
    }
};
} // namespace

TEST_F(HandOverTest, OpensTheNamedFileAndEmptiesTheHandOver)
{
    EXPECT_EQ(form->windowTitle(), file(QStringLiteral("Halle.pd2")));
    EXPECT_EQ(readAll(file(QStringLiteral("Posdat.dat"))), QByteArray("\"\"\r\n"));
    EXPECT_EQ(openWindow<common::ProjectDataDialog>(), nullptr);
    EXPECT_TRUE(form->isEnabled());
    EXPECT_TRUE(form->HandedOverFileOpened);
    // The fixture's values reach the boxes: 240 x 220 footing, C25/30.
    EXPECT_EQ(form->Textbox4[4]->value(), 240);
    EXPECT_EQ(form->Textbox4[3]->value(), 220);
    EXPECT_EQ(form->ComboBeton->currentText(), QStringLiteral("C25/30"));
    EXPECT_EQ(state.suite.project.ProjectName.str(), QStringLiteral("Halle"));
    EXPECT_EQ(state.remarks.PreliminaryRemarkLines(1), QStringLiteral("Vorbemerkung 1"));
    EXPECT_EQ(form->DataSaved(), 0);
}

// --- transfer -------------------------------------------------------------------

namespace {

struct TransferCase {
    const char* name;
    std::function<void(Form1&)> act;
    std::function<void(Form1&, const Model&)> check;
    bool coversMessage = false;
};

class Transfer : public MainWindowTest, public ::testing::WithParamInterface<TransferCase> {};

} // namespace

TEST_P(Transfer, CorrectsAndShowsTheCorrection)
{
    if (GetParam().coversMessage)
        messages.expectExactly(kCoversMessage, QStringLiteral("Hinweis"));
    GetParam().act(*form);
    GetParam().check(*form, state.model);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Transfer,
    ::testing::Values(
        // h = 10: d1 + d2 = 10 >= 10 gives 10/2 - 1.5, d3 + d4 = 12 gives 10/2 - 1; one message for both.
        TransferCase{"thinFooting", [](Form1& f) { enter(f.Textbox4[6], 10); },
                     [](Form1& f, const Model& m) {
                         EXPECT_DOUBLE_EQ(m.RebarCoverD1, 3.5);
                         EXPECT_DOUBLE_EQ(m.RebarCoverD2, 3.5);
                         EXPECT_DOUBLE_EQ(m.RebarCoverD3, 4);
                         EXPECT_DOUBLE_EQ(f.Textbox4[7]->value(), 3.5);
                         EXPECT_DOUBLE_EQ(f.Textbox4[9]->value(), 3.5);
                     },
                     true},
        // Soil 80 cm high: the water stands at most 0.80 m above the footing top.
        TransferCase{"groundwaterCap", [](Form1& f) { enter(f.Textbox1[0], 2.0); },
                     [](Form1& f, const Model& m) {
                         EXPECT_DOUBLE_EQ(m.GroundwaterLevel, 0.8);
                         EXPECT_DOUBLE_EQ(f.Textbox1[0]->value(), 0.8);
                         EXPECT_TRUE(m.GroundwaterAboveBase);
                     }},
        // A 30 cm column needs its axis 15 cm from the edge.
        TransferCase{"axisNearEdge", [](Form1& f) { enter(f.Textbox4[5], 10); },
                     [](Form1& f, const Model& m) {
                         EXPECT_DOUBLE_EQ(m.ColumnAxisX, 15);
                         EXPECT_DOUBLE_EQ(f.Textbox4[5]->value(), 15);
                     }},
        TransferCase{"centring",
                     [](Form1& f) {
                         f.Textbox4[4]->setValue(250);
                         f.Textbox4[3]->setValue(180);
                         f.ComZentrier->click();
                     },
                     [](Form1& f, const Model& m) {
                         EXPECT_DOUBLE_EQ(m.ColumnAxisX, 125);
                         EXPECT_DOUBLE_EQ(m.ColumnAxisY, 90);
                         EXPECT_DOUBLE_EQ(f.Textbox4[2]->value(), 90);
                     }},
        // 300 x 300 on 200 x 200 at 100: 190 wide, its axis at 100 fits (95 <= 100 <= 105).
        TransferCase{"columnWiderThanFooting",
                     [](Form1& f) {
                         f.Textbox4[0]->setValue(300);
                         f.Textbox4[1]->setValue(300);
                         f.Zuordnen();
                     },
                     [](Form1& f, const Model& m) {
                         EXPECT_DOUBLE_EQ(m.ColumnWidthX, 190);
                         EXPECT_DOUBLE_EQ(m.ColumnWidthY, 190);
                         EXPECT_DOUBLE_EQ(m.ColumnAxisX, 100);
                         EXPECT_DOUBLE_EQ(m.ColumnAxisY, 100);
                         EXPECT_DOUBLE_EQ(f.Textbox4[0]->value(), 190);
                     }},
        // Negative boxes as a file may hold them: nothing to correct, so the
        // boxes keep their signs while the data take 200, 30 and 80.
        TransferCase{"negativeBoxesKeepTheirText",
                     [](Form1& f) {
                         f.Textbox4[4]->setValue(-200);
                         f.Textbox4[1]->setValue(-30);
                         f.Textbox4[6]->setValue(-80);
                         f.Zuordnen();
                     },
                     [](Form1& f, const Model& m) {
                         EXPECT_EQ(f.Textbox4[4]->text(), QStringLiteral("-200,0"));
                         EXPECT_DOUBLE_EQ(f.Textbox4[1]->value(), -30);
                         EXPECT_DOUBLE_EQ(f.Textbox4[6]->value(), -80);
                         EXPECT_DOUBLE_EQ(m.FootingWidthX, 200);
                         EXPECT_DOUBLE_EQ(m.ColumnWidthY, 30);
                         EXPECT_DOUBLE_EQ(m.FootingDepth, 80);
                     }},
        // 300 on a footing box holding -200: the column box shows 190, the
        // footing box its -200, the axis at 100 fits and stays.
        TransferCase{"correctionBesideANegativeBox",
                     [](Form1& f) {
                         f.Textbox4[4]->setValue(-200);
                         f.Textbox4[0]->setValue(300);
                         f.Zuordnen();
                     },
                     [](Form1& f, const Model& m) {
                         EXPECT_DOUBLE_EQ(f.Textbox4[0]->value(), 190);
                         EXPECT_DOUBLE_EQ(f.Textbox4[4]->value(), -200);
                         EXPECT_DOUBLE_EQ(m.ColumnWidthX, 190);
                         EXPECT_DOUBLE_EQ(m.FootingWidthX, 200);
                         EXPECT_DOUBLE_EQ(m.ColumnAxisX, 100);
                     }}),
    [](const ::testing::TestParamInfo<TransferCase>& i) { return std::string(i.param.name); });

TEST_F(MainWindowTest, ClearingCheck2StartsNoNestedCalculation)
{
    ASSERT_EQ(form->Check[5]->Value(), 1);
    const int before = form->calculationRuns();
    form->Check[2]->setValue(1); // its handler: Zuordnen (one run) clears it again, then one run
    EXPECT_EQ(form->Check[2]->Value(), 0);
    EXPECT_FALSE(state.model.PunchingCompactOnly);
    EXPECT_EQ(form->calculationRuns() - before, 2);
    EXPECT_EQ(form->DataSaved(), 0);
}

TEST_F(MainWindowTest, EditionOptionSwitchesTheSafetyFactorButton)
{
    form->Option4[0]->setValue(true);
    EXPECT_EQ(state.model.Din1054Edition, 1);
    EXPECT_FALSE(form->Command[4]->isEnabled());
    form->Option4[1]->setValue(true);
    EXPECT_EQ(state.model.Din1054Edition, 2);
    EXPECT_TRUE(form->Command[4]->isEnabled());
}

TEST_F(MainWindowTest, PassiveEarthPressureBoxFollowsItsCheckBox)
{
    form->Check[1]->setValue(1);
    EXPECT_TRUE(form->Textbox1[16]->inputenabled());
    form->Textbox1[16]->setValue(35);
    form->Check[1]->setValue(0);
    EXPECT_FALSE(form->Textbox1[16]->inputenabled());
    EXPECT_FALSE(state.model.UsePassiveEarthPressure);
    EXPECT_EQ(state.model.PassiveEarthPressure, 35);
}

// Surcharge, unit weight and soil height cannot be negative: a negative entry
// is refused and the old value stays; 0 is taken.
TEST_F(MainWindowTest, SoilBoxesRefuseNegativeValues)
{
    const struct {
        int box;
        const char* range;
    } cases[] = {{0, "0 und 1000"}, {1, "0 und 100"}, {2, "0 und 1000"}};
    for (const auto& c : cases) {
        platform::ValueBox4* b = form->Textbox6[std::size_t(c.box)];
        SCOPED_TRACE(b->objectName().toStdString());
        b->setValue(7);
        b->field()->setText(QStringLiteral("-1"));
        b->field()->setModified(true);
        messages.expectExactly(QStringLiteral("Der Wert muss zwischen ") + QString::fromLatin1(c.range) +
                                   QStringLiteral(" liegen. Der bisherige Wert 7 bleibt."),
                               QStringLiteral("Eingabe"));
        b->commitEntry();
        EXPECT_EQ(b->value(), 7);
        EXPECT_EQ(messages.pending(), 0);

        b->field()->setText(QStringLiteral("0"));
        b->field()->setModified(true);
        EXPECT_TRUE(b->commitEntry());
        EXPECT_EQ(b->value(), 0);
    }
}

// Only the boxes given a length stop typing beyond it; the load, soil,
// punching factor and stirrup spacing boxes take an entry of any length.
TEST_F(MainWindowTest, TypedLengthLimitsOnlyWhereGiven)
{
    const struct {
        platform::ValueBoxBase* box;
        int limit; // 0: none
    } cases[] = {{form->Textbox5[2], 0}, {form->Textbox5[3], 0}, {form->Textbox6[0], 0}, {form->Textbox6[2], 0},
                 {form->Textbox7[0], 0}, {form->Textbox7[1], 0}, {form->Textbox7[2], 6}, {form->Textbox7[3], 6},
                 {form->Textbox4[4], 6}, {form->Textbox4[7], 4}, {form->Textbox1[3], 10}};
    const QString entry = QStringLiteral("-12345.6789012");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        // What an edit that gives the text leaves in the emptied box.
        const auto typed = [&](const QString& text) {
            QString t = text;
            int pos = int(t.size());
            c.box->field()->setText(QString());
            c.box->field()->setModified(true);
            const QValidator* v = c.box->field()->validator();
            return !v || v->validate(t, pos) != QValidator::Invalid ? t : QString();
        };
        if (c.limit == 0) {
            EXPECT_EQ(typed(entry), entry);
        } else {
            EXPECT_EQ(typed(entry.left(c.limit)), entry.left(c.limit));
            EXPECT_EQ(typed(entry.left(c.limit + 1)), entry.left(c.limit));
        }
    }
}

// --- calculation run ------------------------------------------------------------

TEST_F(MainWindowTest, SocketTooDeepShowsOnlyItsLine)
{
    int passes = 0;
    state.steps.AnalyseGeneratedCombinations = [&](Model&, CalculationResults&) { ++passes; };
    state.model.SocketKind = 2;
    state.model.SocketDepth = 76; // 76 >= 80 - 5
    form->Zuordnen();
    EXPECT_EQ(form->Label4[0]->text(), QStringLiteral("Fehler bei Köcher: Köchertiefe tk zu groß, bitte ändern !"));
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(form->Label4[i]->text().isEmpty()) << i;
    EXPECT_EQ(passes, 0);
}

TEST_F(MainWindowTest, AttachedSocketWeighsItsConcrete)
{
    state.model.SocketKind = 2;
    form->Zuordnen();
    // Outer 0.8 x 0.8 m less the 0.3 x 0.3 column over hk = 0.6 m, less the
    // column's 0.09 m² over tk = 0.6 m: 0.276 m³.
    EXPECT_NEAR(state.model.SocketSelfWeight, 25 * 0.276, 1e-9);
    EXPECT_NEAR(state.model.SocketSelfWeightReduced, 23 * 0.276, 1e-9);
    EXPECT_NEAR(state.model.SocketSelfWeight, 6.900, 1e-9);
    EXPECT_NEAR(state.model.SocketSelfWeightReduced, 6.348, 1e-9);
}

TEST_F(MainWindowTest, ResultsSetByHandFillTheSummary)
{
    state.steps = emptySteps(); // the real steps would overwrite the results set by hand
    state.steps.AnalyseGeneratedCombinations = [](Model&, CalculationResults& r) {
        r = CalculationResults{};
        r.MaxSoilPressure = 187.5;
        r.RequiredAsX = 12.34;
        r.RequiredAsY = 5.56;
        r.BuoyancyMinEta = 1.10;
        r.EccentricityLimitX = r.EccentricityLimitY = 1;
        r.PunchingPerimeterInside = true;
        r.PunchingReinforcementNeeded = true;
    };
    form->Option4[0]->setValue(true); // DIN 1054 (11.76): limit 1,10
    enter(form->Textbox1[0], 0.0);    // water at the footing top: above its base
    EXPECT_EQ(form->Label4[0]->text(), QStringLiteral("max. Bodenpressung nach DIN 1054 = 187,500 kN/m²"));
    EXPECT_EQ(form->Label4[1]->text(), QStringLiteral("erf.Asx = 12,3 cm²      erf.Asy = 5,6 cm²"));
    EXPECT_EQ(form->Label4[2]->text(),
              QStringLiteral("vRd,ct < ved,crit und vRd,max >= ved,crit ==> Durchstanzbewehrung erforderlich!"));
    EXPECT_EQ(form->Label4[3]->text(), QStringLiteral("Nachweis Lagesicherheit (Kippen) DIN 1055-100: alle Nachweise erfüllt!"));
    EXPECT_EQ(form->Label4[4]->text(),
              QStringLiteral("Nachweis Auftrieb (DIN 1054-11.76):  min.eta = 1,10 >= 1,10 --> ausreichend"));
}

TEST_F(MainWindowTest, DesignCollectivesGetTheirEnteredForcesBack)
{
    form->Option2[0]->setValue(true);
    form->Textbox5[1]->setValue(12);
    form->Textbox5[3]->setValue(34);
    // A pass that changes H and M of the collectives.
    state.steps.AnalyseDesignCollectives = [](Model& m, CalculationResults&) {
        m.CollectiveHx[1] = 999;
        m.CollectiveMx[1] = -999;
    };
    form->Zuordnen();
    EXPECT_EQ(state.model.CollectiveHx[1], 12);
    EXPECT_EQ(state.model.CollectiveMx[1], 34);
}

namespace {

struct GateCase {
    const char* name;
    std::function<void(PadState&)> setUp;
    int button; // 0 Bewehrungswahl, 1 Einsicht, 2 Druck
    const char* message; // empty: none
    const char* window;
    bool opens;
};

class ResultGate : public MainWindowTest, public ::testing::WithParamInterface<GateCase> {};

} // namespace

TEST_P(ResultGate, StopsWithItsMessageOrOpens)
{
    const GateCase& c = GetParam();
    c.setUp(state);
    if (*c.message)
        messages.expect(QString::fromUtf8(c.message));
    QPushButton* buttons[3] = {form->ComBew, form->ComErgEins, form->ComErgDruck};
    buttons[c.button]->click();
    settle();
    QWidget* opened = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == QString::fromUtf8(c.window))
            opened = w;
    EXPECT_EQ(opened != nullptr, c.opens);
    EXPECT_EQ(form->isEnabled(), !c.opens);
    if (opened)
        static_cast<platform::Form*>(opened)->unload();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResultGate,
    ::testing::Values(
        GateCase{"socketTooDeep",
                 [](PadState& s) {
                     s.model.SocketKind = 2;
                     s.model.SocketDepth = 76;
                 },
                 1, "Köchertiefe tk zu groß", "  Ergebnis - Einsicht", false},
        GateCase{"noLoads",
                 [](PadState& s) {
                     s.steps = emptySteps();
                     s.steps.DesignPunchingShear = [](Model&, CalculationResults& r) { r.NoLoadsEntered = true; };
                 },
                 2, "Es wurden keine Belastungen eingegeben!", "   Drucken ", false},
        GateCase{"gapStopsChoice",
                 [](PadState& s) {
                     s.steps = emptySteps();
                     s.steps.DesignPunchingShear = [](Model&, CalculationResults& r) { r.GapingJointExceeded = true; };
                 },
                 0, "unzulässige klaffende Fuge", "  Bewehrung entsprechend Bemessung festlegen", false},
        GateCase{"gapLetsTheViewOpen",
                 [](PadState& s) { s.steps.DesignPunchingShear = [](Model&, CalculationResults& r) { r.GapingJointExceeded = true; }; },
                 1, "", "  Ergebnis - Einsicht", true},
        GateCase{"stabilityStopsPrint",
                 [](PadState& s) {
                     s.steps = emptySteps();
                     s.steps.DesignPunchingShear = [](Model&, CalculationResults& r) { r.StabilityInsufficient = true; };
                 },
                 2, "Lagesicherheit zu gering", "   Drucken ", false},
        GateCase{"stabilityLetsTheChoiceOpen",
                 [](PadState& s) {
                     s.steps.DesignPunchingShear = [](Model&, CalculationResults& r) { r.StabilityInsufficient = true; };
                 },
                 0, "", "  Bewehrung entsprechend Bemessung festlegen", true},
        GateCase{"socketDesignReports",
                 [](PadState& s) {
                     s.model.SocketKind = 2;
                     s.steps.DesignSocket = [](Model&, CalculationResults& r) { r.SocketColumnOverloaded = true; };
                 },
                 1, "Die Stütze kann die angegebenen Lasten nicht aufnehmen", "  Ergebnis - Einsicht", true}),
    [](const ::testing::TestParamInfo<GateCase>& i) { return std::string(i.param.name); });

namespace {

// Counts the key presses that reach any widget.
class KeyCount : public QObject {
public:
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress)
            ++presses;
        return false;
    }
};

} // namespace

// While the socket is designed the button "Berechnung läuft..." stands over
// the window, and a key pressed meanwhile waits until the design is done.
TEST_F(MainWindowTest, SocketDesignShowsItsButtonAndTakesNoInput)
{
    state.model.SocketKind = 2;
    KeyCount keys;
    bool shown = false;
    int pressesDuringDesign = -1;
    state.steps.DesignSocket = [&](Model&, CalculationResults&) {
        shown = form->Command12->isVisible();
        pressesDuringDesign = keys.presses;
    };
    ASSERT_TRUE(platform::test::showActive(form.get()));
    settle();
    qApp->installEventFilter(&keys);
    QWindowSystemInterface::handleKeyEvent(form->windowHandle(), QEvent::KeyPress, Qt::Key_A, Qt::NoModifier,
                                           QStringLiteral("a"));
    QWindowSystemInterface::handleKeyEvent(form->windowHandle(), QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier,
                                           QStringLiteral("a"));
    form->ComErgEins->click();
    qApp->removeEventFilter(&keys);
    EXPECT_TRUE(shown);
    EXPECT_EQ(pressesDuringDesign, 0);
    EXPECT_FALSE(form->Command12->isVisible());
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == QStringLiteral("  Ergebnis - Einsicht"))
            static_cast<platform::Form*>(w)->unload();
}

// --- data file and file commands -------------------------------------------------

TEST_F(MainWindowTest, NewPositionSavesTheFixedLayout)
{
    dialogs->answerFile(file(QStringLiteral("Pos1")));
    form->mnuFSave_Click();
    const QByteArray bytes = readAll(file(QStringLiteral("Pos1.pd2")));
    const QList<QByteArray> l = fileLines(bytes);
    ASSERT_EQ(l.size(), 551);
    EXPECT_EQ(l[9], QByteArray("#FALSE#"));
    EXPECT_EQ(l[178], QByteArray("#TRUE#"));
    EXPECT_EQ(form->DataSaved(), 1);
    EXPECT_EQ(form->windowTitle(), file(QStringLiteral("Pos1.pd2")));

    // Open it again and save: the same bytes.
    messages.expect(kSaveQuestion, platform::vbNo);
    form->DataSaved() = 0;
    dialogs->answerFile(file(QStringLiteral("Pos1.pd2")));
    form->mnuFOpen_Click();
    form->mnuFSave_Click();
    EXPECT_EQ(readAll(file(QStringLiteral("Pos1.pd2"))), bytes);
}

TEST_F(MainWindowTest, FixtureOpensWithItsLoads)
{
    ASSERT_TRUE(QFile::copy(fixture("loads.pd2"), file(QStringLiteral("Halle.pd2"))));
    dialogs->answerFile(file(QStringLiteral("Halle.pd2")));
    form->mnuFOpen_Click();
    EXPECT_EQ(state.model.PointLoadCount, 2);
    EXPECT_EQ(state.model.LineLoadCount, 1);
    EXPECT_EQ(state.model.RemarkLineCount, 3);
    EXPECT_EQ(state.remarks.RemarkLineCount, 3);
    EXPECT_EQ(form->Textbox4[6]->value(), 90);
    EXPECT_EQ(form->Textbox7[0]->value(), 1.2);
    const QString path = file(QStringLiteral("Halle.pd2"));
    EXPECT_EQ(form->windowTitle(), path);
    form->mnuFSave_Click();
    EXPECT_EQ(fileLines(readAll(path)).size(), 568);
}

TEST_F(MainWindowTest, ForeignExtensionIsRefused)
{
    writeAll(file(QStringLiteral("x.PD2")), readAll(fixture("loads.pd2")));
    dialogs->answerFile(file(QStringLiteral("x.PD2")));
    messages.expectExactly(QStringLiteral("Datei passt nicht zum Programm!"), QStringLiteral(" Fehler"));
    form->mnuFOpen_Click();
    EXPECT_EQ(state.suite.project.CurrentFileName.str(), QString());
    EXPECT_EQ(form->Textbox4[4]->value(), 200);
}

// A concrete class from a file is shown in the list at its position (class
// less 1), and the class shown is the one designed with. A fractional class
// is taken as the list takes a fractional index, rounded half to even, up to
// the list's ends (a class beyond them refuses the file).
TEST_F(MainWindowTest, ConcreteClassFromAFileIsTheListEntryDesignedWith)
{
    struct Case {
        const char* stored;
        const char* shown;
        double used;
    } cases[] = {{"4", "C25/30", 4},
                   // a fraction takes the index rounded half to even
                   {"4.7", "C30/37", 5}, {"5.5", "C30/37", 5}, {"0.6", "C12/15", 1},
                   {"9.4", "C50/60", 9}, {"0.5", "C12/15", 1}, {"9.5", "C50/60", 9}};
    for (const Case& c : cases) {
        form->ComboBeton->setListIndex(2);
        form->DataSaved() = 1;
        QList<QByteArray> lines = readAll(fixture("loads.pd2")).split('\n');
        lines[0] = QByteArray(c.stored) + '\r';
        const QString path = file(QStringLiteral("beton.pd2"));
        writeAll(path, lines.join('\n'));
        dialogs->answerFile(path);
        form->mnuFOpen_Click();
        EXPECT_EQ(form->windowTitle(), path) << c.stored;
        EXPECT_EQ(form->ComboBeton->currentText(), QString::fromLatin1(c.shown)) << c.stored;
        EXPECT_EQ(state.model.ConcreteClass, c.used) << c.stored;
    }
}

TEST_F(MainWindowTest, FailedSaveKeepsTheOldFileAndSaysSo)
{
    const QString path = file(QStringLiteral("alt.pd2"));
    state.suite.project.CurrentFileName = common::Cell(path);
    form->saveFile();
    const QByteArray old = readAll(path);
    ASSERT_FALSE(old.isEmpty());
    form->Textbox4[4]->setValue(300);
    form->DataSaved() = 0;
    platform::Context::instance().setDiskFault({10, false});
    messages.expect(QStringLiteral("konnte nicht gespeichert werden"));
    form->saveFile();
    platform::Context::instance().setDiskFault({});
    EXPECT_EQ(form->DataSaved(), 0);
    EXPECT_EQ(readAll(path), old);
}

namespace {

struct CancelledSaveCase {
    const char* name;
    void (common::FileCommands::*command)();
    bool saveFails = false; // the file is chosen, but writing it fails
};

class CancelledSave : public MainWindowTest, public ::testing::WithParamInterface<CancelledSaveCase> {};

} // namespace

TEST_P(CancelledSave, CancelsTheCommand)
{
    form->Textbox4[4]->setValue(260);
    form->Zuordnen();
    form->DataSaved() = 0;
    messages.expect(kSaveQuestion, platform::vbYes);
    if (GetParam().saveFails) {
        dialogs->answerFile(file(QStringLiteral("neu.pd2")));
        messages.expect(QStringLiteral("konnte nicht gespeichert werden"));
        platform::Context::instance().setDiskFault({10, false});
    } else {
        dialogs->cancelFile();
    }
    (form.get()->*GetParam().command)();
    platform::Context::instance().setDiskFault({});
    EXPECT_EQ(programEnds, 0);
    EXPECT_FALSE(state.suite.CloseConfirmed);
    EXPECT_EQ(form->DataSaved(), 0);
    EXPECT_EQ(state.model.FootingWidthX, 260);
    EXPECT_EQ(openWindow<common::ProjectDataDialog>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Commands, CancelledSave,
                         ::testing::Values(CancelledSaveCase{"newFile", &Form1::mnuFNew_Click},
                                           CancelledSaveCase{"open", &Form1::mnuFOpen_Click},
                                           CancelledSaveCase{"close", &Form1::mnuFClose_Click},
                                           CancelledSaveCase{"closeWithFailedSave", &Form1::mnuFClose_Click, true},
                                           CancelledSaveCase{"newWithFailedSave", &Form1::mnuFNew_Click, true}),
                         [](const ::testing::TestParamInfo<CancelledSaveCase>& i) { return std::string(i.param.name); });

TEST_F(MainWindowTest, WindowSystemCloseAsksTheSaveQuestionFirst)
{
    form->show();
    form->DataSaved() = 0;
    messages.expect(kSaveQuestion, platform::vbCancel);
    form->close();
    EXPECT_EQ(programEnds, 0);
    EXPECT_TRUE(form->isVisible());

    messages.expect(kSaveQuestion, platform::vbNo);
    messages.expect(kQuitQuestion, platform::vbYes);
    form->close();
    EXPECT_EQ(programEnds, 1);
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("Bdat.dat"))));
}

TEST_F(MainWindowTest, CloseCommandEndsWithoutTheQuitQuestion)
{
    form->show();
    form->DataSaved() = 0;
    messages.expect(kSaveQuestion, platform::vbNo);
    form->mnuFClose_Click();
    EXPECT_EQ(programEnds, 1);
    EXPECT_TRUE(state.suite.CloseConfirmed);
}

TEST_F(MainWindowTest, NewWithoutChangesResetsEverything)
{
    state.steps = emptySteps(); // a generated pass writes its design forces into the collectives
    enter(form->Textbox4[4], 300);
    form->Option2[0]->setValue(true);
    form->DataSaved() = 1;
    state.suite.project.ProjectName = common::Cell(QStringLiteral("Halle"));
    form->mnuFNew_Click();
    closeProjectDialog();
    EXPECT_EQ(form->Textbox4[4]->value(), 200);
    EXPECT_TRUE(form->Option2[1]->isChecked());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Neue Datei"));
    EXPECT_EQ(state.suite.project.ProjectName.str(), QStringLiteral("Halle"));
    EXPECT_EQ(state.model.CollectiveN[1], 500);
    EXPECT_EQ(form->DataSaved(), 0);
}

TEST_F(MainWindowTest, EnterInABoxMovesOnAndEveryKeyMarksThePositionChanged)
{
    form->show();
    QApplication::setActiveWindow(form.get());
    QLineEdit* field = form->Textbox4[4]->field();
    field->setFocus();
    ASSERT_EQ(form->DataSaved(), 1);
    QKeyEvent digit(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    QApplication::sendEvent(field, &digit);
    EXPECT_EQ(form->DataSaved(), 0);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(field, &enter);
    EXPECT_FALSE(form->Textbox4[4]->isAncestorOf(QApplication::focusWidget()));
}

// A user's click on a button right after typing in a box: press and release
// are queued before the focus leaves the box, and the transfer that the
// leaving box runs must not swallow the release.
TEST_F(MainWindowTest, FirstClickOnAButtonAfterAnEditActs)
{
#if !BRAMIL_QUEUED_INPUT
    GTEST_SKIP() << "needs Qt's window-system interface (qt6-base-private-dev)";
#else
    form->show();
    QApplication::setActiveWindow(form.get());
    settle();
    auto typeAndClick = [&](platform::ValueBoxBase* box, const char* digits, QPushButton* button) {
        QLineEdit* field = box->field();
        field->setFocus();
        field->selectAll();
        for (const char* c = digits; *c; ++c) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_0 + (*c - '0'), Qt::NoModifier, QString(QLatin1Char(*c)));
            QApplication::sendEvent(field, &key);
        }
        QWindow* w = form->windowHandle();
        const QPoint at = button->mapTo(form.get(), button->rect().center());
        const QPoint global = button->mapToGlobal(button->rect().center());
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
            w, at, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
            w, at, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
        settle();
    };

    // ax typed as 80, then "Stütze zentrieren": back to bx/2 = 100 at once.
    typeAndClick(form->Textbox4[5], "80", form->ComZentrier);
    EXPECT_EQ(form->Textbox4[5]->value(), 100);
    EXPECT_EQ(state.model.ColumnAxisX, 100);

    // by typed as 250, then "Grafische Kontrolle": the window opens at once.
    typeAndClick(form->Textbox4[3], "250", form->ComGrafik);
    EXPECT_EQ(state.model.FootingWidthY, 250);
    EXPECT_NE(openWindow<Form16>(), nullptr);
#endif
}

// A new position is saved where "Projektdaten" says the project lies.
TEST_F(MainWindowTest, NewPositionIsSavedInTheProjectFolder)
{
    const QString folder = file(QStringLiteral("Halle Nord"));
    ASSERT_TRUE(QDir().mkpath(folder));
    form->DataSaved() = 1;
    form->mnuFNew_Click();
    auto* d = openWindow<common::ProjectDataDialog>();
    ASSERT_NE(d, nullptr);
    d->Text1[0]->setText(folder);
    d->ComEnde->click();
    settle();
    ASSERT_EQ(state.suite.project.ProjectPath, folder);

    dialogs->answerFile(folder + QStringLiteral("/Pos1.pd2"));
    form->mnuFSave_Click();
    ASSERT_FALSE(dialogs->fileRequests().empty());
    EXPECT_EQ(QDir(dialogs->fileRequests().back().initDir), QDir(folder));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/Pos1.pd2")));
}

// A position saved under a new name through "Projektdaten" is saved with the
// save dialog again: only the main window's own dialogs name it.
TEST_F(MainWindowTest, SaveAfterSaveAsThroughTheProjectDialogAsksAgain)
{
    form->mnuFSaveAs_Click();
    auto* d = openWindow<common::ProjectDataDialog>();
    ASSERT_NE(d, nullptr);
    dialogs->answerFile(file(QStringLiteral("unter.pd2")));
    d->ComEnde->click();
    settle();
    ASSERT_TRUE(QFileInfo::exists(file(QStringLiteral("unter.pd2"))));

    enter(form->Textbox4[4], 260);
    dialogs->answerFile(file(QStringLiteral("wieder.pd2")));
    form->mnuFSave_Click();
    EXPECT_EQ(dialogs->pending(), 0);
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("wieder.pd2"))));
}

// A file of an earlier version ends after the column-file link: it opens
// without a word, with what it holds and new-file values for the rest.
TEST_F(MainWindowTest, ShortFileOpensWithoutANotice)
{
    QList<QByteArray> l = fileLines(readAll(fixture("loads.pd2")));
    l.resize(215);
    writeAll(file(QStringLiteral("alt.pd2")), l.join("\r\n") + "\r\n");
    state.model.GammaGl = 1.3;
    const auto shownBefore = messages.shown().size();
    form->openDataFile(file(QStringLiteral("alt.pd2")));
    EXPECT_EQ(messages.shown().size(), shownBefore);
    EXPECT_EQ(form->windowTitle(), file(QStringLiteral("alt.pd2")));
    EXPECT_EQ(state.model.FootingWidthX, 240);
    EXPECT_EQ(form->Textbox4[4]->value(), 240);
    EXPECT_EQ(state.model.GammaGl, 1.1);
    EXPECT_TRUE(state.model.OverturningCheck);
}

// A text that is no number in the slot of "Mindestbewehrung erf." or of the
// compact-footing switch refuses the file: the box keeps the tick it had,
// the open position and the window title stay as they were.
TEST_F(MainWindowTest, ATextInASwitchSlotRefusesTheFile)
{
    const struct {
        int box;
        int line; // from 1
        int field;
        bool Model::*value;
    } cases[] = {{6, 5, 0, &Model::MinimumReinforcement}, {2, 13, 2, &Model::PunchingCompactOnly}};
    for (const auto& c : cases) {
        for (const QByteArray& text : {QByteArray("\"ja\""), QByteArray("ja")}) {
            for (const int tick : {0, 1}) {
                SCOPED_TRACE("Check" + std::to_string(c.box) + " = " + text.toStdString()
                             + (tick ? " ticked" : " unticked"));
                QList<QByteArray> l = fileLines(readAll(fixture("loads.pd2")));
                QList<QByteArray> parts = l[c.line - 1].split(',');
                parts[c.field] = text;
                l[c.line - 1] = parts.join(',');
                l[177] = "#TRUE#,#FALSE#"; // not always after Heft 525: the compact-footing box counts
                const QString path = file(QStringLiteral("text%1%2.pd2").arg(c.box).arg(tick));
                writeAll(path, l.join("\r\n") + "\r\n");
                form->Check[5]->setValue(0);
                form->Check[c.box]->setValue(tick);
                const QString title = form->windowTitle();
                const QByteArray before = dataFileBytes(state.model);
                messages.expect(QStringLiteral("nicht geladen"));
                form->openDataFile(path);
                EXPECT_EQ(form->windowTitle(), title);
                EXPECT_EQ(form->Check[c.box]->Value(), tick);
                EXPECT_EQ(state.model.*c.value, tick == 1);
                EXPECT_EQ(dataFileBytes(state.model), before);
                form->Check[c.box]->setValue(0);
            }
        }
    }
}

// With characteristic loads a quoted text in a force of collective 2
// opens the file: the run that follows the reading replaces it by the
// combination's design value, and a run stopped by the socket checks
// leaves it, so it is saved as it stood.
TEST_F(MainWindowTest, ATextInALaterCollectivesForceOpensWithCharacteristicLoads)
{
    const struct {
        const char* what;
        bool socketStops;
    } cases[] = {{"run", false}, {"socket too deep", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QList<QByteArray> l = fileLines(readAll(fixture("loads.pd2")));
        l[23] = "\"abc\""; // CollectiveN(2)
        l[27] = "\"\""; // CollectiveMx(2)
        if (c.socketStops) {
            l[547] = "2"; // an attached socket
            l[551] = "86,60,5"; // tk 86 cm in a footing of 90 cm
        }
        const QString path = file(QStringLiteral("text%1.pd2").arg(int(c.socketStops)));
        writeAll(path, l.join("\r\n") + "\r\n");
        const auto shownBefore = messages.shown().size();
        form->openDataFile(path);
        EXPECT_EQ(messages.shown().size(), shownBefore);
        EXPECT_EQ(form->windowTitle(), path);
        EXPECT_EQ(form->Label4[0]->text().startsWith(QStringLiteral("Fehler bei Köcher")), c.socketStops);
        form->saveFile();
        const QList<QByteArray> saved = fileLines(readAll(path));
        ASSERT_GE(saved.size(), 28);
        if (c.socketStops) {
            EXPECT_EQ(saved[23], "\"abc\"");
            EXPECT_EQ(saved[27], "\"\"");
        } else {
            // Combination 2 is 1,35*G: G = 400 kN with Mx = 12,5 kNm on a
            // column in the footing's middle.
            EXPECT_NEAR(saved[23].toDouble(), 1.35 * 400, 1e-9);
            EXPECT_NEAR(saved[27].toDouble(), 1.35 * 12.5, 1e-9);
        }
    }
}

TEST_F(MainWindowTest, FileWithImpossibleCountsChangesNothing)
{
    QList<QByteArray> l = fileLines(readAll(fixture("loads.pd2")));
    l[215] = "60,1"; // more point loads than the table holds
    writeAll(file(QStringLiteral("zuviel.pd2")), l.join("\r\n") + "\r\n");
    enter(form->Textbox4[4], 260);
    const QByteArray before = dataFileBytes(state.model);
    messages.expect(QStringLiteral("nicht geladen"));
    form->openDataFile(file(QStringLiteral("zuviel.pd2")));
    EXPECT_EQ(dataFileBytes(state.model), before);
    EXPECT_EQ(form->Textbox4[4]->value(), 260);
    EXPECT_EQ(form->windowTitle(), QStringLiteral(" BRAMIL SOFTWARE 2011"));
}

// Values beyond the input boxes open into the boxes as they stand, compute
// and save back to the same bytes: a 40 x 40 x 4 m footing (boxes up to 30 m
// and 3 m) under a centric design N of 60000 kN (box +-50000) with the
// factor 12 (box up to 10), no soil and zul. Sigma 2500 kN/m² (box up to
// 2000): V = 40 * 40 * 4 * 25 + 12 * 60000 = 880000 kN, V/A = 550 kN/m².
TEST_F(MainWindowTest, ValuesBeyondTheBoxesOpenComputeAndSaveBack)
{
    // In the digits the program writes (0.8, not .8).
    Model read;
    ASSERT_EQ(readDataBytes(readAll(fixture("loads.pd2")), read), ReadOutcome::Loaded);
    QList<QByteArray> l = fileLines(dataFileBytes(read));
    l[2] = "2500,35,5,6,5,6";
    l[10] = "4000,4000,400,40,40,2000,2000";
    l[13] = "60000";
    l[18] = "0";  // soil unit weight
    l[19] = "0";  // soil height
    l[20] = "0";  // surcharge
    l[21] = "12"; // factor
    l[178] = "#FALSE#";
    // No point or line loads: the collectives are entered.
    l[215] = "0,0";
    l.erase(l.begin() + 216, l.begin() + 230);
    const QByteArray bytes = l.join("\r\n") + "\r\n";
    const QString path = file(QStringLiteral("gross.pd2"));
    writeAll(path, bytes);
    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    EXPECT_EQ(form->windowTitle(), path);
    EXPECT_EQ(form->Textbox4[4]->value(), 4000);
    EXPECT_EQ(form->Textbox4[3]->value(), 4000);
    EXPECT_EQ(form->Textbox4[6]->value(), 400);
    EXPECT_EQ(form->Textbox1[5]->value(), 2500);
    EXPECT_EQ(form->Textbox7[2]->value(), 12);
    EXPECT_EQ(state.model.CollectiveN[1], 60000);
    EXPECT_EQ(form->Label4[0]->text(), QStringLiteral("max. Bodenpressung nach DIN 1054 = 550,000 kN/m²"));
    form->mnuFSave_Click();
    EXPECT_EQ(form->DataSaved(), 1);
    EXPECT_EQ(readAll(path), bytes);
}

// A file with a footing width of 0 or with covers beyond the 90 cm depth
// (d = 90 - 95 cm in both directions) opens as written and computes: what
// divides by the width or needs a depth says it cannot be done, and neither
// the summary, the view nor the printout shows a number that could not be
// formed or a check passed on one.
struct NoSectionCase {
    const char* name;
    int line; // from 1
    const char* text;
    std::vector<QString> summary; // lines 0..2 (a null one not looked at)
    std::vector<QString> notes;   // in the view and the printout
    std::vector<QString> absent;
};

class FileWithoutSection : public MainWindowTest, public ::testing::WithParamInterface<NoSectionCase> {};

TEST_P(FileWithoutSection, OpensAndSaysWhatCannotBeChecked)
{
    const NoSectionCase& c = GetParam();
    state.tables = common::test::shippedDesignTables();
    QList<QByteArray> l = fileLines(readAll(fixture("loads.pd2")));
    l[c.line - 1] = c.text;
    const QString path = file(QStringLiteral("ohne.pd2"));
    writeAll(path, l.join("\r\n") + "\r\n");
    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    ASSERT_EQ(form->windowTitle(), path);
    const Model& m = state.model;
    const QList<QByteArray> written = c.line == 11 ? QByteArray(c.text).split(',') : QList<QByteArray>{};
    if (c.line == 11)
        EXPECT_EQ(m.FootingWidthX, written[0].toDouble());
    else
        EXPECT_EQ(std::vector<double>({m.RebarCoverD1, m.RebarCoverD3, m.RebarCoverD2, double(m.RebarCoverD4)}),
                  std::vector<double>({-100, -100, 95, 95}));
    for (int i = 0; i < 3; ++i) {
        if (!c.summary[std::size_t(i)].isNull()) {
            EXPECT_EQ(form->Label4[i]->text(), c.summary[std::size_t(i)]) << i;
        }
    }

    // As the result buttons leave the results for the view and the printout.
    state.steps.SumChosenReinforcement(state.model, state.results);
    platform::RichTextBox box;
    BuildResultView(box, ReportInput{state.model, state.suite.project, state.analysis, state.design, state.results});
    const QString view = box.Text();
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    common::SettingsFiles files(common::SettingsForm::Short);
    PrintState p{page, state.model, state.analysis, state.design, state.results, state.suite, state.remarks, files};
    p.PrintSystemPicture = p.PrintCheckGraphic = p.PrintRemarkTexts = false;
    PrintCalculation(p);
    QString printed;
    for (const platform::RecordedPrimitive& r : page.primitives())
        if (r.kind == platform::RecordedPrimitive::Kind::Text)
            printed += r.text + QLatin1Char('\n');
    // Apart from "G,inf", the lower partial factor.
    const QRegularExpression noNumber(QStringLiteral("(?<![,A-Za-z])(inf|nan)(?![A-Za-z])"),
                                      QRegularExpression::CaseInsensitiveOption);
    for (const QString& text : {view, printed}) {
        EXPECT_FALSE(noNumber.match(text).hasMatch()) << noNumber.match(text).captured().toStdString();
        for (const QString& note : c.notes)
            EXPECT_TRUE(text.contains(note)) << note.toStdString();
        for (const QString& not_ : c.absent)
            EXPECT_FALSE(text.contains(not_)) << not_.toStdString();
    }
    // Both open as they were written and save back to what they hold.
    form->mnuFSave_Click();
    Model again;
    ASSERT_EQ(readDataBytes(readAll(path), again), ReadOutcome::Loaded);
    EXPECT_EQ(again.FootingWidthX, m.FootingWidthX);
    EXPECT_EQ(again.RebarCoverD2, m.RebarCoverD2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileWithoutSection,
    ::testing::Values(
        // Every combination gapes without a width: the summary stops the design.
        NoSectionCase{"widthZero",
                      11,
                      "0,220,90,40,35,120,110",
                      {QStringLiteral("Bei mindestens einem Lastkollektiv entsteht eine unzul. klaffende Fuge!"),
                       QStringLiteral("Bemessung nicht möglich!"), QStringLiteral("Abmessungen vergrößern!")},
                      // The view's ratio cells say "nicht möglich", the printed maxima
                      // "kein Nachweis möglich"; no ratio of 0 stands anywhere.
                      {QStringLiteral(" möglich")},
                      {QStringLiteral("0,0000"), QStringLiteral("= 0,000 >"), QStringLiteral("erf.As")}},
        NoSectionCase{"coversBeyondTheDepth",
                      3,
                      "300,35,-100,-100,95,95",
                      {QString(),
                       QStringLiteral("Biegebemessung nicht möglich (Druckzone zu klein) --> Fundamentdicke vergrößern!"),
                       QStringLiteral("Durchstanznachweis nicht möglich, da die Achsabstände der Bewehrung keine "
                                      "statische Höhe lassen!")},
                      {QStringLiteral("Biegebemessung nicht möglich (Druckzone zu klein) --> Fundamentdicke vergrößern!"),
                       QStringLiteral("Durchstanznachweis nicht möglich, da die Achsabstände der Bewehrung keine "
                                      "statische Höhe lassen!")},
                      {QStringLiteral("erforderlich !"), QStringLiteral("Durchstanzbewehrung erforderlich"),
                       QStringLiteral("dm ="), QStringLiteral("erf.Asx"), QStringLiteral("bx/8")}}),
    [](const ::testing::TestParamInfo<NoSectionCase>& i) { return std::string(i.param.name); });

// The real analysis behind the window's steps. 2 x 2 x 0.6 m, a design N of
// 1000 kN with the default factor 0.7, soil 19 kN/m³ x 0.8 m and q 5 kN/m²:
// V = 700 + 60 + 58.368 + 13.44 = 831.808 kN, V/A = 207.952 kN/m².
TEST_F(MainWindowTest, TheRunAnalysesTheDesignCollectives)
{
    Model& m = state.model;
    m.GenerateCombinations = false;
    m.FootingWidthX = m.FootingWidthY = 200;
    m.FootingDepth = 60;
    m.ColumnWidthX = m.ColumnWidthY = 40;
    m.RebarCoverD4 = 5;
    m.CollectiveN[1] = 1000;
    Summary summary;
    ASSERT_TRUE(runCalculation(m, state.results, state.steps, summary));
    EXPECT_EQ(summary.line[0], QStringLiteral("max. Bodenpressung nach DIN 1054 = 207,952 kN/m²"));
}

// Characteristic loads through the window's steps, in both snow modes. G 300,
// S 100, W+x with Hx 30 kN and My −60 kNm on 2 x 2 x 0.6 m without soil:
// "1,00*G + 1,50*W+x + 1,50*0,50*S" governs with V 460 kN, ex 78/460 m and
// 460 / ((2 − 2·0.16957)·2) = 138.482 kN/m² on the effective area.
// After a run with characteristic loads the collectives hold the column's
// own design forces: a load standing on the footing is not the column's.
TEST_F(MainWindowTest, CollectivesHoldTheColumnForcesAfterAGeneratedRun)
{
    for (bool snow : {false, true}) {
        Model& m = state.model;
        m.GenerateCombinations = true;
        m.SnowAccidental = snow;
        m.FootingWidthX = m.FootingWidthY = 200;
        m.FootingDepth = 60;
        m.CharLoadN[KindG] = 300;
        m.PointLoadCount = 1;
        m.PointLoads[1] = {0, 1, 50, 0, 0};
        Summary summary;
        ASSERT_TRUE(runCalculation(m, state.results, state.steps, summary));
        // 1,35 * 300 = 405 kN, not 1,35 * 350.
        EXPECT_DOUBLE_EQ(m.CollectiveN[2], 405) << snow;
    }
}

TEST_F(MainWindowTest, TheRunAnalysesGeneratedCombinations)
{
    for (bool snow : {false, true}) {
        Model& m = state.model;
        m.GenerateCombinations = true;
        m.SnowAccidental = snow;
        m.FootingWidthX = m.FootingWidthY = 200;
        m.FootingDepth = 60;
        m.CollectiveSurcharge[1] = 0;
        m.CollectiveSoilUnitWeight[1] = 0;
        m.CollectiveSoilHeight[1] = 0;
        m.CharLoadN[KindG] = 300;
        m.CharLoadN[KindS] = 100;
        m.CharLoadHx[KindWindPlusX] = 30;
        m.CharLoadMy[KindWindPlusX] = -60;
        // Collectives entered for the other mode, which the pass works over.
        m.CollectiveN[1] = 500;
        m.CollectiveMy[2] = 40;
        Summary summary;
        ASSERT_TRUE(runCalculation(m, state.results, state.steps, summary));
        EXPECT_EQ(summary.line[0], QStringLiteral("max. Bodenpressung nach DIN 1054 = 138,482 kN/m²")) << snow;
        // With accidental snow: 40 entries, the 26 with accompanying snow and
        // the 8 with snow leading an accompanying wind.
        EXPECT_EQ(state.results.CombinationCount, 74);
        // Collective 1 keeps what was entered; collective 2 holds combination
        // 2, 1,35*G: N 1,35 * 300 = 405 kN, My 0.
        EXPECT_EQ(m.CollectiveN[1], 500);
        EXPECT_DOUBLE_EQ(m.CollectiveN[2], 405) << snow;
        EXPECT_EQ(m.CollectiveMy[2], 0) << snow;
    }
}

// A value that comes into a box without a key the window sees marks the
// position changed at once: "&Neu" from the menu leaves no box, yet asks
// and keeps the value on Cancel. A value the program writes marks nothing.
TEST_F(MainWindowTest, AValueEnteredWithoutAKeyMarksThePositionChanged)
{
    ASSERT_TRUE(platform::test::showActive(form.get()));
    struct Field { const char* what; QLineEdit* field; double value; };
    const Field fields[] = {
        {"cohesion cu,k", form->Textbox1[1] ? form->Textbox1[1]->field() : nullptr, 20},
        {"width bx", form->Textbox4[4] ? form->Textbox4[4]->field() : nullptr, 250},
        {"column load", form->Textbox5[0] ? form->Textbox5[0]->field() : nullptr, 20},
        {"surcharge q", form->Textbox6[0] ? form->Textbox6[0]->field() : nullptr, 20},
        {"punching load factor", form->Textbox7[0] ? form->Textbox7[0]->field() : nullptr, 2},
    };
    struct Way { const char* what; std::function<void(QLineEdit*, const QString&)> act; bool marks; };
    const Way ways[] = {
        {"pasted from the context menu", [](QLineEdit* e, const QString& v) {
             QGuiApplication::clipboard()->setText(v);
             e->selectAll();
             e->paste();
         }, true},
        {"dropped or pasted with the middle button", [](QLineEdit* e, const QString& v) {
             e->selectAll();
             e->insert(v);
         }, true},
        {"pasted, then the box left", [](QLineEdit* e, const QString& v) {
             e->setFocus();
             QGuiApplication::clipboard()->setText(v);
             e->selectAll();
             e->paste();
             e->clearFocus();
             platform::test::settle();
         }, true},
        {"set by the program", [](QLineEdit* e, const QString& v) { e->setText(v); }, false}};
    // A leave shows the value taken in the box's own format.
    const auto shown = [](const QLineEdit* e) { return QString(e->text()).replace(u',', u'.').toDouble(); };
    for (const Field& f : fields) {
        ASSERT_NE(f.field, nullptr) << f.what;
        // The column-load boxes show for design collectives; the engineer
        // reaches a box on its own tab page.
        form->Option2[0]->setValue(true);
        for (int page = 0; page < 3 && !f.field->isVisible(); ++page)
            form->SSTab1->setTab(page);
        ASSERT_TRUE(f.field->isVisible()) << f.what;
        for (const Way& way : ways) {
            f.field->setText(QStringLiteral("1"));
            form->DataSaved() = 1;
            way.act(f.field, QString::number(f.value));
            ASSERT_EQ(shown(f.field), f.value) << f.what << ", " << way.what;
            EXPECT_EQ(form->DataSaved(), way.marks ? 0 : 1) << f.what << ", " << way.what;
            if (!way.marks)
                continue;
            const qsizetype asked = messages.shown().size();
            messages.expect(kSaveQuestion, platform::vbCancel);
            form->mnuFNew_Click();
            EXPECT_EQ(messages.shown().size(), asked + 1) << f.what << ", " << way.what;
            EXPECT_EQ(messages.pending(), 0) << f.what << ", " << way.what;
            EXPECT_EQ(shown(f.field), f.value) << f.what << ", " << way.what;
        }
    }
}

// The project data and the remarks are part of the position's file: taking
// a changed value over from their dialogs marks the position changed, so
// that "Neu" asks and Cancel keeps the value; taking over what the dialog
// showed marks nothing.
TEST_F(MainWindowTest, DialogsTakingOverAChangedValueMarkThePositionChanged)
{
    using common::test::takeOverOpenProjectData;
    using common::test::takeOverOpenRemarks;
    const common::test::DialogChange cases[] = {
        {"project data: position number", [&] {
             form->mnuProjekt_Click();
             takeOverOpenProjectData([](common::ProjectDataDialog& d) { d.Text1[1]->setText(QStringLiteral("F7")); });
             EXPECT_EQ(state.suite.project.PositionNumber.str(), QStringLiteral("F7"));
         }, true},
        {"project data: remark", [&] {
             form->mnuProjekt_Click();
             takeOverOpenProjectData([](common::ProjectDataDialog& d) { d.Text1[3]->setText(QStringLiteral("Einzelfundament Achse 3")); });
         }, true},
        {"project data: nothing edited", [&] {
             form->mnuProjekt_Click();
             takeOverOpenProjectData([](common::ProjectDataDialog&) {});
         }, false},
        {"remarks: a remark line", [&] {
             form->ComBem_Click();
             takeOverOpenRemarks([](common::PositionRemarksDialog& d) { d.Text1->setPlainText(QStringLiteral("Baugrundgutachten vom 12.03.")); });
             EXPECT_EQ(state.remarks.RemarkLines(1), QStringLiteral("Baugrundgutachten vom 12.03."));
         }, true},
        {"remarks: a preliminary line", [&] {
             form->ComBem_Click();
             takeOverOpenRemarks([](common::PositionRemarksDialog& d) { d.Text2->setPlainText(QStringLiteral("Vorabzug")); });
         }, true},
        {"remarks: nothing edited", [&] {
             form->ComBem_Click();
             takeOverOpenRemarks([](common::PositionRemarksDialog&) {});
         }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        form->DataSaved() = 1; // as a save leaves it
        c.run();
        EXPECT_EQ(form->DataSaved(), c.marks ? 0 : 1);
        if (!c.marks || form->DataSaved() != 0)
            continue;
        const qsizetype asked = messages.shown().size();
        messages.expect(kSaveQuestion, platform::vbCancel);
        form->mnuFNew_Click();
        EXPECT_EQ(messages.shown().size(), asked + 1);
        EXPECT_EQ(messages.pending(), 0);
    }
}
