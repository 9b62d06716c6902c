#pragma once

// The window fixture of the beam programs: the span table (Tabelle1) and the
// load table (Tabelle2) edited as the engineer edits them.

#include "common/core/value_cell.h"
#include "common/testing/program_window_test.h"

#include <array>
#include <cstdint>
#include <vector>

namespace common::test {

template <class Form, class State>
class BeamWindowTest : public ProgramWindowTest<Form, State> {
protected:
    // Writes load rows into the table as an edit would and ends the edit.
    void editLoads(const std::vector<std::array<double, 10>>& rows)
    {
        Form& f = *this->form;
        f.Tabelle2_OnStartEditing();
        f.Tabelle2->setRows(int(rows.size()));
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (int c = 1; c <= 10; ++c)
                f.Tabelle2->setValue(Cell(int(r) + 1), Cell(c),
                                     c == 2 ? Cell::int16(std::int16_t(rows[r][c - 1])) : Cell(rows[r][c - 1]));
        f.Tabelle2_OnEndEditing();
    }

    // Span lengths as an edit of the spans table would leave them.
    void editSpans(const std::vector<double>& lengths)
    {
        Form& f = *this->form;
        f.Tabelle1_GotFocus();
        f.Tabelle1->Refresh();
        f.Tabelle1->setRows(int(lengths.size()));
        for (std::size_t i = 0; i < lengths.size(); ++i)
            f.Tabelle1->setValue(Cell(int(i) + 1), Cell(1), Cell(lengths[i]));
        f.Tabelle1_OnEndEditing();
    }

    // Column c of the load table.
    std::vector<double> column(int c)
    {
        std::vector<double> v;
        for (int r = 1; r <= this->form->Tabelle2->Rowcount(); ++r)
            v.push_back(this->form->Tabelle2->Value(Cell(r), Cell(c)).num());
        return v;
    }

    std::vector<double> spans()
    {
        std::vector<double> v;
        for (int r = 1; r <= this->form->Tabelle1->Rowcount(); ++r)
            v.push_back(this->form->Tabelle1->Value(Cell(r), Cell(1)).num());
        return v;
    }
};

} // namespace common::test
