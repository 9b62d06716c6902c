/*
 * Collects drawing calls into a temporary PDF and delivers it when the document ends. The first
 * output reaches painter(), which opens file, device and painter together; EndDoc() closes them,
 * checks the file and sends it to the print queue or saves it at the chosen path, while KillDoc()
 * throws it away. A non-null painter_ means that a document is open, and until it closes, target,
 * orientation and paper cannot change. Printable area and availability are cached, so each setter
 * that affects them has to drop the cached value.
 */
#include "platform/ui/printer.h"

#include "platform/core/file_save.h"
#include "platform/core/message_box.h"
#include "platform/ui/canvas_painter.h"
#include "platform/ui/painted_canvas_impl.h"
#include "platform/ui/print_backend.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <utility>

namespace platform {

Printer& Printer::instance()
{
    static Printer printer;
    return printer;
}

Printer::Printer()
{
    initialSettings();
}

Printer::~Printer()
{
    KillDoc();
}

void Printer::initialSettings()
{
    // The printer's own scale and font are set after the defaults are restored, so that they are
    // what remains.
    restoreDefaults();
    setScaleMode(vbMillimeters);
    setFontName(QStringLiteral("Arial"));
    setFontSize(10);
}

void Printer::reset()
{
    // The open document goes first, while documentFile_ still names its temporary file.
    KillDoc();
    pdfPath_.clear();
    printerName_.clear();
    usePrinter_ = true;
    orientation_ = vbPRORPortrait;
    copies_ = 1;
    colorMode_ = vbPRCMColor;
    duplex_ = vbPRDPSimplex;
    paper_ = QPageSize(QPageSize::A4);
    quality_ = vbPRPQHigh;
    page_ = 1;
    layout_.reset();
    available_.reset();
    initialSettings();
}

void Printer::setOutputPdf(const QString& path)
{
    // An empty path is ignored and the present target stays; setPrinterName() is the way back from
    // a PDF file.
    if (documentOpen() || path.isEmpty())
        return;
    pdfPath_ = path;
    usePrinter_ = false;
    layout_.reset();
    available_.reset();
}

void Printer::setPrinterName(const QString& name)
{
    if (documentOpen())
        return;
    printerName_ = name;
    usePrinter_ = true;
    pdfPath_.clear();
    layout_.reset();
    available_.reset();
}

QString Printer::DeviceName() const
{
    if (!usePrinter_)
        return pdfPath_;
    if (!printerName_.isEmpty())
        return printerName_;
    const PrintBackend* backend = printBackend();
    return backend ? backend->defaultPrinterName() : QString();
}

bool Printer::available() const
{
    if (!usePrinter_)
        return !pdfPath_.isEmpty();
    // The answer is kept even when it is no, so a printer added later is noticed only after the
    // target is set again or reset() is called.
    if (!available_) {
        const PrintBackend* backend = printBackend();
        if (!backend)
            available_ = false;
        else if (printerName_.isEmpty())
            available_ = !backend->defaultPrinterName().isEmpty();
        else
            available_ = backend->printerNames().contains(printerName_);
    }
    return *available_;
}

void Printer::setOrientation(int orientation)
{
    // The PDF device got its page layout when the document opened; a change now would make
    // deviceSize() disagree with the page being drawn.
    if ((orientation == vbPRORPortrait || orientation == vbPRORLandscape) && !documentOpen()) {
        orientation_ = orientation;
        layout_.reset();
    }
}

void Printer::setCopies(int copies)
{
    // Unlike orientation and paper, copies and duplex are read only at sending, so they may still
    // change while a document is open.
    if (copies >= 1 && copies <= 9999)
        copies_ = copies;
}

void Printer::setColorMode(int mode)
{
    if (mode == vbPRCMMonochrome || mode == vbPRCMColor)
        colorMode_ = mode;
}

void Printer::setDuplex(int duplex)
{
    if (duplex >= vbPRDPSimplex && duplex <= vbPRDPVertical)
        duplex_ = duplex;
}

void Printer::setPaperSize(const QPageSize& size)
{
    if (size.isValid() && !documentOpen()) {
        paper_ = size;
        layout_.reset();
    }
}

QPageLayout Printer::pageLayout() const
{
    if (layout_)
        return *layout_;
    const QPageLayout::Orientation o =
        orientation_ == vbPRORLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    // With a printer as target, available() is true only if the backend was loaded, hence no null
    // test on printBackend() here.
    if (usePrinter_ && available()) {
        // The printer's own paper and printable area.
        layout_ = printBackend()->printerLayout(DeviceName());
        // The layout arrives with the printer's own paper; the chosen paper replaces it while the
        // printer's minimum margins are kept.
        layout_->setPageSize(paper_, layout_->minimumMargins());
        layout_->setOrientation(o);
        return *layout_;
    }
    // Also used when no printer is at hand, so that sizes and scales can still be worked out.
    layout_ = QPageLayout(paper_, o, QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    return *layout_;
}

QSizeF Printer::deviceSize() const
{
    const QRectF mm = pageLayout().paintRect(QPageLayout::Millimeter);
    // Millimetres to pixels at 600 dpi: upright A4 with 5 mm margins is 200 x 287 mm, about 4724 x
    // 6780 pixels.
    return QSizeF(mm.width() / 25.4 * deviceDpi, mm.height() / 25.4 * deviceDpi);
}

bool Printer::documentOpen() const { return painter_ != nullptr; }

// Returns the open document's painter or opens a document first; nullptr means that the output has
// to be skipped.
QPainter* Printer::painter()
{
    if (painter_)
        return painter_.get();
    if (!available())
        return nullptr;
    // Every document is drawn as a PDF in the temp folder; a finished one is
    // checked and then goes to the printer or replaces its target in one step,
    // so a discarded or failed one leaves an older file whole.
    QTemporaryFile tmp(QDir::tempPath() + QStringLiteral("/.druck-XXXXXX.pdf"));
    // The temporary file object only reserves a unique name. The file must outlive it, because the
    // device writes to it by name.
    tmp.setAutoRemove(false);
    if (!tmp.open())
        return nullptr;
    documentFile_ = tmp.fileName();
    tmp.close();

    const PrintBackend* backend = printBackend();
    std::unique_ptr<QPagedPaintDevice> device =
        backend ? backend->pdfDevice(documentFile_, int(deviceDpi), pageLayout(), colorMode_ == vbPRCMMonochrome,
                                     QStringLiteral("bramil"))
                : nullptr;
    auto p = std::make_unique<QPainter>();
    // On failure nothing has been stored in the members yet except the file name, so clearing that
    // restores the state without a document.
    if (!device || !p->begin(device.get())) {
        QFile::remove(documentFile_);
        documentFile_.clear();
        return nullptr;
    }
    // The members are filled only once drawing can begin, as painter_ alone marks the document as
    // open.
    device_ = std::move(device);
    painter_ = std::move(p);
    page_ = 1;
    return painter_.get();
}

void Printer::NewPage()
{
    QPainter* p = painter();
    if (!p)
        return;
    // With no document open, painter() has just started one, so this call leaves its first page
    // empty. The page number rises only if the device really began a page.
    if (device_->newPage())
        ++page_;
    setCurrentX(0);
    setCurrentY(0);
}

// Needs an open document, which both callers check. The caller takes over the returned file and
// must remove it.
QString Printer::closeDocument(bool* ended)
{
    const bool ok = painter_->end();
    if (ended)
        *ended = ok;
    // The painter is released before the device it draws on, and both are gone before the caller
    // reads or removes the file.
    painter_.reset();
    device_.reset();
    page_ = 1;
    return std::exchange(documentFile_, QString());
}

bool isWholePdf(const QByteArray& pdf)
{
    // The writer puts the cross-reference table's offset last; a write that
    // was lost on the way shifts or cuts it.
    if (!pdf.startsWith("%PDF-"))
        return false;
    // The end marker and the offset before it are short, so the last 64 bytes are enough to
    // search.
    QByteArray tail = pdf.right(64);
    while (tail.endsWith('\n') || tail.endsWith('\r'))
        tail.chop(1);
    if (!tail.endsWith("%%EOF"))
        return false;
    const qsizetype at = tail.lastIndexOf("startxref");
    if (at < 0)
        return false;
    // 9 is the length of "startxref" and 5 that of "%%EOF". For the tail "startxref\n5120\n%%EOF"
    // (20 bytes, at = 0) this takes 6 bytes, which trim to "5120".
    const QByteArray number = tail.mid(at + 9, tail.size() - 5 - at - 9).trimmed();
    bool ok = false;
    const qlonglong offset = number.toLongLong(&ok);
    // The offset must lie inside the file and lead to a classic table. A PDF with a
    // cross-reference stream has no "xref" keyword there and is refused.
    return ok && offset > 0 && offset < pdf.size() && pdf.mid(offset, 4) == "xref";
}

void Printer::EndDoc()
{
    if (!painter_)
        return;
    bool ended = false;
    const QString file = closeDocument(&ended);
    QByteArray pdf;
    {
        QFile f(file);
        // If the painter did not end properly, pdf stays empty and fails the check below, so both
        // failures share one message.
        if (ended && f.open(QIODevice::ReadOnly))
            pdf = f.readAll();
    }
    if (!isWholePdf(pdf)) {
        QFile::remove(file);
        MsgBox(QStringLiteral("Der Ausdruck konnte nicht erstellt werden: die Druckdatei ist unvollständig.\n"
                              "Bitte prüfen Sie, ob im temporären Ordner %1 genug Platz frei ist.")
                   .arg(QDir::toNativeSeparators(QDir::tempPath())),
               vbExclamation);
        return;
    }
    if (usePrinter_) {
        const bool sent = sendToPrinter(file);
        // sendToPrinter() has waited for lp by now, so the file is not taken away while lp is
        // still reading it.
        QFile::remove(file);
        if (!sent)
            MsgBox(QStringLiteral("Der Ausdruck konnte nicht an den Drucker \"%1\" gesendet werden.").arg(DeviceName()),
                   vbExclamation);
        return;
    }
    // Replaces an older file in one step, with one sync: after a power loss
    // the folder shows the older document or this one, whole.
    QFile::remove(file);
    QString error;
    if (!saveFileAtomically(pdfPath_, pdf, &error, SaveSync::Data))
        MsgBox(QStringLiteral("Die PDF-Datei \u201E%1\u201C konnte nicht gespeichert werden:\n%2").arg(pdfPath_, error),
               vbExclamation);
}

void Printer::KillDoc()
{
    if (!painter_)
        return;
    // Only the temporary file is deleted; an older PDF at the target path is untouched.
    QFile::remove(closeDocument());
}

bool Printer::sendToPrinter(const QString& pdf)
{
    // The finished document goes to the CUPS queue as one job.
    const QString lp = QStandardPaths::findExecutable(QStringLiteral("lp"));
    if (lp.isEmpty())
        return false;
    QStringList args;
    const QString name = DeviceName();
    if (!name.isEmpty())
        args << QStringLiteral("-d") << name;
    // Two copies, printed on both sides along the long edge, give: lp -d NAME -n 2 -o
    // sides=two-sided-long-edge -- FILE.
    args << QStringLiteral("-n") << QString::number(copies_);
    if (duplex_ == vbPRDPVertical)
        args << QStringLiteral("-o") << QStringLiteral("sides=two-sided-long-edge");
    else if (duplex_ == vbPRDPHorizontal)
        args << QStringLiteral("-o") << QStringLiteral("sides=two-sided-short-edge");
    if (colorMode_ == vbPRCMMonochrome)
        args << QStringLiteral("-o") << QStringLiteral("print-color-mode=monochrome");
    // After "--" lp reads no more options, so the path is taken as a file name whatever it begins
    // with.
    args << QStringLiteral("--") << pdf;
    QProcess process;
    process.start(lp, args);
    // Blocks for up to 60 seconds. A failed start, a timeout, a crash and a non-zero exit code all
    // count as not sent; after a timeout the QProcess destructor kills lp.
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

template <class F> void Printer::withPainter(F&& f)
{
    if (QPainter* p = painter()) {
        detail::preparePainter(*p, *this, false);
        f(*p);
    }
}

// Has to stay below withPainter(), whose body this instantiation needs. The header's extern
// declaration makes other source files rely on this one.
template class PaintedCanvas<Printer, PagedCanvas>;

} // namespace platform
