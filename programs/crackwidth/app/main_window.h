/*
 * Declares the main window as the place where the input controls, the shared CrackState and the
 * file, print and suite commands meet. The controls are plain pointers, null until the constructor
 * has built them and owned by their Qt parents. They receive values in Form_Load, and ReadInputs
 * and RunCalculation then carry every change into the state and the result lines.
 */
#pragma once

#include "programs/crackwidth/model/box_limits.h"
#include "programs/crackwidth/model/position_file.h"
#include "programs/crackwidth/graphics/crack_state.h"
#include "programs/crackwidth/app/remarks_dialog.h"
#include "programs/crackwidth/print/result_view.h"

#include "common/ui/project_data_dialog.h"
#include "common/ui/position_main_window.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/main_form.h"

#include <QPointer>

#include <array>
#include <functional>
#include <memory>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace platform {
class CheckBox;
class ComboBox;
class OptionButton;
class ValueBox2;
}

namespace common {
struct SuiteCommands;
}

namespace crackwidth {

// The main window: every input of one position, the six result lines of the
// calculation, the file commands and the common suite dialogs.
class Form1 : public platform::MainForm, public common::PositionMainWindow<Form1> {
    Q_OBJECT
public:
    // The state is only referred to and must live longer than the window.
    explicit Form1(CrackState& state);
    ~Form1() override;

    // --- controls ---
    std::array<platform::ValueBox2*, 6> Textbox1{};
    platform::ComboBox* ComboBeton = nullptr;
    platform::ComboBox* ComboWk = nullptr;
    // Indexes 0 to 8 are the listed diameters, 9 the free one from Textbox1[5].
    std::array<platform::OptionButton*, 10> Option1{};
    std::array<platform::OptionButton*, 2> Option2{};
    // Index plus one is the RestraintKind of the inputs.
    std::array<platform::OptionButton*, kRestraintKinds> Option3{};
    // Index 0 is ConcreteAge 1, the early age; index 1 is 2, hardened concrete.
    std::array<platform::OptionButton*, kConcreteAges> Option4{};
    platform::CheckBox* Check1 = nullptr;
    platform::CheckBox* Check2 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame5 = nullptr;
    QGroupBox* Frame6 = nullptr;
    QLabel* BarSketch = nullptr;
    QLabel* Picture1 = nullptr;
    std::array<QLabel*, 6> Label2{};
    QPushButton* ComErgEins = nullptr;
    QPushButton* ComErgDruck = nullptr;
    QPushButton* ComBem = nullptr;
    QPushButton* ComInfo = nullptr;
    // Set up in Form_Load for the data files, while CmDialog2 serves the suite commands.
    platform::CommonDialog CmDialog1;
    platform::CommonDialog CmDialog2;

    // --- window state ---
    int DataSaved = 1;
    // Returns a reference, so the caller can change the mark as well as read it.
    int& savedState() { return DataSaved; }
    QString PendingFileCommand;
    // While set, inputEvent and clickEvent neither read the controls nor calculate.
    bool InputsLoading = false;
    bool HandedOverFileOpened = false;

    CrackState& state() { return state_; }
    // What ends the program once the main window is unloaded; tests keep
    // their process.
    void setProgramEndHandler(std::function<void()> handler) { endProgram_ = std::move(handler); }

    // --- members ---
    void ReadInputs();
    void RunCalculation();
    void Message(int code);
    void Einstellungenladen();
    void Einstellungensichern() override;
    // False when the position could not be written (nothing is lost then).
    bool saveFile(bool checked);
    void saveFile() override { saveFile(true); }
    void LoadDataFile();
    void NewDataFile();
    void Ergebnisdruck() override;

    // --- commands ---
    void mnuExplorer_Click();
    void mnuProjekt_Click();
    void mnusyskonfig_Click();
    void Toolbar1_ButtonClick(int index);
    void ComErgEins_Click();
    void ComErgDruck_Click();
    void ComBem_Click();
    void ComInfo_Click();

    // Null before the dialog is first opened and again once it has closed and deleted itself; the
    // same holds for resultView.
    Form2* remarksDialog() const { return remarks_.data(); }
    Form23* resultView() const { return resultView_.data(); }

    // --- SuiteHost ---
    common::SuiteSettings& suite() override { return state_.suite; }
    void openDataFile(const QString& path) override;

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void Form_Unload(bool& cancel) override;
    void Form_KeyPress(int& keyAscii) override;

private:
    void buildWindow();
    common::SuiteCommands suiteCommands();
    void buildMenu();
    void inputEvent();
    void clickEvent();
    void setDefaults();
    void fillLists();
    void setControlsFromInputs();
    PositionData positionData() const;
    void takePosition(const PositionData& p);

    CrackState& state_;
    // ReadInputs copies one of the two sketches into the state, depending on the restraint.
    QImage centricSketch_;
    QImage bendingSketch_;
    QPointer<Form2> remarks_;
    QPointer<Form23> resultView_;
    std::function<void()> endProgram_;
};

} // namespace crackwidth
