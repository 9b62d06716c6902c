#include "platform/core/context.h"
#include "platform/testing/test_environment.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/recording_canvas.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

using namespace platform;
using platform::QBColor;
using Kind = RecordedPrimitive::Kind;

namespace {

constexpr ColorValue red = 0x0000FF;   // BGR
constexpr ColorValue blue = 0xFF0000;
constexpr ColorValue green = 0x00FF00;
constexpr ColorValue white = 0xFFFFFF;

// A device of 400 x 300 pixels, user scale 0..200 to the right and 0..300
// upward: 2 pixels a unit across, 1 pixel a unit up. A user point (x, y)
// lies at pixel (2x, 300 - y).
void drawSample(Canvas& c)
{
    c.Scale(0, 300, 200, 0);
    c.Cls();
    c.setDrawWidth(1);
    c.setFillStyle(vbFSTransparent);

    c.Line(10, 10, 50, 10, red);
    c.LineTo(50, 40, red); // continues from (50, 10)

    c.Circle(100, 150, 25, blue);                         // round on the device: 50 px each way
    c.Circle(150, 60, 20, green, 0.0, std::numbers::pi / 2);          // quarter from 3 o'clock to 12 o'clock
    c.Line(10, 200, 30, 260, red, LineKind::Box);         // outline only
    c.Line(60, 200, 80, 260, blue, LineKind::FilledBox);  // filled with its own colour
    c.PSet(5, 5, green);

    c.setCurrentX(10);
    c.setCurrentY(290);
    c.Print(QStringLiteral("Hallo"));
    c.Print(QStringLiteral("A"), false);
}

QColor pixel(const QImage& img, QPointF devicePoint)
{
    return img.pixelColor(int(std::lround(devicePoint.x())), int(std::lround(devicePoint.y())));
}

// Lines land on the computed pixel give or take one.
bool near(const QImage& img, QPointF p, ColorValue c)
{
    const QColor want(platform::redOf(c), platform::greenOf(c), platform::blueOf(c));
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (img.pixelColor(int(std::lround(p.x())) + dx, int(std::lround(p.y())) + dy) == want)
                return true;
    return false;
}

class PictureBoxTest : public ::testing::Test {
protected:
    PictureBoxTest()
    {
        box.Move(0, 0, 400 * 15, 300 * 15);
    }
    PictureBox box;
};

} // namespace

TEST(CanvasScale, NegativeHeightMapsYUpward)
{
    RecordingCanvas c(QSizeF(400, 300));
    EXPECT_DOUBLE_EQ(c.ScaleWidth(), 6000.0); // twips at 96 dpi
    EXPECT_DOUBLE_EQ(c.ScaleHeight(), 4500.0);
    c.Scale(0, 300, 200, 0);
    EXPECT_EQ(c.ScaleMode(), vbUser);
    EXPECT_DOUBLE_EQ(c.ScaleTop(), 300.0);
    EXPECT_DOUBLE_EQ(c.ScaleHeight(), -300.0);
    EXPECT_EQ(c.toDevice(50, 100), QPointF(100, 200));
    EXPECT_EQ(c.fromDevice(QPointF(100, 200)), QPointF(50, 100));
    c.setScaleMode(vbMillimeters);
    EXPECT_NEAR(c.ScaleWidth(), 400 * 25.4 / 96, 1e-9);
    // A degenerate scale is skipped.
    c.Scale(0, 0, 0, 10);
    EXPECT_EQ(c.ScaleMode(), vbMillimeters);
}

TEST(CanvasRecording, SampleRoutineKeepsPrimitivesAndCurrentPoint)
{
    RecordingCanvas c(QSizeF(400, 300));
    drawSample(c);
    const auto& p = c.primitives();
    ASSERT_GE(p.size(), 9);
    EXPECT_EQ(p[0].kind, Kind::Clear);
    EXPECT_EQ(p[1].kind, Kind::Line);
    EXPECT_EQ(p[2].kind, Kind::Line);
    EXPECT_EQ(p[2].p1, QPointF(50, 10)); // Line - (x, y) starts at the end of the last line
    EXPECT_EQ(p[2].p2, QPointF(50, 40));
    EXPECT_EQ(p[3].kind, Kind::Circle);
    EXPECT_EQ(p[3].p1, QPointF(100, 150));
    EXPECT_DOUBLE_EQ(p[3].radius, 25.0);
    EXPECT_EQ(p[4].kind, Kind::Arc);
    EXPECT_DOUBLE_EQ(p[4].end, std::numbers::pi / 2);
    EXPECT_EQ(p[5].kind, Kind::Box);
    EXPECT_EQ(p[6].kind, Kind::FilledBox);
    EXPECT_EQ(p[6].color, blue);
    EXPECT_EQ(p[7].kind, Kind::Point);
    ASSERT_EQ(p[8].kind, Kind::Text);
    EXPECT_EQ(p[8].text, QStringLiteral("Hallo"));
    EXPECT_EQ(p[8].p1, QPointF(10, 290));
    // The ended line puts the next text at the left edge, one text height
    // lower on the device, which is smaller y on this upward scale.
    ASSERT_EQ(p[9].kind, Kind::Text);
    const double h = c.TextHeight(QStringLiteral("Hallo"));
    EXPECT_GT(h, 0);
    EXPECT_DOUBLE_EQ(p[9].p1.x(), 0.0);
    EXPECT_DOUBLE_EQ(p[9].p1.y(), 290 - h);
    // The kept line leaves the point behind the text.
    EXPECT_DOUBLE_EQ(c.CurrentX(), c.TextWidth(QStringLiteral("A")));
    EXPECT_DOUBLE_EQ(c.CurrentY(), 290 - h);
}

TEST_F(PictureBoxTest, SampleRoutineLandsWhereComputed)
{
    drawSample(box);
    const QImage img = box.Image();
    ASSERT_EQ(img.size(), QSize(400, 300));
    // Line -(50, 40) from (50, 10): pixel column 100, rows 290 to 260.
    EXPECT_TRUE(near(img, QPointF(100, 275), red));
    EXPECT_TRUE(near(img, QPointF(60, 290), red));
    // Circle at (100, 150) with radius 25 horizontal units = 50 px, also
    // vertically, although a unit up is only 1 px.
    for (QPointF at : {QPointF(250, 150), QPointF(150, 150), QPointF(200, 100), QPointF(200, 200)})
        EXPECT_TRUE(near(img, at, blue)) << at.x() << "," << at.y();
    EXPECT_FALSE(near(img, QPointF(200, 125), blue)); // where a radius in vertical units would end
    // Arc at (150, 60), 40 px: the 45 degree point lies up and right on the
    // screen, the 225 degree point is not drawn.
    const double d = 40 / std::sqrt(2.0);
    EXPECT_TRUE(near(img, QPointF(300 + d, 240 - d), green));
    EXPECT_FALSE(near(img, QPointF(300 - d, 240 + d), green));
    EXPECT_TRUE(near(img, QPointF(340, 240), green));
    EXPECT_TRUE(near(img, QPointF(300, 200), green));
    // Box (10, 200)-(30, 260): pixels x 20..60, y 40..100; transparent inside.
    EXPECT_TRUE(near(img, QPointF(20, 70), red));
    EXPECT_TRUE(near(img, QPointF(40, 100), red));
    EXPECT_EQ(pixel(img, QPointF(40, 70)), QColor(Qt::white));
    // Filled box (60, 200)-(80, 260): pixels x 120..160.
    EXPECT_EQ(pixel(img, QPointF(140, 70)), QColor(Qt::blue));
    EXPECT_TRUE(near(img, QPointF(10, 295), green));
}

TEST_F(PictureBoxTest, ClsClearsToBackColourAndResetsThePoint)
{
    drawSample(box);
    box.setBackColor(QBColor(14)); // yellow
    box.Line(0, 0, 100, 100, red);
    box.Cls();
    const QImage img = box.Image();
    for (QPoint at : {QPoint(0, 0), QPoint(100, 275), QPoint(140, 70), QPoint(399, 299)})
        EXPECT_EQ(img.pixelColor(at), QColor(255, 255, 0)) << at.x() << "," << at.y();
    EXPECT_EQ(box.CurrentX(), 0);
    EXPECT_EQ(box.CurrentY(), 0);
}

// A box nobody has drawn into shows its back colour at any size; a drawing
// then lands on that colour and survives a resize, and Cls blanks it again.
TEST_F(PictureBoxTest, UndrawnBoxIsItsBackColourAtAnySize)
{
    box.setBackColor(QBColor(14)); // yellow
    box.Move(0, 0, 500 * 15, 320 * 15);
    QImage img = box.Image();
    EXPECT_EQ(img.size(), QSize(500, 320));
    EXPECT_EQ(img.pixelColor(499, 319), QColor(255, 255, 0));
    EXPECT_EQ(box.ScaleWidth(), 500 * 15);

    box.setScaleMode(vbPixels);
    box.Line(10, 10, 20, 20, red, LineKind::Box);
    box.Move(0, 0, 600 * 15, 350 * 15);
    img = box.Image();
    EXPECT_EQ(img.size(), QSize(600, 350));
    EXPECT_EQ(img.pixelColor(10, 15), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(300, 200), QColor(255, 255, 0));
    EXPECT_EQ(img.pixelColor(599, 349), QColor(255, 255, 0));

    box.Cls();
    EXPECT_EQ(box.Image().pixelColor(10, 15), QColor(255, 255, 0));
}

TEST_F(PictureBoxTest, FillStylesAndPictureBackground)
{
    box.setScaleMode(vbPixels);
    box.Cls();
    struct Case {
        int style;
        QPoint neighbour; // step along a hatch line
        QPoint across;    // step that leaves it
    } cases[] = {
        {vbHorizontalLine, {1, 0}, {0, 1}},
        {vbVerticalLine, {0, 1}, {1, 0}},
        {vbDownwardDiagonal, {1, 1}, {1, -1}},
        {vbUpwardDiagonal, {1, -1}, {1, 1}},
    };
    for (const Case& c : cases) {
        box.Cls();
        box.setFillStyle(c.style);
        box.setFillColor(red);
        box.Line(100, 100, 200, 200, blue, LineKind::Box);
        const QImage img = box.Image();
        QPoint hit(-1, -1);
        for (int x = 140; x < 160 && hit.x() < 0; ++x)
            for (int y = 140; y < 160 && hit.x() < 0; ++y)
                if (img.pixelColor(x, y) == QColor(Qt::red))
                    hit = QPoint(x, y);
        ASSERT_GE(hit.x(), 0) << c.style;
        EXPECT_EQ(img.pixelColor(hit + c.neighbour), QColor(Qt::red)) << c.style;
        EXPECT_EQ(img.pixelColor(hit + c.across), QColor(Qt::white)) << c.style;
    }
    // A solid fill takes the fill colour, the outline the line colour.
    box.setFillStyle(vbFSSolid);
    box.Line(10, 10, 50, 50, blue, LineKind::Box);
    EXPECT_EQ(box.Image().pixelColor(30, 30), QColor(Qt::red));
    EXPECT_EQ(box.Image().pixelColor(10, 30), QColor(Qt::blue));

    // Cls lays the background picture under the drawing again.
    QImage bg(50, 50, QImage::Format_RGB32);
    bg.fill(Qt::green);
    box.setPicture(bg);
    box.Cls();
    EXPECT_EQ(box.Image().pixelColor(25, 25), QColor(Qt::green));
    EXPECT_EQ(box.Image().pixelColor(75, 75), QColor(Qt::white));
    box.setPicture(QImage());
    box.Cls();
    EXPECT_EQ(box.Image().pixelColor(25, 25), QColor(Qt::white));
}

TEST_F(PictureBoxTest, PenWidthStyleAndTextBackground)
{
    // A scale of 10 units a pixel: the width must not follow it.
    box.Scale(0, 0, 4000, 3000);
    box.setDrawWidth(5);
    box.Line(500, 1000, 3500, 1000, red); // pixel row 100
    QImage img = box.Image();
    EXPECT_EQ(img.pixelColor(200, 98), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(200, 102), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(200, 104), QColor(Qt::white));
    EXPECT_EQ(img.pixelColor(200, 96), QColor(Qt::white));

    box.setDrawWidth(1);
    box.setDrawStyle(vbDot);
    box.Line(500, 2000, 3500, 2000, blue); // pixel row 200, columns 50..350
    img = box.Image();
    int inked = 0;
    for (int x = 60; x < 340; ++x)
        inked += img.pixelColor(x, 200) == QColor(Qt::blue) ? 1 : 0;
    EXPECT_GT(inked, 50);
    EXPECT_LT(inked, 230); // gaps between the dots
    box.setDrawStyle(vbSolid);

    // Text on a filled box: the top left corner of the text's cell is no ink
    // for "__"; an opaque text paints it in the back colour, a transparent one not.
    box.Line(2000, 2200, 3900, 2900, green, LineKind::FilledBox);
    box.setFontName(QStringLiteral("Arial"));
    box.setFontSize(10);
    box.setCurrentX(2100);
    box.setCurrentY(2300);
    box.Print(QStringLiteral("__"));
    EXPECT_EQ(box.Image().pixelColor(211, 231), QColor(Qt::green));
    box.setFontTransparent(false);
    box.setCurrentX(3000);
    box.setCurrentY(2300);
    box.Print(QStringLiteral("__"));
    EXPECT_EQ(box.Image().pixelColor(301, 231), QColor(Qt::white));

    // Invert: drawn twice, a mark removes itself.
    box.setDrawMode(vbInvert);
    box.Line(100, 2500, 900, 2800, 0, LineKind::FilledBox);
    EXPECT_EQ(box.Image().pixelColor(50, 265), QColor(Qt::black));
    box.Line(100, 2500, 900, 2800, 0, LineKind::FilledBox);
    EXPECT_EQ(box.Image().pixelColor(50, 265), QColor(Qt::white));
}

TEST_F(PictureBoxTest, AFailedPictureSaveKeepsTheOlderFile)
{
    box.Move(0, 0, 100 * 15, 80 * 15);
    const QString path = platform::test::testProgramFolder() + QStringLiteral("alt.bmp");
    ASSERT_TRUE(box.SavePicture(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray old = f.readAll();
    f.close();
    box.Line(0, 0, 50, 50, red, LineKind::FilledBox);
    platform::Context::instance().setDiskFault({old.size() / 2, false});
    EXPECT_FALSE(box.SavePicture(path));
    platform::Context::instance().setDiskFault({});
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), old);
}

TEST_F(PictureBoxTest, HiddenDrawingSavesTheWholeImageAsBmp)
{
    ASSERT_FALSE(box.isVisible());
    box.Move(0, 0, 800 * 15, 600 * 15);
    box.Scale(0, 600, 800, 0);
    box.Line(700, 50, 790, 50, red, LineKind::FilledBox);
    const QString path = platform::test::testProgramFolder() + QStringLiteral("Bild.bmp");
    ASSERT_TRUE(box.SavePicture(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.read(2), QByteArray("BM"));
    f.close();
    const QImage back(path);
    ASSERT_EQ(back.size(), QSize(800, 600));
    EXPECT_EQ(back.pixelColor(750, 550), QColor(Qt::red));
    EXPECT_FALSE(box.SavePicture(QStringLiteral("/nonexistent-folder/x.bmp")));

    // Degenerate sizes draw harmlessly.
    box.Move(0, 0, 0, 0);
    box.Line(0, 0, 100, 100, red);
    box.Move(0, 0, 1.0e12, 15);
    EXPECT_LE(box.Image().width(), 16384);
    box.Line(0, 0, 100, 100, red);
}

TEST_F(PictureBoxTest, ViewportShowsTheScrolledPartAndKeepsTheRest)
{
    PictureBox frame;
    frame.Move(0, 0, 100 * 15, 100 * 15);
    PictureBox* inner = new PictureBox(&frame);
    inner->Move(0, 0, 300 * 15, 300 * 15);
    inner->setScaleMode(vbPixels);
    inner->Line(150, 150, 180, 180, blue, LineKind::FilledBox);
    inner->setLeft(-150 * 15); // scrolled right by 150 px
    inner->setTop(-150 * 15);
    EXPECT_DOUBLE_EQ(inner->Left(), -2250.0);
    frame.show();
    const QImage shown = frame.grab().toImage();
    EXPECT_EQ(shown.pixelColor(10, 10), QColor(Qt::blue));
    EXPECT_EQ(shown.pixelColor(50, 50), QColor(Qt::white));
    EXPECT_EQ(inner->Image().size(), QSize(300, 300));
}

TEST_F(PictureBoxTest, ChildControlsArePlacedInTheBoxScale)
{
    box.Scale(0, 300, 200, 0);
    QWidget* marker = new QWidget(&box);
    box.placeChild(marker, 50, 100, 10, 20); // pixel (100, 200), 20 x 20 pixels
    EXPECT_EQ(marker->geometry(), QRect(100, 200, 20, 20));
    EXPECT_EQ(box.childPlace(marker), QRectF(50, 100, 10, 20));
    box.placeChild(marker, 0, 300); // size kept
    EXPECT_EQ(marker->geometry(), QRect(0, 0, 20, 20));
}

// A bordered box whose border takes room keeps the line in view: children,
// drawing and mouse live in the inner area, one pixel in from each edge. By
// default the border lies over the edge pixels and a child covers it.
TEST(PictureBoxBorder, ARoomTakingBorderStaysInViewAroundItsChildren)
{
    for (bool room : {false, true}) {
        SCOPED_TRACE(room);
        PictureBox frame;
        frame.Move(0, 0, 100 * 15, 80 * 15);
        frame.setBorderStyle(1);
        frame.setBorderTakesRoom(room);
        auto* child = new PictureBox(frame.inside());
        EXPECT_EQ(child->parentWidget() != &frame, room);
        const int b = room ? 1 : 0;
        EXPECT_DOUBLE_EQ(frame.InnerWidth(), (100 - 2 * b) * 15);
        EXPECT_DOUBLE_EQ(frame.InnerHeight(), (80 - 2 * b) * 15);
        child->Move(0, 0, frame.InnerWidth(), frame.InnerHeight());
        child->setBackColor(QBColor(14));
        child->Line(0, 0, 15, 15, blue, LineKind::FilledBox); // its top-left pixel
        EXPECT_EQ(child->mapTo(&frame, QPoint(0, 0)), QPoint(b, b));
        EXPECT_EQ(child->Image().size(), QSize(100 - 2 * b, 80 - 2 * b));
        EXPECT_EQ(frame.Image().size(), QSize(100 - 2 * b, 80 - 2 * b));
        frame.show();
        QImage shown = frame.grab().toImage();
        const QColor edge = room ? QColor(Qt::black) : shown.pixelColor(50, 40);
        EXPECT_EQ(shown.pixelColor(0, 0), room ? QColor(Qt::black) : QColor(Qt::blue));
        for (QPoint p : {QPoint(50, 0), QPoint(0, 40), QPoint(99, 40), QPoint(50, 79)})
            EXPECT_EQ(shown.pixelColor(p), edge) << p.x() << "," << p.y();
        EXPECT_EQ(shown.pixelColor(b, b), QColor(Qt::blue));
        // Scrolled to the left, the child is cut at the border, not over it.
        child->setLeft(-10 * 15);
        shown = frame.grab().toImage();
        EXPECT_EQ(shown.pixelColor(0, 40), edge);
        // A click beside nothing arrives in the box's own units, from the inner corner.
        child->hide();
        frame.setScaleMode(vbPixels);
        double gotX = -1, gotY = -1;
        QObject::connect(&frame, &PictureBox::MouseDown, [&](int, int, double x, double y) {
            gotX = x;
            gotY = y;
        });
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(11, 21), QPointF(11, 21), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&frame, &press);
        EXPECT_DOUBLE_EQ(gotX, 11 - b);
        EXPECT_DOUBLE_EQ(gotY, 21 - b);
    }
}

// Children a box holds move inside with it and keep their places there.
TEST(PictureBoxBorder, ChildrenMoveInsideWhenTheBorderTakesRoom)
{
    PictureBox frame;
    frame.Move(0, 0, 100 * 15, 80 * 15);
    auto* child = new PictureBox(&frame);
    child->Move(5 * 15, 6 * 15, 20 * 15, 10 * 15);
    frame.setBorderStyle(1);
    frame.setBorderTakesRoom(true);
    EXPECT_EQ(child->parentWidget(), frame.inside());
    EXPECT_DOUBLE_EQ(child->Left(), 5 * 15);
    EXPECT_EQ(child->mapTo(&frame, QPoint(0, 0)), QPoint(6, 7));
    frame.show();
    EXPECT_TRUE(child->isVisible());
    frame.setBorderStyle(0); // no border, no room
    EXPECT_DOUBLE_EQ(frame.InnerWidth(), 100 * 15);
    EXPECT_EQ(child->mapTo(&frame, QPoint(0, 0)), QPoint(5, 6));
}

TEST_F(PictureBoxTest, MouseEventsArriveInUserUnits)
{
    box.Scale(0, 300, 200, 0);
    double gotX = -1, gotY = -1;
    int gotButton = 0, clicks = 0;
    QObject::connect(&box, &PictureBox::MouseDown, [&](int button, int, double x, double y) {
        gotButton = button;
        gotX = x;
        gotY = y;
    });
    QObject::connect(&box, &PictureBox::Click, [&] { ++clicks; });
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(100, 200), QPointF(100, 200), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&box, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(100, 200), QPointF(100, 200), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &release);
    EXPECT_EQ(gotButton, vbLeftButton);
    EXPECT_DOUBLE_EQ(gotX, 50.0);
    EXPECT_DOUBLE_EQ(gotY, 100.0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PictureBoxTest, PaintPictureStretchesTheWholePicture)
{
    box.setScaleMode(vbPixels);
    QImage pic(2, 1, QImage::Format_RGB32);
    pic.setPixelColor(0, 0, Qt::red);
    pic.setPixelColor(1, 0, Qt::blue);
    box.PaintPicture(pic, 100, 100, 100, 50);
    const QImage img = box.Image();
    EXPECT_EQ(img.pixelColor(110, 125), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(190, 125), QColor(Qt::blue));
    EXPECT_EQ(img.pixelColor(90, 125), QColor(Qt::white));
}

TEST_F(PictureBoxTest, FilledPolygonTakesItsLineColourInUserUnits)
{
    // y upward: the triangle (0, 0), (200, 0), (0, 150) lies in the lower left.
    box.Scale(0, 300, 400, 0);
    box.FilledPolygon({{0, 0}, {200, 0}, {0, 150}}, red);
    const QImage img = box.Image();
    EXPECT_EQ(img.pixelColor(20, 280), QColor(255, 0, 0));   // inside, near the right angle
    EXPECT_EQ(img.pixelColor(190, 160), QColor(255, 255, 255)); // beyond the long side
    EXPECT_EQ(img.pixelColor(20, 100), QColor(255, 255, 255)); // above the apex

    RecordingCanvas c;
    c.FilledPolygon({{1, 2}, {3, 4}}, red); // two points: nothing
    c.FilledPolygon({{1, 2}, {3, 4}, {5, std::nan("")}}, red);
    EXPECT_TRUE(c.primitives().isEmpty());
    c.setDrawWidth(2);
    c.FilledPolygon({{1, 2}, {3, 4}, {5, 0}}, blue);
    ASSERT_EQ(c.primitives().size(), 1);
    const RecordedPrimitive& p = c.primitives()[0];
    EXPECT_EQ(p.kind, Kind::FilledPolygon);
    EXPECT_EQ(p.points, (QList<QPointF>{{1, 2}, {3, 4}, {5, 0}}));
    EXPECT_EQ(p.color, blue);
    EXPECT_EQ(p.drawWidth, 2);
}

// The standard pointers by number: 4 and the numbers between 15 and 99 have
// none, and the custom pointer (99) shows only with an icon.
TEST(PictureBoxPointer, MousePointersTakeTheToolkitShapes)
{
    QWidget window; // a child box: a top-level window keeps its cursor flag
    PictureBox box(&window);
    struct Case {
        int pointer;
        std::optional<Qt::CursorShape> shape; // none: the widget's own cursor
    };
    const Case cases[] = {
        {vbDefault, {}},
        {vbArrow, Qt::ArrowCursor},
        {vbCrosshair, Qt::CrossCursor},
        {vbIbeam, Qt::IBeamCursor},
        {4, {}},
        {vbSizePointer, Qt::SizeAllCursor},
        {vbSizeNESW, Qt::SizeBDiagCursor},
        {vbSizeNS, Qt::SizeVerCursor},
        {vbSizeNWSE, Qt::SizeFDiagCursor},
        {vbSizeWE, Qt::SizeHorCursor},
        {vbUpArrow, Qt::UpArrowCursor},
        {vbHourglass, Qt::WaitCursor},
        {vbNoDrop, Qt::ForbiddenCursor},
        {vbArrowHourglass, Qt::BusyCursor},
        {vbArrowQuestion, Qt::WhatsThisCursor},
        {vbSizeAll, Qt::SizeAllCursor},
        {16, {}},
        {vbCustom, {}},
    };
    for (const Case& c : cases) {
        box.setMousePointer(vbArrow); // a set cursor each case must replace or take away
        box.setMousePointer(c.pointer);
        EXPECT_EQ(box.testAttribute(Qt::WA_SetCursor), c.shape.has_value()) << c.pointer;
        if (c.shape) {
            EXPECT_EQ(box.cursor().shape(), *c.shape) << c.pointer;
        }
    }
    QPixmap icon(16, 16);
    icon.fill(Qt::red);
    box.setMouseIcon(icon);
    box.setMousePointer(vbCustom);
    EXPECT_EQ(box.cursor().shape(), Qt::BitmapCursor);
}
