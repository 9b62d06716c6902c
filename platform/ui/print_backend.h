#pragma once

#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <memory>

class QPagedPaintDevice;
class QWidget;

namespace platform {

struct PrintSetupChoice;

// What needs Qt's print support (the system's printers, the PDF device, the
// print dialog), in a module of its own that is loaded at the first print,
// so that no program loads and binds the print stack at its start.
class PrintBackend {
public:
    virtual ~PrintBackend() = default;
    virtual QString defaultPrinterName() const = 0;
    virtual QStringList printerNames() const = 0;
    // The named printer's paper and printable area.
    virtual QPageLayout printerLayout(const QString& name) const = 0;
    // A PDF document at `file`, drawn at `dpi` on the layout's printable area.
    virtual std::unique_ptr<QPagedPaintDevice> pdfDevice(const QString& file, int dpi, const QPageLayout& layout,
                                                         bool grey, const QString& creator) const = 0;
    // Qt's print dialog over the choice; false for Cancel.
    virtual bool runDialog(PrintSetupChoice& c, QWidget* owner) const = 0;
};

// The module's backend, loaded on the first call; nullptr when the module
// cannot be loaded (then no printer is at hand).
const PrintBackend* printBackend();

} // namespace platform

// The module's one entry point.
extern "C" const platform::PrintBackend* bramil_print_backend();
