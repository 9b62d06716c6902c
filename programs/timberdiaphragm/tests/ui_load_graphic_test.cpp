#include "programs/timberdiaphragm/analysis/wall_lines.h"
#include "programs/timberdiaphragm/graphics/load_graphic.h"

#include "platform/core/colors.h"
#include "platform/ui/recording_canvas.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace timberdiaphragm;
using platform::RecordedPrimitive;

namespace {

Model tenByFive()
{
    Model m;
    m.DiaphragmLength = common::Cell(10.0);
    m.DiaphragmHeight = 5;
    GroupWallsIntoLines(m);
    return m;
}

const RecordedPrimitive* text(const platform::RecordingCanvas& c, const QString& t)
{
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == RecordedPrimitive::Kind::Text && p.text == t)
            return &p;
    return nullptr;
}

std::vector<const RecordedPrimitive*> boxes(const platform::RecordingCanvas& c)
{
    std::vector<const RecordedPrimitive*> b;
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == RecordedPrimitive::Kind::Box)
            b.push_back(&p);
    return b;
}

void expectPoint(QPointF p, double x, double y)
{
    EXPECT_NEAR(p.x(), x, 0.01);
    EXPECT_NEAR(p.y(), y, 0.01);
}

TEST(PlanLoadGraphic, WindBlocksOfDirectionX)
{
    // s = 4950 / 10 = 495: plan (1000, 800) to (5950, 3275); f = 300 / 2 = 150.
    Model m = tenByFive();
    m.WindPressureX = common::Cell(2.0);
    m.WindSuctionX = common::Cell(1.0);
    platform::RecordingCanvas c(QSizeF(897, 609));
    Zeichnen(c, m, 1);
    const auto b = boxes(c);
    ASSERT_EQ(b.size(), 3u);
    expectPoint(b[0]->p1, 1000, 800);
    expectPoint(b[0]->p2, 5950, 3275);
    expectPoint(b[1]->p1, 900, 800);
    expectPoint(b[1]->p2, 600, 3275);
    expectPoint(b[2]->p1, 6050, 800);
    expectPoint(b[2]->p2, 6200, 3275);
    // 21 shafts every 2475 / 20 = 123.75 units on the pressure side.
    std::vector<double> shafts;
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == RecordedPrimitive::Kind::Line && p.p1.x() == 900 && p.p2.x() == 600)
            shafts.push_back(p.p1.y());
    ASSERT_EQ(shafts.size(), 21u);
    EXPECT_NEAR(shafts[1] - shafts[0], 123.75, 1e-9);
    EXPECT_NEAR(shafts[20], 3275, 1e-9);
    const RecordedPrimitive* p = text(c, QStringLiteral("2,000 kN/m"));
    ASSERT_NE(p, nullptr);
    expectPoint(p->p1, 600, 3475);
    EXPECT_EQ(p->color, platform::RGB(0, 0, 128));
    ASSERT_NE(text(c, QStringLiteral("1,000 kN/m")), nullptr);
    expectPoint(text(c, QStringLiteral("1,000 kN/m"))->p1, 6050, 3475);
}

TEST(PlanLoadGraphic, PointLoadsOfTheDirectionDrawnOnly)
{
    Model m = tenByFive();
    m.LoadCount = 2;
    m.LoadTable(1, 1) = 1;
    m.LoadTable(1, 2) = 1;
    m.LoadTable(1, 3) = 5;
    m.LoadTable(1, 4) = 2.5;
    m.LoadTable(2, 1) = 2;
    m.LoadTable(2, 2) = 2;
    m.LoadTable(2, 3) = 7;
    m.LoadTable(2, 4) = 4;
    platform::RecordingCanvas c(QSizeF(897, 609));
    Zeichnen(c, m, 1);
    // y = 800 + 495 * 2,5 = 2037,5; label 700 left of the plan.
    const double y = 800 + 495 * 2.5;
    ASSERT_NE(text(c, QStringLiteral("5,00 kN")), nullptr);
    expectPoint(text(c, QStringLiteral("5,00 kN"))->p1, 300, y + 150);
    EXPECT_EQ(text(c, QStringLiteral("7,00 kN")), nullptr);
    bool shaft = false;
    for (const RecordedPrimitive& p : c.primitives())
        shaft = shaft || (p.kind == RecordedPrimitive::Kind::Line && p.drawWidth == 3 && p.p1 == QPointF(900, y) &&
                          p.p2 == QPointF(500, y));
    EXPECT_TRUE(shaft);
    // Direction 0 draws y: the suction-side load at x = 1000 + 495 * 4 below the plan.
    c.forget();
    Zeichnen(c, m, 0);
    ASSERT_NE(text(c, QStringLiteral("7,00 kN")), nullptr);
    expectPoint(text(c, QStringLiteral("7,00 kN"))->p1, 1000 + 495 * 4, 800 - 530);
    EXPECT_TRUE(boxes(c).size() == 1u); // no wind, no block
    // A file may hold direction 1,5: a row of neither direction.
    for (float odd : {1.5f}) {
        m.LoadTable(1, 1) = odd;
        m.LoadTable(2, 1) = odd;
        for (int direction : {1, 2}) {
            c.forget();
            Zeichnen(c, m, direction);
            EXPECT_EQ(text(c, QStringLiteral("5,00 kN")), nullptr) << odd << " " << direction;
            EXPECT_EQ(text(c, QStringLiteral("7,00 kN")), nullptr) << odd << " " << direction;
        }
    }
}

} // namespace

// The printout and the result view take the window's own drawing: the plan
// fitted into the 4950-unit square from (1000, 800), nothing rescaled to the
// picture. Pixels are read at drawing units (x right, y up on 8800 x 6000).
TEST(PlanLoadGraphic, OutputPictureIsTheWindowsDrawing)
{
    struct Case {
        double bx, by;
        int direction;
        double x, y; // drawing units
        bool plan;   // light yellow there, else white
    };
    // 10 x 5: s = 495, plan (1000, 800) to (5950, 3275); suction block of x
    // from 6050 to 6200. 8 x 8: s = 618.75, plan up to (5950, 5750).
    for (const Case k : {Case{10, 5, 1, 5800, 3150, true}, Case{10, 5, 1, 6500, 2000, false},
                         Case{10, 5, 1, 3000, 4500, false}, Case{10, 5, 2, 3000, 4500, false},
                         Case{10, 5, 2, 1100, 900, true}, Case{8, 8, 2, 5800, 5600, true},
                         Case{8, 8, 1, 7000, 3000, false}}) {
        SCOPED_TRACE(testing::Message() << k.bx << " x " << k.by << " direction " << k.direction << " at " << k.x
                                        << ", " << k.y);
        Model m;
        m.DiaphragmLength = common::Cell(k.bx);
        m.DiaphragmHeight = float(k.by);
        GroupWallsIntoLines(m);
        m.WindPressureX = common::Cell(2.0);
        m.WindSuctionX = common::Cell(1.0);
        m.WindPressureY = common::Cell(1.0);
        m.WindSuctionY = 0.5f;
        const QImage img = loadGraphicPicture(m, k.direction);
        ASSERT_FALSE(img.isNull());
        const int px = int(k.x / 8800 * img.width()), py = int((6000 - k.y) / 6000 * img.height());
        EXPECT_EQ(img.pixelColor(px, py).rgb(), k.plan ? qRgb(255, 255, 192) : qRgb(255, 255, 255));
    }
}
