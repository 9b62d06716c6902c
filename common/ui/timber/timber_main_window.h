#pragma once

#include "common/core/settings_files.h"
#include "common/ui/program_frame.h"
#include "common/ui/project_data_dialog.h"
#include "common/ui/remarks_dialogs.h"
#include "common/ui/suite_main_window.h"
#include "common/ui/suite_toolbar.h"
#include "common/ui/timber/result_controls.h"
#include "platform/core/file_save.h"
#include "platform/core/message_box.h"
#include "platform/ui/canvas_fonts.h"
#include "platform/ui/form.h"

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QLayout>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace timber {

// What the timber programs' main windows do alike: the window's set-up, its
// menus, toolbar and status bar, the project data and remarks dialogs, the
// last opened dialog and the file commands' hooks. Window gives state()
// (with suite and model), DataSaved(), saveFile(), LoadDataFile(),
// LoadDataFile(), Zuweisen(), lastSaveOk_, positionFile_, PendingFileAction,
// CmDialog3, CloseKey, toolbar(), buildMenu(), buildWindow() and
//   static QString dataFilePath(const QString& name)  (name with the extension)
//   QByteArray positionBytes()                        (the project file's bytes)
template <class Window>
class TimberMainWindow : public common::SuiteMainWindow<Window> {
public:
    using common::SuiteMainWindow<Window>::SuiteMainWindow;

    // What ends the program once the main window is unloaded; tests keep
    // their process.
    void setProgramEndHandler(std::function<void()> handler) { endProgram_ = std::move(handler); }
    // The dialog or window a command opened last, while it is open.
    platform::Form* openDialog() const { return dialog_.data(); }

    void mnuProjekt_Click() { showDialog(common::showProjectDataDialog(window())); }
    void mnuvorb_Click()
    {
        auto& m = window().state().model;
        showDialog(common::showPositionRemarksDialog(
            window(), common::RemarkStore{m.PreliminaryRemarkLines, m.RemarkLines, m.RemarkLineCount}));
    }
    void Toolbar1_ButtonClick(int index)
    {
        common::suiteToolbarClick(index, suiteCommands());
        window().toolbar()->unsetCursor();
    }

    // Writes the position under CurrentFileName (asks for a name where it has
    // none); lastSaveOk_ tells whether it was written.
    void saveFile() override
    {
        Window& w = window();
        w.lastSaveOk_ = false;
        common::ProjectData& p = w.state().suite.project;
        const QString path = Window::dataFilePath(p.CurrentFileName.str());
        // No name of its own: never a file called only by its extension.
        if (path.isEmpty()) {
            this->ChooseFileToSave();
            return;
        }
        w.Zuweisen();
        p.CurrentFileName = common::Cell(path);
        // Through a temporary file beside the target: a failed save leaves the
        // previous file whole.
        QString why;
        if (!platform::saveFileAtomically(path, w.positionBytes(), &why)) {
            QApplication::beep();
            w.DataSaved() = 0;
            w.PendingFileAction.clear();
            platform::MsgBox(QStringLiteral("Die Datei ") + path + QStringLiteral(" konnte nicht gespeichert werden!\n")
                    + why,
                platform::vbOKOnly | platform::vbCritical, QStringLiteral(" Fehler"));
            // The position still belongs to the file it came from.
            p.CurrentFileName = common::Cell(w.positionFile_);
            return;
        }
        w.lastSaveOk_ = true;
        w.positionFile_ = path;
        w.DataSaved() = 1;
        w.setWindowTitle(path);
        this->CarryOutFileCommand();
    }

    // --- SuiteHost ---
    common::SuiteSettings& suite() override { return window().state().suite; }

protected:
    // --- common::FileCommands
    bool writePosition(bool) override
    {
        window().saveFile();
        return window().lastSaveOk_;
    }
    void readPosition() override { window().LoadDataFile(); }
    int savedFlag() override { return window().DataSaved(); }
    void setSavedFlag(int saved) override { window().DataSaved() = std::int16_t(saved); }
    QString& pendingFileCommand() override { return window().PendingFileAction; }
    common::SuiteSettings& fileSettings() override { return suite(); }
    void showProjectData() override { mnuProjekt_Click(); }

    // The window with its menus and controls (Window's buildMenu and
    // buildWindow); no maximise button: the window keeps its layout.
    void setUpWindow()
    {
        Window& w = window();
        w.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
        endProgram_ = [] { QCoreApplication::quit(); };
        w.setKeyPreview(true);
        w.setFont(platform::screenFont(arialBold(9)));
        w.buildMenu();
        w.buildWindow();
        w.layout()->setSizeConstraint(QLayout::SetFixedSize);
    }

    common::SuiteCommands suiteCommands()
    {
        Window& w = window();
        common::SuiteCommands c = common::suiteCommands(w, w.CmDialog3, true);
        common::bindFileCommands(c, w);
        c.projectData = [this] { mnuProjekt_Click(); };
        c.remarks = [this] { mnuvorb_Click(); };
        return c;
    }

    // Menus, toolbar and the status bar with these panels; CloseKey is the
    // window's copy-or-close key.
    void buildFrame(std::vector<common::StatusPanel> panels)
    {
        Window& w = window();
        const common::SuiteCommands c = suiteCommands();
        const common::CommandGuard guard = common::guardedBy(QStringLiteral(" Fehler"));
        // The menu shows Ctrl+C; the key itself goes through CloseKey, which
        // copies instead while a text box has the focus.
        common::ProgramFrame f = common::suiteFrame(
            &w, c, [this](int i) { Toolbar1_ButtonClick(i); }, true);
        f.panels = std::move(panels);
        common::buildProgramFrame(w, f, guard);
        w.CloseKey = common::addCopyOrCloseKey(&w, c.close, guard);
    }

    // For the window's destructor: the open dialog goes, and the controls'
    // last signals (a box losing the focus) must not reach a half-destroyed
    // window.
    void releaseWindow()
    {
        Window& w = window();
        delete dialog_.data();
        for (QObject* o : w.template findChildren<QObject*>())
            QObject::disconnect(o, nullptr, &w, nullptr);
    }

    // Form_QueryUnload: the window's close box asks the save question too, as
    // the menu does.
    void queryUnload(bool& cancel, int unloadMode)
    {
        if (!this->mayClose(unloadMode))
            cancel = true;
    }
    // Form_Unload.
    void unloadWindow(bool& cancel)
    {
        if (!common::unloadMainWindow(window(), &window(), endProgram_))
            cancel = true;
    }

    void showDialog(platform::Form* dialog) { dialog_ = dialog; }
    // Shows an input dialog without waiting; it deletes itself when unloaded.
    void openInputDialog(platform::Form* dialog)
    {
        dialog->setDeleteOnUnload(true);
        dialog->showModeless(&window());
        showDialog(dialog);
    }

    std::function<void()> endProgram_;

private:
    QPointer<platform::Form> dialog_;

    Window& window() { return static_cast<Window&>(*this); }
};

} // namespace timber
