#pragma once

#include "programs/timberdiaphragm/model/model.h"

#include "platform/ui/form.h"

class QPushButton;

namespace platform {
class ComboBox;
class PictureBox;
}

namespace timberdiaphragm {

// The plan load graphic of the load dialog; the direction is chosen in a list.
class Form7 : public platform::Form {
    Q_OBJECT
public:
    explicit Form7(const Model& model);

    platform::PictureBox* Picture1 = nullptr;
    platform::ComboBox* Combo1 = nullptr;
    QPushButton* ComEnde = nullptr;

    std::int16_t LoadDirection = 1;

    void Combo1_Click();

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    const Model& model_;
};

} // namespace timberdiaphragm
