#pragma once

#include "programs/planeframe/model/model.h"

#include "platform/ui/form.h"

class QGroupBox;
class QPushButton;

namespace platform {
class ListView;
}

namespace planeframe {

// "Schnittgrößen für Stab": the end forces and the largest moment of one
// bar for the result set CurrentLoadCase, in one table row. The opener (the
// single-bar results window) sets DetailBar before it shows the window
// with showModeless, which keeps the opener disabled while it is open.
class Form28 : public platform::Form {
public:
    explicit Form28(const Model& m);

    // The bar to list, read when the window loads.
    Int16 DetailBar = 0;

    QGroupBox* Frame1;
    platform::ListView* ListView1;
    QPushButton* ComEnde;
    void ComEnde_Click();

protected:
    void Form_Load() override;

private:
    const Model& m_;
};

} // namespace planeframe
