#pragma once

#include "common/core/remarks.h"
#include "common/core/settings_files.h"
#include "common/core/system_info.h"
#include "platform/core/message_box.h"

#include <QImage>
#include <QPointer>
#include <QString>

#include <optional>

class QWidget;

namespace common {

class PageHeaderSettingsDialog;

// What differs between the programs that carry the common dialogs.
struct SuiteVariant {
    SettingsForm form = SettingsForm::Short;
    // Filter and default extension of the program's data file (planeframe's
    // as the project-data dialog saves it; its main window has its own).
    QString dataFileFilter = QStringLiteral("Dateien von Framora 4.5 (*.fr4)|*.fr4|alle Dateien (*.*)|*.*");
    QString dataFileExtension = QStringLiteral("fr4");
    // The program ends without the quit question (timbercolumn, steelcolumn).
    bool asksBeforeEnd = true;
    // The calculator: caption, closing button and division-by-zero message.
    QString calculatorCaption = QStringLiteral(" Bramil Software Rechner");
    QString calculatorCloseCaption = QStringLiteral("Beenden");
    QString divisionText = QStringLiteral("Division durch Null ist nicht möglich");
    QString divisionTitle = QStringLiteral("Bramil-Taschenrechner");
    int divisionStyle = platform::vbOKOnly | platform::vbExclamation;
    // The program opens a data file handed over in "Posdat.dat".
    bool handsOver = true;
    // The program's printouts keep the page counter "DSeite.dat".
    bool keepsPageCounter = false;
    // The system configuration: the smaller window of most programs, or the
    // form fed by a system-information provider.
    bool compactSystemInfo = false;
    bool systemInfoFromProvider = false;
    // Its "Zurück" button shows a picture, a caption, or both.
    bool systemInfoBackPicture = true;
    bool systemInfoBackCaption = true;
    // The project-data dialog's save dialog starts in the project folder
    // (not in planeframe).
    bool projectSaveStartsInProject = false;
};

// The variant of a program of the suite by its folder name ("planeframe",
// "rcbeam", ...); planeframe's for a name it does not know.
SuiteVariant suiteVariantFor(const QString& program);

// A font as the page-header dialog takes it from the font dialog.
struct FontChoice {
    QString name;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// What the common dialogs need of the program's main window. A program
// implements it once; tests use small hosts.
class SuiteHost {
public:
    explicit SuiteHost(SuiteVariant variant = {});
    virtual ~SuiteHost();
    SuiteHost(const SuiteHost&) = delete;
    SuiteHost& operator=(const SuiteHost&) = delete;

    const SuiteVariant& variant() const { return variant_; }
    SettingsFiles& settingsFiles() { return files_; }

    virtual QWidget* mainWindow() = 0;
    virtual SuiteSettings& suite() = 0;

    // Writes "Bset.dat" from the current values.
    virtual void Einstellungensichern();
    // Start folder and file name of the main window's file dialog.
    virtual void setFileDialogInitDir(const QString& folder) { (void)folder; }
    virtual void setFileDialogFileName(const QString& path) { (void)path; }
    // Opens a data file with the program's reader.
    virtual void openDataFile(const QString& path) { (void)path; }
    // Saves the position under CurrentFileName.
    virtual void saveFile() {}
    // A dialog took over a changed value of the open position: the main
    // window marks the position unsaved, as its own edits do.
    virtual void markPositionChanged() {}
    // The save dialog: the chosen path, nothing when cancelled.
    struct SaveRequest {
        QString startFolder;
        QString fileName;
        QString filter;
        QString defaultExtension;
    };
    virtual std::optional<QString> askSaveFileName(const SaveRequest& request);
    // The font dialog, preset with a line's font; a cancel returns the preset.
    virtual FontChoice chooseFont(const FontChoice& preset);
    // Starts the printout of a print job code; nothing for an unknown code.
    virtual void startPrintJob(int code) { (void)code; }
    // The program's own result print.
    virtual void Ergebnisdruck() {}
    // masonrywall: rows of the permanent-load table, and the switch of the
    // load-compilation pages.
    virtual int permanentLoadCount() const { return 0; }
    virtual void setPrintLoadCompilation(bool on) { (void)on; }
    // The facts the system-configuration dialogs list.
    virtual SystemFacts systemFacts();

    // The page-header dialog, created hidden (with its load) when it does
    // not exist; it holds the logo.
    PageHeaderSettingsDialog* pageHeaderDialog();

private:
    // Created hidden with its load; the printout's logo leaves the main
    // window enabled.
    PageHeaderSettingsDialog* pageHeaderDialog(bool disablesMainWindow);

public:
    bool hasPageHeaderDialog() const { return !pageHeader_.isNull(); }

    // The templates of the two template files, kept between openings.
    RemarkTemplateList preliminaryTemplates;
    RemarkTemplateList remarkTemplates;

    // planeframe's system-input dialog while it is open: the calculator
    // disables it too.
    virtual QWidget* systemInputDialog() { return nullptr; }
    // The logo for the printouts: the page-header dialog's image. When the
    // logo is printed and the dialog was closed, the dialog is created again,
    // hidden, with its load; else "Logo.jpg" is read directly.
    QImage logoImage();

private:
    SuiteVariant variant_;
    SettingsFiles files_;
    QPointer<PageHeaderSettingsDialog> pageHeader_;
};

// The start-up read of the main window: "Bset.dat", the logo (through the
// hidden page-header dialog, which disables the main window) and "Bdat.dat".
void Einstellungenladen(SuiteHost& host);
// The last step of the start-up: opens a handed-over data file and enables
// the main window on every path.
void OpenHandedOverFile(SuiteHost& host);
// The closing of the main window: writes "Bdat.dat", then asks unless
// CloseConfirmed; true when the program may end.
bool mainWindowUnload(SuiteHost& host);

} // namespace common
