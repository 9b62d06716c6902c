#pragma once

// Qt first: moc reads the standard headers after it.
#include <QPointer>

#include "programs/rafterpurlin/model/data_file.h"

#include "families/roof/ui/roof_main_window.h"
#include "families/roof/ui/roof_window_controls.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/main_form.h"

#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QFrame;
class QLabel;
class QPushButton;

namespace platform {
class CheckBox;
class ValueBox2;
class ZoomFrame;
}

namespace sheetbox::v2 {
class SheetBox;
}

namespace rafterpurlin {

struct RafterpurlinState;
struct Model;
class PurlinRunServices;

// The main window: span table, geometry, section and material inputs, the
// nine result labels, the file commands and the common suite dialogs.
class Form1 : public platform::MainForm, public roof::RoofMainWindow<Form1>, public roof::WindowControls {
    Q_OBJECT
    friend class roof::RoofMainWindow<Form1>;
    // The user-material values this program's calculation takes.

public:
    explicit Form1(RafterpurlinState& state);
    ~Form1() override;

    // --- controls (the ones both roof programs hold are in WindowControls) ---
    sheetbox::v2::SheetBox* Tabelle1 = nullptr;
    std::array<QPushButton*, 3> Com1{};
    std::array<platform::ValueBox2*, 3> Textbox1{};
    std::array<platform::ValueBox2*, 9> TextBox2{};
    // Indexes 0, 1 and 3.
    std::array<platform::ValueBox2*, 4> Textbox5{};
    platform::CheckBox* Check1 = nullptr;
    platform::CheckBox* Check2 = nullptr;
    platform::CheckBox* Check7 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    // The bracket from Check7 to Check2.
    QFrame* Line5 = nullptr;
    QFrame* Line6 = nullptr;
    // The section sketch's labels: " h", "b" and α.
    QLabel* Label5_0 = nullptr;
    QLabel* Label5_2 = nullptr;
    QLabel* Label1_2 = nullptr;

    // --- window state ---
    bool LoadingInputs = false;
    bool HandedOverFileOpened = false;
    float ZoomSteps = 0;
    // Slots 1 to 20.
    std::array<double, 21> SpanLengthSnapshot{};
    std::array<float, 11> InputSnapshot{};

    RafterpurlinState& state() { return state_; }
    Model& model();
    // The calculation stages; the program's own unless a test sets others.
    void setRunServices(PurlinRunServices* services) { services_ = services; }

    // --- members ---
    void Zuweisen();
    void Ruecksetzen();
    // The results and the design no longer belong to the inputs.
    void invalidate();
    void RunCalculation();
    void ReadMainInputs();
    // Redraws graphic 1 to 7 on Picture1; a zoom step takes its factor into
    // the text sizes.
    void Zeichnen(int graphic, bool zoomStep = false);
    void Zeichnen1() { Zeichnen(1); }
    void Zeichnen2() { Zeichnen(2); }
    void Zeichnen3() { Zeichnen(3); }
    void Zeichnen4() { Zeichnen(4); }
    void Zeichnen5() { Zeichnen(5); }
    void Zeichnen6() { Zeichnen(6); }
    void Zeichnen7() { Zeichnen(7); }
    void Einstellungenladen();

    // --- commands ---
    void Toolbar1_ButtonClick(int index);
    void Com1_Click(int index);
    void Tabelle1_ClickRow();
    void Tabelle1_GotFocus();
    void Tabelle1_OnStartEditing();
    void Tabelle1_OnEndEditing();
    void Tabelle1_LostFocus();
    void Textbox1_GotFocus();
    void Textbox1_LostFocus();
    void Textbox5_GotFocus();
    void Textbox5_LostFocus();
    void TextBox2_LostFocus();
    void Check_Click();
    void MaterialBox_Click();
    void ComboMat_Click();
    void ComProfile_Click();
    void ComStartCalc_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command6_Click();
    void ComBemOpt_Click();
    void ComGLast_Click();
    // "Standardeinstellungen": the default-values dialog, the results reset.
    void mnuDefaults_Click();


    // --- SuiteHost ---
    void openDataFile(const QString& path) override;
    void startPrintJob(int code) override;

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void Form_Unload(bool& cancel) override;
    void Form_KeyPress(int& keyAscii) override;
    void Form_Resize() override;

private:
    void buildMenu();
    void buildWindow();
    void setUpSpanTable(bool startUp);
    void fillSpanTable();
    void placeBracket();
    void placeSketchLabels();
    void setNewPositionControls();
    void setControlsFromModel();
    // --- roof::RoofMainWindow
    // A blank name still gets the extension, so the position is written.
    static QString dataFilePath(const QString& name)
    {
        const QString path = withDataFileExtension(name);
        return path.isEmpty() ? name + QStringLiteral(".rt3") : path;
    }
    static bool isDataFilePath(const QString& path) { return hasDataFileExtension(path); }
    void setInputsLoading(bool loading) { LoadingInputs = loading; }
    void resetNewPositionInputs();
    void drawUnnamedPosition() {}
    void drawLoadedPosition();
    void tableLostFocus() { Tabelle1_LostFocus(); }
    void drawNewPosition() {}
    void showMaterialValues(int userMaterial);
    void fillUserMaterialList();
    platform::ZoomFrame& zoomFrame();
    void zoomClick(bool onCanvas);
    void resetZoom();

    RafterpurlinState& state_;
    std::unique_ptr<PurlinRunServices> stages_;
    PurlinRunServices* services_ = nullptr;
    std::unique_ptr<platform::ZoomFrame> zoom_;
    QPointer<QWidget> tableFocus_;
    // Set while the input reading unchecks Check2: no handler run of its own.
    bool readingInputs_ = false;
    // The controls grow and shrink with the window (relayout_); the section
    // boxes and the partial factor keep their left in their strip.
    struct Pinned {
        QWidget* widget;
        double left;
    };
    std::vector<Pinned> pinned_;
    QLabel* Label4 = nullptr;
    QLabel* Label5_1 = nullptr;
};

} // namespace rafterpurlin
