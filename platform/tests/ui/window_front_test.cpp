// A greyed window and the window manager's close requests; the window a
// message box stays above.
#include "platform/ui/form.h"
#include "platform/ui/main_form.h"
#include "platform/ui/message_box_ui.h"

#include "platform/testing/ui_input.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <memory>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Counts the close questions the form is asked.
template <class Base>
class CountingForm : public Base {
public:
    int queries = 0;

protected:
    void Form_QueryUnload(bool&, int) override { ++queries; }
};

// As the window manager's close box or Alt+F4.
void requestClose(QWidget& w)
{
    ASSERT_NE(w.windowHandle(), nullptr);
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(w.windowHandle());
}

template <class Base>
void expectGreyedWindowRefusesTheCloseRequest(const char* name)
{
    CountingForm<Base> main;
    main.resize(400, 300);
    main.show();
    Form dialog(nullptr, Qt::Dialog);
    dialog.resize(200, 100);
    dialog.showModeless(&main);
    ASSERT_FALSE(main.isEnabled()) << name;
    requestClose(main);
    EXPECT_EQ(main.queries, 0) << name;
    EXPECT_TRUE(main.isLoaded()) << name;
    EXPECT_TRUE(main.isVisible()) << name;
    EXPECT_TRUE(dialog.isVisible()) << name;
    // Once the dialog is left, the same request closes the window.
    dialog.unload();
    ASSERT_TRUE(main.isEnabled()) << name;
    requestClose(main);
    EXPECT_EQ(main.queries, 1) << name;
    EXPECT_FALSE(main.isLoaded()) << name;
}

} // namespace

TEST(GreyedWindow, TakesNoCloseRequest)
{
    expectGreyedWindowRefusesTheCloseRequest<Form>("Form");
    expectGreyedWindowRefusesTheCloseRequest<MainForm>("MainForm");
}

namespace {

enum class Kind { Ordinary, OnTop };

struct Window {
    const char* name;
    Kind kind;
    int opener; // index of the window it is opened over, -1 for none
};

struct FrontCase {
    const char* name;
    std::vector<Window> windows; // shown in this order; 0 is the main window
    int active;                  // the window the user last clicked
    int front;                   // the window the box must be transient for
};

} // namespace

// However the user clicked about, a question stands above every window of
// the program, also above a greyed one kept on top.
TEST(MessageBoxFront, QuestionStandsAboveEveryWindowOfTheProgram)
{
    const FrontCase cases[] = {
        {"main window alone", {{"main", Kind::Ordinary, -1}}, 0, 0},
        {"dialog over the main window", {{"main", Kind::Ordinary, -1}, {"dialog", Kind::Ordinary, 0}}, 1, 1},
        // "Systemeingabe" hidden, "Grafische Systemeingabe" kept on top over the main window.
        {"window on top beside an older dialog",
         {{"main", Kind::Ordinary, -1}, {"dialog", Kind::Ordinary, 0}, {"on top", Kind::OnTop, 0}}, 1, 2},
        {"window on top, greyed under its own dialog",
         {{"main", Kind::Ordinary, -1}, {"on top", Kind::OnTop, 0}, {"its dialog", Kind::Ordinary, 1}}, 0, 2},
        {"window on top shown on its own",
         {{"main", Kind::Ordinary, -1}, {"thumbnail", Kind::OnTop, -1}, {"dialog", Kind::Ordinary, 0}}, 2, 1},
    };
    const MessageRequest request{QStringLiteral("Wollen Sie das Programm wirklich beenden ?"), vbYesNo | vbQuestion,
                                 QStringLiteral("Hinweis")};
    for (const FrontCase& c : cases) {
        std::vector<std::unique_ptr<Form>> forms;
        for (const Window& w : c.windows) {
            auto f = std::make_unique<Form>(nullptr, forms.empty() ? Qt::Window : Qt::Dialog);
            f->setWindowTitle(QString::fromUtf8(w.name));
            f->resize(forms.empty() ? 500 : 200, forms.empty() ? 400 : 150);
            if (w.kind == Kind::OnTop)
                f->setTopmost(true);
            if (w.opener >= 0)
                f->showModeless(forms[std::size_t(w.opener)].get());
            else
                f->show();
            forms.push_back(std::move(f));
        }
        test::showActive(forms[std::size_t(c.active)].get());
        auto box = buildMessageBox(request);
        box->show();
        QApplication::processEvents();
        ASSERT_NE(box->windowHandle(), nullptr) << c.name;
        EXPECT_EQ(box->windowHandle()->transientParent(), forms[std::size_t(c.front)]->windowHandle())
            << c.name << ": transient for "
            << (box->windowHandle()->transientParent() ? box->windowHandle()->transientParent()->title().toStdString()
                                                        : std::string("none"));
        EXPECT_TRUE(box->isEnabled()) << c.name;
        EXPECT_TRUE(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << c.name;
        box->hide();
        box.reset();
        for (auto it = forms.rbegin(); it != forms.rend(); ++it)
            (*it)->unload();
    }
}
