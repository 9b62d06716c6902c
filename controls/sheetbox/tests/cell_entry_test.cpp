// What the engineer types into a cell either goes into the cell or is told
// once and dropped; the cell always shows the value the table holds.
#include "controls/sheetbox/tests/test_host.h"

#include "platform/core/context.h"
#include "platform/core/number_format.h"
#include "platform/testing/modal_messages.h"
#include "platform/testing/ui_input.h"

#include <QTimer>

#include <map>

#include <gtest/gtest.h>

using common::Cell;
using sheetbox::SheetBox2;
using sheetbox::SheetBox3;
using sheetbox::SheetBox4;
using sheetbox::test::Host;

namespace {

void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

template <class Box>
class CellEntry : public ::testing::Test {
protected:
    void SetUp() override { platform::Context::instance().setDecimalSeparator(QLatin1Char(',')); }

    // Two checked numeric columns between -50000 and 50000, two rows; row 1
    // holds 1,5 and 2; the focus in column 1 of row 1.
    void loadTable(Host<Box>& h)
    {
        h.numericTable(2, 2, {1.5, 2});
        for (int c = 1; c <= 2; ++c) {
            h.box->setCellValidation(c, true);
            h.box->setCellminValue(c, Cell(-50000));
            h.box->setCellmaxValue(c, Cell(50000));
        }
        h.box->setValue(1, 2, 2.0);
        h.box->RowLabel_Click(1);
        ASSERT_TRUE(platform::test::showActive(h.window.get()));
        h.focusText(1);
        settle();
    }
    QLineEdit* field(Host<Box>& h, int c) { return h.box->textEditor(c - 1)->field(); }
};

using Builds = ::testing::Types<SheetBox4, SheetBox3, SheetBox2>;
TYPED_TEST_SUITE(CellEntry, Builds);

// "1e5" (100000) lies outside the limits and "abc" is no number: either is
// told in one message, whichever key ends the entry, and the editor shows the
// cell's 1,500 again.
TYPED_TEST(CellEntry, RefusedOrDroppedEntryLeavesTheCellAsItWas)
{
    struct Case {
        const char* typed;
        int key;
        const char* text;
        const char* message; // nullptr: none; "": any text
        double stored;
    };
    const char* range = "Der Wert muss zwischen -50000 und 50000 liegen. Der bisherige Wert 1,5 bleibt.";
    const Case cases[] = {
        {"1e5", Qt::Key_Return, "\r", range, 1.5},
        {"1e5", Qt::Key_Tab, "\t", range, 1.5},
        {"1e5", Qt::Key_Down, "", range, 1.5},
        {"-3", Qt::Key_Return, "\r", nullptr, -3},
        {"4,25", Qt::Key_Down, "", nullptr, 4.25},
        // an emptied cell: the editor shows the kept value, not a blank
        {"", Qt::Key_Return, "\r", "", 1.5},
        {"", Qt::Key_Down, "", "", 1.5},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.typed << " key " << k.key);
        Host<TypeParam> h;
        this->loadTable(h);
        QLineEdit* f = this->field(h, 1);
        ASSERT_EQ(QApplication::focusWidget(), f);
        f->selectAll();
        if (*k.typed)
            platform::test::typeText(f, QString::fromLatin1(k.typed));
        else
            platform::test::pressKey(f, Qt::Key_Backspace, QStringLiteral("\b"));
        ASSERT_EQ(f->text(), QString::fromLatin1(k.typed));
        {
            platform::test::ModalMessages messages;
            if (k.message && *k.message)
                messages.expectExactly(QString::fromUtf8(k.message), QStringLiteral("Eingabe"));
            else if (k.message)
                messages.expect(QString());
            platform::test::pressKey(f, k.key, QString::fromLatin1(k.text));
            settle();
            // The editor of row 1 shows what the cell holds.
            if (k.key != Qt::Key_Down) {
                EXPECT_EQ(f->text(), platform::formatNumber(k.stored, "0.000"));
            }
            // Leaving the table afterwards tells nothing more.
            h.window->setFocus(Qt::OtherFocusReason);
            settle();
        }
        EXPECT_DOUBLE_EQ(h.box->cell(1, 1).num(), k.stored);
        EXPECT_DOUBLE_EQ(h.box->Value(1, 1).num(), k.stored);
    }
}

// Escape is the editor's own key: the table drops nothing with it, and the
// entry goes into the cell when the editor is left.
TYPED_TEST(CellEntry, EscapeLeavesTheEntryToTheEditor)
{
    Host<TypeParam> h;
    this->loadTable(h);
    QLineEdit* f = this->field(h, 1);
    ASSERT_EQ(QApplication::focusWidget(), f);
    f->selectAll();
    platform::test::typeText(f, QStringLiteral("-3"));
    h.log.clear();
    platform::test::pressKey(f, Qt::Key_Escape, QStringLiteral("\x1b"));
    settle();
    EXPECT_EQ(f->text(), QStringLiteral("-3"));
    EXPECT_DOUBLE_EQ(h.box->cell(1, 1).num(), 1.5);
    EXPECT_EQ(h.count(QStringLiteral("OnEndEditing")), 0);
    h.window->setFocus(Qt::OtherFocusReason);
    settle();
    EXPECT_DOUBLE_EQ(h.box->cell(1, 1).num(), -3.0);
}

// A table of one column (the spans of a beam): Enter in the last column goes
// to the first, where the focus already stands, so the entry stays open in
// the editor and goes into the cell when the editor is left.
TYPED_TEST(CellEntry, EnterInAOneColumnTableLeavesTheEntryOpen)
{
    Host<TypeParam> h;
    h.numericTable(1, 2, {3.2, 4});
    h.box->RowLabel_Click(1);
    ASSERT_TRUE(platform::test::showActive(h.window.get()));
    h.focusText(1);
    settle();
    QLineEdit* f = this->field(h, 1);
    ASSERT_EQ(QApplication::focusWidget(), f);
    h.log.clear();
    platform::test::typeText(f, QStringLiteral("5,2"));
    platform::test::pressEnter(f);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), f);
    EXPECT_DOUBLE_EQ(h.box->cell(1, 1).num(), 3.2);
    EXPECT_EQ(h.count(QStringLiteral("OnEndEditing")), 0);
    h.window->setFocus(Qt::OtherFocusReason);
    settle();
    EXPECT_DOUBLE_EQ(h.box->cell(1, 1).num(), 5.2);
    EXPECT_EQ(h.count(QStringLiteral("OnEndEditing")), 1);
}

} // namespace

namespace {

// A cell holds the value it shows: a typed entry becomes the value of its
// formatted text, so a fraction typed into a column without decimals is the
// whole number the cell shows (the table adds no check of its own), and a
// value the program wrote stays exact when the editor only passes over it.
template <class Box>
class CellShowsItsValue : public CellEntry<Box> {};
TYPED_TEST_SUITE(CellShowsItsValue, Builds);

TYPED_TEST(CellShowsItsValue, ATypedEntryIsTheValueItShows)
{
    struct Case {
        const char* pattern;
        const char* typed;
        int key;
        double stored;
    };
    const Case cases[] = {
        {"0", "2,5", Qt::Key_Return, 3},
        {"0", "2,5", Qt::Key_Down, 3},
        {"0", "1,4", Qt::Key_Tab, 1},
        {"0", "2.50", Qt::Key_Return, 3},
        {"0.00", "12,345", Qt::Key_Return, 12.35},
        {"0.000", "4,0004", Qt::Key_Down, 4},
        {"0.0", "-0,04", Qt::Key_Tab, 0},
    };
    const std::map<int, QString> texts{{Qt::Key_Return, QStringLiteral("\r")}, {Qt::Key_Tab, QStringLiteral("\t")}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.pattern << " " << k.typed << " key " << k.key);
        Host<TypeParam> h;
        this->loadTable(h);
        h.box->setCellPrec(1, QString::fromLatin1(k.pattern));
        QLineEdit* f = this->field(h, 1);
        f->selectAll();
        platform::test::typeText(f, QString::fromLatin1(k.typed));
        platform::test::pressKey(f, k.key, texts.count(k.key) ? texts.at(k.key) : QString());
        settle();
        h.window->setFocus(Qt::OtherFocusReason);
        settle();
        EXPECT_DOUBLE_EQ(h.box->Value(1, 1).num(), k.stored);
    }
}

TYPED_TEST(CellShowsItsValue, AWrittenValueStaysExact)
{
    Host<TypeParam> h;
    this->loadTable(h);
    h.box->setValue(1, 1, 2.5);
    h.box->setCellPrec(1, QStringLiteral("0"));
    h.focusText(1);
    platform::test::pressKey(this->field(h, 1), Qt::Key_Tab, QStringLiteral("\t"));
    settle();
    h.window->setFocus(Qt::OtherFocusReason);
    settle();
    EXPECT_DOUBLE_EQ(h.box->Value(1, 1).num(), 2.5);
}

} // namespace
