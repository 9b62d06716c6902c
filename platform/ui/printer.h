#pragma once

#include "platform/ui/canvas.h"
#include "platform/ui/painted_canvas.h"

#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include <memory>
#include <optional>

class QPagedPaintDevice;
class QPainter;

namespace platform {

enum PrinterOrientationValue : int { vbPRORPortrait = 1, vbPRORLandscape = 2 };
enum PrinterColorModeValue : int { vbPRCMMonochrome = 1, vbPRCMColor = 2 };
enum PrinterDuplexValue : int { vbPRDPSimplex = 1, vbPRDPHorizontal = 2, vbPRDPVertical = 3 };
enum PrinterQualityValue : int { vbPRPQDraft = -1, vbPRPQLow = -2, vbPRPQMedium = -3, vbPRPQHigh = -4 };

// The application's printer. Coordinates are millimetres from the top left
// of the printable area, y downward, unless a program sets another scale;
// line widths are device pixels of a fixed 600 dpi, so output does not
// depend on the device. A document starts with the first output and goes to
// the device at EndDoc.
//
// The target is a real printer (through CUPS) or a PDF file: A4 with its
// printable area 5 mm in from each edge. With neither at hand every call is
// skipped and nothing fails.
class Printer : public PaintedCanvas<Printer, PagedCanvas> {
public:
    static constexpr double deviceDpi = 600.0;

    static Printer& instance();
    ~Printer() override;
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // --- target ---
    // Output to a PDF file from now on.
    void setOutputPdf(const QString& path);
    QString outputPdf() const { return pdfPath_; }
    // Output to a printer of the system; an empty name is the default printer.
    void setPrinterName(const QString& name);
    // The printer's name, or the PDF file's path.
    QString DeviceName() const;
    // False when no printer and no PDF file is at hand: then nothing prints.
    bool available() const;
    // No document, no target chosen, every setting as at start. For tests.
    void reset();

    // --- device settings ---
    int Orientation() const { return orientation_; }
    void setOrientation(int orientation);
    int Copies() const { return copies_; }
    void setCopies(int copies);
    int ColorMode() const { return colorMode_; }
    void setColorMode(int mode);
    int Duplex() const { return duplex_; }
    void setDuplex(int duplex);
    // A4 unless chosen otherwise.
    QPageSize PaperSize() const { return paper_; }
    void setPaperSize(const QPageSize& size);
    // Kept as the programs set it; output is always 600 dpi.
    int PrintQuality() const { return quality_; }
    void setPrintQuality(int quality) { quality_ = quality; }

    // --- document ---
    void NewPage() override;
    void EndDoc() override;
    void KillDoc() override;
    int Page() const override { return page_; }
    // True between the first output and EndDoc or KillDoc.
    bool documentOpen() const;

    double dpi() const override { return deviceDpi; }
    QSizeF deviceSize() const override;

protected:
    // The printer has no clear.
    void clear() override {}
    void beginOutput() override { painter(); }
    bool canDraw() const override { return painter_ || available(); }

private:
    Printer();
    QPainter* painter();
    friend class PaintedCanvas<Printer, PagedCanvas>;
    template <class F> void withPainter(F&& f);
    QPageLayout pageLayout() const;
    void initialSettings();
    bool sendToPrinter(const QString& pdf);
    // Ends the open document; its file, still to be moved, sent or removed.
    // Ends the document; ended tells whether the device finished it.
    QString closeDocument(bool* ended = nullptr);

    QString pdfPath_;
    QString printerName_;
    bool usePrinter_ = true;
    int orientation_ = vbPRORPortrait;
    int copies_ = 1;
    int colorMode_ = vbPRCMColor;
    int duplex_ = vbPRDPSimplex;
    QPageSize paper_ = QPageSize(QPageSize::A4);
    int quality_ = vbPRPQHigh;
    int page_ = 1;
    // The document being drawn: a PDF, the target file itself or a temporary
    // one that goes to the printer at EndDoc.
    std::unique_ptr<QPagedPaintDevice> device_;
    std::unique_ptr<QPainter> painter_;
    QString documentFile_;
    // Asking CUPS for the printable area is slow; kept until the target changes.
    mutable std::optional<QPageLayout> layout_;
    mutable std::optional<bool> available_;
};

extern template class PaintedCanvas<Printer, PagedCanvas>;

// Whether a PDF is complete: its trailer points at its cross-reference table.
bool isWholePdf(const QByteArray& pdf);

} // namespace platform
