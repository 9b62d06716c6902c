#pragma once

#include <QPageSize>
#include <QString>

#include <functional>

class QWidget;

namespace platform {

// What the printer set-up shows and the user chooses.
struct PrintSetupChoice {
    QString printerName; // empty: the system's default printer
    QString pdfFile;     // not empty: print into this PDF file instead
    int orientation = 1; // vbPRORPortrait / vbPRORLandscape
    int copies = 1;
    bool pageRange = false; // false: all pages
    int fromPage = 1;
    int toPage = 1;
    int colorMode = 2; // vbPRCMMonochrome / vbPRCMColor
    int duplex = 1;    // vbPRDPSimplex / vbPRDPHorizontal / vbPRDPVertical
    QPageSize paperSize = QPageSize(QPageSize::A4);
    int printQuality = -4; // vbPRPQHigh
};

// Answers the set-up instead of the real dialog: it may change the choice
// and returns false for Cancel. Tests install one, so no dialog opens.
using PrintSetupHook = std::function<bool(PrintSetupChoice&)>;
void setPrintSetupHook(PrintSetupHook hook);
bool hasPrintSetupHook();

// The printer set-up of the print runs: a modal dialog for printer, paper,
// orientation and copies. On OK the choice becomes the application's
// printer (Printer::instance()) for this printout and later ones.
class PrintSetup {
public:
    // Only the set-up form is offered; kept because every caller sets it.
    bool PD_PrintSetup = false;

    // Shows the dialog and waits for it. The owner may be null (0).
    void ShowPrinter(QWidget* owner = nullptr);
    // True after Cancel; false after OK and before the first showing.
    bool Cancelled() const { return cancelled_; }

    // The choice of the last confirmed showing.
    const PrintSetupChoice& choice() const { return choice_; }
    int Copies() const { return choice_.copies; }
    int Orientation() const { return choice_.orientation; }
    bool PageRange() const { return choice_.pageRange; }
    int FromPage() const { return choice_.fromPage; }
    int ToPage() const { return choice_.toPage; }

private:
    bool cancelled_ = false;
    PrintSetupChoice choice_;
};

} // namespace platform
