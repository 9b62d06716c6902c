#pragma once

#include "common/ui/calculator_dialog.h"
#include "common/ui/page_header_dialog.h"
#include "common/ui/program_frame.h"
#include "common/ui/project_data_dialog.h"
#include "common/ui/suite_main_window.h"

#include <QCoreApplication>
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

    std::function<void()> endProgram_ = [] { QCoreApplication::quit(); };

private:
    Window& window() { return static_cast<Window&>(*this); }
};

} // namespace beams
