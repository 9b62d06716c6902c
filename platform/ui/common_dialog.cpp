#include "platform/ui/common_dialog.h"

#include "platform/core/message_box.h"
#include "platform/ui/form.h"
#include "platform/ui/print_setup.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTreeView>

#include <cstdio>

namespace platform {

namespace {
CommonDialogHook* g_hook = nullptr;
PrinterSetupHandler& printerSetupHandler()
{
    static PrinterSetupHandler handler;
    return handler;
}

bool isEveryFile(const QString& pattern)
{
    return pattern == QLatin1String("*.*") || pattern == QLatin1String("*");
}

// No window system to show a dialog on: answer as a cancel instead of blocking.
bool headless()
{
    const QString p = QGuiApplication::platformName();
    return p == QLatin1String("offscreen") || p == QLatin1String("minimal");
}

void reportHeadless(const char* what)
{
    std::fprintf(stderr, "%s dialog without a window system: taken as cancelled\n", what);
}
} // namespace

std::vector<FileFilter> parseFileFilter(const QString& filter)
{
    std::vector<FileFilter> out;
    const QStringList fields = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < fields.size(); i += 2) {
        FileFilter f;
        f.description = fields[i];
        for (const QString& p : fields[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString t = p.trimmed();
            if (!t.isEmpty())
                f.patterns << t;
        }
        if (!f.patterns.isEmpty())
            out.push_back(f);
    }
    return out;
}

bool fileFilterMatches(const FileFilter& filter, const QString& fileName)
{
    for (const QString& p : filter.patterns) {
        if (isEveryFile(p))
            return true;
        QRegularExpression re(QRegularExpression::wildcardToRegularExpression(p), QRegularExpression::CaseInsensitiveOption);
        if (re.match(fileName).hasMatch())
            return true;
    }
    return false;
}

QString qtNameFilter(const FileFilter& filter)
{
    QStringList patterns;
    for (const QString& p : filter.patterns) {
        if (isEveryFile(p)) {
            patterns << QStringLiteral("*");
            continue;
        }
        QString blind;
        for (QChar c : p) {
            if (c.isLetter() && c.toLower() != c.toUpper())
                blind += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
            else
                blind += c;
        }
        patterns << blind;
    }
    return filter.description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

namespace {

class GermanFileColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || (index.column() != 1 && index.column() != 3))
            return QIdentityProxyModel::data(index, role);
        const QFileInfo info = files->fileInfo(mapToSource(index));
        if (index.column() == 3)
            return QLocale(QLocale::German, QLocale::Germany).toString(info.lastModified(), QLocale::ShortFormat);
        if (info.isDir())
            return QString();
        const qint64 bytes = info.size();
        if (bytes < 1024)
            return QStringLiteral("%1 Byte").arg(bytes);
        return QStringLiteral("%1 KB").arg((bytes + 1023) / 1024); // whole kilobytes, rounded up
    }
};

} // namespace

QAbstractProxyModel* germanFileColumns(QObject* parent) { return new GermanFileColumns(parent); }

void setCommonDialogHook(CommonDialogHook* hook) { g_hook = hook; }
CommonDialogHook* commonDialogHook() { return g_hook; }
void setPrinterSetupHandler(PrinterSetupHandler handler) { printerSetupHandler() = std::move(handler); }

namespace {

QString startFolder(const FileDialogRequest& r)
{
    if (!r.initDir.isEmpty() && QFileInfo(r.initDir).isDir())
        return r.initDir;
    const QFileInfo named(r.fileName);
    if (!r.fileName.isEmpty() && named.dir().exists() && r.fileName.contains(QLatin1Char('/')))
        return named.absolutePath();
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

std::optional<FileDialogAnswer> showFileDialog(QWidget* owner, const FileDialogRequest& r)
{
    if (headless()) {
        reportHeadless("file");
        return std::nullopt;
    }
    QFileDialog dlg(dialogOwner(owner), r.title);
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    dlg.setOption(QFileDialog::HideNameFilterDetails, true);
    dlg.setOption(QFileDialog::DontConfirmOverwrite, true); // asked in German below
    dlg.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    dlg.setProxyModel(germanFileColumns(&dlg));
    // Room for German type names ("Leeres Dokument") beside the other columns.
    dlg.resize(840, 480);
    if (auto* details = dlg.findChild<QTreeView*>(QStringLiteral("treeView")))
        details->header()->resizeSection(2, details->fontMetrics().horizontalAdvance(QStringLiteral("Leeres Dokument")) + 24);
    if (r.kind == FileDialogRequest::Save) {
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setFileMode(QFileDialog::AnyFile);
        dlg.setLabelText(QFileDialog::Accept, QStringLiteral("Speichern"));
    } else {
        dlg.setAcceptMode(QFileDialog::AcceptOpen);
        dlg.setFileMode((r.flags & cdlOFNFileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        dlg.setLabelText(QFileDialog::Accept, QStringLiteral("Öffnen"));
    }
    dlg.setLabelText(QFileDialog::Reject, QStringLiteral("Abbrechen"));
    dlg.setLabelText(QFileDialog::LookIn, QStringLiteral("Suchen in:"));
    dlg.setLabelText(QFileDialog::FileName, QStringLiteral("Dateiname:"));
    dlg.setLabelText(QFileDialog::FileType, QStringLiteral("Dateityp:"));

    QStringList nameFilters;
    for (const FileFilter& f : parseFileFilter(r.filter))
        nameFilters << qtNameFilter(f);
    if (!nameFilters.isEmpty()) {
        dlg.setNameFilters(nameFilters);
        dlg.selectNameFilter(nameFilters.value(qBound(1, r.filterIndex, int(nameFilters.size())) - 1));
    }
    dlg.setDirectory(startFolder(r));
    if (!r.fileName.isEmpty())
        dlg.selectFile(QFileInfo(r.fileName).fileName());
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return std::nullopt;
    FileDialogAnswer a;
    a.path = dlg.selectedFiles().constFirst();
    a.filterIndex = int(nameFilters.indexOf(dlg.selectedNameFilter())) + 1;
    if (a.filterIndex < 1)
        a.filterIndex = r.filterIndex;
    return a;
}

} // namespace

DialogResult CommonDialog::finish(bool accepted)
{
    cancelled_ = !accepted;
    return accepted ? DialogResult::Accepted : DialogResult::Cancelled;
}

DialogResult CommonDialog::runFileDialog(FileDialogRequest::Kind kind)
{
    FileDialogRequest r;
    r.kind = kind;
    r.title = DialogTitle;
    r.filter = Filter;
    r.filterIndex = FilterIndex;
    r.initDir = InitDir;
    r.fileName = FileName;
    r.flags = Flags;
    for (;;) {
        std::optional<FileDialogAnswer> a = g_hook ? g_hook->chooseFile(r) : showFileDialog(owner_, r);
        if (!a || a->path.isEmpty())
            return finish(false);
        QString path = a->path;
        QString ext = DefaultExt;
        if (ext.startsWith(QLatin1Char('.')))
            ext.remove(0, 1);
        if (!ext.isEmpty() && !QFileInfo(path).fileName().contains(QLatin1Char('.')))
            path += QLatin1Char('.') + ext;
        const QString saveTitle = DialogTitle.isEmpty() ? QStringLiteral("Speichern unter") : DialogTitle;
        // A save dialog whose file must exist takes only an existing file,
        // named with its default extension; the screen's dialog takes any.
        if (kind == FileDialogRequest::Save && (Flags & cdlOFNFileMustExist) && !QFileInfo::exists(path)) {
            MsgBox(
                QStringLiteral("%1\nDatei nicht gefunden.\nÜberprüfen Sie, ob der richtige Dateiname angegeben wurde.")
                    .arg(QFileInfo(path).fileName()),
                vbOKOnly | vbExclamation, saveTitle);
            r.fileName = path;
            continue;
        }
        if (kind == FileDialogRequest::Save && (Flags & cdlOFNOverwritePrompt) && QFileInfo::exists(path)) {
            const QString question = QStringLiteral("%1 ist bereits vorhanden.\nMöchten Sie sie ersetzen?")
                                         .arg(QFileInfo(path).fileName());
            if (MsgBox(question, vbYesNo | vbExclamation, saveTitle) != vbYes) {
                r.fileName = path;
                continue;
            }
        }
        FileName = path;
        if (a->filterIndex >= 1)
            FilterIndex = a->filterIndex;
        return finish(true);
    }
}

DialogResult CommonDialog::ShowOpen() { return runFileDialog(FileDialogRequest::Open); }
DialogResult CommonDialog::ShowSave() { return runFileDialog(FileDialogRequest::Save); }

DialogResult CommonDialog::ShowFont()
{
    const FontChoice preset{FontName, FontSize, FontBold, FontItalic, FontUnderline, FontStrikethru};
    std::optional<FontChoice> chosen;
    if (g_hook) {
        chosen = g_hook->chooseFont(preset, Flags);
    } else if (headless()) {
        reportHeadless("font");
    } else {
        QFont initial(preset.name);
        if (preset.size > 0)
            initial.setPointSizeF(preset.size);
        initial.setBold(preset.bold);
        initial.setItalic(preset.italic);
        initial.setUnderline(preset.underline);
        initial.setStrikeOut(preset.strikethru);
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, initial, dialogOwner(owner_), QStringLiteral("Schriftart"), QFontDialog::DontUseNativeDialog);
        if (ok)
            chosen = FontChoice{f.family(), f.pointSizeF(), f.bold(), f.italic(), f.underline(), f.strikeOut()};
    }
    if (!chosen)
        return finish(false);
    FontName = chosen->name;
    if (chosen->size > 0)
        FontSize = chosen->size;
    FontBold = chosen->bold;
    FontItalic = chosen->italic;
    FontUnderline = chosen->underline;
    FontStrikethru = chosen->strikethru;
    return finish(true);
}

DialogResult CommonDialog::ShowPrinter()
{
    if (const PrinterSetupHandler& handler = printerSetupHandler())
        return finish(handler(owner_));
    // The printing layer's own set-up; "cancelling is ignored" is the caller's affair.
    if (headless() && !hasPrintSetupHook()) {
        reportHeadless("printer set-up");
        return finish(false);
    }
    PrintSetup setup;
    setup.PD_PrintSetup = true;
    setup.ShowPrinter(dialogOwner(owner_));
    return finish(!setup.Cancelled());
}

ScriptedDialogs::ScriptedDialogs(std::function<void(const QString&)> onFault)
    : onFault_(std::move(onFault))
    , previous_(commonDialogHook())
{
    if (!onFault_)
        onFault_ = [](const QString& m) { std::fprintf(stderr, "%s\n", qUtf8Printable(m)); };
    setCommonDialogHook(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    setCommonDialogHook(previous_);
    if (pending() > 0)
        onFault_(QStringLiteral("%1 scripted dialog answer(s) not used").arg(pending()));
}

ScriptedDialogs& ScriptedDialogs::answerFile(const QString& path, int filterIndex)
{
    files_.push_back({path, filterIndex});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::cancelFile()
{
    files_.push_back({std::nullopt, 0});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::answerFont(const FontChoice& choice)
{
    fonts_.push_back(choice);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::cancelFont()
{
    fonts_.push_back(std::nullopt);
    return *this;
}

std::optional<FileDialogAnswer> ScriptedDialogs::chooseFile(const FileDialogRequest& request)
{
    fileRequests_.push_back(request);
    if (files_.empty()) {
        onFault_(QStringLiteral("unexpected file dialog \"%1\"").arg(request.title));
        return std::nullopt;
    }
    const FileStep step = files_.front();
    files_.erase(files_.begin());
    if (!step.path)
        return std::nullopt;
    return FileDialogAnswer{*step.path, step.filterIndex > 0 ? step.filterIndex : request.filterIndex};
}

std::optional<FontChoice> ScriptedDialogs::chooseFont(const FontChoice&, int)
{
    if (fonts_.empty()) {
        onFault_(QStringLiteral("unexpected font dialog"));
        return std::nullopt;
    }
    const std::optional<FontChoice> step = fonts_.front();
    fonts_.erase(fonts_.begin());
    return step;
}

} // namespace platform
