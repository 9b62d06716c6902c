#include "common/ui/suite_host.h"

#include "common/core/project_data.h"
#include "common/ui/page_header_dialog.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/form.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QWidget>

namespace common {


SuiteVariant suiteVariantFor(const QString& program)
{
    struct Row {
        const char* program;
        bool longForm;
        const char* filter;
        const char* extension;
        int calculatorBlanks; // leading blanks of the calculator's caption
        bool closeIsBack;     // "Zurück" in place of "Beenden"
        int division;         // 0 message table, 1 "Division durch Null !", 2 "Division durch Null! "
        bool handsOver;
        bool keepsCounter;
        bool asks;
        int systemInfo; // 0 planeframe's, 1 compact, 2 provider
    };
    static const Row rows[] = {
        {"planeframe", false, "Dateien von Framora 4.5 (*.fr4)|*.fr4|alle Dateien (*.*)|*.*", "fr4", 1, false, 0, true, false, true, 0},
        {"windbrace", false, "Datei Windrispenbänder (*.bcl)|*.bcl|alle Dateien (*.*)|*.*", "bcl", 8, false, 2, false, false, true, 1},
        {"padfooting", true, "Dateien von Padora 5.0 (*.pd2)|*.pd2|alle Dateien (*.*)|*.*", "pd2", 8, false, 1, true, true, true, 2},
        {"rafterpurlin", true, "Dateien von Raftune 5.0 (*.rt3)|*.rt3|alle Dateien (*.*)|*.*", "rt3", 8, false, 0, true, true, true, 1},
        {"weldseam", true, "Datei Weldira 2.0 (*.wds)|*.wds|alle Dateien (*.*)|*.*", "wds", 8, true, 2, true, true, true, 1},
        {"contrafter", false, "Dateien von Contira 5.2 (*.ct3)|*.ct3|alle Dateien (*.*)|*.*", "ct3", 8, false, 0, false, false, true, 1},
        {"rcbeam", true, "Dateien von Concrava 6.7 (*.cc2)|*.cc2|alle Dateien (*.*)|*.*", "cc2", 8, true, 2, true, true, true, 1},
        {"timberdiaphragm", true, "Datei Plankora 2.0 (*.pkd)|*.pkd|alle Dateien (*.*)|*.*", "pkd", 8, true, 2, true, true, true, 1},
        {"timberwall", true, "Datei Wallora 2.0 (*.wlt)|*.wlt|alle Dateien (*.*)|*.*", "wlt", 8, true, 2, true, true, true, 1},
        {"timberbeam", false, "Dateien von Timbrava 4.5 (*.tb3)|*.tb3|alle Dateien (*.*)|*.*", "tb3", 8, true, 2, true, false, true, 1},
        {"timbercolumn", false, "Dateien von Postura 4.4 (*.ps3)|*.ps3|alle Dateien (*.*)|*.*", "ps3", 8, false, 1, false, false, false, 2},
        {"steelbeam", false, "Dateien von Steelva 4.2 (*.svt)|*.svt|alle Dateien (*.*)|*.*", "svt", 0, true, 2, true, false, true, 1},
        {"masonrywall", false, "Dateien von Brickora 3.3 (*.bk3)|*.bk3|alle Dateien (*.*)|*.*", "bk3", 8, false, 1, false, false, true, 2},
        {"crackwidth", true, "Dateien von Crackel 3.1 (*.ck3)|*.ck3|alle Dateien (*.*)|*.*", "ck3", 8, false, 1, true, true, true, 2},
        {"steelcolumn", false, "Dateien von Colsteva 3.9 (*.cst)|*.cst|alle Dateien (*.*)|*.*", "cst", 8, false, 1, false, false, false, 2},
    };
    const Row* row = &rows[0];
    for (const Row& r : rows)
        if (program == QLatin1String(r.program))
            row = &r;
    SuiteVariant v;
    v.form = row->longForm ? SettingsForm::Long : SettingsForm::Short;
    v.dataFileFilter = QString::fromUtf8(row->filter);
    v.dataFileExtension = QString::fromLatin1(row->extension);
    v.asksBeforeEnd = row->asks;
    v.calculatorCaption = QString(row->calculatorBlanks, QLatin1Char(' ')) + QStringLiteral("Bramil Software Rechner");
    v.calculatorCloseCaption = row->closeIsBack ? QStringLiteral("Zurück") : QStringLiteral("Beenden");
    if (row->division != 0) {
        v.divisionText = row->division == 1 ? QStringLiteral("Division durch Null !") : QStringLiteral("Division durch Null! ");
        v.divisionTitle = QStringLiteral("Achtung");
        v.divisionStyle = platform::vbOKOnly | platform::vbQuestion;
    }
    v.handsOver = row->handsOver;
    v.keepsPageCounter = row->keepsCounter;
    v.compactSystemInfo = row->systemInfo == 1;
    v.systemInfoFromProvider = row->systemInfo == 2;
    v.projectSaveStartsInProject = row != &rows[0];
    // planeframe's button shows its picture and caption, rafterpurlin's and
    // contrafter's only the picture, as does the provider's form; the other
    // compact forms show the plain caption.
    const bool pictureOnly = v.systemInfoFromProvider || program == QLatin1String("rafterpurlin")
        || program == QLatin1String("contrafter");
    v.systemInfoBackPicture = pictureOnly || !v.compactSystemInfo;
    v.systemInfoBackCaption = !pictureOnly;
    return v;
}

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
    platform::CommonDialog dialog(mainWindow());
    dialog.InitDir = request.startFolder;
    dialog.Filter = request.filter;
    dialog.FilterIndex = 1;
    dialog.DefaultExt = request.defaultExtension;
    dialog.FileName = request.fileName;
    dialog.Flags = platform::cdlOFNOverwritePrompt | platform::cdlOFNPathMustExist | platform::cdlOFNHideReadOnly;
    if (dialog.ShowSave() == platform::DialogResult::Cancelled)
        return std::nullopt;
    return dialog.FileName;
}

FontChoice SuiteHost::chooseFont(const FontChoice& preset)
{
    platform::CommonDialog dialog(mainWindow());
    dialog.Flags = platform::cdlCFBoth | platform::cdlCFEffects;
    dialog.FontName = preset.name;
    dialog.FontBold = preset.bold;
    dialog.FontItalic = preset.italic;
    dialog.FontUnderline = preset.underline;
    // A cancelled dialog leaves the preset values.
    dialog.ShowFont();
    return {dialog.FontName, dialog.FontBold, dialog.FontItalic, dialog.FontUnderline};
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
    f.dateText = userShortDateText(now.date());
    f.timeText = userTimeText(now.time());
    return f;
}

PageHeaderSettingsDialog* SuiteHost::pageHeaderDialog() { return pageHeaderDialog(true); }

PageHeaderSettingsDialog* SuiteHost::pageHeaderDialog(bool disablesMainWindow)
{
    if (pageHeader_.isNull()) {
        pageHeader_ = new PageHeaderSettingsDialog(*this, disablesMainWindow);
        pageHeader_->load();
    }
    return pageHeader_.data();
}

QImage SuiteHost::logoImage()
{
    // A printout that prints the logo takes it from the page-header dialog,
    // created hidden again when it was closed. Its load leaves the main
    // window enabled here: a printout run from the main window itself would
    // leave it disabled with nothing to enable it again.
    if (pageHeader_.isNull() && isNotFalse(suite().header.PrintLogo))
        pageHeaderDialog(false);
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
    if (!host.variant().handsOver) {
        if (QWidget* w = host.mainWindow())
            w->setEnabled(true);
        return;
    }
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
