#pragma once

#include "programs/contrafter/model/model.h"

#include "platform/ui/form.h"

#include <array>
#include <functional>

class QPushButton;

namespace platform {
class CheckBox;
class PictureBox;
}

namespace contrafter {

// "   horizontale Lager deklarieren": one check box per support; closing it
// stores which supports hold the rafter horizontally and runs the main
// window's take-over.
class HorizontalSupportsDialog : public platform::Form {
    Q_OBJECT
public:
    HorizontalSupportsDialog(Model& m, std::function<void()> zuweisen);

    std::array<platform::CheckBox*, 11> Check1{};
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    platform::PictureBox* Picture1 = nullptr;

    void Command1_Click();
    void Command2_Click();

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(bool& cancel) override;

private:
    int supports() const;
    void drawRafter();
    Model& m_;
    std::function<void()> zuweisen_;
};

} // namespace contrafter
