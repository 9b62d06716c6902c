#pragma once

#include "programs/masonrywall/app/load_compilation.h"
#include "programs/masonrywall/model/wall_state.h"

#include "common/ui/project_data_dialog.h"
#include "common/ui/position_main_window.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/main_form.h"

#include <QImage>
#include <QPointer>

#include <array>
#include <cmath>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QToolButton;

namespace platform {
class CheckBox;
class ComboBox;
class OptionButton;
class PictureBox;
class PrintSetup;
class ScrollBar;
class ValueBox2;
class ZoomFrame;
}

namespace common {
struct SuiteCommands;
}

namespace masonrywall {

class Form24;

// The main window: every input of the wall, checked again on every change,
// the file commands and the common suite dialogs.
class Form1 : public platform::MainForm, public common::PositionMainWindow<Form1> {
public:
    explicit Form1(WallState& state);
    ~Form1() override;

    // --- controls ---
    std::array<platform::OptionButton*, 3> Option1{};
    std::array<platform::OptionButton*, 2> Option2{};
    std::array<platform::OptionButton*, 2> Option3{};
    platform::CheckBox* Check1 = nullptr;
    platform::CheckBox* Check2 = nullptr;
    platform::CheckBox* Check3 = nullptr;
    std::array<platform::ValueBox2*, 4> Textbox1{}; // hs, b, d, l
    std::array<platform::ValueBox2*, 4> Textbox2{}; // Nd, MEd, VEd, min. Nd
    platform::ValueBox2* Textbox3 = nullptr;        // fk
    platform::ValueBox2* Textbox5 = nullptr;        // G
    platform::ComboBox* MaterialBox = nullptr;
    QPushButton* Command1 = nullptr; // load compilation
    QPushButton* Command2 = nullptr; // load information
    QPushButton* Command3 = nullptr; // brick type
    QPushButton* Command4 = nullptr; // wall loading
    QPushButton* Command5 = nullptr; // min. Nd information
    QPushButton* ComInfo1 = nullptr;
    std::array<QLabel*, 5> Label5{};
    QPushButton* ComErgEins = nullptr;
    QPushButton* ComErgDruck = nullptr;
    platform::PictureBox* Picture2 = nullptr;
    platform::PictureBox* Picture1 = nullptr;
    platform::ScrollBar* HScroll1 = nullptr;
    platform::ScrollBar* VScroll1 = nullptr;
    QPushButton* ComZoomAus = nullptr;
    QPushButton* ComDruck = nullptr;
    QPushButton* ComScreenShot = nullptr;
    QPushButton* ComBem = nullptr;
    platform::CommonDialog CmDialog1;
    platform::CommonDialog CmDialog2;

    // --- window state ---
    float ZoomStepCount = 0;
    bool LoadingDataFile = false;
    QString PendingFileCommand;

    WallState& state() { return state_; }
    Model& model() { return state_.model; }
    int& savedState() { return model().DataSaved; }
    // What ends the program once the main window is unloaded; tests keep
    // their process.
    void setProgramEndHandler(std::function<void()> handler) { endProgram_ = std::move(handler); }

    // --- members ---
    void Zuordnen();
    void Berechnung();
    void Zeichnen();
    // The canvas back to the viewport's size and scale, no zoom; no redraw.
    void ResetZoom();
    void SetZoomCursor();
    // The drawing on one page under the page header.
    void PrintSystemDrawing();
    // The drawing as the printouts take it: the canvas's size, on white.
    QImage drawingPicture();
    void Message(int code);
    // False when nothing was written (the pending command stops then).
    bool saveFile(bool checked);
    void saveFile() override { saveFile(true); }
    // False when the file was refused; the open position stays then.
    bool LoadDataFile();
    void NewDataFile();
    void Ergebnisdruck() override;

    // --- commands ---
    void Toolbar1_ButtonClick(int index);
    void MaterialBox_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void ComInfo1_Click();
    void ComBem_Click();
    void ComErgEins_Click();
    void ComErgDruck_Click();
    void Picture1_Click();
    void ComZoomAus_Click();
    void ComScreenShot_Click();
    void ComDruck_Click();

    void ChooseFileToOpen() override;

    Form24* loadCompilation() const { return loadCompilation_.data(); }

    // --- SuiteHost ---
    common::SuiteSettings& suite() override { return state_.suite; }
    // The print settings ask whether the count is above 0: a fraction above 0
    // counts as a row.
    int permanentLoadCount() const override { return int(std::ceil(state_.model.PermanentLoadCount.num())); }
    void setPrintLoadCompilation(bool on) override { state_.model.PrintLoadCompilation = on; }

protected:
    // --- common::FileCommands (the others: PositionMainWindow)
    void afterNewQuestion() override
    {
        if (!PendingFileCommand.isEmpty())
            Zeichnen();
    }

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void Form_Unload(bool& cancel) override;
    void Form_KeyPress(int& keyAscii) override;

private:
    common::SuiteCommands suiteCommands();
    void buildMenu();
    void buildWindow();
    void inputChanged();
    void setDefaultControls();
    void fillMaterialBox();
    void setControlsFromModel();
    void showLines();
    // After a refused run: the refusal's box, true; the results stay closed.
    bool resultsRefused();
    void takeCompiledLoad(float ned);
    platform::ZoomFrame& zoomFrame();

    WallState& state_;
    std::unique_ptr<platform::ZoomFrame> zoom_;
    // The printer set-up of the last printout.
    std::unique_ptr<platform::PrintSetup> prtDlg;
    QPointer<Form24> loadCompilation_;
    std::function<void()> endProgram_;
};

} // namespace masonrywall
