#pragma once

#include "families/beam/app/dialog_parts.h"

#include "common/ui/calculator_dialog.h"
#include "common/ui/page_header_dialog.h"
#include "common/ui/program_frame.h"
#include "common/ui/project_data_dialog.h"
#include "common/ui/suite_main_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <functional>
#include <utility>

namespace beams {

// What the main windows of the beam programs answer alike: the suite's
// settings and small commands, the file commands' hooks into the window's
// own save, open and new, and the end of the program. Window has model()
// (with suite and PendingFileCommand), CmDialog3 (printer set-up),
// saveFile(bool), LoadDataFile() and NewDataFile(); it derives from this.
template <class Window>
class BeamMainWindow : public common::SuiteMainWindow<Window> {
public:
    using common::SuiteMainWindow<Window>::SuiteMainWindow;

    // What ends the program once the window is unloaded (tests put their own).
    void setProgramEndHandler(std::function<void()> handler) { endProgram_ = std::move(handler); }

    void Einstellungenladen() { common::Einstellungenladen(*this); }

    // The small commands the toolbar runs too.
    void mnuoptions_Click() { common::showPageHeaderDialog(*this); }
    void mnuoptiondruck_Click() { common::showPrinterSetup(window().CmDialog3); }
    void mnuProjekt_Click() { common::showProjectDataDialog(*this); }
    void mnupocketcalc_Click() { common::showCalculatorDialog(*this); }

    // --- SuiteHost
    common::SuiteSettings& suite() override { return window().model().suite; }

protected:
    // --- common::FileCommands
    bool writePosition(bool carryOn) override { return window().saveFile(carryOn); }
    void readPosition() override { window().LoadDataFile(); }
    void startNewPosition() override { window().NewDataFile(); }
    QString& pendingFileCommand() override { return window().model().PendingFileCommand; }
    common::SuiteSettings& fileSettings() override { return window().model().suite; }
    void showProjectData() override { mnuProjekt_Click(); }

    // The suite's commands with the window's file commands bound.
    common::SuiteCommands suiteCommands()
    {
        common::SuiteCommands c = common::suiteCommands(*this, window().CmDialog3, true);
        common::bindFileCommands(c, window());
        return c;
    }

    // The unload of the window (common::unloadMainWindow); false when it stays.
    bool unloadBeamWindow(const std::function<void()>& confirmed = {})
    {
        return common::unloadMainWindow(*this, &window(), endProgram_, confirmed);
    }

    // The end of the start-up: the focus moves go to moved, the file handed
    // over at start is opened, else the project data are asked for.
    template <class Moved>
    void finishStartUp(bool& handedOverFileOpened, Moved moved)
    {
        QObject::connect(qApp, &QApplication::focusChanged, &window(),
                         [moved](QWidget* o, QWidget* n) { guard([&] { moved(o, n); }); });
        common::OpenHandedOverFile(*this);
        handedOverFileOpened = window().model().suite.FileHandedOver;
        if (!handedOverFileOpened)
            mnuProjekt_Click();
    }

    // For the window's destructor: controls outlive this part of the window,
    // so the tables' handlers and their last signals must not reach a
    // half-destroyed window.
    void releaseWindowHandlers()
    {
        Window& w = window();
        w.Tabelle1->OnStartEditing = w.Tabelle1->OnEndEditing = w.Tabelle1->ClickRow = nullptr;
        w.Tabelle2->OnStartEditing = w.Tabelle2->OnEndEditing = w.Tabelle2->ClickRow = nullptr;
        for (QObject* o : w.template findChildren<QObject*>())
            QObject::disconnect(o, nullptr, &w, nullptr);
        QObject::disconnect(qApp, nullptr, &w, nullptr);
    }

    std::function<void()> endProgram_ = [] { QCoreApplication::quit(); };

private:
    Window& window() { return static_cast<Window&>(*this); }
};

} // namespace beams
