#pragma once

#include "programs/padfooting/analysis/results.h"
#include "programs/padfooting/design/design_results.h"
#include "programs/padfooting/model/model.h"

#include "common/ui/suite_dialog.h"

#include <array>

class QLabel;
class QPushButton;
class QGroupBox;

namespace platform {
class CheckBox;
class ComboBox;
class TabPages;
class ValueBox2;
class ValueBox4;
}

namespace padfooting {

// "  Bewehrung entsprechend Bemessung festlegen": the bars and meshes built
// for the bending design and the socket. Documentation only: no design step
// reads the choice, and the dialog compares nothing.
class Form21 : public common::SuiteDialog {
    Q_OBJECT
public:
    Form21(Model& m, const AnalysisResults& analysis, const DesignResults& design);

    platform::CheckBox* Check1;
    platform::TabPages* SSTab1;
    QPushButton* Command6; // extra punching bars
    QPushButton* Command1; // close
    // uniform page
    platform::ComboBox* Combo1;
    std::array<QLabel*, 4> Label3{};
    platform::ValueBox2* Textbox1;
    platform::ValueBox2* Textbox2;
    platform::ComboBox* Combo3;
    platform::ComboBox* Combo4;
    QLabel* Label5;
    QLabel* Label6;
    QPushButton* Command3;
    // Heft 240 page: strips 1..8 of x at 0..7, of y at 8..15
    platform::ComboBox* Combo2;
    QLabel* Label14;
    QLabel* Label16;
    std::array<QLabel*, 16> Label10{}, Label11{};
    std::array<platform::ValueBox4*, 16> Textbox3{};
    std::array<platform::ComboBox*, 16> Combo5{};
    QPushButton* Command2;
    QPushButton* Command4;
    QPushButton* Command5;
    // socket page: items 0..13 (7 has no controls)
    std::array<platform::ValueBox2*, 14> Textbox22{};
    std::array<platform::ComboBox*, 14> SocketCombo{};
    std::array<QLabel*, 14> Label18{};
    std::array<QGroupBox*, 6> SocketFrames{}; // Frame8 .. Frame13
    QPushButton* Command7; // the socket info graphic

    void StoreChosenReinforcement();
    void ShowChosenReinforcement();
    void Check1_Click();
    void ClearBending_Click();
    void Command4_Click();
    void Command5_Click();
    void Command1_Click();
    void Command7_Click();

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    void changed(bool guardedByFilling);
    Model& m_;
    const AnalysisResults& analysis_;
    const DesignResults& design_;
    bool FillingControls = false;
};

} // namespace padfooting
