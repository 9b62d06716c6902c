#include "ui_test_support.h"

#include "families/column/tests/start_fixture.h"

#include "programs/steelcolumn/app/dialogs.h"
#include "programs/steelcolumn/print/print_dialog.h"
#include "programs/steelcolumn/print/result_view.h"
#include "programs/steelcolumn/model/data_file.h"

#include "common/ui/info_graphic_dialog.h"
#include "platform/core/context.h"
#include "platform/core/file_save.h"
#include "platform/ui/controls.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/value_box.h"
#include "platform/testing/file_access.h"
#include "platform/testing/ui_input.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QStyle>

#include <functional>
#include <string>

#include <sys/stat.h>

using namespace steelcolumn;
using steelcolumn::test::MainWindowTest;
using steelcolumn::test::openWindow;
using steelcolumn::test::readAll;
using steelcolumn::test::settle;
using steelcolumn::test::writeAll;

namespace {

using platform::test::kSaveQuestion;

class Steelcolumn : public MainWindowTest {
protected:
    QString boxText(platform::ValueBox2* b) const { return b->field()->text(); }
    Model& m() { return form->model(); }
};

using SteelcolumnStart = columns::testing::StartUnderProjectDialog<MainWindowTest>;

// HEA.dat a folder, HEB.dat a named pipe, the own profiles' file a folder:
// none can be opened. IPEa.dat announces more rows than it holds; IPEo.dat
// and IPEv.dat count 2.5 and 3.5 rows, taken as whole numbers.
class SteelcolumnWithTablesNotOpened : public Steelcolumn {
protected:
    void prepareFolder() override
    {
        ASSERT_TRUE(QFile::remove(file(QStringLiteral("HEA.dat"))));
        ASSERT_TRUE(QDir().mkdir(file(QStringLiteral("HEA.dat"))));
        ASSERT_TRUE(QFile::remove(file(QStringLiteral("HEB.dat"))));
        ASSERT_EQ(::mkfifo(QFile::encodeName(file(QStringLiteral("HEB.dat"))).constData(), 0600), 0);
        QFile::remove(file(QStringLiteral("Profildatei2.dat")));
        ASSERT_TRUE(QDir().mkdir(file(QStringLiteral("Profildatei2.dat"))));
        const QByteArray row = "\"IPE 80 A\",78,46,3.3,4.2,5,\"a\",\"b\"\r\n";
        writeAll(file(QStringLiteral("IPEa.dat")), "3\r\n" + row);
        writeAll(file(QStringLiteral("IPEo.dat")), "2.5\r\n" + row + row + row);
        writeAll(file(QStringLiteral("IPEv.dat")), "3.5\r\n" + row);
    }
};

} // namespace

TEST_F(SteelcolumnStart, ShowsTheNewColumnUnderTheProjectDialog)
{
    auto* project = openWindow<common::ProjectDataDialog>();
    ASSERT_NE(project, nullptr);
    EXPECT_FALSE(form->isEnabled());
    EXPECT_TRUE(form->Option2[0]->Value());
    EXPECT_EQ(form->Option2[0]->text(), QStringLiteral("Pendelstütze"));
    EXPECT_EQ(form->Textbox1[4]->value(), 3.0);
    EXPECT_EQ(form->Textbox1[0]->field()->text(), QStringLiteral("1,00"));
    EXPECT_EQ(form->Textbox1[2]->field()->text(), QStringLiteral("1,00"));
    EXPECT_TRUE(form->Option2[3]->Value());
    EXPECT_EQ(form->Option2[3]->text(), QStringLiteral("S235"));
    EXPECT_FALSE(form->Command13->isEnabled());
    EXPECT_EQ(form->Textbox7->value(), 1.1);
    EXPECT_EQ(form->Textbox7->field()->text(), QStringLiteral("1,1"));
    EXPECT_EQ(form->ComboProfile->ListCount(), 19);
    EXPECT_EQ(form->ComboProfile->Text(), QStringLiteral("IPE"));
    EXPECT_EQ(form->ComboProfile2->Text(), QStringLiteral("IPE 80"));
    const Model& m = form->model();
    ASSERT_EQ(m.NodeLoadCount, 2);
    EXPECT_EQ(m.NodeLoads(1, 3), 1.0f); // G
    EXPECT_EQ(m.NodeLoads(1, 4), 50.0f);
    EXPECT_EQ(m.NodeLoads(2, 3), 4.0f); // Q
    EXPECT_EQ(m.NodeLoads(2, 4), 20.0f);
    EXPECT_EQ(m.ProfileName, QStringLiteral("IPE 80"));
    EXPECT_GT(m.section.SectionArea, 7.0);
    EXPECT_EQ(form->Label5[4]->text(), QStringLiteral("|max.fy| = 0,00 cm   /   |max.fz| = 0,00 cm"));
    EXPECT_EQ(form->statusBar()->panelText(1), QStringLiteral("  Colsteva - DIN 18800"));
    EXPECT_FALSE(form->Check3->isEnabled());
    EXPECT_EQ(form->DataSaved(), 1);
    project->ComEnde->click();
    settle();
    EXPECT_TRUE(form->isEnabled());
    // A first "Neu" asks nothing, a second one asks.
    form->mnuFNew_Click();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Neue Datei"));
    closeProjectDialog();
    messages.expectExactly(kSaveQuestion, QStringLiteral("Neue Datei"), platform::vbNo);
    form->mnuFNew_Click();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Neue Datei"));
    closeProjectDialog();
}

TEST_F(Steelcolumn, InputTransferCases)
{
    struct Case {
        const char* what;
        std::function<void(Form1&)> act;
        double betaY, betaZ;
    };
    const std::vector<Case> cases = {
        {"Eulerfall 3", [](Form1& f) { f.Option2[5]->setValue(true); }, 0.7, 0.7},
        {"back to Pendelstütze", [](Form1& f) { f.Option2[0]->setValue(true); }, 1.0, 1.0},
        {"typed factor survives a material change",
         [](Form1& f) {
             f.Textbox1[0]->setValue(1.3);
             f.Option2[4]->setValue(true);
         },
         1.3, 1.0},
        {"Kragstütze held in y at the head only",
         [](Form1& f) {
             f.Option2[1]->setValue(true);
             f.Option4[1]->setValue(true);
             f.Check3->setValue(1);
         },
         2.0, 0.7},
        {"free again clears the head-only hold",
         [](Form1& f) { f.Option4[0]->setValue(true); }, 2.0, 2.0},
    };
    for (const Case& c : cases) {
        c.act(*form);
        EXPECT_DOUBLE_EQ(m().BucklingFactorY, c.betaY) << c.what;
        EXPECT_DOUBLE_EQ(m().BucklingFactorZ, c.betaZ) << c.what;
    }
    EXPECT_FALSE(form->Check3->isEnabled());
    EXPECT_FALSE(m().HeldAtHeadOnly);
    EXPECT_EQ(boxText(form->Textbox1[2]), QStringLiteral("2,00"));
    EXPECT_EQ(m().YieldStrength, 360);

    // The frame column: design loads, no load tables.
    m().BarLoadCount = 1;
    m().ImpactLoadY = 3;
    form->Option2[2]->setValue(true);
    EXPECT_EQ(m().SystemKind, 3);
    EXPECT_EQ(form->Command1->text(), QStringLiteral("Bemessungslasten"));
    EXPECT_TRUE(form->Command1->isEnabled());
    EXPECT_FALSE(form->Command2->isEnabled());
    for (int c = 5; c <= 10; ++c)
        EXPECT_FALSE(form->forceLineButton(c)->isEnabled()) << c;
    EXPECT_FALSE(form->Check1->isEnabled());
    EXPECT_EQ(form->Check1->Value(), 0);
    EXPECT_EQ(m().NodeLoadCount, 0);
    EXPECT_EQ(m().BarLoadCount, 0);
    EXPECT_EQ(m().ImpactLoadY, 0);
    EXPECT_TRUE(form->Label5[4]->text().isEmpty());
    form->Option2[0]->setValue(true);
    EXPECT_EQ(form->Command1->text(), QStringLiteral("Knotenlasten eingeben"));
    EXPECT_TRUE(form->Check1->isEnabled());

    // Bar loads above the head come onto the 3 m column.
    m().BarLoadCount = 2;
    const float rows[2][7] = {{1, 1, 1, 5, 0, 5, 0}, {4, 1, 1, 2, 3, 2, 2}};
    for (int r = 1; r <= 2; ++r)
        for (int v = 1; v <= 7; ++v)
            m().BarLoads(r, v) = rows[r - 1][v - 1];
    form->Zuordnen();
    EXPECT_EQ(m().BarLoads(1, 6), 3.0f);
    EXPECT_EQ(m().BarLoads(2, 6), 0.0f);
    EXPECT_EQ(m().BarLoads(2, 7), 3.0f);
}

TEST_F(Steelcolumn, NewPositionSavesAndReadsBackByteForByte)
{
    const QString path = file(QStringLiteral("Pos1"));
    dialogs->answerFile(path);
    form->mnuFSave_Click();
    EXPECT_EQ(dialogs->fileRequests().back().fileName, QStringLiteral("1"));
    const QByteArray first = readAll(path + QStringLiteral(".cst"));
    EXPECT_EQ(first.count("\r\n"), 326);
    const QByteArray transfer = readAll(path + QStringLiteral(".abc"));
    // The header and the twenty foot values, nothing after them.
    EXPECT_EQ(transfer.count("\r\n"), 21);
    EXPECT_TRUE(transfer.startsWith("\"1\",\"\",#FALSE#\r\n"));
    EXPECT_TRUE(transfer.endsWith("\r\n"));
    EXPECT_EQ(form->DataSaved(), 1);
    EXPECT_EQ(form->windowTitle(), path + QStringLiteral(".cst"));

    form->Option2[5]->setValue(true);
    form->DataSaved() = 1;
    dialogs->answerFile(path + QStringLiteral(".cst"));
    form->mnuFOpen_Click();
    EXPECT_TRUE(form->Option2[0]->Value());
    EXPECT_EQ(m().BucklingFactorY, 1.0);
    // gamma M and H are stored as Singles; the boxes show them as written.
    EXPECT_EQ(form->Textbox7->field()->text(), QStringLiteral("1,1"));
    EXPECT_EQ(form->Textbox1[4]->field()->text(), QStringLiteral("3"));
    EXPECT_EQ(form->DataSaved(), 0);
    form->mnuFSave_Click();
    EXPECT_EQ(readAll(path + QStringLiteral(".cst")), first);
    // After a read "Neu" asks.
    form->DataSaved() = 0;
    messages.expectExactly(kSaveQuestion, QStringLiteral("Neue Datei"), platform::vbCancel);
    form->mnuFNew_Click();
    EXPECT_EQ(form->windowTitle(), path + QStringLiteral(".cst"));
}

TEST_F(Steelcolumn, OpenedFileSetsTheControls)
{
    Model f;
    f.SystemKind = 2;
    f.HeadRestraint = 3;
    f.HeldAtHeadOnly = true;
    f.BucklingFactorY = 0.7;
    f.BucklingFactorZ = 2.0;
    f.ColumnHeight = 4.5f;
    f.ProfileFamily = 13;
    f.ProfileIndex = 31;
    f.MaterialKind = 3;
    f.YieldStrength = 300;
    f.PartialFactorSteel = 1.2f;
    const QString path = file(QStringLiteral("held.cst"));
    writeAll(path, dataFileBytes(f));
    dialogs->answerFile(path);
    // A data file alone opens without a note on its missing load-transfer file.
    form->mnuFOpen_Click();
    EXPECT_TRUE(form->Option2[1]->Value());
    EXPECT_TRUE(form->Option4[2]->Value());
    EXPECT_EQ(form->Check3->Value(), 1);
    EXPECT_TRUE(form->Check3->isEnabled());
    EXPECT_EQ(m().BucklingFactorY, 0.7);
    EXPECT_EQ(m().BucklingFactorZ, 2.0);
    EXPECT_EQ(form->ComboProfile->Text(), QStringLiteral("Quadratrohr - warm"));
    EXPECT_EQ(form->ComboProfile2->Text(), QStringLiteral("SHS 100x100x5"));
    EXPECT_EQ(m().YieldStrength, 300);
    EXPECT_TRUE(form->Command13->isEnabled());
    EXPECT_EQ(m().ColumnHeight, 4.5f);
}

// A system, restraint or material code outside the options sets no option:
// the options on before the open stay on, and the calculation after the
// open takes its values from them. A profile beyond its family's list: the
// reading's input transfer finds no profile chosen, and the list then shows
// the family's first.
TEST_F(Steelcolumn, CodesOutsideTheOptionsSetNoOption)
{
    form->Option2[1]->setValue(true); // "Kragstütze"
    form->Option4[1]->setValue(true); // "in y-Richtung fest"
    form->Option2[4]->setValue(true); // "S355"
    form->Zuordnen();
    Model f;
    f.SystemKind = 7;
    f.HeadRestraint = 5;
    f.MaterialKind = 9;
    f.ProfileFamily = 1;
    f.ProfileIndex = 999;
    const QString path = file(QStringLiteral("codes.cst"));
    writeAll(path, dataFileBytes(f));
    form->DataSaved() = 1;
    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(form->windowTitle(), path);
    EXPECT_TRUE(form->Option2[1]->Value());
    EXPECT_TRUE(form->Option4[1]->Value());
    EXPECT_TRUE(form->Option2[4]->Value());
    for (std::size_t i : {std::size_t(0), std::size_t(2), std::size_t(3), std::size_t(5), std::size_t(6)})
        EXPECT_FALSE(form->Option2[i]->Value()) << i;
    EXPECT_FALSE(form->Option4[0]->Value());
    EXPECT_FALSE(form->Option4[2]->Value());
    EXPECT_FALSE(form->Command13->isEnabled());
    EXPECT_EQ(m().SystemKind, 2);
    EXPECT_EQ(m().HeadRestraint, 2);
    EXPECT_EQ(m().MaterialKind, 2);
    EXPECT_EQ(m().YieldStrength, 360);
    EXPECT_EQ(form->ComboProfile2->ListIndex(), 0);
    EXPECT_EQ(m().ProfileIndex, 1);
    EXPECT_TRUE(m().design.NoValidProfile);
}

// A family code outside the family list (any 16-bit code) opens: the family
// list cannot show it and stays as it was (0 clears its choice), the code
// lists no profile, and the check says that no valid profile is chosen.
TEST_F(Steelcolumn, AFamilyOutsideTheListOpensWithoutAValidProfile)
{
    const QString path = file(QStringLiteral("family.cst"));
    for (int code : {0, -1, 20, 50, 51, 32767, -32768}) {
        SCOPED_TRACE(code);
        form->ComboProfile->setListIndex(6); // "HEB", a profile that can be designed
        form->ComboProfile2->setListIndex(2);
        ASSERT_FALSE(m().design.NoValidProfile);
        Model f;
        f.ProfileFamily = code;
        f.ProfileIndex = 3;
        writeAll(path, dataFileBytes(f));
        form->DataSaved() = 1;
        dialogs->answerFile(path);
        form->mnuFOpen_Click();
        EXPECT_TRUE(messages.shown().empty());
        EXPECT_EQ(form->windowTitle(), path);
        EXPECT_EQ(form->ComboProfile->ListIndex(), code == 0 ? -1 : 6);
        // The input transfer takes the family from the list, and the list of
        // profiles is then that family's.
        EXPECT_EQ(m().ProfileFamily, code == 0 ? 0 : 7);
        EXPECT_EQ(form->ComboProfile2->ListCount(), code == 0 ? 0 : state.profiles.count(7));
        EXPECT_TRUE(m().design.NoValidProfile);
        EXPECT_EQ(m().ResultLines[0], QStringLiteral("Kein gültiges Profil gewählt - kein Nachweis möglich!"));
        EXPECT_TRUE(m().ResultLines[1].isEmpty());
    }
}

TEST_F(Steelcolumn, WrongExtensionAndSavingUnderIt)
{
    QDir(platform::test::testProgramFolder()).mkdir(QStringLiteral("alt"));
    const QString old = file(QStringLiteral("alt/A.CST"));
    writeAll(old, dataFileBytes(Model()));
    messages.expectExactly(QStringLiteral("Datei passt nicht zum Programm!"), QStringLiteral(" Fehler"));
    dialogs->answerFile(old);
    form->mnuFOpen_Click();
    // The refused name stays the position's, and a save writes beside it
    // without asking.
    EXPECT_EQ(state.suite.project.CurrentFileName.str(), old);
    EXPECT_EQ(form->CmDialog1.FileName, old);
    form->mnuFSave_Click();
    EXPECT_TRUE(QFileInfo::exists(old + QStringLiteral(".cst")));
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("alt/A.CST.abc"))));
    EXPECT_EQ(readAll(old), dataFileBytes(Model()));
}

TEST_F(Steelcolumn, DamagedFileIsRefusedAndThePositionStays)
{
    form->Textbox1[4]->setValue(6);
    form->Zuordnen();
    form->DataSaved() = 1;
    QByteArray bytes = dataFileBytes(Model());
    bytes.replace("\r\n2,0\r\n", "\r\n11,0\r\n");
    const QString path = file(QStringLiteral("kaputt.cst"));
    writeAll(path, bytes);
    messages.expectExactly(QStringLiteral("Die Datei ") + path
                               + QStringLiteral(" konnte nicht geöffnet werden ! Die bisherige Position bleibt erhalten.\n"
                                 "Die Datei ist unvollständig oder beschädigt!\n"
                                 "Zeile 8: der Wert „11“ liegt außerhalb des zulässigen Bereichs von 0 bis 10."),
        QStringLiteral(" Fehler"));
    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    EXPECT_EQ(m().ColumnHeight, 6.0f);
    EXPECT_EQ(form->Textbox1[4]->value(), 6.0);
    EXPECT_EQ(m().NodeLoadCount, 2);
    EXPECT_EQ(form->DataSaved(), 1);
    EXPECT_TRUE(state.suite.project.CurrentFileName.str().isEmpty());

    // A copy cut to 12 lines: refused too, and the next save does not
    // overwrite it.
    const QString cut = file(QStringLiteral("kurz.cst"));
    const QByteArray whole = dataFileBytes(Model());
    qsizetype at = 0;
    for (int i = 0; i < 12; ++i)
        at = whole.indexOf('\n', at) + 1;
    writeAll(cut, whole.left(at));
    messages.expectExactly(QStringLiteral("Die Datei ") + cut
                               + QStringLiteral(" konnte nicht geöffnet werden ! Die bisherige Position bleibt erhalten.\n"
                                                "Die Datei ist unvollständig oder beschädigt!\n"
                                                "Die Datei endet nach Zeile 12, es fehlen weitere Werte."),
        QStringLiteral(" Fehler"));
    dialogs->answerFile(cut);
    form->mnuFOpen_Click();
    EXPECT_EQ(m().ColumnHeight, 6.0f);
    EXPECT_EQ(m().NodeLoadCount, 2);
    EXPECT_NE(form->windowTitle(), cut);
    EXPECT_TRUE(state.suite.project.CurrentFileName.str().isEmpty());
    EXPECT_EQ(readAll(cut), whole.left(at));
}

// An older file opens with a new position's values for what it does not
// hold, and the first profile for an index 0, without a word on them.
TEST_F(Steelcolumn, OlderFilesOpenWithoutANotice)
{
    Model f;
    f.ImpactLoadY = 9;
    f.ProfileIndex = 0;
    const QByteArray whole = dataFileBytes(f);
    const struct {
        const char* name;
        QByteArray bytes;
        double impact;
    } cases[] = {
        {"null.cst", whole, 9},
        // Without its last record, the impact loads.
        {"ohneAnprall.cst", whole.left(whole.lastIndexOf("\r\n", whole.size() - 3) + 2), 0},
    };
    for (const auto& c : cases) {
        const QString path = file(QString::fromUtf8(c.name));
        writeAll(path, c.bytes);
        m().ProfileIndex = 9;
        form->DataSaved() = 1;
        dialogs->answerFile(path);
        form->mnuFOpen_Click();
        EXPECT_TRUE(messages.shown().empty()) << c.name;
        EXPECT_EQ(m().ProfileIndex, 1) << c.name;
        EXPECT_EQ(m().ImpactLoadY, c.impact) << c.name;
        EXPECT_EQ(form->windowTitle(), path) << c.name;
        EXPECT_EQ(form->DataSaved(), 0) << c.name;
    }
}

// A file with values beyond the boxes opens without a word: the boxes show
// them, the calculation takes them, and a save writes the file as it was.
TEST_F(Steelcolumn, ValuesBeyondTheBoxesOpenShowAndSaveBack)
{
    Model f;
    f.ColumnHeight = 150;
    f.BucklingFactorY = 15;
    f.PartialFactorSteel = 20;
    f.NodeLoads(1, 4) = 60000;
    f.ImpactLoadZ = 20000;
    f.ImpactHeightZ = 2;
    const QByteArray bytes = dataFileBytes(f);
    const QString path = file(QStringLiteral("weit.cst"));
    writeAll(path, bytes);
    form->DataSaved() = 1;
    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(form->windowTitle(), path);
    EXPECT_EQ(form->Textbox1[4]->value(), 150.0);
    EXPECT_EQ(form->Textbox1[0]->value(), 15.0);
    EXPECT_EQ(form->Textbox7->value(), 20.0);
    EXPECT_EQ(m().ColumnHeight, 150.0f);
    EXPECT_EQ(m().BucklingFactorY, 15.0);
    EXPECT_EQ(m().PartialFactorSteel, 20.0f);
    EXPECT_EQ(m().NodeLoads(1, 4), 60000.0f);
    EXPECT_EQ(m().ImpactLoadZ, 20000.0);
    EXPECT_TRUE(m().ImpactPresent);
    form->mnuFSave_Click();
    EXPECT_EQ(readAll(path), bytes);
}

// A name shorter than three characters cannot be saved: the save fails with
// its message, the position stays unsaved and no dialog asks; blanks and a
// folder get ".cst" as any other name does.
TEST_F(Steelcolumn, ASaveWithAShortNameFailsAndOthersGetTheExtension)
{
    const QString before = QDir::currentPath();
    const QString folder = file(QStringLiteral("ordner")) + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(folder));
    const std::size_t asked = dialogs->fileRequests().size();
    for (const QString& name : {QString(), QStringLiteral("ab")}) {
        state.suite.project.CurrentFileName = common::Cell(name);
        form->DataSaved() = 0;
        messages.expectExactly(QStringLiteral("Die Datei ") + name
                                   + QStringLiteral(" konnte nicht gespeichert werden !\nDer Dateiname ist kürzer als drei Zeichen."),
                               QStringLiteral(" Fehler"));
        QDir::setCurrent(file(QString()));
        const bool saved = form->saveFile(false);
        QDir::setCurrent(before);
        EXPECT_FALSE(saved) << name.toStdString();
        EXPECT_EQ(form->DataSaved(), 0);
        EXPECT_EQ(messages.pending(), 0);
        EXPECT_FALSE(QFileInfo::exists(file(name + QStringLiteral(".cst"))));
    }
    for (const QString& name : {QStringLiteral("   "), folder}) {
        state.suite.project.CurrentFileName = common::Cell(name);
        form->DataSaved() = 0;
        QDir::setCurrent(file(QString()));
        const bool saved = form->saveFile(false);
        QDir::setCurrent(before);
        EXPECT_TRUE(saved) << name.toStdString();
        const QString written = name.startsWith(QLatin1Char('/')) ? name + QStringLiteral(".cst") : file(name + QStringLiteral(".cst"));
        EXPECT_TRUE(QFileInfo::exists(written)) << written.toStdString();
        EXPECT_EQ(state.suite.project.CurrentFileName.str(), name + QStringLiteral(".cst"));
        EXPECT_EQ(form->DataSaved(), 1);
    }
    EXPECT_EQ(dialogs->fileRequests().size(), asked);
}

TEST_F(Steelcolumn, CancelledSaveAsKeepsTheFileName)
{
    const QString path = file(QStringLiteral("a.cst"));
    dialogs->answerFile(path);
    form->mnuFSave_Click();
    form->mnuFSaveAs_Click();
    EXPECT_EQ(form->SaveAsPending(), 1);
    auto* d = openWindow<common::ProjectDataDialog>();
    ASSERT_NE(d, nullptr);
    dialogs->cancelFile();
    d->ComEnde->click();
    settle();
    EXPECT_EQ(state.suite.project.CurrentFileName.str(), path);
    form->Textbox1[4]->setValue(4);
    form->mnuFSave_Click();
    EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral(".cst"))));
    Model back;
    DataFileRead read;
    ASSERT_TRUE(readDataFile(path, back, &read));
    EXPECT_EQ(back.ColumnHeight, 4.0f);
}

TEST_F(Steelcolumn, YesThenCancelledSaveStopsTheNewPosition)
{
    form->Textbox1[4]->setValue(5);
    form->Zuordnen();
    form->DataSaved() = 0;
    messages.expectExactly(kSaveQuestion, QStringLiteral("Neue Datei"), platform::vbYes);
    dialogs->cancelFile();
    form->mnuFNew_Click();
    EXPECT_EQ(m().ColumnHeight, 5.0f);
    EXPECT_TRUE(form->PendingFileCommand.isEmpty());
    EXPECT_EQ(openWindow<common::ProjectDataDialog>(), nullptr);
    // Yes and a save: the new position follows once.
    messages.expectExactly(kSaveQuestion, QStringLiteral("Neue Datei"), platform::vbYes);
    dialogs->answerFile(file(QStringLiteral("vorher")));
    form->mnuFNew_Click();
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("vorher.cst"))));
    EXPECT_EQ(m().ColumnHeight, 3.0f);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Neue Datei"));
    closeProjectDialog();
}

TEST_F(Steelcolumn, EveryWayOutAsksForUnsavedChanges)
{
    form->DataSaved() = 0;
    messages.expectExactly(kSaveQuestion, QStringLiteral("Datei Schließen"), platform::vbCancel);
    EXPECT_FALSE(form->unload(platform::vbFormControlMenu));
    messages.expectExactly(kSaveQuestion, QStringLiteral("Datei Schließen"), platform::vbCancel);
    form->Toolbar1_ButtonClick(12);
    EXPECT_EQ(programEnds, 0);
    messages.expectExactly(kSaveQuestion, QStringLiteral("Datei Schließen"), platform::vbNo);
    form->mnuFClose_Click();
    EXPECT_EQ(programEnds, 1);
    // "Bdat.dat" written on closing.
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("Bdat.dat"))));
}

// Both ways out of the window, the close box and the toolbar's "Programm
// beenden", offer unsaved input for saving first; a saved position ends at once.
struct WayOutCase {
    const char* name;
    bool closeBox;
    bool saved;
};

class SteelcolumnWayOut : public Steelcolumn, public ::testing::WithParamInterface<WayOutCase> {
protected:
    void leave()
    {
        if (GetParam().closeBox)
            form->close();
        else
            form->Toolbar1_ButtonClick(12);
    }
};

TEST_P(SteelcolumnWayOut, UnsavedInputIsOfferedForSavingFirst)
{
    form->DataSaved() = GetParam().saved ? 1 : 0;
    if (!GetParam().saved) {
        messages.expectExactly(kSaveQuestion, QStringLiteral("Datei Schließen"), platform::vbCancel);
        leave();
        EXPECT_EQ(programEnds, 0);
        EXPECT_TRUE(form->isLoaded());
        messages.expectExactly(kSaveQuestion, QStringLiteral("Datei Schließen"), platform::vbNo);
    }
    leave();
    EXPECT_EQ(programEnds, 1);
    EXPECT_FALSE(form->isLoaded());
}

INSTANTIATE_TEST_SUITE_P(Ways, SteelcolumnWayOut,
    ::testing::Values(WayOutCase{"CloseBoxSaved", true, true}, WayOutCase{"CloseBoxUnsaved", true, false},
        WayOutCase{"ToolbarSaved", false, true}, WayOutCase{"ToolbarUnsaved", false, false}),
    [](const ::testing::TestParamInfo<WayOutCase>& i) { return std::string(i.param.name); });

TEST_F(Steelcolumn, ClickedChoicesCountAsUnsavedChanges)
{
    struct Case {
        const char* what;
        std::function<void(Form1&)> click;
    };
    const std::vector<Case> cases = {
        {"system", [](Form1& f) { f.Option2[5]->setValue(true); }},
        {"material", [](Form1& f) { f.Option2[4]->setValue(true); }},
        {"profile", [](Form1& f) { f.ComboProfile2->setListIndex(3); }},
    };
    for (const Case& c : cases) {
        form->DataSaved() = 1;
        c.click(*form);
        EXPECT_EQ(form->DataSaved(), 0) << c.what;
    }
    // Showing the load values or not is a view of the drawing: the position
    // stays as saved.
    form->DataSaved() = 1;
    form->Check2->setValue(0);
    EXPECT_FALSE(form->model().ShowLoadValues);
    EXPECT_EQ(form->DataSaved(), 1);
}

TEST_F(Steelcolumn, SavedColumnClosesWithoutAQuestion)
{
    form->DataSaved() = 1;
    form->Toolbar1_ButtonClick(12);
    EXPECT_EQ(programEnds, 1);
}

TEST_F(Steelcolumn, DiskWithRoomForTheDataFileOnlyKeepsTheOldPairAndNamesTheTransferFile)
{
    const QString path = file(QStringLiteral("Paar.cst"));
    const QString transfer = file(QStringLiteral("Paar.abc"));
    dialogs->answerFile(path);
    form->mnuFSave_Click();
    const QByteArray oldData = readAll(path);
    const QByteArray oldTransfer = readAll(transfer);
    ASSERT_FALSE(oldTransfer.isEmpty());

    form->Textbox1[4]->setValue(5);
    form->Zuordnen();
    {
        const platform::test::FullDisk full(dataFileBytes(m()).size() + 10);
        messages.expectExactly(QStringLiteral("Die Datei ") + transfer
                                   + QStringLiteral(" konnte nicht gespeichert werden !\nAuf dem Datenträger ist kein Platz "
                                                    "mehr frei."),
            QStringLiteral(" Fehler"));
        form->mnuFSave_Click();
    }
    EXPECT_EQ(form->DataSaved(), 0);
    // Neither file of the pair was replaced.
    EXPECT_EQ(readAll(path), oldData);
    EXPECT_EQ(readAll(transfer), oldTransfer);
}

TEST_F(Steelcolumn, FrameColumnWritesNoLoadTransferAndRemovesAnOldOne)
{
    const QString path = file(QStringLiteral("Rahmen.cst"));
    dialogs->answerFile(path);
    form->mnuFSave_Click();
    ASSERT_TRUE(QFileInfo::exists(file(QStringLiteral("Rahmen.abc"))));
    form->Option2[2]->setValue(true);
    const auto shownBefore = messages.shown().size();
    form->mnuFSave_Click();
    // The save says nothing about the missing transfer file.
    EXPECT_EQ(messages.shown().size(), shownBefore);
    EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("Rahmen.abc"))));
    EXPECT_EQ(form->DataSaved(), 1);
    Model back;
    DataFileRead read;
    ASSERT_TRUE(readDataFile(path, back, &read));
    EXPECT_EQ(back.SystemKind, 3);
    // Opened again: a frame column has no load-transfer file to miss.
    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    EXPECT_TRUE(form->Option2[2]->Value());
    EXPECT_EQ(messages.pending(), 0);
}

// Load rows the calculation cannot take (a partial load starting 1 m below
// the foot, a point load of action 1.5) stand in the table as read, and so
// does a negative height; the result lines name it, and a save writes no
// load-transfer file, removing an old one: its foot values would leave the
// row out, or take the self weight as an uplift.
TEST_F(Steelcolumn, AnInputTheCalculationCannotTakeWritesNoLoadTransfer)
{
    const QString path = file(QStringLiteral("Teillast.cst"));
    const QString transfer = file(QStringLiteral("Teillast.abc"));
    const struct {
        const char* what;
        float height;
        float rows[2][7];
        const char* reason;
    } cases[] = {
        {"load rows", 3, {{4, 1, 1, 3, 3, -1, 2}, {1, 2, 1.5f, 2, 0, 1, 0}}, "Lastzeile Stablast 1"},
        {"height -2,5 m", -2.5f, {{2, 1, 1, 3, 3, 0, 0}, {1, 2, 1, 2, 0, 1, 0}}, "H < 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Model f;
        f.ColumnHeight = c.height;
        f.BarLoadCount = 2;
        for (int r = 0; r < 2; ++r)
            for (int col = 0; col < 7; ++col)
                f.BarLoads(r + 1, col + 1) = c.rows[r][col];
        writeAll(path, dataFileBytes(f));
        writeAll(transfer, "old");
        form->DataSaved() = 1;
        dialogs->answerFile(path);
        form->mnuFOpen_Click();
        ASSERT_EQ(m().BarLoadCount, 2);
        EXPECT_EQ(m().ColumnHeight, c.height);
        EXPECT_EQ(m().BarLoads(1, 6), c.rows[0][5]);
        EXPECT_EQ(m().BarLoads(2, 3), c.rows[1][2]);
        EXPECT_EQ(m().ResultLines[0],
                  QStringLiteral("Spannungsnachweis: kein Nachweis möglich (%1)!").arg(QLatin1String(c.reason)));
        EXPECT_EQ(m().ResultLines[4],
                  QStringLiteral("Verformungen: keine Angabe möglich (%1)!").arg(QLatin1String(c.reason)));
        form->mnuFSave_Click();
        EXPECT_EQ(form->DataSaved(), 1);
        EXPECT_FALSE(QFileInfo::exists(transfer));
        EXPECT_EQ(readAll(path), dataFileBytes(f));
    }
}

// Without self weight and with a bar row of a kind beyond the list as the
// only load, every combination is empty: the result lines and both result
// buttons say that no loads were entered.
TEST_F(Steelcolumn, OnlyALoadRowTheCalculationCannotTakeCountsAsNoLoads)
{
    m().NodeLoadCount = 0;
    m().IncludeSelfWeight = false;
    m().BarLoadCount = 1;
    const float row[7] = {6, 1, 1, 3, 3, 0, 0};
    for (int c = 0; c < 7; ++c)
        m().BarLoads(1, c + 1) = row[c];
    form->RunCalculation();
    ASSERT_TRUE(m().design.NoLoadsEntered);
    EXPECT_TRUE(form->Label5[0]->text().isEmpty());
    EXPECT_TRUE(form->Label5[1]->text().isEmpty());
    EXPECT_EQ(form->Label5[2]->text(), QStringLiteral("Es wurden keine Lasten eingegeben --> Kein Nachweis möglich!"));
    const QString noLoads = QStringLiteral("Es wurden keine Lasten eingegeben!");
    messages.expectExactly(noLoads, QStringLiteral(" Hinweis"));
    form->ComErgEins_Click();
    messages.expectExactly(noLoads, QStringLiteral(" Hinweis"));
    form->ComErgDruck_Click();
    settle();
    EXPECT_EQ(openWindow<Form23>(), nullptr);
    EXPECT_EQ(openWindow<Form6>(), nullptr);
}

// A table that cannot be opened gives its family one empty profile, and a
// table shorter than its count keeps the rows it holds, the others empty;
// neither is named. An empty row cannot be designed. IPE 80 A: A = 2 · 46 ·
// 4,2 + (78 − 8,4) · 3,3 + (4 − π) · 5² = 637,54 mm² = 6,3754 cm².
TEST_F(SteelcolumnWithTablesNotOpened, AreReadAsMissingOrAsFarAsTheyGo)
{
    EXPECT_EQ(messages.pending(), 0);
    EXPECT_TRUE(messages.shown().isEmpty());
    const struct {
        int family;
        int count;
        int rowsHeld;
    } cases[] = {{5, 1, 0}, {7, 1, 0}, {18, 1, 0}, {2, 3, 1}, {3, 2, 2}, {4, 4, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        form->ComboProfile->setListIndex(c.family - 1);
        EXPECT_EQ(state.profiles.count(c.family), c.count);
        ASSERT_EQ(form->ComboProfile2->ListCount(), c.count);
        for (int i = 0; i < c.count; ++i)
            EXPECT_EQ(form->ComboProfile2->List(i), i < c.rowsHeld ? QStringLiteral("IPE 80 A") : QString()) << i;
        for (int i = 0; i < c.count; ++i) {
            form->ComboProfile2->setListIndex(i);
            EXPECT_EQ(m().design.NoValidProfile, i >= c.rowsHeld) << i;
            if (i < c.rowsHeld)
                EXPECT_NEAR(m().section.SectionArea, 6.3754, 1e-4);
        }
    }
    form->ComboProfile->setListIndex(5); // HEAA, read as shipped
    EXPECT_GT(form->ComboProfile2->ListCount(), 1);
    EXPECT_TRUE(messages.shown().isEmpty());
}

// A position the new family's list holds is kept; one beyond it leaves the
// list without a selection and the position as it was, and the empty row
// there cannot be designed until a profile is picked.
TEST_F(Steelcolumn, ProfilePositionIsKeptOrLeavesNoSelection)
{
    const QString refused = QStringLiteral("Kein gültiges Profil gewählt - kein Nachweis möglich!");
    form->ComboProfile->setListIndex(12); // "Quadratrohr - warm"
    form->ComboProfile2->setListIndex(11);
    EXPECT_EQ(m().ProfileIndex, 12);
    form->ComboProfile->setListIndex(6); // HEB has more than 12 rows
    EXPECT_EQ(form->ComboProfile2->ListIndex(), 11);
    EXPECT_EQ(m().ProfileIndex, 12);
    EXPECT_FALSE(m().design.NoValidProfile);
    form->ComboProfile2->setListIndex(form->ComboProfile2->ListCount() - 1);
    const int last = m().ProfileIndex;
    form->DataSaved() = 1;
    form->ComboProfile->setListIndex(0); // IPE: fewer rows
    ASSERT_LT(state.profiles.count(1), last);
    EXPECT_EQ(form->ComboProfile2->ListCount(), state.profiles.count(1));
    EXPECT_EQ(form->ComboProfile2->ListIndex(), -1);
    EXPECT_EQ(m().ProfileIndex, last);
    EXPECT_TRUE(m().design.NoValidProfile);
    EXPECT_EQ(m().ResultLines[0], refused);
    EXPECT_EQ(form->DataSaved(), 0);
    form->ComboProfile2->setListIndex(0);
    EXPECT_EQ(m().ProfileName, QStringLiteral("IPE 80"));
    EXPECT_FALSE(m().design.NoValidProfile);
}

// The section-value view has no key handling of its own: Enter in a field
// leaves the focus there, and Enter on the focused "Zurück" closes the view.
TEST_F(Steelcolumn, SectionValueViewLeavesEnterToItsControls)
{
    form->ComQuerschnitt_Click();
    auto* view = openWindow<Form9>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(platform::test::showActive(view));
    view->Field[2]->setFocus(Qt::OtherFocusReason);
    settle();
    ASSERT_EQ(QApplication::focusWidget(), view->Field[2]);
    platform::test::pressEnter(view->Field[2]);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), view->Field[2]);
    ASSERT_EQ(openWindow<Form9>(), view);
    view->Command1->setFocus(Qt::OtherFocusReason);
    settle();
    ASSERT_EQ(QApplication::focusWidget(), view->Command1);
    platform::test::pressEnter(view->Command1);
    settle();
    EXPECT_EQ(openWindow<Form9>(), nullptr);
    EXPECT_TRUE(form->isEnabled());
}

TEST_F(Steelcolumn, SectionValueViewShowsTheChosenProfile)
{
    form->ComboProfile2->setListIndex(6); // IPE 200
    ASSERT_EQ(m().ProfileName, QStringLiteral("IPE 200"));
    form->ComQuerschnitt_Click();
    auto* view = openWindow<Form9>();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(form->isEnabled());
    EXPECT_EQ(view->ProfileNameField->text(), QStringLiteral("IPE 200"));
    // A = 2 · 10 · 0,85 + (20 − 1,7) · 0,56 + (4 − π) · 1,2² = 28,4841 cm², with all its digits
    const QString area = view->Field[0]->text();
    EXPECT_GT(area.size(), 7) << area.toStdString();
    EXPECT_NEAR(QString(area).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(), 28.4841, 1e-3);
    QStringList units;
    for (const QLabel* l : view->findChildren<QLabel*>())
        units << l->text();
    EXPECT_TRUE(units.contains(QStringLiteral("cm2"))); // the area's unit
    EXPECT_TRUE(units.contains(QStringLiteral("cm²"))); // the shear areas'
    EXPECT_EQ(view->Field[2]->text(), QStringLiteral("142,37"));
    EXPECT_EQ(view->Field[15]->text(), QStringLiteral("6,98"));
    EXPECT_EQ(view->Field[13]->text(), QStringLiteral("621,47"));
    EXPECT_EQ(view->Field[9]->text(), QStringLiteral("4813,93"));
    EXPECT_EQ(view->Field[17]->text(), QStringLiteral("a"));
    EXPECT_FALSE(view->TorsionBlock->isHidden());
    view->Command1->click();
    settle();
    EXPECT_TRUE(form->isEnabled());

    form->ComboProfile->setListIndex(11);
    form->ComboProfile2->setListIndex(43); // SHS 100x100x5, ro 10
    ASSERT_EQ(m().ProfileName, QStringLiteral("SHS 100x100x5"));
    form->ComQuerschnitt_Click();
    view = openWindow<Form9>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Field[1]->text(), QStringLiteral("271,10"));
    EXPECT_TRUE(view->TorsionBlock->isHidden());
    view->Command1->click();
    settle();
}

TEST_F(Steelcolumn, SmallDialogsTakeTheirValues)
{
    form->Option2[6]->setValue(true);
    EXPECT_TRUE(form->Command13->isEnabled());
    form->Command13->click();
    auto* material = openWindow<Form15>();
    ASSERT_NE(material, nullptr);
    for (QLabel* l : material->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << l->text().toStdString();
    EXPECT_EQ(material->Textbox5->value(), 240);
    EXPECT_EQ(material->Textbox6->field()->text(), QStringLiteral("21000,0"));
    material->Text1->setText(QStringLiteral("S275"));
    material->Textbox5->setValue(275);
    material->Command1->click();
    settle();
    EXPECT_EQ(m().YieldStrength, 275);
    EXPECT_EQ(m().FreeMaterialName, QStringLiteral("S275"));
    EXPECT_NEAR(m().section.PlasticNormalForce, m().section.SectionArea * 27.5 / 1.1, 1e-4);

    form->Option2[2]->setValue(true);
    form->Command1_Click();
    auto* loads = openWindow<Form18>();
    ASSERT_NE(loads, nullptr);
    loads->Textbox1[6]->setValue(120);
    loads->Command2->click(); // "Abbruch" keeps them
    settle();
    EXPECT_EQ(m().FrameDesignNd, 0);
    form->Command1_Click();
    loads = openWindow<Form18>();
    ASSERT_NE(loads, nullptr);
    loads->Textbox1[6]->setValue(120);
    loads->Textbox1[1]->setValue(-4.5);
    loads->Command1->click();
    settle();
    EXPECT_EQ(m().FrameDesignNd, 120);
    EXPECT_EQ(m().FrameDesignMzdHead, -4.5);
    EXPECT_TRUE(form->isEnabled());

    form->Command12->click();
    auto* info = openWindow<common::InfoGraphicDialog>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->variant(), common::InfoGraphicDialog::OnePicture);
    info->ComEnde->click();
    settle();
}

// A grade chosen in between puts its values into the free material, which
// then shows and computes with them; a file opened keeps the free material's
// own values, and a new file starts it again at 240 N/mm² and 21000 kN/cm².
TEST_F(Steelcolumn, FreeMaterialTakesTheGradesValuesButAFileKeepsItsOwn)
{
    auto enterFree = [&](double fyk, double E) {
        form->Option2[6]->setValue(true);
        form->Command13->click();
        auto* material = openWindow<Form15>();
        EXPECT_NE(material, nullptr);
        if (!material)
            return std::pair<double, double>{0, 0};
        const std::pair<double, double> shown{material->Textbox5->value(), material->Textbox6->value()};
        if (fyk > 0) {
            material->Textbox5->setValue(fyk);
            material->Textbox6->setValue(E);
        }
        material->Command1->click(); // "Zurück"
        settle();
        return shown;
    };
    // N,pl,d = A fy,k / gamma M with gamma M 1.1; fy,k in N/mm², A in cm², N in kN.
    auto expectPlasticNormalForce = [&](double fyk) {
        EXPECT_NEAR(m().section.PlasticNormalForce, m().section.SectionArea * fyk / 10 / 1.1, 1e-4);
    };
    const struct {
        int option;
        double fyk;
    } grades[] = {{3, 240}, {4, 360}};
    for (const auto& g : grades) {
        SCOPED_TRACE(g.option);
        enterFree(300, 20000);
        EXPECT_EQ(m().YieldStrength, 300);
        EXPECT_EQ(m().ElasticModulus, 20000);
        expectPlasticNormalForce(300);
        form->Option2[std::size_t(g.option)]->setValue(true);
        EXPECT_EQ(m().YieldStrength, g.fyk);
        EXPECT_EQ(m().ElasticModulus, 21000);
        // Back to the free material: the grade's values stay.
        form->Option2[6]->setValue(true);
        EXPECT_EQ(m().MaterialKind, 3);
        EXPECT_EQ(m().YieldStrength, g.fyk);
        EXPECT_EQ(m().ElasticModulus, 21000);
        const auto shown = enterFree(0, 0);
        EXPECT_EQ(shown.first, g.fyk);
        EXPECT_EQ(shown.second, 21000);
        expectPlasticNormalForce(g.fyk);
    }

    // Opening a file is no choice of a grade: a stored free material keeps its values.
    enterFree(300, 20000);
    const QString path = file(QStringLiteral("frei.cst"));
    dialogs->answerFile(path);
    form->mnuFSave_Click();
    form->Option2[4]->setValue(true);
    EXPECT_EQ(m().YieldStrength, 360);
    form->DataSaved() = 1;
    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    EXPECT_TRUE(form->Option2[6]->Value());
    EXPECT_TRUE(form->Command13->isEnabled());
    EXPECT_EQ(m().YieldStrength, 300);
    EXPECT_EQ(m().ElasticModulus, 20000);
    expectPlasticNormalForce(300);
    const auto opened = enterFree(0, 0);
    EXPECT_EQ(opened.first, 300);
    EXPECT_EQ(opened.second, 20000);

    form->SetNewFileDefaults();
    closeProjectDialog();
    const auto fresh = enterFree(0, 0);
    EXPECT_EQ(fresh.first, 240);
    EXPECT_EQ(fresh.second, 21000);
}

TEST_F(Steelcolumn, ResultLinesAndButtonsWithoutAProfile)
{
    // The start position (IPE 80, G 50 and Q 20 kN centric) is checked.
    EXPECT_TRUE(form->Label5[0]->text().startsWith(QStringLiteral("max. Ausnutzung aus Spannungen (e-p) = ")));
    EXPECT_TRUE(form->Label5[1]->text().startsWith(QStringLiteral("max. Ausnutzung für Biegeknicken = ")));
    const QString deflection = form->Label5[4]->text();
    EXPECT_TRUE(deflection.startsWith(QStringLiteral("|max.fy| = ")));

    m().section.PlasticNormalForce = 0;
    form->RunCalculation();
    const QString refusal = QStringLiteral("Kein gültiges Profil gewählt - kein Nachweis möglich!");
    EXPECT_EQ(form->Label5[0]->text(), refusal);
    EXPECT_TRUE(form->Label5[1]->text().isEmpty());
    // Centric compression needs no lateral-torsional check, profile or not.
    EXPECT_EQ(form->Label5[2]->text(), QStringLiteral("Kein Nachweis für Biegedrillknicken erforderlich!"));
    // The deflection reads E·I only, so its line stays.
    EXPECT_EQ(form->Label5[4]->text(), deflection);
    // With loads the view and the printout open: their input chapters stand,
    // the checks carry the note.
    form->ComErgEins_Click();
    settle();
    EXPECT_TRUE(messages.shown().empty());
    auto* view = openWindow<Form23>();
    ASSERT_NE(view, nullptr);
    const QString text = view->Rbox1->Text();
    for (const char* check : {"Spannungsnachweis elastisch - plastisch (DIN 18800):\n\n\n",
                              "Nachweis Biegeknicken (DIN 18800):\n\n"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(check) + refusal)) << check;
    EXPECT_TRUE(text.contains(QStringLiteral(
        "Nachweis Biegedrillknicken (DIN 18800):\n\nDer Nachweis für Biegedrillknicken ist nicht erforderlich!")));
    view->ComEnde->click();
    settle();
    form->ComErgDruck_Click();
    settle();
    EXPECT_TRUE(messages.shown().empty());
    auto* print = openWindow<Form6>();
    ASSERT_NE(print, nullptr);
    print->unload();
    settle();

    // Without loads either, the buttons say that no loads were entered.
    m().NodeLoadCount = 0;
    m().IncludeSelfWeight = false;
    form->RunCalculation();
    EXPECT_TRUE(form->Label5[0]->text().isEmpty());
    EXPECT_EQ(form->Label5[2]->text(), QStringLiteral("Es wurden keine Lasten eingegeben --> Kein Nachweis möglich!"));
    const QString noLoads = QStringLiteral("Es wurden keine Lasten eingegeben!");
    messages.expectExactly(noLoads, QStringLiteral(" Hinweis"));
    form->ComErgEins_Click();
    messages.expectExactly(noLoads, QStringLiteral(" Hinweis"));
    form->ComErgDruck_Click();
    settle();
    EXPECT_EQ(openWindow<Form23>(), nullptr);
    EXPECT_EQ(openWindow<Form6>(), nullptr);
}

TEST_F(Steelcolumn, CheckAndOptionCaptionsFitTheirBoxes)
{
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>()) {
        if (!qobject_cast<QCheckBox*>(b) && !qobject_cast<QRadioButton*>(b))
            continue;
        const bool check = qobject_cast<QCheckBox*>(b) != nullptr;
        QStyle* st = b->style();
        const int box = st->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth)
            + st->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing);
        EXPECT_LE(box + b->fontMetrics().horizontalAdvance(b->text()), b->width()) << b->text().toStdString();
    }
}

TEST_F(Steelcolumn, OnlyTheMenuSpacerAfterTheCalculatorIsEnabled)
{
    // The blank entries after "Pro&jektdaten", "&Optionen", "Comp&uterkonfiguration"
    // and "&Taschenrechner": only the last one stays enabled.
    QStringList before;
    std::vector<bool> enabled;
    QString previous;
    for (QAction* a : form->menuBar()->actions()) {
        if (a->text().trimmed().isEmpty()) {
            before << previous;
            enabled.push_back(a->isEnabled());
        }
        previous = a->text();
    }
    EXPECT_EQ(before, QStringList({QStringLiteral("Pro&jektdaten"), QStringLiteral("&Optionen"),
                                   QStringLiteral("Comp&uterkonfiguration"), QStringLiteral("&Taschenrechner")}));
    EXPECT_EQ(enabled, std::vector<bool>({false, false, false, true}));
}

TEST_F(Steelcolumn, AHelpFileThatIsNotThereIsNotReported)
{
    QAction* help = nullptr;
    for (QAction* a : form->menuBar()->actions())
        if (a->text() == QStringLiteral("&Hilfe"))
            help = a;
    ASSERT_NE(help, nullptr);
    // No message: an unexpected one fails the test.
    help->trigger();
}

// A value that comes into a box without a key the window sees marks the
// position changed at once: "&Neu" from the menu leaves no box, yet asks
// and keeps the value on Cancel. A value the program writes marks nothing.
TEST_F(Steelcolumn, AValueEnteredWithoutAKeyMarksThePositionChanged)
{
    ASSERT_TRUE(platform::test::showActive(form.get()));
    struct Field { const char* what; QLineEdit* field; };
    const Field fields[] = {
        {"column height H", form->Textbox1[4] ? form->Textbox1[4]->field() : nullptr},
        {"buckling factor beta,y", form->Textbox1[0] ? form->Textbox1[0]->field() : nullptr},
        {"buckling factor beta,z", form->Textbox1[2] ? form->Textbox1[2]->field() : nullptr},
        {"gamma M", form->Textbox7 ? form->Textbox7->field() : nullptr},
    };
    struct Way { const char* what; std::function<void(QLineEdit*)> act; bool marks; };
    const Way ways[] = {
        {"pasted from the context menu", [](QLineEdit* e) { platform::test::pasteOver(e, QStringLiteral("2")); }, true},
        {"dropped or pasted with the middle button",
         [](QLineEdit* e) { platform::test::insertOver(e, QStringLiteral("2")); }, true},
        {"pasted, then the box left", [](QLineEdit* e) { platform::test::pasteAndLeave(e, QStringLiteral("2")); },
         true},
        {"set by the program", [](QLineEdit* e) { platform::test::setByProgram(e, QStringLiteral("2")); }, false}};
    for (const Field& f : fields) {
        ASSERT_NE(f.field, nullptr) << f.what;
        for (const Way& way : ways) {
            f.field->setText(QStringLiteral("1"));
            form->DataSaved() = 1;
            way.act(f.field);
            ASSERT_EQ(platform::test::shownNumber(f.field), 2.0) << f.what << ", " << way.what;
            EXPECT_EQ(form->DataSaved(), way.marks ? 0 : 1) << f.what << ", " << way.what;
            if (!way.marks)
                continue;
            const qsizetype asked = messages.shown().size();
            messages.expect(kSaveQuestion, platform::vbCancel);
            form->mnuFNew_Click();
            EXPECT_EQ(messages.shown().size(), asked + 1) << f.what << ", " << way.what;
            EXPECT_EQ(messages.pending(), 0) << f.what << ", " << way.what;
            EXPECT_EQ(platform::test::shownNumber(f.field), 2.0) << f.what << ", " << way.what;
        }
    }
}

// The system and the material are stored in the data file: one chosen with
// the mouse leaves the saved position changed, and "&Neu" asks before it
// drops it. A click on the option already chosen, or the program's own
// setting while a file is read in, changes nothing to be saved.
TEST_F(Steelcolumn, AChosenSystemOrMaterialMarksThePositionChanged)
{
    ASSERT_TRUE(platform::test::showActive(form.get()));
    struct Choice {
        const char* what;
        std::size_t from, to; // option buttons of one group
        int systemKind, materialKind; // as the data file stores them
        double yield;                 // f_y,k in N/mm², kept where the material is free
    };
    // S235 has f_y,k = 240 N/mm², S355 360 N/mm²; the free material keeps
    // the grade's value last in use.
    const Choice choices[] = {
        {"Pendelstütze", 1, 0, 1, 1, 240},
        {"Kragstütze", 0, 1, 2, 1, 240},
        {"Rahmenstütze", 0, 2, 3, 1, 240},
        {"Eulerfall 3", 0, 5, 4, 1, 240},
        {"S235", 4, 3, 1, 1, 240},
        {"S355", 3, 4, 1, 2, 360},
        {"freies Material", 3, 6, 1, 3, 240},
    };
    const QString path = file(QStringLiteral("Wahl"));
    dialogs->answerFile(path);
    form->mnuFSave_Click();
    const auto saveWith = [&](std::size_t option) {
        // Both groups back to the start choice, then the one under test.
        form->Option2[0]->setValue(true);
        form->Option2[3]->setValue(true);
        form->Option2[option]->setValue(true);
        form->saveFile(false);
        settle();
    };
    const auto click = [](platform::OptionButton* o) {
        // On the round indicator, left of the caption.
        platform::test::clickIndicator(o);
        settle();
    };
    for (const Choice& c : choices) {
        // Chosen with the mouse.
        saveWith(c.from);
        ASSERT_EQ(form->DataSaved(), 1) << c.what;
        click(form->Option2[c.to]);
        ASSERT_TRUE(form->Option2[c.to]->Value()) << c.what;
        EXPECT_EQ(m().SystemKind, c.systemKind) << c.what;
        EXPECT_EQ(m().MaterialKind, c.materialKind) << c.what;
        EXPECT_EQ(m().YieldStrength, c.yield) << c.what;
        EXPECT_EQ(form->DataSaved(), 0) << c.what << ", chosen";
        const qsizetype asked = messages.shown().size();
        messages.expect(kSaveQuestion, platform::vbCancel);
        form->mnuFNew_Click();
        EXPECT_EQ(messages.shown().size(), asked + 1) << c.what;
        EXPECT_EQ(messages.pending(), 0) << c.what;
        EXPECT_TRUE(form->Option2[c.to]->Value()) << c.what;
        EXPECT_EQ(m().SystemKind, c.systemKind) << c.what;
        EXPECT_EQ(m().MaterialKind, c.materialKind) << c.what;

        // A click on the option already chosen.
        saveWith(c.to);
        ASSERT_EQ(form->DataSaved(), 1) << c.what;
        click(form->Option2[c.to]);
        ASSERT_TRUE(form->Option2[c.to]->Value()) << c.what;
        EXPECT_EQ(form->DataSaved(), 1) << c.what << ", clicked again";

        // Written by the program while a file is read in.
        saveWith(c.from);
        ASSERT_EQ(form->DataSaved(), 1) << c.what;
        form->LoadingFile = true;
        form->Option2[c.to]->setValue(true);
        form->LoadingFile = false;
        EXPECT_EQ(form->DataSaved(), 1) << c.what << ", set while reading a file";
    }
}
