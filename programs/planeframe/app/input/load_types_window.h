#pragma once

#include "platform/ui/form.h"

#include <utility>
#include <vector>

class QPushButton;

namespace planeframe {

// "  Lastarten für Stablasten": the picture of the four bar-load types with
// their directions and values; "Zurück" shrinks it and closes it.
class Form7 : public platform::Form {
public:
    Form7();

    QPushButton* ComEnde;
    void ComEnde_Click();

    // Height and width (twips) of each step of the closing animation.
    std::vector<std::pair<int, int>> shrinkSteps;

protected:
    void Form_Load() override;
    void Form_Resize() override;
};

} // namespace planeframe
