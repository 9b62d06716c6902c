#pragma once

#include "programs/timberdiaphragm/model/model.h"

#include "families/timber/ui/design_options_form.h"
#include "platform/ui/form.h"

#include <QStringList>

#include <array>
#include <functional>

class QPushButton;

namespace platform {
class ValueBox2;
}

namespace timberdiaphragm {

// The options of the design calculation: fastener method, 20 % increase,
// rope effect, staple angle and the effective height.
class Form12 : public timber::DesignOptionsForm<Model> {
    Q_OBJECT
public:
    Form12(Model& model, std::function<void()> zuweisen);

    std::array<platform::OptionButton*, 4> Option2{};
    platform::ValueBox2* Textbox2 = nullptr;

    void Option2_Click();
    void ComEnde_Click();

protected:
    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;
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
