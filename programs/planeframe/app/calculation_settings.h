#pragma once

#include "programs/planeframe/analysis/analysis_context.h"
#include "programs/planeframe/analysis/calculation_run.h"
#include "programs/planeframe/app/combination_dialogs.h"
#include "programs/planeframe/app/output_choice.h"

#include "platform/ui/form.h"

#include <QPointer>

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace platform {
class OptionButton;
}

namespace planeframe {

class Form1;
class Form29;
class Form51;

// "  Einstellungen zur Berechnung": the choice between single load cases and
// load-case combinations, the combination input and the start of a run. The
// run itself is the calculation's own; this window is its view on screen.
class Form49 : public platform::Form, private CalculationView {
public:
    explicit Form49(Form1& main);
    ~Form49() override;

    QGroupBox* Frame1;
    std::array<platform::OptionButton*, 3> Option1{}; // 0 and 2
    QPushButton* Com2;
    QGroupBox* Frame2;
    std::array<QLabel*, 3> Label1{}; // 0 and 2
    QPushButton* ComAbbruch;
    QPushButton* ComStartCal;

    void Option1_Click(int index);
    void Com2_Click();
    void ComAbbruch_Click();
    void ComStartCal_Click();

    CalculationRun& run() { return run_; }
    Form29* busyWindow() const { return busy_; }
    Form51* combinationInput() const { return input_; }

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void Form_Unload(bool& cancel) override;
    void Form_KeyPress(int& keyAscii) override;

private:
    void showRunState();

    // CalculationView
    void setRange(int min, int max) override;
    void setValue(int value) override;
    void showBusyWindow() override;
    void setBusyCaption(const QString& caption) override;
    void closeBusyWindow() override;
    void doEvents() override;
    void setMainWindowEnabled(bool enabled) override;
    void setOutputButtonEnabled(bool enabled) override;
    void setOutputMenuEnabled(bool enabled) override;
    void enableOutputControls() override;
    void buttonsonandoff1(int state) override;
    void resetProgressAndDrawing() override;
    void resultSetsChanged() override;
    void showOutputChoice() override;
    void showCombinationInput() override;
    void closeSettingsDialog() override;

    Form1& main_;
    Analysis& analysis_;
    CalculationView* previousView_;
    CalculationRun run_;
    QPointer<Form29> busy_;
    QPointer<Form51> input_;
    bool closingFromRun_ = false;
};

} // namespace planeframe
