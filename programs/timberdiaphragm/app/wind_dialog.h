#pragma once

#include "programs/timberdiaphragm/model/model.h"

#include "platform/ui/form.h"

#include <QString>

#include <array>
#include <functional>

class QPushButton;

namespace platform {
class ValueBox2;
}

namespace timberdiaphragm {

class Form9;

// Empty while the position's wind zone has a reference pressure (1 to 8);
// otherwise the message that q cannot be formed from it.
QString unknownWindZoneMessage(const Model& m);

// Reference and building height, the velocity pressure of the site, the
// influence heights and additional loads; its commit writes the four wind
// line loads into the load dialog.
class Form11 : public platform::Form {
    Q_OBJECT
public:
    // openSite shows the site dialog over this one.
    Form11(Model& model, Form9& loads, std::function<void(Form11&)> openSite = {});

    // 0 hx, 1 hy, 2 wx, 3 wy, 4 q, 5 z, 6 h.
    std::array<platform::ValueBox2*, 7> Textbox1{};
    QPushButton* ComInfo3 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* ComEnde = nullptr;
    QPushButton* Command1 = nullptr;

    // Forms q from the site and z, and shows it.
    void CalcVelocityPressure();
    void Field_LostFocus();
    void ComInfo3_Click();
    void Command3_Click();
    void ComEnde_Click();
    void Command1_Click();

protected:
    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;
    void Form_Unload(bool& cancel) override;

private:
    // The rounded q a zone that names none forms at the z in its box.
    double formedUnknownZoneQ() const;

    Model& model_;
    Form9& loads_;
    std::function<void(Form11&)> openSite_;
    // wy, z and h as the boxes showed them, for the cancel button.
    std::array<double, 3> stored_{};
    // hx, hy, wx and q as held, a text too, for the boxes and the cancel
    // button.
    std::array<common::Cell, 4> held_{};
};

} // namespace timberdiaphragm
