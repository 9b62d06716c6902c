// Drawing and scrolling of the grid on its kept image.
#include "controls/widesheet/grid_surface.h"
#include "controls/widesheet/wide_sheet.h"
#include "controls/widesheet/ws_error.h"

#include "platform/core/colors.h"
#include "platform/core/number_format.h"

#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace widesheet {

namespace {

// Right and bottom are exclusive, and the box is first cut to the image. The exclusive-or flips
// the three colour bytes and the alpha is set to opaque, so 0xFFC0C0C0 becomes 0xFF3F3F3F, and a
// second pass brings it back. The cast of the scan line needs an image with 32 bits per pixel.
void invertRect(QImage& img, int left, int top, int right, int bottom)
{
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, img.width());
    bottom = std::min(bottom, img.height());
    for (int y = top; y < bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = left; x < right; ++x)
            line[x] = (line[x] ^ 0x00FFFFFFu) | 0xFF000000u;
    }
}

// Points outside the image are skipped, so a frame may hang over the edge.
void invertPixel(QImage& img, int x, int y)
{
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height())
        return;
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    line[x] = (line[x] ^ 0x00FFFFFFu) | 0xFF000000u;
}

// The dotted, inverting frame of the current cell.
void focusRect(QImage& img, int left, int top, int right, int bottom)
{
    // Right and bottom are exclusive here too, and an empty box draws nothing.
    if (right <= left || bottom <= top)
        return;
    // Every second pixel counted from the left edge is inverted: for left 10 and right 15 these
    // are 10, 12 and 14.
    for (int x = left; x < right; ++x) {
        if ((x - left) % 2 == 0) {
            invertPixel(img, x, top);
            // In a box one pixel high both edges are the same line, and inverting it twice would
            // wipe the dots out again.
            if (bottom - 1 != top)
                invertPixel(img, x, bottom - 1);
        }
    }
    // The side edges leave out the first and last line, because the corners were already inverted
    // above.
    for (int y = top + 1; y < bottom - 1; ++y) {
        if ((y - top) % 2 == 0) {
            invertPixel(img, left, y);
            if (right - 1 != left)
                invertPixel(img, right - 1, y);
        }
    }
}

} // namespace

// The sheet is the Qt parent as well as the source of the picture, so the surface is deleted with
// it.
GridSurface::GridSurface(WideSheet* sheet) : QWidget(sheet), sheet_(sheet)
{
    setFocusPolicy(Qt::StrongFocus);
    // Move events are wanted also while no mouse button is down.
    setMouseTracking(true);
    // Qt no longer clears the background before a paint event, so the image drawn there has to
    // cover the surface.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GridSurface::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, sheet_->surfaceImage());
}

void WideSheet::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    paintBorder(p);
}

// The control's own frame around the surface.
void WideSheet::paintBorder(QPainter& p)
{
    const QColor hl = toQColor(platform::vb3DHighlight), light = toQColor(platform::vb3DLight);
    const QColor sh = toQColor(platform::vbButtonShadow), dk = toQColor(platform::vb3DDKShadow);
    const int W = width(), H = height();
    // Both helpers draw an L of two lines, moved inwards by inset pixels. The pen is one pixel
    // wide and both end points are painted, which is why the far edge is W - 1 - inset.
    auto topLeft = [&](int inset, const QColor& c) {
        p.setPen(c);
        p.drawLine(inset, inset, W - 1 - inset, inset);
        p.drawLine(inset, inset, inset, H - 1 - inset);
    };
    auto bottomRight = [&](int inset, const QColor& c) {
        p.setPen(c);
        p.drawLine(inset, H - 1 - inset, W - 1 - inset, H - 1 - inset);
        p.drawLine(W - 1 - inset, inset, W - 1 - inset, H - 1 - inset);
    };
    if (borderStyle_ == Single) {
        p.setPen(Qt::black);
        // With a one-pixel pen the rectangle covers one pixel more than its size each way, so W -
        // 1 and H - 1 reach the last column and line.
        p.drawRect(0, 0, W - 1, H - 1);
        return;
    }
    // The 3-D styles: the outer and inner top-left lines, then the outer and
    // inner bottom-right lines (thin styles have no inner lines), in the
    // colours the system's edges take.
    struct Lines {
        axgridBorderStyleEnum style;
        const QColor *topLeftOuter, *topLeftInner, *bottomRightOuter, *bottomRightInner;
    };
    // The table holds pointers to the local colours so that nullptr can stand for a missing inner
    // line.
    const Lines styles[] = {
        {ThinRaised, &hl, nullptr, &dk, nullptr},
        {ThickRaised, &light, &hl, &dk, &sh},
        {ThinInset, &dk, nullptr, &hl, nullptr},
        {ThickInset, &sh, &dk, &hl, &light},
        {Etched, &sh, &hl, &hl, &sh},
        {Bump, &light, &dk, &dk, &light},
    };
    // A border style that is neither Single nor in the table gets no frame.
    for (const Lines& l : styles) {
        if (l.style != borderStyle_)
            continue;
        // The bottom-right lines come second and so take the two corners both pairs share, at the
        // top right and the bottom left.
        topLeft(0, *l.topLeftOuter);
        if (l.topLeftInner)
            topLeft(1, *l.topLeftInner);
        bottomRight(0, *l.bottomRightOuter);
        if (l.bottomRightInner)
            bottomRight(1, *l.bottomRightInner);
    }
}

// The inversions go onto a copy, so canvas_ never holds them and the selection can be switched
// without repainting cells. A pixel that lies in two of the boxes is inverted twice and looks
// normal; toggleSelectionDisplay relies on this.
QImage WideSheet::surfaceImage() const
{
    QImage img = canvas_.copy();
    for (const QRect& r : inversions_)
        invertRect(img, r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
    return img;
}

void WideSheet::HilightSelection(std::optional<std::int32_t> row1, std::optional<std::int32_t> Col1,
                                 std::optional<std::int32_t> Row2, std::optional<std::int32_t> Col2)
{
    // A corner that is not given is taken from the current selection.
    const std::int32_t r1 = row1.value_or(selRow1_), c1 = Col1.value_or(selCol1_);
    const std::int32_t r2 = Row2.value_or(selRow2_), c2 = Col2.value_or(selCol2_);
    // Nothing is shown when both corners are scrolled off above, or both to the left. If just one
    // is, GetCellOrigin gives the start of the data area for it, and the box begins at the first
    // shown row or column.
    if (rows_ <= 0 || cols_ <= 0 || (r1 < topRow_ && r2 < topRow_) || (c1 < leftCol_ && c2 < leftCol_))
        return;
    // A corner outside the grid fails with its index error, to the caller.
    std::int32_t x1, y1, x2, y2;
    GetCellOrigin(r1, c1, x1, y1);
    GetCellOrigin(r2, c2, x2, y2);
    const std::int32_t minC = std::min(c1, c2), maxC = std::max(c1, c2);
    const std::int32_t minR = std::min(r1, r2), maxR = std::max(r1, r2);
    int left = (c1 <= c2 ? x1 : x2);
    int right = (c1 <= c2 ? x2 : x1) + ColWidth(maxC);
    // Past the first shown column the box starts two pixels early and takes in the grid line
    // before the cell. With no row header, a gap of 1 and widths of 50, column 2 starts at 52 and
    // its box at 50, with the line at 51. For the first shown column this would reach into the
    // header.
    if (minC > leftCol_)
        left -= 2;
    int top = (r1 <= r2 ? y1 : y2);
    int bottom = (r1 <= r2 ? y2 : y1) + RowHeight(maxR);
    if (minR > topRow_)
        top -= 2;
    if (showGrid_) {
        right += 2;
        bottom += 2;
    }
    // QRect counts its corner points as inside, hence the minus 1; width() then is right - left.
    const QRect r(QPoint(left, top), QPoint(right - 1, bottom - 1));
    // Inverting twice restores the picture.
    auto it = std::find(inversions_.begin(), inversions_.end(), r);
    // A box is found again only if it is exactly equal. After a scroll or a change of size the
    // same cells give another box, so the list has to be emptied first, as RedrawGrid does.
    if (it != inversions_.end())
        inversions_.erase(it);
    else if (r.isValid())
        inversions_.push_back(r);
    picGrid_->update();
}

void WideSheet::toggleSelectionDisplay()
{
    // The first call inverts the whole selection and the second its first corner cell again, which
    // therefore looks normal. For a selection of one cell both boxes are equal, the second call
    // removes the first, and nothing is inverted.
    HilightSelection();
    HilightSelection(selRow1_, selCol1_, selRow1_, selCol1_);
}

// Adds up the sizes from the first shown row and column to find the cell's top left pixel. With a
// header 20 high, rows of 18, a gap of 1 and topRow_ 1, row 3 starts at 20 + 1 + 1 + 19 + 19 = 60.
// True means the cell starts past the right or bottom edge. A cell scrolled off above or to the
// left does not give true, so callers must test for that themselves.
bool WideSheet::GetCellOrigin(std::int32_t row, std::int32_t col, std::int32_t& x, std::int32_t& y)
{
    // Also refreshes gridGap_, which the hit tests read without setting it.
    gridGap_ = showGrid_ ? 1 : 0;
    const int g = gridGap_;
    bool beyond = false;
    y = colHeader_ ? RowHeight(0) + g + 1 : 1;
    for (std::int32_t i = topRow_; i <= row; ++i) {
        // Adding stops at the edge, so for a far row y is the first row start past the surface.
        // The drawing of lines and outline uses this to end just outside the picture.
        if (y > sh() - 1) {
            beyond = true;
            break;
        }
        if (i < row)
            y += RowHeight(i) + g;
    }
    x = rowHeader_ ? ColWidth(0) + g + 1 : 1;
    for (std::int32_t i = leftCol_; i <= col; ++i) {
        if (x > sw() - 1) {
            beyond = true;
            break;
        }
        if (i < col)
            x += ColWidth(i) + g;
    }
    return beyond;
}

// Returns 0 for the header area, the row number for a data row and -1 when Y meets none. The ends
// of a row count as inside and the first match wins, so without a gap the shared pixel goes to the
// upper row.
std::int32_t WideSheet::HitTestRow(double Y) const
{
    // Relies on gridGap_ as the last drawing or GetCellOrigin left it.
    const int g = gridGap_;
    const double y0 = colHeader_ ? RowHeight(0) + g + 1 : 1;
    if (Y > 0 && Y <= y0)
        return 0;
    double t = y0;
    for (std::int32_t r = topRow_; r <= rows_; ++r) {
        if (t <= Y && Y <= t + RowHeight(r))
            return r;
        t += RowHeight(r) + g;
    }
    return -1;
}

// Works like HitTestRow, with the columns from leftCol_ on.
std::int32_t WideSheet::HitTestCol(double X) const
{
    const int g = gridGap_;
    const double x0 = rowHeader_ ? ColWidth(0) + g + 1 : 1;
    if (X > 0 && X <= x0)
        return 0;
    double t = x0;
    for (std::int32_t c = leftCol_; c <= cols_; ++c) {
        if (t <= X && X <= t + ColWidth(c))
            return c;
        t += ColWidth(c) + g;
    }
    return -1;
}

// Lists the right edges of the shown columns in rising order, for example 30, 81 and 142 for a row
// header of 30 and columns of 50 and 60. With a row header the first entry belongs to column 0,
// otherwise to leftCol_. While resizing is not allowed the old list stays as it is.
void WideSheet::BuildColumnBorderList()
{
    if (!allowUserResizing_)
        return;
    columnBorders_.clear();
    std::int32_t b = 0;
    if (rowHeader_) {
        b = ColWidth(0);
        columnBorders_.push_back(b);
    }
    for (std::int32_t c = leftCol_; c <= cols_; ++c) {
        b += ColWidth(c) + 1;
        if (b > sw())
            break;
        columnBorders_.push_back(b);
    }
}

// ------------------------------------------------------------ primitives

void WideSheet::FillCellRect(int x, int y, int w, int h, Color c)
{
    if (w <= 0 || h <= 0)
        return;
    // The painter ends with this function. An image takes one active painter at a time, so callers
    // must not hold their own on canvas_ while they call this.
    QPainter p(&canvas_);
    p.fillRect(QRect(x, y, w, h), toQColor(c));
}

void WideSheet::DrawLine(int x1, int y1, int x2, int y2, Color c, bool dotted)
{
    // Axis-parallel lines only; the end point itself is not painted.
    const QRgb rgb = toQColor(c).rgb();
    // Steps count from the start of the line, so a dotted line begins with a painted pixel and
    // skips each second one.
    auto put = [&](int x, int y, int step) {
        if (dotted && step % 2 != 0)
            return;
        // setPixel must not be given a point outside the image, and lines do run past the edge
        // when cells are cut off.
        if (x >= 0 && y >= 0 && x < canvas_.width() && y < canvas_.height())
            canvas_.setPixel(x, y, rgb);
    };
    // A line whose start and end are the same point comes in here and paints nothing.
    if (y1 == y2) {
        const int d = x2 >= x1 ? 1 : -1;
        for (int x = x1, k = 0; x != x2; x += d, ++k)
            put(x, y1, k);
    } else if (x1 == x2) {
        const int d = y2 >= y1 ? 1 : -1;
        for (int y = y1, k = 0; y != y2; y += d, ++k)
            put(x1, y, k);
    } else {
        // Slanted lines go to QPainter, which does its own clipping; dotted has no effect on them.
        QPainter p(&canvas_);
        p.setPen(QColor(rgb));
        p.drawLine(x1, y1, x2, y2);
    }
}

void WideSheet::DrawBox(int left, int top, int right, int bottom, Color c)
{
    DrawLine(left, top, right, top, c);
    DrawLine(left, bottom, right, bottom, c);
    DrawLine(left, top, left, bottom, c);
    DrawLine(right, top, right, bottom, c);
}

// A pressed value of -1 gives a sunken cell and 0 a raised one; with any other value just the grey
// face is painted.
void WideSheet::DrawFixedCell3D(int x, int y, int w, int h, std::int16_t pressed)
{
    FillCellRect(x, y, w, h, 0xC0C0C0);
    Color tl, br;
    if (pressed == -1) {
        tl = platform::vb3DDKShadow; // sunken inner, left and top
        br = platform::vb3DHighlight; // sunken outer, right and bottom
    } else if (pressed == 0) {
        tl = platform::vb3DHighlight; // raised inner, left and top
        br = platform::vb3DDKShadow;  // raised outer, right and bottom
    } else {
        return;
    }
    DrawLine(x, y, x + w - 1, y, tl);
    DrawLine(x, y, x, y + h - 1, tl);
    // These two lines run one pixel further than the top and left ones and come later, so the
    // bottom-left, top-right and bottom-right corners take the br colour.
    DrawLine(x, y + h - 1, x + w, y + h - 1, br);
    DrawLine(x + w - 1, y, x + w - 1, y + h, br);
}

void WideSheet::DrawCell(std::int32_t row, std::int32_t col, int x, int y, int w, int h)
{
    // The store takes the column first, while the methods here take the row first.
    const CellRecord& cell = cells_.cell(col, row);
    const bool header = (row == 0 || col == 0);
    if (cell.Style == 1) {
        // The 3-D look is one pixel wider and higher than the cell. A header cell with the flat
        // fixed style gets a plain fill instead.
        if ((row != 0 && col != 0) || fixedStyle_ != Flat)
            DrawFixedCell3D(x, y, w + 1, h + 1, cell.value);
        else
            FillCellRect(x, y, w, h, backColorFixed_);
    } else {
        // A negative colour in the cell means that it has none of its own, and the sheet's colour
        // is used; ForeColor follows the same rule below.
        FillCellRect(x, y, w, h, cell.BackColor < 0 ? BackColor() : Color(cell.BackColor));
    }
    const QString t = cellText(row, col);
    // Columns with mask 4 show a check box instead of text, but their header cell still shows its
    // text.
    const bool check = !header && ColMask(col) == 4;
    if (check) {
        // Centres the 15 pixel box: a cell at x 52 with width 50 gives 25 + 52 - 7 = 70, so the
        // box covers 70 to 84. A half goes to the even number, so width 51 gives 70.5 and again
        // 70.
        const int left = int(platform::roundHalfEven(w / 2.0 + x - 7));
        const int top = y + 1;
        QPainter p(&canvas_);
        p.fillRect(left, top, 15, 15, toQColor(platform::vbWindowBackground));
        p.setPen(toQColor(platform::vbButtonShadow));
        p.drawLine(left, top, left + 14, top);
        p.drawLine(left, top, left, top + 14);
        p.setPen(toQColor(platform::vb3DHighlight));
        p.drawLine(left, top + 14, left + 14, top + 14);
        p.drawLine(left + 14, top, left + 14, top + 14);
        p.setPen(toQColor(platform::vb3DDKShadow));
        p.drawLine(left + 1, top + 1, left + 13, top + 1);
        p.drawLine(left + 1, top + 1, left + 1, top + 13);
        p.setPen(toQColor(platform::vb3DLight));
        p.drawLine(left + 1, top + 13, left + 13, top + 13);
        p.drawLine(left + 13, top + 1, left + 13, top + 13);
        // Just the text "1" is shown as checked. The tick is drawn three times, each one pixel
        // lower, to make it thick.
        if (t == QStringLiteral("1")) {
            p.setPen(QPen(Qt::black, 1));
            for (int k = 0; k < 3; ++k) {
                p.drawLine(left + 4, top + 6 + k, left + 6, top + 8 + k);
                p.drawLine(left + 6, top + 8 + k, left + 10, top + 4 + k);
            }
        }
    }
    const QFont f = cellFont(row, col);
    const Color fore = header ? foreColorFixed_ : (cell.ForeColor < 0 ? ForeColor() : Color(cell.ForeColor));
    // Data cells with no text or with a check box are finished here, before any text is laid out.
    if (!header && (t.isEmpty() || check))
        return;
    // With TextShowMnemonic a single & is not shown but underlines the next character, so "A&B"
    // appears as AB; a double && shows one.
    int flags = Qt::TextSingleLine | Qt::TextShowMnemonic;
    flags |= columnAlignment(col);
    flags |= cell.TextAlignVertical == 1 ? Qt::AlignVCenter : (cell.TextAlignVertical == 2 ? Qt::AlignBottom : Qt::AlignTop);
    const QRect r = textRoom(x, y, w, h);
    if (r.width() <= 0 || r.height() <= 0)
        return;
    QPainter p(&canvas_);
    // Keeps long text from running into the neighbouring cells.
    p.setClipRect(r);
    p.setFont(f);
    p.setPen(toQColor(fore));
    p.drawText(r, flags, t);
}

QFont WideSheet::cellFont(std::int32_t row, std::int32_t col) const
{
    const CellRecord& cell = cells_.cell(col, row);
    QFont f = (row == 0 || col == 0) ? fontFixed_ : fontData_;
    // The font name decides: without one, the cell's size, bold and other font settings are
    // ignored and the sheet's font is used.
    if (!cell.FontName.isEmpty()) {
        f = QFont(cell.FontName);
        // Qt does not accept a point size of zero or less, so 1 is the least.
        f.setPointSize(std::max<int>(1, cell.FontSize));
        f.setBold(cell.FontBold);
        f.setItalic(cell.FontItalic);
        f.setUnderline(cell.FontUnderline);
        f.setStrikeOut(cell.FontStrikethru);
    }
    return f;
}

Qt::Alignment WideSheet::columnAlignment(std::int32_t col) const
{
    // A column without an entry in columns_ is aligned left, as is any align value other than 1
    // and 2.
    const std::int16_t align = col >= 0 && std::size_t(col) < columns_.size() ? columns_[std::size_t(col)].align : 0;
    return align == 1 ? Qt::AlignHCenter : (align == 2 ? Qt::AlignRight : Qt::AlignLeft);
}

// ----------------------------------------------------------- rows, columns

void WideSheet::DrawRow(std::int32_t lThisRow, std::int32_t Y, bool /*bDrawHeader*/)
{
    gridGap_ = showGrid_ ? 1 : 0;
    const int h = RowHeight(lThisRow);
    int x = 1;
    if (rowHeader_) {
        // The row header is column 0 and stays at the left edge however far the grid is scrolled.
        DrawCell(lThisRow, 0, 1, Y, ColWidth(0), h);
        x = 1 + ColWidth(0) + gridGap_;
    }
    // Columns hidden on the left already call for the scroll bar; the loop adds the case of
    // columns that reach the right edge.
    hScrollNeeded_ = leftCol_ > 1;
    for (std::int32_t c = leftCol_; c <= cols_; ++c) {
        DrawCell(lThisRow, c, x, Y, ColWidth(c), h);
        x += ColWidth(c) + gridGap_;
        if (x > sw() - 1) {
            hScrollNeeded_ = true;
            // Zero means the page is not measured yet. With leftCol_ 1 and the edge reached in
            // column 5 it becomes 4, the columns before that one. The scroll bar's page step is
            // kept at 1 or more.
            if (pageCols_ == 0) {
                pageCols_ = c - leftCol_;
                scrHorizontal_->setPageStep(pageCols_ > 0 ? pageCols_ : 1);
            }
            break;
        }
    }
    // RedrawGrid fills the background from the pixel after this one, so it must not lie past the
    // surface.
    lastDrawnX_ = std::min(x - 1, sw() - 1);
}

void WideSheet::DrawCol(std::int32_t lThisCol, std::int32_t X, bool bDrawHeader)
{
    gridGap_ = showGrid_ ? 1 : 0;
    const int w = ColWidth(lThisCol);
    int y = 1;
    if (colHeader_) {
        // Even when the header cell is not drawn, its height is left free below.
        if (bDrawHeader)
            DrawCell(0, lThisCol, X, 1, w, RowHeight(0));
        y = 1 + RowHeight(0) + gridGap_;
    }
    vScrollNeeded_ = topRow_ > 1;
    for (std::int32_t r = topRow_; r <= rows_; ++r) {
        DrawCell(r, lThisCol, X, y, w, RowHeight(r));
        y += RowHeight(r) + gridGap_;
        if (y > sh()) {
            vScrollNeeded_ = true;
            break;
        }
    }
    lastDrawnY_ = std::min(y - 1, sh() - 1);
}

// Paints in layers: cells, the background around them, grid lines, selection and then the mark of
// the current cell. Each layer covers part of the one before, so the order matters. Without
// withHeaderRow the header keeps the picture it already has on the canvas.
void WideSheet::RedrawGrid(bool withHeaderRow)
{
    // The cells are painted anew, and with them every inversion is gone.
    inversions_.clear();
    int y = 1;
    if (colHeader_) {
        if (withHeaderRow)
            DrawRow(0, 1, true);
        y = RowHeight(0) + 1 + gridGap_;
        lastDrawnY_ = RowHeight(0) + 1;
    } else {
        lastDrawnY_ = 0;
    }
    for (std::int32_t r = topRow_; r <= rows_; ++r) {
        DrawRow(r, y, true);
        y += RowHeight(r) + gridGap_;
        if (y > sh() - 1 || r == rows_) {
            if (pageRows_ == 0) {
                pageRows_ = r - topRow_ - 1;
                if (pageRows_ > 0)
                    scrVertical_->setPageStep(pageRows_);
            }
            lastDrawnY_ = y - 1;
            break;
        }
    }
    // The scroll flags are settled here from the last painted pixel. A bar is needed when the
    // cells reach the edge, or when rows or columns are scrolled off before the first shown one.
    if (lastDrawnY_ >= sh() - 1) {
        lastDrawnY_ = sh() - 1;
        vScrollNeeded_ = true;
    } else {
        vScrollNeeded_ = topRow_ > 1;
    }
    if (lastDrawnX_ >= sw() - 1) {
        lastDrawnX_ = sw() - 1;
        hScrollNeeded_ = true;
    } else {
        hScrollNeeded_ = leftCol_ > 1;
    }
    // These boxes may be larger than the room that is left; the painter cuts them to the canvas.
    FillCellRect(1, lastDrawnY_ + 1, sw() - 1, sh() - 1, backColorBkg_);
    FillCellRect(lastDrawnX_ + 1, 1, sw(), sh() - 1, backColorBkg_);
    if (rows_ > 0) {
        DrawGridLines();
        // The list of inversions was emptied above, so this toggle puts the selection in and
        // cannot take it out. In the same way the cells were painted over the old mark, and
        // drawing it once sets it.
        toggleSelectionDisplay();
        std::int32_t x, yy;
        if (!GetCellOrigin(row_, col_, x, yy))
            DrawCurrentCell();
    }
    BuildColumnBorderList();
    picGrid_->update();
}

void WideSheet::DrawGridLines()
{
    if (showGrid_) {
        const bool dotted = !gridSolid_;
        std::int32_t x1, y1, x2, y2;
        GetCellOrigin(topRow_, leftCol_, x1, y1);
        GetCellOrigin(rows_, cols_, x2, y2);
        const int bottom = y2 + RowHeight(rows_);
        const int right = x2 + ColWidth(cols_);
        // Starts one pixel before the origin of the first cell so that each line falls into the
        // gap. With a row header of 30 and a column of 50, the cell covers 32 to 81, the line is
        // at 82 and the next cell starts at 83.
        int x = rowHeader_ ? ColWidth(0) + gridGap_ : 0;
        for (std::int32_t c = leftCol_; c <= cols_; ++c) {
            x += ColWidth(c) + gridGap_;
            if (x > sw())
                break;
            DrawLine(x, y1, x, bottom, gridLineColor_, dotted);
        }
        int y = colHeader_ ? RowHeight(0) + gridGap_ : 0;
        for (std::int32_t r = topRow_; r <= rows_; ++r) {
            y += RowHeight(r) + gridGap_;
            if (y > sh())
                break;
            DrawLine(x1, y, right, y, gridLineColor_, dotted);
        }
    }
    // The outline is drawn also when the grid lines are switched off.
    DrawGridOutline();
    // Each control's own Visible setting counts, also while the grid's window is hidden.
    if ((!scrHorizontal_->isHidden() && !scrVertical_->isHidden()) || (vScrollNeeded_ && hScrollNeeded_))
        FillCellRect(sw() - 20, sh() - 20, 20, 20, 0xC0C0C0);
}

void WideSheet::DrawGridOutline()
{
    std::int32_t x1, y1, x2, y2;
    GetCellOrigin(topRow_, leftCol_, x1, y1);
    GetCellOrigin(rows_, cols_, x2, y2);
    const int bottom = y2 + RowHeight(rows_);
    const int right = x2 + ColWidth(cols_);
    if (fixedStyle_ == Flat)
        DrawLine(x1, y1, right, y1, 0);
    DrawLine(x1, bottom, right, bottom, 0);
    // With a row header there is no outline on the left side of the data area.
    if (!rowHeader_)
        DrawLine(x1, y1, x1, bottom, 0);
    DrawLine(right, y1, right, bottom, 0);
    if (fixedStyle_ == Flat)
        DrawBox(x1, y1 - RowHeight(topRow_) - 1, right, y1, 0);
}

void WideSheet::Refresh()
{
    // The canvas has to be ready before it is filled and drawn on.
    ensureCanvas();
    canvas_.fill(QColor(0xC0, 0xC0, 0xC0));
    gridGap_ = showGrid_ ? 1 : 0;
    // Drawing comes before the scroll bars because it is what finds out whether they are needed.
    RedrawGrid(true);
    if (vScrollNeeded_) {
        // Each bar is shortened by the thickness of the other when both are shown, which leaves
        // the corner free.
        scrVertical_->resize(18, sh() - (hScrollNeeded_ ? scrHorizontal_->height() : 0));
        scrVertical_->show();
    } else {
        scrVertical_->hide();
    }
    if (hScrollNeeded_) {
        scrHorizontal_->resize(sw() - (vScrollNeeded_ ? scrVertical_->width() : 0), 18);
        scrHorizontal_->show();
    } else {
        scrHorizontal_->hide();
    }
    picGrid_->update();
}

// ------------------------------------------------------- the current cell

void WideSheet::setRow(std::int32_t v)
{
    // Inverts the mark at the old cell to remove it; the second call sets it at the new one.
    // Changing row_ without this pair would leave the old mark standing.
    DrawCurrentCell();
    row_ = v;
    DrawCurrentCell();
}

void WideSheet::setCol(std::int32_t v)
{
    // The same pair of calls as in setRow, around the change of column.
    DrawCurrentCell();
    col_ = v;
    DrawCurrentCell();
}

// A new first column moves the data cells and their headers, so the grid is painted anew instead
// of just moving the mark.
void WideSheet::setLeftCol(std::int32_t v)
{
    leftCol_ = v;
    RedrawGrid(true);
}

void WideSheet::DrawCurrentCell() { drawCurrentCellAt(row_, col_); }

void WideSheet::drawCurrentCellAt(std::int32_t row, std::int32_t col)
{
    if (rows_ <= 0 || cols_ <= 0)
        return;
    std::int32_t x, y;
    // The comparisons with topRow_ and leftCol_ are needed because GetCellOrigin returns false
    // also for cells scrolled off above or to the left. For a cell out of view neither the mark
    // nor the editor is touched.
    if (row >= topRow_ && col >= leftCol_ && !GetCellOrigin(row, col, x, y)) {
        const int w = ColWidth(col), h = RowHeight(row);
        // The mark inverts what is painted, so drawing it twice removes it.
        focusRect(canvas_, x, y, x + w, y + h);
        // The editor lies over the cell, from its second pixel column.
        txtEdit_->setGeometry(x + 1, y, w - 3, h);
        if (editing_) {
            // Also in a list edit: the close that follows a header press or
            // an arrow key then ends the edit.
            txtEdit_->show();
            if (selectText_)
                txtEdit_->selectAll();
        } else {
            // isHidden() tells the editor's own setting, also while the window is not shown. The
            // test makes raiseAfterEdit run once when an edit ends and not at each later drawing.
            if (!txtEdit_->isHidden()) {
                txtEdit_->hide();
                raiseAfterEdit();
            }
            txtEdit_->lower();
        }
    }
    picGrid_->update();
}

// A current cell past the grid fails with its index error, to the caller.
void WideSheet::redrawCurrentCell()
{
    std::int32_t x, y;
    GetCellOrigin(row_, col_, x, y);
    // Painting the cell wipes out its mark, so the single DrawCurrentCell below sets it again. The
    // outline is renewed in between because a cell at the border can paint over it.
    DrawCell(row_, col_, x, y, ColWidth(col_), RowHeight(row_));
    DrawGridOutline();
    DrawCurrentCell();
}

// --------------------------------------------------------------- scrolling

void WideSheet::HChange()
{
    // The open edit is committed while leftCol_ still has its old value, before the cells move
    // away under the editor.
    if (editing_)
        commitEditByScroll();
    leftCol_ = scrHorizontal_->value();
    // The column headers move along with the columns, so the header row is painted too.
    RedrawGrid(true);
    BuildColumnBorderList();
}

void WideSheet::VChange()
{
    if (editing_)
        commitEditByScroll();
    topRow_ = scrVertical_->value();
    // Scrolling up or down leaves the column headers where they are, so the header row is not
    // painted again.
    RedrawGrid(false);
    BuildColumnBorderList();
}

} // namespace widesheet
