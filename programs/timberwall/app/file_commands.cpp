// The project file and the file commands of the main window.
#include "programs/timberwall/app/main_window.h"

#include "common/core/data_file_read.h"
#include "programs/timberwall/app/calculation.h"
#include "programs/timberwall/model/project_file.h"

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
    QString problem;
    // What the file lacks or holds as 0 takes its working value without a word.
    if (!bytes || !readProjectFile(*bytes, m, read, &problem)) {
        // A damaged file names the line and the reason.
        error(QStringLiteral("Die Datei ") + path + QStringLiteral(" konnte nicht geöffnet werden!\n")
              + platform::whyFileRefused(path) + (problem.isEmpty() ? QString() : QLatin1Char('\n') + problem));
        p.CurrentFileName = common::Cell(positionFile_);
        SuppressAssign = false;
        return;
    }
    state_.model = std::move(m);
    p = read;
    takeFileBoardWeights();
    positionFile_ = path;
    Textbox1[0]->setValue(state_.model.WallLength);
    Textbox1[1]->setValue(state_.model.WallHeight);
    Textbox1[2]->setValue(state_.model.WallRibSpacing / 1000);
    setWindowTitle(path);
    DataSaved() = 0;
    SuppressAssign = false;
    Zuweisen();
}

// The self-weight dialog reads the board weights before the wall's first
// calculation sets them: they are those of the file's boards, not those of the
// wall calculated last. A user board naming no row keeps the start value.
void Form1::takeFileBoardWeights()
{
    Model& m = state_.model;
    const UserBoards boards = userBoards(state_);
    const double codes[2] = {materialCodeOf(m.Sheathing1Material), double(m.Sheathing2Material)};
    double* weights[2] = {&m.Sheathing1UnitWeight, &m.Sheathing2UnitWeight};
    for (std::size_t i = 0; i < 2; ++i) {
        if (codes[i] == 13 && !boards.values[i])
            continue;
        *weights[i] = sheathingUnitWeight(codes[i], boards.values[i] ? boards.values[i]->UnitWeight : 0.0);
    }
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
    queryUnload(cancel, unloadMode);
}

void Form1::Form_Unload(bool& cancel)
{
    unloadWindow(cancel);
}

} // namespace timberwall
