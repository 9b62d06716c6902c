#include "common/ui/folder_chooser.h"
#include "common/ui/page_header_dialog.h"
#include "common/ui/print_settings_dialog.h"
#include "common/ui/project_data_dialog.h"
#include "common/ui/tool_pictures.h"
#include "common/tests/settings_file_support.h"
#include "common/testing/button_pictures.h"
#include "common/testing/pasted_line_ends.h"

#include "test_host.h"

#include "platform/testing/scripted_messages.h"
#include "platform/testing/test_environment.h"
#include "platform/testing/ui_input.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/one_line_entries.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTreeView>

#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include <functional>
#include <utility>
#include <vector>

using common::test::readSettingsFile;
using common::test::writeSettingsFile;

using common::Cell;
using common::test::settle;
using common::test::TestHost;

namespace {

// As the window manager's close box or Alt+F4.
void requestClose(QWidget& w)
{
    ASSERT_NE(w.windowHandle(), nullptr);
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(w.windowHandle());
}

} // namespace

// ---- start-up and shutdown ------------------------------------------------

TEST(SuiteStartUp, FirstStartAppliesTemplateAndHandsOverOnce)
{
    writeSettingsFile(common::kHandOverFile, "\"/daten/p1.fr4\"\r\n");
    TestHost host;
    common::Einstellungenladen(host);
    EXPECT_FALSE(host.mainWindow()->isEnabled()); // the hidden page-header load
    EXPECT_EQ(host.settings.header.HeaderLine1.str(), common::predefinedHeaderLine1());
    EXPECT_FALSE(host.pageHeaderDialog()->isVisible());
    common::OpenHandedOverFile(host);
    EXPECT_TRUE(host.mainWindow()->isEnabled());
    EXPECT_EQ(host.opened, QStringList{QStringLiteral("/daten/p1.fr4")});
    EXPECT_TRUE(host.settings.FileHandedOver);
    EXPECT_EQ(readSettingsFile(common::kHandOverFile), QByteArray("\"\"\r\n"));

    // Ending: the list is written before the question; No keeps the program.
    platform::test::ScriptedMessages messages;
    messages.expectExactly(QStringLiteral("Wollen Sie das Programm wirklich beenden ?"), QStringLiteral("Achtung"), platform::vbNo);
    EXPECT_FALSE(common::mainWindowUnload(host));
    EXPECT_EQ(readSettingsFile(common::kProjectListFile), QByteArray(",1\r\n\r\n\"\"\r\n"));
    host.settings.CloseConfirmed = true;
    EXPECT_TRUE(common::mainWindowUnload(host));
}

// ---- project data -----------------------------------------------------------

TEST(ProjectDataDialog, NewProjectAppendedEmptyNeverAndSaveAs)
{
    TestHost host;
    host.settings.header.DefaultPath = QStringLiteral("/home/u/Dokumente/");
    host.settings.projects.ProjectNames(1) = Cell("Halle");
    host.settings.projects.ProjectPaths(1) = QStringLiteral("/p/halle/");
    host.settings.project.ProjectName = Cell("Halle");
    host.settings.project.PositionNumber = Cell("12");

    QPointer<common::ProjectDataDialog> d = common::showProjectDataDialog(host);
    EXPECT_FALSE(host.mainWindow()->isEnabled());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("  Projektdaten"));
    EXPECT_EQ(d->Combo1->count(), 1);
    EXPECT_EQ(d->Text1[0]->text(), QStringLiteral("/p/halle/"));
    EXPECT_EQ(d->Text1[1]->text(), QStringLiteral("12"));
    EXPECT_FALSE(d->Text1[2]->text().isEmpty()); // today's date
    d->Combo1->setEditText(QStringLiteral("Neubau"));
    d->Text1[0]->setText(QStringLiteral("/p/neubau/"));
    d->Text1[3]->setText(QStringLiteral("Dach"));
    host.settings.SaveAsPending = 1;
    host.saveAnswer = QStringLiteral("/p/neubau/12-Dach.fr4");
    d->ComEnde->click();
    settle();
    EXPECT_TRUE(d.isNull());
    EXPECT_TRUE(host.mainWindow()->isEnabled());
    ASSERT_EQ(host.settings.projects.ProjectCount, 2);
    EXPECT_EQ(host.settings.projects.path(2), QStringLiteral("/p/neubau/"));
    ASSERT_EQ(host.saveRequests.size(), 1u);
    EXPECT_EQ(host.saveRequests[0].fileName, QStringLiteral("12-Dach"));
    EXPECT_EQ(host.saveRequests[0].defaultExtension, QStringLiteral("fr4"));
    EXPECT_TRUE(host.saveRequests[0].startFolder.isEmpty()); // planeframe's sets none
    EXPECT_EQ(host.saved, QStringList{QStringLiteral("/p/neubau/12-Dach.fr4")});
    EXPECT_EQ(host.settings.SaveAsPending, 0);
    EXPECT_EQ(host.initDirs.last(), QStringLiteral("/p/neubau/"));

    // An empty name is never added; an empty folder becomes the default one.
    d = common::showProjectDataDialog(host);
    EXPECT_EQ(d->Text1[0]->text(), QStringLiteral("/p/neubau/"));
    d->Combo1->setEditText(QString());
    d->Text1[0]->clear();
    d->ComEnde->click();
    settle();
    EXPECT_EQ(host.settings.projects.ProjectCount, 2);
    EXPECT_EQ(host.settings.project.ProjectPath, QStringLiteral("/home/u/Dokumente/"));
    EXPECT_EQ(host.saveRequests.size(), 1u);
}

// The project field takes what is typed as it stands: nothing is completed
// from the list, and leaving the field chooses no entry, also where the
// typed name is a listed one. Only a choice from the list shows its folder.
// Filling the list chooses no entry, so the first key down chooses entry 1.
TEST(ProjectDataDialog, TheProjectFieldTakesWhatIsTypedAndChoosesOnlyFromTheList)
{
    TestHost host;
    common::ProjectList& list = host.settings.projects;
    list.ProjectNames(1) = Cell("Halle");
    list.ProjectPaths(1) = QStringLiteral("/p/halle/");
    list.append(Cell("Neubau Halle"), QStringLiteral("/p/neubau/"));
    // The project of a position opened from its file, not in the list.
    host.settings.project.ProjectName = Cell("Lager");
    list.CurrentProjectIndex = 2;

    QPointer<common::ProjectDataDialog> d = common::showProjectDataDialog(host);
    settle();
    ASSERT_FALSE(d.isNull());
    EXPECT_EQ(d->Combo1->currentIndex(), -1);
    EXPECT_EQ(d->Combo1->currentText(), QStringLiteral("Lager"));
    EXPECT_EQ(d->Text1[0]->text(), QStringLiteral("/p/neubau/"));
    d->Combo1->setFocus();
    platform::test::pressKey(d->Combo1, Qt::Key_Down);
    EXPECT_EQ(d->Combo1->currentText(), QStringLiteral("Halle"));
    EXPECT_EQ(d->Text1[0]->text(), QStringLiteral("/p/halle/"));

    // "neu" starts "Neubau Halle" and is a project of its own.
    d->Combo1->lineEdit()->selectAll();
    platform::test::typeText(d->Combo1, QStringLiteral("neu"));
    EXPECT_EQ(d->Combo1->currentText(), QStringLiteral("neu"));
    platform::test::pressEnter(d->Combo1);
    EXPECT_EQ(QApplication::focusWidget(), d->Text1[1]);
    EXPECT_EQ(d->Combo1->currentText(), QStringLiteral("neu"));
    d->ComEnde->click();
    settle();
    ASSERT_EQ(list.ProjectCount, 3);
    EXPECT_EQ(list.name(3), QStringLiteral("neu"));
    EXPECT_EQ(list.path(3), QStringLiteral("/p/halle/"));

    // A listed name typed and left is not chosen: the field keeps the folder
    // it showed, and the position takes it.
    d = common::showProjectDataDialog(host);
    settle();
    ASSERT_FALSE(d.isNull());
    d->Combo1->setFocus();
    d->Combo1->lineEdit()->selectAll();
    platform::test::typeText(d->Combo1, QStringLiteral("Neubau Halle"));
    platform::test::pressEnter(d->Combo1);
    EXPECT_EQ(QApplication::focusWidget(), d->Text1[1]);
    EXPECT_EQ(d->Text1[0]->text(), QStringLiteral("/p/halle/"));
    d->ComEnde->click();
    settle();
    EXPECT_EQ(list.ProjectCount, 3);
    EXPECT_EQ(host.settings.project.ProjectName.str(), QStringLiteral("Neubau Halle"));
    EXPECT_EQ(host.settings.project.ProjectPath, QStringLiteral("/p/halle/"));
    EXPECT_EQ(list.path(2), QStringLiteral("/p/neubau/"));
}

// Its commit button is a picture button; its tool tip says where it leads.
TEST(ProjectDataDialog, ItsCommitButtonIsAPictureButton)
{
    TestHost host;
    QPointer<common::ProjectDataDialog> d = common::showProjectDataDialog(host);
    EXPECT_TRUE(d->ComEnde->text().isEmpty());
    EXPECT_EQ(d->ComEnde->toolTip(), QStringLiteral("Zurück zum Hauptfenster"));
    EXPECT_EQ(common::test::buttonImage(d->ComEnde->icon()),
              common::test::buttonImage(common::toolPicture(common::ToolPicture::Back)));
    d->ComEnde->click();
    settle();
}

// A position without a date gets today's in the short form of the system's
// own locale; a date it holds is shown as it stands.
TEST(ProjectDataDialog, AnEmptyDateShowsTodayInTheSystemsShortForm)
{
    TestHost host;
    const QDate before = QDate::currentDate();
    QPointer<common::ProjectDataDialog> d = common::showProjectDataDialog(host);
    const QDate after = QDate::currentDate();
    const QLocale system = QLocale::system();
    const QString shown = d->Text1[2]->text();
    EXPECT_TRUE(shown == system.toString(before, QLocale::ShortFormat)
                || shown == system.toString(after, QLocale::ShortFormat))
        << shown.toStdString() << " in " << system.name().toStdString();
    d->ComEnde->click();
    settle();
    EXPECT_EQ(host.settings.project.ProjectDate.str(), shown);

    host.settings.project.ProjectDate = Cell("1.2.2020");
    d = common::showProjectDataDialog(host);
    EXPECT_EQ(d->Text1[2]->text(), QStringLiteral("1.2.2020"));
    d->ComEnde->click();
    settle();
}

// Shown at start-up, before or after the main window appears: centred over
// it, with the keys going to the project field.
TEST(ProjectDataDialog, OpensCentredOverTheMainWindowWithFocusInItsFirstField)
{
    for (const bool mainShownFirst : {true, false}) {
        SCOPED_TRACE(mainShownFirst);
        TestHost host;
        QWidget* main = host.mainWindow();
        if (!mainShownFirst)
            main->hide();
        main->setGeometry(120, 60, 640, 480);
        QPointer<common::ProjectDataDialog> d = common::showProjectDataDialog(host);
        if (!mainShownFirst)
            main->show();
        settle();
        ASSERT_FALSE(d.isNull());
        const QPoint off = d->frameGeometry().center() - main->frameGeometry().center();
        EXPECT_LE(off.manhattanLength(), 2) << off.x() << "," << off.y();
        EXPECT_EQ(QApplication::activeWindow(), d.data());
        EXPECT_EQ(QApplication::focusWidget(), d->Combo1);
        d->ComEnde->click();
        settle();
    }
}

// Once open, also when it opened before the main window appeared at start-up,
// the dialog stays where it is when the main window is moved or resized, and
// the keys stay in the field the user put them in.
TEST(ProjectDataDialog, StaysPutWhenTheMainWindowMovesLater)
{
    for (const bool mainShownFirst : {true, false}) {
        SCOPED_TRACE(mainShownFirst);
        TestHost host;
        QWidget* main = host.mainWindow();
        if (!mainShownFirst)
            main->hide();
        main->setGeometry(0, 0, 560, 400);
        QPointer<common::ProjectDataDialog> d = common::showProjectDataDialog(host);
        if (!mainShownFirst)
            main->show();
        settle();
        ASSERT_FALSE(d.isNull());
        d->Text1[1]->setFocus(Qt::MouseFocusReason);
        settle();
        const QRect placed = d->frameGeometry();
        const std::function<void()> changes[] = {
            [&] { main->move(120, 90); },
            [&] { main->resize(700, 520); },
            [&] { main->setGeometry(40, 30, 600, 450); },
        };
        for (const auto& change : changes) {
            change();
            settle();
            EXPECT_EQ(d->frameGeometry(), placed) << (&change - changes);
            EXPECT_EQ(QApplication::focusWidget(), d->Text1[1]) << (&change - changes);
        }
        d->ComEnde->click();
        settle();
    }
}

// A close that is not the user's (the program's own) unloads the dialog as
// it stands: nothing typed is taken, no save dialog comes up even where a
// save under a new name waits, and the main window is enabled again.
TEST(ProjectDataDialog, ACloseNotTheUsersUnloadsItTakingNothing)
{
    TestHost host;
    host.settings.project.PositionNumber = Cell("3");
    host.settings.SaveAsPending = 1;
    QPointer<common::ProjectDataDialog> d = common::showProjectDataDialog(host);
    settle();
    ASSERT_FALSE(d.isNull());
    d->Text1[1]->setText(QStringLiteral("7"));
    d->close();
    settle();
    EXPECT_TRUE(d.isNull() || !d->isLoaded());
    EXPECT_EQ(host.settings.project.PositionNumber.str(), QStringLiteral("3"));
    EXPECT_TRUE(host.saveRequests.empty());
    EXPECT_EQ(host.settings.SaveAsPending, 1);
    EXPECT_TRUE(host.mainWindow()->isEnabled());
}

// Enter moves on from the project field and the text fields only; on the
// focused "..." or "Zurück" it presses the button.
TEST(ProjectDataDialog, EnterMovesOnFromTheFieldsAndPressesAFocusedButton)
{
    TestHost host;
    QPointer<common::ProjectDataDialog> d = common::showProjectDataDialog(host);
    settle();
    ASSERT_FALSE(d.isNull());
    const std::pair<QWidget*, QWidget*> moves[] = {
        {d->Combo1, d->Text1[1]},
        {d->Text1[1], d->Text1[2]},
        {d->Text1[2], d->Text1[3]},
        {d->Text1[3], d->ComEnde},
    };
    for (const auto& [from, next] : moves) {
        from->setFocus();
        platform::test::pressEnter(from);
        EXPECT_EQ(QApplication::focusWidget(), next) << from->objectName().toStdString();
    }
    d->Text1[1]->setText(QStringLiteral("7"));
    d->ComEnde->setFocus();
    platform::test::pressEnter(d->ComEnde);
    settle();
    EXPECT_TRUE(d.isNull());
    EXPECT_EQ(host.settings.project.PositionNumber.str(), QStringLiteral("7"));
}

// A new position is saved from "Projektdaten" in every program: the save
// dialog opens in the project folder chosen there (planeframe's sets no
// start folder), and the main window's own file dialog starts there too.
TEST(ProjectDataDialog, NewPositionIsSavedInTheChosenProjectFolderInEveryProgram)
{
    const char* programs[] = {"planeframe", "windbrace", "padfooting", "rafterpurlin", "weldseam",
                              "contrafter", "rcbeam", "timberdiaphragm", "timberwall", "timberbeam",
                              "timbercolumn", "steelbeam", "masonrywall", "crackwidth", "steelcolumn"};
    for (const char* program : programs) {
        SCOPED_TRACE(program);
        TestHost host(common::suiteVariantFor(QString::fromLatin1(program)));
        host.settings.project.PositionNumber = Cell("3");
        auto* d = common::showProjectDataDialog(host);
        d->Combo1->setEditText(QStringLiteral("Neubau"));
        d->Text1[0]->setText(QStringLiteral("/p/neubau/"));
        host.settings.SaveAsPending = 1;
        d->ComEnde->click();
        settle();
        ASSERT_EQ(host.saveRequests.size(), 1u);
        EXPECT_EQ(host.saveRequests[0].startFolder,
                  QLatin1String(program) == QLatin1String("planeframe") ? QString() : QStringLiteral("/p/neubau/"));
        EXPECT_EQ(host.saveRequests[0].fileName, QStringLiteral("3"));
        EXPECT_EQ(host.initDirs.value(0), QStringLiteral("/p/neubau/"));
    }
}

TEST(ProjectDataDialog, DisablesTheMainWindowHoweverItIsShown)
{
    TestHost host;
    auto* d = new common::ProjectDataDialog(host);
    d->show();
    EXPECT_FALSE(host.mainWindow()->isEnabled());
    d->ComEnde->click();
    EXPECT_TRUE(host.mainWindow()->isEnabled());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(ProjectDataDialog, FolderChooserSetsProjectPathOrPutsItBack)
{
    TestHost host;
    host.settings.project.ProjectPath = QStringLiteral("/alt/");
    auto* d = common::showProjectDataDialog(host);
    d->Command1->click();
    auto* chooser = d->chooser();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->windowTitle(), QStringLiteral("  Pfad festlegen"));
    EXPECT_FALSE(d->isEnabled());
    EXPECT_EQ(chooser->Drive1->itemText(0), common::folderWithSlash(QDir::homePath()));
    EXPECT_EQ(chooser->Drive1->itemText(1), QStringLiteral("/"));
    chooser->setFolder(QStringLiteral("/tmp"));
    chooser->Command1[1]->click(); // Abbruch
    EXPECT_EQ(d->Text1[0]->text(), QStringLiteral("/alt/"));
    EXPECT_TRUE(d->isEnabled());
    settle();

    d->Command1->click();
    chooser = d->chooser();
    ASSERT_NE(chooser, nullptr);
    chooser->setFolder(QStringLiteral("/tmp"));
    chooser->Command1[0]->click();
    EXPECT_EQ(host.settings.project.ProjectPath, QStringLiteral("/tmp/"));
    EXPECT_EQ(d->Text1[0]->text(), QStringLiteral("/tmp/"));
    settle();
    d->ComEnde->click();
    settle();
}

// The drive list, the folder list's top and the folder taken agree at open:
// the root when the start lies outside the home folder, else the home folder.
TEST(ProjectDataDialog, FolderChooserTakesTheFolderItShows)
{
    const QString home = common::folderWithSlash(QDir::homePath());
    struct Case {
        QString defaultPath, drive, taken;
    };
    const Case cases[] = {
        {QString(), QStringLiteral("/"), QStringLiteral("/")},
        {QStringLiteral("/tmp/"), QStringLiteral("/"), QStringLiteral("/tmp/")},
        {home, home, home},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.defaultPath.toStdString());
        TestHost host;
        host.settings.header.DefaultPath = c.defaultPath;
        auto* d = common::showProjectDataDialog(host);
        d->Command1->click();
        auto* chooser = d->chooser();
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(chooser->Drive1->currentText(), c.drive);
        auto* files = static_cast<const QFileSystemModel*>(chooser->Dir1->model());
        EXPECT_EQ(common::folderWithSlash(files->filePath(chooser->Dir1->rootIndex())), c.drive);
        chooser->Command1[0]->click(); // Übernehmen without a click in the folder list
        EXPECT_EQ(host.settings.project.ProjectPath, c.taken);
        settle();
        d->ComEnde->click();
        settle();
    }
}

// ---- page header -------------------------------------------------------------

namespace {
// The page-header dialog shown as the program shows it, after its start.
QPointer<common::PageHeaderSettingsDialog> shownPageHeader(TestHost& host)
{
    common::Einstellungenladen(host);
    common::OpenHandedOverFile(host);
    QPointer<common::PageHeaderSettingsDialog> d = host.pageHeaderDialog();
    d->showModeless(host.mainWindow());
    return d;
}
} // namespace

// A line box selects its whole text whenever it gets the focus, not only
// after "Command5".
TEST(PageHeaderDialog, ALineBoxThatGetsTheFocusSelectsItsText)
{
    TestHost host;
    QPointer<common::PageHeaderSettingsDialog> d = shownPageHeader(host);
    d->List1->setListIndex(2);
    ASSERT_TRUE(platform::test::showActive(d));
    for (QLineEdit* box : {d->Text1, d->Text2}) {
        SCOPED_TRACE(box == d->Text1 ? "Text1" : "Text2");
        box->setText(QStringLiteral("Büro Meier"));
        box->deselect();
        d->List1->setFocus();
        box->setFocus(Qt::TabFocusReason);
        settle();
        EXPECT_EQ(box->selectedText(), QStringLiteral("Büro Meier"));
    }
    d->Command2->click();
    settle();
}

TEST(PageHeaderDialog, TemplatesLockLinesAndForceProgramLine)
{
    TestHost host;
    QPointer<common::PageHeaderSettingsDialog> d = shownPageHeader(host);
    // No settings file: template 0, program line forced on but unchecked by the load.
    EXPECT_EQ(d->List1->currentRow(), 0);
    EXPECT_TRUE(d->Text1->isReadOnly());
    EXPECT_FALSE(d->Check6->isEnabled());
    EXPECT_FALSE(d->Check6->isChecked());
    EXPECT_FALSE(d->Command5->isEnabled());
    EXPECT_EQ(d->Text3->text(), common::documentsFolder());

    d->List1->setListIndex(2);
    EXPECT_EQ(d->Text1->text(), common::predefinedHeaderLine1()); // now editable
    EXPECT_FALSE(d->Text1->isReadOnly());
    EXPECT_TRUE(d->Check6->isEnabled());
    EXPECT_TRUE(d->Shape2->isVisibleTo(d));
    EXPECT_FALSE(d->Shape3->isVisibleTo(d));
    d->Text1->setText(QStringLiteral("Büro Meier"));
    EXPECT_EQ(host.settings.header.HeaderLine1.str(), QStringLiteral("Büro Meier"));

    d->List1->setListIndex(5);
    EXPECT_TRUE(d->Text1->text().isEmpty());
    EXPECT_FALSE(d->Shape2->isVisibleTo(d));
    d->List1->setListIndex(1);
    EXPECT_TRUE(d->Text1->text().isEmpty());
    EXPECT_TRUE(host.settings.header.HeaderLine2.str().isEmpty());

    d->List1->setListIndex(3);
    EXPECT_TRUE(d->Shape6->isVisibleTo(d));
    d->List1->setListIndex(0);
    EXPECT_TRUE(d->Check6->isChecked());
    EXPECT_FALSE(d->Check6->isEnabled());
    EXPECT_TRUE(d->Text1->isReadOnly());
    EXPECT_FALSE(d->Shape6->isVisibleTo(d));
    EXPECT_EQ(host.settings.header.HeaderTemplateIndex, 0);
    d->Command2->click();
    settle();
}

TEST(PageHeaderDialog, FactorySettingsThenCommitWriteBothForms)
{
    for (const auto form : {common::SettingsForm::Short, common::SettingsForm::Long}) {
        common::SuiteVariant v;
        v.form = form;
        TestHost host(v);
        host.settings.header.HeaderTemplateIndex = 2;
        host.settings.header.PrintLogo = Cell(true);
        common::Einstellungenladen(host);
        common::OpenHandedOverFile(host);
        QPointer<common::PageHeaderSettingsDialog> d = host.pageHeaderDialog();
        d->showModeless(host.mainWindow());
        d->Command6->click();
        d->Command3->click();
        settle();
        EXPECT_TRUE(d.isNull());
        EXPECT_TRUE(host.mainWindow()->isEnabled());
        QByteArray expected = "0,\"" + common::predefinedHeaderLine1().toLatin1() + "\",\""
            + common::predefinedHeaderLine2().toLatin1() + "\"\r\n";
        expected += "\"" + common::documentsFolder().toLatin1() + "\",\"Arial\",\"Arial\",#FALSE#,#FALSE#\r\n";
        expected += ",,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#TRUE#\r\n";
        expected += form == common::SettingsForm::Long ? "#TRUE#,#TRUE#,#TRUE#,#TRUE#,#FALSE#,0\r\n" : "#TRUE#,#TRUE#,#TRUE#,#TRUE#\r\n";
        EXPECT_EQ(readSettingsFile(common::kHeaderSettingsFile), expected);
        EXPECT_EQ(host.initDirs.last(), common::documentsFolder());
    }
}

TEST(PageHeaderDialog, CancelRestoresTemplateAndPathButKeepsLinesAndFonts)
{
    TestHost host;
    host.settings.header.HeaderTemplateIndex = 1;
    host.settings.header.HeaderLine1 = Cell("alt");
    host.settings.header.DefaultPath = QStringLiteral("/alt/");
    host.fontAnswer = common::FontChoice{QStringLiteral("Courier New"), true, false, true};
    common::Einstellungenladen(host);
    common::OpenHandedOverFile(host);
    auto* d = host.pageHeaderDialog();
    d->showModeless(host.mainWindow());
    EXPECT_EQ(d->Text1->text(), QStringLiteral("alt"));
    d->Text1->setText(QStringLiteral("neu"));
    d->Command4->click();
    ASSERT_EQ(host.fontPresets.size(), 1u);
    d->List1->setListIndex(4);
    d->Command1->click(); // default-folder chooser
    auto* chooser = d->chooser();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->windowTitle(), QStringLiteral("  Standardpfad wählen"));
    chooser->setFolder(QStringLiteral("/tmp"));
    chooser->Command1[0]->click();
    EXPECT_EQ(d->Text3->text(), QStringLiteral("/tmp/"));
    EXPECT_EQ(host.settings.header.DefaultPath, QStringLiteral("/tmp/"));
    d->Command2->click();
    settle();
    EXPECT_EQ(host.settings.header.HeaderTemplateIndex, 1);
    EXPECT_EQ(host.settings.header.DefaultPath, QStringLiteral("/alt/"));
    EXPECT_EQ(host.settings.header.HeaderLine1.str(), QStringLiteral("neu"));
    EXPECT_EQ(host.settings.header.HeaderLine1FontName.str(), QStringLiteral("Courier New"));
    EXPECT_TRUE(common::isTrue(host.settings.header.HeaderLine1Underline));
    EXPECT_EQ(readSettingsFile(common::kHeaderSettingsFile), QByteArray("<missing>"));
}

TEST(PageHeaderDialog, ClearingProjectListLeavesOneEmptyEntry)
{
    TestHost host;
    host.settings.projects.reset(2);
    host.settings.projects.ProjectNames(1) = Cell("A");
    host.settings.projects.ProjectNames(2) = Cell("B");
    common::Einstellungenladen(host);
    common::OpenHandedOverFile(host);
    auto* d = host.pageHeaderDialog();
    d->showModeless(host.mainWindow());
    d->Command8->click();
    d->Command2->click();
    settle();
    auto* p = common::showProjectDataDialog(host);
    EXPECT_EQ(p->Combo1->count(), 1);
    EXPECT_TRUE(p->Combo1->itemText(0).isEmpty());
    p->ComEnde->click();
    settle();
}

TEST(PageHeaderDialog, UnwritableSettingsAreReportedAtEverySave)
{
    ASSERT_TRUE(QDir(platform::test::testProgramFolder()).mkdir(common::kHeaderSettingsFile));
    TestHost host;
    common::Einstellungenladen(host);
    common::OpenHandedOverFile(host);
    platform::test::ScriptedMessages messages;
    // Each save command that fails says so: the second is no silent success.
    messages.expect(QStringLiteral("konnte nicht gespeichert werden"));
    messages.expect(QStringLiteral("konnte nicht gespeichert werden"));
    for (int i = 0; i < 2; ++i) {
        auto* d = host.pageHeaderDialog();
        d->showModeless(host.mainWindow());
        d->Command3->click();
        settle();
    }
}

// ---- print settings ----------------------------------------------------------

TEST(PrintSettingsDialog, ProposesNextPageAndStoresPageValues)
{
    writeSettingsFile(common::kPageCounterFile, "14\r\n");
    TestHost host;
    host.settings.print.PrintPageNumbers = -1;
    host.settings.header.PrintPageNumbersByDefault = Cell(true);
    host.settings.print.PendingPrintJob = 10;
    QPointer<common::PrintSettingsDialog> d = common::showPrintSettingsDialog(host);
    EXPECT_TRUE(host.mainWindow()->isEnabled()); // it disables no window
    EXPECT_EQ(d->windowTitle(), QStringLiteral("  Druckeinstellung"));
    EXPECT_EQ(d->Textbox1->value(), 15);
    EXPECT_EQ(d->Textbox2->value(), 0);
    EXPECT_TRUE(d->Text1->text().isEmpty());
    EXPECT_TRUE(d->Check1->isChecked());
    EXPECT_TRUE(d->Textbox1->inputenabled());
    EXPECT_EQ(host.settings.print.LastPageNumber, 14);

    d->Textbox1->setValue(12);
    d->Textbox2->setValue(3);
    d->Text1->setText(QStringLiteral("a"));
    d->Command1->click();
    settle();
    EXPECT_TRUE(d.isNull());
    EXPECT_TRUE(host.mainWindow()->isEnabled());
    EXPECT_EQ(host.printJobs, QList<int>{10});
    EXPECT_EQ(host.settings.print.FirstPageNumber, 12);
    EXPECT_EQ(host.settings.header.PageSubNumberStart, 3);
    EXPECT_EQ(common::pageMark(host.settings, 3), QStringLiteral("Seite 12.5a"));
    host.settings.header.PrintSheetInsteadOfPage = true;
    EXPECT_EQ(common::pageMark(host.settings, 3), QStringLiteral("Blatt 12.5a"));
    // A sub-number leaves the counter as it was.
    EXPECT_FALSE(host.settingsFiles().updatePageCounter(host.settings, 3));
    EXPECT_EQ(readSettingsFile(common::kPageCounterFile), QByteArray("14\r\n"));
}

// The dialog opened by a result window leaves every window as it was: a main
// window held disabled by a window now hidden stays disabled after " Weiter".
TEST(PrintSettingsDialog, LeavesTheWindowsEnabledAsTheyWere)
{
    TestHost host;
    host.settings.print.PendingPrintJob = 10;
    platform::Form holder; // the output choice, hidden by the result window
    holder.showModeless(host.mainWindow());
    holder.hide();
    ASSERT_FALSE(host.mainWindow()->isEnabled());
    QPointer<common::PrintSettingsDialog> d = common::showPrintSettingsDialog(host);
    EXPECT_FALSE(host.mainWindow()->isEnabled());
    d->Command1->click();
    settle();
    EXPECT_TRUE(d.isNull());
    EXPECT_EQ(host.printJobs, QList<int>{10});
    EXPECT_FALSE(host.mainWindow()->isEnabled());
    holder.unload();
    EXPECT_TRUE(host.mainWindow()->isEnabled());
}

// The next page is counted as a 16-bit number: after a counter of 32767 it
// cannot be formed, and the first-page box keeps the value it starts with.
TEST(PrintSettingsDialog, NoNextPageAfterTheLastSixteenBitPage)
{
    TestHost host;
    const double unset = common::PrintSettingsDialog(host).Textbox1->value();
    const std::pair<const char*, double> cases[] = {
        {"14\r\n", 15}, {"32766\r\n", 32767}, {"32767\r\n", unset}};
    for (const auto& [counter, proposed] : cases) {
        writeSettingsFile(common::kPageCounterFile, counter);
        QPointer<common::PrintSettingsDialog> d = common::showPrintSettingsDialog(host);
        EXPECT_EQ(d->Textbox1->value(), proposed) << counter;
        d->Command1->click();
        settle();
    }
}

// Enter moves on from the two page boxes and the index field only: on
// "Seitenzahl drucken" it does nothing, on " Weiter" it prints.
TEST(PrintSettingsDialog, EnterMovesOnFromTheThreeFieldsOnly)
{
    TestHost host;
    host.settings.print.PrintPageNumbers = -1;
    host.settings.header.PrintPageNumbersByDefault = Cell(true);
    host.settings.print.PendingPrintJob = 10;
    QPointer<common::PrintSettingsDialog> d = common::showPrintSettingsDialog(host);
    ASSERT_TRUE(platform::test::showActive(d.data()));
    struct Case {
        QWidget* from;
        QWidget* key; // the widget that takes the key
        QWidget* next;
    };
    const Case cases[] = {
        {d->Textbox1, d->Textbox1->field(), d->Textbox2},
        {d->Textbox2, d->Textbox2->field(), d->Text1},
        {d->Text1, d->Text1, d->Command1},
        {d->Check1, d->Check1, d->Check1},
    };
    for (const Case& c : cases) {
        c.from->setFocus();
        platform::test::pressEnter(c.key);
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus == c.next || c.next->isAncestorOf(focus)) << c.from->metaObject()->className();
    }
    EXPECT_TRUE(host.printJobs.isEmpty());
    d->Command1->setFocus();
    platform::test::pressEnter(d->Command1);
    settle();
    EXPECT_TRUE(d.isNull());
    EXPECT_EQ(host.printJobs, QList<int>{10});
}

TEST(PrintSettingsDialog, PageNumbersOffByDefaultAndUnchecked)
{
    TestHost host;
    host.settings.print.PrintPageNumbers = -1;
    host.settings.print.PendingPrintJob = 99;
    auto* d = common::showPrintSettingsDialog(host);
    EXPECT_FALSE(d->Check1->isChecked());
    EXPECT_FALSE(d->Textbox1->inputenabled());
    EXPECT_FALSE(d->Text1->isEnabled());
    EXPECT_EQ(d->Textbox1->value(), 1); // no counter file
    d->Check1->setChecked(true);
    EXPECT_TRUE(d->Textbox2->inputenabled());
    d->Check1->setChecked(false);
    // No close box: the user's close request does nothing, only "Weiter"
    // leads on, to the printout.
    requestClose(*d);
    EXPECT_TRUE(d->isLoaded());
    d->Command1->click();
    settle();
    EXPECT_EQ(host.settings.print.PrintPageNumbers, 0);
    EXPECT_EQ(host.settings.print.FirstPageNumber, 0);
    EXPECT_TRUE(host.settings.print.PageNumberIndex.isEmpty());
    EXPECT_EQ(host.printJobs, QList<int>{99}); // the host starts nothing for it
}

// A close that is not the user's (the program's, the session's end) unloads
// a suite dialog as it stands: nothing taken, nothing printed, the main
// window enabled again.
TEST(PrintSettingsDialog, ACloseNotTheUsersUnloadsItTakingNothing)
{
    TestHost host;
    host.settings.print.PrintPageNumbers = -1;
    host.settings.print.PendingPrintJob = 99;
    auto* d = common::showPrintSettingsDialog(host);
    d->Check1->setChecked(true);
    EXPECT_TRUE(d->close());
    settle();
    EXPECT_EQ(host.settings.print.PrintPageNumbers, -1);
    EXPECT_TRUE(host.printJobs.isEmpty());
    EXPECT_TRUE(host.mainWindow()->isEnabled());
}

// Page numbers are switched off at opening only when the default is False
// or not set: a flag of -1 or 1, as a file may hold it, keeps them on.
TEST(PrintSettingsDialog, PageNumbersOffOnlyWhenTheDefaultIsFalseOrUnset)
{
    common::PageHeaderSettings fromFile;
    ASSERT_TRUE(common::readHeaderSettingsBytes(
        "1,\"a\",\"b\"\r\n\"/p/\",\"Arial\",\"Arial\",#FALSE#,#FALSE#\r\n,,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#TRUE#,#TRUE#\r\n"
        "-1,#TRUE#,#TRUE#,#TRUE#\r\n",
        common::SettingsForm::Short, fromFile));
    const std::pair<Cell, bool> cases[] = {
        {Cell(), false},     {Cell(false), false}, {Cell(0), false}, {Cell(true), true},
        {Cell(-1), true},    {Cell(1), true},      {fromFile.PrintPageNumbersByDefault, true},
    };
    for (const auto& [flag, on] : cases) {
        TestHost host;
        host.settings.print.PrintPageNumbers = -1;
        host.settings.header.PrintPageNumbersByDefault = flag;
        QPointer<common::PrintSettingsDialog> d = common::showPrintSettingsDialog(host);
        EXPECT_EQ(d->Check1->isChecked(), on) << flag.str().toStdString();
        EXPECT_EQ(d->Textbox1->inputenabled(), on) << flag.str().toStdString();
        EXPECT_EQ(d->Text1->isEnabled(), on) << flag.str().toStdString();
        d->Command1->click();
        settle();
    }
}

TEST(PrintSettingsDialog, PageBoxesAcceptOnlySixteenBitPages)
{
    TestHost host;
    host.settings.print.PrintPageNumbers = -1;
    host.settings.header.PrintPageNumbersByDefault = Cell(true);
    auto* d = common::showPrintSettingsDialog(host);
    struct Case {
        platform::ValueBox2* box;
        const char* typed;
        double expected;
    };
    const Case cases[] = {
        {d->Textbox1, "32767", 32767}, {d->Textbox1, "32768", 32767}, {d->Textbox1, "0", 32767},
        {d->Textbox1, "7", 7},         {d->Textbox2, "0", 0},         {d->Textbox2, "40000", 0},
        {d->Textbox2, "32767", 32767}, {d->Textbox2, "-9999", -9999}, {d->Textbox2, "-3", -3},
    };
    for (const Case& c : cases) {
        c.box->field()->setText(QString::fromLatin1(c.typed));
        c.box->field()->setModified(true); // as typed
        c.box->commitEntry();
        EXPECT_EQ(c.box->value(), c.expected) << c.typed;
    }
    d->Command1->click();
    settle();
    EXPECT_EQ(host.settings.print.FirstPageNumber, 7);
    // The sub-number has no lower limit: a negative one prints as "7.-3".
    EXPECT_EQ(host.settings.header.PageSubNumberStart, -3);
}

TEST(PrintSettingsDialog, ResultPrintVariants)
{
    struct Case {
        common::PrintSettingsDialog::Kind kind;
        int permanentLoads;
        bool check;
        std::optional<bool> compilation;
    };
    const Case cases[] = {
        {common::PrintSettingsDialog::ResultPrint, 0, false, std::nullopt},
        {common::PrintSettingsDialog::ResultPrintWithLoadCompilation, 0, true, false},
        {common::PrintSettingsDialog::ResultPrintWithLoadCompilation, 3, false, false},
        {common::PrintSettingsDialog::ResultPrintWithLoadCompilation, 3, true, true},
    };
    for (const Case& c : cases) {
        TestHost host;
        host.permanentLoads = c.permanentLoads;
        auto* d = common::showPrintSettingsDialog(host, c.kind);
        EXPECT_FALSE(host.mainWindow()->isEnabled());
        if (d->Check2) {
            EXPECT_TRUE(d->Check2->isChecked());
            EXPECT_EQ(d->Check2->isEnabled(), c.permanentLoads > 0);
            d->Check2->setChecked(c.check);
        }
        EXPECT_EQ(d->Textbox1->value(), 1);
        d->Command1->click();
        settle();
        EXPECT_EQ(host.resultPrints, 1);
        EXPECT_TRUE(host.printJobs.isEmpty());
        EXPECT_EQ(host.printLoadCompilation, c.compilation);
        EXPECT_TRUE(host.mainWindow()->isEnabled());
    }
}

// ---- program variants and the logo ---------------------------------------------

TEST(SuiteVariant, ProgramsDifferAsListed)
{
    struct Case {
        const char* program;
        common::SettingsForm form;
        const char* extension;
        const char* calculatorCaption;
        const char* divisionText;
        bool handsOver, asks;
    };
    const Case cases[] = {
        {"planeframe", common::SettingsForm::Short, "fr4", " Bramil Software Rechner", "Division durch Null ist nicht möglich", true, true},
        {"rcbeam", common::SettingsForm::Long, "cc2", "        Bramil Software Rechner", "Division durch Null! ", true, true},
        {"steelbeam", common::SettingsForm::Short, "svt", "Bramil Software Rechner", "Division durch Null! ", true, true},
        {"masonrywall", common::SettingsForm::Short, "bk3", "        Bramil Software Rechner", "Division durch Null !", false, true},
        {"steelcolumn", common::SettingsForm::Short, "cst", "        Bramil Software Rechner", "Division durch Null !", false, false},
        {"crackwidth", common::SettingsForm::Long, "ck3", "        Bramil Software Rechner", "Division durch Null !", true, true},
    };
    for (const Case& c : cases) {
        const common::SuiteVariant v = common::suiteVariantFor(QString::fromLatin1(c.program));
        EXPECT_EQ(v.form, c.form) << c.program;
        EXPECT_EQ(v.dataFileExtension, QString::fromLatin1(c.extension));
        EXPECT_TRUE(v.dataFileFilter.endsWith(QStringLiteral("(*.") + v.dataFileExtension + QStringLiteral(")|*.")
                        + v.dataFileExtension + QStringLiteral("|alle Dateien (*.*)|*.*")));
        EXPECT_EQ(v.calculatorCaption, QString::fromUtf8(c.calculatorCaption));
        EXPECT_EQ(v.divisionText, QString::fromUtf8(c.divisionText));
        EXPECT_EQ(v.handsOver, c.handsOver);
        EXPECT_EQ(v.asksBeforeEnd, c.asks);
    }
    EXPECT_EQ(common::suiteVariantFor(QStringLiteral("rcbeam")).calculatorCloseCaption, QStringLiteral("Zurück"));
}

TEST(SuiteVariant, ProgramWithoutHandOverLeavesThePositionFile)
{
    writeSettingsFile(common::kHandOverFile, "\"/daten/p1.bk3\"\r\n");
    TestHost host(common::suiteVariantFor(QStringLiteral("masonrywall")));
    common::Einstellungenladen(host);
    common::OpenHandedOverFile(host);
    EXPECT_TRUE(host.mainWindow()->isEnabled());
    EXPECT_TRUE(host.opened.isEmpty());
    EXPECT_EQ(readSettingsFile(common::kHandOverFile), QByteArray("\"/daten/p1.bk3\"\r\n"));
    // No question before the end in steelcolumn.
    TestHost column(common::suiteVariantFor(QStringLiteral("steelcolumn")));
    EXPECT_TRUE(common::mainWindowUnload(column));
}

TEST(PageHeaderDialog, HoldsTheLogo)
{
    TestHost host;
    EXPECT_TRUE(host.logoImage().isNull());
    QImage logo(30, 30, QImage::Format_RGB32);
    logo.fill(Qt::red);
    if (!logo.save(common::SettingsFiles::path(common::kLogoFile), "JPG"))
        GTEST_SKIP() << "no JPEG writer";
    EXPECT_FALSE(host.logoImage().isNull()); // no logo printed: no dialog created
    EXPECT_FALSE(host.hasPageHeaderDialog());
    common::Einstellungenladen(host);
    common::OpenHandedOverFile(host);
    EXPECT_EQ(host.pageHeaderDialog()->logo().size(), QSize(30, 30));
    EXPECT_FALSE(host.pageHeaderDialog()->Image1->pixmap().isNull());
}

// A printout that prints the logo after the dialog was closed creates it
// again, hidden, with its load: the chosen template is applied to the header
// lines once more. The main window stays enabled, as nothing would enable it
// after a printout run from the main window itself.
TEST(PageHeaderDialog, APrintedLogoCreatesTheClosedDialogAgainLeavingTheMainWindowEnabled)
{
    QImage logo(30, 30, QImage::Format_RGB32);
    logo.fill(Qt::red);
    if (!logo.save(common::SettingsFiles::path(common::kLogoFile), "JPG"))
        GTEST_SKIP() << "no JPEG writer";
    TestHost host;
    common::Einstellungenladen(host);
    common::OpenHandedOverFile(host);
    auto* d = common::showPageHeaderDialog(host);
    d->List1->setListIndex(5);
    d->Text1->setText(QStringLiteral("Büro Meier")); // typed into the open box
    d->Check1->setChecked(true);
    d->Command3->click();
    settle();
    ASSERT_FALSE(host.hasPageHeaderDialog());
    ASSERT_TRUE(host.mainWindow()->isEnabled());
    EXPECT_EQ(host.settings.header.HeaderLine1.str(), QStringLiteral("Büro Meier"));

    EXPECT_EQ(host.logoImage().size(), QSize(30, 30));
    ASSERT_TRUE(host.hasPageHeaderDialog());
    EXPECT_FALSE(host.pageHeaderDialog()->isVisible());
    EXPECT_TRUE(host.mainWindow()->isEnabled());
    EXPECT_TRUE(host.settings.header.HeaderLine1.str().isEmpty()); // template 5 applied by the load

    // The next showing shows the hidden dialog without a new load.
    d = common::showPageHeaderDialog(host);
    EXPECT_EQ(d, host.pageHeaderDialog());
    EXPECT_FALSE(host.mainWindow()->isEnabled());
    EXPECT_EQ(d->List1->currentRow(), 5);
    d->Command2->click();
    settle();
    EXPECT_TRUE(host.mainWindow()->isEnabled());
}

TEST(SuiteHostDefaults, SaveAndFontGoThroughTheCommonDialog)
{
    struct PlainHost : common::SuiteHost {
        QWidget* mainWindow() override { return &window; }
        common::SuiteSettings& suite() override { return settings; }
        void saveFile() override { saved = settings.project.CurrentFileName.str(); }
        QWidget window;
        common::SuiteSettings settings;
        QString saved;
    } host;
    host.window.show();
    platform::ScriptedDialogs dialogs([](const QString& fault) { ADD_FAILURE() << fault.toStdString(); });
    dialogs.answerFile(QStringLiteral("/p/7-Stütze.fr4")).cancelFile();
    dialogs.answerFont({QStringLiteral("Courier New"), 10, true, true, false, false}).cancelFont();

    host.settings.project.PositionNumber = Cell("7");
    host.settings.project.PositionText = QStringLiteral("Stütze");
    for (int i = 0; i < 2; ++i) {
        host.settings.SaveAsPending = 1;
        auto* d = common::showProjectDataDialog(host);
        d->ComEnde->click();
        settle();
    }
    ASSERT_EQ(dialogs.fileRequests().size(), 2u);
    EXPECT_EQ(dialogs.fileRequests()[0].kind, platform::FileDialogRequest::Save);
    EXPECT_EQ(dialogs.fileRequests()[0].fileName, QStringLiteral("7-Stütze"));
    EXPECT_EQ(dialogs.fileRequests()[0].filter, QStringLiteral("Dateien von Framora 4.5 (*.fr4)|*.fr4|alle Dateien (*.*)|*.*"));
    // A position that has a file gets no name proposed.
    EXPECT_TRUE(dialogs.fileRequests()[1].fileName.isEmpty());
    EXPECT_TRUE(dialogs.fileRequests()[0].flags & platform::cdlOFNOverwritePrompt);
    EXPECT_EQ(host.saved, QStringLiteral("/p/7-Stütze.fr4"));
    EXPECT_EQ(host.settings.project.CurrentFileName.str(), QStringLiteral("/p/7-Stütze.fr4")); // a cancel keeps it

    const common::FontChoice preset{QStringLiteral("Arial"), false, false, false};
    const common::FontChoice chosen = host.chooseFont(preset);
    EXPECT_EQ(chosen.name, QStringLiteral("Courier New"));
    EXPECT_TRUE(chosen.bold);
    EXPECT_TRUE(chosen.italic);
    const common::FontChoice kept = host.chooseFont(preset);
    EXPECT_EQ(kept.name, QStringLiteral("Arial"));
    EXPECT_FALSE(kept.bold);
}

// crackwidth's result print as its print-settings variant starts it: page
// marks by the whole rule, the counter kept once after the last page.
TEST(PrintSettingsDialog, CrackwidthResultPrintKeepsTheCounter)
{
    struct CrackwidthHost : TestHost {
        using TestHost::TestHost;
        void Ergebnisdruck() override
        {
            marks.clear();
            for (int page = 1; page <= 3; ++page)
                if (settings.print.PrintPageNumbers != 0)
                    marks << common::pageMark(settings, page);
            PrintPageFooter(3);
        }
        void PrintPageFooter(int printerPage) { settingsFiles().updatePageCounter(settings, printerPage); }
        QStringList marks;
    } host(common::suiteVariantFor(QStringLiteral("crackwidth")));
    host.settings.print.PrintPageNumbers = -1;
    host.settings.header.PrintPageNumbersByDefault = Cell(true);
    writeSettingsFile(common::kPageCounterFile, "11\r\n");

    auto* d = common::showPrintSettingsDialog(host, common::PrintSettingsDialog::ResultPrint);
    EXPECT_EQ(d->Textbox1->value(), 12);
    d->Command1->click();
    settle();
    EXPECT_EQ(host.marks, (QStringList{QStringLiteral("Seite 12"), QStringLiteral("Seite 13"), QStringLiteral("Seite 14")}));
    EXPECT_EQ(readSettingsFile(common::kPageCounterFile), QByteArray("14\r\n"));

    d = common::showPrintSettingsDialog(host, common::PrintSettingsDialog::ResultPrint);
    EXPECT_EQ(d->Textbox1->value(), 15);
    d->Textbox2->setValue(3);
    d->Text1->setText(QStringLiteral("a"));
    host.settings.header.PrintSheetInsteadOfPage = true;
    d->Command1->click();
    settle();
    EXPECT_EQ(host.marks.last(), QStringLiteral("Blatt 15.5a"));
    EXPECT_EQ(readSettingsFile(common::kPageCounterFile), QByteArray("14\r\n")); // a sub-number keeps the counter
}

TEST(PageHeaderDialog, ProgramLineStaysOffAndUnknownTemplateSelectsNothing)
{
    {
        TestHost host;
        common::Einstellungenladen(host);
        common::OpenHandedOverFile(host);
        auto* d = common::showPageHeaderDialog(host);
        d->Command3->click(); // template 0, program line never switched on
        settle();
        EXPECT_FALSE(host.settings.header.PrintProgramName);
    }
    writeSettingsFile(common::kHeaderSettingsFile, "7,\"eigene Zeile\",\"\"\r\n\"/p/\",\"Arial\",\"Arial\",#FALSE#,#FALSE#\r\n"
                                                   ",,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#TRUE#\r\n"
                                                   "#TRUE#,#TRUE#,#TRUE#,#FALSE#\r\n");
    TestHost host;
    common::Einstellungenladen(host);
    common::OpenHandedOverFile(host);
    EXPECT_EQ(host.settings.header.HeaderTemplateIndex, 7);
    auto* d = common::showPageHeaderDialog(host);
    EXPECT_EQ(d->List1->currentRow(), -1);
    EXPECT_EQ(d->Text1->text(), QStringLiteral("eigene Zeile"));
    // The list taking the focus from the keyboard chooses no entry either.
    ASSERT_TRUE(platform::test::showActive(d));
    d->List1->setFocus(Qt::TabFocusReason);
    settle();
    EXPECT_EQ(d->List1->currentRow(), -1);
    EXPECT_EQ(host.settings.header.HeaderTemplateIndex, 7);
    EXPECT_EQ(d->Text1->text(), QStringLiteral("eigene Zeile"));
    EXPECT_TRUE(d->Check6->isEnabled());
    d->Command3->click();
    settle();
    EXPECT_TRUE(readSettingsFile(common::kHeaderSettingsFile).startsWith("7,\"eigene Zeile\","));
}

// A key typed in the list runs the template step for the entry chosen at that
// moment: with "Vorlage 6" a key that moves no choice empties the lines typed
// into its open boxes, in the boxes and in the settings.
TEST(PageHeaderDialog, AKeyTypedInTheListRunsTheTemplateStep)
{
    struct Key {
        int key;
        const char* text;
    };
    const Key keys[] = {{Qt::Key_X, "x"}, {Qt::Key_Return, "\r"}, {Qt::Key_Space, " "}};
    for (const Key& k : keys) {
        SCOPED_TRACE(k.text);
        TestHost host;
        QPointer<common::PageHeaderSettingsDialog> d = shownPageHeader(host);
        ASSERT_TRUE(platform::test::showActive(d));
        d->List1->setListIndex(5);
        d->Text1->setText(QStringLiteral("Büro Meier"));
        d->Text2->setText(QStringLiteral("Tel. 1234"));
        d->List1->setFocus(Qt::TabFocusReason);
        platform::test::pressKey(d->List1, k.key, QString::fromLatin1(k.text));
        settle();
        ASSERT_FALSE(d.isNull());
        EXPECT_EQ(d->List1->currentRow(), 5);
        EXPECT_TRUE(d->Text1->text().isEmpty());
        EXPECT_TRUE(d->Text2->text().isEmpty());
        EXPECT_TRUE(host.settings.header.HeaderLine1.str().isEmpty());
        EXPECT_TRUE(host.settings.header.HeaderLine2.str().isEmpty());
        EXPECT_TRUE(d->Command5->isEnabled());
        d->Command2->click();
        settle();
    }
}

// ---- line ends pasted into the settings ---------------------------------------

// What the pasted boxes went to, by name.
using PastedFields = std::vector<std::pair<const char*, QString>>;

// A settings dialog with one-line texts: how it is opened ready for input,
// committed up to the writing of its file, and that file read back.
struct PastedSettings {
    const char* name;
    QWidget* (*open)(TestHost& host);
    void (*commit)(TestHost& host, QWidget* dialog);
    QString file;
    // What the pasted boxes went to, by name: the fields of the file and what
    // the commit keeps elsewhere; false with the reason when the file is
    // refused.
    bool (*read)(const QByteArray& bytes, TestHost& host, PastedFields& fields, QString* problem);
};

void PrintTo(const PastedSettings& c, std::ostream* os) { *os << c.name; }

class PastedIntoSettings : public testing::TestWithParam<PastedSettings> {};

// "Halle" CR LF "Süd" pasted into every text box of the dialog: each box
// shows it on one line, and the file it writes reads back whole, with
// "Halle Süd" in every field that a box went to.
TEST_P(PastedIntoSettings, TheFileReadsBackWithTheLineEndAsABlank)
{
    const PastedSettings& c = GetParam();
    TestHost host;
    QPointer<QWidget> d = c.open(host);
    ASSERT_TRUE(d);
    ASSERT_TRUE(common::test::activate(d));
    const QList<QLineEdit*> boxes = common::test::oneLineTextBoxes(d);
    ASSERT_FALSE(boxes.isEmpty());
    for (int i = 0; i < boxes.size(); ++i)
        EXPECT_TRUE(common::test::pasteOver(boxes[i])) << common::test::describeBox(d, i, boxes[i]);
    c.commit(host, d);
    settle();
    EXPECT_TRUE(d.isNull()) << "the dialog did not close on its commit";

    PastedFields fields;
    QString problem;
    ASSERT_TRUE(c.read(readSettingsFile(c.file), host, fields, &problem)) << problem.toStdString();
    ASSERT_FALSE(fields.empty());
    for (const auto& [field, text] : fields)
        EXPECT_EQ(text.toStdString(), common::test::pastedAsOneLine().toStdString()) << field;
}

// A box that the one-line rule does not reach keeps the pasted line end,
// which only the box shows: the files' writer puts a blank for it.
TEST(PastedLineEnds, ABoxThatKeepsTheLineEndFailsThePaste)
{
    platform::installOneLineEntries();
    QWidget window;
    auto* kept = new QLineEdit(&window);
    auto* cut = new QLineEdit(&window);
    window.show();
    settle();
    // The rule watches each box by its own change signal.
    QObject::disconnect(cut, &QLineEdit::textChanged, cut, nullptr);
    ASSERT_TRUE(common::test::activate(&window));
    EXPECT_TRUE(common::test::pasteOver(kept));
    EXPECT_FALSE(common::test::pasteOver(cut));
    EXPECT_TRUE(cut->text().contains(QLatin1Char('\n'))) << common::test::shownText(cut->text());
}

INSTANTIATE_TEST_SUITE_P(
    SettingsFiles, PastedIntoSettings,
    testing::Values(
        PastedSettings{"ProjectList",
                       [](TestHost& host) -> QWidget* { return common::showProjectDataDialog(host); },
                       [](TestHost& host, QWidget* d) {
                           static_cast<common::ProjectDataDialog*>(d)->ComEnde->click();
                           settle();
                           // The list is written as the program ends.
                           host.settings.CloseConfirmed = true;
                           EXPECT_TRUE(common::mainWindowUnload(host));
                       },
                       common::kProjectListFile,
                       // The project's name is the list's; the position, the
                       // date and the remark are the position's.
                       [](const QByteArray& bytes, TestHost& host, PastedFields& fields, QString* problem) {
                           common::ProjectData project;
                           common::ProjectList list;
                           if (!common::readProjectListBytes(bytes, project, list, problem))
                               return false;
                           const common::ProjectData& kept = host.settings.project;
                           fields = {{"the project of the list file", project.ProjectName.str()},
                                     {"the list's last project", list.name(list.ProjectCount)},
                                     {"the position", kept.PositionNumber.str()},
                                     {"the date", kept.ProjectDate.str()},
                                     {"the remark", kept.PositionText}};
                           return true;
                       }},
        PastedSettings{"PageHeader",
                       [](TestHost& host) -> QWidget* {
                           common::Einstellungenladen(host);
                           common::OpenHandedOverFile(host);
                           auto* d = host.pageHeaderDialog();
                           d->showModeless(host.mainWindow());
                           d->List1->setListIndex(2); // a template with lines of one's own
                           return d;
                       },
                       [](TestHost&, QWidget* d) { static_cast<common::PageHeaderSettingsDialog*>(d)->Command3->click(); },
                       common::kHeaderSettingsFile,
                       [](const QByteArray& bytes, TestHost&, PastedFields& fields, QString* problem) {
                           common::PageHeaderSettings s;
                           if (!common::readHeaderSettingsBytes(bytes, common::SettingsForm::Short, s, problem))
                               return false;
                           fields = {{"the first header line", s.HeaderLine1.str()},
                                     {"the second header line", s.HeaderLine2.str()},
                                     {"the default folder", s.DefaultPath}};
                           return true;
                       }}),
    [](const testing::TestParamInfo<PastedSettings>& info) { return std::string(info.param.name); });
