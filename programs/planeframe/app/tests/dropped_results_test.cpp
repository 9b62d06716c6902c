// Results that no longer belong to the input are offered nowhere: neither
// through "Ausgabe" and its menu nor through a window that was open when
// they were dropped, until the next run.
#include "main_window_fixture.h"

#include "programs/planeframe/app/calculation_settings.h"
#include "programs/planeframe/app/graphic_load_input.h"
#include "programs/planeframe/app/combination_dialogs.h"
#include "programs/planeframe/app/input/load_input_dialog.h"
#include "programs/planeframe/app/print_dialog.h"
#include "programs/planeframe/app/result_table_windows.h"
#include "programs/planeframe/app/result_windows.h"
#include "programs/planeframe/app/single_bar_window.h"

#include "platform/testing/ui_input.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"

#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <qpa/qwindowsysteminterface.h>

#include <functional>

using namespace planeframe;
using namespace planeframe::test;
using platform::test::ScriptedMessages;

namespace {

class DroppedResults : public MainWindowTest {
protected:
    // The fixture's frame on a pin and a roller with two combinations of
    // its load case, calculated with the given option of the settings (2 the
    // combinations, 0 the single load cases); the output choice the run
    // shows is left.
    void calculate(int option = 2)
    {
        openFixture();
        for (int c = 1; c <= 3; ++c) {
            model->NodeFreedom(c, 1) = Cell(c == 3 ? 1 : 0);
            model->NodeFreedom(c, 2) = Cell(c == 2 ? 0 : 1);
        }
        for (int c = BarHingeStartN; c < BarHingeStartN + 6; ++c)
            model->BarTable(c, 1) = Cell(0);
        model->ResultsPresent = false;
        model->LfkCount = 2;
        for (int k = 1; k <= 2; ++k) {
            model->LfkTermCount(k) = 1;
            model->LfkTerms(1, 1, k) = 1;
            model->LfkTerms(2, 1, k) = k == 1 ? 1.35 : 1.0;
            model->LfkTerms(3, 1, k) = 1.0;
        }
        window->ComRechnen_Click();
        Form49* s = openForm<Form49>();
        ASSERT_NE(s, nullptr);
        s->Option1_Click(option);
        {
            ScriptedMessages messages;
            messages.expect(QStringLiteral("Soll die Berechnung gestartet werden ?"), platform::vbYes);
            s->ComStartCal_Click();
        }
        platform::doEvents();
        ASSERT_TRUE(model->ResultsPresent);
        ASSERT_NE(window->outputChoice(), nullptr);
        window->outputChoice()->ComAuswahl_Click(7);
        ASSERT_TRUE(window->isEnabled());
        ASSERT_TRUE(window->ComAusgabe->isEnabled());
    }

    // "Berechnung", "Nein", the combination option, "LFK eingeben", the
    // change, "Übernehmen und Zurück", "Abbruch". With startRefused the
    // start button is pressed and answered "Nein" before "LFK eingeben".
    void changeCombinations(const std::function<void(Form51&)>& change, bool startRefused = false)
    {
        {
            ScriptedMessages messages;
            messages.expect(QStringLiteral("Die Ergebnisse des letzten Rechenganges liegen noch vor."), platform::vbNo);
        window->ComRechnen_Click();
        }
        Form49* s = openForm<Form49>();
        ASSERT_NE(s, nullptr);
        s->Option1_Click(2);
        if (startRefused) {
            ScriptedMessages messages;
            messages.expect(QStringLiteral("Soll die Berechnung gestartet werden ?"), platform::vbNo);
            s->ComStartCal_Click();
            ASSERT_EQ(model->CalculationMode, 3);
        }
        s->Com2_Click();
        Form51* list = openForm<Form51>();
        ASSERT_NE(list, nullptr);
        change(*list);
        list->ComEnde_Click();
        s->ComAbbruch_Click();
        ASSERT_TRUE(window->isEnabled());
    }

    static void deleteShownCombination(Form51& list)
    {
        ScriptedMessages messages;
        messages.expect(QStringLiteral("Soll das LFK wirklich gelöscht werden ?"), platform::vbYes);
        list.ComDelLFaktiv_Click();
    }

    // LFK 2 deleted.
    void deleteSecondCombination()
    {
        changeCombinations([](Form51& list) {
            list.List1->setListIndex(1);
            deleteShownCombination(list);
        });
        ASSERT_FALSE(model->ResultsPresent);
    }

    // Every way to the results from the main window is closed.
    void expectNothingOffered()
    {
        EXPECT_FALSE(window->ComAusgabe->isEnabled());
        EXPECT_FALSE(window->mnuAusgabe->menuAction()->isEnabled());
        for (QAction* a : {window->mnuGrafikGruppen, window->mnuEinzelstaebe, window->mnuStuetzkraefte,
                           window->mnuKnotenverformungen})
            EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
        window->ComAusgabe->click(); // a disabled button does nothing
        EXPECT_EQ(window->outputChoice(), nullptr);
    }
};

// Pixels of the main drawing that are not its background.
int inkedPixels(const platform::PictureBox& picture)
{
    const QImage image = picture.Image().convertToFormat(QImage::Format_RGB32);
    const QRgb back = image.pixel(0, 0);
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inked += image.pixel(x, y) != back ? 1 : 0;
    return inked;
}

} // namespace

// The load input leaves the system and the loads it drew last in the main
// window, whether its commit dropped the results or kept them; only a result
// view goes with the results.
TEST_F(DroppedResults, LoadInputLeavesItsDrawingWhetherOrNotTheLoadsChanged)
{
    struct Case {
        const char* name;
        bool change;
    };
    for (const Case& c : {Case{"changed load", true}, Case{"unchanged", false}}) {
        SCOPED_TRACE(c.name);
        calculate();
        window->ComLasten_Click();
        Form4* input = openForm<Form4>();
        ASSERT_NE(input, nullptr);
        if (c.change) {
            const QStringList fields{"2", "0", "15", "0"};
            for (int i = 0; i < NodeLoadFieldCount; ++i)
                input->Text1[std::size_t(i)]->setText(fields[i]);
            input->ComEinf2_Click();
        }
        const QImage drawn = window->Picture1->Image();
        ASSERT_GT(inkedPixels(*window->Picture1), 100) << "the dialog drew the system with its loads";
        input->ComEnde_Click();
        platform::doEvents();
        EXPECT_EQ(model->ResultsPresent, !c.change);
        EXPECT_TRUE(window->Picture1->Image() == drawn) << inkedPixels(*window->Picture1) << " pixels drawn";
        closeAllWindows();
    }
}

// A load entered in the graphic input, which the load input opens and takes
// back from, drops the results; the graphic input cancelled, or ended with
// the loads as they were, keeps them. The user's close request on the way
// leaves the input open and drops nothing.
TEST_F(DroppedResults, GraphicLoadInputThatChangedTheLoadsDropsTheResults)
{
    enum End { Ended, Cancelled, EndedAfterUndo, CloseRequestThenEnded, CloseRequestAfterUndo };
    struct Case {
        const char* name;
        End end;
        bool dropped;
    };
    for (const Case& c : {Case{"ended", Ended, true}, Case{"cancelled", Cancelled, false},
                          Case{"undone and ended", EndedAfterUndo, false},
                          Case{"close request, then ended", CloseRequestThenEnded, true},
                          Case{"undone, close request, then ended", CloseRequestAfterUndo, false}}) {
        SCOPED_TRACE(c.name);
        calculate();
        window->ComLasten_Click();
        Form4* input = openForm<Form4>();
        ASSERT_NE(input, nullptr);
        input->ComLastInputGraf_Click();
        platform::doEvents();
        Form244* g = openForm<Form244>();
        ASSERT_NE(g, nullptr);
        ASSERT_TRUE(model->ResultsPresent);
        g->Toolbar1_ButtonClick(3); // vertical node load
        const QPointF p = g->markers().at(0);
        g->Picture1_MouseDown(p.x() + 5, p.y() - 5);
        ASSERT_TRUE(g->ComOK->isEnabled());
        g->ComOK_Click();
        if (c.end == EndedAfterUndo || c.end == CloseRequestAfterUndo)
            g->Toolbar1_ButtonClick(23);
        if (c.end == CloseRequestThenEnded || c.end == CloseRequestAfterUndo) {
            ASSERT_TRUE(platform::test::showActive(g));
            ASSERT_NE(g->windowHandle(), nullptr);
            QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(g->windowHandle());
            platform::doEvents();
            ASSERT_EQ(openForm<Form244>(), g);
            EXPECT_TRUE(model->ResultsPresent);
        }
        if (c.end == Cancelled)
            g->mnuAbbruch_Click();
        else
            g->mnuEnde_Click();
        platform::doEvents();
        input = openForm<Form4>();
        ASSERT_NE(input, nullptr);
        input->ComEnde_Click();
        platform::doEvents();
        EXPECT_EQ(model->ResultsPresent, !c.dropped);
        if (c.dropped) {
            // "Berechnung" goes straight to the settings, offering no results.
            window->ComRechnen_Click();
            EXPECT_NE(openForm<Form49>(), nullptr);
        }
        closeAllWindows();
    }
}

TEST_F(DroppedResults, AusgabeOffersNothingAfterAChangedCombination)
{
    calculate();
    deleteSecondCombination();
    expectNothingOffered();
    EXPECT_EQ(window->CurrentView, 0);
}

// Results that read no combination, or combinations that stayed the same,
// are kept; a changed combination is still a change of the position, what a
// free slot is left holding is not.
TEST_F(DroppedResults, CombinationsARunDidNotReadKeepTheResults)
{
    struct Case {
        const char* name;
        int option;
        std::function<void(Form51&)> change;
        int saved;
        bool startRefused = false;
    };
    const auto deleteSecond = [](Form51& list) {
        list.List1->setListIndex(1);
        deleteShownCombination(list);
    };
    const Case cases[] = {
        {"single load cases, LFK 2 deleted", 0, deleteSecond, 0},
        // The start button takes the combination mode before it asks; the
        // results are still those of the single load cases.
        {"single load cases, a combination run refused, LFK 2 deleted", 0, deleteSecond, 0, true},
        {"combinations, a new LFK declared and deleted", 2,
         [](Form51& list) {
             list.ComLFNew_Click();
             Form52* d = list.declaration();
             ASSERT_NE(d, nullptr);
             d->setTicked(1, true);
             d->ComEnde_Click();
             ASSERT_EQ(list.model().LfkTermCount(3), 1);
             deleteShownCombination(list);
             ASSERT_EQ(list.model().LfkCount, 2);
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calculate(c.option);
        model->DataSaved = Cell(1);
        changeCombinations(c.change, c.startRefused);
        EXPECT_TRUE(model->ResultsPresent);
        EXPECT_EQ(model->DataSaved.toInt(), c.saved);
        EXPECT_TRUE(window->ComAusgabe->isEnabled());
        closeAllWindows();
    }
}

// A window showing the results, or leading to them, when they are dropped
// closes; "Ausgabe" and the menu offer nothing afterwards.
TEST_F(DroppedResults, OpenResultWindowsCloseWhenTheResultsAreDropped)
{
    struct Way {
        const char* name;
        std::function<void(Form1&)> open;
        std::function<bool()> isOpen;
    };
    const auto loaded = [](auto* w) { return w != nullptr && w->isVisible(); };
    const Way ways[] = {
        {"Auflagerreaktionen", [](Form1& w) { w.mnuStuetzkraefte_Click(); },
         [&] { return loaded(openForm<Form16>()); }},
        {"Knotenverformungen", [](Form1& w) { w.mnuKnotenverformungen_Click(); },
         [&] { return loaded(openForm<Form20>()); }},
        {"Einzelstab", [](Form1& w) { w.mnuEinzelstaebe_Click(); }, [&] { return loaded(openForm<Form9>()); }},
        {"Druck / Export", [](Form1& w) { w.mnuDruckExport_Click(); }, [&] { return loaded(openForm<Form6>()); }},
        {"Gesamtsystem", [](Form1& w) { w.mnuGrafikGesamt_Click(); },
         [this] { return window->CurrentView != 0 || window->Comm1[1]->isEnabled(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        calculate();
        way.open(*window);
        ASSERT_TRUE(way.isOpen());
        window->setEnabled(true); // the main window's own commands stay at hand, as for the menu's windows
        deleteSecondCombination();
        EXPECT_FALSE(way.isOpen());
        expectNothingOffered();
        closeAllWindows();
    }
}

// The next run offers its own results again.
TEST_F(DroppedResults, TheNextRunOffersItsResults)
{
    calculate();
    deleteSecondCombination();
    window->ComRechnen_Click();
    Form49* s = openForm<Form49>();
    ASSERT_NE(s, nullptr);
    {
        ScriptedMessages messages;
        messages.expect(QStringLiteral("Soll die Berechnung gestartet werden ?"), platform::vbYes);
        s->ComStartCal_Click();
    }
    platform::doEvents();
    EXPECT_TRUE(model->ResultsPresent);
    EXPECT_TRUE(window->ComAusgabe->isEnabled());
    EXPECT_TRUE(window->mnuAusgabe->menuAction()->isEnabled());
    EXPECT_TRUE(window->mnuStuetzkraefte->isEnabled());
    EXPECT_NE(window->outputChoice(), nullptr);
}
