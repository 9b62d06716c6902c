#pragma once

#include "programs/padfooting/design/punching.h"
#include "programs/padfooting/model/model.h"

#include "common/ui/suite_dialog.h"

class QLabel;
class QPushButton;

namespace platform {
class ComboBox;
class ValueBox2;
}

namespace padfooting {

// "   Zusätzliche Längsbewehrung  festlegen (Durchstanzen)": the extra
// longitudinal bars of the punching zone in x and y. Every change is stored
// at once into the model; there is no cancel.
class Form11 : public common::SuiteDialog {
    Q_OBJECT
public:
    Form11(Model& m, const PunchingResults& punching);

    platform::ValueBox2* Textbox1; // bars in x
    platform::ValueBox2* Textbox2; // bars in y
    platform::ComboBox* Combo3;
    platform::ComboBox* Combo4;
    std::array<QLabel*, 4> Label3{}; // 0 required x, 3 required y
    QLabel* Label5;
    QLabel* Label6;
    QPushButton* Command3; // clear
    QPushButton* Command1; // back

    void ReadChosenPunchingBars();
    void ShowChosenPunchingBars();
    void Command3_Click();
    void Command1_Click();

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    Model& m_;
    const PunchingResults& punching_;
    bool FillingControls = false;
};

} // namespace padfooting
