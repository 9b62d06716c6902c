#pragma once

#include "families/beam/analysis/load_rows.h"

#include "common/core/array.h"
#include "controls/sheetbox/sheetbox4.h"
#include "platform/ui/form.h"

#include <QPointer>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

class QGroupBox;
class QPushButton;

namespace beams {

// What the cantilever-load dialog edits, wherever a beam program keeps it.
struct CantileverLoadStore {
    const double& LeftCantileverLength;
    const double& RightCantileverLength;
    std::int16_t& CantileverLoadCount;
    common::Array<double, 2>& CantileverLoadTable;
    common::Array<QString, 2>& LoadRemarks; // column 3, row
    std::int16_t& RemarkTargetCantileverRow;
    QStringList actionLegend;       // the lines of "Einwirkungsarten"
    int maxActionType;
    // A program with its own load kinds and fitting: the kind list (empty:
    // the concrete beam's five), the rule that completes and fits one row
    // to its cantilever of length L (empty: the concrete beam's) and the
    // caption (empty: the concrete beam's).
    QStringList kindNames = {};
    std::function<void(LoadRow&, double L)> rowRule = {};
    QString caption = {};
    // A program whose dialog is the narrow form with picture row buttons,
    // and whose removals empty the remark slots of the rows that go.
    bool narrowForm = false;
    bool removalsEmptyRemarks = false;
    // A program whose add button follows the row count from the opening on.
    bool addEnabledByRowsAtOpen = false;
    // How the program's load cases and rules read the kind column.
    ListCellReading kindReading = fiveLoadKinds();
};

// What "Übernehmen" of the cantilever loads can change: the rows in use and
// their remarks, compared before and after the dialog.
struct CantileverLoadsSnapshot {
    std::int16_t count = 0;
    std::vector<double> rows;
    std::vector<QString> remarks;

    CantileverLoadsSnapshot(std::int16_t n, const common::Array<double, 2>& table,
                            const common::Array<QString, 2>& loadRemarks)
        : count(n)
    {
        for (int i = 1; i <= count; ++i)
            for (int c = 1; c <= 10; ++c)
                rows.push_back(table.inRange(i, c) ? table(i, c) : 0.0);
        for (int r = 1; r <= loadRemarks.ubound(2); ++r)
            remarks.push_back(loadRemarks.inRange(3, r) ? loadRemarks(3, r) : QString());
        while (!remarks.empty() && remarks.back().isEmpty())
            remarks.pop_back();
    }
    bool operator==(const CantileverLoadsSnapshot&) const = default;
};

template <class Model>
CantileverLoadsSnapshot cantileverLoadsOf(const Model& m)
{
    return {m.CantileverLoadCount, m.CantileverLoadTable, m.LoadRemarks};
}

// "   Kragarmlasten": the load table of the cantilevers.
class Form4 : public platform::Form {
public:
    Form4(CantileverLoadStore store, QWidget* opener = nullptr, std::function<void()> redraw = {});
    ~Form4() override;
    sheetbox::SheetBox4* Tabelle1;
    std::array<QPushButton*, 3> Com1{};
    QGroupBox* Frame9;
    QPushButton* Command1;
    int SelectedCantileverLoadRow = 0;

    void Tabelle1_OnEndEditing();
    void Tabelle1_ClickRow();
    void Com1_Click(int index);
    void Command1_Click();
    // The side of row r (1 left, 2 right), 0 when not known.
    int rowSide(int r);
    LoadRow row(int r);
    void writeRow(int r, const LoadRow& row);

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Form_Resize() override;
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    bool both() const { return m_.LeftCantileverLength > 0 && m_.RightCantileverLength > 0; }
    CantileverLoadStore m_;
    QPointer<QWidget> opener_;
    std::function<void()> redraw_;
    QMetaObject::Connection focusWatch_;
    bool tableFocused_ = false;
};

} // namespace beams
