#pragma once

#include "platform/core/message_box.h"

#include <memory>

class QAbstractButton;
class QMessageBox;
class QWidget;

namespace platform {

// The message box on the screen: German button texts, the style's icon and
// default button, the program's name when no title is given. Blocks until
// a button is pressed.
class WidgetMessagePresenter : public MessagePresenter {
public:
    int present(const MessageRequest& request) override;
};

// Programs call this once at start, after the application object exists.
void installMessageBoxes();

// The box for a request, not yet shown (its parent is dialogOwner()).
std::unique_ptr<QMessageBox> buildMessageBox(const MessageRequest& request, QWidget* parent = nullptr);
// The result code of one of the box's buttons; the cancel answer for none.
int messageBoxResult(const MessageRequest& request, const QAbstractButton* button);

} // namespace platform
