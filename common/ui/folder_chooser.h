#pragma once

#include "common/ui/suite_dialog.h"

#include <QString>

class QComboBox;
class QFileSystemModel;
class QPushButton;
class QTreeView;

namespace common {

class SuiteHost;

// The folder choosers of the project data ("  Pfad festlegen") and of the
// page header ("  Standardpfad wählen"): the home folder and the root as
// the "drives", a folder list below the chosen one.
class FolderChooserDialog : public SuiteDialog {
public:
    enum Purpose { ProjectPath, DefaultPath };
    // owner is the dialog whose path field takes the result.
    FolderChooserDialog(SuiteHost& host, Purpose purpose, QWidget* owner);

    // The folder chosen in the folder list.
    QString chosenFolder() const { return chosen_; }
    void setFolder(const QString& folder);
    // Shows a drive (entry of Drive1) in the folder list.
    void setDrive(int entry);

    QComboBox* Drive1;
    QTreeView* Dir1;
    QPushButton* Command1[2];

    void Command1_Click(int index);

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    SuiteHost& host_;
    Purpose purpose_;
    QWidget* owner_;
    QFileSystemModel* model_;
    QString chosen_;
};

} // namespace common
