#pragma once

#include "programs/rcbeam/input/main_window.h"

#include "common/ui/project_data_dialog.h"
#include "platform/testing/scripted_messages.h"
#include "platform/testing/widget_test_helpers.h"
#include "platform/testing/test_environment.h"
#include "platform/ui/common_dialog.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace rcbeam::test {

using platform::test::openWindow;
using platform::test::readAll;
using platform::test::settle;
using platform::test::writeAll;

inline QString fixturePath(const char* name) { return QStringLiteral(BRAMIL_TEST_DATA_DIR "/") + QLatin1String(name); }

inline void installDesignTables()
{
    for (const char* name : {"kdTab.dat", "kdTab2.dat", "RhoTab.dat"})
        ASSERT_TRUE(platform::test::copyIntoProgramFolder(QStringLiteral(BRAMIL_SOURCE_DATA_DIR "/design-tables/") +
                                                          QLatin1String(name)));
}

// The main window after its start-up, with the project-data dialog closed.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        installDesignTables();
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
        model.FileSaved = 1;
        model.suite.CloseConfirmed = true;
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

    // Cells of a table row.
    template <class Table>
    static std::vector<double> rowOf(Table* t, int r, int cols)
    {
        std::vector<double> v;
        for (int c = 1; c <= cols; ++c)
            v.push_back(t->Value(Cell(r), Cell(c)).num());
        return v;
    }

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

    Model model;
    platform::test::ScriptedMessages messages;
    std::unique_ptr<platform::ScriptedDialogs> dialogs;
    std::unique_ptr<Form1> form;
};

} // namespace rcbeam::test
