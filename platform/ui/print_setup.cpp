/*
 * Runs one printer set-up: the settings of the shared Printer are copied into a choice, the dialog
 * or an installed hook edits that copy, and only a confirmed choice is kept and written back.
 * Printer and PDF file exclude each other as targets, and a PDF path wins when both are filled in.
 */
#include "platform/ui/print_setup.h"

#include "platform/ui/form.h"
#include "platform/ui/print_backend.h"
#include "platform/ui/printer.h"

#include <QGuiApplication>

#include <cstdio>

namespace platform {

namespace {

PrintSetupHook& hookSlot()
{
    // A local static is built on first use, so a hook can be set even while other static objects
    // are being constructed.
    static PrintSetupHook hook;
    return hook;
}

PrintSetupChoice currentChoice()
{
    const Printer& printer = Printer::instance();
    PrintSetupChoice c;
    if (!printer.outputPdf().isEmpty())
        c.pdfFile = printer.outputPdf();
    else
        c.printerName = printer.DeviceName();
    // DeviceName() above resolves an unset printer to the default printer's name; confirming
    // therefore stores that name, and later changes of the system default no longer count.
    c.orientation = printer.Orientation();
    c.copies = printer.Copies();
    c.colorMode = printer.ColorMode();
    c.duplex = printer.Duplex();
    c.paperSize = printer.PaperSize();
    c.printQuality = printer.PrintQuality();
    return c;
}

void apply(const PrintSetupChoice& c)
{
    Printer& printer = Printer::instance();
    if (!c.pdfFile.isEmpty())
        printer.setOutputPdf(c.pdfFile);
    else
        printer.setPrinterName(c.printerName);
    // Printer ignores a new target, orientation or paper while a document is open, so the set-up
    // belongs before the first output.
    printer.setOrientation(c.orientation);
    printer.setCopies(c.copies);
    printer.setColorMode(c.colorMode);
    printer.setDuplex(c.duplex);
    printer.setPaperSize(c.paperSize);
    printer.setPrintQuality(c.printQuality);
}

// The real dialog, over Qt's print dialog.
bool runDialog(PrintSetupChoice& c, QWidget* owner)
{
    // Without a window system nobody could answer: taken as Cancel, so that
    // an unscripted test fails instead of hanging.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
        std::fprintf(stderr, "printer set-up without a window system: taken as cancelled\n");
        return false;
    }
    const PrintBackend* backend = printBackend();
    return backend && backend->runDialog(c, dialogOwner(owner));
}

} // namespace

void setPrintSetupHook(PrintSetupHook hook) { hookSlot() = std::move(hook); }
bool hasPrintSetupHook() { return bool(hookSlot()); }

void PrintSetup::ShowPrinter(QWidget* owner)
{
    PrintSetupChoice c = currentChoice();
    const bool ok = hookSlot() ? hookSlot()(c) : runDialog(c, owner);
    cancelled_ = !ok;
    // Cancel leaves both choice_ and the printer as they were.
    if (!ok)
        return;
    // A page range outside 1..32767 is not a range.
    if (c.pageRange && (c.fromPage < 1 || c.toPage < c.fromPage || c.toPage > 32767))
        c.pageRange = false;
    // The page range stays in choice_ for the caller to read; apply() does not pass it to the
    // printer.
    choice_ = c;
    apply(c);
}

} // namespace platform
