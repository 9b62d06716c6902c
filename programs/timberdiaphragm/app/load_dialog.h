#pragma once

#include "programs/timberdiaphragm/model/model.h"

#include "platform/ui/form.h"

#include <array>
#include <functional>

class QPushButton;

namespace platform {
class OptionButton;
class ValueBox2;
}

namespace sheetbox::v4 {
class SheetBox;
}

namespace timberdiaphragm {

// The wind line loads, the point loads, the chord and distributor moments,
// the area loads and the choice of automatic wind loads.
class Form9 : public platform::Form {
    Q_OBJECT
public:
    struct Hooks {
        // The automatic wind dialog and the plan load graphic, shown over this dialog.
        std::function<void(Form9&)> openAutomaticWind;
        std::function<void(Form9&)> openLoadGraphic;
    };
    Form9(Model& model, Hooks hooks);

    sheetbox::v4::SheetBox* Tabelle1 = nullptr;
    // 0 add, 1 remove, 2 remove all.
    std::array<QPushButton*, 3> Com1{};
    std::array<platform::ValueBox2*, 8> Textbox1{};
    std::array<platform::OptionButton*, 2> Option1{};
    QPushButton* Command3 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* ComEnde = nullptr;

    std::int16_t SelectedRow = 0;

    void Option1_Click();
    void Com1_Click(int index);
    void Tabelle1_ClickRow();
    void Command3_Click();
    void Command2_Click();
    void Command1_Click();
    void ComEnde_Click();
    // Takes the dialog's values into the model and checks the point loads;
    // false when refused.
    bool TransferAndCheck();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_KeyPress(int& keyAscii) override;
    void Form_Unload(bool& cancel) override;

private:
    struct Backup {
        std::int16_t count = 0;
        std::vector<std::array<float, 4>> rows;
        bool automatic = false;
        std::array<double, 8> values{};
    };
    std::array<double, 8> loadValues() const;
    void storeLoadValues(const std::array<double, 8>& v);
    void storeRows(const std::vector<std::array<float, 4>>& rows);

    Model& model_;
    Hooks hooks_;
    Backup backup_;
};

} // namespace timberdiaphragm
