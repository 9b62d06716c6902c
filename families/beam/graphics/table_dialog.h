#pragma once

#include "platform/ui/form.h"

#include <QPointer>

#include <array>

class QPushButton;

namespace beams {

// A dialog of result tables over the window that opened it, which waits
// while the dialog is open. It stays on top, has a fixed border, no control
// box and no taskbar entry; "Zurück" (Command1(0)) closes it.
class TableDialog : public platform::Form {
public:
    std::array<QPushButton*, 1> Command1{};

protected:
    explicit TableDialog(QWidget* opener);
    // The end of the constructor: back is "Zurück", and the frame is fixed.
    void finishFrame(QPushButton* back);
    // The start of Form_Load: the opener waits until the dialog closes.
    void openerWaits();
    void Form_Unload(bool& cancel) override;
    void Form_Resize() override;

private:
    QPointer<QWidget> opener_;
};

} // namespace beams
