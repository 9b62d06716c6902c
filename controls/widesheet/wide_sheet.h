#pragma once

#include "controls/widesheet/cell_store.h"
#include "controls/widesheet/container.h"
#include "controls/widesheet/entries.h"
#include "controls/widesheet/list_form.h"

#include <QFont>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QVariant>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLineEdit;
class QPushButton;
class QScrollBar;
class QTimer;

namespace widesheet {

class GridSurface;

using Color = std::uint32_t; // 0x00BBGGRR, high bit: system colour

enum axgridBorderStyleEnum : std::int16_t {
    NoBorder = 0, Single = 1, ThinRaised = 2, ThickRaised = 3,
    ThinInset = 4, ThickInset = 5, Etched = 6, Bump = 7,
};
enum FixedStyles : std::int16_t { Flat = 0, ThreeD = 1 };
enum SelectModes : std::int16_t { SelectionFree = 0, SelectionByRow = 1, SelectionByCol = 2 };

// The events a grid raises. Arguments are references: a handler may change
// them (Cancel). Row and Col are 16-bit copies of the current cell.
class WideSheetEvents {
public:
    virtual ~WideSheetEvents() = default;
    virtual void Click() {}
    virtual void BtnClick(std::int16_t& /*Col*/) {}
    virtual void DblClick() {}
    virtual void KeyDown(std::int16_t& /*KeyCode*/, std::int16_t& /*Shift*/) {}
    virtual void KeyPress(std::int16_t& /*KeyAscii*/) {}
    virtual void KeyUp(std::int16_t& /*KeyCode*/, std::int16_t& /*Shift*/) {}
    virtual void MouseDown(std::int16_t& /*Button*/, std::int16_t& /*Shift*/, float& /*X*/, float& /*Y*/) {}
    virtual void MouseMove(std::int16_t& /*Button*/, std::int16_t& /*Shift*/, float& /*X*/, float& /*Y*/) {}
    virtual void MouseUp(std::int16_t& /*Button*/, std::int16_t& /*Shift*/, float& /*X*/, float& /*Y*/) {}
    virtual void Scroll() {}
    virtual void BeforeEdit(std::int16_t& /*Row*/, std::int16_t& /*Col*/, bool& /*Cancel*/) {}
    virtual void AfterEdit(std::int16_t& /*Row*/, std::int16_t& /*Col*/, QString& /*newValue*/) {}
    virtual void BeforeAddRow(bool& /*Cancel*/) {}
    virtual void AfterAddRow(std::int16_t& /*Row*/) {}
    virtual void BeforeDeleteRow(std::int16_t& /*Row*/, bool& /*Cancel*/) {}
    virtual void AfterDeleteRow(std::int16_t& /*Row*/) {}
};

// The wide table control: a spreadsheet-like grid with a header row and a
// header column, drawn by the control itself on a kept image. Cells are
// addressed (column, row) except by TextMatrix, which takes (row, column).
class WideSheet : public QWidget {
    Q_OBJECT
public:
    static constexpr int ColumnSettingCount = 100;
    static constexpr std::int32_t MaxCount = 32767;

    explicit WideSheet(QWidget* parent = nullptr, ContainerSite* site = nullptr);
    ~WideSheet() override;

    void setEventSink(WideSheetEvents* sink) { events_ = sink; }
    void setSite(ContainerSite* site) { site_ = site; }

    // Life cycle and persistence.
    void InitProperties();
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    // Structure and layout.
    std::int32_t Rows() const { return rows_; }
    void setRows(std::int32_t n);
    std::int32_t Cols() const { return cols_; }
    void setCols(std::int32_t n);
    bool ColHeader() const { return colHeader_; }
    void setColHeader(bool v);
    bool RowHeader() const { return rowHeader_; }
    void setRowHeader(bool v);
    QString FormatString() const { return formatString_; }
    void setFormatString(const QString& s);
    void AutoSetup(std::int32_t NRows, std::int32_t NCols, bool vRowHeader, bool vColHeader, const QString& vFormatString);
    bool AutoRedraw() const { return autoRedraw_; }
    void setAutoRedraw(bool v);
    void Refresh();

    // Current cell and selection.
    std::int32_t Row() const { return row_; }
    void setRow(std::int32_t v);
    std::int32_t Col() const { return col_; }
    void setCol(std::int32_t v);
    std::int32_t TopRow() const { return topRow_; }
    void setTopRow(std::int32_t v) { topRow_ = v; }
    std::int32_t LeftCol() const { return leftCol_; }
    void setLeftCol(std::int32_t v);
    std::int32_t row1() const { return selRow1_; }
    void setRow1(std::int32_t v) { selRow1_ = v; }
    std::int32_t Col1() const { return selCol1_; }
    void setCol1(std::int32_t v) { selCol1_ = v; }
    std::int32_t Row2() const { return selRow2_; }
    void setRow2(std::int32_t v) { selRow2_ = v; }
    std::int32_t Col2() const { return selCol2_; }
    void setCol2(std::int32_t v) { selCol2_ = v; }
    bool BlockSelected() const { return !(selRow1_ == selRow2_ && selCol1_ == selCol2_); }
    // Toggles the inversion of a block on the surface, a missing corner
    // being the selection's; it lasts until the table is next redrawn.
    void HilightSelection(std::optional<std::int32_t> row1 = std::nullopt, std::optional<std::int32_t> Col1 = std::nullopt,
                          std::optional<std::int32_t> Row2 = std::nullopt, std::optional<std::int32_t> Col2 = std::nullopt);
    bool AllowSelection() const { return allowSelection_; }
    void setAllowSelection(bool v) { allowSelection_ = v; changed("AllowSelection"); }
    SelectModes SelectionMode() const { return selectionMode_; }
    void setSelectionMode(SelectModes v) { selectionMode_ = v; changed("SelectionMode"); }

    // Cell content and style.
    QString text() const;
    void setText(const QString& v);
    QString TextMatrix(std::int32_t vRow, std::int32_t vCol) const;
    void setTextMatrix(std::int32_t vRow, std::int32_t vCol, const QString& v);
    std::int32_t CellBackColor(std::int32_t lThisCol, std::int32_t lThisRow) const { return cells_.BackColor(lThisCol, lThisRow); }
    void setCellBackColor(std::int32_t lThisCol, std::int32_t lThisRow, std::int32_t v);
    std::int32_t CellForeColor(std::int32_t lThisCol, std::int32_t lThisRow) const { return cells_.ForeColor(lThisCol, lThisRow); }
    void setCellForeColor(std::int32_t lThisCol, std::int32_t lThisRow, std::int32_t v);
    QString CellFontName(std::int32_t lThisCol, std::int32_t lThisRow) const { return cells_.FontName(lThisCol, lThisRow); }
    void setCellFontName(std::int32_t lThisCol, std::int32_t lThisRow, const QString& v);
    bool CellFontBold(std::int32_t lThisCol, std::int32_t lThisRow) const { return cells_.FontBold(lThisCol, lThisRow); }
    void setCellFontBold(std::int32_t lThisCol, std::int32_t lThisRow, bool v);
    bool CellFontItalic(std::int32_t lThisCol, std::int32_t lThisRow) const { return cells_.FontItalic(lThisCol, lThisRow); }
    void setCellFontItalic(std::int32_t lThisCol, std::int32_t lThisRow, bool v);
    bool CellFontUnderline(std::int32_t lThisCol, std::int32_t lThisRow) const { return cells_.FontUnderline(lThisCol, lThisRow); }
    void setCellFontUnderline(std::int32_t lThisCol, std::int32_t lThisRow, bool v);
    bool CellFontStrikeThru(std::int32_t lThisCol, std::int32_t lThisRow) const { return cells_.FontStrikethru(lThisCol, lThisRow); }
    void setCellFontStrikeThru(std::int32_t lThisCol, std::int32_t lThisRow, bool v);
    std::int16_t CellFontSize(std::int32_t lThisCol, std::int32_t lThisRow) const { return cells_.FontSize(lThisCol, lThisRow); }
    void setCellFontSize(std::int32_t lThisCol, std::int32_t lThisRow, std::int16_t v);
    bool RowEmpty(std::int32_t iRow) const;
    void Filtern(std::int32_t Row22, std::int32_t Col22);

    // Rows and columns.
    std::int32_t RowHeight(std::int32_t lThisRow) const;
    void setRowHeight(std::int32_t lThisRow, std::int32_t v);
    QVariant RowBookmark(std::int32_t lThisRow) const;
    void setRowBookmark(std::int32_t lThisRow, const QVariant& v);
    std::int32_t ColWidth(std::int32_t lThisCol) const;
    void setColWidth(std::int32_t lThisCol, std::int32_t v);
    std::int32_t GetColWidth(std::int32_t lThisCol) const { return ColWidth(lThisCol); }
    void SetColWidth(std::int32_t lThisCol, std::int32_t lNewColWidth);
    std::int32_t ColAlign(std::int32_t lThisCol) const;
    void setColAlign(std::int32_t lThisCol, std::int32_t v);
    bool ColAllowEdit(std::int32_t iCol) const;
    void setColAllowEdit(std::int32_t iCol, bool v);
    std::int16_t ColMask(std::int32_t iCol) const;
    void setColMask(std::int32_t iCol, std::int16_t v);
    void setCellPrec(std::int32_t Col, const QString& v);
    void setCellminValue(std::int32_t Col, const QVariant& v);
    void setCellmaxValue(std::int32_t Col, const QVariant& v);
    void setCellValidation(std::int32_t Col, bool v);
    void AddItem(const QString& RowData);
    void RemoveItem(std::int16_t iRow);
    void Clear();
    bool AutoNewRow() const { return autoNewRow_; }
    void setAutoNewRow(bool v) { autoNewRow_ = v; changed("AutoNewRow"); }

    // Cell buttons and lookup lists.
    void AddButton(std::int16_t iCol);
    void RemoveButton(std::int16_t iCol);
    bool ColHasButton(std::int16_t iCol) const;
    void AddLookup(std::int16_t iCol, const QString& value, const QVariant& ItemData = 0);
    void RemoveLookupValue(std::int16_t iCol, const QString& value);
    void RemoveLookup(std::int16_t iCol);
    bool ColHasLookup(std::int16_t iCol) const;
    const std::vector<clsLookup>& Lookups() const { return lookups_; }
    bool UseItemData() const { return useItemData_; }
    void setUseItemData(bool v) { useItemData_ = v; changed("UseItemData"); }
    std::int16_t ListBoxRows() const { return listBoxRows_; }
    void setListBoxRows(std::int16_t v) { listBoxRows_ = v; changed("ListBoxRows"); }
    list* UserControlListBox() const { return relay_; }

    // Appearance.
    bool ShowGrid() const { return showGrid_; }
    void setShowGrid(bool v);
    bool GridSolid() const { return gridSolid_; }
    void setGridSolid(bool v);
    Color GridLineColor() const { return gridLineColor_; }
    void setGridLineColor(Color v);
    // One pair for all grids of the thread.
    Color BackColor() const;
    void setBackColor(Color v);
    Color ForeColor() const;
    void setForeColor(Color v);
    Color BackColorFixed() const { return backColorFixed_; }
    void setBackColorFixed(Color v);
    Color ForeColorFixed() const { return foreColorFixed_; }
    void setForeColorFixed(Color v);
    Color BackColorBkg() const { return backColorBkg_; }
    void setBackColorBkg(Color v);
    FixedStyles FixedStyle() const { return fixedStyle_; }
    void setFixedStyle(FixedStyles v);
    axgridBorderStyleEnum BorderStyle() const { return borderStyle_; }
    void setBorderStyle(axgridBorderStyleEnum v);
    QFont Font() const { return fontData_; }
    void setFontData(const QFont& f);
    QFont FontFixed() const { return fontFixed_; }
    void setFontFixed(const QFont& f);
    QFont FontEdit() const { return fontEdit_; }
    void setFontEdit(const QFont& f);
    std::int16_t MousePointer() const { return mousePointer_; }
    void setMousePointer(std::int16_t v);
    // The control's own switch, whatever its parent says.
    bool Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    void setEnabledState(bool v) { setEnabled(v); changed("Enabled"); }
    bool AllowUserResizing() const { return allowUserResizing_; }
    void setAllowUserResizing(bool v) { allowUserResizing_ = v; changed("AllowUserResizing"); }
    bool SelectText() const { return selectText_; }
    void setSelectText(bool v) { selectText_ = v; changed("SelectText"); }
    Recordset* GetRecordset() const { return recordset_; }
    void setRecordset(Recordset* rs);
    void ShowAbout();

    // The grid's own handlers, public so a host can drive them.
    void HChange();
    void VChange();
    void DrawRow(std::int32_t lThisRow, std::int32_t Y, bool bDrawHeader);
    void DrawCol(std::int32_t lThisCol, std::int32_t X, bool bDrawHeader);
    void MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void KeyDown(std::int16_t KeyCode, std::int16_t Shift);
    void EditKeyDown(std::int16_t KeyCode, std::int16_t Shift);
    void EditKeyPress(std::int16_t& KeyAscii) { if (KeyAscii == 13) KeyAscii = 0; }
    void DblClick();

    // What the surface receives, as the control's constituent handlers.
    void surfaceKeyDown(std::int16_t KeyCode, std::int16_t Shift);
    void surfaceKeyPress(std::int16_t KeyAscii);
    void surfaceKeyUp(std::int16_t KeyCode, std::int16_t Shift);
    void surfaceMouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void surfaceMouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void surfaceMouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y);
    // The editor's key filter: the key that passes, 0 when dropped.
    std::int16_t filterEditKey(std::int16_t KeyAscii) const;

    // Cell geometry in surface pixels; true when the cell lies beyond the edge.
    bool GetCellOrigin(std::int32_t row, std::int32_t col, std::int32_t& x, std::int32_t& y);
    std::int32_t HitTestRow(double Y) const;
    std::int32_t HitTestCol(double X) const;
    const std::vector<std::int32_t>& ColumnBorders() const { return columnBorders_; }

    // For tests and hosts that look at the grid.
    bool Editing() const { return editing_; }
    const clsCellArray& cellStore() const { return cells_; }
    QLineEdit* txtEdit() const { return txtEdit_; }
    QPushButton* cmdButton() const { return cmdButton_; }
    QPushButton* cmdLookup() const { return cmdLookup_; }
    QScrollBar* scrHorizontal() const { return scrHorizontal_; }
    QScrollBar* scrVertical() const { return scrVertical_; }
    QWidget* picGrid() const;
    // The surface as it is seen: kept image, selection and current-cell mark.
    QImage surfaceImage() const;
    std::int32_t PageRows() const { return pageRows_; }
    std::int32_t PageCols() const { return pageCols_; }
    // Text widths for the format string; the control's own font by default.
    void setTextWidthFunction(std::function<double(const QString&)> f) { textWidth_ = std::move(f); }

protected:
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class GridSurface;

    struct ColumnData {
        std::int16_t width = 64;
        std::int16_t align = 0;
        bool allowEdit = true;
        std::int16_t mask = 0;
    };
    struct RowData {
        std::int16_t height = 15;
        QVariant bookmark;
    };
    struct ColumnSetting {
        QString prec;
        float minValue = 0;
        float maxValue = 0;
        bool validation = false;
    };

    void changed(const char* name);
    void showPointer();
    void layoutChildren();
    void ensureCanvas();
    int sw() const;
    int sh() const;

    // Stores.
    void ResizeColumnStore(std::int32_t n);
    void ResizeRowStore(std::int32_t n);
    void removeRowAndShrink(std::int32_t iRow, bool lowerScrollMaximum = true);
    void ParseFormatString();
    void ClearLookups() { lookups_.clear(); }
    void FillLookupList(std::int32_t col);
    void PlaceCellButtons();
    void BindRecordset();
    QString cellText(std::int32_t row, std::int32_t col) const;
    ColumnSetting& columnSetting(std::int32_t col);

    // Drawing on the kept image.
    void FillCellRect(int x, int y, int w, int h, Color c);
    void DrawLine(int x1, int y1, int x2, int y2, Color c, bool dotted = false);
    void DrawBox(int left, int top, int right, int bottom, Color c);
    void DrawFixedCell3D(int x, int y, int w, int h, std::int16_t pressed);
    void DrawCell(std::int32_t row, std::int32_t col, int x, int y, int w, int h);
    // What DrawCell writes a cell's text with: its font, its horizontal
    // alignment, and the room inside a cell at x of width w.
    QFont cellFont(std::int32_t row, std::int32_t col) const;
    Qt::Alignment columnAlignment(std::int32_t col) const;
    static QRect textRoom(int x, int y, int w, int h) { return QRect(x + 2, y, w - 4, h); }
    void RedrawGrid(bool withHeaderRow);
    void DrawGridLines();
    void DrawGridOutline();
    void DrawCurrentCell();
    // Shows or clears the selection as every change of it does: the block,
    // then its anchor cell alone, so that a single cell shows no inversion.
    void toggleSelectionDisplay();
    void drawCurrentCellAt(std::int32_t row, std::int32_t col);
    void redrawCurrentCell();
    void paintBorder(QPainter& p);
    void BuildColumnBorderList();

    // Editing.
    void BeginEdit(std::int16_t KeyAscii);
    void CommitEdit();
    void storeEditorText();
    void commitEditByScroll();
    void onFocusChanged(QWidget* old, QWidget* now);
    void closeVisibleEditor();
    void hideEditor();
    void hideLookupList();
    void toggleCheckCell();
    void scrollBarChanged(bool horizontal);
    void clearPressedHeaders();
    void ListBox_KeyDown(std::int16_t& KeyCode, std::int16_t& Shift);
    void ListBox_MouseUp(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);
    void ListBox_LostFocus();
    void takeListChoice();
    void raiseAfterEdit();
    void stepScroll(QScrollBar* bar, int delta);
    void setScrollMaximum(QScrollBar* bar, std::int32_t n);
    void autoScrollTick();

    WideSheetEvents* events_ = nullptr;
    ContainerSite* site_ = nullptr;
    std::unique_ptr<ContainerSite> ownSite_;

    clsCellArray cells_;
    std::vector<ColumnData> columns_;
    std::vector<RowData> rowsData_;
    std::array<ColumnSetting, ColumnSettingCount + 1> settings_{};
    std::vector<clsButton> buttons_;
    std::vector<clsLookup> lookups_;
    std::vector<std::int32_t> columnBorders_;

    std::int32_t rows_ = 0, cols_ = 0;
    std::int32_t row_ = 1, col_ = 1, topRow_ = 1, leftCol_ = 1;
    std::int32_t selRow1_ = 1, selCol1_ = 1, selRow2_ = 1, selCol2_ = 1;
    bool colHeader_ = true, rowHeader_ = true, showGrid_ = true, gridSolid_ = true;
    bool autoRedraw_ = true, allowSelection_ = true, allowUserResizing_ = true;
    bool autoNewRow_ = false, useItemData_ = false, selectText_ = false;
    Color gridLineColor_ = 0xC0C0C0, backColorFixed_ = 0xC0C0C0, foreColorFixed_ = 0x80000012u;
    Color backColorBkg_ = 0x808080;
    FixedStyles fixedStyle_ = ThreeD;
    SelectModes selectionMode_ = SelectionFree;
    axgridBorderStyleEnum borderStyle_ = Single;
    QFont fontData_, fontFixed_, fontEdit_;
    std::int16_t mousePointer_ = 0;
    QString formatString_;
    std::int16_t listBoxRows_ = 6;
    Recordset* recordset_ = nullptr;
    bool recordsetBound_ = false;
    bool editing_ = false;
    bool loading_ = false;

    // Remembered for persistence only.
    bool lastCellValidation_ = false;
    QVariant lastCellmaxValue_ = 10;
    QVariant lastCellminValue_ = 0;
    QString lastCellPrec_ = QStringLiteral("0.000");

    // Drawing state.
    QImage canvas_;
    int gridGap_ = 1;
    bool hScrollNeeded_ = false, vScrollNeeded_ = false;
    std::int32_t lastDrawnX_ = 0, lastDrawnY_ = 0;
    std::int32_t pageRows_ = 0, pageCols_ = 0;
    // The inverted rectangles on the surface, in surface pixels: the shown
    // selection, as toggled when it changes, and the host's own blocks.
    std::vector<QRect> inversions_;

    // Pointer state.
    bool wholeRowSelected_ = false, wholeColumnSelected_ = false;
    bool mouseButtonDown_ = false, colResizing_ = false, rowResizing_ = false;
    bool headerClicked_ = false;
    std::int32_t resizeBorderIndex_ = -1;
    QTimer* autoScroll_ = nullptr;
    float lastDragX_ = 0, lastDragY_ = 0;

    GridSurface* picGrid_ = nullptr;
    QLineEdit* txtEdit_ = nullptr;
    QScrollBar* scrHorizontal_ = nullptr;
    QScrollBar* scrVertical_ = nullptr;
    QPushButton* cmdButton_ = nullptr;
    QPushButton* cmdLookup_ = nullptr;
    QWidget* picSizer_ = nullptr;
    list* relay_ = nullptr;
    std::function<double(const QString&)> textWidth_;
};

// The colour a value stands for on screen; system colours resolved.
QColor toQColor(Color c);

} // namespace widesheet
