#include "ui_test_support.h"

#include "programs/timberbeam/analysis/load_cases.h"
#include "programs/timberbeam/model/data_file.h"
#include "programs/timberbeam/print/result_view.h"

#include "platform/core/context.h"
#include "platform/testing/ui_input.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/twips.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/value_box.h"

#include "platform/ui/tab_pages.h"

#include <QComboBox>
#include <QDateTime>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>

#include <map>

using namespace timberbeam;
using namespace timberbeam::test;

namespace {
using platform::test::kSaveQuestion;

int lineCount(const QByteArray& bytes) { return int(bytes.count("\r\n")); }

QList<QByteArray> linesOf(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast();
    for (QByteArray& l : lines)
        l.chop(1);
    return lines;
}
} // namespace

TEST_F(MainWindowTest, StartUpShowsTheNewPosition)
{
    ASSERT_EQ(form->Tabelle1->Rowcount(), 1);
    EXPECT_EQ(form->Tabelle1->Value(Cell(1), Cell(1)).num(), 5.0);
    EXPECT_EQ(form->Tabelle1->CellPrec(Cell(1)), QStringLiteral("0.000"));
    EXPECT_TRUE(form->Option1[0]->isChecked());
    EXPECT_TRUE(form->Option2[0]->isChecked());
    EXPECT_EQ(form->Option2[0]->text(), QStringLiteral(" gelenkig gelagert"));
    for (int i : {0, 1}) {
        EXPECT_EQ(form->Textbox1[i]->value(), 1.0);
        EXPECT_FALSE(form->Textbox1[i]->inputenabled());
    }
    EXPECT_EQ(form->Textbox1[2]->value(), 1);
    EXPECT_EQ(form->Textbox5[0]->value(), 10);
    EXPECT_EQ(form->Textbox5[1]->value(), 20);
    for (int i : {0, 1})
        EXPECT_EQ(form->Textbox5[i]->maxlength(), 0) << i; // no limit on the length typed
    EXPECT_EQ(form->MaterialBox->Text(), QStringLiteral("Nadelholz C24"));
    EXPECT_EQ(form->MaterialBox->ListCount(), 29);
    const double c24[8] = {2.5, 24, 2.0, 21, 1.3, 11000, 0, 690};
    for (int i : {0, 1, 2, 3, 4, 5, 7}) {
        EXPECT_EQ(form->TextBox2[std::size_t(i)]->value(), c24[i]) << i;
        EXPECT_EQ(form->TextBox2[std::size_t(i)]->inputenabled(), i == 4) << i;
    }
    EXPECT_FALSE(form->ComboMat->isEnabled());
    EXPECT_FALSE(form->ComProfile->isEnabled());
    EXPECT_EQ(form->Check8->Value(), 1);
    EXPECT_EQ(form->Textbox3[2]->value(), 6.0);
    EXPECT_TRUE(form->Textbox3[2]->inputenabled());
    const char* lines[6] = {"Biegung: eta nicht berechnet ! ",      "Schub (Querkraft): eta nicht berechnet ! ",
                            "Pressung: eta nicht berechnet ! ",     "Durchbiegung: eta nicht berechnet ! ",
                            "Schwingung: kein Nachweis geführt ! ", "Brandbemessung: kein Nachweis geführt ! "};
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(form->Label2[std::size_t(i)]->text(), QString::fromUtf8(lines[i - 1]));
    EXPECT_EQ(form->Label6[0]->text(), QStringLiteral("Kat.: A,B"));
    EXPECT_EQ(form->Label6[1]->text(), QStringLiteral("KLED = mittel"));
    EXPECT_TRUE(form->Option3[2]->isChecked());
    EXPECT_FALSE(form->Option3[2]->isEnabled());
    EXPECT_EQ(form->Check2->Value(), 1);
    EXPECT_FALSE(form->Check2->isEnabled());
    EXPECT_FALSE(form->Com1[1]->isEnabled());
    EXPECT_FALSE(form->Com1[3]->isEnabled()); // no span chosen yet
    EXPECT_FALSE(form->Com2[1]->isEnabled());
    EXPECT_EQ(form->Tabelle2->Rowcount(), 0);
    EXPECT_EQ(form->Tabelle2->CellmaxValue(Cell(9)).num(), 4);
    EXPECT_EQ(form->CmDialog1.Filter, QStringLiteral("Dateien von Timbrava 4.4 (*.tb3)|*.tb3|alle Dateien (*.*)|*.*"));
    EXPECT_EQ(form->SSTab1->Tabs(), 4);
    EXPECT_EQ(form->SSTab1->TabCaption(1).size(), 80);
    // The model after the start-up's transfer.
    EXPECT_EQ(model.MaterialIndex, 6);
    EXPECT_EQ(model.FireDuration, 3);
    EXPECT_TRUE(model.SelfWeightOn);
    EXPECT_FALSE(model.NoLoadsEntered);
    EXPECT_EQ(model.DataSaved, 1);
    EXPECT_FALSE(model.AnalysisCurrent);
    EXPECT_EQ(model.CurrentGraphic, 1);
}

TEST(TimberbeamStartUp, MissingHandedOverFileLeavesThePositionWithoutAName)
{
    beams::test::startWithMissingHandedOverFile<Form1, Model>(QStringLiteral(".tb3"));
}

TEST(TimberbeamStartUp, HandedOverFileOpensInsteadOfTheProjectDialog)
{
    beams::test::startWithHandedOverFile<Form1, Model>(
        "three_spans.tb3", QStringLiteral("pos.tb3"), [](Form1& form, Model& model, const QString& target) {
            EXPECT_EQ(form.Tabelle1->Rowcount(), 3);
            EXPECT_EQ(form.Tabelle2->Rowcount(), 2);
            EXPECT_EQ(form.Tabelle2->Value(Cell(2), Cell(11)).str(), QStringLiteral("Schnee"));
            EXPECT_EQ(form.MaterialBox->Text(), QStringLiteral("Brettschichtholz GL24h"));
            EXPECT_TRUE(form.Option2[2]->isChecked());
            EXPECT_TRUE(form.Textbox1[1]->inputenabled());
            EXPECT_EQ(form.Textbox3[5]->value(), 0.8);
            EXPECT_EQ(form.Check1->Value(), 1);
            EXPECT_TRUE(form.Option3[1]->isChecked());
            EXPECT_EQ(model.RightCantileverLength, 1.5);
            // The remark box holds its eight lines, the empty ones too.
            EXPECT_EQ(form.Text1->toPlainText(), QStringLiteral("Dach\nPfette\n\n\n\n\n\n"));
            EXPECT_EQ(model.RemarkLines(2), QStringLiteral("Pfette"));
            EXPECT_EQ(model.DataSaved, 0);
            EXPECT_EQ(form.windowTitle(), target);
        });
}

TEST_F(MainWindowTest, NewPositionSavesItsRecordsAndKeepsTheBytes)
{
    const QString path = file(QStringLiteral("neu.tb3"));
    dialogs->answerFile(path);
    form->mnuFSave_Click();
    const QByteArray first = readAll(path);
    ASSERT_EQ(lineCount(first), 337);
    const QList<QByteArray> lines = linesOf(first);
    EXPECT_EQ(lines[1], "0,0");
    EXPECT_EQ(lines[8], "0,1,#TRUE#,6");
    EXPECT_EQ(lines[21], "1,20,10");
    EXPECT_EQ(lines[27], "#TRUE#,,3,2,2,#TRUE#,2,1,#FALSE#,#TRUE#");
    EXPECT_EQ(lines[30], "24,2,21,2.5,11000,690,1.3,1,#TRUE#");
    EXPECT_EQ(model.DataSaved, 1);
    EXPECT_EQ(form->windowTitle(), path);

    // Open and save again: the same bytes.
    model.DataSaved = 1;
    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    form->mnuFSave_Click();
    EXPECT_EQ(readAll(path), first);
    // The fixture, opened and saved under another name.
    const QString copy = file(QStringLiteral("drei.tb3"));
    ASSERT_TRUE(QFile::copy(fixturePath("three_spans.tb3"), copy));
    model.DataSaved = 1;
    dialogs->answerFile(copy);
    form->mnuFOpen_Click();
    ASSERT_EQ(form->Tabelle1->Rowcount(), 3);
    form->mnuFSave_Click();
    EXPECT_EQ(readAll(copy), readAll(fixturePath("three_spans.tb3")));
}

// The unit weight box has the line loads' lower limit and its own upper
// one: a negative unit weight is taken as a negative gz is, up to 100 kN/m³.
TEST_F(MainWindowTest, UnitWeightBoxTakesTheLineLoadsLowerLimit)
{
    platform::ValueBoxBase* box = form->Textbox3[2];
    EXPECT_EQ(box->minvalue(), -10000);
    EXPECT_EQ(box->maxvalue(), 100);
    for (const char* typed : {"-5", "-10000", "100"}) {
        SCOPED_TRACE(typed);
        EXPECT_TRUE(platform::test::takeEntry(box, QString::fromLatin1(typed)));
        form->TransferInput();
        EXPECT_EQ(model.TimberUnitWeight, QString::fromLatin1(typed).toDouble());
    }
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

// The cantilever lengths and the beam-wide loads have no display pattern:
// they show the number as it stands; the unit weight keeps its two places.
TEST_F(MainWindowTest, LengthAndLoadBoxesShowThePlainNumber)
{
    struct Case {
        platform::ValueBoxBase* box;
        const char* typed;
        const char* shown;
    };
    for (const Case& c : {Case{form->Textbox1[0], "1,125", "1,125"}, Case{form->Textbox1[1], "2", "2"},
                          Case{form->Textbox3[0], "1,125", "1,125"}, Case{form->Textbox3[10], "3", "3"},
                          Case{form->Textbox3[2], "6", "6,00"}}) {
        SCOPED_TRACE(c.typed);
        EXPECT_TRUE(platform::test::takeEntry(c.box, QString::fromLatin1(c.typed)));
        c.box->refreshText();
        EXPECT_EQ(c.box->text(), QString::fromLatin1(c.shown));
    }
    EXPECT_EQ(form->Textbox1[0]->prec(), QString());
    EXPECT_EQ(form->Textbox3[5]->prec(), QString());
}

TEST_F(MainWindowTest, SavedNamesAndTheExtensionCheck)
{
    struct Case {
        const char* chosen;
        const char* written;
    };
    for (const Case& c : {Case{"x", "x.tb3"}, Case{"x.TB3", "x.TB3.tb3"}}) {
        form->CmDialog1.FileName.clear();
        model.suite.project.CurrentFileName = Cell(QString());
        dialogs->answerFile(file(QString::fromLatin1(c.chosen)));
        form->mnuFSave_Click();
        EXPECT_TRUE(QFileInfo::exists(file(QString::fromLatin1(c.written)))) << c.chosen;
        EXPECT_EQ(model.DataSaved, 1) << c.chosen;
    }
    writeAll(file(QStringLiteral("y.TB3")), readAll(fixturePath("three_spans.tb3")));
    model.DataSaved = 1;
    form->Zeichnen1();
    ASSERT_EQ(model.CurrentGraphic, 1);
    dialogs->answerFile(file(QStringLiteral("y.TB3")));
    messages.expectExactly(QStringLiteral("Datei passt nicht zum Programm!"), QStringLiteral(" Fehler"));
    form->mnuFOpen_Click();
    EXPECT_EQ(form->Tabelle1->Rowcount(), 1);
    EXPECT_EQ(messages.pending(), 0);
    // The position stays as it was; the name chosen stays the position's.
    EXPECT_EQ(model.suite.project.CurrentFileName.str(), file(QStringLiteral("y.TB3")));
    // The drawing is cleared before the file is looked at.
    EXPECT_EQ(model.CurrentGraphic, 0);
}

TEST_F(MainWindowTest, OlderFileWithWindForTheBeamWideQ)
{
    QList<QByteArray> lines = readAll(fixturePath("three_spans.tb3")).split('\n');
    lines[10] = "2,3,#TRUE#,5\r"; // qz 2 as wind, qy 0
    lines[9] = "1.5,0.25,0.5\r";
    writeAll(file(QStringLiteral("wind.tb3")), lines.join('\n'));
    model.DataSaved = 1;
    dialogs->answerFile(file(QStringLiteral("wind.tb3")));
    form->mnuFOpen_Click();
    EXPECT_EQ(form->Textbox3[6]->value(), 2);   // "qz aus w ="
    EXPECT_EQ(form->Textbox3[9]->value(), 0.5); // "qy aus w ="
    EXPECT_EQ(form->Textbox3[1]->value(), 0);
    EXPECT_EQ(form->Textbox3[4]->value(), 0);
    form->mnuFSave_Click();
    EXPECT_EQ(linesOf(readAll(file(QStringLiteral("wind.tb3"))))[10], "0,1,#TRUE#,5");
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
    ASSERT_EQ(model.DataSaved, 0);
    yesWithACancelledOrFailedSaveStops(kSaveQuestion);
}

TEST_F(MainWindowTest, FailedSaveKeepsTheOldFileAndSaveWithoutNameWritesTheExtension)
{
    failedSaveKeepsTheOldFile(QStringLiteral("pos.tb3"));

    // No name: nothing asks, the position goes to ".tb3" in the current folder.
    const QString before = QDir::currentPath();
    QDir::setCurrent(file(QString()));
    model.suite.project.CurrentFileName = Cell(QString());
    const std::size_t asked = dialogs->fileRequests().size();
    const bool saved = form->saveFile(false);
    QDir::setCurrent(before);
    EXPECT_TRUE(saved);
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral(".tb3"))));
    EXPECT_EQ(dialogs->fileRequests().size(), asked);
}

// A beam whose q and fm,k lie beyond the main window's boxes opens into
// them as it stands and is designed with them. One span of 4 m, b/h 12/24 cm,
// g 1 and q 12000 kN/m, fm,k 1200 N/mm², NKL 1, KLED mittel:
// M = (1,35 x 1 + 1,5 x 12000) x 4² / 8 = 36002,7 kNm, Wy = 1152 cm³,
// fm,d = 120 x 0,8 / 1,3 = 73,846 kN/cm², eta = 3125,234 / 73,846 = 42,3209.
// Saved again, the file is the same.
TEST_F(MainWindowTest, ABeamBeyondTheBoxesOpensComputesAndSavesAsItWas)
{
    const QString path = file(QStringLiteral("gross.tb3"));
    dialogs->answerFile(path);
    form->mnuFSave_Click();
    QList<QByteArray> lines = readAll(path).split('\n');
    lines[2] = "4\r";
    lines[7] = "1,0,0\r";
    lines[8] = "12000,1,#FALSE#,6\r";
    lines[10] = "29\r";
    lines[21] = "1,24,12\r";
    lines[23] = "#FALSE#,#FALSE#,#FALSE#,300\r";
    lines[30] = "1200,2,21,2.5,11000,690,1.3,1,#TRUE#\r";
    const QByteArray bytes = lines.join('\n');
    writeAll(path, bytes);
    model.DataSaved = 1;
    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    EXPECT_EQ(form->windowTitle(), path);
    EXPECT_EQ(form->Textbox3[1]->value(), 12000);
    EXPECT_EQ(form->TextBox2[1]->value(), 1200);
    form->ComStartCalc->click();
    EXPECT_NEAR(model.Design.EtaBending, 42.3209, 1e-4);
    EXPECT_EQ(form->Label2[1]->text(), QStringLiteral("Biegung:  eta = 42,32 > 1,00 !!!"));
    form->mnuFSave_Click();
    EXPECT_EQ(readAll(path), bytes);
}

// A file whose strength or modulus is 0 or less opens as it stands; the
// checks that need the value say in the window that they cannot be made
// (fire design is on in the sample, with vibration and tilting; a tilting
// length of 9 m lies beyond 140 x 0,12² / 0,24 = 8,4 m, so that G,mean
// enters).
TEST_F(MainWindowTest, StrengthsAndModuliOfZeroOrLessOpenAndTheirChecksSaySo)
{
    struct Case {
        const char* what;
        QByteArray values;
        std::map<int, QString> lines; // Label2 index -> text
    };
    const Case cases[] = {
        {"fm,k 0", "0,2.5,24,2.7,11600,720,1.3,1,#TRUE#",
         {{1, QStringLiteral("Biegung: kein Nachweis möglich (fm,k <= 0) !")},
          {6, QStringLiteral("Brandbemessung: kein vollständiger Nachweis möglich (fm,k <= 0) !")}}},
        {"fv,k -2,5", "24,-2.5,24,2.7,11600,720,1.3,1,#TRUE#",
         {{2, QStringLiteral("Schub (Querkraft): kein Nachweis möglich (fv,k <= 0) !")},
          {6, QStringLiteral("Brandbemessung: kein vollständiger Nachweis möglich (fv,k <= 0) !")}}},
        {"fc,90,k 0", "24,2.5,24,0,11600,720,1.3,1,#TRUE#",
         {{3, QStringLiteral("Pressung: kein Nachweis möglich (fc,90,k <= 0) !")}}},
        {"E0,mean 0", "24,2.5,24,2.7,0,720,1.3,1,#TRUE#",
         {{1, QStringLiteral("Biegung: kein Nachweis möglich (E0,05 <= 0) !")},
          {4, QStringLiteral("Durchbiegung: kein Nachweis möglich (E0,mean <= 0) !")},
          {5, QStringLiteral("Schwingung: kein Nachweis möglich (E0,mean <= 0) !")}}},
        {"G,mean -720", "24,2.5,24,2.7,11600,-720,1.3,1,#TRUE#",
         {{1, QStringLiteral("Biegung: kein Nachweis möglich (G05 <= 0) !")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QList<QByteArray> lines = readAll(fixturePath("three_spans.tb3")).split('\n');
        lines[62] = "#TRUE#,2,#TRUE#,9\r";
        lines[64] = c.values + '\r';
        const QString path = file(QStringLiteral("null.tb3"));
        writeAll(path, lines.join('\n'));
        model.DataSaved = 1;
        dialogs->answerFile(path);
        form->mnuFOpen_Click();
        ASSERT_EQ(form->windowTitle(), path);
        form->ComStartCalc->click();
        for (const auto& [line, text] : c.lines) {
            EXPECT_EQ(form->Label2[std::size_t(line)]->text(), text) << line;
            EXPECT_TRUE(form->Label2[std::size_t(line)]->styleSheet().contains(QStringLiteral("128, 0, 0"))) << line;
        }
    }
}

TEST_F(MainWindowTest, UnreadFileLeavesThePositionsName)
{
    QByteArray damaged = readAll(fixturePath("three_spans.tb3"));
    damaged.replace(0, 1, "12"); // twelve spans
    unreadFileLeavesThePositionsName(QStringLiteral(".tb3"), damaged);
}

TEST_F(MainWindowTest, DamagedOrUnreadableFilesAreRefusedAndThePositionStays)
{
    QByteArray bytes = readAll(fixturePath("three_spans.tb3"));
    bytes.replace(0, 1, "12"); // twelve spans
    writeAll(file(QStringLiteral("bad.tb3")), bytes);
    form->Com1_Click(0);
    model.DataSaved = 1;
    dialogs->answerFile(file(QStringLiteral("bad.tb3")));
    messages.expect(QStringLiteral("beschädigt"));
    form->mnuFOpen_Click();
    EXPECT_EQ(form->Tabelle1->Rowcount(), 2);
    EXPECT_EQ(model.SpanCount, 2);

    messages.expect(QStringLiteral("Die Datei konnte nicht gelesen werden"));
    form->openDataFile(file(QStringLiteral("fehlt.tb3")));
    EXPECT_EQ(model.SpanCount, 2);
    EXPECT_EQ(messages.pending(), 0);
}

// An older, shorter file opens without a word; what it lacks takes the
// new-file values, its zeros the working values, and the loads near the
// supports are reduced, whatever it held for that.
TEST_F(MainWindowTest, ShortOlderFileOpensWithoutANotice)
{
    const QList<QByteArray> good = readAll(fixturePath("three_spans.tb3")).split('\n');
    QList<QByteArray> noReduction = good.mid(0, 370);
    ASSERT_TRUE(noReduction[369].startsWith("1,#FALSE#,#TRUE#,"));
    noReduction[369].replace(10, 6, "#FALSE#");
    QList<QByteArray> zeroKc90 = good;
    zeroKc90[369] = noReduction[369];
    zeroKc90[371] = "0\r";
    const struct {
        const char* name;
        QByteArray bytes;
        bool reduced;
    } cases[] = {
        {"alt.tb3", noReduction.join('\n') + '\n', true},
        {"null.tb3", zeroKc90.join('\n'), false},
    };
    for (const auto& c : cases) {
        form->Check5->setValue(1);
        ASSERT_TRUE(model.SnowExceptionalOnly);
        writeAll(file(QString::fromLatin1(c.name)), c.bytes);
        model.DataSaved = 1;
        dialogs->answerFile(file(QString::fromLatin1(c.name)));
        form->mnuFOpen_Click();
        EXPECT_TRUE(messages.shown().isEmpty()) << c.name;
        EXPECT_EQ(model.SpanCount, 3) << c.name;
        EXPECT_EQ(model.SupportKc90(2), 1) << c.name; // the beam's one value
        EXPECT_EQ(model.ReduceNearSupportLoads, c.reduced) << c.name;
    }
    EXPECT_EQ(form->Check5->Value(), 0);
    EXPECT_FALSE(model.SnowExceptionalOnly);
}

TEST_F(MainWindowTest, StoredActionBeyondFourReadsAsOtherWithANotice)
{
    QList<QByteArray> lines = readAll(fixturePath("three_spans.tb3")).split('\n');
    lines[29] = "7\r";
    writeAll(file(QStringLiteral("akt.tb3")), lines.join('\n'));
    model.DataSaved = 1;
    dialogs->answerFile(file(QStringLiteral("akt.tb3")));
    messages.expect(QStringLiteral("als \"4 = sonstige veränderliche Einwirkungen\" übernommen"));
    form->mnuFOpen_Click();
    EXPECT_EQ(form->Tabelle2->Value(Cell(2), Cell(9)).num(), 4);
    EXPECT_EQ(messages.pending(), 0);
}

// An end condition no option offers opens hinged, and the notice names it.
TEST_F(MainWindowTest, EndConditionWithoutAnOptionOpensHingedWithANotice)
{
    QList<QByteArray> lines = readAll(fixturePath("three_spans.tb3")).split('\n');
    lines[1] = "2,7\r";
    writeAll(file(QStringLiteral("ende.tb3")), lines.join('\n'));
    model.DataSaved = 1;
    dialogs->answerFile(file(QStringLiteral("ende.tb3")));
    messages.expectExactly(QStringLiteral("Die Datei ") + file(QStringLiteral("ende.tb3"))
                               + QStringLiteral(" hält an diesen Stellen eine Auswahl, die es im Programm nicht gibt; "
                                                "gewählt ist die einer neuen Datei:\n"
                                                "Zeile 2: Lagerung links = 7, gelesen als „gelenkig gelagert“"),
                           QStringLiteral(" Hinweis"));
    form->mnuFOpen_Click();
    EXPECT_EQ(messages.pending(), 0);
    EXPECT_EQ(form->Tabelle1->Rowcount(), 3);
    EXPECT_TRUE(form->Option1[0]->isChecked());
    EXPECT_TRUE(form->Option2[2]->isChecked());
    EXPECT_EQ(model.LeftEndCondition, 0);
    EXPECT_EQ(model.RightEndCondition, 2);
}

// The span column is the table's width less 640 twips at every window size,
// down to the smallest the window takes.
TEST_F(MainWindowTest, SpanColumnFollowsTheTableAtAnySize)
{
    form->show();
    settle();
    QWidget* area = form->client();
    const QSize start = area->size();
    const QSize chrome = form->size() - start;
    for (const QSize size : {start, QSize(start.width() / 4, start.height() / 2), QSize(1, 1)}) {
        form->resize(chrome + size);
        settle();
        form->relayout();
        EXPECT_NEAR(form->Tabelle1->ColWidth(Cell(1)), platform::twipsWidth(form->Tabelle1) - 640, 1)
            << size.width();
    }
    ASSERT_EQ(form->Tabelle1->Rowcount(), 1);
    EXPECT_EQ(form->Tabelle1->Value(Cell(1), Cell(1)).num(), 5.0);
}

TEST_F(MainWindowTest, ResizeTakesAPendingCellEditFirst)
{
    if (const char* skipped = resizeWithAPendingSpanEdit(QStringLiteral("7,5")))
        GTEST_SKIP() << skipped;
    EXPECT_EQ(model.spanLength(1), 7.5);
    EXPECT_EQ(form->Tabelle1->Value(Cell(1), Cell(1)).num(), 7.5);
}

TEST_F(MainWindowTest, CheckAndOptionCaptionsFitTheirBoxes)
{
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>()) {
        const bool check = qobject_cast<QCheckBox*>(b) != nullptr;
        if (!check && !qobject_cast<QRadioButton*>(b))
            continue;
        QStyle* st = b->style();
        const int box = st->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth)
            + st->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing);
        EXPECT_LE(box + b->fontMetrics().horizontalAdvance(b->text()), b->width())
            << b->text().toStdString() << " " << b->font().family().toStdString() << " " << b->font().pointSizeF();
    }
}

TEST_F(MainWindowTest, SectionLabelFollowsANewSizeAtOnce)
{
    if (!platform::test::showActive(form.get()))
        GTEST_SKIP() << "no active window on this platform";
    settle();
    ASSERT_TRUE(model.RedrawAlways);
    form->Zeichnen1();
    const QImage before = form->Picture1->Image();
    QLineEdit* height = form->Textbox5[1]->field();
    height->setFocus();
    settle();
    if (!height->hasFocus())
        GTEST_SKIP() << "no focus on this platform";
    height->selectAll();
    platform::test::typeText(height, QStringLiteral("30"));
    form->Textbox5[0]->field()->setFocus();
    settle();
    ASSERT_EQ(model.SectionHeight, 30);
    const QImage after = form->Picture1->Image();
    EXPECT_NE(after, before);
    form->Zeichnen1();
    EXPECT_EQ(form->Picture1->Image(), after); // already the drawing of 10/30
}

// A file of a listed strength class, opened or a new position begun while
// the cursor stands in a value box of "anderes Material": the list's choice
// disables the box under the cursor halfway through the fill. The position
// that comes up is the file's (three spans 4 / 6,5 / 3 m, two loads, 12/24 cm)
// or the new one's (one span of 5 m, no loads, 10/20 cm), not the one before.
TEST_F(MainWindowTest, LeavingAMaterialBoxWhileTheControlsAreFilledKeepsTheirPosition)
{
    if (!platform::test::showActive(form.get()))
        GTEST_SKIP() << "no active window on this platform";
    struct Case {
        const char* what;
        bool open;
        std::vector<double> spans;
        int loads;
        double width, height;
    };
    const Case cases[] = {
        {"open", true, {4, 6.5, 3}, 2, 12, 24},
        {"new", false, {5}, 0, 10, 20},
    };
    writeAll(file(QStringLiteral("pos.tb3")), readAll(fixturePath("three_spans.tb3")));
    for (const Case& c : cases) {
        // The position before: two spans of 7 m with one load on each.
        editSpans({7, 7});
        editLoads({load(1, 2, 1, 0), load(2, 2, 1, 0)});
        form->MaterialBox->setListIndex(OtherMaterial - 1);
        form->TransferInput();
        ASSERT_EQ(model.SpanCount, 2) << c.what;
        QLineEdit* fmk = form->TextBox2[1]->field();
        ASSERT_TRUE(fmk->isEnabled()) << c.what;
        fmk->setFocus();
        settle();
        if (!fmk->hasFocus())
            GTEST_SKIP() << "no focus on this platform";
        model.DataSaved = 1;
        if (c.open) {
            dialogs->answerFile(file(QStringLiteral("pos.tb3")));
            form->mnuFOpen_Click();
        } else {
            form->NewDataFile();
        }
        settle();
        if (!c.open)
            closeProjectDialog();
        ASSERT_FALSE(fmk->hasFocus()) << c.what; // the fill took the box away
        const std::vector<double> shown = spans();
        EXPECT_EQ(shown, c.spans) << c.what;
        ASSERT_EQ(model.SpanCount, int(c.spans.size())) << c.what;
        for (int i = 1; i <= model.SpanCount; ++i)
            EXPECT_EQ(model.spanLength(i), c.spans[std::size_t(i - 1)]) << c.what << " span " << i;
        EXPECT_EQ(form->Tabelle2->Rowcount(), c.loads) << c.what;
        EXPECT_EQ(model.LoadCount, c.loads) << c.what;
        EXPECT_EQ(model.SectionWidth, c.width) << c.what;
        EXPECT_EQ(model.SectionHeight, c.height) << c.what;
    }
}

// A file opened or a new position begun while the cursor stands in a span
// cell and a result request or a file menu command waits: emptying the spans
// table ends the entry, whose end processes the waiting command. The position
// that comes up is the file's (three spans 4 / 6,5 / 3 m and the loads
// reading it gives) or the new one's (one span of 5 m, no loads, hinged
// ends), not the one before, nor its left cantilever of 2 m and fixed right
// end; a waiting save or close request writes the new position with its
// number 1 (not 7b), and a waiting "Öffnen" follows "Neu" and brings up the
// file under its own name, number and date. A "Neu" in the middle of an
// opened file's fill runs there and leaves the new position.
// In the middle of an opened file's fill a save, also the close box's, runs
// at once and writes the file as read; the rest of the fill then counts the
// position as unsaved, as any opening does.
TEST_F(MainWindowTest, AResultRequestWhileTheControlsAreFilledKeepsTheirPosition)
{
    if (!platform::test::showActive(form.get()))
        GTEST_SKIP() << "no active window on this platform";
    writeAll(file(QStringLiteral("pos.tb3")), readAll(fixturePath("three_spans.tb3")));
    Model read;
    ASSERT_EQ(readDataFile(file(QStringLiteral("pos.tb3")), read).outcome, ReadOutcome::Loaded);
    // The file's horizontal load: gy = 0,25 kN/m over the spans 4 + 6,5 + 3 m
    // and the right cantilever of 1,5 m, nothing else in y. The supports
    // carry all of it: sum of Fy from g = 0,25 * (13,5 + 1,5) = 3,75 kN.
    // A new position has no load in y, so no Fy at all.
    ASSERT_EQ(read.BeamLoadGy, 0.25);
    ASSERT_EQ(read.LeftCantileverLength, 0);
    ASSERT_EQ(read.RightCantileverLength, 1.5);
    struct Case {
        const char* what;
        bool open;
        std::vector<double> spans;
        int button;                 // moments, or the result view, which reads the system first
        double supportForcesFromGy; // summed over the view's "Fy aus g" column
        const char* menu = nullptr; // or this file menu command waits
        int graphicAfter = -1;      // the window's graphic at the end, where checked
        bool unloadedBefore = false; // the position before: no load, no self weight
        int graphicDuring = -1;     // the graphic the click leaves inside the fill, where checked
        bool closeBox = false;      // or the close box's request waits
    };
    // A moments line drawn while the controls are filled (graphic 4) is
    // covered by the closing system drawing (graphic 1). After an unloaded
    // position the click, run in the fill, still answers that no load was
    // entered, and the system comes up.
    // A screenshot is taken when clicked, of the drawing shown then: during
    // "Neu" still the one from before.
    const Case cases[] = {{"open, moments", true, {4, 6.5, 3}, 16, 0, nullptr, 1, false, 4},
                          {"open after an unloaded position, moments", true, {4, 6.5, 3}, 16, 0, nullptr, 1, true},
                          {"open, result view", true, {4, 6.5, 3}, 26, 3.75},
                          {"open, screenshot", true, {4, 6.5, 3}, 33, 0},
                          {"new, moments", false, {5}, 16, 0, nullptr, 1, false, 4},
                          {"new after an unloaded position, moments", false, {5}, 16, 0, nullptr, 1, true},
                          {"new, screenshot", false, {5}, 33, 0},
                          {"new, result view", false, {5}, 26, 0},
                          {"open, new", true, {5}, 0, 0, "&Neu"},
                          {"new, open", false, {4, 6.5, 3}, 0, 0, "&Öffnen"},
                          {"new, new", false, {5}, 0, 0, "&Neu"},
                          {"new, save", false, {5}, 0, 0, "&Speichern"},
                          {"new, close box", false, {5}, 0, 0, nullptr, -1, false, -1, true},
                          {"open, save", true, {4, 6.5, 3}, 0, 0, "&Speichern"},
                          {"open, close box", true, {4, 6.5, 3}, 0, 0, nullptr, -1, false, -1, true},
                          {"open, toolbar save", true, {4, 6.5, 3}, 3, 0},
                          {"new, toolbar save", false, {5}, 3, 0}};
    const QString saved = file(QStringLiteral("gesichert.tb3"));
    const QByteArray openedBefore = readAll(file(QStringLiteral("pos.tb3")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString menu = c.menu ? QString::fromUtf8(c.menu) : QString();
        // A waiting "Neu" or "Öffnen" decides which position comes up.
        const bool fileComesUp = menu == QStringLiteral("&Öffnen") || (c.open && menu != QStringLiteral("&Neu"));
        // Each case from a fresh position, without the cantilever loads of
        // a file opened before.
        form->NewDataFile();
        closeProjectDialog();
        // The position before: two spans of 7 m with one load on each.
        editSpans({7, 7});
        if (c.unloadedBefore)
            form->Check8->setValue(0);
        else
            editLoads({load(1, 2, 1, 0), load(2, 2, 1, 0)});
        form->Option1[2]->setValue(true);
        form->Textbox1[0]->setValue(2);
        form->Option2[1]->setValue(true);
        form->TransferInput();
        ASSERT_EQ(model.NoLoadsEntered, c.unloadedBefore);
        model.suite.project.PositionNumber = Cell(QStringLiteral("7b"));
        ASSERT_EQ(model.LeftCantileverLength, 2);
        ASSERT_EQ(model.RightEndCondition, 1);
        form->Tabelle1->Picture2_MouseDown(1, 0, 1000, 400); // span 2
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), form->Tabelle1->textEditor(0)->field());
        model.DataSaved = 1;
        const QImage before = form->Picture1->Image().convertToFormat(QImage::Format_RGB888);
        const QString shot = file(QStringLiteral("shot.bmp"));
        if (c.button == 33) {
            ASSERT_FALSE(platform::test::onePlainColour(before)) << "the window shows no drawing";
        }
        if (c.unloadedBefore)
            messages.expectExactly(QStringLiteral("Es wurde noch keine Belastung eingegeben!"), QStringLiteral("Hinweis"));
        bool clickedInFill = false;
        int graphicDuring = -1;
        QImage shownAtClick;
        bool shotWrittenInFill = false;
        if (c.menu) {
            QAction* command = menuAction(menu);
            ASSERT_NE(command, nullptr);
            QTimer::singleShot(0, form.get(), [command] { command->trigger(); });
        } else if (c.closeBox) {
            QTimer::singleShot(0, form.get(), [this] { form->close(); });
        } else {
            QTimer::singleShot(0, form.get(), [this, c, &clickedInFill, &graphicDuring, &shownAtClick, &shotWrittenInFill, shot] {
                clickedInFill = form->FillingControls;
                shownAtClick = form->Picture1->Image().convertToFormat(QImage::Format_RGB888);
                form->Toolbar1_ButtonClick(c.button);
                graphicDuring = model.CurrentGraphic;
                shotWrittenInFill = !QImage(shot).isNull();
            });
        }
        if (c.open)
            dialogs->answerFile(file(QStringLiteral("pos.tb3")));
        QFile::remove(saved);
        // A "Neu" waiting for "Neu" is answered "Ja" to its save question.
        const bool saves = menu == QStringLiteral("&Speichern") || c.button == 3 ||
                           (menu == QStringLiteral("&Neu") && !c.open);
        if (saves && !c.open)
            dialogs->answerFile(saved); // the new position has no name yet
        // A save in the middle of "Öffnen" goes to the file's own name; the
        // modification time shows that it wrote.
        const bool savesOpened = c.open && (saves || c.closeBox);
        const QDateTime longAgo(QDate(2000, 1, 1), QTime(0, 0));
        if (savesOpened) {
            QFile stamped(file(QStringLiteral("pos.tb3")));
            ASSERT_TRUE(stamped.open(QIODevice::ReadWrite));
            ASSERT_TRUE(stamped.setFileTime(longAgo, QFileDevice::FileModificationTime));
        }
        if (c.closeBox) {
            // Saved, the program left running. The fill has marked the
            // position changed before its spans table lets the close in.
            messages.expectExactly(kSaveQuestion, QStringLiteral("Datei Schließen"), platform::vbYes);
            if (!c.open)
                dialogs->answerFile(saved);
            messages.expectExactly(QStringLiteral("Wollen Sie das Programm wirklich beenden ?"),
                                   QStringLiteral("Achtung"), platform::vbNo);
        }
        if (c.button == 33) {
            // The dialog takes an existing file only.
            writeAll(shot, QByteArray("old"));
            dialogs->answerFile(shot);
            messages.expect(QStringLiteral("shot.bmp ist bereits vorhanden"), platform::vbYes);
        }
        // The position just filled counts as unsaved: the waiting command asks.
        if (menu == QStringLiteral("&Neu"))
            messages.expectExactly(kSaveQuestion, QStringLiteral("Neue Datei"), c.open ? platform::vbNo : platform::vbYes);
        if (menu == QStringLiteral("&Öffnen")) {
            messages.expectExactly(kSaveQuestion, QStringLiteral("Datei öffnen"), platform::vbNo);
            dialogs->answerFile(file(QStringLiteral("pos.tb3")));
        }
        if (c.open) {
            form->mnuFOpen_Click();
        } else {
            form->NewDataFile();
            closeProjectDialog();
        }
        QApplication::processEvents();
        if (menu == QStringLiteral("&Neu"))
            closeProjectDialog();
        platform::test::settle();
        EXPECT_EQ(messages.pending(), 0);
        EXPECT_EQ(dialogs->pending(), 0);
        const int loads = fileComesUp ? read.LoadCount : 0;
        std::vector<double> used = beams::test::spanLengths(model);
        EXPECT_EQ(used, c.spans);
        EXPECT_EQ(form->Tabelle2->Rowcount(), loads);
        EXPECT_EQ(model.LoadCount, loads);
        for (int r = 1; r <= std::min<int>(loads, model.LoadCount); ++r)
            for (int k = 1; k <= 10; ++k)
                EXPECT_EQ(model.LoadTable(r, k), read.LoadTable(r, k)) << "load " << r << ", value " << k;
        const int leftEnd = fileComesUp ? read.LeftEndCondition : 0;
        const int rightEnd = fileComesUp ? read.RightEndCondition : 0;
        EXPECT_EQ(model.LeftEndCondition, leftEnd);
        EXPECT_EQ(model.RightEndCondition, rightEnd);
        EXPECT_TRUE(form->Option1[std::size_t(leftEnd)]->isChecked());
        EXPECT_TRUE(form->Option2[std::size_t(rightEnd)]->isChecked());
        EXPECT_EQ(model.LeftCantileverLength, fileComesUp ? read.LeftCantileverLength : 0);
        EXPECT_EQ(model.RightCantileverLength, fileComesUp ? read.RightCantileverLength : 0);
        EXPECT_EQ(readAll(file(QStringLiteral("pos.tb3"))), openedBefore);
        if (menu == QStringLiteral("&Öffnen")) {
            // The file whole, also its name, number and date, not under
            // "Neue Datei" as number 1.
            const QString opened = file(QStringLiteral("pos.tb3"));
            EXPECT_EQ(model.suite.project.CurrentFileName.str(), opened);
            EXPECT_EQ(form->windowTitle(), opened);
            EXPECT_EQ(form->CmDialog1.FileName, opened);
            EXPECT_EQ(model.suite.project.PositionNumber.str(), read.suite.project.PositionNumber.str());
            EXPECT_EQ(model.suite.project.ProjectDate.str(), read.suite.project.ProjectDate.str());
        }
        if (savesOpened) {
            // Written as read, inside the fill: the rest of the fill leaves
            // the position counted as unsaved, as after any opening.
            EXPECT_GT(QFileInfo(file(QStringLiteral("pos.tb3"))).lastModified(), longAgo);
            EXPECT_EQ(model.DataSaved, 0);
        }
        if (c.graphicAfter >= 0)
            EXPECT_EQ(model.CurrentGraphic, c.graphicAfter);
        if (c.graphicDuring >= 0) {
            EXPECT_TRUE(clickedInFill);
            EXPECT_EQ(graphicDuring, c.graphicDuring);
        }
        if (c.button == 33) {
            EXPECT_TRUE(clickedInFill);
            EXPECT_TRUE(shotWrittenInFill);
            const QImage picture = QImage(shot).convertToFormat(QImage::Format_RGB888);
            ASSERT_FALSE(picture.isNull());
            // The picture shown when clicked; during "Neu" still the one from
            // before, not a cleared area.
            EXPECT_TRUE(picture == shownAtClick);
            if (!c.open) {
                EXPECT_TRUE(shownAtClick == before);
            }
        }
        if ((saves || c.closeBox) && !c.open) {
            // The file saved holds the new position: one span of 5 m, no
            // loads, hinged ends, position number 1.
            Model written;
            ASSERT_EQ(readDataFile(saved, written).outcome, ReadOutcome::Loaded);
            ASSERT_EQ(written.SpanCount, 1);
            EXPECT_EQ(written.spanLength(1), 5);
            EXPECT_EQ(written.LoadCount, 0);
            EXPECT_EQ(written.LeftEndCondition, 0);
            EXPECT_EQ(written.RightEndCondition, 0);
            EXPECT_EQ(written.suite.project.PositionNumber.str(), QStringLiteral("1"));
        }
        if (c.button == 26) {
            auto* view = platform::test::openWindow<Form23>();
            ASSERT_NE(view, nullptr);
            const QString text = view->Rbox1->Text();
            EXPECT_EQ(text.contains(QStringLiteral("gy über Gesamtlänge = 0,250 kN/m aus ständiger Last")), c.open);
            double fy = 0;
            const qsizetype at = text.indexOf(QStringLiteral("Fy aus g [kN]"));
            if (at >= 0)
                for (const QString& row : text.mid(at).split(QLatin1Char('\n')).mid(1)) {
                    const QStringList cells = row.split(QLatin1Char('\t'), Qt::SkipEmptyParts);
                    if (cells.size() < 4)
                        break;
                    fy += QLocale(QLocale::German).toDouble(cells[3]);
                }
            // Four supports rounded to 0,01 kN each.
            EXPECT_NEAR(fy, c.supportForcesFromGy, 0.02);
            view->ComEnde->click();
        }
        QApplication::processEvents();
    }
}

// "Neu", "Öffnen" or "S&peichern unter", from the menu or the toolbar (1, 2,
// 4), run at once in the middle of an opened file's fill (the cursor in a
// span cell, whose end of editing processes the waiting messages). The fill
// has marked the position changed before the command comes in, so "Neu" and
// "Öffnen" ask whether to save it (answered No). The fill then goes
// on with what the command left in the model: the new position (one span of
// 5 m, no loads, number 1, named " <Neue Datei>", saved later under a name
// asked for), or the second file whole (spans 4,5 / 6,5 m, gy 0,5 kN/m,
// number 12b) under its own name. "S&peichern unter" has emptied the name,
// which the fill's end shows as " <Neue Datei>" until the project data are
// closed; then the file as read is written under the new name. The file
// opened first is not written.
TEST_F(MainWindowTest, AFileCommandWhileAFileIsFilledInRunsInIt)
{
    if (!platform::test::showActive(form.get()))
        GTEST_SKIP() << "no active window on this platform";
    const QString opened = file(QStringLiteral("pos.tb3"));
    const QString second = file(QStringLiteral("zweite.tb3"));
    const QString saved = file(QStringLiteral("gesichert.tb3"));
    writeAll(opened, readAll(fixturePath("three_spans.tb3")));
    const QByteArray openedBefore = readAll(opened);
    Model read;
    ASSERT_EQ(readDataFile(opened, read).outcome, ReadOutcome::Loaded);
    // The second file has one span less, so a count taken from the first
    // file would show up as a third span.
    Model other = read;
    ASSERT_EQ(read.SpanCount, 3);
    other.SpanCount = 2;
    other.SpanData(1, 1) = 4.5;
    other.BeamLoadGy = 0.5;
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
        double gy;
        QString number;
        QString name; // the position's file name after the fill, also its caption
    } cases[] = {{"new", "&Neu", 0, {5}, 0, 0, QStringLiteral("1"), noName},
                 {"toolbar new", nullptr, 1, {5}, 0, 0, QStringLiteral("1"), noName},
                 {"open", "&Öffnen", 0, {4.5, 6.5}, read.LoadCount, 0.5, QStringLiteral("12b"), second},
                 {"toolbar open", nullptr, 2, {4.5, 6.5}, read.LoadCount, 0.5, QStringLiteral("12b"), second},
                 {"save as", "S&peichern unter", 0, {4, 6.5, 3}, read.LoadCount, 0.25, firstNumber, noName},
                 {"toolbar save as", nullptr, 4, {4, 6.5, 3}, read.LoadCount, 0.25, firstNumber, noName}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(saved);
        const QString menu = c.menu ? QString::fromUtf8(c.menu) : QString();
        const bool opens = menu == QStringLiteral("&Öffnen") || c.button == 2;
        const bool renews = menu == QStringLiteral("&Neu") || c.button == 1;
        // The position before: two spans of 7 m, number 7b, saved, the
        // cursor in span 2's cell.
        form->NewDataFile();
        closeProjectDialog();
        editSpans({7, 7});
        form->TransferInput();
        ASSERT_EQ(model.SpanCount, 2);
        model.suite.project.PositionNumber = Cell(QStringLiteral("7b"));
        ASSERT_NO_FATAL_FAILURE(enterSpan2Saved(model.DataSaved));
        bool ranInFill = false;
        ASSERT_NO_FATAL_FAILURE(postFileCommand(menu, c.button, [&] { ranInFill = form->FillingControls; }));
        dialogs->answerFile(opened);
        if (renews)
            messages.expectExactly(kSaveQuestion, QStringLiteral("Neue Datei"), platform::vbNo);
        if (opens) {
            messages.expectExactly(kSaveQuestion, QStringLiteral("Datei öffnen"), platform::vbNo);
            dialogs->answerFile(second);
        }
        form->mnuFOpen_Click();
        QApplication::processEvents();
        EXPECT_TRUE(ranInFill);
        EXPECT_EQ(messages.pending(), 0);
        EXPECT_EQ(dialogs->pending(), 0);
        std::vector<double> spans = beams::test::spanLengths(model);
        EXPECT_EQ(spans, c.spans);
        EXPECT_EQ(form->Tabelle1->Rowcount(), int(c.spans.size()));
        EXPECT_EQ(model.LoadCount, c.loads);
        EXPECT_EQ(form->Tabelle2->Rowcount(), c.loads);
        EXPECT_EQ(model.BeamLoadGy, c.gy);
        EXPECT_EQ(model.suite.project.PositionNumber.str(), c.number);
        EXPECT_EQ(model.suite.project.CurrentFileName.str(), c.name);
        EXPECT_EQ(form->windowTitle(), c.name);
        EXPECT_EQ(model.DataSaved, 0);
        if (!opens) {
            // The project data are up: "S&peichern unter" asks for the new
            // name once they are closed, the new position at its first save.
            ASSERT_NO_FATAL_FAILURE(closeProjectDataAndSaveUnder(saved, renews));
            Model written;
            ASSERT_EQ(readDataFile(saved, written).outcome, ReadOutcome::Loaded);
            spans = beams::test::spanLengths(written);
            EXPECT_EQ(spans, c.spans);
            EXPECT_EQ(written.LoadCount, c.loads);
            EXPECT_EQ(written.suite.project.PositionNumber.str(), c.number);
            EXPECT_EQ(model.DataSaved, 1);
        }
        EXPECT_EQ(readAll(opened), openedBefore);
    }
}

namespace {

class StartUpOnOtherColours : public MainWindowTest {
protected:
    void beforeLoad() override
    {
        MainWindowTest::beforeLoad();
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

TEST_F(MainWindowTest, AWindowTooLowForTheTabsStillPlacesWhatItCan)
{
    beams::test::expectTooLowWindowKeepsOnlyTheTabAreasHeight(*form, {form->Frame12, form->Frame5, form->Frame6, form->Frame10});
}

TEST_F(MainWindowTest, DrawingFrameAndTabPagesKeepTheirDesignedPlaces)
{
    beams::test::expectDrawingFrameAndPagesAtTheStartSize(*form, {form->Frame12, form->Frame5, form->Frame6, form->Frame10});
}

// The toolbar ends 375 twips short of the window's right edge, whether the
// window grows or shrinks; "Grafik stets aktualisieren" stays on it at
// (4000, 40) twips, between buttons 12 and 15.
TEST_F(MainWindowTest, ToolbarEndsShortOfTheWindowsRightEdge)
{
    form->show();
    settle();
    for (const QSize size : {QSize(1280, 960), QSize(1024, 768), QSize(900, 700)}) {
        form->resize(size);
        settle();
        platform::Toolbar* tb = form->toolbar();
        EXPECT_EQ(tb->width(), form->width() - platform::twipsToPixels(375)) << form->width();
        EXPECT_EQ(form->Check3->parentWidget(), tb);
        // 4000 / 15 = 266,7 and 40 / 15 = 2,7 pixels at 96 dpi.
        EXPECT_EQ(form->Check3->pos(), QPoint(267, 3)) << form->width();
        EXPECT_TRUE(form->Check3->isVisible());
        // Nothing of the toolbar lies over it.
        EXPECT_EQ(tb->childAt(form->Check3->geometry().center()), form->Check3);
        const auto button = [&](int i) { return tb->widgetForAction(tb->action(i))->geometry(); };
        EXPECT_LT(button(12).right(), form->Check3->x()) << form->width();
        EXPECT_GT(button(15).left(), form->Check3->geometry().right()) << form->width();
        for (int i = 1; i <= tb->buttonCount(); ++i)
            if (tb->buttonStyle(i) != platform::tbrPlaceholder) {
                EXPECT_TRUE(tb->widgetForAction(tb->action(i))->isVisible()) << i << " " << form->width();
                EXPECT_TRUE(tb->rect().contains(button(i))) << i << " " << form->width();
            }
    }
    form->hide();
}

// A load kind read with a fraction shows the entry at position kind - 1
// rounded half to even. Where that entry is 1, 5, 6 or 10, whose row rules
// or point-load flags test the kind itself, or where the load cases round
// to another one (2,5 is 2), the cell takes the entry; a fraction showing
// 2, 3, 4, 7, 8 or 9 stays, and the rules of those kinds, testing the kind
// itself, leave the row as it is. The row on span 1 (4 m) has G 7 left
// and 2 right, x 1 (no other load there starts at 1) and the length of the
// case. Three spans: the permanent case in z is 8 (3 + 2) + 2 = 42, the one
// in y 41.
TEST_F(MainWindowTest, AFractionalLoadKindTakesTheEntryItsListShows)
{
    const struct {
        const char* stored;
        const char* length;
        double cell;           // the kind cell, in the model and saved
        const char* text;      // the entry the list shows
        int caseEntry;         // the permanent load's kind, + 5 in y
        double x, len, gRight; // after the row rules
    } cases[] = {
        {"2.7", "2", 2.7, "3 = Einzelmoment um y", 3, 1, 2, 2},
        {"3.3", "2", 3.3, "3 = Einzelmoment um y", 3, 1, 2, 2},
        {"4.4", "2", 4.4, "4 = Trapezlast z", 4, 1, 2, 2},
        {"8.6", "2", 8.6, "9 = Trapezlast y", 9, 1, 2, 2},
        {"9.2", "2", 9.2, "9 = Trapezlast y", 9, 1, 2, 2},
        {"3", "2", 3, "3 = Einzelmoment um y", 3, 1, 0, 0},
        {"4", "2", 4, "4 = Trapezlast z", 4, 0, 0, 2},
        {"1.4", "2", 1, "1 = Einzellast z", 1, 1, 0, 0},
        {"5.6", "2", 6, "6 = Einzellast y", 6, 1, 0, 0},
        {"7.2", "2", 7.2, "7 = Gleichlast y", 7, 1, 2, 2},
        {"1.7", "2", 1.7, "2 = Gleichlast z", 2, 1, 2, 2},
        {"7", "2", 7, "7 = Gleichlast y", 7, 0, 0, 0},
        {"6.5", "2", 7, "7 = Gleichlast y", 7, 0, 0, 0},
        {"2.5", "2", 3, "3 = Einzelmoment um y", 3, 1, 0, 0},
        {"1.5", "2", 1, "1 = Einzellast z", 1, 1, 0, 0},
        {"4.6", "0", 5, "5 = Teiltrapezlast z", 5, 0, 4, 2},
        {"5.2", "2", 5, "5 = Teiltrapezlast z", 5, 1, 2, 2},
        {"5.5", "2", 5, "5 = Teiltrapezlast z", 5, 1, 2, 2},
        {"9.7", "0", 10, "10 = Teiltrapezlast y", 10, 0, 4, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        QList<QByteArray> lines = readAll(fixturePath("three_spans.tb3")).split('\n');
        lines[13 - 1] = QByteArray(c.stored) + '\r';
        lines[14 - 1] = QByteArray("7\r");
        lines[16 - 1] = QByteArray("2\r");
        lines[18 - 1] = QByteArray("1\r");
        lines[19 - 1] = QByteArray(c.length) + '\r';
        const QString path = file(QStringLiteral("kind.tb3"));
        writeAll(path, lines.join('\n'));
        model.DataSaved = 1;
        dialogs->answerFile(path);
        form->mnuFOpen_Click();
        ASSERT_GE(form->Tabelle2->Rowcount(), 1);
        EXPECT_EQ(form->Tabelle2->Value(Cell(1), Cell(2)).num(), c.cell);
        // Saving and the calculation take the table first.
        form->TransferInput();
        ASSERT_TRUE(model.LoadTable.inRange(1, 2));
        EXPECT_EQ(model.LoadTable(1, 2), c.cell);
        const QString saved = file(QStringLiteral("saved.tb3"));
        ASSERT_TRUE(saveDataFile(saved, model));
        EXPECT_EQ(readAll(saved).split('\n').value(13 - 1).trimmed().toDouble(), c.cell);
        Model computed = model;
        BuildLoadCases(computed);
        int entry = -1;
        for (int k : {41, 42})
            for (const beams::CaseLoad& l : computed.Results.LoadCases.at(k).spanLoads)
                if (l.member == 1 && l.x == 1)
                    entry = k == 42 ? l.kind : l.kind + 5;
        EXPECT_EQ(entry, c.caseEntry);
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
        kSaveQuestion, model.DataSaved, 5, [this] { return model.SpanData(1, 1); }, [this] { return model.LoadTable(1, 3); });
}
