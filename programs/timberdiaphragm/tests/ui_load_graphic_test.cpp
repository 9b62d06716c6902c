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
}

} // namespace

// Filling its picture (as printed, 90 mm wide), the graphic spreads over
// most of the 8800 x 6000 units and keeps every part inside; its labels are
// set large enough to be read at that size (at least 6 pt on paper).
TEST(PlanLoadGraphic, FilledPictureUsesItsBox)
{
    struct Case {
        double bx, by;
        int direction;
        bool pointLoads;
    };
    for (const Case k : {Case{10, 5, 1, false}, Case{10, 5, 2, false}, Case{6, 10, 1, true}, Case{6, 10, 2, true},
                         Case{30, 4, 1, true}}) {
        SCOPED_TRACE(testing::Message() << k.bx << " x " << k.by << " direction " << k.direction);
        Model m;
        m.DiaphragmLength = common::Cell(k.bx);
        m.DiaphragmHeight = float(k.by);
        GroupWallsIntoLines(m);
        m.WindPressureX = common::Cell(2.0);
        m.WindSuctionX = common::Cell(1.0);
        m.WindPressureY = common::Cell(1.0);
        m.WindSuctionY = 0.5f;
        if (k.pointLoads) {
            m.LoadCount = 4;
            const float rows[4][4] = {{1, 1, 5, 2}, {1, 2, 12.5f, 3}, {2, 1, 5, 2}, {2, 2, 12.5f, 3}};
            for (int i = 1; i <= 4; ++i)
                for (int v = 1; v <= 4; ++v)
                    m.LoadTable(i, v) = rows[i - 1][v - 1];
        }
        // The picture box of the load graphic window, 13455 x 9135 twips.
        platform::RecordingCanvas c(QSizeF(897, 609));
        Zeichnen(c, m, k.direction, true);
        QRectF all, plan;
        for (const RecordedPrimitive& p : c.primitives()) {
            QRectF r;
            if (p.kind == RecordedPrimitive::Kind::Text) {
                // Labels run right and down from their corner.
                c.setFont(p.font);
                const double h = std::fabs(c.TextHeight(p.text));
                r = QRectF(p.p1.x(), p.p1.y() - h, std::fabs(c.TextWidth(p.text)), h);
                // 8 pt at 13455 twips printed 90 mm wide come out at 3 pt.
                EXPECT_GE(p.font.size * 90 / (13455 / 1440.0 * 25.4), 6) << p.text.toStdString();
            } else if (p.kind == RecordedPrimitive::Kind::Line || p.kind == RecordedPrimitive::Kind::Box) {
                r = QRectF(p.p1, p.p2).normalized();
                if (p.kind == RecordedPrimitive::Kind::Box && plan.isNull())
                    plan = r;
            } else {
                continue;
            }
            all = all.isNull() ? r : all.united(r);
        }
        EXPECT_GE(all.left(), 0);
        EXPECT_LE(all.right(), 8800);
        EXPECT_GE(all.top(), 0);
        EXPECT_LE(all.bottom(), 6000);
        // The governing side of the plan takes most of its way across.
        EXPECT_GE(std::max(plan.width() / 8800, plan.height() / 6000), 0.6);
        EXPECT_GE(std::max(all.width() / 8800, all.height() / 6000), 0.85);
    }
}
