#include "programs/planeframe/app/tests/main_window_fixture.h"

#include "programs/planeframe/app/placeholders/stand_in_windows.h"

#include <QPushButton>
#include <QToolButton>

namespace planeframe::test {
namespace {

using StandIns = MainWindowTest;

Form2* systemInput()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<Form2*>(w); f && f->isLoaded())
            return f;
    return nullptr;
}

// What the main window relies on: the system input switches "Berechnung"
// by the load cases and the system, and gives the window back.
TEST_F(StandIns, SystemInputSwitchesCalculation)
{
    closeProjectDialog();
    struct Case {
        bool commit;
        int loadCases;
        int nodes;
        bool calculation;
    };
    for (const Case c : {Case{true, 1, 0, true}, Case{true, 0, 2, false}, Case{false, 0, 2, true}, Case{false, 1, 0, false}}) {
        model->LoadCaseCount = Int16(c.loadCases);
        model->NodeCount = Cell(c.nodes);
        model->BarCount = Cell(c.nodes ? 1 : 0);
        model->CrossSectionCount = Int16(c.nodes ? 1 : 0);
        window->ComSystem_Click();
        Form2* input = systemInput();
        ASSERT_NE(input, nullptr);
        EXPECT_FALSE(window->isEnabled());
        EXPECT_FALSE(window->ComRechnen->isEnabledTo(window.get()));
        EXPECT_EQ(model->DataSaved.toInt(), 0);
        if (c.commit)
            input->commit();
        else
            input->cancel();
        EXPECT_TRUE(window->isEnabled());
        EXPECT_EQ(window->ComRechnen->isEnabledTo(window.get()), c.calculation) << c.commit << c.loadCases << c.nodes;
    }
}

TEST_F(StandIns, PrintDialogDrawsForThePrinterWhileOpen)
{
    closeProjectDialog();
    window->ComScreenshot->setEnabled(true);
    window->mnuDruckExport_Click();
    EXPECT_TRUE(values->DrawingToPrinter);
    EXPECT_FALSE(window->ComScreenshot->isEnabled());
    for (int v : {2, 3, 4, 5, 7, 8, 9})
        EXPECT_EQ(model->ShowValues(v), 0) << v;
    EXPECT_EQ(model->ShowValues(1), 1);
    Form6* print = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<Form6*>(w); f && f->isLoaded())
            print = f;
    ASSERT_NE(print, nullptr);
    print->unload();
    EXPECT_FALSE(values->DrawingToPrinter);
    EXPECT_FALSE(window->ComDruck->isEnabled());
    EXPECT_EQ(model->ShowValues(2), 0);
}

} // namespace
} // namespace planeframe::test
