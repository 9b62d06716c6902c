#pragma once

#include "families/column/analysis/column_analysis.h"

#include "platform/ui/common_dialog.h"
#include "platform/ui/form.h"

#include <QString>

#include <array>

class QLabel;
class QPushButton;

namespace platform {
class Canvas;
class ComboBox;
class PictureBox;
} // namespace platform

namespace columns {

// The column values the force-line windows read besides the lines.
struct ForceLineColumn {
    int SystemKind = 1;
    double ColumnHeight = 0;
    int HeadRestraint = 1;
    bool HeldAtHeadOnly = false;
    double ImpactLoadY = 0, ImpactLoadZ = 0;
    double ZoomFactor = 1;
};

// What a force-line window reads, afresh at every drawing.
class ForceLineHost {
public:
    virtual ~ForceLineHost() = default;
    virtual const ColumnAnalysis& forceLineAnalysis() const = 0;
    virtual ForceLineColumn forceLineColumn() const = 0;
    // The window that opened the force-line window.
    virtual QWidget* forceLineOpener() = 0;
};

// Which program's windows: the timber column has no impact sets.
enum class ForceLineVariant { Steel, Timber };

// Draws the line of window 10 to 14 or 16 for load set or combination
// caseNumber (the single-set moment and shear windows may turn set 9 into
// 10) and direction (combination moment and shear windows).
void DrawForceLine(platform::Canvas& c, int window, const ColumnAnalysis& a, const ForceLineColumn& col,
                   const std::array<QString, 11>& caseTitles, int& caseNumber, int direction,
                   ForceLineVariant variant = ForceLineVariant::Steel);

// One of the six force-line windows, numbered as Form10 to Form14 and Form16.
class ForceLineWindow : public platform::Form {
public:
    ForceLineWindow(int window, ForceLineHost& host, ForceLineVariant variant = ForceLineVariant::Steel);

    int window() const { return window_; }
    bool singleSets() const { return window_ == 10 || window_ == 11 || window_ == 16; }

    platform::PictureBox* Picture1 = nullptr;
    platform::ComboBox* Combo1 = nullptr;
    platform::ComboBox* Combo2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* ComScreenShot = nullptr;
    QPushButton* ComEnde = nullptr;
    platform::CommonDialog CmDialog2;

    int SelectedCase = 1;
    int SelectedDirection = 1;
    std::array<QString, 11> CaseTitles; // 1..10

    void DrawForceLine(int& caseNumber);
    void Combo1_Click();
    void Combo2_Click();
    void ComScreenShot_Click();
    void ComEnde_Click();

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    void fillLists();

    int window_;
    ForceLineHost& host_;
    ForceLineVariant variant_;
    bool filling_ = false;
};

class Form10 : public ForceLineWindow {
public:
    explicit Form10(ForceLineHost& h, ForceLineVariant v = ForceLineVariant::Steel) : ForceLineWindow(10, h, v) {}
};
class Form11 : public ForceLineWindow {
public:
    explicit Form11(ForceLineHost& h, ForceLineVariant v = ForceLineVariant::Steel) : ForceLineWindow(11, h, v) {}
};
class Form12 : public ForceLineWindow {
public:
    explicit Form12(ForceLineHost& h, ForceLineVariant v = ForceLineVariant::Steel) : ForceLineWindow(12, h, v) {}
};
class Form13 : public ForceLineWindow {
public:
    explicit Form13(ForceLineHost& h, ForceLineVariant v = ForceLineVariant::Steel) : ForceLineWindow(13, h, v) {}
};
class Form14 : public ForceLineWindow {
public:
    explicit Form14(ForceLineHost& h, ForceLineVariant v = ForceLineVariant::Steel) : ForceLineWindow(14, h, v) {}
};
class Form16 : public ForceLineWindow {
public:
    explicit Form16(ForceLineHost& h, ForceLineVariant v = ForceLineVariant::Steel) : ForceLineWindow(16, h, v) {}
};

} // namespace columns
