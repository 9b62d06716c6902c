#include "platform/ui/message_box_ui.h"

#include "platform/core/context.h"
#include "platform/ui/form.h"
#include "platform/testing/ui_input.h"
#include "platform/testing/wait_until.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

using namespace platform;

namespace {

QStringList buttonTexts(const QMessageBox& box)
{
    QStringList texts;
    for (QAbstractButton* b : box.buttons())
        texts << b->text();
    texts.sort();
    return texts;
}

} // namespace

struct BoxCase {
    int style;
    QStringList texts; // sorted
    int defaultResult;
    int escapeResult;
    QMessageBox::Icon icon;
};

TEST(MessageBoxUi, ButtonsIconsAndDefaultsFollowTheStyle)
{
    const BoxCase cases[] = {
        {vbOKOnly, {"OK"}, vbOK, vbOK, QMessageBox::NoIcon},
        {vbOKCancel | vbExclamation, {"Abbrechen", "OK"}, vbOK, vbCancel, QMessageBox::Warning},
        {vbYesNo | vbQuestion, {"Ja", "Nein"}, vbYes, vbNo, QMessageBox::Question},
        {vbYesNo | vbQuestion | vbDefaultButton2, {"Ja", "Nein"}, vbNo, vbNo, QMessageBox::Question},
        {vbYesNoCancel | vbInformation, {"Abbrechen", "Ja", "Nein"}, vbYes, vbCancel, QMessageBox::Information},
        {vbRetryCancel | vbCritical, {"Abbrechen", "Wiederholen"}, vbRetry, vbCancel, QMessageBox::Critical},
        {vbAbortRetryIgnore, {"Abbrechen", "Ignorieren", "Wiederholen"}, vbAbort, vbAbort, QMessageBox::NoIcon},
    };
    for (const BoxCase& c : cases) {
        const MessageRequest request{QStringLiteral("Text"), c.style, QStringLiteral("Hinweis")};
        auto box = buildMessageBox(request);
        EXPECT_EQ(buttonTexts(*box), c.texts) << c.style;
        EXPECT_EQ(box->icon(), c.icon) << c.style;
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Hinweis"));
        EXPECT_EQ(messageBoxResult(request, box->defaultButton()), c.defaultResult) << c.style;
        EXPECT_EQ(messageBoxResult(request, box->escapeButton()), c.escapeResult) << c.style;
    }
}

TEST(MessageBoxUi, PressedButtonGivesItsResult)
{
    const MessageRequest request{QStringLiteral("Speichern?"), vbYesNoCancel, QString()};
    auto box = buildMessageBox(request);
    box->open();
    for (QAbstractButton* b : box->buttons())
        if (b->text() == QStringLiteral("Nein"))
            b->click();
    EXPECT_EQ(messageBoxResult(request, box->clickedButton()), vbNo);
    EXPECT_EQ(messageBoxResult(request, nullptr), vbCancel);
}

TEST(MessageBoxUi, InstallSetsThePresenter)
{
    installMessageBoxes();
    EXPECT_NE(dynamic_cast<WidgetMessagePresenter*>(Context::instance().messagePresenter()), nullptr);
    Context::instance().setMessagePresenter(nullptr);
}

// A message is transient for the window it belongs to, so that the window
// manager keeps it above; while a dialog greys the main window, that is the
// dialog, also when the greyed main window was clicked last.
TEST(MessageBoxUi, BoxIsTransientForTheOpenDialogOrTheActiveWindow)
{
    Form main;
    main.resize(400, 300);
    ASSERT_TRUE(platform::test::showActive(&main));
    const MessageRequest request{QStringLiteral("Text"), vbOKOnly, QString()};
    auto ownerOfBox = [&] {
        auto box = buildMessageBox(request);
        box->winId();
        QWindow* parent = box->windowHandle() ? box->windowHandle()->transientParent() : nullptr;
        return parent;
    };
    EXPECT_EQ(ownerOfBox(), main.windowHandle());

    Form dialog;
    dialog.resize(200, 100);
    dialog.showModeless(&main);
    ASSERT_TRUE(platform::test::showActive(&dialog));
    EXPECT_EQ(ownerOfBox(), dialog.windowHandle());
    main.activateWindow();
    EXPECT_TRUE(platform::test::waitUntil([&] { return QApplication::activeWindow() == &main; }, "the main window active"));
    EXPECT_EQ(ownerOfBox(), dialog.windowHandle());
    dialog.unload();
}

// A window of the program that comes up while a message is open (the main
// window at start-up) leaves the keys with the message.
TEST(MessageBoxUi, OpenBoxKeepsTheKeysWhenAnotherWindowComesUp)
{
    const MessageRequest request{QStringLiteral("Text"), vbOKOnly, QString()};
    auto box = buildMessageBox(request);
    box->setWindowModality(Qt::ApplicationModal);
    ASSERT_TRUE(platform::test::showActive(box.get()));
    Form main;
    main.resize(400, 300);
    main.show();
    main.activateWindow();
    // The request to activate the main window goes through the window
    // system's queue: once that is empty, it has been answered.
    EXPECT_TRUE(platform::test::waitUntil(
        [&] { return QWindowSystemInterface::windowSystemEventsQueued() == 0 && QApplication::activeWindow() == box.get(); },
        "the window system's answer, with the message still active"));
    EXPECT_EQ(QApplication::activeWindow(), box.get());
    box->hide();
}
