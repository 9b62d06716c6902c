#include "common/ui/splash_window.h"
#include "common/ui/suite_toolbar.h"

#include <QLabel>

#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <vector>

TEST(SuiteToolbar, ButtonNumbersReachTheirCommands)
{
    std::vector<int> ran;
    common::SuiteToolbarCommands c;
    c.newFile = [&] { ran.push_back(1); };
    c.open = [&] { ran.push_back(2); };
    c.save = [&] { ran.push_back(3); };
    c.saveAs = [&] { ran.push_back(4); };
    c.printerSetup = [&] { ran.push_back(7); };
    c.options = [&] { ran.push_back(8); };
    c.calculator = [&] { ran.push_back(10); };
    c.close = [&] { ran.push_back(12); };
    for (int i = 0; i <= 14; ++i)
        common::suiteToolbarClick(i, c);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4, 7, 8, 10, 12}));
    c.save = nullptr;
    EXPECT_FALSE(common::suiteToolbarClick(3, c));
}

TEST(SplashWindow, ClosesAfterItsTimeOrAKeyAndShowsTheMainWindow)
{
    for (bool byKey : {false, true}) {
        platform::Form main;
        auto* splash = new common::SplashWindow(&main, {QStringLiteral("Crackel"), QStringLiteral("Version 3.3"),
                                                        QStringLiteral("Text"), QStringLiteral("Hersteller")});
        splash->show();
        EXPECT_EQ(splash->Programmname->text(), QStringLiteral("Crackel"));
        EXPECT_FALSE(main.isVisible());
        if (byKey) {
            QKeyEvent k(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            QApplication::sendEvent(splash, &k);
        } else {
            splash->Timer1_Timer();
        }
        EXPECT_TRUE(main.isVisible()) << byKey;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
