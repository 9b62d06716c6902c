/*
 * Shows the splash window of the crack-width program over a main form and checks its texts, the
 * places where the description wraps, the room its labels have, and that a key press brings up the
 * main form.
 */
#include "programs/crackwidth/app/splash_texts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTextLayout>

#include <gtest/gtest.h>

TEST(CrackwidthSplash, ShowsItsTitleAndClosesAtAnyKey)
{
    platform::Form main;
    auto* splash = new common::SplashWindow(&main, crackwidth::splashLook());
    splash->show();
    EXPECT_EQ(splash->Programmname->text(), QStringLiteral("Crackel"));
    EXPECT_EQ(splash->Version->text(), QStringLiteral("Version 3.3 - DIN 1045-1 (2008)"));
    EXPECT_EQ(splash->Beschreibung->text(), QStringLiteral("Programm zur Ermittlung der erforderlichen Mindestbe- "
                                                           "wehrung für Stahlbetonbau- teile nach DIN 1045-1"));
    // The label breaks the text at its hyphens, so it reads as hyphenated.
    QTextLayout layout(splash->Beschreibung->text(), splash->Beschreibung->font());
    // QLabel does not report its line breaks, so the layout repeats the wrapping with the label's
    // own font and width.
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(wrap);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(splash->Beschreibung->contentsRect().width());
        // The length of a line is known only after setLineWidth; the space at a break still
        // belongs to the line and is trimmed.
        lines << splash->Beschreibung->text().mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    EXPECT_EQ(lines, QStringList({QStringLiteral("Programm zur Ermittlung der"), QStringLiteral("erforderlichen Mindestbe-"),
                                  QStringLiteral("wehrung für Stahlbetonbau-"), QStringLiteral("teile nach DIN 1045-1")}));
    // The wrapped lines fit the label.
    for (QLabel* l : {splash->Programmname, splash->Version, splash->Beschreibung, splash->Hersteller})
        EXPECT_LE(l->heightForWidth(l->width()), l->height()) << l->text().toStdString();
    QKeyEvent k(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QApplication::sendEvent(splash, &k);
    EXPECT_TRUE(main.isVisible());
    // No event loop runs here, so an object released with deleteLater is destroyed by this call,
    // while main still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
