#pragma once

// What both column programs' main windows answer alike over their program
// state (model, saved flag, suite settings): the file commands' hooks, the
// project values between the suite and the model, the suite commands with
// the position remarks, and the menu bar with its toolbar and status line.

#include "common/core/project_data.h"
#include "common/core/remarks.h"
#include "common/core/settings_files.h"
#include "common/core/value_cell.h"
#include "common/ui/program_frame.h"
#include "common/ui/project_data_dialog.h"
#include "common/ui/remarks_dialogs.h"
#include "common/ui/suite_main_window.h"
#include "common/ui/guarded.h"
#include "families/column/graphics/drawing_commands.h"
#include "platform/ui/shell.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/value_box.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"
#include "platform/ui/zoom_frame.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QRectF>

#include <functional>
#include <memory>
#include <optional>
#include <cstddef>
#include <utility>

#include <QString>

namespace columns {

// Window: the main window (it has saveFile(bool), LoadDataFile(),
// SetNewFileDefaults(), Toolbar1_ButtonClick(int) and the dialogs CmDialog1
// and CmDialog2). State: the program state with model, DataSaved and suite.
template <class Window, class State>
class ColumnMainWindow : public common::SuiteMainWindow<Window> {
public:
    ColumnMainWindow(const QString& program, State& state)
        : common::SuiteMainWindow<Window>(program)
        , state_(state)
        , suite_(state.suite)
        , saved_(state.DataSaved)
        , endProgram_([] { QCoreApplication::quit(); })
    {
    }

    QString PendingFileCommand;
    int SaveAsPending() const { return suite_.SaveAsPending; }

    State& state() { return state_; }
    auto& model() { return state_.model; }
    int& DataSaved() { return saved_; }
    // What ends the program once the main window is unloaded; tests keep
    // their process.
    void setProgramEndHandler(std::function<void()> handler) { endProgram_ = std::move(handler); }

    // --- the input handlers; Window::inputLoading() is true while a file or
    // the defaults are being put into the controls.
    void Option4_Click()
    {
        DataSaved() = 0;
        platform::doEvents();
        if (!window().inputLoading())
            window().Zuordnen();
    }
    void Check12_Click() { Option4_Click(); }
    void CheckInput_Click()
    {
        platform::doEvents();
        if (!window().inputLoading())
            window().Zuordnen();
        DataSaved() = 0;
    }
    void Textbox_LostFocus()
    {
        if (!window().inputLoading())
            window().Zuordnen();
    }

    platform::Form* openDialog() const { return dialog_.data(); }

    // --- SuiteHost ---
    common::SuiteSettings& suite() override { return suite_; }
    std::optional<QString> askSaveFileName(const common::SuiteHost::SaveRequest& request) override
    {
        std::optional<QString> chosen = common::SuiteHost::askSaveFileName(request);
        // A cancelled save under a new name leaves the position its old file.
        if (!chosen)
            suite_.project.CurrentFileName = common::Cell(nameBeforeSaveAs_);
        return chosen;
    }

protected:
    // --- common::FileCommands
    bool writePosition(bool carryOn) override { return window().saveFile(carryOn); }
    void readPosition() override { window().LoadDataFile(); }
    void startNewPosition() override { window().SetNewFileDefaults(); }
    int savedFlag() override { return DataSaved(); }
    void setSavedFlag(int saved) override { DataSaved() = saved; }
    QString& pendingFileCommand() override { return PendingFileCommand; }
    common::SuiteSettings& fileSettings() override { return suite(); }
    void showProjectData() override { common::showProjectDataDialog(window()); }
    bool& closeConfirmed() override { return closeConfirmed_; }
    // A cancelled save dialog leaves the dialog's name as it was.
    void saveDialogCancelled(const QString& before) override { window().CmDialog1.FileName = before; }
    void beforeSaveAs() override { nameBeforeSaveAs_ = suite().project.CurrentFileName.str(); }

    common::SuiteCommands suiteCommands()
    {
        common::SuiteCommands c = common::suiteCommands(window(), window().CmDialog2);
        common::bindFileCommands(c, window());
        c.remarks = [this] { common::showPositionRemarksDialog(window(), common::storeOf(model().remarks)); };
        return c;
    }

    // The menus, toolbar and status line; help: the help file, status: the
    // status line's text, spacerEnabled: whether the blank menu after the
    // calculator stays enabled; helpReportsMissing: whether a help file that
    // cannot be shown is reported (else the call is ignored).
    void buildColumnMenu(const QString& help, const QString& status, bool spacerEnabled, const QString& errorTitle,
                         bool helpReportsMissing = true)
    {
        const common::SuiteCommands c = suiteCommands();
        const QString blank = QStringLiteral(" ");
        common::ProgramFrame f;
        // Menus without items act on their own click; a blank one is a spacer.
        f.menus = {common::suiteFileMenu(c), common::suiteSpacedBarMenus(c, blank),
            common::menuSpacer(blank, spacerEnabled),
            common::menuCommand(QStringLiteral("&Hilfe"), [help, helpReportsMissing] {
                platform::showHelpContents(help, helpReportsMissing);
            }),
            common::menuCommand(QStringLiteral("&Bemerkungen"), c.remarks)};
        f.buttons = common::suiteToolButtons(&window());
        f.toolbarClick = [this](int i) { window().Toolbar1_ButtonClick(i); };
        f.panels = {{7000, platform::sbrText, status, true}};
        f.statusClick = c.calendar;
        common::buildProgramFrame(window(), f, common::guardedBy(errorTitle));
    }

    // The suite's project values into the model before a save, and back
    // after a read.
    void takeProjectIntoModel()
    {
        const common::ProjectData& pd = suite_.project;
        auto& m = model();
        m.ProjectName = pd.ProjectName.str();
        m.PositionNumber = pd.PositionNumber.str();
        m.ProjectDate = pd.ProjectDate.str();
        m.PositionText = pd.PositionText;
    }
    void takeProjectFromModel()
    {
        common::ProjectData& pd = suite_.project;
        const auto& m = model();
        pd.ProjectName = common::Cell(m.ProjectName);
        pd.PositionNumber = common::Cell(m.PositionNumber);
        pd.ProjectDate = common::Cell(m.ProjectDate);
        pd.PositionText = m.PositionText;
    }

    // A dialog of the window, modeless and deleted on unload.
    void showDialog(platform::Form* dialog)
    {
        dialog->setDeleteOnUnload(true);
        dialog_ = dialog;
        dialog->centerOnScreen();
        dialog->showModeless(&window());
    }

    // What the window's destructor does first: the open dialog goes, and no
    // child's signal reaches the window while the children are destroyed.
    void releaseWindow()
    {
        delete dialog_.data();
        for (QObject* o : window().template findChildren<QObject*>())
            QObject::disconnect(o, nullptr, &window(), nullptr);
    }

    // The window's close question: unsaved data are offered for saving first,
    // however the window closes; then the unload hands the suite over.
    void queryClose(bool& cancel, int unloadMode)
    {
        if (!this->mayClose(unloadMode))
            cancel = true;
    }
    void unloadWindow(bool& cancel)
    {
        if (!common::unloadMainWindow(window(), &window(), endProgram_))
            cancel = true;
    }

    // The window's client area, w × h and never smaller.
    QWidget* windowArea(double w, double h)
    {
        QWidget* area = window().client();
        platform::setTwipsSize(area, w, h);
        area->setMinimumSize(area->size());
        return area;
    }

    // A button's click runs f; what escapes it is shown titled " Fehler".
    template <class F>
    void onClick(QPushButton* b, F f)
    {
        QObject::connect(b, &QPushButton::clicked, &window(),
                         [f] { common::guarded([&] { f(); }, QStringLiteral(" Fehler")); });
    }

    // The drawing area: Picture1 inside Picture2 at picture, the scroll bars
    // right of and below it (or at the tops left of hScroll and vScroll),
    // scrollThickness twips thick, a click on the drawing, and the commands
    // Command3 and Command4 for the views in y and z at their places. A
    // bordered Picture2 keeps its border in view: Picture1 fills the inside.
    void buildDrawingArea(QWidget* area, const QRectF& picture, const QRectF& viewY, const QRectF& viewZ,
                          const QString& errorTitle, std::optional<QPointF> hScroll = {},
                          std::optional<QPointF> vScroll = {}, double scrollThickness = 255, bool bordered = false)
    {
        if (!hScroll)
            hScroll = QPointF(picture.x(), picture.bottom());
        if (!vScroll)
            vScroll = QPointF(picture.right(), picture.y());
        Window& w = window();
        const auto handler = [&w, errorTitle](auto f) {
            return [&w, errorTitle, f] { common::guarded([&] { f(w); }, errorTitle); };
        };
        w.Picture2 = new platform::PictureBox(area);
        w.Picture2->setObjectName(QStringLiteral("Picture2"));
        platform::setTwipsGeometry(w.Picture2, picture.x(), picture.y(), picture.width(), picture.height());
        if (bordered) {
            w.Picture2->setBorderStyle(1);
            w.Picture2->setBorderTakesRoom(true);
        }
        w.Picture1 = new platform::PictureBox(w.Picture2->inside());
        w.Picture1->setObjectName(QStringLiteral("Picture1"));
        w.Picture1->setBackColor(platform::QBColor(15));
        platform::setTwipsGeometry(w.Picture1, 0, 0, w.Picture2->InnerWidth(), w.Picture2->InnerHeight());
        w.VScroll1 = new platform::ScrollBar(Qt::Vertical, area);
        platform::setTwipsGeometry(w.VScroll1, vScroll->x(), vScroll->y(), scrollThickness, picture.height());
        w.HScroll1 = new platform::ScrollBar(Qt::Horizontal, area);
        platform::setTwipsGeometry(w.HScroll1, hScroll->x(), hScroll->y(), picture.width(), scrollThickness);
        for (platform::ScrollBar* b : {w.HScroll1, w.VScroll1}) {
            b->setSingleStep(100);
            b->setPageStep(100);
            QObject::connect(b, &platform::ScrollBar::Change, &w, handler([this](Window& v) {
                zoomFrame().scrollTo(v.HScroll1->Value(), v.VScroll1->Value());
            }));
        }
        QObject::connect(w.Picture1, &platform::PictureBox::Click, &w, handler([](Window& v) { v.Picture1_Click(); }));
        w.Command3 = new QPushButton(QStringLiteral("Grafik Ansicht y - Richtung"), area);
        platform::setTwipsGeometry(w.Command3, viewY.x(), viewY.y(), viewY.width(), viewY.height());
        QObject::connect(w.Command3, &QPushButton::clicked, &w, handler([](Window& v) { v.Zeichnen(); }));
        w.Command4 = new QPushButton(QStringLiteral("Grafik Ansicht z - Richtung"), area);
        platform::setTwipsGeometry(w.Command4, viewZ.x(), viewZ.y(), viewZ.width(), viewZ.height());
        QObject::connect(w.Command4, &QPushButton::clicked, &w, handler([](Window& v) { v.Zeichnen2(); }));
    }

    // The zoom of the drawing area, made at its first use.
    platform::ZoomFrame& zoomFrame()
    {
        Window& w = window();
        if (!zoom_)
            zoom_ = columns::makeZoomFrame(*w.Picture2, *w.Picture1, *w.HScroll1, *w.VScroll1, [&w] { w.Message(5); });
        return *zoom_;
    }

    // The static system of the option buttons Option2[1], [2] (where the
    // program offers it) and [5]: 1 pendulum column, 2 cantilever, 3 frame
    // column, 4 Euler case 3.
    int systemFromOptions() const
    {
        const Window& w = window();
        const std::pair<std::size_t, int> systems[3] = {{1, 2}, {2, 3}, {5, 4}};
        for (const auto& [option, kind] : systems)
            if (w.Option2[option] && w.Option2[option]->Value())
                return kind;
        return 1;
    }

    // A new position fits the picture to the viewport again; the zoom stays.
    void fitDrawingToView()
    {
        Window& w = window();
        w.Picture1->Move(0, 0, w.Picture2->InnerWidth(), w.Picture2->InnerHeight());
    }

    // A new position is position 1 of no date and no file; the project data
    // dialog asks for the rest, then the saved flag is set.
    void askProjectOfNewPosition(int saved)
    {
        common::ProjectData& pd = suite_.project;
        pd.PositionNumber = common::Cell(QStringLiteral("1"));
        pd.ProjectDate = common::Cell(QString());
        pd.CurrentFileName = common::Cell(QString());
        common::showProjectDataDialog(window());
        DataSaved() = saved;
    }

    // Enter in an input field moves on like Tab; any key marks the position
    // changed.
    void enterMovesOn(int& keyAscii, bool field)
    {
        if (field && keyAscii == 13) {
            keyAscii = 0;
            window().focusNextField();
        }
        DataSaved() = 0;
    }

    // The head restraint of the option buttons Option4[0] to [2]: 1 none,
    // 2 in y, 3 in z.
    int restraintFromOptions() const
    {
        const Window& w = window();
        if (w.Option4[1]->Value())
            return 2;
        if (w.Option4[2]->Value())
            return 3;
        return 1;
    }

    // What the head restraint leaves to the user (the views and the buckling
    // factors beta,y and beta,z), and the view that shows it.
    void showRestraintControls(int restraint, bool held)
    {
        Window& w = window();
        switch (restraint) {
        case 2:
            w.Command3->setEnabled(held);
            w.Command4->setEnabled(true);
            w.Textbox1[0]->setInputenabled(true);
            w.Textbox1[2]->setInputenabled(held);
            w.Zeichnen2();
            break;
        case 3:
            w.Command3->setEnabled(true);
            w.Command4->setEnabled(held);
            w.Textbox1[0]->setInputenabled(held);
            w.Textbox1[2]->setInputenabled(true);
            w.Zeichnen();
            break;
        default:
            w.Command3->setEnabled(true);
            w.Command4->setEnabled(true);
            w.Textbox1[0]->setInputenabled(true);
            w.Textbox1[2]->setInputenabled(true);
            w.redraw();
            break;
        }
    }

    QPointer<platform::Form> dialog_;
    State& state_;
    // The parts of the state the file commands need, reachable where the
    // state's type is only declared.
    common::SuiteSettings& suite_;
    int& saved_;
    bool closeConfirmed_ = false;
    // The file the position on screen came from or went to.
    QString lastFileName_;
    // CurrentFileName before "S&peichern unter" emptied it.
    QString nameBeforeSaveAs_;
    std::function<void()> endProgram_;
    std::unique_ptr<platform::ZoomFrame> zoom_;

private:
    Window& window() { return static_cast<Window&>(*this); }
    const Window& window() const { return static_cast<const Window&>(*this); }
};

} // namespace columns
