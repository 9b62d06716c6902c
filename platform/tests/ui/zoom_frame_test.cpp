#include "platform/ui/zoom_frame.h"

#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

// A frame of 600 x 300 pixels (9000 x 4500 twips) with its canvas and bars.
struct Frame {
    QWidget window;
    PictureBox* frame = new PictureBox(&window);
    PictureBox* canvas = new PictureBox(frame);
    ScrollBar* h = new ScrollBar(Qt::Horizontal, &window);
    ScrollBar* v = new ScrollBar(Qt::Vertical, &window);
    Frame()
    {
        frame->Move(0, 0, 9000, 4500);
        canvas->Move(0, 0, 9000, 4500);
    }
};

TEST(ZoomFrame, ExactSizeKeepsTheUnroundedTwipsBetweenSteps)
{
    // 14775 x 4455 twips after seven steps of 1.15: 14775 * (1.15^7 - 1) =
    // 24526.8 and 4455 * (1.15^7 - 1) = 7395.4; whole pixels would drift.
    QWidget window;
    auto* frame = new PictureBox(&window);
    auto* canvas = new PictureBox(frame);
    ScrollBar h(Qt::Horizontal, &window);
    ScrollBar v(Qt::Vertical, &window);
    frame->Move(0, 0, 14775, 4455);
    canvas->Move(0, 0, 14775, 4455);
    ZoomRule rule;
    rule.growth = 1.15;
    rule.maxSteps = 7;
    rule.exactSize = true;
    ZoomFrame z(*frame, *canvas, h, v, rule);
    float steps = 0;
    double factor = 0;
    for (int n = 0; n < 7; ++n)
        ASSERT_EQ(z.step(steps, factor, true), ZoomFrame::Step::Zoomed);
    EXPECT_EQ(h.Max(), 24527);
    EXPECT_EQ(v.Max(), 7395);
    // After a reset and a resize by someone else the steps start afresh.
    z.reset(steps, factor);
    canvas->Move(0, 0, 15000, 4500);
    z.step(steps, factor, true);
    EXPECT_EQ(h.Max(), 17250 - 14775);
}

TEST(ZoomFrame, FactorRuleAndLimitAreParameters)
{
    // A rule of a later picture: 1.15^n, three steps, no message.
    Frame f;
    ZoomRule rule;
    rule.growth = 1.15;
    rule.factorAfter = [](int n) { return std::pow(1.15, n); };
    rule.maxSteps = 3;
    int messages = 0;
    rule.limitMessage = [&] { ++messages; };
    ZoomFrame z(*f.frame, *f.canvas, *f.h, *f.v, rule);
    float steps = 0;
    double factor = 1;
    const double widths[] = {10350, 11895, 13680}; // 600 px * 1.15^n, to whole pixels
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(z.step(steps, factor, true), ZoomFrame::Step::Zoomed);
        EXPECT_NEAR(factor, std::pow(1.15, n), 1e-12);
        EXPECT_NEAR(f.canvas->Width(), widths[n - 1], 15);
        EXPECT_EQ(f.h->Max(), int(std::lround(f.canvas->Width() - 9000)));
    }
    f.canvas->setLeft(-300);
    EXPECT_EQ(z.step(steps, factor, false), ZoomFrame::Step::AtLimit);
    EXPECT_EQ(messages, 0);
    EXPECT_EQ(z.step(steps, factor, true), ZoomFrame::Step::AtLimit);
    EXPECT_EQ(messages, 1);
    EXPECT_EQ(f.canvas->Left(), -300); // a refused step changes nothing
    EXPECT_EQ(steps, 5.0f);

    z.reset(steps, factor);
    EXPECT_EQ(steps, 0.0f);
    EXPECT_EQ(factor, 1.0);
    EXPECT_EQ(f.canvas->Width(), 9000);
    EXPECT_EQ(f.canvas->Left(), 0);
}

// A frame of 22500 x 4500 twips: five steps of 1.2 overhang it by
// 22500 * (1.2^5 - 1) = 33487.2 twips, beyond what a 16-bit bar holds.
TEST(ZoomFrame, WholeOverhangOrCutAt32767)
{
    for (const bool whole : {false, true}) {
        SCOPED_TRACE(whole);
        Frame f;
        f.frame->Move(0, 0, 22500, 4500);
        f.canvas->Move(0, 0, 22500, 4500);
        f.h->setWideRange(whole);
        ZoomRule rule;
        rule.wholeOverhang = whole;
        ZoomFrame z(*f.frame, *f.canvas, *f.h, *f.v, rule);
        float steps = 0;
        double factor = 1;
        for (int n = 1; n <= 5; ++n)
            ASSERT_EQ(z.step(steps, factor, true), ZoomFrame::Step::Zoomed);
        if (whole) {
            // Whole pixels from step to step: within a pixel (15 twips) per step.
            EXPECT_NEAR(f.h->Max(), 33487.2, 5 * 15);
            EXPECT_EQ(f.h->Max(), int(std::lround(f.canvas->Width() - 22500)));
        } else {
            EXPECT_EQ(f.h->Max(), 32767);
        }
    }
}

// A frame whose border takes room gives the canvas its inner size on a
// reset (600 x 300 px less a pixel each side); the steps still measure the
// overhang against the frame's own size.
TEST(ZoomFrame, ResetFitsTheCanvasInsideARoomTakingBorder)
{
    Frame f;
    f.frame->setBorderStyle(1);
    f.frame->setBorderTakesRoom(true);
    ZoomFrame z(*f.frame, *f.canvas, *f.h, *f.v);
    float steps = 0;
    double factor = 1;
    z.step(steps, factor, true);
    EXPECT_EQ(f.h->Max(), int(std::lround(f.canvas->Width() - 9000)));
    z.reset(steps, factor);
    EXPECT_EQ(f.canvas->Width(), 598 * 15);
    EXPECT_EQ(f.canvas->Height(), 298 * 15);
    EXPECT_EQ(f.canvas->mapTo(f.frame, QPoint(0, 0)), QPoint(1, 1));
}

} // namespace
} // namespace platform
