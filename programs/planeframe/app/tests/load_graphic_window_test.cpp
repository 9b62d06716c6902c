#include "programs/planeframe/app/tests/main_window_fixture.h"

#include "programs/planeframe/app/load_graphic_window.h"
#include "programs/planeframe/graphics/window_pictures.h"
#include "programs/planeframe/app/input/load_input_dialog.h"

#include "common/ui/tool_pictures.h"

#include "platform/testing/scripted_messages.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/window_shrink.h"

namespace planeframe::test {
namespace {

using LoadGraphicWindow = MainWindowTest;

// From the load input's "Lastgrafik" on load case 2 to "Zurück".
TEST_F(LoadGraphicWindow, ZoomsSixTimesAndShrinksBackToTheLoadInput)
{
    openFixture();
    window->ComLasten_Click();
    Form4* input = openForm<Form4>();
    ASSERT_NE(input, nullptr);
    model->BarLoadCount(1) = std::max<Int16>(model->BarLoadCount(1), 1);
    if (model->LoadCaseCount < 2)
        input->ComLFNew_Click();
    model->CurrentLoadCase = 2;
    input->ComLastBild_Click();
    Form11* w = openForm<Form11>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("  Lastgrafik für Lastfall Nummer 2"));
    EXPECT_TRUE(w->topmost());
    // A click zooms: the zoom pointer, not the crosshair; the suite's picture
    // of "Zoom ausschalten".
    const auto image = [](const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_ARGB32); };
    EXPECT_EQ(w->Picture1->MousePointer(), platform::vbCustom);
    EXPECT_EQ(image(w->Picture1->cursor().pixmap()), image(ZoomPointerPicture()));
    EXPECT_EQ(image(w->ComZoomAus->icon().pixmap(20, 20)),
              image(common::toolPicture(common::ToolPicture::ZoomReset).pixmap(20, 20)));
    EXPECT_EQ(image(w->Command1->icon().pixmap(20, 20)), image(BackPicture().pixmap(20, 20)));
    EXPECT_FALSE(input->isEnabled());
    EXPECT_EQ(w->HScroll1->Max(), 32767);
    EXPECT_DOUBLE_EQ(w->Picture1->Width(), w->Picture2->Width());
    EXPECT_DOUBLE_EQ(w->Picture1->Height(), w->Picture2->Height());
    const double scale = w->lastFrame().DrawScale;
    for (int n = 1; n <= 6; ++n) {
        w->Picture1_Click();
        // The factor is set, not multiplied: the picture's growth carries the rest.
        EXPECT_DOUBLE_EQ(w->LoadGraphicZoom, 1.15);
        EXPECT_NEAR(w->lastFrame().DrawScale, 1.15 * scale, 1e-9);
    }
    EXPECT_NEAR(w->Picture1->Width(), 9975 * std::pow(1.15, 6), 6 * 15.0);
    {
        platform::test::ScriptedMessages msgs;
        msgs.expect(QStringLiteral("Maximale Vergrößerung erreicht !"));
        w->Picture1_Click();
    }
    const int hmax = w->HScroll1->Max();
    w->ComZoomAus_Click();
    EXPECT_EQ(w->ZoomClickCount, 0);
    EXPECT_DOUBLE_EQ(w->LoadGraphicZoom, 1);
    EXPECT_EQ(w->HScroll1->Max(), hmax);
    EXPECT_NEAR(w->lastFrame().DrawScale, scale, 1e-9);
    w->Picture1_Click();
    EXPECT_EQ(w->ZoomClickCount, 1);

    EXPECT_FALSE(input->isEnabled());
    w->Command1_Click();
    const std::vector<std::pair<int, int>> steps = {{11685, 8485}, {9685, 6485}, {7685, 4485},
                                                    {5685, 2485},  {3685, 485},  {1685, 0}};
    EXPECT_EQ(platform::lastShrinkSteps(*w), steps);
    EXPECT_TRUE(input->isEnabled());
    QApplication::processEvents();
    EXPECT_EQ(openForm<Form11>(), nullptr);
    input->ComEnde_Click();
}

// Each scroll bar moves the picture along its own axis only: after a zoom
// has put the picture back in the corner, a move of one bar leaves the
// other edge where the zoom put it.
TEST_F(LoadGraphicWindow, EachScrollBarMovesItsOwnEdge)
{
    openFixture();
    window->ComLasten_Click();
    Form4* input = openForm<Form4>();
    ASSERT_NE(input, nullptr);
    input->ComLastBild_Click();
    Form11* w = openForm<Form11>();
    ASSERT_NE(w, nullptr);
    // Twips in whole pixels, so that the edges are exact.
    w->HScroll1->setValue(450);
    w->VScroll1->setValue(300);
    EXPECT_EQ(w->Picture1->Left(), -450);
    EXPECT_EQ(w->Picture1->Top(), -300);
    w->Picture1_Click();
    EXPECT_EQ(w->Picture1->Left(), 0);
    EXPECT_EQ(w->Picture1->Top(), 0);
    EXPECT_EQ(w->HScroll1->Value(), 450);
    EXPECT_EQ(w->VScroll1->Value(), 300);
    w->HScroll1->setValue(600);
    EXPECT_EQ(w->Picture1->Left(), -600);
    EXPECT_EQ(w->Picture1->Top(), 0);
    w->VScroll1->setValue(150);
    EXPECT_EQ(w->Picture1->Left(), -600);
    EXPECT_EQ(w->Picture1->Top(), -150);
    // The same after a zoom-off.
    w->ComZoomAus_Click();
    w->VScroll1->setValue(90);
    EXPECT_EQ(w->Picture1->Left(), 0);
    EXPECT_EQ(w->Picture1->Top(), -90);
    w->Command1_Click();
    input->ComEnde_Click();
}

} // namespace
} // namespace planeframe::test
