#pragma once

#include "common/core/settings_files.h"
#include "common/ui/program_frame.h"
#include "common/ui/project_data_dialog.h"
#include "common/ui/remarks_dialogs.h"
#include "common/ui/suite_main_window.h"
#include "common/ui/suite_toolbar.h"
#include "common/ui/guarded.h"
#include "families/timber/ui/result_controls.h"
#include "platform/core/file_save.h"
#include "platform/core/message_box.h"
#include "platform/ui/canvas_fonts.h"
#include "platform/ui/form.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QString>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace timber {

// What the timber programs' main windows do alike: the window's set-up, its
// menus, toolbar and status bar, the controls both windows have, the
// project data and remarks dialogs, the last opened dialog and the file
// commands' hooks, over State (with suite and model). Window gives
// LoadDataFile(), Zuweisen(), CmDialog3, toolbar(), buildMenu(),
// buildWindow(), Textbox1 (its boxes), the clicks ComInfo2_Click,
// Command1_Click … Command6_Click, ComErgEin2_Click, ComErgDruck_Click,
// Textbox1_LostFocus and
//   static QString dataFilePath(const QString& name)  (name with the extension)
//   QByteArray positionBytes()                        (the project file's bytes)
template <class Window, class State>
class TimberMainWindow : public common::SuiteMainWindow<Window> {
public:
    TimberMainWindow(const QString& program, State& state)
        : common::SuiteMainWindow<Window>(program)
        , state_(state)
    {
    }

    State& state() { return state_; }
    auto& model() { return state_.model; }
    std::int16_t& DataSaved() { return state_.model.DataSaved; }

    // --- controls both windows have ---
    QPushButton* ComInfo2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QGroupBox* Frame2 = nullptr;
    platform::ListBox* List1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* ComErgEin2 = nullptr;
    QPushButton* ComErgDruck = nullptr;
    QShortcut* CloseKey = nullptr;

    // --- window state ---
    QString PendingFileAction;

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
        lastSaveOk_ = false;
        common::ProjectData& p = w.state().suite.project;
        const QString path = Window::dataFilePath(p.CurrentFileName.str());
        // No name of its own: never a file called only by its extension.
        if (path.isEmpty()) {
            this->ChooseFileToSave();
            return;
        }
        w.Zuweisen();
        // The position goes by the chosen name from here on, written or not:
        // the next save tries that file again.
        p.CurrentFileName = common::Cell(path);
        positionFile_ = path;
        // Through a temporary file beside the target: a failed save leaves the
        // previous file whole.
        QString why;
        const bool written = platform::saveFileAtomically(path, w.positionBytes(), &why);
        w.setWindowTitle(path);
        if (!written) {
            QApplication::beep();
            w.DataSaved() = 0;
            PendingFileAction.clear();
            platform::MsgBox(QStringLiteral("Die Datei ") + path + QStringLiteral(" konnte nicht gespeichert werden!\n")
                    + why,
                platform::vbOKOnly | platform::vbCritical, QStringLiteral(" Fehler"));
            return;
        }
        lastSaveOk_ = true;
        w.DataSaved() = 1;
        this->CarryOutFileCommand();
    }

    // --- SuiteHost ---
    common::SuiteSettings& suite() override { return window().state().suite; }
    void openDataFile(const QString& path) override
    {
        suite().project.CurrentFileName = common::Cell(path);
        window().LoadDataFile();
    }
    // Opens the file the project manager handed over, if there is one
    // (suite().FileHandedOver tells afterwards).
    void OpenHandedOverFile()
    {
        suite().FileHandedOver = false;
        common::OpenHandedOverFile(*this);
    }

protected:
    // --- common::FileCommands
    bool writePosition(bool) override
    {
        window().saveFile();
        return lastSaveOk_;
    }
    void readPosition() override { window().LoadDataFile(); }
    int savedFlag() override { return window().DataSaved(); }
    void setSavedFlag(int saved) override { window().DataSaved() = std::int16_t(saved); }
    QString& pendingFileCommand() override { return PendingFileAction; }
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
    // window's close key.
    void buildFrame(std::vector<common::StatusPanel> panels)
    {
        Window& w = window();
        const common::SuiteCommands c = suiteCommands();
        const common::CommandGuard guard = common::guardedBy(QStringLiteral(" Fehler"));
        // The menu shows Ctrl+C; the key itself goes through CloseKey, which
        // takes it from the text boxes too.
        common::ProgramFrame f = common::suiteFrame(
            &w, c, [this](int i) { Toolbar1_ButtonClick(i); }, true);
        f.panels = std::move(panels);
        common::buildProgramFrame(w, f, guard);
        CloseKey = common::addCloseKey(&w, c.close, guard);
    }

    // The foot (notes list and the two calculation buttons) from top, the
    // client area's size, and the clicks of the shared buttons and boxes.
    void finishWindow(QWidget* area, double top, double labelWidth, double areaHeight)
    {
        const ResultControls foot = addResultControls(area, top, labelWidth);
        Frame2 = foot.Frame2;
        List1 = foot.List1;
        Label1 = foot.Label1;
        ComErgEin2 = foot.ComErgEin2;
        ComErgDruck = foot.ComErgDruck;
        platform::setTwipsSize(area, 15135, areaHeight);
        area->setMinimumSize(area->size());

        Window& w = window();
        on(ComInfo2, &Window::ComInfo2_Click);
        on(Command1, &Window::Command1_Click);
        on(Command2, &Window::Command2_Click);
        on(Command3, &Window::Command3_Click);
        on(Command4, &Window::Command4_Click);
        on(Command5, &Window::Command5_Click);
        on(Command6, &Window::Command6_Click);
        on(ComErgEin2, &Window::ComErgEin2_Click);
        on(ComErgDruck, &Window::ComErgDruck_Click);
        for (auto* b : w.Textbox1)
            QObject::connect(b, &platform::ValueBoxBase::lostFocus, &w,
                [&w] { common::guarded([&] { w.Textbox1_LostFocus(); }, QStringLiteral(" Fehler")); });
    }
    // A click on b runs m, its failures shown as " Fehler".
    void on(QPushButton* b, void (Window::*m)())
    {
        Window& w = window();
        QObject::connect(b, &QPushButton::clicked, &w,
            [&w, m] { common::guarded([&] { (w.*m)(); }, QStringLiteral(" Fehler")); });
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

    State& state_;
    std::function<void()> endProgram_;
    bool lastSaveOk_ = false;
    // The file the position on screen came from or was last saved under.
    QString positionFile_;

private:
    QPointer<platform::Form> dialog_;

    Window& window() { return static_cast<Window&>(*this); }
};

} // namespace timber
