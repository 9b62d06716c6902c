#pragma once

#include "programs/planeframe/app/input/load_cases.h"
#include "programs/planeframe/app/input/standard_systems.h"
#include "programs/planeframe/app/input/system_commit.h"

#include "platform/ui/form.h"

#include <array>

class QPushButton;

namespace platform {
class OptionButton;
class PictureBox;
class ScrollBar;
class ValueBox2;
} // namespace platform

namespace planeframe {

class Form1;

// Scale of the preview in units per metre: the smaller of the two axis
// scales that have an extent (4500 units for the extent), 1 without any,
// times the zoom.
double PreviewScale(double width, double height, double zoom);

// " Standardsysteme": builds a whole system from a few values or takes one
// from a CAD exchange file, with a zoomable preview.
class Form10 : public platform::Form {
public:
    explicit Form10(Form1& main);

    std::array<platform::ValueBox2*, 6> EingabeText{};
    std::array<platform::OptionButton*, 10> SystemOption{};
    QPushButton* ComEnde;
    QPushButton* ComAbbruch;
    QPushButton* ComZoomAus;
    QPushButton* ComAuswahl;
    platform::PictureBox* Picture1;
    platform::PictureBox* Picture2;
    platform::ScrollBar* HScroll1;
    platform::ScrollBar* VScroll1;

    void SystemOption_Click(int index);
    void EingabeText_LostFocus(int index);
    void Picture1_Click();
    void ComZoomAus_Click();
    void ComAbbruch_Click();
    void ComEnde_Click();
    void ComAuswahl_Click();
    // Redraws the preview of a type from the dialog's values.
    void System(int type);

    int StandardSystemType = ParallelChordTruss;
    StandardSystemParameters values;
    double PreviewZoom = 1;
    int ZoomClickCount = 0;
    QString CadFileName;
    // Scale of the last preview, units per metre.
    double previewScale() const { return previewScale_; }

protected:
    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;
    void Form_Resize() override;
    void Form_Unload(bool& cancel) override;

private:
    bool generate();
    void readBoxes();
    void showImportedSystem();
    void dropResultsIfInputChanged();

    Form1& main_;
    double previewScale_ = 0;
    // The system and the loads at opening: results of them go with them.
    SystemBackup opened_;
    LoadInputBackup openedLoads_;
    bool mainWasEnabled_ = true;
    bool quiet_ = false; // no generator run while a refusal moves the focus
};

} // namespace planeframe
