#pragma once

// Qt first: moc reads the standard headers after it.
#include <QPointer>

#include "common/ui/project_data_dialog.h"
#include "families/column/app/column_main_window.h"
#include "programs/steelcolumn/graphics/column_drawing.h"
#include "families/column/graphics/force_line_windows.h"
#include "families/column/loads/load_tables.h"
#include "families/column/app/window_controls.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/main_form.h"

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
class ZoomFrame;
}

namespace common {
struct SuiteCommands;
}

namespace steelcolumn {

struct SteelcolumnState;
struct Model;
class CalculationSteps;

// The main window: every input of the column, the profile choice, the result
// lines, the file commands and the common suite dialogs.
class Form1 : public platform::MainForm,
              public columns::ColumnMainWindow<Form1, SteelcolumnState>,
              public LoadTableHost,
              public ForceLineHost,
              public columns::WindowControls {
    Q_OBJECT
public:
    explicit Form1(SteelcolumnState& state);
    ~Form1() override;

    // --- controls (the ones both column programs hold are in WindowControls) ---
    // 0 "Pendelstütze", 1 "Kragstütze", 2 "Rahmenstütze", 5 "Eulerfall 3";
    // 3 "S235", 4 "S355", 6 "freies Material".
    std::array<platform::OptionButton*, 7> Option2{};
    std::array<platform::OptionButton*, 3> Option4{};
    // Indexes 0 beta,y, 2 beta,z, 4 height.
    std::array<platform::ValueBox2*, 5> Textbox1{};
    platform::ValueBox2* Textbox7 = nullptr;
    platform::CheckBox* Check1 = nullptr;
    platform::CheckBox* Check2 = nullptr;
    platform::CheckBox* Check3 = nullptr;
    platform::CheckBox* Check4 = nullptr;
    platform::CheckBox* Check5 = nullptr;
    platform::CheckBox* Check12 = nullptr;
    platform::ComboBox* ComboProfile = nullptr;
    platform::ComboBox* ComboProfile2 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    // 0 to 2 and 4 the result lines, 3 " M" of gamma M.
    std::array<QLabel*, 5> Label5{};
    std::array<QLabel*, 2> Image1{};
    // Command5 to Command10: the force-line windows.
    std::array<QPushButton*, 11> ForceLineButtons{};
    QPushButton* Command14 = nullptr;
    QPushButton* ComQuerschnitt = nullptr;

    // --- window state ---
    bool LoadingFile = false;
    bool inputLoading() const { return LoadingFile; }
    bool FillingProfileLists = false;

    QPushButton* forceLineButton(int command) const { return ForceLineButtons[std::size_t(command)]; }
    // The analysis and design steps; the program's own unless a test sets others.
    void setCalculationSteps(CalculationSteps* steps) { steps_ = steps; }

    // --- members other windows call ---
    void Zuordnen();
    void RunCalculation();
    void Zeichnen();
    void Zeichnen2();
    // The view drawn into Picture1; CurrentGraphic follows it.
    void drawView(ColumnView view);
    // The current view on a white picture of Picture1's size, off the screen.
    QImage drawingPicture(ColumnView view) const;
    void Message(int code);
    void ResetMousePointers();
    void PrintDrawingPage();
    void ProfilTabelle();
    // False when the position was not written (the old files stay).
    bool saveFile(bool carryOn);
    void saveFile() override { saveFile(true); }
    void LoadDataFile();
    void SetNewFileDefaults();
    void LoadProfileTables();
    // The current graphic again.
    void redraw();

    // --- commands ---
    void Toolbar1_ButtonClick(int index);
    void Command1_Click();
    void Command2_Click();
    void ForceLine_Click(int command);
    void ComErgEins_Click();
    void Picture1_Click();
    void ComZoomAus_Click();
    void ComScreenShot_Click();
    void ComDruck_Click();
    void ComErgDruck_Click();
    void Command12_Click();
    void Command13_Click();
    void ComQuerschnitt_Click();
    void ComProfile_Click();
    void ComboProfile_Click();
    void ComboProfile2_Click();
    void Option2_Click();


    // --- ForceLineHost ---
    const ColumnAnalysis& forceLineAnalysis() const override;
    ForceLineColumn forceLineColumn() const override;
    QWidget* forceLineOpener() override { return this; }

    // --- LoadTableHost ---
    LoadTableValues loadTableValues() override;
    common::SuiteHost& suiteHost() override { return *this; }
    void loadTableClosed() override;

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void Form_Unload(bool& cancel) override;
    void Form_KeyPress(int& keyAscii) override;

private:
    void buildWindow();
    void setControlsFromModel();
    void setNewFileControls();
    void showResultLines();
    void fillProfileList(int family, int position);
    // The parts of the window in the order buildWindow builds them.
    QGroupBox* buildSystemFrame(QWidget* area);
    void buildMaterialRows(QGroupBox* sys);
    void buildLoadsFrame(QWidget* area);
    void buildDrawingRow(QWidget* area);
    void buildResultsFrame(QWidget* area);
    void connectInputHandlers();

    std::unique_ptr<CalculationSteps> ownSteps_;
    CalculationSteps* steps_ = nullptr;
    bool inZuordnen_ = false;
};

} // namespace steelcolumn
