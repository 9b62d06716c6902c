#pragma once

#include "programs/windbrace/model/model.h"

#include "platform/ui/form.h"

#include <array>
#include <functional>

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
    // changed: run when "Zurück" takes over values that differ from the ones held.
    explicit Form4(FootPoint& foot, std::function<void()> changed = {});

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
    std::function<void()> changed_;
};

} // namespace windbrace
