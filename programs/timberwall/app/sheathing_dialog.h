#pragma once

#include "programs/timberwall/model/model.h"
#include "families/timber/core/board_table.h"

#include "platform/ui/form.h"

#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;

namespace platform {
class ComboBox;
class OptionButton;
class ValueBox2;
}

namespace timberwall {

// One or two sheathing layers: material, user board, thickness, panel
// width, horizontal joint and service class; refuses the combinations the
// wall may not have, before anything is written.
class Form4 : public platform::Form {
    Q_OBJECT
public:
    Form4(Model& model, const timber::BoardTable& boards, std::function<void()> zuweisen,
          std::function<void(Form4&)> openBoardManager);

    std::array<platform::OptionButton*, 2> Option1{};
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    platform::ComboBox* MaterialBox = nullptr;
    platform::ComboBox* Materialbox2 = nullptr;
    platform::ComboBox* Combo1 = nullptr;
    platform::ComboBox* Combo2 = nullptr;
    std::array<platform::ValueBox2*, 4> Textbox1{};
    std::array<platform::OptionButton*, 4> Option2{};
    std::array<platform::OptionButton*, 4> Option3{};
    QLabel* Picture1 = nullptr;
    QPushButton* ComProfile = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* ComEnde = nullptr;

    // 1 one-sided, 2 two-sided: the picture Picture1 shows.
    int shownPicture() const { return shown_; }

    void MaterialBox_Click();
    void Materialbox2_Click();
    void Option1_Click();
    void ComProfile_Click();
    void Command1_Click();
    void ComEnde_Click();
    // Board number was deleted in the manager: the user-board lists afresh,
    // each keeping its board, which may have moved up (none when it went).
    void BoardDeleted(int number);

protected:
    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;
    void Form_Unload(bool& cancel) override;

private:
    void fillBoardLists();

    Model& model_;
    const timber::BoardTable& boards_;
    std::function<void()> zuweisen_;
    std::function<void(Form4&)> openBoardManager_;
    int shown_ = 0;
};

} // namespace timberwall
