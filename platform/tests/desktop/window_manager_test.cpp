// Forms on a real X display under a window manager (openbox): the keys come
// from the X server (xdotool), the close request from the window manager's
// own Alt+F4, the stacking from the window manager's list. Without a display
// with a window manager, and xdotool, every test is skipped; under
// scripts/desktop-test, it fails.
#include "platform/testing/desktop_display.h"
#include "platform/testing/wait_until.h"
#include "platform/ui/form.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"
#include "platform/ui/window_shrink.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QWindow>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

using namespace platform;
using platform::test::waitUntil;

namespace {

QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// Only the X platform shows these forms to the window manager.
#define NEED_X_WINDOW_MANAGER()                                                                  \
    if (QGuiApplication::platformName() != QLatin1String("xcb"))                                 \
        GTEST_SKIP() << "runs on the X platform, under scripts/desktop-test";                    \
    NEED_WINDOW_MANAGER()

// Keys as the X server delivers them to the window that has its focus. When
// xdotool has ended, the server has them; the sync brings them to the
// program before the next check.
bool keys(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    const bool ended = p.waitForFinished(10000);
    QGuiApplication::sync();
    if (!ended || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << "xdotool " << args.join(QLatin1Char(' ')).toStdString() << " failed: "
                      << p.readAllStandardError().toStdString();
        return false;
    }
    return true;
}

// The program's windows, lowest first, as the window manager stacks them.
QList<WId> stacking()
{
    const QString out = run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    QList<WId> ids;
    static const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
    for (auto it = hex.globalMatch(out); it.hasNext();)
        ids << it.next().captured(0).toULongLong(nullptr, 16);
    return ids;
}

bool standsAbove(const QWidget& upper, const QWidget& lower)
{
    const QList<WId> ids = stacking();
    return ids.indexOf(upper.winId()) > ids.indexOf(lower.winId()) && ids.contains(lower.winId());
}

// A dialog as the programs build them: an info button, two boxes, a cancel
// that puts the value back, kept out of the task bar, kept on top.
class BoxDialog : public Form {
public:
    QPushButton* info = new QPushButton(QStringLiteral("i"), this);
    ValueBox2* height = new ValueBox2(this);
    ValueBox2* other = new ValueBox2(this);
    QPushButton* cancel = new QPushButton(QStringLiteral("Abbruch"), this);
    double model = 8;
    double stored = 0;

    BoxDialog()
    {
        setWindowTitle(QStringLiteral("Eingabe"));
        setControlBox(false);
        setShowInTaskbar(false);
        setTopmost(true);
        resize(320, 160);
        info->setGeometry(10, 10, 30, 24);
        height->setGeometry(50, 10, 200, 24);
        other->setGeometry(50, 40, 200, 24);
        cancel->setGeometry(50, 100, 100, 30);
        for (ValueBox2* b : {height, other})
            QObject::connect(b, &ValueBoxBase::lostFocus, this, [this] { model = height->value(); });
        QObject::connect(cancel, &QPushButton::clicked, this, [this] {
            model = stored;
            unload();
        });
    }
    int closeRequests = 0;

protected:
    void Form_Load() override
    {
        stored = model;
        height->setValue(model);
        centerOnScreen();
    }
    void closeEvent(QCloseEvent* e) override
    {
        if (e->spontaneous())
            ++closeRequests;
        Form::closeEvent(e);
    }
};

class Main : public Form {
public:
    Main()
    {
        setWindowTitle(QStringLiteral("Hauptfenster"));
        setGeometry(100, 100, 600, 400);
    }
};

} // namespace

// Typed right after it opens, a dialog kept out of the task bar takes the
// keys in its first box; Tab leaves the box, and the window manager's Alt+F4
// leaves the dialog, which has no control box, as it was: open, the entry
// kept, no button pressed. Its cancel then puts the value back, and the box
// left by Tab writes nothing after it.
TEST(WindowManager, DialogTakesTheKeysAndAltF4LeavesItAsItWas)
{
    NEED_X_WINDOW_MANAGER();
    Main main;
    main.show();
    ASSERT_TRUE(waitUntil([&] { return main.isActiveWindow(); }, "the main window to become active"));
    BoxDialog d;
    d.showModeless(&main);
    ASSERT_TRUE(waitUntil([&] { return d.isActiveWindow(); }, "the dialog to get the keys"));
    ASSERT_TRUE(keys({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("50"), QStringLiteral("12")}));
    EXPECT_TRUE(waitUntil([&] { return d.height->field()->text() == QStringLiteral("12"); },
                          "the typed 12 in the dialog's first box"));
    ASSERT_TRUE(keys({QStringLiteral("key"), QStringLiteral("Tab")}));
    EXPECT_TRUE(waitUntil([&] { return d.model == 12; }, "the box left by Tab to write 12"));
    bool pressed = false;
    for (QPushButton* b : d.findChildren<QPushButton*>())
        QObject::connect(b, &QPushButton::pressed, &d, [&pressed] { pressed = true; });
    ASSERT_TRUE(keys({QStringLiteral("key"), QStringLiteral("alt+F4")}));
    ASSERT_TRUE(waitUntil([&] { return d.closeRequests == 1; }, "the window manager's close request"));
    QGuiApplication::sync();
    QCoreApplication::processEvents();
    EXPECT_FALSE(pressed);
    EXPECT_TRUE(d.isLoaded());
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(main.isEnabled());
    EXPECT_EQ(d.height->field()->text(), QStringLiteral("12"));
    EXPECT_EQ(d.model, 12);
    d.cancel->click();
    EXPECT_FALSE(d.isLoaded());
    // The box loses the keys for good once the main window has them again:
    // a write it made then would come after the cancel.
    EXPECT_TRUE(waitUntil([&] { return main.isActiveWindow(); }, "the main window to get the keys back"));
    QGuiApplication::sync();
    EXPECT_EQ(d.model, 8);
    EXPECT_TRUE(main.isEnabled());
}

// 12 typed into a box of the main window, which keeps the keys: another
// window taking them and giving them back, or a dialog greying the window
// over it, leaves the box neither left nor entered again, and the keys come
// back to it. Tab then leaves it with 12.
TEST(WindowManager, AnotherWindowOrADialogDoesNotLeaveTheBox)
{
    NEED_X_WINDOW_MANAGER();
    Main main;
    auto* first = new ValueBox2(&main);
    auto* box = new ValueBox2(&main);
    auto* next = new ValueBox2(&main);
    first->setGeometry(20, 20, 200, 24);
    box->setGeometry(20, 60, 200, 24);
    next->setGeometry(20, 100, 200, 24);
    box->setValue(10);
    int got = 0, lost = 0;
    double left = 0;
    QObject::connect(box, &ValueBoxBase::gotFocus, [&] { ++got; });
    QObject::connect(box, &ValueBoxBase::lostFocus, [&] {
        ++lost;
        left = box->value();
    });
    main.show();
    ASSERT_TRUE(waitUntil([&] { return main.isActiveWindow(); }, "the main window to become active"));
    box->field()->setFocus();
    ASSERT_TRUE(waitUntil([&] { return box->field()->hasFocus(); }, "the box to get the keys"));
    box->field()->selectAll();
    ASSERT_TRUE(keys({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("50"), QStringLiteral("12")}));
    ASSERT_TRUE(waitUntil([&] { return box->text() == QStringLiteral("12"); }, "the typed 12 in the box"));
    const int entries = got;

    Main other;
    other.setGeometry(500, 300, 300, 200);
    other.show();
    ASSERT_TRUE(waitUntil([&] { return other.isActiveWindow(); }, "the other window to get the keys"));
    other.hide();
    main.activateWindow();
    ASSERT_TRUE(waitUntil([&] { return main.isActiveWindow() && box->field()->hasFocus(); }, "the keys back in the box"));

    BoxDialog d;
    d.showModeless(&main);
    ASSERT_TRUE(waitUntil([&] { return d.isActiveWindow(); }, "the dialog to get the keys"));
    EXPECT_FALSE(main.isEnabled());
    d.unload();
    // The unload asks for the opener to be activated; openbox now and then
    // leaves no window active instead, where the user clicks the window.
    // Either way the keys come back to the box they were in.
    EXPECT_EQ(main.focusWidget(), box->field());
    for (QDeadlineTimer grace(2000); !main.isActiveWindow() && !grace.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!main.isActiveWindow())
        main.activateWindow();
    ASSERT_TRUE(waitUntil([&] { return main.isActiveWindow() && box->field()->hasFocus(); },
                          "the keys back in the box after the dialog"));
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(got, entries);
    EXPECT_EQ(box->text(), QStringLiteral("12"));

    ASSERT_TRUE(keys({QStringLiteral("key"), QStringLiteral("Tab")}));
    EXPECT_TRUE(waitUntil([&] { return next->field()->hasFocus(); }, "Tab to move on"));
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(left, 12);
}

// A window opened later comes in front of the program's windows kept on top,
// and so does a dialog opened from it.
TEST(WindowManager, WindowOpenedLaterStandsInFrontOfThoseKeptOnTop)
{
    NEED_X_WINDOW_MANAGER();
    Main main;
    main.show();
    ASSERT_TRUE(waitUntil([&] { return main.isActiveWindow(); }, "the main window to become active"));
    Form kept;
    kept.setWindowTitle(QStringLiteral("Auflager"));
    kept.setTopmost(true);
    kept.setShowInTaskbar(false);
    kept.setGeometry(150, 150, 300, 200);
    kept.show();
    ASSERT_TRUE(waitUntil([&] { return standsAbove(kept, main); }, "the window kept on top in the stacking list"));
    Form later;
    later.setWindowTitle(QStringLiteral("Einzelstab"));
    later.setGeometry(200, 180, 400, 300);
    later.show();
    ASSERT_TRUE(waitUntil([&] { return later.isActiveWindow(); }, "the window opened later to become active"));
    EXPECT_TRUE(waitUntil([&] { return standsAbove(later, kept); },
                          "the window opened later to stand above the one kept on top"));
    BoxDialog d;
    d.showModeless(&later);
    ASSERT_TRUE(waitUntil([&] { return d.isActiveWindow(); }, "the dialog to become active"));
    EXPECT_TRUE(waitUntil([&] { return standsAbove(d, kept); }, "the dialog to stand above the window kept on top"));
    d.unload();
    later.hide();
    kept.hide();
}

namespace {
// A fixed window without a control box that puts itself on top once it is
// sized, as the full-size graphic windows do: the X platform builds the
// window anew in its first showing then.
class FixedWindow : public Form {
public:
    FixedWindow(bool movable, int left)
    {
        setWindowTitle(movable ? QStringLiteral("verschiebbar") : QStringLiteral("fest"));
        setControlBox(false);
        setGeometry(left, 150, 400, 300);
        setFixedBorder(true);
        setMovable(movable);
    }

protected:
    void Form_Resize() override { setTopmost(true); }
};

QString number(int v) { return QString::number(v); }

// Where the X server shows the window's inside, or (-1, -1) while it is not
// shown: the program learns where a window built anew stands only later.
QPoint serverPosition(const QWidget& w)
{
    const QString out = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), number(int(w.windowHandle()->winId()))});
    static const QRegularExpression at(
        QStringLiteral("Absolute upper-left X:\\s*(-?\\d+)\\s*Absolute upper-left Y:\\s*(-?\\d+)"));
    const auto m = at.match(out);
    if (!m.hasMatch() || !out.contains(QStringLiteral("IsViewable")))
        return {-1, -1};
    return {m.captured(1).toInt(), m.captured(2).toInt()};
}

// The window manager has the window in its frame.
bool managed(const QWidget& w)
{
    return stacking().contains(w.windowHandle()->winId()) && serverPosition(w) != QPoint(-1, -1);
}

// The user's moves: the title bar dragged with the mouse, and the window
// dragged with Alt held down.
void drag(QPoint from, QPoint by)
{
    keys({QStringLiteral("mousemove"), number(from.x()), number(from.y())});
    keys({QStringLiteral("mousedown"), QStringLiteral("1")});
    for (int i = 1; i <= 5; ++i)
        keys({QStringLiteral("mousemove"), number(from.x() + by.x() * i / 5), number(from.y() + by.y() * i / 5)});
    keys({QStringLiteral("mouseup"), QStringLiteral("1")});
}

void dragTitleBar(const QWidget& w, QPoint by)
{
    drag(serverPosition(w) + QPoint(w.width() / 2, -8), by);
}

void dragWithAlt(const QWidget& w, QPoint by)
{
    keys({QStringLiteral("keydown"), QStringLiteral("alt")});
    drag(serverPosition(w) + QPoint(w.width() / 2, w.height() / 2), by);
    keys({QStringLiteral("keyup"), QStringLiteral("alt")});
}
} // namespace

// A window that is not movable stays where it was placed when the user
// drags it, also after its flags changed while it was shown. Each drag of
// the movable window beside it shows that the window manager has taken the
// drags before it.
TEST(WindowManager, AWindowThatIsNotMovableStaysWhereItWasPlaced)
{
    NEED_X_WINDOW_MANAGER();
    FixedWindow fixed(false, 60);
    FixedWindow movable(true, 700);
    for (FixedWindow* w : {&fixed, &movable}) {
        w->show();
        ASSERT_TRUE(waitUntil([&] { return w->isActiveWindow() && managed(*w); }, "the window to stand in its frame"));
    }
    // Off the top and on it again: the window is built anew while shown.
    fixed.setTopmost(false);
    fixed.setTopmost(true);
    ASSERT_TRUE(waitUntil([&] { return managed(fixed); }, "the window built anew to stand in its frame"));
    const QPoint placed = serverPosition(fixed);

    for (const auto userMove : {&dragTitleBar, &dragWithAlt}) {
        userMove(fixed, {120, 150});
        const QPoint at = serverPosition(movable);
        userMove(movable, {-100, 150});
        EXPECT_TRUE(waitUntil([&] { return serverPosition(movable) != at; }, "the movable window to move"));
        EXPECT_EQ(serverPosition(fixed), placed);
    }
    fixed.hide();
    movable.hide();
}

// A window set by its client area whose shrink counts its outer size: with
// the window manager's title bar and border 2500 x 15200 twips (2505 x 15195
// in whole pixels), it shrinks in five steps from that outer size, and each
// step sets the outer size.
TEST(WindowManager, AShrinkOfTheOuterSizeCountsTitleBarAndBorder)
{
    NEED_X_WINDOW_MANAGER();
    Form form(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    form.setWindowTitle(QStringLiteral("Schnittgrößen"));
    form.setControlBox(false);
    setTwipsSize(&form, 15105, 2070);
    form.setFixedBorder(true);
    form.show();
    ASSERT_TRUE(waitUntil([&] { return managed(form) && form.frameGeometry().height() > form.height(); },
                          "the window to stand in its frame"));
    const QSize frame = form.frameGeometry().size() - form.size();
    form.setFixedSize(QSize(twipsToPixels(15200), twipsToPixels(2500)) - frame);
    const auto outer = [&] {
        const QSize s = form.frameGeometry().size();
        return std::pair{int(std::lround(pixelsToTwips(s.height()))), int(std::lround(pixelsToTwips(s.width())))};
    };
    ASSERT_EQ(outer(), (std::pair{2505, 15195}));
    // The outer size after the first step, read while the second lets the
    // pending events through.
    std::pair<int, int> first;
    QTimer::singleShot(0, &form, [&] { QTimer::singleShot(0, &form, [&] { first = outer(); }); });
    ASSERT_TRUE(shrinkWindow(form, 600, 1000, ShrinkSize::Outer));
    EXPECT_EQ(
        lastShrinkSteps(form),
        (std::vector<std::pair<int, int>>{{2505, 14195}, {1905, 13195}, {1305, 12195}, {705, 11195}, {105, 10195}}));
    EXPECT_NEAR(first.first, 2505, 15);
    EXPECT_NEAR(first.second, 14195, 15);
    form.hide();
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // The X platform only when scripts/desktop-test asks for it: elsewhere
    // (test discovery in the offscreen step among them) the caller's DISPLAY
    // may name a server that is not there.
    qputenv("QT_QPA_PLATFORM", platform::test::desktopRunAsked() ? "xcb" : "offscreen");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
