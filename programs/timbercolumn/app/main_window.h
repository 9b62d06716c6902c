#pragma once

// Qt first: moc reads the standard headers after it.
#include <QPointer>

#include "common/ui/project_data_dialog.h"
#include "common/ui/suite_main_window.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/main_form.h"
#include "families/column/graphics/force_line_windows.h"
#include "families/column/loads/load_tables.h"
#include "families/column/app/window_controls.h"

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;

namespace platform {
class CheckBox;
class ComboBox;
class OptionButton;
class PictureBox;
class ScrollBar;
class ValueBox2;
}

namespace platform {
class ZoomFrame;
}

namespace common {
struct SuiteCommands;
}

namespace timbercolumn {

struct TimbercolumnState;
struct Model;
class CalculationSteps;

// The main window: every input of the column, the timber choice, the result
// lines, the file commands and the common suite dialogs.
class Form1 : public platform::MainForm,
              public columns::LoadTableHost,
              public columns::ForceLineHost,
              public columns::WindowControls,
              public common::SuiteMainWindow<Form1> {
    Q_OBJECT
public:
    explicit Form1(TimbercolumnState& state);
    ~Form1() override;

    // --- controls (the ones both column programs hold are in WindowControls) ---
    // 0 "Pendelstütze", 1 "Kragstütze", 5 "Eulerfall 3".
    std::array<platform::OptionButton*, 6> Option2{};
    // 0 to 2 the restraint; 3 "Höhe über NN > 1000m", 4 "<= 1000m".
    std::array<platform::OptionButton*, 5> Option4{};
    // 0 beta,y, 1 unit weight, 2 beta,z, 4 height.
    std::array<platform::ValueBox2*, 5> Textbox1{};
    // 0 by, 1 bz.
    std::array<platform::ValueBox2*, 2> Textbox5{};
    // 1 fm,k, 2 ft,0,k, 3 fc,0,k, 5 E0,mean, 7 G,mean.
    std::array<platform::ValueBox2*, 8> TextBox2{};
    platform::ValueBox2* Textbox7 = nullptr;
    platform::CheckBox* Check1 = nullptr;
    platform::CheckBox* Check2 = nullptr;
    platform::CheckBox* Check3 = nullptr;
    platform::CheckBox* Check4 = nullptr;
    platform::CheckBox* Check12 = nullptr;
    platform::ComboBox* MaterialBox = nullptr;
    platform::ComboBox* ComboMat = nullptr;
    QLabel* Label4 = nullptr;
    // 0 to 2 and 4 to 7 the result lines, 3 " M" of gamma M.
    std::array<QLabel*, 8> Label5{};
    std::array<QLabel*, 2> Label6{};
    // Command5 to Command8: the force-line windows.
    std::array<QPushButton*, 9> ForceLineButtons{};
    QPushButton* Command9 = nullptr;
    QPushButton* Command10 = nullptr;
    QPushButton* ComInfo1 = nullptr;
    QPushButton* ComInfo3 = nullptr;

    // --- window state ---
    QString PendingFileCommand;
    bool LoadingInProgress = false;
    int SaveAsPending() const;

    TimbercolumnState& state() { return state_; }
    Model& model();
    int& DataSaved();
    QPushButton* forceLineButton(int command) const { return ForceLineButtons[std::size_t(command)]; }
    // What ends the program once the main window is unloaded; tests keep
    // their process.
    void setProgramEndHandler(std::function<void()> handler) { endProgram_ = std::move(handler); }
    // The analysis and design steps; the placeholders unless a test sets others.
    void setCalculationSteps(CalculationSteps* steps) { steps_ = steps; }

    // --- members other windows call ---
    void Zuordnen();
    void RunCalculation();
    void Zeichnen();
    void Zeichnen2();
    // False when the position was not written (the old files stay).
    bool saveFile(bool carryOn);
    void saveFile() override { saveFile(true); }
    void LoadDataFile();
    void SetNewFileDefaults();
    void LoadUserMaterials();
    // The view drawn last again.
    void redraw();
    void Message(int code);
    void Picture1_Click();
    void ComZoomAus_Click();
    void ComScreenShot_Click();
    void ComDruck_Click();
    void PrintDrawingPage();

    // --- commands ---
    void Toolbar1_ButtonClick(int index);
    void Command1_Click();
    void Command2_Click();
    void Command9_Click();
    void Command10_Click();
    void Command11_Click();
    void Command12_Click();
    void ForceLine_Click(int command);
    void ComErgEins_Click();
    void ComErgDruck_Click();
    void MaterialBox_Click();
    void ComboMat_Click();
    void ComProfile_Click();
    void Option2_Click();
    void Option4_Click();
    void Check12_Click();
    void CheckInput_Click();
    void Textbox_LostFocus();

    platform::Form* openDialog() const { return dialog_.data(); }

    // --- SuiteHost ---
    common::SuiteSettings& suite() override;
    std::optional<QString> askSaveFileName(const SaveRequest& request) override;

    // --- LoadTableHost ---
    columns::LoadTableValues loadTableValues() override;
    common::SuiteHost& suiteHost() override { return *this; }
    void loadTableClosed() override;

    // --- ForceLineHost ---
    const columns::ColumnAnalysis& forceLineAnalysis() const override;
    columns::ForceLineColumn forceLineColumn() const override;
    QWidget* forceLineOpener() override { return this; }

    // The result lines of the model into the result labels.
    void showResultLines();

protected:
    // --- common::FileCommands
    bool writePosition(bool carryOn) override { return saveFile(carryOn); }
    void readPosition() override { LoadDataFile(); }
    void startNewPosition() override { SetNewFileDefaults(); }
    int savedFlag() override { return DataSaved(); }
    void setSavedFlag(int saved) override { DataSaved() = saved; }
    QString& pendingFileCommand() override { return PendingFileCommand; }
    common::SuiteSettings& fileSettings() override { return suite(); }
    void showProjectData() override { common::showProjectDataDialog(*this); }
    bool& closeConfirmed() override { return closeConfirmed_; }
    void saveDialogCancelled(const QString&) override { CmDialog1.FileName = lastFileName_; }
    void beforeSaveAs() override { nameBeforeSaveAs_ = suite().project.CurrentFileName.str(); }

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void Form_Unload(bool& cancel) override;
    void Form_KeyPress(int& keyAscii) override;

private:
    common::SuiteCommands suiteCommands();
    void buildMenu();
    void buildWindow();
    void setControlsFromModel();
    void setNewFileControls();
    void setMaterialBoxes(int position);
    void writeStrengthBoxes(double fmk, double ft0k, double fc0k, double e0, double g);
    void showDialog(platform::Form* dialog);
    void takeProjectIntoModel();
    void takeProjectFromModel();
    int systemFromOptions() const;
    int restraintFromOptions() const;

    TimbercolumnState& state_;
    std::unique_ptr<CalculationSteps> analysisSteps_;
    CalculationSteps* steps_ = nullptr;
    QPointer<platform::Form> dialog_;
    bool inZuordnen_ = false;
    bool closeConfirmed_ = false;
    // The file the position on screen came from or went to.
    QString lastFileName_;
    // CurrentFileName before "S&peichern unter" emptied it.
    QString nameBeforeSaveAs_;
    // The load tables edit the steel column's impact loads; this program has none.
    double noImpact_[4] = {0, 0, 0, 0};
    std::function<void()> endProgram_;
    std::unique_ptr<platform::ZoomFrame> zoom_;
    platform::ZoomFrame& zoomFrame();
};

} // namespace timbercolumn
