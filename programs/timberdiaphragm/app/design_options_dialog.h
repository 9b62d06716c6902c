#pragma once

#include "programs/timberdiaphragm/model/model.h"

#include "platform/ui/form.h"

#include <QStringList>

#include <array>
#include <functional>

class QPushButton;

namespace platform {
class CheckBox;
class OptionButton;
class ValueBox2;
}

namespace timberdiaphragm {

// The options of the design calculation: fastener method, 20 % increase,
// rope effect, staple angle and the effective height.
class Form12 : public platform::Form {
    Q_OBJECT
public:
    Form12(Model& model, std::function<void()> zuweisen);

    std::array<platform::OptionButton*, 2> Option1{};
    std::array<platform::OptionButton*, 4> Option2{};
    platform::CheckBox* Check1 = nullptr;
    platform::CheckBox* Check2 = nullptr;
    platform::ValueBox2* Textbox2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* ComEnde = nullptr;

    void Option2_Click();
    void Command1_Click();
    void ComEnde_Click();

protected:
    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;
    void Form_Resize() override;
    void Form_Unload(bool& cancel) override;

private:
    Model& model_;
    std::function<void()> zuweisen_;
};

// The thirteen paragraphs of the boundary conditions, shared with the printout.
const QStringList& BoundaryConditionTexts();

// The sheet of boundary conditions and calculation basis.
class Form10 : public platform::Form {
    Q_OBJECT
public:
    Form10();

    QPushButton* ComEnde = nullptr;

protected:
    void Form_Load() override;
    void Form_Resize() override;
};

} // namespace timberdiaphragm
