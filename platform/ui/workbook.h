#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QThreadPool;

namespace platform {

// How the desktop opens a document type: a program and its arguments, in
// which "%f" stands for the document's path.
struct DesktopCommand {
    QString program;
    QStringList arguments;
};

// The MIME type of .xlsx workbooks.
QString workbookMimeType();

// The command of a desktop entry's Exec line for one file: field codes %f,
// %F, %u, %U become the path (as one argument), %% a percent sign, the others
// go; without a file code the path is appended. Quoting and escapes follow
// the desktop-entry rules. Nothing when the line holds no program.
std::optional<DesktopCommand> desktopExecCommand(const QString& execLine, const QString& path);

// The desktop's application for a MIME type (xdg-mime and its desktop
// entry); nothing when there is none. Tests replace the lookup.
using DesktopApplicationLookup = std::function<std::optional<DesktopCommand>(const QString& mimeType)>;
std::optional<DesktopCommand> desktopApplicationFor(const QString& mimeType);
void setDesktopApplicationLookup(DesktopApplicationLookup lookup);

// The PNG form of a picture for a workbook; empty when it cannot be
// encoded. Called on worker threads. Tests replace the encoder; an empty
// function restores the built-in one.
using PictureEncoder = std::function<QByteArray(const QImage& picture)>;
QByteArray encodeWorkbookPicture(const QImage& picture);
void setPictureEncoder(PictureEncoder encoder);

// The progress of a workbook's release: done of total steps.
using WorkbookProgress = std::function<void(int done, int total)>;

// A new workbook that goes to the desktop's spreadsheet application: cells
// of the active sheet by row and column from 1, sheets named "Tabelle1",
// "Tabelle2", ... in the order they were added, pictures at an anchor cell.
// The file opens on the sheet that was active last. Nothing is written to
// disk until release().
class Workbook {
public:
    // A workbook with its first sheet active. Without a spreadsheet
    // application that can be started: "Konnte Excel nicht finden !"
    // (title "Problem", stop icon) and nothing.
    static std::unique_ptr<Workbook> create();
    ~Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    // Adds a sheet behind the others and makes it the active one. The one
    // before is finished: it is written on a thread of its own meanwhile.
    void addSheet();
    int sheetCount() const { return int(sheets_.size()); }
    int activeSheet() const { return active_; }

    // A number, shown with a format code ("0.000") or in the general format.
    // A cell outside the sheet's range is left out.
    void setNumber(int row, int column, double value, const QString& formatCode = QString());
    // A text, with a number format for the cell where one is given; an empty
    // text with a format leaves a blank cell that carries the format.
    void setText(int row, int column, const QString& text, const QString& formatCode = QString());
    // A picture with its top-left corner at the cell, stored as PNG (not
    // deflated once more; equal pictures as one file). It is encoded on a
    // worker thread from a copy while the sheets are filled.
    void insertPicture(int row, int column, const QImage& picture);

    // Writes the workbook into a new file "<name>.xlsx" (else "Export.xlsx")
    // in a fresh temporary folder and opens it with the application. The
    // file is written beside under a temporary name and renamed when
    // complete. A failure, a picture that could not be encoded among them,
    // is reported in German with the file's path; an application that does
    // not start, as a missing one. False then, and nothing is left under
    // that path. progress counts the pictures' encoding and, as the last
    // step, the writing.
    bool release(const QString& name, const WorkbookProgress& progress = {});
    // The file written by release().
    QString filePath() const { return filePath_; }

private:
    explicit Workbook(DesktopCommand application);
    struct Cell {
        bool isText = false;
        double number = 0;
        QString text;
        QString format;
    };
    struct Picture {
        int row = 0, column = 0;
        std::shared_future<QByteArray> png;
    };
    struct Sheet {
        std::map<std::pair<int, int>, Cell> cells;
        std::vector<Picture> pictures;
    };
    struct Writer;
    // The active sheet, finished, to the writer.
    void handOver();
    bool writeBeside(const QString& target, const WorkbookProgress& progress, QString* error);
    bool writeAll(const QString& target, const WorkbookProgress& progress, QString* error);
    // Waits for the pictures' encoding; false with the first that failed.
    bool encoded(const WorkbookProgress& progress, QString* error);
    // The pictures, then the writing.
    int releaseSteps() const;
    Sheet& sheet() { return sheets_[std::size_t(active_ - 1)]; }

    DesktopCommand application_;
    std::vector<Sheet> sheets_;
    // Encodings not yet known to be finished, oldest first; insertPicture
    // waits when too many are queued, so pictures do not pile up in memory.
    std::vector<std::shared_future<QByteArray>> pending_;
    std::unique_ptr<QThreadPool> pool_;
    // Declared after the encodings, so that it ends before them.
    std::unique_ptr<Writer> writer_;
    bool written_ = false;
    int active_ = 1;
    QString filePath_;
};

// The file name a workbook gets for a name: characters that a file name
// cannot hold become "_"; "Export" when nothing is left.
QString workbookFileName(const QString& name);

} // namespace platform
