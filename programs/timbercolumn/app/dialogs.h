#pragma once

#include "common/ui/suite_dialog.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace platform {
class CheckBox;
class ComboBox;
class OptionButton;
class ValueBox2;
}

namespace timbercolumn {

class Form1;
struct Model;

// "  Bemessungsparameter": service class, deflection limits, kdef and the
// fire design. "Zurück" commits and recalculates.
class Form14 : public common::SuiteDialog {
public:
    explicit Form14(Form1& main);

    std::array<platform::OptionButton*, 3> Option1{};
    platform::ComboBox* Combo1;
    platform::ComboBox* Combo2;
    platform::ComboBox* Combo3;
    platform::CheckBox* Check3;
    platform::CheckBox* Check1;
    platform::CheckBox* Check6;
    std::array<platform::OptionButton*, 3> Option3{};
    platform::CheckBox* Check5;
    QPushButton* ComInfo3;
    QPushButton* ComEnde;

    void Check6_Click();
    void ComInfo3_Click();
    void ComEnde_Click();

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_KeyPress(int& keyAscii) override;

private:
    Form1& main_;
};

// "  Einstellungen zu Einwirkungen aus Nutzlasten + sonst. Einwirk.": the
// load-duration class and the category of the imposed loads.
class Form9 : public common::SuiteDialog {
public:
    explicit Form9(Form1& main);

    platform::ComboBox* ComboKLED;
    platform::ComboBox* ComboKat;
    QLabel* Picture1;
    QPushButton* ComEnde;

    void ComEnde_Click();

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    Form1& main_;
};

// "  Einstellungen Schwellenpressung": the sill-pressure check, its
// overhangs, the sill timber with fc,90,k and kc,90.
class Form7 : public common::SuiteDialog {
public:
    explicit Form7(Form1& main);

    platform::CheckBox* Check1;
    QGroupBox* Frame2;
    // 0 no overhangs, 1 in y, 2 in z.
    std::array<platform::OptionButton*, 3> Option1{};
    std::array<platform::CheckBox*, 2> Check2{};
    QLabel* Label1;
    platform::ComboBox* MaterialBox;
    platform::ComboBox* ComboMat;
    // 0 kc,90, 1 fc,90,k.
    std::array<platform::ValueBox2*, 2> Textbox1{};
    QPushButton* ComInfo1;
    QLabel* Picture1;
    QPushButton* ComEnde;
    // The entry last chosen in the timber list (0-based).
    int ChosenMaterial = -1;
    // The picture shown: 0 overhangs in y, 1 in z, -1 none.
    int ShownPicture = -1;

    void Check1_Click();
    void Option1_Click();
    void MaterialBox_Click();
    void ComboMat_Click();
    void ComInfo1_Click();
    void ComEnde_Click();

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_KeyPress(int& keyAscii) override;
    void Form_Unload(bool& cancel) override;

private:
    void showPicture(int index);

    Form1& main_;
    bool loading_ = false;
};

// "  Info zu Beiwert kc,90": the tabulated kc,90; "Übernehmen" writes the
// chosen value into the kc,90 box of the sill dialog.
class Form15 : public common::SuiteDialog {
public:
    Form15(Model& model, Form7& sill);

    std::array<platform::OptionButton*, 7> Option1{};
    // 0, 1, 6 the kinds of timber; 2 to 5 and 7 to 9 the texts of the rows.
    std::array<QLabel*, 10> Label1{};
    QLabel* Picture1;
    QPushButton* Command1;
    QPushButton* ComEnde;

    void Command1_Click();
    void ComEnde_Click();

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    Model& model_;
    Form7& sill_;
};

// The picture of three-sided fire exposure.
class Form16 : public common::SuiteDialog {
public:
    Form16();

    QLabel* Label1;
    QLabel* Picture1;
    QPushButton* Command1;

    void Command1_Click();

protected:
    void Form_Resize() override;
};

// kc,90 of row 1 to 7 of the info dialog; 0 outside.
double kc90OfRow(int row);

} // namespace timbercolumn
