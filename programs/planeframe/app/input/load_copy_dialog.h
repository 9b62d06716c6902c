#pragma once

#include "platform/ui/form.h"

class QLabel;
class QPushButton;

namespace platform {
class ComboBox;
class ValueBox2;
} // namespace platform

namespace planeframe {

class Form4;

// "  Lasten kopieren": the loads of the current load case times a factor
// replace those of the load case chosen in the list.
class Form40 : public platform::Form {
public:
    explicit Form40(Form4& input);

    QLabel* Label1;
    platform::ValueBox2* Textbox1; // the factor
    platform::ComboBox* Combo1;    // the target load case
    QPushButton* ComAbbruch;
    QPushButton* ComEnde;

    void ComEnde_Click();
    void ComAbbruch_Click();

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_KeyPress(int& keyAscii) override;

private:
    Form4& input_;
};

} // namespace planeframe
