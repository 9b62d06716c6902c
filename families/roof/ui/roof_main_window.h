#pragma once

#include "common/core/settings_files.h"
#include "common/ui/form_resize.h"
#include "common/ui/project_data_dialog.h"
#include "common/ui/suite_main_window.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/twips.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>

#include <functional>
#include <initializer_list>
#include <type_traits>
#include <utility>

namespace common {
struct SuiteCommands;
}

namespace roof {

// The count line of a place list sizes the list, the places it does not
// hold left empty; a count beyond a million places (each of 14 values)
// would ask for more memory than the program can be given, so it is refused
// as a count, and with it every place of its list.
inline constexpr int kMostPlacesOfAList = 1000000;

// What the roof programs' main windows share: the data file commands, the
// start-up steps and the release. Window (which holds roof::WindowControls)
// gives state(), model(), Zuweisen(), Ruecksetzen(), setControlsFromModel(),
// buildMenu(), buildWindow(), its span table Tabelle1 and the hooks
//   static QString dataFilePath(const QString& name)  (name with the extension)
//   static bool isDataFilePath(const QString& path)
//   void setInputsLoading(bool loading)
//   void resetNewPositionInputs()   (table, snapshots, defaults, no results)
//   void drawUnnamedPosition()      (the open command found no file name)
//   void drawLoadedPosition()
//   void drawNewPosition()
//   void tableLostFocus()           (the span table Tabelle1 lost the focus)
//   void zoomClick(bool onCanvas)   (a click on the drawing or its frame)
//   static constexpr bool kFileDialogKeepsOnlyItsOwnNames  (optional: a save
//     or open leaves the file dialog's name as its own dialogs set it)
// saveDataFile and readDataFile are the ones beside Window's Model. The
// bodies are in roof_main_window_impl.h.
template <class Window>
class RoofMainWindow : public common::SuiteMainWindow<Window> {
public:
    using common::SuiteMainWindow<Window>::SuiteMainWindow;

    // False when the position was not written (the old file stays).
    bool saveFile(bool carryOn);
    void saveFile() override { saveFile(true); }

    // Opens the file CurrentFileName names; a refused file leaves the position as it was.
    void LoadDataFile();
    void NewDataFile();
    // The user's own materials from their file into ComboMat.
    void LoadUserMaterials();

    void Picture1_Click();
    void Picture2_Click();
    platform::Form* openDialog() const { return dialog_.data(); }

    int& FileSaved();
    common::SuiteSettings& suite() override;

    // What ends the program once the main window is unloaded; tests keep
    // their process.
    void setProgramEndHandler(std::function<void()> handler) { endProgram_ = std::move(handler); }

    QString PendingFileCommand;
    int SelectedSpanRow = 0;

    // The force-graphics window while it is open (it leaves us usable).
    platform::Form* forceGraphicsWindow() const { return forceGraphics_.data(); }

protected:
    // --- common::FileCommands
    bool writePosition(bool carryOn) override { return saveFile(carryOn); }
    void readPosition() override { LoadDataFile(); }
    void startNewPosition() override { NewDataFile(); }
    int savedFlag() override { return window().FileSaved(); }
    void setSavedFlag(int saved) override { window().FileSaved() = saved; }
    QString& pendingFileCommand() override { return window().PendingFileCommand; }
    common::SuiteSettings& fileSettings() override { return window().suite(); }
    void showProjectData() override { common::showProjectDataDialog(window()); }

    void takeProjectIntoModel();
    void takeProjectFromModel();
    // The suite's menu commands with the position's remarks.
    common::SuiteCommands suiteCommands();
    // Window flags, font and key preview of the main window.
    void setUpWindow();
    // Form_Load's first steps: print and close settings, title, the window
    // centred, the button face as background of every loaded window, no remarks, the user materials listed (their handler kept
    // out) with none chosen.
    void beginFormLoad();
    // The drawing's first state, nothing saved or pending, the data-file
    // dialog for `extension` and no file name.
    void startDataFiles(const QString& filter, const QString& extension);
    // The shipped and the user's places, by the lists' count lines; the
    // first one chosen.
    void readPlaceLists();
    // The timber classes in MaterialBox, class 6 chosen.
    void fillMaterialList();
    // The whole window at start: set-up, Window's buildMenu and buildWindow,
    // the re-layout and the span table's focus watch.
    void buildMainWindow();
    // The destructor's part: the span table's handlers off, the open
    // dialog, `windows` and the force graphics deleted, our connections cut.
    void releaseWindow(std::initializer_list<platform::Form*> windows);
    // The material lists, "..." and "?" in the material frame; the "?"
    // stands at `infoTop`.
    void buildMaterialControls(QWidget* frame, double infoTop);
    // The span table's one column "Feldlänge [m]" (its width only when
    // given), no rows; with `twoRows` the spans 3,0 and 2,5 m.
    void setUpSpanColumn(float columnWidth, bool twoRows);
    // The force graphics beside the main window: one at a time; `shown` is
    // what the window starts with.
    template <class Graphics, class Shown>
    void openForceGraphics(Shown& shown);
    // Tabelle1_GotFocus when the focus enters the span table Tabelle1 (or a
    // control in it), tableLostFocus when it leaves.
    void followTableFocus();

    // The result command of the toolbar: false when the system is unstable.
    bool resultAccess();
    // The nine result labels Label2, black or dark red.
    template <class Labels>
    void showLabels(const Labels& labels);
    // A dialog in the screen's centre, or centred over centreOver, without
    // waiting; it deletes itself when unloaded.
    void showDialog(platform::Form* dialog, const QWidget* centreOver = nullptr);
    // Form_Unload: the window goes and the program ends, unless refused.
    void unloadWindow(bool& cancel);

    // The file the position on screen came from or went to.
    QString lastFileName_;
    // The file dialog's name after the last open or save, for a window
    // whose dialog keeps only its own names.
    QString dialogFileName_;
    // The dialog a command opened last, while it is open.
    QPointer<platform::Form> dialog_;
    QPointer<platform::Form> forceGraphics_;
    common::FormResize relayout_{QStringList(), true};
    bool tableHasFocus_ = false;
    // The last result access ran the calculation.
    bool calculatedForResults_ = false;
    std::function<void()> endProgram_ = [] { QCoreApplication::quit(); };

private:
    Window& window() { return static_cast<Window&>(*this); }
};

} // namespace roof
