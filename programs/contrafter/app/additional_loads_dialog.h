#pragma once

#include "programs/contrafter/app/loads_dialog.h"
#include "programs/contrafter/model/model.h"
#include "programs/contrafter/analysis/loads/additional_loads.h"

#include "controls/sheetbox/sheetbox3.h"

#include <QPointer>

#include <array>
#include <functional>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;

namespace platform {
class CheckBox;
class OptionButton;
class ValueBox2;
}

namespace contrafter {

class StepPicture;

// "  Zusatzlasten eingeben": the table of additional loads, the wind
// choice, the snow at a roof step and the way to the partial trapezoid
// loads. Nothing is stored before the commit.
class Form4 : public LoadsDialog {
    Q_OBJECT
public:
    Form4(Model& m, std::function<void()> ruecksetzen, std::function<void()> zuweisen,
          std::function<void()> markChanged);
    ~Form4() override;

    sheetbox::SheetBox3* Tabelle2 = nullptr;
    // "Zeile anfügen", "Zeile löschen", "Alle Zeilen  löschen".
    std::array<QPushButton*, 3> Com2{};
    QPushButton* ComInfo = nullptr;
    QLabel* Label1 = nullptr;
    std::array<platform::OptionButton*, 2> Option1{};
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    platform::CheckBox* Check1 = nullptr;
    std::array<platform::OptionButton*, 2> Option3{};
    std::array<platform::OptionButton*, 3> Option2{};
    StepPicture* Picture1 = nullptr;
    StepPicture* Picture2 = nullptr;
    StepPicture* Picture3 = nullptr;
    platform::CheckBox* Check2 = nullptr;
    platform::CheckBox* Check3 = nullptr;
    std::array<platform::ValueBox2*, 3> Textbox1{};
    QPushButton* Command1 = nullptr;
    QPushButton* ComEnde = nullptr;
    // The row whose row button was clicked last; 0 none.
    int SelectedRow = 0;
    QPointer<platform::Form> child;

    void Com2_Click(int index);
    void Tabelle2_ClickRow();
    void Tabelle2_OnEndEditing();
    void Tabelle2_LostFocus();
    // The corrections of every row; perpendicularEqual as in normalizeLoadRow.
    void NormalizeLoadRows(bool perpendicularEqual);
    void Option2_Click(int index);
    void Check1_Click();
    void Check2_Click();
    void Check3_Click();
    void Command1_Click();
    void ComInfo_Click();
    // False when a row is refused; the dialog stays open.
    bool ComEnde_Click();

    // The table's rows as numbers (empty cells 0).
    std::vector<LoadRow> tableRows();

protected:
    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;

private:
    void setUpTable();
    void writeRow(int row, const LoadRow& values);
    void applyStepType();

    FieldSystem system_;
    // The stored rows the table opened with, kept in step with deleted rows;
    // a row added as a copy takes its source's.
    std::vector<LoadRow> asLoaded_;
    bool tableFocused_ = false;
};

} // namespace contrafter
