// Selection, mouse, keys and in-cell editing of the grid.
#include "controls/widesheet/grid_surface.h"
#include "controls/widesheet/wide_sheet.h"
#include "controls/widesheet/ws_error.h"

#include "platform/core/context.h"
#include "platform/core/number_format.h"
#include "platform/core/message_box.h"
#include "platform/core/windows1252.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace widesheet {

namespace {
bool inCodePage(QChar c)
{
    return c.unicode() <= 0xFF || platform::toWindows1252(QString(c)).at(0) != '?';
}

// Key codes are Windows-1252, as the files are: "€" is 128, "š" 154. A
// character the code page cannot hold keeps its own code ("Ω" 937), so that
// it is a key like any other to the column filters and to the host.
std::int16_t keyAsciiOfChar(QChar c)
{
    if (c.unicode() <= 0xFF || !inCodePage(c))
        return std::int16_t(c.unicode());
    return std::int16_t(static_cast<unsigned char>(platform::toWindows1252(QString(c)).at(0)));
}

QChar charOfKeyAscii(std::int16_t KeyAscii)
{
    if (KeyAscii < 0 || KeyAscii > 0xFF)
        return QChar(char16_t(KeyAscii));
    return platform::fromWindows1252(QByteArray(1, char(KeyAscii))).at(0);
}

std::int16_t keyAsciiOf(const QKeyEvent* e)
{
    const QString t = e->text();
    if (t.isEmpty() || t.at(0).unicode() == 0x7F)
        return 0;
    return keyAsciiOfChar(t.at(0));
}

} // namespace

// Every handler of the surface stops what escapes it, tells the user and
// keeps the program running.
template <class F> void GridSurface::guarded(F&& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        showHandlerError(e);
    }
}

void GridSurface::mousePressEvent(QMouseEvent* e)
{
    guarded([&] {
        sheet_->surfaceMouseDown(vbButton(e->button()), vbShift(e->modifiers()), float(e->position().x()), float(e->position().y()));
    });
}

void GridSurface::mouseMoveEvent(QMouseEvent* e)
{
    guarded([&] {
        sheet_->surfaceMouseMove(vbButton(e->buttons()), vbShift(e->modifiers()), float(e->position().x()), float(e->position().y()));
    });
}

void GridSurface::mouseReleaseEvent(QMouseEvent* e)
{
    guarded([&] {
        sheet_->surfaceMouseUp(vbButton(e->button()), vbShift(e->modifiers()), float(e->position().x()), float(e->position().y()));
    });
}

void GridSurface::mouseDoubleClickEvent(QMouseEvent*)
{
    guarded([&] { sheet_->DblClick(); });
}

void GridSurface::keyPressEvent(QKeyEvent* e)
{
    guarded([&] {
        const std::int16_t code = vbKeyCode(e);
        if (code != 0)
            sheet_->surfaceKeyDown(code, vbShift(e->modifiers()));
        const std::int16_t ascii = keyAsciiOf(e);
        if (ascii != 0 || e->key() == Qt::Key_Tab)
            sheet_->surfaceKeyPress(ascii != 0 ? ascii : std::int16_t(9));
    });
}

void GridSurface::keyReleaseEvent(QKeyEvent* e)
{
    guarded([&] {
        const std::int16_t code = vbKeyCode(e);
        if (code != 0)
            sheet_->surfaceKeyUp(code, vbShift(e->modifiers()));
    });
}

// ------------------------------------------------- constituent handlers

void WideSheet::surfaceMouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y)
{
    MouseDown(Button, Shift, X, Y);
    if (events_)
        events_->MouseDown(Button, Shift, X, Y);
}

void WideSheet::surfaceMouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y)
{
    MouseMove(Button, Shift, X, Y);
    if (events_)
        events_->MouseMove(Button, Shift, X, Y);
}

void WideSheet::surfaceMouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y)
{
    MouseUp(Button, Shift, X, Y);
    if (events_)
        events_->MouseUp(Button, Shift, X, Y);
}

void WideSheet::surfaceKeyDown(std::int16_t KeyCode, std::int16_t Shift)
{
    if (events_)
        events_->KeyDown(KeyCode, Shift);
    KeyDown(KeyCode, Shift);
}

void WideSheet::surfaceKeyUp(std::int16_t KeyCode, std::int16_t Shift)
{
    if (events_)
        events_->KeyUp(KeyCode, Shift);
}

void WideSheet::surfaceKeyPress(std::int16_t KeyAscii)
{
    if (events_)
        events_->KeyPress(KeyAscii);
    if (col_ < 0 || col_ > cols_)
        return;
    const bool check = ColMask(col_) == 4;
    if (rows_ > 0 && cols_ > 0 && KeyAscii != 9 && !check)
        BeginEdit(KeyAscii);
    if (check)
        toggleCheckCell();
}

// ------------------------------------------------------------ the mouse

void WideSheet::clearPressedHeaders()
{
    auto unpress = [&](std::int32_t c, std::int32_t r) {
        if (c < 0 || c > cols_ || r < 0 || r > rows_)
            return;
        if (cells_.value(c, r) != 0) {
            cells_.setValue(c, r, 0);
            std::int32_t x, y;
            const bool shown = (c == 0 || c >= leftCol_) && (r == 0 || r >= topRow_);
            if (shown && !GetCellOrigin(r, c, x, y))
                DrawCell(r, c, c == 0 ? 1 : x, r == 0 ? 1 : y, ColWidth(c), RowHeight(r));
        }
    };
    unpress(0, 0);
    for (std::int32_t c = std::min(selCol1_, selCol2_); c <= std::max(selCol1_, selCol2_); ++c)
        unpress(c, 0);
    for (std::int32_t r = std::min(selRow1_, selRow2_); r <= std::max(selRow1_, selRow2_); ++r)
        unpress(0, r);
}

void WideSheet::stepScroll(QScrollBar* bar, int delta)
{
    const int v = bar->value() + delta;
    if (delta > 0 && bar->value() < bar->maximum())
        bar->setValue(v);
    else if (delta < 0 && bar->value() > 1)
        bar->setValue(v);
}

void WideSheet::MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y)
{
    mouseButtonDown_ = true;
    std::int32_t row = -1, col = -1;
    if (mousePointer_ == 9 || mousePointer_ == 7) {
        if (mousePointer_ == 9) {
            picSizer_->setGeometry(int(X), 0, 2, height());
            colResizing_ = true;
        } else {
            picSizer_->setGeometry(0, int(Y), width(), 2);
            rowResizing_ = true;
        }
        picSizer_->show();
        picSizer_->raise();
    } else {
        clearPressedHeaders();
        // The square between the ends of the two bars belongs to no cell.
        if (!scrHorizontal_->isHidden() && !scrVertical_->isHidden() && X > scrVertical_->x() - 2
            && Y > scrHorizontal_->y() - 2)
            return;
        row = HitTestRow(Y);
        col = HitTestCol(X);
        headerClicked_ = (row < 1 || col < 1);
        const bool leftShift = (Button & 1) && (Shift & 1);
        if (row >= 1 && col >= 1) {
            std::int32_t x, y;
            GetCellOrigin(row, col, x, y);
            // The bars' places count also while a bar is hidden.
            if (x + ColWidth(col) > scrVertical_->x() - 2)
                stepScroll(scrHorizontal_, 1);
            if (y + RowHeight(row) > scrHorizontal_->y() - 2)
                stepScroll(scrVertical_, 1);
            if (leftShift) {
                toggleSelectionDisplay();
                selRow2_ = row;
                selCol2_ = col;
                toggleSelectionDisplay();
            } else {
                if (BlockSelected())
                    toggleSelectionDisplay();
                selRow1_ = selRow2_ = row;
                selCol1_ = selCol2_ = col;
                if (row != row_ || col != col_) {
                    if (editing_)
                        CommitEdit();
                    else
                        DrawCurrentCell();
                    row_ = row;
                    col_ = col;
                    DrawCurrentCell();
                }
            }
        } else if (row >= 0 && col >= 0) {
            if (!leftShift) {
                if (BlockSelected())
                    toggleSelectionDisplay();
                DrawCurrentCell();
                const bool byRowOrCol = selectionMode_ == SelectionByRow || selectionMode_ == SelectionByCol;
                if (allowSelection_ && byRowOrCol)
                    cells_.setValue(col, row, -1);
                if (row == 0 && col >= 1) {
                    if (selectionMode_ == SelectionByCol && allowSelection_) {
                        std::int32_t x, y;
                        GetCellOrigin(0, col, x, y);
                        DrawCell(0, col, x, 1, ColWidth(col), RowHeight(0));
                        selRow1_ = 1;
                        selRow2_ = rows_;
                        selCol1_ = selCol2_ = col;
                        wholeColumnSelected_ = true;
                    }
                } else if (col == 0 && row >= 1) {
                    if (selectionMode_ == SelectionByRow && allowSelection_) {
                        std::int32_t x, y;
                        GetCellOrigin(row, 0, x, y);
                        DrawCell(row, 0, 1, y, ColWidth(0), RowHeight(row));
                        selCol1_ = 1;
                        selCol2_ = cols_;
                        selRow1_ = selRow2_ = row;
                        wholeRowSelected_ = true;
                    }
                } else if (row == 0 && col == 0) {
                    if (selectionMode_ == SelectionFree && allowSelection_) {
                        DrawCell(0, 0, 1, 1, ColWidth(0), RowHeight(0));
                        for (std::int32_t c = 1; c <= cols_; ++c)
                            cells_.setValue(c, 0, -1);
                        for (std::int32_t r = 1; r <= rows_; ++r)
                            cells_.setValue(0, r, -1);
                        // Only the headers change: what the cells show stays.
                        std::int32_t x, y;
                        for (std::int32_t c = leftCol_; colHeader_ && c <= cols_ && !GetCellOrigin(0, c, x, y); ++c)
                            DrawCell(0, c, x, 1, ColWidth(c), RowHeight(0));
                        for (std::int32_t r = topRow_; rowHeader_ && r <= rows_ && !GetCellOrigin(r, 0, x, y); ++r)
                            DrawCell(r, 0, 1, y, ColWidth(0), RowHeight(r));
                        selRow1_ = selCol1_ = 1;
                        selRow2_ = rows_;
                        selCol2_ = cols_;
                        wholeRowSelected_ = wholeColumnSelected_ = true;
                    }
                }
            }
            toggleSelectionDisplay();
            row_ = selRow1_;
            col_ = selCol1_;
            DrawCurrentCell();
        }
    }
    // What is open is closed.
    closeVisibleEditor();
    hideLookupList();
    PlaceCellButtons();
    if (row >= 1 && col >= 1 && col_ >= 1 && col_ <= cols_ && ColMask(col_) == 4)
        toggleCheckCell();
}

void WideSheet::MouseMove(std::int16_t /*Button*/, std::int16_t /*Shift*/, float X, float Y)
{
    std::int32_t row = HitTestRow(Y), col = HitTestCol(X);
    const int w = sw(), h = sh();
    // The bars lie in the control's pixels, the surface 2 pixels into it.
    if (colResizing_) {
        const int limit = !scrVertical_->isHidden() ? scrVertical_->x() - 2 - 1 : w;
        if (X <= limit)
            picSizer_->move(int(X), 0);
    } else if (rowResizing_) {
        const int limit = !scrHorizontal_->isHidden() ? scrHorizontal_->y() - 2 - 1 : h;
        if (Y <= limit)
            picSizer_->move(0, int(Y));
    } else if (mouseButtonDown_ && allowSelection_ && selectionMode_ == SelectionFree) {
        if (wholeRowSelected_ || wholeColumnSelected_)
            return;
        const bool outside = Y < 0 || row == 0 || X < 0 || col == 0 || X > w || Y > h;
        if (Y < 0 || row == 0) {
            stepScroll(scrVertical_, -1);
            row = topRow_;
        }
        if (X < 0 || col == 0) {
            stepScroll(scrHorizontal_, -1);
            col = leftCol_;
        }
        if (col == -1)
            col = 0;
        if (X > w)
            stepScroll(scrHorizontal_, 1);
        if (row == -1)
            row = 0;
        if (Y > h)
            stepScroll(scrVertical_, 1);
        if (row != selRow2_ || col != selCol2_) {
            toggleSelectionDisplay();
            selRow2_ = row;
            selCol2_ = col;
            toggleSelectionDisplay();
        }
        picGrid_->update();
        // Outside the cells the view keeps scrolling while the mouse stands still.
        if (outside) {
            lastDragX_ = X;
            lastDragY_ = Y;
            autoScroll_->start();
        } else {
            autoScroll_->stop();
        }
    } else {
        std::int16_t pointer = 0;
        // Elsewhere the border last found on the header row stays named.
        if (colHeader_ && row == 0) {
            resizeBorderIndex_ = -1;
            for (std::size_t i = 0; i < columnBorders_.size(); ++i) {
                if (std::fabs(columnBorders_[i] - X) < 2) {
                    resizeBorderIndex_ = std::int32_t(i) + 1;
                    break;
                }
            }
            if (resizeBorderIndex_ != -1)
                pointer = 9;
        }
        mousePointer_ = pointer;
        showPointer();
    }
}

void WideSheet::autoScrollTick()
{
    if (mouseButtonDown_)
        surfaceMouseMove(1, 0, lastDragX_, lastDragY_);
}

void WideSheet::MouseUp(std::int16_t /*Button*/, std::int16_t /*Shift*/, float /*X*/, float /*Y*/)
{
    autoScroll_->stop();
    mouseButtonDown_ = wholeRowSelected_ = wholeColumnSelected_ = false;
    picSizer_->hide();
    if (colResizing_) {
        const int k = resizeBorderIndex_;
        std::int32_t column;
        if (!rowHeader_)
            column = leftCol_ + k - 1;
        else
            column = k == 1 ? 0 : leftCol_ + k - 2;
        colResizing_ = rowResizing_ = false;
        // A border the list no longer holds, or a column the grid does not
        // have (a drag the host started with its own sizing pointer), takes
        // no width: the failure would end in the release handler, where no
        // caller receives it. Column -1 sets every column's width.
        const bool known = k < 2 || std::size_t(k) - 2 < columnBorders_.size();
        if (known && column >= -1 && column <= cols_) {
            const int left = picSizer_->x();
            int width = k < 2 ? left : left - columnBorders_[std::size_t(k) - 2];
            if (width < 0)
                width = 10;
            setColWidth(column, width);
        }
        PlaceCellButtons();
    }
    colResizing_ = rowResizing_ = false;
}

void WideSheet::DblClick()
{
    if (row_ > 0 && col_ > 0 && ColMask(col_) != 4 && !headerClicked_)
        BeginEdit(32);
}

// ------------------------------------------------------------- the keys

void WideSheet::KeyDown(std::int16_t KeyCode, std::int16_t /*Shift*/)
{
    if (KeyCode < 37 || KeyCode > 40)
        return;
    std::int32_t x, y;
    switch (KeyCode) {
    case 37:
        if (col_ > 1) {
            DrawCurrentCell();
            --col_;
            if (col_ < leftCol_ && scrHorizontal_->value() >= 2)
                scrHorizontal_->setValue(scrHorizontal_->value() - 1);
            else
                DrawCurrentCell();
        }
        break;
    case 38:
        if (row_ > 1) {
            DrawCurrentCell();
            --row_;
            if (row_ < topRow_ && scrVertical_->value() >= 2)
                scrVertical_->setValue(scrVertical_->value() - 1);
            else
                DrawCurrentCell();
        }
        break;
    case 39:
        if (col_ < cols_) {
            DrawCurrentCell();
            ++col_;
            DrawCurrentCell();
            GetCellOrigin(row_, col_, x, y);
            const int limit = sw() - (!scrVertical_->isHidden() ? scrVertical_->width() : 0);
            if (x + ColWidth(col_) > limit)
                stepScroll(scrHorizontal_, 1);
        }
        break;
    case 40:
        if (row_ < rows_) {
            DrawCurrentCell();
            ++row_;
            DrawCurrentCell();
            GetCellOrigin(row_, col_, x, y);
            const int limit = sh() - (!scrHorizontal_->isHidden() ? scrHorizontal_->height() : 0);
            if (y + RowHeight(row_) > limit)
                stepScroll(scrVertical_, 1);
        }
        break;
    default:
        break;
    }
    closeVisibleEditor();
    hideLookupList();
    PlaceCellButtons();
    picGrid_->update();
}

std::int16_t WideSheet::filterEditKey(std::int16_t KeyAscii) const
{
    const std::int16_t mask = (col_ >= 0 && col_ <= cols_) ? ColMask(col_) : 0;
    const QString text = txtEdit_->text();
    const auto digitOrBackspace = [](std::int16_t k) { return (k >= '0' && k <= '9') || k == 8; };
    switch (mask) {
    case 1: {
        const QChar typed = charOfKeyAscii(KeyAscii);
        if (KeyAscii == 0 || typed.isSurrogate())
            return KeyAscii;
        // A character of the code page whose upper case the code page lacks
        // ("µ") stays as it is.
        const QChar upper = typed.toUpper();
        if (inCodePage(typed) && !inCodePage(upper))
            return KeyAscii;
        return keyAsciiOfChar(upper);
    }
    case 2: {
        if (digitOrBackspace(KeyAscii))
            return KeyAscii;
        // Both marks become the decimal separator in use: under the point
        // setting a comma would be read as a thousands mark and 4,5 taken as
        // no number at all.
        const QChar decimal = platform::Context::instance().decimalSeparator();
        if (KeyAscii == '.' || KeyAscii == ',')
            return text.count(decimal) == 1 ? std::int16_t(0) : std::int16_t(decimal.unicode());
        if (KeyAscii == '-')
            return text.count(QLatin1Char('-')) == 1 ? std::int16_t(0) : KeyAscii;
        return 0;
    }
    case 3:
        return digitOrBackspace(KeyAscii) || KeyAscii == '/' ? KeyAscii : std::int16_t(0);
    default:
        return KeyAscii;
    }
}

bool WideSheet::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtEdit_ && event->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        try {
            const std::int16_t code = vbKeyCode(ke);
            if (editing_ && (code == 13 || code == 27 || (code >= 37 && code <= 40))) {
                EditKeyDown(code, vbShift(ke->modifiers()));
                return true;
            }
            const std::int16_t ascii = keyAsciiOf(ke);
            if (ascii == 0 || ascii == 9)
                return false;
            const std::int16_t passed = filterEditKey(ascii);
            if (passed == 0)
                return true;
            if (passed != ascii) {
                txtEdit_->insert(QString(charOfKeyAscii(passed)));
                return true;
            }
        } catch (const WsError& e) {
            platform::MsgBox(e.message(), platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Fehler"));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ------------------------------------------------------------- editing

void WideSheet::raiseAfterEdit()
{
    std::int16_t r = std::int16_t(row_), c = std::int16_t(col_);
    // A cell the host cut off the grid fails here with the index error.
    QString v = cells_.text(col_, row_);
    if (events_)
        events_->AfterEdit(r, c, v);
}

void WideSheet::hideEditor()
{
    txtEdit_->hide();
    txtEdit_->lower();
}

void WideSheet::closeVisibleEditor()
{
    if (txtEdit_->isHidden())
        return;
    hideEditor();
    editing_ = false;
    picGrid_->update();
    raiseAfterEdit();
}

void WideSheet::hideLookupList()
{
    if (ListForm::exists() && ListForm::instance()->relay() == relay_)
        ListForm::instance()->List1()->hide();
    cmdLookup_->hide();
}

void WideSheet::toggleCheckCell()
{
    // Only a data cell is a check cell; a header never toggles.
    if (row_ < 1 || row_ > rows_ || col_ < 1 || col_ > cols_)
        return;
    cells_.setText(col_, row_, cells_.text(col_, row_) == QStringLiteral("1") ? QStringLiteral("0") : QStringLiteral("1"));
    redrawCurrentCell();
}

void WideSheet::BeginEdit(std::int16_t KeyAscii)
{
    bool cancel = false;
    std::int16_t r = std::int16_t(row_), c = std::int16_t(col_);
    if (events_)
        events_->BeforeEdit(r, c, cancel);
    if (cancel)
        return;
    // Only a data cell opens an editor: a header cell (the current row is 0
    // after Clear) would take the entry as its caption. A lookup column's
    // header stores nothing: it opens no list and only waits for its commit.
    const bool lookupHeader = row_ == 0 && col_ >= 1 && col_ <= cols_ && ColHasLookup(std::int16_t(col_));
    if ((row_ < 1 && !lookupHeader) || col_ < 1)
        return;
    // A cell past the last column or row fails with the index error before
    // anything changes.
    checkIndex(col_ <= cols_);
    if (!ColAllowEdit(col_) || editing_)
        return;
    checkIndex(row_ <= rows_);
    DrawCurrentCell();
    if (autoNewRow_ && row_ == rows_ && RowEmpty(row_)) {
        bool cancelRow = false;
        if (events_)
            events_->BeforeAddRow(cancelRow);
        if (!cancelRow) {
            // Past 32767 rows the Rows let fails with its overflow, which
            // ends the opening as it ends AddItem.
            setRows(rows_ + 1);
            std::int16_t newRow = std::int16_t(rows_);
            if (events_)
                events_->AfterAddRow(newRow);
        }
    }
    editing_ = true;
    picGrid_->update();
    if (ColHasLookup(std::int16_t(col_))) {
        if (cmdLookup_->isHidden())
            return;
        FillLookupList(col_);
        ListForm* form = ListForm::instance();
        QListWidget* list1 = form->List1();
        // The list's own setting: the timer may have hidden only the form.
        if (!list1->isHidden()) {
            list1->hide();
            picGrid_->setFocus();
            return;
        }
        cmdLookup_->setFocus();
        const QPoint bp = cmdLookup_->mapToGlobal(QPoint(0, 0));
        const int bw = cmdLookup_->width(), bh = cmdLookup_->height();
        const int n = std::min<int>(listBoxRows_, list1->count());
        const double fontSize = list1->font().pointSizeF() > 0 ? list1->font().pointSizeF() : 9;
        const int heightTwips = int(platform::roundHalfEven(fontSize * 25 * n + 30));
        const int widthTwips = ColWidth(col_) * 15 - 15;
        list1->setGeometry(0, 0, std::max(1, widthTwips / 15), std::max(1, heightTwips / 15));
        list1->setCurrentRow(list1->count() > 0 ? 0 : -1);
        const QString current = cells_.text(col_, row_);
        for (int i = 0; i < list1->count(); ++i) {
            if (list1->item(i)->text().compare(current, Qt::CaseInsensitive) == 0) {
                list1->setCurrentRow(i);
                break;
            }
        }
        if (KeyAscii >= 33 && KeyAscii <= 126) {
            const QChar typed = QChar(char16_t(KeyAscii)).toUpper();
            for (int i = 0; i < list1->count(); ++i) {
                const QString t = list1->item(i)->text();
                if (!t.isEmpty() && t.at(0).toUpper() == typed) {
                    list1->setCurrentRow(i);
                    break;
                }
            }
        }
        relay_->setHwnd(QApplication::activeWindow() ? QApplication::activeWindow() : window());
        // The list reports to the grid it was opened for.
        form->setRelay(relay_);
        form->setGeometry(bp.x() + bw - ColWidth(col_) + 1, bp.y() + bh, ColWidth(col_),
                          int(platform::roundHalfEven(heightTwips / 15.0)));
        form->show();
        form->Timer1()->setInterval(1);
        form->Timer1()->start();
        list1->show();
        list1->setFocus();
        return;
    }
    QString t;
    if (recordsetBound_ && recordset_) {
        recordset_->setAbsolutePosition(row_ - 1);
        const QVariant v = recordset_->FieldValue(col_ - 1);
        t = v.isValid() && !v.isNull() ? v.toString() : QString();
    } else {
        t = cells_.text(col_, row_);
    }
    txtEdit_->setText(t);
    txtEdit_->setCursorPosition(int(t.size()));
    txtEdit_->setFont(fontEdit_);
    QPalette pal = txtEdit_->palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    txtEdit_->setPalette(pal);
    txtEdit_->show();
    txtEdit_->raise();
    txtEdit_->setFocus();
    // Taking the focus selects the whole text, so a typed character replaces it.
    txtEdit_->selectAll();
    // The code of a character beyond U+7FFF is negative as a 16-bit number;
    // half of a surrogate pair is no character to type.
    const QChar typed = charOfKeyAscii(KeyAscii);
    if (typed.unicode() >= 33 && !typed.isSurrogate()) {
        const std::int16_t passed = filterEditKey(KeyAscii);
        if (passed != 0)
            txtEdit_->insert(QString(charOfKeyAscii(passed)));
    }
}

void WideSheet::storeEditorText()
{
    if (recordsetBound_ && recordset_ && row_ >= 1 && col_ >= 1) {
        recordset_->setAbsolutePosition(row_ - 1);
        recordset_->Edit();
        const int size = recordset_->FieldSize(col_ - 1);
        recordset_->setFieldValue(col_ - 1, txtEdit_->text().left(size));
        recordset_->Update();
    } else if (ColHasLookup(std::int16_t(col_))) {
        // The list stores its choice itself.
    } else {
        // A cell the host cut off the grid fails here, and the edit stays open.
        cells_.setText(col_, row_, txtEdit_->text());
    }
}

void WideSheet::CommitEdit()
{
    storeEditorText();
    raiseAfterEdit();
    hideEditor();
    editing_ = false;
    std::int32_t x, y;
    GetCellOrigin(row_, col_, x, y);
    DrawCell(row_, col_, x, y, ColWidth(col_), RowHeight(row_));
    DrawGridOutline();
    picGrid_->update();
}

void WideSheet::commitEditByScroll()
{
    storeEditorText();
    editing_ = false;
    hideEditor();
    redrawCurrentCell();
    raiseAfterEdit();
}

void WideSheet::EditKeyDown(std::int16_t KeyCode, std::int16_t /*Shift*/)
{
    if (!editing_)
        return;
    if (KeyCode == 13 || (KeyCode >= 37 && KeyCode <= 40)) {
        cells_.setText(col_, row_, txtEdit_->text());
        editing_ = false;
        hideEditor();
        picGrid_->setFocus();
        redrawCurrentCell();
        raiseAfterEdit();
        // The arrow goes on to the surface as a whole keystroke and moves
        // the current cell.
        if (KeyCode != 13) {
            surfaceKeyDown(KeyCode, 0);
            surfaceKeyUp(KeyCode, 0);
        }
    } else if (KeyCode == 27) {
        editing_ = false;
        hideEditor();
        picGrid_->setFocus();
        redrawCurrentCell();
    }
}

void WideSheet::scrollBarChanged(bool horizontal)
{
    try {
        if (horizontal)
            HChange();
        else
            VChange();
        closeVisibleEditor();
        hideLookupList();
        PlaceCellButtons();
        if (events_)
            events_->Scroll();
    } catch (const WsError& e) {
        platform::MsgBox(e.message(), platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Fehler"));
    }
}

void WideSheet::focusOutEvent(QFocusEvent* e) { QWidget::focusOutEvent(e); }

void WideSheet::onFocusChanged(QWidget* old, QWidget* now)
{
    const bool wasInside = old && (old == this || isAncestorOf(old));
    const bool isInside = now && (now == this || isAncestorOf(now));
    // Only a control of the grid's own window takes the focus from it: a
    // switch to another window or program, a popup menu and the grid's
    // pop-up list leave the edit open, and coming back finds it so.
    const bool sameWindow = now && now->window() == window();
    if (wasInside && !isInside && sameWindow && editing_) {
        try {
            CommitEdit();
            DrawCurrentCell();
        } catch (const WsError&) {
        }
    }
}

// ------------------------------------------------------- the pop-up list

void WideSheet::FillLookupList(std::int32_t col)
{
    QListWidget* list1 = ListForm::instance()->List1();
    list1->clear();
    for (const clsLookup& e : lookups_) {
        if (e.Column() != col)
            continue;
        auto* item = new QListWidgetItem(e.value(), list1);
        item->setData(Qt::UserRole, e.ItemData());
    }
}

void WideSheet::takeListChoice()
{
    editing_ = false;
    QListWidget* list1 = ListForm::instance()->List1();
    const int i = list1->currentRow();
    QString newText = text();
    if (i >= 0) {
        QListWidgetItem* item = list1->item(i);
        newText = useItemData_ ? QString::number(item->data(Qt::UserRole).toInt()) : item->text();
    }
    setText(newText);
    list1->hide();
    ListForm::instance()->hide();
    picGrid_->setFocus();
    redrawCurrentCell();
    raiseAfterEdit();
}

// The list's handlers are the grid's own: what fails in their redraw (a
// first shown row the host set past the last row) stops there.
void WideSheet::ListBox_KeyDown(std::int16_t& KeyCode, std::int16_t& /*Shift*/)
{
    try {
        if (KeyCode == 27) {
            editing_ = false;
            ListForm::instance()->List1()->hide();
            ListForm::instance()->hide();
            picGrid_->update();
        } else if (KeyCode == 13) {
            takeListChoice();
        }
    } catch (const WsError& e) {
        showHandlerError(e);
    }
}

void WideSheet::ListBox_MouseUp(std::int16_t& Button, std::int16_t&, float&, float&)
{
    try {
        if (Button == 1)
            takeListChoice();
    } catch (const WsError& e) {
        showHandlerError(e);
    }
}

void WideSheet::ListBox_LostFocus()
{
    editing_ = false;
    ListForm::instance()->List1()->hide();
    ListForm::instance()->hide();
    picGrid_->setFocus();
    try {
        redrawCurrentCell();
    } catch (const WsError&) {
    }
}

} // namespace widesheet
