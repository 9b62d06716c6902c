#pragma once

#include "programs/windbrace/model/model.h"

#include "platform/ui/form.h"

#include <array>

class QLabel;
class QPushButton;

namespace platform {
class ComboBox;
class OptionButton;
}

namespace windbrace {

// " Fusspunkt": how the strap is anchored at the eaves; nothing is recalculated.
class Form4 : public platform::Form {
public:
    explicit Form4(FootPoint& foot);

    platform::ComboBox* Combo16;
    platform::ComboBox* Combo1;
    platform::ComboBox* DCombo2;
    std::array<platform::OptionButton*, 2> Option1{};
    QLabel* Picture1;
    QLabel* Label2_1;
    QPushButton* Command1;

    void Option1_Click();
    void Command1_Click();

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    FootPoint& foot_;
};

} // namespace windbrace
