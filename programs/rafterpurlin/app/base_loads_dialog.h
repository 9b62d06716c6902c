#pragma once

#include "programs/rafterpurlin/model/model.h"

#include "families/roof/ui/snow_wind_dialogs.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/value_box.h"

#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <functional>
#include <vector>

namespace rafterpurlin {

// The snow, wind and site values of the model as the shared dialogs see them.
SiteValues bindSiteValues(Model& m, std::function<void()> markChanged);

// Whether the entered sk and q follow their rules (both round to two
// decimals first; the entered values are rounded in place).
void CheckSnowLoadSk(Model& m);
void CheckVelocityPressure(Model& m);

// "  Grundlasten eingeben": roof loads, snow and wind values and the roof options.
class BaseLoadsDialog : public platform::Form {
public:
    // commit runs after the values are stored (the host resets the results
    // and reads the inputs again).
    BaseLoadsDialog(Model& m, std::function<void()> markChanged, std::function<void()> commit);
    ~BaseLoadsDialog() override;

    void ComEnde_Click();
    void ComSLast_Click();
    void ComWind_Click();
    void Check1_Click(int index);
    void Option1_Click();
    void Option2_Click();
    void Textbox1_LostFocus(int index);

    std::vector<platform::ValueBox2*> Textbox1;   // 0..12
    std::vector<platform::CheckBox*> Check1;      // 0..8
    platform::CheckBox* Check2_3 = nullptr;        // positive cpe
    platform::CheckBox* Check3 = nullptr;          // flat roof positive cpe
    std::vector<platform::OptionButton*> Option1;  // flat roof area H, I
    std::vector<platform::OptionButton*> Option2;  // Satteldach, Trogdach, Pultdach, Flachdach
    QGroupBox* FlatRoofFrame = nullptr;
    QLabel* GableNote = nullptr;
    QPushButton* ComEnde = nullptr;
    QPushButton* ComSLast = nullptr;
    QPushButton* ComWind = nullptr;
    QPushButton* ComInfoGrafik = nullptr;
    QPushButton* Command1 = nullptr;
    std::vector<QPushButton*> infoButtons;
    QPointer<platform::Form> child;

protected:
    void Form_Load() override;

private:
    bool hasCantilever() const;
    SiteTargets siteTargets();
    void openChild(platform::Form* f);
    Model& m_;
    SiteValues site_;
    std::function<void()> commit_;
};

} // namespace rafterpurlin
