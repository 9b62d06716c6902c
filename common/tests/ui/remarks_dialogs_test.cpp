#include "common/ui/remarks_dialogs.h"
#include "common/tests/settings_file_support.h"

#include "test_host.h"

#include "platform/testing/test_environment.h"
#include "platform/testing/ui_input.h"
#include "platform/ui/controls.h"

#include <QApplication>
#include <QLineEdit>
#include <QClipboard>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <utility>

using common::test::readSettingsFile;
using common::test::settle;
using common::test::TestHost;

TEST(PositionRemarksDialog, StoresLinesAndKeepsThemWithoutEdit)
{
    TestHost host;
    common::PositionRemarks remarks;
    QPointer<common::PositionRemarksDialog> d = common::showPositionRemarksDialog(host, common::storeOf(remarks));
    EXPECT_FALSE(host.mainWindow()->isEnabled());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("  Bemerkungen zur Position"));
    EXPECT_TRUE(d->Text1->toPlainText().isEmpty());
    d->ComBem->click();
    settle();
    EXPECT_TRUE(d.isNull());
    EXPECT_TRUE(host.mainWindow()->isEnabled());
    EXPECT_EQ(remarks.RemarkLineCount, 0); // an empty box is no remarks

    d = common::showPositionRemarksDialog(host, common::storeOf(remarks));
    d->Text2->setPlainText(QStringLiteral("\nzwei\ndrei"));
    d->Text1->setPlainText(QStringLiteral("erste\nzweite\n"));
    d->ComBem->click();
    settle();
    EXPECT_EQ(remarks.RemarkLineCount, 3);
    EXPECT_EQ(remarks.RemarkLines(2), QStringLiteral("zweite"));
    EXPECT_TRUE(remarks.RemarkLines(3).isEmpty());
    EXPECT_TRUE(remarks.PreliminaryRemarkLines(1).isEmpty());
    EXPECT_EQ(remarks.PreliminaryRemarkLines(2), QStringLiteral("zwei"));

    const common::PositionRemarks before = remarks;
    d = common::showPositionRemarksDialog(host, common::storeOf(remarks));
    EXPECT_EQ(d->Text2->toPlainText(), QStringLiteral("\nzwei\ndrei"));
    EXPECT_EQ(d->acceptedPreliminaryText(), QStringLiteral("\nzwei\ndrei"));
    d->ComBem->click();
    settle();
    EXPECT_EQ(remarks.RemarkLineCount, before.RemarkLineCount);
    EXPECT_EQ(remarks.RemarkLines, before.RemarkLines);
    EXPECT_EQ(remarks.PreliminaryRemarkLines, before.PreliminaryRemarkLines);
}

// Enter in a remarks box breaks the line; on the focused "Zurück" it presses
// it: the lines are stored and the dialog closes.
TEST(PositionRemarksDialog, EnterBreaksTheLineInABoxAndPressesTheFocusedBackButton)
{
    TestHost host;
    common::PositionRemarks remarks;
    QPointer<common::PositionRemarksDialog> d = common::showPositionRemarksDialog(host, common::storeOf(remarks));
    QApplication::setActiveWindow(d);
    d->Text1->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), d->Text1);
    platform::test::typeText(d->Text1, QStringLiteral("a"));
    platform::test::pressEnter(d->Text1);
    platform::test::typeText(d->Text1, QStringLiteral("b"));
    EXPECT_EQ(d->Text1->toPlainText(), QStringLiteral("a\nb"));
    ASSERT_FALSE(d.isNull());

    d->ComBem->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), d->ComBem);
    platform::test::pressEnter(d->ComBem);
    settle();
    EXPECT_TRUE(d.isNull());
    EXPECT_TRUE(host.mainWindow()->isEnabled());
    EXPECT_EQ(remarks.RemarkLineCount, 2);
    EXPECT_EQ(remarks.RemarkLines(1), QStringLiteral("a"));
    EXPECT_EQ(remarks.RemarkLines(2), QStringLiteral("b"));
}

// Setting the accepted text back puts the caret at the start of the box, as
// setting a box's text does: in the remarks dialog and in its preliminary
// templates alike.
TEST(PositionRemarksDialog, AnUndoneFourthLineLeavesTheCaretAtTheStart)
{
    TestHost host;
    common::PositionRemarks remarks;
    auto* d = common::showPositionRemarksDialog(host, common::storeOf(remarks));
    d->Command4->click();
    QPointer<common::RemarkTemplatesDialogBase> t = d->templateDialog();
    ASSERT_FALSE(t.isNull());
    t->Command2->click();
    const auto typeAFourthLine = [](QTextEdit* box) {
        box->setPlainText(QStringLiteral("a\nb\nc"));
        box->moveCursor(QTextCursor::End);
        platform::test::pressEnter(box);
        EXPECT_EQ(box->toPlainText(), QStringLiteral("a\nb\nc"));
        EXPECT_EQ(box->textCursor().position(), 0);
    };
    typeAFourthLine(t->Text1);
    t->Command1->click();
    settle();
    ASSERT_TRUE(d->isEnabled());
    typeAFourthLine(d->Text2);
    d->ComBem->click();
    settle();
}

TEST(PositionRemarksDialog, FourthPreliminaryLineIsUndone)
{
    TestHost host;
    common::PositionRemarks remarks;
    auto* d = common::showPositionRemarksDialog(host, common::storeOf(remarks));
    d->Text2->setPlainText(QStringLiteral("a\nb\nc"));
    d->Text2->setPlainText(QStringLiteral("a\nb\nc\nd")); // pasted
    EXPECT_EQ(d->Text2->toPlainText(), QStringLiteral("a\nb\nc"));
    d->Text2->setPlainText(QString(common::kPreliminaryBoxColumns * 3 + 1, QLatin1Char('x'))); // by wrapping
    EXPECT_EQ(d->Text2->toPlainText(), QStringLiteral("a\nb\nc"));
    d->Command1->click();
    EXPECT_TRUE(d->Text2->toPlainText().isEmpty());
    d->ComBem->click();
    settle();
}

// 239 characters typed into the preliminary box wrap into three lines of
// 81, 81 and 77 (nine words of nine characters fill 81 of the 82 columns).
// Stored as three lines they open again as 239 characters and two line
// breaks, whole; "Zurück" keeps them. The box takes no typed or pasted
// character beyond 240; a text set by the program it takes whole.
TEST(PositionRemarksDialog, PreliminaryRemarksOf239TypedCharactersComeBackWhole)
{
    TestHost host;
    common::PositionRemarks remarks;
    auto* d = common::showPositionRemarksDialog(host, common::storeOf(remarks));
    QString typed;
    for (int i = 0; i < 26; ++i)
        typed += QStringLiteral("Auflager ");
    typed += QStringLiteral("Kraft");
    ASSERT_EQ(typed.size(), 239);
    d->Text2->setFocus();
    platform::test::typeText(d->Text2, typed);
    ASSERT_EQ(d->Text2->toPlainText(), typed);
    d->ComBem->click();
    settle();
    ASSERT_EQ(remarks.PreliminaryRemarkLines(1).size(), 81);
    ASSERT_EQ(remarks.PreliminaryRemarkLines(2).size(), 81);
    ASSERT_EQ(remarks.PreliminaryRemarkLines(3), typed.mid(162));
    const common::PositionRemarks stored = remarks;

    d = common::showPositionRemarksDialog(host, common::storeOf(remarks));
    const QString loaded = typed.left(81) + QLatin1Char('\n') + typed.mid(81, 81) + QLatin1Char('\n') + typed.mid(162);
    EXPECT_EQ(d->Text2->toPlainText(), loaded);
    EXPECT_EQ(d->acceptedPreliminaryText(), loaded);
    // 239 characters and two breaks held, 243 as the box counts them: a
    // typed one does not go in.
    d->Text2->moveCursor(QTextCursor::End);
    platform::test::typeText(d->Text2, QStringLiteral("x"));
    EXPECT_EQ(d->Text2->toPlainText(), loaded);
    d->ComBem->click();
    settle();
    EXPECT_EQ(remarks.PreliminaryRemarkLines, stored.PreliminaryRemarkLines);

    // Typed from empty: the 240th character goes in, the 241st does not, nor
    // a paste beyond it; a removed one makes room for one more.
    d = common::showPositionRemarksDialog(host, common::storeOf(remarks));
    d->Command1->click();
    platform::test::typeText(d->Text2, typed + QStringLiteral("ab"));
    EXPECT_EQ(d->Text2->toPlainText(), typed + QLatin1Char('a'));
    QApplication::clipboard()->setText(QStringLiteral("cd"));
    d->Text2->paste();
    EXPECT_EQ(d->Text2->toPlainText().size(), 240);
    platform::test::pressKey(d->Text2, Qt::Key_Backspace);
    d->Text2->paste();
    EXPECT_EQ(d->Text2->toPlainText(), typed + QLatin1Char('c'));
    d->ComBem->click();
    settle();
}

// The preliminary box holds each typed Enter as CR LF, two of its 240
// characters: 236 characters and two breaks fill it, and no further
// character goes in, typed or pasted; a removed one makes room for one.
TEST(PositionRemarksDialog, ATypedBreakCountsTwoOfThe240Characters)
{
    TestHost host;
    common::PositionRemarks remarks;
    auto* d = common::showPositionRemarksDialog(host, common::storeOf(remarks));
    const QString lines[3] = {QString(80, QLatin1Char('a')), QString(80, QLatin1Char('b')), QString(76, QLatin1Char('c'))};
    d->Text2->setFocus();
    platform::test::typeText(d->Text2, lines[0]);
    platform::test::pressEnter(d->Text2);
    platform::test::typeText(d->Text2, lines[1]);
    platform::test::pressEnter(d->Text2);
    platform::test::typeText(d->Text2, lines[2]);
    const QString full = lines[0] + QLatin1Char('\n') + lines[1] + QLatin1Char('\n') + lines[2];
    ASSERT_EQ(d->Text2->toPlainText(), full);
    platform::test::typeText(d->Text2, QStringLiteral("x"));
    EXPECT_EQ(d->Text2->toPlainText(), full);
    QApplication::clipboard()->setText(QStringLiteral("y"));
    d->Text2->paste();
    EXPECT_EQ(d->Text2->toPlainText(), full);
    platform::test::pressKey(d->Text2, Qt::Key_Backspace);
    platform::test::typeText(d->Text2, QStringLiteral("xy"));
    EXPECT_EQ(d->Text2->toPlainText(), full.chopped(1) + QLatin1Char('x'));
    d->ComBem->click();
    settle();
    EXPECT_EQ(remarks.PreliminaryRemarkLines(3), lines[2].chopped(1) + QLatin1Char('x'));
}

// A preliminary template of three full lines, 242 characters with its line
// breaks, is taken over whole.
TEST(PositionRemarksDialog, ALongPreliminaryTemplateIsTakenOverWhole)
{
    const QString line(common::kRemarkBoxColumns, QLatin1Char('x'));
    const QString text = line + QLatin1Char('\n') + line + QLatin1Char('\n') + line;
    ASSERT_EQ(text.size(), 242);
    common::test::writeSettingsFile(common::kPreliminaryTemplateFile,
                                    "1\r\n\"lang\"\r\n\"" + text.toLatin1().replace("\n", "\r\n") + "\"\r\n");
    TestHost host;
    common::PositionRemarks remarks;
    auto* d = common::showPositionRemarksDialog(host, common::storeOf(remarks));
    d->Command4->click();
    QPointer<common::RemarkTemplatesDialogBase> t = d->templateDialog();
    ASSERT_FALSE(t.isNull());
    t->List1_Click(0);
    ASSERT_EQ(t->Text1->toPlainText(), text);
    t->ComBem->click();
    settle();
    EXPECT_EQ(d->Text2->toPlainText(), text);
    EXPECT_EQ(d->acceptedPreliminaryText(), text);
    d->ComBem->click();
    settle();
    EXPECT_EQ(remarks.PreliminaryRemarkLines(3), line);
}

// A template chosen by the arrow keys shows its text as one chosen by a
// click does; the list taking the focus chooses none.
TEST(PositionRemarksDialog, TemplatesChosenByKeysOrClicksShowTheirText)
{
    common::test::writeSettingsFile(common::kRemarkTemplateFile,
                                    "2\r\n\"A\"\r\n\"erste\"\r\n\"B\"\r\n\"zweite\"\r\n");
    TestHost host;
    common::PositionRemarks remarks;
    auto* d = common::showPositionRemarksDialog(host, common::storeOf(remarks));
    d->Command3->click();
    QPointer<common::RemarkTemplatesDialogBase> t = d->templateDialog();
    ASSERT_FALSE(t.isNull());
    ASSERT_TRUE(platform::test::showActive(t));
    t->List1->setFocus(Qt::TabFocusReason);
    settle();
    EXPECT_TRUE(t->Text1->toPlainText().isEmpty());
    const std::pair<int, const char*> steps[] = {
        {Qt::Key_Down, "erste"}, {Qt::Key_Down, "zweite"}, {Qt::Key_Up, "erste"}, {Qt::Key_End, "zweite"}};
    for (const auto& [key, text] : steps) {
        platform::test::pressKey(t->List1, key);
        EXPECT_EQ(t->Text1->toPlainText(), QString::fromLatin1(text));
    }
    platform::test::clickEntry(t->List1, 0);
    EXPECT_EQ(t->Text1->toPlainText(), QStringLiteral("erste"));
    t->Command1->click();
    settle();
    d->ComBem->click();
    settle();
}

TEST(PositionRemarksDialog, TemplatesSavedTakenOverAndCancelled)
{
    TestHost host;
    common::PositionRemarks remarks;
    auto* d = common::showPositionRemarksDialog(host, common::storeOf(remarks));
    d->Command3->click();
    QPointer<common::RemarkTemplatesDialogBase> t = d->templateDialog();
    ASSERT_FALSE(t.isNull());
    EXPECT_EQ(t->windowTitle(), QStringLiteral("  Textvorlagen für Bemerkungen"));
    EXPECT_FALSE(d->isEnabled());
    EXPECT_FALSE(t->Text2->isEnabled());
    EXPECT_FALSE(t->Command3->isEnabled());
    EXPECT_EQ(t->List1->count(), 0);
    t->Command2->click();
    t->Text2->setText(QStringLiteral("T"));
    t->Text1->setPlainText(QStringLiteral("x\ny"));
    t->Command3->click();
    EXPECT_EQ(readSettingsFile(common::kRemarkTemplateFile), QByteArray("1\r\n\"T\"\r\n\"x\r\ny\"\r\n"));
    EXPECT_EQ(t->List1->count(), 1);
    EXPECT_TRUE(t->Text2->text().isEmpty());
    EXPECT_FALSE(t->Command3->isEnabled());
    EXPECT_TRUE(t->Text2->isEnabled());
    t->Command1->click(); // cancel
    settle();
    EXPECT_TRUE(t.isNull());
    EXPECT_TRUE(d->isEnabled());
    EXPECT_TRUE(d->Text1->toPlainText().isEmpty());

    d->Text1->setPlainText(QStringLiteral("wird ersetzt"));
    d->Command3->click();
    t = d->templateDialog();
    ASSERT_EQ(t->List1->count(), 1);
    t->List1_Click(0);
    EXPECT_EQ(t->Text1->toPlainText(), QStringLiteral("x\ny"));
    t->ComBem->click();
    settle();
    EXPECT_EQ(d->Text1->toPlainText(), QStringLiteral("x\ny"));
    EXPECT_FALSE(host.mainWindow()->isEnabled()); // until the remarks dialog closes

    // The preliminary templates go into the preliminary box.
    d->Command4->click();
    t = d->templateDialog();
    EXPECT_EQ(t->windowTitle(), QStringLiteral("  Textvorlagen für Vorbemerkungen"));
    t->Command2->click();
    t->Text1->setPlainText(QStringLiteral("1\n2\n3\n4"));
    EXPECT_TRUE(t->Text1->toPlainText().isEmpty()); // three lines at most
    // The box shows 80 columns beside its scroll bar: 81 characters take two
    // of its lines.
    t->Text1->setPlainText(QString(81, QLatin1Char('x')) + QStringLiteral("\n2\n3"));
    EXPECT_TRUE(t->Text1->toPlainText().isEmpty());
    t->Text1->setPlainText(QStringLiteral("Vorbemerkung"));
    t->Command3->click();
    t->ComBem->click();
    settle();
    EXPECT_EQ(d->Text2->toPlainText(), QStringLiteral("Vorbemerkung"));
    EXPECT_EQ(host.preliminaryTemplates.count, 1);
    d->ComBem->click();
    settle();
    EXPECT_TRUE(host.mainWindow()->isEnabled());
    EXPECT_EQ(remarks.PreliminaryRemarkLines(1), QStringLiteral("Vorbemerkung"));
}

TEST(PositionRemarksDialog, RemarksOnlyForm)
{
    TestHost host;
    common::PositionRemarks remarks;
    remarks.PreliminaryRemarkLines(1) = QStringLiteral("bleibt");
    auto* d = common::showPositionRemarksDialog(host, common::storeOf(remarks), false);
    EXPECT_EQ(d->Text2, nullptr);
    d->Text1->setPlainText(QStringLiteral("nur"));
    d->ComBem->click();
    settle();
    EXPECT_EQ(remarks.RemarkLineCount, 1);
    EXPECT_EQ(remarks.RemarkLines(1), QStringLiteral("nur"));
    EXPECT_EQ(remarks.PreliminaryRemarkLines(1), QStringLiteral("bleibt"));
}
