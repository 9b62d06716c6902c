#pragma once

#include "platform/testing/scripted_messages.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace platform::test {

// Scripted messages shown the way a real modal box shows them: pending
// events run while a message is up, first before and then after its window
// has become the active one with the keyboard focus; when it is answered, the window and the widget that
// had the focus get it back. A control that reacts to losing the focus sees
// what it sees on screen.
class ModalMessages : public ScriptedMessages {
public:
    ModalMessages()
    {
        box_.setWindowTitle(QStringLiteral("Meldung"));
        button_ = new QPushButton(QStringLiteral("OK"), &box_);
        button_->setFocusPolicy(Qt::StrongFocus);
    }

    int present(const MessageRequest& request) override
    {
        QPointer<QWidget> before = QApplication::focusWidget();
        QPointer<QWidget> window = before ? before->window() : QApplication::activeWindow();
        box_.show();
        // The box's own event loop runs what is pending (timers, posted
        // keys), on screen before the window manager has made it active.
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(&box_);
        button_->setFocus(Qt::ActiveWindowFocusReason);
        QCoreApplication::processEvents();
        const int answer = ScriptedMessages::present(request);
        box_.hide();
        if (window) {
            QApplication::setActiveWindow(window);
            if (before)
                before->setFocus(Qt::ActiveWindowFocusReason);
        }
        return answer;
    }

private:
    QWidget box_;
    QPushButton* button_ = nullptr;
};

} // namespace platform::test
