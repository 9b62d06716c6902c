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
class OptionButton;
class ValueBox2;
}

namespace timberwall {

class Form14;

// The characteristic actions on the panel: racking, vertical or both, the
// wind across the wall, the load-duration class and seven values.
class Form9 : public platform::Form {
    Q_OBJECT
public:
    Form9(Model& model, std::function<void()> zuweisen);

    std::array<platform::OptionButton*, 3> Option1{};
    platform::CheckBox* Check1 = nullptr;
    std::array<platform::OptionButton*, 5> Option2{};
    std::array<platform::ValueBox2*, 7> Textbox1{};
    QLabel* Label1 = nullptr;
    QLabel* Picture1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* ComEnde = nullptr;

    // The picture shown: 2 to 7 as the hidden picture boxes Picture2..7.
    int shownPicture() const { return shown_; }
    Form14* selfWeightDialog() const { return selfWeight_.data(); }

    void UpdateLoadFields();
    void Command2_Click();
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
    int shown_ = 0;
    QPointer<Form14> selfWeight_;
};

} // namespace timberwall
