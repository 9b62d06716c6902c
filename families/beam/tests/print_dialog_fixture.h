#pragma once

// The beam programs' print dialog over their main window: the fixture that
// opens it with the window's drawing, answers the printer set-up and puts
// the printer back.

#include "common/core/value_cell.h"
#include "common/ui/print_dialog_frame.h"
#include "platform/core/context.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"

#include <QPointer>
#include <QString>

namespace beams::testing {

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

    QPointer<PrintForm> dialog;
    int setups = 0;
    int redraws = 0;
};

} // namespace beams::testing
