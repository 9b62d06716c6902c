#pragma once

#include "programs/timberdiaphragm/design/state.h"

#include "families/timber/ui/timber_main_window.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/main_form.h"

#include <array>

class QGroupBox;
class QPushButton;

namespace platform {
class PictureBox;
class ValueBox2;
}

namespace timberdiaphragm {

// The main window: bx and by, one button per input dialog, the plan, the
// notes of the construction rules, the two calculation buttons, the file
// commands and the common suite dialogs.
class Form1 : public platform::MainForm, public timber::TimberMainWindow<Form1, DiaphragmState> {
    Q_OBJECT
    friend class timber::TimberMainWindow<Form1, DiaphragmState>;

public:
    explicit Form1(DiaphragmState& state);
    ~Form1() override;

    // --- controls ---
    QGroupBox* Frame1 = nullptr;
    std::array<platform::ValueBox2*, 2> Textbox1{};
    QPushButton* Command8 = nullptr;
    platform::PictureBox* Picture1 = nullptr;
    platform::CommonDialog CmDialog1;
    platform::CommonDialog CmDialog3;
    platform::CommonDialog CmDialog11;

    // --- members ---
    void Zuweisen();
    void Zeichnen1();
    void ClearPlanView();
    // --- timber::TimberMainWindow
    static QString dataFilePath(const QString& name);
    QByteArray positionBytes();
    void LoadDataFile();
    void NewDataFile();

    // --- commands ---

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

protected:
    // --- common::FileCommands
    void startNewPosition() override
    {
        CmDialog1.FileName.clear();
        NewDataFile();
    }

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void Form_Unload(bool& cancel) override;
    void Form_KeyPress(int& keyAscii) override;

private:
    void buildMenu();
    void buildWindow();
    void readStartFiles();
    // The calculation: false when it stopped with a message.
    bool calculate();
};

} // namespace timberdiaphragm
