// The drawing area of the main window: zoom by clicks, scrolling, the
// off-screen picture for the printout.
#include "programs/rcbeam/graphics/beam_graphics.h"
#include "families/beam/graphics/drawing_area.h"
#include "programs/rcbeam/tests/ui_test_support.h"

#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/recording_canvas.h"
#include "platform/ui/toolbar.h"

#include <cmath>
#include <vector>

namespace rcbeam::test {
namespace {

class DrawingArea : public MainWindowTest {
protected:
    void systemGraphic() { form->Toolbar1_ButtonClick(15); }
    double grown() const { return form->Picture1->Width() / form->Picture2->Width(); }
    void clickSurface(int times)
    {
        for (int i = 0; i < times; ++i)
            emit form->Picture1->Click();
    }
    void clickFrame(int times)
    {
        for (int i = 0; i < times; ++i)
            emit form->Picture2->Click();
    }
};

// A pixel per step of rounding: 1.15^n to within 0.01.
TEST_F(DrawingArea, SevenSurfaceClicksThenTheLimit)
{
    systemGraphic();
    ASSERT_EQ(model.CurrentGraphic, 1);
    clickSurface(7);
    EXPECT_NEAR(grown(), std::pow(1.15, 7), 0.01);
    EXPECT_NEAR(grown(), 2.66, 0.01);
    EXPECT_NEAR(form->DrawingScale, std::pow(1.15, 7), 1e-9);
    EXPECT_EQ(model.ZoomFactor, 1);
    EXPECT_EQ(model.RedrawAlways, -1); // given back after every click
    const double width = form->Picture1->Width();
    messages.expectExactly(QStringLiteral("Maximale Vergrößerung erreicht !"), QStringLiteral("Hinweis"));
    clickSurface(1);
    EXPECT_EQ(messages.pending(), 0);
    EXPECT_EQ(form->Picture1->Width(), width);
    EXPECT_EQ(form->ZoomStepCount, 8);
    // The scroll bars reach over the overhang and move the surface.
    EXPECT_EQ(form->HScroll1->Max(), int(std::round(width - form->Picture2->Width())));
    form->HScroll1->setValue(300);
    EXPECT_EQ(form->Picture1->Left(), -300);
}

// A fresh start (a graphic button) fits the surface to the frame again but
// leaves the scroll bars as the last zoom step set them.
TEST_F(DrawingArea, AFreshStartKeepsTheScrollBars)
{
    systemGraphic();
    clickSurface(3);
    const int hMax = int(std::round(form->Picture2->Width() * (std::pow(1.15, 3) - 1)));
    const int vMax = int(std::round(form->Picture2->Height() * (std::pow(1.15, 3) - 1)));
    EXPECT_NEAR(form->HScroll1->Max(), hMax, 3 * 15);
    EXPECT_NEAR(form->VScroll1->Max(), vMax, 3 * 15);
    form->HScroll1->setValue(300);
    form->VScroll1->setValue(200);
    const int h = form->HScroll1->Max(), v = form->VScroll1->Max();
    systemGraphic();
    EXPECT_EQ(form->ZoomStepCount, 0);
    EXPECT_EQ(grown(), 1);
    EXPECT_EQ(form->HScroll1->Max(), h);
    EXPECT_EQ(form->VScroll1->Max(), v);
    EXPECT_EQ(form->HScroll1->Value(), 300);
    EXPECT_EQ(form->VScroll1->Value(), 200);
}

TEST_F(DrawingArea, FrameClicksStopSilentlyAfterFive)
{
    systemGraphic();
    clickFrame(6);
    EXPECT_NEAR(grown(), std::pow(1.15, 5), 0.01);
    EXPECT_EQ(form->ZoomStepCount, 6);
    clickSurface(1); // the seventh step still zooms
    EXPECT_NEAR(grown(), std::pow(1.15, 6), 0.01);
    messages.expect(QStringLiteral("Maximale Vergrößerung"));
    clickSurface(1);
    EXPECT_EQ(messages.pending(), 0);
}

// A resize lays the surface out with the window, in the frame's size; the
// zoom state and the scroll bars stay. Five surface steps, a frame click past
// its limit and one more surface step grow the surface six times, not seven.
TEST_F(DrawingArea, AResizeFitsTheSurfaceAndKeepsTheZoomState)
{
    const struct {
        int surface, frame, again, zoomed, counted;
    } cases[] = {{3, 0, 0, 3, 3}, {5, 1, 1, 6, 7}};
    form->show();
    settle();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counted);
        systemGraphic();
        clickSurface(c.surface);
        clickFrame(c.frame);
        clickSurface(c.again);
        EXPECT_NEAR(grown(), std::pow(1.15, c.zoomed), 0.01);
        const int h = form->HScroll1->Max(), v = form->VScroll1->Max();
        form->resize(form->size() + QSize(60, 40));
        settle();
        EXPECT_NEAR(grown(), 1, 1e-9);
        EXPECT_NEAR(form->Picture1->Height() / form->Picture2->Height(), 1, 1e-9);
        EXPECT_EQ(form->Picture1->Left(), 0);
        EXPECT_EQ(form->ZoomStepCount, c.counted);
        EXPECT_NEAR(form->DrawingScale, std::pow(1.15, c.zoomed), 1e-9);
        EXPECT_EQ(form->HScroll1->Max(), h);
        EXPECT_EQ(form->VScroll1->Max(), v);
    }
    form->hide();
}

TEST_F(DrawingArea, EmptySurfaceDoesNotZoom)
{
    form->ClearGraphic(1);
    clickSurface(1);
    clickFrame(1);
    EXPECT_EQ(form->ZoomStepCount, 0);
    EXPECT_EQ(grown(), 1);
}

// After two steps labels are 8 x 1.3225 = 10.58 pt, titles stay 12 pt; the
// values buttons keep the size, a graphic button returns to 8 pt.
TEST_F(DrawingArea, TextSizesFollowTheZoomSteps)
{
    form->Toolbar1_ButtonClick(15);
    clickSurface(2);
    EXPECT_NEAR(form->DrawingScale, 1.3225, 1e-12);
    form->toolbar()->setButtonValue(30, true);
    form->Toolbar1_ButtonClick(30);
    form->toolbar()->setButtonValue(31, true);
    form->Toolbar1_ButtonClick(31);
    EXPECT_NEAR(form->DrawingScale, 1.3225, 1e-12);

    Model m = model;
    m.SpanCount = 1;
    m.SpanData(1, 1) = 5;
    m.LoadCount = 1;
    m.LoadTable.redim(Bounds{1, 1}, Bounds{1, 10});
    const double row[10] = {1, 2, 10, 0, 0, 0, 0, 0, 1, 1};
    for (int c = 1; c <= 10; ++c)
        m.LoadTable(1, c) = row[c - 1];
    m.GraphicValuesOn = 1;
    platform::RecordingCanvas c(QSizeF(993, 385));
    Zeichnen1(c, GraphicInput{m, form->analysis, form->design, form->DrawingScale});
    const platform::RecordedPrimitive* label = c.findText(QStringLiteral("10,00"));
    ASSERT_NE(label, nullptr);
    EXPECT_NEAR(label->font.size, 10.58, 1e-9);
    EXPECT_EQ(c.findText(QStringLiteral("ständige Einwirkungen"))->font.size, 8);

    form->Toolbar1_ButtonClick(16);
    EXPECT_EQ(form->DrawingScale, 1);
    EXPECT_EQ(grown(), 1);
}

TEST_F(DrawingArea, OffscreenPictureOfTheFrameSize)
{
    systemGraphic();
    clickSurface(1);
    const QImage picture = form->drawGraphicOffscreen(8);
    EXPECT_EQ(picture.width(), int(std::round(form->Picture2->Width() / 15)));
    EXPECT_EQ(picture.height(), int(std::round(form->Picture2->Height() / 15)));
    EXPECT_EQ(picture.pixelColor(1, 1), QColor(Qt::white));
    EXPECT_EQ(model.CurrentGraphic, 1); // the window keeps its graphic
    EXPECT_NEAR(form->DrawingScale, 1.15, 1e-12);
}

// The area by itself, with a procedure of its own: the zoom protocol as a
// graphic sees it, and a frame too wide for the scroll bar's range.
TEST(DrawingAreaAlone, ZoomProtocolAndClampedScrollRange)
{
    platform::test::ScriptedMessages messages;
    QWidget window;
    std::int16_t current = 0;
    double zoomFactor = 0, drawingScale = 0;
    int steps = 0;
    beams::BeamDrawingArea area(&window, {current, zoomFactor, drawingScale, steps}, QCursor(Qt::CrossCursor));
    bool redraw = true;
    area.redrawAlways = [&] { return redraw; };
    area.setRedrawAlways = [&](bool on) { redraw = on; };
    std::vector<std::pair<double, bool>> seen; // text scale and redraw switch per drawing
    area.setProcedure(4, [&](platform::Canvas&, double scale) { seen.emplace_back(scale, redraw); });
    area.place(0, 0, 30000, 3000);
    area.freshStart();
    area.draw(4);
    EXPECT_EQ(current, 4);
    EXPECT_EQ(zoomFactor, 1);
    for (int i = 0; i < 7; ++i)
        area.Picture1_Click();
    ASSERT_EQ(seen.size(), 8u);
    EXPECT_EQ(seen[0], std::make_pair(1.0, true));
    for (int n = 1; n <= 7; ++n) {
        EXPECT_NEAR(seen[std::size_t(n)].first, std::pow(1.15, n), 1e-12);
        EXPECT_FALSE(seen[std::size_t(n)].second); // input redraws held off while the click runs
    }
    EXPECT_TRUE(redraw);
    // 30000 x (1.15^7 - 1) = 49800 twips overhang: the bar reaches as far as it can.
    EXPECT_EQ(area.HScroll1->Max(), 32767);
    EXPECT_NEAR(area.VScroll1->Max(), 3000 * (std::pow(1.15, 7) - 1), 7 * 15);
    area.RedrawCurrentGraphic(); // no step pending: the scale stays
    EXPECT_NEAR(seen.back().first, std::pow(1.15, 7), 1e-12);
}

} // namespace
} // namespace rcbeam::test
