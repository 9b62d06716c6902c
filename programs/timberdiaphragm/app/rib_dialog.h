#pragma once

#include "programs/timberdiaphragm/model/model.h"

#include "platform/ui/form.h"

#include <array>

class QLabel;
class QPushButton;

namespace platform {
class ComboBox;
class OptionButton;
class ValueBox2;
}

namespace timberdiaphragm {

// Edge ribs and chords, inner ribs, rib spacing, timber grade, service class
// and laying direction; lengths shown in cm, stored in mm.
class Form2 : public platform::Form {
    Q_OBJECT
public:
    explicit Form2(Model& model);

    QLabel* Picture1 = nullptr;
    QLabel* Picture2 = nullptr;
    std::array<platform::ValueBox2*, 5> Textbox1{};
    platform::ComboBox* MaterialBox = nullptr;
    std::array<platform::OptionButton*, 2> Option1{};
    std::array<platform::OptionButton*, 4> Option2{};
    QPushButton* Command1 = nullptr;
    QPushButton* ComEnde = nullptr;

    // The laying direction whose picture Picture1 shows.
    int shownLayingDirection() const { return shown_; }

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
    int shown_ = 0;
};

} // namespace timberdiaphragm
