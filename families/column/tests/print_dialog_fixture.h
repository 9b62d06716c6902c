#pragma once

// The column programs' print dialog over their main window: the fixture that
// opens it, answers the printer set-up and puts the printer back.

#include "common/core/value_cell.h"
#include "platform/core/context.h"
#include "platform/testing/widget_test_helpers.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"
#include "platform/ui/recording_canvas.h"

#include <QPointer>
#include <QString>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace columns::testing {

// A printer that fails when the document is to be finished.
class FailingPrinter : public platform::RecordingCanvas {
public:
    FailingPrinter() : platform::RecordingCanvas(platform::RecordingCanvas::printerPage()) {}
    void EndDoc() override { throw std::runtime_error("Drucker antwortet nicht"); }
};

// WindowTest is the program's main-window fixture, PrintForm its print dialog.
template <class WindowTest, class PrintForm>
class PrintDialogTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
        this->form->activateWindow();
        auto& h = this->state.suite.header;
        h.PrintSystemPicturesByDefault = h.PrintPageNumbersByDefault = common::Cell(true);
        h.PrintFooter = common::Cell(true);
        this->state.suite.print.PrintPageNumbers = -1;
    }
    void TearDown() override
    {
        platform::setPrintSetupHook(nullptr);
        if (dialog)
            dialog->unload();
        platform::Printer::instance().reset();
        WindowTest::TearDown();
    }

    PrintForm* open()
    {
        this->form->ComErgDruck_Click();
        platform::test::settle();
        dialog = platform::test::openWindow<PrintForm>();
        return dialog;
    }

    void answerSetup(bool ok, const QString& pdf = QString())
    {
        platform::setPrintSetupHook([this, ok, pdf](platform::PrintSetupChoice& c) {
            ++setups;
            if (!pdf.isEmpty())
                c.pdfFile = pdf;
            return ok;
        });
    }

    // A printer failing at the end kills the document; a set-up naming no
    // printer prints nothing. Either way the message says so, the run's
    // caption stays and the dialog is there for another go.
    void expectAFailingJobSaysSo()
    {
        PrintForm* f = open();
        ASSERT_NE(f, nullptr);
        for (const bool failing : {true, false}) {
            SCOPED_TRACE(failing ? "failing printer" : "no printer");
            FailingPrinter page;
            f->target = failing ? &page : nullptr;
            if (failing) {
                answerSetup(true);
                this->messages.expectExactly(QStringLiteral("Der Ausdruck konnte nicht beendet werden!"),
                                             QStringLiteral("Drucken"));
            } else {
                platform::setPrintSetupHook([this](platform::PrintSetupChoice& c) {
                    ++setups;
                    c.pdfFile.clear();
                    c.printerName = QStringLiteral("kein Drucker dieses Namens");
                    return true;
                });
                this->messages.expectExactly(
                    QStringLiteral("Es ist kein Drucker verfügbar. Es wurde nichts gedruckt."),
                    QStringLiteral("Drucken"));
            }
            f->Command1_Click();
            EXPECT_EQ(this->messages.pending(), 0);
            EXPECT_EQ(page.documentsKilled(), failing ? 1 : 0);
            ASSERT_TRUE(dialog);
            EXPECT_EQ(f->windowTitle(), QStringLiteral("    Ausdruck erfolgt...."));
            EXPECT_TRUE(f->Command1->isEnabled());
            EXPECT_TRUE(f->Command2->isEnabled());
            EXPECT_FALSE(f->Command3->isEnabled());
            platform::Printer::instance().reset();
        }
    }

    // Where the run lets events through: stop, pressed while the first page
    // is drawn, kills the job there and gives the main window back.
    void expectStopEndsTheJob(PrintForm* f)
    {
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        f->target = &page;
        answerSetup(true);
        // Handled when the first page frame lets pending events through.
        QTimer::singleShot(0, f, [f] {
            EXPECT_TRUE(f->Command3->isEnabled());
            f->Command3->click();
        });
        f->Command1_Click();
        platform::test::settle();
        EXPECT_EQ(page.documentsKilled(), 1);
        EXPECT_EQ(page.documentsEnded(), 0);
        EXPECT_EQ(page.Page(), 1);
        EXPECT_FALSE(dialog);
        EXPECT_TRUE(this->form->isEnabled());
    }

    // Where the run lets no events through: stop, pressed while pages print,
    // is handled only once OK has returned. The whole job is printed and
    // ended, and the main window is given back.
    void expectStopWaitsForTheEndOfTheRun(PrintForm* f)
    {
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        f->target = &page;
        answerSetup(true);
        // How many documents had ended when the press was handled; -1: never.
        const auto endedAtPress = std::make_shared<int>(-1);
        QTimer::singleShot(0, f, [f, endedAtPress, &page] {
            *endedAtPress = page.documentsEnded();
            f->Command3->click();
        });
        f->Command1_Click();
        platform::test::settle();
        EXPECT_NE(*endedAtPress, 0);
        EXPECT_EQ(page.documentsKilled(), 0);
        EXPECT_EQ(page.documentsEnded(), 1);
        EXPECT_FALSE(dialog);
        EXPECT_TRUE(this->form->isEnabled());
    }

    QPointer<PrintForm> dialog;
    int setups = 0;
};

} // namespace columns::testing
