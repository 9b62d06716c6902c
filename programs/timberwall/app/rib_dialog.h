#pragma once

#include "programs/timberwall/model/model.h"

#include "platform/ui/form.h"

#include <QPointer>

#include <array>
#include <functional>

class QLabel;
class QPushButton;

namespace platform {
class CheckBox;
class ComboBox;
class OptionButton;
class ValueBox2;
}

namespace timberwall {

// Edge, inner, head and bottom ribs in cm (kept in mm), the overhangs of
// the bottom rib, the timber grade and the service class. All ribs share
// the depth of the wall.
class Form2 : public platform::Form {
    Q_OBJECT
public:
    Form2(Model& model, std::function<void()> zuweisen);

    QLabel* Picture1 = nullptr;
    QLabel* Picture2 = nullptr;
    std::array<platform::ValueBox2*, 6> Textbox1{};
    platform::CheckBox* Check1 = nullptr;
    platform::CheckBox* Check2 = nullptr;
    QPushButton* ComInfo2 = nullptr;
    platform::ComboBox* MaterialBox = nullptr;
    std::array<platform::OptionButton*, 2> Option1{};
    QPushButton* Command1 = nullptr;
    QPushButton* ComEnde = nullptr;

    void Textbox1_LostFocus(int index);
    void ComInfo2_Click();
    void Command1_Click();
    void ComEnde_Click();
    platform::Form* infoDialog() const { return info_.data(); }

protected:
    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;
    void Form_Resize() override;
    void Form_Unload(bool& cancel) override;

private:
    Model& model_;
    std::function<void()> zuweisen_;
    QPointer<platform::Form> info_;
};

} // namespace timberwall
