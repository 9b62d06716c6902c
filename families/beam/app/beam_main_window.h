#pragma once

#include "families/beam/app/data_file_messages.h"
#include "families/beam/app/dialog_parts.h"
#include "families/beam/graphics/drawing_area.h"

#include "common/ui/calculator_dialog.h"
#include "common/ui/print_dialog_frame.h"
#include "common/ui/page_header_dialog.h"
#include "common/ui/program_frame.h"
#include "common/ui/project_data_dialog.h"
#include "common/ui/suite_main_window.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/twips.h"
#include "platform/ui/canvas_fonts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <utility>

namespace beams {

// What a data file refused for its extension leaves of the position's file
// name: some programs clear it, others keep the name the open dialog chose.
enum class RefusedName { Cleared, Kept };

// What the main windows of the beam programs answer alike: the build of the
// window, the suite's settings and small commands, the file commands' hooks
// into the window's own save, open and new, and the end of the program.
// Window has model() (with suite and PendingFileCommand), CmDialog3 (printer
// set-up), buildMenu(), buildWindow(), buildToolbar(), connectHandlers(),
// saveFile(bool), LoadDataFile() and NewDataFile(), and may have
// positionBeingFilled() and positionBeingRenewed() (below); it derives from this.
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

    // The drawing commands of a window that draws through its Drawing area
    // into Picture1 (rcbeam draws its own way and keeps its own ClearGraphic
    // and Zeichnen, which hide these).
    void saveScreenshot(common::PictureName name)
    {
        beams::saveScreenshot(window().CmDialog2, *window().Picture1, name);
    }
    void ClearGraphic(int mode)
    {
        if (mode != 1)
            return;
        Window& w = window();
        if (w.statusBar()->panelCount() >= 2)
            w.statusBar()->setPanelText(2, QString());
        w.model().CurrentGraphic = 0;
        if (w.Picture1)
            w.Picture1->Cls();
    }
    void Zeichnen(int graphic) { window().Drawing->draw(graphic); }

    // Whether a file handed over (at start or later) was opened.
    bool HandedOverFileOpened = false;

    // "Ausdruck" and "Eingabewerte / Ergebnisse in RTF - Fenster": the
    // window's print dialog (Window::PrintDialog) and result view
    // (Window::ResultView) over the position, each held while open.
    void openPrintDialog()
    {
        Window& w = window();
        showOwnWindow(new typename Window::PrintDialog(w.model(), w, systemPictureHooks()), w.printDialog);
    }
    void openResultView()
    {
        Window& w = window();
        showOwnWindow(new typename Window::ResultView(w.model(), systemPictureAtItsZoom()), w.resultView);
    }

    // --- SuiteHost
    common::SuiteSettings& suite() override { return window().model().suite; }
    // A file handed over is read as if opened.
    void openDataFile(const QString& path) override
    {
        window().model().suite.project.CurrentFileName = common::Cell(path);
        HandedOverFileOpened = true;
        window().LoadDataFile();
    }

    // Open: the names held before the dialog are noted for a file that
    // cannot be read.
    void ChooseFileToOpen() override
    {
        noteNamesBeforeOpen();
        common::SuiteMainWindow<Window>::ChooseFileToOpen();
    }

protected:
    // The constructor's body: the keys to the window first, the forms' own
    // face where the places of the controls are made for it, then menus,
    // controls and handlers.
    void buildBeamWindow(bool formsFace = true)
    {
        Window& w = window();
        w.setKeyPreview(true);
        // The toolbar's result commands run the analysis only when the input
        // changed, and a cell being typed into reaches its table only when
        // it is left: each command takes the focused entry first.
        w.setCommandsTakeFocusedEntry(true);
        if (formsFace)
            w.setFont(platform::screenFont(platform::FontSpec{}));
        w.buildMenu();
        w.buildWindow();
        w.connectHandlers();
    }

    // The suite's menus for buildMenu, without the suite's toolbar: the
    // beam programs build their own (buildToolbar).
    common::ProgramFrame beamFrame()
    {
        const common::SuiteCommands c = suiteCommands();
        common::ProgramFrame f = common::suiteFrame(&window(), c, {});
        f.buttons.clear();
        return f;
    }

    // Menus and status bar of f, then the window's toolbar.
    void buildBeamFrame(const common::ProgramFrame& f)
    {
        common::buildProgramFrame(window(), f, common::guardedBy(QStringLiteral(" Fehler")));
        window().buildToolbar();
    }

    // For the span of a toolbar command: the hourglass; afterwards, on every
    // path, the drawing area's own pointer again.
    class ToolbarCommandScope {
    public:
        explicit ToolbarCommandScope(platform::PictureBox* picture)
            : picture_(picture)
        {
            QApplication::setOverrideCursor(Qt::WaitCursor);
        }
        ToolbarCommandScope(const ToolbarCommandScope&) = delete;
        ToolbarCommandScope& operator=(const ToolbarCommandScope&) = delete;
        ~ToolbarCommandScope()
        {
            QApplication::restoreOverrideCursor();
            picture_->setCursor(Window::drawingCursor());
        }

    private:
        platform::PictureBox* picture_;
    };

    // Runs f once the events waiting now have been handled, through the
    // toolbar's error guard.
    template <class F>
    void afterFill(F f)
    {
        QTimer::singleShot(0, &window(), [this, f = std::move(f)] { guard(f); });
    }

    // A command that arrives while a position is being filled into the
    // controls (a span entry's end lets waiting messages run) waits until the
    // whole position is in them; an error in it then is reported as for a
    // direct click instead of leaving the event loop.
    bool toolbarCommandDeferred(bool filling, int index)
    {
        if (filling)
            afterFill([this, index] { window().Toolbar1_ButtonClick(index); });
        return filling;
    }

    // Buttons 1 to 12 (addFileButtons): the file commands, printer set-up,
    // settings and calculator; the drawing's arrow pointer before a command
    // that may leave the position. False for any other button.
    bool fileButtonClicked(int index)
    {
        platform::PictureBox* picture = window().Picture1;
        switch (index) {
        case 1: picture->setCursor(Qt::ArrowCursor); this->mnuFNew_Click(); return true;
        case 2: picture->setCursor(Qt::ArrowCursor); this->mnuFOpen_Click(); return true;
        case 3: this->mnuFSave_Click(); return true;
        case 4: this->mnuFSaveAs_Click(); return true;
        case 7: mnuoptiondruck_Click(); return true;
        case 8: mnuoptions_Click(); return true;
        case 10: mnupocketcalc_Click(); return true;
        case 12: picture->setCursor(Qt::ArrowCursor); this->mnuFClose_Click(); return true;
        default: return false;
        }
    }

    // What a printout needs of the window: its system drawn off-screen, and
    // afterwards the window left unzoomed (the drawing area back in its
    // frame, the zoom steps taken still counted) with the system redrawn.
    common::PrintPictureHooks systemPictureHooks()
    {
        Window& w = window();
        common::PrintPictureHooks hooks;
        hooks.drawSystem = [&w] { return w.Drawing->drawOffscreen(1); };
        hooks.systemPrinted = [&w] {
            w.Drawing->fitToFrame();
            w.Zeichnen1();
        };
        return hooks;
    }

    // The result view's picture: the system drawn in the window's own
    // surface at its present size and zoom, taken, and drawn there again so
    // that the window shows the system afterwards.
    std::function<QImage()> systemPictureAtItsZoom()
    {
        Window& w = window();
        return [&w] {
            w.Zeichnen1();
            QImage picture = w.Picture1->Image();
            w.Picture1->Cls();
            w.Picture1->setPicture(QImage());
            w.Zeichnen1();
            return picture;
        };
    }

    // A print dialog or result view of the window, deleted once it closes
    // and held in slot while open.
    template <class Dialog>
    void showOwnWindow(Dialog* f, QPointer<QWidget>& slot)
    {
        f->setDeleteOnUnload(true);
        slot = f;
        f->showModeless(&window());
    }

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
        if constexpr (requires(const Window& w) { w.positionBeingFilled(); }) {
            for (std::function<void()>* command : {&c.newFile, &c.open, &c.saveAs, &c.save, &c.close})
                *command = [this, run = std::move(*command)] { fileCommandAfterFill(run); };
        }
        return c;
    }

    // In a window with positionBeingFilled(), a file command from the menu or
    // its key that arrives while a position is being filled into the controls
    // (a span entry's end lets waiting messages run) would save, renew or
    // open a half-filled position: it waits until the whole position is in
    // them, as a toolbar command does, while fileCommandWaitsForFill().
    void fileCommandAfterFill(const std::function<void()>& run)
    {
        if (fileCommandWaitsForFill()) {
            afterFill([this, run] { fileCommandAfterFill(run); });
            return;
        }
        run();
    }

    // Whether a file command (or a close, which may save) waits: while the
    // position is filled in, or, in a window with positionBeingRenewed(),
    // only while "Neu" renews it. In the middle of an opened file's fill a
    // save writes the file as read, and "Neu", "Öffnen" or "Speichern unter"
    // leaves its own position in the model, which the fill goes on with.
    bool fileCommandWaitsForFill()
    {
        if constexpr (requires(const Window& w) { w.positionBeingRenewed(); })
            return window().positionBeingRenewed();
        else
            return window().positionBeingFilled();
    }

    // The end of Form_Load once the controls hold the new position: the
    // results out of date, the input events on again (filling is the
    // window's flag for them), the input taken over and drawn, the position
    // counted as saved, then finishStartUp.
    void finishBeamStartUp(bool& filling)
    {
        Window& w = window();
        w.model().AnalysisCurrent = w.model().DesignCurrent = false;
        filling = false;
        w.TransferInput();
        w.Zeichnen1();
        w.model().DataSaved = 1;
        finishStartUp([&w](QWidget* o, QWidget* n) { w.focusMoved(o, n); });
    }

    // Form_QueryUnload and Form_Unload of a window whose ExitConfirmed
    // ends it without the question.
    void queryUnloadUnlessConfirmed(bool& cancel, int unloadMode)
    {
        queryUnload(cancel, unloadMode, window().ExitConfirmed);
    }
    void unloadConfirmingExit(bool& cancel)
    {
        Window& w = window();
        unloadBeamWindow(cancel, [&w] { w.ExitConfirmed = true; });
    }

    // The head of LoadDataFile: the drawing cleared first, whether or not
    // the file is read, then dataFileToRead.
    template <class HasExtension>
    QString clearedDataFileToRead(HasExtension hasExtension, RefusedName refused = RefusedName::Cleared)
    {
        window().ClearGraphic(1);
        return dataFileToRead(hasExtension, refused);
    }

    // Button 31 after its view reset: the arrow pointer while nothing is
    // drawn, then the current graphic again.
    void redrawAfterViewReset()
    {
        Window& w = window();
        if (w.model().CurrentGraphic == 0)
            w.Picture1->setCursor(Qt::ArrowCursor);
        w.redrawCurrentGraphic();
    }

    // The end of an opened file's fill: a name emptied by a "Neu" or a
    // "Speichern unter" run in the middle of it becomes " <Neue Datei>", and
    // the caption shows the name.
    void showFileNameInCaption()
    {
        common::Cell& name = window().model().suite.project.CurrentFileName;
        if (name.str().isEmpty())
            name = common::Cell(QStringLiteral(" <Neue Datei>"));
        window().setWindowTitle(name.str());
    }

    // Form_QueryUnload of a window whose save in the middle of a fill would
    // write a half-filled position: a close request from the close box or
    // Alt+F4 that arrives while a position is being filled in (a span
    // entry's end lets waiting messages run) is refused for now and made
    // again once the position is whole; true when it was.
    bool closeRequestWaitsForFill(bool& cancel, int unloadMode)
    {
        if (unloadMode != platform::vbFormControlMenu || !fileCommandWaitsForFill())
            return false;
        cancel = true;
        afterFill([this] { window().close(); });
        return true;
    }

    // Form_QueryUnload: the save question first, unless the end is
    // confirmed already.
    void queryUnload(bool& cancel, int unloadMode, bool exitConfirmed = false)
    {
        if (exitConfirmed)
            return;
        if (!this->mayClose(unloadMode))
            cancel = true;
    }

    // Form_Unload (common::unloadMainWindow): cancel when the window stays.
    void unloadBeamWindow(bool& cancel, const std::function<void()>& confirmed = {})
    {
        if (!common::unloadMainWindow(*this, &window(), endProgram_, confirmed))
            cancel = true;
    }

    // saveFile(carryOn): the input taken over, then the position written
    // under its name with the program's extension.
    template <class WithExtension, class Write>
    bool saveBeamFile(bool carryOn, WithExtension withExtension, Write write)
    {
        Window& w = window();
        return this->saveUnder(withExtension(w.model().suite.project.CurrentFileName.str()), carryOn,
                               [&w] { w.TransferInput(); },
                               [&w, write](const QString& path) { return write(path, w.model(), nullptr); });
    }

    // The start of LoadDataFile: the position's
    // file name; empty, after the message of dataFileFits, when its
    // extension is not the program's.
    template <class HasExtension>
    QString dataFileToRead(HasExtension hasExtension, RefusedName refused = RefusedName::Cleared)
    {
        const QString path = window().model().suite.project.CurrentFileName.str();
        return dataFileFits(hasExtension(path), refused) ? path : QString();
    }

    // Before a data file is read: false, after the message, when the file's
    // extension is not the program's; the file name is then cleared or kept
    // as the program does it.
    bool dataFileFits(bool fits, RefusedName refused = RefusedName::Cleared)
    {
        if (fits)
            return true;
        showUnfitDataFile();
        if (refused == RefusedName::Cleared)
            window().model().suite.project.CurrentFileName = common::Cell(QString());
        return false;
    }

    // A read that failed (missing: the file could not be read): the message,
    // with the line and reason of a damaged file. The position keeps the
    // name it had before the open, the one its caption still shows, so a
    // save never writes into the unread file. A position without a name
    // gets the dialog's earlier name back as well: the next save goes by
    // the dialog's name and asks for one, rather than writing the
    // extension alone.
    void dataFileUnread(const QString& path, bool missing, const QString& problem = QString())
    {
        showUnreadDataFile(path, missing, problem);
        window().model().suite.project.CurrentFileName = common::Cell(nameBeforeOpen_);
        if (nameBeforeOpen_.isEmpty())
            this->dataFileDialog().FileName = dialogNameBeforeOpen_;
    }

    // The end of the start-up: the focus moves go to moved, the file handed
    // over at start is opened, else the project data are asked for.
    template <class Moved>
    void finishStartUp(Moved moved)
    {
        HandedOverFileOpened = false;
        QObject::connect(qApp, &QApplication::focusChanged, &window(),
                         [moved](QWidget* o, QWidget* n) { guard([&] { moved(o, n); }); });
        noteNamesBeforeOpen();
        common::OpenHandedOverFile(*this);
        HandedOverFileOpened = window().model().suite.FileHandedOver;
        if (!HandedOverFileOpened)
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

    void noteNamesBeforeOpen()
    {
        nameBeforeOpen_ = window().model().suite.project.CurrentFileName.str();
        dialogNameBeforeOpen_ = this->dataFileDialog().FileName;
    }

    // The position's file name and the data file dialog's before the last
    // open began.
    QString nameBeforeOpen_;
    QString dialogNameBeforeOpen_;
};

} // namespace beams
