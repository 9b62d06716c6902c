// Forms on a real X display under a window manager (openbox): the keys come
// from the X server (xdotool), the close request from the window manager's
// own Alt+F4, the stacking from the window manager's list. Without a display
// with a window manager, and xdotool, every test is skipped.
#include "platform/ui/form.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace platform;

namespace {

QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

bool haveWindowManager()
{
    static const bool have = [] {
        if (qEnvironmentVariableIsEmpty("DISPLAY") || QGuiApplication::platformName() != QLatin1String("xcb"))
            return false;
        if (run(QStringLiteral("xdotool"), {QStringLiteral("version")}).isEmpty())
            return false;
        return run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
            .contains(QStringLiteral("window id"));
    }();
    return have;
}

#define NEED_WINDOW_MANAGER()                                                                    \
    if (!haveWindowManager())                                                                    \
    GTEST_SKIP() << "needs an X display with a window manager, xdotool and xprop"

// Lets the window manager and the X server act, for up to `ms` or until done.
template <class Done>
bool waitFor(Done done, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

void settle(int ms = 300)
{
    waitFor([] { return false; }, ms);
}

// Keys as the X server delivers them to the window that has its focus.
void keys(const QStringList& args)
{
    QProcess::execute(QStringLiteral("xdotool"), args);
    settle();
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
        setCloseAction(cancel);
    }

protected:
    void Form_Load() override
    {
        stored = model;
        height->setValue(model);
        centerOnScreen();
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
// keys in its first box; Tab and the window manager's Alt+F4 cancel, and the
// box left by Tab writes nothing after the cancel.
TEST(WindowManager, DialogTakesTheKeysAndAltF4CancelsWithoutLaterWrites)
{
    NEED_WINDOW_MANAGER();
    Main main;
    main.show();
    ASSERT_TRUE(waitFor([&] { return main.isActiveWindow(); }));
    BoxDialog d;
    d.showModeless(&main);
    ASSERT_TRUE(waitFor([&] { return d.isActiveWindow(); })) << "the dialog did not get the keys";
    keys({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("50"), QStringLiteral("12")});
    EXPECT_EQ(d.height->field()->text(), QStringLiteral("12"));
    keys({QStringLiteral("key"), QStringLiteral("Tab")});
    EXPECT_EQ(d.model, 12);
    keys({QStringLiteral("key"), QStringLiteral("alt+F4")});
    EXPECT_TRUE(waitFor([&] { return !d.isLoaded(); })) << "Alt+F4 did not cancel";
    settle();
    EXPECT_EQ(d.model, 8);
    EXPECT_TRUE(main.isEnabled());
}

// A window opened later comes in front of the program's windows kept on top,
// and so does a dialog opened from it.
TEST(WindowManager, WindowOpenedLaterStandsInFrontOfThoseKeptOnTop)
{
    NEED_WINDOW_MANAGER();
    Main main;
    main.show();
    Form kept;
    kept.setWindowTitle(QStringLiteral("Auflager"));
    kept.setTopmost(true);
    kept.setShowInTaskbar(false);
    kept.setGeometry(150, 150, 300, 200);
    kept.show();
    settle();
    Form later;
    later.setWindowTitle(QStringLiteral("Einzelstab"));
    later.setGeometry(200, 180, 400, 300);
    later.show();
    waitFor([&] { return later.isActiveWindow(); });
    settle();
    EXPECT_TRUE(standsAbove(later, kept));
    BoxDialog d;
    d.showModeless(&later);
    waitFor([&] { return d.isActiveWindow(); });
    settle();
    EXPECT_TRUE(standsAbove(d, kept));
    d.unload();
    later.hide();
    kept.hide();
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // The real display when there is one; test discovery runs without.
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
