#pragma once

#include "programs/contrafter/model/model.h"

#include "platform/ui/form.h"

#include <array>
#include <functional>

class QGroupBox;
class QPushButton;

namespace platform {
class CheckBox;
class ComboBox;
class OptionButton;
class ValueBox2;
}

namespace contrafter {

// "  Bemessungsparameter": service class, deflection limits and rules, the
// glulam and KERTO options, lateral buckling, fire design and the bearing
// pressure on the purlins. "Zurück" takes the values over and resets the
// main window's results.
class DesignParametersDialog : public platform::Form {
    Q_OBJECT
public:
    DesignParametersDialog(Model& m, std::function<void()> ruecksetzen, std::function<void()> markChanged);

    std::array<platform::OptionButton*, 3> Option1{};
    platform::CheckBox* Check1 = nullptr;
    platform::CheckBox* Check2 = nullptr;
    platform::CheckBox* Check3 = nullptr;
    platform::CheckBox* Check4 = nullptr;
    platform::CheckBox* Check5 = nullptr;
    platform::CheckBox* Check6 = nullptr;
    platform::CheckBox* Check7 = nullptr;
    platform::CheckBox* Check8 = nullptr;
    platform::CheckBox* Check9 = nullptr;
    platform::CheckBox* Check11 = nullptr;
    platform::ComboBox* Combo1 = nullptr;
    platform::ComboBox* Combo2 = nullptr;
    platform::ComboBox* Combo3 = nullptr;
    platform::ValueBox2* Textbox1 = nullptr;
    std::array<platform::ValueBox2*, 2> TextBox2{};
    std::array<platform::OptionButton*, 3> Option3{};
    std::array<platform::OptionButton*, 4> Option4{};
    std::array<platform::OptionButton*, 3> Option2{};
    QPushButton* ComEnde = nullptr;

    void Check5_Click();
    void Check7_Click();
    void Check9_Click();
    // False when the bearing check lacks its contact length; the dialog stays open.
    bool ComEnde_Click();

protected:
    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;

private:
    Model& m_;
    std::function<void()> ruecksetzen_, markChanged_;
};

} // namespace contrafter
