#include "common/ui/folder_chooser.h"

#include "common/ui/page_header_dialog.h"
#include "common/ui/project_data_dialog.h"
#include "common/ui/suite_host.h"
#include "platform/ui/twips.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeView>

namespace common {

FolderChooserDialog::FolderChooserDialog(SuiteHost& host, Purpose purpose, QWidget* owner)
    : SuiteDialog()
    , host_(host)
    , purpose_(purpose)
    , owner_(owner)
{
    setWindowTitle(purpose == ProjectPath ? QStringLiteral("  Pfad festlegen") : QStringLiteral("  Standardpfad wählen"));
    platform::setTwipsSize(this, 5400, 5400);
    Drive1 = new QComboBox(this);
    platform::setTwipsGeometry(Drive1, 120, 120, 5160, 330);
    Drive1->addItem(folderWithSlash(QDir::homePath()));
    Drive1->addItem(rootFolder());
    model_ = new QFileSystemModel(this);
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    model_->setRootPath(rootFolder());
    Dir1 = new QTreeView(this);
    platform::setTwipsGeometry(Dir1, 120, 570, 5160, 4000);
    Dir1->setModel(model_);
    for (int c = 1; c < model_->columnCount(); ++c)
        Dir1->hideColumn(c);
    Dir1->setHeaderHidden(true);
    Command1[0] = new QPushButton(QStringLiteral("Übernehmen"), this);
    Command1[1] = new QPushButton(QStringLiteral("Abbruch"), this);
    Command1[1]->setToolTip(QStringLiteral("Abbrechen"));
    platform::setTwipsGeometry(Command1[0], 120, 4700, 2500, 495);
    platform::setTwipsGeometry(Command1[1], 2780, 4700, 2500, 495);
    for (int i = 0; i < 2; ++i)
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    connect(Drive1, &QComboBox::currentIndexChanged, this, [this](int entry) { setDrive(entry); });
    connect(Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& index) {
        if (index.isValid())
            chosen_ = model_->filePath(index);
    });
    connect(this, &platform::Form::unloadedForm, this, &QObject::deleteLater);
}

void FolderChooserDialog::Form_Load()
{
    const QString start = purpose_ == ProjectPath && !host_.suite().header.DefaultPath.isEmpty()
        ? host_.suite().header.DefaultPath
        : rootFolder();
    // The drive list shows the drive the folder list starts on, so that the
    // folder "Übernehmen" takes is the one the dialog shows.
    const QString home = folderWithSlash(QDir::homePath());
    const int entry = home != rootFolder() && folderWithSlash(start).startsWith(home) ? 0 : 1;
    {
        const QSignalBlocker quiet(Drive1);
        Drive1->setCurrentIndex(entry);
    }
    Dir1->setRootIndex(model_->index(Drive1->itemText(entry)));
    setFolder(start);
}

void FolderChooserDialog::Form_Resize()
{
    setTopmost(true);
}

void FolderChooserDialog::setFolder(const QString& folder)
{
    chosen_ = folder;
    const QModelIndex index = model_->index(folder);
    if (index.isValid()) {
        Dir1->setCurrentIndex(index);
        Dir1->scrollTo(index);
    }
    chosen_ = folder;
}

void FolderChooserDialog::setDrive(int entry)
{
    const QString drive = Drive1->itemText(entry);
    if (drive.isEmpty())
        return;
    Dir1->setRootIndex(model_->index(drive));
    setFolder(drive);
}

void FolderChooserDialog::Command1_Click(int index)
{
    SuiteSettings& s = host_.suite();
    if (purpose_ == ProjectPath) {
        if (index == 0 && !chosen_.isEmpty())
            s.project.ProjectPath = folderWithSlash(chosen_);
        if (auto* dialog = dynamic_cast<ProjectDataDialog*>(owner_))
            dialog->Text1[0]->setText(s.project.ProjectPath);
    } else {
        if (index == 0 && !chosen_.isEmpty())
            s.header.DefaultPath = folderWithSlash(chosen_);
        if (auto* dialog = dynamic_cast<PageHeaderSettingsDialog*>(owner_))
            dialog->Text3->setText(s.header.DefaultPath);
    }
    unload();
}

} // namespace common
