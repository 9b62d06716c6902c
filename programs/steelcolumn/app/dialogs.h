#pragma once

#include "platform/ui/form.h"

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class ComboBox;
class OptionButton;
class ValueBox2;
}

namespace steelcolumn {

class Form1;

// "   Querschnittswerte": the section values of the last calculation, read-only.
class Form9 : public platform::Form {
public:
    explicit Form9(Form1& main);

    QLabel* Picture1;
    static constexpr int kFieldCount = 19;
    QLineEdit* ProfileNameField;
    // Top to bottom: A, Iy, Iz, Wyo, Wyu, Wzo, Wzu, A-Vz, A-Vy, M,pl,y,Rd,
    // M,pl,z,Rd, V,pl,z,Rd, V,pl,y,Rd, N,pl,Rd, Iw, It, izg, both curves.
    std::array<QLineEdit*, kFieldCount> Field{};
    QGroupBox* TorsionBlock;
    QPushButton* Command1;

    void Command1_Click();

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    Form1& main_;
};

// "  Materialwerte eingeben": name, fyk and E of the free material.
class Form15 : public platform::Form {
public:
    explicit Form15(Form1& main);

    QLineEdit* Text1;
    platform::ValueBox2* Textbox5;
    platform::ValueBox2* Textbox6;
    QPushButton* Command1;

    void Command1_Click();

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_KeyPress(int& keyAscii) override;

private:
    Form1& main_;
};

// "   Bemessungslasten für Rahmenstützen": the seven design loads.
class Form18 : public platform::Form {
public:
    explicit Form18(Form1& main);

    // Indexes as the boxes are numbered: 6 Nd, 0 Myd,Kopf, 2 Myd,Fuss,
    // 4 Vzd,max, 1 Mzd,Kopf, 3 Mzd,Fuss, 5 Vyd,max.
    std::array<platform::ValueBox2*, 7> Textbox1{};
    QPushButton* Command1; // "Übernehmen"
    QPushButton* Command2; // "Abbruch"

    void Command1_Click();
    void Command2_Click();

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(bool& cancel) override;

private:
    Form1& main_;
};

// "   Profildatei bearbeiten": the own profiles of family 18.
class Form7 : public platform::Form {
public:
    explicit Form7(Form1& main);

    platform::ComboBox* Combo1;
    std::array<QPushButton*, 3> Command2{}; // "Profil bearbeiten", "Profil löschen", "Neues Profil"
    QLineEdit* Textbox1;
    std::array<platform::OptionButton*, 5> Option1{};
    QLabel* Sketch;
    std::array<platform::ValueBox2*, 20> Textbox2{};
    std::array<platform::ComboBox*, 2> Combo2{};
    QPushButton* Command3; // "Übernehmen"
    QPushButton* Command1; // "Zurück"

    enum class Mode { Browsing, Editing, NewProfile };
    Mode mode() const { return mode_; }
    int currentRow() const { return currentRow_; }

    void Werte();
    void Combo1_Click();
    void Command2_Click(int index);
    void Command3_Click();
    void Command1_Click();
    void Option1_Click(int index);

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(bool& cancel) override;

private:
    // Locks the detail fields; clear: the designation emptied and the values 0.
    void lockFields(bool clear = true);
    void unlockFields(bool clearDesignation);
    void fillList();

    Form1& main_;
    int currentRow_ = 1;
    Mode mode_ = Mode::Browsing;
};

} // namespace steelcolumn
