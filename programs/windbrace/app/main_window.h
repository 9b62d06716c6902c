#pragma once

#include <QPointer>
#include <QString>

#include "common/ui/project_data_dialog.h"
#include "common/ui/position_main_window.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/main_form.h"

#include <QPointer>

#include <array>
#include <functional>

class QLabel;
class QPushButton;

namespace platform {
class CheckBox;
class ComboBox;
class Form;
class OptionButton;
class ValueBox2;
}

namespace common {
struct SuiteCommands;
}

namespace windbrace {

struct Model;
struct WindbraceState;

// The main window: every input of the roof, the three result lines, the
// file commands and the common suite dialogs.
class Form1 : public platform::MainForm, public common::PositionMainWindow<Form1> {
    Q_OBJECT
public:
    explicit Form1(WindbraceState& state);
    ~Form1() override;

    // --- controls ---
    std::array<platform::OptionButton*, 2> Option1{};
    std::array<platform::OptionButton*, 4> Option2{};
    std::array<platform::OptionButton*, 3> Option3{};
    std::array<platform::ValueBox2*, 12> TextBox2{};
    platform::CheckBox* Check1 = nullptr;
    platform::ComboBox* MaterialBox = nullptr;
    platform::ComboBox* ComboMat = nullptr;
    platform::ComboBox* Combo1 = nullptr;
    platform::ComboBox* Combo4 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* ComProfile = nullptr;
    QPushButton* ComErgEin2 = nullptr;
    QPushButton* ComErgDruck = nullptr;
    std::array<QLabel*, 6> Label5{};
    QLabel* Picture1 = nullptr;
    QLabel* Picture5 = nullptr;
    platform::CommonDialog CmDialog1;
    platform::CommonDialog CmDialog3;

    // --- window state ---
    bool SuppressRecalc = false;
    QString PendingFileCommand;

    WindbraceState& state() { return state_; }
    Model& model();
    int& FileSaved();
    int& savedState() { return FileSaved(); }
    // What ends the program once the main window is unloaded; tests keep
    // their process.
    void setProgramEndHandler(std::function<void()> handler) { endProgram_ = std::move(handler); }

    // --- members ---
    void Zuweisen();
    void ReadAndCheckGeometry();
    void ResetDisplay(int mode);
    void LoadUserMaterials();
    void Einstellungenladen();
    // False when the position could not be written (the old file stays).
    bool saveFile(bool carryOn);
    void saveFile() override { saveFile(true); }
    void LoadDataFile();
    void NewDataFile();

    // --- commands ---
    void Toolbar1_ButtonClick(int index);
    void Command1_Click();
    void Command2_Click();
    void ComProfile_Click();
    void ComErgEin2_Click();
    void ComErgDruck_Click();

    platform::Form* openDialog() const { return dialog_.data(); }

    // --- SuiteHost ---
    common::SuiteSettings& suite() override;
    void openDataFile(const QString& path) override;

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void Form_Unload(bool& cancel) override;
    void Form_KeyPress(int& keyAscii) override;

private:
    // Whether the option button being clicked was on at its press.
    bool optionWasOn_ = true;
    void buildWindow();
    common::SuiteCommands suiteCommands();
    void buildMenu();
    void recalcUnlessSuppressed();
    void listChanged();
    void setControlsFromModel();
    void setDefaultControls();
    void fillUserMaterialList(int chosen);
    void showDialog(platform::Form* dialog);
    void takeProjectIntoModel();

    WindbraceState& state_;
    QPointer<platform::Form> dialog_;
    // The file the position on screen came from or was last saved under.
    QString lastFileName_;
    std::function<void()> endProgram_;
};

} // namespace windbrace
