#pragma once

#include "programs/timberdiaphragm/model/model.h"

#include "platform/ui/form.h"

#include <array>
#include <functional>
#include <vector>

class QPushButton;

namespace sheetbox::v4 {
class SheetBox;
}

namespace timberdiaphragm {

// The shear walls, one table row each from (xa, ya) to (xe, ye) in m.
class Form18 : public platform::Form {
    Q_OBJECT
public:
    struct Hooks {
        std::function<void()> zuweisen;
        std::function<void()> zeichnen1;
    };
    Form18(Model& model, Hooks hooks);

    sheetbox::v4::SheetBox* Tabelle1 = nullptr;
    // 0 add, 1 remove, 2 remove all, 3 insert.
    std::array<QPushButton*, 4> Com1{};
    QPushButton* Command2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* ComEnde = nullptr;

    std::int16_t SelectedRow = 0;

    void Com1_Click(int index);
    void Tabelle1_ClickRow();
    void Command2_Click();
    void Command1_Click();
    void ComEnde_Click();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_KeyPress(int& keyAscii) override;
    void Form_Unload(bool& cancel) override;

private:
    // Takes the rows into the wall table and checks them; false when refused.
    bool transfer();
    void writeDefaultWall(int row);
    void updateAddButtons();
    void storeWalls(const std::vector<std::array<float, 4>>& walls);

    Model& model_;
    Hooks hooks_;
    std::vector<std::array<float, 4>> backup_;
};

} // namespace timberdiaphragm
