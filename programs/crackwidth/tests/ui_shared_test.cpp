#include "programs/crackwidth/app/splash_texts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

#include <gtest/gtest.h>

TEST(CrackwidthSplash, ShowsItsTitleAndClosesAtAnyKey)
{
    platform::Form main;
    auto* splash = new common::SplashWindow(&main, crackwidth::splashTexts());
    splash->show();
    EXPECT_EQ(splash->Programmname->text(), QStringLiteral("Crackel"));
    EXPECT_EQ(splash->Version->text(), QStringLiteral("Version 3.3 - DIN 1045-1 (2008)"));
    EXPECT_EQ(splash->Beschreibung->text(), QStringLiteral("Programm zur Ermittlung der erforderlichen "
                                                           "Mindestbewehrung für Stahlbetonbauteile nach DIN 1045-1"));
    // The wrapped lines fit the label.
    for (QLabel* l : {splash->Programmname, splash->Version, splash->Beschreibung, splash->Hersteller})
        EXPECT_LE(l->heightForWidth(l->width()), l->height()) << l->text().toStdString();
    QKeyEvent k(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QApplication::sendEvent(splash, &k);
    EXPECT_TRUE(main.isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
