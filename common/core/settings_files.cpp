#include "common/core/settings_files.h"

#include "common/core/settings_read.h"
#include "common/core/text_form.h"
#include "common/core/text_records.h"
#include "platform/core/context.h"
#include "platform/core/file_read.h"
#include "platform/core/file_save.h"
#include "platform/core/message_box.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace common {

QString documentsFolder()
{
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (docs.isEmpty())
        docs = QDir::homePath();
    return folderWithSlash(docs);
}

QString rootFolder()
{
    return QStringLiteral("/");
}

QString folderWithSlash(const QString& folder)
{
    if (folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

QString predefinedHeaderLine1()
{
    return QStringLiteral("Bramil Software - Programme für die Tragwerksplanung");
}

QString predefinedHeaderLine2()
{
    return QStringLiteral("Bramil Software GmbH, Baustatik seit 1991");
}

bool applyHeaderTemplate(PageHeaderSettings& s, int index, const QString& box1, const QString& box2)
{
    if (index < 0 || index >= kHeaderTemplateCount)
        return false;
    QString t1 = box1;
    QString t2 = box2;
    if (index == kPredefinedHeaderTemplate) {
        t1 = predefinedHeaderLine1();
        t2 = predefinedHeaderLine2();
    } else if (index == kNoHeaderTemplate) {
        t1.clear();
        t2.clear();
    }
    s.HeaderTemplateIndex = std::int16_t(index);
    s.HeaderLine1 = Cell(t1);
    s.HeaderLine2 = Cell(t2);
    return true;
}

void ProjectList::reset(int count)
{
    ProjectCount = std::int16_t(std::max(count, 1));
    ProjectNames.redim(Bounds{1, ProjectCount});
    ProjectPaths.redim(Bounds{1, ProjectCount});
}

bool ProjectList::append(const Cell& name, const QString& path)
{
    if (ProjectCount >= kMaxListEntries)
        return false;
    const int n = ProjectCount + 1;
    ProjectNames.redimPreserve(Bounds{1, n});
    ProjectPaths.redimPreserve(Bounds{1, n});
    ProjectNames(n) = name;
    ProjectPaths(n) = path;
    ProjectCount = std::int16_t(n);
    return true;
}

int ProjectList::lastIndexOf(const QString& name) const
{
    int found = 0;
    for (int i = 1; i <= ProjectCount; ++i)
        if (ProjectNames.inRange(i) && ProjectNames(i).str() == name)
            found = i;
    return found;
}

QString pageMark(const SuiteSettings& s, int page)
{
    QString mark = s.header.PrintSheetInsteadOfPage ? QStringLiteral("Blatt ") : QStringLiteral("Seite ");
    if (s.header.PageSubNumberStart == 0) {
        mark += QString::number(int(s.print.FirstPageNumber) + page - 1);
    } else {
        mark += QString::number(s.print.FirstPageNumber) + QLatin1Char('.')
            + QString::number(int(s.header.PageSubNumberStart) + page - 1);
    }
    return mark + s.print.PageNumberIndex;
}

namespace {

using F = RecordField;

// Reads the settings file name of the program folder with read (bytes,
// problem); false when it was not read. A file that is missing or cannot be
// opened (a folder or a pipe in its place, no read permission) says nothing,
// as a missing one; one that is damaged, or far larger than any the program
// writes, is reported, with what the program goes on with (only once a run
// when once is set, for a file read again and again).
bool readSettingsFile(const QString& name, const QString& goesOnWith,
                      const std::function<bool(const QByteArray&, QString*)>& read, bool once = false)
{
    const QString p = SettingsFiles::path(name);
    QByteArray bytes;
    QString problem;
    const SettingsRead opened = readSettingsBytes(p, bytes, &problem);
    if (opened == SettingsRead::Read && read(bytes, &problem))
        return true;
    const QFileInfo info(p);
    const bool tooLarge = info.isFile() && info.size() > platform::kMaxReadFileSize;
    if (opened == SettingsRead::Refused && !tooLarge)
        return false;
    static QSet<QString> reported;
    if (problem.isEmpty() || (once && reported.contains(p)))
        return false;
    if (once)
        reported.insert(p);
    reportRefusedSettingsFile(p, goesOnWith, problem);
    return false;
}

bool refused(const TextRecords& rec, QString* problem)
{
    if (problem)
        *problem = rec.problem();
    return false;
}

// The four lines of "Bset.dat" in one form.
bool readHeaderRecords(TextRecords& rec, SettingsForm form, PageHeaderSettings& s)
{
    // An index of no template is kept: the dialog then selects none and
    // changes no line. The 16-bit numbers take a fraction rounded half to
    // even, as a whole-number conversion takes it.
    rec.read({F::number(s.HeaderTemplateIndex, kAnyInt16).rounded(), F::value(s.HeaderLine1), F::value(s.HeaderLine2)});
    // The switches kept as values take any item as it stands (a 5, a
    // text); line 2's underline, the program line and the sheet mark are
    // truth values, any number other than 0 being True.
    rec.read({F::text(s.DefaultPath), F::value(s.HeaderLine1FontName), F::text(s.HeaderLine2FontName),
              F::value(s.HeaderLine1Underline), F::truth(s.HeaderLine2Underline)});
    rec.read({F::value(s.SettingsReserved1), F::value(s.SettingsReserved2), F::value(s.HeaderLine1Bold),
              F::value(s.HeaderLine2Bold), F::value(s.HeaderLine1Italic), F::value(s.HeaderLine2Italic),
              F::value(s.PrintLogo), F::value(s.PrintFooter)});
    if (form == SettingsForm::Long)
        rec.read({F::value(s.PrintPageNumbersByDefault), F::value(s.PrintSystemPicturesByDefault),
                  F::value(s.PrintForceDiagramsByDefault), F::truth(s.PrintProgramName),
                  F::truth(s.PrintSheetInsteadOfPage), F::number(s.PageSubNumberStart, kPageSubNumberBox).rounded()});
    else
        rec.read({F::value(s.PrintPageNumbersByDefault), F::value(s.PrintSystemPicturesByDefault),
                  F::value(s.PrintForceDiagramsByDefault), F::truth(s.PrintProgramName)});
    return rec.finish();
}

} // namespace

bool readHeaderSettingsBytes(const QByteArray& bytes, SettingsForm form, PageHeaderSettings& s, QString* problem)
{
    if (problem)
        problem->clear();
    PageHeaderSettings read = s;
    TextRecords rec(bytes);
    if (readHeaderRecords(rec, form, read)) {
        s = read;
        return true;
    }
    // Programs of both forms share the file's other lines: a file of the
    // other form is taken but for the long-form values.
    PageHeaderSettings other = s;
    TextRecords again(bytes);
    if (!readHeaderRecords(again, form == SettingsForm::Long ? SettingsForm::Short : SettingsForm::Long, other))
        return refused(rec, problem);
    other.PrintSheetInsteadOfPage = s.PrintSheetInsteadOfPage;
    other.PageSubNumberStart = s.PageSubNumberStart;
    s = other;
    return true;
}

bool readProjectListBytes(const QByteArray& bytes, ProjectData& project, ProjectList& list, QString* problem)
{
    if (problem)
        problem->clear();
    TextRecords rec(bytes);
    Cell name;
    std::int16_t count = 0;
    // Each project takes a line for its name and one for its folder; a
    // count with a fraction reads as many as it rounds to (half to even).
    rec.read({F::value(name), F::count(count, {0, kMaxListEntries}, 2).rounded()});
    ProjectList read;
    read.reset(rec.failed() ? 1 : count);
    for (int i = 1; i <= read.ProjectCount && !rec.failed(); ++i)
        rec.read({F::value(read.ProjectNames(i))});
    for (int i = 1; i <= read.ProjectCount && !rec.failed(); ++i)
        rec.read({F::text(read.ProjectPaths(i))});
    if (!rec.finish())
        return refused(rec, problem);
    project.ProjectName = name;
    list = std::move(read);
    return true;
}

bool readPageCounterBytes(const QByteArray& bytes, std::int16_t& last, QString* problem)
{
    if (problem)
        problem->clear();
    TextRecords rec(bytes);
    std::int16_t n = 0;
    // The file holds one whole number: it is read into a 16-bit number
    // (a fraction rounded half to even), and what follows it, on its line
    // or later, is not read; the program writes it with its line end, so a
    // file that ends without one was cut.
    rec.read({F::number(n, kAnyInt16).rounded()});
    if (!rec.checkTheLastLineEnds())
        return refused(rec, problem);
    last = n;
    return true;
}

bool readHandOverBytes(const QByteArray& bytes, QString& named, QString* problem)
{
    if (problem)
        problem->clear();
    // The project manager writes the file: only its first item is read, and
    // what it may have written behind it is not looked at.
    // A file of blanks alone, with or without a line end, hands nothing
    // over.
    if (bytes.trimmed().isEmpty()) {
        named.clear();
        return true;
    }
    // It is no file this program saved: the end of the bytes ends the item
    // as a line end does, and a path written without quotes is taken as it
    // stands.
    TextReader r(bytes);
    r.readAsATableKeptByHand();
    r.passOverWhatFollowsAText();
    QString path;
    if (!r.readTextOrWord(path)) {
        if (problem)
            *problem = r.failureText();
        return false;
    }
    named = path;
    return true;
}

QString SettingsFiles::path(const QString& name)
{
    return platform::Context::instance().programFile(name);
}

void SettingsFiles::readHeaderSettings(PageHeaderSettings& s) const
{
    readSettingsFile(kHeaderSettingsFile, QStringLiteral("es gelten die Standardwerte des Programms für Seitenkopf und Ausdruck."),
                     [&](const QByteArray& bytes, QString* problem) { return readHeaderSettingsBytes(bytes, form_, s, problem); });
}

QByteArray SettingsFiles::headerSettingsBytes(const PageHeaderSettings& s) const
{
    TextWriter w;
    w.record({Field::int16(s.HeaderTemplateIndex), Field::any(s.HeaderLine1), Field::any(s.HeaderLine2)});
    w.record({Field::text(s.DefaultPath), Field::any(s.HeaderLine1FontName), Field::text(s.HeaderLine2FontName),
        Field::any(s.HeaderLine1Underline), Field::boolean(s.HeaderLine2Underline)});
    w.record({Field::any(s.SettingsReserved1), Field::any(s.SettingsReserved2), Field::any(s.HeaderLine1Bold),
        Field::any(s.HeaderLine2Bold), Field::any(s.HeaderLine1Italic), Field::any(s.HeaderLine2Italic),
        Field::any(s.PrintLogo), Field::any(s.PrintFooter)});
    if (form_ == SettingsForm::Long) {
        w.record({Field::any(s.PrintPageNumbersByDefault), Field::any(s.PrintSystemPicturesByDefault),
            Field::any(s.PrintForceDiagramsByDefault), Field::boolean(s.PrintProgramName),
            Field::boolean(s.PrintSheetInsteadOfPage), Field::int16(s.PageSubNumberStart)});
    } else {
        w.record({Field::any(s.PrintPageNumbersByDefault), Field::any(s.PrintSystemPicturesByDefault),
            Field::any(s.PrintForceDiagramsByDefault), Field::boolean(s.PrintProgramName)});
    }
    return w.bytes();
}

bool SettingsFiles::writeHeaderSettings(const PageHeaderSettings& s)
{
    return save(kHeaderSettingsFile, headerSettingsBytes(s));
}

void SettingsFiles::readProjectList(ProjectData& project, ProjectList& list) const
{
    const bool read = readSettingsFile(kProjectListFile, QStringLiteral("die Projektliste bleibt leer."),
                                       [&](const QByteArray& bytes, QString* problem) {
                                           return readProjectListBytes(bytes, project, list, problem);
                                       });
    // As for a missing file: a count of 0 is one project.
    if (!read)
        list.reset(list.ProjectCount);
}

QByteArray SettingsFiles::projectListBytes(const ProjectData& project, ProjectList& list)
{
    TextWriter w;
    w.record({Field::any(project.ProjectName), Field::int16(list.ProjectCount)});
    if (list.ProjectCount < 1)
        list.reset(1);
    for (int i = 1; i <= list.ProjectCount; ++i)
        w.record({Field::any(list.ProjectNames.inRange(i) ? list.ProjectNames(i) : Cell())});
    for (int i = 1; i <= list.ProjectCount; ++i)
        w.record({Field::text(list.path(i))});
    return w.bytes();
}

bool SettingsFiles::writeProjectList(const ProjectData& project, ProjectList& list)
{
    return save(kProjectListFile, projectListBytes(project, list));
}

void SettingsFiles::loadSettings(SuiteSettings& s) const
{
    if (form_ == SettingsForm::Long) {
        s.header.PrintSheetInsteadOfPage = false;
        s.header.PageSubNumberStart = 0;
    }
    readHeaderSettings(s.header);
    // The page-header dialog's load applies the chosen template to the lines
    // (its boxes take a line only when it is not empty).
    applyHeaderTemplate(s.header, s.header.HeaderTemplateIndex, s.header.HeaderLine1.str(), s.header.HeaderLine2.str());
    readProjectList(s.project, s.projects);
}

std::int16_t SettingsFiles::readLastPageNumber()
{
    std::int16_t n = 0;
    readSettingsFile(kPageCounterFile, QStringLiteral("die Seitenzählung beginnt mit Seite 1."),
                     [&](const QByteArray& bytes, QString* problem) { return readPageCounterBytes(bytes, n, problem); },
                     true);
    return n;
}

bool SettingsFiles::lastPageNumber(std::int16_t firstPage, int pageCount, std::int16_t& last, PageSum sum)
{
    // Stepwise the sum overflows as soon as first page + page count leaves
    // 16 bits, before the 1 is taken off.
    const long long total = static_cast<long long>(firstPage) + pageCount;
    if (sum == PageSum::Stepwise && (total < -32768 || total > 32767))
        return false;
    if (total - 1 < -32768 || total - 1 > 32767)
        return false;
    last = std::int16_t(total - 1);
    return true;
}

bool SettingsFiles::updatePageCounter(const SuiteSettings& s, int pageCount, PageSum sum)
{
    if (s.print.PrintPageNumbers == 0 || s.header.PageSubNumberStart != 0)
        return false;
    // A last page beyond 16 bits is no number the file can hold: the file
    // keeps the counter of the printout before.
    std::int16_t last = 0;
    if (!lastPageNumber(s.print.FirstPageNumber, pageCount, last, sum))
        return false;
    TextWriter w;
    w.record({Field::int16(last)});
    // Written with every printout: no sync of its own (a counter lost to a
    // power failure starts again from the page number set).
    return save(kPageCounterFile, w.bytes(), true);
}

void SettingsFiles::openHandedOverFile(SuiteSettings& s, const std::function<void(const QString&)>& setDialogFileName,
    const std::function<void(const QString&)>& openFile, const std::function<void()>& enableMain)
{
    [&] {
        QString named;
        if (!readSettingsFile(kHandOverFile, QStringLiteral("es wird keine Datei geöffnet."),
                              [&](const QByteArray& bytes, QString* problem) { return readHandOverBytes(bytes, named, problem); }))
            return;
        s.project.CurrentFileName = Cell(named);
        s.FileHandedOver = false;
        if (named.isEmpty())
            return;
        TextWriter empty;
        empty.record({Field::text(QString())});
        // A hand-off that cannot be emptied would open the file at every start.
        if (!save(kHandOverFile, empty.bytes()))
            return;
        if (setDialogFileName)
            setDialogFileName(named);
        s.FileHandedOver = true;
        if (openFile)
            openFile(named);
    }();
    if (enableMain)
        enableMain();
}

bool SettingsFiles::save(const QString& name, const QByteArray& bytes, bool unsynced)
{
    const QString target = path(name);
    QString error;
    // Written through a temporary file, so a failed save keeps the old file.
    const bool ok = platform::saveFileAtomically(target, bytes, &error,
                                                 unsynced ? platform::SaveSync::Unsynced : platform::SaveSync::Durable);
    // Every failed save is reported: a later save command must not look
    // as if it had worked. The page counter is written page by page while a
    // printout runs and is reported once.
    const bool repeat = name == kPageCounterFile && reported_.contains(name);
    if (ok)
        reported_.remove(name);
    else
        reported_.insert(name);
    if (!ok && !repeat) {
        platform::MsgBox(QStringLiteral("Die Datei \u201E%1\u201C konnte nicht gespeichert werden:\n%2\n\n"
                                        "Bitte prüfen Sie, ob der Programmordner beschreibbar ist.")
                             .arg(target, error),
            platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Achtung"));
    }
    return ok;
}

bool confirmProgramEnd(bool closeConfirmed, bool asks)
{
    if (closeConfirmed || !asks)
        return true;
    return platform::MsgBox(QStringLiteral("Wollen Sie das Programm wirklich beenden ?"),
               platform::vbYesNo | platform::vbQuestion, QStringLiteral("Achtung"))
        == platform::vbYes;
}

} // namespace common
