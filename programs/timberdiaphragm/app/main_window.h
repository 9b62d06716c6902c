#pragma once

#include "programs/timberdiaphragm/app/state.h"

#include "common/ui/suite_main_window.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/main_form.h"

#include <QPointer>

#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class QShortcut;

namespace platform {
class ListBox;
class PictureBox;
class ValueBox2;
}

namespace common {
struct SuiteCommands;
}

namespace timberdiaphragm {

// The main window: bx and by, one button per input dialog, the plan, the
// notes of the construction rules, the two calculation buttons, the file
// commands and the common suite dialogs.
class Form1 : public platform::MainForm, public common::SuiteMainWindow<Form1> {
    Q_OBJECT
public:
    explicit Form1(DiaphragmState& state);
    ~Form1() override;

    // --- controls ---
    QGroupBox* Frame1 = nullptr;
    std::array<platform::ValueBox2*, 2> Textbox1{};
    QPushButton* ComInfo2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command8 = nullptr;
    platform::PictureBox* Picture1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    platform::ListBox* List1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* ComErgEin2 = nullptr;
    QPushButton* ComErgDruck = nullptr;
    QShortcut* CloseKey = nullptr;
    platform::CommonDialog CmDialog1;
    platform::CommonDialog CmDialog3;
    platform::CommonDialog CmDialog11;

    // --- window state ---
    QString PendingFileAction;

    DiaphragmState& state() { return state_; }
    Model& model() { return state_.model; }
    std::int16_t& DataSaved() { return state_.model.DataSaved; }
    // What ends the program once the main window is unloaded; tests keep
    // their process.
    void setProgramEndHandler(std::function<void()> handler) { endProgram_ = std::move(handler); }
    // The dialog or window a command opened last, while it is open.
    platform::Form* openDialog() const { return dialog_.data(); }

    // --- members ---
    void Zuweisen();
    void Zeichnen1();
    void ClearPlanView();
    void saveFile() override;
    void LoadDataFile();
    void NewDataFile();
    void OpenHandedOverFile();

    // --- commands ---
    void mnuProjekt_Click();
    void mnuvorb_Click();
    void Toolbar1_ButtonClick(int index);

    void Textbox1_LostFocus();
    void ComInfo2_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command8_Click();
    void ComErgEin2_Click();
    void ComErgDruck_Click();

    // --- SuiteHost ---
    common::SuiteSettings& suite() override { return state_.suite; }
    void openDataFile(const QString& path) override;

protected:
    // --- common::FileCommands
    bool writePosition(bool) override
    {
        saveFile();
        return lastSaveOk_;
    }
    void readPosition() override { LoadDataFile(); }
    void startNewPosition() override
    {
        CmDialog1.FileName.clear();
        NewDataFile();
    }
    int savedFlag() override { return DataSaved(); }
    void setSavedFlag(int saved) override { DataSaved() = std::int16_t(saved); }
    QString& pendingFileCommand() override { return PendingFileAction; }
    common::SuiteSettings& fileSettings() override { return suite(); }
    void showProjectData() override { mnuProjekt_Click(); }

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void Form_Unload(bool& cancel) override;
    void Form_KeyPress(int& keyAscii) override;

private:
    common::SuiteCommands suiteCommands();
    void buildMenu();
    void buildWindow();
    void readStartFiles();
    // The calculation: false when it stopped with a message.
    bool calculate();
    void showDialog(platform::Form* dialog);
    // Shows an input dialog without waiting; it deletes itself when unloaded.
    void openInputDialog(platform::Form* dialog);

    DiaphragmState& state_;
    QPointer<platform::Form> dialog_;
    std::function<void()> endProgram_;
    bool lastSaveOk_ = false;
    // The file the position on screen came from or went to.
    QString positionFile_;
};

} // namespace timberdiaphragm
