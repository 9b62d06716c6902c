#pragma once

#include "common/ui/suite_dialog.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace platform {
class ValueBox2;
}

namespace common {

class SuiteHost;

// "  Druckeinstellung": page numbers of the coming printout, proposed from
// the page counter; "Weiter" starts the printout.
class PrintSettingsDialog : public SuiteDialog {
public:
    enum Kind {
        // Starts the printout of PendingPrintJob through the host.
        ByJobCode,
        // Starts the program's result print (crackwidth).
        ResultPrint,
        // The same, with the switch for the load-compilation pages (masonrywall).
        ResultPrintWithLoadCompilation,
    };
    PrintSettingsDialog(SuiteHost& host, Kind kind = ByJobCode);

    QCheckBox* Check1;
    platform::ValueBox2* Textbox1;
    platform::ValueBox2* Textbox2;
    QLineEdit* Text1;
    QPushButton* Command1;
    QCheckBox* Check2 = nullptr; // "Lastzusammenstellung drucken"

    void Command1_Click();

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    void enableFields(bool on);

    SuiteHost& host_;
    Kind kind_;
};

// Shows the dialog without waiting. The result-print forms disable the main
// window while they are open; the one by job code leaves every window as it is.
PrintSettingsDialog* showPrintSettingsDialog(SuiteHost& host, PrintSettingsDialog::Kind kind = PrintSettingsDialog::ByJobCode);

} // namespace common
