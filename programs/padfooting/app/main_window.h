/*
 * Declares the window that ties the input controls, the calculation state and the suite's file
 * commands together. The controls are public pointers filled during construction, while the
 * entered data lives in a PadState that the window only refers to. File commands reach the window
 * through small overrides that pass on to its own load, save and default methods and share the
 * saved flag in the model. Secondary windows are held by QPointer, so one that has been deleted
 * reads as null.
 */
#pragma once

#include "programs/padfooting/design/pad_state.h"
#include "programs/padfooting/app/transfer.h"

#include "common/ui/project_data_dialog.h"
#include "common/ui/suite_main_window.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/main_form.h"

#include <QPointer>

#include <array>
#include <functional>
#include <vector>

class QLabel;
class QPushButton;

namespace platform {
class CheckBox;
class ComboBox;
class OptionButton;
class TabPages;
class ValueBox2;
class ValueBox4;
}

namespace common {
struct SuiteCommands;
}

namespace padfooting {

// Forward declarations are enough for the QPointer members. The accessors that return these types
// are defined in the source file, where the full classes are known.
class Form9;
class Form14;
class Form19;

// The main window: the three input pages of one pad footing, the five
// summary lines of the last calculation, the file commands and the common
// suite dialogs.
class Form1 : public platform::MainForm, public common::SuiteMainWindow<Form1> {
    Q_OBJECT
public:
    // MainForm must stay first in the base list, because Qt's moc requires the QObject base in
    // that place.
    explicit Form1(PadState& state);
    ~Form1() override;

    // --- controls ---
    platform::TabPages* SSTab1 = nullptr;
    // The controls belong to their Qt parents and are not deleted through these pointers.
    QLabel* Picture1 = nullptr; // footing plan and section
    QLabel* Picture2 = nullptr; // forces
    QLabel* Picture3 = nullptr; // soil
    QLabel* PictureCovers = nullptr;
    std::array<platform::ValueBox2*, 17> Textbox1{}; // 0, 1, 2, 3, 5, 7, 16 exist
    // 0 to 6 are the footing and column dimensions on Picture1, 7 to 10 the bar edge distances d1,
    // d3, d2 and d4 in that order.
    std::array<platform::ValueBox4*, 11> Textbox4{};
    // 3 and 4 are the moments Mx and My.
    std::array<platform::ValueBox4*, 5> Textbox5{};
    // In order: q in kN/m², γ in kN/m³ and h in cm.
    std::array<platform::ValueBox4*, 3> Textbox6{};
    // 0 and 1 stand on the design page, 2 and 3 on the load page.
    std::array<platform::ValueBox2*, 4> Textbox7{};
    platform::ComboBox* ComboBeton = nullptr;
    std::array<platform::OptionButton*, 2> Option3{}; // reinforcing steel
    // Two independent pairs: 0 and 1 choose the distribution of the bars, 2 and 3 the design
    // section. One of each pair can be set at the same time.
    std::array<platform::OptionButton*, 4> Option1{};
    std::array<platform::OptionButton*, 2> Option2{};
    // Edition of DIN 1054: 0 for 11.76, 1 for 01.2005.
    std::array<platform::OptionButton*, 2> Option4{};
    std::array<platform::OptionButton*, 2> Option5{};
    // Check1 .. Check13 by their numbers; entry 0 unused.
    std::array<platform::CheckBox*, 14> Check{};
    QLabel* Label1 = nullptr;
    QLabel* Label8 = nullptr;
    // Indexed by line number and not by position; from top to bottom they are 0, 3, 4, 1, 2.
    std::array<QLabel*, 5> Label4{};
    std::array<QPushButton*, 2> ComLF{};
    std::array<QPushButton*, 2> ComDel{};
    QPushButton* ComKopier = nullptr;
    QPushButton* ComLasten = nullptr;
    QPushButton* ComGrafik = nullptr;
    QPushButton* ComKocher = nullptr;
    QPushButton* ComZentrier = nullptr;
    QPushButton* ComBem = nullptr;
    QPushButton* ComBew = nullptr;
    QPushButton* ComErgEins = nullptr;
    QPushButton* ComErgDruck = nullptr;
    QPushButton* Command12 = nullptr; // "Berechnung läuft..."
    // Hint and info buttons Command1 .. Command11 by their numbers.
    std::array<QPushButton*, 12> Command{};
    platform::CommonDialog CmDialog1;
    platform::CommonDialog CmDialog2;

    // --- window state ---
    QString PendingFileCommand;
    bool LoadingInProgress = false;
    bool HandedOverFileOpened = false;

    PadState& state() { return state_; }
    Model& model() { return state_.model; }
    // Zero means there are unsaved changes. The flag is part of the model, so assigning a whole
    // new model overwrites it too.
    int& DataSaved() { return state_.model.DataSaved; }
    // What ends the program once the main window is unloaded; tests keep
    // their process.
    void setProgramEndHandler(std::function<void()> handler) { endProgram_ = std::move(handler); }
    // How often a calculation ran (a nested one counts too).
    int calculationRuns() const { return calculationRuns_; }

    // --- members ---
    void Zuordnen();
    void RunCalculation();
    void LoadDesignTables();
    void Einstellungensichern() override;
    void saveFile() override;
    void LoadDataFile();
    void SetNewFileDefaults();
    void RefreshColumnLoads();
    // The boxes of the load page from the collective ActiveCollective.
    void showActiveCollective();

    // --- commands ---
    void mnuProjekt_Click();
    void Toolbar1_ButtonClick(int index);

    // --- handlers of the pages ---
    void checkClick(int number);
    void Option4_Click();
    void Option2_Click(int index);
    void textLostFocus();
    void loadBoxLostFocus();
    void ComZentrier_Click();
    void ComKocher_Click();
    void Command4_Click();
    void ComLasten_Click();
    void ComBem_Click();
    void Command7_Click();
    void Command8_Click();
    void hintClick(int number);
    void ComLF_Click(int index);
    void ComDel_Click(int index);
    void ComKopier_Click();

    // --- result buttons ---
    void ComGrafik_Click();
    void ComBew_Click();
    void ComErgEins_Click();
    void ComErgDruck_Click();

    // --- SuiteHost ---
    common::SuiteSettings& suite() override { return state_.suite; }
    void openDataFile(const QString& path) override;

    Form9* loadsDialog() const;
    Form19* socketDialog() const;
    Form14* factorsDialog() const;

protected:
    // --- common::FileCommands
    bool writePosition(bool) override
    {
        // saveFile() returns nothing, so its result comes back through lastSaveOk_. It has to set
        // that member on each path, or the caller gets the outcome of an earlier save.
        saveFile();
        return lastSaveOk_;
    }
    void readPosition() override { LoadDataFile(); }
    void startNewPosition() override { SetNewFileDefaults(); }
    int savedFlag() override { return DataSaved(); }
    void setSavedFlag(int saved) override { DataSaved() = saved; }
    // Handed out by reference, so the file commands can both read and change the member.
    QString& pendingFileCommand() override { return PendingFileCommand; }
    common::SuiteSettings& fileSettings() override { return suite(); }
    void showProjectData() override { common::showProjectDataDialog(*this); }
    // Clears the name so that a cancelled dialog leaves no file name behind in CmDialog1.
    void saveDialogCancelled(const QString&) override { CmDialog1.FileName.clear(); }

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void Form_Unload(bool& cancel) override;
    void Form_KeyPress(int& keyAscii) override;

private:
    enum class ResultButton { Choice, View, Print };
    common::SuiteCommands suiteCommands();
    void buildMenu();
    void buildWindow();
    void buildGeometryPage(QWidget* page);
    void buildDesignPage(QWidget* page);
    void buildLoadPage(QWidget* page);
    FormInputs readInputs() const;
    void showInputs(const FormInputs& in);
    void setControlsFromModel();
    void layOutLoadPage(bool designCollectives);
    void setCollectiveButtons();
    bool resultButtonChecks(ResultButton which);
    void takeProjectIntoModel();
    void takeProjectFromModel();

    // Windows of this position still open when the main window goes.
    template <class W>
    W* track(W* w)
    {
        // Enters the window for deletion in ~Form1 and returns it, so the call can wrap a new
        // expression. Entries are not removed here; a window deleted earlier just leaves a null
        // pointer in the list.
        windows_.emplace_back(w);
        return w;
    }

    PadState& state_;
    std::vector<QPointer<QWidget>> windows_;
    // Labels owned by Picture2; the list only refers to them.
    std::vector<QWidget*> loadCaptions_;
    QPointer<Form9> loads_;
    QPointer<Form19> socket_;
    QPointer<Form14> factors_;
    std::function<void()> endProgram_;
    int zuordnenDepth_ = 0;
    int calculationRuns_ = 0;
    // Starts as false, so a save counts as failed until saveFile() reports otherwise.
    bool lastSaveOk_ = false;
};

} // namespace padfooting
