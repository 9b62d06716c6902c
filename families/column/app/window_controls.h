#pragma once

// The controls that both column programs' main windows hold under the same
// names: the buttons beside the input (each program gives them their
// meaning), the drawing area with its zoom frame and commands, and the two
// common dialogs.

#include "platform/ui/common_dialog.h"

class QPushButton;
class QWidget;

namespace platform {
class PictureBox;
class ScrollBar;
}

namespace columns {

struct WindowControls {
    explicit WindowControls(QWidget* owner) : CmDialog1(owner), CmDialog2(owner) {}

    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command11 = nullptr;
    QPushButton* Command12 = nullptr;
    QPushButton* Command13 = nullptr;
    QPushButton* ComProfile = nullptr;
    QPushButton* ComErgEins = nullptr;
    QPushButton* ComErgDruck = nullptr;
    QPushButton* ComZoomAus = nullptr;
    QPushButton* ComDruck = nullptr;
    QPushButton* ComScreenShot = nullptr;
    platform::PictureBox* Picture2 = nullptr;
    platform::PictureBox* Picture1 = nullptr;
    platform::ScrollBar* HScroll1 = nullptr;
    platform::ScrollBar* VScroll1 = nullptr;
    platform::CommonDialog CmDialog1;
    platform::CommonDialog CmDialog2;
};

} // namespace columns
