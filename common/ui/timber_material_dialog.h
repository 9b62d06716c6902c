#pragma once

#include "common/core/user_materials.h"
#include "common/ui/suite_dialog.h"

#include <QString>

#include <array>
#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace platform {
class ComboBox;
class ValueBox2;
}

namespace common {

// What differs between the timber programs that share the dialog.
struct TimberMaterialDialogOptions {
    // Kept above every other window; rafterpurlin, contrafter, timberbeam and
    // windbrace turn it off.
    bool topmost = true;
    // The dialog's size in twips (timberbeam's is larger).
    double width = 8400;
    double height = 6900;
    // windbrace: the window has a close box, and closing it only leaves the
    // dialog (the applied changes stay in the table for the run; no file is
    // written, nothing is handed back). Without it a close request from the
    // window system goes back by "Zurück".
    bool closeBox = false;
    // The tool tip of "Zurück"; empty: none (windbrace).
    QString returnToolTip = QStringLiteral("Zurück ");
    // The longest name the name box takes; 0 takes a name of any length.
    int nameLength = 40;
    // "Zurück" wrote the file (or tried to): the program refills its list of
    // user materials and selects its first entry.
    std::function<void()> returned;
};

// "   Materialien anlegen / verwalten": lists, edits, adds and deletes the
// user timber materials and writes them to "Holzwerte.dat" on "Zurück".
class Form99 : public SuiteDialog {
public:
    Form99(UserMaterialTable& table, TimberMaterialDialogOptions options);

    platform::ComboBox* Combo1;
    std::array<QPushButton*, 3> Command2{};
    QPushButton* Command3;
    QPushButton* Command1;
    QLineEdit* Textbox1;
    QCheckBox* Check1;
    std::array<platform::ValueBox2*, 10> TextBox2{};

    int SelectedMaterial = 1;
    int EditMode = 0;

    void Werte();
    void Combo1_Click();
    void Command2_Click(int index);
    void Command3_Click();
    void Command1_Click();

protected:
    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;
    void Form_Resize() override;

private:
    void fillList();
    // Enables or disables "Übernehmen", the name, the value boxes and the
    // Kerto-Q box; lockFields also puts 1.0 (beta,n 0.8) into the boxes.
    void enableFields(bool enabled);
    void lockFields(bool enabled, bool clearName);

    UserMaterialTable& table_;
    TimberMaterialDialogOptions options_;
};

// Shows the manager modeless over opener.
Form99* showTimberMaterialDialog(QWidget* opener, UserMaterialTable& table, TimberMaterialDialogOptions options);

} // namespace common
