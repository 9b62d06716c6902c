#pragma once

// Qt first: moc reads the standard headers after it.
#include <QPointer>

#include "programs/contrafter/analysis/input_transfer.h"
#include "programs/contrafter/model/data_file.h"

#include "families/roof/ui/roof_main_window.h"
#include "families/roof/ui/roof_window_controls.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/main_form.h"

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;

namespace platform {
class ValueBox2;
class ZoomFrame;
}

namespace sheetbox::v2 {
class SheetBox;
}

namespace contrafter {

struct ContrafterState;
struct Model;
class RunServices;

// The main window: span table, geometry, section and material inputs, the
// nine result labels, the file commands and the common suite dialogs.
class Form1 : public platform::MainForm, public roof::RoofMainWindow<Form1>, public roof::WindowControls {
    Q_OBJECT
    friend class roof::RoofMainWindow<Form1>;
    // The user-material values this program's calculation takes.

public:
    explicit Form1(ContrafterState& state);
    ~Form1() override;

    // --- controls (the ones both roof programs hold are in WindowControls) ---
    sheetbox::v2::SheetBox* Tabelle1 = nullptr;
    std::array<platform::ValueBox2*, 4> Textbox1{};
    std::array<platform::ValueBox2*, 8> TextBox2{};
    std::array<platform::ValueBox2*, 4> Textbox5{};
    QPushButton* ComZLast = nullptr;
    // The small section sketch beside the result lines and its letters.
    QWidget* Shape1 = nullptr;
    QLabel* SketchHeightLabel = nullptr;
    QLabel* SketchWidthLabel = nullptr;
    // The letter gamma and its index M in front of the gamma M field.
    QLabel* GammaLabel = nullptr;
    QLabel* GammaIndexLabel = nullptr;

    // --- window state ---
    int InputLoading = 0;
    float ZoomClickCount = 0;
    // Slots 1 to 10.
    std::array<float, 11> PreviousInputValues{};
    std::array<float, 11> PreviousSpanLengths{};

    ContrafterState& state() { return state_; }
    Model& model();
    // The calculation stages and the load steps; the program's own unless a
    // test sets others.
    void setRunServices(RunServices* services) { services_ = services; }
    void setInputSteps(InputTransferServices* steps) { steps_ = steps; }

    // --- members ---
    // The controls as plain values.
    MainInputs mainInputs() const;
    void Zuweisen();
    void Ruecksetzen();
    void RunCalculation();
    // The current drawing again: the system with base loads (0, 1) or with
    // additional loads (2). `zoomStep` only for the redraw of a zoom click,
    // which enlarges the base-load drawing's texts once; the additional-load
    // drawing enlarges them at every redraw.
    void drawCurrent(bool zoomStep = false);
    void Zeichnen1(bool zoomStep = false);
    void Zeichnen2();

    // --- commands ---
    void mnuFClose_Click() override;
    void Toolbar1_ButtonClick(int index);
    void Tabelle1_ClickRow();
    void Tabelle1_GotFocus();
    void Tabelle1_OnStartEditing();
    void Tabelle1_OnEndEditing();
    void Textbox1_GotFocus();
    void Textbox1_LostFocus(int index);
    void TextBox2_GotFocus();
    void TextBox2_LostFocus();
    void Textbox5_GotFocus();
    void Textbox5_LostFocus();
    void MaterialBox_Click();
    void ComboMat_Click();
    void ComProfile_Click();
    void ComStartCalc_Click();
    void Command1_Click();
    void ComGLast_Click();
    void ComZLast_Click();
    void ComBemOpt_Click();

    platform::Form* memberForcesWindow() const { return memberForces_.data(); }

    // --- SuiteHost ---
    void openDataFile(const QString& path) override;
    void startPrintJob(int code) override;

    // "&Speichern" asks for a name until a file was opened or saved through
    // the file dialog itself.
    static constexpr bool kFileDialogKeepsOnlyItsOwnNames = true;

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void Form_Unload(bool& cancel) override;
    void Form_KeyPress(int& keyAscii) override;
    void Form_Resize() override;

private:
    void buildMenu();
    void buildWindow();
    void placeSketchLetters();
    void setUpSpanTable(bool twoRows);
    void fillSpanTable();
    void setNewPositionControls();
    void setControlsFromModel();
    // --- roof::RoofMainWindow
    // A blank name still gets the extension, so the position is written.
    static QString dataFilePath(const QString& name)
    {
        const QString path = withDataFileExtension(name);
        return path.isEmpty() ? name + QStringLiteral(".ct3") : path;
    }
    static bool isDataFilePath(const QString& path) { return hasDataFileExtension(path); }
    void setInputsLoading(bool loading) { InputLoading = loading ? -1 : 0; }
    void resetNewPositionInputs();
    void drawUnnamedPosition() { Zeichnen1(); }
    void drawLoadedPosition();
    void tableLostFocus() {}
    void drawNewPosition() { drawLoadedPosition(); }
    void showMaterialValues(int userMaterial);
    void clawDepthCorrection();
    void showSystemGraphicWindow();
    void zoomClick(bool onCanvas);
    void resetZoom();
    platform::ZoomFrame& zoomFrame();

    ContrafterState& state_;
    std::unique_ptr<RunServices> designStages_;
    std::unique_ptr<InputTransferServices> inputSteps_;
    RunServices* services_ = nullptr;
    InputTransferServices* steps_ = nullptr;
    std::unique_ptr<platform::ZoomFrame> zoom_;
    QPointer<platform::Form> memberForces_;
    bool saveAsked_ = false;
};

} // namespace contrafter
