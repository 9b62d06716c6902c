#pragma once

#include "common/ui/suite_dialog.h"

#include "common/core/project_data.h"
#include "common/ui/folder_chooser.h"

#include <QPointer>

class QLineEdit;
class QPushButton;

namespace platform {
class ComboBox;
}

namespace common {


class SuiteHost;

// "  Projektdaten": project, its folder, position, remark and date of the
// open position; keeps the project list growing and saves a new file when
// saving under a new name is pending.
class ProjectDataDialog : public SuiteDialog {
public:
    explicit ProjectDataDialog(SuiteHost& host);

    platform::ComboBox* Combo1;
    // 0 folder (read-only), 1 position, 2 date, 3 remark.
    QLineEdit* Text1[4];
    QPushButton* Command1; // "..."
    QPushButton* ComEnde;

    void Combo1_Click(int entry);
    void Command1_Click();
    // The folder chooser opened by "...", while it is open.
    FolderChooserDialog* chooser() const { return chooser_.data(); }
    void ComEnde_Click();

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(bool& cancel) override;
    void showEvent(QShowEvent* e) override;

private:
    void saveDialog();
    // Centred over the main window, active, the keys going to the project field.
    void placeOverMainWindow();

    SuiteHost& host_;
    QPointer<FolderChooserDialog> chooser_;
    bool loading_ = false;
    // The fields as the load filled them.
    ProjectDialogFields shown_;
};

// Shows the project-data dialog without waiting; the main window is disabled
// while it is open.
ProjectDataDialog* showProjectDataDialog(SuiteHost& host);

} // namespace common
