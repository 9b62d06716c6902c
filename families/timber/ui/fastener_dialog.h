#pragma once

// The fastener dialog of both sheathing layers and the chooser of common
// fastener sizes. Both work on plain values, so that the wall program can
// show them over its own data.

#include "families/timber/core/panel_entry_rules.h"

#include "platform/ui/form.h"

#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class QGroupBox;
class QLabel;
class QPushButton;

namespace platform {
class CheckBox;
class ComboBox;
class ValueBox2;
}

namespace timber {

class Form16;

// What the fastener dialog reads and where it writes.
struct FastenerDialogSetup {
    FastenerEntry entry;
    FastenerContext context;
    // Material names of the two frame captions; a code outside the name list
    // gives none and keeps the plain caption, an empty entry gives "()".
    std::optional<QString> materialName1, materialName2;
    std::function<void(const FastenerEntry&)> store;
    // The opener's preparation of the calculation input, run after a commit.
    std::function<void()> zuweisen;
    std::function<void()> markChanged;
};

class Form5 : public platform::Form {
    Q_OBJECT
public:
    explicit Form5(FastenerDialogSetup setup);

    std::array<QGroupBox*, 2> Frame{};       // Frame1, Frame2
    std::array<QPushButton*, 2> InfoButton{}; // ComInfo2, Command2
    std::array<platform::ComboBox*, 2> TypeBox{};    // Combo1, Combo5
    std::array<platform::ComboBox*, 2> ClassBox{};   // Combo2, Combo6
    std::array<QLabel*, 2> NailLabel{};              // Label1(4), Label1(5)
    std::array<platform::ComboBox*, 2> NailBox{};    // Combo9, Combo10
    std::array<platform::ValueBox2*, 12> Textbox1{};
    std::array<platform::CheckBox*, 2> PredrilledBox{}; // Check1, Check3
    std::array<platform::CheckBox*, 2> CountersunkBox{}; // Check2, Check4
    std::array<platform::CheckBox*, 2> StaggeredBox{};   // Check5, Check6
    QPushButton* Command1 = nullptr;
    QPushButton* ComEnde = nullptr;

    // The boxes of a layer (1 or 2): d, l, dk, lg, av, fu,k.
    platform::ValueBox2* dBox(int layer) const { return Textbox1[layer == 1 ? 8 : 10]; }
    platform::ValueBox2* lBox(int layer) const { return Textbox1[layer == 1 ? 9 : 11]; }
    platform::ValueBox2* dkBox(int layer) const { return Textbox1[layer == 1 ? 2 : 6]; }
    platform::ValueBox2* lgBox(int layer) const { return Textbox1[layer == 1 ? 3 : 7]; }
    platform::ValueBox2* avBox(int layer) const { return Textbox1[layer == 1 ? 0 : 4]; }
    platform::ValueBox2* fukBox(int layer) const { return Textbox1[layer == 1 ? 1 : 5]; }

    void UpdateFastenerFields();
    void InfoButton_Click(int layer);
    void Command1_Click();
    void ComEnde_Click();
    // The chooser shown last, while it is open.
    Form16* chooser() const { return chooser_.data(); }

protected:
    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;
    void Form_Unload(bool& cancel) override;

private:
    void applyFieldRules(int layer);
    FastenerEntry entered() const;

    FastenerDialogSetup setup_;
    bool IsLoading = false;
    QPointer<Form16> chooser_;
};

// One size of the chooser: its caption and d, l, dk in mm.
struct CommonFastenerSize {
    QString caption;
    int type;
    double d, l, dk;
};
// The 71 sizes in button order.
const std::array<CommonFastenerSize, 71>& CommonFastenerTable();

// The usual sizes of each fastener type; only those of the type it is opened
// for can be clicked, and a click writes d, l and dk into that layer's boxes.
class Form16 : public platform::Form {
    Q_OBJECT
public:
    Form16(Form5& target, int infoType, int infoLayer);

    std::array<QPushButton*, 71> Command1{};
    QPushButton* ComEnde = nullptr;

    void Command1_Click(int index);
    void ComEnde_Click();

protected:
    void Form_Load() override;
    // Also at the first show: above every other window, as the family's dialogs.
    void Form_Resize() override { setTopmost(true); }

private:
    Form5& target_;
    int FastenerInfoType;
    int FastenerInfoLayer;
};

} // namespace timber
