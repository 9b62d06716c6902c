#pragma once

#include "programs/rcbeam/design/design_results.h"

#include "controls/sheetbox/sheetbox2.h"
#include "platform/ui/form.h"

#include <QPointer>

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace platform {
class CheckBox;
class ComboBox;
class OptionButton;
class TabPages;
} // namespace platform

namespace rcbeam {

// What the bar and the mesh choice do alike: the main window is disabled
// while one is open, and the box, the tabs and the tables store, show or
// recalculate the choice at the span and support shown.
class ReinforcementChoiceDialog : public platform::Form {
public:
    platform::CheckBox* Check1 = nullptr;
    platform::TabPages* SSTab1 = nullptr;

    int CurrentSpan = 1, CurrentSupport = 1;
    bool IsLoading = false;

    void Check1_Click();
    void SSTab1_Click();
    void Tabelle_LostFocus(int table);

protected:
    ReinforcementChoiceDialog(Model& model, const DesignResults& results, QWidget* mainWindow);

    void Form_Unload(bool& cancel) override;
    void Form_Resize() override;

    // The choice and what it covers computed again; store: what the tables
    // show goes to the model first.
    virtual void compute(bool store) = 0;
    virtual void storeChoice() = 0;

    Model& m_;
    const DesignResults& d_;
    QPointer<QWidget> main_;
};

// "  Bewehrung entsprechend Bemessung festlegen" for a beam: bars per span
// and support and links beside every support, next to what the design
// requires. The main window is disabled while it is open.
class Form11 : public ReinforcementChoiceDialog {
public:
    Form11(Model& model, const DesignResults& results, QWidget* mainWindow = nullptr);

    std::array<QPushButton*, 6> ComFelder{};
    std::array<sheetbox::SheetBox2*, 7> Tabelle{}; // 1..6
    std::array<QLabel*, 22> Label{};               // Label1..Label21
    std::array<QLabel*, 4> Label17{};
    QGroupBox* Frame9;
    QGroupBox* Frame10;
    std::array<QPushButton*, 8> Command{}; // Command1..Command7

    int CurrentLinkSupport = 1;

    void ShowBeamChoice() { compute(true); }
    void RecalculateBeamChoice() { compute(false); }
    void StoreBeamChoice();
    void ComFelder_Click(int index);
    void Tabelle_OnEndEditing(int table);
    void Delete_Click(int command);
    void Command1_Click();

protected:
    void Form_Load() override;
    void compute(bool store) override;
    void storeChoice() override { StoreBeamChoice(); }

private:
    void requiredLabel(QLabel* l, double required, double minimum, bool minimumMarked);
};

// The same for a plate: bars at a spacing and welded meshes per span and
// support, and the meshes' ductility class.
class Form21 : public ReinforcementChoiceDialog {
public:
    Form21(Model& model, const DesignResults& results, QWidget* mainWindow = nullptr);

    std::array<platform::OptionButton*, 2> Option1{};
    std::array<QPushButton*, 4> ComFelder{};
    std::array<sheetbox::SheetBox2*, 5> Tabelle{}; // 1..4
    std::array<platform::ComboBox*, 60> Combo1{};
    std::array<QLabel*, 12> Label{}; // Label1..Label11
    std::array<QLabel*, 4> Label17{};
    std::array<QPushButton*, 6> Command{}; // Command1..Command5

    void ShowPlateChoice() { compute(true); }
    void RecalculatePlateChoice() { compute(false); }
    void StorePlateChoice();
    void ComFelder_Click(int index);
    void Tabelle_OnEndEditing(int table);
    void Combo1_Click(int index);
    void Delete_Click(int command);
    void Command1_Click();

    // The list of mesh kind k (10..24) in layer 1..4 (span bottom, span top,
    // support top, support bottom).
    static int comboIndex(int layer, int k);

protected:
    void Form_Load() override;
    void compute(bool store) override;
    void storeChoice() override { StorePlateChoice(); }

private:
    void requiredLabel(QLabel* l, double required, double minimum, bool minimumMarked);
};

} // namespace rcbeam
