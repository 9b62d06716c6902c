#pragma once

#include "programs/timberwall/model/state.h"

#include "families/timber/ui/timber_main_window.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/main_form.h"

#include <array>

class QGroupBox;
class QLabel;

namespace platform {
class ValueBox2;
}

namespace timberwall {

// The main window: length, height and rib spacing of the wall, one button
// per input dialog, the wall illustration, the notes of the construction
// rules, the two calculation buttons, the file commands and the common
// suite dialogs.
class Form1 : public platform::MainForm, public timber::TimberMainWindow<Form1, WallState> {
    Q_OBJECT
    friend class timber::TimberMainWindow<Form1, WallState>;

public:
    explicit Form1(WallState& state);
    ~Form1() override;

    // --- controls ---
    QGroupBox* Frame4 = nullptr;
    std::array<platform::ValueBox2*, 3> Textbox1{};
    QLabel* Picture1 = nullptr;
    platform::CommonDialog CmDialog1;
    platform::CommonDialog CmDialog3;

    // --- window state ---
    bool SuppressAssign = false;
    bool HandedOverFileOpened = false;

    // --- members ---
    void Zuweisen();
    void ClearStatusAndDrawing(int mode);
    // --- timber::TimberMainWindow
    static QString dataFilePath(const QString& name);
    QByteArray positionBytes();
    void LoadDataFile();
    void NewDataFile();
    // The base's, and whether a file was handed over and opened.
    void OpenHandedOverFile();

    // --- commands ---

    void Textbox1_LostFocus();
    void ComInfo2_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void ComErgEin2_Click();
    void ComErgDruck_Click();

protected:
    // --- common::FileCommands
    void startNewPosition() override { NewDataFile(); }

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void Form_Unload(bool& cancel) override;
    void Form_KeyPress(int& keyAscii) override;

private:
    void buildMenu();
    void buildWindow();
    // The three fields of a new wall.
    void setStartFields();
    // The unit weights of the opened file's boards.
    void takeFileBoardWeights();
    // The calculation road: false when it stopped with a message.
    bool calculate();
};

} // namespace timberwall
