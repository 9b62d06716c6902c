#include "common/ui/project_data_dialog.h"

#include "common/core/project_data.h"
#include "common/core/system_info.h"
#include "common/ui/folder_chooser.h"
#include "common/ui/suite_host.h"
#include "common/ui/tool_pictures.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include <functional>

namespace common {

namespace {
// Calls back once, when the watched window is first shown.
class ShowWatcher : public QObject {
public:
    ShowWatcher(QObject* parent, std::function<void()> shown)
        : QObject(parent)
        , shown_(std::move(shown))
    {
    }
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            shown_();
        }
        return false;
    }

private:
    std::function<void()> shown_;
};
} // namespace

ProjectDataDialog::ProjectDataDialog(SuiteHost& host)
    : SuiteDialog()
    , host_(host)
{
    setWindowTitle(QStringLiteral("  Projektdaten"));
    platform::setTwipsSize(this, 7800, 3300);
    const char* labels[] = {"Projekt :", "Pfad :", "Position :", "Bemerkung :", "Datum :"};
    const int rows[] = {120, 570, 1020, 1920, 1470};
    for (int i = 0; i < 5; ++i)
        platform::setTwipsGeometry(new QLabel(QString::fromUtf8(labels[i]), this), 120, rows[i] + 30, 1300, 300);
    Combo1 = new platform::ComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    // A typed name chooses no entry, also where it is a listed one; only a
    // choice from the list does.
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    // A typed name stays as typed: nothing is completed from the list.
    Combo1->setCompleter(nullptr);
    platform::setTwipsGeometry(Combo1, 1500, 120, 6120, 330);
    const int fieldRows[] = {570, 1020, 1470, 1920};
    const int limits[] = {0, 10, 10, 70};
    for (int i = 0; i < 4; ++i) {
        Text1[i] = new QLineEdit(this);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        platform::setTwipsGeometry(Text1[i], 1500, fieldRows[i], i == 0 ? 5520 : 6120, 330);
        platform::limitTypedLength(Text1[i], limits[i]);
        selectAllOnFocus(Text1[i]);
    }
    Text1[0]->setReadOnly(true);
    Command1 = new QPushButton(QStringLiteral("..."), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setToolTip(QStringLiteral("Pfad wählen"));
    platform::setTwipsGeometry(Command1, 7080, 570, 540, 330);
    ComEnde = new QPushButton(this);
    ComEnde->setObjectName(QStringLiteral("ComEnde"));
    ComEnde->setIcon(toolPicture(ToolPicture::Back));
    ComEnde->setIconSize(QSize(24, 24));
    ComEnde->setToolTip(QStringLiteral("Zurück zum Hauptfenster"));
    platform::setTwipsGeometry(ComEnde, 120, 2520, 7500, 555);
    // Tab order: combo, position, date, remark, button.
    setTabOrder(Combo1, Text1[1]);
    setTabOrder(Text1[1], Text1[2]);
    setTabOrder(Text1[2], Text1[3]);
    setTabOrder(Text1[3], ComEnde);
    setKeyPreview(true);
    // Enter moves on from the fields; on a button it presses it.
    setEnterMovesFocusFrom({QStringLiteral("Text1"), QStringLiteral("Combo1")});

    connect(Combo1, &QComboBox::activated, this, [this](int entry) { Combo1_Click(entry); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(ComEnde, &QPushButton::clicked, this, [this] { ComEnde_Click(); });
    connect(this, &platform::Form::unloadedForm, this, &QObject::deleteLater);
}

void ProjectDataDialog::showEvent(QShowEvent* e)
{
    SuiteDialog::showEvent(e);
    if (e->spontaneous())
        return;
    placeOverMainWindow();
    // Once the window system has mapped it.
    QTimer::singleShot(0, this, [this] { placeOverMainWindow(); });
    // At start-up the dialog is shown while the main window is still being
    // set up; once that window appears it would take the keys. Its later
    // moves leave the dialog where it is.
    if (QWidget* main = host_.mainWindow(); main && main != this && !main->isVisible())
        main->installEventFilter(new ShowWatcher(this, [this] {
            QTimer::singleShot(0, this, [this] { placeOverMainWindow(); });
        }));
}

void ProjectDataDialog::placeOverMainWindow()
{
    if (!isVisible())
        return;
    QWidget* main = host_.mainWindow();
    centerOver(main && main != this ? main : nullptr);
    raise();
    activateWindow();
    Combo1->setFocus(Qt::OtherFocusReason);
}

void ProjectDataDialog::Form_Load()
{
    // The main window is disabled however the dialog is shown, also while a
    // start-up is still setting the window up.
    if (QWidget* main = host_.mainWindow(); main && main != this)
        main->setEnabled(false);
    loading_ = true;
    const ProjectDialogFields f = loadProjectDialog(host_.suite(), userShortDateText(QDate::currentDate()));
    shown_ = f;
    Combo1->addItems(f.projects);
    // Filling the list chooses no entry; the field shows the project.
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(f.project);
    Text1[0]->setText(f.path);
    Text1[1]->setText(f.position);
    Text1[3]->setText(f.remark);
    Text1[2]->setText(f.date);
    loading_ = false;
}

void ProjectDataDialog::Form_Unload(bool&)
{
    // Shown over an opener, the opener is enabled again when it is released.
    if (QWidget* main = host_.mainWindow(); main && !opener())
        main->setEnabled(true);
}

void ProjectDataDialog::Form_Resize()
{
    setTopmost(true);
}

void ProjectDataDialog::Combo1_Click(int entry)
{
    if (entry >= 0)
        Text1[0]->setText(chooseProject(host_.suite(), entry + 1));
}

void ProjectDataDialog::Command1_Click()
{
    chooser_ = new FolderChooserDialog(host_, FolderChooserDialog::ProjectPath, this);
    chooser_->showModeless(this);
}

void ProjectDataDialog::ComEnde_Click()
{
    SuiteSettings& s = host_.suite();
    ProjectDialogFields f;
    f.project = Combo1->currentText();
    f.path = Text1[0]->text();
    f.position = Text1[1]->text();
    f.date = Text1[2]->text();
    f.remark = Text1[3]->text();
    commitProjectDialog(s, f);
    // The project data belong to the position's file: a field edited here
    // marks the position unsaved (what the dialog filled in itself, such as
    // today's date, does not). Marked before a pending save, which leaves
    // the position saved again.
    if (f.project != shown_.project || f.path != shown_.path || f.position != shown_.position || f.date != shown_.date
        || f.remark != shown_.remark)
        host_.markPositionChanged();
    host_.setFileDialogInitDir(s.project.ProjectPath);
    if (s.SaveAsPending == 1)
        saveDialog();
    s.SaveAsPending = 0;
    unload();
}

void ProjectDataDialog::saveDialog()
{
    SuiteSettings& s = host_.suite();
    SuiteHost::SaveRequest request;
    if (host_.variant().projectSaveStartsInProject)
        request.startFolder = s.project.ProjectPath;
    request.filter = host_.variant().dataFileFilter;
    request.defaultExtension = host_.variant().dataFileExtension;
    // A name is proposed only for a position that has none yet.
    if (s.project.CurrentFileName.str().isEmpty())
        request.fileName = proposedFileName(s.project);
    const std::optional<QString> chosen = host_.askSaveFileName(request);
    if (!chosen)
        return;
    s.project.CurrentFileName = Cell(*chosen);
    host_.saveFile();
}

ProjectDataDialog* showProjectDataDialog(SuiteHost& host)
{
    auto* dialog = new ProjectDataDialog(host);
    dialog->showModeless(host.mainWindow());
    return dialog;
}

} // namespace common
