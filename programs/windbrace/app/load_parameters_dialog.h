#pragma once

#include "programs/windbrace/model/model.h"

#include "platform/ui/form.h"

#include <array>
#include <functional>

class QPushButton;

namespace platform {
class ValueBox2;
}

namespace windbrace {

// "  Belastungsparameter": the wind-load parameters of the strap design.
class Form2 : public platform::Form {
public:
    // taken runs after "Zurück" has stored the values (the recalculation).
    Form2(LoadParameters& loads, std::function<void()> taken);

    std::array<platform::ValueBox2*, 6> Textbox1{};
    QPushButton* Command1;

    void Command1_Click();

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_KeyPress(int& keyAscii) override;

private:
    LoadParameters& loads_;
    std::function<void()> taken_;
};

} // namespace windbrace
