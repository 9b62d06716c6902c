#include "programs/planeframe/app/tests/main_window_fixture.h"

#include "programs/planeframe/app/load_input_link.h"
#include "programs/planeframe/app/thumbnail_window.h"
#include "programs/planeframe/app/input/load_input_dialog.h"

#include "platform/ui/picture_box.h"

#include <QPushButton>

namespace planeframe::test {
namespace {

using LoadInputLink = MainWindowTest;

// The load input on the main window, and the round trip through the
// graphic input that brings it back on the same load case.
TEST_F(LoadInputLink, GraphicInputReturnsToTheSameLoadCase)
{
    openFixture();
    window->ComLasten_Click();
    Form4* input = openForm<Form4>();
    ASSERT_NE(input, nullptr);
    EXPECT_FALSE(window->isEnabled());
    EXPECT_FALSE(window->ComRechnen->isEnabledTo(window.get()));
    EXPECT_NE(openForm<Form26>(), nullptr);
    EXPECT_EQ(model->DataSaved.toInt(), 0);

    // A second load case needs loads in the first unless it is the only one.
    model->BarLoadCount(1) = std::max<Int16>(model->BarLoadCount(1), 1);
    const int before = model->LoadCaseCount;
    input->ComLFNew_Click();
    ASSERT_EQ(model->LoadCaseCount, before + 1);
    const int lc = model->LoadCaseCount;
    input->ComLastInputGraf_Click();
    QApplication::processEvents();
    EXPECT_EQ(openForm<Form4>(), nullptr);
    Form244* graphic = openForm<Form244>();
    ASSERT_NE(graphic, nullptr);
    EXPECT_EQ(graphic->windowTitle(), QStringLiteral("  Grafische Lasteingabe für Lastfall Nummer %1").arg(lc));
    EXPECT_FALSE(window->isEnabled());

    graphic->mnuEnde_Click();
    QApplication::processEvents();
    Form4* again = openForm<Form4>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->windowTitle(), QStringLiteral("  Lasteingabe für Lastfall Nummer %1").arg(lc));
    EXPECT_EQ(model->CurrentLoadCase, lc);
    EXPECT_FALSE(again->Command1->isEnabled());
    EXPECT_FALSE(window->isEnabled());

    again->ComEnde_Click();
    QApplication::processEvents();
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(window->ComRechnen->isEnabledTo(window.get()));
    EXPECT_EQ(openForm<Form26>(), nullptr);
    EXPECT_FALSE(window->Picture2->isEnabled());
    EXPECT_EQ(window->values().ReturnLoadCase, 0);
}

} // namespace
} // namespace planeframe::test
