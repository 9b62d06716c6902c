#pragma once

#include "programs/planeframe/model/model.h"

#include "platform/ui/form.h"

#include <array>

class QGroupBox;
class QPushButton;

namespace platform {
class OptionButton;
class ValueBox2;
} // namespace platform

namespace planeframe {

class Form2;

// "  Federsteifigkeiten ermitteln": support springs from a member connected
// at the node (axial c,x and c,z, bending c,Phi), handed over into the
// supports tab of the system input and the node's springs.
class Form23 : public platform::Form {
public:
    Form23(Form2& systemInput, Model& model);

    // Inputs and results: 0-4 c,x, 5-9 c,z, 10-14 c,Phi (the last of each a result).
    std::array<platform::ValueBox2*, 15> Textbox1{};
    std::array<platform::OptionButton*, 2> Option1{}; // far end hinged, fixed
    std::array<QGroupBox*, 3> Frame{};
    std::array<QPushButton*, 3> ComFeder{};
    QPushButton* Command1; // "Zurück"

    void Compute();
    void ComFeder_Click(int index);
    void Command1_Click();

protected:
    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;

private:
    Form2& systemInput_;
    Model& model_;
};

} // namespace planeframe
