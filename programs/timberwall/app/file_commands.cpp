// The project file and the file commands of the main window.
#include "programs/timberwall/app/main_window.h"

#include "programs/timberwall/model/project_file.h"

#include "common/ui/file_commands.h"
#include "common/core/project_data.h"
#include "common/ui/project_data_dialog.h"
#include "common/ui/save_question.h"
#include "platform/core/file_read.h"
#include "platform/core/file_save.h"
#include "platform/core/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QFile>

#include <optional>

namespace timberwall {

using platform::MsgBox;

namespace {

std::optional<QByteArray> readWholeFile(const QString& path)
{
    QByteArray bytes;
    if (platform::readRegularFile(path, bytes) != platform::FileRead::Ok)
        return std::nullopt;
    return bytes;
}

void error(const QString& text)
{
    MsgBox(text, platform::vbOKOnly | platform::vbCritical, QStringLiteral(" Fehler"));
}

} // namespace

// --- project file --------------------------------------------------------------

void Form1::saveFile()
{
    lastSaveOk_ = false;
    common::ProjectData& p = state_.suite.project;
    const QString path = withProjectFileExtension(p.CurrentFileName.str());
    // No name of its own: never a file called only by its extension.
    if (path.isEmpty()) {
        ChooseFileToSave();
        return;
    }
    Zuweisen();
    p.CurrentFileName = common::Cell(path);
    // Through a temporary file beside the target: a failed save leaves the
    // previous file whole.
    QString why;
    if (!platform::saveFileAtomically(path, projectFileBytes(state_.model, p), &why)) {
        QApplication::beep();
        DataSaved() = 0;
        PendingFileAction.clear();
        error(QStringLiteral("Die Datei ") + path + QStringLiteral(" konnte nicht gespeichert werden!\n") + why);
        // The wall still belongs to the file it came from.
        p.CurrentFileName = common::Cell(positionFile_);
        return;
    }
    lastSaveOk_ = true;
    positionFile_ = path;
    setWindowTitle(path);
    DataSaved() = 1;
    CarryOutFileCommand();
}

void Form1::LoadDataFile()
{
    ClearStatusAndDrawing(1);
    SuppressAssign = true;
    common::ProjectData& p = state_.suite.project;
    const QString path = p.CurrentFileName.str();
    if (!hasProjectFileExtension(path)) {
        error(QStringLiteral("Datei passt nicht zum Programm!"));
        p.CurrentFileName = common::Cell(QString());
        SuppressAssign = false;
        return;
    }
    // A fresh wall: a file without its last record takes the new-wall values
    // there, and nothing of the wall on screen mixes in.
    Model m;
    m.DataSaved = DataSaved();
    common::ProjectData read = p;
    read.PositionText.clear();
    const std::optional<QByteArray> bytes = readWholeFile(path);
    if (!bytes || !readProjectFile(*bytes, m, read)) {
        error(QStringLiteral("Die Datei ") + path + QStringLiteral(" konnte nicht geöffnet werden!\n")
              + platform::whyFileRefused(path));
        p.CurrentFileName = common::Cell(positionFile_);
        SuppressAssign = false;
        return;
    }
    state_.model = std::move(m);
    p = read;
    positionFile_ = path;
    Textbox1[0]->setValue(state_.model.WallLength);
    Textbox1[1]->setValue(state_.model.WallHeight);
    Textbox1[2]->setValue(state_.model.WallRibSpacing / 1000);
    setWindowTitle(path);
    DataSaved() = 0;
    SuppressAssign = false;
    Zuweisen();
}

void Form1::NewDataFile()
{
    common::ProjectData& p = state_.suite.project;
    p.PositionText.clear();
    SuppressAssign = true;
    DataSaved() = 0;
    List1->Clear();
    state_.MessageCount = 0;
    state_.MessageList.redim(common::Bounds{1, MaxMessages});
    setStartFields();
    applyNewWallValues(state_.model);
    SuppressAssign = false;
    ClearStatusAndDrawing(1);
    Zuweisen();
    setWindowTitle(QStringLiteral("Neue Datei"));
    p.CurrentFileName = common::Cell(QString());
    positionFile_.clear();
    p.PositionNumber = common::Cell(QStringLiteral("1"));
    p.ProjectDate = common::Cell(QString());
    mnuProjekt_Click();
}

// --- file commands -------------------------------------------------------------

void Form1::Form_QueryUnload(bool& cancel, int unloadMode)
{
    // The window's close box asks the save question too, as the menu does.
    if (!mayClose(unloadMode))
        cancel = true;
}

void Form1::Form_Unload(bool& cancel)
{
    if (!common::unloadMainWindow(*this, this, endProgram_))
        cancel = true;
}

} // namespace timberwall
