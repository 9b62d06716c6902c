#pragma once

#include "programs/padfooting/design/pad_state.h"

#include "common/ui/suite_dialog.h"
#include "controls/sheetbox/sheetbox4.h"

#include <QPointer>

#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace platform {
class CheckBox;
class ValueBox2;
class ValueBox4;
}

namespace padfooting {

class Form1;
class Form10;
class Form12;

// "   Lastkollektiv kopieren": copies the active collective into another.
class Form4 : public common::SuiteDialog {
    Q_OBJECT
public:
    explicit Form4(PadState& state);

    platform::ValueBox2* Textbox1;
    QPushButton* Command1; // " Weiter"
    QPushButton* Command2; // " Abbruch"

    void Command1_Click();
    void Command2_Click();

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    PadState& state_;
};

// "   charakt. Lasten eingeben": the characteristic loads of the nine kinds.
class Form9 : public common::SuiteDialog {
    Q_OBJECT
public:
    explicit Form9(Form1& main);
    ~Form9() override;

    std::array<platform::ValueBox4*, 39> Textbox1{};
    platform::CheckBox* Check12;
    QPushButton* Command1; // "Alle Werte auf Null setzen"
    QPushButton* Command2; // loads from a column
    QPushButton* Command3; // additional point and line loads
    QPushButton* ComEnde;

    // Box of a kind (1..9) and component (0 N, 1 Hx, 2 Hy, 3 Mx, 4 My); -1 when
    // the kind has no such box.
    static int boxIndex(int kind, int component);
    // The boxes into the five arrays.
    void storeBoxes();

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void ComEnde_Click();

    Form1& main() { return main_; }
    Form10* importDialog() const;
    Form12* additionalLoadsDialog() const;

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    Form1& main_;
    QPointer<Form10> import_;
    QPointer<Form12> additional_;
};

// "  Stützenposition auswählen und Lasten einlesen": the loads of a column
// from its load-transfer file.
class Form10 : public common::SuiteDialog {
    Q_OBJECT
public:
    Form10(Form1& main, Form9& loads);
    ~Form10() override;

    QComboBox* Drive1;
    QListWidget* Dir1;
    QListWidget* File1;
    QPushButton* Com1;
    QPushButton* Command1; // "Infografik"
    platform::CheckBox* Check1;
    platform::CheckBox* Check2;
    platform::CheckBox* Check3;
    QPushButton* ComEnde;

    QString folder() const { return folder_; }
    // Shows a folder in the folder and file lists.
    void setFolder(const QString& folder);

    void Drive1_Change();
    void Dir1_Change(int row);
    void File1_Click(int row);
    void Com1_Click();
    void Command1_Click();
    void Check3_Click();
    void ComEnde_Click();

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    Form1& main_;
    Form9& loads_;
    QString folder_;
    QPointer<QWidget> info_;
    // The link to a column file as the position held it when the window
    // opened; the data file keeps it with the loads.
    bool linkReadBefore_ = false;
    common::Cell linkPositionBefore_;
    QString linkFileBefore_;
};

// "  Eingabe von Einzel- und Linienlasten": additional loads on the footing.
class Form12 : public common::SuiteDialog {
    Q_OBJECT
public:
    Form12(Form1& main, Form9& loads);
    ~Form12() override;

    sheetbox::SheetBox4* Tabelle2; // point loads
    sheetbox::SheetBox4* Tabelle3; // line loads
    QLabel* Picture1; // what the point-load distances measure
    QLabel* Picture2; // what the line-load distances measure
    std::array<QPushButton*, 6> Com2{};
    QPushButton* Command1; // check graphic of the line loads
    QPushButton* Command2; // check graphic of the point loads
    QPushButton* ComEnde;
    int SelectedPointLoadRow = 0;
    int SelectedLineLoadRow = 0;

    void Com2_Click(int index);
    void Command1_Click();
    void Command2_Click();
    void ComEnde_Click();
    void Tabelle2_ClickRow();
    void Tabelle3_ClickRow();
    // Puts every distance of a table back on the footing (end of an edit,
    // table left).
    void keepOnFooting(bool lineLoads);
    void commitPointLoads();
    void commitLineLoads();

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    sheetbox::SheetBox4* table(bool lineLoads) const { return lineLoads ? Tabelle3 : Tabelle2; }
    // Runs a store of the tables and marks the position changed when the
    // stored loads differ afterwards.
    void storeMarkingChanges(const std::function<void()>& store);
    void appendRow(bool lineLoads);
    void deleteRow(bool lineLoads);
    void showGraphic(int mode);

    Form1& main_;
    Form9& loads_;
    QPointer<QWidget> graphic_;
    bool pointTableFocused_ = false;
    bool lineTableFocused_ = false;
};

// The list item (1..7) of a load-case code of the additional loads and back;
// 0 for a code or item outside.
int loadCaseItem(int code);
int loadCaseCode(int item);

} // namespace padfooting
