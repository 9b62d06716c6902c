// The graphic of the system on a recording surface.
#include "programs/timberbeam/graphics/system_drawing.h"

#include "platform/core/context.h"
#include "platform/ui/recording_canvas.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace timberbeam;
using platform::RecordedPrimitive;

namespace {

class SystemGraphic : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
        m.SpanCount = 1;
        m.SpanData.redim(Bounds{1, 20}, Bounds{0, 2});
        m.SpanData(1, 1) = 6.0;
        m.SectionWidth = 12;
        m.SectionHeight = 24;
        // After a reset of the drawing.
        m.ZoomFactor = 0;
        m.DrawingScale = 0;
    }
    bool hasLine(double x1, double y1, double x2, double y2, int width = 0) const
    {
        for (const RecordedPrimitive& p : c.primitives())
            if (p.kind == RecordedPrimitive::Kind::Line && std::abs(p.p1.x() - x1) < 1e-6
                && std::abs(p.p1.y() - y1) < 1e-6 && std::abs(p.p2.x() - x2) < 1e-6
                && std::abs(p.p2.y() - y2) < 1e-6 && (width == 0 || p.drawWidth == width))
                return true;
        return false;
    }
    const RecordedPrimitive* text(const QString& t) const
    {
        for (const RecordedPrimitive& p : c.primitives())
            if (p.kind == RecordedPrimitive::Kind::Text && p.text == t)
                return &p;
        return nullptr;
    }
    Model m;
    platform::RecordingCanvas c{QSizeF(993, 385)};
};

TEST_F(SystemGraphic, OneHingedSpan)
{
    Zeichnen1(c, m);
    EXPECT_EQ(m.CurrentGraphic, 1);
    EXPECT_EQ(m.ZoomFactor, 1);
    EXPECT_EQ(m.DrawingScale, 1);
    EXPECT_DOUBLE_EQ(c.ScaleWidth(), 10000);
    EXPECT_DOUBLE_EQ(c.ScaleHeight(), -4455);
    EXPECT_DOUBLE_EQ(c.ScaleTop(), 4455);
    EXPECT_TRUE(hasLine(500, 1300, 9500, 1300, 2));
    // Pin on the left, roller with its line 50 lower on the right.
    EXPECT_TRUE(hasLine(500, 1300, 300, 1100));
    EXPECT_FALSE(hasLine(300, 1050, 700, 1050));
    EXPECT_TRUE(hasLine(9300, 1050, 9700, 1050));
    // One span: ticks at both ends, no overall dimension.
    EXPECT_TRUE(hasLine(500, 900, 500, 600));
    EXPECT_TRUE(hasLine(9500, 900, 9500, 600));
    EXPECT_FALSE(hasLine(400, 300, 9600, 300));
    const RecordedPrimitive* span = text(QStringLiteral("6,00"));
    ASSERT_NE(span, nullptr);
    EXPECT_DOUBLE_EQ(span->p1.x(), 4700); // 500 + 1500·3 − 300
    EXPECT_DOUBLE_EQ(span->p1.y(), 1000);
    EXPECT_EQ(span->font.size, 10);
    const RecordedPrimitive* section = text(QStringLiteral("12,0 / 24,0"));
    ASSERT_NE(section, nullptr);
    EXPECT_DOUBLE_EQ(section->p1.x(), 900);
    EXPECT_DOUBLE_EQ(section->p1.y(), 1250);
}

TEST_F(SystemGraphic, CantileverGirdersAndTheOverallDimension)
{
    // A 1,5 m cantilever on the left of the 6 m span: 7,5 m in all, 1200 units a metre.
    m.LeftEndCondition = 2;
    m.LeftCantileverLength = 1.5;
    m.GirderCount = 3;
    m.SectionWidth = 10;
    m.SectionHeight = 20;
    Zeichnen1(c, m);
    EXPECT_DOUBLE_EQ(beamScale(m), 1200);
    EXPECT_TRUE(hasLine(2300, 1300, 2100, 1100)); // the pin at 500 + 1200·1,5
    EXPECT_FALSE(hasLine(500, 1300, 300, 1100));
    EXPECT_TRUE(hasLine(400, 300, 9600, 300));
    ASSERT_NE(text(QStringLiteral("7,50")), nullptr);
    EXPECT_DOUBLE_EQ(text(QStringLiteral("7,50"))->p1.x(), 4800); // 500 + 4500 − 200
    EXPECT_DOUBLE_EQ(text(QStringLiteral("1,50"))->p1.x(), 1200); // 500 + 900 − 200
    const RecordedPrimitive* section = text(QStringLiteral("3 x 10,0 / 20,0"));
    ASSERT_NE(section, nullptr);
    EXPECT_DOUBLE_EQ(section->p1.x(), 2700);
}

TEST_F(SystemGraphic, ZoomFactorStaysAndEnlargesTheLabelsAtEveryRedraw)
{
    // A zoom click keeps ZoomFactor at 1,15: the system and then the loads
    // each multiply the text scale once, 8 pt × 1,15² for the value labels.
    m.ZoomFactor = 1.15;
    m.DrawingScale = 1;
    m.BeamLoadQz = 5;
    Zeichnen1(c, m);
    EXPECT_DOUBLE_EQ(c.ScaleWidth(), 11500);
    EXPECT_NEAR(text(QStringLiteral("6,00"))->font.size, 10 * 1.15, 1e-9);
    ASSERT_NE(text(QStringLiteral("5,00 z")), nullptr);
    EXPECT_NEAR(text(QStringLiteral("5,00 z"))->font.size, 10.58, 1e-9);
    // The next redraw enlarges them again.
    c.forget();
    Zeichnen1(c, m);
    EXPECT_NEAR(text(QStringLiteral("5,00 z"))->font.size, 8 * std::pow(1.15, 4), 1e-9);
}

} // namespace
