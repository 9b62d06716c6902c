#include "ui_test_support.h"

#include "programs/steelbeam/analysis/beam_analysis.h"
#include "programs/steelbeam/model/data_file.h"
#include "programs/steelbeam/print/print_dialog.h"
#include "programs/steelbeam/print/result_view.h"

#include "common/testing/position_dialog_changes.h"
#include "common/ui/result_view_window.h"
#include "platform/core/colors.h"
#include "platform/core/context.h"
#include "platform/testing/ui_input.h"
#include "platform/ui/controls.h"
#include "platform/ui/qt_color.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/value_box.h"
#include "platform/ui/tab_pages.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/twips.h"

#include <QComboBox>
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTimer>

using namespace steelbeam;
using namespace steelbeam::test;

namespace {
using platform::test::kSaveQuestion;

// Project data the settings hold before the start-up.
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

TEST_F(MainWindowTest, StartUpShowsTheNewPosition)
{
    ASSERT_EQ(form->Tabelle1->Rowcount(), 1);
    EXPECT_EQ(form->Tabelle1->Value(Cell(1), Cell(1)).num(), 5.0);
    EXPECT_TRUE(form->Option1[0]->isChecked());
    EXPECT_TRUE(form->Option2[0]->isChecked());
    EXPECT_EQ(form->Option1[0]->text(), QStringLiteral(" gelenkig gelagert"));
    EXPECT_FALSE(form->Textbox1[0]->inputenabled());
    EXPECT_EQ(form->Textbox1[0]->value(), 1.0);
    // The boxes reach the model with the start-up's transfer.
    EXPECT_EQ(model.BeamLoadG, 5);
    EXPECT_EQ(model.BeamLoadQ, 10);
    EXPECT_EQ(model.SelfWeightOn, -1);
    EXPECT_EQ(form->ComboProfile->Text(), QStringLiteral("IPE"));
    EXPECT_EQ(form->ComboProfile2->Text(), QStringLiteral("IPE 80"));
    EXPECT_EQ(model.ProfileName, QStringLiteral("IPE 80"));
    EXPECT_EQ(form->ComboProfile->ListCount(), 30);
    EXPECT_TRUE(form->Option2[3]->isChecked());
    EXPECT_EQ(form->Option2[3]->text(), QStringLiteral("S235"));
    EXPECT_EQ(form->Textbox5->value(), 240);
    EXPECT_FALSE(form->Textbox5->inputenabled());
    EXPECT_EQ(form->Textbox6->value(), 20000); // greyed; S235 computes with 21000
    EXPECT_FALSE(form->Textbox6->inputenabled());
    EXPECT_EQ(model.ElasticModulus, 21000);
    EXPECT_EQ(form->Textbox7->value(), 1.1);
    EXPECT_TRUE(form->Option3[0]->isChecked());
    EXPECT_TRUE(form->Option4[0]->isChecked());
    EXPECT_EQ(form->ComboPsi->Text(), QStringLiteral("Zeta automatisch ermitteln"));
    // The start-up's ClearGraphic empties the second panel.
    EXPECT_EQ(form->statusBar()->panelText(2), QString());
    EXPECT_EQ(form->CmDialog1.Filter, QStringLiteral("Dateien von Steelva 4.0 (*.svt)|*.svt|alle Dateien (*.*)|*.*"));
    EXPECT_EQ(model.DataSaved, 1);
    EXPECT_FALSE(model.AnalysisCurrent);
    EXPECT_EQ(model.CurrentGraphic, 1);
}

// The other material is named "Aluminium " (with its blank) until the
// engineer names it: the name reaches the position when it is chosen, and
// "Neu" leaves the box as it stands.
TEST_F(MainWindowTest, TheOtherMaterialIsNamedAluminiumAtFirst)
{
    EXPECT_EQ(form->Textbox4->text(), QStringLiteral("Aluminium "));
    EXPECT_FALSE(form->Textbox4->isEnabled());
    form->Option2[5]->setValue(true);
    EXPECT_TRUE(form->Textbox4->isEnabled());
    EXPECT_EQ(model.SteelGrade, 3);
    EXPECT_EQ(model.OtherMaterialName, QStringLiteral("Aluminium "));
    form->Textbox4->setText(QStringLiteral("Edelstahl"));
    messages.expect(kSaveQuestion, platform::vbNo);
    form->mnuFNew_Click();
    closeProjectDialog();
    EXPECT_EQ(form->Textbox4->text(), QStringLiteral("Edelstahl"));
    EXPECT_EQ(model.SteelGrade, 1);
}

// "Neu" makes both ends pinned with no cantilever, but the length boxes keep
// what they show; only the start-up puts 1,0 there.
TEST_F(MainWindowTest, NewKeepsTheCantileverLengthBoxes)
{
    form->Option1[2]->setValue(true);
    form->Textbox1[0]->setValue(2.5);
    form->Option2[2]->setValue(true);
    form->Textbox1[1]->setValue(0.75);
    form->TransferInput();
    ASSERT_EQ(model.LeftCantileverLength, 2.5);
    messages.expect(kSaveQuestion, platform::vbNo);
    form->mnuFNew_Click();
    closeProjectDialog();
    EXPECT_TRUE(form->Option1[0]->isChecked());
    EXPECT_TRUE(form->Option2[0]->isChecked());
    EXPECT_EQ(form->Textbox1[0]->value(), 2.5);
    EXPECT_EQ(form->Textbox1[1]->value(), 0.75);
    EXPECT_FALSE(form->Textbox1[0]->inputenabled());
    EXPECT_EQ(model.LeftCantileverLength, 0);
    EXPECT_EQ(model.RightCantileverLength, 0);
}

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

TEST(SteelbeamStartUp, MissingHandedOverFileLeavesThePositionWithoutAName)
{
    installProfiles();
    beams::test::startWithMissingHandedOverFile<Form1, Model>(QStringLiteral(".svt"));
}

TEST(SteelbeamStartUp, HandedOverFileOpensInsteadOfTheProjectDialog)
{
    installProfiles();
    beams::test::startWithHandedOverFile<Form1, Model>(
        "two_spans.svt", QStringLiteral("pos.svt"), [](Form1& form, Model& model, const QString&) {
            EXPECT_EQ(form.Tabelle1->Rowcount(), 2);
            EXPECT_EQ(form.Tabelle2->Rowcount(), 4);
            EXPECT_EQ(form.Tabelle2->Value(Cell(2), Cell(11)).str(), QStringLiteral("Decke"));
            EXPECT_EQ(form.ComboProfile2->Text(), QStringLiteral("IPE 160")); // row 5
            EXPECT_TRUE(form.Option2[2]->isChecked());
            EXPECT_EQ(model.RightCantileverLength, 1.5);
        });
}

// A typed fraction is taken and shown in the box's whole format; the count
// shown is the count the design uses.
TEST_F(MainWindowTest, GirderCountShowsTheCountItUses)
{
    struct Case {
        const char* typed;
        const char* shown;
        int count;
    };
    for (const Case& c : {Case{"2,5", "3", 3}, Case{"1,4", "1", 1}, Case{"4", "4", 4}}) {
        SCOPED_TRACE(c.typed);
        EXPECT_TRUE(platform::test::takeEntry(form->Textbox1[2], QString::fromLatin1(c.typed)));
        EXPECT_EQ(form->Textbox1[2]->text(), QString::fromLatin1(c.shown));
        form->TransferSystemInput();
        EXPECT_EQ(model.GirderCount, c.count);
    }
}

TEST_F(MainWindowTest, SavedNamesAndTheExtensionCheck)
{
    struct Case {
        const char* chosen;
        const char* written;
    };
    for (const Case& c : {Case{"x", "x.svt"}, Case{"x.SVT", "x.SVT.svt"}, Case{"y.svt", "y.svt"}}) {
        form->CmDialog1.FileName.clear();
        model.suite.project.CurrentFileName = Cell(QString());
        dialogs->answerFile(file(QString::fromLatin1(c.chosen)));
        form->mnuFSave_Click();
        EXPECT_TRUE(QFileInfo::exists(file(QString::fromLatin1(c.written)))) << c.chosen;
        EXPECT_EQ(model.DataSaved, 1) << c.chosen;
    }
    EXPECT_EQ(readAll(file(QStringLiteral("x.svt"))), dataFileBytes(model));

    // A name that does not end in "svt" is not opened.
    writeAll(file(QStringLiteral("y.SVT")), readAll(fixturePath("two_spans.svt")));
    model.DataSaved = 1;
    dialogs->answerFile(file(QStringLiteral("y.SVT")));
    messages.expectExactly(QStringLiteral("Datei passt nicht zum Programm!"), QStringLiteral(" Fehler"));
    form->mnuFOpen_Click();
    EXPECT_EQ(form->Tabelle1->Rowcount(), 1);
    EXPECT_EQ(messages.pending(), 0);
    // The position stays as it was; the name chosen stays the position's.
    EXPECT_EQ(model.suite.project.CurrentFileName.str(), file(QStringLiteral("y.SVT")));
}

TEST_F(MainWindowTest, NewWithCancelKeepsTheInputAndWithNoResets)
{
    form->Com1_Click(0);
    ASSERT_EQ(form->Tabelle1->Rowcount(), 2);
    messages.expect(kSaveQuestion, platform::vbCancel);
    form->mnuFNew_Click();
    EXPECT_EQ(form->Tabelle1->Rowcount(), 2);

    messages.expect(kSaveQuestion, platform::vbNo);
    form->mnuFNew_Click();
    closeProjectDialog();
    EXPECT_EQ(form->Tabelle1->Rowcount(), 1);
    EXPECT_EQ(model.SpanCount, 1);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Neue Datei"));
    // After "Neu" the save asks for a name.
    dialogs->cancelFile();
    form->mnuFSave_Click();
    EXPECT_EQ(dialogs->fileRequests().size(), 1u);
}

// "Neu" leaves no result current; the next result command analyses one span
// of 5 m under g = 5 kN/m plus the IPE 80's own weight, 7.64 cm² x 78.5 kN/m³:
// M = g L² / 8 = 15.81 kNm. Cantilever loads of the old position are fitted
// to the pinned ends before the input is emptied, with the one notice.
TEST_F(MainWindowTest, NewLeavesNoResultCurrentAndFitsTheOldCantileverLoads)
{
    const struct {
        const char* name;
        bool cantileverLoads;
    } cases[] = {
        {"with cantilever loads", true},
        {"without cantilever loads", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        editSpans({4, 6});
        form->Option1[2]->setValue(true);
        form->ComboProfile2->setListIndex(5);
        if (c.cantileverLoads) {
            model.CantileverLoadCount = 1;
            model.CantileverLoadTable.redim(Bounds{1, 1}, Bounds{1, 10});
            model.CantileverLoadTable(1, 1) = 1;
            model.CantileverLoadTable(1, 2) = 2;
            model.CantileverLoadTable(1, 3) = 4;
            model.CantileverLoadTable(1, 10) = 1;
            messages.expectExactly(QStringLiteral("Die Belastungen wurden an die neuen Abmessungen angepaßt !"),
                                   QStringLiteral("Hinweis"));
        }
        model.DataSaved = 1;
        form->mnuFNew_Click();
        closeProjectDialog();
        EXPECT_EQ(messages.pending(), 0);
        EXPECT_FALSE(model.AnalysisCurrent);
        EXPECT_FALSE(model.DesignCurrent);
        EXPECT_EQ(model.DataSaved, 0);
        EXPECT_EQ(model.CantileverLoadCount, 0);
        EXPECT_EQ(model.SpanCount, 1);
        EXPECT_EQ(form->Tabelle1->Rowcount(), 1);
        EXPECT_EQ(form->Tabelle2->Rowcount(), 0);
        EXPECT_EQ(model.CurrentGraphic, 1);
        const int analyses = form->AnalysisRuns;
        form->Toolbar1_ButtonClick(16);
        EXPECT_EQ(form->AnalysisRuns, analyses + 1);
        ASSERT_TRUE(model.AnalysisCurrent);
        const double g = 5 + 7.64e-4 * 78.5;
        const AnalysisResults& r = model.Results;
        EXPECT_NEAR(r.SpanMoments(250, 1, r.LoadCaseCount), g * 5 * 5 / 8, 1e-3);
        // The window answers input again.
        form->Textbox3[0]->setValue(6);
        form->Textbox3_LostFocus(0);
        EXPECT_EQ(model.BeamLoadG, 6);
        EXPECT_FALSE(model.AnalysisCurrent);
    }
}

// A file opened or a new position begun while the cursor stands in a span
// cell: emptying the spans table ends that entry, whose end processes the
// window messages waiting, here a result request or a file menu command. The
// position that comes up is the file's (as reading it gives) or the new one's
// (one span of 5 m, no loads), not the three 7 m spans with their loads from
// before, nor their fixed ends, S355 and third IPE; a waiting save or close
// request writes that position, with the new number 1 (not 7b), and a
// waiting "Neu" or "Öffnen" follows the fill.
TEST_F(MainWindowTest, AResultRequestWhileTheControlsAreFilledKeepsTheirPosition)
{
    if (!platform::test::showActive(form.get()))
        GTEST_SKIP() << "no active window on this platform";
    // The file opened is a copy: a command that waits may write it.
    const QString opened = file(QStringLiteral("offen.svt"));
    const QString saved = file(QStringLiteral("gesichert.svt"));
    writeAll(opened, readAll(fixturePath("two_spans.svt")));
    Model file;
    ASSERT_EQ(readDataFile(opened, file), ReadOutcome::Loaded);
    const std::vector<double> fileSpans = beams::test::spanLengths(file);
    ASSERT_EQ(fileSpans, (std::vector<double>{4.5, 6}));
    struct Case {
        const char* what;
        bool open;
        int button;                 // moments, or a stress graphic that designs too
        int graphicAfter;           // the graphic on screen at the end
        bool analysisCurrent;       // whether the command's analysis stays current
        const char* menu = nullptr; // or this file menu command waits
        bool closeBox = false;      // or the close box's request waits
        bool shotCleared = false;   // the screenshot holds the drawing cleared for the file
        bool windowEnds = false;    // the command ends the program
    };
    // A graphic drawn while the controls are filled is covered by the
    // fill's closing system drawing (graphic 1); "Neu" leaves its results
    // out of date, "Öffnen" analyses the file's beam again through its
    // profile choice. A screenshot asked for while a file is filled in holds
    // the drawing area as it is then, cleared for the file; one asked for
    // during "Neu" holds the system that comes up, not the old spans redrawn
    // under the new profile on the way. The toolbar's save and close act as
    // the menu's.
    const Case cases[] = {{"open, moments", true, 16, 1, true},
                          {"open, stresses", true, 20, 1, true},
                          {"open, result view", true, 26, 1, true},
                          {"open, screenshot", true, 33, 1, true, nullptr, false, true},
                          {"open, toolbar save", true, 3, 1, true},
                          {"new, toolbar save", false, 3, 1, false},
                          {"new, moments", false, 16, 1, false},
                          {"new, stresses", false, 20, 1, false},
                          {"new, result view", false, 26, 1, true},
                          {"new, screenshot", false, 33, 1, false},
                          {"new, save", false, 0, 1, false, "&Speichern"},
                          {"new, open", false, 0, 1, false, "&Öffnen"},
                          {"new, new", false, 0, 1, false, "&Neu"},
                          {"new, close box", false, 0, 1, false, nullptr, true},
                          {"open, save", true, 0, 1, false, "&Speichern"},
                          {"open, close box", true, 0, 1, false, nullptr, true},
                          // Last: the file just read counts as saved, so the
                          // toolbar's close ends the program without a question.
                          {"open, toolbar close", true, 12, 1, true, nullptr, false, false, true}};
    const QByteArray openedBefore = readAll(opened);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString menu = c.menu ? QString::fromUtf8(c.menu) : QString();
        // A "Neu" waiting for "Neu" is answered "Ja" to its save question.
        const bool saves = menu == QStringLiteral("&Speichern") || c.button == 3 ||
                           (menu == QStringLiteral("&Neu") && !c.open);
        // A waiting "Neu" or "Öffnen" decides which position comes up.
        const bool fileComesUp = menu == QStringLiteral("&Öffnen") || (c.open && menu != QStringLiteral("&Neu"));
        QFile::remove(saved);
        writeAll(opened, openedBefore);
        // Each case from a fresh position, without the cantilever loads of
        // a file opened before; "Neu" fits those to the pinned ends before it
        // empties them, and says so.
        if (model.CantileverLoadCount > 0)
            messages.expectExactly(QStringLiteral("Die Belastungen wurden an die neuen Abmessungen angepaßt !"),
                                   QStringLiteral("Hinweis"));
        form->NewDataFile();
        closeProjectDialog();
        editSpans({7, 7, 7});
        editLoads({load(1, 1, 10, 1), load(2, 1, 20, 1), load(3, 1, 30, 1)});
        ASSERT_EQ(model.LoadCount, 3);
        model.suite.project.PositionNumber = Cell(QStringLiteral("7b"));
        form->Option1[1]->setValue(true);
        form->Option2[1]->setValue(true);
        form->Option2[4]->setValue(true); // S355
        form->ComboProfile->setListIndex(0);
        form->ComboProfile2->setListIndex(2);
        ASSERT_EQ(model.RightEndCondition, 1);
        ASSERT_EQ(model.SteelGrade, 2);
        ASSERT_EQ(model.SelectedProfileIndex, 3);
        form->Tabelle1->Picture2_MouseDown(1, 0, 1000, 400); // span 2
        QApplication::processEvents();
        QLineEdit* cell = form->Tabelle1->textEditor(0)->field();
        ASSERT_EQ(QApplication::focusWidget(), cell);
        model.DataSaved = 1;
        if (c.menu) {
            QAction* command = menuAction(menu);
            ASSERT_NE(command, nullptr);
            QTimer::singleShot(0, form.get(), [command] { command->trigger(); });
        } else if (c.closeBox) {
            QTimer::singleShot(0, form.get(), [this] { form->close(); });
        } else {
            QTimer::singleShot(0, form.get(), [this, c] { form->Toolbar1_ButtonClick(c.button); });
        }
        if (c.open)
            dialogs->answerFile(opened);
        const QString shot = this->file(QStringLiteral("shot.bmp"));
        if (c.button == 33) {
            // After the file's own dialog; the picture's takes an existing
            // file only.
            writeAll(shot, QByteArray("old"));
            dialogs->answerFile(shot);
            messages.expect(QStringLiteral("shot.bmp ist bereits vorhanden"), platform::vbYes);
        }
        if (saves && !c.open)
            dialogs->answerFile(saved); // the new position has no name yet
        // In the middle of "Öffnen" the file just read counts as saved: the
        // close asks only whether to end, the save writes the file as read.
        if (c.closeBox && c.open)
            messages.expectExactly(QStringLiteral("Wollen Sie das Programm wirklich beenden ?"),
                                   QStringLiteral("Achtung"), platform::vbNo);
        if (c.closeBox && !c.open) {
            // Saved under a name of its own, the program left running.
            messages.expectExactly(kSaveQuestion, QStringLiteral("Datei Schließen"), platform::vbYes);
            dialogs->answerFile(saved);
            messages.expectExactly(QStringLiteral("Wollen Sie das Programm wirklich beenden ?"),
                                   QStringLiteral("Achtung"), platform::vbNo);
        }
        // The position just filled counts as unsaved: the waiting command asks.
        if (menu == QStringLiteral("&Neu")) {
            messages.expectExactly(kSaveQuestion, QStringLiteral("Neue Datei"), c.open ? platform::vbNo : platform::vbYes);
            if (c.open && file.CantileverLoadCount > 0)
                messages.expectExactly(QStringLiteral("Die Belastungen wurden an die neuen Abmessungen angepaßt !"),
                                       QStringLiteral("Hinweis"));
        }
        if (menu == QStringLiteral("&Öffnen")) {
            messages.expectExactly(kSaveQuestion, QStringLiteral("Datei öffnen"), platform::vbNo);
            dialogs->answerFile(opened);
        }
        if (c.open) {
            form->mnuFOpen_Click();
        } else {
            ASSERT_EQ(model.CantileverLoadCount, 0);
            form->NewDataFile();
            closeProjectDialog();
        }
        QApplication::processEvents();
        if (menu == QStringLiteral("&Neu"))
            closeProjectDialog();
        platform::test::settle();
        EXPECT_EQ(messages.pending(), 0);
        EXPECT_EQ(dialogs->pending(), 0);
        const std::vector<double> spans = fileComesUp ? fileSpans : std::vector<double>{5};
        const int loads = fileComesUp ? file.LoadCount : 0;
        const std::vector<double> shown = this->spans();
        std::vector<double> used = beams::test::spanLengths(model);
        EXPECT_EQ(shown, spans);
        EXPECT_EQ(used, spans);
        EXPECT_EQ(form->Tabelle2->Rowcount(), loads);
        EXPECT_EQ(model.LoadCount, loads);
        for (int r = 1; r <= std::min<int>(loads, model.LoadCount); ++r)
            for (int k = 1; k <= 10; ++k)
                EXPECT_EQ(model.LoadTable(r, k), file.LoadTable(r, k)) << "load " << r << ", value " << k;
        // A new position has hinged ends, S235 and the first IPE.
        struct System {
            int leftEnd, rightEnd;
            double leftCantilever, rightCantilever;
            int grade, series, row;
        };
        const System expected = fileComesUp ? System{file.LeftEndCondition, file.RightEndCondition,
                                                     file.LeftCantileverLength, file.RightCantileverLength,
                                                     file.SteelGrade, file.ProfileSeries, file.SelectedProfileIndex}
                                            : System{0, 0, 0, 0, 1, 1, 1};
        EXPECT_EQ(model.LeftEndCondition, expected.leftEnd);
        EXPECT_EQ(model.RightEndCondition, expected.rightEnd);
        EXPECT_TRUE(form->Option1[std::size_t(expected.leftEnd)]->isChecked());
        EXPECT_TRUE(form->Option2[std::size_t(expected.rightEnd)]->isChecked());
        EXPECT_EQ(model.LeftCantileverLength, expected.leftCantilever);
        EXPECT_EQ(model.RightCantileverLength, expected.rightCantilever);
        EXPECT_EQ(model.SteelGrade, expected.grade);
        EXPECT_EQ(model.ProfileSeries, expected.series);
        EXPECT_EQ(model.SelectedProfileIndex, expected.row);
        if (menu == QStringLiteral("&Öffnen")) {
            // The file whole, also its name, number and date, not under
            // "Neue Datei" as number 1.
            EXPECT_EQ(model.suite.project.CurrentFileName.str(), opened);
            EXPECT_EQ(form->windowTitle(), opened);
            EXPECT_EQ(form->CmDialog1.FileName, opened);
            EXPECT_EQ(model.suite.project.PositionNumber.str(), file.suite.project.PositionNumber.str());
            EXPECT_EQ(model.suite.project.ProjectDate.str(), file.suite.project.ProjectDate.str());
        }
        EXPECT_EQ(model.CurrentGraphic, c.graphicAfter);
        if (c.button != 0)
            EXPECT_EQ(model.AnalysisCurrent, c.analysisCurrent);
        if (c.button == 33) {
            const QImage taken(shot);
            ASSERT_FALSE(taken.isNull());
            const QImage shown = form->Picture1->Image().convertToFormat(QImage::Format_RGB888);
            ASSERT_FALSE(platform::test::onePlainColour(shown)) << "the window shows no drawing";
            const QImage picture = taken.convertToFormat(QImage::Format_RGB888);
            if (c.shotCleared) {
                EXPECT_TRUE(platform::test::onePlainColour(picture)) << "the picture holds a drawing";
            } else {
                EXPECT_TRUE(picture == shown);
            }
        }
        EXPECT_EQ(readAll(opened), openedBefore);
        EXPECT_EQ(form->isVisible(), !c.windowEnds);
        if (!c.open && (saves || c.closeBox)) {
            // The file saved holds the new position that came up: one span of
            // 5 m without loads, position number 1.
            Model written;
            ASSERT_EQ(readDataFile(saved, written), ReadOutcome::Loaded);
            const std::vector<double> writtenSpans = beams::test::spanLengths(written);
            EXPECT_EQ(writtenSpans, std::vector<double>{5});
            EXPECT_EQ(written.LoadCount, 0);
            EXPECT_EQ(written.RightCantileverLength, 0);
            EXPECT_EQ(written.suite.project.PositionNumber.str(), QStringLiteral("1"));
        }
        if (c.button == 26) {
            // The report lists the Iy of the file's IPE 160 (869,3 cm^4 by the
            // profile tables) or of the new IPE 80 (80,1 cm^4), not that of
            // the IPE 120 before (317,8 cm^4).
            auto* view = platform::test::openWindow<Form23>();
            ASSERT_NE(view, nullptr);
            const QString text = view->Rbox1->Text();
            const qsizetype at = text.indexOf(QStringLiteral("Iy = "));
            ASSERT_GE(at, 0);
            const double iy = QLocale(QLocale::German).toDouble(text.mid(at + 5).section(QLatin1Char(' '), 0, 0));
            const double published = c.open ? 869.3 : 80.1;
            EXPECT_NEAR(iy, published, published * 0.005);
            if (!c.open) {
                // The new beam's own support force from g: one span of 5 m,
                // g = 5 + 7,64 cm^2 * 78,5 kN/m^3 = 5,06 kN/m, 5,06 * 5 / 2.
                const qsizetype g = text.indexOf(QStringLiteral("F aus g [kN]"));
                ASSERT_GE(g, 0);
                // Support 1's row: max.F, min.F, F aus g, ...
                const QStringList row = text.mid(g).section(QLatin1Char('\n'), 1, 1).simplified().split(QLatin1Char(' '));
                ASSERT_GE(row.size(), 4);
                EXPECT_EQ(row[0], QStringLiteral("1"));
                const double fg = QLocale(QLocale::German).toDouble(row[3]);
                EXPECT_NEAR(fg, 12.65, 0.01);
            }
            view->ComEnde->click();
            QApplication::processEvents();
        }
    }
}

// "Neu", "Öffnen" or "S&peichern unter", from the menu or the toolbar (1, 2,
// 4), run at once in the middle of an opened file's fill (the cursor in a
// span cell, whose end of editing processes the waiting messages). The file
// just read counts as saved there, so nothing is asked; "Neu" says that it
// fits the file's cantilever loads to its hinged ends before it empties
// them. The fill then goes on with what the command left in the model: the
// new position (one span of 5 m, no loads, hinged ends, S235 and the first
// IPE, number 1, named " <Neue Datei>", saved later under a name asked for),
// or the second file whole (spans 4,5 / 6 / 3 m, number 12b) under its own
// name. "S&peichern unter" has emptied the name, which the fill's end shows
// as " <Neue Datei>" until the project data are closed; then the file as
// read is written under the new name. The file opened first is not written.
TEST_F(MainWindowTest, AFileCommandWhileAFileIsFilledInRunsInIt)
{
    if (!platform::test::showActive(form.get()))
        GTEST_SKIP() << "no active window on this platform";
    const QString opened = file(QStringLiteral("offen.svt"));
    const QString second = file(QStringLiteral("zweite.svt"));
    const QString saved = file(QStringLiteral("gesichert.svt"));
    writeAll(opened, readAll(fixturePath("two_spans.svt")));
    const QByteArray openedBefore = readAll(opened);
    Model read;
    ASSERT_EQ(readDataFile(opened, read), ReadOutcome::Loaded);
    ASSERT_EQ(beams::test::spanLengths(read), (std::vector<double>{4.5, 6}));
    ASSERT_GT(read.CantileverLoadCount, 0);
    // The second file has one span more, so a count taken from the first
    // file would leave its third span out.
    QList<QByteArray> lines = openedBefore.split('\n');
    ASSERT_EQ(lines[0], QByteArray("2\r"));
    ASSERT_EQ(lines[3], QByteArray("2,6,1\r"));
    lines[0] = "3\r";
    lines.insert(4, "3,3,1\r");
    Model other;
    ASSERT_EQ(readDataBytes(lines.join('\n'), other), ReadOutcome::Loaded);
    ASSERT_EQ(beams::test::spanLengths(other), (std::vector<double>{4.5, 6, 3}));
    other.suite.project.PositionNumber = Cell(QStringLiteral("12b"));
    ASSERT_TRUE(saveDataFile(second, other));
    const QString firstNumber = read.suite.project.PositionNumber.str();
    ASSERT_NE(firstNumber, QStringLiteral("12b"));
    const QString noName = QStringLiteral(" <Neue Datei>");
    const struct {
        const char* what;
        const char* menu; // or the toolbar button
        int button;
        std::vector<double> spans;
        int loads;
        QString number;
        QString name; // the position's file name after the fill, also its caption
    } cases[] = {{"new", "&Neu", 0, {5}, 0, QStringLiteral("1"), noName},
                 {"toolbar new", nullptr, 1, {5}, 0, QStringLiteral("1"), noName},
                 {"open", "&Öffnen", 0, {4.5, 6, 3}, read.LoadCount, QStringLiteral("12b"), second},
                 {"toolbar open", nullptr, 2, {4.5, 6, 3}, read.LoadCount, QStringLiteral("12b"), second},
                 {"save as", "S&peichern unter", 0, {4.5, 6}, read.LoadCount, firstNumber, noName},
                 {"toolbar save as", nullptr, 4, {4.5, 6}, read.LoadCount, firstNumber, noName}};
    const QString adapted = QStringLiteral("Die Belastungen wurden an die neuen Abmessungen angepaßt !");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(saved);
        const QString menu = c.menu ? QString::fromUtf8(c.menu) : QString();
        const bool opens = menu == QStringLiteral("&Öffnen") || c.button == 2;
        const bool renews = menu == QStringLiteral("&Neu") || c.button == 1;
        // The position before: two spans of 7 m, number 7b, saved, the
        // cursor in span 2's cell; without the cantilever loads of a file
        // opened before, which "Neu" fits to its ends and says so.
        if (model.CantileverLoadCount > 0)
            messages.expectExactly(adapted, QStringLiteral("Hinweis"));
        form->NewDataFile();
        closeProjectDialog();
        editSpans({7, 7});
        ASSERT_EQ(model.SpanCount, 2);
        model.suite.project.PositionNumber = Cell(QStringLiteral("7b"));
        ASSERT_NO_FATAL_FAILURE(enterSpan2Saved(model.DataSaved));
        bool ranInFill = false;
        ASSERT_NO_FATAL_FAILURE(postFileCommand(menu, c.button, [&] { ranInFill = form->SuppressInputEvents; }));
        dialogs->answerFile(opened);
        if (renews)
            messages.expectExactly(adapted, QStringLiteral("Hinweis"));
        if (opens)
            dialogs->answerFile(second);
        form->mnuFOpen_Click();
        QApplication::processEvents();
        EXPECT_TRUE(ranInFill);
        EXPECT_EQ(messages.pending(), 0);
        EXPECT_EQ(dialogs->pending(), 0);
        EXPECT_EQ(beams::test::spanLengths(model), c.spans);
        EXPECT_EQ(this->spans(), c.spans);
        EXPECT_EQ(model.LoadCount, c.loads);
        EXPECT_EQ(form->Tabelle2->Rowcount(), c.loads);
        // A new position has hinged ends, no cantilever, S235 and the first
        // IPE; the files (both alike there) their own.
        EXPECT_EQ(model.LeftEndCondition, renews ? 0 : read.LeftEndCondition);
        EXPECT_EQ(model.RightEndCondition, renews ? 0 : read.RightEndCondition);
        EXPECT_EQ(model.RightCantileverLength, renews ? 0 : read.RightCantileverLength);
        EXPECT_EQ(model.SteelGrade, renews ? 1 : read.SteelGrade);
        EXPECT_EQ(model.SelectedProfileIndex, renews ? 1 : read.SelectedProfileIndex);
        EXPECT_EQ(model.suite.project.PositionNumber.str(), c.number);
        EXPECT_EQ(model.suite.project.CurrentFileName.str(), c.name);
        EXPECT_EQ(form->windowTitle(), c.name);
        EXPECT_EQ(model.DataSaved, 0);
        if (!opens) {
            // The project data are up: "S&peichern unter" asks for the new
            // name once they are closed, the new position at its first save.
            ASSERT_NO_FATAL_FAILURE(closeProjectDataAndSaveUnder(saved, renews));
            Model written;
            ASSERT_EQ(readDataFile(saved, written), ReadOutcome::Loaded);
            EXPECT_EQ(beams::test::spanLengths(written), c.spans);
            EXPECT_EQ(written.LoadCount, c.loads);
            EXPECT_EQ(written.suite.project.PositionNumber.str(), c.number);
            EXPECT_EQ(model.DataSaved, 1);
        }
        EXPECT_EQ(readAll(opened), openedBefore);
    }
}

// --- mends ---------------------------------------------------------------

TEST_F(MainWindowTest, CloseBoxAsksTheSaveQuestionFirst)
{
    model.DataSaved = 0;
    messages.expectExactly(kSaveQuestion, QStringLiteral("Datei Schließen"), platform::vbCancel);
    EXPECT_FALSE(form->unload(platform::vbFormControlMenu));
    EXPECT_TRUE(form->isLoaded());
    EXPECT_EQ(messages.pending(), 0);
}

TEST_F(MainWindowTest, YesWithACancelledOrFailedSaveStopsTheCommand)
{
    form->Com1_Click(0);
    model.DataSaved = 0;
    yesWithACancelledOrFailedSaveStops(kSaveQuestion);
}

TEST_F(MainWindowTest, FailedSaveKeepsTheOldFile)
{
    failedSaveKeepsTheOldFile(QStringLiteral("pos.svt"));
}

TEST_F(MainWindowTest, UnreadFileLeavesThePositionsName)
{
    QByteArray damaged = readAll(fixturePath("two_spans.svt"));
    damaged.replace(0, 1, "12"); // twelve spans
    unreadFileLeavesThePositionsName(QStringLiteral(".svt"), damaged);
}

TEST_F(MainWindowTest, DamagedFileIsRefusedAndThePositionStays)
{
    QByteArray bytes = readAll(fixturePath("two_spans.svt"));
    bytes.replace(0, 1, "12"); // twelve spans
    writeAll(file(QStringLiteral("bad.svt")), bytes);
    form->Com1_Click(0);
    model.DataSaved = 1;
    dialogs->answerFile(file(QStringLiteral("bad.svt")));
    messages.expect(QStringLiteral("beschädigt"));
    form->mnuFOpen_Click();
    EXPECT_EQ(form->Tabelle1->Rowcount(), 2);
    EXPECT_EQ(model.SpanCount, 2);
    EXPECT_EQ(messages.pending(), 0);
}

// The cantilever-length boxes show the lengths the file holds: 0 at an end
// that is no cantilever, 1,5 m at the right cantilever.
TEST_F(MainWindowTest, OpenedFileShowsItsCantileverLengths)
{
    model.DataSaved = 1;
    dialogs->answerFile(fixturePath("two_spans.svt"));
    form->mnuFOpen_Click();
    EXPECT_EQ(model.SpanCount, 2);
    EXPECT_EQ(form->Textbox1[0]->value(), 0.0);
    EXPECT_EQ(form->Textbox1[0]->text(), QStringLiteral("0,00"));
    EXPECT_FALSE(form->Textbox1[0]->inputenabled());
    EXPECT_EQ(form->Textbox1[1]->value(), 1.5);
    EXPECT_TRUE(form->Textbox1[1]->inputenabled());
    // The remark box holds the file's eight remark lines, empty ones too.
    const QStringList remark = form->Text1->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(remark.size(), 8);
    EXPECT_EQ(remark[1], model.RemarkBoxLines(2));
    EXPECT_TRUE(remark[7].isEmpty());
}

// A position of another material opens with the material's own E and fy,k
// from record 13 (here 7000 kN/cm² and 160 N/mm²), not with steel's 21000.
TEST_F(MainWindowTest, AnOpenedOtherMaterialKeepsItsModulus)
{
    QByteArray bytes = readAll(fixturePath("two_spans.svt"));
    bytes.replace("1,\"\",240,20000", "3,\"Alu\",160,7000");
    writeAll(file(QStringLiteral("alu.svt")), bytes);
    model.DataSaved = 1;
    dialogs->answerFile(file(QStringLiteral("alu.svt")));
    form->mnuFOpen_Click();
    EXPECT_EQ(model.SteelGrade, 3);
    EXPECT_EQ(form->Textbox6->value(), 7000);
    EXPECT_EQ(model.ElasticModulus, 7000);
    EXPECT_EQ(model.YieldStrength, 160);
}

// A ζ and a fire protection code that no entry offers open as a new
// position's choices, not as the ones the window showed before, and the
// notice names them.
TEST_F(MainWindowTest, ACodeNoOptionOffersOpensAsANewPositionsChoiceWithANotice)
{
    QByteArray bytes = readAll(fixturePath("two_spans.svt"));
    bytes.replace("\r\n4,#TRUE#,-1,0,1,0\r\n", "\r\n7,#TRUE#,-1,0,1,0\r\n");
    bytes.replace("\r\n1,0\r\n3\r\n", "\r\n9,0\r\n3\r\n");
    const QString path = file(QStringLiteral("auswahl.svt"));
    writeAll(path, bytes);
    form->ComboPsi->setListIndex(0);
    form->Option6[2]->setValue(true);
    form->TransferInput();
    ASSERT_EQ(model.ZetaChoice, 1);
    ASSERT_EQ(model.FireProtection, 3);
    model.DataSaved = 1;
    dialogs->answerFile(path);
    messages.expectExactly(QStringLiteral("Die Datei ") + path
                               + QStringLiteral(" hält an diesen Stellen eine Auswahl, die es im Programm nicht gibt; "
                                                "gewählt ist die einer neuen Datei:\n"
                                                "Zeile 86: Zeta = 7, gelesen als „Zeta automatisch ermitteln“\n"
                                                "Zeile 387: Brandschutz = 9, gelesen als „keine Brandschutzanforderung“"),
                           QStringLiteral(" Hinweis"));
    form->mnuFOpen_Click();
    EXPECT_EQ(messages.pending(), 0);
    ASSERT_EQ(form->windowTitle(), path);
    EXPECT_EQ(form->ComboPsi->ListIndex(), 3);
    EXPECT_TRUE(form->Option6[0]->Value());
    EXPECT_EQ(model.ZetaChoice, 4);
    EXPECT_EQ(model.FireProtection, 1);
}

// One girder of 12 carrying g = 12000 kN/m over a single 8 m span, with γM
// 12: the load, the girder count and γM lie beyond the main window's boxes
// and open into them as they stand. By hand, per girder g = 12000 / 12 =
// 1000 kN/m: max Md = 1.35 · 1000 · 8² / 8 = 10800 kNm; the support force of
// all girders 12 · 1000 · 8 / 2 = 48000 kN. Saved again, the file is the same.
TEST_F(MainWindowTest, ValuesBeyondTheBoxesOpenComputeAndSaveBack)
{
    QList<QByteArray> lines = readAll(fixturePath("two_spans.svt")).split('\n');
    lines[85] = "4,#TRUE#,0,0,12,0\r";
    // The angle-stress increase off, as the window sets it for an IPE.
    lines[84] = "0,1,-1,12,#TRUE#,#FALSE#\r";
    lines.erase(lines.begin() + 10, lines.begin() + 70); // no load rows
    const QList<QByteArray> head = {"1\r", "0,0\r", "1,8,1\r", "0\r", "0\r", "0\r", "0\r", "12000\r", "0,1\r"};
    lines.erase(lines.begin(), lines.begin() + 10);
    lines = head + lines;
    const QByteArray bytes = lines.join('\n');
    const QString path = file(QStringLiteral("gross.svt"));
    writeAll(path, bytes);
    model.DataSaved = 1;
    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    ASSERT_EQ(form->windowTitle(), path);
    EXPECT_EQ(form->Textbox3[0]->value(), 12000);
    EXPECT_EQ(form->Textbox1[2]->value(), 12);
    EXPECT_EQ(form->Textbox7->value(), 12);
    form->Toolbar1_ButtonClick(16);
    ASSERT_TRUE(model.AnalysisCurrent);
    EXPECT_NEAR(model.Results.MaxAbsDesignMoment, 10800, 1e-6);
    EXPECT_NEAR(model.Results.SupportForceTotals(1, 2), 48000, 1e-6);
    form->mnuFSave_Click();
    EXPECT_EQ(model.DataSaved, 1);
    EXPECT_EQ(readAll(path), bytes);
}

// A right cantilever of -1,5 m from a file: the open and every command that
// needs the analysis say that nothing can be computed; nothing is computed
// or designed, the cantilever rows stay as they stand, and saved again the
// file is the same.
TEST_F(MainWindowTest, CantileverBelowZeroIsRefusedAndSavesBack)
{
    QList<QByteArray> lines = readAll(fixturePath("two_spans.svt")).split('\n');
    ASSERT_EQ(lines[5], "1.5\r");
    lines[5] = "-1.5\r";
    // The angle-stress increase off, as the window sets it for an IPE.
    lines[84] = "0,1,-1,1.1,#TRUE#,#FALSE#\r";
    const QByteArray bytes = lines.join('\n');
    const QString path = file(QStringLiteral("kragarm.svt"));
    writeAll(path, bytes);
    const QString refused
        = QStringLiteral("Die Länge des Kragarms ist kleiner als 0: Eine Berechnung ist nicht möglich!");
    model.DataSaved = 1;
    dialogs->answerFile(path);
    // The profile shown after the open asks for the utilisation.
    messages.expectExactly(refused, QStringLiteral("Hinweis"));
    form->mnuFOpen_Click();
    ASSERT_EQ(model.RightCantileverLength, -1.5);
    EXPECT_EQ(model.CurrentGraphic, 1);
    for (int index : {16, 20, 25, 26, 27}) {
        messages.expectExactly(refused, QStringLiteral("Hinweis"));
        form->Toolbar1_ButtonClick(index);
        EXPECT_EQ(messages.pending(), 0) << index;
        ASSERT_FALSE(messages.shown().isEmpty());
        EXPECT_EQ(messages.shown().last().icon(), platform::vbExclamation) << index;
        EXPECT_FALSE(model.AnalysisCurrent) << index;
    }
    EXPECT_EQ(form->AnalysisRuns, 0);
    EXPECT_EQ(form->DesignRuns, 0);
    EXPECT_EQ(model.CantileverLoadTable(1, 7), 1);
    form->mnuFSave_Click();
    EXPECT_EQ(model.DataSaved, 1);
    EXPECT_EQ(readAll(path), bytes);
}

// A stress method other than 1 opens as "elastisch - plastisch", the
// method the design then runs.
TEST_F(MainWindowTest, AnyStressMethodButOneOpensElasticPlastic)
{
    for (const char* method : {"3", "0", "-1"}) {
        QByteArray bytes = readAll(fixturePath("two_spans.svt"));
        bytes.replace("\r\n1,1,0\r\n", QByteArray("\r\n") + method + ",1,0\r\n");
        const QString path = file(QStringLiteral("verfahren.svt"));
        writeAll(path, bytes);
        model.DataSaved = 1;
        dialogs->answerFile(path);
        form->mnuFOpen_Click();
        EXPECT_TRUE(form->Option3[1]->Value()) << method;
        EXPECT_FALSE(form->Check6->isEnabled()) << method;
        EXPECT_EQ(model.StressMethod, 2) << method;
    }
}

TEST_F(MainWindowTest, ShortOlderFileOpensWithoutANoticeAndTakesNewFileValues)
{
    // The position had "Schnee ausschl. einfach außergewöhnlich": an older
    // file without record 25 must not keep it (it would design for the
    // accidental combination alone).
    form->Check11->setValue(1);
    ASSERT_EQ(model.SnowExceptionalOnly, -1);
    QByteArray bytes = readAll(fixturePath("two_spans.svt"));
    bytes.chop(3); // "0\r\n" of record 25
    writeAll(file(QStringLiteral("old.svt")), bytes);
    model.DataSaved = 1;
    dialogs->answerFile(file(QStringLiteral("old.svt")));
    form->mnuFOpen_Click();
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(model.SpanCount, 2);
    EXPECT_EQ(form->Check11->Value(), 0);
    EXPECT_EQ(model.SnowExceptionalOnly, 0);
}

TEST_F(MainWindowTest, EveryChangeOfAStoredValueMarksTheFileChanged)
{
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"alpha,pl", [&] { form->Check4->setValue(0); }},
        {"angle increase", [&] { form->Check5->setValue(0); }},
        {"local plasticity", [&] { form->Check6->setValue(0); }},
        {"simplified MKi", [&] { form->Check7->setValue(0); }},
        {"self weight", [&] { form->Check8->setValue(0); }},
        {"snow per span", [&] { form->Check9->setValue(1); }},
        {"corrosion note", [&] { form->Check10->setValue(1); }},
        {"snow exceptional only", [&] { form->Check11->setValue(1); }},
        {"snow 2.3 times", [&] { form->Check12->setValue(1); }},
        {"action of q", [&] { form->ComboLast->setListIndex(1); }},
    };
    for (const Case& c : cases) {
        model.DataSaved = 1;
        c.act();
        EXPECT_EQ(model.DataSaved, 0) << c.what;
    }
    EXPECT_EQ(model.SelfWeightOn, 0);
    EXPECT_EQ(model.BeamLoadQActionType, 2);
    EXPECT_EQ(model.CorrosionProtectionNote, -1);
}

TEST_F(MainWindowTest, RemarkClearAndPrintPictureMarkOnlyAChange)
{
    remarkClearAndPrintPictureMarkOnlyAChange();
}

TEST_F(MainWindowTest, ChangedGirderCountPutsTheAnalysisOutOfDate)
{
    form->Toolbar1_ButtonClick(16);
    ASSERT_TRUE(model.AnalysisCurrent);
    form->Textbox1_GotFocus(2);
    form->Textbox1[2]->setValue(3);
    model.DataSaved = 1;
    form->Textbox1_LostFocus(2);
    EXPECT_EQ(model.GirderCount, 3);
    EXPECT_FALSE(model.AnalysisCurrent);
    EXPECT_EQ(model.DataSaved, 0);
    const int runs = form->AnalysisRuns;
    form->Toolbar1_ButtonClick(16);
    EXPECT_EQ(form->AnalysisRuns, runs + 1);
}

TEST_F(MainWindowTest, RemovingASpanTakesItsLoadsAndKeepsTheOthersOnTheirSpans)
{
    editSpans({4, 5, 6});
    editLoads({load(1, 1, 10, 1), load(2, 1, 20, 1), load(3, 1, 30, 1)});
    form->SelectedSpanRow = 1;
    messages.expect(QStringLiteral("Mit Feld 1 wurden auch seine Lasten entfernt"));
    form->Com1_Click(1);
    EXPECT_EQ(model.SpanCount, 2);
    EXPECT_EQ(column(1), (std::vector<double>{1, 2}));
    EXPECT_EQ(column(3), (std::vector<double>{20, 30}));
    EXPECT_EQ(messages.pending(), 0);
}

// The loads of a removed cantilever move to the other one at x 0, with the
// one notice of the fitting.
TEST_F(MainWindowTest, RemovedCantileverHandsItsLoadsToTheOther)
{
    form->Option1[2]->setValue(true);
    form->Option2[2]->setValue(true);
    model.CantileverLoadCount = 2;
    model.CantileverLoadTable.redim(Bounds{1, 2}, Bounds{1, 10});
    model.CantileverLoadTable(1, 1) = 1;
    model.CantileverLoadTable(1, 3) = 5;
    model.CantileverLoadTable(1, 7) = 0.5;
    model.CantileverLoadTable(2, 1) = 2;
    model.CantileverLoadTable(2, 3) = 7;
    messages.expect(QStringLiteral("Die Belastungen wurden an die neuen Abmessungen angepaßt !"));
    form->Option1[0]->setValue(true);
    ASSERT_EQ(model.CantileverLoadCount, 2);
    EXPECT_EQ(model.CantileverLoadTable(1, 1), 2);
    EXPECT_EQ(model.CantileverLoadTable(1, 3), 5);
    EXPECT_EQ(model.CantileverLoadTable(1, 7), 0);
    EXPECT_EQ(model.CantileverLoadTable(2, 3), 7);
    EXPECT_EQ(messages.pending(), 0);
}

TEST_F(MainWindowTest, ActionTypesAreOneToFour)
{
    EXPECT_EQ(form->Tabelle2->CellmaxValue(Cell(9)).num(), 4);
    EXPECT_EQ(form->Tabelle2->CellminValue(Cell(9)).num(), 1);
}

TEST_F(MainWindowTest, ScreenshotTakesAnExistingFileOnlyAndSaysWhenItFails)
{
    screenshotTakesAnExistingFileOnlyAndSaysWhenItFails();
}

TEST_F(MainWindowTest, UnloadedBeamRefusesTheResultCommands)
{
    form->Check8->setValue(0);
    form->Textbox3[0]->setValue(0);
    form->Textbox3[1]->setValue(0);
    form->TransferInput();
    for (int index : {16, 17, 18, 20, 21, 22, 23, 25, 26, 27}) {
        messages.expectExactly(QStringLiteral("Es wurde noch keine Belastung eingegeben!"), QStringLiteral("Hinweis"));
        form->Toolbar1_ButtonClick(index);
        EXPECT_EQ(messages.pending(), 0) << index;
    }
    form->Toolbar1_ButtonClick(15);
    EXPECT_EQ(model.CurrentGraphic, 1);
    EXPECT_EQ(form->AnalysisRuns, 0);
}

TEST_F(MainWindowTest, ResultCommandsAnalyseOnceAndDesignEveryTime)
{
    form->Toolbar1_ButtonClick(16);
    form->Toolbar1_ButtonClick(16);
    EXPECT_EQ(form->AnalysisRuns, 1);
    EXPECT_EQ(model.CurrentGraphic, 4);
    const int designs = form->DesignRuns;
    for (int i = 0; i < 2; ++i) {
        form->Toolbar1_ButtonClick(27);
        // The print dialog it opens is closed again, as the user would before
        // the next click; left open, it would outlive the window.
        if (auto* d = openWindow<Form6>())
            d->unload();
        settle();
    }
    EXPECT_EQ(form->DesignRuns, designs + 2);
    form->Toolbar1_ButtonClick(23);
    EXPECT_EQ(model.CurrentGraphic, 9);
}

// Captions of check boxes, option buttons and labels on the input pages that
// their boxes cut, in the window's first size.
TEST_F(MainWindowTest, InputPageCaptionsShowWhole)
{
    // A resize places some controls anew.
    QResizeEvent resized(form->size(), form->size());
    QApplication::sendEvent(form.get(), &resized);
    QStringList cut;
    for (const QGroupBox* page : {form->Frame12, form->Frame5, form->Frame6, form->Frame11, form->Frame10}) {
        for (const QAbstractButton* b : page->findChildren<QAbstractButton*>())
            if ((qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b)) && !b->text().isEmpty()
                && (b->sizeHint().width() > b->width() || b->x() + b->width() > b->parentWidget()->width()))
                cut << b->text();
        for (const QLabel* l : page->findChildren<QLabel*>()) {
            if (l->text().isEmpty())
                continue;
            if (l->wordWrap()) {
                if (l->heightForWidth(l->width()) > l->height())
                    cut << l->text();
                continue;
            }
            // A label must also end inside the frame around it.
            const QWidget* box = l->parentWidget();
            while (box != page && !qobject_cast<const QGroupBox*>(box))
                box = box->parentWidget();
            const int left = l->mapTo(box, QPoint(0, 0)).x();
            const int advance = l->fontMetrics().horizontalAdvance(l->text());
            if (advance > l->contentsRect().width() || left + advance > box->width()
                || l->x() + advance > l->parentWidget()->width())
                cut << l->text();
        }
    }
    EXPECT_EQ(cut.join(QLatin1Char('|')).toStdString(), "");
}

// A window too low for the tab area keeps the tab area's height (and the
// pages' heights), while its top and width, and the pages' widths, still
// follow the window: top = scroll bar's foot + 120, width = window - 360,
// pages 240 narrower.
TEST_F(MainWindowTest, ATooLowWindowKeepsOnlyTheTabAreasHeight)
{
    beams::test::expectTooLowWindowKeepsOnlyTheTabAreasHeight(*form, {form->Frame12, form->Frame5, form->Frame6, form->Frame10, form->Frame11});
}

TEST_F(MainWindowTest, ListsStayOffTheTablesAtEverySize)
{
    const auto place = [&](const QWidget* w) { return QRect(w->mapTo(form.get(), QPoint(0, 0)), w->size()); };
    const auto clear = [&] {
        QStringList over;
        for (const QWidget* list : {static_cast<QWidget*>(form->ComboProfile), static_cast<QWidget*>(form->ComboProfile2)})
            if (place(list).intersects(place(form->Tabelle1)))
                over << list->objectName();
        if (place(form->ComboLast).intersects(place(form->Tabelle2)))
            over << form->ComboLast->objectName();
        return over.join(QLatin1Char(',')).toStdString();
    };
    form->show();
    for (const QSize size : {QSize(1024, 768), QSize(1600, 1000), QSize(1920, 1200)}) {
        form->resize(size);
        QCoreApplication::processEvents();
        EXPECT_EQ(clear(), "") << size.width();
    }
    form->hide();
}

// The greyed E box of a steel grade shows the modulus the grade is calculated
// with; the other material keeps its own modulus across a change of grade.
// A grade computes with its fy,k (240 or 360 N/mm², DIN 18800) and E 21000
// kN/cm²; the greyed fy,k and E boxes keep what they show. The other
// material computes with what the boxes hold.
TEST_F(MainWindowTest, GradesLeaveTheGreyedBoxesAsTheyAre)
{
    form->Option2[5]->setValue(true); // "anderes Material:"
    EXPECT_TRUE(form->Textbox5->inputenabled());
    EXPECT_TRUE(form->Textbox6->inputenabled());
    EXPECT_EQ(form->Textbox6->value(), 20000);
    platform::test::enter(form->Textbox5, 275);
    platform::test::enter(form->Textbox6, 20500);
    EXPECT_EQ(model.YieldStrength, 275);
    EXPECT_EQ(model.ElasticModulus, 20500);
    const struct {
        int option;
        double fyk;
    } grades[] = {{4, 360}, {3, 240}, {4, 360}};
    for (const auto& g : grades) {
        form->Option2[g.option]->setValue(true);
        EXPECT_FALSE(form->Textbox5->inputenabled()) << g.option;
        EXPECT_FALSE(form->Textbox6->inputenabled()) << g.option;
        EXPECT_EQ(form->Textbox5->value(), 275) << g.option;
        EXPECT_EQ(form->Textbox6->value(), 20500) << g.option;
        EXPECT_EQ(model.YieldStrength, g.fyk) << g.option;
        EXPECT_EQ(model.ElasticModulus, 21000) << g.option;
    }
    form->Option2[5]->setValue(true);
    EXPECT_EQ(model.YieldStrength, 275);
    EXPECT_EQ(model.ElasticModulus, 20500);
}

// A file that is refused (wrong extension, damaged) leaves the position on
// screen with its drawing.
// Reading a file clears the drawing first: a damaged file or one of another
// program leaves the position, but not its drawing.
TEST_F(MainWindowTest, RefusedFileClearsTheDrawing)
{
    QByteArray damaged = readAll(fixturePath("two_spans.svt"));
    damaged.replace(0, 1, "12"); // twelve spans
    writeAll(file(QStringLiteral("bad.svt")), damaged);
    writeAll(file(QStringLiteral("fremd.abc")), readAll(fixturePath("two_spans.svt")));
    const struct {
        const char* name;
        const char* message;
    } cases[] = {{"bad.svt", "beschädigt"}, {"fremd.abc", "Datei passt nicht zum Programm!"}};
    for (const auto& c : cases) {
        form->Zeichnen1();
        ASSERT_EQ(model.CurrentGraphic, 1);
        const QImage before = form->Picture1->Image();
        model.DataSaved = 1;
        dialogs->answerFile(file(QString::fromLatin1(c.name)));
        messages.expect(QString::fromUtf8(c.message));
        form->mnuFOpen_Click();
        EXPECT_EQ(messages.pending(), 0) << c.name;
        EXPECT_EQ(model.CurrentGraphic, 0) << c.name;
        EXPECT_NE(form->Picture1->Image(), before) << c.name;
    }
}

namespace {

class StartUpOnOtherColours : public MainWindowTest {
protected:
    void beforeLoad() override
    {
        beams::test::giveOtherDesktopColours(*form);
    }
};

} // namespace

// The start-up gives the window the button face, and the window paints with
// it where the desktop's window colour differs.
TEST_F(StartUpOnOtherColours, MainWindowPaintsWithTheButtonFace)
{
    EXPECT_EQ(beams::test::colourBeside(*form, *form->SSTab1), beams::test::kOtherButtonColour);
}

// Each cantilever length box stands on the line of its " Kragarm" option,
// beside it and inside its frame, at every window size.
TEST_F(MainWindowTest, CantileverLengthBoxesStandBesideTheirOptions)
{
    beams::test::expectCantileverBoxesBesideTheirOptions(*form);
}

// The spans frame, narrowed for the end conditions, still holds all of its
// controls.
TEST_F(MainWindowTest, SpansFrameHoldsItsControls)
{
    form->show();
    platform::test::settle();
    QWidget* spans = form->Tabelle1->parentWidget();
    for (QWidget* w : spans->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isVisibleTo(spans)) {
            EXPECT_TRUE(spans->rect().contains(w->geometry()))
                << w->metaObject()->className() << " " << w->objectName().toStdString();
        }
    }
}

// The span column is the table's width less 640 twips at every window size,
// down to the smallest the window takes.
TEST_F(MainWindowTest, SpanColumnFollowsTheTableAtAnySize)
{
    form->show();
    platform::test::settle();
    QWidget* area = form->client();
    const QSize start = area->size();
    const QSize chrome = form->size() - start;
    for (const QSize size : {start, QSize(start.width() / 4, start.height() / 2), QSize(1, 1)}) {
        form->resize(chrome + size);
        platform::test::settle();
        form->relayout();
        EXPECT_NEAR(form->Tabelle1->ColWidth(Cell(1)), platform::twipsWidth(form->Tabelle1) - 640, 1) << size.width();
    }
    ASSERT_EQ(form->Tabelle1->Rowcount(), 1);
    EXPECT_EQ(form->Tabelle1->Value(Cell(1), Cell(1)).num(), 5.0);
}

TEST_F(MainWindowTest, SpanRemovalsLeaveNoLoadOnARemovedSpan)
{
    spanRemovalsLeaveNoLoadOnARemovedSpan();
}

TEST_F(MainWindowTest, ClearingAllSpansKeepsTheChosenRow)
{
    clearingAllSpansKeepsTheChosenRow();
}

TEST_F(MainWindowTest, RemovingASpanKeepsTheChosenLoadRowWithItsRow)
{
    removingASpanKeepsTheChosenLoadRowWithItsRow(&Form1::CurrentLoadRow);
}

// With the focus in the span or load table, a switch to another window and
// back leaves and enters neither; a Tab to the remark box leaves it.
TEST_F(MainWindowTest, FocusAwayFromTheWindowNeitherLeavesNorEntersATable)
{
    focusAwayFromTheWindowNeitherLeavesNorEntersATable();
}

TEST_F(MainWindowTest, ALeaveOfTheRemarkBoxDoesNotTransfer)
{
    aLeaveOfTheRemarkBoxDoesNotTransfer([this] {
        return model.RemarkBoxLines.inRange(1) ? model.RemarkBoxLines(1) : QString();
    });
}

namespace {

// A control's place in the window [px].
QRect placeIn(const QWidget* window, const QWidget* w)
{
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

} // namespace

// The window's layout at 1024 x 768 and larger: the controls that keep a
// fixed distance to a neighbour keep it in pixels of 15 twips (the
// proportional re-layout moves the rest), the separator lines stand where
// their controls are and end 120 twips short of their frame's edge.
TEST_F(MainWindowTest, ControlsKeepTheirDistancesToTheirNeighbours)
{
    form->show();
    for (const QSize size : {QSize(1024, 768), QSize(1280, 960)}) {
        form->resize(size);
        platform::test::settle();
        const QWidget* win = form.get();
        const auto at = [&](const QWidget* w) { return placeIn(win, w); };
        const struct {
            const char* what;
            const QWidget* control;
            const QWidget* neighbour;
            int dx, dy; // twips / 15, as the window's re-layout gives them
        } distances[] = {
            {"ComboProfile", form->ComboProfile, form->Textbox1[2], 64, -1},    // 960, -20
            {"ComboProfile2", form->ComboProfile2, form->Textbox1[2], 217, -1}, // 3250, -20
            {"ComboLast", form->ComboLast, form->Textbox3[1], 360, -2},         // 5400, -30
            {"ComboPsi", form->ComboPsi, form->Label6, 165, -3},                // 2475, -40
            {"Command1", form->Command1, form->ComboPsi, 208, 0},               // 3120, 0
            {"Label3", form->Label3, form->Check4, 43, 2},                      // 645; its own top
        };
        for (const auto& d : distances) {
            EXPECT_NEAR(at(d.control).x() - at(d.neighbour).x(), d.dx, 1) << d.what << " " << size.width();
            if (std::string(d.what) != "Label3") {
                EXPECT_NEAR(at(d.control).y() - at(d.neighbour).y(), d.dy, 1) << d.what << " " << size.width();
            }
        }
        EXPECT_NEAR(at(form->Label8).x() - at(form->Textbox1[2]).x(), 360, 1) << size.width(); // 5400
        EXPECT_NEAR(at(form->Textbox4).y() - at(form->Option2[5]).y(), -3, 1) << size.width(); // -50
        EXPECT_EQ(form->Textbox4->height(), 21);                                               // 315
        EXPECT_EQ(form->Command1->size(), QSize(20, 20));                                      // 300 x 300
        EXPECT_EQ(form->Option4[3]->width(), 193);                                             // 2895
        EXPECT_EQ(form->Textbox2->x(), 193);                                                   // 2900
        EXPECT_EQ(form->Check4->width(), 43);                                                  // 650
        // A list that grows under its right neighbour stays in reach left of
        // it, and the neighbour lies over it: a click at each point below
        // reaches its control.
        QWidget* girders = form->Textbox1[2]->focusProxy();
        const struct {
            const char* what;
            QWidget* control;
            QPoint point; // in the control
        } reach[] = {
            {"Textbox1(2)", girders, girders->rect().center()},
            {"ComboProfile", form->ComboProfile, {3, form->ComboProfile->height() / 2}},
            {"ComboProfile2", form->ComboProfile2, {3, form->ComboProfile2->height() / 2}},
            {"ComboPsi", form->ComboPsi, {3, form->ComboPsi->height() / 2}},
            {"Command1", form->Command1, form->Command1->rect().center()},
        };
        for (const auto& r : reach) {
            QWidget* page = r.control;
            while (page && form->SSTab1->indexOf(page) < 0)
                page = page->parentWidget();
            ASSERT_NE(page, nullptr) << r.what;
            form->SSTab1->setTab(form->SSTab1->indexOf(page));
            const QWidget* hit = win->childAt(r.control->mapTo(win, r.point));
            EXPECT_TRUE(hit == r.control || r.control->isAncestorOf(hit)) << r.what << " " << size.width();
        }
        form->SSTab1->setTab(0);
        // The girder count, both lists and the note on one row.
        EXPECT_TRUE(
            at(form->Label8).intersects(QRect(0, at(form->Textbox1[2]).y(), 2000, form->Textbox1[2]->height())));

        const struct {
            const char* what;
            const QWidget* line;
            const QWidget* control;
            int dy;
            const QWidget* frame;
        } lines[] = {
            {"Line10", form->Line10, form->ComboPsi, 32, form->Frame7},   // +480
            {"Line11", form->Line11, form->ComboPsi, 31, form->Frame7},   // +460
            {"Line4(0)", form->Line4[0], form->Check5, -5, form->Frame8}, // -75
            {"Line5", form->Line5, form->Check5, -6, form->Frame8},       // -90
            {"Line4(1)", form->Line4[1], form->Check6, 24, form->Frame8}, // +360
            {"Line6", form->Line6, form->Check6, 23, form->Frame8},       // +345
            {"Line4(2)", form->Line4[2], form->Check7, 29, form->Frame7}, // +430
            {"Line7", form->Line7, form->Check7, 28, form->Frame7},       // +420
        };
        for (const auto& l : lines) {
            ASSERT_NE(l.line, nullptr) << l.what;
            EXPECT_EQ(l.line->parentWidget(), l.frame) << l.what;
            EXPECT_TRUE(l.line->isVisibleTo(l.frame)) << l.what;
            EXPECT_EQ(l.line->height(), 1) << l.what;
            EXPECT_NEAR(at(l.line).y() - at(l.control).y(), l.dy, 1) << l.what << " " << size.width();
            EXPECT_NEAR(l.line->x() + l.line->width(), l.frame->width() - 8, 1) << l.what << " " << size.width();
            EXPECT_GT(l.line->width(), l.frame->width() / 2) << l.what;
        }
        // Each pair is a shadow line with a light line below it.
        const auto colour = [](const QWidget* w) { return w->palette().color(QPalette::Window).lightness(); };
        EXPECT_LT(colour(form->Line5), colour(form->Line4[0]));
        EXPECT_LT(colour(form->Line11), colour(form->Line10));

        // The simplified-moment check box shows its caption whole, in its frame.
        EXPECT_LE(form->Check7->sizeHint().width(), form->Check7->width()) << size.width();
        EXPECT_LE(form->Check7->x() + form->Check7->width(), form->Frame7->width()) << size.width();
        EXPECT_LE(form->Command1->x() + form->Command1->width(), form->Frame7->width()) << size.width();
    }
    form->hide();
}

// The girder count and the three lists on their rows grow with the window
// as the rest: x 1 at 1024 pixels, x 1.25 at 1280 (800, 2200, 2000 and 3000
// twips become 1000, 2750, 2500 and 3750, i.e. 66.7, 183.3, 166.7 and 250
// pixels), even where a list then reaches under its neighbour.
TEST_F(MainWindowTest, RowControlsGrowWithTheWindow)
{
    form->show();
    const struct {
        const QWidget* control;
        double px1024, px1280;
    } widths[] = {
        {form->Textbox1[2], 53.3, 66.7},
        {form->ComboProfile, 146.7, 183.3},
        {form->ComboProfile2, 133.3, 166.7},
        {form->ComboPsi, 200, 250},
    };
    for (const QSize size : {QSize(1024, 768), QSize(1280, 960)}) {
        form->resize(size);
        platform::test::settle();
        for (const auto& c : widths)
            EXPECT_NEAR(c.control->width(), size.width() == 1024 ? c.px1024 : c.px1280, 1)
                << c.control->objectName().toStdString() << " " << size.width();
    }
    form->hide();
}

// The toolbar: 25 pixels narrower than the window, "Grafik stets
// aktualisieren" at (4000, 40) twips over the wide gap, and the gaps of the
// placeholders 5, 6, 9, 11, 13, 14, 19, 24, 28 and 32 between the buttons,
// every button shown.
TEST_F(MainWindowTest, ToolbarButtonsStandBehindTheirGaps)
{
    form->show();
    for (const QSize size : {QSize(1024, 768), QSize(1280, 960)}) {
        form->resize(size);
        platform::test::settle();
        platform::Toolbar* tb = form->toolbar();
        EXPECT_EQ(tb->width(), size.width() - 25);
        EXPECT_EQ(form->Check3->parentWidget(), tb);
        EXPECT_EQ(form->Check3->pos(), QPoint(267, 3));
        const auto button = [&](int i) { return tb->widgetForAction(tb->action(i))->geometry(); };
        const struct {
            int before, after;
            int gap; // px of the placeholders between them
        } gaps[] = {
            {4, 7, 3 + 1},       // 50 + 20 twips
            {8, 10, 2},          // 30
            {10, 12, 5},         // 70
            {12, 15, 227 + 137}, // 3400 + 2050
            {18, 20, 11},        // 160
            {23, 25, 11},        // 160
            {27, 29, 24},        // 360
            {31, 33, 11},        // 160
        };
        for (const auto& g : gaps)
            EXPECT_EQ(button(g.after).left() - button(g.before).right() - 1, g.gap) << g.before << " " << size.width();
        EXPECT_LT(button(12).right(), form->Check3->x());
        EXPECT_GT(button(15).left(), form->Check3->geometry().right());
        for (int i = 1; i <= tb->buttonCount(); ++i) {
            if (tb->buttonStyle(i) == platform::tbrPlaceholder)
                continue;
            const QWidget* b = tb->widgetForAction(tb->action(i));
            EXPECT_TRUE(b->isVisible()) << i << " " << size.width();
            EXPECT_TRUE(tb->rect().contains(b->geometry())) << i << " " << size.width();
        }
    }
    form->hide();
}

// The separator lines on "Material / Bemessung" show: each pair is a dark
// shadow line above a light one, in the colours the lines were given, not
// the frame's face.
TEST_F(MainWindowTest, SeparatorLinesPaintShadowAboveHighlight)
{
    form->show();
    form->resize(1024, 768);
    form->SSTab1->setTab(1);
    platform::test::settle();
    const QColor shadow = platform::toQColor(platform::vbButtonShadow);
    const QColor highlight = platform::toQColor(platform::vb3DHighlight);
    const struct {
        const char* what;
        const QWidget* dark;
        const QWidget* light;
    } pairs[] = {
        {"Line5/Line4(0)", form->Line5, form->Line4[0]},
        {"Line6/Line4(1)", form->Line6, form->Line4[1]},
        {"Line11/Line10", form->Line11, form->Line10},
        {"Line7/Line4(2)", form->Line7, form->Line4[2]},
    };
    for (const auto& pair : pairs) {
        QWidget* frame = pair.dark->parentWidget();
        const QImage img = frame->grab().toImage();
        const QPoint dark = pair.dark->mapTo(frame, QPoint(pair.dark->width() / 2, 0));
        const QPoint light = pair.light->mapTo(frame, QPoint(pair.light->width() / 2, 0));
        EXPECT_EQ(light.y(), dark.y() + 1) << pair.what;
        EXPECT_EQ(img.pixelColor(dark).name(), shadow.name()) << pair.what;
        EXPECT_EQ(img.pixelColor(light).name(), highlight.name()) << pair.what;
    }
}

TEST_F(MainWindowTest, AHelpFileThatIsNotThereIsNotReported)
{
    QAction* help = nullptr;
    for (QAction* a : form->menuBar()->actions())
        if (a->menu())
            for (QAction* entry : a->menu()->actions())
                if (entry->text() == QStringLiteral("&Programmhilfe"))
                    help = entry;
    ASSERT_NE(help, nullptr);
    // No message: an unexpected one fails the test.
    help->trigger();
}

TEST_F(MainWindowTest, DrawingFrameAndTabPagesKeepTheirDesignedPlaces)
{
    beams::test::expectDrawingFrameAndPagesAtTheStartSize(
        *form, {form->Frame12, form->Frame5, form->Frame6, form->Frame11, form->Frame10});
}

// Enter in a value box, the material name or a list stays with that control;
// from a table the table takes Enter first (a new row after the last cell of
// the last load row) and the window then sends a Tab on from there.
TEST_F(MainWindowTest, EnterMovesOnOutsideTheBoxesAndListsAfterTheTable)
{
    ASSERT_TRUE(platform::test::showActive(form.get()));
    const auto focused = [](QWidget* w) {
        QWidget* f = QApplication::focusWidget();
        return w && f && (w == f || w->isAncestorOf(f));
    };
    const auto enterIn = [](QWidget* w) {
        w->setFocus(Qt::OtherFocusReason);
        settle();
        platform::test::pressEnter(QApplication::focusWidget());
        settle();
    };
    form->Option2[5]->setValue(true); // "anderes Material:" enables the name
    settle();
    for (QWidget* box : std::initializer_list<QWidget*>{form->Textbox1[2]->field(), form->Textbox7->field(),
                                                        form->Textbox4, form->ComboPsi}) {
        SCOPED_TRACE(box->objectName().toStdString());
        form->SSTab1->setTab(box == form->Textbox1[2]->field() ? 0 : 2);
        settle();
        ASSERT_TRUE(box->isEnabled() && box->isVisible());
        enterIn(box);
        EXPECT_TRUE(focused(box));
    }

    form->SSTab1->setTab(0);
    settle();
    QWidget* span = form->Tabelle1->textEditor(0)->field();
    enterIn(span);
    EXPECT_FALSE(focused(span));

    form->SSTab1->setTab(1);
    settle();
    form->Com2[0]->click();
    settle();
    ASSERT_EQ(form->Tabelle2->Rowcount(), 1);
    form->Tabelle2->RowLabel_Click(1);
    settle();
    enterIn(form->Tabelle2->textBoxEditor(10));
    EXPECT_EQ(form->Tabelle2->Rowcount(), 2);
    EXPECT_FALSE(focused(form->Tabelle2->textBoxEditor(10)));
    form->hide();
}

// A load kind read with a fraction takes the entry its list shows (the
// entry at position kind - 1 rounded half to even): the load cases round the
// kind half to even, but the fitting of kind 5 and the moment factor of the
// buckling check test the kind itself. The row on span 1 (4.5 m) has G 10,
// x 2 and length 3, so a partial trapezoid runs past the support and is
// fitted to x 0 and length 4.5.
TEST_F(MainWindowTest, AFractionalLoadKindTakesTheEntryItsListShows)
{
    const struct {
        const char* stored;
        double cell;      // the kind cell, in the model and saved
        const char* text; // the entry the list shows
        int caseKind;     // the kind of the permanent load
        double x, len;    // after the transfer
    } cases[] = {
        {"2.7", 3, "3 = Einzelmoment", 3, 2, 3},   {"3.2", 3, "3 = Einzelmoment", 3, 2, 3},
        {"1.4", 1, "1 = Einzellast", 1, 2, 3},     {"1.5", 1, "1 = Einzellast", 1, 2, 3},
        {"2.5", 3, "3 = Einzelmoment", 3, 2, 3},   {"3.5", 3, "3 = Einzelmoment", 3, 2, 3},
        {"4.5", 5, "5 = Teiltrapezlast", 5, 0, 4.5}, {"4.6", 5, "5 = Teiltrapezlast", 5, 0, 4.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        QList<QByteArray> lines = readAll(fixturePath("two_spans.svt")).split('\n');
        lines[12 - 1] = QByteArray(c.stored) + '\r';
        lines[18 - 1] = QByteArray("3\r");
        const QString path = file(QStringLiteral("kind.svt"));
        writeAll(path, lines.join('\n'));
        model.DataSaved = 1;
        dialogs->answerFile(path);
        if (c.len != 3)
            messages.expect(QStringLiteral("Die Belastungen wurden an die neuen Abmessungen angepaßt !"));
        form->mnuFOpen_Click();
        ASSERT_GE(form->Tabelle2->Rowcount(), 1);
        EXPECT_EQ(form->Tabelle2->Value(Cell(1), Cell(2)).num(), c.cell);
        ASSERT_TRUE(model.LoadTable.inRange(1, 8));
        EXPECT_EQ(model.LoadTable(1, 2), c.cell);
        EXPECT_EQ(model.LoadTable(1, 7), c.x);
        EXPECT_EQ(model.LoadTable(1, 8), c.len);
        const QString saved = file(QStringLiteral("saved.svt"));
        ASSERT_TRUE(saveDataFile(saved, model));
        EXPECT_EQ(readAll(saved).split('\n').value(12 - 1).trimmed().toDouble(), c.cell);
        int kind = -1;
        const beams::LoadCaseTable loadCases = BuildLoadCases(model);
        for (const beams::LoadCase& lc : loadCases.cases)
            for (const beams::CaseLoad& l : lc.spanLoads)
                if (l.member == 1 && l.left == 10)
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
    }
}

TEST_F(MainWindowTest, ACellValuePastedBeforeAFileCommandAsksToBeSaved)
{
    aCellValueWithoutAKeyIsTakenByTheFileMenu(
        kSaveQuestion, model.DataSaved, 5, [this] { return model.SpanData(1, 1); }, [this] { return model.LoadTable(1, 3); });
}

// The project data and the load remarks are part of the position's file:
// taking a changed value over from their dialogs marks the position
// changed, so that "Neu" asks; taking over what the dialog showed marks
// nothing.
TEST_F(MainWindowTest, DialogsTakingOverAChangedValueMarkThePositionChanged)
{
    using common::test::takeOverOpenItemRemark;
    using common::test::takeOverOpenProjectData;
    ASSERT_TRUE(platform::test::showActive(form.get()));
    const auto remarkOfLoadQ = [&] {
        form->Textbox3[1]->field()->setFocus();
        settle();
        platform::test::pressKey(form->Textbox3[1]->field(), Qt::Key_F5);
    };
    const common::test::DialogChange cases[] = {
        {"project data: position number", [&] {
             form->mnuProjekt_Click();
             takeOverOpenProjectData([](common::ProjectDataDialog& d) { d.Text1[1]->setText(QStringLiteral("T4")); });
         }, true},
        {"project data: nothing edited", [&] {
             form->mnuProjekt_Click();
             takeOverOpenProjectData([](common::ProjectDataDialog&) {});
         }, false},
        {"remark of the live load: a text", [&] {
             remarkOfLoadQ();
             takeOverOpenItemRemark(QStringLiteral("Nutzlast"));
             EXPECT_EQ(model.LoadRemarks(1, 2), QStringLiteral("Nutzlast"));
         }, true},
        {"remark of the live load: the same text", [&] {
             remarkOfLoadQ();
             takeOverOpenItemRemark(QStringLiteral("Nutzlast"));
         }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        model.DataSaved = 1; // as a save leaves it
        c.run();
        EXPECT_EQ(model.DataSaved, c.marks ? 0 : 1);
        if (!c.marks || model.DataSaved != 0)
            continue;
        const qsizetype asked = messages.shown().size();
        messages.expect(kSaveQuestion, platform::vbCancel);
        form->mnuFNew_Click();
        EXPECT_EQ(messages.shown().size(), asked + 1);
        EXPECT_EQ(messages.pending(), 0);
    }
}
