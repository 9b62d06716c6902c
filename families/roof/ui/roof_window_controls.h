#pragma once

// The controls that both roof programs' main windows hold under the same
// names: the drawing with its scroll bars, the buttons beside the inputs
// (each program gives them their meaning), the material lists, the nine
// result labels and the three common dialogs.

#include "platform/ui/common_dialog.h"

#include <array>

class QLabel;
class QPushButton;
class QWidget;

namespace platform {
class ComboBox;
class PictureBox;
class ScrollBar;
}

namespace roof {

struct WindowControls {
    explicit WindowControls(QWidget* owner) : CmDialog1(owner), CmDialog2(owner), CmDialog3(owner) {}

    platform::PictureBox* Picture2 = nullptr;
    platform::PictureBox* Picture1 = nullptr;
    platform::ScrollBar* HScroll1 = nullptr;
    platform::ScrollBar* VScroll1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* ComGLast = nullptr;
    QPushButton* ComBemOpt = nullptr;
    QPushButton* ComStartCalc = nullptr;
    QPushButton* ComInfo3 = nullptr;
    QPushButton* ComProfile = nullptr;
    platform::ComboBox* MaterialBox = nullptr;
    platform::ComboBox* ComboMat = nullptr;
    std::array<QLabel*, 9> Label2{};
    platform::CommonDialog CmDialog1;
    platform::CommonDialog CmDialog2;
    platform::CommonDialog CmDialog3;
};

} // namespace roof
