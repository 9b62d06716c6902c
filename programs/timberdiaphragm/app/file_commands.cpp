// The project file, the wall import and the file commands of the main window.
#include "programs/timberdiaphragm/app/main_window.h"

#include "common/core/data_file_read.h"
#include "programs/timberdiaphragm/model/project_file.h"
#include "programs/timberdiaphragm/analysis/wall_import.h"

#include "common/ui/file_commands.h"
#include "common/core/project_data.h"
#include "common/ui/project_data_dialog.h"
#include "common/ui/save_question.h"
#include "platform/core/file_read.h"
#include "platform/core/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/value_box.h"

#include <QFile>

#include <optional>

namespace timberdiaphragm {

using platform::MsgBox;

namespace {

const QString ErrorTitle = QStringLiteral(" Fehler");

std::optional<QByteArray> readWholeFile(const QString& path)
{
    QByteArray bytes;
    if (platform::readRegularFile(path, bytes) != platform::FileRead::Ok)
        return std::nullopt;
    return bytes;
}

void error(const QString& text)
{
    MsgBox(text, platform::vbOKOnly | platform::vbCritical, ErrorTitle);
}

} // namespace

// --- project file --------------------------------------------------------------

QString Form1::dataFilePath(const QString& name)
{
    return withProjectFileExtension(name);
}

QByteArray Form1::positionBytes()
{
    return projectFileBytes(state_.model, state_.suite.project);
}

void Form1::LoadDataFile()
{
    ClearPlanView();
    common::ProjectData& p = state_.suite.project;
    const QString path = p.CurrentFileName.str();
    if (!hasProjectFileExtension(path)) {
        error(QStringLiteral("Datei passt nicht zum Programm!"));
        p.CurrentFileName = common::Cell(QString());
        return;
    }
    Model m = state_.model;
    // A file of an older version leaves out the later records: they take the
    // new-position values, so the same file always gives the same design.
    // The reserved flag counts in no result and stays as it was.
    applyNewFileValues(m, state_.siteDefaults);
    m.ReservedPanelFlag = state_.model.ReservedPanelFlag;
    common::ProjectData read = p;
    read.PositionText.clear();
    const std::optional<QByteArray> bytes = readWholeFile(path);
    ProjectFileReport report;
    const ProjectFileRead outcome = bytes ? readProjectFile(*bytes, m, read, &report) : ProjectFileRead::Unreadable;
    if (outcome != ProjectFileRead::Loaded) {
        error(bytes && !report.reason.isEmpty()
                  ? QStringLiteral("Die Datei ") + path + QStringLiteral(" konnte nicht geöffnet werden!\n")
                        + report.reason
                  : QStringLiteral("Die Datei ") + path + QStringLiteral(" konnte nicht geöffnet werden!\n")
                        + platform::whyFileRefused(path));
        // The position on screen stays, and with it the file it belongs to.
        p.CurrentFileName = common::Cell(positionFile_);
        Zeichnen1();
        return;
    }
    state_.model = std::move(m);
    p = read;
    positionFile_ = path;
    Textbox1[0]->setValue(state_.model.bx());
    Textbox1[1]->setValue(state_.model.DiaphragmHeight);
    setWindowTitle(path);
    DataSaved() = 0;
    Zuweisen();
}

void Form1::NewDataFile()
{
    common::ProjectData& p = state_.suite.project;
    p.PositionText.clear();
    DataSaved() = 0;
    List1->Clear();
    state_.MessageCount = 0;
    state_.MessageList.redim(common::Bounds{1, MaxMessages});
    applyNewFileValues(state_.model, state_.siteDefaults);
    Textbox1[0]->setValue(12.0);
    Textbox1[1]->setValue(10.0);
    ClearPlanView();
    Zuweisen();
    setWindowTitle(QStringLiteral("Neue Datei"));
    p.CurrentFileName = common::Cell(QString());
    positionFile_.clear();
    CmDialog1.FileName.clear();
    p.PositionNumber = common::Cell(QStringLiteral("1"));
    p.ProjectDate = common::Cell(QString());
    mnuProjekt_Click();
}

// --- wall import ---------------------------------------------------------------

void Form1::Command8_Click()
{
    if (MsgBox(QStringLiteral("Durch das Importieren werden die eingegebenen Geometriedaten überschrieben! "
                              "Weitermachen?"),
               platform::vbYesNo | platform::vbExclamation, QStringLiteral("Achtung")) != platform::vbYes)
        return;
    CmDialog11.CancelError = true;
    CmDialog11.FileName.clear();
    CmDialog11.Filter = QStringLiteral("Tesmora (*.wtx)|*.wtx");
    CmDialog11.FilterIndex = 1;
    CmDialog11.DefaultExt = QStringLiteral("wtx");
    CmDialog11.Flags = platform::cdlOFNFileMustExist;
    if (CmDialog11.ShowOpen() == platform::DialogResult::Cancelled)
        return;
    const std::optional<QByteArray> bytes = readWholeFile(CmDialog11.FileName);
    WallImport in;
    QString problem;
    if (!bytes || !readWallImport(*bytes, in, &problem)) {
        // The walls of the position stay as they were.
        error(QStringLiteral("Die Datei ") + CmDialog11.FileName + QStringLiteral(" konnte nicht gelesen werden!\n")
              + (bytes ? problem : platform::whyFileRefused(CmDialog11.FileName)));
        return;
    }
    applyWallImport(in, state_.model);
    if (in.MaxX > 0)
        Textbox1[0]->setValue(in.MaxX);
    if (in.MaxY > 0)
        Textbox1[1]->setValue(in.MaxY);
    Zuweisen();
    Zeichnen1();
}

// --- file commands -------------------------------------------------------------

void Form1::Form_QueryUnload(bool& cancel, int unloadMode)
{
    queryUnload(cancel, unloadMode);
}

void Form1::Form_Unload(bool& cancel)
{
    unloadWindow(cancel);
}

} // namespace timberdiaphragm
