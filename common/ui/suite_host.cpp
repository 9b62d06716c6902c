#include "common/ui/suite_host.h"

#include "common/ui/page_header_dialog.h"
#include "platform/ui/form.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFontDialog>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QWidget>

namespace common {

namespace {
// "Text|*.ext|Alle|*.*" as a file dialog's filter list.
QString qtFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        out << parts[i] + QStringLiteral(" (") + QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '))
                + QLatin1Char(')');
    return out.join(QStringLiteral(";;"));
}
} // namespace

SuiteHost::SuiteHost(SuiteVariant variant) : variant_(std::move(variant)), files_(variant_.form) {}

SuiteHost::~SuiteHost()
{
    delete pageHeader_.data();
}

void SuiteHost::Einstellungensichern()
{
    files_.writeHeaderSettings(suite().header);
}

std::optional<QString> SuiteHost::askSaveFileName(const SaveRequest& request)
{
    QFileDialog dialog(mainWindow(), QString(), request.startFolder, qtFilter(request.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultExtension);
    dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

FontChoice SuiteHost::chooseFont(const FontChoice& preset)
{
    QFont f(preset.name);
    f.setBold(preset.bold);
    f.setItalic(preset.italic);
    f.setUnderline(preset.underline);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, f, mainWindow());
    if (!ok)
        return preset;
    return {chosen.family(), chosen.bold(), chosen.italic(), chosen.underline()};
}

SystemFacts SuiteHost::systemFacts()
{
    SystemFacts f = readLinuxSystemFacts();
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        f.screenWidthPixels = s->geometry().width();
        f.screenHeightPixels = s->geometry().height();
        const int depth = s->depth();
        // A display with more than 8 bits a pixel has no palette.
        f.paletteSize = depth <= 8 ? 1 << depth : 0;
        f.colors = depth >= 64 ? 0 : (std::uint64_t(1) << depth);
    }
    const QDateTime now = QDateTime::currentDateTime();
    f.dateText = QLocale::system().toString(now.date(), QLocale::ShortFormat);
    f.timeText = QLocale::system().toString(now.time(), QLocale::LongFormat);
    return f;
}

PageHeaderSettingsDialog* SuiteHost::pageHeaderDialog()
{
    if (pageHeader_.isNull()) {
        pageHeader_ = new PageHeaderSettingsDialog(*this);
        pageHeader_->load();
    }
    return pageHeader_.data();
}

QImage SuiteHost::logoImage() const
{
    if (!pageHeader_.isNull())
        return pageHeader_->logo();
    return QImage(SettingsFiles::path(kLogoFile));
}

void Einstellungenladen(SuiteHost& host)
{
    host.settingsFiles().loadSettings(host.suite());
    host.pageHeaderDialog();
}

void OpenHandedOverFile(SuiteHost& host)
{
    host.settingsFiles().openHandedOverFile(
        host.suite(), [&](const QString& p) { host.setFileDialogFileName(p); }, [&](const QString& p) { host.openDataFile(p); },
        [&] {
            if (QWidget* w = host.mainWindow())
                w->setEnabled(true);
        });
}

bool mainWindowUnload(SuiteHost& host)
{
    platform::doEvents();
    SuiteSettings& s = host.suite();
    host.settingsFiles().writeProjectList(s.project, s.projects);
    return confirmProgramEnd(s.CloseConfirmed, host.variant().asksBeforeEnd);
}

} // namespace common
