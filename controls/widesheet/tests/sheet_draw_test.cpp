#include "controls/widesheet/tests/test_host.h"

#include <optional>

#include "platform/core/colors.h"
#include "platform/testing/scripted_messages.h"

#include <QScrollBar>

#include <gtest/gtest.h>

using namespace widesheet;
using namespace widesheet::test;

namespace {

QRgb rgbOf(Color c) { return toQColor(c).rgb(); }

// A 320 x 200 grid: the surface is 315 x 195. Header row y 1..15, its grid
// line y 16, data row 1 from y 17; header column x 1..32, data column 1
// from x 34 to 97, its grid line x 98.
class Drawing : public ::testing::Test {
protected:
    Drawing()
    {
        sheet.resize(320, 200);
        sheet.setRows(3);
        sheet.setGridLineColor(0x0000FF); // red
    }
    QRgb at(int x, int y) const { return sheet.surfaceImage().pixel(x, y); }
    WideSheet sheet;
};

TEST_F(Drawing, HeadersAreRaisedAndGridLinesLieRightOfAndBelowDataCells)
{
    sheet.setRow(0);
    const QRgb white = qRgb(255, 255, 255), red = qRgb(255, 0, 0), grey = qRgb(0xC0, 0xC0, 0xC0);
    EXPECT_EQ(at(34, 1), rgbOf(platform::vb3DHighlight)); // column header 1, top-left
    EXPECT_EQ(at(98, 16), rgbOf(platform::vb3DDKShadow));  // and bottom-right, on the grid-line pixels
    EXPECT_EQ(at(50, 8), grey);                          // fixed face colour
    EXPECT_EQ(at(1, 20), rgbOf(platform::vb3DHighlight));  // row header 1
    EXPECT_EQ(at(60, 25), white);                        // data cell
    EXPECT_EQ(at(98, 25), red);                          // vertical line right of column 1
    EXPECT_EQ(at(60, 32), red);                          // horizontal line below row 1
    EXPECT_EQ(at(60, 64), qRgb(0, 0, 0));                // black outline below the last row
    EXPECT_EQ(at(60, 100), rgbOf(0x808080));             // background below the rows
}

TEST_F(Drawing, CurrentCellMarkAndSelectionAreInverted)
{
    sheet.setRow(1);
    sheet.setCol(1);
    EXPECT_EQ(at(34, 17), qRgb(0, 0, 0)); // dotted frame: first pixel inverted
    EXPECT_EQ(at(35, 17), qRgb(255, 255, 255));
    // Corners the host writes show nothing until the table is redrawn.
    sheet.setRow1(1);
    sheet.setCol1(1);
    sheet.setRow2(2);
    sheet.setCol2(2);
    EXPECT_EQ(at(120, 40), qRgb(255, 255, 255));
    sheet.Refresh();
    EXPECT_EQ(at(120, 40), qRgb(0, 0, 0)); // inside the block
    EXPECT_EQ(at(60, 25), qRgb(255, 255, 255)); // the anchor is not inverted
    EXPECT_EQ(at(200, 40), qRgb(255, 255, 255)); // outside
    sheet.setRow2(1);
    sheet.setCol2(1);
    EXPECT_EQ(at(120, 40), qRgb(0, 0, 0));
    sheet.Refresh();
    EXPECT_EQ(at(120, 40), qRgb(255, 255, 255));

    // A block the host marks toggles until the next redraw.
    sheet.HilightSelection(3, 3, 3, 3);
    EXPECT_EQ(at(200, 55), qRgb(0, 0, 0));
    sheet.HilightSelection(3, 3, 3, 3);
    EXPECT_EQ(at(200, 55), qRgb(255, 255, 255));
    sheet.HilightSelection(3, 3, std::nullopt, std::nullopt);
    EXPECT_EQ(at(120, 25), qRgb(0, 0, 0)); // rows 1 to 3, columns 1 to 3
    sheet.Refresh();
    EXPECT_EQ(at(120, 25), qRgb(255, 255, 255));
}

// The mark inverts what the canvas holds: a TopRow let leaves the screen
// as it is until Refresh, a redraw during an edit marks the cell beside the
// editor, and a header press takes the mark off the cell it leaves.
TEST_F(Drawing, TheCurrentCellMarkIsToggledOnTheCanvas)
{
    const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
    ASSERT_EQ(at(34, 17), black); // cell (1, 1), first pixel of the frame
    sheet.setTopRow(2);
    EXPECT_EQ(at(34, 17), black);
    sheet.Refresh();
    EXPECT_EQ(at(34, 17), white); // row 2 stands there now, unmarked
    sheet.setTopRow(1);
    sheet.Refresh();
    ASSERT_EQ(at(34, 17), black);

    sheet.DblClick();
    ASSERT_TRUE(sheet.Editing());
    EXPECT_EQ(at(34, 17), white); // opening the edit toggles the mark off
    sheet.Refresh();
    EXPECT_EQ(at(34, 17), black);
    sheet.MouseDown(1, 0, 120, 40); // cell (2, 2) takes the edit's text
    sheet.MouseUp(1, 0, 120, 40);
    EXPECT_EQ(at(34, 17), white);
    EXPECT_EQ(at(99, 33), black); // cell (2, 2) from x 99, y 33

    sheet.setSelectionMode(SelectionByCol);
    sheet.MouseDown(1, 0, 60, 8); // header of column 1: the current cell goes to (1, 1)
    sheet.MouseUp(1, 0, 60, 8);
    EXPECT_EQ(at(99, 33), white);
    EXPECT_EQ(at(34, 17), black);
}

// A current cell, a first shown row or a selection corner that the host
// left past the last row fails the redraw of the member the host calls with
// the index error; the grid's own resize and scroll handlers stop it.
TEST_F(Drawing, AnIndexPastTheGridFailsTheHostsCallButNotTheGridsOwnHandlers)
{
    sheet.setRow(3);
    sheet.setCol(1);
    // Row 3's height is looked up when the mark goes on it.
    EXPECT_EQ(errorOf([&] { sheet.setRows(2); }), 9);
    EXPECT_EQ(sheet.Rows(), 2);
    const struct {
        const char* name;
        std::function<void()> call;
    } calls[] = {
        {"Refresh", [&] { sheet.Refresh(); }},
        {"LeftCol", [&] { sheet.setLeftCol(1); }},
        {"ColWidth", [&] { sheet.setColWidth(1, 60); }},
        {"Rows", [&] { sheet.setRows(2); }},
    };
    for (const auto& c : calls)
        EXPECT_EQ(errorOf(c.call), 9) << c.name;

    EXPECT_EQ(errorOf([&] { sheet.resize(330, 200); }), 0);
    {
        // From first row 2 the walk reaches row 3 inside the surface.
        platform::test::ScriptedMessages messages;
        messages.expectExactly(QStringLiteral("Index außerhalb des gültigen Bereichs"), QStringLiteral("Fehler"));
        EXPECT_EQ(errorOf([&] { sheet.scrVertical()->setValue(2); }), 0);
    }
    EXPECT_EQ(sheet.TopRow(), 2);
    sheet.setTopRow(1);
    EXPECT_EQ(errorOf([&] { sheet.setRows(3); }), 0);

    // The flat box above the first shown row takes that row's height.
    sheet.setTopRow(5);
    EXPECT_EQ(errorOf([&] { sheet.setFixedStyle(Flat); }), 9);
    EXPECT_EQ(errorOf([&] { sheet.resize(320, 200); }), 0);
    sheet.setTopRow(1);
    EXPECT_EQ(errorOf([&] { sheet.Refresh(); }), 0);
}

// A block past the last row has no height to invert: the call fails with
// the index error, and so does a redraw with such a selection.
TEST_F(Drawing, HilightingPastTheLastRowFails)
{
    EXPECT_EQ(errorOf([&] { sheet.HilightSelection(4, 1, 4, 1); }), 9);
    EXPECT_EQ(errorOf([&] { sheet.HilightSelection(1, 1, 4, 2); }), 9);
    sheet.setRow2(4);
    sheet.setCol2(2);
    EXPECT_EQ(errorOf([&] { sheet.Refresh(); }), 9);
    EXPECT_EQ(errorOf([&] { sheet.resize(330, 200); }), 0);
    sheet.setRow2(1);
    sheet.setCol2(1);
    EXPECT_EQ(errorOf([&] { sheet.Refresh(); }), 0);
}

TEST_F(Drawing, NoRowsShowsHeaderAndBackgroundOnly)
{
    sheet.Clear();
    EXPECT_EQ(at(34, 1), rgbOf(platform::vb3DHighlight));
    EXPECT_EQ(at(60, 20), rgbOf(0x808080));
    EXPECT_EQ(at(98, 20), rgbOf(0x808080)); // no grid line
}

TEST_F(Drawing, WithoutGridCellsAbutButTheOutlineStays)
{
    sheet.setShowGrid(false);
    sheet.setRow(0);
    // Column 1 now starts at x 33 and column 2 right after it at 97.
    EXPECT_EQ(at(97, 20), qRgb(255, 255, 255));
    EXPECT_EQ(at(60, 31), qRgb(255, 255, 255));
    EXPECT_EQ(at(60, 16 + 45), qRgb(0, 0, 0));
}

TEST_F(Drawing, FlatHeadersUseTheFixedBackColour)
{
    sheet.setBackColorFixed(0x00FFFF); // yellow
    sheet.setFixedStyle(Flat);
    sheet.setRow(0);
    EXPECT_EQ(at(60, 8), qRgb(255, 255, 0));
    // The black box above the first data row and its top line.
    EXPECT_EQ(at(60, 1), qRgb(0, 0, 0));
    EXPECT_EQ(at(60, 17), qRgb(0, 0, 0));
    EXPECT_EQ(at(98, 8), qRgb(0xC0, 0xC0, 0xC0)); // the grid-line pixels beside a flat header stay cleared
}

TEST_F(Drawing, CellColoursAndTheSharedBackColour)
{
    WideSheet other;
    other.resize(320, 200);
    sheet.setCellBackColor(2, 1, 0xFF0000); // blue
    sheet.setRow(0);
    EXPECT_EQ(at(120, 25), qRgb(0, 0, 255));
    sheet.setCellBackColor(2, 1, -1);
    EXPECT_EQ(at(120, 25), qRgb(255, 255, 255));

    sheet.setBackColor(0x00FF00);
    other.setRow(0);
    other.Refresh();
    EXPECT_EQ(other.surfaceImage().pixel(60, 25), qRgb(0, 255, 0));
    sheet.setBackColor(0xFFFFFF);
}

TEST_F(Drawing, CheckColumnsShowATickForOneOnly)
{
    sheet.setColMask(1, 4);
    auto darkPixels = [&] {
        const QImage img = sheet.surfaceImage();
        int n = 0;
        for (int y = 20; y < 30; ++y)
            for (int x = 60; x < 72; ++x)
                n += qGray(img.pixel(x, y)) < 40;
        return n;
    };
    sheet.setRow(0);
    sheet.setTextMatrix(1, 1, QStringLiteral("0"));
    sheet.Refresh();
    const int empty = darkPixels();
    sheet.setTextMatrix(1, 1, QStringLiteral("1"));
    sheet.Refresh();
    EXPECT_GT(darkPixels(), empty + 5);
}

TEST_F(Drawing, ScrollBarsAppearWhenTheTableRunsPastTheEdges)
{
    sheet.setCols(3);
    EXPECT_FALSE(sheet.scrVertical()->isVisibleTo(&sheet));
    EXPECT_FALSE(sheet.scrHorizontal()->isVisibleTo(&sheet));
    sheet.setRows(30);
    EXPECT_TRUE(sheet.scrVertical()->isVisibleTo(&sheet));
    EXPECT_FALSE(sheet.scrHorizontal()->isVisibleTo(&sheet));
    sheet.setCols(12);
    EXPECT_TRUE(sheet.scrHorizontal()->isVisibleTo(&sheet));
    EXPECT_EQ(sheet.scrVertical()->maximum(), 30);
    sheet.scrVertical()->setValue(5);
    EXPECT_EQ(sheet.TopRow(), 5);
    EXPECT_EQ(sheet.HitTestRow(20), 5);
    sheet.scrHorizontal()->setValue(2);
    EXPECT_EQ(sheet.LeftCol(), 2);
    EXPECT_EQ(sheet.HitTestCol(40), 2);
}

// The corner between the bars is filled while both bars are set visible,
// also when they are no longer both needed, and whether or not the grid's
// window is shown.
TEST(ScrollBarCorner, IsFilledWhileBothBarsAreSetVisible)
{
    for (bool shown : {false, true}) {
        WideSheet s;
        s.resize(320, 200);
        if (shown)
            s.show();
        s.setCols(12);
        s.setRows(30);
        ASSERT_FALSE(s.scrVertical()->isHidden());
        ASSERT_FALSE(s.scrHorizontal()->isHidden());
        s.setAutoRedraw(false);
        s.setRows(3); // now the rows fit, and the bars stay until the next Refresh
        s.setLeftCol(1);
        // The corner is x 295..314, y 175..194 of the 315 x 195 surface.
        EXPECT_EQ(s.surfaceImage().pixel(305, 185), qRgb(0xC0, 0xC0, 0xC0)) << shown;
        EXPECT_EQ(s.surfaceImage().pixel(280, 185), rgbOf(0x808080)) << shown;
    }
}

TEST_F(Drawing, ClearingAScrolledGridShowsItsNewRowsFromTheTop)
{
    sheet.setRows(40);
    sheet.scrVertical()->setValue(20);
    ASSERT_EQ(sheet.TopRow(), 20);
    sheet.Clear();
    sheet.AddItem(QStringLiteral("a"));
    sheet.AddItem(QStringLiteral("b"));
    EXPECT_EQ(sheet.TopRow(), 1);
    EXPECT_EQ(sheet.HitTestRow(20), 1);
    EXPECT_EQ(at(60, 25), qRgb(255, 255, 255)); // a data cell, not the background
}

// The pointer is the control's own: whichever standard pointer the host
// sets, or the saved properties give, shows over the cells, the scroll bars
// and the border alike.
TEST_F(Drawing, MousePointerShowsItsShapeOverTheWholeControl)
{
    const std::pair<int, Qt::CursorShape> cases[] = {
        {11, Qt::WaitCursor}, {2, Qt::CrossCursor}, {3, Qt::IBeamCursor}, {12, Qt::ForbiddenCursor},
        {9, Qt::SizeHorCursor}, {7, Qt::SizeVerCursor}, {1, Qt::ArrowCursor},
    };
    for (const auto& [pointer, shape] : cases) {
        sheet.setMousePointer(std::int16_t(pointer));
        EXPECT_EQ(sheet.MousePointer(), pointer);
        EXPECT_TRUE(sheet.testAttribute(Qt::WA_SetCursor)) << pointer;
        const QWidget* parts[] = {&sheet, sheet.picGrid(), sheet.scrVertical(), sheet.scrHorizontal()};
        for (const QWidget* w : parts)
            EXPECT_EQ(w->cursor().shape(), shape) << pointer;
    }
    sheet.setMousePointer(0);
    EXPECT_EQ(sheet.scrVertical()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(sheet.picGrid()->testAttribute(Qt::WA_SetCursor));

    for (const auto& [pointer, shape] : cases) {
        MemoryBag saved;
        saved.values[QStringLiteral("MousePointer")] = pointer;
        WideSheet restored;
        restored.ReadProperties(saved);
        EXPECT_EQ(restored.MousePointer(), pointer);
        EXPECT_EQ(restored.picGrid()->cursor().shape(), shape) << pointer;
        EXPECT_EQ(restored.scrVertical()->cursor().shape(), shape) << pointer;
    }
}

TEST_F(Drawing, BorderStyleFramesTheControl)
{
    struct Case {
        axgridBorderStyleEnum style;
        Color corner;
    };
    const Case cases[] = {
        {Single, 0x000000},
        {Bump, platform::vb3DLight},
        {ThinInset, platform::vb3DDKShadow},
        {axgridBorderStyleEnum(9), 0xFFFFFFFFu}, // no frame: the window colour
    };
    for (const Case& k : cases) {
        sheet.setBorderStyle(k.style);
        const QImage img = sheet.grab().toImage();
        const QRgb expected = k.corner == 0xFFFFFFFFu ? sheet.palette().window().color().rgb() : rgbOf(k.corner);
        EXPECT_EQ(img.pixel(0, 0), expected) << k.style;
    }
}

// The 3-D frames, read in the middle of the top and the bottom edge: the
// outer line, then the inner one of the thick styles.
TEST_F(Drawing, ThreeDBorderStylesDrawTheirLines)
{
    using platform::vb3DDKShadow, platform::vb3DHighlight, platform::vb3DLight, platform::vbButtonShadow;
    struct Case {
        axgridBorderStyleEnum style;
        Color topOuter, bottomOuter;
        std::optional<Color> topInner, bottomInner;
    };
    const Case cases[] = {
        {ThinRaised, vb3DHighlight, vb3DDKShadow, {}, {}},
        {ThickRaised, vb3DLight, vb3DDKShadow, vb3DHighlight, vbButtonShadow},
        {ThinInset, vb3DDKShadow, vb3DHighlight, {}, {}},
        {ThickInset, vbButtonShadow, vb3DHighlight, vb3DDKShadow, vb3DLight},
        {Etched, vbButtonShadow, vb3DHighlight, vb3DHighlight, vbButtonShadow},
        // A raised outer edge around a sunken inner one.
        {Bump, vb3DLight, vb3DDKShadow, vb3DDKShadow, vb3DLight},
    };
    for (const Case& k : cases) {
        sheet.setBorderStyle(k.style);
        const QImage img = sheet.grab().toImage();
        const int x = img.width() / 2, bottom = img.height() - 1;
        EXPECT_EQ(img.pixel(x, 0), rgbOf(k.topOuter)) << k.style;
        EXPECT_EQ(img.pixel(x, bottom), rgbOf(k.bottomOuter)) << k.style;
        if (k.topInner) {
            EXPECT_EQ(img.pixel(x, 1), rgbOf(*k.topInner)) << k.style;
        }
        if (k.bottomInner) {
            EXPECT_EQ(img.pixel(x, bottom - 1), rgbOf(*k.bottomInner)) << k.style;
        }
    }
}

TEST_F(Drawing, PressedColumnHeaderIsSunkenUntilTheNextPress)
{
    sheet.setSelectionMode(SelectionByCol);
    sheet.MouseDown(1, 0, 60, 8); // header of column 1
    sheet.MouseUp(1, 0, 60, 8);
    EXPECT_EQ(sheet.cellStore().value(1, 0), -1);
    EXPECT_EQ(at(34, 1), rgbOf(platform::vb3DDKShadow));
    EXPECT_EQ(sheet.Row2(), 3);
    sheet.MouseDown(1, 0, 60, 25); // a data cell
    sheet.MouseUp(1, 0, 60, 25);
    EXPECT_EQ(sheet.cellStore().value(1, 0), 0);
    EXPECT_EQ(at(34, 1), rgbOf(platform::vb3DHighlight));
}

} // namespace
