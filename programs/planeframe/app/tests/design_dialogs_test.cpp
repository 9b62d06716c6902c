// The design-parameter dialog, the method dialog and a design run from the
// output choice.
#include "programs/planeframe/app/tests/main_window_fixture.h"

#include "programs/planeframe/app/calculation_settings.h"
#include "programs/planeframe/analysis/tests/frame_fixture.h"
#include "programs/planeframe/app/design_host.h"
#include "programs/planeframe/app/print_dialog.h"
#include "programs/planeframe/app/result_windows.h"
#include "programs/planeframe/app/thumbnail_window.h"
#include "programs/planeframe/graphics/design_result_window.h"
#include "programs/planeframe/model/design_tables.h"

#include "platform/testing/ui_input.h"
#include "platform/testing/widget_test_helpers.h"
#include "platform/ui/controls.h"
#include "platform/ui/tab_pages.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QListWidgetItem>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace planeframe::test {
namespace {

using platform::test::ScriptedMessages;

const QString Hinweis = QStringLiteral("Hinweis");

class DesignDialogs : public MainWindowTest {
protected:
    // Bars 1..n, bar i with section sections[i - 1]; each section (code, series).
    void system(const std::vector<std::pair<int, int>>& sections, const std::vector<int>& barSections, int mode)
    {
        closeProjectDialog();
        Model& m = *model;
        m.CrossSectionCount = Int16(sections.size());
        for (std::size_t s = 0; s < sections.size(); ++s) {
            m.CrossSectionTable(int(s + 1), CsMaterial) = Cell(sections[s].first);
            m.CrossSectionTable(int(s + 1), CsSeries) = Cell(sections[s].second);
        }
        const int bars = int(barSections.size());
        m.BarCount = Cell(bars);
        m.BarTable.redim(Bounds{1, BarTableColumns}, Bounds{1, BarSlots});
        for (int b = 1; b <= bars; ++b) {
            m.BarTable(BarStartSection, b) = Cell(barSections[std::size_t(b - 1)]);
            m.BarTable(BarEndSection, b) = Cell(barSections[std::size_t(b - 1)]);
        }
        m.CalculationMode = Int16(mode);
    }
    Form37* open()
    {
        Form37* f = makeForm37(*window);
        f->showModeless(window.get());
        return f;
    }
};

// Extremization, and any mode a file may hold but 3.
TEST_F(DesignDialogs, TimberOnlyWithoutCombinationsCannotStart)
{
    for (const int mode : {2, 0, 4}) {
        SCOPED_TRACE(mode);
        system({{11, 1}}, {1, 1}, mode);
        ScriptedMessages box;
        box.expectExactly(QStringLiteral("Holz- und Stahlbemessung nur bei Lastfallkollektiven möglich!"), Hinweis);
        Form37* f = open();
        EXPECT_EQ(box.pending(), 0);
        EXPECT_FALSE(f->SSTab1->TabEnabled(1));
        EXPECT_FALSE(f->SSTab1->TabEnabled(2));
        // Switched off, the tabs stay in sight.
        EXPECT_EQ(f->SSTab1->Tabs(), 5);
        EXPECT_FALSE(f->ComTakeIt->isEnabled());
        EXPECT_FALSE(f->ComDruck->isEnabled());
        f->ComAbbruch_Click();
    }
}

TEST_F(DesignDialogs, FirstTabFollowsTheMaterials)
{
    struct Case {
        int code;
        int tab;
    };
    for (const Case& c : {Case{42, 4}, Case{35, 3}, Case{1, 0}}) {
        system({{c.code, 1}}, {1}, 3);
        ScriptedMessages box;
        Form37* f = open();
        EXPECT_EQ(f->SSTab1->Tab(), c.tab) << c.code;
        if (c.tab == 4) {
            EXPECT_EQ(f->SSTab1->TabCaption(4), QStringLiteral("freie Bemessung "));
        }
        EXPECT_EQ(f->ComDruck->isEnabled(), c.code == 1);
        f->ComAbbruch_Click();
    }
}

TEST_F(DesignDialogs, AngleLosesThePlasticMethodEvenOnReturn)
{
    // Bar 1 an angle (series 12), bar 2 an IPE, both e-p.
    system({{1, 12}, {1, 1}}, {1, 2}, 3);
    model->SteelDesignMethod(1) = 2;
    model->SteelDesignMethod(2) = 2;
    ScriptedMessages box;
    Form37* f = open();
    EXPECT_EQ(model->SteelDesignMethod(1), 1);
    EXPECT_EQ(model->SteelDesignMethod(2), 2);
    f->ComAbbruch_Click();
    EXPECT_EQ(model->SteelDesignMethod(1), 1);
}

// Row 11 as a file may hold it, between two series or shapes, is compared
// as stored. Opening the dialog keeps e-p for rolled series outside 12 to 16
// and 21 to 28 and for shapes from 5 to 6; the method dialog takes it only
// for rolled series up to 11 or from 29 and for shape 6.
TEST_F(DesignDialogs, PlasticMethodRulesTakeTheSeriesAsStored)
{
    struct Case {
        int code;
        double series;
        bool keptOnOpening, refusedWhenSet;
    };
    const Case cases[] = {
        {1, 11, true, false},  {1, 11.5, true, true}, {1, 12.5, false, true}, {1, 16.5, true, true},
        {1, 28.5, true, true}, {2, 29, true, false},  {3, 5.5, true, true},   {3, 6.5, false, true},
        {4, 6, true, false},   {4, 4.5, false, true},
    };
    std::vector<std::pair<int, int>> sections;
    std::vector<int> bars;
    for (const Case& c : cases) {
        sections.push_back({c.code, 1});
        bars.push_back(int(bars.size()) + 1);
    }
    system(sections, bars, 3);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        model->CrossSectionTable(int(i) + 1, CsSeries) = Cell(cases[i].series);
    for (const int b : bars)
        model->SteelDesignMethod(b) = 2;
    ResetUnsupportedPlasticMethods(*model);
    std::vector<int> refused;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(model->SteelDesignMethod(int(i) + 1), cases[i].keptOnOpening ? 2 : 1) << cases[i].series;
        if (cases[i].refusedWhenSet)
            refused.push_back(int(i) + 1);
    }
    EXPECT_EQ(ApplySteelMethod(*model, bars, true), refused);
}

TEST_F(DesignDialogs, InfoTexts)
{
    system({{35, 1}, {11, 1}}, {1, 2}, 3);
    ScriptedMessages box;
    Form37* f = open();
    box.expectExactly(QStringLiteral("Gemeint ist das Verlegemaß für die Betondeckung der Längsbewehrung!"),
                      QStringLiteral(" Hinweis"));
    f->Command2->click();
    box.expectExactly(QStringLiteral("In Bereichen, welche min. 1,50m vom Hirnholzende entfernt sind (Nadelholz), kann die "
                                     "zulässige Schubspannung um 30% erhöht werden (DIN 1052, 10.2.9 (4))"),
                      QStringLiteral(" Info"));
    f->ComInfo4->click();
    EXPECT_EQ(box.pending(), 0);
    f->ComAbbruch_Click();
}

TEST_F(DesignDialogs, MethodDialogRefusesAnglesAndClearsTheTicks)
{
    // Bars 3 and 7 are angles, the rest IPE; a concrete bar 8 is not listed.
    system({{1, 1}, {1, 12}, {35, 1}}, {1, 1, 2, 1, 1, 1, 2, 3}, 3);
    ScriptedMessages box;
    Form37* f = open();
    f->Command1->click();
    Form33* m = platform::test::openWindow<Form33>();
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(f->isEnabled());
    // It takes input although the dialog that opened it is disabled.
    EXPECT_TRUE(m->isEnabled());
    ASSERT_EQ(m->List1->count(), 7);
    EXPECT_EQ(m->List1->List(4), QStringLiteral("Stab Nummer 5\t\t(Verfahren e-e)"));
    // The thumbnail marks the bar of the chosen line, by click and by keys.
    auto* thumb = dynamic_cast<Form26*>(window->openWindow("Form26"));
    ASSERT_NE(thumb, nullptr);
    platform::test::clickEntry(m->List1, 1);
    EXPECT_EQ(thumb->highlightedBar, 2);
    platform::test::pressKey(m->List1, Qt::Key_Down);
    platform::test::pressKey(m->List1, Qt::Key_Down);
    EXPECT_EQ(thumb->highlightedBar, 4);
    for (int line : {1, 2, 6})
        m->List1->item(line)->setCheckState(Qt::Checked);
    m->Option1[1]->setChecked(true);
    box.expectExactly(QStringLiteral("Stäbe 3, 7, : bei den gewählten Querschnitten ist das Verfahren e-p nicht möglich!"),
                      QStringLiteral(" Hinweis"));
    m->ComUebern->click();
    EXPECT_EQ(box.pending(), 0);
    EXPECT_EQ(model->SteelDesignMethod(2), 2);
    EXPECT_EQ(model->SteelDesignMethod(3), 1);
    EXPECT_EQ(model->SteelDesignMethod(7), 1);
    for (int line = 0; line < m->List1->count(); ++line)
        EXPECT_EQ(m->List1->item(line)->checkState(), Qt::Unchecked) << line;
    EXPECT_EQ(m->List1->List(1), QStringLiteral("Stab Nummer 2\t\t(Verfahren e-p)"));
    m->ComEnde->click();
    EXPECT_TRUE(f->isEnabled());
    f->ComAbbruch_Click();
}

// The method dialog lists every bar whose start section has a code below 5,
// a section without a material (code 0) among them; aluminium and a free
// section that counts as steel are not listed.
TEST_F(DesignDialogs, MethodDialogListsEveryCodeBelowFive)
{
    system({{0, 1}, {1, 1}, {5, 1}, {42, 1}, {4, 6}}, {1, 2, 3, 4, 5}, 3);
    model->CrossSectionTable(4, 30) = Cell(21.8);
    EXPECT_EQ(MethodDialogBars(*model), (std::vector<int>{1, 2, 5}));
}

// A second click on "Zurück" while the method dialog shrinks (each step
// lets the events through) runs the button again: the dialog closes once,
// with its thumbnail, and the dialog that opened it is usable again.
TEST_F(DesignDialogs, ASecondBackClickWhileTheMethodDialogShrinksClosesItOnce)
{
    system({{1, 1}}, {1, 1}, 3);
    Form37* f = open();
    f->Command1->click();
    QPointer<Form33> m = platform::test::openWindow<Form33>();
    ASSERT_NE(m, nullptr);
    int unloads = 0;
    QObject::connect(m.data(), &platform::Form::unloadedForm, f, [&] { ++unloads; });
    const double height = platform::twipsHeight(m);
    bool secondClicked = false;
    std::function<void()> during = [&] {
        if (!m || !m->isLoaded())
            return;
        if (platform::twipsHeight(m) == height) {
            QTimer::singleShot(0, f, during);
            return;
        }
        secondClicked = true;
        platform::test::clickWidget(m->ComEnde, m->ComEnde->rect().center());
    };
    QTimer::singleShot(0, f, during);
    platform::test::clickWidget(m->ComEnde, m->ComEnde->rect().center());
    EXPECT_TRUE(secondClicked);
    EXPECT_EQ(unloads, 1);
    platform::test::settle();
    EXPECT_TRUE(m.isNull());
    EXPECT_EQ(window->openWindow("Form26"), nullptr);
    EXPECT_TRUE(f->isEnabled());
    f->ComAbbruch_Click();
}

TEST_F(DesignDialogs, MethodDialogGoesWithTheDialogThatOpenedIt)
{
    system({{1, 1}}, {1, 1}, 3);
    for (const bool unload : {true, false}) {
        SCOPED_TRACE(unload ? "unloaded" : "deleted");
        QPointer<Form37> f = open();
        f->Command1->click();
        QPointer<Form33> m = platform::test::openWindow<Form33>();
        ASSERT_NE(m, nullptr);
        if (unload)
            f->unload();
        else
            delete f.data();
        platform::test::settle();
        EXPECT_TRUE(m.isNull());
        if (f)
            delete f.data();
    }
}

// Counts the busy windows on show when each message comes.
class BusyAtMessage : public ScriptedMessages {
public:
    int present(const platform::MessageRequest& request) override
    {
        busy.push_back(visibleWindows<Form29>());
        return ScriptedMessages::present(request);
    }
    std::vector<int> busy;
};

TEST_F(DesignDialogs, FreeSectionsWithoutDesignValuesStopTheRun)
{
    system({{42, 1}}, {1}, 3);
    model->LoadCaseCount = 1;
    model->LfkCount = 1;
    BusyAtMessage box;
    Form37* f = open();
    f->Check11->setChecked(true);
    f->Textbox3[2]->setValue(0);
    box.expectExactly(QStringLiteral("Bei der Bemessung ist ein Fehler aufgetreten, bitte prüfen Sie die Eingaben!"),
                      QStringLiteral("Achtung"));
    f->ComTakeIt->click();
    EXPECT_EQ(box.pending(), 0);
    // The message first, then the busy window goes.
    EXPECT_EQ(box.busy, std::vector<int>{1});
    EXPECT_EQ(model->DesignResultsPresent, 0);
    EXPECT_EQ(window->openWindow("Form38"), nullptr);
    EXPECT_EQ(visibleWindows<Form29>(), 0);
    f->ComAbbruch_Click();
}

// A 6 m simple beam of C20/25, 30/60 with d1 5 cm, 33.33 kN/m, one
// combination of factor 1.0: M = q L² / 8 = 150 kNm at midspan.
TEST_F(DesignDialogs, ConcreteBeamFromTheOutputChoice)
{
    closeProjectDialog();
    Frame fr;
    const int s = fr.section(3000, 1800, 540000);
    fr.m.CrossSectionTable(s, CsMaterial) = Cell(35);
    fr.m.CrossSectionTable(s, CsSeries) = Cell(1);
    fr.m.CrossSectionTable(s, 13) = Cell(30.0);
    fr.m.CrossSectionTable(s, 14) = Cell(60.0);
    fr.m.CrossSectionTable(s, 21) = Cell(5.0);
    fr.m.CrossSectionTable(s, 22) = Cell(5.0);
    fr.m.CrossSectionTable(s, CsOrientation) = Cell(2);
    fr.node(0, 0, 0, 0, 1);
    fr.node(6, 0, 1, 0, 1);
    const int b = fr.bar(1, 2, s);
    fr.m.BarSelfWeight(b) = 0;
    fr.lineLoadZ(1, b, 33.33, 33.33);
    fr.m.CalculationMode = 3;
    fr.m.LfkCount = 1;
    fr.m.LfkTermCount(1) = 1;
    fr.m.LfkTerms(1, 1, 1) = 1;
    fr.m.LfkTerms(2, 1, 1) = 1.0;
    fr.m.LfkTerms(3, 1, 1) = 1.0;
    *model = *fr.model;
    LoadDesignTables(*model);
    model->DataSaved = Cell(1);
    // Calculated from the main window: the settings, combinations, start.
    window->ComRechnen_Click();
    Form49* settings = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* c = dynamic_cast<Form49*>(w); c && c->isLoaded() && c->isVisible())
            settings = c;
    ASSERT_NE(settings, nullptr);
    settings->Option1_Click(2);
    ScriptedMessages box;
    box.expect(QStringLiteral("Soll die Berechnung gestartet werden ?"), platform::vbYes);
    settings->ComStartCal_Click();
    platform::doEvents();
    ASSERT_TRUE(model->ResultsPresent);
    ASSERT_EQ(model->CalculationMode, 3);
    Form12* choice = window->outputChoice();
    ASSERT_NE(choice, nullptr);
    ASSERT_TRUE(choice->ComAuswahl[3]->isEnabled());
    choice->ComAuswahl[3]->click();
    Form37* f = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = dynamic_cast<Form37*>(w); d && d->isLoaded())
            f = d;
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->ComTakeIt->text(), QStringLiteral("Übernehmen / Bemessung starten"));
    f->ComTakeIt->click();
    EXPECT_EQ(model->DesignResultsPresent, -1);
    const DesignState& d = values->Design;
    EXPECT_NEAR(d.ReinforcementBottom(b, 150), 6.65, 0.0665);
    EXPECT_NEAR(d.MaxReinforcementBottom(b), 6.65, 0.0665);
    // The top face gets As,min = 0.185 · 2.2 · 30 · 60² / (500 · 55).
    EXPECT_NEAR(d.ReinforcementTop(b, 150), 1.598, 0.002);
    auto* results = dynamic_cast<Form38*>(window->openWindow("Form38"));
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->isVisible());
    EXPECT_FALSE(f->isEnabled());
    EXPECT_EQ(visibleWindows<Form29>(), 0);
    results->ComAbbruch->click();
    EXPECT_TRUE(f->isEnabled());
    f->ComAbbruch_Click();
    EXPECT_TRUE(choice->isEnabled());
}

} // namespace
} // namespace planeframe::test
