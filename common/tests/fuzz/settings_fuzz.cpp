// The settings files of the program folder, one target each (chosen by
// SETTINGS_FILE): whatever a file holds, reading never fails hard, and what
// was read, saved and read again saves the same bytes.

#include "common/core/locale_setting.h"
#include "common/core/remarks.h"
#include "common/core/settings_files.h"
#include "common/core/text_form.h"
#include "platform/core/context.h"
#include "platform/testing/fuzz_support.h"

#include <cstdint>

using namespace common;
using platform::fuzz::check;

namespace {

enum Which { HeaderShort = 1, HeaderLong, ProjectListFile, PageCounter, HandOver, Templates, Locale };

QString fileName()
{
    switch (SETTINGS_FILE) {
    case HeaderShort:
    case HeaderLong: return kHeaderSettingsFile;
    case ProjectListFile: return kProjectListFile;
    case PageCounter: return kPageCounterFile;
    case HandOver: return kHandOverFile;
    case Templates: return kRemarkTemplateFile;
    default: return QString();
    }
}

SettingsForm form() { return SETTINGS_FILE == HeaderLong ? SettingsForm::Long : SettingsForm::Short; }

// Reads the file as the program does and returns what its saver writes.
QByteArray readAndSave()
{
    SettingsFiles files(form());
    switch (SETTINGS_FILE) {
    case HeaderShort:
    case HeaderLong: {
        SuiteSettings s;
        files.loadSettings(s);
        return files.headerSettingsBytes(s.header);
    }
    case ProjectListFile: {
        ProjectData project;
        ProjectList list;
        files.readProjectList(project, list);
        return SettingsFiles::projectListBytes(project, list);
    }
    case PageCounter: {
        TextWriter w;
        w.record({Field::int16(SettingsFiles::readLastPageNumber())});
        return w.bytes();
    }
    case HandOver: {
        SuiteSettings s;
        QString opened;
        bool enabled = false;
        files.openHandedOverFile(s, {}, [&](const QString& name) { opened = name; }, [&] { enabled = true; });
        check(enabled, "the hand-off left the main window disabled");
        check(s.FileHandedOver == !opened.isEmpty(), "a handed-over file was not opened");
        TextWriter w;
        w.record({Field::text(s.project.CurrentFileName.str())});
        return w.bytes();
    }
    case Templates: {
        RemarkTemplateList list;
        readTemplates(kRemarkTemplateFile, list);
        check(list.count >= 0 && list.templates.size() == list.count, "the template list does not match its count");
        return templateBytes(list);
    }
    default: {
        platform::Context& c = platform::Context::instance();
        loadLocaleSetting();
        const QChar d = c.decimalSeparator();
        check(d == QLatin1Char(',') || d == QLatin1Char('.'), "a decimal separator that is neither comma nor point");
        return d == QLatin1Char('.') ? QByteArray(".\r\n") : QByteArray(",\r\n");
    }
    }
}

QString target()
{
    if (SETTINGS_FILE == Locale)
        return localeSettingPath();
    return SettingsFiles::path(fileName());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    platform::fuzz::programFolder();
    QDir().mkpath(platform::Context::instance().suiteConfigFolder());
    if (!platform::fuzz::seedsWanted())
        return 0;
    SettingsFiles files(form());
    SuiteSettings s;
    s.header.HeaderLine1 = Cell(QStringLiteral("Ingenieurbüro \"Nord\""));
    s.header.DefaultPath = QStringLiteral("/home/anna/Statik/");
    s.header.PrintLogo = Cell(true);
    s.header.PageSubNumberStart = 4;
    s.projects.append(Cell(QStringLiteral("Halle")), QStringLiteral("/p/halle/"));
    s.projects.append(Cell(QStringLiteral("Brücke")), QStringLiteral("/p/b/"));
    s.print.PrintPageNumbers = -1;
    s.print.FirstPageNumber = 12;
    RemarkTemplateList list;
    switch (SETTINGS_FILE) {
    case HeaderShort:
    case HeaderLong: files.writeHeaderSettings(s.header); break;
    case ProjectListFile: files.writeProjectList(s.project, s.projects); break;
    case PageCounter: files.updatePageCounter(s, 3); break;
    case HandOver: files.save(kHandOverFile, "\"/home/anna/Statik/1-Binder.fr4\"\r\n"); break;
    case Templates:
        appendTemplate(files, kRemarkTemplateFile, list, {QStringLiteral("Schnee"), QStringLiteral("Zeile 1\r\nZeile 2")});
        appendTemplate(files, kRemarkTemplateFile, list, {QStringLiteral("Wind"), QString()});
        break;
    default: saveLocaleSetting(QLatin1Char('.')); break;
    }
    platform::fuzz::writeSeed("saved", platform::fuzz::readFile(target()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    check(platform::fuzz::writeFile(target(), platform::fuzz::bytesOf(data, size)), "cannot write the input");
    const QByteArray once = readAndSave();
    check(platform::fuzz::writeFile(target(), once), "cannot write the saved file");
    const QByteArray twice = readAndSave();
    if (once != twice) {
        std::fprintf(stderr, "first save:  %s\nsecond save: %s\n", once.toPercentEncoding().constData(),
            twice.toPercentEncoding().constData());
        platform::fuzz::fault("save, open, save changed the bytes");
    }
    return 0;
}
