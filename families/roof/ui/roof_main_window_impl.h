#pragma once

// The bodies of roof::RoofMainWindow: included by the main window's own
// source, which instantiates the class for its window
// (template class roof::RoofMainWindow<Form1>;) where its Model's data file
// functions are declared.

#include "families/roof/ui/roof_main_window.h"

#include "common/core/place_list.h"
#include "common/core/settings_files.h"
#include "common/core/timber_strengths.h"
#include "common/core/user_materials.h"
#include "common/core/value_cell.h"
#include "common/ui/file_commands.h"
#include "common/ui/guarded.h"
#include "common/ui/program_frame.h"
#include "common/ui/project_data_dialog.h"
#include "common/ui/remarks_dialogs.h"
#include "platform/core/context.h"
#include "platform/core/file_read.h"
#include "platform/core/message_box.h"
#include "platform/ui/button_face.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/twips.h"

#include <QApplication>
#include <QFont>
#include <QPushButton>

#include <algorithm>
#include <iterator>
#include <utility>

namespace roof {

namespace detail {
inline QString errorTitle() { return QStringLiteral(" Fehler"); }

// True for a window whose file dialog keeps only the names of its own open
// and save dialogs (static constexpr bool kFileDialogKeepsOnlyItsOwnNames).
template <class Window>
constexpr bool fileDialogKeepsOnlyItsOwnNames()
{
    if constexpr (requires { Window::kFileDialogKeepsOnlyItsOwnNames; })
        return Window::kFileDialogKeepsOnlyItsOwnNames;
    else
        return false;
}
}

template <class Window>
bool RoofMainWindow<Window>::saveFile(bool carryOn)
{
    platform::doEvents();
    window().Zuweisen();
    common::ProjectData& pd = window().suite().project;
    const QString path = Window::dataFilePath(pd.CurrentFileName.str());
    pd.CurrentFileName = common::Cell(path);
    takeProjectIntoModel();
    QString error;
    if (!saveDataFile(path, window().model(), &error)) {
        window().FileSaved() = 0;
        platform::MsgBox(QStringLiteral("Die Datei ") + path + QStringLiteral(" konnte nicht gespeichert werden !"),
            platform::vbOKOnly | platform::vbCritical, detail::errorTitle());
        // The caption names the file the position now belongs to, written or not.
        window().setWindowTitle(path);
        return false;
    }
    window().FileSaved() = 1;
    window().setWindowTitle(path);
    if constexpr (detail::fileDialogKeepsOnlyItsOwnNames<Window>())
        dialogFileName_ = window().CmDialog1.FileName;
    else
        window().CmDialog1.FileName = path;
    lastFileName_ = path;
    if (carryOn)
        this->CarryOutFileCommand();
    return true;
}

template <class Window>
void RoofMainWindow<Window>::LoadDataFile()
{
    Window& w = window();
    common::ProjectData& pd = w.suite().project;
    const QString path = pd.CurrentFileName.str();
    if (!path.isEmpty() && !Window::isDataFilePath(path)) {
        platform::MsgBox(QStringLiteral("Datei passt nicht zum Programm!"),
            platform::vbOKOnly | platform::vbCritical, detail::errorTitle());
        pd.CurrentFileName = common::Cell(QString());
        return;
    }
    if (path.isEmpty()) {
        w.Zuweisen();
        w.drawUnnamedPosition();
        return;
    }
    auto m = w.model();
    // A damaged file never mixes with the open position.
    QString problem;
    if (!readDataFile(path, m, &problem)) {
        platform::MsgBox(QStringLiteral("Die Datei ") + path
                + QStringLiteral(" konnte nicht geöffnet werden ! Die bisherige Position bleibt erhalten.\n")
                + platform::whyFileRefused(path) + (problem.isEmpty() ? QString() : QLatin1Char('\n') + problem),
            platform::vbOKOnly | platform::vbCritical, detail::errorTitle());
        pd.CurrentFileName = common::Cell(lastFileName_);
        if constexpr (detail::fileDialogKeepsOnlyItsOwnNames<Window>())
            w.CmDialog1.FileName = dialogFileName_;
        else
            w.CmDialog1.FileName = lastFileName_;
        return;
    }
    w.Ruecksetzen();
    w.setInputsLoading(true);
    platform::doEvents();
    w.model() = std::move(m);
    takeProjectFromModel();
    w.setControlsFromModel();
    w.FileSaved() = 0;
    w.setWindowTitle(path);
    if constexpr (detail::fileDialogKeepsOnlyItsOwnNames<Window>())
        dialogFileName_ = w.CmDialog1.FileName;
    else
        w.CmDialog1.FileName = path;
    lastFileName_ = path;
    w.setInputsLoading(false);
    w.Zuweisen();
    w.Ruecksetzen();
    w.drawLoadedPosition();
}

template <class Window>
void RoofMainWindow<Window>::NewDataFile()
{
    Window& w = window();
    common::ProjectData& pd = w.suite().project;
    w.model().remarks.reset();
    pd.PositionText.clear();
    w.setInputsLoading(true);
    w.FileSaved() = 0;
    w.SelectedSpanRow = 0;
    pd.CurrentFileName = common::Cell(QString());
    w.CmDialog1.FileName.clear();
    dialogFileName_.clear();
    lastFileName_.clear();
    w.ComboMat->setListIndex(0);
    w.ComboMat->setEnabled(false);
    w.model().in.UserMaterialIndex = 1;
    w.MaterialBox->setListIndex(5);
    w.resetNewPositionInputs();
    w.setInputsLoading(false);
    w.Ruecksetzen();
    w.Zuweisen();
    w.drawNewPosition();
    pd.PositionNumber = common::Cell(QStringLiteral("1"));
    pd.ProjectDate = common::Cell(QString());
    w.setWindowTitle(QStringLiteral("Neue Datei"));
    common::showProjectDataDialog(w);
    w.FileSaved() = 0;
}

template <class Window>
void RoofMainWindow<Window>::takeProjectIntoModel()
{
    const common::ProjectData& pd = window().suite().project;
    auto& m = window().model();
    m.ProjectName = pd.ProjectName;
    m.PositionNumber = pd.PositionNumber.str();
    m.ProjectDate = pd.ProjectDate.str();
    m.PositionText = pd.PositionText;
}

template <class Window>
void RoofMainWindow<Window>::takeProjectFromModel()
{
    common::ProjectData& pd = window().suite().project;
    const auto& m = window().model();
    pd.ProjectName = m.ProjectName;
    pd.PositionNumber = common::Cell(m.PositionNumber);
    pd.ProjectDate = common::Cell(m.ProjectDate);
    pd.PositionText = m.PositionText;
}


template <class Window>
int& RoofMainWindow<Window>::FileSaved()
{
    return window().state().FileSaved;
}

template <class Window>
common::SuiteSettings& RoofMainWindow<Window>::suite()
{
    return window().state().suite;
}

template <class Window>
common::SuiteCommands RoofMainWindow<Window>::suiteCommands()
{
    Window& w = window();
    common::SuiteCommands c = common::suiteCommands(w, w.CmDialog3, true);
    common::bindFileCommands(c, w);
    c.remarks = [&w] { common::showPositionRemarksDialog(w, common::storeOf(w.model().remarks)); };
    return c;
}

template <class Window>
void RoofMainWindow<Window>::setUpWindow()
{
    Window& w = window();
    w.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                     | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    w.setKeyPreview(true);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    w.setFont(f);
}

template <class Window>
void RoofMainWindow<Window>::LoadUserMaterials()
{
    Window& w = window();
    // Every value is kept as it stands: a text that is no number leaves its
    // box as it is, and a value the design takes unseen (rho,k, fv,k, a
    // charring rate or Kerto-Q flag) of that kind is taken as one not given.
    common::loadUserMaterialTable(w.model().userMaterials, common::UserMaterialReading::numbersIn({}));
    w.ComboMat->Clear();
    for (const common::UserMaterial& u : w.model().userMaterials.materials)
        w.ComboMat->AddItem(u.name());
}

template <class Window>
void RoofMainWindow<Window>::beginFormLoad()
{
    Window& w = window();
    common::SuiteSettings& s = w.suite();
    s.print.PrintPageNumbers = -1;
    s.CloseConfirmed = false;
    w.setWindowTitle(QStringLiteral(" BRAMIL SOFTWARE 2011"));
    w.adjustSize();
    w.centerOnScreen();
    platform::giveLoadedFormsButtonFace(w);
    w.model().remarks.reset();
    s.project.PositionText.clear();
    // Filling the list runs its handler: nothing to read yet.
    w.setInputsLoading(true);
    LoadUserMaterials();
    w.ComboMat->setListIndex(0);
    w.setInputsLoading(false);
    w.ComboMat->setEnabled(false);
    w.model().in.UserMaterialIndex = 1;
    platform::doEvents();
}

template <class Window>
void RoofMainWindow<Window>::startDataFiles(const QString& filter, const QString& extension)
{
    Window& w = window();
    auto& st = w.state();
    st.GraphicValuesOn = 1;
    st.CurrentGraphic = 1;
    w.FileSaved() = 0;
    st.GraphicDrawn = 0;
    PendingFileCommand.clear();
    common::ProjectData& pd = w.suite().project;
    common::setUpDataFileDialog(w.CmDialog1, filter, extension, pd.ProjectPath);
    pd.CurrentFileName = common::Cell(QString());
}

template <class Window>
void RoofMainWindow<Window>::readPlaceLists()
{
    auto& m = window().model();
    const platform::Context& c = platform::Context::instance();
    m.PlaceList.clear();
    m.SiteIndex = 1;
    // Each list takes as many places as its count line gives; the places it
    // does not hold are missing ones, and the user places follow those of
    // "D.dat".
    const auto readList = [&](const QString& name) {
        std::vector<common::PlaceRecord> list;
        int count = 0;
        common::loadPlaceListFile(c.programFile(name), list, kMostPlacesOfAList, &count);
        common::addMissingPlaces(list, std::size_t(count));
        m.PlaceList.insert(m.PlaceList.end(), std::make_move_iterator(list.begin()),
                           std::make_move_iterator(list.end()));
        return count;
    };
    readList(common::kPlaceFileName);
    m.UserPlaceCount = readList(common::kUserPlaceFileName);
}

template <class Window>
void RoofMainWindow<Window>::fillMaterialList()
{
    Window& w = window();
    w.MaterialBox->Clear();
    for (int i = 1; i <= common::kTimberClassCount; ++i)
        w.MaterialBox->AddItem(common::timberClassName(i));
    w.MaterialBox->setListIndex(5);
}

template <class Window>
void RoofMainWindow<Window>::buildMainWindow()
{
    Window& w = window();
    setUpWindow();
    // The toolbar's result commands calculate only when a leave has dropped
    // the results, and a span typed into the table reaches it only when the
    // cell is left: each command takes the focused entry first.
    w.setCommandsTakeFocusedEntry(true);
    w.buildMenu();
    w.buildWindow();
    // The window itself: its toolbar and status bar strips count in its
    // inner size.
    relayout_.setForm(&w);
    followTableFocus();
}

template <class Window>
void RoofMainWindow<Window>::releaseWindow(std::initializer_list<platform::Form*> windows)
{
    Window& w = window();
    // The table ends an open edit when it goes: no handler of ours then.
    w.Tabelle1->ClickRow = nullptr;
    w.Tabelle1->OnStartEditing = nullptr;
    w.Tabelle1->OnEndEditing = nullptr;
    delete dialog_.data();
    for (platform::Form* f : windows)
        delete f;
    delete forceGraphics_.data();
    QObject::disconnect(qApp, nullptr, &w, nullptr);
    for (QObject* o : w.template findChildren<QObject*>())
        QObject::disconnect(o, nullptr, &w, nullptr);
}

template <class Window>
void RoofMainWindow<Window>::buildMaterialControls(QWidget* frame, double infoTop)
{
    Window& w = window();
    w.MaterialBox = new platform::ComboBox(frame);
    w.MaterialBox->setObjectName(QStringLiteral("MaterialBox"));
    platform::setTwipsGeometry(w.MaterialBox, 120, 260, 3735, 330);
    w.ComboMat = new platform::ComboBox(frame);
    w.ComboMat->setObjectName(QStringLiteral("ComboMat"));
    platform::setTwipsGeometry(w.ComboMat, 120, 600, 3735, 330);
    w.ComProfile = new QPushButton(QStringLiteral("..."), frame);
    w.ComProfile->setToolTip(QStringLiteral("eigene Materialien definieren / verwalten"));
    platform::setTwipsGeometry(w.ComProfile, 3960, 600, 360, 330);
    w.ComInfo3 = new QPushButton(QStringLiteral("?"), frame);
    w.ComInfo3->setToolTip(QStringLiteral("Info zur Bemessung"));
    platform::setTwipsGeometry(w.ComInfo3, 4080, infoTop, 255, 255);
}

template <class Window>
void RoofMainWindow<Window>::setUpSpanColumn(float columnWidth, bool twoRows)
{
    using common::Cell;
    auto* t = window().Tabelle1;
    t->setCols(1);
    t->setRows(1);
    t->setColCaption(Cell(1), QStringLiteral("Feldlänge [m]"));
    t->setElement(Cell(1), 1);
    if (columnWidth > 0)
        t->setColWidth(Cell(1), columnWidth);
    t->setCellPrec(Cell(1), QStringLiteral("0.000"));
    t->setCellLocked(Cell(1), false);
    t->setCellmaxLength(Cell(1), 7);
    t->setCellValidation(Cell(1), true);
    t->setCellmaxValue(Cell(1), Cell(30.0));
    t->setCellminValue(Cell(1), Cell(0.1));
    t->RemoveRow(Cell(1));
    SelectedSpanRow = 0;
    if (!twoRows)
        return;
    t->AddRow();
    t->AddRow();
    t->setValue(Cell(1), Cell(1), Cell(3.0));
    t->setValue(Cell(2), Cell(1), Cell(2.5));
}

template <class Window>
template <class Graphics, class Shown>
void RoofMainWindow<Window>::openForceGraphics(Shown& shown)
{
    Window& w = window();
    if (auto* open = static_cast<Graphics*>(forceGraphics_.data())) {
        // Shown again it keeps its load case, line and zoom; a calculation
        // just run must not leave the picture of the one before.
        if (calculatedForResults_)
            open->redraw();
        open->show();
        open->raise();
        open->activateWindow();
        return;
    }
    auto* g = new Graphics(w.model(), w, shown);
    g->GraphicDrawn = &w.state().GraphicDrawn;
    g->setDeleteOnUnload(true);
    forceGraphics_ = g;
    g->centerOver(&w);
    g->show();
}

template <class Window>
void RoofMainWindow<Window>::followTableFocus()
{
    Window& w = window();
    QObject::connect(qApp, &QApplication::focusChanged, &w, [this, &w](QWidget*, QWidget* now) {
        common::guarded([&] {
            // A switch to another window (or the program losing the focus)
            // leaves the table as it was, and the return to it enters
            // nothing: only a move within the window counts.
            if (!now || !w.Tabelle1 || now->window() != w.Tabelle1->window())
                return;
            const bool inTable = (now == w.Tabelle1 || w.Tabelle1->isAncestorOf(now));
            if (inTable && !tableHasFocus_) {
                tableHasFocus_ = true;
                w.Tabelle1_GotFocus();
            } else if (!inTable && tableHasFocus_) {
                tableHasFocus_ = false;
                w.tableLostFocus();
            }
        }, detail::errorTitle());
    });
}


template <class Window>
void RoofMainWindow<Window>::Picture1_Click()
{
    window().zoomClick(true);
}

template <class Window>
void RoofMainWindow<Window>::Picture2_Click()
{
    window().zoomClick(false);
}

template <class Window>
bool RoofMainWindow<Window>::resultAccess()
{
    Window& w = window();
    w.model().SystemUnstable = 0;
    w.Zuweisen();
    calculatedForResults_ = !w.model().AnalysisValid;
    if (calculatedForResults_)
        w.RunCalculation();
    return w.model().SystemUnstable != 1;
}

template <class Window>
template <class Labels>
void RoofMainWindow<Window>::showLabels(const Labels& labels)
{
    using Colour = std::decay_t<decltype(labels[0].colour)>;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        window().Label2[i]->setText(labels[i].text);
        if (labels[i].colour == Colour::Black)
            window().Label2[i]->setStyleSheet(QStringLiteral("color: rgb(0, 0, 0)"));
        else if (labels[i].colour == Colour::DarkRed)
            window().Label2[i]->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0)"));
    }
}

template <class Window>
void RoofMainWindow<Window>::showDialog(platform::Form* dialog, const QWidget* centreOver)
{
    dialog->setDeleteOnUnload(true);
    dialog_ = dialog;
    if (centreOver)
        dialog->centerOver(centreOver);
    else
        dialog->centerOnScreen();
    dialog->showModeless(&window());
}

template <class Window>
void RoofMainWindow<Window>::unloadWindow(bool& cancel)
{
    if (!common::unloadMainWindow(window(), &window(), endProgram_))
        cancel = true;
}

} // namespace roof
