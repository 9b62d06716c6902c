#pragma once

#include "programs/planeframe/app/input_picture_panel.h"
#include "programs/planeframe/graphics/section_graphics.h"
#include "programs/planeframe/app/input/system_commit.h"
#include "programs/planeframe/app/input/system_tables.h"
#include "programs/planeframe/model/model.h"

#include "controls/widesheet/wide_sheet.h"
#include "platform/ui/form.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace platform {
class CheckBox;
class ComboBox;
class ListBox;
class ListView;
class OptionButton;
class PictureBox;
class TabPages;
class ValueBox2;
} // namespace platform

namespace planeframe {

class Form1;
class SectionTab;

// The cell texts of a wide table as the table reads see them.
class SheetTexts : public TextTable {
public:
    explicit SheetTexts(widesheet::WideSheet& sheet) : sheet_(sheet) {}
    int rows() const override { return sheet_.Rows(); }
    QString text(int row, int col) const override { return sheet_.TextMatrix(row, col); }
    void setText(int row, int col, const QString& text) override { sheet_.setTextMatrix(row, col, text); }

private:
    widesheet::WideSheet& sheet_;
};

// The system input "   Systemeingabe": cross-sections, the node and bar
// tables, supports and the system type. While it is open the two tables are
// the master copies of nodes and bars; "Eingabe beenden" checks and keeps
// the input, "Abbruch" gives back the system as it was at the opening.
class Form2 : public platform::Form {
public:
    explicit Form2(Form1& main);
    ~Form2() override;

    // Tabs of Register.
    enum { TabSections = 0, TabNodes = 1, TabBars = 2, TabSupports = 3 };

    platform::TabPages* Register;
    QPushButton* ComCal;
    QPushButton* ComStandardSys;
    QPushButton* ComGrafik;
    QPushButton* ComAbbruch;
    QPushButton* ComEnde;

    // Tab 0, cross-sections and materials (built and run by SectionTab).
    platform::ComboBox* ComboMaterial;
    QLineEdit* Text1; // the name box "Bezeichnung :"
    QLabel* Label5_1;
    platform::ComboBox* ComboProfile;
    platform::ComboBox* ComboProfile2;
    platform::CheckBox* Check1;
    std::array<platform::ValueBox2*, 16> WerteBox{};
    std::array<QPushButton*, 4> Command1{};
    QPushButton* Command3;
    QPushButton* Command4;
    QPushButton* Command5;
    QLabel* Label1; // the arrow at "Querschnitte"
    platform::ListView* ListView1;
    platform::PictureBox* Picture7;

    // Tabs 1 and 2, the tables and their row buttons (0, 1 nodes; 2, 3 bars).
    widesheet::WideSheet* Tabelle1;
    widesheet::WideSheet* Tabelle2;
    std::array<QToolButton*, 4> Comm1{};
    std::array<platform::OptionButton*, 2> SystemOption{};
    QPushButton* ComDruck;
    QPushButton* ComBettung;
    QPushButton* ComVoute;
    QPushButton* ComInfo;
    QPushButton* ComGrafik4; // the system with its section depths
    QPushButton* ComGrafik5; // the system with its section numbers

    // Tab 3, supports.
    platform::ListBox* KListe;
    std::array<QToolButton*, 6> Command2{};
    QPushButton* ComLagerDel;
    std::array<platform::ValueBox2*, 4> Textbox1{}; // c,x, c,z, c,Phi, rotation
    QPushButton* ComFeder;

    // The input pictures: inner pictures 2, 4, 6 inside outer 1, 3, 5.
    platform::PictureBox* Picture1;
    platform::PictureBox* Picture2;
    platform::PictureBox* Picture3;
    platform::PictureBox* Picture4;
    platform::PictureBox* Picture5;
    platform::PictureBox* Picture6;
    QToolButton* ComScreenshot1 = nullptr;
    QToolButton* ComScreenShot2 = nullptr;
    QToolButton* ComScreenShot3 = nullptr;
    QToolButton* ComDruck1 = nullptr;
    QToolButton* ComDruck2 = nullptr;
    QToolButton* ComDruck3 = nullptr;
    // Zoom, scroll and save of the three pictures: nodes, bars, supports.
    std::array<std::unique_ptr<InputPicturePanel>, 3> InputPictures;

    // --- form-level values
    // True while the opening fills the dialog up to the node table.
    bool FormLoading = false;
    // True while the dialog writes into its own inputs (the bar table of the
    // opening, "Bearbeiten" of the section list).
    bool FillingInputs = false;
    int NodeInputError = 0;
    int BarInputError = 0;
    int SelectedNodeRow = 0;
    int SelectedBarRow = 0;
    int SelectedSupportNode = 0;
    // A listed section has been taken by "Bearbeiten" and not yet applied.
    bool EditingExistingSection = false;
    // The section last taken from the list by "Bearbeiten" or "Löschen".
    int SelectedSection = 0;
    double NodePictureZoom = 1, BarPictureZoom = 1, SupportPictureZoom = 1;
    float NodePictureZoomSteps = 0, BarPictureZoomSteps = 0, SupportPictureZoomSteps = 0;
    // Values of the cross-section input that the opening sets. EditedSection
    // is the section the shapes dialog works on, SelectedShape its shape 1..8.
    float DesignYieldStrength = 21.8f;
    int SelectedProfileSeries = 1;
    int SelectedProfile = 1;
    int EditedSection = 1;
    int SelectedShape = 1;
    // The node the spring calculator was opened for.
    int SpringDialogNode = 0;

    const SystemBackup& backup() const { return backup_; }

    // Runs an event handler; what escapes it is shown and the dialog goes on.
    void guard(const std::function<void()>& handler);

    // --- handlers
    void Register_Click(int previousTab);
    void ComEnde_Click();
    void ComAbbruch_Click();
    void Comm1_Click(int index);
    void UpdateAddRowButtons();
    void SystemOption_Click();
    void KListe_Click();
    void Textbox1_LostFocus();
    void Command2_Click(int index);
    void ComLagerDel_Click();
    void ComFeder_Click();
    SectionTab& sections() { return *sections_; }
    void ComCal_Click();
    void ComStandardSys_Click();
    void ComGrafik_Click();
    void ComBettung_Click();
    void ComDruck_Click();
    void ComVoute_Click();
    void ComInfo_Click();

    // Table reads; each sets its error flag and returns whether it passed.
    bool ReadNodeGrid();
    bool ReadBarGrid();
    void ResetInputPictures();
    void DrawNodesPicture();
    void DrawBarsPicture();
    void DrawSupportsPicture();
    // One page with the picture 1 (nodes), 2 (bars) or 3 (supports).
    void PrintInputGraphic(int which);
    void ComGrafik4_Click();
    void ComGrafik5_Click();

    // Table events.
    void Tabelle1_AfterEdit(int row, int col);
    void Tabelle1_AfterAddRow();
    void Tabelle1_BeforeDeleteRow(int row, bool& cancel);
    void Tabelle1_AfterDeleteRow();
    void Tabelle1_MouseDown();
    void Tabelle1_LostFocus();
    void Tabelle2_AfterEdit(int row, int col);
    void Tabelle2_BeforeDeleteRow(int row, bool& cancel);
    void Tabelle2_AfterDeleteRow();
    void Tabelle2_MouseDown();
    void Tabelle2_LostFocus();

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void Form_KeyPress(int& keyAscii) override;

private:
    void tableLeft(std::initializer_list<int> otherTabs);
    void tabLeft(int tab);
    static void renumberRows(widesheet::WideSheet& table);
    class NodeEvents;
    class BarEvents;

    void buildSectionsTab(QWidget* page);
    void buildNodesTab(QWidget* page);
    void buildBarsTab(QWidget* page);
    void buildSupportsTab(QWidget* page);
    void buildInputPictures();
    void showSystemGraphic(SystemGraphicKind kind);
    void setUpNodeTable();
    void setUpBarTable();
    void fillNodeList();
    void writeNodeRow(int row, double x, double z);
    void writeBarRow(int row, const std::array<int, 10>& fields);
    void refreshSupportInputs(int node);
    void setRotationInput(double value, bool enabled);
    void showMainWindowSystem();
    void showFaultTab(int tab, bool readShownTable = true);
    void focusChanged(QWidget* old, QWidget* now);
    int nodeOfList() const;

    Form1& main_;
    Model& model_;
    SystemBackup backup_;
    std::unique_ptr<NodeEvents> nodeEvents_;
    std::unique_ptr<BarEvents> barEvents_;
    std::unique_ptr<SectionTab> sections_;
    bool returningToTab_ = false;
    // The lowest bar row removed since the opening (0 for none): the per-bar
    // data from there on have moved.
    int lowestRemovedBarRow_ = 0;
};

} // namespace planeframe
