/*
 * Tests first fill the shared state through calculate() and may set page numbering, then either
 * print() the wall straight onto a recording page or go through the print dialog. The page
 * returned by print() is searched with find(), yOf() and pageOf(), while a PDF is read back as
 * plain text.
 */
#pragma once

// The recording-printer fixture of the printout tests: the calculated wall,
// its report on a recording page, the print dialog and the PDF text.

#include "programs/timberwall/app/calculation.h"
#include "programs/timberwall/print/print_dialog.h"
#include "programs/timberwall/print/report.h"
#include "programs/timberwall/tests/ui_test_support.h"

#include "common/core/settings_files.h"
#include "common/testing/print_dialog_steps.h"
#include "platform/ui/controls.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"
#include "platform/ui/recording_canvas.h"
#include "platform/ui/value_box.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace timberwall::test {

using Kind = platform::RecordedPrimitive::Kind;

class Report : public WallWindow, protected common::test::PrintDialogSteps<Form6> {
protected:
    // The set-up hook and the printer are process-wide, so they are cleared here or they would
    // carry over into the next test.
    void TearDown() override
    {
        platform::setPrintSetupHook({});
        platform::Printer::instance().reset();
        WallWindow::TearDown();
    }

    // The input is taken over and checked before the calculation runs. A failed ASSERT leaves only
    // this method, with nothing calculated, and the calling test goes on.
    void calculate()
    {
        form->Zuweisen();
        CheckConstructionRules(state);
        ASSERT_EQ(state.MessageCount, 0) << state.MessageList(1).toStdString();
        RunCalculation(state);
    }

    // Numbers are narrowed to 16 bits, so first and sub must stay within -32768 to 32767.
    void pageNumbers(int first, int sub = 0, const QString& index = QString())
    {
        state.suite.print.PrintPageNumbers = -1;
        state.suite.print.FirstPageNumber = std::int16_t(first);
        state.suite.header.PageSubNumberStart = std::int16_t(sub);
        state.suite.print.PageNumberIndex = index;
    }

    // Matches the whole text exactly and returns the first hit in recording order. The pointer
    // refers into the page, which must outlive it.
    static const platform::RecordedPrimitive* find(const platform::RecordingCanvas& page, const QString& text)
    {
        for (const platform::RecordedPrimitive& p : page.primitives())
            if (p.kind == Kind::Text && p.text == text)
                return &p;
        return nullptr;
    }

    // -1 means the text was not found.
    static double yOf(const platform::RecordingCanvas& page, const QString& text)
    {
        const platform::RecordedPrimitive* p = find(page, text);
        return p ? p->p1.y() : -1;
    }

    static int pageOf(const platform::RecordingCanvas& page, const QString& text)
    {
        const platform::RecordedPrimitive* p = find(page, text);
        return p ? p->page : -1;
    }

    // The report of the calculated wall printed on a recording page.
    platform::RecordingCanvas print(const std::function<void(WallReport&)>& options = {})
    {
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        // The options act on the finished report object, before anything is drawn.
        WallReport r(page, state);
        if (options)
            options(r);
        RunWallReport(r);
        return page;
    }

    Form6* openDialog() { return openPrintDialog(state, form.get()); }

    static QString pdfText(const QString& pdf)
    {
        QProcess p;
        // The last argument "-" sends the text to standard output, where it is read as UTF-8.
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    QByteArray counter() const { return readAll(file(common::kPageCounterFile)).trimmed(); }
};

} // namespace timberwall::test
