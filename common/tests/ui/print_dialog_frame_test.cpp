// The frame of the programs' print dialogs with a dialog of four pages: the
// start page's range, "Druck stoppen" during a run that lets no events
// through and during one that does, and the set-up's choice between the
// chosen target, the printer and a PDF file, and what a failed run leaves.
#include "common/ui/print_dialog_frame.h"

#include "common/core/settings_files.h"
#include "platform/testing/scripted_messages.h"
#include "platform/testing/test_environment.h"
#include "platform/testing/ui_input.h"
#include "platform/ui/controls.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/recording_canvas.h"
#include "platform/ui/value_box.h"

#include <QCoreApplication>
#include <QFile>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace {

class FourPages : public common::PrintDialogFrame {
public:
    explicit FourPages(bool withSuffix, bool letEventsThrough = false)
        : letEventsThrough_(letEventsThrough)
    {
        addPageNumberCheck(this, 120, 120, 3000);
        addPageBox(this, QStringLiteral("Textbox1"), QStringLiteral("Startseite :"), 1, 120, 480, 2400, 330);
        if (withSuffix) {
            addPageBox(this, QStringLiteral("Textbox100"), QStringLiteral("Suffix :"), common::kPageSubNumberBox.min, 120,
                       870, 2400, 330);
            addIndexBox(this, 2700, 700, 300, 3420, 870, 500, 300);
        }
        addProgressBar(120, 1300, 4200, 250);
        addButtons(1660, 420, 120, 1380, 1530, 1380, 2940, 1380);
        connectFrame(true);
    }

    using common::PrintDialogFrame::keepRunCaption;
    using common::PrintDialogFrame::loadPageNumbersFromOne;
    using common::PrintDialogFrame::lowStartPages;
    using common::PrintDialogFrame::pageNumbersOffUnlessDefault;
    common::SuiteSettings settings;
    // Runs after each printed page, while the job runs.
    std::function<void(int page)> afterPage;
    int printed = 0;

    void Command1_Click() override
    {
        if (!startCommand(settings, true))
            return;
        platform::PrintSetup setup;
        platform::PagedCanvas* out = chooseOutput(setup);
        if (!out)
            return;
        bool stop = false;
        int page = 0;
        // The frame hook of the programs' jobs, as their page frames call it.
        const std::function<void()> frame = letEventsThrough_ ? frameShownLettingEventsThrough(page) : frameShown(page);
        beginJob(stop);
        for (page = 1; page <= 4 && !stop; ++page) {
            if (page > 1)
                out->NewPage();
            frame();
            out->Print(QStringLiteral("Seite %1").arg(page));
            ++printed;
            if (afterPage)
                afterPage(page);
        }
        if (stop)
            out->KillDoc();
        else
            out->EndDoc();
        endJob();
        unload();
    }

private:
    bool letEventsThrough_;
};

// The page numbers of the programs' dialogs: the panel (rcbeam,
// rafterpurlin) or the group (timberdiaphragm, timberwall).
class SharedPageNumbers : public common::PrintDialogFrame {
public:
    explicit SharedPageNumbers(bool group)
    {
        if (group) {
            addPageNumberGroup(120);
        } else {
            addPageNumberPanel(120);
            addProgressBar(120, 1500, 4200, 250);
            addButtons(1860, 420, 120, 1380, 1530, 1380, 2940, 1380);
        }
        connectFrame(true);
    }

    common::SuiteSettings settings;

    void Command1_Click() override
    {
        if (startPageAccepted())
            storePageNumbers(settings);
    }
};

// A job of three pages run as the programs run theirs: it ends its document
// itself, or fails after its second page (thrown, or a document it could not
// end). Every run prints "Lauf n" on its first page.
class StoppableRun : public common::PrintDialogFrame {
public:
    enum class Ending { Whole, Throws, Unended, StoppedAtStep };

    StoppableRun()
    {
        addPageNumberCheck(this, 120, 120, 3000);
        addPageBox(this, QStringLiteral("Textbox1"), QStringLiteral("Startseite :"), 1, 120, 480, 2400, 330);
        addProgressBar(120, 1300, 4200, 250);
        addButtons(1660, 420, 120, 1380, 1530, 1380, 2940, 1380);
        keepRunCaption = true;
        connectFrame(true);
    }

    struct Stopped {};
    common::SuiteSettings settings;
    Ending ending = Ending::Whole;
    int runs = 0;

    void Command1_Click() override
    {
        if (!startCommand(settings, true))
            return;
        platform::PrintSetup setup;
        platform::PagedCanvas* out = chooseOutput(setup);
        if (!out)
            return;
        bool stop = false;
        ++runs;
        // False: the run ended after its second page, the document open.
        auto pages = [&] {
            for (int page = 1; page <= 3; ++page) {
                if (page > 1)
                    out->NewPage();
                showJobStarted(page);
                out->Print(page == 1 ? QStringLiteral("Lauf %1").arg(runs) : QStringLiteral("Seite %1").arg(page));
                if (page == 2 && ending == Ending::Throws)
                    throw std::runtime_error("Fuß");
                if (page == 2 && ending != Ending::Whole)
                    return false;
            }
            out->EndDoc();
            return true;
        };
        if (ending == Ending::StoppedAtStep)
            runStoppableJob<Stopped>(*out, stop, [&] { return pages() ? JobEnd::Ended : JobEnd::StoppedAtStep; });
        else
            runStoppableJob<Stopped>(*out, stop, pages);
    }
};

// A click of the user on a button, queued as the window system delivers it.
void queueClick(QPushButton* b)
{
    const QPointF at = QRectF(b->rect()).center();
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(b, new QMouseEvent(t, at, b->mapToGlobal(at), Qt::LeftButton,
                                                       t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                       Qt::NoModifier));
}

class PrintDialogFrame : public ::testing::Test {
protected:
    void TearDown() override
    {
        platform::setPrintSetupHook(nullptr);
        platform::Printer::instance().reset();
    }
    void answerSetup(bool ok, const QString& pdf = QString())
    {
        platform::setPrintSetupHook([ok, pdf](platform::PrintSetupChoice& c) {
            if (!pdf.isEmpty())
                c.pdfFile = pdf;
            return ok;
        });
    }
};

// A dialog built on the frame has a fixed border, no control box and cannot
// be moved, also once shown.
TEST_F(PrintDialogFrame, DialogIsFixedWithoutControlBoxAndCannotBeMoved)
{
    FourPages d(false);
    const QSize size = d.size();
    d.show();
    EXPECT_FALSE(d.controlBox());
    EXPECT_FALSE(d.movable());
    EXPECT_EQ(d.minimumSize(), size);
    EXPECT_EQ(d.maximumSize(), size);
    d.unload();
}

TEST_F(PrintDialogFrame, StartPageOutsideSixteenBitsIsRefused)
{
    struct Case {
        bool suffix;
        double page, sub;
        bool accepted;
        bool low = false; // lowStartPages
    };
    const QString plain = QStringLiteral("Die Startseite muss zwischen 1 und 32767 liegen !");
    const QString withSuffix
        = QStringLiteral("Die Startseite muss zwischen 1 und 32767 liegen, das Suffix darf höchstens 32767 betragen !");
    // The suffix has no lower limit: a negative one is stored as it is.
    for (const Case c :
         {Case{false, 1, 0, true}, Case{false, 32767, 0, true}, Case{false, 0, 0, false}, Case{false, 32768, 0, false},
          Case{true, 5, 0, true}, Case{true, 5, 32768, false}, Case{true, 0, -1, false}, Case{true, 5, -1, true},
          Case{true, 5, -9999, true},
          // Where low start pages are taken, only the top is refused.
          Case{false, 0, 0, true, true}, Case{true, -2, -1, true, true}, Case{false, 32768, 0, false, true},
          Case{true, -2, 32768, false, true}}) {
        SCOPED_TRACE(testing::Message() << c.page << " / " << c.sub << (c.low ? " low" : ""));
        answerSetup(false);
        FourPages d(c.suffix);
        d.lowStartPages = c.low;
        d.Check12->setChecked(true);
        // Set in code: stored as written, whatever the box admits.
        d.Textbox1->setValue(c.page);
        if (c.suffix)
            d.Textbox100->setValue(c.sub);
        platform::test::ScriptedMessages messages;
        if (!c.accepted)
            messages.expectExactly(c.suffix ? withSuffix : plain, QStringLiteral("Hinweis"));
        d.Command1_Click();
        EXPECT_EQ(d.settings.print.PrintPageNumbers, c.accepted ? -1 : 0);
        if (c.accepted) {
            EXPECT_EQ(d.settings.print.FirstPageNumber, c.page);
        }
        if (c.accepted && c.suffix) {
            EXPECT_EQ(d.settings.header.PageSubNumberStart, c.sub);
        }
    }

    // Without page numbers nothing is checked and nothing is numbered.
    answerSetup(false);
    FourPages d(true);
    d.Check12->setChecked(false);
    d.Textbox1->setValue(0);
    d.Text200->setText(QStringLiteral("a"));
    d.Command1_Click();
    EXPECT_EQ(d.settings.print.PrintPageNumbers, 0);
    EXPECT_EQ(d.settings.print.FirstPageNumber, 0);
    EXPECT_TRUE(d.settings.print.PageNumberIndex.isEmpty());
}

// Page numbers by default are off only where the settings hold False (or
// nothing): a -1 or 1 that a settings file holds in place of the Boolean
// leaves them on.
TEST_F(PrintDialogFrame, OnlyAFalseDefaultTurnsPageNumbersOff)
{
    struct Case {
        const char* name;
        common::Cell stored;
        bool numbered;
    };
    for (const Case& c : {Case{"Boolean true", common::Cell(true), true}, Case{"number -1", common::Cell(-1), true},
                          Case{"number 1", common::Cell(1), true}, Case{"Boolean false", common::Cell(false), false},
                          Case{"number 0", common::Cell(0), false}, Case{"empty", common::Cell(), false}}) {
        SCOPED_TRACE(c.name);
        common::SuiteSettings s;
        s.header.PrintPageNumbersByDefault = c.stored;
        s.print.PrintPageNumbers = -1;
        {
            FourPages d(false);
            d.loadPageNumbersFromOne(s);
            EXPECT_EQ(d.Check12->isChecked(), c.numbered);
            EXPECT_EQ(d.Textbox1->inputenabled(), c.numbered);
            EXPECT_EQ(d.Textbox1->value(), 1);
        }
        {
            FourPages d(false);
            d.Check12->setChecked(true);
            d.Check12_Click();
            d.pageNumbersOffUnlessDefault(s);
            EXPECT_EQ(d.Check12->isChecked(), c.numbered);
            EXPECT_EQ(d.Textbox1->inputenabled(), c.numbered);
        }
    }
}

// The suffix box of the panel and of the group takes a typed negative
// suffix, which is stored and printed as it is, and refuses one above 32767.
TEST_F(PrintDialogFrame, SharedSuffixBoxesTakeANegativeSuffix)
{
    for (const bool group : {false, true}) {
        SCOPED_TRACE(group ? "group" : "panel");
        SharedPageNumbers d(group);
        d.Check12->setChecked(true);
        d.Check12_Click();
        d.Textbox1->setValue(12);
        platform::test::ScriptedMessages messages;
        messages.expect(QStringLiteral("Der Wert darf höchstens 32767 betragen. Der bisherige Wert 0 bleibt."));
        EXPECT_FALSE(platform::test::typeEntry(d.Textbox100, QStringLiteral("32768")));
        EXPECT_TRUE(platform::test::typeEntry(d.Textbox100, QStringLiteral("-3")));
        EXPECT_EQ(d.Textbox100->value(), -3);
        d.Command1_Click();
        EXPECT_EQ(d.settings.header.PageSubNumberStart, -3);
        // Page 2 carries the sub-number -3 + 2 - 1.
        EXPECT_EQ(common::pageMark(d.settings, 2), QStringLiteral("Seite 12.-2"));
    }
}

// The run lets no events through: "Druck stoppen" pressed while pages print
// is handled only once OK has returned, and the whole job is printed.
TEST_F(PrintDialogFrame, StopPressedWhilePrintingWaitsForTheEndOfTheRun)
{
    platform::RecordingCanvas paper = platform::RecordingCanvas::printerPage();
    answerSetup(true);
    FourPages d(false);
    d.target = &paper;
    d.show();
    d.Check12->setChecked(true);
    d.Textbox1->setValue(3);
    bool lockedWhilePrinting = false;
    d.afterPage = [&](int page) {
        lockedWhilePrinting = !d.Command1->isEnabled() && !d.Command2->isEnabled() && d.Command3->isEnabled();
        // Abbruch does nothing while pages print.
        d.Command2_Click();
        EXPECT_TRUE(d.isLoaded());
        if (page == 2)
            queueClick(d.Command3);
    };
    d.Command1->click();
    EXPECT_TRUE(lockedWhilePrinting);
    EXPECT_EQ(d.printed, 4);
    EXPECT_EQ(paper.texts().size(), 4);
    EXPECT_EQ(paper.documentsKilled(), 0);
    EXPECT_EQ(paper.documentsEnded(), 1);
    EXPECT_EQ(d.settings.print.FirstPageNumber, 3);
    EXPECT_EQ(d.ProgressBar1->Value(), 4000.0);
    EXPECT_FALSE(d.isLoaded());
    // The click arrives after the job: it has nothing to stop.
    QCoreApplication::processEvents();
    EXPECT_EQ(paper.documentsKilled(), 0);
}

// Where a program's run lets events through, "Druck stoppen" ends the job
// after the page during which it was handled.
TEST_F(PrintDialogFrame, StopLetThroughEndsTheJobAfterThePage)
{
    platform::RecordingCanvas paper = platform::RecordingCanvas::printerPage();
    answerSetup(true);
    FourPages d(false, true);
    d.target = &paper;
    d.show();
    d.afterPage = [&](int page) {
        if (page == 2)
            queueClick(d.Command3);
    };
    d.Command1->click();
    // Queued during page 2, handled at the frame of page 3.
    EXPECT_EQ(d.printed, 3);
    EXPECT_EQ(paper.documentsKilled(), 1);
    EXPECT_EQ(paper.documentsEnded(), 0);
    EXPECT_FALSE(d.isLoaded());
    d.Command3_Click();
}

TEST_F(PrintDialogFrame, OutputIsTheTargetThePrinterOrThePdfChosen)
{
    for (const bool keep : {false, true}) {
        // Cancelled set-up: nothing prints and the dialog stays, " Drucken"
        // whether or not the dialog keeps the run's caption otherwise.
        platform::RecordingCanvas paper = platform::RecordingCanvas::printerPage();
        answerSetup(false);
        FourPages d(false);
        d.keepRunCaption = keep;
        d.target = &paper;
        d.show();
        d.Command1_Click();
        EXPECT_EQ(d.printed, 0);
        EXPECT_EQ(d.windowTitle(), QStringLiteral(" Drucken"));
        EXPECT_TRUE(d.isLoaded());
        d.unload();
    }
    for (const bool keep : {false, true}) {
        // No target, and the set-up chose neither printer nor file: the
        // caption of the run stays only where the dialog keeps it.
        SCOPED_TRACE(keep ? "run caption kept" : "caption reset");
        platform::Printer::instance().reset();
        platform::setPrintSetupHook([](platform::PrintSetupChoice& c) {
            c.pdfFile.clear();
            c.printerName = QStringLiteral("kein-solcher-drucker-i125");
            return true;
        });
        FourPages d(false);
        d.keepRunCaption = keep;
        d.show();
        platform::test::ScriptedMessages messages;
        messages.expectExactly(QStringLiteral("Es ist kein Drucker verfügbar. Es wurde nichts gedruckt."),
                               QStringLiteral("Drucken"));
        d.Command1_Click();
        EXPECT_EQ(d.printed, 0);
        EXPECT_TRUE(d.isLoaded());
        EXPECT_EQ(d.windowTitle(), keep ? QStringLiteral("    Ausdruck erfolgt....") : QStringLiteral(" Drucken"));
        d.unload();
    }
    {
        // A PDF file chosen in the set-up gets the whole document.
        const QString pdf = platform::test::testProgramFolder() + QStringLiteral("Seiten.pdf");
        answerSetup(true, pdf);
        FourPages d(false);
        d.show();
        d.Command1_Click();
        EXPECT_EQ(d.printed, 4);
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(platform::isWholePdf(f.readAll()));
    }
}

// A run that fails after its second page, by a throw or by a document it
// could not end, is named, gives OK and Abbruch back, keeps the run's caption
// and leaves its two pages open until "Druck stoppen" discards them. A run
// that ends itself at a step it cannot take does the same without a message.
TEST_F(PrintDialogFrame, FailedRunLeavesItsPagesForStop)
{
    struct Case {
        StoppableRun::Ending ending;
        const char* message;
        const char* title;
    };
    const Case cases[] = {
        {StoppableRun::Ending::Throws, "Unerwarteter Fehler: Fuß", " Fehler"},
        {StoppableRun::Ending::Unended, "Der Ausdruck konnte nicht beendet werden!", "Drucken"},
        {StoppableRun::Ending::StoppedAtStep, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message ? c.message : "no message");
        answerSetup(true);
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        StoppableRun d;
        d.target = &page;
        d.ending = c.ending;
        d.show();
        platform::test::ScriptedMessages messages;
        if (c.message)
            messages.expectExactly(QString::fromUtf8(c.message), QString::fromUtf8(c.title));
        d.Command1->click();
        EXPECT_EQ(messages.pending(), 0);
        EXPECT_EQ(messages.shown().size(), c.message ? 1 : 0);
        EXPECT_TRUE(d.isLoaded());
        EXPECT_FALSE(d.printing());
        EXPECT_EQ(d.windowTitle(), QStringLiteral("    Ausdruck erfolgt...."));
        EXPECT_TRUE(d.Command1->isEnabled());
        EXPECT_TRUE(d.Command2->isEnabled());
        EXPECT_EQ(page.Page(), 2);
        EXPECT_EQ(page.documentsKilled(), 0);
        EXPECT_EQ(page.documentsEnded(), 0);
        ASSERT_TRUE(d.Command3->isEnabled());
        d.Command3->click();
        EXPECT_EQ(page.documentsKilled(), 1);
        EXPECT_EQ(page.documentsEnded(), 0);
        // Nothing is left to discard a second time.
        d.Command3->click();
        EXPECT_EQ(page.documentsKilled(), 1);
        d.unload();
    }
}

// "Abbruch" after a failed run: the pages left open go with the dialog, so a
// later print starts a document of its own.
TEST_F(PrintDialogFrame, ClosingAfterAFailedRunDiscardsItsPages)
{
    for (const StoppableRun::Ending ending : {StoppableRun::Ending::Throws, StoppableRun::Ending::Unended}) {
        SCOPED_TRACE(int(ending));
        answerSetup(true);
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        StoppableRun d;
        d.target = &page;
        d.ending = ending;
        d.show();
        platform::test::ScriptedMessages messages;
        messages.expect(QString());
        d.Command1->click();
        ASSERT_TRUE(d.isLoaded());
        EXPECT_EQ(page.documentsKilled(), 0);
        d.Command2->click();
        EXPECT_FALSE(d.isLoaded());
        EXPECT_EQ(page.documentsKilled(), 1);
        EXPECT_EQ(page.documentsEnded(), 0);
    }
}

// OK again after a failed run, without "Druck stoppen": the pages left open
// are discarded first, so the new run starts a document of its own on page 1
// instead of drawing over the last page left.
TEST_F(PrintDialogFrame, NewRunDiscardsThePagesAFailedRunLeft)
{
    const struct {
        StoppableRun::Ending ending;
        const char* message; // null: none
        const char* title;
    } cases[] = {
        {StoppableRun::Ending::Throws, "Unerwarteter Fehler: Fuß", " Fehler"},
        {StoppableRun::Ending::Unended, "Der Ausdruck konnte nicht beendet werden!", "Drucken"},
        {StoppableRun::Ending::StoppedAtStep, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.ending));
        answerSetup(true);
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        StoppableRun d;
        d.target = &page;
        d.ending = c.ending;
        d.show();
        {
            platform::test::ScriptedMessages messages;
            if (c.message)
                messages.expectExactly(QString::fromUtf8(c.message), QString::fromUtf8(c.title));
            d.Command1->click();
            EXPECT_EQ(messages.pending(), 0);
        }
        ASSERT_TRUE(d.isLoaded());
        d.ending = StoppableRun::Ending::Whole;
        d.Command1->click();
        EXPECT_FALSE(d.isLoaded());
        EXPECT_EQ(page.documentsKilled(), 1);
        EXPECT_EQ(page.documentsEnded(), 1);
        // Run 2 has its first page to itself: pages 1 to 3 of a new document.
        const QList<platform::RecordedPrimitive>& all = page.primitives();
        const auto second = std::find_if(all.begin(), all.end(), [](const platform::RecordedPrimitive& p) {
            return p.kind == platform::RecordedPrimitive::Kind::Text && p.text == QStringLiteral("Lauf 2");
        });
        ASSERT_NE(second, all.end());
        EXPECT_EQ(second->page, 1);
        EXPECT_EQ(all.back().page, 3);
    }
}

} // namespace
