#include "programs/planeframe/app/tests/main_window_fixture.h"

#include "programs/planeframe/app/output_choice.h"
#include "programs/planeframe/app/print_dialog.h"
#include "programs/planeframe/model/result_sets.h"

#include "platform/ui/common_dialog.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/recording_canvas.h"
#include "platform/ui/value_box.h"

#include "platform/ui/printer.h"
#include "platform/ui/progress_bar.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include "platform/testing/ui_input.h"
#include "platform/testing/workbook_hooks.h"
#include "platform/testing/xlsx_reader.h"

namespace planeframe::test {
namespace {

using platform::RecordingCanvas;

class PrintDialog : public MainWindowTest {
protected:
    void TearDown() override
    {
        platform::setPrintSetupHook(nullptr);
        if (dialog)
            dialog->unload();
        MainWindowTest::TearDown();
    }

    Form6* open()
    {
        closeProjectDialog();
        window->mnuDruckExport_Click();
        return loadedDialog();
    }

    // As "Druck / Export" of the output choice opens it.
    Form6* openFromOutputChoice()
    {
        closeProjectDialog();
        window->ComAusgabe_Click();
        Form12* choice = window->outputChoice();
        if (!choice)
            return nullptr;
        choice->ComAuswahl_Click(6);
        return loadedDialog();
    }

    Form6* loadedDialog()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<Form6*>(w); f && f->isLoaded())
                dialog = f;
        return dialog;
    }

    // The printer set-up answers OK or Cancel and counts its showings.
    void answerSetup(bool ok)
    {
        platform::setPrintSetupHook([this, ok](platform::PrintSetupChoice&) {
            ++setups;
            return ok;
        });
    }

    bool closed() const { return !dialog || !dialog->isLoaded(); }

    QPointer<Form6> dialog;
    int setups = 0;
};

TEST_F(PrintDialog, LoadFollowsModeAndBedding)
{
    struct Case {
        int mode;
        int bedded;
        bool extremeEnabled;
        int extremeSets;
    };
    for (const Case k : {Case{1, 0, false, 0}, Case{3, 2, true, 2}}) {
        model->CalculationMode = Int16(k.mode);
        model->BeddedBarCount = Int16(k.bedded);
        Form6* f = open();
        ASSERT_TRUE(f);
        EXPECT_EQ(f->Check7->isEnabled(), k.extremeEnabled);
        EXPECT_EQ(f->Check7->isChecked(), k.extremeEnabled);
        EXPECT_EQ(f->ExtremeSetCount, k.extremeSets);
        // Without bedded bars both soil-pressure boxes are locked but keep their mark.
        EXPECT_EQ(f->Check2->isEnabled(), k.bedded > 0);
        EXPECT_EQ(f->Check6[6]->isEnabled(), k.bedded > 0);
        EXPECT_TRUE(f->Check2->isChecked());
        EXPECT_TRUE(f->Check6[6]->isChecked());
        EXPECT_EQ(f->Text1->text(), QStringLiteral("1"));
        EXPECT_TRUE(window->values().PrintoutActive);
        f->unload();
        EXPECT_FALSE(window->values().PrintoutActive);
    }
}

TEST_F(PrintDialog, ScaleFieldFiltersKeys)
{
    Form6* f = open();
    ASSERT_TRUE(f);
    struct Case {
        const char* typed;
        const char* shown;
    };
    // The field takes five characters: a sixth does not enter.
    for (const Case k : {Case{"2,5", "2.5"}, Case{"a-1 b", "-1"}, Case{"123456", "12345"}}) {
        f->Text1->clear();
        platform::test::typeText(f->Text1, QString::fromLatin1(k.typed));
        EXPECT_EQ(f->Text1->text(), QString::fromLatin1(k.shown)) << k.typed;
    }
    // Ctrl+V types a control character, discarded like any other key; Shift+
    // Insert and Delete type none and edit the field as in any box.
    QGuiApplication::clipboard()->setText(QStringLiteral("12"));
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        const char* shown;
    };
    for (const Key& k : {Key{Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"), "3"},
                         Key{Qt::Key_Insert, Qt::ShiftModifier, QString(), "312"},
                         Key{Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"), ""}}) {
        f->Text1->setText(QStringLiteral("3"));
        if (k.key == Qt::Key_Delete)
            f->Text1->setCursorPosition(0);
        QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers, k.text);
        QApplication::sendEvent(f->Text1, &press);
        EXPECT_EQ(f->Text1->text(), QString::fromLatin1(k.shown)) << k.key;
    }
}

TEST_F(PrintDialog, ScaleFactorLimits)
{
    struct Case {
        const char* typed;
        bool accepted;
        const char* scale = nullptr; // what the field holds, where the typing ran past five characters
    };
    // "10.125" and "-12.25" are typed: the field holds and takes "10.12" and "-12.2".
    for (Case k : {Case{"-50", true}, Case{"50", true}, Case{"", true}, Case{"50.5", false}, Case{"-51", false},
                   Case{"-12.5", true}, Case{"10.125", true, "10.12"}, Case{"-12.25", true, "-12.2"},
                   Case{"50.125", false, "50.12"}}) {
        if (!k.scale)
            k.scale = k.typed;
        Form6* f = open();
        ASSERT_TRUE(f);
        f->Check4->setChecked(false);
        setups = 0;
        answerSetup(false);
        platform::test::ScriptedMessages messages;
        if (!k.accepted)
            messages.expectExactly(QStringLiteral("Der eingegebene Skalierungsfaktor ist unzulässig !"),
                                   QStringLiteral("Hinweis"));
        f->Text1->clear();
        platform::test::typeText(f->Text1, QString::fromLatin1(k.typed));
        window->values().DiagramScale = 3;
        f->Command1_Click();
        // An accepted factor is the one the diagrams are drawn with.
        EXPECT_FLOAT_EQ(window->values().DiagramScale, k.accepted ? float(QString::fromLatin1(k.scale).toDouble()) : 3.0f) << k.scale;
        // A cancelled set-up and a refused factor both leave the dialog open.
        ASSERT_FALSE(closed()) << k.scale;
        EXPECT_EQ(setups, k.accepted ? 1 : 0) << k.scale;
        EXPECT_EQ(f->windowTitle(), k.accepted ? QStringLiteral(" Drucken") : QStringLiteral("  Druck / Export"));
        EXPECT_FALSE(f->Check4->isChecked());
        EXPECT_TRUE(f->Check1->isChecked());
        EXPECT_EQ(f->Text1->text(), QString::fromLatin1(k.scale));
        f->unload();
    }
}

TEST_F(PrintDialog, ExportLocksThePageChoices)
{
    model->BeddedBarCount = 1;
    Form6* f = open();
    ASSERT_TRUE(f);
    f->Option1->click();
    EXPECT_EQ(f->ExportMode, 1);
    const std::vector<QWidget*> locked = {f->Check1, f->Check3, f->Check4, f->Check5, f->Check6[0], f->Check6[1],
                                          f->Check6[2], f->Check6[3], f->Check6[4], f->Check6[5], f->Check7,
                                          f->Check9, f->Check11, f->Frame6};
    const std::vector<QWidget*> open = {f->Check2, f->Check6[6], f->Check6[7], f->Check6[8], f->Check8,
                                        f->Option2[2], f->Option2[3], f->Check12, f->Text1};
    for (QWidget* w : locked)
        EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
    for (QWidget* w : open)
        EXPECT_TRUE(w->isEnabled()) << w->metaObject()->className();
    // The export asks for no printer and closes the dialog; without a
    // spreadsheet program it says so and exports nothing.
    answerSetup(true);
    platform::test::FakeSpreadsheetApplication noApplication(false);
    platform::ScriptedDialogs dialogs([](const QString& fault) { ADD_FAILURE() << fault.toStdString(); });
    platform::test::ScriptedMessages messages;
    messages.expectExactly(QStringLiteral("Konnte Excel nicht finden !"), QStringLiteral("Problem"));
    f->Command1_Click();
    EXPECT_EQ(setups, 0);
    EXPECT_TRUE(closed());
    EXPECT_TRUE(dialogs.fileRequests().empty());
    EXPECT_TRUE(noApplication.started.empty());
}

TEST_F(PrintDialog, PrintsThePagesAndNumbersThem)
{
    model->Suite.header.PrintPageNumbersByDefault = common::Cell(true);
    model->Suite.print.PrintPageNumbers = -1;
    Form6* f = open();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->Check12->isChecked());
    f->Textbox1->setValue(7);
    RecordingCanvas page = RecordingCanvas::printerPage();
    f->target = &page;
    int calls = 0;
    f->procedures = {};
    f->procedures[std::size_t(PrintoutSection::SystemInput)] = [&](Printout& p) {
        ++calls;
        p.PrintPageFrame();
        EXPECT_FALSE(f->Command1->isEnabled());
        EXPECT_FALSE(f->Command2->isEnabled());
        EXPECT_TRUE(f->Command3->isEnabled());
    };
    answerSetup(true);
    f->Command1_Click();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(closed());
    EXPECT_EQ(page.documentsEnded(), 1);
    EXPECT_TRUE(page.texts(1).contains(QStringLiteral("Seite 7")));
    EXPECT_EQ(model->Suite.print.FirstPageNumber, 7);
}

// The analysis printout's frame takes the logo switch only at True: a 1 a
// settings file may hold leaves the texts at x 24, True moves them to x 40.
TEST_F(PrintDialog, LogoSwitchCountsOnlyAtTrue)
{
    for (const auto& [value, x] : {std::pair{common::Cell::int16(1), 24.0}, std::pair{common::Cell(true), 40.0}}) {
        SCOPED_TRACE(value.num());
        model->Suite.header.HeaderTemplateIndex = 1;
        model->Suite.header.PrintProgramName = true;
        model->Suite.header.PrintLogo = value;
        Form6* f = open();
        ASSERT_TRUE(f);
        RecordingCanvas page = RecordingCanvas::printerPage();
        f->target = &page;
        f->procedures = {};
        // Without the system input the job draws the first frame itself.
        f->Check1->setChecked(false);
        answerSetup(true);
        f->Command1_Click();
        ASSERT_TRUE(closed());
        const platform::RecordedPrimitive* program = nullptr;
        for (const platform::RecordedPrimitive& q : page.primitives())
            if (q.kind == platform::RecordedPrimitive::Kind::Text && q.text == QStringLiteral("Framora 4.1"))
                program = &q;
        ASSERT_TRUE(program);
        EXPECT_EQ(program->p1.x(), x);
    }
}

// No window events run while the pages print: a "Stop" pressed meanwhile
// comes only after the document has ended, and its cancel finds none open.
TEST_F(PrintDialog, StopWaitsUntilTheDocumentHasEnded)
{
    Form6* f = open();
    ASSERT_TRUE(f);
    RecordingCanvas page = RecordingCanvas::printerPage();
    f->target = &page;
    bool stopDuringClosing = false;
    f->procedures = {};
    f->procedures[std::size_t(PrintoutSection::SystemInput)] = [&](Printout& p) {
        p.PrintPageFrame();
        // The user presses "Stop" while page 1 prints.
        QMetaObject::invokeMethod(f->Command3, &QPushButton::click, Qt::QueuedConnection);
        // The closing animation shows it as the frame left it.
        QMetaObject::invokeMethod(f, [&] { stopDuringClosing = f->Command3->isEnabled(); }, Qt::QueuedConnection);
        p.pageBreak();
        printAt(p.printer(), 20, 30, QStringLiteral("Seite zwei"));
    };
    answerSetup(true);
    f->Command1_Click();
    EXPECT_EQ(page.documentsKilled(), 0);
    EXPECT_EQ(page.documentsEnded(), 1);
    EXPECT_TRUE(stopDuringClosing);
    EXPECT_TRUE(page.findText(QStringLiteral("Seite zwei")));
    EXPECT_TRUE(closed());
}

TEST_F(PrintDialog, FailureDiscardsTheDocumentAndSaysSo)
{
    Form6* f = open();
    ASSERT_TRUE(f);
    RecordingCanvas page = RecordingCanvas::printerPage();
    f->target = &page;
    f->procedures = {};
    f->procedures[std::size_t(PrintoutSection::SystemInput)] = [](Printout& p) {
        p.PrintPageFrame();
        throw std::runtime_error("Papierstau");
    };
    answerSetup(true);
    platform::test::ScriptedMessages messages;
    messages.expect(QStringLiteral("Papierstau"));
    f->Command1_Click();
    EXPECT_FALSE(closed());
    EXPECT_EQ(page.documentsKilled(), 1);
    EXPECT_EQ(page.documentsEnded(), 0);
    EXPECT_TRUE(f->Command1->isEnabled());
    // The caption stays as the job set it before printing.
    EXPECT_EQ(f->windowTitle(), QStringLiteral("  Ausdruck / Export erfolgt...."));
    // The frame enabled "Stop" and nothing disables it again; with no
    // document open its cancel does nothing.
    EXPECT_TRUE(f->Command3->isEnabled());
    f->Command3->click();
    EXPECT_EQ(page.documentsKilled(), 1);
}

// With no printer to take it the job says so and prints nothing; the dialog
// stays open with the caption the job gave it.
TEST_F(PrintDialog, NoPrinterSaysSoAndKeepsTheCaption)
{
    Form6* f = open();
    ASSERT_TRUE(f);
    platform::setPrintSetupHook([](platform::PrintSetupChoice& c) {
        c.printerName = QStringLiteral("kein Drucker dieses Namens");
        return true;
    });
    {
        platform::test::ScriptedMessages messages;
        messages.expectExactly(QStringLiteral("Es ist kein Drucker verfügbar. Es wurde nichts gedruckt."),
                               QStringLiteral("Drucken"));
        f->Command1_Click();
    }
    EXPECT_FALSE(closed());
    EXPECT_FALSE(platform::Printer::instance().documentOpen());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("  Ausdruck / Export erfolgt...."));
    platform::Printer::instance().reset();
}

// The job leaves the main window's enabled state alone, whoever opened the
// dialog: opened from the output choice, which disabled the main window, it
// stays disabled through the job, after a failed job and in the closing
// animation; the unload enables it.
TEST_F(PrintDialog, OnlyTheUnloadEnablesTheMainWindow)
{
    struct Case {
        const char* name;
        bool fromChoice; // from the output choice, else from the menu
        bool fails;
    };
    const Case cases[] = {
        {"menu, printed", false, false},
        {"output choice, printed", true, false},
        {"output choice, failed", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form6* f = c.fromChoice ? openFromOutputChoice() : open();
        ASSERT_TRUE(f);
        const bool before = window->isEnabled();
        ASSERT_EQ(before, !c.fromChoice);
        RecordingCanvas page = RecordingCanvas::printerPage();
        f->target = &page;
        f->procedures = {};
        bool duringJob = !before;
        bool duringAnimation = !before;
        const auto checkInTheAnimation = [&] {
            QMetaObject::invokeMethod(f, [&] { duringAnimation = window->isEnabled(); }, Qt::QueuedConnection);
        };
        f->procedures[std::size_t(PrintoutSection::SystemInput)] = [&](Printout& p) {
            p.PrintPageFrame();
            duringJob = window->isEnabled();
            if (c.fails)
                throw std::runtime_error("Papierstau");
            checkInTheAnimation();
        };
        answerSetup(true);
        platform::test::ScriptedMessages messages;
        if (c.fails)
            messages.expect(QStringLiteral("Papierstau"));
        f->Command1_Click();
        EXPECT_EQ(duringJob, before);
        if (c.fails) {
            ASSERT_FALSE(closed());
            EXPECT_EQ(window->isEnabled(), before);
            checkInTheAnimation();
            f->Command2_Click();
        }
        EXPECT_EQ(duringAnimation, before);
        ASSERT_TRUE(closed());
        EXPECT_TRUE(window->isEnabled());
        if (Form12* choice = window->outputChoice())
            choice->ComAuswahl_Click(7);
    }
}

// The analysis printout prints the header lines under templates 1 to 5
// only and the fixed lines under 0: an index beyond them, which a settings
// file may hold, prints neither. The box and the program line stand under
// every index but 5.
TEST_F(PrintDialog, HeaderLinesOnlyUnderTheirTemplates)
{
    struct Case {
        int index;
        bool fixedLines, headerLines;
    };
    for (const Case k : {Case{0, true, false}, Case{1, false, true}, Case{5, false, true}, Case{6, false, false},
                         Case{-1, false, false}}) {
        SCOPED_TRACE(k.index);
        common::PageHeaderSettings& h = model->Suite.header;
        h.HeaderTemplateIndex = std::int16_t(k.index);
        h.PrintProgramName = true;
        h.HeaderLine1 = common::Cell(QStringLiteral("Kopf eins"));
        h.HeaderLine2 = common::Cell(QStringLiteral("Kopf zwei"));
        Form6* f = open();
        ASSERT_TRUE(f);
        RecordingCanvas page = RecordingCanvas::printerPage();
        f->target = &page;
        f->procedures = {};
        f->Check1->setChecked(false);
        answerSetup(true);
        f->Command1_Click();
        ASSERT_TRUE(closed());
        EXPECT_EQ(page.findText(QStringLiteral("Kopf eins")) != nullptr, k.headerLines);
        EXPECT_EQ(page.findText(QStringLiteral("Kopf zwei")) != nullptr, k.headerLines);
        EXPECT_EQ(page.findText(common::predefinedHeaderLine1()) != nullptr, k.fixedLines);
        EXPECT_EQ(page.findText(common::predefinedHeaderLine2()) != nullptr, k.fixedLines);
        EXPECT_EQ(page.findText(QStringLiteral("Framora 4.1")) != nullptr, k.index != 5);
        int outer = 0;
        for (const platform::RecordedPrimitive& q : page.primitives())
            outer += q.kind == platform::RecordedPrimitive::Kind::Box && q.p1 == QPointF(20, 5)
                && q.p2 == QPointF(195, 23);
        EXPECT_EQ(outer, k.index != 5 ? 1 : 0);
    }
}

// The three print defaults uncheck their boxes only at False: the Boolean,
// the number 0 or an empty cell. Any other value, as the -1 or 1 a settings
// file may hold, leaves the boxes as the form defines them.
TEST_F(PrintDialog, DefaultsUncheckOnlyAtFalse)
{
    struct Case {
        common::Cell value;
        bool kept;
    };
    const Case cases[] = {{common::Cell(true), true},   {common::Cell::int16(-1), true}, {common::Cell::int16(1), true},
                          {common::Cell(false), false}, {common::Cell::int16(0), false}, {common::Cell(), false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.value.str().toStdString());
        common::PageHeaderSettings& h = model->Suite.header;
        h.PrintSystemPicturesByDefault = k.value;
        h.PrintForceDiagramsByDefault = k.value;
        h.PrintPageNumbersByDefault = k.value;
        model->Suite.print.PrintPageNumbers = -1;
        Form6* f = open();
        ASSERT_TRUE(f);
        for (int i : {0, 7, 8, 1, 2, 3, 4, 5})
            EXPECT_EQ(f->Check6[std::size_t(i)]->isChecked(), k.kept) << i;
        EXPECT_TRUE(f->Check6[6]->isChecked());
        EXPECT_EQ(f->Check12->isChecked(), k.kept);
        EXPECT_EQ(f->Textbox1->inputenabled(), k.kept);
        f->unload();
    }
}

// The closing animation lets pending clicks through, and each is handled: a
// "Drucken" queued while the job prints (the second click of a double click)
// or while "Abbruch" shrinks the dialog asks for the printer again and prints
// again; a second "Abbruch" shrinks the dialog again. The dialog ends unloaded
// either way, once.
TEST_F(PrintDialog, ClickDuringTheClosingAnimationIsHandled)
{
    struct Case {
        const char* name;
        bool printFirst; // "Drucken" first, else "Abbruch"
        bool queuePrint; // the queued click is "Drucken", else "Abbruch"
        int setups, printouts;
    };
    const Case cases[] = {
        {"Drucken twice", true, true, 2, 2},
        {"Drucken during Abbruch", false, true, 1, 1},
        {"Abbruch twice", false, false, 0, 0},
    };
    for (const Case& c : cases) {
        setups = 0;
        Form6* f = open();
        ASSERT_TRUE(f) << c.name;
        RecordingCanvas page = RecordingCanvas::printerPage();
        f->target = &page;
        f->procedures = {};
        f->Check1->setChecked(false);
        int unloads = 0;
        QObject::connect(f, &platform::Form::unloadedForm, [&unloads] { ++unloads; });
        const auto queue = [f, &c] {
            QMetaObject::invokeMethod(
                f, [f, &c] { c.queuePrint ? f->Command1_Click() : f->Command2_Click(); }, Qt::QueuedConnection);
        };
        answerSetup(true);
        if (c.printFirst) {
            f->procedures[std::size_t(PrintoutSection::SystemInput)] = [&](Printout& p) {
                p.PrintPageFrame();
                if (setups == 1)
                    queue();
            };
            f->Check1->setChecked(true);
            f->Command1_Click();
        } else {
            queue();
            f->Command2_Click();
        }
        EXPECT_EQ(setups, c.setups) << c.name;
        EXPECT_EQ(page.documentsEnded(), c.printouts) << c.name;
        EXPECT_EQ(page.documentsKilled(), 0) << c.name;
        EXPECT_TRUE(closed()) << c.name;
        EXPECT_EQ(unloads, 1) << c.name;
    }
}

// "Stop", "Abbruch" and "Drucken" are graphical buttons: each shows a
// picture beside its caption and the program's own pointer.
TEST_F(PrintDialog, ButtonsShowAPictureAndTheirOwnPointer)
{
    Form6* f = open();
    ASSERT_TRUE(f);
    for (QPushButton* b : {f->Command3, f->Command2, f->Command1}) {
        SCOPED_TRACE(b->text().toStdString());
        EXPECT_FALSE(b->icon().isNull());
        EXPECT_TRUE(ownPointer(b));
    }
}

TEST_F(PrintDialog, StartPageIsKeptInSixteenBits)
{
    Form6* f = open();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Textbox1->minvalue(), 1);
    EXPECT_EQ(f->Textbox1->maxvalue(), 32767);
}

// Only the system input, with the fixture's drawing as the system picture.
void onlySystemInput(Form6* f)
{
    for (QCheckBox* b : {f->Check2, f->Check4, f->Check5, f->Check7, f->Check9, f->Check11})
        b->setChecked(false);
    for (QCheckBox* b : f->Check6)
        b->setChecked(false);
    f->Check1->setChecked(true);
}

TEST_F(PrintDialog, SystemPictureStaysOnThePage)
{
    openFixture();
    Form6* f = open();
    ASSERT_TRUE(f);
    onlySystemInput(f);
    RecordingCanvas page = RecordingCanvas::printerPage();
    f->target = &page;
    answerSetup(true);
    f->Command1_Click();
    ASSERT_TRUE(closed());
    int pictures = 0;
    for (const platform::RecordedPrimitive& q : page.primitives())
        if (q.kind == platform::RecordedPrimitive::Kind::Picture && q.pictureSize.width() > 84) {
            ++pictures;
            EXPECT_GE(q.p1.x(), 100);
            EXPECT_LE(q.p2.x(), 195 + 1e-9);
            EXPECT_LE(q.p2.y(), 287);
        }
    EXPECT_EQ(pictures, 1);
}

// A job with one picture chapter alone leaves the main window's zoom at 0,
// so its next drawing starts unzoomed: the section pictures, and the diagram
// chapters also when single load cases with the max/min choice give them no
// result set to draw.
TEST_F(PrintDialog, PictureChaptersResetTheMainZoom)
{
    openFixture();
    model->CalculationMode = 1;
    model->BeddedBarCount = 1;
    for (int box : {1, 2, 3, 4, 5, 6, 7, 8}) {
        SCOPED_TRACE(box);
        model->ZoomFactor = 1.44;
        values->ZoomScale = 1.44;
        Form6* f = open();
        ASSERT_TRUE(f);
        onlySystemInput(f);
        f->Check1->setChecked(false);
        f->Option2[1]->setChecked(true);
        f->Check6[std::size_t(box)]->setChecked(true);
        RecordingCanvas page = RecordingCanvas::printerPage();
        f->target = &page;
        answerSetup(true);
        f->Command1_Click();
        ASSERT_TRUE(closed());
        EXPECT_EQ(page.documentsEnded(), 1);
        EXPECT_EQ(model->ZoomFactor, 0.0);
        EXPECT_EQ(values->ZoomScale, 0.0);
    }
}

// The load pictures unzoom the drawing, but the box of a scrolled main
// window stays where the scroll bars put it.
TEST_F(PrintDialog, LoadPicturesKeepTheScrolledBox)
{
    openFixture();
    window->Picture1->setLeft(-600);
    window->Picture1->setTop(-300);
    Form6* f = open();
    ASSERT_TRUE(f);
    onlySystemInput(f);
    f->Check1->setChecked(false);
    f->Check4->setChecked(true);
    f->Check6[0]->setChecked(true);
    RecordingCanvas page = RecordingCanvas::printerPage();
    f->target = &page;
    answerSetup(true);
    f->Command1_Click();
    ASSERT_TRUE(closed());
    ASSERT_NE(page.findText(QStringLiteral("Belastung:")), nullptr);
    EXPECT_EQ(window->Picture1->Left(), -600);
    EXPECT_EQ(window->Picture1->Top(), -300);
    EXPECT_EQ(model->ZoomFactor, 1.0);
}

TEST_F(PrintDialog, ExportWritesTheAnalysisWorkbook)
{
    openFixture();
    model->project().PositionNumber = Cell(QStringLiteral("Pos 7"));
    Form6* f = open();
    ASSERT_TRUE(f);
    f->Option1->click();
    answerSetup(true);
    platform::test::FakeSpreadsheetApplication app;
    // The export does not use the dialog's bar.
    int moved = 0;
    QObject::connect(f->ProgressBar1, &QProgressBar::valueChanged, [&](int) { ++moved; });
    for (QPushButton* b : {f->Command3, f->Command2, f->Command1})
        EXPECT_TRUE(ownPointer(b)) << b->text().toStdString();
    f->Command1_Click();
    // The hourglass of the export gives way to the button's own pointer.
    EXPECT_TRUE(ownPointer(f->Command1));
    EXPECT_EQ(setups, 0);
    EXPECT_TRUE(closed());
    EXPECT_EQ(moved, 0);
    ASSERT_EQ(app.files().size(), 1);
    EXPECT_TRUE(app.files()[0].endsWith(QStringLiteral("/Pos 7.xlsx")));
    const platform::test::XlsxFile x(app.files()[0]);
    ASSERT_TRUE(x.ok());
    EXPECT_EQ(x.cell(1, 1, 1).value, QStringLiteral("Knotenkoordinaten [m]"));
    EXPECT_EQ(x.cell(2, 1, 1).value, QStringLiteral("Querschnittswerte"));
    EXPECT_EQ(x.cell(3, 1, 1).value, QStringLiteral("Stabwerte"));
    EXPECT_EQ(x.cell(3, 2 + model->barCount(), 1).value, QString::number(model->barCount()));
    // Each load case has its picture sheet with the drawing at A2.
    int pictureSheets = 0;
    for (int s = 1; s <= x.sheetCount(); ++s)
        if (x.cell(s, 1, 1).value.startsWith(QStringLiteral("System und Belastung für Lastfall Nr. "))) {
            ++pictureSheets;
            EXPECT_EQ(x.pictureAnchors(s), (std::vector<std::pair<int, int>>{{2, 1}})) << s;
        }
    EXPECT_EQ(pictureSheets, model->LoadCaseCount);
    // Nothing redraws the main window: its last drawing is the export's
    // deflection picture of the last result set.
    EXPECT_EQ(window->drawings().lastResultSet, resultSetLayout(*model).count);
}

TEST_F(PrintDialog, PrintsToPdf)
{
    openFixture();
    const QString pdf = platform::test::testProgramFolder() + QStringLiteral("statik.pdf");
    QFile::remove(pdf);
    platform::setPrintSetupHook([&](platform::PrintSetupChoice& c) {
        c.pdfFile = pdf;
        return true;
    });
    model->Suite.header.HeaderTemplateIndex = 1;
    model->Suite.header.PrintFooter = Cell(true);
    model->Suite.header.PrintPageNumbersByDefault = Cell(true);
    model->Suite.print.PrintPageNumbers = -1;
    model->project().ProjectName = Cell(QStringLiteral("Halle Nord"));
    Form6* f = open();
    ASSERT_TRUE(f);
    onlySystemInput(f);
    f->Textbox1->setValue(3);
    f->Command1_Click();
    platform::Printer::instance().reset();
    ASSERT_TRUE(closed());
    ASSERT_TRUE(QFile::exists(pdf));
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QProcess p;
    p.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    const int pages = int(text.count(QChar('\f')));
    ASSERT_GE(pages, 1);
    // Every page is numbered from the start page on, one more per page.
    for (int i = 0; i < pages; ++i)
        EXPECT_TRUE(text.contains(QStringLiteral("Seite %1").arg(3 + i))) << i;
    EXPECT_FALSE(text.contains(QStringLiteral("Seite %1").arg(3 + pages)));
    for (const char* part : {"Systemwerte :", "Knotenkoordinaten:", "Auflagerknoten:", "Querschnitte:", "Stabwerte:",
                             "Projekt :", "Halle Nord"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
    EXPECT_EQ(text.count(QStringLiteral("Projekt :")), pages);
}

TEST(ScaleText, LeadingNumber)
{
    struct Case {
        const char* text;
        double value;
    };
    for (const Case k : {Case{"2.5", 2.5}, Case{"-50", -50}, Case{"", 0}, Case{"-", 0}, Case{"12-3", 12}, Case{".5", 0.5}})
        EXPECT_DOUBLE_EQ(leadingNumber(QString::fromLatin1(k.text)), k.value) << k.text;
}

} // namespace
} // namespace planeframe::test
