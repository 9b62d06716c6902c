// Where the weld-group drawings put their seams, found from the pixels: the
// section by its fill, the seams by their red.

#include "programs/weldseam/app/drawings.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>

namespace weldseam {
namespace {

bool isSection(const QImage& img, int x, int y)
{
    return img.rect().contains(x, y) && img.pixel(x, y) == QColor(170, 190, 230).rgb();
}

bool isSeam(const QImage& img, int x, int y)
{
    if (!img.rect().contains(x, y))
        return false;
    const QColor c(img.pixel(x, y));
    return c.red() > 150 && c.green() < 90 && c.blue() < 90;
}

QRect sectionBox(const QImage& img)
{
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (isSection(img, x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

bool seamNear(const QImage& img, int x, int y)
{
    for (int dy = -6; dy <= 6; ++dy)
        for (int dx = -6; dx <= 6; ++dx)
            if (isSeam(img, x + dx, y + dy))
                return true;
    return false;
}

enum class Side { Top, Bottom, Left, Right };

// The share of one side of the section's box that has a seam just outside.
double seamAlong(const QImage& img, const QRect& box, Side side)
{
    const bool across = side == Side::Top || side == Side::Bottom;
    const int from = across ? box.left() : box.top();
    const int to = across ? box.right() : box.bottom();
    int hits = 0;
    for (int i = from; i <= to; ++i) {
        bool hit = false;
        for (int d = 1; d <= 6 && !hit; ++d) {
            switch (side) {
            case Side::Top: hit = isSeam(img, i, box.top() - d); break;
            case Side::Bottom: hit = isSeam(img, i, box.bottom() + d); break;
            case Side::Left: hit = isSeam(img, box.left() - d, i); break;
            case Side::Right: hit = isSeam(img, box.right() + d, i); break;
            }
        }
        hits += hit ? 1 : 0;
    }
    return double(hits) / double(to - from + 1);
}

// The first and last section pixel of a row inside the box's middle
// (a web), or of a column (the inner faces of flanges or legs).
struct Span {
    int first = -1, last = -1;
};

Span webInRow(const QImage& img, const QRect& box, int y)
{
    Span r;
    for (int x = box.left() + box.width() / 5; x <= box.right() - box.width() / 5; ++x)
        if (isSection(img, x, y)) {
            if (r.first < 0)
                r.first = x;
            r.last = x;
        }
    return r;
}

// The last section row of the upper flange and the first of the lower one
// in column x.
Span flangesInColumn(const QImage& img, const QRect& box, int x)
{
    Span r;
    int y = box.top();
    while (y <= box.bottom() && isSection(img, x, y))
        ++y;
    r.first = y - 1;
    y = box.bottom();
    while (y >= box.top() && isSection(img, x, y))
        --y;
    r.last = y + 1;
    return r;
}

TEST(WeldseamDrawings, AnglesCarrySeamsOneAndTwoOnTheLegAlongYAtTheTop)
{
    for (int index : {2, 3}) {
        SCOPED_TRACE(index);
        const QImage img = systemDrawing(index);
        const QRect box = sectionBox(img);
        ASSERT_FALSE(box.isEmpty());
        // Seam 1 on the upper face of leg b, seam 3 on the left face of leg h,
        // nothing under the foot of leg h or beyond the toe of leg b.
        EXPECT_GT(seamAlong(img, box, Side::Top), 0.8);
        EXPECT_GT(seamAlong(img, box, Side::Left), 0.8);
        EXPECT_LT(seamAlong(img, box, Side::Bottom), 0.2);
        EXPECT_LT(seamAlong(img, box, Side::Right), 0.2);
        // Seam 2 under leg b, seam 4 right of leg h.
        const Span legB = flangesInColumn(img, box, box.left() + box.width() * 3 / 5);
        EXPECT_TRUE(seamNear(img, box.left() + box.width() * 3 / 5, legB.first + 4));
        const int y = box.top() + box.height() * 3 / 5;
        int legH = box.left();
        while (isSection(img, legH + 1, y))
            ++legH;
        EXPECT_TRUE(seamNear(img, legH + 4, y));
    }
}

TEST(WeldseamDrawings, FlangedSectionsMarkEveryFaceTheirSeamsLieOn)
{
    struct Case {
        int index;
        const char* name;
        bool lowerFlange; // I and channel; T and half I have one flange
        bool webBothFaces;
    };
    for (const Case& c : {Case{1, "I", true, true}, Case{8, "T", false, true}, Case{9, "half I", false, true},
                          Case{10, "U", true, false}}) {
        SCOPED_TRACE(c.name);
        const QImage img = systemDrawing(c.index);
        const QRect box = sectionBox(img);
        ASSERT_FALSE(box.isEmpty());
        // Seam 1 on the outer face of each flange.
        EXPECT_GT(seamAlong(img, box, Side::Top), 0.8);
        if (c.lowerFlange) {
            EXPECT_GT(seamAlong(img, box, Side::Bottom), 0.8);
        }
        const Span web = webInRow(img, box, box.top() + box.height() * 3 / 5);
        if (c.webBothFaces) {
            // Seam 3 on both faces of the web, seam 2 on the flange's inner
            // face on both sides of it.
            ASSERT_GE(web.first, 0);
            const int y = box.top() + box.height() * 3 / 5;
            EXPECT_TRUE(seamNear(img, web.first - 4, y));
            EXPECT_TRUE(seamNear(img, web.last + 4, y));
            for (int x : {web.first - 3, web.last + 3}) {
                const Span f = flangesInColumn(img, box, x);
                EXPECT_TRUE(seamNear(img, x, f.first + 3)) << x;
                if (c.lowerFlange) {
                    EXPECT_TRUE(seamNear(img, x, f.last - 3)) << x;
                }
            }
        } else {
            // The channel: seam 3 outside the web, seam 2 on the inner face
            // of each flange.
            EXPECT_GT(seamAlong(img, box, Side::Left), 0.8);
            const int x = box.left() + box.width() * 7 / 10;
            const Span f = flangesInColumn(img, box, x);
            EXPECT_TRUE(seamNear(img, x, f.first + 4));
            EXPECT_TRUE(seamNear(img, x, f.last - 4));
        }
    }
}

TEST(WeldseamDrawings, HollowSectionsMarkBothFacesOfEachSeam)
{
    for (int index : {4, 5}) {
        SCOPED_TRACE(index);
        const QImage img = systemDrawing(index);
        const QRect box = sectionBox(img);
        ASSERT_FALSE(box.isEmpty());
        // Seam 1 on the faces of width b, seam 2 on those of height h, each
        // on its flat part between the corner radii.
        for (Side side : {Side::Top, Side::Bottom, Side::Left, Side::Right})
            EXPECT_GT(seamAlong(img, box, side), 0.7) << int(side);
    }
}

} // namespace
} // namespace weldseam
