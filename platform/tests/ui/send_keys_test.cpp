#include "platform/ui/send_keys.h"
#include "platform/ui/value_box.h"

#include "platform/testing/ui_input.h"

#include <QClipboard>
#include <QLineEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace platform;

TEST(SendKeys, TabMovesTheFocusAndQueuedKeysWaitForTheHandler)
{
    QWidget w;
    auto* layout = new QVBoxLayout(&w);
    auto* a = new QLineEdit(&w);
    auto* box = new ValueBox4(&w);
    auto* c = new QLineEdit(&w);
    layout->addWidget(a);
    layout->addWidget(box);
    layout->addWidget(c);
    ASSERT_TRUE(platform::test::showActive(&w));
    a->setFocus();

    EXPECT_TRUE(sendKeys(QStringLiteral("{TAB}"), true));
    EXPECT_TRUE(box->field()->hasFocus()); // into the box's field
    EXPECT_TRUE(sendKeys(QStringLiteral("{TAB}"), false));
    EXPECT_TRUE(box->field()->hasFocus()); // not yet
    QApplication::processEvents();
    EXPECT_TRUE(c->hasFocus());
    EXPECT_TRUE(sendKeys(QStringLiteral("+{TAB}"), true));
    EXPECT_TRUE(box->field()->hasFocus());

    EXPECT_FALSE(sendKeys(QStringLiteral("%{F4}"), true)); // not one of ours: nothing
    EXPECT_TRUE(box->field()->hasFocus());
}

TEST(SendKeys, CopySendsTheSelectionToTheClipboard)
{
    QLineEdit e;
    ASSERT_TRUE(platform::test::showActive(&e));
    e.setFocus();
    e.setText(QStringLiteral("Ergebnis"));
    e.selectAll();
    QApplication::clipboard()->clear();
    EXPECT_TRUE(sendKeys(QStringLiteral("^C"), true));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Ergebnis"));
}
