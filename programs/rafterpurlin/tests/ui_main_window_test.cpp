#include "ui_test_support.h"

#include "programs/rafterpurlin/model/data_file.h"
#include "programs/rafterpurlin/analysis/run_services.h"

#include "families/roof/ui/snow_wind_defaults_dialog.h"
#include "common/core/timber_strengths.h"
#include "controls/sheetbox/sheetbox2.h"
#include "platform/ui/canvas_fonts.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"
#include "platform/testing/ui_input.h"
#include "platform/core/context.h"
#include "platform/core/message_box.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <functional>
#include <QGuiApplication>
#include <QClipboard>
#include <QTimer>
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QApplication>
#include <QToolButton>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

using namespace rafterpurlin;
using rafterpurlin::test::MainWindowTest;
using rafterpurlin::test::openWindow;
using rafterpurlin::test::readAll;
using rafterpurlin::test::settle;
using rafterpurlin::test::writeAll;
using common::Cell;

namespace {

using platform::test::kSaveQuestion;
const QString kEndQuestion = QStringLiteral("Wollen Sie das Programm wirklich beenden ?");
const QString kWrongFile = QStringLiteral("Datei passt nicht zum Programm!");

// Stages that all run and leave a hand-set design.
class DoneServices : public PurlinRunServices {
public:
    int runs = 0;
    StageResult DimensionResultArrays(Model&) override
    {
        ++runs;
        return StageResult::Done;
    }
    StageResult SolveFrame(Model&) override { return StageResult::Done; }
    StageResult CombineLoadCases(Model&) override { return StageResult::Done; }
    StageResult CheckDeflections(Model&) override { return StageResult::Done; }
    StageResult CollectSupportForces(Model&) override { return StageResult::Done; }
    StageResult DesignCrossSection(Model& m) override
    {
        m.res.EtaBending = 0.5f;
        m.res.GoverningCombination = 1;
        m.res.CombinationNames(1) = QStringLiteral("1,35*g");
        m.res.MaxBendingStress = 7.0;
        return StageResult::Done;
    }
    StageResult CheckBearingPressure(Model&) override { return StageResult::Done; }
    StageResult ComputeUpliftForces(Model&) override { return StageResult::Done; }
    StageResult CheckHingeJoints(Model&) override { return StageResult::Done; }
    StageResult CheckAxialCompression(Model&) override { return StageResult::Done; }
};

class Rafterpurlin : public MainWindowTest {
protected:
    QString label(int i) const { return form->Label2[std::size_t(i)]->text(); }
    double span(int row) const { return form->Tabelle1->Value(Cell(row), Cell(1)).num(); }
    QString boxText(platform::ValueBox2* b) const { return b->field()->text(); }
    void setHinges(std::initializer_list<double> xs)
    {
        Position& p = form->model().in;
        p.HingeCount = Int16(xs.size());
        int k = 0;
        for (double x : xs)
            p.HingePosition(++k) = x;
    }
};

} // namespace

TEST_F(Rafterpurlin, StartsWithTheNewPositionAndItsTexts)
{
    EXPECT_EQ(form->Tabelle1->Rows(), 2);
    EXPECT_EQ(span(1), 3.0);
    EXPECT_EQ(span(2), 2.5);
    EXPECT_EQ(boxText(form->Textbox1[2]), QStringLiteral("10,0"));
    EXPECT_EQ(boxText(form->Textbox5[0]), QStringLiteral("8,0"));
    EXPECT_EQ(boxText(form->Textbox5[1]), QStringLiteral("16,0"));
    EXPECT_EQ(boxText(form->Textbox5[3]), QStringLiteral("300,0"));
    EXPECT_EQ(boxText(form->TextBox2[5]), QStringLiteral("11000,0"));
    EXPECT_EQ(form->MaterialBox->Text(), QStringLiteral("Nadelholz C24"));
    const double values[9] = {21, 24, 2.0, 2.5, 1.3, 11000, 10, 0, 0.4};
    for (int i : {0, 1, 2, 3, 4, 5, 6, 8})
        EXPECT_EQ(form->TextBox2[std::size_t(i)]->value(), values[i]) << i;
    for (int i : {0, 1, 2, 3, 5, 8})
        EXPECT_FALSE(form->TextBox2[std::size_t(i)]->inputenabled()) << i;
    EXPECT_FALSE(form->ComboMat->isEnabled());
    EXPECT_FALSE(form->ComProfile->isEnabled());
    EXPECT_EQ(form->statusBar()->panelText(2), QStringLiteral(" Raftune - DIN 1052 (2008)"));
    EXPECT_EQ(label(4), QStringLiteral("Biegung: eta nicht berechnet ! "));
    EXPECT_EQ(label(1), QStringLiteral("Querkraft: eta nicht berechnet ! "));
    EXPECT_EQ(label(3), QStringLiteral("Durchbiegung: eta nicht berechnet ! "));
    EXPECT_EQ(label(7), QStringLiteral("Auflagerpressung: eta nicht berechnet ! "));
    EXPECT_EQ(form->FileSaved(), 1);
    // No "Standard.dat": the replacements.
    const PositionDefaults& d = form->model().defaults;
    EXPECT_EQ(d.DefaultSnowLoadSk, 0.89f);
    EXPECT_EQ(d.DefaultQref, 0.32);
    EXPECT_EQ(d.DefaultSiteAltitude, 300);
    EXPECT_EQ(d.DefaultBuildingHeight, 8.0f);
    EXPECT_EQ(form->model().TotalLength, 5.5);
    // The section frame holds a drawn sketch, not a caption standing in for it.
    EXPECT_NE(form->findChild<QWidget*>(QStringLiteral("SectionSketch")), nullptr);
    for (const QLabel* l : form->findChildren<QLabel*>())
        EXPECT_FALSE(l->text().contains(QStringLiteral("×"))) << l->text().toStdString();
}

// The project manager command lets pending events through before it
// starts the program (missing here, which it says).
TEST_F(Rafterpurlin, ProjectManagerLetsPendingEventsThroughFirst)
{
    struct EventsAtMessage : platform::test::ScriptedMessages {
        const bool* ran = nullptr;
        QList<bool> seen;
        int present(const platform::MessageRequest& request) override
        {
            seen.append(*ran);
            return ScriptedMessages::present(request);
        }
    };
    QAction* command = nullptr;
    for (QAction* a : form->findChildren<QAction*>())
        if (a->text() == QStringLiteral("&Bramil - Projektmanager"))
            command = a;
    ASSERT_NE(command, nullptr);
    bool ran = false;
    QTimer::singleShot(0, form.get(), [&ran] { ran = true; });
    EventsAtMessage asked;
    asked.ran = &ran;
    asked.expect(QString());
    command->trigger();
    ASSERT_EQ(asked.seen.size(), 1);
    EXPECT_TRUE(asked.seen[0]);
}

TEST_F(Rafterpurlin, NewPositionSavesItsFixtureAndReadsBackToTheSameBytes)
{
    const QString path = file(QStringLiteral("x"));
    dialogs->answerFile(path);
    form->mnuFSave_Click();
    const QByteArray first = readAll(path + QStringLiteral(".rt3"));
    EXPECT_EQ(first.count("\r\n"), 33);
    // The position set up at start-up keeps its reserved value at 0.
    EXPECT_TRUE(first.contains("\r\n0,#FALSE#,#FALSE#,#TRUE#,#TRUE#\r\n"));
    EXPECT_EQ(form->FileSaved(), 1);
    EXPECT_EQ(form->windowTitle(), path + QStringLiteral(".rt3"));

    form->Textbox1[2]->setValue(25);
    form->Zuweisen();
    form->FileSaved() = 1;
    dialogs->answerFile(path + QStringLiteral(".rt3"));
    form->mnuFOpen_Click();
    EXPECT_EQ(form->Textbox1[2]->value(), 10);
    EXPECT_EQ(form->FileSaved(), 0);
    form->mnuFSave_Click();
    EXPECT_EQ(readAll(path + QStringLiteral(".rt3")), first);
}

// The zeros an older file holds for the user material and the kind and
// field of the buckling check open as 1, without a box.
TEST_F(Rafterpurlin, AnOlderFilesZerosOpenWithoutANotice)
{
    Model m = form->model();
    setNewPosition(m);
    m.in.UserMaterialIndex = 0;
    m.in.AxialCheckMode = 0;
    m.in.BucklingField = 0;
    const QString path = file(QStringLiteral("alt.rt3"));
    ASSERT_TRUE(saveDataFile(path, m));
    form->FileSaved() = 1;
    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    EXPECT_TRUE(messages.shown().isEmpty());
    const Position& p = form->model().in;
    EXPECT_EQ(p.UserMaterialIndex, 1);
    EXPECT_EQ(p.AxialCheckMode, 1);
    EXPECT_EQ(p.BucklingField, 1);
    EXPECT_EQ(form->windowTitle(), path);
}

// A built-in class opens with its own characteristic values, whatever a
// hand-edited file holds; "anderes Material" and a file naming no material
// open with the file's values. A material beyond the list leaves the list on
// the C24 it showed, with the file's values, and the calculation takes that
// entry. Every material takes the file's gamma,M, not the one of the position
// open before (1,3).
TEST_F(Rafterpurlin, OpenedFileFillsTheWindowWithItsMaterialValues)
{
    struct Values {
        double fc0k, fmk, fvk, fc90k, e0mean, ft90k;
    };
    const Values edited{25, 30, 2.2, 2.8, 11500, 0.45};
    const struct {
        int material, taken;
        int listIndex;
        const char* entry;
        Values shown;
    } cases[] = {
        // C24: 21 / 24 / 2,0 / 2,5 / 11000 / 0,4 N/mm².
        {6, 6, 5, "Nadelholz C24", {21, 24, 2.0, 2.5, 11000, 0.4}},
        // GL28h: 26,5 / 28 / 2,5 / 3,0 / 12600 / 0,5 N/mm².
        {21, 21, 20, "Brettschichtholz GL28h", {26.5, 28, 2.5, 3.0, 12600, 0.5}},
        {29, 29, 28, "anderes Material", edited},
        {0, 0, -1, "", edited},
        {30, 6, 5, "Nadelholz C24", edited},
        {-3, 6, 5, "Nadelholz C24", edited},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.material);
        Model m = form->model();
        setNewPosition(m);
        m.in.SpanCount = 3;
        m.in.SpanLength(3) = 4.0;
        m.in.CantileverLeft = 0.8;
        m.in.EdgePurlin = -1;
        m.in.MaterialIndex = Int16(c.material);
        m.in.Fc0k = edited.fc0k;
        m.in.Fmk = edited.fmk;
        m.in.Fvk = edited.fvk;
        m.in.Fc90k = edited.fc90k;
        m.in.E0Mean = edited.e0mean;
        m.in.Ft90k = edited.ft90k;
        m.in.GammaM = 1.1f;
        const QString path = file(QStringLiteral("pos.rt3"));
        ASSERT_TRUE(saveDataFile(path, m));
        // The position open before holds C24 and gamma,M 1,3.
        form->FileSaved() = 1;
        form->mnuFNew_Click();
        closeProjectDialog();
        ASSERT_EQ(form->TextBox2[4]->value(), 1.3);
        form->FileSaved() = 1;
        dialogs->answerFile(path);
        form->mnuFOpen_Click();
        EXPECT_TRUE(messages.shown().isEmpty());
        EXPECT_EQ(form->Tabelle1->Rows(), 3);
        EXPECT_EQ(span(3), 4.0);
        EXPECT_EQ(form->Textbox1[0]->value(), 0.8);
        EXPECT_EQ(form->Check7->Value(), 1);
        EXPECT_EQ(form->MaterialBox->ListIndex(), c.listIndex);
        EXPECT_EQ(form->MaterialBox->Text(), QString::fromUtf8(c.entry));
        const double boxes[6] = {form->TextBox2[0]->value(), form->TextBox2[1]->value(),
            form->TextBox2[2]->value(), form->TextBox2[3]->value(), form->TextBox2[5]->value(),
            form->TextBox2[8]->value()};
        const Position& p = form->model().in;
        const double model[6] = {p.Fc0k, p.Fmk, p.Fvk, p.Fc90k, p.E0Mean, p.Ft90k};
        const double shown[6] = {c.shown.fc0k, c.shown.fmk, c.shown.fvk, c.shown.fc90k, c.shown.e0mean,
            c.shown.ft90k};
        for (int i = 0; i < 6; ++i) {
            EXPECT_DOUBLE_EQ(boxes[i], shown[i]) << i;
            EXPECT_DOUBLE_EQ(model[i], shown[i]) << i;
        }
        EXPECT_FLOAT_EQ(float(form->TextBox2[4]->value()), 1.1f);
        EXPECT_FLOAT_EQ(p.GammaM, 1.1f);
        EXPECT_EQ(p.MaterialIndex, c.taken);
        EXPECT_EQ(form->model().TotalLength, 3 + 2.5 + 4 + 0.8);
        EXPECT_EQ(label(4), QStringLiteral("Biegung: eta nicht berechnet ! "));
    }
}

// The boxes show what the file holds beyond their limits, the inputs are
// read from them as they stand, and the next save writes the same file.
TEST_F(Rafterpurlin, ValuesBeyondTheBoxesOpenShowAndSaveBack)
{
    Model m = form->model();
    setNewPosition(m);
    m.in.SpanLength(1) = 31;
    m.in.CantileverLeft = 7.5;
    m.in.RoofPitch = 90;
    m.in.SectionHeight = 501;
    m.in.InfluenceWidth = 4;
    m.in.MaterialIndex = 29;
    m.in.Fmk = 1200;
    const QString path = file(QStringLiteral("weit.rt3"));
    ASSERT_TRUE(saveDataFile(path, m));
    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    EXPECT_EQ(span(1), 31.0);
    EXPECT_EQ(form->Textbox1[0]->value(), 7.5);
    EXPECT_EQ(form->Textbox1[2]->value(), 90);
    EXPECT_EQ(form->Textbox5[1]->value(), 501);
    EXPECT_EQ(form->Textbox5[3]->value(), 4);
    EXPECT_EQ(form->TextBox2[1]->value(), 1200);
    const Position& p = form->model().in;
    EXPECT_EQ(p.SpanLength(1), 31);
    EXPECT_EQ(p.CantileverLeft, 7.5);
    EXPECT_EQ(p.RoofPitch, 90);
    EXPECT_EQ(p.SectionHeight, 501);
    EXPECT_EQ(p.InfluenceWidth, 4);
    EXPECT_EQ(p.Fmk, 1200);
    EXPECT_EQ(form->model().TotalLength, 31 + 2.5 + 7.5);
    const QByteArray before = readAll(path);
    form->mnuFSave_Click();
    EXPECT_EQ(readAll(path), before);
}

// A file without spans opens with an empty span table; the solver finds
// no stable system, and a row can be added again.
TEST_F(Rafterpurlin, AFileWithoutSpansOpensAndCannotBeCalculated)
{
    Model m = form->model();
    setNewPosition(m);
    m.in.SpanCount = 0;
    const QString path = file(QStringLiteral("leer.rt3"));
    ASSERT_TRUE(saveDataFile(path, m));
    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    EXPECT_EQ(form->Tabelle1->Rows(), 0);
    EXPECT_EQ(form->model().in.SpanCount, 0);
    messages.expectExactly(QStringLiteral("Das eingegebene System ist instabil!"), QString());
    form->ComStartCalc_Click();
    EXPECT_FALSE(form->model().AnalysisValid);
    form->Com1_Click(0);
    EXPECT_EQ(form->Tabelle1->Rows(), 1);
    EXPECT_EQ(form->model().in.SpanCount, 1);
}

TEST_F(Rafterpurlin, RefusedFilesKeepThePosition)
{
    form->Textbox1[2]->setValue(25);
    form->Zuweisen();
    form->FileSaved() = 1;
    const QString damaged = file(QStringLiteral("kaputt.rt3"));
    QByteArray bytes = dataFileBytes(form->model());
    bytes.replace("\r\n2\r\n3\r\n", "\r\n21\r\n3\r\n");
    writeAll(damaged, bytes);
    const QString text = file(QStringLiteral("x.txt"));
    writeAll(text, dataFileBytes(form->model()));
    for (const QString& path : {damaged, text, file(QStringLiteral("x.RT3"))}) {
        // Damaged, not another program's: the message says so.
        if (path == damaged)
            messages.expectExactly(QStringLiteral("Die Datei ") + damaged
                                       + QStringLiteral(" konnte nicht geöffnet werden ! Die bisherige Position bleibt "
                                                        "erhalten.\nDie Datei ist unvollständig oder beschädigt!\n"
                                                        "Zeile 6: der Wert „21“ liegt außerhalb des zulässigen "
                                                        "Bereichs von -32768 bis 20."),
                QStringLiteral(" Fehler"));
        else
            messages.expectExactly(kWrongFile, QStringLiteral(" Fehler"));
        dialogs->answerFile(path);
        form->mnuFOpen_Click();
        EXPECT_EQ(form->Textbox1[2]->value(), 25) << path.toStdString();
        EXPECT_EQ(form->model().in.RoofPitch, 25) << path.toStdString();
        EXPECT_EQ(form->FileSaved(), 1);
    }
    // After "x.RT3" the position has no file while the file dialog keeps a
    // name: the save asks nothing and writes the extension alone, in the
    // current folder.
    const QString before = QDir::currentPath();
    QDir::setCurrent(file(QString()));
    form->mnuFSave_Click();
    EXPECT_EQ(dialogs->fileRequests().size(), 3u);
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral(".rt3"))));
    EXPECT_EQ(form->windowTitle(), QStringLiteral(".rt3"));
    EXPECT_EQ(form->FileSaved(), 1);
    QDir::setCurrent(before);
}

TEST_F(Rafterpurlin, SaveAfterACancelledSaveAsWritesTheExtensionAlone)
{
    const QString before = QDir::currentPath();
    QDir::setCurrent(file(QString()));
    const QString path = file(QStringLiteral("a.rt3"));
    dialogs->answerFile(path);
    form->mnuFSave_Click();
    form->mnuFSaveAs_Click();
    auto* d = openWindow<common::ProjectDataDialog>();
    ASSERT_NE(d, nullptr);
    dialogs->cancelFile();
    d->ComEnde->click();
    settle();
    // The file dialog still names a.rt3, the position no file: the save
    // asks nothing and writes the position to ".rt3".
    const std::size_t asked = dialogs->fileRequests().size();
    form->Textbox1[2]->setValue(27);
    form->mnuFSave_Click();
    EXPECT_EQ(dialogs->fileRequests().size(), asked);
    ASSERT_TRUE(QFileInfo::exists(file(QStringLiteral(".rt3"))));
    EXPECT_EQ(form->windowTitle(), QStringLiteral(".rt3"));
    Model back = form->model();
    EXPECT_TRUE(readDataBytes(readAll(file(QStringLiteral(".rt3"))), back, nullptr));
    EXPECT_EQ(back.in.RoofPitch, 27);
    QDir::setCurrent(before);
}

// A save into a folder that does not exist: the message, the position not
// saved, and the caption names the file all the same.
TEST_F(Rafterpurlin, AFailedSaveStillNamesTheFileInTheCaption)
{
    const QString path = file(QStringLiteral("fehlt/p.rt3"));
    state.suite.project.CurrentFileName = Cell(path);
    form->CmDialog1.FileName = path;
    form->FileSaved() = 0;
    messages.expectExactly(QStringLiteral("Die Datei ") + path + QStringLiteral(" konnte nicht gespeichert werden !"),
                           QStringLiteral(" Fehler"));
    form->mnuFSave_Click();
    EXPECT_EQ(form->FileSaved(), 0);
    EXPECT_EQ(form->windowTitle(), path);
}

// A switch to another window and back neither leaves nor enters the span
// table: its snapshot and the add button stay as they were. Moving on to
// another control of the window leaves it.
TEST_F(Rafterpurlin, AWindowSwitchNeitherLeavesNorEntersTheSpanTable)
{
    form->show();
    QApplication::setActiveWindow(form.get());
    form->Tabelle1->setFocus(Qt::OtherFocusReason);
    settle();
    QWidget* inTable = QApplication::focusWidget();
    ASSERT_TRUE(inTable && (inTable == form->Tabelle1 || form->Tabelle1->isAncestorOf(inTable)));
    const double before = form->SpanLengthSnapshot[1];
    form->Tabelle1->setValue(Cell(1), Cell(1), Cell(before + 2.5));
    form->Com1[0]->setEnabled(false);

    QWidget other;
    other.setFocusPolicy(Qt::StrongFocus);
    other.show();
    QApplication::setActiveWindow(&other);
    other.setFocus(Qt::ActiveWindowFocusReason);
    settle();
    EXPECT_FALSE(form->Com1[0]->isEnabled());
    QApplication::setActiveWindow(form.get());
    settle();
    ASSERT_EQ(QApplication::focusWidget(), inTable);
    EXPECT_EQ(form->SpanLengthSnapshot[1], before);
    EXPECT_FALSE(form->Com1[0]->isEnabled());

    form->Textbox1[0]->field()->setFocus(Qt::TabFocusReason);
    settle();
    EXPECT_TRUE(form->Com1[0]->isEnabled());
}

// The cantilever and pitch boxes have no minimum: a typed negative is taken.
TEST_F(Rafterpurlin, TypedNegativeCantileversAndPitchAreTaken)
{
    form->show();
    QApplication::setActiveWindow(form.get());
    const struct {
        int box;
        const char* typed;
        double value;
    } cases[] = {{0, "-0,5", -0.5}, {1, "-0,25", -0.25}, {2, "-12", -12}};
    for (const auto& c : cases) {
        QLineEdit* e = form->Textbox1[c.box]->field();
        e->setFocus();
        e->selectAll();
        platform::test::typeText(e, QString::fromUtf8(c.typed));
        EXPECT_TRUE(form->Textbox1[c.box]->refusal().isEmpty()) << c.typed;
        platform::test::pressEnter(e);
        EXPECT_EQ(form->Textbox1[c.box]->value(), c.value) << c.typed;
    }
    form->Zuweisen();
    EXPECT_EQ(form->model().in.CantileverLeft, -0.5);
    EXPECT_EQ(form->model().in.CantileverRight, -0.25f);
    EXPECT_EQ(form->model().in.RoofPitch, -12);
}

TEST_F(Rafterpurlin, YesToTheSaveQuestionThenCancelStopsTheNewPosition)
{
    form->Textbox1[2]->setValue(25);
    form->Zuweisen();
    form->FileSaved() = 0;
    messages.expectExactly(kSaveQuestion, QStringLiteral("Neue Datei"), platform::vbYes);
    dialogs->cancelFile();
    form->mnuFNew_Click();
    EXPECT_EQ(form->Textbox1[2]->value(), 25);
    EXPECT_EQ(form->FileSaved(), 0);
    EXPECT_TRUE(form->PendingFileCommand.isEmpty());
    EXPECT_EQ(openWindow<common::ProjectDataDialog>(), nullptr);
    // The proposal is the position number.
    EXPECT_EQ(dialogs->fileRequests().back().fileName, QStringLiteral("1"));
}

// A new position after a changed one: G,mean (only a data file sets it) stays,
// the wfin limit returns to l/200, the reserved value is 1 where the start
// left it at 0.
TEST_F(Rafterpurlin, NewPositionAfterAChangedOne)
{
    Position& p = form->model().in;
    EXPECT_EQ(p.ReservedValue, 0);
    EXPECT_EQ(p.GMean, 0);
    EXPECT_EQ(p.DeflLimitFin, 2);
    p.GMean = 690;
    p.DeflLimitFin = 4;
    p.ReservedValue = 3;
    p.SpanCount = 3;
    form->FileSaved() = 1;
    form->mnuFNew_Click();
    closeProjectDialog();
    const Position& n = form->model().in;
    EXPECT_EQ(n.GMean, 690);
    EXPECT_EQ(n.DeflLimitFin, 2);
    EXPECT_EQ(n.ReservedValue, 1);
    EXPECT_EQ(n.SpanCount, 2);
}

// A value that comes into a box or a span cell without a key the window
// sees marks the position changed at once: "Neu" from the menu leaves no
// box, so it has to ask before the value goes.
TEST_F(Rafterpurlin, AValueEnteredWithoutAKeyMarksThePositionChanged)
{
    platform::test::showActive(form.get());
    // The strength boxes take input for a material of one's own only.
    form->MaterialBox->setListIndex(common::kOtherTimberMaterial - 1);
    dialogs->answerFile(file(QStringLiteral("gespeichert")));
    form->mnuFSave_Click();
    ASSERT_EQ(form->FileSaved(), 1);
    struct Field { const char* what; QLineEdit* field; };
    const Field fields[] = {{"left cantilever", form->Textbox1[0]->field()},
        {"roof pitch", form->Textbox1[2]->field()},
        {"fc,0,k", form->TextBox2[0]->field()},
        {"E0,mean", form->TextBox2[5]->field()},
        {"building depth", form->TextBox2[6]->field()},
        {"width b", form->Textbox5[0]->field()},
        {"height h", form->Textbox5[1]->field()},
        {"influence width", form->Textbox5[3]->field()},
        {"span length cell", form->Tabelle1->textEditor(0)->field()}};
    struct Way { const char* what; std::function<void(QLineEdit*)> act; QString text; bool marks; };
    const Way ways[]
        = {{"pasted from the context menu", [](QLineEdit* e) { platform::test::pasteOver(e, QStringLiteral("3")); },
            QStringLiteral("3"), true},
           {"dropped or pasted with the middle button",
            [](QLineEdit* e) { platform::test::insertOver(e, QStringLiteral("4")); }, QStringLiteral("4"), true},
           {"set by the program", [](QLineEdit* e) { platform::test::setByProgram(e, QStringLiteral("5")); },
            QStringLiteral("5"), false}};
    for (const Field& f : fields) {
        ASSERT_NE(f.field, nullptr) << f.what;
        ASSERT_FALSE(f.field->isReadOnly()) << f.what;
        for (const Way& way : ways) {
            form->FileSaved() = 1; // as the save left it
            way.act(f.field);
            EXPECT_EQ(form->FileSaved(), way.marks ? 0 : 1) << f.what << ", " << way.what;
            // Unmarked, "Neu" would go on unasked; the line above has failed.
            if (!way.marks || form->FileSaved() != 0)
                continue;
            messages.expectExactly(kSaveQuestion, QStringLiteral("Neue Datei"), platform::vbCancel);
            form->mnuFNew_Click();
            EXPECT_EQ(messages.pending(), 0) << f.what << ", " << way.what;
            EXPECT_EQ(f.field->text(), way.text) << f.what << ", " << way.what;
        }
    }
}

TEST_F(Rafterpurlin, NewCommandAnswersSetCaptions)
{
    form->mnuFNew_Click();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Neue Datei"));
    closeProjectDialog();
    messages.expectExactly(kSaveQuestion, QStringLiteral("Neue Datei"), platform::vbNo);
    form->mnuFNew_Click();
    EXPECT_EQ(form->windowTitle(), QStringLiteral(" <Neue Datei> "));
    closeProjectDialog();
    state.suite.project.PositionText = QStringLiteral("Dach");
    messages.expectExactly(kSaveQuestion, QStringLiteral("Neue Datei"), platform::vbYes);
    dialogs->answerFile(file(QStringLiteral("neu")));
    form->mnuFNew_Click();
    EXPECT_EQ(dialogs->fileRequests().back().fileName, QStringLiteral("1-Dach"));
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("neu.rt3"))));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Neue Datei"));
    closeProjectDialog();
}

TEST_F(Rafterpurlin, CloseBoxAsksToSaveBeforeTheEndQuestion)
{
    form->FileSaved() = 0;
    messages.expectExactly(kSaveQuestion, QStringLiteral("Datei Schließen"), platform::vbCancel);
    EXPECT_FALSE(form->unload(platform::vbFormControlMenu));
    messages.expectExactly(kSaveQuestion, QStringLiteral("Datei Schließen"), platform::vbNo);
    messages.expectExactly(kEndQuestion, QStringLiteral("Achtung"), platform::vbNo);
    EXPECT_FALSE(form->unload(platform::vbFormControlMenu));
    EXPECT_EQ(programEnds, 0);
    // "Schließen" ends without the end question.
    messages.expectExactly(kSaveQuestion, QStringLiteral("Datei Schließen"), platform::vbNo);
    form->mnuFClose_Click();
    EXPECT_EQ(programEnds, 1);
}

TEST_F(Rafterpurlin, HingeRefusalsResetTheLabels)
{
    DoneServices s;
    form->setRunServices(&s);
    form->Textbox1[0]->setValue(0.5);
    setHinges({0.5});
    messages.expectExactly(QStringLiteral("Gelenk im linken Kragarm unzulässig!"), QStringLiteral(" Fehler"));
    form->ComStartCalc_Click();
    EXPECT_EQ(label(4), QStringLiteral("Biegung: eta nicht berechnet ! "));
    EXPECT_FALSE(form->model().AnalysisValid);

    form->Textbox1[0]->setValue(0);
    setHinges({2.0, 2.05});
    messages.expectExactly(QStringLiteral("Gelenke müssen mehr als 0,10m auseinander liegen!"), QStringLiteral(" Fehler"));
    form->ComStartCalc_Click();
    setHinges({2.0, 2.2});
    form->ComStartCalc_Click();
    EXPECT_TRUE(form->model().AnalysisValid);
    EXPECT_TRUE(label(4).startsWith(QStringLiteral("Biegung:  eta = 0,50 < 1,00    LFK=1,35*g    |max.Sigma,d| = 7,00")))
        << label(4).toStdString();
    form->setRunServices(nullptr);
}

namespace {

// Notes the drawing's pointer whenever a message is shown.
class PointerAtMessages : public platform::test::ScriptedMessages {
public:
    explicit PointerAtMessages(const platform::PictureBox* picture)
        : picture_(picture)
    {
    }
    int present(const platform::MessageRequest& request) override
    {
        pointers.push_back(picture_->MousePointer());
        return ScriptedMessages::present(request);
    }
    std::vector<int> pointers;

private:
    const platform::PictureBox* picture_;
};

} // namespace

// The file buttons show the arrow over the drawing while their question is
// open; every toolbar button gives the drawing its own pointer back.
TEST_F(Rafterpurlin, FileButtonsShowTheArrowOverTheDrawing)
{
    const struct {
        int button;
        const char* title;
    } cases[] = {{1, "Neue Datei"}, {2, "Datei öffnen"}, {12, "Datei Schließen"}};
    for (const auto& c : cases) {
        PointerAtMessages probe(form->Picture1);
        form->FileSaved() = 0;
        probe.expectExactly(kSaveQuestion, QString::fromUtf8(c.title), platform::vbCancel);
        form->Toolbar1_ButtonClick(c.button);
        EXPECT_EQ(probe.pointers, std::vector<int>{platform::vbArrow}) << c.button;
        EXPECT_EQ(form->Picture1->MousePointer(), platform::vbCustom) << c.button;
    }
}

// "Standardeinstellungen" resets the results as the dialog opens: the site
// values its " Werte sichern" sets are calculated by the next start.
TEST_F(Rafterpurlin, DefaultValuesResetTheResultsAtOnce)
{
    DoneServices s;
    form->setRunServices(&s);
    form->ComStartCalc_Click();
    ASSERT_TRUE(form->model().AnalysisValid);
    form->mnuDefaults_Click();
    auto* d = openWindow<roof::DefaultValuesDialog>();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(form->model().AnalysisValid);
    EXPECT_EQ(label(4), QStringLiteral("Biegung: eta nicht berechnet ! "));
    // " Windzone 3 - Binnenland" is wind zone 4.
    d->Option1[3]->setValue(true);
    d->Command1_Click();
    d->ComEnde_Click();
    settle();
    EXPECT_EQ(form->model().in.WindZone, 4);
    form->ComStartCalc_Click();
    EXPECT_EQ(s.runs, 2);
    EXPECT_TRUE(form->model().AnalysisValid);
    form->setRunServices(nullptr);
}

TEST_F(Rafterpurlin, MechanismGivesTheSolversMessageOnce)
{
    // Two hinges in span 1 of 3,0 m: the solver's pivot test finds it.
    setHinges({1.0, 2.0});
    messages.expectExactly(QStringLiteral("Das eingegebene System ist instabil!"), QString());
    form->ComStartCalc_Click();
    EXPECT_EQ(form->model().SystemUnstable, 1);
    EXPECT_FALSE(form->model().AnalysisValid);
    EXPECT_EQ(label(4), QStringLiteral("Biegung: eta nicht berechnet ! "));
    for (double v : form->model().results.MemberEndForces.raw())
        ASSERT_EQ(v, 0.0);
    // One hinge is a Gerber beam: solved, the reactions carry the dead load.
    setHinges({2.0});
    form->ComStartCalc_Click();
    EXPECT_EQ(form->model().SystemUnstable, 0);
    double sum = 0;
    for (int n = 1; n <= form->model().beam.NodeCount; ++n)
        sum += form->model().results.SupportReactions(n, 2, 1);
    EXPECT_NEAR(sum, form->model().roofLoads.DeadLoadComponents[4] * 5.5, 1e-4);
    EXPECT_GT(sum, 0.0);
    // A hinge at the root of a 0,5 m cantilever is a mechanism too: the
    // solver's message, not the hinge rule's.
    form->Textbox1[0]->setValue(0.5);
    setHinges({0.5});
    form->Ruecksetzen();
    messages.expectExactly(QStringLiteral("Das eingegebene System ist instabil!"), QString());
    form->ComStartCalc_Click();
    EXPECT_EQ(form->model().SystemUnstable, 1);
    EXPECT_FALSE(form->model().AnalysisValid);
}

namespace {

// Notes, for every message, whether the wait window stood on the screen,
// then hands the message to the presenter installed before it.
class WaitWindowWatch : public platform::MessagePresenter {
public:
    WaitWindowWatch() : previous_(platform::Context::instance().messagePresenter())
    {
        platform::Context::instance().setMessagePresenter(this);
    }
    ~WaitWindowWatch() override { platform::Context::instance().setMessagePresenter(previous_); }
    int present(const platform::MessageRequest& request) override
    {
        bool shown = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            for (QPushButton* b : w->findChildren<QPushButton*>())
                shown = shown || (w->isVisible() && b->text() == QStringLiteral("Berechnung läuft ..."));
        waitShown.push_back(shown);
        return previous_->present(request);
    }
    std::vector<bool> waitShown;

private:
    platform::MessagePresenter* previous_;
};

} // namespace

// The solver's message comes while the wait window is still up; the window
// closes after it and the labels are reset.
TEST_F(Rafterpurlin, UnstableMessageComesWhileTheWaitWindowIsUp)
{
    setHinges({1.0, 2.0});
    messages.expectExactly(QStringLiteral("Das eingegebene System ist instabil!"), QString());
    WaitWindowWatch watch;
    form->ComStartCalc_Click();
    ASSERT_EQ(watch.waitShown.size(), 1u);
    EXPECT_TRUE(watch.waitShown[0]);
    settle();
    bool left = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        for (QPushButton* b : w->findChildren<QPushButton*>())
            left = left || (w->isVisible() && b->text() == QStringLiteral("Berechnung läuft ..."));
    EXPECT_FALSE(left);
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(label(4), QStringLiteral("Biegung: eta nicht berechnet ! "));
}

TEST_F(Rafterpurlin, ReadingTheInputsSetsTheHingeButtonAndChecksTheBucklingField)
{
    EXPECT_FALSE(form->Command6->isEnabled());
    setHinges({2.0});
    form->Zuweisen();
    EXPECT_TRUE(form->Command6->isEnabled());
    Position& p = form->model().in;
    p.AxialForceNd = 5;
    p.AxialCheckMode = 2;
    p.BucklingField = 4;
    // Field 4 of two becomes 2; field 1 (0..3 m) holds the hinge at 2 m.
    messages.expectExactly(QStringLiteral("Die Nummer des Feldes für den Knicknachweis wurde angepasst, bitte prüfen!"),
                           QStringLiteral(" Hinweis"));
    form->Zuweisen();
    EXPECT_EQ(p.BucklingField, 2);
    p.BucklingField = 1;
    messages.expectExactly(QStringLiteral("Im ausgewählten Feld für den Knicknachweis ist ein Gelenk vorhanden --> "
                                          "kein Knicknachweis möglich, bitte ändern!"),
                           QStringLiteral(" Hinweis / Fehler"));
    form->Zuweisen();
    EXPECT_EQ(messages.pending(), 0);
}

TEST_F(Rafterpurlin, TheStagesFillTheLabelsAndAnImpossibleRunSaysSo)
{
    form->ComStartCalc_Click();
    EXPECT_TRUE(form->model().AnalysisValid);
    EXPECT_TRUE(label(4).startsWith(QStringLiteral("Biegung:  eta = "))) << label(4).toStdString();
    EXPECT_TRUE(label(4).contains(QStringLiteral("LFK=g+s"))) << label(4).toStdString();
    form->Ruecksetzen();
    EXPECT_EQ(label(4), QStringLiteral("Biegung: eta nicht berechnet ! "));

    DoneServices s;
    form->setRunServices(&s);
    form->Textbox5[1]->setValue(-16);
    messages.expectExactly(QStringLiteral("Die Berechnung konnte nicht durchgeführt werden!"), QStringLiteral(" Fehler"));
    form->ComStartCalc_Click();
    EXPECT_EQ(s.runs, 0);
    EXPECT_FALSE(form->model().AnalysisValid);
    EXPECT_FALSE(label(4).contains(QStringLiteral("eta = 0")));

    // Valid results are not calculated again.
    form->Textbox5[1]->setValue(16);
    form->ComStartCalc_Click();
    form->ComStartCalc_Click();
    EXPECT_EQ(s.runs, 1);
    form->setRunServices(nullptr);
}

TEST_F(Rafterpurlin, RowButtonsKeepOneToTwentySpans)
{
    for (int i = 0; i < 18; ++i)
        form->Com1_Click(0);
    EXPECT_EQ(form->Tabelle1->Rows(), 20);
    EXPECT_EQ(span(20), 2.5);
    EXPECT_FALSE(form->Com1[0]->isEnabled());
    EXPECT_EQ(form->model().in.SpanCount, 20);
    // Nothing picked: nothing removed.
    form->Com1_Click(1);
    EXPECT_EQ(form->Tabelle1->Rows(), 20);
    form->SelectedSpanRow = 1;
    form->Com1_Click(1);
    EXPECT_EQ(form->Tabelle1->Rows(), 19);
    EXPECT_TRUE(form->Com1[0]->isEnabled());
    EXPECT_EQ(form->SelectedSpanRow, 0);

    messages.expectExactly(QStringLiteral("Sollen wirklich alle Felder gelöscht werden ?"), QStringLiteral("Achtung"),
        platform::vbNo);
    form->Com1_Click(2);
    EXPECT_EQ(form->Tabelle1->Rows(), 19);
    messages.expectExactly(QStringLiteral("Sollen wirklich alle Felder gelöscht werden ?"), QStringLiteral("Achtung"),
        platform::vbYes);
    form->Com1_Click(2);
    EXPECT_EQ(form->Tabelle1->Rows(), 1);
    EXPECT_EQ(span(1), 5.0);
    form->Com1_Click(0);
    EXPECT_EQ(span(2), 5.0);
    EXPECT_EQ(form->model().TotalLength, 10.0);
}

// A file of 20 spans leaves "Zeile hinzufügen" enabled; its click adds no
// 21st span (the model holds 20), but it still takes the inputs over and
// shows the system, as every other click of the row buttons does.
TEST_F(Rafterpurlin, AddingToTwentyLoadedSpansAddsNoneAndShowsTheSystem)
{
    Model m = form->model();
    setNewPosition(m);
    m.in.SpanCount = 20;
    for (int i = 1; i <= 20; ++i)
        m.in.SpanLength(i) = 1.5;
    const QString path = file(QStringLiteral("zwanzig.rt3"));
    ASSERT_TRUE(saveDataFile(path, m));
    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    ASSERT_EQ(form->Tabelle1->Rows(), 20);
    ASSERT_TRUE(form->Com1[0]->isEnabled());
    form->Zeichnen(2);
    ASSERT_EQ(form->state().CurrentGraphic, 2);
    form->Com1_Click(0);
    EXPECT_EQ(form->Tabelle1->Rows(), 20);
    EXPECT_FALSE(form->Com1[0]->isEnabled());
    EXPECT_EQ(form->model().in.SpanCount, 20);
    // 20 spans of 1,5 m.
    EXPECT_DOUBLE_EQ(form->model().TotalLength, 30.0);
    EXPECT_EQ(form->state().CurrentGraphic, 1);
}

TEST_F(Rafterpurlin, InputsResetOnlyWhenChanged)
{
    DoneServices s;
    form->setRunServices(&s);
    form->ComStartCalc_Click();
    ASSERT_TRUE(form->model().AnalysisValid);
    form->Textbox1_GotFocus();
    form->Textbox1_LostFocus();
    EXPECT_TRUE(form->model().AnalysisValid);
    form->Textbox1[1]->setValue(1.2);
    form->Textbox1_LostFocus();
    EXPECT_FALSE(form->model().AnalysisValid);
    EXPECT_EQ(form->model().in.CantileverRight, 1.2f);

    // e below b becomes b.
    form->Textbox5[0]->setValue(10);
    form->Textbox5[3]->setValue(8);
    form->Textbox5_LostFocus();
    EXPECT_EQ(form->Textbox5[3]->value(), 10);
    EXPECT_EQ(form->model().in.InfluenceWidth, 10);
    form->setRunServices(nullptr);
}

TEST_F(Rafterpurlin, MaterialChoiceFillsAndLocksTheBoxes)
{
    form->MaterialBox->setListIndex(11);
    form->MaterialBox->setListIndex(12);
    EXPECT_EQ(form->TextBox2[8]->value(), 0.5);
    EXPECT_EQ(form->TextBox2[3]->value(), 8.0);
    EXPECT_EQ(form->model().in.Fc90k, 8.0);
    EXPECT_EQ(form->model().in.MaterialIndex, 13);
    EXPECT_FALSE(form->TextBox2[3]->inputenabled());

    // One user material without fv,k: the default 3.0.
    common::UserMaterial u;
    u.values[common::UserMaterial::Name] = Cell(QStringLiteral("Eigen"));
    u.values[common::UserMaterial::Fmk] = Cell(30.0);
    form->model().userMaterials.materials = {u};
    form->MaterialBox->setListIndex(28);
    EXPECT_EQ(form->TextBox2[2]->value(), 3.0);
    EXPECT_EQ(form->TextBox2[1]->value(), 30.0);
    EXPECT_EQ(form->TextBox2[5]->value(), 10000.0);
    EXPECT_TRUE(form->TextBox2[2]->inputenabled());
    EXPECT_TRUE(form->ComboMat->isEnabled());
    EXPECT_TRUE(form->ComProfile->isEnabled());
    EXPECT_EQ(form->FileSaved(), 0);
}

// A saved lowland default: the start-up takes it, and so does a new data file
// after the position turned it off.
class LowlandDefault : public MainWindowTest {
protected:
    void prepareFolder() override
    {
        writeAll(file(QStringLiteral("Standard.dat")), "0.85,0.32,0.5,1,1,3,300,8,-1\r\n");
    }
};

TEST_F(LowlandDefault, HoldsAtStartAndForANewFile)
{
    EXPECT_EQ(form->model().defaults.DefaultNorthLowland, -1);
    EXPECT_TRUE(form->model().in.NorthLowlandSnow);
    form->model().in.NorthLowlandSnow = false;
    form->FileSaved() = 1;
    form->mnuFNew_Click();
    closeProjectDialog();
    EXPECT_TRUE(form->model().in.NorthLowlandSnow);
    EXPECT_EQ(form->model().in.SnowLoadSk, 0.85f);
}

class HandOver : public MainWindowTest {
protected:
    void prepareFolder() override
    {
        Model m;
        setNewPosition(m);
        m.in.RoofPitch = 35;
        ASSERT_TRUE(saveDataFile(file(QStringLiteral("pos.rt3")), m));
        writeAll(file(QStringLiteral("Posdat.dat")), "\"" + file(QStringLiteral("pos.rt3")).toUtf8() + "\"\r\n");
        closeProjectDialogAtStart = false;
    }
};

TEST_F(HandOver, PosdatOpensItsFileAndIsEmptied)
{
    EXPECT_EQ(form->Textbox1[2]->value(), 35);
    EXPECT_EQ(form->windowTitle(), file(QStringLiteral("pos.rt3")));
    EXPECT_EQ(readAll(file(QStringLiteral("Posdat.dat"))), QByteArray("\"\"\r\n"));
    EXPECT_EQ(openWindow<common::ProjectDataDialog>(), nullptr);
    EXPECT_EQ(form->FileSaved(), 0);
}

class HandOverWrongFile : public MainWindowTest {
protected:
    void prepareFolder() override
    {
        writeAll(file(QStringLiteral("Posdat.dat")), "\"" + file(QStringLiteral("pos.txt")).toUtf8() + "\"\r\n");
        messages.expectExactly(kWrongFile, QStringLiteral(" Fehler"));
        closeProjectDialogAtStart = false;
    }
};

TEST_F(HandOverWrongFile, IsRefusedWithoutTheProjectDialog)
{
    EXPECT_EQ(openWindow<common::ProjectDataDialog>(), nullptr);
    EXPECT_EQ(form->Tabelle1->Rows(), 2);
    EXPECT_TRUE(state.suite.project.CurrentFileName.str().isEmpty());
    EXPECT_TRUE(form->isEnabled());
}

namespace {
// The place lists of the start-up: each takes as many places as its count
// line gives, the places it does not hold stay empty, and the user places
// follow; a damaged or short list is named once and stays as it is.
const QByteArray kDresden = "\"01309\",\"Dresden\",\"\",\"\",\"Sachsen\",\"0351\",120,\"2\",1,0,0,0,301,201\r\n";
const QByteArray kAachen = "52062,\"Aachen\",\"\",\"\",\"Nordrhein-Westfalen\",241,173,\"2\",1,0,0,0,40,170\r\n";
const QByteArray kBerlin = "10115,\"Berlin\",\"Berlin\",\"Berlin\",\"Berlin\",30,34,\"2\",2,1,0,0,280,120\r\n";

struct PlaceListsCase {
    const char* what;
    QByteArray own, user; // "D.dat", "DUser.dat"
    std::size_t places;
    int userPlaces;
    std::vector<std::pair<std::size_t, const char*>> names; // 0-based position, place name ("" empty)
    const char* file; // the list named, "" none
    const char* note; // what the message says after the path
};

void PrintTo(const PlaceListsCase& c, std::ostream* os)
{
    *os << c.what;
}

class StartPlaceLists : public MainWindowTest, public ::testing::WithParamInterface<PlaceListsCase> {
protected:
    void prepareFolder() override
    {
        const PlaceListsCase& c = GetParam();
        // An empty text: no such file.
        if (!c.own.isEmpty())
            writeAll(file(QStringLiteral("D.dat")), c.own);
        writeAll(file(QStringLiteral("DUser.dat")), c.user);
        if (*c.file)
            messages.expectExactly(QStringLiteral("Die Datei ") + file(QString::fromUtf8(c.file))
                                       + QString::fromUtf8(c.note),
                                   QStringLiteral(" Hinweis"));
    }
};
} // namespace

TEST_P(StartPlaceLists, TakeTheCountLines)
{
    const PlaceListsCase& c = GetParam();
    EXPECT_EQ(messages.pending(), 0);
    const Model& m = form->model();
    ASSERT_EQ(m.PlaceList.size(), c.places);
    EXPECT_EQ(m.UserPlaceCount, c.userPlaces);
    for (const auto& [at, name] : c.names) {
        const common::PlaceRecord& p = m.PlaceList.at(at);
        EXPECT_EQ(p.fields[2].str(), QString::fromUtf8(name)) << at;
        // A missing place holds no value but its area code, which gets its
        // leading "0" as every place's does.
        if (!*name)
            for (std::size_t f = 1; f <= 14; ++f)
                EXPECT_EQ(p.fields[f].str(), f == 6 ? QStringLiteral("0") : QString()) << at << " field " << f;
    }
    if (!c.own.isEmpty())
        EXPECT_EQ(readAll(file(QStringLiteral("D.dat"))), c.own);
    EXPECT_EQ(readAll(file(QStringLiteral("DUser.dat"))), c.user);
}

// 1 + 3 = 4 places where the user list breaks in its second place; 3 + 1
// where "D.dat" holds one of three, the user place at position 4; 40000 + 1
// = 40001 (no 16-bit limit on the count); a count line of 1 over two places
// takes one and 0 over one takes none, and neither says anything of the
// place behind; a missing "D.dat" leaves the user list the whole list; a
// count beyond a million takes no place of its list.
INSTANTIATE_TEST_SUITE_P(
    Files, StartPlaceLists,
    ::testing::Values(
        PlaceListsCase{"user list damaged in its second place", "1\r\n" + kDresden,
                       "3\r\n" + kBerlin + "\36052062,\"Aachen\",\"\",\"\",\"Nordrhein-Westfalen\",241,173,\"2\",1,0,0,0,40,170\r\n" + kDresden,
                       4, 3, {{0, "Dresden"}, {1, "Berlin"}, {2, ""}, {3, ""}}, "DUser.dat",
                       " wurde nur zum Teil gelesen; die Ortsliste enthält nur ihren ersten Ort. Die Datei bleibt "
                       "unverändert.\nZeile 3: „ð52062“ ist keine Zahl."},
        PlaceListsCase{"own count line 3 over one place", "3\r\n" + kDresden, "1\r\n" + kBerlin, 4, 1,
                       {{0, "Dresden"}, {1, ""}, {2, ""}, {3, "Berlin"}}, "D.dat",
                       " wurde nur zum Teil gelesen; die Ortsliste enthält nur ihren ersten Ort. Die Datei bleibt "
                       "unverändert.\nDie Datei endet nach Zeile 2, es fehlen weitere Werte."},
        PlaceListsCase{"own count line 40000 over one place", "40000\r\n" + kDresden, "1\r\n" + kBerlin, 40001, 1,
                       {{0, "Dresden"}, {1, ""}, {39999, ""}, {40000, "Berlin"}}, "D.dat",
                       " wurde nur zum Teil gelesen; die Ortsliste enthält nur ihren ersten Ort. Die Datei bleibt "
                       "unverändert.\nDie Datei endet nach Zeile 2, es fehlen weitere Werte."},
        PlaceListsCase{"user count line 2 over one place, no own list", "", "2\r\n" + kBerlin, 2, 2,
                       {{0, "Berlin"}, {1, ""}}, "DUser.dat",
                       " wurde nur zum Teil gelesen; die Ortsliste enthält nur ihren ersten Ort. Die Datei bleibt "
                       "unverändert.\nDie Datei endet nach Zeile 2, es fehlen weitere Werte."},
        PlaceListsCase{"own count line 1000001 over one place", "1000001\r\n" + kDresden, "1\r\n" + kBerlin, 1, 1,
                       {{0, "Berlin"}}, "D.dat",
                       " wurde nicht gelesen; die Ortsliste enthält keinen ihrer Orte. Die Datei bleibt "
                       "unverändert.\nZeile 1: der Wert „1000001“ liegt außerhalb des zulässigen Bereichs von 0 bis "
                       "1000000."},
        PlaceListsCase{"own count line 1 over two places", "1\r\n" + kDresden + kAachen, "1\r\n" + kBerlin, 2, 1,
                       {{0, "Dresden"}, {1, "Berlin"}}, "", ""},
        PlaceListsCase{"user count line 0 over one place", "1\r\n" + kDresden, "0\r\n" + kBerlin, 1, 0,
                       {{0, "Dresden"}}, "", ""},
        PlaceListsCase{"lists as their count lines say", "2\r\n" + kDresden + kAachen, "1\r\n" + kBerlin, 3, 1,
                       {{0, "Dresden"}, {1, "Aachen"}, {2, "Berlin"}}, "", ""}));

// The sketch's labels stand at their fixed places in its frame at the start
// and after every resize, in bold Arial 8,25; the section boxes and the
// partial factor keep their lefts and grow with the window.
TEST_F(Rafterpurlin, ResizePlacesTheSketchLabelsAndTheSectionBoxes)
{
    form->show();
    settle();
    QWidget* sketch = form->findChild<QWidget*>(QStringLiteral("SectionSketch"));
    ASSERT_NE(sketch, nullptr);
    const struct {
        QLabel* label;
        QString text;
        double left, top;
    } labels[] = {
        {form->Label5_0, QStringLiteral(" h"), 1200, 480},
        {form->Label5_2, QStringLiteral("b"), 840, 120},
        {form->Label1_2, QString(QChar(0x03B1)), 1440, 1080},
    };
    std::array<double, 4> widths{};
    QWidget* const boxes[4] = {form->Textbox5[0], form->Textbox5[1], form->Textbox5[3], form->TextBox2[4]};
    for (std::size_t i = 0; i < 4; ++i)
        widths[i] = platform::twipsWidth(boxes[i]);
    for (const QSize grow : {QSize(0, 0), QSize(300, 150), QSize(-150, -90)}) {
        form->resize(form->size() + grow);
        settle();
        for (const auto& l : labels) {
            ASSERT_NE(l.label, nullptr);
            EXPECT_EQ(l.label->parentWidget(), sketch);
            EXPECT_EQ(l.label->text(), l.text);
            EXPECT_NEAR(platform::twipsLeft(l.label), l.left, platform::kTwipsPerPixel) << l.text.toStdString();
            EXPECT_NEAR(platform::twipsTop(l.label), l.top, platform::kTwipsPerPixel) << l.text.toStdString();
            EXPECT_EQ(l.label->font().family(), platform::screenFontFamily(QStringLiteral("Arial")));
            EXPECT_TRUE(l.label->font().bold());
            EXPECT_DOUBLE_EQ(l.label->font().pointSizeF(), 8.25);
        }
        const double lefts[4] = {135, 1920, 3600, 8395};
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_NEAR(platform::twipsLeft(boxes[i]), lefts[i], platform::kTwipsPerPixel) << i;
    }
    // After the net growth of 150 × 60 pixels the boxes are wider than at the start.
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_GT(platform::twipsWidth(boxes[i]), widths[i]) << i;
}

// The window shrinks below its start size too, and every control keeps its
// share of the inner area, all of the window below the menu bar with the
// toolbar and status bar strips; a control of the client area counts its
// top from the toolbar's top. At 60 % of the start width and 70 % of that
// height the drawing area (start 120, 90, 14775 x 4455 twips in the client
// area, below a toolbar T twips high) stands at 72, (90 + T) x 0.7 - T and
// is 8865 x 3118.5 twips, the frame of the spans (start 120, 4890, 15015 x
// 2250) at 72, (4890 + T) x 0.7 - T, 9009 x 1575. Down to a few pixels
// nothing fails, and the status bar's panels hold no width.
TEST_F(Rafterpurlin, ShrinkingBelowTheStartSizeKeepsTheControlsInProportion)
{
    form->show();
    settle();
    QWidget* area = form->client();
    const QSize start = area->size();
    const QSize chrome = form->size() - start;
    const int menu = form->menuBar()->height();
    const int inner = form->height() - menu;
    const double toolbar = platform::pixelsToTwips(area->y() - menu);
    ASSERT_GT(toolbar, 0);
    form->resize(int(start.width() * 0.6) + chrome.width(), menu + int(inner * 0.7));
    settle();
    const double fx = platform::twipsWidth(area) / 15255, fy = double(form->height() - menu) / inner;
    EXPECT_NEAR(fx, 0.6, 0.01);
    EXPECT_NEAR(fy, 0.7, 0.01);
    QWidget* frame2 = form->Tabelle1->parentWidget();
    const struct {
        QWidget* w;
        double left, top, width, height;
    } shares[] = {{form->Picture2, 120, 90, 14775, 4455}, {frame2, 120, 4890, 15015, 2250}};
    for (const auto& c : shares) {
        EXPECT_NEAR(platform::twipsLeft(c.w), c.left * fx, 20) << c.w->objectName().toStdString();
        EXPECT_NEAR(platform::twipsTop(c.w), (c.top + toolbar) * fy - toolbar, 20) << c.w->objectName().toStdString();
        EXPECT_NEAR(platform::twipsWidth(c.w), c.width * fx, 20) << c.w->objectName().toStdString();
        EXPECT_NEAR(platform::twipsHeight(c.w), c.height * fy, 20) << c.w->objectName().toStdString();
    }
    // The span table's column follows the table: its width less 640 twips.
    EXPECT_NEAR(form->Tabelle1->ColWidth(Cell(1)), platform::twipsWidth(form->Tabelle1) - 640, 1);
    EXPECT_EQ(form->state().CurrentGraphic, 1);
    for (const QSize tiny : {QSize(120, 90), QSize(1, 1)}) {
        form->resize(chrome + tiny);
        settle();
        // Only the toolbar's own handle and arrow stay: not the status bar's panels.
        EXPECT_LE(area->width(), std::max(tiny.width(), 60));
        // No least width for the column: below 640 twips of table it is negative.
        EXPECT_NEAR(form->Tabelle1->ColWidth(Cell(1)), platform::twipsWidth(form->Tabelle1) - 640, 1);
    }
    ASSERT_EQ(form->Tabelle1->Rows(), 2);
    EXPECT_EQ(span(1), 3.0);
    EXPECT_EQ(span(2), 2.5);
}

// The purlin's check boxes show their captions whole; the info button
// stands at 14040 beside the monopitch one and clear of its caption.
TEST_F(Rafterpurlin, PurlinCheckBoxCaptionsFit)
{
    for (platform::CheckBox* c : {form->Check7, form->Check2, form->Check1})
        EXPECT_LE(c->sizeHint().width(), c->width()) << c->text().toStdString();
    EXPECT_NEAR(platform::twipsLeft(form->Command4), 14040, platform::kTwipsPerPixel);
    EXPECT_EQ(form->Command4->y(), form->Check2->y());
    EXPECT_LT(form->Check2->x() + form->Check2->sizeHint().width(), form->Command4->geometry().left());
}

// The strength boxes stand one under the other, 300 twips apart and
// 4200 x 285 twips each; the info button sits over the right end of the
// first box at 4080, 915 and takes the clicks there.
TEST_F(Rafterpurlin, StrengthBoxesAndTheirInfoButtonStandAtTheirPlaces)
{
    form->show();
    settle();
    const struct {
        int box;
        double top;
    } rows[] = {{1, 960}, {2, 1260}, {3, 1560}, {0, 1860}, {8, 2160}, {5, 2460}};
    for (const auto& r : rows) {
        QWidget* b = form->TextBox2[std::size_t(r.box)];
        EXPECT_NEAR(platform::twipsLeft(b), 120, platform::kTwipsPerPixel) << r.box;
        EXPECT_NEAR(platform::twipsTop(b), r.top, platform::kTwipsPerPixel) << r.box;
        EXPECT_NEAR(platform::twipsWidth(b), 4200, platform::kTwipsPerPixel) << r.box;
        EXPECT_NEAR(platform::twipsHeight(b), 285, platform::kTwipsPerPixel) << r.box;
    }
    QPushButton* info = form->ComInfo3;
    EXPECT_NEAR(platform::twipsLeft(info), 4080, platform::kTwipsPerPixel);
    EXPECT_NEAR(platform::twipsTop(info), 915, platform::kTwipsPerPixel);
    EXPECT_NEAR(platform::twipsWidth(info), 255, platform::kTwipsPerPixel);
    EXPECT_NEAR(platform::twipsHeight(info), 255, platform::kTwipsPerPixel);
    // Inside the first box's span of 960 to 1245 twips the button is on top.
    const QPoint inBox(info->x() + info->width() / 3, form->TextBox2[1]->y() + 4);
    EXPECT_EQ(info->parentWidget()->childAt(inBox), info);
}

namespace {

// A design with two-digit stresses and the longest combination name, as a
// heavily loaded purlin gives them.
class WideServices : public DoneServices {
public:
    StageResult DesignCrossSection(Model& m) override
    {
        m.res.EtaBending = 1.41;
        m.res.EtaShear = 1.25;
        m.res.GoverningCombination = 1;
        m.res.CombinationNames(1) = QStringLiteral("g+s+0,6*w");
        m.res.MaxBendingStress = 25.34;
        m.res.MaxShearStressZ = 12.22;
        m.res.MaxShearStress = 10.23f;
        m.res.MaxDesignMomentY = 16.39;
        m.res.MaxDesignMomentZ = 11.13;
        m.res.MaxDesignShearZ = 10.45f;
        m.res.MaxDesignShearY = 11.95;
        m.res.AccidentalGoverns = true;
        m.res.ShearAccidentalGoverns = 1;
        return StageResult::Done;
    }
};

} // namespace

// The result lines are labels in bold Arial 8,25 left of the frame's buttons.
TEST_F(Rafterpurlin, ResultLinesInBoldArial)
{
    WideServices s;
    form->setRunServices(&s);
    form->ComStartCalc_Click();
    for (const QLabel* l : form->Label2) {
        EXPECT_EQ(l->font().family(), platform::screenFontFamily(QStringLiteral("Arial"))) << l->text().toStdString();
        EXPECT_TRUE(l->font().bold()) << l->text().toStdString();
        EXPECT_DOUBLE_EQ(l->font().pointSizeF(), 8.25) << l->text().toStdString();
        EXPECT_LT(l->geometry().right(), form->Command6->geometry().left());
    }
    form->setRunServices(nullptr);
}

// A key that only calls a menu command changes nothing: right after the
// start, Ctrl+O opens a file as the menu does, without the save question,
// wherever the focus stands outside the span table (its editors start an
// edit on every key that reaches them, Ctrl too).
TEST_F(Rafterpurlin, MenuShortcutKeyLeavesThePositionSaved)
{
    ASSERT_TRUE(platform::test::showActive(form.get()));
    settle();
    ASSERT_EQ(form->FileSaved(), 1);
    QWindow* window = form->windowHandle();
    // As the window system delivers it: the Ctrl key, then O with Ctrl held;
    // shortcuts are looked up before a key reaches the focus.
    auto key = [window](QEvent::Type type, int k, Qt::KeyboardModifiers mods, const QString& text) {
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(window, type, k, mods, text);
    };
    int tried = 0;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (w->focusPolicy() == Qt::NoFocus || !w->isVisible() || !w->isEnabled() || w->window() != form.get()
            || form->Tabelle1->isAncestorOf(w))
            continue;
        w->setFocus(Qt::OtherFocusReason);
        settle();
        if (QApplication::focusWidget() != w)
            continue;
        ++tried;
        form->FileSaved() = 1;
        if (dialogs->pending() == 0)
            dialogs->cancelFile();
        key(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier, QString());
        key(QEvent::KeyPress, Qt::Key_O, Qt::ControlModifier, QStringLiteral("\x0f"));
        key(QEvent::KeyRelease, Qt::Key_O, Qt::ControlModifier, QStringLiteral("\x0f"));
        key(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier, QString());
        settle();
        const char* name = w->metaObject()->className();
        EXPECT_EQ(dialogs->pending(), 0) << "no open dialog with the focus in " << name;
        EXPECT_EQ(form->FileSaved(), 1) << name << " in " << w->parentWidget()->metaObject()->className() << " " << w->parentWidget()->objectName().toStdString();
    }
    EXPECT_GT(tried, 5);
}

// The toolbar stands 120 twips (8 px) in and is the window's width less
// 375 twips (25 px) wide, whether the window grows or shrinks: 1280 px gives
// 1255, 1024 gives 999, 900 gives 875.
TEST_F(Rafterpurlin, ToolbarStandsInAndIsTheWindowLess375Wide)
{
    form->show();
    settle();
    const struct {
        QSize size;
        int widthPx;
    } cases[] = {{QSize(1280, 960), 1255}, {QSize(1024, 768), 999}, {QSize(900, 700), 875}};
    for (const auto& c : cases) {
        form->resize(c.size);
        settle();
        ASSERT_EQ(form->width(), c.size.width());
        EXPECT_EQ(form->toolbar()->mapTo(form.get(), QPoint(0, 0)).x(), 8) << form->width();
        EXPECT_EQ(form->toolbar()->width(), c.widthPx) << form->width();
    }
    form->hide();
}

// The toolbar 390 twips high, 26 px; the drawing frame at 480 twips of the
// form, 32 px under the menu bar, and 120 twips (8 px) in, as the bar.
TEST_F(Rafterpurlin, ToolbarIs390TwipsHighAndTheDrawingStandsUnderIt)
{
    form->show();
    settle();
    platform::Toolbar* bar = form->toolbar();
    EXPECT_EQ(bar->height(), 26);
    EXPECT_EQ(bar->mapTo(form.get(), QPoint(0, 0)).y(), form->menuBar()->height());
    EXPECT_EQ(form->Picture2->mapTo(form.get(), QPoint(0, 0)) - QPoint(0, form->menuBar()->height()), QPoint(8, 32)) << "Picture2";
    // Every button shows its picture, or its caption, whole inside the bar.
    for (QAbstractButton* b : bar->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
        if (b->isHidden())
            continue;
        EXPECT_TRUE(bar->rect().contains(b->geometry())) << b->toolTip().toStdString();
        if (b->icon().isNull() && !qobject_cast<QToolButton*>(b))
            EXPECT_LT(b->fontMetrics().height(), b->height()) << "caption " << b->text().toStdString();
        else
            EXPECT_LE(b->sizeHint().height(), b->height()) << b->toolTip().toStdString();
    }
}
