#pragma once

#include "families/roof/core/site_values.h"

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/value_box.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

#include <vector>

namespace roof {

// "  Standardwerte einstellen": the snow and wind values of "Standard.dat".
class DefaultValuesDialog : public platform::Form {
public:
    DefaultValuesDialog(SiteValues v, QString filePath);
    ~DefaultValuesDialog() override;

    void ComputeDefaultVelocityPressure();
    void ComputeDefaultSnowLoadSk();
    // " Werte sichern": the defaults become current and are written.
    void Command1_Click();
    void ComEnde_Click();

    std::vector<platform::OptionButton*> Option1; // wind zones
    std::vector<platform::OptionButton*> Option2; // terrain
    QGroupBox* TerrainFrame = nullptr;
    std::vector<platform::ValueBox2*> Textbox1;  // 0 q, 1 altitude, 2 qref, 3 sk, 6 height
    platform::ComboBox* ComboZone = nullptr;
    platform::CheckBox* Check1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* ComEnde = nullptr;

protected:
    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;

private:
    void changed();
    SiteValues v_;
    QString path_;
    bool filling_ = false;
};

} // namespace roof
