#pragma once

#include "common/core/array.h"
#include "common/core/value_cell.h"
#include "common/ui/suite_dialog.h"
#include "controls/sheetbox/sheetbox4.h"

#include <array>
#include <cstdint>

class QPushButton;

namespace common {
class SuiteHost;
}
namespace platform {
class ValueBox2;
}

namespace columns {

// The tables hold as many rows as the data file does.
inline constexpr int kLoadTableRows = 10;

// What the two load tables edit, by reference into the program's values.
struct LoadTableValues {
    common::Array<float, 2>& NodeLoads; // row, 1..6
    int& NodeLoadCount;
    common::Array<float, 2>& BarLoads; // row, 1..7
    int& BarLoadCount;
    common::Array<QString, 2>& LoadRowRemarks; // column 1..3, row
    common::Cell& RemarkSlot;
    common::Cell& NodeLoadRemarkRow;
    std::int16_t& BarLoadRemarkRow;
    float& ColumnHeight;
    double& ImpactLoadY;
    double& ImpactLoadZ;
    double& ImpactHeightY;
    double& ImpactHeightZ;
    int& DataSaved;
};

// The program around the tables: its values, the suite host for the remark
// editor and what runs when a table closes.
class LoadTableHost {
public:
    virtual ~LoadTableHost() = default;
    virtual LoadTableValues loadTableValues() = 0;
    virtual common::SuiteHost& suiteHost() = 0;
    // Redraw and recalculation after either button.
    virtual void loadTableClosed() = 0;
};

// The timber column: F5 only selects the remark row, no impact loads.
struct LoadTableVariant {
    bool remarkEditorOnF5 = true;
    bool impactLoads = true;
};

// What both tables share: the row buttons, the remark key and closing.
class LoadTableForm : public common::SuiteDialog {
public:
    LoadTableForm(LoadTableHost& host, LoadTableVariant variant);
    ~LoadTableForm() override;

    sheetbox::SheetBox4* Tabelle1 = nullptr;
    std::array<QPushButton*, 3> Com1{};
    QPushButton* Command1 = nullptr; // "Übernehmen"
    QPushButton* Command2 = nullptr; // "Abbruch"
    int SelectedRow = 0;

    void Com1_Click(int index);
    void Tabelle1_ClickRow();
    void Tabelle1_GotFocus();
    // The row rules; also enables the add button by the row count.
    virtual void applyRowRules() = 0;
    virtual void Command1_Click() = 0;
    void Command2_Click();
    // While the table has the focus: selects the remark row; F5 opens the editor.
    void Form_KeyDown(int& keyCode, int shift) override;

protected:
    void Form_Resize() override;
    void Form_Unload(bool& cancel) override;

    void buildTableFrame(double frameWidth, double tableWidth, double tableHeight);
    void buildButtons(double left, double top, double width, double height);
    void openTable();
    // Columns of the values (without the remark) and the first row's values.
    virtual int valueColumns() const = 0;
    virtual void fillFirstRow(int row) = 0;
    virtual int remarkColumn() const = 0; // of LoadRowRemarks
    void enableAdd();

    LoadTableHost& host_;
    LoadTableVariant variant_;

private:
    void addRow();
    void removeRow();
    void removeAll();
    void showRemarkEditor(int row);

    // Whether the table has the window's focus, for its entry and leave.
    bool tableFocused_ = false;
};

// "  Knotenlasten": the loads at the column head.
class Form4 : public LoadTableForm {
public:
    explicit Form4(LoadTableHost& host, LoadTableVariant variant = {});
    void applyRowRules() override;
    void Command1_Click() override;

protected:
    void Form_Load() override;
    int valueColumns() const override { return 6; }
    void fillFirstRow(int row) override;
    int remarkColumn() const override { return 2; }
};

// "  Stablasten": the loads along the column and the two impact loads.
class Form5 : public LoadTableForm {
public:
    explicit Form5(LoadTableHost& host, LoadTableVariant variant = {});
    // 0 load in y, 1 load in z, 2 height in y, 3 height in z; empty without impact loads.
    std::array<platform::ValueBox2*, 4> Textbox1{};
    void applyRowRules() override;
    void Command1_Click() override;
    // Every key is a change; Enter in an impact box moves on.
    void Form_KeyPress(int& keyAscii) override;

protected:
    void Form_Load() override;
    int valueColumns() const override { return 7; }
    void fillFirstRow(int row) override;
    int remarkColumn() const override { return 3; }

private:
    // The column's height as the decimal its single was typed as: the limit
    // of the impact heights and the end of the loads along the column.
    double shownHeight();
};

// Opens a table without waiting; the opener is disabled while it is shown.
Form4* showNodeLoadTable(LoadTableHost& host, QWidget* opener, LoadTableVariant variant = {});
Form5* showBarLoadTable(LoadTableHost& host, QWidget* opener, LoadTableVariant variant = {});

} // namespace columns
