#pragma once

#include "programs/timberbeam/app/main_window.h"

#include "common/ui/project_data_dialog.h"
#include "platform/testing/scripted_messages.h"
#include "platform/testing/test_environment.h"
#include "platform/testing/widget_test_helpers.h"
#include "platform/ui/common_dialog.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace timberbeam::test {

using platform::test::openWindow;
using platform::test::readAll;
using platform::test::settle;
using platform::test::writeAll;

inline QString fixturePath(const char* name) { return QStringLiteral(BRAMIL_TEST_DATA_DIR "/") + QLatin1String(name); }

// The main window after its start-up, with the project-data dialog closed.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dialogs = std::make_unique<platform::ScriptedDialogs>(
            [](const QString& fault) { ADD_FAILURE() << fault.toStdString(); });
        form = std::make_unique<Form1>(model);
        form->setProgramEndHandler([] {});
        form->load();
        closeProjectDialog();
    }

    void TearDown() override
    {
        settle();
        model.DataSaved = 1;
        model.suite.CloseConfirmed = true;
        form->ExitConfirmed = true;
        form.reset();
        settle();
        dialogs.reset();
    }

    void closeProjectDialog()
    {
        auto* d = openWindow<common::ProjectDataDialog>();
        ASSERT_NE(d, nullptr);
        d->ComEnde->click();
        settle();
    }

    QString file(const QString& name) const { return platform::test::testProgramFolder() + name; }

    // Writes load rows into the table as an edit would and ends the edit.
    void editLoads(const std::vector<std::array<double, 10>>& rows)
    {
        form->Tabelle2_OnStartEditing();
        form->Tabelle2->setRows(int(rows.size()));
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (int c = 1; c <= 10; ++c)
                form->Tabelle2->setValue(Cell(int(r) + 1), Cell(c),
                                         c == 2 ? Cell::int16(std::int16_t(rows[r][c - 1])) : Cell(rows[r][c - 1]));
        form->Tabelle2_OnEndEditing();
    }

    // Span lengths as an edit of the spans table would leave them.
    void editSpans(const std::vector<double>& lengths)
    {
        form->Tabelle1_GotFocus();
        form->Tabelle1->Refresh();
        form->Tabelle1->setRows(int(lengths.size()));
        for (std::size_t i = 0; i < lengths.size(); ++i)
            form->Tabelle1->setValue(Cell(int(i) + 1), Cell(1), Cell(lengths[i]));
        form->Tabelle1_OnEndEditing();
    }

    std::vector<double> column(int c)
    {
        std::vector<double> v;
        for (int r = 1; r <= form->Tabelle2->Rowcount(); ++r)
            v.push_back(form->Tabelle2->Value(Cell(r), Cell(c)).num());
        return v;
    }

    std::vector<double> spans()
    {
        std::vector<double> v;
        for (int r = 1; r <= form->Tabelle1->Rowcount(); ++r)
            v.push_back(form->Tabelle1->Value(Cell(r), Cell(1)).num());
        return v;
    }

    Model model;
    platform::test::ScriptedMessages messages;
    std::unique_ptr<platform::ScriptedDialogs> dialogs;
    std::unique_ptr<Form1> form;
};

// A load row: span, kind, G left, Q left, G right, Q right, x, length, action, factor.
inline std::array<double, 10> load(double span, double kind, double g, double x, double length = 0, double action = 1,
                                   double q = 0)
{
    return {span, kind, g, q, 0, 0, x, length, action, 1};
}

} // namespace timberbeam::test
