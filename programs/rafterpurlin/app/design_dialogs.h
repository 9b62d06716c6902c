#pragma once

#include "programs/rafterpurlin/model/model.h"

#include "controls/sheetbox/sheetbox2.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/value_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <vector>

namespace rafterpurlin {

// "  Bemessungsparameter": service class, deflection limits, design options.
class DesignParametersDialog : public platform::Form {
public:
    DesignParametersDialog(Model& m, std::function<void()> markChanged, std::function<void()> commit);

    void ComInfo4_Click();
    // "Zurück": stores every control, resets the results, closes.
    void ComEnde_Click();

    std::vector<platform::OptionButton*> Option1; // service class
    std::vector<platform::OptionButton*> Option2; // kc,90
    platform::CheckBox *Check1 = nullptr, *Check2 = nullptr, *Check3 = nullptr, *Check4 = nullptr,
                       *Check6 = nullptr, *Check7 = nullptr, *Check8 = nullptr, *Check9 = nullptr;
    platform::ComboBox *Combo1 = nullptr, *Combo2 = nullptr, *Combo3 = nullptr;
    QPushButton *ComInfo4 = nullptr, *ComEnde = nullptr;

protected:
    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;

private:
    Model& m_;
    std::function<void()> markChanged_, commit_;
};

// "  Nachweis für Längsdruckkraft": Nd and its buckling data.
class AxialCompressionDialog : public platform::Form {
public:
    AxialCompressionDialog(Model& m, std::function<void()> markChanged);

    void ComInfo1_Click();
    // "Zurück": stores the values; stays open when the chosen span holds a hinge.
    void Command1_Click();

    std::vector<platform::ValueBox2*> Textbox1; // 0 beta,y, 1 Nd, 2 beta,z, 3 span
    QLineEdit* Text1 = nullptr;
    std::vector<platform::OptionButton*> Option1;
    QLabel* HeldNote = nullptr;
    QPushButton *ComInfo1 = nullptr, *Command1 = nullptr;

protected:
    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;

private:
    Model& m_;
    std::function<void()> markChanged_;
};

// "  Auflagerbreiten definieren": the width of every support.
class SupportWidthsDialog : public platform::Form {
public:
    SupportWidthsDialog(Model& m, std::function<void()> commit);

    // "Übernehmen".
    void Command1_Click();

    sheetbox::SheetBox2* Tabelle1 = nullptr;
    QPushButton* Command1 = nullptr;

protected:
    void Form_Load() override;

private:
    Model& m_;
    std::function<void()> commit_;
};

} // namespace rafterpurlin
