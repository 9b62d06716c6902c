#pragma once

#include "programs/planeframe/app/drawings.h"
#include "programs/planeframe/app/shell_values.h"
#include "programs/planeframe/model/main_window_hooks.h"
#include "programs/planeframe/model/model.h"

#include "common/ui/suite_main_window.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/main_form.h"

#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

namespace platform {
class CheckBox;
class ComboBox;
class PictureBox;
class ProgressBar;
class ScrollBar;
class StatusBar;
class Toolbar;
class ValueBox2;
} // namespace platform

namespace planeframe {

class Form12;
struct Analysis;

inline constexpr int ViewButtonCount = 11;
inline constexpr const char* ProjectFileFilter = "Dateien von Framora 4.1 (*.fr4)|*.fr4|alle Dateien (*.*)|*.*";
inline constexpr const char* MainWindowCaption = " BRAMIL SOFTWARE 2010";
inline constexpr const char* HelpFile = "fr40.hlp";

// planeframe's main window: work-flow buttons, drawing area, result-view
// controls, menus, toolbar and the file commands. It is the hub that the
// reader, the reset, the dialogs of the suite and the calculation talk to.
class Form1 : public platform::MainForm, public MainWindowHooks, public common::SuiteMainWindow<Form1> {
public:
    Form1(Model& model, ShellValues& values);
    ~Form1() override;

    Model& model() { return model_; }
    ShellValues& values() { return values_; }
    Drawings& drawings() { return drawings_; }

    // --- controls
    platform::Toolbar* Toolbar1;
    platform::CheckBox* Check1;
    QPushButton* ComSystem;
    QPushButton* ComLasten;
    QPushButton* ComRechnen;
    QPushButton* ComAusgabe;
    platform::PictureBox* Picture2;
    platform::PictureBox* Picture1;
    std::array<platform::PictureBox*, 4> PictureQuarter; // Picture3 .. Picture6
    platform::PictureBox* Picture7;                      // template of the value markers
    platform::ScrollBar* VScroll1;
    platform::ScrollBar* HScroll1;
    platform::ValueBox2* Textbox1;
    QLabel* LFLabel;
    platform::ComboBox* LFListe;
    std::array<QToolButton*, ViewButtonCount> Comm1;
    QToolButton* ComZoomAus;
    QPushButton* WerteButton;
    QToolButton* ComScreenshot;
    QToolButton* ComDruck;
    platform::ProgressBar* ProgressBar1;
    platform::StatusBar* StatusBar1;
    platform::CommonDialog CmDialog1;
    platform::CommonDialog CmDialog2;

    // --- menus
    QMenu* mnuDatei;
    QAction* mnuFNew;
    QAction* mnuFOpen;
    QAction* mnuFSave;
    QAction* mnuFSaveAs;
    QAction* mnuProjectManager;
    QAction* mnuFClose;
    QMenu* mnuAusgabe;
    QAction* mnuGrafikGesamt;
    QAction* mnuGrafikGruppen;
    QAction* mnuEinzelstaebe;
    QAction* mnuStuetzkraefte;
    QAction* mnuKnotenverformungen;
    QAction* mnuDruckExport;
    QAction* mnuProjektdaten;
    QMenu* mnuOptionen;
    QAction* mnuEinstellungen;
    QAction* mnuDrucker;
    QAction* mnuKonfiguration;
    QAction* mnuTaschenrechner;
    QMenu* mnuHilfe;
    QAction* mnuProgrammhilfe;
    QAction* mnuVorbemerkungen;

    // --- form-level values
    Int16 CurrentView = 0;
    Int16 CurrentResultSet = 1;
    float ZoomStep = 0;
    // The file command in progress: "N", "O", "E", "S", "Su"; empty after a cancel.
    QString PendingFileCommand;

    // --- MainWindowHooks
    void buttonsonandoff1(int state) override;
    void buttonsonandoff2(int state) override;
    void setCalculateEnabled(bool enabled) override;
    void setOutputEnabled(bool enabled) override;
    // The results were dropped: "Ausgabe" and its menu are disabled and the
    // windows that show results are closed, until the next run.
    void resultsDropped();
    void clearDrawing() override;
    void setCaption(const QString& caption) override;
    void resultSetsChanged() override;
    void showProjectDataDialog() override;
    void setShowNumbersChecked(bool checked) override;
    void resetViewAfterOpen(int resultSet) override;
    bool fileHandedOver() const override { return model_.Suite.FileHandedOver; }
    void ContinueWithoutSaving() override { CarryOutFileCommand(); }

    // --- SuiteHost
    common::SuiteSettings& suite() override { return model_.Suite; }
    void openDataFile(const QString& path) override;
    void saveFile() override;
    QWidget* systemInputDialog() override;
    // Print jobs 2, 3 (max/min forces) and 6 (node deformations).
    void startPrintJob(int code) override;

    // --- file commands
    void mnuFSave_Click() override;
    void mnuFSaveAs_Click() override;
    void ChooseFileToOpen() override;
    bool ChooseFileToSave(bool carryOn = true) override;
    void NewProject();

    // --- commands
    void ComSystem_Click();
    void ComLasten_Click();
    void ComRechnen_Click();
    void ComAusgabe_Click();
    void Comm1_Click(int index);
    void LFListe_Click();
    void Textbox1_LostFocus();
    void Check1_Click();
    void WerteButton_Click();
    void Toolbar1_ButtonClick(int index);
    void mnuGrafikGesamt_Click();
    void mnuGrafikGruppen_Click();
    void mnuEinzelstaebe_Click();
    void mnuStuetzkraefte_Click();
    void mnuKnotenverformungen_Click();
    void mnuDruckExport_Click();
    void mnuProjektdaten_Click();
    void mnuEinstellungen_Click();
    void mnuDrucker_Click();
    void mnuKonfiguration_Click();
    void mnuTaschenrechner_Click();
    void mnuProgrammhilfe_Click();
    void mnuVorbemerkungen_Click();
    void mnuProjectManager_Click();
    void StatusBar1_PanelClick(int panel);
    // The result-set list from CalculationMode, LoadCaseCount, LoadCaseName and LfkCount.
    void BuildResultSetNames();
    // Redraws the current view; views 6 only when withCombined.
    void redrawCurrentView(bool withCombined = true);

    // The windows opened from here, while they are open.
    QWidget* openWindow(const char* name) const;
    // Keeps a window that was opened from here; the main window deletes
    // whatever is left of them when it goes.
    template <class W> W* own(W* window)
    {
        ownWindow(window);
        return window;
    }
    Form12* outputChoice() const;
    // The calculation's working state: its saved copies and load sums stay
    // with the results of the last run.
    Analysis& analysis();

    // Runs when the program ends (the window was unloaded for good).
    void setProgramEndHandler(std::function<void()> handler) { endProgram_ = std::move(handler); }
    bool programEnded() const { return programEnded_; }

    // Lays the controls out for the current client size.
    void layoutControls();


protected:
    // --- common::FileCommands
    bool writePosition(bool) override;
    void readPosition() override {}
    void startNewPosition() override
    {
        CmDialog1.FileName.clear();
        NewProject();
    }
    int savedFlag() override { return model_.DataSaved.toInt(); }
    void setSavedFlag(int saved) override { model_.DataSaved = Cell(saved); }
    QString& pendingFileCommand() override { return PendingFileCommand; }
    common::SuiteSettings& fileSettings() override { return model_.Suite; }
    void showProjectData() override { showProjectDataDialog(); }
    void setFileCaption(const QString& caption) override { setCaption(caption); }

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_KeyPress(int& keyAscii) override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void Form_Unload(bool& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void buildToolbar();
    void startUpValues();
    void ownWindow(QWidget* window);

    Model& model_;
    ShellValues& values_;
    Drawings drawings_;
    std::function<void()> endProgram_;
    bool programEnded_ = false;
    bool inWindowClose_ = false;
    // Between buttonsonandoff1 with 2 and with 1. CurrentView cannot tell:
    // the system drawing of an input sets it to 1 too.
    bool resultViewState_ = false;
    std::vector<QPointer<QWidget>> windows_;
    std::unique_ptr<Analysis> analysis_;
};

} // namespace planeframe
