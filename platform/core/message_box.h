#pragma once

#include <QString>

namespace platform {

// Button and icon styles and result codes as the callers pass and test them (vbOKOnly numbering).
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

enum MsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
};

struct MessageRequest {
    QString text;
    int style = vbOKOnly;
    QString title;

    int buttons() const { return style & 0x7; }
    int icon() const { return style & 0x70; }
    int defaultButton() const { return (style >> 8) & 0x3; }
    // The answer a box gives when it is dismissed without a choice.
    int cancelResult() const;
};

// Shows a message and returns the pressed button's result code. The UI layer
// installs the real box; tests install a scripted one.
class MessagePresenter {
public:
    virtual ~MessagePresenter() = default;
    virtual int present(const MessageRequest& request) = 0;
};

// Without a presenter (no window layer) the message goes to stderr and the
// box's cancel answer is returned.
int MsgBox(const QString& text, int style = vbOKOnly, const QString& title = QString());

} // namespace platform
