#include "ui_test_support.h"

#include "platform/ui/toolbar.h"

#include "programs/rcbeam/app/design_settings_dialogs.h"
#include "programs/rcbeam/analysis/load_cases.h"
#include "programs/rcbeam/model/data_file.h"
#include "programs/rcbeam/print/result_view.h"

#include "families/beam/app/print_picture_dialogs.h"

#include "common/ui/remarks_dialogs.h"
#include "platform/testing/ui_input.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/tab_pages.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QTextEdit>
#include <QTimer>

using namespace rcbeam;
using namespace rcbeam::test;

namespace {
using platform::test::kSaveQuestion;
const QString kAdjusted = QStringLiteral("Die Belastungen wurden an die neuen Abmessungen angepaßt !");

// A load row: span, kind, G left, Q left, G right, Q right, x, c, action type, factor.
std::array<double, 10> load(double span, double kind, double gl, double gr, double x, double c)
{
    return {span, kind, gl, 0, gr, 0, x, c, 1, 1};
}
} // namespace

TEST_F(MainWindowTest, StartUpShowsTheNewFileDefaults)
{
    EXPECT_EQ(model.FileSaved, 1);
    ASSERT_EQ(form->Tabelle1->Rowcount(), 1);
    EXPECT_EQ(rowOf(form->Tabelle1, 1, 5), (std::vector<double>{5, 30, 70, 30, 70}));
    EXPECT_EQ(form->Tabelle2->Rowcount(), 0);
    EXPECT_EQ(form->ComboBeton->currentText(), QStringLiteral("C20/25"));
    EXPECT_EQ(form->Textbox1[2]->value(), 5);
    EXPECT_EQ(form->Textbox1[3]->value(), 5);
    EXPECT_EQ(form->Check2->Value(), 1); // face moments
    EXPECT_EQ(form->Check1->Value(), 0);
    EXPECT_EQ(form->Check6->Value(), 1); // minimum reinforcement
    EXPECT_EQ(form->Check9->Value(), 1); // psi0 not applied
    EXPECT_EQ(form->Check5->Value(), 0);
    EXPECT_EQ(form->Textbox4->value(), 45);
    EXPECT_TRUE(form->Option1[0]->isChecked());
    EXPECT_TRUE(form->Option2[0]->isChecked());
    EXPECT_TRUE(form->Option3[0]->isChecked());
    EXPECT_EQ(model.CrackClass, 2);
    for (int i = 1; i <= 11; ++i) {
        EXPECT_EQ(model.SupportKinds(i), 1);
        EXPECT_EQ(model.SupportWidths(i), 24);
    }
    EXPECT_FALSE(form->Com1[3]->isEnabled()); // no span row picked
    EXPECT_FALSE(model.designTables.kd.empty());
    // A fresh start names no position: the first project dialog showed none.
    EXPECT_TRUE(model.suite.project.PositionNumber.str().isEmpty());
    // The default 5 m beam is on screen: the drawing area holds more than
    // its background.
    EXPECT_EQ(model.CurrentGraphic, 1);
    const QImage shown = form->Picture1->Image().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(shown.isNull());
    bool drawn = false;
    for (int y = 0; y < shown.height() && !drawn; ++y)
        for (int x = 0; x < shown.width() && !drawn; ++x)
            drawn = shown.pixel(x, y) != shown.pixel(0, 0);
    EXPECT_TRUE(drawn);
}

namespace {
// Project data held before the start-up.
class HeldProjectData : public MainWindowTest {
protected:
    void beforeLoad() override
    {
        model.suite.project.PositionNumber = Cell(QStringLiteral("4a"));
        model.suite.project.ProjectDate = Cell(QStringLiteral("12.03.2024"));
        closeProjectDialogAtStart = false;
    }
};
} // namespace

// The start-up keeps the position number and date it found; only "Neu"
// starts them afresh.
TEST_F(HeldProjectData, FirstProjectDialogShowsThem)
{
    auto* d = openWindow<common::ProjectDataDialog>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Text1[1]->text(), QStringLiteral("4a"));
    EXPECT_EQ(d->Text1[2]->text(), QStringLiteral("12.03.2024"));
    closeProjectDialog();
    EXPECT_EQ(model.suite.project.PositionNumber.str(), QStringLiteral("4a"));
}

TEST(RcbeamStartUp, MissingHandedOverFileLeavesThePositionWithoutAName)
{
    installDesignTables();
    beams::test::startWithMissingHandedOverFile<Form1, Model>(QStringLiteral(".cc2"));
}

TEST(RcbeamStartUp, HandedOverFileOpensInsteadOfTheProjectDialog)
{
    installDesignTables();
    platform::test::ScriptedMessages messages;
    platform::ScriptedDialogs dialogs([](const QString& f) { ADD_FAILURE() << f.toStdString(); });
    const QString target = platform::test::testProgramFolder() + QStringLiteral("pos.cc2");
    ASSERT_TRUE(QFile::copy(fixturePath("two_spans.cc2"), target));
    writeAll(platform::test::testProgramFolder() + QStringLiteral("Posdat.dat"), "\"" + target.toUtf8() + "\"\r\n");
    Model model;
    {
        Form1 form(model);
        form.load();
        settle();
        EXPECT_EQ(openWindow<common::ProjectDataDialog>(), nullptr);
        EXPECT_EQ(form.Tabelle1->Rowcount(), 2);
        EXPECT_EQ(form.Tabelle2->Rowcount(), 1);
        EXPECT_EQ(model.FileSaved, 0);
        EXPECT_EQ(readAll(platform::test::testProgramFolder() + QStringLiteral("Posdat.dat")), QByteArray("\"\"\r\n"));
        model.FileSaved = 1;
        model.suite.CloseConfirmed = true;
    }
    platform::test::settle();
}

// The beam-wide loads show two decimals: a typed load is the load shown, in
// the model and so in the run.
TEST_F(MainWindowTest, BeamWideLoadIsTakenAsTheBoxShowsIt)
{
    platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(platform::test::typeEntry(form->Textbox3[i], QStringLiteral("12,345")));
        EXPECT_EQ(form->Textbox3[i]->text(), QStringLiteral("12,35"));
    }
    form->TransferLoadInput();
    EXPECT_EQ(model.BeamLoadG, 12.35);
    EXPECT_EQ(model.BeamLoadQ, 12.35);
    platform::Context::instance().reset();
}

TEST_F(MainWindowTest, SaveOpenSaveGivesTheSameBytes)
{
    form->Com1_Click(0);
    editLoads({load(2, 5, 3, 4, 1, 2)});
    form->Text1->setPlainText(QStringLiteral("Unterzug Achse B"));
    const QString name = file(QStringLiteral("pos"));
    dialogs->answerFile(name);
    form->mnuFSave_Click();
    const QString path = name + QStringLiteral(".cc2");
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(model.FileSaved, 1);
    const QByteArray first = readAll(path);

    model.FileSaved = 1;
    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    EXPECT_EQ(model.FileSaved, 0);
    EXPECT_EQ(form->Tabelle1->Rowcount(), 2);
    EXPECT_EQ(rowOf(form->Tabelle2, 1, 8), (std::vector<double>{2, 5, 3, 0, 4, 0, 1, 2}));
    // The box shows the file's eight remark lines, the empty ones too.
    EXPECT_EQ(form->Text1->toPlainText(), QStringLiteral("Unterzug Achse B\n\n\n\n\n\n\n"));
    form->mnuFSave_Click();
    EXPECT_EQ(readAll(path), first);

    // Another extension is refused; only the drawing goes.
    ASSERT_NE(model.CurrentGraphic, 0);
    messages.expectExactly(QStringLiteral("Datei passt nicht zum Programm!"), QStringLiteral(" Fehler"));
    form->openDataFile(file(QStringLiteral("x.CC2")));
    EXPECT_EQ(form->Tabelle1->Rowcount(), 2);
    EXPECT_EQ(model.CurrentGraphic, 0);
}

// A refused open leaves the position without a file name while the file
// dialog keeps the refused one: Save asks nothing and, after the one beep of
// a name shorter than three characters, writes ".cc2" in the current folder.
TEST_F(MainWindowTest, ASaveAfterARefusedOpenWritesTheExtensionAlone)
{
    const QString before = QDir::currentPath();
    QDir::setCurrent(file(QString()));
    const QString upper = file(QStringLiteral("x.CC2"));
    writeAll(upper, "irrelevant");
    model.FileSaved = 1;
    messages.expectExactly(QStringLiteral("Datei passt nicht zum Programm!"), QStringLiteral(" Fehler"));
    dialogs->answerFile(upper);
    form->mnuFOpen_Click();
    ASSERT_EQ(model.suite.project.CurrentFileName.str(), QString());
    ASSERT_FALSE(form->CmDialog1.FileName.isEmpty());
    const std::size_t asked = dialogs->fileRequests().size();
    model.FileSaved = 0;
    int beeps = 0;
    form->beep = [&beeps] { ++beeps; };
    form->mnuFSave_Click();
    QDir::setCurrent(before);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(dialogs->fileRequests().size(), asked);
    EXPECT_TRUE(QFile::exists(file(QStringLiteral(".cc2"))));
    EXPECT_EQ(form->windowTitle(), QStringLiteral(".cc2"));
    EXPECT_EQ(model.FileSaved, 1);
}

// The writer beeps once for a name shorter than three characters and then
// writes it with the extension; a longer name is written without a beep.
TEST_F(MainWindowTest, AShortNameIsWrittenAfterOneBeep)
{
    const QString before = QDir::currentPath();
    QDir::setCurrent(file(QString()));
    const struct {
        const char* name;
        const char* written;
        int beeps;
    } cases[] = {{"ab", "ab.cc2", 1}, {"abc", "abc.cc2", 0}, {"x.cc2", "x.cc2", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int beeps = 0;
        form->beep = [&beeps] { ++beeps; };
        model.suite.project.CurrentFileName = Cell(QString::fromLatin1(c.name));
        EXPECT_TRUE(form->saveFile(false));
        EXPECT_EQ(beeps, c.beeps);
        EXPECT_TRUE(QFile::exists(file(QString::fromLatin1(c.written))));
        EXPECT_EQ(model.FileSaved, 1);
    }
    QDir::setCurrent(before);
}

// A file opened while the cursor stands in a span cell and a design request
// waits: emptying the spans table ends the entry, whose end processes the
// request. The position that comes up is the file's, as reading it gives,
// not the two 5 m spans with fixed ends from before.
TEST_F(MainWindowTest, ADesignRequestWhileTheControlsAreFilledKeepsTheFilesSystem)
{
    if (!platform::test::showActive(form.get()))
        GTEST_SKIP() << "no active window on this platform";
    Model file;
    ASSERT_EQ(readDataFile(fixturePath("two_spans.cc2"), file), ReadOutcome::Loaded);
    // Span 1 is a T-beam, web 30 cm, flange 80 cm; the flange width at the
    // inner support (beff = sum of beff,i + bw, beff,i = 0,2 bi + 0,1 l0
    // <= 0,2 l0 and <= bi, l0 = 0,15 (l1 + l2) over an inner support):
    // bi = (80 - 30) / 2 = 25 cm, l0 = 0,15 * (450 + 600) = 157,5 cm,
    // beff,i = 5 + 15,75 = 20,75 cm <= 31,5 cm, beff = 2 * 20,75 + 30 = 71,5 cm.
    ASSERT_EQ(file.spanLength(1), 4.5);
    ASSERT_EQ(file.spanLength(2), 6);
    ASSERT_EQ(file.SpanSections(1, 1), 30);
    ASSERT_EQ(file.SpanSections(1, 3), 80);
    // A drawing of the system made while the controls are filled (true
    // dimensions graphic 8, effective widths 10) is covered by the closing
    // system drawing (graphic 1); the new position is one span of 5 m with
    // both ends free. A screenshot is taken when clicked, of the drawing
    // shown then: during "Neu" still the one from before. A save in the
    // middle of the file's fill writes the position as read, and the rest of
    // the fill leaves it counted as unsaved, as after any opening.
    const QString opened = this->file(QStringLiteral("two_spans.cc2"));
    writeAll(opened, readAll(fixturePath("two_spans.cc2")));
    const QByteArray openedBefore = readAll(opened);
    const struct {
        const char* what;
        int button;
        bool open = true;
        int graphicAfter = -1;  // the window's graphic at the end, where checked
        int graphicDuring = -1; // the graphic the click leaves inside the fill, where checked
    } cases[] = {{"As line", 21},
                 {"result view", 27},
                 {"true dimensions", 16, true, 1, 8},
                 {"effective widths", 17, true, 1, 10},
                 {"screenshot", 34, true, 1},
                 {"new, true dimensions", 16, false, 1, 8},
                 {"new, effective widths", 17, false, 1, 10},
                 {"new, screenshot", 34, false, 1},
                 {"toolbar save", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        model.FileSaved = 1;
        form->mnuFNew_Click();
        closeProjectDialog();
        form->Textbox3[0]->setValue(10);
        form->Com1_Click(0);
        form->Option1[1]->setValue(true);
        form->Option2[1]->setValue(true);
        form->TransferInput();
        ASSERT_EQ(model.SpanCount, 2);
        ASSERT_EQ(model.LeftEndCondition, 1);
        form->Tabelle1->Picture2_MouseDown(1, 0, 1000, 400); // span 2
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), form->Tabelle1->textEditor(0)->field());
        model.FileSaved = 1;
        const QImage before = form->Picture1->Image().convertToFormat(QImage::Format_RGB888);
        ASSERT_FALSE(platform::test::onePlainColour(before)) << "the window shows no drawing";
        const QString shot = this->file(QStringLiteral("shot.bmp"));
        QFile::remove(shot);
        bool clickedInFill = false;
        int graphicDuring = -1;
        QImage shownAtClick;
        bool shotWrittenInFill = false;
        QTimer::singleShot(0, form.get(), [this, c, &clickedInFill, &graphicDuring, &shownAtClick, &shotWrittenInFill, shot] {
            clickedInFill = form->FillingControls;
            shownAtClick = form->Picture1->Image().convertToFormat(QImage::Format_RGB888);
            form->Toolbar1_ButtonClick(c.button);
            graphicDuring = model.CurrentGraphic;
            shotWrittenInFill = !QImage(shot).isNull();
        });
        const auto checkClick = [&] {
            if (c.graphicDuring >= 0) {
                EXPECT_TRUE(clickedInFill);
                EXPECT_EQ(graphicDuring, c.graphicDuring);
            }
            if (c.button != 34)
                return;
            EXPECT_TRUE(clickedInFill);
            EXPECT_TRUE(shotWrittenInFill);
            const QImage saved = QImage(shot).convertToFormat(QImage::Format_RGB888);
            ASSERT_FALSE(saved.isNull());
            // The picture shown when clicked; during "Neu" still the one from
            // before, not a cleared area.
            EXPECT_TRUE(saved == shownAtClick);
            if (!c.open) {
                EXPECT_TRUE(shownAtClick == before);
            }
        };
        if (!c.open) {
            if (c.button == 34)
                dialogs->answerFile(shot);
            form->NewDataFile();
            closeProjectDialog();
            QApplication::processEvents();
            ASSERT_EQ(model.SpanCount, 1);
            EXPECT_EQ(model.spanLength(1), 5);
            EXPECT_EQ(form->Tabelle1->Value(Cell(1), Cell(1)).num(), 5);
            EXPECT_EQ(model.LeftEndCondition, 0);
            EXPECT_EQ(model.RightEndCondition, 0);
            if (c.graphicAfter >= 0)
                EXPECT_EQ(model.CurrentGraphic, c.graphicAfter);
            checkClick();
            continue;
        }
        dialogs->answerFile(opened);
        if (c.button == 34)
            dialogs->answerFile(shot);
        form->mnuFOpen_Click();
        QApplication::processEvents();
        ASSERT_EQ(model.SpanCount, file.SpanCount);
        ASSERT_EQ(form->Tabelle1->Rowcount(), file.SpanCount);
        for (int i = 1; i <= file.SpanCount; ++i) {
            EXPECT_EQ(model.spanLength(i), file.spanLength(i)) << "span " << i;
            EXPECT_EQ(form->Tabelle1->Value(Cell(i), Cell(1)).num(), file.spanLength(i)) << "span " << i;
        }
        EXPECT_EQ(model.LeftEndCondition, file.LeftEndCondition);
        EXPECT_EQ(model.RightEndCondition, file.RightEndCondition);
        EXPECT_EQ(model.LeftCantileverLength, file.LeftCantileverLength);
        EXPECT_EQ(model.RightCantileverLength, file.RightCantileverLength);
        EXPECT_EQ(model.ConcreteClass, file.ConcreteClass);
        if (c.graphicAfter >= 0)
            EXPECT_EQ(model.CurrentGraphic, c.graphicAfter);
        checkClick();
        if (c.button == 3) {
            EXPECT_TRUE(clickedInFill);
            EXPECT_EQ(model.FileSaved, 0);
            Model written;
            ASSERT_EQ(readDataFile(opened, written), ReadOutcome::Loaded);
            ASSERT_EQ(written.SpanCount, file.SpanCount);
            for (int i = 1; i <= file.SpanCount; ++i)
                EXPECT_EQ(written.spanLength(i), file.spanLength(i)) << "span " << i;
            EXPECT_EQ(written.LeftEndCondition, file.LeftEndCondition);
            EXPECT_EQ(written.RightEndCondition, file.RightEndCondition);
            EXPECT_EQ(written.SpanSections(1, 3), file.SpanSections(1, 3));
            EXPECT_EQ(written.suite.project.PositionNumber.str(), file.suite.project.PositionNumber.str());
            writeAll(opened, openedBefore);
        } else {
            EXPECT_EQ(readAll(opened), openedBefore);
        }
        if (c.button != 27)
            continue;
        // The view's flange shear chapter runs over span 1 from 0 to 4,5 m,
        // its last section at the inner support with the flange width there.
        auto* view = platform::test::openWindow<Form233>();
        ASSERT_NE(view, nullptr);
        const QString text = view->Rbox1->Text();
        const qsizetype at = text.indexOf(QStringLiteral("Schulterschubbewehrung :"));
        ASSERT_GE(at, 0) << "no flange shear chapter";
        QList<QStringList> span1;
        for (const QString& row : text.mid(at).split(QLatin1Char('\n')).mid(2)) {
            const QStringList cells = row.split(QLatin1Char('\t'), Qt::SkipEmptyParts);
            if (cells.size() < 7)
                break;
            if (cells[0] == QStringLiteral("1"))
                span1.push_back(cells);
        }
        ASSERT_FALSE(span1.isEmpty());
        const QLocale german(QLocale::German);
        EXPECT_EQ(german.toDouble(span1.front()[1]), 0);
        EXPECT_EQ(german.toDouble(span1.back()[2]), 4.5);
        EXPECT_NEAR(german.toDouble(span1.back()[6]), 71.5, 0.05);
        view->close();
        QApplication::processEvents();
    }
}

namespace {

// The position before a file command waits in a fill: two spans typed in, the
// position number 7b, saved, the cursor in span 2's cell, whose end of
// editing processes the waiting messages.
class FileCommandInAFill : public MainWindowTest {
protected:
    void typeTwoSpansAndEnterSpan2()
    {
        model.FileSaved = 1;
        form->mnuFNew_Click();
        closeProjectDialog();
        form->Textbox3[0]->setValue(10);
        form->Com1_Click(0);
        form->TransferInput();
        ASSERT_EQ(model.SpanCount, 2);
        model.suite.project.PositionNumber = Cell(QStringLiteral("7b"));
        ASSERT_NO_FATAL_FAILURE(enterSpan2Saved(model.FileSaved));
    }
};

} // namespace

// A file command from the menu, or the close box's request, waiting while a
// new position is filled in (the cursor in a span cell, whose end of editing
// processes the waiting messages) runs once "Neu" has ended. A waiting
// "Öffnen" brings up the file whole, with its name, caption, position number
// and date ("12a", "01.02.2026" in two_spans.cc2), not under "Neue Datei" as
// number 1 with no name; a waiting save writes the new position (one span of
// 5 m) with its number 1, not the number 7b of the one before.
TEST_F(FileCommandInAFill, WhileANewPositionIsFilledInFollowsIt)
{
    if (!platform::test::showActive(form.get()))
        GTEST_SKIP() << "no active window on this platform";
    const QString opened = file(QStringLiteral("offen.cc2"));
    const QString saved = file(QStringLiteral("gesichert.cc2"));
    writeAll(opened, readAll(fixturePath("two_spans.cc2")));
    const QByteArray openedBefore = readAll(opened);
    const struct {
        const char* what;
        const char* menu; // or the close box's request
        std::vector<double> spans;
        const char* number;
    } cases[] = {{"open", "&Öffnen", {4.5, 6}, "12a"},
                 {"save", "&Speichern", {5}, "1"},
                 {"close box", nullptr, {5}, "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(saved);
        const QString menu = c.menu ? QString::fromUtf8(c.menu) : QString();
        ASSERT_NO_FATAL_FAILURE(typeTwoSpansAndEnterSpan2());
        if (c.menu) {
            QAction* command = menuAction(menu);
            ASSERT_NE(command, nullptr);
            QTimer::singleShot(0, form.get(), [command] { command->trigger(); });
        } else {
            QTimer::singleShot(0, form.get(), [this] { form->close(); });
        }
        // The new position counts as unsaved: a waiting "Öffnen" or close asks.
        if (menu == QStringLiteral("&Öffnen")) {
            messages.expectExactly(kSaveQuestion, QStringLiteral("Datei öffnen"), platform::vbNo);
            dialogs->answerFile(opened);
        } else {
            if (!c.menu)
                messages.expectExactly(kSaveQuestion, QStringLiteral("Datei Schließen"), platform::vbYes);
            dialogs->answerFile(saved); // the new position has no name yet
            if (!c.menu)
                messages.expectExactly(QStringLiteral("Wollen Sie das Programm wirklich beenden ?"),
                                       QStringLiteral("Achtung"), platform::vbNo);
        }
        form->NewDataFile();
        closeProjectDialog();
        QApplication::processEvents();
        platform::test::settle();
        EXPECT_EQ(messages.pending(), 0);
        EXPECT_EQ(dialogs->pending(), 0);
        std::vector<double> spans = beams::test::spanLengths(model);
        EXPECT_EQ(spans, c.spans);
        EXPECT_EQ(model.suite.project.PositionNumber.str(), QString::fromUtf8(c.number));
        EXPECT_EQ(readAll(opened), openedBefore);
        if (menu == QStringLiteral("&Öffnen")) {
            EXPECT_EQ(model.suite.project.CurrentFileName.str(), opened);
            EXPECT_EQ(form->windowTitle(), opened);
            EXPECT_EQ(form->CmDialog1.FileName, opened);
            EXPECT_EQ(model.suite.project.ProjectDate.str(), QStringLiteral("01.02.2026"));
            continue;
        }
        Model written;
        ASSERT_EQ(readDataFile(saved, written), ReadOutcome::Loaded);
        ASSERT_EQ(written.SpanCount, 1);
        EXPECT_EQ(written.spanLength(1), 5);
        EXPECT_EQ(written.suite.project.PositionNumber.str(), QStringLiteral("1"));
    }
}

// "Neu", "Öffnen" or "S&peichern unter", from the menu or the toolbar (1, 2, 4),
// run at once in the middle of an opened file's fill (the cursor in a span
// cell, whose end of editing processes the waiting messages). The position
// counts as saved there, so nothing is asked. The fill's end then shows what
// the command left, under its name: the new position (one span of 5 m,
// number 1, no name, an empty caption, saved later under a name asked for),
// or the second file under its own name. "S&peichern unter" leaves no name
// until the project data are closed, and then writes the file as read under
// the new one. The file opened first is not written.
TEST_F(FileCommandInAFill, WhileAFileIsFilledInRunsInIt)
{
    if (!platform::test::showActive(form.get()))
        GTEST_SKIP() << "no active window on this platform";
    const QString opened = file(QStringLiteral("offen.cc2"));
    const QString second = file(QStringLiteral("zweite.cc2"));
    const QString saved = file(QStringLiteral("gesichert.cc2"));
    writeAll(opened, readAll(fixturePath("two_spans.cc2")));
    writeAll(second, readAll(fixturePath("two_spans.cc2")));
    const QByteArray openedBefore = readAll(opened);
    const struct {
        const char* what;
        const char* menu; // or the toolbar button
        int button;
        std::vector<double> spans;
        const char* number;
        QString name; // the position's file name after the fill
        QString caption;
        const char* date;
    } cases[] = {{"open, new", "&Neu", 0, {5}, "1", QString(), QString(), ""},
                 {"open, open", "&Öffnen", 0, {4.5, 6}, "12a", second, second, "01.02.2026"},
                 {"open, toolbar new", nullptr, 1, {5}, "1", QString(), QString(), ""},
                 {"open, toolbar open", nullptr, 2, {4.5, 6}, "12a", second, second, "01.02.2026"},
                 {"open, save as", "S&peichern unter", 0, {4.5, 6}, "12a", QString(), QString(), "01.02.2026"},
                 {"open, toolbar save as", nullptr, 4, {4.5, 6}, "12a", QString(), QString(), "01.02.2026"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(saved);
        const QString menu = c.menu ? QString::fromUtf8(c.menu) : QString();
        const bool opens = menu == QStringLiteral("&Öffnen") || c.button == 2;
        const bool renews = menu == QStringLiteral("&Neu") || c.button == 1;
        ASSERT_NO_FATAL_FAILURE(typeTwoSpansAndEnterSpan2());
        ASSERT_NO_FATAL_FAILURE(postFileCommand(menu, c.button));
        dialogs->answerFile(opened);
        if (opens)
            dialogs->answerFile(second);
        form->mnuFOpen_Click();
        QApplication::processEvents();
        EXPECT_EQ(messages.pending(), 0);
        EXPECT_EQ(dialogs->pending(), 0);
        std::vector<double> spans = beams::test::spanLengths(model);
        EXPECT_EQ(spans, c.spans);
        EXPECT_EQ(model.suite.project.PositionNumber.str(), QString::fromUtf8(c.number));
        EXPECT_EQ(model.suite.project.ProjectDate.str(), QString::fromUtf8(c.date));
        EXPECT_EQ(model.suite.project.CurrentFileName.str().toStdString(), c.name.toStdString());
        EXPECT_EQ(form->windowTitle().toStdString(), c.caption.toStdString());
        EXPECT_EQ(model.FileSaved, 0);
        if (!opens) {
            // The project data come up: "S&peichern unter" asks for the new
            // name after them, the new position at its first save.
            ASSERT_NO_FATAL_FAILURE(closeProjectDataAndSaveUnder(saved, renews));
            Model written;
            ASSERT_EQ(readDataFile(saved, written), ReadOutcome::Loaded);
            spans = beams::test::spanLengths(written);
            EXPECT_EQ(spans, c.spans);
            EXPECT_EQ(written.suite.project.PositionNumber.str(), QString::fromUtf8(c.number));
            EXPECT_EQ(model.FileSaved, 1);
        }
        EXPECT_EQ(readAll(opened), openedBefore);
    }
}

// An opened file shows its cantilever lengths and sections as it holds them:
// the right end of two_spans.cc2 is no cantilever and holds 0 there.
TEST_F(MainWindowTest, OpenedFileShowsItsCantileverValues)
{
    // A new position shows the defaults in the disabled boxes.
    EXPECT_EQ(form->Textbox1[1]->value(), 1.0);
    EXPECT_EQ(form->Textbox1[6]->value(), 30.0);
    EXPECT_EQ(form->Textbox1[7]->value(), 50.0);
    model.FileSaved = 1;
    dialogs->answerFile(fixturePath("two_spans.cc2"));
    form->mnuFOpen_Click();
    ASSERT_EQ(model.SpanCount, 2);
    const double shown[12] = {1.5, 0, -1, -1, 30, 50, 0, 0, 30, 50, 0, 0};
    for (int i : {0, 1, 4, 5, 6, 7, 8, 9, 10, 11})
        EXPECT_EQ(form->Textbox1[std::size_t(i)]->value(), shown[i]) << "Textbox1(" << i << ")";
    EXPECT_TRUE(form->Textbox1[0]->inputenabled());
    EXPECT_FALSE(form->Textbox1[1]->inputenabled());

    // The shown 0 is no length: a right cantilever chosen now is 1.0 m long
    // and takes the section of span 2 (b0 25, h0 50).
    form->Option2[2]->setValue(true);
    EXPECT_EQ(form->Textbox1[1]->value(), 1.0);
    EXPECT_EQ(model.RightCantileverLength, 1.0);
    EXPECT_EQ(model.CantileverSections(3), 25.0);
    EXPECT_EQ(model.CantileverSections(4), 50.0);
}

// An older file opens without a word: what it lacks takes the new-file
// values, and a 0 it holds where the program needs a value takes the
// working value.
TEST_F(MainWindowTest, AnOlderFileOpensWithoutANotice)
{
    QList<QByteArray> lines = readAll(fixturePath("two_spans.cc2")).split('\n');
    QList<QByteArray> zeroJoint = lines;
    ASSERT_TRUE(zeroJoint[972].startsWith("-1,25,"));
    zeroJoint[972] = "-1,0," + zeroJoint[972].mid(6);
    const struct {
        const char* name;
        QByteArray bytes;
        double jointWidth;
    } cases[] = {
        {"short.cc2", lines.mid(0, lines.size() - 10).join('\n'), 20},
        {"zero.cc2", zeroJoint.join('\n'), 10},
    };
    for (const auto& c : cases) {
        const QString path = file(QString::fromLatin1(c.name));
        writeAll(path, c.bytes);
        model.FileSaved = 1;
        form->openDataFile(path);
        EXPECT_EQ(model.SpanCount, 2) << c.name;
        EXPECT_EQ(model.JointWidth, c.jointWidth) << c.name;
        EXPECT_TRUE(messages.shown().isEmpty()) << c.name;
    }
}

TEST_F(MainWindowTest, UnreadFileLeavesThePositionsName)
{
    QByteArray damaged = readAll(fixturePath("two_spans.cc2"));
    damaged.replace(0, 1, "12"); // twelve spans
    unreadFileLeavesThePositionsName(QStringLiteral(".cc2"), damaged);
}

TEST_F(MainWindowTest, DamagedFileIsRefusedAndThePositionStays)
{
    QByteArray bytes = readAll(fixturePath("two_spans.cc2"));
    bytes.replace(0, 1, "12"); // twelve spans
    writeAll(file(QStringLiteral("bad.cc2")), bytes);
    form->Com1_Click(0);
    model.FileSaved = 1;
    messages.expect(QStringLiteral("beschädigt"));
    form->openDataFile(file(QStringLiteral("bad.cc2")));
    EXPECT_EQ(form->Tabelle1->Rowcount(), 2);
    EXPECT_EQ(model.SpanCount, 2);
    EXPECT_EQ(model.FileSaved, 1);
}

// Codes no button or list of the window shows open: the window keeps the
// choice it showed, which the transfer then takes, and a load on a span the
// beam lacks goes to its last span at the transfer.
TEST_F(MainWindowTest, CodesTheWindowCannotShowKeepItsChoice)
{
    form->Option1[1]->setValue(true);
    form->Option2[5]->setValue(true);
    form->Option3[1]->setValue(true);
    form->ComboBeton->setListIndex(6);
    form->ComboLast->setListIndex(4);
    QList<QByteArray> lines = readAll(fixturePath("two_spans.cc2")).split('\n');
    const std::pair<int, QByteArray> codes[] = {
        {2, "7,-1"},                          // right and left end condition
        {12, "3,14"},                         // action type of q
        {13, "3"},                            // the load's span
        {34, "3,1,1,19,0,-1,0,4.5,5.5,0,0,-1"}, // section type and concrete class
    };
    for (const auto& [line, text] : codes)
        lines[line - 1] = text + '\r';
    const QString path = file(QStringLiteral("codes.cc2"));
    writeAll(path, lines.join('\n'));
    model.FileSaved = 1;
    form->openDataFile(path);
    ASSERT_EQ(model.SpanCount, 2);
    EXPECT_EQ(model.RightEndCondition, 7);
    EXPECT_EQ(model.ConcreteClass, 19);
    EXPECT_TRUE(form->Option1[1]->Value());
    EXPECT_TRUE(form->Option2[5]->Value());
    EXPECT_TRUE(form->Option3[1]->Value());
    EXPECT_EQ(form->ComboBeton->ListIndex(), 6);
    EXPECT_EQ(form->ComboLast->ListIndex(), 4);
    EXPECT_EQ(form->Tabelle2->Value(Cell(1), Cell(1)).num(), 3);
    messages.expect(kAdjusted);
    form->TransferInput();
    EXPECT_EQ(model.LeftEndCondition, 1);
    EXPECT_EQ(model.RightEndCondition, 3);
    EXPECT_EQ(model.SectionType, 2);
    EXPECT_EQ(model.ConcreteClass, 7);
    EXPECT_EQ(model.BeamLoadQActionType, 5);
    EXPECT_EQ(model.LoadTable(1, 1), 2);
}

// A file's flags show checked only as -1, the yes every save writes: a 1
// shows unchecked (self weight then leaves "nur Steg" disabled) and saves
// back as 0.
TEST_F(MainWindowTest, FlagsOfOneShowUncheckedAndSaveAsNo)
{
    QList<QByteArray> lines = readAll(fixturePath("two_spans.cc2")).split('\n');
    const std::pair<int, QByteArray> ones[] = {
        {40, "45,0,1"},          // self weight
        {613, "1"},              // psi0 not applied
        {617, "1"},              // web only
        {618, "\"Unterzug\",1,1"}, // snow and wind per span, snow 2.3-fold
        {974, "1,6"},            // flange shear
        {978, "1,2,1,1,1,0,0"},  // gamma,c of precast parts
    };
    for (const auto& [line, text] : ones)
        lines[line - 1] = text + '\r';
    const QString path = file(QStringLiteral("ones.cc2"));
    writeAll(path, lines.join('\n'));
    form->openDataFile(path);
    ASSERT_EQ(model.SpanCount, 2);
    const std::pair<const char*, platform::CheckBox*> boxes[] = {
        {"Check8", form->Check8},   {"Check9", form->Check9},   {"Check10", form->Check10},
        {"Check11", form->Check11}, {"Check12", form->Check12}, {"Check13", form->Check13},
        {"Check15", form->Check15}};
    for (const auto& [name, box] : boxes)
        EXPECT_EQ(box->Value(), 0) << name;
    EXPECT_FALSE(form->Check10->isEnabled());
    const QString again = file(QStringLiteral("ones_again"));
    dialogs->answerFile(again);
    form->mnuFSave_Click();
    const QList<QByteArray> saved = readAll(again + QStringLiteral(".cc2")).split('\n');
    ASSERT_GT(saved.size(), 978);
    EXPECT_EQ(saved[39], "45,0,0\r");
    EXPECT_EQ(saved[612], "0\r");
    EXPECT_EQ(saved[616], "0\r");
    EXPECT_EQ(saved[617], "\"Unterzug\",0,0\r");
    EXPECT_EQ(saved[973], "0,6\r");
    EXPECT_EQ(saved[977], "1,2,1,1,0,0,0\r");

    // The -1 of a yes shows checked, and "nur Steg" enabled.
    lines[39] = "45,0,-1\r";
    lines[973] = "-1,6\r";
    writeAll(path, lines.join('\n'));
    form->openDataFile(path);
    EXPECT_EQ(form->Check8->Value(), 1);
    EXPECT_TRUE(form->Check10->isEnabled());
    EXPECT_EQ(form->Check13->Value(), 1);
}

// Values beyond the boxes and the spans table's columns show as the file
// holds them, the transfer takes them as they stand, and a save writes the
// file as it was.
TEST_F(MainWindowTest, AFileBeyondTheBoxesShowsItsValuesAndSavesThemBack)
{
    QList<QByteArray> lines = readAll(fixturePath("two_spans.cc2")).split('\n');
    const std::pair<int, QByteArray> beyond[] = {
        {3, "1,400,1"},                       // span length beyond 300 m
        {4, "600,60"},                        // b0 beyond 500 cm
        {7, "150"},                           // left cantilever beyond 100 m
        {11, "20000"},                        // g beyond 10000 kN/m
        {34, "1,1,1,4,0,-1,0,25,5.5,0,0,-1"}, // d1 beyond 20 cm
        {39, "#TRUE#,#TRUE#"},
        {40, "70,0,-1"}, // strut angle beyond 60 degrees
    };
    for (const auto& [line, text] : beyond)
        lines[line - 1] = text + '\r';
    const QByteArray bytes = lines.join('\n');
    const QString path = file(QStringLiteral("beyond.cc2"));
    writeAll(path, bytes);
    form->openDataFile(path);
    EXPECT_EQ(form->Tabelle1->Value(Cell(1), Cell(1)).num(), 400);
    EXPECT_EQ(form->Tabelle1->Value(Cell(1), Cell(2)).num(), 600);
    EXPECT_EQ(form->Textbox1[0]->value(), 150);
    EXPECT_EQ(form->Textbox3[0]->value(), 20000);
    EXPECT_EQ(form->Textbox1[2]->value(), 25);
    EXPECT_EQ(form->Textbox4->value(), 70);
    form->TransferInput();
    EXPECT_EQ(model.SpanData(1, 1), 400);
    EXPECT_EQ(model.SpanSections(1, 1), 600);
    EXPECT_EQ(model.LeftCantileverLength, 150);
    EXPECT_EQ(model.BeamLoadG, 20000);
    EXPECT_EQ(model.AxisDistanceD1, 25);
    EXPECT_EQ(model.StrutAngle, 70);
    const QString again = file(QStringLiteral("again"));
    dialogs->answerFile(again);
    form->mnuFSave_Click();
    // Only the stiffness ratio of span 2, which the transfer computes from
    // the sections, follows the wider span 1.
    QList<QByteArray> saved = readAll(again + QStringLiteral(".cc2")).split('\n');
    ASSERT_EQ(saved.size(), lines.size());
    EXPECT_TRUE(saved[4].startsWith("2,6,"));
    saved[4] = lines[4];
    EXPECT_TRUE(saved.join('\n') == bytes);
}

TEST_F(MainWindowTest, EditedLoadRowsEndAsWorkedOutWithOneMessage)
{
    messages.expectExactly(kAdjusted, QStringLiteral("Hinweis"));
    editLoads({load(1, 5, 1, 1, 4, 3), load(1, 5, 1, 1, 5, 1), load(1, 5, 1, 1, 2, 0), load(1, 5, 2, -3, 0, 5),
               load(1, 2, 1, 0, 2, 3), load(1, 1, 5, 0, 7, 0)});
    EXPECT_EQ(messages.pending(), 0);
    const std::vector<std::vector<double>> expected = {{1, 5, 1, 0, 1, 0, 4, 1}, {1, 5, 1, 0, 1, 0, 0, 5},
                                                       {1, 5, 1, 0, 1, 0, 0, 5}, {1, 5, 2, 0, 2, 0, 0, 5},
                                                       {1, 2, 1, 0, 0, 0, 0, 0}, {1, 1, 5, 0, 0, 0, 5, 0}};
    for (int r = 1; r <= 6; ++r) {
        EXPECT_EQ(rowOf(form->Tabelle2, r, 8), expected[r - 1]) << r;
        EXPECT_EQ(model.LoadTable(r, 7), expected[r - 1][6]) << r;
        EXPECT_EQ(model.LoadTable(r, 8), expected[r - 1][7]) << r;
    }
    EXPECT_EQ(model.LoadCount, 6);
    EXPECT_EQ(model.AnalysisCurrent, 0);
}

TEST_F(MainWindowTest, F6SortsTheLoadsBySpanKeepingRemarksAndResults)
{
    form->Com1_Click(0);
    form->Com1_Click(0);
    editLoads({load(3, 2, 1, 0, 0, 0), load(1, 2, 2, 0, 0, 0), load(3, 2, 3, 0, 0, 0), load(2, 2, 4, 0, 0, 0)});
    const char* remarks[4] = {"a", "b", "c", "d"};
    for (int r = 1; r <= 4; ++r)
        form->Tabelle2->setValue(Cell(r), Cell(11), Cell(QString::fromLatin1(remarks[r - 1])));
    model.AnalysisCurrent = -1;
    form->SortLoadsBySpan();
    const double spans[4] = {1, 2, 3, 3};
    const double g[4] = {2, 4, 1, 3};
    const char* sorted[4] = {"b", "d", "a", "c"};
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(form->Tabelle2->Value(Cell(r), Cell(1)).num(), spans[r - 1]);
        EXPECT_EQ(form->Tabelle2->Value(Cell(r), Cell(3)).num(), g[r - 1]);
        EXPECT_EQ(form->Tabelle2->Value(Cell(r), Cell(11)).str(), QLatin1String(sorted[r - 1]));
        EXPECT_EQ(model.LoadRemarks(2, r), QLatin1String(sorted[r - 1]));
    }
    EXPECT_EQ(model.AnalysisCurrent, -1);
}

TEST_F(MainWindowTest, SpanButtons)
{
    for (int i = 0; i < 9; ++i)
        form->Com1_Click(0);
    EXPECT_EQ(form->Tabelle1->Rowcount(), 10);
    EXPECT_FALSE(form->Com1[0]->isEnabled());
    EXPECT_FALSE(form->Com1[3]->isEnabled());

    messages.expectExactly(QStringLiteral("Sollen wirklich alle Felder gelöscht werden ?"), QStringLiteral("Achtung"),
                           platform::vbYes);
    form->Com1_Click(2);
    ASSERT_EQ(form->Tabelle1->Rowcount(), 1);
    EXPECT_EQ(rowOf(form->Tabelle1, 1, 5), (std::vector<double>{5, 30, 70, 30, 70}));
    EXPECT_TRUE(form->Com1[0]->isEnabled());

    // Four spans of 1..4 m with a load on each; insert at row 3.
    for (int i = 0; i < 3; ++i)
        form->Com1_Click(0);
    for (int r = 1; r <= 4; ++r)
        form->Tabelle1->setValue(Cell(r), Cell(1), Cell(double(r)));
    form->TransferInput();
    editLoads({load(1, 2, 1, 0, 0, 0), load(2, 2, 1, 0, 0, 0), load(3, 2, 1, 0, 0, 0), load(4, 2, 1, 0, 0, 0)});
    form->Tabelle1->RowLabel_Click(3);
    EXPECT_TRUE(form->Com1[3]->isEnabled());
    form->Com1_Click(3);
    ASSERT_EQ(form->Tabelle1->Rowcount(), 5);
    EXPECT_EQ(form->Tabelle1->Value(Cell(3), Cell(1)).num(), 2); // a copy of span 2
    EXPECT_EQ(form->Tabelle1->Value(Cell(4), Cell(1)).num(), 3);
    const double spans[4] = {1, 2, 4, 5};
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(form->Tabelle2->Value(Cell(r), Cell(1)).num(), spans[r - 1]);
        EXPECT_EQ(model.LoadTable(r, 1), spans[r - 1]);
    }
    EXPECT_EQ(model.SpanCount, 5);
}

TEST_F(MainWindowTest, SectionRuleAndPlate)
{
    form->Tabelle1_OnStartEditing();
    form->Tabelle1->setValue(Cell(1), Cell(4), Cell(20.0));
    form->Tabelle1->setValue(Cell(1), Cell(5), Cell(12.0));
    form->Tabelle1_OnEndEditing();
    EXPECT_EQ(rowOf(form->Tabelle1, 1, 5), (std::vector<double>{5, 30, 70, 30, 70}));
    EXPECT_EQ(model.SpanSections(1, 3), 30);
    EXPECT_EQ(model.SpanSections(1, 4), 70);

    form->Option3[1]->setValue(true);
    EXPECT_EQ(rowOf(form->Tabelle1, 1, 5), (std::vector<double>{5, 100, 70, 100, 70}));
    EXPECT_EQ(model.SectionType, 2);
    EXPECT_EQ(model.SpanSections(1, 1), 100);
    form->Option3[0]->setValue(true);
    EXPECT_EQ(model.SpanSections(1, 1), 100);
    EXPECT_EQ(model.SectionType, 1);
}

TEST_F(MainWindowTest, RemarkBoxHoldsEightDisplayLines)
{
    struct Case { const char* what; QString text; bool kept; };
    const QString longLine(100, QLatin1Char('x'));
    const QString eight = QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8");
    const Case cases[] = {{"eight lines", eight, true},
                          {"a ninth line", eight + QStringLiteral("\n9"), false},
                          {"six lines and a wrapped one", QStringLiteral("1\n2\n3\n4\n5\n6\n") + longLine, true},
                          {"a wrapped line counts twice", QStringLiteral("1\n2\n3\n4\n5\n6\n7\n") + longLine, false},
                          {"twelve pasted lines", eight + QStringLiteral("\n9\n10\n11\n12"), false}};
    for (const Case& c : cases) {
        form->ComTextWeg_Click();
        form->Text1->setPlainText(c.text);
        EXPECT_EQ(form->Text1->toPlainText(), c.kept ? c.text : QString()) << c.what;
    }
    form->Text1->setPlainText(eight);
    form->TransferInput();
    EXPECT_EQ(model.InputRemarkLineCount, 8);
    EXPECT_EQ(model.InputRemarkLines(8), QStringLiteral("8"));
}

TEST_F(MainWindowTest, NewFileResetsTheInputButKeepsTheConcreteClass)
{
    struct Case { const char* what; std::int16_t saved; int answer; };
    const Case cases[] = {{"nothing to save", 1, 0}, {"answer No", 0, platform::vbNo}};
    for (const Case& c : cases) {
        form->Com1_Click(0);
        editLoads({load(2, 2, 1, 0, 0, 0)});
        form->ComboBeton->setListIndex(6);
        // Values no control shows: the last design's section and a
        // restraint the ends no longer use.
        model.DesignWorkHeight = 55;
        model.DesignWorkWidth = 25;
        model.LeftRestraintPercent = 40;
        model.RightRestraintPercent = 30;
        form->Text1->setPlainText(QStringLiteral("Unterzug Achse B"));
        model.FileSaved = c.saved;
        if (c.answer != 0)
            messages.expect(kSaveQuestion, c.answer);
        form->mnuFNew_Click();
        closeProjectDialog();
        EXPECT_EQ(model.DesignWorkHeight, 55) << c.what;
        EXPECT_EQ(model.DesignWorkWidth, 25) << c.what;
        EXPECT_EQ(model.LeftRestraintPercent, 40) << c.what;
        EXPECT_EQ(model.RightRestraintPercent, 30) << c.what;
        EXPECT_EQ(form->Textbox1[13]->value(), 0) << c.what;
        // The remark box is no part of the reset: its text is the new position's remark.
        EXPECT_EQ(form->Text1->toPlainText(), QStringLiteral("Unterzug Achse B")) << c.what;
        EXPECT_EQ(model.InputRemarkLines(1), QStringLiteral("Unterzug Achse B")) << c.what;
        EXPECT_EQ(form->Tabelle1->Rowcount(), 1) << c.what;
        EXPECT_EQ(form->Tabelle2->Rowcount(), 0) << c.what;
        EXPECT_EQ(model.LoadCount, 0) << c.what;
        EXPECT_EQ(model.ConcreteClass, 7) << c.what;
        EXPECT_EQ(form->ComboBeton->currentText(), QStringLiteral("C40/50")) << c.what;
        EXPECT_EQ(model.FileSaved, 0) << c.what;
    }
}

// --- mends ---------------------------------------------------------------

TEST_F(MainWindowTest, ClosingTheWindowAsksTheSaveQuestionFirst)
{
    model.FileSaved = 0;
    messages.expectExactly(kSaveQuestion, QStringLiteral("Datei Schließen"), platform::vbCancel);
    EXPECT_FALSE(form->unload(platform::vbFormControlMenu));
    EXPECT_EQ(messages.pending(), 0);
    EXPECT_FALSE(model.suite.CloseConfirmed);
}

TEST_F(MainWindowTest, FailedSaveKeepsTheFileUnsavedAndSaysSo)
{
    // The name the writer makes is taken by a folder, so the file cannot be written.
    QDir(platform::test::testProgramFolder()).mkdir(QStringLiteral("taken.x.cc2"));
    model.FileSaved = 0;
    dialogs->answerFile(file(QStringLiteral("taken.x")));
    messages.expect(QStringLiteral("konnte nicht gespeichert werden"));
    form->mnuFSave_Click();
    EXPECT_EQ(model.FileSaved, 0);
    EXPECT_EQ(messages.pending(), 0);
}

TEST_F(MainWindowTest, YesAndACancelledSaveStopNewAndClose)
{
    form->Com1_Click(0);
    model.FileSaved = 0;
    messages.expect(kSaveQuestion, platform::vbYes);
    dialogs->cancelFile();
    form->mnuFNew_Click();
    EXPECT_EQ(form->Tabelle1->Rowcount(), 2);
    EXPECT_EQ(openWindow<common::ProjectDataDialog>(), nullptr);
    EXPECT_EQ(model.FileSaved, 0);

    messages.expect(kSaveQuestion, platform::vbYes);
    dialogs->cancelFile();
    form->mnuFClose_Click();
    EXPECT_TRUE(form->isLoaded());
    EXPECT_FALSE(model.suite.CloseConfirmed);
}

TEST_F(MainWindowTest, EveryChangeOfAStoredValueMarksTheFileChanged)
{
    struct Case { const char* what; std::function<void()> act; };
    const Case cases[] = {
        {"concrete class", [&] { form->ComboBeton->setListIndex(4); }},
        {"snow and wind per span", [&] { form->Check11->setValue(1); }},
        {"snow 2.3 times", [&] { form->Check12->setValue(1); }},
        {"snow exceptional only", [&] { form->Check14->setValue(1); }},
        {"typing a remark", [&] { form->Text1->setPlainText(QStringLiteral("Decke über EG")); }},
        {"additional remarks", [&] {
             form->Command5_Click();
             auto* d = openWindow<common::PositionRemarksDialog>();
             ASSERT_NE(d, nullptr);
             d->Text1->setPlainText(QStringLiteral("Nachweis siehe Anlage"));
             d->ComBem->click();
             settle();
         }}};
    for (const Case& c : cases) {
        model.FileSaved = 1;
        c.act();
        EXPECT_EQ(model.FileSaved, 0) << c.what;
    }
    EXPECT_EQ(model.ConcreteClass, 5);
    EXPECT_EQ(model.remarks.RemarkLines(1), QStringLiteral("Nachweis siehe Anlage"));
}

// A strut angle that came without a key the window sees marks the file
// changed, and nothing more: the design reads the box again anyway.
TEST_F(MainWindowTest, AStrutAngleEnteredWithoutAKeyMarksOnlyTheFileChanged)
{
    form->Check5->setValue(1);
    ASSERT_TRUE(form->Textbox4->isEnabled());
    QLineEdit* field = form->Textbox4->field();
    struct Case { const char* what; std::function<void()> act; double shown; std::int16_t saved; };
    const Case cases[] = {
        {"pasted from the context menu", [&] {
             QGuiApplication::clipboard()->setText(QStringLiteral("30"));
             field->selectAll();
             field->paste();
         }, 30, 0},
        {"dropped or pasted with the middle button", [&] {
             field->selectAll();
             field->insert(QStringLiteral("35"));
         }, 35, 0},
        {"set by the program, as when a file is read", [&] { form->Textbox4->setValue(50); }, 50, 1}};
    for (const Case& c : cases) {
        model.StrutAngle = 45;
        model.FileSaved = 1;
        model.AnalysisCurrent = 1;
        model.DesignCurrent = 1;
        c.act();
        EXPECT_EQ(form->Textbox4->value(), c.shown) << c.what;
        EXPECT_EQ(model.FileSaved, c.saved) << c.what;
        EXPECT_EQ(model.AnalysisCurrent, 1) << c.what;
        EXPECT_EQ(model.DesignCurrent, 1) << c.what;
        EXPECT_EQ(model.StrutAngle, 45) << c.what;
    }
}

// The other value boxes of the window: a value that came without a key the
// window sees marks the file changed, else a close would drop it unasked.
TEST_F(MainWindowTest, AValueEnteredWithoutAKeyMarksTheFileChanged)
{
    // A left cantilever, a partly restrained right end and a lightweight
    // concrete, so that every kind of box below takes input.
    form->Option1[2]->setValue(true);
    form->Option2[6]->setValue(true);
    form->ComboBeton->setListIndex(9);
    struct Box { const char* what; platform::ValueBox2* box; };
    const Box boxes[] = {
        {"left cantilever length", form->Textbox1[0]},
        {"left cantilever height h0", form->Textbox1[5]},
        {"axis distance d1", form->Textbox1[2]},
        {"dry density", form->Textbox1[12]},
        {"right restraint", form->Textbox1[14]},
        {"beam-wide g", form->Textbox3[0]},
        {"beam-wide q", form->Textbox3[1]}};
    struct Way { const char* what; std::function<void(platform::ValueBox2*)> act; double shown; std::int16_t saved; };
    const Way ways[] = {
        {"pasted from the context menu", [](platform::ValueBox2* b) {
             QGuiApplication::clipboard()->setText(QStringLiteral("12"));
             b->field()->selectAll();
             b->field()->paste();
         }, 12, 0},
        {"dropped or pasted with the middle button", [](platform::ValueBox2* b) {
             b->field()->selectAll();
             b->field()->insert(QStringLiteral("15"));
         }, 15, 0},
        {"set by the program, as when a file is read", [](platform::ValueBox2* b) { b->setValue(18); }, 18, 1}};
    for (const Box& box : boxes) {
        ASSERT_TRUE(box.box->isEnabled()) << box.what;
        for (const Way& way : ways) {
            model.FileSaved = 1;
            way.act(box.box);
            EXPECT_EQ(box.box->value(), way.shown) << box.what << ", " << way.what;
            EXPECT_EQ(model.FileSaved, way.saved) << box.what << ", " << way.what;
        }
    }
}

TEST_F(MainWindowTest, RemovingAllSpansMarksTheFileChangedOnlyWhenTheTableHeldMore)
{
    struct Case { const char* what; std::function<void()> setUp; std::int16_t saved; };
    const Case cases[] = {
        {"only the default span", [] {}, 1},
        {"two spans", [&] { form->Com1_Click(0); }, 0},
        {"one span of 6 m", [&] { form->Tabelle1->setValue(Cell(1), Cell(1), Cell(6.0)); }, 0},
        {"one span of another section", [&] { form->Tabelle1->setValue(Cell(1), Cell(3), Cell(80.0)); }, 0}};
    for (const Case& c : cases) {
        c.setUp();
        model.FileSaved = 1;
        model.AnalysisCurrent = -1;
        messages.expectExactly(QStringLiteral("Sollen wirklich alle Felder gelöscht werden ?"),
                               QStringLiteral("Achtung"), platform::vbYes);
        form->Com1_Click(2);
        ASSERT_EQ(form->Tabelle1->Rowcount(), 1) << c.what;
        EXPECT_EQ(rowOf(form->Tabelle1, 1, 5), (std::vector<double>{5, 30, 70, 30, 70})) << c.what;
        EXPECT_EQ(model.FileSaved, c.saved) << c.what;
        EXPECT_EQ(model.AnalysisCurrent, 0) << c.what;
    }
}

// An end condition or section type clicked marks the file changed only when
// the click changed what is saved: a click on the button already chosen
// leaves it as saved, unless it rewrites the values it fills in. The results
// go out of date either way.
TEST_F(MainWindowTest, AnOptionClickMarksTheFileChangedOnlyWhenItChangedTheData)
{
    using platform::OptionButton;
    struct Case { const char* what; std::function<void()> setUp; OptionButton* clicked; std::int16_t saved; };
    const auto choose = [](OptionButton* b) { return [b] { b->setValue(true); }; };
    const Case cases[] = {
        {"left pinned again", [] {}, form->Option1[0], 1},
        {"left fixed chosen", [] {}, form->Option1[1], 0},
        {"left fixed again", [] {}, form->Option1[1], 1},
        {"left column restraint chosen", [] {}, form->Option1[3], 0},
        {"left column restraint again", [] {}, form->Option1[3], 1},
        {"left partial restraint again", choose(form->Option1[4]), form->Option1[4], 1},
        {"left pinned chosen", [] {}, form->Option1[0], 0},
        {"right pinned again", [] {}, form->Option2[0], 1},
        {"right fixed again", choose(form->Option2[1]), form->Option2[1], 1},
        {"right column restraint again", choose(form->Option2[5]), form->Option2[5], 1},
        {"right partial restraint chosen", [] {}, form->Option2[6], 0},
        {"right partial restraint again", [] {}, form->Option2[6], 1},
        {"reinforcing steel again", [] {}, form->Option2[3], 1},
        // The cantilever takes span 1's section again: 70 cm where 60 stood.
        {"left cantilever again over another height", [&] {
             form->Option1[2]->setValue(true);
             form->Textbox1[5]->setValue(60);
             form->TransferInput();
         }, form->Option1[2], 0},
        {"left cantilever again with span 1's section", [] {}, form->Option1[2], 1},
        {"beam again", [] {}, form->Option3[0], 1},
        {"plate chosen", [] {}, form->Option3[1], 0},
        {"plate again on plate spans", [] {}, form->Option3[1], 1},
        {"plate again after b0 typed as 40", [&] {
             form->Tabelle1->setValue(Cell(1), Cell(2), Cell(40.0));
             form->TransferInput();
         }, form->Option3[1], 0},
        {"beam chosen after plate", [] {}, form->Option3[0], 0}};
    for (const Case& c : cases) {
        c.setUp();
        model.FileSaved = 1;
        model.AnalysisCurrent = model.DesignCurrent = -1;
        platform::test::clickWidget(c.clicked, c.clicked->rect().center());
        EXPECT_TRUE(c.clicked->isChecked()) << c.what;
        EXPECT_EQ(model.FileSaved, c.saved) << c.what;
        EXPECT_EQ(model.AnalysisCurrent, 0) << c.what;
    }
    EXPECT_EQ(model.LeftEndCondition, 2);
    EXPECT_EQ(model.RightEndCondition, 4);
    EXPECT_EQ(model.SectionType, 1);
    EXPECT_EQ(rowOf(form->Tabelle1, 1, 5), (std::vector<double>{5, 100, 70, 100, 70}));
}

// "alle Felder entfernen" leaves its new first row picked, as the table's
// click on a row it appends picks it, whichever row was picked before:
// "Feld einfügen" is enabled and inserts a copy of that row before it.
TEST_F(MainWindowTest, RemovingAllSpansLeavesTheNewRowPicked)
{
    for (const int picked : {1, 3}) {
        while (form->Tabelle1->Rowcount() < 3)
            form->Com1_Click(0);
        const double lengths[3] = {4, 6.5, 3};
        for (int r = 1; r <= 3; ++r)
            form->Tabelle1->setValue(Cell(r), Cell(1), Cell(lengths[r - 1]));
        form->TransferInput();
        form->Tabelle1->RowLabel_Click(picked);
        messages.expectExactly(QStringLiteral("Sollen wirklich alle Felder gelöscht werden ?"),
                               QStringLiteral("Achtung"), platform::vbYes);
        form->Com1_Click(2);
        EXPECT_EQ(form->SelectedSpanRow, 1) << picked;
        EXPECT_TRUE(form->Com1[0]->isEnabled()) << picked;
        EXPECT_TRUE(form->Com1[3]->isEnabled()) << picked;
        EXPECT_FALSE(form->Com1[1]->isEnabled()) << picked;
        form->Com1_Click(3);
        ASSERT_EQ(form->Tabelle1->Rowcount(), 2) << picked;
        for (int r = 1; r <= 2; ++r)
            EXPECT_EQ(rowOf(form->Tabelle1, r, 5), (std::vector<double>{5, 30, 70, 30, 70})) << picked << " row " << r;
        EXPECT_EQ(model.SpanCount, 2) << picked;
    }
    EXPECT_EQ(messages.pending(), 0);
}

TEST_F(MainWindowTest, ThePrintPictureDialogMarksTheFileChangedOnlyWhenItChangedThePicture)
{
    const QString folder = platform::test::testProgramFolder();
    const QString picture = folder + QStringLiteral("skizze.bmp");
    QImage square(100, 100, QImage::Format_RGB32);
    square.fill(Qt::red);
    ASSERT_TRUE(square.save(picture));
    struct Case {
        const char* what;
        QString path;
        double size;
        std::function<void(beams::Form12*)> act;
        std::int16_t saved;
    };
    const auto keep = [](beams::Form12*) {};
    const auto width120 = [](beams::Form12* d) { d->Textbox1[0]->setValue(120); };
    const Case cases[] = {
        {"opened and closed", picture, 100, keep, 1},
        // A file saved without a picture holds 0 x 0; the dialog shows and
        // writes 100 x 100, which nothing printed or computed reads while
        // there is no picture.
        {"no picture, opened and closed", QString(), 0, keep, 1},
        {"no picture, a width typed", QString(), 100, width120, 1},
        {"a picture with 0 x 0, opened and closed", picture, 0, keep, 0},
        {"a picture chosen", QString(), 0, [&](beams::Form12* d) {
             d->ComLadenGrafik->click();
             auto* b = openWindow<beams::Form18>();
             ASSERT_NE(b, nullptr);
             b->showFolder(folder);
             b->File1_Click(QStringLiteral("skizze.bmp"));
             b->Com1->click();
             settle();
         }, 0},
        {"another width", picture, 100, width120, 0},
        {"the picture cleared", picture, 100, [](beams::Form12* d) { d->Command2->click(); }, 0}};
    for (const Case& c : cases) {
        model.PrintPicturePath = c.path;
        model.PrintPictureWidth = c.size;
        model.PrintPictureHeight = Cell(c.size);
        model.FileSaved = 1;
        form->ComGrafik->click();
        auto* d = openWindow<beams::Form12>();
        ASSERT_NE(d, nullptr) << c.what;
        c.act(d);
        d->Command1->click();
        settle();
        EXPECT_EQ(model.FileSaved, c.saved) << c.what;
    }
}

// The crack-class and remarks dialogs press no key here: closing them marks
// the file only where a value the file stores changed.
TEST_F(MainWindowTest, KeylessDialogsMarkTheFileChangedOnlyWhenAStoredValueChanged)
{
    struct Case { const char* what; std::function<void()> act; std::int16_t saved; };
    const auto crackClass = [&](bool classE) {
        form->ComRiss->click();
        auto* d = openWindow<Form17>();
        ASSERT_NE(d, nullptr);
        if (classE)
            d->Option1[0]->click();
        d->Command1->click();
        settle();
    };
    const auto remarks = [&] {
        // Three lines as a file holds them; the dialog stores one empty line more.
        model.remarks.RemarkLineCount = 3;
        model.remarks.RemarkLines.redim(Bounds{1, 3});
        for (int i = 1; i <= 3; ++i)
            model.remarks.RemarkLines(i) = QStringLiteral("Zeile %1").arg(i);
        form->Command5_Click();
        auto* d = openWindow<common::PositionRemarksDialog>();
        ASSERT_NE(d, nullptr);
        d->ComBem->click();
        settle();
    };
    const Case cases[] = {{"crack class kept", [&] { crackClass(false); }, 1},
                          {"crack class E chosen", [&] { crackClass(true); }, 0},
                          {"remarks kept", remarks, 1}};
    for (const Case& c : cases) {
        model.CrackClass = 2;
        model.FileSaved = 1;
        c.act();
        EXPECT_EQ(model.FileSaved, c.saved) << c.what;
    }
    EXPECT_EQ(model.CrackClass, 2);
    EXPECT_EQ(model.remarks.RemarkLineCount, 3);
}

TEST_F(MainWindowTest, RemovingASpanRemovesItsLoadsAndKeepsTheOthersOnTheirSpans)
{
    form->Com1_Click(0);
    form->Com1_Click(0);
    editLoads({load(1, 2, 1, 0, 0, 0), load(2, 2, 2, 0, 0, 0), load(3, 2, 3, 0, 0, 0)});
    form->Tabelle1->RowLabel_Click(2);
    messages.expect(QStringLiteral("Mit Feld 2 wurden auch seine Lasten entfernt"));
    form->Com1_Click(1);
    ASSERT_EQ(model.LoadCount, 2);
    EXPECT_EQ(model.LoadTable(1, 1), 1);
    EXPECT_EQ(model.LoadTable(1, 3), 1);
    EXPECT_EQ(model.LoadTable(2, 1), 2); // the former span 3
    EXPECT_EQ(model.LoadTable(2, 3), 3);
    EXPECT_EQ(model.SpanCount, 2);
}

TEST_F(MainWindowTest, RemovingASpanKeepsEachLoadRemarkWithItsRow)
{
    removingASpanKeepsEachLoadRemarkWithItsRow(
        {load(1, 2, 1, 0, 0, 0), load(2, 2, 2, 0, 0, 0), load(3, 2, 3, 0, 0, 0)});
}

// "Feld entfernen" on span 2 of three keeps the load table's chosen row
// chosen, under its new number where rows before it went with the span, and
// "Zeile löschen" then deletes that row; where the chosen row itself went,
// the choice is cleared and "Zeile löschen" deletes nothing.
TEST_F(MainWindowTest, RemovingASpanKeepsTheChosenLoadRowWithItsRow)
{
    struct Case {
        const char* what;
        std::vector<double> spansBefore;
        int chosenBefore;
        std::vector<double> spansAfter;
        int chosenAfter;
        std::vector<double> spansLeft, marksLeft; // after "Zeile löschen"
    };
    const Case cases[] = {{"no load after it", {1, 1, 1}, 3, {1, 1, 1}, 3, {1, 1}, {1, 2}},
                          {"loads after it", {1, 3, 3}, 3, {1, 2, 2}, 3, {1, 2}, {1, 2}},
                          {"chosen row before its load", {1, 2, 3}, 1, {1, 2}, 1, {2}, {3}},
                          {"chosen row after its load", {1, 2, 3}, 3, {1, 2}, 2, {1}, {1}},
                          {"chosen row after two of its loads", {2, 1, 2, 3}, 4, {1, 2}, 2, {1}, {2}},
                          {"chosen row on it", {1, 2, 3}, 2, {1, 2}, 0, {1, 2}, {1, 3}}};
    for (const Case& c : cases) {
        while (form->Tabelle1->Rowcount() < 3)
            form->Com1_Click(0);
        form->TransferInput();
        std::vector<std::array<double, 10>> rows;
        // Column 3 marks each row by its place before the removal.
        for (std::size_t i = 0; i < c.spansBefore.size(); ++i)
            rows.push_back(load(c.spansBefore[i], 2, double(i) + 1, 0, 0, 0));
        editLoads(rows);
        form->Tabelle2->RowLabel_Click(c.chosenBefore);
        ASSERT_EQ(form->SelectedLoadRow, c.chosenBefore) << c.what;
        form->Tabelle1->RowLabel_Click(2);
        if (c.spansAfter.size() < c.spansBefore.size())
            messages.expect(QStringLiteral("Mit Feld 2 wurden auch seine Lasten entfernt"));
        form->Com1_Click(1);
        EXPECT_EQ(messages.pending(), 0) << c.what;
        EXPECT_EQ(model.SpanCount, 2) << c.what;
        EXPECT_EQ(form->SelectedLoadRow, c.chosenAfter) << c.what;
        EXPECT_EQ(column(1), c.spansAfter) << c.what;
        ASSERT_EQ(model.LoadCount, int(c.spansAfter.size())) << c.what;
        for (int r = 1; r <= model.LoadCount; ++r)
            EXPECT_EQ(model.LoadTable(r, 1), c.spansAfter[std::size_t(r - 1)]) << c.what << " row " << r;
        form->Com2_Click(1);
        EXPECT_EQ(column(1), c.spansLeft) << c.what;
        EXPECT_EQ(column(3), c.marksLeft) << c.what;
        EXPECT_EQ(messages.pending(), 0) << c.what;
    }
}

TEST_F(MainWindowTest, LoadsOfARemovedCantileverMoveToTheOtherOrGoWithTheLast)
{
    model.FileSaved = 1;
    form->openDataFile(fixturePath("two_spans.cc2")); // left cantilever with one load
    form->Option2[2]->setValue(true);                 // a right cantilever as well
    ASSERT_EQ(model.CantileverLoadCount, 1);
    const double g = model.CantileverLoadTable(1, 3);
    const QString adjusted = QStringLiteral("Die Belastungen wurden an die neuen Abmessungen angepaßt !");
    messages.expectExactly(adjusted, QStringLiteral("Hinweis"));
    form->Option1[0]->setValue(true);
    ASSERT_EQ(model.CantileverLoadCount, 1);
    EXPECT_EQ(model.CantileverLoadTable(1, 1), 2);
    EXPECT_EQ(model.CantileverLoadTable(1, 7), 0);
    EXPECT_EQ(model.CantileverLoadTable(1, 3), g);
    EXPECT_EQ(model.LeftCantileverLength, 0);
    EXPECT_GT(model.RightCantileverLength, 0);
    messages.expectExactly(adjusted, QStringLiteral("Hinweis"));
    form->Option2[0]->setValue(true);
    EXPECT_EQ(model.CantileverLoadCount, 0);
    EXPECT_EQ(messages.pending(), 0);
}

// A file with the left cantilever alone may hold its Q row on side 0, which
// the side list shows on the left. A right cantilever chosen straight after
// the opening must not leave that row on side 0 with both cantilevers,
// where its Q would enter no case: the saved file holds it on the left and
// opens again. A row with a G as well comes to x = 0, as the G of side 0
// (taken on the right) moves to the left when there is no right cantilever.
// The row moved is an adjusted load: the note says so, once.
TEST_F(MainWindowTest, AQRowOfSideZeroIsSavedOnItsCantileverWhenTheOtherEndBecomesOne)
{
    const struct {
        const char* g;
        bool xToZero;
    } cases[] = {{"1", true}, {"0", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.g);
        QList<QByteArray> lines = platform::test::fixtureBytes("two_spans.cc2").split('\n');
        lines[22] = "0\r";                        // the side of the cantilever row, whose Q is 1
        lines[24] = QByteArray(c.g) + '\r';       // its G
        const QString path = file(QStringLiteral("seite0.cc2"));
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(lines.join('\n'));
        }
        model.FileSaved = 1;
        form->openDataFile(path);
        ASSERT_EQ(model.CantileverLoadCount, 1);
        ASSERT_EQ(model.CantileverLoadTable(1, 1), 0);
        ASSERT_NE(model.CantileverLoadTable(1, 4), 0);
        ASSERT_EQ(model.CantileverLoadTable(1, 3), QByteArray(c.g).toDouble());
        const double x = model.CantileverLoadTable(1, 7);
        ASSERT_GT(x, 0);
        messages.expectExactly(kAdjusted, QStringLiteral("Hinweis"));
        form->Option2[2]->setValue(true);
        EXPECT_EQ(messages.pending(), 0);
        model.suite.project.CurrentFileName = Cell(path);
        ASSERT_TRUE(form->saveFile(false));
        Model reopened;
        QString problem;
        ASSERT_EQ(readDataFile(path, reopened, nullptr, &problem), ReadOutcome::Loaded) << problem.toStdString();
        ASSERT_EQ(reopened.CantileverLoadCount, 1);
        EXPECT_EQ(reopened.CantileverLoadTable(1, 1), 1);
        EXPECT_EQ(reopened.CantileverLoadTable(1, 7), c.xToZero ? 0 : x);
        EXPECT_GT(reopened.LeftCantileverLength, 0);
        EXPECT_GT(reopened.RightCantileverLength, 0);
    }
}

TEST_F(MainWindowTest, ResizeTakesAPendingCellEditFirst)
{
    if (const char* skipped = resizeWithAPendingSpanEdit(QStringLiteral("7,5")))
        GTEST_SKIP() << skipped;
    EXPECT_EQ(model.SpanData(1, 1), 7.5);
    EXPECT_EQ(form->Tabelle1->Value(Cell(1), Cell(1)).num(), 7.5);
}

// With the focus in the span or load table, a switch to another window and
// back leaves and enters neither; a Tab to the remark box leaves it.
TEST_F(MainWindowTest, FocusAwayFromTheWindowNeitherLeavesNorEntersATable)
{
    focusAwayFromTheWindowNeitherLeavesNorEntersATable();
}

TEST_F(MainWindowTest, AWindowSwitchDoesNotLeaveTheRemarkBox)
{
    aWindowSwitchDoesNotLeaveTheRemarkBox([this] {
        return model.InputRemarkLines.inRange(1) ? model.InputRemarkLines(1) : QString();
    });
}

// After a resize the load page's check boxes and the load list stand beside
// where the g and q boxes' parts end, 3700 + 900 + 500 twips from their left
// edge, whatever width the re-layout gave the boxes.
TEST_F(MainWindowTest, ResizePlacesBesideTheLoadBoxesParts)
{
    form->show();
    platform::test::settle();
    platform::setTwipsSize(&*form, 16000, 12000);
    platform::test::settle();
    const double g = platform::twipsLeft(form->Textbox3[0]) + 5100;
    const double q = platform::twipsLeft(form->Textbox3[1]) + 5100;
    for (QWidget* c : {static_cast<QWidget*>(form->Check11), static_cast<QWidget*>(form->Check12),
                       static_cast<QWidget*>(form->Check14)})
        EXPECT_NEAR(platform::twipsLeft(c), g + 290, 15) << c->objectName().toStdString();
    EXPECT_NEAR(platform::twipsLeft(form->ComboLast), q + 240, 15);
    form->hide();
}

// Captions of check boxes, option buttons and labels on the input pages that
// their boxes cut, in the window's first size.
TEST_F(MainWindowTest, InputPageCaptionsShowWhole)
{
    form->show();
    platform::test::settle();
    QStringList cut;
    for (const QGroupBox* page : {form->Frame12, form->Frame5, form->Frame6, form->Frame10}) {
        for (const QAbstractButton* b : page->findChildren<QAbstractButton*>())
            if ((qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b)) && !b->text().isEmpty()
                && b->sizeHint().width() > b->width())
                cut << b->text();
        for (const QLabel* l : page->findChildren<QLabel*>())
            if (!l->text().isEmpty() && l->fontMetrics().horizontalAdvance(l->text()) > l->contentsRect().width())
                cut << l->text();
    }
    EXPECT_EQ(cut.join(QLatin1Char('|')).toStdString(), "");
    form->hide();
}

// At the start size the toolbar holds every button and its check box whole,
// with nothing behind the overflow button.
TEST_F(MainWindowTest, ToolbarShowsEveryButtonAtTheStartSize)
{
    form->show();
    platform::test::settle();
    platform::Toolbar* tb = form->toolbar();
    const QRect bar = tb->rect();
    QStringList hidden;
    for (int i = 1; i <= tb->buttonCount(); ++i) {
        QWidget* w = tb->widgetForAction(tb->action(i));
        if (!w || !w->isVisible() || !bar.contains(w->geometry()))
            hidden << QString::number(i) + QLatin1Char(' ') + tb->action(i)->toolTip();
    }
    EXPECT_EQ(hidden.join(QLatin1Char('|')).toStdString(), "");
    ASSERT_NE(form->Check3, nullptr);
    EXPECT_TRUE(form->Check3->isVisible());
    const QRect check(form->Check3->mapTo(tb, QPoint(0, 0)), form->Check3->size());
    EXPECT_TRUE(bar.contains(check));
    EXPECT_GE(form->Check3->width(), form->Check3->sizeHint().width());
    // Nor does the check box lie over a button.
    for (int i = 1; i <= tb->buttonCount(); ++i) {
        QWidget* w = tb->widgetForAction(tb->action(i));
        if (w && w != form->Check3 && tb->buttonStyle(i) != platform::tbrPlaceholder) {
            EXPECT_FALSE(w->geometry().intersects(check)) << i;
        }
    }
    for (QWidget* ext : tb->findChildren<QWidget*>(QStringLiteral("qt_toolbar_ext_button")))
        EXPECT_FALSE(ext->isVisible());
    form->hide();
}

TEST_F(MainWindowTest, TheSpansPageIsLaidOutAgainAtEverySize)
{
    // The columns scale with the table as designed at 8895 twips, the
    // second section boxes stand at 1570, and the table shows the sections
    // as stored (a bpo below b0 stays until the table is edited).
    const double designed[5] = {1785, 1790, 1795, 1790, 1775};
    form->show();
    form->Text1->setFocus(); // the table's own focus runs the section rule
    platform::test::settle();
    model.SpanSections(1, 3) = 20;
    for (const QSize size : {QSize(1280, 1024), QSize(1600, 1200), QSize(1920, 1200)}) {
        SCOPED_TRACE(size.width());
        form->resize(size);
        settle();
        const double scale = platform::twipsWidth(form->Tabelle1) / 8895;
        for (int c = 1; c <= 5; ++c)
            EXPECT_NEAR(form->Tabelle1->ColWidth(Cell(c)), designed[c - 1] * scale, 1e-3) << c;
        for (int i = 8; i <= 11; ++i)
            EXPECT_NEAR(platform::twipsLeft(form->Textbox1[i]), 1570, 15) << i; // one pixel
        EXPECT_EQ(form->Tabelle1->Value(Cell(1), Cell(4)).num(), 20);
    }
    form->hide();
}

TEST_F(MainWindowTest, AWindowTooLowForTheTabsStillPlacesWhatItCan)
{
    beams::test::expectTooLowWindowKeepsOnlyTheTabAreasHeight(*form, {form->Frame12, form->Frame5, form->Frame6, form->Frame10});
}

TEST_F(MainWindowTest, SpanRemovalsLeaveNoLoadOnARemovedSpan)
{
    spanRemovalsLeaveNoLoadOnARemovedSpan();
}


// The table takes Enter first (its next cell, or a new row after the last
// cell of the last row); the window then swallows the character and sends a
// Tab, as it does from every control that is no input box or list.
TEST_F(MainWindowTest, EnterInATableMovesOnAndThenTabs)
{
    form->show();
    form->activateWindow();
    settle();
    const auto pressEnter = [] {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(QApplication::focusWidget(), &e);
        settle();
    };
    const auto focused = [](QWidget* w) {
        QWidget* f = QApplication::focusWidget();
        return w && f && (w == f || w->isAncestorOf(f));
    };
    form->Tabelle1->RowLabel_Click(1);
    form->Tabelle1->textEditor(0)->setFocus(Qt::OtherFocusReason);
    settle();
    pressEnter();
    EXPECT_TRUE(focused(form->Tabelle1->textEditor(2))); // "Höhe h0 [cm]"

    form->Com2[0]->click();
    settle();
    ASSERT_EQ(form->Tabelle2->Rowcount(), 1);
    form->Tabelle2->RowLabel_Click(1);
    form->Tabelle2->textBoxEditor(10)->setFocus(Qt::OtherFocusReason);
    settle();
    pressEnter();
    EXPECT_EQ(form->Tabelle2->Rowcount(), 2);
    form->hide();
}

TEST_F(MainWindowTest, DrawingFrameAndTabPagesKeepTheirDesignedPlaces)
{
    beams::test::expectDrawingFrameAndPagesAtTheStartSize(*form, {form->Frame12, form->Frame5, form->Frame6, form->Frame10});
}

// The toolbar ends 375 twips short of the window's right edge, whether the
// window grows or shrinks.
TEST_F(MainWindowTest, ToolbarEndsShortOfTheWindowsRightEdge)
{
    form->show();
    settle();
    for (const QSize size : {QSize(1280, 960), QSize(1024, 768), QSize(900, 700)}) {
        form->resize(size);
        settle();
        EXPECT_EQ(form->toolbar()->width(), form->width() - platform::twipsToPixels(375)) << form->width();
    }
    form->hide();
}

// A load kind read with a fraction takes the entry its list shows (the
// entry at position kind - 1 rounded half to even): the load cases round the
// kind half to even, but the row rules and the design steps test the kind
// itself, so 2,7 would be a point moment in the analysis and no kind in the
// design. The row on span 2 (6 m) has G 10 left and 12 right, x 1 and the
// length of the case.
TEST_F(MainWindowTest, AFractionalLoadKindTakesTheEntryItsListShows)
{
    const struct {
        const char* stored;
        const char* length;
        double cell;           // the kind cell, in the model and saved
        const char* text;      // the entry the list shows
        int caseKind;          // the kind of the permanent load
        double x, len, gRight; // after the row rules
    } cases[] = {
        {"2.7", "3", 3, "3 = Einzelmoment", 3, 1, 0, 0},      {"3.2", "3", 3, "3 = Einzelmoment", 3, 1, 0, 0},
        {"1.4", "3", 1, "1 = Einzellast", 1, 1, 0, 0},        {"1.5", "3", 1, "1 = Einzellast", 1, 1, 0, 0},
        {"2.5", "3", 3, "3 = Einzelmoment", 3, 1, 0, 0},      {"3.5", "3", 3, "3 = Einzelmoment", 3, 1, 0, 0},
        {"4.5", "3", 5, "5 = Teiltrapezlast", 5, 1, 3, 12},   {"4.6", "0", 5, "5 = Teiltrapezlast", 5, 0, 6, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        QList<QByteArray> lines = readAll(fixturePath("two_spans.cc2")).split('\n');
        lines[14 - 1] = QByteArray(c.stored) + '\r';
        lines[20 - 1] = QByteArray(c.length) + '\r';
        const QString path = file(QStringLiteral("kind.cc2"));
        writeAll(path, lines.join('\n'));
        model.FileSaved = 1;
        form->openDataFile(path);
        ASSERT_GE(form->Tabelle2->Rowcount(), 1);
        EXPECT_EQ(form->Tabelle2->Value(Cell(1), Cell(2)).num(), c.cell);
        // Saving and the calculation take the table first.
        form->TransferInput();
        ASSERT_TRUE(model.LoadTable.inRange(1, 2));
        EXPECT_EQ(model.LoadTable(1, 2), c.cell);
        const QString saved = file(QStringLiteral("saved.cc2"));
        ASSERT_TRUE(saveDataFile(saved, model));
        EXPECT_EQ(readAll(saved).split('\n').value(14 - 1).trimmed().toDouble(), c.cell);
        int kind = -1;
        const LoadCaseTable loadCases = buildLoadCases(model);
        for (const CaseLoad& l : loadCases.cases.back().spanLoads)
            if (l.member == 2 && l.left == 10)
                kind = l.kind;
        EXPECT_EQ(kind, c.caseKind);
        // The kind list of the chosen row shows the entry.
        form->Tabelle2->RowLabel_Click(1);
        QComboBox* kinds = nullptr;
        for (QComboBox* box : form->Tabelle2->findChildren<QComboBox*>())
            if (box->count() > 0 && box->itemText(0).startsWith(QLatin1String("1 = Einzellast")))
                kinds = box;
        ASSERT_NE(kinds, nullptr);
        EXPECT_EQ(kinds->currentText(), QString::fromUtf8(c.text));
        form->Tabelle2_LostFocus();
        EXPECT_EQ(form->Tabelle2->Value(Cell(1), Cell(7)).num(), c.x);
        EXPECT_EQ(form->Tabelle2->Value(Cell(1), Cell(8)).num(), c.len);
        EXPECT_EQ(form->Tabelle2->Value(Cell(1), Cell(5)).num(), c.gRight);
    }
}

TEST_F(MainWindowTest, ACellValuePastedBeforeAFileCommandAsksToBeSaved)
{
    aCellValueWithoutAKeyIsTakenByTheFileMenu(
        kSaveQuestion, model.FileSaved, 5, [this] { return model.SpanData(1, 1); }, [this] { return model.LoadTable(1, 3); });
}
