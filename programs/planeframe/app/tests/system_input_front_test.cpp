// While the system input is open, the greyed main window is not closed by
// the window manager, and a question stands above the graphic input.
#include "programs/planeframe/app/tests/main_window_fixture.h"

#include "programs/planeframe/app/graphic_system_input.h"
#include "programs/planeframe/app/system_input_dialog.h"

#include "platform/testing/scripted_messages.h"
#include "platform/testing/widget_test_helpers.h"
#include "platform/ui/message_box_ui.h"

#include <QMessageBox>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace planeframe::test {
namespace {

// As the window manager's close box or Alt+F4.
void requestClose(QWidget& w)
{
    ASSERT_NE(w.windowHandle(), nullptr);
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(w.windowHandle());
}

class SystemInputOpen : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        openFixture();
    }

    // The main window stays, greyed, and asks nothing (an unscripted message fails).
    void expectMainWindowStays(const char* what)
    {
        platform::test::ScriptedMessages none;
        requestClose(*window);
        EXPECT_TRUE(window->isLoaded()) << what;
        EXPECT_TRUE(window->isVisible()) << what;
        EXPECT_FALSE(window->isEnabled()) << what;
        EXPECT_TRUE(none.shown().isEmpty()) << what;
    }
};

} // namespace

TEST_F(SystemInputOpen, MainWindowIgnoresTheCloseBoxAndAQuestionStandsAboveTheGraphicInput)
{
    window->ComSystem_Click();
    auto* input = dynamic_cast<Form2*>(window->systemInputDialog());
    ASSERT_NE(input, nullptr);
    expectMainWindowStays("Systemeingabe");
    EXPECT_TRUE(input->isVisible());

    input->ComGrafik_Click();
    auto* graphic = dynamic_cast<Form17*>(window->openWindow("Form17"));
    ASSERT_NE(graphic, nullptr);
    expectMainWindowStays("Grafische Systemeingabe");
    EXPECT_TRUE(graphic->isVisible());

    // The user clicked the greyed main window last; the question still
    // stands above the graphic input, which is kept on top.
    window->activateWindow();
    const platform::MessageRequest question{QStringLiteral("Wollen Sie das Programm wirklich beenden ?"),
                                            platform::vbYesNo | platform::vbQuestion, QString()};
    auto box = platform::buildMessageBox(question);
    box->show();
    ASSERT_NE(box->windowHandle(), nullptr);
    EXPECT_EQ(box->windowHandle()->transientParent(), graphic->windowHandle());
    box.reset(); // owned by the graphic input, which goes next

    // Back in the system input and out of it, the close box ends the program again.
    graphic->mnuEnde_Click();
    input = dynamic_cast<Form2*>(window->systemInputDialog());
    ASSERT_NE(input, nullptr);
    input->ComAbbruch_Click();
    platform::test::settle();
    ASSERT_TRUE(window->isEnabled());
    window->model().DataSaved = Cell(1);
    platform::test::ScriptedMessages end;
    end.expect(QStringLiteral("Wollen Sie das Programm wirklich beenden ?"), platform::vbYes);
    requestClose(*window);
    EXPECT_FALSE(window->isLoaded());
}

} // namespace planeframe::test
