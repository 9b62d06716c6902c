#include "platform/ui/form.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include "platform/testing/ui_input.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

using namespace platform;

namespace {

struct LeaveCase {
    const char* name;
    bool valueBox; // the suite's number box, else a plain line edit
};

class FirstClickAfterAnEdit : public ::testing::TestWithParam<LeaveCase> {};

// Press and release reach the queue together, as from a quick click: the
// release waits there while the press is moving the focus.
void queueClick(QWidget* form, QWidget* target)
{
    QWindow* win = form->windowHandle();
    const QPointF local = target->mapTo(form, target->rect().center());
    const QPointF global = form->mapToGlobal(local);
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        win, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        win, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
    test::waitUntil([] { return QWindowSystemInterface::windowSystemEventsQueued() == 0; }, "the click delivered");
}

} // namespace

TEST_P(FirstClickAfterAnEdit, TheClickActsEvenIfLeavingTheEditorLetsEventsThrough)
{
    Form form;
    setTwipsGeometry(&form, 0, 0, 6000, 4500);
    QWidget* editor = nullptr;
    int leaves = 0;
    // What the programs' leave handlers do before they read the entry.
    auto leave = [&] {
        ++leaves;
        doEvents();
    };
    if (GetParam().valueBox) {
        auto* box = new ValueBox2(&form);
        QObject::connect(box, &ValueBoxBase::lostFocus, &form, leave);
        editor = box;
    } else {
        auto* edit = new QLineEdit(&form);
        QObject::connect(edit, &QLineEdit::editingFinished, &form, leave);
        editor = edit;
    }
    setTwipsGeometry(editor, 300, 300, 1500, 300);
    auto* button = new QPushButton(QStringLiteral("Bemessung starten"), &form);
    setTwipsGeometry(button, 300, 1200, 2500, 375);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, &form, [&] { ++clicks; });
    ASSERT_TRUE(test::showActive(&form));
    editor->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    ASSERT_TRUE(editor->hasFocus() || editor->isAncestorOf(QApplication::focusWidget()));
    test::typeText(QApplication::focusWidget(), QStringLiteral("2"));

    queueClick(&form, button);
    EXPECT_EQ(leaves, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(button->hasFocus());

    // Nothing is left held back: the next click acts as well.
    queueClick(&form, button);
    EXPECT_EQ(clicks, 2);
}

INSTANTIATE_TEST_SUITE_P(Editors, FirstClickAfterAnEdit,
    ::testing::Values(LeaveCase{"ValueBox", true}, LeaveCase{"LineEdit", false}),
    [](const ::testing::TestParamInfo<LeaveCase>& i) { return std::string(i.param.name); });
