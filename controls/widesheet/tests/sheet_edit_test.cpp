#include "controls/widesheet/tests/test_host.h"

#include "platform/core/context.h"
#include "platform/testing/modal_messages.h"
#include "platform/testing/scripted_messages.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

using namespace widesheet;
using namespace widesheet::test;

namespace {

// A dialog that places two grids, as the input dialogs do.
class TwoGridHost : public ::testing::Test {
protected:
    TwoGridHost() : hostA(QStringLiteral("A")), hostB(QStringLiteral("B"))
    {
        // The pop-up list is one for the whole program and keeps what the
        // last test left in it: each test starts without one, as a program
        // does, and the first opening makes it afresh.
        if (ListForm::exists())
            delete ListForm::instance();
        window.resize(700, 300);
        a = new WideSheet(&window);
        b = new WideSheet(&window);
        a->setGeometry(0, 0, 340, 200);
        b->setGeometry(350, 0, 340, 200);
        for (WideSheet* s : {a, b}) {
            s->AutoSetup(0, 3, true, true, QStringLiteral("^Nr.   |^x - Koordinate|^z - Koordinate"));
            s->AddItem(QStringLiteral("1\t0\t0"));
            s->AddItem(QStringLiteral("2\t5\t0"));
            s->AddItem(QStringLiteral("3\t5\t3"));
            s->setRow(1);
            s->setCol(1);
            s->setRow1(1);
            s->setCol1(1);
            s->setRow2(1);
            s->setCol2(1);
        }
        a->setEventSink(&hostA);
        b->setEventSink(&hostB);
        window.show();
    }
    QWidget* surface(WideSheet* s) { return s->picGrid(); }
    void press(WideSheet* s, int row, int col, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        click(surface(s), cellCentre(*s, row, col), Qt::LeftButton, mods);
    }

    QWidget window;
    WideSheet* a = nullptr;
    WideSheet* b = nullptr;
    RecordingHost hostA, hostB;
};

TEST_F(TwoGridHost, TypingOpensTheEditorAndEnterCommitsOnce)
{
    press(a, 2, 2);
    EXPECT_EQ(a->Row(), 2);
    EXPECT_EQ(a->Col(), 2);
    hostA.log.clear();
    typeChar(surface(a), u'7');
    EXPECT_TRUE(a->Editing());
    EXPECT_TRUE(a->txtEdit()->isVisible());
    EXPECT_EQ(a->txtEdit()->text(), QStringLiteral("7"));
    typeChar(a->txtEdit(), u'5');
    sendKey(a->txtEdit(), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_FALSE(a->Editing());
    EXPECT_FALSE(a->txtEdit()->isVisible());
    EXPECT_EQ(a->TextMatrix(2, 2), QStringLiteral("75"));
    EXPECT_EQ(hostA.log, QStringList({"A:BeforeEdit(2,2)", "A:AfterEdit(2,2,75)"}));
    EXPECT_TRUE(hostB.log.isEmpty());
}

// A double click opens the editor on the whole text, selected wherever the
// cell was hit, so that a typed 9 replaces it.
TEST_F(TwoGridHost, DoubleClickOpensTheEditorOnTheWholeTextSelected)
{
    a->setTextMatrix(1, 2, QStringLiteral("Knoten"));
    for (bool selectText : {false, true}) {
        SCOPED_TRACE(selectText);
        a->setSelectText(selectText);
        std::int32_t x = 0, y = 0;
        a->GetCellOrigin(1, 2, x, y);
        press(a, 1, 2);
        doubleClick(surface(a), QPoint(x + 12, y + a->RowHeight(1) / 2));
        ASSERT_TRUE(a->Editing());
        EXPECT_EQ(a->txtEdit()->selectedText(), QStringLiteral("Knoten"));
        typeChar(a->txtEdit(), u'9');
        EXPECT_EQ(a->txtEdit()->text(), QStringLiteral("9"));
        sendKey(a->txtEdit(), Qt::Key_Escape);
    }
}

TEST_F(TwoGridHost, EditEndingKeysInOrder)
{
    struct Case {
        int key;
        QString text;
        QString stored;
        QStringList events;
        int row, col;
    };
    const Case cases[] = {
        {Qt::Key_Escape, QStringLiteral("\x1b"), QStringLiteral("5"), {"A:BeforeEdit(2,2)"}, 2, 2},
        {Qt::Key_Right, QString(), QStringLiteral("9"), {"A:BeforeEdit(2,2)", "A:AfterEdit(2,2,9)"}, 2, 3},
        {Qt::Key_Down, QString(), QStringLiteral("9"), {"A:BeforeEdit(2,2)", "A:AfterEdit(2,2,9)"}, 3, 2},
        {Qt::Key_Left, QString(), QStringLiteral("9"), {"A:BeforeEdit(2,2)", "A:AfterEdit(2,2,9)"}, 2, 1},
        {Qt::Key_Up, QString(), QStringLiteral("9"), {"A:BeforeEdit(2,2)", "A:AfterEdit(2,2,9)"}, 1, 2},
    };
    for (const Case& k : cases) {
        a->setTextMatrix(2, 2, QStringLiteral("5"));
        press(a, 2, 2);
        hostA.log.clear();
        typeChar(surface(a), u'9');
        sendKey(a->txtEdit(), k.key, k.text);
        EXPECT_EQ(a->TextMatrix(2, 2), k.stored) << k.key;
        EXPECT_EQ(hostA.log, k.events) << k.key;
        EXPECT_EQ(a->Row(), k.row) << k.key;
        EXPECT_EQ(a->Col(), k.col) << k.key;
        EXPECT_FALSE(a->Editing());
    }
}

// An arrow that ends an edit goes on to the surface as a whole keystroke:
// the host sees it go down and up there after the edit's AfterEdit.
TEST_F(TwoGridHost, AnArrowEndingAnEditReachesTheSurfaceDownAndUp)
{
    const std::pair<int, int> arrows[] = {{Qt::Key_Left, 37}, {Qt::Key_Up, 38}, {Qt::Key_Right, 39}, {Qt::Key_Down, 40}};
    for (const auto& [key, code] : arrows) {
        press(a, 2, 2);
        typeChar(surface(a), u'9');
        ASSERT_TRUE(a->Editing());
        hostA.quiet = false;
        hostA.log.clear();
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(a->txtEdit(), &down);
        hostA.quiet = true;
        EXPECT_EQ(hostA.log, QStringList({QStringLiteral("A:AfterEdit(2,2,9)"), QStringLiteral("A:KeyDown(%1,0)").arg(code),
                                          QStringLiteral("A:KeyUp(%1,0)").arg(code)}))
            << code;
    }
}

TEST_F(TwoGridHost, PressOnAnotherCellCommitsTheEdit)
{
    press(a, 1, 2);
    typeChar(surface(a), u'4');
    hostA.log.clear();
    press(a, 3, 3);
    EXPECT_EQ(a->TextMatrix(1, 2), QStringLiteral("4"));
    ASSERT_GE(hostA.log.size(), 2);
    EXPECT_EQ(hostA.log[0], QStringLiteral("A:AfterEdit(1,2,4)"));
    EXPECT_TRUE(hostA.log[1].startsWith(QStringLiteral("A:MouseDown(1,0,")));
    EXPECT_EQ(a->Row(), 3);
    EXPECT_EQ(a->Col(), 3);
}

// The editor's filter drops a key as it is typed; what passes is stored as
// typed, without a message: in a number column a point or comma becomes the
// decimal separator in use (once), a minus passes once, letters never; in a
// date column digits and "/" pass. A letter typed on the surface opens the
// editor on the old text, "7", and is dropped.
TEST_F(TwoGridHost, NumberAndDateColumnsFilterTheKeysAndStoreWhatPasses)
{
    struct Case {
        int mask;
        char decimal;
        const char* typed;
        const char* stored;
    };
    const Case cases[] = {
        {2, ',', "4.5", "4,5"},     {2, ',', "-2,25", "-2,25"}, {2, ',', "1,5,3", "1,53"}, {2, ',', "1-2-3", "1-23"},
        {2, ',', "1e5", "15"},      {2, ',', "abc", "7"},       {2, ',', "007", "007"},    {2, ',', "4,", "4,"},
        {2, '.', "4,5", "4.5"},     {2, '.', "4.5.1", "4.51"},  {3, ',', "2,5", "25"},     {3, ',', "1/2", "1/2"},
        {3, ',', "-4", "4"},        {3, ',', "x12/a3", "12/3"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        platform::Context::instance().setDecimalSeparator(QLatin1Char(k.decimal));
        a->setColMask(2, k.mask);
        a->setTextMatrix(1, 2, QStringLiteral("7"));
        platform::test::ScriptedMessages messages;
        press(a, 1, 2);
        const QString typed = QString::fromLatin1(k.typed);
        typeChar(surface(a), typed[0]);
        ASSERT_TRUE(a->Editing());
        for (QChar c : typed.mid(1))
            typeChar(a->txtEdit(), c);
        EXPECT_EQ(a->txtEdit()->text(), QString::fromLatin1(k.stored));
        sendKey(a->txtEdit(), Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_FALSE(a->Editing());
        EXPECT_EQ(a->TextMatrix(1, 2), QString::fromLatin1(k.stored));
    }
    platform::Context::instance().setDecimalSeparator(QLatin1Char(','));

    // Backspace passes the filters.
    press(a, 1, 2);
    typeChar(surface(a), u'1');
    typeChar(a->txtEdit(), u'2');
    sendKey(a->txtEdit(), Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(a->txtEdit()->text(), QStringLiteral("1"));
    sendKey(a->txtEdit(), Qt::Key_Escape);
}

// A column with limits stores the entry as typed and reports it so in
// AfterEdit; the host's Filtern then brings it into the limits, with no
// message of the grid's own.
TEST_F(TwoGridHost, LimitedColumnStoresTheEntryAndFilternBringsItIntoTheLimits)
{
    struct Case {
        int col;
        const char* typed;
        const char* stored;
    };
    const Case cases[] = {
        {2, "250", "250,000"}, {2, "500", "500,000"}, {2, "1000", "500,000"}, {2, "500,01", "500,000"},
        {2, "-5", "0,000"},    {2, "-", "0,000"},     {2, ",", "0,000"},      {3, "12", "12"},
        {3, "600", "500"},     {3, "0", "1"},         {3, "1/2", "500"},
    };
    platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
    a->setColMask(2, 2);
    a->setColMask(3, 3);
    const int lower[] = {0, 0, 0, 1}, upper[] = {0, 0, 500, 500};
    for (int c : {2, 3}) {
        a->setCellValidation(c, true);
        a->setCellminValue(c, lower[c]);
        a->setCellmaxValue(c, upper[c]);
        a->setCellPrec(c, c == 2 ? QStringLiteral("0.000") : QStringLiteral("0"));
    }
    QApplication::setActiveWindow(&window);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        a->setTextMatrix(1, k.col, QString());
        press(a, 1, k.col);
        surface(a)->setFocus();
        const QString typed = QString::fromUtf8(k.typed);
        typeChar(surface(a), typed[0]);
        for (QChar c : typed.mid(1))
            typeChar(a->txtEdit(), c);
        ASSERT_EQ(a->txtEdit()->text(), typed);
        hostA.log.clear();
        {
            platform::test::ModalMessages messages;
            sendKey(a->txtEdit(), Qt::Key_Return, QStringLiteral("\r"));
        }
        EXPECT_FALSE(a->Editing());
        EXPECT_EQ(hostA.log, QStringList({QStringLiteral("A:AfterEdit(1,%1,%2)").arg(k.col).arg(typed)}));
        a->Filtern(1, k.col);
        EXPECT_EQ(a->TextMatrix(1, k.col), QString::fromUtf8(k.stored));
    }
}

TEST_F(TwoGridHost, MaskFiltersKeys)
{
    a->setColMask(3, 1);
    press(a, 1, 3);
    typeChar(surface(a), u'a');
    typeChar(a->txtEdit(), u'b');
    EXPECT_EQ(a->txtEdit()->text(), QStringLiteral("AB"));
}

// Characters of the code page above Latin-1 ("€", "š") are filtered by their
// Windows-1252 codes like any other key, on the surface and in the editor.
// "µ" has no upper case in the code page and stays as it is. A character the
// code page lacks ("Ω") is a key like the others: number and date columns
// drop it, upper case turns "ω" into "Ω".
TEST_F(TwoGridHost, CodePageCharactersAboveLatinOnePassTheFiltersByTheirCodes)
{
    struct Case {
        int mask;
        const char* typed; // the first on the surface, the rest in the editor
        const char* shown;
    };
    const Case cases[] = {
        {2, "1€", "1"}, {2, "€5", "5"}, {3, "1€", "1"},      {3, "€/", "/"},     {1, "šx", "ŠX"},
        {1, "aš", "AŠ"}, {1, "œž", "ŒŽ"}, {1, "ÿµ", "Ÿµ"}, {0, "€„š", "€„š"},
        {2, "1Ω", "1"}, {2, "Ω5", "5"}, {3, "Ω/", "/"}, {3, "1я", "1"},   {1, "ωx", "ΩX"},
        {1, "aя", "AЯ"}, {0, "Ωя", "Ωя"},
    };
    platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        a->setColMask(2, k.mask);
        a->setTextMatrix(1, 2, QStringLiteral("7"));
        press(a, 1, 2);
        const QString typed = QString::fromUtf8(k.typed);
        typeChar(surface(a), typed[0]);
        ASSERT_TRUE(a->Editing());
        for (QChar c : typed.mid(1))
            typeChar(a->txtEdit(), c);
        EXPECT_EQ(a->txtEdit()->text(), QString::fromUtf8(k.shown));
        sendKey(a->txtEdit(), Qt::Key_Escape);
    }
}

// A "€" typed on the surface raises KeyPress with its code and opens the
// editor on it.
TEST_F(TwoGridHost, ACodePageCharacterTypedOnTheSurfaceRaisesKeyPress)
{
    press(a, 2, 2);
    QList<int> codes;
    hostA.onKeyPress = [&](std::int16_t& k) { codes << k; };
    typeChar(surface(a), u'€');
    EXPECT_EQ(codes, QList<int>({128}));
    EXPECT_TRUE(a->Editing());
    EXPECT_EQ(a->txtEdit()->text(), QStringLiteral("€"));
    sendKey(a->txtEdit(), Qt::Key_Escape);

    // One the code page lacks raises it with its own code.
    codes.clear();
    typeChar(surface(a), u'Ω');
    EXPECT_EQ(codes, QList<int>({0x3A9}));
    EXPECT_TRUE(a->Editing());
    EXPECT_EQ(a->txtEdit()->text(), QStringLiteral("Ω"));
}

// Every key that types a character goes down on the surface with its key
// code, the signs and umlauts of the German layout too.
TEST_F(TwoGridHost, EveryTypingKeyRaisesKeyDownWithItsCode)
{
    struct Case {
        int key;
        const char* text;
        int code;
    };
    const Case cases[] = {
        {Qt::Key_Comma, ",", 188}, {Qt::Key_Period, ".", 190}, {Qt::Key_Minus, "-", 189},
        {Qt::Key_Adiaeresis, "ä", 222}, {Qt::Key_ssharp, "ß", 219}, {Qt::Key_A, "a", 65},
    };
    press(a, 2, 2);
    hostA.quiet = false;
    hostA.cancelEdit = true;
    for (const Case& k : cases) {
        hostA.log.clear();
        sendKey(surface(a), k.key, QString::fromUtf8(k.text));
        EXPECT_EQ(hostA.log.filter(QStringLiteral("KeyDown")), QStringList({QStringLiteral("A:KeyDown(%1,0)").arg(k.code)}))
            << k.text;
    }
}

TEST_F(TwoGridHost, CheckColumnTogglesWithoutEditor)
{
    a->setColMask(3, 4);
    a->setTextMatrix(1, 3, QStringLiteral("abc"));
    struct Step {
        std::function<void()> act;
        const char* text;
    };
    const Step steps[] = {
        {[&] { press(a, 1, 3); }, "1"},
        {[&] { typeChar(surface(a), u'x'); }, "0"},
        {[&] { sendKey(surface(a), Qt::Key_Tab, QStringLiteral("\t")); }, "1"},
        {[&] { doubleClick(surface(a), cellCentre(*a, 1, 3)); }, "0"}, // the click toggles, the double click opens nothing
    };
    hostA.log.clear();
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(a->TextMatrix(1, 3), QString::fromUtf8(s.text));
        EXPECT_FALSE(a->Editing());
    }
    for (const QString& e : hostA.log)
        EXPECT_FALSE(e.contains(QStringLiteral("Edit"))) << e.toStdString();
}

TEST_F(TwoGridHost, CancelAndNoEditColumnKeepTheEditorClosed)
{
    press(a, 1, 2);
    hostA.cancelEdit = true;
    typeChar(surface(a), u'1');
    EXPECT_FALSE(a->Editing());
    hostA.cancelEdit = false;
    a->setColAllowEdit(2, false);
    typeChar(surface(a), u'1');
    EXPECT_FALSE(a->Editing());
    EXPECT_EQ(a->TextMatrix(1, 2), QStringLiteral("0"));
}

TEST_F(TwoGridHost, KeyAsciiZeroStillOpensOnTheOldText)
{
    press(a, 2, 2);
    hostA.onKeyPress = [](std::int16_t& k) { k = 0; };
    typeChar(surface(a), u'8');
    EXPECT_TRUE(a->Editing());
    EXPECT_EQ(a->txtEdit()->text(), QStringLiteral("5"));
}

TEST_F(TwoGridHost, AutoNewRowAddsOneBlankRowBelow)
{
    a->setAutoNewRow(true);
    a->AddItem(QString());
    press(a, 4, 2);
    hostA.log.clear();
    typeChar(surface(a), u'1');
    EXPECT_EQ(hostA.log, QStringList({"A:BeforeEdit(4,2)", "A:BeforeAddRow", "A:AfterAddRow(5)"}));
    EXPECT_EQ(a->Rows(), 5);
    EXPECT_EQ(a->Row(), 4);
    sendKey(a->txtEdit(), Qt::Key_Return, QStringLiteral("\r"));
    press(a, 3, 2); // a row with text: nothing added
    hostA.log.clear();
    a->setRow(3);
    typeChar(surface(a), u'1');
    EXPECT_EQ(a->Rows(), 5);
}

// At 32767 rows the host is still asked; the row it allows does not fit the
// 16-bit scroll range, so the opening ends with the overflow, told by the
// surface, and no editor opens. A host that cancels gets its editor.
TEST_F(TwoGridHost, AutoNewRowPastTheLastRowAsksThenFailsWithItsOverflow)
{
    a->setAutoNewRow(true);
    a->setRows(32767);
    a->setRow(32767);
    a->setCol(2);
    hostA.log.clear();
    {
        platform::test::ScriptedMessages messages;
        messages.expect(QStringLiteral("Überlauf"));
        typeChar(surface(a), u'1');
    }
    EXPECT_EQ(hostA.log, QStringList({"A:BeforeEdit(32767,2)", "A:BeforeAddRow"}));
    EXPECT_EQ(a->Rows(), 32767);
    EXPECT_FALSE(a->Editing());

    hostA.cancelAddRow = true;
    typeChar(surface(a), u'1');
    EXPECT_EQ(a->Rows(), 32767);
    EXPECT_TRUE(a->Editing());
    EXPECT_EQ(a->txtEdit()->text(), QStringLiteral("1"));
}

// A current row past the last one, after the host lowered Rows: the redraw
// of the Rows let fails to the host with the index error. A typed key asks
// the host as always, then its opening fails on the cell that is not there
// and the grid's key handler tells the user; the grid's own scroll and
// resize handlers go on.
TEST_F(TwoGridHost, ACurrentRowPastTheGridIsAskedForThenFailsToOpen)
{
    press(a, 3, 2);
    EXPECT_EQ(errorOf([&] { a->setRows(2); }), 9);
    ASSERT_EQ(a->Rows(), 2);
    ASSERT_EQ(a->Row(), 3);
    EXPECT_EQ(errorOf([&] { a->resize(345, 200); }), 0);
    {
        platform::test::ScriptedMessages messages;
        messages.expectExactly(QStringLiteral("Index außerhalb des gültigen Bereichs"), QStringLiteral("Fehler"));
        a->scrVertical()->setValue(2);
    }
    EXPECT_EQ(a->TopRow(), 2);
    hostA.log.clear();
    {
        platform::test::ScriptedMessages messages;
        messages.expectExactly(QStringLiteral("Index außerhalb des gültigen Bereichs"), QStringLiteral("Fehler"));
        typeChar(surface(a), u'1');
    }
    EXPECT_EQ(hostA.log, QStringList({"A:BeforeEdit(3,2)"}));
    EXPECT_FALSE(a->Editing());
}

// After Clear the current row is 0: the host is asked as for any cell, but
// a typed key must not write the header.
TEST_F(TwoGridHost, AfterClearATypedKeyNeverEditsAHeader)
{
    a->Clear();
    a->AddItem(QStringLiteral("1\t2\t3"));
    ASSERT_EQ(a->Row(), 0);
    hostA.log.clear();
    typeChar(surface(a), u'x');
    sendKey(surface(a), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_FALSE(a->Editing());
    EXPECT_FALSE(a->txtEdit()->isVisible());
    EXPECT_EQ(a->TextMatrix(0, 1), QStringLiteral("Nr."));
    EXPECT_EQ(hostA.log, QStringList({"A:BeforeEdit(0,1)", "A:BeforeEdit(0,1)"}));
    a->setColMask(1, 4);
    typeChar(surface(a), u'x');
    EXPECT_EQ(a->TextMatrix(0, 1), QStringLiteral("Nr."));
}

// On the header row a lookup column opens no list and stores nothing: the
// edit waits until a press on a data cell commits it, with the caption as
// it was. A column without lookup still opens nothing there.
TEST_F(TwoGridHost, ALookupColumnsHeaderWaitsForItsCommitAndKeepsItsCaption)
{
    a->Clear();
    a->AddItem(QStringLiteral("1\t2\t3"));
    a->AddLookup(2, QStringLiteral("Lager"));
    ASSERT_EQ(a->Row(), 0);
    a->setCol(2);
    hostA.log.clear();
    typeChar(surface(a), u'l');
    EXPECT_TRUE(a->Editing());
    EXPECT_FALSE(a->txtEdit()->isVisible());
    EXPECT_FALSE(ListForm::exists() && ListForm::instance()->isVisible());
    EXPECT_EQ(hostA.log, QStringList({"A:BeforeEdit(0,2)"}));
    press(a, 1, 1);
    EXPECT_FALSE(a->Editing());
    EXPECT_EQ(a->TextMatrix(0, 2), QStringLiteral("x - Koordinate"));
    EXPECT_EQ(hostA.log.filter(QStringLiteral("AfterEdit")), QStringList({"A:AfterEdit(0,2,x - Koordinate)"}));

    a->setRow(0);
    a->setCol(3);
    hostA.log.clear();
    typeChar(surface(a), u'l');
    EXPECT_FALSE(a->Editing());
    EXPECT_EQ(hostA.log, QStringList({"A:BeforeEdit(0,3)"}));
}

TEST_F(TwoGridHost, HeaderPressesSelectByMode)
{
    struct Case {
        SelectModes mode;
        bool allow;
        int row, col; // pressed header
        int r1, c1, r2, c2;
        int curRow, curCol;
    };
    const Case cases[] = {
        {SelectionByCol, true, 0, 2, 1, 2, 3, 2, 1, 2},
        {SelectionByRow, true, 2, 0, 2, 1, 2, 3, 2, 1},
        {SelectionFree, true, 0, 0, 1, 1, 3, 3, 1, 1},
        {SelectionByCol, true, 0, 0, 1, 1, 1, 1, 1, 1},  // corner only in free mode
        {SelectionByCol, false, 0, 2, 1, 1, 1, 1, 1, 1}, // no selection allowed
        {SelectionFree, true, 0, 2, 1, 1, 1, 1, 1, 1},   // free mode: a column header selects nothing
    };
    for (const Case& k : cases) {
        press(a, 1, 1);
        a->setSelectionMode(k.mode);
        a->setAllowSelection(k.allow);
        std::int32_t x, y;
        a->GetCellOrigin(k.row, k.col, x, y);
        const QPoint p(k.col == 0 ? 5 : x + 5, k.row == 0 ? 5 : y + 5);
        click(surface(a), p);
        EXPECT_EQ(a->row1(), k.r1) << k.mode << k.row << k.col;
        EXPECT_EQ(a->Col1(), k.c1) << k.mode << k.row << k.col;
        EXPECT_EQ(a->Row2(), k.r2) << k.mode << k.row << k.col;
        EXPECT_EQ(a->Col2(), k.c2) << k.mode << k.row << k.col;
        EXPECT_EQ(a->Row(), k.curRow) << k.mode;
        EXPECT_EQ(a->Col(), k.curCol) << k.mode;
    }
}

TEST_F(TwoGridHost, ShiftPressExtendsFromTheAnchor)
{
    press(a, 1, 1);
    press(a, 3, 2, Qt::ShiftModifier);
    EXPECT_EQ(a->row1(), 1);
    EXPECT_EQ(a->Col1(), 1);
    EXPECT_EQ(a->Row2(), 3);
    EXPECT_EQ(a->Col2(), 2);
    EXPECT_EQ(a->Row(), 1);
    EXPECT_TRUE(a->BlockSelected());
    press(a, 2, 2);
    EXPECT_FALSE(a->BlockSelected());
}

TEST_F(TwoGridHost, ArrowKeysMoveTheCurrentCellWithinTheGrid)
{
    press(a, 1, 1);
    const std::pair<int, std::pair<int, int>> steps[] = {
        {Qt::Key_Left, {1, 1}}, {Qt::Key_Up, {1, 1}}, {Qt::Key_Right, {1, 2}}, {Qt::Key_Right, {1, 3}},
        {Qt::Key_Right, {1, 3}}, {Qt::Key_Down, {2, 3}}, {Qt::Key_Down, {3, 3}}, {Qt::Key_Down, {3, 3}},
        {Qt::Key_Home, {3, 3}},
    };
    for (const auto& [key, cell] : steps) {
        sendKey(surface(a), key);
        EXPECT_EQ(a->Row(), cell.first) << key;
        EXPECT_EQ(a->Col(), cell.second) << key;
    }
    EXPECT_EQ(a->row1(), 1); // keys leave the selection alone
}

TEST_F(TwoGridHost, ScrollingCommitsAnOpenEdit)
{
    for (int i = 0; i < 20; ++i)
        a->AddItem(QStringLiteral("x\ty\tz"));
    ASSERT_TRUE(a->scrVertical()->isVisible());
    press(a, 1, 2);
    typeChar(surface(a), u'6');
    hostA.log.clear();
    a->scrVertical()->setValue(3);
    EXPECT_EQ(a->TopRow(), 3);
    EXPECT_EQ(a->TextMatrix(1, 2), QStringLiteral("6"));
    EXPECT_EQ(hostA.log, QStringList({"A:AfterEdit(1,2,6)", "A:Scroll"}));
    EXPECT_FALSE(a->Editing());
}

// An edit whose cell the host cut off the grid cannot be stored: a scroll,
// Enter or the host's own scroll call fails at the store, and the edit stays
// open without AfterEdit until the grid holds its cell again. Esc closes it,
// and its redraw of the cell fails.
TEST_F(TwoGridHost, AnEditWhoseCellTheHostCutOffFailsAtItsStoreAndStaysOpen)
{
    for (int i = 0; i < 20; ++i)
        a->AddItem(QStringLiteral("x\ty\tz"));
    const QString indexError = QStringLiteral("Index außerhalb des gültigen Bereichs");
    const auto cutOffWhileEditing = [&](int row) {
        a->setTopRow(1);
        ASSERT_EQ(errorOf([&] { a->setRows(23); }), 0);
        a->setRow(row);
        a->setCol(2);
        a->DblClick();
        typeChar(a->txtEdit(), u'6');
        ASSERT_TRUE(a->Editing());
        // Row 11's height is looked up on the way to the current cell.
        ASSERT_EQ(errorOf([&] { a->setRows(10); }), 9);
        hostA.log.clear();
    };
    cutOffWhileEditing(20);
    const struct {
        const char* name;
        std::function<void()> end;
    } ends[] = {
        {"scroll bar", [&] { a->scrVertical()->setValue(2); }},
        {"Enter", [&] { sendKey(a->txtEdit(), Qt::Key_Return, QStringLiteral("\r")); }},
    };
    for (const auto& e : ends) {
        platform::test::ScriptedMessages messages;
        messages.expectExactly(indexError, QStringLiteral("Fehler"));
        e.end();
        EXPECT_TRUE(a->Editing()) << e.name;
        EXPECT_FALSE(a->txtEdit()->isHidden()) << e.name;
        EXPECT_TRUE(hostA.log.isEmpty()) << e.name << ": " << hostA.log.join(QLatin1Char(' ')).toStdString();
    }
    EXPECT_EQ(errorOf([&] { a->VChange(); }), 9);
    EXPECT_EQ(errorOf([&] { a->HChange(); }), 9);
    EXPECT_TRUE(a->Editing());
    EXPECT_TRUE(hostA.log.isEmpty());

    a->setTopRow(1);
    ASSERT_EQ(errorOf([&] { a->setRows(23); }), 0);
    sendKey(a->txtEdit(), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(a->TextMatrix(20, 2), QStringLiteral("6"));
    EXPECT_EQ(hostA.log, QStringList({"A:AfterEdit(20,2,6)"}));
    EXPECT_FALSE(a->Editing());

    cutOffWhileEditing(21);
    {
        platform::test::ScriptedMessages messages;
        messages.expectExactly(indexError, QStringLiteral("Fehler"));
        sendKey(a->txtEdit(), Qt::Key_Escape, QStringLiteral("\x1b"));
    }
    EXPECT_FALSE(a->Editing());
    EXPECT_TRUE(hostA.log.isEmpty());
}

// An arrow key or a header press on an edit whose cell the host cut off
// fails with the index error: the arrow key's close hides the editor and
// ends the edit, then fails at AfterEdit; the header press fails sooner, at
// the selection it shows again, and leaves the edit open. The host's call
// gets the error, the grid's own press tells the user.
TEST_F(TwoGridHost, AnArrowKeyOrHeaderPressOnAnEditOfACutOffCellFails)
{
    for (int i = 0; i < 20; ++i)
        a->AddItem(QStringLiteral("x\ty\tz"));
    const QPoint header(cellCentre(*a, 1, 3).x(), 5);
    const struct {
        const char* name;
        bool staysOpen;
        std::function<int()> end;
    } ends[] = {
        {"Down", false, [&] { return errorOf([&] { a->KeyDown(40, 0); }); }},
        {"header press", true, [&] {
             const int e = errorOf([&] { a->MouseDown(1, 0, float(header.x()), float(header.y())); });
             a->MouseUp(1, 0, float(header.x()), float(header.y()));
             return e;
         }},
        {"header click", true, [&] {
             platform::test::ScriptedMessages messages;
             messages.expectExactly(QStringLiteral("Index außerhalb des gültigen Bereichs"), QStringLiteral("Fehler"));
             click(surface(a), header);
             return 9;
         }},
    };
    for (const auto& e : ends) {
        SCOPED_TRACE(e.name);
        ASSERT_EQ(errorOf([&] { a->setRows(23); }), 0);
        press(a, 1, 1);
        // Row 20 lies below the surface: the current-cell mark is not drawn.
        a->setRow(20);
        a->setCol(2);
        a->setRow1(20);
        a->setCol1(2);
        a->setRow2(20);
        a->setCol2(2);
        a->DblClick();
        typeChar(a->txtEdit(), u'6');
        ASSERT_TRUE(a->txtEdit()->isVisible());
        // The Rows let's redraw of the selection fails at row 20's height.
        ASSERT_EQ(errorOf([&] { a->setRows(19); }), 9);
        ASSERT_EQ(a->Rows(), 19);
        hostA.log.clear();
        EXPECT_EQ(e.end(), 9);
        EXPECT_EQ(a->Editing(), e.staysOpen);
        EXPECT_EQ(a->txtEdit()->isVisible(), e.staysOpen);
        EXPECT_TRUE(hostA.log.filter(QStringLiteral("AfterEdit")).isEmpty()) << hostA.log.join(QLatin1Char(' ')).toStdString();
    }
}

// A host's double click on a current cell past the grid fails with the index
// error: past the last column at the column's filter, before BeforeEdit;
// past the last row after it. The grid's own double click tells the user.
TEST_F(TwoGridHost, AHostsDoubleClickOnACurrentCellPastTheGridFails)
{
    const QString indexError = QStringLiteral("Index außerhalb des gültigen Bereichs");
    press(a, 3, 2);
    errorOf([&] { a->setRows(2); });
    ASSERT_EQ(a->Row(), 3);
    hostA.log.clear();
    EXPECT_EQ(errorOf([&] { a->DblClick(); }), 9);
    EXPECT_EQ(hostA.log, QStringList({"A:BeforeEdit(3,2)"}));
    EXPECT_FALSE(a->Editing());

    press(b, 1, 3);
    errorOf([&] { b->setCols(2); });
    ASSERT_EQ(b->Col(), 3);
    hostB.log.clear();
    EXPECT_EQ(errorOf([&] { b->DblClick(); }), 9);
    EXPECT_TRUE(hostB.log.isEmpty());
    {
        platform::test::ScriptedMessages messages;
        messages.expectExactly(indexError, QStringLiteral("Fehler"));
        const QPointF pos(cellCentre(*b, 1, 1));
        QMouseEvent dbl(QEvent::MouseButtonDblClick, pos, surface(b)->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(surface(b), &dbl);
    }
    EXPECT_FALSE(b->Editing());
}

TEST_F(TwoGridHost, CellButtonShowsOnItsColumnAndRaisesBtnClick)
{
    a->AddButton(3);
    press(a, 1, 2);
    EXPECT_FALSE(a->cmdButton()->isVisible());
    press(a, 2, 3);
    ASSERT_TRUE(a->cmdButton()->isVisible());
    hostA.log.clear();
    a->cmdButton()->click();
    EXPECT_EQ(hostA.log, QStringList({"A:BtnClick(3)"}));
}

// Both buttons stand right-aligned 1 pixel inside the current cell, and the
// lookup list hangs below the cell as wide as it is.
TEST_F(TwoGridHost, CellButtonsStandInsideTheCellAndTheListHangsBelowIt)
{
    a->AddButton(3);
    a->AddLookup(3, QStringLiteral("Lager"));
    press(a, 2, 3);
    std::int32_t x = 0, y = 0;
    a->GetCellOrigin(2, 3, x, y);
    const int w = a->ColWidth(3), h = a->RowHeight(2);
    // Cell pixels x .. x + w - 1 and y .. y + h - 1 on the surface.
    const QRect inside(x + w - 20, y + 1, 19, h - 2);
    for (QPushButton* button : {a->cmdButton(), a->cmdLookup()}) {
        ASSERT_TRUE(button->isVisible());
        EXPECT_EQ(QRect(button->mapTo(surface(a), QPoint(0, 0)), button->size()), inside);
    }
    a->cmdLookup()->click();
    ListForm* form = ListForm::instance();
    ASSERT_TRUE(form->isVisible());
    const QPoint cell = surface(a)->mapToGlobal(QPoint(x, y));
    EXPECT_EQ(form->x(), cell.x());
    EXPECT_EQ(form->y(), cell.y() + h - 1);
    EXPECT_EQ(form->width(), w);
    sendKey(form->List1(), Qt::Key_Escape);
}

// Each grid gets the choices made in its own list.
TEST_F(TwoGridHost, LookupChoiceGoesToTheGridItWasMadeIn)
{
    for (WideSheet* s : {a, b}) {
        s->AddLookup(2, QStringLiteral("Gelenk"), 1);
        s->AddLookup(2, QStringLiteral("Lager"), 2);
        s->AddLookup(2, QStringLiteral("lose"), 3);
    }
    QListWidget* list1 = nullptr;
    struct Case {
        WideSheet* grid;
        bool itemData;
        QChar typed;
        int key;
        const char* stored;
        const char* event;
    };
    const Case cases[] = {
        {a, false, u'l', Qt::Key_Return, "Lager", "A:AfterEdit(1,2,Lager)"},
        {a, true, u'g', Qt::Key_Return, "1", "A:AfterEdit(1,2,1)"},
        {a, false, u'l', Qt::Key_Escape, "1", nullptr},
    };
    for (const Case& k : cases) {
        k.grid->setUseItemData(k.itemData);
        press(k.grid, 1, 2);
        ASSERT_TRUE(k.grid->cmdLookup()->isVisible());
        hostA.log.clear();
        hostB.log.clear();
        typeChar(surface(k.grid), k.typed);
        list1 = ListForm::instance()->List1();
        ASSERT_TRUE(list1->isVisible());
        sendKey(list1, k.key);
        EXPECT_EQ(k.grid->TextMatrix(1, 2), QString::fromUtf8(k.stored));
        QStringList expected = {"A:BeforeEdit(1,2)"};
        if (k.event)
            expected << QString::fromUtf8(k.event);
        EXPECT_EQ(hostA.log, expected);
        EXPECT_TRUE(hostB.log.isEmpty());
        EXPECT_FALSE(k.grid->Editing());
        EXPECT_FALSE(ListForm::instance()->isVisible());
    }
    // The second grid, created last, still gets only its own choices.
    press(b, 2, 2);
    hostA.log.clear();
    hostB.log.clear();
    typeChar(surface(b), u'g');
    sendKey(ListForm::instance()->List1(), Qt::Key_Return);
    EXPECT_EQ(b->TextMatrix(2, 2), QStringLiteral("Gelenk"));
    EXPECT_TRUE(hostA.log.isEmpty());
    EXPECT_EQ(hostB.log.last(), QStringLiteral("B:AfterEdit(2,2,Gelenk)"));
    EXPECT_EQ(a->TextMatrix(2, 2), QStringLiteral("5"));
}

// An error that escapes the lookup button's handler, from the grid or from
// the host's handler, is told in a message box, as on the surface; no list
// opens and the program goes on.
TEST_F(TwoGridHost, AnErrorEscapingTheLookupButtonIsToldInAMessageBox)
{
    a->AddLookup(2, QStringLiteral("Lager"));
    const struct {
        const char* name;
        std::function<void()> fail;
        QString text;
    } cases[] = {
        {"grid error", [] { throw WsError(WsError::SubscriptOutOfRange); },
         QStringLiteral("Index außerhalb des gültigen Bereichs")},
        {"other error", [] { throw std::runtime_error("Handler fehlgeschlagen"); },
         QStringLiteral("Handler fehlgeschlagen")},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        press(a, 1, 2);
        ASSERT_TRUE(a->cmdLookup()->isVisible());
        hostA.log.clear();
        hostA.onBeforeEdit = k.fail;
        {
            platform::test::ScriptedMessages messages;
            messages.expectExactly(k.text, QStringLiteral("Fehler"));
            a->cmdLookup()->click();
        }
        hostA.onBeforeEdit = nullptr;
        EXPECT_EQ(hostA.log, QStringList({"A:BeforeEdit(1,2)"}));
        EXPECT_FALSE(a->Editing());
        EXPECT_FALSE(ListForm::exists() && ListForm::instance()->isVisible());
        EXPECT_EQ(a->TextMatrix(1, 2), QStringLiteral("0"));
    }
}

// The list's handlers are the grid's own: with flat headers and a first
// shown row the host set past the last row, the redraw after the choice
// fails; the choice is stored, the failure told, and the program goes on.
TEST_F(TwoGridHost, AnErrorInTheListsRedrawIsToldInAMessageBox)
{
    a->AddLookup(2, QStringLiteral("Lager"));
    a->setFixedStyle(Flat);
    press(a, 1, 2);
    typeChar(surface(a), u'l');
    QListWidget* list1 = ListForm::instance()->List1();
    ASSERT_TRUE(list1->isVisible());
    a->setTopRow(5);
    {
        platform::test::ScriptedMessages messages;
        messages.expectExactly(QStringLiteral("Index außerhalb des gültigen Bereichs"), QStringLiteral("Fehler"));
        sendKey(list1, Qt::Key_Return);
    }
    EXPECT_EQ(a->TextMatrix(1, 2), QStringLiteral("Lager"));
    EXPECT_FALSE(a->Editing());
    a->setTopRow(1);
    EXPECT_EQ(errorOf([&] { a->Refresh(); }), 0);
}

// A redraw during a list edit lays the editor over the cell; the choice then
// hides it and raises AfterEdit for it, whether or not the grid is shown.
TEST_F(TwoGridHost, AChoiceClosesTheEditorARedrawLaidOverTheCellAlsoWhileTheGridIsHidden)
{
    a->AddLookup(2, QStringLiteral("Lager"));
    QListWidget* list1 = ListForm::instance()->List1();
    for (bool shown : {true, false}) {
        a->show();
        a->setTextMatrix(1, 2, QStringLiteral("0"));
        press(a, 1, 2);
        typeChar(surface(a), u'l');
        ASSERT_TRUE(list1->isVisible()) << shown;
        a->Refresh();
        ASSERT_FALSE(a->txtEdit()->isHidden()) << shown;
        if (!shown)
            a->hide();
        hostA.log.clear();
        sendKey(list1, Qt::Key_Return);
        EXPECT_TRUE(a->txtEdit()->isHidden()) << shown;
        EXPECT_EQ(hostA.log, QStringList({"A:AfterEdit(1,2,Lager)", "A:AfterEdit(1,2,Lager)"}))
            << shown << ": " << hostA.log.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(a->Editing()) << shown;
    }
}

// A right or middle click over an entry neither takes it nor moves the
// list's selection onto it; Enter then takes the entry chosen before.
TEST_F(TwoGridHost, RightButtonReleaseInTheListTakesNothing)
{
    a->AddLookup(2, QStringLiteral("Lager"));
    a->AddLookup(2, QStringLiteral("Gelenk"));
    press(a, 1, 2);
    typeChar(surface(a), u'g');
    QListWidget* list1 = ListForm::instance()->List1();
    ASSERT_EQ(list1->currentRow(), 1);
    const QPoint overLager = list1->visualItemRect(list1->item(0)).center();
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        click(list1->viewport(), overLager, button);
        EXPECT_TRUE(list1->isVisible()) << button;
        EXPECT_EQ(list1->currentRow(), 1) << button;
        EXPECT_TRUE(list1->item(1)->isSelected()) << button;
        EXPECT_EQ(a->TextMatrix(1, 2), QStringLiteral("0")) << button;
    }
    sendKey(list1, Qt::Key_Return);
    EXPECT_EQ(a->TextMatrix(1, 2), QStringLiteral("Gelenk"));

    press(a, 1, 2);
    typeChar(surface(a), u'g');
    click(list1->viewport(), overLager, Qt::LeftButton);
    EXPECT_EQ(a->TextMatrix(1, 2), QStringLiteral("Lager"));
}

TEST_F(TwoGridHost, ColumnBorderDragSetsTheWidth)
{
    const int border = a->ColumnBorders().at(1); // right border of column 1
    const float y = 5;
    a->surfaceMouseMove(0, 0, float(border), y);
    ASSERT_EQ(a->MousePointer(), 9);
    a->surfaceMouseDown(1, 0, float(border), y);
    a->surfaceMouseMove(1, 0, float(border + 20), y);
    a->surfaceMouseUp(1, 0, float(border + 20), y);
    // The new width runs from the header column's border to the drag line.
    EXPECT_EQ(a->ColWidth(1), border + 20 - a->ColWidth(0));
    EXPECT_FALSE(a->Editing());
}

// The drag line follows the pointer up to one pixel before the scroll bar's
// edge on the surface (the surface lies 2 pixels into the control), and up
// to the surface's edge while that bar is hidden.
TEST_F(TwoGridHost, TheDragLineStopsOnePixelBeforeTheScrollBar)
{
    a->setCols(12);
    for (int i = 0; i < 20; ++i)
        a->AddItem(QStringLiteral("x"));
    ASSERT_TRUE(a->scrVertical()->isVisible());
    ASSERT_TRUE(a->scrHorizontal()->isVisible());
    ASSERT_FALSE(b->scrVertical()->isVisible());
    ASSERT_FALSE(b->scrHorizontal()->isVisible());
    const int border = a->ColumnBorders().at(1);
    const int barLeft = a->scrVertical()->x() - surface(a)->x();
    const int barTop = a->scrHorizontal()->y() - surface(a)->y();
    const struct {
        WideSheet* s;
        bool columns;
        int limit;
    } cases[] = {
        {a, false, barTop - 1},
        {a, true, barLeft - 1},
        // The row drag first: the wide column would bring the bar.
        {b, false, surface(b)->height()},
        {b, true, surface(b)->width()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.s == a ? "bars shown, " : "bars hidden, ") << (c.columns ? "column" : "row"));
        QWidget* sizer = nullptr;
        if (c.columns) {
            c.s->surfaceMouseMove(0, 0, float(border), 5);
            ASSERT_EQ(c.s->MousePointer(), 9);
        } else {
            c.s->setMousePointer(7);
        }
        c.s->surfaceMouseDown(1, 0, 20, 20);
        for (QWidget* w : c.s->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!w->isHidden() && (c.columns ? w->width() == 2 : w->height() == 2))
                sizer = w;
        ASSERT_NE(sizer, nullptr);
        const auto at = [&] { return c.columns ? sizer->x() : sizer->y(); };
        const auto moveTo = [&](int p) {
            c.s->surfaceMouseMove(1, 0, c.columns ? float(p) : 20.f, c.columns ? 20.f : float(p));
        };
        moveTo(c.limit);
        EXPECT_EQ(at(), c.limit);
        moveTo(c.limit + 1);
        EXPECT_EQ(at(), c.limit);
        c.s->surfaceMouseUp(1, 0, 20, 20);
        c.s->setMousePointer(0);
    }
}

// A drag that the host starts by setting the sizing pointer itself takes the
// border last found on the header row; with none found the width is the drag
// line's place, for the column the border index -1 names: with no header
// column that is -1, every column; with one it is no column, and nothing
// changes.
TEST_F(TwoGridHost, AHostsSizingPointerDragsTheBorderLastFoundOnTheHeaderRow)
{
    const int w1 = a->ColWidth(1), w2 = a->ColWidth(2), w3 = a->ColWidth(3);
    const float y = 5, dataY = float(cellCentre(*a, 2, 2).y());
    // The right border of column 1, then away from the header row.
    const int border = a->ColumnBorders().at(1);
    a->surfaceMouseMove(0, 0, float(border), y);
    ASSERT_EQ(a->MousePointer(), 9);
    a->surfaceMouseMove(0, 0, float(border), dataY);
    ASSERT_EQ(a->MousePointer(), 0);
    a->setMousePointer(9);
    a->surfaceMouseDown(1, 0, float(border), dataY);
    a->surfaceMouseMove(1, 0, float(border + 20), dataY);
    a->surfaceMouseUp(1, 0, float(border + 20), dataY);
    EXPECT_EQ(a->ColWidth(1), border + 20 - a->ColWidth(0));
    EXPECT_EQ(a->ColWidth(2), w2);

    // With a header column: border -1 names column LeftCol - 3.
    a->setColWidth(1, w1);
    a->surfaceMouseMove(0, 0, 10, y);
    ASSERT_EQ(a->MousePointer(), 0);
    a->setMousePointer(9);
    EXPECT_NO_THROW({
        a->surfaceMouseDown(1, 0, 100, dataY);
        a->surfaceMouseUp(1, 0, 100, dataY);
    });
    EXPECT_EQ(a->ColWidth(0), 32);
    EXPECT_EQ(a->ColWidth(1), w1);
    EXPECT_EQ(a->ColWidth(3), w3);

    // Without one: column LeftCol - 2, which is -1.
    b->setRowHeader(false);
    ASSERT_EQ(b->ColumnBorders().at(0), b->ColWidth(1) + 1);
    b->surfaceMouseMove(0, 0, 5, y);
    ASSERT_EQ(b->MousePointer(), 0);
    b->setMousePointer(9);
    b->surfaceMouseDown(1, 0, 50, dataY);
    b->surfaceMouseMove(1, 0, 70, dataY);
    b->surfaceMouseUp(1, 0, 70, dataY);
    for (int c = 0; c <= 3; ++c)
        EXPECT_EQ(b->ColWidth(c), 70) << c;
}

TEST_F(TwoGridHost, ThePopUpListTimerClosesTheList)
{
    a->AddLookup(2, QStringLiteral("Lager"));
    press(a, 1, 2);
    typeChar(surface(a), u'l');
    ListForm* form = ListForm::instance();
    ASSERT_TRUE(form->isVisible());
    EXPECT_EQ(form->Timer1()->interval(), 1);
    sendKey(form->List1(), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(form->Timer1()->isActive()); // the next tick stops it
    form->Timer1_Timer();
    EXPECT_FALSE(form->Timer1()->isActive());
    EXPECT_EQ(a->TextMatrix(1, 2), QStringLiteral("0"));
    EXPECT_TRUE(hostA.log.filter(QStringLiteral("AfterEdit")).isEmpty());

    // A tick while the focus is elsewhere hides the list.
    typeChar(surface(a), u'l');
    ASSERT_TRUE(form->isVisible());
    form->List1()->clearFocus();
    surface(a)->setFocus();
    form->Timer1_Timer();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->Timer1()->isActive());
}

// Switching to another program while the list is open: the list loses the
// focus without telling the grid, the next tick hides it, and the edit
// stays open until the grid ends it.
TEST_F(TwoGridHost, SwitchingAwayFromTheListHidesItWithoutTellingTheGrid)
{
    a->AddLookup(2, QStringLiteral("Lager"));
    press(a, 1, 2);
    typeChar(surface(a), u'l');
    ListForm* form = ListForm::instance();
    ASSERT_TRUE(form->isVisible());
    hostA.log.clear();
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(form->List1(), &away);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(a->Editing());
    QApplication::setActiveWindow(nullptr);
    form->Timer1_Timer();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->Timer1()->isActive());
    EXPECT_TRUE(a->Editing());
    EXPECT_TRUE(hostA.log.isEmpty());
}

// The pop-up list is one for all grids. After a switch away, the tick hides
// only its form and the list stays set visible: the next opening on a
// lookup column, here in the other grid, hides the list and opens nothing,
// leaving the edit open; once that edit is ended the list opens again.
TEST_F(TwoGridHost, AListLeftSetVisibleByTheTickIsOnlyHiddenByTheNextOpening)
{
    a->AddLookup(2, QStringLiteral("Lager"));
    b->AddLookup(2, QStringLiteral("Lager"));
    QApplication::setActiveWindow(&window);
    press(a, 1, 2);
    typeChar(surface(a), u'l');
    ListForm* form = ListForm::instance();
    ASSERT_TRUE(form->isVisible());
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(form->List1(), &away);
    QApplication::setActiveWindow(nullptr);
    form->Timer1_Timer();
    ASSERT_FALSE(form->isVisible());
    ASSERT_FALSE(form->List1()->isHidden());
    ASSERT_TRUE(a->Editing());
    // Back in the window, the focus goes to the other grid: the first one's
    // edit ends, its list is left as it was.
    QApplication::setActiveWindow(&window);
    surface(b)->setFocus();
    ASSERT_FALSE(a->Editing());
    press(b, 1, 2);
    ASSERT_FALSE(b->cmdLookup()->isHidden());
    hostB.log.clear();
    typeChar(surface(b), u'l');
    EXPECT_TRUE(b->Editing());
    EXPECT_TRUE(form->List1()->isHidden());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), surface(b));
    EXPECT_EQ(hostB.log, QStringList({"B:BeforeEdit(1,2)"})) << hostB.log.join(QLatin1Char(' ')).toStdString();
    // A press on another cell ends that edit; the next letter opens the list.
    press(b, 2, 2);
    EXPECT_FALSE(b->Editing());
    typeChar(surface(b), u'l');
    EXPECT_TRUE(b->Editing());
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->List1()->isHidden());
}

TEST_F(TwoGridHost, FocusLeavingTheGridCommitsTheEdit)
{
    QApplication::setActiveWindow(&window);
    surface(a)->setFocus();
    press(a, 2, 3);
    typeChar(surface(a), u'4');
    ASSERT_TRUE(a->Editing());
    if (QApplication::focusWidget() != a->txtEdit())
        GTEST_SKIP() << "no keyboard focus on this platform";
    hostA.log.clear();
    surface(b)->setFocus();
    EXPECT_FALSE(a->Editing());
    EXPECT_EQ(a->TextMatrix(2, 3), QStringLiteral("4"));
    EXPECT_EQ(hostA.log, QStringList({"A:AfterEdit(2,3,4)"}));
}

// A switch to another window, or away from the program, is no loss of the
// focus: the edit stays open and nothing is raised.
TEST_F(TwoGridHost, SwitchingToAnotherWindowLeavesTheEditOpen)
{
    QApplication::setActiveWindow(&window);
    surface(a)->setFocus();
    press(a, 2, 3);
    typeChar(surface(a), u'4');
    ASSERT_TRUE(a->Editing());
    if (QApplication::focusWidget() != a->txtEdit())
        GTEST_SKIP() << "no keyboard focus on this platform";
    hostA.log.clear();
    QWidget other;
    auto* field = new QLineEdit(&other);
    other.show();
    QApplication::setActiveWindow(&other);
    field->setFocus();
    EXPECT_TRUE(a->Editing());
    QApplication::setActiveWindow(nullptr);
    EXPECT_TRUE(a->Editing());
    QApplication::setActiveWindow(&window);
    EXPECT_TRUE(a->Editing());
    EXPECT_TRUE(a->txtEdit()->isVisible());
    EXPECT_EQ(a->TextMatrix(2, 3), QStringLiteral("0"));
    EXPECT_TRUE(hostA.log.isEmpty());
}

// A press on a cell that reaches past the place of a scroll bar scrolls
// one step, also while that bar is hidden because everything fits.
TEST_F(TwoGridHost, PressOnACellUnderAHiddenBarsPlaceScrollsOneStep)
{
    for (int i = 0; i < 8; ++i)
        a->AddItem(QStringLiteral("x"));
    a->setColWidth(3, 160);
    a->Refresh();
    ASSERT_FALSE(a->scrHorizontal()->isVisible());
    ASSERT_FALSE(a->scrVertical()->isVisible());
    const int rows = a->Rows();
    std::int32_t x = 0, y = 0;
    a->GetCellOrigin(rows, 3, x, y);
    ASSERT_GT(x + a->ColWidth(3), a->scrVertical()->x() - 2);
    ASSERT_GT(y + a->RowHeight(rows), a->scrHorizontal()->y() - 2);
    a->GetCellOrigin(1, 3, x, y);
    press(a, 1, 3);
    EXPECT_EQ(a->LeftCol(), 2);
    EXPECT_EQ(a->TopRow(), 1);
    a->setLeftCol(1);
    a->scrHorizontal()->setValue(1);
    press(a, rows, 1);
    EXPECT_EQ(a->TopRow(), 2);
    EXPECT_EQ(a->LeftCol(), 1);
}

// A list edit whose button is hidden opens nothing and stays open; a header
// press or an arrow key shows the text editor on the current cell and
// closes it again, which ends the edit with AfterEdit.
TEST_F(TwoGridHost, AHeaderPressOrArrowKeyEndsAStalledListEdit)
{
    a->AddLookup(2, QStringLiteral("Lager"));
    for (int action = 0; action < 2; ++action) {
        SCOPED_TRACE(action);
        press(a, 1, 2);
        a->cmdLookup()->hide();
        hostA.log.clear();
        a->DblClick();
        ASSERT_TRUE(a->Editing());
        ASSERT_FALSE(a->txtEdit()->isVisible());
        if (action == 0) {
            const QPoint header(cellCentre(*a, 1, 3).x(), 5);
            a->MouseDown(1, 0, float(header.x()), float(header.y()));
            EXPECT_EQ(hostA.log, QStringList({"A:BeforeEdit(1,2)", "A:AfterEdit(1,2,0)"}));
        } else {
            a->KeyDown(40, 0);
            EXPECT_EQ(hostA.log, QStringList({"A:BeforeEdit(1,2)", "A:AfterEdit(2,2,5)"}));
        }
        EXPECT_FALSE(a->Editing());
        EXPECT_FALSE(a->txtEdit()->isVisible());
        a->MouseUp(1, 0, 0, 0);
    }
}

TEST_F(TwoGridHost, PressBetweenTheScrollBarsChangesNothing)
{
    a->setCols(12);
    for (int i = 0; i < 20; ++i)
        a->AddItem(QStringLiteral("x"));
    ASSERT_TRUE(a->scrVertical()->isVisible());
    ASSERT_TRUE(a->scrHorizontal()->isVisible());
    press(a, 2, 2);
    typeChar(surface(a), u'9');
    hostA.log.clear();
    const QSize s = surface(a)->size();
    click(surface(a), QPoint(s.width() - 5, s.height() - 5));
    EXPECT_EQ(a->Row(), 2);
    EXPECT_EQ(a->Col(), 2);
    EXPECT_TRUE(a->Editing());
    ASSERT_EQ(hostA.log.size(), 1);
    EXPECT_TRUE(hostA.log[0].startsWith(QStringLiteral("A:MouseDown")));
}

// While the grid's window is hidden, the press and the keys go by each
// control's own visible setting: a press between the bars set visible
// changes nothing, and an arrow key closes an open editor with AfterEdit.
TEST_F(TwoGridHost, PressesAndKeysGoByTheControlsOwnVisibleSettingWhileTheGridIsHidden)
{
    a->setCols(12);
    for (int i = 0; i < 20; ++i)
        a->AddItem(QStringLiteral("x"));
    ASSERT_FALSE(a->scrVertical()->isHidden());
    ASSERT_FALSE(a->scrHorizontal()->isHidden());
    press(a, 2, 2);
    typeChar(surface(a), u'9');
    ASSERT_FALSE(a->txtEdit()->isHidden());
    window.hide();
    hostA.log.clear();
    const QSize s = surface(a)->size();
    a->MouseDown(1, 0, float(s.width() - 5), float(s.height() - 5));
    EXPECT_EQ(a->Row(), 2);
    EXPECT_EQ(a->Col(), 2);
    EXPECT_TRUE(a->Editing());
    EXPECT_TRUE(hostA.log.isEmpty()) << hostA.log.join(QLatin1Char(' ')).toStdString();
    a->MouseUp(1, 0, 0, 0);
    a->KeyDown(39, 0);
    EXPECT_EQ(a->Col(), 3);
    EXPECT_TRUE(a->txtEdit()->isHidden());
    EXPECT_FALSE(a->Editing());
    EXPECT_EQ(hostA.log, QStringList({"A:AfterEdit(2,3,0)"})) << hostA.log.join(QLatin1Char(' ')).toStdString();
}

TEST_F(TwoGridHost, DragSelectsABlockAndPastTheEdgeGivesZero)
{
    const QPoint from = cellCentre(*a, 1, 1), to = cellCentre(*a, 3, 2);
    a->surfaceMouseDown(1, 0, float(from.x()), float(from.y()));
    a->surfaceMouseMove(1, 0, float(to.x()), float(to.y()));
    EXPECT_EQ(a->Row2(), 3);
    EXPECT_EQ(a->Col2(), 2);
    a->surfaceMouseMove(1, 0, float(to.x()), 150); // below the last row
    EXPECT_EQ(a->Row2(), 0);
    a->surfaceMouseUp(1, 0, float(to.x()), 150);
    EXPECT_EQ(a->row1(), 1);
    EXPECT_EQ(a->Col1(), 1);
}

// A drag held below the grid goes on scrolling while the mouse stands
// still: the move comes again on every pass of the event loop, until the
// mouse comes back over the cells or the button is released.
TEST_F(TwoGridHost, ADragHeldPastTheEdgeScrollsOnEveryPassOfTheEventLoop)
{
    for (int i = 0; i < 30; ++i)
        a->AddItem(QStringLiteral("x"));
    a->Refresh();
    const QPoint from = cellCentre(*a, 1, 1);
    const float below = float(surface(a)->height() + 10);
    a->surfaceMouseDown(1, 0, float(from.x()), float(from.y()));
    a->surfaceMouseMove(1, 0, float(from.x()), below);
    ASSERT_EQ(a->TopRow(), 2);
    for (int pass = 1; pass <= 3; ++pass) {
        QCoreApplication::processEvents();
        EXPECT_EQ(a->TopRow(), 2 + pass);
    }
    a->surfaceMouseMove(1, 0, float(from.x()), float(from.y()));
    const int top = a->TopRow();
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
    EXPECT_EQ(a->TopRow(), top);

    a->surfaceMouseMove(1, 0, float(from.x()), below);
    a->surfaceMouseUp(1, 0, float(from.x()), below);
    const int released = a->TopRow();
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
    EXPECT_EQ(a->TopRow(), released);
}

class FakeRecordset : public Recordset {
public:
    std::vector<std::vector<QVariant>> records{{"Holz", 1}, {"Stahl", 2}, {QVariant(), 3}};
    long position = 0;
    int edits = 0, updates = 0;
    void MoveLast() override { position = long(records.size()) - 1; }
    long AbsolutePosition() const override { return position; }
    void setAbsolutePosition(long p) override { position = p; }
    int FieldCount() const override { return 2; }
    QString FieldName(int f) const override { return f == 0 ? QStringLiteral("Name") : QStringLiteral("Nr"); }
    int FieldType(int) const override { return 10; }
    int FieldSize(int f) const override { return f == 0 ? 4 : 10; }
    QVariant FieldValue(int f) const override { return records[std::size_t(position)][std::size_t(f)]; }
    void setFieldValue(int f, const QVariant& v) override { records[std::size_t(position)][std::size_t(f)] = v; }
    void Edit() override { ++edits; }
    void Update() override { ++updates; }
};

TEST_F(TwoGridHost, BoundRecordsetShowsAndTakesTheFields)
{
    FakeRecordset rs;
    a->setRecordset(&rs);
    EXPECT_EQ(a->GetRecordset(), &rs);
    EXPECT_EQ(a->Rows(), 3);
    EXPECT_EQ(a->TextMatrix(0, 1), QStringLiteral("Name"));
    EXPECT_EQ(a->TextMatrix(0, 2), QStringLiteral("Nr"));
    press(a, 3, 1);
    doubleClick(surface(a), cellCentre(*a, 3, 1));
    EXPECT_EQ(a->txtEdit()->text(), QString()); // a null field
    press(a, 2, 1);
    doubleClick(surface(a), cellCentre(*a, 2, 1));
    ASSERT_TRUE(a->Editing());
    EXPECT_EQ(a->txtEdit()->text(), QStringLiteral("Stahl"));
    a->txtEdit()->setText(QStringLiteral("Beton6"));
    press(a, 1, 2);
    EXPECT_EQ(rs.records[1][0].toString(), QStringLiteral("Beto"));
    EXPECT_GE(rs.updates, 1);
    EXPECT_EQ(a->cellStore().text(1, 2), QStringLiteral("2")); // the store is not written
}

// A lookup or recordset edit whose cell the host cut off the grid has no
// stored text to give AfterEdit: a press on another cell fails at the event
// with the index error and the edit stays open, until the grid holds its
// cell again. The grid's own press tells the user.
TEST_F(TwoGridHost, ALookupOrRecordsetEditWhoseCellTheHostCutOffFailsAtAfterEditAndStaysOpen)
{
    const QString indexError = QStringLiteral("Index außerhalb des gültigen Bereichs");
    FakeRecordset rs;
    for (bool recordset : {false, true}) {
        SCOPED_TRACE(recordset);
        WideSheet* s = recordset ? b : a;
        QStringList& log = recordset ? hostB.log : hostA.log;
        int row = 20, col = 2;
        if (recordset) {
            s->setRecordset(&rs);
            row = 3;
            col = 1;
        } else {
            for (int i = 0; i < 20; ++i)
                s->AddItem(QStringLiteral("x\ty\tz"));
            s->AddLookup(2, QStringLiteral("Lager"));
        }
        s->setRow(row);
        s->setCol(col);
        s->cmdLookup()->hide();
        s->DblClick();
        ASSERT_TRUE(s->Editing());
        if (recordset)
            s->txtEdit()->setText(QStringLiteral("Kies"));
        errorOf([&] { s->setRows(row - 1); });
        ASSERT_EQ(s->Rows(), row - 1);
        log.clear();
        const QPoint other = cellCentre(*s, 1, recordset ? 2 : 3);
        EXPECT_EQ(errorOf([&] { s->MouseDown(1, 0, float(other.x()), float(other.y())); }), 9);
        s->MouseUp(1, 0, float(other.x()), float(other.y()));
        {
            platform::test::ScriptedMessages messages;
            messages.expectExactly(indexError, QStringLiteral("Fehler"));
            click(surface(s), other);
        }
        EXPECT_TRUE(s->Editing());
        EXPECT_EQ(s->txtEdit()->isVisible(), recordset);
        EXPECT_EQ(s->Row(), row);
        EXPECT_TRUE(log.filter(QStringLiteral("AfterEdit")).isEmpty()) << log.join(QLatin1Char(' ')).toStdString();

        errorOf([&] { s->setRows(row); });
        log.clear();
        s->MouseDown(1, 0, float(other.x()), float(other.y()));
        s->MouseUp(1, 0, float(other.x()), float(other.y()));
        EXPECT_FALSE(s->Editing());
        EXPECT_EQ(log.filter(QStringLiteral("AfterEdit")),
                  QStringList({QStringLiteral("%1:AfterEdit(%2,%3,%4)").arg(recordset ? "B" : "A").arg(row).arg(col).arg(s->TextMatrix(row, col))}));
    }
    EXPECT_EQ(rs.records[2][0].toString(), QStringLiteral("Kies"));
}

} // namespace
