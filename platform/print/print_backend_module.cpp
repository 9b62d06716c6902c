// Qt's print support behind PrintBackend, loaded at the first print.
#include "platform/ui/print_backend.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform {

namespace {

class QtPrintBackend final : public PrintBackend {
public:
    QString defaultPrinterName() const override { return QPrinterInfo::defaultPrinterName(); }
    QStringList printerNames() const override { return QPrinterInfo::availablePrinterNames(); }

    QPageLayout printerLayout(const QString& name) const override
    {
        QPrinter probe(QPrinter::HighResolution);
        probe.setPrinterName(name);
        return probe.pageLayout();
    }

    std::unique_ptr<QPagedPaintDevice> pdfDevice(const QString& file, int dpi, const QPageLayout& layout, bool grey,
                                                 const QString& creator) const override
    {
        auto device = std::make_unique<QPrinter>(QPrinter::HighResolution);
        device->setOutputFormat(QPrinter::PdfFormat);
        device->setOutputFileName(file);
        device->setResolution(dpi);
        device->setFullPage(false);
        device->setPageLayout(layout);
        device->setColorMode(grey ? QPrinter::GrayScale : QPrinter::Color);
        device->setCreator(creator);
        return device;
    }

    bool runDialog(PrintSetupChoice& c, QWidget* owner) const override
    {
        QPrinter qp(QPrinter::HighResolution);
        if (!c.pdfFile.isEmpty()) {
            qp.setOutputFormat(QPrinter::PdfFormat);
            qp.setOutputFileName(c.pdfFile);
        } else if (!c.printerName.isEmpty()) {
            qp.setPrinterName(c.printerName);
        }
        qp.setPageOrientation(c.orientation == vbPRORLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        qp.setPageSize(c.paperSize);
        qp.setCopyCount(c.copies);
        qp.setColorMode(c.colorMode == vbPRCMMonochrome ? QPrinter::GrayScale : QPrinter::Color);
        QPrintDialog dialog(&qp, owner);
        dialog.setWindowTitle(QStringLiteral("Drucker einrichten"));
        dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        if (qp.outputFormat() == QPrinter::PdfFormat && !qp.outputFileName().isEmpty()) {
            c.pdfFile = qp.outputFileName();
            c.printerName.clear();
        } else {
            c.pdfFile.clear();
            c.printerName = qp.printerName();
        }
        c.orientation = qp.pageLayout().orientation() == QPageLayout::Landscape ? vbPRORLandscape : vbPRORPortrait;
        c.paperSize = qp.pageLayout().pageSize();
        c.copies = qp.copyCount();
        c.pageRange = qp.printRange() == QPrinter::PageRange;
        c.fromPage = qp.fromPage();
        c.toPage = qp.toPage();
        c.colorMode = qp.colorMode() == QPrinter::GrayScale ? vbPRCMMonochrome : vbPRCMColor;
        switch (qp.duplex()) {
        case QPrinter::DuplexLongSide:
            c.duplex = vbPRDPVertical;
            break;
        case QPrinter::DuplexShortSide:
            c.duplex = vbPRDPHorizontal;
            break;
        default:
            c.duplex = vbPRDPSimplex;
            break;
        }
        return true;
    }
};

} // namespace

} // namespace platform

extern "C" __attribute__((visibility("default"))) const platform::PrintBackend* bramil_print_backend()
{
    static const platform::QtPrintBackend backend;
    return &backend;
}
