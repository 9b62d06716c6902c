#pragma once

#include "programs/rcbeam/analysis/analysis_run.h"
#include "programs/rcbeam/analysis/input_rules.h"
#include "programs/rcbeam/model/data_file.h"
#include "programs/rcbeam/model/model.h"
#include "programs/rcbeam/design/design_results.h"
#include "programs/rcbeam/design/design_sequence.h"

#include "families/beam/app/beam_main_window.h"
#include "families/beam/app/window_controls.h"

#include "common/ui/form_resize.h"
#include "controls/sheetbox/sheetbox3.h"
#include "controls/sheetbox/sheetbox4.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/main_form.h"

#include "programs/rcbeam/app/click_label.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QLabel>
#include <QPointer>

#include <array>
#include <functional>
#include <vector>

namespace rcbeam {

// The main window: spans, end conditions, loads, material and design
// options and the remark box of one beam position, with the file commands.
// Width in twips of a cantilever's b0 and h0 boxes: label and field.
inline constexpr double kCantileverBoxWidth = 1510;

class Form1 : public platform::MainForm, public beams::BeamMainWindow<Form1> {
public:
    explicit Form1(Model& model);
    ~Form1() override;

    Model& model() { return m_; }

    // --- controls
    platform::TabPages* SSTab1 = nullptr;
    QGroupBox* Frame12 = nullptr; // spans and end conditions
    QGroupBox* Frame5 = nullptr;  // loads
    QGroupBox* Frame6 = nullptr;  // material, geometry, design
    QGroupBox* Frame10 = nullptr; // remarks
    QGroupBox* Frame9 = nullptr;  // legend of the action types
    sheetbox::SheetBox3* Tabelle1 = nullptr;
    sheetbox::SheetBox4* Tabelle2 = nullptr;
    std::array<QPushButton*, 4> Com1{};
    std::array<QPushButton*, 4> Com2{};
    std::array<platform::OptionButton*, 5> Option1{};
    std::array<platform::OptionButton*, 7> Option2{};
    std::array<platform::OptionButton*, 2> Option3{};
    std::array<platform::ValueBox2*, 15> Textbox1{};
    std::array<platform::ValueBox2*, 2> Textbox3{};
    platform::ValueBox2* Textbox4 = nullptr;
    std::array<QPushButton*, 2> Command11{};
    platform::ComboBox* ComboBeton = nullptr;
    platform::ComboBox* ComboLast = nullptr;
    platform::CheckBox *Check1 = nullptr, *Check2 = nullptr, *Check3 = nullptr, *Check4 = nullptr,
                       *Check5 = nullptr, *Check6 = nullptr, *Check7 = nullptr, *Check8 = nullptr,
                       *Check9 = nullptr, *Check10 = nullptr, *Check11 = nullptr, *Check12 = nullptr,
                       *Check13 = nullptr, *Check14 = nullptr, *Check15 = nullptr;
    QLabel* Label2 = nullptr;
    ClickLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QTextEdit* Text1 = nullptr;
    QPushButton* ComTextWeg = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr,
                *Command6 = nullptr, *Command7 = nullptr, *Command8 = nullptr, *Command9 = nullptr,
                *Command10 = nullptr, *Command14 = nullptr;
    QPushButton *ComLager = nullptr, *ComLastart = nullptr, *ComRiss = nullptr, *ComGrafik = nullptr,
                *ComKragLasten = nullptr, *ComInfo = nullptr;
    QPushButton* ComBewWahl = nullptr;
    // The drawing area: Picture1 inside Picture2 with both scroll bars.
    beams::BeamDrawingArea* drawingArea = nullptr;
    platform::PictureBox* Picture2 = nullptr;
    platform::PictureBox* Picture1 = nullptr;
    platform::ScrollBar* HScroll1 = nullptr;
    platform::ScrollBar* VScroll1 = nullptr;
    platform::CommonDialog CmDialog1;
    platform::CommonDialog CmDialog2; // screenshots
    platform::CommonDialog CmDialog3;

    // --- results of the last analysis and design run
    AnalysisState analysis;
    DesignResults design;
    int ZoomStepCount = 0;
    double DrawingScale = 0; // 0: the fitted view

    // --- window state
    bool FillingControls = false;
    // True while "Neu" renews the position: its later steps name, number and
    // date it, so a file command from the menu or the close box waits until
    // it has.
    bool RenewingPosition = false;
    bool positionBeingFilled() const { return RenewingPosition; }
    // Set while Enter goes on to a table from the key preview.
    bool passingEnterToTable_ = false;
    int SelectedSpanRow = 0;
    int SelectedLoadRow = 0;
    QString LastAcceptedRemarkText;
    std::array<std::array<double, 6>, 11> SpanTableSnapshot{};
    std::array<std::array<double, 11>, 101> LoadTableSnapshot{};
    std::array<double, 13> InputValueSnapshot{};

    // --- the window's procedures
    void TransferInput();
    void TransferSystemInput();
    void TransferLoadInput();
    int RemarkLineSplit(Array<QString, 1>& lines) const;
    void LoadDesignTables();
    // False when the file could not be written (the old one stays then). A
    // name shorter than the extension gets one beep before it is written.
    bool saveFile(bool carryOn)
    {
        if (model().suite.project.CurrentFileName.str().size() < 3)
            beep();
        return saveBeamFile(carryOn, withDataFileExtension, saveDataFile);
    }
    std::function<void()> beep = [] { QApplication::beep(); };
    void saveFile() override { saveFile(true); }
    void LoadDataFile();
    void NewDataFile();
    void SortLoadsBySpan();
    void ClearGraphic(int mode);
    void Zeichnen(int graphic);
    // The graphic of a code drawn onto a picture of Picture2's size with a
    // white background (printout, result view); the window keeps its own.
    QImage drawGraphicOffscreen(int graphic);
    void Zeichnen1() { Zeichnen(1); }
    void Zeichnen8() { Zeichnen(8); }
    void inputRedraw() { Zeichnen(m_.CurrentGraphic == 8 ? 8 : 1); }
    // A dialog that wrote stored values: results out of date, file changed.
    void dialogValuesChanged();

    // --- input handlers
    void Tabelle1_GotFocus();
    void Tabelle1_OnStartEditing();
    void Tabelle1_OnEndEditing();
    void Tabelle1_ClickRow();
    void Tabelle1_LostFocus();
    void Com1_Click(int index);
    void Option1_Click(int index);
    void Option2_Click(int index);
    void Option3_Click(int index);
    void Textbox1_GotFocus(int index);
    void Textbox1_LostFocus(int index);
    void Tabelle2_GotFocus();
    void Tabelle2_OnStartEditing();
    void Tabelle2_OnEndEditing();
    void Tabelle2_ClickRow();
    void Tabelle2_LostFocus();
    void Com2_Click(int index);
    void Textbox3_GotFocus(int index);
    void Textbox3_LostFocus(int index);
    void ComboLast_Click();
    void ComboBeton_Click();
    void Label3_Click();
    void Text1_Change();
    void ComTextWeg_Click();
    void Command5_Click();
    void ComKragLasten_Click();
    // The toolbar's click with the button's index 1..34.
    void Toolbar1_ButtonClick(int index);
    bool toolbarCommandWaitsForFill(int index) const;
    void ComBewWahl_Click();
    void ComLager_Click();
    void Command11_Click(int index);
    int ColumnDialogSide = 1; // 1 left, 2 right end
    // The dialogs a result command opened last (none when closed).
    QPointer<QWidget> limitValuesDialog;
    QPointer<QWidget> choiceDialog;
    QPointer<QWidget> printDialog;
    QPointer<QWidget> resultView;
    // The print dialog, made afresh for every print command.
    void openPrintDialog();
    // The re-layout of the window for its present size.
    void relayout();
    // The drawing area's own pointer: a magnifier for the zoom clicks.
    static QCursor drawingCursor();
    void SSTab1_DblClick();

    // --- SuiteHost
    void startPrintJob(int code) override;

protected:
    // --- common::FileCommands
    int savedFlag() override { return m_.FileSaved; }
    void setSavedFlag(int saved) override { m_.FileSaved = std::int16_t(saved); }

    void Form_Load() override;
    void Form_Resize() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void Form_Unload(bool& cancel) override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_KeyPress(int& keyAscii) override;

private:
    friend class beams::BeamMainWindow<Form1>;
    void buildMenu();
    void buildToolbar();
    void placeRedrawCheck();
    void connectDialogButtons();
    // What every input dialog's button does right after the opening.
    void afterDialogOpened();
    // Load check of the result commands: false (after the hint) on an
    // unloaded beam.
    bool beamLoaded();
    bool hasLoads() const;
    void analyseIfDue();
    // The design and the messages of a command; false when it stops.
    bool designFor(DesignCommand command);
    void resetDrawingArea();
    void redrawCurrentGraphic();
    void buildWindow();
    void buildDrawingArea(QWidget* area);
    void buildSpansPage(QWidget* page);
    void buildLoadsPage(QWidget* page);
    void buildOptionsPage(QWidget* page);
    void buildRemarksPage(QWidget* page);
    void connectHandlers();
    void setUpSpansTable();
    void setUpLoadTable();
    void fillSpansTable();
    void fillLoadTable();
    void setEndConditionBoxes(bool fromFile);
    void setOptionsFromModel();
    // fromFile: the remark box shows all eight stored lines, as the file holds them.
    void fillControls(bool fromFile = false);
    void markOutOfDate() { m_.AnalysisCurrent = m_.DesignCurrent = 0; }
    void markChanged() { m_.FileSaved = 0; }
    void spanRule(int row, bool full);
    void cantileverRule(bool full);
    std::vector<LoadRow> loadRows();
    void writeLoadRows(const std::vector<LoadRow>& rows);
    void writeLoadRow(int r, const LoadRow& row);
    LoadRow loadRow(int r);
    void takePendingTableEdit();
    void updateSpanButtons();
    void focusMoved(QWidget* old, QWidget* now);

    Model& m_;
    common::FormResize layout_;
    // While the tables are rebuilt from the values, the focus leaving a
    // removed row is no input.
    int rebuilding_ = 0;
    // Cantilever rows the system transfer moved, for the load transfer's message.
    int movedCantileverLoads_ = 0;
    // Whether each table and the remark box has the window's focus, for its
    // leave and entry.
    bool spansFocused_ = false;
    bool loadsFocused_ = false;
    bool remarksFocused_ = false;
};

} // namespace rcbeam
