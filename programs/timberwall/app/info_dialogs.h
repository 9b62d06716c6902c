#pragma once

// The two information dialogs: the overhangs at the bottom rib and the
// boundary conditions of the simplified wall checks.

#include "platform/ui/form.h"

#include <array>

class QFrame;
class QLabel;
class QPushButton;

namespace platform {
class FormTimer;
class TabPages;
}

namespace timberwall {

class Form11 : public platform::Form {
    Q_OBJECT
public:
    Form11();

    QLabel* Picture1 = nullptr;
    QPushButton* ComEnde = nullptr;

    void ComEnde_Click();

protected:
    void Form_Load() override;
    void Form_Resize() override;
};

class Form10 : public platform::Form {
    Q_OBJECT
public:
    Form10();

    platform::TabPages* SSTab1 = nullptr;
    std::array<QLabel*, 3> Picture{}; // Picture1 .. Picture3
    QFrame* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    std::array<QLabel*, 7> Label2{};
    QLabel* Image1 = nullptr;
    platform::FormTimer* Timer1 = nullptr;
    QPushButton* ComEnde = nullptr;

    // The top of Image1 in twips from the frame's top.
    double imageTop() const { return imageTop_; }

    // x, y in twips from the frame's top left.
    void Frame1_MouseMove(int button, int shift, double x, double y);
    void Timer1_Timer();
    void ComEnde_Click();

protected:
    void Form_Load() override;
    void Form_Resize() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeImage();
    double imageTop_ = 10000;
};

} // namespace timberwall
