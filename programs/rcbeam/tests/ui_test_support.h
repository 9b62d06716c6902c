/*
 * Gives the window tests one fixture that runs Form1 on a Model, with the design tables installed
 * as its program files.
 */
#pragma once

#include "programs/rcbeam/app/main_window.h"

#include "families/beam/tests/beam_window_test.h"

#include "common/testing/program_files.h"
#include "common/testing/program_window_test.h"
#include "platform/testing/widget_test_helpers.h"
#include "platform/ui/common_dialog.h"

#include <QApplication>
#include <QFile>

#include <gtest/gtest.h>

namespace rcbeam::test {

using namespace common::test::window_helpers;
using common::test::installDesignTables;
using platform::test::fixturePath;

// The main window after its start-up, with the project-data dialog closed.
class MainWindowTest : public beams::test::BeamWindowTest<Form1, Model> {
protected:
    void installProgramFiles() override { installDesignTables(); }

    // Cells of a table row.
    template <class Table>
    static std::vector<double> rowOf(Table* t, int r, int cols)
    {
        // Cells count from 1, so entry 0 of the result is column 1.
        std::vector<double> v;
        for (int c = 1; c <= cols; ++c)
            v.push_back(t->Value(Cell(r), Cell(c)).num());
        return v;
    }

    // A reference to the base fixture's state and no copy, so both names change the same data.
    Model& model = state;

    void allowClose() override
    {
        // Marks changed input as saved and the closing as confirmed.
        model.FileSaved = 1;
        model.suite.CloseConfirmed = true;
    }
};

} // namespace rcbeam::test
