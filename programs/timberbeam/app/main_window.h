#pragma once

#include "programs/timberbeam/analysis/input_rules.h"
#include "programs/timberbeam/model/data_file.h"
#include "programs/timberbeam/model/model.h"
#include "programs/timberbeam/design/deflections.h"

#include "families/beam/graphics/drawing_area.h"
#include "families/beam/app/beam_load_rows.h"

#include "families/beam/app/beam_main_window.h"
#include "families/beam/app/window_controls.h"
#include "families/beam/app/beam_span_rows.h"

#include "common/ui/form_resize.h"
#include "controls/sheetbox/sheetbox2.h"
#include "controls/sheetbox/sheetbox4.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/main_form.h"

#include <QCursor>
#include <QPointer>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

namespace timberbeam {

class Form6;
class Form23;

// The texts of the ten load kinds, in the order of their codes.
QStringList loadKindNames();

// The main window: spans, ends, girders, loads about both axes, material,
// section, fire, vibration and snow options and the remarks of one timber
// beam position, with the file commands, the toolbar and the driver.
class Form1 : public platform::MainForm,
              public beams::BeamMainWindow<Form1>,
              public beams::BeamLoadRowCommands,
              public beams::BeamSpanCommands {
public:
    explicit Form1(Model& model);
    ~Form1() override;

    Model& model() { return m_; }

    // --- controls
    platform::TabPages* SSTab1 = nullptr;
    QGroupBox *Frame12 = nullptr, *Frame5 = nullptr, *Frame6 = nullptr, *Frame10 = nullptr;
    QGroupBox *Frame1 = nullptr, *Frame7 = nullptr, *Frame8 = nullptr, *Frame11 = nullptr, *Frame13 = nullptr;
    QGroupBox* Frame9 = nullptr; // legend of the action types
    sheetbox::SheetBox2* Tabelle1 = nullptr;
    sheetbox::SheetBox4* Tabelle2 = nullptr;
    std::array<QPushButton*, 4> Com1{};
    std::array<QPushButton*, 4> Com2{};
    QPushButton* Command1 = nullptr; // support widths and kc,90
    std::array<platform::OptionButton*, 3> Option1{}, Option2{}, Option3{};
    std::array<platform::OptionButton*, 2> Option4{};
    std::array<platform::ValueBox2*, 3> Textbox1{};
    std::array<platform::ValueBox2*, 2> Textbox5{};
    std::array<platform::ValueBox2*, 11> Textbox3{};
    std::array<platform::ValueBox2*, 8> TextBox2{}; // 0..5 and 7
    std::array<QLabel*, 7> Label2{};                // 1..6 result lines
    std::array<QLabel*, 2> Label6{};
    QLabel *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    QPushButton* ComStartCalc = nullptr;
    platform::CheckBox *Check1 = nullptr, *Check2 = nullptr, *Check3 = nullptr, *Check4 = nullptr, *Check5 = nullptr,
                       *Check8 = nullptr, *Check9 = nullptr, *Check12 = nullptr;
    QPushButton *ComKLED = nullptr, *ComLastart = nullptr, *ComKragLasten = nullptr, *Command14 = nullptr;
    platform::ComboBox *MaterialBox = nullptr, *ComboMat = nullptr;
    QPushButton* ComProfile = nullptr;
    QPushButton *ComBemOpt = nullptr, *ComInfo3 = nullptr, *ComInfo4 = nullptr, *ComInfo5 = nullptr;
    QTextEdit* Text1 = nullptr;
    QPushButton *ComTextWeg = nullptr, *Command2 = nullptr, *ComGrafik = nullptr;
    // The drawing area and its parts: the frame, the surface, the bars.
    beams::BeamDrawingArea* Drawing = nullptr;
    platform::PictureBox* Picture2 = nullptr;
    platform::PictureBox* Picture1 = nullptr;
    platform::ScrollBar *HScroll1 = nullptr, *VScroll1 = nullptr;
    platform::CommonDialog CmDialog1;
    platform::CommonDialog CmDialog2; // screenshots
    platform::CommonDialog CmDialog3; // printer set-up

    // --- window state
    bool FillingControls = false;
    // True while "Neu" renews the position: its later steps number and date
    // it, so a save or a close waits until it has.
    bool RenewingPosition = false;
    // A toolbar command waits while a position is filled in.
    bool positionBeingFilled() const { return FillingControls; }
    // A file command or a close waits only while "Neu" renews the position.
    bool positionBeingRenewed() const { return RenewingPosition; }
    // "Übernehmen" of the cantilever loads changed them since the last load
    // transfer: the calculation's "no load" gate counts them anew until then.
    bool CantileverLoadsChangedSinceTransfer = false;
    bool ExitConfirmed = false;
    int SelectedSpanRow = 0;
    int SelectedLoadRow = 0;
    int ZoomStepCount = 0;
    QString LastAcceptedRemarkText;
    std::array<std::array<double, 11>, 101> LoadTableSnapshot{};
    std::array<double, 41> FieldSnapshot{};
    // Remark selection of the item-remark dialog.
    Cell RemarkTarget, RemarkLoadRow;
    std::int16_t CantileverRemarkRow = 0;
    // The analysis and design steps; the program's own unless a test sets others.
    void setDesignSteps(DesignSteps* steps) { steps_ = steps ? steps : &ownSteps_; }
    // The dialog an input button opened last (none when closed).
    QPointer<QWidget> lastDialog;

    // --- the window's procedures
    void TransferInput();
    void TransferSystemInput();
    void TransferLoadInput();
    void SortLoadsBySpan();
    void Ruecksetzen();
    // The result lines of the last checks into Label2(1..6).
    void showResultLines();
    void RunBeamAnalysis();
    void LoadUserMaterials();
    // ComboMat from the user materials in memory.
    void fillUserMaterialList();
    bool saveFile(bool carryOn) { return saveBeamFile(carryOn, withDataFileExtension, saveDataFile); }
    void saveFile() override { saveFile(true); }
    void LoadDataFile();
    void NewDataFile();
    void Zeichnen1() { Zeichnen(1); }
    // "Ausdruck": the print dialog over the window.
    using PrintDialog = Form6;
    QPointer<QWidget> printDialog;
    // "Eingabewerte / Ergebnisse in RTF - Fenster": the result view.
    using ResultView = Form23;
    QPointer<QWidget> resultView;

    // --- commands and handlers
    void Toolbar1_ButtonClick(int index);
    bool toolbarCommandWaitsForFill(int index) const;
    void ComStartCalc_Click();
    void Tabelle1_ClickRow();
    void Tabelle1_LostFocus();
    void Tabelle2_GotFocus();
    void Tabelle2_OnStartEditing();
    void Tabelle2_OnEndEditing();
    void Tabelle2_ClickRow();
    void Tabelle2_LostFocus();
    void Textbox1_GotFocus(int index);
    void Textbox1_LostFocus(int index);
    void Textbox3_GotFocus(int index);
    void Textbox3_LostFocus(int index);
    void Textbox5_GotFocus();
    void Textbox5_LostFocus();
    void MaterialBox_Click();
    void ComboMat_Click();
    void ComProfile_Click();
    void ComKragLasten_Click();
    void Text1_Change();
    void Command2_Click();
    // The re-layout of the window for its present size.
    void relayout();
    static QCursor drawingCursor();

    // --- SuiteHost
    // 1: the span table of the force dialog, while it is open.
    void startPrintJob(int code) override;
    // The force dialog while it is open.
    QPointer<QWidget> forceTables;

protected:
    // --- common::FileCommands
    int savedFlag() override { return m_.DataSaved; }
    void setSavedFlag(int saved) override { m_.DataSaved = std::int16_t(saved); }

    // --- BeamLoadRowCommands
    sheetbox::SheetBox4& loadTable() override { return *Tabelle2; }
    QPushButton* loadRowButton(int index) override { return Com2[std::size_t(index)]; }
    int& selectedLoadRow() override { return SelectedLoadRow; }
    int loadSpanCount() override { return m_.SpanCount; }
    beams::ListCellReading loadKinds() override;
    QString* loadRowRemark(int r) override { return m_.LoadRemarks.inRange(2, r) ? &m_.LoadRemarks(2, r) : nullptr; }
    void loadRowsOutOfDate() override { markOutOfDate(); }
    void loadRowsChanged() override;
    void openLoadCopy() override;

    // --- BeamSpanCommands
    sheetbox::SheetBox2& spansTable() override { return *Tabelle1; }
    sheetbox::SheetBox4& spanLoadTable() override { return *Tabelle2; }
    QPushButton* spanButton(int index) override { return Com1[std::size_t(index)]; }
    int& selectedSpan() override { return SelectedSpanRow; }
    int spanLimit() const override { return MaxSpans; }
    bool fillingSpanControls() const override { return FillingControls; }
    std::vector<LoadRow> spanLoadRows() override { return loadRows(); }
    void writeSpanLoadRows(const std::vector<LoadRow>& rows) override { writeLoadRows(rows); }
    int& chosenLoadRow() override { return SelectedLoadRow; }
    void spansOutOfDate() override { markOutOfDate(); }
    void spansChanged() override { markChanged(); }
    void transferSpans() override { TransferInput(); }
    void redrawSpans() override { redrawIfSet(); }
    void spanAdded(int rows) override;
    void spanInserted(int at) override;
    void spanRemoved(int removed, int rows) override;
    // "Feld einfügen" needs a chosen span.
    bool insertNeedsChosenSpan() const override { return true; }

    void Form_Load() override;
    void Form_Resize() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void Form_Unload(bool& cancel) override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_KeyPress(int& keyAscii) override;

private:
    friend class beams::BeamMainWindow<Form1>;
    DesignSteps ownSteps_;
    DesignSteps* steps_ = &ownSteps_;
    void buildMenu();
    void buildToolbar();
    void placeRedrawCheck();
    void buildWindow();
    void buildSpansPage(QWidget* page);
    void buildLoadsPage(QWidget* page);
    void buildMaterialPage(QWidget* page);
    void buildRemarksPage(QWidget* page);
    void connectHandlers();
    void setUpLoadTable();
    void fillSpansTable();
    void fillLoadTable();
    void setInputDefaults(bool startUp);
    void fillControls();
    void fillMaterialBoxes(int index);
    bool beamLoaded();
    void resetDrawingArea(bool clear);
    void redrawCurrentGraphic();
    void showDialog(platform::Form* f);
    void markOutOfDate() { m_.AnalysisCurrent = m_.DesignCurrent = false; }
    void markChanged() { m_.DataSaved = 0; }
    void redrawIfSet()
    {
        if (m_.RedrawAlways)
            Zeichnen1();
    }
    void takePendingTableEdit();
    LoadRow loadRow(int r);
    std::vector<LoadRow> loadRows();
    void writeLoadRow(int r, const LoadRow& row);
    void writeLoadRows(const std::vector<LoadRow>& rows);
    void applyRowRulesToTable();
    void focusMoved(QWidget* old, QWidget* now);

    Model& m_;
    common::FormResize layout_;
    int rebuilding_ = 0;
    // Whether each table has the window's focus, for its leave and entry.
    bool spansFocused_ = false;
    bool loadsFocused_ = false;
    // The input dialogs opened from here; those still open close with the window.
    std::vector<QPointer<QWidget>> dialogs_;
};

} // namespace timberbeam
