#pragma once

#include "common/ui/suite_dialog.h"

#include <array>

class QLabel;
class QPushButton;

namespace platform {
class CheckBox;
class ComboBox;
class OptionButton;
class TabPages;
class ValueBox2;
}

namespace padfooting {

class Form1;

// "  Köchereingabe": the socket of a precast column with its design method
// and the column's reinforcement.
class Form19 : public common::SuiteDialog {
    Q_OBJECT
public:
    explicit Form19(Form1& main);

    std::array<platform::ValueBox2*, 17> Textbox1{};
    std::array<platform::OptionButton*, 3> Option1{}; // socket kind
    std::array<platform::OptionButton*, 2> Option2{}; // walls
    std::array<platform::OptionButton*, 3> Option3{}; // method
    std::array<platform::OptionButton*, 4> Option4{}; // bond, anchorage
    platform::ComboBox* Combo1; // largest column bar
    platform::ComboBox* Combo2; // column concrete
    platform::CheckBox* Check1; // anchorage check
    platform::CheckBox* Check2; // automatic column reinforcement
    platform::TabPages* SSTab1;
    QLabel* PictureBehind;
    std::array<QLabel*, 3> TabPicture{};
    QPushButton* Comxy;
    QPushButton* Command1;
    QPushButton* Command8;
    QPushButton* Command10;
    QPushButton* ComEnde;
    bool LoadingInProgress = false;

    void UpdateSocketControls();
    void Comxy_Click();
    void ComEnde_Click();
    // The picture variant the tabs show: 3 attached profiled, 2 attached
    // smooth, 1 block profiled, 0 block smooth; -1 without a socket.
    int pictureVariant() const;

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_KeyPress(int& keyAscii) override;

private:
    // The choices the closing stores, as the controls show them.
    std::array<int, 9> shownChoices() const;
    // A choice by the user marks the position changed when it changes what
    // the closing stores; the closing itself marks nothing.
    void userChose();
    std::array<int, 9> lastChoices_{};
    void changed();
    Form1& main_;
};

} // namespace padfooting
