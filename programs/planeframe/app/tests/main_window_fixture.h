#pragma once

#include "programs/planeframe/app/main_window.h"
#include "programs/planeframe/app/output_choice.h"

#include "platform/testing/scripted_messages.h"
#include "platform/testing/test_environment.h"
#include "platform/ui/common_dialog.h"

#include <QApplication>
#include <QFile>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace planeframe::test {

// A control showing a mouse pointer of the program's own, not the default.
inline bool ownPointer(const QWidget* w)
{
    return w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::BitmapCursor;
}

inline QString fixturePath(const char* name) { return QStringLiteral(BRAMIL_TEST_DATA_DIR "/") + QLatin1String(name); }

// The shipped design tables in the test's program folder, as an installation has them.
inline void installDesignTables()
{
    for (const char* name : {"kdTab.dat", "kdTab2.dat", "RhoTab.dat"})
        ASSERT_TRUE(platform::test::copyIntoProgramFolder(QStringLiteral(BRAMIL_SOURCE_DATA_DIR "/design-tables/") +
                                                          QLatin1String(name)));
}

inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Top-level windows of a class that are shown.
template <class W>
int visibleWindows()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (dynamic_cast<W*>(w) && w->isVisible())
            ++n;
    return n;
}

// The loaded suite window of a class, or null.
template <class W>
W* openForm()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<W*>(w); f && f->isLoaded())
            return f;
    return nullptr;
}

inline QWidget* visibleWindowTitled(const QString& title)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == title)
            return w;
    return nullptr;
}

// A started main window: the splash window's showing is done by hand, the
// project-data dialog of the start is closed again.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override { start(); }
    void TearDown() override { closeAllWindows(); }

    void start()
    {
        installDesignTables();
        model = std::make_unique<Model>();
        values = std::make_unique<ShellValues>();
        window = std::make_unique<Form1>(*model, *values);
        window->setProgramEndHandler([] {});
        window->show();
    }

    // Unloads every suite window that is still open (the project-data dialog
    // of the start, among others).
    void closeAllWindows()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != window.get() && w->isVisible())
                w->hide();
    }

    // Closes the project-data dialog that a start or a new file shows.
    void closeProjectDialog()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<platform::Form*>(w); f && f->isLoaded() && w->windowTitle() == QStringLiteral("  Projektdaten"))
                f->unload();
        window->setEnabled(true);
    }

    // A position with a system, read from the fixture file.
    void openFixture()
    {
        closeProjectDialog();
        window->model().DataSaved = Cell(1);
        platform::ScriptedDialogs dialogs([](const QString& f) { ADD_FAILURE() << f.toStdString(); });
        dialogs.answerFile(fixtureCopy());
        window->mnuFOpen_Click();
        ASSERT_GT(model->nodeCount(), 0);
    }

    QString fixtureCopy()
    {
        const QString path = platform::test::testProgramFolder() + QStringLiteral("frame_small.fr4");
        QFile::remove(path);
        QFile::copy(fixturePath("frame_small.fr4"), path);
        return path;
    }

    std::unique_ptr<Model> model;
    std::unique_ptr<ShellValues> values;
    std::unique_ptr<Form1> window;
};

} // namespace planeframe::test
