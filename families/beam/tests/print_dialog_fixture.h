#pragma once

// The beam programs' print dialog over their main window: the fixture that
// opens it with the window's drawing, answers the printer set-up and puts
// the printer back.

#include "common/core/value_cell.h"
#include "common/ui/print_dialog_frame.h"
#include "platform/core/context.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"
#include "platform/ui/recording_canvas.h"

#include <QPointer>
#include <QString>

#include <gtest/gtest.h>

namespace beams::testing {

// A failure that is no std::exception, thrown by a test's chapter.
struct OtherFailure {};

// WindowTest is the program's main-window fixture, PrintForm its print dialog.
template <class WindowTest, class PrintForm>
class PrintDialogTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
        this->form->activateWindow();
        auto& h = this->model.suite.header;
        h.PrintSystemPicturesByDefault = h.PrintForceDiagramsByDefault = h.PrintPageNumbersByDefault =
            common::Cell(true);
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
        common::PrintPictureHooks hooks;
        hooks.drawSystem = [this] { return this->form->Drawing->drawOffscreen(1); };
        hooks.systemPrinted = [this] { ++redraws; };
        auto* f = new PrintForm(this->model, *this->form, hooks);
        f->setDeleteOnUnload(true);
        f->showModeless(this->form.get());
        dialog = f;
        return f;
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

    // "OK" with the printer set-up cancelled and values off: nothing is
    // printed, the choice of values is taken, the caption is back.
    void cancelledSetupPrintsNothing(PrintForm* f)
    {
        f->target = &recorded;
        f->Check7->setChecked(false);
        answerSetup(false);
        f->Command1_Click();
        EXPECT_EQ(setups, 1);
        EXPECT_EQ(f->windowTitle(), QStringLiteral(" Drucken"));
        EXPECT_TRUE(recorded.primitives().isEmpty());
        EXPECT_EQ(this->model.GraphicValuesOn, 0);
    }

    // A chapter that throws: the document is discarded, the message says so,
    // and the dialog stays with "OK" for another try under the run's caption,
    // "Druck stoppen" as the page frame left it.
    void failingRunEndsTheDocument(PrintForm* f)
    {
        f->target = &recorded;
        answerSetup(true);
        this->messages.expect(QStringLiteral("Der Ausdruck konnte nicht abgeschlossen werden!"));
        f->Command1_Click();
        EXPECT_EQ(recorded.documentsKilled(), 1);
        EXPECT_EQ(recorded.documentsEnded(), 0);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("    Ausdruck erfolgt...."));
        EXPECT_TRUE(f->Command3->isEnabled());
        EXPECT_TRUE(f->Command1->isEnabled());
        EXPECT_TRUE(f->Command2->isEnabled());
        // It has nothing left to discard.
        f->Command3->click();
        EXPECT_EQ(recorded.documentsKilled(), 1);
    }

    // What a chapter throws that is no std::exception: it goes on to the
    // caller, the document is discarded, and "OK" and "Abbruch" work again.
    void otherFailureGivesTheButtonsBack(PrintForm* f)
    {
        f->target = &recorded;
        answerSetup(true);
        EXPECT_THROW(f->Command1_Click(), OtherFailure);
        EXPECT_EQ(recorded.documentsKilled(), 1);
        EXPECT_EQ(recorded.documentsEnded(), 0);
        ASSERT_TRUE(dialog);
        EXPECT_TRUE(f->Command1->isEnabled());
        EXPECT_TRUE(f->Command2->isEnabled());
    }

    QPointer<PrintForm> dialog;
    int setups = 0;
    int redraws = 0;
    // The printer page the two steps above print on.
    platform::RecordingCanvas recorded = platform::RecordingCanvas::printerPage();
};

} // namespace beams::testing
