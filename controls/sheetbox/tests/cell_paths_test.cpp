// The ways an engineer comes back to a cell, run against every kind of table
// of the suite: whichever way led there, a number typed after a click on the
// cell replaces the cell's value (3 becomes 5, never 53 or 35).
#include "controls/sheetbox/sheetbox1.h"
#include "controls/sheetbox/sheetbox2.h"
#include "controls/sheetbox/sheetbox3.h"
#include "controls/sheetbox/sheetbox4.h"
#include "controls/widesheet/wide_sheet.h"

#include "platform/core/context.h"
#include "platform/core/number_format.h"
#include "platform/testing/modal_messages.h"
#include "platform/testing/ui_input.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

using common::Cell;

namespace {

void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// A press and a release where the pointer is, on whatever the window shows there.
void clickAt(QWidget* window, QPoint p, bool twice = false)
{
    QWidget* w = window->childAt(p);
    ASSERT_NE(w, nullptr);
    const QPointF at(w->mapFrom(window, p));
    platform::test::clickWidget(w, at);
    if (twice) {
        const QPointF global(w->mapToGlobal(at));
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QMouseEvent dbl(QEvent::MouseButtonDblClick, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &dbl);
        QApplication::sendEvent(w, &release);
    }
    settle();
}

QWidget* focused()
{
    QWidget* f = QApplication::focusWidget();
    EXPECT_NE(f, nullptr);
    return f;
}

// Each key goes where the focus is when it is pressed (the wide table's
// first key opens its editor).
void typeKeys(const QString& text)
{
    for (QChar c : text)
        platform::test::typeText(focused(), QString(c));
}

// A window with two pages: the table with two number columns and two rows
// (3, 4 / 6, 8) on the first, a box on the second.
class Page {
public:
    Page()
    {
        window.resize(760, 360);
        auto* layout = new QVBoxLayout(&window);
        tabs = new QTabWidget(&window);
        layout->addWidget(tabs);
        page = new QWidget;
        tabs->addTab(page, QStringLiteral("Tabelle"));
        other = new QLineEdit;
        tabs->addTab(other, QStringLiteral("Andere"));
        outside = new QLineEdit(&window);
        layout->addWidget(outside);
    }
    QWidget window;
    QTabWidget* tabs = nullptr;
    QWidget* page = nullptr;
    QLineEdit* other = nullptr;
    QLineEdit* outside = nullptr;
};

constexpr double kStart[2][2] = {{3, 4}, {6, 8}};

// sheetbox2, sheetbox3 and sheetbox4: one editor per column stands on the
// current row. Escape there is the editor's own key and drops no entry.
template <class Box>
struct RowEditorTable {
    static constexpr bool kEscapeDropsEntry = false;
    Page p;
    Box* box = nullptr;
    // secondKind 3: column 2 holds texts.
    explicit RowEditorTable(int secondKind = 1)
    {
        box = new Box(p.page);
        box->setGeometry(0, 0, 700, 250);
        box->setCols(2);
        for (int c = 1; c <= 2; ++c) {
            box->setElement(c, c == 2 ? secondKind : 1);
            box->setColWidth(c, 1575);
            box->setCellPrec(c, QStringLiteral("0.000"));
        }
        box->setRows(2);
        for (int r = 1; r <= 2; ++r)
            for (int c = 1; c <= 2; ++c)
                box->setValue(r, c, kStart[r - 1][c - 1]);
    }
    QPoint cellPoint(int row, int col)
    {
        const sheetbox::TwipsRect e = box->Element(col) == 3 ? box->textBoxGeometry(col - 1) : box->textGeometry(col - 1);
        const double x = box->viewportGeometry().left + box->canvasGeometry().left + e.left + e.width / 2;
        const double y = box->viewportGeometry().top + box->canvasGeometry().top + (row - 1) * sheetbox::kRowPitch + 130;
        return box->mapTo(&p.window, QPoint(platform::twipsToPixels(x), platform::twipsToPixels(y)));
    }
    double value(int row, int col) { return box->Value(row, col).num(); }
};

// sheetbox1: every cell is an editor of its own.
struct OwnEditorTable {
    static constexpr bool kEscapeDropsEntry = true;
    Page p;
    sheetbox::SheetBox1* box = nullptr;
    OwnEditorTable()
    {
        box = new sheetbox::SheetBox1(p.page);
        box->setSizeTwips(9000, 3000);
        for (int c = 1; c <= 2; ++c)
            box->setCellPrec(c, QStringLiteral("0.000"));
        box->setRows(2);
        for (int r = 1; r <= 2; ++r)
            for (int c = 1; c <= 2; ++c)
                box->setValue(r, c, kStart[r - 1][c - 1]);
    }
    QPoint cellPoint(int row, int col)
    {
        QWidget* t = box->colText(col, row);
        return t->mapTo(&p.window, t->rect().center());
    }
    double value(int row, int col) { return box->Value(row, col).num(); }
};

// widesheet: the current cell opens a text editor over itself when typed on.
struct WideTable {
    static constexpr bool kEscapeDropsEntry = true;
    Page p;
    widesheet::WideSheet* sheet = nullptr;
    WideTable()
    {
        sheet = new widesheet::WideSheet(p.page);
        sheet->setGeometry(0, 0, 700, 250);
        sheet->AutoSetup(0, 2, true, true, QStringLiteral("^a          |^b          "));
        for (int r = 0; r < 2; ++r)
            sheet->AddItem(platform::plainNumber(kStart[r][0]) + QLatin1Char('\t') + platform::plainNumber(kStart[r][1]));
        for (int c = 1; c <= 2; ++c)
            sheet->setColMask(c, 2);
    }
    QPoint cellPoint(int row, int col)
    {
        std::int32_t x = 0, y = 0;
        sheet->GetCellOrigin(row, col, x, y);
        const QPoint centre(x + sheet->ColWidth(col) / 2, y + sheet->RowHeight(row) / 2);
        return sheet->picGrid()->mapTo(&p.window, centre);
    }
    double value(int row, int col) { return platform::parseTypedNumber(sheet->TextMatrix(row, col)).value_or(-1); }
};

enum class Step { Click, DoubleClick, Type, Escape, Enter, EnterRefused, Away };
struct Action {
    Step step;
    int row = 1, col = 1;
    const char* text = "";
};

struct PathCase {
    const char* name;
    std::vector<Action> before;
    // The cell that then takes "5" and the value left in cell (1, 1).
    int row, col;
    double first;
};

Action click(int r, int c) { return {Step::Click, r, c}; }
Action type(const char* t) { return {Step::Type, 1, 1, t}; }

const PathCase kPaths[] = {
    {"a fresh click", {click(1, 1)}, 1, 1, 5},
    {"a click on the cell whose editor has the focus", {click(1, 1), click(1, 1)}, 1, 1, 5},
    {"a click from another row", {click(2, 1), click(1, 1)}, 1, 1, 5},
    {"a click after Escape", {click(1, 1), type("7"), {Step::Escape}, click(1, 1)}, 1, 1, 5},
    {"typing after Escape", {click(1, 1), type("7"), {Step::Escape}}, 1, 1, 5},
    {"a click after a refused entry", {click(1, 1), type("7x"), {Step::EnterRefused}, click(1, 1)}, 1, 1, 5},
    {"a click on the next cell after Enter", {click(1, 1), type("9"), {Step::Enter}, click(1, 2)}, 1, 2, 9},
    {"a click after another page", {click(1, 1), {Step::Away}, click(1, 1)}, 1, 1, 5},
};

template <class Table>
class CellPaths : public ::testing::Test {
protected:
    void SetUp() override { platform::Context::instance().setDecimalSeparator(QLatin1Char(',')); }
};

using Tables = ::testing::Types<RowEditorTable<sheetbox::SheetBox4>, RowEditorTable<sheetbox::SheetBox3>,
                                RowEditorTable<sheetbox::SheetBox2>, OwnEditorTable, WideTable>;
TYPED_TEST_SUITE(CellPaths, Tables);

TYPED_TEST(CellPaths, ATypedNumberReplacesTheValue)
{
    for (const PathCase& k : kPaths) {
        SCOPED_TRACE(k.name);
        const bool escape = std::any_of(k.before.begin(), k.before.end(), [](const Action& a) { return a.step == Step::Escape; });
        if (escape && !TypeParam::kEscapeDropsEntry)
            continue;
        TypeParam t;
        ASSERT_TRUE(platform::test::showActive(&t.p.window));
        t.p.outside->setFocus(Qt::OtherFocusReason);
        settle();
        for (const Action& a : k.before) {
            switch (a.step) {
            case Step::Click:
                clickAt(&t.p.window, t.cellPoint(a.row, a.col));
                break;
            case Step::DoubleClick:
                clickAt(&t.p.window, t.cellPoint(a.row, a.col), true);
                break;
            case Step::Type:
                typeKeys(QString::fromLatin1(a.text));
                break;
            case Step::Escape:
                platform::test::pressKey(focused(), Qt::Key_Escape, QStringLiteral("\x1b"));
                settle();
                break;
            case Step::Enter:
                platform::test::pressEnter(focused());
                settle();
                break;
            case Step::EnterRefused: {
                platform::test::ModalMessages messages;
                // The wide table's number filter drops the letter as it is typed.
                if constexpr (!std::is_same_v<TypeParam, WideTable>)
                    messages.expect(QString());
                platform::test::pressEnter(focused());
                settle();
                break;
            }
            case Step::Away:
                t.p.tabs->setCurrentIndex(1);
                settle();
                t.p.tabs->setCurrentIndex(0);
                settle();
                break;
            }
        }
        typeKeys(QStringLiteral("5"));
        platform::test::pressEnter(focused());
        settle();
        // Leaving the table takes whatever is still open.
        t.p.tabs->setCurrentIndex(1);
        settle();
        EXPECT_DOUBLE_EQ(t.value(k.row, k.col), 5.0);
        EXPECT_DOUBLE_EQ(t.value(1, 1), k.first);
        // The cells not clicked keep their values.
        EXPECT_DOUBLE_EQ(t.value(2, 2), 8.0);
        if (k.row != 1 || k.col != 2) {
            EXPECT_DOUBLE_EQ(t.value(1, 2), 4.0);
        }
    }
}

} // namespace

namespace {

template <class Table>
class CellInside : public CellPaths<Table> {};

using SheetBoxes = ::testing::Types<RowEditorTable<sheetbox::SheetBox4>, RowEditorTable<sheetbox::SheetBox3>,
                                    RowEditorTable<sheetbox::SheetBox2>, OwnEditorTable>;
TYPED_TEST_SUITE(CellInside, SheetBoxes);

// A double click chooses a place inside the value: nothing is selected and
// the digit goes in beside the old ones; later clicks leave the caret alone
// until the entry ends. Where Escape drops the entry, it then shows the
// value again, whole.
TYPED_TEST(CellInside, DoubleClickEditsInsideTheValue)
{
    TypeParam t;
    ASSERT_TRUE(platform::test::showActive(&t.p.window));
    clickAt(&t.p.window, t.cellPoint(1, 1));
    auto* field = qobject_cast<QLineEdit*>(focused());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->selectedText(), QStringLiteral("3,000"));
    clickAt(&t.p.window, t.cellPoint(1, 1), true);
    EXPECT_FALSE(field->hasSelectedText());
    typeKeys(QStringLiteral("5"));
    EXPECT_EQ(field->text().size(), 6);
    EXPECT_EQ(QString(field->text()).remove(QLatin1Char('5')), QStringLiteral("3,000"));
    clickAt(&t.p.window, t.cellPoint(1, 1));
    EXPECT_FALSE(field->hasSelectedText());
    if constexpr (TypeParam::kEscapeDropsEntry) {
        platform::test::pressKey(field, Qt::Key_Escape, QStringLiteral("\x1b"));
        settle();
        EXPECT_EQ(field->text(), QStringLiteral("3,000"));
        EXPECT_EQ(field->selectedText(), QStringLiteral("3,000"));
    }
}

// The text cells of the fourth build are plain text boxes: taking the focus
// selects the whole text; a click into the box that has the focus puts the
// caret at the pointer and a double click selects the word there. Escape is
// the box's own key and keeps what was typed.
TEST(TextCellPaths, AClickPlacesTheCaretAndADoubleClickTakesTheWord)
{
    RowEditorTable<sheetbox::SheetBox4> t(3);
    t.box->setValue(1, 2, Cell(QStringLiteral("Stütze Wand")));
    ASSERT_TRUE(platform::test::showActive(&t.p.window));
    clickAt(&t.p.window, t.cellPoint(1, 2));
    QLineEdit* field = t.box->textBoxEditor(1);
    ASSERT_EQ(focused(), field);
    EXPECT_EQ(field->selectedText(), QStringLiteral("Stütze Wand"));
    // A point inside "Stütze", where the caret goes after its second letter.
    QPoint inField(0, field->height() / 2);
    while (inField.x() < field->width() && field->cursorPositionAt(inField) != 2)
        inField.rx()++;
    ASSERT_LT(inField.x(), field->width());
    const QPoint at = field->mapTo(&t.p.window, inField);
    clickAt(&t.p.window, at);
    EXPECT_FALSE(field->hasSelectedText());
    EXPECT_EQ(field->cursorPosition(), field->cursorPositionAt(inField));
    clickAt(&t.p.window, at, true);
    EXPECT_EQ(field->selectedText(), QStringLiteral("Stütze"));
    typeKeys(QStringLiteral("Pfeiler"));
    platform::test::pressKey(field, Qt::Key_Escape, QStringLiteral("\x1b"));
    settle();
    EXPECT_EQ(field->text(), QStringLiteral("Pfeiler Wand"));
    t.p.outside->setFocus(Qt::OtherFocusReason);
    settle();
    EXPECT_EQ(t.box->Value(1, 2).str(), QStringLiteral("Pfeiler Wand"));
}

} // namespace

namespace {

template <class Table>
class RowButtons : public CellPaths<Table> {};

using RowEditorTables = ::testing::Types<RowEditorTable<sheetbox::SheetBox4>, RowEditorTable<sheetbox::SheetBox3>,
                                         RowEditorTable<sheetbox::SheetBox2>>;
TYPED_TEST_SUITE(RowButtons, RowEditorTables);

// Tab can reach the button of a row that is not selected; when it goes on,
// the editors still show the row they stand on, so Return without typing
// keeps the cell's 3 (never row 2's 6).
TYPED_TEST(RowButtons, AButtonReachedByTabLeavesTheEditorsTheirRow)
{
    TypeParam t;
    ASSERT_TRUE(platform::test::showActive(&t.p.window));
    clickAt(&t.p.window, t.cellPoint(1, 1));
    t.box->rowLabel(2)->setFocus(Qt::TabFocusReason);
    settle();
    clickAt(&t.p.window, t.cellPoint(1, 1));
    QLineEdit* field = t.box->textEditor(0)->field();
    ASSERT_EQ(focused(), field);
    EXPECT_EQ(field->text(), QStringLiteral("3,000"));
    platform::test::pressEnter(field);
    settle();
    t.p.outside->setFocus(Qt::OtherFocusReason);
    settle();
    EXPECT_DOUBLE_EQ(t.value(1, 1), 3.0);
    EXPECT_DOUBLE_EQ(t.value(2, 1), 6.0);
}

} // namespace

namespace {

template <class Table>
class KeyPaths : public CellPaths<Table> {};

TYPED_TEST_SUITE(KeyPaths, RowEditorTables);

// The ways from one cell to the next. Whichever led there, an entry typed in
// the cell reached and ended with Return is taken, or refused with the
// reason. Up and Down reach the row button of the new row: what is typed
// there changes no cell.
struct KeyPath {
    const char* name;
    int fromRow, fromCol; // the cell clicked first
    int key;              // the key pressed there; 0: a click on the cell reached
    int row, col;         // the cell reached; col 0: the row's button
};

const KeyPath kKeyPaths[] = {
    {"Up", 2, 1, Qt::Key_Up, 1, 0},
    {"Down", 1, 2, Qt::Key_Down, 2, 0},
    {"Tab", 1, 1, Qt::Key_Tab, 1, 2},
    {"Shift+Tab", 1, 2, Qt::Key_Backtab, 1, 1},
    {"Right", 2, 1, Qt::Key_Right, 2, 2},
    {"Left", 2, 2, Qt::Key_Left, 2, 1},
    {"Return", 1, 1, Qt::Key_Return, 1, 2},
    {"Return in the last column", 1, 2, Qt::Key_Return, 1, 1},
    {"a click", 1, 1, 0, 2, 2},
};

struct KeyEntry {
    const char* typed;
    const char* message; // nullptr: taken; else the start of the reason
};

const KeyEntry kKeyEntries[] = {
    {"8", nullptr},
    {"8x", "\"8x\" ist keine Zahl. Der bisherige Wert "},
};

TYPED_TEST(KeyPaths, AnEntryIsTakenOrRefusedWithTheReason)
{
    for (const KeyPath& k : kKeyPaths) {
        for (const KeyEntry& e : kKeyEntries) {
            SCOPED_TRACE(testing::Message() << k.name << ", typed " << e.typed);
            TypeParam t;
            ASSERT_TRUE(platform::test::showActive(&t.p.window));
            clickAt(&t.p.window, t.cellPoint(k.fromRow, k.fromCol));
            if (k.key == 0) {
                clickAt(&t.p.window, t.cellPoint(k.row, k.col));
            } else {
                const Qt::KeyboardModifiers mods = k.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
                platform::test::pressKey(focused(), k.key, k.key == Qt::Key_Return ? QStringLiteral("\r") : QString(), mods);
                settle();
            }
            QWidget* reached = focused();
            if (k.col == 0) {
                ASSERT_EQ(reached, t.box->rowLabel(k.row));
                const std::vector<double> before = {t.value(k.row, 1), t.value(k.row, 2)};
                typeKeys(QString::fromUtf8(e.typed));
                platform::test::pressEnter(reached);
                settle();
                t.p.tabs->setCurrentIndex(1);
                settle();
                EXPECT_EQ((std::vector<double>{t.value(k.row, 1), t.value(k.row, 2)}), before);
                continue;
            }
            ASSERT_NE(qobject_cast<QLineEdit*>(reached), nullptr) << "the focus is on no cell";
            const double before = t.value(k.row, k.col);
            {
                platform::test::ModalMessages messages;
                if (e.message)
                    messages.expect(QString::fromUtf8(e.message));
                typeKeys(QString::fromUtf8(e.typed));
                platform::test::pressEnter(reached);
                settle();
            }
            t.p.tabs->setCurrentIndex(1);
            settle();
            EXPECT_DOUBLE_EQ(t.value(k.row, k.col), e.message ? before : 8.0);
        }
    }
}

} // namespace

namespace {

// A double click as the window system delivers it: press and release, the
// events pending meanwhile, then the double click and its release, all on the
// widget under the pointer at the first press.
void doubleClickAt(QWidget* window, QPoint p)
{
    QWidget* w = window->childAt(p);
    ASSERT_NE(w, nullptr);
    if ((w->focusPolicy() & Qt::ClickFocus) && !w->hasFocus())
        w->setFocus(Qt::MouseFocusReason);
    const QPointF at(w->mapFrom(window, p));
    const QPointF global(w->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
    settle();
    QApplication::sendEvent(w, &dbl);
    QApplication::sendEvent(w, &release);
    settle();
}

template <class Table>
class DoubleClicks : public CellPaths<Table> {};
TYPED_TEST_SUITE(DoubleClicks, SheetBoxes);

// A double click on a value puts the caret where the pointer is, in every
// sheet box: what is typed then goes in beside the old digits, where the
// editor has room for it (sheetbox1's second column takes two characters,
// and its value is shown with more). (The wide table opens its editor on the
// whole text selected.)
TYPED_TEST(DoubleClicks, TheCaretGoesWhereThePointerIs)
{
    for (const int col : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "column " << col);
        TypeParam t;
        ASSERT_TRUE(platform::test::showActive(&t.p.window));
        t.p.outside->setFocus(Qt::OtherFocusReason);
        settle();
        // Left of the centre, where the digits of a value stand in any alignment.
        const QPoint at = t.cellPoint(1, col) - QPoint(4, 0);
        doubleClickAt(&t.p.window, at);
        auto* field = qobject_cast<QLineEdit*>(focused());
        ASSERT_NE(field, nullptr);
        const QString old = field->text();
        const int place = field->cursorPositionAt(field->mapFrom(&t.p.window, at));
        EXPECT_FALSE(field->hasSelectedText());
        EXPECT_EQ(field->cursorPosition(), place);
        typeKeys(QStringLiteral("1"));
        const auto* editor = qobject_cast<const platform::ValueBoxBase*>(field->parentWidget());
        const bool full = editor && editor->maxlength() > 0 && old.size() >= editor->maxlength();
        EXPECT_EQ(field->text(), full ? old : old.left(place) + QLatin1Char('1') + old.mid(place));
    }
}

} // namespace
