#include "common/ui/splash_window.h"

#include "platform/ui/timer.h"
#include "platform/ui/twips.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

namespace {

enum class Close { Timer, CharacterKey, ShiftKey };

struct CloseCase {
    const char* name;
    bool anyKeyCloses;
    Close how;
    bool closes;
};

void PrintTo(const CloseCase& c, std::ostream* os)
{
    *os << c.name;
}

class SplashClosing : public ::testing::TestWithParam<CloseCase> {};

void press(QWidget* w, Qt::Key key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent k(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &k);
}

TEST_P(SplashClosing, TimerOrKeyShowsTheMainWindow)
{
    const CloseCase c = GetParam();
    platform::Form main;
    common::SplashLook look;
    look.title.text = QStringLiteral("Titel");
    look.anyKeyCloses = c.anyKeyCloses;
    auto* splash = new common::SplashWindow(&main, look);
    QPointer<common::SplashWindow> alive(splash);
    splash->show();
    EXPECT_EQ(splash->Timer1->Interval(), 1000);
    EXPECT_TRUE(splash->Timer1->running());
    EXPECT_FALSE(main.isVisible());

    switch (c.how) {
    case Close::Timer: splash->Timer1_Timer(); break;
    case Close::CharacterKey: press(splash, Qt::Key_A, QStringLiteral("a")); break;
    case Close::ShiftKey: press(splash, Qt::Key_Shift, QString(), Qt::ShiftModifier); break;
    }
    EXPECT_EQ(main.isVisible(), c.closes);
    EXPECT_EQ(main.isLoaded(), c.closes);
    ASSERT_TRUE(alive);
    EXPECT_EQ(splash->isVisible(), !c.closes);
    EXPECT_EQ(splash->Timer1->running(), !c.closes);
    if (!c.closes) {
        // The timer still closes it.
        splash->Timer1_Timer();
        EXPECT_TRUE(main.isVisible());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(alive);
}

INSTANTIATE_TEST_SUITE_P(Splash, SplashClosing,
                         ::testing::Values(CloseCase{"Timer", false, Close::Timer, true},
                                           CloseCase{"CharacterKey", false, Close::CharacterKey, true},
                                           CloseCase{"ShiftOnlyWithAnyKey", true, Close::ShiftKey, true},
                                           CloseCase{"ShiftIsNoCharacter", false, Close::ShiftKey, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SplashWindow, UnloadingTwiceShowsTheMainWindowOnce)
{
    platform::Form main;
    int shown = 0;
    QObject::connect(&main, &platform::Form::loadedForm, [&] { ++shown; });
    auto* splash = new common::SplashWindow(&main, common::SplashLook{});
    splash->show();
    splash->Timer1_Timer();
    main.hide();
    splash->Timer1_Timer();
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(shown, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(SplashWindow, MainWindowGoneBeforeTheSplashCloses)
{
    auto main = std::make_unique<platform::Form>();
    auto* splash = new common::SplashWindow(main.get(), common::SplashLook{});
    splash->show();
    main.reset();
    splash->Timer1_Timer();
    EXPECT_FALSE(splash->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The splash stands before the main window exists; the window handed over
// afterwards is shown by the splash's closing, or at once when it closed
// while the window was being built.
TEST(SplashWindow, ShownFirstThenTheMainWindowBuiltBehindIt)
{
    for (const bool closedEarly : {false, true}) {
        const QPointer<common::SplashWindow> splash = common::SplashWindow::showFirst(common::SplashTexts{});
        ASSERT_TRUE(splash);
        EXPECT_TRUE(splash->isVisible());
        EXPECT_TRUE(splash->Timer1->running());
        if (closedEarly)
            splash->Timer1_Timer();
        platform::Form main;
        common::SplashWindow::showBehind(splash, &main);
        EXPECT_EQ(main.isVisible(), closedEarly) << closedEarly;
        if (!closedEarly) {
            splash->Timer1_Timer();
            EXPECT_TRUE(main.isVisible());
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(splash);
        // A splash gone already (deleted) leaves the window to be shown now.
        platform::Form late;
        common::SplashWindow::showBehind(splash, &late);
        EXPECT_TRUE(late.isVisible());
    }
}

// A window system exposes a new window some time after it is shown. The
// splash holds the first exposure back for a while, as such a display would;
// showFirst still returns with the splash painted, before the main window is
// built.
class LateExposure : public QObject {
public:
    bool painted = false;

    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* window = qobject_cast<QWindow*>(o);
        if (e->type() == QEvent::Expose && window && window->objectName() == QLatin1String("form0Window")
            && !heldBack_) {
            heldBack_ = true;
            QPointer<QWindow> w(window);
            QTimer::singleShot(50, [w] {
                if (!w)
                    return;
                QExposeEvent again(QRegion(QRect(QPoint(), w->size())));
                QCoreApplication::sendEvent(w, &again);
            });
            return true;
        }
        if (e->type() == QEvent::Paint && qobject_cast<common::SplashWindow*>(o))
            painted = true;
        return false;
    }

private:
    bool heldBack_ = false;
};

TEST(SplashWindow, ShownFirstIsPaintedAlsoWhenExposedLate)
{
    LateExposure display;
    qApp->installEventFilter(&display);
    const QPointer<common::SplashWindow> splash = common::SplashWindow::showFirst(common::SplashTexts{
        QStringLiteral("Titel"), QStringLiteral("Version 1"), QString(), QString()});
    const bool paintedOnReturn = display.painted;
    qApp->removeEventFilter(&display);
    ASSERT_TRUE(splash);
    EXPECT_TRUE(paintedOnReturn);
    EXPECT_TRUE(splash->isVisible());
    splash->Timer1_Timer();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Its lines are laid out after the window went to the window system; the
// first paint finds every line in its place in the column.
class FirstPaint : public QObject {
public:
    std::vector<QRect> lines;

    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* splash = qobject_cast<common::SplashWindow*>(o);
        if (splash && e->type() == QEvent::Paint && lines.empty())
            for (const QLabel* l : {splash->Programmname, splash->Version, splash->Beschreibung, splash->Hersteller})
                lines.push_back(l->geometry());
        return false;
    }
};

TEST(SplashWindow, ShownFirstIsPaintedWithItsLinesInPlace)
{
    FirstPaint display;
    qApp->installEventFilter(&display);
    const QPointer<common::SplashWindow> splash = common::SplashWindow::showFirst(
        common::SplashTexts{QStringLiteral("Titel"), QStringLiteral("Version 1"), QStringLiteral("Beschreibung"),
                            QStringLiteral("Hersteller")});
    qApp->removeEventFilter(&display);
    ASSERT_TRUE(splash);
    ASSERT_EQ(display.lines.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_GT(display.lines[i].height(), 0) << i;
        EXPECT_GT(display.lines[i].width(), splash->width() / 2) << i;
        if (i > 0) {
            EXPECT_GE(display.lines[i].top(), display.lines[i - 1].bottom()) << i;
        }
    }
    // The column does not move or grow the window.
    EXPECT_EQ(splash->minimumSize(), splash->maximumSize());
    EXPECT_EQ(splash->size(), splash->minimumSize());
    splash->Timer1_Timer();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(SplashWindow, FixedTopmostWindowOutsideTheTaskBarWithoutCaption)
{
    platform::Form main;
    common::SplashLook look;
    look.widthTwips = 13770;
    look.heightTwips = 10170;
    common::SplashWindow splash(&main, look);
    splash.setDeleteOnUnload(false);
    splash.show();
    EXPECT_EQ(splash.objectName(), QStringLiteral("form0"));
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(splash.topmost());
    EXPECT_EQ(splash.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_NEAR(platform::pixelsToTwips(splash.width()), 13770, 15);
    EXPECT_NEAR(platform::pixelsToTwips(splash.height()), 10170, 15);
    EXPECT_EQ(splash.minimumSize(), splash.maximumSize());
    EXPECT_FALSE(splash.movable());
    // Resizing keeps it on top.
    splash.resize(splash.width(), splash.height());
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(splash.isVisible());
    // Centred on its screen.
    const QRect screen = splash.screen()->availableGeometry();
    EXPECT_LE(std::abs(splash.frameGeometry().center().x() - screen.center().x()), 2);
    splash.Timer1_Timer();
}

TEST(SplashWindow, LinesTakeTheirPlaceFontAndColour)
{
    platform::Form main;
    common::SplashLook look;
    look.title = {QStringLiteral("Framora"), {}, QColor(0, 0, 255), QRectF(600, 3600, 12570, 1200)};
    look.title.font.name = QStringLiteral("Arial");
    look.title.font.size = 36;
    look.title.font.underline = true;
    look.version.twips = QRectF(600, 5040, 12570, 600);
    look.version.font.size = 14.25;
    look.version.font.bold = true;
    look.version.font.italic = true;
    common::SplashWindow splash(&main, look);
    splash.setDeleteOnUnload(false);
    splash.show();

    EXPECT_EQ(splash.Programmname->text(), QStringLiteral("Framora"));
    EXPECT_TRUE(splash.Programmname->font().underline());
    EXPECT_NEAR(splash.Programmname->font().pointSizeF(), 36, 0.01);
    EXPECT_EQ(splash.Programmname->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_FALSE(splash.Programmname->autoFillBackground());
    EXPECT_NEAR(platform::twipsTop(splash.Programmname), 3600, 15);
    EXPECT_NEAR(platform::twipsLeft(splash.Programmname), 600, 15);
    // An empty line with a place is kept there; one without either is hidden.
    EXPECT_TRUE(splash.Version->text().isEmpty());
    EXPECT_TRUE(splash.Version->isVisible());
    EXPECT_TRUE(splash.Version->font().bold());
    EXPECT_TRUE(splash.Version->font().italic());
    EXPECT_NEAR(platform::twipsTop(splash.Version), 5040, 15);
    EXPECT_FALSE(splash.Beschreibung->isVisible());
    EXPECT_FALSE(splash.Hersteller->isVisible());
    splash.Timer1_Timer();
}

TEST(SplashWindow, PlainLookStacksItsTextsOnTheBackground)
{
    platform::Form main;
    common::SplashWindow splash(&main, common::SplashTexts{QStringLiteral("Titel"), QStringLiteral("Version 1"),
                                                           QStringLiteral("Beschreibung"), QStringLiteral("Hersteller")});
    splash.setDeleteOnUnload(false);
    splash.show();
    QApplication::processEvents();
    const QLabel* lines[] = {splash.Programmname, splash.Version, splash.Beschreibung, splash.Hersteller};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(lines[i]->isVisible()) << i;
        if (i > 0) {
            EXPECT_GT(lines[i]->y(), lines[i - 1]->y()) << i;
        }
    }
    EXPECT_EQ(splash.Version->text(), QStringLiteral("Version 1"));
    splash.Timer1_Timer();
}

TEST(SplashWindow, PictureIsPaintedOverTheBackground)
{
    platform::Form main;
    common::SplashLook look;
    look.background = QColor(10, 20, 30);
    QSize painted;
    look.picture = [&](QPainter& p, const QSize& size) {
        painted = size;
        p.fillRect(QRect(0, 0, size.width() / 2, size.height()), QColor(200, 0, 0));
    };
    common::SplashWindow splash(&main, look);
    splash.setDeleteOnUnload(false);
    const QImage image = splash.grab().toImage();
    EXPECT_EQ(painted, splash.size());
    EXPECT_EQ(image.pixelColor(2, 2), QColor(200, 0, 0));
    EXPECT_EQ(image.pixelColor(image.width() - 3, image.height() - 3), QColor(10, 20, 30));
}

} // namespace
