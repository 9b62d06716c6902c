#pragma once

// Qt first: moc reads the standard headers after it.
#include <QPointer>

#include "common/ui/project_data_dialog.h"
#include "families/column/app/column_main_window.h"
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
struct MaterialValues;
class CalculationSteps;

// The main window: every input of the column, the timber choice, the result
// lines, the file commands and the common suite dialogs.
class Form1 : public platform::MainForm,
              public columns::LoadTableHost,
              public columns::ForceLineHost,
              public columns::WindowControls,
              public columns::ColumnMainWindow<Form1, TimbercolumnState> {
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
    bool LoadingInProgress = false;
    bool inputLoading() const { return LoadingInProgress; }

    QPushButton* forceLineButton(int command) const { return ForceLineButtons[std::size_t(command)]; }
    // The analysis and design steps; the program's own unless a test sets others.
    void setCalculationSteps(CalculationSteps* steps) { steps_ = steps; }

    // --- members other windows call ---
    void Zuordnen();
    void RunCalculation();
    void Zeichnen();
    void Zeichnen2();
    // The view 1 (y) or 2 (z), drawn and kept as the current one.
    void drawView(int view);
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
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void Form_Unload(bool& cancel) override;
    void Form_KeyPress(int& keyAscii) override;

private:
    void buildWindow();
    void setControlsFromModel();
    void setNewFileControls();
    void setMaterialBoxes(int position);
    void writeStrengthBoxes(double fmk, double ft0k, double fc0k, double e0, double g);
    // What the five strength boxes show now.
    MaterialValues shownStrengths() const;
    // The parts of the window in the order buildWindow builds them.
    QGroupBox* buildSystemFrame(QWidget* area);
    void buildMaterialRows(QGroupBox* sys);
    void buildLoadsFrame(QWidget* area);
    void buildDrawingRow(QWidget* area);
    void buildResultsFrame(QWidget* area);
    void connectInputHandlers();

    std::unique_ptr<CalculationSteps> analysisSteps_;
    CalculationSteps* steps_ = nullptr;
    bool inZuordnen_ = false;
    // The file the position on screen was last opened from or saved to.
    QString lastFileName_;
    // The load tables edit the steel column's impact loads; this program has none.
    double noImpact_[4] = {0, 0, 0, 0};
};

} // namespace timbercolumn
