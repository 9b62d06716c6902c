#pragma once

#include "programs/timberwall/model/model.h"

#include "families/timber/ui/design_options_form.h"
#include "platform/ui/form.h"

#include <array>
#include <functional>

class QPushButton;

namespace platform {
class ValueBox2;
}

namespace timberwall {

// The design options: fastener method, the two raises of Rd, the staple
// angle, the split of vertical loads and the tie-down forces.
class Form12 : public timber::DesignOptionsForm<Model> {
    Q_OBJECT
public:
    Form12(Model& model, std::function<void()> zuweisen);

    std::array<platform::OptionButton*, 2> Option2{};
    std::array<platform::ValueBox2*, 1> Textbox2{};
    std::array<platform::OptionButton*, 2> Option3{};
    std::array<platform::OptionButton*, 2> Option4{};

    void Option2_Click();
    void ComEnde_Click();

protected:
    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;
};

// The self weight of the wall per metre from ribs, sheathing and an
// optional insulation, handed to a field of the load dialog.
class Form14 : public platform::Form {
    Q_OBJECT
public:
    Form14(Model& model, platform::ValueBox2* target);

    std::array<platform::OptionButton*, 2> Option1{};
    std::array<platform::ValueBox2*, 2> Textbox1{};
    QPushButton* Command1 = nullptr;
    QPushButton* ComEnde = nullptr;

    float result() const { return result_; }

    // The self-weight chain: section values, rib count, remainder, sheathing
    // modulus and the self weight into Textbox1(1).
    void Berechnen();
    void Option1_Click();
    void Command1_Click();
    void ComEnde_Click();

protected:
    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;
    void Form_Resize() override;
    void Form_Unload(bool& cancel) override;

private:
    Model& model_;
    platform::ValueBox2* target_;
    float result_ = 0;
};

} // namespace timberwall
