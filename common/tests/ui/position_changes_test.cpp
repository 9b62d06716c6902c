// The shared dialogs that change the open position from their own window
// tell the main window so, and only when a value they take over differs:
// its "Neu", "Öffnen" and closing then ask before the change is lost.

#include "common/core/remarks.h"
#include "common/ui/item_remark_dialog.h"
#include "common/ui/project_data_dialog.h"
#include "common/ui/remarks_dialogs.h"

#include "test_host.h"

#include "platform/ui/controls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using common::Cell;
using common::test::settle;
using common::test::TestHost;

namespace {

// A saved position with its project data filled in (the date too, so that
// the dialog shows no new one).
void fillProjectData(TestHost& host)
{
    host.settings.projects.ProjectNames(1) = Cell("Halle");
    host.settings.projects.ProjectPaths(1) = QStringLiteral("/p/halle/");
    host.settings.project.ProjectName = Cell("Halle");
    host.settings.project.ProjectPath = QStringLiteral("/p/halle/");
    host.settings.project.PositionNumber = Cell("12");
    host.settings.project.PositionText = QStringLiteral("Stütze");
    host.settings.project.ProjectDate = Cell("01.12.2026");
    host.settings.project.CurrentFileName = Cell(QStringLiteral("/p/halle/12.pd2"));
}

// Opens the dialog on the filled project data, lets edit change its controls, closes it with
// ComEnde and expects it to be gone. It returns void because the ASSERT macros need that; a failed
// one leaves only this helper, and the test body still compares the flag afterwards.
void takeOverProjectData(TestHost& host, const std::function<void(common::ProjectDataDialog&)>& edit, bool dated = true)
{
    fillProjectData(host);
    // Has to come after fillProjectData, which sets a date, and before the dialog opens on the
    // settings.
    if (!dated)
        host.settings.project.ProjectDate = Cell(QString());
    // The QPointer turns null once the dialog is deleted, so the last check proves that it was
    // destroyed and not just hidden.
    QPointer<common::ProjectDataDialog> d = common::showProjectDataDialog(host);
    ASSERT_FALSE(d.isNull());
    edit(*d);
    d->ComEnde->click();
    settle();
    ASSERT_TRUE(d.isNull());
}

// Same course as for the project data, with ComBem as the button that takes over. The remarks are
// local to this call, so the dialog has to be finished with them before it returns.
void takeOverRemarks(TestHost& host, bool withPreliminary,
                     const std::function<void(common::PositionRemarksDialog&)>& edit)
{
    common::PositionRemarks remarks;
    remarks.RemarkLines(1) = QStringLiteral("Gründung auf Kies");
    // The count matches the one remark line filled above. An edit that adds a line therefore
    // differs in the count as well as in the text.
    remarks.RemarkLineCount = 1;
    remarks.PreliminaryRemarkLines(1) = QStringLiteral("Vorabzug");
    QPointer<common::PositionRemarksDialog> d
        = common::showPositionRemarksDialog(host, common::storeOf(remarks), withPreliminary);
    ASSERT_FALSE(d.isNull());
    edit(*d);
    d->ComBem->click();
    settle();
    ASSERT_TRUE(d.isNull());
}

// Unlike the other two helpers, this one also checks the stored value: the typed text must land in
// the entry that the dialog showed.
void takeOverItemRemark(TestHost& host, const QString& typed)
{
    common::Array<QString, 2> remarks(common::Bounds{1, 3}, common::Bounds{1, 10});
    // With item 0, load row 3 and cantilever row 0 the dialog works on entry (2, 3), as the check
    // of Text1 below confirms.
    remarks(2, 3) = QStringLiteral("Schnee");
    Cell item(0), loadRow(3);
    std::int16_t cantileverRow = 0;
    QPointer<common::ItemRemarkDialog> d = common::showItemRemarkDialog(host, {remarks, item, loadRow, cantileverRow});
    ASSERT_FALSE(d.isNull());
    ASSERT_EQ(d->Text1->text(), QStringLiteral("Schnee"));
    d->Text1->setText(typed);
    d->Command1->click();
    settle();
    ASSERT_TRUE(d.isNull());
    ASSERT_EQ(remarks(2, 3), typed);
}

// One row of the table: run does the whole dialog session on the host it is given, and unsaved is
// the state that host.positionUnsaved must have afterwards.
struct Case {
    const char* name;
    std::function<void(TestHost&)> run;
    bool unsaved;
};

} // namespace

TEST(PositionChangesFromDialogs, MarkThePositionUnsavedOnlyOnAChangeTakenOver)
{
    const Case cases[] = {
        {"project data: position number",
         [](TestHost& h) { takeOverProjectData(h, [](auto& d) { d.Text1[1]->setText(QStringLiteral("13")); }); }, true},
        {"project data: date",
         [](TestHost& h) {
             takeOverProjectData(h, [](auto& d) { d.Text1[2]->setText(QStringLiteral("02.12.2026")); });
         },
         true},
        {"project data: remark",
         [](TestHost& h) { takeOverProjectData(h, [](auto& d) { d.Text1[3]->setText(QStringLiteral("Fundament")); }); },
         true},
        {"project data: a new project",
         [](TestHost& h) { takeOverProjectData(h, [](auto& d) { d.Combo1->setEditText(QStringLiteral("Neubau")); }); },
         true},
        {"project data: nothing edited", [](TestHost& h) { takeOverProjectData(h, [](auto&) {}); }, false},
        {"project data: an edit undone",
         [](TestHost& h) {
             // The number goes from 12 to 13 and back to 12 before the takeover. A dialog that
             // noted each edit, instead of comparing the final value with the stored one, would
             // fail here.
             takeOverProjectData(h, [](auto& d) {
                 d.Text1[1]->setText(QStringLiteral("13"));
                 d.Text1[1]->setText(QStringLiteral("12"));
             });
         },
         false},
        // Today's date, filled in by the dialog, is nothing the user typed.
        {"project data: undated, nothing edited",
         [](TestHost& h) {
             takeOverProjectData(
                 h, [](auto&) {}, false);
         },
         false},
        {"project data: undated, position number",
         [](TestHost& h) {
             // The counterpart to the case above: a missing date must not hide a real change, here
             // 12 to 13.
             takeOverProjectData(
                 h, [](auto& d) { d.Text1[1]->setText(QStringLiteral("13")); }, false);
         },
         true},
        {"project data: edited and saved under a new name",
         [](TestHost& h) {
             // The pending save runs within the takeover and gets its file name from saveAnswer.
             // Since the changed position is then on file, the flag must end up false although the
             // number differs.
             h.settings.SaveAsPending = 1;
             h.saveAnswer = QStringLiteral("/p/halle/13.pd2");
             takeOverProjectData(h, [](auto& d) { d.Text1[1]->setText(QStringLiteral("13")); });
             EXPECT_EQ(h.saved, QStringList{QStringLiteral("/p/halle/13.pd2")});
         },
         false},
        {"project data: edited, the save under a new name cancelled",
         [](TestHost& h) {
             // Without a saveAnswer nothing is written, yet the new number has been taken over, so
             // the position stays unsaved.
             h.settings.SaveAsPending = 1;
             takeOverProjectData(h, [](auto& d) { d.Text1[1]->setText(QStringLiteral("13")); });
             EXPECT_TRUE(h.saved.isEmpty());
         },
         true},
        {"remarks: a remark line",
         [](TestHost& h) {
             takeOverRemarks(h, true, [](auto& d) { d.Text1->setPlainText(QStringLiteral("Gründung auf Fels")); });
         },
         true},
        {"remarks: a remark line added",
         [](TestHost& h) {
             // The first line stays as stored and only a second one joins it, so comparing the old
             // lines alone would miss the change.
             takeOverRemarks(h, true,
                             [](auto& d) { d.Text1->setPlainText(QStringLiteral("Gründung auf Kies\nGrundwasser")); });
         },
         true},
        {"remarks: the preliminary lines",
         [](TestHost& h) {
             takeOverRemarks(h, true, [](auto& d) { d.Text2->setPlainText(QStringLiteral("Vorabzug\nzur Prüfung")); });
         },
         true},
        {"remarks: nothing edited", [](TestHost& h) { takeOverRemarks(h, true, [](auto&) {}); }, false},
        {"remarks only: a remark line",
         [](TestHost& h) { takeOverRemarks(h, false, [](auto& d) { d.Text1->clear(); }); }, true},
        {"remarks only: nothing edited", [](TestHost& h) { takeOverRemarks(h, false, [](auto&) {}); }, false},
        {"item remark: another text", [](TestHost& h) { takeOverItemRemark(h, QStringLiteral("Wind")); }, true},
        {"item remark: the same text", [](TestHost& h) { takeOverItemRemark(h, QStringLiteral("Schnee")); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh host for each case, so that a flag, a setting or a saved file name left by one
        // case cannot decide the next.
        TestHost host;
        c.run(host);
        EXPECT_EQ(host.positionUnsaved, c.unsaved);
    }
}
