#include "platform/ui/workbook.h"

#include "platform/core/message_box.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/on_demand_library.h"
#include "platform/ui/shell.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <xlsxwriter.h>

#include <locale.h>

namespace platform {

namespace {

// The sheet's limits: rows and columns beyond them are refused by every
// spreadsheet application.
constexpr int MaxRow = 1048576;
constexpr int MaxColumn = 16384;

DesktopApplicationLookup& lookupHook()
{
    static DesktopApplicationLookup hook;
    return hook;
}

bool inSheet(int row, int column) { return row >= 1 && row <= MaxRow && column >= 1 && column <= MaxColumn; }

// The general escapes of a desktop-entry string value.
QString unescapeValue(const QString& v)
{
    QString out;
    for (qsizetype i = 0; i < v.size(); ++i) {
        if (v[i] == u'\\' && i + 1 < v.size()) {
            const QChar n = v[++i];
            switch (n.unicode()) {
            case 's': out += u' '; break;
            case 'n': out += u'\n'; break;
            case 't': out += u'\t'; break;
            case 'r': out += u'\r'; break;
            default: out += u'\\'; out += n; break;
            }
        } else {
            out += v[i];
        }
    }
    return out;
}

// The Exec line split into its arguments; quoted ones keep their blanks.
QStringList splitExec(const QString& line, QList<bool>* quoted)
{
    QStringList args;
    QString cur;
    bool inQuotes = false, has = false, wasQuoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (inQuotes) {
            if (c == u'\\' && i + 1 < line.size()) {
                cur += line[++i];
            } else if (c == u'"') {
                inQuotes = false;
            } else {
                cur += c;
            }
        } else if (c == u'"') {
            inQuotes = true;
            has = wasQuoted = true;
        } else if (c.isSpace()) {
            if (has) {
                args << cur;
                *quoted << wasQuoted;
            }
            cur.clear();
            has = wasQuoted = false;
        } else {
            cur += c;
            has = true;
        }
    }
    if (has) {
        args << cur;
        *quoted << wasQuoted;
    }
    return args;
}

std::optional<DesktopCommand> lookUpWithXdgMime(const QString& mimeType)
{
    QStringList path;
    for (const QString& e : qEnvironmentVariable("PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(e))
            path << e;
    const QString xdgMime = path.isEmpty() ? QString() : QStandardPaths::findExecutable(QStringLiteral("xdg-mime"), path);
    if (xdgMime.isEmpty())
        return std::nullopt;
    QProcess p;
    p.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        p.kill();
        p.waitForFinished(1000);
        return std::nullopt;
    }
    const QString entry = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    if (entry.isEmpty() || entry.contains(u'/'))
        return std::nullopt;
    const QString file = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, entry);
    QFile f(file);
    if (file.isEmpty() || !f.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QTextStream in(&f);
    bool inEntry = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(u'['))
            inEntry = line == QLatin1String("[Desktop Entry]");
        else if (inEntry && line.startsWith(QLatin1String("Exec="))) {
            // The path is filled in when the file is known.
            return desktopExecCommand(line.mid(5), QStringLiteral("%f"));
        }
    }
    return std::nullopt;
}

} // namespace

QString workbookMimeType() { return QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"); }

std::optional<DesktopCommand> desktopExecCommand(const QString& execLine, const QString& path)
{
    QList<bool> quoted;
    const QStringList parts = splitExec(unescapeValue(execLine), &quoted);
    if (parts.isEmpty())
        return std::nullopt;
    DesktopCommand cmd;
    bool placed = false;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& a = parts[i];
        QString out;
        bool drop = false;
        for (qsizetype k = 0; k < a.size(); ++k) {
            if (a[k] != u'%' || k + 1 >= a.size()) {
                out += a[k];
                continue;
            }
            const QChar code = a[++k];
            if (code == u'%') {
                out += u'%';
            } else if (QStringLiteral("fFuU").contains(code)) {
                if (!placed)
                    out += path;
                placed = true;
            } else if (a.size() == 2 && !quoted[i]) {
                // %i, %c, %k and the deprecated codes stand alone and go.
                drop = true;
            }
        }
        if (drop || (out.isEmpty() && !quoted[i]))
            continue;
        if (i == 0 && cmd.program.isEmpty())
            cmd.program = out;
        else
            cmd.arguments << out;
    }
    if (cmd.program.isEmpty())
        return std::nullopt;
    if (!placed)
        cmd.arguments << path;
    return cmd;
}

std::optional<DesktopCommand> desktopApplicationFor(const QString& mimeType)
{
    if (const DesktopApplicationLookup& h = lookupHook())
        return h(mimeType);
    return lookUpWithXdgMime(mimeType);
}

void setDesktopApplicationLookup(DesktopApplicationLookup lookup) { lookupHook() = std::move(lookup); }

QString workbookFileName(const QString& name)
{
    QString n;
    for (const QChar c : name.trimmed())
        n += (c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(c)) ? u'_' : c;
    while (n.startsWith(u'.'))
        n.remove(0, 1);
    if (n.trimmed().isEmpty())
        n = QStringLiteral("Export");
    return n + QStringLiteral(".xlsx");
}

Workbook::Workbook(DesktopCommand application)
    : application_(std::move(application))
    , sheets_(1)
{
}

Workbook::~Workbook() = default;

std::unique_ptr<Workbook> Workbook::create()
{
    std::optional<DesktopCommand> app = desktopApplicationFor(workbookMimeType());
    // Without a spreadsheet program the workbook is saved where the user says.
    return std::unique_ptr<Workbook>(new Workbook(app ? std::move(*app) : DesktopCommand{}));
}

void Workbook::addSheet()
{
    sheets_.emplace_back();
    active_ = int(sheets_.size());
}

void Workbook::setNumber(int row, int column, double value, const QString& formatCode)
{
    if (!inSheet(row, column))
        return;
    Cell& c = sheet().cells[{row, column}];
    c = Cell{false, value, QString(), formatCode};
}

void Workbook::setText(int row, int column, const QString& text)
{
    if (!inSheet(row, column))
        return;
    Cell& c = sheet().cells[{row, column}];
    c = Cell{true, 0, text, QString()};
}

void Workbook::insertPicture(int row, int column, const QImage& picture)
{
    if (!inSheet(row, column) || picture.isNull())
        return;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG"))
        return;
    sheet().pictures.push_back(Picture{row, column, std::move(png)});
}

namespace {

// The functions of libxlsxwriter, opened at the first export.
struct XlsxWriter {
    decltype(&::workbook_new) workbook_new = nullptr;
    decltype(&::workbook_add_format) workbook_add_format = nullptr;
    decltype(&::format_set_num_format) format_set_num_format = nullptr;
    decltype(&::workbook_add_worksheet) workbook_add_worksheet = nullptr;
    decltype(&::worksheet_write_string) worksheet_write_string = nullptr;
    decltype(&::worksheet_write_number) worksheet_write_number = nullptr;
    decltype(&::worksheet_insert_image_buffer) worksheet_insert_image_buffer = nullptr;
    decltype(&::workbook_close) workbook_close = nullptr;
    decltype(&::lxw_strerror) lxw_strerror = nullptr;
};

const XlsxWriter* xlsxWriter()
{
    static const XlsxWriter* const api = []() -> const XlsxWriter* {
        static OnDemandLibrary library(BRAMIL_XLSXWRITER_LIBRARY);
        static XlsxWriter x;
        const bool found = library.function(x.workbook_new, "workbook_new")
                           && library.function(x.workbook_add_format, "workbook_add_format")
                           && library.function(x.format_set_num_format, "format_set_num_format")
                           && library.function(x.workbook_add_worksheet, "workbook_add_worksheet")
                           && library.function(x.worksheet_write_string, "worksheet_write_string")
                           && library.function(x.worksheet_write_number, "worksheet_write_number")
                           && library.function(x.worksheet_insert_image_buffer, "worksheet_insert_image_buffer")
                           && library.function(x.workbook_close, "workbook_close")
                           && library.function(x.lxw_strerror, "lxw_strerror");
        return found ? &x : nullptr;
    }();
    return api;
}

// The C numeric locale for this thread while it lives: libxlsxwriter prints
// its numbers with the C library, which follows the locale Qt took from the
// environment, and a spreadsheet reads "53,8" as 53. The other categories
// and the other threads keep theirs.
class PointNumbers {
public:
    PointNumbers()
    {
        const locale_t current = uselocale(locale_t(nullptr));
        const locale_t base = duplocale(current);
        if (!base)
            return;
        c_ = newlocale(LC_NUMERIC_MASK, "C", base);
        if (!c_) {
            freelocale(base);
            return;
        }
        previous_ = uselocale(c_);
    }
    ~PointNumbers()
    {
        if (!c_)
            return;
        uselocale(previous_);
        freelocale(c_);
    }
    PointNumbers(const PointNumbers&) = delete;
    PointNumbers& operator=(const PointNumbers&) = delete;
    bool active() const { return c_ != locale_t(nullptr); }

private:
    locale_t c_ = locale_t(nullptr);
    locale_t previous_ = locale_t(nullptr);
};

} // namespace

bool Workbook::write(const QString& path, QString* error) const
{
    // Every number of the file, cells and page margins alike, with the point.
    const PointNumbers pointNumbers;
    if (!pointNumbers.active()) {
        *error = QStringLiteral("Die Zahlen können nicht mit Dezimalpunkt geschrieben werden.");
        return false;
    }
    const XlsxWriter* lxw = xlsxWriter();
    if (!lxw) {
        *error = QStringLiteral("Die Bibliothek %1 kann nicht geladen werden.")
                     .arg(QString::fromLatin1(BRAMIL_XLSXWRITER_LIBRARY));
        return false;
    }
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook* wb = lxw->workbook_new(file.constData());
    if (!wb) {
        *error = QStringLiteral("Die Datei kann nicht angelegt werden.");
        return false;
    }
    std::map<QString, lxw_format*> formats;
    auto formatFor = [&](const QString& code) -> lxw_format* {
        if (code.isEmpty())
            return nullptr;
        auto it = formats.find(code);
        if (it != formats.end())
            return it->second;
        lxw_format* f = lxw->workbook_add_format(wb);
        lxw->format_set_num_format(f, code.toUtf8().constData());
        formats[code] = f;
        return f;
    };
    bool ok = true;
    for (std::size_t s = 0; s < sheets_.size(); ++s) {
        const QByteArray name = QStringLiteral("Tabelle%1").arg(s + 1).toUtf8();
        lxw_worksheet* ws = lxw->workbook_add_worksheet(wb, name.constData());
        if (!ws) {
            ok = false;
            break;
        }
        for (const auto& [at, c] : sheets_[s].cells) {
            const lxw_row_t r = lxw_row_t(at.first - 1);
            const lxw_col_t col = lxw_col_t(at.second - 1);
            const lxw_error e = c.isText ? lxw->worksheet_write_string(ws, r, col, c.text.toUtf8().constData(), nullptr)
                                         : lxw->worksheet_write_number(ws, r, col, c.number, formatFor(c.format));
            ok = ok && e == LXW_NO_ERROR;
        }
        for (const Picture& p : sheets_[s].pictures) {
            const lxw_error e = lxw->worksheet_insert_image_buffer(ws, lxw_row_t(p.row - 1), lxw_col_t(p.column - 1),
                                                              reinterpret_cast<const unsigned char*>(p.png.constData()),
                                                              std::size_t(p.png.size()));
            ok = ok && e == LXW_NO_ERROR;
        }
    }
    const lxw_error closed = lxw->workbook_close(wb);
    if (closed != LXW_NO_ERROR) {
        *error = QString::fromUtf8(lxw->lxw_strerror(closed));
        return false;
    }
    if (!ok)
        *error = QStringLiteral("Nicht alle Zellen konnten geschrieben werden.");
    return ok;
}

bool Workbook::release(const QString& name, const QString& saveFolder)
{
    if (application_.program.isEmpty())
        return saveWithDialog(name, saveFolder);
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/bramil-export-XXXXXX"));
    if (!folder.isValid()) {
        MsgBox(QStringLiteral("Die Arbeitsmappe konnte nicht geschrieben werden: kein temporärer Ordner in\n%1")
                   .arg(QDir::tempPath()),
               vbOKOnly | vbCritical, QStringLiteral("Problem"));
        return false;
    }
    // The application opens the file after we return; the folder stays.
    folder.setAutoRemove(false);
    filePath_ = QDir(folder.path()).filePath(workbookFileName(name));
    QString error;
    if (!write(filePath_, &error)) {
        MsgBox(QStringLiteral("Die Arbeitsmappe konnte nicht geschrieben werden:\n%1\n%2").arg(filePath_, error),
               vbOKOnly | vbCritical, QStringLiteral("Problem"));
        return false;
    }
    QStringList args;
    for (QString a : application_.arguments)
        args << a.replace(QLatin1String("%f"), filePath_);
    if (!startProgram(application_.program, args)) {
        MsgBox(QStringLiteral("Die Tabellenkalkulation konnte nicht gestartet werden. Die Arbeitsmappe liegt in:\n%1")
                   .arg(filePath_),
               vbOKOnly | vbCritical, QStringLiteral("Problem"));
        return false;
    }
    return true;
}

bool Workbook::saveWithDialog(const QString& name, const QString& folder)
{
    CommonDialog dialog(QApplication::activeWindow());
    dialog.InitDir = folder;
    dialog.DialogTitle = QStringLiteral("Arbeitsmappe speichern");
    dialog.Filter = QStringLiteral("Arbeitsmappen (*.xlsx)|*.xlsx|alle Dateien (*.*)|*.*");
    dialog.FilterIndex = 1;
    dialog.DefaultExt = QStringLiteral("xlsx");
    dialog.FileName = workbookFileName(name);
    dialog.Flags = cdlOFNOverwritePrompt | cdlOFNPathMustExist | cdlOFNHideReadOnly;
    if (dialog.ShowSave() == DialogResult::Cancelled)
        return false;
    // Written beside and renamed over, so a failed export keeps an older file.
    const QString target = dialog.FileName;
    const QString part = target + QStringLiteral(".part");
    QString error;
    bool written = write(part, &error);
    if (written) {
        QFile::remove(target);
        written = QFile::rename(part, target);
        if (!written)
            error = QStringLiteral("Die Datei kann nicht ersetzt werden.");
    }
    if (!written) {
        QFile::remove(part);
        MsgBox(QStringLiteral("Die Arbeitsmappe konnte nicht geschrieben werden:\n%1\n%2").arg(target, error),
               vbOKOnly | vbCritical, QStringLiteral("Problem"));
        return false;
    }
    filePath_ = target;
    return true;
}

} // namespace platform
