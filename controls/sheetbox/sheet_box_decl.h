// The table control's class. This header is read once per build: define
// SHEETBOX_GENERATION as 4, 3 or 2 before including it (sheetbox4.h,
// sheetbox3.h and sheetbox2.h do that), which puts the class into
// sheetbox::v4, v3 or v2. No include guard on purpose; the guard is per
// build below.

#include "controls/sheetbox/sheet_box_types.h"
#include "platform/ui/controls.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#if !defined(SHEETBOX_GENERATION) || (SHEETBOX_GENERATION < 2 || SHEETBOX_GENERATION > 4)
#error "SHEETBOX_GENERATION must be 2, 3 or 4"
#endif

#if SHEETBOX_GENERATION == 4 && !defined(SHEETBOX_DECL_V4)
#define SHEETBOX_DECL_V4
#define SHEETBOX_DECL_NOW
#elif SHEETBOX_GENERATION == 3 && !defined(SHEETBOX_DECL_V3)
#define SHEETBOX_DECL_V3
#define SHEETBOX_DECL_NOW
#elif SHEETBOX_GENERATION == 2 && !defined(SHEETBOX_DECL_V2)
#define SHEETBOX_DECL_V2
#define SHEETBOX_DECL_NOW
#endif

#ifdef SHEETBOX_DECL_NOW
#undef SHEETBOX_DECL_NOW

class QComboBox;
class QLineEdit;
class QPushButton;

namespace platform {
class ValueBox4;
}

namespace sheetbox {
#if SHEETBOX_GENERATION == 4
namespace v4 {
#elif SHEETBOX_GENERATION == 3
namespace v3 {
#else
namespace v2 {
#endif

// Columns of this build; the fourth has one more and a text cell kind.
inline constexpr int kColumns = SHEETBOX_GENERATION == 4 ? 11 : 10;

class Canvas;
class Viewport;

class SheetBox : public QWidget, public FocusChain {
public:
    explicit SheetBox(QWidget* parent = nullptr);
    ~SheetBox() override;

    static constexpr bool kAutoRows = SHEETBOX_GENERATION != 2;
    static constexpr int kColumnCount = kColumns;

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

    // ---- rows and cells
    void Refresh();
    common::Cell AddRow();
    common::Cell AddInRow(const common::Cell& row);
    common::Cell RemoveRow(const common::Cell& row);
    common::Cell Clear();
    common::Cell AboutBox();

    int Rows();
    void setRows(int value);
    int SelRow() const { return selRow_; }
    common::Cell Value(const common::Cell& row, const common::Cell& col);
    void setValue(const common::Cell& row, const common::Cell& col, const common::Cell& value);
    int Rowcount();
    void setRowcount(int value);
    int Cols() const { return cols_; }
    void setCols(int value);

    // ---- per-column properties (Col 1..kColumns)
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
    int Element(const common::Cell& col);
    void setElement(const common::Cell& col, int v);
    int ListCount(const common::Cell& col);
    void setListCount(const common::Cell& col, int v);
    common::Cell ListItem(const common::Cell& col, const common::Cell& index);
    void setListItem(const common::Cell& col, const common::Cell& index, const common::Cell& v);

#if SHEETBOX_GENERATION != 2
    bool AutoRow() const { return autoRow_; }
    void setAutoRow(bool v);
    int maxRow() const { return maxRow_; }
    void setmaxRow(int v);
#endif

    // ---- design-time settings
    void InitProperties();
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag);

    // ---- events to the host (raised synchronously)
    std::function<void()> OnStartEditing;
    std::function<void()> OnEndEditing;
    std::function<void()> ClickRow;
    // The container is told that a property changed.
    std::function<void(const QString&)> PropertyChanged;

    // ---- handlers of the parts; the window system calls them, tests may too
    void Text_GotFocus(int index);
    void Text_LostFocus(int index);
    void HandleEditorKey(int index, int& keyCode, int shift);
    void HandleEditorInput(int index);
    void Text1_GotFocus(int index);
    void Text1_LostFocus(int index);
    void Text1_KeyDown(int index, int& keyCode, int shift);
    void Text1_KeyPress(int index);
    void Liste_GotFocus(int index);
    void Liste_LostFocus(int index);
    void Liste_KeyDown(int index, int& keyCode, int shift);
    void Picture2_MouseDown(int button, int shift, float x, float y);
    void RowLabel_Click(int index);
    void RowLabel_LostFocus(int index);
    void TableLabel_Click();
    void HScroll1_Change();
    void VScroll1_Change();
    // Lays the frame out for a size in twips (the resize handler).
    void resizeTwips(double width, double height);

    bool moveFocusFrom(QWidget* w, bool forward) override;

    // ---- inspection of the parts (twips, as the control placed them)
    int CurrentRow() const { return currentRow_; }
    double TableWidth() const { return tableWidth_; }
    double GridWidth() const { return tableWidth_; }
    bool ColumnActive(int col) const;
    bool ColumnShown(int col) const { return ColumnActive(col); }
    // The store as it is, without touching the value last passed through Value.
    common::Cell cell(int row, int col) const;
    platform::ValueBox4* textEditor(int k) const;
    QComboBox* listEditor(int k) const;
    // The plain text editors; the builds before the fourth have none.
    QLineEdit* textBoxEditor(int k) const;
    QPushButton* headLabel(int k) const;
    QPushButton* tableLabel() const { return tableLabel_; }
    QPushButton* rowLabel(int r) const; // nullptr when row button r is not loaded
    int rowLabelCount() const;
    TwipsRect textGeometry(int k) const { return textGeo_[k]; }
    TwipsRect listGeometry(int k) const { return listGeo_[k]; }
    TwipsRect textBoxGeometry(int k) const { return text1Geo_[k]; }
    TwipsRect headGeometry(int k) const { return headGeo_[k]; }
    TwipsRect rowLabelGeometry(int r) const;
    TwipsRect canvasGeometry() const { return canvasGeo_; }
    TwipsRect viewportGeometry() const { return pic1Geo_; }
    double headerStripWidth() const { return pic4Width_; }
    TwipsRect headStripGeometry() const { return pic3Geo_; }
    TwipsRect hScrollGeometry() const { return hGeo_; }
    TwipsRect vScrollGeometry() const { return vGeo_; }
    platform::ScrollBar* hScroll() const { return hScroll_; }
    platform::ScrollBar* vScroll() const { return vScroll_; }
    int textTabIndex(int k) const { return textTab_[k]; }
    int listTabIndex(int k) const { return listTab_[k]; }
    int textBoxTabIndex(int k) const { return text1Tab_[k]; }
    // Drawing calls since the canvas was last cleared (the most recent few thousand).
    const std::vector<DrawOp>& drawOps() const;
    QImage canvasImage() const;
    // The about window of this library, once it has been shown.
    QWidget* aboutWindow() const;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // A per-column member's column, or nothing outside 1..kColumns.
    static std::optional<int> columnOf(const common::Cell& col);
    void notify(const QString& name);
    template <class T, class Get>
    T columnRead(const common::Cell& col, T& last, Get get);
    template <class T, class Apply>
    void columnWrite(const common::Cell& col, T& last, const T& value, const char* name, Apply apply);
    common::Cell& storeAt(int row, int col);
    const common::Cell* storeFind(int row, int col) const;
    bool storeIndexOk(int row, int col) const;

    void layoutColumns();
    double canvasHeightForRows() const;
    void fitVerticalRange();
    void placeEditors();
    void buildRows();
    void appendRow();
    void insertRow(const common::Cell& row);
    void dropRow(const common::Cell& row);
    bool refuseRowCount(int rows);
    bool refuseRowBeyondStore();
    void editorsToRow1();
    void showEditors();
    void outlineRow(int r, bool frame = false);
    void newRowButton(int r);
    void paintCell(int r, int c);
    void highlightRow(int r);
    void unhighlightRow(int r);
    void prevRow();
    void nextRow();
    void focusColumnEditor(int c);
    void revealEditor(QWidget* editor, const TwipsRect& geo, bool numeric);
    void storeFromEditor(int c);
    void storeFromTextBox(int c);
    // Takes a typed entry of numeric editor k; a refused one is told once
    // and the editor shows the value it had again (false).
    bool takeNumericEntry(int k);
    void editorKey(int index, int keyCode, bool textBox);
    void enterKey(int index, bool textBox);
    void cutRowsTo(int rows);
    void sendKey(bool forward);
    void loadNumeric(int k, int row);
    void loadList(int k, int row);
    void loadTextBox(int k, int row);
    // The editor kind that serves column index k: 1 numeric, 2 list, 3 text.
    int editorKind(int k) const;
    // The kind a row mark treats column index k as: 1 numeric, 3 text, any
    // other a list.
    int markKind(int k) const;
    QWidget* editorOf(int k) const;
    // kind 0: the kind that editorKind gives.
    void loadEditor(int k, int row, int kind = 0);
    void tintEditor(int k, std::uint32_t color, int kind = 0);
    void positionEditors(int k, double top);
    // Before the editors are loaded with another row's values, the editor
    // that has the focus puts its entry into the row it was entered on.
    void settleFocusedEditor(int newRow);
    // Column index of the editor that has the focus (-1: none) and its kind
    // (1 numeric, 2 list, 3 text).
    int focusedEditor(int* kind = nullptr) const;
    void setScrollValue(platform::ScrollBar* bar, double v);
    void placeWidget(QWidget* w, const TwipsRect& r);
    void setCanvasSize(double w, double h);
    QString cellText(int r, int c) const;
    int listIndexOf(int k, int row, bool* ok) const;

    // Child widgets
    Viewport* picture1_ = nullptr;
    Canvas* picture2_ = nullptr;
    QWidget* picture3_ = nullptr;
    QWidget* picture4_ = nullptr;
    std::array<platform::ValueBox4*, kColumns> text_{};
    std::array<QComboBox*, kColumns> liste_{};
    std::array<QLineEdit*, kColumns> text1_{}; // fourth build only
    std::array<int, kColumns> text1MaxLength_{}; // the text boxes' limits as given, 0 for none
    std::array<QPushButton*, kColumns> headLabel_{};
    QPushButton* tableLabel_ = nullptr;
    std::vector<QPushButton*> rowLabels_; // index r for row r; 0 unused
    platform::ScrollBar* vScroll_ = nullptr;
    platform::ScrollBar* hScroll_ = nullptr;

    std::array<TwipsRect, kColumns> textGeo_{};
    std::array<TwipsRect, kColumns> listGeo_{};
    std::array<TwipsRect, kColumns> text1Geo_{};
    std::array<TwipsRect, kColumns> headGeo_{};
    std::array<int, kColumns> textTab_{};
    std::array<int, kColumns> listTab_{};
    std::array<int, kColumns> text1Tab_{};
    TwipsRect canvasGeo_;
    TwipsRect pic1Geo_;
    TwipsRect pic3Geo_;
    TwipsRect hGeo_;
    TwipsRect vGeo_;
    double pic4Left_ = 0;
    double pic4Width_ = 5775;

    // Instance data
    std::unordered_map<int, common::Cell> cells_; // sparse; key (row - 1) * 500 + col - 1
    int rows_ = 0;
    int rowcount_ = 1;
    common::Cell previousRows_;
    int cols_ = SHEETBOX_GENERATION == 4 ? 11 : 5;
    std::array<bool, kColumns> columnActive_{};
    std::array<int, kColumns> columnElements_{};
    std::array<float, kColumns> columnWidths_{};
    std::array<std::int32_t, kColumns> columnColors_{};
    std::array<QString, kColumns> columnFormats_{};
    int currentRow_ = 1;
    int selRow_ = 0;
    float tableWidth_ = 0;
    double xLeft_ = 0, xRight_ = 0, layoutX_ = 0;
#if SHEETBOX_GENERATION != 2
    bool autoRow_ = true;
    int maxRow_ = 100;
#endif
    common::Cell lastValue_;
    bool lastCellEnabled_ = true;
    std::int32_t lastCellColor_ = kWhite;
    bool lastCellValidation_ = true;
    common::Cell lastCellmaxValue_;
    common::Cell lastCellminValue_;
    bool lastCellLocked_ = true;
    QString lastColCaption_;
    float lastColWidth_ = 1575;
    QString lastCellPrec_;
    int lastCellmaxLength_ = 0;
    int lastElement_ = 1;
    int lastListCount_ = 1;
    common::Cell lastListItem_;
    std::int32_t backColor_ = 0;
    bool enabledValue_ = false;
    int backStyle_ = 0;
    int borderStyle_ = 0;
    int col_ = 1;
    bool cellCanGetFocus_ = true;
    std::array<std::array<common::Cell, kColumns>, kColumns> listStore_{};

    // The row each editor was entered on (0: not entered).
    std::array<int, kColumns> textEditRow_{};
    std::array<int, kColumns> listEditRow_{};
    std::array<int, kColumns> text1EditRow_{};
    // The engineer chose an entry in list k since it was last loaded.
    std::array<bool, kColumns> listChosen_{};
    // A refusal of numeric editor k is being shown.
    std::array<bool, kColumns> takingEntry_{};
    // The focus event a numeric editor is handling came back from another
    // window or a popup: no new entry.
    bool cameBack_ = false;
    // The numeric editor that a window switch or popup took the focus from.
    int awayEditor_ = -1;
};

} // namespace v4 / v3 / v2
} // namespace sheetbox

#endif
