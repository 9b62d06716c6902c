#pragma once

#include "programs/timberwall/model/model.h"

#include "platform/ui/form.h"

#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class CheckBox;
class ComboBox;
class OptionButton;
class ValueBox2;
}

namespace timberwall {

// The tie-down anchors: whether the anchoring is checked, the anchor, its
// count, nails and resistance Rd, and the slip stiffness.
class Form7 : public platform::Form {
    Q_OBJECT
public:
    Form7(Model& model, std::function<void()> zuweisen);

    platform::CheckBox* Check1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    // Indexed as the control array: buttons 8 is "anderer Anker:".
    std::array<platform::OptionButton*, 13> Option1{};
    QLineEdit* Text1 = nullptr;
    QLabel* NailLabel = nullptr; // Label5(5)
    platform::ComboBox* Combo1 = nullptr;
    platform::CheckBox* Check2 = nullptr;
    std::array<platform::ValueBox2*, 4> Textbox1{};
    QLabel* Label1 = nullptr;
    QLabel* Picture1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* ComEnde = nullptr;

    // The anchor group whose picture is shown: 1..4, 5 none (other anchor).
    int shownPicture() const { return shown_; }

    void Check1_Click();
    void UpdateAnchorFields();
    void Command1_Click();
    void ComEnde_Click();

    // The button index of an anchor type and back (0 when none is chosen).
    static int buttonOf(int anchorType);
    int selectedAnchor() const;

protected:
    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;
    void Form_Resize() override;
    void Form_Unload(bool& cancel) override;

private:
    void refresh();
    int roundedNails() const;

    Model& model_;
    std::function<void()> zuweisen_;
    bool SuppressRefresh = false;
    int shown_ = 0;
};

} // namespace timberwall
