#pragma once

#include "programs/steelbeam/analysis/input_rules.h"
#include "programs/steelbeam/model/data_file.h"
#include "programs/steelbeam/model/model.h"

#include "families/beam/graphics/drawing_area.h"

#include "common/core/profile_table.h"
#include "families/beam/app/beam_main_window.h"
#include "families/beam/app/window_controls.h"
#include "families/beam/app/beam_span_rows.h"

#include "common/ui/form_resize.h"
#include "controls/sheetbox/sheetbox2.h"
#include "controls/sheetbox/sheetbox4.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/main_form.h"

#include <QCursor>
#include <QFrame>
#include <QPointer>

#include <array>
#include <functional>
#include <vector>

namespace steelbeam {

class Form6;
class Form23;

// The main window: spans, end conditions, profile, loads, material, design,
// fire and corrosion options and the remarks of one steel beam position,
// with the file commands.
// The window's size in twips as designed; the re-layout scales from it.
inline constexpr double DesignWidth = 15360, DesignHeight = 11520;
// A toolbar button, as the common controls make it [twips].
inline constexpr double ToolButtonWidth = 345, ToolButtonHeight = 330;

class Form1 : public platform::MainForm, public beams::BeamMainWindow<Form1>, public beams::BeamSpanCommands {
public:
    explicit Form1(Model& model);
    ~Form1() override;

    Model& model() { return m_; }

    // --- controls
    platform::TabPages* SSTab1 = nullptr;
    QGroupBox *Frame12 = nullptr, *Frame5 = nullptr, *Frame6 = nullptr, *Frame11 = nullptr, *Frame10 = nullptr;
    QGroupBox* Frame9 = nullptr; // legend of the action types
    QGroupBox* Frame7 = nullptr; // "Biegedrillknicken"
    QGroupBox* Frame8 = nullptr; // "Bemessungsoptionen"
    // Etched separators: each a shadow line with a light one just below it.
    std::array<QFrame*, 3> Line4{};
    QFrame *Line5 = nullptr, *Line6 = nullptr, *Line7 = nullptr, *Line10 = nullptr, *Line11 = nullptr;
    sheetbox::SheetBox2* Tabelle1 = nullptr;
    sheetbox::SheetBox4* Tabelle2 = nullptr;
    std::array<QPushButton*, 4> Com1{};
    std::array<QPushButton*, 4> Com2{};
    std::array<platform::OptionButton*, 3> Option1{};
    std::array<platform::OptionButton*, 6> Option2{}; // 0..2 right end, 3..5 material
    std::array<platform::OptionButton*, 2> Option3{};
    std::array<platform::OptionButton*, 4> Option4{}; // 0, 1, 3 (2 is not used)
    std::array<platform::OptionButton*, 3> Option5{};
    std::array<platform::OptionButton*, 4> Option6{};
    std::array<platform::ValueBox2*, 3> Textbox1{};
    std::array<platform::ValueBox2*, 2> Textbox3{};
    platform::ValueBox2* Textbox2 = nullptr;
    QLineEdit* Textbox4 = nullptr;
    platform::ValueBox2 *Textbox5 = nullptr, *Textbox6 = nullptr, *Textbox7 = nullptr;
    platform::ComboBox *ComboProfile = nullptr, *ComboProfile2 = nullptr, *ComboLast = nullptr, *ComboPsi = nullptr;
    platform::CheckBox *Check1 = nullptr, *Check2 = nullptr, *Check3 = nullptr, *Check4 = nullptr, *Check5 = nullptr,
                       *Check6 = nullptr, *Check7 = nullptr, *Check8 = nullptr, *Check9 = nullptr, *Check10 = nullptr,
                       *Check11 = nullptr, *Check12 = nullptr;
    QLabel *Label3 = nullptr, *Label6 = nullptr, *Label8 = nullptr;
    QTextEdit* Text1 = nullptr;
    QPushButton *ComTextWeg = nullptr, *Command1 = nullptr, *Command3 = nullptr, *Command14 = nullptr;
    QPushButton *ComGrafik = nullptr, *ComLastart = nullptr, *ComKragLasten = nullptr, *ComProfile = nullptr,
                *ComErgEins = nullptr;
    beams::BeamDrawingArea* Drawing = nullptr;
    platform::PictureBox* Picture2 = nullptr;
    platform::PictureBox* Picture1 = nullptr;
    platform::ScrollBar *HScroll1 = nullptr, *VScroll1 = nullptr;
    platform::CommonDialog CmDialog1;
    platform::CommonDialog CmDialog2; // screenshots
    platform::CommonDialog CmDialog3; // printer set-up

    // --- profile tables, read once at start
    common::ProfileTable ProfileTable;
    // The own-profile file was refused at start-up: the editor's "Zurück"
    // leaves it as it is until the list has been changed.
    bool OwnProfilesUnread = false;

    // --- window state
    bool SuppressInputEvents = false;
    // True while "Neu" renews the position, also where it lets input events
    // through again (which commands then wait: toolbarCommandWaitsForFill).
    bool RenewingPosition = false;
    // Whether a position is being filled into the controls or renewed.
    bool positionBeingFilled() const { return SuppressInputEvents || RenewingPosition; }
    // Whether a toolbar command that arrives now waits until the position is
    // whole.
    bool toolbarCommandWaitsForFill(int index) const;
    // A file command or a close waits only while "Neu" renews the position.
    bool positionBeingRenewed() const { return RenewingPosition; }
    // Set while Enter goes on to a table from the key preview.
    bool passingEnterToTable_ = false;
    bool ExitConfirmed = false;
    int SelectedSpanRow = 0;
    int CurrentLoadRow = 0;
    int ZoomSteps = 0;
    QString LastAcceptedRemarkText;
    std::array<std::array<double, 11>, 101> LoadTableSnapshot{};
    std::array<double, 13> CantileverLengthSnapshot{};
    double GirderCountSnapshot = 1;
    // Remark selection of the item-remark dialog.
    common::Cell RemarkTargetBeamLoad, RemarkTargetLoadRow;
    std::int16_t RemarkTargetCantileverRow = 0;
    // How often the beam analysis and the steel design ran.
    int AnalysisRuns = 0;
    int DesignRuns = 0;

    // --- the window's procedures
    void TransferInput();
    void TransferSystemInput();
    void TransferLoadInput();
    void SortLoadsBySpan();
    void LoadProfileTables();
    void ProfilTabelle();
    // False, with a message, when the beam cannot be computed: a cantilever
    // below 0.
    bool RunBeamAnalysis();
    void DesignSteelBeam();
    bool saveFile(bool carryOn) { return saveBeamFile(carryOn, withDataFileExtension, saveDataFile); }
    void saveFile() override { saveFile(true); }
    void LoadDataFile();
    void NewDataFile();
    void Zeichnen1() { Zeichnen(1); }
    void Zeichnen9() { Zeichnen(9); }

    // --- commands and handlers
    void Toolbar1_ButtonClick(int index);
    // The print dialog of the last print command, while it is open.
    using PrintDialog = Form6;
    QPointer<QWidget> printDialog;
    // The result view of the last result command, while it is open.
    using ResultView = Form23;
    QPointer<QWidget> resultView;
    void ComboProfile_Click();
    void ComboProfile2_Click();
    void Tabelle1_ClickRow();
    void Tabelle1_LostFocus();
    void Tabelle2_GotFocus();
    void Tabelle2_OnStartEditing();
    void Tabelle2_OnEndEditing();
    void Tabelle2_ClickRow();
    void Com2_Click(int index);
    void Textbox1_GotFocus(int index);
    void Textbox1_LostFocus(int index);
    void Textbox3_GotFocus(int index);
    void Textbox3_LostFocus(int index);
    void Text1_Change();
    void ComKragLasten_Click();
    void Command3_Click();
    // The re-layout of the window for its present size.
    void relayout();
    static QCursor drawingCursor();

    // --- SuiteHost

protected:
    // --- common::FileCommands
    int savedFlag() override { return m_.DataSaved; }
    void setSavedFlag(int saved) override { m_.DataSaved = std::int16_t(saved); }

    // --- BeamSpanCommands
    sheetbox::SheetBox2& spansTable() override { return *Tabelle1; }
    sheetbox::SheetBox4& spanLoadTable() override { return *Tabelle2; }
    QPushButton* spanButton(int index) override { return Com1[std::size_t(index)]; }
    int& selectedSpan() override { return SelectedSpanRow; }
    int spanLimit() const override { return MaxSpans; }
    bool fillingSpanControls() const override { return SuppressInputEvents; }
    std::vector<LoadRow> spanLoadRows() override { return loadRows(); }
    void writeSpanLoadRows(const std::vector<LoadRow>& rows) override { writeLoadRows(rows); }
    int& chosenLoadRow() override { return CurrentLoadRow; }
    void spansOutOfDate() override { markOutOfDate(); }
    void spansChanged() override { markChanged(); }
    void transferSpans() override { TransferInput(); }
    void redrawSpans() override { redrawIfSet(); }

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
    void buildWindow();
    void buildSpansPage(QWidget* page);
    void buildLoadsPage(QWidget* page);
    void buildOptionsPage(QWidget* page);
    void buildProtectionPage(QWidget* page);
    void buildRemarksPage(QWidget* page);
    void placeFixedControls();
    void connectHandlers();
    void setUpLoadTable();
    void fillSpansTable();
    void fillLoadTable();
    void setInputDefaults();
    void setBeamDefaults(bool startUp);
    void setDesignDefaults();
    void fillControls();
    void fillProfileList(int series);
    void profileChosen(bool seriesChanged);
    bool beamLoaded();
    void resetDrawingArea();
    void redrawCurrentGraphic();
    void markOutOfDate() { m_.AnalysisCurrent = m_.DesignCurrent = false; }
    void markChanged() { m_.DataSaved = 0; }
    void redrawIfSet()
    {
        if (m_.RedrawAlways)
            Zeichnen1();
    }
    LoadRow loadRow(int r);
    std::vector<LoadRow> loadRows();
    void writeLoadRow(int r, const LoadRow& row);
    void writeLoadRows(const std::vector<LoadRow>& rows);
    void focusMoved(QWidget* old, QWidget* now);

    Model& m_;
    common::FormResize layout_;
    // Lists the re-layout object leaves out (they are empty when it records
    // the window), with their places in the window as designed.
    struct DesignPlace {
        QWidget* control;
        double left, top, width;
    };
    std::vector<DesignPlace> unrecorded_;
    int rebuilding_ = 0;
    // Whether each table has the window's focus, for its leave and entry.
    bool spansFocused_ = false;
    bool loadsFocused_ = false;
};

} // namespace steelbeam
