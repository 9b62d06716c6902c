#include "platform/ui/value_box.h"

#include "platform/core/context.h"
#include "platform/ui/focus_moves.h"
#include "platform/ui/form.h"
#include "platform/ui/keys.h"
#include "platform/ui/main_form.h"
#include "platform/ui/twips.h"
#include "platform/testing/scripted_messages.h"
#include "platform/testing/ui_input.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <cctype>
#include <iterator>
#include <limits>

#include <memory>

#include <gtest/gtest.h>

using platform::Context;
using platform::ValueBox2;
using platform::ValueBox4;
using platform::test::pressEnter;
using platform::test::typeText;

namespace {

void typeEntry(platform::ValueBoxBase& box, const QString& text)
{
    box.field()->selectAll();
    typeText(box.field(), text);
    pressEnter(box.field());
}

} // namespace

// A refused entry keeps the old value, stays in the field, selected, and a
// message says why: never a silent revert.
TEST(ValueBox, TypedEntryOutsideLimitsIsRefusedAndOldValueStays)
{
    Context::instance().setDecimalSeparator(QLatin1Char(','));
    platform::test::ScriptedMessages messages;
    ValueBox2 box;
    box.setMinvalue(0);
    box.setMaxvalue(10);
    box.setPrec(QStringLiteral("0.00"));
    box.setValue(2.5);

    messages.expectExactly(QStringLiteral("Der Wert muss zwischen 0 und 10 liegen. Der bisherige Wert 2,5 bleibt."),
                           QStringLiteral("Eingabe"));
    typeEntry(box, QStringLiteral("12"));
    EXPECT_DOUBLE_EQ(box.value(), 2.5);
    EXPECT_EQ(box.text(), QStringLiteral("12"));
    EXPECT_EQ(box.field()->selectedText(), QStringLiteral("12"));
    EXPECT_FALSE(box.refusal().isEmpty());

    messages.expect(QStringLiteral("zwischen 0 und 10"));
    typeEntry(box, QStringLiteral("-1"));
    EXPECT_DOUBLE_EQ(box.value(), 2.5);
    EXPECT_EQ(box.text(), QStringLiteral("-1"));

    typeEntry(box, QStringLiteral("7,25"));
    EXPECT_DOUBLE_EQ(box.value(), 7.25);
    EXPECT_EQ(box.text(), QStringLiteral("7,25"));

    // The limits themselves are allowed.
    typeEntry(box, QStringLiteral("10"));
    EXPECT_DOUBLE_EQ(box.value(), 10.0);
}

TEST(ValueBox, TextThatIsNoNumberIsRefused)
{
    Context::instance().setDecimalSeparator(QLatin1Char(','));
    platform::test::ScriptedMessages messages;
    ValueBox2 box;
    box.setValue(3);
    const struct {
        QString typed;
        QString reason;
    } cases[] = {{QStringLiteral(""), QStringLiteral("Es ist kein Wert eingegeben.")},
                 {QStringLiteral("-"), QStringLiteral("\"-\" ist keine Zahl.")},
                 {QStringLiteral("1,2,3"), QStringLiteral("\"1,2,3\" ist keine Zahl.")},
                 {QStringLiteral("e"), QStringLiteral("\"e\" ist keine Zahl.")},
                 {QStringLiteral("1.500,5"), QStringLiteral("\"1.500,5\" ist keine Zahl.")},
                 {QStringLiteral("abc"), QStringLiteral("\"abc\" ist keine Zahl.")},
                 {QStringLiteral("1.500"), QStringLiteral("Mehrdeutige Eingabe 1.500: bitte 1,5 oder 1500 eingeben.")},
                 {QStringLiteral("-12.345"), QStringLiteral("Mehrdeutige Eingabe -12.345: bitte -12,345 oder -12345 eingeben.")}};
    for (const auto& [bad, reason] : cases) {
        messages.expectExactly(reason + QStringLiteral(" Der bisherige Wert 3 bleibt."), QStringLiteral("Eingabe"));
        box.field()->setText(bad);
        box.field()->setModified(true);
        EXPECT_FALSE(box.commitEntry());
        EXPECT_DOUBLE_EQ(box.value(), 3.0) << bad.toStdString();
        EXPECT_EQ(box.text(), bad);
    }
    // Mended, the entry is taken and shown in the box's own form.
    box.field()->setText(QStringLiteral("4.5"));
    box.field()->setModified(true);
    EXPECT_TRUE(box.refusal().isEmpty());
    EXPECT_TRUE(box.commitEntry());
    EXPECT_DOUBLE_EQ(box.value(), 4.5);
    EXPECT_EQ(box.text(), QStringLiteral("4,5"));
}

// A letter is typed like any character, so that the entry is refused where
// the engineer sees it ("x7y" never becomes 7, "1o" never 1).
TEST(ValueBox, LettersAreTypedAndRefused)
{
    Context::instance().setDecimalSeparator(QLatin1Char(','));
    platform::test::ScriptedMessages messages;
    ValueBox2 box;
    box.setValue(5);
    for (const QString& typed : {QStringLiteral("x7y"), QStringLiteral("1o"), QStringLiteral("1O0")}) {
        messages.expectExactly(QStringLiteral("\"") + typed + QStringLiteral("\" ist keine Zahl. Der bisherige Wert 5 bleibt."),
                               QStringLiteral("Eingabe"));
        typeEntry(box, typed);
        EXPECT_EQ(box.text(), typed);
        EXPECT_DOUBLE_EQ(box.value(), 5.0) << typed.toStdString();
    }
}

// A length limit stops the typing: a character beyond it does not enter and
// no message is shown; what the field holds is the entry, in the dialog box
// and the cell editor alike ("1,23456" gives 1,2345).
struct LengthCase {
    const char* what;
    int maxLength;
    double min, max;
    const char* typed;
    const char* shown;
    const char* message; // nullptr: taken
    double used;
};

void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.what; }

class ValueBoxLengthLimit : public ::testing::TestWithParam<LengthCase> {};

TEST_P(ValueBoxLengthLimit, TypingStopsAtTheLimit)
{
    const LengthCase& c = GetParam();
    Context::instance().setDecimalSeparator(QLatin1Char(','));
    for (const bool cellEditor : {false, true}) {
        SCOPED_TRACE(cellEditor ? "ValueBox4" : "ValueBox2");
        std::unique_ptr<platform::ValueBoxBase> box;
        if (cellEditor)
            box = std::make_unique<ValueBox4>();
        else
            box = std::make_unique<ValueBox2>();
        box->setMinvalue(c.min);
        box->setMaxvalue(c.max);
        box->setMaxlength(c.maxLength);
        box->setValue(1);
        platform::test::ScriptedMessages messages;
        if (c.message)
            messages.expectExactly(QString::fromUtf8(c.message), QStringLiteral("Eingabe"));
        box->field()->selectAll();
        typeText(box->field(), QString::fromUtf8(c.typed));
        EXPECT_EQ(box->field()->text(), QString::fromUtf8(c.shown)) << c.what;
        EXPECT_EQ(box->refusal().isEmpty(), c.message == nullptr) << c.what;
        pressEnter(box->field());
        EXPECT_DOUBLE_EQ(box->value(), c.used) << c.what;
        EXPECT_EQ(messages.pending(), 0) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, ValueBoxLengthLimit,
    ::testing::Values(
        // a load-case factor of at most 5 characters
        LengthCase{"point and decimals beyond the limit", 5, 0, 999, "12.500", "12.50", nullptr, 12.5},
        LengthCase{"decimals beyond the limit", 5, 0, 999, "1,23456", "1,234", nullptr, 1.234},
        LengthCase{"as long as the limit", 5, 0, 999, "1,234", "1,234", nullptr, 1.234},
        // a scale of at most 4 characters
        LengthCase{"ambiguous point within the limit", 4, -10, 10, "1.500", "1.50", nullptr, 1.5},
        LengthCase{"ambiguous point", 5, -10, 10, "1.500", "1.500",
            "Mehrdeutige Eingabe 1.500: bitte 1,5 oder 1500 eingeben. Der bisherige Wert 1 bleibt.", 1},
        LengthCase{"short scale", 4, -10, 10, "-2,5", "-2,5", nullptr, -2.5},
        // a moment of at most 7 characters
        LengthCase{"third decimal beyond the limit", 7, -100000, 100000, "1234,567", "1234,56", nullptr, 1234.56},
        LengthCase{"sign beyond the limit", 7, -100000, 100000, "-1234,56", "-1234,5", nullptr, -1234.5},
        LengthCase{"digits beyond the limit", 7, -100000, 100000, "12345678", "1234567",
            "Der Wert muss zwischen -100000 und 100000 liegen. Der bisherige Wert 1 bleibt.", 1},
        LengthCase{"letters beyond the limit", 2, 0, 100, "1x2y34", "1x",
            "\"1x\" ist keine Zahl. Der bisherige Wert 1 bleibt.", 1}),
    [](const ::testing::TestParamInfo<LengthCase>& info) {
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p)))
                name.push_back(*p);
        return name;
    });

// What the program writes stays whole, also beyond the limit; the engineer
// may shorten it but not lengthen it, and of a paste only what fits enters.
// A plain text field limited the same way behaves alike.
TEST(ValueBoxLengthLimit, AWrittenValueStaysWholeAndOnlyTypingIsLimited)
{
    Context::instance().setDecimalSeparator(QLatin1Char(','));
    platform::test::ScriptedMessages messages;
    ValueBox2 box;
    box.setMaxlength(5);
    box.setValue(3.33333333);
    EXPECT_EQ(box.text(), QStringLiteral("3,33333333"));
    QLineEdit* f = box.field();
    f->end(false);
    typeText(f, QStringLiteral("4"));
    EXPECT_EQ(box.text(), QStringLiteral("3,33333333"));
    platform::test::pressKey(f, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), QStringLiteral("3,3333333"));
    typeText(f, QStringLiteral("4"));
    EXPECT_EQ(box.text(), QStringLiteral("3,3333333"));
    pressEnter(f);
    EXPECT_DOUBLE_EQ(box.value(), 3.3333333);

    // A paste that fits enters whole, of a longer one what fits; the box
    // takes it as an entry.
    box.setValue(12);
    f->end(false);
    QGuiApplication::clipboard()->setText(QStringLiteral("345"));
    f->paste();
    EXPECT_EQ(box.text(), QStringLiteral("12345"));
    box.setValue(12);
    f->end(false);
    QGuiApplication::clipboard()->setText(QStringLiteral("3456"));
    f->paste();
    EXPECT_EQ(box.text(), QStringLiteral("12345"));
    pressEnter(f);
    EXPECT_DOUBLE_EQ(box.value(), 12345.0);

    QLineEdit plain;
    platform::limitTypedLength(&plain, 3);
    plain.setText(QStringLiteral("1234567890"));
    EXPECT_EQ(plain.text(), QStringLiteral("1234567890"));
    plain.clear();
    typeText(&plain, QStringLiteral("0033"));
    EXPECT_EQ(plain.text(), QStringLiteral("003"));

    // A rule the field had before the limit still holds: no double quote.
    QLineEdit named;
    named.setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\"]*")), &named));
    platform::limitTypedLength(&named, 4);
    typeText(&named, QStringLiteral("a\"bcde"));
    EXPECT_EQ(named.text(), QStringLiteral("abcd"));
    named.clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("a\"b"));
    named.paste();
    EXPECT_EQ(named.text(), QString());
    QGuiApplication::clipboard()->setText(QStringLiteral("abcdef"));
    named.paste();
    EXPECT_EQ(named.text(), QStringLiteral("abcd"));
    EXPECT_EQ(messages.pending(), 0);
}

// An edit that would run past the limit inserts what fits beside the text it
// keeps: a replaced selection goes, the rest of the inserted run is dropped,
// the cursor stands after what went in. The edit stays the engineer's (one
// of which nothing goes in leaves the field as it was), so a further key is
// limited as well.
struct FitCase {
    const char* what;
    int maxLength;
    const char* written; // set by the program
    int selStart, selLength; // selLength 0: the cursor at selStart
    bool paste; // else typed
    const char* inserted;
    const char* result;
    int cursor;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.what; }

class TypedLengthFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(TypedLengthFit, InsertsWhatFits)
{
    const FitCase& c = GetParam();
    QLineEdit field;
    platform::limitTypedLength(&field, c.maxLength);
    field.setText(QString::fromUtf8(c.written));
    if (c.selLength > 0)
        field.setSelection(c.selStart, c.selLength);
    else
        field.setCursorPosition(c.selStart);
    if (c.paste) {
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.inserted));
        field.paste();
    } else {
        typeText(&field, QString::fromUtf8(c.inserted));
    }
    const QString result = QString::fromUtf8(c.result);
    EXPECT_EQ(field.text(), result);
    EXPECT_EQ(field.cursorPosition(), c.cursor);
    EXPECT_EQ(field.isModified(), result != QString::fromUtf8(c.written));
    field.end(false);
    typeText(&field, QStringLiteral("y"));
    const bool full = c.maxLength > 0 && result.size() >= c.maxLength;
    EXPECT_EQ(field.text(), full ? result : result + QLatin1Char('y'));
}

INSTANTIATE_TEST_SUITE_P(Edits, TypedLengthFit,
    ::testing::Values(
        FitCase{"paste at the end", 10, "12345", 5, 0, true, "abcdefghij", "12345abcde", 10},
        FitCase{"paste in the middle", 10, "12345", 2, 0, true, "abcdefghij", "12abcde345", 7},
        FitCase{"paste over a selection", 10, "1234567890", 3, 4, true, "abcdef", "123abcd890", 7},
        FitCase{"paste that fits", 10, "12", 2, 0, true, "345", "12345", 5},
        FitCase{"paste into a full field", 10, "1234567890", 4, 0, true, "ab", "1234567890", 4},
        FitCase{"paste repeating the text around it", 3, "ab", 1, 0, true, "bab", "abb", 2},
        FitCase{"typing over a selection of a longer written text", 10, "123456789012345", 0, 5, false, "x",
            "6789012345", 0},
        FitCase{"paste over a selection of a longer written text", 10, "123456789012345", 0, 2, true, "xy",
            "3456789012345", 0},
        FitCase{"typing into a longer written text", 10, "123456789012345", 3, 0, false, "x", "123456789012345", 3},
        FitCase{"no limit", 0, "12345", 5, 0, true, "abcdefghij", "12345abcdefghij", 15}),
    [](const ::testing::TestParamInfo<FitCase>& info) {
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p)))
                name.push_back(*p);
        return name;
    });

// Limits on one side only are said in plain German.
TEST(ValueBox, OneSidedLimitIsSaid)
{
    Context::instance().setDecimalSeparator(QLatin1Char(','));
    platform::test::ScriptedMessages messages;
    ValueBox2 box;
    box.setValue(5);
    box.setMaxvalue(10000);
    messages.expectExactly(QStringLiteral("Der Wert darf höchstens 10000 betragen. Der bisherige Wert 5 bleibt."),
                           QStringLiteral("Eingabe"));
    typeEntry(box, QStringLiteral("10001"));
    EXPECT_DOUBLE_EQ(box.value(), 5.0);
    box.setMaxvalue(std::numeric_limits<double>::max());
    box.setMinvalue(0.5);
    messages.expectExactly(QStringLiteral("Der Wert muss mindestens 0,5 betragen. Der bisherige Wert 5 bleibt."),
                           QStringLiteral("Eingabe"));
    typeEntry(box, QStringLiteral("0,4"));
    EXPECT_DOUBLE_EQ(box.value(), 5.0);
    EXPECT_EQ(messages.pending(), 0);
}

// The message names the sides a box has, whatever number stands for an open
// one, and each limit as the box shows a value: in its pattern's digits, and
// where those digits would carry a limit past itself, the last value the box
// shows inside it (a limit taken from a single, 10,046 held as
// 10,0459995269775, is 10,045 in three decimals).
struct LimitCase {
    const char* pattern;
    double min, max;
    const char* typed;
    const char* message;
};

class ValueBoxLimitMessage : public ::testing::TestWithParam<LimitCase> {};

TEST_P(ValueBoxLimitMessage, NamesTheLimitsAsTheBoxShowsThem)
{
    const LimitCase& c = GetParam();
    Context::instance().setDecimalSeparator(QLatin1Char(','));
    platform::test::ScriptedMessages messages;
    for (int kind = 0; kind < 2; ++kind) {
        std::unique_ptr<platform::ValueBoxBase> box;
        if (kind == 0)
            box = std::make_unique<ValueBox2>();
        else
            box = std::make_unique<ValueBox4>();
        box->setPrec(QString::fromLatin1(c.pattern));
        box->setMinvalue(c.min);
        box->setMaxvalue(c.max);
        box->setValue(4);
        messages.expectExactly(QString::fromUtf8(c.message) + QStringLiteral(" Der bisherige Wert 4 bleibt."),
                               QStringLiteral("Eingabe"));
        typeEntry(*box, QString::fromUtf8(c.typed));
        EXPECT_DOUBLE_EQ(box->value(), 4.0);
        EXPECT_EQ(messages.pending(), 0);
    }
}

constexpr double kSingleMax = std::numeric_limits<float>::max();

INSTANTIATE_TEST_SUITE_P(Limits, ValueBoxLimitMessage,
    ::testing::Values(
        LimitCase{"0.0", -1e300, 20, "25", "Der Wert darf höchstens 20 betragen."},
        LimitCase{"0.00", -1e300, 200, "200,01", "Der Wert darf höchstens 200 betragen."},
        LimitCase{"", -kSingleMax, 5000, "6000", "Der Wert darf höchstens 5000 betragen."},
        LimitCase{"", -std::numeric_limits<double>::max(), 5000, "6000", "Der Wert darf höchstens 5000 betragen."},
        LimitCase{"0.00", 0.1, 1e300, "0", "Der Wert muss mindestens 0,1 betragen."},
        LimitCase{"0.0", -5, kSingleMax, "-6", "Der Wert muss mindestens -5 betragen."},
        LimitCase{"0.000", 0, double(10.046f), "10,047", "Der Wert muss zwischen 0 und 10,045 liegen."},
        LimitCase{"0.000", double(-10.046f), 0, "-10,047", "Der Wert muss zwischen -10,045 und 0 liegen."},
        LimitCase{"0.0##", 0, double(2.3f), "3", "Der Wert muss zwischen 0 und 2,299 liegen."},
        LimitCase{"0.0", 0.04, 1e300, "0", "Der Wert muss mindestens 0,1 betragen."},
        LimitCase{"0", -10.5, 10.5, "11", "Der Wert muss zwischen -10 und 10 liegen."}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return "Case" + std::to_string(info.index); });

// The value kept is named as the box shows it too: a single written by the
// program (10,046 held as 10,0459995269775) in the box's three decimals.
TEST(ValueBox, KeptValueIsNamedAsTheBoxShowsIt)
{
    Context::instance().setDecimalSeparator(QLatin1Char(','));
    platform::test::ScriptedMessages messages;
    ValueBox4 box;
    box.setPrec(QStringLiteral("0.000"));
    box.setMinvalue(0);
    box.setMaxvalue(12);
    box.setValue(double(10.046f));
    EXPECT_EQ(box.text(), QStringLiteral("10,046"));
    messages.expectExactly(QStringLiteral("Der Wert muss zwischen 0 und 12 liegen. Der bisherige Wert 10,046 bleibt."),
                           QStringLiteral("Eingabe"));
    typeEntry(box, QStringLiteral("13"));
    EXPECT_EQ(box.value(), double(10.046f));
    EXPECT_EQ(messages.pending(), 0);
}

// The engineer leaves a box with Tab. Whatever was typed, the box then shows
// the value that is used, and the program's lostFocus handler reads that
// value; a refused entry is reported once with the reason.
struct LeaveCase {
    const char* what;
    QStringList steps; // typed texts; "\n" after one presses Enter, else Tab
    QStringList messages; // exact refusals, in order
    double used;
    const char* shown;
};

class ValueBoxLeftWithTab : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(ValueBoxLeftWithTab, BoxShowsTheValueUsed)
{
    const LeaveCase& c = GetParam();
    Context::instance().setDecimalSeparator(QLatin1Char(','));
    platform::test::ScriptedMessages messages;
    for (const QString& m : c.messages)
        messages.expectExactly(m, QStringLiteral("Eingabe"));
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* box = new ValueBox2(&window);
    auto* next = new ValueBox2(&window);
    layout->addWidget(box);
    layout->addWidget(next);
    box->setMinvalue(0);
    box->setMaxvalue(1000);
    box->setValue(100);
    double copied = -1;
    QObject::connect(box, &ValueBox2::lostFocus, [&] { copied = box->value(); });
    ASSERT_TRUE(platform::test::showActive(&window));
    for (const QString& step : c.steps) {
        box->field()->setFocus();
        QApplication::processEvents();
        box->field()->selectAll();
        const bool enter = step.endsWith(QLatin1Char('\n'));
        const QString typed = enter ? step.chopped(1) : step;
        if (typed.isEmpty())
            platform::test::pressKey(box->field(), Qt::Key_Backspace, QStringLiteral("\b"));
        else
            typeText(box->field(), typed);
        if (enter)
            pressEnter(box->field());
        else
            platform::test::pressKey(box->field(), Qt::Key_Tab, QStringLiteral("\t"));
    }
    if (box->field()->hasFocus())
        platform::test::pressKey(box->field(), Qt::Key_Tab, QStringLiteral("\t"));
    EXPECT_TRUE(next->field()->hasFocus()) << c.what;
    EXPECT_DOUBLE_EQ(box->value(), c.used) << c.what;
    EXPECT_DOUBLE_EQ(copied, c.used) << c.what;
    EXPECT_EQ(box->text(), QString::fromUtf8(c.shown)) << c.what;
    EXPECT_EQ(messages.pending(), 0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Entries, ValueBoxLeftWithTab,
    ::testing::Values(
        LeaveCase{"valid", {QStringLiteral("12")}, {}, 12, "12"},
        LeaveCase{"emptied", {QStringLiteral("")},
            {QStringLiteral("Es ist kein Wert eingegeben. Der bisherige Wert 100 bleibt.")}, 100, "100"},
        LeaveCase{"letter", {QStringLiteral("e")},
            {QStringLiteral("\"e\" ist keine Zahl. Der bisherige Wert 100 bleibt.")}, 100, "100"},
        LeaveCase{"letters around a digit", {QStringLiteral("x7y")},
            {QStringLiteral("\"x7y\" ist keine Zahl. Der bisherige Wert 100 bleibt.")}, 100, "100"},
        LeaveCase{"ambiguous point", {QStringLiteral("1.500")},
            {QStringLiteral("Mehrdeutige Eingabe 1.500: bitte 1,5 oder 1500 eingeben. Der bisherige Wert 100 bleibt.")}, 100, "100"},
        LeaveCase{"over the limit", {QStringLiteral("1e5")},
            {QStringLiteral("Der Wert muss zwischen 0 und 1000 liegen. Der bisherige Wert 100 bleibt.")}, 100, "100"},
        // Enter reports the refusal; Tab then puts the old value back without
        // saying it again.
        LeaveCase{"refused on Enter, then Tab", {QStringLiteral("e\n")},
            {QStringLiteral("\"e\" ist keine Zahl. Der bisherige Wert 100 bleibt.")}, 100, "100"},
        // The same refused text after a valid entry is reported again.
        LeaveCase{"refused twice around a valid entry",
            {QStringLiteral("12"), QStringLiteral("1e5\n"), QStringLiteral("12\n"), QStringLiteral("1e5")},
            {QStringLiteral("Der Wert muss zwischen 0 und 1000 liegen. Der bisherige Wert 12 bleibt."),
             QStringLiteral("Der Wert muss zwischen 0 und 1000 liegen. Der bisherige Wert 12 bleibt.")},
            12, "12"}),
    [](const ::testing::TestParamInfo<LeaveCase>& info) {
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p)))
                name.push_back(*p);
        return name;
    });

// Switching to another window or opening a menu leaves the focus in the
// box: its entry is neither taken nor refused, no leave is raised, and the
// return is no new entry. The leave comes when the focus moves on to another
// control of the window, with the typed entry.
struct AwayCase {
    const char* what;
    const char* typed;
    double used; // after the leave
    const char* shown; // after the leave
    const char* refusal; // told on the leave, or empty
};

class ValueBoxAway : public ::testing::TestWithParam<AwayCase> {};

// The reasons of the focus events a field receives.
struct FocusEvents : QObject {
    explicit FocusEvents(QWidget* w) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn)
            in.append(static_cast<QFocusEvent*>(e)->reason());
        else if (e->type() == QEvent::FocusOut)
            out.append(static_cast<QFocusEvent*>(e)->reason());
        return false;
    }
    QList<Qt::FocusReason> in, out;
};

// Opens a menu and closes it, switches to another window and back, shows a
// dialog over the window (which greys it) and closes it: the focus comes
// back to the field each time.
void goAwayAndBack(platform::Form& window, QWidget* field)
{
    // An opened menu tells the field so without taking Qt's focus from it.
    FocusEvents seen(field);
    QMenu menu;
    menu.addAction(QStringLiteral("Neu"));
    menu.popup(window.mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(platform::test::waitUntil([&] { return seen.out.contains(Qt::PopupFocusReason); }, "the menu"));
    menu.close();
    ASSERT_TRUE(platform::test::waitUntil([&] { return seen.in.contains(Qt::PopupFocusReason); }, "the menu closed"));
    ASSERT_TRUE(platform::test::showActive(&window));
    ASSERT_TRUE(platform::test::waitUntil([&] { return field->hasFocus(); }, "the focus back after the menu"));
    QWidget other;
    other.resize(100, 100);
    ASSERT_TRUE(platform::test::showActive(&other));
    EXPECT_FALSE(field->hasFocus());
    other.hide();
    ASSERT_TRUE(platform::test::showActive(&window));
    ASSERT_TRUE(platform::test::waitUntil([&] { return field->hasFocus(); }, "the focus back in the field"));
    EXPECT_TRUE(seen.out.contains(Qt::ActiveWindowFocusReason));
    auto* dialog = new platform::Form;
    dialog->setDeleteOnUnload(true);
    dialog->resize(100, 100);
    dialog->showModeless(&window);
    ASSERT_TRUE(platform::test::waitUntil([&] { return QApplication::activeWindow() == dialog; }, "the dialog"));
    EXPECT_FALSE(window.isEnabled());
    EXPECT_FALSE(field->hasFocus());
    dialog->unload();
    ASSERT_TRUE(platform::test::waitUntil([&] { return field->hasFocus(); }, "the focus back after the dialog"));
    // Both reasons also as the window system may deliver them alone.
    for (Qt::FocusReason away : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        QFocusEvent out(QEvent::FocusOut, away);
        QApplication::sendEvent(field, &out);
        QFocusEvent in(QEvent::FocusIn, away);
        QApplication::sendEvent(field, &in);
    }
    QApplication::processEvents();
}

TEST_P(ValueBoxAway, NeitherTakesNorLeaves)
{
    const AwayCase& c = GetParam();
    Context::instance().setDecimalSeparator(QLatin1Char(','));
    platform::test::ScriptedMessages messages;
    platform::Form window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLineEdit(&window)); // first in the focus chain
    auto* box = new ValueBox2(&window);
    auto* next = new ValueBox2(&window);
    layout->addWidget(box);
    layout->addWidget(next);
    box->setMinvalue(0);
    box->setMaxvalue(1000);
    box->setPrec(QStringLiteral("0.00"));
    box->setValue(10);
    int got = 0, lost = 0;
    double copied = -1;
    QObject::connect(box, &ValueBox2::gotFocus, [&] { ++got; });
    QObject::connect(box, &ValueBox2::lostFocus, [&] {
        ++lost;
        copied = box->value();
    });
    ASSERT_TRUE(platform::test::showActive(&window));
    box->field()->setFocus();
    ASSERT_TRUE(platform::test::waitUntil([&] { return box->field()->hasFocus(); }, "the box's focus"));
    QApplication::processEvents();
    box->field()->selectAll();
    typeText(box->field(), QString::fromUtf8(c.typed));
    const double before = box->value();
    ASSERT_EQ(got, 1);

    goAwayAndBack(window, box->field());
    QApplication::processEvents();
    EXPECT_EQ(lost, 0) << c.what;
    EXPECT_EQ(got, 1) << c.what;
    EXPECT_EQ(box->text(), QString::fromUtf8(c.typed)) << c.what;
    EXPECT_TRUE(box->field()->selectedText().isEmpty()) << c.what;
    EXPECT_DOUBLE_EQ(box->value(), before) << c.what;
    EXPECT_EQ(messages.shown().size(), 0) << c.what;

    if (*c.refusal)
        messages.expectExactly(QString::fromUtf8(c.refusal), QStringLiteral("Eingabe"));
    platform::test::pressKey(box->field(), Qt::Key_Tab, QStringLiteral("\t"));
    EXPECT_TRUE(next->field()->hasFocus()) << c.what;
    EXPECT_EQ(lost, 1) << c.what;
    EXPECT_DOUBLE_EQ(copied, c.used) << c.what;
    EXPECT_EQ(box->text(), QString::fromUtf8(c.shown)) << c.what;
    EXPECT_EQ(messages.pending(), 0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Entries, ValueBoxAway,
    ::testing::Values(AwayCase{"taken", "12,345", 12.35, "12,35", ""},
        AwayCase{"refused", "1e5", 10, "10,00",
            "Der Wert muss zwischen 0 und 1000 liegen. Der bisherige Wert 10 bleibt."}));

// A plain text box is left the same way: not on a switch to another window
// or an opened menu, where Qt's editingFinished comes too, nor on Enter; on
// every move to another control, whether its text changed or not.
TEST(ControlFocus, PlainTextBoxIsLeftOnlyForAnotherControl)
{
    platform::Form window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLineEdit(&window)); // first in the focus chain
    auto* field = new QLineEdit(&window);
    auto* next = new QLineEdit(&window);
    layout->addWidget(field);
    layout->addWidget(next);
    int got = 0, lost = 0, finished = 0;
    QString seenText;
    platform::ControlFocus* watch = platform::ControlFocus::of(field);
    EXPECT_EQ(platform::ControlFocus::of(field), watch);
    QObject::connect(watch, &platform::ControlFocus::gotFocus, [&] { ++got; });
    QObject::connect(watch, &platform::ControlFocus::lostFocus, [&] {
        ++lost;
        seenText = field->text();
    });
    QObject::connect(field, &QLineEdit::editingFinished, [&] { ++finished; });
    ASSERT_TRUE(platform::test::showActive(&window));
    field->setFocus();
    ASSERT_TRUE(platform::test::waitUntil([&] { return field->hasFocus(); }, "the field's focus"));
    EXPECT_EQ(got, 1);
    typeText(field, QStringLiteral("Titan"));
    goAwayAndBack(window, field);
    EXPECT_EQ(finished, 1);
    pressEnter(field);
    EXPECT_EQ(got, 1);
    EXPECT_EQ(lost, 0);

    platform::test::pressKey(field, Qt::Key_Tab, QStringLiteral("\t"));
    ASSERT_TRUE(next->hasFocus());
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(seenText, QStringLiteral("Titan"));
    platform::test::pressKey(next, Qt::Key_Backtab, QString(), Qt::ShiftModifier);
    ASSERT_TRUE(field->hasFocus());
    EXPECT_EQ(got, 2);
    platform::test::pressKey(field, Qt::Key_Tab, QStringLiteral("\t"));
    EXPECT_EQ(lost, 2);
}

// A table's focus watch counts only moves within its window: a move to
// another window (straight to its control or through no focus at all) and
// the return leave the table as it was.
TEST(ControlFocus, FollowFocusWithinCountsOnlyMovesInsideTheWindow)
{
    QWidget window, other;
    auto* table = new QWidget(&window);
    auto* cell = new QLineEdit(table);
    auto* button = new QLineEdit(&window);
    auto* elsewhere = new QLineEdit(&other);
    using M = platform::FocusMoves;
    struct Step {
        const char* what;
        QWidget* now;
        M::Move move;
        bool inside;
    };
    const Step steps[] = {
        {"into the cell", cell, M::Entered, true},
        {"to the table itself", table, M::None, true},
        {"to another window", elsewhere, M::None, true},
        {"back to the cell", cell, M::None, true},
        {"to no focus", nullptr, M::None, true},
        {"back again", cell, M::None, true},
        {"on to the button", button, M::Left, false},
        {"to another window", elsewhere, M::None, false},
        {"back to the button", button, M::None, false},
        {"into the table", table, M::Entered, true},
    };
    bool inside = false;
    for (const Step& s : steps) {
        EXPECT_EQ(platform::followFocusWithin(table, inside, s.now), s.move) << s.what;
        EXPECT_EQ(inside, s.inside) << s.what;
    }
}

// A value reopened from a file that holds it as a single (γM 1,3).
TEST(ValueBox, SingleIsShownAsEntered)
{
    ValueBox2 box;
    const float gammaM = 1.3f;
    box.setValue(gammaM);
    EXPECT_EQ(box.text(), QStringLiteral("1,3"));
    EXPECT_EQ(float(box.value()), gammaM);
    box.setValue(double(gammaM)); // a double keeps every digit it has
    EXPECT_EQ(box.text(), QStringLiteral("1,29999995231628"));
}

TEST(ValueBox, ValueWrittenByTheProgramIsKeptOutsideLimitsAndLength)
{
    ValueBox2 box;
    box.setMinvalue(0);
    box.setMaxvalue(10);
    box.setMaxlength(2);
    box.setPrec(QStringLiteral("0.000"));
    box.setValue(1234.5);
    EXPECT_DOUBLE_EQ(box.value(), 1234.5);
    EXPECT_EQ(box.text(), QStringLiteral("1234,500"));
    // Leaving the box untouched keeps the written value.
    box.commitEntry();
    EXPECT_DOUBLE_EQ(box.value(), 1234.5);
}

// A typed entry is the value as the box shows it: the pattern's rounding
// (half away from zero on the decimal digits) is the value used, the limits
// judge that value, and a count box refuses a fraction.
struct ShownCase {
    const char* pattern;
    double min, max;
    bool whole;
    const char* typed;
    const char* shown;
    double used;
    const char* refusal; // exact message, or none
};

class ValueBoxTypedEntry : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ValueBoxTypedEntry, IsTheValueTheBoxShows)
{
    const ShownCase& c = GetParam();
    Context::instance().setDecimalSeparator(QLatin1Char(','));
    platform::test::ScriptedMessages messages;
    if (c.refusal)
        messages.expectExactly(QString::fromUtf8(c.refusal), QStringLiteral("Eingabe"));
    ValueBox2 box;
    box.setPrec(QString::fromLatin1(c.pattern));
    box.setMinvalue(c.min);
    box.setMaxvalue(c.max);
    box.setWholenumber(c.whole);
    box.setValue(4);
    box.field()->selectAll();
    typeText(box.field(), QString::fromUtf8(c.typed));
    // A host reading the value while the entry is typed sees the value used.
    EXPECT_DOUBLE_EQ(box.value(), c.used);
    EXPECT_EQ(box.commitEntry(), c.refusal == nullptr);
    if (c.refusal)
        box.refreshText(); // as leaving the box does
    EXPECT_EQ(box.text(), QString::fromUtf8(c.shown));
    EXPECT_DOUBLE_EQ(box.value(), c.used);
    EXPECT_EQ(messages.pending(), 0);
    Context::instance().reset();
}

constexpr double kLow = -std::numeric_limits<double>::max();
constexpr double kHigh = std::numeric_limits<double>::max();

INSTANTIATE_TEST_SUITE_P(Entries, ValueBoxTypedEntry,
    ::testing::Values(
        ShownCase{"0.00", kLow, kHigh, false, "12,345", "12,35", 12.35, nullptr},
        ShownCase{"0.00", kLow, kHigh, false, "2,675", "2,68", 2.68, nullptr},
        ShownCase{"0.00", kLow, kHigh, false, "-0,004", "0,00", 0, nullptr},
        ShownCase{"0.0", kLow, kHigh, false, "99,96", "100,0", 100, nullptr},
        ShownCase{"0", kLow, kHigh, false, "2,5", "3", 3, nullptr},
        ShownCase{"0", kLow, kHigh, false, "-1,5", "-2", -2, nullptr},
        ShownCase{"0.0##", kLow, kHigh, false, "1,23456", "1,235", 1.235, nullptr},
        ShownCase{"#,##0.00", kLow, kHigh, false, "12345,678", "12.345,68", 12345.68, nullptr},
        ShownCase{"", kLow, kHigh, false, "1,23456789", "1,23456789", 1.23456789, nullptr},
        // The limits judge the value used: 100,04 is 100,0 and within.
        ShownCase{"0.0", 0, 100, false, "100,04", "100,0", 100, nullptr},
        ShownCase{"0.0", 0.1, 100, false, "0,04", "4,0", 4,
                  "Der Wert muss zwischen 0,1 und 100 liegen. Der bisherige Wert 4 bleibt."},
        // A count box: whole numbers only, in the table's wording.
        ShownCase{"0", 0, 100, true, "7", "7", 7, nullptr},
        ShownCase{"0", 0, 100, true, "2,0", "2", 2, nullptr},
        ShownCase{"0", 0, 100, true, "2,5", "4", 4, "„2,5“ ist keine ganze Zahl. Der bisherige Wert bleibt."},
        ShownCase{"0", 0, 100, true, "1.4", "4", 4, "„1.4“ ist keine ganze Zahl. Der bisherige Wert bleibt."},
        ShownCase{"", 0, 100, true, "0,001", "4", 4, "„0,001“ ist keine ganze Zahl. Der bisherige Wert bleibt."},
        ShownCase{"0", 0, 100, true, "200", "4", 4,
                  "Der Wert muss zwischen 0 und 100 liegen. Der bisherige Wert 4 bleibt."},
        ShownCase{"0", 0, 100, true, "x", "4", 4, "\"x\" ist keine Zahl. Der bisherige Wert 4 bleibt."}),
    [](const ::testing::TestParamInfo<ShownCase>& info) { return "Case" + std::to_string(info.index); });

// Count boxes take two or three characters: a fraction is said to be one,
// and a third digit does not enter.
TEST(ValueBox, CountBoxSaysFractionAndStopsAtItsLength)
{
    Context::instance().setDecimalSeparator(QLatin1Char(','));
    platform::test::ScriptedMessages messages;
    ValueBox2 box;
    box.setPrec(QStringLiteral("0"));
    box.setWholenumber(true);
    box.setMaxlength(3);
    box.setValue(4);
    messages.expectExactly(QStringLiteral("„2,5“ ist keine ganze Zahl. Der bisherige Wert bleibt."), QStringLiteral("Eingabe"));
    typeEntry(box, QStringLiteral("2,5"));
    EXPECT_DOUBLE_EQ(box.value(), 4);
    box.setMaxlength(2);
    typeEntry(box, QStringLiteral("123"));
    EXPECT_EQ(box.text(), QStringLiteral("12"));
    EXPECT_DOUBLE_EQ(box.value(), 12);
    EXPECT_EQ(messages.pending(), 0);
    Context::instance().reset();
}

// A value the program writes, one read from a file among them, stays exact
// behind its pattern; only what is typed is rounded, a fraction in a count
// box included.
TEST(ValueBox, ValueWrittenByTheProgramKeepsItsDigitsBehindThePattern)
{
    Context::instance().setDecimalSeparator(QLatin1Char(','));
    ValueBox2 box;
    box.setPrec(QStringLiteral("0.00"));
    box.setValue(12.345);
    EXPECT_EQ(box.text(), QStringLiteral("12,35"));
    EXPECT_DOUBLE_EQ(box.value(), 12.345);
    EXPECT_TRUE(box.commitEntry()); // left untouched
    EXPECT_DOUBLE_EQ(box.value(), 12.345);
    box.setWholenumber(true);
    box.setValue(2.5);
    EXPECT_DOUBLE_EQ(box.value(), 2.5);
    Context::instance().reset();
}

struct SeparatorCase {
    char decimal;
    const char* typed;
    double expected;
    const char* shown;
};

class ValueBoxSeparator : public ::testing::TestWithParam<SeparatorCase> {};

TEST_P(ValueBoxSeparator, FormatAndEntryFollowTheLocale)
{
    const SeparatorCase& c = GetParam();
    Context::instance().setDecimalSeparator(QLatin1Char(c.decimal));
    ValueBox2 box;
    box.setPrec(QStringLiteral("0.00"));
    box.setValue(0);
    typeEntry(box, QString::fromLatin1(c.typed));
    EXPECT_DOUBLE_EQ(box.value(), c.expected);
    EXPECT_EQ(box.text(), QString::fromLatin1(c.shown));
}

// Point and comma both read as the decimal separator, under either setting;
// neither is ever a thousands separator (a point that may be one is refused).
INSTANTIATE_TEST_SUITE_P(BothSeparators, ValueBoxSeparator,
    ::testing::Values(SeparatorCase{',', "3,125", 3.13, "3,13"}, SeparatorCase{'.', "3.125", 3.13, "3.13"},
        SeparatorCase{',', "0.125", 0.13, "0,13"}, SeparatorCase{'.', "-0,5", -0.5, "-0.50"},
        SeparatorCase{',', "4.5", 4.5, "4,50"}, SeparatorCase{'.', "1.500", 1.5, "1.50"},
        SeparatorCase{',', "1.2345", 1.23, "1,23"},
        SeparatorCase{'.', "1,500", 1.5, "1.50"}, SeparatorCase{',', "1e5", 100000.0, "100000,00"},
        SeparatorCase{'.', "-2.5E-1", -0.25, "-0.25"}, SeparatorCase{',', ",5", 0.5, "0,50"},
        SeparatorCase{'.', "7.", 7.0, "7.00"}, SeparatorCase{',', "+12", 12.0, "12,00"}),
    [](const ::testing::TestParamInfo<SeparatorCase>& info) {
        return std::string(info.param.decimal == ',' ? "Comma" : "Point") + std::to_string(info.index);
    });

// Caption, field and unit stand side by side from the box's left edge at
// their set widths, however much wider the box is: a caption 2000 twips wide
// puts a field of 1000 twips at 2000 (133 px at 15 twips a pixel, 67 px
// wide) and the unit at 3000 (200 px), also where the unit has no width of
// its own or no text.
TEST(ValueBox2, PartsStandFromTheLeftEdgeAtTheirWidths)
{
    const struct {
        const char* unit;
        double unitWidth; // < 0: not set
        double boxWidth;
    } cases[] = {
        {"m", 400, 3900}, {"", 400, 3900}, {"m", 400, 6000}, {"kN/m", -1, 3900}, {"m", 400, 3400},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.unit << " " << k.unitWidth << " " << k.boxWidth);
        ValueBox2 box;
        box.setLabeltext(QStringLiteral("Anzahl Felder ="));
        box.setDimension(QString::fromUtf8(k.unit));
        box.setLabeltextwidth(2000);
        box.setTextboxwidth(1000);
        if (k.unitWidth >= 0)
            box.setDimlabelwidth(k.unitWidth);
        box.resize(platform::twipsToPixels(k.boxWidth), 19);
        box.show();
        QLabel* caption = nullptr;
        QLabel* unit = nullptr;
        for (QLabel* l : box.findChildren<QLabel*>())
            (l->text() == QStringLiteral("Anzahl Felder =") ? caption : unit) = l;
        ASSERT_TRUE(caption && unit);
        EXPECT_EQ(caption->geometry().left(), 0);
        EXPECT_EQ(caption->width(), 133);
        EXPECT_EQ(box.field()->geometry().left(), 133);
        EXPECT_EQ(box.field()->width(), 67);
        EXPECT_EQ(unit->isVisible(), *k.unit != 0);
        if (*k.unit) {
            EXPECT_EQ(unit->geometry().left(), 200);
        }
    }
}

TEST(ValueBox4, ValidationSwitchAndWidthReadBack)
{
    platform::test::ScriptedMessages messages;
    ValueBox4 box;
    box.setMinvalue(0);
    box.setMaxvalue(1);
    box.setValue(0.5);
    messages.expect(QStringLiteral("zwischen 0 und 1"));
    typeEntry(box, QStringLiteral("5"));
    EXPECT_DOUBLE_EQ(box.value(), 0.5);
    box.setValidation(false);
    typeEntry(box, QStringLiteral("5"));
    EXPECT_DOUBLE_EQ(box.value(), 5.0);

    box.setBoxWidth(1001);
    EXPECT_DOUBLE_EQ(box.boxWidth(), 1001.0);
    EXPECT_EQ(box.width(), 67);
}

TEST(ValueBox4, KeyEventsReachTheHostAndCanBeSwallowed)
{
    ValueBox4 box;
    box.field()->clear();
    QList<int> downs;
    QList<int> presses;
    QObject::connect(&box, &ValueBox4::keyDown, [&](int& code, int) {
        downs << code;
        if (code == platform::vbKeyReturn)
            code = 0;
    });
    QObject::connect(&box, &ValueBox4::keyPress, [&](int& ascii) {
        presses << ascii;
        if (ascii == '9')
            ascii = 0;
    });
    typeText(box.field(), QStringLiteral("19"));
    pressEnter(box.field());
    EXPECT_EQ(downs, (QList<int>{'1', '9', platform::vbKeyReturn}));
    EXPECT_EQ(presses, (QList<int>{'1', '9'}));
    EXPECT_EQ(box.field()->text(), QStringLiteral("1"));
}

TEST(ValueBox4, HostReadingOnAKeySeesTheTypedValue)
{
    ValueBox4 box;
    box.setMinvalue(0);
    box.setMaxvalue(100);
    box.setValue(1);
    QList<double> seen;
    QObject::connect(&box, &ValueBox4::keyDown, [&](int& code, int) {
        if (code == platform::vbKeyDown)
            seen << box.value();
    });
    box.field()->selectAll();
    typeText(box.field(), QStringLiteral("55"));
    platform::test::pressKey(box.field(), Qt::Key_Down);
    typeText(box.field(), QStringLiteral("5")); // 555: over the limit
    platform::test::pressKey(box.field(), Qt::Key_Down);
    EXPECT_EQ(seen, (QList<double>{55.0, 1.0}));
    platform::test::ScriptedMessages messages;
    messages.expect(QStringLiteral("zwischen 0 und 100"));
    EXPECT_FALSE(box.commitEntry());
    EXPECT_DOUBLE_EQ(box.value(), 1.0);
    EXPECT_EQ(box.text(), QStringLiteral("555"));
}

// A main window's menu shortcut wins over the field's own key binding
// (Ctrl+U deletes to the line start, Ctrl+E goes to its end, Ctrl+C copies,
// Ctrl+X cuts, Ctrl+V pastes, Ctrl+A selects all): the command runs, the
// field is left as it was and raises no key press.
struct ShortcutCase {
    bool cellEditor; // ValueBox4, else ValueBox2
    Qt::Key key;
    int command; // index of the menu command that must fire
};

class ValueBoxMenuShortcut : public ::testing::TestWithParam<ShortcutCase> {};

TEST_P(ValueBoxMenuShortcut, MenuCommandFiresAndTheFieldKeepsItsText)
{
    const ShortcutCase c = GetParam();
    platform::MainForm main;
    main.resize(400, 200);
    QMenu* file = platform::addMenu(main.menuBar(), QStringLiteral("&Datei"));
    const char* keys[] = {"Ctrl+U", "Ctrl+E", "Ctrl+C", "Ctrl+X", "Ctrl+V", "Ctrl+A"};
    int fired[std::size(keys)] = {};
    for (std::size_t i = 0; i < std::size(keys); ++i)
        platform::addMenuCommand(file, QString::fromLatin1(keys[i]), QKeySequence(QString::fromLatin1(keys[i])),
                                 [&fired, i] { ++fired[i]; });
    std::unique_ptr<platform::ValueBoxBase> box;
    if (c.cellEditor)
        box = std::make_unique<ValueBox4>(main.client());
    else
        box = std::make_unique<ValueBox2>(main.client());
    box->setValue(250);
    int keyPresses = 0;
    QObject::connect(box.get(), &platform::ValueBoxBase::keyPress, box.get(), [&keyPresses](int&) { ++keyPresses; });
    ASSERT_TRUE(platform::test::showActive(&main));
    box->field()->setFocus();
    box->field()->setSelection(1, 2);
    QApplication::clipboard()->setText(QStringLiteral("7,5"));

    platform::test::pressKey(box->field(), c.key, QString(QChar(c.key - Qt::Key_A + 1)), Qt::ControlModifier);
    for (std::size_t i = 0; i < std::size(keys); ++i)
        EXPECT_EQ(fired[i], int(i) == c.command ? 1 : 0) << keys[i];
    EXPECT_EQ(box->text(), QStringLiteral("250"));
    EXPECT_EQ(box->field()->selectedText(), QStringLiteral("50"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("7,5"));
    EXPECT_EQ(keyPresses, 0);
}

INSTANTIATE_TEST_SUITE_P(BothBoxes, ValueBoxMenuShortcut,
    ::testing::Values(ShortcutCase{false, Qt::Key_U, 0}, ShortcutCase{false, Qt::Key_E, 1},
        ShortcutCase{false, Qt::Key_C, 2}, ShortcutCase{false, Qt::Key_X, 3}, ShortcutCase{false, Qt::Key_V, 4},
        ShortcutCase{false, Qt::Key_A, 5}, ShortcutCase{true, Qt::Key_U, 0}, ShortcutCase{true, Qt::Key_E, 1},
        ShortcutCase{true, Qt::Key_C, 2}, ShortcutCase{true, Qt::Key_X, 3}, ShortcutCase{true, Qt::Key_V, 4},
        ShortcutCase{true, Qt::Key_A, 5}));

// Copy, cut, paste and select all that no menu command takes are the box's
// own: in the value boxes and in a plain text box alike.
struct EditKeyCase {
    Qt::Key key;
    const char* clipboardBefore;
    bool selectAll; // the text is selected before the key
    const char* textAfter;
    const char* selectedAfter;
    const char* clipboardAfter;
};

class BoxEditKeys : public ::testing::TestWithParam<EditKeyCase> {};

TEST_P(BoxEditKeys, FieldHandlesTheKeyThatNoMenuCommandTakes)
{
    const EditKeyCase c = GetParam();
    for (int kind = 0; kind < 3; ++kind) {
        platform::MainForm main;
        main.resize(400, 200);
        QMenu* file = platform::addMenu(main.menuBar(), QStringLiteral("&Datei"));
        int fired = 0;
        for (const char* key : {"Ctrl+N", "Ctrl+U"})
            platform::addMenuCommand(file, QString::fromLatin1(key), QKeySequence(QString::fromLatin1(key)), [&fired] { ++fired; });
        std::unique_ptr<QWidget> box;
        QLineEdit* field = nullptr;
        if (kind == 2) {
            auto* plain = new QLineEdit(main.client());
            plain->setText(QStringLiteral("250"));
            box.reset(plain);
            field = plain;
        } else {
            auto* valueBox = kind == 1 ? static_cast<platform::ValueBoxBase*>(new ValueBox4(main.client()))
                                       : static_cast<platform::ValueBoxBase*>(new ValueBox2(main.client()));
            valueBox->setValue(250);
            box.reset(valueBox);
            field = valueBox->field();
        }
        ASSERT_TRUE(platform::test::showActive(&main));
        field->setFocus();
        QApplication::clipboard()->setText(QString::fromLatin1(c.clipboardBefore));
        if (c.selectAll)
            field->selectAll();
        else
            field->setCursorPosition(3);

        platform::test::pressKey(field, c.key, QString(QChar(c.key - Qt::Key_A + 1)), Qt::ControlModifier);
        EXPECT_EQ(fired, 0) << kind;
        EXPECT_EQ(field->text(), QString::fromLatin1(c.textAfter)) << kind;
        EXPECT_EQ(field->selectedText(), QString::fromLatin1(c.selectedAfter)) << kind;
        EXPECT_EQ(QApplication::clipboard()->text(), QString::fromLatin1(c.clipboardAfter)) << kind;
    }
}

INSTANTIATE_TEST_SUITE_P(CopyCutPasteSelectAll, BoxEditKeys,
    ::testing::Values(EditKeyCase{Qt::Key_C, "alt", true, "250", "250", "250"},
        EditKeyCase{Qt::Key_X, "alt", true, "", "", "250"},
        EditKeyCase{Qt::Key_V, "7,5", true, "7,5", "", "7,5"},
        EditKeyCase{Qt::Key_A, "alt", false, "250", "250", "alt"}));
