#pragma once

#include "programs/planeframe/app/result_table_windows.h"

#include "platform/ui/common_dialog.h"

#include <QImage>

#include <array>
#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QPushButton;

namespace platform {
class ListBox;
class ListView;
class PictureBox;
class ScrollBar;
class ZoomFrame;
} // namespace platform

namespace planeframe {

// What the single-bar window opens beside the links all result windows have.
struct SingleBarLinks {
    std::function<void()> enableCalculate;                     // "Berechnung" of the main window
    std::function<void(Int16 bar, Int16 slot)> showLineDiagrams;  // " M / Q / N / v - Linien"
    std::function<void(Int16 bar, Int16 slot)> showShortOverview; // "Kurzübersicht"
    std::function<void()> showLimitValues;                     // "Grenzwerte"
};

// "  Ergebniswerte der Einzelstäbe": one bar and one result set at a time,
// its diagram with zoom and scroll, the values at 31 points, the extreme
// values, and the printouts and the export of the bar or of all bars.
class Form9 : public ResultTableWindow {
public:
    Form9(const Model& model, common::SuiteSettings& settings, ResultWindowLinks links, SingleBarLinks single);
    ~Form9() override;

    QFrame* Frame1 = nullptr;
    platform::PictureBox* Pic2 = nullptr;
    platform::PictureBox* Pic1 = nullptr;
    platform::ScrollBar* HScroll1 = nullptr;
    platform::ScrollBar* VScroll1 = nullptr;
    // 0 M, 1 Q, 2 N, 3 v, 4 M/Q/N/v, 5 Sigma,B.
    std::array<QPushButton*, 6> Comm1{};
    QPushButton* ComZoomAus = nullptr;
    QPushButton* ComScreenShot = nullptr;
    QPushButton* Command1 = nullptr;
    platform::ListBox* List1 = nullptr;
    QPushButton* ComBack = nullptr;
    QPushButton* ComVor = nullptr;
    platform::ListBox* LFListe = nullptr;
    std::array<QLabel*, 7> Label2{};
    QPushButton* ComGrenz = nullptr;
    QPushButton* ComExport = nullptr;
    std::array<QPushButton*, 2> Comm2{}; // print, "Zurück"
    platform::PictureBox* Picture1 = nullptr;
    platform::CommonDialog CmDialog1{this};

    Int16 CurrentBar = 1;
    Int16 CurrentResultSet = 1;
    Int16 DiagramKind = 0;
    double BarZoomFactor = 1;
    float BarZoomCount = 0;

    void ShowBarResults(Int16 bar);
    // Clears Pic1 and draws that diagram of the bar for the set shown.
    void DrawBarDiagrams(int kind, Int16 bar);

    void List1_Click();
    void ComBack_Click();
    void ComVor_Click();
    void showCurrentBar();
    void LFListe_Click();
    void Comm1_Click(int index);
    void Command1_Click();
    void ComZoomAus_Click();
    void ComScreenShot_Click();
    void Pic1_Click();
    void ComGrenz_Click();
    void ComExport_Click();
    void Comm2_Click(int index);

    // The printout of one bar, and of all bars, for the set shown.
    void Druck(Int16& bar);
    void druck2();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    // Pic1 at the viewport's size and place, no zoom; the scroll bars keep
    // their ranges and positions.
    void resetZoom();
    // A diagram as the printouts and the export take it: the zoom reset,
    // the diagram drawn into Pic1 and its image taken; Pic1 is left empty.
    QImage diagramPicture(int kind, int bar);
    // Unzoomed and empty, as every printed or exported picture leaves it.
    void blankPicture();

    SingleBarLinks single_;
    std::unique_ptr<platform::ZoomFrame> zoom_;
};

// " M / Q / N / v - Linien": the four lines of one bar and set as one
// picture, drawn once when the window opens, with its printout.
class Form32 : public ResultTableWindow {
public:
    Form32(const Model& model, common::SuiteSettings& settings, ResultWindowLinks links, Int16 bar, Int16 slot);

    platform::PictureBox* Pic1 = nullptr;
    QPushButton* ComDruck = nullptr;
    QPushButton* Command1 = nullptr;
    Int16 LineDiagramBar = 0;
    Int16 LineDiagramSlot = 0;

    void ComDruck_Click();
    void Command1_Click();
    void Druck();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
};

} // namespace planeframe
