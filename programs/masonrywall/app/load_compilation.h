#pragma once

#include "programs/masonrywall/analysis/evaluator.h"
#include "programs/masonrywall/model/model.h"

#include "common/ui/suite_dialog.h"
#include "controls/widesheet/wide_sheet.h"

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;

namespace masonrywall {

// " Lastzusammenstellung": the characteristic loads at the wall head in two
// tables with formula cells, their sums and the design load NEd.
// "Übernehmen" stores the tables and hands NEd over through `takeOver`
// (which sets the main window's Nd and runs its checks); "Abbruch" puts
// back what the model held on opening.
class Form24 : public common::SuiteDialog {
public:
    // takeOver gets NEd as the single it is held as.
    Form24(Model& model, std::function<void(float)> takeOver);
    ~Form24() override;

    widesheet::WideSheet* Tabelle1;
    widesheet::WideSheet* Tabelle2;
    QLabel* Label1;
    QLabel* Label3;
    QLabel* Label5;
    std::array<QPushButton*, 6> Command1{};
    QPushButton* Command2;

    float CompiledDesignLoad = 0;

    // The end of an edit of a cell (row and column from 1).
    void Tabelle1_AfterEdit(int row, int col);
    void Tabelle2_AfterEdit(int row, int col);
    void Command1_Click(int index);
    void Command2_Click();

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void closeEvent(QCloseEvent* e) override;

private:
    struct Events;
    void setUpTable(widesheet::WideSheet* t, const common::Array<common::Cell, 2>& loads, double count);
    void afterEdit(widesheet::WideSheet* t, int row, int col);
    float tableSum(widesheet::WideSheet* t) const;
    void permanentSum();
    void variableSum();
    float designLoad() const;
    void showDesignLoad();
    void clearTable(widesheet::WideSheet* t);
    void copyTable(widesheet::WideSheet* from, widesheet::WideSheet* to);
    void takeOver();
    Int16 storeTable(widesheet::WideSheet* t, common::Array<common::Cell, 2>& loads);
    void cancel();

    Model& model_;
    std::function<void(float)> takeOver_;
    common::Array<common::Cell, 2> SavedPermanentLoads;
    common::Array<common::Cell, 2> SavedVariableLoads;
    common::Cell SavedPermanentLoadSum;
    float SavedVariableLoadSum = 0;
    std::unique_ptr<Evaluator> FormulaEvaluator;
    std::unique_ptr<Events> events1_;
    std::unique_ptr<Events> events2_;
};

} // namespace masonrywall
