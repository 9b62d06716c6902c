#pragma once

#include "common/ui/suite_dialog.h"

#include "common/ui/folder_chooser.h"

#include <QPointer>

#include <QImage>
#include <QString>

#include <cstdint>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class ListBox;
}

namespace common {


class SuiteHost;
struct FontChoice;

// The page-header settings with a preview of the printed page head, the
// print defaults and the default folder. It also holds the logo.
class PageHeaderSettingsDialog : public SuiteDialog {
public:
    // Its load disables the main window, unless it is created for a
    // printout's logo.
    explicit PageHeaderSettingsDialog(SuiteHost& host, bool disablesMainWindow = true);

    QImage logo() const { return logo_; }

    // Runs the template step and the list's click step for an entry.
    void chooseTemplate(int index);

    platform::ListBox* List1;
    QLineEdit* Text1;
    QLineEdit* Text2;
    QPushButton* Command5;
    QPushButton* Command4;
    QPushButton* Command7;
    QCheckBox* Check1;
    QLabel* Image1;
    QCheckBox* Check2;
    QCheckBox* Check3;
    QCheckBox* Check7;
    QCheckBox* Check6;
    QCheckBox* Check4;
    QCheckBox* Check5;
    QPushButton* Command8;
    QLineEdit* Text3;
    QPushButton* Command1;
    QPushButton* Command6;
    QPushButton* Command2;
    QPushButton* Command3;
    // The preview: frame with its two edge lines, shadow strips, inner frame.
    QFrame* Shape2;
    QFrame* Line1;
    QFrame* Line2;
    QFrame* Shape3;
    QFrame* Shape4;
    QFrame* Shape6;

    void Command1_Click();
    // The folder chooser opened by "...", while it is open.
    FolderChooserDialog* chooser() const { return chooser_.data(); }
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();

protected:
    void Form_Load() override;
    void Form_Resize() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void templateStep(int index);
    void listClickStep(int index);
    void listKeyStep();
    void applyFonts();
    void fontButton(int line);
    void fitTemplateList();

    SuiteHost& host_;
    bool disablesMainWindow_;
    QWidget* picture1_;
    QLabel* listCaption_;
    QPointer<FolderChooserDialog> chooser_;
    QImage logo_;
    std::int16_t templateCopy_ = 0;
    QString line1Copy_;
    QString line2Copy_;
    QString defaultPathCopy_;
};

// Shows the page-header dialog from the menu or the toolbar: the hidden one
// of the start-up when it exists, else a new one.
PageHeaderSettingsDialog* showPageHeaderDialog(SuiteHost& host);

} // namespace common
