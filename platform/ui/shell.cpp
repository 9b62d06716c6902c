/*
 * Finds and starts other programs and hands help documents and web addresses to the desktop. A
 * bare program name is turned into a list of spellings, tried first in the program folder and then
 * on the absolute entries of PATH; the path found is started with its own folder as the working
 * folder. Two hooks shared by the whole process, empty until set, take the place of QProcess and
 * of the desktop. They are looked at on each call, so a new hook takes effect with the next one.
 */
#include "platform/ui/shell.h"

#include "platform/core/context.h"
#include "platform/core/message_box.h"
#include "platform/ui/form.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace platform {

namespace {

// The reference lets setDocumentOpener assign to the one static object, which is built at first
// use. An empty function tests false, which selects the desktop's own way.
DocumentOpener& documentOpener()
{
    static DocumentOpener opener;
    return opener;
}

ProgramStarter& programStarter()
{
    static ProgramStarter starter;
    return starter;
}

bool openWithDesktop(const QUrl& url)
{
    if (const DocumentOpener& o = documentOpener())
        return o(url);
    return QDesktopServices::openUrl(url);
}

// The name as given comes first, so an exact match wins: "Dossiva.exe" yields "Dossiva.exe",
// "Dossiva", "dossiva.exe", "dossiva". A name already in lower case and without ".exe" yields only
// itself.
QStringList candidateNames(const QString& fileName)
{
    QStringList names{fileName};
    if (fileName.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        names << fileName.left(fileName.size() - 4);
    // The loop runs over a copy because it appends to names; growing the list it walks would
    // invalidate its iterators.
    const QStringList base = names;
    for (const QString& n : base)
        if (n.toLower() != n)
            names << n.toLower();
    return names;
}

bool isRunnable(const QString& path)
{
    const QFileInfo fi(path);
    // Folders usually carry the execute permission too, so that test alone would accept them.
    return fi.isFile() && fi.isExecutable();
}

// The search path without its empty and relative entries, which would
// stand for the current folder.
QStringList absoluteSearchPath()
{
    QStringList out;
    const QString path = qEnvironmentVariable("PATH");
    for (const QString& entry : path.split(QDir::listSeparator(), Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(entry))
            out << entry;
    return out;
}

} // namespace

QString findProgram(const QString& fileName)
{
    if (fileName.trimmed().isEmpty())
        return QString();
    // A name with a slash is a path: it is tested as it stands, without other spellings or the
    // search path, and a relative one counts from the current folder.
    if (fileName.contains(QLatin1Char('/')))
        return isRunnable(fileName) ? QFileInfo(fileName).absoluteFilePath() : QString();
    const QStringList names = candidateNames(fileName);
    const QDir folder(Context::instance().programFolder());
    for (const QString& n : names)
        if (const QString p = folder.filePath(n); isRunnable(p))
            return QFileInfo(p).absoluteFilePath();
    return findOnSearchPath(fileName);
}

QString findOnSearchPath(const QString& fileName)
{
    if (fileName.trimmed().isEmpty() || fileName.contains(QLatin1Char('/')))
        return QString();
    const QStringList path = absoluteSearchPath();
    // findExecutable given an empty list searches PATH itself, which would bring back the relative
    // entries just left out.
    if (path.isEmpty())
        return QString();
    for (const QString& n : candidateNames(fileName))
        if (const QString p = QStandardPaths::findExecutable(n, path); !p.isEmpty())
            return p;
    return QString();
}

bool startProgram(const QString& fileName, const QStringList& arguments)
{
    // Handlers of waiting events may run here, before the program is looked for.
    doEvents();
    const QString path = findProgram(fileName);
    if (path.isEmpty())
        return false;
    const QString folder = QFileInfo(path).absolutePath();
    if (const ProgramStarter& s = programStarter())
        return s(path, arguments, folder);
    return QProcess::startDetached(path, arguments, folder);
}

bool startProgramOrSay(const QString& fileName, const QString& title, const QStringList& arguments)
{
    if (startProgram(fileName, arguments))
        return true;
    MsgBox(QStringLiteral("Programm nicht gefunden !"), vbCritical, title);
    return false;
}

// The result tells what is known at once; `failed` is kept only on the xdg-open path, so with a
// hook set or without xdg-open the result is all the caller gets.
bool openAddress(const QUrl& address, std::function<void()> failed)
{
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    if (documentOpener())
        return openWithDesktop(address);
    // Qt reports success as soon as xdg-open has started, also when it then
    // finds no browser; its exit code tells.
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"), absoluteSearchPath());
    if (xdgOpen.isEmpty())
        return openWithDesktop(address);
    // The process object must outlive this call, so the application owns it until its finished
    // handler disposes of it.
    auto* opener = new QProcess(QCoreApplication::instance());
    opener->setProgram(xdgOpen);
    opener->setArguments({address.toString(QUrl::FullyEncoded)});
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(opener, &QProcess::finished, opener,
        [opener, failed = std::move(failed)](int code, QProcess::ExitStatus status) {
            // The handler runs inside a signal of opener, so deletion has to wait for the event
            // loop. A crash counts as failure as well as a non-zero exit code.
            opener->deleteLater();
            if ((status != QProcess::NormalExit || code != 0) && failed)
                failed();
        });
    opener->start();
    // A process that fails to start never emits finished, so the handler would not free it.
    if (!opener->waitForStarted()) {
        delete opener;
        return false;
    }
    return true;
}

QString helpDocumentFor(const QString& helpFile)
{
    const QFileInfo named(helpFile);
    // The program folder is joined to the name as it is, so it must end in a slash. A relative
    // folder within helpFile is dropped.
    const QString folder = named.isAbsolute() ? named.absolutePath() + QLatin1Char('/') : Context::instance().programFolder();
    // Only the last extension goes: "a.b.hlp" gives "a.b" and so "a.b.pdf" is tried first. A bare
    // ".hlp" leaves nothing and finds no document.
    const QString base = named.completeBaseName();
    if (base.isEmpty())
        return QString();
    for (const char* ext : {".pdf", ".html", ".htm", ".txt"})
        if (const QString p = folder + base + QLatin1String(ext); QFileInfo(p).isFile())
            return p;
    if (const QString p = folder + named.fileName(); QFileInfo(p).isFile())
        return p;
    return QString();
}

bool showHelpContents(const QString& helpFile, bool reportMissing)
{
    const QString doc = helpDocumentFor(helpFile);
    // The message also appears when the document exists but could not be opened.
    if (doc.isEmpty() || !openWithDesktop(QUrl::fromLocalFile(doc))) {
        if (reportMissing)
            MsgBox(QStringLiteral("Die Hilfe \"%1\" ist nicht installiert.").arg(QFileInfo(helpFile).fileName()),
                   vbExclamation, QStringLiteral("Hilfe"));
        return false;
    }
    return true;
}

// An empty function brings back the start through QProcess.
void setProgramStarter(ProgramStarter starter) { programStarter() = std::move(starter); }

void setDocumentOpener(DocumentOpener opener) { documentOpener() = std::move(opener); }

} // namespace platform
