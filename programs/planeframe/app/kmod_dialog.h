#pragma once

#include "programs/planeframe/model/model.h"

#include "platform/ui/form.h"

#include <array>

class QPushButton;

namespace platform {
class ValueBox4;
}

namespace planeframe {

// "  kmod - Werte eingeben": the kmod table of the timber design, four load
// durations by three service classes; box k holds KmodTable(k mod 3 + 1, k div 3 + 1).
class Form50 : public platform::Form {
public:
    explicit Form50(Model& model);

    std::array<platform::ValueBox4*, 12> Textbox1{};
    QPushButton* ComEnde;    // "Übernehmen und Zurück"
    QPushButton* ComAbbruch; // "Abbruch ohne Übernehmen"

    void ComEnde_Click();
    void ComAbbruch_Click();

protected:
    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;

private:
    Model& model_;
};

} // namespace planeframe
