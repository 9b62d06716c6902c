#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <array>
#include <functional>
#include <utility>

class QPushButton;

namespace timber {

// What the timber programs' design-options dialogs have alike, over the
// program's Model: the fastener method (Option1), the raises of Rd by 20 %
// and by the rope effect (Check1, Check2), Abbruch (Command1) and
// Übernehmen (ComEnde); zuweisen hands the taken options to the main window.
template <class Model>
class DesignOptionsForm : public platform::Form {
public:
    DesignOptionsForm(Model& model, std::function<void()> zuweisen)
        : model_(model)
        , zuweisen_(std::move(zuweisen))
    {
    }

    std::array<platform::OptionButton*, 2> Option1{};
    platform::CheckBox* Check1 = nullptr;
    platform::CheckBox* Check2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* ComEnde = nullptr;

    void Command1_Click() { unload(); }

protected:
    void Form_Resize() override { setTopmost(true); }
    void Form_Unload(bool&) override { platform::doEvents(); }

    // The shared options as the model holds them, into the controls.
    void showSharedOptions()
    {
        Option1[model_.FastenerMethod == 1 ? 0 : 1]->setValue(true);
        Check1->setValue(model_.RdIncrease20 ? 1 : 0);
        Check2->setValue(model_.RopeEffect ? 1 : 0);
    }
    // The shared options from the controls into the model.
    void takeSharedOptions()
    {
        model_.FastenerMethod = Option1[0]->Value() ? 1 : 2;
        model_.RdIncrease20 = Check1->Value() == 1;
        model_.RopeEffect = Check2->Value() == 1;
    }
    // Hands the taken options on and closes the dialog.
    void handOnAndClose()
    {
        if (zuweisen_)
            zuweisen_();
        unload();
    }

    Model& model_;
    std::function<void()> zuweisen_;
};

} // namespace timber
