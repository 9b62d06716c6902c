#pragma once

#include "common/core/array.h"
#include "common/core/value_cell.h"
#include "common/ui/suite_dialog.h"

#include <cstdint>

class QLineEdit;
class QPushButton;

namespace common {

class SuiteHost;

// The load remarks of the beam, column and footing programs and the three
// selectors that say which entry the remark dialog edits (0: none).
struct LoadRemarkStore {
    Array<QString, 2>& LoadRemarks; // column 1..3, row
    Cell& RemarkEditItem;           // row of column 1
    Cell& RemarkEditLoadRow;        // row of column 2
    std::int16_t& RemarkEditCantileverRow; // row of column 3
};

// How a program uses column 1 of its load remarks.
struct ItemRemarkVariant {
    int itemRows = 4;                 // rcbeam 4, timberbeam 10, steelbeam 2, padfooting 0
    bool rowSelectionClearsItem = true; // timberbeam, timbercolumn and steelcolumn keep it
};

// "  Bemerkungen": edits the short remark of one load value or load row.
class ItemRemarkDialog : public SuiteDialog {
public:
    ItemRemarkDialog(SuiteHost& host, LoadRemarkStore store, ItemRemarkVariant variant = {});

    QLineEdit* Text1;
    QPushButton* Command1;

    void Command1_Click();

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    // The entries selected now, in the order they are shown and stored.
    template <class F>
    void forSelected(F f);

    SuiteHost& host_;
    LoadRemarkStore store_;
    ItemRemarkVariant variant_;
};

ItemRemarkDialog* showItemRemarkDialog(SuiteHost& host, LoadRemarkStore store, ItemRemarkVariant variant = {});

} // namespace common
