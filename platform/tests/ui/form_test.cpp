#include "platform/ui/button_face.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/keys.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include "platform/testing/ui_input.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QScreen>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <array>
#include <cstdint>
#include <functional>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace platform;
using platform::test::pressEnter;
using platform::test::showActive;
using platform::test::typeText;
using platform::test::waitUntil;

namespace {

class LoggingForm : public Form {
public:
    QStringList log;
    bool refuseQuery = false;
    bool refuseUnload = false;

protected:
    void Form_Load() override { log << QStringLiteral("load"); }
    void Form_QueryUnload(bool& cancel, int mode) override
    {
        log << QStringLiteral("query %1").arg(mode);
        cancel = refuseQuery;
    }
    void Form_Unload(bool& cancel) override
    {
        log << QStringLiteral("unload");
        cancel = refuseUnload;
    }
};

} // namespace

TEST(Form, ModelessDialogDisablesItsOpenerUntilItIsClosed)
{
    Form main;
    setTwipsGeometry(&main, 0, 0, 6000, 4500);
    main.show();
    LoggingForm dialog;
    dialog.showModeless(&main);
    // show returned at once: the caller goes on while the dialog is open
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(main.isEnabled());
    EXPECT_EQ(dialog.log, QStringList{QStringLiteral("load")});

    dialog.close(); // the window's close button
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.isLoaded());
    EXPECT_TRUE(main.isEnabled());
    EXPECT_EQ(dialog.log, (QStringList{QStringLiteral("load"), QStringLiteral("query 0"), QStringLiteral("unload")}));
}

// The calculation settings open the output choice over the main window and
// then go: the main window stays greyed until the output choice goes too.
TEST(Form, OpenerStaysGreyedWhileAnotherDialogOverItIsOpen)
{
    Form main;
    setTwipsGeometry(&main, 0, 0, 6000, 4500);
    main.show();
    for (const bool firstGoesFirst : {true, false}) {
        SCOPED_TRACE(firstGoesFirst ? "the first dialog goes first" : "the second dialog goes first");
        LoggingForm first;
        LoggingForm second;
        first.showModeless(&main);
        second.showModeless(&main);
        (firstGoesFirst ? first : second).close();
        EXPECT_FALSE(main.isEnabled());
        (firstGoesFirst ? second : first).close();
        EXPECT_TRUE(main.isEnabled());
    }
}

TEST(Form, CancelledUnloadKeepsDialogAndOpenerState)
{
    Form main;
    main.show();
    for (bool query : {true, false}) {
        LoggingForm dialog;
        dialog.refuseQuery = query;
        dialog.refuseUnload = !query;
        dialog.showModeless(&main);
        EXPECT_FALSE(dialog.unload());
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_FALSE(main.isEnabled());
        dialog.refuseQuery = dialog.refuseUnload = false;
        EXPECT_TRUE(dialog.unload());
        EXPECT_TRUE(main.isEnabled());
    }
}

TEST(Form, DestroyedDialogReleasesItsOpener)
{
    Form main;
    {
        Form dialog;
        dialog.showModeless(&main);
        EXPECT_FALSE(main.isEnabled());
    }
    EXPECT_TRUE(main.isEnabled());
}

TEST(Form, TwipsArePlacedAtFifteenAPixel)
{
    Form f;
    setTwipsGeometry(&f, 1500, 750, 4800, 3600);
    EXPECT_EQ(f.geometry().size(), QSize(320, 240));
    EXPECT_DOUBLE_EQ(twipsWidth(&f), 4800.0);
    EXPECT_EQ(twipsToPixels(22), 1); // 1.47 pixels
    EXPECT_EQ(twipsToPixels(-22), -1);
}

namespace {

class EnterForm : public Form {
public:
    EnterForm()
    {
        auto* layout = new QVBoxLayout(this);
        first = new ValueBox2(this);
        second = new QLineEdit(this);
        layout->addWidget(first);
        layout->addWidget(second);
        setKeyPreview(true);
        setEnterMovesFocus(true);
    }
    ValueBox2* first;
    QLineEdit* second;
    int keyPresses = 0;

protected:
    void Form_KeyPress(int&) override { ++keyPresses; }
};

} // namespace

TEST(Form, EnterMovesTheFocusToTheNextFieldAndTakesTheEntry)
{
    EnterForm f;
    f.first->setMinvalue(0);
    f.first->setMaxvalue(100);
    ASSERT_TRUE(showActive(&f));
    f.first->setFocus();
    ASSERT_TRUE(f.first->field()->hasFocus());

    f.first->field()->selectAll();
    typeText(f.first->field(), QStringLiteral("42"));
    pressEnter(f.first->field());
    EXPECT_TRUE(f.second->hasFocus());
    EXPECT_DOUBLE_EQ(f.first->value(), 42.0);
    EXPECT_EQ(f.keyPresses, 3); // the form saw every key, once

    // the field is left by Enter, so an entry over the limit is refused there
    f.first->setFocus();
    f.first->field()->selectAll();
    typeText(f.first->field(), QStringLiteral("420"));
    pressEnter(f.first->field());
    EXPECT_TRUE(f.second->hasFocus());
    EXPECT_DOUBLE_EQ(f.first->value(), 42.0);
}

// Enter moves on only from the controls whose names begin with one of the
// prefixes given; on a button it presses it, elsewhere it does nothing more.
TEST(Form, EnterMovesOnOnlyFromTheNamedControls)
{
    Form f;
    auto* layout = new QVBoxLayout(&f);
    auto* text = new QLineEdit(&f);
    text->setObjectName(QStringLiteral("Text1"));
    auto* box = new ValueBox2(&f);
    box->setObjectName(QStringLiteral("Textbox2"));
    auto* combo = new QComboBox(&f);
    combo->setObjectName(QStringLiteral("Combo1"));
    auto* check = new QCheckBox(QStringLiteral("Check"), &f);
    check->setObjectName(QStringLiteral("Check1"));
    auto* button = new QPushButton(QStringLiteral("Zurück"), &f);
    button->setObjectName(QStringLiteral("ComEnde"));
    auto* last = new QLineEdit(&f);
    last->setObjectName(QStringLiteral("Text9"));
    for (QWidget* w : std::initializer_list<QWidget*>{text, box, combo, check, button, last})
        layout->addWidget(w);
    int pressed = 0;
    QObject::connect(button, &QPushButton::clicked, [&pressed] { ++pressed; });
    f.setKeyPreview(true);
    f.setEnterMovesFocusFrom({QStringLiteral("Text"), QStringLiteral("Comb")});
    ASSERT_TRUE(showActive(&f));

    struct Case {
        QWidget* from;
        QWidget* focusOn; // where the focus is after Enter
        QWidget* key;     // the widget that takes the key
        int presses;
    };
    const Case cases[] = {
        {text, box, text, 0},
        {box, combo, box->field(), 0},
        {combo, check, combo, 0},
        {check, check, check, 0},
        {button, button, button, 1},
    };
    for (const Case& c : cases) {
        pressed = 0;
        c.from->setFocus();
        pressEnter(c.key);
        EXPECT_TRUE(c.focusOn->hasFocus() || c.focusOn->isAncestorOf(QApplication::focusWidget()))
            << c.from->objectName().toStdString();
        EXPECT_EQ(pressed, c.presses) << c.from->objectName().toStdString();
    }
}

namespace {
// A form whose own key handling may take Enter.
class EnterTakingForm : public Form {
public:
    bool takesEnter = false;

protected:
    void Form_KeyPress(int& keyAscii) override
    {
        if (takesEnter && keyAscii == vbKeyReturn)
            keyAscii = 0;
    }
};
} // namespace

// Enter on a focused button presses it in every form, not in dialogs only:
// with key preview or without, with an Enter rule or without, once where the
// button takes Enter itself, and not where the form's own handling took the
// key. A multi-line box keeps its line break.
TEST(Form, EnterPressesTheFocusedButtonThatNothingElseTook)
{
    struct Case {
        const char* name;
        bool keyPreview;
        bool enterRule;
        bool formTakesEnter;
        bool buttonTakesEnter;
        int presses;
    };
    const Case cases[] = {
        {"neither key preview nor Enter rule", false, false, false, false, 1},
        {"key preview", true, false, false, false, 1},
        {"key preview and Enter rule", true, true, false, false, 1},
        {"the button takes Enter itself", false, false, false, true, 1},
        {"the form takes Enter", true, false, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnterTakingForm f;
        auto* layout = new QVBoxLayout(&f);
        auto* field = new QLineEdit(&f);
        field->setObjectName(QStringLiteral("Text1"));
        auto* notes = new QTextEdit(&f);
        notes->setObjectName(QStringLiteral("Bemerkungen"));
        // The button stands in a frame, as in most dialogs.
        auto* frame = new QGroupBox(&f);
        auto* button = new QPushButton(QStringLiteral("Zurück"), frame);
        (new QVBoxLayout(frame))->addWidget(button);
        for (QWidget* w : std::initializer_list<QWidget*>{field, notes, frame})
            layout->addWidget(w);
        button->setAutoDefault(c.buttonTakesEnter);
        int pressed = 0;
        QObject::connect(button, &QPushButton::clicked, [&pressed] { ++pressed; });
        f.takesEnter = c.formTakesEnter;
        f.setKeyPreview(c.keyPreview);
        if (c.enterRule)
            f.setEnterMovesFocusFrom({QStringLiteral("Text")});
        ASSERT_TRUE(showActive(&f));

        button->setFocus();
        pressEnter(button);
        EXPECT_EQ(pressed, c.presses);
        EXPECT_TRUE(button->hasFocus());

        notes->setFocus();
        pressEnter(notes);
        EXPECT_EQ(notes->toPlainText(), c.formTakesEnter ? QString() : QStringLiteral("\n"));
        EXPECT_EQ(pressed, c.presses);
    }
}

namespace {
// A form that keeps the character codes it previews and may drop one.
class CodeKeepingForm : public Form {
public:
    QList<int> seen;
    int drops = -1;

protected:
    void Form_KeyPress(int& keyAscii) override
    {
        seen << keyAscii;
        if (keyAscii == drops)
            keyAscii = 0;
    }
};
} // namespace

// Ctrl with a letter reaches the form's key preview as its control character
// (Ctrl+V 22) in a plain text box and in a value box; the box still pastes,
// unless the form drops the character.
TEST(Form, KeyPreviewSeesCtrlWithALetterAsItsControlCharacter)
{
    for (const bool drop : {false, true}) {
        for (const bool valueBox : {false, true}) {
            SCOPED_TRACE(std::string(drop ? "dropped" : "passed") + (valueBox ? ", value box" : ", text box"));
            CodeKeepingForm f;
            auto* layout = new QVBoxLayout(&f);
            QLineEdit* field = nullptr;
            if (valueBox) {
                auto* box = new ValueBox2(&f);
                layout->addWidget(box);
                field = box->field();
            } else {
                field = new QLineEdit(&f);
                layout->addWidget(field);
            }
            f.setKeyPreview(true);
            f.drops = drop ? 22 : -1;
            ASSERT_TRUE(showActive(&f));
            QApplication::clipboard()->setText(QStringLiteral("7"));
            field->setFocus();
            field->selectAll();
            const QString before = field->text();
            platform::test::pressShortcutKey(field, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(f.seen, QList<int>{22});
            EXPECT_EQ(field->text(), drop ? before : QStringLiteral("7"));
        }
    }
}

TEST(ControlArray, ElementsAreCreatedAndRemovedAtRunTime)
{
    Form f;
    auto* templ = new QPushButton(QStringLiteral("0"), &f);
    templ->setGeometry(10, 20, 30, 40);
    QList<int> clicked;
    ControlArray<QPushButton> buttons([&](QPushButton* b, int i) {
        QObject::connect(b, &QPushButton::clicked, [&clicked, i] { clicked << i; });
    });
    buttons.adopt(0, templ);
    QPushButton* b3 = buttons.load(3);
    ASSERT_NE(b3, nullptr);
    EXPECT_EQ(b3->parentWidget(), &f);
    EXPECT_EQ(b3->geometry(), templ->geometry());
    EXPECT_TRUE(b3->isHidden());
    EXPECT_EQ(buttons.load(3), nullptr); // loaded already
    EXPECT_EQ(buttons.ubound(), 3);
    EXPECT_EQ(buttons.count(), 2);

    buttons(3)->click();
    buttons(0)->click();
    EXPECT_EQ(clicked, (QList<int>{3, 0}));

    EXPECT_FALSE(buttons.unload(0)); // placed on the form: stays
    EXPECT_TRUE(buttons.unload(3));
    EXPECT_FALSE(buttons.exists(3));
    EXPECT_THROW(buttons(3), std::out_of_range);
    EXPECT_EQ(buttons.find(3), nullptr);
}

TEST(Form, WindowStylesKeepTheFormAWindow)
{
    Form f;
    f.setTopmost(true);
    f.setShowInTaskbar(false);
    f.setControlBox(false);
    EXPECT_TRUE(f.isWindow());
    EXPECT_TRUE(f.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(f.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    f.setShowInTaskbar(true);
    EXPECT_TRUE(f.isWindow());
    EXPECT_EQ(f.windowFlags() & Qt::WindowType_Mask, Qt::Window);
    f.show();
    f.setTopmost(false); // shown windows stay shown when the flags change
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(f.topmost());
}

TEST(Form, DeleteOnUnloadTakesTheFormAway)
{
    QPointer<Form> f = new Form;
    f->setDeleteOnUnload(true);
    f->show();
    EXPECT_TRUE(f->unload());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());
}

TEST(Form, ShowingThroughTheWidgetLoadsOnce)
{
    LoggingForm f;
    static_cast<QWidget&>(f).show();
    f.hide();
    f.show();
    EXPECT_EQ(f.log, QStringList{QStringLiteral("load")});
    EXPECT_TRUE(f.isLoaded());
}

namespace {
// Keeps itself on top on every resize, as the dialogs do.
class TopmostOnResize : public platform::Form {
protected:
    void Form_Resize() override { setTopmost(true); }
};
} // namespace

TEST(FormLife, UnloadBeforeTheFirstResizeLeavesTheFormHidden)
{
    QWidget opener;
    opener.show();
    auto* f = new TopmostOnResize;
    f->resize(200, 100);
    f->showModeless(&opener);
    ASSERT_TRUE(f->unload());
    platform::doEvents();
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(opener.isEnabled());
    delete f;
}

// The window manager keeps a dialog above the window it is transient for;
// without that a click on the greyed opener hides the dialog behind it.
TEST(Form, ModelessDialogIsTransientForItsOpenersWindow)
{
    Form main;
    setTwipsGeometry(&main, 0, 0, 6000, 4500);
    auto* control = new QPushButton(&main);
    main.show();
    Form first;
    Form second;
    struct Case {
        Form* dialog;
        QWidget* opener;
        QWidget* expected;
    };
    const Case cases[] = {{&first, control, &main}, {&second, &first, &first}};
    for (const Case& c : cases) {
        c.dialog->showModeless(c.opener);
        ASSERT_NE(c.dialog->windowHandle(), nullptr);
        EXPECT_EQ(c.dialog->windowHandle()->transientParent(), c.expected->windowHandle());
        EXPECT_EQ(c.dialog->windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
        // a change of the window flags builds a new native window
        c.dialog->setTopmost(true);
        EXPECT_EQ(c.dialog->windowHandle()->transientParent(), c.expected->windowHandle());
    }
    second.unload();
    first.unload();
    EXPECT_TRUE(main.isEnabled());
}

// A form that fixes its border before it sizes itself takes the size it asks
// for, and its closing animation can still shrink it.
TEST(FormFixedBorder, SizeAskedForAfterFixingHolds)
{
    platform::Form form;
    form.setFixedBorder(true);
    platform::setTwipsSize(&form, 4935, 11145);
    EXPECT_EQ(form.size(), QSize(platform::twipsToPixels(4935), platform::twipsToPixels(11145)));
    platform::setTwipsSize(&form, 4935, 600);
    EXPECT_EQ(form.height(), platform::twipsToPixels(600));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
}

// A form and what it holds show in the forms' face, Arial 8.25 pt (the
// metric twin of the face the layouts were made for), not the desktop's.
TEST(Form, ControlsTakeTheFormsFaceUnlessTheyChooseAnother)
{
    Form f;
    auto* plain = new QPushButton(QStringLiteral("Zurück"), &f);
    auto* own = new QPushButton(QStringLiteral("Drucken"), &f);
    QFont big(QStringLiteral("Courier New"));
    big.setPointSizeF(12);
    own->setFont(big);
    EXPECT_EQ(QFontInfo(plain->font()).family(), QFontInfo(QFont(QStringLiteral("Arial"))).family());
    EXPECT_DOUBLE_EQ(plain->font().pointSizeF(), 8.25);
    EXPECT_FALSE(plain->font().bold());
    EXPECT_DOUBLE_EQ(own->font().pointSizeF(), 12);
    // Inside a frame with a style sheet too, and with a colour of its own.
    auto* frame = new QGroupBox(QStringLiteral("Belastung"), &f);
    frame->setStyleSheet(QStringLiteral("QGroupBox { color: rgb(0, 0, 255); }"));
    auto* inner = new QLabel(QStringLiteral("Md + Nd Feld"), frame);
    inner->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0)"));
    f.show();
    inner->ensurePolished();
    EXPECT_DOUBLE_EQ(inner->font().pointSizeF(), 8.25);
    EXPECT_EQ(QFontInfo(inner->font()).family(), QFontInfo(QFont(QStringLiteral("Arial"))).family());
}

// A dialog opens centred over the window of its opener, unless its own code
// has placed it; a dialog shown again keeps the place it had.
TEST(Form, DialogOpensCentredOverItsOpenerUnlessPlaced)
{
    Form main;
    main.setGeometry(200, 150, 600, 400); // centre (500, 350)
    auto* control = new QPushButton(&main);
    main.show();
    Form unplaced;
    unplaced.resize(200, 100);
    Form placed;
    placed.resize(200, 100);
    placed.move(10, 20);
    for (Form* d : {&unplaced, &placed})
        d->showModeless(control);
    EXPECT_EQ(unplaced.frameGeometry().center(), main.frameGeometry().center());
    EXPECT_EQ(placed.pos(), QPoint(10, 20));
    for (Form* d : {&unplaced, &placed})
        d->unload();

    unplaced.move(30, 40); // the user moved it
    unplaced.showModeless(&main);
    EXPECT_EQ(unplaced.pos(), QPoint(30, 40));
    unplaced.unload();
}

// A window without a control box cannot be minimised or maximised, whatever
// buttons the window manager draws.
TEST(Form, WindowWithoutControlBoxStaysAsItWas)
{
    Form main;
    main.resize(400, 300);
    main.show();
    Form dialog;
    dialog.setControlBox(false);
    dialog.resize(200, 100);
    dialog.showModeless(&main);
    for (Qt::WindowState asked : {Qt::WindowMinimized, Qt::WindowMaximized}) {
        dialog.setWindowState(asked);
        EXPECT_TRUE(waitUntil([&] { return dialog.windowState() == Qt::WindowNoState; }, "the state put back"))
            << int(asked);
        EXPECT_TRUE(dialog.isVisible()) << int(asked);
    }
    // A window with its control box keeps the usual buttons.
    main.setWindowState(Qt::WindowMaximized);
    QApplication::processEvents();
    EXPECT_EQ(main.windowState(), Qt::WindowMaximized);
    dialog.unload();
}

// A window without a control box asks for a title bar with no button in it,
// however it was made and shown.
TEST(FormControlBox, TitleBarAsksForNoButton)
{
    constexpr Qt::WindowFlags buttons = Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint;
    Form main;
    main.resize(400, 300);
    main.show();
    struct Case {
        const char* name;
        Qt::WindowFlags made;
        std::function<void(Form&)> then;
    };
    const Case cases[] = {
        {"window", Qt::Window, [](Form&) {}},
        {"dialog", Qt::Dialog, [](Form&) {}},
        {"shown over its opener", Qt::Window, [&main](Form& f) { f.showModeless(&main); }},
        {"topmost", Qt::Window, [](Form& f) { f.setTopmost(true); }},
        {"outside the task bar", Qt::Window, [](Form& f) { f.setShowInTaskbar(false); }},
    };
    for (const Case& c : cases) {
        Form f(nullptr, c.made);
        f.setControlBox(false);
        c.then(f);
        const Qt::WindowFlags flags = f.windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint)) << c.name;
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint)) << c.name;
        EXPECT_EQ(flags & buttons, Qt::WindowFlags()) << c.name;
        EXPECT_FALSE(f.controlBox()) << c.name;
        f.unload();
    }
    Form plain;
    EXPECT_TRUE(plain.controlBox());
    plain.setControlBox(false);
    plain.setControlBox(true);
    EXPECT_TRUE(plain.controlBox());
    EXPECT_TRUE(plain.windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

// A window that is not movable keeps the hints the X platform gave it but
// for the move: the functions left are named one by one, never as "all but
// these", which window managers read differently. Words: flags (1 functions,
// 2 decorations), functions (1 all but, 2 resize, 4 move, 8 minimise, 16
// maximise, 32 close), decorations, input mode, status.
TEST(FormMovable, MotifHintsOfferEveryFunctionButTheMove)
{
    using Hints = std::array<std::uint32_t, 5>;
    struct Case {
        const char* name;
        Hints given;
        Hints wanted;
    };
    const Case cases[] = {
        {"no hints", {0, 0, 0, 0, 0}, {1, 2 + 8 + 16 + 32, 0, 0, 0}},
        {"title bar without buttons", {1, 4 + 2, 0, 0, 0}, {1, 2, 0, 0, 0}},
        {"buttons and decorations", {3, 2 + 4 + 8 + 16 + 32, 0x7e, 0, 0}, {3, 2 + 8 + 16 + 32, 0x7e, 0, 0}},
        {"decorations only", {2, 1, 0x3e, 0, 0}, {3, 2 + 8 + 16 + 32, 0x3e, 0, 0}},
        {"all but maximise", {1, 1 + 16, 0, 0, 0}, {1, 2 + 8 + 32, 0, 0, 0}},
        {"all but the move", {1, 1 + 4, 0, 0, 0}, {1, 2 + 8 + 16 + 32, 0, 0, 0}},
        {"no move already", {1, 2 + 32, 0, 1, 0}, {1, 2 + 32, 0, 1, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(motifHintsWithoutMove(c.given), c.wanted) << c.name;
    // Elsewhere than on X (offscreen, which answers for X11 as well) such a
    // window shows as any other.
    Form f;
    f.setMovable(false);
    f.show();
    f.setTopmost(true);
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(f.movable());
    f.unload();
}

namespace {
// A dialog with a way back, a cancel and another button, all with captions
// a reader might take for a way out.
class WaysOutDialog : public LoggingForm {
public:
    WaysOutDialog()
    {
        setControlBox(false);
        resize(300, 200);
        int top = 10;
        auto button = [this, &top](const QString& caption, const QString& entry, bool leaves) {
            auto* b = new QPushButton(caption, this);
            b->setGeometry(10, top, 200, 30);
            top += 40;
            QObject::connect(b, &QPushButton::clicked, this, [this, entry, leaves] {
                log << entry;
                if (leaves)
                    unload();
            });
            return b;
        };
        takeOver = button(QStringLiteral("Übernehmen und zurück"), QStringLiteral("taken"), true);
        cancel = button(QStringLiteral("Abbruch"), QStringLiteral("cancelled"), true);
        back = new QPushButton(this); // an icon button, no caption
        back->setToolTip(QStringLiteral("Zurück zum Hauptfenster"));
        back->setGeometry(10, top, 30, 30);
        QObject::connect(back, &QPushButton::clicked, this, [this] {
            log << QStringLiteral("back");
            unload();
        });
        button(QStringLiteral("Zurück"), QStringLiteral("Zurück"), true);
    }
    QPushButton* takeOver = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* back = nullptr;
};
} // namespace

// The user's close request (the close button a window manager draws on a
// window that asked for none, Alt+F4) leaves a window without a control box
// as it was: no button of it is clicked, it is neither asked nor unloaded,
// and its own buttons still lead out. A close that is not the user's, and
// any close of a window with its control box, runs QueryUnload and Unload.
TEST(FormControlBox, UserCloseRequestLeavesAWindowWithoutControlBoxAsItWas)
{
    Form main;
    main.resize(400, 300);
    main.show();
    enum class Close { User, Program };
    struct Case {
        const char* name;
        bool controlBox;
        bool greyed;
        bool refused; // its QueryUnload cancels
        Close close;
        QStringList log; // after load
        bool loadedAfter;
    };
    const QStringList unloaded = {QStringLiteral("query 0"), QStringLiteral("unload")};
    const Case cases[] = {
        {"user's close", false, false, false, Close::User, {}, true},
        {"user's close, greyed", false, true, false, Close::User, {}, true},
        {"program's close", false, false, false, Close::Program, unloaded, false},
        {"program's close, refused", false, false, true, Close::Program, {QStringLiteral("query 0")}, true},
        {"with control box, user's close", true, false, false, Close::User, unloaded, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WaysOutDialog d;
        d.setControlBox(c.controlBox);
        d.refuseQuery = c.refused;
        d.showModeless(&main);
        ASSERT_NE(d.windowHandle(), nullptr);
        d.setEnabled(!c.greyed);
        if (c.close == Close::User)
            QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(d.windowHandle());
        else
            d.close();
        QStringList expected{QStringLiteral("load")};
        expected << c.log;
        EXPECT_EQ(d.log, expected);
        EXPECT_EQ(d.isLoaded(), c.loadedAfter);
        EXPECT_EQ(d.isVisible(), c.loadedAfter);
        EXPECT_EQ(main.isEnabled(), !c.loadedAfter);
        if (!c.loadedAfter)
            continue;
        // Its own way out still works.
        d.setEnabled(true);
        d.refuseQuery = false;
        d.log.clear();
        d.cancel->click();
        const QStringList cancelled
            = {QStringLiteral("cancelled"), QStringLiteral("query 1"), QStringLiteral("unload")};
        EXPECT_EQ(d.log, cancelled);
        EXPECT_FALSE(d.isLoaded());
        EXPECT_TRUE(main.isEnabled());
    }
}

// A window shown over an opener that hides itself stays over the window
// that opener stood over.
TEST(Form, DialogOverAHiddenOpenerIsTransientForTheWindowBelow)
{
    Form main;
    main.resize(600, 400);
    main.show();
    Form choice;
    choice.resize(200, 300);
    choice.showModeless(&main);
    Form result;
    result.resize(400, 300);
    QObject::connect(&result, &Form::loadedForm, &choice, &QWidget::hide);
    result.showModeless(&choice);
    ASSERT_NE(result.windowHandle(), nullptr);
    EXPECT_FALSE(choice.isVisible());
    EXPECT_EQ(result.windowHandle()->transientParent(), main.windowHandle());
    result.unload();
    choice.unload();
}

// The start-up's button face shows where the desktop's window and button
// colours differ: the windows paint with it, not only name it.
TEST(Form, LoadedFormsPaintWithTheButtonFace)
{
    const QColor windowColour(250, 240, 200);
    const QColor buttonColour(150, 200, 160);
    Form self;
    Form other;
    other.load();
    Form notLoaded;
    for (Form* f : {&self, &other, &notLoaded}) {
        QPalette p = f->palette();
        p.setColor(QPalette::Window, windowColour);
        p.setColor(QPalette::Button, buttonColour);
        f->setPalette(p);
        f->resize(120, 80);
    }
    // A control filled with a colour of its own keeps it inside the face.
    QWidget ownColour(&self);
    ownColour.setGeometry(0, 0, 10, 10);
    fillWithOwnColour(ownColour, Qt::red);
    giveLoadedFormsButtonFace(self);
    struct Case {
        Form* form;
        QColor painted;
    };
    for (const Case& c : {Case{&self, buttonColour}, Case{&other, buttonColour}, Case{&notLoaded, windowColour}})
        EXPECT_EQ(c.form->grab().toImage().pixelColor(60, 40), c.painted);
    EXPECT_EQ(self.grab().toImage().pixelColor(5, 5), QColor(Qt::red));
}

// A dialog with its close box but no minimise or maximise button stays as it
// was when a window manager minimises or maximises it all the same.
TEST(Form, FixedDialogStaysAsItWas)
{
    Form main;
    main.resize(400, 300);
    main.show();
    Form dialog(nullptr, Qt::Dialog);
    dialog.resize(200, 100);
    dialog.showModeless(&main);
    ASSERT_TRUE(dialog.controlBox());
    for (Qt::WindowState asked : {Qt::WindowMinimized, Qt::WindowMaximized}) {
        dialog.setWindowState(asked);
        EXPECT_TRUE(waitUntil([&] { return dialog.windowState() == Qt::WindowNoState; }, "the state put back"))
            << int(asked);
        EXPECT_TRUE(dialog.isVisible()) << int(asked);
    }
    dialog.unload();
}

// A window centred in its load, before its layout has given it its size,
// opens centred at the size it takes.
TEST(Form, CentredBeforeItsSizeIsKnownOpensCentred)
{
    class LaidOut : public Form {
    protected:
        void Form_Load() override { centerOnScreen(); }
    };
    LaidOut f;
    auto* column = new QVBoxLayout(&f);
    auto* big = new QWidget;
    big->setMinimumSize(700, 500);
    column->addWidget(big);
    f.show();
    const QRect area = f.screen()->availableGeometry();
    EXPECT_GE(f.width(), 700);
    // Within the frame the window system adds once it is shown.
    EXPECT_LE((f.frameGeometry().center() - area.center()).manhattanLength(), 6)
        << f.frameGeometry().x() << "," << f.frameGeometry().y() << " " << f.frameGeometry().width() << "x"
        << f.frameGeometry().height() << " in " << area.width() << "x" << area.height();
}

// A centre asked for before the window shows is taken once, when it first
// shows at its size, over where the other window stands then; code that
// places the window afterwards, or the user who moves it, keeps that place.
TEST(Form, CentreAskedBeforeShowingIsTakenOnceAtTheFirstShowing)
{
    enum class Then { Nothing, CodeMoves, OtherMoves, UserMovesAndShowsAgain };
    struct Case {
        const char* name;
        bool overOther;
        Then then;
    };
    const Case cases[] = {
        {"on the screen", false, Then::Nothing},
        {"on the screen, then placed by its code", false, Then::CodeMoves},
        {"on the screen, moved by the user, shown again", false, Then::UserMovesAndShowsAgain},
        {"over a window that moves before it shows", true, Then::OtherMoves},
        {"over a window, then placed by its code", true, Then::CodeMoves},
        {"over a window, moved by the user, shown again", true, Then::UserMovesAndShowsAgain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form other;
        other.setGeometry(100, 80, 400, 300);
        other.show();
        Form f;
        f.resize(200, 100);
        if (c.overOther)
            f.centerOver(&other);
        else
            f.centerOnScreen();
        f.resize(240, 160); // its code sizes it after asking
        if (c.then == Then::CodeMoves)
            f.move(10, 20);
        if (c.then == Then::OtherMoves)
            other.move(300, 200);
        f.show();
        const QRect area = f.screen()->availableGeometry();
        const QPoint centre = c.overOther ? other.frameGeometry().center() : area.center();
        if (c.then == Then::CodeMoves) {
            EXPECT_EQ(f.pos(), QPoint(10, 20));
            continue;
        }
        EXPECT_LE((f.frameGeometry().center() - centre).manhattanLength(), 1)
            << f.frameGeometry().center().x() << "," << f.frameGeometry().center().y();
        if (c.then == Then::UserMovesAndShowsAgain) {
            f.move(30, 40);
            f.hide();
            f.show();
            EXPECT_EQ(f.pos(), QPoint(30, 40));
        }
    }
}

// A window kept out of the task bar is still a dialog that takes the keys
// when it opens: no tool window, which window managers leave without them.
TEST(Form, WindowOutOfTheTaskbarIsADialogNotAToolWindow)
{
    for (const Qt::WindowType type : {Qt::Window, Qt::Dialog}) {
        Form f(nullptr, type);
        f.setShowInTaskbar(false);
        EXPECT_EQ(f.windowFlags() & Qt::WindowType_Mask, Qt::Dialog) << int(type);
        EXPECT_FALSE(f.showInTaskbar());
    }
    Form splash(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
    splash.setShowInTaskbar(false);
    EXPECT_EQ(splash.windowFlags() & Qt::WindowType_Mask, Qt::Tool); // a splash takes no keys
    Form shown;
    shown.setShowInTaskbar(false);
    shown.setShowInTaskbar(true);
    EXPECT_EQ(shown.windowFlags() & Qt::WindowType_Mask, Qt::Window);
}

// A dialog opens with the keys in the control its code gave them, else in
// its first box (not the button before it), else in its first control; and
// opened again, it starts there anew.
TEST(Form, DialogOpensWithTheKeysInItsGivenControlElseItsFirstBox)
{
    Form main;
    main.resize(400, 300);
    ASSERT_TRUE(showActive(&main));
    struct Case {
        const char* name;
        bool boxes;
        bool given;
    };
    for (const Case& c : {Case{"first box", true, false}, Case{"given control", true, true},
                          Case{"no box: first button", false, false}}) {
        SCOPED_TRACE(c.name);
        class Dialog : public Form {
        public:
            QPushButton* info = new QPushButton(QStringLiteral("i"), this);
            QLineEdit* readOnly = new QLineEdit(this);
            ValueBox2* first = new ValueBox2(this);
            ValueBox2* second = new ValueBox2(this);
            QPushButton* cancel = new QPushButton(QStringLiteral("Abbruch"), this);
            QWidget* given = nullptr;

        protected:
            void Form_Load() override
            {
                if (given)
                    given->setFocus();
            }
        } d;
        d.readOnly->setReadOnly(true);
        d.first->setVisible(c.boxes);
        d.second->setVisible(c.boxes);
        d.resize(300, 200);
        if (c.given)
            d.given = d.second;
        for (int round = 0; round < 2; ++round) {
            d.showModeless(&main);
            EXPECT_TRUE(waitUntil([&] { return QApplication::activeWindow() == &d; }, "the dialog active"));
            QWidget* expected = c.given ? d.second->field() : c.boxes ? d.first->field() : static_cast<QWidget*>(d.info);
            EXPECT_EQ(QApplication::focusWidget(), expected) << "round " << round;
            d.cancel->setFocus(); // left there
            d.unload();
        }
    }
}

// Without a box, a dialog whose first controls are options opens with the
// keys in the chosen one (an arrow key moves the choice from there); and a
// dialog that closes once it has opened the next window (the settings that
// open the output choice) leaves the keys in that window, not in its opener.
TEST(Form, KeysGoToTheChosenOptionAndStayInTheWindowOpenedNext)
{
    Form main;
    main.resize(400, 300);
    ASSERT_TRUE(showActive(&main));
    auto waitActive = [](QWidget* w) {
        return waitUntil([w] { return QApplication::activeWindow() == w; }, "the window active");
    };
    Form settings;
    auto* group = new QGroupBox(&settings);
    auto* single = new QRadioButton(QStringLiteral("einzeln"), group);
    auto* combined = new QRadioButton(QStringLiteral("Kollektive"), group);
    single->move(0, 0);
    combined->move(0, 30);
    auto* start = new QPushButton(QStringLiteral("Start"), &settings);
    start->move(0, 120);
    combined->setChecked(true);
    settings.resize(300, 200);
    settings.showModeless(&main);
    ASSERT_TRUE(waitActive(&settings));
    EXPECT_EQ(QApplication::focusWidget(), combined);

    Form next; // shown by the settings' start, which then unloads them
    next.resize(200, 150);
    next.showModeless(&main);
    settings.unload();
    EXPECT_TRUE(waitActive(&next)) << "the opener took the keys from the window opened after the dialog";
    next.unload();
    EXPECT_TRUE(waitActive(&main)) << "the last dialog gave its opener no keys";
}

// A window the user opens comes in front of the windows of its program that
// are kept on top, and goes back among the others once they have gone.
TEST(Form, WindowOpenedLaterComesInFrontOfThoseKeptOnTop)
{
    Form main;
    main.resize(600, 400);
    main.show();
    Form kept;
    kept.setTopmost(true);
    kept.resize(300, 200);
    kept.show();
    Form later;
    later.resize(300, 200);
    later.show();
    ASSERT_NE(later.windowHandle(), nullptr);
    EXPECT_TRUE(later.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(later.windowFlags().testFlag(Qt::WindowStaysOnTopHint)); // not kept on top itself
    EXPECT_FALSE(main.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint)); // shown before
    Form dialog; // opened from the later window: in front of it and of the kept one
    dialog.resize(100, 80);
    dialog.showModeless(&later);
    EXPECT_TRUE(dialog.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    dialog.unload();
    kept.hide();
    EXPECT_FALSE(later.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    // A splash stands in front of the start-up: the main window opens behind it.
    Form splash(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
    splash.setTopmost(true);
    splash.setShowInTaskbar(false);
    splash.show();
    Form opened;
    opened.show();
    EXPECT_FALSE(opened.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
}

// A cancel puts the values back, also after the user's close request, which
// leaves the window and its entry as they were; no box's lost-focus step
// writes its entry afterwards, when the window goes.
TEST(Form, CancelAfterACloseRequestLeavesNoEntryWrittenAfterwards)
{
    Form main;
    main.resize(400, 300);
    ASSERT_TRUE(showActive(&main));
    for (const bool byCloseBox : {false, true}) {
        SCOPED_TRACE(byCloseBox ? "after the close box" : "button only");
        double model = 8; // the reference height the dialog edits
        class Dialog : public Form {
        public:
            ValueBox2* height = new ValueBox2(this);
            ValueBox2* other = new ValueBox2(this);
            QPushButton* cancel = new QPushButton(QStringLiteral("Abbruch"), this);
        } d;
        d.setControlBox(false);
        d.resize(300, 200);
        d.height->setGeometry(10, 10, 200, 24);
        d.other->setGeometry(10, 40, 200, 24);
        d.cancel->setGeometry(10, 80, 100, 30);
        double stored = 0;
        QObject::connect(&d, &Form::loadedForm, [&] {
            stored = model;
            d.height->setValue(model);
        });
        for (ValueBox2* b : {d.height, d.other})
            QObject::connect(b, &ValueBoxBase::lostFocus, [&] { model = d.height->value(); });
        QObject::connect(d.cancel, &QPushButton::clicked, [&] {
            model = stored;
            d.unload();
        });
        d.showModeless(&main);
        ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() == &d; }, "the dialog active"));
        ASSERT_EQ(QApplication::focusWidget(), d.height->field());
        d.height->field()->selectAll();
        typeText(d.height->field(), QStringLiteral("12"));
        d.focusNextField(); // Tab
        ASSERT_EQ(QApplication::focusWidget(), d.other->field());
        ASSERT_EQ(model, 12);
        if (byCloseBox) {
            QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(d.windowHandle());
            QApplication::processEvents();
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(QApplication::focusWidget(), d.other->field());
            EXPECT_EQ(model, 12);
        }
        d.cancel->setFocus(Qt::MouseFocusReason); // as the press does
        d.cancel->click();
        // Gone, and the keys back with the opener: no box of the dialog can
        // lose the focus any more.
        EXPECT_TRUE(waitUntil([&] { return !d.isLoaded() && QApplication::activeWindow() == &main; },
                              "the dialog gone and its opener active"));
        EXPECT_EQ(model, 8);
    }
}

namespace {
class ActivationCounter : public Form {
public:
    int activations = 0;

protected:
    void Form_Activate() override { ++activations; }
};

// The window system hands the keys to `w`, or to another application (null).
bool focusFromWindowSystem(QWidget* w)
{
    QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(
        w ? w->windowHandle() : nullptr, Qt::ActiveWindowFocusReason);
    return waitUntil([w] { return QApplication::activeWindow() == w; }, "the keys moved");
}
} // namespace

// Form_Activate runs when the form becomes the program's active form: after
// another form of the program, or after being hidden, but not when the
// program comes back from another application with that form.
TEST(Form, ActivateRunsWhenTheFormBecomesTheProgramsActiveForm)
{
    ActivationCounter a, b;
    a.resize(200, 150);
    b.resize(200, 150);
    ASSERT_TRUE(showActive(&a));
    EXPECT_EQ(a.activations, 1);
    ASSERT_TRUE(focusFromWindowSystem(nullptr));
    ASSERT_TRUE(focusFromWindowSystem(&a));
    EXPECT_EQ(a.activations, 1) << "the program came back with the same form";

    ASSERT_TRUE(showActive(&b));
    EXPECT_EQ(b.activations, 1);
    ASSERT_TRUE(focusFromWindowSystem(nullptr));
    ASSERT_TRUE(focusFromWindowSystem(&a));
    EXPECT_EQ(a.activations, 2) << "the program came back with another form";
    EXPECT_EQ(b.activations, 1);

    a.hide();
    ASSERT_TRUE(focusFromWindowSystem(nullptr)); // the hidden window holds no keys
    ASSERT_TRUE(showActive(&a));
    EXPECT_EQ(a.activations, 3);
}
