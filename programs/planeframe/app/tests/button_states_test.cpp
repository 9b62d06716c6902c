/*
 * Drives the main window through its two state switches and its click handlers, and checks which
 * controls end up enabled, which view and result set are current, and how often something is
 * drawn. Each test calls closeProjectDialog() first, sets up the model that the fixture shares
 * with the window, and then calls the handlers directly. The model has to be filled before the
 * switches run, because the enabled buttons and the result set list depend on its mode and counts.
 * Buttons and list entries count from 0, while CurrentView and CurrentResultSet count from 1, with
 * view 0 standing for the input state.
 */
#include "programs/planeframe/app/tests/main_window_fixture.h"

#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/value_box.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include <map>
#include <string>

namespace planeframe::test {
namespace {

using ButtonStates = MainWindowTest;

// The enabled state of every control and menu that the two switches touch.
std::map<std::string, bool> enableStates(Form1& w)
{
    // isEnabledTo(&w) gives the state a control would have if the window itself were enabled. A
    // plain isEnabled() would report every child as off while the window is disabled.
    std::map<std::string, bool> s;
    for (int i = 0; i < ViewButtonCount; ++i)
        s["Comm1(" + std::to_string(i) + ")"] = w.Comm1[std::size_t(i)]->isEnabledTo(&w);
    s["ComScreenshot"] = w.ComScreenshot->isEnabledTo(&w);
    s["ComDruck"] = w.ComDruck->isEnabledTo(&w);
    s["ComZoomAus"] = w.ComZoomAus->isEnabledTo(&w);
    s["WerteButton"] = w.WerteButton->isEnabledTo(&w);
    s["LFLabel"] = w.LFLabel->isEnabledTo(&w);
    s["LFListe"] = w.LFListe->isEnabledTo(&w);
    s["VScroll1"] = w.VScroll1->isEnabledTo(&w);
    s["HScroll1"] = w.HScroll1->isEnabledTo(&w);
    // The text box is asked through its own input flag, not through the enabled state of the
    // widget.
    s["Textbox1"] = w.Textbox1->inputenabled();
    s["Check1"] = w.Check1->isEnabledTo(&w);
    s["ComSystem"] = w.ComSystem->isEnabledTo(&w);
    s["ComLasten"] = w.ComLasten->isEnabledTo(&w);
    s["ComRechnen"] = w.ComRechnen->isEnabledTo(&w);
    s["ComAusgabe"] = w.ComAusgabe->isEnabledTo(&w);
    s["mnuAusgabe"] = w.mnuAusgabe->isEnabledTo(&w);
    // The key is the full menu text including the "&", so the names in fileMenu() must match the
    // labels character for character.
    for (QAction* a : w.mnuDatei->actions())
        if (!a->isSeparator())
            s["Datei:" + a->text().toStdString()] = a->isEnabled();
    return s;
}

// One row of the table: mode and bedded go into the model, then state1 and state2 are passed to
// buttonsonandoff1 and buttonsonandoff2. The list of enabled names leaves out the output, print
// and screenshot controls, whose expected state the test derives from the two switch values.
struct StateCase {
    const char* name;
    int state1;
    int state2;
    int mode;
    int bedded;
    // Controls whose state differs from "everything off but the always-on ones".
    std::vector<std::string> enabled;
};

// These entries are expected on in every row. An action added to the menu but not here is expected
// off, since the test presets each key it finds to false.
std::vector<std::string> fileMenu()
{
    return {"Datei:&Neu", "Datei:&Öffnen", "Datei:&Speichern", "Datei:S&peichern unter", "Datei:&Bramil - Projektmanager",
            "Datei:S&chließen"};
}

TEST_F(ButtonStates, TableAfterBothSwitches)
{
    const std::vector<std::string> always = {"ComSystem", "ComLasten"};
    const std::vector<std::string> resultView = {"Comm1(0)", "Comm1(1)", "Comm1(2)", "Comm1(3)", "Comm1(4)", "Comm1(5)",
                                                 "ComZoomAus", "WerteButton", "LFLabel", "LFListe", "VScroll1", "HScroll1", "Check1"};
    // Takes the first list by value, so the shared lists stay unchanged and can be used again in
    // later rows.
    auto plus = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // Comm1(6) to Comm1(9) are expected in modes 2 and 3, and Comm1(10) only in the row with
    // bedded bars. ComRechnen is listed exactly where state2 is 2.
    const StateCase cases[] = {
        {"input state", 1, 1, 1, 0, plus(always, fileMenu())},
        {"input state, calculation allowed", 1, 2, 1, 0, plus(plus(always, fileMenu()), {"ComRechnen"})},
        {"result view, single load cases", 2, 1, 1, 0, plus(plus(always, fileMenu()), resultView)},
        {"result view, combinations, bedding", 2, 2, 3, 2,
         plus(plus(plus(always, fileMenu()), resultView),
              {"Comm1(6)", "Comm1(7)", "Comm1(8)", "Comm1(9)", "Comm1(10)", "ComRechnen"})},
        {"result view, extremization without bedding", 2, 1, 2, 0,
         plus(plus(plus(always, fileMenu()), resultView), {"Comm1(6)", "Comm1(7)", "Comm1(8)", "Comm1(9)"})},
    };
    closeProjectDialog();
    // All rows run on the same window, so without the reset below a row could pass on what the
    // previous one left behind.
    for (const StateCase& c : cases) {
        model->CalculationMode = Int16(c.mode);
        model->BeddedBarCount = Int16(c.bedded);
        // Start from everything on, so that every switch has to act.
        for (QToolButton* b : window->Comm1)
            b->setEnabled(true);
        window->ComScreenshot->setEnabled(true);
        window->ComDruck->setEnabled(true);
        window->ComRechnen->setEnabled(true);
        window->setOutputEnabled(true);
        // The exception to the reset: the input starts off and no row lists it, so the test fails
        // if either switch turns it on.
        window->Textbox1->setInputenabled(false);
        window->buttonsonandoff1(c.state1);
        window->buttonsonandoff2(c.state2);
        // The screenshot and print buttons are left as they were in state 2;
        // buttonsonandoff2(1) turns the screenshot off in any case.
        auto states = enableStates(*window);
        // Built from the keys that were found, so both maps cover the same controls. A misspelt
        // name in a row adds an extra key and makes the comparison fail.
        std::map<std::string, bool> want;
        for (const auto& [name, on] : states)
            want[name] = false;
        for (const std::string& n : c.enabled)
            want[n] = true;
        // "Ausgabe" is only switched off (by state 1 of the second switch).
        want["ComAusgabe"] = want["mnuAusgabe"] = c.state2 == 2;
        // State 1 of the first switch turns both buttons off. With states 2 and 1 print stays on
        // and the screenshot is off; with 2 and 2 both stay on.
        if (c.state1 == 2) {
            want["ComDruck"] = true;
            want["ComScreenshot"] = c.state2 != 1;
        }
        EXPECT_EQ(states, want) << c.name;
        EXPECT_EQ(window->CurrentView, c.state1 == 2 ? 1 : 0) << c.name;
        EXPECT_EQ(window->CurrentResultSet, 1) << c.name;
    }
}

TEST_F(ButtonStates, ResultSetListByMode)
{
    closeProjectDialog();
    Model& m = *model;
    m.LoadCaseCount = 3;
    m.LoadCaseName(1) = QStringLiteral("A");
    m.LoadCaseName(2) = QStringLiteral("B");
    m.LoadCaseName(3) = QStringLiteral("C");
    struct Case {
        int mode;
        int lfk;
        QStringList entries;
    };
    // The list grows with the mode: 3 load cases alone, 3 + 2 = 5 with the extremes, and 3 + 2 + 2
    // = 7 with two combinations and their extremes.
    const Case cases[] = {
        {1, 0, {"LF 1: A", "LF 2: B", "LF 3: C"}},
        {2, 0, {"LF 1: A", "LF 2: B", "LF 3: C", "min-Werte aus Extremierung (gamma-fach)", "max-Werte aus Extremierung (gamma-fach)"}},
        {3, 2, {"LF 1: A", "LF 2: B", "LF 3: C", "LFK 1 (gamma-fach)", "LFK 2 (gamma-fach)", "min-Werte aus LFK (gamma-fach)",
                "max-Werte aus LFK (gamma-fach)"}},
    };
    for (const Case& c : cases) {
        m.CalculationMode = Int16(c.mode);
        m.LfkCount = Int16(c.lfk);
        window->BuildResultSetNames();
        window->buttonsonandoff1(2);
        // The whole list is compared, in order, so entries left over from the previous mode would
        // show up as well.
        QStringList listed;
        for (int i = 0; i < window->LFListe->ListCount(); ++i)
            listed << window->LFListe->List(i);
        EXPECT_EQ(listed, c.entries) << c.mode;
        EXPECT_EQ(window->LFListe->ListIndex(), 0);
        // The drawing area stays empty until a view button is pressed.
        EXPECT_EQ(window->Picture1->Image().pixel(5, 5), window->Picture1->Image().pixel(50, 50));
    }
}

// Choosing the first result set is a click on the list: it redraws the view
// that is current before the switch (none after the input state), and only
// then the system view becomes the current one.
TEST_F(ButtonStates, FirstListEntryRedrawsTheViewCurrentBefore)
{
    closeProjectDialog();
    Model& m = *model;
    m.LoadCaseCount = 2;
    m.CalculationMode = 1;
    window->BuildResultSetNames();
    Drawings& d = window->drawings();

    // The input state sets the current view to 0, so the list selection made by the next switch
    // has nothing to redraw.
    window->buttonsonandoff1(1);
    const int before = d.drawCount;
    window->ComScreenshot->setEnabled(false);
    window->ComDruck->setEnabled(false);
    window->buttonsonandoff1(2);
    EXPECT_EQ(d.drawCount, before);
    EXPECT_FALSE(window->ComScreenshot->isEnabled());
    EXPECT_FALSE(window->ComDruck->isEnabled());
    EXPECT_EQ(window->CurrentView, 1);

    // Button 2 makes view 3 current and list index 1 selects result set 2. Switching to state 2
    // then goes back to index 0, which draws view 3 once more with result set 1 before CurrentView
    // becomes 1.
    window->Comm1_Click(2);
    window->LFListe->setListIndex(1);
    ASSERT_EQ(d.lastView, 3);
    window->buttonsonandoff1(2);
    EXPECT_EQ(d.lastView, 3);
    EXPECT_EQ(d.lastResultSet, 1);
    EXPECT_EQ(window->CurrentView, 1);
    EXPECT_EQ(window->CurrentResultSet, 1);
}

TEST_F(ButtonStates, ViewSwitchRedrawsAndValuesToggle)
{
    closeProjectDialog();
    Model& m = *model;
    m.LoadCaseCount = 2;
    window->BuildResultSetNames();
    window->buttonsonandoff1(2);
    Drawings& d = window->drawings();

    window->Comm1_Click(1);
    EXPECT_EQ(window->CurrentView, 2);
    EXPECT_EQ(d.lastView, 2);
    EXPECT_TRUE(window->ComScreenshot->isEnabled());
    EXPECT_TRUE(window->Textbox1->inputenabled());

    window->LFListe->setListIndex(1);
    EXPECT_EQ(window->CurrentResultSet, 2);
    EXPECT_EQ(d.lastResultSet, 2);

    // " Werte": the first click hides the values of the view, the second shows them.
    window->WerteButton_Click();
    EXPECT_EQ(m.ValuesToggle, 1);
    // ShowValues is indexed by the view, here 2, the one current since Comm1_Click(1).
    EXPECT_EQ(m.ShowValues(2), 0);
    window->WerteButton_Click();
    EXPECT_EQ(m.ShowValues(2), 1);

    // The combined view is not redrawn by the scale box or the number switch.
    window->Comm1_Click(5);
    EXPECT_EQ(d.lastView, 6);
    EXPECT_FALSE(window->ComScreenshot->isEnabled());
    EXPECT_FALSE(window->WerteButton->isEnabled());
    // Drawn without their border, the quarters get a single one afterwards.
    for (platform::PictureBox* q : window->PictureQuarter) {
        EXPECT_TRUE(q->Visible());
        EXPECT_EQ(q->BorderStyle(), 1);
    }
    // Baseline for the combined view: the scale box and the number switch must leave the count
    // alone, although the switch still writes ShowNumbers. The list selection adds exactly one
    // drawing, and the zoom steps after it add none.
    const int before = d.drawCount;
    window->Textbox1_LostFocus();
    window->Check1->setValue(0);
    EXPECT_EQ(m.ShowNumbers, 0);
    EXPECT_EQ(d.drawCount, before);
    window->LFListe->setListIndex(0);
    EXPECT_EQ(d.drawCount, before + 1);
    // Zooming in and out leaves the four small diagrams as they are drawn.
    d.Picture1_Click();
    EXPECT_EQ(window->ZoomStep, 1);
    d.ComZoomAus_Click();
    EXPECT_EQ(window->ZoomStep, 0);
    EXPECT_EQ(m.ZoomFactor, 1);
    EXPECT_EQ(window->Picture1->Width(), window->Picture2->Width());
    EXPECT_EQ(d.drawCount, before + 1);
    EXPECT_EQ(window->CurrentView, 6);

    // A quarter shows its diagram alone with the same result set.
    emit window->PictureQuarter[2]->Click();
    // Quarter 2 leads to view 4, and the quarters are hidden again once a single diagram is shown.
    EXPECT_EQ(d.lastView, 4);
    for (platform::PictureBox* q : window->PictureQuarter)
        EXPECT_FALSE(q->Visible());
}

TEST_F(ButtonStates, LoadInputNeedsASystem)
{
    closeProjectDialog();
    platform::test::ScriptedMessages messages;
    // The expected message is registered before the click, because the click itself raises it.
    messages.expectExactly(QStringLiteral("Es wurde noch kein System eingegeben ! "), QStringLiteral("Hinweis"));
    window->ComLasten_Click();
    EXPECT_EQ(visibleWindowTitled(QStringLiteral("  Lasteingabe")), nullptr);
    EXPECT_EQ(window->CurrentView, 0);
}

TEST_F(ButtonStates, CalculationOffersPresentResults)
{
    closeProjectDialog();
    model->ResultsPresent = true;
    platform::test::ScriptedMessages messages;
    messages.expectExactly(QStringLiteral("Die Ergebnisse des letzten Rechenganges liegen noch vor.\nSollen diese Ergebnisse übernommen werden ? "),
                           QStringLiteral(" Hinweis und Abfrage zur Berechnung"), platform::vbYes);
    window->ComRechnen_Click();
    // The output choice is open at this point and the window is disabled, so only isEnabledTo can
    // show that the output controls were switched on.
    EXPECT_TRUE(window->ComAusgabe->isEnabledTo(window.get()));
    EXPECT_TRUE(window->mnuAusgabe->isEnabledTo(window.get()));
    ASSERT_NE(window->outputChoice(), nullptr);
    EXPECT_FALSE(window->isEnabled());
    // Choice 7 ends the output choice: the window is enabled again and outputChoice() returns
    // null.
    window->outputChoice()->ComAuswahl_Click(7);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(window->outputChoice(), nullptr);

    // ResultsPresent was set only once, so the question has to come up again after the first
    // answer. "No" leads to the calculation settings instead of the output choice.
    messages.expect(QStringLiteral("Die Ergebnisse des letzten Rechenganges"), platform::vbNo);
    window->ComRechnen_Click();
    EXPECT_NE(visibleWindowTitled(QStringLiteral("  Einstellungen zur Berechnung")), nullptr);
}

TEST_F(ButtonStates, OutputMenuStaysOffWhenTheWindowIsEnabledAgain)
{
    closeProjectDialog();
    ASSERT_FALSE(window->mnuAusgabe->isEnabledTo(window.get()));
    window->ComAusgabe_Click();
    ASSERT_NE(window->outputChoice(), nullptr);
    EXPECT_FALSE(window->isEnabled());
    window->outputChoice()->ComAuswahl_Click(7);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_FALSE(window->mnuAusgabe->isEnabledTo(window.get()));
    // The menu's action is checked too, because the menu bar goes by the action and not by the
    // menu widget. Qt enables children along with their parent unless they were disabled
    // explicitly, and the menu has to count as such a child.
    EXPECT_FALSE(window->mnuAusgabe->menuAction()->isEnabled());
    // The output choice enables "Berechnung" when it goes.
    EXPECT_TRUE(window->ComRechnen->isEnabledTo(window.get()));
}

// "Ausgabe" on a choice that is open already: the input state again, and the
// same choice in front.
TEST_F(ButtonStates, OutputOnAnOpenChoiceSetsTheInputStateAgain)
{
    closeProjectDialog();
    window->ComAusgabe_Click();
    Form12* choice = window->outputChoice();
    ASSERT_NE(choice, nullptr);
    // Puts the window into the result view behind the open choice. Without this the checks after
    // the second click would hold even if that click did nothing.
    window->buttonsonandoff1(2);
    ASSERT_EQ(window->CurrentView, 1);
    ASSERT_TRUE(window->Check1->isEnabledTo(window.get()));
    window->ComAusgabe_Click();
    EXPECT_EQ(window->CurrentView, 0);
    EXPECT_FALSE(window->Check1->isEnabledTo(window.get()));
    EXPECT_FALSE(window->LFListe->isEnabledTo(window.get()));
    EXPECT_EQ(window->outputChoice(), choice);
    EXPECT_TRUE(choice->isVisible());
    // Comparing the pointer alone would not notice a second form, so the loaded ones among all
    // top-level widgets are counted.
    int loaded = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<Form12*>(w); f && f->isLoaded())
            ++loaded;
    EXPECT_EQ(loaded, 1);
    choice->ComAuswahl_Click(7);
}

} // namespace
} // namespace planeframe::test
