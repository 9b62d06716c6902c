#pragma once

#include "programs/weldseam/model/model.h"
#include "programs/weldseam/analysis/weld_group.h"
#include "programs/weldseam/app/dialogs.h"

#include "common/ui/project_data_dialog.h"
#include "common/ui/suite_main_window.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/main_form.h"

#include <QImage>
#include <QPointer>

#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QShortcut;

namespace platform {
class ComboBox;
class OptionButton;
class ValueBox2;
} // namespace platform

namespace common {
struct SuiteCommands;
}

namespace weldseam {

// The main window: every input of one weld connection, the system picture,
// the result line and the defect notice; every change recalculates.
class Form1 : public platform::MainForm, public common::SuiteMainWindow<Form1> {
    Q_OBJECT
public:
    Form1(Model& model, WeldChecks& checks);
    ~Form1() override;

    // --- controls ---
    std::array<platform::ValueBox2*, kInputBoxCount> Textbox1{};
    QLineEdit* Textbox4 = nullptr;
    platform::ValueBox2* Textbox5 = nullptr;
    platform::ValueBox2* Textbox6 = nullptr;
    platform::ValueBox2* Textbox7 = nullptr;
    std::array<platform::OptionButton*, 6> Option2{}; // 3 "S235", 4 "S355", 5 "anderes Material:"
    platform::ComboBox* ComboProfile = nullptr;
    platform::ComboBox* ComboProfile2 = nullptr;
    QPushButton* ComProfile = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* ComErgEin2 = nullptr;
    QPushButton* ComErgDruck = nullptr;
    QLabel* Picture1 = nullptr;
    // The drawing Picture1 shows, 0..21, or -1 while it is empty.
    int Picture1Drawing = -1;
    std::array<QLabel*, 3> Label5{};
    platform::CommonDialog CmDialog1;
    platform::CommonDialog CmDialog3;
    // Ctrl+C: "S&chließen", or the copy key of the text box that has the focus.
    QShortcut* CloseKey = nullptr;

    // --- window state ---
    int DataSaved = 1;
    bool LoadingInputs = false;
    QString PendingFileCommand;

    Model& model() { return model_; }
    void setProgramEndHandler(std::function<void()> handler) { endProgram_ = std::move(handler); }

    // --- members ---
    void Zuweisen();
    void BuildWeldGroup();
    void ReadDesignForces();
    void ProfilTabelle();
    void LoadProfileTables();
    void Einstellungenladen();
    void Einstellungensichern() override;
    // False when the position was not written (the old file stays).
    bool saveFile(bool);
    void saveFile() override { saveFile(true); }
    void LoadDataFile();
    void SetNewFileDefaults();
    void ClearDrawingAndStatus(int mode);
    void OpenHandedOverFile();

    // --- commands ---
    void mnuExplorer_Click();
    void mnuvorb_Click();
    void Toolbar1_ButtonClick(int index);
    void ComErgEin2_Click();
    void ComErgDruck_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void ComProfile_Click();

    Form2* ownSectionDialog() const { return form2_.data(); }
    Form5* geometryDialog() const { return form5_.data(); }
    Form4* defectWindow() const { return form4_.data(); }
    QWidget* resultWindow() const { return result_.data(); }

    // --- SuiteHost ---
    common::SuiteSettings& suite() override { return model_.suite; }
    void openDataFile(const QString& path) override;

protected:
    // --- common::FileCommands
    bool writePosition(bool carryOn) override { return saveFile(carryOn); }
    void readPosition() override { LoadDataFile(); }
    void startNewPosition() override { SetNewFileDefaults(); }
    int savedFlag() override { return DataSaved; }
    void setSavedFlag(int saved) override { DataSaved = saved; }
    QString& pendingFileCommand() override { return PendingFileCommand; }
    common::SuiteSettings& fileSettings() override { return model_.suite; }
    void showProjectData() override { common::showProjectDataDialog(*this); }

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void Form_Unload(bool& cancel) override;
    void Form_KeyPress(int& keyAscii) override;

private:
    common::SuiteCommands suiteCommands();
    void buildMenu();
    void buildWindow();
    void setStartInputs();
    void fillProfileList(int family);
    void showDrawing(int index);
    void setSeamValuesFromLimits(bool largest);
    bool refuseResults();
    void materialClicked();
    void familyClicked();
    void profileClicked();
    void boxLeft();

    Model& model_;
    WeldChecks& checks_;
    std::array<QImage, 22> drawings_;
    QPointer<Form2> form2_;
    QPointer<Form4> form4_;
    QPointer<Form5> form5_;
    QPointer<QWidget> result_;
    std::function<void()> endProgram_;
};

} // namespace weldseam
