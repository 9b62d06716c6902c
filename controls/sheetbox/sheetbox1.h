#pragma once

// The first table control: every row owns its widgets (a row button, four
// numeric editors and a shape list) and the cell values live in them.
// Element 0 of each element array is the column's hidden template.

#include "controls/sheetbox/sheet_box_types.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QPushButton;

namespace platform {
class ScrollBar;
class ValueBox4;
}

namespace sheetbox {

class SheetBox1 : public QWidget, public FocusChain {
public:
    explicit SheetBox1(QWidget* parent = nullptr);
    ~SheetBox1() override;

    static constexpr int kColumnCount = 5;
    static constexpr int kRowLimit = 121; // the 16-bit layout holds no more

    // ---- identity and late binding
    static Identity identity();
    static QList<DispatchEntry> dispatchTable();
    static std::optional<DispatchEntry> dispatchEntry(std::uint32_t id);
    // Reaches a member by its dispatch number; args as the member takes them,
    // the new value last for a write. Unknown numbers return Empty.
    common::Cell invoke(std::uint32_t id, Invoke how, const QList<common::Cell>& args = {});

    // ---- stored-only properties
    std::int32_t BackColor() const { return backColor_; }
    void setBackColor(std::int32_t v);
    bool Enabled() const { return enabledValue_; }
    void setEnabled(bool v); // stored only; hides QWidget::setEnabled on purpose
    int BackStyle() const { return backStyle_; }
    void setBackStyle(int v);
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int v);
    int Col() const { return col_; }
    void setCol(int v);
    int Rowcount() const { return rowcount_; }
    void setRowcount(int v);

    // ---- rows and cells
    // A failing step ends the call and reaches the caller as a
    // widesheet::WsError (a count beyond the 16-bit layout: Overflow; a row
    // that does not exist: SubscriptOutOfRange; a row made that exists
    // already: ObjectAlreadyLoaded; a value that does not convert:
    // TypeMismatch or Overflow), the steps before it done.
    void Refresh() {}
    common::Cell AddRow();
    common::Cell RemoveRow(const common::Cell& row);
    common::Cell Clear() { return {}; }
    common::Cell AboutBox();

    int Rows();
    void setRows(int value);
    int SelRow() const { return selRow_; }
    common::Cell Value(const common::Cell& row, const common::Cell& col);
    void setValue(const common::Cell& row, const common::Cell& col, const common::Cell& value);

    // ---- per-column properties (Col 1..5)
    bool CellEnabled(const common::Cell& col);
    void setCellEnabled(const common::Cell& col, bool v);
    std::int32_t CellColor(const common::Cell& col);
    void setCellColor(const common::Cell& col, std::int32_t v);
    bool CellValidation(const common::Cell& col);
    void setCellValidation(const common::Cell& col, bool v);
    common::Cell CellmaxValue(const common::Cell& col);
    void setCellmaxValue(const common::Cell& col, const common::Cell& v);
    common::Cell CellminValue(const common::Cell& col);
    void setCellminValue(const common::Cell& col, const common::Cell& v);
    bool CellLocked(const common::Cell& col);
    void setCellLocked(const common::Cell& col, bool v);
    QString ColCaption(const common::Cell& col);
    void setColCaption(const common::Cell& col, const QString& v);
    float ColWidth(const common::Cell& col);
    void setColWidth(const common::Cell& col, float v);
    QString CellPrec(const common::Cell& col);
    void setCellPrec(const common::Cell& col, const QString& v);
    int CellmaxLength(const common::Cell& col);
    void setCellmaxLength(const common::Cell& col, int v);
    bool CellCanGetFocus(const common::Cell& col);
    void setCellCanGetFocus(const common::Cell& col, bool v);
    common::Cell ListItems() const { return listItems_; }
    void setListItems(const common::Cell& v);

    // ---- design-time settings
    void InitProperties();
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag);

    // ---- events to the host (raised synchronously)
    std::function<void()> OnStartEditing; // never raised
    std::function<void()> OnEndEditing;
    std::function<void()> ClickRow;
    // The container is told that a property changed.
    std::function<void(const QString&)> PropertyChanged;

    // ---- handlers of the parts; the window system calls them, tests may too
    void ColText_GotFocus(int col, int index);
    void ColText_LostFocus(int col, int index);
    void ColText_KeyDown(int col, int index, int& keyCode, int shift);
    void Combo1_GotFocus(int index);
    void Combo1_LostFocus(int index);
    void Combo1_KeyDown(int index, int& keyCode, int shift);
    void RowLabel_Click(int index);
    void RowLabel_LostFocus(int index);
    void HScroll1_Change();
    void VScroll1_Change();
    // The resize handler, for an outer size in twips.
    void resizeTwips(double width, double height);
    // Sizes the control in twips; the pixel size follows to the nearest pixel.
    void setSizeTwips(double width, double height);

    bool moveFocusFrom(QWidget* w, bool forward) override;

    // ---- inspection of the parts (twips, as the control placed them)
    // col 1..4; index 0 is the column's template.
    platform::ValueBox4* colText(int col, int index) const;
    QComboBox* combo1(int index) const;
    QPushButton* rowLabel(int index) const;
    QPushButton* headLabel(int k) const; // k 0..4
    QPushButton* tableLabel() const { return tableLabel_; }
    TwipsRect colTextGeometry(int col, int index) const;
    TwipsRect combo1Geometry(int index) const;
    TwipsRect rowLabelGeometry(int index) const;
    TwipsRect headGeometry(int k) const;
    TwipsRect picture1Geometry() const { return pic1_; }
    TwipsRect picture2Geometry() const { return pic2_; }
    TwipsRect picture3Geometry() const { return pic3_; }
    TwipsRect picture4Geometry() const { return pic4_; }
    TwipsRect hScrollGeometry() const { return hGeo_; }
    TwipsRect vScrollGeometry() const { return vGeo_; }
    platform::ScrollBar* hScroll1() const { return hScroll_; }
    platform::ScrollBar* vScroll1() const { return vScroll_; }
    // Back colour of a shape list.
    std::uint32_t combo1Color(int index) const;
    // Whether the shape list of a row is closed to changes.
    bool combo1Locked(int index) const;
    // The about window of this library, once it has been shown.
    QWidget* aboutWindow() const;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // A widget and where the control put it, in single-precision twips.
    struct Placed {
        QWidget* w = nullptr;
        float left = 0, top = 0, width = 0, height = 0;
    };

    static std::optional<int> columnOf(const common::Cell& col);
    common::Cell textLimit(const common::Cell& col, common::Cell& last, double (platform::ValueBox4::*get)() const);
    void setTextLimit(const common::Cell& col, common::Cell& last, const common::Cell& v,
                      void (platform::ValueBox4::*set)(double), const QString& name);
    void notify(const QString& name);
    void layoutColumns();
    void replaceRows();
    void appendRow();
    void dropRow(const common::Cell& row);
    void createRow(int r);
    void removeRow(int r);
    void placeRow(int r);
    void place(Placed& p);
    void parkFocusBeforeRemoval();
    void setScroll(platform::ScrollBar* bar, float v);
    void revealElement(const Placed& p, bool listRules, float topValueOffset, float bottomMargin);
    void setEditorColor(int col, int index, std::uint32_t color);
    int rowOf(const QObject* o) const;
    // Element 0 is the template; a row's elements are made and removed together.
    bool elementExists(int index) const
    {
        return index == 0 || (index > 0 && index < int(rowLabel_.size()) && rowLabel_[index].w);
    }
    QWidget* focusTarget(QWidget* w) const;
    bool takesFocus(QWidget* w) const;

    QWidget* picture1_ = nullptr;
    QWidget* picture2_ = nullptr;
    QWidget* picture3_ = nullptr;
    QWidget* picture4_ = nullptr;
    QPushButton* tableLabel_ = nullptr;
    std::array<Placed, 5> head_{};
    // Indexed by row; a row that was not made (or was removed) below the
    // highest one made has no widgets there.
    std::vector<Placed> rowLabel_;
    std::array<std::vector<Placed>, 4> text_;
    std::vector<Placed> combo_;
    platform::ScrollBar* hScroll_ = nullptr;
    platform::ScrollBar* vScroll_ = nullptr;
    TwipsRect pic1_, pic2_, pic3_, pic4_, hGeo_, vGeo_;
    double outerWidth_ = 0, outerHeight_ = 0;
    bool removingRows_ = false; // the focus leaves rows that are going
    QPointer<QWidget> focusShown_; // the part whose entry ran and whose leave has not

    // The rows a rebuild takes as made: the count before a let or an append
    // changed it, the count after a removal; none until the first of these.
    std::optional<int> loadedRows_;

    // Stored values
    int rows_ = 0;
    std::int32_t backColor_ = 0;
    bool enabledValue_ = false;
    int backStyle_ = 0;
    int borderStyle_ = 0;
    int selRow_ = 0;
    common::Cell value_;
    int rowcount_ = 1;
    int col_ = 1;
    bool cellEnabled_ = true;
    std::int32_t cellColor_ = std::int32_t(kWhite);
    bool cellValidation_ = true;
    common::Cell cellmaxValue_;
    common::Cell cellminValue_;
    bool cellLocked_ = true;
    QString colCaption_;
    float colWidth_ = 1575;
    QString cellPrec_;
    int cellmaxLength_ = 0;
    bool cellCanGetFocus_ = true;
    common::Cell listItems_;
};

} // namespace sheetbox
