#include "programs/planeframe/app/tests/main_window_fixture.h"

#include "programs/planeframe/app/print_dialog.h"
#include "programs/planeframe/app/result_windows.h"
#include "programs/planeframe/app/thumbnail_window.h"
#include "programs/planeframe/app/input/design_dialogs.h"

#include "platform/testing/ui_input.h"
#include "platform/testing/widget_test_helpers.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"

#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

namespace planeframe::test {
namespace {

class OutputWindows : public MainWindowTest {
protected:
    // A system of n bars whose sections all carry one material code.
    void system(int bars, int material)
    {
        closeProjectDialog();
        Model& m = *model;
        m.BarCount = Cell(bars);
        m.BarTable.redim(Bounds{1, BarTableColumns}, Bounds{1, BarSlots});
        m.CrossSectionCount = 1;
        m.CrossSectionTable(1, CsMaterial) = Cell(material);
        for (int b = 1; b <= bars; ++b)
            m.BarTable(BarStartSection, b) = Cell(1);
    }

    Form12* openOutputChoice()
    {
        window->ComAusgabe_Click();
        return window->outputChoice();
    }

    Form21* barGroupDialog() const
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<Form21*>(w); f && f->isLoaded())
                return f;
        return nullptr;
    }
};

TEST_F(OutputWindows, DesignButtonByMaterialAndMode)
{
    struct Case {
        int material;
        int mode;
        bool enabled;
    };
    const Case cases[] = {
        {5, 1, false}, {5, 2, false}, {5, 3, false}, // aluminium only
        {1, 1, false}, {1, 2, true},  {4, 3, true},  // steel
        {11, 2, true}, {35, 3, true}, {42, 2, true}, // timber, concrete, free section
    };
    for (const Case& c : cases) {
        system(3, c.material);
        model->CalculationMode = Int16(c.mode);
        Form12* choice = openOutputChoice();
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(choice->windowTitle(), QStringLiteral("                  Ausgabewahl"));
        EXPECT_EQ(choice->ComAuswahl[3]->isEnabledTo(choice), c.enabled) << c.material << " mode " << c.mode;
        EXPECT_FALSE(window->isEnabled());
        choice->ComAuswahl_Click(7);
        EXPECT_TRUE(window->isEnabled());
    }
}

// A second click on "Zurück" while the output choice shrinks (each step
// lets the events through) runs the button again: the window closes once
// and the main window is usable again.
TEST_F(OutputWindows, ASecondBackClickWhileTheChoiceShrinksClosesItOnce)
{
    system(3, 1);
    QPointer<Form12> choice = openOutputChoice();
    ASSERT_NE(choice, nullptr);
    int unloads = 0;
    QObject::connect(choice.data(), &platform::Form::unloadedForm, window.get(), [&] { ++unloads; });
    QPushButton* back = choice->ComAuswahl[7];
    const double height = platform::twipsHeight(choice);
    bool secondClicked = false;
    std::function<void()> during = [&] {
        if (!choice || !choice->isLoaded())
            return;
        if (platform::twipsHeight(choice) == height) {
            QTimer::singleShot(0, window.get(), during);
            return;
        }
        secondClicked = true;
        platform::test::clickWidget(back, back->rect().center());
    };
    QTimer::singleShot(0, window.get(), during);
    platform::test::clickWidget(back, back->rect().center());
    EXPECT_TRUE(secondClicked);
    EXPECT_EQ(unloads, 1);
    platform::test::settle();
    EXPECT_TRUE(choice.isNull());
    EXPECT_TRUE(window->isEnabled());
}

// The shrink ends at the last step it reaches: from 4710 x 8460 twips in
// steps of 200 down and 100 in, at 410 x 60 twips, when the window unloads.
TEST_F(OutputWindows, TheChoiceUnloadsAtTheLastStepOfItsShrink)
{
    system(3, 1);
    QPointer<Form12> choice = openOutputChoice();
    ASSERT_NE(choice, nullptr);
    ASSERT_EQ(platform::twipsWidth(choice), 4710);
    ASSERT_EQ(platform::twipsHeight(choice), 8460);
    QSize atUnload;
    QObject::connect(choice.data(), &platform::Form::unloadedForm, window.get(),
                     [&] { atUnload = choice ? choice->size() : QSize(); });
    choice->ComAuswahl_Click(7);
    EXPECT_EQ(atUnload, QSize(platform::twipsToPixels(410), platform::twipsToPixels(60)));
}

TEST_F(OutputWindows, ChoiceStaysAboveTheMainWindow)
{
    system(1, 1);
    window->show();
    Form12* choice = openOutputChoice();
    ASSERT_NE(choice, nullptr);
    // The window manager keeps a window above the one it belongs to; a click
    // on the disabled main window must not cover the choice.
    ASSERT_NE(choice->windowHandle(), nullptr);
    EXPECT_EQ(choice->windowHandle()->transientParent(), window->windowHandle());
    choice->ComAuswahl_Click(7);
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(OutputWindows, WholeSystemGraphics)
{
    system(5, 1);
    model->LoadCaseCount = 1;
    window->BuildResultSetNames();
    Form12* choice = openOutputChoice();
    ASSERT_NE(choice, nullptr);
    choice->ComAuswahl_Click(0);
    EXPECT_EQ(window->outputChoice(), nullptr);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(window->ComRechnen->isEnabled());
    ASSERT_EQ(values->BarGroupCount, 5);
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(values->BarGroupBars(i), i);
    EXPECT_EQ(window->CurrentView, 1);
    EXPECT_TRUE(window->Comm1[1]->isEnabled());
    EXPECT_EQ(window->LFListe->ListCount(), 1);
}

TEST_F(OutputWindows, ResultWindowsDisableTheChoice)
{
    system(2, 1);
    model->CalculationMode = 3; // the design dialog then opens without its hint
    Form12* choice = openOutputChoice();
    ASSERT_NE(choice, nullptr);
    for (int index : {8, 2, 3}) {
        choice->ComAuswahl_Click(index);
        EXPECT_FALSE(choice->isEnabled()) << index;
        auto* opened = dynamic_cast<platform::Form*>(QApplication::activeWindow());
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = dynamic_cast<Form37*>(w); d && d->isLoaded())
                opened = d;
            else if (auto* r = dynamic_cast<ResultTableWindow*>(w); r && r->isLoaded())
                opened = r;
        ASSERT_NE(opened, nullptr);
        opened->unload();
        EXPECT_TRUE(choice->isEnabled()) << index;
    }
    choice->ComAuswahl_Click(1);
    EXPECT_FALSE(choice->isVisible());
    choice->ComAuswahl_Click(7);
}

TEST_F(OutputWindows, BarGroupTicksAndLimits)
{
    system(4, 1);
    platform::test::ScriptedMessages messages;
    window->mnuGrafikGruppen_Click();
    Form21* d = barGroupDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(window->Comm1[0]->isEnabled());
    ASSERT_EQ(d->List1->ListCount(), 4);
    EXPECT_FALSE(d->Command3->isEnabled());
    EXPECT_FALSE(d->Command4->isEnabled());

    auto tickAndAdd = [d](std::initializer_list<int> bars) {
        for (int b : bars)
            Form21::setTicked(d->List1, b - 1, true);
        d->Command4_Click();
    };
    auto group = [d] {
        QStringList s;
        for (int i = 0; i < d->List2->ListCount(); ++i)
            s << d->List2->List(i);
        return s;
    };

    messages.expectExactly(QStringLiteral("Es wurde kein Stab ausgewählt!"), QStringLiteral("Hinweis"));
    d->Command2_Click();
    ASSERT_EQ(barGroupDialog(), d);

    tickAndAdd({2, 4});
    EXPECT_FALSE(Form21::ticked(d->List1, 1));
    tickAndAdd({2, 4});
    EXPECT_EQ(group(), (QStringList{"2", "4", "2", "4"}));

    // Removing the ticked entries keeps the others in their order.
    Form21::setTicked(d->List2, 1, true);
    d->Command3_Click();
    EXPECT_EQ(group(), (QStringList{"2", "2", "4"}));

    d->Command1_Click();
    tickAndAdd({1, 2, 3, 4});
    tickAndAdd({1, 2, 3, 4});
    messages.expect(QStringLiteral("Zulässige Anzahl an auswählbaren Stäben wurde überschritten !"));
    d->Command2_Click();
    EXPECT_EQ(group().size(), 8);

    d->Command1_Click();
    tickAndAdd({2, 4});
    tickAndAdd({2, 4});
    d->Command2_Click();
    EXPECT_EQ(barGroupDialog(), nullptr);
    ASSERT_EQ(values->BarGroupCount, 4);
    EXPECT_EQ(values->BarGroupBars(3), 2);
    EXPECT_EQ(values->BarGroupBars(4), 4);
    EXPECT_EQ(window->CurrentView, 1);
}

// The bar-group and the print dialog are single: choosing one again while
// it is open brings that one up and loads no second.
TEST_F(OutputWindows, BarGroupAndPrintDialogsOpenOnce)
{
    system(3, 1);
    auto loaded = [](auto* type) {
        QList<QWidget*> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<decltype(type)>(w); f && f->isLoaded())
                found << f;
        return found;
    };
    window->mnuGrafikGruppen_Click();
    Form21* d = barGroupDialog();
    ASSERT_NE(d, nullptr);
    Form21::setTicked(d->List1, 1, true);
    window->mnuGrafikGruppen_Click();
    EXPECT_EQ(loaded(static_cast<Form21*>(nullptr)), QList<QWidget*>({d}));
    EXPECT_TRUE(Form21::ticked(d->List1, 1));
    Form12* choice = openOutputChoice();
    ASSERT_NE(choice, nullptr);
    choice->ComAuswahl_Click(9);
    EXPECT_EQ(loaded(static_cast<Form21*>(nullptr)), QList<QWidget*>({d}));
    d->Command5_Click();

    window->mnuDruckExport_Click();
    const QList<QWidget*> print = loaded(static_cast<Form6*>(nullptr));
    ASSERT_EQ(print.size(), 1);
    window->mnuDruckExport_Click();
    EXPECT_EQ(loaded(static_cast<Form6*>(nullptr)), print);
    static_cast<Form6*>(print[0])->unload();
}

TEST_F(OutputWindows, BarGroupCancelKeepsTheGroup)
{
    system(3, 1);
    values->setWholeSystemGroup(3);
    window->mnuGrafikGruppen_Click();
    Form21* d = barGroupDialog();
    ASSERT_NE(d, nullptr);
    d->List1->setListIndex(2);
    EXPECT_EQ(d->highlightedBar, 3);
    EXPECT_TRUE(d->Command4->isEnabled());
    d->Command5_Click();
    EXPECT_EQ(values->BarGroupCount, 3);
    EXPECT_EQ(window->CurrentView, 0);
    EXPECT_TRUE(window->isEnabled());
}

TEST(BusyWindow, StageTextAndUnload)
{
    QWidget main;
    main.setEnabled(false);
    auto* busy = new Form29(&main);
    busy->show();
    EXPECT_EQ(busy->Command1->text(), QStringLiteral("Berechnung läuft ..."));
    busy->setStage(QStringLiteral("Systemwerte berechnen ..."));
    EXPECT_EQ(busy->Command1->text(), QStringLiteral("Systemwerte berechnen ..."));
    QPointer<Form29> gone(busy);
    busy->unload();
    EXPECT_TRUE(main.isEnabled());
    delete gone.data();
}

} // namespace
} // namespace planeframe::test
