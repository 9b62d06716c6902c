#pragma once

#include "programs/rcbeam/model/model.h"
#include "controls/sheetbox/sheetbox2.h"
#include "platform/ui/form.h"

#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>

class QLabel;
class QPushButton;

namespace platform {
class OptionButton;
class ValueBox2;
} // namespace platform

namespace rcbeam {

// The support values a beam program hands to the support dialogs.
struct SupportValues {
    int spanCount = 1;
    Array<std::int16_t, 1>* kinds = nullptr; // 1 direct, 2 indirect
    Array<double, 1>* widths = nullptr;      // [cm]
};

// " Lagerdefinition": bearing kind and width per support; always ends by
// taking the table over.
class Form2 : public platform::Form {
public:
    Form2(SupportValues values, QWidget* opener = nullptr);
    sheetbox::SheetBox2* Tabelle1;
    QPushButton* Command1;
    void Command1_Click();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Form_Resize() override;

private:
    SupportValues v_;
    QPointer<QWidget> opener_;
};

// One beam end's columns as the column dialog edits them.
struct ColumnValues {
    // 1 below, 2 above, 3 both; the left end holds its codes as numbers.
    std::function<double()> arrangement;
    std::function<void(int)> setArrangement;
    // Lower height, width, depth, then upper height, width, depth.
    std::array<std::function<double()>, 6> get;
    std::array<std::function<void(double)>, 6> set;
    std::function<double()> farEnds; // 1 pinned, 2 fixed
    std::function<void(int)> setFarEnds;
    double* supportWidth = nullptr;  // width of the end's support [cm]
};

// "  Eingabe Stützengeometrie" for the left (side 1) or right end.
class Form29 : public platform::Form {
public:
    Form29(int side, ColumnValues values, QWidget* opener = nullptr, std::function<void()> redraw = {});
    std::array<platform::OptionButton*, 3> Option1{};
    std::array<platform::OptionButton*, 2> Option2{};
    std::array<platform::ValueBox2*, 6> Textbox1{};
    QLabel* Sketch;
    QPushButton* Command1; // "Abbruch"
    QPushButton* ComEnde;
    int shownSketch = -1; // 0..2 left end, 3..5 right end

    void Option1_Click();
    void Command1_Click();
    void ComEnde_Click();
    // The sketch of an end (1, 2) and arrangement (1..3).
    static QPixmap sketch(int index);

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Form_Resize() override;

private:
    int side_;
    ColumnValues v_;
    QPointer<QWidget> opener_;
    std::function<void()> redraw_;
};

} // namespace rcbeam
