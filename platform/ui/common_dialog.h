#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QAbstractProxyModel;
class QObject;
class QWidget;

namespace platform {

// Flags of the open, save, font and printer dialogs, as the programs set them.
enum CommonDialogFlag : int {
    cdlOFNReadOnly = 0x1,
    cdlOFNOverwritePrompt = 0x2,
    cdlOFNHideReadOnly = 0x4,
    cdlOFNPathMustExist = 0x800,
    cdlOFNFileMustExist = 0x1000,
    cdlPDPrintSetup = 0x40,
    cdlCFScreenFonts = 0x1,
    cdlCFPrinterFonts = 0x2,
    cdlCFBoth = 0x3,
    cdlCFEffects = 0x100,
};

// One entry of a filter string "Text|*.ext;*.ex2|Text|*.*".
struct FileFilter {
    QString description;
    QStringList patterns;
};

// The entries of a filter string; a trailing text without a pattern is dropped.
std::vector<FileFilter> parseFileFilter(const QString& filter);
// Whether a file name (without folder) matches one of the patterns; "*.*" is
// every file, letters match without regard to case.
bool fileFilterMatches(const FileFilter& filter, const QString& fileName);
// The name filter for the file dialog: case-blind patterns, "*.*" as "*".
QString qtNameFilter(const FileFilter& filter);

// Over the file dialog's model: sizes ("812 Byte", "3 KB") and dates
// ("19.12.26 08:05") in German; Qt's model takes them from the machine's locale.
QAbstractProxyModel* germanFileColumns(QObject* parent);

enum class DialogResult { Accepted, Cancelled };

struct FileDialogRequest {
    enum Kind { Open, Save };
    Kind kind = Open;
    QString title;
    QString filter;
    int filterIndex = 1;
    QString initDir;
    QString fileName;
    int flags = 0;
};

struct FileDialogAnswer {
    QString path;
    int filterIndex = 1;
};

struct FontChoice {
    QString name;
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethru = false;
};

// Answers the dialogs instead of the screen (tests, scripted runs).
class CommonDialogHook {
public:
    virtual ~CommonDialogHook() = default;
    // Nothing means cancel.
    virtual std::optional<FileDialogAnswer> chooseFile(const FileDialogRequest& request) = 0;
    virtual std::optional<FontChoice> chooseFont(const FontChoice& preset, int flags) = 0;
};
void setCommonDialogHook(CommonDialogHook* hook);
CommonDialogHook* commonDialogHook();

// Replaces the printer set-up behind ShowPrinter (true when confirmed);
// without one, ShowPrinter runs the printing layer's PrintSetup.
using PrinterSetupHandler = std::function<bool(QWidget* owner)>;
void setPrinterSetupHandler(PrinterSetupHandler handler);

// The common dialog control: properties are set, then one of the show calls
// runs the dialog and blocks. A cancel leaves the properties as they were
// and is reported as DialogResult::Cancelled (cancelled() reads it back), so
// a caller that wants cancel to end its command returns there.
class CommonDialog {
public:
    explicit CommonDialog(QWidget* owner = nullptr)
        : owner_(owner)
    {
    }

    QString FileName;
    QString Filter;
    int FilterIndex = 1;
    QString DefaultExt;
    QString InitDir;
    QString DialogTitle;
    int Flags = 0;
    bool CancelError = false;

    // Font dialog values (preset before, read after ShowFont).
    QString FontName = QStringLiteral("Arial");
    double FontSize = 8.25;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    bool FontStrikethru = false;

    DialogResult ShowOpen();
    DialogResult ShowSave();
    DialogResult ShowFont();
    DialogResult ShowPrinter();

    bool cancelled() const { return cancelled_; }

private:
    DialogResult runFileDialog(FileDialogRequest::Kind kind);
    DialogResult finish(bool accepted);

    QWidget* owner_;
    bool cancelled_ = false;
};

// Answers file and font dialogs from a list, in order, while it lives. A
// dialog without a prepared answer, and an answer left unused, are reported
// through onFault (tests turn it into a failure).
class ScriptedDialogs : public CommonDialogHook {
public:
    explicit ScriptedDialogs(std::function<void(const QString&)> onFault = {});
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    ScriptedDialogs& answerFile(const QString& path, int filterIndex = 0);
    ScriptedDialogs& cancelFile();
    ScriptedDialogs& answerFont(const FontChoice& choice);
    ScriptedDialogs& cancelFont();

    const std::vector<FileDialogRequest>& fileRequests() const { return fileRequests_; }
    int pending() const { return int(files_.size() + fonts_.size()); }

    std::optional<FileDialogAnswer> chooseFile(const FileDialogRequest& request) override;
    std::optional<FontChoice> chooseFont(const FontChoice& preset, int flags) override;

private:
    struct FileStep {
        std::optional<QString> path;
        int filterIndex;
    };
    std::vector<FileStep> files_;
    std::vector<std::optional<FontChoice>> fonts_;
    std::vector<FileDialogRequest> fileRequests_;
    std::function<void(const QString&)> onFault_;
    CommonDialogHook* previous_;
};

} // namespace platform
