// The data file of the position and the file commands of the main window.
#include "programs/padfooting/app/main_window.h"

#include "programs/padfooting/app/column_loads.h"
#include "programs/padfooting/model/data_file.h"

#include "common/ui/file_commands.h"
#include "common/core/project_data.h"
#include "common/ui/project_data_dialog.h"
#include "common/ui/save_question.h"
#include "platform/core/file_read.h"
#include "platform/core/message_box.h"
#include "platform/ui/controls.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace padfooting {

using platform::MsgBox;

void Form1::takeProjectIntoModel()
{
    Model& m = state_.model;
    const common::ProjectData& p = state_.suite.project;
    m.ProjectName = p.ProjectName;
    m.PositionNumber = p.PositionNumber;
    m.ProjectDate = p.ProjectDate;
    m.PositionText = p.PositionText;
    m.ProjectPath = p.ProjectPath;
    const common::PositionRemarks& r = state_.remarks;
    for (int i = 1; i <= 3; ++i)
        m.PreliminaryRemarkLines[i] = r.PreliminaryRemarkLines.inRange(i) ? r.PreliminaryRemarkLines(i) : QString();
    m.RemarkLineCount = r.RemarkLineCount;
    const int lines = std::max<int>({r.RemarkLines.ubound(), int(r.RemarkLineCount), 0});
    m.RemarkLines.assign(std::size_t(lines) + 1, QString());
    for (int i = 1; i <= lines; ++i)
        m.RemarkLines[std::size_t(i)] = r.RemarkLines.inRange(i) ? r.RemarkLines(i) : QString();
}

void Form1::takeProjectFromModel()
{
    const Model& m = state_.model;
    common::ProjectData& p = state_.suite.project;
    p.ProjectName = m.ProjectName;
    p.PositionNumber = m.PositionNumber;
    p.ProjectDate = m.ProjectDate;
    p.PositionText = m.PositionText;
    common::PositionRemarks& r = state_.remarks;
    r.PreliminaryRemarkLines.redim(common::Bounds{1, 3});
    for (int i = 1; i <= 3; ++i)
        r.PreliminaryRemarkLines(i) = m.PreliminaryRemarkLines[i];
    r.RemarkLineCount = m.RemarkLineCount;
    const int lines = m.RemarkLineCount < 1 ? 200 : int(m.RemarkLineCount);
    r.RemarkLines.redim(common::Bounds{1, lines});
    for (int i = 1; i <= lines && std::size_t(i) < m.RemarkLines.size(); ++i)
        r.RemarkLines(i) = m.RemarkLines[std::size_t(i)];
}

void Form1::saveFile()
{
    lastSaveOk_ = false;
    common::ProjectData& p = state_.suite.project;
    const QString path = withDataFileExtension(p.CurrentFileName.str());
    // No name of its own: never a file called ".pd2", the dialog asks.
    if (path.isEmpty()) {
        CmDialog1.FileName.clear();
        ChooseFileToSave();
        return;
    }
    Zuordnen();
    takeProjectIntoModel();
    p.CurrentFileName = common::Cell(path);
    state_.model.CurrentFileName = path;
    QString error;
    if (!saveDataFile(path, state_.model, &error)) {
        // The old file stays as it was; the position is still unsaved.
        QApplication::beep();
        DataSaved() = 0;
        MsgBox(QStringLiteral("Die Datei konnte nicht gespeichert werden, die bisherige Datei bleibt erhalten:\n") + path,
               platform::vbOKOnly | platform::vbCritical, QStringLiteral(" Fehler"));
        return;
    }
    lastSaveOk_ = true;
    DataSaved() = 1;
    // The dialog's name stays what the open and save dialogs gave it: a name
    // chosen in "Projektdaten" does not make "Speichern" skip the dialog.
    setWindowTitle(path);
    CarryOutFileCommand();
}

void Form1::openDataFile(const QString& path)
{
    state_.suite.project.CurrentFileName = common::Cell(path);
    LoadDataFile();
}

void Form1::LoadDataFile()
{
    common::ProjectData& p = state_.suite.project;
    const QString path = p.CurrentFileName.str();
    if (!hasDataFileExtension(path)) {
        MsgBox(QStringLiteral("Datei passt nicht zum Programm!"), platform::vbOKOnly | platform::vbCritical,
               QStringLiteral(" Fehler"));
        p.CurrentFileName = common::Cell(QString());
        return;
    }
    Model m = state_.model;
    QString problem;
    const ReadOutcome outcome = readDataFile(path, m, nullptr, &problem);
    if (outcome != ReadOutcome::Loaded) {
        MsgBox(outcome == ReadOutcome::Missing
                   ? QStringLiteral("Die Datei konnte nicht gelesen werden:\n") + path + QLatin1Char('\n') + platform::fileReadProblem(path)
                   : QStringLiteral("Die Datei ist unvollständig oder beschädigt und wurde nicht geladen:\n") + path
                         + (problem.isEmpty() ? QString() : QLatin1Char('\n') + problem),
               platform::vbOKOnly | platform::vbCritical, QStringLiteral(" Fehler"));
        p.CurrentFileName = common::Cell(QString());
        return;
    }
    LoadingInProgress = true;
    m.ActiveCollective = 1;
    m.CurrentFileName = path;
    m.ProjectPath = p.ProjectPath;
    state_.model = std::move(m);
    takeProjectFromModel();
    DataSaved() = 0;
    setWindowTitle(path);
    setControlsFromModel();
    if (state_.model.ColumnLoadsRead && state_.model.AutoRefreshColumnLoads)
        RefreshColumnLoads();
    Zuordnen();
    LoadingInProgress = false;
    Zuordnen();
}

void Form1::RefreshColumnLoads()
{
    Model& m = state_.model;
    common::LoadTransfer t;
    common::LoadTransferRead read = common::LoadTransferRead::Incomplete;
    const bool opened = common::readLoadTransferFile(m.ColumnLoadFile, t, &read);
    // A file missing, damaged or cut short: the old loads stay either way.
    if (!opened || read != common::LoadTransferRead::Complete) {
        MsgBox(QStringLiteral("Lasten aus Stütze konnten nicht aktualisiert werden (Datei nicht gefunden), alte "
                              "Lasten werden angesetzt!"),
               platform::vbOKOnly | platform::vbInformation, QStringLiteral("Fehler beim Laden der Lasten aus Stütze"));
        return;
    }
    state_.ColumnLoadTransfer = t;
    applyColumnLoads(t, m.WindAlternating, ColumnLoadUse::Refresh, m);
    MsgBox(QStringLiteral("Lasten aus Stütze Position ") + t.PositionNumber.str() + QStringLiteral(" wurden aktualisiert!"),
           platform::vbOKOnly | platform::vbInformation, QStringLiteral("Laden der Lasten aus Stütze"));
}

void Form1::SetNewFileDefaults()
{
    common::ProjectData& p = state_.suite.project;
    p.PositionNumber = common::Cell(QString());
    p.ProjectDate = common::Cell(QString());
    p.PositionText.clear();
    CmDialog1.FileName.clear();
    LoadingInProgress = true;
    state_.remarks.PreliminaryRemarkLines.redim(common::Bounds{1, 20});
    state_.remarks.RemarkLines.redim(common::Bounds{1, 20});
    state_.remarks.RemarkLineCount = 0;
    for (int i : {0, 1, 2})
        Label4[i]->clear();
    state_.model.setNewFileDefaults();
    state_.model.ActiveCollective = 1;
    setControlsFromModel();
    LoadingInProgress = false;
    Zuordnen();
    p.PositionNumber = common::Cell(QStringLiteral("1"));
    p.ProjectDate = common::Cell(QString());
    setWindowTitle(QStringLiteral("Neue Datei"));
    p.CurrentFileName = common::Cell(QString());
    state_.model.CurrentFileName.clear();
    mnuProjekt_Click();
    DataSaved() = 0;
}

void Form1::Form_QueryUnload(bool& cancel, int unloadMode)
{
    // The window system's close asks the save question first, as the menu does.
    if (!mayClose(unloadMode))
        cancel = true;
}

void Form1::Form_Unload(bool& cancel)
{
    if (!common::unloadMainWindow(*this, this, endProgram_))
        cancel = true;
}

} // namespace padfooting
